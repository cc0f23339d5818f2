#include <cstdio>

#include "game/menu_states.h"
#include "game/scenario_setup.h"
#include "game/test_modes.h"
#include "rules/monster.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

std::string Game::IO::last_name;

// Without the game loop a started game ends at once, back in the main menu.
int Game::RunRounds() {
  Pending("Game::RunRounds");
  return MAINMENU;
}

bool Game::Load(const std::string&) {
  Pending("Game::Load");
  return false;
}

std::uint16_t Game::GameResult() {
  Pending("MatchOutcome::GetResult");
  return 0;
}

void Game::ResetGameResult() { Pending("MatchOutcome::Reset"); }

void Game::RunTestBattle(Army&, Army&, std::int32_t) { Pending("Battle2::RunBattle"); }

// The portraits stand in for the battle sprites until the battle has its own.
ICN::icn_t Game::MonsterBattleICN(const Monster& monster) {
  Pending("Battle2::Stats::GetICN");
  return monster.GetICNMonh();
}

Game::ScenarioPlayerRows::ScenarioPlayerRows(bool show_name, bool show_race, bool show_swap)
    : show_name_(show_name), show_race_(show_race), show_swap_(show_swap) {}

void Game::ScenarioPlayerRows::UpdateInfo(const Point& opponents, const Point& classes) {
  opponents_ = opponents;
  classes_ = classes;
}

void Game::ScenarioPlayerRows::RedrawInfo() const { Pending("PlayersInfo::RedrawInfo"); }

bool Game::ScenarioPlayerRows::QueueEventProcessing() { return false; }
