/*
 * Scripts the mouse and keyboard, then opens the settings panel, which works through the waiting
 * input until a key closes it. Every test therefore queues its clicks and closing key before
 * calling Dialog::SystemSettings(). The results are read from the returned mask of changed groups,
 * from the Settings singleton that the panel edits in place and, while texts are being recorded,
 * from the labels drawn.
 */
#include "dialogs/system_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"

using namespace ScriptedInput;

namespace {
// The middle of a cell of the panel: 0..2 the top row, 3..5 the middle, 6..8 the bottom.
Point Cell(int cell) {
  static constexpr Point kCells[] = {{36, 47},   {128, 47}, {220, 47},  {36, 157}, {128, 157},
                                     {220, 157}, {36, 267}, {128, 267}, {220, 267}};
  // The offsets count from the corner of the panel, which is centred on 640 x 480. Adding 32 moves
  // from a cell's corner to its middle, so cell 0 is clicked at (68, 79) inside the panel.
  const Sprite& back = AGG::GetICN(ICN::SPANBKG, 0);
  return Point(int16_t((640 - back.GetWidth()) / 2 + kCells[cell].x + 32),
               int16_t((480 - back.GetHeight()) / 2 + kCells[cell].y + 32));
}
void ClickCell(int cell, int times = 1) {
  for (int i = 0; i < times; ++i) Click(Cell(cell).x, Cell(cell).y);
}
constexpr int kSound = 0, kHeroSpeed = 3, kAISpeed = 4, kScroll = 5, kInterface = 6;
}  // namespace

using SystemSettingsTest = DialogTest;

TEST_F(SystemSettingsTest, CellsStepTheirSettingsAndReportTheGroups) {
  Settings& conf = Settings::Get();
  conf.SetHeroesMoveSpeed(10);
  conf.SetAIMoveSpeed(4);
  conf.SetScrollSpeed(16);
  // From the values set above, hero speed 10 wraps round to 0, two clicks take AI speed from 4 to
  // 6, and one click takes scroll speed from 16 to 32.
  ClickCell(kHeroSpeed);
  ClickCell(kAISpeed, 2);
  ClickCell(kScroll);
  Snapshot("system_settings");
  Key(SDLK_RETURN);
  // Hero and AI speed share one bit, so three changed settings give only two groups.
  EXPECT_EQ(Dialog::SystemSettings(), Dialog::kChangedMoveSpeed | Dialog::kChangedScrollSpeed);
  EXPECT_EQ(conf.HeroesMoveSpeed(), 0);
  EXPECT_EQ(conf.AIMoveSpeed(), 6);
  EXPECT_EQ(conf.ScrollSpeed(), 32);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("hero speed off"));
    EXPECT_TRUE(Drawn("ai speed 6"));
    EXPECT_TRUE(Drawn("scroll speed 32"));
    EXPECT_TRUE(Drawn("unused"));
  }
  EXPECT_TRUE(ScreenWhollyRestored());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);
}

TEST_F(SystemSettingsTest, CyclesComeBackToTheirStart) {
  Configure("sound = 1\nsound volume = 6\n");
  Settings& conf = Settings::Get();
  ASSERT_TRUE(conf.Sound());
  conf.SetScrollSpeed(8);
  ClickCell(kSound, 5);
  Idle();
  // Eleven clicks in all bring the volume from 6 back to 6, passing "sound off" on the way.
  ClickCell(kSound, 6);
  // Scroll speed runs 8, 16, 32, 4 and back to 8.
  ClickCell(kScroll, 4);
  Key(SDLK_RETURN);
  // The scroll bit is set although the speed ends where it began: a click counts as a change, with
  // no comparison of start and end values. The volume clicks add no bit.
  EXPECT_EQ(Dialog::SystemSettings(), Dialog::kChangedScrollSpeed);
  EXPECT_EQ(conf.SoundVolume(), 6);
  EXPECT_EQ(conf.ScrollSpeed(), 8);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("sound off"));
    EXPECT_TRUE(Drawn("scroll speed 4"));
  }
}

TEST_F(SystemSettingsTest, SwitchedOffSoundIgnoresItsCell) {
  ASSERT_FALSE(Settings::Get().Sound());
  const uint8_t volume = Settings::Get().SoundVolume();
  ClickCell(kSound, 3);
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::SystemSettings(), 0);
  EXPECT_EQ(Settings::Get().SoundVolume(), volume);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("sound off"));
  }
}

TEST_F(SystemSettingsTest, LeavingByExitStillReportsTheChangesMade) {
  ClickCell(kInterface);
  // Escape closes the panel but does not undo the click.
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Dialog::SystemSettings(), Dialog::kChangedInterface);
  EXPECT_TRUE(Settings::Get().ExtGameEvilInterface());
}

TEST_F(SystemSettingsTest, SmallScreensGetOnlyAMessage) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  Key(SDLK_RETURN);
  EXPECT_EQ(Dialog::SystemSettings(), 0);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(DrawnWrapped("For the QVGA version is not available."));
    EXPECT_FALSE(Drawn("unused"));
  }
  EXPECT_TRUE(ScreenWhollyRestored());
}
