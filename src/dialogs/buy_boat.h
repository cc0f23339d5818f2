#pragma once

#include <cstdint>

// The shipyard's offer of a boat.
namespace Dialog {
// The boat's picture and price with OK and CANCEL; OK is refused unless enabled. Answer::OK, Answer::CANCEL, or 0
// when the events end.
std::uint16_t BuyBoat(bool enabled);
}  // namespace Dialog
