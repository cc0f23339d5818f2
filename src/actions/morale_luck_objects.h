#pragma once

#include <cstdint>
#include <optional>

class Heroes;

// The rules of the morale, luck and movement objects without their sounds and dialogs, for every kind of player.
// The gifts that last are only the marks: morale, luck and daily move points count them until they expire.

// The move points a morale object gives at once: 800 at an Oasis, 400 at a Watering Hole, else 0.
std::uint16_t MoraleObjectMovePoints(std::uint8_t object);
// The morale a morale object's mark is worth: 2 for a Temple, else 1.
std::uint8_t MoraleObjectBonus(std::uint8_t object);

// The hero's mark on the visited tile of a morale or luck object, all a luck object gives. False, changing nothing,
// when the hero bears a mark of any object of that kind.
bool MarkVisit(Heroes& hero, std::uint8_t object, std::int32_t dst);
// The rest of a morale object's gift, given after its message: its move points and the mark on its other tiles.
void GiveMoraleObjectPoints(Heroes& hero, std::uint8_t object, std::int32_t dst);
// The whole gift of a morale object at once, for a player who is shown no message.
bool VisitMoraleObject(Heroes& hero, std::uint8_t object, std::int32_t dst);

// What the groom found: Cavalry in the army, and a Stables mark from before.
struct StablesVisit {
  bool cavalry = false;
  bool marked = false;
};
// An unmarked hero gets the mark and 400 move points; Cavalry become Champions either way.
StablesVisit VisitStables(Heroes& hero, std::int32_t dst);

// The Sirens drown 30 percent of every troop and mark the kingdom; the experience they are worth, which the caller
// gives. Nothing when the hero's kingdom has been to any Sirens.
std::optional<std::uint32_t> VisitSirens(Heroes& hero, std::int32_t dst);
