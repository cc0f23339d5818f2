#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/error.h"
#include "engine/local_event.h"
#include "game/flow_fixture.h"
#include "game/game_main.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "sample_data/sample_archive.h"
#include "support/drawn_text.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"

// The colours at the points as the display stands when the script's F11 arrives; filled in then.
inline const std::vector<TestScreen::Rgb>& ColoursAtF11(const std::vector<Point>& points) {
  static std::vector<Point> where;
  static std::vector<TestScreen::Rgb> seen;
  where = points;
  seen.clear();
  LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
    if (sym != SDLK_F11) return;
    for (const Point& p : where) seen.push_back(TestScreen::PixelAt(Display::Get(), uint16_t(p.x), uint16_t(p.y)));
  });
  LocalEvent::Get().SetGlobalFilter(true);
  ScriptedInput::Key(SDLK_F11);
  return seen;
}

// A program directory with the sample archive, a 640 x 480 screen of one colour, default settings
// with the hot keys in place, the input at rest and the cursor in its wait look.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::make_unique<TempProgramDir>();
    dir_->Write("data/ostrand.agg", FlowFixture::AsText(FlowFixture::SampleArchive()));
    Settings::Get() = Settings();
    Screen(640, 480);
    ScriptedInput::Reset();
    Settings::Get().SetLocalPrefix(dir_->Path().c_str());
    ASSERT_TRUE(AGG::Cache::Get().ReadDataDir());
    Game::Init(nullptr);
    Cursor::Get().SetTheme(Cursor::WAIT, true);
    DrawnText::Clear();
  }
  void TearDown() override {
    Cursor::Get().Hide();
    ScriptedInput::Reset();
    Settings::Get() = Settings();
  }

  void Screen(uint16_t w, uint16_t h) {
    Cursor::Get().Hide();
    Display& display = TestScreen::Use(w, h);
    display.Fill(display.MapRGB(kGround.r, kGround.g, kGround.b));
  }
  // The settings of a configuration file with these lines, in this program directory.
  void Configure(const std::string& lines) {
    ASSERT_TRUE(Settings::Get().Read(dir_->Write("tarvex.cfg", lines).string()));
    Settings::Get().SetLocalPrefix(dir_->Path().c_str());
  }
  // Where a text was drawn; fails the test when it was not.
  static Point TextAt(std::string_view text) {
    const DrawnText::Text* found = DrawnText::Find(text);
    EXPECT_NE(found, nullptr) << "not drawn: " << text;
    return found ? Point(found->x, found->y) : Point();
  }
  static bool Drawn(std::string_view text) { return DrawnText::Find(text) != nullptr; }
  // Every text drawn on the display starts inside it.
  static void ExpectTextsInside(uint16_t w, uint16_t h) {
    for (const DrawnText::Text& text : DrawnText::All())
      if (text.on_display) {
        EXPECT_TRUE(text.x >= 0 && text.y >= 0 && text.x < w && text.y < h)
            << text.text << " at " << text.x << ", " << text.y;
      }
  }
  // Wrapped texts: every text drawn so far joined by spaces holds it.
  static bool DrawnWrapped(std::string_view text) {
    std::string all;
    for (const std::string& line : DrawnText::Strings()) all += line + " ";
    return all.find(text) != std::string::npos;
  }
  // A whole screen back as before: the corners and the centre of the ground colour.
  static bool ScreenRestored() {
    const Display& display = Display::Get();
    const uint16_t w = display.GetWidth(), h = display.GetHeight();
    for (const Point p : {Point(0, 0), Point(int16_t(w / 2), int16_t(h / 2)), Point(int16_t(w - 1), int16_t(h - 1))})
      if (!(TestScreen::PixelAt(display, uint16_t(p.x), uint16_t(p.y)) == kGround)) return false;
    return true;
  }
  // A whole screen back as before: every pixel of the ground colour, the cursor hidden. What the test itself
  // drew there may be left out.
  static ::testing::AssertionResult ScreenWhollyRestored(const Rect& drawn_by_test = Rect()) {
    Cursor::Get().Hide();
    const Display& display = Display::Get();
    for (uint16_t y = 0; y < display.GetHeight(); ++y)
      for (uint16_t x = 0; x < display.GetWidth(); ++x)
        if (!(TestScreen::PixelAt(display, x, y) == kGround) && !drawn_by_test.Contains(Point(int16_t(x), int16_t(y))))
          return ::testing::AssertionFailure() << "a mark left at " << x << ", " << y;
    return ::testing::AssertionSuccess();
  }
  // The picture of the display for a person to look at, taken while the dialog runs: the script's
  // F12 key saves the screen as it stands when the key arrives.
  static void Snapshot(const std::string& name) {
    static std::string pending;
    pending = "dialogs_" + name;
    LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
      if (sym == SDLK_F12) TestScreen::Save(pending);
    });
    LocalEvent::Get().SetGlobalFilter(true);
    ScriptedInput::Key(SDLK_F12);
  }

  static constexpr TestScreen::Rgb kGround{201, 99, 51};
  std::unique_ptr<TempProgramDir> dir_;
};
