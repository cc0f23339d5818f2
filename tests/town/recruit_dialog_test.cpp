/*
 * Plays scripted clicks and keys into the recruit dialog and the dwelling info window, then checks
 * the returned count, the drawn text, a few pixels and that screen and cursor are restored. A test
 * fills the treasury first, because the starting count and the maximum depend on it, then queues
 * its input, and calls the dialog last. The queued input has to end the dialog, by Return, Escape
 * or closing the window. The final test needs no screen and checks the price arithmetic directly.
 */
#include "town/recruit_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "../dialogs/dialog_fixture.h"
#include "actors/kingdom.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "world/world.h"

using namespace ScriptedInput;

namespace {

// Blue at the controls with a treasury of the test's choosing.
class RecruitTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Settings::Get().GetPlayers().Init(Color::BLUE);
    // Treasury works on the current kingdom, so Blue has to be the current colour before a test
    // calls it.
    Settings::Get().SetCurrentColor(Color::BLUE);
    world.CreateBlank(36, 36);
  }
  // The world and the settings outlive a single test, so both are emptied here, before the base
  // class takes down its own part.
  void TearDown() override {
    world.Clear();
    Settings::Get().GetPlayers().Init(0);
    DialogTest::TearDown();
  }

  static void Treasury(const Funds& funds) {
    Kingdom& kingdom = world.GetCurrentKingdom();
    // Spending all that is held first makes AddFunds set the treasury rather than add to it, so
    // one test can call this again with a smaller amount, even an empty one.
    kingdom.SpendFunds(kingdom.GetFunds());
    kingdom.AddFunds(funds);
  }
  // The box's top left corner: RECRBKG centred on the 640 x 480 screen.
  static Point Box() {
    const Sprite& box = AGG::GetICN(ICN::RECRBKG, 0);
    return Point(int16_t((640 - box.GetWidth()) / 2), int16_t((480 - box.GetHeight()) / 2));
  }
  // A click on the RECRUIT button whose top left corner is at (x, y) in the box.
  static void ClickButton(int x, int y) { Click(Box().x + x + 4, Box().y + y + 4); }
  // The offsets are the button's corner; ClickButton adds 4 to each, so this clicks at (212, 160)
  // in the box.
  static void Up() { ClickButton(208, 156); }
  static void Down() { ClickButton(208, 171); }
  static void Max() { ClickButton(230, 155); }

  // The script's F11 copies the display as it stands when the key arrives, and saves it for a person to look at.
  static void Capture(const std::string& name) {
    // The handler runs later, when the dialog reads the key, and its lambda captures nothing, so
    // the name has to be static. There is one name: a second Capture queued before the first has
    // played would replace it.
    static std::string picture;
    picture = "town_" + name;
    LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
      if (sym != SDLK_F11) return;
      captured = Display::Get();
      TestScreen::Save(picture);
    });
    LocalEvent::Get().SetGlobalFilter(true);
    // The key takes its place in the queue, so the picture shows the effect of the input queued
    // before this call and none of what follows.
    Key(SDLK_F11);
  }
  // Equal at the screen's depth, which may keep fewer bits of each channel.
  static bool Near(const TestScreen::Rgb& a, const TestScreen::Rgb& b) {
    // A difference of up to 15 per channel passes: 100 matches 115 but not 116.
    return std::abs(a.r - b.r) < 16 && std::abs(a.g - b.g) < 16 && std::abs(a.b - b.b) < 16;
  }
  // The sprite is drawn with its top left corner at (x, y) of the box in the captured picture.
  static bool DrawnAt(const Sprite& sprite, int x, int y) {
    // Samples two pixels instead of the whole sprite, the centre and the one three quarters down;
    // a 20 x 16 sprite is read at (10, 8) and (10, 12). Both must match. The captured picture is
    // dereferenced unchecked, so callers assert that it exists first.
    for (const Point p : {Point(int16_t(sprite.GetWidth() / 2), int16_t(sprite.GetHeight() / 2)),
                          Point(int16_t(sprite.GetWidth() / 2), int16_t(sprite.GetHeight() * 3 / 4))})
      if (!Near(TestScreen::PixelAt(*captured, uint16_t(Box().x + x + p.x), uint16_t(Box().y + y + p.y)),
                TestScreen::PixelAt(sprite, uint16_t(p.x), uint16_t(p.y))))
        return false;
    return true;
  }

  static inline std::optional<Surface> captured;
};

// Returns the first monster by id whose price includes crystal, or a default Monster if there is
// none, which the caller rejects with isValid().
Monster FirstCostingCrystal() {
  for (int id = Monster::PEASANT; id <= Monster::WATER_ELEMENTAL; ++id)
    if (Monster(static_cast<std::uint8_t>(id)).GetCost().crystal > 0) return Monster(static_cast<std::uint8_t>(id));
  return Monster();
}

}  // namespace

TEST_F(RecruitTest, OpensAtWhatTheKingdomPaysAndCountsWithinIt) {
  const Monster archer(Monster::ARCHER);
  // Money for 7 out of 10 on offer, so the dialog opens at its maximum of 7.
  Treasury(archer.GetCost() * 7);
  Up();                 // stays at 7
  Max();                // nothing to do
  Down();               // 6
  // Backspace drops the last digit, 6 / 10 = 0, and the typed 3 then gives 0 * 10 + 3 = 3.
  Key(SDLK_BACKSPACE);  // 0
  Key(SDLK_3);          // 3
  Snapshot("recruit_monsters");
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::RecruitMonsters(archer, 10), 3u);
  EXPECT_EQ(world.GetCurrentKingdom().GetFunds(), archer.GetCost() * 7);  // the caller pays
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Recruit Archers"));
    EXPECT_TRUE(Drawn("Available: 10"));
    EXPECT_TRUE(Drawn("7"));
    EXPECT_TRUE(Drawn("6"));
    EXPECT_TRUE(Drawn(std::to_string(archer.GetCost().gold * 3)));
  }
  EXPECT_TRUE(ScreenRestored());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
}

TEST_F(RecruitTest, ConfirmsTheShownCountAndCancelsToNothing) {
  const Monster goblin(Monster::GOBLIN);
  Treasury(goblin.GetCost() * 100);
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::RecruitMonsters(goblin, 12), 12u);  // money for more than wait

  // The count goes from 12 to 11, yet Escape returns 0 rather than the count shown.
  Down();
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Dialog::RecruitMonsters(goblin, 12), 0u);

  Treasury(Funds());
  Up();
  Max();
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::RecruitMonsters(goblin, 12), 0u);  // too poor for one
}

TEST_F(RecruitTest, TypedDigitsStopAtTheMaximum) {
  const Monster peasant(Monster::PEASANT);
  // Money for 40 leaves the offer of 25 as the limit.
  Treasury(peasant.GetCost() * 40);
  Key(SDLK_BACKSPACE);  // 25 / 10 = 2
  Key(SDLK_9);          // 29 is above 25: capped
  Key(SDLK_1);          // ignored at the maximum
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::RecruitMonsters(peasant, 25), 25u);
}

TEST_F(RecruitTest, APriceInCrystalShowsItsIconForOneAndForAll) {
  const Monster monster = FirstCostingCrystal();
  ASSERT_TRUE(monster.isValid());
  // Money for two of the five on offer, so the count opens at 2 and the total looked for below is
  // twice the price of one.
  Treasury(monster.GetCost() * 2);
  Capture("recruit_monsters_crystal");
  Key(SDLK_ESCAPE);
  Dialog::RecruitMonsters(monster, 5);
  ASSERT_TRUE(captured.has_value());
  const Sprite& crystal = AGG::GetICN(ICN::RESOURCE, Resource::GetIndexSprite(Resource::CRYSTAL));
  const Sprite& gold = AGG::GetICN(ICN::RESOURCE, Resource::GetIndexSprite(Resource::GOLD));
  // The icons at y 75 belong to the price of one, those at y 200 to the total; in both rows gold
  // stands 75 pixels left of the crystal.
  EXPECT_TRUE(DrawnAt(crystal, 225, 75));
  EXPECT_TRUE(DrawnAt(crystal, 180, 200));
  EXPECT_TRUE(DrawnAt(gold, 150, 75));
  EXPECT_TRUE(DrawnAt(gold, 105, 200));
  if (DrawnText::isRecording()) {
    const Point at = TextAt(std::to_string(monster.GetCost().gold * 2));
    EXPECT_EQ(at.y, Box().y + 228);
  }
}

TEST_F(RecruitTest, TheCountButtonsStayWhenTheCountChanges) {
  const Monster orc(Monster::ORC);
  Treasury(orc.GetCost() * 5);
  // The count runs 5, 4, then 4 / 10 = 0, then 1, so it is redrawn several times before the
  // picture is taken.
  Down();
  Key(SDLK_BACKSPACE);
  Key(SDLK_1);
  MouseMove(0, 0);  // the pointer off the buttons
  Capture("recruit_monsters_changed");
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::RecruitMonsters(orc, 9), 1u);
  ASSERT_TRUE(captured.has_value());
  EXPECT_TRUE(DrawnAt(AGG::GetICN(ICN::RECRUIT, 0), 208, 156));
  EXPECT_TRUE(DrawnAt(AGG::GetICN(ICN::RECRUIT, 2), 208, 171));
  EXPECT_TRUE(DrawnAt(AGG::GetICN(ICN::RECRUIT, 4), 230, 155));
}

TEST_F(RecruitTest, ClosingTheWindowUnwindsAndRestores) {
  Treasury(Monster(Monster::ORC).GetCost() * 3);
  Down();
  CloseWindow();
  // Closing the window leaves the dialog by an exception, so the screen and the cursor can only be
  // restored while the stack unwinds.
  EXPECT_THROW(Dialog::RecruitMonsters(Monster(Monster::ORC), 9), Error::Exception);
  EXPECT_TRUE(ScreenRestored());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
}

TEST_F(RecruitTest, TheDwellingInfoStaysWhileTheRightButtonIsHeld) {
  const Point centre(320, 240);
  MousePress(centre.x, centre.y, SDL_BUTTON_RIGHT);
  Idle(2);
  Snapshot("dwelling_info");
  // The release is queued last because it is what ends the window; the idle time and the snapshot
  // before it fall while the button is still down.
  MouseRelease(centre.x, centre.y, SDL_BUTTON_RIGHT);
  Dialog::DwellingInfo(Monster(Monster::RED_DRAGON), 4);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Recruit Red Dragons"));
    EXPECT_TRUE(Drawn("Available: 4"));
  }
  EXPECT_TRUE(ScreenRestored());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
}

TEST(RecruitRules, TheMaximumFitsEveryCounterAndTheOffer) {
  const Funds price(0, 0, 0, 0, 1, 0, 300);  // one crystal and 300 gold
  // The smallest limit wins: 5 crystals pay for 5, 900 / 300 gold for 3 and the offer is 10, so 3.
  // Next, 2 crystals limit it to 2, and then the offer limits it to 10.
  EXPECT_EQ(RecruitMaximum(price, Funds(0, 0, 0, 0, 5, 0, 900), 10), 3u);
  EXPECT_EQ(RecruitMaximum(price, Funds(0, 0, 0, 0, 2, 0, 9000), 10), 2u);
  EXPECT_EQ(RecruitMaximum(price, Funds(0, 0, 0, 0, 50, 0, 90000), 10), 10u);
  EXPECT_EQ(RecruitMaximum(price, Funds(), 10), 0u);
  // With two resources besides gold in the price, the two functions pick different ones: crystal
  // for one troop, mercury for the total. A price in gold alone gives UNKNOWN.
  EXPECT_EQ(RecruitTroopResource(Funds(0, 0, 2, 0, 1, 0, 10)), Resource::CRYSTAL);
  EXPECT_EQ(RecruitTotalResource(Funds(0, 0, 2, 0, 1, 0, 10)), Resource::MERCURY);
  EXPECT_EQ(RecruitTroopResource(Funds(Resource::GOLD, 10)), Resource::UNKNOWN);
}
