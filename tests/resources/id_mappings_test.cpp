/*
 * Checks the lookup functions that turn game values such as races, spells, map objects and flight
 * directions into pictures, sounds and music. Each group of lookups is probed with ordinary values
 * and with ones that have no entry, which must give the UNKNOWN id or, for loop indexes, kNoLoop.
 * Only the last test depends on configuration, which it loads from files of its own.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "resources/icn.h"
#include "resources/m82.h"
#include "resources/mus.h"
#include "resources/xmi_ids.h"
#include "support/program_dir.h"

namespace {

// Races are single bits, not consecutive numbers. kMulti has neither a siege castle nor a tune, so
// it stands for a valid race without an entry.
constexpr int kKnight = 1, kNecromancer = 32, kMulti = 64;
constexpr int kHolyWord = 21, kStone = 66, kMeteorShower = 30;
constexpr uint8_t kSphinx = 207, kLavaPool = 112, kShrine3 = 203, kCastle = 163;

TEST(IdMappings, PortraitsAndTownPictures) {
  EXPECT_EQ(ICN::GetPortraitLarge(0), ICN::PORT0000);
  EXPECT_EQ(ICN::GetPortraitLarge(70), ICN::PORT0070);
  // Portraits map straight through up to 70. Index 71 borrows picture 59, and 72 is the first one
  // past the end.
  EXPECT_EQ(ICN::GetPortraitLarge(71), ICN::PORT0059);
  EXPECT_EQ(ICN::GetPortraitLarge(72), ICN::UNKNOWN);
  EXPECT_EQ(ICN::GetCaptainFromRace(kNecromancer), ICN::CSTLCAPN);
  EXPECT_EQ(ICN::GetBuildingsFromRace(kKnight), ICN::CSTLKNGT);
  EXPECT_EQ(ICN::GetSiegeCastleFromRace(kMulti), ICN::UNKNOWN);
}

// Frames run from positive dy to negative dy: ARCH_MSL goes from 0 at (0, 4) to 8 at (0, -4),
// while ELF__MSL already ends at 6. The sign of dx does not select a frame, as ORC__MSL at (10,
// 10) and ELF__MSL at (-10, 10) both give 2. BOULDER answers 0 even for a slanted flight.
TEST(IdMappings, MissileFramesFollowTheFlight) {
  struct Case {
    ICN::icn_t missile;
    int dx, dy;
    uint16_t frame;
  };
  // clang-format off
  const Case cases[] = {
      {ICN::ARCH_MSL,  10,   5, 3}, {ICN::ARCH_MSL,  10, -20, 7}, {ICN::ARCH_MSL,   0,   4, 0},
      {ICN::ARCH_MSL,   0,  -4, 8}, {ICN::KEEP,     -3,   0, 4}, {ICN::ORC__MSL,  10,  10, 2},
      {ICN::ELF__MSL, -10,  10, 2}, {ICN::ELF__MSL,   0,  -3, 6}, {ICN::TITANMSL,  5, -20, 5},
      {ICN::HALFLMSL,   4,   0, 3}, {ICN::BOULDER,   3,   4, 0},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(ICN::GetMissileFrame(c.missile, c.dx, c.dy), c.frame)
        << ICN::GetString(c.missile) << " " << c.dx << "," << c.dy;
}

TEST(IdMappings, SoundsOfSpellsAndObjects) {
  EXPECT_EQ(M82::GetFromSpell(kHolyWord), M82::UNKNOWN);
  EXPECT_EQ(M82::GetFromSpell(kStone), M82::PARALIZE);
  EXPECT_EQ(M82::GetFromSpell(kMeteorShower), M82::METEOR);
  EXPECT_EQ(M82::GetFromSpell(200), M82::UNKNOWN);
  EXPECT_EQ(M82::GetLoopIndexFromObject(kLavaPool), 5);
  EXPECT_EQ(M82::GetLoopIndexFromObject(kShrine3), 18);
  EXPECT_EQ(M82::GetLoopIndexFromObject(kCastle), M82::kNoLoop);
  EXPECT_EQ(M82::GetLoopSound(5), M82::LOOP0005);
  // Loop sounds are numbered from 0, so 27 is the last valid index and 28 the first refused.
  EXPECT_EQ(M82::GetLoopSound(27), M82::LOOP0027);
  EXPECT_EQ(M82::GetLoopSound(28), M82::UNKNOWN);
}

TEST(IdMappings, MusicOfGroundsRacesAndTracks) {
  EXPECT_EQ(MUS::GetFromGround(1), MUS::DESERT);
  EXPECT_EQ(MUS::GetFromGround(16), MUS::OCEAN);
  EXPECT_EQ(MUS::GetFromGround(256), MUS::UNKNOWN);
  EXPECT_EQ(MUS::GetFromRace(kKnight), MUS::KNIGHT);
  EXPECT_EQ(MUS::GetFromRace(kMulti), MUS::UNKNOWN);
  for (int i = 0; i < 20; ++i) {
    // The draw is random, so the test checks only that each of 20 results is a battle track, not
    // how often each one comes up.
    const MUS::mus_t battle = MUS::GetBattleRandom();
    EXPECT_TRUE(battle == MUS::BATTLE1 || battle == MUS::BATTLE2 || battle == MUS::BATTLE3) << battle;
  }
  EXPECT_EQ(XMI::FromMUS(MUS::WASTELAND), XMI::UNKNOWN);
  EXPECT_EQ(XMI::FromMUS(MUS::BARBARIAN), XMI::MIDI0009);
  EXPECT_EQ(XMI::FromMUS(MUS::KNIGHT), XMI::MIDI0008);
}

TEST(IdMappings, VisitMusicNeedsExternalFiles) {
  TempProgramDir dir;
  Settings& conf = Settings::Get();
  ASSERT_TRUE(conf.Read(dir.Write("ext.cfg", "music = ext\n").string()));
  EXPECT_EQ(MUS::GetFromMapObject(kSphinx), MUS::TRACK33);
  EXPECT_EQ(MUS::GetFromMapObject(kCastle), MUS::UNKNOWN);
  // The second file replaces the music mode in the same Settings object. The Sphinx had a track a
  // moment ago, so UNKNOWN here can only come from the mode.
  ASSERT_TRUE(conf.Read(dir.Write("midi.cfg", "music = midi\n").string()));
  EXPECT_EQ(MUS::GetFromMapObject(kSphinx), MUS::UNKNOWN);
}

}  // namespace
