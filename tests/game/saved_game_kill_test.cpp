// A save that dies part way, killed outright: the player's earlier save must still load.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/file_dialog.h"
#include "engine/file_write.h"
#include "engine/network_packet.h"
#include "game/saved_game.h"
#include "game/saved_game_file_fixture.h"
#include "support/program_dir.h"

namespace {
namespace fs = std::filesystem;

// Kills until one lands between the temporary's creation and its rename; rarely more than one is needed.
constexpr int kKillAttempts = 50;
constexpr auto kWriteWait = std::chrono::seconds(10);

// A child that saves the game over and over until it is killed.
class SavingChild {
 public:
  explicit SavingChild(const std::string& path) : pid_(::fork()) {
    if (pid_ == 0)
      for (;;) Game::Save(path);
  }
  ~SavingChild() { Kill(); }
  SavingChild(const SavingChild&) = delete;
  SavingChild& operator=(const SavingChild&) = delete;

  bool Started() const { return pid_ > 0; }
  // True when the child died of the kill.
  bool Kill() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_;
};

std::vector<fs::path> Temporaries(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (file != name && file.starts_with(name)) found.push_back(entry.path());
  }
  return found;
}

class SavedGameKill : public SavedGameFileTest {};
}  // namespace

TEST_F(SavedGameKill, ASaveKilledPartWayLeavesTheEarlierSaveLoadable) {
  const fs::path folder = dir_.Path() / "files" / "save";
  const std::string path = (folder / "game.sav").string();
  ASSERT_TRUE(Game::Save(path));
  const std::vector<std::uint8_t> stream = WithoutTime(SavedStream());

  bool killed_mid_write = false;
  for (int attempt = 0; attempt < kKillAttempts && !killed_mid_write; ++attempt) {
    SavingChild child(path);
    ASSERT_TRUE(child.Started());
    const auto deadline = std::chrono::steady_clock::now() + kWriteWait;
    while (Temporaries(folder, "game.sav").empty() && std::chrono::steady_clock::now() < deadline) {
    }
    ASSERT_TRUE(child.Kill());
    const std::vector<fs::path> left = Temporaries(folder, "game.sav");
    killed_mid_write = !left.empty();
    for (const fs::path& temporary : left) EXPECT_TRUE(File::isTemporary(temporary.string())) << temporary;

    // Whichever save finished last, the file is a whole one of this game.
    NetworkPacket packet;
    ASSERT_TRUE(Game::IO::LoadFile(packet, path));
    ASSERT_EQ(WithoutTime(PacketBytes(packet)), stream) << "after kill " << attempt + 1;
  }
  EXPECT_TRUE(killed_mid_write) << "no kill landed while a save was being written";
  EXPECT_TRUE(Game::Load(path));
  // What the killed saves left goes with the next save.
  ASSERT_TRUE(Game::Save(path));
  EXPECT_TRUE(Temporaries(folder, "game.sav").empty());
}

// A kill after the temporary was written whole and before its rename leaves a readable save under the
// temporary's name: the list of saved games passes it over, and still shows a copy the player made.
TEST_F(SavedGameKill, TheListOfSavedGamesLeavesOutAKilledSavesTemporary) {
  const fs::path folder = dir_.Path() / "files" / "save";
  ASSERT_TRUE(Game::Save((folder / "game.sav").string()));
  for (const char* copy : {"game.sav.tmp4242-0", "game.sav.bak", "game.sav.bak.tmp4242-1"})
    fs::copy_file(folder / "game.sav", folder / copy);
  std::vector<std::string> listed;
  for (const Maps::FileInfo& info : Dialog::ListSavedGames(folder.string()))
    listed.push_back(fs::path(info.file).filename().string());
  EXPECT_EQ(listed, (std::vector<std::string>{"game.sav", "game.sav.bak"}));
}
