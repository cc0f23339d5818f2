/*
 * Prepares the shared world, settings and players for tests of the computer's play, and offers
 * helpers that put heroes, castles, monster stacks and funds on the map. SetUp chooses the players
 * before it makes the map and empties the computer tables; TearDown clears the world and the
 * players again, since both outlive a test. A test may call MakeMap and AIReset once more to start
 * over, and must then place its heroes and castles anew. Heroes are taken from the world's own
 * table, while castles are created here and handed to the world's list.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_state.h"
#include "ai/ai_turn.h"
#include "config/settings.h"
#include "rules/building.h"
#include "rules/color.h"
#include "rules/difficulty.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "rules/race.h"
#include "world/hero_path.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

// A grass map without fog and without a screen: blue is the human at the controls, red and yellow are computers.
// Nobody owns anything yet; the computer tables are empty.
class AITest : public ::testing::Test {
 protected:
  static constexpr std::uint16_t kSize = 36;
  static constexpr std::uint16_t kGrass = 60;
  static constexpr std::uint16_t kWater = 16;

  void SetUp() override {
    Settings& conf = Settings::Get();
    conf.SetNoGUI(true);
    conf.SetGameDifficulty(Difficulty::NORMAL);
    Players& players = conf.GetPlayers();
    players.Init(Color::BLUE | Color::RED | Color::YELLOW);
    Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
    Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);
    Players::SetPlayerControl(Color::YELLOW, Game::CONTROL_AI);
    conf.SetCurrentColor(Color::BLUE);
    MakeMap(kSize);
    AIReset();
  }

  void TearDown() override {
    AIReset();
    world.Clear();
    Settings::Get().GetPlayers().Init(0);
    Settings::Get().SetNoGUI(false);
  }

  static void MakeMap(std::uint16_t size) {
    world.CreateBlank(size, size);
    for (Maps::Tiles& tile : world.GetAllTiles()) {
      tile.SetTile(kGrass, 0);
      // The value is a mask of the colours for which the tile is hidden; 0 hides it from nobody.
      tile.SetFogColors(0);
    }
    // A plain day in the middle of a week.
    world.SetDate(10, 2, 1, WeekInfo(), WeekInfo());
  }

  static Heroes* Place(Heroes::heroes_t id, std::uint32_t color, const Point& at, std::uint32_t peasants = 10) {
    Heroes* hero = world.GetHeroesByID(id);
    // The hero's own skills and troops are removed, so they do not sway a comparison of strength.
    hero->GetSecondarySkills().clear();
    Lead(*hero, Monster::PEASANT, peasants);
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one. After a failure the hero is still returned.
    EXPECT_TRUE(hero->Recruit(color, at));
    return hero;
  }

  static void Lead(Heroes& hero, Monster::monster_t monster, std::uint32_t count) {
    // JoinTroop adds to what is there, so the old army has to go first.
    hero.GetArmy().Clear();
    hero.GetArmy().JoinTroop(Monster(monster), count);
  }

  // A castle of the colour with its entrance at the point; the castle building is there unless town is asked.
  static Castle& AddCastle(std::uint32_t color, const Point& at, std::uint8_t race = Race::KNIGHT, bool town = false) {
    Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(at.x, at.y, race));
    castle.SetBuildings(town ? BUILD_TENT : BUILD_CASTLE);
    castle.GetGarrison().Clear();
    // These flags let the castle build on this day and let a town put up its castle building.
    // Tests clear ALLOWCASTLE to keep a town a town.
    castle.SetModes(Castle::BUILDTODAY | Castle::ALLOWCASTLE);
    castle.ChangeColor(color);
    world.GetTiles(castle.GetIndex()).SetObject(MP2::OBJ_CASTLE);
    // An owned castle must be known in two places, the kingdom's list and the map's record of
    // captured objects. A neutral one belongs to no kingdom and gets neither entry.
    if (color != Color::NONE) {
      world.GetKingdom(color).AddCastle(&castle);
      world.CaptureObject(castle.GetIndex(), color);
    }
    return castle;
  }

  // A stack that never joins.
  static Maps::Tiles& Stack(const Point& at, Monster::monster_t monster, std::uint16_t count) {
    Maps::Tiles& tile = Tile(at.x, at.y);
    tile.PlaceMonster(Monster(monster), 91);
    tile.SetMonsterCount(count);
    tile.SetQuantity4(0);
    return tile;
  }

  static void SetGold(std::uint32_t color, std::int32_t gold) {
    Kingdom& kingdom = world.GetKingdom(color);
    // The funds are replaced, not added to. The other six resources stay at 100, so gold is what a
    // test limits.
    kingdom.SetFunds(Funds(100, 100, 100, 100, 100, 100, gold));
  }

  // Tiles are numbered row by row: on a map 36 wide, (18, 18) is 18 + 18 * 36 = 666. The width is
  // read from the world, so an index is valid only for a map of the same width.
  static std::int32_t At(int x, int y) { return x + y * world.w(); }
  static Maps::Tiles& Tile(int x, int y) { return world.GetTiles(At(x, y)); }
};
