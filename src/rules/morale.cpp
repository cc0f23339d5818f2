/*
 * Turns a morale value into its short name or its explanation; values outside -3 to 3 give
 * "Unknown" from both functions.
 */
#include "rules/morale.h"

#include <array>

#include "engine/translation.h"

namespace {
// Indexed by morale + 3: Treason (-3) is entry 0, Normal entry 3, Blood (3) entry 6.
constexpr std::array<const char*, 7> kNames{
    "morale|Treason", "morale|Awful", "morale|Poor", "morale|Normal", "morale|Good", "morale|Great", "morale|Blood!",
};
}  // namespace

const char* Morale::String(int morale) {
  return morale >= TREASON && morale <= BLOOD ? _(kNames[morale - TREASON]) : "Unknown";
}

const char* Morale::Description(int morale) {
  if (morale == NORMAL)
    return _("Neutral morale means your armies will never be blessed with extra attacks or freeze in combat.");
  if (morale >= GOOD && morale <= BLOOD) return _("Good morale may give your armies extra attacks in combat.");
  if (morale >= TREASON && morale <= POOR) return _("Bad morale may cause your armies to freeze in combat.");
  return "Unknown";
}
