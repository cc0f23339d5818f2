#include <cstdio>

#include "game/turn_links.h"
#include "gui/answer.h"

// The computer opponents and the game's dialogs are not there yet: the computer passes its turns and every
// dialog is declined.
namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

void TurnLinks::AIReset() { Pending("AIReset"); }
void TurnLinks::AIKingdomTurn(Kingdom&) { Pending("AIKingdomTurn"); }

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
void TurnLinks::QuickInfo(const Maps::Tiles&) { Pending("Dialog::QuickInfo"); }
std::uint16_t TurnLinks::HeroScreen(Heroes&, bool, bool) {
  Pending("Heroes::ShowScreen");
  return Answer::CANCEL;
}
