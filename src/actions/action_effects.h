#pragma once

// The sound of a find picked up.
void PlayPickupSound();
