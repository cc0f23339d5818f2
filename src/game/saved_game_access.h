#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/geometry.h"
#include "rules/index_object.h"

class Castle;
class HeroBase;
class Heroes;
class MageGuild;
class SpellList;
class World;
namespace Maps {
class Tiles;
}
namespace Skill {
class Primary;
}

namespace Game::IO {
// The saved game stores, exactly as they are, fields that their classes keep to themselves and set
// only through game rules (a level-up, a recruit). The classes name this struct their friend; its
// references are for the saved-game reader and writer alone.
struct Access {
  static std::uint8_t& Attack(Skill::Primary& skills);
  static std::uint8_t& Defense(Skill::Primary& skills);
  static std::uint8_t& Power(Skill::Primary& skills);
  static std::uint8_t& Knowledge(Skill::Primary& skills);
  static std::uint16_t& MovePoints(HeroBase& commander);

  static std::uint8_t& HeroId(Heroes& hero);
  static std::uint32_t& HeroPortrait(Heroes& hero);
  static std::uint8_t& HeroRace(Heroes& hero);
  static std::uint32_t& HeroColor(Heroes& hero);
  static std::uint32_t& HeroExperience(Heroes& hero);
  static std::uint8_t& HeroPatrolSquare(Heroes& hero);
  static VisitList& HeroVisits(Heroes& hero);

  static std::uint8_t& CastleRace(Castle& castle);
  static SpellList& GuildSpells(MageGuild& guild);
  static SpellList& LibrarySpells(MageGuild& guild);

  static std::int32_t& TileIndex(Maps::Tiles& tile);
  static std::uint8_t& TileFixedCount(Maps::Tiles& tile);

  static Size& WorldSize(World& world);

  // The field of a record as the record is given: the writer's records are const.
  template <typename Field, typename Record, typename Given>
  static auto& Use(Field& (*access)(Record&), Given& record) {
    if constexpr (std::is_const_v<Given>)
      return static_cast<const Field&>(access(const_cast<Record&>(static_cast<const Record&>(record))));
    else
      return access(record);
  }
};
}  // namespace Game::IO
