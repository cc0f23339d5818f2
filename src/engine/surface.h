#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;
struct SDL_PixelFormat;
struct Point;
struct Rect;

// The one picture type: owns one SDL surface (or none). Copies are deep. The
// display's video surface belongs to SDL and is never freed through a Surface.
// Drawing onto the display marks the touched area dirty for the next flip.
class Surface {
 public:
  Surface();
  Surface(uint16_t w, uint16_t h, bool alpha = false);
  Surface(uint16_t w, uint16_t h, uint8_t depth, uint32_t flags);
  // Over raw pixels: 1 byte per pixel is copied into an 8-bit picture; wider
  // pixels are used in place, so the buffer must outlive the picture.
  Surface(const void* pixels, uint32_t w, uint32_t h, uint8_t bytes_per_pixel, bool alpha);
  // Takes ownership of an SDL surface made elsewhere.
  explicit Surface(SDL_Surface* surface);
  Surface(const Surface& other);
  Surface(Surface&& other) noexcept;
  Surface& operator=(const Surface& other);
  Surface& operator=(Surface&& other) noexcept;
  ~Surface();

  void Set(uint16_t w, uint16_t h, bool alpha);
  void Set(uint16_t w, uint16_t h, uint8_t depth, uint32_t flags);
  void Set(const void* pixels, uint32_t w, uint32_t h, uint8_t bytes_per_pixel, bool alpha);
  void Set(SDL_Surface* surface);
  void Set(const Surface& other);
  void FreeSurface();
  void Swap(Surface& other) noexcept;

  // Only 8, 16, 24 and 32 are taken; anything else is ignored.
  static void SetDefaultDepth(uint8_t depth);
  static uint8_t GetDefaultDepth();

  uint16_t GetWidth() const;
  uint16_t GetHeight() const;
  uint8_t GetDepth() const;
  bool isAlpha() const;
  uint8_t GetAlpha() const;
  const SDL_PixelFormat* GetPixelFormat() const;
  bool isDisplay() const;
  uint32_t GetMemoryUsage() const;

  uint32_t GetColorKey() const;
  // A palette index as a pixel of this surface.
  uint32_t GetColor(uint16_t index) const;
  uint32_t MapRGB(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0) const;
  void GetRGB(uint32_t pixel, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a = nullptr) const;
  // Between Lock and Unlock; 0 outside the picture.
  uint32_t GetPixel(uint16_t x, uint16_t y) const;

  // Blits are clipped to both surfaces, negative positions and overhanging
  // source areas included.
  void Blit(const Surface& src, const Rect& src_rect, int16_t dx, int16_t dy);
  void Blit(const Surface& src, const Rect& src_rect, const Point& dst);
  void Blit(const Surface& src, int16_t dx, int16_t dy);
  void Blit(const Surface& src, const Point& dst);
  void Blit(const Surface& src);
  void Fill(uint32_t color);
  void FillRect(uint32_t color, const Rect& rect);
  // Between Lock and Unlock; a pixel outside the picture is ignored.
  void SetPixel(uint16_t x, uint16_t y, uint32_t color);
  void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t color);
  void DrawLine(const Point& from, const Point& to, uint32_t color);

  void SetColorKey(uint32_t color);
  void SetColorKey(uint8_t r, uint8_t g, uint8_t b);
  // Fills the picture with the key colour and makes it the key: wholly transparent.
  void SetDefaultColorKey();
  void SetAlpha(uint8_t level);
  void ResetAlpha();

  // Only surfaces that SDL requires to be locked are locked.
  void Lock() const;
  void Unlock() const;

  void ChangeColor(uint32_t from, uint32_t to);
  // Palette indexes; on deeper pictures this compares pixel values, so
  // recolour before any SetDisplayFormat.
  void ChangeColorIndex(uint32_t from, uint32_t to);
  void GrayScale();
  void Sepia();
  void SetDisplayFormat();

  bool Save(const char* file) const;
  bool Save(const std::string& file) const;
  bool Load(const char* file);
  bool Load(const std::string& file);

  // 8-bit pictures share the built-in palette's colours.
  void LoadPalette();

  static void ScaleMinifyByTwo(Surface& dst, const Surface& src, bool event);
  static void MakeStencil(Surface& dst, const Surface& src, uint32_t color);
  // The outline lies at the source's own coordinates inside a picture two
  // pixels wider and higher, on purpose: callers blit it at (-1, -1).
  static void MakeContour(Surface& dst, const Surface& src, uint32_t color);
  static void TILReflect(Surface& dst, const Surface& src, uint8_t shape);

 protected:
  // The palette maps its colours through a bare surface of the default depth.
  friend class Palette;
  friend class Display;

  static SDL_Surface* CreateSurface(uint16_t w, uint16_t h, uint8_t depth, uint32_t flags);
  void MarkDirty(int16_t x, int16_t y, uint16_t w, uint16_t h) const;

  // SDL's video surface while a video mode is set; a plain pointer, so it
  // stays safe to compare against during the exit of the program.
  static inline SDL_Surface* display_surface_ = nullptr;

  SDL_Surface* surface_ = nullptr;
  // False only for the display, whose surface SDL owns.
  bool owned_ = true;
};
