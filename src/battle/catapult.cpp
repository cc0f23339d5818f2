/*
 * Plans a round of catapult shots and carries it out as one command. Shoot copies the castle's
 * target values, lets ChooseTarget and GetDamage work on that copy shot by shot, and writes the
 * results into a packet. ExecuteCatapult then reads the packet and changes the real values. All
 * random draws happen while planning, so executing the same packet again draws nothing new.
 */
#include "battle/catapult.h"

#include <vector>

#include "actors/hero_base.h"
#include "battle/battlefield.h"
#include "battle/commands.h"
#include "engine/network_packet.h"
#include "engine/rand.h"
#include "rules/artifact.h"
#include "rules/skill.h"

namespace {
// clang-format off
struct BallisticsRow { std::uint8_t shots; std::uint8_t hit_chance; bool may_miss; };
constexpr BallisticsRow kBallistics[] = {
    // shots  hit chance  may miss
    {1,       20,         true},   // none
    {1,       40,         false},  // basic
    {2,       80,         false},  // advanced
    {2,       100,        false},  // expert
};

// Indexed by castle_target_t, from TARGET_NONE to TARGET_MISS, so the order must follow that enum.
constexpr Point kTargetPositions[] = {
    {0, 0}, {475, 45}, {420, 115}, {415, 280}, {490, 390}, {430, 40}, {430, 300}, {400, 195}, {580, 160}, {610, 320},
};
// clang-format on
}  // namespace

Battle2::Catapult::Catapult(const HeroBase& commander, Battlefield& arena) : arena_(&arena) {
  std::uint8_t level = commander.GetSecondarySkillLevel(Skill::Secondary::BALLISTICS);
  // The level indexes kBallistics, which ends at expert.
  if (level > Skill::Level::EXPERT) level = Skill::Level::EXPERT;
  shots_ = kBallistics[level].shots;
  hit_chance_ = kBallistics[level].hit_chance;
  may_miss_ = kBallistics[level].may_miss;
  const Artifact ballista(Artifact::BALLISTA_OF_QUICKNESS);
  if (commander.HasArtifact(ballista)) shots_ = static_cast<std::uint8_t>(shots_ + ballista.ExtraValue());
}

Point Battle2::Catapult::GetTargetPosition(std::uint8_t target) {
  return target <= TARGET_MISS ? kTargetPositions[target] : Point(0, 0);
}

std::uint8_t Battle2::Catapult::ChooseTarget(const CastleTargetValues& values) const {
  std::vector<std::uint8_t> candidates;
  for (const std::uint8_t wall : {TARGET_WALL1, TARGET_WALL2, TARGET_WALL3, TARGET_WALL4})
    if (values[wall] > 0) candidates.push_back(wall);
  // Towers come into question only once all four walls are down, then the bridge, and the keep
  // last of all.
  if (candidates.empty())
    for (const std::uint8_t tower : {TARGET_LEFT_TOWER, TARGET_RIGHT_TOWER})
      if (values[tower] > 0) candidates.push_back(tower);
  if (candidates.empty()) {
    if (values[TARGET_BRIDGE] > 0)
      candidates.push_back(TARGET_BRIDGE);
    else if (values[TARGET_KEEP] > 0)
      candidates.push_back(TARGET_KEEP);
  }
  if (candidates.empty()) return TARGET_NONE;
  // Six draws in twenty go wide, but only without Ballistics. The test comes after the one for no
  // candidates, so a castle with nothing left gives TARGET_NONE and not a miss.
  if (may_miss_ && Rand::Get(1, 20) <= 6) return TARGET_MISS;
  if (candidates.size() == 1) return candidates.front();
  return candidates[Rand::Get(static_cast<std::uint32_t>(candidates.size() - 1))];
}

std::uint8_t Battle2::Catapult::GetDamage(std::uint8_t target, std::uint8_t value) const {
  if (target == TARGET_MISS) return 0;
  const bool wall = target >= TARGET_WALL1 && target <= TARGET_WALL4;
  // Only walls can be hit in part. With advanced Ballistics a wall worth 2 loses 2 on draws 1 to
  // 80 and 1 on the others; towers, bridge and keep lose their whole value at once.
  if (!wall || value == 0 || hit_chance_ >= 100) return value;
  return Rand::Get(1, 100) <= hit_chance_ ? value : 1;
}

void Battle2::Catapult::Shoot() {
  CastleTargetValues values{};
  for (std::uint8_t target = TARGET_WALL1; target < values.size(); ++target)
    values[target] = arena_->GetCastleTargetValue(target);

  NetworkPacket command(CMD_CATAPULT);
  command.PutU8(shots_);
  for (std::uint8_t shot = 0; shot < shots_; ++shot) {
    const std::uint8_t target = ChooseTarget(values);
    const std::uint8_t damage = target < values.size() ? GetDamage(target, values[target]) : 0;
    command.PutU8(target).PutU8(damage);
    // Later shots of the round see this one's result: a wall brought to 0 is no longer a candidate
    // for the next shot.
    if (target < values.size()) values[target] = static_cast<std::uint8_t>(values[target] - damage);
  }
  arena_->ExecuteCommand(command);
}

void Battle2::Battlefield::ExecuteCatapult(NetworkPacket& command) {
  if (!catapult_) return;
  std::uint8_t shots = 0;
  if (!command.GetU8(shots)) return;
  for (std::uint8_t shot = 0; shot < shots; ++shot) {
    std::uint8_t target = 0;
    std::uint8_t damage = 0;
    // A packet that ends early stops here, and the shots already read stay in force.
    if (!command.GetU8(target) || !command.GetU8(damage)) return;
    if (target == TARGET_NONE) continue;
    view_->AnimateCatapultShot(target);
    if (target == TARGET_MISS || damage == 0) continue;
    const std::uint8_t value = GetCastleTargetValue(target);
    // A command from elsewhere may ask for more than stands.
    SetCastleTargetValue(target, damage < value ? static_cast<std::uint8_t>(value - damage) : 0);
  }
}
