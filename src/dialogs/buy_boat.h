#pragma once

#include <cstdint>

namespace Dialog {
// The shipyard's offer of a boat; enabled is the caller's verdict that one can be bought now. Answer::answer_t OK
// or CANCEL, 0 when the events end.
std::uint32_t BuyBoat(bool enabled);
}  // namespace Dialog
