#include "game/menu_states.h"

#include <cstdio>

#include "config/settings.h"
#include "dialogs/compact_menus.h"
#include "engine/translation.h"
#include "game/game_loop.h"
#include "gui/message_dialog.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kBattleOnlyMapSize = 10;
}  // namespace

void Game::RunMenuStates(int first, std::uint8_t test) {
  int state = first;
  while (state != QUITGAME) {
    switch (state) {
      case MAINMENU:
        state = MainMenu();
        break;
      case NEWGAME:
        state = NewGame();
        break;
      case LOADGAME:
        state = LoadGame();
        break;
      case HIGHSCORES:
        state = HighScores();
        break;
      case CREDITS:
        state = Credits();
        break;
      case NEWSTANDARD:
        state = NewStandard();
        break;
      case NEWCAMPAIGN:
        state = NewCampaign();
        break;
      case NEWMULTI:
        state = NewMulti();
        break;
      case NEWHOTSEAT:
        state = NewHotSeat();
        break;
      case NEWNETWORK:
        state = NewNetwork();
        break;
      case NEWBATTLEONLY:
        state = NewBattleOnly();
        break;
      case LOADSTANDARD:
        state = LoadStandard();
        break;
      case LOADCAMPAIGN:
        state = LoadCampaign();
        break;
      case LOADMULTI:
        state = LoadMulti();
        break;
      case SCENARIOINFO:
        state = ScenarioInfo();
        break;
      case SELECTSCENARIO:
        state = SelectScenario();
        break;
      case STARTGAME:
        state = RunRounds();
        break;
      case TESTING:
        state = Testing(test);
        break;
      default:
        // No handler returns another value; ending is safer than looping on it.
        std::fprintf(stderr, "menu state %d has no screen\n", state);
        state = QUITGAME;
        break;
    }
  }
}

int Game::LoadGame() { return LOADSTANDARD; }

int Game::NewStandard() {
  Settings& conf = Settings::Get();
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
  return NEWMULTI;
}

int Game::NewHotSeat() {
  Settings& conf = Settings::Get();
  conf.SetGameType(conf.GameType() | TYPE_HOTSEAT);
  if (conf.isGameType(TYPE_BATTLEONLY)) {
    conf.SetPreferredCountPlayers(2);
    world.CreateBlank(kBattleOnlyMapSize, kBattleOnlyMapSize);
    return StartBattleOnly();
  }
  const int players = conf.SmallScreen() ? 2 : SelectCountPlayers();
  if (players == 0) return MAINMENU;
  conf.SetPreferredCountPlayers(std::uint8_t(players));
  return SELECTSCENARIO;
}

int Game::StartBattleOnly() { return MAINMENU; }

int Game::SelectScenario() { return Settings::Get().SmallScreen() ? SmallScreenScenarioList() : SCENARIOINFO; }

int Game::NetworkHost() {
  Dialog::TextMessage(_("Error"), _("This release is compiled without network support."), Font::NORMAL, Answer::OK);
  return MAINMENU;
}

int Game::NetworkGuest() { return NetworkHost(); }
