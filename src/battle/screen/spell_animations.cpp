/*
 * Plays the pictures and sounds of spells on the battle screen and reports their results in the
 * status line. A cast is announced, the caster's portrait plays its gesture, and then the spell is
 * matched against special cases and two tables to find its animation. The frame loops are paced by
 * WaitFrame and stop early when it returns false. Animations that change a troop's look lend a
 * temporary sprite through override_sprite_ and point current_ at the troop, and they must take
 * the sprite back before they return. The result text and the return to idle poses are a separate
 * step with the same target list.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "actors/hero_base.h"
#include "battle/battlefield.h"
#include "battle/line_points.h"
#include "battle/screen/battle_screen.h"
#include "battle/stats.h"
#include "engine/display.h"
#include "engine/rand.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "rules/army.h"
#include "rules/spell.h"

namespace {
// The red of the blood lust and of the sky of Armageddon.
constexpr std::uint8_t kBloodLustColor = 216;

// ON_TARGETS draws the sprite on each target, and ON_TARGETS_WINCE also makes them flinch. AT_CELL
// draws one sprite at the aimed cell, and there the targets flinch too.
enum class Effect : std::uint8_t { ON_TARGETS, ON_TARGETS_WINCE, AT_CELL };

// One row per area spell. A spell without a row falls through to the animations for a single
// troop.
struct AreaEffect {
  std::uint8_t spell;
  Effect effect;
  ICN::icn_t icn;
};
// clang-format off
constexpr std::array<AreaEffect, 14> kAreaEffects{{
  {Spell::FIREBALL,     Effect::AT_CELL,          ICN::FIREBALL},
  {Spell::FIREBLAST,    Effect::AT_CELL,          ICN::FIREBAL2},
  {Spell::METEOR_SHOWER, Effect::AT_CELL,          ICN::METEOR},
  {Spell::MASS_CURE,     Effect::ON_TARGETS,       ICN::MAGIC01},
  {Spell::MASS_HASTE,    Effect::ON_TARGETS,       ICN::HASTE},
  {Spell::MASS_SLOW,     Effect::ON_TARGETS,       ICN::MAGIC02},
  {Spell::MASS_BLESS,    Effect::ON_TARGETS,       ICN::BLESS},
  {Spell::MASS_CURSE,    Effect::ON_TARGETS,       ICN::CURSE},
  {Spell::HOLY_WORD,     Effect::ON_TARGETS_WINCE, ICN::BLUEFIRE},
  {Spell::HOLY_SHOUT,    Effect::ON_TARGETS_WINCE, ICN::BLUEFIRE},
  {Spell::MASS_DISPEL,   Effect::ON_TARGETS,       ICN::MAGIC07},
  {Spell::DEATH_RIPPLE,  Effect::ON_TARGETS_WINCE, ICN::REDDEATH},
  {Spell::DEATH_WAVE,    Effect::ON_TARGETS_WINCE, ICN::REDDEATH},
  {Spell::MASS_SHIELD,   Effect::ON_TARGETS,       ICN::SHIELD},
}};

// One row per spell that shows a plain sprite on a single troop; wince tells whether the troop
// flinches under it.
struct TroopEffect {
  std::uint8_t spell;
  ICN::icn_t icn;
  bool wince;
};
// The last row has no sprite, and the lookup skips rows with ICN::UNKNOWN, so it matches no spell.
// The array size has to follow the number of rows.
constexpr std::array<TroopEffect, 16> kTroopEffects{{
  {Spell::CURE,          ICN::MAGIC01,  false},
  {Spell::HASTE,         ICN::HASTE,    false},
  {Spell::SLOW,          ICN::MAGIC02,  false},
  {Spell::BLIND,         ICN::BLIND,    false},
  {Spell::BLESS,         ICN::BLESS,    false},
  {Spell::STONESKIN,     ICN::STONSKIN, false},
  {Spell::STEELSKIN,     ICN::STELSKIN, false},
  {Spell::CURSE,         ICN::CURSE,    false},
  {Spell::ANTI_MAGIC,     ICN::MAGIC06,  false},
  {Spell::DISPEL_MAGIC,        ICN::MAGIC07,  false},
  {Spell::BERSERKER,     ICN::BERZERK,  false},
  {Spell::PARALYZE,      ICN::PARALYZE, false},
  {Spell::HYPNOTIZE,     ICN::HYPNOTIZ, false},
  {Spell::DRAGON_SLAYER,  ICN::DRAGSLAY, false},
  {Spell::SHIELD,        ICN::SHIELD,   false},
  {Spell::NONE,          ICN::UNKNOWN,  false},
}};
// clang-format on
}  // namespace

// Plays one cast from the message to the last frame. The order of the lookups matters: first
// spells that can play without a target, then those that need a first troop, and the plain table
// last. A spell found nowhere shows just its message and the caster's gesture.
void Battle2::Screen::AnimateSpellCast(const Spell& spell, std::uint16_t cell, const HeroBase* caster,
                                       const std::string& caster_name, std::vector<TargetInfo>& targets) {
  Stats* first = targets.empty() ? nullptr : targets.front().defender;
  std::string text;
  // The troop is named only if it stands on the aimed cell. A spell aimed at an empty cell leaves
  // the text empty, and the status line is not touched.
  if (first && first->GetPosition() == cell) {
    text = _("%{name} casts %{spell} on the %{troop}.");
    String::Replace(text, "%{troop}", first->GetName());
  } else if (spell.isApplyWithoutTarget()) {
    text = _("%{name} casts %{spell}.");
  }
  if (!text.empty()) {
    String::Replace(text, "%{name}", caster_name);
    String::Replace(text, "%{spell}", spell.GetName());
    SetStatus(text, true);
  }

  if (caster) {
    OpponentPortrait* portrait = caster->GetColor() == arena_.GetAttacker().GetColor() ? left_.get() : right_.get();
    if (portrait) {
      portrait->SetAnimation(OpponentPortrait::CASTING);
      // The gesture is played to its end before the spell itself appears. Without a portrait on
      // that side, this step is left out.
      while (!portrait->isFinished() && WaitFrame(Game::BATTLE_SPELL_DELAY)) {
        portrait->NextFrame(false);
        Redraw();
      }
    }
  }

  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  current_ = nullptr;
  const int sound = M82::GetFromSpell(spell.GetID());
  // These three come before the check for a first target, so they play even when the spell hits
  // nobody.
  switch (spell.GetID()) {
    case Spell::ARMAGEDDON:
      AnimateArmageddon();
      return;
    case Spell::ELEMENTAL_STORM:
      AnimateElementalStorm(targets);
      return;
    case Spell::COLD_RING:
      AnimateColdRing(cell, targets);
      return;
    default:
      break;
  }
  for (const AreaEffect& row : kAreaEffects) {
    if (row.spell != spell.GetID() || row.icn == ICN::UNKNOWN) continue;
    if (row.effect == Effect::AT_CELL)
      AnimateSpellAtCell(cell, targets, row.icn, sound);
    else
      AnimateSpellOnTargets(targets, row.icn, sound, row.effect == Effect::ON_TARGETS_WINCE);
    return;
  }

  // Everything from here on draws on one troop or starts from it, so an empty target list ends the
  // animation.
  if (!first) return;
  if (spell.isResurrect()) {
    AnimateResurrection(*first, spell);
    return;
  }
  switch (spell.GetID()) {
    case Spell::LIGHTNING_BOLT:
      AnimateLightningBolt(*first);
      return;
    case Spell::CHAIN_LIGHTNING:
      AnimateChainLightning(targets);
      return;
    case Spell::COLD_RAY:
      AnimateColdRay(*first);
      return;
    case Spell::DISRUPTING_RAY:
      AnimateDisruptingRay(*first);
      return;
    case Spell::MAGIC_ARROW:
      AnimateMagicArrow(*first);
      return;
    case Spell::BLOOD_LUST:
      AnimateBloodLust(*first);
      return;
    default:
      break;
  }
  for (const TroopEffect& row : kTroopEffects)
    if (row.spell == spell.GetID() && row.icn != ICN::UNKNOWN) {
      AnimateSpellOnTroop(*first, row.icn, sound, row.wince);
      return;
    }
}

// Every target at once, placed as on a single troop: at a two-cell troop's front, a shield turned with its bearer.
void Battle2::Screen::AnimateSpellOnTargets(std::vector<TargetInfo>& targets, ICN::icn_t icn, int m82, bool wince) {
  // The lambda holds references to local values. That works because AnimateSpellFrames calls it
  // only while it runs and does not keep it.
  AnimateSpellFrames(targets, icn, m82, wince, [&](std::uint16_t frame) {
    for (const TargetInfo& target : targets) {
      if (!target.defender) continue;
      const bool mirror = icn == ICN::SHIELD && target.defender->isFacingLeft();
      const Sprite& sprite = AGG::GetICN(icn, frame, mirror);
      const Point at = GetSpellSpritePoint(*target.defender, sprite, mirror);
      Display::Get().Blit(sprite, at.x, at.y);
    }
  });
}

// One sprite centred on the aimed cell; every target winces.
void Battle2::Screen::AnimateSpellAtCell(std::uint16_t cell, std::vector<TargetInfo>& targets, ICN::icn_t icn,
                                         int m82) {
  // Cell 0 stands in for a cell off the board merely to give the reference something to bind to.
  // The lambda then draws nothing, while the sound and the flinching still play.
  const Rect& pos = arena_.GetBoard()[cell < kBoardSize ? cell : 0].GetPos();
  AnimateSpellFrames(targets, icn, m82, true, [&](std::uint16_t frame) {
    if (cell >= kBoardSize) return;
    const Sprite& sprite = AGG::GetICN(icn, frame);
    // The sprite's own offset counts from the middle of the cell. For a cell at x 100 with width
    // 44 and an offset of -30, the sprite lands at 100 + 22 - 30 = 92.
    Display::Get().Blit(sprite, static_cast<std::int16_t>(pos.x + pos.w / 2 + sprite.x),
                        static_cast<std::int16_t>(pos.y + pos.h / 2 + sprite.y));
  });
}

// The common frame loop of the area spells: it starts the flinch, plays the sound, then repaints
// the battlefield for each frame and lets draw_frame add the spell on top. Targets without a
// defender are passed over.
void Battle2::Screen::AnimateSpellFrames(std::vector<TargetInfo>& targets, ICN::icn_t icn, int m82, bool wince,
                                         const std::function<void(std::uint16_t)>& draw_frame) {
  for (TargetInfo& target : targets)
    if (wince && target.defender) target.defender->StartAnimation(AS_WNCE);
  PlaySound(m82);
  for (std::uint16_t frame = 0; frame < AGG::GetSpriteCount(icn) && WaitFrame(Game::BATTLE_SPELL_DELAY); ++frame) {
    // The cursor is hidden before the painting and shown again before the flip, so it lies over
    // the spell's sprite and both appear at once.
    Cursor::Get().Hide();
    DrawAll();
    draw_frame(frame);
    Cursor::Get().Show();
    Display::Get().Flip();
    for (TargetInfo& target : targets)
      if (wince && target.defender) target.defender->StepAnimation(false);
  }
  // Every target goes back to idle, whether it flinched or not, and also when the loop stopped
  // early.
  for (TargetInfo& target : targets)
    if (target.defender) target.defender->StartAnimation(AS_IDLE);
}

void Battle2::Screen::AnimateLightningBolt(Stats& troop) {
  AnimateSpellOnTroop(troop, ICN::SPARKS, M82::GetFromSpell(Spell::LIGHTNING_BOLT), true);
}

// The bolts strike one after another in the order of the list, each with its full animation and
// sound.
void Battle2::Screen::AnimateChainLightning(std::vector<TargetInfo>& targets) {
  for (TargetInfo& target : targets)
    if (target.defender) AnimateLightningBolt(*target.defender);
}

void Battle2::Screen::AnimateColdRay(Stats& troop) {
  AnimateRay(troop, ICN::COLDRAY, M82::COLDRAY);
  // The ray has already played the spell's sound, so the cloud comes without one.
  AnimateSpellOnTroop(troop, ICN::ICECLOUD, M82::UNKNOWN, true);
}

void Battle2::Screen::AnimateDisruptingRay(Stats& troop) {
  AnimateRay(troop, ICN::DISRRAY, M82::DISRUPTR);
  AnimateDisruptedTroop(troop);
}

// The fallen troop rises: its death plays backwards before the spell's own sprite.
void Battle2::Screen::AnimateResurrection(Stats& troop, const Spell& spell) {
  PlaySound(M82::GetFromSpell(spell.GetID()));
  // A troop that is still standing has no death to play back, so it goes straight to the sprite.
  if (!troop.isValid()) {
    troop.ReverseAnimation();
    while (!troop.isAnimationDone() && WaitFrame(Game::BATTLE_SPELL_DELAY)) {
      troop.StepAnimation(false);
      Redraw();
    }
    // The second reversal puts the frames back in their forward order. Without it the troop's next
    // use of this animation would run backwards.
    troop.ReverseAnimation();
  }
  AnimateSpellOnTroop(troop, ICN::YINYANG, M82::UNKNOWN, false);
}

// Draws straight to the display and does not flip, so the line shows up with the caller's next
// flip.
void Battle2::DrawBoltLine(const Point& from, const Point& to) {
  Display& display = Display::Get();
  display.DrawLine(from, to, display.MapRGB(255, 255, 0));
}

// Sums the damage and the dead over all targets into one message, then returns the troops and
// portraits to rest. Two targets with 30 and 12 damage and 2 and 1 killed give "42 damage" and "3
// creatures perish". A damage spell that did no damage gets no message.
void Battle2::Screen::ShowSpellResult(const Spell& spell, std::vector<TargetInfo>& targets) {
  if (spell.isDamage()) {
    AnimateTargetsReaction(targets);
    std::uint32_t damage = 0;
    std::uint32_t killed = 0;
    for (const TargetInfo& target : targets) {
      damage += target.damage;
      killed += target.killed;
    }
    if (damage) {
      std::string text = spell.isUndeadOnly()  ? _("The %{spell} spell does %{damage} damage to all undead creatures.")
                         : spell.isAliveOnly() ? _("The %{spell} spell does %{damage} damage to all living creatures.")
                                               : _("The %{spell} does %{damage} damage.");
      String::Replace(text, "%{spell}", spell.GetName());
      String::Replace(text, "%{damage}", static_cast<std::int32_t>(damage));
      if (killed) {
        // The wording for a single death has no count in it, so the replacement below finds
        // nothing to change.
        std::string perish = killed == 1 ? _("one creature perishes.") : _("%{count} creatures perish.");
        String::Replace(perish, "%{count}", static_cast<std::int32_t>(killed));
        text += " " + perish;
      }
      SetStatus(text, true);
    }
  }
  status_.SetMessage(" ", false);
  // The fallen are left out: an idle pose would make them stand up again.
  for (const TargetInfo& target : targets)
    if (target.defender && target.defender->isValid()) target.defender->StartAnimation(AS_IDLE);
  // The cast left the caster's portrait in its casting animation, so both sides are set back to
  // idle here.
  if (left_) left_->SetAnimation(OpponentPortrait::IDLE);
  if (right_) right_->SetAnimation(OpponentPortrait::IDLE);
  moving_ = nullptr;
}

void Battle2::Screen::ShowSpellResisted(Stats& troop) {
  std::string text = _("The %{name} resist the spell!");
  String::Replace(text, "%{name}", troop.GetName());
  SetStatus(text, true);
}

// Gives the line a ray or missile follows, from the inner edge of the caster's portrait to the
// near upper corner of the target's cell. A left portrait at x 0, y 100, 60 wide and 80 high
// starts the line at (60, 140).
std::pair<Point, Point> Battle2::Screen::GetRayEnds(const Stats& troop) const {
  const Rect& cell = arena_.GetBoard()[troop.GetPosition()].GetPos();
  const HeroBase* caster = arena_.GetCurrentCommander();
  if (left_ && caster == &left_->GetCommander()) {
    const Rect& from = left_->GetArea();
    return {Point(static_cast<std::int16_t>(from.x + from.w), static_cast<std::int16_t>(from.y + from.h / 2)),
            Point(cell.x, cell.y)};
  }
  // Without a right portrait the line shrinks to the top edge of the target's own cell, so there
  // is still something to draw along.
  const Rect from = right_ ? right_->GetArea() : Rect(cell.x, cell.y, 0, 0);
  return {Point(from.x, static_cast<std::int16_t>(from.y + from.h / 2)),
          Point(static_cast<std::int16_t>(cell.x + cell.w), cell.y)};
}

// Lays the sprites of the file along the line, one per step, until the sprites or the points run
// out.
void Battle2::Screen::AnimateRay(Stats& troop, int icn, int m82) {
  const ICN::icn_t file = static_cast<ICN::icn_t>(icn);
  const auto [from, to] = GetRayEnds(troop);
  // The count is a divisor below, so a file without sprites must not give 0.
  const std::uint16_t count = std::max<std::uint16_t>(AGG::GetSpriteCount(file), 1);
  const int longer = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  std::vector<Point> points;
  // The step spreads the sprites over the longer side of the line. For 300 by 80 pixels and 10
  // sprites, it is 300 / 10 = 30. It is at least 1, for lines shorter than the number of sprites.
  GetLinePoints(from, to, static_cast<std::uint16_t>(std::max(1, longer / count)), points);
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  PlaySound(m82);
  // Each sprite stays: the ray builds up over the picture as it is.
  for (std::size_t i = 0; i < count && i < points.size() && WaitFrame(Game::BATTLE_SPELL_DELAY); ++i) {
    const Sprite& sprite = AGG::GetICN(file, static_cast<std::uint16_t>(i));
    Cursor::Get().Hide();
    Display::Get().Blit(sprite, static_cast<std::int16_t>(points[i].x - sprite.GetWidth() / 2),
                        static_cast<std::int16_t>(points[i].y - sprite.GetHeight() / 2));
    Cursor::Get().Show();
    Display::Get().Flip();
  }
}

// Shakes a grey picture of the troop from side to side for up to 20 steps, then restores the troop
// that was current before.
void Battle2::Screen::AnimateDisruptedTroop(Stats& troop) {
  Stats* previous = current_;
  const Sprite& idle = AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), troop.GetStateFrames(AS_IDLE).start);
  const std::int16_t x = idle.x;
  const std::int16_t y = idle.y;
  Sprite copy = Contours(troop).grey[troop.isFacingLeft()];
  // This points to a local sprite that Redraw uses in place of the troop's own. It has to be
  // cleared before the function returns, or the pointer would dangle.
  override_sprite_ = &copy;
  current_ = &troop;
  for (int step = 0; step < 20 && WaitFrame(Game::BATTLE_DISRUPTING_DELAY); ++step) {
    // Each offset is taken from the idle frame's x, not from the last step, so the troop does not
    // drift. With x at 5, it goes 6, 4, 6, 4.
    copy.SetOffset(static_cast<std::int16_t>(x + (step % 2 ? -1 : 1)), y);
    Redraw();
  }
  override_sprite_ = nullptr;
  current_ = previous;
}

void Battle2::Screen::AnimateMagicArrow(Stats& troop) {
  // The line starts at the commander's portrait, so without a commander nothing is shown.
  if (!arena_.GetCurrentCommander()) return;
  const auto [from, to] = GetRayEnds(troop);
  const Sprite& sprite =
      AGG::GetICN(ICN::ARCH_MSL, ICN::GetMissileFrame(ICN::ARCH_MSL, from.x - to.x, from.y - to.y), to.x < from.x);
  std::vector<Point> points;
  // The step is one sprite width, which makes the arrow advance by its own length each frame. The
  // lower bound of 1 keeps an empty sprite from giving a step of 0.
  GetLinePoints(from, to, std::max<std::uint16_t>(sprite.GetWidth(), 1), points);
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  PlaySound(M82::MAGCAROW);
  for (const Point& point : points) {
    if (!WaitFrame(Game::BATTLE_MISSILE_DELAY)) break;
    RedrawWith(sprite, point.x, point.y);
  }
}

// Tints the troop's idle picture red in 11 steps, with alpha running from 10 to 110. The red is a
// stencil of the troop's shape, so the ground around it keeps its colour.
void Battle2::Screen::AnimateBloodLust(Stats& troop) {
  const Sprite idle =
      AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), troop.GetStateFrames(AS_IDLE).start, troop.isFacingLeft());
  Sprite copy = idle;
  Surface silhouette;
  Surface::MakeStencil(silhouette, idle, idle.GetColor(kBloodLustColor));
  override_sprite_ = &copy;
  current_ = &troop;
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  PlaySound(M82::BLOODLUS);
  for (int alpha = 10; alpha <= 110 && WaitFrame(Game::BATTLE_SPELL_DELAY); alpha += 10) {
    silhouette.SetAlpha(static_cast<std::uint8_t>(alpha));
    // Each step starts from the untinted picture. Blitting onto the last result would add up the
    // layers and redden the troop too fast.
    copy = idle;
    copy.Blit(silhouette);
    Redraw();
  }
  // The sprite is local, so the pointer is cleared before it goes away.
  override_sprite_ = nullptr;
  current_ = nullptr;
}

// Reddens a still picture of the battlefield in 17 steps, with alpha from 10 to 170, and then
// shakes it under the full red for up to 20 more.
void Battle2::Screen::AnimateArmageddon() {
  const Rect& area = window_.GetInnerArea();
  // The strip at the bottom stays free of the veil: 36 rows, or 18 on the small screen. An inner
  // area 480 high gives a veil of 444.
  const Rect veil_area(area.x, area.y, area.w, static_cast<std::uint16_t>(area.h - (small_ ? 18 : 36)));
  Surface copy(veil_area.w, veil_area.h);
  copy.Blit(Display::Get(), veil_area, 0, 0);
  Surface red(veil_area.w, veil_area.h);
  red.Fill(red.GetColor(kBloodLustColor));
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  current_ = nullptr;
  PlaySound(M82::ARMGEDN);
  for (int alpha = 10; alpha <= 170 && WaitFrame(Game::BATTLE_SPELL_DELAY); alpha += 10) {
    red.SetAlpha(static_cast<std::uint8_t>(alpha));
    Cursor::Get().Hide();
    DrawAll();
    // The still picture covers what DrawAll has just painted, so the troops appear frozen. It also
    // gives the red a fresh ground, so that only the current alpha counts and not the sum of the
    // earlier ones.
    Display::Get().Blit(copy, veil_area.x, veil_area.y);
    Display::Get().Blit(red, veil_area.x, veil_area.y);
    DrawControls();
    Cursor::Get().Show();
    Display::Get().Flip();
  }
  const int d = small_ ? 5 : 10;
  for (int step = 0; step < 20 && WaitFrame(Game::BATTLE_SPELL_DELAY); ++step) {
    const Point shake = ShakeOffset(step, d);
    Cursor::Get().Hide();
    // The picture moves while the red layer stays where it is. The moved picture can reach past
    // the veil's area, so the controls and the border are painted again after it.
    Display::Get().Blit(copy, static_cast<std::int16_t>(veil_area.x + shake.x),
                        static_cast<std::int16_t>(veil_area.y + shake.y));
    Display::Get().Blit(red, veil_area.x, veil_area.y);
    DrawControls();
    DrawBorder();
    Cursor::Get().Show();
    Display::Get().Flip();
  }
}

// Covers the battlefield with storm tiles and runs through their frames five times while the
// targets flinch.
void Battle2::Screen::AnimateElementalStorm(std::vector<TargetInfo>& targets) {
  const Rect& area = window_.GetInnerArea();
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  current_ = nullptr;
  PlaySound(M82::GetFromSpell(Spell::ELEMENTAL_STORM));
  // The damage comes after the cast: every target the spell reaches flinches.
  for (TargetInfo& target : targets)
    if (target.defender) target.defender->StartAnimation(AS_WNCE);
  const std::uint16_t count = AGG::GetSpriteCount(ICN::STORM);
  for (int pass = 0; pass < 5; ++pass)
    for (std::uint16_t frame = 0; frame < count && WaitFrame(Game::BATTLE_SPELL_DELAY); ++frame) {
      const Sprite& tile = AGG::GetICN(ICN::STORM, frame);
      Cursor::Get().Hide();
      DrawAll();
      // A tile without width or height would never advance the loops below. Tiles that would reach
      // the right edge or the lowest 20 rows are left out: 640 pixels with tiles 200 wide give
      // columns at 0, 200 and 400.
      if (tile.GetWidth() && tile.GetHeight())
        for (int y = area.y; y + tile.GetHeight() < area.y + area.h - 20; y += tile.GetHeight())
          for (int x = area.x; x + tile.GetWidth() < area.x + area.w; x += tile.GetWidth())
            Display::Get().Blit(tile, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
      DrawControls();
      Cursor::Get().Show();
      Display::Get().Flip();
      for (TargetInfo& target : targets)
        if (target.defender) target.defender->StepAnimation(false);
    }
  for (TargetInfo& target : targets)
    if (target.defender) target.defender->StartAnimation(AS_IDLE);
}

void Battle2::Screen::AnimateColdRing(std::uint16_t cell, std::vector<TargetInfo>& targets) {
  // Checked before the board is indexed. Off the board there is no ring, no sound and no
  // flinching.
  if (cell >= kBoardSize) return;
  const Rect& pos = arena_.GetBoard()[cell].GetPos();
  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  current_ = nullptr;
  PlaySound(M82::GetFromSpell(Spell::COLD_RING));
  // The damage comes after the cast: every target the spell reaches flinches.
  for (TargetInfo& target : targets)
    if (target.defender) target.defender->StartAnimation(AS_WNCE);
  for (std::uint16_t frame = 0; frame < AGG::GetSpriteCount(ICN::COLDRING) && WaitFrame(Game::BATTLE_SPELL_DELAY);
       ++frame) {
    Cursor::Get().Hide();
    DrawAll();
    const Sprite& sprite = AGG::GetICN(ICN::COLDRING, frame);
    Display::Get().Blit(sprite, static_cast<std::int16_t>(pos.x + pos.w / 2 + sprite.x),
                        static_cast<std::int16_t>(pos.y + pos.h / 2 + sprite.y));
    // The file holds half of the ring, and the mirrored frame supplies the other half. With the
    // centre at x 122, an offset of 0 and a width of 50, the halves cover 122 to 172 and 72 to
    // 122, so they meet in the middle.
    const Sprite& mirrored = AGG::GetICN(ICN::COLDRING, frame, true);
    Display::Get().Blit(mirrored, static_cast<std::int16_t>(pos.x + pos.w / 2 - mirrored.x - mirrored.GetWidth()),
                        static_cast<std::int16_t>(pos.y + pos.h / 2 + mirrored.y));
    Cursor::Get().Show();
    Display::Get().Flip();
    // The flinch moves on one step per ring frame, so both run at the same pace.
    for (TargetInfo& target : targets)
      if (target.defender) target.defender->StepAnimation(false);
  }
  for (TargetInfo& target : targets)
    if (target.defender) target.defender->StartAnimation(AS_IDLE);
}
