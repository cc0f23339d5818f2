/*
 * Sets up the one global world as a small test map: the constructor makes it blank, the setters
 * write straight into its tiles and return the map for chaining, and the destructor clears it, so
 * two maps alive at once would share and wipe the same tiles.
 */
#include "support/world_tiles_map.h"

#include "world/world.h"

TileMap::TileMap(std::uint16_t width, std::uint16_t height) {
  // A height of 0 asks for a square: TileMap(8) is 8 x 8.
  world.CreateBlank(width, height ? height : width);
  for (Maps::Tiles& tile : world.GetAllTiles()) {
    tile.SetTile(kGrass, 0);
    tile.SetFogColors(0);
  }
}

TileMap::~TileMap() { world.Clear(); }

// Tiles run row by row: on a map 8 wide, {3, 2} is 3 + 2 * 8 = 19. Keep x below the width, as {8,
// 0} gives 8, the tile of {0, 1}.
std::int32_t TileMap::Index(const Point& at) { return at.x + at.y * world.w(); }

Maps::Tiles& TileMap::At(const Point& at) { return world.GetTiles(Index(at)); }

Maps::Tiles& TileMap::At(std::int32_t index) { return world.GetTiles(index); }

TileMap& TileMap::Ground(const Point& at, std::uint16_t sprite) {
  At(at).SetTile(sprite, 0);
  return *this;
}

TileMap& TileMap::Object(const Point& at, std::uint8_t object) {
  At(at).SetObject(object);
  return *this;
}

TileMap& TileMap::Sprite(const Point& at, std::uint8_t object_byte, std::uint8_t index, std::uint32_t uniq,
                         std::uint8_t level) {
  At(at).AddLevel1Addon(Maps::TilesAddon(level, uniq, object_byte, index));
  return *this;
}

TileMap& TileMap::TopSprite(const Point& at, std::uint8_t object_byte, std::uint8_t index, std::uint32_t uniq,
                            std::uint8_t level) {
  At(at).AddLevel2Addon(Maps::TilesAddon(level, uniq, object_byte, index));
  return *this;
}

TileMap& TileMap::Monster(const Point& at, std::uint8_t monster, std::uint16_t count) {
  Maps::Tiles& tile = At(at);
  tile.SetObject(MP2::OBJ_MONSTER);
  tile.SetQuantity3(monster);
  tile.SetMonsterCount(count);
  // The index makes the uniq differ from tile to tile, 927 for index 27. Sprites count from 0 and
  // monsters from 1, so monster must not be 0.
  tile.AddLevel1Addon(Maps::TilesAddon(0, 900 + static_cast<std::uint32_t>(Index(at)), SpriteSet::kMonsters,
                                       static_cast<std::uint8_t>(monster - 1)));
  return *this;
}

TileMap& TileMap::Road(const Point& at) { return Sprite(at, SpriteSet::kRoad, 0, 2); }
