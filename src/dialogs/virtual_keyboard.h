#pragma once

#include <string>

#include "engine/geometry.h"

namespace Dialog {
// The on-screen keyboard of pocket-PC mode: edits text in place; "default exit" empties it.
void VirtualKeyboard(std::string& text);
}  // namespace Dialog

// A key of any width drawn from the caps and the middle of the one-character key.
void RedrawWideKey(const Rect& key);
