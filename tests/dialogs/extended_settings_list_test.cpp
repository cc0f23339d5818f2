/*
 * Checks which extended options are listed for the current settings, and how the list dialog
 * toggles and saves them. A click changes the shared settings at once, while the options file is
 * written only when the dialog ends with OK. Tests therefore note the values before they run the
 * dialog and look at both the settings and the file afterwards. Rows are clicked by position, so
 * the points depend on the display size.
 */
#include "dialogs/extended_settings_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "dialog_fixture.h"

using namespace ScriptedInput;

namespace {
// On a 320 x 240 display the inner area's corner is at (0, 8) and the four rows are 42 pixels high from y 38.
Point Row(int row) { return Point(60, int16_t(8 + 30 + 42 * row + 10)); }
void ClickAt(const Point& at) { Click(at.x, at.y); }

// The ids are asked for anew on every call, so the answer follows the settings as they are at that
// moment.
bool Listed(std::uint32_t id) {
  const std::vector<std::uint32_t> ids = ExtendedSettingsIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class ExtendedSettingsTest : public DialogTest {
 protected:
  void Small() {
    Configure("videomode = 320x240\n");
    Screen(320, 240);
  }
  // Each test has its own new directory, so the file exists only if a dialog in this test saved
  // it. A check that nothing was saved has to come before the first OK.
  bool OptionsWritten() const { return std::filesystem::exists(dir_->Path() / "tarvex.bin"); }
};
}  // namespace

TEST_F(ExtendedSettingsTest, TheListDependsOnTheScreenAndOtherOptions) {
  Configure("videomode = 640x480\n");
  EXPECT_EQ(ExtendedSettingsIds().size(), 54u);
  EXPECT_TRUE(Listed(Settings::GAME_USE_FADE));
  EXPECT_FALSE(Listed(Settings::POCKET_TAP_MODE));
  EXPECT_FALSE(Listed(Settings::GAME_SHOW_SDL_LOGO));
  // Some options are listed only while another allows them: banning the week-of events hides their
  // newer version, and turning autosave off hides its begin-of-day choice.
  Settings::Get().ExtSetModes(Settings::WORLD_BAN_WEEK_OF);
  EXPECT_FALSE(Listed(Settings::WORLD_NEW_VERSION_WEEK_OF));
  Settings::Get().ExtResetModes(Settings::GAME_AUTOSAVE_ON);
  EXPECT_FALSE(Listed(Settings::GAME_AUTOSAVE_BEGIN_OF_DAY));

  // Starts from default settings again, so that the options changed above do not affect the count
  // for the larger screen.
  Settings::Get() = Settings();
  Configure("videomode = 800x600\n");
  EXPECT_EQ(ExtendedSettingsIds().size(), 53u);

  // Small screens are pocket-PC screens: no castle options, the pocket options instead.
  Configure("videomode = 320x240\n");
  EXPECT_FALSE(Listed(Settings::CASTLE_ALLOW_GUARDIANS));
  EXPECT_FALSE(Listed(Settings::GAME_DYNAMIC_CASTLE_INTERFACE));
  EXPECT_TRUE(Listed(Settings::POCKET_TAP_MODE));
  EXPECT_EQ(ExtendedSettingsIds().front(), std::uint32_t(Settings::GAME_REWRITE_CONFIRM));
}

TEST_F(ExtendedSettingsTest, AClickTogglesAtOnceAndOnlyOkSavesTheOptions) {
  Small();
  Settings& conf = Settings::Get();
  const bool rewrite = conf.ExtGameRewriteConfirm();
  const bool focus = conf.ExtGameRememberLastFocus();
  ClickAt(Row(0));
  // Three clicks on one row end at the opposite value. An even number would end where it began and
  // could not be told from clicks that did nothing.
  ClickAt(Row(2));
  ClickAt(Row(2));
  ClickAt(Row(2));
  Key(SDLK_ESCAPE);
  Dialog::ExtendedSettingsList(false);
  EXPECT_NE(conf.ExtGameRewriteConfirm(), rewrite) << "a cancelled toggle stays";
  EXPECT_NE(conf.ExtGameRememberLastFocus(), focus);
  EXPECT_FALSE(OptionsWritten());
  EXPECT_TRUE(ScreenWhollyRestored());

  Reset();
  // The cancelled run left this option inverted, so one more toggle brings it back to its first
  // value, and this time OK writes the file.
  ClickAt(Row(0));
  Snapshot("extended_settings");
  Key(SDLK_RETURN);
  Dialog::ExtendedSettingsList(false);
  EXPECT_EQ(conf.ExtGameRewriteConfirm(), rewrite);
  EXPECT_TRUE(OptionsWritten());
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Tarvex Settings"));
    EXPECT_TRUE(DrawnWrapped("game: always confirm for rewrite savefile"));
  }
}

TEST_F(ExtendedSettingsTest, ReadOnlyChangesNothingButOkStillSaves) {
  Small();
  Settings& conf = Settings::Get();
  const bool rewrite = conf.ExtGameRewriteConfirm();
  ClickAt(Row(0));
  Key(SDLK_PAGEDOWN);
  // After the page key this row is the evil interface option, which is off by default, so it must
  // still be off at the end.
  ClickAt(Row(1));
  Key(SDLK_RETURN);
  Dialog::ExtendedSettingsList(true);
  EXPECT_EQ(conf.ExtGameRewriteConfirm(), rewrite);
  EXPECT_EQ(conf.ExtGameEvilInterface(), false);
  EXPECT_TRUE(OptionsWritten());
}

TEST_F(ExtendedSettingsTest, ThePageKeysReachTheLaterOptions) {
  Small();
  Settings& conf = Settings::Get();
  ASSERT_FALSE(conf.ExtGameEvilInterface());
  // The sixth option, "use evil interface", is the second row of the second page.
  Key(SDLK_PAGEDOWN);
  // A page holds four rows, so the second page begins with the fifth option and its second row is
  // the sixth.
  ClickAt(Row(1));
  Key(SDLK_ESCAPE);
  Dialog::ExtendedSettingsList(false);
  EXPECT_TRUE(conf.ExtGameEvilInterface());
}

TEST_F(ExtendedSettingsTest, ClosingTheWindowUnwindsAndRestores) {
  CloseWindow();
  EXPECT_THROW(Dialog::ExtendedSettingsList(false), Error::Exception);
  // The exception leaves the dialog early, and the screen must be restored on that way out too,
  // with nothing saved.
  EXPECT_TRUE(ScreenWhollyRestored());
  EXPECT_FALSE(OptionsWritten());
}

TEST_F(ExtendedSettingsTest, TheFullSizeListTogglesItsRowsToo) {
  // The 400-high window: eight rows of 40 pixels from y 30 of an inner area at (160, 40).
  Configure("videomode = 640x480\n");
  const bool rewrite = Settings::Get().ExtGameRewriteConfirm();
  const bool autosave = Settings::Get().ExtModes(Settings::GAME_AUTOSAVE_CONFIRM);
  // The rows begin at y 70 and the clicks fall ten pixels into the first and second, at y 80 and
  // 120.
  Click(220, 40 + 30 + 10);
  Click(220, 40 + 30 + 40 + 10);
  Snapshot("extended_settings_full");
  Key(SDLK_ESCAPE);
  Dialog::ExtendedSettingsList(false);
  EXPECT_NE(Settings::Get().ExtGameRewriteConfirm(), rewrite);
  EXPECT_NE(Settings::Get().ExtModes(Settings::GAME_AUTOSAVE_CONFIRM), autosave);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Tarvex Settings"));
    EXPECT_TRUE(DrawnWrapped("game: battle mouse shadow")) << "the eighth row";
    EXPECT_FALSE(DrawnWrapped("game: battle move shadow")) << "the ninth is on the next page";
  }
  EXPECT_TRUE(ScreenWhollyRestored());
}
