/*
 * Writes short configuration texts into a scratch directory, has a Settings object read them and
 * checks what its accessors then report. Nearly every test goes through ReadConfig, which starts
 * from a fresh state each time, so two calls in one test do not add up. The last tests go the
 * other way and check the text that String and Save produce. Some values reach beyond the object,
 * to the default depth of Surface and to the environment, and these need care of their own.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "config/scratch_dir.h"
#include "config/settings.h"
#include "engine/surface.h"

namespace {

class ConfigFileTest : public ::testing::Test {
 protected:
  // A fresh object that has read the given configuration text.
  Settings& ReadConfig(const std::string& text) {
    // The result is not used: the tests go on through the member reference, so this relies on
    // FreshSettings resetting the very object that settings refers to.
    FreshSettings(dir);
    EXPECT_TRUE(settings.Read(dir.Write("tarvex.cfg", text)));
    return settings;
  }

  // Has to stand before settings, whose initializer already uses it; members are built in the
  // order of their declaration.
  ScratchDir dir;
  Settings& settings = FreshSettings(dir);
};

TEST_F(ConfigFileTest, AMissingFileChangesNothing) {
  EXPECT_FALSE(settings.Read(dir.Path("tarvex.cfg")));
  // Compared with a newly built object through the full report, so a change to any reported value
  // would show.
  EXPECT_EQ(settings.String(), Settings().String());
}

TEST_F(ConfigFileTest, KeysIgnoreCaseAndCommentsAreSkipped) {
  // Also covers an indented comment, a doubled space inside a key, a line without a separator and
  // an unknown key; none of them makes Read fail.
  ReadConfig(
      "# sound = on\n"
      "   # music = on\n"
      "SOUND = On\n"
      "Sound  Volume = 3\n"
      "no separator here\n"
      "unknown key = 7\n");
  EXPECT_TRUE(settings.Sound());
  EXPECT_FALSE(settings.Music());
  EXPECT_EQ(settings.SoundVolume(), 3);
}

TEST_F(ConfigFileTest, OnOffValuesAreNumbers) {
  // A value is on if it reads as a number above 0. Number words and hexadecimal count, so "one"
  // and "0x10" are on; "yes" and "true" are no numbers and "-1" is negative, so they are off. The
  // first entry names std::pair, which gives the braces after it their type.
  for (const auto& [value, on] : {std::pair{"on", true},
                                  {"one", true},
                                  {"2", true},
                                  {"yes", false},
                                  {"true", false},
                                  {"off", false},
                                  {"0x10", true},
                                  {"-1", false}}) {
    ReadConfig(std::string("sound = ") + value + "\n");
    EXPECT_EQ(settings.Sound(), on) << value;
  }
}

TEST_F(ConfigFileTest, TheFirstOfTwoEqualKeysCounts) {
  ReadConfig("sound volume = 2\nsound volume = 9\n");
  // The first line wins, so later lines cannot override a key that stands further up.
  EXPECT_EQ(settings.SoundVolume(), 2);
}

TEST_F(ConfigFileTest, FullScreenKeys) {
  // Outside pocket mode the two-word key prevails over the one-word key.
  ReadConfig("fullscreen = on\nfull screen = off\n");
  EXPECT_EQ(settings.DisplayFlags() & SDL_FULLSCREEN, 0u);
  // Pocket mode turns full screen on by itself, and here the two-word key does not turn it off;
  // the one-word key in the next case does.
  ReadConfig("pocket pc = on\nfull screen = off\n");
  EXPECT_NE(settings.DisplayFlags() & SDL_FULLSCREEN, 0u);
  ReadConfig("pocket pc = on\nfullscreen = off\n");
  EXPECT_EQ(settings.DisplayFlags() & SDL_FULLSCREEN, 0u);
}

TEST_F(ConfigFileTest, MusicKinds) {
  ReadConfig("music = ext\n");
  EXPECT_TRUE(settings.MusicExt() && !settings.MusicMIDI() && !settings.MusicCD());
  ReadConfig("music = cd\n");
  EXPECT_TRUE(settings.MusicCD() && settings.MusicExtOrCD() && !settings.MusicMIDI());
  // Plain "on" stands for MIDI, while MusicExtOrCD covers the other two kinds.
  ReadConfig("music = on\n");
  EXPECT_TRUE(settings.MusicMIDI() && !settings.MusicExtOrCD());
  ReadConfig("music = off\n");
  EXPECT_FALSE(settings.Music());
}

TEST_F(ConfigFileTest, VideoModes) {
  struct Case {
    // There are two outcomes besides a real mode: "auto", and also "800 x 600" with its spaces,
    // give 0 x 0, while a value not understood gives 640 x 480.
    const char* value;
    bool pocket;
    // The turn comes before the size check: 240x320 becomes 320x240 and passes, but 239x320
    // becomes 320x239 and falls back to 640 x 480. Outside pocket mode a large portrait mode such
    // as 1080x1920 stays as it is.
    std::uint16_t w, h;
  };
  // A number past 16 bits and a mode below the smallest layout, 320 x 240, are values not understood. A
  // small portrait mode, and any portrait mode in pocket-device mode, is turned landscape first.
  for (const Case& c : {Case{"800x600", false, 800, 600},
                        Case{"800X600", false, 800, 600},
                        Case{"auto", false, 0, 0},
                        Case{"big", false, 640, 480},
                        Case{"800 x 600", false, 0, 0},
                        Case{"65600x65600", false, 640, 480},
                        Case{"65536x480", false, 640, 480},
                        Case{"65535x65535", false, 65535, 65535},
                        Case{"1x1", false, 640, 480},
                        Case{"64x64", false, 640, 480},
                        Case{"319x240", false, 640, 480},
                        Case{"320x239", false, 640, 480},
                        Case{"320x240", false, 320, 240},
                        Case{"240x320", false, 320, 240},
                        Case{"240x320", true, 320, 240},
                        Case{"480x640", false, 640, 480},
                        Case{"239x320", false, 640, 480},
                        Case{"150x200", true, 640, 480},
                        Case{"1080x1920", false, 1080, 1920},
                        Case{"1080x1920", true, 1920, 1080},
                        Case{"600x1000", true, 1000, 600},
                        Case{"320x240", true, 320, 240}}) {
    // The pocket flag is read before the mode, wherever its line stands.
    ReadConfig(std::string("videomode = ") + c.value + "\n" + (c.pocket ? "pocket pc = on\n" : ""));
    EXPECT_EQ(settings.VideoMode().w, c.w) << c.value << (c.pocket ? " in pocket-device mode" : "");
    EXPECT_EQ(settings.VideoMode().h, c.h) << c.value << (c.pocket ? " in pocket-device mode" : "");
  }
}

TEST_F(ConfigFileTest, NumbersAreCutToTheirRange) {
  ReadConfig("scroll speed = 2\nsound volume = 15\nmusic volume = 256\nheroes speed = 3\nport = 70000\n");
  // The accessor gives a step width, not the number in the file: 2 gives 8 and 4 gives 32, twice
  // as much for each step.
  EXPECT_EQ(settings.ScrollSpeed(), 8);
  EXPECT_EQ(settings.SoundVolume(), 10);
  // The volume is cut to 8 bits before the upper limit of 10 applies: 256 becomes 0, whereas 15
  // above becomes 10.
  EXPECT_EQ(settings.MusicVolume(), 0);
  EXPECT_EQ(settings.HeroesMoveSpeed(), 3);
  // Only the low 16 bits are kept: 70000 - 65536 = 4464.
  EXPECT_EQ(settings.Port(), 70000 & 0xFFFF);
  ReadConfig("scroll speed = 4\nbattle speed = 99\nmemory limit = 0x100000\n");
  EXPECT_EQ(settings.ScrollSpeed(), 32);
  EXPECT_EQ(settings.BattleSpeed(), 10);
  EXPECT_EQ(settings.MemoryLimit(), 0x100000u);
  // The second text names no port, so the default is back and nothing of the first read remains.
  EXPECT_EQ(settings.Port(), 5154);
}

TEST_F(ConfigFileTest, DefaultDepthGoesToThePictures) {
  // The default depth belongs to Surface and outlives the settings, so it is put back at the end
  // for the tests that follow.
  const std::uint8_t old_depth = Surface::GetDefaultDepth();
  ReadConfig("default depth = 24\n");
  EXPECT_EQ(Surface::GetDefaultDepth(), 24);
  ReadConfig("default depth = 12\n");
  // 12 is not accepted and leaves the depth set by the read before, even though the settings
  // themselves were reset.
  EXPECT_EQ(Surface::GetDefaultDepth(), 24);
  Surface::SetDefaultDepth(old_depth);
}

TEST_F(ConfigFileTest, DebugDigitsSelectPresets) {
  // The larger numbers, 12 and 0xC000, are taken as the debug word itself; the smaller ones, and
  // the words that stand for them, choose a preset.
  for (const auto& [value, word] : {std::pair{"12", 0x000C},
                                    {"9", 0x3FFC},
                                    {"off", 0x1554},
                                    {"on", 0x0008},
                                    {"five", 0x2AA8},
                                    {"0xC000", 0xC000}}) {
    ReadConfig(std::string("debug = ") + value + "\n");
    EXPECT_EQ(settings.Debug(), word) << value;
  }
}

TEST_F(ConfigFileTest, MapDirectoriesAreSortedWithoutRepeats) {
  ReadConfig("maps = b\nmaps = a\nmaps = maps\ndata = mydata\n");
  // Repeated "maps" lines add up, unlike other repeated keys, and come out in sorted order rather
  // than in that of the file.
  EXPECT_EQ(settings.MapsDirectories(), (std::list<std::string>{"a", "b", "maps"}));
  EXPECT_EQ(settings.DataDirectory(), "mydata");
}

TEST_F(ConfigFileTest, UnicodeOnlyOpensTheTextKeys) {
  ReadConfig("lang = de\n");
  EXPECT_EQ(settings.Language(), "en");
  ReadConfig("unicode = on\nlang = de\nmaps charset = CP1251\nfonts render = blended\nfonts small size = 12\n");
  EXPECT_EQ(settings.Language(), "de");
  EXPECT_EQ(settings.MapsCharset(), "cp1251");
  // The one render key sets both the small and the normal font.
  EXPECT_TRUE(settings.FontsSmallRenderBlended() && settings.FontsNormalRenderBlended());
  EXPECT_EQ(settings.FontsSmallSize(), 12);
  // The key lets the text keys through, yet Unicode() still reports false.
  EXPECT_FALSE(settings.Unicode());
}

TEST_F(ConfigFileTest, TextValuesKeepTheirCaseButTheDriverIsLowered) {
  ReadConfig("playmus command = Play -q\nvideodriver = X11\n");
  EXPECT_EQ(settings.PlayMusCommand(), "Play -q");
  EXPECT_EQ(settings.VideoDriver(), "x11");
}

TEST_F(ConfigFileTest, PointerFixIsExportedInPocketModeOnly) {
  ::unsetenv("GAPI_POINTER_FIX");
  ReadConfig("pointer rotate fix = 1\n");
  // The variable is cleared first, because a value inherited from the surrounding process would
  // otherwise show here.
  EXPECT_EQ(std::getenv("GAPI_POINTER_FIX"), nullptr);
  ReadConfig("pocketpc = on\npointer rotate fix = 1\n");
  ASSERT_NE(std::getenv("GAPI_POINTER_FIX"), nullptr);
  EXPECT_STREQ(std::getenv("GAPI_POINTER_FIX"), "1");
}

TEST_F(ConfigFileTest, ReadingAlsoLoadsTheOptionsFile) {
  Settings saved;
  saved.SetLocalPrefix(dir.Path().c_str());
  saved.ExtSetModes(Settings::GAME_USE_FADE);
  // Has to be written before ReadConfig, which then picks it up from the same directory.
  ASSERT_TRUE(saved.SaveOptions());
  ReadConfig("sound = on\n");
  EXPECT_TRUE(settings.ExtGameUseFade());
}

TEST_F(ConfigFileTest, ReportOfAFreshObject) {
  // The whole text is compared, so the order of the lines counts too. The video driver and pocket
  // mode have no line here; they are reported once they are set.
  EXPECT_EQ(settings.String(),
            "# tarvex config, version 0.6.\n"
            "data = data\n"
            "maps = maps\n"
            "videomode = auto\n"
            "sound = off\n"
            "music = off\n"
            "sound volume = 6\n"
            "music volume = 6\n"
            "fullscreen = off\n"
            "alt resource = off\n"
            "debug = on\n"
            "playmus command = \n");
}

TEST_F(ConfigFileTest, ReportReadsBack) {
  ReadConfig(
      "sound = on\nmusic = ext\nvideomode = 800x600\nmaps = extra\nalt resource = on\nvideodriver = dummy\n"
      "playmus command = player\n");
  // A copy, needed because FreshSettings below resets the object it was taken from.
  const std::string report = settings.String();
  EXPECT_NE(report.find("videomode = 800x600\n"), std::string::npos);
  EXPECT_NE(report.find("music = ext\n"), std::string::npos);
  EXPECT_NE(report.find("videodriver = dummy\n"), std::string::npos);

  // A second directory keeps the files of the first out of the repeated read.
  ScratchDir other;
  const std::string path = other.Path("tarvex.cfg");
  ASSERT_TRUE(settings.Save(path));
  Settings& again = FreshSettings(other);
  ASSERT_TRUE(again.Read(path));
  EXPECT_EQ(again.String(), report);
}

TEST_F(ConfigFileTest, PocketModeIsReported) {
  ReadConfig("pocketpc = on\n");
  EXPECT_NE(settings.String().find("fullscreen = on\n"), std::string::npos);
  // The leading line break makes sure that the key starts its line.
  EXPECT_NE(settings.String().find("\npocket pc = on\n"), std::string::npos);
}

TEST_F(ConfigFileTest, SavingWithoutAPathFails) {
  EXPECT_FALSE(settings.Save(""));
  // Save reports failure for a directory that does not exist.
  EXPECT_FALSE(settings.Save(dir.Path("no/such/dir/tarvex.cfg")));
}

}  // namespace
