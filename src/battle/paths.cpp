/*
 * Marks the cells a troop can reach, turns those marks into paths, and picks troops by distance or
 * by the quality stored on cells. SearchPaths leaves a direction on the cells it reaches; GetPath
 * follows these back from the destination, while GetPassableQualityPositions only asks whether a
 * mark exists. The marks live on the shared board and nothing here clears old ones, so the board
 * has to be reset between searches. The quality lookups read values that must have been set
 * beforehand.
 */
#include <algorithm>
#include <functional>

#include "actors/castle.h"
#include "battle/battlefield.h"
#include "battle/bridge.h"
#include "battle/stats.h"
#include "rules/army.h"
#include "rules/building.h"

// Spreads in waves from the troop's cell, one step per wave, so speed 4 allows four waves. A flier
// skips the waves: each cell it may stand on gets CENTER, whatever its speed.
void Battle2::Battlefield::SearchPaths(const Stats& troop, bool unlimited) {
  if (troop.isFlyingNow()) {
    for (Cell& cell : board_)
      if (cell.isPassableForTroop(troop, false)) cell.SetDirection(CENTER);
    return;
  }
  Cell* start = board_.GetCell(troop.GetPosition());
  if (!start) return;

  const bool moat = castle_ && castle_->isBuild(BUILD_MOAT);
  std::uint32_t steps = unlimited ? 255 : troop.GetSpeed();
  std::vector<std::uint16_t> frontier;
  std::vector<std::uint16_t> next;
  frontier.reserve(49);
  next.reserve(49);

  start->SetDirection(CENTER);
  frontier.push_back(start->GetIndex());
  while (!frontier.empty() && steps > 0) {
    --steps;
    next.clear();
    for (const std::uint16_t index : frontier) board_[index].ExpandPath(troop, next);
    frontier.clear();
    for (const std::uint16_t index : next) {
      // A walker stops in the moat and before a gate that is closed to it.
      if (!unlimited && castle_) {
        // The moat cell itself counts as reached, but leaving it out of the next wave keeps the
        // search from crossing it. The start enters the frontier directly, so a troop already
        // standing in the moat can still walk out.
        if (moat && Board::isMoatIndex(index)) continue;
        if (Drawbridge::isBridgeIndex(index) && bridge_ && !bridge_->isPassableFor(troop.GetColor())) continue;
      }
      frontier.push_back(index);
    }
  }
}

std::uint16_t Battle2::Battlefield::GetPath(const Stats& troop, std::uint16_t destination,
                                            std::vector<std::uint16_t>& path) {
  path.clear();
  path.reserve(15);
  if (troop.GetPosition() < kBoardSize && destination < kBoardSize) {
    SearchPaths(troop, true);
    // A destination without a mark is replaced by the neighbour nearest to the troop. If that one
    // has no mark either, the path stays empty.
    if (board_[destination].GetDirection() == kNotReached) {
      std::vector<std::uint16_t> around;
      board_.GetIndexesAround(destination, 1, true, around);
      if (!around.empty()) destination = Board::GetNearestIndex(troop.GetPosition(), around);
    }
    std::uint16_t index = destination;
    // A search never writes a loop, but a mark left from an earlier search could: never walk longer than the board.
    while (path.size() < kBoardSize) {
      const std::uint8_t direction = board_[index].GetDirection();
      if (direction == CENTER || direction == kNotReached) break;
      // Cells are collected from the destination backwards. The start is left out, because its
      // CENTER mark ends the walk.
      path.push_back(index);
      index = Board::GetIndexDirection(index, direction);
    }
  }
  std::ranges::reverse(path);

  const std::uint8_t speed = troop.GetSpeed();
  // Cutting has to follow the reversal, so that the steps next to the troop survive: 7 steps at
  // speed 4 keep the first 4.
  if (path.size() > speed) path.resize(speed);
  if (castle_ && castle_->isBuild(BUILD_MOAT)) {
    const auto moat = std::ranges::find_if(path, Board::isMoatIndex);
    // The unlimited search ran straight through the moat, so the stop is applied here; the first
    // moat cell remains as the last step.
    if (moat != path.end()) path.erase(moat + 1, path.end());
  }
  return static_cast<std::uint16_t>(path.size());
}

// Reachable means at any distance, not just within this turn, and a negative quality qualifies as
// well as a positive one.
void Battle2::Battlefield::GetPassableQualityPositions(const Stats& troop, std::vector<std::uint16_t>& list) {
  list.clear();
  SearchPaths(troop, true);
  for (const Cell& cell : board_)
    if (cell.isPassableForTroop(troop, false) && cell.GetQuality() != 0 && cell.GetDirection() != kNotReached)
      list.push_back(cell.GetIndex());
}

// Adds to the list without clearing it, and returns the size of the whole list, so entries already
// in it are counted too.
std::uint16_t Battle2::Battlefield::GetNearestTroopIndexes(std::uint16_t center, std::vector<std::uint16_t>& list,
                                                           const std::vector<std::uint16_t>* leave_out) const {
  struct IndexDistance {
    std::uint16_t index;
    std::uint16_t distance;
  };
  std::vector<IndexDistance> found;
  for (std::uint16_t cell = 0; cell < kBoardSize; ++cell) {
    if (cell == center || !GetTroopByHead(cell)) continue;
    if (leave_out && std::ranges::find(*leave_out, cell) != leave_out->end()) continue;
    found.push_back({cell, Board::GetDistance(center, cell)});
  }
  if (!found.empty()) {
    // Ties are all kept: distances 3, 2 and 2 add the two troops at distance 2.
    const std::uint16_t nearest = std::ranges::min_element(found, {}, &IndexDistance::distance)->distance;
    for (const IndexDistance& entry : found)
      if (entry.distance == nearest) list.push_back(entry.index);
  }
  return static_cast<std::uint16_t>(list.size());
}

void Battle2::Battlefield::GetArmyPositions(std::uint32_t color, std::vector<std::uint16_t>& list) const {
  list.clear();
  // Color 0 stands for no army here and leaves the list empty.
  const Army* army = color ? GetArmy(color) : nullptr;
  if (!army) return;
  for (std::uint8_t slot = 0; slot < army->Size(); ++slot) {
    const Stats* stats = army->GetTroop(slot).GetBattleStats();
    if (stats && stats->isValid()) list.push_back(stats->GetPosition());
  }
}

Battle2::Stats* Battle2::Battlefield::GetEnemyMaxQuality(std::uint32_t color) const {
  return FindMaxQuality([color](const Stats& other) { return other.GetColor() != color; });
}

Battle2::Stats* Battle2::Battlefield::GetEnemyMaxQuality(const Stats& troop) const {
  return FindMaxQuality([&troop](const Stats& other) { return troop.isEnemyOf(other); });
}

// The tail cell is skipped, so a wide troop is judged by its head alone. Starting from 0 with a
// strict comparison means that nullptr comes back when no enemy has a positive quality, and that
// the first of equals in board order wins.
Battle2::Stats* Battle2::Battlefield::FindMaxQuality(const std::function<bool(const Stats&)>& is_enemy) const {
  Stats* best = nullptr;
  std::int32_t best_quality = 0;
  for (const Cell& cell : board_) {
    Stats* troop = GetTroopByCell(cell.GetIndex());
    if (!troop || !is_enemy(*troop) || troop->GetTailCell() == cell.GetIndex()) continue;
    if (cell.GetQuality() > best_quality) {
      best = troop;
      best_quality = cell.GetQuality();
    }
  }
  return best;
}

// Unlike FindMaxQuality this accepts tail cells, since a wide enemy may touch the center with its
// tail only.
Battle2::Stats* Battle2::Battlefield::FindAbroadMaxQuality(std::uint16_t center,
                                                           const std::function<bool(const Stats&)>& is_enemy) const {
  Stats* best = nullptr;
  std::int32_t best_quality = 0;
  for (const direction_t direction : kDirections) {
    const Cell* cell = board_.GetCell(center, direction);
    if (!cell || cell->GetIndex() == center) continue;
    Stats* troop = GetTroopByCell(cell->GetIndex());
    if (!troop || !is_enemy(*troop)) continue;
    if (cell->GetQuality() > best_quality) {
      best = troop;
      best_quality = cell->GetQuality();
    }
  }
  return best;
}

Battle2::Stats* Battle2::Battlefield::GetEnemyAbroadMaxQuality(std::uint16_t center, std::uint32_t color) const {
  return FindAbroadMaxQuality(center, [color](const Stats& other) { return other.GetColor() != color; });
}

Battle2::Stats* Battle2::Battlefield::GetEnemyAbroadMaxQuality(std::uint16_t center, const Stats& troop) const {
  return FindAbroadMaxQuality(center, [&troop](const Stats& other) { return troop.isEnemyOf(other); });
}

Battle2::Stats* Battle2::Battlefield::GetEnemyAbroadMaxQuality(const Stats& troop) const {
  Stats* head = GetEnemyAbroadMaxQuality(troop.GetPosition(), troop);
  Stats* tail =
      troop.isWide() && troop.GetTailCell() != kNoCell ? GetEnemyAbroadMaxQuality(troop.GetTailCell(), troop) : nullptr;
  // Each half of a wide troop has its own neighbours. The two finds are compared by the enemies'
  // own GetCellQuality, and a tie goes to the one found from the tail.
  if (head && tail) return head->GetCellQuality() > tail->GetCellQuality() ? head : tail;
  return head ? head : tail;
}
