/*
 * Opens no battle view: the call is logged and an empty pointer returned, which the caller must
 * test.
 */
#include <cstdio>

#include "battle/battle_view.h"

std::unique_ptr<Battle2::BattleView> Battle2::OpenBattleScreen(Battlefield&, std::int32_t) {
  std::fprintf(stderr, "pending: Battle2::OpenBattleScreen\n");
  return nullptr;
}
