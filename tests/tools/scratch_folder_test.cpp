/*
 * Checks the life of a scratch folder: a fresh, empty directory directly under the system's
 * temporary one, named with the given prefix. Its destructor removes it with its contents, unless
 * Keep was called before.
 */
#include "scratch/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

// Each folder is new and its own; going, it takes along all it holds and nothing beside it, however
// alike the neighbour's name.
TEST(ScratchFolder, IsFreshAndRemovesOnlyWhatItHolds) {
  // Held in an optional so that reset can end its life while second still lives beside it under
  // the same prefix.
  std::optional<Scratch::Folder> first(std::in_place, "tarvex-scratch-");
  const Scratch::Folder second("tarvex-scratch-");
  const fs::path path = first->Path();
  ASSERT_TRUE(fs::is_directory(path));
  EXPECT_TRUE(fs::is_empty(path));
  EXPECT_TRUE(fs::equivalent(path.parent_path(), fs::temp_directory_path()));
  EXPECT_EQ(path.filename().string().rfind("tarvex-scratch-", 0), 0u);
  EXPECT_NE(path, second.Path());

  fs::create_directories(path / "game" / "files");
  std::ofstream(path / "game" / "files" / "x.sav") << "save";
  std::ofstream(second.Path() / "neighbour.txt") << "kept";
  first.reset();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::exists(second.Path() / "neighbour.txt"));
}

TEST(ScratchFolder, AKeptFolderStaysWithWhatItHolds) {
  fs::path path;
  {
    Scratch::Folder folder("tarvex-scratch-");
    path = folder.Path();
    std::ofstream(path / "stream.bin") << "failed save";
    folder.Keep();
  }
  EXPECT_TRUE(fs::exists(path / "stream.bin"));
  // Keep leaves the removal to the caller.
  fs::remove_all(path);
}
