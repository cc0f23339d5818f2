#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/display.h"
#include "engine/local_event.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"

TEST(TempProgramDir, NamesAFreshDirectoryAndRemovesItAfterwards) {
  setenv("TARVEX_DATA", "/somewhere/else", 1);
  std::filesystem::path path;
  {
    TempProgramDir dir;
    path = dir.Path();
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(std::getenv("TARVEX_DATA"), path.string());
    dir.Write("files/save/note.txt", "abc");
    EXPECT_EQ(dir.Read("files/save/note.txt"), "abc");
    EXPECT_EQ(dir.Read("missing"), "");
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_STREQ(std::getenv("TARVEX_DATA"), "/somewhere/else");
  unsetenv("TARVEX_DATA");
}

TEST(TestScreen, SavesTheDisplayAsAPicture) {
  TempProgramDir dir;
  setenv("TARVEX_TEST_SCREENS", dir.Path().c_str(), 1);
  Display& display = TestScreen::Use(320, 240);
  display.Fill(display.MapRGB(0, 0, 128));
  display.FillRect(display.MapRGB(255, 255, 0), Rect(10, 10, 100, 20));
  const std::string path = TestScreen::Save("support_screen");
  unsetenv("TARVEX_TEST_SCREENS");
  ASSERT_EQ(path, (dir.Path() / "support_screen.bmp").string());

  Surface picture;
  ASSERT_TRUE(picture.Load(path));
  EXPECT_EQ(picture.GetWidth(), 320);
  EXPECT_EQ(TestScreen::PixelAt(picture, 50, 15), (TestScreen::Rgb{255, 255, 0}));
  EXPECT_EQ(TestScreen::PixelAt(picture, 5, 5), (TestScreen::Rgb{0, 0, 128}));
}

TEST(ScriptedInput, EveryEventIsAPassOfItsOwn) {
  ScriptedInput::Reset();
  LocalEvent& le = LocalEvent::Get();
  ScriptedInput::Click(40, 50);
  ScriptedInput::Idle(2);
  ScriptedInput::Key(SDLK_SPACE);

  le.HandleEvents();
  EXPECT_TRUE(le.MouseMotion());
  le.HandleEvents();
  EXPECT_TRUE(le.MousePressLeft(Rect(40, 50, 1, 1)));
  le.HandleEvents();
  EXPECT_TRUE(le.MouseClickLeft(Rect(40, 50, 1, 1)));
  le.HandleEvents();
  le.HandleEvents();
  EXPECT_FALSE(le.KeyPress());
  le.HandleEvents();
  EXPECT_TRUE(le.KeyPress(SDLK_SPACE));
  le.HandleEvents();
  EXPECT_FALSE(le.KeyPress());
  EXPECT_EQ(VirtualSdl::Pending(), 0u);

  // The pointer follows the script.
  int x = 0, y = 0;
  EXPECT_EQ(VirtualSdl::MouseState(&x, &y), 0);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
  ScriptedInput::Reset();
}
