/*
 * Turns the arrival of a computer hero at a map object into a call of the handler for that kind of
 * object. The rows of kHandlers pair object codes with handlers and are spread at compile time
 * over an array of 256 entries, one for each value of the 8-bit code, so the lookup needs no
 * search and no range check. Several codes may share a handler, which is why the code is passed
 * along with the hero and the index. Whether the trip was worth making is judged elsewhere, by
 * AIHeroesWorthVisiting.
 */
#include "ai/ai_object_actions.h"

#include <array>

#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "ai/ai_heroes.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Oracle, Trading Post, Sphinx, Mermaid, Sirens, Hut and Eye of the Magi, Alchemist's Tower and Jail have no row:
// the computer only notes that something happened there.
// clang-format off
constexpr ObjectActionRow kHandlers[] = {
  // object                     handler
  {MP2::OBJ_COAST,              AIActOnCoast},
  {MP2::OBJ_WATERCHEST,         AIActOnTreasureChest},
  {MP2::OBJ_TREASURECHEST,      AIActOnTreasureChest},
  {MP2::OBJ_ALCHEMYLAB,         AIActOnCaptureObject},
  {MP2::OBJ_LIGHTHOUSE,         AIActOnCaptureObject},
  {MP2::OBJ_MINES,              AIActOnCaptureObject},
  {MP2::OBJ_SAWMILL,            AIActOnCaptureObject},
  {MP2::OBJ_SIGN,               AIActOnSign},
  {MP2::OBJ_BUOY,               AIActOnMoraleObject},
  {MP2::OBJ_OASIS,              AIActOnMoraleObject},
  {MP2::OBJ_TEMPLE,             AIActOnMoraleObject},
  {MP2::OBJ_WATERINGHOLE,       AIActOnMoraleObject},
  {MP2::OBJ_SKELETON,           AIActOnSkeleton},
  {MP2::OBJ_DAEMONCAVE,         AIActOnDaemonCave},
  {MP2::OBJ_FAERIERING,         AIActOnLuckObject},
  {MP2::OBJ_FOUNTAIN,           AIActOnLuckObject},
  {MP2::OBJ_IDOL,               AIActOnLuckObject},
  {MP2::OBJ_CAMPFIRE,           AIActOnPickupResource},
  {MP2::OBJ_RESOURCE,           AIActOnPickupResource},
  {MP2::OBJ_BOTTLE,             AIActOnPickupResource},
  {MP2::OBJ_GAZEBO,             AIActOnGazebo},
  {MP2::OBJ_GENIELAMP,          AIActOnRecruitDwelling},
  {MP2::OBJ_GRAVEYARD,          AIActOnGraveyardOrWreck},
  {MP2::OBJ_SHIPWRECK,          AIActOnGraveyardOrWreck},
  {MP2::OBJ_DERELICTSHIP,       AIActOnGraveyardOrWreck},
  {MP2::OBJ_ARCHERHOUSE,        AIActOnJoinDwelling},
  {MP2::OBJ_GOBLINHUT,          AIActOnJoinDwelling},
  {MP2::OBJ_DWARFCOTT,          AIActOnJoinDwelling},
  {MP2::OBJ_PEASANTHUT,         AIActOnJoinDwelling},
  {MP2::OBJ_WATCHTOWER,         AIActOnJoinDwelling},
  {MP2::OBJ_TREEHOUSE,          AIActOnJoinDwelling},
  {MP2::OBJ_THATCHEDHUT,        AIActOnJoinDwelling},
  {MP2::OBJ_HALFLINGHOLE,       AIActOnJoinDwelling},
  {MP2::OBJ_EXCAVATION,         AIActOnJoinDwelling},
  {MP2::OBJ_CAVE,               AIActOnJoinDwelling},
  {MP2::OBJ_EVENT,              AIActOnEvent},
  {MP2::OBJ_DRAGONCITY,         AIActOnRecruitDwelling},
  {MP2::OBJ_CITYDEAD,           AIActOnRecruitDwelling},
  {MP2::OBJ_TROLLBRIDGE,        AIActOnRecruitDwelling},
  {MP2::OBJ_WATERWHEEL,         AIActOnWeeklyProducer},
  {MP2::OBJ_WINDMILL,           AIActOnWeeklyProducer},
  {MP2::OBJ_LEANTO,             AIActOnWeeklyProducer},
  {MP2::OBJ_MAGICGARDEN,        AIActOnWeeklyProducer},
  {MP2::OBJ_MONSTER,            AIActOnMonster},
  {MP2::OBJ_OBELISK,            AIActOnObelisk},
  {MP2::OBJ_SHRINE1,            AIActOnShrine},
  {MP2::OBJ_SHRINE2,            AIActOnShrine},
  {MP2::OBJ_SHRINE3,            AIActOnShrine},
  {MP2::OBJ_DESERTTENT,         AIActOnRecruitDwelling},
  {MP2::OBJ_WAGONCAMP,          AIActOnRecruitDwelling},
  {MP2::OBJ_TREECITY,           AIActOnRecruitDwelling},
  {MP2::OBJ_RUINS,              AIActOnRecruitDwelling},
  {MP2::OBJ_BARROWMOUNDS,       AIActOnRecruitDwelling},
  {MP2::OBJ_FIREALTAR,          AIActOnRecruitDwelling},
  {MP2::OBJ_AIRALTAR,           AIActOnRecruitDwelling},
  {MP2::OBJ_EARTHALTAR,         AIActOnRecruitDwelling},
  {MP2::OBJ_WATERALTAR,         AIActOnRecruitDwelling},
  {MP2::OBJ_CASTLE,             AIHeroesAttackCastle},
  {MP2::OBJ_STONELITHS,         AIActOnStoneLiths},
  {MP2::OBJ_WHIRLPOOL,          AIActOnWhirlpool},
  {MP2::OBJ_ARTIFACT,           AIActOnArtifact},
  {MP2::OBJ_BOAT,               AIActOnBoat},
  {MP2::OBJ_HEROES,             AIHeroesFightHero},
  {MP2::OBJ_FORT,               AIActOnPrimarySkillObject},
  {MP2::OBJ_STANDINGSTONES,     AIActOnPrimarySkillObject},
  {MP2::OBJ_WITCHDOCTORSHUT,    AIActOnPrimarySkillObject},
  {MP2::OBJ_MERCENARYCAMP,      AIActOnPrimarySkillObject},
  {MP2::OBJ_ARENA,              AIActOnPrimarySkillObject},
  {MP2::OBJ_ABANDONEDMINE,      AIActOnAbandonedMine},
  {MP2::OBJ_TREEKNOWLEDGE,      AIActOnTreeOfKnowledge},
  {MP2::OBJ_HILLFORT,           AIActOnUpgradeFort},
  {MP2::OBJ_FREEMANFOUNDRY,     AIActOnUpgradeFort},
  {MP2::OBJ_PYRAMID,            AIActOnPyramid},
  {MP2::OBJ_WAGON,              AIActOnWagon},
  {MP2::OBJ_ARTESIANSPRING,     AIActOnArtesianSpring},
  {MP2::OBJ_WITCHHUT,           AIActOnWitchsHut},
  {MP2::OBJ_XANADU,             AIActOnXanadu},
  {MP2::OBJ_MAGELLANMAPS,       AIActOnMagellanMaps},
  {MP2::OBJ_FLOTSAM,            AIActOnFlotsam},
  {MP2::OBJ_SHIPWRECKSURVIVOR,  AIActOnShipwreckSurvivor},
  {MP2::OBJ_MAGICWELL,          AIActOnMagicWell},
  {MP2::OBJ_OBSERVATIONTOWER,   AIActOnObservationTower},
  {MP2::OBJ_STABLES,            AIActOnStables},
  {MP2::OBJ_BARRIER,            AIActOnBarrier},
  {MP2::OBJ_TRAVELLERTENT,      AIActOnTravellersTent},
};
// clang-format on

constexpr std::array<ObjectAction, 256> kLookup = ObjectActionLookup(kHandlers);

}  // namespace

// Runs the action for the object at dst, which may be the tile the hero already stands on. A
// sawmill, for example, reads OBJ_SAWMILL from the tile, finds AIActOnCaptureObject in the table
// and calls it with that code and dst. Supporting another kind of object takes a handler with the
// same three parameters and a row in kHandlers.
void AIHeroesAction(Heroes& hero, std::int32_t dst) {
  // A tile with a hero on it reports OBJ_HEROES, so for its own tile the hero is asked for the
  // object underneath. Reading the tile there would select AIHeroesFightHero, with the hero as its
  // own opponent.
  const std::uint8_t object = dst == hero.GetIndex() ? hero.GetSaveObject() : world.GetTiles(dst).GetObject();
  // Decided before the handler runs, because handlers such as AIActOnBoat and AIActOnCoast change
  // whether the hero is at sea, and the test depends on that. The mark does not depend on a
  // handler being found, so objects without a row set it too.
  if (MP2::isActionObject(object, hero.isShipMaster())) hero.SetModes(Heroes::ACTION);
  // Must stay the last step: the handler may have moved the hero through a teleport or lost it in
  // a fight, so neither its position nor its place in the kingdom can be relied on afterwards.
  if (const ObjectAction handler = kLookup[object]) handler(hero, object, dst);
}
