#include "game/saved_game_access.h"

#include "actors/castle.h"
#include "actors/hero_base.h"
#include "actors/heroes.h"
#include "rules/mage_guild.h"
#include "rules/skill.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// An explicit instantiation may name a private member; the friend it defines hands the member
// pointer out under a tag type.
template <typename Tag, typename Tag::type kMember>
struct Expose {
  friend constexpr typename Tag::type MemberOf(Tag) { return kMember; }
};

#define TARVEX_SAVED_FIELD(TAG, CLASS, TYPE, MEMBER) \
  struct TAG {                                       \
    using type = TYPE CLASS::*;                      \
    friend constexpr type MemberOf(TAG);             \
  };                                                 \
  template struct Expose<TAG, &CLASS::MEMBER>;

TARVEX_SAVED_FIELD(HeroIdTag, Heroes, Heroes::heroes_t, id_)
TARVEX_SAVED_FIELD(HeroPortraitTag, Heroes, std::uint32_t, portrait_)
TARVEX_SAVED_FIELD(HeroRaceTag, Heroes, std::uint8_t, race_)
TARVEX_SAVED_FIELD(HeroColorTag, Heroes, std::uint32_t, color_)
TARVEX_SAVED_FIELD(HeroExperienceTag, Heroes, std::uint32_t, experience_)
TARVEX_SAVED_FIELD(HeroPatrolSquareTag, Heroes, std::uint8_t, patrol_square_)
TARVEX_SAVED_FIELD(HeroVisitsTag, Heroes, std::list<IndexObject>, visit_object_)
TARVEX_SAVED_FIELD(CastleRaceTag, Castle, std::uint8_t, race_)
TARVEX_SAVED_FIELD(GuildGeneralTag, MageGuild, SpellList, general_)
TARVEX_SAVED_FIELD(GuildLibraryTag, MageGuild, SpellList, library_)
TARVEX_SAVED_FIELD(TileIndexTag, Maps::Tiles, std::int32_t, maps_index_)
TARVEX_SAVED_FIELD(TileFixedTag, Maps::Tiles, std::uint8_t, fixed_count_)
TARVEX_SAVED_FIELD(WorldSizeTag, World, Size, size_)

#undef TARVEX_SAVED_FIELD

// Protected fields are reachable through a derived class's name.
struct PrimaryFields : Skill::Primary {
  static constexpr std::uint8_t Skill::Primary::*kAttack = &PrimaryFields::attack;
  static constexpr std::uint8_t Skill::Primary::*kDefense = &PrimaryFields::defense;
  static constexpr std::uint8_t Skill::Primary::*kPower = &PrimaryFields::power;
  static constexpr std::uint8_t Skill::Primary::*kKnowledge = &PrimaryFields::knowledge;
};

struct CommanderFields : HeroBase {
  static constexpr std::uint16_t HeroBase::*kMovePoints = &CommanderFields::move_points_;
};
}  // namespace

namespace Game::IO::Access {
std::uint8_t& Attack(Skill::Primary& skills) { return skills.*PrimaryFields::kAttack; }
std::uint8_t& Defense(Skill::Primary& skills) { return skills.*PrimaryFields::kDefense; }
std::uint8_t& Power(Skill::Primary& skills) { return skills.*PrimaryFields::kPower; }
std::uint8_t& Knowledge(Skill::Primary& skills) { return skills.*PrimaryFields::kKnowledge; }
std::uint16_t& MovePoints(HeroBase& commander) { return commander.*CommanderFields::kMovePoints; }

std::uint8_t& HeroId(Heroes& hero) { return reinterpret_cast<std::uint8_t&>(hero.*MemberOf(HeroIdTag{})); }
std::uint32_t& HeroPortrait(Heroes& hero) { return hero.*MemberOf(HeroPortraitTag{}); }
std::uint8_t& HeroRace(Heroes& hero) { return hero.*MemberOf(HeroRaceTag{}); }
std::uint32_t& HeroColor(Heroes& hero) { return hero.*MemberOf(HeroColorTag{}); }
std::uint32_t& HeroExperience(Heroes& hero) { return hero.*MemberOf(HeroExperienceTag{}); }
std::uint8_t& HeroPatrolSquare(Heroes& hero) { return hero.*MemberOf(HeroPatrolSquareTag{}); }
std::list<IndexObject>& HeroVisits(Heroes& hero) { return hero.*MemberOf(HeroVisitsTag{}); }

std::uint8_t& CastleRace(Castle& castle) { return castle.*MemberOf(CastleRaceTag{}); }
SpellList& GuildSpells(MageGuild& guild) { return guild.*MemberOf(GuildGeneralTag{}); }
SpellList& LibrarySpells(MageGuild& guild) { return guild.*MemberOf(GuildLibraryTag{}); }

std::int32_t& TileIndex(Maps::Tiles& tile) { return tile.*MemberOf(TileIndexTag{}); }
std::uint8_t& TileFixedCount(Maps::Tiles& tile) { return tile.*MemberOf(TileFixedTag{}); }

Size& WorldSize(World& target) { return target.*MemberOf(WorldSizeTag{}); }
}  // namespace Game::IO::Access
