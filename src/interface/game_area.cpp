/*
 * Shows a window of map tiles inside a pixel rectangle of the display and translates between the
 * two. The window's first tile and a pixel offset into it together give the scroll position, and
 * the display position of that first tile is derived from them, so a change of area or offset has
 * to end in UpdateTilesOrigin. Scrolling has two phases: SetScroll records a permitted direction,
 * and Scroll carries out one step and clears it. SetCenter jumps, or glides when the target is one
 * tile away. Redraw paints the window layer by layer, and the pointer code turns display points
 * back into map indexes.
 */
#include "interface/game_area.h"

#include <SDL.h>

#include <algorithm>

#include "actors/heroes.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/surface.h"
#include "engine/tools.h"
#include "game/focus.h"
#include "gui/cursor.h"
#include "interface/adventure_calls.h"
#include "interface/control_panel.h"
#include "interface/map_screen.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/color.h"
#include "rules/skill.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Interface {
namespace {
constexpr int kTile = 32;
// The classic view sits inside the frame and leaves the right-hand column to the panels.
constexpr std::int16_t kClassicX = 16, kClassicY = 16;
constexpr std::uint16_t kClassicRight = 192, kClassicBottom = 32;
constexpr std::uint8_t kDebugMarkColor = 0x40;
// The route arrows sit 14 pixels left of their sprite's offset.
constexpr std::int16_t kArrowShiftX = -14;
// While the hero walks off the first tile of its route, that tile's arrow is gone.
constexpr std::uint8_t kLastWalkFrame = 44;
constexpr std::uint8_t kWalkFramesEach = 9;
constexpr std::uint8_t kFirstAwayFrame = 2;
// A press released this soon after a drag scroll ends the drag and is no click.
constexpr std::uint32_t kTapAfterScroll = 800;
constexpr std::uint32_t kDragPass = 10;
constexpr std::uint16_t kPuzzleSide = 448;
constexpr std::int16_t kPuzzleMarkY = 8;

// A tile counts that fit in `pixels`, plus the two spare tiles scrolling needs, never more than
// the map holds.
std::uint16_t WindowTiles(std::uint16_t pixels, std::uint16_t map_size, bool aligned) {
  // A 448-pixel view needs 14 tiles in aligned mode and 16 otherwise.
  const std::uint16_t wanted = static_cast<std::uint16_t>(pixels / kTile + (aligned ? 0 : 2));
  // A map size of 0 sets no limit, as the minimum would make the window empty.
  return map_size == 0 ? wanted : std::min(wanted, map_size);
}

std::int16_t Clamp16(int value, int low, int high) {
  // std::clamp is undefined when high is below low, so high is raised first: a range of 0 to -3
  // gives 0.
  return static_cast<std::int16_t>(std::clamp(value, low, std::max(low, high)));
}
}  // namespace

GameArea& GameArea::Get() {
  static GameArea& area = *new GameArea;
  return area;
}

// On a 640 x 480 display the classic view is 448 x 448 pixels at (16, 16).
void GameArea::Build() {
  const Display& display = Display::Get();
  if (Settings::Get().ExtGameHideInterface())
    SetAreaPosition(0, 0, display.GetWidth(), display.GetHeight());
  else
    SetAreaPosition(kClassicX, kClassicY, static_cast<std::uint16_t>(display.GetWidth() - kClassicRight),
                    static_cast<std::uint16_t>(display.GetHeight() - kClassicBottom));
}

// Places the view and sizes its tile window. The window returns to the map's first tile with no
// pixel offset and no pending scroll, so a caller that wants another place calls SetCenter
// afterwards.
void GameArea::SetAreaPosition(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h) {
  const Settings& conf = Settings::Get();
  const bool aligned = conf.TileAlignedMode();
  area_position_ = Rect(x, y, w, h);
  rect_maps_ = Rect(0, 0, WindowTiles(w, world.w(), aligned), WindowTiles(h, world.h(), aligned));
  scroll_offset_ = Point();
  scroll_step_ = aligned ? kTile : conf.ScrollSpeed();
  scroll_direction_ = 0;
  // The pixels left over after whole tiles; SetCenter takes them off the centring offset.
  tail_x_ = static_cast<std::uint8_t>(w % kTile);
  tail_y_ = static_cast<std::uint8_t>(h % kTile);
  UpdateTilesOrigin();
}

std::int16_t GameArea::MaxOffsetX() const {
  // Sixteen tiles behind a 448-pixel view leave 512 - 448 = 64 pixels of play. The result is 0
  // when the map is narrower than the view.
  return static_cast<std::int16_t>(std::max(0, rect_maps_.w * kTile - area_position_.w));
}

std::int16_t GameArea::MaxOffsetY() const {
  return static_cast<std::int16_t>(std::max(0, rect_maps_.h * kTile - area_position_.h));
}

void GameArea::UpdateTilesOrigin() {
  tiles_origin_ = Point(static_cast<std::int16_t>(area_position_.x - scroll_offset_.x),
                        static_cast<std::int16_t>(area_position_.y - scroll_offset_.y));
}

std::int32_t GameArea::GetIndexFromMousePoint(const Point& p) const {
  const int x = rect_maps_.x + (p.x - tiles_origin_.x) / kTile;
  const int y = rect_maps_.y + (p.y - tiles_origin_.y) / kTile;
  if (x < 0 || y < 0 || x >= world.w() || y >= world.h()) return -1;
  // Indexes run row by row: on a map 36 tiles wide, tile (5, 2) is 5 + 36 * 2 = 77. An index
  // before the window's first tile counts as outside.
  const std::int32_t index = x + world.w() * y;
  return index < rect_maps_.x + world.w() * rect_maps_.y ? -1 : index;
}

void GameArea::SetScroll(std::uint8_t direction) {
  const int last_x = world.w() - rect_maps_.w;
  const int last_y = world.h() - rect_maps_.h;
  bool accepted = false;
  // Takes one direction per call, since a combined value matches no case and is refused. A
  // diagonal is built from two calls, whose bits add up until Scroll runs.
  switch (direction) {
    case SCROLL_LEFT:
      // There is room as long as either whole tiles or pixels of the offset remain on that side.
      accepted = rect_maps_.x > 0 || scroll_offset_.x > 0;
      break;
    case SCROLL_RIGHT:
      accepted = rect_maps_.x < last_x || scroll_offset_.x < MaxOffsetX();
      break;
    case SCROLL_TOP:
      accepted = rect_maps_.y > 0 || scroll_offset_.y > 0;
      break;
    case SCROLL_BOTTOM:
      accepted = rect_maps_.y < last_y || scroll_offset_.y < MaxOffsetY();
      break;
    default:
      break;
  }
  if (accepted) {
    scroll_direction_ |= direction;
    update_cursor_ = true;
  }
  // Restarted for refused directions too, so a drag against the map's edge still counts as a
  // scroll when QueueEventProcessing tells taps from drags.
  scroll_time_.Start();
}

namespace {
// One step along an axis: the offset moves by the step, and when it would leave 0..max a tile
// column (or row) is taken or given back and the rest of the step carried into the new offset.
void StepAxis(std::int16_t& first, std::int16_t& offset, int step, int last_first, int max_offset) {
  // With a step of 8 and a maximum of 64, an offset of 4 going back becomes -4, so the previous
  // tile is taken and the offset is 28. Going forward, 60 becomes 68, so the next tile is taken
  // and the offset is 36. At most one tile changes per call, so the step must not exceed a tile.
  // At the map's edge no tile is left to take and the clamp stops the movement.
  int value = offset + step;
  if (value < 0 && first > 0) {
    --first;
    value += kTile;
  } else if (value > max_offset && first < last_first) {
    ++first;
    value -= kTile;
  }
  offset = Clamp16(value, 0, max_offset);
}
}  // namespace

void GameArea::Scroll() {
  const bool aligned = Settings::Get().TileAlignedMode();
  const int step = aligned ? kTile : scroll_step_;
  const int last_x = std::max(0, world.w() - rect_maps_.w);
  const int last_y = std::max(0, world.h() - rect_maps_.h);
  // The axes move independently, so a diagonal is done in one call. If opposite directions are
  // both pending, left wins over right and top over bottom.
  if (scroll_direction_ & SCROLL_LEFT)
    StepAxis(rect_maps_.x, scroll_offset_.x, -step, last_x, MaxOffsetX());
  else if (scroll_direction_ & SCROLL_RIGHT)
    StepAxis(rect_maps_.x, scroll_offset_.x, step, last_x, MaxOffsetX());
  if (scroll_direction_ & SCROLL_TOP)
    StepAxis(rect_maps_.y, scroll_offset_.y, -step, last_y, MaxOffsetY());
  else if (scroll_direction_ & SCROLL_BOTTOM)
    StepAxis(rect_maps_.y, scroll_offset_.y, step, last_y, MaxOffsetY());
  if (aligned) scroll_offset_ = Point();
  // Each request is good for one step; the caller has to ask again through SetScroll to keep
  // moving.
  scroll_direction_ = 0;
  UpdateTilesOrigin();
}

std::uint16_t GameArea::GetScrollCursor() const {
  // Compares the whole set of bits, so opposite directions pending together give 0 as well.
  switch (scroll_direction_) {
    case SCROLL_LEFT:
      return Cursor::SCROLL_LEFT;
    case SCROLL_RIGHT:
      return Cursor::SCROLL_RIGHT;
    case SCROLL_TOP:
      return Cursor::SCROLL_TOP;
    case SCROLL_BOTTOM:
      return Cursor::SCROLL_BOTTOM;
    case SCROLL_TOP | SCROLL_LEFT:
      return Cursor::SCROLL_TOPLEFT;
    case SCROLL_TOP | SCROLL_RIGHT:
      return Cursor::SCROLL_TOPRIGHT;
    case SCROLL_BOTTOM | SCROLL_LEFT:
      return Cursor::SCROLL_BOTTOMLEFT;
    case SCROLL_BOTTOM | SCROLL_RIGHT:
      return Cursor::SCROLL_BOTTOMRIGHT;
    default:
      return 0;
  }
}

void GameArea::SetCenter(std::int16_t x, std::int16_t y) {
  const int last_x = std::max(0, world.w() - rect_maps_.w);
  const int last_y = std::max(0, world.h() - rect_maps_.h);
  // A window 16 tiles wide centred on x = 20 starts at 12. Near an edge it stops at the map's
  // first or last possible window, and the wanted tile is then off centre.
  const std::int16_t want_x = Clamp16(x - rect_maps_.w / 2, 0, last_x);
  const std::int16_t want_y = Clamp16(y - rect_maps_.h / 2, 0, last_y);
  // The right window is already shown, so the pixel offset and any pending scroll stay as they
  // are.
  if (want_x == rect_maps_.x && want_y == rect_maps_.y) return;

  const int dx = want_x - rect_maps_.x;
  const int dy = want_y - rect_maps_.y;
  // Deliberately one scroll step, not a whole tile: a focus that moves by one tile glides.
  if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
    // One call may not reach the target. With a step of 8 and an offset of 40 out of 64, the
    // fourth call moves the window on by a tile and returns the offset to 40; later calls then
    // find the window in place. The bits are set directly, so neither the cursor flag nor the
    // scroll timer is touched.
    if (dx > 0) scroll_direction_ |= SCROLL_RIGHT;
    if (dx < 0) scroll_direction_ |= SCROLL_LEFT;
    if (dy > 0) scroll_direction_ |= SCROLL_BOTTOM;
    if (dy < 0) scroll_direction_ |= SCROLL_TOP;
    Scroll();
    return;
  }

  rect_maps_.x = want_x;
  rect_maps_.y = want_y;
  scroll_direction_ = 0;
  const Settings& conf = Settings::Get();
  if (conf.TileAlignedMode()) {
    scroll_offset_ = Point();
  } else {
    // The centre tile sits in the middle of the view; the map's edges sit on the view's edges.
    auto offset = [](int first, int last, std::uint16_t tiles, std::uint8_t tail, int max_offset) {
      // Tested before the last position, so a map that fits entirely in the window, where both are
      // 0, gets no offset.
      if (first == 0) return std::int16_t(0);
      if (first == last) return static_cast<std::int16_t>(max_offset);
      // With 16 tiles behind a 448-pixel view the wanted tile is the window's ninth, at pixels 256
      // to 287. An offset of 48 puts the middle of the view at 48 + 224 = 272, the centre of that
      // tile. Seventeen tiles behind 480 pixels reach the same point with 32 + 240.
      return Clamp16((tiles % 2 ? 32 : 48) - tail, 0, max_offset);
    };
    scroll_offset_ = Point(offset(want_x, last_x, rect_maps_.w, tail_x_, MaxOffsetX()),
                           offset(want_y, last_y, rect_maps_.h, tail_y_, MaxOffsetY()));
  }
  UpdateTilesOrigin();
  // Read again so that a changed scroll speed takes effect with the jump.
  scroll_step_ = conf.TileAlignedMode() ? kTile : conf.ScrollSpeed();
}

bool GameArea::BlitOnTile(Surface& dst, const Surface& sprite, std::int16_t ox, std::int16_t oy,
                          const Point& tile) const {
  auto x = static_cast<std::int16_t>(tiles_origin_.x + kTile * (tile.x - rect_maps_.x) + ox);
  auto y = static_cast<std::int16_t>(tiles_origin_.y + kTile * (tile.y - rect_maps_.y) + oy);
  // The call also moves x and y to where the visible part starts, so Blit must use them after it.
  // An image 32 pixels wide at x = 6 in a view starting at 16 gives a source from column 10, 22
  // pixels wide, drawn at 16.
  const Rect src = Tools::ClipToArea(x, y, sprite.GetWidth(), sprite.GetHeight(), area_position_);
  if (src.w == 0 || src.h == 0) return false;
  dst.Blit(sprite, src, x, y);
  return true;
}

bool GameArea::BlitOnTile(Surface& dst, const Sprite& sprite, const Point& tile) const {
  return BlitOnTile(dst, sprite, sprite.x, sprite.y, tile);
}

void GameArea::ClipToArea(Rect& src, Point& dst, std::uint16_t w, std::uint16_t h) {
  src = Tools::ClipToArea(dst.x, dst.y, w, h, Get().area_position_);
}

void GameArea::ClipToArea(Rect& src, std::int16_t& x, std::int16_t& y, std::uint16_t w, std::uint16_t h) {
  src = Tools::ClipToArea(x, y, w, h, Get().area_position_);
}

void GameArea::Redraw(Surface& dst, std::uint8_t levels) const {
  // Where the map is smaller than the view, the rest of the view is black.
  const int map_w = rect_maps_.w * kTile - scroll_offset_.x;
  const int map_h = rect_maps_.h * kTile - scroll_offset_.y;
  // Ten tiles cover 320 pixels of a 448-pixel view, which leaves a black strip of 128 on the
  // right.
  if (map_w < area_position_.w) {
    dst.FillRect(dst.MapRGB(0, 0, 0), Rect(static_cast<std::int16_t>(area_position_.x + map_w), area_position_.y,
                                           static_cast<std::uint16_t>(area_position_.w - map_w), area_position_.h));
  }
  if (map_h < area_position_.h) {
    dst.FillRect(dst.MapRGB(0, 0, 0), Rect(area_position_.x, static_cast<std::int16_t>(area_position_.y + map_h),
                                           area_position_.w, static_cast<std::uint16_t>(area_position_.h - map_h)));
  }
  Redraw(dst, levels, Rect(0, 0, rect_maps_.w, rect_maps_.h));
}

void GameArea::Redraw(Surface& dst, std::uint8_t levels, const Rect& part) const {
  const int width = world.w();
  // Part of the window only, never past the map.
  const int x0 = std::max(0, int(part.x));
  const int y0 = std::max(0, int(part.y));
  const int x1 = std::min(int(part.x) + part.w, std::min(int(rect_maps_.w), width - rect_maps_.x));
  const int y1 = std::min(int(part.y) + part.h, std::min(int(rect_maps_.h), int(world.h()) - rect_maps_.y));
  // A part wholly outside the window or the map draws nothing.
  if (x0 >= x1 || y0 >= y1) return;

  auto each_tile = [&](auto&& draw) {
    for (int y = y0; y < y1; ++y) {
      const std::int32_t row = (rect_maps_.y + y) * width + rect_maps_.x;
      for (int x = x0; x < x1; ++x) draw(world.GetTiles(row + x), x, y);
    }
  };

  // Each layer is a separate pass over the tiles. In a single pass, the ground of the next tile
  // would paint over a picture that reaches into it from its neighbour. Fog comes last because it
  // has to cover everything beneath.
  each_tile([&](const Maps::Tiles& tile, int, int) { tile.RedrawTile(dst); });
  if (levels & LEVEL_BOTTOM) {
    // The bottom layer is told to leave objects out when their level is off, as the puzzle picture
    // needs.
    const bool skip_objects = !(levels & LEVEL_OBJECTS);
    each_tile([&](const Maps::Tiles& tile, int, int) { tile.RedrawBottom(dst, skip_objects); });
  }
  if (levels & LEVEL_OBJECTS) each_tile([&](const Maps::Tiles& tile, int, int) { tile.RedrawObjects(dst); });
  if (levels & LEVEL_TOP) each_tile([&](const Maps::Tiles& tile, int, int) { tile.RedrawTop(dst); });
  if (levels & LEVEL_HEROES) {
    each_tile([&](const Maps::Tiles& tile, int x, int y) {
      if (tile.GetObject() != MP2::OBJ_HEROES) return;
      // The tile's object type alone is not enough: the lookup may find no hero there, and then
      // nothing is drawn.
      if (const Heroes* hero = world.GetHeroes(tile.GetIndex()))
        hero->Redraw(dst, static_cast<std::int16_t>(tiles_origin_.x + kTile * x),
                     static_cast<std::int16_t>(tiles_origin_.y + kTile * y), true);
    });
    // The route belongs to the heroes' level and goes over them. It gets the clipped part, so
    // arrows stay within the tiles just redrawn.
    RedrawRoute(dst, Rect(static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0),
                          static_cast<std::uint16_t>(x1 - x0), static_cast<std::uint16_t>(y1 - y0)));
  }

  const Settings& conf = Settings::Get();
  // Developer mode replaces the fog with a dot at the corner of each tile, so the whole land stays
  // visible.
  if (Settings::isDeveloperMode()) {
    if (levels == 0) return;
    const std::uint32_t mark = PaletteColor(dst, kDebugMarkColor);
    dst.Lock();
    each_tile([&](const Maps::Tiles&, int x, int y) {
      const Point corner(static_cast<std::int16_t>(tiles_origin_.x + kTile * x),
                         static_cast<std::int16_t>(tiles_origin_.y + kTile * y));
      // With a pixel offset the first column and row begin outside the view, and SetPixel gets no
      // clipping from BlitOnTile.
      if (area_position_.Contains(corner))
        dst.SetPixel(static_cast<std::uint16_t>(corner.x), static_cast<std::uint16_t>(corner.y), mark);
    });
    dst.Unlock();
  } else if (levels & LEVEL_FOG) {
    const std::uint32_t color = conf.CurrentColor();
    // Nobody at the controls (the hand-over between hot-seat players) sees nothing of the land.
    each_tile([&](const Maps::Tiles& tile, int, int) {
      if (color == Color::NONE)
        tile.RedrawFullFog(dst);
      else if (tile.isFog(static_cast<std::uint8_t>(color)))
        tile.RedrawFogs(dst, color);
    });
  }
}

void GameArea::RedrawRoute(Surface& dst, const Rect& part) const {
  const Heroes* hero = Game::Focus::Get().GetHeroes();
  if (hero == nullptr) return;
  const HeroPath& path = hero->GetPath();
  if (path.isHide() || path.empty()) return;

  const int width = world.w();
  const std::uint8_t pathfinding = hero->GetSecondarySkillLevel(Skill::Secondary::PATHFINDING);
  // Counts down below 0 on the steps the move points do not pay for today.
  auto green = static_cast<std::int16_t>(path.GetAllowedSteps());
  const std::uint8_t frame = hero->GetSpriteIndex();
  // Frames 0 to 44 fall into groups of nine, and the arrow is hidden from the fourth frame of each
  // group: frame 10 gives 1 and keeps it, frame 12 gives 3 and drops it.
  bool skip = hero->isMoving() && frame <= kLastWalkFrame && frame % kWalkFramesEach > kFirstAwayFrame;
  // In map points, like the route's tiles, while part counts from the window's first tile.
  const Rect window(static_cast<std::int16_t>(rect_maps_.x + part.x), static_cast<std::int16_t>(rect_maps_.y + part.y),
                    part.w, part.h);
  for (auto step = path.begin(); step != path.end(); ++step) {
    // Counted before any step is skipped, so that steps out of sight still use up movement. With 3
    // allowed steps the first three give 2, 1 and 0 and take the ROUTE pictures; the fourth gives
    // -1 and takes ROUTE_LATER.
    --green;
    const std::int32_t to = step->GetIndex();
    const Point tile(static_cast<std::int16_t>(to % width), static_cast<std::int16_t>(to / width));
    const bool skipped = skip;
    skip = false;
    if (skipped || !window.Contains(tile)) continue;
    // An arrow's shape needs the direction in and the direction out. The last step has no way out,
    // so it takes picture 0.
    const auto next = std::next(step);
    const std::uint16_t index =
        next == path.end()
            ? 0
            : HeroPath::GetArrowSprite(step->direction, next->direction, Maps::Ground::GetBasePenalty(to, pathfinding));
    const Sprite& arrow = AGG::GetICN(green >= 0 ? ICN::ROUTE : ICN::ROUTE_LATER, index);
    BlitOnTile(dst, arrow, static_cast<std::int16_t>(arrow.x + kArrowShiftX), arrow.y, tile);
  }
}

void GameArea::QueueEventProcessing() {
  LocalEvent& le = LocalEvent::Get();
  const Point pointer = le.GetMouseCursor();
  const std::int32_t index = GetIndexFromMousePoint(pointer);
  if (index < 0) return;

  // Rounds the pointer down to its tile's corner. With an origin of 16 and a pointer at 100, 84 is
  // masked to 64 and the tile starts at 80. The mask works only while the tile size is a power of
  // two.
  const Rect tile_rect(static_cast<std::int16_t>(tiles_origin_.x + ((pointer.x - tiles_origin_.x) & ~(kTile - 1))),
                       static_cast<std::int16_t>(tiles_origin_.y + ((pointer.y - tiles_origin_.y) & ~(kTile - 1))),
                       kTile, kTile);

  Cursor& cursor = Cursor::Get();
  // The cursor asks the route search, so it is worked out only when the tile changes.
  if (update_cursor_ || index != old_index_) {
    cursor.SetTheme(Game::GetCursor(index));
    update_cursor_ = false;
  }
  old_index_ = index;

  const Settings& conf = Settings::Get();
  // The toggles lie over the map in this mode, so a click on them must not reach the tile beneath.
  if (conf.ExtGameHideInterface() && conf.ShowControlPanel() && le.MouseCursor(ControlPanel::Get().GetArea())) return;

  if (conf.ExtPocketTapMode()) {
    // DragScroll returns only when the button is released or event handling ends. The timer check
    // below then drops the release that ended the drag.
    if (conf.ExtPocketDragDropScroll() && le.MousePressLeft()) DragScroll();
    scroll_time_.Stop();
    if (scroll_time_.Get() < kTapAfterScroll) return;
  }

  // The theme set above says what a click on this tile would do; with the plain pointer a left
  // click is ignored.
  if (le.MouseClickLeft(tile_rect) && cursor.GetTheme() != Cursor::POINTER)
    Game::MouseLeftClick(index);
  else if (le.MousePressRight(tile_rect))
    Game::MouseRightClick(index);
}

// Runs its own event loop while the left button is held, so it has to redraw and present the
// screen itself. The land follows the pointer: dragging right scrolls left.
void GameArea::DragScroll() {
  LocalEvent& le = LocalEvent::Get();
  const Point press = le.GetMouseCursor();
  const int step = scroll_step_;
  while (le.HandleEvents() && le.MousePressLeft()) {
    const Point pointer = le.GetMouseCursor();
    if (pointer == press) continue;
    int dx = pointer.x - press.x;
    int dy = pointer.y - press.y;
    // Breaks the distance from the press point into steps: 20 pixels with a step of 8 give two
    // scrolls and leave 4 unused. The distance is measured from the press point on every pass, so
    // a pointer held away from it keeps scrolling.
    for (;;) {
      if (dx >= step) {
        SetScroll(SCROLL_LEFT);
        dx -= step;
      } else if (dx <= -step) {
        SetScroll(SCROLL_RIGHT);
        dx += step;
      }
      if (dy >= step) {
        SetScroll(SCROLL_TOP);
        dy -= step;
      } else if (dy <= -step) {
        SetScroll(SCROLL_BOTTOM);
        dy += step;
      }
      // Nothing is pending once less than a step remains on both axes, or when the map's edges
      // refuse the directions asked for.
      if (!NeedScroll()) break;
      Cursor& cursor = Cursor::Get();
      cursor.Hide();
      Scroll();
      MapScreen& screen = MapScreen::Get();
      screen.SetRedraw(REDRAW_GAMEAREA);
      screen.Redraw();
      cursor.Show();
      Display::Get().Flip();
    }
    SDL_Delay(kDragPass);
  }
}

void GameArea::GenerateUltimateArtifactAreaSurface(std::int32_t index, Surface& sf) {
  // Without a window (a run with no interface, the model's own tests) there is nothing to draw with.
  if (NoGUI() || !Display::Get().isDisplay() || !Maps::isValidAbsIndex(index)) return;
  GameArea& area = Get();
  sf.Set(kPuzzleSide, kPuzzleSide, false);
  // The picture is drawn with the one shared view, which is resized for it and given its old
  // rectangle back at the end.
  const Rect saved = area.area_position_;
  // Has to come before SetCenter, which works from the window's size in tiles.
  area.SetAreaPosition(0, 0, kPuzzleSide, kPuzzleSide);
  const Point tile(static_cast<std::int16_t>(index % world.w()), static_cast<std::int16_t>(index / world.w()));
  area.SetCenter(tile);
  area.Redraw(sf, LEVEL_BOTTOM | LEVEL_TOP);

  const Sprite& mark = AGG::GetICN(ICN::ROUTE, 0);
  // The view sits at (0, 0) here, so display positions are also positions in the picture. Away
  // from the map's edges, with pixel scrolling, x is 8 * 32 - 48 = 208.
  sf.Blit(mark, static_cast<std::int16_t>((tile.x - area.rect_maps_.x) * kTile - area.scroll_offset_.x),
          static_cast<std::int16_t>((tile.y - area.rect_maps_.y) * kTile - area.scroll_offset_.y + kPuzzleMarkY));

  if (Settings::Get().ExtGameEvilInterface())
    sf.GrayScale();
  else
    sf.Sepia();
  if (Settings::Get().SmallScreen()) {
    Surface half;
    Surface::ScaleMinifyByTwo(half, sf, false);
    // The caller's surface ends up holding the half-size picture, 224 pixels a side.
    sf.Swap(half);
  }
  area.SetAreaPosition(saved.x, saved.y, saved.w, saved.h);
}
}  // namespace Interface
