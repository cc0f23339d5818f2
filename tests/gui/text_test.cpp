/*
 * Pins down how text is measured, cut, wrapped, aligned and drawn, to the pixel. Expected widths
 * come mostly from the glyph sizes in GuiArchive, while line heights are written out: 17 for the
 * normal font, 11 for the small one. Results are read in two ways: PixelAt looks at a surface
 * after drawing, and DrawnText gives the string and position of texts as they were drawn. Tests
 * that depend wholly on DrawnText are skipped when texts are not recorded. Its records pile up, so
 * a test that draws several times clears them before the drawing it wants to examine.
 */
#include "gui/text.h"

#include <gtest/gtest.h>

#include "gui/text_overlay.h"
#include "gui_archive.h"

namespace {
using GuiArchive::GlyphHeight;
using GuiArchive::GlyphWidth;
using GuiArchive::Width;
using TestScreen::PixelAt;

class Text : public GuiTest {
 protected:
  // The rows of column x of the display that something was drawn on.
  std::vector<int> InkRows(int x) const {
    std::vector<int> rows;
    // Forty rows are enough: the glyphs checked with this helper start at row 2 and end at row 17
    // at the lowest.
    for (int y = 0; y < 40; ++y)
      if (PixelAt(Display::Get(), uint16_t(x), uint16_t(y)) != kGround) rows.push_back(y);
    return rows;
  }
};

TEST_F(Text, MeasuresLabelsByTheirGlyphs) {
  const TextItem hello("Hello", Font::NORMAL);
  EXPECT_EQ(hello.GetWidth(), Width("Hello", false));
  EXPECT_EQ(hello.GetHeight(), 17);
  const TextItem small("Hello", Font::SMALL);
  EXPECT_EQ(small.GetWidth(), Width("Hello", true));
  EXPECT_EQ(small.GetHeight(), 11);

  const TextItem empty;
  EXPECT_EQ(empty.GetWidth(), 0);
  EXPECT_EQ(empty.GetHeight(), 0);
  EXPECT_EQ(TextItem("   ", Font::NORMAL).GetWidth(), 18);
  // Three white-space characters come to 12 in the small font, against 18 for three spaces in the
  // normal one.
  EXPECT_EQ(TextItem("\n\t ", Font::YELLOW_SMALL).GetWidth(), 12);

  // A start past the end counts from the last byte; a count past the end stops there.
  const TextAscii ascii("abc", Font::NORMAL);
  EXPECT_EQ(ascii.GetWidth(1, 1), GlyphWidth('b', false));
  // A count of 0 means up to the end of the text, not an empty range, so this measures the whole
  // of "c".
  EXPECT_EQ(ascii.GetWidth(9, 0), GlyphWidth('c', false));
  EXPECT_EQ(ascii.GetWidth(1, 40), Width("bc", false));
  EXPECT_EQ(Font::TextWidth("abc", Font::NORMAL, 1, 40), Width("bc", false));
  EXPECT_EQ(Font::TextHeight("", Font::NORMAL, 10), 0);
  // A width of 0 means no wrapping, hence one line of 17. The next call allows 19 pixels: "aaa
  // bbb" needs 15 + 6 + 18 = 39, so it takes two lines, 34.
  EXPECT_EQ(Font::TextHeight("aaa bbb", Font::NORMAL, 0), 17);
  EXPECT_EQ(Font::TextHeight("aaa bbb", Font::NORMAL, Width("bbb", false) + 1), 34);
}

TEST_F(Text, SmallScreensDrawInTheSmallFontsUnlessUnicodeIsOn) {
  Configure("videomode = 320x240\n");
  ASSERT_TRUE(Settings::Get().SmallScreen());
  EXPECT_EQ(TextItem("a", Font::NORMAL).GetFont(), Font::SMALL);
  EXPECT_EQ(TextItem("a", Font::YELLOW_NORMAL).GetFont(), Font::YELLOW_SMALL);
  EXPECT_EQ(TextItem("a", Font::NORMAL).GetHeight(), 11);
  // The block is far wider than its text, so there is exactly one line whose font can be read.
  const TextBlock block("aaa bbb", Font::NORMAL, 500);
  ASSERT_EQ(block.GetLines().size(), 1u);
  EXPECT_EQ(block.GetLines()[0].GetFont(), Font::SMALL);

  Settings::Get().SetUnicode(true);
  EXPECT_EQ(TextItem("a", Font::NORMAL).GetFont(), Font::NORMAL);
  EXPECT_EQ(TextItem("a", Font::YELLOW_NORMAL).GetFont(), Font::YELLOW_NORMAL);
}

TEST_F(Text, GlyphsSitOnTheBaseLineAndDescendersBelowIt) {
  // Ascent 13, descent 3, two pixels above every glyph: the rows of ink of a glyph of height h
  // drawn at offset o.
  const auto rows = [](int offset, int h) {
    std::vector<int> expected;
    for (int y = 2 + offset; y < 2 + offset + h; ++y) expected.push_back(y);
    return expected;
  };
  TextItem("x", Font::NORMAL).Blit(0, 0);
  // The height cancels out at the bottom: the last row of 'x' is 2 + 13 - 1 = 14, and that of 'y'
  // below is three further down, 17.
  EXPECT_EQ(InkRows(0), rows(13 - GlyphHeight('x', false), GlyphHeight('x', false)));
  // The column must be back at the ground colour, as InkRows would also count what the previous
  // glyph left there.
  Screen(640, 480);
  TextItem("y", Font::NORMAL).Blit(0, 0);
  EXPECT_EQ(InkRows(0), rows(13 + 3 - GlyphHeight('y', false), GlyphHeight('y', false)));
  Screen(640, 480);
  TextItem("'-_", Font::NORMAL).Blit(0, 0);
  EXPECT_EQ(InkRows(0), rows(0, GlyphHeight('\'', false)));
  // The dash is one row high at half the ascent, 13 / 2 = 6 in whole numbers, so row 8 of the
  // display. The underscore follows at row 15, just under the base line.
  EXPECT_EQ(InkRows(GlyphWidth('\'', false)), rows(13 / 2, 1));
  EXPECT_EQ(InkRows(GlyphWidth('\'', false) + GlyphWidth('-', false)), rows(13, 1));
}

TEST_F(Text, AWidthLimitStopsBeforeTheFirstGlyphThatStartsPastIt) {
  // Five-pixel glyphs: the third would start at 10.
  ASSERT_EQ(GlyphWidth('a', false), 5);
  Surface target(100, 30, false);
  TextItem line("aaaa", Font::NORMAL);
  line.Blit(0, 0, 10, target);
  EXPECT_EQ(PixelAt(target, 9, 10), PixelAt(AGG::GetGlyph('a', Font::NORMAL), 0, 0));
  EXPECT_NE(PixelAt(target, 10, 10), PixelAt(AGG::GetGlyph('a', Font::NORMAL), 0, 0));
  // Here a limit of 0 means none: all four glyphs are drawn, and the last covers columns 15 to 19.
  line.Blit(0, 0, 0, target);
  EXPECT_EQ(PixelAt(target, 19, 10), PixelAt(AGG::GetGlyph('a', Font::NORMAL), 0, 0));
}

TEST_F(Text, AOneLineTextIsCutToWhatFitsItsField) {
  // Five-pixel glyphs and a six-pixel space.
  ASSERT_EQ(GlyphWidth('a', false), 5);
  struct Case {
    uint16_t width;
    const char* head;
    const char* tail;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {0,  "",        ""},
      {4,  "",        ""},
      {5,  "a",       "a"},
      {10, "aa",      "aa"},
      {15, "aa",      "aa"},    // not the space: it would end at 16
      {16, "aa ",     " aa"},
      {26, "aa aa",   "aa aa"},
      {99, "aa aa",   "aa aa"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    // The limit is inclusive, unlike that of WrapParagraph: "aa " is 5 + 5 + 6 = 16 wide and fits
    // 16. FitHead keeps the start of the text and FitTail its end.
    EXPECT_EQ(Font::FitHead("aa aa", Font::NORMAL, c.width), c.head) << c.width;
    EXPECT_EQ(Font::FitTail("aa aa", Font::NORMAL, c.width), c.tail) << c.width;
  }
  // Past what a 16-bit width holds, nothing wraps round to fit.
  const std::string long_text(20000, 'a');
  // The whole text is 20000 * 5 = 100000 pixels wide, more than 65535; what fits is 260 / 5 = 52
  // glyphs.
  EXPECT_EQ(Font::FitHead(long_text, Font::NORMAL, 260).size(), 52u);
  EXPECT_EQ(Font::FitTail(long_text, Font::NORMAL, 260).size(), 52u);
}

TEST_F(Text, WrapsAtTheLastWhiteSpaceThatFits) {
  // a, b, c, ... are 5, 6, 7, 3, 4, 5, 6, 7 wide, the space 6.
  const uint16_t aaa = Width("aaa", false);
  struct Case {
    std::string text;
    uint16_t width;
    std::vector<std::string> lines;
  };
  // clang-format off
  const std::vector<Case> cases = {
    {"aaa bbb",   uint16_t(aaa + 4),  {"aaa", "bbb"}},
    {"aaa bbb",   uint16_t(aaa),      {"aa", "a", "bb", "b"}},       // a line stays narrower than the width
    {"aaa  bbb",  uint16_t(aaa + 7),  {"aaa ", "bbb"}},              // a space inside a line stays
    {"abcdefgh",  uint16_t(Width("abc", false) + 1), {"abc", "defg", "h"}},  // no space: cut, nothing lost
    {"a",         2,                  {"a"}},                        // too wide for any line: alone
    {"ab",        0,                  {"a", "b"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The lines come back as string_views, which own no characters, so they are copied into
    // strings to compare them. Traced for "abcdefgh" in 19: "abc" is 18, "defg" is 3 + 4 + 5 + 6 =
    // 18, and "h" would have made that 25.
    const std::vector<std::string_view> got = Font::WrapParagraph(c.text, Font::NORMAL, c.width);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.lines) << c.text << " in " << c.width;
  }
}

TEST_F(Text, BlocksSplitParagraphsAndAddUpTheirHeights) {
  TextBlock block("aaa bbb", Font::NORMAL, uint16_t(Width("bbb", false) + 1));
  ASSERT_EQ(block.GetLines().size(), 2u);
  EXPECT_EQ(block.GetLines()[1].GetText(), "bbb");
  EXPECT_EQ(block.GetArea().h, 34);

  // Two newlines make an empty paragraph, which adds nothing.
  TextBlock paragraphs("one\n\ntwo\n", Font::NORMAL, 300);
  // The newline at the end adds no line either: two lines of 17 remain.
  ASSERT_EQ(paragraphs.GetLines().size(), 2u);
  EXPECT_EQ(paragraphs.GetArea().h, 34);

  // A second Set keeps adding to the height: the status window relies on it.
  block.Set("ccc", Font::SMALL, 300);
  // Set replaces the lines though the height accumulates, so the line count and the height no
  // longer describe the same text.
  ASSERT_EQ(block.GetLines().size(), 1u);
  EXPECT_EQ(block.GetArea().h, 34 + 11);
  block.Set("", Font::SMALL, 300);
  EXPECT_TRUE(block.GetLines().empty());
  EXPECT_EQ(block.GetArea().h, 45);
}

TEST_F(Text, BlocksAlignTheirLines) {
  SKIP_UNLESS_TEXTS_RECORDED();
  const std::string text = "aaa bbbb";
  // 24 + 20 = 44 is one pixel less than the 15 + 6 + 24 = 45 of the whole text, which forces the
  // break into two lines.
  const uint16_t width = uint16_t(Width("bbbb", false) + 20);
  for (const uint8_t align : {1, 2, 3, 0}) {
    DrawnText::Clear();
    TextBlock block(text, Font::NORMAL, width);
    block.SetAlign(align);
    block.Blit(100, 50);
    ASSERT_EQ(DrawnText::Strings(), (std::vector<std::string>{"aaa", "bbbb"}));
    for (const DrawnText::Text& line : DrawnText::All()) {
      const int w = Width(line.text, false);
      // 1 is left and 3 is right; 2 and the unlisted 0 both centre. "aaa", 15 wide in 44, lands at
      // 100, 129 and 114 for left, right and centre.
      const int expected = align == 1 ? 100 : align == 3 ? 100 + width - w : 100 + (width - w) / 2;
      EXPECT_EQ(line.x, expected) << int(align) << " " << line.text;
      EXPECT_TRUE(line.on_display);
    }
    EXPECT_EQ(DrawnText::All()[1].y, 50 + 17);
    EXPECT_EQ(block.GetArea().x, 100);
  }

  // The same block on a surface of its own.
  DrawnText::Clear();
  Surface target(200, 100, false);
  TextBlock(text, Font::NORMAL, width).Blit(Point(0, 0), target);
  ASSERT_EQ(DrawnText::All().size(), 2u);
  EXPECT_FALSE(DrawnText::All()[0].on_display);
}

TEST_F(Text, OverlaysPutTheScreenBack) {
  Display& display = Display::Get();
  TextOverlay overlay("abc", Font::NORMAL, 10, 10);
  // An overlay is five rows taller than its line of text.
  EXPECT_EQ(overlay.GetRect(), Rect(10, 10, Width("abc", false), 17 + 5));
  EXPECT_TRUE(overlay.isHidden());
  overlay.Show();
  // The font's sprites start at character 32, so 'a', which is 97, is sprite 65.
  EXPECT_EQ(PixelAt(display, 10, 20), Ink(ICN::FONT, 'a' - 32));
  overlay.Hide();
  EXPECT_EQ(PixelAt(display, 10, 20), kGround);

  overlay.SetText("abcdef");
  EXPECT_EQ(overlay.GetWidth(), Width("abcdef", false));
  EXPECT_TRUE(overlay.isHidden());
}

TEST_F(Text, ACenteredOverlayDrawsOnlyANewWording) {
  SKIP_UNLESS_TEXTS_RECORDED();
  CenteredTextOverlay status;
  // The centre has to be known first, because SetText on this overlay draws at once; a plain
  // TextOverlay waits for Show.
  status.SetCenter(320, 400);
  status.SetText("Castle");
  status.SetText("Castle");
  ASSERT_EQ(DrawnText::All().size(), 1u);
  EXPECT_EQ(DrawnText::All()[0].x, 320 - Width("Castle", false) / 2);
  // The centring uses the overlay's height of 22, not the line's 17: 400 - 11 = 389.
  EXPECT_EQ(DrawnText::All()[0].y, 400 - (17 + 5) / 2);
  status.SetText("Tavern");
  EXPECT_EQ(DrawnText::Strings(), (std::vector<std::string>{"Castle", "Tavern"}));
  EXPECT_EQ(status.GetText(), "Tavern");
}
}  // namespace
