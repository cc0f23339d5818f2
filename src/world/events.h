#pragma once

#include <cstdint>
#include <list>
#include <span>
#include <string>

#include "rules/artifact.h"
#include "rules/funds.h"
#include "world/maps.h"

// A scenario event given to some colours on a day, and again every `repeat` days.
class DatedEvent {
 public:
  DatedEvent() = default;
  // From a dated-event block of a scenario file; a block not marked as one gives an empty event.
  explicit DatedEvent(std::span<const std::uint8_t> block);

  bool isDue(std::uint32_t color, std::uint16_t day) const;

  Funds resources;
  // Kept and saved; the due rule does not look at it.
  std::uint8_t computer = 0;
  std::uint16_t first = 0;
  // 0: only once.
  std::uint16_t repeat = 0;
  std::uint8_t colors = 0;
  std::string message;
};

// A scenario event on an event tile, for the heroes of the colours it still lists.
class TileEvent : public Maps::Position {
 public:
  TileEvent() = default;
  TileEvent(std::int32_t index, std::span<const std::uint8_t> block);

  bool isFor(std::uint32_t color, std::int32_t index) const;
  // An event cancelled after its first visit then fires for nobody.
  void SetVisited(std::uint32_t color);

  Funds resources;
  Artifact artifact;
  std::uint8_t computer = 0;
  std::uint8_t cancel = 0;
  std::uint8_t colors = 0;
  std::string message;
};

// The riddle of a sphinx with its reward.
class SphinxRiddle : public Maps::Position {
 public:
  SphinxRiddle() = default;
  SphinxRiddle(std::int32_t index, std::span<const std::uint8_t> block);

  bool isValid() const { return valid; }
  // Case-sensitive; every answer is stored lower-cased and as written.
  bool CheckAnswer(const std::string& answer) const;
  // The sphinx asks no more and keeps no reward.
  void Deactivate();

  Funds resources;
  Artifact artifact;
  std::list<std::string> answers;
  std::string message;
  bool valid = false;
};

namespace MP2 {
// A text of a block: from `offset` to the first NUL or the end of the block (or of `limit` bytes).
std::string BlockText(std::span<const std::uint8_t> block, std::size_t offset, std::size_t limit = SIZE_MAX);
}  // namespace MP2
