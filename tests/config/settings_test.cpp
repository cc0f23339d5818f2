#include "config/settings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "config/game_type.h"
#include "config/scratch_dir.h"
#include "engine/display.h"
#include "rules/color.h"
#include "rules/players.h"
#include "support/special_files.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"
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

// What start-up opens on each screen, as SDL tells it: its full-screen modes, or the desktop where a window
// may take any size. "auto" asks a display of any size, which gives 1024 x 768. A small mode is a
// pocket-device mode: full screen unless switched off, the interface hidden but for the control panel.
// A mode replaced says so on standard error: "videomode <from> is larger than the screen, <to> instead".
TEST_F(SettingsTest, TheVideoModeFitsTheScreenItOpensOn) {
  const ScreenSizes list_320x240{{{320, 240}}, false, {}};
  const ScreenSizes any_320x240{{}, true, {320, 240}};
  const ScreenSizes any_480x320{{}, true, {480, 320}};
  const ScreenSizes list_portrait{{{240, 320}}, false, {}};
  const ScreenSizes any_portrait{{}, true, {240, 320}};
  const ScreenSizes list_800x600{{{800, 600}, {640, 480}, {320, 240}}, false, {}};
  const ScreenSizes any_800x600{{}, true, {800, 600}};
  const ScreenSizes any_1024x768{{}, true, {1024, 768}};
  const ScreenSizes list_large{{{1280, 1024}, {1920, 1080}, {1080, 1920}, {800, 600}}, false, {}};
  const ScreenSizes list_tiny{{{160, 120}}, false, {}};
  const ScreenSizes untold{{}, true, {}};
  const ScreenSizes no_modes{};
  const ScreenSizes any_1920x900{{}, true, {1920, 900}};
  const ScreenSizes list_1920x900{{{1920, 900}}, false, {}};
  const ScreenSizes any_1080x1920{{}, true, {1080, 1920}};
  // The configuration's other lines.
  const char* const none = "";
  const char* const window = "fullscreen = off";
  const char* const full = "fullscreen = on";
  const char* const pocket_window = "pocket pc = on\nfullscreen = off";
  const struct {
    const ScreenSizes& screen;
    const char* videomode;
    const char* others;
    Size opened;
    bool pocket;
    bool hidden;
    bool full_screen;
    const char* from;
    const char* to;
  } cases[] = {
      // clang-format off
      // screen        videomode      others         opened          pocket hidden full   from           to
      {list_320x240,  "480x320",     none,          {320, 240},     true,  true,  true,  "480x320",     "320x240"},
      {any_320x240,   "480x320",     window,        {320, 240},     true,  true,  false, "480x320",     "320x240"},
      {any_320x240,   "640x480",     none,          {320, 240},     true,  true,  false, "640x480",     "320x240"},
      {any_320x240,   "big",         none,          {320, 240},     true,  true,  false, "640x480",     "320x240"},
      {any_320x240,   "320x240",     window,        {320, 240},     true,  true,  false, "",            ""},
      {any_480x320,   "800x600",     pocket_window, {480, 320},     true,  true,  false, "800x600",     "480x320"},
      // A handheld turns its screen; SDL opens no full-screen mode larger than its own modes, so a window.
      {any_portrait,  "320x240",     window,        {320, 240},     true,  true,  false, "",            ""},
      {list_portrait, "320x240",     none,          {320, 240},     true,  true,  false, "320x240",     "320x240 in a window"},
      {list_portrait, "640x480",     full,          {320, 240},     true,  true,  false, "640x480",     "320x240 in a window"},
      {any_portrait,  "640x480",     none,          {320, 240},     true,  true,  false, "640x480",     "320x240"},
      {list_800x600,  "auto",        full,          {800, 600},     false, false, true,  "1024x768",    "800x600"},
      {list_800x600,  "480x320",     none,          {480, 320},     true,  true,  true,  "",            ""},
      {any_800x600,   "auto",        none,          {800, 600},     false, false, false, "1024x768",    "800x600"},
      {any_800x600,   "1024x768",    none,          {800, 600},     false, false, false, "1024x768",    "800x600"},
      {any_800x600,   "801x600",     none,          {800, 600},     false, false, false, "801x600",     "800x600"},
      {any_800x600,   "800x600",     none,          {800, 600},     false, false, false, "",            ""},
      {any_1024x768,  "auto",        none,          {1024, 768},    false, false, false, "",            ""},
      {list_large,    "16383x16383", full,          {1920, 1080},   false, false, true,  "16383x16383", "1920x1080"},
      {list_large,    "1921x600",    full,          {1920, 1080},   false, false, true,  "1921x600",    "1920x1080"},
      {list_large,    "1000x1000",   full,          {1000, 1000},   false, false, true,  "",            ""},
      {list_large,    "1080x1920",   full,          {1080, 1920},   false, false, true,  "",            ""},
      // A screen below the smallest layout gets that layout, in a window where full screen cannot show it.
      {list_tiny,     "640x480",     full,          {320, 240},     true,  true,  false, "640x480",     "320x240 in a window"},
      {untold,        "16383x16383", none,          {16383, 16383}, false, false, false, "",            ""},
      {untold,        "auto",        none,          {1024, 768},    false, false, false, "",            ""},
      {no_modes,      "16383x16383", full,          {16383, 16383}, false, false, true,  "",            ""},
      // A small mode that gives way to a large one leaves pocket-device mode, its full screen and the
      // hidden interface; in pocket-device mode a portrait mode that fits only turned opens turned.
      {any_1920x900,  "600x1000",    window,        {1000, 600},    false, false, false, "600x1000",    "1000x600"},
      {list_1920x900, "600x1000",    none,          {1000, 600},    false, false, false, "600x1000",    "1000x600"},
      {list_large,    "2000x400",    none,          {1920, 1080},   false, false, false, "2000x400",    "1920x1080"},
      {any_1080x1920, "2000x400",    window,        {1080, 1920},   false, false, false, "2000x400",    "1080x1920"},
      {any_1080x1920, "2000x400",    pocket_window, {1920, 1080},   true,  false, false, "2000x400",    "1920x1080"},
      // clang-format on
  };
  TestScreen::Use(640, 480);
  for (const auto& c : cases) {
    Settings& fresh = FreshSettings(dir);
    const std::string config = "videomode = " + std::string(c.videomode) + "\n" + c.others + "\n";
    ASSERT_TRUE(fresh.Read(dir.Write("tarvex.cfg", config)));
    testing::internal::CaptureStderr();
    fresh.ChooseVideoMode(c.screen);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fresh.VideoMode(), c.opened) << config;
    EXPECT_EQ(fresh.PocketPC(), c.pocket) << config;
    EXPECT_EQ((fresh.DisplayFlags() & SDL_FULLSCREEN) != 0, c.full_screen) << config;
    EXPECT_EQ(fresh.ShowControlPanel() && !fresh.ShowRadar(), c.hidden) << config;
    const std::string from = c.from;
    EXPECT_EQ(said, from.empty() ? "" : "videomode " + from + " is larger than the screen, " + c.to + " instead\n")
        << config;
  }
}

// Start-up asks SDL: the dummy driver allows any size and tells the size of its last screen as the desktop.
// Where SDL lists modes, "auto" takes the largest; a small portrait one is a handheld's, turned landscape.
TEST_F(SettingsTest, StartUpFitsTheModeToTheScreenThatSdlTells) {
  TestScreen::Use(800, 600);
  SetVideoMode("1024x768");
  testing::internal::CaptureStderr();
  settings.ChooseVideoMode();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "videomode 1024x768 is larger than the screen, 800x600 instead\n");
  EXPECT_EQ(settings.VideoMode(), Size(800, 600));

  const struct {
    std::vector<SDL_Rect> modes;
    Size opened;
    bool pocket;
  } cases[] = {
      {{{0, 0, 1280, 1024}, {0, 0, 1920, 1080}, {0, 0, 800, 600}}, {1920, 1080}, false},
      {{{0, 0, 240, 320}}, {320, 240}, true},
      {{{0, 0, 200, 150}}, {320, 240}, true},
  };
  for (const auto& c : cases) {
    const VirtualSdl::ModeList listed{VirtualSdl::ModeList::kListed, c.modes};
    const VirtualSdl::ToldScreen told(listed, listed, 0, 0);
    Settings& fresh = FreshSettings(dir);
    fresh.ChooseVideoMode();
    EXPECT_EQ(fresh.VideoMode(), c.opened) << c.modes[0].w << "x" << c.modes[0].h;
    EXPECT_EQ(fresh.PocketPC(), c.pocket) << c.modes[0].w << "x" << c.modes[0].h;
  }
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
