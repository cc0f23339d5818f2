#pragma once

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialog_fixture.h"
#include "gui/answer.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/monster.h"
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

  // When a hero screen may step to another hero, and what its step buttons then answer.
  struct StepCase {
    const char* what;
    bool second_hero;
    bool read_only;
    Answer::answer_t answer;  // to a click on next, then previous, then Escape
  };
  static constexpr StepCase kStepCases[] = {{"alone", false, false, Answer::CANCEL},
                                            {"two heroes", true, false, Answer::NEXT},
                                            {"read-only", true, true, Answer::CANCEL}};
  // Blue's second hero, for the cases that want one.
  static void HireSecondHero() {
    if (world.GetKingdom(Color::BLUE).GetHeroes().size() < 2)
      Hire(Heroes::SIRGALLANTH, Color::BLUE, Point(9, 9), Monster::PEASANT, 1);
  }

  // The hero leads 10 peasants and 4 archers and carries a mace in the first slot of an otherwise empty bag.
  static void GiveTroopsAndMace(Heroes& hero) {
    hero.GetArmy().Clear();
    hero.GetArmy().JoinTroop(Monster(Monster::PEASANT), 10);
    hero.GetArmy().JoinTroop(Monster(Monster::ARCHER), 4);
    ArtifactBag& bag = hero.GetArtifactBag();
    bag.assign(bag.size(), Artifact(Artifact::UNKNOWN));
    bag[0] = Artifact(Artifact::THUNDER_MACE_OF_DOMINION);
  }
  // Clicks that swap the first two troops and move the first artifact to the fourth slot; then Escape.
  static void ScriptSwaps(const Point& troop0, const Point& troop1, const Point& artifact0, const Point& artifact3) {
    for (const Point& at : {troop0, troop1, artifact0, artifact3}) ScriptedInput::Click(at.x, at.y);
    ScriptedInput::Key(SDLK_ESCAPE);
  }
  // Whether the swaps of ScriptSwaps took place on the hero of GiveTroopsAndMace.
  static void ExpectSwapped(const Heroes& hero, bool swapped) {
    const auto peasants = std::make_pair(int(Monster::PEASANT), 10u),
               archers = std::make_pair(int(Monster::ARCHER), 4u);
    EXPECT_EQ(Held(hero.GetArmy(), 0), swapped ? archers : peasants);
    EXPECT_EQ(Held(hero.GetArmy(), 1), swapped ? peasants : archers);
    EXPECT_EQ(hero.GetArtifactBag()[0].GetID(), swapped ? Artifact::UNKNOWN : Artifact::THUNDER_MACE_OF_DOMINION);
    EXPECT_EQ(hero.GetArtifactBag()[3].GetID(), swapped ? Artifact::THUNDER_MACE_OF_DOMINION : Artifact::UNKNOWN);
  }
};
