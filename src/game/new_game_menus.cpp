/*
 * Runs the menus that lead to a new game and the screen that loads a saved one. A menu is a
 * MenuColumn whose entries carry the answer to a click: positive values are the next menu state,
 * negative ones are private codes that the function resolves before it returns. Zero is kept for a
 * pass without a choice, which is what keeps the polling loops going. SelectCountPlayers differs
 * from the rest in answering a number of players, not a state. On small screens NewGame and
 * NewMulti hand over to compact menus before a column is built.
 */
#include <string>

#include "config/game_type.h"
#include "config/settings.h"
#include "dialogs/compact_menus.h"
#include "dialogs/extended_settings_list.h"
#include "dialogs/file_dialog.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/mixer.h"
#include "game/game_services.h"
#include "game/hot_keys.h"
#include "game/menu_frame.h"
#include "game/menu_states.h"
#include "game/saved_game.h"
#include "gui/cursor.h"
#include "resources/agg.h"

namespace {
// A result of the menu columns that opens a dialog instead of leaving the screen.
constexpr int kOpenSettings = -1;
constexpr int kFirstCountKey = '2';

constexpr const char* kCancelHelp = "Cancel back to the main menu.";

// The positions of the menu column's buttons, from the origin.
constexpr Point kRow1(455, 45);
constexpr Point kRow2(455, 110);
constexpr Point kRow3(455, 175);
constexpr Point kRow4(455, 240);
constexpr Point kCancelRow(455, 375);
constexpr std::int16_t kCountRowStep = 65;

// Polls the column until an entry answers; no entry may use 0 as its result, because it would
// never end the loop. When HandleEvents returns false, on_end is the answer, so each caller
// decides whether that quits the program or goes back a menu.
int RunColumn(Game::MenuColumn& column, int on_end) {
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents())
    if (const int result = column.QueueEventProcessing(); result != 0) return result;
  return on_end;
}
}  // namespace

int Game::NewGame() {
  Mixer::Pause();
  AGG::PlayMusic(MUS::MAINMENU);
  IO::last_name.clear();
  Settings& conf = Settings::Get();
  // The compact menu takes over here, before the pictures are fetched and the options loaded for
  // the full-size column.
  if (conf.SmallScreen()) return CompactNewGameMenu();

  for (ICN::icn_t icn : {ICN::HEROES, ICN::BTNNEWGM, ICN::REDBACK}) AGG::PrefetchICN(icn);
  conf.LoadOptions();
  // clang-format off
  MenuColumn column({
      {kRow1, ICN::BTNNEWGM, 0, 1, EVENT_BUTTON_STANDARD, "Standard Game",
       "A single player game playing out a single map.", NEWSTANDARD, false},
      {kRow2, ICN::BTNNEWGM, 4, 5, EVENT_BUTTON_MULTIGAME, "Multi-Player Game",
       "A multi-player game, with several human players completing against each other on a single map.", NEWMULTI, false},
      {kRow3, ICN::BTN_BATTLE_ONLY, 0, 1, EVENT_BUTTON_BATTLEONLY, nullptr, nullptr, NEWBATTLEONLY, true},
      {kRow4, ICN::BTNDCCFG, 4, 5, EVENT_BUTTON_SETTINGS, "Settings", "Tarvex game settings.", kOpenSettings, false},
      {kCancelRow, ICN::BTNNEWGM, 6, 7, EVENT_DEFAULT_EXIT, "Cancel", kCancelHelp, MAINMENU, false},
  });
  // clang-format on
  while (true) {
    const int result = RunColumn(column, QUITGAME);
    // Only the settings code stays in the loop. The same column is polled again after the dialog,
    // once the cursor is shown and the display flipped.
    if (result != kOpenSettings) return result;
    Dialog::ExtendedSettingsList(false);
    Cursor::Get().Show();
    Display::Get().Flip();
  }
}

int Game::NewMulti() {
  Settings& conf = Settings::Get();
  // A battle-only type set by NewBattleOnly must survive this menu. Other types fall back to
  // standard, which also removes a hot-seat or network bit left by an earlier visit.
  if (!conf.isGameType(TYPE_BATTLEONLY)) conf.SetGameType(TYPE_STANDARD);
  conf.SetCurrentColor(0);
  if (conf.SmallScreen()) return CompactMultiGameMenu();

  // clang-format off
  MenuColumn column({
      {kRow1, ICN::BTNMP, 0, 1, EVENT_BUTTON_HOTSEAT, "Hot Seat",
       "Play a Hot Seat game, where 2 to 4 players play around the same computer, switching into the 'Hot Seat' when it is their turn.",
       NEWHOTSEAT, false},
      {kRow2, ICN::BTNMP, 2, 3, EVENT_BUTTON_NETWORK, "Network",
       "Play a network game, where 2 players use their own computers connected through a LAN (Local Area Network).",
       NEWNETWORK, true},
      {kCancelRow, ICN::BTNMP, 8, 9, EVENT_DEFAULT_EXIT, "Cancel", kCancelHelp, MAINMENU, false},
  });
  // clang-format on
  return RunColumn(column, QUITGAME);
}

int Game::SelectCountPlayers() {
  // clang-format off
  static constexpr const char* kHeaders[] = {"2 Players", "3 Players", "4 Players", "5 Players", "6 Players"};
  static constexpr const char* kHelps[] = {
      "Play with 2 human players, and optionally, up, to 4 additional computer players.",
      "Play with 3 human players, and optionally, up, to 3 additional computer players.",
      "Play with 4 human players, and optionally, up, to 2 additional computer players.",
      "Play with 5 human players, and optionally, up, to 1 additional computer players.",
      "Play with 6 human players.",
  };
  // clang-format on
  std::vector<MenuEntry> entries;
  // One button for each count: i = 0 sits at y 45 with pictures 0 and 1 and answers 2; i = 4 sits
  // at y 305 with pictures 8 and 9 and answers 6, still above the cancel button at 375.
  for (std::uint16_t i = 0; i < 5; ++i)
    entries.push_back({Point(kRow1.x, std::int16_t(kRow1.y + kCountRowStep * i)), ICN::BTNHOTST, std::uint16_t(2 * i),
                       std::uint16_t(2 * i + 1), EVENT_NONE, kHeaders[i], kHelps[i], i + 2, false});
  // Not MAINMENU: its value is also that of two players.
  constexpr int kCancel = -4;
  entries.push_back({kCancelRow, ICN::BTNNEWGM, 6, 7, EVENT_DEFAULT_EXIT, "Cancel", kCancelHelp, kCancel, false});
  MenuColumn column(std::move(entries));

  LocalEvent& le = LocalEvent::Get();
  // A loop of its own in place of RunColumn, because the number keys are also tested in each pass.
  while (le.HandleEvents()) {
    const int result = column.QueueEventProcessing();
    // The cancel code is tested before the general case, which would otherwise return it as a
    // number of players.
    if (result == kCancel) return 0;
    if (result != 0) return result;
    // The digit characters are consecutive, so the key follows from the count: for 4 players it is
    // '2' + 4 - 2 = '4'.
    for (int players = 2; players <= 6; ++players)
      if (le.KeyPress(kFirstCountKey + players - 2)) return players;
  }
  // The end of the events counts as a cancel, and NewHotSeat answers it with MAINMENU.
  return 0;
}

int Game::NewNetwork() {
  Settings& conf = Settings::Get();
  conf.SetGameType(conf.GameType() | TYPE_NETWORK);
  // The host and the guest answer through their own screens.
  constexpr int kHost = -2;
  // Negative, so that neither code can be taken for a menu state or for the 0 of a pass without a
  // choice.
  constexpr int kGuest = -3;
  // clang-format off
  MenuColumn column({
      {kRow1, ICN::BTNNET, 0, 1, EVENT_BUTTON_HOST, "Host",
       "The host sets up the game options. There can only be one host per network game.", kHost, false},
      {kRow2, ICN::BTNNET, 2, 3, EVENT_BUTTON_GUEST, "Guest",
       "The guest waits for the host to set up the game, then is automatically added in. There can be multiple guests for TCP/IP games.",
       kGuest, false},
      {kCancelRow, ICN::BTNMP, 8, 9, EVENT_DEFAULT_EXIT, "Cancel", kCancelHelp, MAINMENU, false},
  });
  // clang-format on
  switch (RunColumn(column, MAINMENU)) {
    case kHost:
      return NetworkHost();
    case kGuest:
      return NetworkGuest();
    // Reached by the cancel button and by the end of the events, for which RunColumn was given
    // MAINMENU here.
    default:
      return MAINMENU;
  }
}

// Answers STARTGAME only when a file was chosen, loaded and found playable; each other way out
// leads to the main menu.
int Game::LoadStandard() {
  AGG::PrefetchICN(ICN::HEROES);
  DrawTitleBackground();
  Cursor::Get().Show();
  Display::Get().Flip();
  std::string path;
  if (!Dialog::ChooseFileToLoad(path) || path.empty()) return MAINMENU;
  // Copied before Load, which can replace it, so that a refused game can put the earlier path
  // back.
  const std::string last_name = IO::last_name;
  if (!Load(path)) return MAINMENU;
  if (!MayPlayLoadedWorld("No human player of this saved game has a town or a hero: it cannot be played.")) {
    // Refused as a load that failed: neither remembered nor marking the game as loaded.
    IO::last_name = last_name;
    Settings& conf = Settings::Get();
    // Clears the load bit alone: a type of 0x85 becomes 0x05 and keeps its standard and hot-seat
    // bits.
    conf.SetGameType(conf.GameType() & ~TYPE_LOADFILE);
    return MAINMENU;
  }
  return STARTGAME;
}
