#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "engine/surface.h"

// A saved area of the screen, to be put back later; one save may be restored
// many times. Areas that overhang the screen keep only what lies on it.
class Background : public Surface {
 public:
  explicit Background(const Rect& rect = Rect());
  Background(const Point& pos, uint16_t w, uint16_t h);
  Background(int16_t x, int16_t y, uint16_t w, uint16_t h);

  void Save();
  void Save(int16_t x, int16_t y);
  void Save(const Point& pos);
  void Save(int16_t x, int16_t y, uint16_t w, uint16_t h);
  void Save(const Rect& rect);
  void Restore();
  bool isValid() const;

  const Rect& GetRect() const { return rect_; }
  const Point& GetPos() const { return rect_; }
  const Size& GetSize() const { return rect_; }

 protected:
  Rect rect_;
};
