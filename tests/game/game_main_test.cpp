/*
 * Runs the whole program through Game::Main, and some of its start-up steps alone, in a temporary
 * program directory. The helper Main builds the argument vector and returns the exit status with
 * the captured standard output. The fixture writes a configuration with sound and music off, and
 * WithArchive adds the sample archive for tests that must get past the missing-data picture. Main
 * returns only when the program ends, so the input that ends it has to be scripted beforehand.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/display.h"
#include "game/flow_fixture.h"
#include "game/game_main.h"
#include "game/menu_states.h"
#include "gui/cursor.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/special_files.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"

namespace {
constexpr const char* kQuietConfig = "videomode = 640x480\nsound = off\nmusic = off\n";

// Game::Main over the given arguments, with what it wrote to standard output.
struct Outcome {
  int status = -1;
  std::string out;
};

Outcome Main(std::vector<std::string> args) {
  // The pointers lead into the strings of args, which is taken by value so that they are writable
  // and live until the call returns. As in a real argv, a null pointer follows the last argument
  // and is not counted.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStdout();
  const int status = Game::Main(int(args.size()), argv.data());
  return {status, testing::internal::GetCapturedStdout()};
}

class GameMain : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptedInput::Reset();
    dir_.Write("tarvex.cfg", kQuietConfig);
  }

  void WithArchive() const { dir_.Write("data/ostrand.agg", FlowFixture::AsText(FlowFixture::SampleArchive())); }

  TempProgramDir dir_;
};
}  // namespace

TEST_F(GameMain, HelpAndUsageErrorsPrintTheUsageWithTheirExitCodes) {
  // Options are handled in order: the debug level is already set when -h ends the run, and 0x10 is
  // read as hexadecimal.
  const Outcome help = Main({"tarvex", "-d", "0x10", "-h"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: tarvex [OPTIONS]\n  -d\tdebug mode\n  -h\tprint this help and exit\n"),
            std::string::npos);
  EXPECT_EQ(Settings::Get().Debug(), 16);

  // The first option is unknown, the second lacks its value.
  for (const char* wrong : {"-x", "-d"}) {
    const Outcome run = Main({"tarvex", wrong});
    EXPECT_EQ(run.status, 1) << wrong;
    EXPECT_NE(run.out.find("Usage: tarvex"), std::string::npos) << wrong;
  }
}

TEST_F(GameMain, WithoutArchivesTheErrorPictureStaysUntilAKeyAndTheExitCodeIs1) {
  // The idle passes come before the key, so the picture has to outlast them.
  ScriptedInput::Idle(3);
  ScriptedInput::Key(SDLK_SPACE);
  const Outcome run = Main({"tarvex"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("config: " + dir_.Path().string() + "/tarvex.cfg load."), std::string::npos);
  TestScreen::Save("missing_data");
  // The picture sits in the middle of the 640 x 480 screen; its frame is not black.
  const TestScreen::Rgb frame = TestScreen::PixelAt(Display::Get(), (640 - 287) / 2 + 1, (480 - 204) / 2 + 1);
  // The picture measures 287 x 204, so its corner is at (176, 138) and the pixel looked at, (177,
  // 139), lies just inside. The pixel at (10, 10) is outside and stays black.
  EXPECT_NE(frame, TestScreen::Rgb{});
  EXPECT_EQ(TestScreen::PixelAt(Display::Get(), 10, 10), TestScreen::Rgb{});
}

TEST_F(GameMain, ATestNumberRunsThatTestInsteadOfTheMenus) {
  WithArchive();
  const Outcome run = Main({"tarvex", "-t", "2"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Run Test2\n"), std::string::npos);
  // Only the low 8 bits count: 256 is no test at all.
  const Outcome none = Main({"tarvex", "-t", "256"});
  EXPECT_EQ(none.status, 0);
  // 256 & 0xFF is 0, so no test announces itself.
  EXPECT_EQ(none.out.find("Run Test"), std::string::npos);
}

TEST_F(GameMain, ClosingTheWindowAtTheMainMenuIsANormalEndThatPrintsTheConfiguration) {
  WithArchive();
  ScriptedInput::Idle(2);
  // Closing the window ends the program with status 0, unlike the missing archive, which gives 1.
  ScriptedInput::CloseWindow();
  const Outcome run = Main({"tarvex"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find('\n' + Settings::Get().String() + '\n'), std::string::npos);
}

TEST_F(GameMain, TheOptionsFileIsReadAlsoWithoutAConfigurationFile) {
  Settings& conf = Settings::Get();
  std::filesystem::remove(dir_.Path() / "tarvex.cfg");
  conf.SetLocalPrefix(dir_.Path().c_str());
  conf.ExtSetModes(Settings::GAME_USE_FADE);
  ASSERT_TRUE(conf.SaveOptions());
  // The mode is cleared in memory after saving, so it can come back only from the options file.
  conf.ExtResetModes(Settings::GAME_USE_FADE);

  testing::internal::CaptureStdout();
  Game::ReadConfigFile(conf);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(conf.ExtGameUseFade());
}

TEST_F(GameMain, APipeOrADeviceAsTheConfigurationOrOptionsFileReadsAsNoneAtOnce) {
  Settings& conf = Settings::Get();
  conf.SetLocalPrefix(dir_.Path().c_str());
  conf.ExtResetModes(Settings::GAME_USE_FADE);
  for (const bool pipes : {true, false}) {
    // A pipe without a writer would block its reader and a device of zeros has no end, so an
    // ordinary read of either would hang. EndsWithin turns such a hang into a failed check.
    const auto make = pipes ? SpecialFile::Pipe : SpecialFile::Zeros;
    const auto config = make(dir_.Path() / "tarvex.cfg");
    make(dir_.Path() / "tarvex.bin");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(SpecialFile::EndsWithin([&] { Game::ReadConfigFile(conf); }, pipes ? config : "")) << pipes;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << pipes;
    EXPECT_FALSE(conf.ExtGameUseFade());
  }
}

TEST_F(GameMain, AnEmptyDataVariableLeavesTheProgramDirectoryInCharge) {
  Settings& conf = Settings::Get();
  // The variable exists but is empty, which has to count as not set.
  setenv("TARVEX_DATA", "", 1);
  // With an empty prefix to start from, the directory checked below can come only from
  // FindConfigDirectory.
  conf.SetLocalPrefix("");
  testing::internal::CaptureStdout();
  Game::FindConfigDirectory(conf, dir_.Path().string());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "config: " + dir_.Path().string() + "/tarvex.cfg load.\n");
  EXPECT_EQ(conf.LocalPrefix(), dir_.Path().string());
}

TEST_F(GameMain, TestThreeFightsOnTheFirstMapFoundAndStopsWithoutOne) {
  WithArchive();
  // The archive is there but no map yet, so the test stops with a message and still ends normally.
  const Outcome none = Main({"tarvex", "-t", "3"});
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.out.find("Run Test3\nRun Test3: no map\n"), std::string::npos);

  const FlowFixture::Bytes map = FlowFixture::Duel("Duel").Bytes();
  dir_.Write("maps/duel.mp2", FlowFixture::AsText(map));
  ScriptedInput::Idle(2);
  ScriptedInput::CloseWindow();
  // 259 & 0xFF is 3, so this is the same test again, now with a map to fight on.
  const Outcome run = Main({"tarvex", "-t", "259"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Run Test3\n"), std::string::npos);
  // With the colon the text begins the "no map" message, so its absence shows that the map was
  // found.
  EXPECT_EQ(run.out.find("Run Test3:"), std::string::npos);
  EXPECT_EQ(Settings::Get().GameType(), Game::TYPE_BATTLEONLY);
}

TEST_F(GameMain, TheCursorStartsWhereTheMouseIs) {
  WithArchive();
  // Has to happen before Main, which takes over the pointer position when it starts.
  VirtualSdl::SetPointer(300, 200);
  ScriptedInput::Idle(2);
  ScriptedInput::CloseWindow();
  EXPECT_EQ(Main({"tarvex"}).status, 0);
  EXPECT_EQ(Cursor::Get().GetPos(), Point(300, 200));
}

// A killed write of one of the game's files leaves its temporary, maybe a whole save, in the folder it
// writes; the next start removes it, whether or not anything is saved then. What only has that shape stays,
// and so does a name of the game's kinds in a folder where the game never writes that kind: the program
// folder may be the one the player started the game in.
TEST_F(GameMain, AStartRemovesTheTemporariesThatKilledWritesLeftAndNothingElse) {
  // Each name is one that the game writes in that folder, followed by .tmp, a number, a dash and
  // another number.
  const std::vector<std::string> abandoned = {"tarvex.bin.tmp4242-0",
                                              "files/save/newgame.sav.tmp4242-0",
                                              "files/save/game.sav.bak.tmp4242-1",
                                              "files/save/tarvex.hgs.tmp4242-2",
                                              "files/save/screenshot_17.bmp.tmp4242-3",
                                              "files/music/MIDI0002.XMI.tmp4242-4"};
  // In order: a save whose writer is still at work, a name without a kind of the game's, one with
  // more text after the temporary ending, and four whose kind does not belong in their folder.
  const std::vector<std::string> kept = {
      "files/save/live.sav.tmp4242-5", "files/save/notes.tmp4242-6", "files/save/game.sav.tmp4242-9.bak",
      "maps/old.sav.tmp4242-0",        "notes.sav.tmp4242-0",        "screenshot_17.bmp.tmp4242-3",
      "files/music/tune.sav.tmp4242-1"};
  for (const std::string& file : abandoned) dir_.Write(file, "whole");
  for (const std::string& file : kept) dir_.Write(file, "mine");
  // A save still being written by another game: its writer holds the lock.
  const int writer = ::open((dir_.Path() / kept[0]).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  // A flock lock belongs to the open file description, so the lock conflicts with another opening
  // of the file even within this process. LOCK_NB makes a lock already held fail the test instead
  // of blocking it. The descriptor stays open until Main has returned, because closing it releases
  // the lock.
  ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
  const std::filesystem::path mine = dir_.Write("mine.sav", "mine");
  // The link and the folder below have names of the right shape, but neither is a regular file, so
  // both must stay.
  std::filesystem::create_symlink(mine, dir_.Path() / "files/save/link.sav.tmp4242-7");
  std::filesystem::create_directory(dir_.Path() / "files/save/folder.sav.tmp4242-8");

  // Without an archive the run ends at the missing-data picture with status 1, so the removal does
  // not depend on a game being played or saved.
  ScriptedInput::Idle(3);
  ScriptedInput::Key(SDLK_SPACE);
  EXPECT_EQ(Main({"tarvex"}).status, 1);
  ::close(writer);
  for (const std::string& file : abandoned) EXPECT_FALSE(std::filesystem::exists(dir_.Path() / file)) << file;
  for (const std::string& file : kept) EXPECT_EQ(dir_.Read(file), "mine") << file;
  // Reading through the link shows that both the link and the file it leads to are still there.
  EXPECT_EQ(dir_.Read("files/save/link.sav.tmp4242-7"), "mine");
  EXPECT_TRUE(std::filesystem::is_directory(dir_.Path() / "files/save/folder.sav.tmp4242-8"));
}
