/*
 * Checks the artifact table, its texts and classes, the random choice, and the bag of 14 slots a
 * hero carries. An artifact is a small value made from an id, and a scroll adds a spell to it; the
 * bag tests build on both. Two pieces of state outlive a test: the expansion setting, which
 * changes classes and map frames, and the marks of artifacts already drawn. The first is restored
 * by a guard object, and the random tests are laid out around the second.
 */
#include "rules/artifact.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "config/settings.h"

namespace {

// Printing the seed puts it next to any failure in the log. It steers only code that draws from
// std::rand.
void Seed(unsigned seed) {
  std::printf("random seed %u\n", seed);
  std::srand(seed);
}

// Switches the expansion setting for a scope and puts back the former value at its end, also when
// an ASSERT leaves the test early. Guards can be nested, as the inner one is destroyed first. The
// object needs a name: an unnamed temporary would restore the setting at once.
class ExpansionData {
 public:
  explicit ExpansionData(bool on) : saved_(Settings::Get().ExpansionData()) { Settings::Get().SetExpansionData(on); }
  ~ExpansionData() { Settings::Get().SetExpansionData(saved_); }

 private:
  bool saved_;
};

Artifact Scroll(Spell::spell_t spell) {
  Artifact scroll(Artifact::SPELL_SCROLL);
  scroll.SetSpell(spell);
  return scroll;
}

TEST(Artifact, TableRowsHoldTheirValues) {
  struct {
    Artifact::artifact_t id;
    const char* name;
    uint16_t value;
  } const rows[] = {
      {Artifact::ULTIMATE_BOOK_OF_KNOWLEDGE, "Ultimate Book of Knowledge", 12},
      {Artifact::GOLDEN_GOOSE, "Golden Goose", 10000},
      {Artifact::ENDLESS_SACK_OF_GOLD, "Endless Sack of Gold", 1000},
      {Artifact::ENDLESS_BAG_OF_GOLD, "Endless Bag of Gold", 750},
      {Artifact::TAX_LIEN, "Tax Lien", 250},
      {Artifact::FOUR_LEAF_CLOVER, "Four-Leaf Clover", 1},
      {Artifact::SEEING_EYE_PENDANT, "Seeing-eye Pendant", 0},
      {Artifact::MAGIC_BOOK, "Magic Book", 0},
      {Artifact::DUMMY_4, "Dummy 4", 0},
      {Artifact::BROACH_OF_SHIELDING, "Broach of Shielding", 50},
      {Artifact::SPADE_OF_NECROMANCY, "Spade of Necromancy", 0},
  };
  // The name is added to the value check because a bare number would not tell which row failed.
  for (const auto& row : rows) {
    EXPECT_STREQ(Artifact(row.id).GetName(), row.name);
    EXPECT_EQ(Artifact(row.id).ExtraValue(), row.value) << row.name;
  }
  EXPECT_EQ(Artifact(Artifact::DUMMY_1).GetDescription(), "The reserved artifact.");
}

TEST(Artifact, IdsBeyondTheTableAreUnknown) {
  // An id past the table becomes UNKNOWN on construction, so later lookups have a valid row to
  // read.
  const Artifact artifact(200);
  EXPECT_EQ(artifact.GetID(), Artifact::UNKNOWN);
  EXPECT_FALSE(artifact.isValid());
  EXPECT_STREQ(artifact.GetName(), "Unknown");
  EXPECT_EQ(artifact.GetDescription(), "Unknown");
  EXPECT_EQ(artifact.GetIndexSpriteMap(), 0);
  EXPECT_TRUE(Artifact(Artifact::GOLDEN_GOOSE).isUltimate());
  EXPECT_FALSE(Artifact(Artifact::ARCANE_NECKLACE_OF_MAGIC).isUltimate());
}

TEST(Artifact, DescriptionsFillNameAndValue) {
  // The description replaces the name and count marks of the template, here with the table's
  // 10000. GetDescriptionTemplate returns the text with the marks still in it.
  EXPECT_EQ(Artifact(Artifact::GOLDEN_GOOSE).GetDescription(),
            "The Golden Goose brings in an income of 10000 gold per turn.");
  EXPECT_EQ(Artifact(Artifact::ENCHANTED_HOURGLASS).GetDescription(),
            "The Enchanted Hourglass extends the duration of all your spells by 2 turns.");
  EXPECT_EQ(Artifact(Artifact::ENDLESS_POUCH_OF_SULFUR).GetDescription(),
            "The Endless Pouch of Sulfur provides 1 unit of sulfur per day.");
  EXPECT_STREQ(Artifact(Artifact::POWER_RING).GetDescriptionTemplate(1),
               "The %{name} returns %{count} extra power point/turn to your hero.");
  // The texts of these three differ from their effects; both are kept as they are.
  EXPECT_EQ(Artifact(Artifact::SWORD_BREAKER).GetDescription(),
            "The Sword Breaker increases your defense by 4 and attack by 1.");
  EXPECT_EQ(Artifact(Artifact::BROACH_OF_SHIELDING).GetDescription(),
            "The Broach of Shielding provides 50 percent protection from Armageddon and Elemental Storm, but "
            "decreases spell power by 2.");
  EXPECT_EQ(Artifact(Artifact::STATESMANS_QUILL).GetDescription(),
            "The Statesman's Quill reduces the cost of surrender to 10 percent of the total cost of troops you have in "
            "your army.");
}

TEST(Artifact, ScrollCarriesItsSpell) {
  const Artifact haste = Scroll(Spell::HASTE);
  EXPECT_EQ(haste.GetSpell(), Spell::HASTE);
  EXPECT_EQ(haste.GetDescription(), "This Spell Scroll gives your hero the ability to cast the Haste spell.");
  // Two scrolls are equal whatever their spells, since artifacts compare by id alone. Comparing
  // with a Spell asks something else: whether the artifact gives that spell. Use the second form
  // to find a particular scroll.
  EXPECT_TRUE(haste == Scroll(Spell::FIREBALL));
  EXPECT_TRUE(haste == Spell(Spell::HASTE));
  EXPECT_FALSE(haste == Spell(Spell::FIREBALL));

  Artifact book(Artifact::MAGIC_BOOK);
  // Only a scroll can hold a spell; on other artifacts SetSpell has no effect.
  book.SetSpell(Spell::HASTE);
  EXPECT_EQ(book.GetSpell(), Spell::NONE);

  // Some artifacts give spells without being scrolls, and the Crystal Ball gives two, so GetSpell
  // alone would miss them.
  EXPECT_TRUE(Artifact(Artifact::BATTLE_GARB_OF_ANDURAN) == Spell(Spell::TOWN_PORTAL));
  EXPECT_TRUE(Artifact(Artifact::CRYSTAL_BALL) == Spell(Spell::VISIONS));
  EXPECT_TRUE(Artifact(Artifact::CRYSTAL_BALL) == Spell(Spell::IDENTIFY_HERO));
  EXPECT_FALSE(Artifact(Artifact::CRYSTAL_BALL) == Spell(Spell::HASTE));
}

TEST(Artifact, ScrollWithoutSpellIsHarmless) {
  // Scrolls from scenario heroes, events and riddles carry no spell.
  const Artifact empty = Scroll(Spell::NONE);
  EXPECT_EQ(empty.GetSpell(), Spell::NONE);
  EXPECT_EQ(empty.GetDescription(), "This Spell Scroll gives your hero the ability to cast the Unknown spell.");
  // NONE matches nothing, not even a scroll that carries NONE. Otherwise a search for no spell
  // would find the empty scroll.
  EXPECT_FALSE(empty == Spell(Spell::NONE));
  EXPECT_FALSE(empty == Spell(Spell::HASTE));
  Artifact bad(Artifact::SPELL_SCROLL);
  // A spell id out of range is stored as NONE.
  bad.SetSpell(200);
  EXPECT_EQ(bad.GetSpell(), Spell::NONE);

  ArtifactBag bag;
  bag.PushArtifact(empty);
  // An empty scroll names no spell to look for, so the bag stays as it was.
  bag.RemoveScroll(empty);
  EXPECT_EQ(bag[0], Artifact(Artifact::SPELL_SCROLL));
  EXPECT_FALSE(bag.ContainSpell(Spell::NONE));
}

TEST(Artifact, ClassesDependOnTheExpansionData) {
  {
    // With the expansion off, its artifacts keep only the expansion bit, so no class request can
    // pick them, and their map frames read as unknown. The inner scope ends this setting before
    // the next guard turns it on.
    const ExpansionData without(false);
    EXPECT_EQ(Artifact(Artifact::HOLY_HAMMER).Level(), Artifact::ART_EXPANSION);
    EXPECT_EQ(Artifact::FromIndexSpriteMap(191).GetID(), Artifact::UNKNOWN);
  }
  const ExpansionData with(true);
  // Classes are bits: an expansion artifact carries its level beside the expansion bit, so test a
  // level with a mask rather than for equality.
  EXPECT_EQ(Artifact(Artifact::HOLY_HAMMER).Level(), Artifact::ART_EXPANSION | Artifact::ART_LEVEL3);
  EXPECT_EQ(Artifact(Artifact::MASTHEAD).Level(), Artifact::ART_EXPANSION | Artifact::ART_LEVEL2);
  EXPECT_EQ(Artifact(Artifact::SPELL_SCROLL).Level(), Artifact::ART_EXPANSION | Artifact::ART_NORANDOM);
  EXPECT_EQ(Artifact::FromIndexSpriteMap(191).GetID(), Artifact::HOLY_HAMMER);
  EXPECT_EQ(Artifact(Artifact::GOLDEN_GOOSE).Level(), Artifact::ART_ULTIMATE);
  EXPECT_EQ(Artifact(Artifact::TAX_LIEN).Level(), Artifact::ART_NORANDOM);
  EXPECT_EQ(Artifact(Artifact::ICE_CLOAK).Level(), Artifact::ART_LEVEL1);
  EXPECT_EQ(Artifact(Artifact::POWER_RING).Level(), Artifact::ART_LEVEL2);
  EXPECT_EQ(Artifact(Artifact::BLACK_PEARL).Level(), Artifact::ART_LEVEL3);
  EXPECT_EQ(Artifact(Artifact::DUMMY_2).Level(), Artifact::ART_NONE);
}

TEST(Artifact, MapFrames) {
  const ExpansionData without(false);
  EXPECT_EQ(Artifact::FromIndexSpriteMap(1).GetID(), Artifact::ULTIMATE_BOOK_OF_KNOWLEDGE);
  EXPECT_EQ(Artifact::FromIndexSpriteMap(161).GetID(), Artifact::BLACK_PEARL);
  for (uint8_t frame : {162, 165, 166, 168, 170, 206, 255})
    EXPECT_EQ(Artifact::FromIndexSpriteMap(frame).GetID(), Artifact::UNKNOWN) << int(frame);
  // The three pictures number differently. The Black Pearl is 80 in the FX set, 81 = 80 + 1 in the
  // plain one and 161 = 2 * 80 + 1 on the map.
  EXPECT_EQ(Artifact(Artifact::BLACK_PEARL).GetIndexSpriteMap(), 161);
  EXPECT_EQ(Artifact(Artifact::BLACK_PEARL).GetIndexSprite(), 81);
  EXPECT_EQ(Artifact(Artifact::BLACK_PEARL).GetIndexSpriteFX(), 80);

  Seed(222);
  for (int i = 0; i < 300; ++i) {
    // Frame 163 stands for a random artifact of any of the three levels, 167 for level 1 and 169
    // for level 2. The exact comparisons work because the expansion is off, so no expansion bit is
    // mixed in. ASSERT stops at the first wrong draw instead of reporting hundreds.
    const Artifact random = Artifact::FromIndexSpriteMap(163);
    ASSERT_TRUE(random.Level() & (Artifact::ART_LEVEL1 | Artifact::ART_LEVEL2 | Artifact::ART_LEVEL3))
        << random.GetName();
    ASSERT_EQ(Artifact::FromIndexSpriteMap(167).Level(), Artifact::ART_LEVEL1);
    ASSERT_EQ(Artifact::FromIndexSpriteMap(169).Level(), Artifact::ART_LEVEL2);
  }
}

TEST(Artifact, RandomChoiceGivesEveryArtifactOnceBeforeRepeating) {
  Seed(333);
  const ExpansionData without(false);
  // The marks last for the whole run, and every scenario load draws ultimate and levelled artifacts. So the first
  // round is watched on the class that no map ever asks for: only this test marks it.
  {
    // The Spell Scroll is among the nine and belongs to the expansion, so the setting must be on
    // for this part.
    const ExpansionData with(true);
    const std::set<int> never_random{
        Artifact::FIZBIN_OF_MISFORTUNE, Artifact::TAX_LIEN,      Artifact::HIDEOUS_MASK,
        Artifact::MAGIC_BOOK,           Artifact::SPELL_SCROLL,  Artifact::ARM_OF_THE_MARTYR,
        Artifact::BROACH_OF_SHIELDING,  Artifact::HEART_OF_FIRE, Artifact::HEART_OF_ICE};
    std::set<int> first_round;
    // There are as many draws as artifacts, so the set can be complete only if none came twice.
    for (std::size_t i = 0; i < never_random.size(); ++i) first_round.insert(Artifact::Rand(Artifact::ART_NORANDOM));
    EXPECT_EQ(first_round, never_random);
  }
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Artifact(Artifact::Rand(Artifact::ART_ULTIMATE)).isUltimate());
  EXPECT_TRUE(Artifact(Artifact::FromIndexSpriteMap(164)).isUltimate());

  // Once every level-1 artifact has been given, the choice starts over among all of them.
  for (int i = 0; i < 27; ++i) Artifact::Rand(Artifact::ART_LEVEL1);
  std::set<int> again;
  // A choice that got stuck after the first round would repeat a few artifacts. Sixty draws must
  // give more than 15 different ones.
  for (int i = 0; i < 60; ++i) {
    const Artifact artifact = Artifact::Rand(Artifact::ART_LEVEL1);
    EXPECT_EQ(artifact.Level(), Artifact::ART_LEVEL1);
    again.insert(artifact.GetID());
  }
  EXPECT_GT(again.size(), 15u);
  EXPECT_EQ(Artifact::Rand(Artifact::ART_NONE), Artifact::UNKNOWN);
}

TEST(Artifact, DiscoveryStoriesBelongToTheExpansionArtifacts) {
  for (int id = 0; id <= Artifact::UNKNOWN; ++id) {
    const char* story = Artifact(id).GetDiscoveryText();
    if (id >= Artifact::SPELL_SCROLL && id < Artifact::UNKNOWN) {
      // ASSERT is needed here, since building a std::string from null in the next check is
      // undefined.
      ASSERT_NE(story, nullptr) << id;
      // A percent sign would mean a mark left unfilled, because these texts are shown as they
      // stand.
      EXPECT_EQ(std::string(story).find('%'), std::string::npos);
    } else {
      EXPECT_EQ(story, nullptr) << id;
    }
  }
}

TEST(ArtifactBag, MagicBookGoesToTheFirstSlot) {
  ArtifactBag bag;
  ASSERT_EQ(bag.size(), 14u);
  EXPECT_EQ(bag.CountArtifacts(), 0);
  bag.PushArtifact(Artifact::ICE_CLOAK);
  bag.PushArtifact(Artifact::FIRE_CLOAK);
  // The book takes slot 0 and the Ice Cloak it pushes out moves to the next free slot, 2. The Fire
  // Cloak in slot 1 is not shifted.
  bag.PushArtifact(Artifact::MAGIC_BOOK);
  EXPECT_EQ(bag[0].GetID(), Artifact::MAGIC_BOOK);
  EXPECT_EQ(bag[1].GetID(), Artifact::FIRE_CLOAK);
  EXPECT_EQ(bag[2].GetID(), Artifact::ICE_CLOAK);
  EXPECT_EQ(bag.String().substr(0, 34), "Magic Book, Fire Cloak, Ice Cloak,");
}

TEST(ArtifactBag, FullBagRefusesAndCounts) {
  ArtifactBag bag;
  // Copies of one artifact take a slot each, so 13 bags of gold leave one of the 14 slots free.
  for (int i = 0; i < 13; ++i) ASSERT_TRUE(bag.PushArtifact(Artifact::ENDLESS_BAG_OF_GOLD));
  EXPECT_FALSE(bag.isFull());
  EXPECT_TRUE(bag.PushArtifact(Artifact::GOLDEN_GOOSE));
  EXPECT_FALSE(bag.PushArtifact(Artifact::ICE_CLOAK));
  EXPECT_TRUE(bag.isFull());
  EXPECT_EQ(bag.CountArtifacts(), 14);
  EXPECT_EQ(bag.Count(Artifact::ENDLESS_BAG_OF_GOLD), 13);
  EXPECT_FALSE(bag.isPresent(Artifact::ICE_CLOAK));
  EXPECT_TRUE(bag.ContainUltimateArtifact());
}

TEST(ArtifactBag, BattleGarbReplacesTheThreePieces) {
  ArtifactBag bag;
  // The medals fill the rest of the bag, so the garb has to find its place without a free slot.
  bag.assign(14, Artifact(Artifact::MEDAL_OF_VALOR));
  bag[3] = Artifact::BREASTPLATE_OF_ANDURAN;
  bag[5] = Artifact::HELMET_OF_ANDURAN;
  bag[9] = Artifact::SWORD_OF_ANDURAN;
  EXPECT_TRUE(bag.MakeBattleGarb());
  EXPECT_EQ(bag[3].GetID(), Artifact::BATTLE_GARB_OF_ANDURAN);
  EXPECT_FALSE(bag[5].isValid());
  EXPECT_FALSE(bag[9].isValid());
  // Three pieces go and one garb comes: 14 - 3 + 1 = 12. The second call fails because the pieces
  // are gone.
  EXPECT_EQ(bag.CountArtifacts(), 12);
  EXPECT_FALSE(bag.MakeBattleGarb());

  ArtifactBag two_pieces;
  two_pieces.PushArtifact(Artifact::HELMET_OF_ANDURAN);
  two_pieces.PushArtifact(Artifact::SWORD_OF_ANDURAN);
  // An incomplete set must be left alone, with neither piece taken out.
  EXPECT_FALSE(two_pieces.MakeBattleGarb());
  EXPECT_EQ(two_pieces.CountArtifacts(), 2);
}

TEST(ArtifactBag, RemoveScrollEmptiesOnlyTheScroll) {
  ArtifactBag bag;
  bag[0] = Artifact::BATTLE_GARB_OF_ANDURAN;
  bag[2] = Scroll(Spell::HASTE);
  bag[4] = Scroll(Spell::TOWN_PORTAL);
  bag[6] = Scroll(Spell::TOWN_PORTAL);
  EXPECT_TRUE(bag.ContainSpell(Spell::TOWN_PORTAL));
  // One scroll goes per call, the first with that spell. The garb in slot 0 gives Town Portal as
  // well but is no scroll, so it stays, and so does the second scroll in slot 6.
  bag.RemoveScroll(Scroll(Spell::TOWN_PORTAL));
  EXPECT_EQ(bag[0].GetID(), Artifact::BATTLE_GARB_OF_ANDURAN);
  EXPECT_EQ(bag[2].GetSpell(), Spell::HASTE);
  EXPECT_FALSE(bag[4].isValid());
  EXPECT_EQ(bag[6].GetSpell(), Spell::TOWN_PORTAL);
  // An argument that is not a scroll removes nothing, even when it gives a spell and is in the
  // bag.
  bag.RemoveScroll(Artifact::BATTLE_GARB_OF_ANDURAN);
  EXPECT_EQ(bag[0].GetID(), Artifact::BATTLE_GARB_OF_ANDURAN);
  // The scroll may be the very slot it empties.
  bag.RemoveScroll(bag[6]);
  EXPECT_FALSE(bag[6].isValid());
  EXPECT_EQ(bag[2].GetSpell(), Spell::HASTE);
}

}  // namespace
