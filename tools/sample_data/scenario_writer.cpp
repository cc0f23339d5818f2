/*
 * Turns a scenario held in structs into the bytes of a map file, and builds the records meant for
 * its counted blocks. Each public function fills an Out of its own, a growing byte buffer that
 * stores numbers low byte first, and moves the bytes out at the end. Write puts the header first,
 * then tiles, addons, object entries and finally the blocks. Fields carry no tags, so the order of
 * the calls is the format itself, and PadTo fills the gaps up to fixed offsets with zeros.
 */
#include "scenario_writer.h"

#include <algorithm>
#include <span>

namespace ScenarioWriter {
namespace {

// Both offsets count from the start of the header: the name takes bytes 58 to 73, the description
// bytes 118 to 260.
constexpr std::size_t kNameOffset = 58;
constexpr std::size_t kNameBytes = 16;
constexpr std::size_t kDescriptionOffset = 118;
constexpr std::size_t kDescriptionBytes = 143;

class Out {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  // Shifts make the order independent of the host: 0x1234 is stored as 34 12, and Le32 sends its
  // low half first.
  void Le16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
  }
  void Le32(std::uint32_t value) {
    Le16(static_cast<std::uint16_t>(value));
    Le16(static_cast<std::uint16_t>(value >> 16));
  }
  void Bytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  // Text in a slot of fixed size, NUL-padded; a text that fills the slot keeps no NUL.
  void Text(const std::string& text, std::size_t slot) {
    for (std::size_t i = 0; i < slot; ++i) U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
  }
  void Text(const std::string& text) {
    Bytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    U8(0);
  }
  // The size counts from the start of the buffer, not from the last field, and a longer buffer is
  // never cut. The fields before a call must therefore end at or below that offset.
  void PadTo(std::size_t size) {
    if (bytes_.size() < size) bytes_.resize(size, 0);
  }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

void WriteHeader(Out& out, const Header& header, std::uint16_t width) {
  out.Le32(MP2::kScenarioMagic);
  out.Le16(header.difficulty);
  out.U8(static_cast<std::uint8_t>(width));
  out.U8(static_cast<std::uint8_t>(width));
  for (const auto* colors : {&header.kingdoms, &header.humans, &header.computers})
    for (std::uint8_t value : *colors) out.U8(value);
  // The fields so far end at byte 26, so three zeros follow and win_kind lands on byte 29.
  out.PadTo(29);
  out.U8(header.win_kind);
  out.U8(header.comp_also_wins);
  out.U8(header.normal_victory);
  out.Le16(header.win1);
  out.U8(header.loss_kind);
  out.Le16(header.loss1);
  out.U8(header.no_start_heroes);
  for (std::uint8_t race : header.races) out.U8(race);
  out.Le16(header.win2);
  out.Le16(header.loss2);
  out.PadTo(kNameOffset);
  // Cutting to 15 characters leaves at least one NUL in the slot; the description is cut to 142
  // for the same reason.
  out.Text(header.name.substr(0, kNameBytes - 1), kNameBytes);
  out.PadTo(kDescriptionOffset);
  out.Text(header.description.substr(0, kDescriptionBytes - 1), kDescriptionBytes);
  out.PadTo(MP2::kHeaderSize);
}

void WriteReward(Out& out, const Reward& reward) {
  // The cast keeps the bit pattern, so an amount of -1 becomes four FF bytes. A whole reward takes
  // 30 bytes: seven amounts of four and an artifact widened to two.
  for (std::int32_t amount : reward.resources) out.Le32(static_cast<std::uint32_t>(amount));
  out.Le16(reward.artifact);
}

void WriteColors(Out& out, std::uint8_t colors) {
  // One byte per colour, lowest bit first: a mask of 5 gives 1 0 1 0 0 0. Bits 6 and 7 are
  // ignored.
  for (int slot = 0; slot < 6; ++slot) out.U8((colors >> slot) & 1);
}

}  // namespace

std::vector<std::uint8_t> Write(const Image& image) {
  Out out;
  WriteHeader(out, image.header, image.width);
  out.Le32(image.width);
  out.Le32(image.width);
  // No tile count is stored, only the width above, so the vector must hold exactly width * width
  // tiles. Each one takes 20 bytes.
  for (const MP2::TileRecord& tile : image.tiles) {
    out.Le16(tile.tile_index);
    out.U8(tile.object_name1);
    out.U8(tile.index_name1);
    out.U8(tile.quantity1);
    out.U8(tile.quantity2);
    out.U8(tile.object_name2);
    out.U8(tile.index_name2);
    out.U8(tile.shape);
    out.U8(tile.general);
    out.Le16(tile.index_addon);
    out.Le32(tile.unique_number1);
    out.Le32(tile.unique_number2);
  }
  out.Le32(static_cast<std::uint32_t>(image.addons.size()));
  for (const MP2::AddonRecord& addon : image.addons) {
    out.Le16(addon.index_addon);
    out.U8(addon.object_name_n1);
    out.U8(addon.index_name_n1);
    out.U8(addon.quantity_n);
    out.U8(addon.object_name_n2);
    out.U8(addon.index_name_n2);
    out.Le32(addon.unique_number_n1);
    out.Le32(addon.unique_number_n2);
  }
  // Both arrays have a fixed length, so unlike the addons they are written without a count.
  for (std::span<const MP2::ObjectEntry> entries :
       {std::span<const MP2::ObjectEntry>(image.towns), std::span<const MP2::ObjectEntry>(image.resource_objects)})
    for (const MP2::ObjectEntry& entry : entries) {
      out.U8(entry.x);
      out.U8(entry.y);
      out.U8(entry.kind);
    }
  out.U8(0);
  // The count list: the block count + 1, then the end.
  if (!image.blocks.empty()) out.Le16(static_cast<std::uint16_t>(image.blocks.size() + 1));
  // Three blocks give 4 and then 0; with no blocks this zero is the whole list.
  out.Le16(0);
  for (const std::vector<std::uint8_t>& block : image.blocks) {
    out.Le16(static_cast<std::uint16_t>(block.size()));
    out.Bytes(block);
  }
  out.Le32(image.uniq);
  // bytes() returns a reference, so without the move the whole buffer would be copied.
  return std::move(out.bytes());
}

std::vector<std::uint8_t> TileEventRecord(const Reward& reward, std::uint8_t colors, const std::string& message,
                                          bool cancel, bool computer) {
  Out out;
  out.U8(1);
  WriteReward(out, reward);
  out.U8(computer ? 1 : 0);
  out.U8(cancel ? 1 : 0);
  // The flags end at byte 33; ten zeros put the colours at 43 and the message at 49.
  out.PadTo(43);
  WriteColors(out, colors);
  out.Text(message);
  return std::move(out.bytes());
}

std::vector<std::uint8_t> DatedEventRecord(const Reward& reward, std::uint8_t colors, std::uint16_t first,
                                           std::uint16_t repeat, const std::string& message, bool computer) {
  Out out;
  out.U8(0);
  WriteReward(out, reward);
  // The flag takes two bytes here against one in the tile event, which puts the first day field at
  // byte 33.
  out.Le16(computer ? 1 : 0);
  out.Le16(first);
  out.Le16(repeat);
  out.PadTo(42);
  out.U8(1);
  WriteColors(out, colors);
  out.Text(message);
  return std::move(out.bytes());
}

std::vector<std::uint8_t> RiddleRecord(const Reward& reward, const std::vector<std::string>& answers,
                                       const std::string& question) {
  Out out;
  out.U8(0);
  WriteReward(out, reward);
  out.U8(static_cast<std::uint8_t>(answers.size()));
  // All eight slots are written even for fewer answers, so the question starts at byte 136
  // whatever the count.
  for (std::size_t slot = 0; slot < 8; ++slot) out.Text(slot < answers.size() ? answers[slot] : "", 13);
  out.Text(question);
  return std::move(out.bytes());
}

std::vector<std::uint8_t> SignRecord(const std::string& text) {
  Out out;
  out.U8(1);
  out.PadTo(9);
  out.Text(text);
  return std::move(out.bytes());
}

std::vector<std::uint8_t> RumorRecord(const std::string& text) {
  Out out;
  out.U8(0);
  out.PadTo(8);
  out.Text(text);
  return std::move(out.bytes());
}

std::vector<std::uint8_t> HeroBlock(const HeroRecord& hero) {
  Out out;
  out.U8(0);
  out.U8(hero.custom_troops ? 1 : 0);
  // Stored ids are one lower: monster 1 becomes 0, and 0 for an empty slot wraps to 255.
  for (std::uint8_t monster : hero.monsters) out.U8(static_cast<std::uint8_t>(monster - 1));
  for (std::uint16_t count : hero.counts) out.Le16(count);
  out.U8(hero.custom_portrait ? 1 : 0);
  out.U8(hero.portrait);
  for (std::uint8_t artifact : hero.artifacts) out.U8(artifact);
  out.U8(0);
  out.Le32(hero.experience);
  out.U8(hero.custom_skills ? 1 : 0);
  // All eight ids come first, then all eight levels. Skill 1 is stored as 0, just like an unused
  // slot, so only a level of 0 marks the slot as unused.
  for (std::size_t i = 0; i < 8; ++i)
    out.U8(i < hero.skills.size() ? static_cast<std::uint8_t>(hero.skills[i].first - 1) : 0);
  for (std::size_t i = 0; i < 8; ++i) out.U8(i < hero.skills.size() ? hero.skills[i].second : 0);
  out.U8(0);
  out.U8(hero.name.empty() ? 0 : 1);
  out.Text(hero.name.substr(0, 12), 13);
  out.U8(hero.patrol ? 1 : 0);
  out.U8(hero.patrol_square);
  out.PadTo(MP2::kHeroRecordSize);
  return std::move(out.bytes());
}

std::vector<std::uint8_t> CastleBlock(const CastleRecord& castle) {
  Out out;
  out.U8(castle.owner);
  out.U8(castle.custom_buildings ? 1 : 0);
  out.Le16(castle.buildings);
  out.Le16(castle.dwellings);
  out.U8(castle.mage_guild);
  out.U8(castle.custom_troops ? 1 : 0);
  for (std::uint8_t monster : castle.monsters) out.U8(static_cast<std::uint8_t>(monster - 1));
  for (std::uint16_t count : castle.counts) out.Le16(count);
  out.U8(castle.captain ? 1 : 0);
  out.U8(0);
  // There is no flag for a name as in the hero record: an empty one is simply 13 zeros.
  out.Text(castle.name.substr(0, 12), 13);
  out.U8(castle.race);
  out.U8(castle.is_castle ? 1 : 0);
  out.U8(castle.castle_banned ? 1 : 0);
  out.PadTo(MP2::kCastleRecordSize);
  return std::move(out.bytes());
}

}  // namespace ScenarioWriter
