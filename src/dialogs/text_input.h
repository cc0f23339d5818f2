#pragma once

#include <cstdint>
#include <string>

namespace Dialog {
// Edits text in place; true when it is not empty at the end.
bool InputText(const std::string& header, std::string& text);
// Edits value within min..max; true when confirmed.
bool InputNumber(const std::string& header, std::uint32_t min, std::uint32_t max, std::uint32_t& value);
}  // namespace Dialog
