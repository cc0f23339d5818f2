#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "actors/kingdom.h"
#include "ai/ai_turn.h"
#include "config/settings.h"
#include "engine/display.h"
#include "interface/game_area.h"
#include "interface/map_screen.h"
#include "interface/radar.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/computer_turns.h"
#include "sample_data/program_directory.h"
#include "world/world.h"

namespace {
// The random generator's state at the start of every input.
constexpr unsigned kInputSeed = 1;

struct Scratch {
  Scratch() {
    path = (std::filesystem::temp_directory_path() / ("tarvex-fuzz-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(path);
  }
  ~Scratch() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  std::string path;
};
}  // namespace

const std::string& Fuzz::ScratchDir() {
  static const Scratch scratch;
  return scratch.path;
}

std::string Fuzz::WriteInput(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const std::string path = ScratchDir() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

void Fuzz::OpenSampleGame() {
  std::srand(kInputSeed);
  ResetAnswers();
  static bool opened = false;
  if (opened) return;
  opened = true;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Painting the sample art under the sanitizers takes a while: a folder made beforehand serves.
  const char* ready = std::getenv("TARVEX_FUZZ_GAME");
  const bool prepared = ready != nullptr && *ready != '\0';
  const std::string game_dir = prepared ? std::string(ready) : ScratchDir() + "/game";
  if (!prepared) SampleData::WriteProgramDirectory(game_dir);
  Settings::Get().SetLocalPrefix(game_dir.c_str());
  if (!AGG::Cache::Get().ReadDataDir()) std::abort();
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_SetVideoMode(640, 480, 32, SDL_SWSURFACE) == nullptr) std::abort();
  Display::Get().ReadVideoSurface();
}

void Fuzz::DrawAndPlayADay() {
  Settings& conf = Settings::Get();
  for (const auto& player : conf.GetPlayers())
    if (player) player->SetControl(Game::CONTROL_AI);

  Interface::GameArea::Get().Build();
  Interface::MapScreen::Get().Reset();
  Interface::Radar::Get().Build();
  Interface::MapScreen::Get().Redraw(Interface::REDRAW_ALL);

  AIReset();
  world.AdvanceDay();
  SampleData::PlayComputerTurns();
  Interface::MapScreen::Get().Redraw(Interface::REDRAW_ALL);
}
