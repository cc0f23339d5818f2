/*
 * Carries out the TurnLinks calls by passing them on to the interface panels, the dialogs, the
 * Game functions and the world. It keeps no state: the panel objects are fetched through Get() on
 * each call. The real decisions lie in the two event functions, which choose by the pointer's
 * position who handles an event. Some arguments arrive as plain numbers and are turned into the
 * receiver's own type here.
 */
#include "game/turn_links.h"

#include "actors/kingdom.h"
#include "config/settings.h"
#include "dialogs/file_dialog.h"
#include "engine/local_event.h"
#include "game/delays.h"
#include "game/game_services.h"
#include "game/saved_game.h"
#include "gui/cursor.h"
#include "interface/adventure_calls.h"
#include "interface/buttons_panel.h"
#include "interface/control_panel.h"
#include "interface/game_area.h"
#include "interface/icons_panel.h"
#include "interface/map_screen.h"
#include "interface/radar.h"
#include "interface/status_window.h"
#include "world/puzzle.h"
#include "world/world.h"

void TurnLinks::ScreenRelayout() { Interface::MapScreen::Get().Reset(); }
void TurnLinks::ScreenRedraw(std::uint8_t force) { Interface::MapScreen::Get().Redraw(force); }
void TurnLinks::SetRedraw(std::uint8_t bits) { Interface::MapScreen::Get().SetRedraw(bits); }
// Folds any non-zero answer into 1: the caller learns that a redraw is pending, not which parts
// need it.
std::uint8_t TurnLinks::GetRedraw() { return Interface::MapScreen::Get().GetRedraw() ? 1 : 0; }

Rect TurnLinks::ScrollArea(std::uint8_t scroll) {
  const Interface::MapScreen& screen = Interface::MapScreen::Get();
  switch (scroll) {
    case SCROLL_LEFT:
      return screen.GetScrollLeft();
    case SCROLL_RIGHT:
      return screen.GetScrollRight();
    case SCROLL_TOP:
      return screen.GetScrollTop();
    // Any value other than left, right or top ends here, so the bottom area also answers for zero
    // and for combined directions.
    default:
      return screen.GetScrollBottom();
  }
}

void TurnLinks::IconsReset(std::uint8_t lists) { Interface::IconsPanel::Get().ResetIcons(lists); }
void TurnLinks::IconsHide(std::uint8_t lists) { Interface::IconsPanel::Get().HideIcons(lists); }
void TurnLinks::IconsShow(std::uint8_t lists) { Interface::IconsPanel::Get().ShowIcons(lists); }
void TurnLinks::IconsRedraw(std::uint8_t lists) { Interface::IconsPanel::Get().RedrawIcons(lists); }
// Select takes a pointer to a non-const object while this link takes a const reference. Writing
// through the cast pointer is defined only if the hero itself was not created const; the castle
// version below follows the same rule.
void TurnLinks::IconsSelect(const Heroes& hero) { Interface::IconsPanel::Get().Select(const_cast<Heroes*>(&hero)); }
void TurnLinks::IconsSelect(const Castle& castle) { Interface::IconsPanel::Get().Select(const_cast<Castle*>(&castle)); }
bool TurnLinks::IconsIsSelected(std::uint8_t list) { return Interface::IconsPanel::Get().IsSelected(list); }
void TurnLinks::IconsSetCurrentVisible() { Interface::IconsPanel::Get().SetCurrentVisible(); }

void TurnLinks::RadarBuild() { Interface::Radar::Get().Build(); }
void TurnLinks::RadarSetHide(bool hide) { Interface::Radar::Get().SetHide(hide); }

void TurnLinks::StatusReset() { Interface::StatusWindow::Get().Reset(); }
void TurnLinks::StatusSetState(std::uint8_t state) { Interface::StatusWindow::Get().SetState(state); }
void TurnLinks::StatusResetTimer() { Interface::StatusWindow::Get().ResetTimer(); }

void TurnLinks::ControlPanelResetTheme() { Interface::ControlPanel::Get().ResetTheme(); }

void TurnLinks::GameAreaBuild() { Interface::GameArea::Get().Build(); }
void TurnLinks::GameAreaSetCenter(const Point& tile) { Interface::GameArea::Get().SetCenter(tile); }
void TurnLinks::GameAreaSetUpdateCursor() { Interface::GameArea::Get().SetUpdateCursor(); }
void TurnLinks::GameAreaSetScroll(std::uint8_t scroll) { Interface::GameArea::Get().SetScroll(scroll); }
bool TurnLinks::GameAreaNeedScroll() { return Interface::GameArea::Get().NeedScroll(); }
void TurnLinks::GameAreaScroll() { Interface::GameArea::Get().Scroll(); }
std::uint16_t TurnLinks::GameAreaScrollCursor() { return Interface::GameArea::Get().GetScrollCursor(); }

namespace {
// The pointer over the panels.
void PanelPointer() {
  Cursor& cursor = Cursor::Get();
  // The theme is set only when it differs, as this runs each time an event is handled over a
  // panel.
  if (cursor.GetTheme() != Cursor::POINTER) cursor.SetTheme(Cursor::POINTER);
}
}  // namespace

// Offers the event to the first panel under the pointer and returns true once one has taken it.
// The order decides where panels overlap: radar, icons, buttons, status, control. Only the buttons
// and the control panel receive result; in the other cases it keeps the caller's value.
bool TurnLinks::PanelsQueueEventProcessing(int& result) {
  const Settings& conf = Settings::Get();
  LocalEvent& le = LocalEvent::Get();
  const bool hide = conf.ExtGameHideInterface();

  Interface::Radar& radar = Interface::Radar::Get();
  // With the interface fixed, the radar is always tested. With it hidden, the radar counts only
  // while its own setting shows it, so an invisible one does not swallow clicks meant for the map.
  // The next three panels follow the same rule.
  if ((!hide || conf.ShowRadar()) && le.MouseCursor(radar.GetArea())) {
    PanelPointer();
    radar.QueueEventProcessing();
    return true;
  }
  Interface::IconsPanel& icons = Interface::IconsPanel::Get();
  if ((!hide || conf.ShowIcons()) && le.MouseCursor(icons.GetArea())) {
    PanelPointer();
    icons.QueueEventProcessing();
    return true;
  }
  Interface::ButtonsPanel& buttons = Interface::ButtonsPanel::Get();
  if ((!hide || conf.ShowButtons()) && le.MouseCursor(buttons.GetArea())) {
    PanelPointer();
    buttons.QueueEventProcessing(result);
    return true;
  }
  Interface::StatusWindow& status = Interface::StatusWindow::Get();
  if ((!hide || conf.ShowStatus()) && le.MouseCursor(status.GetArea())) {
    PanelPointer();
    status.QueueEventProcessing();
    return true;
  }
  Interface::ControlPanel& control = Interface::ControlPanel::Get();
  // The condition is turned round here: the control panel takes part only while the interface is
  // hidden and its own setting is on. With hide false it is skipped even if that setting is on.
  if (hide && conf.ShowControlPanel() && le.MouseCursor(control.GetArea())) {
    PanelPointer();
    control.QueueEventProcessing(result);
    return true;
  }
  // No panel was under the pointer, so the event is still free for the caller to use.
  return false;
}

void TurnLinks::GameAreaQueueEventProcessing() {
  Interface::GameArea& area = Interface::GameArea::Get();
  // Tests only the map's own area and not the panels. Where a panel lies over the map, the caller
  // has to ask PanelsQueueEventProcessing first, or both would act on the same click.
  if (LocalEvent::Get().MouseCursor(area.GetArea())) area.QueueEventProcessing();
}

void TurnLinks::FitVideoModeToMap() { Game::FitVideoModeToMap(); }
void TurnLinks::UpdateLoopSounds() { Game::UpdateLoopSounds(); }
std::uint8_t TurnLinks::GetGameOverLostDays() { return Game::GetGameOverLostDays(); }
// The cast does not check its input, so the number must be one of the values of delay_t; the same
// holds for DelayRestart.
bool TurnLinks::DelayExpired(std::uint8_t delay) { return Game::DelayExpired(static_cast<Game::delay_t>(delay)); }
void TurnLinks::DelayRestart(std::uint8_t delay) { Game::DelayRestart(static_cast<Game::delay_t>(delay)); }

bool TurnLinks::SaveGame(const std::string& path) { return Game::Save(path); }

std::string TurnLinks::ChooseFileToSave() {
  std::string path;
  // When the dialog reports that nothing was chosen, whatever it may have left in path is dropped
  // and not returned.
  if (!Dialog::ChooseFileToSave(path)) return "";
  return path;
}

// The puzzle belongs to a kingdom, so what is shown depends on which one is current at the time of
// the call.
void TurnLinks::ShowPuzzle() { world.GetCurrentKingdom().GetPuzzle().ShowDialog(); }
void TurnLinks::QuickInfo(const Heroes& hero) { Dialog::QuickInfo(hero); }
void TurnLinks::QuickInfo(const Castle& castle) { Dialog::QuickInfo(castle); }
