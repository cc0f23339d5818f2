/*
 * Lets the computer's turn drive the adventure screen and its timers through a few small calls, so
 * that the turn code needs no interface headers.
 */
#include "ai/ai_view.h"

#include "actors/heroes.h"
#include "config/settings.h"
#include "game/delays.h"
#include "interface/game_area.h"
#include "interface/map_screen.h"
#include "interface/status_window.h"

// Read once here, so a later change of the setting does not affect this object.
TurnProgress::TurnProgress() : shown_(!Settings::Get().NoGUI()) {}

void TurnProgress::Show(step_t step) const {
  if (shown_) Interface::StatusWindow::Get().RedrawTurnProgress(step);
}

void CenterViewOn(const Heroes& hero) { Interface::GameArea::Get().SetCenter(hero.GetCenter()); }

void RedrawMapView() { Interface::MapScreen::Get().Redraw(Interface::REDRAW_GAMEAREA); }

bool AIStepDue() { return Game::DelayExpired(Game::CURRENT_AI_DELAY); }

bool MapAnimationDue() { return Game::DelayExpired(Game::MAPS_DELAY); }
