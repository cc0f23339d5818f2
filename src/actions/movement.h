#pragma once

#include <cstdint>

#include "rules/army.h"

class Heroes;

// The rules of boats and whirlpools without their sounds and dialogs, for every kind of player.

// Where the boat stays when the sailing hero lands: its own tile when nothing lies under it, else a free water tile
// next to it; -1 when there is no room.
std::int32_t FindBoatPlace(const Heroes& hero, std::int32_t coast);
// The sailing hero steps ashore at coast, which goes under it; false, changing nothing, when it cannot land.
bool LandFromBoat(Heroes& hero, std::int32_t coast);
// The walking hero boards the boat at dst.
void BoardBoat(Heroes& hero, std::int32_t boat);
// The troop that a whirlpool may take, or null: the weakest, when more than one creature of it is there.
Army::Troop* WhirlpoolVictim(Army& army);
// The share of the troop lost overboard.
void ApplyWhirlpoolLoss(Army::Troop& troop);
