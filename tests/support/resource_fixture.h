#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "resources/agg.h"
#include "support/archive_builder.h"
#include "support/program_dir.h"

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
