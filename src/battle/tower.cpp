/*
 * Crews a castle's turrets, picks their targets and resolves their shots. Shoot only chooses: it
 * puts the turret index and the target's id into a command and hands that to the battlefield.
 * ExecuteTurretShot reads the two fields back in the same order, rolls the damage and applies it.
 */
#include "battle/tower.h"

#include <algorithm>
#include <string>

#include "actors/castle.h"
#include "battle/battlefield.h"
#include "battle/board.h"
#include "battle/commands.h"
#include "battle/stats.h"
#include "battle/target_info.h"
#include "config/settings.h"
#include "engine/network_packet.h"

namespace {
constexpr std::uint32_t kMaxKeepArchers = 20;
}  // namespace

std::uint32_t Battle2::Turret::GetArchersCount(std::uint32_t buildings, std::uint32_t guild_level, std::uint8_t index) {
  // The test for zero keeps the unsigned subtraction from wrapping. 5 buildings and guild level 3
  // give 7 archers in the keep and 3 in a side turret; 1 building and no guild give 0, raised to
  // 1.
  std::uint32_t count = buildings + guild_level > 0 ? buildings + guild_level - 1 : 0;
  count = std::min(count, kMaxKeepArchers);
  if (index != KEEP) count /= 2;
  return std::max<std::uint32_t>(count, 1);
}

Battle2::Turret::Turret(const Castle& castle, std::uint8_t index, Battlefield& arena)
    : Army::Troop(Monster(Monster::ARCHER),
                  GetArchersCount(castle.GetBuildingCount(), castle.GetMageGuildLevel(), index)),
      arena_(&arena),
      castle_(&castle),
      index_(index) {
  // The battle stats are fetched only after this call. MODE_TOWER then makes the adjacency checks
  // answer false, since the archers stand on no cell.
  BattleInit();
  if (Stats* stats = GetBattleStats()) {
    stats->SetBattlefield(&arena);
    stats->SetModes(MODE_TOWER);
  }
}

std::uint32_t Battle2::Turret::GetCastleColor() const { return castle_ ? castle_->GetColor() : 0; }

void Battle2::Turret::Shoot() {
  Stats* archers = GetBattleStats();
  if (!archers || !standing_) return;
  Board& board = arena_->GetBoard();
  // The order matters: old marks are cleared, cells are rated for these archers, and only then is
  // the best target picked.
  board.Reset();
  board.SetEnemyQuality(*archers);
  const Stats* target = arena_->GetEnemyMaxQuality(GetCastleColor());
  if (!target) return;

  NetworkPacket command(CMD_TURRET);
  command.PutU8(index_).PutU16(target->GetID());
  arena_->ExecuteCommand(command);
}

Point Battle2::Turret::GetScreenPosition() const {
  Point point;
  switch (index_) {
    case LEFT_TOWER:
      point = Point(410, 70);
      break;
    case KEEP:
      point = Point(560, 170);
      break;
    case RIGHT_TOWER:
      point = Point(410, 320);
      break;
    default:
      break;
  }
  // The points are for the full-size screen; the keep's 560, 170 becomes 280, 85 on a small one.
  if (Settings::Get().SmallScreen()) point = Point(point.x / 2, point.y / 2);
  return point;
}

void Battle2::Turret::Destroy() {
  // The keep has no cell to change here.
  if (index_ == LEFT_TOWER) arena_->GetBoard()[SiegeCell::kLeftTower].SetObject(CELL_BLOCKED);
  if (index_ == RIGHT_TOWER) arena_->GetBoard()[SiegeCell::kRightTower].SetObject(CELL_BLOCKED);
  standing_ = false;
}

void Battle2::Battlefield::ExecuteTurretShot(NetworkPacket& command) {
  std::uint8_t index = 0;
  std::uint16_t uid = 0;
  // A command too short for both fields is dropped before anything changes.
  if (!command.GetU8(index) || !command.GetU16(uid)) return;
  Stats* target = GetTroopUID(uid);
  Turret* turret = GetTurret(index);
  if (!target || !target->isValid() || !turret || !turret->GetBattleStats()) return;

  Stats& archers = *turret->GetBattleStats();
  TargetInfo info;
  info.defender = target;
  // Damage is rolled before the animation but applied after it, and the killed count must be
  // filled in before the result is shown.
  info.damage = archers.RollDamage(*target);
  view_->AnimateTurretShot(*turret, *target);
  info.killed = target->TakeDamage(archers, info.damage);
  view_->ShowTurretResult(*turret, info);
  target->CureBlindness();
}
