/*
 * Checks the binary options file byte by byte and by loading it back. SaveOptions writes a
 * version, the option words and the window positions, all big-endian, and LoadOptions takes them
 * in the same order, so an inserted or moved field shifts everything after it. Other tests cover
 * older, short and absent files, and writes that fail or are skipped at exit.
 */
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>

#include "config/game_type.h"
#include "config/scratch_dir.h"
#include "config/settings.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// 2 bytes of version, four words of 4 bytes and four positions of two 16-bit numbers: 2 + 16 + 16
// = 34. The version 0x09B7 is 2487, and 0x0A00 in the game word is the two options that start
// switched on.
const Bytes kFreshOptions = {
    0x09, 0xB7,                                                  // format version 2487
    0x00, 0x00, 0x0A, 0x00,                                      // game word: SDL logo, autosave
    0x00, 0x00, 0x00, 0x00,                                      // world word
    0x00, 0x00, 0x00, 0x00,                                      // battle word
    0x00, 0x00, 0x00, 0x00,                                      // addons word
    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // four window positions
};

class OptionsFileTest : public ::testing::Test {
 protected:
  // Declared first because settings is set up with it; tarvex.bin is written here.
  ScratchDir dir;
  Settings& settings = FreshSettings(dir);
};

TEST_F(OptionsFileTest, AFreshObjectWritesThirtyFourBytes) {
  ASSERT_TRUE(settings.SaveOptions());
  EXPECT_EQ(dir.Read("tarvex.bin"), kFreshOptions);
}

TEST_F(OptionsFileTest, WordsAndPositionsAreBigEndian) {
  settings.SetPosRadar(Point(-5, 700));
  settings.ExtSetModes(Settings::WORLD_SHOW_VISITED_CONTENT);
  settings.ExtSetModes(Settings::BATTLE_SKIP_INCREASE_DEFENSE);
  settings.ExtSetModes(Settings::CASTLE_MAGE_GUILD_RESTORE_POINTS);
  settings.SetPosStatus(Point(1, -2));
  ASSERT_TRUE(settings.SaveOptions());
  const Bytes bytes = dir.Read("tarvex.bin");
  // Stops the test on a wrong size, since the ranges below would otherwise run past the end.
  ASSERT_EQ(bytes.size(), 34u);
  // Bytes 6 to 17 are the world, battle and addons words, with one bit set in each. The castle
  // option lands in the addons word, so the name of an option does not tell its word.
  EXPECT_EQ(Bytes(bytes.begin() + 6, bytes.begin() + 18), (Bytes{0, 0, 0, 0x01, 0x00, 0x20, 0, 0, 0, 0, 0, 0x01}));
  // The radar position follows at byte 18: -5 is 0xFFFB in 16 bits and 700 is 0x02BC.
  EXPECT_EQ(Bytes(bytes.begin() + 18, bytes.begin() + 22), (Bytes{0xFF, 0xFB, 0x02, 0xBC}));
  EXPECT_EQ(Bytes(bytes.begin() + 30, bytes.end()), (Bytes{0x00, 0x01, 0xFF, 0xFE}));
}

TEST_F(OptionsFileTest, ASavedFileLoadsBack) {
  settings.SetPosRadar(Point(-5, 700));
  settings.SetPosButtons(Point(10, 20));
  settings.SetPosIcons(Point(30, 40));
  settings.SetPosStatus(Point(-1, -1));
  settings.ExtSetModes(Settings::GAME_EVIL_INTERFACE);
  // Clears an option that starts switched on, to show that loading replaces the words instead of
  // only adding bits.
  settings.ExtResetModes(Settings::GAME_SHOW_SDL_LOGO);
  settings.ExtSetModes(Settings::HEROES_PATROL_ALLOW_PICKUP);
  settings.ExtSetModes(Settings::BATTLE_SOFT_WAIT);
  settings.ExtSetModes(Settings::WORLD_ARTESIAN_SPRING_SEPARATELY);
  ASSERT_TRUE(settings.SaveOptions());

  // Resets the object, so that what is checked below has to come from the file.
  Settings& loaded = FreshSettings(dir);
  loaded.LoadOptions();
  EXPECT_EQ(loaded.PosRadar(), Point(-5, 700));
  EXPECT_EQ(loaded.PosButtons(), Point(10, 20));
  EXPECT_EQ(loaded.PosIcons(), Point(30, 40));
  EXPECT_EQ(loaded.PosStatus(), Point(-1, -1));
  EXPECT_TRUE(loaded.ExtGameEvilInterface());
  EXPECT_FALSE(loaded.ExtGameShowSDLLogo());
  EXPECT_TRUE(loaded.ExtHeroesPatrolAllowPickup());
  EXPECT_TRUE(loaded.ExtBattleSoftWait());
  EXPECT_TRUE(loaded.ExtWorldArtesianSpringSeparately());
}

TEST_F(OptionsFileTest, AnOlderFileHasNoAddonsWord) {
  // Without the addons word the radar position starts at byte 14 instead of 18, so the version has
  // to decide the layout; read the new way, the radar's bytes would be taken for options.
  dir.Write("tarvex.bin", Bytes{
                              0x09, 0x60,                          // version 2400
                              0x00, 0x00, 0x00, 0x00,              // game word
                              0x00, 0x00, 0x00, 0x01,              // world word
                              0x00, 0x00, 0x80, 0x00,              // battle word
                              0x00, 0x07, 0x00, 0x08,              // radar
                              0,    0,    0,    0,    0, 0, 0, 0,  // buttons, icons
                              0x00, 0x01, 0x00, 0x02,              // status
                          });
  settings.ExtSetModes(Settings::CASTLE_MAGE_GUILD_RESTORE_POINTS);
  settings.LoadOptions();
  // The file says nothing about this option, so the value set before loading stays.
  EXPECT_TRUE(settings.ExtCastleMageGuildRestorePoints());
  EXPECT_FALSE(settings.ExtGameShowSDLLogo());
  EXPECT_FALSE(settings.ExtGameAutosaveOn());
  EXPECT_TRUE(settings.ExtWorldShowVisitedContent());
  EXPECT_TRUE(settings.ExtBattleTroopDirection());
  EXPECT_EQ(settings.PosRadar(), Point(7, 8));
  EXPECT_EQ(settings.PosStatus(), Point(1, 2));
}

TEST_F(OptionsFileTest, NoFileChangesNothing) {
  settings.SetPosIcons(Point(3, 4));
  settings.LoadOptions();
  EXPECT_TRUE(settings.ExtGameShowSDLLogo());
  EXPECT_TRUE(settings.ExtGameAutosaveOn());
  EXPECT_EQ(settings.PosIcons(), Point(3, 4));
}

TEST_F(OptionsFileTest, AShortFileKeepsWhatItDoesNotHold) {
  // Holds the version, a full game word and a single byte of the world word. The game word still
  // takes effect, and the positions, which are not reached, keep their values.
  dir.Write("tarvex.bin", Bytes{0x09, 0xB7, 0x00, 0x00, 0x10, 0x00, 0x00});
  settings.SetPosRadar(Point(3, 4));
  settings.LoadOptions();
  EXPECT_TRUE(settings.ExtGameEvilInterface());
  EXPECT_FALSE(settings.ExtGameShowSDLLogo());
  EXPECT_EQ(settings.PosRadar(), Point(3, 4));
}

TEST_F(OptionsFileTest, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(settings.SaveOptions());
  settings.ExtSetModes(Settings::GAME_USE_FADE);

  // Files may grow no larger than a few bytes while the options are written.
  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead, so this must come before the limit is lowered.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = old_limit;
  // Lowers the soft limit only, because an ordinary process could not raise the hard one again. 8
  // bytes are fewer than the 34 to be written.
  tiny.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  // Kept for later: the limit and the handler go back before any check, so that a failing check
  // can still write its report.
  const bool saved = settings.SaveOptions();
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(dir.Read("tarvex.bin"), kFreshOptions);
  // A single entry in the directory means that the failed write left no partial or temporary file
  // beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(OptionsFileTest, AMissingDirectoryIsAFailedWrite) {
  settings.SetLocalPrefix(dir.Path("missing").c_str());
  // SaveOptions reports the failure for the missing directory.
  EXPECT_FALSE(settings.SaveOptions());
}

TEST_F(OptionsFileTest, ExitSkipsTheWriteForALoadedGame) {
  settings.SetGameType(Game::TYPE_STANDARD | Game::TYPE_LOADFILE);
  // Skipping the write counts as success, so only the absent file shows that nothing was saved.
  // Without the load flag the same call writes it.
  EXPECT_TRUE(settings.SaveOptionsAtExit());
  EXPECT_FALSE(std::filesystem::exists(dir.Path("tarvex.bin")));
  settings.SetGameType(Game::TYPE_STANDARD);
  EXPECT_TRUE(settings.SaveOptionsAtExit());
  EXPECT_EQ(dir.Read("tarvex.bin"), kFreshOptions);
}

}  // namespace
