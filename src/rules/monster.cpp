/*
 * Holds the fixed rules data for monsters and answers questions about a single monster id. The
 * tables near the top are constant, and the methods look up stats, level, abilities, upgrades and
 * dwellings in them from id_ on each call. Numeric ids enter through FromId, which swaps a random
 * placeholder for a concrete draw, so the choice is settled at construction. The stats and level
 * tables, the race tests and the image numbers all rely on the order of monster_t, so a new id has
 * to be fitted into all of them together.
 */
#include "rules/monster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <vector>

#include "config/settings.h"
#include "engine/rand.h"
#include "engine/translation.h"
#include "rules/funds.h"
#include "rules/game_static.h"
#include "rules/spell.h"
#include "world/mp2.h"

namespace {

using enum Monster::monster_t;

// One row of kMonsters. The rows are filled by position, so reordering these fields means
// reordering the columns of the whole table.
struct monster_stats_t {
  uint8_t attack;
  uint8_t defense;
  uint8_t damage_min;
  uint8_t damage_max;
  // Needs 16 bits because the strongest rows reach 300, past the 255 that the neighbouring byte
  // fields can hold.
  uint16_t hit_points;
  Speed::speed_t speed;
  // Also the base size of a random group: GetRandomCount multiplies it by the hit points.
  uint8_t grown;
  // Zero marks a monster without a ranged attack; isArchers tests nothing else.
  uint8_t shots;
  // Both names are kept in English, as keys that GetName and GetMultiName translate when asked.
  // That lets the table stay constexpr.
  const char* name;
  const char* multiname;
  // Listed with gold first, then wood, mercury, ore, sulfur, crystal and gems; GetCost turns it
  // into Funds.
  price_t cost;
};

// clang-format off
constexpr std::array<monster_stats_t, 72> kMonsters{{
    // atk def  min  max    hp  speed           grown shots name                plural               price {gold, wood, mercury, ore, sulfur, crystal, gems}
    {  0,   0,   0,   0,    0, Speed::VERY_SLOW,   0,   0, "Unknown Monster",  "Unknown Monsters",  {    0, 0, 0, 0, 0, 0, 0}},
    {  1,   1,   1,   1,    1, Speed::VERY_SLOW,  12,   0, "Peasant",          "Peasants",          {   20, 0, 0, 0, 0, 0, 0}},
    {  5,   3,   2,   3,   10, Speed::VERY_SLOW,   8,  12, "Archer",           "Archers",           {  150, 0, 0, 0, 0, 0, 0}},
    {  5,   3,   2,   3,   10, Speed::AVERAGE,     8,  24, "Ranger",           "Rangers",           {  200, 0, 0, 0, 0, 0, 0}},
    {  5,   9,   3,   4,   15, Speed::AVERAGE,     5,   0, "Pikeman",          "Pikemen",           {  200, 0, 0, 0, 0, 0, 0}},
    {  5,   9,   3,   4,   20, Speed::FAST,        5,   0, "Veteran Pikeman",  "Veteran Pikemen",   {  250, 0, 0, 0, 0, 0, 0}},
    {  7,   9,   4,   6,   25, Speed::AVERAGE,     4,   0, "Swordsman",        "Swordsmen",         {  250, 0, 0, 0, 0, 0, 0}},
    {  7,   9,   4,   6,   30, Speed::FAST,        4,   0, "Master Swordsman", "Master Swordsmen",  {  300, 0, 0, 0, 0, 0, 0}},
    { 10,   9,   5,  10,   30, Speed::VERY_FAST,   3,   0, "Cavalry",          "Cavalries",         {  300, 0, 0, 0, 0, 0, 0}},
    { 10,   9,   5,  10,   40, Speed::ULTRA_FAST,   3,   0, "Champion",         "Champions",         {  375, 0, 0, 0, 0, 0, 0}},
    { 11,  12,  10,  20,   50, Speed::FAST,        2,   0, "Paladin",          "Paladins",          {  600, 0, 0, 0, 0, 0, 0}},
    { 11,  12,  10,  20,   65, Speed::VERY_FAST,   2,   0, "Crusader",         "Crusaders",         { 1000, 0, 0, 0, 0, 0, 0}},
    {  3,   1,   1,   2,    3, Speed::AVERAGE,    10,   0, "Goblin",           "Goblins",           {   40, 0, 0, 0, 0, 0, 0}},
    {  3,   4,   2,   3,   10, Speed::VERY_SLOW,   8,   8, "Orc",              "Orcs",              {  140, 0, 0, 0, 0, 0, 0}},
    {  3,   4,   3,   4,   15, Speed::SLOW,        8,  16, "Orc Chief",        "Orc Chiefs",        {  175, 0, 0, 0, 0, 0, 0}},
    {  6,   2,   3,   5,   20, Speed::VERY_FAST,   5,   0, "Wolf",             "Wolves",            {  200, 0, 0, 0, 0, 0, 0}},
    {  9,   5,   4,   6,   40, Speed::VERY_SLOW,   4,   0, "Ogre",             "Ogres",             {  300, 0, 0, 0, 0, 0, 0}},
    {  9,   5,   5,   7,   60, Speed::AVERAGE,     4,   0, "Ogre Lord",        "Ogre Lords",        {  500, 0, 0, 0, 0, 0, 0}},
    { 10,   5,   5,   7,   40, Speed::AVERAGE,     3,   8, "Troll",            "Trolls",            {  600, 0, 0, 0, 0, 0, 0}},
    { 10,   5,   7,   9,   40, Speed::FAST,        3,  16, "War Troll",        "War Trolls",        {  700, 0, 0, 0, 0, 0, 0}},
    { 12,   9,  12,  24,   80, Speed::FAST,        2,   0, "Cyclops",          "Cyclopes",          {  750, 0, 0, 0, 0, 1, 0}},
    {  4,   2,   1,   2,    2, Speed::AVERAGE,     8,   0, "Sprite",           "Sprites",           {   50, 0, 0, 0, 0, 0, 0}},
    {  6,   5,   2,   4,   20, Speed::VERY_SLOW,   6,   0, "Dwarf",            "Dwarves",           {  200, 0, 0, 0, 0, 0, 0}},
    {  6,   6,   2,   4,   20, Speed::AVERAGE,     6,   0, "Battle Dwarf",     "Battle Dwarves",    {  250, 0, 0, 0, 0, 0, 0}},
    {  4,   3,   2,   3,   15, Speed::AVERAGE,     4,  24, "Elf",              "Elves",             {  250, 0, 0, 0, 0, 0, 0}},
    {  5,   5,   2,   3,   15, Speed::VERY_FAST,   4,  24, "Grand Elf",        "Grand Elves",       {  300, 0, 0, 0, 0, 0, 0}},
    {  7,   5,   5,   8,   25, Speed::FAST,        3,   8, "Druid",            "Druids",            {  350, 0, 0, 0, 0, 0, 0}},
    {  7,   7,   5,   8,   25, Speed::VERY_FAST,   3,  16, "Greater Druid",    "Greater Druids",    {  400, 0, 0, 0, 0, 0, 0}},
    { 10,   9,   7,  14,   40, Speed::FAST,        2,   0, "Unicorn",          "Unicorns",          {  500, 0, 0, 0, 0, 0, 0}},
    { 12,  10,  20,  40,  100, Speed::ULTRA_FAST,   1,   0, "Phoenix",          "Phoenix",           { 1500, 0, 1, 0, 0, 0, 0}},
    {  3,   1,   1,   2,    5, Speed::AVERAGE,     8,   8, "Centaur",          "Centaurs",          {   60, 0, 0, 0, 0, 0, 0}},
    {  4,   7,   2,   3,   15, Speed::VERY_FAST,   6,   0, "Gargoyle",         "Gargoyles",         {  200, 0, 0, 0, 0, 0, 0}},
    {  6,   6,   3,   5,   25, Speed::AVERAGE,     4,   0, "Griffin",          "Griffins",          {  300, 0, 0, 0, 0, 0, 0}},
    {  9,   8,   5,  10,   35, Speed::AVERAGE,     3,   0, "Minotaur",         "Minotaurs",         {  400, 0, 0, 0, 0, 0, 0}},
    {  9,   8,   5,  10,   45, Speed::VERY_FAST,   3,   0, "Minotaur King",    "Minotaur Kings",    {  500, 0, 0, 0, 0, 0, 0}},
    {  8,   9,   6,  12,   75, Speed::VERY_SLOW,   2,   0, "Hydra",            "Hydras",            {  800, 0, 0, 0, 0, 0, 0}},
    { 12,  12,  25,  50,  200, Speed::AVERAGE,     1,   0, "Green Dragon",     "Green Dragons",     { 3000, 0, 0, 0, 1, 0, 0}},
    { 13,  13,  25,  50,  250, Speed::FAST,        1,   0, "Red Dragon",       "Red Dragons",       { 3500, 0, 0, 0, 1, 0, 0}},
    { 14,  14,  25,  50,  300, Speed::VERY_FAST,   1,   0, "Black Dragon",     "Black Dragons",     { 4000, 0, 0, 0, 2, 0, 0}},
    {  2,   1,   1,   3,    3, Speed::SLOW,        8,  12, "Halfling",         "Halflings",         {   50, 0, 0, 0, 0, 0, 0}},
    {  5,   4,   2,   3,   15, Speed::VERY_FAST,   6,   0, "Boar",             "Boars",             {  150, 0, 0, 0, 0, 0, 0}},
    {  5,  10,   4,   5,   30, Speed::VERY_SLOW,   4,   0, "Iron Golem",       "Iron Golems",       {  300, 0, 0, 0, 0, 0, 0}},
    {  7,  10,   4,   5,   35, Speed::SLOW,        4,   0, "Steel Golem",      "Steel Golems",      {  350, 0, 0, 0, 0, 0, 0}},
    {  7,   7,   4,   8,   40, Speed::AVERAGE,     3,   0, "Roc",              "Rocs",              {  400, 0, 0, 0, 0, 0, 0}},
    { 11,   7,   7,   9,   30, Speed::FAST,        2,  12, "Mage",             "Magi",              {  600, 0, 0, 0, 0, 0, 0}},
    { 12,   8,   7,   9,   35, Speed::VERY_FAST,   2,  24, "Archmage",         "Archmagi",          {  700, 0, 0, 0, 0, 0, 0}},
    { 13,  10,  20,  30,  150, Speed::AVERAGE,     1,   0, "Giant",            "Giants",            { 2000, 0, 0, 0, 0, 0, 1}},
    { 15,  15,  20,  30,  300, Speed::VERY_FAST,   1,  24, "Titan",            "Titans",            { 5000, 0, 0, 0, 0, 0, 2}},
    {  4,   3,   2,   3,    4, Speed::AVERAGE,     8,   0, "Skeleton",         "Skeletons",         {   75, 0, 0, 0, 0, 0, 0}},
    {  5,   2,   2,   3,   15, Speed::VERY_SLOW,   6,   0, "Zombie",           "Zombies",           {  150, 0, 0, 0, 0, 0, 0}},
    {  5,   2,   2,   3,   25, Speed::AVERAGE,     6,   0, "Mutant Zombie",    "Mutant Zombies",    {  200, 0, 0, 0, 0, 0, 0}},
    {  6,   6,   3,   4,   25, Speed::AVERAGE,     4,   0, "Mummy",            "Mummies",           {  250, 0, 0, 0, 0, 0, 0}},
    {  6,   6,   3,   4,   30, Speed::FAST,        4,   0, "Royal Mummy",      "Royal Mummies",     {  300, 0, 0, 0, 0, 0, 0}},
    {  8,   6,   5,   7,   30, Speed::AVERAGE,     3,   0, "Vampire",          "Vampires",          {  500, 0, 0, 0, 0, 0, 0}},
    {  8,   6,   5,   7,   40, Speed::FAST,        3,   0, "Vampire Lord",     "Vampire Lords",     {  650, 0, 0, 0, 0, 0, 0}},
    {  7,  12,   8,  10,   25, Speed::FAST,        2,  12, "Lich",             "Liches",            {  750, 0, 0, 0, 0, 0, 0}},
    {  7,  13,   8,  10,   35, Speed::VERY_FAST,   2,  24, "Power Lich",       "Power Liches",      {  900, 0, 0, 0, 0, 0, 0}},
    { 11,   9,  25,  45,  150, Speed::AVERAGE,     1,   0, "Bone Dragon",      "Bone Dragons",      { 1500, 0, 0, 0, 0, 0, 0}},
    {  6,   1,   1,   2,    4, Speed::FAST,        4,   0, "Rogue",            "Rogues",            {   50, 0, 0, 0, 0, 0, 0}},
    {  7,   6,   2,   5,   20, Speed::VERY_FAST,   4,   0, "Nomad",            "Nomads",            {  200, 0, 0, 0, 0, 0, 0}},
    {  8,   7,   4,   6,   20, Speed::FAST,        4,   0, "Ghost",            "Ghosts",            { 1000, 0, 0, 0, 0, 0, 0}},
    { 10,   9,  20,  30,   50, Speed::VERY_FAST,   4,   0, "Genie",            "Genies",            {  650, 0, 0, 0, 0, 0, 1}},
    {  8,   9,   6,  10,   35, Speed::AVERAGE,     4,   0, "Medusa",           "Medusas",           {  500, 0, 0, 0, 0, 0, 0}},
    {  8,   8,   4,   5,   50, Speed::SLOW,        4,   0, "Earth Elemental",  "Earth Elementals",  {  500, 0, 0, 0, 0, 0, 0}},
    {  7,   7,   2,   8,   35, Speed::VERY_FAST,   4,   0, "Air Elemental",    "Air Elementals",    {  500, 0, 0, 0, 0, 0, 0}},
    {  8,   6,   4,   6,   40, Speed::FAST,        4,   0, "Fire Elemental",   "Fire Elementals",   {  500, 0, 0, 0, 0, 0, 0}},
    {  6,   8,   3,   7,   45, Speed::AVERAGE,     4,   0, "Water Elemental",  "Water Elementals",  {  500, 0, 0, 0, 0, 0, 0}},
    {  0,   0,   0,   0,    0, Speed::VERY_SLOW,   0,   0, "Random Monster",   "Random Monsters",   {    0, 0, 0, 0, 0, 0, 0}},
    {  0,   0,   0,   0,    0, Speed::VERY_SLOW,   0,   0, "Random Monster 1", "Random Monsters 1", {    0, 0, 0, 0, 0, 0, 0}},
    {  0,   0,   0,   0,    0, Speed::VERY_SLOW,   0,   0, "Random Monster 2", "Random Monsters 2", {    0, 0, 0, 0, 0, 0, 0}},
    {  0,   0,   0,   0,    0, Speed::VERY_SLOW,   0,   0, "Random Monster 3", "Random Monsters 3", {    0, 0, 0, 0, 0, 0, 0}},
    {  0,   0,   0,   0,    0, Speed::VERY_SLOW,   0,   0, "Random Monster 4", "Random Monsters 4", {    0, 0, 0, 0, 0, 0, 0}},
}};
// clang-format on

// clang-format off
constexpr Monster::monster_t kUndead[] = {
    SKELETON, ZOMBIE, MUTANT_ZOMBIE, MUMMY, ROYAL_MUMMY, VAMPIRE, VAMPIRE_LORD, LICH, POWER_LICH, BONE_DRAGON, GHOST,
};

// The same four ids that the constructor taking a Spell can produce.
constexpr Monster::monster_t kElementals[] = {
    EARTH_ELEMENTAL, AIR_ELEMENTAL, FIRE_ELEMENTAL, WATER_ELEMENTAL,
};

// The ability sets may overlap: BONE_DRAGON stands here and also among the undead, the flying and
// the wide.
constexpr Monster::monster_t kDragons[] = {
    GREEN_DRAGON, RED_DRAGON, BLACK_DRAGON, BONE_DRAGON,
};

constexpr Monster::monster_t kFlying[] = {
    SPRITE, PHOENIX, GARGOYLE, GRIFFIN, GREEN_DRAGON, RED_DRAGON, BLACK_DRAGON, ROC, VAMPIRE, VAMPIRE_LORD,
    BONE_DRAGON, GHOST, GENIE,
};

// Being wide is independent of flying: ROC is in both sets, while CAVALRY is only here and
// GARGOYLE only flies.
constexpr Monster::monster_t kWide[] = {
    CAVALRY, CHAMPION, WOLF, UNICORN, PHOENIX, CENTAUR, GRIFFIN, HYDRA, GREEN_DRAGON, RED_DRAGON, BLACK_DRAGON, BOAR,
    ROC, BONE_DRAGON, NOMAD, MEDUSA,
};

// Sets know nothing of kUpgrades, so a base form and its upgrade need separate entries. RANGER is
// listed without ARCHER, which means archers gain the double attack by upgrading.
constexpr Monster::monster_t kDoubleAttack[] = {
    RANGER, PALADIN, CRUSADER, WOLF, ELF, GRAND_ELF,
};

constexpr Monster::monster_t kNoEnemyRetaliation[] = {
    SPRITE, HYDRA, VAMPIRE, VAMPIRE_LORD, ROGUE,
};

// An id appears here once, which gives all entries the same weight in RandWeekOf. The top dwelling
// creatures, such as PALADIN, PHOENIX and the dragons, are left out, as are the monsters without a
// race.
constexpr Monster::monster_t kWeekOf[] = {
    PEASANT, ARCHER, RANGER, PIKEMAN, VETERAN_PIKEMAN, SWORDSMAN, MASTER_SWORDSMAN, CAVALRY, CHAMPION, GOBLIN, ORC,
    ORC_CHIEF, WOLF, OGRE, OGRE_LORD, TROLL, WAR_TROLL, SPRITE, DWARF, BATTLE_DWARF, ELF, GRAND_ELF, DRUID,
    GREATER_DRUID, UNICORN, CENTAUR, GARGOYLE, GRIFFIN, MINOTAUR, MINOTAUR_KING, HYDRA, HALFLING, BOAR, IRON_GOLEM,
    STEEL_GOLEM, ROC, MAGE, ARCHMAGE, SKELETON, ZOMBIE, MUTANT_ZOMBIE, MUMMY, ROYAL_MUMMY, VAMPIRE, VAMPIRE_LORD,
    LICH, POWER_LICH,
};

// A subset of kWeekOf that holds no upgraded forms: ARCHER is here, RANGER is not.
constexpr Monster::monster_t kMonthOf[] = {
    PEASANT, ARCHER, PIKEMAN, SWORDSMAN, CAVALRY, GOBLIN, ORC, WOLF, OGRE, TROLL, SPRITE, DWARF, ELF, DRUID, UNICORN,
    CENTAUR, GARGOYLE, GRIFFIN, MINOTAUR, HYDRA, HALFLING, BOAR, IRON_GOLEM, ROC, MAGE, SKELETON, ZOMBIE, MUMMY,
    VAMPIRE, LICH,
};

// Must keep one entry per id in the order of kMonsters, since GetLevel and Rand index it directly.
// Id 3, the Ranger, reads the fourth entry and gets level 2.
constexpr uint8_t kLevels[] = {  // by id; RANDOM_ANY_LEVEL draws its level anew
    0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4,
    1, 1, 2, 2, 3, 3, 3, 3, 4, 1, 2, 2,
    2, 2, 3, 3, 4, 4, 1, 2, 3, 3, 3, 4,
    4, 4, 4, 1, 2, 2, 3, 3, 3, 3, 4, 4,
    1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 1, 2,
    3, 4, 3, 3, 3, 3, 3, 1, 2, 3, 4, 0,
};
// A single upgrade step, not the final form.
struct upgrade_t {
  Monster::monster_t from;
  Monster::monster_t to;
};

// GetUpgrade stops at the first row whose left side matches, so an id should stand on the left
// only once. GREEN_DRAGON reaches BLACK_DRAGON through two rows, by way of RED_DRAGON.
constexpr upgrade_t kUpgrades[] = {
    // from                to
    {ARCHER,                RANGER},
    {PIKEMAN,               VETERAN_PIKEMAN},
    {SWORDSMAN,             MASTER_SWORDSMAN},
    {CAVALRY,               CHAMPION},
    {PALADIN,               CRUSADER},
    {ORC,                   ORC_CHIEF},
    {OGRE,                  OGRE_LORD},
    {TROLL,                 WAR_TROLL},
    {DWARF,                 BATTLE_DWARF},
    {ELF,                   GRAND_ELF},
    {DRUID,                 GREATER_DRUID},
    {MINOTAUR,              MINOTAUR_KING},
    {GREEN_DRAGON,          RED_DRAGON},
    {RED_DRAGON,            BLACK_DRAGON},
    {IRON_GOLEM,            STEEL_GOLEM},
    {MAGE,                  ARCHMAGE},
    {GIANT,                 TITAN},
    {ZOMBIE,                MUTANT_ZOMBIE},
    {MUMMY,                 ROYAL_MUMMY},
    {VAMPIRE,               VAMPIRE_LORD},
    {LICH,                  POWER_LICH},
};

// Ties one building bit to the monster that each of the six races recruits there.
struct dwelling_t {
  // Compared for equality, so it holds exactly one bit, never a mask of several buildings.
  uint32_t building;
  std::array<Monster::monster_t, 6> by_race;  // Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer
};

// Where a race has no better creature for an upgraded building, the row repeats the basic one, as
// with WOLF in the third dwelling. Basic rows must stay above the upgraded ones, because
// GetDwelling returns the first row that holds the id.
constexpr dwelling_t kDwellings[] = {
    // building   knight            barbarian         sorceress         warlock           wizard            necromancer
    {0x00100000u, {PEASANT,          GOBLIN,           SPRITE,           CENTAUR,          HALFLING,         SKELETON}},// dwelling 1
    {0x00200000u, {ARCHER,           ORC,              DWARF,            GARGOYLE,         BOAR,             ZOMBIE}},  // dwelling 2
    {0x00400000u, {PIKEMAN,          WOLF,             ELF,              GRIFFIN,          IRON_GOLEM,       MUMMY}},   // dwelling 3
    {0x00800000u, {SWORDSMAN,        OGRE,             DRUID,            MINOTAUR,         ROC,              VAMPIRE}}, // dwelling 4
    {0x01000000u, {CAVALRY,          TROLL,            UNICORN,          HYDRA,            MAGE,             LICH}},    // dwelling 5
    {0x02000000u, {PALADIN,          CYCLOPS,          PHOENIX,          GREEN_DRAGON,     GIANT,            BONE_DRAGON}},// dwelling 6
    {0x04000000u, {RANGER,           ORC_CHIEF,        BATTLE_DWARF,     GARGOYLE,         BOAR,             MUTANT_ZOMBIE}},// upgraded dwelling 2
    {0x08000000u, {VETERAN_PIKEMAN,  WOLF,             GRAND_ELF,        GRIFFIN,          STEEL_GOLEM,      ROYAL_MUMMY}},// upgraded dwelling 3
    {0x10000000u, {MASTER_SWORDSMAN, OGRE_LORD,        GREATER_DRUID,    MINOTAUR_KING,    ROC,              VAMPIRE_LORD}},// upgraded dwelling 4
    {0x20000000u, {CHAMPION,         WAR_TROLL,        UNICORN,          HYDRA,            ARCHMAGE,         POWER_LICH}},// upgraded dwelling 5
    {0x40000000u, {CRUSADER,         CYCLOPS,          PHOENIX,          RED_DRAGON,       TITAN,            BONE_DRAGON}},// upgraded dwelling 6
    {0x80000000u, {CRUSADER,         CYCLOPS,          PHOENIX,          BLACK_DRAGON,     TITAN,            BONE_DRAGON}},// second upgrade of dwelling 6
};

// Links a map object to the monster that FromObject reports for it.
struct object_monster_t {
  MP2::object_t object;
  Monster::monster_t monster;
};

// Several objects may share a monster, as both tree objects do with SPRITE, but an object should
// have one row, since the search ends at the first match.
constexpr object_monster_t kObjectMonsters[] = {
    // object             monster
    {MP2::OBJ_GENIELAMP,   GENIE},
    {MP2::OBJ_ARCHERHOUSE, ARCHER},
    {MP2::OBJ_GOBLINHUT,   GOBLIN},
    {MP2::OBJ_DWARFCOTT,   DWARF},
    {MP2::OBJ_PEASANTHUT,  PEASANT},
    {MP2::OBJ_DRAGONCITY,  RED_DRAGON},
    {MP2::OBJ_DESERTTENT,  NOMAD},
    {MP2::OBJ_WAGONCAMP,   ROGUE},
    {MP2::OBJ_WATCHTOWER,  ORC},
    {MP2::OBJ_TREEHOUSE,   SPRITE},
    {MP2::OBJ_TREECITY,    SPRITE},
    {MP2::OBJ_RUINS,       MEDUSA},
    {MP2::OBJ_THATCHEDHUT, PEASANT},
    {MP2::OBJ_HALFLINGHOLE, HALFLING},
    {MP2::OBJ_CITYDEAD,    POWER_LICH},
    {MP2::OBJ_EXCAVATION,  SKELETON},
    {MP2::OBJ_TROLLBRIDGE, TROLL},
    {MP2::OBJ_CAVE,        CENTAUR},
    {MP2::OBJ_BARROWMOUNDS, GHOST},
    {MP2::OBJ_FIREALTAR,   FIRE_ELEMENTAL},
    {MP2::OBJ_AIRALTAR,    AIR_ELEMENTAL},
    {MP2::OBJ_EARTHALTAR,  EARTH_ELEMENTAL},
    {MP2::OBJ_WATERALTAR,  WATER_ELEMENTAL},
};
// clang-format on

constexpr uint32_t kDifficultyPercent[] = {80, 100, 130, 160, 190};  // by game difficulty, easy to impossible

// The single access point to kMonsters. An id beyond the table falls back to row 0, the unknown
// monster with zero stats, so callers need no range check of their own.
const monster_stats_t& Stats(Monster::monster_t id) { return kMonsters[id < kMonsters.size() ? id : 0]; }

// Taking the array by reference keeps its length N in the type, so a set can grow without any
// count to adjust. The search is linear, which suits lists this short.
template <size_t N>
bool Contains(const Monster::monster_t (&set)[N], Monster::monster_t id) {
  return std::find(std::begin(set), std::end(set), id) != std::end(set);
}

// Turns a raw number into a concrete id. The placeholders go through Monster::Rand, whose result
// is built through this function again; that second pass gets an ordinary id and takes the default
// branch, so the recursion ends there.
Monster::monster_t FromId(uint32_t id) {
  switch (id) {
    case Monster::RANDOM_LEVEL1:
      return Monster::Rand(1).GetID();
    case Monster::RANDOM_LEVEL2:
      return Monster::Rand(2).GetID();
    case Monster::RANDOM_LEVEL3:
      return Monster::Rand(3).GetID();
    case Monster::RANDOM_LEVEL4:
      return Monster::Rand(4).GetID();
    case Monster::RANDOM_ANY_LEVEL:
      return Monster::Rand(0).GetID();
    default:
      // The cast is reached only by numbers below the placeholders. A larger one that matched no
      // case, such as 500, becomes UNKNOWN instead of an invalid enum value.
      return id < Monster::RANDOM_LEVEL1 ? static_cast<Monster::monster_t>(id) : Monster::UNKNOWN;
  }
}

}  // namespace

// Building from a placeholder draws at once, so two monsters made from the same placeholder can
// differ.
Monster::Monster(uint32_t id) : id_(FromId(id)) {}

// Maps a summoning spell and the guardian spell of the same element to one elemental. For other
// spells id_ keeps the UNKNOWN set in the initializer.
Monster::Monster(const Spell& spell) : id_(UNKNOWN) {
  switch (spell.GetID()) {
    case Spell::SUMMON_EARTH_ELEMENTAL:
    case Spell::SET_EARTH_GUARDIAN:
      id_ = EARTH_ELEMENTAL;
      break;
    case Spell::SUMMON_AIR_ELEMENTAL:
    case Spell::SET_AIR_GUARDIAN:
      id_ = AIR_ELEMENTAL;
      break;
    case Spell::SUMMON_FIRE_ELEMENTAL:
    case Spell::SET_FIRE_GUARDIAN:
      id_ = FIRE_ELEMENTAL;
      break;
    case Spell::SUMMON_WATER_ELEMENTAL:
    case Spell::SET_WATER_GUARDIAN:
      id_ = WATER_ELEMENTAL;
      break;
    default:
      break;
  }
}

// Copies the result of FromDwelling, so a pair that has no match gives the default monster.
Monster::Monster(uint8_t race, uint32_t dwelling) : Monster(FromDwelling(race, dwelling)) {}

// The race is a single bit, and the bit's position selects the column of kDwellings. Race value 8
// has three trailing zeros, which picks column 3, the warlock; with building 0x00100000 that
// yields CENTAUR.
Monster Monster::FromDwelling(uint8_t race, uint32_t dwelling) {
  const int index = std::countr_zero(static_cast<unsigned>(race));
  // Rejects zero, combined races and bits beyond the sixth column before index touches the array.
  // Counting the zeros of 0 beforehand is well defined and gives the full bit width.
  if (!std::has_single_bit(static_cast<unsigned>(race)) || index >= 6) return Monster();
  // Two buildings combined, such as 0x00300000, equal no row and end in the default monster.
  for (const dwelling_t& row : kDwellings)
    if (row.building == dwelling) return Monster(row.by_race[index]);
  return Monster();
}

// Objects without a row give the default monster, so callers can tell that nothing is recruited or
// met there by this table.
Monster Monster::FromObject(uint8_t object) {
  for (const object_monster_t& row : kObjectMonsters)
    if (row.object == object) return Monster(row.monster);
  return Monster();
}

// Levels 1 to 4 draw evenly among the monsters of that level; other values, including the 0 that
// FromId passes, draw from the whole range of real monsters.
Monster Monster::Rand(uint8_t level) {
  // Inside this method Rand::Get still means the engine's generator, because name lookup before
  // the double colon ignores functions such as Monster::Rand.
  if (level < 1 || level > 4) return Monster(Rand::Get(PEASANT, WATER_ELEMENTAL));
  std::vector<monster_t> candidates;
  // The loop stops at WATER_ELEMENTAL, since the placeholders beyond it also carry levels in
  // kLevels and must not become candidates.
  for (int id = PEASANT; id <= WATER_ELEMENTAL; ++id)
    if (kLevels[id] == level) candidates.push_back(static_cast<monster_t>(id));
  // The largest index is passed, not the count. Levels 1 to 4 all have entries in kLevels, level 1
  // having ten; were one emptied, size() - 1 would wrap around to a huge number.
  return Monster(candidates[Rand::Get(candidates.size() - 1)]);
}

// Draws from 1 to the table size and subtracts one to get an index, so the range follows the table
// when entries are added.
Monster Monster::RandWeekOf() { return Monster(kWeekOf[Rand::Get(1, std::size(kWeekOf)) - 1]); }

Monster Monster::RandMonthOf() { return Monster(kMonthOf[Rand::Get(1, std::size(kMonthOf)) - 1]); }

double Monster::GetUpgradeRatio() { return GameStatic::GetMonsterUpgradeRatio(); }

void Monster::UpdateStats(const std::string&) {}

uint8_t Monster::GetAttack() const { return Stats(id_).attack; }
uint8_t Monster::GetDefense() const { return Stats(id_).defense; }
uint8_t Monster::GetDamageMin() const { return Stats(id_).damage_min; }
uint8_t Monster::GetDamageMax() const { return Stats(id_).damage_max; }
uint8_t Monster::GetShots() const { return Stats(id_).shots; }
uint8_t Monster::GetGrown() const { return Stats(id_).grown; }
uint16_t Monster::GetHitPoints() const { return Stats(id_).hit_points; }
Speed::speed_t Monster::GetSpeed() const { return Stats(id_).speed; }

// Reads the race from the position of the id, testing the last id of each race in ascending order.
// WOLF lies past CRUSADER but not past CYCLOPS, so it is a barbarian; ids after BONE_DRAGON belong
// to no race.
Race::race_t Monster::GetRace() const {
  // Has to come first, because UNKNOWN would otherwise pass the test against CRUSADER and count as
  // a knight.
  if (id_ == UNKNOWN) return Race::NONE;
  if (id_ <= CRUSADER) return Race::KNIGHT;
  if (id_ <= CYCLOPS) return Race::BARBARIAN;
  if (id_ <= PHOENIX) return Race::SORCERESS;
  if (id_ <= BLACK_DRAGON) return Race::WARLOCK;
  if (id_ <= TITAN) return Race::WIZARD;
  if (id_ <= BONE_DRAGON) return Race::NECROMANCER;
  return Race::NONE;
}

uint8_t Monster::GetLevel() const {
  // A placeholder still held in id_ gets a fresh level from 1 to 4, so repeated calls may
  // disagree.
  if (id_ == RANDOM_ANY_LEVEL) return Rand::Get(0, 3) + 1;
  // Level 0 means no level, for UNKNOWN as well as for ids outside the table.
  return id_ < std::size(kLevels) ? kLevels[id_] : 0;
}

bool Monster::isUndead() const { return Contains(kUndead, id_); }
bool Monster::isElemental() const { return Contains(kElementals, id_); }
bool Monster::isDragon() const { return Contains(kDragons, id_); }
bool Monster::isFlying() const { return Contains(kFlying, id_); }
bool Monster::isWide() const { return Contains(kWide, id_); }
bool Monster::isArchers() const { return GetShots() != 0; }
bool Monster::isDoubleAttack() const { return Contains(kDoubleAttack, id_); }
bool Monster::isNoEnemyRetaliation() const { return Contains(kNoEnemyRetaliation, id_); }

const char* Monster::GetName() const { return _(Stats(id_).name); }
const char* Monster::GetMultiName() const { return _(Stats(id_).multiname); }

// Only a count of exactly 1 takes the singular; 0 reads as a plural, as in "0 Archers".
const char* Monster::GetNameForCount(uint32_t count) const {
  if (id_ >= PEASANT && id_ <= WATER_ELEMENTAL) return count == 1 ? Stats(id_).name : Stats(id_).multiname;
  return count == 1 ? GetName() : GetMultiName();
}

Funds Monster::GetCost() const { return Funds(Stats(id_).cost); }

// Charges the price difference to the next form, scaled by the ratio. From RED_DRAGON to
// BLACK_DRAGON the difference is 500 gold and 1 sulfur; a ratio of 1.5 would make that 750 gold
// and 1 sulfur.
Funds Monster::GetUpgradeCost() const {
  // Without an upgrade the monster's own price is scaled instead, so the result is not zero;
  // callers that need to know should ask HasUpgrade.
  const Funds price = HasUpgrade() ? GetUpgrade().GetCost() - GetCost() : GetCost();
  const double ratio = GetUpgradeRatio();
  Funds result;
  // The casts drop the fraction, so each resource is rounded down on its own.
  result.wood = static_cast<int32_t>(price.wood * ratio);
  result.mercury = static_cast<int32_t>(price.mercury * ratio);
  result.ore = static_cast<int32_t>(price.ore * ratio);
  result.sulfur = static_cast<int32_t>(price.sulfur * ratio);
  result.crystal = static_cast<int32_t>(price.crystal * ratio);
  result.gems = static_cast<int32_t>(price.gems * ratio);
  result.gold = static_cast<int32_t>(price.gold * ratio);
  return result;
}

// Goes one step along kUpgrades and returns the monster itself when it has no row. HasUpgrade
// relies on that to detect the end of a chain.
Monster Monster::GetUpgrade() const {
  for (const upgrade_t& row : kUpgrades)
    if (row.from == id_) return Monster(row.to);
  return *this;
}

bool Monster::HasUpgrade() const { return GetUpgrade() != *this; }

// Changes this monster in place by one step and does nothing at the end of a chain, so a green
// dragon needs two calls to become black.
void Monster::Upgrade() { id_ = GetUpgrade().id_; }

// The reverse of FromDwelling, but not an exact one: WOLF stands in 0x00400000 and 0x08000000, and
// the lower, basic building is returned.
uint32_t Monster::GetDwelling() const {
  const int index = std::countr_zero(static_cast<unsigned>(GetRace()));
  // Keeps the column inside the array; a race value with no bit set counts 32 zeros and leaves
  // here with 0.
  if (index >= 6) return 0;
  for (const dwelling_t& row : kDwellings)
    if (row.by_race[index] == id_) return row.building;
  return 0;
}

// The number of monsters needed to hold the given hit points, rounded up because a wounded one
// still counts: 31 points of Archers at 10 each make 4.
uint32_t Monster::GetCountFromHitPoints(uint32_t hp) const {
  const uint32_t one = GetHitPoints();
  // The zero test on one also protects the division for monsters without hit points, such as
  // UNKNOWN.
  if (hp == 0 || one == 0) return 0;
  // Adding the remainder as 0 or 1 after dividing avoids the overflow that rounding hp up
  // beforehand could cause near the 32-bit limit.
  return hp / one + (hp % one ? 1 : 0);
}

// Rolls a group's size in hit points rather than heads, from one growth up to one and a half, then
// converts it back. Archers grow by 8 with 10 points each, so the roll lies between 80 and 120; a
// roll of 100 at 160 percent gives 160 points, or 16 archers.
uint16_t Monster::GetRandomCount(bool ignore_difficulty) const {
  const uint32_t grown = GetGrown() ? GetGrown() : 1;
  const uint32_t least = grown * GetHitPoints();
  uint32_t hp = Rand::Get(least, least + least / 2);
  if (!ignore_difficulty) {
    const uint8_t difficulty = Settings::Get().GameDifficulty();
    // A difficulty beyond the table leaves the roll unchanged at 100 percent.
    const uint32_t percent = difficulty < std::size(kDifficultyPercent) ? kDifficultyPercent[difficulty] : 100;
    // Multiplying before dividing keeps the precision: 12 points at 80 percent give 960 / 100 = 9,
    // whereas 80 / 100 alone would be 0.
    hp = hp * percent / 100;
    // One point is enough for the rounding up below to yield one monster; a kind with no hit
    // points still ends at 0.
    if (hp == 0) hp = 1;
  }
  // The cast loses nothing with the present table: the largest growth, 12, ends at about 34
  // monsters.
  return static_cast<uint16_t>(Monster(id_).GetCountFromHitPoints(hp));
}

// Sprites start at the first real monster, so ids shift down by one. UNKNOWN is kept at 0 rather
// than wrapping to 255, and so shares its index with PEASANT.
uint8_t Monster::GetSpriteIndex() const { return id_ == UNKNOWN ? 0 : id_ - 1; }

// Relies on the MONH image ids running without gaps in the order of monster_t: PEASANT takes
// MONH0000, ARCHER the one after it. Ids outside the real monsters have no image.
ICN::icn_t Monster::GetICNMonh() const {
  return id_ >= PEASANT && id_ <= WATER_ELEMENTAL ? static_cast<ICN::icn_t>(ICN::MONH0000 + (id_ - PEASANT))
                                                  : ICN::UNKNOWN;
}
