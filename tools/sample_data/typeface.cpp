/*
 * Rasterises characters through FreeType and keeps the results for the life of the process. Glyph
 * and Ascender take the mutex, look in their cache, and on a miss set the shared face to the
 * wanted size and read from it. TextWidth adds up the advances that Glyph returns.
 */
#include "typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace SampleData {

namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

struct Typeface::Impl {
  FT_Library library = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;
  std::map<std::tuple<int, bool, unsigned char>, GlyphBitmap> glyphs;
  std::map<std::pair<int, bool>, int> ascenders;
  // The painters run on several threads; FreeType and the caches are shared.
  std::mutex mutex;

  // Also runs when the Typeface constructor throws halfway, hence the null checks. Faces go before
  // the library that owns them.
  ~Impl() {
    if (regular) FT_Done_Face(regular);
    if (bold) FT_Done_Face(bold);
    if (library) FT_Done_FreeType(library);
  }

  // The size stays set on the shared face, so the caller must hold the mutex from here until it
  // has read its glyph or metrics.
  FT_Face Face(int size, bool is_bold) {
    FT_Face face = is_bold ? bold : regular;
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0) throw std::runtime_error("typeface: bad size");
    return face;
  }
};

Typeface& Typeface::Get() {
  static Typeface typeface;
  return typeface;
}

Typeface::Typeface() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("typeface: FreeType does not start");
  if (FT_New_Face(impl_->library, kRegularFile, 0, &impl_->regular) != 0 ||
      FT_New_Face(impl_->library, kBoldFile, 0, &impl_->bold) != 0)
    throw std::runtime_error(std::string("typeface: cannot open ") + kRegularFile +
                             " (Debian package fonts-dejavu-core)");
}

Typeface::~Typeface() = default;

const GlyphBitmap& Typeface::Glyph(unsigned char ch, int pixel_size, bool bold) {
  const std::lock_guard lock(impl_->mutex);
  const auto key = std::make_tuple(pixel_size, bold, ch);
  if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;

  FT_Face face = impl_->Face(pixel_size, bold);
  GlyphBitmap g;
  // A character that fails to load stays an empty glyph with advance 0, and is cached like the
  // others, so it is not tried again.
  if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
    const FT_Bitmap& bm = face->glyph->bitmap;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    // Advances are in 64ths of a pixel; adding 32 rounds to the nearest: 620 gives 652 >> 6 = 10.
    g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    // FreeType's rows lie pitch bytes apart, which may be more than the width; the copy packs them
    // tightly, as GlyphBitmap::At expects.
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) g.coverage[static_cast<size_t>(y) * g.width + x] = bm.buffer[y * bm.pitch + x];
  }
  // The reference outlives the lock: map entries do not move when others are added, and none is
  // erased.
  return impl_->glyphs.emplace(key, std::move(g)).first->second;
}

int Typeface::TextWidth(const std::string& text, int pixel_size, bool bold) {
  int w = 0;
  // Glyph locks for itself, and the mutex is not recursive, so it must not be held here.
  for (unsigned char ch : text) w += Glyph(ch, pixel_size, bold).advance;
  return w;
}

int Typeface::Ascender(int pixel_size, bool bold) {
  const std::lock_guard lock(impl_->mutex);
  const auto key = std::make_pair(pixel_size, bold);
  if (auto it = impl_->ascenders.find(key); it != impl_->ascenders.end()) return it->second;
  FT_Face face = impl_->Face(pixel_size, bold);
  // Rounds up, so that no part of a pixel is lost above the baseline: 641 gives 704 >> 6 = 11.
  const int ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  impl_->ascenders[key] = ascender;
  return ascender;
}

}  // namespace SampleData
