/*
 * A window for small screens lists the single-player maps, filters them by size and stores the
 * chosen one in the settings. The scan result is moved into the filter bar, which supplies the
 * list's content and later updates the list from its own buttons. Run feeds each round of events
 * to the buttons, the filters and the list in turn, and repaints when one of them has left the
 * cursor hidden. Cancelling, like the end of events, returns to the main menu.
 */
#include <array>
#include <vector>

#include "config/settings.h"
#include "dialogs/compact_menus.h"
#include "dialogs/compact_window.h"
#include "dialogs/scenario_chooser.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/menu_states.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/difficulty.h"
#include "world/file_info.h"

namespace {
// clang-format off
// Offsets from the inner area's corner.
constexpr Size    kInner{320, 224};
constexpr int16_t kBorder = 16;
constexpr std::array<Point, 5> kFilterPos{{{7, 12}, {69, 12}, {131, 12}, {193, 12}, {255, 12}}};
constexpr Point   kPageUp{285, 40};
constexpr Point   kPageDown{285, 175};
constexpr Rect    kTrack{288, 58, 12, 114};
constexpr Rect    kItems{17, 37, 266, 156};
constexpr uint8_t kRows = 8;
constexpr uint16_t kThumbFrame = 3;  // of ESCROLL
// clang-format on

Rect Offset(const Point& origin, const Rect& rect) { return Rect(origin + Point(rect.x, rect.y), rect.w, rect.h); }

// The map list of small screens over single-player maps, with the size filters of the full chooser.
class CompactScenarioList {
 public:
  explicit CompactScenarioList(std::vector<Maps::FileInfo> maps) : filters_(std::move(maps)), list_(Origin()) {
    window_.DrawStandardFrame();
    Display::Get().Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(0, 0, kInner.w, kInner.h), origin_);
    filters_.Place(origin_, kFilterPos);
    list_.SetPageUpButton(ICN::REQUESTS, 5, 6, origin_ + kPageUp);
    list_.SetPageDownButton(ICN::REQUESTS, 7, 8, origin_ + kPageDown);
    list_.SetSplitter(AGG::GetICN(ICN::ESCROLL, kThumbFrame), Offset(origin_, kTrack));
    list_.SetItemArea(Offset(origin_, kItems));
    list_.SetRowsPerPage(kRows);
    list_.SetHotKeys(true);
    list_.SetContent(filters_.All());
    list_.Redraw();
    buttons_.Redraw();
    filters_.Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  // The chosen map, or none.
  const Maps::FileInfo* Run() {
    LocalEvent& le = LocalEvent::Get();
    uint16_t answer = 0;
    // The answer is tested first, so no further events are fetched once a button has given one.
    while (answer == 0 && le.HandleEvents()) {
      answer = buttons_.QueueEventProcessing();
      filters_.QueueEventProcessing(list_);
      list_.QueueEventProcessing();
      // Cursor visibility serves as the redraw flag: while it is still visible nothing needs
      // painting, and a hidden one means a repaint before it is shown again.
      if (Cursor::Get().isVisible()) continue;
      list_.Redraw();
      Cursor::Get().Show();
      Display::Get().Flip();
    }
    // The end of events leaves 0 here and so gives null, just as CANCEL does.
    return answer == Answer::OK ? list_.GetCurrent() : nullptr;
  }

 private:
  // Called while list_ is being initialized; besides returning the corner it places the window and
  // sets origin_, which the constructor's body relies on.
  Point Origin() {
    const Display& display = Display::Get();
    // On a 640 by 480 display this gives (144, 112). At 320 by 240 it gives (-16, -8), which
    // pushes the left border off the display so that the inner area can use the full width.
    window_.Place(int16_t((display.GetWidth() - kInner.w) / 2 - kBorder),
                  int16_t((display.GetHeight() - kInner.h) / 2 - kBorder), kInner.w, kInner.h);
    origin_ = Point(window_.GetInnerArea().x, window_.GetInnerArea().y);
    return origin_;
  }

  // Members are initialized in this order, and it matters: window_ and origin_ must exist before
  // list_ calls Origin, and buttons_ must come after it to get the inner area of the placed
  // window.
  BorderedWindow window_;
  Point origin_;
  MapSizeFilterBar filters_;
  ScenarioListBox list_;
  DialogButtons buttons_{window_.GetInnerArea(), Answer::OK | Answer::CANCEL};
};
}  // namespace

int Game::SmallScreenScenarioList() {
  Cursor::Get().UsePointer();
  DrawCompactTitlePicture();

  std::vector<Maps::FileInfo> maps;
  if (!Maps::ScanScenarioFiles(maps, false)) {
    Dialog::TextMessage(_("Warning"), _("No maps available!"), Font::NORMAL, Answer::OK);
    return MAINMENU;
  }
  CompactScenarioList dialog(std::move(maps));
  // Use the pointer only while dialog is alive, since the dialog has taken over the maps.
  const Maps::FileInfo* chosen = dialog.Run();
  if (!chosen) return MAINMENU;
  Settings& conf = Settings::Get();
  conf.SetCurrentFileInfo(*chosen);
  // Each choice of a map sets the difficulty back to normal.
  conf.SetGameDifficulty(Difficulty::NORMAL);
  return SCENARIOINFO;
}
