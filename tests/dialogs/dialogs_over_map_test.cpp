#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialogs/file_dialog.h"
#include "game/adventure_commands.h"
#include "game/game_main.h"
#include "interface/adventure_fixture.h"

using namespace ScriptedInput;

namespace {
std::vector<TestScreen::Rgb> Pixels() {
  Cursor::Get().Hide();
  const Display& display = Display::Get();
  std::vector<TestScreen::Rgb> pixels;
  for (uint16_t y = 0; y < display.GetHeight(); ++y)
    for (uint16_t x = 0; x < display.GetWidth(); ++x) pixels.push_back(TestScreen::PixelAt(display, x, y));
  return pixels;
}

// The first pixel that differs, or an empty text.
std::string FirstMark(const std::vector<TestScreen::Rgb>& before, const std::vector<TestScreen::Rgb>& after) {
  const uint16_t width = Display::Get().GetWidth();
  for (size_t i = 0; i < before.size(); ++i)
    if (!(before[i] == after[i])) return std::to_string(i % width) + ", " + std::to_string(i / width);
  return "";
}

// The mouse over every part of the display, a pass at a time.
void SweepTheMouse() {
  const Display& display = Display::Get();
  for (int y = 5; y < display.GetHeight(); y += 37)
    for (int x = 3; x < display.GetWidth(); x += 41) MouseMove(x, y);
}

class DialogsOverMapTest : public AdventureTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AdventureTest::SetUp();
    if (GetParam()) {
      ASSERT_TRUE(Settings::Get().Read(scratch_.Write("tarvex.cfg", "videomode = 320x240\n").string()));
      Settings::Get().SetLocalPrefix(data_->Path().c_str());
    }
    Game::Init(nullptr);
    LoadMap(SmallMap());
    OpenFog();
    StartGame(GetParam() ? 320 : 640, GetParam() ? 240 : 480);
  }
  std::string Layout() const { return GetParam() ? "compact" : "full"; }
};
}  // namespace

TEST_P(DialogsOverMapTest, TheHeroScreenAndTheFileDialogLeaveTheMapAsItWas) {
  const std::vector<TestScreen::Rgb> before = Pixels();
  SweepTheMouse();
  Key(SDLK_ESCAPE);
  Game::OpenHeroDialog(*world.GetKingdom(Color::BLUE).GetHeroes().front());
  EXPECT_EQ(FirstMark(before, Pixels()), "") << "after the hero screen";
  TestScreen::Save("dialogs_map_after_hero_screen_" + Layout());

  Reset();
  SweepTheMouse();
  Key(SDLK_ESCAPE);
  std::string chosen;
  EXPECT_FALSE(Dialog::ChooseFileToSave(chosen));
  EXPECT_EQ(FirstMark(before, Pixels()), "") << "after the file dialog";
  TestScreen::Save("dialogs_map_after_file_dialog_" + Layout());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DialogsOverMapTest, ::testing::Values(false, true),
                         [](const auto& layout) { return layout.param ? "Compact" : "Full"; });

// The save by hand asks before it writes over a file of that name; the answer no is no failure.
TEST_F(AdventureTest, OnlyAConfirmedOverwriteOfASaveIsReported) {
  LoadMap(SmallMap());
  OpenFog();
  Game::Init(nullptr);
  StartGame(640, 480);
  Settings::Get().ExtSetModes(Settings::GAME_REWRITE_CONFIRM);
  struct Case {
    SDLKey answer;
    const char* message;  // null for none
    bool written;
  };
  for (const Case c : {Case{SDLK_ESCAPE, nullptr, false}, Case{SDLK_RETURN, "Game saved successfully.", true}}) {
    SCOPED_TRACE(c.answer);
    const std::filesystem::path file = data_->Write("files/save/newgame.sav", "old");
    ScriptedInput::Reset();
    DrawnText::Clear();
    Key(SDLK_RETURN);  // the file dialog, on the name it offers
    Key(c.answer);     // the overwrite question
    if (c.message != nullptr) Key(SDLK_RETURN);
    Game::SaveGameDialog();
    EXPECT_EQ(DrawnText::Find("The game could not be saved."), nullptr);
    if (DrawnText::isRecording() && c.message != nullptr) {
      EXPECT_NE(DrawnText::Find(c.message), nullptr);
    }
    EXPECT_EQ(data_->Read("files/save/newgame.sav") != "old", c.written);
    std::filesystem::remove(file);
  }
}
