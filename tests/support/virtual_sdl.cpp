#include "support/virtual_sdl.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <utility>

namespace {
// An event of type SDL_NOEVENT in the script marks the end of a pass: the poll
// that meets it finds the queue empty.
struct Script {
  uint32_t now = 0;
  std::deque<SDL_Event> events;
  int mouse_x = 0;
  int mouse_y = 0;
  uint8_t mouse_buttons = 0;
  uint32_t idle_polls = 0;
  uint32_t idle_limit = 100000;
  std::function<void()> source;
  uint32_t last_poll = 0;
  uint32_t sleep_limit = 0;
};

Script& State() {
  static Script script;
  return script;
}

// What a ToldScreen answers, with SDL's null-ended lists of pointers to its modes.
struct Told {
  bool active = false;
  VirtualSdl::ModeList full_screen;
  VirtualSdl::ModeList window;
  std::vector<SDL_Rect*> full_screen_list;
  std::vector<SDL_Rect*> window_list;
  uint16_t desktop_w = 0;
  uint16_t desktop_h = 0;
  SDL_VideoInfo info{};
};

Told& ToldState() {
  static Told told;
  return told;
}

SDL_Rect** Answer(VirtualSdl::ModeList& answer, std::vector<SDL_Rect*>& list) {
  switch (answer.kind) {
    case VirtualSdl::ModeList::kAnySize:
      return reinterpret_cast<SDL_Rect**>(-1);
    case VirtualSdl::ModeList::kNone:
      return nullptr;
    case VirtualSdl::ModeList::kListed:
      break;
  }
  list.clear();
  for (SDL_Rect& mode : answer.modes) list.push_back(&mode);
  list.push_back(nullptr);
  return list.data();
}
}  // namespace

extern "C" {
uint32_t __wrap_SDL_GetTicks() { return State().now; }

void __wrap_SDL_Delay(uint32_t ms) {
  Script& script = State();
  script.now += ms;
  if (script.sleep_limit != 0 && script.now - script.last_poll > script.sleep_limit) {
    ADD_FAILURE() << "the game slept " << script.now - script.last_poll << " ms without asking for input";
    script.last_poll = script.now;
    throw std::runtime_error("the game hangs");
  }
}

int __wrap_SDL_PollEvent(SDL_Event* event) {
  Script& script = State();
  script.last_poll = script.now;
  if (script.events.empty() && script.source) script.source();
  if (script.events.empty()) {
    if (++script.idle_polls > script.idle_limit) {
      ADD_FAILURE() << "the input script ran dry";
      throw std::runtime_error("input script ran dry");
    }
    return 0;
  }
  script.idle_polls = 0;
  const SDL_Event next = script.events.front();
  if (next.type == SDL_NOEVENT) {
    script.events.pop_front();
    return 0;
  }
  if (event == nullptr) return 1;
  script.events.pop_front();
  switch (next.type) {
    case SDL_MOUSEMOTION:
      script.mouse_x = next.motion.x;
      script.mouse_y = next.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      script.mouse_x = next.button.x;
      script.mouse_y = next.button.y;
      if (next.button.button == 0 || next.button.button > 8)
        break;
      else if (next.button.state == SDL_PRESSED)
        script.mouse_buttons |= SDL_BUTTON(next.button.button);
      else
        script.mouse_buttons &= static_cast<uint8_t>(~SDL_BUTTON(next.button.button));
      break;
    default:
      break;
  }
  // SDL runs its event filter as events enter the queue; a dropped event
  // never reaches the game.
  if (SDL_EventFilter filter = SDL_GetEventFilter(); filter && filter(&next) == 0) return __wrap_SDL_PollEvent(event);
  *event = next;
  return 1;
}

// Peeks at or takes the events of the given types up to the end of the current pass.
int __wrap_SDL_PeepEvents(SDL_Event* events, int numevents, SDL_eventaction action, Uint32 mask) {
  if (action == SDL_ADDEVENT) {
    ADD_FAILURE() << "the script does not take events from the game";
    return -1;
  }
  std::deque<SDL_Event>& queue = State().events;
  int found = 0;
  for (auto it = queue.begin(); it != queue.end() && it->type != SDL_NOEVENT && found < numevents;) {
    if ((SDL_EVENTMASK(it->type) & mask) == 0) {
      ++it;
      continue;
    }
    if (events != nullptr) events[found] = *it;
    ++found;
    it = action == SDL_GETEVENT ? queue.erase(it) : std::next(it);
  }
  return found;
}

// Where the script last put the pointer; linked in place of SDL's own when
// the test program wraps it.
uint8_t __wrap_SDL_GetMouseState(int* x, int* y) { return VirtualSdl::MouseState(x, y); }

SDL_Rect** __real_SDL_ListModes(SDL_PixelFormat* format, Uint32 flags);
const SDL_VideoInfo* __real_SDL_GetVideoInfo();

SDL_Rect** __wrap_SDL_ListModes(SDL_PixelFormat* format, Uint32 flags) {
  Told& told = ToldState();
  if (!told.active) return __real_SDL_ListModes(format, flags);
  return (flags & SDL_FULLSCREEN) != 0 ? Answer(told.full_screen, told.full_screen_list)
                                       : Answer(told.window, told.window_list);
}

const SDL_VideoInfo* __wrap_SDL_GetVideoInfo() {
  Told& told = ToldState();
  if (!told.active) return __real_SDL_GetVideoInfo();
  const SDL_VideoInfo* real = __real_SDL_GetVideoInfo();
  told.info = real != nullptr ? *real : SDL_VideoInfo{};
  told.info.current_w = told.desktop_w;
  told.info.current_h = told.desktop_h;
  return &told.info;
}
}

namespace VirtualSdl {
void Reset() { State() = Script{}; }
uint32_t Now() { return State().now; }
void Advance(uint32_t ms) { State().now += ms; }
void Push(const SDL_Event& event) { State().events.push_back(event); }
size_t Pending() { return State().events.size(); }
void SetIdleLimit(uint32_t polls) { State().idle_limit = polls; }
void SetSource(std::function<void()> source) { State().source = std::move(source); }
void SetSleepLimit(uint32_t ms) { State().sleep_limit = ms; }

void SetPointer(int x, int y) {
  State().mouse_x = x;
  State().mouse_y = y;
}

uint8_t MouseState(int* x, int* y) {
  if (x) *x = State().mouse_x;
  if (y) *y = State().mouse_y;
  return State().mouse_buttons;
}

ToldScreen::ToldScreen(ModeList full_screen, ModeList window, uint16_t desktop_w, uint16_t desktop_h) {
  Told& told = ToldState();
  told = Told{};
  told.active = true;
  told.full_screen = std::move(full_screen);
  told.window = std::move(window);
  told.desktop_w = desktop_w;
  told.desktop_h = desktop_h;
}

ToldScreen::~ToldScreen() { ToldState() = Told{}; }

void EndPass() {
  SDL_Event marker{};
  marker.type = SDL_NOEVENT;
  Push(marker);
}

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
