#include "actors/castle.h"
#include "engine/display.h"
#include "resources/agg.h"
#include "resources/sprite.h"
#include "rules/race.h"
#include "world/ground.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
constexpr std::int16_t kCell = 32;  // pixels per map tile
constexpr int kColumns = 5;
// A town's sprites follow its race's castle sprites in the town sprite file.
constexpr int kTownSprites = 16;

// First shadow sprite of OBJNTWBA by the ground under the entrance; -1 draws nothing.
int ShadowBase(std::uint16_t ground) {
  switch (ground) {
    case Maps::Ground::GRASS:
      return 0;
    case Maps::Ground::SNOW:
      return 10;
    case Maps::Ground::SWAMP:
      return 20;
    case Maps::Ground::LAVA:
      return 30;
    case Maps::Ground::DESERT:
      return 40;
    case Maps::Ground::DIRT:
      return 50;
    case Maps::Ground::WASTELAND:
      return 60;
    case Maps::Ground::BEACH:
      return 70;
    default:
      return -1;
  }
}

void DrawSprite(ICN::icn_t icn, int index, std::int16_t x, std::int16_t y) {
  const Sprite& sprite = AGG::GetICN(icn, static_cast<std::uint16_t>(index));
  Display::Get().Blit(sprite, static_cast<std::int16_t>(x + sprite.x), static_cast<std::int16_t>(y + sprite.y));
}

// A row of five sprites from first on, one tile apart.
void DrawRow(ICN::icn_t icn, int first, const Point& origin, std::int16_t dy) {
  for (int column = 0; column < kColumns; ++column)
    DrawSprite(icn, first + column, static_cast<std::int16_t>(origin.x + column * kCell),
               static_cast<std::int16_t>(origin.y + dy));
}
}  // namespace

void Castle::DrawMapImage(const Point& origin) const {
  const std::int32_t index = GetIndex();
  if (!Maps::isValidAbsIndex(index)) return;
  const int shadow = ShadowBase(world.GetTiles(index).GetGround());
  if (shadow < 0) return;
  DrawRow(ICN::OBJNTWBA, shadow, origin, 3 * kCell);
  DrawRow(ICN::OBJNTWBA, shadow + 5, origin, 4 * kCell);

  const int town = Maps::TownSpriteBlock(race_) + (isCastle() ? 0 : kTownSprites);
  DrawSprite(ICN::OBJNTOWN, town, static_cast<std::int16_t>(origin.x + 2 * kCell), origin.y);
  DrawRow(ICN::OBJNTOWN, town + 1, origin, kCell);
  DrawRow(ICN::OBJNTOWN, town + 6, origin, 2 * kCell);
  DrawRow(ICN::OBJNTOWN, town + 11, origin, 3 * kCell);
}
