// The objects a hero visits on the sample maps, each on a sprite of its own that shows what it is.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "painters.h"
#include "palette_index.h"
#include "resources/icn.h"
#include "world/ground.h"
#include "world/mp2.h"
#include "world/sprite_passability.h"
#include "world/tiles.h"

namespace SampleData {

namespace {

using namespace Colour;
using Pixel = Canvas::Pixel;

// A map tile's side in pixels.
constexpr int kTile = 32;

// A body of its file that means nothing else to the game: the next free one in the table's order.
constexpr int kMarker = -1;
// Where the sites without a sprite of their own stand: a file with bodies enough that no object takes for its own.
constexpr std::string_view kMarkerFile = "OBJNGRAS";

// A ground on which some sites stand on sprites of its own.
constexpr std::uint16_t kDirt = Maps::Ground::DIRT;

// The tile of an object a sprite lies on: its action tile or a neighbour in the same row.
enum Side : std::int8_t { kLeft = -1, kAction = 0, kRight = 1 };

// The object bytes of the files that the game builds from one sprite of another at load: the map writes the
// first of them, the sample art paints the sprite they are built from.
constexpr std::uint8_t kStoneLithsSet = 17;
constexpr std::uint8_t kFountainSet = 20;
constexpr std::uint8_t kTreasureChestSet = 21;

struct Site {
  std::uint8_t object;
  std::string_view file;
  int frame;
  std::uint8_t built_set = 0;  // 0: the map writes the sprite itself
  Side side = kAction;
  std::uint8_t code = MP2::OBJ_ZERO;  // beside the action tile: the object code of the tile the piece covers
  bool laid = true;                   // false: a sprite the game turns one of the site's into, painted alike
  std::uint16_t ground = 0;           // Maps::Ground::ground_t of the land the row is for; 0 every other
};

// Where a handler looks for a sprite of its own, the site stands on it; the rest take markers. Every site blocks
// its action tile, so that a route ends there rather than crossing it; where the site's own sprite lets a hero
// through some sides, pieces that block lie on its left and right neighbours, and the way in stays from below.
// clang-format off
constexpr Site kSites[] = {
//   object                        file        frame    built set          side    code of the tile       laid  ground
    {MP2::OBJ_SKELETON,            "OBJNDSRT",  83},
    {MP2::OBJ_SKELETON,            "OBJNDSRT", kMarker, 0,                 kLeft},
    {MP2::OBJ_SKELETON,            "OBJNDSRT", kMarker, 0,                 kRight},
    {MP2::OBJ_CAMPFIRE,            "OBJNSNOW",   4},
    {MP2::OBJ_OASIS,               "OBJNDSRT", 108},
    {MP2::OBJ_OASIS,               "OBJNDSRT", kMarker, 0,                 kLeft,  MP2::OBJN_OASIS},
    {MP2::OBJ_OASIS,               "OBJNDSRT", kMarker, 0,                 kRight, MP2::OBJN_OASIS},
    {MP2::OBJ_STANDINGSTONES,      "OBJNMULT",  84},
    {MP2::OBJ_STANDINGSTONES,      "OBJNMULT", kMarker, 0,                 kLeft},
    {MP2::OBJ_STANDINGSTONES,      "OBJNMULT", kMarker, 0,                 kRight},
    {MP2::OBJ_ARTESIANSPRING,      "OBJNCRCK",   3},
    {MP2::OBJ_WATERINGHOLE,        "OBJNCRCK", 217},
    {MP2::OBJ_WATERINGHOLE,        "OBJNCRCK", kMarker, 0,                 kLeft,  MP2::OBJN_WATERINGHOLE},
    {MP2::OBJ_WATERINGHOLE,        "OBJNCRCK", kMarker, 0,                 kRight, MP2::OBJN_WATERINGHOLE},
    // A mine's body lies under the mark of its resource, of the dirt file on dirt. An abandoned mine's body and
    // right piece turn into a mine's when it is restored, its left piece stays; that right piece lets a hero in
    // from below, which the right piece of a mine laid as one does not.
    {MP2::OBJ_MINES,               "MTNDIRT",  112, 0,                 kAction, MP2::OBJ_ZERO,          true,  kDirt},
    {MP2::OBJ_MINES,               "MTNDIRT",  103, 0,                 kLeft,  MP2::OBJN_MINES,         true,  kDirt},
    {MP2::OBJ_MINES,               "MTNDIRT",  100, 0,                 kRight, MP2::OBJN_MINES,         true,  kDirt},
    {MP2::OBJ_MINES,               "MTNGRAS",   82},
    {MP2::OBJ_MINES,               "MTNGRAS",   73, 0,                 kLeft,  MP2::OBJN_MINES},
    {MP2::OBJ_MINES,               "MTNGRAS",   70, 0,                 kRight, MP2::OBJN_MINES},
    {MP2::OBJ_MINES,               "MTNGRAS",   83, 0,                 kRight, MP2::OBJN_MINES,         false},
    {MP2::OBJ_ABANDONEDMINE,       "OBJNGRAS",   6},
    {MP2::OBJ_ABANDONEDMINE,       "MTNGRAS",   72, 0,                 kLeft,  MP2::OBJN_ABANDONEDMINE},
    {MP2::OBJ_ABANDONEDMINE,       "OBJNGRAS",   7, 0,                 kRight, MP2::OBJN_ABANDONEDMINE},
    {MP2::OBJ_GENIELAMP,           "OBJNRSRC",  15},
    {MP2::OBJ_TREASURECHEST,       "OBJNRSRC",  19, kTreasureChestSet},
    {MP2::OBJ_FOUNTAIN,            "OBJNMUL2",  15, kFountainSet},
    {MP2::OBJ_STONELITHS,          "OBJNMUL2", 116, kStoneLithsSet},
    {MP2::OBJ_EVENT,               "OBJNMUL2", 163},
    {MP2::OBJ_BOTTLE,              "OBJNWATR",   0},
    {MP2::OBJ_WATERCHEST,          "OBJNWATR",  45},
    {MP2::OBJ_FLOTSAM,             "OBJNWATR", 111},
    {MP2::OBJ_SHIPWRECKSURVIVOR,   "OBJNWATR",  19},
    {MP2::OBJ_WHIRLPOOL,           "OBJNWATR", 202},
    {MP2::OBJ_RNDARTIFACT1,        "OBJNARTI", 167},
    {MP2::OBJ_RNDARTIFACT2,        "OBJNARTI", 169},
    {MP2::OBJ_RNDARTIFACT3,        "OBJNARTI", 171},
    {MP2::OBJ_BARRIER,             "X_LOC3",    60},
    {MP2::OBJ_JAIL,                "X_LOC2",     9},
    {MP2::OBJ_SIGN,                kMarkerFile, kMarker},
    {MP2::OBJ_SPHINX,              kMarkerFile, kMarker},
    {MP2::OBJ_ALCHEMYLAB,          kMarkerFile, kMarker},
    {MP2::OBJ_SAWMILL,             kMarkerFile, kMarker},
    {MP2::OBJ_DAEMONCAVE,          kMarkerFile, kMarker},
    {MP2::OBJ_FAERIERING,          kMarkerFile, kMarker},
    {MP2::OBJ_GAZEBO,              kMarkerFile, kMarker},
    {MP2::OBJ_GRAVEYARD,           kMarkerFile, kMarker},
    {MP2::OBJ_ARCHERHOUSE,         kMarkerFile, kMarker},
    {MP2::OBJ_GOBLINHUT,           kMarkerFile, kMarker},
    {MP2::OBJ_DWARFCOTT,           kMarkerFile, kMarker},
    {MP2::OBJ_PEASANTHUT,          kMarkerFile, kMarker},
    {MP2::OBJ_DRAGONCITY,          kMarkerFile, kMarker},
    {MP2::OBJ_LIGHTHOUSE,          kMarkerFile, kMarker},
    {MP2::OBJ_WATERWHEEL,          kMarkerFile, kMarker},
    {MP2::OBJ_OBELISK,             kMarkerFile, kMarker},
    {MP2::OBJ_ORACLE,              kMarkerFile, kMarker},
    {MP2::OBJ_SHRINE1,             kMarkerFile, kMarker},
    {MP2::OBJ_SHIPWRECK,           kMarkerFile, kMarker},
    {MP2::OBJ_DESERTTENT,          kMarkerFile, kMarker},
    {MP2::OBJ_WAGONCAMP,           kMarkerFile, kMarker},
    {MP2::OBJ_WINDMILL,            kMarkerFile, kMarker},
    {MP2::OBJ_WATCHTOWER,          kMarkerFile, kMarker},
    {MP2::OBJ_TREEHOUSE,           kMarkerFile, kMarker},
    {MP2::OBJ_TREECITY,            kMarkerFile, kMarker},
    {MP2::OBJ_RUINS,               kMarkerFile, kMarker},
    {MP2::OBJ_FORT,                kMarkerFile, kMarker},
    {MP2::OBJ_TRADINGPOST,         kMarkerFile, kMarker},
    {MP2::OBJ_THATCHEDHUT,         kMarkerFile, kMarker},
    {MP2::OBJ_IDOL,                kMarkerFile, kMarker},
    {MP2::OBJ_TREEKNOWLEDGE,       kMarkerFile, kMarker},
    {MP2::OBJ_WITCHDOCTORSHUT,     kMarkerFile, kMarker},
    {MP2::OBJ_TEMPLE,              kMarkerFile, kMarker},
    {MP2::OBJ_HILLFORT,            kMarkerFile, kMarker},
    {MP2::OBJ_HALFLINGHOLE,        kMarkerFile, kMarker},
    {MP2::OBJ_MERCENARYCAMP,       kMarkerFile, kMarker},
    {MP2::OBJ_SHRINE2,             kMarkerFile, kMarker},
    {MP2::OBJ_SHRINE3,             kMarkerFile, kMarker},
    {MP2::OBJ_PYRAMID,             kMarkerFile, kMarker},
    {MP2::OBJ_CITYDEAD,            kMarkerFile, kMarker},
    {MP2::OBJ_EXCAVATION,          kMarkerFile, kMarker},
    {MP2::OBJ_WAGON,               kMarkerFile, kMarker},
    {MP2::OBJ_TROLLBRIDGE,         kMarkerFile, kMarker},
    {MP2::OBJ_WITCHHUT,            kMarkerFile, kMarker},
    {MP2::OBJ_XANADU,              kMarkerFile, kMarker},
    {MP2::OBJ_CAVE,                kMarkerFile, kMarker},
    {MP2::OBJ_LEANTO,              kMarkerFile, kMarker},
    {MP2::OBJ_MAGELLANMAPS,        kMarkerFile, kMarker},
    {MP2::OBJ_MAGICWELL,           kMarkerFile, kMarker},
    {MP2::OBJ_MAGICGARDEN,         kMarkerFile, kMarker},
    {MP2::OBJ_OBSERVATIONTOWER,    kMarkerFile, kMarker},
    {MP2::OBJ_FREEMANFOUNDRY,      kMarkerFile, kMarker},
    {MP2::OBJ_SIRENS,              kMarkerFile, kMarker},
    {MP2::OBJ_HUTMAGI,             kMarkerFile, kMarker},
    {MP2::OBJ_EYEMAGI,             kMarkerFile, kMarker},
    {MP2::OBJ_ARENA,               kMarkerFile, kMarker},
    {MP2::OBJ_BARROWMOUNDS,        kMarkerFile, kMarker},
    {MP2::OBJ_TRAVELLERTENT,       kMarkerFile, kMarker},
    {MP2::OBJ_FIREALTAR,           kMarkerFile, kMarker},
    {MP2::OBJ_AIRALTAR,            kMarkerFile, kMarker},
    {MP2::OBJ_EARTHALTAR,          kMarkerFile, kMarker},
    {MP2::OBJ_WATERALTAR,          kMarkerFile, kMarker},
    {MP2::OBJ_STABLES,             kMarkerFile, kMarker},
    {MP2::OBJ_ALCHEMYTOWER,        kMarkerFile, kMarker},
    {MP2::OBJ_BUOY,                kMarkerFile, kMarker},
    {MP2::OBJ_DERELICTSHIP,        kMarkerFile, kMarker},
    {MP2::OBJ_MERMAID,             kMarkerFile, kMarker},
};
// clang-format on

// The first object byte of a file, as a tile record holds it.
std::uint8_t SetOf(std::string_view file) {
  const ExpansionFilesKnown expansion;
  const ICN::icn_t icn = ICN::FromString((std::string(file) + ".ICN").c_str());
  for (int set = 1; set < 256; ++set)
    if (Maps::IcnOfAddonObject(static_cast<std::uint8_t>(set)) == icn) return static_cast<std::uint8_t>(set);
  return 0;
}

// A body that the game reads nothing else into: it blocks every side and no object takes it for the sprite that
// draws it. The markers found so stand still as well: of their files only the cracked ground's animates such a
// body, far past its two markers.
bool isPlainBody(std::string_view file, int frame) {
  const auto index = static_cast<std::uint8_t>(frame);
  const ICN::icn_t icn = ICN::FromString((std::string(file) + ".ICN").c_str());
  if (Maps::GetSpritePassableSides(icn, index) != 0) return false;
  Maps::Tiles tile;
  tile.AddLevel1Addon(Maps::TilesAddon(0, 1, SetOf(file), index));
  for (int object = MP2::OBJ_ZERO; object <= 0xFF; ++object)
    if (tile.FindObjectAddon(static_cast<std::uint8_t>(object)) != nullptr) return false;
  return true;
}

// The table with every marker given its sprite: the first plain body of its file that is no other site's.
const std::vector<Site>& Sites() {
  static const std::vector<Site> kResolved = [] {
    std::vector<Site> sites(std::begin(kSites), std::end(kSites));
    auto taken = [&sites](std::string_view file, int frame) {
      return std::any_of(sites.begin(), sites.end(),
                         [file, frame](const Site& s) { return s.file == file && s.frame == frame; });
    };
    for (Site& site : sites) {
      if (site.frame != kMarker) continue;
      int frame = 0;
      while (taken(site.file, frame) || !isPlainBody(site.file, frame)) ++frame;
      site.frame = frame;
    }
    return sites;
  }();
  return kResolved;
}

// The action tile's row of the object laid on that ground.
const Site* FindSite(std::uint8_t object, std::uint16_t ground) {
  const auto& sites = Sites();
  const auto it = std::find_if(sites.begin(), sites.end(), [object, ground](const Site& s) {
    return s.object == object && s.side == kAction && (s.ground == 0 || (s.ground & ground) != 0);
  });
  return it == sites.end() ? nullptr : &*it;
}

const Site* FindSiteSprite(std::string_view file, int frame) {
  const auto& sites = Sites();
  const auto it = std::find_if(sites.begin(), sites.end(),
                               [file, frame](const Site& s) { return s.file == file && s.frame == frame; });
  return it == sites.end() ? nullptr : &*it;
}

SiteSprite SpriteOf(const Site& site) {
  if (site.built_set != 0) return SiteSprite{site.built_set, 0};
  return SiteSprite{SetOf(site.file), static_cast<std::uint8_t>(site.frame)};
}

// Parts that several sites are built of, on a tile of 32 x 32 standing on its lower edge.

// A house: walls from (x, y) of w x h under a gable h_roof high, a door in the middle.
void House(Canvas& c, int x, int y, int w, int h, Pixel wall, Pixel roof, int h_roof) {
  c.FillRect(x, y, w, h, wall);
  c.Triangle(x - 2, y, x + w + 1, y, x + w / 2, y - h_roof, roof);
  c.FillRect(x + w / 2 - 2, y + h - 6, 4, 6, kDeepBrown);
}

// A small person: head at (x, y), body below in a colour.
void Figure(Canvas& c, int x, int y, Pixel body) {
  c.Disc(x, y, 2, kPeach);
  c.FillRect(x - 2, y + 3, 5, 7, body);
  c.FillRect(x - 2, y + 10, 2, 3, kDeepBrown);
  c.FillRect(x + 1, y + 10, 2, 3, kDeepBrown);
}

// The wide sites: what lies on a picture of three tiles around the middle one, which their look is pasted on.

// Bones strewn beside the skull: a thighbone on the left, a ribcage on the right.
void AroundSkeleton(Canvas& c) {
  c.Line(8, 27, 26, 23, kParchment, 2);
  c.Disc(8, 27, 2, kWhite);
  c.Disc(26, 23, 2, kWhite);
  c.Line(12, 30, 19, 30, kWhite, 1);
  c.Line(66, 25, 90, 25, kParchment, 2);
  for (int x = 70; x <= 86; x += 4) {
    c.Line(x, 25, x - 3, 17, kWhite, 1);
    c.Line(x, 25, x - 3, 31, kWhite, 1);
  }
}

// The sand runs on under a second palm on the left and to reeds at the water's far end on the right.
void AroundOasis(Canvas& c) {
  c.Ellipse(48, 26, 46, 5, kSand);
  c.Line(16, 27, 19, 8, kDarkBrown, 2);
  for (const auto& [dx, dy] : std::array<std::array<int, 2>, 4>{{{-8, 3}, {8, 3}, {-6, -3}, {6, -3}}})
    c.Line(19, 8, 19 + dx, 8 + dy, kGreen, 2);
  c.Ellipse(72, 26, 8, 3, kBrightWater);
  for (const int x : {78, 81, 84}) c.Line(x, 27, x + 1, 15, kOlive, 1);
}

// The ring goes on beyond the middle stones, on the same green.
void AroundStandingStones(Canvas& c) {
  c.Ellipse(48, 26, 46, 5, kGrass);
  for (const auto& [x, y, h] :
       std::array<std::array<int, 3>, 4>{{{10, 15, 13}, {22, 12, 15}, {70, 13, 15}, {82, 16, 12}}}) {
    c.FillRect(x, y, 4, h, kMidGrey);
    c.FillRect(x, y, 1, h, kLightGrey);
  }
}

// Muddy banks round the pool, with reeds and hoof prints.
void AroundWateringHole(Canvas& c) {
  c.Ellipse(48, 24, 46, 7, kBrown);
  c.Ellipse(48, 24, 36, 4, kSea);
  for (const int x : {8, 11, 86, 89}) c.Line(x, 26, x + 1, 13, kOlive, 1);
  for (const int x : {18, 24, 70, 76}) c.FillRect(x, 29, 2, 2, kDeepBrown);
}

// The hill a mine is dug into, with rocks on its flanks.
void MineHill(Canvas& c) {
  c.Ellipse(48, 44, 47, 36, kDarkBrown);
  c.Ellipse(12, 27, 5, 3, kMidGrey);
  c.Ellipse(22, 21, 3, 2, kGrey);
  c.Ellipse(86, 23, 5, 3, kMidGrey);
}

// A working mine: a timber hut and a lantern on its left flank, an empty cart on the rails at its right. The flanks
// are shared by mines of every yield, which only the mark on the body shows.
void AroundMine(Canvas& c) {
  MineHill(c);
  House(c, 5, 19, 15, 11, kTan, kRust, 6);
  c.FillRect(26, 12, 1, 19, kDarkBrown);
  c.Disc(26, 11, 2, kYellow);
  c.Line(64, 29, 95, 29, kSilver, 1);
  c.Line(64, 31, 95, 31, kSilver, 1);
  c.FillRect(72, 20, 14, 8, kDarkGrey);
  c.Frame(72, 20, 14, 8, kNearBlack);
  c.FillRect(73, 21, 12, 2, kNearBlack);
  c.Disc(75, 29, 2, kNearBlack);
  c.Disc(83, 29, 2, kNearBlack);
}

// An abandoned mine: a dead tree on its left flank, a warning board and a cart on its side at its right.
void AroundAbandonedMine(Canvas& c) {
  MineHill(c);
  c.Line(14, 31, 14, 10, kGrey, 2);
  c.Line(14, 16, 7, 10, kGrey, 1);
  c.Line(14, 13, 21, 7, kGrey, 1);
  c.Line(14, 20, 22, 16, kGrey, 1);
  c.FillRect(72, 14, 2, 17, kTan);
  c.FillRect(66, 9, 16, 8, kParchment);
  c.Line(67, 10, 80, 15, kDarkRed, 1);
  c.Line(67, 15, 80, 10, kDarkRed, 1);
  c.FillRect(82, 24, 10, 6, kDeepBrown);
  c.Disc(86, 22, 2, kNearBlack);
}

// A stepped stone altar with its element's sign above the top step.
template <void (*kSign)(Canvas&)>
void PaintAltar(Canvas& c) {
  c.FillRect(4, 26, 24, 5, kMidGrey);
  c.FillRect(7, 21, 18, 5, kLightGrey);
  c.FillRect(10, 17, 12, 4, kSilver);
  c.Frame(4, 26, 24, 5, kDarkGrey);
  kSign(c);
}

// A small stone shrine, open at the front, roofed in its colour with its number of circles over the door.
template <int kCircles, Pixel kColour>
void PaintShrine(Canvas& c) {
  c.FillRect(7, 14, 18, 17, kLightGrey);
  c.Triangle(5, 14, 26, 14, 16, 4, kColour);
  c.FillRect(12, 20, 8, 11, kNearBlack);
  c.Disc(16, 25, 2, kColour);
  for (int i = 0; i < kCircles; ++i) {
    const int x = 16 + (2 * i - (kCircles - 1)) * 5 / 2;
    c.Disc(x, 17, 2, kColour);
  }
}

// A tree's trunk and round crown.
void Tree(Canvas& c, int cx, int crown_y, int radius, Pixel leaf) {
  c.FillRect(cx - 2, crown_y, 5, 31 - crown_y, kDarkBrown);
  c.Disc(cx, crown_y, radius, leaf);
}

// A tent of cloth on its base line, with a dark opening.
void Tent(Canvas& c, int cx, int base, int half, int height, Pixel cloth) {
  c.Triangle(cx - half, base, cx + half, base, cx, base - height, cloth);
  c.Triangle(cx - 3, base, cx + 3, base, cx, base - height / 2, kNearBlack);
}

// A hill of a colour filling the lower part of the tile.
void Hill(Canvas& c, int top, Pixel ground) {
  c.Ellipse(16, 31 + (31 - top) / 3, 15, 31 - top + (31 - top) / 3, ground);
}

// A skull and scattered bones.
void PaintSkeleton(Canvas& c) {
  c.Disc(12, 21, 5, kWhite);
  c.FillRect(10, 25, 5, 3, kWhite);
  c.FillRect(10, 20, 2, 2, kNearBlack);
  c.FillRect(14, 20, 2, 2, kNearBlack);
  c.Line(18, 27, 29, 23, kParchment, 2);
  c.Disc(18, 27, 1, kWhite);
  c.Disc(29, 23, 1, kWhite);
  c.Line(3, 29, 9, 30, kParchment, 2);
}

// A palm beside a pool in the sand.
void PaintOasis(Canvas& c) {
  c.Ellipse(16, 26, 14, 5, kSand);
  c.Ellipse(18, 26, 9, 3, kBrightWater);
  c.Line(9, 27, 11, 9, kDarkBrown, 2);
  for (const auto& [dx, dy] : std::array<std::array<int, 2>, 4>{{{-8, 3}, {8, 3}, {-6, -3}, {6, -3}}})
    c.Line(11, 9, 11 + dx, 9 + dy, kGreen, 2);
}

// A ring of tall stones.
void PaintStandingStones(Canvas& c) {
  c.Ellipse(16, 26, 14, 4, kGrass);
  for (const auto& [x, y, h] :
       std::array<std::array<int, 3>, 5>{{{4, 16, 11}, {10, 12, 12}, {17, 11, 13}, {24, 13, 12}, {27, 19, 9}}}) {
    c.FillRect(x, y, 4, h, kMidGrey);
    c.FillRect(x, y, 1, h, kLightGrey);
  }
}

// Water bursting up between rocks.
void PaintArtesianSpring(Canvas& c) {
  c.Ellipse(16, 27, 13, 4, kBrightWater);
  c.Ellipse(6, 26, 5, 4, kMidGrey);
  c.Ellipse(26, 26, 5, 4, kMidGrey);
  c.FillRect(14, 6, 4, 20, kBrightWater);
  c.FillRect(15, 6, 1, 20, kFoam);
  c.Line(16, 6, 9, 14, kFoam, 2);
  c.Line(16, 6, 23, 14, kFoam, 2);
}

// A muddy pool with reeds.
void PaintWateringHole(Canvas& c) {
  c.Ellipse(16, 24, 14, 7, kBrown);
  c.Ellipse(16, 24, 11, 5, kSea);
  for (const int x : {4, 6, 27}) c.Line(x, 24, x + 1, 13, kOlive, 1);
  c.Ellipse(13, 23, 4, 1, kFoam);
}

// A golden oil lamp with a wisp of smoke.
void PaintGenieLamp(Canvas& c) {
  c.Ellipse(15, 25, 9, 4, kGold);
  c.Triangle(22, 24, 30, 20, 23, 27, kGold);
  c.Ellipse(15, 21, 4, 2, kOchre);
  c.Line(6, 24, 3, 20, kOchre, 2);
  c.Line(29, 19, 26, 13, kLilac, 2);
  c.Line(26, 13, 29, 7, kLilac, 2);
}

// A chest with a domed lid, iron bands and a lock.
void PaintTreasureChest(Canvas& c) {
  c.FillRect(6, 18, 20, 12, kBrown);
  c.Ellipse(16, 18, 10, 5, kLeather);
  c.FillRect(6, 18, 20, 1, kDeepBrown);
  c.FillRect(9, 13, 2, 17, kGold);
  c.FillRect(21, 13, 2, 17, kGold);
  c.FillRect(14, 18, 4, 4, kYellow);
  c.Set(15, 20, kNearBlack);
}

// A basin of water with a jet from the column: the game cycles the water's colours.
void PaintFountain(Canvas& c) {
  c.Ellipse(16, 26, 14, 5, kGrey);
  c.Ellipse(16, 25, 11, 3, kSea);
  c.FillRect(14, 13, 4, 12, kLightGrey);
  c.Ellipse(16, 13, 6, 2, kGrey);
  c.FillRect(15, 4, 2, 9, kBrightWater);
  c.Line(16, 4, 10, 11, kDeepSea, 1);
  c.Line(16, 4, 22, 11, kDeepSea, 1);
  c.FillRect(9, 24, 3, 1, kFoam);
}

// A monolith with a glowing ring: the game cycles the glow.
void PaintStoneLiths(Canvas& c) {
  c.FillRect(10, 4, 12, 27, kDarkGrey);
  c.FillRect(10, 4, 2, 27, kMidGrey);
  c.Disc(16, 15, 5, kFoam);
  c.Disc(16, 15, 3, kDarkGrey);
  c.Ellipse(16, 30, 12, 2, kDarkGrey);
}

// A stone block with a barred window and an iron door.
void PaintJail(Canvas& c) {
  c.FillRect(5, 9, 22, 22, kMidGrey);
  c.Frame(5, 9, 22, 22, kDarkGrey);
  c.FillRect(9, 13, 14, 7, kNearBlack);
  for (int x = 10; x < 23; x += 3) c.FillRect(x, 13, 1, 7, kSilver);
  c.FillRect(12, 22, 8, 9, kCharcoal);
  c.FillRect(12, 25, 8, 1, kSilver);
}

// A signpost: a board with two lines of writing on a post.
void PaintSign(Canvas& c) {
  c.FillRect(15, 14, 3, 17, kDarkBrown);
  c.FillRect(5, 6, 22, 10, kTan);
  c.Frame(5, 6, 22, 10, kDarkBrown);
  for (const int y : {9, 12}) c.FillRect(8, y, 16, 1, kDeepBrown);
}

// A lion's body lying down under a head in a striped cloth.
void PaintSphinx(Canvas& c) {
  c.FillRect(8, 21, 22, 8, kSand);
  c.FillRect(2, 27, 10, 3, kSand);
  c.Disc(9, 14, 5, kPeach);
  c.Triangle(2, 19, 16, 19, 9, 6, kGold);
  c.Disc(9, 15, 3, kPeach);
  c.Line(4, 12, 5, 19, kBlue, 1);
  c.Line(14, 12, 13, 19, kBlue, 1);
  c.FillRect(8, 15, 1, 1, kNearBlack);
  c.FillRect(11, 15, 1, 1, kNearBlack);
}

// A workshop with a great green flask at its side and bubbles above it.
void PaintAlchemyLab(Canvas& c) {
  House(c, 3, 15, 15, 16, kLightGrey, kSlate, 8);
  c.Disc(24, 25, 6, kGreen);
  c.FillRect(22, 13, 4, 8, kIce);
  c.Disc(23, 9, 2, kPaleGreen);
  c.Disc(26, 4, 1, kPaleGreen);
  c.FillRect(22, 22, 3, 2, kPaleGreen);
}

// A shed with a round saw blade and a pile of logs.
void PaintSawmill(Canvas& c) {
  House(c, 2, 16, 14, 15, kTan, kBrown, 7);
  c.Disc(23, 18, 7, kSilver);
  for (int a = 0; a < 8; ++a) {
    static constexpr int kTeeth[8][2] = {{0, -8}, {6, -6}, {8, 0}, {6, 6}, {0, 8}, {-6, 6}, {-8, 0}, {-6, -6}};
    c.Disc(23 + kTeeth[a][0], 18 + kTeeth[a][1], 1, kSilver);
  }
  c.Disc(23, 18, 2, kDarkGrey);
  for (const int x : {17, 22, 27}) c.Disc(x, 29, 2, kDarkBrown);
}

// A rock face like a horned head, its mouth aglow.
void PaintDaemonCave(Canvas& c) {
  Hill(c, 8, kDarkGrey);
  c.Triangle(6, 14, 10, 14, 4, 3, kCharcoal);
  c.Triangle(22, 14, 26, 14, 28, 3, kCharcoal);
  c.Ellipse(16, 27, 7, 5, kDarkRed);
  c.Ellipse(16, 28, 4, 3, kFire);
  c.FillRect(10, 16, 3, 2, kYellow);
  c.FillRect(19, 16, 3, 2, kYellow);
}

// A ring of red-capped mushrooms round a sparkle.
void PaintFaerieRing(Canvas& c) {
  c.Ellipse(16, 24, 14, 6, kLeaf);
  for (int i = 0; i < 8; ++i) {
    static constexpr int kRing[8][2] = {{3, 24}, {7, 20}, {13, 18}, {20, 18}, {26, 20}, {29, 25}, {23, 29}, {9, 29}};
    c.FillRect(kRing[i][0], kRing[i][1], 1, 3, kWhite);
    c.Ellipse(kRing[i][0], kRing[i][1], 2, 1, kRed);
  }
  c.Line(16, 10, 16, 18, kYellow);
  c.Line(12, 14, 20, 14, kYellow);
  c.Set(16, 14, kWhite);
}

// A round white pavilion on columns under a green dome.
void PaintGazebo(Canvas& c) {
  c.Ellipse(16, 28, 13, 3, kLightGrey);
  for (const int x : {5, 12, 19, 26}) c.FillRect(x, 14, 2, 14, kWhite);
  c.Ellipse(16, 14, 14, 3, kSilver);
  c.Ellipse(16, 12, 11, 8, kGreen);
  c.FillRect(5, 12, 23, 3, kSilver);
  c.FillRect(15, 1, 2, 4, kGold);
}

// Headstones and a cross on dark earth behind a fence.
void PaintGraveyard(Canvas& c) {
  c.Ellipse(16, 25, 15, 6, kDeepBrown);
  for (const int x : {4, 12, 20}) {
    c.FillRect(x, 17, 6, 9, kGrey);
    c.Ellipse(x + 3, 17, 3, 2, kGrey);
  }
  c.FillRect(27, 12, 2, 14, kLightGrey);
  c.FillRect(25, 15, 6, 2, kLightGrey);
  for (int x = 1; x < 32; x += 4) c.FillRect(x, 27, 1, 4, kDarkBrown);
  c.FillRect(0, 28, 32, 1, kDarkBrown);
}

// A hut with a target and an arrow in it.
void PaintArcherHouse(Canvas& c) {
  House(c, 2, 16, 14, 15, kTan, kForest, 8);
  c.Disc(24, 20, 7, kWhite);
  c.Disc(24, 20, 5, kRed);
  c.Disc(24, 20, 3, kWhite);
  c.Disc(24, 20, 1, kRed);
  c.FillRect(23, 27, 2, 4, kDarkBrown);
  c.Line(24, 20, 31, 13, kDarkBrown, 1);
  c.Line(30, 12, 31, 15, kWhite, 1);
}

// A leaning heap of sticks and green hide.
void PaintGoblinHut(Canvas& c) {
  c.Triangle(3, 30, 25, 30, 10, 8, kDarkOlive);
  for (const int x : {3, 9, 15, 21}) c.Line(x, 30, 10, 6, kDarkBrown, 1);
  c.Triangle(8, 30, 14, 30, 11, 20, kNearBlack);
  c.Disc(25, 25, 3, kOlive);
  c.FillRect(23, 24, 1, 1, kRed);
  c.FillRect(26, 24, 1, 1, kRed);
}

// A stone cottage dug into a turf hill, a round door and a pick.
void PaintDwarfCottage(Canvas& c) {
  Hill(c, 10, kGrass);
  c.FillRect(7, 17, 18, 14, kMidGrey);
  c.Hatch(7, 17, 18, 14, kGrey, 4);
  c.Disc(16, 26, 4, kDarkBrown);
  c.FillRect(12, 26, 9, 5, kDarkBrown);
  c.Line(26, 30, 30, 18, kDarkBrown, 1);
  c.Line(27, 17, 31, 21, kSilver, 2);
}

// A cottage under a thatch with a chimney and a fence.
void PaintPeasantHut(Canvas& c) {
  House(c, 5, 16, 18, 14, kParchment, kOchre, 9);
  c.Hatch(4, 8, 22, 8, kUmber, 3);
  c.FillRect(19, 6, 3, 6, kRust);
  for (int x = 24; x < 32; x += 3) c.FillRect(x, 24, 1, 7, kBrown);
  c.FillRect(24, 26, 8, 1, kBrown);
}

// Dark red towers with a dragon's wings spread over the gate.
void PaintDragonCity(Canvas& c) {
  c.FillRect(3, 14, 26, 17, kDarkRed);
  for (const int x : {3, 24}) {
    c.FillRect(x, 8, 6, 23, kCrimson);
    c.Triangle(x - 1, 8, x + 6, 8, x + 3, 1, kNearBlack);
  }
  c.Triangle(9, 16, 16, 12, 10, 4, kRed);
  c.Triangle(23, 16, 16, 12, 22, 4, kRed);
  c.Disc(16, 13, 2, kRed);
  c.FillRect(13, 22, 6, 9, kNearBlack);
}

// A striped tower on rocks with its lamp alight.
void PaintLighthouse(Canvas& c) {
  c.Ellipse(16, 29, 12, 3, kDarkGrey);
  c.FillRect(12, 9, 9, 21, kWhite);
  for (const int y : {13, 21}) c.FillRect(12, y, 9, 4, kRed);
  c.FillRect(11, 4, 11, 5, kYellow);
  c.Triangle(11, 4, 22, 4, 16, 0, kRed);
  c.Line(22, 6, 31, 3, kCream, 1);
  c.Line(11, 6, 1, 3, kCream, 1);
}

// A mill house with its wheel in a stream.
void PaintWaterWheel(Canvas& c) {
  c.FillRect(0, 27, 32, 5, kSea);
  House(c, 2, 14, 14, 14, kTan, kRust, 8);
  c.Disc(23, 21, 8, kBrown);
  c.Disc(23, 21, 6, Canvas::kClear);
  for (const auto& [dx, dy] : std::array<std::array<int, 2>, 4>{{{6, 0}, {0, 6}, {4, 4}, {4, -4}}}) {
    c.Line(23 - dx, 21 - dy, 23 + dx, 21 + dy, kDarkBrown, 1);
  }
  c.FillRect(17, 28, 12, 1, kFoam);
}

// A tall stone needle with signs cut in it.
void PaintObelisk(Canvas& c) {
  c.Ellipse(16, 29, 9, 2, kDarkGrey);
  c.FillRect(12, 7, 8, 22, kLightGrey);
  c.Triangle(12, 7, 19, 7, 16, 1, kSilver);
  for (const int y : {11, 16, 21}) c.FillRect(15, y, 2, 3, kPurple);
}

// Two columns under a roof, a violet orb on a stand between them.
void PaintOracle(Canvas& c) {
  c.FillRect(4, 27, 24, 4, kLightGrey);
  c.FillRect(5, 10, 3, 17, kWhite);
  c.FillRect(24, 10, 3, 17, kWhite);
  c.Triangle(2, 10, 29, 10, 16, 3, kSilver);
  c.FillRect(15, 21, 2, 6, kGold);
  c.Disc(16, 17, 5, kViolet);
  c.Disc(14, 15, 1, kLilac);
}

// A hull broken on the sand, its ribs bare and its mast snapped.
void PaintShipwreck(Canvas& c) {
  c.Ellipse(16, 28, 15, 3, kSand);
  c.Triangle(2, 20, 20, 20, 6, 29, kDarkBrown);
  c.FillRect(6, 20, 14, 9, kDarkBrown);
  for (const int x : {20, 24, 28}) c.Line(x, 28, x - 2, 18, kBrown, 1);
  c.Line(12, 20, 17, 6, kBrown, 2);
  c.Triangle(17, 6, 25, 10, 17, 13, kGrey);
}

// A low, wide tent of sand-coloured cloth with stripes.
void PaintDesertTent(Canvas& c) {
  c.Triangle(1, 29, 31, 29, 16, 11, kCream);
  for (int x = 5; x < 29; x += 6) c.Line(x, 29, 16, 11, kOchre, 1);
  c.Triangle(12, 29, 20, 29, 16, 19, kDeepBrown);
  c.FillRect(15, 7, 1, 5, kDarkBrown);
}

// Two covered wagons by a fire.
void PaintWagonCamp(Canvas& c) {
  for (const int x : {2, 17}) {
    c.FillRect(x, 20, 13, 5, kBrown);
    c.Ellipse(x + 6, 19, 7, 6, kParchment);
    c.FillRect(x, 19, 13, 1, kTan);
    c.Disc(x + 3, 27, 3, kDarkBrown);
    c.Disc(x + 10, 27, 3, kDarkBrown);
  }
  c.Triangle(14, 31, 18, 31, 16, 25, kFire);
}

// A tower with four sails crossed.
void PaintWindmill(Canvas& c) {
  c.Triangle(9, 31, 23, 31, 16, 10, kLightGrey);
  c.FillRect(14, 24, 4, 7, kDarkBrown);
  c.Line(5, 3, 27, 25, kParchment, 3);
  c.Line(27, 3, 5, 25, kParchment, 3);
  c.Disc(16, 14, 2, kNearBlack);
}

// A wooden lookout on four legs under a small roof.
void PaintWatchTower(Canvas& c) {
  for (const int x : {8, 22}) c.Line(x, 31, x + (x < 16 ? 3 : -3), 12, kDarkBrown, 2);
  c.Line(10, 22, 21, 26, kBrown, 1);
  c.Line(21, 22, 10, 26, kBrown, 1);
  c.FillRect(7, 9, 18, 5, kBrown);
  c.Frame(7, 9, 18, 5, kDeepBrown);
  c.Triangle(5, 9, 26, 9, 16, 1, kRust);
}

// A tree with a hut in its crown and a ladder up.
void PaintTreeHouse(Canvas& c) {
  Tree(c, 16, 13, 12, kGreen);
  House(c, 11, 10, 10, 8, kTan, kRust, 5);
  c.Line(20, 31, 18, 18, kParchment, 1);
  c.Line(23, 31, 21, 18, kParchment, 1);
  for (const int y : {21, 25, 29}) c.Line(19, y, 22, y, kParchment, 1);
}

// A giant tree with huts on its branches and a rope bridge.
void PaintTreeCity(Canvas& c) {
  c.FillRect(13, 10, 6, 21, kDarkBrown);
  c.Disc(16, 9, 10, kForest);
  c.Disc(5, 17, 5, kForest);
  c.Disc(27, 17, 5, kForest);
  for (const auto& [x, y] : std::array<std::array<int, 2>, 3>{{{3, 17}, {24, 17}, {13, 6}}}) {
    c.FillRect(x, y, 6, 5, kTan);
    c.Triangle(x - 1, y, x + 6, y, x + 3, y - 3, kRust);
  }
  c.Line(9, 21, 24, 21, kParchment, 1);
}

// Broken columns among fallen stones.
void PaintRuins(Canvas& c) {
  c.Ellipse(16, 28, 15, 3, kGrey);
  for (const auto& [x, h] : std::array<std::array<int, 2>, 3>{{{4, 18}, {13, 10}, {22, 15}}}) {
    c.FillRect(x, 28 - h, 5, h, kLightGrey);
    c.Triangle(x, 28 - h, x + 5, 28 - h, x + 5, 26 - h, kLightGrey);
  }
  c.FillRect(10, 25, 9, 3, kSilver);
  c.Disc(28, 26, 2, kSilver);
}

// A palisade of sharpened stakes round a gate with a flag.
void PaintFort(Canvas& c) {
  for (int x = 2; x < 30; x += 4) {
    c.FillRect(x, 14, 4, 17, kBrown);
    c.Triangle(x, 14, x + 3, 14, x + 1, 10, kBrown);
    c.FillRect(x + 3, 14, 1, 17, kDeepBrown);
  }
  c.FillRect(12, 21, 8, 10, kNearBlack);
  c.FillRect(15, 1, 1, 10, kDarkBrown);
  c.FillRect(16, 1, 6, 4, kRed);
}

// A stall under a striped awning, sacks on its counter and a coin sign.
void PaintTradingPost(Canvas& c) {
  c.FillRect(4, 19, 24, 12, kBrown);
  c.FillRect(5, 13, 2, 8, kDarkBrown);
  c.FillRect(25, 13, 2, 8, kDarkBrown);
  for (int x = 3; x < 29; x += 4) c.FillRect(x, 9, 4, 5, (x / 4) % 2 ? kRed : kWhite);
  c.Disc(10, 18, 3, kParchment);
  c.Disc(17, 18, 3, kGold);
  c.Disc(23, 18, 2, kParchment);
  c.Disc(16, 4, 3, kGold);
  c.FillRect(16, 3, 1, 3, kOchre);
}

// A mine's mouth in the left half of its hill, framed in timbers of a colour: the map draws the mark of what the
// mine yields in the right half, beside it.
void MineMouth(Canvas& c, Pixel timber) {
  Hill(c, 6, kDarkBrown);
  c.FillRect(3, 15, 10, 17, kNearBlack);
  c.FillRect(1, 14, 2, 18, timber);
  c.FillRect(13, 14, 2, 18, timber);
  c.FillRect(1, 12, 14, 3, timber);
}

// A mine's mouth propped open, rails running out of it.
void PaintMine(Canvas& c) {
  MineMouth(c, kTan);
  for (int y = 24; y < 32; y += 3) c.FillRect(4, y, 8, 1, kBrown);
  c.Line(5, 31, 5, 22, kSilver, 1);
  c.Line(10, 31, 10, 22, kSilver, 1);
}

// A mine's mouth boarded up across its timbers, a web in the corner.
void PaintAbandonedMine(Canvas& c) {
  MineMouth(c, kBrown);
  c.Line(3, 18, 12, 30, kTan, 2);
  c.Line(12, 18, 3, 30, kTan, 2);
  c.Line(15, 10, 20, 16, kSilver, 1);
  c.Line(18, 9, 18, 16, kSilver, 1);
}

// A round hut under a tall cone of straw.
void PaintThatchedHut(Canvas& c) {
  c.Ellipse(16, 26, 11, 5, kTan);
  c.FillRect(5, 19, 23, 8, kTan);
  c.Triangle(2, 20, 30, 20, 16, 2, kOchre);
  for (int x = 6; x < 28; x += 4) c.Line(x, 20, 16, 3, kUmber, 1);
  c.FillRect(14, 23, 5, 8, kDeepBrown);
}

// A squat stone figure with golden eyes on a plinth.
void PaintIdol(Canvas& c) {
  c.FillRect(8, 26, 16, 5, kDarkGrey);
  c.FillRect(11, 12, 10, 14, kOlive);
  c.Disc(16, 10, 6, kOlive);
  c.FillRect(12, 8, 3, 2, kYellow);
  c.FillRect(18, 8, 3, 2, kYellow);
  c.FillRect(14, 13, 5, 1, kNearBlack);
  c.FillRect(8, 15, 3, 7, kOlive);
  c.FillRect(21, 15, 3, 7, kOlive);
}

// A broad tree heavy with golden fruit.
void PaintTreeOfKnowledge(Canvas& c) {
  Tree(c, 16, 13, 12, kDarkGreen);
  for (const auto& [x, y] :
       std::array<std::array<int, 2>, 6>{{{9, 9}, {16, 5}, {22, 10}, {11, 16}, {20, 17}, {16, 12}}})
    c.Disc(x, y, 2, kYellow);
}

// A hut on stilts with a mask on a pole beside it.
void PaintWitchDoctorsHut(Canvas& c) {
  for (const int x : {6, 18}) c.FillRect(x, 22, 2, 9, kDarkBrown);
  House(c, 4, 14, 16, 9, kLeather, kOlive, 8);
  c.FillRect(26, 8, 2, 23, kDarkBrown);
  c.Ellipse(27, 9, 4, 5, kRed);
  c.FillRect(25, 8, 1, 2, kNearBlack);
  c.FillRect(28, 8, 1, 2, kNearBlack);
  c.FillRect(25, 12, 4, 1, kWhite);
  c.Line(23, 4, 21, 0, kYellow, 1);
  c.Line(31, 4, 31, 0, kYellow, 1);
}

// A marble front of four columns under a pediment, on steps.
void PaintTemple(Canvas& c) {
  c.FillRect(2, 27, 28, 4, kLightGrey);
  c.FillRect(4, 25, 24, 2, kSilver);
  for (const int x : {5, 11, 18, 24}) c.FillRect(x, 11, 3, 14, kWhite);
  c.FillRect(3, 9, 26, 3, kSilver);
  c.Triangle(3, 9, 28, 9, 16, 2, kWhite);
  c.Disc(16, 6, 1, kGold);
}

// A stone fort with battlements on a green hill.
void PaintHillFort(Canvas& c) {
  Hill(c, 16, kGreen);
  c.FillRect(7, 9, 18, 12, kGrey);
  for (int x = 7; x < 25; x += 4) c.FillRect(x, 6, 2, 3, kGrey);
  c.FillRect(14, 14, 4, 7, kNearBlack);
  c.Frame(7, 9, 18, 12, kDarkGrey);
}

// A round green door in a grassy bank with a round window.
void PaintHalflingHole(Canvas& c) {
  Hill(c, 6, kLeaf);
  c.Disc(14, 23, 6, kBrown);
  c.Disc(14, 23, 5, kGreen);
  c.FillRect(8, 23, 13, 8, kGreen);
  c.Disc(17, 24, 1, kGold);
  c.Disc(24, 17, 3, kCream);
  c.Line(21, 17, 27, 17, kBrown, 1);
}

// Red tents under crossed swords.
void PaintMercenaryCamp(Canvas& c) {
  Tent(c, 8, 30, 8, 13, kCrimson);
  Tent(c, 23, 30, 8, 13, kCrimson);
  c.Line(9, 3, 23, 13, kSilver, 2);
  c.Line(23, 3, 9, 13, kSilver, 2);
  c.FillRect(8, 2, 3, 2, kGold);
  c.FillRect(21, 2, 3, 2, kGold);
}

// A pyramid of sand-coloured courses with a door at its foot.
void PaintPyramid(Canvas& c) {
  c.Triangle(1, 30, 31, 30, 16, 3, kSand);
  c.Triangle(16, 3, 31, 30, 20, 30, kOchre);
  for (const int y : {10, 17, 24}) c.FillRect(16 - (y - 3) / 2 + 1, y, y - 3, 1, kUmber);
  c.FillRect(14, 25, 4, 5, kDeepBrown);
}

// Black broken towers with ghost-lights in their windows and a skull over the gate.
void PaintCityOfTheDead(Canvas& c) {
  c.FillRect(2, 15, 28, 16, kCharcoal);
  for (const auto& [x, top] : std::array<std::array<int, 2>, 3>{{{2, 6}, {13, 2}, {24, 8}}}) {
    c.FillRect(x, top, 6, 31 - top, kNearBlack);
    c.Triangle(x, top, x + 6, top, x + 6, top + 3, Canvas::kClear);
    c.FillRect(x + 2, top + 5, 2, 2, kPaleGreen);
  }
  c.Disc(16, 21, 3, kWhite);
  c.FillRect(15, 21, 1, 1, kNearBlack);
  c.FillRect(17, 21, 1, 1, kNearBlack);
  c.FillRect(13, 25, 7, 6, kDeepNavy);
}

// A dug pit, the heap beside it and a spade stuck in the heap.
void PaintExcavation(Canvas& c) {
  c.Ellipse(12, 25, 11, 5, kBrown);
  c.Ellipse(12, 25, 8, 3, kNearBlack);
  c.Ellipse(26, 25, 6, 6, kLeather);
  c.Line(26, 20, 24, 5, kDarkBrown, 1);
  c.FillRect(22, 19, 5, 4, kSilver);
  c.FillRect(22, 4, 4, 1, kDarkBrown);
}

// A broken cart: one wheel off and lying beside it.
void PaintWagon(Canvas& c) {
  c.Line(3, 24, 22, 18, kBrown, 4);
  c.Disc(19, 25, 4, kDarkBrown);
  c.Disc(19, 25, 2, kTan);
  c.Ellipse(27, 29, 4, 2, kDarkBrown);
  c.Line(22, 18, 31, 14, kDarkBrown, 1);
  c.FillRect(7, 16, 4, 4, kParchment);
}

// A stone arch over water, a troll's face in the dark under it.
void PaintTrollBridge(Canvas& c) {
  c.FillRect(0, 26, 32, 6, kSea);
  c.FillRect(0, 11, 32, 7, kGrey);
  c.FillRect(0, 11, 32, 1, kLightGrey);
  c.FillRect(0, 18, 5, 10, kGrey);
  c.FillRect(27, 18, 5, 10, kGrey);
  c.Ellipse(16, 27, 11, 9, kNearBlack);
  c.FillRect(5, 18, 22, 3, kGrey);
  c.Disc(16, 25, 4, kOlive);
  c.FillRect(14, 24, 1, 1, kYellow);
  c.FillRect(18, 24, 1, 1, kYellow);
}

// A crooked black hut under a pointed hat of a roof, a cauldron at the door.
void PaintWitchsHut(Canvas& c) {
  c.FillRect(6, 16, 16, 15, kDarkOlive);
  c.Triangle(2, 17, 25, 17, 19, 0, kNearBlack);
  c.FillRect(2, 16, 24, 2, kNearBlack);
  c.FillRect(9, 20, 4, 4, kPaleGreen);
  c.Ellipse(26, 27, 5, 4, kNearBlack);
  c.Ellipse(26, 23, 4, 1, kGreen);
}

// A white palace under golden onion domes.
void PaintXanadu(Canvas& c) {
  c.FillRect(2, 17, 28, 14, kWhite);
  for (const auto& [x, r] : std::array<std::array<int, 2>, 3>{{{7, 4}, {16, 6}, {25, 4}}}) {
    c.FillRect(x - r + 1, 17 - r, 2 * r - 1, r + 1, kCream);
    c.Disc(x, 17 - r - 2, r, kGold);
    c.Triangle(x - 1, 15 - 2 * r, x + 1, 15 - 2 * r, x, 11 - 2 * r, kGold);
  }
  for (const int x : {6, 24}) c.Ellipse(x, 24, 1, 2, kBlue);
  c.Ellipse(16, 27, 3, 4, kBlue);
}

// A rock with a black mouth and nothing built at it.
void PaintCave(Canvas& c) {
  c.Triangle(0, 31, 31, 31, 14, 6, kMidGrey);
  c.Triangle(14, 6, 31, 31, 22, 31, kDarkGrey);
  c.Ellipse(15, 27, 7, 7, kNearBlack);
  c.FillRect(8, 27, 15, 5, kNearBlack);
}

// One sloping roof on two poles over a bedroll.
void PaintLeanTo(Canvas& c) {
  c.Line(4, 30, 4, 15, kDarkBrown, 2);
  c.Line(27, 30, 27, 22, kDarkBrown, 2);
  c.Line(1, 13, 31, 22, kLeaf, 4);
  c.Line(1, 15, 31, 24, kDarkGreen, 1);
  c.Ellipse(15, 28, 8, 2, kRed);
}

// A map maker's hut on an islet in the sea, an unrolled chart with a red cross before it.
void PaintMapMaker(Canvas& c) {
  Paint::Afloat(c);
  c.Ellipse(16, 24, 13, 4, kSand);
  House(c, 16, 10, 14, 15, kTan, kBlue, 7);
  c.FillRect(2, 14, 14, 11, kParchment);
  c.Frame(2, 14, 14, 11, kLeather);
  c.Line(4, 22, 9, 16, kBlue, 1);
  c.Line(9, 16, 14, 20, kBlue, 1);
  c.Line(10, 19, 13, 22, kRed, 1);
  c.Line(13, 19, 10, 22, kRed, 1);
}

// A round stone well under a little roof, its water glowing.
void PaintMagicWell(Canvas& c) {
  c.Ellipse(16, 26, 10, 4, kGrey);
  c.FillRect(6, 20, 21, 7, kGrey);
  c.Hatch(6, 20, 21, 7, kLightGrey, 4);
  c.Ellipse(16, 20, 10, 3, kBrightWater);
  c.Ellipse(16, 20, 6, 1, kFoam);
  c.FillRect(6, 8, 2, 12, kDarkBrown);
  c.FillRect(25, 8, 2, 12, kDarkBrown);
  c.Triangle(3, 9, 29, 9, 16, 1, kRust);
  c.Set(11, 14, kWhite);
  c.Set(20, 13, kWhite);
}

// Beds of bright flowers in a hedge, a sparkle over them.
void PaintMagicGarden(Canvas& c) {
  c.FillRect(2, 18, 28, 13, kForest);
  c.FillRect(5, 21, 22, 8, kDeepBrown);
  for (int i = 0; i < 8; ++i) {
    static constexpr Pixel kFlowers[] = {kRed, kYellow, kLilac, kWhite};
    c.Disc(7 + (i % 4) * 6, 23 + (i / 4) * 4, 1, kFlowers[i % 4]);
  }
  c.Line(16, 4, 16, 14, kYellow, 1);
  c.Line(11, 9, 21, 9, kYellow, 1);
  c.Disc(16, 9, 1, kWhite);
}

// A tall stone tower with a platform and a spyglass on top.
void PaintObservationTower(Canvas& c) {
  c.FillRect(11, 9, 10, 22, kGrey);
  c.Hatch(11, 9, 10, 22, kLightGrey, 5);
  c.FillRect(8, 7, 16, 3, kDarkGrey);
  for (int x = 8; x < 24; x += 3) c.FillRect(x, 5, 2, 2, kDarkGrey);
  c.Line(14, 5, 25, 0, kGold, 2);
  c.FillRect(14, 24, 4, 7, kNearBlack);
}

// A brick forge with a smoking chimney, fire in its door and an anvil.
void PaintFoundry(Canvas& c) {
  House(c, 2, 15, 18, 16, kRust, kDarkGrey, 6);
  c.FillRect(14, 3, 4, 9, kDarkRed);
  c.Disc(17, 1, 2, kGrey);
  c.Disc(21, 1, 1, kLightGrey);
  c.FillRect(9, 24, 4, 7, kFire);
  c.FillRect(22, 23, 9, 3, kNearBlack);
  c.FillRect(24, 26, 5, 5, kNearBlack);
}

// Two singers on a rock in the sea, a note in the air.
void PaintSirens(Canvas& c) {
  Paint::Afloat(c);
  c.Ellipse(16, 25, 10, 4, kDarkGrey);
  Figure(c, 11, 11, kPink);
  Figure(c, 21, 12, kRose);
  c.FillRect(26, 3, 1, 6, kWhite);
  c.Disc(25, 8, 1, kWhite);
  c.FillRect(27, 3, 2, 1, kWhite);
}

// A small violet hut under a tall star-strewn hat of a roof.
void PaintHutOfTheMagi(Canvas& c) {
  c.FillRect(8, 18, 16, 13, kViolet);
  c.Triangle(5, 19, 27, 19, 16, 0, kNavy);
  c.Set(14, 9, kYellow);
  c.Set(18, 13, kYellow);
  c.Set(12, 15, kYellow);
  c.FillRect(13, 22, 6, 9, kDeepNavy);
  c.FillRect(20, 21, 3, 3, kYellow);
}

// A great eye on a stone pillar.
void PaintEyeOfTheMagi(Canvas& c) {
  c.FillRect(13, 17, 6, 14, kGrey);
  c.FillRect(10, 28, 12, 3, kDarkGrey);
  c.Ellipse(16, 10, 13, 6, kWhite);
  c.Disc(16, 10, 5, kCornflower);
  c.Disc(16, 10, 2, kNearBlack);
  c.Set(14, 8, kWhite);
}

// A round amphitheatre of arches round a sand floor.
void PaintArena(Canvas& c) {
  c.Ellipse(16, 20, 15, 10, kTan);
  c.Ellipse(16, 18, 11, 6, kSand);
  for (int x = 3; x < 30; x += 5) c.FillRect(x, 24, 3, 4, kDeepBrown);
  c.Line(13, 14, 19, 20, kSilver, 1);
  c.Line(19, 14, 13, 20, kSilver, 1);
}

// Grassy burial mounds, one with a stone door.
void PaintBarrowMounds(Canvas& c) {
  c.Ellipse(9, 29, 9, 8, kGreen);
  c.Ellipse(23, 28, 9, 11, kGrass);
  c.FillRect(19, 22, 8, 9, kDarkGrey);
  c.FillRect(18, 21, 10, 2, kMidGrey);
  c.FillRect(5, 18, 2, 6, kLightGrey);
}

// A tall round tent striped blue and white with a pennant.
void PaintTravellersTent(Canvas& c) {
  c.Triangle(3, 30, 29, 30, 16, 5, kWhite);
  for (const int x : {8, 16, 24}) c.Triangle(x - 2, 30, x + 2, 30, 16, 5, kBlue);
  c.Triangle(13, 30, 19, 30, 16, 20, kNearBlack);
  c.FillRect(16, 0, 1, 6, kDarkBrown);
  c.Triangle(17, 0, 17, 4, 23, 2, kYellow);
}

// A flame.
void FireSign(Canvas& c) {
  c.Triangle(10, 17, 22, 17, 16, 2, kFire);
  c.Triangle(13, 17, 19, 17, 16, 8, kYellow);
}

// Clouds in a wind.
void AirSign(Canvas& c) {
  c.Disc(12, 11, 4, kWhite);
  c.Disc(19, 9, 5, kWhite);
  c.Line(8, 5, 14, 4, kSky, 1);
  c.Line(18, 14, 25, 14, kSky, 1);
}

// Two peaks, bare and wooded.
void EarthSign(Canvas& c) {
  c.Triangle(8, 17, 24, 17, 14, 5, kBrown);
  c.Triangle(16, 17, 26, 17, 21, 9, kDarkGreen);
}

// A drop of water.
void WaterSign(Canvas& c) {
  c.Disc(16, 13, 4, kBlue);
  c.Triangle(12, 12, 20, 12, 16, 3, kBlue);
  c.Set(14, 12, kIce);
}

// A red barn with a white-trimmed door, a horseshoe over it, a fence.
void PaintStables(Canvas& c) {
  House(c, 4, 14, 20, 17, kCrimson, kDarkRed, 8);
  c.FillRect(10, 20, 8, 11, kWhite);
  c.FillRect(11, 21, 6, 10, kDarkRed);
  c.Line(11, 21, 16, 30, kWhite, 1);
  c.Disc(14, 12, 3, kSilver);
  c.Disc(14, 13, 1, kCrimson);
  c.FillRect(13, 13, 3, 2, kCrimson);
  for (int x = 25; x < 32; x += 3) c.FillRect(x, 23, 1, 8, kTan);
  c.FillRect(25, 25, 7, 1, kTan);
}

// A slim violet tower with a flask in its window and green fumes from its top.
void PaintAlchemistsTower(Canvas& c) {
  c.FillRect(10, 10, 12, 21, kLilac);
  c.Triangle(8, 11, 24, 11, 16, 2, kPurple);
  c.Disc(16, 19, 3, kGreen);
  c.FillRect(15, 14, 2, 3, kIce);
  c.Disc(20, 1, 2, kPaleGreen);
  c.Disc(25, 4, 1, kPaleGreen);
  c.FillRect(14, 25, 4, 6, kDeepNavy);
}

// A red and white float with a bell, in a ring of ripples.
void PaintBuoy(Canvas& c) {
  Paint::Afloat(c);
  c.Triangle(10, 26, 22, 26, 16, 6, kRed);
  c.FillRect(12, 17, 9, 3, kWhite);
  c.Ellipse(16, 26, 7, 2, kDarkRed);
  c.Disc(16, 6, 2, kGold);
}

// A dark hull afloat, listing, its sail in tatters.
void PaintDerelictShip(Canvas& c) {
  Paint::Afloat(c);
  c.Triangle(3, 18, 29, 22, 7, 28, kDeepBrown);
  c.Triangle(29, 22, 7, 28, 26, 28, kDeepBrown);
  c.Line(16, 22, 14, 3, kDarkBrown, 2);
  c.Triangle(15, 5, 25, 8, 15, 15, kGrey);
  c.FillRect(19, 9, 3, 3, Canvas::kClear);
  c.FillRect(16, 12, 2, 2, Canvas::kClear);
}

// A mermaid on a rock: golden hair and a green fish's tail curled down into the sea.
void PaintMermaid(Canvas& c) {
  Paint::Afloat(c);
  c.Ellipse(11, 25, 9, 4, kDarkGrey);
  c.Disc(10, 9, 3, kPeach);
  c.FillRect(6, 6, 3, 10, kGold);
  c.FillRect(8, 12, 5, 6, kPeach);
  c.Line(10, 18, 17, 22, kGreen, 4);
  c.Line(17, 22, 23, 26, kGreen, 3);
  c.Triangle(22, 26, 29, 21, 28, 30, kGreen);
}

// Each site's look; a site missing here has its look painted elsewhere. A site with pieces beside its action tile
// also paints what lies around it, on a picture three tiles wide whose middle tile the look is pasted on.
struct Look {
  std::uint8_t object;
  void (*paint)(Canvas&);
  void (*around)(Canvas&) = nullptr;
};

// clang-format off
constexpr Look kLooks[] = {
//   object                      painter                what lies around
    {MP2::OBJ_SKELETON,          PaintSkeleton,         AroundSkeleton},
    {MP2::OBJ_OASIS,             PaintOasis,            AroundOasis},
    {MP2::OBJ_STANDINGSTONES,    PaintStandingStones,   AroundStandingStones},
    {MP2::OBJ_ARTESIANSPRING,    PaintArtesianSpring},
    {MP2::OBJ_WATERINGHOLE,      PaintWateringHole,     AroundWateringHole},
    {MP2::OBJ_GENIELAMP,         PaintGenieLamp},
    {MP2::OBJ_TREASURECHEST,     PaintTreasureChest},
    {MP2::OBJ_FOUNTAIN,          PaintFountain},
    {MP2::OBJ_STONELITHS,        PaintStoneLiths},
    {MP2::OBJ_JAIL,              PaintJail},
    {MP2::OBJ_SIGN,              PaintSign},
    {MP2::OBJ_SPHINX,            PaintSphinx},
    {MP2::OBJ_ALCHEMYLAB,        PaintAlchemyLab},
    {MP2::OBJ_SAWMILL,           PaintSawmill},
    {MP2::OBJ_DAEMONCAVE,        PaintDaemonCave},
    {MP2::OBJ_FAERIERING,        PaintFaerieRing},
    {MP2::OBJ_GAZEBO,            PaintGazebo},
    {MP2::OBJ_GRAVEYARD,         PaintGraveyard},
    {MP2::OBJ_ARCHERHOUSE,       PaintArcherHouse},
    {MP2::OBJ_GOBLINHUT,         PaintGoblinHut},
    {MP2::OBJ_DWARFCOTT,         PaintDwarfCottage},
    {MP2::OBJ_PEASANTHUT,        PaintPeasantHut},
    {MP2::OBJ_DRAGONCITY,        PaintDragonCity},
    {MP2::OBJ_LIGHTHOUSE,        PaintLighthouse},
    {MP2::OBJ_WATERWHEEL,        PaintWaterWheel},
    {MP2::OBJ_OBELISK,           PaintObelisk},
    {MP2::OBJ_ORACLE,            PaintOracle},
    {MP2::OBJ_SHRINE1,           PaintShrine<1, kCornflower>},
    {MP2::OBJ_SHRINE2,           PaintShrine<2, kGold>},
    {MP2::OBJ_SHRINE3,           PaintShrine<3, kRed>},
    {MP2::OBJ_SHIPWRECK,         PaintShipwreck},
    {MP2::OBJ_DESERTTENT,        PaintDesertTent},
    {MP2::OBJ_WAGONCAMP,         PaintWagonCamp},
    {MP2::OBJ_WINDMILL,          PaintWindmill},
    {MP2::OBJ_WATCHTOWER,        PaintWatchTower},
    {MP2::OBJ_TREEHOUSE,         PaintTreeHouse},
    {MP2::OBJ_TREECITY,          PaintTreeCity},
    {MP2::OBJ_RUINS,             PaintRuins},
    {MP2::OBJ_FORT,              PaintFort},
    {MP2::OBJ_TRADINGPOST,       PaintTradingPost},
    {MP2::OBJ_MINES,             PaintMine,             AroundMine},
    {MP2::OBJ_ABANDONEDMINE,     PaintAbandonedMine,    AroundAbandonedMine},
    {MP2::OBJ_THATCHEDHUT,       PaintThatchedHut},
    {MP2::OBJ_IDOL,              PaintIdol},
    {MP2::OBJ_TREEKNOWLEDGE,     PaintTreeOfKnowledge},
    {MP2::OBJ_WITCHDOCTORSHUT,   PaintWitchDoctorsHut},
    {MP2::OBJ_TEMPLE,            PaintTemple},
    {MP2::OBJ_HILLFORT,          PaintHillFort},
    {MP2::OBJ_HALFLINGHOLE,      PaintHalflingHole},
    {MP2::OBJ_MERCENARYCAMP,     PaintMercenaryCamp},
    {MP2::OBJ_PYRAMID,           PaintPyramid},
    {MP2::OBJ_CITYDEAD,          PaintCityOfTheDead},
    {MP2::OBJ_EXCAVATION,        PaintExcavation},
    {MP2::OBJ_WAGON,             PaintWagon},
    {MP2::OBJ_TROLLBRIDGE,       PaintTrollBridge},
    {MP2::OBJ_WITCHHUT,          PaintWitchsHut},
    {MP2::OBJ_XANADU,            PaintXanadu},
    {MP2::OBJ_CAVE,              PaintCave},
    {MP2::OBJ_LEANTO,            PaintLeanTo},
    {MP2::OBJ_MAGELLANMAPS,      PaintMapMaker},
    {MP2::OBJ_MAGICWELL,         PaintMagicWell},
    {MP2::OBJ_MAGICGARDEN,       PaintMagicGarden},
    {MP2::OBJ_OBSERVATIONTOWER,  PaintObservationTower},
    {MP2::OBJ_FREEMANFOUNDRY,    PaintFoundry},
    {MP2::OBJ_SIRENS,            PaintSirens},
    {MP2::OBJ_HUTMAGI,           PaintHutOfTheMagi},
    {MP2::OBJ_EYEMAGI,           PaintEyeOfTheMagi},
    {MP2::OBJ_ARENA,             PaintArena},
    {MP2::OBJ_BARROWMOUNDS,      PaintBarrowMounds},
    {MP2::OBJ_TRAVELLERTENT,     PaintTravellersTent},
    {MP2::OBJ_FIREALTAR,         PaintAltar<FireSign>},
    {MP2::OBJ_AIRALTAR,          PaintAltar<AirSign>},
    {MP2::OBJ_EARTHALTAR,        PaintAltar<EarthSign>},
    {MP2::OBJ_WATERALTAR,        PaintAltar<WaterSign>},
    {MP2::OBJ_STABLES,           PaintStables},
    {MP2::OBJ_ALCHEMYTOWER,      PaintAlchemistsTower},
    {MP2::OBJ_BUOY,              PaintBuoy},
    {MP2::OBJ_DERELICTSHIP,      PaintDerelictShip},
    {MP2::OBJ_MERMAID,           PaintMermaid},
};
// clang-format on

// The tile of a site's look on that side of its action tile; nothing for a site whose look is painted elsewhere.
std::optional<Canvas> PaintLook(std::uint8_t object, Side side) {
  const auto* look =
      std::find_if(std::begin(kLooks), std::end(kLooks), [object](const Look& l) { return l.object == object; });
  if (look == std::end(kLooks)) return std::nullopt;
  Canvas tile(kTile, kTile);
  look->paint(tile);
  if (look->around == nullptr) {
    tile.DropShadow(2, 1);
    return tile;
  }
  Canvas wide(3 * kTile, kTile);
  look->around(wide);
  wide.Paste(tile, kTile, 0);
  wide.DropShadow(2, 1);
  Canvas piece(kTile, kTile);
  piece.Paste(wide, -kTile * (side + 1), 0);
  return piece;
}

}  // namespace

std::optional<SiteSprite> SiteSpriteOf(std::uint8_t object, std::uint16_t ground) {
  const Site* site = FindSite(object, ground);
  if (site == nullptr) return std::nullopt;
  return SpriteOf(*site);
}

std::vector<SitePiece> SitePiecesOf(std::uint8_t object, std::uint16_t ground) {
  std::vector<SitePiece> pieces;
  const Site* action = FindSite(object, ground);
  if (action == nullptr) return pieces;
  for (const Site& site : Sites())
    if (site.object == object && site.side != kAction && site.laid && site.ground == action->ground)
      pieces.push_back({site.side, SpriteOf(site), site.code});
  return pieces;
}

std::uint8_t SiteAt(std::string_view file, int frame) {
  const Site* site = FindSiteSprite(file, frame);
  return site == nullptr ? static_cast<std::uint8_t>(MP2::OBJ_ZERO) : site->object;
}

std::optional<Sprite> PaintSite(std::string_view file, int frame) {
  const Site* site = FindSiteSprite(file, frame);
  if (site == nullptr) return std::nullopt;
  std::optional<Canvas> c = PaintLook(site->object, site->side);
  if (!c) return std::nullopt;
  return Sprite{std::move(*c), 0, 0};
}

Sprite PaintMountainOrSite(const SpriteFileSpec& file, int frame) {
  if (std::optional<Sprite> site = PaintSite(file.name, frame)) return std::move(*site);
  return PaintMountain(file, frame);
}

}  // namespace SampleData
