#include "fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/error.h"
#include "engine/rand.h"
#include "game/focus.h"
#include "game/game_loop.h"
#include "resources/agg.h"
#include "rules/players.h"
#include "sample_data/program_directory.h"
#include "scratch/scratch_folder.h"
#include "world/world.h"

namespace {
// The random generator's state at the start of every input.
constexpr unsigned kInputSeed = 1;
// A colour that counts as a human's and whose turns the computer plays: the loop gives the human's turn
// only to a colour that is the human's alone.
constexpr std::uint8_t kHumanPlayedByComputer = Game::CONTROL_HUMAN | Game::CONTROL_AI;

// The close request of the input under way: due once the days have begun after the first, counted as the
// calendar runs, also past its wrap.
struct CloseRequest {
  bool wanted = false;
  std::uint16_t first_day = 0;
  std::uint16_t days = 0;
  bool sent = false;
};

CloseRequest& PendingClose() {
  static CloseRequest request;
  return request;
}

// A close request that the game never read must not reach the next input.
void DropCloseRequests() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUITMASK) > 0) {
  }
}
}  // namespace

const std::string& Fuzz::ScratchDir() {
  static const Scratch::Folder scratch("tarvex-fuzz-");
  static const std::string path = scratch.Path().string();
  return path;
}

std::string Fuzz::WriteInput(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const std::string path = ScratchDir() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

void Fuzz::OpenSampleGame() {
  Rand::Seed(kInputSeed);
  ResetAnswers();
  PendingClose() = CloseRequest{};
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

void Fuzz::PlayDays(std::uint16_t days) {
  for (const auto& player : Settings::Get().GetPlayers())
    if (player) player->SetControl(player->isHuman() ? kHumanPlayedByComputer : Game::CONTROL_AI);
  PendingClose() = CloseRequest{true, world.GetDay(), days, false};
  try {
    Game::RunRounds();
  } catch (const Error::WindowClosed&) {
    // The game's answer to the close request, after which the program would end: the focus the loop leaves
    // at a game's end is left here, since the next input plays on without the heroes it pointed at.
    Game::Focus::ResetAll(Game::Focus::CLEAR);
  }
  PendingClose() = CloseRequest{};
  DropCloseRequests();
}

void Fuzz::CloseWhenDue() {
  CloseRequest& request = PendingClose();
  if (!request.wanted || request.sent || std::uint16_t(world.GetDay() - request.first_day) < request.days) return;
  request.sent = true;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}
