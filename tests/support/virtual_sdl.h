#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>

// The test programs link SDL_GetTicks, SDL_Delay and SDL_PollEvent through
// these: time only passes when the game sleeps, and events come from a script,
// one per poll. A script that runs dry fails the test instead of hanging.
namespace VirtualSdl {
void Reset();
uint32_t Now();
void Advance(uint32_t ms);

void Push(const SDL_Event& event);
void PushKey(SDLKey key, SDLMod mod = KMOD_NONE);
void PushMouseMove(int x, int y);
void PushClick(int x, int y, uint8_t button = SDL_BUTTON_LEFT);
size_t Pending();

// How many polls may find the script empty before the test fails.
void SetIdleLimit(uint32_t polls);
}  // namespace VirtualSdl
