/*
 * Plays battle events on the screen as blocking loops: a routine sets up the scene, waits for a
 * frame, redraws and steps the creature until its animation ends. The scene reaches the drawing
 * code through shared members such as current_, moving_, flying_, move_target_ and
 * catapult_frame_, so they must be set before a redraw and the pointers dropped when the scene is
 * over. WaitFrame paces the loops and ends them when event handling stops. A blow takes two calls,
 * the strike and then its result; damage must be applied before the second, because the defender's
 * validity there chooses between wince and death.
 */
#include <SDL.h>

#include <cmath>

#include "actors/castle.h"
#include "actors/hero_base.h"
#include "battle/battlefield.h"
#include "battle/catapult.h"
#include "battle/line_points.h"
#include "battle/screen/battle_layout.h"
#include "battle/screen/battle_screen.h"
#include "battle/stats.h"
#include "battle/tower.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/rand.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "rules/monster.h"

namespace {
constexpr std::uint32_t kPauseAfterBlow = 200;     // ms
constexpr std::uint32_t kPauseAfterRainbow = 400;  // ms

// The text is translated before the pattern is filled in, because the translation is looked up by
// the unchanged English text. With the name already inside, the lookup would find no entry.
std::string Named(const char* text, const char* pattern, const std::string& name) {
  std::string result = _(text);
  String::Replace(result, pattern, name);
  return result;
}

Point Corner(const Rect& rect) { return Point(rect.x, rect.y); }

bool isDrawableIcn(int icn) { return icn != ICN::UNKNOWN; }
}  // namespace

// Odd steps return to rest, so the picture jumps out and back instead of drifting away. Even steps
// pick one of four diagonals at random: with amplitude 10, step 0 may give (-10, 10), and step 1
// gives (0, 0).
Point Battle2::ShakeOffset(int step, int amplitude) {
  if (step % 2 != 0) return Point(0, 0);
  const int d = amplitude;
  switch (Rand::Get(1, 4)) {
    case 1:
      return Point(d, d);
    case 2:
      return Point(-d, -d);
    case 3:
      return Point(-d, d);
    default:
      return Point(d, -d);
  }
}

// Approximates an arc by four straight segments through two bulge points. These lie halfway across
// but three quarters of the way up, which lifts the path above a straight line. From (90, 220) to
// apex (300, 20) the first bulge is x = 90 + 210 / 2 = 195, y = 220 - 3 * 200 / 4 = 70, where a
// straight line would be at 120. Horizontal distances are absolute and added, so the path is meant
// to run left to right under an apex higher than both ends.
void Battle2::GetArcPoints(const Point& from, const Point& to, const Point& apex, std::uint16_t step,
                           std::vector<Point>& points) {
  const Point first(static_cast<std::int16_t>(from.x + std::abs(apex.x - from.x) / 2),
                    static_cast<std::int16_t>(from.y - 3 * std::abs(apex.y - from.y) / 4));
  const Point second(static_cast<std::int16_t>(apex.x + std::abs(to.x - apex.x) / 2),
                     static_cast<std::int16_t>(to.y - 3 * std::abs(to.y - apex.y) / 4));
  GetLinePoints(from, first, step, points);
  GetLinePoints(first, apex, step, points);
  GetLinePoints(apex, second, step, points);
  GetLinePoints(second, to, step, points);
}

// Returns true when the next frame is due and false when event handling ends, which callers take
// as a signal to stop their loop. AnimateOpponents runs on each pass, so it keeps going while a
// creature's animation waits.
bool Battle2::Screen::WaitFrame(std::uint8_t delay) {
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    AnimateOpponents();
    if (Game::DelayExpired(static_cast<Game::delay_t>(delay))) return true;
  }
  return false;
}

// Shows one extra sprite on top of a complete redraw, so the sprite's former place is wiped
// without any bookkeeping. The coordinates are those of the display. The cursor is hidden while
// drawing so that it is neither painted over nor left behind.
void Battle2::Screen::RedrawWith(const Sprite& sprite, std::int16_t x, std::int16_t y) {
  Cursor::Get().Hide();
  DrawAll();
  Display::Get().Blit(sprite, x, y);
  Cursor::Get().Show();
  Display::Get().Flip();
}

// Anchors a spell sprite to the middle of the creature's cell, or for a wide creature to the cell
// edge that depends on its facing. A narrow troop at cell.x 100 with width 44 and sprite.x -20
// gets 100 + 22 - 20 = 102. A mirrored sprite is moved one cell width further left, to 58.
Point Battle2::Screen::GetSpellSpritePoint(const Stats& troop, const Sprite& sprite, bool mirror) const {
  const Rect& cell = arena_.GetBoard()[troop.GetPosition()].GetPos();
  const int across = troop.isWide() ? (troop.isFacingLeft() ? cell.w : 0) : cell.w / 2;
  return Point(static_cast<std::int16_t>(cell.x + across + sprite.x - (mirror ? cell.w : 0)),
               static_cast<std::int16_t>(cell.y + cell.h / 2 + sprite.y));
}

void Battle2::Screen::PlaySound(int m82) const {
  if (m82 != M82::UNKNOWN && Settings::Get().Sound()) AGG::PlaySound(static_cast<M82::m82_t>(m82));
}

// Blocks until the state has been shown to its end. The state is started even when it has no
// frames, so a caller that wants to keep the previous pose must check the frame count first, as
// AnimateAttack does for the blow itself.
void Battle2::Screen::PlayState(Stats& troop, std::uint8_t state, std::uint8_t delay) {
  troop.StartAnimation(state);
  // A state the creature has no frames for draws nothing.
  if (troop.GetStateFrames(state).count == 0) return;
  while (WaitFrame(delay)) {
    Redraw();
    // The check stands between drawing and stepping, so the last frame is shown before the loop
    // ends.
    if (troop.isAnimationDone()) return;
    troop.StepAnimation(false);
  }
}

// Sets redraw_ instead of drawing here, so the call is cheap and can be made in the middle of an
// animation. A logged text is followed by an empty unlogged one, in that order.
void Battle2::Screen::SetStatus(const std::string& text, bool log) {
  if (log) {
    status_.SetMessage(text, true);
    status_.SetMessage("", false);
  } else {
    status_.SetMessage(text, false);
  }
  redraw_ = true;
}

void Battle2::Screen::AddLogMessage(const std::string& text) {
  if (log_) log_->AddMessage(text);
}

// The active creature is dropped before the last redraw, so the closing picture is drawn without
// one. The fade is left out on a small screen.
void Battle2::Screen::ShowBattleEnd() {
  Cursor::Get().SetTheme(Cursor::WAR_POINTER);
  current_ = nullptr;
  Redraw();
  if (!small_) {
    Display::Get().Fade(100);
    Display::Get().Flip();
  }
}

// Leaves moving_ set on return, so that consecutive steps join without an idle pose between them;
// AnimateMoveEnd must follow the last step to clear it. A cell off the board is ignored, because
// it would index past the board's end.
void Battle2::Screen::AnimateMoveStep(Stats& troop, std::uint16_t cell) {
  if (cell >= kBoardSize) return;
  // The move command has turned the troop already; the screen only shows the step.
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  current_ = nullptr;
  moving_ = &troop;
  move_target_ = Corner(arena_.GetBoard()[cell].GetPos());
  PlaySound(troop.GetMoveSound());
  PlayState(troop, AS_MOVE, Game::BATTLE_FRAME_DELAY);
}

void Battle2::Screen::AnimateMoveEnd(Stats& troop) {
  current_ = nullptr;
  flying_ = nullptr;
  moving_ = nullptr;
  troop.StartAnimation(AS_IDLE);
  Redraw();
}

// Flies in three phases: take-off with AS_FLY1 towards the first point, one round of AS_FLY2 for
// each later point, and landing with AS_FLY3. moving_ marks the troop during take-off and landing,
// flying_ in between, and one is cleared before the other is set. Unlike a walking step, this also
// changes the troop's position and returns it to idle.
void Battle2::Screen::AnimateFly(Stats& troop, std::uint16_t cell) {
  if (cell >= kBoardSize) return;
  const Board& board = arena_.GetBoard();
  const Point from = Corner(board[troop.GetPosition()].GetPos());
  const Point to = Corner(board[cell].GetPos());
  // The stride is 80 for a wide creature and 40 for others, halved on a small screen to 40 and 20.
  // A longer stride means fewer points and so fewer rounds of AS_FLY2.
  const std::uint16_t step = static_cast<std::uint16_t>((troop.isWide() ? 80 : 40) / (small_ ? 2 : 1));
  std::vector<Point> points;
  GetLinePoints(from, to, step, points);
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  current_ = nullptr;
  // With no points the take-off stays at the start, and the loop below, which begins at index 1,
  // does nothing.
  move_target_ = points.empty() ? from : points.front();
  move_origin_ = from;
  moving_ = &troop;
  PlayState(troop, AS_FLY1, Game::BATTLE_FRAME_DELAY);
  moving_ = nullptr;
  move_origin_ = move_target_;
  flying_ = &troop;
  for (std::size_t i = 1; i < points.size(); ++i) {
    move_target_ = points[i];
    PlaySound(troop.GetMoveSound());
    PlayState(troop, AS_FLY2, Game::BATTLE_FRAME_DELAY);
    // The next leg starts where this one ended; otherwise the creature would jump back to an older
    // origin.
    move_origin_ = move_target_;
  }
  // The position changes before the landing is played, so AS_FLY3 is drawn with the troop already
  // belonging to its new cell.
  troop.SetPosition(cell);
  flying_ = nullptr;
  move_target_ = to;
  moving_ = &troop;
  PlayState(troop, AS_FLY3, Game::BATTLE_FRAME_DELAY);
  moving_ = nullptr;
  troop.StartAnimation(AS_IDLE);
}

void Battle2::Screen::AnimateAttack(Stats& attacker, Stats& defender, const std::vector<TargetInfo>& targets) {
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  const Board& board = arena_.GetBoard();
  const Rect& from = board[attacker.GetPosition()].GetPos();
  const Rect& to = board[defender.GetPosition()].GetPos();
  current_ = nullptr;
  moving_ = &attacker;
  move_target_ = Corner(from);
  // Screen y grows downwards, so a smaller y means the target is above: AS_ATTK1 strikes up,
  // AS_ATTK2 level and AS_ATTK3 down.
  std::uint8_t direction = to.y < from.y ? AS_ATTK1 : to.y > from.y ? AS_ATTK3 : AS_ATTK2;
  std::uint8_t preparation = AS_ATTK0;
  const bool shoots = attacker.isArchers() && !attacker.HasAdjacentEnemy();
  const int dx = from.x - to.x;
  const int dy = from.y - to.y;
  if (attacker.isBreathAttack() && targets.size() == 2) {
    // A breath that reaches two targets uses the shooting states with the same direction. The
    // subtraction keeps the offset, so AS_ATTK1 becomes AS_SHOT1; this relies on both groups of
    // states being numbered in the same order.
    direction = static_cast<std::uint8_t>(direction - AS_ATTK1 + AS_SHOT1);
    preparation = AS_SHOT0;
  }
  if (shoots) {
    // A shot counts as level up to a slope of 0.6: dx 100 and dy 60 still give AS_SHOT2, dy 61
    // gives AS_SHOT1 for a target above. A target straight above or below has dx 0 and gets a huge
    // slope in place of a division by zero.
    const double slope = dx == 0 ? 1e9 : std::fabs(static_cast<double>(dy) / dx);
    direction = slope <= 0.6 ? AS_SHOT2 : dy > 0 ? AS_SHOT1 : AS_SHOT3;
    preparation = AS_SHOT0;
  }
  if (attacker.Modes(MODE_LUCK)) ShowLuck(attacker);
  PlaySound(attacker.GetAttackSound());
  PlayState(attacker, preparation, Game::BATTLE_FRAME_DELAY);
  // A direction without frames is skipped here because PlayState would start the empty state
  // before noticing it.
  if (attacker.GetStateFrames(direction).count) PlayState(attacker, direction, Game::BATTLE_FRAME_DELAY);
  SDL_Delay(kPauseAfterBlow);

  if (shoots) {
    const ICN::icn_t missile = static_cast<ICN::icn_t>(attacker.GetMissileSprite());
    const Sprite& sprite = AGG::GetICN(missile, ICN::GetMissileFrame(missile, dx, dy), to.x < from.x);
    // The missile moves by its own width, but by at least 16, so a narrow arrow does not crawl
    // across the field in tiny steps.
    const std::uint16_t step = std::max<std::uint16_t>(sprite.GetWidth(), 16);
    const int drop = small_ ? attacker.GetMissileDrop(direction) / 2 : attacker.GetMissileDrop(direction);
    const Point start(static_cast<std::int16_t>(from.x + (attacker.isFacingLeft() ? (small_ ? -5 : -10) : from.w)),
                      static_cast<std::int16_t>(from.y + drop));
    const Point end(static_cast<std::int16_t>(to.x + (attacker.isFacingLeft() ? to.w : 0)), to.y);
    std::vector<Point> points;
    GetLinePoints(start, end, step, points);
    for (const Point& point : points) {
      if (!WaitFrame(Game::BATTLE_MISSILE_DELAY)) break;
      RedrawWith(sprite, point.x, point.y);
    }
  }
  // Both liches end their attack with a cloud over the defender, who winces under it. This comes
  // before moving_ is cleared, so the attacker keeps its place in the scene until the cloud is
  // gone.
  if (attacker.GetMonster().GetID() == Monster::LICH || attacker.GetMonster().GetID() == Monster::POWER_LICH)
    AnimateSpellOnTroop(defender, ICN::LICHCLOD, attacker.GetEffectSound(), true);
  moving_ = nullptr;
}

void Battle2::Screen::ShowLuck(Stats& troop) {
  if (troop.Modes(MODE_GOOD_LUCK)) {
    SetStatus(Named("Good luck shines on the  %{attacker}", "%{attacker}", troop.GetName()), true);
    PlaySound(M82::GOODLUCK);
    const Sprite& rainbow = AGG::GetICN(ICN::EXPMRL, 0);
    const Rect& cell = arena_.GetBoard()[troop.GetPosition()].GetPos();
    const int centre = troop.isWide() ? cell.x + (troop.isFacingLeft() ? cell.w : 0) : cell.x + cell.w / 2;
    const int idle_height =
        AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), troop.GetStateFrames(AS_IDLE).start).GetHeight();
    // The rainbow opens from its middle, three pixels wider per frame. For a picture 100 wide,
    // width 2 cuts the slice from x 49 and draws it at centre - 1, so slice and target stay
    // centred together.
    for (int width = 2; width < rainbow.GetWidth() && WaitFrame(Game::BATTLE_MISSILE_DELAY); width += 3) {
      Cursor::Get().Hide();
      DrawAll();
      const Rect slice(static_cast<std::int16_t>((rainbow.GetWidth() - width) / 2), 0,
                       static_cast<std::uint16_t>(width), rainbow.GetHeight());
      Display::Get().Blit(rainbow, slice, static_cast<std::int16_t>(centre - width / 2),
                          static_cast<std::int16_t>(cell.y + cell.h - rainbow.GetHeight() - idle_height));
      Cursor::Get().Show();
      Display::Get().Flip();
    }
    SDL_Delay(kPauseAfterRainbow);
  } else if (troop.Modes(MODE_BAD_LUCK)) {
    SetStatus(Named("Bad luck descends on the %{attacker}", "%{attacker}", troop.GetName()), true);
    PlaySound(M82::BADLUCK);
  }
}

// Plays the reactions of the targets side by side and returns when the slowest has finished. A
// living target with damage winces, a living one without damage only makes a sound, and one no
// longer valid dies. Entries without a defender are skipped. If nothing reacts, the loop ends at
// once and just the pause remains.
void Battle2::Screen::AnimateTargetsReaction(std::vector<TargetInfo>& targets) {
  int rise = small_ ? 20 : 50;
  current_ = nullptr;
  // Only the targets whose wince or death was started are stepped and waited for.
  std::vector<TargetInfo*> reacting;
  for (TargetInfo& target : targets) {
    Stats* troop = target.defender;
    if (!troop) continue;
    if (troop->isValid() && target.damage) {
      troop->StartAnimation(AS_WNCE);
      PlaySound(troop->GetWinceSound());
      reacting.push_back(&target);
    } else if (troop->isValid()) {
      PlaySound(M82::RSBRYFZL);
    } else {
      troop->StartAnimation(AS_KILL);
      PlaySound(troop->GetKillSound());
      reacting.push_back(&target);
      OpponentPortrait* portrait =
          troop->GetArmyColor() == arena_.GetAttacker().GetColor() ? left_.get() : right_.get();
      if (troop->GetColor() && portrait) portrait->SetAnimation(OpponentPortrait::LOSS);
    }
  }
  auto all_done = [&] {
    return std::all_of(reacting.begin(), reacting.end(), [](const TargetInfo* target) {
      // A state without frames counts as finished, or the wait could go on without end.
      return target->defender->isAnimationDone() || target->defender->GetStateFrameCount() == 0;
    });
  };
  // One full redraw per frame carries every target's rising count.
  while (!all_done() && WaitFrame(Game::BATTLE_FRAME_DELAY)) {
    Cursor::Get().Hide();
    DrawAll();
    for (TargetInfo* target : reacting) {
      const Stats& troop = *target->defender;
      if (!Settings::Get().ExtGameBattleShowDamage() || !target->killed) continue;
      const Rect& cell = arena_.GetBoard()[troop.GetPosition()].GetPos();
      const TextItem text('-' + std::to_string(target->killed), Font::YELLOW_SMALL);
      text.Blit(static_cast<std::int16_t>(cell.x + (troop.isWide() ? 0 : (cell.w - text.GetWidth()) / 2)),
                static_cast<std::int16_t>(cell.y - rise));
    }
    Cursor::Get().Show();
    Display::Get().Flip();
    for (TargetInfo* target : reacting) target->defender->StepAnimation(false);
    // The casualty count climbs as the creatures react: on a normal screen it is drawn 50, 60,
    // then 70 pixels above the cell.
    rise += small_ ? 5 : 10;
  }
  SDL_Delay(kPauseAfterBlow);
}

void Battle2::Screen::ShowAttackResult(Stats& attacker, const std::vector<TargetInfo>& targets) {
  // The reaction takes a changeable list while this one is constant, hence the copy. Its entries
  // still point to the same troops, so the animations start on the real creatures.
  std::vector<TargetInfo> copy = targets;
  AnimateTargetsReaction(copy);
  if (!targets.empty()) {
    std::uint32_t damage = 0;
    std::uint32_t killed = 0;
    for (const TargetInfo& target : targets) {
      damage += target.damage;
      killed += target.killed;
    }
    std::string text = Named("%{attacker} do %{damage} damage.", "%{attacker}", attacker.GetName());
    String::Replace(text, "%{damage}", static_cast<std::int32_t>(damage));
    if (killed) {
      text += " ";
      // Several targets may be of different kinds, so their losses are summed without a name: 2
      // and 3 killed give "5 creatures perish." A single target is named, in the form that fits
      // the count.
      if (targets.size() > 1) {
        std::string perish = killed == 1 ? _("one creature perishes.") : _("%{count} creatures perish.");
        String::Replace(perish, "%{count}", static_cast<std::int32_t>(killed));
        text += perish;
      } else {
        const Monster& monster = targets.front().defender->GetMonster();
        std::string perish = killed == 1 ? _("one %{defender} perishes.") : _("%{count} %{defender} perish.");
        String::Replace(perish, "%{count}", static_cast<std::int32_t>(killed));
        String::Replace(perish, "%{defender}", monster.GetNameForCount(killed));
        text += perish;
      }
    }
    SetStatus(text, true);
  }
  // The living go back to idle, while the dead are left in the last pose of AS_KILL.
  for (const TargetInfo& target : targets)
    if (target.defender && target.defender->isValid()) target.defender->StartAnimation(AS_IDLE);
  if (left_) left_->SetAnimation(OpponentPortrait::IDLE);
  if (right_) right_->SetAnimation(OpponentPortrait::IDLE);
  moving_ = nullptr;
  attacker.StartAnimation(AS_IDLE);
}

// Chooses the line by the attacker's kind and leaves the status as it was for a kind not listed.
// The strings are kept untranslated here because Named does the lookup.
void Battle2::Screen::ShowSpecialAttackMessage(Stats& attacker, Stats& defender) {
  const char* text = nullptr;
  switch (attacker.GetMonster().GetID()) {
    case Monster::CYCLOPS:
      text = "The %{name} are paralyzed by the Cyclopes!";
      break;
    case Monster::UNICORN:
      text = "The Unicorns attack blinds the %{name}!";
      break;
    case Monster::ARCHMAGE:
      text = "The Archmagi dispel all good spells on your %{name}!";
      break;
    case Monster::MUMMY:
    case Monster::ROYAL_MUMMY:
      text = "The Mummies' curse falls upon the %{name}!";
      break;
    case Monster::MEDUSA:
      text = "The Medusas gaze turns the %{name} to stone!";
      break;
    default:
      return;
  }
  SetStatus(Named(text, "%{name}", defender.GetName()), true);
}

// Plays a spell's frames once over the troop, blocking until the last. With wince the troop is
// stepped in the same loop and put back to idle at the end, even if its own animation is shorter
// or longer than the spell's. An unknown icn returns before the sound, so nothing is heard or
// shown.
void Battle2::Screen::AnimateSpellOnTroop(Stats& troop, int icn, int m82, bool wince) {
  if (!isDrawableIcn(icn)) return;
  const ICN::icn_t file = static_cast<ICN::icn_t>(icn);
  const bool mirror = file == ICN::SHIELD && troop.isFacingLeft();
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  if (wince) {
    current_ = nullptr;
    troop.StartAnimation(AS_WNCE);
  }
  PlaySound(m82);
  const Rect& area = window_.GetInnerArea();
  const std::uint16_t count = AGG::GetSpriteCount(file);
  for (std::uint16_t frame = 0; frame < count && WaitFrame(Game::BATTLE_SPELL_DELAY); ++frame) {
    const Sprite& sprite = AGG::GetICN(file, frame, mirror);
    const Point at = GetSpellSpritePoint(troop, sprite, mirror);
    Cursor::Get().Hide();
    DrawAll();
    // The bolt runs from the top middle of the battlefield to the point where this frame's spark
    // is drawn, so it is recomputed for each frame.
    if (file == ICN::SPARKS) DrawBoltLine(Point(static_cast<std::int16_t>(area.x + area.w / 2), area.y), at);
    Display::Get().Blit(sprite, at.x, at.y);
    Cursor::Get().Show();
    Display::Get().Flip();
    if (wince) troop.StepAnimation(false);
  }
  if (wince) {
    troop.StartAnimation(AS_IDLE);
    current_ = nullptr;
  }
}

void Battle2::Screen::ShowMorale(Stats& troop, bool good) {
  if (good) {
    SetStatus(Named("High morale enables the %{monster} to attack again.", "%{monster}", troop.GetName()), true);
    AnimateSpellOnTroop(troop, ICN::MORALEG, M82::GOODMRLE, false);
  } else {
    SetStatus(Named("Low morale causes the %{monster} to freeze in panic.", "%{monster}", troop.GetName()), true);
    AnimateSpellOnTroop(troop, ICN::MORALEB, M82::BADMRLE, true);
  }
}

void Battle2::Screen::ShowSkipMessage(Stats& troop) {
  std::string text;
  if (troop.Modes(MODE_HARD_SKIP)) {
    text = Named("%{name} skipping turn", "%{name}", troop.GetName());
    if (Settings::Get().ExtBattleSkipIncreaseDefense()) text += _(", and get +2 defense");
  } else {
    text = Named("%{name} waiting turn", "%{name}", troop.GetName());
  }
  SetStatus(text, true);
}

// The shot has three stages: the catapult's throw, the boulder's flight and the cloud at the
// target. catapult_frame_ runs through them all and is reset at the end, which returns the
// catapult to its resting picture.
void Battle2::Screen::AnimateCatapultShot(std::uint8_t target) {
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  PlaySound(M82::CATSND00);
  for (catapult_frame_ = 0; catapult_frame_ <= 5 && WaitFrame(Game::BATTLE_CATAPULT_DELAY); ++catapult_frame_) Redraw();
  const Rect& area = window_.GetInnerArea();
  const int half = small_ ? 2 : 1;
  const Point origin(area.x, area.y);
  const Point start(static_cast<std::int16_t>(origin.x + 90 / half), static_cast<std::int16_t>(origin.y + 220 / half));
  const Point apex(static_cast<std::int16_t>(origin.x + 300 / half), static_cast<std::int16_t>(origin.y + 20 / half));
  // Target positions are given for the normal screen and relative to the battlefield, so they are
  // halved first and moved by the origin afterwards. The other order would halve the origin as
  // well.
  Point end = Catapult::GetTargetPosition(target);
  if (small_) end = Point(static_cast<std::int16_t>(end.x / 2), static_cast<std::int16_t>(end.y / 2));
  end = Point(static_cast<std::int16_t>(end.x + origin.x), static_cast<std::int16_t>(end.y + origin.y));
  const Sprite& boulder = AGG::GetICN(ICN::BOULDER, 0);
  std::vector<Point> path;
  GetArcPoints(start, end, apex, std::max<std::uint16_t>(boulder.GetWidth(), 1), path);
  for (const Point& point : path) {
    if (!WaitFrame(Game::BATTLE_CATAPULT2_DELAY)) break;
    // The throw leaves the frame at 6, and flight and impact carry it on to 9 at most: a path of
    // two points gives 7 and 8, and the first cloud frame 9.
    if (catapult_frame_ < 9) ++catapult_frame_;
    RedrawWith(boulder, point.x, point.y);
  }
  PlaySound(M82::CATSND02);
  const ICN::icn_t impact = target == 9 ? ICN::SMALCLOD : ICN::LICHCLOD;
  for (std::uint16_t frame = 0; frame < AGG::GetSpriteCount(impact); ++frame) {
    if (!WaitFrame(Game::BATTLE_CATAPULT3_DELAY)) break;
    if (catapult_frame_ < 9) ++catapult_frame_;
    const Sprite& sprite = AGG::GetICN(impact, frame);
    RedrawWith(sprite, static_cast<std::int16_t>(end.x + sprite.x), static_cast<std::int16_t>(end.y + sprite.y));
  }
  catapult_frame_ = 0;
}

void Battle2::Screen::AnimateTurretShot(const Turret& turret, Stats& target) {
  current_ = nullptr;
  const Rect& area = window_.GetInnerArea();
  const Point position = turret.GetScreenPosition();
  const Point from(static_cast<std::int16_t>(position.x + area.x), static_cast<std::int16_t>(position.y + area.y));
  const Rect& cell = arena_.GetBoard()[target.GetPosition()].GetPos();
  PlaySound(M82::KEEPSHOT);
  // The missile frame follows the direction from turret to cell, and the sprite is mirrored when
  // the target stands to the left.
  const Sprite& sprite =
      AGG::GetICN(ICN::KEEP, ICN::GetMissileFrame(ICN::KEEP, from.x - cell.x, from.y - cell.y), cell.x < from.x);
  std::vector<Point> points;
  GetLinePoints(from, Point(static_cast<std::int16_t>(cell.x + cell.w), cell.y),
                std::max<std::uint16_t>(sprite.GetWidth(), 1), points);
  for (const Point& point : points) {
    if (!WaitFrame(Game::BATTLE_MISSILE_DELAY)) break;
    RedrawWith(sprite, point.x, point.y);
  }
}

void Battle2::Screen::ShowTurretResult(const Turret& /*turret*/, const TargetInfo& target) {
  std::vector<TargetInfo> targets{target};
  AnimateTargetsReaction(targets);
  std::string text = _("Tower do %{damage} damage.");
  String::Replace(text, "%{damage}", static_cast<std::int32_t>(target.damage));
  if (target.killed && target.defender) {
    std::string perish = target.killed == 1 ? _("one %{defender} perishes.") : _("%{count} %{defender} perish.");
    String::Replace(perish, "%{count}", static_cast<std::int32_t>(target.killed));
    String::Replace(perish, "%{defender}", target.defender->GetName());
    text += " " + perish;
  }
  SetStatus(text, true);
  if (target.defender && target.defender->isValid()) target.defender->StartAnimation(AS_IDLE);
  if (left_) left_->SetAnimation(OpponentPortrait::IDLE);
  if (right_) right_->SetAnimation(OpponentPortrait::IDLE);
  moving_ = nullptr;
}

// Lowering walks the frames down from kRaisedBridge and raising walks them up from kBridge, three
// in either case. The sound opens the lowering but closes the raising. Without a castle nothing
// happens.
void Battle2::Screen::AnimateDrawbridge(bool down) {
  const Castle* castle = arena_.GetCastle();
  if (!castle) return;
  const ICN::icn_t icn = ICN::GetSiegeCastleFromRace(castle->GetRace());
  const Rect& area = window_.GetInnerArea();
  if (down) PlaySound(M82::DRAWBRG);
  for (int i = 0; i < 3; ++i) {
    if (!WaitFrame(Game::BATTLE_BRIDGE_DELAY)) break;
    const Sprite& sprite =
        AGG::GetICN(icn, static_cast<std::uint16_t>(down ? SiegeFrame::kRaisedBridge - i : SiegeFrame::kBridge + i));
    RedrawWith(sprite, static_cast<std::int16_t>(area.x + sprite.x), static_cast<std::int16_t>(area.y + sprite.y));
  }
  if (!down) PlaySound(M82::DRAWBRG);
}

// First shakes a still picture of the field, then redraws the real scene with dust over the
// damaged parts. Since the shaking part uses the copy, no creature moves during it.
void Battle2::Screen::AnimateEarthquake(const std::vector<std::uint8_t>& targets) {
  const Rect& area = window_.GetInnerArea();
  // The bottom strip, 38 pixels or 19 on a small screen, is left out of the copy so that the
  // controls do not shake.
  const Rect shaken(area.x, area.y, area.w, static_cast<std::uint16_t>(area.h - (small_ ? 19 : 38)));
  Surface copy(shaken.w, shaken.h);
  copy.Blit(Display::Get(), shaken, 0, 0);
  current_ = nullptr;
  PlaySound(M82::ERTHQUAK);
  const int d = small_ ? 5 : 10;
  for (int step = 0; step < 18 && WaitFrame(Game::BATTLE_SPELL_DELAY); ++step) {
    const Point shake = ShakeOffset(step, d);
    Cursor::Get().Hide();
    Display::Get().Blit(copy, static_cast<std::int16_t>(shaken.x + shake.x),
                        static_cast<std::int16_t>(shaken.y + shake.y));
    // A shifted copy reaches up to 10 pixels beyond its area, so the controls and the border are
    // painted over the overlap.
    DrawControls();
    DrawBorder();
    Cursor::Get().Show();
    Display::Get().Flip();
  }
  PlaySound(M82::CATSND02);
  // Dust rises over every part of the castle that was hit.
  for (std::uint16_t frame = 0; frame < AGG::GetSpriteCount(ICN::LICHCLOD) && WaitFrame(Game::BATTLE_SPELL_DELAY);
       ++frame) {
    const Sprite& dust = AGG::GetICN(ICN::LICHCLOD, frame);
    Cursor::Get().Hide();
    DrawAll();
    for (const std::uint8_t target : targets) {
      Point at = Catapult::GetTargetPosition(target);
      if (small_) at = Point(static_cast<std::int16_t>(at.x / 2), static_cast<std::int16_t>(at.y / 2));
      Display::Get().Blit(dust, static_cast<std::int16_t>(shaken.x + at.x + dust.x),
                          static_cast<std::int16_t>(shaken.y + at.y + dust.y));
    }
    Cursor::Get().Show();
    Display::Get().Flip();
  }
  Redraw();
}

// The troop fades out at its old cell and fades in at the new one. The fading is done on a local
// sprite, so override_sprite_ must be cleared before returning or it would point to a dead object.
void Battle2::Screen::AnimateTeleport(Stats& troop, std::uint16_t cell) {
  Sprite copy =
      AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), troop.GetStateFrames(AS_IDLE).start, troop.isFacingLeft());
  override_sprite_ = &copy;
  current_ = &troop;
  PlaySound(M82::TELPTOUT);
  for (int alpha = 250; alpha >= 50 && WaitFrame(Game::BATTLE_SPELL_DELAY); alpha -= 20) {
    copy.SetAlpha(static_cast<std::uint8_t>(alpha));
    Redraw();
  }
  copy.SetAlpha(0);
  Redraw();
  // The position changes while the sprite is at alpha 0, so the jump itself cannot be seen.
  troop.SetPosition(cell);
  PlaySound(M82::TELPTIN);
  for (int alpha = 30; alpha <= 210 && WaitFrame(Game::BATTLE_SPELL_DELAY); alpha += 20) {
    copy.SetAlpha(static_cast<std::uint8_t>(alpha));
    Redraw();
  }
  override_sprite_ = nullptr;
  current_ = nullptr;
}

void Battle2::Screen::AnimateSummon(Stats& troop) {
  Sprite copy =
      AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), troop.GetStateFrames(AS_IDLE).start, troop.isFacingLeft());
  override_sprite_ = &copy;
  current_ = &troop;
  PlaySound(M82::SUMNELM);
  for (int alpha = 0; alpha <= 200 && WaitFrame(Game::BATTLE_SPELL_DELAY); alpha += 20) {
    copy.SetAlpha(static_cast<std::uint8_t>(alpha));
    Redraw();
  }
  override_sprite_ = nullptr;
  current_ = nullptr;
}

// Slides a picture of the troop to the given cell in strides of 5 pixels. The troop itself keeps
// its position; what moves is a sprite drawn over the scene.
void Battle2::Screen::AnimateMirrorImage(Stats& troop, std::uint16_t cell) {
  const Board& board = arena_.GetBoard();
  const Rect& from = board[troop.GetPosition()].GetPos();
  const Sprite& sprite =
      AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), troop.GetStateFrames(AS_IDLE).start, troop.isFacingLeft());
  std::vector<Point> points;
  GetLinePoints(Corner(from), Corner(board[cell].GetPos()), 5, points);
  PlaySound(M82::MIRRORIM);
  for (const Point& point : points) {
    if (!WaitFrame(Game::BATTLE_SPELL_DELAY)) break;
    // A creature facing left is placed by its right side, so the sprite's width and offset are
    // subtracted. With a cell 44 wide, a narrow one is measured from point.x + 22 and a wide one
    // from point.x + 66.
    const int x = troop.isFacingLeft()
                      ? point.x + (troop.isWide() ? from.w * 3 / 2 : from.w / 2) - sprite.GetWidth() - sprite.x
                      : point.x + (troop.isWide() ? -(from.w / 2) : from.w / 2) + sprite.x;
    RedrawWith(sprite, static_cast<std::int16_t>(x), static_cast<std::int16_t>(point.y + from.h + sprite.y - 10));
  }
  SetStatus(_("MirrorImage created"), true);
}

void Battle2::Screen::ShowMirrorImageEnded(Stats& /*image*/) { SetStatus(_("MirrorImage ended"), true); }
