/*
 * Hands out references straight into the private fields of heroes, castles, tiles and the world,
 * so an assignment through one skips the class's setters and their rules. Access::Use passes these
 * functions as pointers and gives const records a const view of the same field.
 */
#include "game/saved_game_access.h"

#include "actors/castle.h"
#include "actors/hero_base.h"
#include "actors/heroes.h"
#include "rules/mage_guild.h"
#include "rules/skill.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Game::IO {
// HeroBaseFields passes a whole commander here, which binds as its Skill::Primary base.
std::uint8_t& Access::Attack(Skill::Primary& skills) { return skills.attack; }
std::uint8_t& Access::Defense(Skill::Primary& skills) { return skills.defense; }
std::uint8_t& Access::Power(Skill::Primary& skills) { return skills.power; }
std::uint8_t& Access::Knowledge(Skill::Primary& skills) { return skills.knowledge; }
std::uint16_t& Access::MovePoints(HeroBase& commander) { return commander.move_points_; }

// The cast views the storage of id_ as a byte, with no range check; HeroFields therefore clamps
// with Heroes::ClampId before assigning.
std::uint8_t& Access::HeroId(Heroes& hero) { return reinterpret_cast<std::uint8_t&>(hero.id_); }
std::uint32_t& Access::HeroPortrait(Heroes& hero) { return hero.portrait_; }
std::uint8_t& Access::HeroRace(Heroes& hero) { return hero.race_; }
std::uint32_t& Access::HeroColor(Heroes& hero) { return hero.color_; }
std::uint32_t& Access::HeroExperience(Heroes& hero) { return hero.experience_; }
std::uint8_t& Access::HeroPatrolSquare(Heroes& hero) { return hero.patrol_square_; }
VisitList& Access::HeroVisits(Heroes& hero) { return hero.visit_object_; }

std::uint8_t& Access::CastleRace(Castle& castle) { return castle.race_; }
SpellList& Access::GuildSpells(MageGuild& guild) { return guild.general_; }
SpellList& Access::LibrarySpells(MageGuild& guild) { return guild.library_; }

// The Tile record does not carry this index.
std::int32_t& Access::TileIndex(Maps::Tiles& tile) { return tile.maps_index_; }
std::uint8_t& Access::TileFixedCount(Maps::Tiles& tile) { return tile.fixed_count_; }

Size& Access::WorldSize(World& target) { return target.size_; }
}  // namespace Game::IO
