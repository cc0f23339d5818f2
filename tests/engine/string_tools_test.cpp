/*
 * Fixes the results of the text helpers with tables and short examples, mainly at the edges:
 * malformed numbers, a pattern inside its own replacement, keys that add no character, and broken
 * or foreign byte sequences. Helpers that change a text in place start from known content, so a
 * lost or doubled change shows.
 */
#include "engine/string_tools.h"

#include <gtest/gtest.h>

// The whole text has to be a number: a sign, a space or a trailing word gives 0, and so does a
// value past 32 bits. A single digit behind 0x is refused too. As 0 also stands for failure, the
// result alone does not tell a zero from bad text.
TEST(String, ToIntReadsDigitsHexAndNumberWords) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"", 0},      {"007", 7},         {"0x1F", 31}, {"0X1f", 31},     {"0x1", 0},         {"0xZZ", 0}, {"On", 1},
      {"ONE", 1},   {"Nine", 9},        {"ten", 0},   {"-3", 0},        {" 5", 0},          {"5 ", 0},   {"yes", 0},
      {"256", 256}, {"0xC000", 0xC000}, {"off", 0},   {"800 x 600", 0}, {"99999999999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(String::ToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(String, ReplaceContinuesBehindTheInsertion) {
  std::string text = "a%{x}b%{x}";
  // The insertion contains the pattern, so a search resumed at its start would find it again and
  // never end.
  String::Replace(text, "%{x}", "<%{x}>");
  EXPECT_EQ(text, "a<%{x}>b<%{x}>");

  std::string same = "xx";
  String::Replace(same, "x", "x");
  EXPECT_EQ(same, "xx");

  std::string shrink = "aaaa";
  String::Replace(shrink, "aa", "");
  EXPECT_EQ(shrink, "");
}

TEST(String, ReplaceWithNumberReplacesEveryOccurrenceAndIgnoresAbsentPattern) {
  std::string text = "%{count} of %{count}";
  String::Replace(text, "%{count}", 12);
  EXPECT_EQ(text, "12 of 12");

  std::string none = "no placeholder";
  String::Replace(none, "%{count}", -4);
  EXPECT_EQ(none, "no placeholder");

  std::string negative = "[%{n}]";
  String::Replace(negative, "%{n}", -4);
  EXPECT_EQ(negative, "[-4]");
}

TEST(String, CaseTrimAndNumbers) {
  EXPECT_EQ(String::Lower("MiXeD 1"), "mixed 1");
  EXPECT_EQ(String::Upper("MiXeD 1"), "MIXED 1");
  EXPECT_EQ(String::Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(String::Trim(" \t "), "");
  std::string text = "n=";
  String::AddInt(text, -17);
  EXPECT_EQ(text, "n=-17");
  EXPECT_EQ(String::Double(1.5, 2), "1.5");
  EXPECT_EQ(String::Double(2.0, 2), "2");
  // The second argument counts significant digits, not decimals: 3 gives 3.14.
  EXPECT_EQ(String::Double(3.14159, 3), "3.14");
}

TEST(String, AppendKeyFollowsShiftCapsAndNumLock) {
  // Shift and caps lock together still give a capital, and caps lock leaves digits alone. Without
  // num lock the keypad key 259 adds nothing.
  constexpr uint16_t kShift = 0x0001, kCaps = 0x2000, kNum = 0x1000;
  const struct {
    uint32_t key;
    uint16_t mod;
    const char* appended;
  } cases[] = {
      {97, kCaps | kShift, "A"},
      {97, 0, "a"},
      {122, kCaps, "Z"},
      {49, kCaps, "1"},
      {49, kShift, "!"},
      {50, 0x0002, "@"},
      {39, kShift, "\""},
      {92, kShift, "|"},
      {32, kShift, " "},
      {64, 0, "@"},
      {259, 0, ""},
      {259, kNum, "3"},
      {96, 0, ""},
      {9, 0, ""},
      {13, 0, ""},
  };
  for (const auto& c : cases) {
    std::string text = "x";
    String::AppendKey(text, c.key, c.mod);
    EXPECT_EQ(text, std::string("x") + c.appended) << "key " << c.key << " mod " << c.mod;
  }

  std::string text = "ab";
  String::AppendKey(text, 8, 0);
  EXPECT_EQ(text, "a");
  std::string empty;
  String::AppendKey(empty, 8, 0);
  EXPECT_EQ(empty, "");
}

TEST(String, Utf8DecodingAndEncoding) {
  EXPECT_EQ(String::UTF8ToUnicode("\xC3\xA9"), std::vector<uint16_t>{0x00E9});
  EXPECT_EQ(String::UTF8ToUnicode("\xE2\x82\xAC"), std::vector<uint16_t>{0x20AC});
  // A lead byte without its continuation is dropped, while a stray continuation byte passes
  // through as its own value.
  EXPECT_EQ(String::UTF8ToUnicode("a\xC3"), std::vector<uint16_t>{'a'});
  EXPECT_EQ(String::UTF8ToUnicode("\x80z"), (std::vector<uint16_t>{0x80, 'z'}));

  EXPECT_EQ(String::UnicodeToUTF8({'a', 0x00E9, 0x20AC}), "a\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(String::UnicodeToUTF8(String::UTF8ToUnicode("Zo\xC3\xA9 \xE2\x82\xAC")), "Zo\xC3\xA9 \xE2\x82\xAC");
}

TEST(String, CharsetToUtf8ConvertsOnlyCp1251) {
  EXPECT_EQ(String::CharsetToUTF8("\xC0", "cp1251"), "\xD0\x90");
  EXPECT_EQ(String::CharsetToUTF8("a\x88", "cp1251"), "a\xE2\x82\xAC");
  // The literal is split because b would otherwise be read as a further hex digit of the escape.
  // Byte 0x98 has no character in cp1251 and is dropped.
  EXPECT_EQ(String::CharsetToUTF8("a\x98"
                                  "b",
                                  "cp1251"),
            "ab");
  EXPECT_EQ(String::CharsetToUTF8("\xC0", "koi8-r"), "\xC0");
  EXPECT_EQ(String::CharsetToUTF8("\xC0", nullptr), "\xC0");
}
