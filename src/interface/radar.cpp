/*
 * Draws the mini map in layers and turns clicks on it into moves of the map view. Build paints the
 * ground into a surface of its own; RedrawObjects copies that surface to the display and adds the
 * fog and the owners' spots for one colour; RedrawCursor lays the view rectangle on top. Build
 * therefore has to run before the first redraw of the map. Tiles become pixels by multiplying by
 * the panel's side and dividing by the map's, and a click goes through the reverse sum to
 * GameArea.
 */
#include "interface/radar.h"

#include "actors/castle.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "interface/game_area.h"
#include "interface/map_screen.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "rules/color.h"
#include "world/ground.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Interface {
namespace {
constexpr std::uint16_t kSide = 144;
constexpr std::uint16_t kSmallMap = 36;
constexpr std::uint8_t kViewFrameColor = 64;
// Added to the ground's own index: a mountain on dirt is painted with 48 + 2 = 50.
constexpr std::uint8_t kMountainsShift = 2;
constexpr std::uint8_t kRoadColor = 122;
constexpr std::size_t kNeutralSpot = 6;
// One past the end of kSpotColors, which has 7 entries, so Build must test for this slot before it
// reads that table.
constexpr std::size_t kFogSpot = 7;

// clang-format off
struct GroundColor { std::uint16_t ground; std::uint8_t index; };
// No index here may be 0: that value stands for an unlisted ground, which Generate leaves black.
constexpr GroundColor kGroundColors[] = {
    {Maps::Ground::DESERT,    112},
    {Maps::Ground::SNOW,       10},
    {Maps::Ground::SWAMP,     160},
    {Maps::Ground::WASTELAND, 214},
    {Maps::Ground::BEACH,     198},
    {Maps::Ground::LAVA,       25},
    {Maps::Ground::DIRT,       48},
    {Maps::Ground::GRASS,      96},
    {Maps::Ground::WATER,     240},
};

// Blue, green, red, yellow, orange, purple, neutral.
constexpr std::uint8_t kSpotColors[] = {71, 103, 189, 112, 205, 135, 16};
// clang-format on

// The spot of an owner's colour: the colour's slot, neutral for 0, none for anything else.
std::optional<std::size_t> SpotOf(std::uint32_t color) {
  if (color == Color::NONE) return kNeutralSpot;
  // An owner's colour is a single bit: 4 is 1 << 2 and gives slot 2, while 3 has two bits set and
  // gives no spot.
  for (std::size_t i = 0; i < 6; ++i)
    if (color == (1u << i)) return i;
  return std::nullopt;
}

bool isCaptured(std::uint8_t object) {
  return object == MP2::OBJ_ALCHEMYLAB || object == MP2::OBJ_DRAGONCITY || object == MP2::OBJ_LIGHTHOUSE ||
         object == MP2::OBJ_MINES || object == MP2::OBJ_SAWMILL;
}
}  // namespace

Radar& Radar::Get() {
  // Allocated once and never deleted, so no destructor runs for it at program exit.
  static Radar& radar = *new Radar;
  return radar;
}

Radar::Radar() : PanelWindow(Rect(-1, -1, kSide, kSide), &Settings::SetPosRadar, &Settings::ShowRadar) {}

std::uint8_t Radar::GetPaletteIndexFromGround(std::uint16_t ground) {
  for (const GroundColor& row : kGroundColors)
    if (row.ground == ground) return row.index;
  return 0;
}

// The pointer leads into spots_: the surface stays the radar's, and the next Build repaints it.
const Surface* Radar::GetColor(std::uint32_t color) const {
  const auto spot = SpotOf(color);
  return spot ? &spots_[*spot] : nullptr;
}

Point Radar::TileCorner(std::int32_t index) const {
  const int W = world.w();
  // Multiplying before dividing keeps the fraction: on a map 108 wide, column 3 starts at 3 * 144
  // / 108 = 4, where 144 / 108 * 3 would give 3. W must not be 0 here; on an empty map Generate's
  // loop has no turns and RedrawObjects returns early.
  return Point(static_cast<std::int16_t>(index % W * area_.w / W), static_cast<std::int16_t>(index / W * area_.h / W));
}

void Radar::Build() {
  cursor_area_.reset();
  sprite_area_.Set(area_.w, area_.h, false);
  const Rect& tiles = GameArea::Get().GetTilesRect();
  // The fallback of 1 keeps an empty map from dividing by zero. A view 18 tiles wide on a map of
  // 36 gives a rectangle of 18 * 144 / 36 = 72 pixels.
  const double W = world.w() ? world.w() : 1;
  const double H = world.h() ? world.h() : 1;
  cursor_surface_.Set(static_cast<std::uint16_t>(tiles.w * area_.w / W),
                      static_cast<std::uint16_t>(tiles.h * area_.h / H), false);
  Cursor::DrawFrame(cursor_surface_, kViewFrameColor, false);
  cursor_area_ = std::make_unique<SpriteCursor>(cursor_surface_, area_.x, area_.y);

  // At 36 tiles each one covers 144 / 36 = 4 pixels. On a map wider than 72 the corners lie less
  // than 2 pixels apart on average, so neighbouring spots overlap and leave no gaps.
  spot_size_ = world.w() == kSmallMap ? 4 : 2;
  const Display& display = Display::Get();
  for (std::size_t i = 0; i < spots_.size(); ++i) {
    // Each colour is mapped twice, since a pixel value fits only the format it was mapped for:
    // spot_pixels_ for filling the display, spots_ for the surfaces GetColor hands out.
    spot_pixels_[i] = i == kFogSpot ? display.MapRGB(0, 0, 0) : PaletteColor(display, kSpotColors[i]);
    spots_[i].Set(spot_size_, spot_size_, false);
    spots_[i].Fill(i == kFogSpot ? spots_[i].MapRGB(0, 0, 0) : PaletteColor(spots_[i], kSpotColors[i]));
  }
  Generate();
}

// Neither fog nor owners enter this picture, so it does not depend on the player and serves every
// redraw until the next Build.
void Radar::Generate() {
  sprite_area_.Fill(sprite_area_.MapRGB(0, 0, 0));
  const std::int32_t count = world.w() * world.h();
  for (std::int32_t i = 0; i < count; ++i) {
    const Maps::Tiles& tile = world.GetTiles(i);
    std::uint8_t index = tile.HasRoad(0xFF) ? kRoadColor : GetPaletteIndexFromGround(tile.GetGround());
    if (index == 0) continue;
    if (!tile.HasRoad(0xFF) && tile.GetObject() == MP2::OBJ_MOUNTAINS)
      index = static_cast<std::uint8_t>(index + kMountainsShift);
    const Point at = TileCorner(i);
    sprite_area_.FillRect(PaletteColor(sprite_area_, index), Rect(at.x, at.y, spot_size_, spot_size_));
  }
}

void Radar::RedrawObjects(std::uint32_t color) {
  if (isHidden()) return;
  // The rectangle comes off before the picture under it changes. Nothing here shows it again, so
  // RedrawCursor has to follow, as it does in Redraw.
  if (cursor_area_) cursor_area_->Hide();
  Display& display = Display::Get();
  display.Blit(sprite_area_, area_.x, area_.y);
  if (world.w() == 0) return;

  const bool developer = Settings::isDeveloperMode();
  const int W = world.w();
  // Fogged tiles of a row are filled as runs: on a large map most of the picture is fog.
  for (int y = 0; y < world.h(); ++y) {
    int run_start = -1;
    // end is one past the last fogged column. With 4-pixel spots, columns 3 to 5 give corners 12
    // and 20 and a width of 20 - 12 + 4 = 12.
    auto flush = [&](int end) {
      if (run_start < 0) return;
      const Point first = TileCorner(y * W + run_start);
      const Point last = TileCorner(y * W + end - 1);
      display.FillRect(spot_pixels_[kFogSpot],
                       Rect(static_cast<std::int16_t>(area_.x + first.x), static_cast<std::int16_t>(area_.y + first.y),
                            static_cast<std::uint16_t>(last.x - first.x + spot_size_), spot_size_));
      run_start = -1;
    };
    for (int x = 0; x < W; ++x) {
      const std::int32_t i = y * W + x;
      const Maps::Tiles& tile = world.GetTiles(i);
      if (!developer && tile.isFog(static_cast<std::uint8_t>(color))) {
        if (run_start < 0) run_start = x;
        continue;
      }
      // A visible tile closes the run before its own spot is drawn.
      flush(x);
      const std::uint8_t object = tile.GetObject();
      std::optional<std::size_t> spot;
      if (object == MP2::OBJN_CASTLE || object == MP2::OBJ_CASTLE) {
        if (const Castle* castle = world.GetCastle(i)) spot = SpotOf(castle->GetColor());
      } else if (isCaptured(object)) {
        spot = SpotOf(world.GetCaptureColor(i));
      } else if (object == MP2::OBJ_HEROES) {
        if (const Heroes* hero = world.GetHeroes(i)) spot = SpotOf(hero->GetColor());
      }
      // Without a spot the ground from sprite_area_ stays visible.
      if (!spot) continue;
      const Point at = TileCorner(i);
      display.FillRect(spot_pixels_[*spot], Rect(static_cast<std::int16_t>(area_.x + at.x),
                                                 static_cast<std::int16_t>(area_.y + at.y), spot_size_, spot_size_));
    }
    // Closes a run that reaches the right edge, which no visible tile has ended.
    flush(W);
  }
}

void Radar::RedrawCursor() {
  if (isHidden() || !cursor_area_ || world.w() == 0) return;
  const Rect& tiles = GameArea::Get().GetTilesRect();
  cursor_area_->Hide();
  cursor_area_->Move(static_cast<std::int16_t>(area_.x + tiles.x * area_.w / world.w()),
                     static_cast<std::int16_t>(area_.y + tiles.y * area_.h / world.h()));
  cursor_area_->Show();
}

void Radar::Redraw() {
  const Settings& conf = Settings::Get();
  // hide_ swaps the map for a fixed picture, while isHidden() means the whole window is off; both
  // are tested because they change independently.
  if (!hide_) {
    RedrawObjects(conf.CurrentColor());
    RedrawCursor();
  } else if (!isHidden()) {
    Display::Get().Blit(AGG::GetICN(conf.ExtGameEvilInterface() ? ICN::HEROLOGE : ICN::HEROLOGO, 0), area_.x, area_.y);
  }
  if (!isHidden()) DrawFrame();
}

void Radar::QueueEventProcessing() {
  LocalEvent& le = LocalEvent::Get();
  if (const std::optional<Point> drop = Drag()) {
    SetPos(drop->x, drop->y);
    RedrawCursor();
    MapScreen::Get().SetRedraw(REDRAW_GAMEAREA);
    return;
  }
  if (isHidden() || !le.MouseCursor(area_) || world.w() == 0) return;

  if (le.MouseClickLeft(area_) || le.MousePressLeft(area_)) {
    const Point& p = le.GetMouseCursor();
    GameArea& view = GameArea::Get();
    // A copy, so that SetCenter cannot change it before the comparison.
    const Rect before = view.GetTilesRect();
    // The reverse of the drawing sum: a click 50 pixels into a 36-tile map centres the view on
    // column 50 * 36 / 144 = 12.
    view.SetCenter(static_cast<std::int16_t>((p.x - area_.x) * world.w() / area_.w),
                   static_cast<std::int16_t>((p.y - area_.y) * world.h() / area_.h));
    const Rect& after = view.GetTilesRect();
    if (before.x != after.x || before.y != after.y) {
      Cursor::Get().Hide();
      RedrawCursor();
      MapScreen::Get().SetRedraw(REDRAW_GAMEAREA);
    }
  } else if (!Settings::Get().ExtPocketTapMode() && le.MousePressRight(area_)) {
    Dialog::TextMessage(_("World Map"), _("A miniature view of the known world. Left click to move viewing area."),
                        Font::NORMAL, 0);
  }
}
}  // namespace Interface
