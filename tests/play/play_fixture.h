#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "battle/battlefield.h"
#include "battle/stats.h"
#include "config/settings.h"
#include "engine/surface.h"
#include "game/focus.h"
#include "game/game_main.h"
#include "game/menu_states.h"
#include "gui/cursor.h"
#include "play/play_script.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/color.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "sample_data/program_directory.h"
#include "support/drawn_text.h"
#include "support/game_state.h"
#include "support/program_dir.h"
#include "support/scenario_builder.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

// A program directory with the sample archive and the maps that a test lays out, a display of the size the
// configuration asks for, and the game started as the program starts it; the test then runs the menu loop.
class PlayTest : public ::testing::Test {
 public:
  // The map's sprites of resource heaps, and the heap of gold among them.
  static constexpr std::uint8_t kResourceSprites = 184;
  static constexpr std::uint8_t kGoldSprite = 13;
  // The header's victory condition of a town to take, at win1, win2.
  static constexpr std::uint8_t kWinByTown = 1;

  // A kingdom of a made-up land: its colour, who plays it, its race code and the gate of its castle, if any.
  struct Seat {
    std::uint8_t color;
    int control;
    std::uint8_t race;
    std::optional<Point> castle;
  };

  // A 36 x 36 land of grass under that name, a kingdom for each seat.
  static Scenario Land(const std::string& name, std::initializer_list<Seat> seats) {
    Scenario map(36);
    ScenarioWriter::Header& header = map.Header();
    header.name = name;
    for (const Seat& seat : seats) {
      const std::uint8_t index = Color::GetIndex(seat.color);
      (seat.control == Game::CONTROL_HUMAN ? header.humans : header.computers)[index] = 1;
      header.races[index] = seat.race;
      if (seat.castle) map.Castle(seat.color, *seat.castle, seat.race, true);
    }
    return map;
  }

  // A town of the colour with no troops in it: a hero who walks in takes it.
  static void EmptyTown(Scenario& map, std::uint8_t color, std::uint8_t race, Point gate, const std::string& name) {
    ScenarioWriter::CastleRecord town;
    town.owner = Color::GetIndex(color);
    town.race = race;
    town.custom_troops = true;
    town.name = name;
    map.Header().kingdoms[town.owner] = 1;
    map.Castle(gate, race, town);
  }

  // The empty town of the colour whose taking wins the scenario.
  static void TownToTake(Scenario& map, std::uint8_t color, std::uint8_t race, Point gate, const std::string& name) {
    ScenarioWriter::Header& header = map.Header();
    header.win_kind = kWinByTown;
    header.win1 = static_cast<std::uint16_t>(gate.x);
    header.win2 = static_cast<std::uint16_t>(gate.y);
    EmptyTown(map, color, race, gate, name);
  }

  // After the save key: the name the file dialog offers taken, the message of success answered.
  static void SaveSteps(PlayScript& player) {
    player
        .Then(
            "the file to save", [] { return Play::Shown("File to Save:"); }, [] { ScriptedInput::Key(SDLK_RETURN); })
        .Then(
            "saved", [] { return Play::Shown("Game saved successfully."); }, [] { ScriptedInput::Key(SDLK_RETURN); });
  }

  // After the load key: yes to the question, and the player's own save picked from the list, where an
  // autosave may head it; a picture of the list.
  static void LoadSteps(PlayScript& player, const std::string& picture) {
    player
        .Then(
            "the question", [] { return Play::Shown("load a new game"); }, [] { ScriptedInput::Key(SDLK_RETURN); })
        .Then(
            "the file to load", [] { return Play::Shown("File to Load:"); },
            [picture] {
              TestScreen::Save(picture);
              const DrawnText::Text* row = DrawnText::Find("newgame");
              ASSERT_NE(row, nullptr);
              ScriptedInput::Click(row->x + 4, row->y + 4);
              ScriptedInput::Key(SDLK_RETURN);
            });
  }

  // The victory message answered and the winner's name, in small letters, typed into the high scores;
  // pictures of both under the prefix.
  static void EnterTheHighScores(PlayScript& player, const std::string& name, const std::string& pictures) {
    player
        .Then(
            "the victory", [] { return Play::Shown("You are victorious."); },
            [pictures] {
              TestScreen::Save(pictures + "_victory");
              ScriptedInput::Key(SDLK_RETURN);
            })
        .Then(
            "the name for the high scores", [] { return Play::Shown("Your Name"); },
            [name, pictures] {
              TestScreen::Save(pictures + "_high_score_name");
              for (const char letter : name) ScriptedInput::Key(SDLKey(SDLK_a + (letter - 'a')));
              ScriptedInput::Key(SDLK_RETURN);
            });
  }

  // A hero by name, leading one troop of the monster when one is given.
  static ScenarioWriter::HeroRecord HeroRecord(const std::string& name, std::uint8_t monster = Monster::UNKNOWN,
                                               std::uint16_t count = 0) {
    ScenarioWriter::HeroRecord hero;
    hero.name = name;
    if (monster != Monster::UNKNOWN) {
      hero.custom_troops = true;
      hero.monsters = {monster, 0, 0, 0, 0};
      hero.counts = {count, 0, 0, 0, 0};
    }
    return hero;
  }

 protected:
  void SetUp() override {
    SampleData::WriteProgramDirectory(dir_.Path());
    std::filesystem::remove_all(dir_.Path() / "maps");
  }

  void WriteMap(const std::string& name, const Scenario& map) const {
    const std::vector<std::uint8_t> bytes = map.Bytes();
    dir_.Write("maps/" + name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  // The configuration a player would write, then the start of the program at that screen size.
  void Start(std::uint16_t w, std::uint16_t h, unsigned seed) {
    Settings& conf = Settings::Get();
    conf.SetLocalPrefix(dir_.Path().c_str());
    const std::string config = "videomode = " + std::to_string(w) + "x" + std::to_string(h) +
                               "\nsound = off\nmusic = off\nai speed = 0\nbattle speed = 10\nheroes speed = 10\n";
    ASSERT_TRUE(conf.Read(dir_.Write("tarvex.cfg", config).string()));
    ASSERT_TRUE(AGG::Cache::Get().ReadDataDir());
    TestScreen::Use(w, h);
    Game::Init(nullptr);
    std::cout << "seed: " << seed << "\n";
    std::srand(seed);
  }

  // The colour plays its turn on the adventure screen.
  static bool TurnOf(std::uint8_t color) {
    return Settings::Get().CurrentColor() == color && Game::Focus::Get().Type() != Game::Focus::NONE;
  }

  static void ClickTile(Point tile) {
    const Point at = Play::TileOnScreen(tile);
    ScriptedInput::Click(at.x, at.y);
  }

  // The first click on a tile shows the route there, the second sets out.
  static void ClickTileTwice(Point tile) {
    const Point at = Play::TileOnScreen(tile);
    ScriptedInput::Click(at.x, at.y);
    ScriptedInput::Click(at.x, at.y);
  }

  // Where a game stands, for a step that waited in vain.
  static std::string Describe(const Heroes& hero, Point town_gate) {
    const Castle* town = world.GetCastle(town_gate.x + town_gate.y * world.w());
    return "day " + std::to_string(world.GetDay()) + ", " + hero.GetName() + " at " +
           std::to_string(hero.GetCenter().x) + "," + std::to_string(hero.GetCenter().y) + " with " +
           std::to_string(hero.GetMovePoints()) + " points" + (hero.isMoving() ? ", moving" : "") +
           ", the town's colour " + (town != nullptr ? std::to_string(town->GetColor()) : std::string("none"));
  }

  static std::uint8_t ObjectAt(Point tile) { return world.GetTiles(tile.x + tile.y * world.w()).GetObject(); }

  // A hero of one of the kingdoms the tests play; a hero no kingdom holds ends the test.
  static Heroes& HeroNamed(const std::string& name) {
    for (const std::uint8_t color : {Color::BLUE, Color::GREEN, Color::RED})
      for (Heroes* hero : world.GetKingdom(color).GetHeroes())
        if (hero->GetName() == name) return *hero;
    throw std::runtime_error("no hero " + name);
  }

  // The battle the hero fights now, read off his troops; null when none.
  static Battle2::Battlefield* BattleOf(const Heroes& hero) {
    const Army& army = hero.GetArmy();
    for (std::uint8_t slot = 0; slot < army.Size(); ++slot)
      if (const Battle2::Stats* stats = army.GetTroop(slot).GetBattleStats())
        if (stats->GetBattlefield() != nullptr) return stats->GetBattlefield();
    return nullptr;
  }

  // Where a player clicks to strike the first enemy troop still standing; the hero's side acts.
  static void ClickAnEnemy(Battle2::Battlefield& arena, std::uint32_t own_color) {
    const Army* enemies = arena.GetArmy(arena.GetOppositeColor(own_color));
    if (enemies == nullptr) return;
    for (std::uint8_t slot = 0; slot < enemies->Size(); ++slot) {
      const Battle2::Stats* stats = enemies->GetTroop(slot).GetBattleStats();
      if (stats == nullptr || !stats->isValid()) continue;
      const Rect& cell = arena.GetBoard()[stats->GetPosition()].GetPos();
      ScriptedInput::Click(cell.x + cell.w / 2, cell.y + cell.h / 2);
      return;
    }
  }

  CleanGameState state_;
  TempProgramDir dir_;
};
