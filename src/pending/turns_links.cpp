/*
 * Connects the turn code to the map view through the mouse alone. Three variables carry the state
 * between calls: the collected redraw bits, the tile at the view's top left corner and the tile
 * whose cursor theme was set last. GameAreaSetCenter moves the view, and
 * GameAreaQueueEventProcessing turns the mouse position into a map index through it and hands
 * clicks to Game.
 */
#include <cstdio>
#include <set>
#include <string>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "engine/local_event.h"
#include "game/adventure_commands.h"
#include "game/turn_links.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "rules/game_static.h"
#include "world/maps.h"
#include "world/world.h"

// The adventure screen, the services, the saved games, the computer opponents and the dialogs are not there yet.
// Each call says so once and does the least: nothing is drawn, no window opens, every dialog is declined, the
// computer passes its turns. The map view takes clicks on the classic 640 x 480 layout so that a turn can be played.
namespace {
// The set lives as long as the program, and insert reports true only for a new name, so a call
// made on every pass of an event loop prints a single line. Overloads that share a name, such as
// the three QuickInfo calls, share that line too.
void Pending(const char* name) {
  static std::set<std::string> told;
  if (told.insert(name).second) std::fprintf(stderr, "pending: %s\n", name);
}

// SetRedraw adds bits with OR, and ScreenRedraw clears them all together.
std::uint8_t redraw = 0;

// The classic view: 14 x 14 tiles of 32 pixels inside the 16-pixel border.
constexpr Rect kViewArea(16, 16, 448, 448);
constexpr int kTilePixels = 32;
// 448 pixels of view at 32 per tile make 14; change this together with kViewArea and kTilePixels.
constexpr int kViewTiles = 14;
Point view_origin;
// A value of -1 matches no tile, so the next pass with the mouse over the map sets the cursor
// theme again.
std::int32_t cursor_index = -1;

// Gives the map index of the tile under the mouse, or -1 when there is none. With the origin at
// (10, 5), a mouse at (100, 50) lies 84 and 34 pixels into the view, which is 2 tiles and 1 tile,
// so the result is the index of tile (12, 6).
std::int32_t TileUnderMouse(const Point& mouse) {
  // Has to come before the division, which rounds toward zero: a mouse at x = 10 would give -6 /
  // 32 = 0 and pass for the first column.
  if (!kViewArea.Contains(mouse)) return -1;
  const int x = view_origin.x + (mouse.x - kViewArea.x) / kTilePixels;
  const int y = view_origin.y + (mouse.y - kViewArea.y) / kTilePixels;
  // On a map with fewer than 14 tiles to a side, the view reaches past the right or bottom edge.
  if (x >= world.w() || y >= world.h()) return -1;
  return Maps::GetIndexFromAbsPoint(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

// Limits the origin so that the view stays on the map. For a size of 36 the highest origin is 22,
// so 28 becomes 22 and -3 becomes 0. A map no larger than the view gets 0.
std::int16_t ClampOrigin(int value, int size) {
  const int high = size > kViewTiles ? size - kViewTiles : 0;
  return static_cast<std::int16_t>(value < 0 ? 0 : value > high ? high : value);
}
}  // namespace

void TurnLinks::ScreenRelayout() { Pending("Interface::MapScreen relayout"); }
// Ignores its argument and clears every collected bit, otherwise GetRedraw would keep reporting
// work that was already asked for.
void TurnLinks::ScreenRedraw(std::uint8_t) {
  Pending("Interface::MapScreen::Redraw");
  redraw = 0;
}
void TurnLinks::SetRedraw(std::uint8_t bits) { redraw |= bits; }
std::uint8_t TurnLinks::GetRedraw() { return redraw; }
Rect TurnLinks::ScrollArea(std::uint8_t) {
  Pending("Interface::MapScreen scroll areas");
  return Rect();
}

void TurnLinks::IconsReset(std::uint8_t) { Pending("Interface::IconsPanel::ResetIcons"); }
void TurnLinks::IconsHide(std::uint8_t) { Pending("Interface::IconsPanel::HideIcons"); }
void TurnLinks::IconsShow(std::uint8_t) { Pending("Interface::IconsPanel::ShowIcons"); }
void TurnLinks::IconsRedraw(std::uint8_t) { Pending("Interface::IconsPanel::RedrawIcons"); }
void TurnLinks::IconsSelect(const Heroes&) { Pending("Interface::IconsPanel::Select"); }
void TurnLinks::IconsSelect(const Castle&) { Pending("Interface::IconsPanel::Select"); }
bool TurnLinks::IconsIsSelected(std::uint8_t) {
  Pending("Interface::IconsPanel::IsSelected");
  return true;
}
void TurnLinks::IconsSetCurrentVisible() { Pending("Interface::IconsPanel::SetCurrentVisible"); }

void TurnLinks::RadarBuild() { Pending("Interface::Radar::Build"); }
void TurnLinks::RadarSetHide(bool) { Pending("Interface::Radar::SetHide"); }

void TurnLinks::StatusReset() { Pending("Interface::StatusWindow::Reset"); }
void TurnLinks::StatusSetState(std::uint8_t) { Pending("Interface::StatusWindow::SetState"); }
void TurnLinks::StatusResetTimer() { Pending("Interface::StatusWindow::ResetTimer"); }

void TurnLinks::ControlPanelResetTheme() { Pending("Interface::ControlPanel::ResetTheme"); }

void TurnLinks::GameAreaBuild() { Pending("Interface::GameArea::Build"); }
void TurnLinks::GameAreaSetCenter(const Point& tile) {
  Pending("Interface::GameArea::SetCenter");
  // Half a view, 7 tiles, is taken off before the limits apply. On a 36 x 36 map, tile (30, 3)
  // gives 23 and -4, which become the origin (22, 0), so near an edge the tile is not centered.
  view_origin = Point(ClampOrigin(tile.x - kViewTiles / 2, world.w()), ClampOrigin(tile.y - kViewTiles / 2, world.h()));
}
void TurnLinks::GameAreaSetUpdateCursor() {
  Pending("Interface::GameArea::SetUpdateCursor");
  cursor_index = -1;
}
void TurnLinks::GameAreaSetScroll(std::uint8_t) { Pending("Interface::GameArea::SetScroll"); }
bool TurnLinks::GameAreaNeedScroll() { return false; }
void TurnLinks::GameAreaScroll() { Pending("Interface::GameArea::Scroll"); }
std::uint16_t TurnLinks::GameAreaScrollCursor() { return Cursor::POINTER; }

bool TurnLinks::PanelsQueueEventProcessing(int&) {
  Pending("Interface panels QueueEventProcessing");
  return false;
}

// Does one pass of mouse handling over the map: find the tile, refresh the cursor if needed, then
// pass on at most one click.
void TurnLinks::GameAreaQueueEventProcessing() {
  Pending("Interface::GameArea::QueueEventProcessing");
  LocalEvent& le = LocalEvent::Get();
  const std::int32_t index = TileUnderMouse(le.GetMouseCursor());
  if (index < 0) return;
  // The theme is looked up only when the tile changes. If the right cursor for a tile changes
  // under a resting mouse, GameAreaSetUpdateCursor must be called first.
  if (index != cursor_index) {
    cursor_index = index;
    Cursor::Get().SetTheme(Game::GetCursor(index));
  }
  // A left click goes first; the right button is tested only when there was none.
  if (le.MouseClickLeft(kViewArea))
    Game::MouseLeftClick(index);
  else if (le.MousePressRight(kViewArea))
    Game::MouseRightClick(index);
}

void TurnLinks::FitVideoModeToMap() { Pending("Game::FitVideoModeToMap"); }
void TurnLinks::UpdateLoopSounds() { Pending("Game::UpdateLoopSounds"); }
std::uint8_t TurnLinks::GetGameOverLostDays() { return GameStatic::GetGameOverLostDays(); }
// Every delay counts as run out, so whatever waits on one goes ahead at the first test.
bool TurnLinks::DelayExpired(std::uint8_t) {
  Pending("Game::DelayExpired");
  return true;
}
void TurnLinks::DelayRestart(std::uint8_t) { Pending("Game::DelayRestart"); }

// No file is written, and false tells the caller so.
bool TurnLinks::SaveGame(const std::string&) {
  Pending("Game::Save");
  return false;
}

void TurnLinks::AIReset() { Pending("AIReset"); }
void TurnLinks::AIKingdomTurn(Kingdom&) { Pending("AIKingdomTurn"); }

std::string TurnLinks::ChooseFileToSave() {
  Pending("Dialog::ChooseFileToSave");
  return "";
}
int TurnLinks::GameFileMenu() {
  Pending("Dialog::GameFileMenu");
  return Answer::CANCEL;
}
int TurnLinks::SystemSettings() {
  Pending("Dialog::SystemSettings");
  return 0;
}
void TurnLinks::ScenarioInformation() { Pending("Dialog::ScenarioInformation"); }
int TurnLinks::AdventureActionsMenu(bool) {
  Pending("Dialog::AdventureActionsMenu");
  return Answer::CANCEL;
}
void TurnLinks::ShowPuzzle() { Pending("ObeliskPuzzle::ShowDialog"); }
void TurnLinks::QuickInfo(const Heroes&) { Pending("Dialog::QuickInfo"); }
void TurnLinks::QuickInfo(const Castle&) { Pending("Dialog::QuickInfo"); }
void TurnLinks::QuickInfo(const Maps::Tiles&) { Pending("Dialog::QuickInfo"); }
std::uint16_t TurnLinks::HeroScreen(Heroes&, bool, bool) {
  Pending("Heroes::ShowScreen");
  return Answer::CANCEL;
}
