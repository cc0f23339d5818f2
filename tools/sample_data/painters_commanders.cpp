#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "battle/screen/portrait_frames.h"
#include "painters.h"
#include "palette_index.h"
#include "resources/icn.h"
#include "sketch.h"

namespace SampleData {

namespace {

using namespace Colour;

// A commander is designed on a grid 60 units wide and 90 high, feet on the bottom row, facing right (the
// battle mirrors the defender's). Units are pixels in the hero's battle picture.
constexpr int kDesignWidth = 60;
constexpr int kDesignHeight = 90;
constexpr int kFoot = 88;

// Where the parts of a figure are in one frame: a beaten commander sinks and bows his head, a casting one
// raises his front hand and a light grows in it.
struct Rig {
  int head_x, head_y;
  int shoulder_y, waist_y;
  int hand_x, hand_y;  // the front hand, which holds the weapon
  int back_x, back_y;  // the back hand
  int glow;            // radius of the spell's light; 0 when not casting
  bool blink;
  bool beaten;
};

enum class Act : uint8_t { kIdle, kLoss, kCast };

// step counts the frames from the start of the act; steps is how many the act has.
Rig RigOf(Act act, int step, int steps) {
  const int breath = act == Act::kIdle ? step % 2 : 0;
  const int sink = act == Act::kLoss ? 2 * (step + 1) : 0;
  Rig r{};
  r.head_x = 28 + (act == Act::kLoss ? step + 1 : 0);
  r.head_y = 24 + sink - breath;
  r.shoulder_y = 34 + sink - breath;
  r.waist_y = 58 + sink;
  r.hand_x = 42;
  r.hand_y = 50 + sink;
  r.back_x = 17;
  r.back_y = 54 + sink;
  r.blink = act == Act::kIdle && steps > 1 && step == steps - 1;
  r.beaten = act == Act::kLoss;
  if (act == Act::kLoss) {
    r.hand_x += step;
    r.hand_y += 3 * step;
  } else if (act == Act::kCast) {
    // Up in three frames, then held; the light is brightest half way through.
    constexpr int kRaisedX = 45, kRaisedY = 28, kRise = 3;
    const int rise = std::min(step + 1, kRise);
    r.hand_x += (kRaisedX - r.hand_x) * rise / kRise;
    r.hand_y += (kRaisedY - r.hand_y) * rise / kRise;
    r.glow = 2 + 5 * (steps - std::abs(2 * step - (steps - 1))) / std::max(steps, 1);
  }
  return r;
}

void Legs(Sketch& s, const Rig& r, int left, int right, int width, Canvas::Pixel legs, Canvas::Pixel boots) {
  for (const int x : {left, right}) {
    s.Rect(x, r.waist_y - 2, width, kFoot - r.waist_y + 2, legs);
    s.Rect(x - 1, kFoot - 6, width + 2, 6, boots);
  }
}

void Arm(Sketch& s, int from_x, int from_y, int to_x, int to_y, Canvas::Pixel sleeve, Canvas::Pixel hand, int thick) {
  s.Line(from_x, from_y, to_x, to_y, sleeve, thick);
  s.Disc(to_x, to_y, 2, hand);
}

void Face(Sketch& s, const Rig& r, int radius, Canvas::Pixel skin) {
  s.Disc(r.head_x, r.head_y, radius, skin);
  if (r.blink)
    s.Line(r.head_x + 2, r.head_y - 1, r.head_x + 5, r.head_y - 1, kNearBlack);
  else
    s.Disc(r.head_x + 3, r.head_y - 1, 1, kNearBlack);
}

// The light of a spell in the raised hand.
void Glow(Sketch& s, int x, int y, int radius, Canvas::Pixel ink) {
  if (radius == 0) return;
  s.Disc(x, y, radius, ink);
  s.Disc(x, y, radius / 2, kWhite);
}

// Plate armour over a blue tabard, a plumed helmet, a kite shield and a long sword.
void Knight(Sketch& s, const Rig& r, Canvas::Pixel glow) {
  s.Triangle(22, r.shoulder_y, 10, kFoot - 2, 30, kFoot - 2, kNavy);
  Legs(s, r, 22, 30, 6, kSilver, kDarkGrey);
  s.Ellipse(28, (r.shoulder_y + r.waist_y) / 2, 9, (r.waist_y - r.shoulder_y) / 2 + 2, kSilver);
  s.Rect(22, r.shoulder_y + 4, 13, r.waist_y - r.shoulder_y, kBlue);
  s.Rect(27, r.shoulder_y + 7, 3, 13, kGold);
  s.Rect(23, r.shoulder_y + 11, 11, 3, kGold);
  Arm(s, 21, r.shoulder_y + 2, r.back_x, r.back_y, kSilver, kSilver, 4);
  s.Ellipse(r.back_x + 2, r.back_y - 4, 8, 11, kGold);
  s.Ellipse(r.back_x + 2, r.back_y - 4, 6, 9, kBlue);
  s.Rect(r.back_x + 1, r.back_y - 11, 2, 14, kGold);
  s.Triangle(r.head_x - 3, r.head_y - 7, r.head_x + 2, r.head_y - 7, r.head_x - 14, r.head_y - 16, kCrimson);
  s.Ellipse(r.head_x - 6, r.head_y - 11, 6, 3, kCrimson);
  s.Disc(r.head_x, r.head_y, 8, kSilver);
  s.Rect(r.head_x + 1, r.head_y - 2, 8, 2, kNearBlack);
  s.Rect(r.head_x - 8, r.head_y + 6, 16, 2, kLightGrey);
  Arm(s, 35, r.shoulder_y + 2, r.hand_x, r.hand_y, kSilver, kSilver, 4);
  const int tip_x = r.hand_x + (r.beaten ? 12 : 8), tip_y = r.hand_y + (r.beaten ? 22 : -26);
  s.Line(r.hand_x, r.hand_y, tip_x, tip_y, kWhite, 2);
  s.Line(r.hand_x - 4, r.hand_y + 1, r.hand_x + 4, r.hand_y - 2, kGold, 2);
  Glow(s, (r.hand_x + tip_x) / 2, (r.hand_y + tip_y) / 2, r.glow, glow);
}

// Bare-chested in a fur vest, broad, with a horned helmet, a red beard and a double axe.
void Barbarian(Sketch& s, const Rig& r, Canvas::Pixel glow) {
  Legs(s, r, 19, 32, 8, kLeather, kDarkBrown);
  s.Ellipse(28, (r.shoulder_y + r.waist_y) / 2, 13, (r.waist_y - r.shoulder_y) / 2 + 2, kPeach);
  s.Triangle(15, r.shoulder_y + 2, 24, r.shoulder_y, 18, r.waist_y, kBrown);
  s.Triangle(32, r.shoulder_y, 41, r.shoulder_y + 2, 38, r.waist_y, kBrown);
  s.Rect(16, r.waist_y - 3, 25, 4, kDarkBrown);
  s.Rect(26, r.waist_y - 3, 5, 4, kGold);
  Arm(s, 17, r.shoulder_y + 3, r.back_x - 2, r.back_y, kPeach, kPeach, 5);
  s.Disc(r.head_x - 3, r.head_y, 8, kRust);
  Face(s, r, 6, kPeach);
  s.Ellipse(r.head_x + 2, r.head_y + 6, 5, 3, kRust);
  s.Ellipse(r.head_x, r.head_y - 5, 8, 4, kMidGrey);
  s.Triangle(r.head_x - 8, r.head_y - 5, r.head_x - 4, r.head_y - 8, r.head_x - 12, r.head_y - 18, kCream);
  s.Triangle(r.head_x + 8, r.head_y - 5, r.head_x + 4, r.head_y - 8, r.head_x + 12, r.head_y - 18, kCream);
  Arm(s, 39, r.shoulder_y + 3, r.hand_x, r.hand_y, kPeach, kBrown, 5);
  const int top_x = r.hand_x + (r.beaten ? 10 : 5), top_y = r.hand_y + (r.beaten ? 16 : -24);
  s.Line(r.hand_x - 1, r.hand_y + (r.beaten ? -6 : 10), top_x, top_y, kDarkBrown, 3);
  for (const int side : {-1, 1}) s.Ellipse(top_x + side * 5, top_y + 3, 5, 8, kSilver);
  Glow(s, top_x, top_y + 3, r.glow, glow);
}

// A flared green gown, long auburn hair with a tiara, and a wand.
void Sorceress(Sketch& s, const Rig& r, Canvas::Pixel glow) {
  s.Rect(r.head_x - 9, r.head_y - 2, 8, 30, kOchre);
  s.Disc(r.head_x - 1, r.head_y - 1, 8, kOchre);
  s.Triangle(28, r.waist_y - 12, 11, kFoot, 45, kFoot, kLeaf);
  s.Ellipse(28, (r.shoulder_y + r.waist_y) / 2 - 2, 7, (r.waist_y - r.shoulder_y) / 2, kGreen);
  s.Rect(21, r.waist_y - 4, 14, 3, kPink);
  Arm(s, 22, r.shoulder_y + 2, r.back_x + 2, r.back_y, kPeach, kPeach, 3);
  Face(s, r, 6, kPeach);
  s.Rect(r.head_x - 5, r.head_y - 8, 10, 2, kGold);
  s.Disc(r.head_x, r.head_y - 9, 1, kRose);
  Arm(s, 34, r.shoulder_y + 2, r.hand_x, r.hand_y, kPeach, kPeach, 3);
  const int tip_x = r.hand_x + 6, tip_y = r.hand_y + (r.beaten ? 12 : -12);
  s.Line(r.hand_x, r.hand_y, tip_x, tip_y, kTan, 2);
  s.Disc(tip_x, tip_y, 2, kRose);
  Glow(s, tip_x, tip_y, r.glow, glow);
}

// A straight dark red robe under black spiked shoulders and a hood, with a staff that bears a fire orb.
void Warlock(Sketch& s, const Rig& r, Canvas::Pixel glow) {
  const int staff_x = r.hand_x + 2, orb_y = r.hand_y - 24;
  s.Line(r.hand_x - 1, std::min(kFoot, r.hand_y + 36), staff_x, orb_y, kCharcoal, 2);
  s.Rect(19, r.shoulder_y + 2, 19, kFoot - r.shoulder_y - 2, kDarkRed);
  s.Triangle(19, kFoot - 14, 15, kFoot, 24, kFoot, kDarkRed);
  s.Triangle(38, kFoot - 14, 42, kFoot, 33, kFoot, kDarkRed);
  s.Rect(27, r.shoulder_y + 4, 3, kFoot - r.shoulder_y - 4, kNearBlack);
  Arm(s, 20, r.shoulder_y + 3, r.back_x, r.back_y, kDarkRed, kLightGrey, 4);
  s.Triangle(14, r.shoulder_y + 5, 25, r.shoulder_y, 11, r.shoulder_y - 10, kNearBlack);
  s.Triangle(31, r.shoulder_y, 42, r.shoulder_y + 5, 45, r.shoulder_y - 10, kNearBlack);
  s.Disc(r.head_x - 1, r.head_y - 1, 9, kNearBlack);
  s.Triangle(r.head_x - 9, r.head_y - 2, r.head_x - 2, r.head_y - 9, r.head_x - 12, r.head_y - 14, kNearBlack);
  s.Disc(r.head_x + 2, r.head_y + 1, 5, kLightGrey);
  s.Disc(r.head_x + 4, r.head_y, 1, r.blink ? kLightGrey : kRed);
  Arm(s, 36, r.shoulder_y + 3, r.hand_x, r.hand_y, kDarkRed, kLightGrey, 4);
  s.Disc(staff_x, orb_y, 4, kFire);
  s.Disc(staff_x, orb_y, 2, kYellow);
  Glow(s, staff_x, orb_y, r.glow, glow);
}

// A violet robe with gold stars, a tall pointed hat, a long white beard and a tall staff with a crystal.
void Wizard(Sketch& s, const Rig& r, Canvas::Pixel glow) {
  const int crystal_y = r.hand_y - 22;
  s.Line(r.hand_x, std::min(kFoot, r.hand_y + 36), r.hand_x, crystal_y, kBrown, 2);
  s.Triangle(28, r.shoulder_y - 2, 13, kFoot, 43, kFoot, kViolet);
  s.Ellipse(28, (r.shoulder_y + r.waist_y) / 2, 8, (r.waist_y - r.shoulder_y) / 2 + 2, kViolet);
  for (const auto& [x, y] : {std::pair{22, 70}, std::pair{33, 64}, std::pair{26, 80}, std::pair{36, 82}})
    s.Disc(x, y, 1, kGold);
  Arm(s, 22, r.shoulder_y + 3, r.back_x, r.back_y, kViolet, kPeach, 4);
  Face(s, r, 6, kPeach);
  s.Triangle(r.head_x - 4, r.head_y + 2, r.head_x + 7, r.head_y + 2, r.head_x + 2, r.head_y + 20, kWhite);
  s.Triangle(r.head_x - 10, r.head_y - 5, r.head_x + 10, r.head_y - 5, r.head_x - 7, r.head_y - 27, kViolet);
  s.Rect(r.head_x - 11, r.head_y - 6, 22, 2, kPurple);
  s.Disc(r.head_x - 3, r.head_y - 14, 1, kGold);
  Arm(s, 34, r.shoulder_y + 3, r.hand_x, r.hand_y, kViolet, kPeach, 4);
  s.Disc(r.hand_x, crystal_y, 3, kCyan);
  Glow(s, r.hand_x, crystal_y, r.glow, glow);
}

// A black hooded cloak over a face of bone, and a scythe.
void Necromancer(Sketch& s, const Rig& r, Canvas::Pixel glow) {
  const int pole_x = r.hand_x + 2, top_y = r.hand_y - 30;
  s.Line(r.hand_x - 1, std::min(kFoot, r.hand_y + 34), pole_x, top_y, kDarkBrown, 2);
  s.Triangle(pole_x, top_y, pole_x, top_y + 5, pole_x - 18, top_y + 10, kSilver);
  s.Triangle(28, r.shoulder_y - 6, 12, kFoot, 44, kFoot, kNearBlack);
  for (int x = 14; x < 42; x += 6) s.Triangle(x, kFoot, x + 6, kFoot, x + 3, kFoot - 4, kCharcoal);
  s.Ellipse(28, (r.shoulder_y + r.waist_y) / 2, 9, (r.waist_y - r.shoulder_y) / 2 + 2, kCharcoal);
  Arm(s, 21, r.shoulder_y + 3, r.back_x, r.back_y, kCharcoal, kParchment, 4);
  s.Disc(r.head_x, r.head_y, 9, kNearBlack);
  s.Triangle(r.head_x - 9, r.head_y, r.head_x - 2, r.head_y - 9, r.head_x - 14, r.head_y + 2, kNearBlack);
  s.Disc(r.head_x + 2, r.head_y + 1, 5, kParchment);
  s.Disc(r.head_x + 1, r.head_y, 1, kNearBlack);
  s.Disc(r.head_x + 5, r.head_y, 1, r.blink ? kParchment : kPaleGreen);
  s.Rect(r.head_x + 1, r.head_y + 4, 4, 1, kNearBlack);
  Arm(s, 35, r.shoulder_y + 3, r.hand_x, r.hand_y, kCharcoal, kParchment, 4);
  Glow(s, pole_x, top_y, r.glow, glow);
}

using Drawer = void (*)(Sketch& s, const Rig& r, Canvas::Pixel glow);

struct Commander {
  Drawer draw;
  Canvas::Pixel glow;  // the light of a spell in the hand
};

// The figures by race, in the order of the battle's commander frames.
// clang-format off
constexpr std::array<Commander, Battle2::kPortraitFrames.size()> kCommanders{{
    // figure       light
    {Knight,        kYellow},
    {Barbarian,     kFire},
    {Sorceress,     kRose},
    {Warlock,       kOrange},
    {Wizard,        kIce},
    {Necromancer,   kPaleGreen},
}};
// clang-format on

// Whose battle file this is: the race's place in the battle's commander frames, and whether a captain's.
struct FileOwner {
  size_t race;
  bool captain;
};

FileOwner OwnerOf(std::string_view file) {
  const std::string name = std::string(file) + ".ICN";
  for (size_t race = 0; race < Battle2::kPortraitFrames.size(); ++race) {
    const Battle2::PortraitFrames& row = Battle2::kPortraitFrames[race];
    if (name == ICN::GetString(row.hero)) return {race, false};
    if (name == ICN::GetString(row.captain)) return {race, true};
  }
  return {0, false};
}

bool isIn(int frame, Battle2::FrameRun run) { return frame >= run.first && frame < run.first + run.count; }

// The frames the battle plays of a hero: at rest, beaten and casting. Where a cast runs into the rest frames,
// the rest pose holds there: the hero lowers his hand. A frame the battle never shows is the first rest pose.
Rig HeroRig(const Battle2::PortraitFrames& row, int frame) {
  if (isIn(frame, row.idle)) return RigOf(Act::kIdle, frame - row.idle.first, row.idle.count);
  if (isIn(frame, row.loss)) return RigOf(Act::kLoss, frame - row.loss.first, row.loss.count);
  if (isIn(frame, row.casting)) return RigOf(Act::kCast, frame - row.casting.first, row.casting.count);
  return RigOf(Act::kIdle, 0, row.idle.count);
}

Rig CaptainRig(int frame) {
  if (isIn(frame, Battle2::kCaptainCasting))
    return RigOf(Act::kCast, frame - Battle2::kCaptainCasting.first, Battle2::kCaptainCasting.count);
  return RigOf(Act::kIdle, frame == Battle2::kCaptainStill.first ? 0 : 1, 1);
}

}  // namespace

Sprite PaintCommander(const SpriteFileSpec& file, int frame) {
  // The commanders in battle: the heroes (CMBTHRO*) and castle captains (CMBTCAP*) by the race the battle shows
  // them for, and the small screen's heroes (MINIHERO) by colour and race, with a pennant in the colour. The battle
  // draws them from the corner of their place, so the offsets are zero.
  Canvas c(file.width, file.height);
  if (file.name == "MINIHERO") {
    const int race = frame % Battle2::kMiniHeroFramesPerColour;
    const Commander& figure = kCommanders[static_cast<size_t>(race) % kCommanders.size()];
    const int width = file.height * kDesignWidth / kDesignHeight;
    Sketch sketch(c, (file.width - width) / 2, 0, width, kDesignWidth);
    figure.draw(sketch, RigOf(Act::kIdle, 0, 1), figure.glow);
    c.Line(1, 1, 1, 12, kDarkBrown);
    c.Triangle(2, 1, 9, 4, 2, 7, Paint::PlayerInk(frame / Battle2::kMiniHeroFramesPerColour));
  } else {
    const FileOwner owner = OwnerOf(file.name);
    const Commander& figure = kCommanders[owner.race];
    // The large battle screen flies the commander's flag over the picture's top rows: the head stands below it.
    constexpr int kFlagRows = 30, kHeadTop = 17;
    const int width = std::min<int>(file.width, (file.height - kFlagRows) * kDesignWidth / (kDesignHeight - kHeadTop));
    const int height = width * kDesignHeight / kDesignWidth;
    Sketch sketch(c, (file.width - width) / 2, file.height - height, width, kDesignWidth);
    figure.draw(sketch, owner.captain ? CaptainRig(frame) : HeroRig(Battle2::kPortraitFrames[owner.race], frame),
                figure.glow);
  }
  c.DropShadow();
  return {std::move(c), 0, 0};
}

}  // namespace SampleData
