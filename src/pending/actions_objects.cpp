/*
 * Each function writes its own name to stderr and returns, leaving the hero and the object
 * untouched. All share one parameter list, a hero, an 8-bit value and a 32-bit value, and leave
 * the parameters unnamed because none is read.
 */
#include <cstdio>

#include "actions/object_actions.h"

// Objects whose actions are not there yet: a hero reaching one gets nothing.
void ActOnMoraleObject(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnMoraleObject\n"); }
void ActOnLuckObject(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnLuckObject\n"); }
void ActOnSirens(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnSirens\n"); }
void ActOnStables(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnStables\n"); }
void ActOnEvent(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnEvent\n"); }
// Nothing is recorded about the visit, so a second call does exactly what the first did.
void ActOnObelisk(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnObelisk\n"); }
void ActOnOracle(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnOracle\n"); }
void ActOnSphinx(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnSphinx\n"); }
void ActOnTradingPost(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnTradingPost\n"); }
void ActOnMagellanMaps(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnMagellanMaps\n"); }
// The message goes to stderr and not to a dialog, so the game does not pause here.
void ActOnObservationTower(Heroes&, std::uint8_t, std::int32_t) {
  std::fprintf(stderr, "pending: ActOnObservationTower\n");
}
void ActOnHutOfMagi(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnHutOfMagi\n"); }
void ActOnEyeOfMagi(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnEyeOfMagi\n"); }
void ActOnAlchemistsTower(Heroes&, std::uint8_t, std::int32_t) {
  std::fprintf(stderr, "pending: ActOnAlchemistsTower\n");
}
void ActOnBarrier(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnBarrier\n"); }
// Returns nothing, so a caller cannot tell from the call that no action took place.
void ActOnTravellersTent(Heroes&, std::uint8_t, std::int32_t) {
  std::fprintf(stderr, "pending: ActOnTravellersTent\n");
}
