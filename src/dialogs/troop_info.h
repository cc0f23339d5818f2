#pragma once

#include <cstdint>

#include "rules/army.h"

namespace Dialog {
// Flags of the troop information window.
enum troop_info_flag_t : std::uint16_t {
  TROOP_INFO_READONLY = 0x2000,  // only while the right button is held
  TROOP_INFO_BATTLE = 0x200F,    // the battle's window with OK
};

// The creature's window: its picture, figures and spells on it; answers the button that closed it.
std::uint16_t TroopInfo(const Army::Troop& troop, std::uint16_t flags);
}  // namespace Dialog
