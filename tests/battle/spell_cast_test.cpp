/*
 * Checks combat spells at three depths: whether a side may cast at all, what a cast command
 * changes once executed, and which troops a spell reaches from a given cell. Heroes are set up
 * before Field::Build, and troops are then moved to exact cells with Field::Place. Cast commands
 * wait as packets in a CommandList until they are run in order. The SPELLCAST mode stays on a hero
 * after a cast, so a test that casts again resets it first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battlefield.h"
#include "battle/commands.h"
#include "battle/field_fixture.h"
#include "battle/stats.h"
#include "battle/target_info.h"
#include "engine/network_packet.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "rules/spell.h"

using namespace Battle2;

namespace {
Army::Troop Troops(std::uint32_t monster, std::uint32_t count) { return Army::Troop(Monster(monster), count); }

// Empties the list after running it, so the same list can be filled for the next step without
// replaying the earlier cast.
void Cast(Battlefield& arena, CommandList& list) {
  for (NetworkPacket& command : list) arena.ExecuteCommand(command);
  list.clear();
}

// Turns the arena's refusal into a permission. The reason is optional and is read by the tests
// only after a refusal.
bool Allowed(const Battlefield& arena, Spell::spell_t spell, std::string* reason = nullptr) {
  return !arena.isDisableCastSpell(Spell(spell), reason);
}

// The damage equals all the hit points the troop has left, so the whole stack dies whatever its
// size.
void Kill(Stats& troop) { troop.TakeDamage(troop.GetHitPoints()); }
}  // namespace

TEST(BattleSpellRules, RefusalsAndTheirReasons) {
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)});
  field.WithAttackerHero().WithDefenderHero();
  // Earthquake is among the known spells, so its refusal comes from the field, which has no
  // castle, and not from a gap in the hero's book.
  field.attacker_hero.Knows({Spell::BLESS, Spell::EARTHQUAKE, Spell::SUMMON_AIR_ELEMENTAL});
  Battlefield& arena = field.Build();
  std::string reason;

  EXPECT_TRUE(Allowed(arena, Spell::BLESS));
  EXPECT_FALSE(Allowed(arena, Spell::EARTHQUAKE, &reason));
  EXPECT_EQ(reason, "That spell will affect no one!");

  // Each obstacle is set alone and taken back before the next one. With SPELLCAST left on, a later
  // check could report this reason in place of its own.
  field.attacker_hero.SetModes(HeroBase::SPELLCAST);
  EXPECT_FALSE(Allowed(arena, Spell::BLESS, &reason));
  EXPECT_EQ(reason, "You have already cast a spell this round.");
  field.attacker_hero.ResetModes(HeroBase::SPELLCAST);

  // Anti-magic on every troop leaves the spell nobody to reach.
  field.A(0).SetModes(SPELL_ANTI_MAGIC);
  field.D(0).SetModes(SPELL_ANTI_MAGIC);
  EXPECT_FALSE(Allowed(arena, Spell::BLESS, &reason));
  EXPECT_EQ(reason, "That spell will affect no one!");
  // Bless has a target again once the hero's own troop can be reached, so the next refusal has to
  // come from the sphere. The defender's anti-magic can stay, as Bless is not for enemies.
  field.A(0).ResetModes(SPELL_ANTI_MAGIC);

  // The sphere of negation stops both sides, whoever carries it.
  field.defender_hero.GetArtifactBag().PushArtifact(Artifact(Artifact::SPHERE_OF_NEGATION));
  EXPECT_FALSE(Allowed(arena, Spell::BLESS, &reason));
  EXPECT_EQ(reason, "The Sphere of Negation artifact is in effect for this battle, disabling all combat spells.");
}

TEST(BattleSpellRules, SummonsOneKindOfElementalBesideTheHero) {
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)});
  field.WithAttackerHero();
  field.attacker_hero.Knows({Spell::SUMMON_EARTH_ELEMENTAL, Spell::SUMMON_AIR_ELEMENTAL});
  field.attacker_hero.power = 5;
  Battlefield& arena = field.Build();

  // The count is three times the hero's power: 5 * 3 = 15. The Book of Elements doubles it to 30
  // further down.
  Stats* earth = arena.CreateElemental(Spell(Spell::SUMMON_EARTH_ELEMENTAL));
  ASSERT_NE(earth, nullptr);
  EXPECT_EQ(earth->GetCount(), 15u);
  EXPECT_EQ(earth->GetPosition(), 11);
  EXPECT_TRUE(earth->Modes(MODE_SUMMONED));
  EXPECT_EQ(arena.GetTroopByCell(11), earth);

  std::string reason;
  EXPECT_FALSE(Allowed(arena, Spell::SUMMON_AIR_ELEMENTAL, &reason));
  EXPECT_EQ(reason, "You may only summon one type of elemental per combat.");
  // CreateElemental keeps the rule of one kind itself and returns null, so a caller that did not
  // ask for permission still cannot mix kinds.
  EXPECT_EQ(arena.CreateElemental(Spell(Spell::SUMMON_AIR_ELEMENTAL)), nullptr);
  EXPECT_TRUE(Allowed(arena, Spell::SUMMON_EARTH_ELEMENTAL));

  field.attacker_hero.GetArtifactBag().PushArtifact(Artifact(Artifact::BOOK_OF_ELEMENTS));
  Stats* second = arena.CreateElemental(Spell(Spell::SUMMON_EARTH_ELEMENTAL));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetCount(), 30u);
  EXPECT_EQ(second->GetPosition(), 22);

  // Cells 11, 22 and 33 lie below one another, a row of 11 cells apart. Elementals hold the first
  // two and the Peasants now the third, so one more summon uses up the last room and even the
  // permitted kind is refused.
  Field::Place(field.A(0), 33, false);
  arena.CreateElemental(Spell(Spell::SUMMON_EARTH_ELEMENTAL));
  EXPECT_FALSE(Allowed(arena, Spell::SUMMON_EARTH_ELEMENTAL, &reason));
  EXPECT_EQ(reason, "There is no open space adjacent to your hero to summon an Elemental to.");
}

TEST(BattleSpellCast, OneCastARoundAndItIsCharged) {
  Field field({Troops(Monster::PEASANT, 10)}, {Troops(Monster::PEASANT, 10)});
  field.WithAttackerHero();
  field.attacker_hero.Knows({Spell::BLESS, Spell::MIRROR_IMAGE});
  Battlefield& arena = field.Build();
  const std::uint16_t points = field.attacker_hero.GetSpellPoints();

  CommandList list;
  // The same cast is queued twice on purpose. The first sets SPELLCAST, so the second must be
  // dropped, leaving one used spell and not two.
  list.PushCast(Spell::BLESS, field.A(0).GetPosition());
  list.PushCast(Spell::BLESS, field.A(0).GetPosition());
  Cast(arena, list);
  EXPECT_TRUE(field.A(0).Modes(SPELL_BLESS));
  EXPECT_TRUE(field.attacker_hero.Modes(HeroBase::SPELLCAST));
  const std::uint16_t after_one = field.attacker_hero.GetSpellPoints();
  EXPECT_LT(after_one, points);
  EXPECT_EQ(arena.GetUsedSpells().size(), 1u);

  // A mirror image with nowhere to stand still costs its points.
  field.attacker_hero.ResetModes(HeroBase::SPELLCAST);
  Board& board = arena.GetBoard();
  // Covering all cells but the two where the troops stand leaves an image no free cell beside its
  // owner.
  for (Cell& cell : board)
    if (cell.GetIndex() != field.A(0).GetPosition() && cell.GetIndex() != field.D(0).GetPosition())
      cell.SetObject(CELL_COVERED);
  list.PushMirrorImage(field.A(0).GetPosition());
  Cast(arena, list);
  EXPECT_LT(field.attacker_hero.GetSpellPoints(), after_one);
  EXPECT_FALSE(field.A(0).Modes(MODE_MIRROR_OWNER));
}

TEST(BattleSpellCast, MirrorImageStandsOnCellsOfItsOwn) {
  Field field({Troops(Monster::CAVALRY, 4)}, {Troops(Monster::PEASANT, 10)});
  field.WithAttackerHero();
  field.attacker_hero.Knows({Spell::MIRROR_IMAGE});
  Battlefield& arena = field.Build();
  Stats& cavalry = field.A(0);
  Field::Place(cavalry, 46, true);  // facing left: tail on 47
  // Of the cells beside it only 45 is free, and an image there would lie on the owner's head.
  for (const std::uint16_t cell : {35, 36, 57, 58}) arena.GetBoard()[cell].SetObject(CELL_OBSTACLE);

  CommandList list;
  list.PushMirrorImage(46);
  Cast(arena, list);
  Stats* image = cavalry.GetMirror();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->Modes(MODE_MIRROR_IMAGE));
  EXPECT_EQ(image->GetCount(), 4u);
  // A troop facing left has its tail one cell to the right of its head. A head on 45 would put the
  // tail on 46, so the image goes one further: head 44, tail 45.
  EXPECT_EQ(image->GetPosition(), 44);
  // Both cells of the image must be clear of the owner's and known to the board, so that a lookup
  // by head or by tail finds the image.
  for (const std::uint16_t cell : {image->GetPosition(), image->GetTailCell()}) {
    EXPECT_NE(cell, 46);
    EXPECT_NE(cell, 47);
    EXPECT_EQ(arena.GetTroopByCell(cell), image);
  }
}

TEST(BattleSpellCast, TeleportLandsOnlyWhereTheWholeTroopFits) {
  Field field({Troops(Monster::CAVALRY, 4), Troops(Monster::PEASANT, 5)}, {Troops(Monster::PEASANT, 10)});
  field.WithAttackerHero();
  field.attacker_hero.Knows({Spell::TELEPORT});
  Battlefield& arena = field.Build();
  Stats& cavalry = field.A(0);  // head 1, tail 0, facing right
  Board& board = arena.GetBoard();

  // Facing right, the tail is one cell to the left of the head, so landing on 50 needs 49 as well.
  // With 49 blocked the head goes to 51 and the tail to 50; with Peasants on 51 neither fits.
  EXPECT_EQ(arena.GetTeleportLanding(cavalry, 50), 50);
  board[49].SetObject(CELL_OBSTACLE);
  EXPECT_EQ(arena.GetTeleportLanding(cavalry, 50), 51) << "one further the way it faces";
  Field::Place(field.A(1), 51, false);
  EXPECT_EQ(arena.GetTeleportLanding(cavalry, 50), kNoCell) << "onto neither an obstacle nor a troop";
  EXPECT_EQ(arena.GetTeleportLanding(cavalry, 99), kNoCell);
  // A head on 0 would leave no cell for the tail, so the landing shifts to 1 with the tail on 0,
  // which is where the troop already stands.
  EXPECT_EQ(arena.GetTeleportLanding(cavalry, 0), 1) << "its own cells count as free";

  CommandList list;
  // The command names a cell of the troop first and the wished landing second. Nothing fits around
  // 50 now, so running it must leave the troop alone.
  list.PushTeleport(1, 50);
  Cast(arena, list);
  EXPECT_EQ(cavalry.GetPosition(), 1) << "no landing: it stays";
  EXPECT_EQ(cavalry.GetTailCell(), 0);

  // The reset keeps the second cast from being refused as one too many. With the Peasants off 51
  // the shifted landing is free, and 49 is still blocked, so the troop ends on 51 and 50. This
  // time it is named by its tail cell, 0.
  field.attacker_hero.ResetModes(HeroBase::SPELLCAST);
  Field::Place(field.A(1), 30, false);
  list.PushTeleport(0, 50);
  Cast(arena, list);
  EXPECT_EQ(cavalry.GetPosition(), 51);
  EXPECT_EQ(cavalry.GetTailCell(), 50);
}

TEST(BattleSpellCast, ResurrectionNeedsEveryCellOfTheDead) {
  Field field({Troops(Monster::PEASANT, 5)}, {Troops(Monster::CAVALRY, 4)});
  field.WithDefenderHero();
  field.defender_hero.Knows({Spell::RESURRECT_TRUE});
  field.defender_hero.power = 10;
  Battlefield& arena = field.Build();
  // The defender casts here, so the turn must pass to its colour before permission is asked.
  arena.SetCurrentColor(field.defender.GetColor());
  Stats& cavalry = field.D(0);
  // The troop is placed before it is killed, so that the graveyard holds it under cells 45 and 46.
  Field::Place(cavalry, 45, true);  // tail on 46
  Kill(cavalry);
  ASSERT_FALSE(cavalry.isValid());
  ASSERT_EQ(arena.GetLastTroopFromGraveyard(45), &cavalry);

  const Spell resurrect(Spell::RESURRECT_TRUE);
  EXPECT_TRUE(arena.isAllowResurrectFromGraveyard(resurrect, 45));
  Field::Place(field.A(0), 46, false);
  EXPECT_FALSE(arena.isAllowResurrectFromGraveyard(resurrect, 45)) << "a living troop lies on its tail";
  EXPECT_FALSE(arena.isAllowResurrectFromGraveyard(resurrect, 46));
  EXPECT_FALSE(arena.isAllowResurrectFromGraveyard(Spell(Spell::BLESS), 45));
  EXPECT_FALSE(arena.isAllowResurrectFromGraveyard(resurrect, 60));
  // Moving the Peasants away shows that the occupied cell alone caused the refusals. The tail cell
  // 46 is then enough to ask for the whole troop.
  Field::Place(field.A(0), 60, false);
  EXPECT_TRUE(arena.isAllowResurrectFromGraveyard(resurrect, 46));
}

TEST(BattleSpellTargets, AreasRingsAndMassSpells) {
  Field field({Troops(Monster::PEASANT, 5), Troops(Monster::PEASANT, 5), Troops(Monster::PEASANT, 5)},
              {Troops(Monster::PEASANT, 5), Troops(Monster::PEASANT, 5)});
  field.WithAttackerHero();
  Battlefield& arena = field.Build();
  // Rings are counted from the cell aimed at. The troop on 53 is two rings from 51 but three from
  // 50, which is why Fireblast is aimed at 51 to catch three troops.
  Field::Place(field.D(0), 50, true);
  Field::Place(field.D(1), 51, true);   // one ring
  Field::Place(field.A(0), 53, false);  // two rings
  Field::Place(field.A(1), 80, false);  // far
  Field::Place(field.A(2), 0, false);
  const HeroBase* hero = &field.attacker_hero;

  // Keeps the order in which the arena returns its targets, so the comparisons below check the
  // sequence as well as the members.
  const auto hit = [&](Spell::spell_t spell, std::uint16_t cell) {
    std::vector<const Stats*> troops;
    for (const TargetInfo& target : arena.CollectSpellTargets(hero, Spell(spell), cell))
      troops.push_back(target.defender);
    return troops;
  };
  EXPECT_EQ(hit(Spell::FIREBALL, 50), (std::vector<const Stats*>{&field.D(0), &field.D(1)}));
  EXPECT_EQ(hit(Spell::COLD_RING, 50), (std::vector<const Stats*>{&field.D(1)})) << "never the centre";
  EXPECT_EQ(hit(Spell::FIREBLAST, 51).size(), 3u);
  EXPECT_EQ(hit(Spell::LIGHTNING_BOLT, 50), (std::vector<const Stats*>{&field.D(0)}));
  EXPECT_TRUE(hit(Spell::LIGHTNING_BOLT, 60).empty());
  // Armageddon needs no aim, so kNoCell is passed, and all five troops are hit, the caster's own
  // three among them.
  const std::vector<const Stats*> armageddon = hit(Spell::ARMAGEDDON, kNoCell);
  EXPECT_EQ(armageddon.size(), 5u);
}

TEST(BattleSpellTargets, ChainLightningJumpsAndSparesTheImmune) {
  const Army::Troop peasants = Troops(Monster::PEASANT, 5);
  Field field({peasants}, {peasants, Troops(Monster::CAVALRY, 5), peasants, peasants});
  field.WithAttackerHero();
  Battlefield& arena = field.Build();
  Field::Place(field.A(0), 0, false);
  Field::Place(field.D(0), 50, true);
  Field::Place(field.D(1), 53, true);  // tail on 54
  Field::Place(field.D(2), 56, true);
  Field::Place(field.D(3), 90, true);
  field.D(1).SetModes(SPELL_ANTI_MAGIC);

  // A fixed seed pins any random draw made while the chain is built.
  std::srand(3);
  const std::vector<TargetInfo> chain =
      arena.CollectSpellTargets(&field.attacker_hero, Spell(Spell::CHAIN_LIGHTNING), 50);
  // Here damage holds a troop's place in the chain, not hit points: 0 for the first, then 2 and 3.
  // The immune troop gets 0 but still uses up place 1, so the next one has 2. Four of the five
  // troops are struck; the caster's own on cell 0 is left out.
  ASSERT_EQ(chain.size(), 4u);
  EXPECT_EQ(chain[0].defender, &field.D(0));
  EXPECT_EQ(chain[0].damage, 0u);
  EXPECT_EQ(chain[1].defender, &field.D(1));
  EXPECT_EQ(chain[1].damage, 0u) << "the spell cannot reach it: no chain place to add to its damage";
  EXPECT_EQ(chain[2].defender, &field.D(2));
  EXPECT_EQ(chain[2].damage, 2u);
  EXPECT_EQ(chain[3].defender, &field.D(3));
  EXPECT_EQ(chain[3].damage, 3u);

  // Aimed at a tail, each troop is hit once.
  const std::vector<TargetInfo> at_tail =
      arena.CollectSpellTargets(&field.attacker_hero, Spell(Spell::CHAIN_LIGHTNING), 54);
  // Cell 54 belongs to a troop that covers two cells and could be met once for each. Comparing
  // every pair finds a repeat wherever it falls in the chain.
  for (std::size_t i = 0; i < at_tail.size(); ++i)
    for (std::size_t j = i + 1; j < at_tail.size(); ++j) EXPECT_NE(at_tail[i].defender, at_tail[j].defender);
}
