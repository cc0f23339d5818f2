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
