#pragma once

#include <gtest/gtest.h>

#include "sample_data/program_directory.h"
#include "support/game_state.h"
#include "support/program_dir.h"

// The sample program directory, written once for a suite, opened as the program opens it at the start of
// each test, with the game's state kept clean around the test.
class SampleProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new TempProgramDir;
    SampleData::WriteProgramDirectory(data_->Path());
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }

  void SetUp() override { ASSERT_TRUE(OpenProgramDir(data_->Path())); }

  static inline TempProgramDir* data_ = nullptr;
  CleanGameState state_;
};
