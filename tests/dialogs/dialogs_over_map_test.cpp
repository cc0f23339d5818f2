#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialogs/file_dialog.h"
#include "game/adventure_commands.h"
#include "game/game_main.h"
#include "game/saved_game.h"
#include "interface/adventure_fixture.h"
#include "support/swapped_name.h"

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

TEST_P(DialogsOverMapTest, ALongTypedNameStaysInItsFieldAndLeavesNoMarkOnTheMap) {
  const std::vector<TestScreen::Rgb> before = Pixels();
  const Display& display = Display::Get();
  const Sprite& back = AGG::GetICN(ICN::REQBKG, 0);
  const uint16_t height = GetParam() ? 224 : back.GetHeight();
  const Point corner(int16_t((display.GetWidth() - back.GetWidth()) / 2), int16_t((display.GetHeight() - height) / 2));
  const Rect field(int16_t(corner.x + 45), int16_t(corner.y + (GetParam() ? 148 : 286)), 260, 16);
  Click(field.x + 130, field.y + 8);
  if (Settings::Get().PocketPC()) Key(SDLK_ESCAPE);  // the on-screen keyboard, which empties the name
  for (int i = 0; i < 300; ++i) Key(SDLK_w);
  Key(SDLK_ESCAPE);
  std::string chosen;
  EXPECT_FALSE(Dialog::ChooseFileToSave(chosen));
  EXPECT_EQ(FirstMark(before, Pixels()), "") << "after the file dialog";
  if (DrawnText::isRecording()) {
    // The name line as the last key left it.
    const DrawnText::Text* shown = nullptr;
    for (const DrawnText::Text& text : DrawnText::All())
      if (text.text.ends_with("ww_")) shown = &text;
    ASSERT_NE(shown, nullptr);
    const int width = Font::TextWidth(shown->text, shown->font);
    EXPECT_GE(shown->x, field.x);
    EXPECT_LE(shown->x + width, field.x + field.w);
    EXPECT_GT(width, field.w - 20) << "the field shows as much of the name as fits";
  }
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

// A link put in place of the save's temporary while it is written is never moved over the old save, and
// the player is told that the game was not saved.
TEST_F(AdventureTest, ASaveWhoseTemporaryIsReplacedIsReportedAsFailedAndKeepsTheOldSave) {
  LoadMap(SmallMap());
  OpenFog();
  Game::Init(nullptr);
  StartGame(640, 480);
  const std::filesystem::path save = data_->Path() / "files/save/newgame.sav";
  ASSERT_TRUE(Game::Save(save.string()));
  const std::string old = data_->Read("files/save/newgame.sav");
  const std::filesystem::path theirs = data_->Write("theirs", "not a saved game");
  Key(SDLK_RETURN);  // the file dialog, on the name it offers
  Key(SDLK_RETURN);  // the message
  std::filesystem::path swapped;
  {
    const SwappedName swap(save.parent_path(), theirs, SwappedName::At::kSync, SwappedName::Link::kSymbolic);
    Game::SaveGameDialog();
    swapped = swap.Swapped();
  }
  EXPECT_FALSE(swapped.empty());
  if (DrawnText::isRecording()) {
    // The message box breaks the text over two lines.
    EXPECT_NE(DrawnText::Find("The game could not be"), nullptr);
    EXPECT_NE(DrawnText::Find("saved."), nullptr);
    EXPECT_EQ(DrawnText::Find("Game saved successfully."), nullptr);
  }
  EXPECT_TRUE(data_->Read("files/save/newgame.sav") == old) << "the old save is replaced";
  EXPECT_TRUE(Game::Load(save.string()));
  for (const std::filesystem::path& file : {save, theirs, swapped}) std::filesystem::remove(file);
}
