/*
 * Loads castles from raw map records and checks that race, owner, buildings, troops, name and
 * captain come out valid whatever the bytes are. Each test fills a Block, hands it to LoadFromMP2
 * and reads the castle back through its getters; the last test covers a castle that has no record.
 * The fixture supplies a map without water and a fixed difficulty, on which the default buildings
 * depend. Settings are global, so changed values are put back afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <random>

#include "actors/castle.h"
#include "actors/castle_fixture.h"
#include "config/settings.h"
#include "rules/monster.h"
#include "rules/race.h"

namespace {
using Block = std::array<std::uint8_t, Castle::kMP2RecordSize>;

// Upgrades no castle of the race may hold.
std::uint32_t MissingUpgrades(std::uint8_t race) {
  // Races are single bits, and each case lists the upgrade bits that must be absent after loading.
  // The default serves the Knight, who lacks just the upgrade 7.
  switch (race) {
    case Race::BARBARIAN:
      return DWELLING_UPGRADE3 | DWELLING_UPGRADE6 | DWELLING_UPGRADE7;
    case Race::SORCERESS:
      return DWELLING_UPGRADE5 | DWELLING_UPGRADE6 | DWELLING_UPGRADE7;
    case Race::WARLOCK:
      return DWELLING_UPGRADE2 | DWELLING_UPGRADE3 | DWELLING_UPGRADE5;
    case Race::WIZARD:
      return DWELLING_UPGRADE2 | DWELLING_UPGRADE4 | DWELLING_UPGRADE7;
    case Race::NECROMANCER:
      return DWELLING_UPGRADE6 | DWELLING_UPGRADE7;
    default:
      return DWELLING_UPGRADE7;
  }
}

// Difficulty impossible: towns without custom buildings get dwelling 1 only.
class CastleMP2 : public ::testing::Test {
 protected:
  void SetUp() override {
    GrassMap(36);
    // The old difficulty is kept here so that TearDown can restore it for the tests that follow.
    difficulty_ = Settings::Get().GameDifficulty();
    Settings::Get().SetGameDifficulty(4);
  }
  void TearDown() override { Settings::Get().SetGameDifficulty(difficulty_); }

 private:
  std::uint8_t difficulty_ = 0;
};
}  // namespace

TEST_F(CastleMP2, AnyBytesGiveAValidCastle) {
  const unsigned seed = 20261228;
  // Adds the seed to any failure message, so a failing round can be run again.
  SCOPED_TRACE(seed);
  std::mt19937 random(seed);
  for (int round = 0; round < 500; ++round) {
    Block block;
    for (std::uint8_t& byte : block) byte = static_cast<std::uint8_t>(random());
    // A random byte falls into 0 to 7 once in 32 times. Forcing the owner byte in every third
    // round and the race byte in every second makes meaningful values common, while the other
    // rounds still try wild ones.
    if (round % 3 == 0) block[0] = static_cast<std::uint8_t>(random() % 8);
    if (round % 2 == 0) block[38] = static_cast<std::uint8_t>(random() % 8);
    Castle castle(4, 4, Race::KNIGHT);
    castle.LoadFromMP2(block);

    const std::uint8_t race = castle.GetRace();
    // Exactly one bit, no higher than the Necromancer's, means a playable race: neither 0 nor a
    // random or mixed one may survive loading.
    ASSERT_TRUE(std::has_single_bit(race) && race <= Race::NECROMANCER) << round;
    EXPECT_EQ(castle.GetBuildings() & MissingUpgrades(race), 0u) << round;
    // The two flags must differ, so the place is either a castle or a town with a tent, never both
    // or neither.
    EXPECT_NE(castle.isBuild(BUILD_CASTLE), castle.isBuild(BUILD_TENT)) << round;
    // Byte 1 switches custom buildings on. Only then may dwelling 1 be missing, since the default
    // set includes it.
    EXPECT_TRUE(castle.isBuild(DWELLING_MONSTER1) || block[1] != 0) << round;
    EXPECT_FALSE(castle.isBuild(BUILD_SHIPYARD)) << round;  // no water below on a grass map
    EXPECT_LE(castle.GetName().size(), 13u) << round;
    const std::uint32_t color = castle.GetColor();
    EXPECT_TRUE(color == 0 || std::has_single_bit(color)) << round;
    EXPECT_EQ(castle.GetGarrison().GetColor(), color) << round;
    // Both sides are booleans: the garrison has a commander exactly when the captain's building
    // stands.
    EXPECT_EQ(castle.GetGarrison().GetCommander() != nullptr, castle.isBuild(BUILD_CAPTAIN)) << round;
    for (std::uint32_t slot = 0; slot < 5; ++slot) {
      const Army::Troop& troop = castle.GetGarrison().GetTroop(slot);
      // An unknown monster id has to leave the slot empty rather than produce a troop beyond the
      // last real monster.
      EXPECT_TRUE(!troop.isValid() || troop.GetID() <= Monster::WATER_ELEMENTAL) << round;
    }
  }
}

TEST_F(CastleMP2, DefaultBuildingsIgnoreTheBuildingFields) {
  Block block{};
  block[0] = 1;  // green
  // Byte 1 stays 0, so these full building masks and the guild level in byte 6 must have no
  // effect.
  block[2] = 0xFF;
  block[3] = 0xFF;
  block[4] = 0xFF;
  block[5] = 0xFF;
  block[6] = 5;
  block[38] = 2;
  Castle castle(4, 4, Race::KNIGHT);
  castle.LoadFromMP2(block);
  EXPECT_EQ(castle.GetColor(), Color::GREEN);
  EXPECT_EQ(castle.GetRace(), Race::SORCERESS);
  EXPECT_EQ(castle.GetBuildings(), DWELLING_MONSTER1 | BUILD_TENT);
  // Bytes 39 and 40 are both 0 here, which gives a tent that may later become a castle. The next
  // test sets both to 1 and gets a castle without ALLOWCASTLE.
  EXPECT_TRUE(castle.Modes(Castle::ALLOWCASTLE));
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER1), Monster(Monster::SPRITE).GetGrown());
}

TEST_F(CastleMP2, CustomBuildingsAreMappedBitByBit) {
  Block block{};
  block[0] = 0xFF;
  block[1] = 1;
  block[2] = 0x02 | 0x10;  // thieves' guild, well
  block[3] = 0x20;         // special building
  block[4] = 0x08 | 0x10;  // dwellings 1 and 2
  block[5] = 0x02;         // upgrade 2
  // The guild level is cut to the five that exist, and all levels up to it are set, not just the
  // highest.
  block[6] = 7;
  block[38] = 3;  // warlock: has no upgrade 2
  block[39] = 1;
  block[40] = 1;
  Castle castle(4, 4, Race::KNIGHT);
  castle.LoadFromMP2(block);
  EXPECT_EQ(castle.GetColor(), 0u);
  EXPECT_EQ(castle.GetBuildings(), BUILD_THIEVESGUILD | BUILD_WELL | BUILD_SPEC | DWELLING_MONSTER1 |
                                       DWELLING_MONSTER2 | BUILD_MAGEGUILD1 | BUILD_MAGEGUILD2 | BUILD_MAGEGUILD3 |
                                       BUILD_MAGEGUILD4 | BUILD_MAGEGUILD5 | BUILD_CASTLE);
  EXPECT_FALSE(castle.Modes(Castle::ALLOWCASTLE));
  // The first stock is the monster's plain growth: neither the well's extra 2 nor the halving for
  // neutral castles applies at loading.
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER2), Monster(Monster::GARGOYLE).GetGrown());
}

TEST_F(CastleMP2, TroopsNameAndCaptainComeFromTheirFields) {
  Block block{};
  block[7] = 1;
  // Ids are stored one lower than Monster's. The byte 0xFF therefore wraps to 0, no monster, and
  // slot 0 stays empty.
  block[8] = 0xFF;  // monster id 0
  block[9] = Monster::ARCHER - 1;
  // Counts take two bytes per slot, low byte first, so slot 1 begins at 13 + 2: 0x2C + 0x01 * 256
  // = 44 + 256 = 300.
  block[13 + 2] = 0x2C;  // 300 archers
  block[13 + 3] = 0x01;
  block[23] = 1;
  // Fills bytes 25 to 37 completely, so the name must end with the field's width; the next byte is
  // already the race.
  std::memcpy(&block[25], "ABCDEFGHIJKLMNOP", 13);  // no NUL within the field
  block[38] = 0;
  Castle castle(4, 4, Race::WIZARD);
  castle.LoadFromMP2(block);
  EXPECT_EQ(castle.GetName(), "ABCDEFGHIJKLM");
  EXPECT_EQ(castle.GetRace(), Race::KNIGHT);
  EXPECT_FALSE(castle.GetGarrison().GetTroop(0).isValid());
  EXPECT_EQ(castle.GetGarrison().GetTroop(1).GetID(), Monster::ARCHER);
  EXPECT_EQ(castle.GetGarrison().GetTroop(1).GetCount(), 300u);
  EXPECT_TRUE(castle.isBuild(BUILD_CAPTAIN));
  EXPECT_EQ(castle.GetGarrison().GetCommander(), &castle.GetCaptain());
}

TEST_F(CastleMP2, ANecromancerTavernBecomesAShrineWithTheExpansion) {
  Settings& settings = Settings::Get();
  const bool expansion = settings.ExpansionData();
  for (const bool with_expansion : {false, true}) {
    // Must be set before the load, which is where the tavern bit is either turned into a shrine or
    // dropped.
    settings.SetExpansionData(with_expansion);
    Block block{};
    block[1] = 1;
    block[2] = 0x04;
    block[38] = 5;
    Castle castle(4, 4, Race::KNIGHT);
    castle.LoadFromMP2(block);
    EXPECT_FALSE(castle.isBuild(BUILD_TAVERN));
    EXPECT_EQ(castle.isBuild(BUILD_SHRINE), with_expansion);
  }
  settings.SetExpansionData(expansion);
}

TEST_F(CastleMP2, ACastleWithoutItsBlockGetsARaceAndDefaultBuildings) {
  Castle castle(4, 4, 0);
  castle.SetRandomRaceDefaults();
  EXPECT_TRUE(std::has_single_bit(castle.GetRace()) && castle.GetRace() <= Race::NECROMANCER);
  EXPECT_EQ(castle.GetBuildings(), DWELLING_MONSTER1 | BUILD_TENT);
  EXPECT_EQ(castle.GetDwellingAvailable(DWELLING_MONSTER1), Monster(castle.GetRace(), DWELLING_MONSTER1).GetGrown());
}
