/*
 * Owns the heroes of a game and searches them by tile, castle, race or colour. Init fills the
 * table so that position and id agree, apart from placeholders, and GetRandomFreeman and
 * HasTwoFreemen rely on that by using ids as positions. The searches by tile and castle scan from
 * the front and stop at the first match. The pointers handed out are borrowed and end with Clear
 * or the next Init.
 */
#include "actors/hero_table.h"

#include <array>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "engine/rand.h"
#include "rules/race.h"

namespace {

// clang-format off
// The race each position of the table is created with.
constexpr std::array<Race::race_t, Heroes::kCount> kRaces = {
    Race::KNIGHT,      Race::KNIGHT,      Race::KNIGHT,      Race::KNIGHT,      Race::KNIGHT,
    Race::KNIGHT,      Race::KNIGHT,      Race::KNIGHT,      Race::KNIGHT,
    Race::BARBARIAN,   Race::BARBARIAN,   Race::BARBARIAN,   Race::BARBARIAN,   Race::BARBARIAN,
    Race::BARBARIAN,   Race::BARBARIAN,   Race::BARBARIAN,   Race::BARBARIAN,
    Race::SORCERESS,   Race::SORCERESS,   Race::SORCERESS,   Race::SORCERESS,   Race::SORCERESS,
    Race::SORCERESS,   Race::SORCERESS,   Race::SORCERESS,   Race::SORCERESS,
    Race::WARLOCK,     Race::WARLOCK,     Race::WARLOCK,     Race::WARLOCK,     Race::WARLOCK,
    Race::WARLOCK,     Race::WARLOCK,     Race::WARLOCK,     Race::WARLOCK,
    Race::WIZARD,      Race::WIZARD,      Race::WIZARD,      Race::WIZARD,      Race::WIZARD,
    Race::WIZARD,      Race::WIZARD,      Race::WIZARD,      Race::WIZARD,
    Race::NECROMANCER, Race::NECROMANCER, Race::NECROMANCER, Race::NECROMANCER, Race::NECROMANCER,
    Race::NECROMANCER, Race::NECROMANCER, Race::NECROMANCER, Race::NECROMANCER,
    // campaign: 54 to 59
    Race::WIZARD,      Race::KNIGHT,      Race::SORCERESS,   Race::WARLOCK,     Race::KNIGHT,      Race::NECROMANCER,
    // expansion: 60 to 70
    Race::WIZARD,      Race::WARLOCK,     Race::NECROMANCER, Race::BARBARIAN,   Race::KNIGHT,      Race::KNIGHT,
    Race::WARLOCK,     Race::KNIGHT,      Race::WIZARD,      Race::SORCERESS,   Race::BARBARIAN,
    // the developer's hero, the empty reference
    Race::WARLOCK,     Race::KNIGHT,
};

// Both ends belong to the range: the knights run from id 0 to 8, nine heroes.
struct RaceRange {
  std::uint8_t race;
  Heroes::heroes_t first, last;
};

// The heroes a tavern or a map may draw, by race.
constexpr std::array<RaceRange, 6> kRaceRanges = {{
    {Race::KNIGHT,      Heroes::LORDKILBURN, Heroes::DIMITRY},
    {Race::BARBARIAN,   Heroes::THUNDAX,     Heroes::ATLAS},
    {Race::SORCERESS,   Heroes::ASTRA,       Heroes::LUNA},
    {Race::WARLOCK,     Heroes::ARIE,        Heroes::WRATHMONT},
    {Race::WIZARD,      Heroes::MYRA,        Heroes::MANDIGAL},
    {Race::NECROMANCER, Heroes::ZOM,         Heroes::CELIA},
}};
// clang-format on

constexpr Heroes::heroes_t kLastDrawn = Heroes::CELIA;

}  // namespace

HeroTable::HeroTable() { heroes_.reserve(Heroes::kCount); }

// Defined here, where Heroes is complete, since the header only declares it and unique_ptr needs
// the full type to delete.
HeroTable::~HeroTable() = default;

void HeroTable::Clear() { heroes_.clear(); }

void HeroTable::Init() {
  if (!heroes_.empty()) Clear();
  const bool expansion = Settings::Get().ExpansionData();
  const bool developer = Settings::isDeveloperMode();
  for (std::uint32_t position = 0; position < Heroes::kCount; ++position) {
    Heroes::heroes_t id = static_cast<Heroes::heroes_t>(position);
    // Only the id is replaced, never the position: without the expansion, position 61 gets a hero
    // of id 72 that still takes the warlock race from kRaces[61]. Skipping it instead would shift
    // the heroes behind it, and at(id) would return the wrong one.
    if (id >= Heroes::SOLMYR && id <= Heroes::JARKONAS && !expansion) id = Heroes::UNKNOWN;
    if (id == Heroes::DEBUG_HERO && !developer) id = Heroes::UNKNOWN;
    heroes_.push_back(std::make_unique<Heroes>(id, kRaces[position]));
  }
}

Heroes* HeroTable::GetHeroAt(std::int32_t index) const {
  // Heroes out of play keep the tile they were made or set free on, which is no tile of theirs.
  for (const auto& hero : heroes_)
    if (!hero->isFreeman() && hero->isPosition(index)) return hero.get();
  return nullptr;
}

Heroes* HeroTable::GetJailedAt(std::int32_t index) const {
  for (const auto& hero : heroes_)
    if (InJailMode(index, *hero)) return hero.get();
  return nullptr;
}

Heroes* HeroTable::GetGuest(const Castle& castle) const {
  for (const auto& hero : heroes_)
    if (InCastleNotGuardian(castle, *hero)) return hero.get();
  return nullptr;
}

Heroes* HeroTable::GetGuardian(const Castle& castle) const {
  if (!Settings::Get().ExtCastleAllowGuardians()) return nullptr;
  for (const auto& hero : heroes_)
    if (InCastleAndGuardian(castle, *hero)) return hero.get();
  return nullptr;
}

Heroes* HeroTable::GetRandomFreeman(std::uint8_t race) const {
  // A race found in no range, 0 included, leaves the full span from LORDKILBURN to CELIA.
  Heroes::heroes_t first = Heroes::LORDKILBURN;
  Heroes::heroes_t last = kLastDrawn;
  for (const RaceRange& range : kRaceRanges)
    if (range.race == race) {
      first = range.first;
      last = range.last;
    }

  auto collect = [this](Heroes::heroes_t from, Heroes::heroes_t to) {
    std::vector<Heroes*> free;
    // The size test ends the loop at once on an empty table.
    for (std::uint32_t id = from; id <= to && id < heroes_.size(); ++id)
      if (heroes_[id]->isFreeman()) free.push_back(heroes_[id].get());
    return free;
  };
  std::vector<Heroes*> free;
  if (race != 0) free = collect(first, last);
  // Reached by race 0 and when no hero of the race is free; a second empty list means none can be
  // drawn.
  if (free.empty()) free = collect(Heroes::LORDKILBURN, kLastDrawn);
  if (free.empty()) return nullptr;
  // The last index is the bound, 2 for three heroes; with an empty list size() - 1 would wrap,
  // hence the return above.
  return free[Rand::Get(static_cast<std::uint32_t>(free.size() - 1))];
}

// Same span as the fallback draw, so true promises that one hero can be drawn and another still
// remains.
bool HeroTable::HasTwoFreemen() const {
  int free = 0;
  for (std::uint32_t id = Heroes::LORDKILBURN; id <= kLastDrawn && id < heroes_.size(); ++id)
    if (heroes_[id]->isFreeman() && ++free > 1) return true;
  return false;
}

// colors is a mask of several colours; a free hero's colour 0 shares no bit with it and is passed
// over.
void HeroTable::ClearFogForColors(std::uint8_t colors) const {
  for (const auto& hero : heroes_)
    if (hero->GetColor() & colors) hero->ClearFogAround();
}
