/*
 * Names the ground types and prices a step onto a tile: a road sets the cost first, otherwise the
 * ground and the Pathfinding skill do, and GetPenalty adds the diagonal surcharge.
 */
#include "world/ground.h"

#include "engine/translation.h"
#include "rules/skill.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Maps::Ground {
namespace {
constexpr std::uint16_t kRoadPenalty = 75;
constexpr std::uint16_t kAnySide = 0x1FF;
}  // namespace

const char* String(std::uint16_t ground) {
  switch (ground) {
    case DESERT:
      return _("Desert");
    case SNOW:
      return _("Snow");
    case SWAMP:
      return _("Swamp");
    case WASTELAND:
      return _("Wasteland");
    case BEACH:
      return _("Beach");
    case LAVA:
      return _("Lava");
    case DIRT:
      return _("Dirt");
    case GRASS:
      return _("Grass");
    default:
      return _("Water");
  }
}

std::uint16_t GetBasePenalty(std::int32_t index, std::uint8_t pathfinding) {
  const Tiles& tile = world.GetTiles(index);
  if (tile.HasRoad(kAnySide)) return kRoadPenalty;
  const std::uint16_t v = Skill::Secondary(Skill::Secondary::PATHFINDING, pathfinding).GetValue();
  switch (tile.GetGround()) {
    case DESERT:
      // Without the cap, a skill value above 100 would make rough ground cheaper than plain
      // ground. A value of 50 gives 150.
      return v <= 100 ? 200 - v : 100;
    case SNOW:
    case SWAMP:
      // The division truncates: a value of 50 takes off 37 and gives 138.
      return v <= 100 ? 175 - v * 75 / 100 : 100;
    case WASTELAND:
    case BEACH:
      return pathfinding == 0 ? 125 : 100;
    default:
      return 100;
  }
}

std::uint16_t GetPenalty(std::int32_t index, std::uint16_t direction, std::uint8_t pathfinding) {
  // The highest value makes a step without a direction dearer than a real one.
  if (direction == 0) return 0xFFFF;
  return StepPenalty(GetBasePenalty(index, pathfinding), direction);
}
}  // namespace Maps::Ground
