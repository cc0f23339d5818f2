#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "game/flow_fixture.h"
#include "game/high_scores.h"
#include "game/menu_states.h"
#include "game/saved_game.h"
#include "game/test_modes.h"
#include "rules/difficulty.h"
#include "support/drawn_text.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "world/world.h"

namespace {
// The difficulty boxes of the setup screen at 640 x 480: the title background fills the screen and
// the panel's corner is at (204, 32).
constexpr Point kExpertBox(204 + 251 + 20, 32 + 91 + 20);
constexpr Point kEasyBox(204 + 21 + 20, 32 + 91 + 20);

// Whether the words were drawn, in one line or across the lines of a message.
bool Shown(const std::string& words) {
  std::string all;
  for (const std::string& line : DrawnText::Strings()) all += line + " ";
  return all.find(words) != std::string::npos;
}
}  // namespace

TEST_F(FlowTest, TheMainMenuAnswersItsHotKeysAndARightPressOnlyExplains) {
  ScriptedInput::Key(SDLK_n);
  EXPECT_EQ(Game::MainMenu(), Game::NEWGAME);
  TestScreen::Save("main_menu");

  // A right press on Quit shows its help while held; only the exit key quits.
  const Sprite& quit = AGG::GetICN(ICN::BTNSHNGL, 17);
  ScriptedInput::MousePress(quit.x + 5, quit.y + 5, SDL_BUTTON_RIGHT);
  ScriptedInput::MouseRelease(quit.x + 5, quit.y + 5, SDL_BUTTON_RIGHT);
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::MainMenu(), Game::QUITGAME);
  EXPECT_EQ(Settings::Get().GameType(), Game::TYPE_MENU);
}

TEST_F(FlowTest, TheMainMenuButtonsAreClickedWhereTheirSpritesSay) {
  const Sprite& credits = AGG::GetICN(ICN::BTNSHNGL, 13);
  ScriptedInput::Click(credits.x + credits.GetWidth() / 2, credits.y + credits.GetHeight() / 2);
  EXPECT_EQ(Game::MainMenu(), Game::CREDITS);
}

TEST_F(FlowTest, TheNewGameMenuLeadsToAStandardGameAndCancels) {
  ScriptedInput::Key(SDLK_s);
  EXPECT_EQ(Game::NewGame(), Game::NEWSTANDARD);
  TestScreen::Save("new_game_menu");
  ScriptedInput::Click(455 + 5, 375 + 5);
  EXPECT_EQ(Game::NewGame(), Game::MAINMENU);
  // The disabled battle-only button takes neither its key nor its click.
  ScriptedInput::Key(SDLK_b);
  ScriptedInput::Click(455 + 5, 175 + 5);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::NewGame(), Game::MAINMENU);
}

TEST_F(FlowTest, TheMultiPlayerMenuIgnoresTheNetworkAndCountsPlayersByDigits) {
  ScriptedInput::Key(SDLK_n);
  ScriptedInput::Key(SDLK_h);
  EXPECT_EQ(Game::NewMulti(), Game::NEWHOTSEAT);
  EXPECT_EQ(Settings::Get().GameType(), Game::TYPE_STANDARD);

  ScriptedInput::Key(SDLK_7);
  ScriptedInput::Key(SDLK_2);
  EXPECT_EQ(Game::SelectCountPlayers(), 2);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::SelectCountPlayers(), 0);
  ScriptedInput::Click(455 + 5, 45 + 65 * 2 + 5);
  EXPECT_EQ(Game::SelectCountPlayers(), 4);
}

TEST_F(FlowTest, TheScenarioSetupKeepsTheChosenDifficultyAndStartsTheMap) {
  ScriptedInput::Click(kExpertBox.x, kExpertBox.y);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
  TestScreen::Save("scenario_setup");
  const Settings& conf = Settings::Get();
  EXPECT_EQ(conf.MapsName(), "Duel");
  EXPECT_EQ(conf.GameDifficulty(), Difficulty::EXPERT);

  // Cancel left the difficulty for the next visit; OK loads the map into the world.
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::ScenarioInfo(), Game::STARTGAME);
  EXPECT_EQ(conf.GameDifficulty(), Difficulty::EXPERT);
  EXPECT_EQ(world.w(), 36);
  TestScreen::Save("maps_loading");
}

TEST_F(FlowTest, ANewScenarioComesBackWithNormalDifficulty) {
  WriteMap("second.mp2", FlowFixture::Duel("Second"));
  ScriptedInput::Click(kEasyBox.x, kEasyBox.y);
  ScriptedInput::Key(SDLK_s);
  ScriptedInput::Key(SDLK_RETURN);  // the chooser takes the current map
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
  EXPECT_EQ(Settings::Get().GameDifficulty(), Difficulty::NORMAL);
}

TEST_F(FlowTest, TheSelectButtonIsStillThereAfterAScenarioIsChosenOrAPlayerChanged) {
  // Blue's row: its flag toggles between the human and the computer.
  constexpr Point kBlueFlag(204 + 100, 32 + 215);
  const Sprite& select = AGG::GetICN(ICN::NGEXTRA, 64);
  const Point at(204 + 309 + select.GetWidth() / 2, 32 + 45 + select.GetHeight() / 2);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
  const TestScreen::Rgb shown = TestScreen::PixelAt(Display::Get(), at.x, at.y);

  ScriptedInput::Key(SDLK_s);
  ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
  EXPECT_EQ(TestScreen::PixelAt(Display::Get(), at.x, at.y), shown);

  ScriptedInput::Click(kBlueFlag.x, kBlueFlag.y);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
  EXPECT_EQ(TestScreen::PixelAt(Display::Get(), at.x, at.y), shown);
}

TEST_F(FlowTest, WithoutMapsTheSetupWarnsAndReturnsToTheMainMenu) {
  std::filesystem::remove_all(dir_->Path() / "maps");
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
}

TEST_F(FlowTest, AMapThatCannotBeLoadedIsRefusedWithAMessage) {
  const FlowFixture::Bytes whole = FlowFixture::Duel("Broken").Bytes();
  std::filesystem::remove_all(dir_->Path() / "maps");
  dir_->Write("maps/broken.mp2", FlowFixture::AsText(FlowFixture::Bytes(whole.begin(), whole.begin() + 2000)));
  ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::Key(SDLK_RETURN);  // the message
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
}

// The header's kingdom, human and computer colours all zero: the list offers the map to nobody.
TEST_F(FlowTest, AMapWithoutKingdomsIsNotOfferedAndAloneLeavesNoMapsToChoose) {
  Scenario empty = FlowFixture::Duel("Empty");
  empty.Header().kingdoms = empty.Header().humans = empty.Header().computers = {};
  std::filesystem::remove_all(dir_->Path() / "maps");
  WriteMap("empty.mp2", empty);
  DrawnText::Clear();
  ScriptedInput::Key(SDLK_RETURN);  // the warning
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
  EXPECT_TRUE(Shown("No maps available!"));
}

// The header promises kingdoms, but after loading no human player holds a town or a hero.
TEST_F(FlowTest, AMapThatLeavesNoHumanKingdomInPlayIsRefusedWhenLoaded) {
  Scenario nobody(36);
  nobody.Castle(Color::NONE, {6, 6});
  Scenario only_computer(36);
  only_computer.Castle(Color::RED, {28, 28});
  for (Scenario* map : {&nobody, &only_computer}) {
    map->Header().kingdoms[0] = map->Header().kingdoms[2] = 1;
    map->Header().humans[0] = 1;
    map->Header().computers[2] = 1;
    map->Header().name = "Hollow";
    WriteMap("duel.mp2", *map);
    DrawnText::Clear();
    ScriptedInput::Key(SDLK_RETURN);  // start
    ScriptedInput::Key(SDLK_RETURN);  // the refusal
    EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
    EXPECT_TRUE(Shown("cannot be played"));
  }
}

// A game saved after every kingdom was beaten: the load refuses it instead of starting empty days.
TEST_F(FlowTest, ASavedGameWithNoHumanKingdomInPlayIsRefused) {
  ScriptedInput::Key(SDLK_RETURN);
  ASSERT_EQ(Game::ScenarioInfo(), Game::STARTGAME);
  for (const std::uint8_t color : {Color::BLUE, Color::RED}) world.GetKingdom(color).DefeatActions();
  ASSERT_TRUE(Game::Save((dir_->Path() / "files/save/beaten.sav").string()));
  Game::IO::last_name.clear();
  DrawnText::Clear();
  ScriptedInput::Key(SDLK_RETURN);  // the file chooser takes the only save
  ScriptedInput::Key(SDLK_RETURN);  // the refusal
  EXPECT_EQ(Game::LoadStandard(), Game::MAINMENU);
  EXPECT_TRUE(Shown("cannot be played"));
  EXPECT_FALSE(Settings::Get().LoadedGame());
  EXPECT_EQ(Game::IO::last_name, "");
}

TEST_F(FlowTest, TheMainRoadRunsFromTheMainMenuIntoTheGameAndOut) {
  ScriptedInput::Key(SDLK_n);  // main menu: new game
  ScriptedInput::Key(SDLK_s);  // standard game
  ScriptedInput::Click(kExpertBox.x, kExpertBox.y);
  ScriptedInput::Key(SDLK_RETURN);  // start the game
  ScriptedInput::Idle(5);
  ScriptedInput::Key(SDLK_ESCAPE);  // the adventure screen: quit?
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_RETURN);  // yes
  Game::RunMenuStates(Game::MAINMENU, 0);
  const Settings& conf = Settings::Get();
  EXPECT_EQ(conf.MapsName(), "Duel");
  EXPECT_EQ(conf.GameDifficulty(), Difficulty::EXPERT);
  EXPECT_EQ(world.w(), 36);
}

TEST_F(FlowTest, TheShortStatesCarryTheGameType) {
  Settings& conf = Settings::Get();
  EXPECT_EQ(Game::NewStandard(), Game::SELECTSCENARIO);
  EXPECT_EQ(conf.GameType(), Game::TYPE_STANDARD);
  EXPECT_EQ(Game::SelectScenario(), Game::SCENARIOINFO);
  EXPECT_EQ(Game::LoadGame(), Game::LOADSTANDARD);
  EXPECT_EQ(Game::NewBattleOnly(), Game::NEWMULTI);
  EXPECT_EQ(conf.GameType(), Game::TYPE_BATTLEONLY);
  EXPECT_EQ(Game::NewHotSeat(), Game::MAINMENU);
  EXPECT_EQ(conf.GameType(), Game::TYPE_BATTLEONLY | Game::TYPE_HOTSEAT);
  EXPECT_EQ(world.w(), 10);
  // Cancelling the file chooser goes back to the main menu.
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::LoadStandard(), Game::MAINMENU);
}

TEST_F(FlowTest, TheHighScoresShowTheSavedTableUntilTheExitKey) {
  HighScoreTable table;
  table.Register("Ann", "Duel", 7, 150);
  table.Register("Bob", "Duel", 90, 80);
  ASSERT_TRUE(table.Save((dir_->Path() / "files/save/tarvex.hgs").c_str()));
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::HighScores(), Game::MAINMENU);
  TestScreen::Save("high_scores");
}

TEST_F(FlowTest, TheCreditsBoxClosesBackToTheMainMenu) {
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::Credits(), Game::MAINMENU);
}

TEST_F(FlowTest, TheMonsterViewerPlaysFramesUntilTheExitKey) {
  ScriptedInput::Idle(3);
  ScriptedInput::Key(SDLK_ESCAPE);
  Game::MonsterAnimationViewer();
  TestScreen::Save("monster_viewer");
  // The first frame sits at the centre of a 640 x 480 screen, moved by its offsets (the sample peasant
  // stands just above it); the far corner, clear of the cursor and the texts, stays blank.
  EXPECT_NE(TestScreen::PixelAt(Display::Get(), 320, 220), TestScreen::PixelAt(Display::Get(), 600, 40));
}

TEST_F(FlowTest, OnASmallScreenHotSeatTakesTwoPlayersAndTheSetupFitsAWindow) {
  Settings& conf = Settings::Get();
  ASSERT_TRUE(conf.Read(dir_->Write("small.cfg", "videomode = 320x240\n").string()));
  ASSERT_TRUE(conf.SmallScreen());
  TestScreen::Use(320, 240);
  conf.SetGameType(Game::TYPE_STANDARD);
  EXPECT_EQ(Game::NewHotSeat(), Game::SELECTSCENARIO);
  EXPECT_EQ(conf.PreferredCountPlayers(), 2);

  // No scenario button and no rating here: "button select" does nothing.
  conf.SetGameType(Game::TYPE_STANDARD);
  conf.SetPreferredCountPlayers(0);
  ScriptedInput::Key(SDLK_s);
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
}

// A tall small screen has room below the window, where the full screen's rating would land.
TEST_F(FlowTest, OnASmallScreenChoosingADifficultyShowsNoRating) {
  Settings& conf = Settings::Get();
  ASSERT_TRUE(conf.Read(dir_->Write("tall.cfg", "videomode = 600x560\n").string()));
  ASSERT_TRUE(conf.SmallScreen());
  TestScreen::Use(600, 560);
  conf.SetGameType(Game::TYPE_STANDARD);
  // The window's inner corner is at (110, 168); the third difficulty box lies 154 right and 21 down of it.
  ScriptedInput::Click(110 + 154 + 30, 168 + 21 + 30);
  ScriptedInput::Key(SDLK_ESCAPE);
  DrawnText::Clear();
  EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
  EXPECT_EQ(conf.GameDifficulty(), Difficulty::HARD);
  for (const std::string& text : DrawnText::Strings()) EXPECT_EQ(text.find("Rating"), std::string::npos) << text;
}

namespace {
// Where the chosen difficulty's frame stands whole on the given row of the screen: both its sides
// drawn a frame's width apart; -1 when it runs past an edge.
std::int16_t WholeFrameAt(std::int16_t row) {
  const Sprite& frame = AGG::GetICN(ICN::NGEXTRA, 62);
  const auto middle = std::uint16_t(frame.GetHeight() / 2);
  // The frame's outermost drawn columns, which differ from the hole in its middle: it may be drawn a little inside
  // its edges.
  const TestScreen::Rgb hole = TestScreen::PixelAt(frame, std::uint16_t(frame.GetWidth() / 2), middle);
  auto drawn = [&](std::uint16_t x) { return !(TestScreen::PixelAt(frame, x, middle) == hole); };
  std::uint16_t first = 0, last = std::uint16_t(frame.GetWidth() - 1);
  while (first < last && !drawn(first)) ++first;
  while (last > first && !drawn(last)) --last;
  const TestScreen::Rgb left = TestScreen::PixelAt(frame, first, middle);
  const TestScreen::Rgb right = TestScreen::PixelAt(frame, last, middle);
  const Display& display = Display::Get();
  for (std::int16_t x = 0; x + frame.GetWidth() <= display.GetWidth(); ++x)
    if (TestScreen::PixelAt(display, std::uint16_t(x + first), row) == left &&
        TestScreen::PixelAt(display, std::uint16_t(x + last), row) == right)
      return x;
  return -1;
}
}  // namespace

TEST_F(FlowTest, EachDifficultyChosenShowsItsWholeFrameOnTheScreen) {
  struct Case {
    const char* mode;
    Size screen;
    std::int16_t click_y;
    std::int16_t row;  // through the frames' sides, below the pointer
    std::array<std::int16_t, 5> click_x;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"640x480", {640, 480}, 133, 170, {260, 337, 413, 490, 567}},
      {"320x240", {320, 240},  40,  80, { 32,  96, 160, 224, 288}},
  };
  // clang-format on
  struct Seen {
    std::int16_t frame_x;
    std::uint8_t difficulty;
  };
  static std::vector<Seen> seen;
  static std::int16_t row;
  static std::string picture;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.mode);
    Settings& conf = Settings::Get();
    ASSERT_TRUE(conf.Read(dir_->Write("screen.cfg", std::string("videomode = ") + c.mode + "\n").string()));
    TestScreen::Use(c.screen.w, c.screen.h);
    conf.SetGameType(Game::TYPE_STANDARD);
    seen.clear();
    row = c.row;
    picture = std::string("scenario_setup_") + c.mode;
    LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
      if (sym != SDLK_F12) return;
      seen.push_back({WholeFrameAt(row), Settings::Get().GameDifficulty()});
      TestScreen::Save(picture);
    });
    LocalEvent::Get().SetGlobalFilter(true);
    for (const std::int16_t x : c.click_x) {
      ScriptedInput::Click(x, c.click_y);
      ScriptedInput::Key(SDLK_F12);
    }
    ScriptedInput::Key(SDLK_ESCAPE);
    EXPECT_EQ(Game::ScenarioInfo(), Game::MAINMENU);
    ASSERT_EQ(seen.size(), 5u);
    for (std::uint8_t level = 0; level < 5; ++level) {
      EXPECT_EQ(seen[level].difficulty, level);
      EXPECT_GE(seen[level].frame_x, 0) << "the frame of difficulty " << int(level) << " runs off the screen";
    }
    LocalEvent::Get().SetGlobalFilterKeysEvents(nullptr);
  }
}

TEST_F(FlowTest, TheShingleUnderTheMouseLightsUpAndTheOneItLeftGoesDark) {
  const Sprite& new_game = AGG::GetICN(ICN::BTNSHNGL, 1);
  const Sprite& load_game = AGG::GetICN(ICN::BTNSHNGL, 5);
  const Point new_centre(new_game.x + new_game.GetWidth() / 2, new_game.y + new_game.GetHeight() / 2);
  const Point load_centre(load_game.x + load_game.GetWidth() / 2, load_game.y + load_game.GetHeight() / 2);
  ScriptedInput::MouseMove(new_centre.x, new_centre.y);
  ScriptedInput::MouseMove(load_centre.x, load_centre.y);
  ScriptedInput::MouseMove(0, 0);  // away from every shingle, then back
  ScriptedInput::MouseMove(load_centre.x, load_centre.y);
  ScriptedInput::Key(SDLK_ESCAPE);
  Game::MainMenu();

  // A pixel inside the outer ring (whose corners may be transparent) where the released and the
  // highlighted sprites differ plainly; the screen's depth may shift colours a little.
  const Sprite& released = AGG::GetICN(ICN::BTNSHNGL, 1);
  const Sprite& lit = AGG::GetICN(ICN::BTNSHNGL, 2);
  const auto distance = [](const TestScreen::Rgb& a, const TestScreen::Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  Point probe(-1, -1);
  for (std::int16_t y = 1; y + 1 < released.GetHeight() && probe.x < 0; ++y)
    for (std::int16_t x = 1; x + 1 < released.GetWidth() && probe.x < 0; ++x)
      if (distance(TestScreen::PixelAt(released, x, y), TestScreen::PixelAt(lit, x, y)) > 100) probe = Point(x, y);
  ASSERT_GE(probe.x, 0) << "the sample's highlighted shingle looks like the released one";

  // True when the button shows its highlighted sprite rather than its released one.
  const auto lit_up = [&](const Sprite& button, std::uint16_t first) {
    const TestScreen::Rgb shown = TestScreen::PixelAt(Display::Get(), button.x + probe.x, button.y + probe.y);
    return distance(shown,
                    TestScreen::PixelAt(AGG::GetICN(ICN::BTNSHNGL, std::uint16_t(first + 1)), probe.x, probe.y)) <
           distance(shown, TestScreen::PixelAt(AGG::GetICN(ICN::BTNSHNGL, first), probe.x, probe.y));
  };
  EXPECT_FALSE(lit_up(new_game, 1));
  EXPECT_TRUE(lit_up(load_game, 5));
}

TEST_F(FlowTest, HotSeatOffersOnlyMapsForSeveralHumans) {
  Scenario hot(36);
  hot.Castle(Color::BLUE, {6, 6}).Castle(Color::RED, {28, 28});
  hot.Header().humans[0] = hot.Header().humans[2] = 1;
  hot.Header().name = "Hot";
  WriteMap("hot.mp2", hot);
  ScriptedInput::Key(SDLK_n);       // main menu: new game
  ScriptedInput::Key(SDLK_m);       // multi-player
  ScriptedInput::Key(SDLK_h);       // hot seat
  ScriptedInput::Key(SDLK_2);       // two players
  ScriptedInput::Key(SDLK_ESCAPE);  // the setup: back to the main menu
  ScriptedInput::Key(SDLK_ESCAPE);  // quit
  Game::RunMenuStates(Game::MAINMENU, 0);
  // The count of humans only chose the list: taking a map resets it.
  EXPECT_EQ(Settings::Get().MapsName(), "Hot");
}
