/*
 * Runs the battle's dialogs against scripted input on a display. A dialog call returns only when
 * the dialog ends, so each test queues its events first, among them one that closes the dialog,
 * then makes the call and compares the answer, the settings, the drawn texts or the pixels. What
 * must be seen while a dialog is open is caught by a mouse filter that runs at each motion and
 * leaves its result in static members. Checks of texts run only where DrawnText records them.
 */
#include "battle/screen/battle_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_hero.h"
#include "battle/battlefield.h"
#include "battle/outcome.h"
#include "battle/screen/battle_display_fixture.h"
#include "battle/screen/battle_screen.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "game/delays.h"
#include "game/hot_keys.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/sample_archive.h"
#include "support/drawn_text.h"
#include "support/game_cache.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"

namespace {
constexpr unsigned kSeed = 5;

// The top left corner of a window of the sprite's size, centred on the display as the dialogs place it.
Point WindowOrigin(ICN::icn_t icn, int shift = 0, int height = 0) {
  const Sprite& sprite = AGG::GetICN(icn, 0);
  const Display& display = Display::Get();
  // The shift is added before halving, so a shift of 16 moves the corner 8 pixels right and down.
  // A height of 0 stands for the sprite's own height.
  return Point(static_cast<std::int16_t>((display.GetWidth() - sprite.GetWidth() + shift) / 2),
               static_cast<std::int16_t>((display.GetHeight() - (height ? height : sprite.GetHeight()) + shift) / 2));
}

Point Plus(Point origin, int x, int y) {
  return Point(static_cast<std::int16_t>(origin.x + x), static_cast<std::int16_t>(origin.y + y));
}

// The first pixel of the display, cursor hidden, that differs from the picture before; empty when none does.
std::string FirstMark(const std::vector<TestScreen::Rgb>& before) {
  Cursor::Get().Hide();
  const Display& display = Display::Get();
  for (std::uint16_t y = 0; y < display.GetHeight(); ++y)
    for (std::uint16_t x = 0; x < display.GetWidth(); ++x)
      if (!(TestScreen::PixelAt(display, x, y) == before[std::size_t(y) * display.GetWidth() + x]))
        return std::to_string(x) + ", " + std::to_string(y);
  return "";
}
// Collects the pixels row by row from the top left. FirstMark depends on that order when it looks
// up y * width + x, and on the display having kept its size in between.
std::vector<TestScreen::Rgb> Pixels() {
  Cursor::Get().Hide();
  const Display& display = Display::Get();
  std::vector<TestScreen::Rgb> pixels;
  for (std::uint16_t y = 0; y < display.GetHeight(); ++y)
    for (std::uint16_t x = 0; x < display.GetWidth(); ++x) pixels.push_back(TestScreen::PixelAt(display, x, y));
  return pixels;
}
}  // namespace

// The battle's dialogs on a display over the sample archive, with the game's hot keys and delays.
class BattleDialogsTest : public BattleDisplayTest {
 protected:
  BattleDialogsTest() : BattleDisplayTest(kSeed) {}

  // The mouse filter sits in the global LocalEvent and would outlast the test, so it is removed
  // before the base class takes the battle down.
  void TearDown() override {
    LocalEvent::Get().SetGlobalFilterMouseEvents(nullptr);
    BattleDisplayTest::TearDown();
  }

  // The display is saved as the picture at every mouse motion from here on: the last motion before the dialog
  // ends shows it as the player last saw it.
  static void SavePictureAtMotion(const std::string& name) {
    // The filter's lambda captures nothing, so the name and the saved result pass through static
    // members.
    picture_ = name;
    // Emptied so that ReportPicture fails if no motion reached the filter, instead of reporting an
    // earlier picture.
    saved_.clear();
    LocalEvent::SetStateDefaults();
    LocalEvent::Get().SetGlobalFilter(true);
    LocalEvent::Get().SetGlobalFilterMouseEvents(
        [](std::uint16_t, std::uint16_t) { saved_ = TestScreen::Save(picture_); });
  }
  // To be called once the dialog has returned. It also removes the filter, so that later dialogs
  // of the same test do not save over the picture.
  static void ReportPicture() {
    EXPECT_FALSE(saved_.empty()) << picture_;
    std::cout << "picture: " << saved_ << "\n";
    LocalEvent::Get().SetGlobalFilterMouseEvents(nullptr);
  }

  // The display gets its size first, because the battlefield, asked for a screen by its last
  // argument, opens it there. The attacker needs a commander, while the defender may be a plain
  // army.
  void Open(BattleHero& attacker, Army& defender, std::uint16_t w = 640, std::uint16_t h = 480) {
    TestScreen::Use(w, h);
    arena_ = std::make_unique<Battle2::Battlefield>(attacker.GetArmy(), defender, -1, true);
    ASSERT_TRUE(arena_->HasScreen());
  }
  static inline std::string picture_;
  static inline std::string saved_;
  // The point the filter looks at and the colour it last found there, used by the test of the
  // shaded buttons.
  static inline Point probe_;
  static inline TestScreen::Rgb probed_;
};

TEST_F(BattleDialogsTest, SettingsCycleTheSpeedAndToggleTheDisplayOptions) {
  TestScreen::Use(640, 480);
  Settings& settings = Settings::Get();
  // Starting one below the top value of 10 lets five clicks cover the step from 10 to 0. The move
  // shadow starts switched on, so that its click can be seen to switch it off.
  settings.SetBattleSpeed(9);
  settings.SetExtGameBattleMoveShadow(true);
  const Point origin = WindowOrigin(ICN::CSPANBKG);
  const Point speed = Plus(origin, 40, 50);
  SavePictureAtMotion("battle_settings");
  for (int click = 0; click < 5; ++click) ScriptedInput::Click(speed.x, speed.y);  // 10, 0, 1, 2, 3
  ScriptedInput::Click(Plus(origin, 40, 160).x, Plus(origin, 40, 160).y);          // grid on
  ScriptedInput::Click(Plus(origin, 132, 160).x, Plus(origin, 132, 160).y);        // move shadow off
  // A motion away from the controls, so that a picture is saved after both options have changed
  // and before OK ends the dialog.
  ScriptedInput::MouseMove(1, 1);
  ScriptedInput::Click(Plus(origin, 118, 256).x, Plus(origin, 118, 256).y);  // OK
  DrawnText::Clear();
  Battle2::DialogSettings();
  ReportPicture();

  EXPECT_EQ(settings.BattleSpeed(), 3) << "10 is followed by 0";
  EXPECT_TRUE(settings.ExtGameBattleShowGrid());
  EXPECT_FALSE(settings.ExtGameBattleMoveShadow());
  // This option was not clicked, so it shows that the clicks on the other two do not reach it.
  EXPECT_FALSE(settings.ExtGameBattleMouseShadow());
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("speed: 10"), nullptr);
    EXPECT_NE(DrawnText::Find("speed: 0"), nullptr);
    EXPECT_NE(DrawnText::Find("speed: 3"), nullptr);
  }

  // The exit key ends it too, changing nothing.
  ScriptedInput::Key(SDLK_ESCAPE);
  Battle2::DialogSettings();
  EXPECT_EQ(settings.BattleSpeed(), 3);
}

TEST_F(BattleDialogsTest, TheSpeedPictureChangesAtThreeAndSeven) {
  TestScreen::Use(640, 480);
  const Rect area(10, 10, AGG::GetICN(ICN::CSPANEL, 0).GetWidth(), AGG::GetICN(ICN::CSPANEL, 0).GetHeight());
  // The rows stand on both sides of each limit, 2 and 3, then 6 and 7, with the ends 0 and 10
  // added.
  const std::pair<std::uint8_t, std::uint16_t> rows[] = {{0, 0}, {2, 0}, {3, 1}, {6, 1}, {7, 2}, {10, 2}};
  for (const auto& [speed, frame] : rows) {
    Settings::Get().SetBattleSpeed(speed);
    Battle2::DrawSpeedIndicator(area);
    const Sprite& picture = AGG::GetICN(ICN::CSPANEL, frame);
    // The points count from the picture's corner: (20, 20) is read at (30, 30) on the display,
    // since the area starts at (10, 10), and at (20, 20) in the sprite.
    for (const Point at : {Point(20, 20), Point(110, 30), Point(150, 30)})
      EXPECT_EQ(TestScreen::PixelAt(Display::Get(), area.x + at.x, area.y + at.y),
                TestScreen::PixelAt(picture, at.x, at.y))
          << "speed " << int(speed) << " at " << at.x;
  }
}

TEST_F(BattleDialogsTest, TheOwnCommandersOptionsAnswerByButtonAndHotKey) {
  // A captain is used because the test commander has no portrait of a map hero for the dialog to
  // draw.
  BattleHero captain(Color::BLUE, HeroBase::TYPE_CAPTAIN);
  captain.control = Game::CONTROL_HUMAN;
  captain.Troops({{Monster::PEASANT, 10}});
  Army garrison;
  garrison.Import({{Monster::ARCHER, 5}});
  Open(captain, garrison);
  const Point origin = WindowOrigin(ICN::VGENBKG);
  const Point cast = Plus(origin, 35, 152);
  const Point cancel = Plus(origin, 212, 152);

  // No book: the cast button is greyed and a click on it does nothing; the cancel button answers 0.
  SavePictureAtMotion("battle_hero_options");
  // This click must leave the dialog open. If the greyed button answered it, the call would return
  // HERO_CAST and the click on cancel would remain unread.
  ScriptedInput::Click(cast.x, cast.y);
  ScriptedInput::MouseMove(1, 1);
  ScriptedInput::Click(cancel.x, cancel.y);
  DrawnText::Clear();
  EXPECT_EQ(Battle2::DialogHeroOptions(*arena_, captain), Battle2::HERO_CANCEL);
  ReportPicture();
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("Tester the Knight"), nullptr);
    EXPECT_NE(DrawnText::Find("Attack: 0"), nullptr);
    EXPECT_NE(DrawnText::Find("Spell Points: 0/0"), nullptr);
  }

  // With a book it answers the click; the hot keys answer also for a greyed button.
  captain.GiveSpellBook();
  ScriptedInput::Click(cast.x, cast.y);
  EXPECT_EQ(Battle2::DialogHeroOptions(*arena_, captain), Battle2::HERO_CAST);
  // Retreat's key is the exit key too: retreat, which asks before it acts, wins.
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Battle2::DialogHeroOptions(*arena_, captain), Battle2::HERO_RETREAT);
  ScriptedInput::Key(SDLK_s);
  EXPECT_EQ(Battle2::DialogHeroOptions(*arena_, captain), Battle2::HERO_SURRENDER);
  // The return key gives the same answer as the cancel button.
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Battle2::DialogHeroOptions(*arena_, captain), Battle2::HERO_CANCEL);

  // Having cast this round, the cast button is greyed again.
  captain.SetModes(HeroBase::SPELLCAST);
  ScriptedInput::Click(cast.x, cast.y);
  // The click on the greyed button is ignored, so a second one on cancel is needed to end the
  // dialog.
  ScriptedInput::Click(cancel.x, cancel.y);
  EXPECT_EQ(Battle2::DialogHeroOptions(*arena_, captain), Battle2::HERO_CANCEL);
}

TEST_F(BattleDialogsTest, TheOpponentsOptionsAreAllGreyedAndRightPressShowsHelp) {
  BattleHero captain(Color::BLUE, HeroBase::TYPE_CAPTAIN);
  captain.control = Game::CONTROL_HUMAN;
  captain.Troops({{Monster::PEASANT, 10}});
  BattleHero enemy(Color::RED, HeroBase::TYPE_CAPTAIN);
  enemy.Troops({{Monster::ARCHER, 5}});
  // The enemy has a book, so its cast button is not greyed for want of one; it is greyed because
  // the commander is the opponent.
  enemy.GiveSpellBook();
  Open(captain, enemy.GetArmy());
  const Point origin = WindowOrigin(ICN::VGENBKG);
  const Point cast = Plus(origin, 35, 152);
  const Point cancel = Plus(origin, 212, 152);

  SavePictureAtMotion("battle_hero_options_opponent");
  ScriptedInput::Click(cast.x, cast.y);
  ScriptedInput::MouseMove(1, 1);
  ScriptedInput::MouseMove(cancel.x, cancel.y);
  // The right press shows the help of the cancel button; the left click after it is there to close
  // the dialog.
  ScriptedInput::MousePress(cancel.x, cancel.y, SDL_BUTTON_RIGHT);
  ScriptedInput::MouseRelease(cancel.x, cancel.y, SDL_BUTTON_RIGHT);
  ScriptedInput::Click(cancel.x, cancel.y);
  DrawnText::Clear();
  EXPECT_EQ(Battle2::DialogHeroOptions(*arena_, enemy), Battle2::HERO_CANCEL);
  ReportPicture();
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("Return to the battle."), nullptr) << "the cancel button's help";
  }
}

TEST_F(BattleDialogsTest, GreyedButtonsAreShadedExceptOnASmallScreen) {
  for (const bool small : {false, true}) {
    if (small) {
      ASSERT_TRUE(Settings::Get().Read(dir_.Write("tarvex.cfg", "videomode = 320x240\n").string()));
      // Blue is made the current colour again after the file is read, so that the battle opens
      // with Blue whatever the reading changed.
      Settings::Get().SetCurrentColor(Color::BLUE);
    }
    BattleHero captain(Color::BLUE, HeroBase::TYPE_CAPTAIN);
    captain.control = Game::CONTROL_HUMAN;
    captain.Troops({{Monster::PEASANT, 10}});
    BattleHero enemy(Color::RED, HeroBase::TYPE_CAPTAIN);
    enemy.Troops({{Monster::ARCHER, 5}});
    Open(captain, enemy.GetArmy(), small ? 320 : 640, small ? 240 : 480);
    // The probe looks at the greyed cast button while the dialog is open.
    const Sprite& button = AGG::GetICN(ICN::VIEWGEN, 9);
    const Point inside(6, 6);  // off the caption
    // The button stands at (30, 148) in the window, so its inner point (6, 6) lies at (36, 154)
    // from the window's corner. The same inner point is read from the button's own picture below,
    // which gives the colour without shade.
    probe_ = Plus(WindowOrigin(ICN::VGENBKG), 30 + inside.x, 148 + inside.y);
    LocalEvent::SetStateDefaults();
    LocalEvent::Get().SetGlobalFilter(true);
    // The call blocks until the dialog has ended, so the pixel can be read only from a callback.
    // The single motion to (1, 1) sets it off.
    LocalEvent::Get().SetGlobalFilterMouseEvents(
        [](std::uint16_t, std::uint16_t) { probed_ = TestScreen::PixelAt(Display::Get(), probe_.x, probe_.y); });
    ScriptedInput::MouseMove(1, 1);
    ScriptedInput::Key(SDLK_RETURN);
    EXPECT_EQ(Battle2::DialogHeroOptions(*arena_, enemy), Battle2::HERO_CANCEL);
    LocalEvent::Get().SetGlobalFilterMouseEvents(nullptr);
    const TestScreen::Rgb plain = TestScreen::PixelAt(button, inside.x, inside.y);
    if (small)
      EXPECT_EQ(probed_, plain) << "no shade on a small screen";
    else
      EXPECT_NE(probed_, plain) << "the opponent's cast button is shaded";
    // The heroes live only for this pass of the loop, so the battlefield over their armies is
    // dropped before they go.
    arena_.reset();
  }
}

TEST_F(BattleDialogsTest, TheSurrenderOfferNamesTheOpponentAndItsPrice) {
  TestScreen::Use(640, 480);
  BattleHero opponent(Color::RED, HeroBase::TYPE_CAPTAIN);
  const Point origin = WindowOrigin(ICN::SURDRBKG, 16);
  const Point accept = Plus(origin, 95, 155);
  const Point decline = Plus(origin, 300, 155);

  SavePictureAtMotion("battle_surrender");
  ScriptedInput::MouseMove(1, 1);
  ScriptedInput::Click(accept.x, accept.y);
  DrawnText::Clear();
  EXPECT_TRUE(Battle2::DialogSurrender(opponent, 1250));
  ReportPicture();
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("Tester states:"), nullptr);
    // The price stands inside a longer text, so each drawn string is searched for it.
    const auto strings = DrawnText::Strings();
    EXPECT_TRUE(std::any_of(strings.begin(), strings.end(),
                            [](const std::string& text) { return text.find("1250") != std::string::npos; }));
  }
  // Accepting is the only answer that gives true; the decline button and the exit key both refuse.
  ScriptedInput::Click(decline.x, decline.y);
  EXPECT_FALSE(Battle2::DialogSurrender(opponent, 1250));
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_FALSE(Battle2::DialogSurrender(opponent, 1250));
}

TEST_F(BattleDialogsTest, TheResultsShowTheCasualtiesOnANormalAndASmallScreen) {
  for (const bool small : {false, true}) {
    BattleHero hero(Color::BLUE);
    hero.control = Game::CONTROL_HUMAN;
    hero.Troops({{Monster::PEASANT, 10}, {Monster::ARCHER, 4}});
    Army garrison;
    garrison.Import({{Monster::ARCHER, 5}});
    if (small) {
      ASSERT_TRUE(Settings::Get().Read(dir_.Write("tarvex.cfg", "videomode = 320x240\n").string()));
      Settings::Get().SetCurrentColor(Color::BLUE);
    }
    Open(hero, garrison, small ? 320 : 640, small ? 240 : 480);
    Battle2::Stats& peasants = *hero.GetArmy().GetTroop(0).GetBattleStats();
    // Only the attacker's peasants are hurt, so the defender's side of the casualties has to read
    // None.
    peasants.TakeDamage(3);
    Battle2::Outcome outcome;
    outcome.attacker_result = Battle2::OUTCOME_RETREAT | Battle2::OUTCOME_LOSS;
    outcome.defender_result = Battle2::OUTCOME_WIN;

    // On the small screen the window is placed as if 224 pixels high, and its OK button starts 176
    // pixels down instead of 410. The 5 added below puts the click inside the button.
    const Point origin = WindowOrigin(ICN::WINLOSE, 0, small ? 224 : 0);
    const Point ok = Plus(origin, 126, (small ? 176 : 410) + 5);
    SavePictureAtMotion(small ? "battle_results_small" : "battle_results");
    // The idle passes let the dialog run on before the motion saves its picture.
    ScriptedInput::Idle(30);
    ScriptedInput::MouseMove(1, 1);
    ScriptedInput::Click(ok.x, ok.y);
    DrawnText::Clear();
    View().ShowResults(outcome);
    ReportPicture();
    if (DrawnText::isRecording()) {
      const auto strings = DrawnText::Strings();
      EXPECT_TRUE(std::any_of(strings.begin(), strings.end(), [](const std::string& text) {
        return text.find("The cowardly Tester") != std::string::npos;
      })) << "the retreated side reads of its commander's flight";
      EXPECT_NE(DrawnText::Find("None"), nullptr) << "the defender lost nothing";
    }
    arena_.reset();
  }
}

// Every dialog puts back each pixel of the battlefield it covered, its help messages included.
TEST_F(BattleDialogsTest, EveryDialogLeavesTheBattlefieldAsItWas) {
  BattleHero captain(Color::BLUE, HeroBase::TYPE_CAPTAIN);
  captain.control = Game::CONTROL_HUMAN;
  captain.Troops({{Monster::PEASANT, 10}});
  BattleHero enemy(Color::RED, HeroBase::TYPE_CAPTAIN);
  enemy.Troops({{Monster::ARCHER, 5}});
  Open(captain, enemy.GetArmy());
  // Taken before the first dialog opens. All cases are compared with this one picture, so a pixel
  // left behind is reported first under the dialog that left it.
  const std::vector<TestScreen::Rgb> before = Pixels();
  // This is the cast button of the hero options. In the other dialogs the same point only serves
  // as a place for the right press.
  const Point help = Plus(WindowOrigin(ICN::VGENBKG), 35, 152);
  Battle2::Outcome outcome;
  outcome.attacker_result = Battle2::OUTCOME_WIN;
  outcome.defender_result = Battle2::OUTCOME_LOSS;
  // The call is wrapped in a function so that the loop can queue the script before the dialog
  // opens.
  struct Case {
    const char* dialog;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"settings", [] { Battle2::DialogSettings(); }},
      {"hero options", [&] { Battle2::DialogHeroOptions(*arena_, captain); }},
      {"opponent's options", [&] { Battle2::DialogHeroOptions(*arena_, enemy); }},
      {"surrender", [&] { Battle2::DialogSurrender(enemy, 500); }},
      {"results", [&] { View().ShowResults(outcome); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    ScriptedInput::MouseMove(help.x, help.y);
    ScriptedInput::MousePress(help.x, help.y, SDL_BUTTON_RIGHT);
    ScriptedInput::MouseRelease(help.x, help.y, SDL_BUTTON_RIGHT);
    // One script has to close all five dialogs, and the exit key ends each of them.
    ScriptedInput::Key(SDLK_ESCAPE);
    c.run();
    EXPECT_EQ(FirstMark(before), "");
    // Drops events the dialog did not read, so that they cannot leak into the next case.
    ScriptedInput::Reset();
  }
}
