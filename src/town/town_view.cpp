/*
 * Draws a castle's town screen and finds the building under the mouse, using race-indexed tables
 * for draw order, click rectangles and backgrounds. Castle::FillDrawOrder picks the race's list,
 * BuildingCache turns it into entries with a rectangle and an empty outline, and both drawing and
 * hit testing walk those entries in that order. GetBuildingUnderCursor fills an entry's outline
 * when the mouse first reaches it, and DrawTown paints it if the caller passes that building back
 * as highlighted. The cache and the drawing calls need the same origin, because the rectangles are
 * stored already shifted by it.
 */
#include "town/town_view.h"

#include <algorithm>
#include <array>
#include <bit>

#include "actors/castle.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/tools.h"
#include "game/delays.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/race.h"

namespace CastleDialog {
// Shared by all towns drawn through DrawTown, which advances it and does not reset it, so
// animations carry on from one redraw to the next.
std::uint32_t animation_ticket = 0;
}

namespace {
constexpr std::size_t kRaces = 6;
constexpr Rect kNoRect{-1, -1, 0, 0};
// The town name banner: centred on this x, at this y.
constexpr std::int16_t kNameCentre = 320;
constexpr std::int16_t kNameTop = 248;
// The outline of a highlighted building, a palette index.
constexpr std::uint16_t kContourColor = 218;
// The exterior and Barbarian animations cycle through this many frames after frame 0.
constexpr std::uint32_t kExteriorFrames = 5;
// The fade runs through alpha 1, 11, 21 ... 241 and stops at 251, which makes 25 drawn steps. The
// last sum has to fit in 8 bits: a larger step or end value could wrap past 255 to a small alpha
// and keep the loop running.
constexpr std::uint8_t kFadeStep = 10;
constexpr std::uint8_t kFadeEnd = 250;

// The column of race-indexed tables; -1 for a race outside the six.
int RaceColumn(std::uint8_t race) {
  // A race is one bit and its position is the column: 8 gives 3, the Warlock's place in the
  // tables. Zero and combined bits fail the single-bit test. Callers index six-element arrays with
  // the result after checking only for a negative value.
  if (!std::has_single_bit(race) || (race & Race::ALL) == 0) return -1;
  return std::countr_zero(race);
}

// Ordered by level, so level n sits at index n - 1; the frame, hit test and lookup code below all
// count on that.
constexpr std::uint32_t kGuild[] = {BUILD_MAGEGUILD1, BUILD_MAGEGUILD2, BUILD_MAGEGUILD3, BUILD_MAGEGUILD4,
                                    BUILD_MAGEGUILD5};

// Back to front. The Warlock draws its dwelling-4 upgrade before the dwelling, as the other races do.
constexpr std::uint32_t kKnightOrder[] = {
    BUILD_TENT,        BUILD_CASTLE,      BUILD_SPEC,        BUILD_WEL2,        BUILD_CAPTAIN,     BUILD_LEFTTURRET,
    BUILD_RIGHTTURRET, BUILD_MOAT,        BUILD_MARKETPLACE, DWELLING_UPGRADE2, DWELLING_MONSTER2, BUILD_THIEVESGUILD,
    BUILD_TAVERN,      BUILD_MAGEGUILD1,  BUILD_MAGEGUILD2,  BUILD_MAGEGUILD3,  BUILD_MAGEGUILD4,  BUILD_MAGEGUILD5,
    DWELLING_UPGRADE5, DWELLING_MONSTER5, DWELLING_UPGRADE6, DWELLING_MONSTER6, DWELLING_MONSTER1, DWELLING_UPGRADE3,
    DWELLING_MONSTER3, DWELLING_UPGRADE4, DWELLING_MONSTER4, BUILD_WELL,        BUILD_STATUE,      BUILD_SHIPYARD};
// In each race's list an upgrade stands directly before its dwelling. Both share one rectangle and
// the hit test takes the first match, so a built upgrade is reported rather than the dwelling
// under it.
constexpr std::uint32_t kBarbarianOrder[] = {
    BUILD_SPEC,        BUILD_WEL2,        DWELLING_MONSTER6, BUILD_MAGEGUILD1,   BUILD_MAGEGUILD2,  BUILD_MAGEGUILD3,
    BUILD_MAGEGUILD4,  BUILD_MAGEGUILD5,  BUILD_CAPTAIN,     BUILD_TENT,         BUILD_CASTLE,      BUILD_LEFTTURRET,
    BUILD_RIGHTTURRET, BUILD_MOAT,        DWELLING_MONSTER3, BUILD_THIEVESGUILD, BUILD_TAVERN,      DWELLING_MONSTER1,
    BUILD_MARKETPLACE, DWELLING_UPGRADE2, DWELLING_MONSTER2, DWELLING_UPGRADE4,  DWELLING_MONSTER4, DWELLING_UPGRADE5,
    DWELLING_MONSTER5, BUILD_WELL,        BUILD_STATUE,      BUILD_SHIPYARD};
// The statue comes before BUILD_WEL2 here, and DrawBuildingExtra picks a different picture for
// BUILD_WEL2 once the statue is built, so that picture lands on top of the statue.
constexpr std::uint32_t kSorceressOrder[] = {
    BUILD_SPEC,        DWELLING_MONSTER6,  BUILD_MAGEGUILD1,  BUILD_MAGEGUILD2, BUILD_MAGEGUILD3,  BUILD_MAGEGUILD4,
    BUILD_MAGEGUILD5,  BUILD_CAPTAIN,      BUILD_TENT,        BUILD_CASTLE,     BUILD_LEFTTURRET,  BUILD_RIGHTTURRET,
    BUILD_MOAT,        DWELLING_UPGRADE3,  DWELLING_MONSTER3, BUILD_SHIPYARD,   BUILD_MARKETPLACE, DWELLING_UPGRADE2,
    DWELLING_MONSTER2, BUILD_THIEVESGUILD, DWELLING_MONSTER1, BUILD_TAVERN,     BUILD_STATUE,      BUILD_WEL2,
    DWELLING_UPGRADE4, DWELLING_MONSTER4,  BUILD_WELL,        DWELLING_MONSTER5};
constexpr std::uint32_t kWarlockOrder[] = {
    DWELLING_UPGRADE5, DWELLING_MONSTER5, DWELLING_MONSTER3, BUILD_TENT,        BUILD_CASTLE,       BUILD_LEFTTURRET,
    BUILD_RIGHTTURRET, BUILD_CAPTAIN,     BUILD_MOAT,        BUILD_SHIPYARD,    BUILD_MAGEGUILD1,   BUILD_MAGEGUILD2,
    BUILD_MAGEGUILD3,  BUILD_MAGEGUILD4,  BUILD_MAGEGUILD5,  BUILD_TAVERN,      BUILD_THIEVESGUILD, BUILD_MARKETPLACE,
    BUILD_STATUE,      DWELLING_MONSTER1, BUILD_WEL2,        BUILD_SPEC,        DWELLING_UPGRADE4,  DWELLING_MONSTER4,
    DWELLING_MONSTER2, DWELLING_UPGRADE7, DWELLING_UPGRADE6, DWELLING_MONSTER6, BUILD_WELL};
constexpr std::uint32_t kWizardOrder[] = {
    DWELLING_UPGRADE6, DWELLING_MONSTER6, BUILD_TENT,        BUILD_CASTLE,       BUILD_LEFTTURRET,  BUILD_RIGHTTURRET,
    BUILD_MOAT,        BUILD_CAPTAIN,     DWELLING_MONSTER2, BUILD_THIEVESGUILD, BUILD_TAVERN,      BUILD_SHIPYARD,
    BUILD_WELL,        BUILD_SPEC,        DWELLING_UPGRADE3, DWELLING_MONSTER3,  DWELLING_UPGRADE5, DWELLING_MONSTER5,
    BUILD_MAGEGUILD1,  BUILD_MAGEGUILD2,  BUILD_MAGEGUILD3,  BUILD_MAGEGUILD4,   BUILD_MAGEGUILD5,  BUILD_STATUE,
    DWELLING_MONSTER1, DWELLING_MONSTER4, BUILD_MARKETPLACE, BUILD_WEL2};
// The Shrine, second in this list, is drawn only with the expansion data.
constexpr std::uint32_t kNecromancerOrder[] = {
    BUILD_SPEC,        BUILD_SHRINE,      BUILD_TENT,        BUILD_CASTLE,      BUILD_CAPTAIN,     BUILD_LEFTTURRET,
    BUILD_RIGHTTURRET, DWELLING_MONSTER6, BUILD_MOAT,        DWELLING_MONSTER1, BUILD_SHIPYARD,    BUILD_THIEVESGUILD,
    DWELLING_UPGRADE3, DWELLING_MONSTER3, DWELLING_UPGRADE5, DWELLING_MONSTER5, DWELLING_UPGRADE2, DWELLING_MONSTER2,
    DWELLING_UPGRADE4, DWELLING_MONSTER4, BUILD_MAGEGUILD1,  BUILD_MAGEGUILD2,  BUILD_MAGEGUILD3,  BUILD_MAGEGUILD4,
    BUILD_MAGEGUILD5,  BUILD_WEL2,        BUILD_MARKETPLACE, BUILD_STATUE,      BUILD_WELL};

// Indexed by RaceColumn, so the order of the races must match their bits. A building left out of
// its race's list gets no cache entry and is therefore not drawn, faded in or found by the mouse.
constexpr std::array<std::span<const std::uint32_t>, kRaces> kDrawOrders{
    kKnightOrder, kBarbarianOrder, kSorceressOrder, kWarlockOrder, kWizardOrder, kNecromancerOrder};

// clang-format off
struct BuildingRects {
  // The lookup key: GetBuildingRect takes the first row that matches, and a width of 0 in a column
  // means that the race has no rectangle for this building.
  std::uint32_t building;
  std::array<Rect, kRaces> rects;  // Knight ... Necromancer
};

// Click rectangles from the town picture's corner; a dwelling's upgrades share its rectangle.
constexpr BuildingRects kBuildingRects[] = {
    {BUILD_THIEVESGUILD, {{{0, 130, 50, 60}    , {478, 100, 76, 42}  , {423, 165, 65, 49}  , {525, 109, 60, 48}  , {507, 55, 47, 42}   , {291, 134, 43, 59}}}},
    {BUILD_TAVERN,       {{{350, 110, 46, 56}  , {0, 205, 125, 60}   , {494, 140, 131, 87} , {479, 100, 39, 52}  , {0, 160, 118, 50}   , {-1, -1, 0, 0}}}},
    {BUILD_SHRINE,       {{{-1, -1, 0, 0}      , {-1, -1, 0, 0}      , {-1, -1, 0, 0}      , {-1, -1, 0, 0}      , {-1, -1, 0, 0}      , {453, 36, 55, 96}}}},
    {BUILD_SHIPYARD,     {{{537, 221, 103, 33} , {535, 210, 105, 45} , {0, 220, 134, 35}   , {520, 206, 120, 47} , {0, 218, 185, 35}   , {516, 221, 124, 28}}}},
    {BUILD_WELL,         {{{194, 225, 29, 27}  , {272, 215, 44, 32}  , {346, 209, 43, 25}  , {348, 221, 63, 30}  , {254, 143, 19, 28}  , {217, 225, 23, 26}}}},
    {BUILD_STATUE,       {{{480, 205, 45, 50}  , {470, 180, 30, 58}  , {158, 173, 17, 58}  , {473, 172, 45, 51}  , {464, 58, 26, 62}   , {374, 174, 26, 70}}}},
    {BUILD_MARKETPLACE,  {{{220, 144, 115, 20} , {224, 168, 52, 36}  , {412, 122, 56, 40}  , {391, 185, 70, 26}  , {254, 176, 105, 39} , {415, 216, 85, 35}}}},
    {BUILD_WEL2,         {{{288, 97, 63, 18}   , {252, 120, 44, 16}  , {135, 200, 63, 31}  , {69, 46, 24, 124}   , {234, 225, 107, 22} , {275, 206, 68, 39}}}},
    {BUILD_MOAT,         {{{53, 150, 93, 30}   , {113, 155, 106, 30} , {143, 169, 98, 11}  , {327, 166, 66, 17}  , {0, 91, 198, 11}    , {336, 169, 71, 15}}}},
    {BUILD_SPEC,         {{{0, 80, 250, 20}    , {223, 79, 124, 27}  , {147, 0, 252, 30}   , {0, 162, 70, 77}    , {304, 111, 95, 50}  , {0, 0, 640, 54}}}},
    {BUILD_CASTLE,       {{{0, 55, 290, 85}    , {0, 88, 202, 62}    , {0, 67, 198, 100}   , {268, 35, 131, 129} , {0, 48, 187, 39}    , {322, 63, 73, 97}}}},
    {BUILD_CAPTAIN,      {{{293, 109, 48, 27}  , {210, 104, 40, 35}  , {238, 136, 32, 34}  , {420, 102, 52, 60}  , {210, 55, 28, 32}   , {423, 126, 41, 46}}}},
    {BUILD_MAGEGUILD1,   {{{398, 150, 58, 30}  , {348, 118, 50, 25}  , {285, 32, 55, 129}  , {590, 135, 50, 35}  , {583, 93, 57, 28}   , {565, 131, 73, 74}}}},
    {BUILD_MAGEGUILD2,   {{{398, 128, 58, 52}  , {348, 94, 50, 49}   , {285, 32, 55, 129}  , {590, 108, 50, 60}  , {585, 69, 55, 50}   , {568, 102, 62, 104}}}},
    {BUILD_MAGEGUILD3,   {{{398, 105, 58, 75}  , {348, 72, 50, 72}   , {285, 32, 55, 129}  , {590, 77, 50, 90}   , {585, 44, 55, 78}   , {570, 79, 56, 130}}}},
    {BUILD_MAGEGUILD4,   {{{398, 85, 58, 95}   , {348, 48, 50, 96}   , {285, 32, 55, 129}  , {590, 45, 50, 125}  , {585, 20, 54, 102}  , {570, 61, 60, 146}}}},
    {BUILD_MAGEGUILD5,   {{{398, 55, 58, 125}  , {348, 20, 50, 124}  , {285, 32, 55, 129}  , {590, 14, 50, 155}  , {585, 0, 57, 122}   , {570, 45, 61, 162}}}},
    {BUILD_TENT,         {{{82, 132, 42, 30}   , {53, 119, 67, 35}   , {88, 145, 62, 36}   , {308, 140, 52, 28}  , {60, 68, 46, 33}    , {333, 131, 49, 51}}}},
    {DWELLING_MONSTER1,  {{{195, 175, 50, 40}  , {258, 142, 71, 41}  , {478, 70, 92, 62}   , {0, 63, 68, 53}     , {459, 181, 45, 32}  , {404, 181, 56, 25}}}},
    {DWELLING_MONSTER2,  {{{145, 155, 58, 20}  , {152, 190, 68, 50}  , {345, 149, 70, 56}  , {248, 192, 60, 55}  , {253, 69, 90, 29}   , {147, 184, 92, 32}}}},
    {DWELLING_MONSTER3,  {{{250, 177, 70, 50}  , {582, 81, 58, 40}   , {90, 180, 56, 21}   , {504, 53, 38, 30}   , {156, 139, 74, 51}  , {108, 69, 117, 91}}}},
    {DWELLING_MONSTER4,  {{{328, 195, 100, 50} , {509, 148, 123, 57} , {208, 182, 127, 55} , {154, 168, 171, 36} , {593, 187, 47, 28}  , {0, 154, 140, 74}}}},
    {DWELLING_MONSTER5,  {{{0, 200, 150, 55}   , {331, 186, 121, 44} , {345, 231, 165, 21} , {149, 98, 95, 58}   , {417, 25, 35, 140}  , {235, 136, 53, 70}}}},
    {DWELLING_MONSTER6,  {{{465, 85, 175, 110} , {407, 13, 109, 80}  , {202, 38, 42, 65}   , {98, 25, 55, 229}   , {196, 7, 129, 38}   , {468, 112, 92, 78}}}},
};

// The size of frame 0 is also the town's clipping area, see GetTownArea.
constexpr ICN::icn_t kBackgrounds[kRaces] = {ICN::TOWNBKG0, ICN::TOWNBKG1, ICN::TOWNBKG2,
                                             ICN::TOWNBKG3, ICN::TOWNBKG4, ICN::TOWNBKG5};
constexpr ICN::icn_t kExteriors[kRaces] = {ICN::TWNKEXT0, ICN::TWNBEXT0, ICN::TWNSEXT0,
                                           ICN::TWNWEXT0, ICN::TWNZEXT0, ICN::TWNNEXT0};
// clang-format on

// A dwelling upgrade clicks where its dwelling stands.
std::uint32_t RectBuilding(std::uint32_t building) {
  switch (building) {
    case DWELLING_UPGRADE2:
      return DWELLING_MONSTER2;
    case DWELLING_UPGRADE3:
      return DWELLING_MONSTER3;
    case DWELLING_UPGRADE4:
      return DWELLING_MONSTER4;
    case DWELLING_UPGRADE5:
      return DWELLING_MONSTER5;
    // Dwelling 6 has two upgrades but one row in the table, so both lead to it. Without this
    // mapping an upgrade would match no row and get kNoRect.
    case DWELLING_UPGRADE6:
    case DWELLING_UPGRADE7:
      return DWELLING_MONSTER6;
    default:
      return building;
  }
}

// Compares the codes as numbers, so it relies on no other building's code lying between those of
// dwellings 2 and 6. Dwelling 1 is outside the range and is drawn as it is, without a look for an
// upgrade.
bool isDwellingBase(std::uint32_t building) { return building >= DWELLING_MONSTER2 && building <= DWELLING_MONSTER6; }

// The frame of a building's sprite: the guild's levels 2 to 5 have frames of their own.
std::uint16_t BuildingFrame(std::uint32_t building, std::uint8_t race) {
  const auto* level = std::find(std::begin(kGuild), std::end(kGuild), building);
  // Buildings outside the guild and the guild's first level both use frame 0.
  if (level == std::end(kGuild) || level == std::begin(kGuild)) return 0;
  const auto step = static_cast<std::uint16_t>(level - std::begin(kGuild));
  constexpr std::uint16_t kNecromancerGuildStep = 6;
  // The Necromancer's levels are six frames apart: level 3 is step 2, so it uses frame 12 where
  // the other races use frame 2.
  return race == Race::NECROMANCER ? static_cast<std::uint16_t>(step * kNecromancerGuildStep) : step;
}

// Alpha 0 is the plain clipped draw; any other blends the whole sprite.
void DrawSprite(const Sprite& sprite, const Point& origin, std::uint8_t race, std::uint8_t alpha) {
  // Alpha 0 means fully opaque here, not invisible, so a fade has to start at 1. The blended
  // branch does not clip to the town area.
  if (alpha == 0)
    CastleDialog::BlitInArea(sprite, origin, race);
  else
    sprite.BlitAlpha(Display::Get(), alpha, static_cast<std::int16_t>(origin.x + sprite.x),
                     static_cast<std::int16_t>(origin.y + sprite.y));
}

// Frame 0 of the file, then its animation frame when it has one.
void DrawAnimated(ICN::icn_t icn, const Point& origin, std::uint8_t race, std::uint32_t ticket) {
  if (icn == ICN::UNKNOWN) return;
  CastleDialog::BlitInArea(AGG::GetICN(icn, 0), origin, race);
  // A returned 0 means no animation; frame 0 has already been drawn.
  if (const std::uint16_t frame = ICN::GetAnimationFrame(icn, 0, ticket))
    CastleDialog::BlitInArea(AGG::GetICN(icn, frame), origin, race);
}
}  // namespace

namespace CastleDialog {
// For the Knight, DWELLING_UPGRADE2 is looked up as DWELLING_MONSTER2, {145, 155, 58, 20}; with
// the origin at (10, 20) the result is {155, 175, 58, 20}.
Rect GetBuildingRect(std::uint8_t race, std::uint32_t building, const Point& origin) {
  const int column = RaceColumn(race);
  if (column < 0) return kNoRect;
  const std::uint32_t key = RectBuilding(building);
  for (const BuildingRects& row : kBuildingRects) {
    if (row.building != key) continue;
    const Rect& rect = row.rects[static_cast<std::size_t>(column)];
    // Returned unshifted, so a missing rectangle looks the same whatever the origin is.
    if (rect.w == 0) return kNoRect;
    return Rect(static_cast<std::int16_t>(rect.x + origin.x), static_cast<std::int16_t>(rect.y + origin.y), rect.w,
                rect.h);
  }
  return kNoRect;
}

Rect GetTownArea(std::uint8_t race, const Point& origin) {
  const int column = RaceColumn(race);
  // The empty size tells BlitInArea to draw nothing for a race without a background.
  if (column < 0) return Rect(origin, 0, 0);
  const Sprite& back = AGG::GetICN(kBackgrounds[column], 0);
  return Rect(origin, back.GetWidth(), back.GetHeight());
}

// Draws the sprite at the origin plus its own offset, cut to the background's size, so that a
// sprite reaching past the edge does not paint over what surrounds the town.
void BlitInArea(const Sprite& sprite, const Point& origin, std::uint8_t race) {
  const Rect area = GetTownArea(race, origin);
  if (area.w == 0 || area.h == 0) return;
  auto x = static_cast<std::int16_t>(origin.x + sprite.x);
  auto y = static_cast<std::int16_t>(origin.y + sprite.y);
  const Rect source = Tools::ClipToArea(x, y, sprite.GetWidth(), sprite.GetHeight(), area);
  if (source.w && source.h) Display::Get().Blit(sprite, source, x, y);
}

// A combined mask or 0 has no single sprite to outline and is refused. Since the hit test asks
// this too, the thieves' guild is not reported by GetBuildingUnderCursor either.
bool IsFlashable(std::uint32_t building) { return std::has_single_bit(building) && building != BUILD_THIEVESGUILD; }

void DrawTownName(const Castle& castle, const Point& origin) {
  const Sprite& banner = AGG::GetICN(ICN::TOWNNAME, 0);
  // The 2u makes the sum unsigned, so a position left of the screen wraps to a huge number; the
  // cast to 16 bits turns it back into the negative coordinate. With the origin at 0 and a banner
  // 100 wide, x is 320 - 50 = 270.
  Display::Get().Blit(banner, static_cast<std::int16_t>(origin.x + kNameCentre - banner.GetWidth() / 2u),
                      static_cast<std::int16_t>(origin.y + kNameTop));
  const TextItem name(castle.GetName(), Font::SMALL);
  name.Blit(static_cast<std::int16_t>(origin.x + kNameCentre - name.GetWidth() / 2u),
            static_cast<std::int16_t>(origin.y + kNameTop));
}

// Takes in buildings that are not built yet, because the drawing and hit-test loops check that
// each time; the cache stays usable after something is built. Outlines start empty. Race, origin
// and expansion setting are fixed at this moment, so a change in one of them needs a new cache.
BuildingCache::BuildingCache(const Castle& castle, const Point& origin) {
  std::vector<std::uint32_t> order;
  castle.FillDrawOrder(order);
  entries_.reserve(order.size());
  for (const std::uint32_t building : order)
    entries_.push_back({building, building ? GetBuildingRect(castle.GetRace(), building, origin) : kNoRect, {}});
}

const Rect& BuildingCache::GetRect(std::uint32_t building) const {
  for (const builds_t& entry : entries_)
    if (entry.building == building) return entry.coord;
  // The last entry is the BUILD_NOTHING that FillDrawOrder appends, so an unknown building gets
  // the empty rectangle and back() has an element even for a race without a list.
  return entries_.back().coord;
}
}  // namespace CastleDialog

// Appends without clearing, so the caller passes an empty vector. For a race outside the six the
// result is just BUILD_NOTHING.
void Castle::FillDrawOrder(std::vector<std::uint32_t>& order) const {
  order.reserve(30);
  const int column = RaceColumn(race_);
  if (column >= 0) {
    const bool shrine = Settings::Get().ExpansionData();
    for (const std::uint32_t building : kDrawOrders[static_cast<std::size_t>(column)])
      if (building != BUILD_SHRINE || shrine) order.push_back(building);
  }
  order.push_back(BUILD_NOTHING);
}

std::uint32_t Castle::GetMageGuildBuilding() const {
  const std::uint8_t level = GetMageGuildLevel();
  // Level 3 gives index 2, BUILD_MAGEGUILD3. The clamp keeps a level above 5 from reading past the
  // table.
  return level == 0 ? BUILD_NOTHING : kGuild[std::min<std::size_t>(level, std::size(kGuild)) - 1];
}

// The pointer leads into the cache and is valid only as long as the cache is; it is null when the
// castle has no guild.
const Rect* Castle::GetMageGuildRect(const CastleDialog::BuildingCache& cache) const {
  const std::uint32_t guild = GetMageGuildBuilding();
  return guild ? &cache.GetRect(guild) : nullptr;
}

// Takes the building literally: unlike DrawBuilding it does not swap a dwelling for its current
// upgrade, so pass the upgrade itself to get its sprite.
const Sprite& Castle::GetBuildingSprite(std::uint32_t building) const {
  return AGG::GetICN(GetBuildingICN(building, race_), BuildingFrame(building, race_));
}

void Castle::DrawBuilding(const Point& origin, std::uint32_t building, std::uint32_t ticket, std::uint8_t alpha) const {
  // The entry of a dwelling paints whatever GetCurrentDwelling names for it, so the picture
  // follows upgrades although the entry keeps the basic code.
  if (isDwellingBase(building)) building = GetCurrentDwelling(building);
  const ICN::icn_t icn = GetBuildingICN(building, race_);
  if (icn == ICN::UNKNOWN) return;
  const std::uint16_t frame = BuildingFrame(building, race_);
  DrawSprite(AGG::GetICN(icn, frame), origin, race_, alpha);
  // The search starts from the building's own frame, so a higher guild level asks for the
  // animation that belongs to that level.
  if (const std::uint16_t animation = ICN::GetAnimationFrame(icn, frame, ticket))
    DrawSprite(AGG::GetICN(icn, animation), origin, race_, alpha);
}

// Runs after DrawBuilding, so the boat or the additional picture lies over the building and over
// its outline.
void Castle::DrawBuildingExtra(const Point& origin, std::uint32_t building, std::uint32_t ticket) const {
  if (building == BUILD_SHIPYARD) {
    if (HasBoat()) {
      DrawAnimated(GetBoatICN(race_), origin, race_, ticket);
    } else {
      const ICN::icn_t icn = GetBuildingICN(BUILD_SHIPYARD, race_);
      if (icn == ICN::UNKNOWN) return;
      if (const std::uint16_t frame = ICN::GetAnimationFrame(icn, 0, ticket))
        CastleDialog::BlitInArea(AGG::GetICN(icn, frame), origin, race_);
    }
  } else if (building == BUILD_WEL2 && race_ == Race::SORCERESS) {
    DrawAnimated(isBuild(BUILD_STATUE) ? ICN::TWNSEXT1 : GetBuildingICN(BUILD_WEL2, race_), origin, race_, ticket);
  }
}

// Has two modes. With BUILD_NOTHING as fading it paints one picture and leaves the flip and the
// cursor to the caller. With a building that is listed but not built, it runs its own event loop
// and flips the display itself until the fade ends. It does not mark the building as built in
// either mode.
void Castle::DrawTown(const Point& origin, CastleDialog::BuildingCache& cache, std::uint32_t fading,
                      std::uint32_t highlighted) const {
  using CastleDialog::animation_ticket;
  const int column = RaceColumn(race_);
  Display& display = Display::Get();
  if (column >= 0) {
    display.Blit(AGG::GetICN(kBackgrounds[column], 0), origin);
    if (race_ == Race::BARBARIAN) {
      // Ticket 7 gives 7 % 5 + 1 = 3; the + 1 skips frame 0, so the cycle runs over frames 1 to 5.
      const Sprite& sky = AGG::GetICN(ICN::TWNBEXT1, animation_ticket % kExteriorFrames + 1);
      display.Blit(sky, static_cast<std::int16_t>(origin.x + sky.x), static_cast<std::int16_t>(origin.y + sky.y));
    }
    // The Wizard gets this picture in every town, the other races only by the sea and only until
    // the shipyard stands.
    if (race_ == Race::WIZARD || (!isBuild(BUILD_SHIPYARD) && HasSeaAccess())) {
      const ICN::icn_t shore = kExteriors[column];
      CastleDialog::BlitInArea(AGG::GetICN(shore, 0), origin, race_);
      CastleDialog::BlitInArea(AGG::GetICN(shore, animation_ticket % kExteriorFrames + 1), origin, race_);
    }
  }

  if (fading == BUILD_NOTHING) {
    for (CastleDialog::builds_t& entry : cache) {
      if (!isBuild(entry.building)) continue;
      DrawBuilding(origin, entry.building, animation_ticket, 0);
      // The outline exists only once GetBuildingUnderCursor has made it; before that a highlighted
      // building is drawn plain. Buildings later in the order can cover part of the outline.
      if (entry.building == highlighted && entry.contour.isValid()) {
        CastleDialog::BlitInArea(entry.contour, origin, race_);
      }
      DrawBuildingExtra(origin, entry.building, animation_ticket);
    }
    ++animation_ticket;
    return;
  }

  // Without this check a building missing from the race's list would hang the fade: alpha grows
  // only when its entry is drawn, so the loop would run until the events end.
  const bool present =
      std::any_of(cache.begin(), cache.end(), [fading](const auto& entry) { return entry.building == fading; });
  if (present && !isBuild(fading)) {
    LocalEvent& le = LocalEvent::Get();
    Cursor& cursor = Cursor::Get();
    // Starts at 1 because DrawSprite takes 0 as opaque.
    std::uint8_t alpha = 1;
    while (le.HandleEvents() && alpha < kFadeEnd) {
      if (Game::DelayExpired(Game::CASTLE_BUILD_DELAY)) {
        cursor.Hide();
        // The whole list is walked again in each step, so buildings in front of the new one are
        // painted over it and keep their place. The background is not redrawn between steps.
        for (const CastleDialog::builds_t& entry : cache) {
          if (isBuild(entry.building)) {
            DrawBuilding(origin, entry.building, animation_ticket, 0);
            DrawBuildingExtra(origin, entry.building, animation_ticket);
          } else if (entry.building == fading) {
            DrawBuilding(origin, entry.building, animation_ticket, alpha);
            CastleDialog::DrawTownName(*this, origin);
            alpha = static_cast<std::uint8_t>(alpha + kFadeStep);
          }
        }
        // Repeated after the loop because buildings later in the order may have covered the name.
        CastleDialog::DrawTownName(*this, origin);
        cursor.Show();
        display.Flip();
      }
      // Counts rounds of the event loop, not drawn steps, so the ticket also moves while the delay
      // is still running.
      ++animation_ticket;
    }
    // The cursor is still hidden on return, so the caller has to show it again.
    cursor.Hide();
  }
  ++animation_ticket;
}

// The name goes on last so that no building hides it.
void Castle::RedrawTown(const Point& origin, CastleDialog::BuildingCache& cache, std::uint32_t highlighted) const {
  DrawTown(origin, cache, BUILD_NOTHING, highlighted);
  CastleDialog::DrawTownName(*this, origin);
}

// Has to be called before the building is recorded in the castle; afterwards it returns at once
// and paints nothing, not even the background.
void Castle::FadeInBuilding(const Point& origin, CastleDialog::BuildingCache& cache, std::uint32_t building) const {
  if (isBuild(building)) return;
  DrawTown(origin, cache, building, BUILD_NOTHING);
}

// Where rectangles overlap, the building drawn first, the one further back, wins. The cache is not
// const because an outline may be added to it.
std::uint32_t Castle::GetBuildingUnderCursor(CastleDialog::BuildingCache& cache) const {
  const Point& mouse = LocalEvent::Get().GetMouseCursor();
  const std::uint8_t level = GetMageGuildLevel();
  for (CastleDialog::builds_t& entry : cache) {
    if (!isBuild(entry.building) || !entry.coord.Contains(mouse) || !CastleDialog::IsFlashable(entry.building))
      continue;
    const auto* guild = std::find(std::begin(kGuild), std::end(kGuild), entry.building);
    // Skips the guild levels below the current one: at level 3, indexes 0 and 1 give 1 and 2, both
    // less than 3, and index 2 passes. The guild is thus reported and outlined at its highest
    // level.
    if (guild != std::end(kGuild) && guild + 1 != std::end(kGuild) && guild - std::begin(kGuild) + 1 < level) continue;
    // Made once per entry and kept as long as the cache, since building an outline on every mouse
    // check would be wasted work.
    if (!entry.contour.isValid()) {
      const Sprite& sprite = GetBuildingSprite(entry.building);
      Surface::MakeContour(entry.contour, sprite, sprite.GetColor(kContourColor));
      // One pixel up and left of the sprite's offset, so the outline surrounds the picture: a
      // sprite at (100, 50) gets its outline at (99, 49). BlitInArea adds the origin later.
      entry.contour.SetOffset(static_cast<std::int16_t>(sprite.x - 1), static_cast<std::int16_t>(sprite.y - 1));
    }
    return entry.building;
  }
  return BUILD_NOTHING;
}
