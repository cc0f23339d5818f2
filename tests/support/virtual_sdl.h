#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>

// The test programs link SDL_GetTicks, SDL_Delay and SDL_PollEvent through
// these: time only passes when the game sleeps, and events come from a script,
// one per poll. A script that runs dry fails the test instead of hanging.
// The events pass SDL's event filter as they are taken, and the pointer
// position follows them (SDL_GetMouseState, when the test program wraps it).
namespace VirtualSdl {
void Reset();
uint32_t Now();
void Advance(uint32_t ms);

void Push(const SDL_Event& event);
void PushKey(SDLKey key, SDLMod mod = KMOD_NONE);
void PushMouseMove(int x, int y);
void PushClick(int x, int y, uint8_t button = SDL_BUTTON_LEFT);
// Ends a pass of the game's event loop: the next poll finds the queue empty.
void EndPass();
// Scripted events and pass ends not yet taken.
size_t Pending();

// The pointer position and button mask that the script has reached, as
// SDL_GetMouseState answers them when the test program wraps it.
uint8_t MouseState(int* x, int* y);
// The pointer rests there before any event, as a mouse over a window that has just opened.
void SetPointer(int x, int y);

// How many polls may find the script empty before the test fails.
void SetIdleLimit(uint32_t polls);
}  // namespace VirtualSdl
