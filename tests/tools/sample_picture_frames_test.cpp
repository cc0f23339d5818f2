#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/display.h"
#include "game/flow_fixture.h"
#include "game/menu_states.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "sample_data/art_catalogue.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"

namespace {

// The pixels that a screen drew on the display outside the frame of w x h centred on it, where the display was
// black; the mouse cursor is no part of the screen.
int LitOutsideCentredFrame(uint16_t w, uint16_t h) {
  Cursor::Get().Hide();
  const Display& display = Display::Get();
  const int left = (display.GetWidth() - w) / 2, top = (display.GetHeight() - h) / 2;
  int lit = 0;
  for (uint16_t y = 0; y < display.GetHeight(); ++y)
    for (uint16_t x = 0; x < display.GetWidth(); ++x) {
      const bool inside = x >= left && x < left + w && y >= top && y < top + h;
      if (!inside && !(TestScreen::PixelAt(display, x, y) == TestScreen::Rgb{})) ++lit;
    }
  return lit;
}

}  // namespace

// The menus between the main menu and the set-up draw their panel on the title picture: on a display larger than
// the title nothing of them shows beyond it.
TEST_F(FlowTest, TheMenuPanelKeepsToTheTitlePictureOnALargerDisplay) {
  struct Menu {
    const char* name;
    std::function<int()> run;
  };
  const Menu kMenus[] = {
      {"new game", Game::NewGame},
      {"multi-player", Game::NewMulti},
      {"player count", Game::SelectCountPlayers},
  };
  const Sprite& title = AGG::GetICN(ICN::HEROES, 0);
  for (const Menu& menu : kMenus) {
    // Hidden first, so that what an earlier screen left under the cursor is not put back on the black display.
    Cursor::Get().Hide();
    TestScreen::Use(1024, 768).Fill(0);
    ScriptedInput::Key(SDLK_ESCAPE);
    menu.run();
    EXPECT_EQ(LitOutsideCentredFrame(title.GetWidth(), title.GetHeight()), 0) << menu.name;
  }
  TestScreen::Save("menu_panel_on_a_larger_display");
}

// The town screen draws each town picture at the picture's own place on the town, the Barbarian's drifting cloud
// uncut: every frame lies within the town.
TEST(SamplePictures, EveryTownPictureLiesWithinTheTown) {
  const SampleData::SpriteFileSpec town = SampleData::FindSpriteFile("TOWNBKG0");
  for (const SampleData::SpriteFileSpec& file : SampleData::SpriteFiles()) {
    if (!file.name.starts_with("TWN")) continue;
    for (int frame = 0; frame < file.frames; ++frame) {
      const SampleData::Sprite s = file.paint(file, frame);
      EXPECT_TRUE(s.x >= 0 && s.y >= 0 && s.x + s.canvas.Width() <= town.width &&
                  s.y + s.canvas.Height() <= town.height)
          << file.name << " frame " << frame << ": " << s.canvas.Width() << " x " << s.canvas.Height() << " at (" << s.x
          << ", " << s.y << ")";
    }
  }
}
