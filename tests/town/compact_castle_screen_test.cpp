/*
 * Plays castle visits on a 320 x 240 display, where the same ShowScreen call runs a set of small
 * screens joined by a column of buttons. Tests queue taps on fixed points, then start the visit
 * and compare buildings, troops and funds with what they were before. The town fixture supplies
 * the map and the helpers for guests and guardians, and this one switches the settings and the
 * display afterwards. How often a castle's name or the funds were drawn tells whether a screen was
 * opened again, so several tests count drawn texts.
 */
#include "town/compact_castle_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actors/recruit_pair.h"
#include "engine/display.h"
#include "gui/answer.h"
#include "rules/mage_guild.h"
#include "rules/payments.h"
#include "support/drawn_text.h"
#include "support/test_screen.h"
#include "town/building_tile.h"
#include "town/castle_screen_fixture.h"
#include "world/mp2.h"

namespace {
// On a 320 x 240 display the compact screens' area starts at (0, 8); these are the middles of what the player
// taps there.
// clang-format off
constexpr Point kExit{306, 27};
// The screen buttons stand in one column, 26 pixels apart from 52 down to 182; moving one in the
// layout means moving its point here too.
constexpr Point kTownButton{305, 52}, kDwellingsButton{305, 78}, kBuildingsButton{305, 104},
                kExtraButton{305, 130}, kGuildButton{305, 156}, kTavernButton{305, 182};
constexpr Point kCastleIcon{23, 21};
constexpr Point kPrevTown{69, 20}, kNextTown{250, 20};
constexpr Point kGuardianPortrait{23, 108}, kGuestPortrait{23, 161};
constexpr Point kFirstTile{69, 38}, kSecondTile{208, 38};
constexpr Point kFirstHireling{29, 49};
constexpr Point kBuySpellBook{266, 29};
// The compact troop dialog's buttons.
constexpr Point kTroopUpgrade{148, 214}, kTroopDismiss{48, 214};
// clang-format on

Point Cell(int i) { return Point(static_cast<std::int16_t>(23 + 45 * i), 63); }
// Upper is the garrison's strip and Lower the guest's. Slots are 45 pixels apart and begin one
// step right of the portraits: Upper(0) is (68, 113) and Upper(1) is (113, 113).
Point Upper(int i) { return Point(static_cast<std::int16_t>(68 + 45 * i), 113); }
Point Lower(int i) { return Point(static_cast<std::int16_t>(68 + 45 * i), 166); }

void Tap(const Point& at) { ScriptedInput::Click(at.x, at.y); }

// Counts log entries that equal the text as a whole, so a longer line containing it is not
// counted. A text drawn again adds another entry, which makes this a counter of redraws.
std::size_t TimesDrawn(const std::string& text) {
  const auto& all = DrawnText::Strings();
  return static_cast<std::size_t>(std::count(all.begin(), all.end(), text));
}

// Wrapped texts: every text drawn so far joined by spaces holds it.
bool DrawnWrapped(const std::string& text) {
  // The space after each line stands in for the one lost where the text was wrapped, so a sentence
  // split over two lines is still found. Texts drawn one after the other are joined the same way,
  // so search for wording that belongs to one message.
  std::string all;
  for (const std::string& line : DrawnText::Strings()) all += line + " ";
  return all.find(text) != std::string::npos;
}
}  // namespace

// The castle screen's map and towns on a 320 x 240 display, where the whole visit runs on the compact screens.
class CompactCastleTest : public CastleScreenTest {
 protected:
  void SetUp() override {
    // The base class sets up the map and a 640 x 480 display, so the small mode has to come after
    // it. Switching the display starts the video anew and resets the event filter, which is why
    // Game::Init runs a second time below.
    CastleScreenTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so taps meant for the small
    // layout are not played on the large one.
    ASSERT_TRUE(Settings::Get().Read(scratch_.Write("tarvex.cfg", "videomode = 320x240\n").string()));
    ASSERT_TRUE(Settings::Get().SmallScreen());
    TestScreen::Use(320, 240);
    Game::Init(nullptr);
    Settings::Get().SetCurrentColor(Color::BLUE);
  }

  // Hands out a reference to the kingdom's funds. Tests that need the amount from before a visit
  // store it in a Funds of their own; a kept reference would follow the purchase.
  static const Funds& BlueFunds() { return world.GetKingdom(Color::BLUE).GetFunds(); }
};

TEST_F(CompactCastleTest, EveryRaceOpensOnTheCompactTownScreen) {
  for (const std::uint8_t race :
       {Race::KNIGHT, Race::BARBARIAN, Race::SORCERESS, Race::WARLOCK, Race::WIZARD, Race::NECROMANCER}) {
    Castle& castle = Town(race);
    castle.SetBuildings(BUILD_CASTLE | BUILD_TAVERN | BUILD_MAGEGUILD1 | DWELLING_MONSTER1 | DWELLING_MONSTER2);
    // An amount of 14 lets the count on the dwellings bar be told apart from the growth beside it,
    // which is drawn with a plus sign.
    castle.GetDwellingCounters()[0] = 14;
    DrawnText::Clear();
    Snapshot(std::string("compact_") + Race::String(race));
    ScriptedInput::Key(SDLK_ESCAPE);
    EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL) << Race::String(race);
    EXPECT_NE(DrawnText::Find(castle.GetName()), nullptr);
    EXPECT_NE(DrawnText::Find("14"), nullptr);
    EXPECT_NE(DrawnText::Find('+' + std::to_string(castle.GetDwellingGrowth(DWELLING_MONSTER1))), nullptr);
    EXPECT_NE(DrawnText::Find("50000"), nullptr);
  }
}

TEST_F(CompactCastleTest, TheDwellingsBarRecruitsWhatIsBuiltAndPaysForIt) {
  Castle& castle = Town(Race::KNIGHT);
  castle.SetBuildings(BUILD_CASTLE | DWELLING_MONSTER1);
  castle.GetDwellingCounters()[0] = 10;
  // An empty garrison makes sure that the peasants counted at the end come from the dwelling.
  castle.GetGarrison().Clear();
  const Funds before = BlueFunds();

  Tap(Cell(0));
  ScriptedInput::Key(SDLK_ESCAPE);  // the recruit box cancelled buys nothing
  Tap(Cell(0));
  Snapshot("compact_recruit");
  // The box opens with the largest amount chosen, so Return alone takes all 10 and the price is
  // ten times that of one peasant.
  ScriptedInput::Key(SDLK_RETURN);  // the whole dwelling
  Snapshot("compact_recruited");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  const Monster peasant(Monster::PEASANT);
  EXPECT_EQ(castle.GetGarrison().GetCountMonsters(peasant), 10u);
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER1), 0);
  EXPECT_EQ(BlueFunds(), before - peasant.GetCost() * 10);
}

TEST_F(CompactCastleTest, ATownSendsItsDwellingsToTheCastleFirst) {
  Castle& town = Town(Race::KNIGHT);
  town.SetBuildings(BUILD_TENT);
  // Without this mode the town can't become a castle, so the tap on the icon ends in a refusal
  // instead of an offer.
  town.ResetModes(Castle::ALLOWCASTLE);
  const Funds before = BlueFunds();
  Tap(Cell(1));
  // Each refusal is a message box that waits for its own Return; without it the following tap
  // would go to the box and not to the town screen.
  ScriptedInput::Key(SDLK_RETURN);
  Tap(kCastleIcon);
  ScriptedInput::Key(SDLK_RETURN);
  Tap(kDwellingsButton);  // not there without a castle
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(town.ShowScreen(false), Answer::CANCEL);
  EXPECT_TRUE(DrawnWrapped("For this action it is necessary first to build a castle."));
  EXPECT_TRUE(DrawnWrapped("This town may not be upgraded to a castle."));
  EXPECT_EQ(town.GetBuildings(), BUILD_TENT);
  EXPECT_EQ(BlueFunds(), before);
}

TEST_F(CompactCastleTest, TheCastleBoughtFromTheIconOpensTheBuildingScreensAtOnce) {
  Castle& town = Town(Race::BARBARIAN);
  town.SetBuildings(BUILD_TENT);
  // The town needs both modes for the purchase: one permits a castle here, the other permits
  // building today.
  town.SetModes(Castle::ALLOWCASTLE | Castle::BUILDTODAY);
  const Funds before = BlueFunds();
  Tap(kCastleIcon);
  Snapshot("compact_buy_castle");
  ScriptedInput::Key(SDLK_RETURN);
  // Tapped in the same visit as the purchase, so the buttons must start working as soon as the
  // castle stands, without leaving and entering again.
  Tap(kDwellingsButton);
  Snapshot("compact_dwellings");
  // The exit of a building screen ends the whole visit, hence no Escape after it.
  Tap(kExit);
  EXPECT_EQ(town.ShowScreen(false), Answer::CANCEL);
  EXPECT_TRUE(town.isCastle());
  EXPECT_EQ(BlueFunds(), before - Payments::BuyBuilding(Race::BARBARIAN, BUILD_CASTLE));
  EXPECT_NE(DrawnText::Find(Castle::GetBuildingName(DWELLING_MONSTER1, Race::BARBARIAN)), nullptr);
}

TEST_F(CompactCastleTest, EachBuildingScreenBuysItsTileAndGoesBackToTheTown) {
  // One purchase: the button that opens the screen, the tile to tap there, and the race and
  // building expected. The same tile point sells different buildings depending on the button, for
  // example the Mage Guild behind one and the Well behind another.
  struct Case {
    Point button;
    Point tile;
    std::uint8_t race;
    std::uint32_t building;
  };
  const Case cases[] = {
      {kDwellingsButton, kFirstTile, Race::KNIGHT, DWELLING_MONSTER1},
      {kBuildingsButton, kFirstTile, Race::SORCERESS, BUILD_MAGEGUILD1},
      {kBuildingsButton, kSecondTile, Race::NECROMANCER, BUILD_SHRINE},
      {kExtraButton, kFirstTile, Race::WIZARD, BUILD_WELL},
  };
  // Has to be set before the loop, since the third case buys a building that belongs to the
  // expansion.
  Settings::Get().SetExpansionData(true);  // the Necromancer's Shrine
  for (const Case& c : cases) {
    SCOPED_TRACE(Castle::GetBuildingName(c.building, c.race));
    Castle& castle = Town(c.race);
    castle.SetBuildings(BUILD_CASTLE);
    castle.SetModes(Castle::BUILDTODAY);
    // The rounds share one kingdom, so its funds are filled up again; otherwise a later round
    // would start with what the earlier ones left.
    world.GetKingdom(Color::BLUE).SetFunds(Funds(100, 100, 100, 100, 100, 100, 50000));
    const Funds before = BlueFunds();
    DrawnText::Clear();
    // Drops input that the previous round may have left queued, so that it can't act on this
    // castle.
    ScriptedInput::Reset();
    Tap(c.button);
    if (c.race == Race::NECROMANCER) Snapshot("compact_buildings");
    Tap(c.tile);
    if (c.race == Race::KNIGHT) Snapshot("compact_buy_dwelling");
    ScriptedInput::Key(SDLK_RETURN);
    ScriptedInput::Key(SDLK_ESCAPE);  // on the town screen again
    EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
    // Compares the whole set of buildings, so a tile that built something besides its own would
    // fail too.
    EXPECT_EQ(castle.GetBuildings(), BUILD_CASTLE | c.building);
    EXPECT_EQ(BlueFunds(), before - Payments::BuyBuilding(c.race, c.building));
    // The name is drawn once when the visit opens and again on the return from the building
    // screen. Further redraws are allowed, so this is a lower bound.
    EXPECT_GE(TimesDrawn(castle.GetName()), 2u);
  }
}

TEST_F(CompactCastleTest, TheTavernHiresAHeroAsTheTownsGuest) {
  Castle& castle = Town(Race::WARLOCK);
  castle.SetBuildings(BUILD_CASTLE | BUILD_TAVERN | BUILD_MARKETPLACE | BUILD_SHIPYARD);
  // Remembered before the visit, so the guest can be compared with the very hero who was on offer.
  Heroes* offer = world.GetKingdom(Color::BLUE).GetTavernRecruits().GetFirstHero();
  ASSERT_NE(offer, nullptr);
  const Funds before = BlueFunds();
  Tap(kTavernButton);
  Snapshot("compact_tavern");
  Tap(kFirstHireling);
  ScriptedInput::Key(SDLK_RETURN);
  Snapshot("compact_hired");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  EXPECT_EQ(castle.GetHeroPair().guest, offer);
  EXPECT_EQ(BlueFunds(), before - Payments::RecruitHero(offer->GetLevel()));
  EXPECT_TRUE(DrawnWrapped("A generous tip for the barkeep yields the following rumor:"));
  // The tavern screen names buildings that stand in the town: the marketplace was built and must
  // appear, the thieves' guild was not and must be absent.
  EXPECT_NE(DrawnText::Find(Castle::GetBuildingName(BUILD_MARKETPLACE, 0)), nullptr);
  EXPECT_EQ(DrawnText::Find(Castle::GetBuildingName(BUILD_THIEVESGUILD, 0)), nullptr);
}

TEST_F(CompactCastleTest, TheGuildSellsItsGuestASpellBook) {
  Castle& castle = Town(Race::WIZARD);
  castle.SetBuildings(BUILD_CASTLE | BUILD_MAGEGUILD1);
  Heroes& hero = Guest(castle, Heroes::LORDKILBURN, Monster::PEASANT, 10);
  // A hero who already had a book would meet the later check without buying one.
  ASSERT_FALSE(hero.HasSpellBook());
  const Funds before = BlueFunds();
  Tap(kGuildButton);
  Snapshot("compact_mage_guild");
  Tap(kBuySpellBook);
  ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  EXPECT_TRUE(hero.HasSpellBook());
  EXPECT_EQ(BlueFunds(), before - Payments::BuySpellBook(0));
}

TEST_F(CompactCastleTest, TroopsMoveBetweenGuestAndGarrison) {
  Castle& castle = Town(Race::KNIGHT);
  Heroes& hero = GuestOfAGarrison(castle, Monster::PIKEMAN, 5);
  // Same move as on the large screen, at other points: from (68, 113) in the garrison to the
  // guest's empty slot at (113, 166).
  Tap(Upper(0));
  Tap(Lower(1));
  Snapshot("compact_moved");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  ExpectGarrisonTroopWithTheGuest(castle, hero, Monster::PIKEMAN, 5);
}

TEST_F(CompactCastleTest, TheTroopDialogUpgradesAndDismissesAtOnce) {
  Castle& castle = Town(Race::KNIGHT);
  // The upgraded dwelling must stand as well, since the archers are turned into rangers here.
  castle.SetBuildings(BUILD_CASTLE | DWELLING_MONSTER2 | DWELLING_UPGRADE2);
  castle.GetGarrison().Clear();
  castle.GetGarrison().JoinTroop(Monster(Monster::ARCHER), 6);
  castle.GetGarrison().JoinTroop(Monster(Monster::PEASANT), 20);
  const Funds before = BlueFunds();
  // The price of one upgrade times the 6 archers, worked out beforehand while the troop is still
  // what it was.
  const Funds upgrade = Monster(Monster::ARCHER).GetUpgradeCost() * 6;
  // The first tap selects the troop and the second, on the same slot, opens its dialog.
  Tap(Upper(0));
  Tap(Upper(0));
  Snapshot("compact_troop_dialog");
  Tap(kTroopUpgrade);
  // Follows the upgrade directly: the button acts without a question and closes the dialog, so
  // these taps already reach the strip again.
  Tap(Upper(1));
  Tap(Upper(1));
  Tap(kTroopDismiss);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  EXPECT_EQ(castle.GetGarrison().GetTroop(0).GetID(), Monster::RANGER);
  EXPECT_EQ(castle.GetGarrison().GetTroop(0).GetCount(), 6u);
  EXPECT_FALSE(castle.GetGarrison().GetTroop(1).isValid());
  // Only the upgrade changes the funds; the 20 dismissed peasants bring nothing back.
  EXPECT_EQ(BlueFunds(), before - upgrade);
  EXPECT_NE(DrawnText::Find(std::to_string((before - upgrade).gold)), nullptr);
}

TEST_F(CompactCastleTest, AnAllysGarrisonStaysAndOnlyTheTownScreenShows) {
  Castle& ally = RedTown();
  ally.SetBuildings(BUILD_CASTLE | BUILD_TAVERN | BUILD_MAGEGUILD1);
  ally.GetGarrison().Clear();
  ally.GetGarrison().JoinTroop(Monster(Monster::ARCHER), 7);
  Heroes& hero = Guest(ally, Heroes::LORDKILBURN, Monster::PEASANT, 10);
  // Starts from the guest's side, so the hero's peasants are the selected troop when the ally's
  // archers are tapped.
  Tap(Lower(0));
  Tap(Upper(0));  // swapped against the ally's troop: refused
  // On a read-only visit these taps must lead nowhere. If one opened another screen, the rumor
  // could appear, or the name would be drawn again on the way back and the count of 1 below would
  // fail.
  Tap(kDwellingsButton);
  Tap(kTavernButton);
  Snapshot("compact_readonly");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(ally.ShowScreen(true), Answer::CANCEL);
  EXPECT_EQ(ally.GetGarrison().GetTroop(0).GetID(), Monster::ARCHER);
  EXPECT_EQ(hero.GetArmy().GetTroop(0).GetID(), Monster::PEASANT);
  EXPECT_FALSE(DrawnWrapped("A generous tip for the barkeep"));
  EXPECT_EQ(TimesDrawn(ally.GetName()), 1u);
}

TEST_F(CompactCastleTest, TheButtonOfTheScreenShownChangesNothing) {
  Castle& castle = Town(Race::KNIGHT);
  castle.SetBuildings(BUILD_CASTLE);
  Tap(kTownButton);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  // A second entry would mean that the town screen was closed and opened again by its own button.
  EXPECT_EQ(TimesDrawn(castle.GetName()), 1u);
}

TEST_F(CompactCastleTest, PrevAndNextLeaveForTheNeighbouringTowns) {
  Castle& castle = Town(Race::KNIGHT);
  Tap(kPrevTown);
  // The tap alone ends the visit, so the queue is empty again before the next one is scripted.
  EXPECT_EQ(castle.ShowScreen(false), Answer::PREV);
  Tap(kNextTown);
  EXPECT_EQ(castle.ShowScreen(false), Answer::NEXT);
}

TEST_F(CompactCastleTest, AHeroScreenLeavesBothStripsAndTheFundsDrawnAgain) {
  Castle& castle = Town(Race::KNIGHT);
  castle.SetBuildings(BUILD_CASTLE);
  castle.GetGarrison().Clear();
  castle.GetGarrison().JoinTroop(Monster(Monster::PIKEMAN), 5);
  Guest(castle, Heroes::LORDKILBURN, Monster::PEASANT, 10);
  Tap(kGuestPortrait);
  ScriptedInput::Key(SDLK_ESCAPE);  // the hero's screen
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  // Once on opening and once after the hero's screen closes. Nothing is bought, so the amount
  // stays the same and both drawings log the same text.
  EXPECT_EQ(TimesDrawn("50000"), 2u);
}

TEST_F(CompactCastleTest, TheGuestStandsGuardWithTheGarrison) {
  Settings::Get().ExtSetModes(Settings::CASTLE_ALLOW_GUARDIANS);
  Castle& castle = Town(Race::KNIGHT);
  Heroes& hero = GuestOfAGarrison(castle, Monster::ARCHER, 4);
  // The guardian's place is empty, so tapping its portrait sends the guest up; the 4 archers leave
  // the garrison and join him.
  Tap(kGuardianPortrait);
  Snapshot("compact_guardian");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  ExpectGuardianWithTheGarrison(castle, hero, Monster::ARCHER, 4);
}

// The guardian come down keeps today's move points and leaves the garrison free to give away its last troop.
TEST_F(CompactCastleTest, TheGuardianComesDownWithTodaysMovePoints) {
  Settings::Get().ExtSetModes(Settings::CASTLE_ALLOW_GUARDIANS);
  Settings::Get().ExtSetModes(Settings::HEROES_RECALCULATE_MOVEMENT);
  Castle& castle = Town(Race::KNIGHT);
  Heroes& hero = GuestOfAGarrison(castle, Monster::ARCHER, 4);
  // From here the garrison still holds its archers while the hero stands above the gate with his
  // own army and half a day's points.
  const std::uint16_t half = GuardianWithHalfADay(castle, hero);

  // The guest's place is empty, so this tap calls the guardian down; it has to come first, as the
  // lower strip needs an army to take the archers.
  Tap(kGuestPortrait);
  Tap(Upper(0));  // the garrison's only troop
  // Slot 3 lies at (203, 166). Slots 1 and 2 stay empty, which shows that the troop goes where it
  // was tapped and not into the first gap.
  Tap(Lower(3));
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  ExpectGuestAtTheGate(castle, hero, half);
  EXPECT_FALSE(castle.GetGarrison().isValid());
  EXPECT_EQ(hero.GetArmy().GetTroop(3).GetID(), Monster::ARCHER);
}

TEST_F(CompactCastleTest, LeavingRescalesTheGuestsMovePointsToItsNewArmy) {
  Settings::Get().ExtSetModes(Settings::HEROES_RECALCULATE_MOVEMENT);
  Castle& castle = Town(Race::KNIGHT);
  castle.SetBuildings(BUILD_CASTLE);
  castle.GetGarrison().Clear();
  castle.GetGarrison().JoinTroop(Monster(Monster::PEASANT), 30);
  Heroes& hero = Guest(castle, Heroes::LORDKILBURN, Monster::CAVALRY, 5);
  const std::uint16_t fast = hero.GetMaxMovePoints();
  // The hero starts with a full day for the cavalry alone. If his maximum then fell from 1500 to
  // 1000 with the peasants, 1500 of 1500 would have to become 1000 of 1000 on leaving.
  hero.SetMovePoints(fast);
  Tap(Upper(0));
  Tap(Lower(1));  // the slow peasants join the riders
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  // Without the peasants in his army the maximum would not change, and the checks below would say
  // nothing about rescaling.
  ASSERT_EQ(hero.GetArmy().GetTroop(1).GetID(), Monster::PEASANT);
  EXPECT_LT(hero.GetMaxMovePoints(), fast);
  EXPECT_EQ(hero.GetMovePoints(), hero.GetMaxMovePoints());
}

TEST_F(CompactCastleTest, TheFundsBarLeavesTheLowerStripsCountsClear) {
  // The lower strip ends 4 pixels below the funds bar's point, where its troop counts are written.
  constexpr Point kBar{4, 100};
  constexpr std::uint16_t kStripBottom = kBar.y + 4;
  Display& display = Display::Get();
  // On a black display a pixel touched by the bar stands out. The bar is drawn directly, without a
  // visit, so nothing else can colour the rows above it.
  display.Fill(0);
  RedrawFundsBar(kBar, BlueFunds());
  TestScreen::Save("town_compact_funds_bar");
  // Checks every pixel of rows 0 to 103; from row 104 on the bar may draw.
  for (std::uint16_t y = 0; y < kStripBottom; ++y)
    for (std::uint16_t x = 0; x < display.GetWidth(); ++x)
      ASSERT_EQ(TestScreen::PixelAt(display, x, y), TestScreen::Rgb{}) << x << "," << y;
}

// Help shows while the right button is held and buys, moves or changes nothing; the compact troop dialog stays
// until it is closed.
TEST_F(CompactCastleTest, RightPressesShowHelpWhileHeld) {
  constexpr Point kFirstSpell{38, 205};
  Castle& castle = Town(Race::WIZARD);
  // Kept in a variable because the same set is compared after the visit, when no help may have
  // built anything.
  const std::uint32_t buildings = BUILD_CASTLE | BUILD_MAGEGUILD1 | DWELLING_MONSTER1;
  castle.SetBuildings(buildings);
  castle.GetGarrison().Clear();
  castle.GetGarrison().JoinTroop(Monster(Monster::HALFLING), 5);
  const Funds before = BlueFunds();
  // Queues press, picture and release in this order, so the display is saved while the button is
  // down. After the release, help that shows only while held is already gone.
  auto hold = [](const Point& at, const std::string& picture) {
    ScriptedInput::MousePress(at.x, at.y, SDL_BUTTON_RIGHT);
    Snapshot(picture);
    ScriptedInput::MouseRelease(at.x, at.y, SDL_BUTTON_RIGHT);
  };
  hold(Upper(0), "compact_troop_help");
  // Closes the troop dialog, which stays open after the release. The tile's and the spell's help
  // vanish by themselves, so no key follows those.
  ScriptedInput::Key(SDLK_ESCAPE);
  Tap(kDwellingsButton);
  hold(kSecondTile, "compact_tile_help");
  // Tapped from the dwellings screen: the button column works there too, without going back to the
  // town first.
  Tap(kGuildButton);
  hold(kFirstSpell, "compact_spell_help");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  EXPECT_EQ(castle.GetBuildings(), buildings);
  EXPECT_EQ(BlueFunds(), before);
  EXPECT_EQ(castle.GetGarrison().GetCountMonsters(Monster(Monster::HALFLING)), 5u);
  EXPECT_NE(DrawnText::Find(Monster(Monster::HALFLING).GetName()), nullptr);
  EXPECT_TRUE(DrawnWrapped(BuildingTile(castle, DWELLING_MONSTER2).GetDescription()));
  // The expected spell is asked of the castle's own guild instead of being written out, so the
  // check follows whatever the guild offers.
  const Spell spell = castle.GetMageGuild().GetSpells(1, false, 1).front();
  EXPECT_TRUE(DrawnWrapped(spell.GetName()));
}

TEST_F(CompactCastleTest, TheShipyardLineOffersABoatOnlyWhereOneCanBeBought) {
  constexpr Point kShipyardLine{250, 224};
  Castle& castle = Town(Race::WARLOCK);  // inland: no boat can be bought
  castle.SetBuildings(BUILD_CASTLE | BUILD_TAVERN | BUILD_SHIPYARD);
  // Makes sure that the town really is a place without boats; otherwise Return would buy one and
  // the checks on funds and boat would fail for the wrong reason.
  ASSERT_FALSE(castle.MayBuyBoat());
  const Funds before = BlueFunds();
  Tap(kTavernButton);
  Tap(kShipyardLine);
  Snapshot("compact_buy_boat");
  ScriptedInput::Key(SDLK_RETURN);  // the disabled OK ignores it
  // The first Escape closes the ship's box, which Return left open, and the second ends the visit.
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  EXPECT_NE(DrawnText::Find("Build a new ship:"), nullptr);
  EXPECT_EQ(BlueFunds(), before);
  EXPECT_FALSE(castle.HasBoat());
}
