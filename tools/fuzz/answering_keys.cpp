// The fuzz programs link SDL_PollEvent and SDL_PumpEvents through here (-Wl,--wrap=...). SDL's own queue
// comes first; when it is empty, the game finds a key that answers whatever dialog waits, since no player
// sits at a fuzz target to close one. Every read of input may also find the close request that a walk of
// days asks for.

#include <SDL.h>

#include <array>
#include <cstddef>

#include "fuzz_support.h"

extern "C" int __real_SDL_PollEvent(SDL_Event* event);
extern "C" void __real_SDL_PumpEvents();

namespace {
struct AnswerKey {
  Uint8 type;
  SDLKey key;
};

// One per pass of the game's event loop, in turn: Return takes a dialog's first button, Escape closes
// the screens that take no Return, and A hands a battle that waits for the human to the computer.
// clang-format off
constexpr std::array<AnswerKey, 6> kAnswerKeys = {{
    {SDL_KEYDOWN, SDLK_RETURN},
    {SDL_KEYUP,   SDLK_RETURN},
    {SDL_KEYDOWN, SDLK_ESCAPE},
    {SDL_KEYUP,   SDLK_ESCAPE},
    {SDL_KEYDOWN, SDLK_a},
    {SDL_KEYUP,   SDLK_a},
}};
// clang-format on

struct Answering {
  std::size_t next = 0;
  bool given_this_pass = false;
};

Answering& State() {
  static Answering answering;
  return answering;
}
}  // namespace

extern "C" int __wrap_SDL_PollEvent(SDL_Event* event) {
  Fuzz::CloseWhenDue();
  if (__real_SDL_PollEvent(event) != 0) return 1;
  Answering& answering = State();
  // The poll after an answer finds the queue empty, which ends the pass as it would after a real key.
  if (answering.given_this_pass) {
    answering.given_this_pass = false;
    return 0;
  }
  if (event == nullptr) return 1;
  const AnswerKey& answer = kAnswerKeys[answering.next];
  answering.next = (answering.next + 1) % kAnswerKeys.size();
  answering.given_this_pass = true;
  *event = SDL_Event{};
  event->key.type = answer.type;
  event->key.state = answer.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event->key.keysym.sym = answer.key;
  return 1;
}

extern "C" void __wrap_SDL_PumpEvents() {
  Fuzz::CloseWhenDue();
  __real_SDL_PumpEvents();
}

void Fuzz::ResetAnswers() { State() = Answering{}; }
