#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "painters.h"
#include "palette_index.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "sketch.h"
#include "typeface.h"

namespace SampleData {

namespace {

using namespace Colour;

Sprite Whole(Canvas c) { return {std::move(c), 0, 0}; }

// The artifact whose picture a sprite of the file is: the game's own sprite numbers for the large and the small
// picture and for the map's relic; none for the empty slot and for the map's shadows. The map relics of the Magic
// Book and of the unused ids are the random artifacts' marks, which a scenario's loading always replaces with a
// drawn artifact's relic; that they show those artifacts is deliberate and never seen.
std::optional<Artifact> ArtifactOfSprite(std::string_view file, int sprite) {
  for (int id = 0; id < Artifact::UNKNOWN; ++id) {
    const Artifact a(static_cast<uint8_t>(id));
    const int own = file == "OBJNARTI" ? a.GetIndexSpriteMap()
                    : file == "ARTFX"  ? a.GetIndexSpriteFX()
                                       : a.GetIndexSprite();
    if (own == sprite) return a;
  }
  return std::nullopt;
}

// What an artifact looks like, in its slot and on the map alike: the closed spell book, or a gem in the artifact's
// own ink, filling the box. No ink is a chest's wood, nor as pale as the glow round a relic on the map.
void DrawArtifact(Canvas& c, const Artifact& artifact, int x, int y, int w, int h) {
  if (artifact.GetID() == Artifact::MAGIC_BOOK) {
    // The spell book is a closed book: the small battle screen shows it as the button that opens the book.
    const int bw = w * 5 / 7, bh = h * 4 / 5, bx = x + (w - bw) / 2, by = y + (h - bh) / 2;
    c.FillRect(bx, by, bw, bh, kCrimson);
    c.FillRect(bx, by, bw / 6, bh, kDarkBrown);
    c.FillRect(bx + bw - 2, by + 2, 2, bh - 4, kCream);
    c.Frame(bx, by, bw, bh, kBlack);
    c.Disc(bx + bw / 2 + bw / 12, by + bh / 2, bw / 6, kGold);
    return;
  }
  static constexpr Canvas::Pixel kInks[] = {kBlue,    kGreen, kRed,   kViolet, kTeal,     kNavy,
                                            kCrimson, kCyan,  kLilac, kPurple, kDarkGreen};
  const Canvas::Pixel ink = kInks[NameHash("artifact", artifact.GetID()) % std::size(kInks)];
  const int middle = x + w / 2, widest = y + h * 8 / 15, right = x + w - 1, bottom = y + h - 1;
  c.Triangle(middle, y, right, widest, middle, bottom, ink);
  c.Triangle(middle, y, x, widest, middle, bottom, ink);
  c.Triangle(middle, y + h / 9, x + w / 4, widest, middle, widest, kWhite);
}

// The secondary skill whose picture a sprite is; 0 where none has it.
int SkillBySprite(bool mini, int sprite) {
  for (int id = Skill::Secondary::PATHFINDING; id <= Skill::Secondary::ESTATES; ++id) {
    const Skill::Secondary skill(static_cast<uint8_t>(id), 1);
    if ((mini ? skill.GetIndexSpriteMini() : skill.GetIndexSprite()) == sprite) return id;
  }
  return 0;
}

// The signs of the secondary skills, each on a grid of 32 units: what the skill is about, drawn plainly.
constexpr int kSignGrid = 32;

void Boot(Sketch& s, Canvas::Pixel /*ground*/) {
  s.Rect(9, 4, 11, 16, kBrown);
  s.Rect(8, 3, 13, 3, kTan);
  s.Rect(9, 18, 16, 8, kBrown);
  s.Ellipse(25, 22, 5, 4, kBrown);
  s.Rect(9, 26, 21, 3, kDeepBrown);
  for (int y = 8; y <= 16; y += 4) s.Line(16, y, 20, y, kTan);
}

void BowAndArrow(Sketch& s, Canvas::Pixel /*ground*/) {
  s.Line(10, 2, 16, 8, kOchre, 2);
  s.Line(16, 8, 18, 16, kOchre, 2);
  s.Line(18, 16, 16, 24, kOchre, 2);
  s.Line(16, 24, 10, 30, kOchre, 2);
  s.Line(10, 2, 10, 30, kSilver);
  s.Line(3, 16, 26, 16, kTan, 2);
  s.Triangle(25, 12, 25, 20, 31, 16, kSilver);
  s.Triangle(2, 11, 8, 16, 2, 16, kCrimson);
  s.Triangle(2, 21, 8, 16, 2, 16, kCrimson);
}

void Horseshoe(Sketch& s, Canvas::Pixel ground) {
  s.Disc(16, 15, 13, kSilver);
  s.Disc(16, 15, 6, ground);
  s.Rect(10, 0, 13, 15, ground);
  for (const int side : {-1, 1}) {
    s.Rect(16 + side * 10 - 2, 2, 4, 3, kMidGrey);
    for (const int y : {9, 16, 22}) s.Disc(16 + side * (y < 20 ? 9 : 7), y, 1, kDarkGrey);
  }
}

void Eye(Sketch& s, Canvas::Pixel /*ground*/) {
  s.Ellipse(16, 16, 15, 9, kNearBlack);
  s.Ellipse(16, 16, 13, 7, kWhite);
  s.Disc(16, 16, 6, kCornflower);
  s.Disc(16, 16, 3, kNearBlack);
  s.Disc(14, 14, 1, kWhite);
  for (const int x : {8, 13, 19, 24}) s.Line(x, 8, x + (x - 16) / 4, 4, kNearBlack);
}

void Scroll(Sketch& s, Canvas::Pixel /*ground*/) {
  s.Rect(6, 6, 20, 20, kParchment);
  s.Ellipse(6, 16, 3, 11, kTan);
  s.Ellipse(26, 16, 3, 11, kTan);
  for (const int y : {10, 14, 18}) s.Rect(10, y, 12, 1, kBrown);
  s.Triangle(18, 24, 22, 24, 17, 31, kCrimson);
  s.Triangle(20, 24, 24, 24, 25, 31, kCrimson);
  s.Disc(21, 23, 4, kDarkRed);
}

void Anchor(Sketch& s, Canvas::Pixel ground) {
  s.Disc(16, 5, 4, kLightGrey);
  s.Disc(16, 5, 2, ground);
  s.Rect(14, 8, 4, 20, kLightGrey);
  s.Rect(8, 11, 16, 3, kLightGrey);
  s.Line(5, 20, 10, 27, kLightGrey, 3);
  s.Line(10, 27, 16, 29, kLightGrey, 3);
  s.Line(16, 29, 22, 27, kLightGrey, 3);
  s.Line(22, 27, 27, 20, kLightGrey, 3);
  s.Triangle(2, 22, 5, 15, 9, 22, kLightGrey);
  s.Triangle(23, 22, 27, 15, 30, 22, kLightGrey);
}

void Banner(Sketch& s, Canvas::Pixel ground) {
  s.Line(7, 3, 7, 31, kBrown, 2);
  s.Disc(7, 2, 2, kGold);
  s.Rect(9, 4, 20, 14, kCrimson);
  s.Triangle(29, 4, 29, 18, 22, 11, ground);
  s.Disc(15, 11, 3, kGold);
}

void Owl(Sketch& s, Canvas::Pixel /*ground*/) {
  s.Rect(4, 28, 24, 2, kDarkBrown);
  s.Ellipse(16, 19, 10, 11, kBrown);
  s.Ellipse(16, 22, 6, 7, kTan);
  s.Triangle(6, 10, 11, 9, 6, 2, kBrown);
  s.Triangle(26, 10, 21, 9, 26, 2, kBrown);
  for (const int x : {11, 21}) {
    s.Disc(x, 13, 4, kYellow);
    s.Disc(x, 13, 2, kNearBlack);
  }
  s.Triangle(14, 16, 18, 16, 16, 20, kOchre);
}

void Star(Sketch& s, Canvas::Pixel /*ground*/) {
  // Two sparkles beside the top point.
  for (const int x : {4, 28}) {
    s.Line(x, 3, x, 7, kLilac);
    s.Line(x - 2, 5, x + 2, 5, kLilac);
  }
  // Five points, each a triangle from the inner pentagon out; the pentagon is filled by a disc.
  constexpr int kOuter[5][2] = {{16, 3}, {29, 13}, {24, 28}, {8, 28}, {3, 13}};
  constexpr int kInner[5][2] = {{20, 12}, {23, 20}, {16, 25}, {9, 20}, {12, 12}};
  for (int i = 0; i < 5; ++i) {
    const int* before = kInner[(i + 4) % 5];
    s.Triangle(kOuter[i][0], kOuter[i][1], before[0], before[1], kInner[i][0], kInner[i][1], kYellow);
  }
  s.Disc(16, 18, 6, kYellow);
}

void Clover(Sketch& s, Canvas::Pixel /*ground*/) {
  s.Line(16, 17, 25, 31, kDarkGreen, 2);
  for (const int dx : {-6, 6})
    for (const int dy : {-6, 6}) s.Disc(16 + dx, 15 + dy, 5, kLeaf);
  s.Disc(16, 15, 2, kGreen);
}

void Stone(Sketch& s, Canvas::Pixel /*ground*/) {
  for (const int y : {9, 17, 25}) s.Line(1, y, 10, (y + 17) / 2, kLightGrey);
  s.Disc(20, 17, 10, kMidGrey);
  s.Disc(17, 14, 4, kGrey);
  s.Disc(23, 21, 2, kDarkGrey);
  s.Disc(25, 13, 1, kDarkGrey);
}

void EagleHead(Sketch& s, Canvas::Pixel /*ground*/) {
  s.Ellipse(11, 27, 11, 6, kDarkBrown);
  s.Disc(14, 15, 10, kWhite);
  s.Triangle(21, 9, 30, 14, 21, 19, kGold);
  s.Triangle(27, 13, 31, 17, 26, 20, kGold);
  s.Disc(18, 12, 3, kGold);
  s.Disc(19, 12, 1, kNearBlack);
  s.Line(13, 8, 21, 9, kDarkGrey, 2);
}

void Skull(Sketch& s, Canvas::Pixel /*ground*/) {
  s.Disc(16, 13, 11, kParchment);
  s.Rect(9, 19, 15, 10, kParchment);
  s.Disc(11, 14, 3, kNearBlack);
  s.Disc(21, 14, 3, kNearBlack);
  s.Triangle(16, 18, 13, 23, 19, 23, kNearBlack);
  for (const int x : {12, 16, 20}) s.Rect(x, 25, 1, 4, kNearBlack);
}

void House(Sketch& s, Canvas::Pixel /*ground*/) {
  s.Rect(6, 15, 20, 14, kTan);
  s.Triangle(2, 16, 30, 16, 16, 3, kCrimson);
  s.Rect(13, 20, 6, 9, kDarkBrown);
  s.Rect(8, 18, 3, 3, kYellow);
  s.Rect(22, 18, 3, 3, kYellow);
  s.Disc(26, 26, 5, kGold);
  s.Disc(26, 26, 3, kYellow);
}

struct SkillSign {
  uint8_t skill;
  void (*draw)(Sketch& s, Canvas::Pixel ground);
};

// clang-format off
constexpr SkillSign kSkillSigns[] = {
    // skill                      sign
    {Skill::Secondary::PATHFINDING, Boot},
    {Skill::Secondary::ARCHERY,     BowAndArrow},
    {Skill::Secondary::LOGISTICS,   Horseshoe},
    {Skill::Secondary::SCOUTING,    Eye},
    {Skill::Secondary::DIPLOMACY,   Scroll},
    {Skill::Secondary::NAVIGATION,  Anchor},
    {Skill::Secondary::LEADERSHIP,  Banner},
    {Skill::Secondary::WISDOM,      Owl},
    {Skill::Secondary::MYSTICISM,   Star},
    {Skill::Secondary::LUCK,        Clover},
    {Skill::Secondary::BALLISTICS,  Stone},
    {Skill::Secondary::EAGLE_EYE,   EagleHead},
    {Skill::Secondary::NECROMANCY,  Skull},
    {Skill::Secondary::ESTATES,     House},
};
// clang-format on

// A label keeps this far in from each side, clear of a slot's frame, in bold type no smaller than this.
constexpr int kLabelMargin = 2;
constexpr int kLeastLabelSize = 7;
constexpr std::size_t kMostLabelLines = 3;

// The width a centred line needs: its advance, and twice what its ink runs past either end of that, since it is
// centred by its advance.
int LabelWidth(const std::string& text, int size) {
  Typeface& face = Typeface::Get();
  int pen = 0, left = 0, right = 0;
  for (const unsigned char ch : text) {
    const GlyphBitmap& glyph = face.Glyph(ch, size, true);
    if (glyph.width > 0) {
      left = std::min(left, pen + glyph.left);
      right = std::max(right, pen + glyph.left + glyph.width);
    }
    pen += glyph.advance;
  }
  return pen + 2 * std::max({0, -left, right - pen});
}

// How far a line's ink reaches above its baseline and below it, in whole rows of the glyphs' bitmaps.
struct Ink {
  int above = 0;
  int below = 0;
  int Rows() const { return above + below; }
};

Ink InkOf(const std::string& text, int size) {
  Typeface& face = Typeface::Get();
  Ink ink;
  for (const unsigned char ch : text) {
    const GlyphBitmap& glyph = face.Glyph(ch, size, true);
    if (glyph.height == 0) continue;
    ink.above = std::max(ink.above, glyph.top);
    ink.below = std::max(ink.below, glyph.height - glyph.top);
  }
  return ink;
}

// The text broken at blanks into `count` lines so that the widest of them is as narrow as it can be; empty where
// the text has too few blanks.
std::vector<std::string> BrokenInto(const std::string& text, std::size_t count) {
  std::vector<std::size_t> blanks;
  for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) blanks.push_back(i);
  if (blanks.size() + 1 < count) return {};
  std::vector<std::string> best;
  int best_width = std::numeric_limits<int>::max();
  // Every choice of count - 1 blanks, as a mask over them.
  std::vector<bool> chosen(blanks.size(), false);
  std::fill(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(count - 1), true);
  do {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t i = 0; i < blanks.size(); ++i)
      if (chosen[i]) {
        lines.push_back(text.substr(from, blanks[i] - from));
        from = blanks[i] + 1;
      }
    lines.push_back(text.substr(from));
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, LabelWidth(line, kLeastLabelSize));
    if (widest < best_width) {
      best_width = widest;
      best = std::move(lines);
    }
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  return best;
}

// A label in bold type, broken at blanks onto the lines that let it stand largest within the canvas (the fewest of
// equals), all in one size (the next smaller where stacked lines would not fit the rows); a name too wide even on the
// most lines loses the last letters of a line, never its first.
void Label(Canvas& c, int y, int h, const std::string& text) {
  constexpr int kLargestLabelSize = 10;
  const int room = c.Width() - 2 * kLabelMargin;
  const auto fits = [&](const std::vector<std::string>& broken, int size) {
    return std::ranges::all_of(broken, [&](const std::string& line) { return LabelWidth(line, size) <= room; });
  };
  std::vector<std::string> lines = {text};
  int size = 0;  // while no breaking fits
  const std::size_t most = h >= 16 ? kMostLabelLines : 1;
  for (std::size_t count = 1; count <= most; ++count) {
    std::vector<std::string> broken = BrokenInto(text, count);
    if (broken.empty()) break;
    // A single line leaves a pixel above and below; lines stacked share theirs.
    const int rows = h / static_cast<int>(count);
    int largest = std::clamp(rows - (count == 1 ? 2 : 1), kLeastLabelSize, kLargestLabelSize);
    while (largest > kLeastLabelSize && !fits(broken, largest)) --largest;
    const bool fitting = fits(broken, largest);
    if (fitting ? largest > size : size == 0) {
      lines = std::move(broken);
      size = fitting ? largest : 0;
    }
  }
  size = std::max(size, kLeastLabelSize);
  for (std::string& line : lines)
    while (line.size() > 1 && LabelWidth(line, size) > room) line.pop_back();
  if (most == 1) {
    // A caption under a picture drawn to leave it room: centred by its capitals.
    c.TextCentred(0, y, c.Width(), h, lines.front(), kWhite, size, true);
    return;
  }
  // Stacked lines are placed by their ink, a clear row between each and the next, the block centred under the row
  // left clear above it; a block too tall for that takes the next smaller type.
  const auto block = [&](int at) {
    int rows = static_cast<int>(lines.size()) - 1;
    for (const std::string& line : lines) rows += InkOf(line, at).Rows();
    return rows;
  };
  while (size > kLeastLabelSize && block(size) > h - 1) --size;
  Typeface& face = Typeface::Get();
  int top = y + std::max(1, (h - block(size)) / 2);
  for (const std::string& line : lines) {
    const Ink ink = InkOf(line, size);
    const int baseline = top + ink.above;
    c.Text((c.Width() - face.TextWidth(line, size, true)) / 2, baseline - face.Ascender(size, true), line, kWhite, size,
           true);
    top = baseline + ink.below + 1;
  }
}

}  // namespace

Sprite PaintArtifact(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  const int w = file.width, h = file.height;
  const std::optional<Artifact> artifact = ArtifactOfSprite(file.name, frame);
  if (file.caption == "map") {
    if (!artifact) {
      // Even sprites of the map's artifacts are their shadows, under the plinth.
      c.Ellipse(18, 29, 10, 3, Canvas::kShadow);
      return Whole(std::move(c));
    }
    // On the map: the artifact's own picture, small, aglow above a stone plinth.
    constexpr int kRelicLeft = 9, kRelicTop = 6, kRelicWidth = 15, kRelicHeight = 18;  // inside the glow
    c.Ellipse(16, 15, 9, 9, kCream);
    DrawArtifact(c, *artifact, kRelicLeft, kRelicTop, kRelicWidth, kRelicHeight);
    for (const auto& [x, y] : {std::pair{5, 8}, {27, 11}, {24, 3}}) {
      c.FillRect(x - 2, y, 5, 1, kYellow);
      c.FillRect(x, y - 2, 1, 5, kYellow);
    }
    c.FillRect(9, 24, 14, 2, kLightGrey);
    c.FillRect(11, 26, 10, 3, kMidGrey);
    c.FillRect(8, 29, 16, 2, kDarkGrey);
  } else {
    // A frame that no artifact has is the empty slot: the slot alone.
    c.FillRect(0, 0, w, h, kNearBlack);
    c.Frame(0, 0, w, h, kOchre);
    if (!artifact) return Whole(std::move(c));
    // The large picture keeps its lowest rows for the name; the small one has none.
    constexpr int kLabelRows = 22, kLabelledSide = 4, kLabelledTop = 3, kPlainInset = 2;
    if (h >= 40) {
      DrawArtifact(c, *artifact, kLabelledSide, kLabelledTop, w - 2 * kLabelledSide, h - kLabelRows - kLabelledTop);
      Label(c, h - kLabelRows, kLabelRows - 2, artifact->GetName());
    } else {
      DrawArtifact(c, *artifact, kPlainInset, kPlainInset, w - 2 * kPlainInset, h - 2 * kPlainInset);
    }
  }
  c.DropShadow();
  return Whole(std::move(c));
}

Canvas::Pixel Paint::ResourceInk(int kind) {
  // Wood, mercury, ore, sulfur, crystal, gems, gold; past gold, gold.
  static constexpr Canvas::Pixel kInks[] = {kBrown, kSilver, kDarkGrey, kYellow, kCyan, kRed, kGold};
  return kInks[std::clamp(kind, 0, static_cast<int>(std::size(kInks)) - 1)];
}

Sprite PaintResource(const SpriteFileSpec& file, int frame) {
  // On the map the even sprites are shadows and the odd ones the piles.
  const bool map = file.caption == "map";
  // The lamp and the chest lie in this file too, where the game looks for them.
  if (std::optional<Sprite> site = map ? PaintSite(file.name, frame) : std::nullopt) return std::move(*site);
  constexpr int kArtifactFrame = 7;
  if (!map && frame == kArtifactFrame) {
    // The frame that messages put an artifact (64 x 64, 5 pixels in) into, with room below for a number beside it.
    constexpr int kFrameW = 76, kFrameH = 98;
    Canvas c(kFrameW, kFrameH, kDeepBrown);
    c.Frame(0, 0, kFrameW, kFrameH, kOchre, 2);
    return Whole(std::move(c));
  }
  Canvas c(file.width, file.height);
  if (map && frame % 2 == 0) {
    c.Ellipse(file.width / 2 + 2, file.height - 6, file.width / 2 - 4, 4, Canvas::kShadow);
    return Whole(std::move(c));
  }
  // The name on top, the pot below it with its rim: the town's treasury leaves 22 rows for a resource.
  constexpr int kLabelRows = 9;
  const Canvas::Pixel colour = Paint::ResourceInk(map ? frame / 2 : frame);
  const int pot_top = kLabelRows + 1;
  c.Ellipse(file.width / 2, (pot_top + file.height) / 2, file.width / 2 - 3, (file.height - pot_top) / 2, colour);
  c.Frame(4, pot_top - 1, file.width - 8, 3, kBlack);
  const std::string_view name = CaptionOf(map ? FindSpriteFile("RESOURCE") : file, map ? frame / 2 : frame);
  c.TextCentred(0, 0, file.width, kLabelRows, name.substr(0, 4), kWhite, 8, true);
  c.DropShadow();
  return Whole(std::move(c));
}

Sprite PaintSkill(const SpriteFileSpec& file, int frame) {
  // A secondary skill's sign; a frame without a skill is the plain ground. No name: every screen that shows the
  // large picture writes the name over its top rows and the level over its bottom ones, so the sign keeps to the
  // middle; the small picture gets the level digit in its lower right corner, so the sign keeps to the upper left.
  const bool mini = file.name == "MINISS";
  constexpr Canvas::Pixel kGround = kDarkSlate;
  Canvas c(file.width, file.height, kGround);
  c.Frame(0, 0, file.width, file.height, kOchre);
  const int skill = SkillBySprite(mini, frame);
  const auto* sign = std::ranges::find(kSkillSigns, skill, &SkillSign::skill);
  if (sign == std::end(kSkillSigns)) return Whole(std::move(c));
  // The small sign's box leaves the digit's corner (3 pixels in, 12 up) clear; the large one's the text rows.
  constexpr int kMiniBox = 21, kMiniLeft = 3, kMiniTop = 2, kLargeBox = 34, kLargeTop = 13;
  Sketch sketch = mini ? Sketch(c, kMiniLeft, kMiniTop, kMiniBox, kSignGrid)
                       : Sketch(c, (file.width - kLargeBox) / 2, kLargeTop, kLargeBox, kSignGrid);
  sign->draw(sketch, kGround);
  return Whole(std::move(c));
}

Sprite PaintArenaSkill(const SpriteFileSpec& file, int frame) {
  // The arena's four primary skills, attack to knowledge, then the same four chosen: a gold rim. Four
  // with their gaps fit the message box's text area.
  constexpr int kSkills = 4;
  const int skill = std::clamp(frame, 0, 2 * kSkills - 1) % kSkills;
  const bool chosen = frame >= kSkills;
  const std::string_view name = CaptionOf(file, skill);
  Canvas c(file.width, file.height, kDarkSlate);
  c.Frame(0, 0, file.width, file.height, chosen ? kGold : kOchre, chosen ? 3 : 1);
  c.Disc(file.width / 2, file.height / 3, file.width / 4, Paint::HashColour(name));
  Label(c, file.height * 2 / 3 - 4, 12, std::string(name.substr(0, 3)));
  return Whole(std::move(c));
}

namespace {

// The colour of a resource's pile.
Canvas::Pixel PileInk(std::uint32_t kind) { return Paint::ResourceInk(Resource::GetIndexSprite(kind)); }

// What a mine yields, heaped at its foot in the colour of the resource's pile: grey lumps of ore, a yellow mound of
// sulfur, cyan crystals, red gems, gold bars. Each heap stands in the right half of the tile, x 16 to 31, base at
// `foot`, beside the mouth of the body it is drawn over.
void OreHeap(Canvas& c, int foot) {
  static constexpr int kLumps[][3] = {{20, -4, 4}, {27, -4, 4}, {24, -9, 4}, {29, -9, 2}, {18, -9, 2}};  // x, dy, r
  for (const auto& [x, dy, r] : kLumps) {
    c.Disc(x, foot + dy, r, PileInk(Resource::ORE));
    c.Disc(x - r / 2, foot + dy - r / 2, std::max(1, r / 3), kGrey);
  }
  for (const auto& [x, y] : {std::pair{22, foot - 3}, {26, foot - 9}, {28, foot - 2}}) c.FillRect(x, y, 2, 1, kRust);
}

void SulfurHeap(Canvas& c, int foot) {
  c.Ellipse(24, foot - 4, 7, 4, PileInk(Resource::SULFUR));
  c.Ellipse(24, foot - 8, 5, 4, PileInk(Resource::SULFUR));
  for (const auto& [x, y] : {std::pair{20, foot - 4}, {26, foot - 9}, {28, foot - 3}, {23, foot - 6}})
    c.FillRect(x, y, 2, 2, kAmber);
  // Fumes rising from the mound.
  c.Line(25, foot - 13, 23, foot - 17, kLightGrey, 1);
  c.Line(23, foot - 17, 25, foot - 20, kLightGrey, 1);
}

void CrystalHeap(Canvas& c, int foot) {
  static constexpr int kPrisms[][3] = {{18, 10, 4}, {23, 17, 5}, {28, 11, 4}};  // x, height, width
  for (const auto& [x, height, width] : kPrisms) {
    const int top = foot - height, half = width / 2;
    c.FillRect(x - half, top + half, width, height - half, PileInk(Resource::CRYSTAL));
    c.Triangle(x - half, top + half, x - half + width - 1, top + half, x, top - 1, PileInk(Resource::CRYSTAL));
    c.FillRect(x - half, top + half, 1, height - half, kIce);
    c.FillRect(x + width - half - 1, top + half, 1, height - half, kTeal);
  }
}

void GemHeap(Canvas& c, int foot) {
  static constexpr int kGems[][3] = {{20, -4, 4}, {27, -4, 4}, {24, -10, 4}};  // x, dy of the waist, half width
  for (const auto& [x, dy, r] : kGems) {
    const int waist = foot + dy;
    c.Triangle(x - r, waist, x + r, waist, x, waist + r, PileInk(Resource::GEMS));
    c.FillRect(x - r + 1, waist - 2, 2 * r - 1, 2, PileInk(Resource::GEMS));
    c.Triangle(x - r + 1, waist - 2, x - 1, waist - 2, x - 1, waist + r - 2, kPink);
  }
}

void GoldHeap(Canvas& c, int foot) {
  // Two bars below and one on top, each with its lit top face.
  static constexpr int kBars[][2] = {{16, -5}, {24, -5}, {20, -10}};  // left, dy of the top
  for (const auto& [x, dy] : kBars) {
    c.FillRect(x, foot + dy, 8, 5, PileInk(Resource::GOLD));
    c.FillRect(x + 1, foot + dy, 6, 1, kYellow);
    c.FillRect(x, foot + dy + 4, 8, 1, kOchre);
  }
}

}  // namespace

Sprite PaintMineMark(const SpriteFileSpec& file, int frame) {
  // The map draws this over the mine's body: what the mine yields, ore, sulfur, crystal, gems or gold. The
  // abandoned mine's mark (5) is clear: its body boards up its mouth, and what it would yield is not known.
  static constexpr void (*kHeaps[])(Canvas&, int) = {OreHeap, SulfurHeap, CrystalHeap, GemHeap, GoldHeap};
  constexpr int kFoot = 30;
  Canvas c(file.width, file.height);
  if (frame >= 0 && frame < static_cast<int>(std::size(kHeaps))) kHeaps[frame](c, kFoot);
  c.DropShadow();
  return Whole(std::move(c));
}

namespace {

// The signs of the spells: what each does, drawn plainly.
enum class Sign : uint8_t {
  kNone,
  kFireball,
  kBurst,
  kBolt,
  kChainBolt,
  kTeleport,
  kHeart,
  kAnkh,
  kSpeed,
  kSnail,
  kBlind,
  kHalo,
  kSkull,
  kStone,
  kPlate,
  kSun,
  kNoMagic,
  kBrokenRing,
  kArrow,
  kAxe,
  kFireRain,
  kElements,
  kMeteors,
  kChains,
  kSpiral,
  kRay,
  kSnowflake,
  kRipple,
  kWave,
  kSword,
  kDrop,
  kBones,
  kTwins,
  kShield,
  kCrack,
  kEye,
  kFace,
  kBoat,
  kDoor,
  kTower,
  kGhost,
  kRock,
  kWhirl,
  kFlame
};

struct SpellSign {
  Spell::spell_t spell;
  Sign sign;
  Canvas::Pixel ground;
  Canvas::Pixel ink;
};

// The spells that share a picture with another (the mass kinds) take the first one's row.
// clang-format off
constexpr SpellSign kSpellSigns[] = {
    // spell                          sign              ground       ink
    {Spell::FIREBALL,                 Sign::kFireball,  kDarkRed,    kFire},
    {Spell::FIREBLAST,                Sign::kBurst,     kDarkRed,    kYellow},
    {Spell::LIGHTNING_BOLT,           Sign::kBolt,      kNavy,       kYellow},
    {Spell::CHAIN_LIGHTNING,          Sign::kChainBolt, kNavy,       kYellow},
    {Spell::TELEPORT,                 Sign::kTeleport,  kPurple,     kLilac},
    {Spell::CURE,                     Sign::kHeart,     kLeaf,       kCrimson},
    {Spell::MASS_CURE,                Sign::kHeart,     kGreen,      kRose},
    {Spell::RESURRECT,                Sign::kAnkh,      kUmber,      kGold},
    {Spell::RESURRECT_TRUE,           Sign::kAnkh,      kOchre,      kCream},
    {Spell::HASTE,                    Sign::kSpeed,     kCornflower, kCream},
    {Spell::SLOW,                     Sign::kSnail,     kDarkOlive,  kTan},
    {Spell::BLIND,                    Sign::kBlind,     kCharcoal,   kCream},
    {Spell::BLESS,                    Sign::kHalo,      kSky,        kGold},
    {Spell::STONESKIN,                Sign::kStone,     kTan,        kMidGrey},
    {Spell::STEELSKIN,                Sign::kPlate,     kDarkSlate,  kSilver},
    {Spell::CURSE,                    Sign::kSkull,     kDeepBrown,  kParchment},
    {Spell::HOLY_WORD,                Sign::kSun,       kCornflower, kGold},
    {Spell::HOLY_SHOUT,               Sign::kSun,       kGold,       kCream},
    {Spell::ANTI_MAGIC,               Sign::kNoMagic,   kPurple,     kCrimson},
    {Spell::DISPEL_MAGIC,             Sign::kBrokenRing,kViolet,     kCream},
    {Spell::MAGIC_ARROW,              Sign::kArrow,     kViolet,     kCream},
    {Spell::BERSERKER,                Sign::kAxe,       kCrimson,    kSilver},
    {Spell::ARMAGEDDON,               Sign::kFireRain,  kNearBlack,  kFire},
    {Spell::ELEMENTAL_STORM,          Sign::kElements,  kDarkSlate,  kCream},
    {Spell::METEOR_SHOWER,            Sign::kMeteors,   kDeepNavy,   kRust},
    {Spell::PARALYZE,                 Sign::kChains,    kDarkGrey,   kSilver},
    {Spell::HYPNOTIZE,                Sign::kSpiral,    kViolet,     kPink},
    {Spell::COLD_RAY,                 Sign::kRay,       kNavy,       kIce},
    {Spell::COLD_RING,                Sign::kSnowflake, kBlue,       kIce},
    {Spell::DISRUPTING_RAY,           Sign::kRay,       kDeepNavy,   kLilac},
    {Spell::DEATH_RIPPLE,             Sign::kRipple,    kNearBlack,  kLilac},
    {Spell::DEATH_WAVE,               Sign::kWave,      kNearBlack,  kViolet},
    {Spell::DRAGON_SLAYER,            Sign::kSword,     kGreen,      kSilver},
    {Spell::BLOOD_LUST,               Sign::kDrop,      kCharcoal,   kRed},
    {Spell::ANIMATE_DEAD,             Sign::kBones,     kDarkOlive,  kParchment},
    {Spell::MIRROR_IMAGE,             Sign::kTwins,     kTeal,       kIce},
    {Spell::SHIELD,                   Sign::kShield,    kSky,        kBlue},
    {Spell::SUMMON_EARTH_ELEMENTAL,   Sign::kRock,      kDarkBrown,  kTan},
    {Spell::SUMMON_AIR_ELEMENTAL,     Sign::kWhirl,     kCornflower, kIce},
    {Spell::SUMMON_FIRE_ELEMENTAL,    Sign::kFlame,     kDarkRed,    kFire},
    {Spell::SUMMON_WATER_ELEMENTAL,   Sign::kDrop,      kNavy,       kSky},
    {Spell::EARTHQUAKE,               Sign::kCrack,     kBrown,      kNearBlack},
    {Spell::VIEW_MINES,               Sign::kEye,       kDarkGrey,   kCream},
    {Spell::VIEW_RESOURCES,           Sign::kEye,       kOchre,      kCream},
    {Spell::VIEW_ARTIFACTS,           Sign::kEye,       kCrimson,    kCream},
    {Spell::VIEW_TOWNS,               Sign::kEye,       kBlue,       kCream},
    {Spell::VIEW_HEROES,              Sign::kEye,       kGreen,      kCream},
    {Spell::VIEW_ALL,                 Sign::kEye,       kPurple,     kGold},
    {Spell::IDENTIFY_HERO,            Sign::kFace,      kTeal,       kPeach},
    {Spell::SUMMON_BOAT,              Sign::kBoat,      kSea,        kBrown},
    {Spell::DIMENSION_DOOR,           Sign::kDoor,      kPurple,     kBrown},
    {Spell::TOWN_GATE,                Sign::kTower,     kSky,        kGrey},
    {Spell::TOWN_PORTAL,              Sign::kDoor,      kSky,        kGrey},
    {Spell::VISIONS,                  Sign::kEye,       kTeal,       kIce},
    {Spell::HAUNT,                    Sign::kGhost,     kNearBlack,  kSilver},
    {Spell::SET_EARTH_GUARDIAN,       Sign::kShield,    kDarkBrown,  kTan},
    {Spell::SET_AIR_GUARDIAN,         Sign::kShield,    kCornflower, kIce},
    {Spell::SET_FIRE_GUARDIAN,        Sign::kShield,    kDarkRed,    kFire},
    {Spell::SET_WATER_GUARDIAN,       Sign::kShield,    kNavy,       kSky},
};
// clang-format on

SpellSign SignOfSprite(int sprite) {
  for (int id = Spell::NONE + 1; id < Spell::STONE; ++id) {
    const Spell spell(static_cast<uint8_t>(id));
    if (spell.GetIndexSprite() != sprite) continue;
    const auto* row = std::ranges::find(kSpellSigns, spell.GetID(), &SpellSign::spell);
    if (row != std::end(kSpellSigns)) return *row;
  }
  return {Spell::NONE, Sign::kNone, kDarkSlate, kCream};
}

// A flame standing on (cx, foot), s high.
void SmallFlame(Canvas& c, int cx, int foot, int s, Canvas::Pixel ink) {
  c.Disc(cx, foot - s / 3, s / 3 + 1, ink);
  c.Triangle(cx - s / 3 - 1, foot - s / 3, cx + s / 3 + 1, foot - s / 3, cx + s / 6, foot - s - 2, ink);
  c.Disc(cx, foot - s / 4, std::max(1, s / 6), kYellow);
}

void Bolt(Canvas& c, int cx, int cy, int s, Canvas::Pixel ink) {
  c.Triangle(cx + s / 2, cy - s - 1, cx - s / 2, cy + 1, cx + 1, cy + 1, ink);
  c.Triangle(cx - 1, cy - 1, cx + s / 2, cy - 1, cx - s / 2, cy + s + 1, ink);
}

void Ring(Canvas& c, int cx, int cy, int r, int thick, Canvas::Pixel ink, Canvas::Pixel ground) {
  c.Disc(cx, cy, r, ink);
  c.Disc(cx, cy, r - thick, ground);
}

void ShieldShape(Canvas& c, int cx, int cy, int s, Canvas::Pixel ink) {
  c.FillRect(cx - s + 1, cy - s, 2 * s - 1, s, ink);
  c.Triangle(cx - s + 1, cy - 1, cx + s - 1, cy - 1, cx, cy + s + 1, ink);
}

void Eye(Canvas& c, int cx, int cy, int s, Canvas::Pixel ink, Canvas::Pixel ground) {
  c.Ellipse(cx, cy, s + 1, s / 2 + 1, ink);
  c.Disc(cx, cy, s / 2, ground);
  c.Disc(cx, cy, std::max(1, s / 4), kNearBlack);
}

void DrawSign(Canvas& c, const SpellSign& row, int cx, int cy, int s) {
  const Canvas::Pixel ink = row.ink, ground = row.ground;
  switch (row.sign) {
    case Sign::kFireball:
      c.Disc(cx, cy + s / 4, s * 2 / 3, ink);
      SmallFlame(c, cx, cy + s / 4, s + 2, ink);
      c.Disc(cx, cy + s / 4, s / 3, kYellow);
      break;
    case Sign::kBurst:
      for (int i = 0; i < 8; ++i) {
        const int dx = (i % 4 == 0) ? 0 : (i < 4 ? 1 : -1), dy = (i % 4 == 2) ? 0 : (i < 2 || i > 6 ? -1 : 1);
        c.Line(cx, cy, cx + dx * (s + 2), cy + dy * (s + 2), ink, 3);
      }
      c.Disc(cx, cy, s / 2, kFire);
      break;
    case Sign::kBolt:
      Bolt(c, cx, cy, s + 2, ink);
      break;
    case Sign::kChainBolt:
      Bolt(c, cx - s / 2, cy - 2, s, ink);
      Bolt(c, cx + s / 2 + 1, cy + 2, s, ink);
      break;
    case Sign::kTeleport:
      Ring(c, cx - s + 2, cy + s / 2, s / 2, 2, ink, ground);
      Ring(c, cx + s - 2, cy - s / 2, s / 2, 2, ink, ground);
      c.Line(cx - s / 2, cy, cx + s / 2, cy - s / 3, ink, 2);
      break;
    case Sign::kHeart:
      c.Disc(cx - s / 2, cy - s / 4, s / 2 + 1, ink);
      c.Disc(cx + s / 2, cy - s / 4, s / 2 + 1, ink);
      c.Triangle(cx - s - 1, cy, cx + s + 1, cy, cx, cy + s + 1, ink);
      break;
    case Sign::kAnkh:
      Ring(c, cx, cy - s / 2, s / 2 + 1, 2, ink, ground);
      c.FillRect(cx - s + 1, cy + 1, 2 * s - 1, 3, ink);
      c.FillRect(cx - 1, cy, 3, s + 2, ink);
      break;
    case Sign::kSpeed:
      for (int i = -1; i <= 1; i += 2) {
        c.Line(cx + i * s / 2 - s / 2, cy - s, cx + i * s / 2 + s / 2, cy, ink, 3);
        c.Line(cx + i * s / 2 + s / 2, cy, cx + i * s / 2 - s / 2, cy + s, ink, 3);
      }
      break;
    case Sign::kSnail:
      c.Ellipse(cx, cy + s / 2 + 1, s + 1, s / 4 + 1, ink);
      Ring(c, cx - s / 4, cy - s / 6, s * 2 / 3, 2, kOchre, ground);
      c.Disc(cx - s / 4, cy - s / 6, std::max(1, s / 5), kOchre);
      c.Line(cx + s, cy + s / 3, cx + s + 1, cy - s / 2, ink);
      break;
    case Sign::kBlind:
      Eye(c, cx, cy, s, ink, ground);
      c.Line(cx - s, cy + s, cx + s, cy - s, kNearBlack, 3);
      break;
    case Sign::kHalo:
      c.Ellipse(cx, cy - s / 2 - 1, s, s / 3 + 1, ink);
      c.Ellipse(cx, cy - s / 2 - 1, s - 2, std::max(1, s / 3 - 1), ground);
      c.Disc(cx, cy + s / 3, s / 2, kPeach);
      c.Triangle(cx - s / 2, cy + s + 1, cx + s / 2, cy + s + 1, cx, cy + s / 2, kPeach);
      break;
    case Sign::kSkull:
      c.Disc(cx, cy - s / 4, s * 3 / 4, ink);
      c.FillRect(cx - s / 3, cy + s / 3, s * 2 / 3 + 1, s / 2, ink);
      c.Disc(cx - s / 3, cy - s / 4, std::max(1, s / 4), kNearBlack);
      c.Disc(cx + s / 3, cy - s / 4, std::max(1, s / 4), kNearBlack);
      break;
    case Sign::kStone:
      // A rock: the skin it gives.
      c.Ellipse(cx, cy + 1, s + 2, s - 1, ink);
      c.Ellipse(cx - s / 3, cy - s / 3, s / 2, s / 3, kLightGrey);
      c.Line(cx, cy - s / 2, cx + s / 3, cy + s / 3, kCharcoal);
      c.Line(cx + s / 3, cy + s / 3, cx + s / 2 + 2, cy + s / 2, kCharcoal);
      break;
    case Sign::kPlate:
      c.Bevel(cx - s, cy - s, 2 * s + 1, 2 * s + 1, ink, kIce, kDarkGrey);
      for (int i = -1; i <= 1; i += 2)
        for (int j = -1; j <= 1; j += 2) c.Disc(cx + i * (s - 3), cy + j * (s - 3), 1, kCharcoal);
      break;
    case Sign::kSun:
      for (int i = 0; i < 8; ++i) {
        const int dx = (i % 4 == 0) ? 0 : (i < 4 ? 1 : -1), dy = (i % 4 == 2) ? 0 : (i < 2 || i > 6 ? -1 : 1);
        c.Line(cx, cy, cx + dx * (s + 2), cy + dy * (s + 2), ink, 2);
      }
      c.Disc(cx, cy, s / 2 + 1, ink);
      break;
    case Sign::kNoMagic:
      Ring(c, cx, cy, s + 1, 3, ink, ground);
      c.Triangle(cx, cy - s + 3, cx - s / 2, cy + s / 3, cx + s / 2, cy + s / 3, kLilac);
      c.Line(cx - s * 2 / 3, cy - s * 2 / 3, cx + s * 2 / 3, cy + s * 2 / 3, ink, 3);
      break;
    case Sign::kBrokenRing:
      Ring(c, cx, cy, s + 1, 3, ink, ground);
      c.Triangle(cx, cy, cx + s + 2, cy - s / 2, cx + s + 2, cy + s / 2, ground);
      c.Disc(cx, cy, s / 3, ink);
      break;
    case Sign::kArrow:
      c.Line(cx - s, cy + s, cx + s / 2, cy - s / 2, ink, 2);
      c.Triangle(cx + s + 1, cy - s - 1, cx, cy - s / 2, cx + s / 2, cy, ink);
      c.Line(cx - s, cy + s - 3, cx - s, cy + s, ink, 2);
      c.Line(cx - s + 3, cy + s, cx - s, cy + s, ink, 2);
      break;
    case Sign::kAxe:
      c.Ellipse(cx + s / 3, cy - s / 3, s / 2, s * 3 / 4, ink);
      c.Line(cx - s / 2, cy + s, cx + s / 6, cy - s, kTan, 3);
      break;
    case Sign::kFireRain:
      c.FillRect(cx - s - 1, cy + s / 2 + 1, 2 * s + 3, 3, kDarkBrown);
      for (int i = -1; i <= 1; ++i) SmallFlame(c, cx + i * (s * 2 / 3), cy + s / 2 + 1, s - (i == 0 ? 0 : 3), ink);
      break;
    case Sign::kElements: {
      static constexpr Canvas::Pixel kFour[] = {kTan, kIce, kFire, kSky};
      for (int i = 0; i < 4; ++i) c.Disc(cx + (i % 2 ? s / 2 : -s / 2), cy + (i < 2 ? -s / 2 : s / 2), s / 2, kFour[i]);
      break;
    }
    case Sign::kMeteors:
      for (int i = 0; i < 3; ++i) {
        const int x = cx - s / 2 + i * s / 2, y = cy - s / 2 + (i % 2) * s / 2 + s / 3;
        c.Line(x - s / 2, y - s / 2, x, y, kFire, 2);
        c.Disc(x, y, std::max(2, s / 4), ink);
      }
      break;
    case Sign::kChains:
      Ring(c, cx - s / 3, cy - s / 3, s / 2 + 1, 2, ink, ground);
      Ring(c, cx + s / 3, cy + s / 3, s / 2 + 1, 2, ink, ground);
      break;
    case Sign::kSpiral:
      for (int t = 0; t < 40; ++t) {
        const double a = t * 0.45, r = 1 + t * s / 40.0;
        c.Disc(cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a)), 1, ink);
      }
      break;
    case Sign::kRay:
      c.Line(cx - s, cy + s, cx + s / 2, cy - s / 2, ink, 3);
      for (int i = 0; i < 4; ++i)
        c.Line(cx + s / 2, cy - s / 2, cx + s / 2 + (i % 2 ? s / 2 : -s / 3), cy - s / 2 + (i < 2 ? -s / 2 : s / 3),
               ink);
      break;
    case Sign::kSnowflake:
      c.Line(cx - s, cy, cx + s, cy, ink, 2);
      c.Line(cx - s / 2, cy - s, cx + s / 2, cy + s, ink, 2);
      c.Line(cx - s / 2, cy + s, cx + s / 2, cy - s, ink, 2);
      break;
    case Sign::kRipple:
      for (int i = 0; i < 3; ++i) {
        const int y = cy - s / 2 + i * s / 2;
        c.Line(cx - s, y, cx - s / 3, y - 2, ink, 2);
        c.Line(cx - s / 3, y - 2, cx + s / 3, y + 2, ink, 2);
        c.Line(cx + s / 3, y + 2, cx + s, y, ink, 2);
      }
      break;
    case Sign::kWave:
      c.Disc(cx, cy, s, ink);
      c.Disc(cx + s / 3, cy - s / 3, s * 2 / 3, ground);
      c.FillRect(cx - s, cy + s / 2, 2 * s + 1, s / 2, ground);
      break;
    case Sign::kSword:
      c.Line(cx, cy - s - 1, cx, cy + s / 2, ink, 3);
      c.FillRect(cx - s / 2, cy + s / 2, s + 1, 2, kGold);
      c.FillRect(cx - 1, cy + s / 2 + 2, 3, s / 2, kBrown);
      break;
    case Sign::kDrop:
      c.Disc(cx, cy + s / 3, s * 2 / 3, ink);
      c.Triangle(cx - s * 2 / 3, cy + s / 3, cx + s * 2 / 3, cy + s / 3, cx, cy - s - 1, ink);
      break;
    case Sign::kBones:
      c.Line(cx - s, cy - s, cx + s, cy + s, ink, 3);
      c.Line(cx - s, cy + s, cx + s, cy - s, ink, 3);
      for (int i = -1; i <= 1; i += 2)
        for (int j = -1; j <= 1; j += 2) c.Disc(cx + i * s, cy + j * s, 2, ink);
      break;
    case Sign::kTwins:
      for (int i = -1; i <= 1; i += 2) {
        const Canvas::Pixel figure = i < 0 ? ink : kSilver;
        c.Disc(cx + i * s / 2, cy - s / 2, s / 3, figure);
        c.Triangle(cx + i * s / 2 - s / 3, cy + s, cx + i * s / 2 + s / 3, cy + s, cx + i * s / 2, cy - s / 4, figure);
      }
      break;
    case Sign::kShield:
      ShieldShape(c, cx, cy, s, ink);
      c.Disc(cx, cy - s / 4, std::max(1, s / 4), kGold);
      break;
    case Sign::kCrack:
      c.FillRect(cx - s - 1, cy - s / 2, 2 * s + 3, s + 2, kTan);
      c.Line(cx - 1, cy - s / 2, cx + s / 3, cy - s / 6, ink, 2);
      c.Line(cx + s / 3, cy - s / 6, cx - s / 3, cy + s / 6, ink, 2);
      c.Line(cx - s / 3, cy + s / 6, cx + 1, cy + s / 2 + 1, ink, 2);
      break;
    case Sign::kEye:
      Eye(c, cx, cy, s, ink, kCornflower);
      break;
    case Sign::kFace:
      c.Disc(cx, cy - s / 3, s / 2 + 1, ink);
      c.Ellipse(cx, cy + s, s, s / 2, kGold);
      break;
    case Sign::kBoat:
      c.Triangle(cx - s, cy + s / 3, cx + s, cy + s / 3, cx + s / 2, cy + s, ink);
      c.FillRect(cx - s, cy + s / 3, s / 2, s / 2, ink);
      c.Line(cx, cy - s, cx, cy + s / 3, kDarkBrown);
      c.Triangle(cx + 1, cy - s, cx + 1, cy + s / 4, cx + s * 2 / 3, cy + s / 4, kCream);
      break;
    case Sign::kDoor:
      c.FillRect(cx - s / 2 - 2, cy - s, s + 5, 2 * s + 1, ink);
      c.FillRect(cx - s / 2, cy - s + 2, s + 1, 2 * s - 1, kNearBlack);
      c.Disc(cx, cy, s / 3, kLilac);
      break;
    case Sign::kTower:
      c.FillRect(cx - s / 2, cy - s / 2, s + 1, s * 3 / 2 + 1, ink);
      for (int x = cx - s / 2; x <= cx + s / 2; x += 4) c.FillRect(x, cy - s, 2, s / 2, ink);
      c.FillRect(cx - 2, cy + s / 3, 5, s * 2 / 3 + 1, kNearBlack);
      break;
    case Sign::kGhost:
      c.Disc(cx, cy - s / 3, s * 2 / 3, ink);
      c.FillRect(cx - s * 2 / 3, cy - s / 3, s * 4 / 3 + 1, s, ink);
      c.Disc(cx - s / 4, cy - s / 3, 1, kNearBlack);
      c.Disc(cx + s / 4, cy - s / 3, 1, kNearBlack);
      break;
    case Sign::kRock:
      c.Disc(cx - s / 2, cy + s / 3, s / 2 + 1, ink);
      c.Disc(cx + s / 2, cy + s / 3, s / 2 + 1, ink);
      c.Disc(cx, cy - s / 3, s / 2 + 2, ink);
      break;
    case Sign::kWhirl:
      for (int i = 0; i < 4; ++i) c.Ellipse(cx + (i % 2) * 2 - 1, cy - s + i * s * 2 / 3, s - i * s / 4, 2, ink);
      break;
    case Sign::kFlame:
      SmallFlame(c, cx, cy + s, 2 * s, ink);
      break;
    case Sign::kNone:
      break;
  }
}

}  // namespace

Sprite PaintSpell(const SpriteFileSpec& file, int frame) {
  // A seal with a sign of what the spell does; the spell book, the guild and the messages write the name.
  const SpellSign row = SignOfSprite(frame);
  Canvas c(file.width, file.height);
  const int w = file.width, cx = w / 2, cy = file.height / 2, r = w / 2 - 4;
  c.Disc(cx, cy, w / 2 - 1, kNearBlack);
  c.Disc(cx, cy, r, row.ground);
  DrawSign(c, row, cx, cy, r * 2 / 3);
  return Whole(std::move(c));
}

Sprite PaintPortrait(const SpriteFileSpec& file, int frame) {
  // A face on a coloured ground; hair and beard tell the heroes apart. The same hero has the same face in every
  // size of portrait, and no figure on it, which a player would take for a level or a count.
  static constexpr Canvas::Pixel kHair[] = {kBlack, kBrown, kGold, kGrey, kRust, kDeepBrown, kSilver};
  const int number = file.name.starts_with("PORT00") ? std::stoi(std::string(file.name.substr(4))) : frame;
  const int w = file.width, h = file.height;
  const Canvas::Pixel hair = kHair[static_cast<size_t>(number) % std::size(kHair)];
  Canvas c(w, h, Paint::HashColour("portrait", number));
  c.Frame(0, 0, w, h, kNearBlack, std::max(1, w / 40));
  c.FillRect(w / 6, h * 82 / 100, w * 2 / 3, h / 5, kDarkGrey);
  c.Ellipse(w / 2, h * 45 / 100, w / 4, h / 3, kPeach);
  // Short hair (a cap over the brow), long hair (falling beside the face) or none, by the hero.
  const int style = number / static_cast<int>(std::size(kHair)) % 3;
  if (style != 2) c.Ellipse(w / 2, h * 22 / 100, w / 4, h / 9, hair);
  if (style == 1) {
    c.FillRect(w / 4 - 1, h * 22 / 100, std::max(1, w / 12), h * 35 / 100, hair);
    c.FillRect(w * 3 / 4 - std::max(1, w / 12) + 1, h * 22 / 100, std::max(1, w / 12), h * 35 / 100, hair);
  }
  if (number % 2 == 1) c.Ellipse(w / 2, h * 70 / 100, w / 6, h / 10, hair);
  c.Disc(w / 2 - w / 10, h * 40 / 100, std::max(1, w / 25), kBlack);
  c.Disc(w / 2 + w / 10, h * 40 / 100, std::max(1, w / 25), kBlack);
  c.FillRect(w / 2 - w / 8, h * 60 / 100, w / 4, std::max(1, h / 30), kDarkRed);
  return Whole(std::move(c));
}

namespace {

// A battle button's sign, centred at (cx, cy) and at most 2 * r high, in strokes thick enough to stay clear when
// the small screen halves the bar: a play mark against a bar to skip, an hourglass to wait, crossed swords to let
// the computer fight, a cog for the settings.
void BattleBarSign(Canvas& c, std::string_view command, int cx, int cy, int r, Canvas::Pixel ink) {
  if (command == "Skip") {
    c.Triangle(cx - r - 2, cy - r, cx - r - 2, cy + r, cx + r - 3, cy, ink);
    c.FillRect(cx + r - 2, cy - r, 4, 2 * r + 1, ink);
  } else if (command == "Wait") {
    c.Triangle(cx - r, cy - r, cx + r, cy - r, cx, cy, ink);
    c.Triangle(cx - r, cy + r, cx + r, cy + r, cx, cy, ink);
  } else if (command == "Auto") {
    c.Line(cx - r, cy - r, cx + r, cy + r, ink, 3);
    c.Line(cx - r, cy + r, cx + r, cy - r, ink, 3);
    c.FillRect(cx - r - 1, cy + r - 4, 5, 2, ink);
    c.FillRect(cx + r - 3, cy + r - 4, 5, 2, ink);
  } else {
    const int d = r * 7 / 10;
    c.Line(cx - r, cy, cx + r, cy, ink, 3);
    c.Line(cx, cy - r, cx, cy + r, ink, 3);
    c.Line(cx - d, cy - d, cx + d, cy + d, ink, 3);
    c.Line(cx - d, cy + d, cx + d, cy - d, ink, 3);
    c.Disc(cx, cy, r - 2, ink);
    c.Disc(cx, cy, std::max(1, r / 3), kDarkBrown);
  }
}

void BattleBarButton(Canvas& c, int y, int h, std::string_view command, bool pressed) {
  Paint::Button(c, 0, 0, c.Width(), c.Height(), "", pressed, false);
  const int shift = pressed ? 1 : 0, r = h / 2 - 1;
  const int cx = c.Width() / 2 + shift, cy = y + h / 2 + shift;
  BattleBarSign(c, command, cx + 1, cy + 1, r, kBlack);
  BattleBarSign(c, command, cx, cy, r, pressed ? kSilver : kWhite);
}

}  // namespace

Sprite PaintBattleBar(const SpriteFileSpec& file, int frame) {
  // The battle's control bar: skip at full height (0, 1), a spare pair (2, 3), auto and settings at half
  // height, stacked at the left (4 to 7), the two halves of the status bar between them and skip (8, 9),
  // and the troop count plates 10 to 14: plain, good spells, both kinds, bad spells.
  constexpr int kHalfHeight = 18;
  constexpr int kBattleWidth = 640;
  constexpr int kFirstHalf = 4;
  constexpr int kFirstStatus = 8;
  constexpr int kFirstPlate = 10;
  // The cache builds the half-height skip button from rows 8 to 21 of the skip button: its sign sits there.
  constexpr int kSkipSignY = 8, kSkipSignH = 14;
  if (frame >= kFirstPlate) {
    static constexpr Canvas::Pixel kPlates[] = {kDarkBrown, kDarkBrown, kGreen, kOchre, kCrimson};
    Canvas c(30, 11, kPlates[std::min(frame - kFirstPlate, 4)]);
    c.Frame(0, 0, 30, 11, kTan);
    return Whole(std::move(c));
  }
  if (frame >= kFirstStatus) {
    const int status_width = kBattleWidth - 2 * file.width;  // between the buttons at either end
    Canvas c(status_width, kHalfHeight);
    Paint::Panel(c, 0, 0, status_width, kHalfHeight, false);
    return Whole(std::move(c));
  }
  const bool pressed = frame % 2 == 1;
  const std::string_view command = CaptionOf(file, frame / 2);
  if (frame >= kFirstHalf) {
    // The cache lays the small skip and wait buttons over the auto button and covers only its rows 1 to 14: the
    // sign, its shadow and its pressed shift stay inside them, or its ends would show under skip and wait.
    constexpr int kSignTop = 1, kSignH = 10;
    Canvas c(file.width, kHalfHeight);
    BattleBarButton(c, kSignTop, kSignH, command, pressed);
    return Whole(std::move(c));
  }
  Canvas c(file.width, file.height);
  BattleBarButton(c, kSkipSignY, kSkipSignH, command, pressed);
  return Whole(std::move(c));
}

Sprite PaintMissile(const SpriteFileSpec& file, int frame) {
  // Missiles in twelve directions would be best; two strokes show the way.
  Canvas c(file.width, file.height);
  const int dy = (frame - 4) * file.height / 10;
  c.Line(0, file.height / 2 - dy, file.width - 1, file.height / 2 + dy, kSilver, 2);
  c.Set(file.width - 1, file.height / 2 + dy, kWhite);
  return {std::move(c), static_cast<int16_t>(-file.width / 2), static_cast<int16_t>(-file.height / 2)};
}

Sprite PaintEffect(const SpriteFileSpec& file, int frame) {
  // A burst that grows and fades over the frames, in the effect's colour.
  Canvas c(file.width, file.height);
  const int frames = std::max<int>(file.frames, 1);
  const int r = std::max(2, (std::min(file.width, file.height) / 2 - 1) * (frame + 1) / frames);
  const Canvas::Pixel colour = Paint::HashColour(file.name);
  c.Disc(file.width / 2, file.height / 2, r, colour);
  if (r > 4) c.Disc(file.width / 2, file.height / 2, r - 3, frame % 2 ? kWhite : Canvas::kShadow);
  return {std::move(c), static_cast<int16_t>(-file.width / 2), static_cast<int16_t>(-file.height / 2)};
}

Sprite PaintBattleground(const SpriteFileSpec& file, int) {
  // The field in its ground's colour; the rows of cells show faintly.
  static constexpr struct {
    std::string_view code;
    Canvas::Pixel ground;
  } kGrounds[] = {{"BEAC", kDeepSand}, {"CRCK", kTan},      {"DIMT", kBrown}, {"DITR", kBrown},
                  {"DSRT", kDeepSand}, {"GRAV", kDarkGrey}, {"GRMT", kGrass}, {"GRTR", kGrass},
                  {"LAVA", kCharcoal}, {"SNMT", kWhite},    {"SNTR", kWhite}, {"SWMP", kDarkOlive},
                  {"WATR", kDeepSea}};
  Canvas::Pixel ground = kGrass;
  for (const auto& g : kGrounds)
    if (file.name.substr(4) == g.code) ground = g.ground;
  Canvas c(file.width, file.height, ground);
  c.FillRect(0, 0, file.width, 80, kSky);
  for (int y = 100; y < file.height; y += 42) c.FillRect(0, y, file.width, 1, ground == kWhite ? kSilver : kDarkGreen);
  return Whole(std::move(c));
}

Sprite PaintPuzzle(const SpriteFileSpec&, int frame) {
  constexpr int kColumns = 8, kRows = 6, kPicture = 448;
  const int column = frame % kColumns, row = std::min(frame / kColumns, kRows - 1);
  const int x0 = column * kPicture / kColumns, x1 = (column + 1) * kPicture / kColumns;
  const int y0 = row * kPicture / kRows, y1 = (row + 1) * kPicture / kRows;
  Canvas c(x1 - x0, y1 - y0, kDarkSlate);
  c.Frame(0, 0, c.Width(), c.Height(), kNearBlack);
  c.Disc(c.Width() / 2, c.Height() / 2, 6, kSlate);
  // The screen draws each piece 16 pixels up and left of its offsets: the offsets allow for that frame.
  constexpr int kFrame = 16;
  return {std::move(c), static_cast<int16_t>(x0 + kFrame), static_cast<int16_t>(y0 + kFrame)};
}

}  // namespace SampleData
