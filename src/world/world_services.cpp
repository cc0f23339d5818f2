/*
 * Answers questions about the objects on the map and carries out what players do to them:
 * capturing, uncovering fog, teleporting and digging. Ownership lives in captured_objects_, while
 * the kind of mine, the type of a stone lith and the buried artifact are read from the tile
 * itself. Searches walk the tiles in index order, and many look beneath a hero, so that an object
 * does not vanish while someone stands on it. The exits are drawn at random from the tiles that
 * pass the filters.
 */
#include <algorithm>
#include <map>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "engine/rand.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/game_static.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

constexpr std::uint8_t kMineFogRadius = 2;
constexpr std::uint8_t kLightHouseFogRadius = 4;
constexpr std::uint8_t kNoObelisks = 6;
// The tile quantity that marks a dug-up ultimate artifact: no artifact.
constexpr std::uint8_t kNoArtifact = Artifact::UNKNOWN;

// Sprite index of the mines sprite for each resource.
std::int32_t MineSpriteOf(std::uint32_t resource) {
  switch (resource) {
    case Resource::ORE:
      return 0;
    case Resource::SULFUR:
      return 1;
    case Resource::CRYSTAL:
      return 2;
    case Resource::GEMS:
      return 3;
    case Resource::GOLD:
      return 4;
    // Wood and mercury end here too; CountCapturedMines deals with them before asking, as their
    // places are objects of their own.
    default:
      return -1;
  }
}

// Ties a ground to the sprite that digging leaves there. DigAt and isDugHole share these rows, so
// a changed row alters both the drawing and the recognition of holes.
struct HoleSprite {
  std::uint16_t ground;
  std::uint8_t object;
  std::uint8_t index;
};

// clang-format off
constexpr HoleSprite kHoles[] = {
    // ground                        sprite set  index
    {Maps::Ground::DESERT,           220,         68},
    {Maps::Ground::WASTELAND,        228,         70},
    {Maps::Ground::LAVA,             216,         26},
    {Maps::Ground::DIRT,             224,        140},
};
// Serves the grounds without a row above. Its own ground value is not compared anywhere.
constexpr HoleSprite kOtherHole = {0, 192, 9};
// clang-format on

}  // namespace

std::uint32_t World::GetCaptureColor(std::int32_t index) const {
  // Searches without adding an entry; an index that was never entered gives 0, the same answer as
  // a place nobody owns.
  const auto it = captured_objects_.find(index);
  return it != captured_objects_.end() ? it->second.color : 0;
}

void World::CaptureObject(std::int32_t index, std::uint32_t color) {
  Maps::Tiles& tile = GetTiles(index);
  // The capturing hero may already stand on the place, so the object beneath is asked for. If that
  // is still a hero, there is nothing to capture.
  const std::uint8_t object = tile.ObjectUnderHero();
  if (object == MP2::OBJ_HEROES) return;
  // Adds the place if it was not listed before, and otherwise replaces both kind and owner.
  captured_objects_[index] = {object, color};
  // A castle keeps a colour of its own, which has to follow the entry.
  if (object == MP2::OBJ_CASTLE)
    if (Castle* castle = GetCastle(index)) castle->ChangeColor(color);
  tile.SetCaptureFlags(object, color);
}

void World::ReleaseCapturedObjects(std::uint32_t color) {
  for (auto& [index, owner] : captured_objects_) {
    if (owner.color != color) continue;
    // The entry stays in the map with its kind, so the place can be found and captured again. The
    // range test below guards the tile access alone; the owner is cleared either way.
    owner.color = 0;
    if (index >= 0 && static_cast<std::size_t>(index) < tiles_.size())
      tiles_[static_cast<std::size_t>(index)].SetCaptureFlags(static_cast<std::uint8_t>(owner.object), 0);
  }
}

std::uint16_t World::CountCapturedObjects(std::uint32_t object, std::uint32_t color) const {
  std::uint16_t count = 0;
  for (const auto& [index, owner] : captured_objects_)
    if (owner.object == object && owner.color == color) ++count;
  return count;
}

std::uint16_t World::CountCapturedMines(std::uint32_t resource, std::uint32_t color) const {
  if (resource == Resource::WOOD) return CountCapturedObjects(MP2::OBJ_SAWMILL, color);
  if (resource == Resource::MERCURY) return CountCapturedObjects(MP2::OBJ_ALCHEMYLAB, color);
  const std::int32_t sprite = MineSpriteOf(resource);
  // Each other resource shares OBJ_MINES, so the sprite on the tile decides: for gems the mines
  // sprite must have index 3.
  if (sprite < 0) return 0;
  std::uint16_t count = 0;
  for (const auto& [index, owner] : captured_objects_) {
    // An entry recorded as a hero is let through as well, because the sprite test below still
    // finds out whether a mine lies there.
    if (owner.color != color || (owner.object != MP2::OBJ_MINES && owner.object != MP2::OBJ_HEROES)) continue;
    if (index < 0 || static_cast<std::size_t>(index) >= tiles_.size()) continue;
    const Maps::TilesAddon* mine = tiles_[static_cast<std::size_t>(index)].FindObjectAddon(MP2::OBJ_MINES);
    if (mine != nullptr && mine->index == sprite) ++count;
  }
  return count;
}

void World::ClearFog(std::uint32_t color) {
  castles_->ClearFogForColors(color);
  heroes_->ClearFogForColors(static_cast<std::uint8_t>(color));
  // Castles and heroes have uncovered their own surroundings above. Of the captured places, mines,
  // sawmills and alchemist labs clear a radius of 2 and lighthouses 4; the others clear nothing
  // here.
  for (const auto& [index, owner] : captured_objects_) {
    if (owner.color != color) continue;
    if (owner.object == MP2::OBJ_ALCHEMYLAB || owner.object == MP2::OBJ_MINES || owner.object == MP2::OBJ_SAWMILL)
      Maps::ClearFog(index, kMineFogRadius, color);
    else if (owner.object == MP2::OBJ_LIGHTHOUSE)
      Maps::ClearFog(index, kLightHouseFogRadius, color);
  }
}

void World::ClearFogOnWater(std::uint32_t color) {
  for (Maps::Tiles& tile : tiles_)
    if (tile.GetGround() == Maps::Ground::WATER) tile.ClearFog(color);
}

void World::RevealEyesOfMagi(std::uint32_t color) {
  const std::uint8_t radius = GameStatic::GetOverviewDistance(GameStatic::OVERVIEW_MAGI_EYES);
  for (const Maps::Tiles& tile : tiles_)
    if (tile.ObjectUnderHero() == MP2::OBJ_EYEMAGI) Maps::ClearFog(tile.GetIndex(), radius, color);
}

bool World::GetObjectPositions(std::uint8_t object, std::vector<std::int32_t>& positions, bool under_heroes) const {
  // The caller's vector is emptied first, so it holds no stale positions even when the answer is
  // false.
  positions.clear();
  for (const Maps::Tiles& tile : tiles_)
    if ((under_heroes ? tile.ObjectUnderHero() : tile.GetObject()) == object) positions.push_back(tile.GetIndex());
  return !positions.empty();
}

bool World::GetObjectDistances(std::int32_t center, std::uint8_t object, std::vector<IndexDistance>& result,
                               bool under_heroes) const {
  result.clear();
  std::vector<std::int32_t> positions;
  GetObjectPositions(object, positions, under_heroes);
  for (std::int32_t index : positions) result.push_back({index, Maps::GetStepDistance(center, index)});
  return !result.empty();
}

std::int32_t World::FindNearestObject(std::int32_t center, std::uint8_t object, bool under_heroes) const {
  // Returns -1 both for a centre off the map and when no such object exists. With distances 5, 3
  // and 3 at tiles 40, 70 and 90 the answer is 70.
  if (!Maps::isValidAbsIndex(center)) return -1;
  std::vector<IndexDistance> distances;
  if (!GetObjectDistances(center, object, distances, under_heroes)) return -1;
  // The first of equally near tiles in index order.
  return std::min_element(distances.begin(), distances.end(), IndexDistance::Shortest)->index;
}

bool TeleportCheckType(std::int32_t index, std::uint8_t type) { return world.GetTiles(index).GetQuantity1() == type; }

bool TeleportCheckGround(std::int32_t index, bool water) {
  // With `water` false this accepts any ground but water.
  return (world.GetTiles(index).GetGround() == Maps::Ground::WATER) == water;
}

// An exit must have the same type as the source, be another tile and lie on the wanted ground.
// From tile 10, with liths of one type on 10, 50 and 90 and the last on water, a land traveller
// can reach just 50.
std::int32_t World::GetTeleportExit(std::int32_t index, bool water) const {
  std::vector<std::int32_t> liths;
  GetObjectPositions(MP2::OBJ_STONELITHS, liths, true);
  if (liths.size() < 2) return index;
  const std::uint8_t type = GetTiles(index).GetQuantity1();
  std::erase_if(liths, [&](std::int32_t i) { return !TeleportCheckType(i, type); });
  std::erase(liths, index);
  std::erase_if(liths, [&](std::int32_t i) { return !TeleportCheckGround(i, water); });
  if (liths.empty()) return index;
  return liths[Rand::Get(static_cast<std::uint32_t>(liths.size() - 1))];
}

std::int32_t World::GetWhirlpoolExit(std::int32_t index) const {
  std::map<std::uint32_t, std::vector<std::int32_t>> groups;
  for (const Maps::Tiles& tile : tiles_) {
    // The whirlpool a hero has just sailed into counts too, or a pair of them would lead nowhere; one
    // where another hero waits is no way out.
    const std::uint8_t object = tile.GetIndex() == index ? tile.ObjectUnderHero() : tile.GetObject();
    if (object != MP2::OBJ_WHIRLPOOL) continue;
    // Tiles whose whirlpool sprites share a unique id make up one whirlpool.
    if (const Maps::TilesAddon* sprite = tile.FindObjectAddon(MP2::OBJ_WHIRLPOOL))
      groups[sprite->uniq].push_back(tile.GetIndex());
  }
  const Maps::TilesAddon* source = GetTiles(index).FindObjectAddon(MP2::OBJ_WHIRLPOOL);
  if (groups.size() < 2 || source == nullptr) return index;
  std::vector<const std::vector<std::int32_t>*> others;
  for (const auto& [uniq, tiles] : groups)
    if (uniq != source->uniq) others.push_back(&tiles);
  if (others.empty()) return index;
  // The whirlpool is drawn first and its tile second, so a large whirlpool is no likelier than a
  // small one. The pointers stay valid because the map is not changed after they are taken.
  const std::vector<std::int32_t>& group = *others[Rand::Get(static_cast<std::uint32_t>(others.size() - 1))];
  return group[Rand::Get(static_cast<std::uint32_t>(group.size() - 1))];
}

bool World::DigAt(const Point& point) {
  // GetTiles refuses an index off the map, but an x past the edge would fall into another row: 36,
  // 0 on a map 36 wide is tile 36, the start of the second row. The point must therefore lie on
  // the map.
  const std::int32_t index = point.x + point.y * static_cast<std::int32_t>(size_.w);
  Maps::Tiles& tile = GetTiles(index);
  HoleSprite hole = kOtherHole;
  for (const HoleSprite& row : kHoles)
    if (row.ground == tile.GetGround()) hole = row;
  // The hole is drawn whatever lies there. The counter is raised before use, so the hole gets an
  // id of its own.
  tile.AddLevel1Addon(Maps::TilesAddon(0, ++uniq0, hole.object, hole.index));
  // Digging does not remove the artifact; the answer stays true for this place until
  // TakeUltimateArtifact is called.
  return index == ultimate_artifact_ && GetUltimateArtifact().isValid();
}

bool World::isDugHole(const Maps::TilesAddon& addon) {
  const auto draws = [&addon](const HoleSprite& hole) {
    return addon.object == hole.object && addon.index == hole.index;
  };
  // Compares level and sprite but not the ground or the unique id, so any ground-level addon with
  // one of these sprites counts as a hole.
  return addon.level == 0 && (draws(kOtherHole) || std::ranges::any_of(kHoles, draws));
}

void World::TakeUltimateArtifact() {
  // Overwrites the id on the tile and leaves ultimate_artifact_ alone, so the place is still known
  // afterwards.
  if (Maps::isValidAbsIndex(ultimate_artifact_)) GetTiles(ultimate_artifact_).SetQuantity1(kNoArtifact);
}

Artifact World::GetUltimateArtifact() const {
  // Tests the index before reading the tile, since GetTiles throws on the -1 that stands for no
  // place.
  if (!Maps::isValidAbsIndex(ultimate_artifact_)) return Artifact(Artifact::UNKNOWN);
  return Artifact(GetTiles(ultimate_artifact_).GetQuantity1());
}

bool TileHasObelisk(const Maps::Tiles& tile) { return tile.ObjectUnderHero() == MP2::OBJ_OBELISK; }

std::uint16_t World::CountObelisks() const {
  // Looking beneath heroes keeps the count the same while one of them visits an obelisk.
  const auto count = std::count_if(tiles_.begin(), tiles_.end(), TileHasObelisk);
  return count > 0 ? static_cast<std::uint16_t>(count) : kNoObelisks;
}
