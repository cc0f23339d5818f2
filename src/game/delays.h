#pragma once

#include <array>
#include <cstdint>

// A period of an animation or a movement: a start tick and a limit in ms. Elapsed time is taken
// modulo 2^32, so a wrap of the tick counter delays no frame.
class TimeDelay {
 public:
  TimeDelay() = default;
  explicit TimeDelay(std::uint32_t limit) : limit_(limit) {}

  void Reset();
  // True, with the start moved to now, once the limit has passed since the start. Either way the
  // event loop learns when the watch is next due, so that an idle pass sleeps no longer.
  bool Expired();

  std::uint32_t Limit() const { return limit_; }
  void SetLimit(std::uint32_t limit) { limit_ = limit; }

 private:
  std::uint32_t start_ = 0;
  std::uint32_t limit_ = 0;
};

namespace Game {
// clang-format off
enum delay_t : std::uint8_t {
  SCROLL_DELAY,         MAIN_MENU_DELAY,       MAPS_DELAY,           CASTLE_TAVERN_DELAY,
  CASTLE_AROUND_DELAY,  CASTLE_BUYHERO_DELAY,  CASTLE_BUILD_DELAY,   HEROES_MOVE_DELAY,
  HEROES_FADE_DELAY,    HEROES_PICKUP_DELAY,   PUZZLE_FADE_DELAY,    BATTLE_DIALOG_DELAY,
  BATTLE_FRAME_DELAY,   BATTLE_MISSILE_DELAY,  BATTLE_SPELL_DELAY,   BATTLE_DISRUPTING_DELAY,
  BATTLE_CATAPULT_DELAY, BATTLE_CATAPULT2_DELAY, BATTLE_CATAPULT3_DELAY, BATTLE_BRIDGE_DELAY,
  BATTLE_IDLE_DELAY,    BATTLE_IDLE2_DELAY,    BATTLE_OPPONENTS_DELAY, BATTLE_FLAGS_DELAY,
  BATTLE_POPUP_DELAY,   AUTOHIDE_STATUS_DELAY, CURRENT_HERO_DELAY,   CURRENT_AI_DELAY,
  CUSTOM_DELAY,
  LAST_DELAY,
};
// clang-format on

// The game's one table of periods, shared by every screen.
extern std::array<TimeDelay, LAST_DELAY> delays;

// True once the delay's limit has passed since its last restart; the watch then restarts.
bool DelayExpired(delay_t id);
// The next frame of this delay waits a whole period.
void DelayRestart(delay_t id);
// Restarts every watch but the spare one and applies the speeds of the settings.
void InitDelays();
// The battle periods from the battle speed: at 5 the defaults, at 10 each 5 ms.
void UpdateBattleDelays();
// The walking periods of human and computer heroes from their move speeds.
void UpdateMoveDelays();
}  // namespace Game
