#include "battle/battlefield.h"
#include "battle/stats.h"
#include "engine/rand.h"

namespace {
// Whether a roll for the value -3 .. +3 comes up; 0 and anything beyond rolls nothing.
bool Rolls(std::int32_t value) {
  switch (value < 0 ? -value : value) {
    case 1:
      return Rand::Get(1, 15) <= 1;
    case 2:
      return Rand::Get(1, 15) <= 5;
    case 3:
      return Rand::Get(1, 16) <= 8;
    default:
      return false;
  }
}
}  // namespace

void Battle2::Stats::RollMorale() {
  const std::int32_t morale = troop_->GetMorale();
  if (!Rolls(morale)) return;
  SetModes(morale > 0 ? MODE_GOOD_MORALE : MODE_BAD_MORALE);
}

void Battle2::Stats::RollLuck() {
  std::int32_t luck = troop_->GetLuck();
  if (arena_) {
    const Army* enemy = arena_->GetArmy(arena_->GetOppositeColor(GetArmyColor()));
    // Not clamped: a -4 rolls nothing.
    if (enemy && enemy->HasMonster(Monster::BONE_DRAGON)) --luck;
  }
  if (Rolls(luck)) SetModes(luck > 0 ? MODE_GOOD_LUCK : MODE_BAD_LUCK);
  // Deliberately as the rules have it: Bless takes away good luck, Curse bad luck.
  if (Modes(SPELL_BLESS))
    ResetModes(MODE_GOOD_LUCK);
  else if (Modes(SPELL_CURSE))
    ResetModes(MODE_BAD_LUCK);
}
