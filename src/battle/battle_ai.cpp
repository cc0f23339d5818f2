/*
 * Plans a computer troop's turn as a list of commands and carries none of them out. AIBattleTurn
 * scores the board, picks an enemy or a destination, and lets AIChooseBattleSpell put a cast ahead
 * of the move and the attack. AIChooseBattleSpell is a fixed list of priorities in which the first
 * spell that AITryBattleSpell accepts ends the search. AIBattleDestination picks the cell for a
 * troop that has to move, and GetAttackValue rates how much one troop gains by attacking another.
 */
#include "battle/battle_ai.h"

#include <algorithm>
#include <initializer_list>

#include "actors/castle.h"
#include "actors/hero_base.h"
#include "battle/army_stats.h"
#include "battle/battlefield.h"
#include "battle/commands.h"
#include "battle/stats.h"
#include "engine/rand.h"
#include "rules/army.h"
#include "rules/building.h"
#include "rules/monster.h"
#include "rules/spell.h"

namespace {
using Battle2::Stats;

Spell MassForm(const Spell& spell) {
  switch (spell.GetID()) {
    case Spell::CURE:
      return Spell::MASS_CURE;
    case Spell::HASTE:
      return Spell::MASS_HASTE;
    case Spell::SLOW:
      return Spell::MASS_SLOW;
    case Spell::BLESS:
      return Spell::MASS_BLESS;
    case Spell::CURSE:
      return Spell::MASS_CURSE;
    case Spell::DISPEL_MAGIC:
      return Spell::MASS_DISPEL;
    case Spell::SHIELD:
      return Spell::MASS_SHIELD;
    default:
      // Mass spells end up here as well, which stops the recursion in AITryBattleSpell after one
      // step.
      return Spell::NONE;
  }
}

// The first spell of the list that the commander can cast on the target.
bool TrySpells(std::initializer_list<Spell::spell_t> spells, const Stats* target, const HeroBase& commander,
               Battle2::CommandList& actions) {
  return std::ranges::any_of(
      spells, [&](Spell::spell_t spell) { return AITryBattleSpell(Spell(spell), target, commander, actions); });
}

bool isShooter(const Stats* troop) { return troop->isArchers(); }
}  // namespace

// Rates an attack by the hit points of the creatures that average damage would kill, then
// multiplies by factors for the defender's traits. With damage 10 to 20 the mean is 15, or 30 for
// a double strike. If that kills 3 creatures of 10 hit points the value is 30, and for a shooting
// defender 30 * 1.7 = 51.
std::uint32_t Battle2::Stats::GetAttackValue(const Stats& attacker, const Stats& defender) {
  std::uint32_t mean = (attacker.GetMinDamage(defender) + attacker.GetMaxDamage(defender)) / 2;
  if (attacker.isDoubleStrike()) mean *= 2;
  double value = static_cast<double>(defender.CountKilledBy(mean)) * defender.GetMonster().GetHitPoints();

  const std::uint32_t id = attacker.GetMonster().GetID();
  if (id == Monster::VAMPIRE_LORD && attacker.isHurt() && (defender.isElemental() || defender.isUndead())) value *= 0.5;
  // A ghost ignores the defender's traits and goes by the hit points killed, apart from the image
  // and melee factors below.
  if (id != Monster::GHOST) {
    const std::uint32_t target = defender.GetMonster().GetID();
    // The factors add up by multiplication: a flying shooter counts 1.7 * 1.6 = 2.72 times.
    if (defender.isArchers()) value *= 1.7;
    if (defender.isFlyingNow()) value *= 1.6;
    if (defender.isRetaliationFree()) value *= 1.5;
    if (defender.isDoubleStrike()) value *= 1.4;
    if (target == Monster::TROLL || target == Monster::WAR_TROLL) value *= 1.3;
    if (target == Monster::CYCLOPS || target == Monster::PHOENIX || defender.GetMonster().isDragon()) value *= 1.3;
    if (target == Monster::GRIFFIN) value *= 0.5;
  }
  if (defender.Modes(MODE_MIRROR_IMAGE)) value *= 1.7;
  // These modes matter only to an attacker that fights hand to hand. Having retaliated or bad luck
  // is looked at first, so good luck does not count beside either.
  if (!attacker.isArchers()) {
    if (defender.Modes(MODE_RETALIATED | MODE_BAD_LUCK))
      value *= 1.3;
    else if (defender.Modes(MODE_GOOD_LUCK))
      value *= 0.7;
  }
  // The floor of 1 keeps a target from which nothing would die above zero.
  return value > 1 ? static_cast<std::uint32_t>(value) : 1;
}

// Tries the mass form first, so a request for Haste queues Mass Haste when that can be cast. On
// success exactly one cast is queued; on failure the actions stay untouched and the caller can try
// the next spell.
bool AITryBattleSpell(const Spell& spell, const Battle2::Stats* target, const HeroBase& commander,
                      Battle2::CommandList& actions) {
  const Spell mass = MassForm(spell);
  if (mass.isValid() && AITryBattleSpell(mass, target, commander, actions)) return true;
  if (!commander.MayCastSpell(spell)) return false;
  // Without a target there is no troop to ask, and the cast is queued with kNoCell.
  if (target && !target->AllowSpell(spell, &commander)) return false;
  actions.PushCast(spell.GetID(), target ? target->GetPosition() : Battle2::kNoCell);
  return true;
}

void AIChooseBattleSpell(Battle2::Battlefield& arena, const Battle2::Stats& troop, Battle2::CommandList& actions,
                         const Battle2::Stats* enemy) {
  using namespace Battle2;
  const HeroBase* commander = troop.GetCommander();
  // A hypnotized troop acts for the other side, whose turn may not spend its own commander's book.
  if (troop.Modes(SPELL_BERSERKER | SPELL_HYPNOTIZE) || !commander || commander->Modes(HeroBase::SPELLCAST) ||
      !commander->HasSpellBook() || arena.isDisableCastSpell(Spell(Spell::NONE), nullptr))
    return;
  Army* own_army = troop.GetArmy();
  // The opponent is taken from the army the troop belongs to.
  Army* enemy_army = own_army ? arena.GetArmy(arena.GetOppositeColor(own_army->GetColor())) : nullptr;
  if (!own_army || !enemy_army) return;

  ArmyStats own(*own_army);
  // Sorted so that first below finds the strongest own troop that fits; the enemies stay in slot
  // order.
  own.SortByStrongest();
  const ArmyStats enemies(*enemy_army);
  const auto first = [](const ArmyStats& list, auto predicate) -> const Stats* {
    const auto found = std::ranges::find_if(list, predicate);
    return found == list.end() ? nullptr : *found;
  };
  const HeroBase& hero = *commander;

  // Own troops under harmful spells come before everything else, whether or not there is an enemy
  // to attack.
  if (const Stats* cursed = first(own, [](const Stats* t) { return t->Modes(BAD_SPELL_MODES); }))
    if (TrySpells({Spell::DISPEL_MAGIC, Spell::CURE}, cursed, hero, actions)) return;

  // These spells prepare the coming attack, so they need a known enemy. Curse is tried before
  // Dispel Magic, and Steelskin before Stoneskin.
  if (enemy) {
    if (enemy->GetMonster().isDragon() && !troop.Modes(SPELL_DRAGON_SLAYER) &&
        AITryBattleSpell(Spell(Spell::DRAGON_SLAYER), &troop, hero, actions))
      return;
    if (!enemy->Modes(SPELL_CURSE) && AITryBattleSpell(Spell(Spell::CURSE), enemy, hero, actions)) return;
    if (enemy->Modes(GOOD_SPELL_MODES) && AITryBattleSpell(Spell(Spell::DISPEL_MAGIC), enemy, hero, actions)) return;
    if (!troop.Modes(SPELL_STONESKIN | SPELL_STEELSKIN) &&
        TrySpells({Spell::STEELSKIN, Spell::STONESKIN}, &troop, hero, actions))
      return;
  }

  if (troop.isArchers()) {
    if (!troop.Modes(SPELL_BLESS) && AITryBattleSpell(Spell(Spell::BLESS), &troop, hero, actions)) return;
    if (!troop.Modes(SPELL_BLOOD_LUST) && AITryBattleSpell(Spell(Spell::BLOOD_LUST), &troop, hero, actions)) return;
  }

  // Haste is for a turn without an enemy to attack yet, where getting closer matters more.
  if (!enemy && hero.HasSpell(Spell(Spell::HASTE)))
    if (const Stats* slow = first(own, [](const Stats* t) { return !t->Modes(SPELL_HASTE); }))
      if (AITryBattleSpell(Spell(Spell::HASTE), slow, hero, actions)) return;

  const Castle* castle = arena.GetCastle();
  // True only when attacking another colour's castle that has BUILD_CASTLE built; then Shield is
  // worth casting even if no enemy troop shoots.
  const bool besieging = castle && castle->GetColor() != own_army->GetColor() && castle->isBuild(BUILD_CASTLE);
  if (first(enemies, isShooter) || besieging) {
    const Stats* shielded = first(own, [](const Stats* t) { return t->isArchers() && !t->Modes(SPELL_SHIELD); });
    // Shooters are shielded first, and any other unshielded troop only when none is left.
    if (!shielded) shielded = first(own, [](const Stats* t) { return !t->Modes(SPELL_SHIELD); });
    if (shielded && AITryBattleSpell(Spell(Spell::SHIELD), shielded, hero, actions)) return;
  }

  // Summoned troops and images get Magic Arrow first, the reverse of the random target near the
  // end, which gets Lightning Bolt first.
  if (const Stats* unreal = first(enemies, [](const Stats* t) { return t->Modes(MODE_SUMMONED | MODE_MIRROR_IMAGE); }))
    if (TrySpells({Spell::MAGIC_ARROW, Spell::COLD_RAY, Spell::FIREBALL, Spell::LIGHTNING_BOLT}, unreal, hero, actions))
      return;

  if (const Stats* blessed = first(enemies, [](const Stats* t) { return t->Modes(GOOD_SPELL_MODES); })) {
    // Deliberately as the rule stands: Curse is tried on a troop that is cursed already.
    if (blessed->Modes(SPELL_HASTE) && AITryBattleSpell(Spell(Spell::SLOW), blessed, hero, actions)) return;
    if (blessed->Modes(SPELL_CURSE) && AITryBattleSpell(Spell(Spell::CURSE), blessed, hero, actions)) return;
    if (AITryBattleSpell(Spell(Spell::DISPEL_MAGIC), blessed, hero, actions)) return;
  }

  // Counts troops, not creatures: one stack of 100 weighs as much as one of 5.
  const auto count = [](const ArmyStats& list, auto predicate) { return std::ranges::count_if(list, predicate); };
  const auto undead = [](const Stats* t) { return t->isUndead(); };
  const auto living = [](const Stats* t) { return t->isLiving(); };
  // These spells name no target, so they are tried only when the enemy has more troops of the kind
  // looked at. With 1 undead troop against 2 they are; with 2 against 2 they are not.
  if (count(own, undead) < count(enemies, undead) &&
      TrySpells({Spell::HOLY_SHOUT, Spell::HOLY_WORD}, nullptr, hero, actions))
    return;
  if (count(own, living) < count(enemies, living) &&
      TrySpells({Spell::DEATH_RIPPLE, Spell::DEATH_WAVE}, nullptr, hero, actions))
    return;

  // PickRandom must not be called on an empty list.
  if (enemies.empty()) return;
  const Stats* random = enemies.PickRandom();
  if (TrySpells({Spell::LIGHTNING_BOLT, Spell::FIREBALL, Spell::COLD_RAY, Spell::MAGIC_ARROW}, random, hero, actions))
    return;
  // The last resort; if neither can be cast, the troop acts without a spell.
  TrySpells({Spell::ARMAGEDDON, Spell::ELEMENTAL_STORM}, nullptr, hero, actions);
}

std::uint16_t AIBattleDestination(Battle2::Battlefield& arena, const Battle2::Stats& troop,
                                  const std::vector<std::uint16_t>& positions) {
  using namespace Battle2;
  const Board& board = arena.GetBoard();
  // A hydra strikes all around itself, so it takes the cell with the best score, not the nearest
  // one.
  if (troop.isHydra()) return board.GetMaxQualityIndex(positions);

  if (troop.isBreathAttack() && troop.isWide()) {
    std::vector<std::uint16_t> enemies;
    // The side it fights for now: a hypnotized breather lines up its own army's troops.
    arena.GetArmyPositions(arena.GetOppositeColor(troop.GetColor()), enemies);
    std::vector<std::uint16_t> lines;
    // Looks at each ordered pair of enemies, so both ends of a line are considered. If the second
    // stands to the right of the first, the wanted cell is to the left of the first.
    for (const std::uint16_t first : enemies) {
      for (const std::uint16_t second : enemies) {
        const std::uint8_t direction = Board::GetDirection(first, second);
        if (first == second || direction == UNKNOWN) continue;
        // Behind the first troop, on the side away from the second: a breath from there reaches both.
        const std::uint8_t back = Board::GetReflectDirection(direction);
        if (Board::isValidDirection(first, back)) {
          const std::uint16_t cell = Board::GetIndexDirection(first, back);
          // Only cells offered in positions count; the others are not open to this troop.
          if (std::ranges::find(positions, cell) != positions.end()) lines.push_back(cell);
        }
      }
    }
    const std::uint16_t best = board.GetMaxQualityIndex(lines);
    // When no such line exists the breather chooses like any other troop, by distance.
    if (best != kNoCell) return best;
  }
  return Board::GetNearestIndex(troop.GetPosition(), positions);
}

void AIBattleTurn(Battle2::Battlefield& arena, Battle2::Stats& troop, Battle2::CommandList& actions) {
  using namespace Battle2;
  Board& board = arena.GetBoard();
  board.Reset();
  // The scores have to be in place before the searches for the best enemy below.
  board.SetEnemyQuality(troop);

  const Stats* enemy = nullptr;
  bool attack = true;

  // Three cases: a shooter with no enemy beside it attacks from where it stands, a troop with an
  // enemy beside it fights without moving, and the others need a destination first.
  if (troop.isArchers() && !troop.HasAdjacentEnemy()) {
    enemy = arena.GetEnemyMaxQuality(troop);
    AIChooseBattleSpell(arena, troop, actions, enemy);
  } else if (troop.HasAdjacentEnemy()) {
    enemy = arena.GetEnemyAbroadMaxQuality(troop);
    AIChooseBattleSpell(arena, troop, actions, enemy);
  } else {
    std::vector<std::uint16_t> positions;
    positions.reserve(20);
    std::uint16_t destination = kNoCell;
    if (troop.Modes(SPELL_BERSERKER)) {
      // A berserk troop ignores the scores and heads for one of the nearest troops, drawn at
      // random. With none left it does not attack at all.
      arena.GetNearestTroopIndexes(troop.GetPosition(), positions);
      if (!positions.empty())
        destination = positions[Rand::Get(static_cast<std::uint32_t>(positions.size() - 1))];
      else
        attack = false;
    } else {
      // Cells have to be scored before the passable ones are collected by score.
      board.SetPositionQuality(troop);
      arena.GetPassableQualityPositions(troop, positions);
      if (!positions.empty()) destination = AIBattleDestination(arena, troop, positions);
    }

    if (destination == kNoCell) {
      // Nowhere to go: an enemy beside it, if any, is still attacked.
      if (attack) enemy = arena.GetEnemyAbroadMaxQuality(troop);
    } else if (troop.isFlyingNow()) {
      // A flyer needs no path, so its enemy is chosen as seen from the destination itself.
      enemy = arena.GetEnemyAbroadMaxQuality(destination, troop);
      AIChooseBattleSpell(arena, troop, actions, enemy);
      actions.PushMove(troop, destination);
    } else {
      AIChooseBattleSpell(arena, troop, actions, nullptr);
      std::vector<std::uint16_t> path;
      arena.GetPath(troop, destination, path);
      // Without a path the troop stays where it is and gives up the attack.
      if (path.empty()) {
        attack = false;
      } else {
        // The enemy is judged from the cell where the path really ends, as that is where the
        // attack will start.
        enemy = arena.GetEnemyAbroadMaxQuality(path.back(), troop);
        AIChooseBattleSpell(arena, troop, actions, enemy);
        actions.PushMove(troop, path.back());
        if (troop.isArchers()) attack = false;
      }
    }
  }

  // Queued after the move, because the attack has to start from the new cell. Direction 0 makes
  // Strike simply turn the attacker towards the target.
  if (attack && enemy) actions.PushAttack(troop, *enemy, enemy->GetPosition(), 0);
  // Queued in every case, so a troop that can do nothing still ends its turn.
  actions.PushEndTurn(troop);
}
