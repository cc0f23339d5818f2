#include "engine/sdl_system.h"

#include <SDL.h>

#include <cstdio>

#include "engine/mixer.h"

_SDL_Joystick* SDL::g_joy = nullptr;

namespace {
constexpr int kKeyRepeatDelay = 500;
constexpr int kKeyRepeatInterval = 30;
}  // namespace

bool SDL::Init(uint32_t flags) {
  if (SDL_Init(flags) < 0) {
    std::fprintf(stderr, "SDL::Init: error: %s\n", SDL_GetError());
    return false;
  }
  if (SDL_NumJoysticks() > 0) {
    g_joy = SDL_JoystickOpen(0);
    if (!g_joy) std::fprintf(stderr, "SDL::Init: error: %s\n", SDL_GetError());
  }
  // A mixer that cannot open leaves the game running without sound.
  if (flags & SDL_INIT_AUDIO) Mixer::Init();
  SDL_EnableKeyRepeat(kKeyRepeatDelay, kKeyRepeatInterval);
  return true;
}

void SDL::Quit() {
  if (g_joy) {
    SDL_JoystickClose(g_joy);
    g_joy = nullptr;
  }
  if (SubSystem(SDL_INIT_AUDIO)) Mixer::Quit();
  SDL_Quit();
}

bool SDL::SubSystem(uint32_t flags) { return SDL_WasInit(flags) != 0; }

void SDL::Thread::Create(int (*fn)(void*), void* arg) { thread_ = SDL_CreateThread(fn, arg); }

int SDL::Thread::Wait() {
  int status = 0;
  if (thread_) {
    SDL_WaitThread(thread_, &status);
    thread_ = nullptr;
  }
  return status;
}

void SDL::Thread::Kill() {
  if (thread_) {
    SDL_KillThread(thread_);
    thread_ = nullptr;
  }
}

uint32_t SDL::Thread::GetID() const { return thread_ ? SDL_GetThreadID(thread_) : 0; }

SDL::Mutex::Mutex(bool create) : mutex_(create ? SDL_CreateMutex() : nullptr) {}

SDL::Mutex::~Mutex() {
  if (mutex_) SDL_DestroyMutex(mutex_);
}

void SDL::Mutex::Create() {
  if (mutex_) SDL_DestroyMutex(mutex_);
  mutex_ = SDL_CreateMutex();
}

bool SDL::Mutex::Lock() const { return mutex_ && SDL_mutexP(mutex_) == 0; }

bool SDL::Mutex::Unlock() const { return mutex_ && SDL_mutexV(mutex_) == 0; }

namespace {
// SDL's timer thread wakes every millisecond for as long as the timer subsystem is up, so the
// subsystem is brought up with the first running timer and taken down with the last one, unless
// someone else had brought it up. Timers are run and removed on the main thread only.
int running_timers = 0;
bool timers_brought_up = false;

bool BringUpTimers() {
  if (SDL_WasInit(SDL_INIT_TIMER)) return true;
  if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return false;
  timers_brought_up = true;
  return true;
}

void TakeDownTimers() {
  if (running_timers > 0 || !timers_brought_up) return;
  timers_brought_up = false;
  if (SDL_WasInit(SDL_INIT_TIMER)) SDL_QuitSubSystem(SDL_INIT_TIMER);
}
}  // namespace

void SDL::Timer::Run(uint32_t interval, Callback callback, void* arg) {
  Remove();
  if (!BringUpTimers()) {
    std::fprintf(stderr, "SDL::Timer::Run: error: %s\n", SDL_GetError());
    return;
  }
  id_ = SDL_AddTimer(interval, callback, arg);
  if (id_)
    ++running_timers;
  else
    TakeDownTimers();
}

void SDL::Timer::Remove() {
  if (!id_) return;
  SDL_RemoveTimer(id_);
  id_ = nullptr;
  --running_timers;
  TakeDownTimers();
}

void SDL::Time::Start() { start_ = stop_ = SDL_GetTicks(); }

void SDL::Time::Stop() { stop_ = SDL_GetTicks(); }

void SDL::Time::Print(const char* header) const {
  std::fprintf(stderr, "%s%u ms\n", header ? header : "time: ", Get());
}
