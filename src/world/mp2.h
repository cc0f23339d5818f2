#pragma once

#include <cstdint>
#include <string>

// The kinds of map objects, as the scenario format stores them: one byte per tile. Codes below 128 are
// scenery a hero never acts on; an action code is usually its scenery twin + 128 (OBJN_ names the twin).
namespace MP2 {
// clang-format off
enum object_t : std::uint8_t {
  OBJ_ZERO = 0,
  OBJN_ALCHEMYLAB = 1,
  OBJ_UNKNW_02 = 2,
  OBJ_UNKNW_03 = 3,
  OBJ_UNKNW_04 = 4,
  OBJN_DAEMONCAVE = 5,
  OBJ_UNKNW_06 = 6,
  OBJN_FAERIERING = 7,
  OBJ_UNKNW_08 = 8,
  OBJ_UNKNW_09 = 9,
  OBJN_GAZEBO = 10,
  OBJ_UNKNW_0B = 11,
  OBJN_GRAVEYARD = 12,
  OBJN_ARCHERHOUSE = 13,
  OBJ_UNKNW_0E = 14,
  OBJN_DWARFCOTT = 15,
  OBJN_PEASANTHUT = 16,
  OBJ_UNKNW_11 = 17,
  OBJ_UNKNW_12 = 18,
  OBJ_UNKNW_13 = 19,
  OBJN_DRAGONCITY = 20,
  OBJN_LIGHTHOUSE = 21,
  OBJN_WATERWHEEL = 22,
  OBJN_MINES = 23,
  OBJ_UNKNW_18 = 24,
  OBJN_OBELISK = 25,
  OBJN_OASIS = 26,
  OBJ_UNKNW_1B = 27,
  OBJ_COAST = 28,
  OBJN_SAWMILL = 29,
  OBJN_ORACLE = 30,
  OBJ_UNKNW_1F = 31,
  OBJN_SHIPWRECK = 32,
  OBJ_UNKNW_21 = 33,
  OBJN_DESERTTENT = 34,
  OBJN_CASTLE = 35,
  OBJN_STONELITHS = 36,
  OBJN_WAGONCAMP = 37,
  OBJ_UNKNW_26 = 38,
  OBJ_UNKNW_27 = 39,
  OBJN_WINDMILL = 40,
  OBJ_UNKNW_29 = 41,
  OBJ_UNKNW_2A = 42,
  OBJ_UNKNW_2B = 43,
  OBJ_UNKNW_2C = 44,
  OBJ_UNKNW_2D = 45,
  OBJ_UNKNW_2E = 46,
  OBJ_UNKNW_2F = 47,
  OBJN_RNDTOWN = 48,
  OBJN_RNDCASTLE = 49,
  OBJ_UNKNW_32 = 50,
  OBJ_UNKNW_33 = 51,
  OBJ_UNKNW_34 = 52,
  OBJ_UNKNW_35 = 53,
  OBJ_UNKNW_36 = 54,
  OBJ_UNKNW_37 = 55,
  OBJ_SHRUB2 = 56,
  OBJ_NOTHINGSPECIAL = 57,
  OBJN_WATCHTOWER = 58,
  OBJN_TREEHOUSE = 59,
  OBJN_TREECITY = 60,
  OBJN_RUINS = 61,
  OBJN_FORT = 62,
  OBJN_TRADINGPOST = 63,
  OBJN_ABANDONEDMINE = 64,
  OBJ_UNKNW_41 = 65,
  OBJ_UNKNW_42 = 66,
  OBJ_UNKNW_43 = 67,
  OBJN_TREEKNOWLEDGE = 68,
  OBJN_WITCHDOCTORSHUT = 69,
  OBJN_TEMPLE = 70,
  OBJN_HILLFORT = 71,
  OBJN_HALFLINGHOLE = 72,
  OBJN_MERCENARYCAMP = 73,
  OBJ_UNKNW_4A = 74,
  OBJ_UNKNW_4B = 75,
  OBJN_PYRAMID = 76,
  OBJN_CITYDEAD = 77,
  OBJN_EXCAVATION = 78,
  OBJN_SPHINX = 79,
  OBJ_UNKNW_50 = 80,
  OBJ_TARPIT = 81,
  OBJN_ARTESIANSPRING = 82,
  OBJN_TROLLBRIDGE = 83,
  OBJN_WATERINGHOLE = 84,
  OBJN_WITCHHUT = 85,
  OBJN_XANADU = 86,
  OBJN_CAVE = 87,
  OBJ_UNKNW_58 = 88,
  OBJN_MAGELLANMAPS = 89,
  OBJ_UNKNW_5A = 90,
  OBJN_DERELICTSHIP = 91,
  OBJ_UNKNW_5C = 92,
  OBJ_UNKNW_5D = 93,
  OBJN_MAGICWELL = 94,
  OBJ_UNKNW_5F = 95,
  OBJN_OBSERVATIONTOWER = 96,
  OBJN_FREEMANFOUNDRY = 97,
  OBJ_UNKNW_62 = 98,
  OBJ_TREES = 99,
  OBJ_MOUNTAINS = 100,
  OBJ_VOLCANO = 101,
  OBJ_FLOWERS = 102,
  OBJ_ROCK = 103,
  OBJ_WATERLAKE = 104,
  OBJ_MANDRAKE = 105,
  OBJ_DEADTREE = 106,
  OBJ_STUMP = 107,
  OBJ_CRATER = 108,
  OBJ_CACTUS = 109,
  OBJ_MOUND = 110,
  OBJ_DUNE = 111,
  OBJ_LAVAPOOL = 112,
  OBJ_SHRUB = 113,
  OBJN_ARENA = 114,
  OBJN_BARROWMOUNDS = 115,
  OBJN_MERMAID = 116,
  OBJN_SIRENS = 117,
  OBJN_HUTMAGI = 118,
  OBJN_EYEMAGI = 119,
  OBJN_TRAVELLERTENT = 120,
  OBJ_UNKNW_79 = 121,
  OBJ_UNKNW_7A = 122,
  OBJN_JAIL = 123,
  OBJN_FIREALTAR = 124,
  OBJN_AIRALTAR = 125,
  OBJN_EARTHALTAR = 126,
  OBJN_WATERALTAR = 127,
  OBJ_WATERCHEST = 128,
  OBJ_ALCHEMYLAB = 129,
  OBJ_SIGN = 130,
  OBJ_BUOY = 131,
  OBJ_SKELETON = 132,
  OBJ_DAEMONCAVE = 133,
  OBJ_TREASURECHEST = 134,
  OBJ_FAERIERING = 135,
  OBJ_CAMPFIRE = 136,
  OBJ_FOUNTAIN = 137,
  OBJ_GAZEBO = 138,
  OBJ_GENIELAMP = 139,
  OBJ_GRAVEYARD = 140,
  OBJ_ARCHERHOUSE = 141,
  OBJ_GOBLINHUT = 142,
  OBJ_DWARFCOTT = 143,
  OBJ_PEASANTHUT = 144,
  OBJ_UNKNW_91 = 145,
  OBJ_UNKNW_92 = 146,
  OBJ_EVENT = 147,
  OBJ_DRAGONCITY = 148,
  OBJ_LIGHTHOUSE = 149,
  OBJ_WATERWHEEL = 150,
  OBJ_MINES = 151,
  OBJ_MONSTER = 152,
  OBJ_OBELISK = 153,
  OBJ_OASIS = 154,
  OBJ_RESOURCE = 155,
  OBJ_ELF = 156,
  OBJ_SAWMILL = 157,
  OBJ_ORACLE = 158,
  OBJ_SHRINE1 = 159,
  OBJ_SHIPWRECK = 160,
  OBJ_UNKNW_A1 = 161,
  OBJ_DESERTTENT = 162,
  OBJ_CASTLE = 163,
  OBJ_STONELITHS = 164,
  OBJ_WAGONCAMP = 165,
  OBJ_UNKNW_A6 = 166,
  OBJ_WHIRLPOOL = 167,
  OBJ_WINDMILL = 168,
  OBJ_ARTIFACT = 169,
  OBJ_UNKNW_AA = 170,
  OBJ_BOAT = 171,
  OBJ_RNDULTIMATEARTIFACT = 172,
  OBJ_RNDARTIFACT = 173,
  OBJ_RNDRESOURCE = 174,
  OBJ_RNDMONSTER = 175,
  OBJ_RNDTOWN = 176,
  OBJ_RNDCASTLE = 177,
  OBJ_UNKNW_B2 = 178,
  OBJ_RNDMONSTER1 = 179,
  OBJ_RNDMONSTER2 = 180,
  OBJ_RNDMONSTER3 = 181,
  OBJ_RNDMONSTER4 = 182,
  OBJ_HEROES = 183,
  OBJ_UNKNW_B8 = 184,
  OBJ_UNKNW_B9 = 185,
  OBJ_WATCHTOWER = 186,
  OBJ_TREEHOUSE = 187,
  OBJ_TREECITY = 188,
  OBJ_RUINS = 189,
  OBJ_FORT = 190,
  OBJ_TRADINGPOST = 191,
  OBJ_ABANDONEDMINE = 192,
  OBJ_THATCHEDHUT = 193,
  OBJ_STANDINGSTONES = 194,
  OBJ_IDOL = 195,
  OBJ_TREEKNOWLEDGE = 196,
  OBJ_WITCHDOCTORSHUT = 197,
  OBJ_TEMPLE = 198,
  OBJ_HILLFORT = 199,
  OBJ_HALFLINGHOLE = 200,
  OBJ_MERCENARYCAMP = 201,
  OBJ_SHRINE2 = 202,
  OBJ_SHRINE3 = 203,
  OBJ_PYRAMID = 204,
  OBJ_CITYDEAD = 205,
  OBJ_EXCAVATION = 206,
  OBJ_SPHINX = 207,
  OBJ_WAGON = 208,
  OBJ_UNKNW_D1 = 209,
  OBJ_ARTESIANSPRING = 210,
  OBJ_TROLLBRIDGE = 211,
  OBJ_WATERINGHOLE = 212,
  OBJ_WITCHHUT = 213,
  OBJ_XANADU = 214,
  OBJ_CAVE = 215,
  OBJ_LEANTO = 216,
  OBJ_MAGELLANMAPS = 217,
  OBJ_FLOTSAM = 218,
  OBJ_DERELICTSHIP = 219,
  OBJ_SHIPWRECKSURVIVOR = 220,
  OBJ_BOTTLE = 221,
  OBJ_MAGICWELL = 222,
  OBJ_MAGICGARDEN = 223,
  OBJ_OBSERVATIONTOWER = 224,
  OBJ_FREEMANFOUNDRY = 225,
  OBJ_UNKNW_E2 = 226,
  OBJ_UNKNW_E3 = 227,
  OBJ_UNKNW_E4 = 228,
  OBJ_UNKNW_E5 = 229,
  OBJ_UNKNW_E6 = 230,
  OBJ_UNKNW_E7 = 231,
  OBJ_UNKNW_E8 = 232,
  OBJ_REEFS = 233,
  OBJN_ALCHEMYTOWER = 234,
  OBJN_STABLES = 235,
  OBJ_MERMAID = 236,
  OBJ_SIRENS = 237,
  OBJ_HUTMAGI = 238,
  OBJ_EYEMAGI = 239,
  OBJ_ALCHEMYTOWER = 240,
  OBJ_STABLES = 241,
  OBJ_ARENA = 242,
  OBJ_BARROWMOUNDS = 243,
  OBJ_RNDARTIFACT1 = 244,
  OBJ_RNDARTIFACT2 = 245,
  OBJ_RNDARTIFACT3 = 246,
  OBJ_BARRIER = 247,
  OBJ_TRAVELLERTENT = 248,
  OBJ_UNKNW_F9 = 249,
  OBJ_UNKNW_FA = 250,
  OBJ_JAIL = 251,
  OBJ_FIREALTAR = 252,
  OBJ_AIRALTAR = 253,
  OBJ_EARTHALTAR = 254,
  OBJ_WATERALTAR = 255,
};
// clang-format on

// Objects whose visits are forgotten at the next day, week, month or battle.
bool isDayLife(std::uint8_t object);
bool isWeekLife(std::uint8_t object);
bool isMonthLife(std::uint8_t object);
bool isBattleLife(std::uint8_t object);

// Objects a hero acts on from land; from water (which adds every land object with the expansion data).
bool isLandActionObject(std::uint8_t object);
bool isWaterActionObject(std::uint8_t object);
bool isActionObject(std::uint8_t object, bool water);

// Objects whose tile a kingdom captures and keeps.
bool isCaptureObject(std::uint8_t object);
bool isPickupObject(std::uint8_t object);
// The base game's dwellings on the map, where a hero recruits the creatures they gather.
bool isRecruitDwelling(std::uint8_t object);
// Objects whose quantity bytes hold what they still offer.
bool isQuantityObject(std::uint8_t object);
// Objects that fade out when a hero deals with them.
bool isFadingObject(std::uint8_t object);
// Objects a hero acts on from the neighbouring tile without stepping onto them.
bool isStayFrontObject(std::uint8_t object);
// A tile free for a spell's target.
bool isEmptyObject(std::uint8_t object);

// Whether a step may cross a tile with this object through side (a Heading::heading_t bit).
bool isPassableFromSide(std::uint8_t object, std::uint16_t side);

// The display name; codes without one give "OBJ_UNKNW_" and two upper-case hex digits.
std::string String(std::uint8_t object);

// A tile record of a scenario file, as stored.
struct TileRecord {
  std::uint16_t tile_index = 0;  // ground sprite
  std::uint8_t object_name1 = 0;
  std::uint8_t index_name1 = 0xFF;
  std::uint8_t quantity1 = 0;
  std::uint8_t quantity2 = 0;
  std::uint8_t object_name2 = 0;
  std::uint8_t index_name2 = 0xFF;
  std::uint8_t shape = 0;
  std::uint8_t general = 0;  // object_t
  std::uint16_t index_addon = 0;
  std::uint32_t unique_number1 = 0;
  std::uint32_t unique_number2 = 0;
};

// An addon record of a scenario file, as stored: object_name1 is halved in the file and doubled by the tile.
struct AddonRecord {
  std::uint16_t index_addon = 0;  // next record of the chain, 0 ends it
  std::uint8_t object_name_n1 = 0;
  std::uint8_t index_name_n1 = 0xFF;
  std::uint8_t quantity_n = 0;  // drawing level of both sprites
  std::uint8_t object_name_n2 = 0;
  std::uint8_t index_name_n2 = 0xFF;
  std::uint32_t unique_number_n1 = 0;
  std::uint32_t unique_number_n2 = 0;
};
}  // namespace MP2
