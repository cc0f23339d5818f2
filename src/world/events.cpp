/*
 * Turns raw blocks of a scenario file into dated events, tile events and sphinx riddles, and
 * decides whom they concern and when. Each constructor checks the kind byte and then reads fields
 * at fixed offsets through the small helpers; a block of the wrong kind leaves the fields at their
 * defaults. Afterwards only SetVisited and Deactivate change an object, by taking away colours or
 * the reward.
 */
#include "world/events.h"

#include <algorithm>
#include <cstring>

#include "engine/byte_reader.h"
#include "engine/string_tools.h"
#include "game/map_text.h"

namespace {

// The first byte tells a block's kind: 0 a dated event or a riddle, 1 an event on a tile.
constexpr std::size_t kKindOffset = 0;
// Dated events and riddles share this value, so the byte cannot tell them apart: the caller has to
// know which class a block belongs to.
constexpr std::uint8_t kDatedOrRiddleKind = 0;
constexpr std::uint8_t kTileEventKind = 1;
constexpr std::size_t kResourcesOffset = 1;
constexpr std::size_t kArtifactOffset = 29;
constexpr std::size_t kDatedComputerOffset = 31;  // 16 bits
constexpr std::size_t kDatedFirstDayOffset = 33;
constexpr std::size_t kDatedRepeatOffset = 35;
constexpr std::size_t kTileComputerOffset = 31;  // one byte each
constexpr std::size_t kTileCancelOffset = 32;
constexpr std::size_t kEventColorsOffset = 43;
constexpr std::size_t kEventColorSlots = 6;  // a byte for each of the six colours
constexpr std::size_t kEventTextOffset = 49;
// The same offset holds the computer flag in both kinds of event.
constexpr std::size_t kRiddleAnswerCount = 31;
constexpr std::size_t kRiddleAnswersOffset = 32;
constexpr std::size_t kRiddleAnswerSize = 13;
constexpr std::size_t kRiddleAnswerSlots = 8;
// Follows the answer slots directly: 32 + 8 * 13 = 136.
constexpr std::size_t kRiddleTextOffset = 136;

// A field of the block; 0 where the block is too short for it.
std::uint8_t ByteAt(std::span<const std::uint8_t> block, std::size_t offset) {
  ByteReader in(block);
  in.Seek(offset);
  return in.ReadU8();
}

std::uint16_t Le16At(std::span<const std::uint8_t> block, std::size_t offset) {
  ByteReader in(block);
  in.Seek(offset);
  return in.ReadLE16();
}

// Wood, mercury, ore, sulfur, crystal, gems, gold: seven signed 32-bit amounts.
Funds ReadResources(std::span<const std::uint8_t> block) {
  ByteReader reader(block);
  reader.Skip(kResourcesOffset);
  Funds funds;
  for (std::int32_t* counter :
       {&funds.wood, &funds.mercury, &funds.ore, &funds.sulfur, &funds.crystal, &funds.gems, &funds.gold}) {
    const std::uint32_t value = reader.ReadLE32();
    *counter = reader.isValid() ? static_cast<std::int32_t>(value) : 0;
  }
  return funds;
}

// Packs the six bytes into a mask, slot 0 in the lowest bit: bytes 1, 0, 1, 0, 0, 0 give 5. Any
// value other than 0 counts as set.
std::uint8_t ReadColors(std::span<const std::uint8_t> block) {
  std::uint8_t colors = 0;
  for (std::size_t slot = 0; slot < kEventColorSlots; ++slot)
    if (ByteAt(block, kEventColorsOffset + slot) != 0) colors |= static_cast<std::uint8_t>(1u << slot);
  return colors;
}

std::string MapText(std::span<const std::uint8_t> block, std::size_t offset, std::size_t limit = SIZE_MAX) {
  return Game::TranslateMapText(MP2::BlockText(block, offset, limit).c_str());
}

}  // namespace

std::string MP2::BlockText(std::span<const std::uint8_t> block, std::size_t offset, std::size_t limit) {
  // Also keeps the subtraction below from wrapping when the offset lies past the end.
  if (offset >= block.size()) return {};
  const auto rest = block.subspan(offset, std::min(limit, block.size() - offset));
  const auto end = std::find(rest.begin(), rest.end(), std::uint8_t{0});
  return std::string(rest.begin(), end);
}

DatedEvent::DatedEvent(std::span<const std::uint8_t> block) {
  // ByteAt gives 0 for an empty block, which equals the expected kind, so emptiness needs its own
  // test.
  if (ByteAt(block, kKindOffset) != kDatedOrRiddleKind || block.empty()) return;
  resources = ReadResources(block);
  computer = Le16At(block, kDatedComputerOffset) != 0 ? 1 : 0;
  first = Le16At(block, kDatedFirstDayOffset);
  repeat = Le16At(block, kDatedRepeatOffset);
  colors = ReadColors(block);
  message = MapText(block, kEventTextOffset);
}

// With first = 10 and repeat = 7 the event falls on days 10, 17, 24 and so on. The test of repeat
// must stand before the remainder, which would otherwise divide by zero.
bool DatedEvent::isDue(std::uint32_t color, std::uint16_t day) const {
  const bool listed = (colors & color) != 0;
  if (day == first) return listed;
  return repeat != 0 && first < day && (day - first) % repeat == 0 && listed;
}

TileEvent::TileEvent(std::int32_t index, std::span<const std::uint8_t> block) : artifact(Artifact::UNKNOWN) {
  // Set before the kind is checked, so a rejected block still has its position; with no colours
  // listed, isFor then answers false for everyone.
  SetIndex(index);
  if (ByteAt(block, kKindOffset) != kTileEventKind) return;
  resources = ReadResources(block);
  // Only the low byte names the artifact: 0x0103 is read as 3.
  artifact = Artifact(static_cast<std::uint8_t>(Le16At(block, kArtifactOffset) & 0xFF));
  computer = ByteAt(block, kTileComputerOffset) != 0 ? 1 : 0;
  cancel = ByteAt(block, kTileCancelOffset) != 0 ? 1 : 0;
  colors = ReadColors(block);
  message = MapText(block, kEventTextOffset);
}

bool TileEvent::isFor(std::uint32_t color, std::int32_t index) const {
  return GetIndex() == index && (colors & color) != 0;
}

// Without cancel only the visitor's colour is struck out: colours 5 visited by colour 1 leave 4.
void TileEvent::SetVisited(std::uint32_t color) {
  if (cancel != 0)
    colors = 0;
  else
    colors = static_cast<std::uint8_t>(colors & ~color);
}

SphinxRiddle::SphinxRiddle(std::int32_t index, std::span<const std::uint8_t> block) : artifact(Artifact::UNKNOWN) {
  SetIndex(index);
  if (block.empty() || ByteAt(block, kKindOffset) != kDatedOrRiddleKind) return;
  resources = ReadResources(block);
  artifact = Artifact(static_cast<std::uint8_t>(Le16At(block, kArtifactOffset) & 0xFF));
  // Capped at the 8 slots, since a larger count would read the riddle's text as answers.
  const std::size_t count = std::min<std::size_t>(ByteAt(block, kRiddleAnswerCount), kRiddleAnswerSlots);
  for (std::size_t slot = 0; slot < count; ++slot) {
    const std::size_t offset = kRiddleAnswersOffset + slot * kRiddleAnswerSize;
    const std::string written = MP2::BlockText(block, offset, kRiddleAnswerSize);
    const std::string lower = String::Lower(written);
    // An empty slot must not be stored, or an empty answer could solve the riddle.
    if (lower.empty()) continue;
    // Translation comes after lower-casing, so the lower-cased and the written form are each
    // looked up as a text of their own.
    answers.push_back(Game::TranslateMapText(lower.c_str()));
    answers.push_back(Game::TranslateMapText(written.c_str()));
  }
  message = MapText(block, kRiddleTextOffset);
  // Set last; a riddle that returned early stays invalid.
  valid = true;
}

bool SphinxRiddle::CheckAnswer(const std::string& answer) const {
  return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

// The answers and the message remain, so CheckAnswer can still say yes afterwards; isValid tells
// whether the sphinx still asks.
void SphinxRiddle::Deactivate() {
  valid = false;
  artifact = Artifact(Artifact::UNKNOWN);
  resources.Reset();
}
