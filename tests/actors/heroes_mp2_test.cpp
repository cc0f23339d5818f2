/*
 * Feeds Heroes::LoadFromMP2 hand-built 76-byte records and checks the hero that results. Each test
 * starts from an empty record, sets the bytes of one feature, loads it into a freshly built hero
 * and compares the hero with the record or with its state before loading. A flag byte generally
 * switches a group of custom fields on, and without it the hero keeps its own values. The last two
 * tests load random and cut-off records, where the hero must still come out valid.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <random>

#include "actors/heroes.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/race.h"

namespace {

using Record = std::array<std::uint8_t, 76>;

// No custom field, no artifact (byte 0 would be the first ultimate artifact).
Record Empty() {
  Record record{};
  record[19] = record[20] = record[21] = 0xFF;
  return record;
}

// Stores the low byte first, so 5000 (0x1388) becomes 88 13 00 00 from the offset on.
void PutLE32(Record& record, std::size_t offset, std::uint32_t value) {
  for (int n = 0; n < 4; ++n) record[offset + n] = static_cast<std::uint8_t>(value >> (8 * n));
}

// The sum is compared, not the single skills, so a test need not know which of the four a level-up
// raised.
int PrimarySum(const Heroes& hero) {
  return hero.GetAttackWithModifiers(nullptr) + hero.GetDefenseWithModifiers(nullptr) +
         hero.GetPowerWithModifiers(nullptr) + hero.GetKnowledgeWithModifiers(nullptr);
}

int ValidSkills(const Heroes& hero) {
  int count = 0;
  for (const Skill::Secondary& skill : hero.GetSecondarySkills()) count += skill.isValid();
  return count;
}

}  // namespace

TEST(HeroRecord, CustomTroopsReplaceTheArmyAndAnEmptyOneGetsAGarrison) {
  Heroes kept(Heroes::LORDKILBURN, Race::KNIGHT);
  // Counted before loading, since the constructor has already given the hero its race's troops.
  const std::uint32_t peasants = kept.GetArmy().GetCountMonsters(Monster(Monster::PEASANT));
  kept.LoadFromMP2(-1, Empty(), 0, Race::KNIGHT);
  EXPECT_EQ(kept.GetArmy().GetCountMonsters(Monster(Monster::PEASANT)), peasants);

  Record record = Empty();
  record[1] = 1;
  // Troop types are stored one below the Monster id, and 0xFF marks an empty slot.
  record[2] = Monster::PALADIN - 1;
  // Counts are two bytes, low byte first: 0x012C is 300.
  record[7] = 0x2C;
  record[8] = 0x01;  // 300
  for (std::size_t slot = 1; slot < 5; ++slot) record[2 + slot] = 0xFF;
  Heroes custom(Heroes::LORDKILBURN, Race::KNIGHT);
  custom.LoadFromMP2(-1, record, 0, Race::KNIGHT);
  EXPECT_EQ(custom.GetArmy().GetCountMonsters(Monster(Monster::PALADIN)), 300u);
  EXPECT_EQ(custom.GetArmy().GetCount(), 1);

  // The custom flag is still set but now all five slots are empty. The hero must not end up
  // without troops.
  record[2] = 0xFF;
  Heroes empty(Heroes::LORDKILBURN, Race::KNIGHT);
  empty.LoadFromMP2(-1, record, 0, Race::KNIGHT);
  EXPECT_TRUE(empty.GetArmy().isValid());
}

TEST(HeroRecord, ExperienceBringsItsLevelUps) {
  // Fixing std::rand makes a run repeatable, and the trace prints the seed beside a failure.
  const unsigned seed = 77;
  SCOPED_TRACE(seed);
  std::srand(seed);
  Record record = Empty();
  PutLE32(record, 23, 5000);  // level 5
  Heroes hero(Heroes::ASTRA, Race::SORCERESS);
  const int primary = PrimarySum(hero);
  const int skills = ValidSkills(hero);
  hero.LoadFromMP2(-1, record, 0, Race::SORCERESS);
  EXPECT_EQ(hero.GetExperience(), 5000u);
  // Going from level 1 to level 5 crosses four levels, each worth one primary point.
  EXPECT_EQ(PrimarySum(hero), primary + 4);
  EXPECT_GT(ValidSkills(hero), skills);
  EXPECT_EQ(hero.GetSpellPoints(), hero.GetMaxSpellPoints());

  // Custom skills keep the secondary skills the record gives.
  record[27] = 1;
  // Skill ids are also stored one below their value, while the level eight bytes further on is
  // stored as it is.
  record[28] = Skill::Secondary::ARCHERY - 1;
  record[36] = Skill::Level::EXPERT;
  Heroes archer(Heroes::ASTRA, Race::SORCERESS);
  archer.LoadFromMP2(-1, record, 0, Race::SORCERESS);
  // The record still carries 5000 experience, so this also shows that the level-ups add no skill
  // to a custom set.
  EXPECT_EQ(ValidSkills(archer), 1);
  EXPECT_EQ(archer.GetSecondarySkillLevel(Skill::Secondary::ARCHERY), Skill::Level::EXPERT);
}

TEST(HeroRecord, PortraitsOutOfRangeOrMissingKeepTheHerosOwn) {
  // The setting is shared by the whole process, so it is saved here and put back after the loop.
  const bool expansion = Settings::Get().ExpansionData();
  Settings::Get().SetExpansionData(false);
  struct Case {
    std::uint8_t byte;
    std::uint32_t portrait;
  };
  // With the expansion off, 5 and 71 are accepted, while 200, 72 and 65 fall back to the hero's
  // own portrait.
  for (const Case c : {Case{5, 5}, Case{200, Heroes::GEM}, Case{72, Heroes::GEM}, Case{65, Heroes::GEM},
                       Case{71, Heroes::DEBUG_HERO}}) {
    Record record = Empty();
    record[17] = 1;
    record[18] = c.byte;
    Heroes hero(Heroes::GEM, Race::SORCERESS);
    hero.LoadFromMP2(-1, record, 0, Race::SORCERESS);
    EXPECT_EQ(hero.GetPortraitId(), c.portrait) << int(c.byte);
    // A custom portrait changes the picture only; id and name stay Gem's.
    EXPECT_EQ(hero.GetId(), Heroes::GEM);
    EXPECT_EQ(hero.GetName(), "Gem");
  }
  Settings::Get().SetExpansionData(expansion);
}

TEST(HeroRecord, NamePatrolAndArtifacts) {
  Record record = Empty();
  record[45] = 1;
  // Fills all 13 bytes of the name field, so the reader has to stop at the field's width and not
  // at a terminator.
  std::memcpy(&record[46], "Averylongname1234", 13);  // no NUL in the field
  // Patrol is off, yet the square in the next byte is still read, as the two checks below show.
  record[59] = 0;
  record[60] = 6;
  record[19] = Artifact::MAGIC_BOOK;
  record[20] = 0xFF;
  record[21] = Artifact::SPIKED_HELM;
  Heroes hero(Heroes::ASTRA, Race::SORCERESS);  // has a spell book already
  hero.LoadFromMP2(-1, record, 0, Race::SORCERESS);
  EXPECT_EQ(hero.GetName(), "Averylongname");
  EXPECT_FALSE(hero.Modes(Heroes::PATROL));
  EXPECT_EQ(hero.GetPatrolSquare(), 6);
  EXPECT_EQ(hero.GetArtifactBag().Count(Artifact(Artifact::MAGIC_BOOK)), 1);
  EXPECT_TRUE(hero.HasArtifact(Artifact(Artifact::SPIKED_HELM)));
  // The book in the record is not added to the one already held, which leaves one book and the
  // helm.
  EXPECT_EQ(hero.CountArtifacts(), 2);
}

TEST(HeroRecord, AnyBytesGiveAValidHero) {
  const unsigned seed = 20261228;
  SCOPED_TRACE(seed);
  std::mt19937 random(seed);
  std::srand(seed);
  for (int round = 0; round < 300; ++round) {
    Record record;
    for (std::uint8_t& byte : record) byte = static_cast<std::uint8_t>(random());
    // The race argument is random too, so it may have no race bit set or several.
    const std::uint8_t race = static_cast<std::uint8_t>(random());
    // Short records read as if zero-filled.
    const std::size_t length = round % 10 == 0 ? random() % record.size() : record.size();
    Heroes hero(Heroes::ASTRA, Race::SORCERESS);
    hero.LoadFromMP2(-1, std::span<const std::uint8_t>(record.data(), length), 0, race);

    EXPECT_TRUE(hero.GetArmy().isValid()) << round;
    EXPECT_LE(hero.GetName().size(), 13u) << round;
    EXPECT_LT(hero.GetPortraitId(), Heroes::kCount) << round;
    EXPECT_GE(hero.GetLevel(), 1) << round;
    EXPECT_LE(hero.GetLevel(), 79) << round;
    const std::uint8_t own = hero.GetRace();
    // Exactly one race bit may be set: 4 & 3 is 0, but 6 & 5 is 4.
    EXPECT_TRUE(own != 0 && (own & Race::ALL) == own && (own & (own - 1)) == 0) << round;
    EXPECT_LE(hero.GetArtifactBag().Count(Artifact(Artifact::MAGIC_BOOK)), 1) << round;
    EXPECT_LE(ValidSkills(hero), 8) << round;
    EXPECT_EQ(hero.GetSpellPoints(), hero.GetMaxSpellPoints()) << round;
  }
}

TEST(HeroRecord, AShortRecordReadsZeroBeyondItsEnd) {
  Record record = Empty();
  // Bytes 0x88 and 0x13 make 5000. Reading the third byte as well would give 0x011388, or 70536.
  record[23] = 0x88;
  record[24] = 0x13;
  record[25] = 0x01;  // cut off below
  record[45] = 1;     // cut off: no custom name
  Heroes hero(Heroes::ASTRA, Race::SORCERESS);
  // A length of 25 keeps offsets 0 to 24, so the name flag at 45 reads as zero.
  hero.LoadFromMP2(-1, std::span<const std::uint8_t>(record.data(), 25), 0, Race::SORCERESS);
  EXPECT_EQ(hero.GetExperience(), 5000u);
  EXPECT_EQ(hero.GetName(), "Astra");
}
