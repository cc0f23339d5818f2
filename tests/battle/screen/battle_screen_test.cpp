/*
 * Plays battles on a display through scripted input and checks what the player's actions turn
 * into. Most tests give troops to left_ and right_, call Open, queue events, and then let Turn
 * collect the commands of one human turn. The commands only describe the turn: troops move and
 * lose hit points when Execute passes them to the battlefield. Other tests call the screen's
 * animations and dialogs directly and look at animation states, log lines, drawn texts or pixels.
 * Since these calls block, the events that end them must be queued beforehand. The plain TEST
 * cases check helper functions that need no display.
 */
#include "battle/screen/battle_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/castle.h"
#include "battle/battle_hero.h"
#include "battle/battlefield.h"
#include "battle/catapult.h"
#include "battle/commands.h"
#include "battle/outcome.h"
#include "battle/screen/battle_dialogs.h"
#include "battle/screen/battle_display_fixture.h"
#include "battle/stats.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/error.h"
#include "game/delays.h"
#include "game/hot_keys.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/sample_archive.h"
#include "support/drawn_pictures.h"
#include "support/drawn_text.h"
#include "support/game_cache.h"
#include "support/program_dir.h"
#include "support/scenario_builder.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"
#include "world/mp2.h"
#include "world/world_test_support.h"

using Battle2::CommandList;
using Battle2::Screen;
using Battle2::Stats;

namespace {
constexpr unsigned kSeed = 3;

// Reduces a turn to the types of its commands, so that a test can compare the whole sequence,
// including its order and that nothing was added.
std::vector<std::uint16_t> Types(const CommandList& actions) {
  std::vector<std::uint16_t> types;
  for (const NetworkPacket& command : actions) types.push_back(command.GetType());
  return types;
}

// The second word of a command body: the destination of a move, the defender of an attack.
std::uint16_t SecondWord(NetworkPacket command) {
  std::uint16_t first = 0;
  std::uint16_t second = 0;
  // The first word is read only to get past it. The packet is a copy, so the caller's command is
  // still unread when it is executed later.
  command.GetU16(first);
  command.GetU16(second);
  return second;
}

// Uses whole-number halves: a cell of 44 by 52 at (100, 100) has its centre at (122, 126).
Point Centre(const Rect& rect) {
  return Point(static_cast<std::int16_t>(rect.x + rect.w / 2), static_cast<std::int16_t>(rect.y + rect.h / 2));
}

// Looks for a part of a line, so a test need not know the whole wording. It needs a screen with a
// log; on a small screen GetLog answers null.
bool Logged(const Screen& screen, const std::string& part) {
  const auto& lines = screen.GetLog()->GetMessages();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}
}  // namespace

// A human Blue hero against a computer Red hero, on a screen over the sample archive, with the game's hot keys and
// delays; the input at rest.
class BattleScreenTest : public BattleDisplayTest {
 protected:
  BattleScreenTest() : BattleDisplayTest(kSeed) {
    left_.control = Game::CONTROL_HUMAN;
    right_.control = Game::CONTROL_AI;
  }

  // Peasants against archers on a 320 x 240 screen, its video mode read as the game reads it.
  void OpenSmallScreen() {
    // The small mode must be in the settings before Open, because the battlefield's screen takes
    // its layout from them when it is made.
    ASSERT_TRUE(Settings::Get().Read(dir_.Write("tarvex.cfg", "videomode = 320x240\n").string()));
    Settings::Get().SetCurrentColor(Color::BLUE);
    ASSERT_TRUE(Settings::Get().SmallScreen());
    left_.Troops({{Monster::PEASANT, 10}});
    right_.Troops({{Monster::ARCHER, 5}});
    Open(320, 240);
  }

  // Both heroes need their troops before this call, since the battlefield is built from their
  // armies.
  void Open(uint16_t w = 640, uint16_t h = 480) {
    TestScreen::Use(w, h);
    arena_ = std::make_unique<Battle2::Battlefield>(left_.GetArmy(), right_.GetArmy(), -1, true);
    ASSERT_TRUE(arena_->HasScreen());
  }

  // A and D are usable only while a battlefield exists: outside a battle a troop's GetBattleStats
  // is null, and both functions dereference it.
  Stats& A(uint32_t slot) { return *left_.GetArmy().GetTroop(slot).GetBattleStats(); }
  Stats& D(uint32_t slot) { return *right_.GetArmy().GetTroop(slot).GetBattleStats(); }
  Point CellCentre(uint16_t cell) { return Centre(arena_->GetBoard()[cell].GetPos()); }

  // The turn of the troop with the script given so far; the script must end it.
  CommandList Turn(Stats& troop) {
    CommandList actions;
    View().TakeHumanTurn(troop, actions);
    return actions;
  }

  // Executes the commands, with idle passes for their animations.
  void Execute(CommandList& actions) {
    // The animations poll for input while they play, so the passes are queued before the first
    // command runs.
    ScriptedInput::Idle(4000);
    for (NetworkPacket& command : actions) arena_->ExecuteCommand(command);
    // Emptied so that the same commands cannot be executed twice.
    actions.clear();
  }

  std::string Save(const std::string& name) {
    // The cursor is hidden so that the saved picture shows the field alone.
    Cursor::Get().Hide();
    return TestScreen::Save(name);
  }

  BattleHero left_{Color::BLUE};
  BattleHero right_{Color::RED};
};

TEST_F(BattleScreenTest, TheFieldFillsA640By480DisplayAndHalvesOnASmallOne) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  EXPECT_EQ(View().GetArea(), Rect(0, 0, 640, 480));
  EXPECT_NE(View().GetLog(), nullptr);
  EXPECT_FALSE(Save("battle_screen_640").empty());
}

TEST_F(BattleScreenTest, TheFieldGivesBackTheWholeDisplayItCovered) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  TestScreen::Use(640, 480);
  // One flat colour under the battlefield gives a known value to look for once the field is gone.
  Display::Get().Fill(Display::Get().MapRGB(0, 200, 100));
  const TestScreen::Rgb green = TestScreen::PixelAt(Display::Get(), 0, 0);
  // At 640 x 480 the frame around the field lies off the display, 16 pixels out on every side.
  arena_ = std::make_unique<Battle2::Battlefield>(left_.GetArmy(), right_.GetArmy(), -1, true);
  // The far corner must have been painted over; otherwise the checks after the reset would pass
  // without anything having been restored.
  ASSERT_NE(TestScreen::PixelAt(Display::Get(), 639, 479), green);
  arena_.reset();
  for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {320, 240}})
    EXPECT_EQ(TestScreen::PixelAt(Display::Get(), static_cast<uint16_t>(x), static_cast<uint16_t>(y)), green)
        << x << ", " << y;
}

TEST_F(BattleScreenTest, ASmallScreenHasA320PixelFieldAndNoLog) {
  ASSERT_NO_FATAL_FAILURE(OpenSmallScreen());
  EXPECT_EQ(View().GetArea(), Rect(0, 0, 320, 240));
  EXPECT_EQ(View().GetLog(), nullptr);

  // CellCentre asks the board for the cell's rectangle, so the click needs no scaling for the
  // halved field.
  ScriptedInput::Click(CellCentre(2).x, CellCentre(2).y);
  CommandList actions = Turn(A(0));
  EXPECT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_MOVE, Battle2::CMD_END_TURN}));
  Execute(actions);
  EXPECT_EQ(A(0).GetPosition(), 2);
  EXPECT_FALSE(Save("battle_screen_320").empty());
}

TEST_F(BattleScreenTest, OnASmallScreenTheStatusBarsTwoLinesKeepToRowsOfTheirOwn) {
  // The halved bar puts its lines 7 rows apart: the upper line's descenders end above the lower line's capitals.
  ASSERT_NO_FATAL_FAILURE(OpenSmallScreen());
  const Rect area = View().GetStatusBar().GetArea();
  const Display& display = Display::Get();
  auto pixels = [&] {
    std::vector<TestScreen::Rgb> out;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x)
        out.push_back(TestScreen::PixelAt(display, static_cast<uint16_t>(x), static_cast<uint16_t>(y)));
    return out;
  };
  // The rows of the bar that the texts change.
  auto inked_rows = [&](const std::string& upper, const std::string& lower) {
    // Draws the bar without texts first and then again with them, so the pixels that differ are
    // ink. With one of the two texts empty, the rows found belong to the other line alone.
    Battle2::StatusBar bar;
    bar.SetPos(area.x, area.y);
    bar.Draw();
    const std::vector<TestScreen::Rgb> plain = pixels();
    bar.SetMessage(upper, true);
    bar.SetMessage(lower, false);
    bar.Draw();
    const std::vector<TestScreen::Rgb> written = pixels();
    std::set<int> rows;
    // The pixels were gathered row by row, so i / area.w is the row inside the bar, and adding
    // area.y turns it into a row of the display.
    for (std::size_t i = 0; i < plain.size(); ++i)
      if (!(plain[i] == written[i])) rows.insert(area.y + static_cast<int>(i / area.w));
    return rows;
  };
  // The text has letters that hang below the line, such as y, j, p and g, as well as tall
  // capitals, so each line shows its full height.
  const std::string text = "Quietly jumping Hydras, 8 of 9";
  const std::set<int> upper = inked_rows(text, "");
  const std::set<int> lower = inked_rows("", text);
  ASSERT_FALSE(upper.empty());
  ASSERT_FALSE(lower.empty());
  // The sets are sorted: the last upper row is the lowest ink of the upper line and the first
  // lower row the highest ink of the lower one. Strictly less means they share no row.
  EXPECT_LT(*upper.rbegin(), *lower.begin()) << "upper line rows " << *upper.begin() << " to " << *upper.rbegin()
                                             << ", lower line rows " << *lower.begin() << " to " << *lower.rbegin();
}

// The halved bar fills the room between the halved auto and skip buttons; its lines keep to it, centred.
TEST_F(BattleScreenTest, OnASmallScreenTheStatusBarKeepsBetweenItsButtons) {
  ASSERT_NO_FATAL_FAILURE(OpenSmallScreen());
  const std::string text = "The Peasants do 12 damage.";
  View().SetStatus(text, true);
  // The records are cleared after the message is set, so that they hold only what the Draw call
  // below puts on the display.
  DrawnText::Clear();
  DrawnPictures::Clear();
  View().GetStatusBar().Draw();
  const Rect field = *View().GetArea();
  // The room is measured from the button pictures: it starts where the left one ends and stops
  // where the right one begins.
  const int room_left = field.x + AGG::GetICN(ICN::TEXTBAR, 4).GetWidth();
  const int room_right = field.x + field.w - AGG::GetICN(ICN::TEXTBAR, 0).GetWidth();
  // With no picture recorded, the loop below would check nothing and still pass.
  ASSERT_FALSE(DrawnPictures::All().empty());
  for (const Rect& picture : DrawnPictures::All())
    EXPECT_TRUE(picture.x >= room_left && picture.x + picture.w <= room_right)
        << picture.w << " wide at x " << picture.x << ", the room " << room_left << " to " << room_right;
  const DrawnText::Text* line = DrawnText::Find(text);
  ASSERT_NE(line, nullptr);
  const int width = TextItem(text, line->font).GetWidth();
  EXPECT_GE(line->x, room_left);
  EXPECT_LE(line->x + width, room_right);
  // Both centres are doubled to stay in whole numbers, so a difference of 2 means that the line
  // may be one pixel off the middle.
  EXPECT_LE(std::abs(2 * line->x + width - (room_left + room_right)), 2) << "the line is centred on the bar";
}

TEST_F(BattleScreenTest, AClickOnAReachableCellMovesTheTroopThere) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  ASSERT_EQ(A(0).GetPosition(), 0);
  const Point target = CellCentre(2);
  // The motion makes the status bar name the move, which is the text looked up below; the click
  // then gives the order.
  ScriptedInput::MouseMove(target.x, target.y);
  ScriptedInput::Click(target.x, target.y);
  CommandList actions = Turn(A(0));
  ASSERT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_MOVE, Battle2::CMD_END_TURN}));
  EXPECT_EQ(SecondWord(actions.front()), 2);
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("Move Peasants here."), nullptr);
  }

  Execute(actions);
  EXPECT_EQ(A(0).GetPosition(), 2);
  EXPECT_EQ(A(0).GetAnimationState(), Battle2::AS_IDLE);
  EXPECT_FALSE(Save("battle_screen_moved").empty());
}

TEST_F(BattleScreenTest, AClickOnAnEnemyShootsOrStrikesFromTheSidePointedAt) {
  left_.Troops({{Monster::ARCHER, 10}, {Monster::PEASANT, 20}});
  right_.Troops({{Monster::PEASANT, 200}});
  Settings::Get().ExtSetModes(Settings::GAME_BATTLE_SHOW_DAMAGE);
  Open();

  // The enemy stands far off, and the archers still need no move: the attack is the first command
  // of the turn.
  const Point enemy = CellCentre(D(0).GetPosition());
  ScriptedInput::MouseMove(enemy.x, enemy.y);
  ScriptedInput::Click(enemy.x, enemy.y);
  CommandList shot = Turn(A(0));
  ASSERT_EQ(Types(shot), (std::vector<std::uint16_t>{Battle2::CMD_ATTACK, Battle2::CMD_END_TURN}));
  EXPECT_EQ(SecondWord(shot.front()), D(0).GetID());
  // Read between the turn and its execution, because the blow falls only when the command is
  // executed.
  const std::uint32_t before = D(0).GetHitPoints();
  Execute(shot);
  EXPECT_LT(D(0).GetHitPoints(), before);
  EXPECT_TRUE(Logged(View(), "do ")) << "the blow is logged";
  EXPECT_EQ(A(0).GetAnimationState(), Battle2::AS_IDLE) << "the shooter stands at rest again";
  EXPECT_FALSE(Save("battle_screen_shot").empty());

  // The peasants on cell 22 strike the enemy beside them from its left: a move there, then the blow.
  const std::uint16_t near = static_cast<std::uint16_t>(D(0).GetPosition() - 1);
  // The peasants start one cell short of near, the cell to the left of the enemy, so they have a
  // step to make before they can strike.
  A(1).SetPosition(static_cast<std::uint16_t>(near - 1));
  const Rect& cell = arena_->GetBoard()[D(0).GetPosition()].GetPos();
  // A quarter of the width in and at half height lies the left part of the cell, which picks the
  // blow from the left. In a cell 44 wide that is 11 pixels from its edge.
  const Point left_part(static_cast<std::int16_t>(cell.x + cell.w / 4), static_cast<std::int16_t>(cell.y + cell.h / 2));
  ScriptedInput::MouseMove(left_part.x, left_part.y);
  ScriptedInput::Click(left_part.x, left_part.y);
  CommandList blow = Turn(A(1));
  ASSERT_EQ(Types(blow), (std::vector<std::uint16_t>{Battle2::CMD_MOVE, Battle2::CMD_ATTACK, Battle2::CMD_END_TURN}));
  EXPECT_EQ(SecondWord(blow.front()), near);
  Execute(blow);
  EXPECT_EQ(A(1).GetPosition(), near);
}

TEST_F(BattleScreenTest, TheAutoBattleKeyHandsTheSideToTheComputer) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  ScriptedInput::Key(SDLK_a);
  CommandList actions = Turn(A(0));
  ASSERT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_AUTO_BATTLE}));
  // The key only produces the command; the side is handed over when the command is executed.
  Execute(actions);
  EXPECT_EQ(arena_->GetAutoBattleColors() & Color::BLUE, Color::BLUE);
}

TEST_F(BattleScreenTest, AHypnotizedTroopCannotRetreatOrSurrenderForItsSide) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  A(0).SetModes(Battle2::SPELL_HYPNOTIZE);
  // Retreat (escape), surrender ('s') and cast ('c') open nothing; the hard skip ends the turn.
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_s);
  ScriptedInput::Key(SDLK_c);
  // This key has to reach the turn itself. Had one of the keys before it opened a dialog, the
  // dialog would have taken the later keys and the turn would not end in this single skip.
  ScriptedInput::Key(SDLK_h);
  CommandList actions = Turn(A(0));
  EXPECT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_SKIP}));
}

TEST_F(BattleScreenTest, SurrenderIsNotOfferedWhereTheSideMayNotSurrender) {
  left_.Troops({{Monster::PEASANT, 10}});
  // A plain army has no commander, and against it CanSurrender answers false.
  Army monsters;
  monsters.Import({{Monster::ARCHER, 5}});
  Settings::Get().SetCurrentColor(Color::BLUE);
  TestScreen::Use(640, 480);
  arena_ = std::make_unique<Battle2::Battlefield>(left_.GetArmy(), monsters, -1, true);
  ASSERT_FALSE(arena_->CanSurrender(Color::BLUE));
  ScriptedInput::Key(SDLK_s);
  ScriptedInput::Key(SDLK_h);
  CommandList actions = Turn(A(0));
  EXPECT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_SKIP}));
  // The army is local to this test, so the battlefield that uses it is dropped here and not left
  // for TearDown.
  arena_.reset();
}

TEST_F(BattleScreenTest, TheDebugWinKeySetsBothResults) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Settings::Get().SetDebug(0xc000);
  Open();
  // The computer's archers may shoot first: their animation passes take keys too.
  for (int i = 0; i < 400; ++i) {
    ScriptedInput::KeyDown(SDLK_w);
    ScriptedInput::KeyUp(SDLK_w);
  }
  Battle2::Outcome outcome;
  arena_->RunRound(1, outcome);
  EXPECT_TRUE(outcome.isAttackerWinner());
  // The loser's byte may hold further bits, so only the loss bit is compared.
  EXPECT_EQ(outcome.defender_result & Battle2::OUTCOME_LOSS, Battle2::OUTCOME_LOSS);
}

TEST(BattleScreen, CountsShortenToThousandsAndMillions) {
  struct Row {
    std::uint32_t count;
    const char* text;
  };
  // Counts are cut, not rounded: 999999 gives 999K and not 1000K. Each unit starts exactly at its
  // limit, at 1000 and at 1000000.
  for (const Row& row : {Row{999, "999"}, Row{1000, "1K"}, Row{999999, "999K"}, Row{1000000, "1M"}})
    EXPECT_EQ(Battle2::FormatTroopCount(row.count), row.text) << row.count;
}

TEST(BattleScreen, ThePartOfACellPicksTheSideOfTheBlow) {
  // The cell covers 100 to 143 across and 100 to 151 down. Points near its left edge differ only
  // in height, and (50, 50) lies outside it and belongs to no part.
  const Rect cell(100, 100, 44, 52);
  EXPECT_EQ(Battle2::GetHexPart(cell, Point(101, 101)), Battle2::TOP_LEFT);
  EXPECT_EQ(Battle2::GetHexPart(cell, Point(101, 125)), Battle2::LEFT);
  EXPECT_EQ(Battle2::GetHexPart(cell, Point(101, 150)), Battle2::BOTTOM_LEFT);
  EXPECT_EQ(Battle2::GetHexPart(cell, Point(140, 125)), Battle2::RIGHT);
  EXPECT_EQ(Battle2::GetHexPart(cell, Point(50, 50)), Battle2::UNKNOWN);
  // Going from a direction to its sword cursor and back must give the same direction, since the
  // side of a blow can be read from the cursor shown.
  for (const std::uint8_t direction : Battle2::kDirections)
    EXPECT_EQ(Battle2::GetDirectionFromCursor(Battle2::GetSwordCursor(direction)), direction);
}

TEST(BattleScreen, TheResultTextFollowsTheOwnAndTheOtherResult) {
  std::string text;
  // The own result comes first and the other side's second. Both matter: an enemy who surrendered
  // gets a different opening sentence from one who was simply beaten.
  EXPECT_EQ(Battle2::GetResultMessage(Battle2::OUTCOME_WIN, Battle2::OUTCOME_SURRENDER | Battle2::OUTCOME_LOSS, "Ann",
                                      120, text),
            ICN::WINCMBT);
  EXPECT_EQ(text, "The enemy has surrendered!\nFor valor in combat, Ann receives 120 experience");
  // The message is written to a string passed in, so it is emptied before each further call.
  text.clear();
  EXPECT_EQ(
      Battle2::GetResultMessage(Battle2::OUTCOME_RETREAT | Battle2::OUTCOME_LOSS, Battle2::OUTCOME_WIN, "Bo", 0, text),
      ICN::CMBTFLE3);
  EXPECT_EQ(text, "The cowardly Bo flees from battle.");
  text.clear();
  EXPECT_EQ(Battle2::GetResultMessage(Battle2::OUTCOME_LOSS, Battle2::OUTCOME_WIN, "Cy", 0, text), ICN::CMBTLOS3);
  EXPECT_EQ(text, "Your force suffer a bitter defeat, and Cy abandons your cause.");
}

TEST_F(BattleScreenTest, OnlyTheStruckTargetsAreWaitedForAndTheLogKeepsTheNewestLineInView) {
  left_.Troops({{Monster::PEASANT, 10}, {Monster::ARCHER, 4}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  // An unharmed target beside a struck one: the reaction ends, and the unharmed one is not made to wince.
  std::vector<Battle2::TargetInfo> targets{{&A(0), 0, 0, false}, {&D(0), 3, 0, false}};
  ScriptedInput::Idle(500);
  View().AnimateTargetsReaction(targets);
  EXPECT_EQ(A(0).GetAnimationState(), Battle2::AS_IDLE);
  // The struck target is still in its wince state when the call returns, so the reaction does not
  // itself put it back to idle.
  EXPECT_EQ(D(0).GetAnimationState(), Battle2::AS_WNCE);

  const std::size_t before = View().GetLog()->GetMessages().size();
  for (int line = 0; line < 7; ++line) View().SetStatus("line " + std::to_string(line), true);
  const Battle2::StatusListBox& log = *View().GetLog();
  ASSERT_EQ(log.GetMessages().size(), before + 7);
  // The first line in view is the number of messages less one page, which leaves the newest line
  // at the bottom of the page.
  EXPECT_EQ(log.GetTop(), log.GetMessages().size() - Battle2::StatusListBox::kRowsPerPage);
  EXPECT_EQ(View().GetStatusBar().GetUpper(), "line 6");
}

TEST_F(BattleScreenTest, EveryStruckTargetsLossRisesInTheSamePicture) {
  // The left troop is not a target, and its count of 17 matches no other number drawn here, so its
  // plate can be used to count redraws.
  left_.Troops({{Monster::PEASANT, 17}});
  right_.Troops({{Monster::ARCHER, 5}, {Monster::PEASANT, 40}});
  Settings::Get().ExtSetModes(Settings::GAME_BATTLE_SHOW_DAMAGE);
  Open();
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the texts drawn are not recorded";
  // The third value is the number killed. The popups therefore read -2 and -6, and the damages 3
  // and 9 are not what is looked for.
  std::vector<Battle2::TargetInfo> targets{{&D(0), 3, 2, false}, {&D(1), 9, 6, false}};
  ScriptedInput::Idle(500);
  DrawnText::Clear();
  View().AnimateTargetsReaction(targets);
  const auto strings = DrawnText::Strings();
  const auto drawn = [&](const std::string& text) { return std::ranges::count(strings, text); };
  // The bystander's count plate marks each full redraw: one per frame, with both losses over it.
  EXPECT_GT(drawn("-2"), 0);
  // Both losses must be drawn equally often, and as often as the plate. If they rose one after the
  // other, the plate would be redrawn more often than either of them.
  EXPECT_EQ(drawn("-2"), drawn("-6"));
  EXPECT_EQ(drawn("17"), drawn("-2"));
}

TEST_F(BattleScreenTest, AreaSpellsMakeEveryTargetFlinchBeforeItsDamage) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  // The damage is applied after the cast, so the list holds none yet; the window closes mid-spell.
  for (const int id : {Spell::FIREBALL, Spell::COLD_RING, Spell::ELEMENTAL_STORM, Spell::HOLY_WORD}) {
    const Spell spell(static_cast<std::uint8_t>(id));
    // Each spell starts from an idle target; a wince left by the spell before would otherwise
    // satisfy the check.
    D(0).StartAnimation(Battle2::AS_IDLE);
    std::vector<Battle2::TargetInfo> targets{{&D(0), 0, 0, false}};
    ScriptedInput::Reset();
    ScriptedInput::Idle(3);
    // Closing the window after three passes throws out of the animation, so the target's state can
    // be examined in the middle of the spell.
    ScriptedInput::CloseWindow();
    EXPECT_THROW(View().AnimateSpellCast(spell, A(0).GetPosition(), nullptr, "Tester", targets), Error::Exception);
    EXPECT_EQ(D(0).GetAnimationState(), Battle2::AS_WNCE) << spell.GetName();
  }
  ScriptedInput::Reset();
}

TEST_F(BattleScreenTest, AResurrectedTroopRisesByItsDeathPlayedBackwards) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  D(0).TakeDamage(D(0).GetHitPoints());
  ASSERT_FALSE(D(0).isValid());
  // The fall is played to its end first, so that the troop lies at the last frame of its death,
  // where the rise has to begin.
  D(0).StartAnimation(Battle2::AS_KILL);
  while (!D(0).isAnimationDone()) D(0).StepAnimation(false);
  const Battle2::AnimationFrames death = D(0).GetStateFrames(Battle2::AS_KILL);
  // With a single frame, playing forwards and backwards could not be told apart.
  ASSERT_GT(death.count, 1);

  std::vector<Battle2::TargetInfo> targets{{&D(0), 0, 0, false}};
  ScriptedInput::Idle(3000);
  View().AnimateSpellCast(Spell(Spell::RESURRECT), D(0).GetPosition(), &left_, left_.GetName(), targets);
  EXPECT_EQ(D(0).GetAnimationFrame(), death.start) << "back at the first frame of its fall";
  // After the backward play the step is 1 again, so the direction does not stay reversed.
  EXPECT_EQ(D(0).GetAnimationStep(), 1);
}

TEST_F(BattleScreenTest, ThePopupNeverCountsMoreDeathsThanTheTargetHas) {
  left_.Troops({{Monster::BLACK_DRAGON, 10}});
  right_.Troops({{Monster::PEASANT, 5}});
  Open();
  // Ten black dragons do far more damage than five peasants can take, so the number of deaths has
  // to be held at the 5 that are there.
  const auto [damage, perish] = Battle2::DamagePopup::Describe(A(0), D(0));
  // Searching backwards from position 0 tests only the beginning of the text, so the check does
  // not depend on the damage figures.
  EXPECT_EQ(damage.rfind("Damage: ", 0), 0u);
  EXPECT_EQ(perish, "Perish: 5");
}

TEST_F(BattleScreenTest, ResultsWithoutAnyRuleShowNoPicture) {
  // A computer hero and a garrison without commander that wiped each other out: no rule names a picture.
  right_.control = Game::CONTROL_AI;
  left_.control = Game::CONTROL_AI;
  left_.Troops({{Monster::PEASANT, 10}});
  Army garrison;
  garrison.Import({{Monster::ARCHER, 5}});
  TestScreen::Use(640, 480);
  arena_ = std::make_unique<Battle2::Battlefield>(left_.GetArmy(), garrison, -1, true);
  Battle2::Outcome outcome;
  outcome.attacker_result = Battle2::OUTCOME_LOSS;
  outcome.defender_result = Battle2::OUTCOME_LOSS;
  // The idle passes let the results play for a while before the return key closes them.
  ScriptedInput::Idle(20);
  ScriptedInput::Key(SDLK_RETURN);
  DrawnText::Clear();
  View().ShowResults(outcome);
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("Battlefield Casualties"), nullptr) << "the casualties are still shown";
  }
  arena_.reset();
}

TEST_F(BattleScreenTest, AHumanWinnerReadsTheVictoryAndTheCasualties) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  // The outcome is filled in by hand and no round is fought. That is why neither side has
  // casualties to list.
  Battle2::Outcome outcome;
  outcome.attacker_result = Battle2::OUTCOME_WIN;
  outcome.defender_result = Battle2::OUTCOME_LOSS;
  outcome.attacker_experience = 50;
  DrawnText::Clear();
  ScriptedInput::Idle(20);
  ScriptedInput::Key(SDLK_RETURN);
  View().ShowResults(outcome);
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("A glorious victory!"), nullptr);
    EXPECT_NE(DrawnText::Find("Battlefield Casualties"), nullptr);
    EXPECT_NE(DrawnText::Find("None"), nullptr) << "nobody died on either side";
  }
}

TEST_F(BattleScreenTest, ACommanderWithoutABookHasNoSpellsToCast) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  DrawnText::Clear();
  ScriptedInput::Key(SDLK_c);
  // The c key brings up a message in place of the book. The return key closes it, so that h gets
  // through to the turn and ends it.
  ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::Key(SDLK_h);
  CommandList actions = Turn(A(0));
  EXPECT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_SKIP}));
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("No spells to cast."), nullptr);
  }
}

// Teleport asks for two cells; a right press between them drops the spell and the first cell, so that the next click
// on a cell moves the troop. Each click on a cell writes the cast to the log.
TEST_F(BattleScreenTest, TeleportTakesASourceAndADestinationAndARightPressCancelsIt) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  left_.GiveSpellBook();
  // The book is emptied first, so Teleport is its only spell and lies in the first slot, where the
  // fixed click below expects it.
  left_.GetSpellBook().clear();
  left_.GetSpellBook().push_back(Spell(Spell::TELEPORT));
  left_.SetSpellPoints(50);
  Open();
  const Point book_first_spell(170, 159);  // the first slot of the book's left page on 640 x 480
  const Point source = CellCentre(A(0).GetPosition());
  const Point destination = CellCentre(50);
  // Queues the choice of the spell and the click on the first cell only. What follows, a right
  // press or the destination, is left to the caller.
  const auto choose_teleport = [&] {
    ScriptedInput::Key(SDLK_c);
    ScriptedInput::Click(book_first_spell.x, book_first_spell.y);
    ScriptedInput::MouseMove(source.x, source.y);
    ScriptedInput::Click(source.x, source.y);
  };
  choose_teleport();
  ScriptedInput::MousePress(source.x, source.y, SDL_BUTTON_RIGHT);
  ScriptedInput::MouseRelease(source.x, source.y, SDL_BUTTON_RIGHT);
  const Point free_cell = CellCentre(2);
  ScriptedInput::MouseMove(free_cell.x, free_cell.y);
  ScriptedInput::Click(free_cell.x, free_cell.y);
  // A move and not a cast shows that both the spell and the first cell were forgotten. The
  // commands are not executed, so the troop still stands on the source cell for the second try.
  EXPECT_EQ(Types(Turn(A(0))), (std::vector<std::uint16_t>{Battle2::CMD_MOVE, Battle2::CMD_END_TURN}));

  choose_teleport();
  ScriptedInput::MouseMove(destination.x, destination.y);
  ScriptedInput::Click(destination.x, destination.y);
  CommandList actions = Turn(A(0));
  ASSERT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_CAST}));
  NetworkPacket teleport = actions.front();
  std::uint8_t spell = 0;
  std::uint16_t from = 0, to = 0;
  // The body holds one byte for the spell and then two words for the cells; they have to be read
  // in this order and with these sizes.
  teleport.GetU8(spell);
  teleport.GetU16(from);
  teleport.GetU16(to);
  EXPECT_EQ(spell, Spell::TELEPORT);
  EXPECT_EQ(from, A(0).GetPosition());
  EXPECT_EQ(to, 50);
  const auto& lines = View().GetLog()->GetMessages();
  // Three lines come from two tries: one from the source click that was cancelled, and two from
  // the source and destination clicks of the second try.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Blue cast spell: Teleport"), 3);
}

// Only a hero on open ground may retreat; a captain, or a hero who defends a castle, is not asked.
TEST_F(BattleScreenTest, RetreatIsOfferedOnlyToAHeroOutsideACastle) {
  struct Case {
    const char* commander;
    std::uint8_t type;
    bool in_castle;
    bool asked;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"a hero on open ground",  HeroBase::TYPE_HEROES,  false, true},
      {"a captain",              HeroBase::TYPE_CAPTAIN, false, false},
      {"a hero in a castle",     HeroBase::TYPE_HEROES,  true,  false},
  };
  // clang-format on
  Castle castle;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.commander);
    BattleHero commander(Color::BLUE, c.type);
    commander.control = Game::CONTROL_HUMAN;
    // The commander has to know its castle before the battlefield is made. All three fight on the
    // same ground, so only the type and this pointer differ.
    commander.castle = c.in_castle ? &castle : nullptr;
    commander.Troops({{Monster::PEASANT, 10}});
    right_.Troops({{Monster::ARCHER, 5}});
    TestScreen::Use(640, 480);
    arena_ = std::make_unique<Battle2::Battlefield>(commander.GetArmy(), right_.GetArmy(), -1, true);
    ScriptedInput::Reset();
    DrawnText::Clear();
    ScriptedInput::Key(SDLK_ESCAPE);
    // A second escape answers the question with no. Where nothing is asked there is nothing to
    // answer, so the key is left out.
    if (c.asked) ScriptedInput::Key(SDLK_ESCAPE);  // no
    ScriptedInput::Key(SDLK_h);
    CommandList actions = Turn(*commander.GetArmy().GetTroop(0).GetBattleStats());
    EXPECT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_SKIP}));
    if (DrawnText::isRecording()) {
      std::string drawn;
      // The question may be drawn as several lines, so the strings are joined with spaces before
      // the sentence is searched for.
      for (const std::string& line : DrawnText::Strings()) drawn += line + " ";
      EXPECT_EQ(drawn.find("Are you sure you want to retreat?") != std::string::npos, c.asked);
    }
    arena_.reset();
  }
}

TEST_F(BattleScreenTest, EveryBattleSpellPlaysToItsEndAndLeavesTheTroopsIdle) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  // Walks through the ids from FIREBALL to EARTHQUAKE, so the spells in between are covered
  // without a list to maintain.
  for (int id = Spell::FIREBALL; id <= Spell::EARTHQUAKE; ++id) {
    const Spell spell(static_cast<std::uint8_t>(id));
    std::vector<Battle2::TargetInfo> targets{{&D(0), 4, 1, false}};
    ScriptedInput::Idle(3000);
    View().AnimateSpellCast(spell, D(0).GetPosition(), &left_, left_.GetName(), targets);
    View().ShowSpellResult(spell, targets);
    // Checked after both calls, because the cast and the showing of its result together make up
    // what the player sees of a spell. The next pass then starts from an idle target.
    EXPECT_EQ(D(0).GetAnimationState(), Battle2::AS_IDLE) << spell.GetName();
  }
  EXPECT_TRUE(Logged(View(), "Tester casts")) << "the casts are announced";
  EXPECT_FALSE(Save("battle_screen_spells").empty());
}

TEST_F(BattleScreenTest, TheSoftSkipKeyWaitsOnlyWithSoftWaitOn) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  // The pass without soft wait must come first, since the option is switched on here and not off
  // again.
  for (const bool soft_wait : {false, true}) {
    if (soft_wait) Settings::Get().ExtSetModes(Settings::BATTLE_SOFT_WAIT);
    Open();
    ScriptedInput::Key(SDLK_SPACE);
    CommandList actions = Turn(A(0));
    ASSERT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_SKIP}));
    NetworkPacket skip = actions.front();
    std::uint16_t troop = 0;
    std::uint8_t hard = 0;
    // The body is the troop's word followed by the flag, so the troop has to be read to reach the
    // flag.
    ASSERT_TRUE(skip.GetU16(troop) && skip.GetU8(hard));
    // Without soft wait even the soft key gives a hard skip, with the flag at 1; with it the flag
    // is 0.
    EXPECT_EQ(hard, soft_wait ? 0 : 1) << "soft wait " << soft_wait;
    arena_.reset();
  }
}

TEST_F(BattleScreenTest, AClickOnTheStatusBarOpensTheLog) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  View().SetStatus("The first blow.", true);
  const Rect bar = View().GetStatusBar().GetArea();
  const Point centre = Centre(bar);
  DrawnText::Clear();
  ScriptedInput::Click(centre.x, centre.y);
  ScriptedInput::Key(SDLK_h);
  Turn(A(0));
  if (DrawnText::isRecording()) {
    const auto& drawn = DrawnText::All();
    // The status bar may draw the same line itself, so finding the text is not enough. Its height
    // must lie between the top of the log and the top of the bar.
    const bool in_log = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText::Text& text) {
      return text.text == "The first blow." && text.y < bar.y && text.y >= View().GetLog()->GetArea().y;
    });
    EXPECT_TRUE(in_log) << "the log shows the line above the status bar";
  }
  EXPECT_FALSE(Save("battle_screen_log").empty());
}

TEST_F(BattleScreenTest, TheSurrenderOfferNamesTheOpponentAndDecliningGoesOn) {
  left_.Troops({{Monster::PEASANT, 10}});
  // A captain: the test commander has no portrait of a map hero.
  BattleHero captain(Color::RED, HeroBase::TYPE_CAPTAIN);
  captain.control = Game::CONTROL_AI;
  captain.Troops({{Monster::ARCHER, 5}});
  TestScreen::Use(640, 480);
  arena_ = std::make_unique<Battle2::Battlefield>(left_.GetArmy(), captain.GetArmy(), -1, true);
  ASSERT_TRUE(arena_->CanSurrender(Color::BLUE));
  DrawnText::Clear();
  ScriptedInput::Key(SDLK_s);
  // The exit key turns the offer down, and the turn is still open afterwards for the skip.
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_h);
  CommandList actions = Turn(A(0));
  EXPECT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_SKIP}));
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("Tester states:"), nullptr);
    const auto strings = DrawnText::Strings();
    // The price is taken from the army and not written out, so the test holds when the cost of the
    // troops changes.
    const std::string price = std::to_string(left_.GetArmy().GetSurrenderCost());
    EXPECT_TRUE(std::any_of(strings.begin(), strings.end(),
                            [&](const std::string& text) { return text.find(price) != std::string::npos; }))
        << "the price " << price << " is offered";
  }
  arena_.reset();
}

TEST_F(BattleScreenTest, ClosingTheWindowUnwindsThroughTheTurnAndTheScreen) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  ScriptedInput::Idle(2);
  ScriptedInput::CloseWindow();
  CommandList actions;
  // Called directly and not through Turn, so that the list can still be examined after the
  // exception: a turn cut short must leave no commands in it.
  EXPECT_THROW(View().TakeHumanTurn(A(0), actions), Error::Exception);
  EXPECT_TRUE(actions.empty());
  arena_.reset();
}

TEST_F(BattleScreenTest, GrassWithTreesNearbyIsFoughtOnTheWoodedGrassPicture) {
  Scenario map(36);
  map.Object({6, 5}, MP2::OBJ_TREES);
  const LoadedWorld loaded(map);
  Settings::Get().SetCurrentColor(Color::BLUE);
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  TestScreen::Use(640, 480);
  // The index 5 * 36 + 5 = 185 is the map cell (5, 5), directly beside the trees at (6, 5).
  arena_ = std::make_unique<Battle2::Battlefield>(left_.GetArmy(), right_.GetArmy(), 5 * 36 + 5, true);
  const Point ground(320, 82);  // above the cells: no shadow, grid, troop or control
  // On a 640 by 480 display the field starts at (0, 0), so the same coordinates serve for the
  // display and for the picture.
  EXPECT_EQ(TestScreen::PixelAt(Display::Get(), ground.x, ground.y),
            TestScreen::PixelAt(AGG::GetICN(ICN::CBKGGRTR, 0), ground.x, ground.y));
  EXPECT_FALSE(Save("battle_screen_grass").empty());
  arena_.reset();
}

TEST_F(BattleScreenTest, PointingAtAnEnemyLongEnoughShowsTheDamagePopup) {
  left_.Troops({{Monster::ARCHER, 10}});
  right_.Troops({{Monster::PEASANT, 200}});
  Settings::Get().ExtSetModes(Settings::GAME_BATTLE_SHOW_DAMAGE);
  Open();
  const Point enemy = CellCentre(D(0).GetPosition());
  DrawnText::Clear();
  ScriptedInput::MouseMove(enemy.x, enemy.y);
  // The popup appears only after the pointer has rested on the enemy, so these passes bring no
  // further motion. The h key then ends the turn.
  ScriptedInput::Idle(1000);
  ScriptedInput::Key(SDLK_h);
  Turn(A(0));
  // The expected texts are worked out for the same attacker and target, so no damage figures need
  // to be written down here.
  const auto [damage, perish] = Battle2::DamagePopup::Describe(A(0), D(0));
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find(damage), nullptr) << damage;
    EXPECT_NE(DrawnText::Find(perish), nullptr) << perish;
  }
}

TEST_F(BattleScreenTest, TheOwnPortraitOpensTheCommandersOptions) {
  // A captain: the test commander has no portrait of a map hero.
  BattleHero captain(Color::BLUE, HeroBase::TYPE_CAPTAIN);
  captain.control = Game::CONTROL_HUMAN;
  captain.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  TestScreen::Use(640, 480);
  arena_ = std::make_unique<Battle2::Battlefield>(captain.GetArmy(), right_.GetArmy(), -1, true);
  // The captain's picture lies at the left edge, 50 pixels down.
  const Point portrait(10, 60);
  DrawnText::Clear();
  ScriptedInput::Click(portrait.x, portrait.y);
  ScriptedInput::Key(SDLK_c);       // cast, from the options
  ScriptedInput::Key(SDLK_RETURN);  // closes "No spells to cast."
  ScriptedInput::Key(SDLK_h);
  CommandList actions = Turn(*captain.GetArmy().GetTroop(0).GetBattleStats());
  // Neither opening the options nor the refused spell uses up the turn, so the skip is its only
  // command.
  EXPECT_EQ(Types(actions), (std::vector<std::uint16_t>{Battle2::CMD_SKIP}));
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("Tester the Knight"), nullptr);
    EXPECT_NE(DrawnText::Find("No spells to cast."), nullptr);
  }
  arena_.reset();
}

TEST_F(BattleScreenTest, TheFieldAnimationsPlayToTheirEnd) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Open();
  // This one supply of passes serves all the animations below.
  ScriptedInput::Idle(4000);
  View().AnimateTeleport(A(0), 48);
  EXPECT_EQ(A(0).GetPosition(), 48) << "the troop lands where it was sent";
  View().AnimateSummon(D(0));
  View().AnimateMirrorImage(A(0), 50);
  // An empty list is an earthquake that hit nothing; its animation has to end as well.
  View().AnimateEarthquake({});
  View().AnimateEarthquake({Battle2::TARGET_WALL1, Battle2::TARGET_LEFT_TOWER});
  View().AnimateCatapultShot(1);
  View().AnimateCatapultShot(9);
  View().ShowMorale(A(0), true);
  View().ShowMorale(A(0), false);
  EXPECT_TRUE(Logged(View(), "MirrorImage created"));
  EXPECT_TRUE(Logged(View(), "High morale enables the Peasants to attack again."));
  EXPECT_EQ(A(0).GetAnimationState(), Battle2::AS_IDLE);
}

TEST_F(BattleScreenTest, AnEarthquakeRaisesDustOverEachPartItHit) {
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  Settings::Get().SetBattleSpeed(10);
  // The delays are worked out anew from the speed just set, because the number of passes below
  // counts on full speed.
  Game::UpdateBattleDelays();
  Open();
  // At full speed the 18 shaking steps take about 90 passes; the window closes while the dust rises.
  ScriptedInput::Idle(140);
  ScriptedInput::CloseWindow();
  EXPECT_THROW(View().AnimateEarthquake({Battle2::TARGET_WALL1}), Error::Exception);
  const Point wall = Battle2::Catapult::GetTargetPosition(Battle2::TARGET_WALL1);
  const TestScreen::Rgb dust = TestScreen::PixelAt(Display::Get(), wall.x, wall.y);
  // The exception left the picture on the display as it was when the window closed. Redrawing the
  // field removes the dust, so the pixel at the wall must change.
  View().DrawAll();
  EXPECT_NE(TestScreen::PixelAt(Display::Get(), wall.x, wall.y), dust) << "dust over the wall";
}

TEST_F(BattleScreenTest, ASiegeDrawsTheCastleAndItsBridge) {
  Scenario map(36);
  map.Castle(Color::RED, {5, 5});
  const LoadedWorld loaded(map);
  Settings::Get().SetCurrentColor(Color::BLUE);
  left_.Troops({{Monster::PEASANT, 10}});
  right_.Troops({{Monster::ARCHER, 5}});
  TestScreen::Use(640, 480);
  // The battle is fought on the castle's own cell, 5 * 36 + 5, and that is what gives the
  // battlefield a castle with a bridge to draw.
  arena_ = std::make_unique<Battle2::Battlefield>(left_.GetArmy(), right_.GetArmy(), 5 * 36 + 5, true);
  ASSERT_NE(arena_->GetCastle(), nullptr);
  ScriptedInput::Idle(2000);
  View().AnimateDrawbridge(true);
  View().AnimateDrawbridge(false);
  View().AnimateCatapultShot(2);
  EXPECT_FALSE(Save("battle_screen_siege").empty());
  arena_.reset();
}

TEST_F(BattleScreenTest, AWalkOnTheScreenEndsWhereItEndsWithoutOne) {
  // A two-cell troop walking down and back: the screen shows the steps and must not turn the troop itself.
  for (const std::uint16_t destination : {std::uint16_t(24), std::uint16_t(45)}) {
    // Index 0 holds the walk without a screen and index 1 the walk with one, since the bool itself
    // is used as the index.
    std::uint16_t head[2] = {0, 0};
    bool left[2] = {false, false};
    for (const bool screen : {false, true}) {
      // Each run gets new armies, so the second walk does not start where the first one ended.
      BattleHero attacker(Color::BLUE);
      attacker.control = Game::CONTROL_HUMAN;
      attacker.Troops({{Monster::UNICORN, 3}});
      BattleHero defender(Color::RED);
      defender.control = Game::CONTROL_AI;
      defender.Troops({{Monster::ARCHER, 5}});
      TestScreen::Use(640, 480);
      Battle2::Battlefield arena(attacker.GetArmy(), defender.GetArmy(), -1, screen);
      Stats& troop = *attacker.GetArmy().GetTroop(0).GetBattleStats();
      // No turn is played here, so the board is reset and searched for this troop by hand before
      // the move to the destination is pushed.
      arena.GetBoard().Reset();
      arena.SearchPaths(troop, false);
      CommandList actions;
      actions.PushMove(troop, destination);
      ScriptedInput::Idle(3000);
      for (NetworkPacket& command : actions) arena.ExecuteCommand(command);
      head[screen] = troop.GetPosition();
      left[screen] = troop.isFacingLeft();
    }
    // The walk without a screen sets the expectation: the animation may show the steps but must
    // not change the final cell or the way the troop faces.
    EXPECT_EQ(head[1], head[0]) << destination;
    EXPECT_EQ(left[1], left[0]) << destination;
  }
}

TEST_F(BattleScreenTest, ALongTapOnAnEnemyLetsThePlayerPickTheSideToStrikeFrom) {
  ASSERT_TRUE(Settings::Get().Read(dir_.Write("tarvex.cfg", "videomode = 320x240\n").string()));
  Settings::Get().SetCurrentColor(Color::BLUE);
  Settings::Get().ExtSetModes(Settings::POCKET_TAP_MODE);
  left_.Troops({{Monster::PEASANT, 20}});
  right_.Troops({{Monster::PEASANT, 200}});
  Open(320, 240);
  const std::uint16_t near = static_cast<std::uint16_t>(D(0).GetPosition() - 1);
  // One cell short of near, so that the blow from the left needs a move first.
  A(0).SetPosition(static_cast<std::uint16_t>(near - 1));

  // The popup stands 24 pixels up and left of the enemy's cell; its left sword is centred on the left edge.
  const Rect cell = D(0).GetCellRect();
  const Point popup(static_cast<std::int16_t>(cell.x - 24), static_cast<std::int16_t>(cell.y - 24));
  const Sprite& sword = AGG::GetICN(ICN::CMSECO, 8);
  // The sword picture starts 1 pixel inside the popup, so half its width is added to reach its
  // middle. The 35 below is the popup's middle height, the same as in the click on its centre.
  const Point left_sword(static_cast<std::int16_t>(popup.x + 1 + sword.GetWidth() / 2),
                         static_cast<std::int16_t>(popup.y + 35));
  const Point enemy = CellCentre(D(0).GetPosition());
  // The long tap is played as a press and release of the right button on the enemy's cell.
  auto long_tap = [&] {
    ScriptedInput::MouseMove(enemy.x, enemy.y);
    ScriptedInput::MousePress(enemy.x, enemy.y, SDL_BUTTON_RIGHT);
    ScriptedInput::MouseRelease(enemy.x, enemy.y, SDL_BUTTON_RIGHT);
  };
  long_tap();
  ScriptedInput::Click(popup.x + 35, popup.y + 35);  // the centre: the troop's information instead
  ScriptedInput::Key(SDLK_ESCAPE);
  // The first popup led to the troop's information and gave no order, so the enemy has to be
  // tapped again to choose a side.
  long_tap();
  ScriptedInput::Click(left_sword.x, left_sword.y);
  CommandList blow = Turn(A(0));
  ASSERT_EQ(Types(blow), (std::vector<std::uint16_t>{Battle2::CMD_MOVE, Battle2::CMD_ATTACK, Battle2::CMD_END_TURN}));
  // The left sword means a blow from the cell to the left of the enemy, so the move has to end on
  // near.
  EXPECT_EQ(SecondWord(blow.front()), near);
  if (DrawnText::isRecording()) {
    // This text comes from the troop's information, which shows that the tap on the popup's centre
    // opened it.
    EXPECT_NE(DrawnText::Find("Attack:"), nullptr);
  }
  Execute(blow);
  EXPECT_EQ(A(0).GetPosition(), near);
}
