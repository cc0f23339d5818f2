#pragma once

#include <cstdint>
#include <list>
#include <type_traits>

#include "engine/geometry.h"

class Castle;
class HeroBase;
class Heroes;
class IndexObject;
class MageGuild;
class SpellList;
class World;
namespace Maps {
class Tiles;
}
namespace Skill {
class Primary;
}

// The saved game stores, exactly as they are, fields that their classes keep to themselves and set
// only through game rules (a level-up, a recruit). These references are for the saved-game reader
// and writer alone.
namespace Game::IO::Access {
std::uint8_t& Attack(Skill::Primary& skills);
std::uint8_t& Defense(Skill::Primary& skills);
std::uint8_t& Power(Skill::Primary& skills);
std::uint8_t& Knowledge(Skill::Primary& skills);
std::uint16_t& MovePoints(HeroBase& commander);

std::uint8_t& HeroId(Heroes& hero);
std::uint32_t& HeroPortrait(Heroes& hero);
std::uint8_t& HeroRace(Heroes& hero);
std::uint32_t& HeroColor(Heroes& hero);
std::uint32_t& HeroExperience(Heroes& hero);
std::uint8_t& HeroPatrolSquare(Heroes& hero);
std::list<IndexObject>& HeroVisits(Heroes& hero);

std::uint8_t& CastleRace(Castle& castle);
SpellList& GuildSpells(MageGuild& guild);
SpellList& LibrarySpells(MageGuild& guild);

std::int32_t& TileIndex(Maps::Tiles& tile);
std::uint8_t& TileFixedCount(Maps::Tiles& tile);

Size& WorldSize(World& world);

// The field of a record as the record is given: the writer's records are const.
template <typename Field, typename Record, typename Given>
auto& Use(Field& (*access)(Record&), Given& record) {
  if constexpr (std::is_const_v<Given>)
    return static_cast<const Field&>(access(const_cast<Record&>(static_cast<const Record&>(record))));
  else
    return access(record);
}
}  // namespace Game::IO::Access
