/*
 * Runs the loading and saving calls through the message boxes they open, with queued keys standing
 * in for the player. A test builds the small running game, queues a key, makes the call, and then
 * checks the result, the drawn text and the state left behind. The key must be queued first,
 * because the box opens and closes inside the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/network_packet.h"
#include "game/save_fixture.h"
#include "game/saved_game.h"
#include "gui/gui_archive.h"
#include "support/drawn_text.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"

namespace {
using Stream = std::vector<std::uint8_t>;

class SaveDialogs : public GuiTest {
 protected:
  static bool Load(const Stream& bytes) {
    NetworkPacket packet = Packet(bytes);
    return Game::IO::LoadBIN(packet);
  }
  static bool Shown(const std::string& part) {
    for (const std::string& text : DrawnText::Strings())
      if (text.find(part) != std::string::npos) return true;
    return false;
  }
};
}  // namespace

TEST_F(SaveDialogs, AVersionOutsideTheAcceptedOnesIsNamedAndRefused) {
  SavedGameWorld game;
  // The nearest versions on either side of the accepted range, 2268 to 2487.
  for (const std::uint16_t version : {2267, 2488}) {
    SCOPED_TRACE(version);
    Stream bytes = SavedStream();
    // The version stands high byte first: 2267 is 0x08DB, so 0x08 and 0xDB.
    bytes[2] = static_cast<std::uint8_t>(version >> 8);
    bytes[3] = static_cast<std::uint8_t>(version);
    DrawnText::Clear();
    ScriptedInput::Key(SDLK_RETURN);
    EXPECT_FALSE(Load(bytes));
    EXPECT_TRUE(Shown("usupported save format: " + std::to_string(version)));
    EXPECT_TRUE(Shown("last version: 2268"));
  }
}

TEST_F(SaveDialogs, AGameOfAnotherLanguageWarnsAndLoads) {
  SavedGameWorld game;
  Stream bytes = SavedStream();
  // Seven header bytes and four of time put the language at byte 11.
  ASSERT_EQ(bytes[11], 'e');
  bytes[11] = 'd';
  bytes[12] = 'e';
  DrawnText::Clear();
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_TRUE(Load(bytes));
  EXPECT_TRUE(Shown("Warning!"));
  EXPECT_EQ(Settings::Get().Language(), "de");
  // The same language as the program's no longer warns.
  DrawnText::Clear();
  // No key is queued: the first load left the language at "de", which the stream also holds.
  EXPECT_TRUE(Load(bytes));
  EXPECT_FALSE(Shown("Warning!"));
}

TEST_F(SaveDialogs, OverwritingAHandSaveAsksWhenTheOptionIsOn) {
  SavedGameWorld game;
  TempProgramDir dir;
  const std::string path = dir.Write("files/save/game.sav", "old").string();
  Game::IO::last_name.clear();
  Settings::Get().ExtSetModes(Settings::GAME_REWRITE_CONFIRM);
  // Escape declines, which must leave both the file and last_name untouched.
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_FALSE(Game::Save(path));
  EXPECT_EQ(dir.Read("files/save/game.sav"), "old");
  EXPECT_TRUE(Game::IO::last_name.empty());
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_TRUE(Game::Save(path));
  EXPECT_NE(dir.Read("files/save/game.sav"), "old");
  EXPECT_EQ(Game::IO::last_name, path);
  // A new file is written without a question.
  EXPECT_TRUE(Game::Save((dir.Path() / "files/save/other.sav").string()));
}
