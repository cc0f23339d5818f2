#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "rules/army.h"

namespace Battle2 {
class Stats;
}

namespace Dialog {
// What the troop dialog offers; the low four bits ask for its buttons, none of them for a popup.
enum troop_info_t : std::uint16_t {
  TROOP_INFO_POPUP = 0,
  TROOP_INFO_BUTTONS = 0x000F,
  TROOP_INFO_UPGRADE = 0x0020,
  TROOP_INFO_UPGRADE_DISABLED = 0x0040,
  TROOP_INFO_DISMISS_DISABLED = 0x2000,
};

// The troop's picture and values. With buttons it answers DISMISS, UPGRADE or CANCEL; a popup stays while the
// right mouse button is held and answers 0. It changes nothing itself.
std::uint16_t TroopInfo(const Army::Troop& troop, std::uint16_t flags);
// The same for screens below 640 x 480.
std::uint16_t CompactTroopInfo(const Army::Troop& troop, std::uint16_t flags);
}  // namespace Dialog

// The statistics column: every label ends at column.x, the first row at column.y.
void DrawTroopStatsPanel(const Point& column, const Army::Troop& troop);
// The icons of the spells on a battle stack in one row centred on centre.x, tops at centre.y.
void DrawBattleEffectIcons(const Point& centre, const Battle2::Stats& stats);
