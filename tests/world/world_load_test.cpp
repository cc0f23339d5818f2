/*
 * Writes small scenarios to a temporary file, loads them into the global world and checks what
 * comes out: tiles, texts, events, towns, heroes, the buried artifact and the refusal of damaged
 * files. A test usually hands a Scenario to LoadedWorld, whose constructor prepares the players
 * and loads, and whose destructor clears the world. Tests that expect a throw, or need a step
 * between preparing and loading, call PrepareGame and LoadScenario themselves, in that order.
 * World and Settings are shared by the whole program, so what a test changes in them has to be
 * undone before the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/error.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "world/events.h"
#include "world/file_info.h"
#include "world/ground.h"
#include "world/scenario_file.h"
#include "world/tiles.h"
#include "world/world_test_support.h"

namespace {

// The coordinates and texts here are repeated as literals in the tests below, so a change has to
// be made in both. The file tests also use its bytes as their example of a map that loads.
Scenario SmallMap() {
  Scenario map(36);
  map.Castle(Color::BLUE, {5, 5})
      .Castle(Color::NONE, {20, 8}, 3, false)
      .Monster(Monster::OGRE, 10, {9, 5})
      .Sign({3, 3}, "Beware")
      .Bottle({0, 30}, "Help")
      .Rumor("A dragon sleeps in the north")
      .Event({7, 7}, Color::BLUE | Color::RED, "You find a chest")
      .DatedEvent(Color::BLUE, 3, 7, "Harvest")
      .Riddle({12, 12}, {"Candle"}, "What burns?")
      .Mine({20, 20}, 2, MP2::OBJ_MINES)
      .Ultimate({15, 15});
  // Ends up in World::uniq0 after loading, which the first test checks.
  map.Image().uniq = 5000;
  return map;
}

TEST(WorldLoad, ASmallMapLoadsWithItsObjectsTextsAndEvents) {
  const Scenario map = SmallMap();
  LoadedWorld loaded(map);
  EXPECT_EQ(world.w(), 36);
  EXPECT_EQ(world.h(), 36);
  EXPECT_EQ(world.GetAllTiles().size(), 36u * 36u);
  EXPECT_EQ(World::uniq0, 5000u);
  EXPECT_EQ(world.GetTiles(map.Index({9, 5})).GetObject(), MP2::OBJ_MONSTER);
  EXPECT_EQ(world.GetTiles(map.Index({9, 5})).GetMonsterCount(), 10);

  EXPECT_EQ(world.GetSignText(map.Index({3, 3})), "Beware");
  EXPECT_EQ(world.GetSignText(map.Index({0, 30})), "Help");
  // The map's rumour and the game's own two.
  ASSERT_EQ(world.GetRumors().size(), 3u);
  EXPECT_EQ(world.GetRumors().front(), "A dragon sleeps in the north");

  const TileEvent* event = world.GetTileEvent(Color::RED, map.Index({7, 7}));
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->message, "You find a chest");
  // The event was written for Blue and Red, so the same tile yields nothing for Green.
  EXPECT_EQ(world.GetTileEvent(Color::GREEN, map.Index({7, 7})), nullptr);
  ASSERT_EQ(world.GetDatedEvents().size(), 1u);
  EXPECT_EQ(world.GetDatedEvents().front().first, 3);
  const SphinxRiddle* riddle = world.GetSphinxRiddle(map.Index({12, 12}));
  ASSERT_NE(riddle, nullptr);
  // The answer was stored as "Candle": the comparison must ignore case.
  EXPECT_TRUE(riddle->CheckAnswer("candle"));

  EXPECT_EQ(world.GetCaptureColor(map.Index({5, 5})), Color::BLUE);
  EXPECT_EQ(world.GetCaptureColor(map.Index({20, 8})), Color::NONE);
  EXPECT_EQ(world.GetCapturedObjects().at(map.Index({20, 20})).object, MP2::OBJ_MINES);
  // Two castles are on the map, but only the one at {20, 8} has no owner; the unowned mine is left
  // out because its object is OBJ_MINES.
  EXPECT_EQ(world.CountCapturedObjects(MP2::OBJ_CASTLE, Color::NONE), 1);

  const Castle* castle = world.GetCastle(map.Index({5, 5}));
  ASSERT_NE(castle, nullptr);
  EXPECT_EQ(castle->GetColor(), Color::BLUE);
  ASSERT_NE(world.GetCastle(map.Index({20, 8})), nullptr);
  // The race follows from the town kind 3 given in SmallMap.
  EXPECT_EQ(world.GetCastle(map.Index({20, 8}))->GetRace(), Race::WARLOCK);

  // The marked place keeps the artifact in its first quantity and shows nothing.
  EXPECT_EQ(world.GetUltimateArtifactIndex(), map.Index({15, 15}));
  const Maps::Tiles& place = world.GetTiles(map.Index({15, 15}));
  EXPECT_EQ(place.GetObject(), MP2::OBJ_ZERO);
  EXPECT_TRUE(place.GetLevel1Addons().empty());
  EXPECT_TRUE(world.GetUltimateArtifact().isUltimate());
}

// The loader doubles the first sprite set within one byte: 0x90 * 2 = 0x120, which leaves 0x20.
// The second level's 0x30 is taken as it is, so doubling both would turn it into 0x60 and fail the
// last check.
TEST(WorldLoad, TilesTakeTheirAddonChainsWithTheHalvedSpriteSetDoubled) {
  Scenario map(36);
  map.Addon({4, 4}, MP2::AddonRecord{0, 0x90, 7, 1, 0x30, 2, 77, 78});
  LoadedWorld loaded(map);
  const Maps::Tiles& tile = world.GetTiles(map.Index({4, 4}));
  ASSERT_EQ(tile.GetLevel1Addons().size(), 1u);
  EXPECT_EQ(tile.GetLevel1Addons()[0].object, 0x20);
  EXPECT_EQ(tile.GetLevel1Addons()[0].uniq, 77u);
  ASSERT_EQ(tile.GetLevel2Addons().size(), 1u);
  EXPECT_EQ(tile.GetLevel2Addons()[0].object, 0x30);
}

TEST(WorldLoad, EntriesOffTheMapAndUnknownTownKindsAreSkippedOrKeptAsTheyShould) {
  Scenario map(36);
  // Three different outcomes: column 40 lies past the 36 columns and is skipped; kind 7 at {6, 6}
  // stays as a captured object but gets no castle; the OBJ_ZERO entry leaves nothing behind.
  map.TownEntry({40, 3}, 0).TownEntry({6, 6}, 7).Mine({2, 2}, 104, MP2::OBJ_ZERO);
  // Row 200 is off the map as well, so this entry must not add a second captured object.
  map.Image().resource_objects[1] = {3, 200, 0};
  LoadedWorld loaded(map);
  EXPECT_EQ(world.GetCapturedObjects().size(), 1u);
  EXPECT_EQ(world.GetCapturedObjects().at(map.Index({6, 6})).object, MP2::OBJ_CASTLE);
  // An OBJ_CASTLE among the captured objects is therefore no proof that GetCastle returns one;
  // callers have to check for null.
  EXPECT_EQ(world.GetCastle(map.Index({6, 6})), nullptr);
}

TEST(WorldLoad, BlocksThatDoNotFitTheirTileAreDropped) {
  Scenario map(36);
  map.Block({1, 1}, {}).Object({1, 1}, MP2::OBJ_SIGN);
  // A text is present at offset 9, but the bytes before it are all zero, and the block still gives
  // no sign.
  map.Block({2, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 'x', 0}).Object({2, 1}, MP2::OBJ_SIGN);
  map.Block({3, 1}, std::vector<std::uint8_t>(137, 0)).Object({3, 1}, MP2::OBJ_SPHINX);
  map.Block({4, 1}, std::vector<std::uint8_t>(75, 0)).Object({4, 1}, MP2::OBJ_HEROES);
  map.GlobalBlock({});
  // Neither the empty global block nor this one of ten bytes may turn into a rumour, so the count
  // below stays at the game's own two.
  map.GlobalBlock({0, 1, 2, 3, 4, 5, 6, 7, 0, 9});
  LoadedWorld loaded(map);
  EXPECT_TRUE(world.GetSignTexts().empty());
  EXPECT_TRUE(world.GetRiddles().empty());
  EXPECT_EQ(world.GetRumors().size(), 2u);
  // The hero block was dropped, so the tile must not go on claiming a hero.
  EXPECT_EQ(world.GetTiles(map.Index({4, 1})).GetObject(), MP2::OBJ_ZERO);
}

TEST(WorldLoad, AGlobalBlockWithoutTheDatedMarkIsARumour) {
  std::vector<std::uint8_t> block(60, 0);
  // The rumour's text starts at offset 8. The rest of the block is zero, which both ends the text
  // after one letter and leaves the dated mark unset.
  block[8] = 'R';
  Scenario map(36);
  map.GlobalBlock(block);
  LoadedWorld loaded(map);
  EXPECT_TRUE(world.GetDatedEvents().empty());
  EXPECT_EQ(world.GetRumors().front(), "R");
}

// LoadScenario is called directly because LoadedWorld would load in its constructor, outside
// EXPECT_THROW.
TEST(WorldLoad, FilesThatCannotBeReadSafelyEndInLoadMaps) {
  TempProgramDir dir;
  LoadedWorld::PrepareGame(Color::BLUE);
  EXPECT_THROW(world.LoadScenario((dir.Path() / "missing.mp2").string()), Error::Exception);

  std::vector<std::uint8_t> bytes = SmallMap().Bytes();
  // A single changed byte in a map that otherwise loads is enough for a refusal.
  bytes[420] = 50;
  const std::string bad = dir.Write("bad.mp2", std::string(bytes.begin(), bytes.end())).string();
  EXPECT_THROW(world.LoadScenario(bad), Error::Exception);
}

// No map comes near 32 MB: a larger file is refused without being read whole, whatever follows its map.
TEST(WorldLoad, AFileLargerThanAnyMapIsRefusedUnread) {
  TempProgramDir dir;
  LoadedWorld::PrepareGame(Color::BLUE);
  const std::vector<std::uint8_t> bytes = SmallMap().Bytes();
  const std::filesystem::path path = dir.Write("huge.mp2", std::string(bytes.begin(), bytes.end()));
  // The file grows to exactly the limit, which is still allowed; one byte more, below, is not.
  std::filesystem::resize_file(path, MP2::kMaxFileSize);
  EXPECT_NO_THROW(world.LoadScenario(path.string())) << "a map with room to spare behind it";
  std::filesystem::resize_file(path, MP2::kMaxFileSize + 1);
  // The exception type is the same for other bad files, so the message on stderr is what shows
  // that the size check refused this one. Capturing has to start before the load.
  testing::internal::CaptureStderr();
  EXPECT_THROW(world.LoadScenario(path.string()), Error::Exception);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("file too large for a map"), std::string::npos);
}

// A cut anywhere before the trailing id is refused; the loader never reads past what is left.
TEST(WorldLoad, EveryCutOfAFileIsRefusedOrLoadsWhole) {
  TempProgramDir dir;
  LoadedWorld::PrepareGame(Color::BLUE);
  const std::vector<std::uint8_t> full = SmallMap().Bytes();
  const std::string path = (dir.Path() / "cut.mp2").string();
  // Cuts go in steps of 97 bytes through the bulk of the file and then byte by byte near its end.
  // The last long step starts at most at size - 301 and lands at size - 204, so no length around
  // the trailing id is jumped over.
  for (std::size_t length = 0; length <= full.size(); length += length < full.size() - 300 ? 97 : 1) {
    dir.Write("cut.mp2", std::string(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length)));
    // The last four bytes are the trailing id. A file that lost some or all of them still has its
    // whole map and loads.
    if (length < full.size() - 4) {
      EXPECT_THROW(world.LoadScenario(path), Error::Exception) << length;
    } else {
      EXPECT_NO_THROW(world.LoadScenario(path)) << length;
      EXPECT_EQ(world.GetSignText(SmallMap().Index({3, 3})), "Beware");
    }
  }
  // No LoadedWorld exists here to clear the world on leaving.
  world.Clear();
}

TEST(WorldLoad, WithoutAMarkedPlaceTheArtifactIsBuriedAwayFromTheEdges) {
  for (int seed = 0; seed < 5; ++seed) {
    LoadedWorld loaded(Scenario(36));
    const std::int32_t index = world.GetUltimateArtifactIndex();
    // Has to come first: -1 stands for no place, and the divisions below would make no sense with
    // it.
    ASSERT_GE(index, 0);
    // The remainder and the quotient by the width 36 are the two coordinates, each kept within 6
    // to 30. The lowest index accepted is 6 * 36 + 6 = 222, the highest 30 * 36 + 30 = 1110.
    EXPECT_GE(index % 36, 6);
    EXPECT_LE(index % 36, 30);
    EXPECT_GE(index / 36, 6);
    EXPECT_LE(index / 36, 30);
    EXPECT_TRUE(world.GetUltimateArtifact().isUltimate());
  }
}

TEST(WorldLoad, AMapOfWaterHasNoUltimateArtifact) {
  Scenario map(36);
  // Every tile becomes water, so no land is left to bury anything in; the load must still succeed
  // and report -1.
  for (MP2::TileRecord& tile : map.Image().tiles) tile.tile_index = Scenario::kWater;
  LoadedWorld loaded(map);
  EXPECT_EQ(world.GetUltimateArtifactIndex(), -1);
  EXPECT_FALSE(world.GetUltimateArtifact().isValid());
}

// The inner scope ends the LoadedWorld, and so calls world.Clear(), before the checks run.
TEST(WorldLoad, ClearLeavesNothingOfTheLastGame) {
  {
    LoadedWorld loaded(SmallMap());
    // Changes the puzzle first, so that the check for no pieces at the end shows a real reset.
    world.GetKingdom(Color::BLUE).GetPuzzle().Update(4, 4);
  }
  EXPECT_TRUE(world.GetAllTiles().empty());
  EXPECT_TRUE(world.GetRumors().empty());
  EXPECT_TRUE(world.GetCapturedObjects().empty());
  EXPECT_EQ(world.GetUltimateArtifactIndex(), -1);
  EXPECT_EQ(world.GetDay(), 0);
  // Cleared does not mean zero throughout: the hero to defeat reads 72, and the next week's type
  // lies within 2 to 24.
  EXPECT_EQ(world.GetWinHeroId(), 72);
  EXPECT_GE(world.GetNextWeekType().type, 2);
  EXPECT_LE(world.GetNextWeekType().type, 24);
  EXPECT_TRUE(world.GetKingdom(Color::BLUE).GetPuzzle().GetPieces().none());
}

}  // namespace

namespace {

// The six low bits, one for each player colour; the world_services tests use 64, the next bit, as
// a colour without a kingdom.
constexpr std::uint8_t kAllColors = 0x3F;

TEST(WorldLoad, HeroSpritesGiveTheColourAndTheRace) {
  Scenario map(36);
  // The second argument picks the sprite's race: 5 gives a Necromancer and 1 a Barbarian, while 6
  // names none and takes the race of the player.
  map.Hero(Color::PURPLE, 5, {4, 4}).Hero(Color::PURPLE, 6, {8, 4}).Hero(Color::BLUE, 1, {12, 4});
  TempProgramDir dir;
  LoadedWorld::PrepareGame(kAllColors);
  // Must stand between PrepareGame, which sets up the players anew, and the load, which reads the
  // race. LoadedWorld does both in one go and leaves no room for it.
  Players::SetPlayerRace(Color::PURPLE, Race::WIZARD);
  world.LoadScenario(map.WriteTo((dir.Path() / "heroes.mp2").string()));
  const Heroes* necromancer = world.GetHeroes(map.Index({4, 4}));
  ASSERT_NE(necromancer, nullptr);
  EXPECT_EQ(necromancer->GetColor(), Color::PURPLE);
  EXPECT_EQ(necromancer->GetRace(), Race::NECROMANCER);
  const Heroes* wizard = world.GetHeroes(map.Index({8, 4}));
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->GetRace(), Race::WIZARD);
  ASSERT_NE(world.GetHeroes(map.Index({12, 4})), nullptr);
  EXPECT_EQ(world.GetHeroes(map.Index({12, 4}))->GetRace(), Race::BARBARIAN);
  world.Clear();
}

TEST(WorldLoad, ARecordNamesItsHeroOnlyBelowFiftyNine) {
  ScenarioWriter::HeroRecord named;
  named.custom_portrait = true;
  named.portrait = 3;
  // The copy keeps custom_portrait set, so the two records differ in the portrait number alone.
  ScenarioWriter::HeroRecord beyond = named;
  beyond.portrait = 59;
  Scenario map(36);
  map.Hero(Color::BLUE, 0, {4, 4}, named).Hero(Color::RED, 0, {8, 4}, beyond);
  LoadedWorld loaded(map);
  ASSERT_NE(world.GetHeroes(map.Index({4, 4})), nullptr);
  EXPECT_EQ(world.GetHeroes(map.Index({4, 4}))->GetId(), 3);
  ASSERT_NE(world.GetHeroes(map.Index({8, 4})), nullptr);
  // The number 59 is ignored but the hero is not: it still stands on its tile, with the Knight
  // race of sprite 0.
  EXPECT_NE(world.GetHeroes(map.Index({8, 4}))->GetId(), 59);
  EXPECT_EQ(world.GetHeroes(map.Index({8, 4}))->GetRace(), Race::KNIGHT);
}

TEST(WorldLoad, AHeroTileWithoutItsHeroBecomesEmpty) {
  Scenario map(36);
  map.Hero(Color::BLUE, 0, {4, 4});
  map.Tile({4, 4}).object_name1 = 0;  // no hero sprite: the block is dropped
  LoadedWorld loaded(map);
  EXPECT_EQ(world.GetHeroes(map.Index({4, 4})), nullptr);
  EXPECT_EQ(world.GetTiles(map.Index({4, 4})).GetObject(), MP2::OBJ_ZERO);
}

TEST(WorldLoad, AJailHoldsAFreeHeroOfItsRecordsRace) {
  ScenarioWriter::HeroRecord record;
  record.patrol_square = 4;  // Wizard
  Scenario map(36);
  map.Jail({6, 6}, record);
  LoadedWorld loaded(map);
  const Heroes* jailed = world.GetJailedHero(map.Index({6, 6}));
  ASSERT_NE(jailed, nullptr);
  EXPECT_EQ(jailed->GetRace(), Race::WIZARD);
  EXPECT_EQ(jailed->GetColor(), Color::NONE);
  // A jailed hero has no colour and yet is not a freeman, so colour NONE alone does not tell that
  // a hero is free.
  EXPECT_FALSE(jailed->isFreeman());
}

TEST(WorldLoad, TheHeroToDefeatIsTheOneStandingOnTheConditionsTile) {
  Maps::FileInfo info = Settings::Get().CurrentFileInfo();
  // The condition is set before loading, because the load turns the tile {4, 4} from wins1 and
  // wins2 into a hero id.
  info.conditions_wins = 2;
  info.wins1 = 4;
  info.wins2 = 4;
  Settings::Get().SetCurrentFileInfo(info);
  Scenario map(36);
  map.Hero(Color::RED, 0, {4, 4});
  LoadedWorld loaded(map);
  ASSERT_NE(world.GetHeroes(map.Index({4, 4})), nullptr);
  EXPECT_EQ(world.GetWinHeroId(), world.GetHeroes(map.Index({4, 4}))->GetId());
  EXPECT_EQ(world.GetWinConditionHero(), world.GetHeroes(map.Index({4, 4})));
  // Settings outlive the LoadedWorld; left in place, the condition would apply to the maps of
  // later tests.
  info.conditions_wins = 0;
  Settings::Get().SetCurrentFileInfo(info);
}

}  // namespace

namespace {

// Sprite-file families of the addon object byte.
constexpr std::uint8_t kObjnMul2 = 164, kObjnWat2 = 160, kObjnRsrc = 184;

TEST(WorldLoad, TileFixesResolveAndTidyObjects) {
  Scenario map(36);
  map.Water({1, 1}).Object({1, 1}, MP2::OBJ_TREASURECHEST);
  // Event and boat keep their object but lose the sprite drawn for them, hence the empty addon
  // lists below.
  map.Object({2, 1}, MP2::OBJ_EVENT, kObjnMul2, 163);
  map.Water({3, 1}).Object({3, 1}, MP2::OBJ_BOAT, kObjnWat2, 23);
  map.Object({4, 1}, MP2::OBJ_RNDRESOURCE, kObjnRsrc, 17);
  // Quantities stored in the file for a dwelling are not taken over: 40 and 1 must end as a count
  // of 0.
  map.Object({5, 1}, MP2::OBJ_ARCHERHOUSE).Quantities({5, 1}, 40, 1);
  map.Object({6, 1}, MP2::OBJ_RNDULTIMATEARTIFACT);  // without its sprite
  LoadedWorld loaded(map);
  EXPECT_EQ(world.GetTiles(map.Index({1, 1})).GetObject(), MP2::OBJ_WATERCHEST);
  EXPECT_EQ(world.GetTiles(map.Index({2, 1})).GetObject(), MP2::OBJ_EVENT);
  EXPECT_TRUE(world.GetTiles(map.Index({2, 1})).GetLevel1Addons().empty());
  EXPECT_EQ(world.GetTiles(map.Index({3, 1})).GetObject(), MP2::OBJ_BOAT);
  EXPECT_TRUE(world.GetTiles(map.Index({3, 1})).GetLevel1Addons().empty());
  EXPECT_EQ(world.GetTiles(map.Index({4, 1})).GetObject(), MP2::OBJ_RESOURCE);
  EXPECT_EQ(world.GetTiles(map.Index({5, 1})).GetMonsterCount(), 0);
  EXPECT_EQ(world.GetTiles(map.Index({6, 1})).GetObject(), MP2::OBJ_ZERO);
  // The unmarked object is not taken as the burial place, and one is chosen as on a map without a
  // mark. That choice keeps to rows 6 to 30, so it cannot hit row 1 by chance.
  EXPECT_NE(world.GetUltimateArtifactIndex(), map.Index({6, 1}));
  EXPECT_GE(world.GetUltimateArtifactIndex(), 0);
}

}  // namespace
