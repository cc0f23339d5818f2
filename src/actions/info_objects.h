#pragma once

#include <cstdint>

class Heroes;
class Kingdom;
class TileEvent;
namespace Maps {
class Tiles;
}

// The rules of the kingdom information objects without their sounds and dialogs, for every kind of player.

inline constexpr std::int32_t kMagellanMapsPrice = 1000;

// An obelisk not yet marked for the hero's kingdom is marked and opens its share of the puzzle; false when the
// kingdom had been there.
bool VisitObelisk(Heroes& hero, std::int32_t dst);
// The first Hut of the Magi that a kingdom visits marks it and shows it the land around every Eye of the Magi; false
// when the kingdom has been to any hut.
bool VisitHutOfMagi(Heroes& hero, std::int32_t dst);
// The land around the tower clears for the hero's colour.
void RevealFromTower(const Heroes& hero, std::int32_t dst);
// The kingdom pays for the maps and the fog over all water clears for its colour; false, changing nothing, when it
// cannot pay.
bool BuyMagellanMaps(const Heroes& hero);

// The barrier colour of a tent or a barrier tile.
std::uint8_t BarrierColor(const Maps::Tiles& tile);
// The hero's kingdom learns the tent's colour.
void LearnTentColor(const Heroes& hero, const Maps::Tiles& tent);
// The hero's kingdom knows the barrier's colour.
bool MayPassBarrier(const Heroes& hero, const Maps::Tiles& barrier);

// The event's resources go to the kingdom, negative ones away from it; false when all of them are 0.
bool GainEventResources(Kingdom& kingdom, const TileEvent& event);
// After a visit: the hero stands on the event's mark, which goes with it only once no event of the tile has a colour
// left.
void LeaveTileEvent(Heroes& hero, std::int32_t dst);
