#include "game/game_loop.h"

#include <SDL.h>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/game_type.h"
#include "config/settings.h"
#include "dialogs/hero_dialogs.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/surface.h"
#include "engine/translation.h"
#include "game/adventure_commands.h"
#include "game/focus.h"
#include "game/hot_keys.h"
#include "game/match_outcome.h"
#include "game/turn_links.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/mus.h"
#include "resources/sprite.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/heading.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "world/events.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kCrestFrame = 6;
constexpr std::int16_t kCrestOffset = 4;
constexpr Uint32 kDayPassPause = 10;

void RedrawAndFlip(std::uint8_t force) {
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  TurnLinks::ScreenRedraw(force);
  cursor.Show();
  Display::Get().Flip();
}

// The turn's commands: the first hot key of the list that matches the pressed key runs.
struct HotKeyCommand {
  int event;
  void (*run)(int& result);
};

// clang-format off
constexpr HotKeyCommand kHotKeyCommands[] = {
  {16, [](int& r) { Game::AskQuit(r); }},                    // default exit
  {24, [](int& r) { Game::EndTurn(r); }},                    // end turn
  {25, [](int&) { Game::NextHero(); }},                      // next hero
  {26, [](int&) { Game::NextTown(); }},                      // next town
  {28, [](int&) { Game::SaveGameDialog(); }},                // save game
  {29, [](int& r) { Game::AskLoad(r); }},                    // load game
  {30, [](int& r) { Game::FileMenu(r); }},                   // show file dialog
  {37, [](int&) { Game::ShowSystemOptions(); }},             // show system options
  {31, [](int&) { Game::ShowPuzzle(); }},                    // show puzzle maps
  {32, [](int&) { Game::ShowScenarioInfo(); }},              // show game info
  {34, [](int&) { Game::CastSpell(); }},                     // cast spell
  {57, [](int&) { Game::ToggleControlPanel(); }},            // control panel
  {58, [](int&) { Game::ToggleRadar(); }},                   // show radar
  {59, [](int&) { Game::ToggleButtons(); }},                 // show buttons
  {60, [](int&) { Game::ToggleStatus(); }},                  // show status
  {61, [](int&) { Game::ToggleIcons(); }},                   // show icons
  {27, [](int&) { Game::ContinueMove(); }},                  // continue move
  {33, [](int& r) { Game::Dig(r); }},                        // dig artifact
  {23, [](int&) { Game::SleepHero(); }},                     // sleep hero
  {45, [](int&) { Game::KeyMove(Heading::LEFT); }},        // move left
  {46, [](int&) { Game::KeyMove(Heading::RIGHT); }},       // move right
  {47, [](int&) { Game::KeyMove(Heading::TOP); }},         // move top
  {48, [](int&) { Game::KeyMove(Heading::BOTTOM); }},      // move bottom
  {49, [](int&) { Game::KeyMove(Heading::TOP_LEFT); }},    // move top left
  {50, [](int&) { Game::KeyMove(Heading::TOP_RIGHT); }},   // move top right
  {51, [](int&) { Game::KeyMove(Heading::BOTTOM_LEFT); }}, // move bottom left
  {52, [](int&) { Game::KeyMove(Heading::BOTTOM_RIGHT); }},// move bottom right
  {53, [](int&) { TurnLinks::GameAreaSetScroll(TurnLinks::SCROLL_LEFT); }},   // scroll left
  {54, [](int&) { TurnLinks::GameAreaSetScroll(TurnLinks::SCROLL_RIGHT); }},  // scroll right
  {55, [](int&) { TurnLinks::GameAreaSetScroll(TurnLinks::SCROLL_TOP); }},    // scroll up
  {56, [](int&) { TurnLinks::GameAreaSetScroll(TurnLinks::SCROLL_BOTTOM); }}, // scroll down
  {35, [](int&) { Game::DefaultAction(); }},                 // default action
  {36, [](int&) { Game::OpenFocus(); }},                     // open focus
};
// clang-format on

void RunHotKey(int& result) {
  for (const HotKeyCommand& command : kHotKeyCommands)
    if (Game::isHotKeyPressed(command.event)) {
      command.run(result);
      return;
    }
}

void EdgeScroll() {
  LocalEvent& le = LocalEvent::Get();
  const bool tap = Settings::Get().ExtPocketTapMode();
  for (std::uint8_t scroll :
       {TurnLinks::SCROLL_LEFT, TurnLinks::SCROLL_RIGHT, TurnLinks::SCROLL_TOP, TurnLinks::SCROLL_BOTTOM}) {
    const Rect area = TurnLinks::ScrollArea(scroll);
    if (le.MouseCursor(area) && (!tap || le.MousePressLeft())) {
      TurnLinks::GameAreaSetScroll(scroll);
      break;
    }
  }
  if (tap && TurnLinks::GameAreaNeedScroll()) le.SetTapMode(false);
}

// A step of a scroll under way; true when it took this pass.
bool ScrollStep() {
  if (!TurnLinks::GameAreaNeedScroll() || !TurnLinks::DelayExpired(TurnLinks::SCROLL_DELAY)) return false;
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  LocalEvent& le = LocalEvent::Get();
  for (std::uint8_t scroll :
       {TurnLinks::SCROLL_LEFT, TurnLinks::SCROLL_RIGHT, TurnLinks::SCROLL_TOP, TurnLinks::SCROLL_BOTTOM})
    if (le.MouseCursor(TurnLinks::ScrollArea(scroll))) {
      cursor.SetTheme(TurnLinks::GameAreaScrollCursor());
      break;
    }
  TurnLinks::GameAreaScroll();
  if (Heroes* hero = Game::Focus::Get().GetHeroes()) hero->SetMoving(false);
  TurnLinks::SetRedraw(TurnLinks::REDRAW_GAMEAREA | TurnLinks::REDRAW_RADAR);
  RedrawAndFlip(0);
  if (Settings::Get().ExtPocketTapMode()) le.SetTapMode(true);
  return true;
}

void HeroStep(int& result) {
  if (!TurnLinks::DelayExpired(TurnLinks::CURRENT_HERO_DELAY)) return;
  Game::Focus& focus = Game::Focus::Get();
  Heroes* hero = focus.GetHeroes();
  if (hero == nullptr) return;
  if (hero->isMoving()) {
    if (hero->MoveAlongPath(Settings::Get().HeroesMoveSpeed() == 0)) {
      TurnLinks::GameAreaSetCenter(focus.GetCenter());
      focus.Reset(Game::Focus::PREFER_HEROES);
      focus.SetRedraw();
      TurnLinks::GameAreaSetUpdateCursor();
    } else
      TurnLinks::SetRedraw(TurnLinks::REDRAW_GAMEAREA);
    if (hero->Modes(Heroes::ACTION)) {
      Game::OutcomeCheck(result);
      hero->ResetModes(Heroes::ACTION);
    }
  } else {
    hero->SetMoving(false);
    if (Cursor::Get().GetTheme() == Cursor::WAIT) Cursor::Get().SetTheme(Cursor::POINTER);
  }
}

void PanelsAndGameArea(int& result) {
  if (TurnLinks::PanelsQueueEventProcessing(result)) return;
  if (!TurnLinks::GameAreaNeedScroll()) TurnLinks::GameAreaQueueEventProcessing();
}
}  // namespace

std::string Game::AutosavePath() { return Settings::Get().LocalPrefix() + "/files/save/autosave.sav"; }

void Game::ColorMessage(std::uint8_t color, const std::string& text) {
  const Player* player = Players::Get(color);
  std::string message = text;
  String::Replace(message, "%{color}",
                  player != nullptr && !player->name.empty() ? player->name : std::string(Color::String(color)));

  const Sprite& frame = AGG::GetICN(ICN::BRCREST, kCrestFrame);
  Surface picture(frame.GetWidth(), frame.GetHeight());
  picture.Blit(frame, 0, 0);
  const std::uint8_t index = Color::GetIndex(color);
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
    if (event.resources.GetValidItems() != 0)
      Dialog::FundsMessage("", event.message, event.resources, Answer::OK);
    else if (!event.message.empty())
      Dialog::TextMessage("", event.message, Font::NORMAL, Answer::OK);
  }
}

std::string Game::LostTownText(std::uint8_t days_left) {
  std::string text;
  if (days_left == 0)
    text = _("%{color} player, your heroes abandon you, and you are banished from this land.");
  else if (days_left == 1)
    text = _("%{color} player, this is your last day to capture a town, or you will be banished from this land.");
  else if (days_left <= TurnLinks::GetGameOverLostDays()) {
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
  if (days == 0) {
    MatchOutcome::Get().SetResult(MatchOutcome::LOSS_ALL);
    result = TURN_MAINMENU;
  }
}

int Game::LocalPlayerTurn(bool resumed) {
  Settings& conf = Settings::Get();
  Cursor& cursor = Cursor::Get();
  LocalEvent& le = LocalEvent::Get();
  Kingdom& kingdom = world.GetCurrentKingdom();
  Focus& focus = Focus::Get();
  int result = TURN_RUNS;

  cursor.Hide();
  if (conf.ExtGameRememberLastFocus())
    focus.Reset(focus.GetHeroes() != nullptr ? Focus::PREFER_HEROES : Focus::PREFER_CASTLE);
  else
    focus.Reset(Focus::FIRST_AWAKE_HERO);
  if (Heroes* hero = focus.GetHeroes(); hero != nullptr && hero->GetPath().isValid()) hero->GetPath().Show();

  TurnLinks::RadarSetHide(false);
  TurnLinks::StatusReset();
  TurnLinks::GameAreaSetUpdateCursor();
  TurnLinks::ScreenRedraw(TurnLinks::REDRAW_ALL);

  if (focus.Type() != Focus::NONE) {
    const std::int32_t index = Maps::GetIndexFromAbsPoint(focus.GetCenter());
    if (index >= 0) AGG::PlayMusic(MUS::GetFromGround(world.GetTiles(index).GetGround()), true);
  }
  TurnLinks::UpdateLoopSounds();
  cursor.Show();
  Display::Get().Flip();

  if (!resumed) {
    if (world.GetWeek() > 1 && world.isFirstDayOfWeek()) ShowNewWeekMessage();
    ShowDatedEvents();
    if (conf.ExtGameAutosaveOn() && conf.ExtGameAutosaveBeginOfDay()) TurnLinks::SaveGame(AutosavePath());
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
      TurnLinks::DelayRestart(TurnLinks::AUTOHIDE_STATUS_DELAY);
      autohide_status = true;
    }
  }

  while (result == TURN_RUNS) {
    le.HandleEvents();

    if (autohide_status && TurnLinks::DelayExpired(TurnLinks::AUTOHIDE_STATUS_DELAY)) {
      ToggleStatus();
      autohide_status = false;
    }

    if (le.KeyPress()) RunHotKey(result);
    if (result != TURN_RUNS) break;

    EdgeScroll();
    PanelsAndGameArea(result);
    if (result != TURN_RUNS) break;

    if (ScrollStep()) continue;

    HeroStep(result);

    if (TurnLinks::DelayExpired(TurnLinks::MAPS_DELAY)) {
      Maps::IncreaseAnimationTick();
      TurnLinks::SetRedraw(TurnLinks::REDRAW_GAMEAREA);
    }

    if (TurnLinks::GetRedraw() != 0)
      RedrawAndFlip(0);
    else if (!cursor.isVisible()) {
      cursor.Show();
      Display::Get().Flip();
    }
  }

  if (result != TURN_ENDED) return result;

  if (!kingdom.GetHeroes().empty() && kingdom.GetCastles().empty() &&
      kingdom.GetDaysWithoutTown() > TurnLinks::GetGameOverLostDays())
    ColorMessage(static_cast<std::uint8_t>(conf.CurrentColor()),
                 _("%{color} player, you have lost your last town. If you do not conquer another town in next week, "
                   "you will be eliminated."));
  if (Heroes* hero = focus.GetHeroes()) {
    hero->GetPath().Hide();
    focus.SetRedraw();
  }
  if (conf.ExtGameAutosaveOn() && !conf.ExtGameAutosaveBeginOfDay()) TurnLinks::SaveGame(AutosavePath());
  return TURN_ENDED;
}

int Game::RunRounds() {
  Settings& conf = Settings::Get();
  Cursor& cursor = Cursor::Get();

  TurnLinks::FitVideoModeToMap();
  // The video mode may have changed since the last game: the screen lays out its panels again.
  TurnLinks::ScreenRelayout();
  TurnLinks::AIReset();
  MatchOutcome::Get().Reset();

  cursor.Hide();
  AGG::FreeRegisteredICNs();
  AGG::SetICNRegistry(false);
  AGG::ResetSounds();

  TurnLinks::GameAreaBuild();
  if (conf.LoadedGame()) Focus::ResetAll(Focus::CLEAR);
  Focus::ResetAll(Focus::FIRST_AWAKE_HERO);

  TurnLinks::IconsReset(TurnLinks::ICON_ANY);
  TurnLinks::RadarBuild();
  TurnLinks::ScreenRedraw(TurnLinks::REDRAW_ICONS | TurnLinks::REDRAW_BUTTONS | TurnLinks::REDRAW_BORDER);
  TurnLinks::IconsHide(TurnLinks::ICON_ANY);

  bool resume = conf.LoadedGame();
  int result = TURN_ENDED;

  while (result == TURN_ENDED) {
    if (!resume) world.AdvanceDay();

    for (const auto& player : conf.GetPlayers()) {
      if (!player) continue;
      Kingdom& kingdom = world.GetKingdom(player->color);
      if (!kingdom.Modes(Kingdom::INGAME)) continue;
      bool resumed_turn = false;
      if (resume) {
        if (player->color != conf.CurrentColor()) continue;
        // The saved player is reached: from here on the day runs as any other, whoever plays.
        resume = false;
        resumed_turn = true;
      }

      TurnLinks::RadarSetHide(true);
      TurnLinks::SetRedraw(TurnLinks::REDRAW_RADAR);
      conf.SetTurnColor(player->color);
      world.ClearFog(player->color);
      kingdom.RefreshHeroRoutes();

      if (kingdom.GetControl() == Game::CONTROL_HUMAN) {
        if (conf.isGameType(Game::TYPE_HOTSEAT)) {
          cursor.Hide();
          conf.SetCurrentColor(Color::NONE);
          TurnLinks::IconsHide(TurnLinks::ICON_ANY);
          TurnLinks::StatusReset();
          TurnLinks::SetRedraw(TurnLinks::REDRAW_GAMEAREA | TurnLinks::REDRAW_STATUS | TurnLinks::REDRAW_ICONS);
          RedrawAndFlip(0);
          ColorMessage(player->color, _("%{color} player's turn"));
        }
        TurnLinks::SetRedraw(TurnLinks::REDRAW_ICONS);
        TurnLinks::IconsShow(TurnLinks::ICON_ANY);
        conf.SetCurrentColor(player->color);
        result = LocalPlayerTurn(resumed_turn);
      } else {
        TurnLinks::StatusReset();
        TurnLinks::StatusSetState(TurnLinks::STATUS_AITURN);
        if (conf.SmallScreen() && !conf.ShowStatus()) {
          conf.SetShowStatus(true);
          TurnLinks::SetRedraw(TurnLinks::REDRAW_STATUS);
        }
        cursor.Hide();
        cursor.SetTheme(Cursor::WAIT);
        RedrawAndFlip(0);
        TurnLinks::AIKingdomTurn(kingdom);
      }

      if (result != TURN_ENDED) break;
      if (Game::OutcomeCheck(result)) break;
    }
    // A resume that found no player to run ends with the first pass.
    resume = false;
    SDL_Delay(kDayPassPause);
  }

  Focus::ResetAll(Focus::CLEAR);
  Display& display = Display::Get();
  display.Fill(display.MapRGB(0, 0, 0));
  return result == TURN_ENDED ? TURN_QUIT : result;
}
