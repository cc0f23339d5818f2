/*
 * Routes a hero's action on a map tile to the one handler for the object found there. The table of
 * rows is expanded at compile time into a 256-entry array, so an 8-bit object code indexes it
 * directly and cannot run past its end. Heroes::ActOnObject sends computer-controlled heroes to
 * their own routine first; for the others it settles the object code, starts the music, sets the
 * action mode and then calls the handler. Supporting a new object here takes one more row, and if
 * a code had two rows the later one would win.
 */
#include <array>
#include <cstdint>

#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_heroes.h"
#include "resources/agg.h"
#include "resources/mus.h"
#include "rules/players.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// clang-format off
constexpr ObjectActionRow kHandlers[] = {
  // object                     handler
  {MP2::OBJ_COAST,              ActOnCoast},
  {MP2::OBJ_WATERCHEST,         ActOnTreasureChest},
  {MP2::OBJ_TREASURECHEST,      ActOnTreasureChest},
  {MP2::OBJ_ALCHEMYLAB,         ActOnCaptureObject},
  {MP2::OBJ_LIGHTHOUSE,         ActOnCaptureObject},
  {MP2::OBJ_MINES,              ActOnCaptureObject},
  {MP2::OBJ_SAWMILL,            ActOnCaptureObject},
  {MP2::OBJ_SIGN,               ActOnSign},
  {MP2::OBJ_BUOY,               ActOnMoraleObject},
  {MP2::OBJ_OASIS,              ActOnMoraleObject},
  {MP2::OBJ_TEMPLE,             ActOnMoraleObject},
  {MP2::OBJ_WATERINGHOLE,       ActOnMoraleObject},
  {MP2::OBJ_SKELETON,           ActOnSkeleton},
  {MP2::OBJ_DAEMONCAVE,         ActOnDaemonCave},
  {MP2::OBJ_FAERIERING,         ActOnLuckObject},
  {MP2::OBJ_FOUNTAIN,           ActOnLuckObject},
  {MP2::OBJ_IDOL,               ActOnLuckObject},
  {MP2::OBJ_MERMAID,            ActOnLuckObject},
  {MP2::OBJ_CAMPFIRE,           ActOnPickupResource},
  {MP2::OBJ_RESOURCE,           ActOnPickupResource},
  {MP2::OBJ_BOTTLE,             ActOnPickupResource},
  {MP2::OBJ_GAZEBO,             ActOnGazebo},
  {MP2::OBJ_GENIELAMP,          ActOnGenieLamp},
  {MP2::OBJ_GRAVEYARD,          ActOnGraveyardOrWreck},
  {MP2::OBJ_SHIPWRECK,          ActOnGraveyardOrWreck},
  {MP2::OBJ_DERELICTSHIP,       ActOnGraveyardOrWreck},
  {MP2::OBJ_ARCHERHOUSE,        ActOnJoinDwelling},
  {MP2::OBJ_GOBLINHUT,          ActOnJoinDwelling},
  {MP2::OBJ_DWARFCOTT,          ActOnJoinDwelling},
  {MP2::OBJ_PEASANTHUT,         ActOnJoinDwelling},
  {MP2::OBJ_WATCHTOWER,         ActOnJoinDwelling},
  {MP2::OBJ_TREEHOUSE,          ActOnJoinDwelling},
  {MP2::OBJ_THATCHEDHUT,        ActOnJoinDwelling},
  {MP2::OBJ_HALFLINGHOLE,       ActOnJoinDwelling},
  {MP2::OBJ_EXCAVATION,         ActOnJoinDwelling},
  {MP2::OBJ_CAVE,               ActOnJoinDwelling},
  {MP2::OBJ_EVENT,              ActOnEvent},
  {MP2::OBJ_DRAGONCITY,         ActOnGuardedDwelling},
  {MP2::OBJ_CITYDEAD,           ActOnGuardedDwelling},
  {MP2::OBJ_TROLLBRIDGE,        ActOnGuardedDwelling},
  {MP2::OBJ_WATERWHEEL,         ActOnWeeklyProducer},
  {MP2::OBJ_WINDMILL,           ActOnWeeklyProducer},
  {MP2::OBJ_LEANTO,             ActOnWeeklyProducer},
  {MP2::OBJ_MAGICGARDEN,        ActOnWeeklyProducer},
  {MP2::OBJ_MONSTER,            ActOnMonster},
  {MP2::OBJ_OBELISK,            ActOnObelisk},
  {MP2::OBJ_ORACLE,             ActOnOracle},
  {MP2::OBJ_SHRINE1,            ActOnShrine},
  {MP2::OBJ_SHRINE2,            ActOnShrine},
  {MP2::OBJ_SHRINE3,            ActOnShrine},
  {MP2::OBJ_DESERTTENT,         ActOnRecruitDwelling},
  {MP2::OBJ_WAGONCAMP,          ActOnRecruitDwelling},
  {MP2::OBJ_TREECITY,           ActOnRecruitDwelling},
  {MP2::OBJ_RUINS,              ActOnRecruitDwelling},
  {MP2::OBJ_BARROWMOUNDS,       ActOnRecruitDwelling},
  {MP2::OBJ_FIREALTAR,          ActOnRecruitDwelling},
  {MP2::OBJ_AIRALTAR,           ActOnRecruitDwelling},
  {MP2::OBJ_EARTHALTAR,         ActOnRecruitDwelling},
  {MP2::OBJ_WATERALTAR,         ActOnRecruitDwelling},
  {MP2::OBJ_CASTLE,             ActOnCastle},
  {MP2::OBJ_STONELITHS,         ActOnStoneLiths},
  {MP2::OBJ_WHIRLPOOL,          ActOnWhirlpool},
  {MP2::OBJ_ARTIFACT,           ActOnArtifact},
  {MP2::OBJ_BOAT,               ActOnBoat},
  {MP2::OBJ_HEROES,             ActOnHeroes},
  {MP2::OBJ_FORT,               ActOnPrimarySkillObject},
  {MP2::OBJ_STANDINGSTONES,     ActOnPrimarySkillObject},
  {MP2::OBJ_WITCHDOCTORSHUT,    ActOnPrimarySkillObject},
  {MP2::OBJ_MERCENARYCAMP,      ActOnPrimarySkillObject},
  {MP2::OBJ_TRADINGPOST,        ActOnTradingPost},
  {MP2::OBJ_ABANDONEDMINE,      ActOnAbandonedMine},
  {MP2::OBJ_TREEKNOWLEDGE,      ActOnTreeOfKnowledge},
  {MP2::OBJ_HILLFORT,           ActOnUpgradeFort},
  {MP2::OBJ_FREEMANFOUNDRY,     ActOnUpgradeFort},
  {MP2::OBJ_PYRAMID,            ActOnPyramid},
  {MP2::OBJ_SPHINX,             ActOnSphinx},
  {MP2::OBJ_WAGON,              ActOnWagon},
  {MP2::OBJ_ARTESIANSPRING,     ActOnArtesianSpring},
  {MP2::OBJ_WITCHHUT,           ActOnWitchsHut},
  {MP2::OBJ_XANADU,             ActOnXanadu},
  {MP2::OBJ_MAGELLANMAPS,       ActOnMagellanMaps},
  {MP2::OBJ_FLOTSAM,            ActOnFlotsam},
  {MP2::OBJ_SHIPWRECKSURVIVOR,  ActOnShipwreckSurvivor},
  {MP2::OBJ_MAGICWELL,          ActOnMagicWell},
  {MP2::OBJ_OBSERVATIONTOWER,   ActOnObservationTower},
  {MP2::OBJ_SIRENS,             ActOnSirens},
  {MP2::OBJ_HUTMAGI,            ActOnHutOfMagi},
  {MP2::OBJ_EYEMAGI,            ActOnEyeOfMagi},
  {MP2::OBJ_ALCHEMYTOWER,       ActOnAlchemistsTower},
  {MP2::OBJ_STABLES,            ActOnStables},
  {MP2::OBJ_ARENA,              ActOnArena},
  {MP2::OBJ_BARRIER,            ActOnBarrier},
  {MP2::OBJ_TRAVELLERTENT,      ActOnTravellersTent},
  {MP2::OBJ_JAIL,               ActOnJail},
};
// clang-format on

constexpr std::array<ObjectAction, 256> kLookup = ObjectActionLookup(kHandlers);

}  // namespace

// The object code is read once, before anything else happens, so music, mode and handler all work
// from the same value even when the handler goes on to change the tile or move the hero.
void Heroes::ActOnObject(std::int32_t dst) {
  // A kingdom under computer control leaves here, so its heroes start no music, do not get the
  // ACTION mode from this method and never reach the handlers in the table, which open dialogs and
  // wait for answers.
  if (world.GetKingdom(GetColor()).GetControl() & Game::CONTROL_AI) {
    AIHeroesAction(*this, dst);
    return;
  }
  // The hero's own tile reads OBJ_HEROES, because JumpToIndex writes that code there. A hero
  // acting on the spot at an Oasis must therefore take OBJ_OASIS from the save object; the tile's
  // code would select ActOnHeroes with the hero's own position as target.
  const std::uint8_t object = dst == GetIndex() ? GetSaveObject() : world.GetTiles(dst).GetObject();

  const MUS::mus_t track = MUS::GetFromMapObject(object);
  // An object without a track of its own leaves the current music alone.
  if (track != MUS::UNKNOWN) AGG::PlayMusic(track, false);

  // This must come before the handler, since landing and boarding change the ship state that the
  // test reads. The mode does not decide whether a handler runs: a code that fails this test is
  // still dispatched when it has a row.
  if (MP2::isActionObject(object, isShipMaster())) SetModes(ACTION);

  // Codes without a row hold a null pointer, because the lookup array starts out
  // value-initialized, so for them the visit ends here without an error.
  if (const ObjectAction handler = kLookup[object]) handler(*this, object, dst);
}
