#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/agg.h"
#include "support/program_dir.h"

using Bytes = std::vector<uint8_t>;

// A resource archive laid out as the game reads it: the entry count, the records, the chunks, then
// the names at the end of the file.
class ArchiveBuilder {
 public:
  ArchiveBuilder& Add(const std::string& name, Bytes chunk);
  // A record that points wherever it is told, for damaged archives; it adds no bytes.
  ArchiveBuilder& AddRecord(const std::string& name, uint32_t offset, uint32_t size);

  Bytes Build() const;
  std::string Text() const;

 private:
  struct Entry {
    std::string name;
    Bytes chunk;
    bool raw = false;
    uint32_t offset = 0;
    uint32_t size = 0;
  };
  std::vector<Entry> entries_;
};

// One sprite of a sprite file: its header fields and its pixel stream.
struct IcnSprite {
  int16_t x = 0;
  int16_t y = 0;
  uint16_t width = 1;
  uint16_t height = 1;
  Bytes stream{0x80};
};

// A sprite file of these sprites, each stream right after the one before.
Bytes IcnFile(const std::vector<IcnSprite>& sprites);
// A tile set of count tiles of w x h; tile i is filled with palette index first + i.
Bytes TilFile(uint16_t count, uint16_t w, uint16_t h, uint8_t first);

void PutLE16(Bytes& out, uint16_t value);
void PutLE32(Bytes& out, uint32_t value);

// A program directory whose data folder holds the archives a test writes, and a resource cache of
// the test's own over them. Pictures are made at 8 bits, so that pixels are palette indexes.
class ResourceTest : public ::testing::Test {
 protected:
  ResourceTest();
  ~ResourceTest() override;

  void WriteBase(const ArchiveBuilder& archive) const;
  void WriteExpansion(const ArchiveBuilder& archive) const;
  // A new cache that has searched the data directory; false when no base archive was found.
  bool OpenCache();

  // The palette index of a pixel; kClear for a transparent one.
  static int Pixel(const Surface& surface, uint16_t x, uint16_t y);
  static constexpr int kClear = -1;

  TempProgramDir dir_;
  std::unique_ptr<AGG::Cache> cache_;

 private:
  uint8_t previous_depth_;
  std::string previous_prefix_;
};
