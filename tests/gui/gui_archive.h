#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "support/archive_builder.h"
#include "support/drawn_text.h"
#include "support/game_cache.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"

// The sprite files of the interface toolkit, small and plain: every sprite a solid block of one
// palette colour, so that a test knows every size and can tell the pieces apart.
namespace GuiArchive {
// clang-format off
constexpr uint8_t kNormalInk = 10;   // the yellow fonts recolour it
constexpr uint8_t kSmallInk  = 12;
constexpr uint8_t kButtonUp  = 40;
constexpr uint8_t kButtonDown = 41;
constexpr uint8_t kBoxInk    = 50;
constexpr uint8_t kBorderInk = 60;
constexpr uint8_t kCursorInk = 70;

// Buttons of SYSTEM, released and pressed; SYSTEME's are 10 pixels narrower and 4 lower.
constexpr uint16_t kButtonWidth = 60, kButtonHeight = 25;
// The message box of BUYBUILD: the top and bottom rows make 180 pixels, BUYBUILE's 169.
constexpr uint16_t kBoxLeftWidth = 150, kBoxTopHeight = 64, kBoxBottomHeight = 116, kEvilTopHeight = 53;
// clang-format on

inline bool isDescender(uint8_t ch) { return ch == 'g' || ch == 'j' || ch == 'p' || ch == 'q' || ch == 'y'; }

inline uint16_t GlyphWidth(uint8_t ch, bool small) { return uint16_t(small ? 2 + ch % 3 : 3 + ch % 5); }

inline uint16_t GlyphHeight(uint8_t ch, bool small) {
  if (ch == '"' || ch == '\'') return 4;
  if (ch == '-' || ch == '_') return 1;
  if (small) return isDescender(ch) ? 8 : 6;
  return isDescender(ch) ? 12 : 10;
}

// The width of a text as the test fonts draw it: 6 or 4 for the bytes up to the space.
inline uint16_t Width(const std::string& text, bool small) {
  uint16_t width = 0;
  for (const char c : text) width += uint8_t(c) <= 32 ? (small ? 4 : 6) : GlyphWidth(uint8_t(c), small);
  return width;
}

inline Bytes Solid(uint16_t w, uint16_t h, uint8_t color) {
  Bytes stream;
  for (uint16_t y = 0; y < h; ++y) {
    for (uint16_t left = w; left > 0;) {
      const uint8_t run = uint8_t(left > 255 ? 255 : left);
      for (const uint8_t byte : {uint8_t{0xC1}, run, color}) stream.push_back(byte);
      left = uint16_t(left - run);
    }
    stream.push_back(0x00);
  }
  stream.push_back(0x80);
  return stream;
}

inline IcnSprite Block(uint16_t w, uint16_t h, uint8_t color) { return {0, 0, w, h, Solid(w, h, color)}; }

inline Bytes Font(bool small) {
  std::vector<IcnSprite> glyphs{Block(1, 1, 0)};
  for (int ch = 33; ch < 128; ++ch)
    glyphs.push_back(
        Block(GlyphWidth(uint8_t(ch), small), GlyphHeight(uint8_t(ch), small), small ? kSmallInk : kNormalInk));
  return IcnFile(glyphs);
}

inline Bytes Cursors(uint16_t count, uint16_t w, uint16_t h) {
  std::vector<IcnSprite> sprites;
  for (uint16_t i = 0; i < count; ++i) sprites.push_back(Block(w, h, uint8_t(kCursorInk + i % 8)));
  return IcnFile(sprites);
}

inline Bytes Buttons(uint16_t w, uint16_t h) {
  std::vector<IcnSprite> sprites{Block(4, 4, 0)};
  for (int i = 1; i < 13; ++i) sprites.push_back(Block(w, h, i % 2 ? kButtonUp : kButtonDown));
  return IcnFile(sprites);
}

inline Bytes MessageBox(uint16_t top) {
  const uint16_t right = 306 - kBoxLeftWidth;
  return IcnFile({Block(right, top, kBoxInk), Block(right, 20, kBoxInk + 1), Block(right, kBoxBottomHeight, kBoxInk),
                  Block(4, 4, 0), Block(kBoxLeftWidth, top, kBoxInk), Block(kBoxLeftWidth, 20, kBoxInk + 1),
                  Block(kBoxLeftWidth, kBoxBottomHeight, kBoxInk)});
}

// The toolkit's sprite files; RESOURCE for the funds under a message.
inline ArchiveBuilder Archive() {
  std::vector<IcnSprite> resources;
  for (uint8_t i = 0; i < 8; ++i) resources.push_back(Block(30, 24, uint8_t(232 + i)));
  ArchiveBuilder archive;
  archive.Add("FONT.ICN", Font(false))
      .Add("SMALFONT.ICN", Font(true))
      .Add("ADVMCO.ICN", Cursors(40, 16, 16))
      .Add("CMSECO.ICN", Cursors(16, 20, 20))
      .Add("SPELCO.ICN", Cursors(39, 31, 25))
      .Add("SYSTEM.ICN", Buttons(kButtonWidth, kButtonHeight))
      .Add("SYSTEME.ICN", Buttons(kButtonWidth - 10, kButtonHeight - 4))
      .Add("BUYBUILD.ICN", MessageBox(kBoxTopHeight))
      .Add("BUYBUILE.ICN", MessageBox(kEvilTopHeight))
      .Add("SURDRBKG.ICN", IcnFile({Block(120, 96, kBorderInk)}))
      .Add("SURDRBKE.ICN", IcnFile({Block(120, 96, kBorderInk + 1)}))
      .Add("RESOURCE.ICN", IcnFile(resources))
      .Add("ROUTE.ICN", IcnFile({Block(8, 8, kCursorInk + 1)}));  // the mark on the puzzle's map picture
  return archive;
}

// Writes the toolkit's archive into a program directory and opens it in the game's cache as the
// expansion archive, whose chunks come before those of any base archive opened beside it.
inline void Open(const TempProgramDir& dir) {
  dir.Write("data/ostrandx.agg", Archive().Text());
  const std::string previous = Settings::Get().LocalPrefix();
  Settings::Get().SetLocalPrefix(dir.Path().c_str());
  AGG::Cache::Get().ReadDataDir();
  Settings::Get().SetLocalPrefix(previous.c_str());
  const auto font = AGG::Cache::Get().ViewChunk("FONT.ICN");
  ASSERT_TRUE(font && font->size() == Font(false).size()) << "the toolkit's archive did not open";
}
}  // namespace GuiArchive

// Texts are read back only when the test program links their drawing through the recorder.
#define SKIP_UNLESS_TEXTS_RECORDED() \
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the test program does not record drawn texts"

// A 640 x 480 screen of one colour over the toolkit's archive, default settings, input at rest and
// the mouse cursor hidden.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pictures at the display's depth keep the palette's colours and full opacity exactly.
    previous_depth_ = Surface::GetDefaultDepth();
    Surface::SetDefaultDepth(32);
    // An earlier test's data directory must not lend its archives to this one.
    Settings::Get() = Settings();
    ResetGameCache();
    OpenArchives();
    Settings::Get() = Settings();
    ScriptedInput::Reset();
    Screen(640, 480);
    Cursor::Get().SetTheme(Cursor::POINTER, true);
    DrawnText::Clear();
  }
  void TearDown() override {
    Cursor::Get().Hide();
    Settings::Get() = Settings();
    ScriptedInput::Reset();
    Surface::SetDefaultDepth(previous_depth_);
  }

  // The archives that the test's sprites come from, opened in the game's cache.
  virtual void OpenArchives() { GuiArchive::Open(dir_); }

  Display& Screen(uint16_t w, uint16_t h) {
    Cursor::Get().Hide();
    Display& display = TestScreen::Use(w, h);
    display.Fill(display.MapRGB(kGround.r, kGround.g, kGround.b));
    return display;
  }
  // The settings of a configuration file with these lines.
  void Configure(const std::string& lines) {
    Settings::Get() = Settings();
    ASSERT_TRUE(Settings::Get().Read(dir_.Write("tarvex.cfg", lines).string()));
  }
  // Runs passes of input until the script is used up, asking step after each.
  template <typename Step>
  void RunScript(Step step) {
    LocalEvent& le = LocalEvent::Get();
    while (VirtualSdl::Pending() != 0) {
      le.HandleEvents(false);
      step();
    }
  }
  // The colour of a sprite's first pixel: the archive's sprites are solid blocks.
  static TestScreen::Rgb Ink(ICN::icn_t icn, uint16_t index) {
    return TestScreen::PixelAt(AGG::GetICN(icn, index), 0, 0);
  }
  static TestScreen::Rgb Ink(const Surface& sprite) { return TestScreen::PixelAt(sprite, 0, 0); }

  static constexpr TestScreen::Rgb kGround{201, 99, 51};
  TempProgramDir dir_;
  uint8_t previous_depth_ = 16;
};
