/*
 * Types on the on-screen keyboard by clicking the middles of its keys on a 320 x 240 display. The
 * clicks are queued first, then Dialog::VirtualKeyboard() edits the string passed by reference
 * until Return, Escape or the closing of the window ends it. It returns no answer that the tests
 * look at, so the string alone tells how it ended.
 */
#include "dialogs/virtual_keyboard.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"

using namespace ScriptedInput;

namespace {
// Key centres on a 320 x 240 display: the keyboard's corner is at (40, 0).
// clang-format off
constexpr Point kOne   { 50, 10};
constexpr Point kBack  {262, 10};
constexpr Point kQ     { 58, 27};
constexpr Point kA     { 66, 44};
constexpr Point kReturn{261, 44};
constexpr Point kX     { 91, 61};
constexpr Point kC     {108, 61};
constexpr Point kSpace {257, 61};
constexpr Point kFiller{ 45, 27};
constexpr Point kGap   { 66, 27};  // between q and w
// clang-format on
void ClickAt(const Point& at) { Click(at.x, at.y); }

class VirtualKeyboardTest : public DialogTest {
 protected:
  // The key positions above hold only for 320 x 240, so both the configured mode and the display
  // are changed once the base set-up has run.
  void SetUp() override {
    DialogTest::SetUp();
    Configure("videomode = 320x240\n");
    Screen(320, 240);
  }
};
}  // namespace

TEST_F(VirtualKeyboardTest, TypesAndDeletesIntoTheTextItOpenedWith) {
  std::string text = "ab";
  // The text goes "ab", "abc", "ab", "a", "ax", "ax ", "ax 1", "ax 1q"; after three clicks that
  // type nothing, the last key makes it "ax 1qa".
  ClickAt(kC);
  ClickAt(kBack);
  ClickAt(kBack);
  ClickAt(kX);
  ClickAt(kSpace);
  ClickAt(kOne);
  ClickAt(kQ);
  ClickAt(kFiller);  // fillers, gaps and the rest of the screen type nothing and keep it open
  ClickAt(kGap);
  Click(200, 200);
  ClickAt(kA);
  Snapshot("virtual_keyboard");
  ClickAt(kReturn);
  Dialog::VirtualKeyboard(text);
  EXPECT_EQ(text, "ax 1qa");
  EXPECT_TRUE(ScreenRestored());
  if (DrawnText::isRecording()) {
    EXPECT_EQ(TextAt("ab").y, 74);  // the opening text shows on the first pass
    EXPECT_TRUE(Drawn("ax 1qa"));
    EXPECT_TRUE(Drawn("rtrn"));
  }
}

TEST_F(VirtualKeyboardTest, BackOnAnEmptyTextDoesNothingAndExitEmptiesIt) {
  std::string text;
  ClickAt(kBack);
  ClickAt(kA);
  ClickAt(kReturn);
  Dialog::VirtualKeyboard(text);
  EXPECT_EQ(text, "a");

  Reset();
  text = "kept before";
  ClickAt(kX);
  // Escape also drops the text that was there before opening, so a caller that wants to keep it
  // needs its own copy.
  Key(SDLK_ESCAPE);
  Dialog::VirtualKeyboard(text);
  EXPECT_EQ(text, "");
}

TEST_F(VirtualKeyboardTest, ALineWiderThanTheKeyboardKeepsItsCharactersButNotItsPicture) {
  std::string text(60, 'w');
  DrawnText::Clear();
  ClickAt(kA);
  ClickAt(kReturn);
  Dialog::VirtualKeyboard(text);
  EXPECT_EQ(text, std::string(60, 'w') + "a");
  if (DrawnText::isRecording()) {
    // By now the string has 61 characters; it is returned whole but is not drawn as one line.
    EXPECT_FALSE(Drawn(text));
  }
}

TEST_F(VirtualKeyboardTest, ClosingTheWindowUnwindsAndRestores) {
  std::string text;
  ClickAt(kA);
  CloseWindow();
  EXPECT_THROW(Dialog::VirtualKeyboard(text), Error::Exception);
  EXPECT_TRUE(ScreenRestored());
}
