/*
 * Keeps one army's list of fighting troops and picks who acts next. The list only points at battle
 * objects that belong to the army's slots, so it has to be refilled after troops die or slots
 * change. Both NextToAct methods refill and sort the two armies' lists themselves and leave them
 * in that order, which replaces any earlier sorting.
 */
#include "battle/army_stats.h"

#include <algorithm>

#include "actors/hero_base.h"
#include "battle/stats.h"
#include "engine/rand.h"
#include "rules/army.h"

Battle2::ArmyStats::ArmyStats(Army& army) : army_(&army) {
  reserve(army.Size());
  Refill();
}

void Battle2::ArmyStats::Refill() {
  clear();
  for (std::uint32_t slot = 0; slot < army_->Size(); ++slot) {
    Army::Troop& troop = army_->GetTroop(slot);
    // Troops that have died or have no battle object drop out here.
    if (troop.isValid() && troop.GetBattleStats()) push_back(troop.GetBattleStats());
  }
}

Battle2::Stats* Battle2::ArmyStats::FindByID(std::uint16_t id) const {
  const auto it = std::find_if(begin(), end(), [id](const Stats* troop) { return troop->isID(id); });
  return it != end() ? *it : nullptr;
}

Battle2::Stats* Battle2::ArmyStats::FindWithMode(std::uint32_t mask) const {
  const auto it = std::find_if(begin(), end(), [mask](const Stats* troop) { return troop->Modes(mask); });
  return it != end() ? *it : nullptr;
}

Battle2::Stats* Battle2::ArmyStats::PickRandom() const {
  // On an empty list size() - 1 would wrap around to a huge bound, hence the precondition.
  return (*this)[Rand::Get(0, static_cast<std::uint32_t>(size() - 1))];
}

void Battle2::ArmyStats::SortBySlowest() { std::stable_sort(begin(), end(), SlowestStats); }

void Battle2::ArmyStats::SortByFastest() { std::stable_sort(begin(), end(), FastestStats); }

void Battle2::ArmyStats::SortByWeakest() { std::stable_sort(begin(), end(), WeakestStats); }

void Battle2::ArmyStats::SortByStrongest() { std::stable_sort(begin(), end(), StrongestStats); }

Battle2::Stats* Battle2::ArmyStats::AddExtraTroop(const Monster& monster, std::uint32_t count) {
  Army::Troop* slot = nullptr;
  for (std::uint32_t index = 0; index < army_->Size() && !slot; ++index) {
    Army::Troop& troop = army_->GetTroop(index);
    if (!troop.GetBattleStats()) slot = &troop;
  }
  // Appended slots leave every other troop, and so every battle object, where it is.
  if (!slot) slot = army_->AppendSlot();
  if (!slot) return nullptr;
  slot->Set(monster, count);
  if (!slot->BattleInit()) return nullptr;
  // Goes to the end of the list whatever its slot; the next Refill puts it in slot order.
  push_back(slot->GetBattleStats());
  return slot->GetBattleStats();
}

void Battle2::ArmyStats::StartRound() {
  if (HeroBase* commander = army_->GetCommander()) commander->ResetModes(HeroBase::SPELLCAST);
  // Removal is put off until the loop has ended, because RemoveMirrorImage erases from the very
  // list being walked.
  std::vector<Stats*> expired;
  for (Stats* troop : *this)
    if (Stats* image = troop->StartRound()) expired.push_back(image);
  for (Stats* image : expired) RemoveMirrorImage(*image);
}

void Battle2::ArmyStats::RemoveMirrorImage(Stats& image) {
  // The owner is released first, so that it keeps no pointer to an image about to disappear.
  if (Stats* owner = image.GetMirror()) {
    owner->SetMirror(nullptr);
    owner->ResetModes(MODE_MIRROR_OWNER);
  }
  image.ShowImageRemoved();
  std::erase(*this, &image);
  Army::Troop& troop = image.GetTroop();
  // Ends the battle object, so image must not be used from here on; that is why its troop was
  // fetched beforehand.
  troop.BattleQuit();
  troop.Reset();
}

Battle2::Stats* Battle2::ArmyStats::NextToActFirstPass(ArmyStats& other, const Stats* last) {
  Refill();
  other.Refill();
  SortByFastest();
  other.SortByFastest();

  const auto mine = std::find_if(begin(), end(), AllowPart1);
  const auto theirs = std::find_if(other.begin(), other.end(), AllowPart1);
  Stats* a = mine != end() ? *mine : nullptr;
  Stats* b = theirs != other.end() ? *theirs : nullptr;

  Stats* result = nullptr;
  // The higher speed acts. On a tie the sides take turns: the one that did not act last goes next,
  // and this army goes first when nobody has acted yet.
  if (a && b) {
    if (a->GetSpeed() > b->GetSpeed())
      result = a;
    else if (b->GetSpeed() > a->GetSpeed())
      result = b;
    else if (!last)
      result = a;
    else
      result = last->GetColor() != other.GetArmy().GetColor() ? b : a;
  } else {
    result = a ? a : b;
  }
  // A chosen troop with speed 0 ends the pass with null.
  return result && result->isValid() && result->GetSpeed() > 0 ? result : nullptr;
}

Battle2::Stats* Battle2::ArmyStats::NextToActWaitingPass(ArmyStats& other, const Stats* last) {
  Refill();
  other.Refill();
  SortByFastest();
  other.SortByFastest();

  // Searches the same order from the back, so waiting troops act in reverse.
  const auto mine = std::find_if(rbegin(), rend(), AllowPart2);
  const auto theirs = std::find_if(other.rbegin(), other.rend(), AllowPart2);
  Stats* a = mine != rend() ? *mine : nullptr;
  Stats* b = theirs != other.rend() ? *theirs : nullptr;

  Stats* result = nullptr;
  // Here the lower speed wins, and a tie with no last troop goes to the other army.
  if (a && b) {
    if (a->GetSpeed() < b->GetSpeed())
      result = a;
    else if (b->GetSpeed() < a->GetSpeed())
      result = b;
    else if (!last)
      result = b;
    else
      result = last->GetColor() == army_->GetColor() ? b : a;
  } else {
    result = a ? a : b;
  }
  return result && result->isValid() && result->GetSpeed() > 0 ? result : nullptr;
}
