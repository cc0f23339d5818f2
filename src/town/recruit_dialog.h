#pragma once

#include <cstdint>

class Monster;

namespace Dialog {
// The recruit dialog: the count bought, at most available and what the current kingdom can pay; 0 on cancel.
std::uint32_t RecruitMonsters(const Monster& monster, std::uint32_t available);
}  // namespace Dialog
