/*
 * Acts as a hero table with nobody in it: lookups by position, by castle or at random all give
 * null, so callers must test the result. Init only logs, but Clear does empty the stored heroes.
 * For a recruit pair, the second id is stored, while setting the second hero has no effect.
 */
#include <cstdio>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "actors/recruit_pair.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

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

// Caps the id at 72: 71 is kept, and 72 or anything above it is stored as 72.
void RecruitPair::SetSecondId(std::uint32_t id) { second_ = id < 72 ? id : 72; }
void RecruitPair::SetSecondHero(const Heroes*) { Pending("RecruitPair::SetSecondHero"); }
