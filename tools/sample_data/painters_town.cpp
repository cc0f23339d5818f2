#include <algorithm>
#include <string>

#include "actors/castle.h"
#include "painters.h"
#include "palette_index.h"
#include "resources/icn.h"
#include "rules/building.h"
#include "rules/race.h"
#include "typeface.h"

namespace SampleData {

namespace {

using namespace Colour;

Sprite Whole(Canvas c) { return {std::move(c), 0, 0}; }

struct Rect {
  int x, y, w, h;
};

struct TownBuilding {
  std::string_view code;  // the part of the sprite file's name after "TWN" and the race letter
  Rect areas[6];          // Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer
};

// Where the town screen takes a click for each building, relative to the
// town picture: the sprites fill these areas, so a player clicks what he sees.
// Exteriors and boats lie at the shipyard.
// clang-format off
constexpr TownBuilding kTownBuildings[] = {
    {"THIE",   {{0, 130, 50, 60}    , {478, 100, 76, 42}  , {423, 165, 65, 49}  , {525, 109, 60, 48}  , {507, 55, 47, 42}   , {291, 134, 43, 59}}},
    {"TVRN",   {{350, 110, 46, 56}  , {0, 205, 125, 60}   , {494, 140, 131, 87} , {479, 100, 39, 52}  , {0, 160, 118, 50}   , {-1, -1, 0, 0}}},
    {"DOCK",   {{537, 221, 103, 33} , {535, 210, 105, 45} , {0, 220, 134, 35}   , {520, 206, 120, 47} , {0, 218, 185, 35}   , {516, 221, 124, 28}}},
    {"BOAT",   {{537, 221, 103, 33} , {535, 210, 105, 45} , {0, 220, 134, 35}   , {520, 206, 120, 47} , {0, 218, 185, 35}   , {516, 221, 124, 28}}},
    {"EXT0",   {{537, 221, 103, 33} , {535, 210, 105, 45} , {0, 220, 134, 35}   , {520, 206, 120, 47} , {0, 218, 185, 35}   , {516, 221, 124, 28}}},
    {"EXT1",   {{537, 221, 103, 33} , {535, 210, 105, 45} , {0, 220, 134, 35}   , {520, 206, 120, 47} , {0, 218, 185, 35}   , {516, 221, 124, 28}}},
    {"WELL",   {{194, 225, 29, 27}  , {272, 215, 44, 32}  , {346, 209, 43, 25}  , {348, 221, 63, 30}  , {254, 143, 19, 28}  , {217, 225, 23, 26}}},
    {"STAT",   {{480, 205, 45, 50}  , {470, 180, 30, 58}  , {158, 173, 17, 58}  , {473, 172, 45, 51}  , {464, 58, 26, 62}   , {374, 174, 26, 70}}},
    {"MARK",   {{220, 144, 115, 20} , {224, 168, 52, 36}  , {412, 122, 56, 40}  , {391, 185, 70, 26}  , {254, 176, 105, 39} , {415, 216, 85, 35}}},
    {"WEL2",   {{292, 91, 59, 18}   , {252, 120, 44, 16}  , {135, 200, 63, 31}  , {69, 46, 24, 124}   , {234, 225, 107, 22} , {275, 206, 68, 39}}},
    {"MOAT",   {{53, 150, 93, 30}   , {113, 155, 106, 30} , {143, 169, 98, 11}  , {327, 166, 66, 17}  , {0, 91, 198, 11}    , {336, 169, 71, 15}}},
    {"SPEC",   {{0, 80, 250, 20}    , {223, 79, 124, 27}  , {147, 0, 252, 30}   , {0, 162, 70, 77}    , {304, 111, 95, 50}  , {0, 0, 640, 54}}},
    {"CSTL",   {{0, 55, 290, 85}    , {0, 88, 202, 62}    , {0, 67, 198, 100}   , {268, 35, 131, 129} , {0, 48, 187, 39}    , {322, 63, 73, 97}}},
    {"CAPT",   {{293, 109, 48, 27}  , {210, 104, 40, 35}  , {238, 136, 32, 34}  , {420, 102, 52, 60}  , {210, 55, 28, 32}   , {423, 126, 41, 46}}},
    {"MAGE1",  {{398, 150, 58, 30}  , {348, 118, 50, 25}  , {285, 32, 55, 129}  , {590, 135, 50, 35}  , {583, 93, 57, 28}   , {565, 131, 73, 74}}},
    {"MAGE2",  {{398, 128, 58, 52}  , {348, 94, 50, 49}   , {285, 32, 55, 129}  , {590, 108, 50, 60}  , {585, 69, 55, 50}   , {568, 102, 62, 104}}},
    {"MAGE3",  {{398, 105, 58, 75}  , {348, 72, 50, 72}   , {285, 32, 55, 129}  , {590, 77, 50, 90}   , {585, 44, 55, 78}   , {570, 79, 56, 130}}},
    {"MAGE4",  {{398, 85, 58, 95}   , {348, 48, 50, 96}   , {285, 32, 55, 129}  , {590, 45, 50, 125}  , {585, 20, 54, 102}  , {570, 61, 60, 146}}},
    {"MAGE5",  {{398, 55, 58, 125}  , {348, 20, 50, 124}  , {285, 32, 55, 129}  , {590, 14, 50, 155}  , {585, 0, 57, 122}   , {570, 45, 61, 162}}},
    {"TENT",   {{82, 132, 42, 30}   , {53, 119, 67, 35}   , {88, 145, 62, 36}   , {308, 140, 52, 28}  , {60, 68, 46, 33}    , {333, 131, 49, 51}}},
    {"DW_0",   {{195, 175, 50, 40}  , {258, 142, 71, 41}  , {478, 70, 92, 62}   , {0, 63, 68, 53}     , {459, 181, 45, 32}  , {404, 181, 56, 25}}},
    {"DW_1",   {{145, 155, 58, 20}  , {152, 190, 68, 50}  , {345, 149, 70, 56}  , {248, 192, 60, 55}  , {253, 69, 90, 29}   , {147, 184, 92, 32}}},
    {"UP_1",   {{145, 155, 58, 20}  , {152, 190, 68, 50}  , {345, 149, 70, 56}  , {248, 192, 60, 55}  , {253, 69, 90, 29}   , {147, 184, 92, 32}}},
    {"DW_2",   {{250, 177, 70, 50}  , {582, 81, 58, 40}   , {90, 180, 56, 21}   , {504, 53, 38, 30}   , {156, 139, 74, 51}  , {108, 69, 117, 91}}},
    {"UP_2",   {{250, 177, 70, 50}  , {582, 81, 58, 40}   , {90, 180, 56, 21}   , {504, 53, 38, 30}   , {156, 139, 74, 51}  , {108, 69, 117, 91}}},
    {"DW_3",   {{328, 195, 100, 50} , {509, 148, 123, 57} , {208, 182, 127, 55} , {154, 168, 171, 36} , {593, 187, 47, 28}  , {0, 154, 140, 74}}},
    {"UP_3",   {{328, 195, 100, 50} , {509, 148, 123, 57} , {208, 182, 127, 55} , {154, 168, 171, 36} , {593, 187, 47, 28}  , {0, 154, 140, 74}}},
    {"DW_4",   {{0, 200, 150, 55}   , {331, 186, 121, 44} , {345, 231, 165, 21} , {149, 98, 95, 58}   , {417, 25, 35, 140}  , {235, 136, 53, 70}}},
    {"UP_4",   {{0, 200, 150, 55}   , {331, 186, 121, 44} , {345, 231, 165, 21} , {149, 98, 95, 58}   , {417, 25, 35, 140}  , {235, 136, 53, 70}}},
    {"DW_5",   {{465, 85, 175, 110} , {407, 13, 109, 80}  , {202, 38, 42, 65}   , {98, 25, 55, 229}   , {196, 7, 129, 38}   , {468, 112, 92, 78}}},
    {"UP_5",   {{465, 85, 175, 110} , {407, 13, 109, 80}  , {202, 38, 42, 65}   , {98, 25, 55, 229}   , {196, 7, 129, 38}   , {468, 112, 92, 78}}},
    {"UP5B",   {{465, 85, 175, 110} , {407, 13, 109, 80}  , {202, 38, 42, 65}   , {98, 25, 55, 229}   , {196, 7, 129, 38}   , {468, 112, 92, 78}}},
};
// clang-format on

constexpr std::string_view kRaceLetters = "KBSWZN";
constexpr int kSorceress = 2;
constexpr int kWizard = 4;
constexpr int kNecromancer = 5;
// Necromancer guild levels are every sixth frame of its file.
constexpr int kNecromancerGuildStep = 6;

int RaceOf(std::string_view name) {
  const size_t race_at = kRaceLetters.find(name.size() > 3 ? name[3] : ' ');
  return race_at == std::string_view::npos ? 0 : static_cast<int>(race_at);
}

// The level, 0 to 4, that a frame of a guild's file shows.
int GuildLevel(int race, int frame) {
  return std::clamp(race == kNecromancer ? frame / kNecromancerGuildStep : frame, 0, 4);
}

Rect Find(std::string_view code, int race) {
  for (const TownBuilding& b : kTownBuildings)
    if (b.code == code) return b.areas[race];
  return {-1, -1, 0, 0};
}

// The area of one frame of a town sprite file (TWN + race letter + code).
Rect TownArea(std::string_view name, int frame) {
  const int race = RaceOf(name);
  std::string code(name.size() > 4 ? name.substr(4) : "");
  if (code == "MAGE") code += std::to_string(GuildLevel(race, frame) + 1);
  // The Sorceress's second exterior is her race well with the Statue built.
  if (race == kSorceress && code == "EXT1") code = "WEL2";
  Rect r = Find(code, race);
  if (code == "LTUR" || code == "RTUR") {
    const Rect castle = Find("CSTL", race);
    r = {code == "LTUR" ? castle.x : castle.x + castle.w - 24, std::max(castle.y - 20, 0), 24, 50};
  }
  if (r.w <= 0 || r.h <= 0) {
    const uint32_t spot = NameHash(name);
    r = {static_cast<int>(spot % 560), static_cast<int>((spot >> 10) % 200), 60, 50};
  }
  return r;
}

// The name the game gives the building a town file draws; the Sorceress's well with the Statue is her well.
std::string BuildingCaption(std::string_view name, int frame) {
  const int race = RaceOf(name);
  const auto race_bit = static_cast<std::uint8_t>(1u << race);
  const std::string file = (name == "TWNSEXT1" ? std::string("TWNSWEL2") : std::string(name)) + ".ICN";
  for (std::uint32_t building = 1; building != 0; building <<= 1) {
    if (file != ICN::GetString(Castle::GetBuildingICN(building, race_bit))) continue;
    if (building == BUILD_MAGEGUILD1) building <<= GuildLevel(race, frame);
    return Castle::GetBuildingName(building, race_bit);
  }
  return {};
}

// A picture of a primary skill in a box of side n at (x, y): a sword (attack), a shield (defense), a flame (spell
// power) or a book (knowledge).
void PrimarySkillBox(Canvas& c, int x, int y, int n, int skill) {
  c.FillRect(x, y, n, n, kNearBlack);
  c.Frame(x, y, n, n, kOchre);
  const int m = n / 2;
  switch (skill) {
    case 0:
      c.Line(x + 8, y + n - 8, x + n - 7, y + 7, kSilver, 3);
      c.Line(x + 7, y + n - 15, x + 15, y + n - 7, kBrown, 3);
      break;
    case 1:
      c.FillRect(x + 9, y + 7, n - 18, m - 4, kBlue);
      c.Triangle(x + 9, y + m + 3, x + n - 10, y + m + 3, x + m, y + n - 6, kBlue);
      c.FillRect(x + m - 1, y + 9, 3, m, kGold);
      break;
    case 2:
      c.Triangle(x + 9, y + n - 7, x + n - 9, y + n - 7, x + m, y + 5, kFire);
      c.Triangle(x + 13, y + n - 7, x + n - 13, y + n - 7, x + m, y + 14, kYellow);
      break;
    default:
      c.FillRect(x + 7, y + 9, n - 14, n - 18, kParchment);
      c.FillRect(x + m - 1, y + 9, 2, n - 18, kBrown);
      c.Frame(x + 7, y + 9, n - 14, n - 18, kDarkBrown);
      break;
  }
}

// A building's name on its wall: in bold where it fits, else on two lines where the wall has room, else plain. Plain
// letters at the smallest size cannot be read, so two lines come first.
void WallCaption(Canvas& c, int x, int y, int w, int h, const std::string& name) {
  constexpr int kLeast = 7, kMost = 11, kTwoLines = 2 * kLeast + 2;
  const int size = std::clamp(h / 2, kLeast, kMost);
  Typeface& face = Typeface::Get();
  const size_t space = name.find(' ');
  const bool bold = face.TextWidth(name, kLeast, true) <= w;
  if (bold || space == std::string::npos || h < kTwoLines) {
    c.TextCentred(x, y, w, h, name, kWhite, size, bold);
    return;
  }
  // The break goes at the space that leaves the shorter longer line.
  size_t best = space;
  auto longer = [&](size_t at) {
    return std::max(face.TextWidth(name.substr(0, at), kLeast, true),
                    face.TextWidth(name.substr(at + 1), kLeast, true));
  };
  for (size_t at = name.find(' ', space + 1); at != std::string::npos; at = name.find(' ', at + 1))
    if (longer(at) < longer(best)) best = at;
  const std::string first = name.substr(0, best), second = name.substr(best + 1);
  const bool bold_lines = face.TextWidth(first, kLeast, true) <= w && face.TextWidth(second, kLeast, true) <= w;
  const int line = std::clamp(h / 2 - 1, kLeast, kMost);
  c.TextCentred(x, y, w, h / 2, first, kWhite, line, bold_lines);
  c.TextCentred(x, y + h / 2, w, h / 2, second, kWhite, line, bold_lines);
}

}  // namespace

Sprite PaintTownBackground(const SpriteFileSpec& file, int) {
  Canvas c(file.width, file.height, kSky);
  c.FillRect(0, file.height * 2 / 3, file.width, file.height / 3, kGrass);
  c.Ellipse(file.width / 2, file.height * 2 / 3, file.width / 2, 20, kGreen);
  return Whole(std::move(c));
}

Sprite PaintTownBuilding(const SpriteFileSpec& file, int frame) {
  // A house that fills the building's click area on the town picture, under the name the game gives the building;
  // where the area runs past the picture's edge the house stops at the edge, so its rim shows whole.
  const SpriteFileSpec town = FindSpriteFile("TOWNBKG0");
  const Rect area = TownArea(file.name, frame);
  const int w = std::max(std::min(area.w, town.width - area.x), 8),
            h = std::max(std::min(area.h, town.height - area.y), 8);
  const int race = RaceOf(file.name);
  const std::string_view code = file.name.size() > 4 ? file.name.substr(4) : file.name;
  const int16_t x = static_cast<int16_t>(area.x), y = static_cast<int16_t>(area.y);
  if (file.name == "TWNBEXT1") {
    // The Barbarian's sky: a cloud that drifts over the open sky at the top left, where no building rises. The game
    // draws it uncut, so every frame keeps to the town picture.
    constexpr int kCloudWidth = 60, kCloudHeight = 20, kDrift = 14, kSkyLeft = 12, kSkyTop = 12;
    Canvas c(kCloudWidth, kCloudHeight);
    c.Ellipse(kCloudWidth / 2, kCloudHeight / 2, kCloudWidth / 2 - 1, kCloudHeight / 2 - 1, kLightGrey);
    c.Ellipse(kCloudWidth / 3, kCloudHeight / 3, kCloudWidth / 5, kCloudHeight / 4, kSilver);
    return {std::move(c), static_cast<int16_t>(kSkyLeft + frame * kDrift), kSkyTop};
  }
  Canvas c(w, h);
  if (code == "EXT0") {
    // The town's outskirts: the sea below a town that has no shipyard, the Wizard's garden wall, waves by frame.
    const bool garden = race == kWizard;
    c.FillRect(0, 0, w, h, garden ? kDarkGreen : kSea);
    for (int wave = frame % 3; wave < w; wave += 12) c.FillRect(wave, h / 3 + (wave / 12) % 2 * 6, 6, 1, kFoam);
    if (garden) c.FillRect(0, 0, w, 4, kGrey);
    return {std::move(c), x, y};
  }
  if (code == "BOAT") {
    // A boat at the shipyard's quay, its sail filling by frame.
    c.Triangle(w / 6, h * 2 / 3, w * 5 / 6, h * 2 / 3, w * 2 / 3, h - 2, kBrown);
    c.FillRect(w / 6, h * 2 / 3 - 3, w * 2 / 3, 4, kBrown);
    c.FillRect(w / 2, 2, 2, h * 2 / 3 - 4, kDarkBrown);
    c.Triangle(w / 2 + 2, 3, w / 2 + 2, h * 2 / 3 - 6, w / 2 + 6 + w / 8 + frame % 3, h * 2 / 3 - 6, kParchment);
    return {std::move(c), x, y};
  }
  const Canvas::Pixel wall = Paint::HashColour(code, 7);
  const int eaves = std::min(h / 3, 24);
  c.FillRect(2, eaves, w - 4, h - eaves, wall);
  c.Triangle(0, eaves, w - 1, eaves, w / 2, frame % 2, kRust);
  c.Frame(2, eaves, w - 4, h - eaves, kBlack);
  WallCaption(c, 1, eaves, w - 2, h - eaves, BuildingCaption(file.name, frame));
  return {std::move(c), x, y};
}

Sprite PaintTownWindow(const SpriteFileSpec& file, int frame) {
  constexpr int kBuilt = 11, kRefused = 12, kTooDear = 13;
  if (frame == 0 || frame == 1) {
    // The open scroll is wider than the closed one and dark enough for the light spell names.
    Canvas c(frame == 0 ? 104 : 24, 84, frame == 0 ? kDarkBrown : kParchment);
    c.Frame(0, 0, c.Width(), c.Height(), kBrown, 2);
    for (int y = 12; y < c.Height() - 8 && frame == 0; y += 8) c.FillRect(8, y, c.Width() - 16, 1, kDeepBrown);
    return Whole(std::move(c));
  }
  constexpr int kNumberField = 4, kUp = 5, kDown = 7;
  if (frame == kNumberField) {
    Canvas c(60, 18, kNearBlack);
    c.Frame(0, 0, 60, 18, kOchre);
    return Whole(std::move(c));
  }
  if (frame >= kUp && frame < kDown + 2) {
    Canvas c(16, 16);
    Paint::Button(c, 0, 0, 16, 16, "", frame % 2 == 0, false);
    if (frame < kDown)
      c.Triangle(4, 10, 12, 10, 8, 4, kWhite);
    else
      c.Triangle(4, 6, 12, 6, 8, 12, kWhite);
    return Whole(std::move(c));
  }
  Canvas c(20, 20);
  if (frame == kBuilt) {
    c.Line(3, 10, 8, 16, kGreen, 3);
    c.Line(8, 16, 17, 3, kGreen, 3);
  } else if (frame == kRefused || frame == kTooDear) {
    c.Line(3, 3, 16, 16, kRed, 3);
    c.Line(16, 3, 3, 16, kRed, 3);
    if (frame == kTooDear) c.Disc(15, 15, 4, kGold);
  } else {
    Paint::Token(c, Paint::HashColour(file.name, frame), "", -1);
  }
  return Whole(std::move(c));
}

Sprite PaintHeroBackground(const SpriteFileSpec& file, int frame) {
  // A picture of each primary skill between the name the hero screen writes at row 34 and the value at row 104,
  // on the names' centres.
  constexpr int kCentres[] = {196, 284, 372, 460};
  constexpr int kBoxTop = 45, kBox = 54;
  Sprite sprite = PaintScreen(file, frame);
  for (int skill = 0; skill < 4; ++skill)
    PrimarySkillBox(sprite.canvas, kCentres[skill] - kBox / 2, kBoxTop, kBox, skill);
  return sprite;
}

Sprite PaintSwapWindow(const SpriteFileSpec& file, int frame) {
  // Each hero's five army slots: a picture square over a count band, framed as one slot, since the small slots
  // write their troop's count in the band.
  constexpr int kArmyLeft[] = {36, 381};
  constexpr int kArmyTop = 267, kSlot = 43, kCountBand = 10, kStep = 45, kSlots = 5;
  // Each hero's fourteen artifact slots in two rows of seven.
  constexpr int kBagLeft[] = {23, 367};
  constexpr int kBagTop = 347, kItem = 34, kItemStep = 36, kItemColumns = 7, kItemRows = 2;
  // The primary skills in a column left of the panel where the meeting writes their names and values, attack to
  // knowledge: the compact hero screen cuts its skill boxes from here.
  constexpr int kSkillLeft = 216, kSkillTop = 51, kSkillStep = 33, kSkillBox = 34;
  Sprite sprite = PaintScreen(file, frame);
  Canvas& c = sprite.canvas;
  for (int skill = 0; skill < 4; ++skill)
    PrimarySkillBox(c, kSkillLeft, kSkillTop + skill * kSkillStep, kSkillBox, skill);
  for (const int left : kArmyLeft)
    for (int i = 0; i < kSlots; ++i) {
      const int x = left + i * kStep;
      c.FillRect(x, kArmyTop, kSlot, kSlot + kCountBand, kNearBlack);
      c.Frame(x, kArmyTop, kSlot, kSlot, kTan);
      c.Frame(x, kArmyTop + kSlot - 1, kSlot, kCountBand + 1, kTan);
    }
  for (const int left : kBagLeft)
    for (int row = 0; row < kItemRows; ++row)
      for (int column = 0; column < kItemColumns; ++column) {
        const int x = left + column * kItemStep, y = kBagTop + row * kItemStep;
        c.FillRect(x, y, kItem, kItem, kNearBlack);
        c.Frame(x, y, kItem, kItem, kDeepBrown);
      }
  return sprite;
}

Sprite PaintBuildBars(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height, frame == 2 ? kRust : kDeepBrown);
  c.Frame(0, 0, c.Width(), c.Height(), frame == 1 ? kGreen : kOchre);
  return Whole(std::move(c));
}

Sprite PaintWellExtras(const SpriteFileSpec& file, int frame) {
  constexpr int kStatusBar = 2;
  constexpr int kBarWidth = 640 - 62;  // the exit button closes the row
  if (frame == kStatusBar) {
    Canvas c(kBarWidth, file.height);
    Paint::Panel(c, 0, 0, c.Width(), c.Height(), false);
    return Whole(std::move(c));
  }
  return PaintButtonPairs(file, frame);
}

Sprite PaintSurrenderParts(const SpriteFileSpec& file, int frame) {
  constexpr int kPortraitFrame = 4;
  constexpr int kPortraitWidth = 101, kPortraitHeight = 93, kBorder = 5;  // the portrait sits 5 pixels in
  if (frame != kPortraitFrame) return PaintButtonPairs(file, frame);
  Canvas c(kPortraitWidth + 2 * kBorder, kPortraitHeight + 2 * kBorder);
  c.Frame(0, 0, c.Width(), c.Height(), kOchre, kBorder);
  return Whole(std::move(c));
}

}  // namespace SampleData
