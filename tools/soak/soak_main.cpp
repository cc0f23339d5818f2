// tarvex-soak: computer kingdoms play the sample scenarios in turn, without a screen; the world is checked after
// every turn, and every week saved, loaded and saved again and a day played from both. The first failed check ends
// the round with the seed that plays that game again. Each game ends with the checksum of its stream, so that two
// builds can be shown to play the same games.

#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/color.h"
#include "rules/difficulty.h"
#include "sample_data/program_directory.h"
#include "sample_data/sample_maps.h"
#include "scratch/scratch_folder.h"
#include "soak_game.h"

// The computer's walks pause between steps for a watcher; here nobody watches.
extern "C" void __wrap_SDL_Delay(Uint32) {}

namespace {
constexpr const char* kUsage =
    "usage: tarvex-soak [--games N] [--days D] [--seed S] [--data DIR]\n"
    "  plays N games (5), each to its end or to day D (365); game i has seed S + i (S = 1), which picks the sample\n"
    "  scenario, the difficulty and the options. DIR is a program folder with the sample data; without it one is "
    "written.\n";
constexpr int kFindingsShown = 20;
constexpr unsigned kDifficulties = Difficulty::IMPOSSIBLE + 1;

struct Options {
  int games = 5;
  int days = 365;
  unsigned seed = 1;
  std::string data;
};

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    bool good = true;
    if (name == "--games")
      good = ParseNumber(value, options.games) && options.games > 0;
    else if (name == "--days")
      good = ParseNumber(value, options.days) && options.days > 0;
    else if (name == "--seed")
      good = ParseNumber(value, options.seed);
    else if (name == "--data")
      options.data = value;
    else
      good = false;
    if (!good) return std::nullopt;
  }
  return options;
}

// The scenario files in the order the sample data lists them.
std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const SampleData::SampleMap& map : SampleData::BuildSampleMaps()) names.push_back(map.file_name);
  return names;
}

void PrintReport(int game, int games, const Soak::GameReport& report) {
  std::printf(
      "game %d/%d: %-20s %-10s %2zu options  seed %-6u days %3d  winner %-6s  checks %d turns, %d saves  stream "
      "%08x: %s\n",
      game, games, report.setup.scenario.c_str(), Difficulty::String(report.setup.difficulty), report.options.size(),
      report.setup.seed, report.days, report.winner == Color::NONE ? "none" : Color::String(report.winner),
      report.turns_checked, report.saves_checked, report.checksum, report.passed() ? "passed" : "FAILED");
  if (!report.passed()) {
    if (!report.options.empty()) {
      std::printf("  options:");
      for (const std::string& option : report.options) std::printf(" \"%s\"", option.c_str());
      std::printf("\n");
    }
    std::printf("  at %s:\n", report.failed_at.c_str());
    int shown = 0;
    for (const std::string& finding : report.findings) {
      if (shown++ == kFindingsShown) {
        std::printf("  ... and %zu more\n", report.findings.size() - kFindingsShown);
        break;
      }
      std::printf("  %s\n", finding.c_str());
    }
  }
  std::fflush(stdout);
}

// What a game's process tells the round.
struct GameOutcome {
  int days = 0;
  bool passed = false;
};

// Runs play in a process of its own, as in a program just started: some of the game's state lasts as long as the
// program runs (the artifacts already handed out at random), so a game played after others would not be the game
// that its seed plays alone. Empty when the process ended without telling (a crash, a sanitizer's report, a leak).
std::optional<GameOutcome> PlayInOwnProcess(const std::function<GameOutcome()>& play) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const GameOutcome outcome = play();
    const bool told = ::write(channel[1], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
    ::close(channel[1]);
    std::exit(told ? 0 : 1);
  }
  ::close(channel[1]);
  GameOutcome outcome;
  const bool heard = child > 0 && ::read(channel[0], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
  ::close(channel[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  if (!heard || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return outcome;
}
}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> parsed = ParseOptions(argc, argv);
  if (!parsed) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const Options& options = *parsed;
  const auto started = std::chrono::steady_clock::now();

  std::optional<Scratch::Folder> scratch_folder;
  std::filesystem::path program_dir = options.data;
  try {
    scratch_folder.emplace("tarvex-soak-");
    if (options.data.empty()) {
      program_dir = scratch_folder->Path() / "game";
      SampleData::WriteProgramDirectory(program_dir);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarvex-soak: %s\n", error.what());
    return 2;
  }

  const std::vector<std::string> scenarios = ScenarioNames();
  long total_days = 0;
  for (int game = 0; game < options.games; ++game) {
    const unsigned seed = options.seed + static_cast<unsigned>(game);
    // A round of as many games as there are scenarios plays each once; the next round plays them at the next
    // difficulty, and every other round draws random options.
    const unsigned round = seed / static_cast<unsigned>(scenarios.size());
    const Soak::GameSetup setup{scenarios[seed % scenarios.size()], seed,
                                static_cast<std::uint8_t>(round % kDifficulties), round % 2 == 1};
    const std::optional<GameOutcome> outcome = PlayInOwnProcess([&] {
      const Soak::GameReport report = Soak::PlayGame(program_dir, setup, options.days, scratch_folder->Path());
      PrintReport(game + 1, options.games, report);
      return GameOutcome{report.days, report.passed()};
    });
    if (!outcome)
      std::printf("game %d/%d: seed %u: its process ended without a result\n", game + 1, options.games, seed);
    if (!outcome || !outcome->passed) {
      std::printf("reproduce: tarvex-soak --games 1 --days %d --seed %u\n", options.days, seed);
      // The scratch folder stays: it may hold the streams of a failed save.
      scratch_folder->Keep();
      std::printf("its files: %s\n", scratch_folder->Path().c_str());
      return 1;
    }
    total_days += outcome->days;
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soak: %d games, %ld days, %.1f s: passed\n", options.games, total_days, seconds);
  return 0;
}
