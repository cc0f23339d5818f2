/*
 * Refuses to load any game and keeps the settings and positions of the scenario's player rows.
 * UpdateInfo stores both points, but RedrawInfo only logs, so stored positions have no visible
 * effect, and the event handler returns false every time.
 */
#include <cstdio>

#include "game/menu_states.h"
#include "game/scenario_setup.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

std::string Game::IO::last_name;

bool Game::Load(const std::string&) {
  Pending("Game::Load");
  return false;
}

Game::ScenarioPlayerRows::ScenarioPlayerRows(bool show_name, bool show_race, bool show_swap)
    : show_name_(show_name), show_race_(show_race), show_swap_(show_swap) {}

void Game::ScenarioPlayerRows::UpdateInfo(const Point& opponents, const Point& classes) {
  opponents_ = opponents;
  classes_ = classes;
}

void Game::ScenarioPlayerRows::RedrawInfo() const { Pending("PlayersInfo::RedrawInfo"); }

bool Game::ScenarioPlayerRows::QueueEventProcessing() { return false; }
