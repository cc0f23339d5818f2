/*
 * Small stateless helpers for number entry, clipping and key lookup. PressIntKey reads the shared
 * LocalEvent state, while ClipToArea and KeySymFromChar work on their arguments alone.
 */
#include "engine/tools.h"

#include <algorithm>

#include "engine/local_event.h"

namespace {
constexpr int32_t kKeyBackspace = 8;
constexpr int32_t kKeyPad0 = 256;
constexpr int32_t kKeyPad9 = 265;

// The digit a key types, the keypad's whatever the Num Lock state; -1 for any other key.
int32_t DigitOfKey(int32_t key) {
  if (key >= '0' && key <= '9') return key - '0';
  if (key >= kKeyPad0 && key <= kKeyPad9) return key - kKeyPad0;
  return -1;
}
}  // namespace

bool Tools::PressIntKey(uint32_t min, uint32_t max, uint32_t& value) {
  const LocalEvent& le = LocalEvent::Get();
  if (le.KeyPress(kKeyBackspace)) {
    // Dropping a digit never goes below min: with min 10, 57 becomes 10, not 5.
    if (value > min) value = std::max(value / 10, min);
    return true;
  }
  if (!le.KeyPress()) return false;
  const int32_t digit = DigitOfKey(le.KeyValue());
  if (digit < 0) return false;
  if (value >= max) return true;
  // The 64-bit product cannot wrap before it is capped: with max 100, 25 followed by 7 gives 257,
  // stored as 100.
  value = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{value} * 10 + static_cast<uint32_t>(digit), max));
  return true;
}

Rect Tools::ClipToArea(int16_t& x, int16_t& y, uint16_t w, uint16_t h, const Rect& area) {
  Rect result;
  // Merely touching an edge counts as outside; x and y are then left unchanged.
  if (w == 0 || h == 0 || x + w <= area.x || y + h <= area.y || x >= area.x + area.w || y >= area.y + area.h)
    return result;

  result.w = w;
  result.h = h;
  if (x < area.x) {
    result.x = static_cast<int16_t>(area.x - x);
    x = area.x;
  }
  if (y < area.y) {
    result.y = static_cast<int16_t>(area.y - y);
    y = area.y;
  }
  // This runs after x has moved: for an area 100 wide at 0, x = -10 and w = 200 give a source x of
  // 10 and a width of 100.
  if (x + w > area.x + area.w) result.w = static_cast<uint16_t>(area.x + area.w - x);
  if (y + h > area.y + area.h) result.h = static_cast<uint16_t>(area.y + area.h - y);
  return result;
}

int32_t Tools::KeySymFromChar(char ch) {
  const int c = static_cast<unsigned char>(ch);
  // Capital letters, '%' and '`' fall in the gaps and give -1.
  const bool typed = (c >= 32 && c <= 36) || (c >= 38 && c <= 64) || (c >= 91 && c <= 95) || (c >= 97 && c <= 122);
  return typed ? c : -1;
}
