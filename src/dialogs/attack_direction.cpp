/*
 * A shaded square with up to six swords is painted around a battle cell, and one left click on it
 * is turned into a cursor theme number. The table kSides drives both halves: the first loop draws
 * a sword for each permitted direction and stores its rectangle, the second looks the click up
 * under the same index. A click on no sword yields the information look, which is also the picture
 * in the middle.
 */
#include <array>

#include "battle/board.h"
#include "dialogs/battle_dialogs.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/surface.h"
#include "gui/cursor.h"
#include "resources/agg.h"

namespace {
// clang-format off
constexpr std::int16_t  kReach = 24;        // from the cell's corner up and left to the popup's
constexpr std::uint16_t kSize = 70;
constexpr std::uint8_t  kShade = 170;
constexpr std::int16_t  kInset = 1;
constexpr std::uint16_t kCentreFrame = 5;   // CMSECO, the information look
enum place_t : std::uint8_t { TOP_LEFT_CORNER, TOP_RIGHT_CORNER, RIGHT_EDGE, BOTTOM_RIGHT_CORNER, BOTTOM_LEFT_CORNER,
                              LEFT_EDGE };
// Ties a board direction to its sword picture and its position in the square.
struct Side {
  Battle2::direction_t direction;
  std::uint16_t frame;  // CMSECO; the answer is the battle look of the same number
  place_t place;
};
// In the order the tap is tested.
constexpr std::array<Side, 6> kSides{{
    {Battle2::BOTTOM_LEFT,   7, BOTTOM_LEFT_CORNER},
    {Battle2::LEFT,          8, LEFT_EDGE},
    {Battle2::TOP_LEFT,      9, TOP_LEFT_CORNER},
    {Battle2::BOTTOM_RIGHT, 12, BOTTOM_RIGHT_CORNER},
    {Battle2::RIGHT,        11, RIGHT_EDGE},
    {Battle2::TOP_RIGHT,    10, TOP_RIGHT_CORNER},
}};
// clang-format on

Rect SideArea(const Rect& popup, const Surface& sprite, place_t place) {
  // For a square at x 100 and a sword 20 wide, left is 101 and right is 100 + 70 - 20 - 1 = 149,
  // one pixel inside either edge.
  const std::uint16_t w = sprite.GetWidth(), h = sprite.GetHeight();
  const auto left = static_cast<std::int16_t>(popup.x + kInset);
  const auto right = static_cast<std::int16_t>(popup.x + kSize - w - kInset);
  const auto top = static_cast<std::int16_t>(popup.y + kInset);
  const auto bottom = static_cast<std::int16_t>(popup.y + kSize - h - kInset);
  const auto middle = static_cast<std::int16_t>(popup.y + (kSize - h) / 2);
  switch (place) {
    case TOP_LEFT_CORNER:
      return Rect(left, top, w, h);
    case TOP_RIGHT_CORNER:
      return Rect(right, top, w, h);
    case RIGHT_EDGE:
      return Rect(right, middle, w, h);
    case BOTTOM_RIGHT_CORNER:
      return Rect(right, bottom, w, h);
    case BOTTOM_LEFT_CORNER:
      return Rect(left, bottom, w, h);
    case LEFT_EDGE:
      return Rect(left, middle, w, h);
  }
  // Reached only by a value outside the enumeration, since each place returns above.
  return Rect();
}
}  // namespace

// The picture stays on the display: the battle redraws its field after the answer.
std::uint16_t Dialog::ChooseAttackDirection(const Point& cell, std::uint16_t directions) {
  const Rect popup(static_cast<std::int16_t>(cell.x - kReach), static_cast<std::int16_t>(cell.y - kReach), kSize,
                   kSize);
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();

  Display& display = Display::Get();
  Surface shade(kSize, kSize);
  shade.Fill(shade.MapRGB(0, 0, 0));
  shade.SetAlpha(kShade);
  display.Blit(shade, popup.x, popup.y);
  const Sprite& centre = AGG::GetICN(ICN::CMSECO, kCentreFrame);
  display.Blit(centre, static_cast<std::int16_t>(popup.x + (kSize - centre.GetWidth()) / 2),
               static_cast<std::int16_t>(popup.y + (kSize - centre.GetHeight()) / 2));

  // Indexed like kSides. A side that is not permitted keeps its default rectangle, and the hit
  // test skips it by checking the direction again.
  std::array<Rect, kSides.size()> areas{};
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    // The argument is a bit mask of directions, so several sides can be open at once.
    if (!(directions & kSides[i].direction)) continue;
    const Sprite& sword = AGG::GetICN(ICN::CMSECO, kSides[i].frame);
    areas[i] = SideArea(popup, sword, kSides[i].place);
    display.Blit(sword, areas[i].x, areas[i].y);
  }
  cursor.Show();
  display.Flip();

  LocalEvent& le = LocalEvent::Get();
  // HandleEvents comes first so that the click tested belongs to the events just handled.
  while (le.HandleEvents() && !le.MouseClickLeft()) {
  }
  const Point& tap = le.GetMouseCursor();
  // The first match wins, so where two swords overlap the order of kSides decides. A tap on the
  // right sword, frame 11, returns WAR_NONE + 11.
  for (std::size_t i = 0; i < kSides.size(); ++i)
    if ((directions & kSides[i].direction) && areas[i].Contains(tap))
      return static_cast<std::uint16_t>(Cursor::WAR_NONE + kSides[i].frame);
  return Cursor::WAR_INFO;
}
