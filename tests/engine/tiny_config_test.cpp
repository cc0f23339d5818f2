/*
 * Feeds small texts through Tiny::Config and checks the entries that come out. Loaded writes a
 * text to a temporary program directory and loads it with '#' as the comment sign; tests that need
 * another set-up build a Config themselves. The cases follow a line from splitting and key
 * normalisation through lookup, lists and replacement to saving, and end at the file size limit.
 */
#include "engine/tiny_config.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/program_dir.h"

namespace {
// The parser as the configuration reader sets it up.
struct Loaded {
  explicit Loaded(const std::string& content) {
    config.SetComment('#');
    loaded = config.Load(dir.Write("test.cfg", content).string().c_str());
  }
  TempProgramDir dir;
  Tiny::Config config;
  bool loaded = false;
};
}  // namespace

TEST(TinyConfig, LoadSplitsLinesAtTheFirstSeparator) {
  Loaded cfg(
      "   # note\n"
      "sound = on # loud\n"
      "a = b = c\n"
      "= 5\n"
      "novalue\n"
      "key =\n"
      "MUSIC = Midi\r\n"
      "  Full \t  Screen = 1\n"
      "last=0x10");
  ASSERT_TRUE(cfg.loaded);
  const Tiny::Config& c = cfg.config;
  // Nine lines give seven entries: the comment line and the line without a separator are dropped.
  EXPECT_EQ(c.Entries().size(), 7u);
  // A comment sign counts at the start of a line, after blanks at most; behind a value it is part
  // of the text.
  EXPECT_STREQ(c.GetText("sound"), "on # loud");
  // The number is 0 because the text is not exactly "on", which would read as 1.
  EXPECT_EQ(c.GetInt("sound"), 0);
  EXPECT_STREQ(c.GetText("a"), "b = c");
  EXPECT_STREQ(c.GetText(""), "5");
  EXPECT_EQ(c.GetInt(""), 5);
  EXPECT_EQ(c.Find("novalue"), nullptr);
  EXPECT_STREQ(c.GetText("key"), "");
  EXPECT_EQ(c.GetInt("key"), 0);
  EXPECT_STREQ(c.GetText("music"), "Midi");
  EXPECT_STREQ(c.GetText("full screen"), "1");
  EXPECT_STREQ(c.GetText("FULL   SCREEN"), "1");
  EXPECT_EQ(c.GetInt("last"), 16);
  EXPECT_EQ(c.GetText("# note"), nullptr);
}

TEST(TinyConfig, KeysAreNormalised) {
  EXPECT_EQ(Tiny::NormalizeKey("  Full \t Screen "), "full screen");
  EXPECT_EQ(Tiny::NormalizeKey("a\t\tb\nc"), "a b c");
  const Tiny::Entry entry("  Music  Volume ", "7");
  EXPECT_TRUE(entry.IsKey("music volume"));
  // IsKey compares its argument as it stands with the normalised key, whereas the lookups of
  // Config normalise the name they are given.
  EXPECT_FALSE(entry.IsKey("Music Volume"));
  EXPECT_FALSE(entry.IsKey(nullptr));
  EXPECT_TRUE(entry.IsValue("7"));
  EXPECT_TRUE(entry.IsValue(7));
  EXPECT_FALSE(entry.IsValue(nullptr));
}

TEST(TinyConfig, RepeatedKeysKeepTheirOrder) {
  Loaded cfg("maps = a\nmaps = b\n");
  // GetList appends to the caller's list, so the element already there stays in front.
  std::list<std::string> list = {"x"};
  cfg.config.GetList("maps", list);
  EXPECT_EQ(list, (std::list<std::string>{"x", "a", "b"}));
  EXPECT_STREQ(cfg.config.GetText("maps"), "a");

  // Load adds to the entries already held: two from the first load and two more make four.
  ASSERT_TRUE(cfg.config.Load(((cfg.dir.Path() / "test.cfg").string()).c_str()));
  EXPECT_EQ(cfg.config.Entries().size(), 4u);
}

TEST(TinyConfig, AddEntryReplacesOrAppends) {
  Tiny::Config c;
  c.AddEntry("k", "on", false);
  EXPECT_EQ(c.GetInt("k"), 1);
  c.AddEntry("K", 12, true);
  EXPECT_EQ(c.Entries().size(), 1u);
  EXPECT_STREQ(c.GetText("k"), "12");
  EXPECT_EQ(c.GetInt("k"), 12);
  // Without replacement a second "k" is appended, and lookups by name go on finding the first one.
  c.AddEntry("k", -3, false);
  EXPECT_EQ(c.Entries().size(), 2u);
  EXPECT_EQ(c.Entries().back().GetText(), "-3");
  EXPECT_EQ(c.Entries().back().GetInt(), -3);
  EXPECT_EQ(c.GetInt("missing"), 0);
  EXPECT_EQ(c.GetText("missing"), nullptr);
  c.Clear();
  EXPECT_TRUE(c.Entries().empty());
}

TEST(TinyConfig, SaveWritesNormalisedLinesWithoutComments) {
  Loaded cfg("# comment\n\nMUSIC=midi\nSound :x\n");
  cfg.config.AddEntry("Volume", 7, false);
  const std::string out = (cfg.dir.Path() / "out.cfg").string();
  ASSERT_TRUE(cfg.config.Save(out.c_str()));
  // "Sound :x" has no '=' and so never became an entry.
  EXPECT_EQ(cfg.dir.Read("out.cfg"), "music = midi\nvolume = 7\n");
  std::ostringstream dump;
  cfg.config.Dump(dump);
  EXPECT_EQ(dump.str(), cfg.dir.Read("out.cfg"));
}

TEST(TinyConfig, OtherSeparatorAndMissingFiles) {
  TempProgramDir dir;
  Tiny::Config c;
  c.SetSeparator(':');
  ASSERT_TRUE(c.Load(dir.Write("keys", "; comment\nleft : 276\n").string().c_str()));
  EXPECT_EQ(c.GetInt("left"), 276);
  EXPECT_EQ(c.Entries().size(), 1u);

  EXPECT_FALSE(c.Load(((dir.Path() / "missing").string()).c_str()));
  EXPECT_FALSE(c.Load(nullptr));
  EXPECT_FALSE(c.Save(nullptr));
  // "keys" is a regular file, so no file can be created below it.
  EXPECT_FALSE(c.Save(((dir.Path() / "keys/inside").string()).c_str()));
  EXPECT_EQ(c.Entries().size(), 1u);
}

TEST(TinyConfig, AFileLongerThanAnyConfigurationKeepsOnlyTheWholeLinesBeforeTheLimit) {
  std::string text = "first = 1\n";
  // The first line takes 10 bytes, so the filler and its line end stop 3 bytes before the limit:
  // "cut" still fits, the rest of its line does not.
  text += std::string(Tiny::Config::kMaxFileSize - text.size() - 4, '#') + "\n";
  text += "cut = 2\nlast = 3\n";  // its line crosses the limit
  const Loaded cfg(text);
  ASSERT_TRUE(cfg.loaded);
  EXPECT_EQ(cfg.config.GetInt("first"), 1);
  EXPECT_EQ(cfg.config.Find("cut"), nullptr);
  EXPECT_EQ(cfg.config.Find("last"), nullptr);
}

// A file of exactly the limit is whole, so its last line counts even without a line end.
TEST(TinyConfig, AFileOfExactlyTheLimitKeepsItsLastLine) {
  std::string text = "first = 1\n";
  // The text now ends 8 bytes before the limit, exactly the length of "last = 3".
  text += std::string(Tiny::Config::kMaxFileSize - text.size() - 9, '#') + "\n";
  text += "last = 3";
  ASSERT_EQ(text.size(), Tiny::Config::kMaxFileSize);
  const Loaded cfg(text);
  ASSERT_TRUE(cfg.loaded);
  EXPECT_EQ(cfg.config.GetInt("first"), 1);
  EXPECT_EQ(cfg.config.GetInt("last"), 3);
}
