/*
 * Checks the arithmetic that ties the map view to tiles and pixels: centring, scrolling, hit
 * testing, clipping and drawing a hero. The view's position is a first tile plus a pixel offset
 * into it, and the expected numbers follow from 32-pixel tiles, a 36x36 map and, at 640x480, a
 * 448x448 view that starts at (16, 16). Tests load the map, then choose modes and fog, and only
 * then call StartGame, which builds the view from those settings. The view is a shared object, so
 * a test centres it or starts the game again before relying on a position.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/heroes.h"
#include "interface/adventure_fixture.h"

namespace {

using Interface::GameArea;

// How far the view has scrolled, in pixels from the map's left or top edge.
int PixelX(const GameArea& area) { return area.GetTilesRect().x * 32 + area.GetScrollOffset().x; }
// Tile 10 with offset 48 gives 368, and so would tile 11 with offset 16; comparing the sum leaves
// the split between tile and offset out of the check.
int PixelY(const GameArea& area) { return area.GetTilesRect().y * 32 + area.GetScrollOffset().y; }

// The 448-pixel view spans 14 tiles, and the two spare ones give the offset its range of 0 to 64
// pixels.
TEST_F(AdventureTest, TheClassicViewHoldsTwoSpareTilesAndJumpsToCentreTheTile) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  GameArea& area = GameArea::Get();
  EXPECT_EQ(area.GetTilesRect(), Rect(0, 0, 16, 16));
  // Tile 18 starts at pixel 576 and must begin (448 - 32) / 2 = 208 pixels into the view, so the
  // view starts at 368, which is tile 10 plus 48.
  area.SetCenter(18, 18);
  EXPECT_EQ(area.GetTilesRect(), Rect(10, 10, 16, 16));
  EXPECT_EQ(area.GetScrollOffset(), Point(48, 48));
  // The centre tile starts 208 pixels into the 448-pixel view.
  EXPECT_EQ(area.GetIndexFromMousePoint(Point(16 + 208, 16 + 208)), 18 * 36 + 18);
  EXPECT_EQ(area.GetIndexFromMousePoint(Point(16 + 207, 16 + 208)), 18 * 36 + 17);

  // The edges put the map's first and last tiles on the view's edges.
  area.SetCenter(35, 0);
  // The last possible first tile is 36 - 16 = 20; with the full offset of 64 the view starts at
  // pixel 704 and ends at 704 + 447 = 1151, the last pixel of column 35.
  EXPECT_EQ(area.GetTilesRect().x, 20);
  EXPECT_EQ(area.GetScrollOffset(), Point(64, 0));
  EXPECT_EQ(area.GetIndexFromMousePoint(Point(16 + 447, 16)), 35);
  TestScreen::Save("adventure_classic_640x480_corner");
}

// From pixel 368 to 704 there are 336 pixels. Steps of 4, 8 and 16 divide that evenly, while a
// step of 32 reaches 688 and must then be cut to 16, which is what the std::min below expects.
TEST_F(AdventureTest, ScrollingMovesByTheStepAndNeverLeavesAnUndrawnStrip) {
  LoadMap(SmallMap());
  for (const std::uint8_t speed : {4, 8, 16, 32}) {
    Settings::Get().SetScrollSpeed(speed);
    StartGame(640, 480);
    GameArea& area = GameArea::Get();
    area.SetCenter(18, 18);
    // From the jump's offset of 48 right to the edge, then left to the other edge.
    constexpr int kLastPixel = 20 * 32 + 64;
    int before = PixelX(area);
    int steps = 0;
    // Scroll uses up the requested direction, so it is set again before each step. At the edge
    // SetScroll refuses it, and that ends the loop.
    for (area.SetScroll(GameArea::SCROLL_RIGHT); area.NeedScroll(); area.SetScroll(GameArea::SCROLL_RIGHT)) {
      area.Scroll();
      ASSERT_GE(area.GetScrollOffset().x, 0) << int(speed);
      // An offset above 64 would need a 17th tile, which the 16-tile window does not hold.
      ASSERT_LE(area.GetScrollOffset().x, 64) << int(speed);
      ASSERT_EQ(PixelX(area), std::min(before + speed, kLastPixel)) << int(speed);
      before = PixelX(area);
      // Stops the test if the view never reports the edge; the slowest speed needs only 84 steps.
      ASSERT_LT(++steps, 1000);
    }
    EXPECT_EQ(PixelX(area), kLastPixel);
    EXPECT_EQ(area.GetIndexFromMousePoint(Point(16 + 447, 100)) % 36, 35) << int(speed);
    for (area.SetScroll(GameArea::SCROLL_LEFT); area.NeedScroll(); area.SetScroll(GameArea::SCROLL_LEFT)) {
      area.Scroll();
      ASSERT_EQ(PixelX(area), std::max(before - speed, 0)) << int(speed);
      before = PixelX(area);
    }
    EXPECT_EQ(area.GetTilesRect().x, 0);
    EXPECT_EQ(area.GetScrollOffset().x, 0);
    // A diagonal moves both ways at once.
    area.SetScroll(GameArea::SCROLL_BOTTOM);
    area.SetScroll(GameArea::SCROLL_RIGHT);
    // The second SetScroll adds to the first instead of replacing it, so the cursor is the
    // diagonal one.
    EXPECT_EQ(area.GetScrollCursor(), Cursor::SCROLL_BOTTOMRIGHT);
    const int y = PixelY(area);
    area.Scroll();
    EXPECT_EQ(PixelX(area), speed);
    EXPECT_EQ(PixelY(area), y + speed);
    EXPECT_FALSE(area.NeedScroll());
  }
}

TEST_F(AdventureTest, CentringOneTileAwayGlidesOneStep) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  GameArea& area = GameArea::Get();
  area.SetCenter(18, 18);
  const int x = PixelX(area);
  const int y = PixelY(area);
  // The new centre is one tile away on both axes, so the view moves by one scroll step on each
  // axis and does not jump the full 32 pixels.
  area.SetCenter(19, 17);
  EXPECT_EQ(PixelX(area), x + Settings::Get().ScrollSpeed());
  EXPECT_EQ(PixelY(area), y - Settings::Get().ScrollSpeed());
  // The same window origin keeps the pixel offset.
  const Point offset = area.GetScrollOffset();
  // The window's first tile is the centre minus 8, so this asks for the origin the view already
  // has.
  area.SetCenter(area.GetTilesRect().x + 8, area.GetTilesRect().y + 8);
  EXPECT_EQ(area.GetScrollOffset(), offset);
}

TEST_F(AdventureTest, AViewLargerThanTheMapShowsTheWholeMapOnBlack) {
  LoadMap(SmallMap());
  Settings::Get().ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  OpenFog();
  StartGame(1920, 1080);
  GameArea& area = GameArea::Get();
  // The height gives 1080 / 32 = 33 whole tiles plus 2 spare, 35 in all; the width would hold more
  // than the map has and is cut to its 36 columns.
  EXPECT_EQ(area.GetTilesRect(), Rect(0, 0, 36, 35));
  area.SetScroll(GameArea::SCROLL_RIGHT);
  EXPECT_FALSE(area.NeedScroll());
  for (area.SetScroll(GameArea::SCROLL_BOTTOM); area.NeedScroll(); area.SetScroll(GameArea::SCROLL_BOTTOM))
    area.Scroll();
  // The map is 1152 pixels high, so 1152 - 1080 = 72 pixels remain to scroll, which is one tile
  // plus 40.
  EXPECT_EQ(area.GetTilesRect(), Rect(0, 1, 36, 35));
  EXPECT_EQ(area.GetScrollOffset(), Point(0, 40));
  // Past the map's last column there is no tile.
  EXPECT_EQ(area.GetIndexFromMousePoint(Point(36 * 32 - 1, 10)), 2 * 36 + 35);
  EXPECT_EQ(area.GetIndexFromMousePoint(Point(36 * 32, 10)), -1);
  area.Redraw(Display::Get(), GameArea::LEVEL_ALL);
  EXPECT_EQ(At(1900, 500), (TestScreen::Rgb{0, 0, 0}));
  EXPECT_EQ(At(36 * 32 + 1, 10), (TestScreen::Rgb{0, 0, 0}));
  TestScreen::Save("adventure_hide_interface_1920x1080");
}

TEST_F(AdventureTest, TileAlignedViewsScrollByWholeTiles) {
  LoadMap(SmallMap());
  Settings::Get().SetTileAlignedMode();
  StartGame(640, 480);
  GameArea& area = GameArea::Get();
  // Without pixel offsets there is no need for spare tiles: 448 / 32 is exactly 14.
  EXPECT_EQ(area.GetTilesRect(), Rect(0, 0, 14, 14));
  area.SetCenter(18, 18);
  EXPECT_EQ(area.GetScrollOffset(), Point(0, 0));
  const int x = area.GetTilesRect().x;
  area.SetScroll(GameArea::SCROLL_RIGHT);
  area.Scroll();
  EXPECT_EQ(area.GetTilesRect().x, x + 1);
  EXPECT_EQ(area.GetScrollOffset(), Point(0, 0));
}

// Integer division rounds towards zero: y = 15 is -1 from the view's top and -1 / 32 is still row
// 0, as is -31 / 32. Only -32 gives row -1 and so no tile.
TEST_F(AdventureTest, APointerAboveTheFirstRowCountsByTruncation) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  const GameArea& area = GameArea::Get();
  // clang-format off
  const struct { Point p; std::int32_t index; } kPoints[] = {
      {{20, 16}, 0}, {{20, 15}, 0}, {{20, 16 - 31}, 0}, {{20, 16 - 32}, -1},
      {{16 + 32, 16 + 32}, 37}, {{16 + 447, 16 + 447}, 13 * 36 + 13},
  };
  // clang-format on
  for (const auto& point : kPoints) EXPECT_EQ(area.GetIndexFromMousePoint(point.p), point.index) << point.p.y;
}

TEST_F(AdventureTest, TheMapEdgesRefuseScrollsThatCannotMove) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  GameArea& area = GameArea::Get();
  area.SetScroll(GameArea::SCROLL_LEFT);
  area.SetScroll(GameArea::SCROLL_TOP);
  EXPECT_FALSE(area.NeedScroll());
  // At the top-left corner the view could still move right or down, so a refusal here shows that
  // this value is taken for neither.
  area.SetScroll(0x10);
  EXPECT_FALSE(area.NeedScroll());
  area.SetCenter(35, 35);
  area.SetScroll(GameArea::SCROLL_RIGHT);
  area.SetScroll(GameArea::SCROLL_BOTTOM);
  EXPECT_FALSE(area.NeedScroll());
  EXPECT_EQ(area.GetScrollCursor(), 0);
}

TEST_F(AdventureTest, BlitOnTileClipsToTheView) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  const GameArea& area = GameArea::Get();
  Display& display = Display::Get();
  Surface block(32, 32);
  block.Fill(block.MapRGB(250, 0, 250));
  // Shifted 16 pixels left, half of the block falls outside the view. The result tells whether any
  // part was drawn.
  EXPECT_TRUE(area.BlitOnTile(display, block, -16, 0, Point(0, 0)));
  EXPECT_EQ(At(16, 20), (TestScreen::Rgb{250, 0, 250}));
  EXPECT_NE(At(15, 20), (TestScreen::Rgb{250, 0, 250}));
  // Column 15 belongs to the 16-tile window but starts 480 pixels in, past the 448 visible ones.
  EXPECT_FALSE(area.BlitOnTile(display, block, 0, 0, Point(15, 0)));
  EXPECT_FALSE(area.BlitOnTile(display, block, -32, 0, Point(0, 0)));
}

}  // namespace

namespace {

// Holds only while the view is unscrolled: tile 12 gives 16 + 384 + 16 = 416.
Point TileCentre(int x, int y) { return Point(std::int16_t(16 + 32 * x + 16), std::int16_t(16 + 32 * y + 16)); }

TEST_F(AdventureTest, DimensionDoorTakesOnlyAClearTileInRange) {
  LoadMap(SmallMap());
  OpenFog();
  world.GetTiles(12 + 12 * 36).SetFog(Color::BLUE);
  StartGame(640, 480);
  const std::int32_t from = 10 + 12 * 36;
  Interface::MapScreen& screen = Interface::MapScreen::Get();

  // Fogged, water for a hero on land, too far: each click is ignored; then a good tile.
  for (const Point& p : {TileCentre(12, 12), TileCentre(2, 2), TileCentre(10, 3), TileCentre(13, 12)})
    ScriptedInput::Click(p.x, p.y);
  // The call works through the queued clicks until one is accepted. Column 13 is exactly 3 away
  // from column 10, so the limit is inclusive.
  EXPECT_EQ(screen.GetDimensionDoorDestination(from, 3, false), 13 + 12 * 36);
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::MOVE);

  // The right button gives up.
  ScriptedInput::Click(TileCentre(2, 2).x, TileCentre(2, 2).y);
  ScriptedInput::MousePress(100, 100, SDL_BUTTON_RIGHT);
  EXPECT_EQ(screen.GetDimensionDoorDestination(from, 3, false), -1);
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAR_NONE);
  // The right button was pressed without a release, so the script is reset before the boat part.
  ScriptedInput::Reset();

  // On a boat only water will do.
  ScriptedInput::Click(TileCentre(3, 3).x, TileCentre(3, 3).y);
  EXPECT_EQ(screen.GetDimensionDoorDestination(3 + 5 * 36, 3, true), 3 + 3 * 36);
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::BOAT);
}

}  // namespace

TEST_F(AdventureTest, AHeroDrawnAloneLandsOnItsTileWhileTheViewIsScrolled) {
  LoadMap(SmallMap().Hero(Color::BLUE, 1, {18, 18}));
  OpenFog();
  StartGame(640, 480);
  GameArea& area = GameArea::Get();
  area.SetCenter(18, 18);
  ASSERT_EQ(area.GetScrollOffset(), Point(48, 48));
  const Heroes* hero = world.GetHeroes(18 * 36 + 18);
  ASSERT_NE(hero, nullptr);

  Display& display = Display::Get();
  display.Fill(display.GetColor(0));
  // The background is read back from the display, so that it is compared in the same form as the
  // drawn pixels.
  const TestScreen::Rgb empty = At(0, 0);
  hero->RedrawInGameArea(display, false);
  int left = 640, right = -1;
  for (std::uint16_t y = 0; y < 480; ++y)
    for (std::uint16_t x = 0; x < 640; ++x)
      if (At(x, y) != empty) {
        left = std::min<int>(left, x);
        right = std::max<int>(right, x);
      }
  // With nothing drawn, left stays 640 and right stays -1, and this stops the test before the
  // middle is computed.
  ASSERT_LE(left, right);
  // The tile's column starts 208 pixels into the view, which starts 16 pixels in.
  const int middle = (left + right) / 2;
  EXPECT_GE(middle, 16 + 208);
  EXPECT_LT(middle, 16 + 208 + 32);
}

TEST_F(AdventureTest, AFadingHeroOnTheTopRowStaysInsideTheView) {
  LoadMap(SmallMap().Hero(Color::BLUE, 1, {18, 0}));
  OpenFog();
  StartGame(640, 480);
  GameArea& area = GameArea::Get();
  area.SetCenter(18, 0);
  ASSERT_EQ(area.GetTilesRect().y, 0);
  const Heroes* hero = world.GetHeroes(18);
  ASSERT_NE(hero, nullptr);
  const Rect view = area.GetArea();
  ASSERT_GT(view.y, 0);

  // The fade shows the mouse cursor between frames: it stays in the middle, wherever an earlier test left it.
  Cursor::Get().SpriteCursor::Show(320, 240);
  Cursor::Get().Hide();
  // The figure is taller than its tile; the border above the view keeps its pixels.
  std::vector<TestScreen::Rgb> border;
  for (std::uint16_t y = 0; y < view.y; ++y)
    for (std::uint16_t x = 0; x < 640; ++x) border.push_back(At(x, y));
  ScriptedInput::Idle(400);
  hero->FadeIn();
  std::size_t changed = 0, n = 0;
  // The same row-by-row walk as above, so that n meets the saved pixels in the order they were
  // stored.
  for (std::uint16_t y = 0; y < view.y; ++y)
    for (std::uint16_t x = 0; x < 640; ++x) changed += At(x, y) != border[n++];
  EXPECT_EQ(changed, 0u);
}
