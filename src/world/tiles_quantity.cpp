/*
 * Fills in what a map object holds, such as gold, an artifact, a spell or a monster stack, and
 * tells whether something guards it. The result is kept in the tile's quantity bytes, whose
 * meaning depends on the object: quantity1_ is often a kind and quantity2_ an amount, yet in
 * flotsam both are amounts. UpdateQuantity fills sites, UpdateMonsterInfo and PlaceMonster set up
 * monster stacks, and the guard and quantity tests read the bytes back. Filling and reading code
 * must therefore agree on the layout for each object.
 */
#include "actors/castle.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "engine/rand.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/barrier_color.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Maps {
namespace {
// Artifact::Rand masks by level.
constexpr std::uint8_t kLevel1 = 1;
constexpr std::uint8_t kLevel2 = 2;
constexpr std::uint8_t kLevel3 = 4;
// The masks combine by bits: 1 | 2 | 4 = 7 admits all three levels.
constexpr std::uint8_t kAnyLevel = kLevel1 | kLevel2 | kLevel3;

// Artifact conditions 6..13 mean a guarded artifact.
constexpr std::uint8_t kFirstGuardedCondition = 6;
constexpr std::uint8_t kLastGuardedCondition = 13;

// Joining: 0 never, 1 for gold, 2 for free.
constexpr std::uint8_t kJoinNever = 0;
constexpr std::uint8_t kJoinForGold = 1;
constexpr std::uint8_t kJoinFree = 2;

// Level numbers 1, 2 and 3 become masks 1, 2 and 4. Any other number is treated as level 3.
std::uint8_t LevelMask(std::uint32_t choice) { return choice == 1 ? kLevel1 : choice == 2 ? kLevel2 : kLevel3; }

// Draws one value from pairs of value and weight. In the tables below, value 0 stands for finding
// nothing.
std::int32_t Choose(std::initializer_list<std::pair<std::int32_t, std::uint32_t>> weights) {
  Rand::Queue queue(weights.size());
  for (const auto& [value, weight] : weights) queue.Push(value, weight);
  return queue.Get();
}

std::uint8_t SpellOfShrine(std::uint8_t circle) {
  // An even draw gives an adventure spell of the circle, an odd one a combat spell.
  return (Rand::Get(10) % 2 == 0) ? Spell::RandAdventure(circle).GetID() : Spell::RandCombat(circle).GetID();
}
}  // namespace

namespace {
// Nothing, gold, or gold and a minor artifact.
void FillWaterChest(Tiles& tile) {
  // Value 0 reaches the default case, which writes nothing, so the bytes the tile already holds
  // stay as they are.
  switch (Choose({{0, 20}, {1, 70}, {2, 10}})) {
    case 1:
      tile.SetQuantity2(15);
      break;
    case 2:
      tile.SetQuantity2(10);
      tile.SetQuantity1(Artifact::Rand(kLevel1));
      break;
    default:
      break;
  }
}

// One of three sums of gold, or a minor artifact.
void FillTreasureChest(Tiles& tile) {
  switch (Choose({{1, 31}, {2, 32}, {3, 32}, {4, 5}})) {
    case 1:
      tile.SetQuantity2(20);
      break;
    case 2:
      tile.SetQuantity2(15);
      break;
    case 3:
      tile.SetQuantity2(10);
      break;
    case 4:
      // Here the artifact replaces the gold, while in a water chest it comes on top of it.
      tile.SetQuantity1(Artifact::Rand(kLevel1));
      break;
    default:
      break;
  }
}

// The pile its sprite shows: more of the common resources than of the rare ones.
void FillResource(Tiles& tile) {
  if (const TilesAddon* sprite = tile.FindObjectAddon(MP2::OBJ_RESOURCE)) {
    // The kind is set first because the test for a common resource reads it back. With no matching
    // sprite, neither byte is touched.
    tile.SetQuantity1(Resource::FromIndexSpriteMap(sprite->index));
    const bool plenty = tile.GetQuantity1() == Resource::ORE || tile.GetQuantity1() == Resource::GOLD ||
                        tile.GetQuantity1() == Resource::WOOD;
    tile.SetQuantity2(static_cast<std::uint8_t>(plenty ? Rand::Get(5, 10) : Rand::Get(3, 6)));
  }
}

// One of three sums of gold, or much gold and an artifact.
void FillShipwreck(Tiles& tile) {
  switch (Rand::Get(1, 4)) {
    case 1:
      tile.SetQuantity2(10);
      break;
    case 2:
      tile.SetQuantity2(15);
      break;
    case 3:
      tile.SetQuantity2(25);
      break;
    default:
      // This is draw 4. Like the other three branches it leaves quantity2 above zero, which
      // HasGuardians takes to mean a guarded wreck.
      tile.SetQuantity1(Artifact::Rand(kAnyLevel));
      tile.SetQuantity2(50);
      break;
  }
}

// The artifact its sprite shows, or the scroll the stored bytes name; some sites ask for a condition.
void FillArtifactSite(Tiles& tile) {
  if (const TilesAddon* sprite = tile.FindObjectAddon(MP2::OBJ_ARTIFACT)) {
    const Artifact artifact = Artifact::FromIndexSpriteMap(sprite->index);
    if (artifact.GetID() == Artifact::SPELL_SCROLL) {
      // The spell number sits above the lowest three bits and counts from zero. Bytes 8 and 1 give
      // 8 + 256 = 264, then 264 >> 3 = 33, and so spell 34. It must be worked out before quantity1
      // and quantity2 are overwritten.
      const std::uint16_t stored = tile.GetQuantity1() + tile.GetQuantity2() * 256;
      tile.SetQuantity3(static_cast<std::uint8_t>((stored >> 3) + 1));
      tile.SetQuantity1(Artifact::SPELL_SCROLL);
      tile.SetQuantity2(0);
    } else if (artifact.isValid()) {
      tile.SetQuantity1(artifact.GetID());
      // Three draws in ten set a condition from 1 to 13. Conditions 2 and 3 also need a resource,
      // kept in quantity4; 6 to 13 make HasGuardians report guards.
      if (Rand::Get(1, 10) <= 3) {
        tile.SetQuantity2(static_cast<std::uint8_t>(Rand::Get(1, 13)));
        if (tile.GetQuantity2() == 2 || tile.GetQuantity2() == 3) tile.SetQuantity4(Resource::Rand());
      } else {
        tile.SetQuantity2(0);
      }
      // Clearing the condition afterwards also removes the guards of conditions 6 to 13. A
      // resource already put in quantity4 stays there.
      if (Settings::Get().ExtWorldNoRequirementsForArtifacts()) tile.SetQuantity2(0);
    }
  }
}

// Ghosts guard it; it yields gold or, under the option, the resource of a random mine.
void FillAbandonedMine(Tiles& tile) {
  static constexpr std::uint8_t kMineResources[] = {Resource::ORE, Resource::SULFUR, Resource::CRYSTAL, Resource::GEMS,
                                                    Resource::GOLD};
  tile.SetMonsterCount(static_cast<std::uint16_t>(Rand::Get(39, 45)));
  tile.SetQuantity3(Monster::GHOST);
  // The draw of 1 to 5, less 1, gives index 0 to 4, so the range and the length of the list must
  // change together.
  tile.SetQuantity4(Settings::Get().ExtWorldAbandonedMineRandom() ? kMineResources[Rand::Get(1, 5) - 1]
                                                                  : static_cast<std::uint8_t>(Resource::GOLD));
}

// Free, or for one of two prices.
void FillTreeOfKnowledge(Tiles& tile) {
  switch (Rand::Get(1, 3)) {
    case 1:
      tile.SetQuantity2(10);
      break;
    case 2:
      tile.SetQuantity2(20);
      break;
    // Draw 3 is the free tree: no price is written.
    default:
      break;
  }
}

// Nothing, a minor artifact, or some of a resource.
void FillWagon(Tiles& tile) {
  // These weights add up to 80, while the other tables in use here add up to 100.
  switch (Choose({{0, 20}, {1, 10}, {2, 50}})) {
    case 1:
      tile.SetQuantity1(Artifact::Rand(Rand::Get(1, 2) == 1 ? kLevel1 : kLevel2));
      break;
    case 2:
      tile.SetQuantity1(Resource::Rand());
      tile.SetQuantity2(static_cast<std::uint8_t>(Rand::Get(2, 5)));
      break;
    default:
      break;
  }
}

// Nothing, or gold with or without wood.
void FillFlotsam(Tiles& tile) {
  switch (Choose({{0, 25}, {1, 25}, {2, 25}, {3, 25}})) {
    case 1:
      // Wood goes into quantity1 and gold into quantity2, so the third case, gold alone, writes
      // only the latter.
      tile.SetQuantity1(5);
      tile.SetQuantity2(10);
      break;
    case 2:
      tile.SetQuantity1(2);
      tile.SetQuantity2(5);
      break;
    case 3:
      tile.SetQuantity2(5);
      break;
    default:
      break;
  }
}
}  // namespace

void Tiles::UpdateQuantity() {
  // Calling this again draws random contents anew, so a site that was emptied may be filled again.
  // Objects without a case keep their bytes.
  switch (ObjectUnderHero()) {
    case MP2::OBJ_WATERCHEST:
      FillWaterChest(*this);
      break;

    case MP2::OBJ_SKELETON:
      if (Choose({{0, 80}, {1, 20}}) == 1) quantity1_ = Artifact::Rand(LevelMask(Rand::Get(1, 3)));
      break;

    case MP2::OBJ_DAEMONCAVE:
      // The draw starts at 1 because HasGuardians reads zero as an unguarded cave.
      quantity2_ = static_cast<std::uint8_t>(Rand::Get(1, 4));
      quantity1_ = Artifact::Rand(kAnyLevel);
      break;

    case MP2::OBJ_TREASURECHEST:
      FillTreasureChest(*this);
      break;

    case MP2::OBJ_CAMPFIRE:
      quantity1_ = Resource::Rand();
      quantity2_ = static_cast<std::uint8_t>(Rand::Get(4, 6));
      break;

    case MP2::OBJ_GRAVEYARD:
      quantity1_ = Artifact::Rand(kAnyLevel);
      quantity2_ = 10;
      break;

    case MP2::OBJ_WATERWHEEL:
      // The first refresh runs at load (day 0) or on day 1: half the gold.
      quantity1_ = Resource::GOLD;
      quantity2_ = world.GetDay() <= 1 ? 5 : 10;
      break;

    case MP2::OBJ_RESOURCE:
      FillResource(*this);
      break;

    case MP2::OBJ_SHRINE1:
      quantity1_ = SpellOfShrine(1);
      break;
    case MP2::OBJ_SHRINE2:
      quantity1_ = SpellOfShrine(2);
      break;
    case MP2::OBJ_SHRINE3:
      quantity1_ = SpellOfShrine(3);
      break;

    case MP2::OBJ_SHIPWRECK:
      FillShipwreck(*this);
      break;

    case MP2::OBJ_WINDMILL:
      quantity2_ = 2;
      // Draws again until the kind is anything but wood, so the mill never yields it.
      do quantity1_ = Resource::Rand();
      while (quantity1_ == Resource::WOOD);
      break;

    case MP2::OBJ_ARTIFACT:
      FillArtifactSite(*this);
      break;

    case MP2::OBJ_ABANDONEDMINE:
      FillAbandonedMine(*this);
      break;

    case MP2::OBJ_TREEKNOWLEDGE:
      FillTreeOfKnowledge(*this);
      break;

    case MP2::OBJ_PYRAMID:
      quantity1_ = Rand::Get(1) == 0 ? Spell::RandAdventure(5).GetID() : Spell::RandCombat(5).GetID();
      // Marks the pyramid as guarded for HasGuardians; the spell itself is in quantity1_.
      quantity2_ = 1;
      break;

    case MP2::OBJ_WAGON:
      FillWagon(*this);
      break;

    case MP2::OBJ_WITCHHUT:
      quantity1_ = Skill::Secondary::RandForWitchHut();
      break;

    case MP2::OBJ_LEANTO:
      quantity1_ = Resource::Rand();
      quantity2_ = static_cast<std::uint8_t>(Rand::Get(1, 4));
      break;

    case MP2::OBJ_FLOTSAM:
      FillFlotsam(*this);
      break;

    case MP2::OBJ_DERELICTSHIP:
      quantity2_ = 50;
      break;

    case MP2::OBJ_SHIPWRECKSURVIVOR:
      // The weights favour level 1. LevelMask is needed because the drawn 3 has to become mask 4;
      // used as a mask itself, 3 would mean levels 1 and 2.
      quantity1_ = Artifact::Rand(LevelMask(static_cast<std::uint32_t>(Choose({{1, 55}, {2, 30}, {3, 15}}))));
      break;

    case MP2::OBJ_MAGICGARDEN:
      quantity1_ = Rand::Get(1) == 0 ? Resource::GOLD : Resource::GEMS;
      quantity2_ = 5;
      break;

    case MP2::OBJ_BARRIER:
    case MP2::OBJ_TRAVELLERTENT:
      // The byte is converted in place, so a second call would take the converted colour as its
      // input.
      quantity1_ = BarrierColor::GetFromMP2(quantity1_);
      break;

    default:
      break;
  }
}

void Tiles::UpdateMonsterInfo() {
  // A random monster is settled first: its sprite is changed to a real monster, and the code below
  // then treats it like one placed on the map. The switch needs the old mp2_object_, so that is
  // overwritten only afterwards.
  if (TilesAddon* sprite = FindObjectAddon(MP2::OBJ_RNDMONSTER)) {
    Monster drawn;
    switch (mp2_object_) {
      case MP2::OBJ_RNDMONSTER:
        drawn = Monster::Rand(0);
        break;
      case MP2::OBJ_RNDMONSTER1:
        drawn = Monster::Rand(1);
        break;
      case MP2::OBJ_RNDMONSTER2:
        drawn = Monster::Rand(2);
        break;
      case MP2::OBJ_RNDMONSTER3:
        drawn = Monster::Rand(3);
        break;
      case MP2::OBJ_RNDMONSTER4:
        drawn = Monster::Rand(4);
        break;
      default:
        break;
    }
    // Sprite indexes count from 0 and monster numbers from 1: monster 12 gets index 11, and the
    // lookup below turns 11 back into 12.
    if (drawn.isValid()) sprite->index = static_cast<std::uint8_t>(drawn.GetID() - 1);
  }
  mp2_object_ = MP2::OBJ_MONSTER;

  const TilesAddon* stack = FindLevel1AddonByICN(ICN::MONS32);
  const Monster monster(stack ? stack->index + 1 : Monster::UNKNOWN);

  fixed_count_ = 0;
  // Read before the count is set, while the bytes still hold the map's own value. The count sits
  // above the lowest three bits: bytes 80 and 0 give 80 >> 3 = 10 monsters. A stored value of 1 to
  // 7 gives a count of 0 that is still marked as fixed.
  const std::uint16_t stored = quantity1_ + quantity2_ * 256;
  if (stored != 0) {
    SetMonsterCount(stored >> 3);
    fixed_count_ = 1;
  } else {
    SetMonsterCount(static_cast<std::uint16_t>(4 * monster.GetRandomCount(false)));
  }

  quantity3_ = monster.GetID();
  // Ghosts and elementals never join, whatever their count. Of the rest, a stack of fixed size
  // asks for gold, and one of random size joins free in two draws out of ten.
  if (monster.GetID() == Monster::GHOST || monster.isElemental())
    quantity4_ = kJoinNever;
  else if (fixed_count_)
    quantity4_ = kJoinForGold;
  else
    quantity4_ = Rand::Get(1, 10) <= 2 ? kJoinFree : kJoinForGold;
}

void Tiles::PlaceMonster(const Monster& monster, std::uint32_t uniq) {
  constexpr std::uint8_t kMonsterSprites = 51;  // an object byte of MONS32
  // Comes first so that it cannot wipe the values set below.
  ResetQuantity();
  mp2_object_ = MP2::OBJ_MONSTER;
  SetMonsterCount(static_cast<std::uint16_t>(5 * monster.GetRandomCount(true)));
  quantity3_ = monster.GetID();
  quantity4_ = kJoinForGold;
  // Uses the same index rule as UpdateMonsterInfo, so FindObjectAddon finds this sprite for
  // OBJ_MONSTER. Sprites already on the tile are not removed.
  addons_level1_.emplace_back(3, uniq, kMonsterSprites, static_cast<std::uint8_t>(monster.GetID() - 1));
}

bool Tiles::HasGuardians() const {
  switch (ObjectUnderHero()) {
    case MP2::OBJ_DAEMONCAVE:
    case MP2::OBJ_GRAVEYARD:
    case MP2::OBJ_SHIPWRECK:
    case MP2::OBJ_PYRAMID:
    case MP2::OBJ_DERELICTSHIP:
      // For these sites quantity2_ doubles as the guard mark: UpdateQuantity sets it above zero,
      // and a zero means no guards are left.
      return quantity2_ != 0;
    case MP2::OBJ_MONSTER:
    case MP2::OBJ_ABANDONEDMINE:
      return GetMonsterCount() != 0;
    case MP2::OBJ_ARTIFACT:
      return quantity2_ >= kFirstGuardedCondition && quantity2_ <= kLastGuardedCondition;
    default:
      return false;
  }
}

bool Tiles::HasCaptureGuardians(std::uint32_t color) const {
  const std::uint8_t object = ObjectUnderHero();
  // The colour is only checked for being zero; it is not compared with the owner of the site.
  if (color == 0 || !MP2::isCaptureObject(object)) return false;
  if (object == MP2::OBJ_CASTLE) {
    const Castle* castle = world.GetCastle(maps_index_);
    // A castle is guarded by its own army, not by the quantity bytes. If no castle is found, there
    // are no guards.
    return castle && castle->GetArmy().isValid();
  }
  // Outside castles, quantity3_ holds the guards' monster number, and both it and the count must
  // be set.
  return quantity3_ != 0 && GetMonsterCount() != 0;
}

// Either byte is enough, so flotsam with gold alone counts. This looks at mp2_object_ itself, not
// at ObjectUnderHero as the guard tests do.
bool Tiles::HasQuantity() const { return MP2::isQuantityObject(mp2_object_) && (quantity1_ != 0 || quantity2_ != 0); }
}  // namespace Maps
