/*
 * Runs the developer tests picked by number: a prepared battle, or a viewer that steps through a
 * monster's battle sprites. Testing wraps RunTest for the menus and always answers that the game
 * should quit. The battle works on the shared world and Settings and leaves both changed, so
 * whatever runs after it in the same process sees them that way. The viewer keeps its state in
 * local variables and needs only the sprites, the screen and the events.
 */
#include "game/test_modes.h"

#include <cstdio>
#include <string>
#include <vector>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "battle/run_battle.h"
#include "battle/stats.h"
#include "config/settings.h"
#include "dialogs/text_input.h"
#include "engine/background.h"
#include "engine/display.h"
#include "engine/error.h"
#include "engine/local_event.h"
#include "game/hot_keys.h"
#include "game/menu_states.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text_overlay.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/building.h"
#include "rules/color.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "world/file_info.h"
#include "world/maps.h"
#include "world/world.h"

namespace {
constexpr std::uint8_t kTestBattle = 3;
constexpr std::uint8_t kTestViewer = 9;
constexpr std::int32_t kDebugHero = 71;
constexpr std::int32_t kOpponentHero = 59;
// The two heroes are placed on neighbouring tiles, one below the other.
constexpr Point kDebugHeroTile(20, 20);
constexpr Point kOpponentHeroTile(20, 21);
constexpr std::uint16_t kTestSpellPoints = 150;
constexpr std::uint32_t kCavalry = 20;
constexpr std::uint32_t kZombies = 300;
constexpr std::uint8_t kControlHuman = 1;
constexpr std::uint8_t kControlComputer = 4;

// A stop of test 3 that the developer sees.
void StopTest(const char* reason) { std::printf("Run Test3: %s\n", reason); }
}  // namespace

int Game::Testing(std::uint8_t test) {
  RunTest(test);
  return QUITGAME;
}

void Game::RunTest(std::uint8_t test) {
  switch (test) {
    case 1:
      std::puts("Run Test1");
      break;
    case 2:
      std::puts("Run Test2");
      break;
    case kTestBattle:
      TestBattle();
      break;
    case kTestViewer:
      MonsterAnimationViewer();
      break;
    default:
      break;
  }
  // Output to a file or pipe is buffered, so it is pushed out here for the test's lines to appear
  // at once.
  std::fflush(stdout);
}

// Loads the first scenario found, puts one hero on each side and lets the first hero's army attack
// a castle of the computer. Each missing condition ends the test with a printed reason.
void Game::TestBattle() {
  std::puts("Run Test3");
  // No fixed developer map: the first scenario found serves.
  std::vector<Maps::FileInfo> maps;
  Settings& conf = Settings::Get();
  // The order of the two conditions matters: front() is evaluated only after the scan has reported
  // success.
  if (!Maps::ScanScenarioFiles(maps, false) || !conf.LoadFileMaps(maps.front().file)) return StopTest("no map");
  try {
    world.LoadScenario(conf.MapsFile());
  } catch (const Error::WindowClosed&) {
    // Passed on so that closing the window ends the run and is not printed as a map that failed to
    // load.
    throw;
  } catch (const Error::Exception&) {
    return StopTest("the map cannot be loaded");
  }
  Heroes* hero_a = world.GetHeroesByID(kDebugHero);
  Heroes* hero_b = world.GetHeroesByID(kOpponentHero);
  Players& players = conf.GetPlayers();
  const std::uint32_t human = Color::GetFirst(players.GetColors(kControlHuman, false));
  const std::uint32_t computer = Color::GetFirst(players.GetColors(kControlComputer, false));
  Kingdom& human_kingdom = world.GetKingdom(human);
  Kingdom& computer_kingdom = world.GetKingdom(computer);
  // Everything below relies on this test: both hero pointers are dereferenced, and the computer's
  // first castle is taken without another check.
  if (hero_a == nullptr || hero_b == nullptr || human_kingdom.GetCastles().empty() ||
      computer_kingdom.GetCastles().empty())
    return StopTest("both sides need a castle");

  conf.SetCurrentColor(human);
  conf.SetGameType(TYPE_BATTLEONLY);
  players.SetStartGame();
  hero_a->SetSpellPoints(kTestSpellPoints);
  hero_a->Recruit(human, kDebugHeroTile);
  hero_b->Recruit(computer, kOpponentHeroTile);

  Army& attacker = hero_a->GetArmy();
  Castle& castle = *computer_kingdom.GetCastles().front();
  // The new building is added with a bitwise or, so those that the scenario gave the castle
  // remain.
  castle.SetBuildings(castle.GetBuildings() | BUILD_CAPTAIN);
  castle.BeginDay();
  castle.SetBuildings(castle.GetBuildings() | BUILD_MAGEGUILD1);
  Army& defender = castle.GetArmy();
  // Both armies are emptied first, so that the troops in slot 0 are the only ones whatever the
  // scenario supplied: 20 cavalry against 300 zombies.
  attacker.Clear();
  defender.Clear();
  attacker.GetTroop(0).Set(Monster(Monster::CAVALRY), kCavalry);
  defender.GetTroop(0).Set(Monster(Monster::ZOMBIE), kZombies);
  // The defender is the castle's army; the battle is placed at the attacking hero's map index.
  Battle2::RunBattle(attacker, defender, hero_a->GetIndex());
}

namespace {
// The texts of the viewer along the bottom of the screen.
struct ViewerTexts {
  CenteredTextOverlay start;
  CenteredTextOverlay count;
  CenteredTextOverlay speed;
  CenteredTextOverlay frame;
  CenteredTextOverlay offsets;
};

void SetViewerText(CenteredTextOverlay& text, const std::string& value) {
  text.SetText(value);
  text.Show();
}

// The battle sprite file of a monster, from its battle record.
ICN::icn_t BattleICN(const Monster& monster) {
  // The sprite file is known only to the battle record, so a troop of one is set up for battle
  // just to read it.
  Army::Troop troop(monster, 1);
  troop.BattleInit();
  return ICN::icn_t(troop.GetBattleStats()->GetICN());
}

// A number asked in the viewer, kept unchanged when cancelled.
bool AskNumber(const char* header, std::uint32_t min, std::uint32_t max, std::uint32_t& value) {
  // The dialog works on a copy, which is written back only after it was confirmed.
  std::uint32_t asked = value;
  if (!Dialog::InputNumber(header, min, max, asked)) return false;
  value = asked;
  return true;
}
}  // namespace

// Shows count sprites beginning at start, over and over. A click on the sprite asks for another
// monster, and a click on the start, count or speed text asks for a new value.
void Game::MonsterAnimationViewer() {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  Display& display = Display::Get();

  Monster monster(Monster::PEASANT);
  std::uint32_t sprites = AGG::GetSpriteCount(BattleICN(monster));
  std::uint32_t start = 0;
  std::uint32_t count = sprites;
  // Counts loop passes per frame, so a larger number plays more slowly.
  std::uint32_t speed = 100;
  std::uint32_t frame = 0;

  ViewerTexts texts;
  const std::int16_t text_y = std::int16_t(display.GetHeight() - 15);
  texts.start.SetCenter(100, text_y);
  texts.count.SetCenter(200, text_y);
  texts.speed.SetCenter(300, text_y);
  texts.frame.SetCenter(400, text_y);
  texts.offsets.SetCenter(550, text_y);
  SetViewerText(texts.start, "start: " + std::to_string(start));
  SetViewerText(texts.count, "count: " + std::to_string(count));
  SetViewerText(texts.speed, "speed: " + std::to_string(speed));

  // Both rectangles are empty and off the screen, as there is no sprite yet to restore or to click
  // on.
  Background back(Rect(-1, -1, 0, 0));
  Rect sprite_area(-1, -1, 0, 0);
  cursor.Show();
  display.Flip();

  LocalEvent& le = LocalEvent::Get();
  for (std::uint32_t pass = 0; le.HandleEvents() && !isHotKeyPressed(EVENT_DEFAULT_EXIT); ++pass) {
    le.WakeWithin(0);  // the frames follow the passes, so no pass may rest
    if (le.MouseClickLeft(sprite_area)) {
      std::uint32_t id = monster.GetID();
      if (AskNumber("Monster", Monster::PEASANT, Monster::WATER_ELEMENTAL, id)) {
        monster = Monster(id);
        sprites = AGG::GetSpriteCount(BattleICN(monster));
        count = sprites;
        // The new monster may have fewer sprites, so the old range and position are dropped.
        start = frame = 0;
        SetViewerText(texts.start, "start: " + std::to_string(start));
        SetViewerText(texts.count, "count: " + std::to_string(count));
      }
    } else if (le.MouseClickLeft(texts.start.GetRect())) {
      // With no sprites, the unsigned sprites - 1 would wrap round to 4294967295 as the upper
      // limit, so nothing is asked then.
      if (sprites > 0 && AskNumber("Start", 0, sprites - 1, start)) {
        // Keeps the range within the file: with 40 sprites and a count of 40, a start of 10 cuts
        // the count to 30.
        if (start + count > sprites) count = sprites - start;
        SetViewerText(texts.start, "start: " + std::to_string(start));
        SetViewerText(texts.count, "count: " + std::to_string(count));
      }
    } else if (le.MouseClickLeft(texts.count.GetRect())) {
      if (sprites > 0 && AskNumber("Count", 1, sprites, count)) {
        SetViewerText(texts.count, "count: " + std::to_string(count));
        frame = start;
      }
    } else if (le.MouseClickLeft(texts.speed.GetRect())) {
      if (AskNumber("Speed", 1, 50, speed)) {
        SetViewerText(texts.speed, "speed: " + std::to_string(speed));
        frame = start;
      }
    }
    // Pass 0 draws at once, and after that each pass divisible by speed does. The test for zero
    // comes first because the remainder by zero is undefined.
    if (speed == 0 || pass % speed != 0) continue;
    const Sprite& sprite = AGG::GetICN(BattleICN(monster), std::uint16_t(frame));
    // Each sprite carries its own offset from the fixed point (320, 240), which keeps frames of
    // different sizes aligned: an offset of -20 puts the left edge at 300.
    sprite_area =
        Rect(std::int16_t(320 + sprite.x), std::int16_t(240 + sprite.y), sprite.GetWidth(), sprite.GetHeight());
    cursor.Hide();
    // The old frame has to be wiped before the new area is saved, or parts of it would be saved as
    // background and come back later.
    back.Restore();
    back.Save(sprite_area);
    display.Blit(sprite, sprite_area.x, sprite_area.y);
    SetViewerText(texts.frame, "frame: " + std::to_string(frame));
    SetViewerText(texts.offsets, "ox: " + std::to_string(sprite.x) + ", oy: " + std::to_string(sprite.y));
    cursor.Show();
    display.Flip();
    // With start 4 and count 3 the frames run 4, 5, 6 and then 4 again, since 6 + 1 is not below
    // 7.
    frame = frame + 1 < start + count ? frame + 1 : start;
  }
}
