#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/surface.h"
#include "game/focus.h"
#include "gui/cursor.h"
#include "interface/game_area.h"
#include "interface/map_screen.h"
#include "interface/radar.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/program_directory.h"
#include "support/drawn_text.h"
#include "support/program_dir.h"
#include "support/sample_program_test.h"
#include "support/scenario_builder.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"
#include "world/tiles.h"
#include "world/world.h"

// The adventure screen over the sample archive and a small built map: what the game loop does when
// a game starts, without the loop.
class AdventureTest : public SampleProgramTest {
 protected:
  // Grass with a lake in the top-left corner, a blue castle and hero, a red castle.
  static Scenario SmallMap(std::uint16_t width = 36) {
    Scenario map(width);
    for (std::int16_t y = 0; y < 4; ++y)
      for (std::int16_t x = 0; x < 4; ++x) map.Water({x, y});
    map.Castle(Color::BLUE, {8, 8}).Hero(Color::BLUE, 0, {10, 12}).Castle(Color::RED, {25, 25});
    return map;
  }

  void LoadMap(const Scenario& map) {
    const std::string file = map.WriteTo((scratch_.Path() / "test.mp2").string());
    Settings::Get().GetPlayers().Init(Color::BLUE | Color::RED);
    for (const auto& player : Settings::Get().GetPlayers())
      player->SetControl(player->color == Color::BLUE ? Game::CONTROL_HUMAN : Game::CONTROL_AI);
    Settings::Get().SetCurrentColor(Color::BLUE);
    world.LoadScenario(file);
    // The first day of the game.
    world.SetDate(1, 1, 1, WeekInfo(), WeekInfo());
  }

  // What the turn opens for the player at the controls, here the whole map.
  static void OpenFog() {
    for (std::int32_t i = 0; i < world.w() * world.h(); ++i) world.GetTiles(i).ClearFog(Color::BLUE);
  }

  // The start of a game at this display size: the view, the layout, the radar, all drawn once.
  void StartGame(std::uint16_t w, std::uint16_t h) {
    Cursor::Get().Hide();
    TestScreen::Use(w, h);
    Interface::GameArea::Get().Build();
    Interface::MapScreen::Get().Reset();
    Interface::Radar::Get().Build();
    Interface::Radar::Get().SetHide(false);
    Interface::MapScreen::Get().Redraw(Interface::REDRAW_ALL);
  }

  static TestScreen::Rgb Palette(std::uint8_t index) {
    Surface one(1, 1);
    one.Fill(one.GetColor(index));
    return TestScreen::PixelAt(one, 0, 0);
  }
  static TestScreen::Rgb At(std::uint16_t x, std::uint16_t y) { return TestScreen::PixelAt(Display::Get(), x, y); }

  TempProgramDir scratch_;
};
