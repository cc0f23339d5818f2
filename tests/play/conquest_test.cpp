// A whole game played through the menus as a person plays it: a knight builds, recruits, picks up gold, beats a
// band of peasants on the battle screen, ends his turn, saves, loads, takes the enemy town and writes his name
// into the high scores.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/high_scores.h"
#include "play/play_fixture.h"
#include "rules/building.h"
#include "support/drawn_text.h"

namespace {
// Two scripted games run through the real menu loop. For each test a small scenario is written to
// disk, a PlayScript is filled with named steps, and Game::RunMenuStates then works through them,
// so the step lambdas run long after the code that lists them. They pass their findings to the
// closing checks through local variables captured by reference and through the global world. Those
// checks mean something only once the script has been taken to its last step, which is asserted
// first.
constexpr unsigned kSeed = 4242;
constexpr Point kHomeGate{8, 8};
// Start, gold, peasants, halfway point and enemy gate share row 12 at x = 8, 10, 13, 16 and 20, so
// the targets of the first test lie eastwards in the order the steps visit them. Moving one may
// put it out of turn.
constexpr Point kHeroStart{8, 12};
constexpr Point kGold{10, 12};
constexpr Point kPeasants{13, 12};
constexpr Point kHalfway{16, 12};
constexpr Point kEnemyGate{20, 12};
constexpr Point kNearGate{11, 12};
constexpr Point kFarGate{28, 28};
// The first test ends by expecting the full forty archers, so the odds against the eight peasants
// must stay lopsided enough that none falls.
constexpr std::uint16_t kArchers = 40;
constexpr std::uint16_t kPeasantBand = 8;
// The dwelling of peasants and the well on the castle screen, the well's tile on the build screen.
constexpr Point kCastleBuilding{100, 100};
// A pixel on the screen, as are the building and the well tile beside it, although map tiles use
// the same Point type. They fit the 640 x 480 screen that the tests start with.
constexpr Point kPeasantDwelling{220, 195};
constexpr Point kWellTile{72, 335};

// A knight with archers beside his castle, gold and a band of peasants on the road east, and at its end the
// barbarian's one town, empty: taking it wins.
Scenario Conquest() {
  // Red gets no castle here (std::nullopt); its town comes from TownToTake below.
  Scenario map = PlayTest::Land(
      "Conquest", {{Color::BLUE, Game::CONTROL_HUMAN, 0, kHomeGate}, {Color::RED, Game::CONTROL_AI, 1, std::nullopt}});
  map.Hero(Color::BLUE, 0, kHeroStart, PlayTest::HeroRecord("Aldwin", Monster::ARCHER, kArchers));
  map.Object(kGold, MP2::OBJ_RESOURCE, PlayTest::kResourceSprites, PlayTest::kGoldSprite);
  map.Monster(Monster::PEASANT, kPeasantBand, kPeasants);
  PlayTest::TownToTake(map, Color::RED, 1, kEnemyGate, "Redmarsh");
  return map;
}

class ConquestTest : public PlayTest {};

TEST_F(ConquestTest, AKnightBuildsFightsSavesLoadsAndTakesTheEnemyTown) {
  // No step picks a scenario: Return on the setup screen starts the current one. The land name in
  // the high score entry confirms at the end that it was this map.
  WriteMap("conquest.mp2", Conquest());
  Start(640, 480, kSeed);
  PlayScript player;
  std::uint32_t gold_before_pickup = 0, gold_after_pickup = 0;
  bool results_seen = false;
  // Filled in by steps while the game runs and read by the checks after it, so they must outlive
  // the script.
  Point saved_at, moved_to, loaded_at;
  std::uint16_t loaded_day = 0;
  const auto key = [](SDLKey k) { return [k] { ScriptedInput::Key(k); }; };
  const auto gold = [] { return world.GetKingdom(Color::BLUE).GetFunds().gold; };
  // Looks the hero up by name on every call, as a load in mid-script may replace the object behind
  // a kept reference. The explicit return type matters: without it the lambda would return a copy.
  const auto aldwin = []() -> Heroes& { return HeroNamed("Aldwin"); };
  const auto standing = [aldwin] { return !aldwin().isMoving(); };
  player.Describe([aldwin] { return Describe(aldwin(), kEnemyGate); });

  // Nothing is pressed yet. A step has a label and an action, with an optional condition between
  // them that must hold before the action runs.
  player.Then("main menu: new game", key(SDLK_n))
      .Then("new game: standard", key(SDLK_s))
      .Then("scenario: start", key(SDLK_RETURN))
      .Then(
          "the first day", [] { return TurnOf(Color::BLUE); },
          [] {
            TestScreen::Save("play_adventure_640");
            ScriptedInput::Key(SDLK_t);
          })
      .Then(
          "the castle in focus", [] { return Game::Focus::Get().GetCastle() != nullptr; }, [] { ClickTile(kHomeGate); })
      .Then("the castle screen: open the build screen",
            [] {
              TestScreen::Save("play_castle");
              ScriptedInput::Click(kCastleBuilding.x, kCastleBuilding.y);
            })
      .Then("the build screen: a well", [] { ScriptedInput::Click(kWellTile.x, kWellTile.y); })
      .Then("build it", key(SDLK_RETURN))
      .Pause("the well fades in", 4000)
      .Then("the dwelling of peasants", [] { ScriptedInput::Click(kPeasantDwelling.x, kPeasantDwelling.y); })
      .Then("recruit all",
            [] {
              TestScreen::Save("play_recruit");
              const Sprite& box = AGG::GetICN(ICN::RECRBKG, 0);
              // The recruit box is centred on the screen, and 234, 159 is the offset of the click
              // inside it. A box 320 wide would start at (640 - 320) / 2 = 160, giving x = 394.
              // The click must come before Return, which accepts the number then set.
              const Point max((640 - box.GetWidth()) / 2 + 234, (480 - box.GetHeight()) / 2 + 159);
              ScriptedInput::Click(max.x, max.y);
              ScriptedInput::Key(SDLK_RETURN);
            })
      .Then("leave the castle", key(SDLK_ESCAPE))
      .Then("the hero", key(SDLK_h))
      .Then(
          "walk to the gold", [] { return Game::Focus::Get().GetHeroes() != nullptr; },
          [&] {
            // Read before the clicks that start the walk, because the pickup changes the treasury.
            gold_before_pickup = gold();
            ClickTileTwice(kGold);
          })
      .Then(
          "picked up", [&] { return standing() && ObjectAt(kGold) != MP2::OBJ_RESOURCE; },
          [&] {
            // The step waits for the gold to be gone as well as for the hero to stand, since he
            // also stands before he sets off.
            gold_after_pickup = gold();
            ClickTileTwice(kPeasants);
          })
      .Then(
          "the battle screen", [aldwin] { return BattleOf(aldwin()) != nullptr; },
          [aldwin] {
            TestScreen::Save("play_battle");
            ClickAnEnemy(*BattleOf(aldwin()), Color::BLUE);
          })
      .Until(
          "the battle is over", [aldwin] { return BattleOf(aldwin()) == nullptr; },
          [&] {
            // The dereference relies on this action running only while the condition above is
            // false, that is, while there is still a battle.
            Battle2::Battlefield& arena = *BattleOf(aldwin());
            if (!arena.isBattleOver()) return ClickAnEnemy(arena, Color::BLUE);
            // The battle object outlives the fighting until its results are closed, and this
            // action can repeat meanwhile; the flag keeps it to one picture.
            if (!results_seen) TestScreen::Save("play_battle_won");
            results_seen = true;
            ScriptedInput::Key(SDLK_RETURN);
          })
      .Then(
          "the band fades away", [] { return ObjectAt(kPeasants) != MP2::OBJ_MONSTER; },
          [] { TestScreen::Save("play_after_battle"); })
      .Until(
          "the second day", [] { return world.GetDay() == 2 && TurnOf(Color::BLUE); },
          [] {
            // End the turn, and yes, although the hero could still walk.
            ScriptedInput::Key(SDLK_e);
            ScriptedInput::Key(SDLK_RETURN);
          })
      .Then("save the game", key(SDLK_s));
  // Appends to the same script, so the place of this call is its place in the game: after the key
  // for saving and before the step away.
  SaveSteps(player);
  player
      .Then("a step away from where the game was saved",
            [&] {
              saved_at = aldwin().GetCenter();
              // One tile south, as y grows downwards.
              ClickTileTwice(saved_at + Point(0, 1));
            })
      .Then("load the saved game", standing, [&] {
        moved_to = aldwin().GetCenter();
        ScriptedInput::Key(SDLK_l);
      });
  // The autosave of the first evening heads the list.
  LoadSteps(player, "play_load");
  player
      .Then(
          "the loaded game", [] { return TurnOf(Color::BLUE); },
          [&] {
            // Taken before the next walk is clicked, or it would no longer show where the load put
            // him.
            loaded_at = aldwin().GetCenter();
            loaded_day = world.GetDay();
            // Out of the fog first, then on to the gate.
            ClickTileTwice(kHalfway);
          })
      .Then("halfway to the enemy town", standing, [] { ClickTileTwice(kEnemyGate); });
  EnterTheHighScores(player, "ann", "play");
  player
      .Then("the high scores: their exit button",
            [] {
              TestScreen::Save("play_high_scores");
              const Sprite& exit = AGG::GetICN(ICN::HISCORE, 4);
              const Sprite& back = AGG::GetICN(ICN::HSBKG, 0);
              // Aims at the middle of the button. Its top edge is 315 below the top of the
              // vertically centred background: one 400 high starts at (480 - 400) / 2 = 40, so the
              // button starts at 355.
              ScriptedInput::Click(640 - 36 + exit.GetWidth() / 2,
                                   (480 - back.GetHeight()) / 2 + 315 + exit.GetHeight() / 2);
            })
      .Then(
          "the main menu: quit", [] { return Settings::Get().GameType() == Game::TYPE_MENU; }, key(SDLK_ESCAPE));
  Game::RunMenuStates(Game::MAINMENU, 0);
  // If the script stopped early, the variables below would still hold their initial values, so the
  // test ends here.
  ASSERT_EQ(player.Taken(), player.Steps());

  // Castles are looked up by tile index, x + y * width: on a map 36 wide, gate (8, 8) is 8 + 8 *
  // 36 = 296.
  const Castle& home = *world.GetCastle(kHomeGate.x + kHomeGate.y * world.w());
  EXPECT_TRUE(home.isBuild(BUILD_WELL));
  EXPECT_GT(home.GetArmy().GetCountMonsters(Monster(Monster::PEASANT)), 0u);
  EXPECT_GT(gold_after_pickup, gold_before_pickup);
  EXPECT_TRUE(results_seen);
  EXPECT_GT(aldwin().GetExperience(), 0u);
  EXPECT_EQ(aldwin().GetArmy().GetCountMonsters(Monster(Monster::ARCHER)), kArchers);
  // The load took the hero back from his step to where he was saved, on the day of the save.
  EXPECT_NE(moved_to, saved_at);
  // Proves a restored position only together with the check above: a hero who had not moved would
  // pass it without any load.
  EXPECT_EQ(loaded_at, saved_at);
  EXPECT_EQ(loaded_day, 2);
  EXPECT_EQ(world.GetCastle(kEnemyGate.x + kEnemyGate.y * world.w())->GetColor(), Color::BLUE);

  HighScoreTable table;
  ASSERT_TRUE(table.Load((dir_.Path() / "files" / "save" / "tarvex.hgs").c_str()));
  // Asserted, not just expected, because the lines below index the first entry.
  ASSERT_EQ(table.Entries().size(), 1u);
  EXPECT_EQ(table.Entries()[0].player, "ann");
  EXPECT_EQ(table.Entries()[0].land, "Conquest");
  EXPECT_EQ(table.Entries()[0].days, 2);
}

// Green far away keeps the game going once Red's one town falls on the first day.
Scenario ThreeTowns() {
  Scenario map = PlayTest::Land("Three Towns", {{Color::BLUE, Game::CONTROL_HUMAN, 0, kHomeGate},
                                                {Color::GREEN, Game::CONTROL_AI, 2, kFarGate},
                                                {Color::RED, Game::CONTROL_AI, 1, std::nullopt}});
  map.Hero(Color::BLUE, 0, kHeroStart, PlayTest::HeroRecord("Aldwin", Monster::ARCHER, kArchers));
  // Three tiles east of the hero with nothing placed between, so he can take it on the first day.
  PlayTest::EmptyTown(map, Color::RED, 1, kNearGate, "Redmarsh");
  return map;
}

TEST_F(ConquestTest, AVanquishedKingdomIsAnnouncedOnceAlsoAcrossASaveAndALoad) {
  WriteMap("three_towns.mp2", ThreeTowns());
  Start(640, 480, kSeed);
  PlayScript player;
  const auto key = [](SDLKey k) { return [k] { ScriptedInput::Key(k); }; };
  const auto aldwin = []() -> Heroes& { return HeroNamed("Aldwin"); };
  player.Describe([aldwin] { return Describe(aldwin(), kNearGate); });
  // Starts as true so that the last check fails unless the step after the load has really looked.
  bool announced_after_load = true;

  player.Then("main menu: new game", key(SDLK_n))
      .Then("new game: standard", key(SDLK_s))
      .Then("scenario: start", key(SDLK_RETURN))
      .Then(
          "the first day: into the red town", [] { return TurnOf(Color::BLUE); }, [] { ClickTileTwice(kNearGate); })
      .Then(
          "red is out", [] { return Play::Shown("Red has been vanquished!"); }, key(SDLK_RETURN))
      .Then(
          "save the game", [aldwin] { return TurnOf(Color::BLUE) && !aldwin().isMoving(); }, key(SDLK_s));
  SaveSteps(player);
  player.Then("load it", key(SDLK_l));
  LoadSteps(player, "play_vanquished_load");
  player
      .Then(
          "the loaded game: quit", [] { return TurnOf(Color::BLUE); },
          [&] {
            // The turn has begun; an announcement would stand in front of it, waiting for its OK.
            announced_after_load = Play::Shown("has been vanquished");
            // Closes an unwanted announcement so that the script can still reach its end and the
            // failure shows in the last check, not as a stuck run.
            if (announced_after_load) ScriptedInput::Key(SDLK_RETURN);
            ScriptedInput::Key(SDLK_ESCAPE);
          })
      .Then(
          "sure to quit", [] { return Play::Shown("Are you sure you want to"); }, key(SDLK_RETURN));
  Game::RunMenuStates(Game::MAINMENU, 0);
  ASSERT_EQ(player.Taken(), player.Steps());
  EXPECT_FALSE(announced_after_load);
}
}  // namespace
