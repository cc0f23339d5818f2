/*
 * Tests the SDL wrappers for time, timers, start and stop, threads and mutexes. Time is measured
 * on a virtual clock that the test advances itself, whereas timers fire on SDL's own thread in
 * real time, so their tests sleep and count calls in atomics. Timers also start the timer
 * subsystem when they need it and stop it after the last one, unless it was asked for separately.
 * Tests that call SDL::Init() pair it with SDL::Quit() so that the next one starts from a closed
 * library.
 */
#include "engine/sdl_system.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/mixer.h"
#include "support/virtual_sdl.h"

namespace {
uint32_t Count(uint32_t interval, void* arg) {
  ++*static_cast<std::atomic<int>*>(arg);
  // The returned value is the next interval, so the timer repeats; 0 would end it.
  return interval;
}

// SDL's timer thread runs on real time, not on the test clock.
void WaitReal(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Sets an environment variable for one scope and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before setenv(), which may invalidate the pointer from getenv(). An empty optional
    // means the variable was unset, which differs from set but empty.
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (previous_)
      setenv(name_, previous_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Keeps the caller's pointer, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

class SdlTimer : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SDL::Init(SDL_INIT_TIMER | SDL_INIT_JOYSTICK)); }
  void TearDown() override { SDL::Quit(); }
};
}  // namespace

TEST(SdlTime, MeasuresTicksAndGivesZeroAcrossAWrap) {
  VirtualSdl::Reset();
  SDL::Time time;
  time.Start();
  EXPECT_EQ(time.Get(), 0u);
  VirtualSdl::Advance(100);
  time.Stop();
  EXPECT_EQ(time.Get(), 100u);
  VirtualSdl::Advance(50);
  time.Stop();
  EXPECT_EQ(time.Get(), 150u);

  testing::internal::CaptureStderr();
  time.Print();
  time.Print("delay: ");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "time: 150 ms\ndelay: 150 ms\n");

  VirtualSdl::Advance(0xFFFFFFF0u - VirtualSdl::Now());
  time.Start();
  // 0xFFFFFFF0 + 0x20 wraps to 0x10, so the stop lies before the start and the result is 0.
  VirtualSdl::Advance(0x20);
  time.Stop();
  EXPECT_EQ(time.Get(), 0u);
  VirtualSdl::Reset();
}

TEST_F(SdlTimer, InitWithoutAJoystickSucceeds) {
  EXPECT_TRUE(SDL::SubSystem(SDL_INIT_TIMER));
  EXPECT_FALSE(SDL::SubSystem(SDL_INIT_CDROM));
  if (SDL_NumJoysticks() == 0) {
    EXPECT_EQ(SDL::g_joy, nullptr);
  }
}

TEST_F(SdlTimer, RunningAgainReplacesTheTimer) {
  std::atomic<int> first{0}, second{0};
  SDL::Timer timer;
  EXPECT_FALSE(timer.IsValid());
  timer.Run(10, Count, &first);
  timer.Run(10, Count, &second);
  EXPECT_TRUE(timer.IsValid());
  WaitReal(150);
  timer.Remove();
  EXPECT_FALSE(timer.IsValid());
  // The first timer was replaced before its 10 ms had passed, so its counter never moved.
  EXPECT_EQ(first, 0);
  EXPECT_GT(second, 0);
  const int fired = second;
  WaitReal(60);
  EXPECT_EQ(second, fired);
}

TEST_F(SdlTimer, ADroppedTimerNeverFiresAgain) {
  std::atomic<int> count{0};
  {
    SDL::Timer timer;
    timer.Run(10, Count, &count);
    WaitReal(60);
  }
  // The block has destroyed the timer. A call after this point would still write to count through
  // the pointer given to Run().
  const int fired = count;
  WaitReal(60);
  EXPECT_EQ(count, fired);
}

TEST(SdlTimerSubsystem, IsUpOnlyWhileATimerRunsUnlessItWasAskedFor) {
  ASSERT_TRUE(SDL::Init(SDL_INIT_JOYSTICK));
  EXPECT_FALSE(SDL::SubSystem(SDL_INIT_TIMER));
  std::atomic<int> count{0};
  {
    SDL::Timer first;
    SDL::Timer second;
    first.Run(10, Count, &count);
    EXPECT_TRUE(SDL::SubSystem(SDL_INIT_TIMER));
    second.Run(10, Count, &count);
    // The second timer still needs the subsystem, so removing the first must not shut it down.
    first.Remove();
    EXPECT_TRUE(SDL::SubSystem(SDL_INIT_TIMER));
    WaitReal(60);
    EXPECT_GT(count, 0);
  }
  EXPECT_FALSE(SDL::SubSystem(SDL_INIT_TIMER));

  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
  {
    SDL::Timer timer;
    timer.Run(10, Count, &count);
  }
  EXPECT_TRUE(SDL::SubSystem(SDL_INIT_TIMER));  // asked for by someone else: left up
  SDL::Quit();
}

TEST(SdlInit, StartsAndStopsTheMixerWithAudio) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(SDL::Init(SDL_INIT_TIMER | SDL_INIT_AUDIO));
  EXPECT_TRUE(SDL::SubSystem(SDL_INIT_AUDIO));
  EXPECT_TRUE(Mixer::isValid());
  SDL::Quit();
  EXPECT_FALSE(Mixer::isValid());
  EXPECT_FALSE(SDL::SubSystem(SDL_INIT_AUDIO));
}

TEST(SdlInit, FailureIsReported) {
  testing::internal::CaptureStderr();
  bool started = false;
  {
    const ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    // The block ends here to restore the driver variable before the checks run.
    started = SDL::Init(SDL_INIT_VIDEO);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  if (started) SDL::Quit();
  EXPECT_FALSE(started);
  // rfind() with position 0 tests for a prefix; the text behind it comes from SDL and may vary.
  EXPECT_EQ(err.rfind("SDL::Init: error: ", 0), 0u) << err;
}

TEST(SdlThread, WaitGivesTheExitStatus) {
  SDL::Thread thread;
  EXPECT_EQ(thread.Wait(), 0);
  EXPECT_FALSE(thread.IsRun());
  int status = 7;
  // The thread gets a pointer to the local status, which stays valid because Wait() returns before
  // the function ends.
  thread.Create([](void* arg) { return *static_cast<int*>(arg); }, &status);
  EXPECT_TRUE(thread.IsRun());
  EXPECT_EQ(thread.Wait(), 7);
  EXPECT_FALSE(thread.IsRun());
}

TEST(SdlThread, KillClearsTheHandle) {
  std::atomic<bool> done{false};
  SDL::Thread thread;
  thread.Create(
      [](void* arg) {
        *static_cast<std::atomic<bool>*>(arg) = true;
        return 0;
      },
      &done);
  while (!done) WaitReal(1);
  // By now the thread has set done and has nothing left but its return, so the kill can't
  // interrupt work or leave a lock held.
  thread.Kill();
  EXPECT_FALSE(thread.IsRun());
}

TEST(SdlMutex, LocksOnlyWhenMade) {
  // false creates no mutex, so Lock() and Unlock() report failure until Create() is called.
  SDL::Mutex none(false);
  EXPECT_FALSE(none.Lock());
  EXPECT_FALSE(none.Unlock());
  none.Create();
  EXPECT_TRUE(none.Lock());
  EXPECT_TRUE(none.Unlock());
  SDL::Mutex made;
  EXPECT_TRUE(made.Lock());
  EXPECT_TRUE(made.Unlock());
}
