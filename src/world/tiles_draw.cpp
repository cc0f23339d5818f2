// What one tile draws in each layer of the map view. Runs for every visible tile at every animation
// step, so nothing here allocates: sprites come from the cache, lists are walked in place.

#include <array>

#include "actors/heroes.h"
#include "config/settings.h"
#include "engine/surface.h"
#include "interface/game_area.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "resources/til.h"
#include "rules/heading.h"
#include "rules/monster.h"
#include "rules/spell.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Maps {
namespace {
// One bit for each of the eight neighbours. GetFogSprite drops higher bits first, so the exact
// comparisons with table masks hold.
constexpr std::uint16_t kAllNeighbours = 0xFF;
// Pixels: a tile's side; where map sprites of monsters and boats stand within their tile.
constexpr std::int16_t kTileSide = 32;
constexpr std::int16_t kStackOffsetX = 16;
constexpr std::int16_t kStackOffsetY = 32;
constexpr std::int16_t kBoatOffsetY = 32;
// A stack's block of nine MINIMON frames: offset 0 is the standing body, 1 to 6 are idle movement,
// 7 and 8 turn towards a hero. Sprite index 4 starts at 36, so it idles on 37 to 42 and turns with
// 43 or 44.
constexpr std::uint8_t kMonsterFramesEach = 9;
// Offsets into the six idle frames, played as two swings that each return to their start. The
// length of this array is also the length of the cycle.
constexpr std::array<std::uint8_t, 10> kMonsterIdleFrames = {0, 1, 2, 1, 0, 3, 4, 5, 4, 3};
constexpr std::uint8_t kHauntedMineFrames = 15;
constexpr std::uint8_t kGhostsGuard = 61;
constexpr std::uint8_t kFirstElementalGuard = 62;
constexpr std::uint8_t kLastElementalGuard = 65;
constexpr std::uint8_t kBoatFrame = 18;
constexpr std::uint8_t kAlignedBoatFrame = 23;

// Heroes and monsters are drawn by their own code.
bool isDrawnFromList(ICN::icn_t icn) { return icn != ICN::UNKNOWN && icn != ICN::MINIHERO && icn != ICN::MONS32; }

// Tiles are numbered row by row: on a map 36 wide, index 75 is x 3, y 2.
Point MapPoint(std::int32_t index) {
  return Point(static_cast<std::int16_t>(index % world.w()), static_cast<std::int16_t>(index / world.w()));
}

// Draws the still sprite first and its current animation frame over it. A frame of 0 means there
// is nothing to animate. The quantity lets the choice of frame depend on what the tile holds: the
// bottom layers pass quantity2, the top layers pass 0.
void DrawAddon(Surface& dst, const TilesAddon& addon, ICN::icn_t icn, const Point& mp, std::uint32_t quantity) {
  const Interface::GameArea& area = Interface::GameArea::Get();
  area.BlitOnTile(dst, AGG::GetICN(icn, addon.index), mp);
  if (const std::uint16_t frame = ICN::GetAnimationFrame(icn, addon.index, AnimationTick(), quantity))
    area.BlitOnTile(dst, AGG::GetICN(icn, frame), mp);
}

// clang-format off
struct FogByMask {
  // In kFogByMask the exact set of fogged neighbours; in kFogByClearSet the neighbours that must
  // all be clear, whatever the others are.
  std::uint8_t mask;
  std::uint8_t frame;
  bool mirrored;
};

// The borders chosen by the exact mask of fogged neighbours.
constexpr FogByMask kFogByMask[] = {
    { 31, 14, true}, {124, 13, true}, {175, 23, false}, {187, 17, false}, {190, 16, true},
    {191, 22, true}, {199, 14, false}, {235, 16, false}, {238, 17, true}, {239, 22, false},
    {241, 13, false}, {250, 18, false}, {251, 15, false}, {254, 15, true},
};

// The first set of neighbours that are all clear chooses the border.
constexpr FogByMask kFogByClearSet[] = {
    {0x0E, 11, false}, {0x83, 11, true},  {0x38, 12, false}, {0xE0, 12, true},
    {0x54, 19, false}, {0x51, 19, true},  {0x15, 20, false}, {0x45, 20, true},
    {0x12, 24, false}, {0x42, 24, true},  {0x48, 25, false}, {0x90, 25, true},
    {0x09, 26, false}, {0x84, 26, true},  {0x24, 30, false}, {0x21, 30, true},
};
// clang-format on
}  // namespace

// Goes from the coarsest test to the finest and returns the first match: the four straight sides,
// the exact mask, the clear sets, then a single clear side. Moving a step changes which border
// wins.
FogSprite GetFogSprite(std::uint16_t fogged, std::int32_t index) {
  fogged &= kAllNeighbours;
  if (fogged == kAllNeighbours) return {};
  auto border = [](std::uint8_t frame, bool mirrored = false) { return FogSprite{false, frame, mirrored}; };

  constexpr std::uint16_t kStraight = Heading::TOP | Heading::RIGHT | Heading::BOTTOM | Heading::LEFT;
  // With no fogged side, one, or two opposite ones, the corners do not matter. Two adjacent sides,
  // three or four go on to the tables.
  switch (fogged & kStraight) {
    case 0:
      return border(10);
    case Heading::TOP:
      return border(6);
    case Heading::RIGHT:
      return border(7);
    case Heading::LEFT:
      return border(7, true);
    case Heading::BOTTOM:
      return border(8);
    case Heading::TOP | Heading::BOTTOM:
      return border(9);
    case Heading::RIGHT | Heading::LEFT:
      return border(29);
    default:
      break;
  }
  // Must run before the clear sets, which would also match some of these masks. Mask 31 gives
  // frame 14 mirrored here, while the search below would stop at 0xE0 and give frame 12 mirrored.
  for (const FogByMask& row : kFogByMask)
    if (row.mask == fogged) return border(row.frame, row.mirrored);
  // Row order counts, because several sets can be clear at once. In this search a mask of 0xF0
  // leaves both 0x0E and 0x09 clear, and the earlier row gives frame 11, not 26.
  for (const FogByMask& row : kFogByClearSet)
    if ((fogged & row.mask) == 0) return border(row.frame, row.mirrored);

  // Alternates between two drawings of the same straight edge: with the top clear, index 10 takes
  // frame 1 and index 11 takes frame 0.
  const std::uint8_t p = index % 2 == 0 ? 1 : 0;
  if (!(fogged & Heading::TOP)) return border(p);
  if (!(fogged & Heading::BOTTOM)) return border(4 + p);
  if (!(fogged & Heading::RIGHT)) return border(2 + p);
  if (!(fogged & Heading::LEFT)) return border(2 + p, true);
  return {};
}

void Tiles::RedrawTile(Surface& target) const {
  const Interface::GameArea& area = Interface::GameArea::Get();
  const Point mp = MapPoint(maps_index_);
  if (!area.GetTilesRect().Contains(mp)) return;
  area.BlitOnTile(target, GetTileSurface(), 0, 0, mp);
}

void Tiles::RedrawBottom(Surface& target, bool skip_fading) const {
  const Point mp = MapPoint(maps_index_);
  if (!Interface::GameArea::Get().GetTilesRect().Contains(mp)) return;
  // Only the one sprite that draws the object is left out, and it is recognised by its address in
  // the list. Other sprites with the same uniq are still drawn.
  const TilesAddon* fading = skip_fading && MP2::isFadingObject(mp2_object_) ? FindObjectAddon(mp2_object_) : nullptr;
  for (const TilesAddon& addon : addons_level1_) {
    if (&addon == fading) continue;
    const ICN::icn_t icn = IcnOfAddonObject(addon.object);
    if (isDrawnFromList(icn)) DrawAddon(target, addon, icn, mp, quantity2_);
  }
}

// Draws boats and monster stacks, chosen by the object code and not by the sprite lists. Other
// objects add nothing in this layer.
void Tiles::RedrawObjects(Surface& target) const {
  const Interface::GameArea& area = Interface::GameArea::Get();
  const Point mp = MapPoint(maps_index_);
  if (!area.GetTilesRect().Contains(mp)) return;

  if (mp2_object_ == MP2::OBJ_BOAT) {
    if (Settings::Get().TileAlignedMode()) {
      area.BlitOnTile(target, AGG::GetICN(ICN::OBJNWAT2, kAlignedBoatFrame), 0, 0, mp);
    } else {
      const Sprite& boat = AGG::GetICN(ICN::BOAT32, kBoatFrame);
      area.BlitOnTile(target, boat, boat.x, static_cast<std::int16_t>(boat.y + kBoatOffsetY), mp);
    }
    return;
  }
  if (mp2_object_ != MP2::OBJ_MONSTER) return;

  // For a monster tile, quantity3 holds the monster's id.
  const Monster monster(quantity3_);
  const std::uint16_t base = kMonsterFramesEach * monster.GetSpriteIndex();
  auto draw = [&](std::uint16_t frame) {
    const Sprite& sprite = AGG::GetICN(ICN::MINIMON, frame);
    area.BlitOnTile(target, sprite, static_cast<std::int16_t>(sprite.x + kStackOffsetX),
                    static_cast<std::int16_t>(sprite.y + kStackOffsetY), mp);
  };

  // A stack turns towards a hero beside it, unless the hero stands below on an object it came to visit.
  const std::uint16_t heroes = GetDirectionsToObject(maps_index_, MP2::OBJ_HEROES, 0);
  constexpr std::uint16_t kBottomSides = Heading::BOTTOM_RIGHT | Heading::BOTTOM | Heading::BOTTOM_LEFT;
  constexpr std::uint16_t kFacesLeft = Heading::TOP_LEFT | Heading::BOTTOM_LEFT | Heading::LEFT;
  // Takes directions in bit order and turns to the first hero that qualifies. With no hero nearby
  // the loop ends at once.
  for (std::uint16_t d = Heading::TOP_LEFT; d < Heading::CENTER && heroes; d <<= 1) {
    if (!(heroes & d)) continue;
    const Heroes* hero = world.GetHeroes(GetDirectionIndex(maps_index_, d));
    if (!hero || ((d & kBottomSides) && MP2::isLandActionObject(hero->GetSaveObject()))) continue;
    // Under this setting a stack never turns; it goes on to the idle drawing below.
    if (Settings::Get().ExtWorldOnlyFirstMonsterAttack()) break;
    draw(base + ((d & kFacesLeft) ? 8 : 7));
    // The turned frame is a whole picture, so the body and idle frames are not drawn with it.
    return;
  }
  draw(base);
  // Adding x * y keeps stacks on different tiles from moving in step. At tick 5 on tile (3, 4) the
  // phase is 17 % 10 = 7, which picks idle frame 5 and so draws base + 6.
  const std::uint32_t phase = (AnimationTick() + static_cast<std::uint32_t>(mp.x * mp.y)) % kMonsterIdleFrames.size();
  draw(base + 1 + kMonsterIdleFrames[phase]);
}

void Tiles::RedrawTop(Surface& target, const TilesAddon* skip) const {
  const Interface::GameArea& area = Interface::GameArea::Get();
  const Point mp = MapPoint(maps_index_);
  if (!area.GetTilesRect().Contains(mp)) return;

  // Guards of a captured mine are drawn before the level-2 sprites, so those cover them where they
  // overlap. quantity4 names the guard, and for elementals the same number is the spell that gives
  // the monster.
  if (mp2_object_ == MP2::OBJ_MINES) {
    if (quantity4_ == kGhostsGuard) {
      area.BlitOnTile(target, AGG::GetICN(ICN::OBJNHAUN, AnimationTick() % kHauntedMineFrames), mp);
    } else if (quantity4_ >= kFirstElementalGuard && quantity4_ <= kLastElementalGuard) {
      const Monster elemental{Spell(quantity4_)};
      if (elemental.isValid())
        area.BlitOnTile(target, AGG::GetICN(ICN::MONS32, elemental.GetSpriteIndex()), kTileSide, 0, mp);
    }
  }
  for (const TilesAddon& addon : addons_level2_) {
    if (&addon == skip) continue;
    const ICN::icn_t icn = IcnOfAddonObject(addon.object);
    if (isDrawnFromList(icn)) DrawAddon(target, addon, icn, mp, 0);
  }
}

void Tiles::RedrawBottom4Hero(Surface& target) const {
  const Point mp = MapPoint(maps_index_);
  if (!Interface::GameArea::Get().GetTilesRect().Contains(mp)) return;
  for (const TilesAddon& addon : addons_level1_) {
    const ICN::icn_t icn = IcnOfAddonObject(addon.object);
    // Flat sprites are left out here; RedrawBottom has them in its own pass.
    if (isDrawnFromList(icn) && !ICN::isFlatSprite(icn, addon.index)) DrawAddon(target, addon, icn, mp, quantity2_);
  }
}

void Tiles::RedrawTop4Hero(Surface& target, bool skip_ground) const {
  const Point mp = MapPoint(maps_index_);
  if (!Interface::GameArea::Get().GetTilesRect().Contains(mp)) return;

  // With the flag, the object the hero came to (on the tile below) stays out of the hero layer.
  std::uint32_t skip_uniq = 0;
  // On the bottom row of the map there is no tile below, so nothing is skipped. ObjectUnderHero is
  // used because the tile below may show OBJ_HEROES in place of the object the hero covers.
  if (skip_ground && isValidDirection(maps_index_, Heading::BOTTOM)) {
    const Tiles& below = world.GetTiles(GetDirectionIndex(maps_index_, Heading::BOTTOM));
    if (const TilesAddon* object = below.FindObjectAddon(below.ObjectUnderHero())) skip_uniq = object->uniq;
  }
  for (const TilesAddon& addon : addons_level2_) {
    // Zero means that no object was found. Without that test, sprites whose uniq is 0 would be
    // dropped too.
    if (skip_uniq != 0 && addon.uniq == skip_uniq) continue;
    const ICN::icn_t icn = IcnOfAddonObject(addon.object);
    if (ICN::isDrawnAboveHero(icn, addon.index)) DrawAddon(target, addon, icn, mp, 0);
  }
}

void Tiles::RedrawFullFog(Surface& target) const {
  // Four full-fog images repeat by tile index: index 75 takes image 3.
  Interface::GameArea::Get().BlitOnTile(target, AGG::GetTIL(TIL::CLOF32, maps_index_ % 4, 0), 0, 0,
                                        MapPoint(maps_index_));
}

// Does not look at this tile's own fog, so the caller must choose fogged tiles.
void Tiles::RedrawFogs(Surface& target, std::uint32_t color) const {
  std::uint16_t fogged = 0;
  for (std::uint16_t d = Heading::TOP_LEFT; d < Heading::CENTER; d <<= 1) {
    // Neighbours off the map count as fogged, so no border is drawn along the map's edge. When
    // color holds several bits, a neighbour counts as fogged if any of them is hidden from it.
    if (!isValidDirection(maps_index_, d) ||
        world.GetTiles(GetDirectionIndex(maps_index_, d)).isFog(static_cast<std::uint8_t>(color)))
      fogged |= d;
  }
  const Interface::GameArea& area = Interface::GameArea::Get();
  const Point mp = MapPoint(maps_index_);
  const FogSprite fog = GetFogSprite(fogged, maps_index_);
  if (fog.full) {
    RedrawFullFog(target);
  } else if (fog.mirrored) {
    // Mirrored within the tile: not yet checked against the real sprites.
    const Sprite& sprite = AGG::GetICN(ICN::CLOP32, fog.frame, true);
    area.BlitOnTile(target, sprite, static_cast<std::int16_t>(sprite.x + kTileSide - sprite.GetWidth()), sprite.y, mp);
  } else {
    area.BlitOnTile(target, AGG::GetICN(ICN::CLOP32, fog.frame), mp);
  }
}
}  // namespace Maps
