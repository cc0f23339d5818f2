#include "actions/adventure_view.h"

#include "game/adventure_commands.h"
#include "game/focus.h"
#include "game/game_services.h"

void ResetFocusAfterLoss() {
  Game::Focus& focus = Game::Focus::Get();
  focus.Reset(Game::Focus::PREFER_HEROES);
  focus.SetRedraw();
}

void OpenCastleScreen(Castle& castle) { Game::OpenCastleDialog(castle); }

void UpdateLoopSounds() { Game::UpdateLoopSounds(); }
