#include <cstdio>

#include "dialogs/adventure_dialogs.h"
#include "gui/answer.h"

// Without the dialogs every one of them is closed at once, as a player who cancels.
namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

int Dialog::GameFileMenu() {
  Pending("Dialog::GameFileMenu");
  return Answer::CANCEL;
}

int Dialog::SystemSettings() {
  Pending("Dialog::SystemSettings");
  return 0;
}

void Dialog::ScenarioInformation() { Pending("Dialog::ScenarioInformation"); }

int Dialog::AdventureActionsMenu(bool) {
  Pending("Dialog::AdventureActionsMenu");
  return Answer::CANCEL;
}

void Dialog::QuickInfo(const Maps::Tiles&) { Pending("Dialog::QuickInfo"); }

std::uint16_t Dialog::HeroScreen(Heroes&, bool, bool) {
  Pending("Heroes::ShowScreen");
  return Answer::CANCEL;
}
