/*
 * Drives a computer hero's ActOnObject against things that fight, trade or carry the hero
 * elsewhere, and checks what is left behind. Each test sets up the tile, the armies and the funds,
 * calls ActOnObject with a tile index, then reads the hero, the tile, the kingdom and the world's
 * capture records. An object next door lives on its own tile, while one under the hero is held as
 * the hero's save object with its quantity bytes on the tile. The steps of a test build on each
 * other, so funds, experience and armies carry over from one to the next. An empty list of drawn
 * strings shows that no dialog came up.
 */
#include "ai/ai_object_actions.h"

#include <memory>

#include "actions/action_fixture.h"
#include "actors/castle.h"
#include "ai/ai_heroes.h"
#include "ai/ai_state.h"
#include "battle/outcome.h"
#include "rules/race.h"

namespace {

// Red, a computer, acts on what lies at (13, 12) from next door, or on what it stands on at (12, 12). Battles between
// computer sides run without a screen, and an army of twenty black dragons beats whatever these tests put up, a
// single peasant nothing.
class AIActions : public ActionTest {
 protected:
  // Clearing first matters because JoinTroop adds to what the army already holds; afterwards the
  // army is exactly this one troop.
  static void Lead(Heroes& hero, Monster::monster_t monster, std::uint32_t count) {
    hero.GetArmy().Clear();
    hero.GetArmy().JoinTroop(Monster(monster), count);
  }
  static void Strong(Heroes& hero) { Lead(hero, Monster::BLACK_DRAGON, 20); }
  static void Weak(Heroes& hero) { Lead(hero, Monster::PEASANT, 1); }

  // A monster stack at (13, 12) with its sprite there and on its left neighbour.
  static Maps::Tiles& Stack(Monster::monster_t monster, std::uint16_t count, std::uint8_t join) {
    constexpr std::uint8_t kMonsterSprites = 51;
    Maps::Tiles& tile = Tile(13, 12);
    tile.PlaceMonster(Monster(monster), 91);
    // The neighbour's addon carries the same id, 91, as the placed monster, so a test can look for
    // it by that id and see whether both halves of the picture went.
    Tile(12, 12).AddLevel1Addon(Maps::TilesAddon(0, 91, kMonsterSprites, 1));
    // The count and the join byte are written after PlaceMonster, so the test's values are the
    // ones that stand.
    tile.SetMonsterCount(count);
    tile.SetQuantity4(join);
    return tile;
  }

  // Red stands on the object, which keeps its quantity bytes on red's tile.
  Maps::Tiles& StandOn(std::uint8_t object, std::uint8_t quantity1 = 0, std::uint8_t quantity2 = 0) {
    // Only the first two quantity bytes are written, and the zero defaults wipe what an earlier
    // step left there. A test that needs bytes 3 and 4, such as the abandoned mine, sets them
    // itself.
    red_->SetSaveObject(object);
    Maps::Tiles& tile = Tile(12, 12);
    tile.SetQuantity1(quantity1);
    tile.SetQuantity2(quantity2);
    return tile;
  }

  // The castle has to be known in three places: the world's list, which owns it, yellow's kingdom,
  // which gets a plain pointer, and the object on the tile. Its army is emptied, so nobody defends
  // it unless a test places a hero there.
  Castle& EnemyCastle(int x, int y) {
    Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(x, y, Race::KNIGHT));
    castle.ChangeColor(Color::YELLOW);
    castle.GetArmy().Clear();
    world.GetKingdom(Color::YELLOW).AddCastle(&castle);
    Tile(x, y).SetObject(MP2::OBJ_CASTLE);
    return castle;
  }

  // Values for the join byte of Stack. The paid offer, 1, is passed as a bare number in the last
  // test.
  static constexpr std::uint8_t kJoinNever = 0;
  static constexpr std::uint8_t kJoinFree = 2;
};

}  // namespace

TEST_F(AIActions, AStackOfferedForFreeJoinsOnlyWhenItShootsFliesOrIsLedAlready) {
  // Ogres neither shoot nor fly: the computer fights them instead.
  Strong(*red_);
  Stack(Monster::OGRE, 5, kJoinFree);
  const std::uint32_t experience = red_->GetExperience();
  red_->ActOnObject(At(13, 12));
  EXPECT_FALSE(red_->GetArmy().HasMonster(Monster(Monster::OGRE)));
  // Experience tells the two outcomes apart: a battle won raises it, while a stack that joins
  // leaves it as it was.
  EXPECT_GT(red_->GetExperience(), experience);
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);
  // The half of the sprite on red's own tile must go together with the stack, or a piece of a
  // beaten monster would stay on the map.
  EXPECT_EQ(Tile(12, 12).FindLevel1AddonByUniq(91), nullptr);

  // Archers are welcome and join without a fight.
  Stack(Monster::ARCHER, 7, kJoinFree);
  // Read afresh, because the fight with the ogres has already raised the hero's experience.
  const std::uint32_t before = red_->GetExperience();
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::ARCHER)), 7u);
  EXPECT_EQ(red_->GetExperience(), before);
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);
  EXPECT_TRUE(DrawnText::Strings().empty());
}

TEST_F(AIActions, AStackThatBeatsTheHeroKeepsItsCountUnlessSurvivorsAreSaved) {
  Weak(*red_);
  Maps::Tiles& tile = Stack(Monster::OGRE, 20, kJoinNever);
  red_->ActOnObject(At(13, 12));
  EXPECT_TRUE(red_->isFreeman());
  // Monsters belong to no kingdom, so the killer's colour stays 0, unlike the loss to another hero
  // further down.
  EXPECT_EQ(red_->GetKillerColor(), 0u);
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_MONSTER);
  // The full twenty are expected, so the battle that removed the hero must not write any losses
  // back to the tile.
  EXPECT_EQ(tile.GetMonsterCount(), 20);
}

// One peasant would lose to ogres, so a hero still in play shows that a count of zero starts no
// battle at all. The stack is still cleared from the tile.
TEST_F(AIActions, AnEmptyStackGoesWithoutAFight) {
  Weak(*red_);
  Stack(Monster::OGRE, 0, kJoinNever);
  red_->ActOnObject(At(13, 12));
  EXPECT_FALSE(red_->isFreeman());
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);
}

TEST_F(AIActions, AHeroFightFreesTheLoserAndTheWinnerStaysWhereItStood) {
  // With this setting on, a winner may be moved to the loser's tile. The check on the index below
  // expects the computer's hero to stay at (12, 12) all the same.
  Settings::Get().ExtSetModes(Settings::HEROES_AFTER_BATTLE_MOVE_TO_TARGET);
  Heroes* yellow = Place(Heroes::TYRO, Color::YELLOW, Point(13, 13));
  Strong(*red_);
  const std::uint32_t experience = red_->GetExperience();
  red_->ActOnObject(At(13, 13));
  EXPECT_TRUE(yellow->isFreeman());
  EXPECT_EQ(yellow->GetKillerColor(), Color::RED);
  EXPECT_GT(red_->GetExperience(), experience);
  EXPECT_EQ(red_->GetIndex(), At(12, 12));
  EXPECT_TRUE(DrawnText::Strings().empty());

  // The other way round the attacker is lost, killed by the defender's colour.
  Heroes* defender = Place(Heroes::AMBROSE, Color::YELLOW, Point(13, 11));
  Strong(*defender);
  // Red still leads the dragons of the first battle, so its army is cut down to the peasant to
  // turn the result round.
  Weak(*red_);
  red_->ActOnObject(At(13, 11));
  EXPECT_TRUE(red_->isFreeman());
  EXPECT_EQ(red_->GetKillerColor(), Color::YELLOW);
  EXPECT_FALSE(defender->isFreeman());
}

TEST_F(AIActions, HeroesOfOneKingdomMeetAndTheHunterTakesTheStrongestTroops) {
  Heroes* second = Place(Heroes::ECTOR, Color::RED, Point(13, 12));
  Lead(*second, Monster::BLACK_DRAGON, 3);
  Weak(*red_);
  // Only red gets the hunter mode, which makes it the side that receives the troops.
  red_->SetModes(Heroes::HUNTER);
  red_->ActOnObject(At(13, 12));
  // Giving up its three dragons must not cost the second hero its place in the game.
  EXPECT_FALSE(second->isFreeman());
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::BLACK_DRAGON)), 3u);
  EXPECT_FALSE(second->GetArmy().HasMonster(Monster(Monster::BLACK_DRAGON)));
}

TEST_F(AIActions, AnEmptyEnemyCastleIsTakenWithoutABattleAndNotEntered) {
  Castle& castle = EnemyCastle(15, 12);
  Weak(*red_);
  // The castle lies three tiles away, yet no walk is needed: ActOnObject takes the target's index
  // directly, so the test covers the action alone.
  red_->ActOnObject(At(15, 12));
  EXPECT_EQ(castle.GetColor(), Color::RED);
  // Ownership is kept twice, as the castle's colour and as the world's capture record for the
  // tile, and the two must change together.
  EXPECT_EQ(world.GetCaptureColor(At(15, 12)), Color::RED);
  EXPECT_EQ(red_->GetIndex(), At(12, 12));
  EXPECT_FALSE(red_->isFreeman());
}

TEST_F(AIActions, TheHeroAtACastleGateIsFoughtForTheCastle) {
  Castle& castle = EnemyCastle(15, 12);
  Heroes* guest = Place(Heroes::TYRO, Color::YELLOW, Point(15, 12));
  // The castle is built before the hero is placed, so that the hero remembers it as the object
  // beneath him. Without that the tile would show only a hero, and the case would not be a guest
  // at the gate.
  ASSERT_EQ(guest->GetSaveObject(), MP2::OBJ_CASTLE);
  Strong(*red_);
  red_->ActOnObject(At(15, 12));
  EXPECT_TRUE(guest->isFreeman());
  EXPECT_EQ(guest->GetKillerColor(), Color::RED);
  // A single action settles both: the guest is beaten, and since the castle's own army is empty,
  // the castle changes hands at once.
  EXPECT_EQ(castle.GetColor(), Color::RED);
}

TEST_F(AIActions, AnOwnCastleIsMarkedVisitedAndNothingElse) {
  Castle& castle = EnemyCastle(12, 13);
  // The helper builds the castle for yellow, so it is handed over by leaving yellow's list,
  // changing colour and joining red's list. Skipping a step would leave a kingdom listing a castle
  // of the wrong colour.
  world.GetKingdom(Color::YELLOW).RemoveCastle(&castle);
  castle.ChangeColor(Color::RED);
  world.GetKingdom(Color::RED).AddCastle(&castle);
  // The second argument is the object put back on the tile the hero leaves, the third the one he
  // then stands on.
  red_->JumpToIndex(At(12, 13), MP2::OBJ_ZERO, MP2::OBJ_CASTLE);
  red_->ActOnObject(At(12, 13));
  EXPECT_TRUE(red_->isVisited(Tile(12, 13), Visit::LOCAL));
  EXPECT_EQ(castle.GetColor(), Color::RED);
}

TEST_F(AIActions, OnlyAHumanWhoSurrendersToTheComputerIsToldOfTheExperience) {
  Settings::Get().ExtSetModes(Settings::HEROES_SURRENDERING_GIVE_EXP);
  Battle2::Outcome outcome;
  // Both sides carry the same result, so one outcome serves both calls. The different experience
  // values, 300 and 200, show which side was read.
  outcome.attacker_result = Battle2::OUTCOME_LOSS | Battle2::OUTCOME_SURRENDER;
  outcome.defender_result = Battle2::OUTCOME_LOSS | Battle2::OUTCOME_SURRENDER;
  outcome.attacker_experience = 300;
  outcome.defender_experience = 200;

  const std::uint32_t red_before = red_->GetExperience();
  // True picks the attacker's half of the outcome, hence 300 for red. The last argument is the
  // winner's colour, which ends up as the killer's colour.
  AIHeroesBattleLoss(*red_, outcome, true, Color::BLUE);
  EXPECT_TRUE(DrawnText::Strings().empty());
  EXPECT_EQ(red_->GetExperience(), red_before + 300);
  EXPECT_TRUE(red_->isFreeman());
  EXPECT_EQ(red_->GetKillerColor(), Color::BLUE);

  const std::uint32_t blue_before = blue_->GetExperience();
  // Blue is human and gets a dialog, so the key that closes it has to be queued before the call.
  Press({SDLK_RETURN});
  AIHeroesBattleLoss(*blue_, outcome, false, Color::RED);
  EXPECT_TRUE(Shown("Hero Lord Kilburn also got a 200"));
  EXPECT_EQ(blue_->GetExperience(), blue_before + 200);
  EXPECT_TRUE(blue_->isFreeman());
}

TEST_F(AIActions, GuardedMinesAreFoughtForAndABeatenAbandonedMineWorksForTheWinner) {
  Maps::Tiles& mine = Put(13, 12, MP2::OBJ_MINES);
  mine.AddLevel1Addon(Maps::TilesAddon(0, 55, AddonByte(ICN::EXTRAOVR), 0));
  // Quantity 3 names the guarding monster and the monster count says how many there are. Both are
  // needed for a fight.
  mine.SetQuantity3(Monster::OGRE);
  mine.SetMonsterCount(5);
  Strong(*red_);
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(world.GetCaptureColor(At(13, 12)), Color::RED);
  EXPECT_EQ(mine.GetMonsterCount(), 0);

  // Taken again by its owner: nothing happens.
  mine.SetQuantity3(Monster::OGRE);
  mine.SetMonsterCount(50);
  // Fifty ogres would beat a lone peasant, so the hero's survival proves that an owned mine is not
  // fought for, even with guards on it.
  Weak(*red_);
  red_->ActOnObject(At(13, 12));
  EXPECT_FALSE(red_->isFreeman());

  Strong(*red_);
  Maps::Tiles& haunted = StandOn(MP2::OBJ_ABANDONEDMINE);
  haunted.SetQuantity3(Monster::GHOST);
  haunted.SetMonsterCount(5);
  // Quantity 4 carries the resource of the abandoned mine. It is expected back at 0 once the mine
  // has been turned into an ordinary one.
  haunted.SetQuantity4(Resource::GEMS);
  red_->ActOnObject(At(12, 12));
  // The changed object must show in two places, under the hero and in the capture record of the
  // tile, or the mine would be ordinary in one and abandoned in the other.
  EXPECT_EQ(red_->GetSaveObject(), MP2::OBJ_MINES);
  EXPECT_EQ(world.GetCapturedObjects().at(At(12, 12)).object, MP2::OBJ_MINES);
  EXPECT_EQ(world.GetCaptureColor(At(12, 12)), Color::RED);
  EXPECT_EQ(haunted.GetQuantity4(), 0);
}

TEST_F(AIActions, GuardedSitesPayOnceTheirGuardsAreBeatenAndAnEmptyOneMarksTheHero) {
  Strong(*red_);
  // The first byte is the artifact and the second the gold in hundreds, so 10 pays 1000.
  Maps::Tiles& graveyard = StandOn(MP2::OBJ_GRAVEYARD, Artifact::MEDAL_OF_VALOR, 10);
  red_->ActOnObject(At(12, 12));
  EXPECT_TRUE(red_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  EXPECT_EQ(FundsOf(Color::RED).gold, 1000);
  EXPECT_EQ(graveyard.GetQuantity1(), 0);
  EXPECT_EQ(graveyard.GetQuantity2(), 0);
  // Winning empties the site but leaves no mark on the hero; the mark comes with the next visit,
  // which finds both bytes at zero.
  EXPECT_FALSE(red_->isVisited(MP2::OBJ_GRAVEYARD, Visit::LOCAL));

  red_->ActOnObject(At(12, 12));
  EXPECT_TRUE(red_->isVisited(MP2::OBJ_GRAVEYARD, Visit::LOCAL));
  EXPECT_EQ(FundsOf(Color::RED).gold, 1000);

  // A wreck of an unknown tier is fought over for nothing.
  red_->SetSaveObject(MP2::OBJ_SHIPWRECK);
  graveyard.SetQuantity2(20);
  const std::uint32_t experience = red_->GetExperience();
  red_->ActOnObject(At(12, 12));
  EXPECT_GT(red_->GetExperience(), experience);
  EXPECT_EQ(FundsOf(Color::RED).gold, 1000);
  // The byte is cleared although nothing was paid, so the wreck counts as emptied. The gold is
  // still the graveyard's 1000.
  EXPECT_EQ(graveyard.GetQuantity2(), 0);
}

TEST_F(AIActions, ArtifactsArePaidForQualifiedForOrFoughtFor) {
  // The condition goes into quantity 2 and the resource asked for into quantity 4. Each call puts
  // a new artifact on the same tile, so the three cases run one after another in one place.
  const auto artifact_at = [](std::uint8_t condition, std::uint8_t resource) -> Maps::Tiles& {
    Maps::Tiles& tile = Put(13, 12, MP2::OBJ_ARTIFACT, Artifact::MEDAL_OF_VALOR, condition);
    tile.SetQuantity4(resource);
    return tile;
  };
  // The leprechaun's 2500 gold and 3 ore: not affordable, then paid.
  Maps::Tiles& tile = artifact_at(2, Resource::ORE);
  // Gold alone is not enough: 2500 gold without ore must leave the artifact in place. Adding 3 ore
  // completes the price, and the empty treasury afterwards shows that the refused attempt took
  // nothing and the second took exactly the price.
  world.GetKingdom(Color::RED).AddFunds(Funds(Resource::GOLD, 2500));
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_ARTIFACT);
  world.GetKingdom(Color::RED).AddFunds(Funds(Resource::ORE, 3));
  red_->ActOnObject(At(13, 12));
  EXPECT_TRUE(red_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  EXPECT_EQ(FundsOf(Color::RED), Funds());
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_ZERO);

  // The hermit's gift asks for Wisdom.
  artifact_at(4, 0);
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ARTIFACT);
  red_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::WISDOM, Skill::Level::BASIC));
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);

  // Rogues guard the third; the dragons beat them.
  Strong(*red_);
  artifact_at(6, 0);
  const std::uint32_t experience = red_->GetExperience();
  red_->ActOnObject(At(13, 12));
  EXPECT_GT(red_->GetExperience(), experience);
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);
  // All three are the same kind of artifact, so asking whether the hero has it would be true after
  // the first. Only the count proves that the later two were received.
  EXPECT_EQ(red_->GetArtifactBag().CountArtifacts(), 3u);
}

TEST_F(AIActions, BoardingMarksTheNearbyCoastsAndForgetsThePlanAndLandingKeepsTheCoast) {
  // Everything from column 13 eastwards is water, which makes column 12, where red stands, the
  // shore.
  for (int y = 0; y < kSize; ++y)
    for (int x = 13; x < kSize; ++x) Tile(x, y).SetTile(kWater, 0);
  Put(12, 10, MP2::OBJ_COAST);
  red_->SetSaveObject(MP2::OBJ_COAST);
  Put(13, 12, MP2::OBJ_BOAT);
  AIHero::Get(*red_).scheduled_visits = {At(1, 1), At(2, 2)};
  AIHero::Get(*red_).primary_target = At(3, 3);
  red_->ActOnObject(At(13, 12));
  EXPECT_TRUE(red_->isShipMaster());
  EXPECT_EQ(red_->GetIndex(), At(13, 12));
  // Boarding uses up all move points, so the test hands out new ones before the landing.
  EXPECT_EQ(red_->GetMovePoints(), 0);
  EXPECT_TRUE(red_->isVisited(Tile(12, 10), Visit::LOCAL));
  EXPECT_TRUE(red_->isVisited(Tile(12, 12), Visit::LOCAL));
  EXPECT_EQ(Tile(12, 12).GetObject(), MP2::OBJ_COAST);
  // Only the scheduled visits are dropped; the primary target is expected to outlive the change
  // from land to sea.
  EXPECT_TRUE(AIHero::Get(*red_).scheduled_visits.empty());
  EXPECT_EQ(AIHero::Get(*red_).primary_target, At(3, 3));

  // Ashore again at the coast it left: the coast stays under the hero and the boat waits on the water.
  red_->SetMovePoints(500);
  red_->ActOnObject(At(12, 12));
  EXPECT_FALSE(red_->isShipMaster());
  EXPECT_EQ(red_->GetIndex(), At(12, 12));
  EXPECT_EQ(red_->GetSaveObject(), MP2::OBJ_COAST);
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_BOAT);
}

TEST_F(AIActions, AStoneLithsExitHeldByAFriendMakesTheHeroesMeetAndTheVisitorStay) {
  // Both stones carry 1 in their first quantity byte, which makes them the two ends of one
  // passage.
  StandOn(MP2::OBJ_STONELITHS, 1);
  Put(3, 3, MP2::OBJ_STONELITHS, 1);
  Heroes* friendly = Place(Heroes::ECTOR, Color::RED, Point(3, 3));
  // The friend must have the stone beneath him, or the exit would not count as an occupied one.
  ASSERT_EQ(friendly->GetSaveObject(), MP2::OBJ_STONELITHS);
  Lead(*friendly, Monster::BLACK_DRAGON, 2);
  red_->SetModes(Heroes::HUNTER);
  red_->SetMovePoints(1000);
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetIndex(), At(12, 12));
  EXPECT_EQ(friendly->GetIndex(), At(3, 3));
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::BLACK_DRAGON)), 2u);
  // The attempt costs move points even though the visitor ends where he started.
  EXPECT_LT(red_->GetMovePoints(), 1000);

  // With the exit free the hero goes through.
  friendly->SetFreeman(Heroes::FREEMAN_DISMISS);
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetIndex(), At(3, 3));
  EXPECT_EQ(red_->GetSaveObject(), MP2::OBJ_STONELITHS);
  // The entrance has to return to its tile once the hero is gone, because while he stood there
  // only his save object held it.
  EXPECT_EQ(Tile(12, 12).GetObject(), MP2::OBJ_STONELITHS);
  // A path planned from the old tile makes no sense from the exit, so none may remain valid.
  EXPECT_FALSE(red_->GetPath().isValid());
}

TEST_F(AIActions, ObjectsWithoutAComputerActionOnlyNoteThatSomethingHappened) {
  for (const std::uint8_t object : {MP2::OBJ_ORACLE, MP2::OBJ_SPHINX, MP2::OBJ_JAIL, MP2::OBJ_TRADINGPOST}) {
    Put(13, 12, object, 1, 1);
    // The flag is taken back before each object; otherwise the one set by the previous object
    // would satisfy the check.
    red_->ResetModes(Heroes::ACTION);
    red_->ActOnObject(At(13, 12));
    EXPECT_TRUE(red_->Modes(Heroes::ACTION)) << MP2::String(object);
    EXPECT_EQ(Tile(13, 12).GetObject(), object);
  }
  EXPECT_TRUE(DrawnText::Strings().empty());
}

TEST_F(AIActions, AWhirlpoolSpinsTheShipOnAndSparesALoneCreature) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 12; x < kSize; ++x) Tile(x, y).SetTile(kWater, 0);
  constexpr std::uint8_t kWhirlpoolSprite = 202;
  const std::uint8_t water_objects = AddonByte(ICN::OBJNWATR);
  // Each whirlpool gets its own addon id, 308, 312 and 316, so their pictures count as separate
  // objects.
  for (const int y : {8, 12, 16})
    Put(15, y, MP2::OBJ_WHIRLPOOL)
        .AddLevel1Addon(Maps::TilesAddon(0, static_cast<std::uint32_t>(300 + y), water_objects, kWhirlpoolSprite));
  // The hero has to be a ship's master before he is put on a water tile.
  red_->SetShipMaster(true);
  red_->JumpToIndex(At(15, 12), MP2::OBJ_ZERO, MP2::OBJ_WHIRLPOOL);
  Weak(*red_);
  red_->ActOnObject(At(15, 12));
  // Either of the other two whirlpools will do, but coming out at the one he entered is a failure.
  EXPECT_TRUE(red_->GetIndex() == At(15, 8) || red_->GetIndex() == At(15, 16));
  EXPECT_EQ(red_->GetSaveObject(), MP2::OBJ_WHIRLPOOL);
  EXPECT_EQ(Tile(15, 12).GetObject(), MP2::OBJ_WHIRLPOOL);
  // With a single creature in the army, any loss would leave a hero without troops.
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::PEASANT)), 1u);
}

TEST_F(AIActions, APyramidWonTeachesOnlyExpertWisdomAndIsMarkedForTheKingdom) {
  Strong(*red_);
  red_->GiveSpellBook();
  red_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::WISDOM, Skill::Level::EXPERT));
  // The first byte is the spell and a 1 in the second means the pyramid still holds it. Winning
  // sets that byte to 0.
  Maps::Tiles& pyramid = StandOn(MP2::OBJ_PYRAMID, Spell::BLESS, 1);
  red_->ActOnObject(At(12, 12));
  EXPECT_TRUE(red_->HasSpell(Spell(Spell::BLESS), true));
  EXPECT_EQ(pyramid.GetQuantity2(), 0);
  EXPECT_TRUE(red_->isVisited(pyramid, Visit::GLOBAL));
  // The win marks the pyramid for the kingdom only. The hero's own mark belongs to a visit to an
  // emptied pyramid, so the two checks must come before the second action.
  EXPECT_FALSE(red_->isVisited(pyramid, Visit::LOCAL));
  // Emptied, it only marks the hero, which costs it luck.
  red_->ActOnObject(At(12, 12));
  EXPECT_TRUE(red_->isVisited(pyramid, Visit::LOCAL));
}

TEST_F(AIActions, AStackThatAsksForGoldJoinsAndIsPaidInFull) {
  red_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::DIPLOMACY, Skill::Level::EXPERT));
  // Red leads the same creature as the stack, so the newcomers can go into the troop it already
  // has.
  Lead(*red_, Monster::ARCHER, 50);
  Maps::Tiles& stack = Stack(Monster::ARCHER, 10, 1);
  const Funds price = Monster(Monster::ARCHER).GetCost() * 10;
  // The treasury gets the gold for exactly ten archers, so ending at 0 means that the whole price
  // was charged.
  world.GetKingdom(Color::RED).AddFunds(Funds(Resource::GOLD, price.gold));
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(stack.GetObject(), MP2::OBJ_ZERO);
  // The army only has to grow; the test does not fix how many of the ten arrive.
  EXPECT_GT(red_->GetArmy().GetCountMonsters(Monster(Monster::ARCHER)), 50u);
  EXPECT_EQ(FundsOf(Color::RED).gold, 0);
}
