#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/battlefield.h"
#include "battle/screen/battle_screen.h"
#include "config/settings.h"
#include "engine/surface.h"
#include "game/delays.h"
#include "game/hot_keys.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "sample_data/sample_archive.h"
#include "support/drawn_text.h"
#include "support/game_cache.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"

// A battle on a display over the sample archive, with the game's hot keys and delays, Blue at the controls and
// the input at rest; the test opens the field.
class BattleDisplayTest : public ::testing::Test {
 protected:
  explicit BattleDisplayTest(unsigned seed) : seed_(seed) {}

  void SetUp() override {
    std::srand(seed_);
    // Pictures at the display's depth keep the palette's colours exactly.
    previous_depth_ = Surface::GetDefaultDepth();
    Surface::SetDefaultDepth(32);
    static const SampleData::Bytes archive = SampleData::BuildBaseArchive();
    dir_.Write("data/ostrand.agg", std::string(reinterpret_cast<const char*>(archive.data()), archive.size()));
    Settings::Get() = Settings();
    Settings::Get().SetLocalPrefix(dir_.Path().c_str());
    ResetGameCache();
    ASSERT_TRUE(AGG::Cache::Get().ReadDataDir());
    Game::HotKeysDefaults();
    Game::InitDelays();
    ScriptedInput::Reset();
    DrawnText::Clear();
    Settings::Get().SetCurrentColor(Color::BLUE);
  }

  void TearDown() override {
    arena_.reset();
    Cursor::Get().Hide();
    Settings::Get() = Settings();
    ScriptedInput::Reset();
    Surface::SetDefaultDepth(previous_depth_);
  }

  Battle2::Screen& View() { return static_cast<Battle2::Screen&>(arena_->View()); }

  TempProgramDir dir_;
  std::unique_ptr<Battle2::Battlefield> arena_;

 private:
  unsigned seed_;
  std::uint8_t previous_depth_ = 16;
};
