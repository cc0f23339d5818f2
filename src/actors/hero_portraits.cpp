/*
 * Finds the portrait sprite for a hero or for a commander of either kind, and keeps a pair of hero
 * references. Portraits come by number, from one file per large picture or from shared medium and
 * small files. RecruitPair stores ids and turns them into heroes only when asked, so it holds no
 * pointer into the world's table.
 */
#include "actors/captain.h"
#include "actors/hero_base.h"
#include "actors/heroes.h"
#include "actors/recruit_pair.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "world/world.h"

namespace {
// The developer's hero wears the portraits of hero 59.
constexpr std::uint32_t kLastPortrait = Heroes::JARKONAS;
// Frame 60 is 59 + 1, since medium frames lie one past the hero's number and small ones do not.
constexpr std::uint16_t kDebugMediumFrame = 60;
constexpr std::uint16_t kDebugSmallFrame = 59;
}  // namespace

const Sprite& Heroes::GetLargePortrait(std::uint32_t portrait) {
  const ICN::icn_t icn = portrait <= DEBUG_HERO ? ICN::GetPortraitLarge(portrait) : ICN::PORT0000;
  return AGG::GetICN(icn, 0);
}

const Sprite& Heroes::GetMediumPortrait(std::uint32_t portrait) {
  // Hero 0 takes frame 1 and hero 70 frame 71; frame 0 is left for numbers with no portrait.
  const std::uint16_t frame = portrait <= kLastPortrait ? static_cast<std::uint16_t>(portrait + 1)
                              : portrait == DEBUG_HERO  ? kDebugMediumFrame
                                                        : 0;
  return AGG::GetICN(ICN::PORTMEDI, frame);
}

const Sprite& Heroes::GetSmallPortrait(std::uint32_t portrait) {
  const std::uint16_t frame = portrait <= kLastPortrait ? static_cast<std::uint16_t>(portrait)
                              : portrait == DEBUG_HERO  ? kDebugSmallFrame
                                                        : 0;
  return AGG::GetICN(ICN::MINIPORT, frame);
}

const Sprite& Heroes::GetPortraitSprite(std::uint8_t size) const {
  switch (size) {
    case PORT_BIG:
      return GetLargePortrait();
    case PORT_MEDIUM:
      return GetMediumPortrait();
    case PORT_SMALL:
      return GetSmallPortrait();
    default:
      return AGG::GetICN(ICN::PORTMEDI, 0);
  }
}

// Not virtual, so the kind is told by GetType; whatever is no captain must really be a Heroes, or
// the static_cast is undefined.
const Sprite& HeroBase::GetPortraitSprite(std::uint8_t size) const {
  if (GetType() == TYPE_CAPTAIN) return Captain::GetPortraitSprite(GetRace(), size);
  return static_cast<const Heroes&>(*this).GetPortraitSprite(size);
}

// An id out of range becomes UNKNOWN, which GetFirstHero answers with null.
void RecruitPair::SetFirstId(std::uint32_t id) { first_ = Heroes::ClampId(id); }

void RecruitPair::SetSecondId(std::uint32_t id) { second_ = Heroes::ClampId(id); }

void RecruitPair::SetFirstHero(const Heroes* hero) { first_ = hero ? hero->GetId() : Heroes::UNKNOWN; }

void RecruitPair::SetSecondHero(const Heroes* hero) { second_ = hero ? hero->GetId() : Heroes::UNKNOWN; }

// The empty reference is no hero, though the table keeps a placeholder at its id.
Heroes* RecruitPair::GetFirstHero() const {
  return first_ == Heroes::UNKNOWN ? nullptr : world.GetHeroesByID(static_cast<std::int32_t>(first_));
}

Heroes* RecruitPair::GetSecondHero() const {
  return second_ == Heroes::UNKNOWN ? nullptr : world.GetHeroesByID(static_cast<std::int32_t>(second_));
}
