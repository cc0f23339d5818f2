#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "engine/sdl_system.h"

union SDL_Event;

// The input state of the local player. Each screen loop runs
//   while (LocalEvent::Get().HandleEvents()) { ask the state, redraw, Display::Flip }
// Keyboard keys and the first joystick's buttons and axes arrive as one key
// code, an SDL key symbol value. Closing the window throws Error::Exception.
class LocalEvent {
 public:
  enum mode_t : uint16_t {
    KEY_PRESSED = 0x0001,
    MOUSE_MOTION = 0x0002,
    MOUSE_PRESSED = 0x0004,
    GLOBAL_FILTER = 0x0008,
    CLICK_LEFT = 0x0010,
    CLICK_RIGHT = 0x0020,
    CLICK_MIDDLE = 0x0040,
    TAP_MODE = 0x0080,
    MOUSE_OFFSET = 0x0100,
    CLOCK_ON = 0x0200,
  };

  using MouseCallback = void (*)(uint16_t x, uint16_t y);
  using KeysCallback = void (*)(int32_t sym, uint16_t mod);

  static LocalEvent& Get();

  LocalEvent(const LocalEvent&) = delete;
  LocalEvent& operator=(const LocalEvent&) = delete;

  // The event types the game takes, and the global filter installed in SDL.
  static void SetStateDefaults();
  static void SetState(uint8_t type, bool enable);
  static bool GetState(uint8_t type);
  // Runs inside SDL's event pumping: the cursor follows the mouse and global
  // hot keys work while a screen is busy. Never drops an event.
  static int GlobalFilterEvents(const SDL_Event* event);

  void SetGlobalFilter(bool on);
  void SetGlobalFilterMouseEvents(MouseCallback callback);
  void SetGlobalFilterKeysEvents(KeysCallback callback);
  void SetTapMode(bool on);
  // Below 200 ms the default 1050 ms applies.
  void SetTapDelayForRightClick(uint32_t ms);
  void SetMouseOffsetX(int16_t x);
  void SetMouseOffsetY(int16_t y);
  void SetModes(uint16_t bits) { modes_ |= bits; }
  void ResetModes(uint16_t bits) { modes_ &= static_cast<uint16_t>(~bits); }

  // Drains SDL's queue into the state; a wheel step ends the pass so that it
  // is seen before its release, and a key released in the pass of its press
  // counts as pressed for that pass. Always true. With delay the pass then sleeps:
  // the loop delay while the player is at work, and once input has rested a
  // while, until the soonest watch the screen asked about is due (see
  // WakeWithin), at most a few ms, so an idle screen leaves the processor be.
  bool HandleEvents(bool delay = true);
  // Takes in the window system's events without handling them, for a long
  // computation between two passes: the cursor follows the mouse (the global
  // filter runs as they arrive), keys and clicks wait in the queue for the
  // screen's next pass, and only a close request is taken, to end the game.
  static void PumpEvents();
  // A watch the screen loop asked about is due in ms from now: the next sleeping pass wakes by then.
  void WakeWithin(uint32_t ms);

  bool MouseMotion() const;
  bool MouseMotion(const Rect& rect) const;

  bool MousePressLeft() const;
  bool MousePressLeft(const Rect& rect) const;
  bool MousePressLeft(const Point& pos, uint16_t w, uint16_t h) const;
  bool MousePressMiddle() const;
  bool MousePressMiddle(const Rect& rect) const;
  bool MousePressRight() const;
  bool MousePressRight(const Rect& rect) const;

  bool MouseReleaseLeft() const;
  bool MouseReleaseLeft(const Rect& rect) const;
  bool MouseReleaseMiddle() const;
  bool MouseReleaseMiddle(const Rect& rect) const;
  bool MouseReleaseRight() const;
  bool MouseReleaseRight(const Rect& rect) const;

  // A click answers once: asking consumes it.
  bool MouseClickLeft();
  bool MouseClickLeft(const Rect& rect);
  bool MouseClickMiddle();
  bool MouseClickMiddle(const Rect& rect);
  bool MouseClickRight();
  bool MouseClickRight(const Rect& rect);

  bool MouseWheelUp() const;
  bool MouseWheelUp(const Rect& rect) const;
  bool MouseWheelDn() const;
  bool MouseWheelDn(const Rect& rect) const;

  bool MouseCursor(const Rect& rect) const;
  bool KeyPress() const;
  bool KeyPress(int32_t key) const;

  int32_t KeyValue() const { return key_value_; }
  // The modifiers (SDLMod bits) held when the pass's key went down, though released in the same pass.
  uint16_t KeyMod() const { return key_mod_; }
  static const char* KeySymGetName(int32_t key);
  // The key code of a keyboard key, -1 for keys the game ignores.
  static int32_t KeyMap(int32_t sym);
  // A value of the key-binding file as a key code: 0-14 name joystick
  // buttons, others are key symbols; -1 when it names nothing.
  static int32_t GetKeyCode(int32_t value);

  const Point& GetMouseCursor();
  const Point& GetMousePressLeft() const { return press_left_; }
  const Point& GetMousePressMiddle() const { return press_middle_; }
  const Point& GetMousePressRight() const { return press_right_; }
  const Point& GetMouseReleaseLeft() const { return release_left_; }
  const Point& GetMouseReleaseMiddle() const { return release_middle_; }
  const Point& GetMouseReleaseRight() const { return release_right_; }

  // Moves a remembered position off the screen, so that no area holds it.
  void ResetPressLeft() { press_left_ = kNowhere; }
  void ResetPressMiddle() { press_middle_ = kNowhere; }
  void ResetPressRight() { press_right_ = kNowhere; }
  void ResetReleaseLeft() { release_left_ = kNowhere; }
  void ResetReleaseMiddle() { release_middle_ = kNowhere; }
  void ResetReleaseRight() { release_right_ = kNowhere; }

 private:
  static constexpr Point kNowhere{-1, -1};

  LocalEvent() = default;

  bool isMode(uint16_t bit) const { return (modes_ & bit) != 0; }
  Point WithOffset(uint16_t x, uint16_t y) const;
  void HandleKey(int32_t code, bool pressed, uint16_t mod);
  void HandleMouseMotion(const SDL_Event& event);
  void HandleMouseButton(const SDL_Event& event);
  void HandleJoystickAxis(const SDL_Event& event);
  void HandleJoystickButton(const SDL_Event& event);
  void HandleActive(const SDL_Event& event);
  bool ConsumeClick(uint16_t bit);
  uint32_t SleepTime() const;

  uint16_t modes_ = 0;
  int32_t key_value_ = -1;
  uint16_t key_mod_ = 0;
  uint8_t motion_buttons_ = 0;
  uint8_t mouse_button_ = 0;
  Point mouse_offset_;
  Point press_left_;
  Point press_middle_;
  Point press_right_;
  Point release_left_;
  Point release_middle_;
  Point release_right_;
  Point mouse_cursor_;
  MouseCallback redraw_cursor_ = nullptr;
  KeysCallback keyboard_ = nullptr;
  SDL::Time tap_clock_;
  uint32_t tap_delay_ = 1050;
  uint8_t loop_delay_ = 1;
  uint32_t last_input_ = 0;
  // The tick by which the next sleeping pass wakes; counted from when a watch asked, so that the
  // work a pass does after asking shortens the sleep.
  uint32_t wake_at_ = 0;
};
