#pragma once

class Castle;

// A computer kingdom's castle at the start of its turn: defend against a foreign hero close by or develop, then
// perhaps hire a hero to lead the garrison.
void AICastleTurn(Castle* castle);
// Walls, turrets and troops first.
void AICastleDefense(Castle& castle);
// The build order of a castle in peace, and the weekly recruiting.
void AICastleDevelopment(Castle& castle);
