#pragma once

#include <cstdint>

class Heroes;

// What the computer turn asks of the adventure screen.

// The computer-turn hourglass of the status window; the window is left alone while the screen is off.
class TurnProgress {
 public:
  // The hourglass's steps through a kingdom's turn and each hero's tasks.
  enum step_t : std::uint8_t {
    TURN_START = 0,
    OBJECTS_SCANNED = 1,
    CASTLES_DONE = 2,
    HERO_TASK = 3,
    HERO_MOVE = 5,
    HERO_MOVED = 7,
    TURN_END = 9,
  };

  TurnProgress();
  void Show(step_t step) const;

 private:
  bool shown_;
};

// Centres the map view on the hero.
void CenterViewOn(const Heroes& hero);
// Draws the map part of the adventure screen; the caller hides the cursor before and flips after.
void RedrawMapView();
// Whether the computer hero's next step frame, or the map's next animation frame, is due.
bool AIStepDue();
bool MapAnimationDue();
