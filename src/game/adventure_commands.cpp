/*
 * Carries out the player's orders on the adventure map. Most commands start from the Focus
 * singleton, which tells whether a hero or a castle is selected, and do nothing when the needed
 * one is absent. Commands that may end the turn or the game take a result reference and leave it
 * alone when the player declines. Screen changes are mostly requested as redraw flags on the map
 * screen, not drawn on the spot. The hero and castle dialogs loop over the current kingdom's lists
 * and hand the focus to whatever was shown last.
 */
#include "game/adventure_commands.h"

#include <algorithm>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "dialogs/adventure_dialogs.h"
#include "dialogs/file_dialog.h"
#include "dialogs/hero_dialogs.h"
#include "dialogs/system_settings.h"
#include "engine/display.h"
#include "engine/mixer.h"
#include "engine/music.h"
#include "engine/translation.h"
#include "game/focus.h"
#include "game/game_loop.h"
#include "game/match_outcome.h"
#include "game/saved_game.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "interface/adventure_calls.h"
#include "interface/control_panel.h"
#include "interface/game_area.h"
#include "interface/icons_panel.h"
#include "interface/map_screen.h"
#include "interface/status_window.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "rules/artifact.h"
#include "rules/heading.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/puzzle.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// The answers of the adventure options and the file options.
constexpr int kOptionsPuzzle = 1024;
constexpr int kOptionsScenarioInfo = 2048;
constexpr int kOptionsDig = 4096;
constexpr int kFileSave = 19;

void Message(const char* text) { Dialog::TextMessage("", _(text), Font::NORMAL, Answer::OK); }

// Anything but an explicit YES counts as a refusal.
bool Ask(const char* question) {
  return Dialog::TextMessage("", _(question), Font::NORMAL, Answer::YES | Answer::NO) == Answer::YES;
}

Kingdom& CurrentKingdom() { return world.GetCurrentKingdom(); }

// The element after the current one, from the last to the first; a missing one counts as last.
template <typename T>
T* NextInList(const std::vector<T*>& list, const T* current) {
  // The list must not be empty, since front() is taken on wrapping; the callers return early for
  // an empty one. In a list A, B, C, the element after C is A.
  auto it = std::find(list.begin(), list.end(), current);
  if (it == list.end() || ++it == list.end()) return list.front();
  return *it;
}

// One of the window toggles of the hide-interface layout.
struct Window {
  // Member pointers let a single Toggle serve all four windows; redraw is the flag requested when
  // the window appears.
  bool (Settings::*shown)() const;
  void (Settings::*set)(bool);
  std::uint8_t redraw;
};

// Toggle tells these four apart by address, so pass the constants themselves and never a copy.
constexpr Window kRadar{&Settings::ShowRadar, &Settings::SetShowRadar, Interface::REDRAW_RADAR};
constexpr Window kButtons{&Settings::ShowButtons, &Settings::SetShowButtons, Interface::REDRAW_BUTTONS};
constexpr Window kStatus{&Settings::ShowStatus, &Settings::SetShowStatus, Interface::REDRAW_STATUS};
constexpr Window kIcons{&Settings::ShowIcons, &Settings::SetShowIcons, Interface::REDRAW_ICONS};

// Flips one window, and only in the hide-interface layout. Hiding redraws the game area; showing
// redraws the window itself, after closing the others on a small screen.
void Toggle(const Window& window) {
  Settings& conf = Settings::Get();
  if (!conf.ExtGameHideInterface()) return;
  if ((conf.*window.shown)()) {
    (conf.*window.set)(false);
    Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
    return;
  }
  if (conf.SmallScreen()) {
    // A small screen shows one window at a time.
    bool hid = false;
    for (const Window* other : {&kRadar, &kButtons, &kStatus, &kIcons})
      if (other != &window && (conf.*other->shown)()) {
        (conf.*other->set)(false);
        hid = true;
      }
    // One game area redraw covers all the windows closed above, and none is asked for if nothing
    // was open.
    if (hid) Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
  }
  // Runs before the setter below, while the icons window still counts as hidden.
  if (&window == &kIcons) Interface::IconsPanel::Get().SetCurrentVisible();
  (conf.*window.set)(true);
  Interface::MapScreen::Get().SetRedraw(window.redraw);
}
}  // namespace

// With a hero on the move, the first call only stops it and asks nothing; the question comes on a
// later call, once the hero stands still.
void Game::AskQuit(int& result) {
  Heroes* hero = Focus::Get().GetHeroes();
  if (hero != nullptr && hero->isMoving()) {
    hero->SetMoving(false);
    return;
  }
  if (Ask("Are you sure you want to quit?")) result = QUITGAME;
}

// The hero is stopped before the question, so it stays stopped even if the player then chooses not
// to end the turn. No question is asked when no hero can move any more.
void Game::EndTurn(int& result) {
  if (Heroes* hero = Focus::Get().GetHeroes()) hero->SetMoving(false);
  if (!CurrentKingdom().HeroesMayStillMove() ||
      Ask("One or more heroes may still move, are you sure you want to end your turn?"))
    result = TURN_ENDED;
}

void Game::NextHero() {
  const std::vector<Heroes*>& heroes = CurrentKingdom().GetHeroes();
  if (heroes.empty()) return;
  Focus& focus = Focus::Get();
  // With a castle or nothing in focus there is no current hero to step from, so the focus picks
  // one by its own preference.
  if (focus.GetHeroes() != nullptr)
    focus.Set(NextInList(heroes, focus.GetHeroes()));
  else
    focus.Reset(Focus::PREFER_HEROES);
  focus.SetRedraw();
}

// The counterpart of NextHero for castles: steps on from the focused castle, or lets the focus
// choose one when a hero or nothing is selected.
void Game::NextTown() {
  const std::vector<Castle*>& castles = CurrentKingdom().GetCastles();
  if (castles.empty()) return;
  Focus& focus = Focus::Get();
  if (focus.GetCastle() != nullptr)
    focus.Set(NextInList(castles, focus.GetCastle()));
  else
    focus.Reset(Focus::PREFER_CASTLE);
  focus.SetRedraw();
}

void Game::SaveGameDialog() {
  std::string path;
  // An empty path is treated like a cancelled dialog.
  if (!Dialog::ChooseFileToSave(path) || path.empty()) return;
  // A declined dialog or overwrite says nothing; a save that fails says so, the previous file being kept.
  switch (Game::SaveTo(path)) {
    case SaveOutcome::SAVED:
      Message("Game saved successfully.");
      break;
    case SaveOutcome::FAILED:
      Message("The game could not be saved.");
      break;
    case SaveOutcome::DECLINED:
      break;
  }
}

void Game::AskLoad(int& result) {
  if (Ask("Are you sure you want to load a new game? (Your current game will be lost)")) result = LOADGAME;
}

void Game::AskRestart(int& result) {
  if (Ask("Are you sure you want to restart? (Your current game will be lost)")) result = NEWGAME;
}

// Quitting from this menu takes effect at once, whereas a new game or a load is confirmed first.
// Closing the menu leaves result as it was.
void Game::FileMenu(int& result) {
  switch (Dialog::GameFileMenu()) {
    case QUITGAME:
      result = QUITGAME;
      break;
    case NEWGAME:
      AskRestart(result);
      break;
    case LOADGAME:
      AskLoad(result);
      break;
    case kFileSave:
      SaveGameDialog();
      break;
    default:
      break;
  }
}

// The dialog returns a set of change bits, so several of the branches below can run after one
// visit.
void Game::ShowSystemOptions() {
  const int changes = Dialog::SystemSettings();
  if (changes & Dialog::kChangedScrollSpeed) {
    Interface::GameArea::Get().SetCenter(Point(0, 0));
    Focus& focus = Focus::Get();
    // Without a focus the view stays centred on (0, 0), the point set just before.
    if (focus.Type() != Focus::NONE) Interface::GameArea::Get().SetCenter(focus.GetCenter());
    Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
  }
  // The control panel's look follows the interface style as well as the scroll step.
  if (changes & (Dialog::kChangedScrollSpeed | Dialog::kChangedInterface) && Settings::Get().ExtGameHideInterface())
    Interface::ControlPanel::Get().ResetTheme();
  // The radar and the game area are masked out, so this requests every other part of the screen.
  if (changes & Dialog::kChangedInterface)
    Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_ALL &
                                          ~(Interface::REDRAW_RADAR | Interface::REDRAW_GAMEAREA));
}

void Game::ShowPuzzle() { world.GetCurrentKingdom().GetPuzzle().ShowDialog(); }

void Game::ShowScenarioInfo() { Dialog::ScenarioInformation(); }

void Game::CastSpell() {
  Heroes* hero = Focus::Get().GetHeroes();
  if (hero == nullptr) return;
  const Spell spell = hero->ChooseSpell(HeroBase::SPELLS_ADVENTURE, true);
  // Cancelling the choice gives an invalid spell; nothing is cast, but the icons are still
  // redrawn.
  if (spell.isValid()) hero->CastAdventureSpell(spell);
  Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_ICONS);
}

void Game::ToggleControlPanel() {
  Settings& conf = Settings::Get();
  if (!conf.ExtGameHideInterface()) return;
  conf.SetShowControlPanel(!conf.ShowControlPanel());
  Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
}

void Game::ToggleRadar() { Toggle(kRadar); }
void Game::ToggleButtons() { Toggle(kButtons); }
void Game::ToggleStatus() { Toggle(kStatus); }
void Game::ToggleIcons() { Toggle(kIcons); }

void Game::ContinueMove() {
  Heroes* hero = Focus::Get().GetHeroes();
  // The same command starts and halts the walk; without a valid route it does nothing.
  if (hero != nullptr && hero->GetPath().isValid()) hero->SetMoving(!hero->isMoving());
}

void Game::SleepHero() {
  Heroes* hero = Focus::Get().GetHeroes();
  if (hero == nullptr) return;
  if (hero->Modes(Heroes::SLEEPER))
    hero->ResetModes(Heroes::SLEEPER);
  else {
    // Falling asleep also drops the planned route. Waking clears only the mode, so the player has
    // to plot a new one.
    hero->SetModes(Heroes::SLEEPER);
    hero->GetPath().Reset();
    hero->GetPath().Hide();
  }
  Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_HEROES);
}

// The outcome check follows every attempt, including one that DigArtifact refused.
void Game::Dig(int& result) {
  Heroes* hero = Focus::Get().GetHeroes();
  if (hero == nullptr) return;
  DigArtifact(*hero);
  // The buried artifact may be the one the scenario asks for.
  OutcomeCheck(result);
}

// Tries to dig where the hero stands. The refusals for ships, spent movement and unsuitable ground
// come first, so a refused attempt costs no movement.
void Game::DigArtifact(Heroes& hero) {
  if (hero.isShipMaster()) {
    Message("Try looking on land!!!");
    return;
  }
  // Any movement spent today rules out digging: 1400 points left of 1500 is already too few.
  if (hero.GetMovePoints() < hero.GetMaxMovePoints()) {
    Message("Digging for artifacts requires a whole day, try again tomorrow.");
    return;
  }
  const Maps::Tiles& tile = world.GetTiles(hero.GetIndex());
  if (tile.GetGround() == Maps::Ground::WATER || !tile.isClearLand()) {
    Message("Try searching on clear ground.");
    return;
  }

  AGG::PlaySound(M82::DIGSOUND);
  // The day's movement is spent whether or not anything is found.
  hero.SetMovePoints(0);
  // Held as a local value, because the name is still needed for the message after the world has
  // given the artifact up.
  const Artifact ultimate = world.GetUltimateArtifact();
  // Both conditions matter: at the right spot with no valid artifact left, the player is told
  // there is nothing here.
  if (world.DigAt(hero.GetCenter()) && ultimate.isValid()) {
    AGG::PlaySound(M82::TREASURE);
    // Taken once: the tile then holds nothing, so a later dig there finds nothing. A full bag leaves it buried.
    if (hero.PickupArtifact(ultimate)) {
      world.TakeUltimateArtifact();
      std::string text = _("After spending many hours digging here, you have uncovered the ");
      text += ultimate.GetName();
      Dialog::ArtifactMessage(_("Congratulations!"), text, ultimate, Answer::OK);
    }
  } else
    Message("Nothing here. Where could it be?");
  // Drawn and flipped right away so that the spent movement shows at once, unlike commands that
  // only set redraw flags.
  Interface::IconsPanel::Get().RedrawIcons(Interface::ICON_HEROES);
  Cursor::Get().Show();
  Display::Get().Flip();
}

void Game::KeyMove(std::uint16_t direction) {
  if (Heroes* hero = Focus::Get().GetHeroes()) {
    MoveHeroStep(*hero, direction);
    return;
  }
  // The direction is a bit mask and the four tests are independent, so a diagonal scrolls both
  // ways: TOP_LEFT passes this test and the LEFT one.
  if (direction & (Heading::TOP_LEFT | Heading::TOP | Heading::TOP_RIGHT))
    Interface::GameArea::Get().SetScroll(Interface::GameArea::SCROLL_TOP);
  if (direction & (Heading::BOTTOM_LEFT | Heading::BOTTOM | Heading::BOTTOM_RIGHT))
    Interface::GameArea::Get().SetScroll(Interface::GameArea::SCROLL_BOTTOM);
  if (direction & (Heading::TOP_LEFT | Heading::LEFT | Heading::BOTTOM_LEFT))
    Interface::GameArea::Get().SetScroll(Interface::GameArea::SCROLL_LEFT);
  if (direction & (Heading::TOP_RIGHT | Heading::RIGHT | Heading::BOTTOM_RIGHT))
    Interface::GameArea::Get().SetScroll(Interface::GameArea::SCROLL_RIGHT);
}

// Turns a one-tile step into a route order for the neighbouring tile. Steps that the map does not
// allow from here, and tiles that can be neither entered nor acted on, are ignored.
void Game::MoveHeroStep(Heroes& hero, std::uint16_t direction) {
  const std::int32_t from = hero.GetIndex();
  // Must come before the index is computed, as a step off the map has no tile to look up.
  if (!Maps::isValidDirection(from, direction)) return;
  std::int32_t index = Maps::GetDirectionIndex(from, direction);
  const Maps::Tiles& tile = world.GetTiles(index);
  switch (tile.GetObject()) {
    case MP2::OBJN_CASTLE: {
      const Castle* castle = world.GetCastle(index);
      if (castle == nullptr) return;
      // The route is aimed at the castle's own tile, not at the part of it the hero is facing.
      index = castle->GetIndex();
      ShowRouteOrMove(&hero, index);
      return;
    }
    // These targets skip the passability test below, so the order is passed on even if the tile
    // itself cannot be walked over.
    case MP2::OBJ_MONSTER:
    case MP2::OBJ_CASTLE:
    case MP2::OBJ_BOAT:
    case MP2::OBJ_HEROES:
      ShowRouteOrMove(&hero, index);
      return;
    default:
      if (tile.isPassable(&hero, 0, false) || MP2::isActionObject(tile.GetObject(), hero.isShipMaster()))
        ShowRouteOrMove(&hero, index);
      return;
  }
}

// Picks the most pressing action for the focus. A hero first uses the object it stands on, else
// follows a valid route, else opens its screen; a castle just opens its screen.
void Game::DefaultAction() {
  Focus& focus = Focus::Get();
  if (Heroes* hero = focus.GetHeroes()) {
    if (MP2::isActionObject(hero->GetSaveObject(), hero->isShipMaster())) {
      // Kept before the action, because the test after it needs the object the hero stood on at
      // the start.
      const std::uint8_t object = hero->GetSaveObject();
      hero->ActOnObject(hero->GetIndex());
      if (object == MP2::OBJ_STONELITHS || object == MP2::OBJ_WHIRLPOOL)
        Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_HEROES);
      Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
    } else if (hero->GetPath().isValid())
      hero->SetMoving(true);
    else
      OpenHeroDialog(*hero);
  } else if (Castle* castle = focus.GetCastle())
    OpenCastleDialog(*castle);
}

// Opens the screen of the focused hero or castle without acting on objects or routes, which sets
// it apart from DefaultAction.
void Game::OpenFocus() {
  Focus& focus = Focus::Get();
  if (Heroes* hero = focus.GetHeroes())
    OpenHeroDialog(*hero);
  else if (Castle* castle = focus.GetCastle())
    OpenCastleDialog(*castle);
}

// Shows hero screens until the player cancels or dismisses one. A hero outside the current
// kingdom's list gets no screen, and the focus is reset instead.
void Game::OpenHeroDialog(Heroes& hero) {
  const std::vector<Heroes*>& heroes = CurrentKingdom().GetHeroes();
  auto it = std::find(heroes.begin(), heroes.end(), &hero);
  Interface::StatusWindow::Get().ResetTimer();
  Focus& focus = Focus::Get();
  const Display& display = Display::Get();
  // The fade needs the setting and a 640 x 480 display, and applies to the first screen only;
  // paging to another hero does not fade.
  bool fade = Settings::Get().ExtGameUseFade() && display.GetWidth() == 640 && display.GetHeight() == 480;

  if (it != heroes.end()) {
    const bool low_memory = Settings::Get().ExtPocketLowMemory();
    for (;;) {
      // In low-memory mode the ICNs registered while a screen is open are freed as soon as it
      // closes, before the next one opens.
      if (low_memory) AGG::SetICNRegistry(true);
      const std::uint16_t answer = (*it)->ShowScreen(false, fade);
      fade = false;
      if (low_memory) {
        AGG::SetICNRegistry(false);
        AGG::FreeRegisteredICNs();
      }
      if (answer == Answer::PREV)
        it = it == heroes.begin() ? heroes.end() - 1 : it - 1;
      else if (answer == Answer::NEXT)
        it = it + 1 == heroes.end() ? heroes.begin() : it + 1;
      else if (answer == Answer::DISMISS) {
        // Taken as a reference up front, so that the iterator is not used again once SetFreeman
        // may have changed the list.
        Heroes& dismissed = **it;
        AGG::PlaySound(M82::KILLFADE);
        dismissed.GetPath().Hide();
        Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
        dismissed.FadeOut();
        dismissed.SetFreeman(Heroes::FREEMAN_DISMISS);
        // Tested after the dismissal, since this may have been the last hero.
        if (!heroes.empty())
          focus.Set(heroes.front());
        else
          focus.Reset(Focus::PREFER_HEROES);
        focus.SetRedraw();
        return;
      } else if (answer == Answer::CANCEL)
        break;
    }
    // The focus goes to the hero shown last, who need not be the one first opened.
    focus.Set(*it);
  } else
    focus.Reset(Focus::PREFER_HEROES);
  focus.SetRedraw();
}

// Shows a castle of the current kingdom or of an ally; for any other castle no screen opens. Only
// an own castle allows paging through the list and moves the focus afterwards.
void Game::OpenCastleDialog(Castle& opened) {
  Castle* castle = &opened;
  Mixer::Pause();
  const std::vector<Castle*>& castles = CurrentKingdom().GetCastles();
  auto it = std::find(castles.begin(), castles.end(), castle);
  const bool own = it != castles.end();
  Interface::StatusWindow::Get().ResetTimer();
  const Settings& conf = Settings::Get();
  const std::uint32_t current = conf.CurrentColor();

  if (own || conf.isUnion(static_cast<std::uint8_t>(castle->GetColor()), static_cast<std::uint8_t>(current))) {
    const bool low_memory = conf.ExtPocketLowMemory();
    Castle* shown = castle;
    for (;;) {
      if (low_memory) AGG::SetICNRegistry(true);
      // The argument is true for a castle of another colour, which here can only be an ally's.
      const std::uint32_t answer = shown->ShowScreen(shown->GetColor() != current);
      if (low_memory) {
        AGG::SetICNRegistry(false);
        AGG::FreeRegisteredICNs();
      }
      if (answer == Answer::CANCEL) break;
      // An ally's castle is not in the list, so the iterator is at end() and must not be stepped;
      // the same screen returns until the player cancels.
      if (!own) continue;
      if (answer == Answer::PREV)
        it = it == castles.begin() ? castles.end() - 1 : it - 1;
      else if (answer == Answer::NEXT)
        it = it + 1 == castles.end() ? castles.begin() : it + 1;
      shown = *it;
    }
    castle = shown;
  }
  // Reached on every path, matching the pause at the top even when no screen was shown.
  Music::Reset();

  if (own) {
    Focus& focus = Focus::Get();
    // A visiting hero takes the focus ahead of the castle shown last.
    Heroes* guest = castle->GetHeroPair().guest;
    if (guest != nullptr)
      focus.Set(guest);
    else
      focus.Set(castle);
    focus.SetRedraw();
  }
}

// The sound fades out for the menu and the chosen action, then back in whatever the choice. Only
// digging can change result.
void Game::AdventureOptions(int& result) {
  Mixer::FadeOut();
  switch (Dialog::AdventureActionsMenu(Focus::Get().GetHeroes() != nullptr)) {
    case kOptionsScenarioInfo:
      ShowScenarioInfo();
      break;
    case kOptionsDig:
      Dig(result);
      break;
    case kOptionsPuzzle:
      ShowPuzzle();
      break;
    default:
      break;
  }
  Mixer::FadeIn();
}
