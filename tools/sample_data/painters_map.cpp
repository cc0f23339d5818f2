#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "config/settings.h"
#include "painters.h"
#include "palette_index.h"
#include "resources/icn.h"
#include "world/mp2.h"

namespace SampleData {

namespace {

using namespace Colour;

Sprite Whole(Canvas c) { return {std::move(c), 0, 0}; }

// clang-format off
// The six player colours, in their order of the game.
constexpr Canvas::Pixel kPlayerColours[] = {kBlue, kGreen, kRed, kYellow, kOrange, kPurple, kGrey};
// clang-format on

Canvas::Pixel PlayerColour(int index) { return kPlayerColours[std::clamp(index, 0, 6)]; }

// The way a hero on the map heads, in the top right corner of its picture: nine frames a direction, the mirrored
// ones pointing the other way.
void HeadingArrow(Canvas& c, int frame) { Paint::Arrow(c, c.Width() - 8, 6, 8, frame / 9, kYellow); }

// Which player colour a flag file stands for, by its first letter.
int FlagColourIndex(std::string_view name) {
  static constexpr std::string_view kLetters = "BGRYOP";
  const size_t i = kLetters.find(name.front());
  return i == std::string_view::npos ? 6 : static_cast<int>(i);
}

// Ground colours of the map objects' files, by the ground in their names.
Canvas::Pixel GroundTint(std::string_view name) {
  if (name.find("SNOW") != std::string_view::npos) return kWhite;
  if (name.find("SWMP") != std::string_view::npos) return kDarkOlive;
  if (name.find("LAV") != std::string_view::npos) return kCharcoal;
  if (name.find("DSRT") != std::string_view::npos) return kSand;
  if (name.find("DIRT") != std::string_view::npos) return kBrown;
  if (name.find("CRCK") != std::string_view::npos) return kTan;
  if (name.find("WAT") != std::string_view::npos) return kDeepSea;
  return kGrass;
}

// The animated things of the map. The game draws the still picture that the map gives and over it one frame of
// the run that follows it in the file, so the still picture holds what stays and every frame adds the part that
// moves to it, one step further each.
enum class Motion {
  kWindmill,
  kWaterWheel,
  kFire,
  kFountain,
  kWhirlpool,
  kRaft,
  kBarrier,
  kBottle,
  kSeaChest,
  kFlotsam,
  kSurvivor
};

struct AnimationRun {
  int start = -1;
  int frames = 0;  // 0: the sprite animates nothing
};

// The runs of one map file as the game animates it at the still picture start. The expansion's files animate
// only with its archive, which is what they are painted for.
std::vector<AnimationRun> RunsOf(std::string_view name, int count) {
  constexpr uint32_t kLongestRun = 32;
  std::vector<AnimationRun> runs(static_cast<size_t>(count));
  const ICN::icn_t icn = ICN::FromString((std::string(name) + ".ICN").c_str());
  for (int start = 0; start < count; ++start) {
    const auto still = static_cast<uint16_t>(start);
    if (ICN::GetAnimationFrame(icn, still, 0, 1) != start + 1) continue;
    int frames = 0;
    for (uint32_t tick = 0; tick < kLongestRun; ++tick)
      frames = std::max(frames, ICN::GetAnimationFrame(icn, still, tick, 1) - start);
    for (int k = 0; k <= frames && start + k < count; ++k) runs[static_cast<size_t>(start + k)] = {start, frames};
  }
  return runs;
}

AnimationRun RunOf(std::string_view name, int frame) {
  static const auto kRuns = [] {
    const ExpansionFilesKnown expansion;
    std::map<std::string_view, std::vector<AnimationRun>> runs;
    for (const SpriteFileSpec& file : SpriteFiles())
      if (file.paint == PaintMapObject) runs.emplace(file.name, RunsOf(file.name, file.frames));
    return runs;
  }();
  const auto found = kRuns.find(name);
  if (found == kRuns.end() || frame < 0 || frame >= static_cast<int>(found->second.size())) return {};
  return found->second[static_cast<size_t>(frame)];
}

// What moves at a run's still picture, and in which of its colours for the barriers.
struct Mover {
  Motion motion;
  int colour = 0;
};

Mover MoverAt(std::string_view name, int start) {
  // The campfire, the whirlpools, the barriers (one run per colour) and what floats are the sample maps' own; the rest
  // of the runs take a look by their place in the file.
  constexpr int kCampfire = 4, kFirstWhirlpool = 202, kLastWhirlpool = 222, kFirstBarrier = 60, kBarrierRun = 6;
  if (name == "X_LOC3" && start >= kFirstBarrier) return {Motion::kBarrier, (start - kFirstBarrier) / kBarrierRun};
  if (name == "OBJNSNOW" && start == kCampfire) return {Motion::kFire};
  switch (SiteAt(name, start)) {
    case MP2::OBJ_BOTTLE:
      return {Motion::kBottle};
    case MP2::OBJ_WATERCHEST:
      return {Motion::kSeaChest};
    case MP2::OBJ_FLOTSAM:
      return {Motion::kFlotsam};
    case MP2::OBJ_SHIPWRECKSURVIVOR:
      return {Motion::kSurvivor};
    default:
      break;
  }
  const Canvas::Pixel ground = GroundTint(name);
  if (ground == kDeepSea)
    return {start >= kFirstWhirlpool && start <= kLastWhirlpool ? Motion::kWhirlpool : Motion::kRaft};
  if (ground == kCharcoal) return {Motion::kFire};
  static constexpr Motion kLand[] = {Motion::kWindmill, Motion::kWaterWheel, Motion::kFire, Motion::kFountain};
  return {kLand[NameHash(name, static_cast<uint32_t>(start)) % std::size(kLand)]};
}

// Spokes, sails or arms from (cx, cy) turned by the angle, squashed by squash in height.
void Spokes(Canvas& c, int cx, int cy, int count, double angle, int length, Canvas::Pixel pixel, int thickness,
            double squash = 1) {
  for (int i = 0; i < count; ++i) {
    const double a = angle + 2 * std::numbers::pi * i / count;
    c.Line(cx, cy, cx + static_cast<int>(std::lround(length * std::cos(a))),
           cy + static_cast<int>(std::lround(length * squash * std::sin(a))), pixel, thickness);
  }
}

// What stays of the thing while it moves.
void PaintStill(Canvas& c, Motion motion) {
  switch (motion) {
    case Motion::kBottle:
      // A green bottle, corked, with a letter rolled inside.
      Paint::Afloat(c);
      c.Line(9, 26, 20, 17, kDarkGreen, 5);
      c.Line(20, 17, 24, 13, kDarkGreen, 2);
      c.FillRect(24, 11, 2, 2, kTan);
      c.Line(11, 24, 18, 19, kParchment, 1);
      return;
    case Motion::kSeaChest:
      // A chest riding the waves, its lid banded in gold.
      Paint::Afloat(c);
      c.FillRect(8, 17, 16, 9, kBrown);
      c.Ellipse(16, 17, 8, 4, kLeather);
      c.FillRect(11, 13, 2, 13, kGold);
      c.FillRect(19, 13, 2, 13, kGold);
      c.FillRect(15, 17, 3, 3, kYellow);
      return;
    case Motion::kFlotsam:
      // Planks and a barrel adrift.
      Paint::Afloat(c);
      c.Line(3, 22, 17, 27, kTan, 3);
      c.Line(14, 21, 27, 19, kBrown, 3);
      c.FillRect(19, 22, 8, 7, kDarkBrown);
      c.FillRect(19, 24, 8, 1, kGrey);
      c.FillRect(19, 27, 8, 1, kGrey);
      return;
    case Motion::kSurvivor:
      // A castaway clinging to a plank.
      Paint::Afloat(c);
      c.FillRect(5, 24, 22, 3, kTan);
      c.Disc(14, 17, 3, kPeach);
      c.FillRect(11, 20, 7, 5, kRed);
      return;
    case Motion::kWindmill:
      c.FillRect(10, 15, 13, 15, kLightGrey);
      c.Triangle(8, 16, 24, 16, 16, 6, kRust);
      c.FillRect(14, 23, 5, 7, kDarkBrown);
      return;
    case Motion::kWaterWheel:
      c.FillRect(0, 27, 32, 4, kSea);
      c.FillRect(3, 14, 13, 14, kTan);
      c.Triangle(1, 14, 18, 14, 9, 5, kRust);
      c.FillRect(7, 20, 4, 8, kDarkBrown);
      c.Disc(23, 20, 8, kBrown);
      c.Disc(23, 20, 6, Canvas::kClear);
      return;
    case Motion::kFire:
      c.Ellipse(16, 27, 10, 3, kGrey);
      c.Line(9, 28, 23, 24, kDarkBrown, 2);
      c.Line(9, 24, 23, 28, kDarkBrown, 2);
      return;
    case Motion::kFountain:
      c.Ellipse(16, 26, 13, 4, kGrey);
      c.Ellipse(16, 25, 11, 2, kSea);
      c.FillRect(15, 15, 3, 10, kLightGrey);
      c.Ellipse(16, 15, 5, 2, kGrey);
      return;
    case Motion::kWhirlpool:
      c.Ellipse(16, 16, 13, 9, kNavy);
      c.Ellipse(16, 16, 4, 3, kDeepNavy);
      return;
    case Motion::kRaft:
      c.FillRect(7, 20, 18, 6, kBrown);
      for (int x = 10; x < 25; x += 4) c.FillRect(x, 20, 1, 6, kDarkBrown);
      c.FillRect(15, 6, 2, 15, kDarkBrown);
      return;
    case Motion::kBarrier:
      for (const int x : {3, 24}) {
        c.FillRect(x, 8, 5, 22, kGrey);
        c.FillRect(x - 1, 6, 7, 3, kLightGrey);
      }
      return;
  }
}

// The part that moves, at step of steps.
void PaintMoving(Canvas& c, Motion motion, int step, int steps, int colour) {
  const double turn = static_cast<double>(step) / steps;
  switch (motion) {
    case Motion::kBottle:
    case Motion::kSeaChest:
    case Motion::kFlotsam: {
      // Ripples spreading from the thing.
      const int spread = 9 + step % 4;
      c.FillRect(16 - spread - 3, 25 + step % 2, 3, 1, kFoam);
      c.FillRect(16 + spread, 24 + (step + 1) % 2, 3, 1, kFoam);
      return;
    }
    case Motion::kSurvivor: {
      // One arm waving for help, and foam at the plank.
      const int wave = static_cast<int>(std::lround(3 * std::sin(2 * std::numbers::pi * turn)));
      c.Line(17, 20, 21 + wave, 10, kPeach, 2);
      c.FillRect(3 + step % 3, 27, 3, 1, kFoam);
      return;
    }
    case Motion::kWindmill:
      // Four sails: a quarter turn brings back the first picture.
      Spokes(c, 16, 12, 4, turn * std::numbers::pi / 2, 11, kParchment, 2);
      c.Disc(16, 12, 1, kNearBlack);
      return;
    case Motion::kWaterWheel:
      Spokes(c, 23, 20, 6, turn * std::numbers::pi / 3, 7, kDarkBrown, 2);
      c.Disc(23, 20, 2, kNearBlack);
      c.FillRect(14, 28 + step % 2, 3, 1, kFoam);
      c.FillRect(27 - step % 3, 29, 3, 1, kFoam);
      return;
    case Motion::kFire: {
      // Three tongues that flicker out of step with each other.
      static constexpr int kFlicker[] = {0, 1, 2, 3, 2, 1};
      static constexpr int kTongues[][2] = {{11, 8}, {16, 12}, {21, 9}};  // centre, height
      for (size_t i = 0; i < std::size(kTongues); ++i) {
        const int x = kTongues[i][0];
        const int h = kTongues[i][1] + kFlicker[(static_cast<size_t>(step) + 2 * i) % std::size(kFlicker)];
        c.Triangle(x - 4, 26, x + 4, 26, x, 26 - h, kFire);
        c.Triangle(x - 2, 26, x + 2, 26, x, 26 - h / 2, kYellow);
      }
      c.Set(14 + step % 5, 11 - step % 4, kAmber);
      return;
    }
    case Motion::kFountain: {
      const int jet = 5 + static_cast<int>(std::lround(2 * std::sin(2 * std::numbers::pi * turn)));
      c.FillRect(15, 13 - jet, 3, jet, kBrightWater);
      // Drops fly out on both sides along an arc into the basin.
      for (int drop = 0; drop < 3; ++drop) {
        const double t = std::fmod(turn + drop / 3.0, 1.0);
        const int y = 8 + static_cast<int>(std::lround(-6 * t + 22 * t * t));
        const int dx = 2 + static_cast<int>(std::lround(9 * t));
        c.FillRect(16 - dx, y, 2, 2, kFoam);
        c.FillRect(15 + dx, y, 2, 2, kFoam);
      }
      return;
    }
    case Motion::kWhirlpool:
      // Three arms winding in: a third of a turn brings back the first picture.
      for (int arm = 0; arm < 3; ++arm)
        for (int r = 3; r < 13; ++r) {
          const double a = 2 * std::numbers::pi * (turn / 3 + arm / 3.0) + r * 0.35;
          c.FillRect(16 + static_cast<int>(std::lround(r * std::cos(a))),
                     16 + static_cast<int>(std::lround(r * 0.65 * std::sin(a))), 2, 1, kFoam);
        }
      return;
    case Motion::kRaft:
      // A cloth waving on the mast, and foam lapping at the sides.
      for (int x = 0; x < 9; ++x) {
        const int wave = static_cast<int>(std::lround(1.5 * std::sin(2 * std::numbers::pi * (turn + x / 9.0))));
        c.FillRect(17 + x, 7 + wave, 1, 6, kRed);
      }
      c.FillRect(4 + step % 3, 25, 3, 1, kFoam);
      c.FillRect(25 - step % 3, 25, 3, 1, kFoam);
      return;
    case Motion::kBarrier: {
      // The barrier's colours in their order: aqua, blue, brown, gold, green, orange, purple, red.
      static constexpr Canvas::Pixel kColours[][2] = {
          {kCyan, kIce},        {kBlue, kSky},     {kBrown, kTan},    {kGold, kCream},
          {kGreen, kPaleGreen}, {kOrange, kPeach}, {kPurple, kLilac}, {kRed, kPink},
      };
      const auto& ink = kColours[static_cast<size_t>(colour) % std::size(kColours)];
      c.FillRect(8, 9, 16, 20, ink[0]);
      // Light runs up the curtain.
      constexpr int kPeriod = 6;
      const int rise = step * kPeriod / steps;
      for (int y = 9; y < 29; ++y)
        for (int x = 8; x < 24; ++x)
          if ((x + y + rise) % kPeriod < 2) c.Set(x, y, ink[1]);
      return;
    }
  }
}

// Phase 0 is the still picture; phase k of frames is the whole thing at its k-th step.
Canvas PaintMotion(const Mover& mover, int phase, int frames) {
  Canvas c(32, 32);
  if (phase == 0) {
    PaintStill(c, mover.motion);
  } else if (mover.motion == Motion::kFire) {
    // The logs lie in front of the flames.
    PaintMoving(c, mover.motion, phase - 1, frames, mover.colour);
    PaintStill(c, mover.motion);
  } else {
    PaintStill(c, mover.motion);
    PaintMoving(c, mover.motion, phase - 1, frames, mover.colour);
  }
  c.DropShadow(2, 1);
  return c;
}

}  // namespace

ExpansionFilesKnown::ExpansionFilesKnown() : was_(Settings::Get().ExpansionData()) {
  Settings::Get().SetExpansionData(true);
}

ExpansionFilesKnown::~ExpansionFilesKnown() { Settings::Get().SetExpansionData(was_); }

void Paint::Afloat(Canvas& c) {
  c.Ellipse(16, 25, 15, 6, Colour::kSea);
  c.Ellipse(16, 25, 11, 4, Colour::kDeepSea);
}

Sprite PaintRoute(const SpriteFileSpec&, int frame) {
  // Sprite 0 marks the destination. Then six groups of 24 by the ground's
  // penalty; in a group, offset mod 8 is the way on (0 up, clockwise) and
  // offset / 8 says whether the route bends in from one side, runs straight,
  // or bends in from the other.
  constexpr int kArrowsPerGroup = 24;
  constexpr int kSize = 24;
  // The game draws an arrow 14 pixels left of its offset on the tile.
  constexpr int16_t kOffsetX = 14 + 4, kOffsetY = 4;
  Canvas c(kSize, kSize);
  const int mid = kSize / 2;
  if (frame == 0) {
    c.Line(mid - 5, mid - 5, mid + 7, mid + 7, kRouteDark, 3);
    c.Line(mid - 5, mid + 7, mid + 7, mid - 5, kRouteDark, 3);
    c.Line(mid - 6, mid - 6, mid + 6, mid + 6, kRouteLight, 3);
    c.Line(mid - 6, mid + 6, mid + 6, mid - 6, kRouteLight, 3);
  } else {
    const int offset = (frame - 1) % kArrowsPerGroup;
    const int way = offset % 8, bend = offset / 8;
    // Light on dark, to stand out on grass as well as on sand.
    Paint::Arrow(c, mid + 1, mid + 1, 14, way, kRouteDark);
    Paint::Arrow(c, mid, mid, 14, way, kRouteLight);
    if (bend != 1) {
      // A short tail from the side the route comes in from.
      static constexpr int kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
      static constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
      const int from = (way + (bend == 0 ? 6 : 2)) % 8;
      c.Line(mid, mid, mid + kDx[from] * 8, mid + kDy[from] * 8, kRoute, 2);
    }
    // Dearer ground, more dots at the tail.
    for (int d = 0; d < (frame - 1) / kArrowsPerGroup; ++d) c.Set(2 + 3 * d, kSize - 2, kRouteDark);
  }
  return {std::move(c), kOffsetX, kOffsetY};
}

// The colour a flag frame stands for: capture flags come as castle pairs by
// colour (0 to 13), then runs of seven for the other objects; the hero
// screens' flags are one per colour, the map's hero flags one colour a file.
int FlagColourOf(std::string_view name, int frame) {
  constexpr int kCastlePairs = 14, kColours = 7;
  if (name == "FLAG32") return frame < kCastlePairs ? frame / 2 : (frame - kCastlePairs) % kColours;
  if (name.starts_with("HEROFL")) return name.back() - '0';
  if (name.starts_with("VWFLAG") || name == "BRCREST" || name == "CFLGSMAL" || name == "PORTCFLG")
    return frame % kColours;
  return FlagColourIndex(name);
}

Sprite PaintFlag(const SpriteFileSpec& file, int frame) {
  // A hero's flag rides above the body's head; other flags sit on their tile.
  const bool hero_flag = file.name.size() > 2 && file.name[1] == '-';
  Canvas c(file.width, file.height);
  const Canvas::Pixel colour = PlayerColour(FlagColourOf(file.name, frame));
  const int w = file.width, h = file.height;
  const int wave = frame % 3;
  c.FillRect(1, 1, 2, h - 1, kDarkBrown);
  c.FillRect(3, 1 + wave / 2, w - 4, h / 2, colour);
  c.Frame(3, 1 + wave / 2, w - 4, h / 2, kBlack);
  if (hero_flag) return {std::move(c), 2, -46};
  return Whole(std::move(c));
}

Sprite PaintMiscTokens(const SpriteFileSpec& file, int frame) {
  // Frames 7 to 12 are the small flags of the six colours, blue first, each with a shield on it: the flag of the
  // fifth colour is also the mark of a hero who stands guard, so it must read as a guard's banner too.
  constexpr int kFirstFlag = 7, kFlags = 6, kFlagW = 12, kFlagH = 10, kYellowFlag = 3, kOrangeFlag = 4;
  if (frame < kFirstFlag || frame >= kFirstFlag + kFlags) return PaintToken(file, frame);
  const int colour = frame - kFirstFlag;
  Canvas c(kFlagW, kFlagH);
  c.FillRect(0, 0, 2, kFlagH, kDarkBrown);
  c.FillRect(2, 0, kFlagW - 2, kFlagH - 3, PlayerColour(colour));
  c.Frame(2, 0, kFlagW - 2, kFlagH - 3, kBlack);
  const Canvas::Pixel shield = colour == kYellowFlag || colour == kOrangeFlag ? kNearBlack : kWhite;
  c.FillRect(5, 1, 4, 3, shield);
  c.FillRect(6, 4, 2, 1, shield);
  return Whole(std::move(c));
}

Sprite PaintFog(const SpriteFileSpec& file, int frame) {
  // Unexplored land: black with ragged edges that vary by frame.
  Canvas c(file.width, file.height, kBlack);
  for (int x = 0; x < file.width; x += 4)
    if ((NameHash(file.name, frame * 64 + x) & 3) == 0) c.FillRect(x, 0, 4, 3, Canvas::kShadow);
  return Whole(std::move(c));
}

Sprite PaintMapObject(const SpriteFileSpec& file, int frame) {
  const AnimationRun run = RunOf(file.name, frame);
  if (run.frames > 0) return Whole(PaintMotion(MoverAt(file.name, run.start), frame - run.start, run.frames));
  if (std::optional<Sprite> site = PaintSite(file.name, frame)) return std::move(*site);
  // Plain map scenery: a stone, a hut or a pond by frame, tinted by its ground.
  Canvas c(file.width, file.height);
  const Canvas::Pixel tint = GroundTint(file.name);
  const uint32_t h = NameHash(file.name, frame);
  switch (h % 4) {
    case 0:
      c.Ellipse(16, 22, 11, 7, kGrey);
      c.Ellipse(14, 20, 7, 4, kLightGrey);
      break;
    case 1:
      c.FillRect(7, 14, 18, 14, kTan);
      c.Triangle(4, 14, 28, 14, 16, 4, kRust);
      c.FillRect(14, 20, 5, 8, kDarkBrown);
      break;
    case 2:
      c.Ellipse(16, 20, 13, 8, kSea);
      c.Ellipse(13, 18, 5, 2, kFoam);
      break;
    default:
      c.Triangle(4, 28, 28, 28, 16, 8, tint == kGrass ? kLeaf : tint);
      c.Frame(4, 26, 25, 2, kBlack);
      break;
  }
  c.DropShadow(2, 1);
  return Whole(std::move(c));
}

Sprite PaintHauntedMine(const SpriteFileSpec& file, int frame) {
  // The ghost that haunts a mine, drawn alone over the mine at every step: it bobs and its hem ripples.
  Canvas c(file.width, file.height);
  const double turn = 2 * std::numbers::pi * frame / std::max<int>(file.frames, 1);
  const int dy = static_cast<int>(std::lround(2 * std::sin(turn)));
  c.Disc(16, 8 + dy, 6, kSilver);
  c.FillRect(10, 8 + dy, 13, 10, kSilver);
  for (int x = 10; x < 23; ++x) {
    const int hem = static_cast<int>(std::lround(1.5 * std::sin(turn + x * 0.9)));
    c.FillRect(x, 18 + dy, 1, 2 + hem, kSilver);
  }
  c.FillRect(13, 7 + dy, 2, 3, kNearBlack);
  c.FillRect(18, 7 + dy, 2, 3, kNearBlack);
  c.DropShadow(2, 2);
  return Whole(std::move(c));
}

Sprite PaintMountain(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  const Canvas::Pixel rock = GroundTint(file.name) == kWhite ? kLightGrey : kMidGrey;
  const int peak = 4 + static_cast<int>(NameHash(file.name, frame) % 8);
  c.Triangle(0, 31, 31, 31, 16, peak, rock);
  c.Triangle(16, peak, 31, 31, 22, 31, kDarkGrey);
  c.Triangle(12, peak + 8, 20, peak + 8, 16, peak, kWhite);
  return Whole(std::move(c));
}

Sprite PaintTree(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  const bool fir = file.name == "TREFIR" || file.name == "TRESNOW";
  const Canvas::Pixel leaf = file.name == "TREEVIL"   ? kDarkOlive
                             : file.name == "TREFALL" ? kOrange
                             : file.name == "TRESNOW" ? kIce
                             : file.name == "TREJNGL" ? kLeaf
                                                      : kGreen;
  const int dx = static_cast<int>(NameHash(file.name, frame) % 7) - 3;
  c.FillRect(14 + dx, 20, 4, 11, kDarkBrown);
  if (fir) {
    c.Triangle(4 + dx, 24, 28 + dx, 24, 16 + dx, 2, leaf);
  } else {
    c.Disc(16 + dx, 13, 10, leaf);
    c.Disc(12 + dx, 10, 4, kPaleGreen);
  }
  c.DropShadow(2, 1);
  return Whole(std::move(c));
}

Sprite PaintTrack(const SpriteFileSpec& file, int frame) {
  // Roads and streams: a band across the tile in one of four directions.
  Canvas c(file.width, file.height);
  const Canvas::Pixel colour = file.name == "STREAM" ? kSea : kTan;
  if (file.name == "ROAD") {
    // A road piece runs the way the game lets a hero travel it.
    // clang-format off
    static constexpr struct { int frame; bool vertical, horizontal, falling, rising; } kRoads[] = {
        {0, true, false, false, false},  {2, false, true, false, false},  {3, true, true, false, false},
        {4, true, false, false, false},  {5, true, false, false, false},  {6, true, true, false, false},
        {7, true, false, false, false},  {9, true, false, false, false},  {12, true, false, false, false},
        {13, true, false, false, false}, {14, true, true, false, false},  {16, true, false, false, false},
        {17, false, false, true, false}, {18, false, false, false, true}, {19, true, false, false, false},
        {20, true, false, false, false}, {21, false, true, false, false}, {26, true, false, false, false},
        {28, false, true, false, false}, {29, false, false, true, false}, {30, false, false, false, true},
    };
    // clang-format on
    for (const auto& road : kRoads) {
      if (road.frame != frame) continue;
      if (road.vertical) c.FillRect(12, 0, 8, file.height, colour);
      if (road.horizontal) c.FillRect(0, 12, file.width, 8, colour);
      if (road.falling) c.Line(0, 0, file.width, file.height, colour, 7);
      if (road.rising) c.Line(file.width, 0, 0, file.height, colour, 7);
      return Whole(std::move(c));
    }
  }
  switch (frame % 4) {
    case 0:
      c.FillRect(0, 12, file.width, 8, colour);
      break;
    case 1:
      c.FillRect(12, 0, 8, file.height, colour);
      break;
    case 2:
      c.Line(0, 0, file.width, file.height, colour, 7);
      break;
    default:
      c.Line(file.width, 0, 0, file.height, colour, 7);
      break;
  }
  return Whole(std::move(c));
}

Sprite PaintHeroOnMap(const SpriteFileSpec& file, int frame) {
  // A rider on the map, or a hull on the sea: nine frames per direction.
  Canvas c(file.width, file.height);
  const int w = file.width, h = file.height;
  const bool boat = file.name == "BOAT32";
  if (boat) {
    c.Triangle(4, h - 16, w - 4, h - 16, w / 2, h - 4, kBrown);
    c.Triangle(w / 2, 4, w / 2, h - 18, w - 10, h - 18, kWhite);
  } else {
    c.Ellipse(w / 2, h - 14, 14, 7, kBrown);
    c.FillRect(w / 2 - 12, h - 12, 3, 10, kDarkBrown);
    c.FillRect(w / 2 + 9, h - 12, 3, 10, kDarkBrown);
    c.Disc(w / 2 + 2, h - 33, 5, kPeach);
    c.FillRect(w / 2 - 3, h - 28, 10, 12, Paint::HashColour(file.name));
  }
  // The way a hero heads. A boat alone is an empty boat, so a sailing hero's arrow rides on its wake instead.
  if (!boat) HeadingArrow(c, frame);
  c.DropShadow();
  // The game draws a hero at its tile's corner + (offset x, offset y + 32):
  // these offsets centre the body on the tile with its feet on the tile's foot.
  return {std::move(c), static_cast<int16_t>((32 - w) / 2), static_cast<int16_t>(-h + (boat ? 6 : 2))};
}

Sprite PaintTownOnMap(const SpriteFileSpec& file, int frame) {
  // Towns and castles on the map in pieces of one tile, 32 pieces a race,
  // the castle's 16 then the town's: 0 to 5 the tops drawn over a hero, 6 to
  // 12 and 14, 15 the blocking middle, 13 the open gate.
  // clang-format off
  static constexpr Canvas::Pixel kRaceRoofs[] = {kBlue, kRust, kGreen, kDarkRed, kViolet, kNearBlack};
  // clang-format on
  constexpr int kGate = 13, kFirstMiddle = 6;
  Canvas c(file.width, file.height);
  const Canvas::Pixel roof = kRaceRoofs[(frame / 32) % 6];
  const bool castle = frame % 32 < 16;
  const int piece = frame % 16;
  const Canvas::Pixel wall = castle ? kLightGrey : kTan;
  if (piece < kFirstMiddle) {
    // Tops: towers (castle) or roofs (town) reaching into the tile above.
    c.FillRect(10, 14, 12, 18, wall);
    c.Triangle(7, 16, 25, 16, 16, 2, roof);
  } else if (piece == kGate) {
    c.FillRect(0, 6, 32, 26, wall);
    c.FillRect(10, 14, 12, 18, kNearBlack);
    c.Ellipse(16, 14, 6, 5, kNearBlack);
  } else {
    c.FillRect(0, 6, 32, 26, wall);
    if (castle)
      for (int x = 0; x < 32; x += 8) c.FillRect(x, 2, 5, 5, wall);
    else
      c.Triangle(0, 8, 31, 8, 16, 0, roof);
    c.FillRect(0, 6, 32, 1, kDarkGrey);
    c.FillRect(12, 16, 6, 6, kNearBlack);
  }
  return Whole(std::move(c));
}

Sprite PaintShadowShape(const SpriteFileSpec& file, int) {
  // Under a hero, placed as the body is.
  Canvas c(file.width, file.height);
  c.Ellipse(file.width / 2 + 4, file.height - 8, file.width / 2 - 6, 5, Canvas::kShadow);
  return {std::move(c), static_cast<int16_t>((32 - file.width) / 2), static_cast<int16_t>(-file.height + 4)};
}

Sprite PaintFroth(const SpriteFileSpec& file, int frame) {
  // The wake of a sailing hero, the size of the boat and placed as the boat is, with the hero's heading: only a
  // hero's boat has a wake.
  Canvas c(file.width, file.height);
  HeadingArrow(c, frame);
  c.DropShadow();
  const int spread = 4 + frame % 9;
  c.Ellipse(file.width / 2, file.height - 6, std::min(spread * 2, file.width / 2 - 1), 3, kFoam);
  return {std::move(c), static_cast<int16_t>((32 - file.width) / 2), static_cast<int16_t>(-file.height + 6)};
}

}  // namespace SampleData
