#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class Heroes;

// The handlers of the map objects a hero acts on. Each takes the acting hero, the object code the dispatcher found
// (the object under the hero on its own tile) and the map index of the object's tile; only Heroes::ActOnObject
// calls them.

// Movement objects.
void ActOnCoast(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnBoat(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnStoneLiths(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnWhirlpool(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Fights.
void ActOnMonster(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnHeroes(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnCastle(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Jail and guarded sites.
void ActOnJail(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnDaemonCave(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnGraveyardOrWreck(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnUpgradeFort(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Treasure and pick-ups.
void ActOnTreasureChest(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnArtifact(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnGenieLamp(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnShipwreckSurvivor(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnFlotsam(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnWagon(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnSkeleton(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnPickupResource(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnSign(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Dwellings.
void ActOnJoinDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnGuardedDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnRecruitDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Capturable objects.
void ActOnCaptureObject(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnAbandonedMine(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Weekly producers.
void ActOnWeeklyProducer(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Skills and attributes.
void ActOnGazebo(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnPrimarySkillObject(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnTreeOfKnowledge(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnWitchsHut(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnXanadu(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnArena(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Spells and spell points.
void ActOnShrine(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnPyramid(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnArtesianSpring(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnMagicWell(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Morale, luck and movement.
void ActOnMoraleObject(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnLuckObject(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnSirens(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnStables(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Kingdom information.
void ActOnEvent(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnObelisk(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnOracle(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnSphinx(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnTradingPost(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnMagellanMaps(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnObservationTower(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnHutOfMagi(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnEyeOfMagi(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnAlchemistsTower(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnBarrier(Heroes& hero, std::uint8_t object, std::int32_t dst);
void ActOnTravellersTent(Heroes& hero, std::uint8_t object, std::int32_t dst);

// A dispatcher's table: one row per object code that has a handler.
using ObjectAction = void (*)(Heroes& hero, std::uint8_t object, std::int32_t dst);

struct ObjectActionRow {
  std::uint8_t object;
  ObjectAction handler;
};

// Object code to handler; codes without a row have none.
template <std::size_t N>
constexpr std::array<ObjectAction, 256> ObjectActionLookup(const ObjectActionRow (&rows)[N]) {
  std::array<ObjectAction, 256> lookup{};
  for (const ObjectActionRow& row : rows) lookup[row.object] = row.handler;
  return lookup;
}

// The row of a table of object texts whose `object` is the code; null when it has none.
template <typename Row, std::size_t N>
constexpr const Row* FindObjectRow(const Row (&rows)[N], std::uint8_t object) {
  for (const Row& row : rows)
    if (row.object == object) return &row;
  return nullptr;
}
