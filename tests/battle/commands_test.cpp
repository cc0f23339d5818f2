/*
 * Pins the byte layout of the commands that CommandList writes. One list receives a push of each
 * tested kind, and the packets are then compared in push order with a table of type codes and
 * bodies.
 */
#include "battle/commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_hero.h"
#include "battle/board.h"
#include "battle/stats.h"
#include "rules/color.h"

namespace {
std::vector<std::uint8_t> Body(const NetworkPacket& packet) { return {packet.Data(), packet.Data() + packet.Size()}; }
}  // namespace

TEST(CommandList, EveryPushWritesItsBodyBigEndian) {
  BattleHero attackers(Color::RED);
  // The two empty slots put the Archers in slot 2, so that color and slot differ in their number
  // 0x0402 and swapped bytes would show.
  attackers.Troops({{}, {}, {Monster::ARCHER, 5}});
  BattleHero defenders(Color::BLUE);
  defenders.Troops({{Monster::PEASANT, 5}});
  const Battle2::Stats& archers = Fighting(attackers.GetArmy(), 2);
  const Battle2::Stats& peasants = Fighting(defenders.GetArmy(), 0);

  Battle2::CommandList list;
  list.PushMove(archers, 0x0102);
  list.PushAttack(archers, peasants, 98, Battle2::LEFT);
  list.PushCast(Spell::BLESS, 0xFFFF);
  list.PushTeleport(12, 34);
  list.PushMirrorImage(56);
  list.PushMorale(archers, true);
  list.PushSkip(peasants, false);
  list.PushEndTurn(archers);
  list.PushRetreat();
  list.PushSurrender();
  list.PushAutoBattle(Color::RED);

  using Bytes = std::vector<std::uint8_t>;
  // Troops and cells take two bytes, spells, flags, directions and colors one. The attack row
  // reads: troop 0x0402 strikes 0x0100 at cell 98 in direction 0x20. Cast, teleport and mirror
  // image share code 41 and differ in the spell byte that comes first.
  const std::vector<std::pair<std::uint16_t, Bytes>> expected{
      {37, {0x04, 0x02, 0x01, 0x02, 0x00, 0x00}},
      {38, {0x04, 0x02, 0x01, 0x00, 0x00, 98, 0x20}},
      {41, {15, 0x00, 0x00, 0xFF, 0xFF}},
      {41, {5, 0x00, 12, 0x00, 34}},
      {41, {41, 0x00, 56}},
      {42, {0x04, 0x02, 1}},
      {48, {0x01, 0x00, 0}},
      {49, {0x04, 0x02}},
      {46, {}},
      {47, {}},
      {52, {Color::RED}},
  };
  // Has to stop the test on a mismatch, because the loop advances the list iterator once per row
  // without checking for the end.
  ASSERT_EQ(list.size(), expected.size());
  auto it = list.begin();
  for (const auto& [type, body] : expected) {
    EXPECT_EQ(it->GetType(), type);
    EXPECT_EQ(Body(*it), body) << type;
    ++it;
  }
}
