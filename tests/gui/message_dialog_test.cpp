#include "gui/message_dialog.h"

#include <gtest/gtest.h>

#include "engine/error.h"
#include "gui_archive.h"
#include "rules/funds.h"

namespace {
using GuiArchive::kButtonHeight;
using GuiArchive::kButtonWidth;
using TestScreen::PixelAt;

// A header and one line of text with buttons: 17 + 17 + 20 + 40 = 94, a text area of 100 pixels,
// a box of 210 at (167, 135), the area at (203, 199).
constexpr Rect kArea(203, 199, 245, 100);
constexpr int kButtonTop = kArea.y + kArea.h - kButtonHeight;

class MessageDialog : public GuiTest {
 protected:
  // Saves the screen at the first mouse motion: the dialog is drawn by then.
  static void SaveScreen(uint16_t, uint16_t) {
    if (!saved_.empty()) return;
    saved_ = TestScreen::Save(picture_);
  }
  void SavePicture(const std::string& name) {
    picture_ = name;
    saved_.clear();
    LocalEvent::SetStateDefaults();
    LocalEvent::Get().SetGlobalFilter(true);
    LocalEvent::Get().SetGlobalFilterMouseEvents(SaveScreen);
    ScriptedInput::MouseMove(1, 1);
  }
  static inline std::string picture_;
  static inline std::string saved_;
};

TEST_F(MessageDialog, YesAndNoAnswerByKeyAndByClick) {
  const auto ask = [](auto script) {
    ScriptedInput::Reset();
    script();
    return Dialog::TextMessage("Title", "Recruit them?", Font::NORMAL, Answer::YES | Answer::NO);
  };
  EXPECT_EQ(ask([] { ScriptedInput::Key(SDLK_RETURN); }), Answer::YES);
  EXPECT_EQ(ask([] { ScriptedInput::Key(SDLK_ESCAPE); }), Answer::NO);
  EXPECT_EQ(ask([] { ScriptedInput::Click(kArea.x + 5, kButtonTop + 5); }), Answer::YES);
  EXPECT_EQ(ask([] { ScriptedInput::Click(kArea.x + kArea.w - 5, kButtonTop + 5); }), Answer::NO);
  // A click between the buttons answers nothing; the key after it does.
  EXPECT_EQ(ask([] {
              ScriptedInput::Click(kArea.x + kArea.w / 2, kButtonTop + 5);
              ScriptedInput::Key(SDLK_ESCAPE);
            }),
            Answer::NO);
}

TEST_F(MessageDialog, DrawsTheBoxAndPutsTheScreenAndTheCursorBack) {
  Cursor& cursor = Cursor::Get();
  cursor.SetTheme(Cursor::MOVE);
  cursor.Show();
  SavePicture("message_box");
  ScriptedInput::Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::TextMessage("Title", "Recruit them?", Font::NORMAL, Answer::YES | Answer::NO), Answer::YES);
  EXPECT_FALSE(saved_.empty());
  std::cout << "picture: " << saved_ << "\n";

  EXPECT_EQ(cursor.GetTheme(), Cursor::MOVE);
  EXPECT_TRUE(cursor.isVisible());
  cursor.Hide();
  EXPECT_EQ(PixelAt(Display::Get(), 170, 140), kGround);
  EXPECT_EQ(PixelAt(Display::Get(), kArea.x, kButtonTop), kGround);
}

TEST_F(MessageDialog, ClosingTheWindowUnwindsAndRestores) {
  Cursor& cursor = Cursor::Get();
  cursor.SetTheme(Cursor::FIGHT);
  ScriptedInput::CloseWindow();
  EXPECT_THROW(Dialog::TextMessage("Title", "Recruit them?", Font::NORMAL, Answer::OK), Error::Exception);
  EXPECT_EQ(cursor.GetTheme(), Cursor::FIGHT);
  cursor.Hide();
  EXPECT_EQ(PixelAt(Display::Get(), kArea.x, kArea.y), kGround);
}

TEST_F(MessageDialog, TheHeaderAndTheTextSitInTheArea) {
  SKIP_UNLESS_TEXTS_RECORDED();
  ScriptedInput::Key(SDLK_RETURN);
  Dialog::TextMessage("Title", "Recruit them?", Font::NORMAL, Answer::OK);
  ASSERT_EQ(DrawnText::Strings(), (std::vector<std::string>{"Title", "Recruit them?"}));
  EXPECT_EQ(DrawnText::All()[0].font, Font::YELLOW_NORMAL);
  EXPECT_EQ(DrawnText::All()[0].y, kArea.y + 10);
  EXPECT_EQ(DrawnText::All()[1].y, kArea.y + 17 + 20);
  EXPECT_EQ(DrawnText::All()[1].x, kArea.x + (245 - GuiArchive::Width("Recruit them?", false)) / 2);

  // Without a header the box is 10 pixels taller than the text, and the text 20 below its top:
  // 17 + 10 + 40 = 67, an area of 70 in a box of 180 at y 150.
  DrawnText::Clear();
  ScriptedInput::Key(SDLK_RETURN);
  Dialog::TextMessage("", "Recruit them?", Font::SMALL, Answer::OK);
  ASSERT_EQ(DrawnText::All().size(), 1u);
  EXPECT_EQ(DrawnText::All()[0].y, 150 + 64 + 20);
  EXPECT_EQ(DrawnText::All()[0].font, Font::SMALL);
}

TEST_F(MessageDialog, APopupStaysWhileTheRightButtonIsHeld) {
  // Not held: drawn, then gone after the first pass.
  ScriptedInput::Idle();
  EXPECT_EQ(Dialog::TextMessage("Help", "About this.", Font::NORMAL, 0), 0);
  EXPECT_EQ(VirtualSdl::Pending(), 0u);

  // Held: keys do not answer it; the release ends it.
  ScriptedInput::MousePress(300, 300, SDL_BUTTON_RIGHT);
  ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::MouseRelease(300, 300, SDL_BUTTON_RIGHT);
  ScriptedInput::Idle(3);
  EXPECT_EQ(Dialog::TextMessage("Help", "About this.", Font::NORMAL, 0), 0);
  EXPECT_EQ(VirtualSdl::Pending(), 3u);  // the passes after the release are left
}

TEST_F(MessageDialog, TheFundsBoxKeepsARowForButtonsAndLeavesThePointer) {
  SKIP_UNLESS_TEXTS_RECORDED();
  Cursor& cursor = Cursor::Get();
  cursor.SetTheme(Cursor::MOVE);
  // 17 + 17 + 45 + 2 x 10, with the button row 139: an area of 140 in a box of 250 at y 115.
  ScriptedInput::Idle();
  EXPECT_EQ(Dialog::FundsMessage("Gold", "You find gold.", Funds(Resource::GOLD, 500), 0), 0);
  ASSERT_EQ(DrawnText::Strings(), (std::vector<std::string>{"Gold", "You find gold.", "500"}));
  EXPECT_EQ(DrawnText::All()[0].y, 115 + 64);
  EXPECT_EQ(DrawnText::All()[1].y, 115 + 64 + 17 + 10);
  EXPECT_EQ(cursor.GetTheme(), Cursor::POINTER);

  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_EQ(Dialog::FundsMessage("Gold", "You find gold.", Funds(Resource::GOLD, 500), Answer::OK), Answer::OK);

  // A small screen closes the gaps to 5 pixels.
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  DrawnText::Clear();
  ScriptedInput::Idle();
  Dialog::FundsMessage("Gold", "You find gold.", Funds(Resource::GOLD, 500), 0);
  ASSERT_EQ(DrawnText::All().size(), 3u);
  const int header_height = Font::GetLineHeight(DrawnText::All()[0].font);
  EXPECT_EQ(DrawnText::All()[1].y, DrawnText::All()[0].y + header_height + 5);
}
}  // namespace
