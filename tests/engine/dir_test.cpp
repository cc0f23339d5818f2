/*
 * Fills temporary directories with small files and checks which paths Dir collects from them.
 * Read() adds to the list it already has, so one object can gather files from several directories,
 * and the case test uses a fresh object for each search.
 */
#include "engine/dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/program_dir.h"

TEST(Dir, ListsRegularFilesWhoseNamesHoldTheFragment) {
  TempProgramDir dir;
  for (const char* name : {"game.sav", "GAME.SAV", "game.sav.bak", "notes.txt"}) dir.Write(name, "x");
  // The name matches the fragment, but a directory must not be listed.
  std::filesystem::create_directory(dir.Path() / "old.sav");

  Dir insensitive;
  insensitive.Read(dir.Path().string(), ".SAV", false);
  // Compared as sets, so the order within one directory does not matter. The fragment may stand
  // anywhere in the name, as in "game.sav.bak".
  EXPECT_EQ(std::set<std::string>(insensitive.begin(), insensitive.end()),
            (std::set<std::string>{(dir.Path() / "game.sav").string(), (dir.Path() / "GAME.SAV").string(),
                                   (dir.Path() / "game.sav.bak").string()}));

  Dir sensitive;
  sensitive.Read(dir.Path().string(), ".SAV", true);
  EXPECT_EQ(std::vector<std::string>(sensitive.begin(), sensitive.end()),
            std::vector<std::string>{(dir.Path() / "GAME.SAV").string()});

  Dir all;
  all.Read(dir.Path().string(), "", false);
  EXPECT_EQ(all.size(), 4u);
}

TEST(Dir, AppendsAcrossCallsAndSkipsMissingDirectories) {
  TempProgramDir first, second;
  first.Write("a.mp2", "x");
  second.Write("b.mp2", "x");
  Dir list;
  list.Read(first.Path().string(), ".mp2", false);
  list.Read((first.Path() / "missing").string(), ".mp2", false);
  // Read() puts its own separator after the given path, so a trailing slash shows up doubled in
  // the result.
  list.Read(second.Path().string() + "/", ".mp2", false);
  EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()),
            (std::vector<std::string>{(first.Path() / "a.mp2").string(), second.Path().string() + "//b.mp2"}));
}
