/*
 * Keeps one timer per delay id, which callers poll through DelayExpired. Limits start from a table
 * of defaults, and the update functions then derive the battle and movement limits from the speed
 * settings, so they have to run again after a speed changes.
 */
#include "game/delays.h"

#include <SDL.h>

#include "config/settings.h"
#include "engine/local_event.h"

void TimeDelay::Reset() { start_ = SDL_GetTicks(); }

// A true answer also restarts the timer, so each expiry is reported once.
bool TimeDelay::Expired() {
  const std::uint32_t now = SDL_GetTicks();
  // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
  const std::uint32_t elapsed = now - start_;
  if (elapsed < limit_) {
    LocalEvent::Get().WakeWithin(limit_ - elapsed);
    return false;
  }
  // Counts from now, so time lost to a late poll is not made up.
  start_ = now;
  LocalEvent::Get().WakeWithin(limit_);
  return true;
}

namespace Game {
namespace {
// The default limits in ms, by delay id.
// clang-format off
constexpr std::array<std::uint32_t, LAST_DELAY> kDefaultLimits = {
    20,  400,  700, 200, 400, 130, 130, 60,
    40,   40,   50, 300,  80,  40,  90, 20,
    90,   40,   40,  90, 3000, 200, 500, 300,
    800, 300,    0,   0,    0,
};

// The battle delays that follow the battle speed s: limit = base - step * s.
struct BattleRule {
  delay_t id;
  std::uint32_t base;
  std::uint32_t step;
};
constexpr std::array<BattleRule, 8> kBattleRules = {{
    {BATTLE_FRAME_DELAY,     155, 15},
    {BATTLE_MISSILE_DELAY,    75,  7},
    {BATTLE_SPELL_DELAY,     175, 17},
    {BATTLE_DISRUPTING_DELAY, 35,  3},
    {BATTLE_CATAPULT_DELAY,  175, 17},
    {BATTLE_CATAPULT2_DELAY,  75,  7},
    {BATTLE_CATAPULT3_DELAY,  75,  7},
    {BATTLE_BRIDGE_DELAY,    175, 17},
}};
// clang-format on

std::array<TimeDelay, LAST_DELAY> MakeDelays() {
  std::array<TimeDelay, LAST_DELAY> table;
  for (std::size_t i = 0; i < table.size(); ++i) table[i].SetLimit(kDefaultLimits[i]);
  return table;
}

// Each speed step away from 5 changes the limit by a fifth of base: with base 40, speed 8 gives 16
// and speed 2 gives 64. Speed 0 means no wait.
std::uint32_t MoveLimit(std::uint32_t base, int speed) {
  if (speed == 5) return base;
  if (speed == 0) return 0;
  return std::uint32_t(int(base) - (speed - 5) * int(base) / 5);
}
}  // namespace

std::array<TimeDelay, LAST_DELAY> delays = MakeDelays();

bool DelayExpired(delay_t id) { return delays[id].Expired(); }

void DelayRestart(delay_t id) { delays[id].Reset(); }

void InitDelays() {
  for (std::size_t i = 0; i < CUSTOM_DELAY; ++i) delays[i].Reset();
  UpdateMoveDelays();
  UpdateBattleDelays();
}

void UpdateBattleDelays() {
  const std::uint32_t speed = Settings::Get().BattleSpeed();
  // Speed 4 gives a frame delay of 155 - 60 = 95 ms, and speed 10 leaves 5 ms in every rule. The
  // arithmetic is unsigned, so speed must not exceed 10.
  for (const BattleRule& rule : kBattleRules) delays[rule.id].SetLimit(rule.base - rule.step * speed);
}

void UpdateMoveDelays() {
  const Settings& conf = Settings::Get();
  // The base entry is only read here, so repeated calls do not compound.
  const std::uint32_t base = delays[HEROES_MOVE_DELAY].Limit();
  delays[CURRENT_HERO_DELAY].SetLimit(MoveLimit(base, conf.HeroesMoveSpeed()));
  delays[CURRENT_AI_DELAY].SetLimit(MoveLimit(base, conf.AIMoveSpeed()));
}
}  // namespace Game
