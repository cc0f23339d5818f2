/*
 * Checks the radar by reading single pixels of the drawn display and comparing them with palette
 * colours. The tests build a small map, start a game and mostly lift the fog for blue before a
 * redraw, since fogged tiles are painted black. Pixel positions follow from the radar's corner at
 * (480, 16) and the size of a tile's square, which shrinks as the map grows. The click test goes
 * the other way: scripted mouse events pass through the radar and move the map view.
 */
#include <gtest/gtest.h>

#include "interface/adventure_fixture.h"
#include "world/ground.h"
#include "world/tiles.h"

namespace {

using Interface::Radar;

void ClearFog(std::uint32_t color) {
  for (std::int32_t i = 0; i < world.w() * world.h(); ++i) world.GetTiles(i).ClearFog(color);
}

TEST_F(AdventureTest, TheRadarPaintsGroundsOwnersAndFog) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  // A 36-wide map: 4 x 4 pixels a tile, from the radar's corner at (480, 16).
  auto tile = [](int x, int y) { return At(std::uint16_t(480 + 4 * x + 1), std::uint16_t(16 + 4 * y + 1)); };
  EXPECT_EQ(tile(1, 1), (TestScreen::Rgb{0, 0, 0})) << "all fogged before the turn opens it";

  ClearFog(Color::BLUE);
  Radar::Get().Redraw();
  EXPECT_EQ(tile(1, 1), Palette(Radar::GetPaletteIndexFromGround(Maps::Ground::WATER)));
  EXPECT_EQ(tile(20, 1), Palette(Radar::GetPaletteIndexFromGround(Maps::Ground::GRASS)));
  // Tile (8, 8) is read at x = 480 + 32 + 1 = 513, y = 16 + 32 + 1 = 49, one pixel inside its
  // square.
  EXPECT_EQ(tile(8, 8), Palette(71)) << "the blue castle";
  EXPECT_EQ(tile(25, 25), Palette(189)) << "the red castle";
  EXPECT_EQ(tile(10, 12), Palette(71)) << "the blue hero";

  // Fog on the red castle hides its colour; the developer sees through it.
  world.GetTiles(25 + 25 * 36).SetFog(Color::BLUE);
  Radar::Get().Redraw();
  EXPECT_EQ(tile(25, 25), (TestScreen::Rgb{0, 0, 0}));
  Settings::Get().SetDebug(0x8000);
  Radar::Get().Redraw();
  EXPECT_EQ(tile(25, 25), Palette(189));
}

TEST_F(AdventureTest, TheRadarGroundColours) {
  // clang-format off
  const struct { std::uint16_t ground; std::uint8_t index; } kColours[] = {
      {Maps::Ground::DESERT, 112}, {Maps::Ground::SNOW, 10}, {Maps::Ground::SWAMP, 160},
      {Maps::Ground::WASTELAND, 214}, {Maps::Ground::BEACH, 198}, {Maps::Ground::LAVA, 25},
      {Maps::Ground::DIRT, 48}, {Maps::Ground::GRASS, 96}, {Maps::Ground::WATER, 240},
      {Maps::Ground::UNKNOWN, 0}, {Maps::Ground::ALL, 0},
  };
  // clang-format on
  for (const auto& row : kColours) EXPECT_EQ(Radar::GetPaletteIndexFromGround(row.ground), row.index) << row.ground;
  // No colour and a single colour both have an entry; a mask of two colours has none and gives
  // null.
  EXPECT_NE(Radar::Get().GetColor(Color::NONE), nullptr);
  EXPECT_NE(Radar::Get().GetColor(Color::PURPLE), nullptr);
  EXPECT_EQ(Radar::Get().GetColor(Color::BLUE | Color::RED), nullptr);
}

TEST_F(AdventureTest, TheViewRectangleFollowsTheMapView) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  ClearFog(Color::BLUE);
  Interface::GameArea::Get().SetCenter(18, 18);
  Radar::Get().Redraw();
  // The window's 16 columns make 64 pixels; its first tile (10, 10) sits 40 pixels in.
  const TestScreen::Rgb frame = Palette(64);
  // The frame's top edge covers x = 520 to 583, so the pixel at 584 is the first one beyond it.
  EXPECT_EQ(At(480 + 40, 16 + 40), frame);
  EXPECT_EQ(At(480 + 40 + 63, 16 + 40), frame);
  EXPECT_NE(At(480 + 40 + 64, 16 + 40), frame);
  TestScreen::Save("adventure_classic_640x480_centred");
}

TEST_F(AdventureTest, AClickOnTheRadarCentresTheView) {
  LoadMap(SmallMap());
  StartGame(640, 480);
  ScriptedInput::Click(480 + 4 * 30, 16 + 4 * 30);
  Interface::MapScreen& screen = Interface::MapScreen::Get();
  // Drawing first settles the pending redraw, so that the request found after the click comes from
  // the click.
  screen.Redraw(0);
  LocalEvent& le = LocalEvent::Get();
  while (VirtualSdl::Pending() != 0) {
    le.HandleEvents(false);
    Radar::Get().QueueEventProcessing();
  }
  // Tile 30 less half the view's 16 columns would be 22, but the view stops at the map's edge: 36
  // - 16 = 20.
  EXPECT_EQ(Interface::GameArea::Get().GetTilesRect().x, 20);
  EXPECT_TRUE(screen.GetRedraw());
  screen.Redraw(0);
  // Again on the same place: nothing to redraw.
  ScriptedInput::Click(480 + 4 * 30, 16 + 4 * 30);
  while (VirtualSdl::Pending() != 0) {
    le.HandleEvents(false);
    Radar::Get().QueueEventProcessing();
  }
  EXPECT_FALSE(screen.GetRedraw());
}

TEST_F(AdventureTest, LargeMapsGiveTwoPixelSquares) {
  LoadMap(SmallMap(72));
  StartGame(640, 480);
  ClearFog(Color::BLUE);
  Radar::Get().Redraw();
  EXPECT_EQ(At(480 + 2 * 8, 16 + 2 * 8), Palette(71));
  // Row 1 covers y = 18 and 19; the second of them is read here.
  EXPECT_EQ(At(480 + 2 * 20, 16 + 2 * 1 + 1), Palette(96));
  EXPECT_EQ(At(480 + 2 * 1, 16 + 2 * 1), Palette(240));
}

}  // namespace
