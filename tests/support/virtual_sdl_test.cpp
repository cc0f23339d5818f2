/*
 * Checks that the SDL calls a test program makes are answered from the VirtualSdl script and
 * clock, which outlive a test, so that each test starts with Reset.
 */
#include "support/virtual_sdl.h"

#include <gtest/gtest.h>

TEST(VirtualSdl, TimePassesOnlyWhenTheGameSleeps) {
  VirtualSdl::Reset();
  const uint32_t start = SDL_GetTicks();
  SDL_Delay(25);
  EXPECT_EQ(SDL_GetTicks(), start + 25);
}

TEST(VirtualSdl, EventsArriveOnePerPollInScriptOrder) {
  VirtualSdl::Reset();
  VirtualSdl::PushKey(SDLK_a);
  SDL_Event event;
  ASSERT_EQ(SDL_PollEvent(&event), 1);
  EXPECT_EQ(event.type, SDL_KEYDOWN);
  ASSERT_EQ(SDL_PollEvent(&event), 1);
  EXPECT_EQ(event.type, SDL_KEYUP);
  EXPECT_EQ(SDL_PollEvent(&event), 0);
}

TEST(VirtualSdl, APeekSeesTheCurrentPassAndTakesOnlyTheTypesAsked) {
  VirtualSdl::Reset();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  VirtualSdl::PushKey(SDLK_a);
  VirtualSdl::Push(quit);
  VirtualSdl::EndPass();
  VirtualSdl::Push(quit);
  SDL_Event taken[2];
  EXPECT_EQ(SDL_PeepEvents(taken, 2, SDL_PEEKEVENT, SDL_QUITMASK), 1) << "the second quit comes in a later pass";
  // The key's two events stand ahead of the quit, so this takes from the middle of the script and
  // must leave them in place.
  EXPECT_EQ(SDL_PeepEvents(taken, 2, SDL_GETEVENT, SDL_QUITMASK), 1);
  EXPECT_EQ(taken[0].type, SDL_QUIT);
  EXPECT_EQ(SDL_PeepEvents(taken, 2, SDL_PEEKEVENT, SDL_QUITMASK), 0);
  EXPECT_EQ(VirtualSdl::Pending(), 4u) << "the key's two events, the pass end and the later quit";
  // Drops the four entries still waiting.
  VirtualSdl::Reset();
}
