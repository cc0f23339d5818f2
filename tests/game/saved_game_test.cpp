#include "game/saved_game.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/game_type.h"
#include "config/settings.h"
#include "engine/network_packet.h"
#include "engine/zlib_tools.h"
#include "game/game_loop.h"
#include "game/saved_game_file_fixture.h"
#include "support/heap_use.h"
#include "support/program_dir.h"
#include "support/special_files.h"
#include "world/world.h"

namespace {
// The save folder of a fresh program directory, which does not exist yet.
std::string SavePath(const TempProgramDir& dir, const std::string& name) {
  return (dir.Path() / "files" / "save" / name).string();
}

// In a child process: a file size limit makes the write fail as a full disk would. Exits with 0
// when the save answered false.
[[noreturn]] void SaveUnderSizeLimit(const std::string& path) {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{64, 64};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::_Exit(Game::Save(path) ? 1 : 0);
}

class SavedGameFile : public SavedGameFileTest {};
}  // namespace

TEST_F(SavedGameFile, ASaveIsTheCompressedStreamInANewSaveFolder) {
  const std::string path = SavePath(dir_, "first.sav");
  ASSERT_TRUE(Game::Save(path));
  EXPECT_EQ(Game::IO::last_name, path);
  NetworkPacket raw;
  ASSERT_TRUE(raw.Load(path, uint32_t{64} << 20));
  std::vector<std::uint8_t> inflated;
  ASSERT_TRUE(ZLib::UnCompress(inflated, raw.Data(), raw.Size(), raw.Size() * 100));
  EXPECT_EQ(WithoutTime(inflated), WithoutTime(SavedStream()));

  NetworkPacket read;
  ASSERT_TRUE(Game::IO::LoadFile(read, path));
  EXPECT_EQ(WithoutTime(PacketBytes(read)), WithoutTime(inflated));
}

TEST_F(SavedGameFile, TheAutosaveNeitherAsksNorChangesTheRememberedName) {
  Settings::Get().ExtSetModes(Settings::GAME_REWRITE_CONFIRM);
  const std::string path = Game::AutosavePath();
  EXPECT_EQ(path, SavePath(dir_, "autosave.sav"));
  ASSERT_TRUE(Game::Save(path));
  ASSERT_TRUE(Game::Save(path));
  EXPECT_TRUE(Game::IO::last_name.empty());
  EXPECT_TRUE(Game::isAutosavePath("/x/my_autosave.sav.old"));
  EXPECT_FALSE(Game::isAutosavePath("/x/autosave.sa"));
}

TEST_F(SavedGameFile, ALoadMarksTheGameAsLoadedAndKeepsItsType) {
  const std::string path = SavePath(dir_, "hotseat.sav");
  Settings::Get().SetGameType(Game::TYPE_STANDARD | Game::TYPE_HOTSEAT);
  ASSERT_TRUE(Game::Save(path));
  ASSERT_TRUE(Game::Load(path));
  EXPECT_EQ(Settings::Get().GameType(), 0x85);
  EXPECT_EQ(Game::IO::last_name, path);
  // A game saved after a load stays a loaded hot-seat game.
  ASSERT_TRUE(Game::Save(path));
  ASSERT_TRUE(Game::Load(path));
  EXPECT_EQ(Settings::Get().GameType(), 0x85);
}

TEST_F(SavedGameFile, AnUncompressedStreamStillLoads) {
  const std::vector<std::uint8_t> bytes = SavedStream();
  const std::string path = dir_.Write("plain.sav", std::string(bytes.begin(), bytes.end())).string();
  EXPECT_TRUE(Game::Load(path));
}

// A game followed by 40 MiB of zeros inflates past what the largest map can need: it is refused, compressed
// or not, rather than inflated whole.
TEST_F(SavedGameFile, AFileLargerThanAnyGameIsRefused) {
  std::vector<std::uint8_t> bytes = SavedStream();
  ASSERT_TRUE(Game::Load(dir_.Write("plain.sav", std::string(bytes.begin(), bytes.end())).string()));
  bytes.resize(bytes.size() + (std::size_t{40} << 20), 0);
  std::vector<std::uint8_t> packed;
  ASSERT_TRUE(ZLib::Compress(packed, bytes));
  EXPECT_FALSE(Game::Load(dir_.Write("bomb.sav", std::string(packed.begin(), packed.end())).string()));
  EXPECT_FALSE(Game::Load(dir_.Write("long.sav", std::string(bytes.begin(), bytes.end())).string()));
}

// Inflating starts from a guess of the stream's size and doubles it; the loaded packet keeps only the stream.
TEST_F(SavedGameFile, ALoadedSaveIsHeldInNoMoreThanItsStream) {
  const std::string path = SavePath(dir_, "game.sav");
  ASSERT_TRUE(Game::Save(path));
  NetworkPacket packet;
  const std::size_t before = HeapBytesInUse();
  ASSERT_TRUE(Game::IO::LoadFile(packet, path));
  const std::size_t used = HeapBytesInUse() - before;
  if (before == 0) GTEST_SKIP() << "the allocator does not report its use";
  ASSERT_GT(packet.Size(), 10'000u);
  EXPECT_LT(used, packet.Size() + packet.Size() / 64);
}

TEST_F(SavedGameFile, MissingEmptyAndForeignFilesDoNotLoad) {
  EXPECT_FALSE(Game::Load(""));
  EXPECT_FALSE(Game::Load(SavePath(dir_, "none.sav")));
  EXPECT_FALSE(Game::Load(dir_.Write("empty.sav", "").string()));
  EXPECT_FALSE(Game::Load(dir_.Write("text.sav", "hello, world").string()));
  NetworkPacket packet;
  EXPECT_FALSE(Game::IO::LoadFile(packet, ""));
}

TEST_F(SavedGameFile, APipeOrADeviceNamedAsASaveIsRefusedAtOnce) {
  const auto pipe = SpecialFile::Pipe(SavePath(dir_, "pipe.sav"));
  const auto zeros = SpecialFile::Zeros(SavePath(dir_, "zeros.sav"));
  for (const auto& file : {pipe, zeros}) {
    bool loaded = true;
    size_t head = 1;
    EXPECT_TRUE(SpecialFile::EndsWithin(
        [&] {
          NetworkPacket packet;
          Game::IO::LoadFileHead(packet, file.string());
          head = packet.Size();
          loaded = Game::Load(file.string());
        },
        file == pipe ? pipe : std::filesystem::path()))
        << file;
    EXPECT_EQ(head, 0u) << file;
    EXPECT_FALSE(loaded) << file;
  }
}

TEST_F(SavedGameFile, AFolderThatCannotBeWrittenFailsTheSave) {
  dir_.Write("files/save", "a file where the folder should be");
  EXPECT_FALSE(Game::Save(SavePath(dir_, "game.sav")));
  EXPECT_TRUE(Game::IO::last_name.empty());
  EXPECT_EQ(dir_.Read("files/save"), "a file where the folder should be");
}

TEST_F(SavedGameFile, AWriteCutOffKeepsThePreviousSaveWhole) {
  const std::string path = SavePath(dir_, "game.sav");
  ASSERT_TRUE(Game::Save(path));
  const std::string before = dir_.Read("files/save/game.sav");
  EXPECT_EXIT(SaveUnderSizeLimit(path), testing::ExitedWithCode(0), "");
  EXPECT_EQ(dir_.Read("files/save/game.sav"), before);
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path() / "files" / "save")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u);
  EXPECT_TRUE(Game::Load(path));
}

// A game whose stream passes what a load accepts (here through 33 MiB of rumours) is not written: the save
// fails and the earlier save stays, rather than a save that says it worked and then cannot be loaded.
TEST_F(SavedGameFile, AGameTooLargeToLoadAgainIsNotSaved) {
  const std::string path = SavePath(dir_, "game.sav");
  ASSERT_TRUE(Game::Save(path));
  const std::string before = dir_.Read("files/save/game.sav");
  Game::IO::last_name.clear();
  for (int n = 0; n < 33; ++n) world.GetRumors().push_back(std::string(std::size_t{1} << 20, 'r'));
  EXPECT_FALSE(Game::Save(path));
  EXPECT_TRUE(Game::IO::last_name.empty());
  EXPECT_TRUE(dir_.Read("files/save/game.sav") == before);
  EXPECT_TRUE(Game::Load(path));
}
