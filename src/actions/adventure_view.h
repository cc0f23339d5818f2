#pragma once

#include <cstdint>

class Castle;
class Heroes;

// What the object handlers ask of the adventure screen and the game around them.

// After a hero left its kingdom: keep an own focused hero, else the first hero, else the first castle.
void ResetFocusAfterLoss();
// The view follows a hero that jumped: centred on it, the focus parts and the screen redrawn.
void ShowJumpOnMap(const Heroes& hero);
// The tile the player picks for the hero's Dimension Door within distance steps; -1 when cancelled.
std::int32_t ChooseDimensionDoorTile(const Heroes& hero, std::uint32_t distance);
// The castle icons of the adventure screen change.
void RedrawCastleIcons();
// The status window shows a found resource (Resource::resource_t) and its count for a while.
void ShowFoundResource(std::uint8_t resource, std::uint16_t count);
// The castle screen of an own or allied castle.
void OpenCastleScreen(Castle& castle);
// The ambient sounds of the objects around the focus are worked out again.
void UpdateLoopSounds();
