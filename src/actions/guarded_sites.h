#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/army.h"
#include "rules/monster.h"

class Heroes;
namespace Maps {
class Tiles;
}

// The rules of the jail and the guarded sites without their sounds and dialogs, for every kind of player.

// The jail goes and its prisoner, when the jail holds one, joins the hero's kingdom on the jail's tile.
void FreeJailedHero(const Heroes& hero, std::int32_t dst);
// The gold a graveyard, ship wreck or derelict ship pays once its guardians are beaten.
std::uint32_t GetSiteGold(std::uint8_t object, const Maps::Tiles& tile);
// The artifact it gives with the gold; none for a derelict ship and for a wreck below the top tier.
std::uint8_t GetSiteArtifact(std::uint8_t object, const Maps::Tiles& tile);
// The creatures a Hill Fort or a Freeman Foundry upgrades, in their order.
std::vector<Monster> GetFortMonsters(std::uint8_t object);
// Upgrades every troop of the monster and lists its plural name and the upgraded one; false when the army has none.
bool UpgradeArmyMonster(Army& army, const Monster& monster, std::string& names, std::string& upgraded_names);
// The demon kills the hero: a lost fight for it.
void KilledByDemon(Heroes& hero);

// The Daemon Cave's second quantity byte.
namespace DaemonCave {
// DEMAND: the demon asks the hero for gold or its life.
enum : std::uint8_t { EMPTY = 0, EXPERIENCE = 1, ARTIFACT = 2, GOLD = 3, DEMAND = 4 };
inline constexpr std::uint32_t kExperience = 1000;
inline constexpr std::int32_t kGold = 2500;
}  // namespace DaemonCave

// The demon's gift in a cave of state EXPERIENCE, ARTIFACT or GOLD, after which the cave is empty; false for any
// other state, which gives nothing and changes nothing.
bool TakeDaemonCaveReward(Heroes& hero, Maps::Tiles& tile);
