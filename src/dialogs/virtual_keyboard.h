#pragma once

#include <string>

namespace Dialog {
// The on-screen keyboard of pocket-PC mode: edits text in place.
void VirtualKeyboard(std::string& text);
}  // namespace Dialog
