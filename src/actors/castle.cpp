/*
 * Builds castles, answers questions about their place on the map, and keeps the list that owns
 * them. A castle knows its centre, and the tiles below it, its footprint and its fog clearing are
 * all worked out from that point. Sea and boat checks share one list of tiles below the entrance.
 * The list finds castles by testing a point against each footprint in turn, and passes colour and
 * fog changes on to the castles that match.
 */
#include "actors/castle.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include "actors/kingdom.h"
#include "rules/color.h"
#include "rules/game_static.h"
#include "rules/race.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

// The captain's constructor reads the castle's centre and race. This works because the Position
// base is built first and race_ is declared before captain_; moving captain_ above race_ would
// hand it an unset race.
Castle::Castle(std::int16_t x, std::int16_t y, std::uint8_t race)
    : Maps::Position(Point(x, y)), race_(race), captain_(*this) {
  SetModes(BUILDTODAY);
  mageguild_.Init(race_, race_ == Race::WIZARD);
}

// The captain is built here with race 0, the default of race_, until the saved game's values are
// loaded.
Castle::Castle() : captain_(*this) {}

Castle::~Castle() = default;

std::uint8_t Castle::GetControl() const { return world.GetKingdom(color_).GetControl(); }

// The garrison keeps its own colour and must be told; the captain asks the castle and needs no
// update.
void Castle::ChangeColor(std::uint32_t color) {
  color_ = color;
  army_.SetColor(color);
}

bool Castle::PredicateIsCastle(const Castle* castle) { return castle && castle->isCastle(); }

bool Castle::PredicateIsTown(const Castle* castle) { return castle && !castle->isCastle(); }

bool Castle::PredicateIsMarketplace(const Castle* castle) { return castle && castle->isBuild(BUILD_MARKETPLACE); }

bool Castle::PredicateIsCapital(const Castle* castle) { return castle && castle->Modes(CAPITAL); }

bool Castle::PredicateIsNecromancerShrine(const Castle* castle) {
  return castle && castle->race_ == Race::NECROMANCER && castle->isBuild(BUILD_SHRINE);
}

CastleHeroPair Castle::GetHeroPair() const { return world.GetCastleHeroes(*this); }

// BuyBoat takes the first free tile of this list, so the order decides where a boat appears. For a
// centre at (10, 5) it is (9, 7), (11, 7), (10, 7).
std::vector<std::int32_t> Castle::GetTilesBelow() const {
  std::vector<std::int32_t> tiles;
  const std::int16_t y = static_cast<std::int16_t>(center_.y + 2);
  for (const int dx : {-1, 1, 0}) {
    const std::int16_t x = static_cast<std::int16_t>(center_.x + dx);
    if (Maps::isValidAbsPoint(x, y)) tiles.push_back(Maps::GetIndexFromAbsPoint(x, y));
  }
  return tiles;
}

namespace {
bool isWater(const Maps::Tiles& tile) { return tile.GetGround() == Maps::Ground::WATER; }
}  // namespace

bool Castle::HasSeaAccess() const {
  for (const std::int32_t index : GetTilesBelow())
    if (isWater(world.GetTiles(index))) return true;
  return false;
}

bool Castle::HasBoat() const {
  for (const std::int32_t index : GetTilesBelow()) {
    const Maps::Tiles& tile = world.GetTiles(index);
    // A hero on a water tile is sailing, so his tile counts as holding a boat.
    if (isWater(tile) && (tile.GetObject() == MP2::OBJ_BOAT || tile.GetObject() == MP2::OBJ_HEROES)) return true;
  }
  return false;
}

// The sight distance depends on whether the castle building stands, and the fog lifts for the
// owner's colour.
void Castle::ClearFogAround() const {
  const std::uint32_t kind = isCastle() ? GameStatic::OVERVIEW_CASTLE : GameStatic::OVERVIEW_TOWN;
  Maps::ClearFog(GetIndex(), GameStatic::GetOverviewDistance(kind), color_);
}

std::string Castle::DebugDump() const {
  const CastleHeroPair heroes = GetHeroPair();
  const auto yes_no = [](bool value) { return value ? "yes" : "no"; };
  std::ostringstream os;
  os << "name            : " << name_ << '\n'
     << "race            : " << Race::String(race_) << '\n'
     << "color           : " << Color::String(color_) << '\n'
     << "build           : 0x" << std::hex << building_ << std::dec << '\n'
     << "present guest   : " << yes_no(heroes.guest) << '\n'
     << "present guard   : " << yes_no(heroes.guardian) << '\n'
     << "present boat    : " << yes_no(HasBoat()) << '\n'
     << "nearly sea      : " << yes_no(HasSeaAccess()) << '\n'
     << "is castle       : " << yes_no(isCastle()) << '\n';
  return os.str();
}

// For a centre at (10, 5) this covers x 9 to 11 on rows 4 and 5, plus the wings (8, 5) and (12,
// 5). Null lies nowhere.
bool CastleHavePoint::operator()(const Castle* castle) const {
  if (!castle) return false;
  const Point& center = castle->GetCenter();
  const int dx = point.x - center.x;
  const int dy = point.y - center.y;
  if (std::abs(dx) <= 1 && (dy == 0 || dy == -1)) return true;
  return dy == 0 && std::abs(dx) == 2;
}

CastleList::CastleList() { castles_.reserve(72); }

CastleList::~CastleList() = default;

void CastleList::Init() {
  if (!empty()) Clear();
}

void CastleList::Clear() { castles_.clear(); }

// The reference stays valid while the list grows, since the vector moves only the pointers; it
// ends with Clear or the list itself.
Castle& CastleList::Add(std::unique_ptr<Castle> castle) { return *castles_.emplace_back(std::move(castle)); }

Castle* CastleList::Get(const Point& point) const {
  const CastleHavePoint has_point{point};
  for (const auto& castle : castles_)
    if (has_point(castle.get())) return castle.get();
  return nullptr;
}

// Map indexes run row by row: at width 36, index 75 is x 3, y 2. An index off the map gives null
// before any division.
Castle* CastleList::Get(std::int32_t index) const {
  if (!Maps::isValidAbsIndex(index)) return nullptr;
  const std::int32_t width = world.w();
  return Get(Point(static_cast<std::int16_t>(index % width), static_cast<std::int16_t>(index / width)));
}

Castle* CastleList::GetFirstCastle() const {
  for (const auto& castle : castles_)
    if (castle->isCastle()) return castle.get();
  return nullptr;
}

// The argument is a mask of colours, so one call can serve several owners; a castle of colour 0
// never matches.
void CastleList::ClearFogForColors(std::uint32_t colors) const {
  for (const auto& castle : castles_)
    if (castle->GetColor() & colors) castle->ClearFogAround();
}

// Compares the whole colour instead of testing bits, so a from of 0 selects the castles of colour
// 0.
void CastleList::ChangeColors(std::uint32_t from, std::uint32_t to) {
  for (const auto& castle : castles_)
    if (castle->GetColor() == from) castle->ChangeColor(to);
}
