/*
 * Walks the settings' player list once, skipping empty entries and kingdoms without the INGAME
 * mode, and prepares each remaining kingdom before the AI plays it.
 */
#include "sample_data/computer_turns.h"

#include "actors/kingdom.h"
#include "ai/ai_turn.h"
#include "config/settings.h"
#include "rules/players.h"
#include "world/world.h"

namespace SampleData {

bool PlayComputerTurns(const std::function<bool(std::uint8_t color)>& after_turn) {
  Settings& conf = Settings::Get();
  for (const auto& player : conf.GetPlayers()) {
    if (!player) continue;
    Kingdom& kingdom = world.GetKingdom(player->color);
    if (!kingdom.Modes(Kingdom::INGAME)) continue;
    conf.SetTurnColor(player->color);
    world.ClearFog(player->color);
    kingdom.RefreshHeroRoutes();
    AIKingdomTurn(kingdom);
    // The turn is already played here, so stopping only skips the players after this one.
    if (after_turn && !after_turn(player->color)) return false;
  }
  return true;
}

}  // namespace SampleData
