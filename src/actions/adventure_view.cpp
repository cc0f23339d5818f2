/*
 * Passes requests from the game's rules on to the focus, the castle dialog, the sounds and the map
 * interface. Jumps on the map, castle icons and found resources are skipped when the settings ask
 * for no GUI, so callers need no check of their own for these.
 */
#include "actions/adventure_view.h"

#include "actors/heroes.h"
#include "config/settings.h"

#include "game/adventure_commands.h"
#include "game/focus.h"
#include "game/game_services.h"
#include "interface/game_area.h"
#include "interface/map_screen.h"
#include "interface/status_window.h"

namespace {
// Computer kingdoms may play without a screen (a measured or simulated game): then nothing is drawn.
bool HasScreen() { return !Settings::Get().NoGUI(); }
}  // namespace

void ResetFocusAfterLoss() {
  Game::Focus& focus = Game::Focus::Get();
  focus.Reset(Game::Focus::PREFER_HEROES);
  focus.SetRedraw();
}

void OpenCastleScreen(Castle& castle) { Game::OpenCastleDialog(castle); }

void UpdateLoopSounds() { Game::UpdateLoopSounds(); }

void ShowJumpOnMap(const Heroes& hero) {
  if (!HasScreen()) return;
  // The centre is set first so that the redraw below shows the new position; the focus is marked
  // before the screen is drawn.
  Interface::GameArea::Get().SetCenter(hero.GetCenter());
  Game::Focus::Get().SetRedraw();
  Interface::MapScreen::Get().Redraw();
}

std::int32_t ChooseDimensionDoorTile(const Heroes& hero, std::uint32_t distance) {
  return Interface::MapScreen::Get().GetDimensionDoorDestination(hero.GetIndex(), distance, hero.isShipMaster());
}

void RedrawCastleIcons() {
  if (HasScreen()) Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_CASTLES);
}

void ShowFoundResource(std::uint8_t resource, std::uint16_t count) {
  if (!HasScreen()) return;
  Interface::StatusWindow::Get().SetResource(resource, count);
}
