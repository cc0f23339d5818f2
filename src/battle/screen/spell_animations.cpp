#include <array>

#include "actors/hero_base.h"
#include "battle/battlefield.h"
#include "battle/line_points.h"
#include "battle/screen/battle_screen.h"
#include "battle/stats.h"
#include "engine/display.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "rules/army.h"
#include "rules/spell.h"

namespace {
enum class Effect : std::uint8_t { ON_TARGETS, ON_TARGETS_WINCE, AT_CELL };

struct AreaEffect {
  std::uint8_t spell;
  Effect effect;
  ICN::icn_t icn;
};
// clang-format off
constexpr std::array<AreaEffect, 16> kAreaEffects{{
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
  {Spell::ARMAGEDDON,   Effect::ON_TARGETS_WINCE, ICN::UNKNOWN},
  {Spell::ELEMENTAL_STORM, Effect::ON_TARGETS_WINCE, ICN::STORM},
}};

struct TroopEffect {
  std::uint8_t spell;
  ICN::icn_t icn;
  bool wince;
};
constexpr std::array<TroopEffect, 21> kTroopEffects{{
  {Spell::LIGHTNING_BOLT, ICN::SPARKS,   true},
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
  {Spell::COLD_RAY,       ICN::ICECLOUD, true},
  {Spell::DISRUPTING_RAY, ICN::DISRRAY,  false},
  {Spell::MAGIC_ARROW,         ICN::ARCH_MSL, true},
  {Spell::COLD_RING,      ICN::COLDRING, true},
  {Spell::NONE,          ICN::UNKNOWN,  false},
}};
// clang-format on
}  // namespace

void Battle2::Screen::AnimateSpellCast(const Spell& spell, std::uint16_t cell, const HeroBase* caster,
                                       const std::string& caster_name, std::vector<TargetInfo>& targets) {
  Stats* first = targets.empty() ? nullptr : targets.front().defender;
  std::string text;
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
      while (!portrait->isFinished() && WaitFrame(Game::BATTLE_SPELL_DELAY)) {
        portrait->NextFrame(false);
        Redraw();
      }
    }
  }

  Cursor::Get().SetTheme(Cursor::WAR_NONE);
  current_ = nullptr;
  const int sound = M82::GetFromSpell(spell.GetID());
  for (const AreaEffect& row : kAreaEffects) {
    if (row.spell != spell.GetID() || row.icn == ICN::UNKNOWN) continue;
    const bool wince = row.effect != Effect::ON_TARGETS;
    for (TargetInfo& target : targets)
      if (wince && target.defender) target.defender->StartAnimation(AS_WNCE);
    PlaySound(sound);
    const Rect& pos = arena_.GetBoard()[cell < kBoardSize ? cell : 0].GetPos();
    for (std::uint16_t frame = 0; frame < AGG::GetSpriteCount(row.icn) && WaitFrame(Game::BATTLE_SPELL_DELAY);
         ++frame) {
      Cursor::Get().Hide();
      DrawAll();
      if (row.effect == Effect::AT_CELL && cell < kBoardSize) {
        const Sprite& sprite = AGG::GetICN(row.icn, frame);
        Display::Get().Blit(sprite, static_cast<std::int16_t>(pos.x + pos.w / 2 + sprite.x),
                            static_cast<std::int16_t>(pos.y + pos.h / 2 + sprite.y));
      } else {
        for (const TargetInfo& target : targets) {
          if (!target.defender) continue;
          const Rect& at = arena_.GetBoard()[target.defender->GetPosition()].GetPos();
          const Sprite& sprite = AGG::GetICN(row.icn, frame);
          Display::Get().Blit(sprite, static_cast<std::int16_t>(at.x + at.w / 2 + sprite.x),
                              static_cast<std::int16_t>(at.y + at.h / 2 + sprite.y));
        }
      }
      Cursor::Get().Show();
      Display::Get().Flip();
      for (TargetInfo& target : targets)
        if (wince && target.defender) target.defender->StepAnimation(false);
    }
    for (TargetInfo& target : targets)
      if (target.defender) target.defender->StartAnimation(AS_IDLE);
    return;
  }

  if (!first) return;
  if (spell.isResurrect()) {
    PlaySound(sound);
    AnimateSpellOnTroop(*first, ICN::YINYANG, M82::UNKNOWN, false);
    return;
  }
  if (spell.GetID() == Spell::CHAIN_LIGHTNING) {
    for (TargetInfo& target : targets)
      if (target.defender)
        AnimateSpellOnTroop(*target.defender, ICN::SPARKS, M82::GetFromSpell(Spell::LIGHTNING_BOLT), true);
    return;
  }
  for (const TroopEffect& row : kTroopEffects)
    if (row.spell == spell.GetID() && row.icn != ICN::UNKNOWN) {
      AnimateSpellOnTroop(*first, row.icn, sound, row.wince);
      return;
    }
}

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
        std::string perish = killed == 1 ? _("one creature perishes.") : _("%{count} creatures perish.");
        String::Replace(perish, "%{count}", static_cast<std::int32_t>(killed));
        text += " " + perish;
      }
      SetStatus(text, true);
    }
  }
  status_.SetMessage(" ", false);
  for (const TargetInfo& target : targets)
    if (target.defender && target.defender->isValid()) target.defender->StartAnimation(AS_IDLE);
  if (left_) left_->SetAnimation(OpponentPortrait::IDLE);
  if (right_) right_->SetAnimation(OpponentPortrait::IDLE);
  moving_ = nullptr;
}

void Battle2::Screen::ShowSpellResisted(Stats& troop) {
  std::string text = _("The %{name} resist the spell!");
  String::Replace(text, "%{name}", troop.GetName());
  SetStatus(text, true);
}
