#pragma once

#include <cstdint>

class Heroes;

// What the computer turn asks of the adventure screen.

// The computer-turn hourglass of the status window; the window is left alone while the screen is off.
class TurnProgress {
 public:
  TurnProgress();
  void Show(std::uint8_t progress) const;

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
