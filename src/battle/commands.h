#pragma once

#include <cstdint>
#include <list>

#include "engine/network_packet.h"

namespace Battle2 {
class Stats;

// Type codes of battle commands; the bodies are big-endian.
enum command_t : std::uint16_t {
  CMD_MOVE = 37,         // word troop, word destination, word path length n, n words of path cells
  CMD_ATTACK = 38,       // word attacker, word defender, word aimed cell, byte direction
  CMD_CAST = 41,         // byte spell, then by spell (see PushCast, PushTeleport, PushMirrorImage)
  CMD_MORALE = 42,       // word troop, byte 1 good 0 bad
  CMD_CATAPULT = 44,     // byte shots n, n times byte target and byte damage
  CMD_TURRET = 45,       // byte turret 0..2, word target troop
  CMD_RETREAT = 46,      // empty
  CMD_SURRENDER = 47,    // empty
  CMD_SKIP = 48,         // word troop, byte 1 hard 0 soft
  CMD_END_TURN = 49,     // word troop
  CMD_AUTO_BATTLE = 52,  // byte colour
};

// The commands of one troop turn, executed from the front.
class CommandList : public std::list<NetworkPacket> {
 public:
  // The path is left empty, for the move to fill in.
  void PushMove(const Stats& troop, std::uint16_t cell);
  void PushAttack(const Stats& attacker, const Stats& defender, std::uint16_t cell, std::uint8_t direction);
  // Word 0 and the target cell; 0xFFFF (-1) for a spell without target.
  void PushCast(std::uint8_t spell, std::uint16_t cell);
  void PushTeleport(std::uint16_t source, std::uint16_t destination);
  void PushMirrorImage(std::uint16_t cell);
  void PushMorale(const Stats& troop, bool good);
  void PushSkip(const Stats& troop, bool hard);
  void PushEndTurn(const Stats& troop);
  void PushRetreat();
  void PushSurrender();
  void PushAutoBattle(std::uint8_t color);
};
}  // namespace Battle2
