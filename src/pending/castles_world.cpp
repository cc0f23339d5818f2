// Calls of castles and kingdoms into the world, the map and the heroes, until those land.
#include <cstdio>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "actors/recruit_pair.h"

namespace {
// Prints on every call, repeats included, so a function called in a loop fills stderr.
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

// Any amount of experience gives level 1, so no gain can raise the level computed here.
std::uint8_t Heroes::LevelForExperience(std::uint32_t) {
  Pending("Heroes::LevelForExperience");
  return 1;
}

bool Heroes::MayStillMove() const {
  Pending("Heroes::MayStillMove");
  return false;
}

void Heroes::ProcessNewPosition() { Pending("Heroes::ProcessNewPosition"); }

// Neither the hero nor the castle is touched; false tells the caller that nobody was recruited.
bool Heroes::Recruit(const Castle&) {
  Pending("Heroes::Recruit");
  return false;
}

void Heroes::RefreshRoute() { Pending("Heroes::RefreshRoute"); }

void Heroes::SetFreeman(std::uint8_t) { Pending("Heroes::SetFreeman"); }

void Heroes::BeginDay() { Pending("Heroes::BeginDay"); }

void Heroes::BeginWeek() { Pending("Heroes::BeginWeek"); }

void Heroes::BeginMonth() { Pending("Heroes::BeginMonth"); }

// Null whatever was set before, because SetFirstHero stores nothing; callers must test the result
// of both getters.
Heroes* RecruitPair::GetFirstHero() const {
  Pending("RecruitPair::GetFirstHero");
  return nullptr;
}

Heroes* RecruitPair::GetSecondHero() const {
  Pending("RecruitPair::GetSecondHero");
  return nullptr;
}

void RecruitPair::SetFirstHero(const Heroes*) { Pending("RecruitPair::SetFirstHero"); }
