/*
 * Holds what one map tile knows: its ground sprite, its object, the quantity bytes and two lists
 * of sprites laid on it, the addons. Init fills a tile from its file record, further addon records
 * are appended after that, and SortAddons then puts both lists in order. Roads, streams and mines
 * are recognised from the addons' object bytes, which IcnOfAddonObject turns into sprite files
 * through a table. Heroes and castles are not stored here but looked up in the world by the tile's
 * index.
 */
#include "world/tiles.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "resources/agg.h"
#include "resources/til.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/world.h"

namespace Maps {
namespace {
constexpr std::uint8_t kNoSpriteIndex = 0xFF;
constexpr std::uint16_t kAnySide = 0x1FF;

// Both ends are included: {44, 47} covers four object bytes.
struct IcnRange {
  std::uint8_t first;
  std::uint8_t last;
  ICN::icn_t icn;
};

// clang-format off
constexpr IcnRange kAddonIcns[] = {
//   first last  sprite file
    { 17,  17, ICN::STONELITHS1},
    { 18,  18, ICN::STONELITHS2},
    { 19,  19, ICN::STONELITHS3},
    { 20,  20, ICN::FOUNTAIN},
    { 21,  21, ICN::TREASURE_CHEST},
    { 44,  47, ICN::OBJNARTI},
    { 48,  51, ICN::MONS32},
    { 56,  59, ICN::FLAG32},
    { 84,  87, ICN::MINIHERO},
    { 88,  91, ICN::MTNSNOW},
    { 92,  95, ICN::MTNSWMP},
    { 96,  99, ICN::MTNLAVA},
    {100, 103, ICN::MTNDSRT},
    {104, 107, ICN::MTNDIRT},
    {108, 111, ICN::MTNMULT},
    {116, 116, ICN::EXTRAOVR},
    {120, 123, ICN::ROAD},
    {124, 127, ICN::MTNCRCK},
    {128, 131, ICN::MTNGRAS},
    {132, 135, ICN::TREJNGL},
    {136, 139, ICN::TREEVIL},
    {140, 143, ICN::OBJNTOWN},
    {144, 147, ICN::OBJNTWBA},
    {148, 151, ICN::OBJNTWSH},
    {152, 155, ICN::OBJNTWRD},
    {160, 163, ICN::OBJNWAT2},
    {164, 167, ICN::OBJNMUL2},
    {168, 171, ICN::TRESNOW},
    {172, 175, ICN::TREFIR},
    {176, 179, ICN::TREFALL},
    {180, 183, ICN::STREAM},
    {184, 187, ICN::OBJNRSRC},
    {192, 195, ICN::OBJNGRA2},
    {196, 199, ICN::TREDECI},
    {200, 203, ICN::OBJNWATR},
    {204, 207, ICN::OBJNGRAS},
    {208, 211, ICN::OBJNSNOW},
    {212, 215, ICN::OBJNSWMP},
    {216, 219, ICN::OBJNLAVA},
    {220, 223, ICN::OBJNDSRT},
    {224, 227, ICN::OBJNDIRT},
    {228, 231, ICN::OBJNCRCK},
    {232, 235, ICN::OBJNLAV3},
    {236, 239, ICN::OBJNMULT},
    {240, 243, ICN::OBJNLAV2},
    {244, 247, ICN::X_LOC1},
    {248, 251, ICN::X_LOC2},
    {252, 255, ICN::X_LOC3},
};
// clang-format on

consteval std::array<ICN::icn_t, 256> AddonIcns() {
  std::array<ICN::icn_t, 256> icns{};
  // Bytes outside the ranges, such as 22 to 43, stay UNKNOWN.
  icns.fill(ICN::UNKNOWN);
  for (const IcnRange& range : kAddonIcns)
    for (int i = range.first; i <= range.last; ++i) icns[i] = range.icn;
  return icns;
}

constexpr std::array<ICN::icn_t, 256> kIcnByAddonObject = AddonIcns();
// From this byte up the sprite files come with the expansion data only.
constexpr std::uint8_t kFirstExpansionObject = 244;

// The sides are a mask of direction bits: 0xAA is 0x22 and 0x88 together, a piece open on the
// sides of both.
struct RoadPiece {
  ICN::icn_t icn;
  std::uint16_t sides;
  std::initializer_list<std::uint8_t> indexes;
};

// clang-format off
const RoadPiece kRoadPieces[] = {
//   sprite file  open sides  sprite indexes
    {ICN::ROAD, 0x22, {0, 4, 5, 7, 9, 12, 13, 16, 19, 20, 26}},
    {ICN::ROAD, 0x88, {2, 21, 28}},
    {ICN::ROAD, 0xAA, {3, 6, 14}},
    {ICN::ROAD, 0x11, {17, 29}},
    {ICN::ROAD, 0x44, {18, 30}},
    {ICN::OBJNTOWN, 0x22, {0, 4, 5, 7, 9, 12, 13, 16, 17, 19, 20, 26, 27, 29, 37, 45, 47, 57, 61, 67, 77, 93, 109, 125, 141, 157, 173, 189}},
    {ICN::OBJNTOWN, 0x88, {2, 21, 28}},
    {ICN::OBJNTOWN, 0xAA, {3, 6, 14}},
    {ICN::OBJNTOWN, 0x44, {18, 30}},
    {ICN::OBJNTWBA, 0x22, {0, 4, 5, 7, 9, 12, 13, 16, 17, 19, 20, 26, 27, 37, 47, 57, 67, 77}},
    {ICN::OBJNTWBA, 0x88, {2, 21, 28}},
    {ICN::OBJNTWBA, 0xAA, {3, 6, 14}},
    {ICN::OBJNTWBA, 0x11, {29}},
    {ICN::OBJNTWBA, 0x44, {18, 30}},
};
// clang-format on

struct RoadSides {
  // Indexed by sprite index; 0 means that the sprite carries no road.
  std::array<std::uint16_t, 256> road, town, town_base;
};

RoadSides MakeRoadSides() {
  RoadSides sides{};
  for (const RoadPiece& piece : kRoadPieces) {
    // Whatever is neither ROAD nor OBJNTOWN lands in the town_base row, so another sprite file in
    // kRoadPieces would need a row and a branch of its own, and a case in isRoad.
    auto& row = piece.icn == ICN::ROAD ? sides.road : piece.icn == ICN::OBJNTOWN ? sides.town : sides.town_base;
    for (std::uint8_t index : piece.indexes) row[index] = piece.sides;
  }
  return sides;
}

// Filled once from kRoadPieces, which must stay defined above it.
const RoadSides kRoadSides = MakeRoadSides();

// Object 0 or index 255 marks an empty slot in a file record, for which no addon is made.
bool isPresent(std::uint8_t object, std::uint8_t index) { return object != 0 && index != kNoSpriteIndex; }

// Gives the colours whose fog changes together: the colour's whole union when the setting allows
// shared views, else the colour alone.
std::uint8_t FogBits(std::uint32_t color) {
  const Settings& conf = Settings::Get();
  return conf.ExtUnionsAllowViewMaps() ? conf.GetUnions(static_cast<std::uint8_t>(color))
                                       : static_cast<std::uint8_t>(color);
}
}  // namespace

ICN::icn_t IcnOfAddonObject(std::uint8_t object) {
  // Object 250 is X_LOC2 with the expansion data and UNKNOWN without it, so callers are not led to
  // a sprite file that is not there.
  if (object >= kFirstExpansionObject && !Settings::Get().ExpansionData()) return ICN::UNKNOWN;
  return kIcnByAddonObject[object];
}

bool TilesAddon::isICN(ICN::icn_t icn) const { return IcnOfAddonObject(object) == icn; }

// One shared bit is enough. ROAD sprite 3 has sides 0xAA, so it is a road for 0x02 but not for
// 0x11.
bool TilesAddon::isRoad(std::uint16_t directions) const {
  switch (IcnOfAddonObject(object)) {
    case ICN::ROAD:
      return (kRoadSides.road[index] & directions) != 0;
    case ICN::OBJNTOWN:
      return (kRoadSides.town[index] & directions) != 0;
    case ICN::OBJNTWBA:
      return (kRoadSides.town_base[index] & directions) != 0;
    default:
      return false;
  }
}

// The low two bits of the level alone decide, so level 6 ranks as 2. Level-1 addons run from high
// to low, level-2 addons from low to high. The comparisons must stay strict, as the sort requires.
bool TilesAddon::PredicateSortRules1(const TilesAddon& a, const TilesAddon& b) { return (a.level & 3) > (b.level & 3); }

bool TilesAddon::PredicateSortRules2(const TilesAddon& a, const TilesAddon& b) { return (a.level & 3) < (b.level & 3); }

std::string TilesAddon::String(int list) const {
  char object_hex[8];
  std::snprintf(object_hex, sizeof(object_hex), "0x%02x", static_cast<unsigned>(object));
  std::string text;
  text.append("----------------").append(std::to_string(list)).append("--------\n");
  text.append("object          : ").append(object_hex).append(", (");
  text.append(ICN::GetString(IcnOfAddonObject(object))).append(")\n");
  text.append("index           : ").append(std::to_string(index)).append("\n");
  text.append("uniq            : ").append(std::to_string(uniq)).append("\n");
  text.append("level           : ").append(std::to_string(list)).append("\n");
  return text;
}

void Tiles::Init(std::int32_t index, const MP2::TileRecord& record) {
  maps_index_ = index;
  tile_sprite_ = record.tile_index;
  shape_ = record.shape;
  mp2_object_ = record.general;
  quantity1_ = record.quantity1;
  quantity2_ = record.quantity2;
  quantity3_ = 0;
  quantity4_ = 0;
  // A set bit is fog for that colour, so the tile starts hidden from all of them.
  fog_colors_ = 0xFF;
  fixed_count_ = 0;
  reserved_[0] = reserved_[1] = 0;
  // Emptied first, so that a second Init does not pile new addons on the old ones.
  addons_level1_.clear();
  addons_level2_.clear();
  AddLevel1Addon(record);
  AddLevel2Addon(record);
  // Has to follow the fog reset above, which would cover the tile again.
  if (Settings::isDeveloperMode()) ClearFog(Settings::Get().CurrentColor());
}

// The tile's own sprites get level 0, as its record has no level byte of the kind an addon record
// brings in quantity_n.
void Tiles::AddLevel1Addon(const MP2::TileRecord& record) {
  if (isPresent(record.object_name1, record.index_name1))
    addons_level1_.emplace_back(0, record.unique_number1, record.object_name1, record.index_name1);
}

void Tiles::AddLevel2Addon(const MP2::TileRecord& record) {
  if (isPresent(record.object_name2, record.index_name2))
    addons_level2_.emplace_back(0, record.unique_number2, record.object_name2, record.index_name2);
}

void Tiles::AddLevel1Addon(const MP2::AddonRecord& record) {
  // The file stores this sprite set halved; the doubling wraps at 256 as the file's editor did.
  const auto object = static_cast<std::uint8_t>(record.object_name_n1 * 2);
  // The test is on the doubled value: a stored 60 becomes 120, a road sprite, while 128 wraps to 0
  // and counts as empty.
  if (isPresent(object, record.index_name_n1))
    addons_level1_.emplace_back(record.quantity_n, record.unique_number_n1, object, record.index_name_n1);
}

// Unlike the level-1 set, this one is stored whole and is not doubled.
void Tiles::AddLevel2Addon(const MP2::AddonRecord& record) {
  if (isPresent(record.object_name_n2, record.index_name_n2))
    addons_level2_.emplace_back(record.quantity_n, record.unique_number_n2, record.object_name_n2,
                                record.index_name_n2);
}

void Tiles::SortAddons() {
  // A stable sort keeps addons of equal rank in the order they were added, which is the file's
  // order when a tile is loaded.
  std::stable_sort(addons_level1_.begin(), addons_level1_.end(), TilesAddon::PredicateSortRules1);
  std::stable_sort(addons_level2_.begin(), addons_level2_.end(), TilesAddon::PredicateSortRules2);
}

// One object may have sprites in both lists under the same number, so both are searched. Pointers
// from the Find methods may be stale afterwards.
void Tiles::RemoveAddons(std::uint32_t uniq) {
  std::erase_if(addons_level1_, [uniq](const TilesAddon& addon) { return addon.isUniq(uniq); });
  std::erase_if(addons_level2_, [uniq](const TilesAddon& addon) { return addon.isUniq(uniq); });
}

namespace {
// Gives the first match, or null. The pointer leads into the vector itself and holds until that
// list is next changed or sorted.
template <typename Pred>
TilesAddon* FindIn(std::vector<TilesAddon>& addons, Pred pred) {
  auto it = std::find_if(addons.begin(), addons.end(), pred);
  return it == addons.end() ? nullptr : &*it;
}
}  // namespace

TilesAddon* Tiles::FindLevel1AddonByUniq(std::uint32_t uniq) {
  return FindIn(addons_level1_, [uniq](const TilesAddon& addon) { return addon.isUniq(uniq); });
}

TilesAddon* Tiles::FindLevel2AddonByUniq(std::uint32_t uniq) {
  return FindIn(addons_level2_, [uniq](const TilesAddon& addon) { return addon.isUniq(uniq); });
}

TilesAddon* Tiles::FindLevel1AddonByICN(ICN::icn_t icn) {
  return FindIn(addons_level1_, [icn](const TilesAddon& addon) { return addon.isICN(icn); });
}

TilesAddon* Tiles::FindLevel2AddonByICN(ICN::icn_t icn) {
  return FindIn(addons_level2_, [icn](const TilesAddon& addon) { return addon.isICN(icn); });
}

// Looks through the level-1 list alone; a road sprite on level 2 does not count.
bool Tiles::HasRoad(std::uint16_t directions) const {
  return std::any_of(addons_level1_.begin(), addons_level1_.end(),
                     [directions](const TilesAddon& addon) { return addon.isRoad(directions); });
}

bool Tiles::isStream() const {
  return std::any_of(addons_level1_.begin(), addons_level1_.end(),
                     [](const TilesAddon& addon) { return addon.isICN(ICN::STREAM); });
}

std::uint8_t Tiles::GetMineResource() const {
  static constexpr std::array<std::uint8_t, 5> kByIndex = {Resource::ORE, Resource::SULFUR, Resource::CRYSTAL,
                                                           Resource::GEMS, Resource::GOLD};
  const TilesAddon* mine = FindObjectAddon(MP2::OBJ_MINES);
  // The index of the mine's sprite picks the resource: 0 is ore, 4 is gold. The result is 0 when
  // there is no mine or the index is above 4.
  return mine && mine->index < kByIndex.size() ? kByIndex[mine->index] : 0;
}

// The tests run upwards and each relies on the ones before it: sprite 100 fails < 92 and passes <
// 146, so it is snow. Mind the two <= bounds: 320 is still desert and 321 is dirt.
std::uint16_t Tiles::GetGround() const {
  const std::uint16_t s = tile_sprite_;
  if (s < 30) return Ground::WATER;
  if (s < 92) return Ground::GRASS;
  if (s < 146) return Ground::SNOW;
  if (s < 208) return Ground::SWAMP;
  if (s < 262) return Ground::LAVA;
  if (s <= 320) return Ground::DESERT;
  if (s <= 360) return Ground::DIRT;
  if (s < 415) return Ground::WASTELAND;
  return Ground::BEACH;
}

const Surface& Tiles::GetTileSurface() const { return AGG::GetTIL(TIL::GROUND32, tile_sprite_, shape_); }

void Tiles::SetTile(std::uint16_t sprite, std::uint8_t shape) {
  tile_sprite_ = sprite;
  shape_ = shape;
}

// The count is kept in base 255, not 256, and must match SetMonsterCount: 235 and 3 give 235 + 3 *
// 255 = 1000.
std::uint16_t Tiles::GetMonsterCount() const { return quantity1_ + quantity2_ * 255; }

void Tiles::SetMonsterCount(std::uint16_t count) {
  if (count < kMaxMonsterCount) {
    // 1000 is split into 1000 / 255 = 3 and the remainder 235.
    quantity2_ = count / 255;
    quantity1_ = count % 255;
  } else {
    // Counts from kMaxMonsterCount up all become the same pair, which reads back as 255 + 255 *
    // 255 = 65280.
    quantity1_ = 0xFF;
    quantity2_ = 0xFF;
  }
}

// Clears the quantities and what goes with them, but leaves the object code and the addons in
// place.
void Tiles::ResetQuantity() {
  quantity1_ = quantity2_ = quantity3_ = quantity4_ = 0;
  fixed_count_ = 0;
  reserved_[0] = reserved_[1] = 0;
}

// Clearing and setting both go through FogBits, so a union sharing its view gains and loses sight
// of the tile together.
void Tiles::ClearFog(std::uint32_t color) { fog_colors_ &= ~FogBits(color); }

void Tiles::SetFog(std::uint32_t color) { fog_colors_ |= FogBits(color); }

std::uint8_t Tiles::ObjectUnderHero() const {
  // A hero's code hides the object he stands on, which the hero keeps for the tile. If no hero is
  // found at this index, the tile's own code is returned.
  if (mp2_object_ == MP2::OBJ_HEROES) {
    if (const Heroes* hero = world.GetHeroes(maps_index_)) return hero->GetSaveObject();
  }
  return mp2_object_;
}

std::string Tiles::String() const {
  char object_hex[8];
  std::snprintf(object_hex, sizeof(object_hex), "0x%02x", static_cast<unsigned>(mp2_object_));
  std::string text = "----------------:--------\n";
  text.append("maps index      : ").append(std::to_string(maps_index_)).append("\n");
  text.append("tile            : ").append(std::to_string(tile_sprite_)).append("\n");
  text.append("ground          : ").append(Ground::String(GetGround()));
  // Asks with every side bit set, so a road in any direction is reported.
  if (HasRoad(kAnySide)) text.append(", (road)");
  text.append("\n");
  text.append("passable        : ").append(isPassable(nullptr, 0, false) ? "true" : "false").append("\n");
  text.append("mp2 object      : ").append(object_hex).append(", (").append(MP2::String(mp2_object_)).append(")\n");
  const std::uint8_t quantities[] = {quantity1_, quantity2_, quantity3_, quantity4_};
  for (int i = 0; i < 4; ++i)
    text.append("quantity ")
        .append(std::to_string(i + 1))
        .append("      : ")
        .append(std::to_string(quantities[i]))
        .append("\n");
  for (const TilesAddon& addon : addons_level1_) text.append(addon.String(1));
  for (const TilesAddon& addon : addons_level2_) text.append(addon.String(2));
  text.append("----------------I--------\n");
  switch (mp2_object_) {
    case MP2::OBJ_HEROES:
      // The object code alone does not prove that the world has a hero here, hence the test before
      // the dump.
      if (const Heroes* hero = world.GetHeroes(maps_index_)) text.append(hero->DebugDump());
      break;
    case MP2::OBJN_CASTLE:
    case MP2::OBJ_CASTLE:
      if (const Castle* castle = world.GetCastle(maps_index_)) text.append(castle->DebugDump());
      break;
    case MP2::OBJ_MONSTER:
      text.append("count           : ").append(std::to_string(GetMonsterCount())).append("\n");
      break;
    default:
      // Guards are listed for tiles whose object has no case above; a mask of 0 prints nothing.
      if (const std::uint16_t guards = GetTileProtection(maps_index_)) {
        text.append("protection      : ");
        // Walks the eight direction bits, 0x01 to 0x80. A mask of 0x82 prints two neighbours,
        // those for 0x02 and 0x80.
        for (std::uint16_t d = 1; d < 0x100; d <<= 1)
          if (guards & d) text.append(std::to_string(GetDirectionIndex(maps_index_, d))).append(", ");
        text.append("\n");
      }
      break;
  }
  text.append("----------------:--------\n");
  return text;
}
}  // namespace Maps
