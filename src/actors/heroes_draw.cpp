/*
 * Paints a hero on the adventure map as layered sprites cut to the hero view, and fades its body
 * in or out. RedrawInGameArea turns the hero's tile into pixels for Redraw, which picks frames by
 * heading and sprite index, draws the layers back to front and then repaints nearby tiles so that
 * scenery covers the hero. Heading and sprite index are only read here; the movement code changes
 * them. A fade runs its own event loop and returns after its last step.
 */
#include <algorithm>
#include <array>

#include "actors/hero_frames.h"
#include "actors/heroes.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "interface/hero_view.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/color.h"
#include "rules/heading.h"
#include "rules/race.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

constexpr int kTileSize = 32;
// Pixels a walking frame moves the hero along its direction.
constexpr int kPixelsPerFrame = 4;
// 250 is a multiple of this step, so a full fade draws 25 images: alpha 0 to 240 going in, 250
// down to 10 going out.
constexpr std::uint8_t kFadeStep = 10;
constexpr std::uint8_t kFadeOpaque = 250;

// A sprite file's walking frames for the hero's heading; the top's for no heading.
std::uint16_t WalkBase(std::uint16_t direction) {
  return static_cast<std::uint16_t>(std::max(0, WalkCycleStart(direction)));
}

// The shadow files draw every direction, never mirrored.
std::uint16_t ShadowBase(std::uint16_t direction) {
  // The bases run clockwise from the top, nine frames apart. Position 3 of a walk to the left is
  // shadow frame 54 + 3 = 57, while the body uses 18 + 3 = 21 and is mirrored.
  switch (direction) {
    case Heading::TOP_RIGHT:
      return 9;
    case Heading::RIGHT:
      return 18;
    case Heading::BOTTOM_RIGHT:
      return 27;
    case Heading::BOTTOM:
      return 36;
    case Heading::BOTTOM_LEFT:
      return 45;
    case Heading::LEFT:
      return 54;
    case Heading::TOP_LEFT:
      return 63;
    default:
      return 0;
  }
}

ICN::icn_t BodyFile(std::uint8_t race) {
  switch (race) {
    case Race::KNIGHT:
      return ICN::KNGT32;
    case Race::BARBARIAN:
      return ICN::BARB32;
    case Race::SORCERESS:
      return ICN::SORC32;
    case Race::WARLOCK:
      return ICN::WRLK32;
    case Race::WIZARD:
      return ICN::WZRD32;
    case Race::NECROMANCER:
      return ICN::NECR32;
    default:
      return ICN::UNKNOWN;
  }
}

struct FlagFiles {
  std::uint32_t color;
  ICN::icn_t boat, land;
};

// clang-format off
constexpr std::array<FlagFiles, 6> kFlagFiles = {{
    {Color::BLUE,   ICN::B_BFLG32, ICN::B_FLAG32},
    {Color::GREEN,  ICN::G_BFLG32, ICN::G_FLAG32},
    {Color::RED,    ICN::R_BFLG32, ICN::R_FLAG32},
    {Color::YELLOW, ICN::Y_BFLG32, ICN::Y_FLAG32},
    {Color::ORANGE, ICN::O_BFLG32, ICN::O_FLAG32},
    {Color::PURPLE, ICN::P_BFLG32, ICN::P_FLAG32},
}};
// clang-format on

std::uint16_t Frame(std::uint16_t base, std::uint8_t index) {
  // Only the position within the cycle is taken from the index, so one sprite index serves files
  // with different bases.
  return static_cast<std::uint16_t>(base + index % Heroes::kFramesPerCycle);
}

// The sprite with its top-left corner at (x, y), only where it lies inside the area.
void BlitClipped(Surface& dst, const Surface& sprite, int x, int y, const Rect& area) {
  // Worked out in int, since a position plus a size could leave the 16-bit range. A sprite 40 wide
  // at x = -10 in a wide area starting at 16 gives left 16 and right 30, so its columns 26 to 39
  // are drawn.
  const int left = std::max<int>(x, area.x);
  const int top = std::max<int>(y, area.y);
  const int right = std::min<int>(x + sprite.GetWidth(), area.x + area.w);
  const int bottom = std::min<int>(y + sprite.GetHeight(), area.y + area.h);
  // A sprite outside the area would give a negative size, which the unsigned casts below would
  // turn into a huge one.
  if (left >= right || top >= bottom) return;
  const Rect part(static_cast<std::int16_t>(left - x), static_cast<std::int16_t>(top - y),
                  static_cast<std::uint16_t>(right - left), static_cast<std::uint16_t>(bottom - top));
  dst.Blit(sprite, part, static_cast<std::int16_t>(left), static_cast<std::int16_t>(top));
}

// Where a sprite goes for the tile whose top-left corner is at (x, y); mirrored sprites keep their right edge.
Point SpritePlace(const Sprite& sprite, int x, int y, bool reflect) {
  // With sprite.x = 4, width 20 and x = 100 the plain sprite starts at 104, 4 pixels inside the
  // left edge; the mirrored one starts at 108 and ends 4 pixels before the right edge at 132. The
  // vertical offset counts from the tile's bottom edge.
  const int px = reflect ? x + kTileSize - sprite.x - sprite.GetWidth() : x + sprite.x;
  return Point(static_cast<std::int16_t>(px), static_cast<std::int16_t>(y + sprite.y + kTileSize));
}

// The offset from the tile the hero is leaving: position 5 of a cycle gives k = 20, so a step to
// the bottom left is drawn at (-20, 20). Turning frames get no shift.
Point WalkShift(std::uint16_t direction, std::uint8_t index) {
  if (index >= Heroes::kFirstTurnFrame) return Point();
  const std::int16_t k = static_cast<std::int16_t>(index % Heroes::kFramesPerCycle * kPixelsPerFrame);
  switch (direction) {
    case Heading::TOP:
      return Point(0, -k);
    case Heading::TOP_RIGHT:
      return Point(k, -k);
    case Heading::RIGHT:
      return Point(k, 0);
    case Heading::BOTTOM_RIGHT:
      return Point(k, k);
    case Heading::BOTTOM:
      return Point(0, k);
    case Heading::BOTTOM_LEFT:
      return Point(-k, k);
    case Heading::LEFT:
      return Point(-k, 0);
    case Heading::TOP_LEFT:
      return Point(-k, -k);
    default:
      return Point();
  }
}

bool isInView(const Point& tile) {
  const Rect tiles = Interface::HeroViewTiles();
  return tiles.w != 0 && tiles.h != 0 && tiles.Contains(tile);
}

// The neighbour of a tile in a direction, -1 off the map.
std::int32_t Neighbour(std::int32_t index, std::uint16_t direction) {
  // The index is tested first, because the direction test starts from that tile. Callers must
  // check for -1 before they ask the world for the tile.
  return Maps::isValidAbsIndex(index) && Maps::isValidDirection(index, direction)
             ? Maps::GetDirectionIndex(index, direction)
             : -1;
}

}  // namespace

// The three left-hand headings reuse the right-hand walking frames mirrored, which is why
// WalkCycleStart gives both sides the same base.
bool isReflectDirection(std::uint16_t direction) {
  return direction == Heading::TOP_LEFT || direction == Heading::BOTTOM_LEFT || direction == Heading::LEFT;
}

const Sprite& Heroes::GetSprite(std::uint8_t index, bool reflect) const {
  const ICN::icn_t icn = isShipMaster() ? ICN::BOAT32 : BodyFile(race_);
  return AGG::GetICN(icn, Frame(WalkBase(direction_), index), reflect);
}

const Sprite& Heroes::GetFlagSprite(std::uint8_t index, bool reflect) const {
  // Stays UNKNOWN when the hero's colour matches no table entry.
  ICN::icn_t icn = ICN::UNKNOWN;
  for (const FlagFiles& files : kFlagFiles)
    if (files.color == color_) icn = isShipMaster() ? files.boat : files.land;
  return AGG::GetICN(icn, Frame(WalkBase(direction_), index), reflect);
}

const Sprite& Heroes::GetShadowSprite(std::uint8_t index) const {
  return AGG::GetICN(isShipMaster() ? ICN::BOATSHAD : ICN::SHADOW32, Frame(ShadowBase(direction_), index));
}

const Sprite& Heroes::GetFrothSprite(std::uint8_t index, bool reflect) const {
  return AGG::GetICN(ICN::FROTH, Frame(WalkBase(direction_), index), reflect);
}

void Heroes::Redraw(Surface& dst, std::int16_t x, std::int16_t y, bool with_shadow) const {
  // The hero's own tile decides, not the shifted sprite: a hero walking in from outside appears
  // once its tile is in view.
  if (!isInView(center_)) return;
  const Rect area = Interface::HeroViewArea();
  const bool reflect = isReflectDirection(direction_);
  const Point shift = WalkShift(direction_, sprite_index_);
  const int sx = x + shift.x;
  const int sy = y + shift.y;

  // Later layers paint over earlier ones, so the order froth, shadow, body, flag must stay; a
  // shadow drawn later would darken the hero.
  if (isShipMaster()) {
    const Sprite& froth = GetFrothSprite(sprite_index_, reflect);
    const Point at = SpritePlace(froth, sx, sy, reflect);
    BlitClipped(dst, froth, at.x, at.y, area);
  }
  if (with_shadow) {
    const Sprite& shadow = GetShadowSprite(sprite_index_);
    const Point at = SpritePlace(shadow, sx, sy, false);
    BlitClipped(dst, shadow, at.x, at.y, area);
  }
  const Sprite& body = GetSprite(sprite_index_, reflect);
  const Point body_at = SpritePlace(body, sx, sy, reflect);
  BlitClipped(dst, body, body_at.x, body_at.y, area);
  const Sprite& flag = GetFlagSprite(sprite_index_, reflect);
  const Point flag_at = SpritePlace(flag, sx, sy, reflect);
  BlitClipped(dst, flag, flag_at.x, flag_at.y, area);

  // Trees, mountains and castle walls around the hero stay in front of it.
  const std::int32_t index = GetIndex();
  if (!Maps::isValidAbsIndex(index)) return;
  // save_object_ is what stood on the tile before the hero entered it; the tile's own object now
  // reads as a hero.
  const bool skip_cover = MP2::isActionObject(save_object_, isShipMaster());
  world.GetTiles(index).RedrawTop(dst);
  const std::int32_t above = Neighbour(index, Heading::TOP);
  if (above >= 0) world.GetTiles(above).RedrawTop4Hero(dst, skip_cover);
  const std::int32_t below = Neighbour(index, Heading::BOTTOM);
  if (below >= 0) {
    world.GetTiles(below).RedrawBottom4Hero(dst);
    world.GetTiles(below).RedrawTop(dst);
  }
  // A sideways or diagonal walk shifts the sprite into the next column, so the tiles above and
  // below the one ahead are repainted as well. A straight step up or down stays in the column
  // handled above.
  const std::int32_t ahead = Neighbour(index, direction_);
  const bool walking = sprite_index_ < kFirstTurnFrame;
  if (walking && ahead >= 0 && direction_ != Heading::TOP && direction_ != Heading::BOTTOM) {
    const std::int32_t below_ahead = Neighbour(ahead, Heading::BOTTOM);
    if (below_ahead >= 0) {
      world.GetTiles(below_ahead).RedrawBottom4Hero(dst);
      world.GetTiles(below_ahead).RedrawTop(dst);
    }
    const std::int32_t above_ahead = Neighbour(ahead, Heading::TOP);
    if (above_ahead >= 0) world.GetTiles(above_ahead).RedrawTop4Hero(dst, skip_cover);
  }
  if (ahead >= 0) {
    if (direction_ == Heading::TOP)
      world.GetTiles(ahead).RedrawTop4Hero(dst, skip_cover);
    else
      world.GetTiles(ahead).RedrawTop(dst);
  }
}

void Heroes::RedrawInGameArea(Surface& dst, bool with_shadow) const {
  const Point origin = Interface::HeroViewOrigin();
  const Rect tiles = Interface::HeroViewTiles();
  // A hero at column 12 in a view that starts at column 10 is drawn 2 * 32 = 64 pixels right of
  // the origin.
  Redraw(dst, static_cast<std::int16_t>(origin.x + (center_.x - tiles.x) * kTileSize),
         static_cast<std::int16_t>(origin.y + (center_.y - tiles.y) * kTileSize), with_shadow);
}

namespace {

// Draws the hero's body at rising or falling transparency over the tiles around it, one step per delay.
void Fade(const Heroes& hero, bool in) {
  if (!isInView(hero.GetCenter())) return;
  const Point origin = Interface::HeroViewOrigin();
  const Rect tiles = Interface::HeroViewTiles();
  const bool reflect = isReflectDirection(hero.GetDirection());
  const Sprite& body = hero.GetSprite(hero.GetSpriteIndex(), reflect);
  const Point at = SpritePlace(body, origin.x + (hero.GetCenter().x - tiles.x) * kTileSize,
                               origin.y + (hero.GetCenter().y - tiles.y) * kTileSize, reflect);

  std::vector<std::int32_t> around;
  const std::int32_t index = hero.GetIndex();
  around.push_back(index);
  for (const std::uint16_t direction : {Heading::TOP_LEFT, Heading::TOP, Heading::TOP_RIGHT, Heading::RIGHT,
                                        Heading::BOTTOM_RIGHT, Heading::BOTTOM, Heading::BOTTOM_LEFT, Heading::LEFT}) {
    const std::int32_t near = Neighbour(index, direction);
    if (near >= 0) around.push_back(near);
  }

  // The body on the colour key, so that only the figure takes the transparency.
  Surface faded(body.GetWidth(), body.GetHeight(), false);
  faded.SetDefaultColorKey();
  faded.Blit(body);
  const Rect area = Interface::HeroViewArea();

  Display& display = Display::Get();
  int alpha = in ? 0 : kFadeOpaque;
  // Events are handled on each pass, also while no step is due, and a false result ends the fade
  // early.
  while (LocalEvent::Get().HandleEvents() && (in ? alpha < kFadeOpaque : alpha > 0)) {
    if (!Interface::HeroFadeStepDue()) continue;
    Interface::HeroViewBeginFrame();
    // The tiles are painted afresh before the body, or the translucent images would pile up. Their
    // tops follow after it, so that they still cover the figure.
    for (const std::int32_t tile : around) {
      const Maps::Tiles& t = world.GetTiles(tile);
      t.RedrawTile(display);
      t.RedrawBottom(display, false);
      t.RedrawObjects(display);
    }
    faded.SetAlpha(static_cast<std::uint8_t>(alpha));
    BlitClipped(display, faded, at.x, at.y, area);
    for (const std::int32_t tile : around) world.GetTiles(tile).RedrawTop(display);
    Interface::HeroViewEndFrame();
    alpha += in ? kFadeStep : -kFadeStep;
  }
}

}  // namespace

void Heroes::FadeIn() const { Fade(*this, true); }

void Heroes::FadeOut() const { Fade(*this, false); }
