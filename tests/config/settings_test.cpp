#include "config/settings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "config/game_type.h"
#include "config/scratch_dir.h"
#include "engine/display.h"
#include "rules/color.h"
#include "rules/players.h"
#include "support/special_files.h"
#include "support/test_screen.h"
#include "world/file_info.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Chooses a video mode the way start-up does: through the configuration file.
  void SetVideoMode(const std::string& mode) {
    ASSERT_TRUE(settings.Read(dir.Write("tarvex.cfg", "videomode = " + mode + "\n")));
  }

  ScratchDir dir;
  Settings& settings = FreshSettings(dir);
};

TEST_F(SettingsTest, FreshObjectHasTheDefaults) {
  EXPECT_FALSE(settings.Sound());
  EXPECT_FALSE(settings.Music());
  EXPECT_EQ(settings.VideoMode().w, 0);
  EXPECT_EQ(settings.VideoMode().h, 0);
  EXPECT_FALSE(settings.SmallScreen());
  EXPECT_TRUE(settings.ShowRadar() && settings.ShowIcons() && settings.ShowButtons() && settings.ShowStatus());
  EXPECT_FALSE(settings.ShowControlPanel());
  EXPECT_TRUE(settings.ExtGameShowSDLLogo());
  EXPECT_TRUE(settings.ExtGameAutosaveOn());
  EXPECT_EQ(settings.Debug(), 0x1554);
  EXPECT_EQ(settings.DisplayFlags(), static_cast<std::uint32_t>(SDL_HWSURFACE));
  EXPECT_EQ(settings.BuildVersion(), "version: 0.6");
  EXPECT_EQ(settings.MapsDirectories(), std::list<std::string>{"maps"});
  EXPECT_EQ(settings.GameDifficulty(), 1);
  EXPECT_EQ(settings.Port(), 5154);
  EXPECT_EQ(settings.ScrollSpeed(), 8);
}

TEST_F(SettingsTest, SettersClampTheirValues) {
  settings.SetSoundVolume(200);
  settings.SetMusicVolume(11);
  settings.SetHeroesMoveSpeed(255);
  settings.SetBattleSpeed(7);
  settings.SetPreferredCountPlayers(9);
  EXPECT_EQ(settings.SoundVolume(), 10);
  EXPECT_EQ(settings.MusicVolume(), 10);
  EXPECT_EQ(settings.HeroesMoveSpeed(), 10);
  EXPECT_EQ(settings.BattleSpeed(), 7);
  EXPECT_EQ(settings.PreferredCountPlayers(), 6);

  for (const auto& [asked, stored] : {std::pair{5, 8}, {4, 4}, {16, 16}, {32, 32}, {64, 8}}) {
    settings.SetScrollSpeed(static_cast<std::uint8_t>(asked));
    EXPECT_EQ(settings.ScrollSpeed(), stored) << asked;
  }
}

TEST_F(SettingsTest, ColourSettersKeepOnlyASingleColour) {
  settings.SetCurrentColor(Color::BLUE | Color::GREEN);
  EXPECT_EQ(settings.CurrentColor(), Color::NONE);
  settings.SetCurrentColor(Color::YELLOW);
  EXPECT_EQ(settings.CurrentColor(), Color::YELLOW);
  settings.SetTurnColor(64);
  EXPECT_EQ(settings.TurnColor(), Color::NONE);
}

TEST_F(SettingsTest, SmallScreenIsAChosenModeBelow640By480) {
  for (const auto& [mode, small] :
       {std::pair{"639x480", true}, {"640x479", true}, {"640x480", false}, {"0x200", false}, {"1024x768", false}}) {
    FreshSettings(dir);
    SetVideoMode(mode);
    EXPECT_EQ(settings.SmallScreen(), small) << mode;
  }
}

TEST_F(SettingsTest, DebugLevelsByCategory) {
  struct Case {
    std::uint16_t word;
    std::uint16_t categories;
    int level;
    bool expected;
  };
  for (const Case& c :
       {Case{0x0020, DBG_GAME, 2, true}, Case{0x0010, DBG_GAME, 2, false}, Case{0x4000, DBG_DEVMODE, 2, false},
        Case{0x8000, DBG_DEVMODE, 2, true}, Case{0x3FFC, DBG_ROUTE, 3, true}, Case{0x0030, DBG_GAME | DBG_AI, 3, true},
        Case{0x0003, 0x0003, 0, false}}) {
    settings.SetDebug(c.word);
    EXPECT_EQ(Settings::isDebug(c.categories, c.level), c.expected) << std::hex << c.word << " " << c.categories;
  }
  EXPECT_STREQ(Settings::DebugCategoryName(DBG_AI | DBG_GAME), "DBG_GAME");
  EXPECT_STREQ(Settings::DebugCategoryName(DBG_ROUTE), "");
}

TEST_F(SettingsTest, DisplayFlagsFollowFullScreenAndSoftwareSurface) {
  ASSERT_TRUE(settings.Read(dir.Write("tarvex.cfg", "fullscreen = on\nuse swsurface only = on\n")));
  EXPECT_EQ(settings.DisplayFlags(), static_cast<std::uint32_t>(SDL_FULLSCREEN));
}

TEST_F(SettingsTest, AutomaticVideoModeOnADisplayOfAnySize) {
  TestScreen::Use(640, 480);
  settings.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  settings.SetAutoVideoMode();
  EXPECT_EQ(settings.VideoMode(), Size(1024, 768));
  EXPECT_TRUE(settings.ShowControlPanel());
  EXPECT_FALSE(settings.ShowRadar());
}

// A window larger than any screen costs a gigabyte at 16383 x 16383. A mode larger than the screen is taken
// as a value not understood; the modes a screen offers, and any where it tells no size, stay.
TEST_F(SettingsTest, AVideoModeLargerThanTheScreenBecomesTheDefaultMode) {
  const ScreenSizes listed{{{1920, 1080}, {1280, 1024}, {800, 600}}, false, {}};
  const ScreenSizes desktop{{}, true, {800, 600}};
  const ScreenSizes untold{{}, true, {}};
  const struct {
    const char* mode;
    const ScreenSizes& screen;
    bool fits;
  } cases[] = {
      {"16383x16383", listed, false},  {"1920x1080", listed, true}, {"1280x1024", listed, true},
      {"1000x1000", listed, true},     {"1921x600", listed, false}, {"1920x1081", listed, false},
      {"16383x16383", desktop, false}, {"800x600", desktop, true},  {"320x240", desktop, true},
      {"801x600", desktop, false},     {"600x800", desktop, false}, {"16383x16383", untold, true},
  };
  for (const auto& c : cases) {
    SetVideoMode(c.mode);
    const Size configured = settings.VideoMode();
    testing::internal::CaptureStderr();
    settings.FitVideoModeToScreen(c.screen);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(settings.VideoMode(), c.fits ? configured : Size(640, 480)) << c.mode;
    EXPECT_EQ(said.empty(), c.fits) << c.mode << ": " << said;
  }
  SetVideoMode("16383x16383");
  testing::internal::CaptureStderr();
  settings.FitVideoModeToScreen(listed);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "videomode 16383x16383 is larger than the screen, 640x480 instead\n");
}

// "auto" keeps its own rule, 1024 x 768 where any size will do, also on a smaller desktop; a mode of the
// configuration file is fitted to the screen.
TEST_F(SettingsTest, StartUpFitsAConfiguredModeAndLeavesTheAutomaticOneAlone) {
  TestScreen::Use(800, 600);
  testing::internal::CaptureStderr();
  settings.ChooseVideoMode();
  EXPECT_EQ(settings.VideoMode(), Size(1024, 768));
  const struct {
    const char* mode;
    Size chosen;
  } cases[] = {{"800x600", {800, 600}}, {"640x480", {640, 480}}, {"1024x768", {640, 480}}};
  for (const auto& c : cases) {
    SetVideoMode(c.mode);
    settings.ChooseVideoMode();
    EXPECT_EQ(settings.VideoMode(), c.chosen) << c.mode;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "videomode 1024x768 is larger than the screen, 640x480 instead\n");
}

TEST_F(SettingsTest, TileAlignedModeRoundsTheVideoModeToWholeTiles) {
  SetVideoMode("800x600");
  settings.ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  settings.SetTileAlignedMode();
  EXPECT_TRUE(settings.TileAlignedMode());
  EXPECT_EQ(settings.VideoMode().w, 800);
  EXPECT_EQ(settings.VideoMode().h, 576);
  EXPECT_EQ(settings.Debug(), 0xC032);
  EXPECT_FALSE(settings.ExtGameHideInterface());
}

Maps::FileInfo ThreeKingdoms() {
  Maps::FileInfo info;
  info.file = "maps/three.mp2";
  info.name = "Three";
  info.size_w = 72;
  info.kingdom_colors = Color::BLUE | Color::GREEN | Color::RED;
  info.allow_human_colors = Color::BLUE;
  info.allow_comp_colors = Color::GREEN | Color::RED;
  info.rnd_races = Color::GREEN;
  info.unions[2] = Color::RED | Color::GREEN;
  return info;
}

TEST_F(SettingsTest, ChoosingAScenarioRebuildsThePlayersAndResetsTheGame) {
  settings.SetGameDifficulty(3);
  settings.SetCurrentColor(Color::RED);
  settings.SetTurnColor(Color::RED);
  settings.SetPreferredCountPlayers(2);

  settings.SetCurrentFileInfo(ThreeKingdoms());

  EXPECT_EQ(settings.GameDifficulty(), 1);
  EXPECT_EQ(settings.CurrentColor(), Color::NONE);
  EXPECT_EQ(settings.TurnColor(), Color::NONE);
  EXPECT_EQ(settings.PreferredCountPlayers(), 0);
  EXPECT_EQ(settings.MapsName(), "Three");
  EXPECT_EQ(settings.MapsWidth(), 72);
  EXPECT_EQ(settings.GetPlayers().size(), 3u);
  EXPECT_TRUE(settings.AllowChangeRace(Color::GREEN));
  EXPECT_FALSE(settings.AllowChangeRace(Color::BLUE));
}

TEST_F(SettingsTest, UnionsComeFromThePlayers) {
  settings.SetCurrentFileInfo(ThreeKingdoms());
  EXPECT_EQ(settings.GetUnions(Color::RED), Color::RED | Color::GREEN);
  EXPECT_TRUE(settings.isUnion(Color::RED, Color::GREEN));
  EXPECT_FALSE(settings.isUnion(Color::GREEN, Color::BLUE));
  EXPECT_EQ(settings.GetUnions(Color::PURPLE), 0);
  EXPECT_FALSE(settings.isUnion(Color::PURPLE, Color::PURPLE));
}

TEST_F(SettingsTest, AScenarioThatCannotBeReadChangesNothing) {
  settings.SetCurrentFileInfo(ThreeKingdoms());
  settings.SetGameDifficulty(2);
  EXPECT_FALSE(settings.LoadFileMaps(dir.Path("missing.mp2")));
  EXPECT_FALSE(settings.LoadFileMaps(dir.Write("bad.mp2", "not a scenario")));
  const auto pipe = SpecialFile::Pipe(dir.Path("pipe.mp2"));
  bool loaded = true;
  EXPECT_TRUE(SpecialFile::EndsWithin([&] { loaded = settings.LoadFileMaps(pipe.string()); }, pipe));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(settings.MapsName(), "Three");
  EXPECT_EQ(settings.GameDifficulty(), 2);
}

TEST_F(SettingsTest, LoadedGameIsTheSavedFileBit) {
  settings.SetGameType(Game::TYPE_STANDARD);
  EXPECT_FALSE(settings.LoadedGame());
  settings.SetGameType(Game::TYPE_STANDARD | Game::TYPE_LOADFILE);
  EXPECT_TRUE(settings.LoadedGame());
  EXPECT_TRUE(settings.isGameType(Game::TYPE_HOTSEAT | Game::TYPE_STANDARD));
  EXPECT_FALSE(settings.isGameType(Game::TYPE_HOTSEAT));
}

}  // namespace
