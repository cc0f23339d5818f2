#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <deque>
#include <string>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/local_event.h"
#include "game/game_main.h"
#include "interface/adventure_fixture.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/race.h"
#include "world/hero_path.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

// The sample archive and a map with a blue castle of each race in a row, Knight first, and a red castle; blue is
// the human at the controls. The screen is 640 x 480, so the castle screen's inner corner is the display's.
class CastleScreenTest : public AdventureTest {
 protected:
  static constexpr std::int16_t kRow = 8;
  static constexpr std::int16_t kFirstX = 4, kStepX = 5;
  static constexpr Point kRedCastle{20, 20};

  void SetUp() override {
    AdventureTest::SetUp();
    Scenario map(36);
    for (std::uint8_t race = 0; race < 6; ++race)
      map.Castle(Color::BLUE, {static_cast<std::int16_t>(kFirstX + race * kStepX), kRow}, race);
    map.Castle(Color::RED, kRedCastle, 0);
    LoadMap(map);
    for (std::uint8_t race = 0; race < 6; ++race) Town(std::uint8_t(1u << race)).SetName(Race::String(1u << race));
    RedTown().SetName("Redfort");
    // Starting the video resets the event filter that the game's hot keys use.
    TestScreen::Use(640, 480);
    Game::Init(nullptr);
    world.GetKingdom(Color::BLUE).SetFunds(Funds(100, 100, 100, 100, 100, 100, 50000));
  }

  // The blue castle of a race bit.
  static Castle& Town(std::uint8_t race) {
    const auto index = static_cast<std::int16_t>(std::countr_zero(race));
    return *world.GetCastle(kFirstX + index * kStepX + kRow * world.w());
  }
  static Castle& RedTown() { return *world.GetCastle(kRedCastle.x + kRedCastle.y * world.w()); }

  // A hero of blue standing in the castle's gate with a troop.
  static Heroes& Guest(Castle& castle, Heroes::heroes_t id, Monster::monster_t monster, std::uint32_t count) {
    Heroes& hero = *world.GetHeroesByID(id);
    hero.GetArmy().Clear();
    hero.GetArmy().JoinTroop(Monster(monster), count);
    EXPECT_TRUE(hero.Recruit(Color::BLUE, castle.GetCenter()));
    return hero;
  }

  // A castle with a garrison of one troop and Lord Kilburn at its gate with 10 peasants.
  static Heroes& GuestOfAGarrison(Castle& castle, Monster::monster_t garrison, std::uint32_t count) {
    castle.SetBuildings(BUILD_CASTLE);
    castle.GetGarrison().Clear();
    castle.GetGarrison().JoinTroop(Monster(garrison), count);
    return Guest(castle, Heroes::LORDKILBURN, Monster::PEASANT, 10);
  }

  // The hero moved to stand guard one tile above the castle's gate.
  static void MakeGuardian(Castle& castle, Heroes& hero) {
    hero.SetModes(Heroes::GUARDIAN);
    hero.SetCenter(Point(castle.GetCenter().x, static_cast<std::int16_t>(castle.GetCenter().y - 1)));
    world.GetTiles(castle.GetIndex()).SetObject(MP2::OBJ_CASTLE);
  }

  // The hero made the guardian with half of today's move points left over a ratio saved on an earlier, full day,
  // and a route planned from up there; answers that half.
  static std::uint16_t GuardianWithHalfADay(Castle& castle, Heroes& hero) {
    hero.SetMovePoints(hero.GetMaxMovePoints());
    hero.SaveMovePointsRatio();
    const auto half = static_cast<std::uint16_t>(hero.GetMaxMovePoints() / 2);
    hero.SetMovePoints(half);
    MakeGuardian(castle, hero);
    hero.GetPath().emplace_back();
    EXPECT_EQ(castle.GetHeroPair().guardian, &hero);
    return half;
  }

  // After the guardian came down: the guest at the gate, on the castle's tile, with the move points it had and no
  // route from its old tile.
  static void ExpectGuestAtTheGate(Castle& castle, Heroes& hero, std::uint16_t move_points) {
    EXPECT_EQ(castle.GetHeroPair().guest, &hero);
    EXPECT_EQ(hero.GetCenter(), castle.GetCenter());
    EXPECT_EQ(world.GetTiles(castle.GetIndex()).GetObject(), MP2::OBJ_HEROES);
    EXPECT_EQ(hero.GetMovePoints(), move_points);
    EXPECT_TRUE(hero.GetPath().empty());
  }

  // After the guest went up to stand guard: the guardian one tile above the gate with the garrison's troop.
  static void ExpectGuardianWithTheGarrison(Castle& castle, Heroes& hero, Monster::monster_t garrison,
                                            std::uint32_t count) {
    EXPECT_EQ(castle.GetHeroPair().guardian, &hero);
    EXPECT_EQ(hero.GetCenter(), Point(castle.GetCenter().x, static_cast<std::int16_t>(castle.GetCenter().y - 1)));
    EXPECT_EQ(world.GetTiles(castle.GetIndex()).GetObject(), MP2::OBJ_CASTLE);
    EXPECT_FALSE(castle.GetGarrison().isValid());
    EXPECT_EQ(hero.GetArmy().GetCountMonsters(Monster(garrison)), count);
  }

  // After the first slot of the garrison was moved into the guest's second slot.
  static void ExpectGarrisonTroopWithTheGuest(Castle& castle, Heroes& hero, Monster::monster_t garrison,
                                              std::uint32_t count) {
    EXPECT_FALSE(castle.GetGarrison().GetTroop(0).isValid());
    EXPECT_EQ(hero.GetArmy().GetTroop(1).GetID(), garrison);
    EXPECT_EQ(hero.GetArmy().GetTroop(1).GetCount(), count);
  }

  // The script's F12 saves the display as it stands when the key arrives; several wait their turn.
  static void Snapshot(const std::string& name) {
    static std::deque<std::string> pending;
    pending.push_back("town_" + name);
    LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
      if (sym != SDLK_F12 || pending.empty()) return;
      TestScreen::Save(pending.front());
      pending.pop_front();
    });
    LocalEvent::Get().SetGlobalFilter(true);
    ScriptedInput::Key(SDLK_F12);
  }

  // The centre of slot i of the upper (garrison) or lower (guest) strip of the castle screen.
  static Point StripSlot(bool guest, int i) {
    return Point(static_cast<std::int16_t>(112 + 41 + 88 * i), static_cast<std::int16_t>((guest ? 361 : 262) + 46));
  }
  static void ClickAt(const Point& at) { ScriptedInput::Click(at.x, at.y); }
};
