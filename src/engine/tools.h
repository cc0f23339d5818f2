#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace Tools {
// Byte-order access without bounds checks: callers check lengths first.
constexpr uint16_t ReadLE16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
constexpr uint32_t ReadLE32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
constexpr uint16_t ReadBE16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
constexpr uint32_t ReadBE32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
constexpr void WriteLE16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
constexpr void WriteLE32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
constexpr void WriteBE16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}
constexpr void WriteBE32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// Number entry by the current key of the input state: digits append, Backspace drops the last digit.
// True when it handled a key.
bool PressIntKey(uint32_t min, uint32_t max, uint32_t& value);

// The source rectangle of a w x h object drawn at (x, y) into area; x and y move to the area's
// edge on a left or top overhang. A left overhang alone leaves the width whole on purpose: the
// blit clips its source to the sprite's own size.
Rect ClipToArea(int16_t& x, int16_t& y, uint16_t w, uint16_t h, const Rect& area);

constexpr int32_t Sign(int32_t n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

// The SDL key symbol that types c, or -1.
int32_t KeySymFromChar(char c);
}  // namespace Tools
