#pragma once

#include <cstdint>

#include "rules/army.h"

class Castle;
class Heroes;
namespace Battle2 {
struct Outcome;
}
namespace Maps {
class Tiles;
}

// The rules of fights on the map without their sounds and dialogs, for every kind of player.

// What befalls a hero that lost a fight on the map; the human's and the computer's differ in their messages.
using BattleLoss = void (*)(Heroes& hero, const Battle2::Outcome& outcome, bool was_attacker, std::uint32_t winner);
// The human's loss: Heroes::ApplyBattleLoss.
void HeroLosesBattle(Heroes& hero, const Battle2::Outcome& outcome, bool was_attacker, std::uint32_t winner);

// The hero attacks the army on the tile: true when it won and got its experience, else `lost` has been applied.
bool FightOnMap(Heroes& hero, Army& defender, std::int32_t dst, BattleLoss lost);
// The same with the guards the tile builds.
bool FightTileGuards(Heroes& hero, std::int32_t dst, BattleLoss lost);
// The hero attacks another hero: a side that did not win is beaten through `lost`, a winner gets its experience.
// True when the attacker won.
bool FightHero(Heroes& hero, Heroes& other, std::int32_t dst, BattleLoss lost);
// The hero attacks the castle's defenders (taking it at once when nobody defends it), with the same rules; true when
// the hero's kingdom took the castle.
bool FightForCastle(Heroes& hero, Castle& castle, std::int32_t dst, BattleLoss lost);
// The hero attacks a monster stack: `remove` takes a beaten stack off the map, a lost fight leaves the survivors.
void FightMonsterStack(Heroes& hero, const Army::Troop& troop, std::int32_t dst, BattleLoss lost,
                       void (*remove)(std::int32_t dst));

// Takes the monster stack off its tile and its left neighbour; false when no sprite draws a monster there.
bool RemoveMonsterStack(std::int32_t dst);
// After a lost fight the stack keeps what survived of the defending army, under the option that asks for it; a stack
// that joined for nothing then only joins for gold.
void KeepMonsterSurvivors(Maps::Tiles& tile, const Army& defender, const Monster& monster);
// The hero's kingdom takes the castle: the old owner loses it, flag and fog follow.
void CaptureCastle(Heroes& hero, Castle& castle, std::int32_t dst);
// A hero that surrendered gets that side's experience under the option that asks for it; the message goes to the
// player at the controls only.
void GiveSurrenderExperience(Heroes& hero, const Battle2::Outcome& outcome, bool was_attacker);
// The hero that defends the castle in a fight: its guardian, else its guest, else null.
Heroes* GetCastleDefender(const Castle& castle);
// The hero at dst is its castle's defender at the gate and is fought with the castle's walls; a gate holding a
// guest and a guardian stays a fight of the two heroes.
bool isFoughtWithCastle(const Heroes& defender, std::int32_t dst);
