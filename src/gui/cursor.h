#pragma once

#include <cstdint>

#include "engine/sprite_cursor.h"
#include "resources/sprite.h"

// The mouse pointer: a sprite drawn by the game over a saved piece of the screen, with the look of
// the action under it. A hidden cursor is also the signal of the screen loops that something
// changed: they redraw, show it and flip.
class Cursor : public SpriteCursor {
 public:
  // The high nibble picks the sprite file (1 ADVMCO, 2 CMSECO, 3 SPELCO), the low byte the sprite.
  enum theme_t : uint16_t {
    POINTER = 0x1000,
    WAIT,
    HEROES,
    CASTLE,
    MOVE,
    FIGHT,
    BOAT,
    ANCHOR,
    CHANGE,
    ACTION,
    MOVE2,
    FIGHT2,
    BOAT2,
    ANCHOR2,
    CHANGE2,
    ACTION2,
    MOVE3,
    FIGHT3,
    BOAT3,
    ANCHOR3,
    CHANGE3,
    ACTION3,
    MOVE4,
    FIGHT4,
    BOAT4,
    ANCHOR4,
    CHANGE4,
    ACTION4,
    BOAT_ACTION,
    BOAT_ACTION2,
    BOAT_ACTION3,
    BOAT_ACTION4,
    SCROLL_TOP,
    SCROLL_TOPRIGHT,
    SCROLL_RIGHT,
    SCROLL_BOTTOMRIGHT,
    SCROLL_BOTTOM,
    SCROLL_BOTTOMLEFT,
    SCROLL_LEFT,
    SCROLL_TOPLEFT,

    WAR_NONE = 0x2000,
    WAR_MOVE,
    WAR_FLY,
    WAR_SHOOT,
    WAR_HERO,
    WAR_INFO,
    WAR_POINTER,
    SWORD_BOTTOMLEFT,
    SWORD_LEFT,
    SWORD_TOPLEFT,
    SWORD_TOPRIGHT,
    SWORD_RIGHT,
    SWORD_BOTTOMRIGHT,
    WAR_BROKENARROW = 0x200F,

    // The battle picks the spell's sprite in this range; the sprite is centred on the mouse.
    SPELL_FIRST = 0x3001,
    SPELL_LAST = 0x3026,
  };

  static Cursor& Get();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // False, nothing changed, for the current theme unless forced. Leaves the cursor hidden; the
  // caller shows it.
  bool SetTheme(uint16_t theme, bool force = false);
  // A theme above the spell cursors reads as 0.
  uint16_t GetTheme() const;
  // Hidden, with the pointer look: how a dialog starts to draw. The caller shows it.
  void UsePointer() {
    Hide();
    SetTheme(POINTER);
  }
  // Never draws with "pocketpc: hide cursor" on.
  void Show();
  // The sprite's corner follows the mouse by the hot spot; a hidden cursor stays where it was.
  void MoveTo(int16_t x, int16_t y);
  using SpriteCursor::Redraw;
  // The mouse-motion callback of the event layer.
  static void Redraw(uint16_t x, uint16_t y);

  // The look of an adventure theme for a walk of that many days; 0 days cannot be reached.
  static uint16_t ThemeForDays(uint16_t theme, uint32_t days);
  // Makes the surface transparent with a one-pixel frame of a palette colour along its edges,
  // solid or dotted two on, two off.
  static void DrawFrame(Surface& surface, uint8_t color, bool solid);

  const Point& GetHotSpot() const { return offset_; }

 private:
  Cursor() = default;
  void SetHotSpot(uint16_t theme);

  // A copy of its own: the cache may free the cursor files while the cursor lives.
  Sprite sprite_;
  uint16_t theme_ = 0;
  Point offset_;
};

// A dotted frame of map cells of 32 x 32 pixels.
class TileFrameCursor : public SpriteCursor {
 public:
  TileFrameCursor(uint16_t cells_w, uint16_t cells_h);
  TileFrameCursor(const TileFrameCursor&) = delete;
  TileFrameCursor& operator=(const TileFrameCursor&) = delete;

  // A new frame only when the size in cells changes.
  void SetSize(uint16_t cells_w, uint16_t cells_h);
  void SetSize(const Size& cells) { SetSize(cells.w, cells.h); }
  uint16_t GetCellWidth() const;
  uint16_t GetCellHeight() const;

 private:
  Surface frame_;
};
