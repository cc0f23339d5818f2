/*
 * Answers which frames, sounds and missile pictures a creature uses in battle, from constant
 * tables that never change while the program runs. The creature id is the index into kRows, so the
 * rows have to stand in the order of the monster ids; the static_assert checks their number, not
 * their order. kShots holds the shooting data apart and is searched by id, so its order is free.
 * Each lookup has a default for a creature or state without data, so callers get an UNKNOWN id, a
 * count of 0 or a default offset instead of an error.
 */
#include "battle/battle_sprites.h"

#include <iterator>

namespace Battle2 {
namespace {
// The sprite files of Cavalry and Champion, and of Giant and Titan, may be the other way round: unverified.
// clang-format off
constexpr BattleSpriteRow kRows[] = {
  // icn, then states 1 .. 15 as {start, count} (eight to a line where they are given), then the attack, kill,
  // move and wince sounds, then fallback
  /* UNKNOWN          */ {ICN::UNKNOWN, {}, {{M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN}}, false},
  /* PEASANT          */ {ICN::PEASANT,
                          {{{1, 4},  {5, 8},  {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0},
                            {0, 0},  {0, 0},  {16, 6}, {22, 6}, {28, 6}, {13, 3}, {34, 4}}},
                          {{M82::PSNTATTK, M82::PSNTKILL, M82::PSNTMOVE, M82::PSNTWNCE}}, false},
  /* ARCHER           */ {ICN::ARCHER,
                          {{{1, 4},  {5, 8},  {0, 0},  {0, 0},  {0, 0},  {16, 4}, {20, 4}, {24, 4},
                            {28, 4}, {32, 4}, {36, 3}, {39, 3}, {42, 3}, {13, 3}, {45, 6}}},
                          {{M82::ARCHATTK, M82::ARCHKILL, M82::ARCHMOVE, M82::ARCHWNCE}}, false},
  /* RANGER           */ {ICN::ARCHER2, {}, {{M82::ARCHATTK, M82::ARCHKILL, M82::ARCHMOVE, M82::ARCHWNCE}}, true},
  /* PIKEMAN          */ {ICN::PIKEMAN, {}, {{M82::PIKEATTK, M82::PIKEKILL, M82::PIKEMOVE, M82::PIKEWNCE}}, true},
  /* VETERAN_PIKEMAN  */ {ICN::PIKEMAN2, {}, {{M82::PIKEATTK, M82::PIKEKILL, M82::PIKEMOVE, M82::PIKEWNCE}}, true},
  /* SWORDSMAN        */ {ICN::SWORDSMN, {}, {{M82::SWDMATTK, M82::SWDMKILL, M82::SWDMMOVE, M82::SWDMWNCE}}, true},
  /* MASTER_SWORDSMAN */ {ICN::SWORDSM2, {}, {{M82::SWDMATTK, M82::SWDMKILL, M82::SWDMMOVE, M82::SWDMWNCE}}, true},
  /* CAVALRY          */ {ICN::CAVALRYR, {}, {{M82::CAVLATTK, M82::CAVLKILL, M82::CAVLMOVE, M82::CAVLWNCE}}, true},
  /* CHAMPION         */ {ICN::CAVALRYB, {}, {{M82::CAVLATTK, M82::CAVLKILL, M82::CAVLMOVE, M82::CAVLWNCE}}, true},
  /* PALADIN          */ {ICN::PALADIN, {}, {{M82::PLDNATTK, M82::PLDNKILL, M82::PLDNMOVE, M82::PLDNWNCE}}, true},
  /* CRUSADER         */ {ICN::PALADIN2, {}, {{M82::PLDNATTK, M82::PLDNKILL, M82::PLDNMOVE, M82::PLDNWNCE}}, true},
  /* GOBLIN           */ {ICN::GOBLIN, {}, {{M82::GBLNATTK, M82::GBLNKILL, M82::GBLNMOVE, M82::GBLNWNCE}}, true},
  /* ORC              */ {ICN::ORC, {}, {{M82::ORC_ATTK, M82::ORC_KILL, M82::ORC_MOVE, M82::ORC_WNCE}}, true},
  /* ORC_CHIEF        */ {ICN::ORC2, {}, {{M82::ORC_ATTK, M82::ORC_KILL, M82::ORC_MOVE, M82::ORC_WNCE}}, true},
  /* WOLF             */ {ICN::WOLF, {}, {{M82::WOLFATTK, M82::WOLFKILL, M82::WOLFMOVE, M82::WOLFWNCE}}, true},
  /* OGRE             */ {ICN::OGRE, {}, {{M82::OGREATTK, M82::OGREKILL, M82::OGREMOVE, M82::OGREWNCE}}, true},
  /* OGRE_LORD        */ {ICN::OGRE2, {}, {{M82::OGREATTK, M82::OGREKILL, M82::OGREMOVE, M82::OGREWNCE}}, true},
  /* TROLL            */ {ICN::TROLL, {}, {{M82::TRLLATTK, M82::TRLLKILL, M82::TRLLMOVE, M82::TRLLWNCE}}, true},
  /* WAR_TROLL        */ {ICN::TROLL2, {}, {{M82::TRLLATTK, M82::TRLLKILL, M82::TRLLMOVE, M82::TRLLWNCE}}, true},
  /* CYCLOPS          */ {ICN::CYCLOPS, {}, {{M82::CYCLATTK, M82::CYCLKILL, M82::CYCLMOVE, M82::CYCLWNCE}}, true},
  /* SPRITE           */ {ICN::SPRITE,
                          {{{16, 9}, {0, 0},  {1, 3},  {4, 4},  {7, 2},  {0, 0},  {0, 0},  {0, 0},
                            {0, 0},  {0, 0},  {30, 6}, {25, 5}, {36, 5}, {9, 2},  {11, 5}}},
                          {{M82::SPRTATTK, M82::SPRTKILL, M82::SPRTMOVE, M82::SPRTWNCE}}, false},
  /* DWARF            */ {ICN::DWARF, {}, {{M82::DWRFATTK, M82::DWRFKILL, M82::DWRFMOVE, M82::DWRFWNCE}}, true},
  /* BATTLE_DWARF     */ {ICN::DWARF2, {}, {{M82::DWRFATTK, M82::DWRFKILL, M82::DWRFMOVE, M82::DWRFWNCE}}, true},
  /* ELF              */ {ICN::ELF, {}, {{M82::ELF_ATTK, M82::ELF_KILL, M82::ELF_MOVE, M82::ELF_WNCE}}, true},
  /* GRAND_ELF        */ {ICN::ELF2, {}, {{M82::ELF_ATTK, M82::ELF_KILL, M82::ELF_MOVE, M82::ELF_WNCE}}, true},
  /* DRUID            */ {ICN::DRUID, {}, {{M82::DRUIATTK, M82::DRUIKILL, M82::DRUIMOVE, M82::DRUIWNCE}}, true},
  /* GREATER_DRUID    */ {ICN::DRUID2, {}, {{M82::DRUIATTK, M82::DRUIKILL, M82::DRUIMOVE, M82::DRUIWNCE}}, true},
  /* UNICORN          */ {ICN::UNICORN, {}, {{M82::UNICATTK, M82::UNICKILL, M82::UNICMOVE, M82::UNICWNCE}}, true},
  /* PHOENIX          */ {ICN::PHOENIX,
                          {{{30, 5}, {0, 0},  {1, 3},  {4, 6},  {0, 0},  {0, 0},  {25, 3}, {23, 2},
                            {28, 2}, {0, 0},  {13, 4}, {10, 4}, {17, 4}, {35, 2}, {37, 11}}},
                          {{M82::PHOEATTK, M82::PHOEKILL, M82::PHOEMOVE, M82::PHOEWNCE}}, false},
  /* CENTAUR          */ {ICN::CENTAUR, {}, {{M82::CNTRATTK, M82::CNTRKILL, M82::CNTRMOVE, M82::CNTRWNCE}}, true},
  /* GARGOYLE         */ {ICN::GARGOYLE, {}, {{M82::GARGATTK, M82::GARGKILL, M82::GARGMOVE, M82::GARGWNCE}}, true},
  /* GRIFFIN          */ {ICN::GRIFFIN, {}, {{M82::GRIFATTK, M82::GRIFKILL, M82::GRIFMOVE, M82::GRIFWNCE}}, true},
  /* MINOTAUR         */ {ICN::MINOTAUR, {}, {{M82::MINOATTK, M82::MINOKILL, M82::MINOMOVE, M82::MINOWNCE}}, true},
  /* MINOTAUR_KING    */ {ICN::MINOTAU2, {}, {{M82::MINOATTK, M82::MINOKILL, M82::MINOMOVE, M82::MINOWNCE}}, true},
  /* HYDRA            */ {ICN::HYDRA, {}, {{M82::HYDRATTK, M82::HYDRKILL, M82::HYDRMOVE, M82::HYDRWNCE}}, true},
  /* GREEN_DRAGON     */ {ICN::DRAGGREE, {}, {{M82::DRGNATTK, M82::DRGNKILL, M82::DRGNMOVE, M82::DRGNWNCE}}, true},
  /* RED_DRAGON       */ {ICN::DRAGRED,
                          {{{41, 13},{0, 0},  {1, 4},  {5, 3},  {8, 5},  {13, 1}, {17, 3}, {23, 3},
                            {30, 2}, {13, 1}, {14, 3}, {20, 3}, {26, 4}, {32, 3}, {35, 6}}},
                          {{M82::DRGNATTK, M82::DRGNKILL, M82::DRGNMOVE, M82::DRGNWNCE}}, false},
  /* BLACK_DRAGON     */ {ICN::DRAGBLAK, {}, {{M82::DRGNATTK, M82::DRGNKILL, M82::DRGNMOVE, M82::DRGNWNCE}}, true},
  /* HALFLING         */ {ICN::HALFLING, {}, {{M82::HALFATTK, M82::HALFKILL, M82::HALFMOVE, M82::HALFWNCE}}, true},
  /* BOAR             */ {ICN::BOAR, {}, {{M82::BOARATTK, M82::BOARKILL, M82::BOARMOVE, M82::BOARWNCE}}, true},
  /* IRON_GOLEM       */ {ICN::GOLEM, {}, {{M82::GOLMATTK, M82::GOLMKILL, M82::GOLMMOVE, M82::GOLMWNCE}}, true},
  /* STEEL_GOLEM      */ {ICN::GOLEM2, {}, {{M82::GOLMATTK, M82::GOLMKILL, M82::GOLMMOVE, M82::GOLMWNCE}}, true},
  /* ROC              */ {ICN::ROC, {}, {{M82::ROC_ATTK, M82::ROC_KILL, M82::ROC_MOVE, M82::ROC_WNCE}}, true},
  /* MAGE             */ {ICN::MAGE1, {}, {{M82::MAGEATTK, M82::MAGEKILL, M82::MAGEMOVE, M82::MAGEWNCE}}, true},
  /* ARCHMAGE         */ {ICN::MAGE2, {}, {{M82::MAGEATTK, M82::MAGEKILL, M82::MAGEMOVE, M82::MAGEWNCE}}, true},
  /* GIANT            */ {ICN::TITANBLU, {}, {{M82::TITNATTK, M82::TITNKILL, M82::TITNMOVE, M82::TITNWNCE}}, true},
  /* TITAN            */ {ICN::TITANBLA, {}, {{M82::TITNATTK, M82::TITNKILL, M82::TITNMOVE, M82::TITNWNCE}}, true},
  /* SKELETON         */ {ICN::SKELETON, {}, {{M82::SKELATTK, M82::SKELKILL, M82::SKELMOVE, M82::SKELWNCE}}, true},
  /* ZOMBIE           */ {ICN::ZOMBIE, {}, {{M82::ZOMBATTK, M82::ZOMBKILL, M82::ZOMBMOVE, M82::ZOMBWNCE}}, true},
  /* MUTANT_ZOMBIE    */ {ICN::ZOMBIE2, {}, {{M82::ZOMBATTK, M82::ZOMBKILL, M82::ZOMBMOVE, M82::ZOMBWNCE}}, true},
  /* MUMMY            */ {ICN::MUMMYW, {}, {{M82::MUMYATTK, M82::MUMYKILL, M82::MUMYMOVE, M82::MUMYWNCE}}, true},
  /* ROYAL_MUMMY      */ {ICN::MUMMY2, {}, {{M82::MUMYATTK, M82::MUMYKILL, M82::MUMYMOVE, M82::MUMYWNCE}}, true},
  /* VAMPIRE          */ {ICN::VAMPIRE, {}, {{M82::VAMPATTK, M82::VAMPKILL, M82::VAMPMOVE, M82::VAMPWNCE}}, true},
  /* VAMPIRE_LORD     */ {ICN::VAMPIRE2, {}, {{M82::VAMPATTK, M82::VAMPKILL, M82::VAMPMOVE, M82::VAMPWNCE}}, true},
  /* LICH             */ {ICN::LICH, {}, {{M82::LICHATTK, M82::LICHKILL, M82::LICHMOVE, M82::LICHWNCE}}, true},
  /* POWER_LICH       */ {ICN::LICH2, {}, {{M82::LICHATTK, M82::LICHKILL, M82::LICHMOVE, M82::LICHWNCE}}, true},
  /* BONE_DRAGON      */ {ICN::DRAGBONE, {}, {{M82::BONEATTK, M82::BONEKILL, M82::BONEMOVE, M82::BONEWNCE}}, true},
  /* ROGUE            */ {ICN::ROGUE, {}, {{M82::ROGUATTK, M82::ROGUKILL, M82::ROGUMOVE, M82::ROGUWNCE}}, true},
  /* NOMAD            */ {ICN::NOMAD, {}, {{M82::NMADATTK, M82::NMADKILL, M82::NMADMOVE, M82::NMADWNCE}}, true},
  /* GHOST            */ {ICN::GHOST,
                          {{{1, 3},  {0, 0},  {0, 0},  {4, 5},  {0, 0},  {0, 0},  {0, 0},  {0, 0},
                            {0, 0},  {0, 0},  {10, 3}, {13, 3}, {16, 4}, {20, 2}, {20, 8}}},
                          {{M82::GHSTATTK, M82::GHSTKILL, M82::GHSTMOVE, M82::GHSTWNCE}}, false},
  /* GENIE            */ {ICN::GENIE, {}, {{M82::GENIATTK, M82::GENIKILL, M82::GENIMOVE, M82::GENIWNCE}}, true},
  /* MEDUSA           */ {ICN::MEDUSA, {}, {{M82::MEDSATTK, M82::MEDSKILL, M82::MEDSMOVE, M82::MEDSWNCE}}, true},
  /* EARTH_ELEMENTAL  */ {ICN::EELEM, {}, {{M82::EELMATTK, M82::EELMKILL, M82::EELMMOVE, M82::EELMWNCE}}, true},
  /* AIR_ELEMENTAL    */ {ICN::AELEM, {}, {{M82::AELMATTK, M82::AELMKILL, M82::AELMMOVE, M82::AELMWNCE}}, true},
  /* FIRE_ELEMENTAL   */ {ICN::FELEM, {}, {{M82::FELMATTK, M82::FELMKILL, M82::FELMMOVE, M82::FELMWNCE}}, true},
  /* WATER_ELEMENTAL  */ {ICN::WELEM, {}, {{M82::WELMATTK, M82::WELMKILL, M82::WELMMOVE, M82::WELMWNCE}}, true},
  /* RANDOM_LEVEL1    */ {ICN::UNKNOWN, {}, {{M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN}}, false},
  /* RANDOM_LEVEL2    */ {ICN::UNKNOWN, {}, {{M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN}}, false},
  /* RANDOM_LEVEL3    */ {ICN::UNKNOWN, {}, {{M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN}}, false},
  /* RANDOM_LEVEL4    */ {ICN::UNKNOWN, {}, {{M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN}}, false},
  /* RANDOM_ANY_LEVEL */ {ICN::UNKNOWN, {}, {{M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN, M82::UNKNOWN}}, false},
};
// clang-format on

static_assert(std::size(kRows) == 72);

// Kept apart from BattleSpriteRow because few creatures shoot: 17 rows here against 72 in kRows.
// The id is stored in the row since the position in kShots means nothing, and an upgraded creature
// needs a row of its own even when it shares all other values, as ARCHER and RANGER do.
struct ShotRow {
  Monster::monster_t monster;
  M82::m82_t sound;
  ICN::icn_t missile;
  // The order matters, because GetMissileDrop uses the state minus AS_SHOT1 as the index. An
  // int8_t holds -128 to 127, which bounds any new offset; the largest one in the table is -80,
  // for TITAN shooting up.
  std::array<std::int8_t, 3> drops;  // states 7, 8, 9
};

// clang-format off
constexpr ShotRow kShots[] = {
  // monster                 sound           missile         up   front  down
  {Monster::ARCHER,          M82::ARCHSHOT,  ICN::ARCH_MSL,  {-15, -3,   10}},
  {Monster::RANGER,          M82::ARCHSHOT,  ICN::ARCH_MSL,  {-15, -3,   10}},
  {Monster::ORC,             M82::ORC_SHOT,  ICN::ORC__MSL,  {5,    5,   5}},
  {Monster::ORC_CHIEF,       M82::ORC_SHOT,  ICN::ORC__MSL,  {5,    5,   5}},
  {Monster::TROLL,           M82::TRLLSHOT,  ICN::TROLLMSL,  {-20, -20, -20}},
  {Monster::WAR_TROLL,       M82::TRLLSHOT,  ICN::TROLLMSL,  {-20, -20, -20}},
  {Monster::ELF,             M82::ELF_SHOT,  ICN::ELF__MSL,  {-5,   0,   5}},
  {Monster::GRAND_ELF,       M82::ELF_SHOT,  ICN::ELF__MSL,  {-5,   0,   5}},
  {Monster::DRUID,           M82::DRUISHOT,  ICN::DRUIDMSL,  {-20, -5,   15}},
  {Monster::GREATER_DRUID,   M82::DRUISHOT,  ICN::DRUIDMSL,  {-20, -5,   15}},
  {Monster::CENTAUR,         M82::CNTRSHOT,  ICN::ARCH_MSL,  {-20, -10,  5}},
  {Monster::HALFLING,        M82::HALFSHOT,  ICN::HALFLMSL,  {-20,  10,  20}},
  {Monster::MAGE,            M82::MAGESHOT,  ICN::DRUIDMSL,  {-40, -10,  25}},
  {Monster::ARCHMAGE,        M82::MAGESHOT,  ICN::DRUIDMSL,  {-40, -10,  25}},
  {Monster::TITAN,           M82::TITNSHOT,  ICN::TITANMSL,  {-80, -20,  15}},
  {Monster::LICH,            M82::LICHSHOT,  ICN::LICH_MSL,  {-30, -20,  0}},
  {Monster::POWER_LICH,      M82::LICHSHOT,  ICN::LICH_MSL,  {-30, -20,  0}},
};
// clang-format on

constexpr std::array<std::int8_t, 3> kOtherDrops{-20, 0, 0};

// Walks kShots from the top and returns the first row with the creature's id. The pointer leads
// into a constant table, so it stays valid for as long as the program runs and must not be freed.
const ShotRow* FindShot(const Monster& monster) {
  for (const ShotRow& row : kShots)
    if (row.monster == monster.GetID()) return &row;
  // Null is the normal answer for a creature without a row, so each of the three callers tests for
  // it and supplies its own default.
  return nullptr;
}

// The states a creature without known frames still needs: its way of moving, shooting if it shoots, attack,
// wince and death.
bool NeedsState(const Monster& monster, std::uint8_t state) {
  // Only creatures with a fallback row are judged here; for the others the counts in kRows say
  // which states exist. Moving on foot and flying exclude each other, so a creature gets either
  // AS_MOVE or the three flying states.
  switch (state) {
    case AS_MOVE:
      return !monster.isFlying();
    case AS_FLY1:
    case AS_FLY2:
    case AS_FLY3:
      return monster.isFlying();
    case AS_SHOT0:
    case AS_SHOT1:
    case AS_SHOT2:
    case AS_SHOT3:
      // The answer comes from the monster's own rules and not from kShots, so the two have to
      // agree. A shooter without a row in kShots would still get frames for these states, but an
      // UNKNOWN sound and missile and the offsets of kOtherDrops.
      return monster.isArchers();
    // What remains, such as idling, attacking, wincing and dying, is needed by every creature,
    // however it moves or fights.
    default:
      return true;
  }
}
}  // namespace

// Hands out a reference into the constant table, so a caller may keep it without copying the row.
const BattleSpriteRow& GetBattleSpriteRow(std::uint32_t monster) {
  // The id is unsigned, so one comparison covers both ends: 71 gives the last row, 72 gives row 0,
  // and a negative number converted on the way in becomes a huge one and gives row 0 as well.
  return monster < std::size(kRows) ? kRows[monster] : kRows[0];
}

// Two sources feed the result: the row's own frame ranges where they are known, and a single
// stand-still frame where the row is marked as fallback. A count of 0 can come from either, so
// callers need to test the count before they use the start.
AnimationFrames GetAnimationFrames(const Monster& monster, std::uint8_t state) {
  // Done before anything else because the state serves as an array index below. A state of 0 would
  // otherwise reach outside the array, which operator[] does not check; it now shows the idle
  // frames instead.
  if (state < AS_IDLE || state > AS_KILL) state = AS_IDLE;
  const BattleSpriteRow& row = GetBattleSpriteRow(monster.GetID());
  // Has to come before the table is read: a fallback row leaves its states empty, so reading them
  // would make the creature look as if it lacked every state. A walking creature gets {1, 1} for
  // AS_MOVE and a count of 0 for AS_FLY1.
  if (row.fallback) return NeedsState(monster, state) ? AnimationFrames{1, 1} : AnimationFrames{};
  // States count from 1 and the array from 0. State 11 of PEASANT is therefore states[10], which
  // is {16, 6}: frames 16 to 21, with state 12 going on at 22.
  return row.states[state - 1];
}

// The shot has a sound of its own, apart from the four in BattleSpriteRow; a creature without a
// row in kShots gets UNKNOWN.
M82::m82_t GetShotSound(const Monster& monster) {
  const ShotRow* row = FindShot(monster);
  return row ? row->sound : M82::UNKNOWN;
}

// Missile pictures are shared more widely than shot sounds: CENTAUR has its own sound but the
// missile of ARCHER, and MAGE has its own sound but the missile of DRUID. Neither can be derived
// from the other.
ICN::icn_t GetMissileICN(const Monster& monster) {
  const ShotRow* row = FindShot(monster);
  return row ? row->missile : ICN::UNKNOWN;
}

std::int8_t GetMissileDrop(const Monster& monster, std::uint8_t state) {
  // Keeps the index below within 0 to 2. AS_SHOT0 is a shooting state for NeedsState, yet the
  // table has no offset for it, so it gives 0 like any state that is no shot.
  if (state < AS_SHOT1 || state > AS_SHOT3) return 0;
  const ShotRow* row = FindShot(monster);
  // Both arms are constant arrays of the same type, so one is picked without a copy and then
  // indexed. ARCHER in state 9 takes index 2 and gets 10; a creature without a row in state 7
  // takes index 0 of kOtherDrops and gets -20.
  return (row ? row->drops : kOtherDrops)[state - AS_SHOT1];
}

// Chosen by id in a switch, since just two pairs of creatures have such a sound and
// BattleSpriteRow has no place for it. Another creature with an effect sound needs a case here;
// until then it gets UNKNOWN.
M82::m82_t GetEffectSound(const Monster& monster) {
  switch (monster.GetID()) {
    case Monster::VAMPIRE:
    case Monster::VAMPIRE_LORD:
      return M82::VAMPEXT1;
    case Monster::LICH:
    case Monster::POWER_LICH:
      return M82::LICHEXPL;
    default:
      return M82::UNKNOWN;
  }
}
}  // namespace Battle2
