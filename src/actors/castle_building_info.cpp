/*
 * Supplies a castle's texts and sprite files: names, descriptions, building pictures and boat
 * pictures, plus the count of its buildings. Two constant tables drive the lookups, one matched by
 * exact building bit and one by overlapping bits. The race picks a column where the text differs
 * by race, and a letter where a file name is built. Lookups that find nothing end in "Unknown" or
 * ICN::UNKNOWN rather than in an error. Apart from the count, which reads the castle's own
 * building mask and race, everything depends on the arguments alone.
 */
#include "actors/castle.h"

#include <algorithm>
#include <bit>
#include <string>

#include "config/settings.h"
#include "engine/translation.h"
#include "rules/race.h"

namespace {
constexpr std::uint8_t kAllRaces = Race::ALL;

// The castle screen's picture of a building is "TWN" + race letter + sprite + ".ICN" for the races listed.
struct building_info_t {
  // A single building bit; FindBuilding compares it for equality, so a mix of bits matches no row.
  std::uint32_t building;
  // The part of the file name after the race letter. Rows may share it: the five guild levels use
  // one picture, and the shrine uses the tavern's.
  const char* sprite;
  // Race bits that have this picture. GetBuildingICN tests them with &, so a race left out gets
  // ICN::UNKNOWN even though the row still has a name for it.
  std::uint8_t sprite_races;
  const char* name;  // null: the name depends on the race
  // Read only when name is null, at the index RaceColumn gives. An empty initializer leaves six
  // null pointers, so a row needs either a name or all six entries here, because GetBuildingName
  // dereferences the result.
  std::array<const char*, 6> race_names;
};

// clang-format off
constexpr building_info_t kBuildings[] = {
    // building          sprite  races with the sprite   name      names by race: knight, barbarian, sorceress, warlock, wizard, necromancer
    {BUILD_THIEVESGUILD, "THIE", kAllRaces, "Thieves' Guild", {}},
    {BUILD_TAVERN, "TVRN", kAllRaces & ~Race::NECROMANCER, "Tavern", {}},
    {BUILD_SHIPYARD, "DOCK", kAllRaces, "Shipyard", {}},
    {BUILD_WELL, "WELL", kAllRaces, "Well", {}},
    {BUILD_STATUE, "STAT", kAllRaces, "Statue", {}},
    {BUILD_LEFTTURRET, "LTUR", kAllRaces, "Left Turret", {}},
    {BUILD_RIGHTTURRET, "RTUR", kAllRaces, "Right Turret", {}},
    {BUILD_MARKETPLACE, "MARK", kAllRaces, "Marketplace", {}},
    {BUILD_WEL2, "WEL2", kAllRaces, nullptr, {"Farm", "Garbage Heap", "Crystal Garden", "Waterfall", "Orchard", "Skull Pile"}},
    {BUILD_MOAT, "MOAT", kAllRaces, "Moat", {}},
    {BUILD_SPEC, "SPEC", kAllRaces, nullptr, {"Fortifications", "Coliseum", "Rainbow", "Dungeon", "Library", "Storm"}},
    {BUILD_CASTLE, "CSTL", kAllRaces, "Castle", {}},
    {BUILD_CAPTAIN, "CAPT", kAllRaces, "Captain's Quarters", {}},
    {BUILD_SHRINE, "TVRN", Race::NECROMANCER, "Shrine", {}},
    {BUILD_MAGEGUILD1, "MAGE", kAllRaces, "Mage Guild, Level 1", {}},
    {BUILD_MAGEGUILD2, "MAGE", kAllRaces, "Mage Guild, Level 2", {}},
    {BUILD_MAGEGUILD3, "MAGE", kAllRaces, "Mage Guild, Level 3", {}},
    {BUILD_MAGEGUILD4, "MAGE", kAllRaces, "Mage Guild, Level 4", {}},
    {BUILD_MAGEGUILD5, "MAGE", kAllRaces, "Mage Guild, Level 5", {}},
    {BUILD_TENT, "TENT", kAllRaces, "Tent", {}},
    {DWELLING_MONSTER1, "DW_0", kAllRaces, nullptr, {"Thatched Hut", "Hut", "Treehouse", "Cave", "Habitat", "Excavation"}},
    {DWELLING_MONSTER2, "DW_1", kAllRaces, nullptr, {"Archery Range", "Stick Hut", "Cottage", "Crypt", "Pen", "Graveyard"}},
    {DWELLING_MONSTER3, "DW_2", kAllRaces, nullptr, {"Blacksmith", "Den", "Archery Range", "Nest", "Foundry", "Pyramid"}},
    {DWELLING_MONSTER4, "DW_3", kAllRaces, nullptr, {"Armory", "Adobe", "Stonehenge", "Maze", "Cliff Nest", "Mansion"}},
    {DWELLING_MONSTER5, "DW_4", kAllRaces, nullptr, {"Jousting Arena", "Bridge", "Fenced Meadow", "Swamp", "Ivory Tower", "Mausoleum"}},
    {DWELLING_MONSTER6, "DW_5", kAllRaces, nullptr, {"Cathedral", "Pyramid", "Red Tower", "Green Tower", "Cloud Castle", "Laboratory"}},
    {DWELLING_UPGRADE2, "UP_1", Race::KNIGHT | Race::BARBARIAN | Race::SORCERESS | Race::NECROMANCER, nullptr, {"Upg. Archery Range", "Upg. Stick Hut", "Upg. Cottage", "Crypt", "Pen", "Upg. Graveyard"}},
    {DWELLING_UPGRADE3, "UP_2", Race::KNIGHT | Race::SORCERESS | Race::WIZARD | Race::NECROMANCER, nullptr, {"Upg. Blacksmith", "Den", "Upg. Archery Range", "Nest", "Upg. Foundry", "Upg. Pyramid"}},
    {DWELLING_UPGRADE4, "UP_3", kAllRaces & ~Race::WIZARD, nullptr, {"Upg. Armory", "Upg. Adobe", "Upg. Stonehenge", "Upg. Maze", "Cliff Nest", "Upg. Mansion"}},
    {DWELLING_UPGRADE5, "UP_4", Race::KNIGHT | Race::BARBARIAN | Race::WIZARD | Race::NECROMANCER, nullptr, {"Upg. Jousting Arena", "Upg. Bridge", "Fenced Meadow", "Swamp", "Upg. Ivory Tower", "Upg. Mausoleum"}},
    {DWELLING_UPGRADE6, "UP_5", Race::KNIGHT | Race::WARLOCK | Race::WIZARD, nullptr, {"Upg. Cathedral", "Pyramid", "Red Tower", "Red Tower", "Upg. Cloud Castle", "Laboratory"}},
    {DWELLING_UPGRADE7, "UP5B", Race::WARLOCK, nullptr, {"", "", "", "Black Tower", "", ""}},
};

// Works like building_info_t, except that building may hold several bits that share one text, as
// the guild levels do.
struct description_t {
  std::uint32_t building;
  const char* text;  // null: the text depends on the race
  std::array<const char*, 6> race_texts;
};

// Texts with %{count} are handed out with the placeholder still in them; the number has to be put
// in by whoever shows the text. There are no rows for dwellings, so asking for one gives
// "Unknown".
constexpr description_t kDescriptions[] = {
    {0x1, "The Thieves' Guild provides information on enemy players. Thieves' Guilds can also provide scouting information on enemy towns.", {}},
    {0x2, "The Tavern increases morale for troops defending the castle.", {}},
    {0x4, "The Shipyard allows ships to be built.", {}},
    {0x8, "The Well increases the growth rate of all dwellings by %{count} creatures per week.", {}},
    {0x10, "The Statue increases your town's income by %{count} per day.", {}},
    {0x20, "The Left Turret provides extra firepower during castle combat.", {}},
    {0x40, "The Right Turret provides extra firepower during castle combat.", {}},
    {0x80, "The Marketplace can be used to convert one type of resource into another. The more marketplaces you control, the better the exchange rate.", {}},
    {0x100, nullptr, {"The Farm increases production of Peasants by %{count} per week.", "The Garbage Heap increases production of Goblins by %{count} per week.", "The Crystal Garden increases production of Sprites by %{count} per week.", "The Waterfall increases production of Centaurs by %{count} per week.", "The Orchard increases production of Halflings by %{count} per week.", "The Skull Pile increases production of Skeletons by %{count} per week."}},
    {0x200, "The Moat slows attacking units. Any unit entering the moat must end its turn there and becomes more vulnerable to attack.", {}},
    {0x400, nullptr, {"The Fortifications increase the toughness of the walls, increasing the number of turns it takes to knock them down.", "The Coliseum provides inspiring spectacles to defending troops, raising their morale by two during combat.", "The Rainbow increases the luck of the defending units by two.", "The Dungeon increases the income of the town by %{count} / day.", "The Library increases the number of spells in the Guild by one for each level of the guild.", "The Storm adds +2 to the power of spells of a defending spell caster."}},
    {0x800, "The Castle improves town defense and increases income to %{count} gold per day.", {}},
    {0x1000, "The Captain's Quarters provides a captain to assist in the castle's defense when no hero is present.", {}},
    {0x2000, "The Shrine increases the necromancy skill of all your necromancers by 10 percent.", {}},
    {BUILD_MAGEGUILD1 | BUILD_MAGEGUILD2 | BUILD_MAGEGUILD3 | BUILD_MAGEGUILD4 | BUILD_MAGEGUILD5, "The Mage Guild allows heroes to learn spells and replenish their spell points.", {}},
    {0x80000, "The Tent provides workers to build a castle, provided the materials and the gold are available.", {}},
};
// clang-format on

constexpr const char* kUnknown = "Unknown";

// Knight's column for any race that is not one of the other five.
int RaceColumn(std::uint8_t race) { return std::max(0, Race::GetIndex(race)); }

// Warlock takes W, so Wizard uses Z. The result is 0 for anything but exactly one of the six
// races, and callers must test for it before building a file name.
char RaceLetter(std::uint8_t race) {
  switch (race) {
    case Race::KNIGHT:
      return 'K';
    case Race::BARBARIAN:
      return 'B';
    case Race::SORCERESS:
      return 'S';
    case Race::WARLOCK:
      return 'W';
    case Race::WIZARD:
      return 'Z';
    case Race::NECROMANCER:
      return 'N';
    default:
      return 0;
  }
}

// Linear search for an exact match; null when the value is zero, a mix of bits or a building
// without a row.
const building_info_t* FindBuilding(std::uint32_t building) {
  for (const building_info_t& row : kBuildings)
    if (row.building == building) return &row;
  return nullptr;
}
}  // namespace

// The returned pointer is either a translated text or a table literal, so the caller does not free
// it. Each guild level has its own name here, unlike in the descriptions.
const char* Castle::GetBuildingName(std::uint32_t building, std::uint8_t race) {
  const building_info_t* row = FindBuilding(building);
  // This fallback is returned as it stands, without translation.
  if (!row) return kUnknown;
  const char* name = row->name ? row->name : row->race_names[RaceColumn(race)];
  // An empty name skips the translation lookup, since gettext-style catalogues keep their header
  // under the empty key.
  return *name ? _(name) : name;
}

// Finds the first row that shares a bit with the building, so any one guild level reaches the
// common Mage Guild text.
const char* Castle::GetBuildingDescription(std::uint32_t building, std::uint8_t race) {
  // Needed because rows match by overlap: 0x3 would otherwise quietly return the text for 0x1.
  // Zero is turned away here as well.
  if (!std::has_single_bit(building)) return kUnknown;
  for (const description_t& row : kDescriptions)
    if (row.building & building) return _(row.text ? row.text : row.race_texts[RaceColumn(race)]);
  return kUnknown;
}

// Joins the race letter and the row's sprite into a file name: the well of a Knight gives
// "TWNKWELL.ICN", and the shrine of a Necromancer "TWNNTVRN.ICN".
ICN::icn_t Castle::GetBuildingICN(std::uint32_t building, std::uint8_t race) {
  const building_info_t* row = FindBuilding(building);
  const char letter = RaceLetter(race);
  // All three checks come before the name is built. A letter of 0 would put a NUL into the string,
  // and c_str() would then be read as just "TWN".
  if (!row || !letter || !(row->sprite_races & race)) return ICN::UNKNOWN;
  const std::string file = std::string("TWN") + letter + row->sprite + ".ICN";
  return ICN::FromString(file.c_str());
}

// Boats have no table row because the name differs only by race letter, as in "TWNZBOAT.ICN" for a
// Wizard.
ICN::icn_t Castle::GetBoatICN(std::uint8_t race) {
  const char letter = RaceLetter(race);
  if (!letter) return ICN::UNKNOWN;
  const std::string file = std::string("TWN") + letter + "BOAT.ICN";
  return ICN::FromString(file.c_str());
}

// Counts set bits of the building mask after filtering. Upgraded dwellings and guild levels above
// the first are left out, so a well, a castle and a guild of level 3 count as three buildings.
std::uint8_t Castle::GetBuildingCount() const {
  // The thirteen buildings up to the Captain's Quarters, the first guild level and the six plain dwellings; a
  // Necromancer has no tavern, and counts its shrine with the expansion.
  constexpr std::uint32_t kCounted = ((BUILD_CAPTAIN << 1) - 1) | BUILD_MAGEGUILD1 | DWELLING_MONSTER1 |
                                     DWELLING_MONSTER2 | DWELLING_MONSTER3 | DWELLING_MONSTER4 | DWELLING_MONSTER5 |
                                     DWELLING_MONSTER6;
  std::uint32_t mask = kCounted;
  if (race_ == Race::NECROMANCER) {
    // The constant is widened to 32 bits before the inversion, so that only the tavern's bit is
    // cleared from the mask.
    mask &= ~std::uint32_t{BUILD_TAVERN};
    // The shrine lies outside the base mask, so without the expansion data it adds nothing to the
    // count even if its bit is set.
    if (Settings::Get().ExpansionData()) mask |= BUILD_SHRINE;
  }
  return static_cast<std::uint8_t>(std::popcount(building_ & mask));
}
