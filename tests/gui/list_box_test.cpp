/*
 * Checks how Interface::ListBox scrolls, pages, selects and draws, using a list of numbers and
 * scripted input. Events are queued first, then Run feeds them to QueueEventProcessing and keeps
 * one answer per pass. The Numbers subclass logs hook calls and drawn items, and the tests compare
 * those logs, the top row and the splitter with values worked out from the geometry constants. A
 * button left pressed at the end of one Run is still held in the next, which the page button and
 * drag tests rely on.
 */
#include "gui/list_box.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "gui/text.h"
#include "gui/window.h"
#include "gui_archive.h"

namespace {
// clang-format off
constexpr Point kOrigin(100, 60);
constexpr Rect  kItems(130, 100, 180, 200);   // rows of 200 / rows-per-page pixels
constexpr Point kPageUp(320, 90);
constexpr Point kPageDown(320, 310);
constexpr Rect  kTrack(320, 110, 14, 196);
// clang-format on

// Numbers in rows; it records what the hooks were asked.
class Numbers : public Interface::ListBox<int> {
 public:
  // No content is set here, so a Numbers built directly is a list that has never had any; List()
  // adds it.
  Numbers(uint8_t rows, const Rect& track, const Surface& thumb) : ListBox(kOrigin) {
    SetPageUpButton(ICN::ADVMCO, 0, 1, kPageUp);
    SetPageDownButton(ICN::ADVMCO, 2, 3, kPageDown);
    SetSplitter(thumb, track);
    SetRowsPerPage(rows);
    SetItemArea(kItems);
  }

  void RedrawItem(const int& item, int16_t x, int16_t y, bool current) override {
    // Drawn at the x and y the list hands in, so the recorded text positions show where the list
    // puts its rows.
    TextItem(std::to_string(item), current ? Font::YELLOW_NORMAL : Font::NORMAL).Blit(x, y);
    drawn.push_back(item);
  }
  void RedrawBackground(const Point& origin) override {
    DrawStandardFrame(origin.x, origin.y, 260, 280, Display::Get());
  }
  void HandleCurrentUp() override { calls.push_back("up"); }
  void HandleCurrentDown() override { calls.push_back("down"); }
  void HandleCurrentClick(int& item) override { calls.push_back("confirm " + std::to_string(item)); }
  void HandleItemClick(int& item) override { calls.push_back("select " + std::to_string(item)); }
  void HandleItemPressRight(int& item) override { calls.push_back("info " + std::to_string(item)); }

  size_t Top() const { return top_; }
  const SliderBar& Splitter() const { return splitter_; }

  std::vector<int> drawn;
  std::vector<std::string> calls;
};

class ListBoxTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The height of 20 enters the drag arithmetic: a 200 pixel track leaves 180 pixels for the
    // thumb to travel.
    thumb_.Set(14, 20, false);
    thumb_.Fill(thumb_.MapRGB(10, 200, 10));
    thumb_.SetDisplayFormat();  // its colours as the display shows them
  }
  std::unique_ptr<Numbers> List(int count, uint8_t rows, const Rect& track = kTrack) {
    // Each item's value equals its index, so a number in a log is also a position in the list.
    items_.resize(size_t(count));
    std::iota(items_.begin(), items_.end(), 0);
    auto list = std::make_unique<Numbers>(rows, track, thumb_);
    list->SetContent(items_);
    return list;
  }
  // Runs the script over the list; what each pass answered.
  std::vector<bool> Run(Numbers& list) {
    std::vector<bool> acted;
    RunScript([&] { acted.push_back(list.QueueEventProcessing()); });
    return acted;
  }
  bool Key(Numbers& list, SDLKey key) {
    ScriptedInput::KeyDown(key);
    // The first pass handles the press and gives the answer; the release gets a Run of its own so
    // that no key stays down for the next call.
    const bool acted = Run(list).front();
    ScriptedInput::KeyUp(key);
    Run(list);
    return acted;
  }
  // A point 10 pixels in and 5 below the top of a row. It multiplies before dividing: row 2 of 5
  // is 100 + 200 * 2 / 5 + 5 = 185.
  static Point Row(int row, int rows) { return Point(kItems.x + 10, int16_t(kItems.y + kItems.h * row / rows + 5)); }

  Surface thumb_;
  std::vector<int> items_;
};

TEST_F(ListBoxTest, PagesStopAtTheLastFullPage) {
  auto list = List(12, 5);
  // The highest top is items less rows, 12 - 5 = 7, not the last index.
  EXPECT_EQ(list->Splitter().GetMax(), 7);
  std::vector<size_t> tops;
  for (int i = 0; i < 3; ++i) {
    Key(*list, SDLK_PAGEDOWN);
    tops.push_back(list->Top());
  }
  for (int i = 0; i < 3; ++i) {
    Key(*list, SDLK_PAGEUP);
    tops.push_back(list->Top());
  }
  // Down goes 0, 5, then 10 cut to 7, where it stays; up goes 7, 2, then -3 cut to 0.
  EXPECT_EQ(tops, (std::vector<size_t>{5, 7, 7, 2, 0, 0}));

  // The page buttons do the same, and show pressed while held.
  ScriptedInput::MousePress(kPageDown.x + 2, kPageDown.y + 2);
  Run(*list);
  EXPECT_EQ(TestScreen::PixelAt(Display::Get(), uint16_t(kPageDown.x), uint16_t(kPageDown.y)), Ink(ICN::ADVMCO, 3));
  ScriptedInput::MouseRelease(kPageDown.x + 2, kPageDown.y + 2);
  // The page turns on the release, and that single event makes a single pass.
  EXPECT_EQ(Run(*list), std::vector<bool>{true});
  EXPECT_EQ(list->Top(), 5u);
  EXPECT_EQ(list->Splitter().GetCurrent(), 5);

  // The log only grows, so it is emptied to hold just this redraw.
  list->drawn.clear();
  list->Redraw();
  EXPECT_EQ(list->drawn, (std::vector<int>{5, 6, 7, 8, 9}));
}

TEST_F(ListBoxTest, TheUpAndDownKeysMoveTheCurrentItemIntoView) {
  auto list = List(10, 4);
  // Item 3 is on the last of the four visible rows, so the top need not move.
  list->SetCurrent(3);
  EXPECT_EQ(list->Top(), 0u);
  EXPECT_TRUE(Key(*list, SDLK_DOWN));
  EXPECT_EQ(*list->GetCurrent(), 4);
  // Moving down past the page makes the new current item the first row, not the last.
  EXPECT_EQ(list->Top(), 4u);
  EXPECT_TRUE(Key(*list, SDLK_UP));
  EXPECT_EQ(list->Top(), 3u);  // moving up past the page puts it on the first row
  EXPECT_EQ(list->calls, (std::vector<std::string>{"down", "up"}));

  list->SetCurrent(9);
  // Item 9 cannot be the first row, as the top stops at 10 - 4 = 6; it shows on the last row
  // instead.
  EXPECT_EQ(list->Top(), 6u);
  EXPECT_FALSE(Key(*list, SDLK_DOWN));
  // An index past the end is ignored and the old current item stays.
  list->SetCurrent(42);
  EXPECT_EQ(*list->GetCurrent(), 9);

  // With hot keys off the keys do nothing; the wheel still scrolls.
  list->SetHotKeys(false);
  EXPECT_FALSE(Key(*list, SDLK_UP));
  EXPECT_FALSE(Key(*list, SDLK_PAGEUP));
  // The top is still 6 here, so one wheel step up gives 5, and the splitter has to follow.
  ScriptedInput::Wheel(kItems.x + 5, kItems.y + 5, true);
  Run(*list);
  EXPECT_EQ(list->Top(), 5u);
  EXPECT_EQ(list->Splitter().GetCurrent(), 5);
}

TEST_F(ListBoxTest, ClicksSelectThenConfirm) {
  auto list = List(3, 5);
  // Three items on five rows would give -2; the range is held at 0.
  EXPECT_EQ(list->Splitter().GetMax(), 0);
  // The first click makes item 2 current, and the second, on the item already current, confirms
  // it.
  ScriptedInput::Click(Row(2, 5).x, Row(2, 5).y);
  ScriptedInput::Click(Row(2, 5).x, Row(2, 5).y);
  Run(*list);
  EXPECT_EQ(list->calls, (std::vector<std::string>{"select 2", "confirm 2"}));
  EXPECT_EQ(*list->GetCurrent(), 2);

  // Below the last item: nothing, but the cursor is hidden, so the owner redraws once.
  Cursor::Get().Show();
  ScriptedInput::Click(Row(4, 5).x, Row(4, 5).y);
  const std::vector<bool> acted = Run(*list);
  EXPECT_EQ(std::count(acted.begin(), acted.end(), true), 0);
  EXPECT_FALSE(Cursor::Get().isVisible());
  EXPECT_EQ(list->calls.size(), 2u);

  // The whole list fits: pressing on the track and dragging does nothing.
  ScriptedInput::MousePress(kTrack.x + 2, kTrack.y + 100);
  ScriptedInput::MouseMove(kTrack.x + 2, kTrack.y + 150);
  ScriptedInput::MouseRelease(kTrack.x + 2, kTrack.y + 150);
  EXPECT_EQ(Run(*list), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(list->Top(), 0u);
}

TEST_F(ListBoxTest, ARightPressAsksOnlyForAVisibleRow) {
  auto list = List(12, 5);
  ScriptedInput::MousePress(Row(1, 5).x, Row(1, 5).y, SDL_BUTTON_RIGHT);
  // Still held, dragged above the list and below its rows.
  ScriptedInput::MouseMove(Row(1, 5).x, kItems.y - 30);
  ScriptedInput::MouseMove(Row(1, 5).x, kItems.y + kItems.h + 30);
  // Only the press on row 1 acts. The two moves end outside the item area, so no further item is
  // asked about.
  EXPECT_EQ(Run(*list), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(list->calls, std::vector<std::string>{"info 1"});
}

TEST_F(ListBoxTest, DraggingTheThumbSetsTheTop) {
  auto list = List(35, 5, Rect(kTrack.x, kTrack.y, 14, 200));
  // 35 items on 5 rows make a range of 30 over 180 free pixels: 180 * 100 / 30 = 600, the step in
  // hundredths of a pixel.
  ASSERT_EQ(list->Splitter().GetStep(), 600);
  ScriptedInput::MousePress(kTrack.x + 2, kTrack.y + 90);
  ScriptedInput::MouseMove(kTrack.x + 2, kTrack.y - 40);
  Run(*list);
  EXPECT_EQ(list->Top(), 0u);  // clamped to the range
  // The button has not been released, so this move goes on with the same drag.
  ScriptedInput::MouseMove(kTrack.x + 2, kTrack.y + 90);
  Run(*list);
  // 90 pixels at 6 pixels a row is row 15, and row 15 puts the thumb back at exactly 90.
  EXPECT_EQ(list->Top(), 15u);
  EXPECT_EQ(list->Splitter().GetPos().y, kTrack.y + 90);

  // A range longer than 100 x the free length leaves a step of 0: the drag does nothing.
  auto long_list = List(2500, 5, Rect(kTrack.x, kTrack.y, 14, 40));
  // The range is 2495 and 20 pixels are free: 20 * 100 / 2495 rounds down to 0, which must not be
  // used as a divisor.
  ASSERT_EQ(long_list->Splitter().GetStep(), 0);
  ScriptedInput::MousePress(kTrack.x + 2, kTrack.y + 30);
  ScriptedInput::MouseMove(kTrack.x + 2, kTrack.y + 35);
  EXPECT_EQ(Run(*long_list), (std::vector<bool>{false, false}));
  EXPECT_EQ(long_list->Top(), 0u);
}

TEST_F(ListBoxTest, AnEmptyListHasNoCurrentItem) {
  Numbers list(5, kTrack, thumb_);
  ScriptedInput::Click(Row(0, 5).x, Row(0, 5).y);
  EXPECT_EQ(Run(list), (std::vector<bool>{false, false, false}));  // no content yet
  auto empty = List(0, 5);
  EXPECT_EQ(empty->GetCurrent(), nullptr);
  ScriptedInput::Click(Row(0, 5).x, Row(0, 5).y);
  // With no current item there is nothing to move from, so the key must not reach the hooks
  // either.
  ScriptedInput::Key(SDLK_DOWN);
  Run(*empty);
  EXPECT_TRUE(empty->calls.empty());
  empty->Redraw();
  EXPECT_TRUE(empty->drawn.empty());
}

TEST_F(ListBoxTest, DrawsTheVisibleRows) {
  auto list = List(12, 5);
  list->SetCurrent(2);
  list->Redraw();
  Cursor::Get().Show();
  EXPECT_EQ(list->drawn, (std::vector<int>{0, 1, 2, 3, 4}));
  const std::string saved = TestScreen::Save("list_box");
  EXPECT_FALSE(saved.empty());
  std::cout << "picture: " << saved << "\n";
  if (DrawnText::isRecording()) {
    // Must hold before the indexes below are used; one text is drawn per row.
    ASSERT_EQ(DrawnText::All().size(), 5u);
    EXPECT_EQ(DrawnText::All()[3].y, kItems.y + kItems.h * 3 / 5);
    EXPECT_EQ(DrawnText::All()[2].font, Font::YELLOW_NORMAL);
  }
}
}  // namespace
