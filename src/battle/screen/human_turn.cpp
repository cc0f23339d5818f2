/*
 * Runs one troop's turn for a human player by reading input in a loop and turning it into commands
 * on a list the caller hands in. Each pass goes to spell targeting while spell_ holds a valid
 * spell, and otherwise to the keys, buttons, portraits, log and board. The cursor theme carries
 * the decision: hovering works out a theme for the cell under the mouse, and a click turns that
 * same theme into commands. Handlers set turn_done_ to leave the loop and redraw_ to ask for one
 * repaint at the end of the pass. current_ holds the acting troop for as long as the loop runs.
 */
#include <SDL.h>

#include "actors/hero_base.h"
#include "actors/kingdom.h"
#include "battle/battlefield.h"
#include "battle/commands.h"
#include "battle/outcome.h"
#include "battle/screen/battle_dialogs.h"
#include "battle/screen/battle_screen.h"
#include "battle/stats.h"
#include "config/settings.h"
#include "dialogs/battle_dialogs.h"
#include "dialogs/troop_info.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/music.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "resources/mus.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "world/world.h"

namespace {
// Debug keys that end the battle at once: the attacker loses or wins.
constexpr int kKeyLose = SDLK_l;
constexpr int kKeyWin = SDLK_w;
constexpr std::uint16_t kTurnDoneCursor = Cursor::WAIT;
// On a small screen the commander's book lies in the bottom corner of its side, so far above the bottom.
constexpr int kSmallWidth = 320;
constexpr int kSmallBookAbove = 19;

// The range test leans on the order of the Cursor values: the sword themes up to WAR_BROKENARROW
// must stay in one unbroken run. WAR_SHOOT is tested by itself.
bool isDamageCursor(std::uint16_t theme) {
  return theme == Cursor::WAR_SHOOT || (theme >= Cursor::SWORD_BOTTOMLEFT && theme <= Cursor::WAR_BROKENARROW);
}

// The handlers call this on every pass of the input loop, so a theme that is already set is left
// alone.
void SetCursor(std::uint16_t theme) {
  if (Cursor::Get().GetTheme() != theme) Cursor::Get().SetTheme(theme);
}

// The text is translated before the name goes in, because the lookup needs the bare template. A
// translation therefore has to keep the pattern, or the name is not shown.
std::string WithName(const char* text, const char* pattern, const std::string& name) {
  std::string result = _(text);
  String::Replace(result, pattern, name);
  return result;
}
}  // namespace

// Puts the book at the left edge for the attacker and at the right edge of a 320 wide picture for
// the defender. With inner.x 0 and a book 40 wide, the defender's book starts at x 280.
void Battle2::Screen::PlaceSmallSpellBook() {
  // A width of 0 means there is no book: HandleControls tests book_.w before it looks at the
  // mouse. This stays in place when the side has no commander or the commander has no book.
  book_ = Rect(-1, -1, 0, 0);
  const HeroBase* commander = arena_.GetCurrentCommander();
  if (!commander || !commander->HasSpellBook()) return;
  const Sprite& book = AGG::GetICN(ICN::ARTFX, Artifact(Artifact::MAGIC_BOOK).GetIndexSpriteFX());
  const Rect& inner = window_.GetInnerArea();
  const bool defender = commander->GetColor() != arena_.GetAttacker().GetColor();
  book_ = Rect(static_cast<std::int16_t>(inner.x + (defender ? kSmallWidth - book.GetWidth() : 0)),
               static_cast<std::int16_t>(inner.y + inner.h - book.GetHeight() - kSmallBookAbove), book.GetWidth(),
               book.GetHeight());
}

// Remembers the round it wrote, so that the several turns of one round give one line in the log.
// It uses log_ unchecked; the caller has to make sure there is a log.
void Battle2::Screen::LogRound() {
  last_logged_round_ = arena_.GetRound();
  std::string text = _("Turn %{turn}");
  String::Replace(text, "%{turn}", arena_.GetRound());
  log_->AddMessage(text);
}

// Prepares the board, then loops until a handler sets turn_done_ or event handling stops. In the
// second case the command list may come back without any command.
void Battle2::Screen::TakeHumanTurn(Stats& troop, CommandList& actions) {
  Settings& settings = Settings::Get();
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  current_ = &troop;
  redraw_ = false;
  turn_done_ = false;
  catapult_frame_ = 0;
  if (arena_.GetCurrentColor() != troop.GetArmyColor()) arena_.SetCurrentColor(troop.GetArmyColor());

  // The path search leaves its marks on the cells, and GetCellCursor and GetAttackDirections read
  // them through GetDirection. The board must be reset and searched for this troop before any
  // input is handled.
  arena_.GetBoard().Reset();
  arena_.SearchPaths(troop, false);
  board_ = arena_.GetBoard().GetArea();

  if (settings.Music() && !Music::isPlaying()) AGG::PlayMusic(MUS::GetBattleRandom(), false);

  // The acting commander can differ from one turn to the next, so the book's place is worked out
  // again each turn.
  if (small_) PlaceSmallSpellBook();
  if (log_ && arena_.GetRound() != last_logged_round_) LogRound();

  popup_.Reset();
  Redraw();
  flag_tick_ = 0;

  LocalEvent& le = LocalEvent::Get();
  // The text outlives a single pass: a handler that does not touch it leaves the last message
  // standing.
  std::string status;
  while (!turn_done_ && le.HandleEvents()) {
    // A chosen spell takes over the input. Until it is cast or dropped, the keys, buttons and
    // portraits get no events.
    if (spell_.isValid())
      HandleSpellTargetInput(troop, actions, status);
    else
      HandleTurnInput(troop, actions, status);
    if (turn_done_) Cursor::Get().SetTheme(kTurnDoneCursor);
    // Comparing with the message already shown avoids a repaint on each pass while the mouse rests
    // on one spot.
    if (status != status_.GetLastLower()) {
      status_.SetMessage(status, false);
      redraw_ = true;
    }
    if (AnimateIdleTroops()) redraw_ = true;
    AnimateOpponents();
    // All requests of a pass end in a single repaint. When nothing has changed, a cursor that was
    // left hidden is still brought back and flipped to the screen.
    if (redraw_) {
      Redraw();
      redraw_ = false;
    } else if (!Cursor::Get().isVisible()) {
      Cursor::Get().Show();
      Display::Get().Flip();
    }
  }
  popup_.Reset();
  // Handlers test current_ for null before they use it, so the pointer must not outlive the turn.
  current_ = nullptr;
}

// Tries the keys first, then the buttons, then the areas of the screen. The areas form one chain,
// so the first one under the mouse takes the event and hides those tested after it.
void Battle2::Screen::HandleTurnInput(Stats& troop, CommandList& actions, std::string& status) {
  LocalEvent& le = LocalEvent::Get();
  if (le.KeyPress()) HandleTurnKeys(troop, actions);
  // A key may have ended the turn already. Going on would let a click in the same pass add further
  // commands behind it.
  if (turn_done_) return;

  FollowLeftPress(auto_);
  FollowLeftPress(settings_);
  FollowLeftPress(skip_);
  if (has_wait_) FollowLeftPress(wait_);
  // True means that the mouse is over a control, clicked or not, so nothing beneath the control
  // reacts.
  if (HandleControls(troop, actions, status)) return;

  if (left_ && le.MouseCursor(left_->GetArea())) {
    HandlePortrait(*left_, actions, status);
  } else if (right_ && le.MouseCursor(right_->GetArea())) {
    HandlePortrait(*right_, actions, status);
  } else if (log_ && log_shown_ && le.MouseCursor(log_->GetArea())) {
    SetCursor(Cursor::WAR_POINTER);
    log_->QueueEventProcessing();
    redraw_ = true;
  } else if (le.MouseCursor(board_)) {
    HandleBoardMouse(actions, status);
  } else if (le.MouseCursor(status_.GetArea())) {
    SetCursor(Cursor::WAR_POINTER);
    // Without a log there is nothing to show or hide: the old message stays and a click does
    // nothing.
    if (log_) status = log_shown_ ? _("Hide logs") : _("Show logs");
    if (le.MouseClickLeft(status_.GetArea()) && log_) {
      log_shown_ = !log_shown_;
      if (!log_shown_) log_->Hide();
      redraw_ = true;
    }
  } else {
    SetCursor(Cursor::WAR_NONE);
  }
}

// At most one of the hot keys below is acted on, in the order they are tested. The hero actions
// take the same route as a click on the book or the portrait, so the same conditions hold for
// both.
void Battle2::Screen::HandleTurnKeys(Stats& troop, CommandList& actions) {
  if (Game::isHotKeyPressed(Game::EVENT_BATTLE_HARD_SKIP)) {
    actions.PushSkip(troop, true);
    turn_done_ = true;
  } else if (Game::isHotKeyPressed(Game::EVENT_BATTLE_SOFT_SKIP)) {
    // The flag is true for skipping and false for waiting, as the two buttons pass it. With the
    // soft wait setting on, this key sends false and acts like the wait button; with it off, it
    // sends true and equals the hard skip.
    actions.PushSkip(troop, !Settings::Get().ExtBattleSoftWait());
    turn_done_ = true;
  } else if (Game::isHotKeyPressed(Game::EVENT_BATTLE_OPTIONS)) {
    OpenSettings();
  } else if (Game::isHotKeyPressed(Game::EVENT_BATTLE_AUTO_SWITCH)) {
    SwitchAutoBattle(actions);
  } else if (Game::isHotKeyPressed(Game::EVENT_BATTLE_CAST_SPELL)) {
    HandleHeroAction(HERO_CAST, actions);
  } else if (Game::isHotKeyPressed(Game::EVENT_BATTLE_RETREAT)) {
    HandleHeroAction(HERO_RETREAT, actions);
  } else if (Game::isHotKeyPressed(Game::EVENT_BATTLE_SURRENDER)) {
    HandleHeroAction(HERO_SURRENDER, actions);
  }
  if (Settings::isDeveloperMode()) HandleOutcomeKeys(troop, actions);
}

// The results are set for attacker and defender, not for the player. The win key gives the
// attacker OUTCOME_WIN and the defender OUTCOME_LOSS, even if the player at the keyboard is
// defending.
void Battle2::Screen::HandleOutcomeKeys(Stats& troop, CommandList& actions) {
  const LocalEvent& le = LocalEvent::Get();
  if (le.KeyValue() != kKeyLose && le.KeyValue() != kKeyWin) return;
  Outcome* outcome = arena_.GetOutcome();
  // Without an outcome object there is nowhere to put a result, so the key does nothing and the
  // turn goes on.
  if (!outcome) return;
  // Both sides get their result: a winner never stands without a loser.
  const bool win = le.KeyValue() == kKeyWin;
  outcome->attacker_result = win ? OUTCOME_WIN : OUTCOME_LOSS;
  outcome->defender_result = win ? OUTCOME_LOSS : OUTCOME_WIN;
  // The rules ask a troop again until a command ends its turn.
  actions.PushEndTurn(troop);
  turn_done_ = true;
}

// Answers whether the mouse is over one of the controls and handles a click on it. Hovering alone
// sets the cursor and the status text. The book is tested first, so it wins where it overlaps a
// button.
bool Battle2::Screen::HandleControls(Stats& troop, CommandList& actions, std::string& status) {
  LocalEvent& le = LocalEvent::Get();
  if (book_.w && le.MouseCursor(book_)) {
    SetCursor(Cursor::WAR_POINTER);
    status = _("Spell cast");
    if (le.MouseClickLeft(book_)) {
      HandleHeroAction(HERO_CAST, actions);
      redraw_ = true;
    }
  } else if (le.MouseCursor(auto_.GetArea())) {
    SetCursor(Cursor::WAR_POINTER);
    status = _("Auto combat");
    if (le.MouseClickLeft(auto_.GetArea())) SwitchAutoBattle(actions);
  } else if (le.MouseCursor(settings_.GetArea())) {
    SetCursor(Cursor::WAR_POINTER);
    status = _("Customize system options.");
    if (le.MouseClickLeft(settings_.GetArea())) OpenSettings();
  } else if (has_wait_ && le.MouseCursor(wait_.GetArea())) {
    SetCursor(Cursor::WAR_POINTER);
    status = _("Wait this unit");
    if (le.MouseClickLeft(wait_.GetArea())) {
      // False asks for a wait, so the troop is not skipped outright as it is by the skip button
      // below.
      actions.PushSkip(troop, false);
      turn_done_ = true;
    }
  } else if (le.MouseCursor(skip_.GetArea())) {
    SetCursor(Cursor::WAR_POINTER);
    status = _("Skip this unit");
    if (le.MouseClickLeft(skip_.GetArea())) {
      actions.PushSkip(troop, true);
      turn_done_ = true;
    }
  } else {
    return false;
  }
  return true;
}

void Battle2::Screen::HandlePortrait(const OpponentPortrait& portrait, CommandList& actions, std::string& status) {
  // The army is found by comparing the commander's address, so this works the same for the left
  // and the right portrait.
  const Army& army =
      &portrait.GetCommander() == arena_.GetAttacker().GetCommander() ? arena_.GetAttacker() : arena_.GetDefender();
  const bool own = army.GetColor() == Settings::Get().CurrentColor();
  SetCursor(own ? Cursor::WAR_HERO : Cursor::WAR_INFO);
  status = own ? _("Hero's Options") : _("View Opposing Hero");
  if (!LocalEvent::Get().MouseClickLeft(portrait.GetArea())) return;
  // The dialog opens for either hero, but its answer is acted on only for the player's own. What
  // is picked while viewing the opponent is dropped.
  const std::uint8_t action = DialogHeroOptions(arena_, portrait.GetCommander());
  if (own) HandleHeroAction(action, actions);
  redraw_ = true;
}

// The theme is worked out once and then used for the cursor, the damage popup and the click. What
// a click does therefore matches what the cursor showed in that pass.
void Battle2::Screen::HandleBoardMouse(CommandList& actions, std::string& status) {
  LocalEvent& le = LocalEvent::Get();
  const Point mouse = le.GetMouseCursor();
  const std::uint16_t theme = GetCellCursor(mouse, status);
  SetCursor(theme);
  const std::int16_t index = arena_.GetBoard().GetIndexAbsPosition(mouse);
  // The popup needs a real cell for its lookups, and the index is negative when the mouse is on
  // none.
  if (isDamageCursor(theme) && index >= 0)
    popup_.SetInfo(&arena_.GetBoard()[index], current_, arena_.GetTroopByCell(index));
  else
    popup_.Reset();
  if (le.MouseClickLeft())
    ClickCell(theme, index, actions);
  else if (le.MousePressRight())
    PressRightCell(theme, index, actions);
}

// Decides what a click on the cell under the mouse would do and describes it in status. The order
// of the tests matters: view a friend, shoot, strike by hand, move, and if nothing fits, show the
// round. ClickCell relies on the theme returned here.
std::uint16_t Battle2::Screen::GetCellCursor(const Point& mouse, std::string& status) {
  status.clear();
  const std::int16_t index = arena_.GetBoard().GetIndexAbsPosition(mouse);
  Stats* troop = current_;
  if (index >= 0 && troop) {
    const Board& board = arena_.GetBoard();
    if (const Stats* other = arena_.GetTroopByCell(index)) {
      // A troop of the same colour can be viewed but not attacked. A hypnotized one is the
      // exception and goes on to the attack tests below.
      if (other->GetColor() == troop->GetColor() && !other->Modes(SPELL_HYPNOTIZE)) {
        status = WithName("View %{monster} info.", "%{monster}", other->GetName());
        return Cursor::WAR_INFO;
      }
      // A shooter with an enemy next to it drops through to the hand-to-hand test instead.
      if (troop->isArchers() && !troop->HasAdjacentEnemy()) {
        status = WithName("Shot %{monster} (%{count} shot(s) left)", "%{monster}", other->GetName());
        String::Replace(status, "%{count}", troop->GetShots());
        // The broken arrow tells the player about the penalty; ClickCell sends the same attack for
        // both themes.
        return other->GetShotPenalty(*troop) ? Cursor::WAR_BROKENARROW : Cursor::WAR_SHOOT;
      }
      // The part of the hex under the mouse names the side to strike from. With the mouse in the
      // left part of the target, near is the cell to the target's left, where the attacker has to
      // stand.
      const std::uint8_t direction = GetHexPart(board[index].GetPos(), mouse);
      const std::uint16_t sword = GetSwordCursor(direction);
      if (sword && Board::isValidDirection(index, direction)) {
        const std::uint16_t near = Board::GetIndexDirection(index, direction);
        // The attacker can strike from near if the search reached it or if it stands there
        // already. For a wide troop that includes its tail cell. If none of this holds, the code
        // falls through to the round text.
        if (board[near].GetDirection() != kNotReached || near == troop->GetPosition() ||
            (troop->isWide() && near == troop->GetTailCell())) {
          status = WithName("Attack %{monster}", "%{monster}", other->GetName());
          return sword;
        }
      }
    } else if (board[index].isPassableForTroop(*troop, false) && board[index].GetDirection() != kNotReached) {
      status = WithName(troop->isFlyingNow() ? "Fly %{monster} here." : "Move %{monster} here.", "%{monster}",
                        troop->GetName());
      return troop->isFlyingNow() ? Cursor::WAR_FLY : Cursor::WAR_MOVE;
    }
  }
  status = _("Turn %{turn}");
  String::Replace(status, "%{turn}", arena_.GetRound());
  return Cursor::WAR_NONE;
}

// Turns the theme into commands. Cases that break out of the switch also push the end of the turn.
// Those that return, for viewing a troop or for a missing target, leave the turn open.
void Battle2::Screen::ClickCell(std::uint16_t theme, std::int16_t index, CommandList& actions) {
  Stats* troop = current_;
  if (index < 0 || !troop) return;
  const std::uint16_t cell = static_cast<std::uint16_t>(index);
  Stats* other = arena_.GetTroopByCell(cell);
  switch (theme) {
    case Cursor::WAR_MOVE:
    case Cursor::WAR_FLY:
      actions.PushMove(*troop, cell);
      break;
    case Cursor::WAR_SHOOT:
    case Cursor::WAR_BROKENARROW:
      if (!other) return;
      // A shot has no side to strike from, so the direction is 0; the hand-to-hand case below
      // passes a real one.
      actions.PushAttack(*troop, *other, cell, 0);
      break;
    case Cursor::WAR_INFO:
      if (other) Dialog::TroopInfo(other->GetTroop(), Dialog::TROOP_INFO_BUTTONS | Dialog::TROOP_INFO_DISMISS_DISABLED);
      redraw_ = true;
      return;
    default: {
      const std::uint8_t direction = GetDirectionFromCursor(theme);
      // A theme without a direction ends here and nothing is pushed. The neighbour has to be valid
      // before its index is worked out on the next line.
      if (direction == UNKNOWN || !other || !Board::isValidDirection(cell, direction)) return;
      const std::uint16_t near = Board::GetIndexDirection(cell, direction);
      // The attacker walks up first unless its head is already on that cell. If near is a wide
      // troop's tail cell, the move is still pushed, since only the head is compared.
      if (near != troop->GetPosition()) actions.PushMove(*troop, near);
      // The direction so far points from the target to the attacker, while the attack needs the
      // opposite one. Striking from the target's left becomes an attack towards the right.
      actions.PushAttack(*troop, *other, cell, Board::GetReflectDirection(direction));
      break;
    }
  }
  actions.PushEndTurn(*troop);
  turn_done_ = true;
}

void Battle2::Screen::PressRightCell(std::uint16_t /*theme*/, std::int16_t index, CommandList& actions) {
  if (index < 0) return;
  const Stats* other = arena_.GetTroopByCell(static_cast<std::uint16_t>(index));
  if (!other) return;
  const std::uint8_t directions = GetAttackDirections(static_cast<std::uint16_t>(index));
  // The plain info popup is for the player's own troops, for play without the tap mode and for
  // enemies that cannot be struck from any side.
  if (other->GetColor() == Settings::Get().CurrentColor() || !Settings::Get().ExtPocketTapMode() || !directions) {
    Dialog::TroopInfo(other->GetTroop(), Dialog::TROOP_INFO_POPUP | Dialog::TROOP_INFO_DISMISS_DISABLED);
    return;
  }
  // A long tap on an enemy within reach: the player picks the side to strike from.
  const Rect cell = other->GetCellRect();
  const std::uint16_t theme = Dialog::ChooseAttackDirection(Point(cell.x, cell.y), directions);
  redraw_ = true;
  // The range covers just the sword themes. Any other answer from the dialog counts as a wish to
  // see the troop's info.
  if (theme >= Cursor::SWORD_BOTTOMLEFT && theme <= Cursor::SWORD_BOTTOMRIGHT)
    ClickCell(theme, index, actions);
  else
    Dialog::TroopInfo(other->GetTroop(), Dialog::TROOP_INFO_BUTTONS | Dialog::TROOP_INFO_DISMISS_DISABLED);
}

// Collects the sides from which the current troop could strike the cell, one flag per direction,
// so two open sides give both flags joined. The reach test is the same as in GetCellCursor, and
// the two have to stay in step. Without a current troop the result is 0.
std::uint8_t Battle2::Screen::GetAttackDirections(std::uint16_t cell) const {
  if (!current_) return 0;
  std::uint8_t directions = 0;
  const Board& board = arena_.GetBoard();
  for (const direction_t direction : kDirections) {
    if (!Board::isValidDirection(cell, direction)) continue;
    const std::uint16_t near = Board::GetIndexDirection(cell, direction);
    if (board[near].GetDirection() != kNotReached || near == current_->GetPosition() ||
        (current_->isWide() && near == current_->GetTailCell()))
      directions |= direction;
  }
  return directions;
}

// Handles input while a spell waits for its target. A right press drops the spell and pushes
// nothing, which hands the next pass back to the normal turn input.
void Battle2::Screen::HandleSpellTargetInput(Stats& /*troop*/, CommandList& actions, std::string& status) {
  LocalEvent& le = LocalEvent::Get();
  if (le.MousePressRight()) {
    spell_ = Spell();
    teleport_source_ = -1;
    return;
  }
  const Point mouse = le.GetMouseCursor();
  if (!le.MouseCursor(board_)) {
    SetCursor(Cursor::WAR_NONE);
    return;
  }
  const std::uint16_t theme = GetSpellCursor(mouse, status);
  SetCursor(theme);
  // WAR_NONE stands for a cell the spell cannot be cast on, so a click there is ignored and the
  // spell stays chosen.
  if (theme == Cursor::WAR_NONE || !le.MouseClickLeft()) return;
  const std::int16_t index = arena_.GetBoard().GetIndexAbsPosition(mouse);
  if (index < 0) return;
  if (log_) {
    const HeroBase* commander = arena_.GetCurrentCommander();
    std::string text = _("%{color} cast spell: %{spell}");
    String::Replace(text, "%{color}", Color::String(commander ? commander->GetColor() : 0));
    String::Replace(text, "%{spell}", spell_.GetName());
    log_->AddMessage(text);
  }
  if (theme == GetSpellCursorTheme(Spell::TELEPORT)) {
    // Teleport takes two clicks. The first stores the troop's cell and returns with spell_ still
    // set; the second gives the landing cell and pushes the command.
    if (teleport_source_ < 0) {
      teleport_source_ = index;
      return;
    }
    actions.PushTeleport(static_cast<std::uint16_t>(teleport_source_), static_cast<std::uint16_t>(index));
    teleport_source_ = -1;
  } else if (theme == GetSpellCursorTheme(Spell::MIRROR_IMAGE)) {
    actions.PushMirrorImage(static_cast<std::uint16_t>(index));
  } else {
    actions.PushCast(spell_.GetID(), static_cast<std::uint16_t>(index));
  }
  // With spell_ cleared, the next turn starts with normal input. No end of turn is pushed with the
  // cast, so the loop is left while the troop may still be asked for its move.
  spell_ = Spell();
  turn_done_ = true;
}

std::uint16_t Battle2::Screen::GetSpellCursor(const Point& mouse, std::string& status) {
  std::string message = _("Select Spell Target");
  const std::int16_t index = arena_.GetBoard().GetIndexAbsPosition(mouse);
  if (index >= 0 && current_ && spell_.isValid()) {
    const std::uint16_t cell = static_cast<std::uint16_t>(index);
    const Stats* target = arena_.GetTroopByCell(cell);
    // On an empty cell, a resurrection spell looks for the troop that fell there last and aims at
    // that one.
    if (!target && arena_.isAllowResurrectFromGraveyard(spell_, cell)) target = arena_.GetLastTroopFromGraveyard(cell);
    message = _("Invalid Teleport Destination");
    if (teleport_source_ < 0) {
      if (target && target->AllowSpell(spell_, current_->GetCommander())) {
        status = WithName("Cast %{spell} on %{monster}", "%{spell}", spell_.GetName());
        String::Replace(status, "%{monster}", target->GetName());
        return GetSpellCursorTheme(spell_.GetID());
      }
      // A spell meant for troops needs a fitting troop under the mouse. One that is aimed at the
      // ground accepts any cell of the board.
      if (spell_.isApplyToFriends() || spell_.isApplyToEnemies() || spell_.isApplyToAnyTroops()) {
        message = _("Select Spell Target");
      } else {
        status = WithName("Cast %{spell}", "%{spell}", spell_.GetName());
        return GetSpellCursorTheme(spell_.GetID());
      }
    } else if (const Stats* source = arena_.GetTroopByCell(static_cast<std::uint16_t>(teleport_source_));
               source && !target && arena_.GetTeleportLanding(*source, cell) != kNoCell) {
      // The troop being teleported must fit, not the one whose turn it is.
      status = _("Teleport Here");
      return GetSpellCursorTheme(Spell::TELEPORT);
    }
  }
  status = message;
  return Cursor::WAR_NONE;
}

// One entry for the hot keys, the small screen's book and the portrait dialog. Any other action
// value does nothing.
void Battle2::Screen::HandleHeroAction(std::uint8_t action, CommandList& actions) {
  Stats* troop = current_;
  if (!troop) return;
  // A hypnotized troop plays for the other side: its book, its flight and its gold are not this player's.
  if (troop->Modes(SPELL_HYPNOTIZE)) return;
  HeroBase* commander = troop->GetCommander();
  switch (action) {
    case HERO_CAST:
      if (commander) ChooseHeroSpell(*commander, actions);
      break;
    case HERO_RETREAT:
      if (!commander || !arena_.CanRetreat(troop->GetColor())) return;
      if (Dialog::TextMessage("", _("Are you sure you want to retreat?"), Font::NORMAL, Answer::YES | Answer::NO) ==
          Answer::YES) {
        actions.PushRetreat();
        actions.PushEndTurn(*troop);
        turn_done_ = true;
      }
      break;
    case HERO_SURRENDER:
      if (arena_.CanSurrender(troop->GetColor())) OfferSurrender(*troop, actions);
      break;
    default:
      break;
  }
}

void Battle2::Screen::ChooseHeroSpell(HeroBase& commander, CommandList& actions) {
  if (!commander.HasSpellBook()) {
    Dialog::TextMessage("", _("No spells to cast."), Font::NORMAL, Answer::OK);
    return;
  }
  std::string reason;
  // Asked with an empty spell first, to learn whether casting is barred altogether before the book
  // opens. The chosen spell is checked again below.
  if (arena_.isDisableCastSpell(Spell(), &reason)) {
    Dialog::TextMessage("", reason, Font::NORMAL, Answer::OK);
    return;
  }
  const Spell spell = commander.ChooseSpell(HeroBase::SPELLS_COMBAT, true);
  if (!spell.isValid()) return;
  // The string is used for a second round of checks, and the last branch shows it whenever it is
  // not empty.
  reason.clear();
  if (arena_.isDisableCastSpell(spell, &reason)) {
    Dialog::TextMessage("", reason, Font::NORMAL, Answer::OK);
  } else if (commander.MayCastSpell(spell, &reason)) {
    // A spell without a target is pushed at once with kNoCell. For others only spell_ is set, and
    // the turn loop then switches to targeting by itself.
    if (spell.isApplyWithoutTarget()) {
      actions.PushCast(spell.GetID(), kNoCell);
      turn_done_ = true;
      redraw_ = true;
    } else {
      spell_ = spell;
      teleport_source_ = -1;
    }
  } else if (!reason.empty()) {
    Dialog::TextMessage(_("Error"), reason, Font::NORMAL, Answer::OK);
  }
}

// Shows the price of the player's own army and takes the gold check after the player agrees. With
// a price of 2500 and 2400 gold, the message appears, nothing is pushed and the turn goes on.
void Battle2::Screen::OfferSurrender(Stats& troop, CommandList& actions) {
  const std::uint32_t player = Settings::Get().CurrentColor();
  const bool attacker = arena_.GetAttacker().GetColor() == player;
  const Army& own = attacker ? arena_.GetAttacker() : arena_.GetDefender();
  const HeroBase* opponent = attacker ? arena_.GetDefender().GetCommander() : arena_.GetAttacker().GetCommander();
  // The dialog shows the opposing commander, so there is no offer to a side without one.
  if (!opponent) return;
  const std::uint32_t price = own.GetSurrenderCost();
  if (!DialogSurrender(*opponent, price)) return;
  if (world.GetKingdom(player).GetFunds().gold >= static_cast<std::int32_t>(price)) {
    actions.PushSurrender();
    actions.PushEndTurn(troop);
    turn_done_ = true;
  } else {
    Dialog::TextMessage("", _("You don't have enough gold!"), Font::NORMAL, Answer::OK);
  }
}

void Battle2::Screen::OpenSettings() {
  settings_.ShowPressed();
  DialogSettings();
  settings_.ShowReleased();
  redraw_ = true;
}

// Pushes the switch for the current troop's colour and leaves the loop without an end of turn
// command.
void Battle2::Screen::SwitchAutoBattle(CommandList& actions) {
  auto_.ShowPressed();
  if (current_) actions.PushAutoBattle(current_->GetColor());
  Cursor::Get().SetTheme(kTurnDoneCursor);
  turn_done_ = true;
  redraw_ = true;
  auto_.ShowReleased();
}
