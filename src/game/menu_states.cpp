/*
 * Moves the program between start-up and play as a state machine: RunMenuStates finds the current
 * state in a table, runs its handler and takes the answer as the next state until QUITGAME comes
 * back. Several handlers here have no screen of their own; they note the choice in the shared
 * Settings and name the state to go to. The game type builds up along the way, so the battle
 * branch of NewHotSeat is reached only when NewBattleOnly has set its bit beforehand.
 */
#include "game/menu_states.h"

#include <algorithm>
#include <cstdio>

#include "config/settings.h"
#include "dialogs/compact_menus.h"
#include "engine/translation.h"
#include "game/game_loop.h"
#include "gui/message_dialog.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kBattleOnlyMapSize = 10;

// The screen of each menu state but the test modes, which take the test's number.
struct MenuHandler {
  int state;
  int (*run)();
};
// clang-format off
constexpr MenuHandler kMenuHandlers[] = {
    {Game::MAINMENU,       Game::MainMenu},
    {Game::NEWGAME,        Game::NewGame},
    {Game::LOADGAME,       Game::LoadGame},
    {Game::HIGHSCORES,     Game::HighScores},
    {Game::CREDITS,        Game::Credits},
    {Game::NEWSTANDARD,    Game::NewStandard},
    {Game::NEWCAMPAIGN,    Game::NewCampaign},
    {Game::NEWMULTI,       Game::NewMulti},
    {Game::NEWHOTSEAT,     Game::NewHotSeat},
    {Game::NEWNETWORK,     Game::NewNetwork},
    {Game::NEWBATTLEONLY,  Game::NewBattleOnly},
    {Game::LOADSTANDARD,   Game::LoadStandard},
    {Game::LOADCAMPAIGN,   Game::LoadCampaign},
    {Game::LOADMULTI,      Game::LoadMulti},
    {Game::SCENARIOINFO,   Game::ScenarioInfo},
    {Game::SELECTSCENARIO, Game::SelectScenario},
    {Game::STARTGAME,      Game::RunRounds},
};
// clang-format on
}  // namespace

// Handlers can chain without a screen between them: LOADGAME runs LoadGame, whose answer
// LOADSTANDARD is simply the next state looked up.
void Game::RunMenuStates(int first, std::uint8_t test) {
  int state = first;
  while (state != QUITGAME) {
    if (state == TESTING) {
      state = Testing(test);
      continue;
    }
    const auto* handler = std::ranges::find(kMenuHandlers, state, &MenuHandler::state);
    if (handler != std::end(kMenuHandlers)) {
      state = handler->run();
      continue;
    }
    // No handler returns another value; ending is safer than looping on it.
    std::fprintf(stderr, "menu state %d has no screen\n", state);
    state = QUITGAME;
  }
}

int Game::LoadGame() { return LOADSTANDARD; }

int Game::NewStandard() {
  Settings& conf = Settings::Get();
  // The type is assigned, not added to, so a hot-seat or battle bit from an earlier choice is
  // dropped.
  conf.SetGameType(TYPE_STANDARD);
  conf.SetPreferredCountPlayers(0);
  return SELECTSCENARIO;
}

int Game::NewCampaign() {
  Settings::Get().SetGameType(TYPE_CAMPAIGN);
  std::puts("New Campain Game: under construction.");
  return NEWGAME;
}

int Game::LoadCampaign() {
  std::puts("Load Campain Game: under construction.");
  return LOADGAME;
}

int Game::LoadMulti() {
  std::puts("Load Multi Game: under construction.");
  return LOADGAME;
}

int Game::NewBattleOnly() {
  Settings::Get().SetGameType(TYPE_BATTLEONLY);
  // NewMulti leaves the type alone when it finds the battle bit, which is how the choice gets
  // through to NewHotSeat.
  return NEWMULTI;
}

int Game::NewHotSeat() {
  Settings& conf = Settings::Get();
  // Adds to the type chosen before: standard 0x01 becomes 0x05, battle only 0x10 becomes 0x14.
  conf.SetGameType(conf.GameType() | TYPE_HOTSEAT);
  if (conf.isGameType(TYPE_BATTLEONLY)) {
    conf.SetPreferredCountPlayers(2);
    world.CreateBlank(kBattleOnlyMapSize, kBattleOnlyMapSize);
    return StartBattleOnly();
  }
  const int players = conf.SmallScreen() ? 2 : SelectCountPlayers();
  // Zero is a cancelled choice and must not reach the settings as a number of players.
  if (players == 0) return MAINMENU;
  conf.SetPreferredCountPlayers(std::uint8_t(players));
  return SELECTSCENARIO;
}

int Game::StartBattleOnly() { return MAINMENU; }

// A small screen picks from a list that answers the next state itself; otherwise the scenario
// setup follows directly.
int Game::SelectScenario() { return Settings::Get().SmallScreen() ? SmallScreenScenarioList() : SCENARIOINFO; }

int Game::NetworkHost() {
  Dialog::TextMessage(_("Error"), _("This release is compiled without network support."), Font::NORMAL, Answer::OK);
  return MAINMENU;
}

int Game::NetworkGuest() { return NetworkHost(); }
