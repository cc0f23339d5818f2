/*
 * Forwards a hero's drawing needs to the map view, the cursor and the display. HeroViewBeginFrame
 * and HeroViewEndFrame belong in pairs, or the cursor stays hidden.
 */
#include "interface/hero_view.h"

#include "game/delays.h"

#include "actors/heroes.h"
#include "engine/display.h"
#include "gui/cursor.h"
#include "interface/adventure_calls.h"
#include "interface/game_area.h"
#include "interface/map_screen.h"

Rect Interface::HeroViewArea() { return GameArea::Get().GetArea(); }

Rect Interface::HeroViewTiles() { return GameArea::Get().GetTilesRect(); }

Point Interface::HeroViewOrigin() { return GameArea::Get().GetTilesOrigin(); }

void Interface::ShowHeroAtWork(const Heroes& hero) {
  // Centring comes first, because the redraw below paints whatever window the view has by then.
  GameArea::Get().SetCenter(hero.GetCenter());
  RedrawFocus();
  MapScreen& screen = MapScreen::Get();
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  screen.Redraw(REDRAW_GAMEAREA | REDRAW_RADAR);
  cursor.Show();
  Display::Get().Flip();
}

void Interface::HeroViewBeginFrame() { Cursor::Get().Hide(); }

void Interface::HeroViewEndFrame() {
  Cursor::Get().Show();
  Display::Get().Flip();
}

bool Interface::HeroFadeStepDue() { return Game::DelayExpired(Game::HEROES_FADE_DELAY); }
