#pragma once

// Gives the game's resource cache back as the program starts with it: no archive open, nothing
// decoded. A fixture that opens archives in it begins here, so that none of an earlier test's stay.
void ResetGameCache();
