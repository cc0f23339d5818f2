#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/error.h"
#include "engine/local_event.h"
#include "engine/surface.h"
#include "game/adventure_commands.h"
#include "game/delays.h"
#include "game/focus.h"
#include "game/game_loop.h"
#include "game/game_main.h"
#include "game/hot_keys.h"
#include "game/match_outcome.h"
#include "game/menu_states.h"
#include "game/saved_game.h"
#include "gui/cursor.h"
#include "interface/control_panel.h"
#include "interface/game_area.h"
#include "interface/map_screen.h"
#include "interface/radar.h"
#include "resources/agg.h"
#include "resources/mus.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/heading.h"
#include "rules/players.h"
#include "sample_data/program_directory.h"
#include "support/drawn_text.h"
#include "support/played_music.h"
#include "support/program_dir.h"
#include "support/sample_program_test.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"
#include "world/conditions.h"
#include "world/file_info.h"
#include "world/hero_path.h"
#include "world/tiles.h"
#include "world/world.h"
#include "world/world_test_support.h"

namespace {
// The sample program directory: the game's archive and the adventure screen over a small built map.
class Turns : public SampleProgramTest {
 protected:
  void SetUp() override {
    SampleProgramTest::SetUp();
    if (HasFatalFailure()) return;
    Cursor::Get().Hide();
    TestScreen::Use(640, 480);
    // The fastest walk that still takes every frame: a step each pass, whatever an earlier test set.
    Settings::Get().SetHeroesMoveSpeed(10);
    Game::InitDelays();
  }
  void TearDown() override {
    Game::Focus::ResetAll(Game::Focus::CLEAR);
    loaded_.reset();
  }

  void Load(Scenario map, std::uint8_t colors = Color::BLUE | Color::RED) {
    // The focus lets go of the old world, which goes before the new one loads.
    Game::Focus::ResetAll(Game::Focus::CLEAR);
    loaded_.reset();
    loaded_ = std::make_unique<LoadedWorld>(map, colors);
    Settings::Get().SetGameType(Game::TYPE_STANDARD);
    world.ClearFog(Color::BLUE);
    MatchOutcome::Get().Reset();
  }
  // A 36 map with a blue human hero at (3, 3) and blue and red castles; red is the computer. Red has nothing to
  // spend, so its turns hire and move nobody and take none of the scripted input.
  void LoadDefault() {
    Load(Scenario(36).Hero(Color::BLUE, 0, {3, 3}).Castle(Color::BLUE, {10, 12}).Castle(Color::RED, {28, 28}));
    Kingdom& red = world.GetKingdom(Color::RED);
    red.SpendFunds(red.GetFunds());
  }
  Kingdom& Blue() { return world.GetKingdom(Color::BLUE); }
  Heroes& BlueHero() { return *Blue().GetHeroes().front(); }
  static std::int32_t At(int x, int y) { return x + y * 36; }

  // Where a tile lies once the game has laid out the screen and centred the view on the hero.
  Point TileOnScreen(int x, int y) {
    Interface::GameArea& area = Interface::GameArea::Get();
    area.Build();
    Interface::MapScreen::Get().Reset();
    area.SetCenter(BlueHero().GetCenter());
    const Rect& view = area.GetArea();
    for (int py = view.y; py < view.y + view.h; py += 4)
      for (int px = view.x; px < view.x + view.w; px += 4)
        if (area.GetIndexFromMousePoint(Point(px + 8, py + 8)) == At(x, y)) return Point(px + 8, py + 8);
    ADD_FAILURE() << "tile not in view";
    return Point();
  }
  void ClickTile(int x, int y) {
    const Point at = TileOnScreen(x, y);
    ScriptedInput::Click(at.x, at.y);
  }

  // Where the words were first drawn, in one line or across the lines of a message, among all the texts in the order
  // drawn; npos when they never were.
  static std::size_t ShownAt(const std::string& words) {
    std::string all;
    for (const std::string& line : DrawnText::Strings()) all += line + " ";
    return all.find(words);
  }
  static bool Shown(const std::string& words) { return ShownAt(words) != std::string::npos; }

  // The tracks the turn asked for, without the terrain music of the blue hero's ground.
  std::vector<MUS::mus_t> TracksBesideTheTerrain() {
    std::vector<MUS::mus_t> tracks = PlayedMusic::Tracks();
    std::erase(tracks, MUS::GetFromGround(world.GetTiles(BlueHero().GetIndex()).GetGround()));
    return tracks;
  }

  std::unique_ptr<LoadedWorld> loaded_;
};

TEST_F(Turns, ClickShowsTheRouteClickOnItsEndWalksEndTurnBringsTheNextDay) {
  LoadDefault();
  Heroes& hero = BlueHero();
  const std::uint16_t full = hero.GetMaxMovePoints();

  ClickTile(5, 3);  // the route
  ClickTile(5, 3);  // the walk
  ScriptedInput::Idle(40);
  ScriptedInput::Key(SDLK_e);  // heroes may still move: the question
  ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_ESCAPE);  // the next day: quit
  ScriptedInput::Key(SDLK_RETURN);

  EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
  EXPECT_EQ(hero.GetIndex(), At(5, 3));
  EXPECT_EQ(world.GetDay(), 2);
  EXPECT_TRUE(Shown("may still move"));
  EXPECT_TRUE(Shown("want to quit?"));
  // A new day gave the walked points back.
  EXPECT_EQ(hero.GetMovePoints(), full);
}

TEST_F(Turns, TheFirstClickOnlyPlansTheSecondWalks) {
  LoadDefault();
  Heroes& hero = BlueHero();
  const std::uint16_t full = hero.GetMaxMovePoints();
  ClickTile(4, 4);
  ScriptedInput::Idle(3);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
  EXPECT_EQ(hero.GetIndex(), At(3, 3));
  EXPECT_EQ(hero.GetPath().GetDestinationIndex(), At(4, 4));
  EXPECT_FALSE(hero.GetPath().isHide());

  loaded_.reset();
  LoadDefault();
  Heroes& again = BlueHero();
  ClickTile(4, 4);
  ClickTile(4, 4);
  ScriptedInput::Idle(20);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
  EXPECT_EQ(again.GetIndex(), At(4, 4));
  EXPECT_LT(again.GetMovePoints(), full);
}

TEST_F(Turns, ThePlannedRouteIsDrawnOnTheMap) {
  LoadDefault();
  Settings::Get().SetCurrentColor(Color::BLUE);
  ClickTile(5, 5);
  ScriptedInput::Idle(5);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::LocalPlayerTurn(false), Game::QUITGAME);
  EXPECT_FALSE(BlueHero().GetPath().isHide());
  EXPECT_EQ(BlueHero().GetPath().GetDestinationIndex(), At(5, 5));
  std::cout << "picture: " << TestScreen::Save("turn_route") << "\n";
}

// Each game lays the screen out for its own display size.
TEST_F(Turns, ASecondGameOnALargerDisplayMovesThePanels) {
  const auto play = [this](std::uint16_t w, std::uint16_t h) {
    TestScreen::Use(w, h);
    LoadDefault();
    ScriptedInput::Key(SDLK_ESCAPE);
    ScriptedInput::Key(SDLK_RETURN);
    EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
    return Interface::Radar::Get().GetArea();
  };
  const Rect small = play(640, 480);
  const Rect large = play(800, 600);
  EXPECT_EQ(large.x - small.x, 160);
}

TEST_F(Turns, EndTurnWithoutHeroesThatMayMoveAsksNothing) {
  LoadDefault();
  BlueHero().SetModes(Heroes::SLEEPER);
  ScriptedInput::Key(SDLK_e);
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
  EXPECT_FALSE(Shown("may still move"));
  EXPECT_EQ(world.GetDay(), 2);
}

TEST_F(Turns, HotKeysMoveTheHeroPutItToSleepAndEndTheTurn) {
  LoadDefault();
  Heroes& hero = BlueHero();
  Settings::Get().SetCurrentColor(Color::BLUE);
  ScriptedInput::Key(SDLK_RIGHT);  // a one-step route
  ScriptedInput::Idle(5);          // the route search reads input as it goes
  ScriptedInput::Key(SDLK_RIGHT);  // the step
  ScriptedInput::Idle(40);
  ScriptedInput::Key(SDLK_z);  // asleep: no hero may move any more
  ScriptedInput::Key(SDLK_e);
  EXPECT_EQ(Game::LocalPlayerTurn(false), Game::TURN_ENDED);
  EXPECT_EQ(hero.GetIndex(), At(4, 3));
  EXPECT_TRUE(hero.Modes(Heroes::SLEEPER));
  EXPECT_TRUE(hero.GetPath().isHide());
}

// Two humans at one machine: blue ends the turn, red takes the machine the same day.
TEST_F(Turns, HotSeatHandsTheMachineToTheNextHumanTheSameDay) {
  Load(Scenario(36).Castle(Color::BLUE, {10, 12}).Castle(Color::RED, {28, 28}));
  Players::SetPlayerControl(Color::RED, Game::CONTROL_HUMAN);
  Settings::Get().SetGameType(Game::TYPE_HOTSEAT);
  ScriptedInput::Key(SDLK_RETURN);  // each human's turn is announced with the crest: blue's first
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_e);
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_RETURN);  // then red's
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
  EXPECT_EQ(Settings::Get().CurrentColor(), Color::RED);
  EXPECT_EQ(world.GetDay(), 1);
}

TEST_F(Turns, EscapeStopsAWalkingHeroBeforeItAsksToQuit) {
  LoadDefault();
  Heroes& hero = BlueHero();
  ASSERT_TRUE(hero.GetPath().Compute(At(12, 3), 0xFFFF));
  Game::Focus::Get().Set(&hero);
  hero.SetMoving(true);
  int result = 0;
  Game::AskQuit(result);
  EXPECT_FALSE(hero.isMoving());
  EXPECT_EQ(result, 0);
  ScriptedInput::Key(SDLK_RETURN);
  Game::AskQuit(result);
  EXPECT_EQ(result, Game::QUITGAME);
}

// A game saved in a turn whose player cannot take it any more still goes on to the next day.
TEST_F(Turns, ALoadedGameWhoseSavedPlayerIsTheComputerGoesOnToTheNextDay) {
  LoadDefault();
  Settings::Get().SetGameType(Game::TYPE_STANDARD | Game::TYPE_LOADFILE);
  Settings::Get().SetCurrentColor(Color::RED);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
  // The first pass resumed red's turn without a new day; blue played on day 1.
  EXPECT_EQ(world.GetDay(), 1);
}

TEST_F(Turns, ALoadedGameWhoseSavedPlayerIsOutOfPlayGoesOnToTheNextDay) {
  LoadDefault();
  Settings::Get().SetGameType(Game::TYPE_STANDARD | Game::TYPE_LOADFILE);
  Settings::Get().SetCurrentColor(Color::GREEN);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
  EXPECT_EQ(world.GetDay(), 1);
}

// The players after a saved player who is out of play still take their turns of that day.
TEST_F(Turns, ALoadedGameWhoseSavedPlayerIsOutOfPlayLetsTheNextPlayerPlayThatDay) {
  Load(Scenario(36).Castle(Color::BLUE, {10, 12}).Castle(Color::RED, {28, 28}),
       Color::BLUE | Color::GREEN | Color::RED);
  Players::SetPlayerControl(Color::GREEN, Game::CONTROL_HUMAN);
  Players::SetPlayerControl(Color::RED, Game::CONTROL_HUMAN);
  world.GetKingdom(Color::GREEN).ResetModes(Kingdom::INGAME);
  Settings::Get().SetGameType(Game::TYPE_HOTSEAT | Game::TYPE_LOADFILE);
  Settings::Get().SetCurrentColor(Color::GREEN);
  ScriptedInput::Key(SDLK_RETURN);  // red's crest
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_RETURN);  // green has been vanquished
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
  EXPECT_EQ(Settings::Get().CurrentColor(), Color::RED);
  EXPECT_EQ(world.GetDay(), 0);
}

// A winner found at the start of the turn is neither warned nor banished for having no town.
TEST_F(Turns, AVictoryAtTheStartOfTheTurnKeepsItsResult) {
  Load(Scenario(36).Hero(Color::BLUE, 0, {3, 3}), Color::BLUE);
  MatchOutcome::Get().Reset();
  Blue().SetDaysWithoutTown(0);
  EXPECT_EQ(Game::LocalPlayerTurn(false), Game::HIGHSCORES);
  EXPECT_EQ(MatchOutcome::Get().GetResult(), Maps::WINS_ALL);
  EXPECT_FALSE(Shown("banished"));
}

// The new day's messages come before the turn: the new week's with its track, then the lost-town warning, whose last
// day banishes the player to the main menu with its own track before the adventure screen takes any input.
TEST_F(Turns, ANewWeekIsProclaimedThenAPlayerOutOfDaysIsBanished) {
  Load(Scenario(36).Hero(Color::BLUE, 0, {3, 3}).Castle(Color::RED, {28, 28}));
  world.SetDate(8, 2, 1, WeekInfo{WeekInfo::PLAGUE, 0}, WeekInfo());
  Blue().SetDaysWithoutTown(0);
  DrawnText::Clear();
  PlayedMusic::Clear();
  ScriptedInput::Key(SDLK_RETURN);  // the week
  ScriptedInput::Key(SDLK_RETURN);  // the banishment
  EXPECT_EQ(Game::LocalPlayerTurn(false), Game::MAINMENU);
  EXPECT_EQ(MatchOutcome::Get().GetResult(), Maps::LOSS_ALL);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Shown("Astrologers proclaim Week of the"));
    EXPECT_TRUE(Shown("All populations are halved."));
    EXPECT_TRUE(Shown("you are banished from this land."));
  }
  EXPECT_EQ(TracksBesideTheTerrain(), (std::vector<MUS::mus_t>{MUS::WEEK1, MUS::TRACK31}));
}

// The first day of a month proclaims the month to its own track, then today's dated events for the player come, in
// their order, each to the events' track, with their resources or as plain text; another colour's event stays away.
TEST_F(Turns, TheFirstDayOfAMonthProclaimsItThenTodaysEventsCome) {
  ScenarioWriter::Reward gift;
  gift.resources[6] = 500;  // gold
  Load(Scenario(36)
           .Hero(Color::BLUE, 0, {3, 3})
           .Castle(Color::BLUE, {10, 12})
           .Castle(Color::RED, {28, 28})
           .DatedEvent(Color::BLUE, 29, 0, "A gift from the hills.", gift)
           .DatedEvent(Color::BLUE | Color::RED, 29, 0, "Only words today.")
           .DatedEvent(Color::RED, 29, 0, "Not for the blue player."));
  world.SetDate(29, 5, 2, WeekInfo{WeekInfo::MONSTERS, Monster::PEASANT}, WeekInfo());
  DrawnText::Clear();
  PlayedMusic::Clear();
  for (int message = 0; message < 3; ++message) ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::LocalPlayerTurn(false), Game::QUITGAME);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Shown("Astrologers proclaim Month of the"));
    EXPECT_TRUE(Shown("After regular growth, population of Peasants is doubled!"));
    EXPECT_TRUE(Shown("All dwellings increase population."));
    EXPECT_TRUE(Shown("A gift from the hills."));
    EXPECT_TRUE(Shown("500"));
    EXPECT_TRUE(Shown("Only words today."));
    EXPECT_FALSE(Shown("Not for the blue player."));
    EXPECT_LT(ShownAt("Astrologers proclaim Month of the"), ShownAt("A gift from the hills."));
    EXPECT_LT(ShownAt("A gift from the hills."), ShownAt("Only words today."));
  }
  EXPECT_EQ(TracksBesideTheTerrain(), (std::vector<MUS::mus_t>{MUS::WEEK2_MONTH1, MUS::TRACK41, MUS::TRACK41}));
  // A monster's week between months names the week's growth instead.
  world.SetDate(36, 6, 2, WeekInfo{WeekInfo::MONSTERS, Monster::PEASANT}, WeekInfo());
  EXPECT_NE(Game::NewWeekText().find("Peasants population increases by +5."), std::string::npos) << Game::NewWeekText();
}

// The autosave falls at the start of the day when the option asks so, else when the turn ends; a loaded game's first
// turn makes none at its start, and a turn that leaves the game none at its end.
TEST_F(Turns, TheAutosaveFallsAtTheStartOrAtTheEndOfTheDay) {
  struct Case {
    const char* name;
    bool begin_of_day;
    bool resumed;
    bool end_turn;  // else the player leaves the game
    bool saved;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"at the start, then the game is left", true,  false, false, true},
      {"at the start of a loaded game",       true,  true,  false, false},
      {"at the start only, not at the end",   true,  true,  true,  false},
      {"at the end, but the game is left",    false, false, false, false},
      {"at the end of the turn",              false, false, true,  true},
  };
  // clang-format on
  Settings& conf = Settings::Get();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    LoadDefault();
    BlueHero().SetModes(Heroes::SLEEPER);  // the end of the turn asks nothing
    conf.ExtSetModes(Settings::GAME_AUTOSAVE_ON);
    if (c.begin_of_day)
      conf.ExtSetModes(Settings::GAME_AUTOSAVE_BEGIN_OF_DAY);
    else
      conf.ExtResetModes(Settings::GAME_AUTOSAVE_BEGIN_OF_DAY);
    std::filesystem::remove(Game::AutosavePath());
    if (c.end_turn) {
      ScriptedInput::Key(SDLK_e);
    } else {
      ScriptedInput::Key(SDLK_ESCAPE);
      ScriptedInput::Key(SDLK_RETURN);
    }
    EXPECT_EQ(Game::LocalPlayerTurn(c.resumed), c.end_turn ? int{Game::TURN_ENDED} : int{Game::QUITGAME});
    EXPECT_EQ(std::filesystem::exists(Game::AutosavePath()), c.saved);
  }
  conf.ExtResetModes(Settings::GAME_AUTOSAVE_ON);
  conf.ExtResetModes(Settings::GAME_AUTOSAVE_BEGIN_OF_DAY);
}

TEST_F(Turns, LostTownTexts) {
  LoadDefault();
  EXPECT_EQ(Game::LostTownText(1),
            "%{color} player, this is your last day to capture a town, or you will be banished from this land.");
  EXPECT_EQ(Game::LostTownText(7),
            "%{color} player, you only have 7 days left to capture a town, or you will be banished from this land.");
  EXPECT_EQ(Game::LostTownText(8), "");
}

TEST_F(Turns, OnlyTheUltimateArtifactsTileYieldsItAndOnlyOnce) {
  Load(Scenario(36).Hero(Color::BLUE, 0, {7, 8}).Castle(Color::BLUE, {20, 12}).Ultimate({8, 8}), Color::BLUE);
  ASSERT_FALSE(Blue().GetHeroes().empty());
  Heroes& hero = BlueHero();
  hero.SetCenter(Point(8, 8));
  const Artifact ultimate = world.GetUltimateArtifact();
  ASSERT_TRUE(ultimate.isValid());
  ASSERT_EQ(world.GetUltimateArtifactIndex(), At(8, 8));
  const std::uint8_t before = hero.CountArtifacts();

  ScriptedInput::Key(SDLK_RETURN);  // the find, shown with its picture
  Game::DigArtifact(hero);
  EXPECT_EQ(hero.CountArtifacts(), before + 1);
  EXPECT_TRUE(hero.HasUltimateArtifact());
  EXPECT_EQ(hero.GetMovePoints(), 0);
  EXPECT_FALSE(world.GetUltimateArtifact().isValid());
  EXPECT_FALSE(Shown("Nothing here."));

  // The next day, the same hole: nothing more.
  hero.SetMovePoints(hero.GetMaxMovePoints());
  ScriptedInput::Key(SDLK_RETURN);
  Game::DigArtifact(hero);
  EXPECT_EQ(hero.CountArtifacts(), before + 1);
  EXPECT_TRUE(Shown("Nothing here."));
}

TEST_F(Turns, DiggingRefusalsSpendNothing) {
  LoadDefault();
  Heroes& hero = BlueHero();
  hero.SetMovePoints(hero.GetMaxMovePoints() - 1);
  ScriptedInput::Key(SDLK_RETURN);
  Game::DigArtifact(hero);
  EXPECT_TRUE(Shown("requires a whole day"));
  EXPECT_EQ(hero.GetMovePoints(), hero.GetMaxMovePoints() - 1);

  hero.SetMovePoints(hero.GetMaxMovePoints());
  ScriptedInput::Key(SDLK_RETURN);
  Game::DigArtifact(hero);
  EXPECT_TRUE(Shown("Nothing here."));
  EXPECT_EQ(hero.GetMovePoints(), 0);
}

TEST_F(Turns, AFullBagLeavesTheUltimateArtifactBuried) {
  Load(Scenario(36).Hero(Color::BLUE, 0, {7, 8}).Castle(Color::BLUE, {20, 12}).Ultimate({8, 8}), Color::BLUE);
  ASSERT_FALSE(Blue().GetHeroes().empty());
  Heroes& hero = BlueHero();
  hero.SetCenter(Point(8, 8));
  while (!hero.isBagFull()) ASSERT_TRUE(hero.PickupArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  ScriptedInput::Key(SDLK_RETURN);  // no room
  Game::DigArtifact(hero);
  EXPECT_FALSE(hero.HasUltimateArtifact());
  EXPECT_TRUE(world.GetUltimateArtifact().isValid());
}

TEST_F(Turns, FocusFallsBackFromSleepingHeroesToTheCastle) {
  LoadDefault();
  Game::Focus& focus = Game::Focus::Get();
  focus.Reset(Game::Focus::FIRST_AWAKE_HERO);
  EXPECT_EQ(focus.GetHeroes(), &BlueHero());

  BlueHero().SetModes(Heroes::SLEEPER);
  focus.Reset(Game::Focus::FIRST_AWAKE_HERO);
  EXPECT_EQ(focus.Type(), Game::Focus::CASTLE);
  EXPECT_EQ(focus.GetCastle(), Blue().GetCastles().front());
  EXPECT_EQ(focus.GetCenter(), Blue().GetCastles().front()->GetCenter());
}

TEST_F(Turns, FocusOfAnEmptyKingdomIsEmptyAtTheMapCentre) {
  Load(Scenario(36).Castle(Color::RED, {28, 28}));
  Game::Focus& focus = Game::Focus::Get();
  focus.Reset(Game::Focus::FIRST_AWAKE_HERO);
  EXPECT_EQ(focus.Type(), Game::Focus::NONE);
  EXPECT_EQ(focus.GetCenter(), Point(18, 18));
  // No colour at the controls, as during a hot-seat handover: a record of its own.
  Settings::Get().SetCurrentColor(Color::NONE);
  EXPECT_NE(&Game::Focus::Get(), &focus);
}

TEST_F(Turns, FocusingTheCastleStopsTheWalkingHeroAndHidesItsRoute) {
  LoadDefault();
  Heroes& hero = BlueHero();
  Game::Focus& focus = Game::Focus::Get();
  focus.Set(&hero);
  ASSERT_TRUE(hero.GetPath().Compute(At(12, 3), 0xFFFF));
  hero.SetMoving(true);
  focus.Set(&hero);  // the same hero again: it walks on
  EXPECT_TRUE(hero.isMoving());
  focus.Set(Blue().GetCastles().front());
  EXPECT_FALSE(hero.isMoving());
  EXPECT_TRUE(hero.GetPath().isHide());
  EXPECT_EQ(focus.GetHeroes(), nullptr);
}

TEST_F(Turns, NextHeroWrapsAndFromACastleTakesTheFirstHero) {
  Load(Scenario(36).Hero(Color::BLUE, 0, {3, 3}).Hero(Color::BLUE, 1, {6, 3}).Castle(Color::BLUE, {10, 12}));
  const std::vector<Heroes*>& heroes = Blue().GetHeroes();
  ASSERT_EQ(heroes.size(), 2u);
  Game::Focus& focus = Game::Focus::Get();
  focus.Set(heroes[1]);
  Game::NextHero();
  EXPECT_EQ(focus.GetHeroes(), heroes[0]);
  Game::NextHero();
  EXPECT_EQ(focus.GetHeroes(), heroes[1]);

  focus.Set(Blue().GetCastles().front());
  Game::NextHero();
  EXPECT_EQ(focus.GetHeroes(), heroes[0]);
}

TEST_F(Turns, MoveKeysPlanOneStepThenWalkIt) {
  LoadDefault();
  Heroes& hero = BlueHero();
  Game::Focus::Get().Set(&hero);
  Game::KeyMove(Heading::RIGHT);
  EXPECT_EQ(hero.GetPath().GetDestinationIndex(), At(4, 3));
  EXPECT_FALSE(hero.isMoving());
  Game::KeyMove(Heading::RIGHT);
  EXPECT_TRUE(hero.isMoving());
}

TEST_F(Turns, ANewRouteAfterSleepIsShown) {
  LoadDefault();
  Heroes& hero = BlueHero();
  Game::Focus::Get().Set(&hero);
  Game::SleepHero();
  EXPECT_TRUE(hero.Modes(Heroes::SLEEPER));
  EXPECT_TRUE(hero.GetPath().isHide());
  Game::ShowRouteOrMove(&hero, At(6, 6));
  EXPECT_FALSE(hero.Modes(Heroes::SLEEPER));
  EXPECT_FALSE(hero.GetPath().isHide());
  EXPECT_TRUE(hero.GetPath().isValid());
}

TEST_F(Turns, CursorTellsMovesAndTheHeroItself) {
  LoadDefault();
  Heroes& hero = BlueHero();
  Game::Focus::Get().Set(&hero);
  EXPECT_EQ(Game::GetCursor(At(4, 3)), Cursor::MOVE);
  EXPECT_EQ(Game::GetCursor(At(3, 3)), Cursor::HEROES);
  world.GetTiles(At(30, 3)).SetFog(Color::BLUE);
  EXPECT_EQ(Game::GetCursor(At(30, 3)), Cursor::POINTER);
}

TEST(MatchOutcomeText, TimeLimitNamesARealDayOfTheCalendar) {
  struct Row {
    std::uint16_t days;
    const char* text;
  };
  // clang-format off
  const Row rows[] = {
    { 1, "Fail to win by the end of month 1, week 1, day 1."},
    { 7, "Fail to win by the end of month 1, week 1, day 7."},
    {28, "Fail to win by the end of month 1, week 4, day 7."},
    {29, "Fail to win by the end of month 2, week 1, day 1."},
    {60, "Fail to win by the end of month 3, week 1, day 4."},
  };
  // clang-format on
  for (const Row& row : rows) {
    Settings::Get().CurrentFileInfo().loss1 = row.days;
    std::string text;
    MatchOutcome::ConditionDescription(Maps::LOSS_TIME, text);
    EXPECT_EQ(text, row.text) << row.days;
  }
  Settings::Get() = Settings();
}

TEST(MatchOutcomeText, ConditionsAndMessages) {
  std::string text;
  MatchOutcome::ConditionDescription(Maps::WINS_SIDE, text);
  EXPECT_EQ(text, "Defeat all enemy heroes and towns.");
  MatchOutcome::ConditionDescription(Maps::WINS_GOLD | Maps::WINS_ALL, text);
  EXPECT_EQ(text.rfind("Accumulate ", 0), 0u);
  EXPECT_NE(text.find(", or you may win by defeating all enemy heroes"), std::string::npos);
  EXPECT_STREQ(MatchOutcome::ConditionName(0x40), "None");
  EXPECT_EQ(MatchOutcome::VictoryText(Maps::WINS_ALL), "");
  EXPECT_EQ(MatchOutcome::DefeatText(Maps::LOSS_TIME), "You have failed to complete your quest in time.\nAll is lost.");
}

TEST(MatchOutcomeText, FlagsSpreadOverSixPlaces) {
  EXPECT_EQ(Game::FlagRowOffset(0, 32, 6), 0);
  EXPECT_EQ(Game::FlagRowOffset(5, 32, 6), 160);
  EXPECT_EQ(Game::FlagRowOffset(0, 32, 2), 32);
  EXPECT_EQ(Game::FlagRowOffset(1, 32, 2), 128);
  EXPECT_EQ(Game::FlagRowOffset(0, 32, 1), 80);
}
}  // namespace

TEST_F(Turns, AHideInterfaceTurnStartsWithTheControlPanelShown) {
  Settings::Get().ExtSetModes(Settings::GAME_HIDE_INTERFACE);
  LoadDefault();
  // F12 compares the screen of the turn at the panel with the map alone there.
  static std::size_t differ = 0;
  differ = 0;
  Game::Init(nullptr);
  LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
    if (sym != SDLK_F12) return;
    const Rect panel = Interface::ControlPanel::Get().GetArea();
    const auto pixels = [&panel] {
      std::vector<TestScreen::Rgb> out;
      for (std::uint16_t y = 0; y < panel.h; ++y)
        for (std::uint16_t x = 0; x < panel.w; ++x)
          out.push_back(TestScreen::PixelAt(Display::Get(), std::uint16_t(panel.x + x), std::uint16_t(panel.y + y)));
      return out;
    };
    const std::vector<TestScreen::Rgb> shown = pixels();
    Interface::MapScreen::Get().Redraw(0);
    Interface::MapScreen::Get().Redraw(Interface::REDRAW_GAMEAREA);
    const std::vector<TestScreen::Rgb> map_only = pixels();
    for (std::size_t i = 0; i < shown.size(); ++i) differ += shown[i] != map_only[i];
  });
  ScriptedInput::Idle(3);
  ScriptedInput::Key(SDLK_F12);
  ScriptedInput::Key(SDLK_ESCAPE);
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Game::RunRounds(), Game::QUITGAME);
  LocalEvent::Get().SetGlobalFilterKeysEvents(Game::KeyboardGlobalFilter);
  EXPECT_GT(differ, std::size_t(180 * 36 / 2));
}

// Whatever leaves every player out of play, the loop ends the game at once instead of running empty days;
// the sleep limit turns a loop that never asks for input into a failure.
TEST_F(Turns, WithNobodyInPlayTheGameEndsInsteadOfRunningEmptyDays) {
  struct Case {
    const char* name;
    std::uint8_t colors;
    bool loaded;     // resumed from a saved game
    int vanquished;  // colours announced, each answered with Return
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"no players at all",                       0,                       false, 0},
      {"kingdoms that hold nothing on the map",   Color::BLUE | Color::RED, false, 2},
      {"a saved game whose kingdoms are all out", Color::BLUE | Color::RED, true,  0},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ScriptedInput::Reset();
    VirtualSdl::SetSleepLimit(5000);
    if (c.loaded) {
      LoadDefault();
      for (const std::uint8_t color : {Color::BLUE, Color::RED}) world.GetKingdom(color).DefeatActions();
      Settings::Get().SetGameType(Game::TYPE_STANDARD | Game::TYPE_LOADFILE);
    } else {
      Load(Scenario(36).Castle(Color::NONE, {10, 12}), c.colors);
    }
    DrawnText::Clear();
    for (int i = 0; i < c.vanquished; ++i) ScriptedInput::Key(SDLK_RETURN);
    EXPECT_EQ(Game::RunRounds(), Game::MAINMENU);
    EXPECT_LE(world.GetDay(), 1);
    EXPECT_EQ(Shown("has been vanquished!"), c.vanquished > 0);
  }
  VirtualSdl::SetSleepLimit(0);
}

// Computer turns read no input: the loop itself takes the window's close request.
TEST_F(Turns, TheDayLoopAnswersACloseRequestWhileOnlyComputersPlay) {
  Load(Scenario(36).Castle(Color::RED, {28, 28}), Color::RED);
  Kingdom& red = world.GetKingdom(Color::RED);
  red.SpendFunds(red.GetFunds());  // it hires and moves nobody, so no step of its turn asks for input
  ScriptedInput::CloseWindow();
  EXPECT_THROW(Game::RunRounds(), Error::WindowClosed);
}
