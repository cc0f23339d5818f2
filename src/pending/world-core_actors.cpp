#include <cstdio>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "actors/recruit_pair.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

CastleList::CastleList() = default;
CastleList::~CastleList() = default;
void CastleList::Init() { Pending("CastleList::Init"); }
void CastleList::Clear() { castles_.clear(); }
Castle& CastleList::Add(std::unique_ptr<Castle> castle) {
  Pending("CastleList::Add");
  castles_.push_back(std::move(castle));
  return *castles_.back();
}
Castle* CastleList::Get(std::int32_t) const {
  Pending("CastleList::Get");
  return nullptr;
}
void CastleList::ClearFogForColors(std::uint32_t) const { Pending("CastleList::ClearFogForColors"); }

HeroTable::HeroTable() = default;
HeroTable::~HeroTable() = default;
void HeroTable::Init() { Pending("HeroTable::Init"); }
void HeroTable::Clear() { heroes_.clear(); }
Heroes* HeroTable::GetHeroAt(std::int32_t) const { return nullptr; }
Heroes* HeroTable::GetJailedAt(std::int32_t) const { return nullptr; }
Heroes* HeroTable::GetGuest(const Castle&) const { return nullptr; }
Heroes* HeroTable::GetGuardian(const Castle&) const { return nullptr; }
Heroes* HeroTable::GetRandomFreeman(std::uint8_t) const {
  Pending("HeroTable::GetRandomFreeman");
  return nullptr;
}
bool HeroTable::HasTwoFreemen() const { return false; }
void HeroTable::ClearFogForColors(std::uint8_t) const { Pending("HeroTable::ClearFogForColors"); }

void RecruitPair::SetSecondId(std::uint32_t id) { second_ = id < 72 ? id : 72; }
void RecruitPair::SetSecondHero(const Heroes*) { Pending("RecruitPair::SetSecondHero"); }

Kingdom& KingdomTable::GetKingdom(std::uint8_t color) {
  const std::size_t slot = color != 0 && (color & (color - 1)) == 0 && color <= 32 ? __builtin_ctz(color) : 6;
  return kingdoms_[slot];
}
const Kingdom& KingdomTable::GetKingdom(std::uint8_t color) const {
  return const_cast<KingdomTable*>(this)->GetKingdom(color);
}
void KingdomTable::Init() { Pending("KingdomTable::Init"); }
void KingdomTable::Clear() { Pending("KingdomTable::Clear"); }
void KingdomTable::AssignCastles(const CastleList&) { Pending("KingdomTable::AssignCastles"); }
void KingdomTable::AssignHeroes(const HeroTable&) { Pending("KingdomTable::AssignHeroes"); }
void KingdomTable::PlaceStartingHeroes() { Pending("KingdomTable::PlaceStartingHeroes"); }
void KingdomTable::BeginDay() { Pending("KingdomTable::BeginDay"); }
void KingdomTable::BeginWeek() { Pending("KingdomTable::BeginWeek"); }
void KingdomTable::BeginMonth() { Pending("KingdomTable::BeginMonth"); }
std::uint8_t KingdomTable::GetLostColors() const {
  Pending("KingdomTable::GetLostColors");
  return 0;
}
std::uint8_t KingdomTable::GetPlayingColors() const {
  Pending("KingdomTable::GetPlayingColors");
  return 0;
}
std::uint8_t KingdomTable::GetEarlyWinnerColor() const {
  Pending("KingdomTable::GetEarlyWinnerColor");
  return 0;
}

Castle::~Castle() = default;
void Castle::ChangeColor(std::uint32_t color) {
  Pending("Castle::ChangeColor");
  color_ = color;
}
void Castle::BeginWeek() { Pending("Castle::BeginWeek"); }
void Castle::BeginMonth() { Pending("Castle::BeginMonth"); }
