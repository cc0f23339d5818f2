#pragma once

#include <string>

#include "config/settings.h"
#include "rules/color.h"
#include "rules/players.h"
#include "support/program_dir.h"
#include "support/scenario_builder.h"
#include "world/world.h"

// Loads a built scenario into the world from a file in a temporary program directory.
class LoadedWorld {
 public:
  explicit LoadedWorld(const Scenario& map, std::uint8_t colors = 0x05) {
    map_file_ = map.WriteTo((dir_.Path() / "test.mp2").string());
    PrepareGame(colors);
    world.LoadScenario(map_file_);
  }
  ~LoadedWorld() { world.Clear(); }

  const std::string& File() const { return map_file_; }
  // The players of the game: the colours, Blue human, the others computer.
  static void PrepareGame(std::uint8_t colors) {
    Settings::Get().GetPlayers().Init(colors);
    for (const auto& player : Settings::Get().GetPlayers())
      player->SetControl(player->color == Color::BLUE ? Game::CONTROL_HUMAN : Game::CONTROL_AI);
    Settings::Get().SetCurrentColor(Color::BLUE);
  }

 private:
  TempProgramDir dir_;
  std::string map_file_;
};
