/*
 * Checks the rows of player flags and races that PlayersInfo lays out, draws and changes in a
 * scenario setup. Scenario fills the global settings and then has rows_ place its entries from the
 * players found there, so a test starts with it and may call it again to begin afresh. Input is
 * run through an empty script before the rows are asked once, and the result is read back from
 * Players or from the settings' player order. The drawing tests compare single pixels and recorded
 * texts with positions derived from the flag size.
 */
#include "gui/players_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "bars_archive.h"
#include "config/game_type.h"
#include "rules/color.h"
#include "rules/players.h"
#include "rules/race.h"
#include "world/file_info.h"

namespace {
using BarsArchive::kFlagHeight;
using BarsArchive::kFlagWidth;

// Three players centred in a row six flags wide: cells of 80, the flags 20 into theirs.
constexpr Point kOpponents(100, 50), kClasses(100, 150);
// The row is 6 * 40 = 240 pixels wide, so three players get 80 each and a flag starts (80 - 40) /
// 2 = 20 into its cell: 100 + 20, then 80 further each time.
constexpr int16_t kFlagX[] = {120, 200, 280};

class PlayersRowsTest : public BarsTest {
 protected:
  // Blue, green and red, with the human and computer colours given; races knight, wizard, random.
  void Scenario(uint8_t human, uint8_t computer, uint8_t game_type, uint8_t changeable_races = 0) {
    // The three colours in play take the first three races in order: blue knight, green wizard,
    // red random. The other entries stay 0.
    Maps::FileInfo info;
    info.kingdom_colors = Color::BLUE | Color::GREEN | Color::RED;
    info.allow_human_colors = human;
    info.allow_comp_colors = computer;
    info.rnd_races = changeable_races;
    info.races = {Race::KNIGHT, Race::WIZARD, Race::RANDOM, 0, 0, 0};
    Settings::Get().SetGameType(game_type);
    Settings::Get().SetCurrentFileInfo(info);
    // Comes last, because the entries are built from the players the settings hold at this moment.
    rows_.UpdateInfo(Settings::Get().GetPlayers(), kOpponents, kClasses);
  }
  bool ClickAt(const Point& at) {
    ScriptedInput::MouseMove(at.x, at.y);
    RunScript([] {});
    return rows_.QueueEventProcessing();
  }
  static Point Flag(int i) { return Point(int16_t(kFlagX[i] + 5), int16_t(kOpponents.y + 5)); }
  // This method shares its name with the scope in Race::KNIGHT. Both work inside the class, since
  // the lookup of a name before :: skips functions.
  static Point Race(int i) { return Point(int16_t(kFlagX[i] + 5), int16_t(kClasses.y + 5)); }
  static uint8_t Control(uint8_t color) { return Players::GetPlayerControl(color); }
  // Reads the order from the settings rather than from rows_, so it shows whether a swap reached
  // the players themselves.
  std::vector<uint8_t> Order() const {
    std::vector<uint8_t> colors;
    for (const auto& player : Settings::Get().GetPlayers()) colors.push_back(player->color);
    return colors;
  }

  PlayersInfo rows_{true, true, true};
};

// Both bits together mean the colour is open to either side and no human has taken it yet.
constexpr uint8_t kHumanOrComputer = Game::CONTROL_HUMAN | Game::CONTROL_AI;

TEST_F(PlayersRowsTest, CentresTheEntriesAndPutsTheSwapButtonsBetweenThem) {
  Scenario(Color::BLUE | Color::RED, Color::BLUE | Color::GREEN | Color::RED, Game::TYPE_STANDARD);
  ASSERT_EQ(rows_.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The index is printed on failure, as the loop would not otherwise tell which entry was wrong.
    EXPECT_EQ(rows_[i].opponent_area, Rect(kFlagX[i], kOpponents.y, kFlagWidth, kFlagHeight)) << i;
    EXPECT_EQ(rows_[i].class_area, Rect(kFlagX[i], kClasses.y, kFlagWidth, kFlagHeight)) << i;
  }
  // Halfway across the 40-pixel gap less 5, 11 below the race row; none after the last.
  EXPECT_EQ(rows_[0].swap_area, Rect(kFlagX[0] + kFlagWidth + 20 - 5, kClasses.y + kFlagHeight + 11, 16, 16));
  // For the first button this is 120 + 40 + 20 - 5 = 175, and this one lies a cell further, at
  // 255.
  EXPECT_EQ(rows_[1].swap_area, Rect(kFlagX[1] + kFlagWidth + 20 - 5, kClasses.y + kFlagHeight + 11, 16, 16));
  // The last entry has no neighbour to swap with and keeps an empty area.
  EXPECT_EQ(rows_[2].swap_area, Rect(-1, -1, 0, 0));
  EXPECT_EQ(rows_.GetFromOpponentClick(Flag(1)), Players::Get(Color::GREEN));
  EXPECT_EQ(rows_.GetFromClassClick(Race(2)), Players::Get(Color::RED));
  // The name strip under the flag is 10 pixels high: offset 9 is its last row, and offset 10 is
  // already outside.
  EXPECT_EQ(rows_.GetFromOpponentNameClick(Point(kFlagX[0], kOpponents.y + kFlagHeight + 9)),
            Players::Get(Color::BLUE));
  EXPECT_EQ(rows_.GetFromOpponentNameClick(Point(kFlagX[0], kOpponents.y + kFlagHeight + 10)), nullptr);
  EXPECT_EQ(rows_.GetFromOpponentClick(Point(kFlagX[0] - 1, kOpponents.y)), nullptr);
  EXPECT_TRUE(rows_[0] == Players::Get(Color::BLUE));

  // One player fills the middle of the row.
  PlayersInfo one(false, false, false);
  Players single;
  single.Init(Color::YELLOW);
  one.UpdateInfo(single, kOpponents, kClasses);
  // A single cell takes all 240 pixels, so the flag starts (240 - 40) / 2 = 100 into it, which is
  // 5 * 40 / 2.
  EXPECT_EQ(one[0].opponent_area.x, kOpponents.x + 5 * kFlagWidth / 2);
}

TEST_F(PlayersRowsTest, DrawsFlagsNamesRacesAndButtons) {
  SKIP_UNLESS_TEXTS_RECORDED();
  // The masks give each colour a different state: blue is only in the human one, green only in the
  // computer one, red in both.
  Scenario(Color::BLUE | Color::RED, Color::GREEN | Color::RED, Game::TYPE_STANDARD, Color::BLUE);
  // Changed after the layout and without a new UpdateInfo: the entries refer to the players, so
  // the redraw shows the new race.
  Players::Get(Color::GREEN)->race = Race::NECROMANCER;
  rows_.RedrawInfo();
  SavePicture("players_rows");
  // Blue the human, green computer only, red undecided; name plates 24 frames on.
  EXPECT_EQ(At(kFlagX[0], kOpponents.y), Ink(ICN::NGEXTRA, 0 + 9 + 24));
  EXPECT_EQ(At(kFlagX[1], kOpponents.y), Ink(ICN::NGEXTRA, Color::GetIndex(Color::GREEN) + 15 + 24));
  EXPECT_EQ(At(kFlagX[2], kOpponents.y), Ink(ICN::NGEXTRA, Color::GetIndex(Color::RED) + 3 + 24));
  // Blue may change race, the others not.
  EXPECT_EQ(At(kFlagX[0], kClasses.y), Ink(ICN::NGEXTRA, 51));
  EXPECT_EQ(At(kFlagX[1], kClasses.y), Ink(ICN::NGEXTRA, 75));
  EXPECT_EQ(At(kFlagX[2], kClasses.y), Ink(ICN::NGEXTRA, 58));
  EXPECT_EQ(At(rows_[0].swap_area.x, rows_[0].swap_area.y), Ink(ICN::ADVMCO, 8));
  EXPECT_EQ(At(rows_[1].swap_area.x, rows_[1].swap_area.y), Ink(ICN::ADVMCO, 8));

  const DrawnText::Text* race = DrawnText::Find("Necroman");
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(race->y, kClasses.y + kFlagHeight + 2);
  EXPECT_EQ(race->x, kFlagX[1] + (kFlagWidth - GuiArchive::Width("Necroman", true)) / 2);
  const std::string& name = Players::Get(Color::RED)->name;
  ASSERT_FALSE(name.empty());
  // Text and centred x pick out the name; its height then decides, and a later match replaces the
  // result of an earlier one.
  bool name_drawn = false;
  for (const DrawnText::Text& text : DrawnText::All())
    if (text.text == name && text.x == kFlagX[2] + (kFlagWidth - GuiArchive::Width(name, true)) / 2)
      name_drawn = text.y == kOpponents.y + kFlagHeight - 1;
  EXPECT_TRUE(name_drawn);
}

TEST_F(PlayersRowsTest, ATypedNameOfAnyLengthStaysUnderItsFlag) {
  SKIP_UNLESS_TEXTS_RECORDED();
  Scenario(Color::BLUE | Color::RED, Color::GREEN | Color::RED, Game::TYPE_STANDARD);
  // Far wider than the 40 pixel flag, so it can only fit if the drawing shortens it.
  Players::Get(Color::RED)->name = std::string(300, 'w');
  rows_.RedrawInfo();
  const DrawnText::Text* shown = nullptr;
  // Searched by its beginning, because the text drawn is not the full name.
  for (const DrawnText::Text& text : DrawnText::All())
    if (text.text.starts_with("www")) shown = &text;
  ASSERT_NE(shown, nullptr);
  EXPECT_GE(shown->x, kFlagX[2]);
  EXPECT_LE(shown->x + GuiArchive::Width(shown->text, true), kFlagX[2] + kFlagWidth);
}

TEST_F(PlayersRowsTest, HotSeatKeepsHumanOnlyColoursAndTheLastHuman) {
  Scenario(Color::BLUE | Color::RED, Color::GREEN, Game::TYPE_HOTSEAT);
  EXPECT_EQ(Control(Color::BLUE), Game::CONTROL_HUMAN);
  EXPECT_EQ(Control(Color::RED), Game::CONTROL_HUMAN);
  EXPECT_TRUE(ClickAt(Flag(0)));
  // Blue is not open to the computer, so its control stays, though the rows still answer true.
  EXPECT_EQ(Control(Color::BLUE), Game::CONTROL_HUMAN);
  // Green is for the computer only.
  EXPECT_TRUE(ClickAt(Flag(1)));
  EXPECT_EQ(Control(Color::GREEN), Game::CONTROL_AI);

  // Now all three colours are open to both sides; blue starts as the human and red as undecided,
  // so red can be switched on and off.
  Scenario(Color::BLUE | Color::RED, Color::BLUE | Color::GREEN | Color::RED, Game::TYPE_HOTSEAT);
  ClickAt(Flag(2));
  EXPECT_EQ(Control(Color::RED), Game::CONTROL_HUMAN);  // one more human
  ClickAt(Flag(2));
  EXPECT_EQ(Control(Color::RED), kHumanOrComputer);
  ClickAt(Flag(0));
  EXPECT_EQ(Control(Color::BLUE), Game::CONTROL_HUMAN);  // the last human stays
}

TEST_F(PlayersRowsTest, ASinglePlayerGameMovesTheOneHuman) {
  Scenario(Color::BLUE | Color::RED, Color::BLUE | Color::GREEN | Color::RED, Game::TYPE_STANDARD);
  ASSERT_EQ(Control(Color::BLUE), Game::CONTROL_HUMAN);
  EXPECT_TRUE(ClickAt(Flag(2)));
  EXPECT_EQ(Control(Color::RED), Game::CONTROL_HUMAN);
  // The human moves rather than being added: blue falls back to open while red takes over.
  EXPECT_EQ(Control(Color::BLUE), kHumanOrComputer);
  ClickAt(Flag(2));
  // Choosing the human's own flag again must not leave the game without a human.
  EXPECT_EQ(Control(Color::RED), Game::CONTROL_HUMAN);
}

TEST_F(PlayersRowsTest, RacesStepWhereTheScenarioAllowsIt) {
  Scenario(Color::BLUE, Color::BLUE | Color::GREEN | Color::RED, Game::TYPE_STANDARD, Color::BLUE | Color::RED);
  EXPECT_TRUE(ClickAt(Race(0)));
  // One step on from the knight.
  EXPECT_EQ(Players::GetPlayerRace(Color::BLUE), Race::BARBARIAN);
  EXPECT_TRUE(ClickAt(Race(2)));
  EXPECT_EQ(Players::GetPlayerRace(Color::RED), Race::KNIGHT);  // random wraps round
  EXPECT_TRUE(ClickAt(Race(1)));
  // Green is not in the mask of changeable races: the input counts as handled but the wizard
  // stays.
  EXPECT_EQ(Players::GetPlayerRace(Color::GREEN), Race::WIZARD);
  Players::Get(Color::BLUE)->race = Race::NECROMANCER;
  ClickAt(Race(0));
  // The cycle runs from the necromancer to random and from random to the knight, so no step leaves
  // the valid races.
  EXPECT_EQ(Players::GetPlayerRace(Color::BLUE), Race::RANDOM);
  // Off every entry.
  EXPECT_FALSE(ClickAt(Point(10, 10)));
}

TEST_F(PlayersRowsTest, ASwapExchangesTheTwoPlayersPlaces) {
  Scenario(Color::BLUE, Color::BLUE | Color::GREEN | Color::RED, Game::TYPE_STANDARD);
  EXPECT_TRUE(ClickAt(Point(rows_[0].swap_area.x + 1, rows_[0].swap_area.y + 1)));
  // Only the first two change places; red, outside the pair, keeps its own.
  EXPECT_EQ(Order(), (std::vector<uint8_t>{Color::GREEN, Color::BLUE, Color::RED}));
  EXPECT_EQ(rows_[0].player, Players::Get(Color::GREEN));
  EXPECT_EQ(rows_[1].player, Players::Get(Color::BLUE));
  // The race travels with the player instead of staying with the place.
  EXPECT_EQ(Players::Get(Color::BLUE)->race, Race::KNIGHT);
  // The areas stay where they were and only their players change, so the first flag now finds
  // green.
  EXPECT_EQ(rows_.GetFromOpponentClick(Flag(0)), Players::Get(Color::GREEN));

  // Not without the buttons, nor on a small screen.
  PlayersInfo plain(false, false, false);
  plain.UpdateInfo(Settings::Get().GetPlayers(), kOpponents, kClasses);
  ScriptedInput::MouseMove(plain[0].swap_area.x + 1, plain[0].swap_area.y + 1);
  RunScript([] {});
  EXPECT_FALSE(plain.QueueEventProcessing());
}

TEST_F(PlayersRowsTest, ARightPressExplainsTheRows) {
  SKIP_UNLESS_TEXTS_RECORDED();
  Scenario(Color::BLUE, Color::BLUE | Color::GREEN | Color::RED, Game::TYPE_STANDARD);
  const auto press = [this](const Point& at) {
    // Drops the texts of the press before, so that a heading found afterwards belongs to this one.
    DrawnText::Clear();
    ScriptedInput::MouseMove(at.x, at.y);
    ScriptedInput::MousePress(at.x, at.y, SDL_BUTTON_RIGHT);
    RunScript([] {});
    // Queued only after the script has run: the button is still held when the rows are asked, and
    // the box they open ends on this release.
    ScriptedInput::MouseRelease(at.x, at.y, SDL_BUTTON_RIGHT);
    return rows_.QueueEventProcessing();
  };
  EXPECT_TRUE(press(Flag(1)));
  EXPECT_NE(DrawnText::Find("Opponents"), nullptr);
  EXPECT_TRUE(press(Race(1)));
  EXPECT_NE(DrawnText::Find("Class"), nullptr);
  // The right presses on green's flag and race opened boxes but left its control alone.
  EXPECT_EQ(Control(Color::GREEN), Game::CONTROL_AI);  // only explained
  EXPECT_FALSE(press(Point(10, 10)));
}
}  // namespace
