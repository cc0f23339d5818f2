#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "world/mp2.h"
#include "world/tiles.h"

// A blank map in the world, every tile grass, unfogged and empty, with what a test adds to it:
//   TileMap map(8); map.Ground({2, 2}, kWater).Object({3, 3}, MP2::OBJ_MONSTER).Sprite({3, 3}, 48, 10);
class TileMap {
 public:
  // Ground sprites of a few grounds.
  static constexpr std::uint16_t kWater = 0;
  static constexpr std::uint16_t kGrass = 40;
  static constexpr std::uint16_t kSnow = 100;
  static constexpr std::uint16_t kDesert = 300;
  static constexpr std::uint16_t kWasteland = 400;

  explicit TileMap(std::uint16_t width, std::uint16_t height = 0);
  ~TileMap();
  TileMap(const TileMap&) = delete;
  TileMap& operator=(const TileMap&) = delete;

  TileMap& Ground(const Point& at, std::uint16_t sprite);
  TileMap& Object(const Point& at, std::uint8_t object);
  // A level-1 sprite by its addon object byte (the sprite file family) and index.
  TileMap& Sprite(const Point& at, std::uint8_t object_byte, std::uint8_t index, std::uint32_t uniq = 1,
                  std::uint8_t level = 0);
  TileMap& TopSprite(const Point& at, std::uint8_t object_byte, std::uint8_t index, std::uint32_t uniq = 1,
                     std::uint8_t level = 0);
  TileMap& Monster(const Point& at, std::uint8_t monster, std::uint16_t count);
  TileMap& Road(const Point& at);

  static std::int32_t Index(const Point& at);
  static Maps::Tiles& At(const Point& at);
  static Maps::Tiles& At(std::int32_t index);
};

// Addon object bytes of some sprite files.
namespace SpriteSet {
inline constexpr std::uint8_t kArtifacts = 44;  // OBJNARTI
inline constexpr std::uint8_t kMonsters = 48;   // MONS32
inline constexpr std::uint8_t kFlags = 56;      // FLAG32
inline constexpr std::uint8_t kMines = 116;     // EXTRAOVR
inline constexpr std::uint8_t kRoad = 120;      // ROAD
inline constexpr std::uint8_t kSnowMountains = 88;
inline constexpr std::uint8_t kTown = 140;          // OBJNTOWN
inline constexpr std::uint8_t kTownBase = 144;      // OBJNTWBA
inline constexpr std::uint8_t kRandomTown = 152;    // OBJNTWRD
inline constexpr std::uint8_t kFirTrees = 172;      // TREFIR
inline constexpr std::uint8_t kResources = 184;     // OBJNRSRC
inline constexpr std::uint8_t kWaterObjects = 200;  // OBJNWATR
inline constexpr std::uint8_t kGrassObjects = 204;  // OBJNGRAS
inline constexpr std::uint8_t kDirtObjects = 224;   // OBJNDIRT
inline constexpr std::uint8_t kBarrier = 252;       // X_LOC3
}  // namespace SpriteSet
