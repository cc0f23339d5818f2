/*
 * Resets the game's global state around a test and opens a program directory in it. Input and text
 * records are cleared at both ends, so neither leaks in from code run outside the guard.
 */
#include "support/game_state.h"

#include "config/settings.h"
#include "engine/surface.h"
#include "game/focus.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "support/drawn_text.h"
#include "support/game_cache.h"
#include "support/scripted_input.h"
#include "world/world.h"

namespace {
constexpr std::uint8_t kPictureDepth = 32;
}  // namespace

CleanGameState::CleanGameState() : previous_depth_(Surface::GetDefaultDepth()) {
  Surface::SetDefaultDepth(kPictureDepth);
  Settings::Get() = Settings();
  ScriptedInput::Reset();
  DrawnText::Clear();
}

CleanGameState::~CleanGameState() {
  Cursor::Get().Hide();
  // A focus points into the world: none may outlive it into the next test.
  Game::Focus::ResetAll(Game::Focus::CLEAR);
  world.Clear();
  Settings::Get() = Settings();
  ScriptedInput::Reset();
  DrawnText::Clear();
  Surface::SetDefaultDepth(previous_depth_);
}

bool OpenProgramDir(const std::filesystem::path& dir) {
  Settings::Get() = Settings();
  Settings::Get().SetLocalPrefix(dir.c_str());
  // The old cache is dropped before the read, so archives of an earlier directory cannot answer
  // for this one.
  ResetGameCache();
  return AGG::Cache::Get().ReadDataDir();
}
