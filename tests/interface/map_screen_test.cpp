/*
 * Checks the adventure screen as a whole: where its windows are laid out at different display
 * sizes, which parts a redraw touches, and how dragging, toggling and dialogs act on them. There
 * are three arrangements: the classic column on the right, floating windows with
 * GAME_HIDE_INTERFACE, and the 320x240 screen read from a config file. Modes and shown windows are
 * set before StartGame, which computes the layout and draws it once. After that a part is drawn
 * when it is forced through Redraw's argument or pending through SetRedraw. Windows, settings and
 * display are shared objects, so state carries over from one StartGame to the next.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dialogs/file_dialog.h"
#include "engine/system.h"
#include "game/adventure_commands.h"
#include "game/game_main.h"
#include "interface/adventure_fixture.h"
#include "interface/buttons_panel.h"
#include "interface/control_panel.h"
#include "interface/icons_panel.h"
#include "interface/screen_frame.h"
#include "interface/status_window.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "world/tiles.h"

namespace {

using Interface::GameArea;
using Interface::MapScreen;

// The column is 144 pixels wide with 16-pixel borders, so it starts at W - 160. Icons take 32
// pixels a row from y = 176, and the buttons follow 16 pixels below them: 7 rows at 800x600 give
// 176 + 224 + 16 = 416. The status window comes 72 pixels lower and fills the rest down to the
// bottom border: 600 - 16 - 488 = 96.
TEST_F(AdventureTest, ClassicLayoutPlacesThePanelsDownTheRightColumn) {
  LoadMap(SmallMap());
  // clang-format off
  const struct { std::uint16_t w, h; Rect radar, icons, buttons, status; } kLayouts[] = {
      {640, 480, {480, 16, 144, 144}, {480, 176, 144, 128}, {480, 320, 144, 72}, {480, 392, 144, 72}},
      {800, 600, {640, 16, 144, 144}, {640, 176, 144, 224}, {640, 416, 144, 72}, {640, 488, 144, 96}},
      {1024, 768, {864, 16, 144, 144}, {864, 176, 144, 256}, {864, 448, 144, 72}, {864, 520, 144, 232}},
  };
  // clang-format on
  // One game after the other: each lays the screen out for its own display.
  for (const auto& layout : kLayouts) {
    StartGame(layout.w, layout.h);
    EXPECT_EQ(Interface::Radar::Get().GetArea(), layout.radar) << layout.w;
    EXPECT_EQ(Interface::IconsPanel::Get().GetArea(), layout.icons) << layout.w;
    EXPECT_EQ(Interface::ButtonsPanel::Get().GetArea(), layout.buttons) << layout.w;
    EXPECT_EQ(Interface::StatusWindow::Get().GetArea(), layout.status) << layout.w;
    EXPECT_EQ(Interface::GameArea::Get().GetArea(),
              Rect(16, 16, std::uint16_t(layout.w - 192), std::uint16_t(layout.h - 32)));
  }
  // The loop ended with 1024x768, so the edges are those of that display. The top strip stops 144
  // pixels short of the right side, while the bottom one runs the full width.
  const MapScreen& screen = MapScreen::Get();
  EXPECT_EQ(screen.GetScrollLeft(), Rect(0, 0, 16, 768));
  EXPECT_EQ(screen.GetScrollRight(), Rect(1008, 0, 16, 768));
  EXPECT_EQ(screen.GetScrollTop(), Rect(0, 0, 880, 16));
  EXPECT_EQ(screen.GetScrollBottom(), Rect(0, 752, 1024, 16));
}

// A plain TEST is enough, as the row count depends on the height alone. Each threshold is tried
// from both sides. At 576 with 7 rows, and at 608 with 8, the classic layout leaves the status
// window exactly 72 pixels.
TEST(AdventureLayout, IconRowsFollowTheDisplayHeight) {
  // clang-format off
  const struct { std::uint16_t height; std::uint8_t rows; } kRows[] = {
      {480, 4}, {575, 4}, {576, 7}, {600, 7}, {607, 7}, {608, 8}, {1080, 8},
  };
  // clang-format on
  for (const auto& row : kRows) EXPECT_EQ(Interface::ClassicIconRows(row.height), row.rows) << row.height;
}

// A window may hang over the right or bottom edge by up to 16 pixels; beyond that it goes back to
// lie flush. Vertically the limit is 480 - 144 + 16 = 352, so 400 becomes 336. On the left and top
// it is moved only when nothing of it is left: -150 + 144 is below 0, but -140 + 144 and -144 +
// 144 are not.
TEST_F(AdventureTest, AFloatingWindowIsPulledBackOntoTheDisplay) {
  TestScreen::Use(640, 480);
  const Rect radar(0, 0, 144, 144);
  // clang-format off
  const struct { std::int16_t x, y, want_x, want_y; } kDrops[] = {
      {540, 10, 496, 10},   // past W - w + 16: back to W - w
      {512, 10, 512, 10},   // exactly W - w + 16 stays
      {-150, 10, 0, 10},    // wholly off the left edge
      {-140, -144, -140, -144},
      {10, 400, 10, 336},
  };
  // clang-format on
  for (const auto& drop : kDrops) {
    // ClampPanelPosition changes its arguments in place, so it gets copies of the table's values.
    std::int16_t x = drop.x;
    std::int16_t y = drop.y;
    Interface::ClampPanelPosition(radar, x, y);
    EXPECT_EQ(x, drop.want_x) << drop.x;
    EXPECT_EQ(y, drop.want_y) << drop.y;
  }
}

// A floating window adds a 16-pixel frame on each side, so the 144-pixel panels become 176 wide
// and start at 1024 - 176 = 848. They stack below the 36-pixel control panel: icons at 36, buttons
// at 36 + 96 = 132, status at 132 + 104 = 236.
TEST_F(AdventureTest, HideInterfaceStacksTheWindowsAndKeepsTheirPlaces) {
  LoadMap(SmallMap());
  Settings& conf = Settings::Get();
  conf.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  conf.SetShowRadar(true);
  conf.SetShowIcons(true);
  conf.SetShowButtons(true);
  conf.SetShowStatus(true);
  OpenFog();
  StartGame(1024, 768);

  EXPECT_EQ(Interface::GameArea::Get().GetArea(), Rect(0, 0, 1024, 768));
  EXPECT_EQ(Interface::ControlPanel::Get().GetArea(), Rect(828, 0, 180, 36));
  EXPECT_EQ(Interface::Radar::Get().GetArea(), Rect(16, 16, 176, 176));
  EXPECT_EQ(Interface::IconsPanel::Get().GetArea(), Rect(848, 36, 176, 96));
  EXPECT_EQ(Interface::ButtonsPanel::Get().GetArea(), Rect(848, 132, 176, 104));
  EXPECT_EQ(Interface::StatusWindow::Get().GetArea().y, 236);
  EXPECT_EQ(conf.PosIcons(), Point(848, 36));
  // The top scroll strip ends where the control panel begins, so pointing at the panel's buttons
  // does not scroll.
  EXPECT_EQ(MapScreen::Get().GetScrollTop(), Rect(0, 0, 828, 16));
  EXPECT_TRUE(conf.ShowControlPanel());
  TestScreen::Save("adventure_hide_interface_1024x768");

  // A smaller display in the next game pulls the saved places back onto it.
  StartGame(640, 480);
  // StartGame reuses the positions saved in the settings. The limit counts the 144 pixels inside
  // the frame, so 848 is past 640 - 144 + 16 = 512 and becomes 496; y = 236 still fits and stays.
  EXPECT_EQ(Interface::IconsPanel::Get().GetArea().x, 640 - 144);
  EXPECT_EQ(Interface::StatusWindow::Get().GetArea(), Rect(640 - 144, 236, 176, 104));
}

// The display is painted in a colour used as a marker, so a part that was not redrawn can be told
// by its surviving pixels. (100, 100) lies in the map view and (500, 50) in the radar.
TEST_F(AdventureTest, RedrawDrawsOnlyWhatIsPendingOrForced) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  MapScreen& screen = MapScreen::Get();
  Display& display = Display::Get();
  const std::uint32_t marker = display.MapRGB(250, 0, 250);
  display.Fill(marker);
  // StartGame has already drawn what was pending, and 0 forces nothing.
  screen.Redraw(0);
  EXPECT_FALSE(screen.GetRedraw());
  EXPECT_EQ(At(100, 100), (TestScreen::Rgb{250, 0, 250}));
  EXPECT_EQ(At(500, 50), (TestScreen::Rgb{250, 0, 250}));

  screen.SetRedraw(Interface::REDRAW_RADAR);
  EXPECT_TRUE(screen.GetRedraw());
  // Redraw draws the pending parts and clears them, which is why GetRedraw is false afterwards.
  screen.Redraw(0);
  EXPECT_FALSE(screen.GetRedraw());
  EXPECT_NE(At(500, 50), (TestScreen::Rgb{250, 0, 250}));
  EXPECT_EQ(At(100, 100), (TestScreen::Rgb{250, 0, 250}));
}

TEST_F(AdventureTest, TheControlPanelRedrawsOnlyForAPendingMapRedraw) {
  LoadMap(SmallMap());
  Settings::Get().ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  StartGame(640, 480);
  MapScreen& screen = MapScreen::Get();
  const Rect panel = Interface::ControlPanel::Get().GetArea();
  Display& display = Display::Get();
  // Forced: the map is drawn, the panel is not.
  display.Fill(display.MapRGB(250, 0, 250));
  screen.Redraw(Interface::REDRAW_GAMEAREA);
  // The point is the middle of the control panel's first 36 pixels; here it shows the bare map, as
  // a reference for the second redraw.
  const TestScreen::Rgb map_only = At(std::uint16_t(panel.x + 18), 18);
  // The same part is now pending instead of forced, and the panel is drawn over the map.
  screen.SetRedraw(Interface::REDRAW_GAMEAREA);
  screen.Redraw(0);
  EXPECT_NE(At(std::uint16_t(panel.x + 18), 18), map_only);
}

// The border picture is made for 640x480. On a larger display the corners keep their distance from
// the display's edges, and the room between is filled by repeating 32-pixel pieces, so a pixel
// must match the one some multiple of 32 earlier, as with 230 and 230 + 96.
TEST_F(AdventureTest, TheFrameRepeatsPiecesOfThePictureOnLargerDisplays) {
  LoadMap(SmallMap());
  OpenFog();
  Settings::Get().ExtSetModes(Settings::GAME_EVIL_INTERFACE);
  StartGame(800, 600);
  const Sprite& border = AGG::GetICN(ICN::ADVBORDE, 0);
  // Points measured from the right or bottom use the picture's own size, because those pieces move
  // with the display's far edges.
  const int Bw = border.GetWidth();
  const int Bh = border.GetHeight();
  const Display& display = Display::Get();
  // clang-format off
  const struct { int sx, sy, dx, dy; } kPieces[] = {
      {5, 5, 5, 5},                                   // top left corner
      {230, 3, 230 + 32 * 3, 3},                      // a repeated piece of the top edge
      {Bw - 8, Bh - 8, 800 - 8, 600 - 8},             // bottom right corner
      {Bw - 170, 260, 800 - 170, 260 + 32 * 4},       // the middle column, repeated
      {Bw - 150, 308, 800 - 150, 176 + 32 * 7 + 4},   // the strip below 7 icon rows
      {Bw - 150, 165, 800 - 150, 165},                // the strip below the radar
  };
  // clang-format on
  for (const auto& piece : kPieces)
    EXPECT_EQ(TestScreen::PixelAt(display, std::uint16_t(piece.dx), std::uint16_t(piece.dy)),
              TestScreen::PixelAt(border, std::uint16_t(piece.sx), std::uint16_t(piece.sy)))
        << piece.dx << "," << piece.dy;
  TestScreen::Save("adventure_evil_800x600");
}

// The frame needs only the mode and a display, so no map is loaded and no game started. Both
// points would lie on the classic frame: its corner, and the strip between the view and the
// panels.
TEST_F(AdventureTest, HideInterfaceHasNoFrame) {
  Settings::Get().ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  Display& display = TestScreen::Use(640, 480);
  display.Fill(display.MapRGB(250, 0, 250));
  Interface::ScreenFrame::Get().Redraw();
  EXPECT_EQ(At(5, 5), (TestScreen::Rgb{250, 0, 250}));
  EXPECT_EQ(At(470, 300), (TestScreen::Rgb{250, 0, 250}));
}

TEST_F(AdventureTest, TheButtonsTakeTheEvilLookAtTheNextRedraw) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  // The layout has 4 buttons in a row, 36 pixels each: the last one of the second row is at 480 +
  // 3 * 36 = 588 and 320 + 36 = 356.
  const Rect& first = Interface::ButtonsPanel::Get().GetButton(Interface::ButtonsPanel::NEXT_HERO).GetArea();
  EXPECT_EQ(first, Rect(480, 320, 36, 36));
  EXPECT_EQ(Interface::ButtonsPanel::Get().GetButton(Interface::ButtonsPanel::SYSTEM).GetArea(),
            Rect(588, 356, 36, 36));
  EXPECT_EQ(At(498, 338), TestScreen::PixelAt(AGG::GetICN(ICN::ADVBTNS, 0), 18, 18));
  Settings::Get().ExtSetModes(Settings::GAME_EVIL_INTERFACE);
  // The panel picks its picture file at drawing time, so the mode change needs no new layout.
  Interface::ButtonsPanel::Get().Redraw();
  EXPECT_EQ(At(498, 338), TestScreen::PixelAt(AGG::GetICN(ICN::ADVEBTNS, 0), 18, 18));
}

TEST_F(AdventureTest, TheSmallScreenFloatsEveryWindowAtItsCorner) {
  // The directory has to exist before fopen, which does not create it.
  std::filesystem::create_directories(scratch_.Path());
  const std::string config = (scratch_.Path() / "small.cfg").string();
  {
    FILE* f = std::fopen(config.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("videomode = 320x240\n", f);
    std::fclose(f);
  }
  ASSERT_TRUE(Settings::Get().Read(config));
  // Set after Read, so that the settings taken from the file do not have the last word on the data
  // path or the mode.
  Settings::Get().SetLocalPrefix(data_->Path().c_str());
  Settings::Get().ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  // The numbers below hold only for the small layout, so the test stops here if the video mode was
  // not taken over.
  ASSERT_TRUE(Settings::Get().SmallScreen());
  LoadMap(SmallMap());
  Settings::Get().SetShowRadar(true);
  OpenFog();
  StartGame(320, 240);
  // The control panel is drawn only for a pending map redraw, so the request goes through
  // SetRedraw to get the panel into the saved picture.
  MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
  MapScreen::Get().Redraw(0);
  EXPECT_EQ(Interface::GameArea::Get().GetArea(), Rect(0, 0, 320, 240));
  EXPECT_EQ(Interface::Radar::Get().GetArea(), Rect(16, 32, 176, 176));
  // On this screen the edge strips are 12 pixels wide instead of 16, and the panel keeps that
  // distance from the right side.
  EXPECT_EQ(Interface::ControlPanel::Get().GetArea(), Rect(320 - 180 - 12, 0, 180, 36));
  EXPECT_EQ(MapScreen::Get().GetScrollLeft(), Rect(0, 0, 12, 240));
  TestScreen::Save("adventure_small_320x240");
}

}  // namespace

namespace {

// What the human turn does with the pointer on a screen edge: a scroll step per pass, drawn.
void ScrollWhilePointerOnEdges() {
  LocalEvent& le = LocalEvent::Get();
  MapScreen& screen = MapScreen::Get();
  GameArea& area = GameArea::Get();
  while (VirtualSdl::Pending() != 0) {
    le.HandleEvents(false);
    // The two edges are asked separately, so a pointer in the corner requests both directions and
    // scrolls diagonally.
    if (le.MouseCursor(screen.GetScrollRight())) area.SetScroll(GameArea::SCROLL_RIGHT);
    if (le.MouseCursor(screen.GetScrollBottom())) area.SetScroll(GameArea::SCROLL_BOTTOM);
    if (!area.NeedScroll()) continue;
    // The cursor has to be chosen before Scroll, which uses up the direction it depends on.
    Cursor::Get().SetTheme(area.GetScrollCursor());
    area.Scroll();
    // The radar is redrawn along with the map because it marks the part of the world in view.
    screen.SetRedraw(Interface::REDRAW_GAMEAREA | Interface::REDRAW_RADAR);
    screen.Redraw(0);
  }
}

TEST_F(AdventureTest, ThePointerOnTheEdgesScrollsTheMapStepByStep) {
  LoadMap(SmallMap());
  OpenFog();
  StartGame(640, 480);
  // The window may still show the page an earlier test left it on.
  Interface::StatusWindow::Get().Reset();
  MapScreen::Get().Redraw(Interface::REDRAW_ALL);
  TestScreen::Save("adventure_classic_640x480_start");

  // Ten passes on the right edge, then five on the bottom right corner.
  for (int i = 0; i < 10; ++i) ScriptedInput::MouseMove(630, 200);
  for (int i = 0; i < 5; ++i) ScriptedInput::MouseMove(630, 470);
  ScrollWhilePointerOnEdges();
  const std::uint8_t step = Settings::Get().ScrollSpeed();
  const GameArea& area = GameArea::Get();
  // The view starts at pixel 0. x = 630 is on the right edge in all 15 passes, but y = 470 reaches
  // the bottom edge only in the last 5. Even 15 steps of 32 pixels make 480, short of the map's
  // limit of 704, so no step is cut.
  EXPECT_EQ(area.GetTilesRect().x * 32 + area.GetScrollOffset().x, 15 * step);
  EXPECT_EQ(area.GetTilesRect().y * 32 + area.GetScrollOffset().y, 5 * step);
  TestScreen::Save("adventure_classic_640x480_scrolled");
}

}  // namespace

namespace {

// The window keeps its 4-pixel distance from the pointer, so the drop asks for x = 540. That is
// past 640 - 144 + 16 = 512, and the window goes back to 496.
TEST_F(AdventureTest, AWindowDraggedByItsTopEdgeLandsOnTheDisplay) {
  LoadMap(SmallMap());
  Settings& conf = Settings::Get();
  conf.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  conf.SetShowRadar(true);
  StartGame(640, 480);
  ASSERT_EQ(Interface::Radar::Get().GetArea(), Rect(16, 16, 176, 176));
  // Pressed 4 pixels into the frame's corner and let go at x = W - 100.
  ScriptedInput::MousePress(20, 20);
  ScriptedInput::MouseMove(544, 20);
  ScriptedInput::MouseRelease(544, 20);
  // One pass delivers the press; the move and the release are left for the radar to take while it
  // follows the drag.
  LocalEvent::Get().HandleEvents(false);
  Interface::Radar::Get().QueueEventProcessing();
  EXPECT_EQ(Interface::Radar::Get().GetArea(), Rect(640 - 144, 16, 176, 176));
  // The new place is also stored in the settings, where the next layout finds it, and a redraw is
  // left pending to repaint what the window uncovered.
  EXPECT_EQ(conf.PosRadar(), Point(640 - 144, 16));
  EXPECT_TRUE(MapScreen::Get().GetRedraw());
}

TEST_F(AdventureTest, TheMemoryLimitStaysAboveTheUsage) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  const std::uint32_t usage = System::GetMemoryUsage();
  // A figure of 0 says nothing about the usage, and one near the top of the 32-bit range would
  // wrap around when the margins below are added.
  if (usage == 0 || usage > UINT32_MAX - 1000000) GTEST_SKIP() << "no usable memory figure";
  Settings& conf = Settings::Get();
  conf.ExtSetModes(Settings::POCKET_LOW_MEMORY);
  // Only 100000 bytes are left above the usage, less than the 300 kb margin, so the redraw has to
  // raise the limit.
  conf.SetMemoryLimit(usage + 100000);
  // The log on standard output is the only sign of which branch ran: a purge or a raised limit.
  testing::internal::CaptureStdout();
  MapScreen::Get().Redraw(0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("free all"), std::string::npos) << "no purge below the limit";
  EXPECT_NE(out.find(", too small"), std::string::npos);
  EXPECT_NE(out.find("increase limit on 300kb, current value: "), std::string::npos);
  // 307200 is 300 * 1024. The 65536 allows for a usage that changed between the figure taken above
  // and the one the redraw takes.
  EXPECT_GE(conf.MemoryLimit(), usage + 307200 - 65536);
}

// The picture is as large as the classic view, 14 tiles of 32 pixels each way.
TEST_F(AdventureTest, ThePuzzlePictureShowsTheLandAroundTheTileAndGivesTheViewBack) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  GameArea& area = GameArea::Get();
  Surface picture;
  GameArea::GenerateUltimateArtifactAreaSurface(20 + 20 * 36, picture);
  EXPECT_EQ(picture.GetWidth(), 448);
  EXPECT_EQ(picture.GetHeight(), 448);
  // Making the picture must not leave the shared view resized or moved to the tile, or the next
  // map redraw would show the wrong place.
  EXPECT_EQ(area.GetArea(), Rect(16, 16, 448, 448));
  EXPECT_EQ(area.GetTilesRect(), Rect(0, 0, 16, 16));
  // Sepia: red at least green at least blue, everywhere.
  const TestScreen::Rgb pixel = TestScreen::PixelAt(picture, 100, 100);
  EXPECT_GE(pixel.r, pixel.g);
  EXPECT_GE(pixel.g, pixel.b);
  Surface none;
  // The valid indices end at 36 * 36 - 1, so this is the first one past the map, and the surface
  // must stay empty.
  GameArea::GenerateUltimateArtifactAreaSurface(36 * 36, none);
  EXPECT_EQ(none.GetWidth(), 0);
}

}  // namespace

namespace {

// Every pixel of the display, to compare a whole screen before and after.
std::vector<TestScreen::Rgb> Pixels() {
  // Pixels are stored row by row, so two results of the same display size can be compared as plain
  // vectors.
  const Display& display = Display::Get();
  std::vector<TestScreen::Rgb> pixels;
  for (std::uint16_t y = 0; y < display.GetHeight(); ++y)
    for (std::uint16_t x = 0; x < display.GetWidth(); ++x) pixels.push_back(TestScreen::PixelAt(display, x, y));
  return pixels;
}

TEST_F(AdventureTest, ACancelledFileDialogLeavesTheScreenAsItWas) {
  LoadMap(SmallMap());
  OpenFog();
  Game::Init(nullptr);
  StartGame(640, 480);
  const std::vector<TestScreen::Rgb> before = Pixels();
  std::string path;
  // Escape is queued before the dialog opens, because the call returns only after the dialog is
  // closed.
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_FALSE(Dialog::ChooseFileToSave(path));
  // StartGame hid the cursor before the first snapshot; left visible by the dialog, it would count
  // as a difference.
  Cursor::Get().Hide();
  TestScreen::Save("adventure_after_file_dialog");
  // Compared inside EXPECT_TRUE, so that a failure does not try to print two lists of 307200
  // pixels.
  EXPECT_TRUE(Pixels() == before);
}

}  // namespace

namespace {

bool Inside(const Rect& outer, const Rect& inner) {
  // Shared edges count as inside: a window ending at x = 640 fits a 640-pixel display.
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
// Sharing a pixel; windows that only touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so windows at x = 0 with width 176 and at x = 176 are apart.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(AdventureTest, TheDefaultFloatingWindowsLieOnTheDisplayApart) {
  LoadMap(SmallMap());
  OpenFog();
  Settings& conf = Settings::Get();
  conf.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  for (const Size display : {Size(640, 480), Size(800, 600), Size(1024, 768)}) {
    SCOPED_TRACE(testing::Message() << display.w << "x" << display.h);
    // StartGame stores the places it chose in the settings. Clearing them makes each display size
    // use its own defaults instead of the places from the size before.
    conf.SetPosRadar(Point());
    conf.SetPosIcons(Point());
    conf.SetPosButtons(Point());
    conf.SetPosStatus(Point());
    conf.SetShowRadar(true);
    conf.SetShowIcons(true);
    conf.SetShowButtons(true);
    conf.SetShowStatus(true);
    StartGame(display.w, display.h);
    MapScreen::Get().Redraw(Interface::REDRAW_ALL);
    TestScreen::Save("adventure_floating_" + std::to_string(display.w) + "x" + std::to_string(display.h));
    const Rect screen(0, 0, display.w, display.h);
    const Rect windows[] = {Interface::ControlPanel::Get().GetArea(), Interface::Radar::Get().GetArea(),
                            Interface::IconsPanel::Get().GetArea(), Interface::ButtonsPanel::Get().GetArea(),
                            Interface::StatusWindow::Get().GetArea()};
    for (std::size_t i = 0; i < std::size(windows); ++i) {
      EXPECT_TRUE(Inside(screen, windows[i])) << "window " << i;
      // Starting at i + 1 compares each pair once and never a window with itself.
      for (std::size_t j = i + 1; j < std::size(windows); ++j)
        EXPECT_FALSE(Overlap(windows[i], windows[j])) << "windows " << i << " and " << j;
    }
  }
}

}  // namespace

namespace {

TEST_F(AdventureTest, EachWindowOfTheSmallScreenFitsOnIt) {
  const std::string config = (scratch_.Path() / "small.cfg").string();
  std::filesystem::create_directories(scratch_.Path());
  {
    FILE* f = std::fopen(config.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("videomode = 320x240\n", f);
    std::fclose(f);
  }
  ASSERT_TRUE(Settings::Get().Read(config));
  Settings& conf = Settings::Get();
  conf.SetLocalPrefix(data_->Path().c_str());
  conf.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  LoadMap(SmallMap());
  OpenFog();
  // Each table row below pairs the setter that shows a window with a getter for its area. The
  // getter is called after StartGame, so it gives the place for the current pass.
  const Rect screen(0, 0, 320, 240);
  // clang-format off
  const struct { const char* name; void (Settings::*show)(bool); const Rect& (*area)(); } kWindows[] = {
      {"radar",   &Settings::SetShowRadar,   [] () -> const Rect& { return Interface::Radar::Get().GetArea(); }},
      {"icons",   &Settings::SetShowIcons,   [] () -> const Rect& { return Interface::IconsPanel::Get().GetArea(); }},
      {"buttons", &Settings::SetShowButtons, [] () -> const Rect& { return Interface::ButtonsPanel::Get().GetArea(); }},
      {"status",  &Settings::SetShowStatus,  [] () -> const Rect& { return Interface::StatusWindow::Get().GetArea(); }},
  };
  // clang-format on
  for (const auto& window : kWindows) {
    // This screen shows one window at a time, so the others are hidden before the tested one is
    // shown.
    for (const auto& other : kWindows) (conf.*other.show)(false);
    (conf.*window.show)(true);
    StartGame(320, 240);
    MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
    MapScreen::Get().Redraw(0);
    TestScreen::Save(std::string("adventure_small_") + window.name);
    EXPECT_TRUE(Inside(screen, window.area())) << window.name;
  }
}

}  // namespace

namespace {

TEST_F(AdventureTest, ChangingTheInterfaceLookRedrawsTheControlPanelInIt) {
  LoadMap(SmallMap());
  OpenFog();
  Game::Init(nullptr);
  Settings& conf = Settings::Get();
  conf.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  StartGame(640, 480);
  Interface::ControlPanel& panel = Interface::ControlPanel::Get();
  panel.ResetTheme();
  const Rect area = panel.GetArea();
  Display& display = Display::Get();
  // Draws the control panel alone on black and samples every second pixel in both directions, 90 *
  // 18 = 1620 for its 180x36 area, so that two results differ only through the panel's own
  // pictures.
  const auto toggles = [&] {
    display.Fill(display.MapRGB(0, 0, 0));
    panel.Redraw();
    std::vector<TestScreen::Rgb> pixels;
    for (std::uint16_t y = 0; y < area.h; y += 2)
      for (std::uint16_t x = 0; x < area.w; x += 2)
        pixels.push_back(At(std::uint16_t(area.x + x), std::uint16_t(area.y + y)));
    return pixels;
  };
  // Taken before the options open, as the reference for the old look.
  const std::vector<TestScreen::Rgb> plain = toggles();
  // The interface cell of the system options, then Escape.
  const Sprite& back = AGG::GetICN(ICN::SPANBKG, 0);
  // The dialog is centred on the display, so its corner is half the leftover width and height; the
  // rest of the sum leads from there into the cell. Both inputs are queued first because
  // ShowSystemOptions returns only once it is closed.
  ScriptedInput::Click((640 - back.GetWidth()) / 2 + 36 + 32, (480 - back.GetHeight()) / 2 + 267 + 32);
  ScriptedInput::Key(SDLK_ESCAPE);
  Game::ShowSystemOptions();
  // If the click had missed the cell, the comparison below would say nothing about the change of
  // look.
  ASSERT_TRUE(conf.ExtGameEvilInterface());
  // The test does not call ResetTheme again, so the new pictures must come from the options
  // dialog's own handling of the change.
  EXPECT_NE(toggles(), plain);
}

}  // namespace

namespace {

TEST_F(AdventureTest, HoldingTheRightButtonOnTheRadarOrTheStatusShowsItsHelp) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "texts are not recorded";
  LoadMap(SmallMap());
  OpenFog();
  StartGame(640, 480);
  // Puts the window on STATUS_DAY, the page that the last check expects to find unchanged.
  Interface::StatusWindow::Get().Reset();
  // clang-format off
  const struct { Point at; void (*handle)(); const char* header; const char* text; } kHelp[] = {
      {{550, 80},  [] { Interface::Radar::Get().QueueEventProcessing(); }, "World Map",
       "A miniature view of the known world. Left click to move viewing area."},
      {{550, 430}, [] { Interface::StatusWindow::Get().QueueEventProcessing(); }, "Status Window",
       "This window provides information on the status of your hero or kingdom, and shows the date. Left click "
       "here to cycle throungh these windows."},
  };
  // clang-format on
  const Rect before = GameArea::Get().GetTilesRect();
  for (const auto& help : kHelp) {
    DrawnText::Clear();
    ScriptedInput::MousePress(help.at.x, help.at.y, SDL_BUTTON_RIGHT);
    ScriptedInput::MouseRelease(help.at.x, help.at.y, SDL_BUTTON_RIGHT);
    // The two windows have different handlers, so the input loop calls the one named in the table
    // row.
    LocalEvent& le = LocalEvent::Get();
    while (VirtualSdl::Pending() != 0) {
      le.HandleEvents(false);
      help.handle();
    }
    EXPECT_TRUE(DrawnText::Find(help.header)) << help.header;
    std::string joined;
    for (const std::string& line : DrawnText::Strings()) joined += line + " ";
    // The message wraps its text into lines: compare word by word.
    std::istringstream wanted(help.text);
    std::string word;
    while (wanted >> word) EXPECT_NE(joined.find(word), std::string::npos) << help.header << ": " << word;
  }
  // Neither the help nor the right button moves the view.
  EXPECT_EQ(GameArea::Get().GetTilesRect(), before);
  EXPECT_EQ(Interface::StatusWindow::Get().GetState(), Interface::StatusWindow::STATUS_DAY);
}

}  // namespace

namespace {

// Each table row below ties a toggle command to the getter and setter of the setting it changes,
// so the same checks can run for the four windows.
TEST_F(AdventureTest, WindowTogglesWorkOnlyWithTheHiddenInterfaceAndAloneOnASmallScreen) {
  LoadMap(SmallMap());
  Settings& conf = Settings::Get();
  // clang-format off
  const struct { void (*toggle)(); bool (Settings::*shown)() const; void (Settings::*set)(bool); } kToggles[] = {
      {Game::ToggleRadar,   &Settings::ShowRadar,   &Settings::SetShowRadar},
      {Game::ToggleIcons,   &Settings::ShowIcons,   &Settings::SetShowIcons},
      {Game::ToggleButtons, &Settings::ShowButtons, &Settings::SetShowButtons},
      {Game::ToggleStatus,  &Settings::ShowStatus,  &Settings::SetShowStatus},
  };
  // clang-format on
  const auto show_all = [&](bool shown) {
    for (const auto& t : kToggles) (conf.*t.set)(shown);
  };

  // Classic: nothing to show or hide.
  StartGame(640, 480);
  show_all(false);
  for (const auto& t : kToggles) t.toggle();
  for (const auto& t : kToggles) EXPECT_FALSE((conf.*t.shown)()) << "classic";
  // A toggle that did anything would also ask for a redraw, so the refusal must leave none
  // pending.
  EXPECT_FALSE(MapScreen::Get().GetRedraw());
  const bool panel = conf.ShowControlPanel();
  Game::ToggleControlPanel();
  EXPECT_EQ(conf.ShowControlPanel(), panel);

  // Hidden interface on a large screen: each toggle shows its window beside the others, then hides it.
  conf.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  StartGame(640, 480);
  for (const auto& t : kToggles) {
    // Only the tested window starts hidden; the first toggle must bring it back without hiding the
    // other three.
    show_all(true);
    (conf.*t.set)(false);
    t.toggle();
    for (const auto& other : kToggles) EXPECT_TRUE((conf.*other.shown)());
    // Clears the redraw requested by the first toggle, so that the one found at the end comes from
    // the second.
    MapScreen::Get().Redraw(0);
    t.toggle();
    EXPECT_FALSE((conf.*t.shown)());
    EXPECT_TRUE(MapScreen::Get().GetRedraw());
  }

  // The small screen shows one window at a time.
  const std::string config = (scratch_.Path() / "small.cfg").string();
  std::filesystem::create_directories(scratch_.Path());
  {
    FILE* f = std::fopen(config.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("videomode = 320x240\n", f);
    std::fclose(f);
  }
  ASSERT_TRUE(conf.Read(config));
  conf.SetLocalPrefix(data_->Path().c_str());
  conf.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  ASSERT_TRUE(conf.SmallScreen());
  StartGame(320, 240);
  for (const auto& t : kToggles) {
    // The other three windows start shown, so the toggle has to hide them as well as show its own.
    show_all(true);
    (conf.*t.set)(false);
    t.toggle();
    // Comparing the member pointers is true only for the toggled window's own row, so that window
    // must be shown and the rest hidden.
    for (const auto& other : kToggles) EXPECT_EQ((conf.*other.shown)(), other.shown == t.shown);
  }
}

}  // namespace
