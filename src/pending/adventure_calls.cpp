/*
 * Answers the hero, castle and focus calls of the adventure screen by printing each call's name to
 * stderr. The two focus queries report that nothing is focused, with -1 for the index and null for
 * the castle, so a caller must test either result before using it.
 */
#include <cstdio>

#include "interface/adventure_calls.h"

// Until the human turn and the dialogs exist, the adventure screen's commands do nothing.
namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

void Game::OpenHeroDialog(Heroes&) { Pending("Game::OpenHeroDialog"); }
void Game::OpenCastleDialog(Castle&) { Pending("Game::OpenCastleDialog"); }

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
