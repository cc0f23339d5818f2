/*
 * Builds an SDL surface directly over inflated pixel rows, checking size and depth before the
 * current picture is touched.
 */
#include "engine/zsurface.h"

#include <SDL.h>

#include "engine/error.h"
#include "engine/zlib_tools.h"

bool ZSurface::Load(uint16_t w, uint16_t h, uint8_t depth, uint16_t row_length, uint32_t rmask, uint32_t gmask,
                    uint32_t bmask, uint32_t amask, const void* data, size_t size) {
  std::vector<uint8_t> inflated;
  // No more than the surface's rows can use.
  if (!ZLib::UnCompress(inflated, data, size, static_cast<size_t>(h) * row_length)) return false;
  // SDL reads the rows in place, unchecked.
  const size_t row_bytes = (static_cast<size_t>(w) * depth + 7) / 8;
  // Row bytes are rounded up: 3 pixels of 4 bits are 12 bits, so row_length must be at least 2.
  if (depth == 0 || depth > 32 || row_length < row_bytes || inflated.size() < static_cast<size_t>(h) * row_length)
    return false;

  // The old surface goes before its pixel buffer is replaced, as SDL does not own that memory.
  FreeSurface();
  pixels_ = std::move(inflated);
  SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(pixels_.data(), w, h, depth, row_length, rmask, gmask, bmask, amask);
  if (surface == nullptr) Error::Except(SDL_GetError());
  Set(surface);
  return true;
}
