/*
 * Has a computer hero act on objects that give resources, experience, skills, spells, creatures or
 * artifacts, and compares the state before and after. A table covers the objects with one plain
 * rule, and the remaining tests handle those with conditions, prices or several visits. Objects
 * lie either on the tile next door or under the hero, where the save object names them and the
 * tile below holds their bytes. Many tests act twice, to show that a reward comes once or that a
 * refused visit can be repeated.
 */
#include <cstdlib>

#include "actions/action_fixture.h"
#include "actions/dwellings.h"
#include "ai/ai_object_actions.h"
#include "rules/skill.h"
#include "world/events.h"

namespace {

// Red, a computer at (12, 12), takes what lies next door at (13, 12) or under it.
class AIRewards : public ActionTest {
 protected:
  Maps::Tiles& StandOn(std::uint8_t object, std::uint8_t quantity1 = 0, std::uint8_t quantity2 = 0) {
    red_->SetSaveObject(object);
    Maps::Tiles& tile = Tile(12, 12);
    tile.SetQuantity1(quantity1);
    tile.SetQuantity2(quantity2);
    return tile;
  }
  // The bag takes copies of the same artifact, so one kind fills it. The loop ends only because
  // each push uses up a free place.
  void FillBag() {
    while (!red_->isBagFull()) red_->GetArtifactBag().PushArtifact(Artifact(Artifact::MEDAL_OF_COURAGE));
  }
  static void Give(const Funds& funds) { world.GetKingdom(Color::RED).AddFunds(funds); }
  void Learn(std::uint8_t skill) { red_->LearnSecondarySkill(Skill::Secondary(skill, Skill::Level::BASIC)); }
};

// NO_MARK expects neither visit flag, HERO_MARK the local one alone and KINGDOM_MARK the global
// one alone.
enum Mark : std::uint8_t { NO_MARK, HERO_MARK, KINGDOM_MARK };

// The first fields describe how the object is set up, the ones from the gain onwards what one
// visit must lead to.
struct Reward {
  const char* name;
  std::uint8_t object;
  std::uint8_t quantity1;
  std::uint8_t quantity2;
  bool under_hero;  // else next door
  // Compared with the whole treasury, which works because each row starts with empty funds.
  Funds gained;
  std::uint32_t experience;
  std::uint8_t left;  // the object left on its tile, or under the hero
  Mark mark;
};

}  // namespace

// Amounts are partly in hundreds: a gold resource of 5 gives 500, a wheel of 10 gives 1000, and a
// campfire of 4 gives 4 wood and 400 gold. A wagon's 5 ore is taken as it is.
TEST_F(AIRewards, EachObjectGivesItsRewardMarksAndGoesAsItsRuleSays) {
  // clang-format off
  const Reward rewards[] = {
    // name              object                  q1               q2  under  gained                                   exp   left                     mark
    {"resource",         MP2::OBJ_RESOURCE,      Resource::GOLD,  5,  false, Funds(Resource::GOLD, 500),              0,    MP2::OBJ_ZERO,           NO_MARK},
    {"campfire",         MP2::OBJ_CAMPFIRE,      Resource::WOOD,  4,  false, Funds(0, 4, 0, 0, 0, 0, 400),            0,    MP2::OBJ_ZERO,           NO_MARK},
    {"bottle",           MP2::OBJ_BOTTLE,        Resource::GOLD,  8,  false, Funds(),                                 0,    MP2::OBJ_ZERO,           NO_MARK},
    {"flotsam",          MP2::OBJ_FLOTSAM,       5,               10, false, Funds(0, 10, 0, 0, 0, 0, 500),           0,    MP2::OBJ_ZERO,           NO_MARK},
    {"small land chest", MP2::OBJ_TREASURECHEST, 0,               5,  false, Funds(),                                 0,    MP2::OBJ_ZERO,           NO_MARK},
    {"sign",             MP2::OBJ_SIGN,          0,               0,  true,  Funds(),                                 0,    MP2::OBJ_SIGN,           HERO_MARK},
    {"gazebo",           MP2::OBJ_GAZEBO,        0,               0,  true,  Funds(),                                 1000, MP2::OBJ_GAZEBO,         HERO_MARK},
    {"water wheel",      MP2::OBJ_WATERWHEEL,    Resource::GOLD,  10, true,  Funds(Resource::GOLD, 1000),             0,    MP2::OBJ_WATERWHEEL,     NO_MARK},
    {"wagon of ore",     MP2::OBJ_WAGON,         Resource::ORE,   5,  true,  Funds(Resource::ORE, 5),                 0,    MP2::OBJ_WAGON,          NO_MARK},
    {"wagon of a mix",   MP2::OBJ_WAGON,         3,               5,  true,  Funds(),                                 0,    MP2::OBJ_WAGON,          NO_MARK},
    {"daemon cave gold", MP2::OBJ_DAEMONCAVE,    0,               3,  true,  Funds(Resource::GOLD, 2500),             1000, MP2::OBJ_DAEMONCAVE,     NO_MARK},
    {"daemon cave, no art", MP2::OBJ_DAEMONCAVE, Artifact::UNKNOWN, 2, true, Funds(),                          1000, MP2::OBJ_DAEMONCAVE,     NO_MARK},
    {"daemon's demand",  MP2::OBJ_DAEMONCAVE,    0,               4,  true,  Funds(),                                 0,    MP2::OBJ_DAEMONCAVE,     NO_MARK},
    {"obelisk",          MP2::OBJ_OBELISK,       0,               0,  true,  Funds(),                                 0,    MP2::OBJ_OBELISK,        KINGDOM_MARK},
    {"tower",            MP2::OBJ_OBSERVATIONTOWER, 0,            0,  true,  Funds(),                                 0,    MP2::OBJ_OBSERVATIONTOWER, KINGDOM_MARK},
  };
  // clang-format on
  for (const Reward& row : rewards) {
    // All rows share the same checks, so the row's name is what tells a failure apart.
    SCOPED_TRACE(row.name);
    world.GetKingdom(Color::RED).SpendFunds(FundsOf(Color::RED));
    // Takes away what the previous row left under the hero, so a row with its object next door
    // starts from plain ground.
    red_->SetSaveObject(MP2::OBJ_ZERO);
    const std::int32_t dst = row.under_hero ? At(12, 12) : At(13, 12);
    if (row.under_hero)
      StandOn(row.object, row.quantity1, row.quantity2);
    else
      Put(13, 12, row.object, row.quantity1, row.quantity2);
    // Experience is never reset between rows, so only the difference over this row can be
    // compared.
    const std::uint32_t experience = red_->GetExperience();

    red_->ActOnObject(dst);
    EXPECT_EQ(FundsOf(Color::RED), row.gained);
    EXPECT_EQ(red_->GetExperience() - experience, row.experience);
    // An object under the hero is looked up in his save object, one next door on its tile.
    EXPECT_EQ(row.under_hero ? red_->GetSaveObject() : Tile(13, 12).GetObject(), row.left);
    EXPECT_EQ(red_->isVisited(Tile(dst), Visit::LOCAL), row.mark == HERO_MARK);
    // Checking both flags in each row also catches a mark of the wrong reach, such as an obelisk
    // noted only for the hero.
    EXPECT_EQ(red_->isVisited(Tile(dst), Visit::GLOBAL), row.mark == KINGDOM_MARK);
    EXPECT_TRUE(DrawnText::Strings().empty());

    // A second visit gives nothing more.
    red_->ActOnObject(dst);
    // Still measured from the values before the first visit, so anything paid twice shows up.
    EXPECT_EQ(FundsOf(Color::RED), row.gained);
    EXPECT_EQ(red_->GetExperience() - experience, row.experience);
  }
}

TEST_F(AIRewards, AChestOrSurvivorThatCannotGiveItsArtifactPaysGoldAndGoes) {
  FillBag();
  Put(13, 12, MP2::OBJ_TREASURECHEST, Artifact::MEDAL_OF_VALOR, 15);
  red_->ActOnObject(At(13, 12));
  // The funds add up through the test: 1000 for the land chest, 1500 more for the sea chest and
  // another 1500 for the survivor make 4000.
  EXPECT_EQ(FundsOf(Color::RED).gold, 1000);
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);

  // The sea chest needs a water tile, so the ground is changed together with the object.
  Put(13, 12, MP2::OBJ_WATERCHEST, Artifact::MEDAL_OF_VALOR, 15).SetTile(kWater, 0);
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(FundsOf(Color::RED).gold, 2500);
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);

  Put(13, 12, MP2::OBJ_SHIPWRECKSURVIVOR, Artifact::MEDAL_OF_VALOR);
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(FundsOf(Color::RED).gold, 4000);
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);
}

TEST_F(AIRewards, ALandChestOfGoldGivesTheGoldOrTheExperienceHalfTheTime) {
  constexpr unsigned kSeed = 20261228;
  SCOPED_TRACE(kSeed);
  // A fixed seed makes the draws repeatable within one C library, and the trace prints it when a
  // check fails.
  std::srand(kSeed);
  int gold = 0;
  int experience = 0;
  for (int i = 0; i < 40; ++i) {
    // Emptying the treasury each round lets the gold be compared with 1500 directly.
    world.GetKingdom(Color::RED).SpendFunds(FundsOf(Color::RED));
    const std::uint32_t before = red_->GetExperience();
    Put(13, 12, MP2::OBJ_TREASURECHEST, 0, 15);
    red_->ActOnObject(At(13, 12));
    const bool got_gold = FundsOf(Color::RED).gold == 1500;
    const bool got_experience = red_->GetExperience() - before == 1000;
    // Exactly one of the two must be true. Getting both or neither makes the values equal and
    // fails.
    EXPECT_NE(got_gold, got_experience);
    gold += got_gold;
    experience += got_experience;
  }
  // The sequence of rand differs between C libraries, so the test asks only that each outcome
  // turns up in forty rounds, not for an even split.
  EXPECT_GT(gold, 0);
  EXPECT_GT(experience, 0);
}

TEST_F(AIRewards, AGuardedDwellingSellsEverythingOnceItsGuardsAreBeatenAndItIsPaid) {
  Maps::Tiles& city = StandOn(MP2::OBJ_DRAGONCITY);
  city.SetMonsterCount(3);
  const Funds price = DwellingPrice(MP2::OBJ_DRAGONCITY, 3);
  // Two free slots but no money: nothing.
  red_->ActOnObject(At(12, 12));
  // A refused sale must not touch the stock, so all three are still there for the visit with
  // money.
  EXPECT_EQ(city.GetMonsterCount(), 3);

  Give(price);
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(city.GetMonsterCount(), 0);
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(DwellingMonster(MP2::OBJ_DRAGONCITY)), 3u);
  // The kingdom was given the exact price of three, so an empty treasury means it was charged in
  // full, neither more nor less.
  EXPECT_EQ(FundsOf(Color::RED), Funds());
  EXPECT_FALSE(red_->isFreeman());
}

TEST_F(AIRewards, CreaturesJoinOnlyAllTogetherAndAnEmptiedLampGoes) {
  Maps::Tiles& hut = StandOn(MP2::OBJ_GOBLINHUT);
  hut.SetMonsterCount(12);
  // No funds were given, so the twelve goblins have to join for nothing.
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::GOBLIN)), 12u);
  EXPECT_EQ(hut.GetMonsterCount(), 0);

  Maps::Tiles& lamp = Put(13, 12, MP2::OBJ_GENIELAMP);
  lamp.SetMonsterCount(2);
  // This pays for one of the two genies. Neither may join, because a part of the group is not
  // sold.
  Give(Monster(Monster::GENIE).GetCost() * 1);
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(lamp.GetObject(), MP2::OBJ_GENIELAMP);
  EXPECT_FALSE(red_->GetArmy().HasMonster(Monster(Monster::GENIE)));
  Give(Monster(Monster::GENIE).GetCost() * 1);
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::GENIE)), 2u);
  // The lamp leaves the map when its last genie does, while the hut above merely drops to a count
  // of zero.
  EXPECT_EQ(lamp.GetObject(), MP2::OBJ_ZERO);
}

TEST_F(AIRewards, AnEventStaysForTheColoursItStillFiresFor) {
  TileEvent event;
  event.SetIndex(At(12, 12));
  // The colours form a bit set. Firing for red takes out red's bit, which leaves blue alone.
  event.colors = Color::RED | Color::BLUE;
  event.resources = Funds(Resource::GOLD, 700);
  // The list keeps its own copy, so later changes have to go through front(); altering the local
  // event would have no effect.
  world.GetTileEvents().push_back(event);
  StandOn(MP2::OBJ_EVENT);
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(FundsOf(Color::RED).gold, 700);
  EXPECT_EQ(red_->GetSaveObject(), MP2::OBJ_EVENT);
  EXPECT_EQ(world.GetTileEvents().front().colors, Color::BLUE);

  // Once nobody is left the event goes with the hero, and a second visit gives nothing.
  world.GetTileEvents().front().colors = Color::RED;
  red_->ActOnObject(At(12, 12));
  // The event fired again because red was put back in its colours: 700 and 700 make 1400.
  EXPECT_EQ(FundsOf(Color::RED).gold, 1400);
  EXPECT_EQ(red_->GetSaveObject(), MP2::OBJ_ZERO);
}

TEST_F(AIRewards, ASecondObeliskOpensFurtherPuzzlePieces) {
  for (const int x : {2, 4, 6}) Put(x, 2, MP2::OBJ_OBELISK);
  // Held by reference, so both counts below read the kingdom's current puzzle.
  const ObeliskPuzzle& puzzle = world.GetKingdom(Color::RED).GetPuzzle();
  red_->JumpToIndex(At(2, 2), MP2::OBJ_ZERO, MP2::OBJ_OBELISK);
  red_->ActOnObject(At(2, 2));
  // Two demands meet here: the first obelisk must open something, yet not everything, or the
  // second could not open more.
  const std::size_t first = puzzle.GetPieces().count();
  EXPECT_GT(first, 0u);
  red_->JumpToIndex(At(4, 2), MP2::OBJ_OBELISK, MP2::OBJ_OBELISK);
  red_->ActOnObject(At(4, 2));
  EXPECT_GT(puzzle.GetPieces().count(), first);
}

TEST_F(AIRewards, TheArenaSkillFollowsTheRaceAndTheWeakestNeed) {
  // Sir Gallanth is a knight: defense first while at most 4, then attack.
  ASSERT_LE(red_->GetDefense(), 4);
  EXPECT_EQ(AIHeroesChooseArenaSkill(*red_), Skill::Primary::DEFENSE);
  StandOn(MP2::OBJ_ARENA);
  // Read before the visit, since the arena raises the very value that decides the choice.
  const std::uint8_t defense = red_->GetDefense();
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetDefense(), defense + 1);
  red_->ActOnObject(At(12, 12));
  // The second action must change nothing: one arena trains a hero once.
  EXPECT_EQ(red_->GetDefense(), defense + 1);

  while (red_->GetDefense() < 5) red_->RaisePrimarySkill(Skill::Primary::DEFENSE);
  while (red_->GetAttack() < 3) red_->RaisePrimarySkill(Skill::Primary::ATTACK);
  // The loop above only raises the attack, so a hero who began higher would break the case; the
  // assert stops the test then. With defense at 5 the first rule no longer applies and attack is
  // chosen.
  ASSERT_EQ(red_->GetAttack(), 3);
  EXPECT_EQ(AIHeroesChooseArenaSkill(*red_), Skill::Primary::ATTACK);
}

TEST_F(AIRewards, MagellanMapsAskForAThousandGold) {
  StandOn(MP2::OBJ_MAGELLANMAPS);
  Give(Funds(Resource::GOLD, 999));
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(FundsOf(Color::RED).gold, 999);
  // A refusal must leave no mark, or the kingdom could not come back with the missing coin. One
  // more gold makes 1000, and that is taken to the last piece.
  EXPECT_FALSE(red_->isVisited(Tile(12, 12), Visit::GLOBAL));
  Give(Funds(Resource::GOLD, 1));
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(FundsOf(Color::RED).gold, 0);
  EXPECT_TRUE(red_->isVisited(Tile(12, 12), Visit::GLOBAL));
}

TEST_F(AIRewards, TheTreeOfKnowledgeSellsALevelAndXanaduAsksForExperience) {
  // The second byte is the price in hundreds, so 20 asks for 2000 gold.
  Maps::Tiles& tree = StandOn(MP2::OBJ_TREEKNOWLEDGE, 0, 20);
  const std::uint8_t level = red_->GetLevel();
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetLevel(), level);
  Give(Funds(Resource::GOLD, 2000));
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetLevel(), level + 1);
  EXPECT_EQ(FundsOf(Color::RED), Funds());
  // Xanadu is put on the same tile next, so the price of the tree is wiped to keep it out of that
  // case.
  tree.SetQuantity2(0);

  red_->SetSaveObject(MP2::OBJ_XANADU);
  const std::uint8_t attack = red_->GetAttack();
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetAttack(), attack);
  red_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::DIPLOMACY, Skill::Level::EXPERT));
  red_->AddExperience(Heroes::ExperienceForLevel(4));
  // Read again after the experience is added, because the levels gained on the way may have raised
  // the attack already. The last check then measures Xanadu alone.
  const std::uint8_t trained = red_->GetAttack();
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetAttack(), trained + 1);
}

TEST_F(AIRewards, StablesGiveMovePointsOnceAndUpgradeCavalryEveryTime) {
  red_->GetArmy().JoinTroop(Monster(Monster::CAVALRY), 4);
  StandOn(MP2::OBJ_STABLES);
  red_->SetMovePoints(100);
  red_->ActOnObject(At(12, 12));
  // The stables add 400 to the 100. The second visit must leave the 500 alone.
  EXPECT_EQ(red_->GetMovePoints(), 500);
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::CAVALRY).GetUpgrade()), 4u);
  // New cavalry arrives after the hero has been here, which shows that the upgrade does not depend
  // on a first visit.
  red_->GetArmy().JoinTroop(Monster(Monster::CAVALRY), 2);
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetMovePoints(), 500);
  EXPECT_FALSE(red_->GetArmy().HasMonster(Monster(Monster::CAVALRY)));
}

namespace {

// The first spell of a level in the spell table.
Spell SpellOfLevel(std::uint8_t level) {
  // Ids start at 1 and the search stops at the first match, so the result is the lowest id of that
  // level.
  for (int id = 1; id < 66; ++id) {
    const Spell spell(static_cast<std::uint8_t>(id));
    if (spell.Level() == level) return spell;
  }
  // Without a match the caller gets a default spell, which is why the test using it asserts
  // isValid first.
  return Spell();
}

}  // namespace

TEST_F(AIRewards, ASkeletonKeepsAnArtifactTheBagCannotHoldAndIsMarkedForTheKingdom) {
  FillBag();
  Maps::Tiles& skeleton = StandOn(MP2::OBJ_SKELETON, Artifact::MEDAL_OF_VALOR, 0);
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(skeleton.GetQuantity1(), Artifact::MEDAL_OF_VALOR);
  // The mark is set although the artifact stayed behind, and the next visit shows that it does not
  // stop a hero with room from taking it.
  EXPECT_TRUE(red_->isVisited(skeleton, Visit::GLOBAL));
  // Overwriting the last entry with an unknown artifact frees one place without changing the size
  // of the bag.
  red_->GetArtifactBag().back() = Artifact(Artifact::UNKNOWN);
  red_->ActOnObject(At(12, 12));
  EXPECT_TRUE(red_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  EXPECT_EQ(skeleton.GetQuantity1(), 0);
}

TEST_F(AIRewards, MoraleObjectsGiveTheirMovePointsOnceForTheWholeKind) {
  StandOn(MP2::OBJ_OASIS);
  red_->SetMovePoints(100);
  red_->ActOnObject(At(12, 12));
  // The oasis adds 800 to the 100.
  EXPECT_EQ(red_->GetMovePoints(), 900);
  EXPECT_TRUE(red_->isVisited(MP2::OBJ_OASIS, Visit::LOCAL));
  // Another oasis: already refreshed by this kind.
  red_->JumpToIndex(At(3, 3), MP2::OBJ_OASIS, MP2::OBJ_OASIS);
  // Put back to 100, so an unchanged value means that this second oasis gave nothing.
  red_->SetMovePoints(100);
  red_->ActOnObject(At(3, 3));
  EXPECT_EQ(red_->GetMovePoints(), 100);
}

TEST_F(AIRewards, ShrinesTeachWithABookAndTheHighestCircleAsksForWisdom) {
  const Spell first = SpellOfLevel(1);
  const Spell third = SpellOfLevel(3);
  ASSERT_TRUE(first.isValid() && third.isValid());
  StandOn(MP2::OBJ_SHRINE1, first.GetID());
  red_->ActOnObject(At(12, 12));
  // Without a book there is nothing to write the spell into, and the hero stays unmarked so that
  // he can return with one.
  EXPECT_FALSE(red_->isVisited(Tile(12, 12), Visit::LOCAL));
  red_->GiveSpellBook();
  red_->ActOnObject(At(12, 12));
  EXPECT_TRUE(red_->HasSpell(first, true));
  EXPECT_TRUE(red_->isVisited(Tile(12, 12), Visit::LOCAL));

  red_->JumpToIndex(At(3, 3), MP2::OBJ_SHRINE1, MP2::OBJ_SHRINE3);
  // The bytes go straight onto (3, 3), because StandOn writes only to (12, 12).
  Tile(3, 3).SetQuantity1(third.GetID());
  red_->ActOnObject(At(3, 3));
  // The hero has the book by now, so only the missing Wisdom can hold the third-level spell back.
  EXPECT_FALSE(red_->HasSpell(third, true));
  red_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::WISDOM, Skill::Level::BASIC));
  red_->ActOnObject(At(3, 3));
  EXPECT_TRUE(red_->HasSpell(third, true));
}

TEST_F(AIRewards, AWitchHutIsMarkedAlsoWhenItTeachesNothing) {
  Learn(Skill::Secondary::LUCK);
  Maps::Tiles& hut = StandOn(MP2::OBJ_WITCHHUT, Skill::Secondary::LUCK);
  red_->ActOnObject(At(12, 12));
  // Offering a skill the hero already has must not raise it: Luck stays at basic, yet the hut is
  // marked as seen.
  EXPECT_EQ(red_->GetSecondarySkillLevel(Skill::Secondary::LUCK), Skill::Level::BASIC);
  EXPECT_TRUE(red_->isVisited(hut, Visit::LOCAL));

  red_->JumpToIndex(At(3, 3), MP2::OBJ_WITCHHUT, MP2::OBJ_WITCHHUT);
  Tile(3, 3).SetQuantity1(Skill::Secondary::PATHFINDING);
  red_->ActOnObject(At(3, 3));
  // A second hut still teaches, so the mark left by the first does not cover the whole kind.
  EXPECT_EQ(red_->GetSecondarySkillLevel(Skill::Secondary::PATHFINDING), Skill::Level::BASIC);
}

TEST_F(AIRewards, SpellPointsAreRestoredAtAWellAndDoubledAtASpring) {
  const std::uint16_t most = red_->GetMaxSpellPoints();
  // With a maximum of 0 both the refill and the doubling would pass without doing anything.
  ASSERT_GT(most, 0);
  StandOn(MP2::OBJ_MAGICWELL);
  red_->SetSpellPoints(0);
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetSpellPoints(), most);
  EXPECT_TRUE(red_->isVisited(MP2::OBJ_MAGICWELL, Visit::LOCAL));

  red_->SetSaveObject(MP2::OBJ_ARTESIANSPRING);
  red_->ActOnObject(At(12, 12));
  // The spring goes beyond the hero's maximum, to twice its value.
  EXPECT_EQ(red_->GetSpellPoints(), 2 * most);
  EXPECT_TRUE(red_->isVisited(MP2::OBJ_ARTESIANSPRING, Visit::LOCAL));
  red_->SetSpellPoints(0);
  red_->ActOnObject(At(12, 12));
  // The points were set to 0 by hand, so a spring that worked twice would show here.
  EXPECT_EQ(red_->GetSpellPoints(), 0);
}

TEST_F(AIRewards, ATentOpensTheBarriersOfItsColour) {
  constexpr std::uint8_t kColour = 0x02;
  Put(13, 12, MP2::OBJ_BARRIER, kColour);
  // Tried before the tent to show that the barrier holds. The same action from the same place
  // succeeds once the tent has been visited.
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_BARRIER);
  StandOn(MP2::OBJ_TRAVELLERTENT, kColour);
  red_->ActOnObject(At(12, 12));
  red_->ActOnObject(At(13, 12));
  EXPECT_EQ(Tile(13, 12).GetObject(), MP2::OBJ_ZERO);
}

TEST_F(AIRewards, FortsUpgradeTheirCreaturesForNothing) {
  red_->GetArmy().JoinTroop(Monster(Monster::ORC), 6);
  red_->GetArmy().JoinTroop(Monster(Monster::PIKEMAN), 6);
  StandOn(MP2::OBJ_HILLFORT);
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::ORC).GetUpgrade()), 6u);
  // Pikemen are left as they are, since each fort upgrades only its own creatures; the foundry
  // takes them afterwards.
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::PIKEMAN)), 6u);
  // The treasury was empty from the start, so the orcs were upgraded without any money to pay for
  // it.
  EXPECT_EQ(FundsOf(Color::RED), Funds());
  red_->SetSaveObject(MP2::OBJ_FREEMANFOUNDRY);
  red_->ActOnObject(At(12, 12));
  EXPECT_EQ(red_->GetArmy().GetCountMonsters(Monster(Monster::PIKEMAN).GetUpgrade()), 6u);
}
