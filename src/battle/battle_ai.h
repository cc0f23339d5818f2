#pragma once

#include <cstdint>
#include <vector>

class HeroBase;
class Spell;

namespace Battle2 {
class Battlefield;
class CommandList;
class Stats;
}  // namespace Battle2

// The computer's play of one troop's turn: at most one spell of its commander, a move, an attack, the end of turn.
void AIBattleTurn(Battle2::Battlefield& arena, Battle2::Stats& troop, Battle2::CommandList& actions);
// Queues at most one spell of the troop's commander; enemy is the troop it means to attack, or null.
void AIChooseBattleSpell(Battle2::Battlefield& arena, const Battle2::Stats& troop, Battle2::CommandList& actions,
                         const Battle2::Stats* enemy);
// The spell, or first its mass form, when the commander can cast it on the target (null: no target).
bool AITryBattleSpell(const Spell& spell, const Battle2::Stats* target, const HeroBase& commander,
                      Battle2::CommandList& actions);
// Where the troop should move among the reachable cells with quality; 0xFFFF for nowhere.
std::uint16_t AIBattleDestination(Battle2::Battlefield& arena, const Battle2::Stats& troop,
                                  const std::vector<std::uint16_t>& positions);
