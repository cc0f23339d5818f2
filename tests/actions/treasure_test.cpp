/*
 * Sends a hero onto pickups, chests, artifacts and genie lamps, then checks the purse, the bag,
 * the tile and the texts shown. A few tests skip the visit and call the rule functions on a loose
 * tile. In the others the order matters: the object is put down, the key presses that answer its
 * dialogs are queued, and only then does the hero act. The find lives in the quantity bytes of the
 * tile, and the same byte means different things for different objects. Most tests therefore also
 * look at what the visit leaves on the tile.
 */
#include "actions/treasure.h"

#include "action_fixture.h"
#include "actions/object_actions.h"
#include "interface/status_window.h"
#include "rules/artifact.h"
#include "rules/skill.h"

namespace {

class Treasure : public ActionTest {
 protected:
  // Fills the bag with the same medal that several tests later look for, so after this call
  // HasArtifact is true for it whatever the visit did.
  void FillBag() {
    while (!blue_->isBagFull()) blue_->GetArtifactBag().PushArtifact(Artifact(Artifact::MEDAL_OF_VALOR));
  }
};

}  // namespace

// Gold is stored in hundreds and other resources in units: an amount of 5 gold pays 500, while 7
// ore pays 7. A campfire uses its amount twice, so 6 gives 6 wood and 600 gold. A kind that
// matches no resource pays nothing, and a bottle pays nothing even with gold in its bytes.
TEST(TreasureRules, PickupsPayTheirResourceAndBottlesNothing) {
  struct Case {
    std::uint8_t object, kind, amount;
    // With seven numbers Funds is positional: wood is the second, gems the sixth and gold the
    // last.
    Funds expected;
  };
  // clang-format off
  const Case cases[] = {
    // object                 kind             amount  expected
    {MP2::OBJ_RESOURCE,       Resource::ORE,   7,      Funds(Resource::ORE, 7)},
    {MP2::OBJ_RESOURCE,       Resource::GOLD,  5,      Funds(Resource::GOLD, 500)},
    {MP2::OBJ_RESOURCE,       0x80,            5,      Funds()},
    {MP2::OBJ_CAMPFIRE,       Resource::WOOD,  6,      Funds(0, 6, 0, 0, 0, 0, 600)},
    {MP2::OBJ_BOTTLE,         Resource::GOLD,  40,     Funds()},
  };
  // clang-format on
  for (const Case& c : cases) {
    Maps::Tiles tile;
    tile.SetObject(c.object);
    tile.SetQuantity1(c.kind);
    tile.SetQuantity2(c.amount);
    EXPECT_EQ(PickupFunds(tile), c.expected) << int(c.object) << " " << int(c.kind);
  }
}

// The condition byte sets the size of the price and quantity 4 names the resource asked on top of
// gold. With gems on the tile, LEPRECHAUN_3 asks 3 gems and 2500 gold. LEPRECHAUN_GOLD asks gold
// alone and ignores the resource, and a condition that is no sale costs nothing.
TEST(TreasureRules, LeprechaunsAskGoldAndTheResourceOfTheTile) {
  Maps::Tiles tile;
  tile.SetQuantity4(Resource::GEMS);
  const std::pair<std::uint8_t, Funds> cases[] = {
      {ArtifactCondition::LEPRECHAUN_GOLD, Funds(Resource::GOLD, 2000)},
      {ArtifactCondition::LEPRECHAUN_3, Funds(0, 0, 0, 0, 0, 3, 2500)},
      {ArtifactCondition::LEPRECHAUN_5, Funds(0, 0, 0, 0, 0, 5, 3000)},
      {ArtifactCondition::WISDOM, Funds()},
  };
  for (const auto& [condition, price] : cases) {
    tile.SetQuantity2(condition);
    EXPECT_EQ(LeprechaunPrice(tile), price) << int(condition);
  }
}

// The land and sea rules differ. On land the hero gets the artifact or the gold, at sea he gets
// both. Without an artifact the gold is hundreds times 100, so 15 gives 1500, but a land chest of
// 5 gives nothing while a sea chest of 3 still pays 300. With a full bag the artifact turns into
// gold, and the sum is no longer hundreds times 100: 15 on land pays 1000 and 10 at sea pays 1500.
TEST_F(Treasure, ChestsGiveTheirArtifactOrGoldAndGo) {
  struct Case {
    const char* what;
    bool water, full_bag;
    std::uint8_t artifact, hundreds;
    std::int32_t gold;
    bool gets_artifact;
    bool told;  // a dialog tells the find (Return: OK, or keep the gold)
  };
  // clang-format off
  const Case cases[] = {
    // what                               water  full   artifact                hundreds  gold  artifact taken  told
    {"land chest: the artifact only",     false, false, Artifact::MEDAL_OF_VALOR,  15,       0,    true,          true},
    {"land chest, full bag",              false, true,  Artifact::MEDAL_OF_VALOR,  15,       1000, false,         true},
    {"land chest kept as gold",           false, false, 0,                      15,       1500, false,         true},
    {"small land chest: nothing",         false, false, 0,                      5,        0,    false,         false},
    {"sea chest: artifact and gold",      true,  false, Artifact::MEDAL_OF_VALOR,  10,       1000, true,          true},
    {"sea chest, full bag",               true,  true,  Artifact::MEDAL_OF_VALOR,  10,       1500, false,         true},
    {"sea chest of gold",                 true,  false, 0,                      3,        300,  false,         true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one hero, so the medal won in an earlier row has to go first.
    blue_->GetArtifactBag() = ArtifactBag();
    if (c.full_bag) FillBag();
    // Spending the whole purse lets the gold check below compare with the find itself and not with
    // a running total.
    world.GetKingdom(Color::BLUE).SpendFunds(FundsOf(Color::BLUE));
    Put(6, 5, MP2::OBJ_TREASURECHEST, c.artifact, c.hundreds);
    // The ground decides which chest rules apply, so it is set for each row, back to grass as well
    // as to water.
    Tile(6, 5).SetTile(c.water ? kWater : kGrass, 0);
    // A row without a dialog queues no key, as nothing in that visit would take it.
    if (c.told) Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_EQ(FundsOf(Color::BLUE).gold, c.gold);
    // A bag filled with medals already has the one asked for, so the full bag rows are masked out:
    // true && !true gives false, which is what their last column but one expects.
    EXPECT_EQ(blue_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)) && !c.full_bag, c.gets_artifact);
    EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_ZERO);
    EXPECT_EQ(Tile(6, 5).GetQuantity2(), 0);
  }
}

// The message is kept by the world under the map position and not in the tile. The 40 gold in the
// tile bytes is there to show that a bottle does not pay it.
TEST_F(Treasure, ABottleShowsItsTextAndPaysNothing) {
  Put(6, 5, MP2::OBJ_BOTTLE, Resource::GOLD, 40);
  world.GetSignText(At(6, 5)) = "Beware the troll";
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("Beware the troll"));
  EXPECT_EQ(FundsOf(Color::BLUE), Funds());
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_ZERO);
}

TEST_F(Treasure, AResourceIsPickedUpWithoutAMessage) {
  Put(6, 5, MP2::OBJ_RESOURCE, Resource::GOLD, 5);
  // No key is queued here: the pickup must run through without asking for one.
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(FundsOf(Color::BLUE), Funds(Resource::GOLD, 500));
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_ZERO);
  EXPECT_TRUE(blue_->Modes(Heroes::ACTION));
  // The status window tells of the find instead.
  Interface::StatusWindow& status = Interface::StatusWindow::Get();
  EXPECT_EQ(status.GetState(), Interface::StatusWindow::STATUS_RESOURCE);
  // The status window is one shared object, so its message timer is reset before the test ends.
  status.ResetTimer();
}

// Flotsam reads its bytes as hundreds of gold, then wood: 5 and 8 pay 500 gold and 8 wood.
TEST_F(Treasure, FlotsamAndWagonsPayOnceAndWagonsStay) {
  Put(6, 5, MP2::OBJ_FLOTSAM, 5, 8);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(FundsOf(Color::BLUE), Funds(0, 8, 0, 0, 0, 0, 500));
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_ZERO);

  // The wagon takes the place of the flotsam on the same tile, and the purse is not emptied. Its
  // 500 gold therefore comes on top of the earlier 500, which gives the 1000 below.
  Put(6, 5, MP2::OBJ_WAGON, Resource::GOLD, 5);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(FundsOf(Color::BLUE).gold, 1000);
  EXPECT_TRUE(blue_->isVisited(Tile(6, 5), Visit::GLOBAL));
  // The second visit finds it empty.
  DrawnText::Clear();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(FundsOf(Color::BLUE).gold, 1000);
  // The drawn text was cleared after the first visit, so these words must come from the second
  // one.
  EXPECT_TRUE(Shown("You come across an old wagon"));
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_WAGON);
}

TEST_F(Treasure, ASkeletonGivesItsArtifactOnceAndIsMarkedForTheKingdom) {
  Put(6, 5, MP2::OBJ_SKELETON, Artifact::MEDAL_OF_VALOR);
  constexpr std::uint8_t kSkeletonSprite = 84;
  Tile(6, 5).AddLevel1Addon(Maps::TilesAddon(0, 77, AddonByte(ICN::OBJNDSRT), kSkeletonSprite));
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(blue_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  // Clearing the artifact byte is what keeps a second visit from giving the medal again. The
  // skeleton itself remains, and the count of 1 at the end confirms it.
  EXPECT_EQ(Tile(6, 5).GetQuantity1(), 0);
  EXPECT_TRUE(blue_->isVisited(Tile(6, 5), Visit::GLOBAL));
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("You come upon the remains"));
  EXPECT_EQ(blue_->CountArtifacts(), 1);
}

// Each row is one way an artifact on the map can be had. A price of 2000 gold leaves 500 of 2500,
// while 1999 is one coin short, buys nothing and takes a second message to say so. A condition of
// 20 lies above the known ones and counts as free.
TEST_F(Treasure, ArtifactsForSaleForASkillOrFree) {
  struct Case {
    const char* what;
    std::uint8_t condition;
    Funds treasury;
    bool wisdom;
    bool taken;
    Funds left;
    // Has to equal the number of dialogs the visit opens, since it sets how many keys are queued.
    int messages;  // each answered with Return: OK, or YES to the offer
  };
  // clang-format off
  const Case cases[] = {
    // what                           condition                            treasury                   wisdom taken  left                         messages
    {"free",                          ArtifactCondition::FREE,             Funds(),                   false, true,  Funds(),                     1},
    {"free above the conditions",     20,                                  Funds(),                   false, true,  Funds(),                     1},
    {"bought",                        ArtifactCondition::LEPRECHAUN_GOLD,  Funds(Resource::GOLD, 2500), false, true, Funds(Resource::GOLD, 500),  1},
    {"too dear",                      ArtifactCondition::LEPRECHAUN_GOLD,  Funds(Resource::GOLD, 1999), false, false, Funds(Resource::GOLD, 1999), 2},
    {"for a wise hero",               ArtifactCondition::WISDOM,           Funds(),                   true,  true,  Funds(),                     1},
    {"not for the unwise",            ArtifactCondition::WISDOM,           Funds(),                   false, false, Funds(),                     1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    blue_->GetArtifactBag() = ArtifactBag();
    // Wisdom learned in one row would otherwise let the unwise hero of the next row take the
    // artifact.
    blue_->GetSecondarySkills().clear();
    if (c.wisdom) blue_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::WISDOM, 1));
    Kingdom& kingdom = world.GetKingdom(Color::BLUE);
    // Emptied before the treasury of the row is added, so that the kingdom holds exactly that sum.
    kingdom.SpendFunds(kingdom.GetFunds());
    kingdom.AddFunds(c.treasury);
    Put(6, 5, MP2::OBJ_ARTIFACT, Artifact::MEDAL_OF_VALOR, c.condition);
    for (int i = 0; i < c.messages; ++i) Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_EQ(blue_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)), c.taken);
    // The object leaves the map only together with the artifact; a refused or unaffordable one can
    // be visited again.
    EXPECT_EQ(Tile(6, 5).GetObject(), c.taken ? MP2::OBJ_ZERO : MP2::OBJ_ARTIFACT);
    EXPECT_EQ(kingdom.GetFunds(), c.left);
  }
}

// The artifact is free here, so the full bag is the only thing that can stop the hero.
TEST_F(Treasure, AFullBagLeavesTheArtifactOnTheMap) {
  FillBag();
  Put(6, 5, MP2::OBJ_ARTIFACT, Artifact::MEDAL_OF_VALOR, ArtifactCondition::FREE);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("You have no room to carry another artifact!"));
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_ARTIFACT);
}

// For a scroll the artifact byte alone is not enough: the spell is read from quantity 3 of the
// same tile.
TEST_F(Treasure, AScrollCarriesTheSpellOfItsTile) {
  Maps::Tiles tile;
  tile.SetQuantity1(Artifact::SPELL_SCROLL);
  tile.SetQuantity3(Spell::BLESS);
  EXPECT_EQ(ArtifactOfTile(tile).GetSpell(), Spell::BLESS);
}

// The bag is full of another medal, so the gift cannot be taken. The survivor pays 1500 gold
// instead and still leaves the map, with his artifact byte cleared.
TEST_F(Treasure, ASurvivorWithNoRoomForHisGiftPaysGold) {
  FillBag();
  Put(6, 5, MP2::OBJ_SHIPWRECKSURVIVOR, Artifact::MEDAL_OF_COURAGE);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(FundsOf(Color::BLUE).gold, 1500);
  EXPECT_EQ(Tile(6, 5).GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(Tile(6, 5).GetQuantity1(), 0);
}

TEST_F(Treasure, AGuardedArtifactIsWonInAFightOrAvoided) {
  // Red is a computer, so its fight runs without a screen; the offer is a question all the same.
  Maps::Tiles& tile = Put(13, 12, MP2::OBJ_ARTIFACT, Artifact::MEDAL_OF_VALOR, ArtifactCondition::GUARDED_FIRST);
  // Escape turns down the fight and Return closes the message that follows.
  Press({SDLK_ESCAPE, SDLK_RETURN});
  ActOnArtifact(*red_, MP2::OBJ_ARTIFACT, At(13, 12));
  EXPECT_TRUE(Shown("Discretion is the better part of"));
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_ARTIFACT);

  red_->GetArmy().Clear();
  // Twenty black dragons make the win certain enough to test the prize, whatever army red started
  // with.
  red_->GetArmy().JoinTroop(Monster(Monster::BLACK_DRAGON), 20);
  // Read before the fight, because only the gain is checked and not its size.
  const std::uint32_t experience = red_->GetExperience();
  Press({SDLK_RETURN, SDLK_RETURN});  // fight, then the prize
  ActOnArtifact(*red_, MP2::OBJ_ARTIFACT, At(13, 12));
  EXPECT_TRUE(red_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  EXPECT_GT(red_->GetExperience(), experience);
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_ZERO);
}

TEST_F(Treasure, AGenieLampStaysWhenNobodyIsRecruited) {
  Maps::Tiles& tile = Put(6, 5, MP2::OBJ_GENIELAMP);
  tile.SetMonsterCount(3);
  // One key is enough: saying no to the first question means the recruit box never opens, so the
  // stock of 3 stays as it was.
  Press({SDLK_ESCAPE});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_GENIELAMP);
  EXPECT_EQ(tile.GetMonsterCount(), 3);
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::GENIE)), 0u);
}

// The lamp holds 3 genies and the kingdom can pay for 2, so the recruit box stops at 2 and one
// stays in the lamp. On the next visit there is money for 5 but only one genie left; buying it
// leaves the price of 4 and takes the empty lamp off the map.
TEST_F(Treasure, AGenieLampSellsWhatTheKingdomCanPayAndGoesWhenEmpty) {
  const Funds genie = Monster(Monster::GENIE).GetCost();
  Maps::Tiles& tile = Put(6, 5, MP2::OBJ_GENIELAMP);
  tile.SetMonsterCount(3);
  world.GetKingdom(Color::BLUE).AddFunds(genie * 2);
  Press({SDLK_RETURN, SDLK_RETURN});  // rub it, then the recruit box at its maximum
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::GENIE)), 2u);
  EXPECT_EQ(tile.GetMonsterCount(), 1);
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_GENIELAMP);
  EXPECT_EQ(FundsOf(Color::BLUE), Funds());

  world.GetKingdom(Color::BLUE).AddFunds(genie * 5);
  Press({SDLK_RETURN, SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::GENIE)), 3u);
  EXPECT_EQ(tile.GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(FundsOf(Color::BLUE), genie * 4);
}
