/*
 * Runs the hero meeting in a 320 x 236 window, with one hero's portrait, artifacts and troops
 * above the other's. Open places and draws everything, then Run polls the strips until the close
 * area is clicked or an exit key is pressed. Parallel arrays indexed by side tie each hero to its
 * strips and positions. Open must come first, because it sets the origin, the strips' contents and
 * the close area that Run relies on.
 */
#include <array>

#include "actors/heroes.h"
#include "dialogs/hero_dialog_parts.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "game/hot_keys.h"
#include "gui/artifact_strip.h"
#include "gui/cursor.h"
#include "gui/troop_strip.h"
#include "gui/window.h"
#include "resources/agg.h"

namespace {
// clang-format off
// Positions from the corner of the 320 x 236 inner area, the first hero above, the second below.
constexpr Size    kInner{320, 236};
constexpr int16_t kBorder        = 16;
constexpr Point   kCrestFrame[]  {{4, 4}, {4, 118}};
constexpr Point   kPortrait[]    {{8, 8}, {8, 122}};
constexpr Point   kArtifacts[]   {{68, 2}, {68, 164}};
// The armies meet in the middle: 74 plus a 43 pixel slot plus a gap of 2 gives 119, and the same
// step from 119 gives 164 for the second hero's artifacts.
constexpr Point   kArmy[]        {{68, 74}, {68, 119}};
// Reaches the right edge of the inner area, 295 + 25 = 320; the mark sits 4 pixels inside it.
constexpr Rect    kCloseArea     {295, 105, 25, 25};
constexpr Point   kCloseMark     {299, 109};
// Slots cut from SWAPWIN and their selection frames.
constexpr Rect    kArmySlot      {36, 267, 43, 43};
constexpr Rect    kArtifactSlot  {23, 347, 34, 34};
constexpr uint8_t kSelectionColor = 214;  // of the palette
constexpr uint8_t kStripGap      = 2;
constexpr uint16_t kCrestFrameIndex = 6;  // of BRCREST
constexpr uint16_t kCloseFrame   = 12;    // of TOWNWIND
// clang-format on

// The meeting of small displays: only troops and artifacts change hands.
class CompactMeeting {
 public:
  // The artifact strips are bound to their heroes here, the troop strips not until Open. Both
  // heroes must outlive the object.
  CompactMeeting(Heroes& first, Heroes& second)
      : heroes_{&first, &second}, artifacts_{ArtifactStrip(&first), ArtifactStrip(&second)} {}

  void Open();
  void Run();

 private:
  // Valid once Open has set the origin.
  Point At(const Point& offset) const { return origin_ + offset; }

  std::array<Heroes*, 2> heroes_;
  BorderedWindow window_;
  Point origin_;
  std::array<TroopStrip, 2> armies_;
  std::array<ArtifactStrip, 2> artifacts_;
  Rect close_;
};

void CompactMeeting::Open() {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  Display& display = Display::Get();
  // Subtracting the border centres the inner area and lets the frame hang over. On a 320 x 240
  // display the window goes to (-16, -14), and a 16 pixel border puts the inner corner at (0, 2).
  window_.Place(int16_t((display.GetWidth() - kInner.w) / 2 - kBorder),
                int16_t((display.GetHeight() - kInner.h) / 2 - kBorder), kInner.w, kInner.h);
  window_.DrawStandardFrame();
  // Read back after Place, since the inner area depends on where the window was put.
  origin_ = Point(window_.GetInnerArea().x, window_.GetInnerArea().y);
  display.Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(0, 0, kInner.w, kInner.h), origin_);

  const Sprite& sheet = AGG::GetICN(ICN::SWAPWIN, 0);
  const Surface army_slot = HeroDialogParts::Cut(sheet, kArmySlot);
  const Surface army_selection = HeroDialogParts::SelectionFrame(Size(kArmySlot.w, kArmySlot.h), kSelectionColor);
  const Surface artifact_slot = HeroDialogParts::Cut(sheet, kArtifactSlot);
  const Surface artifact_selection =
      HeroDialogParts::SelectionFrame(Size(kArtifactSlot.w, kArtifactSlot.h), kSelectionColor);
  for (std::size_t side = 0; side < heroes_.size(); ++side) {
    Heroes& hero = *heroes_[side];
    display.Blit(AGG::GetICN(ICN::BRCREST, kCrestFrameIndex), At(kCrestFrame[side]));
    display.Blit(hero.GetMediumPortrait(), At(kPortrait[side]));

    HeroDialogParts::ArrangeArtifacts(artifacts_[side], {kStripGap, artifact_slot, artifact_selection, true},
                                      At(kArtifacts[side]));
    artifacts_[side].Redraw(display);

    HeroDialogParts::ArrangeArmy(armies_[side], hero.GetArmy(), {kStripGap, army_slot, army_selection, true},
                                 At(kArmy[side]));
    // Set before Redraw so that the first drawing already has the counts there.
    armies_[side].SetCountInCorner();
    armies_[side].Redraw(display);
  }
  // Kept in screen coordinates, because Run compares it directly with the mouse.
  close_ = Rect(At(Point(kCloseArea.x, kCloseArea.y)), kCloseArea.w, kCloseArea.h);
  display.Blit(AGG::GetICN(ICN::TOWNWIND, kCloseFrame), At(kCloseMark));
  cursor.Show();
  display.Flip();
}

void CompactMeeting::Run() {
  LocalEvent& le = LocalEvent::Get();
  Cursor& cursor = Cursor::Get();
  while (le.HandleEvents()) {
    if (le.MouseClickLeft(close_) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) ||
        Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY))
      break;
    // Each kind is polled on every pass without a test of the mouse position. When one reports a
    // change, a selection left in the other kind is dropped.
    if (armies_[0].QueueEventProcessing(armies_[1], nullptr))
      HeroDialogParts::ClearOneSelection(artifacts_[0], artifacts_[1]);
    if (artifacts_[0].QueueEventProcessing(artifacts_[1])) HeroDialogParts::ClearOneSelection(armies_[0], armies_[1]);
    // A cleared selection hides the cursor to ask for a redraw.
    if (!cursor.isVisible()) {
      cursor.Show();
      Display::Get().Flip();
    }
  }
}
}  // namespace

void Heroes::MeetingDialogCompact(Heroes& other) {
  {
    // The inner block destroys the meeting and its window before the last Flip, so whatever the
    // window's destructor restores is shown by it.
    CompactMeeting meeting(*this, other);
    meeting.Open();
    meeting.Run();
  }
  Cursor::Get().Show();
  Display::Get().Flip();
}
