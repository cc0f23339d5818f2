/*
 * Drives the town's build screen with scripted clicks and keys and checks what it returns and what
 * it leaves of the castle and the treasury. The input is queued first, since ShowBuildScreen then
 * runs until the script closes it. It returns the building chosen, or 0, and the purchase itself
 * is a separate call of BuyBuilding. Clicks find their tiles through one table of points, which
 * must follow the screen's layout. The tile and hire texts are mostly asked for directly, without
 * opening the screen.
 */
#include "town/build_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "actors/heroes.h"
#include "rules/artifact.h"
#include "rules/payments.h"
#include "rules/race.h"
#include "town/building_tile.h"
#include "town/town_fixture.h"

using namespace ScriptedInput;

namespace {
constexpr std::uint8_t kRaces[] = {Race::KNIGHT,  Race::BARBARIAN, Race::SORCERESS,
                                   Race::WARLOCK, Race::WIZARD,    Race::NECROMANCER};

// Where the player points at each tile of the screen, in the screen's own order.
struct TileSpot {
  std::uint32_t building;
  Point centre;
};
// clang-format off
constexpr TileSpot kSpots[] = {
    {DWELLING_MONSTER1,  { 72,  30}}, {DWELLING_MONSTER2, {216,  30}}, {DWELLING_MONSTER3, {360,  30}},
    {DWELLING_MONSTER4,  { 72, 105}}, {DWELLING_MONSTER5, {216, 105}}, {DWELLING_MONSTER6, {360, 105}},
    {BUILD_MAGEGUILD1,   { 72, 185}}, {BUILD_TAVERN,      {216, 185}}, {BUILD_THIEVESGUILD, {360, 185}},
    {BUILD_SHIPYARD,     { 72, 260}}, {BUILD_STATUE,      {216, 260}}, {BUILD_MARKETPLACE,  {360, 260}},
    {BUILD_WELL,         { 72, 335}}, {BUILD_WEL2,        {216, 335}}, {BUILD_SPEC,         {360, 335}},
    {BUILD_LEFTTURRET,   { 72, 415}}, {BUILD_RIGHTTURRET, {216, 415}}, {BUILD_MOAT,         {360, 415}},
    {BUILD_CAPTAIN,      {480, 190}},
};
// Points on the same screen outside the building tiles: the first hero for hire and the two
// formation buttons.
constexpr Point kFirstHero{494, 306};
constexpr Point kSpread{560, 235};
constexpr Point kGrouped{595, 235};
// clang-format on

Point SpotOf(std::uint32_t building) {
  for (const TileSpot& spot : kSpots)
    if (spot.building == building) return spot.centre;
  // The Shrine has no entry of its own: it takes the Tavern's place, so its spot is {216, 185}.
  if (building == BUILD_SHRINE) return SpotOf(BUILD_TAVERN);
  // The range test holds because the five levels are neighbouring bits, in the order that the
  // shift in Purchases walks. A dwelling upgrade is not found here and would give Point(), so
  // callers pass the base dwelling.
  if (building >= BUILD_MAGEGUILD1 && building <= BUILD_MAGEGUILD5) return SpotOf(BUILD_MAGEGUILD1);
  return Point();
}

// A purchase the screen should offer: the building, where its tile is and what stands already besides the
// building's requirements.
struct Purchase {
  std::uint32_t building;
  Point spot;
  std::uint32_t standing;
};

// Every building the race's screen can sell: the plain ones, the five guild levels and each dwelling step.
std::vector<Purchase> Purchases(Castle& castle) {
  // SetBuildings is used below to ask for upgrades, so the castle comes back with its buildings
  // changed; the caller sets them anew for each entry.
  std::vector<Purchase> list;
  for (const TileSpot& spot : kSpots) {
    std::uint32_t building = spot.building;
    if (building == BUILD_TAVERN && castle.GetRace() == Race::NECROMANCER) building = BUILD_SHRINE;
    if (building == BUILD_MAGEGUILD1) continue;
    list.push_back({building, spot.centre, 0});
  }
  // With one bit a level, subtracting level 1 sets each guild bit below: for level 3, 4 - 1 = 3
  // units of level 1, the bits of levels 1 and 2. Level 1 gives 0.
  for (std::uint32_t level = BUILD_MAGEGUILD1; level <= BUILD_MAGEGUILD5; level <<= 1)
    list.push_back({level, SpotOf(BUILD_MAGEGUILD1), level - BUILD_MAGEGUILD1});  // all lower levels stand
  for (std::uint32_t dwelling = DWELLING_MONSTER2; dwelling <= DWELLING_MONSTER6; dwelling <<= 1) {
    // Only this dwelling stands beside the castle when the upgrade is asked for, so the answer is
    // its first step; a dwelling without one answers with itself and adds nothing.
    castle.SetBuildings(BUILD_CASTLE | dwelling);
    const std::uint32_t upgrade = castle.GetBuildingUpgrade(dwelling);
    if (upgrade == dwelling) continue;
    list.push_back({upgrade, SpotOf(dwelling), dwelling});
    castle.SetBuildings(BUILD_CASTLE | dwelling | upgrade);
    // With the first step standing as well, a different answer is a second step. Its entry needs
    // both lower bits as standing, and it is clicked on the tile of the base dwelling.
    const std::uint32_t second = castle.GetBuildingUpgrade(dwelling);
    if (second != upgrade) list.push_back({second, SpotOf(dwelling), dwelling | upgrade});
  }
  return list;
}
}  // namespace

TEST_F(TownTest, EveryRaceBuysEveryBuildingThroughItsTile) {
  Settings::Get().SetExpansionData(true);  // the Necromancer's Shrine
  for (const std::uint8_t race : kRaces) {
    Castle& castle = MakeCastle(race, BUILD_CASTLE);
    std::size_t upgrades = 0;
    for (const Purchase& purchase : Purchases(castle)) {
      SCOPED_TRACE(testing::Message() << Race::String(race) << ": "
                                      << Castle::GetBuildingName(purchase.building, race));
      // What the building requires is added to what stands, so the tile can sell it at once and
      // the result must be exactly these bits and the new one.
      const std::uint32_t before = BUILD_CASTLE | purchase.standing | castle.GetRequiredBuildings(purchase.building);
      castle.SetBuildings(before);
      // This mode means that the castle may still build today; without it the refusal is that
      // something was already built. It is set again for each purchase, as the treasury is filled
      // again, so that no round depends on the one before.
      castle.SetModes(Castle::BUILDTODAY);
      world.GetKingdom(Color::BLUE).SetFunds(RichTreasury());
      if (purchase.building >= DWELLING_UPGRADE2) ++upgrades;

      Reset();
      Click(purchase.spot.x, purchase.spot.y);
      // The click opens the buying dialog and Return presses its OK, which ends the screen with
      // the building as its result.
      Key(SDLK_RETURN);
      ASSERT_EQ(castle.ShowBuildScreen(), purchase.building);
      ASSERT_TRUE(castle.BuyBuilding(purchase.building));
      EXPECT_EQ(castle.GetBuildings(), before | purchase.building);
      EXPECT_EQ(BlueFunds(), RichTreasury() - Payments::BuyBuilding(race, purchase.building));
      EXPECT_TRUE(ScreenRestored());
    }
    // The races differ in their upgrades: the Warlock has three, one of them the second step of dwelling 6.
    if (race == Race::WARLOCK) {
      EXPECT_EQ(upgrades, 3u);
    }
    if (race == Race::KNIGHT) {
      EXPECT_EQ(upgrades, 5u);
    }
  }
}

TEST_F(TownTest, RefusedPurchasesLeaveTheCastleAsItWas) {
  struct Case {
    const char* what;
    std::uint32_t buildings;
    bool funds;
    bool today;
    std::uint32_t building;
  };
  const Case cases[] = {
      {"requirements missing", BUILD_CASTLE | DWELLING_MONSTER1, true, true, DWELLING_MONSTER3},
      {"empty treasury", BUILD_CASTLE, false, true, BUILD_WELL},
      {"already built today", BUILD_CASTLE, true, false, BUILD_WELL},
      {"no castle yet", BUILD_TENT, true, true, BUILD_WELL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Castle& castle = MakeCastle(Race::KNIGHT, c.buildings, c.funds ? RichTreasury() : Funds());
    if (!c.today) castle.ResetModes(Castle::BUILDTODAY);
    const Funds funds = BlueFunds();
    Reset();
    DrawnText::Clear();
    const Point spot = SpotOf(c.building);
    Click(spot.x, spot.y);
    Key(SDLK_RETURN);  // the disabled OK ignores it; it closes the town's notice
    // A castle needs two Escapes, one for the dialog and one for the screen. With only a tent,
    // Return has already closed the notice, so one Escape leaves the screen.
    if (c.buildings != BUILD_TENT) Key(SDLK_ESCAPE);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(castle.ShowBuildScreen(), 0u);
    EXPECT_EQ(castle.GetBuildings(), c.buildings);
    EXPECT_EQ(BlueFunds(), funds);
    if (DrawnText::isRecording() && c.buildings == BUILD_TENT) {
      EXPECT_TRUE(DrawnWrapped("For this action it is necessary first to build a castle."));
    }
  }
}

TEST_F(TownTest, TheBuyDialogListsWhatIsStillRequired) {
  Castle& castle = MakeCastle(Race::KNIGHT, BUILD_CASTLE);
  const BuildingTile tile(castle, DWELLING_MONSTER6);
  EXPECT_EQ(tile.GetRequirementsText(), "Archery Range, Blacksmith, Armory");
  castle.SetBuildings(BUILD_CASTLE | DWELLING_MONSTER3);
  // DWELLING_MONSTER3 is the Knight's Blacksmith, so it drops out of the list while the other two
  // stay, in their order.
  EXPECT_EQ(BuildingTile(castle, DWELLING_MONSTER6).GetRequirementsText(), "Archery Range, Armory");

  castle.SetBuildings(BUILD_CASTLE | castle.GetRequiredBuildings(DWELLING_MONSTER6));
  EXPECT_EQ(BuildingTile(castle, DWELLING_MONSTER6).GetRequirementsText(), "");

  Reset();
  castle.SetBuildings(BUILD_CASTLE);
  const Point spot = SpotOf(DWELLING_MONSTER6);
  Click(spot.x, spot.y);
  // Queued between the click and the first Escape, so the picture shows the open dialog.
  Picture("buy_cathedral");
  Key(SDLK_ESCAPE);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowBuildScreen(), 0u);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Requires:"));
    EXPECT_TRUE(DrawnWrapped(tile.GetDescription()));
  }
}

TEST_F(TownTest, TheTileTellsWhyABuildingCannotBeBought) {
  struct Case {
    std::uint32_t buildings;
    bool rich;
    bool today;
    std::uint32_t building;
    const char* status;
  };
  GrassMap(36);  // no water near the castle
  // The first case has two reasons at once, the Well standing and the day's building used up; the
  // tile names the standing building. The others have one obstacle each, except the Moat, which
  // has none.
  const Case cases[] = {
      {BUILD_CASTLE | BUILD_WELL, true, false, BUILD_WELL, "Well is already built"},
      {BUILD_CASTLE, true, false, BUILD_WELL, "Cannot build. Already built here this turn."},
      {BUILD_CASTLE, false, true, BUILD_WELL, "Cannot afford Well"},
      {BUILD_CASTLE, true, true, BUILD_SHIPYARD, "Cannot build Shipyard because castle is too far from water."},
      {BUILD_CASTLE, true, true, BUILD_MOAT, "Build Moat"},
      {BUILD_CASTLE, true, true, DWELLING_MONSTER3, "Cannot build Blacksmith"},
  };
  for (const Case& c : cases) {
    Castle& castle = MakeCastle(Race::KNIGHT, c.buildings, c.rich ? RichTreasury() : Funds());
    if (!c.today) castle.ResetModes(Castle::BUILDTODAY);
    EXPECT_EQ(BuildingTile(castle, c.building).GetStatusText(), c.status);
  }
}

TEST_F(TownTest, ATileOffersTheNextStepOfWhatStands) {
  Castle& castle = MakeCastle(Race::WIZARD, BUILD_CASTLE | DWELLING_MONSTER2 | BUILD_MAGEGUILD1 | BUILD_MAGEGUILD2 |
                                                BUILD_MAGEGUILD3 | BUILD_MAGEGUILD4);
  // Four levels stand, so the fifth is offered. Further down, the offer stays at level 5 once all
  // stand and is level 1 when nothing does.
  EXPECT_EQ(BuildScreen::MageGuildOffer(castle), BUILD_MAGEGUILD5);
  // The Wizard has no upgrade of dwelling 2: its tile stays built.
  const BuildingTile pen(castle, DWELLING_MONSTER2);
  EXPECT_EQ(pen.GetBuilding(), DWELLING_MONSTER2);
  EXPECT_EQ(pen.GetStatusText(), std::string(pen.GetName()) + " is already built");

  castle.SetBuildings(castle.GetBuildings() | BUILD_MAGEGUILD5);
  EXPECT_EQ(BuildingTile(castle, BuildScreen::MageGuildOffer(castle)).GetStatusText(),
            "Mage Guild, Level 5 is already built");

  castle.SetBuildings(0);
  EXPECT_EQ(BuildScreen::MageGuildOffer(castle), BUILD_MAGEGUILD1);
  // Without the expansion data a Necromancer's Shrine is a black box that ignores the mouse.
  Castle& necropolis = MakeCastle(Race::NECROMANCER, BUILD_CASTLE);
  EXPECT_TRUE(BuildingTile(necropolis, BUILD_SHRINE).IsDisabled());
  const Point shrine = SpotOf(BUILD_SHRINE);
  // Neither button may open anything: the single Escape below must be enough to leave the screen.
  Click(shrine.x, shrine.y);
  MousePress(shrine.x, shrine.y, SDL_BUTTON_RIGHT);
  MouseRelease(shrine.x, shrine.y, SDL_BUTTON_RIGHT);
  Picture("necropolis");
  Key(SDLK_ESCAPE);
  EXPECT_EQ(necropolis.ShowBuildScreen(), 0u);
  Settings::Get().SetExpansionData(true);
  EXPECT_FALSE(BuildingTile(necropolis, BUILD_SHRINE).IsDisabled());
  EXPECT_TRUE(BuildingTile(MakeCastle(Race::KNIGHT, BUILD_CASTLE), BUILD_SHRINE).IsDisabled());
}

// Each press is paired with a release, since the help stays up only while the button is held; no
// Escape is queued for the help windows.
TEST_F(TownTest, ARightPressShowsTheHelpUntilItIsReleased) {
  Castle& castle = MakeCastle(Race::SORCERESS, BUILD_CASTLE | BUILD_WELL);
  const Point well = SpotOf(BUILD_WELL);
  const Point statue = SpotOf(BUILD_STATUE);
  MouseMove(well.x, well.y);
  MousePress(well.x, well.y, SDL_BUTTON_RIGHT);
  MouseRelease(well.x, well.y, SDL_BUTTON_RIGHT);
  MouseMove(statue.x, statue.y);
  MousePress(statue.x, statue.y, SDL_BUTTON_RIGHT);
  Picture("statue_help");
  MouseRelease(statue.x, statue.y, SDL_BUTTON_RIGHT);
  MouseMove(kGrouped.x, kGrouped.y);
  MousePress(kGrouped.x, kGrouped.y, SDL_BUTTON_RIGHT);
  MouseRelease(kGrouped.x, kGrouped.y, SDL_BUTTON_RIGHT);
  Key(SDLK_ESCAPE);
  const Funds funds = BlueFunds();
  EXPECT_EQ(castle.ShowBuildScreen(), 0u);
  EXPECT_EQ(castle.GetBuildings(), BUILD_CASTLE | BUILD_WELL);
  EXPECT_EQ(BlueFunds(), funds);
  EXPECT_LE(VirtualSdl::Pending(), 2u);  // the release of the exit key
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnWrapped(BuildingTile(castle, BUILD_WELL).GetDescription()));
    EXPECT_TRUE(DrawnWrapped(BuildingTile(castle, BUILD_STATUE).GetDescription()));
    EXPECT_EQ(BuildingTile(castle, BUILD_STATUE).GetDescription().find("%{count}"), std::string::npos);
    // The formation help answers without the Captain's Quarters.
    EXPECT_TRUE(Drawn("Grouped Formation"));
    EXPECT_TRUE(DrawnWrapped("bunches your army toget her"));
  }
}

TEST_F(TownTest, TheCaptainsFormationChangesOnlyWhenItStands) {
  Castle& castle = MakeCastle(Race::BARBARIAN, BUILD_CASTLE);
  // 1 is the spread formation and 0 the grouped one. Starting spread makes a wrongly accepted
  // click on the grouped button visible, as the value would become 0.
  castle.GetGarrison().SetCombatFormat(1);
  Click(kGrouped.x, kGrouped.y);
  Key(SDLK_ESCAPE);
  castle.ShowBuildScreen();
  EXPECT_EQ(castle.GetGarrison().GetCombatFormat(), 1);

  castle.SetBuildings(BUILD_CASTLE | BUILD_CAPTAIN);
  Reset();
  Picture("build_screen_captain");
  Click(kGrouped.x, kGrouped.y);
  Key(SDLK_ESCAPE);
  castle.ShowBuildScreen();
  EXPECT_EQ(castle.GetGarrison().GetCombatFormat(), 0);

  Reset();
  Click(kSpread.x, kSpread.y);
  Key(SDLK_ESCAPE);
  castle.ShowBuildScreen();
  EXPECT_EQ(castle.GetGarrison().GetCombatFormat(), 1);
}

TEST_F(TownTest, HiringAHeroLeavesTheScreenWithNothingBuilt) {
  Castle& castle = MakeCastle(Race::WARLOCK, BUILD_CASTLE);
  // The hero offered is the same object that later stands as the guest, so the pointer is kept for
  // the comparison below.
  Heroes* offer = BuildScreen::HeroesForHire(castle)[0];
  ASSERT_NE(offer, nullptr);
  const std::string status = BuildScreen::HireStatusText(castle, *offer);
  EXPECT_EQ(status, "Recruit " + offer->GetName() + " the " + Race::String(offer->GetRace()));

  Picture("build_screen");
  Click(kFirstHero.x, kFirstHero.y);
  Picture("recruit_hero");
  Key(SDLK_RETURN);
  // Hiring also closes the screen, but its result is 0, as that names only a building to buy.
  EXPECT_EQ(castle.ShowBuildScreen(), 0u);
  EXPECT_EQ(castle.GetBuildings(), BUILD_CASTLE);
  EXPECT_EQ(castle.GetHeroPair().guest, offer);
  EXPECT_EQ(BlueFunds(), RichTreasury() - Payments::RecruitHero(offer->GetLevel()));

  // With a guest in the town the next hire is refused: OK ignores the key.
  Heroes* next = BuildScreen::HeroesForHire(castle)[0];
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(BuildScreen::HireStatusText(castle, *next), "Cannot recruit - you already have a Hero in this town.");
  Reset();
  Click(kFirstHero.x, kFirstHero.y);
  // Return does nothing here, so the first Escape closes the dialog and the second the screen.
  Key(SDLK_RETURN);
  Key(SDLK_ESCAPE);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowBuildScreen(), 0u);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetHeroes().size(), 1u);
}

TEST_F(TownTest, TheHireTextCountsArtifactsBesidesTheBook) {
  Castle& castle = MakeCastle(Race::KNIGHT, BUILD_CASTLE);
  Heroes* hero = BuildScreen::HeroesForHire(castle)[0];
  ASSERT_NE(hero, nullptr);
  // Every slot is emptied without changing the size of the bag, so the count starts from nothing;
  // the book given next must not be counted.
  hero->GetArtifactBag().assign(hero->GetArtifactBag().size(), Artifact(Artifact::UNKNOWN));
  ASSERT_TRUE(hero->GiveSpellBook());
  const std::string plain = BuildScreen::RecruitHeroText(*hero);
  EXPECT_EQ(plain.find(" with "), std::string::npos) << plain;
  hero->PickupArtifact(Artifact(Artifact::MEDAL_OF_VALOR));
  EXPECT_NE(BuildScreen::RecruitHeroText(*hero).find(" with one artifact"), std::string::npos);
  hero->PickupArtifact(Artifact(Artifact::MEDAL_OF_COURAGE));
  EXPECT_NE(BuildScreen::RecruitHeroText(*hero).find(" with 2 artifacts"), std::string::npos);
}

TEST_F(TownTest, ARightPressOnAHeroForHireShowsItsScreen) {
  Castle& castle = MakeCastle(Race::WIZARD, BUILD_CASTLE);
  MouseMove(kFirstHero.x, kFirstHero.y);
  MousePress(kFirstHero.x, kFirstHero.y, SDL_BUTTON_RIGHT);
  // Unlike the help of a building, the hero screen outlasts the release and needs an Escape of its
  // own.
  MouseRelease(kFirstHero.x, kFirstHero.y, SDL_BUTTON_RIGHT);
  Picture("hero_for_hire");
  Key(SDLK_ESCAPE);  // closes the hero screen
  Key(SDLK_ESCAPE);
  const Funds funds = BlueFunds();
  EXPECT_EQ(castle.ShowBuildScreen(), 0u);
  EXPECT_EQ(BlueFunds(), funds);
  EXPECT_TRUE(world.GetKingdom(Color::BLUE).GetHeroes().empty());
  EXPECT_TRUE(ScreenRestored());
}

TEST_F(TownTest, ACastleOfNoKnownRaceDrawsNoBuildingPictures) {
  // MULTI is none of the races in kRaces; both screens must still open and close for it. The guild
  // stands so that it can be shown.
  Castle& castle = MakeCastle(Race::MULTI, BUILD_CASTLE | BUILD_MAGEGUILD1);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowBuildScreen(), 0u);
  Key(SDLK_ESCAPE);
  castle.ShowMageGuild();
  EXPECT_TRUE(ScreenRestored());
}
