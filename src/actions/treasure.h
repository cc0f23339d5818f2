#pragma once

#include <cstdint>

#include "rules/artifact.h"
#include "rules/funds.h"

class Heroes;
namespace Maps {
class Tiles;
}

// The rules of treasure and pick-up objects without their sounds and dialogs, for every kind of player.

// A resource kind with its amount as the map stores it: gold in hundreds; any other kind gives nothing.
Funds ResourceFunds(std::uint8_t kind, std::uint8_t amount);
// What a Campfire or a Resource pays; a Bottle holds only its text and pays nothing.
Funds PickupFunds(const Maps::Tiles& tile);
// The gold and wood of a Flotsam.
Funds FlotsamFunds(const Maps::Tiles& tile);
// The artifact of an Artifact object, a scroll with its spell.
Artifact ArtifactOfTile(const Maps::Tiles& tile);
// The leprechaun's price of an Artifact object (conditions 1 to 3), else nothing.
Funds LeprechaunPrice(const Maps::Tiles& tile);
// A chest or survivor that cannot give its artifact pays this much instead.
inline constexpr std::int32_t kLandChestFallbackGold = 1000;
inline constexpr std::int32_t kSeaFallbackGold = 1500;
// A land chest of this much gold or more offers experience instead; one with less gives nothing.
inline constexpr std::uint32_t kChestExperienceThreshold = 1000;
// The experience of giving a land chest's gold away.
std::uint32_t ChestExperience(std::uint32_t gold);
// Takes a picked-up object off its tile: its sprites go and the tile holds nothing.
void TakeObjectOff(Maps::Tiles& tile, bool reset_quantity);

// Conditions of an Artifact object.
namespace ArtifactCondition {
enum : std::uint8_t {
  FREE = 0,
  LEPRECHAUN_GOLD = 1,
  LEPRECHAUN_3 = 2,
  LEPRECHAUN_5 = 3,
  WISDOM = 4,
  LEADERSHIP = 5,
  ROGUES = 6,
  GUARDED_FIRST = 7,
  GUARDED_LAST = 13,
};
}
