/*
 * Answers questions about map object codes: whether a hero can act on them, from which sides a
 * step may cross them, how long a visit counts and what they are called. One constant table,
 * indexed directly by the object's byte, feeds the action, passage and naming functions, while the
 * longer groups are lists of codes searched by one shared helper. Some answers build on others:
 * the water test falls back on the land test, and the fading and stay-front tests both start from
 * the pickup test. No state is kept between calls, but the water test also depends on the
 * expansion setting.
 */
#include "world/mp2.h"

#include <array>
#include <cstdio>

#include "config/settings.h"
#include "engine/translation.h"
#include "rules/heading.h"

namespace MP2 {
namespace {
// Separate bits, so that one row can carry both: Monster, Resource, Artifact and Ship Wreck are
// acted on from land and from water. A row with 0 is acted on from neither, which includes Heroes
// (183) and OBJ_EVENT (147).
enum action_t : std::uint8_t { kLand = 0x01, kWater = 0x02 };

// Sides through which a step may cross the tile.
enum side_class_t : std::uint16_t {
  // All nine low bits. isPassableFromSide compares the whole value with this one, so a row is
  // unrestricted only when it holds exactly 0x1FF.
  kOpen = 0x1FF,
  // The usual class of land action objects: a step may cross level with the object or from below,
  // never through the three top sides.
  kLowSides = Heading::RIGHT | Heading::BOTTOM_RIGHT | Heading::BOTTOM | Heading::BOTTOM_LEFT | Heading::LEFT,
  // kLowSides without RIGHT, used by the Ship Wreck (160) and the Magellan Maps (217).
  kSides16To128 = Heading::BOTTOM_RIGHT | Heading::BOTTOM | Heading::BOTTOM_LEFT | Heading::LEFT,
  // kLowSides without LEFT, used by the Water Wheel (150) alone.
  kSides8To64 = Heading::RIGHT | Heading::BOTTOM_RIGHT | Heading::BOTTOM | Heading::BOTTOM_LEFT,
  // The castle tile (163) is crossed only straight through its bottom side; even the two bottom
  // diagonals are refused.
  kBottomOnly = Heading::BOTTOM,
  // Used by the Derelict Ship (219): like kSides16To128, but BOTTOM_RIGHT is refused as well.
  kBottomAndSides = Heading::BOTTOM | Heading::BOTTOM_LEFT | Heading::LEFT,
};

// One row of the table. A row's position is its object code, and the trailing numbers in the table
// are only comments, so a row inserted or removed in the middle shifts the meaning of those after
// it. If rows were missing at the end, the array would still compile with zeroed ones, whose sides
// value of 0 refuses every side and whose name is null.
struct kind_t {
  std::uint8_t action;  // action_t bits; kWater marks the codes acted on from water in any case
  std::uint16_t sides;  // side_class_t
  // Points to a string literal, so it stays valid for the whole run and nobody frees it.
  const char* name;     // null: no name of its own
  // Tells String whether to pass the name through the translation. It is false for internal
  // identifiers such as "OBJ_EVENT", and also for "ELF", "Random Artifact" and "Random Resource",
  // which come out exactly as written. It has no effect where name is null.
  bool translated;
};

// clang-format off
constexpr std::array<kind_t, 256> kKinds = {{
    {0, kOpen, "OBJ_ZERO", false},  // 0
    {0, kOpen, "Alchemist Lab", true},  // 1
    {0, kOpen, nullptr, false},  // 2
    {0, kOpen, nullptr, false},  // 3
    {0, kOpen, nullptr, false},  // 4
    {0, kOpen, "Daemon Cave", true},  // 5
    {0, kOpen, nullptr, false},  // 6
    {0, kOpen, "Faerie Ring", true},  // 7
    {0, kOpen, nullptr, false},  // 8
    {0, kOpen, nullptr, false},  // 9
    {0, kOpen, "Gazebo", true},  // 10
    {0, kOpen, nullptr, false},  // 11
    {0, kOpen, "Graveyard", true},  // 12
    {0, kOpen, "Archer's House", true},  // 13
    {0, kOpen, nullptr, false},  // 14
    {0, kOpen, "Dwarf Cottage", true},  // 15
    {0, kOpen, "Peasant Hut", true},  // 16
    {0, kOpen, nullptr, false},  // 17
    {0, kOpen, nullptr, false},  // 18
    {0, kOpen, nullptr, false},  // 19
    {0, kOpen, "Dragon City", true},  // 20
    {0, kOpen, "Light House", true},  // 21
    {0, kOpen, "Water Wheel", true},  // 22
    {0, kOpen, "Mines", true},  // 23
    {0, kOpen, nullptr, false},  // 24
    {0, kOpen, "Obelisk", true},  // 25
    {0, kOpen, "Oasis", true},  // 26
    {0, kOpen, nullptr, false},  // 27
    {kWater, kOpen, "Coast", true},  // 28
    {0, kOpen, "Sawmill", true},  // 29
    {0, kOpen, "Oracle", true},  // 30
    {0, kOpen, nullptr, false},  // 31
    {0, kOpen, "Ship Wreck", true},  // 32
    {0, kOpen, nullptr, false},  // 33
    {0, kOpen, "Desert Tent", true},  // 34
    {0, kOpen, "Castle", true},  // 35
    {0, kOpen, "Stone Liths", true},  // 36
    {0, kOpen, "Wagon Camp", true},  // 37
    {0, kOpen, nullptr, false},  // 38
    {0, kOpen, nullptr, false},  // 39
    {0, kOpen, "Windmill", true},  // 40
    {0, kOpen, nullptr, false},  // 41
    {0, kOpen, nullptr, false},  // 42
    {0, kOpen, nullptr, false},  // 43
    {0, kOpen, nullptr, false},  // 44
    {0, kOpen, nullptr, false},  // 45
    {0, kOpen, nullptr, false},  // 46
    {0, kOpen, nullptr, false},  // 47
    {0, kOpen, "Random Town", true},  // 48
    {0, kOpen, "Random Castle", true},  // 49
    {0, kOpen, nullptr, false},  // 50
    {0, kOpen, nullptr, false},  // 51
    {0, kOpen, nullptr, false},  // 52
    {0, kOpen, nullptr, false},  // 53
    {0, kOpen, nullptr, false},  // 54
    {0, kOpen, nullptr, false},  // 55
    {0, kOpen, "Shrub", true},  // 56
    {0, kOpen, "Nothing Special", true},  // 57
    {0, kOpen, "Watch Tower", true},  // 58
    {0, kOpen, "Tree House", true},  // 59
    {0, kOpen, "Tree City", true},  // 60
    {0, kOpen, "Ruins", true},  // 61
    {0, kOpen, "Fort", true},  // 62
    {0, kOpen, "Trading Post", true},  // 63
    {0, kOpen, "Abandoned Mine", true},  // 64
    {0, kOpen, nullptr, false},  // 65
    {0, kOpen, nullptr, false},  // 66
    {0, kOpen, nullptr, false},  // 67
    {0, kOpen, "Tree of Knowledge", true},  // 68
    {0, kOpen, "Witch Doctor's Hut", true},  // 69
    {0, kOpen, "Temple", true},  // 70
    {0, kOpen, "Hill Fort", true},  // 71
    {0, kOpen, "Halfling Hole", true},  // 72
    {0, kOpen, "Mercenary Camp", true},  // 73
    {0, kOpen, nullptr, false},  // 74
    {0, kOpen, nullptr, false},  // 75
    {0, kOpen, "Pyramid", true},  // 76
    {0, kOpen, "City of the Dead", true},  // 77
    {0, kOpen, "Excavation", true},  // 78
    {0, kOpen, "Sphinx", true},  // 79
    {0, kOpen, nullptr, false},  // 80
    {0, kOpen, "Tar Pit", true},  // 81
    {0, kOpen, "Artesian Spring", true},  // 82
    {0, kOpen, "Troll Bridge", true},  // 83
    {0, kOpen, "Watering Hole", true},  // 84
    {0, kOpen, "Witch Hut", true},  // 85
    {0, kOpen, "Xanadu", true},  // 86
    {0, kOpen, "Cave", true},  // 87
    {0, kOpen, nullptr, false},  // 88
    {0, kOpen, "Magellan Maps", true},  // 89
    {0, kOpen, nullptr, false},  // 90
    {0, kOpen, "Derelict Ship", true},  // 91
    {0, kOpen, nullptr, false},  // 92
    {0, kOpen, nullptr, false},  // 93
    {0, kOpen, "Magic Well", true},  // 94
    {0, kOpen, nullptr, false},  // 95
    {0, kOpen, "Observation Tower", true},  // 96
    {0, kOpen, "Freeman Foundry", true},  // 97
    {0, kOpen, nullptr, false},  // 98
    {0, kOpen, "Trees", true},  // 99
    {0, kOpen, "Mountains", true},  // 100
    {0, kOpen, "Volcano", true},  // 101
    {0, kOpen, "Flowers", true},  // 102
    {0, kOpen, "Rock", true},  // 103
    {0, kOpen, "Water Lake", true},  // 104
    {0, kOpen, "Mandrake", true},  // 105
    {0, kOpen, "Dead Tree", true},  // 106
    {0, kOpen, "Stump", true},  // 107
    {0, kOpen, "Crater", true},  // 108
    {0, kOpen, "Cactus", true},  // 109
    {0, kOpen, "Mound", true},  // 110
    {0, kOpen, "Dune", true},  // 111
    {0, kOpen, "Lava Pool", true},  // 112
    {0, kOpen, "Shrub", true},  // 113
    {0, kOpen, "Arena", true},  // 114
    {0, kOpen, "Barrow Mounds", true},  // 115
    {0, kOpen, "Mermaid", true},  // 116
    {0, kOpen, "Sirens", true},  // 117
    {0, kOpen, "Hut of the Magi", true},  // 118
    {0, kOpen, "Eye of the Magi", true},  // 119
    {0, kOpen, "Traveller's Tent", true},  // 120
    {0, kOpen, nullptr, false},  // 121
    {0, kOpen, nullptr, false},  // 122
    {0, kOpen, "Jail", true},  // 123
    {0, kOpen, "Fire Summoning Altar", true},  // 124
    {0, kOpen, "Air Summoning Altar", true},  // 125
    {0, kOpen, "Earth Summoning Altar", true},  // 126
    {0, kOpen, "Water Summoning Altar", true},  // 127
    {kWater, kOpen, "Treasure Chest", true},  // 128
    {kLand, kLowSides, "Alchemist Lab", true},  // 129
    {kLand, kLowSides, "Sign", true},  // 130
    {kWater, kOpen, "Buoy", true},  // 131
    {kLand, kLowSides, "Skeleton", true},  // 132
    {kLand, kLowSides, "Daemon Cave", true},  // 133
    {kLand, kOpen, "Treasure Chest", true},  // 134
    {kLand, kLowSides, "Faerie Ring", true},  // 135
    {kLand, kOpen, "Campfire", true},  // 136
    {kLand, kLowSides, "Fountain", true},  // 137
    {kLand, kLowSides, "Gazebo", true},  // 138
    {kLand, kOpen, "Genie Lamp", true},  // 139
    {kLand, kLowSides, "Graveyard", true},  // 140
    {kLand, kLowSides, "Archer's House", true},  // 141
    {kLand, kLowSides, "Goblin Hut", true},  // 142
    {kLand, kLowSides, "Dwarf Cottage", true},  // 143
    {kLand, kLowSides, "Peasant Hut", true},  // 144
    {0, kOpen, nullptr, false},  // 145
    {0, kOpen, nullptr, false},  // 146
    {0, kOpen, "OBJ_EVENT", false},  // 147
    {kLand, kLowSides, "Dragon City", true},  // 148
    {kLand, kLowSides, "Light House", true},  // 149
    {kLand, kSides8To64, "Water Wheel", true},  // 150
    {kLand, kLowSides, "Mines", true},  // 151
    {kLand|kWater, kOpen, "Monster", true},  // 152
    {kLand, kLowSides, "Obelisk", true},  // 153
    {kLand, kLowSides, "Oasis", true},  // 154
    {kLand|kWater, kOpen, "Resource", true},  // 155
    {0, kOpen, "ELF", false},  // 156
    {kLand, kLowSides, "Sawmill", true},  // 157
    {kLand, kLowSides, "Oracle", true},  // 158
    {kLand, kLowSides, "Shrine of the First Circle", true},  // 159
    {kLand|kWater, kSides16To128, "Ship Wreck", true},  // 160
    {0, kOpen, nullptr, false},  // 161
    {kLand, kLowSides, "Desert Tent", true},  // 162
    {kLand, kBottomOnly, "Castle", true},  // 163
    {kLand, kLowSides, "Stone Liths", true},  // 164
    {kLand, kLowSides, "Wagon Camp", true},  // 165
    {0, kOpen, nullptr, false},  // 166
    {kWater, kOpen, "Whirlpool", true},  // 167
    {kLand, kLowSides, "Windmill", true},  // 168
    {kLand|kWater, kOpen, "Artifact", true},  // 169
    {0, kOpen, nullptr, false},  // 170
    {kLand, kOpen, "Boat", true},  // 171
    {0, kOpen, "OBJ_RNDULTIMATEARTIFACT", false},  // 172
    {0, kOpen, "Random Artifact", false},  // 173
    {0, kOpen, "Random Resource", false},  // 174
    {0, kOpen, "OBJ_RNDMONSTER", false},  // 175
    {0, kOpen, "Random Town", true},  // 176
    {0, kOpen, "Random Castle", true},  // 177
    {0, kOpen, nullptr, false},  // 178
    {0, kOpen, "OBJ_RNDMONSTER1", false},  // 179
    {0, kOpen, "OBJ_RNDMONSTER2", false},  // 180
    {0, kOpen, "OBJ_RNDMONSTER3", false},  // 181
    {0, kOpen, "OBJ_RNDMONSTER4", false},  // 182
    {0, kOpen, "Heroes", true},  // 183
    {0, kOpen, nullptr, false},  // 184
    {0, kOpen, nullptr, false},  // 185
    {kLand, kLowSides, "Watch Tower", true},  // 186
    {kLand, kLowSides, "Tree House", true},  // 187
    {kLand, kLowSides, "Tree City", true},  // 188
    {kLand, kLowSides, "Ruins", true},  // 189
    {kLand, kLowSides, "Fort", true},  // 190
    {kLand, kLowSides, "Trading Post", true},  // 191
    {kLand, kLowSides, "Abandoned Mine", true},  // 192
    {kLand, kLowSides, "Thatched Hut", true},  // 193
    {kLand, kLowSides, "Standing Stones", true},  // 194
    {kLand, kLowSides, "Idol", true},  // 195
    {kLand, kLowSides, "Tree of Knowledge", true},  // 196
    {kLand, kLowSides, "Witch Doctor's Hut", true},  // 197
    {kLand, kLowSides, "Temple", true},  // 198
    {kLand, kLowSides, "Hill Fort", true},  // 199
    {kLand, kLowSides, "Halfling Hole", true},  // 200
    {kLand, kLowSides, "Mercenary Camp", true},  // 201
    {kLand, kLowSides, "Shrine of the Second Circle", true},  // 202
    {kLand, kLowSides, "Shrine of the Third Circle", true},  // 203
    {kLand, kLowSides, "Pyramid", true},  // 204
    {kLand, kLowSides, "City of the Dead", true},  // 205
    {kLand, kLowSides, "Excavation", true},  // 206
    {kLand, kLowSides, "Sphinx", true},  // 207
    {kLand, kLowSides, "Wagon", true},  // 208
    {0, kOpen, nullptr, false},  // 209
    {kLand, kLowSides, "Artesian Spring", true},  // 210
    {kLand, kLowSides, "Troll Bridge", true},  // 211
    {kLand, kLowSides, "Watering Hole", true},  // 212
    {kLand, kLowSides, "Witch Hut", true},  // 213
    {kLand, kLowSides, "Xanadu", true},  // 214
    {kLand, kLowSides, "Cave", true},  // 215
    {kLand, kLowSides, "Lean To", true},  // 216
    {kWater, kSides16To128, "Magellan Maps", true},  // 217
    {kWater, kOpen, "Flotsam", true},  // 218
    {kWater, kBottomAndSides, "Derelict Ship", true},  // 219
    {kWater, kOpen, "Shipwreck Surviror", true},  // 220
    {kWater, kOpen, "Bottle", true},  // 221
    {kLand, kLowSides, "Magic Well", true},  // 222
    {kLand, kLowSides, "Magic Garden", true},  // 223
    {kLand, kLowSides, "Observation Tower", true},  // 224
    {kLand, kLowSides, "Freeman Foundry", true},  // 225
    {0, kOpen, nullptr, false},  // 226
    {0, kOpen, nullptr, false},  // 227
    {0, kOpen, nullptr, false},  // 228
    {0, kOpen, nullptr, false},  // 229
    {0, kOpen, nullptr, false},  // 230
    {0, kOpen, nullptr, false},  // 231
    {0, kOpen, nullptr, false},  // 232
    {0, kOpen, "Reefs", true},  // 233
    {0, kOpen, "Alchemist's Tower", true},  // 234
    {0, kOpen, "Stables", true},  // 235
    {kWater, kLowSides, "Mermaid", true},  // 236
    {kWater, kLowSides, "Sirens", true},  // 237
    {kLand, kLowSides, "Hut of the Magi", true},  // 238
    {kLand, kLowSides, "Eye of the Magi", true},  // 239
    {kLand, kLowSides, "Alchemist's Tower", true},  // 240
    {kLand, kLowSides, "Stables", true},  // 241
    {kLand, kLowSides, "Arena", true},  // 242
    {kLand, kLowSides, "Barrow Mounds", true},  // 243
    {0, kOpen, "OBJ_RNDARTIFACT1", false},  // 244
    {0, kOpen, "OBJ_RNDARTIFACT2", false},  // 245
    {0, kOpen, "OBJ_RNDARTIFACT3", false},  // 246
    {kLand, kOpen, "Barrier", true},  // 247
    {kLand, kLowSides, "Traveller's Tent", true},  // 248
    {0, kOpen, nullptr, false},  // 249
    {0, kOpen, nullptr, false},  // 250
    {kLand, kLowSides, "Jail", true},  // 251
    {kLand, kLowSides, "Fire Summoning Altar", true},  // 252
    {kLand, kLowSides, "Air Summoning Altar", true},  // 253
    {kLand, kLowSides, "Earth Summoning Altar", true},  // 254
    {kLand, kLowSides, "Water Summoning Altar", true},  // 255
}};
// clang-format on

bool isAnyOf(std::uint8_t object, std::initializer_list<std::uint8_t> objects) {
  // A plain linear search, so the order of codes in a list is free and a code listed twice changes
  // nothing.
  for (auto o : objects)
    if (o == object) return true;
  return false;
}
}  // namespace

// Matches the action code 222 only; the scenery twin OBJN_MAGICWELL (94) gives false. The other
// lifetime tests likewise share no code with this one, so an object belongs to at most one
// lifetime.
bool isDayLife(std::uint8_t object) { return object == OBJ_MAGICWELL; }

// Holds every code of isRecruitDwelling plus Coast, Castle, Water Wheel, Windmill, Artesian
// Spring, Magic Garden and Stables. The two lists are written out separately, so a dwelling added
// to one does not reach the other.
bool isWeekLife(std::uint8_t object) {
  // Coast and Castle are in, the Lean To, Barrow Mounds and the altars are not: visited lists rely on it.
  return isAnyOf(
      object, {OBJ_COAST,      OBJ_ARCHERHOUSE,    OBJ_GOBLINHUT,   OBJ_DWARFCOTT,   OBJ_PEASANTHUT,   OBJ_DRAGONCITY,
               OBJ_WATERWHEEL, OBJ_DESERTTENT,     OBJ_CASTLE,      OBJ_WAGONCAMP,   OBJ_WINDMILL,     OBJ_WATCHTOWER,
               OBJ_TREEHOUSE,  OBJ_TREECITY,       OBJ_RUINS,       OBJ_THATCHEDHUT, OBJ_HALFLINGHOLE, OBJ_CITYDEAD,
               OBJ_EXCAVATION, OBJ_ARTESIANSPRING, OBJ_TROLLBRIDGE, OBJ_CAVE,        OBJ_MAGICGARDEN,  OBJ_STABLES});
}

// No object has a monthly lifetime, hence the unnamed parameter; the function lets callers ask
// about all four lifetimes in the same way.
bool isMonthLife(std::uint8_t) { return false; }

// The Graveyard, Ship Wreck, Pyramid and Derelict Ship are also quantity objects: this list
// concerns only how long the visit counts, not what the tile still holds.
bool isBattleLife(std::uint8_t object) {
  return isAnyOf(object, {OBJ_BUOY, OBJ_FAERIERING, OBJ_FOUNTAIN, OBJ_GRAVEYARD, OBJ_OASIS, OBJ_SHIPWRECK, OBJ_IDOL,
                          OBJ_TEMPLE, OBJ_PYRAMID, OBJ_WATERINGHOLE, OBJ_DERELICTSHIP, OBJ_MERMAID});
}

// Tests a single bit, so rows marked for both land and water pass too. The byte index cannot leave
// the 256-row table, so any value may be passed in. Treasure Chest shows why the exact code
// matters: 134 passes, while the water chest 128 has the same name but only the water bit.
bool isLandActionObject(std::uint8_t object) { return (kKinds[object].action & kLand) != 0; }

// Combines the table's water bit with a rule that depends on the settings, so the answer for one
// code can differ between games with and without the expansion data.
bool isWaterActionObject(std::uint8_t object) {
  // Comes first because these codes count whatever the settings say. Coast (28) is among them, the
  // one code below 128 with an action bit.
  if (kKinds[object].action & kWater) return true;
  // Must stand before the expansion rule: both codes carry the land bit, so the next line would
  // otherwise accept them from water when the expansion data is present.
  if (object == OBJ_CASTLE || object == OBJ_BOAT) return false;
  // Mines (151) has only the land bit, so from water it gives false without the expansion data and
  // true with it. Trees (99) has no bits and gives false either way.
  return Settings::Get().ExpansionData() && isLandActionObject(object);
}

// The flag describes where the acting hero is, not the object's own tile: true asks the water
// test, false the land test. Boat (171) is therefore an action object with false and never with
// true.
bool isActionObject(std::uint8_t object, bool water) {
  return water ? isWaterActionObject(object) : isLandActionObject(object);
}

// Lists action codes only, so the scenery twins, such as 23 for Mines, are not captured. The
// Abandoned Mine (192) is a separate code and is not in the list either.
bool isCaptureObject(std::uint8_t object) {
  return isAnyOf(object, {OBJ_ALCHEMYLAB, OBJ_LIGHTHOUSE, OBJ_MINES, OBJ_SAWMILL, OBJ_CASTLE});
}

// The base list for isFadingObject and isStayFrontObject: a code added here also starts to fade
// and to be acted on from the neighbouring tile. isQuantityObject repeats these nine codes in its
// own list and has to be extended by hand.
bool isPickupObject(std::uint8_t object) {
  return isAnyOf(object, {OBJ_WATERCHEST, OBJ_TREASURECHEST, OBJ_CAMPFIRE, OBJ_GENIELAMP, OBJ_RESOURCE, OBJ_ARTIFACT,
                          OBJ_FLOTSAM, OBJ_SHIPWRECKSURVIVOR, OBJ_BOTTLE});
}

// Barrow Mounds and the four summoning altars are not matched, although they are action objects in
// the table. All the codes here also have a weekly lifetime.
bool isRecruitDwelling(std::uint8_t object) {
  return isAnyOf(object, {OBJ_ARCHERHOUSE, OBJ_GOBLINHUT, OBJ_DWARFCOTT, OBJ_PEASANTHUT, OBJ_DRAGONCITY, OBJ_DESERTTENT,
                          OBJ_WAGONCAMP, OBJ_WATCHTOWER, OBJ_TREEHOUSE, OBJ_TREECITY, OBJ_RUINS, OBJ_THATCHEDHUT,
                          OBJ_HALFLINGHOLE, OBJ_CITYDEAD, OBJ_EXCAVATION, OBJ_TROLLBRIDGE, OBJ_CAVE});
}

// Contains all the pickup codes plus objects that stay on the map, such as the Windmill, Skeleton
// and Pyramid. Monster (152) is not included, so code that reads a monster's quantity bytes cannot
// rely on this test to find it.
bool isQuantityObject(std::uint8_t object) {
  return isAnyOf(
      object, {OBJ_WATERCHEST,        OBJ_SKELETON,   OBJ_DAEMONCAVE, OBJ_TREASURECHEST, OBJ_CAMPFIRE, OBJ_GENIELAMP,
               OBJ_GRAVEYARD,         OBJ_WATERWHEEL, OBJ_RESOURCE,   OBJ_SHIPWRECK,     OBJ_WINDMILL, OBJ_ARTIFACT,
               OBJ_ABANDONEDMINE,     OBJ_PYRAMID,    OBJ_WAGON,      OBJ_LEANTO,        OBJ_FLOTSAM,  OBJ_DERELICTSHIP,
               OBJ_SHIPWRECKSURVIVOR, OBJ_BOTTLE,     OBJ_MAGICGARDEN});
}

// Every code accepted here is also accepted by isStayFrontObject, so a hero is never standing on
// an object that fades.
bool isFadingObject(std::uint8_t object) {
  return isPickupObject(object) || object == OBJ_MONSTER || object == OBJ_BARRIER;
}

// Boat, Heroes and Jail are what this adds beyond the fading objects: they are dealt with from the
// next tile but do not fade.
bool isStayFrontObject(std::uint8_t object) {
  return isPickupObject(object) || isAnyOf(object, {OBJ_MONSTER, OBJ_BOAT, OBJ_HEROES, OBJ_BARRIER, OBJ_JAIL});
}

// Only these two codes count as free. Decorative scenery such as Flowers (102) has no action bits
// either, yet it is not empty.
bool isEmptyObject(std::uint8_t object) { return object == OBJ_ZERO || object == OBJ_COAST; }

// Looks only at the object's class of sides. Scenery without action, Trees and Mountains included,
// is kOpen in the table, so true here says nothing about other obstacles on the tile.
bool isPassableFromSide(std::uint8_t object, std::uint16_t side) {
  const std::uint16_t sides = kKinds[object].sides;
  // An open row accepts any value, even a side of 0, which the mask test alone would refuse.
  // Otherwise one shared bit is enough: for the castle, BOTTOM gives true and LEFT gives false,
  // and a value combining both would give true.
  return sides == kOpen || (sides & side) != 0;
}

// Scenery and action twins usually share a name, so the result does not identify a code: 1 and 129
// both give "Alchemist Lab".
std::string String(std::uint8_t object) {
  const kind_t& kind = kKinds[object];
  // The translation is looked up at each call rather than stored in the table, which is a
  // compile-time constant.
  if (kind.name) return kind.translated ? _(kind.name) : kind.name;
  // The longest text needs 13 bytes: ten for the prefix, two hex digits and the terminating zero.
  char text[16];
  // The width of two keeps the leading zero, so code 2 gives "OBJ_UNKNW_02" and code 145 gives
  // "OBJ_UNKNW_91". The cast matches the unsigned argument that %X expects.
  std::snprintf(text, sizeof(text), "OBJ_UNKNW_%02X", static_cast<unsigned>(object));
  return text;
}
}  // namespace MP2
