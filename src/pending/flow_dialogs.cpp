#include <cstdio>

#include "dialogs/compact_menus.h"
#include "dialogs/extended_settings_list.h"
#include "dialogs/file_dialog.h"
#include "dialogs/scenario_chooser.h"
#include "dialogs/text_input.h"
#include "game/menu_states.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

std::optional<Maps::FileInfo> Dialog::ScenarioChooser(const std::vector<Maps::FileInfo>& maps) {
  Pending("Dialog::ScenarioChooser");
  if (maps.empty()) return std::nullopt;
  return maps.front();
}

bool Dialog::ChooseFileToLoad(std::string&) {
  Pending("Dialog::ChooseFileToLoad");
  return false;
}

bool Dialog::ChooseFileToSave(std::string&) {
  Pending("Dialog::ChooseFileToSave");
  return false;
}

bool Dialog::InputText(const std::string&, std::string& text) {
  Pending("Dialog::InputText");
  return !text.empty();
}

bool Dialog::InputNumber(const std::string&, std::uint32_t, std::uint32_t, std::uint32_t&) {
  Pending("Dialog::InputNumber");
  return false;
}

void Dialog::ExtendedSettingsList(bool) { Pending("Dialog::ExtendedSettingsList"); }

int Game::CompactMainMenu() {
  Pending("Game::CompactMainMenu");
  return NEWSTANDARD;
}

int Game::CompactNewGameMenu() {
  Pending("Game::CompactNewGameMenu");
  return NEWSTANDARD;
}

int Game::CompactMultiGameMenu() {
  Pending("Game::CompactMultiGameMenu");
  return NEWHOTSEAT;
}

int Game::SmallScreenScenarioList() {
  Pending("Game::SmallScreenScenarioList");
  return SCENARIOINFO;
}
