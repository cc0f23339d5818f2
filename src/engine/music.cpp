#include "engine/music.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl_system.h"
#include "engine/system.h"

extern char** environ;

namespace {
constexpr const char* kShell = "/bin/sh";
// Between two runs of a looping command, in real time: the game's clock has no say here.
constexpr auto kLoopPause = std::chrono::milliseconds(10);
// How long a player may take to end after the polite signal, before it is killed.
constexpr auto kStopGrace = std::chrono::milliseconds(1000);
constexpr auto kStopPoll = std::chrono::milliseconds(2);
// A process's status line: some fifty numbers and a command name of at most sixteen bytes.
constexpr size_t kMaxStatLine = 4096;

// What the main thread and the music thread share besides the record: the running shell, which
// leads a process group of its own, and the request to stop.
struct Control {
  std::mutex mutex;
  bool stop = false;
  pid_t group = 0;
  // A shell that ended while a stop was asked for: what it started may still live in its group.
  pid_t ended_group = 0;
  std::atomic<bool> finished{false};

  bool StopRequested() {
    std::lock_guard lock(mutex);
    return stop;
  }

  void Signal(int signal) {
    std::lock_guard lock(mutex);
    if (group > 0) ::kill(-group, signal);
  }
};

// Globals rather than function statics, so that they outlive the shutdown run from atexit.
Control control;
Music::info_t info;
SDL::Thread music;

// The thread still holds its handle until Reset joins it; this ends the player at process exit.
struct JoinAtExit {
  ~JoinAtExit() { Music::Reset(); }
} join_at_exit;

// The command in a new shell whose process group holds it and all it starts. The signal mask
// and handlers of this thread are not passed on, so the player can be stopped.
int RunOnce(const std::string& command) {
  pid_t pid = 0;
  {
    std::lock_guard lock(control.mutex);
    if (control.stop) return -1;
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGALRM, SIGCHLD}) sigaddset(&defaults, signal);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char arg0[] = "sh";
    char arg1[] = "-c";
    std::string text = command;
    char* argv[] = {arg0, arg1, text.data(), nullptr};
    const int error = posix_spawn(&pid, kShell, nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (error != 0) return -1;
    control.group = pid;
  }
  int status = -1;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::lock_guard lock(control.mutex);
  control.group = 0;
  if (control.stop) control.ended_group = pid;
  return status;
}

// Whether a process of the group still runs. Members that have already ended may stay in the
// group as zombies until the system reaps them, so they are told apart through /proc; without
// /proc every member counts as running.
bool GroupRuns(pid_t group) {
  if (::kill(-group, 0) != 0) return false;
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator entry("/proc", error);
  if (error) return true;
  for (; entry != fs::directory_iterator(); entry.increment(error)) {
    if (error) return true;
    const std::string name = entry->path().filename().string();
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
    const std::optional<Music::ProcessState> process = Music::ReadProcessState((entry->path() / "stat").string());
    if (process && process->group == group && process->state != 'Z' && process->state != 'X') return true;
  }
  return false;
}

// Right after its shell was reaped the group id is still unused by others: it stays reserved while
// any member lives. Members get the grace left to end by themselves, then they are killed.
void EndGroup(pid_t group, std::chrono::steady_clock::time_point deadline) {
  while (GroupRuns(group) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kStopPoll);
  if (GroupRuns(group)) ::kill(-group, SIGKILL);
}
}  // namespace

int callbackPlayMusic(void* record) {
  int status = -1;
  if (record && ::access(kShell, X_OK) == 0) {
    const auto& played = *static_cast<const Music::info_t*>(record);
    status = RunOnce(played.command);
    while (played.loop && !control.StopRequested()) {
      std::this_thread::sleep_for(kLoopPause);
      status = RunOnce(played.command);
    }
  }
  control.finished = true;
  return status;
}

void Music::Play(const char* command, bool loop) {
  const std::string text = command ? command : "";
  if (music.IsRun()) {
    if (text == info.command) return;
    Reset();
  }
  info.command = text;
  info.loop = loop;
  control.finished = false;
  music.Create(callbackPlayMusic, &info);
}

bool Music::isPlaying() { return music.IsRun(); }

void Music::Reset() {
  if (!music.IsRun()) return;
  {
    std::lock_guard lock(control.mutex);
    control.stop = true;
  }
  control.Signal(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kStopGrace;
  while (!control.finished && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kStopPoll);
  if (!control.finished) control.Signal(SIGKILL);
  music.Wait();
  std::lock_guard lock(control.mutex);
  if (control.ended_group > 0) EndGroup(control.ended_group, deadline);
  control.ended_group = 0;
  control.stop = false;
}

int Music::Volume(int16_t) { return 0; }

std::optional<Music::ProcessState> Music::ReadProcessState(const std::string& stat_path) {
  std::vector<uint8_t> bytes;
  if (!System::LoadFile(bytes, stat_path, kMaxStatLine, System::Origin::kKernel)) return std::nullopt;
  const std::string stat(bytes.begin(), bytes.end());
  // The command name in brackets may hold blanks; the state, parent and group follow it.
  const size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(name_end + 1));
  ProcessState process;
  long parent = 0;
  if (!(fields >> process.state >> parent >> process.group)) return std::nullopt;
  return process;
}

std::string Music::QuoteForShell(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  quoted += '\'';
  return quoted;
}
