#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

// The test programs link SDL_GetTicks, SDL_Delay, SDL_PollEvent, SDL_PeepEvents, SDL_ListModes and
// SDL_GetVideoInfo through these: time only passes when the game sleeps, and events come from a
// script, one per poll. A script that runs dry fails the test instead of hanging.
// A peek sees the events up to the end of the current pass, as SDL's queue holds them.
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

// Asked for more input whenever a poll finds the script empty: it pushes the next events, or
// nothing to let the script run dry. An empty function takes the source away.
void SetSource(std::function<void()> source);
// The longest the game may sleep between two polls, in virtual ms, before the test fails as hung;
// 0 for no limit.
void SetSleepLimit(uint32_t ms);

// An answer of SDL_ListModes: the modes listed, any size (SDL's -1) or none at all (null).
struct ModeList {
  enum Kind { kListed, kAnySize, kNone };
  Kind kind = kAnySize;
  std::vector<SDL_Rect> modes;
};

// While it lives, SDL tells what such a screen tells before its first mode is set: SDL_ListModes answers
// `full_screen` when SDL_FULLSCREEN is asked and `window` otherwise, SDL_GetVideoInfo the desktop's size
// (0 x 0 where SDL does not say). SDL's own answers come back when it goes.
class ToldScreen {
 public:
  ToldScreen(ModeList full_screen, ModeList window, uint16_t desktop_w, uint16_t desktop_h);
  ~ToldScreen();
  ToldScreen(const ToldScreen&) = delete;
  ToldScreen& operator=(const ToldScreen&) = delete;
};
}  // namespace VirtualSdl
