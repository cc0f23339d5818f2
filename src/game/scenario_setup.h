#pragma once

#include <cstdint>

#include "engine/geometry.h"

class TextOverlay;

namespace Game {
// The panel's background and its headings with the current scenario's name.
void RedrawScenarioStaticInfo(const Rect& panel);
// The five difficulty boxes from the panel background, step pixels apart, with their names under them
// when asked.
void RedrawDifficultyInfo(const Point& anchor, bool with_names, std::uint16_t step);
// "Rating N%" with the rating of the current settings.
void RedrawRatingInfo(TextOverlay& text);

}  // namespace Game
