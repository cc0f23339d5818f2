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
