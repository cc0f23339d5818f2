#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

class Castle;
class Funds;

// The castle screen of small displays, six 320 x 224 screens: Answer::answer_t CANCEL, PREV or NEXT.
std::uint32_t CompactCastleScreen(Castle& castle, bool readonly);

namespace CompactScreen {
// What a compact screen asks for next; TOWN to TAVERN are also the buttons of the column on the right.
enum screen_t : std::uint32_t {
  EXIT = 0,
  PREV_TOWN = 1,
  NEXT_TOWN = 2,
  TOWN = 3,
  DWELLINGS = 4,
  BUILDINGS = 5,
  EXTRA_BUILDINGS = 6,
  MAGE_GUILD = 7,
  TAVERN = 8,
};
}  // namespace CompactScreen

// The six screens; each runs until the player leaves it and answers the screen to show next.
CompactScreen::screen_t CompactTownScreen(Castle& castle, bool readonly);
CompactScreen::screen_t CompactDwellingsScreen(Castle& castle, bool readonly);
CompactScreen::screen_t CompactBuildingsScreen(Castle& castle, bool readonly);
CompactScreen::screen_t CompactExtraBuildingsScreen(Castle& castle, bool readonly);
CompactScreen::screen_t CompactMageGuildScreen(Castle& castle, bool readonly);
CompactScreen::screen_t CompactTavernScreen(Castle& castle, bool readonly);

// The column of screen buttons on the right edge of every compact screen. A button shows and reacts only while the
// castle allows its screen; in a read-only visit only the town button is drawn.
class CompactScreenButtons {
 public:
  CompactScreenButtons(const Castle& castle, const Rect& area, bool readonly);

  void Redraw() const;
  // True when a button was clicked; its screen is then GetClicked. Callers skip it in a read-only visit.
  bool QueueEventProcessing();
  std::uint32_t GetClicked() const { return clicked_; }

 private:
  bool isShown(std::size_t button) const;

  const Castle* castle_;
  std::array<Rect, 6> rects_;
  bool readonly_;
  std::uint32_t clicked_ = 0;
};

// The six dwellings of the town screen in a row of 43 x 43 cells: the creature, the count waiting and the weekly
// growth of each built one.
class DwellingsBar {
 public:
  DwellingsBar(const Point& pos, Castle& castle);

  const Rect& GetArea() const { return area_; }
  void Redraw() const;
  // A click on the cell under the mouse recruits at a built dwelling or offers one to buy; true when something was
  // bought.
  bool QueueEventProcessing();

  // The dwelling building of cell i, 0 beyond the sixth.
  static std::uint32_t GetDwelling(std::uint8_t cell);

 private:
  Rect area_;
  Castle* castle_;
  std::vector<Rect> cells_;
};

// The drawing of the town screen, straight onto the display.
// The race's town background cut to the area's width.
void RedrawTownPicture(const Rect& area, const Castle& castle);
// The castle's or town's icon with the mark of a building bought today.
void RedrawCastleIcon(const Point& pos, const Castle& castle);
// The seven resources in one line, whose band lies 30 pixels below pos.
void RedrawFundsBar(const Point& pos, const Funds& funds);
