/*
 * Feeds scripted SDL input to the shared LocalEvent object on a virtual clock and checks what each
 * pass of its event loop reports. A test queues input, runs a pass and then asks the predicates
 * about keys, mouse, wheel or joystick. Because passes handle queued input in steps, the number of
 * passes between two checks is part of what is tested. The timing tests read the virtual clock
 * before and after a pass to learn how long it slept. Other tests cover the global filter
 * callbacks, closing the window and minimising it.
 */
#include "engine/local_event.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/error.h"
#include "engine/mixer.h"
#include "support/scripted_input.h"
#include "support/virtual_sdl.h"

namespace {
class LocalEventTest : public ::testing::Test {
 protected:
  void SetUp() override { ScriptedInput::Reset(); }
  void TearDown() override { ScriptedInput::Reset(); }

  // One pass of a screen loop.
  LocalEvent& Pass() {
    le.HandleEvents();
    return le;
  }

  // Refers to one object that outlives the fixture, so a setting such as tap mode is not undone
  // when a test ends; a test that depends on a setting has to make it itself.
  LocalEvent& le = LocalEvent::Get();
};

// Collects what the two filter callbacks below receive. They are free functions, so the record
// sits at namespace scope and the test empties it before use.
struct Seen {
  std::vector<Point> moves;
  std::vector<std::pair<int32_t, uint16_t>> keys;
};
Seen seen;
void RecordMove(uint16_t x, uint16_t y) { seen.moves.emplace_back(x, y); }
void RecordKey(int32_t sym, uint16_t mod) { seen.keys.emplace_back(sym, mod); }
}  // namespace

// Right-hand modifiers are reported under the code of the left one: SDLK_RCTRL gives 306, which is
// SDLK_LCTRL, and SDLK_RSHIFT gives 304. Code that compares key values therefore needs to test for
// the left key alone.
TEST_F(LocalEventTest, KeysArriveAsOneCodeAndIgnoredKeysChangeNothing) {
  struct Row {
    SDLKey key;
    int32_t code;
  };
  // clang-format off
  const Row rows[] = {
      {SDLK_RETURN, 13},  {SDLK_BACKSPACE, 8}, {SDLK_a, 97},     {SDLK_KP5, 261},
      {SDLK_F12, 293},    {SDLK_PRINT, 316},   {SDLK_RCTRL, 306}, {SDLK_RSHIFT, 304},
      {SDLK_RALT, 308},   {SDLK_LALT, 308},    {SDLK_UP, 273},    {SDLK_DELETE, 127},
  };
  // clang-format on
  for (const Row& row : rows) {
    ScriptedInput::KeyDown(row.key);
    EXPECT_TRUE(Pass().KeyPress(row.code)) << row.key;
    EXPECT_EQ(le.KeyValue(), row.code);
    ScriptedInput::KeyUp(row.key);
    EXPECT_FALSE(Pass().KeyPress()) << row.key;
  }

  for (const SDLKey ignored : {SDLK_HOME, SDLK_BACKQUOTE, SDLK_INSERT, SDLK_F13, SDLK_CAPSLOCK, SDLK_LSUPER}) {
    ScriptedInput::KeyDown(ignored);
    EXPECT_FALSE(Pass().KeyPress()) << ignored;
    // SDLK_DELETE is the last row of the table above: an ignored key neither counts as a press nor
    // replaces the last key value. A row added after it changes the value expected here.
    EXPECT_EQ(le.KeyValue(), SDLK_DELETE);
  }
}

// A quick shifted tap arrives whole in one pass; by its end the shift is up, yet the letter was typed under it.
TEST_F(LocalEventTest, AKeysModifiersAreThoseHeldAtItsPress) {
  const auto key = [](std::uint8_t type, SDLKey sym, SDLMod mod) {
    SDL_Event event{};
    event.type = event.key.type = type;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
  };
  VirtualSdl::Push(key(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT));
  VirtualSdl::Push(key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
  VirtualSdl::Push(key(SDL_KEYUP, SDLK_a, KMOD_LSHIFT));
  VirtualSdl::Push(key(SDL_KEYUP, SDLK_LSHIFT, KMOD_NONE));
  // Closes the batch, so that all four events are handled by a single pass.
  VirtualSdl::EndPass();
  EXPECT_TRUE(Pass().KeyPress(SDLK_a));
  // The last event of the batch carries KMOD_NONE, so modifiers read at the end of the pass would
  // have lost the shift.
  EXPECT_NE(le.KeyMod() & KMOD_SHIFT, 0);

  ScriptedInput::Key(SDLK_b);
  EXPECT_TRUE(Pass().KeyPress(SDLK_b));
  EXPECT_EQ(le.KeyMod(), KMOD_NONE);
}

TEST_F(LocalEventTest, AKeyDownAndUpInOnePassIsAPressForThatPass) {
  VirtualSdl::PushKey(SDLK_ESCAPE);
  EXPECT_TRUE(Pass().KeyPress(SDLK_ESCAPE));
  EXPECT_FALSE(Pass().KeyPress());
  // The key value outlasts the press: KeyPress says whether there is a press now, KeyValue which
  // key was last.
  EXPECT_EQ(le.KeyValue(), SDLK_ESCAPE);

  // A press, then the release of a key held from before: the press is seen.
  ScriptedInput::KeyDown(SDLK_a);
  VirtualSdl::Push([] {
    SDL_Event event{};
    event.type = event.key.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_b;
    return event;
  }());
  VirtualSdl::Push([] {
    SDL_Event event{};
    event.type = event.key.type = SDL_KEYUP;
    event.key.keysym.sym = SDLK_a;
    return event;
  }());
  // The first pass below takes the press of a, the second takes b's press together with a's
  // release. That release must not cancel b's press. No release of b is queued, yet the third pass
  // reports no press.
  VirtualSdl::EndPass();
  EXPECT_TRUE(Pass().KeyPress(SDLK_a));
  EXPECT_TRUE(Pass().KeyPress(SDLK_b));
  EXPECT_FALSE(Pass().KeyPress());

  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_TRUE(Pass().KeyPress(SDLK_ESCAPE));
  EXPECT_FALSE(Pass().KeyPress());
}

TEST_F(LocalEventTest, JoystickButtonsAndAxesBecomeKeys) {
  ScriptedInput::JoystickButton(8, true);
  EXPECT_TRUE(Pass().KeyPress(SDLK_RETURN));
  ScriptedInput::JoystickButton(8, false);
  EXPECT_FALSE(Pass().KeyPress());
  ScriptedInput::JoystickButton(7, true);
  EXPECT_FALSE(Pass().KeyPress());
  // Button 7 stands for no key, so the last value is still the Return that button 8 gave.
  EXPECT_EQ(le.KeyValue(), SDLK_RETURN);

  // An axis counts as pushed only near its end: -32001 on axis 1 is up, while -20000 is not far
  // enough and ends the press.
  ScriptedInput::JoystickAxis(1, -32001);
  EXPECT_TRUE(Pass().KeyPress(SDLK_UP));
  ScriptedInput::JoystickAxis(1, -20000);
  EXPECT_FALSE(Pass().KeyPress());
  EXPECT_EQ(le.KeyValue(), SDLK_UP);
  ScriptedInput::JoystickAxis(0, 32001);
  EXPECT_TRUE(Pass().KeyPress(SDLK_RIGHT));
  ScriptedInput::JoystickAxis(0, 0);
  Pass();
  EXPECT_EQ(le.KeyValue(), SDLK_RIGHT);
  // Axis 2 gives no key even at full deflection; only axes 0 and 1 give directions here.
  ScriptedInput::JoystickAxis(2, -32767);
  EXPECT_FALSE(Pass().KeyPress());
  EXPECT_EQ(le.KeyValue(), SDLK_RIGHT);
}

// Small values are button numbers, not key codes: 8 gives 13, Return, and 13 gives 273, the up
// arrow. From 27 on, the accepted values in the table are key codes, with right-hand modifiers
// folded to the left as for live input (303 gives 304). Values that name no usable key give -1.
TEST(LocalEvent, KeyFileValuesNameJoystickButtonsBelowFifteen) {
  struct Row {
    int32_t value, code;
  };
  // clang-format off
  const Row rows[] = {
      {0, 97},    {1, 120},   {6, 27},    {8, 13},    {9, 304},   {13, 273},  {14, 274},
      {7, -1},    {10, -1},   {27, 27},   {32, 32},   {37, -1},   {96, -1},   {127, 127},
      {256, 256}, {276, 276}, {277, -1},  {293, 293}, {303, 304}, {305, 306}, {307, 308},
      {316, 316}, {-5, -1},   {1000, -1},
  };
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(LocalEvent::GetKeyCode(row.value), row.code) << row.value;
}

TEST_F(LocalEventTest, AClickNeedsPressAndReleaseInsideAndAnswersOnce) {
  ScriptedInput::MousePress(10, 10);
  EXPECT_TRUE(Pass().MousePressLeft(Rect(0, 0, 20, 20)));
  EXPECT_FALSE(le.MouseClickLeft());
  ScriptedInput::MouseRelease(50, 50);
  Pass();
  EXPECT_FALSE(le.MousePressLeft());
  // Dragged off: the press predicate follows the press position alone.
  EXPECT_TRUE(le.MouseReleaseLeft(Rect(45, 45, 10, 10)));
  // This area spans 10 to 29, so it holds the press at (10, 10) but not the release at (50, 50).
  // The refused question does not use the click up: the next one still gets it, and only that
  // answer consumes it.
  EXPECT_FALSE(le.MouseClickLeft(Rect(10, 10, 20, 20)));
  EXPECT_TRUE(le.MouseClickLeft());
  EXPECT_FALSE(le.MouseClickLeft());

  ScriptedInput::Click(30, 40, SDL_BUTTON_RIGHT);
  Pass();
  // The scripted click is spread over passes: this second one shows the press and the third the
  // release.
  EXPECT_TRUE(Pass().MousePressRight(Rect(30, 40, 1, 1)));
  EXPECT_TRUE(Pass().MouseClickRight(Rect(30, 40, 1, 1)));
  EXPECT_EQ(le.GetMouseReleaseRight(), Point(30, 40));
  le.ResetReleaseRight();
  // (-1, -1) is the position that means no release has been recorded.
  EXPECT_EQ(le.GetMouseReleaseRight(), Point(-1, -1));
}

TEST_F(LocalEventTest, AWheelStepIsSeenBeforeItsRelease) {
  // Press and release queued in one pass, as SDL reports a wheel step.
  SDL_Event step{};
  step.type = SDL_MOUSEBUTTONDOWN;
  step.button = SDL_MouseButtonEvent{SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_WHEELUP, SDL_PRESSED, 100, 100};
  VirtualSdl::Push(step);
  step.button = SDL_MouseButtonEvent{SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_WHEELUP, SDL_RELEASED, 100, 100};
  step.type = SDL_MOUSEBUTTONUP;
  VirtualSdl::Push(step);

  EXPECT_TRUE(Pass().MouseWheelUp(Rect(90, 90, 20, 20)));
  EXPECT_FALSE(le.MouseWheelDn());
  // A step lasts one pass, so a loop that asks once per pass scrolls once per step.
  EXPECT_FALSE(Pass().MouseWheelUp());

  ScriptedInput::Wheel(5, 5, false);
  EXPECT_TRUE(Pass().MouseMotion(Rect(0, 0, 10, 10)));
  EXPECT_FALSE(le.MouseWheelDn(Rect(20, 20, 10, 10)));
  EXPECT_TRUE(Pass().MouseWheelDn(Rect(0, 0, 10, 10)));
  EXPECT_FALSE(Pass().MouseWheelDn());
}

// A held press turns right once the delay has run out. With 300 configured, 400 ms is enough; with
// 150 the setting is ignored, so 1000 ms is still short of 1050 and stays a left press.
TEST_F(LocalEventTest, ALongPressInTapModeBecomesARightPress) {
  struct Case {
    uint32_t configured_delay;
    uint32_t held_ms;
    bool right;
  };
  // clang-format off
  const Case cases[] = {
      {0,    1100, true},   // the default 1050 ms
      {0,    500,  false},
      {150,  1000, false},  // below 200 ms the default applies
      {150,  1100, true},
      {300,  400,  true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "delay " << c.configured_delay << ", held " << c.held_ms);
    ScriptedInput::Reset();
    le.SetTapMode(true);
    le.SetTapDelayForRightClick(c.configured_delay);
    ScriptedInput::MousePress(20, 30);
    Pass();
    VirtualSdl::Advance(c.held_ms);
    // The clock alone changes nothing: a pass has to run while the button is still down to see
    // that the delay is over.
    Pass();
    EXPECT_EQ(le.MousePressRight(Rect(20, 30, 1, 1)), c.right);
    ScriptedInput::MouseRelease(20, 30);
    Pass();
    // A press that became a right press must not also count as a left click when it is released.
    EXPECT_EQ(le.MouseClickLeft(), !c.right);
  }
}

TEST_F(LocalEventTest, TheGlobalFilterShowsMovesWithTheOffsetAndRawKeys) {
  seen = {};
  LocalEvent::SetStateDefaults();
  le.SetGlobalFilterMouseEvents(RecordMove);
  le.SetGlobalFilterKeysEvents(RecordKey);

  ScriptedInput::MouseMove(1, 1);
  Pass();
  // The callbacks are set but the filter is not switched on yet, so this move must not reach them.
  EXPECT_TRUE(seen.moves.empty());

  le.SetGlobalFilter(true);
  le.SetMouseOffsetX(3);
  le.SetMouseOffsetY(-2);
  ScriptedInput::MouseMove(100, 100);
  ScriptedInput::KeyDown(SDLK_RCTRL, KMOD_RCTRL);
  // The offsets are added to the reported position: 100 + 3 = 103 and 100 - 2 = 98. The callback
  // gets the same shifted point.
  EXPECT_TRUE(Pass().MouseCursor(Rect(103, 98, 1, 1)));
  EXPECT_TRUE(le.MouseMotion());
  EXPECT_EQ(seen.moves, (std::vector<Point>{Point(103, 98)}));
  EXPECT_TRUE(Pass().KeyPress(SDLK_LCTRL));
  ASSERT_EQ(seen.keys.size(), 1u);
  // The callback sees the key as SDL sent it, SDLK_RCTRL, although the pass reports it as
  // SDLK_LCTRL.
  EXPECT_EQ(seen.keys[0].first, SDLK_RCTRL);
  EXPECT_EQ(seen.keys[0].second, KMOD_RCTRL);
  EXPECT_FALSE(Pass().MouseMotion());
  // SDL keeps one event filter for the whole process, so it is removed here lest it run during
  // later tests.
  SDL_SetEventFilter(nullptr);
}

TEST_F(LocalEventTest, ClosingTheWindowEndsTheLoopByAnException) {
  ScriptedInput::MouseMove(5, 5);
  ScriptedInput::CloseWindow();
  int passes = 0;
  testing::internal::CaptureStderr();
  EXPECT_THROW(
      while (le.HandleEvents()) {
        // Bounds the loop: if no exception comes, the break ends it and EXPECT_THROW fails instead
        // of hanging. The one completed pass is the one that handled the mouse move.
        if (++passes > 10) break;
      },
      Error::WindowClosed);  // an Error::Exception, told apart from a failed load
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "exception: get event: SDL_QUIT\n");
  EXPECT_EQ(passes, 1);
}

TEST_F(LocalEventTest, APassSleepsOneMillisecondWhileInputIsFreshAndLongerOnlyWhenIdle) {
  // Sleeps move the virtual clock, so the difference is exactly what the pass slept.
  const auto pass_ms = [this] {
    const uint32_t start = VirtualSdl::Now();
    Pass();
    return VirtualSdl::Now() - start;
  };
  // The reset's pointer event is fresh input.
  EXPECT_EQ(pass_ms(), 1u);
  const uint32_t start = VirtualSdl::Now();
  le.HandleEvents(false);
  EXPECT_EQ(VirtualSdl::Now(), start);

  // The first pass already slept 1 ms, so the input is now 1 + 248 = 249 ms old. The next pass
  // brings it to 250, which makes the one after it idle.
  VirtualSdl::Advance(248);
  EXPECT_EQ(pass_ms(), 1u);   // input 249 ms ago
  EXPECT_EQ(pass_ms(), 10u);  // a quarter of a second without input: idle
  le.WakeWithin(3);
  le.WakeWithin(7);
  EXPECT_EQ(pass_ms(), 3u);  // the soonest watch asked about
  le.WakeWithin(0);
  EXPECT_EQ(pass_ms(), 1u);  // never below the loop delay
  // A watch serves one sleep: with none asked for since, the idle pass takes its full 10 ms again.
  EXPECT_EQ(pass_ms(), 10u);

  ScriptedInput::KeyDown(SDLK_a);
  EXPECT_EQ(pass_ms(), 1u);
  EXPECT_EQ(pass_ms(), 1u);
}

TEST_F(LocalEventTest, AnIdleSleepEndsWhenTheWatchIsDueWhateverThePassDidSinceItAsked) {
  const auto pass_ms = [this] {
    const uint32_t start = VirtualSdl::Now();
    Pass();
    return VirtualSdl::Now() - start;
  };
  VirtualSdl::Advance(1000);
  Pass();
  le.WakeWithin(6);
  VirtualSdl::Advance(4);  // the rest of the pass took 4 ms
  // WakeWithin fixes a point in time, not a length of sleep: 6 ms asked less 4 ms spent leaves 2.
  EXPECT_EQ(pass_ms(), 2u);
  le.WakeWithin(6);
  le.HandleEvents(false);  // a poll without a sleep, as a long search makes, forgets no watch
  EXPECT_EQ(pass_ms(), 6u);
  le.WakeWithin(3);
  VirtualSdl::Advance(20);  // overdue
  // The watch was due 17 ms ago, and the pass still sleeps the minimum of 1 ms.
  EXPECT_EQ(pass_ms(), 1u);
}

TEST_F(LocalEventTest, MinimisingPausesTheSoundsAndSlowsTheLoop) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  Mixer::Init();
  if (!Mixer::isValid()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
  Mixer::SetChannels(2);
  const std::vector<uint8_t> sample(64, 0);
  ASSERT_EQ(Mixer::PlayRAW(sample.data(), 64, 1, true), 1);

  const auto active = [](uint8_t state, bool gain) {
    SDL_Event event{};
    event.type = SDL_ACTIVEEVENT;
    event.active.state = state;
    event.active.gain = gain;
    ScriptedInput::Event(event);
  };
  const auto pass_ms = [this] {
    const uint32_t start = VirtualSdl::Now();
    Pass();
    return VirtualSdl::Now() - start;
  };
  active(SDL_APPINPUTFOCUS, false);  // only the focus: nothing happens
  EXPECT_EQ(pass_ms(), 1u);
  EXPECT_TRUE(Mixer::isPlaying(1));

  active(SDL_APPACTIVE, false);
  // SDL_APPACTIVE without gain means minimised: the pass sleeps 100 ms although the event itself
  // is fresh input.
  EXPECT_EQ(pass_ms(), 100u);
  EXPECT_TRUE(Mixer::isPaused(1));
  EXPECT_EQ(pass_ms(), 100u);

  active(SDL_APPACTIVE | SDL_APPINPUTFOCUS, true);
  EXPECT_EQ(pass_ms(), 1u);
  EXPECT_TRUE(Mixer::isPaused(1));  // nothing resumes by itself

  Mixer::Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
