#include "support/scripted_input.h"

#include "engine/local_event.h"
#include "support/virtual_sdl.h"

namespace ScriptedInput {
namespace {
SDL_Event KeyEvent(SDLKey key, SDLMod mod, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.type = event.type;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event ButtonEvent(int x, int y, uint8_t button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.type = event.type;
  event.button.button = button;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = static_cast<Uint16>(x);
  event.button.y = static_cast<Uint16>(y);
  return event;
}
}  // namespace

void Event(const SDL_Event& event) {
  VirtualSdl::Push(event);
  // The loop itself ends its pass after a wheel step.
  const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  if (!button || (event.button.button != SDL_BUTTON_WHEELUP && event.button.button != SDL_BUTTON_WHEELDOWN))
    VirtualSdl::EndPass();
}

void KeyDown(SDLKey key, SDLMod mod) { Event(KeyEvent(key, mod, true)); }

void KeyUp(SDLKey key, SDLMod mod) { Event(KeyEvent(key, mod, false)); }

void Key(SDLKey key, SDLMod mod) {
  KeyDown(key, mod);
  KeyUp(key, mod);
}

void MouseMove(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Uint16>(x);
  event.motion.y = static_cast<Uint16>(y);
  Event(event);
}

void MousePress(int x, int y, uint8_t button) { Event(ButtonEvent(x, y, button, true)); }

void MouseRelease(int x, int y, uint8_t button) { Event(ButtonEvent(x, y, button, false)); }

void Click(int x, int y, uint8_t button) {
  MouseMove(x, y);
  MousePress(x, y, button);
  MouseRelease(x, y, button);
}

void Wheel(int x, int y, bool up) {
  const uint8_t button = up ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
  MouseMove(x, y);
  MousePress(x, y, button);
  MouseRelease(x, y, button);
}

void JoystickButton(uint8_t button, bool pressed) {
  SDL_Event event{};
  event.type = pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  event.jbutton.type = event.type;
  event.jbutton.button = button;
  event.jbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  Event(event);
}

void JoystickAxis(uint8_t axis, int16_t value) {
  SDL_Event event{};
  event.type = SDL_JOYAXISMOTION;
  event.jaxis.type = SDL_JOYAXISMOTION;
  event.jaxis.axis = axis;
  event.jaxis.value = value;
  Event(event);
}

void CloseWindow() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  event.quit.type = SDL_QUIT;
  Event(event);
}

void Idle(int passes) {
  for (int i = 0; i < passes; ++i) VirtualSdl::EndPass();
}

void Reset() {
  VirtualSdl::Reset();
  LocalEvent& le = LocalEvent::Get();
  le.SetGlobalFilterMouseEvents(nullptr);
  le.SetGlobalFilterKeysEvents(nullptr);
  le.SetMouseOffsetX(0);
  le.SetMouseOffsetY(0);
  le.SetTapDelayForRightClick(0);
  le.SetTapMode(false);
  le.ResetModes(0xFFFF);
  // A release of no button puts the pointer at (0, 0) and forgets the button; a pass with its
  // sleep starts the loop's rest afresh.
  VirtualSdl::Push(ButtonEvent(0, 0, 0, false));
  le.HandleEvents();
  le.ResetPressLeft();
  le.ResetPressMiddle();
  le.ResetPressRight();
  le.ResetReleaseLeft();
  le.ResetReleaseMiddle();
  le.ResetReleaseRight();
  VirtualSdl::Reset();
}
}  // namespace ScriptedInput
