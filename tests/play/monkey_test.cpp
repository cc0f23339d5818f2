// Random clicks and keys over whole games on the sample scenarios, at both screen sizes and with random
// extended options: no crash, no hang, and a window closed at any point ends the program cleanly.
// TARVEX_MONKEY_SEED picks the seed, TARVEX_MONKEY_EVENTS the length of the long round and
// TARVEX_MONKEY_CLOSES the number of closes; without them each test is a short round.

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "config/game_type.h"
#include "config/settings.h"
#include "dialogs/extended_settings_list.h"
#include "engine/display.h"
#include "engine/error.h"
#include "engine/music.h"
#include "engine/rand.h"
#include "engine/surface.h"
#include "game/delays.h"
#include "game/focus.h"
#include "game/game_loop.h"
#include "game/game_main.h"
#include "game/hot_keys.h"
#include "game/match_outcome.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "rules/players.h"
#include "sample_data/program_directory.h"
#include "support/drawn_text.h"
#include "support/game_state.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"
#include "world/file_info.h"
#include "world/world.h"

namespace {
namespace fs = std::filesystem;

constexpr unsigned kDefaultSeed = 1;
constexpr std::uint64_t kShortRound = 30000;
constexpr int kShortCloses = 3;
// A close falls somewhere in the first this many events of a run.
constexpr std::uint64_t kCloseWithin = 8000;
// Sleeping this long (virtual ms) without asking for input is a hang: no screen waits ten minutes.
constexpr std::uint32_t kSleepLimit = 10 * 60 * 1000;
// Real seconds without a poll before the watchdog calls it a hang.
constexpr auto kWallLimit = std::chrono::seconds(300);
// The computer's turn only looks at input to keep the window alive: this many passes in one turn is a hang.
constexpr std::uint64_t kComputerPassLimit = 100000;
constexpr std::size_t kStackDepth = 64;
constexpr int kHighestDescriptor = 1024;
// A dialog's texts mark its window; clicks fall this far around them too, for the buttons below.
constexpr int kWindowMargin = 40;

struct Mode {
  std::uint16_t w;
  std::uint16_t h;
};
constexpr Mode kModes[] = {{640, 480}, {320, 240}};

enum Screen : int { ADVENTURE, TOWN, BATTLE, DIALOG, MENU, COMPUTER, OTHER, kScreenCount };
constexpr const char* kScreenNames[kScreenCount] = {"adventure", "town",          "battle", "dialog",
                                                    "menus",     "computer turn", "other"};

// The screen that asks for input is the innermost function on the stack that names one.
struct ScreenRule {
  const char* part;
  Screen screen;
};
// clang-format off
constexpr ScreenRule kScreenRules[] = {
    {"Dialog::",              DIALOG},
    {"HeroScreen",            DIALOG},
    {"Meeting",               DIALOG},
    {"SpellBook",             DIALOG},
    {"Marketplace",           DIALOG},
    {"ThievesGuild",          DIALOG},
    {"Puzzle",                DIALOG},
    {"Battle2::",             BATTLE},
    {"Castle",                TOWN},
    {"CompactTown",           TOWN},
    {"BuildScreen",           TOWN},
    {"AIKingdomTurn",         COMPUTER},
    {"AI::",                  COMPUTER},
    {"Game::MainMenu",        MENU},
    {"Game::New",             MENU},
    {"Game::Load",            MENU},
    {"Game::SelectScenario",  MENU},
    {"Game::ScenarioInfo",    MENU},
    {"Game::HighScores",      MENU},
    {"Game::Credits",         MENU},
    {"ScenarioSetup",         MENU},
    {"Interface::",           ADVENTURE},
    {"Game::",                ADVENTURE},
};
// clang-format on

Screen ScreenOf(const std::string& function) {
  for (const ScreenRule& rule : kScreenRules)
    if (function.find(rule.part) != std::string::npos) return rule.screen;
  return kScreenCount;
}

// Demangled once per return address.
Screen ScreenOfAddress(void* address) {
  static std::unordered_map<void*, Screen> known;
  if (const auto it = known.find(address); it != known.end()) return it->second;
  Screen screen = kScreenCount;
  Dl_info info{};
  if (dladdr(address, &info) != 0 && info.dli_sname != nullptr) {
    int status = 0;
    char* name = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    std::string function = status == 0 && name != nullptr ? name : info.dli_sname;
    // The name alone: the parameter types name other screens' classes.
    function = function.substr(0, function.find('('));
    screen = ScreenOf(function);
    std::free(name);
  }
  known.emplace(address, screen);
  return screen;
}

Screen CurrentScreen() {
  std::array<void*, kStackDepth> frames{};
  const int depth = backtrace(frames.data(), int(frames.size()));
  for (int i = 0; i < depth; ++i)
    if (const Screen screen = ScreenOfAddress(frames[std::size_t(i)]); screen != kScreenCount) return screen;
  return OTHER;
}

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// Keys that some screen answers to, besides the bound hot keys.
constexpr SDLKey kKeys[] = {SDLK_RETURN, SDLK_ESCAPE,    SDLK_SPACE,    SDLK_UP,      SDLK_DOWN,     SDLK_LEFT,
                            SDLK_RIGHT,  SDLK_PAGEUP,    SDLK_PAGEDOWN, SDLK_HOME,    SDLK_END,      SDLK_TAB,
                            SDLK_DELETE, SDLK_BACKSPACE, SDLK_KP_ENTER, SDLK_KP_PLUS, SDLK_KP_MINUS, SDLK_1,
                            SDLK_2,      SDLK_5,         SDLK_a,        SDLK_y,       SDLK_n};

// Feeds the game one random action whenever it asks for input and the script is empty, counting the
// events by the screen that asked; at the close point it closes the window instead.
class Monkey {
 public:
  Monkey(unsigned seed, std::uint64_t close_at) : random_(seed), close_at_(close_at) {
    for (int event = 1; event < Game::EVENT_LAST; ++event)
      if (Game::key_events[std::size_t(event)] > 0) hot_keys_.push_back(SDLKey(Game::key_events[std::size_t(event)]));
    end_turn_ = SDLKey(std::max(0, Game::key_events[Game::EVENT_END_TURN]));
    for (int event = Game::EVENT_MOVE_LEFT; event <= Game::EVENT_MOVE_BOTTOM_RIGHT; ++event)
      if (Game::key_events[std::size_t(event)] > 0) move_keys_.push_back(SDLKey(Game::key_events[std::size_t(event)]));
    VirtualSdl::SetSource([this] { Act(); });
    VirtualSdl::SetSleepLimit(kSleepLimit);
    watchdog_ = std::thread([this] { Watch(); });
  }
  ~Monkey() {
    VirtualSdl::SetSource({});
    VirtualSdl::SetSleepLimit(0);
    stop_ = true;
    watchdog_.join();
  }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  std::uint64_t Events() const { return events_; }
  Screen ScreenNow() const { return screen_; }
  bool Closed() const { return closed_; }
  void Report(std::ostream& out) const {
    for (int screen = 0; screen < kScreenCount; ++screen)
      out << "  " << kScreenNames[screen] << ": " << per_screen_[std::size_t(screen)] << "\n";
  }
  std::uint64_t On(Screen screen) const { return per_screen_[std::size_t(screen)]; }

 private:
  int Roll(int n) { return int(random_() % unsigned(n)); }

  void Act() {
    ++polls_;
    if (closed_) return;
    const Screen screen = CurrentScreen();
    computer_passes_ = screen == COMPUTER ? computer_passes_ + 1 : 0;
    if (computer_passes_ > kComputerPassLimit) {
      ADD_FAILURE() << "the computer's turn runs on past " << kComputerPassLimit << " passes at event " << events_;
      close_at_ = 0;
    }
    if (screen != screen_) window_ = Rect();
    screen_ = screen;
    NoteWindow();
    const std::size_t before = VirtualSdl::Pending();
    if (events_ >= close_at_) {
      ScriptedInput::CloseWindow();
      closed_ = true;
    } else {
      Random();
    }
    // Each event comes with the marker that ends its pass.
    const std::uint64_t added = std::max<std::size_t>((VirtualSdl::Pending() - before) / 2, 1);
    events_ += added;
    per_screen_[std::size_t(screen)] += added;
  }

  // Where the latest drawing put its texts: the window a dialog shows.
  void NoteWindow() {
    const auto& texts = DrawnText::All();
    if (texts.empty()) return;
    int left = INT16_MAX;
    int top = INT16_MAX;
    int right = INT16_MIN;
    int bottom = INT16_MIN;
    for (const DrawnText::Text& text : texts) {
      if (!text.on_display) continue;
      left = std::min<int>(left, text.x);
      top = std::min<int>(top, text.y);
      right = std::max<int>(right, text.x + 1);
      bottom = std::max<int>(bottom, text.y + 1);
    }
    DrawnText::Clear();
    if (right > left)
      window_ = Rect(std::int16_t(left), std::int16_t(top), std::uint16_t(right - left), std::uint16_t(bottom - top));
  }

  Point Anywhere() {
    const Display& display = Display::Get();
    return Point(std::int16_t(Roll(display.GetWidth())), std::int16_t(Roll(display.GetHeight())));
  }

  // Mostly inside the dialog's window when one shows, anywhere on other screens.
  Point Target() {
    if (screen_ != DIALOG || window_.w == 0 || Roll(4) == 0) return Anywhere();
    const Display& display = Display::Get();
    const int left = std::max(0, window_.x - kWindowMargin);
    const int top = std::max(0, window_.y - kWindowMargin);
    const int right = std::min(int(display.GetWidth()), window_.x + window_.w + kWindowMargin);
    const int bottom = std::min(int(display.GetHeight()), window_.y + window_.h + kWindowMargin * 2);
    return Point(std::int16_t(left + Roll(std::max(1, right - left))),
                 std::int16_t(top + Roll(std::max(1, bottom - top))));
  }

  SDLKey AnyKey() {
    const SDLKey key = !hot_keys_.empty() && Roll(5) < 2 ? hot_keys_[std::size_t(Roll(int(hot_keys_.size())))]
                                                         : kKeys[Roll(int(std::size(kKeys)))];
    if (screen_ == ADVENTURE && key == SDLK_ESCAPE && Roll(4) != 0) return SDLK_SPACE;
    // The menus lead back into a game more often than out of the program.
    if (screen_ == MENU && (key == SDLK_ESCAPE || key == SDLK_q) && Roll(4) != 0) return SDLK_n;
    return key;
  }

  // The hero walks: a step key, or a second click where the first one showed the route; now and then the
  // turn ends, so that days pass and the computer comes to fight.
  bool Walk() {
    const int roll = Roll(100);
    if (roll < 25 && !move_keys_.empty())
      ScriptedInput::Key(move_keys_[std::size_t(Roll(int(move_keys_.size())))]);
    else if (roll < 40)
      ScriptedInput::Click(last_click_.x, last_click_.y);
    else if (roll < 44 && end_turn_ > 0)
      ScriptedInput::Key(end_turn_);
    else
      return false;
    return true;
  }

  // Towns and dialogs are left or answered often enough that the games go on.
  bool Leave() {
    if (Roll(100) >= 8) return false;
    ScriptedInput::Key(screen_ == DIALOG && Roll(2) == 0 ? SDLK_RETURN : SDLK_ESCAPE);
    return true;
  }

  void Random() {
    if (screen_ == ADVENTURE && Walk()) return;
    if ((screen_ == TOWN || screen_ == DIALOG) && Leave()) return;
    const int roll = Roll(100);
    if (roll < 40) {
      const Point at = Target();
      ScriptedInput::Click(at.x, at.y);
      last_click_ = at;
    } else if (roll < 70) {
      const SDLMod mod = Roll(10) == 0 ? (Roll(2) == 0 ? KMOD_LSHIFT : KMOD_LCTRL) : KMOD_NONE;
      ScriptedInput::Key(AnyKey(), mod);
    } else if (roll < 82) {
      const Point at = Anywhere();
      ScriptedInput::MouseMove(at.x, at.y);
    } else if (roll < 88) {
      // A right press holds a quick information box until its release.
      const Point at = Target();
      ScriptedInput::MouseMove(at.x, at.y);
      ScriptedInput::MousePress(at.x, at.y, SDL_BUTTON_RIGHT);
      ScriptedInput::Idle(Roll(4));
      ScriptedInput::MouseRelease(at.x, at.y, SDL_BUTTON_RIGHT);
    } else if (roll < 94) {
      const Point at = Target();
      ScriptedInput::Wheel(at.x, at.y, Roll(2) == 0);
    } else {
      // A drag: pressed here, released there.
      const Point from = Target();
      const Point to = Anywhere();
      ScriptedInput::MousePress(from.x, from.y);
      ScriptedInput::MouseMove(to.x, to.y);
      ScriptedInput::MouseRelease(to.x, to.y);
    }
  }

  // A loop that never asks for input and never sleeps is invisible to the virtual clock.
  void Watch() {
    std::uint64_t seen = polls_;
    auto since = std::chrono::steady_clock::now();
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (polls_ != seen) {
        seen = polls_;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > kWallLimit) {
        std::cerr << "hang: no input asked for after event " << events_ << " on the " << kScreenNames[screen_.load()]
                  << " screen\n";
        std::abort();
      }
    }
  }

  std::mt19937 random_;
  std::uint64_t close_at_;
  std::vector<SDLKey> hot_keys_;
  std::vector<SDLKey> move_keys_;
  SDLKey end_turn_ = SDLK_UNKNOWN;
  Point last_click_;
  std::atomic<std::uint64_t> events_{0};
  std::atomic<std::uint64_t> polls_{0};
  std::atomic<Screen> screen_{OTHER};
  std::array<std::uint64_t, kScreenCount> per_screen_{};
  Rect window_;
  bool closed_ = false;
  std::uint64_t computer_passes_ = 0;
  std::atomic<bool> stop_{false};
  std::thread watchdog_;
};

std::vector<fs::path> SampleMaps(const fs::path& dir) {
  std::vector<fs::path> maps;
  for (const auto& entry : fs::directory_iterator(dir / "maps")) maps.push_back(entry.path());
  std::ranges::sort(maps);
  return maps;
}

// The configuration for one run: a screen size, quiet or with music from the given player command.
std::string Configuration(const Mode& mode, const std::string& player) {
  std::string text = "videomode = " + std::to_string(mode.w) + "x" + std::to_string(mode.h) + "\n";
  text +=
      player.empty() ? "sound = off\nmusic = off\n" : "sound = on\nmusic = midi\nplaymus command = " + player + "\n";
  return text;
}

// Each offered extended option on or off by chance, with the screen size already set.
void RandomOptions(std::mt19937& random) {
  Settings& conf = Settings::Get();
  for (const std::uint32_t id : ExtendedSettingsIds())
    random() % 2 == 0 ? conf.ExtSetModes(id) : conf.ExtResetModes(id);
  conf.PostLoad();
}

// A music player that only sleeps, and adds its process id to the list beside it.
std::string WritePlayer(const TempProgramDir& dir) {
  const fs::path list = dir.Path() / "players";
  const fs::path player = dir.Write(
      "player.sh", "#!/bin/sh\necho $$ >> '" + list.string() + "'\nexec sleep 600 </dev/null >/dev/null 2>&1\n");
  fs::permissions(player, fs::perms::owner_all);
  return player.string();
}

// Whether the process still runs; an ended one that nobody has reaped yet does not.
bool Runs(long pid) {
  const std::optional<Music::ProcessState> process = Music::ReadProcessState("/proc/" + std::to_string(pid) + "/stat");
  return process && process->state != 'Z' && process->state != 'X';
}

// The program from its main menu, a new standard game on the first scenario, and random input until the
// close point; the process ends as the program's would.
// The screen that took the close is added to the log.
[[noreturn]] void RunUntilClosed(unsigned seed, std::uint64_t close_at, const fs::path& log) {
  // The test framework's pipes stay with this process: a player left behind must not hold them open.
  for (int fd = 3; fd < kHighestDescriptor; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
  ScriptedInput::Reset();
  ScriptedInput::Key(SDLK_n);
  ScriptedInput::Key(SDLK_s);
  ScriptedInput::Key(SDLK_RETURN);
  int status = 0;
  {
    Monkey monkey(seed, close_at);
    char name[] = "tarvex";
    char* argv[] = {name, nullptr};
    status = Game::Main(1, argv);
    std::ofstream(log, std::ios::app) << (monkey.Closed() ? kScreenNames[monkey.ScreenNow()] : "quit before the close")
                                      << "\n";
  }
  std::exit(status);
}

class MonkeyTest : public ::testing::Test {
 protected:
  void SetUp() override { SampleData::WriteProgramDirectory(data_.Path()); }

  // A new game on one of the sample maps at a random size, with random options, the human first.
  void StartGame(std::mt19937& random) {
    Settings& conf = Settings::Get();
    conf = Settings();
    conf.SetLocalPrefix(data_.Path().c_str());
    const Mode& mode = kModes[random() % std::size(kModes)];
    ASSERT_TRUE(conf.Read(data_.Write("tarvex.cfg", Configuration(mode, "")).string()));
    TestScreen::Use(mode.w, mode.h);
    RandomOptions(random);
    ASSERT_TRUE(AGG::Cache::Get().ReadDataDir());
    Game::Init(nullptr);
    // The computer's walks are mostly skipped, so that its turns leave room for the human's.
    conf.SetAIMoveSpeed(random() % 4 == 0 ? std::uint8_t(random() % 11) : 0);
    conf.SetHeroesMoveSpeed(std::uint8_t(random() % 11));
    conf.SetBattleSpeed(std::uint8_t(random() % 11));

    const std::vector<fs::path> maps = SampleMaps(data_.Path());
    const fs::path& map = maps[random() % maps.size()];
    ASSERT_TRUE(conf.LoadFileMaps(map.string()));
    // One human, or on a map for more than one now and then two at one seat.
    const std::uint8_t humans = conf.CurrentFileInfo().GetHumanColors();
    const std::uint8_t first = humans & -humans;
    const std::uint8_t others = humans & ~first;
    const bool hot_seat = others != 0 && random() % 3 == 0;
    const std::uint8_t seated = hot_seat ? std::uint8_t(first | (others & -others)) : first;
    for (const auto& player : conf.GetPlayers())
      player->SetControl((player->color & seated) != 0 ? Game::CONTROL_HUMAN : Game::CONTROL_AI);
    conf.GetPlayers().SetStartGame();
    conf.SetGameType(hot_seat ? Game::TYPE_HOTSEAT : Game::TYPE_STANDARD);
    world.LoadScenario(conf.MapsFile());
    MatchOutcome::Get().Reset();
    std::cout << map.filename().string() << " at " << mode.w << "x" << mode.h << (hot_seat ? ", hot seat" : "") << "\n";
  }

  CleanGameState state_;
  TempProgramDir data_;
};

TEST_F(MonkeyTest, RandomClicksAndKeysNeitherCrashNorHangTheGame) {
  const unsigned seed = unsigned(FromEnvironment("TARVEX_MONKEY_SEED", kDefaultSeed));
  const std::uint64_t budget = FromEnvironment("TARVEX_MONKEY_EVENTS", kShortRound);
  std::cout << "seed: " << seed << ", events: " << budget << "\n";
  std::mt19937 random(seed);
  // The game's own chances from the same seed, so that the round is the same whichever tests ran before it.
  Rand::Seed(seed);
  Monkey monkey(seed, budget);
  int games = 0;
  const auto start = std::chrono::steady_clock::now();
  while (!monkey.Closed()) {
    StartGame(random);
    ++games;
    try {
      (void)Game::RunRounds();
    } catch (const Error::WindowClosed&) {
      EXPECT_TRUE(monkey.Closed()) << "a close nobody asked for";
    }
    std::cout << "  ended on day " << world.GetDay() << " after " << monkey.Events() << " events\n";
    Game::Focus::ResetAll(Game::Focus::CLEAR);
    world.Clear();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << monkey.Events() << " events over " << games << " games in " << seconds << " s:\n";
  monkey.Report(std::cout);
  // The random input reached every kind of screen.
  for (const Screen screen : {ADVENTURE, TOWN, BATTLE, DIALOG})
    EXPECT_GT(monkey.On(screen), 0u) << kScreenNames[screen];
}

// Each run is the whole program in a child process, from the main menu into a new game and on under random
// input until the window closes: it must exit with 0, with no leak (the sanitizers' leak check fails the
// exit) and with no music player left behind.
TEST_F(MonkeyTest, ClosingTheWindowAtAnyPointEndsTheProgramCleanly) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const unsigned seed = unsigned(FromEnvironment("TARVEX_MONKEY_SEED", kDefaultSeed));
  const auto closes = int(FromEnvironment("TARVEX_MONKEY_CLOSES", kShortCloses));
  std::cout << "seed: " << seed << ", closes: " << closes << "\n";
  std::mt19937 random(seed);
  const std::string player = WritePlayer(data_);
  for (int run = 0; run < closes; ++run) {
    const Mode& mode = kModes[random() % std::size(kModes)];
    Settings& conf = Settings::Get();
    conf = Settings();
    conf.SetLocalPrefix(data_.Path().c_str());
    ASSERT_TRUE(conf.Read(data_.Write("tarvex.cfg", Configuration(mode, player)).string()));
    TestScreen::Use(mode.w, mode.h);
    RandomOptions(random);
    ASSERT_TRUE(conf.SaveOptions());
    const std::uint64_t close_at = random() % kCloseWithin;
    const unsigned run_seed = unsigned(random());
    std::cout << "run " << run << ": " << mode.w << "x" << mode.h << ", closed after " << close_at << " events\n";
    EXPECT_EXIT(RunUntilClosed(run_seed, close_at, data_.Path() / "closes"), testing::ExitedWithCode(0), "")
        << "run " << run;
  }
  std::map<std::string, int> closed_on;
  std::ifstream log(data_.Path() / "closes");
  for (std::string screen; std::getline(log, screen);) ++closed_on[screen];
  for (const auto& [screen, count] : closed_on) std::cout << "closes, " << screen << ": " << count << "\n";
  std::ifstream list(data_.Path() / "players");
  int players = 0;
  for (long pid = 0; list >> pid; ++players) EXPECT_FALSE(Runs(pid)) << "music player " << pid << " still runs";
  // The runs did play music, so the check above saw players.
  EXPECT_GT(players, 0);
}
}  // namespace
