// A game lost through the menus, and a second one started in the same run: the hero the scenario must keep
// falls to ogres on the battle screen, the defeat sends the player back to the main menu, and the next scenario
// starts afresh.

#include <gtest/gtest.h>

#include "play/play_fixture.h"
#include "support/drawn_text.h"

namespace {
constexpr unsigned kSeed = 777;
constexpr Point kHeroStart{8, 12};
constexpr Point kOgres{10, 12};
constexpr Point kSecondHeroStart{12, 20};
// Loss condition 2 of the header: the hero at loss1, loss2 must live.
constexpr std::uint8_t kLoseTheHero = 2;

Scenario Duel(const std::string& name, Point blue_castle, Point red_castle) {
  return PlayTest::Land(
      name, {{Color::BLUE, Game::CONTROL_HUMAN, 0, blue_castle}, {Color::RED, Game::CONTROL_AI, 1, red_castle}});
}

// Brant must not fall, and a few peasants are all he leads against a horde of ogres.
Scenario LastStand() {
  Scenario map = Duel("Last Stand", {8, 8}, {28, 28});
  map.Header().loss_kind = kLoseTheHero;
  map.Header().loss1 = kHeroStart.x;
  map.Header().loss2 = kHeroStart.y;
  map.Hero(Color::BLUE, 0, kHeroStart, PlayTest::HeroRecord("Brant", Monster::PEASANT, 3));
  map.Monster(Monster::OGRE, 40, kOgres);
  return map;
}

Scenario SecondWind() {
  Scenario map = Duel("Second Wind", {12, 16}, {26, 6});
  map.Hero(Color::BLUE, 0, kSecondHeroStart, PlayTest::HeroRecord("Cora", Monster::ARCHER, 10));
  return map;
}

class DefeatTest : public PlayTest {};

TEST_F(DefeatTest, TheLostHeroEndsTheGameAndTheNextScenarioStartsAfresh) {
  WriteMap("last_stand.mp2", LastStand());
  WriteMap("second_wind.mp2", SecondWind());
  Start(640, 480, kSeed);
  PlayScript player;
  bool auto_battle = false;
  std::uint32_t first_gold = 0, second_gold = 0;
  Point second_start;
  const auto key = [](SDLKey k) { return [k] { ScriptedInput::Key(k); }; };
  const auto pick_scenario = [](const char* name) {
    return [name] {
      const DrawnText::Text* row = DrawnText::Find(name);
      ASSERT_NE(row, nullptr) << name;
      ScriptedInput::Click(row->x + 4, row->y + 4);
      ScriptedInput::Click(row->x + 4, row->y + 4);
    };
  };
  const auto blue_heroes = [] { return world.GetKingdom(Color::BLUE).GetHeroes(); };

  player.Then("main menu: new game", key(SDLK_n))
      .Then("new game: standard", key(SDLK_s))
      .Then(
          "scenario setup: start the first of the list", [] { return Settings::Get().MapsName() == "Last Stand"; },
          key(SDLK_RETURN))
      .Then(
          "the first day: attack the ogres", [] { return TurnOf(Color::BLUE); },
          [&] {
            first_gold = world.GetKingdom(Color::BLUE).GetFunds().gold;
            ClickTileTwice(kOgres);
          })
      .Until(
          "the battle has begun", [] { return BattleOf(HeroNamed("Brant")) != nullptr; }, [] {})
      .Then("the battle: hand it to the computer",
            [&] {
              TestScreen::Save("play_defeat_battle");
              auto_battle = true;
              ScriptedInput::Key(SDLK_a);
            })
      .Then(
          "the battle is lost", [] { return Play::Shown("Battlefield Casualties"); },
          [] {
            TestScreen::Save("play_battle_lost");
            ScriptedInput::Key(SDLK_RETURN);
          })
      .Then(
          "the defeat", [] { return Play::Shown("Your quest is over."); },
          [] {
            TestScreen::Save("play_defeat");
            ScriptedInput::Key(SDLK_RETURN);
          })
      .Then(
          "the main menu again: new game", [] { return Settings::Get().GameType() == Game::TYPE_MENU; }, key(SDLK_n))
      .Then("new game: standard", key(SDLK_s))
      .Then("scenario setup: the list of scenarios", key(SDLK_s))
      // A click makes the row current, a second one on it takes it.
      .Then(
          "the list: Second Wind", [] { return Play::Shown("Second Wind"); }, pick_scenario("Second Wind"))
      .Then(
          "scenario setup: start", [] { return Settings::Get().MapsName() == "Second Wind"; }, key(SDLK_RETURN))
      .Then(
          "the second game's first day", [] { return TurnOf(Color::BLUE); },
          [&] {
            second_gold = world.GetKingdom(Color::BLUE).GetFunds().gold;
            second_start = HeroNamed("Cora").GetCenter();
            ScriptedInput::Key(SDLK_UP);
          })
      // The first press of an arrow shows the step, the second takes it.
      .Then("the step north shown: take it", key(SDLK_UP))
      .Then(
          "quit", [] { return !HeroNamed("Cora").isMoving(); }, key(SDLK_ESCAPE))
      .Then(
          "sure", [] { return Play::Shown("Are you sure you want to"); }, key(SDLK_RETURN));
  Game::RunMenuStates(Game::MAINMENU, 0);
  ASSERT_EQ(player.Taken(), player.Steps());

  EXPECT_TRUE(auto_battle);
  // The second world holds only its own hero, on its first day, with the treasury a new game starts with.
  EXPECT_EQ(world.GetDay(), 1);
  ASSERT_EQ(blue_heroes().size(), 1u);
  EXPECT_EQ(blue_heroes()[0]->GetName(), "Cora");
  EXPECT_EQ(second_start, kSecondHeroStart);
  EXPECT_EQ(HeroNamed("Cora").GetCenter(), Point(kSecondHeroStart.x, kSecondHeroStart.y - 1));
  EXPECT_EQ(second_gold, first_gold);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetCastles().size(), 1u);
}
}  // namespace
