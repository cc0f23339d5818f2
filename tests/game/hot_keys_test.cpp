/*
 * Tests the table that binds game events to keys: its names and defaults, its loading from a
 * binding file, the lookup of a pressed key, and the print key's screenshot. Game::key_events is
 * global, so the fixture restores the defaults around each test. The screenshot tests need a
 * screen and a local prefix set before the press, since the picture is taken from the one and
 * stored under the other.
 */
#include "game/hot_keys.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/local_event.h"
#include "engine/tools.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/special_files.h"
#include "support/test_screen.h"

namespace {
// Resets the shared key table on both sides of a test, so that bindings loaded by one case reach
// neither the next case nor other suites in the same program.
class HotKeys : public ::testing::Test {
 protected:
  void SetUp() override { Game::HotKeysDefaults(); }
  void TearDown() override { Game::HotKeysDefaults(); }

  TempProgramDir dir_;
};

// In a child process, so that a press whose open waits on a pipe is ended by the alarm and fails the test.
[[noreturn]] void PressPrintWithin(unsigned seconds) {
  ::alarm(seconds);
  Game::KeyboardGlobalFilter(SDLK_PRINT, 0);
  // Reached only when the press returned in time; otherwise SIGALRM kills the child and the parent
  // sees no exit code 0. _Exit also skips the exit handlers and static destructors copied from the
  // parent.
  std::_Exit(0);
}
}  // namespace

TEST_F(HotKeys, EventsHaveTheirNamesAndDefaultKeys) {
  EXPECT_EQ(Game::HotKeyName(0), nullptr);
  EXPECT_EQ(Game::HotKeyName(64), nullptr);
  EXPECT_STREQ(Game::HotKeyName(Game::EVENT_BUTTON_NEWGAME), "button newgame");
  EXPECT_STREQ(Game::HotKeyName(Game::EVENT_EMULATE_MOUSE_TOGGLE), "emulate mouse toggle");
  EXPECT_EQ(Game::key_events[Game::EVENT_DEFAULT_READY], SDLK_RETURN);
  EXPECT_EQ(Game::key_events[Game::EVENT_SYSTEM_SCREENSHOT], SDLK_PRINT);
  EXPECT_EQ(Game::key_events[Game::EVENT_MOVE_TOP], SDLK_UP);
  EXPECT_EQ(Game::key_events[Game::EVENT_SHOW_ICONS], SDLK_5);
  // -1 marks an event that has no key.
  EXPECT_EQ(Game::key_events[Game::EVENT_OPEN_FOCUS], -1);
}

TEST_F(HotKeys, TheBindingFileReplacesOnlyTheKeysItNames) {
  const auto path = dir_.Write("tarvex.key",
                               "# my keys\n"
                               "end turn = 101\n"
                               "move top = 13\n"        // a handheld button: the up arrow
                               "default ready = 8\n"    // a handheld button: Return
                               "system debug1 = 286\n"  // F5
                               "sleep hero = 7\n"       // names nothing: no key
                               "no such event = 97\n"
                               "next town\n");
  Game::HotKeysLoad(path.string());
  EXPECT_EQ(Game::key_events[Game::EVENT_END_TURN], SDLK_e);
  EXPECT_EQ(Game::key_events[Game::EVENT_MOVE_TOP], SDLK_UP);
  EXPECT_EQ(Game::key_events[Game::EVENT_DEFAULT_READY], SDLK_RETURN);
  EXPECT_EQ(Game::key_events[Game::EVENT_SYSTEM_DEBUG1], SDLK_F5);
  // A code that names no key leaves the event unbound, at -1, whereas the unknown event and the
  // line without a value are passed over.
  EXPECT_EQ(Game::key_events[Game::EVENT_SLEEP_HERO], -1);
  EXPECT_EQ(Game::key_events[Game::EVENT_NEXT_TOWN], SDLK_t);
  EXPECT_EQ(Game::key_events[Game::EVENT_DEFAULT_EXIT], SDLK_ESCAPE);

  // A missing file is no error for the caller: the bindings stay as they stand.
  Game::HotKeysLoad((dir_.Path() / "missing.key").string());
  EXPECT_EQ(Game::key_events[Game::EVENT_END_TURN], SDLK_e);
}

// Opening a pipe to read can wait for a writer that never comes, and a device of zeros has no end,
// so both loads run under a time limit.
TEST_F(HotKeys, APipeOrADeviceAsTheBindingFileKeepsTheKeysAndEndsAtOnce) {
  const auto pipe = SpecialFile::Pipe(dir_.Path() / "pipe" / "tarvex.key");
  const auto zeros = SpecialFile::Zeros(dir_.Path() / "zeros" / "tarvex.key");
  EXPECT_TRUE(SpecialFile::EndsWithin([&] { Game::HotKeysLoad(pipe.string()); }, pipe));
  EXPECT_TRUE(SpecialFile::EndsWithin([&] { Game::HotKeysLoad(zeros.string()); }));
  EXPECT_EQ(Game::key_events[Game::EVENT_DEFAULT_READY], SDLK_RETURN);
}

TEST_F(HotKeys, AHotKeyCountsOnlyInThePassOfItsPress) {
  ScriptedInput::Reset();
  ScriptedInput::KeyDown(SDLK_e);
  // The second pass gets no event at all. The key was not released either, so a held key must not
  // count as a new press.
  ScriptedInput::Idle();
  LocalEvent& le = LocalEvent::Get();
  le.HandleEvents();
  EXPECT_TRUE(Game::isHotKeyPressed(Game::EVENT_END_TURN));
  EXPECT_FALSE(Game::isHotKeyPressed(Game::EVENT_SLEEP_HERO));
  le.HandleEvents();
  EXPECT_FALSE(Game::isHotKeyPressed(Game::EVENT_END_TURN));
  EXPECT_FALSE(Game::isHotKeyPressed(0));
}

TEST_F(HotKeys, ThePrintKeyWritesAScreenshotIntoTheSaveFolder) {
  TestScreen::Use(640, 480);
  // Must come before the press, so that the picture lands in the temporary folder.
  Settings::Get().SetLocalPrefix(dir_.Path().c_str());
  Game::KeyboardGlobalFilter(SDLK_PRINT, 0);
  const std::filesystem::path saves = dir_.Path() / "files" / "save";
  // Stops the test here if the folder is absent, because the directory iterators below would
  // throw.
  ASSERT_TRUE(std::filesystem::is_directory(saves));
  const auto shots = std::distance(std::filesystem::directory_iterator(saves), std::filesystem::directory_iterator());
  EXPECT_EQ(shots, 1);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(std::filesystem::directory_iterator(saves)->path().filename().string().rfind("screenshot_", 0), 0u);
}

TEST_F(HotKeys, ThePrintKeyReplacesALinkOrAPipeUnderTheScreenshotsName) {
  namespace fs = std::filesystem;
  TestScreen::Use(640, 480);
  Settings::Get().SetLocalPrefix(dir_.Path().c_str());
  const fs::path saves = dir_.Path() / "files" / "save";
  fs::create_directories(saves);
  // Taken once for both rounds, so they use the same ten names. If it is 1000, the traps are
  // screenshot_1000.bmp to screenshot_1009.bmp, and a press at 1003 should replace just that one.
  const std::time_t now = std::time(nullptr);
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "pipe" : "link");
    dir_.Write("victim.txt", "mine");
    // Every second the press may fall in; a press that comes later finds no trap and proves nothing.
    std::set<std::string> trapped;
    for (std::time_t second = now; second < now + 10; ++second) {
      const std::string name = "screenshot_" + std::to_string(second) + ".bmp";
      // Clears the first round's links and its picture, which would otherwise block the new pipes
      // and be counted as a second picture.
      fs::remove(saves / name);
      if (pipe)
        SpecialFile::Pipe(saves / name);
      else
        fs::create_symlink("../../victim.txt", saves / name);
      trapped.insert(name);
    }
    // The child's memory is lost when it exits, so the checks below go by what it left on disk.
    EXPECT_EXIT(PressPrintWithin(5), testing::ExitedWithCode(0), "");
    const std::string victim = dir_.Read("victim.txt");
    EXPECT_TRUE(victim == "mine") << "the link's target now holds " << victim.size() << " bytes";
    std::vector<std::string> pictures;
    // is_regular_file follows links, so an untouched link to victim.txt would pass as a picture
    // without the second condition. Untouched pipes fail the first.
    for (const fs::directory_entry& entry : fs::directory_iterator(saves))
      if (entry.is_regular_file() && !entry.is_symlink()) pictures.push_back(entry.path().filename().string());
    EXPECT_EQ(pictures.size(), 1u);
    if (pictures.empty()) continue;
    EXPECT_TRUE(trapped.contains(pictures[0])) << pictures[0] << " was not trapped: the press came too late";
    const std::string bytes = dir_.Read("files/save/" + pictures[0]);
    // The checks below read the two signature bytes and the four-byte size that follows them.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // The whole picture of the 640 x 480 screen, three bytes a pixel after the headers.
    EXPECT_EQ(bytes.size(), 921654u);
    // The header's own size field, little-endian at offset 2, must agree with the file: 640 * 480
    // * 3 = 921600 bytes of pixels plus 54 of headers. A row of 1920 bytes is a multiple of four
    // and needs no padding.
    EXPECT_EQ(Tools::ReadLE32(reinterpret_cast<const uint8_t*>(bytes.data()) + 2), bytes.size());
  }
}
