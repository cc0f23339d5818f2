#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ranges>
#include <string>

#include "battle/battle_sprites.h"
#include "painters.h"
#include "palette_index.h"
#include "rules/monster.h"

namespace SampleData {

namespace {

using namespace Colour;

// A violet so dark that it reads as black, yet stands apart from the dark panels that show armies.
constexpr Canvas::Pixel kNightViolet = 148;

// How a creature is built: on two legs, robed to the ground, on four legs, mounted, and the shapes of their own.
enum class Build : std::uint8_t {
  kBiped,
  kRobed,
  kBeast,
  kRider,
  kCentaur,
  kBird,
  kSerpent,
  kHydra,
  kDragon,
  kGhost,
  kGenie,
  kRock,
  kWhirl,
  kFlame,
  kWave
};

// What a creature wears on its head, or what its head has of its own.
enum class Head : std::uint8_t {
  kBare,
  kStrawHat,
  kHood,
  kHelmet,
  kPlume,
  kPointedHat,
  kTurban,
  kHorns,
  kBullHorns,
  kEars,
  kBeard,
  kOneEye,
  kSkull,
  kBandage,
  kSnakes,
  kTusks,
  kHorn,
  kBeak
};

// What a creature holds out before it; kReach is both arms stretched out.
enum class Held : std::uint8_t {
  kNothing,
  kPitchfork,
  kBow,
  kPike,
  kSword,
  kShieldAndSword,
  kLance,
  kClub,
  kAxe,
  kStaff,
  kBoulder,
  kSling,
  kDagger,
  kScimitar,
  kReach
};

// A creature's looks. `other` is the skin of those with clothes, the mount of a rider, the wings of a bird or a
// dragon, the horn or tusks of a beast. Size 1 to 4 sets the height in the picture, from 7 tenths to all of it.
struct Looks {
  Monster::monster_t id;
  Build build;
  Canvas::Pixel body;
  Canvas::Pixel other;
  Head head;
  Held held;
  int size;
  bool broad;
};

// The upgraded kinds look like the creature they come from, with a gold band; only those that differ have rows.
// clang-format off
constexpr Looks kLooks[] = {
    // creature                 build           body         other        head              held                   size broad
    {Monster::PEASANT,          Build::kBiped,   kLeather,    kPeach,      Head::kStrawHat,   Held::kPitchfork,      2, false},
    {Monster::ARCHER,           Build::kBiped,   kGreen,      kPeach,      Head::kHood,       Held::kBow,            2, false},
    {Monster::PIKEMAN,          Build::kBiped,   kBlue,       kPeach,      Head::kHelmet,     Held::kPike,           3, false},
    {Monster::SWORDSMAN,        Build::kBiped,   kCornflower, kPeach,      Head::kHelmet,     Held::kShieldAndSword, 3, false},
    {Monster::CAVALRY,          Build::kRider,   kBlue,       kLeather,    Head::kHelmet,     Held::kLance,          3, false},
    {Monster::PALADIN,          Build::kBiped,   kSilver,     kPeach,      Head::kPlume,      Held::kSword,          4, false},
    {Monster::GOBLIN,           Build::kBiped,   kRed,        kLeaf,       Head::kEars,       Held::kDagger,         1, false},
    {Monster::ORC,              Build::kBiped,   kBrown,      kOlive,      Head::kTusks,      Held::kAxe,            2, true},
    {Monster::WOLF,             Build::kBeast,   kGrey,       kDarkGrey,   Head::kEars,       Held::kNothing,        2, false},
    {Monster::OGRE,             Build::kBiped,   kLeather,    kTan,        Head::kBare,       Held::kClub,           4, true},
    {Monster::TROLL,            Build::kBiped,   kSlate,      kTeal,       Head::kBare,       Held::kBoulder,        4, true},
    {Monster::CYCLOPS,          Build::kBiped,   kRust,       kPeach,      Head::kOneEye,     Held::kReach,          4, true},
    {Monster::SPRITE,           Build::kBiped,   kPink,       kPeach,      Head::kBare,       Held::kNothing,        1, false},
    {Monster::DWARF,            Build::kBiped,   kCrimson,    kPeach,      Head::kBeard,      Held::kAxe,            1, true},
    {Monster::ELF,              Build::kBiped,   kLeaf,       kPeach,      Head::kEars,       Held::kBow,            3, false},
    {Monster::DRUID,            Build::kRobed,   kDarkGreen,  kPeach,      Head::kHood,       Held::kStaff,          3, false},
    {Monster::UNICORN,          Build::kBeast,   kSilver,     kGold,       Head::kHorn,       Held::kNothing,        3, false},
    {Monster::PHOENIX,          Build::kBird,    kFire,       kYellow,     Head::kPlume,      Held::kNothing,        4, false},
    {Monster::CENTAUR,          Build::kCentaur, kLeather,    kPeach,      Head::kBare,       Held::kBow,            3, false},
    {Monster::GARGOYLE,         Build::kBiped,   kGrey,       kMidGrey,    Head::kHorns,      Held::kNothing,        2, false},
    {Monster::GRIFFIN,          Build::kBeast,   kOchre,      kLightGrey,  Head::kBeak,       Held::kNothing,        3, false},
    {Monster::MINOTAUR,         Build::kBiped,   kCrimson,    kBrown,      Head::kBullHorns,  Held::kAxe,            4, true},
    {Monster::HYDRA,            Build::kHydra,   kDarkGreen,  kGreen,      Head::kBare,       Held::kNothing,        3, false},
    {Monster::GREEN_DRAGON,     Build::kDragon,  kGreen,      kLeaf,       Head::kBare,       Held::kNothing,        4, false},
    {Monster::RED_DRAGON,       Build::kDragon,  kCrimson,    kRust,       Head::kBare,       Held::kNothing,        4, false},
    {Monster::BLACK_DRAGON,     Build::kDragon,  kNightViolet, kCharcoal,  Head::kHorns,      Held::kNothing,        4, false},
    {Monster::HALFLING,         Build::kBiped,   kOchre,      kPeach,      Head::kBare,       Held::kSling,          1, false},
    {Monster::BOAR,             Build::kBeast,   kLeather,    kCream,      Head::kTusks,      Held::kNothing,        2, false},
    {Monster::IRON_GOLEM,       Build::kBiped,   kSlate,      kSlate,      Head::kBare,       Held::kNothing,        3, true},
    {Monster::STEEL_GOLEM,      Build::kBiped,   kSilver,     kSilver,     Head::kBare,       Held::kNothing,        3, true},
    {Monster::ROC,              Build::kBird,    kOchre,      kUmber,      Head::kBeak,       Held::kNothing,        4, false},
    {Monster::MAGE,             Build::kRobed,   kPurple,     kPeach,      Head::kPointedHat, Held::kStaff,          3, false},
    {Monster::GIANT,            Build::kBiped,   kUmber,      kPeach,      Head::kHelmet,     Held::kClub,           4, true},
    {Monster::TITAN,            Build::kBiped,   kNavy,       kPeach,      Head::kPlume,      Held::kSword,          4, true},
    {Monster::SKELETON,         Build::kBiped,   kParchment,  kParchment,  Head::kSkull,      Held::kSword,          2, false},
    {Monster::ZOMBIE,           Build::kBiped,   kDarkOlive,  kPaleGreen,  Head::kBare,       Held::kReach,          2, false},
    {Monster::MUMMY,            Build::kBiped,   kParchment,  kParchment,  Head::kBandage,    Held::kReach,          3, false},
    {Monster::VAMPIRE,          Build::kBiped,   kNightViolet, kParchment, Head::kBare,       Held::kNothing,        3, false},
    {Monster::LICH,             Build::kRobed,   kViolet,     kParchment,  Head::kSkull,      Held::kStaff,          3, false},
    {Monster::BONE_DRAGON,      Build::kDragon,  kParchment,  kTan,        Head::kSkull,      Held::kNothing,        4, false},
    {Monster::ROGUE,            Build::kBiped,   kPurple,     kPeach,      Head::kHood,       Held::kDagger,         2, false},
    {Monster::NOMAD,            Build::kRider,   kSand,       kOchre,      Head::kTurban,     Held::kScimitar,       3, false},
    {Monster::GHOST,            Build::kGhost,   kSilver,     kNearBlack,  Head::kBare,       Held::kNothing,        3, false},
    {Monster::GENIE,            Build::kGenie,   kBlue,       kGold,       Head::kTurban,     Held::kNothing,        3, false},
    {Monster::MEDUSA,           Build::kSerpent, kDarkGreen,  kPaleGreen,  Head::kSnakes,     Held::kNothing,        3, false},
    {Monster::EARTH_ELEMENTAL,  Build::kRock,    kLeather,    kAmber,      Head::kBare,       Held::kNothing,        3, false},
    {Monster::AIR_ELEMENTAL,    Build::kWhirl,   kIce,        kCornflower, Head::kBare,       Held::kNothing,        3, false},
    {Monster::FIRE_ELEMENTAL,   Build::kFlame,   kFire,       kYellow,     Head::kBare,       Held::kNothing,        3, false},
    {Monster::WATER_ELEMENTAL,  Build::kWave,    kBlue,       kSky,        Head::kBare,       Held::kNothing,        3, false},
};
// clang-format on

// The creature an upgraded one comes from; none for a creature that is no upgrade.
Monster BaseOf(const Monster& m) {
  for (uint32_t id = Monster::PEASANT; id <= Monster::WATER_ELEMENTAL; ++id)
    if (Monster(id) != m && Monster(id).GetUpgrade() == m) return Monster(id);
  return Monster();
}

struct Figure {
  Looks looks;
  bool wings;
  bool crest;
};

Figure FigureOf(const Monster& m) {
  const Monster base = BaseOf(m);
  const auto row = [](const Monster& of) {
    return std::ranges::find(kLooks, static_cast<Monster::monster_t>(of.GetID()), &Looks::id);
  };
  auto found = row(m);
  if (found == std::end(kLooks) && base.isValid()) found = row(base);
  const Looks looks = found != std::end(kLooks) ? *found : Looks{Monster::UNKNOWN, Build::kBiped,  kGrey, kPeach,
                                                                 Head::kBare,      Held::kNothing, 2,     false};
  return {looks, m.isFlying(), base.isValid()};
}

// The moment of a frame: the stride of a walk or a wing beat, a blow or a shot, a flinch.
struct Pose {
  int step = 0;
  bool strike = false;
  bool recoil = false;
};

// A place for a head: its centre and radius, where the upgraded kinds wear their band.
struct HeadAt {
  int x, y, r;
};

// Faces look right, the attacker's way; the battle mirrors the defender.
void Eye(Canvas& c, const HeadAt& head) {
  c.Disc(head.x + head.r / 2, head.y - head.r / 4, std::max(0, head.r / 4), kNearBlack);
}

void DrawHead(Canvas& c, const HeadAt& h, Head head, Canvas::Pixel skin, Canvas::Pixel body) {
  const int r = h.r;
  switch (head) {
    case Head::kHood:
      c.Disc(h.x - 1, h.y - 1, r + 2, body);
      c.Triangle(h.x - r - 2, h.y - 1, h.x, h.y - r - 2, h.x - r - 4, h.y - r - 3, body);
      c.Disc(h.x + 1, h.y, r - 1, skin);
      Eye(c, {h.x + 1, h.y, r - 1});
      return;
    case Head::kSkull:
      c.Disc(h.x, h.y, r, kParchment);
      c.Disc(h.x - r / 3 + 1, h.y - r / 4, std::max(1, r / 3), kNearBlack);
      c.Disc(h.x + r / 2, h.y - r / 4, std::max(1, r / 3), kNearBlack);
      c.FillRect(h.x - r / 2, h.y + r / 2, r, 1, kNearBlack);
      return;
    case Head::kOneEye:
      c.Disc(h.x, h.y, r, skin);
      c.Disc(h.x + r / 3, h.y - r / 4, std::max(2, r / 2), kCream);
      c.Disc(h.x + r / 3 + 1, h.y - r / 4, std::max(1, r / 4), kNearBlack);
      return;
    default:
      break;
  }
  c.Disc(h.x, h.y, r, skin);
  Eye(c, h);
  switch (head) {
    case Head::kStrawHat:
      c.FillRect(h.x - r * 2, h.y - r + 1, r * 4 + 1, std::max(2, r / 2), kSand);
      c.Ellipse(h.x, h.y - r, r, r * 2 / 3, kSand);
      break;
    case Head::kHelmet:
    case Head::kPlume:
    case Head::kBeard:
      c.Ellipse(h.x, h.y - r / 3, r + 1, r * 2 / 3, kGrey);
      c.FillRect(h.x - r - 1, h.y - r / 3, 2 * r + 3, std::max(1, r / 3), kGrey);
      if (head == Head::kPlume) c.Triangle(h.x - r, h.y - r, h.x + 1, h.y - r, h.x - r - 2, h.y - 2 * r - 3, kCrimson);
      if (head == Head::kBeard) c.Ellipse(h.x + 1, h.y + r, r, r * 2 / 3 + 1, kRust);
      break;
    case Head::kPointedHat:
      c.Triangle(h.x - r - 2, h.y - r / 2, h.x + r + 2, h.y - r / 2, h.x - r / 2, h.y - 4 * r, body);
      c.FillRect(h.x - r - 2, h.y - r / 2, 2 * r + 5, 2, kGold);
      break;
    case Head::kTurban:
      c.Ellipse(h.x, h.y - r / 2, r + 1, r * 2 / 3, kCream);
      c.Disc(h.x + r / 2, h.y - r, std::max(1, r / 4), kCrimson);
      break;
    case Head::kHorns:
      c.Triangle(h.x - r, h.y - r / 2, h.x - r / 3, h.y - r, h.x - r, h.y - 2 * r - 2, kCharcoal);
      c.Triangle(h.x + r, h.y - r / 2, h.x + r / 3, h.y - r, h.x + r, h.y - 2 * r - 2, kCharcoal);
      break;
    case Head::kBullHorns:
      c.Line(h.x - r, h.y - r / 2, h.x - 2 * r, h.y - r, kCream, 2);
      c.Line(h.x - 2 * r, h.y - r, h.x - 2 * r, h.y - 2 * r, kCream, 2);
      c.Line(h.x + r, h.y - r / 2, h.x + 2 * r, h.y - r, kCream, 2);
      c.Line(h.x + 2 * r, h.y - r, h.x + 2 * r, h.y - 2 * r, kCream, 2);
      break;
    case Head::kEars:
      c.Triangle(h.x - r + 1, h.y - 1, h.x - r + 1, h.y - r, h.x - 2 * r - 1, h.y - r - 2, skin);
      c.Triangle(h.x + r - 1, h.y - 1, h.x + r - 1, h.y - r, h.x + 2 * r + 1, h.y - r - 2, skin);
      break;
    case Head::kBandage:
      for (int y = h.y - r + 1; y < h.y + r; y += 3) c.FillRect(h.x - r, y, 2 * r + 1, 1, kTan);
      Eye(c, h);
      break;
    case Head::kSnakes:
      for (int i = -2; i <= 2; ++i) c.Line(h.x + i * r / 2, h.y - r + 1, h.x + i * r, h.y - 2 * r, kGreen, 2);
      break;
    case Head::kTusks:
      c.Triangle(h.x + r / 3, h.y + r / 2, h.x + r / 3 + 2, h.y + r / 2, h.x + r / 2, h.y - 1, kCream);
      c.Triangle(h.x + r - 2, h.y + r / 2, h.x + r, h.y + r / 2, h.x + r, h.y - 1, kCream);
      break;
    default:
      break;
  }
}

// What a hand at (x, y) holds; foot and top bound the tall shafts.
void DrawHeld(Canvas& c, Held held, int x, int y, int foot, int top, int reach, bool strike) {
  const int lean = strike ? reach / 2 : 0;
  switch (held) {
    case Held::kPitchfork:
      c.Line(x - lean / 2, foot - 2, x + lean, top, kTan, 2);
      c.FillRect(x + lean - 3, top, 7, 1, kSilver);
      for (int i = -3; i <= 3; i += 3) c.Line(x + lean + i, top, x + lean + i, top - 5, kSilver);
      break;
    case Held::kBow: {
      const int half = std::max(5, (foot - top) / 4);
      c.Line(x + 1, y - half, x + 4, y, kBrown, 2);
      c.Line(x + 4, y, x + 1, y + half, kBrown, 2);
      c.Line(x + 1, y - half, x + 1, y + half, kSilver);
      if (strike) c.Line(x - reach / 2, y, x + reach, y, kTan);
      break;
    }
    case Held::kPike:
      c.Line(x - lean, foot - 2, x + lean, top - 4, kTan);
      c.Triangle(x + lean - 2, top - 3, x + lean + 2, top - 3, x + lean + lean / 3, top - 9, kSilver);
      break;
    case Held::kSword:
    case Held::kShieldAndSword:
      c.Line(x, y, x + reach / 2 + lean, y - reach - 2 + lean, kSilver, 2);
      c.Line(x - 2, y + 1, x + 2, y - 2, kGold, 1);
      break;
    case Held::kLance:
      c.Line(x - reach / 2, y + 2, x + reach * 2 + lean, y - 2 + lean / 3, kTan, 2);
      c.Triangle(x + reach * 2 + lean, y - 4, x + reach * 2 + lean, y + 1, x + reach * 2 + lean + 5, y - 2, kSilver);
      break;
    case Held::kClub:
      c.Line(x, y, x + reach / 2 + lean, y - reach + lean, kDarkBrown, 3);
      c.Disc(x + reach / 2 + lean, y - reach + lean, std::max(2, reach / 4), kDarkBrown);
      break;
    case Held::kAxe: {
      // A broad curved blade on the front of the haft.
      const int blade = std::max(2, reach / 3);
      c.Ellipse(x + lean / 2 + blade / 2, y - reach + blade, blade, blade * 3 / 2, kSilver);
      c.Line(x, y + 2, x + lean / 2, y - reach - 2, kTan, 2);
      break;
    }
    case Held::kStaff:
      c.Line(x, foot - 2, x + lean / 2, top - 2, kBrown, 2);
      c.Disc(x + lean / 2, top - 3, 2, kCyan);
      break;
    case Held::kBoulder:
      c.Disc(x - reach / 3, strike ? y : top, std::max(3, reach / 2), kGrey);
      break;
    case Held::kSling:
      c.Line(x, y, x + (strike ? reach : 1), y + (strike ? -reach / 2 : reach / 2), kTan);
      c.Disc(x + (strike ? reach : 1), y + (strike ? -reach / 2 : reach / 2), 1, kGrey);
      break;
    case Held::kDagger:
      c.Line(x, y, x + reach / 2 + lean / 2, y - reach / 3, kSilver, 2);
      break;
    case Held::kScimitar:
      c.Line(x, y, x + reach / 2 + lean, y - reach * 2 / 3, kSilver, 2);
      c.Line(x + reach / 2 + lean, y - reach * 2 / 3, x + reach / 4 + lean, y - reach, kSilver, 2);
      break;
    default:
      break;
  }
}

// The upper body from the waist at (cx, waist) up: torso, arms, head, what the hands hold; the head's place.
HeadAt UpperBody(Canvas& c, int cx, int waist, int height, int width, const Figure& f, const Pose& pose, int foot) {
  const Looks& l = f.looks;
  const int r = std::max(2, height / 4);
  const int neck = waist - height + 2 * r;
  const HeadAt head{cx + (pose.recoil ? -1 : 0), neck - r, r};
  c.Ellipse(cx, (neck + waist) / 2, width / 2, (waist - neck) / 2 + 1, l.body);
  const Canvas::Pixel skin = l.other;
  const int reach = std::max(4, width);
  const int hand_x = cx + width / 2 + (pose.strike ? reach / 3 : reach / 4);
  const int hand_y = neck + (pose.strike ? 1 : (waist - neck) / 2);
  if (l.held == Held::kReach) {
    c.Line(cx, neck + 2, hand_x + reach / 3, neck + 2, skin, 2);
    c.Line(cx, neck + 4, hand_x + reach / 3, neck + 5, skin, 2);
  } else {
    c.Line(cx - width / 3, neck + 2, cx - width / 2 - 1, waist - 1, skin, 2);
    c.Line(cx + width / 3, neck + 2, hand_x, hand_y, skin, 2);
  }
  if (l.held == Held::kShieldAndSword) {
    c.Ellipse(cx + width / 3, (neck + waist) / 2 + 1, std::max(2, width / 3), std::max(3, (waist - neck) / 2),
              kCrimson);
    c.FillRect(cx + width / 3, neck + 2, 1, waist - neck - 2, kGold);
  }
  DrawHead(c, head, l.head, skin, l.body);
  DrawHeld(c, l.held, hand_x, hand_y, foot, neck - 2 * r, reach, pose.strike);
  return head;
}

void Wings(Canvas& c, int x0, int x1, int root_y, int tip_y, int body_y, Canvas::Pixel ink) {
  c.Triangle(x0, root_y, x1, root_y, (x0 + x1) / 2 - (x1 - x0), tip_y, ink);
  c.Triangle(x0, root_y, x1, root_y, x1, body_y, ink);
}

// Four legs below a body at (cx, cy), its ends rx apart; the stride moves every other leg.
void FourLegs(Canvas& c, int cx, int cy, int rx, int foot, int thick, int step, Canvas::Pixel ink) {
  for (int i = 0; i < 4; ++i) {
    const int x = cx - rx * 3 / 4 + i * rx / 2 - thick / 2;
    const int swing = i % 2 == 0 ? step * 2 : -step * 2;
    c.Line(x, cy, x + swing, foot - 1, ink, thick);
  }
}

// A body on four legs facing right in (x, y, w, h); its head's place.
HeadAt Beast(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose, Canvas::Pixel hide, Head head) {
  const int foot = y + h, cx = x + w / 2 - (pose.recoil ? w / 12 : 0);
  const int ry = std::max(3, h / 7), rx = w * 3 / 10;
  const int cy = foot - h * 3 / 10 - ry;
  if (f.wings) Wings(c, cx - rx / 2, cx + rx / 3, cy - ry + 1, y + h / 10 - pose.step * 4, cy, f.looks.other);
  c.Line(cx - rx, cy - ry / 2, cx - rx - w / 8, cy + ry, hide, 2);
  FourLegs(c, cx, cy, rx, foot, std::max(2, w / 22), pose.step, hide);
  c.Ellipse(cx, cy, rx, ry, hide);
  const int hr = std::max(2, ry * 3 / 4);
  const HeadAt at{cx + rx + hr / 2 + (pose.strike ? w / 12 : 0), cy - ry - hr / 2 + (pose.strike ? ry / 2 : 0), hr};
  c.Line(cx + rx * 2 / 3, cy - ry / 2, at.x, at.y, hide, std::max(2, hr));
  c.Disc(at.x, at.y, hr, hide);
  const Canvas::Pixel mark = f.looks.other;
  switch (head) {
    case Head::kBeak:
      c.Triangle(at.x + hr - 1, at.y - hr / 2, at.x + hr - 1, at.y + hr / 2, at.x + 2 * hr + 1, at.y + 1, kGold);
      break;
    case Head::kHorn:
      c.Line(at.x + hr / 2, at.y - hr, at.x + 2 * hr + 2, at.y - 2 * hr - 3, mark, 2);
      [[fallthrough]];
    default:
      c.Ellipse(at.x + hr, at.y + hr / 3, hr, hr * 2 / 3, hide);
      c.Triangle(at.x - hr / 2, at.y - hr + 1, at.x + hr / 3, at.y - hr + 1, at.x - hr / 3, at.y - 2 * hr, hide);
      break;
  }
  if (head == Head::kEars)
    c.Triangle(at.x - hr, at.y - hr + 2, at.x - hr / 3, at.y - hr + 2, at.x - hr, at.y - 2 * hr, f.looks.other);
  if (head == Head::kTusks) {
    c.Triangle(at.x + hr, at.y + hr / 2, at.x + hr + 2, at.y + hr / 2, at.x + hr + 3, at.y - hr / 2, mark);
    // A crest of dark bristles along the back.
    for (int bx = cx - rx * 2 / 3; bx <= cx + rx * 2 / 3; bx += std::max(2, rx / 4))
      c.Triangle(bx - 1, cy - ry + 2, bx + 2, cy - ry + 2, bx, cy - ry - std::max(2, ry / 2), kBrown);
  }
  Eye(c, at);
  return at;
}

HeadAt Biped(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const Looks& l = f.looks;
  const int tall = h * (6 + std::clamp(l.size, 1, 4)) / 10;
  const int foot = y + h, top = foot - tall;
  const int cx = x + w / 2 - (pose.recoil ? w / 10 : 0);
  const int width = std::max(4, w * (l.broad ? 45 : 30) / 100);
  const int waist = top + tall * 58 / 100;
  if (f.wings) {
    const Canvas::Pixel ink = l.size == 1 ? kIce : l.body;
    const int tip = top - pose.step * 3;
    c.Triangle(cx - 1, waist - 2, cx - 1, top + tall / 6, x, tip, ink);
    c.Triangle(cx - 1, waist - 2, cx - 1, top + tall / 6, x + w / 5, waist + 2, ink);
  }
  const Canvas::Pixel legs = l.build == Build::kRobed ? l.body : (l.body == l.other ? l.body : kLeather);
  if (l.build == Build::kRobed) {
    const int hem = width * 3 / 4 + pose.step;
    c.Triangle(cx, waist - tall / 5, cx - hem, foot - 1, cx + hem, foot - 1, legs);
  } else {
    const int leg_w = std::max(2, width / 3);
    for (int i = 0; i < 2; ++i) {
      const int lift = (i == pose.step % 2 && pose.step != 0) ? 2 : 0;
      const int leg_x = cx - width / 4 + i * (width / 2) - leg_w / 2;
      c.FillRect(leg_x + (i == 0 ? -pose.step : pose.step), waist - 1, leg_w, foot - waist + 1 - lift, legs);
    }
  }
  return UpperBody(c, cx, waist, waist - top, width, f, pose, foot);
}

HeadAt Rider(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const Figure mount{
      {f.looks.id, Build::kBeast, f.looks.other, f.looks.other, Head::kBare, Held::kNothing, 3, false}, false, false};
  Beast(c, x, y + h / 4, w, h * 3 / 4, mount, pose, f.looks.other, Head::kBare);
  const int back = y + h / 4 + h * 3 / 4 - (h * 3 / 4) * 3 / 10 - std::max(3, h * 3 / 4 / 7) - 1;
  return UpperBody(c, x + w / 2 - (pose.recoil ? w / 12 : 0), back, h * 2 / 5, std::max(4, w / 8), f, pose, back);
}

HeadAt Centaur(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const Figure horse{f.looks, false, false};
  Beast(c, x - w / 10, y + h / 4, w, h * 3 / 4, horse, pose, f.looks.body, Head::kBare);
  const int front = x + w / 2 + w * 3 / 10 - w / 10 - (pose.recoil ? w / 12 : 0);
  const int back = y + h / 4 + h * 3 / 4 - (h * 3 / 4) * 3 / 10 - std::max(3, h * 3 / 4 / 7);
  Figure man = f;
  man.looks.body = kPeach;
  return UpperBody(c, front, back + 2, h * 2 / 5, std::max(4, w / 9), man, pose, back);
}

HeadAt Bird(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const Looks& l = f.looks;
  const int foot = y + h, cx = x + w / 2, cy = foot - h * 2 / 5;
  const int rx = w / 4, ry = std::max(3, h / 7);
  const int tip = pose.step % 2 ? cy + h / 4 : y + h / 12;
  c.Triangle(cx - rx, cy, cx - rx - w / 5, cy - ry, cx - rx - w / 5, cy + ry + 2, l.other);
  c.Line(cx - 2, cy + ry, cx - 3, foot - 1, kGold);
  c.Line(cx + 3, cy + ry, cx + 4, foot - 1, kGold);
  c.Ellipse(cx, cy, rx, ry, l.body);
  c.Triangle(cx - rx / 2, cy - 1, cx + rx / 2, cy - 1, cx - rx, tip, l.other);
  const HeadAt head{cx + rx + 1, cy - ry - 2 + (pose.strike ? ry : 0), std::max(2, ry * 3 / 4)};
  // A bird of fire wears a flame on its head and trails flames.
  if (l.head == Head::kPlume) {
    c.Triangle(head.x - head.r, head.y - 1, head.x + 1, head.y - 1, head.x - 2 * head.r, head.y - 3 * head.r, kYellow);
    c.Triangle(cx - rx, cy + 1, cx - rx, cy + ry + 2, x + 1, foot - 3, kOrange);
  }
  c.Disc(head.x, head.y, head.r, l.body);
  c.Triangle(head.x + head.r - 1, head.y - 2, head.x + head.r - 1, head.y + 2, head.x + 2 * head.r + 2, head.y + 1,
             kGold);
  Eye(c, head);
  return head;
}

HeadAt Serpent(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const int foot = y + h, ry = std::max(2, h / 10);
  for (int i = 0; i < 4; ++i)
    c.Ellipse(x + w / 6 + i * w / 6, foot - ry - 1 - (i + pose.step) % 2 * 2, w / 9, ry, f.looks.body);
  const int cx = x + w * 3 / 4;
  c.Ellipse(cx - w / 12, foot - ry * 2, w / 6, ry + 1, f.looks.body);
  return UpperBody(c, cx, foot - ry * 2, h * 55 / 100, std::max(4, w / 9), f, pose, foot);
}

HeadAt Hydra(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const int foot = y + h, cx = x + w / 2, cy = foot - h / 5;
  const int rx = w * 3 / 10, ry = h / 6;
  c.Line(cx - rx, cy, x + 2, foot - 2, f.looks.body, 3);
  c.Ellipse(cx, cy, rx, ry, f.looks.body);
  HeadAt last{};
  for (int i = 0; i < 5; ++i) {
    const int nx = cx - rx / 2 + i * rx / 3, ny = cy - ry / 2;
    const HeadAt head{nx + rx / 4 + (pose.strike ? w / 10 : 0), y + h / 8 + (i % 2) * h / 6 + pose.step,
                      std::max(2, h / 14)};
    c.Line(nx, ny, head.x, head.y, f.looks.other, std::max(2, w / 30));
    c.Ellipse(head.x + 1, head.y, head.r + 1, head.r, f.looks.other);
    Eye(c, head);
    last = head;
  }
  return last;
}

HeadAt Dragon(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const int foot = y + h, cx = x + w / 2 - w / 16, cy = foot - h * 2 / 5;
  const int rx = w / 4, ry = std::max(3, h / 7);
  const int tip = y + (pose.step % 2 ? h / 4 : 0);
  c.Triangle(cx - rx / 2, cy - ry, cx + rx / 3, cy - ry, cx - rx, tip, f.looks.other);
  c.Triangle(cx - rx / 2, cy - ry, cx + rx / 3, cy - ry, cx + rx / 2, tip + h / 10, f.looks.other);
  c.Line(cx - rx, cy, x + 2, foot - ry, f.looks.body, 3);
  c.Triangle(x, foot - ry - 4, x + 4, foot - ry, x, foot - ry + 3, f.looks.body);
  FourLegs(c, cx, cy, rx, foot, std::max(2, w / 18), pose.step, f.looks.body);
  c.Ellipse(cx, cy, rx, ry, f.looks.body);
  // Bones show their ribs.
  if (f.looks.head == Head::kSkull)
    for (int rib = cx - rx / 2; rib <= cx + rx / 2; rib += std::max(2, rx / 3))
      c.FillRect(rib, cy - ry + 2, 1, 2 * ry - 3, kNearBlack);
  const HeadAt head{cx + rx + w / 8 + (pose.strike ? w / 16 : 0), cy - ry - h / 5 + (pose.strike ? ry : 0),
                    std::max(2, h / 12)};
  c.Line(cx + rx / 2, cy - ry / 2, head.x, head.y, f.looks.body, std::max(3, w / 20));
  c.Ellipse(head.x + head.r, head.y + 1, head.r * 2, head.r, f.looks.body);
  // The black dragon is crowned with two horns swept back.
  if (f.looks.head == Head::kHorns)
    for (const int dx : {-head.r, 0})
      c.Triangle(head.x + dx, head.y - head.r + 1, head.x + dx + head.r, head.y - head.r + 1, head.x + dx - head.r,
                 head.y - 3 * head.r, f.looks.other);
  if (pose.strike)
    c.Triangle(head.x + 3 * head.r, head.y, head.x + 3 * head.r, head.y + 3, x + w - 1, head.y + 1, kFire);
  Eye(c, head);
  return head;
}

HeadAt Ghost(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const int r = w / 4, cx = x + w / 2, top = y + h / 6 - pose.step * 2;
  const int bottom = y + h - h / 8 - pose.step * 2;
  c.Disc(cx, top + r, r, f.looks.body);
  c.FillRect(cx - r, top + r, 2 * r + 1, bottom - top - r, f.looks.body);
  for (int i = 0; i < 3; ++i)
    c.Triangle(cx - r + i * 2 * r / 3, bottom, cx - r + (i + 1) * 2 * r / 3, bottom, cx - r + i * 2 * r / 3 + r / 3,
               bottom + r / 2, f.looks.body);
  c.Ellipse(cx - r / 3 + 2, top + r, std::max(1, r / 5), std::max(2, r / 3), f.looks.other);
  c.Ellipse(cx + r / 2, top + r, std::max(1, r / 5), std::max(2, r / 3), f.looks.other);
  c.Ellipse(cx + r / 4, top + r * 2, std::max(1, r / 4), std::max(1, r / 5), f.looks.other);
  return {cx, top + r, r};
}

HeadAt Genie(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const int cx = x + w / 2, waist = y + h * 3 / 5 - pose.step * 2;
  c.Triangle(cx - w / 5, waist - 2, cx + w / 5, waist - 2, x + 3, y + h - 3, f.looks.body);
  Figure upper = f;
  upper.looks.other = f.looks.body;
  upper.looks.body = f.looks.other;
  upper.looks.held = Held::kNothing;
  return UpperBody(c, cx, waist, h * 2 / 5, std::max(4, w * 3 / 10), upper, pose, waist);
}

// The elementals: shapes of their element, with eyes.
HeadAt Element(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const int cx = x + w / 2 - (pose.recoil ? w / 10 : 0), foot = y + h;
  const int r = w / 5, top = y + h / 4;
  const HeadAt eyes{cx, top + r, r};
  switch (f.looks.build) {
    case Build::kRock:
      c.Disc(cx - r, foot - r - 1, r + 1, f.looks.body);
      c.Disc(cx + r, foot - r - 1, r + 1, f.looks.body);
      c.Disc(cx, foot - 3 * r, r + 3, kUmber);
      c.Disc(cx + (pose.strike ? r : 0), top + r, r + 1, f.looks.body);
      break;
    case Build::kWhirl:
      for (int i = 0; i < 5; ++i)
        c.Ellipse(cx + (i + pose.step) % 2 * 2 - 1, top + i * (foot - top) / 5, 2 * r - i * r / 3, r / 2 + 1,
                  i % 2 ? f.looks.body : f.looks.other);
      break;
    case Build::kFlame:
      c.Triangle(cx - 2 * r, foot - 1, cx + 2 * r, foot - 1, cx + pose.step * 2, top - r, f.looks.body);
      c.Triangle(cx - r, foot - 1, cx + r, foot - 1, cx - pose.step, top + r, kOrange);
      c.Triangle(cx - r / 2, foot - 1, cx + r / 2, foot - 1, cx, foot - 2 * r, f.looks.other);
      break;
    default:
      c.Ellipse(cx, foot - (foot - top) / 2, 2 * r - 2, (foot - top) / 2, f.looks.body);
      c.Disc(cx + r / 2, top + 1 + pose.step, r, f.looks.other);
      c.Disc(cx + r, top - 1 + pose.step, r / 2, f.looks.body);
      break;
  }
  c.Disc(cx - r / 3, eyes.y, std::max(1, r / 4), kNearBlack);
  c.Disc(cx + r / 2, eyes.y, std::max(1, r / 4), kNearBlack);
  return eyes;
}

HeadAt Animal(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  return Beast(c, x, y, w, h, f, pose, f.looks.body, f.looks.head);
}

using Drawer = HeadAt (*)(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose);

// How each build is drawn, and whether it is long: lying along the ground rather than standing up.
// clang-format off
struct BuildRow {
  Build build;
  Drawer draw;
  bool long_body;
};
constexpr BuildRow kBuilds[] = {
    {Build::kBiped,   Biped,   false}, {Build::kRobed,   Biped,   false}, {Build::kBeast,  Animal,  true},
    {Build::kRider,   Rider,   true},  {Build::kCentaur, Centaur, true},  {Build::kBird,   Bird,    true},
    {Build::kSerpent, Serpent, true},  {Build::kHydra,   Hydra,   true},  {Build::kDragon, Dragon,  true},
    {Build::kGhost,   Ghost,   false}, {Build::kGenie,   Genie,   false}, {Build::kRock,   Element, false},
    {Build::kWhirl,   Element, false}, {Build::kFlame,   Element, false}, {Build::kWave,   Element, false},
};
// clang-format on

const BuildRow& BuildOf(const Figure& f) { return *std::ranges::find(kBuilds, f.looks.build, &BuildRow::build); }

bool isLongBody(const Figure& f) { return BuildOf(f).long_body; }

// A creature standing on the foot of (x, y, w, h), facing right.
void DrawFigure(Canvas& c, int x, int y, int w, int h, const Figure& f, const Pose& pose) {
  const HeadAt head = BuildOf(f).draw(c, x, y, w, h, f, pose);
  if (f.crest) c.FillRect(head.x - head.r, head.y - head.r - 3, 2 * head.r + 1, 2, kGold);
}

// The states of a battle sprite file, as the battle plays them.
struct Moment {
  Pose pose;
  int fall = 0;  // of fall_steps: how far toward lying the creature has fallen
  int fall_steps = 0;
};

Moment MomentOf(const Monster& m, int frame) {
  const Battle2::BattleSpriteRow& row = Battle2::GetBattleSpriteRow(m.GetID());
  const auto in = [&](std::uint8_t state) {
    const Battle2::AnimationFrames& f = row.states[state - 1];
    return f.count != 0 && frame >= f.start && frame < f.start + f.count;
  };
  Moment moment;
  if (row.fallback || !m.isValid()) {
    // Only the first frame is ever shown: the creature at rest. The rest stride, for the other pictures.
    moment.pose.step = frame <= 1 ? 0 : frame % 2;
    return moment;
  }
  if (in(Battle2::AS_WNCE)) {
    moment.pose.recoil = true;
  } else if (in(Battle2::AS_KILL)) {
    const Battle2::AnimationFrames& kill = row.states[Battle2::AS_KILL - 1];
    moment.fall = frame - kill.start + 1;
    moment.fall_steps = kill.count;
  } else {
    for (std::uint8_t state = Battle2::AS_SHOT0; state <= Battle2::AS_ATTK3; ++state)
      if (in(state)) moment.pose.strike = true;
    for (std::uint8_t state = Battle2::AS_MOVE; state <= Battle2::AS_FLY3; ++state)
      if (in(state)) moment.pose.step = 1 + frame % 2;
  }
  return moment;
}

// A figure part of the way to lying on the ground: a narrow one tips backward about its feet, a long one rolls
// onto its back. The picture grows as wide as it must to hold the figure lying; the foot stays where it was.
Canvas Fallen(const Canvas& standing, int foot, int fall, int steps, bool long_body) {
  const int w = standing.Width(), h = standing.Height();
  if (long_body) {
    // Rolled over: flattened toward the ground, and past half way upside down, legs in the air.
    auto is_clear_row = [&](int y) {
      for (int x = 0; x < w; ++x)
        if (standing.At(x, y) != Canvas::kClear) return false;
      return true;
    };
    int top = 0;
    while (top < foot && is_clear_row(top)) ++top;
    Canvas c(w, h);
    const int flat = 100 - 55 * fall / steps;
    const bool over = fall * 2 > steps;
    for (int y = 0; y < foot; ++y) {
      const int above = (foot - 1 - y) * 100 / flat;
      const int from = over ? top + above : foot - 1 - above;
      if (from < top || from >= foot) continue;
      for (int x = 0; x < w; ++x) c.Set(x, y, standing.At(x, from));
    }
    return c;
  }
  const int wide = std::max(w, h);
  Canvas c(wide, h);
  const double angle = std::numbers::pi / 2 * fall / steps;
  const double cs = std::cos(angle), sn = std::sin(angle);
  // The lying figure moves over by half its standing length, in whole pixels, as it tips.
  const int half_length = (foot - h / 6) / 2;
  const int px = w / 2, qx = wide / 2 + static_cast<int>(half_length * sn);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < wide; ++x) {
      const double dx = x - qx, dy = y - foot;
      const int sx = px + static_cast<int>(std::lround(dx * cs - dy * sn));
      const int sy = foot + static_cast<int>(std::lround(dx * sn + dy * cs));
      c.Set(x, y, standing.At(sx, sy));
    }
  return c;
}

// The map's stacks and the army bars show a creature in a square: the long ones are drawn lower and wider.
void Portrait(Canvas& c, const Figure& f, int frame, bool long_body) {
  const Pose pose{frame % 2, false, false};
  if (long_body)
    DrawFigure(c, 0, c.Height() / 5, c.Width(), c.Height() * 4 / 5, f, pose);
  else
    DrawFigure(c, c.Width() / 8, 0, c.Width() * 3 / 4, c.Height(), f, pose);
}

// The game's creatures by the sprite their pictures have; none where nothing has it.
Monster MonsterBySprite(int sprite) {
  for (uint32_t id = Monster::PEASANT; id <= Monster::WATER_ELEMENTAL; ++id)
    if (Monster(id).GetSpriteIndex() == sprite) return Monster(id);
  return Monster();
}

// The creature whose pictures a file holds, by the file's name without ".ICN".
Monster MonsterOfFile(std::string_view file, ICN::icn_t (*icn_of)(const Monster&)) {
  const std::string name = std::string(file) + ".ICN";
  for (uint32_t id = Monster::PEASANT; id <= Monster::WATER_ELEMENTAL; ++id)
    if (name == ICN::GetString(icn_of(Monster(id)))) return Monster(id);
  return Monster();
}

ICN::icn_t PortraitFile(const Monster& m) { return m.GetICNMonh(); }
ICN::icn_t BattleFile(const Monster& m) { return Battle2::GetBattleSpriteRow(m.GetID()).icn; }

}  // namespace

Sprite PaintMonsterIcon(const SpriteFileSpec& file, int frame) {
  // One creature per frame (nine frames each on the map's animated file). No name: the army bars write the
  // count over the picture.
  const bool map = file.caption == "map";
  const int creature = map ? frame / 9 : frame;
  const Monster monster =
      file.name.starts_with("MONH") ? MonsterOfFile(file.name, PortraitFile) : MonsterBySprite(creature);
  const Figure figure = FigureOf(monster);
  Canvas c(file.width, file.height);
  Portrait(c, figure, frame, isLongBody(figure));
  c.DropShadow();
  if (file.caption == "head") {
    // The army bar draws a creature at its cell's corner moved by these offsets: centred over the count, which
    // takes the cell's lowest 13 rows.
    constexpr int kCellWidth = 82, kCellHeight = 93, kCountRows = 13, kGap = 2;
    return {std::move(c), static_cast<int16_t>((kCellWidth - file.width) / 2),
            static_cast<int16_t>(kCellHeight - kCountRows - kGap - file.height)};
  }
  if (!map) return {std::move(c), 0, 0};
  // The map view draws a stack half a tile right and a tile down from its offset: these cancel that, so the
  // stack stands on its own tile.
  constexpr int16_t kStackOffsetX = -16, kStackOffsetY = -32;
  return {std::move(c), kStackOffsetX, kStackOffsetY};
}

Sprite PaintCreature(const SpriteFileSpec& file, int frame) {
  // A battle creature: its figure, a pose per frame. No name, which the battle would mirror for the defender.
  const Monster monster = MonsterOfFile(file.name, BattleFile);
  const Figure figure = FigureOf(monster);
  const Moment moment = MomentOf(monster, frame);
  // A creature of two cells is drawn across both: the battle puts a wide sprite's offset half a cell behind the
  // head cell's centre, and the count under its front.
  constexpr int kMargin = 2, kTopRows = 8, kFootRows = 2;
  const bool wide = monster.isValid() && monster.isWide();
  const int width = wide ? 2 * file.width : file.width;
  Canvas c(width, file.height);
  const int foot = file.height - kFootRows;
  DrawFigure(c, kMargin, kTopRows, width - 2 * kMargin, foot - kTopRows, figure, moment.pose);
  if (moment.fall_steps != 0) c = Fallen(c, foot, moment.fall, moment.fall_steps, isLongBody(figure));
  c.DropShadow();
  // The battle centres a creature on its cell by these offsets, feet a little above the cell's foot; mirrored,
  // the same offsets centre it again. A wide one's offset is a quarter of its width, half a cell.
  const int16_t x = static_cast<int16_t>(wide ? -file.width / 2 : -c.Width() / 2);
  return {std::move(c), x, static_cast<int16_t>(-file.height + 5)};
}

}  // namespace SampleData
