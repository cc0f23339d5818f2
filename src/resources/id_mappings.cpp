// Which sprite file, frame, sound or music track belongs to a game thing.

#include <array>
#include <cmath>
#include <cstdlib>

#include "config/settings.h"
#include "engine/rand.h"
#include "resources/icn.h"
#include "resources/m82.h"
#include "resources/mus.h"
#include "resources/xmi_ids.h"

namespace {

// The one-bit race values.
namespace race {
// ByRace and MUS::GetFromRace compare the whole number instead of testing bits, so 0 or a mix such
// as 0x03 matches no case and gives UNKNOWN.
enum : int { KNIGHT = 0x01, BARBARIAN = 0x02, SORCERESS = 0x04, WARLOCK = 0x08, WIZARD = 0x10, NECROMANCER = 0x20 };
}  // namespace race

// The one-bit ground values.
namespace ground {
enum : int {
  DESERT = 0x01,
  SNOW = 0x02,
  SWAMP = 0x04,
  WASTELAND = 0x08,
  BEACH = 0x10,
  LAVA = 0x20,
  DIRT = 0x40,
  GRASS = 0x80,
};
}  // namespace ground

// Map-object kinds as the scenario format stores them.
namespace obj {
// The loop table in M82::GetLoopIndexFromObject is indexed directly with these values, so a
// changed number moves a sound to another object kind.
enum : uint8_t {
  TARPIT = 81,
  VOLCANO = 101,
  WATERLAKE = 104,
  LAVAPOOL = 112,
  ALCHEMYLAB = 129,
  BUOY = 131,
  DAEMONCAVE = 133,
  CAMPFIRE = 136,
  FOUNTAIN = 137,
  GAZEBO = 138,
  ARCHERHOUSE = 141,
  DWARFCOTT = 143,
  PEASANTHUT = 144,
  EVENT = 147,
  WATERWHEEL = 150,
  MINES = 151,
  SAWMILL = 157,
  ORACLE = 158,
  SHRINE1 = 159,
  SHIPWRECK = 160,
  DESERTTENT = 162,
  STONELITHS = 164,
  WINDMILL = 168,
  WATCHTOWER = 186,
  TREEHOUSE = 187,
  TREECITY = 188,
  RUINS = 189,
  FORT = 190,
  TRADINGPOST = 191,
  STANDINGSTONES = 194,
  TREEKNOWLEDGE = 196,
  DOCTORHUT = 197,
  MERCENARYCAMP = 201,
  SHRINE2 = 202,
  SHRINE3 = 203,
  SPHINX = 207,
  ARTESIANSPRING = 210,
  WATERINGHOLE = 212,
  WITCHSHUT = 213,
  DERELICTSHIP = 219,
  COAST = 28,
};
}  // namespace obj

// Spell ids.
namespace spell {
// Values after FIREBALL come from position, up to EARTHQUAKE at 48, so inserting a name there
// shifts the ids behind it. kCount must follow the highest id: after STONE it is 67, the size of
// the table in M82::GetFromSpell.
enum : int {
  FIREBALL = 1,
  FIREBLAST,
  LIGHTNINGBOLT,
  CHAINLIGHTNING,
  TELEPORT,
  CURE,
  MASSCURE,
  RESURRECT,
  RESURRECTTRUE,
  HASTE,
  MASSHASTE,
  SLOW,
  MASSSLOW,
  BLIND,
  BLESS,
  MASSBLESS,
  STONESKIN,
  STEELSKIN,
  CURSE,
  MASSCURSE,
  HOLYWORD,
  HOLYSHOUT,
  ANTIMAGIC,
  DISPEL,
  MASSDISPEL,
  ARROW,
  BERSERKER,
  ARMAGEDDON,
  ELEMENTALSTORM,
  METEORSHOWER,
  PARALYZE,
  HYPNOTIZE,
  COLDRAY,
  COLDRING,
  DISRUPTINGRAY,
  DEATHRIPPLE,
  DEATHWAVE,
  DRAGONSLAYER,
  BLOODLUST,
  ANIMATEDEAD,
  MIRRORIMAGE,
  SHIELD,
  MASSSHIELD,
  SUMMONEELEMENT,
  SUMMONAELEMENT,
  SUMMONFELEMENT,
  SUMMONWELEMENT,
  EARTHQUAKE,
  HAUNT = 61,
  STONE = 66,
  kCount,
};
}  // namespace spell

// All six files have one type, so the compiler cannot notice swapped arguments. Callers must pass
// them in the order of the race bits, knight first and necromancer last.
ICN::icn_t ByRace(int race, ICN::icn_t knight, ICN::icn_t barbarian, ICN::icn_t sorceress, ICN::icn_t warlock,
                  ICN::icn_t wizard, ICN::icn_t necromancer) {
  switch (race) {
    case race::KNIGHT:
      return knight;
    case race::BARBARIAN:
      return barbarian;
    case race::SORCERESS:
      return sorceress;
    case race::WARLOCK:
      return warlock;
    case race::WIZARD:
      return wizard;
    case race::NECROMANCER:
      return necromancer;
    default:
      return ICN::UNKNOWN;
  }
}

}  // namespace

namespace ICN {

// Needs the portrait files to be consecutive in icn_t from PORT0000 on. Number 71 shares PORT0059,
// and 72 or more gives UNKNOWN, as does a negative number, which becomes huge when converted to
// uint32_t.
icn_t GetPortraitLarge(uint32_t portrait) {
  constexpr uint32_t kLastPortrait = 70, kDoubleOf59 = 71;
  if (portrait <= kLastPortrait) return icn_t(PORT0000 + portrait);
  return portrait == kDoubleOf59 ? PORT0059 : UNKNOWN;
}

icn_t GetCaptainFromRace(int race) { return ByRace(race, CSTLCAPK, CSTLCAPB, CSTLCAPS, CSTLCAPW, CSTLCAPZ, CSTLCAPN); }

icn_t GetBuildingsFromRace(int race) {
  return ByRace(race, CSTLKNGT, CSTLBARB, CSTLSORC, CSTLWRLK, CSTLWZRD, CSTLNECR);
}

icn_t GetSiegeCastleFromRace(int race) { return ByRace(race, CASTLEK, CASTLEB, CASTLES, CASTLEW, CASTLEZ, CASTLEN); }

// Turns a flight vector into a frame number; positive dy points down. Only the absolute slope is
// used, so (100, 50) and (-100, 50) share a frame and the result does not tell left from right. A
// missile without a case gets frame 0.
uint16_t GetMissileFrame(icn_t missile, int32_t dx, int32_t dy) {
  constexpr double kTan30 = 0.577, kTan60 = 1.732;  // the slopes between the nine frames
  const float fx = float(dx), fy = float(dy);
  const bool down = fy > 0;
  switch (missile) {
    case ARCH_MSL:
    case KEEP:
    case ORC__MSL: {  // nine frames, from straight down to straight up
      // Must come before the division by fx. A vector of (0, 0) also ends here and gives 8,
      // because down is false.
      if (fx == 0) return down ? 0 : 8;
      if (fy == 0) return 4;
      const double t = std::fabs(double(fy / fx));
      // The slope picks the band and the sign of dy the half: (100, 50) has t = 0.5 and gives 3,
      // (100, -50) gives 5, (60, 100) has t of about 1.67 and gives 2, (50, 100) has t = 2 and
      // gives 1.
      if (t <= kTan30) return down ? 3 : 5;
      if (t >= kTan60) return down ? 1 : 7;
      return down ? 2 : 6;
    }
    case DRUIDMSL:
    case ELF__MSL:
    case HALFLMSL:
    case TITANMSL: {  // seven frames
      if (fx == 0) return down ? 0 : 6;
      if (fy == 0) return 3;
      const float t = std::fabs(fy / fx);
      // One limit at 45 degrees serves here, and the diagonal counts as flat: (10, 10) gives 2,
      // (10, 11) gives 1.
      if (t <= 1) return down ? 2 : 4;
      return down ? 1 : 5;
    }
    default:
      return 0;
  }
}

}  // namespace ICN

namespace M82 {

// Reads an array that is built from kSounds at compile time, so the rows may stand in any order.
// Several spells can share a sound, and an id without a row, such as 49, gives UNKNOWN.
m82_t GetFromSpell(int spell) {
  struct Row {
    int spell;
    m82_t sound;
  };
  // clang-format off
  static constexpr Row kSounds[] = {
    {spell::FIREBALL,        FIREBALL},
    {spell::FIREBLAST,       FIREBALL},
    {spell::LIGHTNINGBOLT,   LIGHTBLT},
    {spell::CHAINLIGHTNING,  CHAINLTE},
    {spell::TELEPORT,        TELEIN},
    {spell::CURE,            CURE},
    {spell::MASSCURE,        MASSCURE},
    {spell::RESURRECT,       RESURECT},
    {spell::RESURRECTTRUE,   RESURTRU},
    {spell::HASTE,           HASTE},
    {spell::MASSHASTE,       MASSHAST},
    {spell::SLOW,            SLOW},
    {spell::MASSSLOW,        MASSSLOW},
    {spell::BLIND,           BLIND},
    {spell::BLESS,           BLESS},
    {spell::MASSBLESS,       MASSBLES},
    {spell::STONESKIN,       STONSKIN},
    {spell::STEELSKIN,       STELSKIN},
    {spell::CURSE,           CURSE},
    {spell::MASSCURSE,       MASSCURS},
    {spell::ANTIMAGIC,       ANTIMAGK},
    {spell::DISPEL,          DIPMAGK},
    {spell::MASSDISPEL,      DIPMAGK},
    {spell::ARROW,           MAGCAROW},
    {spell::BERSERKER,       BERZERK},
    {spell::ARMAGEDDON,      ARMGEDN},
    {spell::ELEMENTALSTORM,  STORM},
    {spell::METEORSHOWER,    METEOR},
    {spell::PARALYZE,        PARALIZE},
    {spell::STONE,           PARALIZE},
    {spell::HYPNOTIZE,       HYPNOTIZ},
    {spell::COLDRAY,         COLDRAY},
    {spell::COLDRING,        COLDRING},
    {spell::DISRUPTINGRAY,   DISRUPTR},
    {spell::DEATHRIPPLE,     MNRDEATH},
    {spell::ANIMATEDEAD,     MNRDEATH},
    {spell::DRAGONSLAYER,    DRGNSLAY},
    {spell::BLOODLUST,       BLOODLUS},
    {spell::MIRRORIMAGE,     MIRRORIM},
    {spell::SHIELD,          SHIELD},
    {spell::MASSSHIELD,      MASSSHIE},
    {spell::SUMMONEELEMENT,  SUMNELM},
    {spell::SUMMONAELEMENT,  SUMNELM},
    {spell::SUMMONFELEMENT,  SUMNELM},
    {spell::SUMMONWELEMENT,  SUMNELM},
    {spell::EARTHQUAKE,      ERTHQUAK},
    {spell::HAUNT,           OSK2MINE},
  };
  // clang-format on
  static constexpr auto kBySpell = [] {
    std::array<m82_t, spell::kCount> by_spell{};
    by_spell.fill(UNKNOWN);
    // A second row for one spell would silently replace the first, while an id outside the array
    // would stop the build, since the lambda runs as a constant expression.
    for (const Row& row : kSounds) by_spell[row.spell] = row.sound;
    return by_spell;
  }();
  return spell >= 0 && spell < spell::kCount ? kBySpell[spell] : UNKNOWN;
}

// Inverts its rows at compile time as GetFromSpell does. Related kinds share a loop, such as the
// three shrines with 18, and the loop numbers have gaps (7, 8 and 14 are in no row).
uint8_t GetLoopIndexFromObject(uint8_t object) {
  struct Row {
    uint8_t object;
    uint8_t loop;
  };
  // clang-format off
  static constexpr Row kLoops[] = {
    {obj::BUOY,            0},
    {obj::SHIPWRECK,       1},
    {obj::DERELICTSHIP,    1},
    {obj::COAST,           2},
    {obj::ORACLE,          3},
    {obj::STONELITHS,      4},
    {obj::LAVAPOOL,        5},
    {obj::ALCHEMYLAB,      6},
    {obj::WATERWHEEL,      9},
    {obj::CAMPFIRE,        10},
    {obj::WINDMILL,        11},
    {obj::FOUNTAIN,        12},
    {obj::ARTESIANSPRING,  12},
    {obj::WATERLAKE,       13},
    {obj::WATERINGHOLE,    13},
    {obj::MINES,           15},
    {obj::SAWMILL,         16},
    {obj::DAEMONCAVE,      17},
    {obj::SHRINE1,         18},
    {obj::SHRINE2,         18},
    {obj::SHRINE3,         18},
    {obj::TARPIT,          21},
    {obj::TRADINGPOST,     22},
    {obj::RUINS,           24},
    {obj::ARCHERHOUSE,     25},
    {obj::DWARFCOTT,       25},
    {obj::PEASANTHUT,      25},
    {obj::VOLCANO,         27},
  };
  // clang-format on
  static constexpr auto kByObject = [] {
    // One entry for each uint8_t value, so the final lookup needs no range check.
    std::array<uint8_t, 256> by_object{};
    // Loop 0 is a real one, used by BUOY, so unlisted objects need a separate mark; left at zero
    // they would get the buoy's loop.
    by_object.fill(kNoLoop);
    for (const Row& row : kLoops) by_object[row.object] = row.loop;
    return by_object;
  }();
  return kByObject[object];
}

}  // namespace M82

namespace MUS {

mus_t GetFromGround(int ground) {
  switch (ground) {
    case ground::DESERT:
      return MUS::DESERT;
    case ground::SNOW:
      return MUS::SNOW;
    case ground::SWAMP:
      return MUS::SWAMP;
    case ground::WASTELAND:
      return MUS::WASTELAND;
    case ground::BEACH:
      // There is no beach track in mus_t, so the ocean track serves.
      return OCEAN;
    case ground::LAVA:
      return MUS::LAVA;
    case ground::DIRT:
      return MUS::DIRT;
    case ground::GRASS:
      return MUS::GRASS;
    default:
      return UNKNOWN;
  }
}

mus_t GetFromRace(int race) {
  switch (race) {
    case race::KNIGHT:
      return MUS::KNIGHT;
    case race::BARBARIAN:
      return MUS::BARBARIAN;
    case race::SORCERESS:
      return MUS::SORCERESS;
    case race::WARLOCK:
      return MUS::WARLOCK;
    case race::WIZARD:
      return MUS::WIZARD;
    case race::NECROMANCER:
      return MUS::NECROMANCER;
    default:
      return UNKNOWN;
  }
}

// Relies on the three battle tracks being consecutive in mus_t: a draw of 1 gives BATTLE1, which
// is 2, and a draw of 3 gives 2 + 3 - 1 = 4, BATTLE3.
mus_t GetBattleRandom() { return mus_t(BATTLE1 + Rand::Get(1, 3) - 1); }

// For an object without a track the result is UNKNOWN, on which AGG::PlayMusic returns at once and
// leaves the running music alone.
mus_t GetFromMapObject(uint8_t object) {
  // These tracks have no MIDI form.
  if (!Settings::Get().MusicExtOrCD()) return UNKNOWN;
  switch (object) {
    case obj::ARTESIANSPRING:
      return TRACK32;
    case obj::SPHINX:
      return TRACK33;
    case obj::DESERTTENT:
      return TRACK34;
    case obj::TREEHOUSE:
    case obj::TREECITY:
      return TRACK35;
    case obj::DAEMONCAVE:
      return TRACK36;
    case obj::GAZEBO:
    case obj::TREEKNOWLEDGE:
      return TRACK37;
    case obj::FORT:
    case obj::STANDINGSTONES:
    case obj::DOCTORHUT:
    case obj::MERCENARYCAMP:
    case obj::WITCHSHUT:
      return TRACK38;
    case obj::WATCHTOWER:
      return TRACK39;
    case obj::EVENT:
      return TRACK41;
    default:
      return UNKNOWN;
  }
}

}  // namespace MUS

namespace XMI {

// The two numberings share no order (BARBARIAN, 5, is MIDI0009 while SORCERESS, 6, is MIDI0005),
// so each pair is spelled out. A track without a case, such as WEEK1, gives UNKNOWN, and
// AGG::PlayMusic then starts nothing in MIDI mode.
xmi_t FromMUS(MUS::mus_t track) {
  switch (track) {
    case MUS::BATTLE1:
      return MIDI0002;
    case MUS::BATTLE2:
      return MIDI0003;
    case MUS::BATTLE3:
      return MIDI0004;
    case MUS::BARBARIAN:
      return MIDI0009;
    case MUS::SORCERESS:
      return MIDI0005;
    case MUS::WARLOCK:
      return MIDI0006;
    case MUS::WIZARD:
      return MIDI0010;
    case MUS::NECROMANCER:
      return MIDI0007;
    case MUS::KNIGHT:
      return MIDI0008;
    case MUS::LAVA:
      return MIDI0011;
    case MUS::DESERT:
      return MIDI0013;
    case MUS::SNOW:
      return MIDI0014;
    case MUS::SWAMP:
      return MIDI0015;
    case MUS::DIRT:
      return MIDI0017;
    case MUS::GRASS:
      return MIDI0018;
    case MUS::MAINMENU:
      return MIDI0042;
    case MUS::VICTORY:
      return MIDI0043;
    default:
      return UNKNOWN;
  }
}

}  // namespace XMI
