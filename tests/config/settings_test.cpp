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

using VirtualSdl::ModeList;

// What SDL tells of a screen before the first mode is set (see VirtualSdl::ToldScreen).
struct Screen {
  ModeList full_screen;
  ModeList window;
  Size desktop;
};

ModeList Listed(std::vector<SDL_Rect> modes) { return {ModeList::kListed, std::move(modes)}; }

SDL_Rect Mode(std::uint16_t w, std::uint16_t h) { return SDL_Rect{0, 0, w, h}; }

// A desktop: windows of any size, full screen at the desktop's size and at the other modes listed.
Screen Desktop(std::uint16_t w, std::uint16_t h, std::vector<SDL_Rect> others = {}) {
  others.insert(others.begin(), Mode(w, h));
  return {Listed(std::move(others)), {}, {w, h}};
}

// A screen that takes any size, full screen too; 0 x 0 where SDL does not say its size.
Screen AnySize(std::uint16_t w, std::uint16_t h) { return {{}, {}, {w, h}}; }

// A frame buffer: only these modes, for full screen and windows alike.
Screen FrameBuffer(std::vector<SDL_Rect> modes) { return {Listed(modes), Listed(modes), {}}; }

// What start-up opens on each screen, as SDL tells it. A window fits the screen as it stands; a full-screen
// mode fits one of the modes listed. A small mode is a pocket-device mode: full screen unless the file
// says "fullscreen = off", the interface hidden but for the control panel; pocket-device layouts are
// landscape. A mode replaced says so in one line on standard error.
TEST_F(SettingsTest, TheVideoModeFitsTheScreenItOpensOn) {
  const Screen portrait = Desktop(1080, 1920);
  const Screen portrait_more = Desktop(1080, 1920, {Mode(1024, 768), Mode(864, 486), Mode(800, 600)});
  const Screen handheld_portrait = Desktop(240, 320);
  const Screen desktop_320x240 = Desktop(320, 240);
  const Screen desktop_320x240_more = Desktop(320, 240, {Mode(640, 480), Mode(800, 600)});
  const Screen desktop_480x320 = Desktop(480, 320);
  const Screen desktop_480x640 = Desktop(480, 640);
  const Screen desktop_800x600 = Desktop(800, 600);
  const Screen desktop_1920x900 = Desktop(1920, 900);
  const Screen desktop_1920x1080 = Desktop(1920, 1080);
  const Screen both_ways = Desktop(1920, 1080, {Mode(1080, 1920)});
  const Screen any_800x600 = AnySize(800, 600);
  const Screen untold = AnySize(0, 0);
  const Screen no_modes{{ModeList::kNone, {}}, {ModeList::kNone, {}}, {}};
  const Screen buffer_320x240 = FrameBuffer({Mode(320, 240)});
  const Screen buffer_480x320 = FrameBuffer({Mode(480, 320)});
  const Screen buffer_tiny = FrameBuffer({Mode(160, 120)});
  const Screen buffer_portrait = FrameBuffer({Mode(240, 320)});
  const Screen buffer_portrait_vga = FrameBuffer({Mode(480, 640)});
  // Full screen only below the smallest layout; windows of any size.
  const Screen tiny_full_screen{Listed({Mode(160, 120)}), {}, {1024, 768}};
  const Screen buffer_large = FrameBuffer({Mode(1280, 1024), Mode(1920, 1080), Mode(1080, 1920), Mode(800, 600)});
  const Screen any_320x240 = AnySize(320, 240);
  const Screen any_480x320 = AnySize(480, 320);
  const Screen any_1024x768 = AnySize(1024, 768);
  const Screen any_1920x900 = AnySize(1920, 900);
  const struct {
    const Screen& screen;
    const char* config;
    Size opened;
    bool pocket;
    bool hidden;
    bool full_screen;
    const char* said;
  } cases[] = {
      // clang-format off
      // A portrait screen does not turn for a window: pocket-device mode opens the largest landscape size
      // that fits, the screen's width by the height of the screen turned and scaled down to that width.
      {portrait,          "pocket pc = on\nvideomode = 1920x1080\nfullscreen = off", {1080, 607},  true,  false, false,
       "videomode 1920x1080 is larger than the screen, 1080x607 instead"},
      {portrait,          "pocket pc = on\nvideomode = 1920x1080",                   {1080, 607},  true,  false, true,
       "videomode 1920x1080 is larger than the screen, 1080x607 instead"},
      {portrait_more,     "pocket pc = on\nvideomode = 1920x1080",                   {1024, 768},  true,  false, true,
       "videomode 1920x1080 is larger than the screen, 1024x768 instead"},
      {portrait,          "pocket pc = on\nvideomode = 2000x400\nfullscreen = off",  {1080, 607},  true,  false, false,
       "videomode 2000x400 is larger than the screen, 1080x607 instead"},
      {portrait,          "videomode = 2000x400\nfullscreen = off",                  {1080, 1920}, false, false, false,
       "videomode 2000x400 is larger than the screen, 1080x1920 instead"},
      {portrait,          "videomode = 1080x1920\nfullscreen = off",                 {1080, 1920}, false, false, false, ""},
      // Where no landscape 320 x 240 fits, the smallest layout opens all the same, in a window.
      {handheld_portrait, "videomode = 320x240\nfullscreen = off",                   {320, 240},   true,  true,  false,
       "videomode 320x240 is larger than the screen, but the game draws nothing smaller"},
      {handheld_portrait, "videomode = 320x240",                                     {320, 240},   true,  true,  false,
       "videomode 320x240 is larger than the screen, but the game draws nothing smaller; it opens in a window"},
      {handheld_portrait, "videomode = 640x480\nfullscreen = on",                    {320, 240},   true,  true,  false,
       "videomode 640x480 is larger than the screen, 320x240 in a window instead, the smallest the game draws"},
      {buffer_tiny,       "videomode = 640x480\nfullscreen = on",                    {320, 240},   true,  true,  false,
       "videomode 640x480 is larger than the screen, 320x240 in a window instead, the smallest the game draws"},
      // The largest mode of the screen, chosen after the file was read, opens full screen only as the file says.
      {buffer_portrait,   "",                                                        {320, 240},   true,  true,  false,
       "videomode auto (320x240) is larger than the screen, but the game draws nothing smaller"},
      {buffer_portrait_vga, "",                                                      {480, 360},   true,  true,  false,
       "videomode auto (640x480) is larger than the screen, 480x360 instead"},
      // A handheld's portrait mode, and any portrait mode in pocket-device mode, is read turned landscape,
      // wherever the "pocket pc" line stands.
      {desktop_800x600,   "videomode = 240x320",                                     {320, 240},   true,  true,  true,  ""},
      {desktop_800x600,   "videomode = 240x320\nfullscreen = off\npocket pc = on",   {320, 240},   true,  true,  false, ""},
      {desktop_320x240,   "videomode = 240x320",                                     {320, 240},   true,  true,  true,  ""},
      {desktop_1920x1080, "videomode = 1080x1920\npocket pc = on",                   {1920, 1080}, true,  false, true,  ""},
      {desktop_1920x900,  "pocket pc = on\nvideomode = 600x1000",                    {1000, 600},  true,  false, true,  ""},
      {desktop_1920x1080, "videomode = 1080x1920\nfullscreen = off",                 {1920, 1080}, false, false, false,
       "videomode 1080x1920 is larger than the screen, 1920x1080 instead"},
      {any_1920x900,      "videomode = 600x1000\nfullscreen = off",                  {1000, 600},  false, false, false, ""},
      // A portrait mode that is small as written is a handheld's, turned or not: where only a small mode
      // fits, pocket-device mode keeps the full screen it gives; where the mode fits turned, the switches
      // go as for any small mode that gives way to a large one.
      {desktop_320x240,   "videomode = 480x640",                                     {320, 240},   true,  true,  true,
       "videomode 480x640 (640x480) is larger than the screen, 320x240 instead"},
      {desktop_800x600,   "videomode = 480x640",                                     {640, 480},   false, false, false, ""},
      {untold,            "videomode = 600x1000\nfullscreen = off",                  {1000, 600},  false, false, false, ""},
      // A small mode that gives way to a large one leaves its switches; pocket-device mode from the file
      // keeps the full screen that the file gives it.
      {desktop_1920x1080, "pocket pc = on\nvideomode = 2000x400",                    {1920, 1080}, true,  false, true,
       "videomode 2000x400 is larger than the screen, 1920x1080 instead"},
      {desktop_1920x1080, "pocket pc = on\nfull screen = off\nvideomode = 2000x400", {1920, 1080}, true,  false, true,
       "videomode 2000x400 is larger than the screen, 1920x1080 instead"},
      {desktop_1920x1080, "videomode = 2000x400",                                    {1920, 1080}, false, false, false,
       "videomode 2000x400 is larger than the screen, 1920x1080 instead"},
      {buffer_large,      "videomode = 2000x400",                                    {1920, 1080}, false, false, false,
       "videomode 2000x400 is larger than the screen, 1920x1080 instead"},
      // The line names the value as written; a full screen turns the screen to a mode it lists.
      {desktop_320x240,   "videomode = big",                                         {320, 240},   true,  true,  true,
       "videomode big (640x480) is larger than the screen, 320x240 instead"},
      // A mode that the screen makes small opens as a small mode the file gives does.
      {desktop_320x240,   "videomode = 800x600",                                     {320, 240},   true,  true,  true,
       "videomode 800x600 is larger than the screen, 320x240 instead"},
      {desktop_320x240,   "videomode = 800x600\nfullscreen = off",                   {320, 240},   true,  true,  false,
       "videomode 800x600 is larger than the screen, 320x240 instead"},
      // Full screen at the small size, not at a larger mode that only full screen lists.
      {desktop_320x240_more, "videomode = 800x600",                                  {320, 240},   true,  true,  true,
       "videomode 800x600 is larger than the screen, 320x240 instead"},
      {desktop_320x240_more, "videomode = 480x640",                                  {320, 240},   true,  true,  true,
       "videomode 480x640 (640x480) is larger than the screen, 320x240 instead"},
      {desktop_800x600,   "videomode = auto\nfullscreen = on",                       {800, 600},   false, false, true,
       "videomode auto (1024x768) is larger than the screen, 800x600 instead"},
      // The automatic mode is chosen after the file was read: where the screen makes it small, it opens full
      // screen only as the file says, as the screen's own small mode does.
      {desktop_480x320,   "",                                                        {480, 320},   true,  true,  false,
       "videomode auto (1024x768) is larger than the screen, 480x320 instead"},
      {desktop_480x320,   "videomode = auto",                                        {480, 320},   true,  true,  false,
       "videomode auto (1024x768) is larger than the screen, 480x320 instead"},
      {desktop_480x320,   "fullscreen = on",                                         {480, 320},   true,  true,  true,
       "videomode auto (1024x768) is larger than the screen, 480x320 instead"},
      {desktop_480x320,   "fullscreen = off",                                        {480, 320},   true,  true,  false,
       "videomode auto (1024x768) is larger than the screen, 480x320 instead"},
      {desktop_480x320,   "pocket pc = on",                                          {480, 320},   true,  true,  true,
       "videomode auto (1024x768) is larger than the screen, 480x320 instead"},
      {desktop_480x320,   "pocket pc = on\nfullscreen = off",                        {480, 320},   true,  true,  false,
       "videomode auto (1024x768) is larger than the screen, 480x320 instead"},
      {any_480x320,       "",                                                        {480, 320},   true,  true,  false,
       "videomode auto (1024x768) is larger than the screen, 480x320 instead"},
      {any_480x320,       "fullscreen = on",                                         {480, 320},   true,  true,  true,
       "videomode auto (1024x768) is larger than the screen, 480x320 instead"},
      {buffer_480x320,    "",                                                        {480, 320},   true,  true,  false, ""},
      {buffer_480x320,    "pocket pc = on",                                          {480, 320},   true,  true,  true,  ""},
      {desktop_480x640,   "",                                                        {480, 360},   true,  true,  false,
       "videomode auto (1024x768) is larger than the screen, 480x360 instead"},
      {desktop_480x640,   "pocket pc = on",                                          {480, 360},   true,  true,  true,
       "videomode auto (1024x768) is larger than the screen, 480x360 instead"},
      {handheld_portrait, "",                                                        {320, 240},   true,  true,  false,
       "videomode auto (1024x768) is larger than the screen, 320x240 instead, the smallest the game draws"},
      {handheld_portrait, "fullscreen = on",                                         {320, 240},   true,  true,  false,
       "videomode auto (1024x768) is larger than the screen, 320x240 in a window instead, the smallest the game draws"},
      // A written mode that the screen makes small keeps the rule of a small mode written.
      {desktop_480x320,   "videomode = 1024x768",                                    {480, 320},   true,  true,  true,
       "videomode 1024x768 is larger than the screen, 480x320 instead"},
      {desktop_480x640,   "videomode = 1024x768",                                    {480, 360},   true,  true,  true,
       "videomode 1024x768 is larger than the screen, 480x360 instead"},
      {any_800x600,       "videomode = 801X600",                                     {800, 600},   false, false, false,
       "videomode 801X600 is larger than the screen, 800x600 instead"},
      {both_ways,         "videomode = 1080x1920\nfullscreen = on",                  {1080, 1920}, false, false, true,  ""},
      {buffer_large,      "videomode = 1080x1920\nfullscreen = on",                  {1080, 1920}, false, false, true,  ""},
      {buffer_large,      "videomode = 1000x1000\nfullscreen = on",                  {1000, 1000}, false, false, true,  ""},
      {buffer_large,      "videomode = 1921x600\nfullscreen = on",                   {1920, 1080}, false, false, true,
       "videomode 1921x600 is larger than the screen, 1920x1080 instead"},
      {desktop_480x320,   "videomode = 800x600\npocket pc = on\nfullscreen = off",   {480, 320},   true,  true,  false,
       "videomode 800x600 is larger than the screen, 480x320 instead"},
      {any_320x240,       "videomode = 320x240\nfullscreen = off",                   {320, 240},   true,  true,  false, ""},
      {any_800x600,       "videomode = 800x600",                                     {800, 600},   false, false, false, ""},
      {any_1024x768,      "videomode = auto",                                        {1024, 768},  false, false, false, ""},
      {buffer_320x240,    "videomode = 480x320",                                     {320, 240},   true,  true,  true,
       "videomode 480x320 is larger than the screen, 320x240 instead"},
      {buffer_large,      "",                                                        {1920, 1080}, false, false, false, ""},
      {desktop_800x600,   "videomode = 480x320",                                     {480, 320},   true,  true,  true,  ""},
      // Where no full-screen mode holds it, a mode that a window holds opens at its own size in a window.
      {tiny_full_screen,  "videomode = 640x480\nfullscreen = on",                    {640, 480},   false, false, false,
       "videomode 640x480: no full-screen mode holds it, it opens in a window"},
      {tiny_full_screen,  "videomode = 320x240",                                     {320, 240},   true,  true,  false,
       "videomode 320x240: no full-screen mode holds it, it opens in a window"},
      // A screen that tells no size keeps any mode.
      {untold,            "videomode = 16383x16383",                                 {16383, 16383}, false, false, false, ""},
      {untold,            "",                                                        {1024, 768},  false, false, false, ""},
      {no_modes,          "videomode = 16383x16383\nfullscreen = on",                {16383, 16383}, false, false, true, ""},
      // clang-format on
  };
  for (const auto& c : cases) {
    const VirtualSdl::ToldScreen told(c.screen.full_screen, c.screen.window, c.screen.desktop.w, c.screen.desktop.h);
    Settings& fresh = FreshSettings(dir);
    ASSERT_TRUE(fresh.Read(dir.Write("tarvex.cfg", std::string(c.config) + "\n")));
    testing::internal::CaptureStderr();
    fresh.ChooseVideoMode();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fresh.VideoMode(), c.opened) << c.config;
    EXPECT_EQ(fresh.PocketPC(), c.pocket) << c.config;
    EXPECT_EQ((fresh.DisplayFlags() & SDL_FULLSCREEN) != 0, c.full_screen) << c.config;
    EXPECT_EQ(fresh.ShowControlPanel() && !fresh.ShowRadar(), c.hidden) << c.config;
    EXPECT_EQ(fresh.ExtGameHideInterface(), c.hidden) << c.config;
    EXPECT_EQ(said, *c.said ? std::string(c.said) + "\n" : "") << c.config;
  }
}

// Without a told screen the test program asks SDL itself: the dummy driver takes any size and tells the size
// of its last screen as the desktop.
TEST_F(SettingsTest, StartUpFitsTheModeToTheScreenThatSdlTells) {
  TestScreen::Use(800, 600);
  SetVideoMode("1024x768");
  testing::internal::CaptureStderr();
  settings.ChooseVideoMode();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "videomode 1024x768 is larger than the screen, 800x600 instead\n");
  EXPECT_EQ(settings.VideoMode(), Size(800, 600));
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
