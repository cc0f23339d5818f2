/*
 * Turns a luck value into translated display text, with a plain "Unknown" for values outside -3 to
 * 3.
 */
#include "rules/luck.h"

#include <array>

#include "engine/translation.h"

namespace {
constexpr std::array<const char*, 7> kNames{
    "luck|Cursed", "luck|Awful", "luck|Bad", "luck|Normal", "luck|Good", "luck|Great", "luck|Irish",
};
}  // namespace

// The range test guards the array; subtracting CURSED then maps -3 to entry 0 and 3 to entry 6.
const char* Luck::String(int luck) { return luck >= CURSED && luck <= IRISH ? _(kNames[luck - CURSED]) : "Unknown"; }

const char* Luck::Description(int luck) {
  if (luck == NORMAL) return _("Neutral luck means your armies will never get lucky or unlucky attacks on the enemy.");
  if (luck >= GOOD && luck <= IRISH)
    return _("Good luck sometimes lets your armies get lucky attacks (double strength) in combat.");
  if (luck >= CURSED && luck <= BAD)
    return _("Bad luck sometimes falls on your armies in combat, causing their attacks to only do half damage.");
  return "Unknown";
}
