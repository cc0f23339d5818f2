/*
 * Rates armies: strength, averages, comparison, morale, luck and the price of surrender. Troop
 * figures already include the count of the stack, and army figures are sums or averages of them
 * over the valid slots. Morale counts the alignments and kinds present and, when given a text,
 * appends the reason for each change, so one pass yields both number and explanation. The
 * comparison of two armies combines averages, strengths and hit points, and leaves commanders out.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

#include "actors/hero_base.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "rules/speed.h"

namespace {
constexpr double kAbilityFactor = 1.5;
constexpr double kSlowWalkerFactor = 0.5;
constexpr double kGhostFactor = 2;
// Each point of attack above the enemy's defence adds a tenth to the blows, up to twenty points; each point below
// takes a twentieth, up to fourteen points.
constexpr double kAttackStep = 0.1, kDefenseStep = 0.05;
constexpr int kMostAttackPoints = 20, kMostDefensePoints = 14;
constexpr std::uint32_t kMinimumSurrender = 100;
constexpr std::uint32_t kSirensLossPercent = 30;

std::int8_t ClampMorale(int morale) { return static_cast<std::int8_t>(std::clamp(morale, -3, 3)); }

// Surrender price in percent of the troops' gold, by the commander's level of Diplomacy.
constexpr std::array<std::uint32_t, 4> kSurrenderPercent{50, 40, 30, 20};

// A null text means that the caller wants only the number.
void AppendLine(std::string* text, const char* line) {
  if (!text) return;
  *text += _(line);
  *text += '\n';
}
}  // namespace

// The factors multiply, and the result is cut to whole points. Three slow walkers of damage 1 to 2
// have a mean of (3 + 6) / 2 = 4 and a strength of 2; three fliers with a double attack get 4 *
// 1.5 * 1.5 = 9. Fliers and archers are spared the slow factor.
std::uint32_t Army::Troop::GetStrength() const {
  // The mean damage is taken in whole points before the factors apply.
  const std::uint32_t mean_damage = (GetDamageMin() + GetDamageMax()) / 2;
  double strength = mean_damage;
  if (isFlying()) strength *= kAbilityFactor;
  if (isArchers()) strength *= kAbilityFactor;
  if (isDoubleAttack()) strength *= kAbilityFactor;
  if (isNoEnemyRetaliation()) strength *= kAbilityFactor;
  if (!isFlying() && !isArchers() && GetSpeed() <= Speed::SLOW) strength *= kSlowWalkerFactor;
  if (GetID() == Monster::GHOST) strength *= kGhostFactor;
  return static_cast<std::uint32_t>(strength);
}

bool Army::Troop::isAffectedByMorale() const { return !isUndead() && !isElemental(); }

std::int8_t Army::Troop::GetMorale() const { return army_ && isAffectedByMorale() ? army_->GetMorale() : 0; }

std::int8_t Army::Troop::GetLuck() const { return army_ ? army_->GetLuck() : 0; }

// Compares the least damage of whole stacks: 10 creatures of damage 1 come before 2 of damage 4.
// The comparison has to stay strict, as std::stable_sort requires.
bool Army::StrongestTroop(const Troop& first, const Troop& second) {
  return first.GetDamageMin() > second.GetDamageMin();
}

bool Army::WeakestTroop(const Troop& first, const Troop& second) {
  return first.GetDamageMax() < second.GetDamageMax();
}

bool Army::SlowestTroop(const Troop& first, const Troop& second) { return first.GetSpeed() < second.GetSpeed(); }

std::uint32_t Army::GetStrength() const {
  std::uint32_t strength = 0;
  for (const Troop& troop : troops_)
    if (troop.isValid()) strength += troop.GetStrength();
  return strength;
}

namespace {
// Each valid stack weighs the same whatever its count, and the division rounds down: 5 and 8 give
// 6. The count check keeps an empty army from dividing by zero.
template <typename Troops, typename Value>
std::uint32_t Average(const Troops& troops, Value value) {
  std::uint32_t sum = 0;
  std::uint32_t count = 0;
  for (const auto& troop : troops)
    if (troop.isValid()) {
      sum += value(troop);
      ++count;
    }
  return count ? sum / count : 0;
}
}  // namespace

std::uint8_t Army::GetAttack(bool with_commander) const {
  return static_cast<std::uint8_t>(
      Average(troops_, [&](const Troop& troop) -> std::uint16_t { return troop.GetAttack(with_commander); }));
}

std::uint8_t Army::GetDefense(bool with_commander) const {
  return static_cast<std::uint8_t>(
      Average(troops_, [&](const Troop& troop) -> std::uint16_t { return troop.GetDefense(with_commander); }));
}

std::uint32_t Army::GetDamageMin() const {
  return Average(troops_, [](const Troop& troop) { return troop.GetDamageMin(); });
}

std::uint32_t Army::GetDamageMax() const {
  return Average(troops_, [](const Troop& troop) { return troop.GetDamageMax(); });
}

namespace {
// The first valid troop that no later one beats by the order.
template <typename Troops, typename Less>
Army::Troop* FindFirstLeast(Troops& troops, Less less) {
  Army::Troop* best = nullptr;
  for (Army::Troop& troop : troops)
    if (troop.isValid() && (!best || less(troop, *best))) best = &troop;
  return best;
}
}  // namespace

Army::Troop* Army::GetWeakestTroop() { return FindFirstLeast(troops_, WeakestTroop); }

Army::Troop* Army::GetSlowestTroop() { return FindFirstLeast(troops_, SlowestTroop); }

bool Army::isStrongerThan(const Army& enemy) const {
  // Checked in this order, an empty army still counts as stronger than an empty enemy. Past both
  // checks each side has a valid troop.
  if (!enemy.isValid()) return true;
  if (!isValid()) return false;

  const int a1 = GetAttack(false);
  const int d1 = GetDefense(false);
  const int a2 = enemy.GetAttack(false);
  const int d2 = enemy.GetDefense(false);
  // Attack 12 against defence 8 gives 1.4, and 5 against 8 gives 0.85. The caps hold the factor
  // between 0.3 and 3, so it never reaches 0.
  const auto factor = [](int attack, int defense) {
    return attack > defense ? 1 + kAttackStep * std::min(attack - defense, kMostAttackPoints)
                            : 1 - kDefenseStep * std::min(defense - attack, kMostDefensePoints);
  };
  const double k1 = factor(a1, d2);
  const double k2 = factor(a2, d1);

  // Each side is rated by its strength per hit point of the other, times its factor. With
  // strengths 100 and 80, hit points 400 and 200 and factors of 1, t is 80 / 400 = 0.2 and the
  // ratio 100 / 200 / 0.2 = 2.5. A ratio of exactly 1 counts as stronger too.
  const double t = static_cast<double>(enemy.GetStrength()) / GetHitPoints() * k2;
  // An enemy strength of 0 would otherwise become the divisor.
  if (t == 0) return true;
  return static_cast<double>(GetStrength()) / enemy.GetHitPoints() * k1 / t >= 1;
}

// Gives MULTI for an army without valid troops as well as for a mixed one.
std::uint8_t Army::GetRace() const {
  std::uint8_t race = Race::MULTI;
  bool first = true;
  for (const Troop& troop : troops_) {
    if (!troop.isValid()) continue;
    if (first) {
      race = troop.Monster::GetRace();
      first = false;
    } else if (race != troop.Monster::GetRace()) {
      return Race::MULTI;
    }
  }
  return race;
}

// True for any race when no troop is valid.
bool Army::HasOnlyRace(std::uint32_t race) const {
  return std::all_of(troops_.begin(), troops_.end(),
                     [race](const Troop& troop) { return !troop.isValid() || troop.Monster::GetRace() == race; });
}

std::uint8_t Army::GetKindsCount() const { return static_cast<std::uint8_t>(GetMergedTroops().size()); }

namespace {
// The six playable races and the neutral creatures.
constexpr std::array<std::uint8_t, 7> kAlignments{Race::KNIGHT, Race::BARBARIAN,   Race::SORCERESS, Race::WARLOCK,
                                                  Race::WIZARD, Race::NECROMANCER, Race::NONE};
// The index of NECROMANCER in kAlignments; the two have to change together.
constexpr std::size_t kNecromancerAlignment = 5;

// What an army is made of, as far as morale cares.
struct Makeup {
  std::uint8_t present = 0;  // bit i: alignment i occurs
  bool ghost = false;
};

// Morale lost to mixed alignments: from so many alignments on.
struct MixPenalty {
  int alignments;
  int morale;
  const char* line;
};
// clang-format off
constexpr MixPenalty kMixPenalties[] = {
    {5, -3, "Troops of 5 alignments -3"},
    {4, -2, "Troops of 4 alignments -2"},
    {3, -1, "Troops of 3 alignments -1"},
};
// clang-format on
}  // namespace

// Two alignments alone cost nothing and earn nothing, while one alignment with at least two kinds
// gives +1. An army without valid troops has no alignment bit set and matches no rule for the mix.
std::int8_t Army::GetMoraleModifier(std::string* text) const {
  Makeup makeup;
  for (const Troop& troop : troops_) {
    if (!troop.isValid()) continue;
    const std::uint8_t race = troop.Monster::GetRace();
    for (std::size_t i = 0; i < kAlignments.size(); ++i)
      if (kAlignments[i] == race) makeup.present |= 1u << i;
    if (troop.GetID() == Monster::GHOST) makeup.ghost = true;
  }
  const int alignments = std::popcount(makeup.present);
  const int kinds = GetKindsCount();
  const bool necromancers = makeup.present & (1u << kNecromancerAlignment);
  const bool undead_present = necromancers || makeup.ghost;

  int morale = 0;
  if (alignments == 1) {
    // A Ghost is undead of the neutral alignment, so it makes an all-neutral army wholly undead on purpose,
    // the living neutral creatures beside it included.
    if (undead_present) {
      AppendLine(text, "Entire unit is undead, so morale does not apply.");
      return 0;
    }
    if (kinds >= 2) {
      morale = 1;
      if (text) {
        std::string line = _("All %{race} troops +1");
        const std::uint8_t race = kAlignments[std::countr_zero(makeup.present)];
        String::Replace(line, "%{race}", Race::String(race));
        *text += line;
        *text += '\n';
      }
    }
  } else {
    // The rows run from the most alignments down, so the first match is the heaviest: 6 alignments
    // take the row for 5.
    const auto* penalty = std::ranges::find_if(
        kMixPenalties, [alignments](const MixPenalty& row) { return alignments >= row.alignments; });
    if (penalty != std::end(kMixPenalties)) {
      morale = penalty->morale;
      AppendLine(text, penalty->line);
    }
    if (kinds >= 2 && undead_present) {
      AppendLine(text, "Some undead in groups -1");
      // Returning here keeps the artifact below from charging the undead penalty a second time.
      // Three alignments with undead among them give -1 - 1 = -2.
      return static_cast<std::int8_t>(morale - 1);
    }
  }

  const HeroBase* commander = commander_;
  if (commander && commander->HasArtifact(Artifact(Artifact::ARM_OF_THE_MARTYR))) {
    AppendLine(text, "Some undead in groups -1");
    --morale;
  }
  return static_cast<std::int8_t>(morale);
}

// The troops' own modifier is asked directly only when there is no commander. It can reach -4,
// from five alignments with undead, hence the clamp.
std::int8_t Army::GetMorale() const {
  return ClampMorale(commander_ ? commander_->GetMorale() : GetMoraleModifier(nullptr));
}

std::int8_t Army::GetLuckModifier(std::string*) const { return 0; }

std::int8_t Army::GetLuck() const { return commander_ ? commander_->GetLuck() : GetLuckModifier(nullptr); }

std::uint32_t Army::GetSurrenderCost() const {
  double gold = 0;
  for (const Troop& troop : troops_)
    if (troop.isValid()) gold += troop.GetCost().gold;
  if (commander_) {
    const std::uint8_t level = commander_->GetSecondarySkillLevel(Skill::Secondary::DIPLOMACY);
    // Troops worth 2000 gold cost 800 at level 1, which is 40 percent; levels beyond the table use
    // its last entry. The quill then takes its share off the reduced price. Without a commander
    // the full worth stands.
    gold = gold * kSurrenderPercent[std::min<std::size_t>(level, kSurrenderPercent.size() - 1)] / 100;
    const Artifact quill(Artifact::STATESMANS_QUILL);
    if (commander_->HasArtifact(quill)) gold -= gold * quill.ExtraValue() / 100;
  }
  return gold < kMinimumSurrender ? kMinimumSurrender : static_cast<std::uint32_t>(gold);
}

std::uint32_t Army::ApplySirensLoss() {
  std::uint32_t hit_points = 0;
  for (Troop& troop : troops_) {
    if (!troop.isValid()) continue;
    // Rounds down, so 10 creatures lose 3 and a stack of 3 or fewer loses none; no stack is wiped
    // out.
    const std::uint32_t lost = troop.GetCount() * kSirensLossPercent / 100;
    troop.SetCount(troop.GetCount() - lost);
    // The Monster version gives the hit points of one creature; the troop's own would already be
    // multiplied by the count.
    hit_points += lost * troop.Monster::GetHitPoints();
  }
  return hit_points;
}
