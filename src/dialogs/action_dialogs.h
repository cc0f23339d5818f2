#pragma once

#include <cstdint>
#include <string>

// Dialogs that map objects open.
namespace Dialog {
// The gold with its number on the left, the experience on the right; true for the first button (keep the gold).
bool GoldOrExperience(const std::string& header, const std::string& text, std::uint16_t gold, std::uint16_t experience);
}  // namespace Dialog
