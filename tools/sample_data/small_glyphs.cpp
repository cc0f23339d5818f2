/*
 * Holds a tiny pixel font as text drawings and turns one character at a time into a coverage
 * bitmap. RowsOf cuts a drawing into its rows, and it serves both the checks made while compiling
 * and SmallGlyph at run time. Those checks prove that the table is in byte order without gaps and
 * that each drawing is well formed. SmallGlyph relies on both: it indexes the table directly and
 * looks for inked rows without handling a blank glyph.
 */
#include "small_glyphs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace SampleData {

namespace {

// Each drawing must have exactly this many rows, blank ones included, so that a row's index alone
// tells its height relative to the line.
constexpr int kRows = 7;
// Rows 0 to 4 stand above the line and rows 5 and 6 hang below it, as the tails of 'g' and 'y' do.
constexpr int kRowsAboveLine = 5;
// The drawings and the character set in isDrawnWell spell this mark out themselves, so changing it
// here means changing them too.
constexpr char kInk = '#';

// The character is kept only so that the order of the table can be checked; SmallGlyph finds an
// entry by its position and never reads it.
struct DrawnGlyph {
  char ch;
  std::string_view rows;
};

// clang-format off
constexpr DrawnGlyph kGlyphs[] = {
//   glyph  rows, top to bottom, five above the line and two below it; '#' is ink
    {'!',  "#     #     #     .     #     .     ."},
    {'"',  "#.#   #.#   ...   ...   ...   ...   ..."},
    {'#',  ".#.#. ##### .#.#. ##### .#.#. ..... ....."},
    {'$',  ".###  ##..  .##.  ..##  ###.  ....  ...."},
    {'%',  "#.#   ..#   .#.   #..   #.#   ...   ..."},
    {'&',  ".##.  .#..  .##.  #..#  .###  ....  ...."},
    {'\'', "#     #     .     .     .     .     ."},
    {'(',  ".#    #.    #.    #.    .#    ..    .."},
    {')',  "#.    .#    .#    .#    #.    ..    .."},
    {'*',  "#.#   .#.   #.#   ...   ...   ...   ..."},
    {'+',  "...   .#.   ###   .#.   ...   ...   ..."},
    {',',  "..    ..    ..    .#    #.    ..    .."},
    {'-',  "...   ...   ###   ...   ...   ...   ..."},
    {'.',  ".     .     .     .     #     .     ."},
    {'/',  "..#   ..#   .#.   #..   #..   ...   ..."},
    {'0',  "###   #.#   #.#   #.#   ###   ...   ..."},
    {'1',  ".#.   ##.   .#.   .#.   ###   ...   ..."},
    {'2',  "##.   ..#   .##   #..   ###   ...   ..."},
    {'3',  "##.   ..#   .##   ..#   ##.   ...   ..."},
    {'4',  "#.#   #.#   ###   ..#   ..#   ...   ..."},
    {'5',  "###   #..   ##.   ..#   ##.   ...   ..."},
    {'6',  ".##   #..   ###   #.#   ###   ...   ..."},
    {'7',  "###   ..#   .#.   .#.   .#.   ...   ..."},
    {'8',  "###   #.#   .#.   #.#   ###   ...   ..."},
    {'9',  "###   #.#   ###   ..#   ##.   ...   ..."},
    {':',  ".     #     .     .     #     .     ."},
    {';',  "..    .#    ..    .#    #.    ..    .."},
    {'<',  "..#   .#.   #..   .#.   ..#   ...   ..."},
    {'=',  "...   ###   ...   ###   ...   ...   ..."},
    {'>',  "#..   .#.   ..#   .#.   #..   ...   ..."},
    {'?',  "##.   ..#   .#.   ...   .#.   ...   ..."},
    {'@',  ".###. #.#.# #.### #.... .###. ..... ....."},
    {'A',  ".##.  #..#  ####  #..#  #..#  ....  ...."},
    {'B',  "###.  #..#  ###.  #..#  ###.  ....  ...."},
    {'C',  ".###  #...  #...  #...  .###  ....  ...."},
    {'D',  "###.  #..#  #..#  #..#  ###.  ....  ...."},
    {'E',  "####  #...  ###.  #...  ####  ....  ...."},
    {'F',  "####  #...  ###.  #...  #...  ....  ...."},
    {'G',  ".###  #...  #.##  #..#  .###  ....  ...."},
    {'H',  "#..#  #..#  ####  #..#  #..#  ....  ...."},
    {'I',  "###   .#.   .#.   .#.   ###   ...   ..."},
    {'J',  "...#  ...#  ...#  #..#  .##.  ....  ...."},
    {'K',  "#.#   #.#   ##.   #.#   #.#   ...   ..."},
    {'L',  "#...  #...  #...  #...  ####  ....  ...."},
    {'M',  "#...# ##.## #.#.# #...# #...# ..... ....."},
    {'N',  "#..#  ##.#  #.##  #..#  #..#  ....  ...."},
    {'O',  ".##.  #..#  #..#  #..#  .##.  ....  ...."},
    {'P',  "###.  #..#  ###.  #...  #...  ....  ...."},
    {'Q',  ".##.  #..#  #..#  #.#.  .#.#  ....  ...."},
    {'R',  "###.  #..#  ###.  #.#.  #..#  ....  ...."},
    {'S',  ".###  #...  .##.  ...#  ###.  ....  ...."},
    {'T',  "###   .#.   .#.   .#.   .#.   ...   ..."},
    {'U',  "#..#  #..#  #..#  #..#  .##.  ....  ...."},
    {'V',  "#...# #...# .#.#. .#.#. ..#.. ..... ....."},
    {'W',  "#...# #...# #.#.# ##.## #...# ..... ....."},
    {'X',  "#.#   #.#   .#.   #.#   #.#   ...   ..."},
    {'Y',  "#.#   #.#   .#.   .#.   .#.   ...   ..."},
    {'Z',  "####  ..#.  .#..  #...  ####  ....  ...."},
    {'[',  "##    #.    #.    #.    ##    ..    .."},
    {'\\', "#..   #..   .#.   ..#   ..#   ...   ..."},
    {']',  "##    .#    .#    .#    ##    ..    .."},
    {'^',  ".#.   #.#   ...   ...   ...   ...   ..."},
    {'_',  "....  ....  ....  ....  ....  ####  ...."},
    {'`',  "#.    .#    ..    ..    ..    ..    .."},
    {'a',  "....  .###  #..#  #..#  .###  ....  ...."},
    {'b',  "#...  ###.  #..#  #..#  ###.  ....  ...."},
    {'c',  "....  .###  #...  #...  .###  ....  ...."},
    {'d',  "...#  .###  #..#  #..#  .###  ....  ...."},
    {'e',  "....  .##.  ####  #...  .###  ....  ...."},
    {'f',  ".##   #..   ###   #..   #..   ...   ..."},
    {'g',  "....  .###  #..#  #..#  .###  ...#  ###."},
    {'h',  "#...  ###.  #..#  #..#  #..#  ....  ...."},
    {'i',  "#     .     #     #     #     .     ."},
    {'j',  ".#    ..    .#    .#    .#    .#    #."},
    {'k',  "#..   #.#   ##.   #.#   #.#   ...   ..."},
    {'l',  "#.    #.    #.    #.    .#    ..    .."},
    {'m',  "..... ####. #.#.# #.#.# #.#.# ..... ....."},
    {'n',  "....  ###.  #..#  #..#  #..#  ....  ...."},
    {'o',  "....  .##.  #..#  #..#  .##.  ....  ...."},
    {'p',  "....  ###.  #..#  #..#  ###.  #...  #..."},
    {'q',  "....  .###  #..#  #..#  .###  ...#  ...#"},
    {'r',  "...   #.#   ##.   #..   #..   ...   ..."},
    {'s',  "....  .###  ##..  ..##  ###.  ....  ...."},
    {'t',  ".#.   ###   .#.   .#.   ..#   ...   ..."},
    {'u',  "....  #..#  #..#  #..#  .###  ....  ...."},
    {'v',  "...   #.#   #.#   #.#   .#.   ...   ..."},
    {'w',  "..... #...# #.#.# #.#.# .#.#. ..... ....."},
    {'x',  "....  #..#  .##.  .##.  #..#  ....  ...."},
    {'y',  "....  #..#  #..#  #..#  .###  ...#  ###."},
    {'z',  "....  ####  ..#.  .#..  ####  ....  ...."},
    {'{',  ".##   .#.   #..   .#.   .##   ...   ..."},
    {'|',  "#     #     #     #     #     .     ."},
    {'}',  "##.   .#.   ..#   .#.   ##.   ...   ..."},
    {'~',  "....  .#.#  #.#.  ....  ....  ....  ...."},
};
// clang-format on

// The rows of a glyph's drawing, split at the blanks between them; rows past the seventh are dropped.
constexpr std::array<std::string_view, kRows> RowsOf(std::string_view drawing, std::size_t& count) {
  // Rows that the drawing does not supply stay empty views. The filled ones point into the
  // drawing's own text, so they are valid only as long as that text is.
  std::array<std::string_view, kRows> rows{};
  count = 0;
  for (std::size_t i = drawing.find_first_not_of(' '); i != std::string_view::npos;
       i = drawing.find_first_not_of(' ', i)) {
    // The last row has no blank after it, so find gives npos, and the minimum turns that into the
    // end of the text.
    const std::size_t end = std::min(drawing.find(' ', i), drawing.size());
    if (count < rows.size()) rows[count] = drawing.substr(i, end - i);
    // Counting goes on past the seventh row although nothing more is stored; that is how
    // isDrawnWell can tell a drawing with eight rows from a proper one.
    ++count;
    // The next search starts at the blank after this row and skips any run of them, so the padding
    // that lines up the table has no effect. At the end of the text it finds nothing and the loop
    // stops.
    i = end;
  }
  return rows;
}

// Seven rows of one width, of ink and blanks only, with some ink.
constexpr bool isDrawnWell(const DrawnGlyph& glyph) {
  std::size_t count = 0;
  const auto rows = RowsOf(glyph.rows, count);
  // The count is tested before the rows are compared, since missing rows would be empty views and
  // surplus ones would not show up in the array at all.
  if (count != kRows || rows[0].empty()) return false;
  bool inked = false;
  for (const std::string_view row : rows) {
    // Equal widths matter because SmallGlyph takes the width from the first row and appends the
    // pixels of the others without padding: one short row would shift all that follow.
    if (row.size() != rows[0].size() || row.find_first_not_of("#.") != std::string_view::npos) return false;
    // One inked row is enough; blank rows such as the lower two of 'A' are allowed.
    inked = inked || row.find(kInk) != std::string_view::npos;
  }
  return inked;
}

constexpr bool isOneForEachPrintableByte() {
  // Entry 0 must be '!', entry 1 '"' and so on, which is what makes ch - '!' a correct index.
  for (std::size_t i = 0; i < std::size(kGlyphs); ++i)
    if (kGlyphs[i].ch != static_cast<char>('!' + i)) return false;
  // The loop alone would accept a table that stops early, so the size must match as well: 126 - 33
  // + 1 = 94 entries.
  return std::size(kGlyphs) == '~' - '!' + 1;
}

// A glyph added, dropped or moved out of order stops the build here instead of making SmallGlyph
// return the wrong drawing.
static_assert(isOneForEachPrintableByte(), "the glyphs run from '!' to '~' in byte order");
static_assert(std::ranges::all_of(kGlyphs, isDrawnWell), "every glyph is seven rows of one width");

}  // namespace

// Gives the glyph with its blank top and bottom rows cut off, and top set so that it still sits
// right on the line. For 'g' the inked rows are 1 to 6, so the height is 6, top is 4, the width 4
// and the advance 5.
GlyphBitmap SmallGlyph(unsigned char ch) {
  GlyphBitmap g;
  // The blank, control bytes and bytes from 127 up have no drawing and get a GlyphBitmap as
  // default-constructed. The test also keeps the index below within the table.
  if (ch < '!' || ch > '~') return g;
  std::size_t count = 0;
  const auto rows = RowsOf(kGlyphs[ch - '!'].rows, count);
  const auto inked = [](std::string_view row) { return row.find(kInk) != std::string_view::npos; };
  // The search always succeeds, as every drawing was checked to have ink; the same holds for the
  // search from the end below, so last is never less than first.
  const int first = static_cast<int>(std::ranges::find_if(rows, inked) - rows.begin());
  const int last =
      kRows - 1 - static_cast<int>(std::ranges::find_if(rows.rbegin(), rows.rend(), inked) - rows.rbegin());
  // The sides are not trimmed: the width is that of the drawing.
  g.width = static_cast<int>(rows[0].size());
  g.height = last - first + 1;
  // Counts the rows from the line up to the bitmap's upper edge. '-' has its ink in row 2 and gets
  // 3; '_' has it in row 5 and gets 0, so it starts just under the line.
  g.top = kRowsAboveLine - first;
  // The extra pixel is the gap before the next character, which the drawings themselves do not
  // include.
  g.advance = g.width + 1;
  // Pixels go in row by row from the top, width * height bytes in all, each either 255 or 0: 24 of
  // them for 'g'.
  for (int y = first; y <= last; ++y)
    for (const char pixel : rows[y]) g.coverage.push_back(pixel == kInk ? 255 : 0);
  return g;
}

}  // namespace SampleData
