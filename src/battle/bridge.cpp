/*
 * Decides when the drawbridge moves and whom its two cells let through. Before each step of a
 * walking troop, ExecuteMove asks NeedsOperating and, if told so, calls Operate, which works out
 * the direction afresh from the same state. Destruction counts as open for good, so a destroyed
 * bridge is never operated.
 */
#include "battle/bridge.h"

#include "actors/castle.h"
#include "battle/battlefield.h"
#include "battle/board.h"
#include "battle/stats.h"

std::uint32_t Battle2::Drawbridge::CastleColor() const {
  const Castle* castle = arena_->GetCastle();
  return castle ? castle->GetColor() : 0;
}

bool Battle2::Drawbridge::isBridgeIndex(std::uint16_t index) {
  return index == SiegeCell::kBridge || index == SiegeCell::kGate;
}

bool Battle2::Drawbridge::MayClose() const {
  return !arena_->GetTroopByCell(SiegeCell::kBridge) && !arena_->GetTroopByCell(SiegeCell::kGate);
}

void Battle2::Drawbridge::Destroy() {
  destroyed_ = true;
  arena_->GetBoard()[SiegeCell::kBridge].SetObject(CELL_FREE);
  arena_->GetBoard()[SiegeCell::kGate].SetObject(CELL_FREE);
}

void Battle2::Drawbridge::SetPassableFor(const Stats& troop) {
  const bool open = Board::isCastleIndex(troop.GetPosition()) || troop.GetColor() == CastleColor();
  const std::uint8_t object = open ? CELL_FREE : CELL_BLOCKED;
  arena_->GetBoard()[SiegeCell::kBridge].SetObject(object);
  arena_->GetBoard()[SiegeCell::kGate].SetObject(object);
}

bool Battle2::Drawbridge::MustOpenFor(const Stats& troop, std::uint16_t cell) const {
  const std::uint16_t from = troop.GetPosition();
  const bool own = troop.GetColor() == CastleColor();
  if (cell == SiegeCell::kGate) {
    // Stepping out of the castle lowers the bridge whoever steps.
    if (from == SiegeCell::kInsideGate) return true;
    // From the moat only the castle's own troops lower the bridge. A troop coming from the bridge
    // cell falls through to false, as the bridge is already down under it.
    if (from == SiegeCell::kMoatAboveGate || from == SiegeCell::kMoatBelowGate) return own;
    return false;
  }
  if (cell == SiegeCell::kBridge) return from != SiegeCell::kGate && own;
  return false;
}

bool Battle2::Drawbridge::NeedsOperating(const Stats& troop, std::uint16_t cell) const {
  if (!isOpen() && MustOpenFor(troop, cell)) return true;
  if (isStanding() && isOpen()) return MayClose();
  return false;
}

// With the bridge already down the test gives false, so the call raises it. It doesn't ask
// MayClose itself; NeedsOperating must have said yes first.
void Battle2::Drawbridge::Operate(const Stats& troop, std::uint16_t cell) {
  const bool down = !isOpen() && MustOpenFor(troop, cell);
  arena_->View().AnimateDrawbridge(down);
  SetOpen(down);
}

bool Battle2::Drawbridge::isPassableFor(std::uint32_t color) const { return color == CastleColor() || isOpen(); }
