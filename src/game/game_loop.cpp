/*
 * Runs a match: RunRounds prepares the screen, then goes through the days and gives each player in
 * play a turn, through LocalPlayerTurn for a human and AIKingdomTurn otherwise. A human turn opens
 * with its view and messages and then stays in RunTurnLoop, which reads input, scrolls, walks the
 * focused hero and redraws. The int result handed along by reference steers it all: TURN_RUNS
 * keeps the loop going, TURN_ENDED passes to the next player, other values leave the match. The
 * steps share the current colour, its focus, the delays and the redraw marks of the map screen,
 * which show only after a redraw and a flip.
 */
#include "game/game_loop.h"

#include <SDL.h>

#include <algorithm>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_turn.h"
#include "config/settings.h"
#include "dialogs/hero_dialogs.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/surface.h"
#include "engine/translation.h"
#include "game/adventure_commands.h"
#include "game/delays.h"
#include "game/focus.h"
#include "game/game_services.h"
#include "game/hot_keys.h"
#include "game/match_outcome.h"
#include "game/menu_states.h"
#include "game/saved_game.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "interface/buttons_panel.h"
#include "interface/control_panel.h"
#include "interface/game_area.h"
#include "interface/icons_panel.h"
#include "interface/map_screen.h"
#include "interface/radar.h"
#include "interface/status_window.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/mus.h"
#include "resources/sprite.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/heading.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "world/conditions.h"
#include "world/events.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// The order is a priority: the searches stop at the first area under the cursor, so where two
// areas overlap, a side wins over top and bottom.
constexpr std::uint8_t kScrollDirections[] = {Interface::GameArea::SCROLL_LEFT, Interface::GameArea::SCROLL_RIGHT,
                                              Interface::GameArea::SCROLL_TOP, Interface::GameArea::SCROLL_BOTTOM};

Rect ScrollArea(std::uint8_t scroll) {
  const Interface::MapScreen& screen = Interface::MapScreen::Get();
  switch (scroll) {
    case Interface::GameArea::SCROLL_LEFT:
      return screen.GetScrollLeft();
    case Interface::GameArea::SCROLL_RIGHT:
      return screen.GetScrollRight();
    case Interface::GameArea::SCROLL_TOP:
      return screen.GetScrollTop();
    // Stands for SCROLL_BOTTOM, the one entry of kScrollDirections without a case of its own.
    default:
      return screen.GetScrollBottom();
  }
}

void PanelPointer() {
  Cursor& cursor = Cursor::Get();
  if (cursor.GetTheme() != Cursor::POINTER) cursor.SetTheme(Cursor::POINTER);
}

// The mouse events of a pass go to the first panel under the cursor; true when one took them.
bool PanelsQueueEventProcessing(int& result) {
  const Settings& conf = Settings::Get();
  LocalEvent& le = LocalEvent::Get();
  // Without the hide option the first four panels take the mouse whatever their show flags say;
  // with it, only while they are shown. The control panel is the reverse: it takes part only when
  // the option is on.
  const bool hide = conf.ExtGameHideInterface();

  Interface::Radar& radar = Interface::Radar::Get();
  if ((!hide || conf.ShowRadar()) && le.MouseCursor(radar.GetArea())) {
    PanelPointer();
    radar.QueueEventProcessing();
    return true;
  }
  Interface::IconsPanel& icons = Interface::IconsPanel::Get();
  if ((!hide || conf.ShowIcons()) && le.MouseCursor(icons.GetArea())) {
    PanelPointer();
    icons.QueueEventProcessing();
    return true;
  }
  Interface::ButtonsPanel& buttons = Interface::ButtonsPanel::Get();
  if ((!hide || conf.ShowButtons()) && le.MouseCursor(buttons.GetArea())) {
    PanelPointer();
    // The buttons and the control panel are given the result, so that a click can end the turn;
    // RunTurnLoop tests it right after the panels.
    buttons.QueueEventProcessing(result);
    return true;
  }
  Interface::StatusWindow& status = Interface::StatusWindow::Get();
  if ((!hide || conf.ShowStatus()) && le.MouseCursor(status.GetArea())) {
    PanelPointer();
    status.QueueEventProcessing();
    return true;
  }
  Interface::ControlPanel& control = Interface::ControlPanel::Get();
  if (hide && conf.ShowControlPanel() && le.MouseCursor(control.GetArea())) {
    PanelPointer();
    control.QueueEventProcessing(result);
    return true;
  }
  return false;
}

// Whether a player of the list still has a kingdom in play to take a turn.
bool AnyPlayerInPlay(const Players& players) {
  return std::ranges::any_of(players, [](const auto& player) {
    return player != nullptr && world.GetKingdom(player->color).Modes(Kingdom::INGAME);
  });
}

// Picture 6 of BRCREST is the frame; ColorMessage lays the crest of the colour, picture 0 to 5,
// over it, 4 pixels in from the left and the top.
constexpr std::uint16_t kCrestFrame = 6;
constexpr std::int16_t kCrestOffset = 4;
// In milliseconds, slept after each pass over the players, so that days without a human turn do
// not follow each other without a rest.
constexpr Uint32 kDayPassPause = 10;

// The turn's commands: the first hot key of the list that matches the pressed key runs.
struct HotKeyCommand {
  int event;
  // Every command receives the turn's result, though many ignore it. Lambdas without captures
  // convert to this plain pointer, which lets the table be constexpr.
  void (*run)(int& result);
};

// clang-format off
constexpr HotKeyCommand kHotKeyCommands[] = {
  {Game::EVENT_DEFAULT_EXIT, [](int& r) { Game::AskQuit(r); }},
  {Game::EVENT_END_TURN, [](int& r) { Game::EndTurn(r); }},
  {Game::EVENT_NEXT_HERO, [](int&) { Game::NextHero(); }},
  {Game::EVENT_NEXT_TOWN, [](int&) { Game::NextTown(); }},
  {Game::EVENT_SAVE_GAME, [](int&) { Game::SaveGameDialog(); }},
  {Game::EVENT_LOAD_GAME, [](int& r) { Game::AskLoad(r); }},
  {Game::EVENT_SHOW_FILE_DIALOG, [](int& r) { Game::FileMenu(r); }},
  {Game::EVENT_SHOW_SYSTEM_OPTIONS, [](int&) { Game::ShowSystemOptions(); }},
  {Game::EVENT_SHOW_PUZZLE_MAPS, [](int&) { Game::ShowPuzzle(); }},
  {Game::EVENT_SHOW_GAME_INFO, [](int&) { Game::ShowScenarioInfo(); }},
  {Game::EVENT_CAST_SPELL, [](int&) { Game::CastSpell(); }},
  {Game::EVENT_CONTROL_PANEL, [](int&) { Game::ToggleControlPanel(); }},
  {Game::EVENT_SHOW_RADAR, [](int&) { Game::ToggleRadar(); }},
  {Game::EVENT_SHOW_BUTTONS, [](int&) { Game::ToggleButtons(); }},
  {Game::EVENT_SHOW_STATUS, [](int&) { Game::ToggleStatus(); }},
  {Game::EVENT_SHOW_ICONS, [](int&) { Game::ToggleIcons(); }},
  {Game::EVENT_CONTINUE_MOVE, [](int&) { Game::ContinueMove(); }},
  {Game::EVENT_DIG_ARTIFACT, [](int& r) { Game::Dig(r); }},
  {Game::EVENT_SLEEP_HERO, [](int&) { Game::SleepHero(); }},
  {Game::EVENT_MOVE_LEFT, [](int&) { Game::KeyMove(Heading::LEFT); }},
  {Game::EVENT_MOVE_RIGHT, [](int&) { Game::KeyMove(Heading::RIGHT); }},
  {Game::EVENT_MOVE_TOP, [](int&) { Game::KeyMove(Heading::TOP); }},
  {Game::EVENT_MOVE_BOTTOM, [](int&) { Game::KeyMove(Heading::BOTTOM); }},
  {Game::EVENT_MOVE_TOP_LEFT, [](int&) { Game::KeyMove(Heading::TOP_LEFT); }},
  {Game::EVENT_MOVE_TOP_RIGHT, [](int&) { Game::KeyMove(Heading::TOP_RIGHT); }},
  {Game::EVENT_MOVE_BOTTOM_LEFT, [](int&) { Game::KeyMove(Heading::BOTTOM_LEFT); }},
  {Game::EVENT_MOVE_BOTTOM_RIGHT, [](int&) { Game::KeyMove(Heading::BOTTOM_RIGHT); }},
  {Game::EVENT_SCROLL_LEFT, [](int&) { Interface::GameArea::Get().SetScroll(Interface::GameArea::SCROLL_LEFT); }},
  {Game::EVENT_SCROLL_RIGHT, [](int&) { Interface::GameArea::Get().SetScroll(Interface::GameArea::SCROLL_RIGHT); }},
  {Game::EVENT_SCROLL_UP, [](int&) { Interface::GameArea::Get().SetScroll(Interface::GameArea::SCROLL_TOP); }},
  {Game::EVENT_SCROLL_DOWN, [](int&) { Interface::GameArea::Get().SetScroll(Interface::GameArea::SCROLL_BOTTOM); }},
  {Game::EVENT_DEFAULT_ACTION, [](int&) { Game::DefaultAction(); }},
  {Game::EVENT_OPEN_FOCUS, [](int&) { Game::OpenFocus(); }},
};
// clang-format on

void RunHotKey(int& result) {
  for (const HotKeyCommand& command : kHotKeyCommands)
    if (Game::isHotKeyPressed(command.event)) {
      command.run(result);
      return;
    }
}

// Only asks for a scroll; ScrollStep carries it out once its period is up. In tap mode resting the
// cursor on an edge is not enough, the button must be down as well.
void EdgeScroll() {
  LocalEvent& le = LocalEvent::Get();
  const bool tap = Settings::Get().ExtPocketTapMode();
  for (const std::uint8_t scroll : kScrollDirections) {
    const Rect area = ScrollArea(scroll);
    if (le.MouseCursor(area) && (!tap || le.MousePressLeft())) {
      Interface::GameArea::Get().SetScroll(scroll);
      break;
    }
  }
  // Tap mode stays off while a scroll is pending, and ScrollStep turns it on again after the step.
  if (tap && Interface::GameArea::Get().NeedScroll()) le.SetTapMode(false);
}

// A step of a scroll under way; true when it took this pass.
bool ScrollStep() {
  // The order of the tests matters: DelayExpired restarts the watch when it answers true, and
  // asking it makes the event loop wake for it. With no scroll pending it is therefore not asked.
  if (!Interface::GameArea::Get().NeedScroll() || !Game::DelayExpired(Game::SCROLL_DELAY)) return false;
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  LocalEvent& le = LocalEvent::Get();
  // The cursor changes its shape only over an edge; a scroll started by a hot key with the cursor
  // elsewhere keeps the present theme.
  for (const std::uint8_t scroll : kScrollDirections)
    if (le.MouseCursor(ScrollArea(scroll))) {
      cursor.SetTheme(Interface::GameArea::Get().GetScrollCursor());
      break;
    }
  Interface::GameArea::Get().Scroll();
  // The hero is stopped because its next step in HeroStep would centre the map on it again and
  // undo the scroll.
  if (Heroes* hero = Game::Focus::Get().GetHeroes()) hero->SetMoving(false);
  Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA | Interface::REDRAW_RADAR);
  Game::RedrawAndFlip(0);
  if (Settings::Get().ExtPocketTapMode()) le.SetTapMode(true);
  return true;
}

// The focused hero's next step when its period is up. The period is asked only while the hero
// walks: at the fastest speeds it is always up, and an idle screen would never rest.
void HeroStep(int& result) {
  Game::Focus& focus = Game::Focus::Get();
  Heroes* hero = focus.GetHeroes();
  if (hero == nullptr) return;
  if (!hero->isMoving()) {
    hero->SetMoving(false);
    // A wait cursor, such as the one ShowComputerTurn sets, turns back into the pointer once the
    // focused hero stands still.
    if (Cursor::Get().GetTheme() == Cursor::WAIT) Cursor::Get().SetTheme(Cursor::POINTER);
    return;
  }
  if (!Game::DelayExpired(Game::CURRENT_HERO_DELAY)) return;
  if (hero->MoveAlongPath(Settings::Get().HeroesMoveSpeed() == 0)) {
    Interface::GameArea::Get().SetCenter(focus.GetCenter());
    // If the hero is no longer of this colour after the step, the focus moves to the first hero of
    // the kingdom, else to its first castle. Otherwise the same hero is set again and walks on.
    focus.Reset(Game::Focus::PREFER_HEROES);
    focus.SetRedraw();
    Interface::GameArea::Get().SetUpdateCursor();
  } else
    Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
  // The outcome is checked only after a step that left this mode set, and the mode is then taken
  // off so that the next step does not check again. The pointer is the hero that made the step,
  // even if the focus has just moved to another.
  if (hero->Modes(Heroes::ACTION)) {
    Game::OutcomeCheck(result);
    hero->ResetModes(Heroes::ACTION);
  }
}

void PanelsAndGameArea(int& result) {
  // A panel that took the mouse keeps it from the map, so one click never acts on both.
  if (PanelsQueueEventProcessing(result)) return;
  Interface::GameArea& area = Interface::GameArea::Get();
  if (!area.NeedScroll() && LocalEvent::Get().MouseCursor(area.GetArea())) area.QueueEventProcessing();
}
// The view, the music and the looping sounds at the start of a human turn, around the focus it opens on.
void ShowTurnStart() {
  const Settings& conf = Settings::Get();
  Cursor& cursor = Cursor::Get();
  Game::Focus& focus = Game::Focus::Get();
  cursor.Hide();
  // Reset keeps the focused hero or castle as long as it is still of this colour. A record with no
  // focus at all counts as a castle's here, so the first castle is tried before the first hero.
  if (conf.ExtGameRememberLastFocus())
    focus.Reset(focus.GetHeroes() != nullptr ? Game::Focus::PREFER_HEROES : Game::Focus::PREFER_CASTLE);
  else
    focus.Reset(Game::Focus::FIRST_AWAKE_HERO);
  if (Heroes* hero = focus.GetHeroes(); hero != nullptr && hero->GetPath().isValid()) hero->GetPath().Show();

  // RunRounds hides the radar before every turn and only this line brings it back, so it stays
  // hidden while the computer plays and while the next player is called.
  Interface::Radar::Get().SetHide(false);
  Interface::StatusWindow::Get().Reset();
  Interface::GameArea::Get().SetUpdateCursor();
  // The control panel is drawn only for a requested map redraw, and the whole screen is drawn here.
  Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
  Interface::MapScreen::Get().Redraw(Interface::REDRAW_ALL);

  // With no focus GetCenter gives the middle of the map, whose ground must not choose the music.
  if (focus.Type() != Game::Focus::NONE) {
    const std::int32_t index = Maps::GetIndexFromAbsPoint(focus.GetCenter());
    if (index >= 0) AGG::PlayMusic(MUS::GetFromGround(world.GetTiles(index).GetGround()), true);
  }
  Game::UpdateLoopSounds();
  cursor.Show();
  Display::Get().Flip();
}

// Input, scrolling, the focused hero's steps and the map's animation, until the turn ends or the game does.
void RunTurnLoop(int& result, bool autohide_status) {
  LocalEvent& le = LocalEvent::Get();
  Cursor& cursor = Cursor::Get();
  while (result == Game::TURN_RUNS) {
    le.HandleEvents();

    // The flag is dropped after one toggle; the watch runs out again every period, and a second
    // toggle would bring the status window back.
    if (autohide_status && Game::DelayExpired(Game::AUTOHIDE_STATUS_DELAY)) {
      Game::ToggleStatus();
      autohide_status = false;
    }

    if (le.KeyPress()) RunHotKey(result);
    // The command may have ended the turn or the game: nothing below may then scroll, walk a hero
    // or take another click for this player.
    if (result != Game::TURN_RUNS) break;

    EdgeScroll();
    PanelsAndGameArea(result);
    if (result != Game::TURN_RUNS) break;

    // The step has already redrawn and flipped the screen, so the pass ends here; the hero and the
    // animation wait for a later one.
    if (ScrollStep()) continue;

    HeroStep(result);

    // Asked whether or not there is input, so that the map goes on moving on an idle screen. The
    // new frame is only marked here and drawn just below.
    if (Game::DelayExpired(Game::MAPS_DELAY)) {
      Maps::IncreaseAnimationTick();
      Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
    }

    if (Interface::MapScreen::Get().GetRedraw())
      Game::RedrawAndFlip(0);
    else if (!cursor.isVisible()) {
      // Something may have hidden the cursor without marking a region. It is shown with a flip of
      // its own, and as it is then visible, idle passes do not flip again.
      cursor.Show();
      Display::Get().Flip();
    }
  }
}

// The last-town warning, the hidden route of the focused hero and the end-of-day autosave.
void FinishTurn() {
  const Settings& conf = Settings::Get();
  const Kingdom& kingdom = world.GetCurrentKingdom();
  // Covers the counts for which LostTownText has no text, so the two warnings never overlap. If
  // the limit were 7, a count of 8 would warn here at the end of the turn, and 7 down to 0 at the
  // start of later ones.
  if (!kingdom.GetHeroes().empty() && kingdom.GetCastles().empty() &&
      kingdom.GetDaysWithoutTown() > Game::GetGameOverLostDays())
    Game::ColorMessage(static_cast<std::uint8_t>(conf.CurrentColor()),
                       _("%{color} player, you have lost your last town. If you do not conquer another town in next "
                         "week, you will be eliminated."));
  Game::Focus& focus = Game::Focus::Get();
  if (Heroes* hero = focus.GetHeroes()) {
    hero->GetPath().Hide();
    focus.SetRedraw();
  }
  // The counterpart of the save in LocalPlayerTurn: the same option picks the one or the other, so
  // a day's turn is not saved at both ends.
  if (conf.ExtGameAutosaveOn() && !conf.ExtGameAutosaveBeginOfDay()) Game::Save(Game::AutosavePath());
}

// The screen and the caches made ready for the first day of a new game or the day of a loaded one.
void PrepareRounds() {
  Game::FitVideoModeToMap();
  // The video mode may have changed since the last game: the screen lays out its panels again.
  Interface::MapScreen::Get().Reset();
  AIReset();
  MatchOutcome& outcome = MatchOutcome::Get();
  // Has to come before the loop below, which takes colours out of the set that this call leaves.
  outcome.Reset();
  // A colour vanquished before the save was announced then: the loaded game goes on without it.
  if (Settings::Get().LoadedGame())
    for (const Color::color_t color : Colors(outcome.GetColors()))
      if (!world.GetKingdom(color).Modes(Kingdom::INGAME)) outcome.SetColors(outcome.GetColors() & ~color);

  Cursor::Get().Hide();
  AGG::FreeRegisteredICNs();
  AGG::SetICNRegistry(false);
  AGG::ResetSounds();

  Interface::GameArea::Get().Build();
  // After a load the records may still point into the world from before it. Reset and Set read
  // through the old pointers when they choose, so these are dropped first.
  if (Settings::Get().LoadedGame()) Game::Focus::ResetAll(Game::Focus::CLEAR);
  Game::Focus::ResetAll(Game::Focus::FIRST_AWAKE_HERO);

  Interface::IconsPanel::Get().ResetIcons(Interface::ICON_ANY);
  Interface::Radar::Get().Build();
  Interface::MapScreen::Get().Redraw(Interface::REDRAW_ICONS | Interface::REDRAW_BUTTONS | Interface::REDRAW_BORDER);
  // The icons stay hidden until RunRounds shows them for a human player.
  Interface::IconsPanel::Get().HideIcons(Interface::ICON_ANY);
}

// Hot seat: the map without icons or a current colour behind the message that calls the next player.
void HandOverTo(std::uint8_t color) {
  Cursor::Get().Hide();
  // RunRounds sets the next player's colour only after this function returns. Until then
  // Focus::Get gives the record kept for no colour, so the view follows neither the last player
  // nor the next.
  Settings::Get().SetCurrentColor(Color::NONE);
  Interface::IconsPanel::Get().HideIcons(Interface::ICON_ANY);
  Interface::StatusWindow::Get().Reset();
  Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA | Interface::REDRAW_STATUS |
                                        Interface::REDRAW_ICONS);
  Game::RedrawAndFlip(0);
  Game::ColorMessage(color, _("%{color} player's turn"));
}

// The computer's turn shows in the status window, under the wait cursor.
void ShowComputerTurn() {
  Settings& conf = Settings::Get();
  Interface::StatusWindow::Get().Reset();
  Interface::StatusWindow::Get().SetState(Interface::StatusWindow::STATUS_AITURN);
  // The setting stays on after the computer's turn. The next human turn finds the window shown on
  // a small screen and starts the watch that hides it again.
  if (conf.SmallScreen() && !conf.ShowStatus()) {
    conf.SetShowStatus(true);
    Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_STATUS);
  }
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  cursor.SetTheme(Cursor::WAIT);
  // Drawn at once, because the computer's turn that follows does not pass through RunTurnLoop and
  // its redraw.
  Game::RedrawAndFlip(0);
}
}  // namespace

// The cursor is off while the map screen draws and back on before the flip, so the frame that is
// shown includes it. With force 0 the regions marked by SetRedraw are what gets drawn.
void Game::RedrawAndFlip(std::uint8_t force) {
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  Interface::MapScreen::Get().Redraw(force);
  cursor.Show();
  Display::Get().Flip();
}

void Game::ColorMessage(std::uint8_t color, const std::string& text) {
  const Player* player = Players::Get(color);
  std::string message = text;
  // The name of the colour stands in when the colour has no player or the player has no name.
  String::Replace(message, "%{color}",
                  player != nullptr && !player->name.empty() ? player->name : std::string(Color::String(color)));

  const Sprite& frame = AGG::GetICN(ICN::BRCREST, kCrestFrame);
  // The picture is put together on a surface of its own, so that the crest is not drawn into the
  // frame sprite that AGG hands out.
  Surface picture(frame.GetWidth(), frame.GetHeight());
  picture.Blit(frame, 0, 0);
  const std::uint8_t index = Color::GetIndex(color);
  // A colour without a crest, such as none, leaves the frame empty.
  if (index < Color::kNeutralIndex) picture.Blit(AGG::GetICN(ICN::BRCREST, index), kCrestOffset, kCrestOffset);
  Dialog::SpriteMessage("", message, picture, Answer::OK);
}

std::string Game::NewWeekText() {
  const bool month = world.isFirstDayOfMonth();
  std::string text =
      month ? _("Astrologers proclaim Month of the %{name}.") : _("Astrologers proclaim Week of the %{name}.");
  const WeekInfo& week = world.GetWeekType();
  String::Replace(text, "%{name}", week.GetName());
  text += "\n \n";
  if (week.type == WeekInfo::PLAGUE) text += _(" All populations are halved.");
  // The two texts share the monster's name but only the weekly one has a count, so the count is
  // filled in inside the branch and the name after it. A week that is neither of plague nor of
  // monsters ends after the heading.
  if (week.type == WeekInfo::MONSTERS) {
    if (month)
      text += _("After regular growth, population of %{monster} is doubled!");
    else {
      text += _("%{monster} population increases by +%{count}.");
      String::Replace(text, "%{count}", Castle::GetGrownWeekOf());
    }
    String::Replace(text, "%{monster}", Monster(week.monster).GetMultiName());
    text += "\n";
    text += _(" All dwellings increase population.");
  }
  return text;
}

void Game::ShowNewWeekMessage() {
  AGG::PlayMusic(world.isFirstDayOfMonth() ? MUS::WEEK2_MONTH1 : MUS::WEEK1, false);
  Dialog::TextMessage("", NewWeekText(), Font::NORMAL, Answer::OK);
}

void Game::ShowDatedEvents() {
  for (const DatedEvent& event : world.GetDatedEventsToday(world.GetCurrentKingdom().GetColor())) {
    AGG::PlayMusic(MUS::TRACK41, false);
    // An event with resources shows its dialog even when the message is empty; one with neither
    // resources nor message plays its music and shows nothing.
    if (event.resources.GetValidItems() != 0)
      Dialog::FundsMessage("", event.message, event.resources, Answer::OK);
    else if (!event.message.empty())
      Dialog::TextMessage("", event.message, Font::NORMAL, Answer::OK);
  }
}

std::string Game::LostTownText(std::uint8_t days_left) {
  std::string text;
  // The counts 0 and 1 are taken out first, since the range test below would match them too. With
  // a limit of 7, counts 2 to 7 name the days left, and 8 or more give an empty text, which
  // LostTownWarning takes as nothing to say.
  if (days_left == 0)
    text = _("%{color} player, your heroes abandon you, and you are banished from this land.");
  else if (days_left == 1)
    text = _("%{color} player, this is your last day to capture a town, or you will be banished from this land.");
  else if (days_left <= Game::GetGameOverLostDays()) {
    text =
        _("%{color} player, you only have %{day} days left to capture a town, or you will be banished from this land.");
    String::Replace(text, "%{day}", days_left);
  }
  return text;
}

void Game::LostTownWarning(int& result) {
  const std::uint8_t days = world.GetCurrentKingdom().GetDaysWithoutTown();
  const std::string text = LostTownText(days);
  if (text.empty()) return;
  const std::uint8_t color = static_cast<std::uint8_t>(Settings::Get().CurrentColor());
  if (days == 0) AGG::PlayMusic(MUS::TRACK31, false);
  ColorMessage(color, text);
  // At 0 the player is out: the changed result keeps RunTurnLoop from starting and makes RunRounds
  // leave the match.
  if (days == 0) {
    MatchOutcome::Get().SetResult(Maps::LOSS_ALL);
    result = MAINMENU;
  }
}

int Game::LocalPlayerTurn(bool resumed) {
  Settings& conf = Settings::Get();
  Kingdom& kingdom = world.GetCurrentKingdom();
  int result = TURN_RUNS;

  ShowTurnStart();
  // A turn taken up from a saved game has its day's start behind it, so the messages are not shown
  // twice and the save is not made again.
  if (!resumed) {
    // The first week of a game begins without a message; from the second week on it comes on the
    // first day.
    if (world.GetWeek() > 1 && world.isFirstDayOfWeek()) ShowNewWeekMessage();
    ShowDatedEvents();
    if (conf.ExtGameAutosaveOn() && conf.ExtGameAutosaveBeginOfDay()) Game::Save(AutosavePath());
  }

  Game::OutcomeCheck(result);
  // A game decided at the start of the turn neither warns, banishes nor lets guards attack.
  bool autohide_status = false;
  if (result == TURN_RUNS) {
    if (kingdom.GetCastles().empty()) LostTownWarning(result);
  }
  if (result == TURN_RUNS) {
    if (!conf.ExtWorldOnlyFirstMonsterAttack()) kingdom.CheckHeroPositions();
    if (conf.SmallScreen() && conf.ShowStatus()) {
      // Restarted here so that the status window stays for a whole period, however long ago the
      // watch last ran.
      Game::DelayRestart(Game::AUTOHIDE_STATUS_DELAY);
      autohide_status = true;
    }
  }

  // If the result has already changed, the loop does not run a single pass and the value goes
  // straight to the caller.
  RunTurnLoop(result, autohide_status);
  // Leaving in the middle of a turn, to load a game or to quit, brings neither the last-town
  // warning nor the end-of-day save.
  if (result != TURN_ENDED) return result;
  FinishTurn();
  return TURN_ENDED;
}

int Game::RunRounds() {
  Settings& conf = Settings::Get();
  PrepareRounds();

  bool resume = conf.LoadedGame();
  // Starts as TURN_ENDED because that is the value on which both the days and the players go on.
  int result = TURN_ENDED;

  while (result == TURN_ENDED) {
    // A day of computer turns reads no input: the window's close request is taken here.
    LocalEvent::PumpEvents();
    // A loaded game takes up its saved day, so the day does not advance on the first pass. A new
    // game reaches its first day through this call.
    if (!resume) world.AdvanceDay();
    if (!AnyPlayerInPlay(conf.GetPlayers())) {
      // Nobody is left to take a turn: the check announces the vanquished and ends the game.
      Game::OutcomeCheck(result);
      // If the check leaves the result as it was, the match still has to end, since no turn could
      // change it any more.
      if (result == TURN_ENDED) result = MAINMENU;
      break;
    }

    for (const auto& player : conf.GetPlayers()) {
      if (!player) continue;
      bool resumed_turn = false;
      if (resume) {
        // Say the players are blue, green and red and green was saved: blue is passed over, green
        // resumes its turn, red plays an ordinary one, and the next pass starts a new day with
        // blue.
        if (player->color != conf.CurrentColor()) continue;
        // The saved player is reached: from here on the day runs as any other, whoever plays, and the
        // players after it still take their turns of that day even when it is out of play itself.
        resume = false;
        resumed_turn = true;
      }
      Kingdom& kingdom = world.GetKingdom(player->color);
      if (!kingdom.Modes(Kingdom::INGAME)) continue;

      Interface::Radar::Get().SetHide(true);
      Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_RADAR);
      conf.SetTurnColor(player->color);
      world.ClearFog(player->color);
      kingdom.RefreshHeroRoutes();

      if (kingdom.GetControl() == Game::CONTROL_HUMAN) {
        if (conf.isGameType(Game::TYPE_HOTSEAT)) HandOverTo(player->color);
        Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_ICONS);
        Interface::IconsPanel::Get().ShowIcons(Interface::ICON_ANY);
        // Set before the turn begins, because LocalPlayerTurn takes its kingdom and its focus from
        // the current colour.
        conf.SetCurrentColor(player->color);
        result = LocalPlayerTurn(resumed_turn);
      } else {
        ShowComputerTurn();
        AIKingdomTurn(kingdom);
      }

      // Tested before the outcome check, so that a player who has left the match is not met with
      // an announcement on the way out.
      if (result != TURN_ENDED) break;
      if (Game::OutcomeCheck(result)) break;
    }
    // A resume that found no player to run ends with the first pass.
    resume = false;
    SDL_Delay(kDayPassPause);
  }

  // The focus records outlive the match, so their pointers are dropped before another world can
  // take the place of this one.
  Game::Focus::ResetAll(Game::Focus::CLEAR);
  Display& display = Display::Get();
  display.Fill(display.MapRGB(0, 0, 0));
  return result == TURN_ENDED ? QUITGAME : result;
}
