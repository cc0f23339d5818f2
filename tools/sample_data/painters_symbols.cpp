#include <algorithm>
#include <array>
#include <string_view>

#include "painters.h"
#include "palette_index.h"

// The small pictures that stand for one thing each: crests, the hourglass, the symbols of luck, morale and
// experience, the primary skills, the guild tower, the catapult and its boulder, the ship for sale, the yard
// of a besieged castle.
namespace SampleData {

namespace {
using namespace Colour;

Sprite Whole(Canvas c) { return {std::move(c), 0, 0}; }

// A shield in a player's colour with a light cross on it, filling (x, y, w, h).
void Shield(Canvas& c, int x, int y, int w, int h, Canvas::Pixel colour) {
  const int body = h * 3 / 5;
  c.FillRect(x, y, w, body, kNearBlack);
  c.Triangle(x, y + body - 1, x + w - 1, y + body - 1, x + w / 2, y + h - 1, kNearBlack);
  c.FillRect(x + 2, y + 2, w - 4, body - 2, colour);
  c.Triangle(x + 2, y + body - 1, x + w - 3, y + body - 1, x + w / 2, y + h - 4, colour);
  const int bar = std::max(2, w / 8);
  c.FillRect(x + w / 2 - bar / 2, y + h / 8, bar, h * 5 / 8, kParchment);
  c.FillRect(x + w / 5, y + body / 2 - bar / 2, w * 3 / 5, bar, kParchment);
}

}  // namespace

Sprite PaintCrest(const SpriteFileSpec& file, int frame) {
  // The crests of the six colours (0 to 5). The small crests (BRCREST) add the frame that holds one of them 4
  // pixels in, or a portrait (6).
  constexpr int kHolder = 6, kInset = 4;
  if (frame == kHolder) {
    Canvas c(file.width, file.height, kNearBlack);
    c.Frame(0, 0, file.width, file.height, kOchre, 2);
    c.Frame(2, 2, file.width - 4, file.height - 4, kDarkBrown, kInset - 2);
    return Whole(std::move(c));
  }
  const bool small = file.name == "BRCREST";
  const int w = small ? file.width - 2 * kInset : file.width, h = small ? file.height - 2 * kInset : file.height;
  Canvas c(w, h);
  Shield(c, 1, 1, w - 2, h - 2, Paint::PlayerInk(frame));
  c.DropShadow();
  return Whole(std::move(c));
}

Sprite PaintHourglass(const SpriteFileSpec&, int frame) {
  // The computer turn's page of the status window: a plate (0) that holds the player's crest at (2, 2) and,
  // at its right edge, the hourglass (1 to 10) whose sand runs down as the turn goes on.
  constexpr int kPlateW = 110, kPlateH = 50, kGlassW = 28, kGlassH = 46, kStates = 10;
  if (frame == 0) {
    Canvas c(kPlateW, kPlateH, kDeepBrown);
    c.Frame(0, 0, kPlateW, kPlateH, kOchre);
    return Whole(std::move(c));
  }
  const int run = std::clamp(frame, 1, kStates);
  Canvas c(kGlassW, kGlassH);
  const int cx = kGlassW / 2, mid = kGlassH / 2;
  c.FillRect(0, 0, kGlassW, 3, kTan);
  c.FillRect(0, kGlassH - 3, kGlassW, 3, kTan);
  c.Triangle(2, 3, kGlassW - 3, 3, cx, mid, kIce);
  c.Triangle(2, kGlassH - 4, kGlassW - 3, kGlassH - 4, cx, mid, kIce);
  // The top keeps the sand still to fall, the bottom what has fallen; each is a triangle by its tip.
  const int top_rows = (mid - 4) * (kStates - run) / kStates, bottom_rows = (mid - 4) * run / kStates;
  if (top_rows > 0) {
    const int half = (kGlassW / 2 - 2) * top_rows / (mid - 3);
    c.Triangle(cx - half, mid - top_rows, cx + half, mid - top_rows, cx, mid, kSand);
  }
  if (bottom_rows > 0) {
    const int half = (kGlassW / 2 - 2) * bottom_rows / (mid - 3) + 2;
    c.FillRect(cx - half, kGlassH - 3 - bottom_rows, 2 * half, bottom_rows, kSand);
  }
  if (run < kStates) c.Line(cx, mid, cx, kGlassH - 4, kSand);
  return Whole(std::move(c));
}

Sprite PaintSleeperMark(const SpriteFileSpec& file, int frame) {
  // Frame 14 marks a sleeping hero in the icons panel: a crescent moon. The others are plain tokens.
  constexpr int kSleeper = 14, kSize = 10;
  if (frame != kSleeper) return PaintToken(file, frame);
  Canvas c(kSize, kSize);
  c.Disc(4, 5, 4, kYellow);
  c.Disc(6, 4, 4, Canvas::kClear);
  c.DropShadow();
  return Whole(std::move(c));
}

Sprite PaintLuckMoraleExperience(const SpriteFileSpec& file, int frame) {
  // Good and bad luck (0, 1), good and bad morale (2, 3) and experience (4): a clover, a face, a star. The
  // messages set up to three side by side and write numbers under them.
  enum : int { kGoodLuck, kBadLuck, kGoodMorale, kBadMorale, kExperience };
  const int w = file.width, h = file.height, cx = w / 2, cy = h / 2;
  Canvas c(w, h);
  switch (frame) {
    case kGoodLuck:
    case kBadLuck: {
      const Canvas::Pixel leaf = frame == kGoodLuck ? kGreen : kCrimson;
      const int r = w / 5;
      c.Disc(cx, cy - r, r, leaf);
      c.Disc(cx - r, cy, r, leaf);
      c.Disc(cx + r, cy, r, leaf);
      c.Disc(cx, cy + r, r, leaf);
      c.Line(cx, cy, cx + r, h - 2, kDarkGreen, 2);
      break;
    }
    case kGoodMorale:
    case kBadMorale: {
      const int r = w / 2 - 2;
      c.Disc(cx, cy, r, frame == kGoodMorale ? kGold : kRed);
      c.Disc(cx - r / 3, cy - r / 3, std::max(1, r / 6), kBlack);
      c.Disc(cx + r / 3, cy - r / 3, std::max(1, r / 6), kBlack);
      const int mouth = cy + r / 3, bend = frame == kGoodMorale ? r / 4 : -r / 4;
      c.Line(cx - r / 2, mouth, cx, mouth + bend, kBlack, 2);
      c.Line(cx, mouth + bend, cx + r / 2, mouth, kBlack, 2);
      break;
    }
    default: {
      const int r = w / 2 - 2;
      c.Triangle(cx, cy - r, cx - r, cy + r / 2, cx + r, cy + r / 2, kGold);
      c.Triangle(cx, cy + r, cx - r, cy - r / 2, cx + r, cy - r / 2, kGold);
      c.Disc(cx, cy, r / 4, kYellow);
      break;
    }
  }
  c.DropShadow();
  return Whole(std::move(c));
}

Sprite PaintPrimarySkills(const SpriteFileSpec& file, int frame) {
  // The pictures of attack, defense, spell power and knowledge (0 to 3) and the ground they lie on (4). The
  // message writes the skill's name over the picture's top and "+1" under it: the picture leaves room for both.
  constexpr int kGround = 4, kNameRows = 14, kPlusRows = 24, kInset = 4;
  const int w = file.width, h = file.height;
  if (frame == kGround) {
    Canvas c(w, h, kDeepBrown);
    c.Frame(0, 0, w, h, kOchre, 2);
    return Whole(std::move(c));
  }
  const int pw = w - 2 * kInset, ph = h - kPlusRows - kInset;
  Canvas c(pw, ph);
  const int cx = pw / 2, cy = kNameRows + (ph - kNameRows) / 2, r = std::min(pw, ph - kNameRows) / 2 - 3;
  switch (frame) {
    case 0:  // attack: a sword
      c.Line(cx - r, cy + r, cx + r, cy - r, kSilver, 4);
      c.Line(cx - r / 2 - 4, cy + r / 2 - 4, cx - r / 2 + 4, cy + r / 2 + 4, kGold, 3);
      break;
    case 1:  // defense: a shield
      Shield(c, cx - r, cy - r, 2 * r, 2 * r, kSilver);
      break;
    case 2:  // spell power: a spark
      c.Line(cx, cy - r, cx, cy + r, kCyan, 3);
      c.Line(cx - r, cy, cx + r, cy, kCyan, 3);
      c.Line(cx - r * 2 / 3, cy - r * 2 / 3, cx + r * 2 / 3, cy + r * 2 / 3, kIce, 2);
      c.Line(cx - r * 2 / 3, cy + r * 2 / 3, cx + r * 2 / 3, cy - r * 2 / 3, kIce, 2);
      c.Disc(cx, cy, r / 4, kWhite);
      break;
    default:  // knowledge: an open book
      c.FillRect(cx - r, cy - r / 2, r, r, kParchment);
      c.FillRect(cx + 1, cy - r / 2, r, r, kParchment);
      c.FillRect(cx - 1, cy - r / 2, 2, r + 2, kBrown);
      for (int row = cy - r / 2 + 4; row < cy + r / 2 - 1; row += 4) {
        c.FillRect(cx - r + 3, row, r - 6, 1, kDarkBrown);
        c.FillRect(cx + 4, row, r - 6, 1, kDarkBrown);
      }
      break;
  }
  c.DropShadow();
  return Whole(std::move(c));
}

Sprite PaintGuildTower(const SpriteFileSpec& file, int frame) {
  // The mage guild of a race, one more storey for each level (frame = level - 1), standing on the picture's foot.
  constexpr int kLevels = 5, kStorey = 32, kRoof = 36;
  const int storeys = std::clamp(frame, 0, kLevels - 1) + 1;
  const int w = file.width, h = kRoof + storeys * kStorey;
  const Canvas::Pixel roof = Paint::HashColour(file.name, 1);
  Canvas c(w, h);
  const int tower_w = w / 2, x = (w - tower_w) / 2;
  for (int s = 0; s < storeys; ++s) {
    const int y = h - (s + 1) * kStorey;
    c.FillRect(x, y, tower_w, kStorey, kLightGrey);
    c.Frame(x, y, tower_w, kStorey, kDarkGrey);
    c.FillRect(x + tower_w / 2 - 4, y + 8, 8, 14, kNavy);
  }
  c.Triangle(x - 8, kRoof, x + tower_w + 8, kRoof, w / 2, 0, roof);
  c.Disc(w / 2, 4, 3, kGold);
  c.DropShadow(2, 2);
  return Whole(std::move(c));
}

Sprite PaintCatapult(const SpriteFileSpec& file, int frame) {
  // The siege catapult, its arm swinging up over the frames and back: it stands on the foot of its cell.
  constexpr int kSwing = 5;
  const int w = file.width, h = file.height;
  Canvas c(w, h);
  c.FillRect(6, h - 14, w - 12, 8, kBrown);
  c.Disc(14, h - 5, 5, kDarkBrown);
  c.Disc(w - 14, h - 5, 5, kDarkBrown);
  c.Triangle(w / 2 - 12, h - 14, w / 2 + 12, h - 14, w / 2, h - 34, kDarkBrown);
  const int step = frame <= kSwing ? frame : std::max(0, 2 * kSwing - frame);
  const int pivot_x = w / 2, pivot_y = h - 32, arm = h - 30;
  const int tip_x = pivot_x - arm + step * arm / kSwing, tip_y = pivot_y - step * arm / kSwing / 2 - 4;
  c.Line(pivot_x + 10, pivot_y + 6, tip_x, tip_y, kTan, 3);
  c.Disc(tip_x, tip_y, 4, kGrey);
  c.DropShadow(2, 1);
  return {std::move(c), 0, static_cast<int16_t>(-h)};
}

Sprite PaintBoulder(const SpriteFileSpec& file, int) {
  Canvas c(file.width, file.height);
  c.Disc(file.width / 2, file.height / 2, file.width / 2 - 1, kMidGrey);
  c.Disc(file.width / 2 - 2, file.height / 2 - 2, file.width / 4, kLightGrey);
  return Whole(std::move(c));
}

Sprite PaintShipForSale(const SpriteFileSpec& file, int) {
  // The shipyard's picture above the price: a ship on the water.
  const int w = file.width, h = file.height;
  Canvas c(w, h, kSky);
  c.FillRect(0, h * 2 / 3, w, h - h * 2 / 3, kSea);
  c.Triangle(w / 5, h * 2 / 3 - 6, w * 4 / 5, h * 2 / 3 - 6, w * 3 / 5, h * 2 / 3 + 4, kBrown);
  c.FillRect(w / 5, h * 2 / 3 - 8, w * 3 / 5, 3, kDarkBrown);
  c.FillRect(w / 2, 6, 2, h * 2 / 3 - 14, kDarkBrown);
  c.Triangle(w / 2 + 2, 8, w / 2 + 2, h * 2 / 3 - 12, w * 4 / 5 - 4, h * 2 / 3 - 12, kWhite);
  c.Frame(0, 0, w, h, kNearBlack);
  return Whole(std::move(c));
}

}  // namespace SampleData
