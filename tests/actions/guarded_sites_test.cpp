/*
 * Checks what a hero gains, pays or loses at jails, demon caves, graveyards, wrecks, hill forts
 * and foundries. Where dialogs open, their answers are queued as key presses before the action is
 * called and are used up in order, so the number of keys is part of what a test expects. Most
 * results are read from the tile's two quantities, the kingdom's funds and the visited marks.
 * Tests that change the hot keys or the turn colour put them back at the end.
 */
#include "actions/guarded_sites.h"

#include "action_fixture.h"
#include "actions/object_actions.h"
#include "game/hot_keys.h"
#include "rules/artifact.h"

namespace {

// Blue, at the controls, visits the site at (6, 5).
class Sites : public ActionTest {
 protected:
  // The jail mode and the centre on (6, 5) are what make him the prisoner of the jail there;
  // without this call the same jail counts as empty.
  Heroes* Prisoner() {
    Heroes* prisoner = world.GetHeroesByID(Heroes::AMBROSE);
    prisoner->SetModes(Heroes::JAIL);
    prisoner->SetCenter(Point(6, 5));
    return prisoner;
  }
  void Treasury(std::int32_t gold) {
    Kingdom& kingdom = world.GetKingdom(Color::BLUE);
    // Spending all there is first makes the treasury exactly the given gold, with no other
    // resource left.
    kingdom.SpendFunds(kingdom.GetFunds());
    kingdom.AddFunds(Funds(Resource::GOLD, gold));
  }
};

}  // namespace

TEST_F(Sites, AFreedPrisonerJoinsTheKingdomOnTheJailsTile) {
  Put(6, 5, MP2::OBJ_JAIL);
  Heroes* prisoner = Prisoner();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(prisoner->GetColor(), Color::BLUE);
  EXPECT_FALSE(prisoner->Modes(Heroes::JAIL));
  EXPECT_EQ(prisoner->GetIndex(), At(6, 5));
  // The hero now stands where the jail was, so the jail is gone from the tile as well.
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_HEROES);
}

TEST_F(Sites, AnEmptyJailOpensAndNobodyJoins) {
  Put(6, 5, MP2::OBJ_JAIL);
  const std::size_t heroes = world.GetKingdom(Color::BLUE).GetHeroes().size();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetHeroes().size(), heroes);
}

TEST_F(Sites, AFullKingdomLeavesThePrisonerInJail) {
  // Heroes are added until the kingdom itself refuses another, so the limit is not written down
  // here. The id also serves as the column in row 0, which gives each hero a tile of his own.
  for (int id = Heroes::GWENNETH; world.GetKingdom(Color::BLUE).MayRecruitHero(false, 0); ++id)
    Place(static_cast<Heroes::heroes_t>(id), Color::BLUE, Point(id, 0));
  Put(6, 5, MP2::OBJ_JAIL);
  Heroes* prisoner = Prisoner();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("You already have"));
  EXPECT_TRUE(prisoner->Modes(Heroes::JAIL));
  // The jail stays closed and can be visited again once there is room.
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_JAIL);
}

TEST_F(Sites, TheDemonsBargainAndItsRewards) {
  struct Case {
    const char* what;
    std::uint8_t state;
    // The price of a life is 2500: with 2499 the hero dies and keeps the gold in the treasury,
    // with 2500 he may pay and is left with 0, or refuse and die with the 2500 unspent.
    std::int32_t treasury;
    std::vector<SDLKey> answers;  // enter, fight the servants, then the rest, the rewards told and the level-up
    bool dies;
    std::int32_t gold_left;
    std::uint32_t experience;
  };
  // clang-format off
  const Case cases[] = {
    // what                        state  gold   answers                                              dies   left  experience
    {"experience",                 1,     0,     {SDLK_RETURN, SDLK_ESCAPE, SDLK_RETURN, SDLK_RETURN},false, 0,    1000},
    {"gold and experience",        3,     0,     {SDLK_RETURN, SDLK_ESCAPE, SDLK_RETURN, SDLK_RETURN},false, 2500, 1000},
    {"too poor to pay",            4,     2499,  {SDLK_RETURN, SDLK_ESCAPE, SDLK_RETURN},             true,  2499, 0},
    {"life bought back",           4,     2500,  {SDLK_RETURN, SDLK_ESCAPE, SDLK_RETURN},             false, 0,    0},
    {"life refused",               4,     2500,  {SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE},             true,  2500, 0},
    {"an empty cave",              0,     0,     {SDLK_RETURN, SDLK_RETURN},                          false, 0,    0},
  };
  // clang-format on
  // The level-up's choice of two skills takes the left one on the same key as its other forms' OK.
  Game::key_events[Game::EVENT_DEFAULT_LEFT] = SDLK_RETURN;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Heroes* hero = world.GetHeroesByID(Heroes::MAXIMUS);
    // The same hero serves each case, which works only because he is free again at the end of the
    // one before.
    ASSERT_TRUE(hero->Recruit(Color::BLUE, Point(6, 6)));
    Kingdom& kingdom = world.GetKingdom(Color::BLUE);
    Treasury(c.treasury);
    // Only the gain is compared, since his experience carries over from case to case.
    const std::uint32_t experience = hero->GetExperience();
    // The state goes into the tile's second quantity; the first, which holds an artifact, stays 0.
    Put(7, 6, MP2::OBJ_DAEMONCAVE, 0, c.state);
    for (const SDLKey key : c.answers) ScriptedInput::Key(key);
    ActOnDaemonCave(*hero, MP2::OBJ_DAEMONCAVE, At(7, 6));
    EXPECT_EQ(hero->isFreeman(), c.dies);
    EXPECT_EQ(kingdom.GetFunds().gold, c.gold_left);
    EXPECT_EQ(hero->GetExperience() - experience, c.experience);
    // However the visit ends, even with the hero's death, the cave is left empty and marked as
    // visited for the kingdom.
    EXPECT_EQ(Tile(7, 6).GetQuantity2(), DaemonCave::EMPTY);
    EXPECT_TRUE(kingdom.isVisited(At(7, 6), MP2::OBJ_DAEMONCAVE));
    // A hero who died is free already; a survivor has to be dismissed so that the next case can
    // recruit him.
    if (!hero->isFreeman()) hero->SetFreeman(Heroes::FREEMAN_DISMISS);
  }
  // The key table is shared by the whole program, so the changed key would reach later tests.
  Game::HotKeysDefaults();
}

TEST_F(Sites, DecliningTheCaveMarksNothing) {
  Put(6, 5, MP2::OBJ_DAEMONCAVE, 0, 1);
  // Escape turns down the first question, before the state is touched, so a later visit finds the
  // cave as it was.
  Press({SDLK_ESCAPE});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(Tile(6, 5).GetQuantity2(), 1);
  EXPECT_FALSE(world.GetKingdom(Color::BLUE).isVisited(At(6, 5), MP2::OBJ_DAEMONCAVE));
}

TEST_F(Sites, AnEmptiedGraveyardCostsMoraleOnceUntilTheNextBattle) {
  // With both quantities left out the graveyard is an empty one.
  Put(6, 5, MP2::OBJ_GRAVEYARD);
  Press({SDLK_RETURN});  // the morale lost, told on the first visit only
  blue_->ActOnObject(At(6, 5));
  // Two marks are set: a local one for this kind of object and a global one for this very tile.
  EXPECT_TRUE(blue_->isVisited(MP2::OBJ_GRAVEYARD, Visit::LOCAL));
  EXPECT_TRUE(blue_->isVisited(Tile(6, 5), Visit::GLOBAL));
  // The count is taken after the first visit, so a mark added again by the second would show.
  const std::size_t marks = blue_->GetVisitedObjects().size();
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(blue_->GetVisitedObjects().size(), marks);

  // Declining to search a full one marks nothing.
  Put(7, 7, MP2::OBJ_GRAVEYARD, Artifact::MEDAL_OF_VALOR, 10);
  Press({SDLK_ESCAPE});
  ActOnGraveyardOrWreck(*blue_, MP2::OBJ_GRAVEYARD, At(7, 7));
  EXPECT_EQ(Tile(7, 7).GetQuantity2(), 10);
  EXPECT_FALSE(blue_->isVisited(Tile(7, 7), Visit::GLOBAL));
}

// Needs no map or hero, because both rules read only the object type and the tile's quantities.
// Graveyards and derelict ships pay a hundred gold for each point of the second quantity, 12
// giving 1200. A shipwreck pays by fixed tiers instead: 15 gives 2000, 50 gives 2000 and the
// artifact, and 7, which is no tier, gives nothing.
TEST(SiteRules, WrecksPayByTierAndGraveyardsByTheirGold) {
  struct Case {
    std::uint8_t object, quantity2;
    std::uint32_t gold;
    bool artifact;
  };
  // clang-format off
  const Case cases[] = {
    // object                 quantity2  gold  artifact
    {MP2::OBJ_SHIPWRECK,      10,        1000, false},
    {MP2::OBJ_SHIPWRECK,      15,        2000, false},
    {MP2::OBJ_SHIPWRECK,      25,        5000, false},
    {MP2::OBJ_SHIPWRECK,      50,        2000, true},
    {MP2::OBJ_SHIPWRECK,      7,         0,    false},
    {MP2::OBJ_GRAVEYARD,      12,        1200, true},
    {MP2::OBJ_DERELICTSHIP,   30,        3000, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    Maps::Tiles tile;
    // The artifact is on the tile in each case, so a false in the table means that the rule held
    // it back.
    tile.SetQuantity1(Artifact::MEDAL_OF_VALOR);
    tile.SetQuantity2(c.quantity2);
    // The casts make the failure message print numbers; a byte would be written as a character.
    EXPECT_EQ(GetSiteGold(c.object, tile), c.gold) << int(c.object) << " " << int(c.quantity2);
    EXPECT_EQ(GetSiteArtifact(c.object, tile) == Artifact::MEDAL_OF_VALOR, c.artifact);
  }
}

TEST_F(Sites, AHillFortUpgradesItsCreaturesAndNamesThem) {
  Army& army = blue_->GetArmy();
  army.Clear();
  army.JoinTroop(Monster(Monster::DWARF), 5);
  army.JoinTroop(Monster(Monster::OGRE), 3);
  army.JoinTroop(Monster(Monster::PIKEMAN), 4);
  std::string names, upgraded;
  // Both strings grow from call to call, with a comma only between names. The pikemen are there to
  // show that a creature the fort does not handle is neither upgraded nor named.
  for (const Monster& monster : GetFortMonsters(MP2::OBJ_HILLFORT)) UpgradeArmyMonster(army, monster, names, upgraded);
  EXPECT_EQ(names, std::string(Monster(Monster::DWARF).GetMultiName()) + ", " + Monster(Monster::OGRE).GetMultiName());
  EXPECT_EQ(upgraded, std::string(Monster(Monster::BATTLE_DWARF).GetMultiName()) + ", " +
                          Monster(Monster::OGRE_LORD).GetMultiName());
  EXPECT_EQ(army.GetCountMonsters(Monster(Monster::BATTLE_DWARF)), 5u);
  EXPECT_EQ(army.GetCountMonsters(Monster(Monster::PIKEMAN)), 4u);
}

TEST_F(Sites, AFoundryWithNothingToDoSaysSo) {
  Put(6, 5, MP2::OBJ_FREEMANFOUNDRY);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("A blacksmith working at the"));
  // Ten peasants before and after: the visit only told its message.
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::PEASANT)), 10u);
}

TEST_F(Sites, ABeatenWreckGivesItsGoldAndArtifactAndEmpties) {
  red_->GetArmy().Clear();
  red_->GetArmy().JoinTroop(Monster(Monster::BLACK_DRAGON), 20);
  Put(13, 12, MP2::OBJ_SHIPWRECK, Artifact::MEDAL_OF_VALOR, 50);
  Press({SDLK_RETURN, SDLK_RETURN});  // search, then the find
  ActOnGraveyardOrWreck(*red_, MP2::OBJ_SHIPWRECK, At(13, 12));
  // A second quantity of 50 is the tier that pays 2000 gold and the artifact. The exact sum also
  // relies on red starting without gold.
  EXPECT_EQ(FundsOf(Color::RED).gold, 2000);
  EXPECT_TRUE(red_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  EXPECT_EQ(Tile(13, 12).GetQuantity2(), 0);
}

TEST_F(Sites, TheDemonGivesItsArtifactAndACaveWithoutOneAsksNoBag) {
  Game::key_events[Game::EVENT_DEFAULT_LEFT] = SDLK_RETURN;
  Heroes* hero = world.GetHeroesByID(Heroes::MAXIMUS);
  ASSERT_TRUE(hero->Recruit(Color::BLUE, Point(6, 6)));
  Put(7, 6, MP2::OBJ_DAEMONCAVE, Artifact::MEDAL_OF_VALOR, DaemonCave::ARTIFACT);
  Press({SDLK_RETURN, SDLK_ESCAPE, SDLK_RETURN, SDLK_RETURN});  // enter, the demon, the find, the level-up
  ActOnDaemonCave(*hero, MP2::OBJ_DAEMONCAVE, At(7, 6));
  EXPECT_TRUE(hero->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  // The artifact is taken off the tile as well, so the cave cannot hand it out twice.
  EXPECT_EQ(Tile(7, 6).GetQuantity1(), Artifact::UNKNOWN);
  EXPECT_EQ(Tile(7, 6).GetQuantity2(), DaemonCave::EMPTY);

  // With a full bag and no artifact in the cave only the experience comes: nothing is said of the bag, also on the
  // turn of the player at the controls.
  while (hero->PickupArtifact(Artifact(Artifact::MEDAL_OF_VALOR))) {
  }
  // The loop above ends when a pickup is refused, which is how the bag gets full without its size
  // being written down.
  Settings::Get().SetTurnColor(Color::BLUE);
  const std::uint32_t experience = hero->GetExperience();
  Put(7, 6, MP2::OBJ_DAEMONCAVE, Artifact::UNKNOWN, DaemonCave::ARTIFACT);
  // Cleared so that the check for the bag message sees only what this second visit draws.
  DrawnText::Clear();
  // One key fewer than before, because there is no find to tell.
  Press({SDLK_RETURN, SDLK_ESCAPE, SDLK_RETURN});  // enter, the demon, the level-up
  ActOnDaemonCave(*hero, MP2::OBJ_DAEMONCAVE, At(7, 6));
  EXPECT_FALSE(Shown("You have no room to carry another artifact!"));
  EXPECT_EQ(hero->GetExperience() - experience, DaemonCave::kExperience);
  EXPECT_EQ(Tile(7, 6).GetQuantity2(), DaemonCave::EMPTY);
  hero->SetFreeman(Heroes::FREEMAN_DISMISS);
  Settings::Get().SetTurnColor(0);
  Game::HotKeysDefaults();
}
