/*
 * Moves troops into, between and within armies. JoinTroop is the basic step: it adds a stack to
 * one slot or reports failure, and the other joins, the redistribution and Reset go through it.
 * Merging turns equal creatures into one stack, in copies that belong to no army, so the slots can
 * be cleared and then filled again from them.
 */
#include <algorithm>

#include "actors/hero_base.h"
#include "engine/rand.h"
#include "rules/army.h"
#include "rules/building.h"
#include "rules/players.h"

namespace {
constexpr std::uint32_t kSplitAtLeast = 50;  // one stack this big fills five slots
constexpr std::uint32_t kThreeSlotsFrom = 21;
}  // namespace

bool Army::JoinTroop(const Troop& troop) {
  if (!troop.isValid()) return false;
  // A slot with the same creature comes first, even one emptied in battle, so that a kind does not
  // spread over two slots while another is free. 5 joining 10 make 15; an emptied slot is set anew
  // instead.
  auto slot = std::find_if(troops_.begin(), troops_.end(), [&](const Troop& t) { return t.isMonster(troop); });
  if (slot == troops_.end())
    slot = std::find_if(troops_.begin(), troops_.end(), [](const Troop& t) { return !t.isValid(); });
  if (slot == troops_.end()) return false;
  if (slot->isValid())
    slot->SetCount(slot->GetCount() + troop.GetCount());
  else
    slot->Set(troop, troop.GetCount());
  return true;
}

bool Army::JoinTroop(const Monster& monster, std::uint32_t count) { return JoinTroop(Troop(monster, count)); }

bool Army::CanJoinTroop(const Monster& monster) const {
  return std::any_of(troops_.begin(), troops_.end(),
                     [&](const Troop& troop) { return troop.isMonster(monster) || !troop.isValid(); });
}

// Stops at the first troop that finds no place. Those before it have already moved, so false can
// mean a partial transfer; CanJoinTroops tells beforehand.
bool Army::JoinTroops(Army& other) {
  for (Troop& troop : other.troops_) {
    if (!troop.isValid()) continue;
    if (!JoinTroop(troop)) return false;
    troop.Reset();
  }
  return true;
}

bool Army::CanJoinTroops(const Army& other) const {
  // The trial joins on a copy use up its slots as they go. With one free slot and two new kinds,
  // the second fails, though CanJoinTroop would accept either alone.
  Army trial(*this);
  return std::all_of(other.troops_.begin(), other.troops_.end(),
                     [&](const Troop& troop) { return !troop.isValid() || trial.JoinTroop(troop); });
}

std::vector<Army::Troop> Army::GetMergedTroops() const {
  std::vector<Troop> merged;
  merged.reserve(5);
  for (const Troop& troop : troops_) {
    if (!troop.isValid()) continue;
    const auto it = std::find_if(merged.begin(), merged.end(), [&](const Troop& t) { return t.isMonster(troop); });
    if (it != merged.end())
      it->SetCount(it->GetCount() + troop.GetCount());
    else
      merged.emplace_back(troop, troop.GetCount());
  }
  return merged;
}

namespace {
// Gives `strong` the strongest stacks of both armies, as many as it has slots, and `weak` the rest; a hero on the
// weak side is never left empty while there is anything to give.
void Redistribute(Army& strong, Army& weak) {
  // The same army on both sides would have its troops gathered twice.
  if (&strong == &weak) return;
  const HeroBase* weak_commander = weak.GetCommander();
  const bool weak_is_hero = weak_commander && weak_commander->GetType() == HeroBase::TYPE_HEROES;

  std::vector<Army::Troop> stacks = strong.GetMergedTroops();
  const std::vector<Army::Troop> others = weak.GetMergedTroops();
  stacks.insert(stacks.end(), others.begin(), others.end());
  strong.Clear();
  weak.Clear();

  // Stable, so that equally strong stacks keep their order with every standard library.
  std::stable_sort(stacks.begin(), stacks.end(), Army::StrongestTroop);
  while (stacks.size() > strong.Size()) {
    weak.JoinTroop(stacks.back());
    stacks.pop_back();
  }
  if (weak_is_hero && !weak.isValid() && !stacks.empty()) {
    Army::Troop& last = stacks.back();
    // The weakest stack is split with the odd creature going to the hero: of 7, 3 stay and 4 go. A
    // single creature goes over whole, and JoinTroop then ignores the stack of 0.
    const std::uint32_t kept = last.GetCount() / 2;
    weak.JoinTroop(last, last.GetCount() - kept);
    last.SetCount(kept);
  }
  // Runs backwards, so the weakest stacks take the lowest slots.
  for (auto it = stacks.rbegin(); it != stacks.rend(); ++it) strong.JoinTroop(*it);
}
}  // namespace

void Army::JoinStrongestFromArmy(Army& other) { Redistribute(*this, other); }

void Army::KeepOnlyWeakestTroops(Army& other) { Redistribute(other, *this); }

void Army::ArrangeForBattle() {
  if (!(GetControl() & Game::CONTROL_AI)) return;
  const std::vector<Troop> stacks = GetMergedTroops();
  Clear();
  if (stacks.size() >= 2) {
    Import(stacks);
  } else if (stacks.size() == 1) {
    const Troop& stack = stacks.front();
    const std::uint32_t n = stack.GetCount();
    if (n >= kSplitAtLeast) {
      // The remainder goes to the middle: 53 become 10, 10, 13, 10, 10. In the same way 22 become
      // 7, 8, 7 in the three inner slots below.
      const std::uint32_t fifth = n / 5;
      for (std::uint32_t slot : {0u, 1u, 3u, 4u}) troops_[slot].Set(stack, fifth);
      troops_[2].Set(stack, n - 4 * fifth);
    } else if (n >= kThreeSlotsFrom) {
      const std::uint32_t third = n / 3;
      troops_[1].Set(stack, third);
      troops_[3].Set(stack, third);
      troops_[2].Set(stack, n - 2 * third);
    } else {
      troops_[2].Set(stack, n);
    }
  }
}

void Army::Reset(bool soldiers) {
  Clear();
  // The commander's race picks the creatures, so an army without one stays empty.
  if (!commander_) return;
  const std::uint8_t race = commander_->GetRace();
  const Monster first(race, DWELLING_MONSTER1);
  const Monster second(race, DWELLING_MONSTER2);
  if (!soldiers) {
    JoinTroop(first, 1);
    return;
  }
  switch (Rand::Get(1, 3)) {
    case 1:
      JoinTroop(first, 3 * first.GetGrown());
      break;
    case 2:
      // The cast drops the half: a growth of 5 gives 7.5, so 7 join.
      JoinTroop(second, static_cast<std::uint8_t>(second.GetGrown() * 1.5));
      break;
    default:
      JoinTroop(first, 2 * first.GetGrown());
      JoinTroop(second, second.GetGrown());
      break;
  }
}

void Army::UpgradeMonsters(const Monster& monster) {
  for (std::size_t i = 0; i < Size(); ++i)
    if (troops_[i].isValid() && troops_[i].isMonster(monster)) troops_[i].Upgrade();
}
