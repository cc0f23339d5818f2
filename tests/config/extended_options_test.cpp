/*
 * Checks the extended options, which are single bits spread over several words and addressed by
 * one id, and how PostLoad adjusts them. The top hexadecimal digit of an id picks the word and the
 * lower digits the bits in it. The first tests set, clear and query bits directly; the last three
 * check how pocket mode and the hidden interface decide which panels are shown.
 */
#include <gtest/gtest.h>

#include "config/scratch_dir.h"
#include "config/settings.h"

namespace {

class ExtendedOptionsTest : public ::testing::Test {
 protected:
  // Built before settings, which is set up with this directory.
  ScratchDir dir;
  Settings& settings = FreshSettings(dir);
};

TEST_F(ExtendedOptionsTest, SettingAnOptionChangesOnlyItsBit) {
  settings.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  // 0x10002000 is bit 0x2000 in the word of group 1; the neighbouring bits asked for below must
  // not answer to it.
  EXPECT_TRUE(settings.ExtModes(0x10002000));
  EXPECT_TRUE(settings.ExtGameHideInterface());
  EXPECT_FALSE(settings.ExtGameEvilInterface());
  EXPECT_FALSE(settings.ExtModes(0x10000400));
  EXPECT_TRUE(settings.ExtGameShowSDLLogo());

  settings.ExtResetModes(Settings::GAME_HIDE_INTERFACE);
  EXPECT_FALSE(settings.ExtGameHideInterface());
  // Autosave is on in a fresh object, so clearing another bit of the same word must leave it
  // alone.
  EXPECT_TRUE(settings.ExtGameAutosaveOn());
}

TEST_F(ExtendedOptionsTest, AnIdTestsTheWordOfItsGroup) {
  settings.ExtSetModes(Settings::CASTLE_ALLOW_BUY_FROM_WELL);
  EXPECT_TRUE(settings.ExtCastleAllowBuyFromWell());
  EXPECT_FALSE(settings.ExtUnionsAllowHeroesMeetings());
  // The same bit in another word is another option.
  EXPECT_FALSE(settings.ExtModes(0x40100000));
  // Without the group digit, 0x40100000 and 0x30100000 would look just like the option set above.
  EXPECT_FALSE(settings.ExtModes(0x30100000));

  settings.ExtSetModes(Settings::BATTLE_MERGE_ARMIES);
  EXPECT_TRUE(settings.ExtBattleMergeArmies());
  settings.ExtSetModes(Settings::CASTLE_MAGE_GUILD_RESTORE_POINTS);
  EXPECT_TRUE(settings.ExtCastleMageGuildRestorePoints());
  EXPECT_FALSE(settings.ExtWorldArtesianSpringSeparately());
}

// Groups 5 and 0 have no word. Setting such an id has no effect, and its bit must not end up in
// the words of groups 1 and 2 either.
TEST_F(ExtendedOptionsTest, GroupsThatNameNoWordAreNeverOn) {
  settings.ExtSetModes(0x50000001);
  settings.ExtSetModes(0x00000001);
  EXPECT_FALSE(settings.ExtModes(0x50000001));
  EXPECT_FALSE(settings.ExtModes(0x00000001));
  EXPECT_FALSE(settings.ExtModes(0x10000001));
  EXPECT_FALSE(settings.ExtModes(0x20000001));
}

TEST_F(ExtendedOptionsTest, AnyBitOfTheIdCounts) {
  settings.ExtResetModes(Settings::GAME_SHOW_SDL_LOGO);
  // 0xA00 is 0x800 + 0x200, the SDL logo and autosave, both on at the start. With the logo cleared
  // one bit still matches, so the answer stays true until both are gone.
  EXPECT_TRUE(settings.ExtModes(0x10000A00));
  settings.ExtResetModes(Settings::GAME_AUTOSAVE_ON);
  EXPECT_FALSE(settings.ExtModes(0x10000A00));
}

TEST_F(ExtendedOptionsTest, NamedSettersSwitchTheirOption) {
  settings.SetExtGameEvilInterface(true);
  settings.SetExtGameBattleShowGrid(true);
  settings.SetExtGameBattleMouseShadow(true);
  settings.SetExtGameBattleMoveShadow(true);
  EXPECT_TRUE(settings.ExtGameEvilInterface() && settings.ExtGameBattleShowGrid() &&
              settings.ExtGameBattleMouseShadow() && settings.ExtGameBattleMoveShadow());
  settings.SetExtGameBattleShowGrid(false);
  EXPECT_FALSE(settings.ExtGameBattleShowGrid());
  // Switching the grid off must not touch the shadow options set along with it.
  EXPECT_TRUE(settings.ExtGameBattleMouseShadow());
}

TEST_F(ExtendedOptionsTest, NamesComeFromTheOptionTable) {
  EXPECT_STREQ(Settings::ExtName(0x10001000), "game: use evil interface");
  EXPECT_STREQ(Settings::ExtName(Settings::WORLD_ARTESIAN_SPRING_SEPARATELY),
               "world: Artesian Springs have two separately visitable squares (osk3 ver)");
  EXPECT_STREQ(Settings::ExtName(Settings::POCKET_LOW_MEMORY), "pocketpc: low memory");
  // An id without an entry in the table gives a null pointer, not an empty text.
  EXPECT_EQ(Settings::ExtName(0x10000001), nullptr);
  EXPECT_EQ(Settings::ExtName(0), nullptr);
}

TEST_F(ExtendedOptionsTest, ASmallScreenStartsInPocketModeWithOnlyTheControlPanel) {
  // No pocket key is given: the small video mode alone switches pocket mode on, and with it the
  // hidden interface.
  ASSERT_TRUE(settings.Read(dir.Write("tarvex.cfg", "videomode = 480x320\n")));
  EXPECT_TRUE(settings.PocketPC());
  EXPECT_TRUE(settings.ExtGameHideInterface());
  EXPECT_TRUE(settings.ShowControlPanel());
  EXPECT_FALSE(settings.ShowRadar() || settings.ShowIcons() || settings.ShowButtons() || settings.ShowStatus());
}

TEST_F(ExtendedOptionsTest, WithoutPocketModeThreePocketOptionsAreCleared) {
  for (const std::uint32_t id : {Settings::POCKET_HIDE_CURSOR, Settings::POCKET_TAP_MODE, Settings::POCKET_LOW_MEMORY,
                                 Settings::POCKET_DRAG_DROP_SCROLL, Settings::POCKET_LOW_RESOLUTION})
    settings.ExtSetModes(id);

  // PostLoad returns false here and true in the next test, where the interface is hidden.
  EXPECT_FALSE(settings.PostLoad());

  EXPECT_FALSE(settings.ExtPocketHideCursor() || settings.ExtPocketTapMode() || settings.ExtPocketLowMemory());
  // Only the cursor, tap and memory options depend on pocket mode; these two outlast it.
  EXPECT_TRUE(settings.ExtPocketDragDropScroll() && settings.ExtPocketLowResolution());
  EXPECT_TRUE(settings.ShowRadar() && settings.ShowStatus());
  EXPECT_FALSE(settings.ShowControlPanel());
}

TEST_F(ExtendedOptionsTest, HideInterfaceLeavesOnlyTheControlPanel) {
  settings.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  // The option alone changes no panel until PostLoad acts on it.
  EXPECT_TRUE(settings.PostLoad());
  EXPECT_TRUE(settings.ShowControlPanel());
  EXPECT_FALSE(settings.ShowRadar() || settings.ShowIcons() || settings.ShowButtons() || settings.ShowStatus());
}

}  // namespace
