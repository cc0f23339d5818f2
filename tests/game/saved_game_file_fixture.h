#pragma once

#include <optional>

#include "config/settings.h"
#include "game/save_fixture.h"
#include "game/saved_game.h"
#include "gui/gui_archive.h"
#include "support/program_dir.h"

// A running game in a fresh program directory, whose save folder does not exist yet. Loading shows its
// notice, so these run with the toolkit's archive and a screen.
class SavedGameFileTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    game_.emplace();
    Settings::Get().SetLocalPrefix(dir_.Path().string().c_str());
    Game::IO::last_name.clear();
  }
  void TearDown() override {
    game_.reset();
    GuiTest::TearDown();
  }

  TempProgramDir dir_;
  std::optional<SavedGameWorld> game_;
};
