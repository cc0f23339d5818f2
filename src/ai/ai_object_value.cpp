/*
 * Estimates whether a computer hero should walk to a map object, as a yes or no without any
 * ranking. AIHeroesWorthVisiting checks the index and hands the tile to one large switch on the
 * object code, which answers directly or through a helper for fights, purchases, artifacts,
 * castles, heroes and shrines. Fights are judged by comparing army strength and purchases by what
 * the kingdom can pay now, so an answer holds only for the moment it is given and must be asked
 * for again after armies, funds or tiles change.
 */
#include "ai/ai_object_value.h"

#include "actions/dwellings.h"
#include "actions/guarded_sites.h"
#include "actions/info_objects.h"
#include "actions/skill_objects.h"
#include "actions/spell_objects.h"
#include "actions/treasure.h"
#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_alliance.h"
#include "rules/army.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Luck or morale at this level or above gains nothing from another visit.
constexpr std::int8_t kMaxSoughtBonus = 2;

const Kingdom& KingdomOf(const Heroes& hero) { return world.GetKingdom(hero.GetColor()); }

bool Beats(const Heroes& hero, const Army& army) { return hero.GetArmy().isStrongerThan(army); }

// Builds a separate army from the tile's data, so the estimate leaves the tile as it is.
Army GuardsOf(const Maps::Tiles& tile) {
  Army guards;
  guards.SetFromTile(tile);
  return guards;
}

bool GuardsBeaten(const Heroes& hero, const Maps::Tiles& tile) {
  const Army guards = GuardsOf(tile);
  // A tile that yields no valid army has nobody to fight and counts as beaten.
  return !guards.isValid() || Beats(hero, guards);
}

bool Affordable(const Heroes& hero, const Funds& price) { return KingdomOf(hero).CanAfford(price); }

bool RoomFor(const Army& army, const Monster& monster) {
  // A creature the army already leads joins its troop and needs no free slot.
  return army.HasMonster(monster) || army.GetCount() < army.Size();
}

// Creatures the army does not lead yet are only welcome when they shoot or fly.
bool Takes(const Army& army, const Monster& monster) {
  return army.HasMonster(monster) || (army.GetCount() < army.Size() && (monster.isArchers() || monster.isFlying()));
}

// The dwelling's whole stock, paid for; only_welcome asks that the army takes the creature, not just has room.
bool WorthBuyingAll(const Heroes& hero, std::uint8_t object, const Maps::Tiles& tile, bool only_welcome) {
  const Monster monster = DwellingMonster(object);
  const std::uint32_t count = tile.GetMonsterCount();
  // The stock is bought whole or not at all: with 10 creatures for sale and funds for 9, the visit
  // is not worthwhile. An empty dwelling is refused before any price is worked out.
  if (count == 0 || !Affordable(hero, DwellingPrice(object, count))) return false;
  return only_welcome ? Takes(hero.GetArmy(), monster) : RoomFor(hero.GetArmy(), monster);
}

bool HasAnyOf(const Army& army, std::uint8_t object) {
  for (const Monster& monster : GetFortMonsters(object))
    if (army.HasMonster(monster)) return true;
  // Also the answer when the list for this object is empty.
  return false;
}

bool WorthArtifact(const Heroes& hero, const Maps::Tiles& tile) {
  if (hero.isBagFull() || hero.isShipMaster()) return false;
  const std::uint8_t condition = tile.GetQuantity2();
  // The tests below rely on the order of the condition codes. Once FREE and everything above
  // GUARDED_LAST are gone, codes up to LEPRECHAUN_5 cost a payment, two ask for a skill, and the
  // rest are guarded.
  if (condition == ArtifactCondition::FREE || condition > ArtifactCondition::GUARDED_LAST) return true;
  if (condition <= ArtifactCondition::LEPRECHAUN_5) return Affordable(hero, LeprechaunPrice(tile));
  if (condition == ArtifactCondition::WISDOM) return hero.isSkillLearned(Skill::Secondary::WISDOM);
  if (condition == ArtifactCondition::LEADERSHIP) return hero.isSkillLearned(Skill::Secondary::LEADERSHIP);
  return GuardsBeaten(hero, tile);
}

bool WorthCastle(const Heroes& hero, const Maps::Tiles& tile) {
  const Castle* castle = world.GetCastle(tile.GetIndex());
  if (!castle) return false;
  // An own castle is settled before any question of alliance or strength. It is worth a visit only
  // while it has no guest and this hero has not been there.
  if (castle->GetColor() == hero.GetColor()) return !castle->GetHeroPair().guest && !hero.isVisited(tile, Visit::LOCAL);
  if (isAllied(hero.GetColor(), castle->GetColor())) return false;
  return Beats(hero, castle->GetDefendingArmy());
}

bool WorthHero(const Heroes& hero, std::int32_t index) {
  const Heroes* other = world.GetHeroes(index);
  if (!other) return false;
  // An own hero is always worth reaching, since the two then meet instead of fighting.
  if (other->GetColor() == hero.GetColor()) return true;
  if (isAllied(hero.GetColor(), other->GetColor()) || !other->MayFight(false)) return false;
  return Beats(hero, other->GetArmy());
}

bool WorthShrine(const Heroes& hero, const Maps::Tiles& tile) {
  const Spell spell = ObjectSpell(tile);
  // All three are needed: a book to write in, a spell not yet known, and enough wisdom for it.
  return hero.HasSpellBook() && !hero.HasSpell(spell) && HasShrineWisdom(hero, spell);
}

bool WorthObject(const Heroes& hero, std::int32_t index, const Maps::Tiles& tile) {
  const std::uint8_t object = tile.GetObject();
  const Army& army = hero.GetArmy();
  // A lambda, so the question is asked only in the cases that use it. It goes by tile: having seen
  // one gazebo does not rule out another.
  const auto not_visited = [&hero, &tile] { return !hero.isVisited(tile, Visit::LOCAL); };
  switch (object) {
    case MP2::OBJ_COAST:
    case MP2::OBJ_WATERCHEST:
    case MP2::OBJ_BUOY:
    case MP2::OBJ_WHIRLPOOL:
    case MP2::OBJ_MAGELLANMAPS:
    case MP2::OBJ_FLOTSAM:
    case MP2::OBJ_SHIPWRECKSURVIVOR:
    case MP2::OBJ_BOTTLE:
    case MP2::OBJ_MERMAID:
    case MP2::OBJ_SIRENS:
      // These are sought only from a boat; a hero on land ignores them.
      return hero.isShipMaster();

    case MP2::OBJ_ALCHEMYLAB:
    case MP2::OBJ_MINES:
    case MP2::OBJ_SAWMILL:
      // Strength matters only if guardians stand against this hero's colour; an unguarded site
      // just has to be outside the alliance.
      return !isAllied(hero.GetColor(), world.GetCaptureColor(index)) &&
             (!tile.HasCaptureGuardians(hero.GetColor()) || GuardsBeaten(hero, tile));

    case MP2::OBJ_SIGN:
    case MP2::OBJ_GAZEBO:
    case MP2::OBJ_FORT:
    case MP2::OBJ_STANDINGSTONES:
    case MP2::OBJ_WITCHDOCTORSHUT:
    case MP2::OBJ_MERCENARYCAMP:
    case MP2::OBJ_WITCHHUT:
    case MP2::OBJ_ARENA:
      return not_visited();

    case MP2::OBJ_SKELETON:
    case MP2::OBJ_WATERWHEEL:
    case MP2::OBJ_WINDMILL:
    case MP2::OBJ_WAGON:
    case MP2::OBJ_LEANTO:
    case MP2::OBJ_MAGICGARDEN:
      return tile.HasQuantity();

    case MP2::OBJ_DAEMONCAVE:
      // DEMAND is refused along with EMPTY, so the hero stays away from a cave in that state.
      return tile.GetQuantity2() != DaemonCave::EMPTY && tile.GetQuantity2() != DaemonCave::DEMAND;

    case MP2::OBJ_TREASURECHEST:
    case MP2::OBJ_CAMPFIRE:
    case MP2::OBJ_RESOURCE:
      return !hero.isShipMaster();

    case MP2::OBJ_FAERIERING:
    case MP2::OBJ_FOUNTAIN:
    case MP2::OBJ_IDOL:
      // Asked by object code and not by tile, so a visit to one fountain counts for every
      // fountain.
      return !hero.isVisited(object, Visit::LOCAL) && hero.GetLuck() <= kMaxSoughtBonus;

    case MP2::OBJ_OASIS:
    case MP2::OBJ_TEMPLE:
    case MP2::OBJ_WATERINGHOLE:
      return !hero.isVisited(object, Visit::LOCAL) && hero.GetMorale() <= kMaxSoughtBonus;

    case MP2::OBJ_GENIELAMP:
      // Having room is enough here, so a creature that neither shoots nor flies may still be
      // bought.
      return WorthBuyingAll(hero, object, tile, false);

    case MP2::OBJ_GRAVEYARD:
    case MP2::OBJ_SHIPWRECK:
    case MP2::OBJ_DERELICTSHIP: {
      if (hero.isVisited(tile, Visit::GLOBAL) || !tile.HasGuardians()) return false;
      const Army guards = GuardsOf(tile);
      // Unlike at a monster's tile, guards that form no valid army make the visit pointless
      // instead of free.
      return guards.isValid() && Beats(hero, guards);
    }

    case MP2::OBJ_ARCHERHOUSE:
    case MP2::OBJ_GOBLINHUT:
    case MP2::OBJ_DWARFCOTT:
    case MP2::OBJ_PEASANTHUT:
    case MP2::OBJ_WATCHTOWER:
    case MP2::OBJ_TREEHOUSE:
    case MP2::OBJ_THATCHEDHUT:
    case MP2::OBJ_HALFLINGHOLE:
    case MP2::OBJ_EXCAVATION:
    case MP2::OBJ_CAVE:
      // No price is checked, as these creatures join; what counts is whether the army wants them.
      return tile.GetMonsterCount() != 0 && Takes(army, DwellingMonster(object));

    case MP2::OBJ_DRAGONCITY:
    case MP2::OBJ_CITYDEAD:
    case MP2::OBJ_TROLLBRIDGE:
      // Only once some hero has beaten the guards: the computer does not fight for these.
      return AreDwellingGuardsBeaten(tile) && WorthBuyingAll(hero, object, tile, false);

    case MP2::OBJ_MONSTER:
      return GuardsBeaten(hero, tile);

    case MP2::OBJ_OBELISK:
    case MP2::OBJ_OBSERVATIONTOWER:
      return !hero.isVisited(tile, Visit::GLOBAL);

    case MP2::OBJ_SHRINE1:
    case MP2::OBJ_SHRINE2:
    case MP2::OBJ_SHRINE3:
      return WorthShrine(hero, tile);

    case MP2::OBJ_DESERTTENT:
    case MP2::OBJ_WAGONCAMP:
    case MP2::OBJ_TREECITY:
    case MP2::OBJ_RUINS:
    case MP2::OBJ_BARROWMOUNDS:
    case MP2::OBJ_FIREALTAR:
    case MP2::OBJ_AIRALTAR:
    case MP2::OBJ_EARTHALTAR:
    case MP2::OBJ_WATERALTAR:
      // Stricter than the lamp: with a free slot but no such troop yet, a creature is bought only
      // if it shoots or flies.
      return WorthBuyingAll(hero, object, tile, true);

    case MP2::OBJ_CASTLE:
      return WorthCastle(hero, tile);

    case MP2::OBJ_STONELITHS:
    case MP2::OBJ_BOAT:
      return true;

    case MP2::OBJ_ARTIFACT:
      return WorthArtifact(hero, tile);

    case MP2::OBJ_HEROES:
      return WorthHero(hero, index);

    case MP2::OBJ_TREEKNOWLEDGE:
      return not_visited() && Affordable(hero, TreeOfKnowledgePrice(tile));

    case MP2::OBJ_HILLFORT:
    case MP2::OBJ_FREEMANFOUNDRY:
      // The visit pays only through upgrades, so the army must lead at least one creature from the
      // object's list.
      return HasAnyOf(army, object);

    case MP2::OBJ_ARTESIANSPRING:
      return not_visited() && hero.GetSpellPoints() < SpringSpellPoints(hero);

    case MP2::OBJ_XANADU:
      return not_visited() && MayEnterXanadu(hero);

    case MP2::OBJ_MAGICWELL:
      return not_visited() && hero.GetSpellPoints() != hero.GetMaxSpellPoints();

    case MP2::OBJ_STABLES:
      // An army with cavalry has a reason to come back, so an earlier visit does not count against
      // it.
      return army.HasMonster(Monster(Monster::CAVALRY)) || not_visited();

    case MP2::OBJ_BARRIER:
      return MayPassBarrier(hero, tile);

    case MP2::OBJ_TRAVELLERTENT:
      // Tents are remembered by the kingdom and by colour, so one hero's visit serves all the
      // others.
      return !KingdomOf(hero).isVisitedTent(BarrierColor(tile));

    default:
      // A kind of object without a case is never sought, even if it has a handler in the action
      // table; a new one needs both.
      return false;
  }
}

}  // namespace

bool AIHeroesWorthVisiting(const Heroes& hero, std::int32_t index) {
  // Checked before the tile is fetched, so an unset target such as -1 is simply not worth
  // visiting.
  if (!Maps::isValidAbsIndex(index)) return false;
  return WorthObject(hero, index, world.GetTiles(index));
}

bool AIHeroesValidObject2(const Heroes& hero, std::int32_t index) { return AIHeroesWorthVisiting(hero, index); }
