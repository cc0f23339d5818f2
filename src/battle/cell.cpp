/*
 * Answers whether a troop can stand on or step to a cell, and does the per-cell work of path
 * search and of rating positions. A wide troop takes two cells, so its tests also look at the
 * neighbour that would hold its tail. ExpandPath spreads the search through isPassableFrom and
 * stores in each cell the direction back to where it was reached from. For ratings,
 * SetEnemyQuality must run before SetPositionQuality, which spreads the values it left.
 */
#include "battle/battlefield.h"
#include "battle/board.h"
#include "battle/stats.h"

bool Battle2::Cell::isPassable(bool check_troop) const {
  if (object_ != CELL_FREE) return false;
  return !check_troop || !arena_ || !arena_->GetTroopByCell(index_);
}

bool Battle2::Cell::isFreeOrOwn(const Stats& troop) const {
  return isPassable(true) || index_ == troop.GetPosition() || index_ == troop.GetTailCell();
}

bool Battle2::Cell::isPassableForTroop(const Stats& troop, bool head_move) const {
  if (!troop.isWide()) return isPassable(true);
  if (index_ == troop.GetPosition() || index_ == troop.GetTailCell()) return true;

  const Board& board = arena_->GetBoard();
  if (head_move) {
    // The tail trails behind the head, so a troop facing left needs the cell to the right.
    const Cell* behind = board.GetCell(index_, troop.isFacingLeft() ? RIGHT : LEFT);
    return behind && behind->isFreeOrOwn(troop) && isPassable(true);
  }
  // Without a head move the cell may end up under either half, so room on one side is enough.
  for (const direction_t side : {LEFT, RIGHT}) {
    const Cell* beside = board.GetCell(index_, side);
    if (beside && beside->isFreeOrOwn(troop)) return isPassable(true);
  }
  return false;
}

bool Battle2::Cell::isPassableFrom(const Stats& troop, const Cell& from) const {
  if (!troop.isWide()) return isPassable(true);

  // Whether the troop faces left when it stands on `from`: its own facing at the start, else the last step's way.
  const auto faces_left = [&] {
    // The stored direction points back to the previous cell and is reflected to get the way of the
    // step: after a step to the right the cell holds LEFT, which turns into RIGHT again.
    if (from.GetDirection() == CENTER) return troop.isFacingLeft();
    return Board::isLeftDirection(Board::GetReflectDirection(from.GetDirection()));
  };
  const Board& board = arena_->GetBoard();
  switch (Board::GetDirection(from.GetIndex(), index_)) {
    case RIGHT:
    case LEFT:
      // Moving straight along the row, the tail follows into a cell the troop already holds, so
      // only the new cell counts.
      return isFreeOrOwn(troop);
    case TOP_RIGHT:
    case BOTTOM_RIGHT: {
      // A diagonal step keeps the facing; a troop facing left has to turn before it can go up or
      // down to the right.
      if (faces_left()) return false;
      const Cell* tail = board.GetCell(index_, LEFT);
      return tail && tail->isPassable(true) && isPassable(true);
    }
    case TOP_LEFT:
    case BOTTOM_LEFT: {
      if (!faces_left()) return false;
      const Cell* tail = board.GetCell(index_, RIGHT);
      return tail && tail->isPassable(true) && isPassable(true);
    }
    default:
      return isPassable(true);
  }
}

void Battle2::Cell::SetEnemyQuality(const Stats& troop) {
  const Stats* enemy = arena_->GetTroopByCell(index_);
  if (enemy && troop.isValid() && troop.isEnemyOf(*enemy))
    quality_ = static_cast<std::int32_t>(Stats::GetAttackValue(troop, *enemy));
}

void Battle2::Cell::SetPositionQuality(const Stats& troop) {
  const Stats* enemy = arena_->GetTroopByCell(index_);
  // A wide enemy holds two cells, and only its head cell spreads, so that its value isn't counted
  // twice.
  if (!enemy || enemy->GetTailCell() == index_ || !troop.isEnemyOf(*enemy)) return;

  Board& board = arena_->GetBoard();
  const auto spread = [&](std::uint16_t from, auto directions) {
    for (const direction_t direction : directions) {
      Cell* near = board.GetCell(from, direction);
      // Values add up: a free cell at 0 beside enemies worth 300 and 200 ends at 500. Cells with
      // troops are passed over, so the enemies' own values stay unchanged while others spread.
      if (near && near->isPassable(true)) near->SetQuality(near->GetQuality() + quality_);
    }
  };
  spread(index_, kDirections);
  if (enemy->isWide() && enemy->GetTailCell() != kNoCell) {
    if (enemy->isFacingLeft())
      spread(enemy->GetTailCell(), std::array{TOP_RIGHT, RIGHT, BOTTOM_RIGHT});
    else
      spread(enemy->GetTailCell(), std::array{TOP_LEFT, LEFT, BOTTOM_LEFT});
  }
}

void Battle2::Cell::ExpandPath(const Stats& troop, std::vector<std::uint16_t>& next) {
  Board& board = arena_->GetBoard();
  const auto expand = [&](const Cell& from) {
    for (const direction_t direction : kDirections) {
      Cell* near = board.GetCell(from.GetIndex(), direction);
      // The direction doubles as the visited mark. The first cell to reach a neighbour keeps it,
      // and no cell enters next twice.
      if (!near || near->GetDirection() != kNotReached || !near->isPassableFrom(troop, from)) continue;
      near->SetDirection(Board::GetReflectDirection(direction));
      next.push_back(near->GetIndex());
    }
  };
  expand(*this);
  if (troop.isWide()) {
    const Cell* tail = board.GetCell(troop.GetTailCell());
    if (tail) expand(*tail);
  }
}
