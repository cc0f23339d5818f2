/*
 * Lays out the panels of the adventure screen for the present display size and options, and
 * repaints the ones that were asked for. Requests gather as bits in one atomic byte; Redraw takes
 * and clears them in one step, then paints the map first and the panels over it. The end of the
 * same pass may print the memory usage and purge the AGG caches, which queues a repaint for the
 * next pass. Panel positions and scroll strips are computed in Reset alone, so they stay as they
 * were until it runs again. The Dimension Door picker runs an event loop of its own until a tile
 * is chosen or the choice is dropped.
 */
#include "interface/map_screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/palette.h"
#include "engine/surface.h"
#include "engine/system.h"
#include "gui/cursor.h"
#include "interface/adventure_calls.h"
#include "interface/buttons_panel.h"
#include "interface/control_panel.h"
#include "interface/game_area.h"
#include "interface/icons_panel.h"
#include "interface/radar.h"
#include "interface/screen_frame.h"
#include "interface/status_window.h"
#include "resources/agg.h"
#include "resources/mus.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Interface {
namespace {
constexpr std::uint16_t kBorderWidth = 16;
constexpr std::uint16_t kSmallBorderWidth = 12;
// The right-hand column: 144 pixels of panels and the 16 of the frame on either side.
constexpr std::int16_t kPanelColumn = 160;
constexpr std::int16_t kPanelGap = 16;
// Distance from the right edge to a floating window's outer origin: 144 of panel and 16 of frame
// on both sides. At width 640 the frame starts at 464, the panel at 480, and the frame ends at
// 640.
constexpr std::int16_t kHiddenPanelX = 176;
constexpr std::int16_t kSmallScreenDefault = 16;
constexpr std::int16_t kSmallScreenDefaultY = 32;
// The x values count from the left edge, the y values up from the bottom: at height 480 the text
// starts at y 450, or at 466 with the interface hidden.
constexpr std::int16_t kSystemInfoX = 26, kSystemInfoHiddenX = 10;
constexpr std::int16_t kSystemInfoY = 30, kSystemInfoHiddenY = 14;
// The memory limit stays this far above the usage seen last.
constexpr std::uint32_t kMemoryHeadroom = 307200;
// The Dimension Door cursors: a move on land, a boat on water.
constexpr std::uint16_t kDoorOnLand = Cursor::MOVE;
constexpr std::uint16_t kDoorOnWater = Cursor::BOAT;
// The box is 45 high but placed with the 30: at height 480 it starts at (480 - 30) / 2 = 225 and
// ends at 270.
constexpr std::uint16_t kPurgeBoxWidth = 90, kPurgeBoxHeight = 45, kPurgeBoxMiddle = 30;

std::uint16_t DisplayWidth() { return Display::Get().GetWidth(); }
std::uint16_t DisplayHeight() { return Display::Get().GetHeight(); }
}  // namespace

std::uint32_t PaletteColor(const Surface& dst, std::uint8_t index) {
  // On an 8-bit surface a pixel is itself a palette index, so no conversion is needed. The
  // const_cast below only fits the call's signature; SDL_MapRGB reads the format and leaves it
  // unchanged.
  if (dst.GetDepth() == 8) return index;
  const SDL_PixelFormat* format = dst.GetPixelFormat();
  const SDL_Color& color = Palette::Get().SDLPalette()->colors[index];
  return SDL_MapRGB(const_cast<SDL_PixelFormat*>(format), color.r, color.g, color.b);
}

bool NoGUI() { return Settings::Get().NoGUI(); }

std::uint16_t BorderWidth() { return Settings::Get().SmallScreen() ? kSmallBorderWidth : kBorderWidth; }

void ClampPanelPosition(const Rect& area, std::int16_t& x, std::int16_t& y) {
  const int W = DisplayWidth();
  const int H = DisplayHeight();
  // A window may hang partly over an edge and is moved only past these bounds. With a display 640
  // wide and an area 144 wide, x from -144 to 512 is kept, -145 becomes 0 and 513 becomes 496. The
  // sums are done in int, so they cannot wrap at 16 bits.
  if (x + area.w < 0)
    x = 0;
  else if (x > W - area.w + kBorderWidth)
    x = static_cast<std::int16_t>(W - area.w);
  if (y + area.h < 0)
    y = 0;
  else if (y > H - area.h + kBorderWidth)
    y = static_cast<std::int16_t>(H - area.h);
}

std::uint8_t ClassicIconRows(std::uint16_t display_height) {
  // Taken as a byte, so a display lower than 480 wraps to a large count, as the layout always has.
  const auto extra = static_cast<std::uint8_t>((display_height - 480) / 32);
  // Height 480 gives 0 and 4 rows, 576 gives 3 and 7 rows, 768 gives 9 and 8 rows. The division
  // truncates towards zero, so 464 still gives 0 and 4 rows, while 240 gives -7, which as a byte
  // is 249, and 8 rows.
  if (extra > 3) return 8;
  return extra == 3 ? 7 : 4;
}

// The parts live for the whole program and are never destroyed: their frames hold pieces of the
// display, which is gone by the time static objects are destroyed.
MapScreen& MapScreen::Get() {
  static MapScreen& screen = *new MapScreen;
  return screen;
}

// Runs inside the static initialisation in Get(), so no constructor or SetPos reached from here
// may call MapScreen::Get(): re-entering an initialisation in progress is undefined behaviour.
MapScreen::MapScreen()
    : game_area_(GameArea::Get()),
      radar_(Radar::Get()),
      icons_panel_(IconsPanel::Get()),
      buttons_panel_(ButtonsPanel::Get()),
      status_window_(StatusWindow::Get()),
      border_window_(ScreenFrame::Get()),
      control_panel_(ControlPanel::Get()),
      system_info_(std::string(), Font::YELLOW_SMALL) {
  Reset();
}

void MapScreen::Reset() {
  const Settings& conf = Settings::Get();
  const auto W = static_cast<std::int16_t>(DisplayWidth());
  const auto H = static_cast<std::int16_t>(DisplayHeight());
  const auto B = static_cast<std::int16_t>(BorderWidth());
  const auto px = static_cast<std::int16_t>(W - kPanelColumn);

  if (conf.ExtGameHideInterface()) {
    // Must come before the stacking below, which reads the height of the icons panel to place the
    // buttons.
    icons_panel_.SetCount(2);
    Settings::Get().SetShowControlPanel(true);
    Point pos_radar = conf.PosRadar();
    Point pos_icons = conf.PosIcons();
    Point pos_buttons = conf.PosButtons();
    Point pos_status = conf.PosStatus();
    // A default Point stands for "no position saved", so a window saved at exactly that point gets
    // the default place again.
    const Point none;
    if (conf.SmallScreen()) {
      const Point corner(kSmallScreenDefault, kSmallScreenDefaultY);
      for (Point* pos : {&pos_radar, &pos_icons, &pos_buttons, &pos_status})
        if (*pos == none) *pos = corner;
    } else {
      // The radar defaults to the top left; the other windows stack at the right, framed, each
      // below the one before, from under the control panel, so that all three fit at 640 x 480.
      const auto x = static_cast<std::int16_t>(W - kHiddenPanelX);
      constexpr std::int16_t kFrames = 32;
      if (pos_radar == none) pos_radar = Point(kBorderWidth, kBorderWidth);
      const auto icons_y = static_cast<std::int16_t>(control_panel_.GetArea().h);
      if (pos_icons == none) pos_icons = Point(x, icons_y);
      // Built on the icons' final position, saved or default, so a saved place for one window also
      // shifts the defaults below it. With the icons at y 40 and two rows of 32, the buttons go to
      // 40 + 64 + 32 = 136.
      const auto buttons_y = static_cast<std::int16_t>(pos_icons.y + icons_panel_.GetInnerArea().h + kFrames);
      if (pos_buttons == none) pos_buttons = Point(x, buttons_y);
      const auto status_y = static_cast<std::int16_t>(pos_buttons.y + buttons_panel_.GetInnerArea().h + kFrames);
      if (pos_status == none) pos_status = Point(x, status_y);
    }
    control_panel_.SetPos(static_cast<std::int16_t>(W - control_panel_.GetArea().w - B), 0);
    radar_.SetPos(pos_radar.x, pos_radar.y);
    icons_panel_.SetPos(pos_icons.x, pos_icons.y);
    buttons_panel_.SetPos(pos_buttons.x, pos_buttons.y);
    status_window_.SetPos(pos_status.x, pos_status.y);
  } else {
    radar_.SetPos(px, kBorderWidth);
    const Rect& radar = radar_.GetArea();
    icons_panel_.SetPos(px, static_cast<std::int16_t>(radar.y + radar.h + kPanelGap));
    // The count has to be set before the area is read on the next line, or the buttons and the
    // status window would be placed for the old number of rows.
    icons_panel_.SetCount(ClassicIconRows(static_cast<std::uint16_t>(H)));
    const Rect& icons = icons_panel_.GetArea();
    buttons_panel_.SetPos(px, static_cast<std::int16_t>(icons.y + icons.h + kPanelGap));
    const Rect& buttons = buttons_panel_.GetArea();
    status_window_.SetPos(px, static_cast<std::int16_t>(buttons.y + buttons.h));
  }

  scroll_left_ = Rect(0, 0, static_cast<std::uint16_t>(B), static_cast<std::uint16_t>(H));
  scroll_right_ =
      Rect(static_cast<std::int16_t>(W - B), 0, static_cast<std::uint16_t>(B), static_cast<std::uint16_t>(H));
  // The top strip stops short of the control panel or the radar column, so it depends on the
  // panels having been placed above. The other strips run the full height or width and overlap in
  // the corners.
  scroll_top_ =
      conf.ExtGameHideInterface()
          ? Rect(0, 0, static_cast<std::uint16_t>(control_panel_.GetArea().x), static_cast<std::uint16_t>(B))
          : Rect(0, 0, static_cast<std::uint16_t>(W - radar_.GetInnerArea().w), static_cast<std::uint16_t>(B));
  scroll_bottom_ =
      Rect(0, static_cast<std::int16_t>(H - B), static_cast<std::uint16_t>(W), static_cast<std::uint16_t>(B));
}

void MapScreen::Redraw(std::uint8_t force) {
  const Settings& conf = Settings::Get();
  // Exchange reads and clears at once, so a bit set by another thread during the drawing survives
  // for the next call instead of being lost.
  const std::uint8_t pending = redraw_.exchange(0);
  const std::uint8_t bits = force | pending;
  const bool hide = conf.ExtGameHideInterface();

  if (bits & REDRAW_GAMEAREA) game_area_.Redraw(Display::Get(), GameArea::LEVEL_ALL);
  // With the interface hidden, the windows float over the map and are redrawn on every call while
  // shown, whatever the bits say. In the classic layout the bits alone decide.
  if ((hide && conf.ShowRadar()) || (bits & REDRAW_RADAR)) radar_.Redraw();
  if ((hide && conf.ShowIcons()) || (bits & REDRAW_ICONS)) icons_panel_.Redraw();
  if ((hide && conf.ShowButtons()) || (bits & REDRAW_BUTTONS)) buttons_panel_.Redraw();
  if ((hide && conf.ShowStatus()) || (bits & REDRAW_STATUS)) status_window_.Redraw();
  // Tests pending, not bits: a forced REDRAW_GAMEAREA alone does not draw the control panel.
  if (hide && conf.ShowControlPanel() && (pending & REDRAW_GAMEAREA)) control_panel_.Redraw();

  // Measured once for both uses below, and only if an option needs it. A result of 0 skips both.
  const std::uint32_t usage =
      (conf.ExtGameShowSystemInfo() || conf.ExtPocketLowMemory()) ? System::GetMemoryUsage() : 0;
  if (conf.ExtGameShowSystemInfo() && usage != 0)
    RedrawSystemInfo(hide ? kSystemInfoHiddenX : kSystemInfoX,
                     static_cast<std::int16_t>(DisplayHeight() - (hide ? kSystemInfoHiddenY : kSystemInfoY)), usage);
  if (conf.ExtPocketLowMemory() && conf.MemoryLimit() != 0 && usage != 0) MemoryLimitCheck(usage);

  if (bits & REDRAW_BORDER) border_window_.Redraw();
}

// Purges the caches if the usage is over the limit, then measures again and raises the limit if
// the headroom is gone. The second step also runs without a purge: with a limit of 8000000 and a
// usage of 7900000 nothing is cleared, but the limit becomes 8207200. The limit is never lowered
// here.
void MapScreen::MemoryLimitCheck(std::uint32_t usage) {
  Settings& conf = Settings::Get();
  const std::uint32_t limit = conf.MemoryLimit();
  if (limit < usage) {
    Cursor& cursor = Cursor::Get();
    cursor.Hide();
    AGG::ResetSounds();
    Display& display = Display::Get();
    const Rect box(static_cast<std::int16_t>((DisplayWidth() - kPurgeBoxWidth) / 2),
                   static_cast<std::int16_t>((DisplayHeight() - kPurgeBoxMiddle) / 2), kPurgeBoxWidth, kPurgeBoxHeight);
    display.FillRect(display.MapRGB(0, 0, 0), box);
    TextBlock text("memory limit\nclear cache\nwaiting...", Font::SMALL, kPurgeBoxWidth);
    text.Blit(box.x, box.y);
    // Flipped here because the caller flips only after Redraw returns, when the purge would
    // already be over and the message pointless.
    display.Flip();

    std::printf("MemoryLimit: settings: %u, game usage: %u\n", limit, usage);
    AGG::Cache& cache = AGG::Cache::Get();
    cache.ClearAllICN();
    std::printf("MemoryLimit: free all ICN, game usage: %u\n", System::GetMemoryUsage());
    cache.ClearAllWAV();
    std::printf("MemoryLimit: free all WAV, game usage: %u\n", System::GetMemoryUsage());
    cache.ClearAllMID();
    std::printf("MemoryLimit: free all MID, game usage: %u\n", System::GetMemoryUsage());

    // Redraw has already taken its bits, so this request waits for the next pass, which paints
    // over the message box. The frame is left out when the interface is hidden.
    SetRedraw(conf.ExtGameHideInterface() ? 0xFF & ~REDRAW_BORDER : 0xFF);
    cursor.SetTheme(cursor.GetTheme(), true);
    cursor.Show();
    // The purge freed the music and the loops; they start again around the focus.
    if (const std::int32_t centre = FocusIndex(); centre >= 0) {
      AGG::PlayMusic(MUS::GetFromGround(world.GetTiles(centre).GetGround()), true);
      Game::UpdateLoopSounds();
    }
  }
  // The sum is taken wide and capped: a usage near 4 GB must not wrap to a tiny limit.
  const std::uint64_t wanted = std::uint64_t(System::GetMemoryUsage()) + kMemoryHeadroom;
  if (limit < wanted) {
    std::printf("MemoryLimit: settings: %u, too small\n", limit);
    conf.SetMemoryLimit(static_cast<std::uint32_t>(std::min<std::uint64_t>(wanted, UINT32_MAX)));
    std::printf("MemoryLimit: settings: increase limit on 300kb, current value: %u\n", conf.MemoryLimit());
  }
  std::fflush(stdout);
}

void MapScreen::RedrawSystemInfo(std::int16_t x, std::int16_t y, std::uint32_t usage) {
  const std::time_t now = std::time(nullptr);
  // The result of ctime is a shared static buffer, so it is copied at once. Its fixed layout, "Www
  // Mmm dd hh:mm:ss yyyy", puts the eight characters of the time at offset 11.
  const std::string clock = std::ctime(&now);
  std::string text = "mem. usage: " + std::to_string(usage / 1024) + "Kb, cur. time: " + clock.substr(11, 8);
  system_info_.SetText(text);
  system_info_.Blit(x, y);
}

std::int32_t MapScreen::GetDimensionDoorDestination(std::int32_t from, std::uint32_t distance, bool water) {
  LocalEvent& le = LocalEvent::Get();
  Cursor& cursor = Cursor::Get();
  const Settings& conf = Settings::Get();
  while (le.HandleEvents()) {
    const Point& pointer = le.GetMouseCursor();
    const std::int32_t dst = game_area_.GetIndexFromMousePoint(pointer);
    // Moving the pointer off the map drops the choice at once. The test also keeps a negative
    // index from reaching GetTiles.
    if (dst < 0) return -1;
    const Maps::Tiles& tile = world.GetTiles(dst);
    const std::uint8_t object = tile.GetObject();
    // A tile is accepted inside the view, out of the fog, free of objects other than coast, of the
    // same kind as the water flag, and at most distance steps away, the limit included. Failing
    // this only changes the cursor; the loop goes on.
    const bool valid =
        game_area_.GetArea().Contains(pointer) && !tile.isFog(static_cast<std::uint8_t>(conf.CurrentColor())) &&
        (object == MP2::OBJ_ZERO || object == MP2::OBJ_COAST) && (tile.GetGround() == Maps::Ground::WATER) == water &&
        Maps::GetStepDistance(from, dst) <= distance;
    cursor.SetTheme(valid ? (water ? kDoorOnWater : kDoorOnLand) : std::uint16_t(Cursor::WAR_NONE), false);
    if (le.MousePressRight()) return -1;
    // Taken every pass: a click on a refused tile must not count later over a good one.
    const bool clicked = le.MouseClickLeft();
    if (valid && clicked) return dst;
    // Nothing else in the loop draws, so a cursor still hidden is shown and flipped here.
    if (!cursor.isVisible()) {
      cursor.Show();
      Display::Get().Flip();
    }
  }
  return -1;
}
}  // namespace Interface
