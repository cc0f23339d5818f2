#pragma once

#include <SDL.h>

#include <cstdint>

// Input scripted the way the game's event loop takes it: LocalEvent drains
// the queue on each pass, so every event here is a pass of its own (a key
// down and up in one pass would be lost). Runs on top of VirtualSdl.
namespace ScriptedInput {
// One event, then the end of its pass.
void Event(const SDL_Event& event);
void KeyDown(SDLKey key, SDLMod mod = KMOD_NONE);
void KeyUp(SDLKey key, SDLMod mod = KMOD_NONE);
// Down, then up: two passes.
void Key(SDLKey key, SDLMod mod = KMOD_NONE);
void MouseMove(int x, int y);
void MousePress(int x, int y, uint8_t button = SDL_BUTTON_LEFT);
void MouseRelease(int x, int y, uint8_t button = SDL_BUTTON_LEFT);
// Move there, press, release: three passes.
void Click(int x, int y, uint8_t button = SDL_BUTTON_LEFT);
// Move there, then one wheel step (its press and its release): three passes.
void Wheel(int x, int y, bool up);
void JoystickButton(uint8_t button, bool pressed);
void JoystickAxis(uint8_t axis, int16_t value);
// The window's close request.
void CloseWindow();
// Passes that bring nothing.
void Idle(int passes = 1);

// An empty script and a fresh clock, and the input state back at rest: no
// modes, no callbacks, no offset, default tap delay, no button, pointer at
// (0, 0) and the remembered presses and releases off the screen. The last
// key value stays.
void Reset();
}  // namespace ScriptedInput
