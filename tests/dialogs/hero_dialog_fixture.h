#pragma once

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialog_fixture.h"
#include "rules/color.h"
#include "rules/players.h"
#include "world/tiles.h"
#include "world/world.h"

// The dialog test's screen and data with a 36 by 36 grass map where blue is the human at the controls and red a
// computer.
class HeroDialogTest : public DialogTest {
 protected:
  static constexpr std::uint16_t kGrass = 60;

  void SetUp() override {
    DialogTest::SetUp();
    Players& players = Settings::Get().GetPlayers();
    players.Init(Color::BLUE | Color::RED);
    Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
    Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);
    Settings::Get().SetCurrentColor(Color::BLUE);
    world.CreateBlank(36, 36);
    for (Maps::Tiles& tile : world.GetAllTiles()) {
      tile.SetTile(kGrass, 0);
      tile.SetFogColors(0);
    }
  }
  void TearDown() override {
    world.Clear();
    Settings::Get().SetCurrentColor(0);
    Settings::Get().GetPlayers().Init(0);
    DialogTest::TearDown();
  }

  // The hero recruited by the colour at the tile, leading only the troop given.
  static Heroes& Hire(Heroes::heroes_t id, std::uint32_t color, Point at, Monster::monster_t monster,
                      std::uint32_t count) {
    Heroes* hero = world.GetHeroesByID(id);
    EXPECT_TRUE(hero->Recruit(color, at));
    hero->GetArmy().Clear();
    hero->GetArmy().JoinTroop(Monster(monster), count);
    return *hero;
  }
  static std::pair<int, std::uint32_t> Held(const Army& army, std::uint8_t slot) {
    const Army::Troop& troop = army.GetTroop(slot);
    return {troop.isValid() ? troop.GetID() : 0, troop.isValid() ? troop.GetCount() : 0};
  }
};
