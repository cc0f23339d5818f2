// A whole game on the small sample scenario: the human at the controls only ends his turns, and the computer
// barbarian has to build, hire, march and fight until the knight's kingdom is gone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/surface.h"
#include "game/delays.h"
#include "game/focus.h"
#include "game/game_loop.h"
#include "game/match_outcome.h"
#include "game/menu_states.h"
#include "gui/cursor.h"
#include "play/first_steps_game.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/program_directory.h"
#include "support/game_cache.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "world/world.h"

namespace {
constexpr unsigned kSeed = 20261229;
// Rounds of the passive player's answers: more than any game that the computer wins should take.
constexpr int kAnswerRounds = 60000;

class ComputerConquest : public FirstStepsGame {};

TEST_F(ComputerConquest, TheComputerDefeatsAHumanWhoOnlyEndsHisTurns) {
  ASSERT_NO_FATAL_FAILURE(Load(Game::CONTROL_HUMAN, kSeed));
  MatchOutcome::Get().Reset();

  // End the turn and confirm; in a battle hand it to the battle's own intelligence; close whatever message opens.
  for (int i = 0; i < kAnswerRounds; ++i) {
    ScriptedInput::Key(SDLK_e);
    ScriptedInput::Key(SDLK_RETURN);
    ScriptedInput::Key(SDLK_a);
    ScriptedInput::Key(SDLK_RETURN);
  }

  EXPECT_EQ(Game::RunRounds(), Game::MAINMENU);
  const Kingdom& blue = world.GetKingdom(Color::BLUE);
  EXPECT_FALSE(blue.Modes(Kingdom::INGAME));
  const Kingdom& red = world.GetKingdom(Color::RED);
  EXPECT_TRUE(red.Modes(Kingdom::INGAME));
  // Both towns fly the barbarian's flag, and he hired heroes on the way.
  for (const auto& castle : world.GetCastles()) EXPECT_EQ(castle->GetColor(), Color::RED) << castle->GetName();
  EXPECT_GT(red.GetHeroes().size(), 1u);
  std::cout << "the knight fell on day " << world.GetDay() << "\n";
}
}  // namespace
