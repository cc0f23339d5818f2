#include "support/drawn_text.h"

#include "engine/surface.h"

namespace {
std::vector<DrawnText::Text>& Record() {
  static std::vector<DrawnText::Text> texts;
  return texts;
}
}  // namespace

// The linker's names for Font::DrawText: the wrapped call lands here, and the real routine stays
// reachable. Weak, so that a program linked without the wrap still links.
extern "C" {
void __real__ZN4Font8DrawTextERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEENS_6font_tEsstR7Surface(
    const std::string& text, Font::font_t font, int16_t x, int16_t y, uint16_t max_width, Surface& dst)
    __attribute__((weak));

void __wrap__ZN4Font8DrawTextERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEENS_6font_tEsstR7Surface(
    const std::string& text, Font::font_t font, int16_t x, int16_t y, uint16_t max_width, Surface& dst) {
  Record().push_back({text, font, x, y, dst.isDisplay()});
  __real__ZN4Font8DrawTextERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEENS_6font_tEsstR7Surface(
      text, font, x, y, max_width, dst);
}
}

namespace DrawnText {
bool isRecording() {
  return &__real__ZN4Font8DrawTextERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEENS_6font_tEsstR7Surface !=
         nullptr;
}

void Clear() { Record().clear(); }

const std::vector<Text>& All() { return Record(); }

std::vector<std::string> Strings() {
  std::vector<std::string> strings;
  for (const Text& text : Record()) strings.push_back(text.text);
  return strings;
}

const Text* Find(std::string_view text) {
  for (const Text& drawn : Record())
    if (drawn.text == text) return &drawn;
  return nullptr;
}
}  // namespace DrawnText
