#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "config/settings.h"
#include "game/delays.h"
#include "gui/cursor.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/program_directory.h"
#include "support/game_state.h"
#include "support/program_dir.h"
#include "support/test_screen.h"
#include "world/world.h"

// The sample program directory opened as the game opens it, a 640 x 480 screen of 32 bits, and the small sample
// scenario loaded for a standard game with Red under the computer, for games played without the menus.
class FirstStepsGame : public ::testing::Test {
 protected:
  void Load(int blue_control, unsigned seed) {
    SampleData::WriteProgramDirectory(data_.Path());
    ASSERT_TRUE(OpenProgramDir(data_.Path()));
    Settings& conf = Settings::Get();
    Cursor::Get().Hide();
    TestScreen::Use(640, 480);
    conf.SetAIMoveSpeed(0);
    Game::InitDelays();

    std::cout << "seed: " << seed << "\n";
    std::srand(seed);
    ASSERT_TRUE(conf.LoadFileMaps((data_.Path() / "maps" / "first_steps.mp2").string()));
    Players::SetPlayerControl(Color::BLUE, blue_control);
    Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);
    conf.GetPlayers().SetStartGame();
    conf.SetGameType(Game::TYPE_STANDARD);
    world.LoadScenario(conf.MapsFile());
  }

  CleanGameState state_;
  TempProgramDir data_;
};
