#include "engine/dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/temp_dir.h"

TEST(Dir, ListsRegularFilesWhoseNamesHoldTheFragment) {
  TempDir dir;
  for (const char* name : {"game.sav", "GAME.SAV", "game.sav.bak", "notes.txt"}) dir.Write(name, "x");
  std::filesystem::create_directory(dir / "old.sav");

  Dir insensitive;
  insensitive.Read(dir.Path(), ".SAV", false);
  EXPECT_EQ(std::set<std::string>(insensitive.begin(), insensitive.end()),
            (std::set<std::string>{dir / "game.sav", dir / "GAME.SAV", dir / "game.sav.bak"}));

  Dir sensitive;
  sensitive.Read(dir.Path(), ".SAV", true);
  EXPECT_EQ(std::vector<std::string>(sensitive.begin(), sensitive.end()), std::vector<std::string>{dir / "GAME.SAV"});

  Dir all;
  all.Read(dir.Path(), "", false);
  EXPECT_EQ(all.size(), 4u);
}

TEST(Dir, AppendsAcrossCallsAndSkipsMissingDirectories) {
  TempDir first, second;
  first.Write("a.mp2", "x");
  second.Write("b.mp2", "x");
  Dir list;
  list.Read(first.Path(), ".mp2", false);
  list.Read(first / "missing", ".mp2", false);
  list.Read(second.Path() + "/", ".mp2", false);
  EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()),
            (std::vector<std::string>{first / "a.mp2", second.Path() + "//b.mp2"}));
}
