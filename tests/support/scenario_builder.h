#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "sample_data/scenario_writer.h"

// A scenario file built from what a test cares about: Scenario(36).Castle(BLUE, {5, 5}).Monster(OGRE, 10, {9, 5}).
// Every tile starts as plain grass; each object gets the next unique id.
class Scenario {
 public:
  static constexpr std::uint16_t kGrass = 60;
  static constexpr std::uint16_t kWater = 16;

  explicit Scenario(std::uint16_t width = 36);

  Scenario& Ground(Point at, std::uint16_t sprite);
  Scenario& Water(Point at) { return Ground(at, kWater); }
  // An object code with an optional level-1 sprite (set 0: none).
  Scenario& Object(Point at, std::uint8_t object, std::uint8_t sprite_set = 0, std::uint8_t sprite_index = 255);
  // One more record in the tile's addon chain.
  Scenario& Addon(Point at, const MP2::AddonRecord& addon);
  Scenario& Quantities(Point at, std::uint8_t quantity1, std::uint8_t quantity2);

  // A town of a scenario race code (0 Knight ... 5 Necromancer, 6 random) owned by a colour (NONE: nobody).
  Scenario& Castle(std::uint8_t color, Point entrance, std::uint8_t race = 0, bool is_castle = true);
  Scenario& Castle(Point entrance, std::uint8_t town_kind, const ScenarioWriter::CastleRecord& record);
  // A stack with a count given by the map; count 0 leaves the count to the game.
  Scenario& Monster(std::uint8_t monster, std::uint16_t count, Point at);
  // A hero of a colour and a race slot (0 Knight ... 5 Necromancer, 6 the kingdom's race).
  Scenario& Hero(std::uint8_t color, std::uint8_t race, Point at, const ScenarioWriter::HeroRecord& record = {});
  Scenario& Jail(Point at, const ScenarioWriter::HeroRecord& record = {});
  Scenario& Event(Point at, std::uint8_t colors, const std::string& message, const ScenarioWriter::Reward& reward = {},
                  bool cancel = false);
  Scenario& DatedEvent(std::uint8_t colors, std::uint16_t first, std::uint16_t repeat, const std::string& message,
                       const ScenarioWriter::Reward& reward = {});
  Scenario& Riddle(Point at, const std::vector<std::string>& answers, const std::string& question,
                   const ScenarioWriter::Reward& reward = {});
  Scenario& Sign(Point at, const std::string& text);
  Scenario& Bottle(Point at, const std::string& text);
  Scenario& Rumor(const std::string& text);
  // A resource-object entry (0 Sawmill, 1 Alchemist Lab, 2..6 mines, ...) with its map object.
  Scenario& Mine(Point at, std::uint8_t kind, std::uint8_t object);
  Scenario& TownEntry(Point at, std::uint8_t kind);
  // The place of the ultimate artifact.
  Scenario& Ultimate(Point at);
  // A block bound to the tile's object, with any bytes.
  Scenario& Block(Point at, std::vector<std::uint8_t> bytes);
  // A block that no tile claims.
  Scenario& GlobalBlock(std::vector<std::uint8_t> bytes);

  ScenarioWriter::Header& Header() { return image_.header; }
  ScenarioWriter::Image& Image() { return image_; }
  const ScenarioWriter::Image& Image() const { return image_; }
  MP2::TileRecord& Tile(Point at);
  std::int32_t Index(Point at) const { return at.x + at.y * image_.width; }

  std::vector<std::uint8_t> Bytes() const;
  // Writes the file and returns its path.
  std::string WriteTo(const std::string& path) const;

 private:
  std::uint32_t NextUniq() { return ++image_.uniq; }
  // Binds the next block number to the tile through its quantities.
  void BindBlock(Point at, std::vector<std::uint8_t> bytes);

  ScenarioWriter::Image image_;
  std::size_t towns_ = 0;
  std::size_t resource_objects_ = 0;
};
