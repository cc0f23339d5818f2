#include <cstdio>

#include "actions/object_actions.h"

// Objects whose actions are not there yet: a hero reaching one gets nothing.
void ActOnJoinDwelling(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnJoinDwelling\n"); }
void ActOnGuardedDwelling(Heroes&, std::uint8_t, std::int32_t) {
  std::fprintf(stderr, "pending: ActOnGuardedDwelling\n");
}
void ActOnRecruitDwelling(Heroes&, std::uint8_t, std::int32_t) {
  std::fprintf(stderr, "pending: ActOnRecruitDwelling\n");
}
void ActOnWeeklyProducer(Heroes&, std::uint8_t, std::int32_t) {
  std::fprintf(stderr, "pending: ActOnWeeklyProducer\n");
}
void ActOnGazebo(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnGazebo\n"); }
void ActOnPrimarySkillObject(Heroes&, std::uint8_t, std::int32_t) {
  std::fprintf(stderr, "pending: ActOnPrimarySkillObject\n");
}
void ActOnTreeOfKnowledge(Heroes&, std::uint8_t, std::int32_t) {
  std::fprintf(stderr, "pending: ActOnTreeOfKnowledge\n");
}
void ActOnWitchsHut(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnWitchsHut\n"); }
void ActOnXanadu(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnXanadu\n"); }
void ActOnArena(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnArena\n"); }
void ActOnShrine(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnShrine\n"); }
void ActOnPyramid(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnPyramid\n"); }
void ActOnArtesianSpring(Heroes&, std::uint8_t, std::int32_t) {
  std::fprintf(stderr, "pending: ActOnArtesianSpring\n");
}
void ActOnMagicWell(Heroes&, std::uint8_t, std::int32_t) { std::fprintf(stderr, "pending: ActOnMagicWell\n"); }
