#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gui/font.h"

// The texts the game drew, read back from the one routine that puts text on a surface. The test
// program links that routine through a recorder (-Wl,--wrap= with the mangled name of
// Font::DrawText); without it nothing is recorded and isRecording is false.
namespace DrawnText {
struct Text {
  std::string text;
  Font::font_t font = Font::NORMAL;
  int16_t x = 0;
  int16_t y = 0;
  bool on_display = false;
};

bool isRecording();
// Forgets what was drawn so far.
void Clear();
// In the order drawn.
const std::vector<Text>& All();
std::vector<std::string> Strings();
// The first text drawn that equals text; null when none was.
const Text* Find(std::string_view text);
}  // namespace DrawnText
