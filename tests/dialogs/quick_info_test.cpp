/*
 * Sets up a small world with two opposing heroes and reads what the player at the controls is told
 * about its tiles, heroes and castles. Captions are compared as plain strings, some at a given
 * scouting level, others at what the focused hero provides; the popups open under a queued right
 * press and are judged by the recorded texts. World, players and focus outlive a test, so SetUp
 * builds them and TearDown empties them again.
 */
#include "dialogs/quick_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialog_fixture.h"
#include "engine/string_tools.h"
#include "game/focus.h"
#include "interface/game_area.h"
#include "rules/army.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

using namespace ScriptedInput;

// A 20 by 20 grass map without fog: blue is at the controls with Lord Kilburn at (5, 5), red has Sir Gallanth at
// (12, 12).
class QuickInfoTest : public DialogTest {
 protected:
  static constexpr uint16_t kSize = 20;
  static constexpr uint16_t kGrass = 60;
  static constexpr uint16_t kWater = 16;

  void SetUp() override {
    DialogTest::SetUp();
    Players& players = Settings::Get().GetPlayers();
    players.Init(Color::BLUE | Color::RED);
    Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
    Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);
    Settings::Get().SetCurrentColor(Color::BLUE);
    world.CreateBlank(kSize, kSize);
    for (Maps::Tiles& tile : world.GetAllTiles()) {
      tile.SetTile(kGrass, 0);
      tile.SetFogColors(0);
    }
    Interface::GameArea::Get().Build();
    // No hero is focused at first, so captions start without anyone's scouting; a test that needs
    // it sets the focus itself.
    Game::Focus::ResetAll(Game::Focus::CLEAR);
    blue_ = Place(Heroes::LORDKILBURN, Color::BLUE, Point(5, 5));
    red_ = Place(Heroes::SIRGALLANTH, Color::RED, Point(12, 12));
  }
  // The focus goes first, so it is not left on a hero when the world is emptied.
  void TearDown() override {
    Game::Focus::ResetAll(Game::Focus::CLEAR);
    world.Clear();
    Settings::Get().GetPlayers().Init(0);
    DialogTest::TearDown();
  }
  // The hero belongs to the world and is only changed here. Old skills are cleared because a
  // scouting skill would alter the counts shown, and one stack of ten peasants replaces the old
  // army before the hero is recruited.
  static Heroes* Place(Heroes::heroes_t id, uint32_t color, const Point& at) {
    Heroes* hero = world.GetHeroesByID(id);
    hero->GetSecondarySkills().clear();
    hero->GetArmy().Clear();
    hero->GetArmy().JoinTroop(Monster(Monster::PEASANT), 10);
    EXPECT_TRUE(hero->Recruit(color, at));
    return hero;
  }
  // The index runs row by row: (8, 8) is 8 + 8 * 20 = 168. What the two quantities mean depends on
  // the object: kind and amount for a resource, the spell for a shrine.
  static Maps::Tiles& Put(int x, int y, uint8_t object, uint8_t quantity1 = 0, uint8_t quantity2 = 0) {
    Maps::Tiles& tile = world.GetTiles(x + y * kSize);
    tile.SetObject(object);
    tile.SetQuantity1(quantity1);
    tile.SetQuantity2(quantity2);
    return tile;
  }
  static Maps::Tiles& Stack(int x, int y, uint8_t object, Monster::monster_t monster, uint16_t count) {
    Maps::Tiles& tile = Put(x, y, object);
    tile.SetQuantity3(monster);
    tile.SetMonsterCount(count);
    return tile;
  }
  static std::string Plural(Monster::monster_t monster) { return String::Lower(Monster(monster).GetMultiName()); }
  // Holds the right button over the map while the popup shows, its picture taken meanwhile when named.
  static void RightHold(int x = 200, int y = 200, const std::string& picture = "") {
    MouseMove(x, y);
    LocalEvent::Get().HandleEvents(false);  // the pointer is there before the press opens the box
    MousePress(x, y, SDL_BUTTON_RIGHT);
    if (picture.empty())
      Idle();
    else
      Snapshot(picture);
    // The whole hold is only queued here, so it has to come before the QuickInfo call that it
    // closes.
    MouseRelease(x, y, SDL_BUTTON_RIGHT);
  }

  Heroes* blue_ = nullptr;
  Heroes* red_ = nullptr;
};

TEST_F(QuickInfoTest, ScoutedCountsAreExactARangeOrAWord) {
  // Level 3 counts exactly, level 0 gives only the size word, and level 1 gives a range around the
  // true count.
  EXPECT_EQ(ScoutedCountText(100, 3), "100");
  EXPECT_EQ(ScoutedCountText(3, 1), "3");  // the spread rounds to nothing
  EXPECT_EQ(ScoutedCountText(100, 0), Army::SizeString(100));
  constexpr unsigned kSeed = 7;
  // A fixed seed makes the random ranges repeat from run to run, and the trace names it when one
  // fails.
  std::srand(kSeed);
  SCOPED_TRACE(testing::Message() << "seed " << kSeed);
  for (int i = 0; i < 20; ++i) {
    const std::string range = ScoutedCountText(100, 1);
    const size_t dash = range.find('-');
    ASSERT_NE(dash, std::string::npos) << range;
    const int low = std::atoi(range.substr(0, dash).c_str()), high = std::atoi(range.substr(dash + 1).c_str());
    EXPECT_LE(low, 100) << range;
    EXPECT_GE(high, 100) << range;
    // 80-125, for example, passes: it holds 100 and is 45 wide.
    EXPECT_GE(high - low, 30) << range;
    EXPECT_LE(high - low, 60) << range;
  }
}

TEST_F(QuickInfoTest, MonstersReadBySizeWithoutAScoutingHero) {
  const Maps::Tiles& tile = Stack(8, 8, MP2::OBJ_MONSTER, Monster::GOBLIN, 100);
  // Nobody is focused, so the count is a word on its own line; an explicit level of 3 turns it
  // into the number.
  EXPECT_EQ(TileCaption(tile), "A throng of\n" + Plural(Monster::GOBLIN));
  EXPECT_EQ(MonsterCaption(tile, 3), "100 " + Plural(Monster::GOBLIN));
  EXPECT_EQ(MonsterCaption(Stack(9, 8, MP2::OBJ_MONSTER, Monster::GOBLIN, 4), 0), "A few\n" + Plural(Monster::GOBLIN));
}

TEST_F(QuickInfoTest, FogHidesEverything) {
  Maps::Tiles& tile = Stack(8, 8, MP2::OBJ_MONSTER, Monster::GOBLIN, 100);
  // The fog lies over blue, the current player, and hides even the monsters set just above.
  tile.SetFogColors(Color::BLUE);
  EXPECT_EQ(TileCaption(tile), "Unchartered Territory");
}

TEST_F(QuickInfoTest, AnOwnMineShowsItsGuardExactly) {
  Maps::Tiles& mine = Stack(8, 8, MP2::OBJ_MINES, Monster::GHOST, 37);
  const std::string guard = "guarded by 37 of " + Plural(Monster::GHOST);
  EXPECT_EQ(TileCaption(mine).find(guard), std::string::npos);  // another's: a word only
  // Only the owner changes between the two checks, so the exact count comes from owning the mine.
  world.CaptureObject(mine.GetIndex(), Color::BLUE);
  EXPECT_NE(TileCaption(mine).find(guard), std::string::npos) << TileCaption(mine);

  const Maps::Tiles& empty = Put(10, 8, MP2::OBJ_ABANDONEDMINE);
  EXPECT_EQ(TileCaption(empty), MP2::String(MP2::OBJ_ABANDONEDMINE));
}

TEST_F(QuickInfoTest, ResourcesNameTheirAmountAndGoldLiesInHundreds) {
  const Maps::Tiles& gold = Put(8, 8, MP2::OBJ_RESOURCE, Resource::GOLD, 7);
  // The tile stores gold in hundreds, 7 * 100 = 700, while 7 ore stay 7.
  EXPECT_EQ(ResourceCaption(gold, true, 3), MP2::String(MP2::OBJ_RESOURCE) + "\n(Gold: 700)");
  EXPECT_EQ(ResourceCaption(Put(9, 8, MP2::OBJ_RESOURCE, Resource::ORE, 7), true, 3),
            MP2::String(MP2::OBJ_RESOURCE) + "\n(Ore: 7)");
  // Scouting 0 tells the kind but not the amount; with the flag off not even the kind is told.
  EXPECT_EQ(ResourceCaption(gold, true, 0), MP2::String(MP2::OBJ_RESOURCE) + "\n(Gold)");
  EXPECT_EQ(ResourceCaption(gold, false, 3), MP2::String(MP2::OBJ_RESOURCE));
}

TEST_F(QuickInfoTest, AChestOnWaterIsASeaChest) {
  Maps::Tiles& chest = Put(8, 8, MP2::OBJ_WATERCHEST);
  chest.SetTile(kWater, 0);
  EXPECT_EQ(TileCaption(chest), "Sea Chest");
  EXPECT_EQ(TileCaption(Put(9, 8, MP2::OBJ_TREASURECHEST)), MP2::String(MP2::OBJ_TREASURECHEST));
}

TEST_F(QuickInfoTest, ShrinesShowTheirSpellByCircleAndScouting) {
  const Maps::Tiles& third = Put(8, 8, MP2::OBJ_SHRINE3, Spell::TOWN_PORTAL);
  // The third circle's spell stays hidden at level 2 and is named at 3, the first circle's already
  // at 1.
  EXPECT_EQ(ShrineCaption(third, blue_, 2), MP2::String(MP2::OBJ_SHRINE3));
  const std::string named = MP2::String(MP2::OBJ_SHRINE3) + "\n(" + Spell(Spell::TOWN_PORTAL).GetName() + ")";
  EXPECT_EQ(ShrineCaption(third, nullptr, 3), named);
  blue_->GiveSpellBook();
  // The remark about learning needs a hero to ask, and he is given a book before the spell goes
  // into it.
  blue_->AddSpellToBook(Spell(Spell::TOWN_PORTAL), true);
  EXPECT_EQ(ShrineCaption(third, blue_, 3), named + "\n(already learned)");
  EXPECT_EQ(ShrineCaption(Put(9, 8, MP2::OBJ_SHRINE1, Spell::BLESS), nullptr, 1),
            MP2::String(MP2::OBJ_SHRINE1) + "\n(" + Spell(Spell::BLESS).GetName() + ")");
}

TEST_F(QuickInfoTest, VisitsAreToldForTheFocusedHero) {
  const Maps::Tiles& fountain = Put(6, 5, MP2::OBJ_FOUNTAIN);
  EXPECT_EQ(TileCaption(fountain), MP2::String(MP2::OBJ_FOUNTAIN));  // nobody to tell
  Game::Focus::Get().Set(blue_);
  EXPECT_EQ(TileCaption(fountain), MP2::String(MP2::OBJ_FOUNTAIN) + "\n(not visited)");
  blue_->SetVisited(fountain.GetIndex());
  EXPECT_EQ(TileCaption(fountain), MP2::String(MP2::OBJ_FOUNTAIN) + "\n(already visited)");
}

TEST_F(QuickInfoTest, TheTileBoxShowsWhileTheRightButtonIsHeld) {
  const Maps::Tiles& tile = Stack(8, 8, MP2::OBJ_MONSTER, Monster::GOBLIN, 100);
  RightHold(200, 200, "quick_info_tile");
  Dialog::QuickInfo(tile);
  EXPECT_EQ(VirtualSdl::Pending(), 0u);
  EXPECT_TRUE(Drawn("A throng of"));
  EXPECT_TRUE(Drawn(Plural(Monster::GOBLIN)));
  EXPECT_TRUE(ScreenRestored());
}

TEST_F(QuickInfoTest, AnEnemyHerosArmyReadsInWordsItsValuesInFull) {
  red_->GetArmy().Clear();
  red_->GetArmy().JoinTroop(Monster(Monster::GOBLIN), 30);
  RightHold(100, 100, "quick_info_hero");
  Dialog::QuickInfo(*red_);
  EXPECT_EQ(VirtualSdl::Pending(), 0u);
  EXPECT_TRUE(Drawn("Attack:"));
  EXPECT_TRUE(Drawn(std::to_string(red_->GetAttack())));
  // The exact number must not slip through; only the size word may.
  EXPECT_FALSE(Drawn("30"));
  EXPECT_TRUE(Drawn(Army::SizeString(30)));
  EXPECT_TRUE(ScreenRestored());

  Reset();
  // Otherwise texts from the enemy's box could stand in for those of blue's own.
  DrawnText::Clear();
  RightHold(100, 100);
  Dialog::QuickInfo(*blue_);
  EXPECT_TRUE(Drawn("10"));  // an own army counts exactly
}

TEST_F(QuickInfoTest, AScoutingHeroCountsAnEnemyArmy) {
  // One step from blue's hero, within reach of his scouting; the assertion below confirms it
  // before the box opens.
  Heroes* near = Place(Heroes::THUNDAX, Color::RED, Point(6, 6));
  near->GetArmy().Clear();
  near->GetArmy().JoinTroop(Monster(Monster::GOBLIN), 30);
  blue_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::SCOUTING, Skill::Level::EXPERT));
  Game::Focus::Get().Set(blue_);
  ASSERT_EQ(blue_->GetScoutLevelForTile(near->GetIndex()), Skill::Level::EXPERT);
  RightHold(100, 100);
  Dialog::QuickInfo(*near);
  EXPECT_TRUE(Drawn("30"));
}

TEST_F(QuickInfoTest, AnEmptyCastleHasNoDefenders) {
  // The town is built here with no troops put in, and painted red to be an enemy's.
  Castle town(5, 5, Race::SORCERESS);
  town.ChangeColor(Color::RED);
  RightHold(300, 200, "quick_info_castle");
  Dialog::QuickInfo(town);
  EXPECT_EQ(VirtualSdl::Pending(), 0u);
  EXPECT_TRUE(Drawn("Defenders:"));
  EXPECT_TRUE(Drawn("None"));
  EXPECT_TRUE(ScreenRestored());
}
