#include "engine/tools.h"

Rect Tools::ClipToArea(int16_t& x, int16_t& y, uint16_t w, uint16_t h, const Rect& area) {
  Rect result;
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
  if (x + w > area.x + area.w) result.w = static_cast<uint16_t>(area.x + area.w - x);
  if (y + h > area.y + area.h) result.h = static_cast<uint16_t>(area.y + area.h - y);
  return result;
}

int32_t Tools::KeySymFromChar(char ch) {
  const int c = static_cast<unsigned char>(ch);
  const bool typed = (c >= 32 && c <= 36) || (c >= 38 && c <= 64) || (c >= 91 && c <= 95) || (c >= 97 && c <= 122);
  return typed ? c : -1;
}
