/*
 * Drives the text and number dialogs with scripted keys, clicks and wheel steps that are queued
 * before each call. Both dialogs return whether the entry was confirmed and write their result
 * through a reference, which is also overwritten on cancel. The number dialog takes its start
 * value from that reference, while the text dialog ignores what it holds. A test that opens
 * several dialogs calls Reset() between them, and many finish by checking that the screen was put
 * back.
 */
#include "dialogs/text_input.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"

using namespace ScriptedInput;

namespace {
// The number dialog's area, found by its "MAX" label at (173, 38).
Point NumberArea() {
  // The position comes from the recorded texts, so it is known only after a number dialog has been
  // drawn with recording on. Without the label the result is a default Point.
  const DrawnText::Text* max = DrawnText::Find("MAX");
  return max ? Point(int16_t(max->x - 173), int16_t(max->y - 38)) : Point();
}
}  // namespace

using InputTextTest = DialogTest;

TEST_F(InputTextTest, StartsEmptyAndTakesTypedKeys) {
  std::string text = "old name";
  Key(SDLK_a, KMOD_LSHIFT);
  Key(SDLK_b);
  Key(SDLK_x);
  // Backspace removes the x, so the keys leave "Abc"; "old name" is not kept as a start.
  Key(SDLK_BACKSPACE);
  Key(SDLK_c);
  Snapshot("input_text");
  Key(SDLK_RETURN);
  EXPECT_TRUE(Dialog::InputText("Your Name", text));
  EXPECT_EQ(text, "Abc");
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("Your Name"));
    // The underscore is drawn behind the text as a caret and is not part of the result.
    EXPECT_TRUE(Drawn("Abc_"));
  }
  EXPECT_TRUE(ScreenWhollyRestored());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
}

TEST_F(InputTextTest, EndsEmptyWhenCancelledOrConfirmedEmpty) {
  // Confirming an empty line returns false just as Escape does, so a caller cannot tell the two
  // apart. Either way the string is emptied.
  for (const SDLKey end : {SDLK_ESCAPE, SDLK_RETURN}) {
    SCOPED_TRACE(end);
    Reset();
    std::string text = "kept?";
    // Only the Escape round types something, to show that typed text is dropped on cancel.
    if (end == SDLK_ESCAPE) Key(SDLK_q);
    Key(end);
    EXPECT_FALSE(Dialog::InputText("Riddle", text));
    EXPECT_EQ(text, "");
  }
}

TEST_F(InputTextTest, ClosingTheWindowUnwindsAndRestores) {
  std::string text;
  Key(SDLK_z);
  CloseWindow();
  // Closing the window leaves the dialog by an exception, so screen and cursor have to be restored
  // during unwinding, not only on the normal way out.
  EXPECT_THROW(Dialog::InputText("Your Name", text), Error::Exception);
  EXPECT_TRUE(ScreenWhollyRestored());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
}

TEST_F(InputTextTest, TheEvilLookRestoresTheScreenToo) {
  Settings::Get().SetExtGameEvilInterface(true);
  std::string text;
  Key(SDLK_e);
  Snapshot("input_text_evil");
  Key(SDLK_RETURN);
  EXPECT_TRUE(Dialog::InputText("Your Name", text));
  EXPECT_TRUE(ScreenWhollyRestored());

  Reset();
  uint32_t value = 0;
  Key(SDLK_RETURN);
  EXPECT_TRUE(Dialog::InputNumber("Count", 0, 9, value));
  EXPECT_TRUE(ScreenWhollyRestored());
}

using InputNumberTest = DialogTest;

TEST_F(InputNumberTest, NormalisesTheRangeAndTheStartValue) {
  struct Case {
    uint32_t min, max, value, shown;
  };
  // A start value outside the range goes to the minimum, not to the nearer limit: 7 in 1..5
  // becomes 1, as does 0. A range whose minimum exceeds its maximum, 5..3, gives 0.
  for (const Case c : {Case{5, 3, 7, 0}, Case{1, 5, 7, 1}, Case{1, 5, 0, 1}, Case{2, 9, 4, 4}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " from " << c.value);
    Reset();
    // Two cases in a row expect "1", so a text left from the earlier one would satisfy the check
    // for the later.
    DrawnText::Clear();
    uint32_t value = c.value;
    Key(SDLK_RETURN);
    EXPECT_TRUE(Dialog::InputNumber("Move how many troops?", c.min, c.max, value));
    EXPECT_EQ(value, c.shown);
    if (DrawnText::isRecording()) {
      EXPECT_TRUE(Drawn(std::to_string(c.shown)));
    }
  }
}

TEST_F(InputNumberTest, ButtonsStepWithinTheRangeAndMaxJumps) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the buttons are found by the drawn label";
  // A first run finds the layout.
  uint32_t value = 3;
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::InputNumber("Count", 2, 3, value));
  // The later dialogs are clicked at points taken from this first one, so all of them must use the
  // same title to keep the same layout.
  const Point area = NumberArea();
  const Point up(int16_t(area.x + 155), int16_t(area.y + 35));
  const Point down(int16_t(area.x + 155), int16_t(area.y + 51));
  const Point max(int16_t(area.x + 175), int16_t(area.y + 40));

  // Up at max and down at min change nothing.
  Reset();
  Click(up.x, up.y);
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::InputNumber("Count", 2, 3, value));
  EXPECT_EQ(value, 3u);
  Reset();
  value = 2;
  Click(down.x, down.y);
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::InputNumber("Count", 2, 3, value));
  EXPECT_EQ(value, 2u);

  // Up, up, down, a wheel step up, then MAX.
  Reset();
  value = 10;
  // The value goes 10, 11, 12, 11, and the wheel step makes it 12 again.
  Click(up.x, up.y);
  Click(up.x, up.y);
  Click(down.x, down.y);
  Wheel(area.x + 20, area.y + 20, true);
  Snapshot("input_number");
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::InputNumber("Count", 0, 500, value));
  EXPECT_EQ(value, 12u);
  Reset();
  // Starts from the 12 left by the previous dialog and jumps straight to the upper limit.
  Click(max.x, max.y);
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::InputNumber("Count", 0, 500, value));
  EXPECT_EQ(value, 500u);
}

TEST_F(InputNumberTest, TypedDigitsAndCancelWritesZero) {
  uint32_t value = 0;
  Key(SDLK_4);
  Key(SDLK_2);
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::InputNumber("Count", 0, 100, value));
  EXPECT_EQ(value, 42u);

  Reset();
  // Cancel writes 0 even though the range starts at 1, so callers must look at the returned flag
  // before using the value.
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Dialog::InputNumber("Count", 1, 100, value));
  EXPECT_EQ(value, 0u);
  EXPECT_TRUE(ScreenWhollyRestored());
}

TEST_F(InputNumberTest, SmallScreensTakeTheShorterFrame) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  uint32_t value = 3;
  // A typed digit is appended to the start value: 3 followed by 7 gives 37, which is within 1..50.
  Key(SDLK_7);
  Snapshot("input_number_small");
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::InputNumber("Move how many troops?", 1, 50, value));
  EXPECT_EQ(value, 37u);
  EXPECT_TRUE(ScreenWhollyRestored());

  Reset();
  std::string text;
  Key(SDLK_o);
  Key(SDLK_k);
  Snapshot("input_text_small");
  Key(SDLK_RETURN);
  EXPECT_TRUE(Dialog::InputText("Your Name", text));
  EXPECT_EQ(text, "ok");
  EXPECT_TRUE(ScreenWhollyRestored());
}
