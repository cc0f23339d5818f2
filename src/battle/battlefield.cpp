/*
 * Sets up one battle between two armies and answers questions about it while it runs. The
 * constructor opens the view, places the troops, prepares either a siege or open ground, and only
 * then shows the first picture. The troops stay with their armies: the lookups go through the army
 * slots each time and return null when nothing fits. A siege's turrets, catapult and bridge belong
 * to the battlefield and may be absent, so a null pointer is a normal value for them. The
 * graveyard keeps troop ids by cell, which are turned back into troops through the armies.
 */
#include "battle/battlefield.h"

#include <algorithm>

#include "actors/castle.h"
#include "actors/hero_base.h"
#include "battle/bridge.h"
#include "battle/catapult.h"
#include "battle/outcome.h"
#include "battle/stats.h"
#include "battle/tower.h"
#include "config/settings.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/m82.h"
#include "rules/army.h"
#include "rules/building.h"
#include "rules/race.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// Never returns null: without a local player, or when no screen opens, the base view that shows
// nothing steps in. That is why the rest of the code calls the view without a test. The arena
// passed on is still under construction.
std::unique_ptr<Battle2::BattleView> MakeView(Battle2::Battlefield& arena, std::int32_t map_index, bool local) {
  std::unique_ptr<Battle2::BattleView> view;
  if (local) view = Battle2::OpenBattleScreen(arena, map_index);
  if (!view) view = std::make_unique<Battle2::BattleView>();
  return view;
}

// The summoning cells beside each commander, tried in order.
constexpr std::array<std::uint16_t, 3> kAttackerSummonCells{11, 22, 33};
// With 11 cells to a row, these are the right-hand ends of rows 1, 2 and 3, facing the attacker's
// cells at the left-hand ends of the same rows.
constexpr std::array<std::uint16_t, 3> kDefenderSummonCells{21, 32, 43};
}  // namespace

// The view has to exist before its area can be asked for, and the area before the board is given a
// pointer to it. Members are initialized in the order of their declaration, not of this list, so
// the class must declare them in this order too.
Battle2::Battlefield::Battlefield(Army& attacker, Army& defender, std::int32_t map_index, bool local)
    : attacker_(&attacker),
      defender_(&defender),
      map_index_(map_index),
      view_(MakeView(*this, map_index, local)),
      area_(view_->GetArea()),
      board_(this, area_ ? &*area_ : nullptr),
      cover_(ICN::UNKNOWN) {
  used_spells_.reserve(20);
  if (HasScreen() && Settings::Get().Sound()) AGG::PlaySound(M82::PREBATTL);

  PlaceArmy(attacker, true);
  PlaceArmy(defender, false);

  castle_ = world.GetCastle(map_index);
  if (castle_) {
    const CastleHeroPair heroes = world.GetCastleHeroes(*castle_);
    // The battle is a siege only if the castle itself has been built and a guest and a guardian
    // hero are not both present. Otherwise the pointer is cleared, and the battle is set up as one
    // in the open.
    if ((heroes.guest && heroes.guardian) || !castle_->isBuild(BUILD_CASTLE)) castle_ = nullptr;
  }
  if (castle_)
    SetUpSiege();
  else
    SetUpField();

  // Comes last because the view may read the field only from this call on, though it has held the
  // reference since MakeView.
  view_->ShowStart();
}

Battle2::Battlefield::~Battlefield() = default;

void Battle2::Battlefield::PlaceArmy(Army& army, bool attacker) {
  const bool spread = army.GetCombatFormat() == Army::FORMAT_SPREAD;
  for (std::uint8_t slot = 0; slot < army.Size(); ++slot) {
    Army::Troop& troop = army.GetTroop(slot);
    // An empty slot is skipped but still counts in the position below, so it leaves a gap in the
    // line.
    if (!troop.isValid()) continue;
    if (!troop.GetBattleStats() && !troop.BattleInit()) continue;
    Stats* stats = troop.GetBattleStats();
    if (!stats) continue;

    // A cell is 11 times the row plus the column. Spread troops stand on every second row and
    // others on adjacent rows from row 2: attacking slot 1 starts at 22 when spread and at 33 when
    // not, defending slot 1 at 32 and 43. A wide attacker moves one cell in, leaving the edge cell
    // for its tail.
    std::uint16_t head = attacker ? (spread ? 22 * slot : 11 * slot + 22) : (spread ? 22 * slot + 10 : 11 * slot + 32);
    // A defender needs no shift: turning it left puts its head on its tail cell.
    if (troop.isWide() && attacker) head = static_cast<std::uint16_t>(head + 1);
    stats->SetPosition(head);
    stats->SetBattlefield(this);
    stats->SetFacingLeft(false);
    if (!attacker) stats->SetFacingLeft(true);
  }
}

// Needs castle_ to be set. The side turrets exist only if built, while the keep is always there; a
// turret not built stays null and later reads as not standing.
void Battle2::Battlefield::SetUpSiege() {
  if (castle_->isBuild(BUILD_LEFTTURRET))
    turrets_[Turret::LEFT_TOWER] = std::make_unique<Turret>(*castle_, Turret::LEFT_TOWER, *this);
  turrets_[Turret::KEEP] = std::make_unique<Turret>(*castle_, Turret::KEEP, *this);
  if (castle_->isBuild(BUILD_RIGHTTURRET))
    turrets_[Turret::RIGHT_TOWER] = std::make_unique<Turret>(*castle_, Turret::RIGHT_TOWER, *this);

  const bool fortified = castle_->GetRace() == Race::KNIGHT && castle_->isBuild(BUILD_SPEC);
  // An attacker without a commander brings no catapult, so catapult_ may stay null during a siege;
  // its cell is blocked below all the same.
  if (const HeroBase* commander = attacker_->GetCommander()) catapult_ = std::make_unique<Catapult>(*commander, *this);
  bridge_ = std::make_unique<Drawbridge>(*this);

  board_[SiegeCell::kCatapult].SetObject(CELL_BLOCKED);
  for (const std::uint16_t wall : SiegeCell::kWalls)
    board_[wall].SetObject(fortified ? CELL_FORTIFIED_WALL : CELL_TOWER);
  for (const std::uint16_t tower :
       {SiegeCell::kTopGateTower, SiegeCell::kBottomGateTower, SiegeCell::kLeftTower, SiegeCell::kRightTower})
    board_[tower].SetObject(CELL_TOWER);
  board_[SiegeCell::kBridge].SetObject(CELL_BLOCKED);
  board_[SiegeCell::kGate].SetObject(CELL_BLOCKED);
}

// Uses either one large cover, when a crater is near, or single objects, never both. An invalid
// map index leaves the board without either.
void Battle2::Battlefield::SetUpField() {
  if (!Maps::isValidAbsIndex(map_index_)) return;
  if (Maps::GetDirectionsToObject(map_index_, MP2::OBJ_CRATER, 0))
    cover_ = Board::GetCovrIcn(world.GetTiles(map_index_).GetGround());
  if (cover_ == ICN::UNKNOWN)
    board_.SetCobjObjects(map_index_);
  else
    board_.SetCovrObjects(cover_);
}

bool Battle2::Battlefield::isResultSet() const {
  // An outcome may exist before it is decided: as long as both results are 0, it does not count.
  return outcome_ && (outcome_->attacker_result != 0 || outcome_->defender_result != 0);
}

bool Battle2::Battlefield::isBattleOver() const {
  return isResultSet() || !attacker_->isValid() || !defender_->isValid();
}

std::uint32_t Battle2::Battlefield::GetOppositeColor(std::uint32_t color) const {
  if (color == attacker_->GetColor()) return defender_->GetColor();
  if (color == defender_->GetColor()) return attacker_->GetColor();
  return 0;
}

Army* Battle2::Battlefield::GetArmy(std::uint32_t color) {
  return const_cast<Army*>(static_cast<const Battlefield*>(this)->GetArmy(color));
}

const Army* Battle2::Battlefield::GetArmy(std::uint32_t color) const {
  if (color == attacker_->GetColor()) return attacker_;
  if (color == defender_->GetColor()) return defender_;
  return nullptr;
}

HeroBase* Battle2::Battlefield::GetCommander(std::uint32_t color) {
  Army* army = GetArmy(color);
  return army ? army->GetCommander() : nullptr;
}

const HeroBase* Battle2::Battlefield::GetCommander(std::uint32_t color) const {
  const Army* army = GetArmy(color);
  return army ? army->GetCommander() : nullptr;
}

HeroBase* Battle2::Battlefield::GetCurrentCommander() { return GetCommander(current_color_); }

const HeroBase* Battle2::Battlefield::GetCurrentCommander() const { return GetCommander(current_color_); }

// Being in a castle rules out retreat but not surrender, which instead needs a commander on the
// other side.
bool Battle2::Battlefield::CanRetreat(std::uint32_t color) const {
  const HeroBase* commander = GetCommander(color);
  return commander && commander->GetType() == HeroBase::TYPE_HEROES && !const_cast<HeroBase*>(commander)->inCastle();
}

bool Battle2::Battlefield::CanSurrender(std::uint32_t color) const {
  const HeroBase* commander = GetCommander(color);
  return commander && commander->GetType() == HeroBase::TYPE_HEROES && GetCommander(GetOppositeColor(color));
}

Battle2::Stats* Battle2::Battlefield::GetTroopUID(std::uint16_t uid) const {
  const Army* army = GetArmy(uid >> 8);
  // The high byte of the uid is the army's color and the low byte the slot: 0x0203 is slot 3 of
  // color 2. Troops without living creatures are found too, which the graveyard lookup relies on.
  const std::uint8_t slot = uid & 0xFF;
  if (!army || slot >= army->Size()) return nullptr;
  return const_cast<Army::Troop&>(army->GetTroop(slot)).GetBattleStats();
}

Battle2::Stats* Battle2::Battlefield::GetTroopByHead(std::uint16_t cell) const {
  for (Army* army : {attacker_, defender_}) {
    for (std::uint8_t slot = 0; slot < army->Size(); ++slot) {
      Stats* stats = army->GetTroop(slot).GetBattleStats();
      if (stats && stats->isValid() && stats->GetPosition() == cell) return stats;
    }
  }
  return nullptr;
}

Battle2::Stats* Battle2::Battlefield::GetTroopByCell(std::uint16_t cell) const {
  for (Army* army : {attacker_, defender_}) {
    for (std::uint8_t slot = 0; slot < army->Size(); ++slot) {
      Stats* stats = army->GetTroop(slot).GetBattleStats();
      // A dead stack keeps its slot and position, so it must be filtered out here. Unlike
      // GetTroopByHead, this also matches the tail of a wide troop.
      if (stats && stats->isValid() &&
          (stats->GetPosition() == cell || (stats->isWide() && stats->GetTailCell() == cell)))
        return stats;
    }
  }
  return nullptr;
}

Battle2::Stats* Battle2::Battlefield::GetLastTroopFromGraveyard(std::uint16_t cell) const {
  const std::optional<std::uint16_t> uid = graveyard_.GetLastTroopUID(cell);
  return uid ? GetTroopUID(*uid) : nullptr;
}

Battle2::Turret* Battle2::Battlefield::GetTurret(std::uint8_t index) const {
  return index < turrets_.size() ? turrets_[index].get() : nullptr;
}

std::uint8_t Battle2::Battlefield::GetCastleTargetValue(std::uint8_t target) const {
  const auto standing = [](const Turret* turret) -> std::uint8_t { return turret && turret->isStanding() ? 1 : 0; };
  switch (target) {
    case TARGET_WALL1:
    case TARGET_WALL2:
    case TARGET_WALL3:
    case TARGET_WALL4:
      // Walls give the object code of their cell, the other targets just 1 or 0. The index works
      // only while the four wall targets are consecutive numbers.
      return board_[SiegeCell::kWalls[target - TARGET_WALL1]].GetObject();
    case TARGET_LEFT_TOWER:
      return standing(GetTurret(Turret::LEFT_TOWER));
    case TARGET_RIGHT_TOWER:
      return standing(GetTurret(Turret::RIGHT_TOWER));
    case TARGET_BRIDGE:
      return bridge_ && bridge_->isStanding() ? 1 : 0;
    case TARGET_KEEP:
      return standing(GetTurret(Turret::KEEP));
    default:
      return 0;
  }
}

// The value matters for walls alone; any other target is destroyed whatever value is passed.
void Battle2::Battlefield::SetCastleTargetValue(std::uint8_t target, std::uint8_t value) {
  const auto destroy = [](Turret* turret) {
    if (turret && turret->isStanding()) turret->Destroy();
  };
  switch (target) {
    case TARGET_WALL1:
    case TARGET_WALL2:
    case TARGET_WALL3:
    case TARGET_WALL4:
      board_[SiegeCell::kWalls[target - TARGET_WALL1]].SetObject(value);
      break;
    case TARGET_LEFT_TOWER:
      destroy(GetTurret(Turret::LEFT_TOWER));
      break;
    case TARGET_RIGHT_TOWER:
      destroy(GetTurret(Turret::RIGHT_TOWER));
      break;
    case TARGET_KEEP:
      destroy(GetTurret(Turret::KEEP));
      break;
    case TARGET_BRIDGE:
      // The test keeps the animation from being shown for a bridge that no longer stands.
      if (bridge_ && bridge_->isStanding()) {
        view_->AnimateDrawbridge(true);
        bridge_->SetOpen(true);
        bridge_->Destroy();
      }
      break;
    default:
      break;
  }
}

std::int16_t Battle2::Battlefield::GetFreePositionNearHero(std::uint32_t color) const {
  const std::array<std::uint16_t, 3>* cells = nullptr;
  if (color == attacker_->GetColor())
    cells = &kAttackerSummonCells;
  else if (color == defender_->GetColor())
    cells = &kDefenderSummonCells;
  // A color of neither army gives -1, the same answer as when all three cells are taken.
  if (!cells) return -1;
  for (const std::uint16_t cell : *cells)
    if (board_[cell].isPassable(true) && !GetTroopByHead(cell)) return static_cast<std::int16_t>(cell);
  return -1;
}

void Battle2::Battlefield::ShowEnd() { view_->ShowBattleEnd(); }

void Battle2::Battlefield::ShowResults(const Outcome& outcome) { view_->ShowResults(outcome); }

// A wide troop is entered under both of its cells, so it can be found from either. The newest id
// goes to the end, where GetLastTroopUID reads it.
void Battle2::Graveyard::AddTroop(const Stats& troop) {
  const auto add = [&](std::uint16_t cell) {
    auto [entry, made] = try_emplace(cell);
    if (made) entry->second.reserve(3);
    entry->second.push_back(troop.GetID());
  };
  add(troop.GetPosition());
  if (troop.isWide() && troop.GetTailCell() != kNoCell) add(troop.GetTailCell());
}

// The cells come from the troop's present position, so call this before the troop is moved
// elsewhere.
void Battle2::Graveyard::RemoveTroop(const Stats& troop) {
  const auto remove = [&](std::uint16_t cell) {
    std::vector<std::uint16_t>& ids = (*this)[cell];
    const auto found = std::ranges::find(ids, troop.GetID());
    if (found != ids.end()) ids.erase(found);
  };
  remove(troop.GetPosition());
  if (troop.isWide() && troop.GetTailCell() != kNoCell) remove(troop.GetTailCell());
}

void Battle2::Graveyard::GetCells(std::vector<std::uint16_t>& cells) const {
  cells.clear();
  for (const auto& [cell, ids] : *this) cells.push_back(cell);
}

std::optional<std::uint16_t> Battle2::Graveyard::GetLastTroopUID(std::uint16_t cell) const {
  const auto found = find(cell);
  // Removing the last id leaves an empty list under its cell, so finding the cell is not enough;
  // back() on an empty vector is undefined.
  if (found == end() || found->second.empty()) return std::nullopt;
  return found->second.back();
}
