/*
 * Plays whole visits to the castle screen from scripted input and then checks what is left in the
 * castles, heroes and funds. ShowScreen keeps control until a key, a button or a closed window
 * ends the visit, so a test queues its clicks and keys first and calls it afterwards. Texts drawn
 * during the visit land in the DrawnText log, which lets a test check messages without comparing
 * pictures. The log outlives a visit, so tests that look at several visits clear it in between.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/error.h"
#include "engine/surface.h"
#include "gui/answer.h"
#include "interface/adventure_calls.h"
#include "rules/payments.h"
#include "support/drawn_text.h"
#include "town/castle_screen.h"
#include "town/castle_screen_fixture.h"
#include "world/mp2.h"

namespace {
// Every building that the race has a picture for, but the Tent of a town and the expansion's Shrine.
std::uint32_t EveryBuilding(std::uint8_t race) {
  std::uint32_t buildings = 0;
  // Shifting 0x80000000 left once more gives 0 in 32 bits, so the loop ends after 32 rounds with
  // the highest bit tested as well.
  for (std::uint32_t bit = 1; bit != 0; bit <<= 1)
    if (Castle::GetBuildingICN(bit, race) != ICN::UNKNOWN) buildings |= bit;
  return buildings & ~BUILD_TENT & ~BUILD_SHRINE;
}

// The castle's gate with a hero standing guard above it, as a guardian is left by the castle screen.
}  // namespace

TEST_F(CastleScreenTest, EntersATownOfEachRace) {
  for (const std::uint8_t race :
       {Race::KNIGHT, Race::BARBARIAN, Race::SORCERESS, Race::WARLOCK, Race::WIZARD, Race::NECROMANCER}) {
    Castle& castle = Town(race);
    castle.SetBuildings(EveryBuilding(castle.GetRace()));
    DrawnText::Clear();
    ScriptedInput::MouseMove(300, 470);
    // The picture key has to be queued before Escape, because the display is saved when the key
    // arrives and by then the screen must still be open.
    Snapshot(Race::String(race));
    ScriptedInput::Key(SDLK_ESCAPE);
    EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL) << Race::String(race);
    EXPECT_NE(DrawnText::Find(castle.GetName()), nullptr) << Race::String(race);
    EXPECT_NE(DrawnText::Find("Month: 1, Week: 1, Day: 1"), nullptr);
  }
}

TEST_F(CastleScreenTest, StatusBarNamesTheExitForATownAndForACastle) {
  Castle& town = Town(Race::KNIGHT);
  // Without BUILD_CASTLE the place counts as a town, which decides the wording for the exit.
  town.SetBuildings(BUILD_TENT | DWELLING_MONSTER1);
  ScriptedInput::MouseMove(570, 440);
  // The pointer rests on the Tent after the exit, so one visit puts both names on the status bar.
  ScriptedInput::MouseMove(100, 145);
  ScriptedInput::Key(SDLK_ESCAPE);
  town.ShowScreen(false);
  EXPECT_NE(DrawnText::Find("Exit town"), nullptr);
  EXPECT_NE(DrawnText::Find("Tent"), nullptr);

  // SetBuildings replaces the whole set, so the Tent is gone and the same place is now a castle.
  town.SetBuildings(BUILD_CASTLE | DWELLING_MONSTER1);
  DrawnText::Clear();
  ScriptedInput::MouseMove(570, 440);
  ScriptedInput::Key(SDLK_ESCAPE);
  town.ShowScreen(false);
  EXPECT_NE(DrawnText::Find("Exit castle"), nullptr);
}

TEST_F(CastleScreenTest, MovesTroopsBetweenGuestAndGarrison) {
  Castle& castle = Town(Race::KNIGHT);
  Heroes& hero = GuestOfAGarrison(castle, Monster::PIKEMAN, 5);

  // The first click picks the garrison's troop at (153, 308), the second puts it into the guest's
  // slot 1 at (241, 407). The peasants fill slot 0, so slot 1 is empty and the troop moves instead
  // of being swapped.
  ClickAt(StripSlot(false, 0));
  ClickAt(StripSlot(true, 1));
  Snapshot("moved");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  ExpectGarrisonTroopWithTheGuest(castle, hero, Monster::PIKEMAN, 5);
}

TEST_F(CastleScreenTest, ReadOnlyVisitGivesNoneOfTheAllysTroops) {
  Castle& ally = RedTown();
  ally.SetBuildings(BUILD_CASTLE);
  ally.GetGarrison().Clear();
  ally.GetGarrison().JoinTroop(Monster(Monster::ARCHER), 7);
  Heroes& hero = Guest(ally, Heroes::LORDKILBURN, Monster::PEASANT, 10);
  // With a second troop the guest would still have an army after giving the peasants away, and
  // slot 2 is the first empty one for the ally's archers.
  hero.GetArmy().JoinTroop(Monster(Monster::SWORDSMAN), 2);

  ClickAt(StripSlot(false, 0));  // into the empty guest slot
  ClickAt(StripSlot(true, 2));
  ClickAt(StripSlot(true, 0));  // swapped against the ally's troop
  ClickAt(StripSlot(false, 0));
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(ally.ShowScreen(true), Answer::CANCEL);
  EXPECT_EQ(ally.GetGarrison().GetTroop(0).GetID(), Monster::ARCHER);
  EXPECT_EQ(ally.GetGarrison().GetTroop(0).GetCount(), 7u);
  EXPECT_EQ(hero.GetArmy().GetTroop(0).GetID(), Monster::PEASANT);
  EXPECT_FALSE(hero.GetArmy().GetTroop(2).isValid());
}

TEST_F(CastleScreenTest, PrevAndNextAnswerOnlyWithSeveralOwnCastles) {
  Castle& castle = Town(Race::KNIGHT);
  // Blue owns six castles, so both buttons work here. A click on one ends the visit by itself; an
  // Escape queued after it could be left over and close the next visit too early.
  ClickAt(Point(10, 470));
  EXPECT_EQ(castle.ShowScreen(false), Answer::PREV);
  ClickAt(Point(630, 470));
  EXPECT_EQ(castle.ShowScreen(false), Answer::NEXT);
  // The ally's screen keeps both disabled: the clicks fall through to the exit key.
  ClickAt(Point(10, 470));
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(RedTown().ShowScreen(true), Answer::CANCEL);
}

TEST_F(CastleScreenTest, GuardianTurnedGuestKeepsTodaysMovePoints) {
  Settings::Get().ExtSetModes(Settings::CASTLE_ALLOW_GUARDIANS);
  // The saved ratio stands for a full day while half the points are left. If the maximum were
  // 1000, the hero would have 500 now; rescaling by the stale ratio when he comes down would hand
  // him 1000 again.
  Settings::Get().ExtSetModes(Settings::HEROES_RECALCULATE_MOVEMENT);
  Castle& castle = Town(Race::KNIGHT);
  Heroes& hero = GuestOfAGarrison(castle, Monster::ARCHER, 4);
  const std::uint16_t half = GuardianWithHalfADay(castle, hero);

  ClickAt(Point(50, 400));  // the empty guest slot
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  ExpectGuestAtTheGate(castle, hero, half);
}

TEST_F(CastleScreenTest, GuestBecomesGuardianWithTheGarrison) {
  Settings::Get().ExtSetModes(Settings::CASTLE_ALLOW_GUARDIANS);
  Castle& castle = Town(Race::KNIGHT);
  Heroes& hero = GuestOfAGarrison(castle, Monster::ARCHER, 4);

  // Going up merges the garrison into the hero's army: the 4 archers join his 10 peasants and the
  // garrison ends empty.
  ClickAt(Point(50, 300));  // the guardian slot
  ScriptedInput::Key(SDLK_ESCAPE);
  castle.ShowScreen(false);
  ExpectGuardianWithTheGarrison(castle, hero, Monster::ARCHER, 4);
}

TEST_F(CastleScreenTest, ExitRestoresTheAdventureScreen) {
  StartGame(640, 480);
  OpenFog();
  Interface::MapScreen::Get().Redraw(Interface::REDRAW_ALL);
  // The picture to compare with is taken after the fog is opened and the whole screen redrawn, so
  // that differences found later come from the visit.
  const Surface before(Display::Get());
  Castle& castle = Town(Race::WIZARD);
  castle.SetBuildings(EveryBuilding(castle.GetRace()));
  ScriptedInput::Key(SDLK_ESCAPE);
  // Goes through the game's dialog call rather than ShowScreen, since the check is about the
  // adventure screen that the player returns to.
  Game::OpenCastleDialog(castle);
  // The map and the radar; the icon lists mark the castle that now has the focus.
  for (std::uint16_t y = 0; y < 480; y += 7)
    for (std::uint16_t x = 0; x < 640; x += 7)
      if (x < 470 || y < 165) {
        // Samples every seventh pixel in both directions and leaves out the lower right corner:
        // (476, 161) is compared, (476, 168) is not. The assertion stops at the first difference
        // instead of reporting thousands.
        ASSERT_EQ(TestScreen::PixelAt(Display::Get(), x, y), TestScreen::PixelAt(before, x, y)) << x << "," << y;
      }
}

TEST_F(CastleScreenTest, CastleLookComesBackAlsoWhenTheWindowCloses) {
  Settings::Get().ExtSetModes(Settings::GAME_DYNAMIC_CASTLE_INTERFACE);
  // Starts from a known look, so a change made for the Warlock's visit would show at the end.
  // Closing the window leaves ShowScreen by an exception, which means that the old look must be
  // restored during unwinding as well; code placed just before a normal return would be skipped.
  Settings::Get().SetExtGameEvilInterface(false);
  ScriptedInput::CloseWindow();
  EXPECT_THROW(Town(Race::WARLOCK).ShowScreen(false), Error::Exception);
  EXPECT_FALSE(Settings::Get().ExtGameEvilInterface());
}

TEST_F(CastleScreenTest, AllysWellTellsItsGrowthAndItsDwellingsSellNothing) {
  Castle& ally = RedTown();
  ally.SetBuildings(BUILD_CASTLE | BUILD_WELL | DWELLING_MONSTER1);
  ally.GetDwellingCounters()[0] = 12;
  const std::string growth = CastleDialog::BuildingDescription(ally, BUILD_WELL);
  // The description is built from a template, so a placeholder still in the text would mean that
  // the number was not filled in.
  EXPECT_EQ(growth.find("%{count}"), std::string::npos);
  EXPECT_NE(growth.find(std::to_string(Castle::GetGrownWell())), std::string::npos);

  ScriptedInput::Click(220, 195);                         // the ally's peasant huts: no recruiting here
  // Press and release are queued apart, which gives the popup time to be drawn while the button is
  // down.
  ScriptedInput::MousePress(220, 195, SDL_BUTTON_RIGHT);  // its popup still shows
  ScriptedInput::MouseRelease(220, 195, SDL_BUTTON_RIGHT);
  ScriptedInput::Click(208, 238);  // the Well
  // Return closes the Well's message; the Escape after it is for the castle screen.
  ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(ally.ShowScreen(true), Answer::CANCEL);
  EXPECT_NE(DrawnText::Find("Available: 12"), nullptr);
  std::string shown;
  // Long texts are drawn line by line, so the lines are joined with spaces before the search. The
  // first 40 characters are enough to recognise the description.
  for (const std::string& line : DrawnText::Strings()) shown += line + " ";
  EXPECT_NE(shown.find(growth.substr(0, 40)), std::string::npos);
  EXPECT_EQ(ally.GetDwellingAvailable(DWELLING_MONSTER1), 12);
}

TEST_F(CastleScreenTest, BuildingChosenInTheBuildScreenFadesInAndIsPaid) {
  Castle& castle = Town(Race::KNIGHT);
  castle.SetBuildings(BUILD_CASTLE);
  // A castle builds only on a day when this mode is set; without it the Well tile would sell
  // nothing.
  castle.SetModes(Castle::BUILDTODAY);
  const Funds before = world.GetKingdom(Color::BLUE).GetFunds();
  ClickAt(Point(100, 100));  // the Castle opens the build screen
  ClickAt(Point(72, 335));   // its Well tile
  ScriptedInput::Key(SDLK_RETURN);
  // The fade needs time to run before the picture is taken. One Escape is enough afterwards,
  // because the purchase leads back to the castle screen.
  ScriptedInput::Idle(4000);  // the fade
  Snapshot("built_well");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  EXPECT_TRUE(castle.isBuild(BUILD_WELL));
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds(), before - Payments::BuyBuilding(Race::KNIGHT, BUILD_WELL));
}

TEST_F(CastleScreenTest, HeroHiredInTheBuildScreenRisesIntoTheGuestSlot) {
  Castle& castle = Town(Race::KNIGHT);
  castle.SetBuildings(BUILD_CASTLE | BUILD_TAVERN);
  // Nobody stands at the gate before the visit, so a guest found there afterwards must be the
  // hired hero.
  ClickAt(Point(100, 100));
  ClickAt(Point(494, 306));  // the first hero for hire
  ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::Idle(4000);  // the new guest rises
  Snapshot("hired");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  const Heroes* guest = castle.GetHeroPair().guest;
  // Stops the test here when no hero was hired, as the next check reads through the pointer.
  ASSERT_NE(guest, nullptr);
  EXPECT_EQ(guest->GetColor(), Color::BLUE);
}

TEST_F(CastleScreenTest, GuestSlotOpensTheHeroScreen) {
  Castle& castle = Town(Race::KNIGHT);
  castle.SetBuildings(BUILD_CASTLE);
  Guest(castle, Heroes::LORDKILBURN, Monster::PEASANT, 10);
  // With a hero in the slot this click opens his screen; with the slot empty and a guardian above,
  // the same point calls the guardian down. Two Escapes follow, one for the hero's screen and one
  // for the castle's.
  ClickAt(Point(50, 400));
  Snapshot("hero_screen");
  ScriptedInput::Key(SDLK_ESCAPE);
  Snapshot("after_hero_screen");
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(castle.ShowScreen(false), Answer::CANCEL);
  EXPECT_NE(DrawnText::Find("View Hero"), nullptr);
}

TEST_F(CastleScreenTest, SmallScreensGetTheCompactHeroSlots) {
  // The setting is read from a scratch file, and the display is switched separately below; the
  // drawing code needs both to agree. The slots are then drawn directly, without a visit or any
  // input.
  ASSERT_TRUE(Settings::Get().Read(scratch_.Write("tarvex.cfg", "videomode = 320x240\n").string()));
  ASSERT_TRUE(Settings::Get().SmallScreen());
  TestScreen::Use(320, 240);
  Castle& castle = Town(Race::KNIGHT);
  castle.DrawPortraits(castle.GetHeroPair(), Point(0, 0));
  TestScreen::Save("town_compact_slots");
  // The cache may hold the sprites at another depth: colours agree up to its rounding.
  auto near = [](const TestScreen::Rgb& a, const TestScreen::Rgb& b) {
    // The bound is inclusive in each channel: 100 against 108 passes, 100 against 109 does not.
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
  };
  const Surface& stone = AGG::GetICN(ICN::STONEBAK, 0);
  // Display pixel (57, 142) has to match (10, 10) of the stone picture, which places its corner at
  // (47, 132).
  EXPECT_TRUE(near(TestScreen::PixelAt(Display::Get(), 47 + 10, 132 + 10), TestScreen::PixelAt(stone, 10, 10)));
  const Surface& sheet = AGG::GetICN(ICN::SWAPWIN, 0);
  // The same check for a piece cut from a larger sheet: display (2, 79) shows sheet (36, 267), a
  // shift of 34 across and 188 down.
  EXPECT_TRUE(near(TestScreen::PixelAt(Display::Get(), 2, 79), TestScreen::PixelAt(sheet, 36, 267)));
}
