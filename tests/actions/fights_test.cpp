/*
 * Plays battles between computer sides to their end and checks what is left on the map. The
 * fixture puts twenty ogres next to red, and each test gives red an army that settles the result
 * beforehand: black dragons to win, a lone peasant to lose. An action is then called directly, or
 * red walks a one-step path so that the guards stop him. Tile objects, owners and the hero's
 * freeman state tell how it ended.
 */
#include "actions/fights.h"

#include <memory>

#include "action_fixture.h"
#include "actions/object_actions.h"
#include "actors/castle.h"
#include "rules/heading.h"
#include "rules/race.h"

namespace {

// Fights between computer sides run without a screen: red acts on what lies at (13, 12), twenty ogres that never
// join; an army of less than five times their hit points does not scare them away.
class Fights : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    constexpr std::uint8_t kMonsterSprites = 51;
    monster_ = &Tile(13, 12);
    // The id 91 ties this monster to the addon on the tile to its left, so both must go when the
    // stack is beaten.
    monster_->PlaceMonster(Monster(Monster::OGRE), 91);
    Tile(12, 12).AddLevel1Addon(Maps::TilesAddon(0, 91, kMonsterSprites, 1));
    monster_->SetMonsterCount(20);
    monster_->SetQuantity4(0);  // never joins
  }
  static void Lead(Heroes& hero, Monster::monster_t monster, std::uint32_t count) {
    // Without the clearing, the troops red already has would fight too and the result would no
    // longer be settled by the one stack.
    hero.GetArmy().Clear();
    hero.GetArmy().JoinTroop(Monster(monster), count);
  }

  // Red steps up from (12, 12) to (12, 11), which the ogres at (13, 12) and a second stack at (11, 10) both guard;
  // the stacks that are still there afterwards.
  std::pair<bool, bool> GuardsLeftAfterAStepBetweenTwo(bool only_first) {
    Maps::Tiles& second = Tile(11, 10);
    // The id differs from the first stack's 91, so removing the sprites of one beaten stack leaves
    // the other's alone.
    second.PlaceMonster(Monster(Monster::OGRE), 92);
    second.SetMonsterCount(20);
    second.SetQuantity4(0);
    if (only_first) Settings::Get().ExtSetModes(Settings::WORLD_ONLY_FIRST_MONSTER_ATTACK);
    Heroes& red = *red_;
    Lead(red, Monster::BLACK_DRAGON, 10);
    red.GetPath().clear();
    red.GetPath().emplace_back(At(12, 11), Heading::TOP, 100);
    red.SetDirection(Heading::TOP);
    red.SetMoving(true);
    red.MoveAlongPath(true);
    // Reset in both cases, because the settings are one shared instance and the option would reach
    // later tests.
    Settings::Get().ExtResetModes(Settings::WORLD_ONLY_FIRST_MONSTER_ATTACK);
    // Red has to survive, or a stack left standing could mean a lost battle instead of a fight
    // that never took place.
    EXPECT_FALSE(red.isFreeman());
    // The stack at (11, 10) comes first in the pair and the one at (13, 12) second; false means
    // beaten.
    return {second.GetObject() == MP2::OBJ_MONSTER, monster_->GetObject() == MP2::OBJ_MONSTER};
  }

  Maps::Tiles* monster_ = nullptr;
};

}  // namespace

TEST_F(Fights, AWonFightTakesTheStackOffTheMapWithItsSprites) {
  Lead(*red_, Monster::BLACK_DRAGON, 10);
  const std::uint32_t experience = red_->GetExperience();
  ActOnMonster(*red_, MP2::OBJ_MONSTER, At(13, 12));
  EXPECT_FALSE(red_->isFreeman());
  EXPECT_GT(red_->GetExperience(), experience);
  EXPECT_EQ(monster_->GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(monster_->GetMonsterCount(), 0);
  EXPECT_EQ(monster_->FindLevel1AddonByUniq(91), nullptr);
  EXPECT_EQ(Tile(12, 12).FindLevel1AddonByUniq(91), nullptr);
}

TEST_F(Fights, ALostFightFreesTheHeroAndTheStackKeepsItsCountUnlessSurvivorsAreSaved) {
  Lead(*red_, Monster::PEASANT, 1);
  ActOnMonster(*red_, MP2::OBJ_MONSTER, At(13, 12));
  EXPECT_TRUE(red_->isFreeman());
  // No kingdom beat him, so the killer colour is 0; compare the hero fight below, where it is the
  // winner's.
  EXPECT_EQ(red_->GetKillerColor(), 0u);
  EXPECT_EQ(monster_->GetObject(), MP2::OBJ_MONSTER);
  EXPECT_EQ(monster_->GetMonsterCount(), 20);

  // Survivors saved: the count left, and a free joiner then asks for gold.
  Settings::Get().ExtSetModes(Settings::WORLD_SAVE_MONSTER_BATTLE);
  Army defender;
  defender.JoinTroop(Monster(Monster::OGRE), 13);
  monster_->SetQuantity4(2);
  // Called directly with a made-up army of 13, so the count does not depend on how a battle goes.
  KeepMonsterSurvivors(*monster_, defender, Monster(Monster::OGRE));
  EXPECT_EQ(monster_->GetMonsterCount(), 13);
  EXPECT_EQ(monster_->GetQuantity4(), 1);
}

TEST_F(Fights, AnEmptyStackIsRemovedWithoutAFight) {
  monster_->SetMonsterCount(0);
  // One peasant would lose to real ogres, so his survival shows that no battle was fought.
  Lead(*red_, Monster::PEASANT, 1);
  ActOnMonster(*red_, MP2::OBJ_MONSTER, At(13, 12));
  EXPECT_FALSE(red_->isFreeman());
  EXPECT_EQ(monster_->GetObject(), MP2::OBJ_ZERO);
}

TEST_F(Fights, TheWinnerOfAHeroFightKeepsItsColourAndMovesOnWhenAsked) {
  Settings::Get().ExtSetModes(Settings::HEROES_AFTER_BATTLE_MOVE_TO_TARGET);
  Heroes* yellow = Place(Heroes::TYRO, Color::YELLOW, Point(13, 13));
  Lead(*red_, Monster::BLACK_DRAGON, 20);
  ActOnHeroes(*red_, MP2::OBJ_HEROES, At(13, 13));
  EXPECT_TRUE(yellow->isFreeman());
  EXPECT_EQ(yellow->GetKillerColor(), Color::RED);
  EXPECT_EQ(red_->GetIndex(), At(13, 13));
  EXPECT_EQ(Tile(12, 12).GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(red_->GetPath().GetDestinationIndex(), At(13, 13));
}

TEST_F(Fights, TheDefenderOfACastleGateIsFoughtForTheCastle) {
  Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(15, 12, Race::KNIGHT));
  castle.ChangeColor(Color::YELLOW);
  castle.GetArmy().Clear();
  world.GetKingdom(Color::YELLOW).AddCastle(&castle);
  // The tile must show the castle before the guest is placed, since he keeps the object he stands
  // on as his save object.
  Tile(15, 12).SetObject(MP2::OBJ_CASTLE);
  Heroes* guest = Place(Heroes::TYRO, Color::YELLOW, Point(15, 12));
  ASSERT_EQ(guest->GetSaveObject(), MP2::OBJ_CASTLE);
  Lead(*red_, Monster::BLACK_DRAGON, 20);
  ActOnHeroes(*red_, MP2::OBJ_HEROES, At(15, 12));
  EXPECT_TRUE(guest->isFreeman());
  // The action was aimed at the hero, yet the win also hands over the castle, both in its own
  // colour and in the world's capture record.
  EXPECT_EQ(castle.GetColor(), Color::RED);
  EXPECT_EQ(world.GetCaptureColor(At(15, 12)), Color::RED);
}

TEST_F(Fights, AnUndefendedCastleIsTakenWithoutAFight) {
  Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(15, 12, Race::KNIGHT));
  castle.ChangeColor(Color::YELLOW);
  castle.GetArmy().Clear();
  world.GetKingdom(Color::YELLOW).AddCastle(&castle);
  Tile(15, 12).SetObject(MP2::OBJ_CASTLE);
  Lead(*red_, Monster::PEASANT, 1);
  // An unchanged count after the capture shows that the peasant met no garrison.
  const std::uint32_t troops = red_->GetArmy().GetCountMonsters(Monster(Monster::PEASANT));
  ActOnCastle(*red_, MP2::OBJ_CASTLE, At(15, 12));
  EXPECT_EQ(castle.GetColor(), Color::RED);
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::PEASANT)), troops);
  EXPECT_EQ(red_->GetIndex(), At(12, 12));
}

TEST_F(Fights, AHeroBeatenByAGuardOnAnEventTileNeverReachesTheEvent) {
  Lead(*red_, Monster::PEASANT, 1);
  Put(12, 11, MP2::OBJ_EVENT);
  HeroPath& path = red_->GetPath();
  path.clear();
  path.emplace_back(At(12, 11), Heading::TOP, 100);
  red_->SetDirection(Heading::TOP);
  red_->SetMoving(true);
  red_->MoveAlongPath(true);
  ASSERT_TRUE(red_->isFreeman());
  // The event stays on its tile for the next hero, and the beaten hero took nothing from it.
  EXPECT_EQ(Tile(12, 11).GetObject(), MP2::OBJ_EVENT);
  // His save object holds the event, so he had already stepped onto the tile when the guard beat
  // him.
  EXPECT_EQ(red_->GetSaveObject(), MP2::OBJ_EVENT);
  EXPECT_EQ(monster_->GetMonsterCount(), 20);
}

// The lowest direction bit is fought first, and with the option it is the only fight.
TEST_F(Fights, WithOnlyTheFirstMonsterAttackingOneOfTwoGuardsFights) {
  // The stack at (11, 10) is fought and gone, the one at (13, 12) is left.
  EXPECT_EQ(GuardsLeftAfterAStepBetweenTwo(true), std::make_pair(false, true));
}

TEST_F(Fights, WithoutTheOptionEveryGuardFights) {
  EXPECT_EQ(GuardsLeftAfterAStepBetweenTwo(false), std::make_pair(false, false));
}
