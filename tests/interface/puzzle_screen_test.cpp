#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/local_event.h"
#include "gui/cursor.h"
#include "interface/adventure_fixture.h"
#include "interface/buttons_panel.h"
#include "interface/radar.h"
#include "world/puzzle.h"

namespace {
using Interface::GameArea;

// What the script's F12 sees: the display is saved and two pixels are read.
struct Look {
  std::string name;
  Point open_at;
  Point closed_at;
  TestScreen::Rgb open;
  TestScreen::Rgb closed;
};
Look g_look;

void LookAtTheScreen(std::int32_t sym, std::uint16_t) {
  if (sym != SDLK_F12) return;
  TestScreen::Save(g_look.name);
  g_look.open = TestScreen::PixelAt(Display::Get(), g_look.open_at.x, g_look.open_at.y);
  g_look.closed = TestScreen::PixelAt(Display::Get(), g_look.closed_at.x, g_look.closed_at.y);
}

class PuzzleScreenTest : public AdventureTest {
 protected:
  // A game on this display in which a quarter of the obelisks are seen: twelve pieces of zone 1 are open.
  ObeliskPuzzle QuarterOpen(std::uint16_t w, std::uint16_t h) {
    LoadMap(SmallMap());
    StartGame(w, h);
    GameArea::GenerateUltimateArtifactAreaSurface(20 + 20 * 36, world.GetPuzzleSurface());
    ObeliskPuzzle puzzle;
    puzzle.Update(1, 4);
    return puzzle;
  }

  // Runs the screen until its pieces have faded, looks at an open and a closed piece, then leaves
  // by the ready key. `picture` is where the screen draws the picture.
  static void RunAndLook(ObeliskPuzzle& puzzle, const std::string& name, Point picture) {
    // The centre of a piece as drawn: its offset, less the frame of 16 that the offsets allow for.
    auto centre = [&picture](std::uint8_t piece) {
      const Sprite& sprite = AGG::GetICN(ICN::PUZZLE, piece);
      return Point(static_cast<std::int16_t>(picture.x + sprite.x - 16 + sprite.GetWidth() / 2),
                   static_cast<std::int16_t>(picture.y + sprite.y - 16 + sprite.GetHeight() / 2));
    };
    ASSERT_TRUE(puzzle.GetPieces().test(puzzle.GetZone1()[0]));
    ASSERT_FALSE(puzzle.GetPieces().test(puzzle.GetZone1()[23]));
    g_look = Look{name, centre(puzzle.GetZone1()[0]), centre(puzzle.GetZone1()[23]), {}, {}};
    LocalEvent& le = LocalEvent::Get();
    le.SetStateDefaults();
    le.SetGlobalFilterKeysEvents(LookAtTheScreen);
    le.SetGlobalFilter(true);
    ScriptedInput::Idle(20000);
    ScriptedInput::Key(SDLK_F12);
    ScriptedInput::Key(SDLK_RETURN);
    puzzle.ShowDialog();
    le.SetGlobalFilter(false);
    le.SetGlobalFilterKeysEvents(nullptr);
  }
};

TEST_F(PuzzleScreenTest, OpenPiecesFadeToThePictureOnTheClassicPanel) {
  ObeliskPuzzle puzzle = QuarterOpen(640, 480);
  const TestScreen::Rgb view = At(100, 100);
  const Rect buttons = Interface::ButtonsPanel::Get().GetArea();
  const TestScreen::Rgb button =
      At(static_cast<std::uint16_t>(buttons.x + 18), static_cast<std::uint16_t>(buttons.y + 18));
  RunAndLook(puzzle, "puzzle_panel", Point(16, 16));
  EXPECT_NE(g_look.open, g_look.closed);
  // The panel takes the radar's place only; the view and the panels below come back as they were.
  EXPECT_EQ(At(100, 100), view);
  EXPECT_EQ(At(static_cast<std::uint16_t>(buttons.x + 18), static_cast<std::uint16_t>(buttons.y + 18)), button);
}

TEST_F(PuzzleScreenTest, ClosingByTheButtonLeavesNoPieceOfTheScreenUnderThePointer) {
  // The pointer stands on the exit button when it is clicked: what it covered there must not come back over the
  // radar that the panel gives back, nor over the map that the window gives back.
  const struct { std::uint16_t w, h; } kDisplays[] = {{640, 480}, {800, 600}};
  for (const auto& size : kDisplays) {
    ObeliskPuzzle puzzle = QuarterOpen(size.w, size.h);
    const Surface& picture = world.GetPuzzleSurface();
    const Rect radar = Interface::Radar::Get().GetArea();
    const Point inner(static_cast<std::int16_t>((size.w - 32 - picture.GetWidth()) / 2 + 16),
                      static_cast<std::int16_t>((size.h - picture.GetHeight() - 64) / 2 + 16));
    const Point exit = size.w == 640 ? Point(static_cast<std::int16_t>(radar.x + 32 + 20),
                                             static_cast<std::int16_t>(radar.y + radar.h - 37 + 10))
                                     : Point(static_cast<std::int16_t>(inner.x + picture.GetWidth() / 2 - 40 + 20),
                                             static_cast<std::int16_t>(inner.y + picture.GetHeight() + 5 + 10));
    auto look = [&exit] {
      std::vector<TestScreen::Rgb> pixels;
      for (int y = exit.y - 10; y < exit.y + 30; ++y)
        for (int x = exit.x - 20; x < exit.x + 40; ++x)
          pixels.push_back(At(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)));
      return pixels;
    };
    const std::vector<TestScreen::Rgb> before = look();
    // As in the game, the pointer follows the mouse.
    LocalEvent& le = LocalEvent::Get();
    le.SetStateDefaults();
    le.SetGlobalFilterMouseEvents(Cursor::Redraw);
    le.SetGlobalFilter(true);
    ScriptedInput::Idle(20000);
    ScriptedInput::Click(exit.x, exit.y);
    puzzle.ShowDialog();
    Cursor::Get().Hide();
    le.SetGlobalFilter(false);
    le.SetGlobalFilterMouseEvents(nullptr);
    EXPECT_TRUE(look() == before) << size.w << " x " << size.h;
  }
}

TEST_F(PuzzleScreenTest, AWiderDisplayFramesThePicture) {
  ObeliskPuzzle puzzle = QuarterOpen(800, 600);
  const Surface& picture = world.GetPuzzleSurface();
  // The window's inner area: centred, inside its border of 16.
  const Point inner(static_cast<std::int16_t>((800 - 32 - picture.GetWidth()) / 2 + 16),
                    static_cast<std::int16_t>((600 - picture.GetHeight() - 64) / 2 + 16));
  RunAndLook(puzzle, "puzzle_framed", inner);
  EXPECT_NE(g_look.open, g_look.closed);
}
}  // namespace
