/*
 * Checks how a spell list is filled: spell by spell, by merging another list, by picking one
 * level, or from the artifacts in a bag. Append and the bag skip NONE and repeats and keep the
 * order of arrival, Merge sorts and drops repeats, and GetSpells keeps both order and repeats. The
 * bag test also changes a shared settings flag, which it puts back at the end.
 */
#include "rules/spell_list.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "rules/artifact.h"

namespace {

SpellList List(std::initializer_list<Spell::spell_t> ids) {
  SpellList list;
  // Uses push_back and not Append, so that the lists can hold repeats.
  for (Spell::spell_t id : ids) list.push_back(Spell(id));
  return list;
}

Artifact Scroll(Spell::spell_t spell) {
  Artifact scroll(Artifact::SPELL_SCROLL);
  scroll.SetSpell(spell);
  return scroll;
}

TEST(SpellList, AppendSkipsNoneAndRepeats) {
  SpellList list;
  EXPECT_GE(list.capacity(), 67u);
  list.Append(Spell::NONE);
  list.Append(Spell::HASTE);
  list.Append(Spell::FIREBALL);
  list.Append(Spell::HASTE);
  EXPECT_EQ(list, List({Spell::HASTE, Spell::FIREBALL}));
  EXPECT_TRUE(list.HasSpell(Spell::FIREBALL));
  EXPECT_FALSE(list.HasSpell(Spell::CURE));
  EXPECT_EQ(list.String(), "Haste, Fireball, ");
  EXPECT_EQ(SpellList().String(), "");
}

TEST(SpellList, MergeSortsWithoutRepeats) {
  SpellList list = List({Spell::TELEPORT, Spell::LIGHTNING_BOLT, Spell::TELEPORT});
  list.Merge(List({Spell::LIGHTNING_BOLT, Spell::FIREBALL}));
  EXPECT_EQ(list, List({Spell::FIREBALL, Spell::LIGHTNING_BOLT, Spell::TELEPORT}));
  SpellList empty;
  empty.Merge(SpellList());
  EXPECT_TRUE(empty.empty());
}

TEST(SpellList, SpellsOfALevelKeepTheirOrder) {
  const SpellList list = List({Spell::TELEPORT, Spell::HASTE, Spell::FIREBALL, Spell::VIEW_TOWNS, Spell::TELEPORT});
  EXPECT_EQ(list.GetSpells(3), List({Spell::TELEPORT, Spell::FIREBALL, Spell::VIEW_TOWNS, Spell::TELEPORT}));
  EXPECT_TRUE(list.GetSpells(5).empty());
}

TEST(SpellList, SpellsFromArtifacts) {
  Settings& settings = Settings::Get();
  const bool saved = settings.ExtWorldCrystalBallAddsSpells();

  // Two Haste scrolls must give one Haste and the scroll of NONE nothing. The battle garb brings
  // Town Portal, and the crystal ball counts just when the setting is on.
  ArtifactBag bag;
  bag.PushArtifact(Scroll(Spell::HASTE));
  bag.PushArtifact(Artifact::CRYSTAL_BALL);
  bag.PushArtifact(Scroll(Spell::HASTE));
  bag.PushArtifact(Scroll(Spell::NONE));
  bag.PushArtifact(Artifact::BATTLE_GARB_OF_ANDURAN);

  settings.ExtResetModes(Settings::WORLD_CRYSTAL_BALL_ADDS_SPELLS);
  SpellList without;
  without.AppendFromBag(bag);
  EXPECT_EQ(without, List({Spell::HASTE, Spell::TOWN_PORTAL}));

  settings.ExtSetModes(Settings::WORLD_CRYSTAL_BALL_ADDS_SPELLS);
  // Identify Hero is already known, so it stays first and single; Visions then comes in at the
  // ball's place in the bag, after Haste.
  SpellList with = List({Spell::IDENTIFY_HERO});
  with.AppendFromBag(bag);
  EXPECT_EQ(with, List({Spell::IDENTIFY_HERO, Spell::HASTE, Spell::VISIONS, Spell::TOWN_PORTAL}));

  if (saved)
    settings.ExtSetModes(Settings::WORLD_CRYSTAL_BALL_ADDS_SPELLS);
  else
    settings.ExtResetModes(Settings::WORLD_CRYSTAL_BALL_ADDS_SPELLS);
}

}  // namespace
