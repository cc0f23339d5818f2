/*
 * Keeps, per colour, the hero or castle the adventure screen is centred on, and brings the icons,
 * the map view, the status window and the terrain music in line when it changes. Get finds the
 * record through the current colour of the settings, and Reset compares owners with that colour,
 * so it has to be set first. Reset picks a candidate and hands it to a Set overload, which drops
 * the other pointer before it updates the screen. SetRedraw draws nothing: it matches the icon
 * selections to the pointers and marks regions for a later redraw.
 */
#include "game/focus.h"

#include <algorithm>
#include <array>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "game/game_services.h"
#include "interface/adventure_calls.h"
#include "interface/game_area.h"
#include "interface/icons_panel.h"
#include "interface/map_screen.h"
#include "interface/status_window.h"
#include "resources/agg.h"
#include "resources/mus.h"
#include "rules/color.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// Slots 0..5 for the six colours, 6 for no colour.
std::array<Game::Focus, 7> focuses;

// A negative index means there is no tile to read, so the music and the looping sounds stay as
// they are.
void PlayTerrainAt(const Point& center) {
  const std::int32_t index = Maps::GetIndexFromAbsPoint(center);
  if (index < 0) return;
  AGG::PlayMusic(MUS::GetFromGround(world.GetTiles(index).GetGround()), true);
  Game::UpdateLoopSounds();
}

bool isAwake(const Heroes* hero) { return !hero->Modes(Heroes::SLEEPER); }
}  // namespace

Game::Focus& Game::Focus::Get() { return focuses[Color::GetIndex(Settings::Get().CurrentColor())]; }

void Game::Focus::ResetAll(std::uint8_t priority) {
  static constexpr std::array<std::uint32_t, 6> kColors = {Color::BLUE,   Color::GREEN,  Color::RED,
                                                           Color::YELLOW, Color::ORANGE, Color::PURPLE};
  // Each record chooses from its own colour's kingdom.
  Settings& settings = Settings::Get();
  // The current colour is borrowed for the loop and put back after it; leaving in between would
  // hand the controls to another colour. Every Set reached on the way also moves the map view,
  // which ends on the last colour of the list that found a hero or castle.
  const std::uint32_t current = settings.CurrentColor();
  for (std::uint32_t color : kColors) {
    settings.SetCurrentColor(color);
    focuses[Color::GetIndex(color)].Reset(priority);
  }
  settings.SetCurrentColor(current);
}

std::uint8_t Game::Focus::Type() const {
  if (heroes_ != nullptr) return HEROES;
  return castle_ != nullptr ? CASTLE : NONE;
}

Heroes* Game::Focus::GetHeroes() { return heroes_; }

void Game::Focus::Clear() {
  castle_ = nullptr;
  heroes_ = nullptr;
}

void Game::Focus::Set(Heroes* hero) {
  if (hero == nullptr) return;
  castle_ = nullptr;
  // Only a different hero is stopped and loses its route. HeroStep relies on this: after a step it
  // comes here through Reset with the same hero, which must keep walking.
  if (heroes_ != nullptr && heroes_ != hero) {
    heroes_->SetMoving(false);
    heroes_->GetPath().Hide();
  }
  heroes_ = hero;
  // Refreshed before it is shown, so that the route on the map is the current one.
  hero->RefreshRoute();
  hero->GetPath().Show();
  Interface::IconsPanel::Get().Select(hero);
  Interface::GameArea::Get().SetCenter(hero->GetCenter());
  Interface::StatusWindow::Get().SetState(Interface::StatusWindow::STATUS_ARMY);
  PlayTerrainAt(hero->GetCenter());
}

void Game::Focus::Set(Castle* castle) {
  if (castle == nullptr) return;
  if (heroes_ != nullptr) {
    heroes_->SetMoving(false);
    heroes_->GetPath().Hide();
    heroes_ = nullptr;
  }
  castle_ = castle;
  Interface::IconsPanel::Get().Select(castle);
  Interface::GameArea::Get().SetCenter(castle->GetCenter());
  Interface::StatusWindow::Get().SetState(Interface::StatusWindow::STATUS_FUNDS);
  PlayTerrainAt(castle->GetCenter());
}

void Game::Focus::Reset(std::uint8_t priority) {
  Kingdom& kingdom = world.GetCurrentKingdom();
  const std::vector<Heroes*>& heroes = kingdom.GetHeroes();
  const std::vector<Castle*>& castles = kingdom.GetCastles();
  const std::uint32_t color = Settings::Get().CurrentColor();

  Interface::IconsPanel::Get().ResetIcons(Interface::ICON_ANY);

  switch (priority) {
    case PREFER_HEROES:
      // This reads through the stored pointer, so the hero must still exist; RunRounds clears the
      // six records when a game ends. A hero now of another colour is passed over for the first of
      // the list.
      if (heroes_ != nullptr && heroes_->GetColor() == color)
        Set(heroes_);
      else if (!heroes.empty())
        Set(heroes.front());
      else if (!castles.empty()) {
        Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_HEROES);
        Set(castles.front());
      } else
        Clear();
      break;
    case PREFER_CASTLE:
      if (castle_ != nullptr && castle_->GetColor() == color)
        Set(castle_);
      else if (!castles.empty())
        Set(castles.front());
      else if (!heroes.empty()) {
        Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_CASTLES);
        Set(heroes.front());
      } else
        Clear();
      break;
    case FIRST_AWAKE_HERO: {
      // With no hero awake the castles come next, but PREFER_CASTLE falls back to heroes: a
      // kingdom with two sleeping heroes and no castle gets the first sleeper.
      const auto awake = std::find_if(heroes.begin(), heroes.end(), isAwake);
      if (awake != heroes.end())
        Set(*awake);
      else {
        Interface::IconsPanel::Get().ResetIcons(Interface::ICON_ANY);
        Reset(PREFER_CASTLE);
      }
      break;
    }
    default:
      Clear();
      break;
  }
}

Point Game::Focus::GetCenter() const {
  if (heroes_ != nullptr) return heroes_->GetCenter();
  if (castle_ != nullptr) return castle_->GetCenter();
  return Point(world.w() / 2, world.h() / 2);
}

void Game::Focus::SetRedraw() {
  if (Settings::Get().NoGUI()) return;
  SyncIcons();
  Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA | Interface::REDRAW_RADAR);
  if (heroes_ != nullptr) Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_HEROES);
  if (castle_ != nullptr) Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_CASTLES);
  Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_STATUS);
}

// Compares only the kind of the selection, not which hero or castle is selected; a change within a
// kind is Set's work. When panel and focus agree, nothing is marked for redraw.
void Game::Focus::SyncIcons() {
  if (heroes_ != nullptr && !Interface::IconsPanel::Get().IsSelected(Interface::ICON_HEROES)) {
    Interface::IconsPanel::Get().Select(heroes_);
    Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_ICONS);
  } else if (heroes_ == nullptr && Interface::IconsPanel::Get().IsSelected(Interface::ICON_HEROES)) {
    Interface::IconsPanel::Get().ResetIcons(Interface::ICON_HEROES);
    Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_ICONS);
  }
  if (castle_ != nullptr && !Interface::IconsPanel::Get().IsSelected(Interface::ICON_CASTLES)) {
    Interface::IconsPanel::Get().Select(castle_);
    Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_ICONS);
  } else if (castle_ == nullptr && Interface::IconsPanel::Get().IsSelected(Interface::ICON_CASTLES)) {
    Interface::IconsPanel::Get().ResetIcons(Interface::ICON_CASTLES);
    Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_ICONS);
  }
}

std::int32_t Interface::FocusIndex() {
  const Game::Focus& focus = Game::Focus::Get();
  // Without this test GetCenter would answer with the middle of the map, and its tile would pass
  // for a focus.
  if (focus.Type() == Game::Focus::NONE) return -1;
  return Maps::GetIndexFromAbsPoint(focus.GetCenter());
}

Castle* Interface::FocusedCastle() { return Game::Focus::Get().GetCastle(); }
void Interface::FocusOn(Heroes& hero) { Game::Focus::Get().Set(&hero); }
void Interface::FocusOn(Castle& castle) { Game::Focus::Get().Set(&castle); }
void Interface::RedrawFocus() { Game::Focus::Get().SetRedraw(); }
void Interface::SyncFocusIcons() { Game::Focus::Get().SyncIcons(); }
