/*
 * Builds the packets of a troop's turn and appends each at the back of the list, so they run in
 * the order pushed. Fields are written through the reference that emplace_back returns, in the
 * order the handlers read them; changing one side means changing the other.
 */
#include "battle/commands.h"

#include "battle/stats.h"
#include "rules/spell.h"

void Battle2::CommandList::PushMove(const Stats& troop, std::uint16_t cell) {
  NetworkPacket& packet = emplace_back(CMD_MOVE);
  // The path length of 0 tells ExecuteMove to find the path itself and to write it into the
  // packet.
  packet.PutU16(troop.GetID()).PutU16(cell).PutU16(0);
}

void Battle2::CommandList::PushAttack(const Stats& attacker, const Stats& defender, std::uint16_t cell,
                                      std::uint8_t direction) {
  NetworkPacket& packet = emplace_back(CMD_ATTACK);
  packet.PutU16(attacker.GetID()).PutU16(defender.GetID()).PutU16(cell).PutU8(direction);
}

void Battle2::CommandList::PushCast(std::uint8_t spell, std::uint16_t cell) {
  NetworkPacket& packet = emplace_back(CMD_CAST);
  // The word 0 stands where PushTeleport puts its source, so both bodies have the same length.
  // PushMirrorImage writes a single word, so a reader must look at the spell before it reads on.
  packet.PutU8(spell).PutU16(0).PutU16(cell);
}

void Battle2::CommandList::PushTeleport(std::uint16_t source, std::uint16_t destination) {
  NetworkPacket& packet = emplace_back(CMD_CAST);
  packet.PutU8(Spell::TELEPORT).PutU16(source).PutU16(destination);
}

void Battle2::CommandList::PushMirrorImage(std::uint16_t cell) {
  NetworkPacket& packet = emplace_back(CMD_CAST);
  packet.PutU8(Spell::MIRROR_IMAGE).PutU16(cell);
}

void Battle2::CommandList::PushMorale(const Stats& troop, bool good) {
  NetworkPacket& packet = emplace_back(CMD_MORALE);
  packet.PutU16(troop.GetID()).PutU8(good ? 1 : 0);
}

void Battle2::CommandList::PushSkip(const Stats& troop, bool hard) {
  NetworkPacket& packet = emplace_back(CMD_SKIP);
  packet.PutU16(troop.GetID()).PutU8(hard ? 1 : 0);
}

void Battle2::CommandList::PushEndTurn(const Stats& troop) { emplace_back(CMD_END_TURN).PutU16(troop.GetID()); }

void Battle2::CommandList::PushRetreat() { emplace_back(CMD_RETREAT); }

void Battle2::CommandList::PushSurrender() { emplace_back(CMD_SURRENDER); }

void Battle2::CommandList::PushAutoBattle(std::uint8_t color) { emplace_back(CMD_AUTO_BATTLE).PutU8(color); }
