/*
 * Turns SDL's event queue into state that screens can ask about. HandleEvents makes one pass: it
 * reads the queue through the Handle methods, which set mode bits, the latest key and button, and
 * the points of presses and releases, and the query methods then read these. Key presses and
 * motion last one pass, while the mouse button state and the click bits outlast it. When asked,
 * the pass ends in a sleep whose length depends on recent input and on wake_at_.
 */
#include "engine/local_event.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/error.h"
#include "engine/mixer.h"

namespace {
struct KeyRange {
  int32_t first;
  int32_t last;
};

// Keyboard keys that arrive as themselves; the two Shift, Ctrl and Alt keys
// are folded to their left-hand twins, every other key is ignored.
// clang-format off
constexpr KeyRange kKeysAsThemselves[] = {
    {SDLK_BACKSPACE, SDLK_TAB},
    {SDLK_CLEAR,     SDLK_RETURN},
    {SDLK_ESCAPE,    SDLK_ESCAPE},
    {SDLK_SPACE,     SDLK_DOLLAR},
    {SDLK_AMPERSAND, SDLK_AT},
    {SDLK_LEFTBRACKET, SDLK_UNDERSCORE},
    {SDLK_a,         SDLK_z},
    {SDLK_DELETE,    SDLK_DELETE},
    {SDLK_KP0,       SDLK_LEFT},
    {SDLK_PAGEUP,    SDLK_F12},
    {SDLK_PRINT,     SDLK_PRINT},
};

// Joystick buttons 0-14; -1 for the buttons the game ignores.
constexpr std::array<int32_t, 15> kJoystickButtons = {
    SDLK_a, SDLK_x, SDLK_b, SDLK_y, SDLK_l, SDLK_r, SDLK_ESCAPE, -1,
    SDLK_RETURN, SDLK_LSHIFT, -1, SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN,
};
// clang-format on

constexpr int kJoystickAxisThreshold = 32000;
constexpr uint8_t kActiveLoopDelay = 1;
constexpr uint8_t kMinimisedLoopDelay = 100;
// After this long without input the loop counts as idle and may sleep longer
// than its delay, up to the longest idle sleep: a key or click that ends the
// rest waits no longer than that to be seen.
constexpr uint32_t kRestAfterInput = 250;
constexpr uint32_t kLongestIdleSleep = 10;
constexpr uint32_t kDefaultTapDelay = 1050;
constexpr uint32_t kShortestTapDelay = 200;

int32_t JoystickButton(int32_t button) {
  return button >= 0 && button < static_cast<int32_t>(kJoystickButtons.size()) ? kJoystickButtons[button] : -1;
}

bool isWheel(uint8_t button) { return button == SDL_BUTTON_WHEELUP || button == SDL_BUTTON_WHEELDOWN; }
}  // namespace

LocalEvent& LocalEvent::Get() {
  static LocalEvent local_event;
  return local_event;
}

int32_t LocalEvent::KeyMap(int32_t sym) {
  switch (sym) {
    case SDLK_RSHIFT:
    case SDLK_LSHIFT:
      return SDLK_LSHIFT;
    case SDLK_RCTRL:
    case SDLK_LCTRL:
      return SDLK_LCTRL;
    case SDLK_RALT:
    case SDLK_LALT:
      return SDLK_LALT;
    default:
      break;
  }
  for (const KeyRange& range : kKeysAsThemselves)
    if (sym >= range.first && sym <= range.last) return sym;
  return -1;
}

// Values 0 to 14 are read as joystick buttons before KeyMap is tried: 6 gives SDLK_ESCAPE and 7
// gives -1, while SDLK_RSHIFT reaches KeyMap and gives SDLK_LSHIFT.
int32_t LocalEvent::GetKeyCode(int32_t value) {
  if (value >= 0 && value < static_cast<int32_t>(kJoystickButtons.size())) return JoystickButton(value);
  return KeyMap(value);
}

void LocalEvent::SetStateDefaults() {
  for (const uint8_t type :
       {SDL_ACTIVEEVENT, SDL_KEYDOWN, SDL_KEYUP, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_QUIT,
        SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP, SDL_USEREVENT})
    SetState(type, true);
  for (const uint8_t type : {SDL_SYSWMEVENT, SDL_VIDEORESIZE, SDL_VIDEOEXPOSE}) SetState(type, false);
  SDL_SetEventFilter(GlobalFilterEvents);
}

void LocalEvent::SetState(uint8_t type, bool enable) { SDL_EventState(type, enable ? SDL_ENABLE : SDL_IGNORE); }

bool LocalEvent::GetState(uint8_t type) { return SDL_EventState(type, SDL_QUERY) == SDL_ENABLE; }

// SDL calls this as an event is about to be queued, so the callbacks run before HandleEvents sees
// it. Returning 1 keeps the event; the filter drops nothing.
int LocalEvent::GlobalFilterEvents(const SDL_Event* event) {
  LocalEvent& self = Get();
  if (event == nullptr || !self.isMode(GLOBAL_FILTER)) return 1;
  if (event->type == SDL_MOUSEMOTION && self.redraw_cursor_) {
    const Point pos = self.WithOffset(event->motion.x, event->motion.y);
    self.redraw_cursor_(static_cast<uint16_t>(pos.x), static_cast<uint16_t>(pos.y));
  } else if (event->type == SDL_KEYDOWN && self.keyboard_) {
    self.keyboard_(event->key.keysym.sym, static_cast<uint16_t>(event->key.keysym.mod));
  }
  return 1;
}

void LocalEvent::SetGlobalFilter(bool on) {
  if (on)
    SetModes(GLOBAL_FILTER);
  else
    ResetModes(GLOBAL_FILTER);
}

void LocalEvent::SetGlobalFilterMouseEvents(MouseCallback callback) { redraw_cursor_ = callback; }

void LocalEvent::SetGlobalFilterKeysEvents(KeysCallback callback) { keyboard_ = callback; }

void LocalEvent::SetTapMode(bool on) {
  if (on) {
    SetModes(TAP_MODE);
  } else {
    // CLOCK_ON goes too, or a press under way could still be counted when tap mode is next turned
    // on.
    ResetModes(TAP_MODE | CLOCK_ON);
    tap_clock_.Stop();
  }
}

// A delay under 200 ms is replaced by the default, not raised to the minimum: 199 gives 1050, 200
// stays 200.
void LocalEvent::SetTapDelayForRightClick(uint32_t ms) { tap_delay_ = ms < kShortestTapDelay ? kDefaultTapDelay : ms; }

// Setting one axis turns the offset on for both; the other axis keeps the value it has.
void LocalEvent::SetMouseOffsetX(int16_t x) {
  SetModes(MOUSE_OFFSET);
  mouse_offset_.x = x;
}

void LocalEvent::SetMouseOffsetY(int16_t y) {
  SetModes(MOUSE_OFFSET);
  mouse_offset_.y = y;
}

Point LocalEvent::WithOffset(uint16_t x, uint16_t y) const {
  Point pos(static_cast<int16_t>(x), static_cast<int16_t>(y));
  if (isMode(MOUSE_OFFSET)) pos += mouse_offset_;
  return pos;
}

bool LocalEvent::HandleEvents(bool delay) {
  // Both belong to a single pass, so a key held down reads as pressed only in a pass that brings a
  // key event for it.
  ResetModes(MOUSE_MOTION | KEY_PRESSED);

  bool input = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    input = true;
    switch (event.type) {
      case SDL_ACTIVEEVENT:
        HandleActive(event);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        HandleKey(KeyMap(event.key.keysym.sym), event.type == SDL_KEYDOWN, static_cast<uint16_t>(event.key.keysym.mod));
        break;
      case SDL_MOUSEMOTION:
        HandleMouseMotion(event);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event);
        break;
      case SDL_JOYAXISMOTION:
        HandleJoystickAxis(event);
        break;
      case SDL_JOYBUTTONDOWN:
      case SDL_JOYBUTTONUP:
        HandleKey(JoystickButton(event.jbutton.button), event.type == SDL_JOYBUTTONDOWN, KMOD_NONE);
        break;
      case SDL_QUIT:
        Error::CloseWindow();
      default:
        break;
    }
    // A wheel notch arrives as a press and at once a release. Stopping here leaves the release for
    // the next pass; read together, it would clear MOUSE_PRESSED before MouseWheelUp or
    // MouseWheelDn could see it.
    if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) && isWheel(event.button.button)) break;
  }

  // A left button held longer than the tap delay becomes a right press. CLICK_LEFT goes, so the
  // real release later makes no left click, and CLOCK_ON goes, so the change happens once.
  if (isMode(TAP_MODE) && isMode(CLOCK_ON)) {
    tap_clock_.Stop();
    if (tap_clock_.Get() > tap_delay_) {
      ResetModes(CLICK_LEFT | CLOCK_ON);
      press_right_ = mouse_cursor_;
      SetModes(MOUSE_PRESSED);
      mouse_button_ = SDL_BUTTON_RIGHT;
    } else {
      // The tap is due once the elapsed time passes the delay, hence the + 1: at 1045 of 1050 ms
      // the loop must wake within 6 ms.
      WakeWithin(tap_delay_ - tap_clock_.Get() + 1);
    }
  }

  if (input) last_input_ = SDL_GetTicks();
  if (delay) {
    SDL_Delay(SleepTime());
    // Counted from the end of this sleep, so the work of the next pass comes off its idle sleep:
    // after 4 ms of work, 6 are left.
    wake_at_ = SDL_GetTicks() + kLongestIdleSleep;
  }
  return true;
}

// Lets SDL gather events outside HandleEvents and takes just a quit request from the queue; other
// events stay for the next pass.
void LocalEvent::PumpEvents() {
  SDL_PumpEvents();
  SDL_Event quit;
  if (SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUITMASK) > 0) Error::CloseWindow();
}

// Can bring the planned wake-up nearer but never push it back, so requests may come in any order.
// The signed difference keeps the comparison right when the tick counter wraps.
void LocalEvent::WakeWithin(uint32_t ms) {
  const uint32_t due = SDL_GetTicks() + ms;
  if (static_cast<int32_t>(due - wake_at_) < 0) wake_at_ = due;
}

// After 250 ms without input, the active loop sleeps until wake_at_, kept between 1 and 10 ms: 6
// ms left gives 6, an overdue wake-up gives 1. Otherwise the loop delay stands, 100 ms when
// minimised.
uint32_t LocalEvent::SleepTime() const {
  const uint32_t now = SDL_GetTicks();
  if (loop_delay_ != kActiveLoopDelay || now - last_input_ < kRestAfterInput) return loop_delay_;
  const int32_t left = static_cast<int32_t>(wake_at_ - now);
  return static_cast<uint32_t>(std::clamp<int32_t>(left, loop_delay_, static_cast<int32_t>(kLongestIdleSleep)));
}

// Reacts to minimising and restoring alone, as SDL_APPACTIVE leaves out mouse and keyboard focus.
// While the mixer is not valid the loop delay stays as it is.
void LocalEvent::HandleActive(const SDL_Event& event) {
  if (!(event.active.state & SDL_APPACTIVE) || !Mixer::isValid()) return;
  if (event.active.gain) {
    loop_delay_ = kActiveLoopDelay;
  } else {
    Mixer::Reset();
    loop_delay_ = kMinimisedLoopDelay;
  }
}

void LocalEvent::HandleKey(int32_t code, bool pressed, uint16_t mod) {
  if (code < 0) return;
  // A release read in the pass of a press leaves the press standing: the pass is the press's, and the
  // next pass forgets it anyway. Otherwise a quick tap whose two halves queue up together would be lost.
  if (!pressed && isMode(KEY_PRESSED)) return;
  if (pressed) {
    SetModes(KEY_PRESSED);
    key_mod_ = mod;
  } else {
    ResetModes(KEY_PRESSED);
  }
  key_value_ = code;
}

void LocalEvent::HandleMouseMotion(const SDL_Event& event) {
  motion_buttons_ = event.motion.state;
  mouse_cursor_ = WithOffset(event.motion.x, event.motion.y);
  SetModes(MOUSE_MOTION);
}

// One MOUSE_PRESSED bit and one mouse_button_ serve all the buttons, so the queries answer for the
// latest button event. The press and release points are kept per button.
void LocalEvent::HandleMouseButton(const SDL_Event& event) {
  const bool pressed = event.button.state == SDL_PRESSED;
  if (pressed)
    SetModes(MOUSE_PRESSED);
  else
    ResetModes(MOUSE_PRESSED);
  mouse_button_ = event.button.button;
  mouse_cursor_ = WithOffset(event.button.x, event.button.y);

  switch (mouse_button_) {
    case SDL_BUTTON_LEFT:
      if (pressed) {
        press_left_ = mouse_cursor_;
        SetModes(CLICK_LEFT);
        if (isMode(TAP_MODE)) {
          tap_clock_.Start();
          SetModes(CLOCK_ON);
        }
      } else {
        release_left_ = mouse_cursor_;
        if (isMode(TAP_MODE)) ResetModes(CLOCK_ON);
      }
      break;
    case SDL_BUTTON_MIDDLE:
      if (pressed) {
        press_middle_ = mouse_cursor_;
        SetModes(CLICK_MIDDLE);
      } else {
        release_middle_ = mouse_cursor_;
      }
      break;
    case SDL_BUTTON_RIGHT:
      if (pressed) {
        press_right_ = mouse_cursor_;
        SetModes(CLICK_RIGHT);
      } else {
        release_right_ = mouse_cursor_;
      }
      break;
    // The wheel shares the middle button's points but sets no CLICK_MIDDLE, so scrolling makes no
    // middle click.
    case SDL_BUTTON_WHEELUP:
    case SDL_BUTTON_WHEELDOWN:
      (pressed ? press_middle_ : release_middle_) = mouse_cursor_;
      break;
    default:
      break;
  }
}

void LocalEvent::HandleJoystickAxis(const SDL_Event& event) {
  const int value = event.jaxis.value;
  if (value == 0) return;
  int32_t key = -1;
  if (event.jaxis.axis == 0)
    key = value < 0 ? SDLK_LEFT : SDLK_RIGHT;
  else if (event.jaxis.axis == 1)
    key = value < 0 ? SDLK_UP : SDLK_DOWN;
  // Beyond 32000 either way is a press, anything nearer the centre a release: -32500 on axis 0
  // presses SDLK_LEFT, 5000 releases SDLK_RIGHT. Other axes leave key at -1, which HandleKey
  // drops.
  HandleKey(key, value < -kJoystickAxisThreshold || value > kJoystickAxisThreshold, KMOD_NONE);
}

bool LocalEvent::MouseMotion() const { return isMode(MOUSE_MOTION); }

bool LocalEvent::MouseMotion(const Rect& rect) const { return MouseMotion() && rect.Contains(mouse_cursor_); }

bool LocalEvent::MousePressLeft() const { return isMode(MOUSE_PRESSED) && mouse_button_ == SDL_BUTTON_LEFT; }

// Tests where the press began, not where the cursor is now, so dragging out of the area does not
// end it.
bool LocalEvent::MousePressLeft(const Rect& rect) const { return MousePressLeft() && rect.Contains(press_left_); }

bool LocalEvent::MousePressLeft(const Point& pos, uint16_t w, uint16_t h) const {
  return MousePressLeft(Rect(pos, w, h));
}

bool LocalEvent::MousePressMiddle() const { return isMode(MOUSE_PRESSED) && mouse_button_ == SDL_BUTTON_MIDDLE; }

bool LocalEvent::MousePressMiddle(const Rect& rect) const { return MousePressMiddle() && rect.Contains(press_middle_); }

bool LocalEvent::MousePressRight() const { return isMode(MOUSE_PRESSED) && mouse_button_ == SDL_BUTTON_RIGHT; }

bool LocalEvent::MousePressRight(const Rect& rect) const { return MousePressRight() && rect.Contains(press_right_); }

// Stays true after the release until the button state changes again; the click queries are the
// ones that answer once.
bool LocalEvent::MouseReleaseLeft() const { return !isMode(MOUSE_PRESSED) && mouse_button_ == SDL_BUTTON_LEFT; }

bool LocalEvent::MouseReleaseLeft(const Rect& rect) const { return MouseReleaseLeft() && rect.Contains(release_left_); }

bool LocalEvent::MouseReleaseMiddle() const { return !isMode(MOUSE_PRESSED) && mouse_button_ == SDL_BUTTON_MIDDLE; }

bool LocalEvent::MouseReleaseMiddle(const Rect& rect) const {
  return MouseReleaseMiddle() && rect.Contains(release_middle_);
}

bool LocalEvent::MouseReleaseRight() const { return !isMode(MOUSE_PRESSED) && mouse_button_ == SDL_BUTTON_RIGHT; }

bool LocalEvent::MouseReleaseRight(const Rect& rect) const {
  return MouseReleaseRight() && rect.Contains(release_right_);
}

// Answers true once for a press. In the callers it stands last in the && chain, so a click outside
// one area is left for the next area that asks.
bool LocalEvent::ConsumeClick(uint16_t bit) {
  if (!isMode(bit)) return false;
  ResetModes(bit);
  return true;
}

bool LocalEvent::MouseClickLeft() { return MouseReleaseLeft() && ConsumeClick(CLICK_LEFT); }

// Press and release must both lie in the area, so letting go elsewhere makes no click here.
bool LocalEvent::MouseClickLeft(const Rect& rect) {
  return MouseReleaseLeft() && rect.Contains(press_left_) && rect.Contains(release_left_) && ConsumeClick(CLICK_LEFT);
}

bool LocalEvent::MouseClickMiddle() { return MouseReleaseMiddle() && ConsumeClick(CLICK_MIDDLE); }

bool LocalEvent::MouseClickMiddle(const Rect& rect) {
  return MouseReleaseMiddle() && rect.Contains(press_middle_) && rect.Contains(release_middle_) &&
         ConsumeClick(CLICK_MIDDLE);
}

bool LocalEvent::MouseClickRight() { return MouseReleaseRight() && ConsumeClick(CLICK_RIGHT); }

bool LocalEvent::MouseClickRight(const Rect& rect) {
  return MouseReleaseRight() && rect.Contains(press_right_) && rect.Contains(release_right_) &&
         ConsumeClick(CLICK_RIGHT);
}

bool LocalEvent::MouseWheelUp() const { return isMode(MOUSE_PRESSED) && mouse_button_ == SDL_BUTTON_WHEELUP; }

bool LocalEvent::MouseWheelUp(const Rect& rect) const { return MouseWheelUp() && rect.Contains(mouse_cursor_); }

bool LocalEvent::MouseWheelDn() const { return isMode(MOUSE_PRESSED) && mouse_button_ == SDL_BUTTON_WHEELDOWN; }

bool LocalEvent::MouseWheelDn(const Rect& rect) const { return MouseWheelDn() && rect.Contains(mouse_cursor_); }

bool LocalEvent::MouseCursor(const Rect& rect) const { return rect.Contains(mouse_cursor_); }

bool LocalEvent::KeyPress() const { return isMode(KEY_PRESSED); }

bool LocalEvent::KeyPress(int32_t key) const { return KeyPress() && key_value_ == key; }

const char* LocalEvent::KeySymGetName(int32_t key) {
  // SDL indexes its name table with the symbol unchecked below.
  if (key < 0 || key >= SDLK_LAST) return "unknown key";
  return SDL_GetKeyName(static_cast<SDLKey>(key));
}

// Asks SDL for the position now instead of waiting for a queued motion event. The reference is to
// mouse_cursor_ itself, so later events change what the caller sees; copy it to keep a position.
const Point& LocalEvent::GetMouseCursor() {
  SDL_PumpEvents();
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  mouse_cursor_ = WithOffset(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
  return mouse_cursor_;
}
