/*
 * Checks the town picture: the order buildings are drawn in, their rectangles for each race and
 * origin, the fade of a new building and which building the cursor finds. BuildingCache is built
 * from a castle and an origin, and the fade and cursor tests pass it back to the castle. Time is
 * the virtual clock, so durations can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/local_event.h"
#include "gui/answer.h"
#include "support/virtual_sdl.h"
#include "town/castle_screen_fixture.h"
#include "town/town_view.h"

namespace {
// What a building without a place yields. The origin is not added to it: it stays at -1, -1 even
// for an origin of (5, 5).
constexpr Rect kNoRect{-1, -1, 0, 0};

// A building that is absent gets order.size(), which is why the test first asserts that the
// upgrade is in the list.
std::ptrdiff_t PlaceIn(const std::vector<std::uint32_t>& order, std::uint32_t building) {
  return std::find(order.begin(), order.end(), building) - order.begin();
}
}  // namespace

TEST_F(CastleScreenTest, WarlockDrawsItsDwelling4UpgradeBehindTheDwelling) {
  std::vector<std::uint32_t> order;
  Town(Race::WARLOCK).FillDrawOrder(order);
  ASSERT_LT(PlaceIn(order, DWELLING_UPGRADE4), std::ptrdiff_t(order.size()));
  // Earlier in the order means drawn first, and so behind what comes later.
  EXPECT_LT(PlaceIn(order, DWELLING_UPGRADE4), PlaceIn(order, DWELLING_MONSTER4));
  EXPECT_EQ(order.back(), BUILD_NOTHING);
}

TEST_F(CastleScreenTest, ShrineHasAPlaceOnlyWithTheExpansion) {
  Settings::Get().SetExpansionData(false);
  const Castle& necropolis = Town(Race::NECROMANCER);
  const CastleDialog::BuildingCache plain(necropolis, Point(0, 0));
  EXPECT_EQ(plain.GetRect(BUILD_SHRINE), kNoRect);
  Settings::Get().SetExpansionData(true);
  const CastleDialog::BuildingCache expansion(necropolis, Point(10, 20));
  EXPECT_EQ(expansion.GetRect(BUILD_SHRINE), Rect(463, 56, 55, 96));
}

TEST_F(CastleScreenTest, RectanglesFollowTheRaceAndTheOrigin) {
  EXPECT_EQ(CastleDialog::GetBuildingRect(Race::KNIGHT, DWELLING_UPGRADE6, Point(5, 5)), Rect(470, 90, 175, 110));
  EXPECT_EQ(CastleDialog::GetBuildingRect(Race::WARLOCK, DWELLING_UPGRADE7, Point(0, 0)), Rect(98, 25, 55, 229));
  EXPECT_EQ(CastleDialog::GetBuildingRect(Race::KNIGHT, BUILD_LEFTTURRET, Point(5, 5)), kNoRect);
  EXPECT_EQ(CastleDialog::GetBuildingRect(Race::NECROMANCER, BUILD_TAVERN, Point(5, 5)), kNoRect);
  EXPECT_EQ(CastleDialog::GetBuildingRect(Race::NONE, BUILD_CASTLE, Point(5, 5)), kNoRect);
  // Unlike a missing building, an area without a town picture is empty but still moved to the
  // origin.
  EXPECT_EQ(CastleDialog::GetTownArea(Race::MULTI, Point(5, 5)), Rect(5, 5, 0, 0));
}

TEST_F(CastleScreenTest, FadeInSkipsABuildingAlreadyBuilt) {
  Castle& castle = Town(Race::KNIGHT);
  castle.SetBuildings(BUILD_CASTLE | BUILD_WELL);
  CastleDialog::BuildingCache cache(castle, Point(0, 0));
  const std::uint32_t start = VirtualSdl::Now();
  castle.FadeInBuilding(Point(0, 0), cache, BUILD_WELL);  // an empty script would fail a loop
  EXPECT_EQ(VirtualSdl::Now(), start);

  // An unbuilt building blends in over 25 steps of 130 ms.
  ScriptedInput::Idle(400);
  castle.FadeInBuilding(Point(0, 0), cache, BUILD_STATUE);
  // 25 steps take 3250 ms; the bounds leave one step less, 3120, and just under two more, 3510.
  EXPECT_GE(VirtualSdl::Now() - start, 24u * 130u);
  EXPECT_LT(VirtualSdl::Now() - start, 27u * 130u);
}

TEST_F(CastleScreenTest, OutlineFollowsOnlyTheBuiltGuildLevel) {
  Castle& castle = Town(Race::KNIGHT);
  castle.SetBuildings(BUILD_CASTLE | BUILD_THIEVESGUILD | BUILD_MAGEGUILD1 | BUILD_MAGEGUILD2 | BUILD_MAGEGUILD3);
  CastleDialog::BuildingCache cache(castle, Point(0, 0));
  // The move is only queued; HandleEvents has to take it in before the castle is asked what lies
  // under the cursor.
  auto under = [&](int x, int y) {
    ScriptedInput::MouseMove(x, y);
    LocalEvent::Get().HandleEvents(false);
    return castle.GetBuildingUnderCursor(cache);
  };
  EXPECT_EQ(under(420, 110), BUILD_MAGEGUILD3);
  EXPECT_EQ(under(420, 170), BUILD_MAGEGUILD3);  // inside the level-1 rectangle too
  EXPECT_EQ(under(20, 150), BUILD_NOTHING);      // the Thieves' Guild
  EXPECT_EQ(under(420, 60), BUILD_NOTHING);      // above the built levels
}

TEST_F(CastleScreenTest, ATownOfNoPlayableRaceShowsAnEmptyView) {
  Castle odd(30, 30, Race::MULTI);
  odd.ChangeColor(Color::BLUE);
  odd.SetBuildings(BUILD_CASTLE | BUILD_WELL | DWELLING_MONSTER1);
  const CastleDialog::BuildingCache cache(odd, Point(0, 0));
  // Three buildings are set, but the cache holds one entry, and the castle has no rectangle. The
  // click therefore hits nothing, and Escape ends the screen with CANCEL.
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.GetRect(BUILD_CASTLE), kNoRect);
  ScriptedInput::Click(100, 100);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(odd.ShowScreen(false), Answer::CANCEL);
}
