#include <cstdio>

#include "interface/adventure_calls.h"

// Until the human turn and the dialogs exist, the adventure screen's commands do nothing.
namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

void Game::NextHero() { Pending("Game::NextHero"); }
void Game::ContinueMove() { Pending("Game::ContinueMove"); }
void Game::CastSpell() { Pending("Game::CastSpell"); }
void Game::EndTurn(int&) { Pending("Game::EndTurn"); }
void Game::AdventureOptions(int&) { Pending("Game::AdventureOptions"); }
void Game::FileMenu(int&) { Pending("Game::FileMenu"); }
void Game::ShowSystemOptions() { Pending("Game::ShowSystemOptions"); }
void Game::ToggleRadar() { Pending("Game::ToggleRadar"); }
void Game::ToggleIcons() { Pending("Game::ToggleIcons"); }
void Game::ToggleButtons() { Pending("Game::ToggleButtons"); }
void Game::ToggleStatus() { Pending("Game::ToggleStatus"); }
void Game::OpenHeroDialog(Heroes&) { Pending("Game::OpenHeroDialog"); }
void Game::OpenCastleDialog(Castle&) { Pending("Game::OpenCastleDialog"); }

// The plain pointer: the map view then passes no click on.
std::uint16_t Game::GetCursor(std::int32_t) {
  Pending("Game::GetCursor");
  return 0x1000;
}

void Game::MouseLeftClick(std::int32_t) { Pending("Game::MouseLeftClick"); }
void Game::MouseRightClick(std::int32_t) { Pending("Game::MouseRightClick"); }
void Game::UpdateLoopSounds() { Pending("Game::UpdateLoopSounds"); }
void Dialog::KingdomSummary() { Pending("Dialog::KingdomSummary"); }
void Dialog::QuickInfo(const Heroes&) { Pending("Dialog::QuickInfo"); }
void Dialog::QuickInfo(const Castle&) { Pending("Dialog::QuickInfo"); }

std::int32_t Interface::FocusIndex() {
  Pending("Interface::FocusIndex");
  return -1;
}

Castle* Interface::FocusedCastle() {
  Pending("Interface::FocusedCastle");
  return nullptr;
}

void Interface::FocusOn(Heroes&) { Pending("Interface::FocusOn"); }
void Interface::FocusOn(Castle&) { Pending("Interface::FocusOn"); }
void Interface::RedrawFocus() { Pending("Interface::RedrawFocus"); }
void Interface::SyncFocusIcons() { Pending("Interface::SyncFocusIcons"); }
