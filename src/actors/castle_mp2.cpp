/*
 * Fills a castle from its fixed-size block in a scenario file, or gives it random defaults.
 * Loading first collects owner, buildings, troops, name and race, then derives what depends on
 * them: creature stock, captain, guild spells and garrison. Buildings gather as bits in one mask,
 * and late steps remove those that do not suit the race or the site. Steps that read the race or
 * the mask must therefore stay behind the ones that set them.
 */
#include <algorithm>
#include <array>
#include <string>

#include "actors/castle.h"
#include "config/settings.h"
#include "engine/byte_reader.h"
#include "engine/rand.h"
#include "game/map_text.h"
#include "rules/color.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "rules/race.h"

namespace {
// Offsets in a town's block of a scenario file.
enum mp2_offset_t : std::size_t {
  OFFSET_OWNER = 0,
  OFFSET_CUSTOM_BUILDINGS = 1,
  OFFSET_BUILDINGS = 2,
  // Follows the building word directly, so the loader reads both words with a single Seek.
  OFFSET_DWELLINGS = 4,
  OFFSET_MAGEGUILD = 6,
  OFFSET_CUSTOM_TROOPS = 7,
  OFFSET_TROOP_MONSTERS = 8,
  // Five little-endian 16-bit counts, filling bytes 13 to 22.
  OFFSET_TROOP_COUNTS = 13,
  OFFSET_CAPTAIN = 23,
  OFFSET_NAME = 25,
  OFFSET_RACE = 38,
  OFFSET_IS_CASTLE = 39,
  OFFSET_CASTLE_BANNED = 40,
};

constexpr std::size_t kNameSize = 13;
constexpr std::size_t kTroops = 5;
constexpr std::uint8_t kGuildLevels = 5;

struct bit_map_t {
  std::uint16_t file;
  std::uint32_t building;
};

// clang-format off
constexpr bit_map_t kFileBuildings[] = {
    {0x0002, BUILD_THIEVESGUILD}, {0x0004, BUILD_TAVERN},      {0x0008, BUILD_SHIPYARD},    {0x0010, BUILD_WELL},
    {0x0080, BUILD_STATUE},       {0x0100, BUILD_LEFTTURRET},  {0x0200, BUILD_RIGHTTURRET}, {0x0400, BUILD_MARKETPLACE},
    {0x0800, BUILD_WEL2},         {0x1000, BUILD_MOAT},        {0x2000, BUILD_SPEC},
};

// Dwelling bits in the file are ordered differently from the building mask, hence a table. It has
// no entry for DWELLING_UPGRADE7.
constexpr bit_map_t kFileDwellings[] = {
    {0x0008, DWELLING_MONSTER1}, {0x0010, DWELLING_MONSTER2}, {0x0020, DWELLING_MONSTER3}, {0x0040, DWELLING_MONSTER4},
    {0x0080, DWELLING_MONSTER5}, {0x0100, DWELLING_MONSTER6}, {0x0200, DWELLING_UPGRADE2}, {0x0400, DWELLING_UPGRADE3},
    {0x0800, DWELLING_UPGRADE4}, {0x1000, DWELLING_UPGRADE5}, {0x2000, DWELLING_UPGRADE6},
};

// Upgrades a race keeps after loading.
constexpr struct {
  std::uint8_t race;
  // Bits that are 0 here are cleared: 0xB7FFFFFF removes bits 27 and 30. Knight has no row and
  // keeps everything.
  std::uint32_t mask;
} kKeptUpgrades[] = {
    {Race::BARBARIAN,   0xB7FFFFFF},
    {Race::SORCERESS,   0x9FFFFFFF},
    {Race::WARLOCK,     0xD3FFFFFF},
    {Race::WIZARD,      0xEBFFFFFF},
    {Race::NECROMANCER, 0xBFFFFFFF},
};

// Percent chance of a second dwelling in a town without custom buildings, by game difficulty.
constexpr std::uint8_t kSecondDwellingChance[] = {75, 50, 25, 10, 0};

// The position in this list is the race number stored in the file, so the order must not change.
constexpr std::uint8_t kFileRaces[] = {Race::KNIGHT, Race::BARBARIAN, Race::SORCERESS,
                                       Race::WARLOCK, Race::WIZARD, Race::NECROMANCER};
// clang-format on

std::uint32_t MapBits(std::uint16_t word, std::span<const bit_map_t> table) {
  std::uint32_t bits = 0;
  for (const bit_map_t& row : table)
    if (word & row.file) bits |= row.building;
  return bits;
}

bool isPlayableRace(std::uint8_t race) {
  return std::find(std::begin(kFileRaces), std::end(kFileRaces), race) != std::end(kFileRaces);
}
}  // namespace

void Castle::SetDefaultBuildings() {
  building_ |= DWELLING_MONSTER1;
  const std::uint8_t difficulty = Settings::Get().GameDifficulty();
  // A difficulty beyond the table gives 0, and since the roll starts at 1, that never adds the
  // dwelling. At 25, rolls 1 to 25 add it.
  const std::uint32_t chance = difficulty < std::size(kSecondDwellingChance) ? kSecondDwellingChance[difficulty] : 0;
  if (Rand::Get(1, 100) <= chance) building_ |= DWELLING_MONSTER2;
}

void Castle::LoadFromMP2(std::span<const std::uint8_t, kMP2RecordSize> block) {
  ByteReader reader(block);

  const std::uint8_t owner = block[OFFSET_OWNER];
  color_ = owner < Color::kNeutralIndex ? Color::GetFromIndex(owner) : Color::NONE;

  if (block[OFFSET_CUSTOM_BUILDINGS]) {
    reader.Seek(OFFSET_BUILDINGS);
    building_ |= MapBits(reader.ReadLE16(), kFileBuildings);
    building_ |= MapBits(reader.ReadLE16(), kFileDwellings);
    const std::uint8_t level = std::min<std::uint8_t>(block[OFFSET_MAGEGUILD], kGuildLevels);
    // A stored level sets every level up to it, so 3 sets the first three guild bits; larger
    // values were cut to 5 above.
    for (std::uint8_t n = 0; n < level; ++n) building_ |= BUILD_MAGEGUILD1 << n;
  } else {
    SetDefaultBuildings();
  }

  army_.SetColor(color_);
  const bool custom_troops = block[OFFSET_CUSTOM_TROOPS] != 0;
  if (custom_troops) {
    reader.Seek(OFFSET_TROOP_COUNTS);
    for (std::size_t slot = 0; slot < kTroops; ++slot) {
      // Stored monster numbers are one lower than the Monster ids; 255 wraps to 0.
      const std::uint8_t monster = static_cast<std::uint8_t>(block[OFFSET_TROOP_MONSTERS + slot] + 1);
      army_.GetTroop(static_cast<std::uint32_t>(slot)).Set(Monster(monster), reader.ReadLE16());
    }
  }

  if (block[OFFSET_CAPTAIN]) building_ |= BUILD_CAPTAIN;

  // The name field holds at most its 13 bytes; a missing NUL ends it there.
  const auto name = block.subspan<OFFSET_NAME, kNameSize>();
  const auto end = std::find(name.begin(), name.end(), 0);
  name_ = Game::TranslateMapText(std::string(name.begin(), end).c_str());

  const std::uint8_t race = block[OFFSET_RACE];
  // A number outside the list means no fixed race: the owner's race is used if it is playable,
  // otherwise a random one.
  if (race < std::size(kFileRaces)) {
    race_ = kFileRaces[race];
  } else {
    const std::uint8_t player_race = color_ ? Players::GetPlayerRace(color_) : 0;
    race_ = isPlayableRace(player_race) ? player_race : static_cast<std::uint8_t>(Race::Rand());
  }

  building_ |= block[OFFSET_IS_CASTLE] ? BUILD_CASTLE : BUILD_TENT;
  if (block[OFFSET_CASTLE_BANNED])
    ResetModes(ALLOWCASTLE);
  else
    SetModes(ALLOWCASTLE);

  // Needs both the final race and the dwelling bits, since the stock comes from the growth of that
  // race's creatures.
  SetDwellingsToGrowth();

  for (const auto& row : kKeptUpgrades)
    if (row.race == race_) building_ &= row.mask;

  if (isBuild(BUILD_CAPTAIN)) {
    captain_.LoadDefaults(HeroBase::TYPE_CAPTAIN, race_);
    army_.SetCommander(&captain_);
  }

  // Must come before TeachCommanders, which hands out spells from this guild.
  mageguild_.Init(race_, race_ == Race::WIZARD);
  TeachCommanders();

  // Troops set by the map are left alone; only AI-controlled towns without them get a random
  // garrison.
  if (!custom_troops && (GetControl() & Game::CONTROL_AI)) GrowNeutralGarrison();

  if (!HasSeaAccess()) building_ &= ~BUILD_SHIPYARD;

  // A Necromancer's tavern turns into a shrine, or simply disappears without the expansion data.
  if (race_ == Race::NECROMANCER && isBuild(BUILD_TAVERN)) {
    building_ &= ~BUILD_TAVERN;
    if (Settings::Get().ExpansionData()) building_ |= BUILD_SHRINE;
  }
}

// The race is drawn first because stock and guild are both derived from it. Buildings already set
// are kept, and a tent is added unless the town is a castle.
void Castle::SetRandomRaceDefaults() {
  race_ = Race::Rand();
  SetDefaultBuildings();
  if (!isCastle()) building_ |= BUILD_TENT;
  SetModes(ALLOWCASTLE);
  SetDwellingsToGrowth();
  mageguild_.Init(race_, race_ == Race::WIZARD);
}
