#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actions/capture.h"
#include "actions/treasure.h"
#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "game/match_outcome.h"
#include "resources/icn.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/heading.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "rules/race.h"
#include "sample_data/sample_maps.h"
#include "support/program_dir.h"
#include "world/conditions.h"
#include "world/file_info.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/sprite_passability.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

using SampleData::SampleMap;

struct Expected {
  const char* file;
  std::uint16_t size;
  std::uint8_t humans;
  std::uint8_t computers;
  std::size_t castles;              // towns and castles, the neutral ones too
  std::vector<std::uint8_t> races;  // by kingdom, in colour order
  std::vector<std::size_t> heroes;  // by kingdom
};

// clang-format off
const Expected kMaps[] = {
//   file                   size  human colours                            computer colours                         castles  races  heroes
    {"first_steps.mp2",      36, Color::BLUE,                              Color::RED,                                2, {Race::KNIGHT, Race::BARBARIAN}, {1, 1}},
    {"strait_of_tides.mp2",  36, Color::BLUE | Color::GREEN | Color::YELLOW, Color::YELLOW,                            3, {Race::SORCERESS, Race::WARLOCK, Race::WIZARD}, {2, 1, 1}},
    {"curiosity_road.mp2",  108, Color::BLUE,                              Color::PURPLE,                             3, {Race::WIZARD, Race::NECROMANCER}, {1, 1}},
    {"six_crowns.mp2",      144, Color::ALL,                               Color::ALL,                               12, {Race::KNIGHT, Race::BARBARIAN, Race::SORCERESS, Race::WARLOCK, Race::WIZARD, Race::NECROMANCER}, {1, 1, 1, 1, 1, 1}},
    {"ash_and_stars.mx2",    36, Color::ORANGE,                            Color::PURPLE,                             2, {Race::WIZARD, Race::NECROMANCER}, {1, 1}},
    {"twin_fords.mp2",       72, Color::BLUE,                              Color::GREEN,                              2, {Race::BARBARIAN, Race::SORCERESS}, {1, 1}},
};
// clang-format on

std::string WriteMap(const TempProgramDir& dir, const SampleMap& map) {
  const std::string path = (dir.Path() / map.file_name).string();
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(map.bytes.data()), static_cast<std::streamsize>(map.bytes.size()));
  return path;
}

// Loads a map with every colour it offers in play, the humans' at the controls.
void Load(const std::string& path, const Maps::FileInfo& info) {
  Settings::Get().GetPlayers().Init(info.kingdom_colors);
  for (const auto& player : Settings::Get().GetPlayers())
    player->SetControl((info.GetHumanColors() & player->color) != 0 ? Game::CONTROL_HUMAN : Game::CONTROL_AI);
  Settings::Get().SetCurrentColor(Color::GetFirst(info.kingdom_colors));
  world.LoadScenario(path);
}

std::int32_t At(int x, int y) { return x + y * world.w(); }

class SampleMaps : public ::testing::Test {
 protected:
  void TearDown() override {
    world.Clear();
    Settings::Get().SetExpansionData(false);
  }

  // Writes the sample map of that name and loads it as Load does.
  void LoadSample(const std::string& name, Maps::FileInfo& info) {
    const std::vector<SampleMap> maps = SampleData::BuildSampleMaps();
    const auto map = std::ranges::find(maps, name, &SampleMap::file_name);
    ASSERT_NE(map, maps.end()) << name;
    const std::string path = WriteMap(dir_, *map);
    ASSERT_TRUE(info.ReadHeader(path));
    Load(path, info);
  }

  // Loads each sample map in turn, with the expansion's archive read as the sample data's game reads it, and hands
  // it to check.
  void ForEveryMap(const std::function<void(const SampleMap&, const Maps::FileInfo&)>& check) {
    Settings::Get().SetExpansionData(true);
    for (const SampleMap& map : SampleData::BuildSampleMaps()) {
      const std::string path = WriteMap(dir_, map);
      Maps::FileInfo info;
      ASSERT_TRUE(info.ReadHeader(path));
      Load(path, info);
      check(map, info);
      world.Clear();
    }
  }

  TempProgramDir dir_;
};

TEST_F(SampleMaps, EveryMapLoadsWithItsKingdomsCastlesAndHeroes) {
  const std::vector<SampleMap> maps = SampleData::BuildSampleMaps();
  ASSERT_EQ(maps.size(), std::size(kMaps));
  std::set<std::uint8_t> races;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const Expected& expected = kMaps[i];
    SCOPED_TRACE(expected.file);
    ASSERT_EQ(maps[i].file_name, expected.file);
    const std::string path = WriteMap(dir_, maps[i]);

    Maps::FileInfo info;
    ASSERT_TRUE(info.ReadHeader(path));
    EXPECT_EQ(info.size_w, expected.size);
    EXPECT_EQ(info.size_h, expected.size);
    EXPECT_EQ(info.GetHumanColors(), expected.humans);
    EXPECT_EQ(info.AllowComputerColors(), expected.computers);
    EXPECT_FALSE(info.name.empty());

    Load(path, info);
    EXPECT_EQ(world.w(), expected.size);
    EXPECT_EQ(world.GetCastles().size(), expected.castles);
    const Colors colors(info.kingdom_colors);
    ASSERT_EQ(colors.size(), expected.races.size());
    for (std::size_t k = 0; k < colors.size(); ++k) {
      const Kingdom& kingdom = world.GetKingdom(colors[k]);
      SCOPED_TRACE(Color::String(colors[k]));
      ASSERT_EQ(kingdom.GetCastles().size(), 1u);
      EXPECT_EQ(kingdom.GetCastles().front()->GetRace(), expected.races[k]);
      EXPECT_TRUE(kingdom.GetCastles().front()->isCastle());
      ASSERT_EQ(kingdom.GetHeroes().size(), expected.heroes[k]);
      EXPECT_EQ(kingdom.GetHeroes().front()->GetRace(), expected.races[k]);
      races.insert(expected.races[k]);
    }
    // Each kingdom's first hero finds a way by land to the next kingdom's castle, on every map but the
    // islands of the hot seat, where blue and green share one shore.
    const std::size_t reach = expected.humans == kMaps[1].humans ? 2 : colors.size();
    for (Maps::Tiles& tile : world.GetAllTiles()) tile.ClearFog(Color::ALL);
    for (std::size_t k = 0; k < reach; ++k) {
      const Heroes* hero = world.GetKingdom(colors[k]).GetHeroes().front();
      const Castle* castle = world.GetKingdom(colors[(k + 1) % reach]).GetCastles().front();
      std::list<PathStep> route;
      EXPECT_TRUE(HeroPath::Find(&route, hero->GetIndex(), castle->GetIndex(), 0, hero))
          << Color::String(colors[k]) << " to " << Color::String(colors[(k + 1) % reach]);
    }
    world.Clear();
  }
  EXPECT_EQ(races.size(), 6u);
}

TEST_F(SampleMaps, TwoRunsWriteTheSameBytes) {
  const std::vector<SampleMap> first = SampleData::BuildSampleMaps();
  const std::vector<SampleMap> second = SampleData::BuildSampleMaps();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].bytes, second[i].bytes) << first[i].file_name;
}

// The scattered guards come out of one sequence of numbers: each takes its size and then its kind, whichever compiler
// built the writer, so every build plays the same map from the same seed.
TEST_F(SampleMaps, ScatteredGuardsHaveTheSameKindAndSizeInEveryBuild) {
  struct Guard {
    int x, y;
    Monster::monster_t monster;
    std::uint16_t count;
  };
  // clang-format off
  constexpr Guard kGuards[] = {
  //  x   y  monster           count
    {58,  5, Monster::PEASANT,     8},
    {72,  5, Monster::GOBLIN,      5},
    {29,  6, Monster::PEASANT,    10},
  };
  // clang-format on
  Maps::FileInfo info;
  ASSERT_NO_FATAL_FAILURE(LoadSample("curiosity_road.mp2", info));
  for (const Guard& guard : kGuards) {
    const Maps::Tiles& tile = world.GetTiles(At(guard.x, guard.y));
    ASSERT_EQ(tile.GetObject(), MP2::OBJ_MONSTER) << guard.x << ", " << guard.y;
    EXPECT_EQ(tile.GetQuantity3(), guard.monster) << guard.x << ", " << guard.y;
    EXPECT_EQ(tile.GetMonsterCount(), guard.count) << guard.x << ", " << guard.y;
  }
}

// The small map's objects are what the game makes of their sprites: a mine of
// its resource, a guard of its size, the town's gate and walls, the shore.
TEST_F(SampleMaps, SmallMapObjectsMeanWhatTheyShow) {
  const SampleMap map = SampleData::BuildSampleMaps().front();
  const std::string path = WriteMap(dir_, map);
  Maps::FileInfo info;
  ASSERT_TRUE(info.ReadHeader(path));
  Load(path, info);

  EXPECT_EQ(world.GetTiles(At(18, 16)).GetMineResource(), Resource::GOLD);
  EXPECT_EQ(world.GetTiles(At(12, 14)).GetMineResource(), Resource::ORE);
  EXPECT_EQ(world.GetTiles(At(13, 18)).GetObject(), MP2::OBJ_MONSTER);
  EXPECT_EQ(world.GetTiles(At(13, 18)).GetMonsterCount(), 12);
  EXPECT_EQ(world.GetTiles(At(10, 13)).GetQuantity1(), Resource::WOOD);
  EXPECT_EQ(world.GetTiles(At(19, 13)).GetObject(), MP2::OBJ_ARTIFACT);

  EXPECT_EQ(world.GetTiles(At(8, 10)).GetObject(), MP2::OBJ_CASTLE);
  EXPECT_TRUE(world.GetTiles(At(8, 10)).isPassable(nullptr, Heading::BOTTOM, true));
  EXPECT_FALSE(world.GetTiles(At(7, 10)).isPassable(nullptr, Heading::BOTTOM, true));
  EXPECT_EQ(world.GetTiles(At(2, 10)).GetObject(), MP2::OBJ_COAST);
  EXPECT_EQ(world.GetTiles(At(8, 12)).GetObject(), MP2::OBJ_HEROES);
  EXPECT_EQ(world.GetUltimateArtifactIndex(), At(18, 26));

  // Taking the red town wins, and so does defeating every enemy.
  EXPECT_EQ(info.ConditionWins(), Maps::WINS_TOWN | Maps::WINS_ALL);
  const Castle* target = world.GetCastle(info.WinsMapsIndexObject());
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetColor(), Color::RED);
}

TEST_F(SampleMaps, HotSeatMapAlliesTheFirstTwoColours) {
  const SampleMap map = SampleData::BuildSampleMaps().at(1);
  Maps::FileInfo info;
  ASSERT_TRUE(info.ReadHeader(WriteMap(dir_, map)));
  EXPECT_TRUE(info.isMultiPlayerMap());
  EXPECT_EQ(info.unions[0], Color::BLUE | Color::GREEN);
  EXPECT_EQ(info.unions[1], Color::BLUE | Color::GREEN);
  EXPECT_EQ(info.unions[3], Color::YELLOW);
}

// The tour map keeps its stories, and the objects whose handlers look for a
// sprite find it.
TEST_F(SampleMaps, TourMapHoldsItsStoriesAndObjectSprites) {
  Maps::FileInfo info;
  ASSERT_NO_FATAL_FAILURE(LoadSample("curiosity_road.mp2", info));

  EXPECT_NE(world.GetSignText(At(10, 13)).find("Curiosity Road"), std::string::npos);
  EXPECT_EQ(world.GetTileEvents().size(), 1u);
  ASSERT_NE(world.GetSphinxRiddle(At(14, 13)), nullptr);
  EXPECT_EQ(world.GetDatedEvents().size(), 1u);
  const auto& rumors = world.GetRumors();
  EXPECT_TRUE(std::any_of(rumors.begin(), rumors.end(),
                          [](const std::string& r) { return r.find("sphinx") != std::string::npos; }));
  EXPECT_NE(world.GetJailedHero(At(16, 15)), nullptr);

  std::set<std::uint8_t> mines;
  for (int x = 18; x <= 30; x += 3) mines.insert(world.GetTiles(At(x, 13)).GetMineResource());
  EXPECT_EQ(mines, (std::set<std::uint8_t>{Resource::ORE, Resource::SULFUR, Resource::CRYSTAL, Resource::GEMS,
                                           Resource::GOLD}));
  for (const std::uint8_t object :
       {MP2::OBJ_SKELETON, MP2::OBJ_CAMPFIRE, MP2::OBJ_OASIS, MP2::OBJ_STANDINGSTONES, MP2::OBJ_ARTESIANSPRING,
        MP2::OBJ_WATERINGHOLE, MP2::OBJ_WHIRLPOOL, MP2::OBJ_WATERCHEST, MP2::OBJ_FLOTSAM, MP2::OBJ_SHIPWRECKSURVIVOR}) {
    const auto& tiles = world.GetAllTiles();
    const auto tile =
        std::find_if(tiles.begin(), tiles.end(), [object](const Maps::Tiles& t) { return t.GetObject() == object; });
    ASSERT_NE(tile, tiles.end()) << MP2::String(object);
    EXPECT_NE(tile->FindObjectAddon(object), nullptr) << MP2::String(object);
  }
}

// Whether a hero acts on what the tile holds, from land or from a boat.
bool isSite(const Maps::Tiles& tile) {
  const std::uint8_t object = tile.GetObject();
  return object != MP2::OBJ_HEROES && object != MP2::OBJ_COAST &&
         (MP2::isLandActionObject(object) || MP2::isWaterActionObject(object));
}

// Whether the hero that acts on the site where it lies sails: what lies at sea is visited from a boat, what lies on
// land and a boat from the shore; nothing for a site that no hero acts on where it lies.
std::optional<bool> isVisitedAfloat(const Maps::Tiles& site) {
  const bool water = site.GetGround() == Maps::Ground::WATER;
  if (site.GetObject() == MP2::OBJ_BOAT) return false;
  if (MP2::isActionObject(site.GetObject(), water)) return water;
  return std::nullopt;
}

// The hero on the tile, as a walk that ends there leaves it.
void Stand(Heroes& hero, std::int32_t index, bool afloat) {
  hero.JumpToIndex(index, hero.GetSaveObject(), world.GetTiles(index).GetObject());
  hero.SetShipMaster(afloat);
}

// Whether a hero may end a move on the tile: one a walk can enter from some side, where it may stop for want of
// move points, or a site it stands on once it has acted there.
bool isFoothold(const Maps::Tiles& tile, bool afloat) {
  const std::uint8_t object = tile.GetObject();
  if ((tile.GetGround() == Maps::Ground::WATER) != afloat || object == MP2::OBJ_HEROES || object == MP2::OBJ_BOAT)
    return false;
  if (MP2::isActionObject(object, afloat)) return !MP2::isStayFrontObject(object);
  return (tile.GetPassableSides(nullptr, false) & ~Maps::kNoSideBit) != 0;
}

std::string PlaceOf(const Maps::Tiles& tile) {
  return std::to_string(tile.GetIndex() % world.w()) + ", " + std::to_string(tile.GetIndex() / world.w());
}

// Whether the game routes a hero across the tile a site is visited on, from a tile beside it where the hero stands
// to another (a route may end there).
bool isCrossed(const Maps::Tiles& site, Heroes& hero) {
  const bool afloat = isVisitedAfloat(site).value_or(false);
  const std::int32_t home = hero.GetIndex();
  const bool home_afloat = hero.isShipMaster();
  std::vector<std::int32_t> footholds;
  for (std::uint16_t d = Heading::TOP_LEFT; d < Heading::CENTER; d <<= 1) {
    if (!Maps::isValidDirection(site.GetIndex(), d)) continue;
    const Maps::Tiles& near = world.GetTiles(Maps::GetDirectionIndex(site.GetIndex(), d));
    if (isFoothold(near, afloat)) footholds.push_back(near.GetIndex());
  }
  bool crossed = false;
  for (const std::int32_t from : footholds) {
    Stand(hero, from, afloat);
    for (const std::int32_t to : footholds) {
      std::list<PathStep> route;
      if (from == to || !HeroPath::Find(&route, from, to, 0, &hero)) continue;
      route.pop_back();
      crossed |=
          std::ranges::any_of(route, [&site](const PathStep& step) { return step.GetIndex() == site.GetIndex(); });
    }
  }
  Stand(hero, home, home_afloat);
  return crossed;
}

// The sites that the kingdoms' heroes come to from where they start, each by the kind of hero that visits it: on
// foot over land, boarding a boat from the shore beside it, afloat from there and ashore again at a coast. A site
// once dealt with is left behind: a guard beaten, a chest picked up, a mine stood on.
std::set<std::int32_t> SitesReached(Heroes& hero, const std::vector<std::int32_t>& starts) {
  const std::int32_t home = hero.GetIndex();
  const std::size_t size = world.GetAllTiles().size();
  std::vector<bool> seen(2 * size);
  std::vector<std::pair<std::int32_t, bool>> queue;
  for (const std::int32_t start : starts) {
    seen[static_cast<std::size_t>(start)] = true;
    queue.emplace_back(start, false);
  }
  std::set<std::int32_t> reached;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const auto [at, afloat] = queue[next];
    Stand(hero, at, afloat);
    for (std::uint16_t d = Heading::TOP_LEFT; d < Heading::CENTER; d <<= 1) {
      if (!Maps::isValidDirection(at, d)) continue;
      const std::int32_t to = Maps::GetDirectionIndex(at, d);
      // A search a few steps deep finds the step itself where the game allows it and nothing round costs less.
      std::list<PathStep> route;
      if (!HeroPath::Find(&route, at, to, 4, &hero) || route.size() != 1) continue;
      const Maps::Tiles& tile = world.GetTiles(to);
      bool aboard = afloat;
      if (afloat && tile.GetObject() == MP2::OBJ_COAST)
        aboard = false;
      else if (isSite(tile) && isVisitedAfloat(tile) == afloat) {
        reached.insert(to);
        aboard = afloat || tile.GetObject() == MP2::OBJ_BOAT;
      } else if (!tile.isPassable(&hero, Heading::Reflect(d), false))
        continue;
      const std::size_t state = static_cast<std::size_t>(to) + (aboard ? size : 0);
      if (seen[state]) continue;
      seen[state] = true;
      queue.emplace_back(to, aboard);
    }
  }
  Stand(hero, home, false);
  return reached;
}

// Every site of every map is one a hero can come to and stops at: the kingdoms' heroes reach it, by land or by the
// maps' boats, as the kind of hero that visits it, and the game routes no hero across it from a tile beside it where
// a hero may stand to another, neither as the map starts nor once its abandoned mines are restored.
TEST_F(SampleMaps, EverySiteIsReachedAndNoRouteRunsOverIt) {
  std::vector<std::string> faults;
  ForEveryMap([&](const SampleMap& map, const Maps::FileInfo& info) {
    for (Maps::Tiles& tile : world.GetAllTiles()) tile.ClearFog(Color::ALL);
    std::vector<std::int32_t> starts;
    for (const Color::color_t color : Colors(info.kingdom_colors))
      for (const Heroes* hero : world.GetKingdom(color).GetHeroes()) starts.push_back(hero->GetIndex());
    std::vector<std::int32_t> sites;
    for (const Maps::Tiles& tile : world.GetAllTiles())
      if (isSite(tile)) sites.push_back(tile.GetIndex());
    Heroes& hero = *world.GetKingdom(Color::GetFirst(info.kingdom_colors)).GetHeroes().front();
    auto fault = [&](std::int32_t index, const std::string& what) {
      const Maps::Tiles& tile = world.GetTiles(index);
      faults.push_back(map.file_name + ": " + MP2::String(tile.GetObject()) + " at " + PlaceOf(tile) + " " + what);
    };

    const std::set<std::int32_t> reached = SitesReached(hero, starts);
    std::vector<std::int32_t> abandoned;
    for (const std::int32_t index : sites) {
      if (!isVisitedAfloat(world.GetTiles(index)))
        fault(index, "lies where no hero acts on it");
      else if (!reached.contains(index))
        fault(index, "is out of reach");
      if (isCrossed(world.GetTiles(index), hero)) fault(index, "is crossed");
      if (world.GetTiles(index).GetObject() == MP2::OBJ_ABANDONEDMINE) abandoned.push_back(index);
    }
    for (const std::int32_t index : abandoned) {
      RestoreAbandonedMine(hero, index);
      if (isCrossed(world.GetTiles(index), hero)) fault(index, "is crossed once restored");
    }
  });
  std::string list;
  for (const std::string& fault : faults) list += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << faults.size() << " sites a hero cannot come to or does not stop at:" << list;
}

bool HasSprite(const Maps::Tiles& tile, ICN::icn_t icn, std::uint8_t index) {
  return std::ranges::any_of(tile.GetLevel1Addons(),
                             [&](const Maps::TilesAddon& addon) { return addon.isICN(icn) && addon.index == index; });
}

// A mine stands on a body of its ground's file, as a restored abandoned mine does: the dirt file's on dirt, the
// grass file's elsewhere.
TEST_F(SampleMaps, EveryMineStandsOnTheBodyOfItsGround) {
  int on_dirt = 0;
  ForEveryMap([&](const SampleMap& map, const Maps::FileInfo&) {
    for (const Maps::Tiles& tile : world.GetAllTiles()) {
      if (tile.GetObject() != MP2::OBJ_MINES) continue;
      const bool dirt = tile.GetGround() == Maps::Ground::DIRT;
      on_dirt += dirt ? 1 : 0;
      EXPECT_TRUE(dirt ? HasSprite(tile, ICN::MTNDIRT, 112) : HasSprite(tile, ICN::MTNGRAS, 82))
          << "mine at " << PlaceOf(tile) << " of " << map.file_name;
    }
  });
  EXPECT_GT(on_dirt, 0);
}

// The tour's abandoned mine, restored, is a gold mine where it stood: a mine's body and right piece under the mark
// of gold, the flag of the colour that took it on its tile, the mine's code beside it, and still no way across.
TEST_F(SampleMaps, TheTourAbandonedMineRestoresToAGoldMine) {
  Maps::FileInfo info;
  ASSERT_NO_FATAL_FAILURE(LoadSample("curiosity_road.mp2", info));
  for (Maps::Tiles& tile : world.GetAllTiles()) tile.ClearFog(Color::ALL);
  const std::int32_t index = At(62, 20);
  Maps::Tiles& mine = world.GetTiles(index);
  ASSERT_EQ(mine.GetObject(), MP2::OBJ_ABANDONEDMINE);
  Heroes& hero = *world.GetKingdom(Color::BLUE).GetHeroes().front();
  EXPECT_FALSE(isCrossed(mine, hero));

  RestoreAbandonedMine(hero, index);
  EXPECT_EQ(mine.GetObject(), MP2::OBJ_MINES);
  EXPECT_EQ(mine.GetMineResource(), Resource::GOLD);
  EXPECT_EQ(world.GetCaptureColor(index), Color::BLUE);
  const Maps::TilesAddon* flag = mine.FindLevel2AddonByICN(ICN::FLAG32);
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->index, 14 + Color::GetIndex(Color::BLUE));
  EXPECT_TRUE(HasSprite(mine, ICN::MTNGRAS, 82));
  EXPECT_TRUE(HasSprite(world.GetTiles(At(63, 20)), ICN::MTNGRAS, 83));
  EXPECT_EQ(world.GetTiles(At(61, 20)).GetObject(), MP2::OBJN_MINES);
  EXPECT_EQ(world.GetTiles(At(63, 20)).GetObject(), MP2::OBJN_MINES);
  EXPECT_FALSE(isCrossed(mine, hero));
}

// A hero who picks up a chest, a heap or an artifact takes every sprite of it off the map and leaves its tile open.
TEST_F(SampleMaps, APickedUpObjectLeavesNothingBehind) {
  int picked = 0;
  ForEveryMap([&](const SampleMap& map, const Maps::FileInfo&) {
    for (Maps::Tiles& tile : world.GetAllTiles()) {
      if (!MP2::isPickupObject(tile.GetObject())) continue;
      ++picked;
      const std::string what = MP2::String(tile.GetObject()) + " at " + PlaceOf(tile) + " of " + map.file_name;
      const Maps::TilesAddon* sprite = tile.FindObjectAddon(tile.GetObject());
      if (sprite == nullptr) {
        ADD_FAILURE() << what << " stands on no sprite the game takes for it";
        continue;
      }
      const std::uint32_t uniq = sprite->uniq;
      TakeObjectOff(tile, true);
      EXPECT_TRUE(tile.isPassable(nullptr, Maps::kNoSide, true)) << what;
      for (const Maps::Tiles& other : world.GetAllTiles())
        for (const auto* addons : {&other.GetLevel1Addons(), &other.GetLevel2Addons()})
          for (const Maps::TilesAddon& addon : *addons)
            EXPECT_NE(addon.uniq, uniq) << what << " leaves a sprite at " << PlaceOf(other);
    }
  });
  EXPECT_GT(picked, 0);
}

// What floats or stands in the sea is painted in open water, so it lies on water wherever a map places it.
TEST_F(SampleMaps, ThingsOfTheSeaStandOnWater) {
  const std::set<std::uint8_t> afloat = {
      MP2::OBJ_BOTTLE,       MP2::OBJ_WATERCHEST, MP2::OBJ_FLOTSAM,     MP2::OBJ_SHIPWRECKSURVIVOR,
      MP2::OBJ_WHIRLPOOL,    MP2::OBJ_BUOY,       MP2::OBJ_MERMAID,     MP2::OBJ_SIRENS,
      MP2::OBJ_DERELICTSHIP, MP2::OBJ_BOAT,       MP2::OBJ_MAGELLANMAPS};
  std::set<std::uint8_t> found;
  ForEveryMap([&](const SampleMap& map, const Maps::FileInfo&) {
    for (const Maps::Tiles& tile : world.GetAllTiles()) {
      if (!afloat.contains(tile.GetObject())) continue;
      found.insert(tile.GetObject());
      EXPECT_EQ(tile.GetGround(), Maps::Ground::WATER)
          << MP2::String(tile.GetObject()) << " at " << PlaceOf(tile) << " of " << map.file_name;
    }
  });
  EXPECT_EQ(found, afloat);
}

// The game moves only the sprites that draw the object of their tile (a campfire's flames, a whirlpool's eddy) and
// those it builds to move (a fountain's water): a marker of an object without a sprite of its own, a piece of a
// wide site, a tree or a town's wall is neither the start of an animation nor one of its frames, or the game would
// draw some other object's moving picture there.
TEST_F(SampleMaps, OnlyTheSpritesOfMovingObjectsAnimate) {
  constexpr int kLongestRun = 16;
  auto isAnimated = [](const Maps::TilesAddon& addon) {
    const ICN::icn_t icn = Maps::IcnOfAddonObject(addon.object);
    for (int start = std::max(0, addon.index - kLongestRun); start <= addon.index; ++start)
      for (std::uint32_t tick = 0; tick < kLongestRun; ++tick) {
        const std::uint16_t frame = ICN::GetAnimationFrame(icn, static_cast<std::uint16_t>(start), tick, 1);
        if (start == addon.index ? frame != 0 : frame == addon.index) return true;
      }
    return false;
  };
  int still = 0;
  ForEveryMap([&](const SampleMap& map, const Maps::FileInfo&) {
    for (const Maps::Tiles& tile : world.GetAllTiles())
      for (const auto* addons : {&tile.GetLevel1Addons(), &tile.GetLevel2Addons()})
        for (const Maps::TilesAddon& addon : *addons) {
          if (&addon == tile.FindObjectAddon(tile.GetObject()) ||
              Maps::IcnOfAddonObject(addon.object) >= ICN::kFirstGenerated)
            continue;
          ++still;
          EXPECT_FALSE(isAnimated(addon))
              << ICN::GetString(Maps::IcnOfAddonObject(addon.object)) << " " << int{addon.index} << " on "
              << MP2::String(tile.GetObject()) << " at " << PlaceOf(tile) << " of " << map.file_name;
        }
  });
  EXPECT_GT(still, 0);
}

// What the new-game menus offer from the sample maps' folder.
TEST_F(SampleMaps, MenusOfferTheRightMapsForOneOrSeveralHumans) {
  const TempProgramDir maps_home;
  std::filesystem::create_directories(maps_home.Path() / "maps");
  for (const SampleMap& map : SampleData::BuildSampleMaps()) {
    std::ofstream out(maps_home.Path() / "maps" / map.file_name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(map.bytes.data()), static_cast<std::streamsize>(map.bytes.size()));
  }
  Settings::Get().SetLocalPrefix(maps_home.Path().c_str());
  auto names = [](bool multi, std::uint8_t players, bool expansion) {
    Settings::Get().SetPreferredCountPlayers(players);
    Settings::Get().SetExpansionData(expansion);
    std::vector<Maps::FileInfo> found;
    Maps::ScanScenarioFiles(found, multi);
    std::vector<std::string> list;
    for (const Maps::FileInfo& info : found) list.push_back(info.name);
    return list;
  };
  using List = std::vector<std::string>;
  EXPECT_EQ(names(false, 0, false), (List{"Curiosity Road", "First Steps", "Six Crowns", "Twin Fords"}));
  EXPECT_EQ(names(false, 0, true),
            (List{"Ash and Stars", "Curiosity Road", "First Steps", "Six Crowns", "Twin Fords"}));
  EXPECT_EQ(names(true, 2, false), (List{"Six Crowns", "Strait of Tides"}));
  EXPECT_EQ(names(true, 6, false), (List{"Six Crowns"}));
  Settings::Get() = Settings();
}

}  // namespace
