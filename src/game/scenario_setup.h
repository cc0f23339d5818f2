#pragma once

#include "engine/geometry.h"

class TextOverlay;

namespace Game {
// The panel's background and its headings with the current scenario's name.
void RedrawScenarioStaticInfo(const Rect& panel);
// The five difficulty boxes from the panel background, with their names under them when asked.
void RedrawDifficultyInfo(const Point& anchor, bool with_names);
// "Rating N%" with the rating of the current settings.
void RedrawRatingInfo(TextOverlay& text);

// The player rows of the setup screen: one colour flag per player in the opponents row, one race
// per player in the classes row; a click changes who is human or a race.
class ScenarioPlayerRows {
 public:
  ScenarioPlayerRows(bool show_name, bool show_race, bool show_swap);
  void UpdateInfo(const Point& opponents, const Point& classes);
  void RedrawInfo() const;
  // Acts at the mouse after the screen has seen a click (or a right press) in the rows; true when
  // an entry was hit, and the screen then redraws.
  bool QueueEventProcessing();

 private:
  Point opponents_;
  Point classes_;
  bool show_name_;
  bool show_race_;
  bool show_swap_;
};
}  // namespace Game
