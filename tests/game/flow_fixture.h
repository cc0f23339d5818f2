#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "game/game_main.h"
#include "game/match_outcome.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "sample_data/sample_archive.h"
#include "support/game_cache.h"
#include "support/program_dir.h"
#include "support/scenario_builder.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"

namespace FlowFixture {
using Bytes = std::vector<std::uint8_t>;
inline std::string_view AsText(const Bytes& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The generated sample archive, built once per test program.
inline const Bytes& SampleArchive() {
  static const Bytes archive = SampleData::BuildBaseArchive();
  return archive;
}

// Blue may be played by a human or the computer, Red only by the computer; each has a castle.
inline Scenario Duel(const std::string& name) {
  Scenario map(36);
  map.Castle(Color::BLUE, {6, 6}).Castle(Color::RED, {28, 28});
  map.Header().humans[0] = 1;
  map.Header().computers[0] = 1;
  map.Header().computers[2] = 1;
  map.Header().name = name;
  return map;
}
}  // namespace FlowFixture

// A program directory with the sample archive and one map, a 640 x 480 screen, the archive open,
// the game's input hooks, delays and hot keys in place and the input at rest.
class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::make_unique<TempProgramDir>();
    dir_->Write("data/ostrand.agg", FlowFixture::AsText(FlowFixture::SampleArchive()));
    WriteMap("duel.mp2", FlowFixture::Duel("Duel"));
    TestScreen::Use(640, 480);
    ScriptedInput::Reset();
    Settings& conf = Settings::Get();
    conf = Settings();
    conf.SetLocalPrefix(dir_->Path().c_str());
    // Whatever an earlier test of the program chose, this one plays silent at 640 x 480.
    ASSERT_TRUE(conf.Read(dir_->Write("tarvex.cfg", "videomode = 640x480\nsound = off\nmusic = off\n").string()));
    ResetGameCache();
    // No game ended before this one: an earlier test's victory would have the high scores ask for a name.
    MatchOutcome::Get().Reset();
    ASSERT_TRUE(AGG::Cache::Get().ReadDataDir());
    Game::Init(nullptr);
  }

  void WriteMap(const std::string& name, const Scenario& map) const {
    const FlowFixture::Bytes bytes = map.Bytes();
    dir_->Write("maps/" + name, FlowFixture::AsText(bytes));
  }

  std::unique_ptr<TempProgramDir> dir_;
};
