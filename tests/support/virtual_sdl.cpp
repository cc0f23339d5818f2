#include "support/virtual_sdl.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
struct Script {
  uint32_t now = 0;
  std::deque<SDL_Event> events;
  uint32_t idle_polls = 0;
  uint32_t idle_limit = 100000;
};

Script& State() {
  static Script script;
  return script;
}
}  // namespace

extern "C" {
uint32_t __wrap_SDL_GetTicks() { return State().now; }

void __wrap_SDL_Delay(uint32_t ms) { State().now += ms; }

int __wrap_SDL_PollEvent(SDL_Event* event) {
  Script& script = State();
  if (script.events.empty()) {
    if (++script.idle_polls > script.idle_limit) {
      ADD_FAILURE() << "the input script ran dry";
      throw std::runtime_error("input script ran dry");
    }
    return 0;
  }
  script.idle_polls = 0;
  if (event) {
    *event = script.events.front();
    script.events.pop_front();
  }
  return 1;
}
}

namespace VirtualSdl {
void Reset() { State() = Script{}; }
uint32_t Now() { return State().now; }
void Advance(uint32_t ms) { State().now += ms; }
void Push(const SDL_Event& event) { State().events.push_back(event); }
size_t Pending() { return State().events.size(); }
void SetIdleLimit(uint32_t polls) { State().idle_limit = polls; }

void PushKey(SDLKey key, SDLMod mod) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  Push(event);
  event.type = SDL_KEYUP;
  event.key.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  Push(event);
}

void PushMouseMove(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Uint16>(x);
  event.motion.y = static_cast<Uint16>(y);
  Push(event);
}

void PushClick(int x, int y, uint8_t button) {
  PushMouseMove(x, y);
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.state = SDL_PRESSED;
  event.button.x = static_cast<Uint16>(x);
  event.button.y = static_cast<Uint16>(y);
  Push(event);
  event.type = SDL_MOUSEBUTTONUP;
  event.button.type = SDL_MOUSEBUTTONUP;
  event.button.state = SDL_RELEASED;
  Push(event);
}
}  // namespace VirtualSdl
