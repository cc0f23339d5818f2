// Calls of castles and kingdoms into the world, the map and the heroes, until those land.
#include <cstdio>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "actors/recruit_pair.h"
#include "world/maps.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

std::uint8_t Heroes::LevelForExperience(std::uint32_t) {
  Pending("Heroes::LevelForExperience");
  return 1;
}

bool Heroes::MayStillMove() const {
  Pending("Heroes::MayStillMove");
  return false;
}

void Heroes::ProcessNewPosition() { Pending("Heroes::ProcessNewPosition"); }

bool Heroes::Recruit(const Castle&) {
  Pending("Heroes::Recruit");
  return false;
}

void Heroes::RefreshRoute() { Pending("Heroes::RefreshRoute"); }

void Heroes::SetFreeman(std::uint8_t) { Pending("Heroes::SetFreeman"); }

void Heroes::BeginDay() { Pending("Heroes::BeginDay"); }

void Heroes::BeginWeek() { Pending("Heroes::BeginWeek"); }

void Heroes::BeginMonth() { Pending("Heroes::BeginMonth"); }

Heroes* RecruitPair::GetFirstHero() const {
  Pending("RecruitPair::GetFirstHero");
  return nullptr;
}

Heroes* RecruitPair::GetSecondHero() const {
  Pending("RecruitPair::GetSecondHero");
  return nullptr;
}

void RecruitPair::SetFirstHero(const Heroes*) { Pending("RecruitPair::SetFirstHero"); }

void RecruitPair::SetSecondHero(const Heroes*) { Pending("RecruitPair::SetSecondHero"); }

void Maps::ClearFog(std::int32_t, std::uint8_t, std::uint32_t) { Pending("Maps::ClearFog"); }

void Maps::ShowBuiltCastleSprite(const Point&) { Pending("Maps::ShowBuiltCastleSprite"); }

std::int32_t Maps::GetIndexFromAbsPoint(std::int16_t x, std::int16_t y) {
  Pending("Maps::GetIndexFromAbsPoint");
  return isValidAbsPoint(x, y) ? x + y * world.w() : -1;
}

bool Maps::isValidAbsPoint(std::int16_t x, std::int16_t y) {
  Pending("Maps::isValidAbsPoint");
  return x >= 0 && y >= 0 && x < world.w() && y < world.h();
}

bool Maps::isValidAbsIndex(std::int32_t index) {
  Pending("Maps::isValidAbsIndex");
  return index >= 0 && index < world.w() * world.h();
}

std::int32_t Maps::Position::GetIndex() const {
  Pending("Maps::Position::GetIndex");
  return GetIndexFromAbsPoint(center_.x, center_.y);
}

std::uint16_t Maps::Tiles::GetGround() const {
  Pending("Maps::Tiles::GetGround");
  return 0;
}

std::uint16_t World::CountCapturedMines(std::uint32_t, std::uint32_t) const {
  Pending("World::CountCapturedMines");
  return 0;
}

CastleHeroPair World::GetCastleHeroes(const Castle&) const {
  Pending("World::GetCastleHeroes");
  return {};
}

Kingdom& World::GetCurrentKingdom() {
  Pending("World::GetCurrentKingdom");
  return GetKingdom(0);
}

Heroes* World::GetRandomFreeman(std::uint8_t) const {
  Pending("World::GetRandomFreeman");
  return nullptr;
}

void World::ReleaseCapturedObjects(std::uint32_t) { Pending("World::ReleaseCapturedObjects"); }

void World::UpdateRecruits(RecruitPair&) const { Pending("World::UpdateRecruits"); }

bool World::IsWinConditionMet(const Kingdom&, std::uint16_t) const {
  Pending("World::IsWinConditionMet");
  return false;
}
