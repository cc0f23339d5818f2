/*
 * Plays scripted mouse and key input over single buttons and over the button rows of dialogs, and
 * checks the answers, the pressed state and the pixels on the screen. A script is queued first and
 * then used up pass by pass, by Clicks for one button and by RunScript for a row, so a script
 * queued too late is never seen. Colours identify the sprites: Ink gives the colour of an archive
 * sprite, and PixelAt tells which sprite the display shows at a place.
 */
#include "gui/button.h"

#include <gtest/gtest.h>

#include "gui_archive.h"

namespace {
using GuiArchive::kButtonHeight;
using GuiArchive::kButtonWidth;
using TestScreen::PixelAt;

using ButtonTest = GuiTest;

// Runs the script over a button the way a screen does; the number of clicks it took.
int Clicks(SpriteButton& button, std::vector<bool>* pressed = nullptr) {
  int clicks = 0;
  LocalEvent& le = LocalEvent::Get();
  // With nothing queued the loop makes no pass and the result is 0, so the script must be queued
  // before the call.
  while (VirtualSdl::Pending() != 0) {
    le.HandleEvents(false);
    // The button follows the mouse before its state is recorded, so an entry of pressed shows the
    // look after that pass's event.
    FollowLeftPress(button);
    if (pressed) pressed->push_back(button.isPressed());
    if (le.MouseClickLeft(button.GetArea())) ++clicks;
  }
  return clicks;
}

TEST_F(ButtonTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
  SpriteButton button(100, 100, ICN::SYSTEM, 1, 2);
  EXPECT_EQ(button.GetArea(), Rect(100, 100, kButtonWidth, kButtonHeight));
  button.Redraw();
  EXPECT_EQ(PixelAt(Display::Get(), 100, 100), Ink(ICN::SYSTEM, 1));

  // The press and the release arrive in separate passes, which gives exactly two entries: down,
  // then up.
  std::vector<bool> pressed;
  ScriptedInput::MousePress(110, 110);
  ScriptedInput::MouseRelease(110, 110);
  EXPECT_EQ(Clicks(button, &pressed), 1);
  EXPECT_EQ(pressed, (std::vector<bool>{true, false}));

  // Dragged off the button: the release elsewhere triggers nothing.
  ScriptedInput::MousePress(110, 110);
  ScriptedInput::MouseMove(300, 300);
  ScriptedInput::MouseRelease(300, 300);
  EXPECT_EQ(Clicks(button), 0);
  // Pressed elsewhere and released on it: nothing either.
  ScriptedInput::MousePress(300, 300);
  ScriptedInput::MouseRelease(110, 110);
  EXPECT_EQ(Clicks(button), 0);
}

TEST_F(ButtonTest, LooksChangeOnlyOnEnabledButtons) {
  SpriteButton button(Point(0, 0), ICN::SYSTEM, 1, 2);
  button.ShowPressed();
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(PixelAt(Display::Get(), 0, 0), Ink(ICN::SYSTEM, 2));
  button.ShowReleased();
  EXPECT_EQ(PixelAt(Display::Get(), 0, 0), Ink(ICN::SYSTEM, 1));

  // Both ways of pressing are refused while the button is disabled, and the display still shows
  // the released sprite, index 1.
  button.SetDisabled(true);
  button.ShowPressed();
  button.Press();
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(PixelAt(Display::Get(), 0, 0), Ink(ICN::SYSTEM, 1));
}

TEST_F(ButtonTest, RedrawingUnderTheCursorKeepsTheCursorOnTop) {
  Cursor& cursor = Cursor::Get();
  cursor.Show();
  // The 16 x 16 pointer covers 5 to 20 in both directions, inside the 60 x 25 button. So (5, 5)
  // must show the cursor and (40, 2), beside it, the button.
  cursor.MoveTo(5, 5);
  SpriteButton button(0, 0, ICN::SYSTEM, 1, 2);
  button.Redraw();
  EXPECT_TRUE(cursor.isVisible());
  EXPECT_EQ(PixelAt(Display::Get(), 5, 5), Ink(ICN::ADVMCO, 0));
  EXPECT_EQ(PixelAt(Display::Get(), 40, 2), Ink(ICN::SYSTEM, 1));
}

TEST_F(ButtonTest, DialogRowsByButtonSet) {
  // The area spans 100 to 345 across and 100 to 200 down. A centred button starts at 100 + (245 -
  // 60) / 2 = 192, a right one at 345 - 60 = 285, and the row's top is 200 - 25 = 175.
  const Rect area(100, 100, 245, 100);
  const int bottom = 200 - kButtonHeight;
  // clang-format off
  const struct { uint16_t buttons; int first_x; int second_x; } cases[] = {
    {Answer::OK,                 100 + (245 - kButtonWidth) / 2, -1},
    {Answer::YES | Answer::NO,   100,                            345 - kButtonWidth},
    {Answer::CANCEL,             -1,                             100 + (245 - kButtonWidth) / 2},
    {Answer::OK | Answer::CANCEL, 100,                           345 - kButtonWidth},
    {0,                          -1,                             -1},
    {Answer::YES,                -1,                             -1},
  };
  // clang-format on
  for (const auto& c : cases) {
    const DialogButtons row(area, c.buttons);
    // A missing button reads as -1, which is no position in this area. CANCEL alone fills the
    // second place and leaves the first empty; YES without NO makes no button at all.
    EXPECT_EQ(row.First() ? row.First()->GetArea().x : -1, c.first_x) << c.buttons;
    EXPECT_EQ(row.Second() ? row.Second()->GetArea().x : -1, c.second_x) << c.buttons;
    for (const SpriteButton* button : {row.First(), row.Second()})
      if (button) {
        EXPECT_EQ(button->GetArea().y, bottom) << c.buttons;
      }
  }

  // The evil interface takes the same sprites of SYSTEME, sized as they are.
  Settings::Get().SetExtGameEvilInterface(true);
  // These sprites are 50 x 21, so the right button starts at 345 - 50 = 295 and 200 - 21 = 179.
  // The row must measure its sprites instead of assuming one size.
  const DialogButtons evil(area, Answer::YES | Answer::NO);
  EXPECT_EQ(evil.Second()->GetArea(), Rect(int16_t(345 - kButtonWidth + 10), int16_t(200 - kButtonHeight + 4),
                                           kButtonWidth - 10, kButtonHeight - 4));
}

TEST_F(ButtonTest, DialogRowsAnswerClicksAndHotKeys) {
  const Rect area(100, 100, 245, 100);
  // Builds a fresh row on quiet input, queues the script and returns the first answer that is not
  // 0. Once there is an answer the row is not asked again, so later passes cannot replace it.
  const auto answer = [&](uint16_t buttons, auto script, bool disable_first = false) {
    ScriptedInput::Reset();
    DialogButtons row(area, buttons);
    row.DisableFirst(disable_first);
    script();
    uint16_t result = 0;
    RunScript([&] {
      if (result == 0) result = row.QueueEventProcessing();
    });
    return result;
  };
  // The helpers return functions because answer resets the input first; keys queued while its
  // arguments are evaluated would be lost.
  const auto key = [](SDLKey k) { return [k] { ScriptedInput::Key(k); }; };
  // Height 190 lies within the row, 175 to 200. Of a pair, x = 110 hits the left button (100 to
  // 160) and 340 the right one (285 to 345); a centred button (192 to 252) is missed by 110.
  const auto click = [](int x) { return [x] { ScriptedInput::Click(x, 190); }; };

  // clang-format off
  EXPECT_EQ(answer(Answer::YES | Answer::NO, key(SDLK_RETURN)),   Answer::YES);
  EXPECT_EQ(answer(Answer::YES | Answer::NO, key(SDLK_ESCAPE)),   Answer::NO);
  EXPECT_EQ(answer(Answer::YES | Answer::NO, click(110)),         Answer::YES);
  EXPECT_EQ(answer(Answer::YES | Answer::NO, click(340)),         Answer::NO);
  EXPECT_EQ(answer(Answer::OK | Answer::CANCEL, key(SDLK_ESCAPE)), Answer::CANCEL);
  // A lone button also takes the key that belongs to the other one: Escape answers OK here, and
  // Return answers CANCEL below.
  EXPECT_EQ(answer(Answer::OK, key(SDLK_ESCAPE)),                 Answer::OK);
  EXPECT_EQ(answer(Answer::CANCEL, key(SDLK_RETURN)),             Answer::CANCEL);
  EXPECT_EQ(answer(Answer::CANCEL, click(110)),                   0);  // no OK button there
  EXPECT_EQ(answer(0, key(SDLK_RETURN)),                          0);
  EXPECT_EQ(answer(Answer::YES | Answer::NO, key(SDLK_a)),        0);
  // A disabled button ignores the mouse, not the hot keys: the file dialog relies on them.
  EXPECT_EQ(answer(Answer::YES | Answer::NO, click(110), true),   0);
  EXPECT_EQ(answer(Answer::YES | Answer::NO, key(SDLK_RETURN), true), Answer::YES);
  // clang-format on

  DialogButtons row(area, Answer::OK | Answer::CANCEL);
  // Disabling through the row also holds the button down, and enabling it lets it up again.
  row.DisableFirst(true);
  EXPECT_TRUE(row.First()->isPressed());
  EXPECT_TRUE(row.First()->isDisabled());
  row.DisableFirst(false);
  EXPECT_FALSE(row.First()->isPressed());
}
}  // namespace
