/*
 * Builds a scenario map in memory, piece by piece, and turns it into file bytes on request. The
 * chained calls edit one shared image: tiles, addons, data blocks, the town and resource tables
 * and the kingdom flags of the header. Tiles refer to addons and blocks by number, so these lists
 * are only ever appended to. Bytes and WriteTo leave the image as it is, and building can go on
 * after them.
 */
#include "support/scenario_builder.h"

#include <fstream>
#include <stdexcept>

#include "rules/color.h"

namespace {
// Sprite-file families of the addon object byte.
constexpr std::uint8_t kObjnArti = 44;
constexpr std::uint8_t kMons32 = 48;
constexpr std::uint8_t kMiniHero = 84;
constexpr std::uint8_t kObjnTown = 140;
constexpr std::uint8_t kUltimateFrame = 164;
}  // namespace

Scenario::Scenario(std::uint16_t width) {
  image_.width = width;
  // Maps are square. The multiplication is done in size_t so that a large width cannot overflow
  // int.
  image_.tiles.resize(std::size_t{width} * width);
  for (MP2::TileRecord& tile : image_.tiles) tile.tile_index = kGrass;
  // Slot 0 stays blank because an addon index of 0 means none; the first real addon gets number 1.
  image_.addons.resize(1);
}

// at throws for an index beyond the tiles, so a misplaced point ends the test instead of writing
// elsewhere.
MP2::TileRecord& Scenario::Tile(Point at) { return image_.tiles.at(static_cast<std::size_t>(Index(at))); }

Scenario& Scenario::Ground(Point at, std::uint16_t sprite) {
  Tile(at).tile_index = sprite;
  return *this;
}

// Replaces the object and its sprite but keeps the tile's ground, addons and quantities.
Scenario& Scenario::Object(Point at, std::uint8_t object, std::uint8_t sprite_set, std::uint8_t sprite_index) {
  MP2::TileRecord& tile = Tile(at);
  tile.general = object;
  tile.object_name1 = sprite_set;
  tile.index_name1 = sprite_index;
  // A tile without a sprite takes no unique number.
  tile.unique_number1 = sprite_set != 0 ? NextUniq() : 0;
  return *this;
}

Scenario& Scenario::Addon(Point at, const MP2::AddonRecord& addon) {
  MP2::TileRecord& tile = Tile(at);
  // Taken before the push, so it is the index the new record will have.
  const auto number = static_cast<std::uint16_t>(image_.addons.size());
  MP2::AddonRecord record = addon;
  // The new record ends the chain, whatever link the caller's copy held.
  record.index_addon = 0;
  image_.addons.push_back(record);
  if (tile.index_addon == 0) {
    tile.index_addon = number;
  } else {
    // Walks to the last addon so that they stay in the order added. After a second one on the same
    // tile, the tile points to 1 and 1 points to 2.
    std::uint16_t n = tile.index_addon;
    while (image_.addons[n].index_addon != 0) n = image_.addons[n].index_addon;
    image_.addons[n].index_addon = number;
  }
  return *this;
}

Scenario& Scenario::Quantities(Point at, std::uint8_t quantity1, std::uint8_t quantity2) {
  Tile(at).quantity1 = quantity1;
  Tile(at).quantity2 = quantity2;
  return *this;
}

void Scenario::BindBlock(Point at, std::vector<std::uint8_t> bytes) {
  image_.blocks.push_back(std::move(bytes));
  // Blocks are numbered from 1 and the number is stored times 8, low byte first. The 40th block
  // gives 320, so quantity1 is 64 and quantity2 is 1. Two bytes hold numbers up to 8191. Binding
  // overwrites any quantities the tile had.
  const std::uint32_t q = static_cast<std::uint32_t>(image_.blocks.size()) * 8;
  Quantities(at, static_cast<std::uint8_t>(q), static_cast<std::uint8_t>(q >> 8));
}

Scenario& Scenario::Castle(std::uint8_t color, Point entrance, std::uint8_t race, bool is_castle) {
  ScenarioWriter::CastleRecord record;
  // An unowned castle is stored with 0xFF and marks no kingdom as present.
  record.owner = color == Color::NONE ? 0xFF : Color::GetIndex(color);
  record.race = race;
  record.is_castle = is_castle;
  if (color != Color::NONE) image_.header.kingdoms[Color::GetIndex(color)] = 1;
  return Castle(entrance, static_cast<std::uint8_t>(race | (is_castle ? MP2::kTownCastleFlag : 0)), record);
}

// The object, the town table entry and the data block all belong to the same castle, so the three
// are written together. This form leaves the kingdom flags to the caller.
Scenario& Scenario::Castle(Point entrance, std::uint8_t town_kind, const ScenarioWriter::CastleRecord& record) {
  Object(entrance, MP2::OBJ_CASTLE, kObjnTown, 0);
  TownEntry(entrance, town_kind);
  BindBlock(entrance, ScenarioWriter::CastleBlock(record));
  return *this;
}

Scenario& Scenario::TownEntry(Point at, std::uint8_t kind) {
  // Entries fill the table in call order; at throws once it is full. Coordinates are kept in one
  // byte each.
  image_.towns.at(towns_++) = {static_cast<std::uint8_t>(at.x), static_cast<std::uint8_t>(at.y), kind};
  return *this;
}

Scenario& Scenario::Monster(std::uint8_t monster, std::uint16_t count, Point at) {
  // Monsters count from 1 and sprites from 0, so monster 1 shows sprite 0.
  Object(at, MP2::OBJ_MONSTER, kMons32, static_cast<std::uint8_t>(monster - 1));
  // The count sits above the three low bits: 100 becomes 800, stored as 32 and 3. Counts above
  // 8191 lose their high bits.
  const std::uint32_t q = std::uint32_t{count} << 3;
  return Quantities(at, static_cast<std::uint8_t>(q), static_cast<std::uint8_t>(q >> 8));
}

Scenario& Scenario::Hero(std::uint8_t color, std::uint8_t race, Point at, const ScenarioWriter::HeroRecord& record) {
  image_.header.kingdoms[Color::GetIndex(color)] = 1;
  // Each color has a run of seven sprites, one per race: color index 2 with race 3 gives 17.
  Object(at, MP2::OBJ_HEROES, kMiniHero, static_cast<std::uint8_t>(Color::GetIndex(color) * 7 + race));
  BindBlock(at, ScenarioWriter::HeroBlock(record));
  return *this;
}

// Holds the same record as a hero on the map, but marks no kingdom, as the prisoner belongs to no
// color here.
Scenario& Scenario::Jail(Point at, const ScenarioWriter::HeroRecord& record) {
  Object(at, MP2::OBJ_JAIL);
  BindBlock(at, ScenarioWriter::HeroBlock(record));
  return *this;
}

Scenario& Scenario::Event(Point at, std::uint8_t colors, const std::string& message,
                          const ScenarioWriter::Reward& reward, bool cancel) {
  Object(at, MP2::OBJ_EVENT);
  BindBlock(at, ScenarioWriter::TileEventRecord(reward, colors, message, cancel));
  return *this;
}

Scenario& Scenario::DatedEvent(std::uint8_t colors, std::uint16_t first, std::uint16_t repeat,
                               const std::string& message, const ScenarioWriter::Reward& reward) {
  // Dated events have no place on the map, so no tile refers to the block.
  return GlobalBlock(ScenarioWriter::DatedEventRecord(reward, colors, first, repeat, message));
}

Scenario& Scenario::Riddle(Point at, const std::vector<std::string>& answers, const std::string& question,
                           const ScenarioWriter::Reward& reward) {
  Object(at, MP2::OBJ_SPHINX);
  BindBlock(at, ScenarioWriter::RiddleRecord(reward, answers, question));
  return *this;
}

Scenario& Scenario::Sign(Point at, const std::string& text) {
  Object(at, MP2::OBJ_SIGN);
  BindBlock(at, ScenarioWriter::SignRecord(text));
  return *this;
}

Scenario& Scenario::Bottle(Point at, const std::string& text) {
  Object(at, MP2::OBJ_BOTTLE);
  // A bottle carries its text in the same record as a sign.
  BindBlock(at, ScenarioWriter::SignRecord(text));
  return *this;
}

Scenario& Scenario::Rumor(const std::string& text) { return GlobalBlock(ScenarioWriter::RumorRecord(text)); }

Scenario& Scenario::Mine(Point at, std::uint8_t kind, std::uint8_t object) {
  Object(at, object);
  // Mines use a table of their own, filled in call order like the towns; at throws when it is
  // full.
  image_.resource_objects.at(resource_objects_++) = {static_cast<std::uint8_t>(at.x), static_cast<std::uint8_t>(at.y),
                                                     kind};
  return *this;
}

Scenario& Scenario::Ultimate(Point at) { return Object(at, MP2::OBJ_RNDULTIMATEARTIFACT, kObjnArti, kUltimateFrame); }

Scenario& Scenario::Block(Point at, std::vector<std::uint8_t> bytes) {
  BindBlock(at, std::move(bytes));
  return *this;
}

Scenario& Scenario::GlobalBlock(std::vector<std::uint8_t> bytes) {
  // Unbound blocks share the list with bound ones and take a number too, so a block bound after
  // this one gets the next number.
  image_.blocks.push_back(std::move(bytes));
  return *this;
}

std::vector<std::uint8_t> Scenario::Bytes() const { return ScenarioWriter::Write(image_); }

std::string Scenario::WriteTo(const std::string& path) const {
  const std::vector<std::uint8_t> bytes = Bytes();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Thrown rather than reported as a test failure, so no path is returned for a file that could
  // not be written.
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}
