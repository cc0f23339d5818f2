#pragma once

#include <cstdint>

struct _SDL_Joystick;
struct SDL_Thread;
struct SDL_mutex;
struct _SDL_TimerID;

// SDL's process-wide services: start-up and shut-down, threads, mutexes, timers and a stopwatch.
namespace SDL {
// The opened joystick, null when none.
extern _SDL_Joystick* g_joy;

// SDL with the given subsystem flags, the first joystick, the mixer when audio is asked for,
// and key repeat. False, with a message, when SDL does not start.
bool Init(uint32_t flags);
void Quit();
// True when any of the subsystems is initialised.
bool SubSystem(uint32_t flags);

class Thread {
 public:
  Thread() = default;
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  ~Thread() { Kill(); }

  void Create(int (*fn)(void*), void* arg);
  // The thread's exit status; 0 without a thread.
  int Wait();
  // Ends the thread at once: it must hold none of the system's locks.
  void Kill();
  uint32_t GetID() const;
  // A thread that has returned still runs until Wait or Kill.
  bool IsRun() const { return GetID() != 0; }

 private:
  SDL_Thread* thread_ = nullptr;
};

class Mutex {
 public:
  explicit Mutex(bool create = true);
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;
  ~Mutex();

  void Create();
  bool Lock() const;
  bool Unlock() const;

 private:
  SDL_mutex* mutex_ = nullptr;
};

// The callback runs on SDL's timer thread: it must not draw or touch the main thread's state
// unsynchronised. It returns the next interval in ms.
class Timer {
 public:
  using Callback = uint32_t (*)(uint32_t interval, void* arg);

  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  // Removes the timer, so its callback never fires on a destroyed owner.
  ~Timer() { Remove(); }

  // Replaces a running timer.
  void Run(uint32_t interval, Callback callback, void* arg);
  void Remove();
  bool IsValid() const { return id_ != nullptr; }

 private:
  _SDL_TimerID* id_ = nullptr;
  // SDL's quits before the timer ran: one that SDL::Quit has ended since is only forgotten.
  uint32_t quits_ = 0;
};

// A millisecond stopwatch over SDL's tick counter.
class Time {
 public:
  void Start();
  void Stop();
  // Stop minus start; 0 when the counter wrapped in between.
  uint32_t Get() const { return stop_ > start_ ? stop_ - start_ : 0; }
  void Print(const char* header = nullptr) const;

 private:
  uint32_t start_ = 0;
  uint32_t stop_ = 0;
};
}  // namespace SDL
