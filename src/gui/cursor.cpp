/*
 * Chooses the mouse pointer's sprite from a theme number, keeps that sprite aligned with the
 * mouse, and draws the dotted frames that mark map cells. SetTheme splits the number into file and
 * sprite, loads the picture and then sets the offset that MoveTo adds to each mouse position. The
 * event layer's motion reaches the one shared cursor through the static Redraw. TileFrameCursor
 * draws its own picture with DrawFrame instead of loading one.
 */
#include "gui/cursor.h"

#include "config/settings.h"
#include "engine/display.h"
#include "resources/agg.h"

namespace {
constexpr uint16_t kFileMask = 0xF000;
constexpr uint16_t kIndexMask = 0x00FF;
constexpr uint16_t kAdventure = 0x1000;
constexpr uint16_t kBattle = 0x2000;
constexpr uint16_t kSpell = 0x3000;
constexpr uint16_t kTileCell = 32;
constexpr uint8_t kTileFrameColor = 64;

// clang-format off
// Where the sprite's corner lies from the mouse, by sprite of ADVMCO and CMSECO.
constexpr Point kAdventureHotSpots[] = {
  {0, 0}, {0, 0}, {0, 0}, {-6, -4},                                   //  0 pointer, wait, heroes, castle
  {-12, -8}, {0, 0}, {-12, -12}, {0, 0}, {0, 0}, {-14, -10},          //  4 move ... action, 1 day
  {-12, -8}, {0, 0}, {-12, -12}, {0, 0}, {0, 0}, {-14, -10},          // 10 2 days
  {-12, -8}, {0, 0}, {-12, -12}, {0, 0}, {0, 0}, {-14, -10},          // 16 3 days
  {-12, -8}, {0, 0}, {-12, -12}, {0, 0}, {0, 0}, {-14, -10},          // 22 4 days or more
  {-12, -12}, {-12, -12}, {-12, -12}, {-12, -12},                     // 28 boat action
  {0, 0}, {-15, 0}, {-15, 0}, {-20, -20},                             // 32 scroll top ... bottom right
  {0, -15}, {0, -15}, {0, 0}, {0, 0},                                 // 36 scroll bottom ... top left
};
// Sprites 13 and 14 have no theme but keep their entries, so that the broken arrow, 0x200F, finds
// its own at index 15.
constexpr Point kBattleHotSpots[] = {
  {-7, -7}, {-7, -14}, {-7, -14}, {-7, -7}, {-7, -7}, {-7, -7}, {0, 0},  //  0 none ... pointer
  {-20, -5}, {-25, -7}, {-20, -20}, {-5, -20}, {-5, -7}, {-5, -5},       //  7 the six swords
  {0, 0}, {0, 0}, {-7, -7},                                              // 13 unnamed, broken arrow
};
// clang-format on
}  // namespace

Cursor& Cursor::Get() {
  static Cursor cursor;
  return cursor;
}

bool Cursor::SetTheme(uint16_t theme, bool force) {
  // The stored theme starts at 0, which no named theme uses, so the first named theme always
  // loads.
  if (theme == theme_ && !force) return false;
  // The old picture has to leave the screen before its sprite is replaced.
  if (isVisible()) Hide();
  theme_ = theme;
  // Theme 0x2007 splits into file 0x2000 and sprite 7: the first sword of CMSECO, with the offset
  // {-20, -5}.
  const uint16_t index = theme & kIndexMask;
  switch (theme & kFileMask) {
    case kBattle:
      sprite_ = AGG::GetICN(ICN::CMSECO, index);
      break;
    case kSpell:
      sprite_ = AGG::GetICN(ICN::SPELCO, index);
      break;
    case kAdventure:
      sprite_ = AGG::GetICN(ICN::ADVMCO, index);
      break;
    default:
      // Any other high nibble falls back to the plain pointer, whose offset is zero.
      sprite_ = AGG::GetICN(ICN::ADVMCO, 0);
      break;
  }
  SetSprite(sprite_);
  // Must follow the loading above, because the offset of a spell cursor is taken from the size of
  // the new sprite.
  SetHotSpot(theme);
  return true;
}

uint16_t Cursor::GetTheme() const { return theme_ > SPELL_LAST ? 0 : theme_; }

void Cursor::SetHotSpot(uint16_t theme) {
  const uint16_t index = theme & kIndexMask;
  offset_ = Point();
  // The range tests keep the index inside the two tables; a theme outside all three ranges keeps
  // the zero offset. A spell sprite 33 wide is shifted by -16.
  if (theme >= POINTER && theme <= SCROLL_TOPLEFT)
    offset_ = kAdventureHotSpots[index];
  else if (theme >= WAR_NONE && theme <= WAR_BROKENARROW)
    offset_ = kBattleHotSpots[index];
  else if (theme >= SPELL_FIRST && theme <= SPELL_LAST)
    offset_ = Point(int16_t(-(sprite_.GetWidth() / 2)), int16_t(-(sprite_.GetHeight() / 2)));
}

void Cursor::Show() {
  if (Settings::Get().ExtPocketHideCursor()) return;
  SpriteCursor::Show();
}

void Cursor::MoveTo(int16_t x, int16_t y) {
  // With the MOVE theme and the mouse at 100, 80, the sprite's corner goes to 88, 72.
  if (isVisible()) Move(int16_t(x + offset_.x), int16_t(y + offset_.y));
}

void Cursor::Redraw(uint16_t x, uint16_t y) {
  Cursor& cursor = Get();
  // While the cursor is hidden, mouse motion causes no flip, so a half-drawn screen is not brought
  // up by it.
  if (!cursor.isVisible()) return;
  cursor.MoveTo(int16_t(x), int16_t(y));
  Display::Get().Flip();
}

// Expects the one-day theme: MOVE2 and later looks come back unchanged. The six looks from MOVE to
// ACTION repeat for each day, so MOVE for 3 days is 0x1004 + 12 = 0x1010, which is MOVE3.
uint16_t Cursor::ThemeForDays(uint16_t theme, uint32_t days) {
  if (days == 0) return POINTER;
  // Walks of four days or more share the last look.
  const uint16_t n = uint16_t(days < 4 ? days : 4);
  if (theme >= MOVE && theme <= ACTION) return uint16_t(theme + 6 * (n - 1));
  if (theme == BOAT_ACTION) return uint16_t(BOAT_ACTION + n - 1);
  return theme;
}

void Cursor::DrawFrame(Surface& surface, uint8_t color, bool solid) {
  if (!surface.GetPixelFormat() || surface.GetWidth() == 0 || surface.GetHeight() == 0) return;
  surface.SetDefaultColorKey();
  const uint32_t pixel = surface.GetColor(color);
  const uint16_t w = surface.GetWidth();
  const uint16_t h = surface.GetHeight();
  // Dotted, positions 0 and 1 are drawn, 2 and 3 skipped, 4 and 5 drawn again. A side whose length
  // is a multiple of 4 therefore ends in a gap.
  const auto drawn = [solid](uint16_t i) { return solid || i % 4 < 2; };
  surface.Lock();
  for (uint16_t x = 0; x < w; ++x)
    if (drawn(x)) {
      surface.SetPixel(x, 0, pixel);
      surface.SetPixel(x, uint16_t(h - 1), pixel);
    }
  for (uint16_t y = 0; y < h; ++y)
    if (drawn(y)) {
      surface.SetPixel(0, y, pixel);
      surface.SetPixel(uint16_t(w - 1), y, pixel);
    }
  surface.Unlock();
}

TileFrameCursor::TileFrameCursor(uint16_t cells_w, uint16_t cells_h) { SetSize(cells_w, cells_h); }

void TileFrameCursor::SetSize(uint16_t cells_w, uint16_t cells_h) {
  // The size in cells is worked out from the current sprite, so no separate copy has to be kept in
  // step.
  if (cells_w == GetCellWidth() && cells_h == GetCellHeight()) return;
  // 2 by 3 cells make a surface of 64 by 96 pixels, which is framed before it becomes the sprite.
  frame_.Set(uint16_t(cells_w * kTileCell), uint16_t(cells_h * kTileCell), false);
  Cursor::DrawFrame(frame_, kTileFrameColor, false);
  SetSprite(frame_);
}

uint16_t TileFrameCursor::GetCellWidth() const { return uint16_t(GetWidth() / kTileCell); }

uint16_t TileFrameCursor::GetCellHeight() const { return uint16_t(GetHeight() / kTileCell); }
