#include <algorithm>
#include <array>
#include <cstdio>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

Kingdom& World::GetKingdom(std::uint32_t) {
  std::fprintf(stderr, "pending: World::GetKingdom\n");
  static Kingdom neutral;
  return neutral;
}

Heroes* World::GetHeroes(std::int32_t) {
  std::fprintf(stderr, "pending: World::GetHeroes\n");
  return nullptr;
}

std::uint8_t Kingdom::GetControl() const {
  std::fprintf(stderr, "pending: Kingdom::GetControl\n");
  return 4;
}

bool Kingdom::CanAfford(const Funds&) const {
  std::fprintf(stderr, "pending: Kingdom::CanAfford\n");
  return false;
}

void Kingdom::SpendFunds(const Funds&) { std::fprintf(stderr, "pending: Kingdom::SpendFunds\n"); }

std::uint8_t Castle::GetRace() const {
  std::fprintf(stderr, "pending: Castle::GetRace\n");
  return 0;
}

std::uint32_t Castle::GetColor() const {
  std::fprintf(stderr, "pending: Castle::GetColor\n");
  return 0;
}

bool Castle::isBuild(std::uint32_t) const {
  std::fprintf(stderr, "pending: Castle::isBuild\n");
  return false;
}

std::uint8_t Heroes::GetSaveObject() const {
  std::fprintf(stderr, "pending: Heroes::GetSaveObject\n");
  return MP2::OBJ_ZERO;
}

std::int32_t Maps::Tiles::GetIndex() const {
  std::fprintf(stderr, "pending: Maps::Tiles::GetIndex\n");
  return -1;
}

std::uint8_t Maps::Tiles::GetObject() const {
  std::fprintf(stderr, "pending: Maps::Tiles::GetObject\n");
  return MP2::OBJ_ZERO;
}

std::uint8_t Maps::Tiles::GetQuantity1() const {
  std::fprintf(stderr, "pending: Maps::Tiles::GetQuantity1\n");
  return 0;
}

std::uint8_t Maps::Tiles::GetQuantity2() const {
  std::fprintf(stderr, "pending: Maps::Tiles::GetQuantity2\n");
  return 0;
}

std::uint8_t Maps::Tiles::GetQuantity3() const {
  std::fprintf(stderr, "pending: Maps::Tiles::GetQuantity3\n");
  return 0;
}

std::uint8_t Maps::Tiles::GetQuantity4() const {
  std::fprintf(stderr, "pending: Maps::Tiles::GetQuantity4\n");
  return 0;
}

std::uint16_t Maps::Tiles::GetMonsterCount() const {
  std::fprintf(stderr, "pending: Maps::Tiles::GetMonsterCount\n");
  return 0;
}

namespace {
bool Holds(std::initializer_list<MP2::object_t> objects, std::uint8_t object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}
}  // namespace

bool MP2::isCaptureObject(std::uint8_t object) {
  std::fprintf(stderr, "pending: MP2::isCaptureObject\n");
  return Holds({OBJ_ALCHEMYLAB, OBJ_LIGHTHOUSE, OBJ_MINES, OBJ_SAWMILL, OBJ_CASTLE}, object);
}

bool MP2::isDayLife(std::uint8_t object) {
  std::fprintf(stderr, "pending: MP2::isDayLife\n");
  return object == OBJ_MAGICWELL;
}

bool MP2::isWeekLife(std::uint8_t object) {
  std::fprintf(stderr, "pending: MP2::isWeekLife\n");
  return Holds({OBJ_COAST,      OBJ_ARCHERHOUSE,    OBJ_GOBLINHUT,   OBJ_DWARFCOTT,   OBJ_PEASANTHUT,   OBJ_DRAGONCITY,
                OBJ_WATERWHEEL, OBJ_DESERTTENT,     OBJ_CASTLE,      OBJ_WAGONCAMP,   OBJ_WINDMILL,     OBJ_WATCHTOWER,
                OBJ_TREEHOUSE,  OBJ_TREECITY,       OBJ_RUINS,       OBJ_THATCHEDHUT, OBJ_HALFLINGHOLE, OBJ_CITYDEAD,
                OBJ_EXCAVATION, OBJ_ARTESIANSPRING, OBJ_TROLLBRIDGE, OBJ_CAVE,        OBJ_MAGICGARDEN,  OBJ_STABLES},
               object);
}

bool MP2::isMonthLife(std::uint8_t) {
  std::fprintf(stderr, "pending: MP2::isMonthLife\n");
  return false;
}

bool MP2::isBattleLife(std::uint8_t object) {
  std::fprintf(stderr, "pending: MP2::isBattleLife\n");
  return Holds({OBJ_BUOY, OBJ_FAERIERING, OBJ_FOUNTAIN, OBJ_GRAVEYARD, OBJ_OASIS, OBJ_SHIPWRECK, OBJ_IDOL, OBJ_TEMPLE,
                OBJ_PYRAMID, OBJ_WATERINGHOLE, OBJ_DERELICTSHIP, OBJ_MERMAID},
               object);
}
