// A mid-game day of six computer kingdoms on the 144 x 144 sample: after two weeks of play, each iteration is one
// more day, every kingdom taking its whole turn without a screen. The pauses the walks ask for are counted, not
// slept (SDL_Delay is wrapped for this program), so the time measured is computing only.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "actors/kingdom.h"
#include "ai/ai_turn.h"
#include "bench_screen.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/computer_turns.h"
#include "sample_data/sample_maps.h"
#include "scratch/scratch_folder.h"
#include "world/world.h"

namespace {
std::uint64_t paused_ms = 0;
}  // namespace

extern "C" void __wrap_SDL_Delay(Uint32 ms) { paused_ms += ms; }

namespace {
constexpr std::uint8_t kSixColors =
    Color::BLUE | Color::GREEN | Color::RED | Color::YELLOW | Color::ORANGE | Color::PURPLE;
constexpr int kWarmUpDays = 14;

std::string WriteSixCrowns(const std::filesystem::path& dir) {
  const std::string path = (dir / "six_crowns.mp2").string();
  for (const SampleData::SampleMap& map : SampleData::BuildSampleMaps()) {
    if (map.file_name != "six_crowns.mp2") continue;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(map.bytes.data()), static_cast<std::streamsize>(map.bytes.size()));
  }
  return path;
}

// One day as the game loop runs it for computer players.
void PlayDay() {
  world.AdvanceDay();
  SampleData::PlayComputerTurns();
}

std::size_t CountHeroes() {
  std::size_t heroes = 0;
  for (const auto& player : Settings::Get().GetPlayers())
    if (player) heroes += world.GetKingdom(player->color).GetHeroes().size();
  return heroes;
}

void BM_ComputerDaySixKingdoms(benchmark::State& state) {
  std::srand(6);
  Settings& conf = Settings::Get();
  const BenchScreen::GuiScope gui(false);
  conf.GetPlayers().Init(kSixColors);
  for (const auto& player : conf.GetPlayers())
    if (player) player->SetControl(Game::CONTROL_AI);
  conf.SetCurrentColor(Color::NONE);
  const Scratch::Folder scratch("tarvex-bench-");
  world.LoadScenario(WriteSixCrowns(scratch.Path()));
  AIReset();
  for (int day = 0; day < kWarmUpDays; ++day) PlayDay();

  paused_ms = 0;
  for (auto _ : state) PlayDay();
  state.counters["day"] = world.GetDay();
  state.counters["heroes"] = static_cast<double>(CountHeroes());
  state.counters["paused_ms_per_day"] = static_cast<double>(paused_ms) / static_cast<double>(state.iterations());
  world.Clear();
}

BENCHMARK(BM_ComputerDaySixKingdoms)->Iterations(10)->Unit(benchmark::kMillisecond);
}  // namespace
