/*
 * Works out which sides of a map tile a hero may cross, and finds the sprite that draws a given
 * map object. A tile starts with all sides open; fog, ground, boats and other heroes can close it
 * outright, and then the level 1 sprites take away the sides they block. Tiles and sprites call
 * each other, since a town gate sprite asks the tile below it. The object lookup is separate and
 * matches sprites by icon set and index. Nothing here changes a tile, but the non-const lookup
 * hands out a sprite its caller may edit.
 */
#include <algorithm>

#include "actors/heroes.h"
#include "config/settings.h"
#include "game/focus.h"
#include "rules/heading.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/sprite_passability.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Maps {
namespace {
bool isOddSprite(const TilesAddon& addon) { return addon.index % 2 == 1; }

bool isIndexIn(const TilesAddon& addon, std::initializer_list<std::uint8_t> indexes) {
  return std::find(indexes.begin(), indexes.end(), addon.index) != indexes.end();
}

bool isIndexFrom(const TilesAddon& addon, std::uint8_t first, std::uint8_t last) {
  return addon.index >= first && addon.index <= last;
}

// Whether the sprite draws the object on its action tile.
bool isObjectSprite(const TilesAddon& addon, std::uint8_t object) {
  // The sprite's own object byte picks its icon set. The object argument is the map object being
  // sought, so the two are not compared.
  const ICN::icn_t icn = IcnOfAddonObject(addon.object);
  switch (object) {
    case MP2::OBJ_WATERCHEST:
    case MP2::OBJ_FLOTSAM:
    case MP2::OBJ_SHIPWRECKSURVIVOR:
    case MP2::OBJ_BOTTLE:
      // The four water objects share one list, so a match does not tell which of them the sprite
      // shows.
      return icn == ICN::OBJNWATR && isIndexIn(addon, {0, 19, 45, 111});
    case MP2::OBJ_SKELETON:
      return icn == ICN::OBJNDSRT && isIndexIn(addon, {83, 84});
    case MP2::OBJ_TREASURECHEST:
    case MP2::OBJ_GENIELAMP:
    case MP2::OBJ_RESOURCE:
      return (icn == ICN::OBJNRSRC && isOddSprite(addon)) || icn == ICN::TREASURE_CHEST;
    case MP2::OBJ_CAMPFIRE:
      return (icn == ICN::OBJNSNOW && addon.index == 4) || (icn == ICN::OBJNDSRT && addon.index == 61) ||
             (icn == ICN::OBJNMULT && addon.index == 131);
    case MP2::OBJ_EVENT:
      return icn == ICN::OBJNMUL2 && addon.index == 163;
    case MP2::OBJ_MINES:
      return icn == ICN::EXTRAOVR;
    case MP2::OBJ_MONSTER:
      return icn == ICN::MONS32;
    case MP2::OBJ_OASIS:
      return icn == ICN::OBJNDSRT && isIndexIn(addon, {108, 109});
    case MP2::OBJ_CASTLE:
      return icn == ICN::OBJNTOWN;
    case MP2::OBJ_WHIRLPOOL:
      return icn == ICN::OBJNWATR && isIndexFrom(addon, 202, 225);
    case MP2::OBJ_ARTIFACT:
      // The lowest index accepted is 17. The random artifact sprites 163, 167, 169 and 171 are odd
      // and match here too, but 164 does not.
      return icn == ICN::OBJNARTI && isOddSprite(addon) && addon.index > 16;
    case MP2::OBJ_BOAT:
      return icn == ICN::OBJNWAT2 && addon.index == 23;
    case MP2::OBJ_RNDULTIMATEARTIFACT:
      return icn == ICN::OBJNARTI && addon.index == 164;
    case MP2::OBJ_RNDARTIFACT:
      return icn == ICN::OBJNARTI && addon.index == 163;
    case MP2::OBJ_RNDRESOURCE:
      return icn == ICN::OBJNRSRC && addon.index == 17;
    case MP2::OBJ_RNDMONSTER:
    case MP2::OBJ_RNDMONSTER1:
    case MP2::OBJ_RNDMONSTER2:
    case MP2::OBJ_RNDMONSTER3:
    case MP2::OBJ_RNDMONSTER4:
      // The five kinds share one range, so asking for OBJ_RNDMONSTER finds the sprite of any of
      // them. Tiles::UpdateMonsterInfo relies on this.
      return icn == ICN::MONS32 && isIndexFrom(addon, 66, 70);
    case MP2::OBJ_RNDCASTLE:
      return icn == ICN::OBJNTWRD && addon.index < 32;
    case MP2::OBJ_HEROES:
      return icn == ICN::MINIHERO;
    case MP2::OBJ_STANDINGSTONES:
      return icn == ICN::OBJNMULT && isIndexIn(addon, {84, 85});
    case MP2::OBJ_ARTESIANSPRING:
      return icn == ICN::OBJNCRCK && isIndexIn(addon, {3, 4});
    case MP2::OBJ_WATERINGHOLE:
      return icn == ICN::OBJNCRCK && isIndexFrom(addon, 217, 220);
    case MP2::OBJ_RNDARTIFACT1:
      return icn == ICN::OBJNARTI && addon.index == 167;
    case MP2::OBJ_RNDARTIFACT2:
      return icn == ICN::OBJNARTI && addon.index == 169;
    case MP2::OBJ_RNDARTIFACT3:
      return icn == ICN::OBJNARTI && addon.index == 171;
    case MP2::OBJ_BARRIER:
      return icn == ICN::X_LOC3 && isIndexIn(addon, {60, 66, 72, 78, 84, 90, 96, 102});
    case MP2::OBJ_JAIL:
      return icn == ICN::X_LOC2 && addon.index == 9;
    default:
      return false;
  }
}

// One template serves both lookups: the return type takes its constness from the lists. The
// pointer leads into the tile's own list, so it must not outlive the sprite there.
template <typename Addons>
auto FindObjectSprite(Addons& level1, Addons& level2, std::uint8_t object) -> decltype(&level1.front()) {
  auto matches = [object](const TilesAddon& addon) { return isObjectSprite(addon, object); };
  auto it = std::find_if(level1.begin(), level1.end(), matches);
  if (it != level1.end()) return &*it;
  // Castles alone are sought on level 2, and only once level 1 has no match.
  if (object == MP2::OBJ_CASTLE || object == MP2::OBJ_RNDCASTLE) {
    it = std::find_if(level2.begin(), level2.end(), matches);
    if (it != level2.end()) return &*it;
  }
  return nullptr;
}
}  // namespace

TilesAddon* Tiles::FindObjectAddon(std::uint8_t object) {
  return FindObjectSprite(addons_level1_, addons_level2_, object);
}

const TilesAddon* Tiles::FindObjectAddon(std::uint8_t object) const {
  return FindObjectSprite(addons_level1_, addons_level2_, object);
}

std::uint16_t TilesAddon::GetPassableSides(std::int32_t tile_index) const {
  const ICN::icn_t icn = IcnOfAddonObject(object);
  if (isTownGateSprite(icn, index)) {
    // Beside the gate the tile below decides, as the focused hero would cross it.
    if (!isValidDirection(tile_index, Heading::BOTTOM)) return 0;
    const Tiles& below = world.GetTiles(GetDirectionIndex(tile_index, Heading::BOTTOM));
    // With no hero in focus, the ground and object tests of the tile below are skipped, but its
    // fog still counts. If that tile has a gate too, the question moves down once more, and ends
    // at the latest where no tile lies below.
    return below.isPassable(Game::Focus::Get().GetHeroes(), 0, false) ? kAllSides : 0;
  }
  return GetSpritePassableSides(icn, index);
}

bool TilesAddon::isPassable(std::uint16_t side, std::int32_t tile_index) const {
  return (GetPassableSides(tile_index) & (side == kNoSide ? kNoSideBit : side)) != 0;
}

std::uint16_t Tiles::GetPassableSides(const Heroes* hero, bool skipfog) const {
  if (!skipfog && isFog(static_cast<std::uint8_t>(Settings::Get().TurnColor()))) return 0;
  if (hero) {
    // Must come before the object test: a tile marked OBJ_HEROES would otherwise be closed to the
    // very hero standing on it.
    if (hero->GetIndex() == maps_index_) return kAllSides;
    const bool water = GetGround() == Ground::WATER;
    if (hero->isShipMaster()) {
      // Afloat, a hero needs water without a boat on it. On foot, water is refused even where a
      // boat lies.
      if (!water || mp2_object_ == MP2::OBJ_BOAT) return 0;
    } else if (water) {
      return 0;
    }
    if (mp2_object_ == MP2::OBJ_HEROES) return 0;
  }
  std::uint16_t sides = kAllSides;
  // A side stays open only if each sprite leaves it open: masks 0110 and 0011 leave 0010. Without
  // sprites all sides remain, and level 2 sprites have no say.
  for (const TilesAddon& addon : addons_level1_) {
    sides &= addon.GetPassableSides(maps_index_);
    if (sides == 0) break;
  }
  return sides;
}

bool Tiles::isPassable(const Heroes* hero, std::uint16_t side, bool skipfog) const {
  return (GetPassableSides(hero, skipfog) & (side == kNoSide ? kNoSideBit : side)) != 0;
}

// The ground is tested here because a null hero skips the water test in GetPassableSides.
bool Tiles::isClearLand() const { return GetGround() != Ground::WATER && isPassable(nullptr, 0, true); }
}  // namespace Maps
