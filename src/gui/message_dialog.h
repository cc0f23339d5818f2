#pragma once

#include <cstdint>
#include <string>

#include "gui/answer.h"
#include "gui/font.h"

class Funds;

namespace Dialog {
// The modal message box: a yellow header, the text wrapped at 245 pixels and a row of standard
// buttons (Answer bits: 2 OK, 5 YES and NO, 8 CANCEL, 10 OK and CANCEL). Answers the button or hot
// key that ended it. Without buttons it is the popup that stays while the right mouse button is
// held, and answers 0. Leaves the screen and the cursor's look as it found them.
uint16_t TextMessage(const std::string& header, const std::string& text, Font::font_t font, uint16_t buttons);
// The same box in the NORMAL font with the funds' non-zero counters under the text. It always
// leaves room for a button row, and leaves the pointer look set: kept as the game has it.
uint16_t FundsMessage(const std::string& header, const std::string& text, const Funds& funds, uint16_t buttons);
}  // namespace Dialog
