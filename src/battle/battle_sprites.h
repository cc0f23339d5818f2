#pragma once

#include <array>
#include <cstdint>

#include "battle/stats.h"
#include "resources/icn.h"
#include "resources/m82.h"

namespace Battle2 {
enum troop_sound_t : std::uint8_t { SOUND_ATTACK, SOUND_KILL, SOUND_MOVE, SOUND_WINCE };

// The battle sprites and sounds of one creature.
struct BattleSpriteRow {
  ICN::icn_t icn;
  std::array<AnimationFrames, 15> states;  // animation states 1 .. 15; count 0: the creature lacks the state
  std::array<M82::m82_t, 4> sounds;        // by troop_sound_t
  // The frame ranges of this creature are not known: every state it needs shows frame 1 alone.
  bool fallback;
};

// Rows for ids 0 .. 71; any other id gives the empty row of id 0.
const BattleSpriteRow& GetBattleSpriteRow(std::uint32_t monster);
// The frames of a state, the fallback's single frame included; count 0 when the creature lacks the state.
AnimationFrames GetAnimationFrames(const Monster& monster, std::uint8_t state);

M82::m82_t GetShotSound(const Monster& monster);
ICN::icn_t GetMissileICN(const Monster& monster);
// Pixels from the shooter's sprite to the missile's start, for shooting states 7 up, 8 front, 9 down.
std::int8_t GetMissileDrop(const Monster& monster, std::uint8_t state);
// The drain of the vampires, the explosion of the liches' cloud.
M82::m82_t GetEffectSound(const Monster& monster);
}  // namespace Battle2
