/*
 * Looks up a troop's sprites and sounds by its monster and steps its animation. Three fields carry
 * the animation: the state, the frame shown and the step, which is 1 forwards and -1 backwards.
 * StartAnimation sets all three, StepAnimation moves the frame, and the first and last frames swap
 * with the step's sign.
 */
#include "battle/battle_sprites.h"
#include "battle/stats.h"

const Battle2::BattleSpriteRow& Battle2::Stats::GetSpriteRow() const {
  return GetBattleSpriteRow(GetMonster().GetID());
}

std::int32_t Battle2::Stats::GetICN() const { return GetSpriteRow().icn; }

std::int32_t Battle2::Stats::GetAttackSound() const {
  // The shot's sound needs shots left and no enemy alongside; otherwise the troop strikes by hand.
  if (isArchers() && !HasAdjacentEnemy()) return GetShotSound(GetMonster());
  return GetSpriteRow().sounds[SOUND_ATTACK];
}

std::int32_t Battle2::Stats::GetKillSound() const { return GetSpriteRow().sounds[SOUND_KILL]; }

std::int32_t Battle2::Stats::GetMoveSound() const { return GetSpriteRow().sounds[SOUND_MOVE]; }

std::int32_t Battle2::Stats::GetWinceSound() const { return GetSpriteRow().sounds[SOUND_WINCE]; }

std::int32_t Battle2::Stats::GetMissileSprite() const { return GetMissileICN(GetMonster()); }

std::int8_t Battle2::Stats::GetMissileDrop(std::uint8_t state) const {
  // The qualifier reaches the free function; the bare name would find this member instead.
  return Battle2::GetMissileDrop(GetMonster(), state);
}

std::int32_t Battle2::Stats::GetEffectSound() const { return Battle2::GetEffectSound(GetMonster()); }

Battle2::AnimationFrames Battle2::Stats::GetStateFrames(std::uint8_t state) const {
  return GetAnimationFrames(GetMonster(), state);
}

std::uint8_t Battle2::Stats::GetFirstFrame() const {
  const AnimationFrames frames = GetStateFrames(animation_state_);
  // Backwards play begins at the last frame: start 10 with 4 frames gives 13. An empty state skips
  // this, so the frame does not land before start.
  if (animation_step_ < 0 && frames.count) return static_cast<std::uint8_t>(frames.start + frames.count - 1);
  return frames.start;
}

std::uint8_t Battle2::Stats::GetStateFrameCount() const { return GetStateFrames(animation_state_).count; }

void Battle2::Stats::StartAnimation(std::uint8_t state) {
  animation_step_ = 1;
  // A flyer without landing frames lands by playing its take-off backwards.
  if (state == AS_FLY3 && GetStateFrames(AS_FLY3).count == 0) {
    state = AS_FLY1;
    animation_step_ = -1;
  }
  animation_state_ = state;
  // Must come last, because the first frame depends on both the state and the step.
  animation_frame_ = GetFirstFrame();
}

// Frames 10 to 13 play in turn; after 13 a loop goes back to 10, while a single run stays on 13.
void Battle2::Stats::StepAnimation(bool loop) {
  if (!isAnimationDone())
    animation_frame_ = static_cast<std::uint8_t>(animation_frame_ + animation_step_);
  else if (loop)
    animation_frame_ = GetFirstFrame();
}

// After ReverseAnimation the start is the opposite end of the state's frames.
bool Battle2::Stats::isAnimationAtStart() const { return animation_frame_ == GetFirstFrame(); }

bool Battle2::Stats::isAnimationDone() const {
  const AnimationFrames frames = GetStateFrames(animation_state_);
  // A state with no frames counts as done at once, so StepAnimation cannot walk out of its range.
  if (frames.count == 0 || animation_step_ == 0) return true;
  if (animation_step_ < 0) return animation_frame_ <= frames.start;
  return animation_frame_ >= frames.start + frames.count - 1;
}

std::uint8_t Battle2::Stats::GetFramesPlayed() const {
  return static_cast<std::uint8_t>(animation_frame_ - GetFirstFrame());
}
