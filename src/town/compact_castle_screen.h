#pragma once

#include <cstdint>

class Castle;

// The castle screen of small displays, six 320 x 224 screens: Answer::answer_t CANCEL, PREV or NEXT.
std::uint32_t CompactCastleScreen(Castle& castle, bool readonly);
