/*
 * Paints the battle on the display and steps the idle animations of troops and commanders. The
 * constructor picks the pictures by the ground of the battle, prepares the hexagons and lays out
 * the controls. Redraw then has DrawAll compose the whole frame from back to front, so the order
 * of the Draw calls decides what covers what. The pointers current_, moving_ and flying_ tell
 * DrawCells and DrawTroop which troop gets the outline, the shift between cells or the place above
 * all others. The animation methods paint nothing: they advance frames and report it by their
 * result or through redraw_.
 */
#include "battle/screen/battle_screen.h"

#include <algorithm>
#include <array>

#include "actors/castle.h"
#include "actors/hero_base.h"
#include "actors/heroes.h"
#include "battle/battle_sprites.h"
#include "battle/battlefield.h"
#include "battle/bridge.h"
#include "battle/screen/portrait_frames.h"
#include "battle/stats.h"
#include "battle/tower.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/rand.h"
#include "game/delays.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/race.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// The sprites of the control strip in TEXTBAR.
enum textbar_sprite_t : std::uint16_t {
  // Each button takes the frame after its named one as its second look, so frames 1, 5 and 7 are
  // in use too.
  TEXTBAR_SKIP = 0,
  TEXTBAR_AUTO = 4,
  TEXTBAR_SETTINGS = 6,
  TEXTBAR_STATUS_UPPER = 8,
  TEXTBAR_STATUS_LOWER = 9,
};
constexpr std::uint8_t kMouseHexColor = 216;
// The outline of the troop whose turn it is.
constexpr std::uint8_t kContourColor = 218;

// One choice of battle pictures. The constructor takes the first row that fits, so two rows for
// the same ground must differ in trees, as they do for snow, dirt and grass.
struct GroundPictures {
  std::uint16_t ground;
  bool trees;  // only where trees matter
  ICN::icn_t background;
  ICN::icn_t frame;
  std::uint8_t grid;
};
// clang-format off
constexpr std::array<GroundPictures, 12> kGroundPictures{{
  // ground            trees  background      frame           grid
  {Maps::Ground::DESERT,       false, ICN::CBKGDSRT,  ICN::FRNG0004,  229},
  {Maps::Ground::SNOW,         true,  ICN::CBKGSNTR,  ICN::FRNG0006,  229},
  {Maps::Ground::SNOW,         false, ICN::CBKGSNMT,  ICN::FRNG0007,  229},
  {Maps::Ground::SWAMP,        false, ICN::CBKGSWMP,  ICN::FRNG0008,  224},
  {Maps::Ground::WASTELAND,    false, ICN::CBKGCRCK,  ICN::FRNG0003,  229},
  {Maps::Ground::BEACH,        false, ICN::CBKGBEAC,  ICN::FRNG0002,  229},
  {Maps::Ground::LAVA,         false, ICN::CBKGLAVA,  ICN::FRNG0005,  224},
  {Maps::Ground::DIRT,         true,  ICN::CBKGDITR,  ICN::FRNG0010,  224},
  {Maps::Ground::DIRT,         false, ICN::CBKGDIMT,  ICN::FRNG0009,  224},
  {Maps::Ground::GRASS,        true,  ICN::CBKGGRTR,  ICN::FRNG0011,  224},
  {Maps::Ground::GRASS,        false, ICN::CBKGGRMT,  ICN::FRNG0012,  224},
  {Maps::Ground::WATER,        false, ICN::CBKGWATR,  ICN::FRNG0013,  224},
}};
// clang-format on

bool isDrawable(int icn) { return icn != ICN::UNKNOWN; }

// The sprite's own offset is not added here; callers add sprite.x and sprite.y where a picture
// needs them.
void Blit(const Sprite& sprite, std::int16_t x, std::int16_t y) { Display::Get().Blit(sprite, x, y); }

int Sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }
}  // namespace

// ---- hexagons and small helpers ----

Surface Battle2::MakeHexOutline(std::uint8_t color) {
  const bool small = Settings::Get().SmallScreen();
  Surface hex(small ? 23 : 45, small ? 26 : 52);
  // The surface is filled with its colour key, which is not drawn, so just the six lines show over
  // the field.
  hex.SetDefaultColorKey();
  hex.Fill(hex.GetColorKey());
  const std::uint32_t ink = hex.GetColor(color);
  if (small) {
    hex.DrawLine(11, 0, 0, 7, ink);
    hex.DrawLine(11, 0, 22, 7, ink);
    hex.DrawLine(0, 8, 0, 18, ink);
    hex.DrawLine(22, 8, 22, 18, ink);
    hex.DrawLine(11, 25, 0, 18, ink);
    hex.DrawLine(11, 25, 22, 18, ink);
  } else {
    // The last column is 44 and the last row 51, so the hexagon touches all four edges of its 45
    // by 52 surface.
    hex.DrawLine(22, 0, 0, 13, ink);
    hex.DrawLine(22, 0, 44, 13, ink);
    hex.DrawLine(0, 14, 0, 38, ink);
    hex.DrawLine(44, 14, 44, 38, ink);
    hex.DrawLine(22, 51, 0, 38, ink);
    hex.DrawLine(22, 51, 44, 38, ink);
  }
  return hex;
}

Surface Battle2::MakeHexShadow() {
  const bool small = Settings::Get().SmallScreen();
  Surface hex(small ? 23 : 45, small ? 26 : 52);
  hex.SetDefaultColorKey();
  hex.Fill(hex.GetColorKey());
  const std::uint32_t black = hex.MapRGB(0, 0, 0);
  // The hexagon grows from its wide middle band: each pass adds a row at the top and the bottom
  // and drops two columns on each side. From 0, 13, 45, 26 the eleventh pass reaches x 22, y 2,
  // width 1 and height 48; on the small board five passes end at width 3. One more pass would take
  // the width below zero, so the counts belong to these sizes.
  Rect rect = small ? Rect(0, 7, 23, 14) : Rect(0, 13, 45, 26);
  hex.FillRect(black, rect);
  for (int i = 0; i < (small ? 5 : 11); ++i) {
    rect.y -= 1;
    rect.h += 2;
    rect.x += 2;
    rect.w -= 4;
    hex.FillRect(black, rect);
  }
  // The bands overlap but are filled opaque, and the alpha is set for the whole surface, so the
  // shadow comes out even.
  hex.SetAlpha(48);
  return hex;
}

// Splits the cell into two columns and three rows and returns the direction of the part that holds
// the point, or UNKNOWN if none does. The height is raised before the division so that three rows
// reach the cell's foot: 52 gives (52 + 6) / 3 = 19, with rows starting at 0, 19 and 38.
std::uint8_t Battle2::GetHexPart(const Rect& cell, const Point& point) {
  const std::uint16_t column = cell.w / 2;
  const std::uint16_t part = Settings::Get().SmallScreen() ? (cell.h + 3) / 3 : (cell.h + 6) / 3;
  // clang-format off
  constexpr std::array<std::array<std::uint8_t, 3>, 2> kParts{{{TOP_LEFT, LEFT, BOTTOM_LEFT},
                                                               {TOP_RIGHT, RIGHT, BOTTOM_RIGHT}}};
  // clang-format on
  for (int side = 0; side < 2; ++side)
    for (int row = 0; row < 3; ++row) {
      const Rect rect(static_cast<std::int16_t>(cell.x + side * column), static_cast<std::int16_t>(cell.y + row * part),
                      column, part);
      if (rect.Contains(point)) return kParts[side][row];
    }
  return UNKNOWN;
}

// The division drops the rest, so the text can understate a troop: 1999 gives 1K and 999999 gives
// 999K.
std::string Battle2::FormatTroopCount(std::uint32_t count) {
  if (count < 1000) return std::to_string(count);
  if (count < 1000000) return std::to_string(count / 1000) + "K";
  return std::to_string(count / 1000000) + "M";
}

namespace {
// clang-format off
constexpr std::array<std::pair<std::uint8_t, std::uint16_t>, 6> kSwordCursors{{
  {Battle2::BOTTOM_LEFT,  Cursor::SWORD_BOTTOMLEFT},
  {Battle2::LEFT,         Cursor::SWORD_LEFT},
  {Battle2::TOP_LEFT,     Cursor::SWORD_TOPLEFT},
  {Battle2::TOP_RIGHT,    Cursor::SWORD_TOPRIGHT},
  {Battle2::RIGHT,        Cursor::SWORD_RIGHT},
  {Battle2::BOTTOM_RIGHT, Cursor::SWORD_BOTTOMRIGHT},
}};
// clang-format on
}  // namespace

// The match is exact: a value that is not one of the six directions gives 0.
std::uint16_t Battle2::GetSwordCursor(std::uint8_t direction) {
  for (const auto& [dir, theme] : kSwordCursors)
    if (dir == direction) return theme;
  return 0;
}

// The reverse lookup in the same table, so a pair changed there changes for both functions at
// once.
std::uint8_t Battle2::GetDirectionFromCursor(std::uint16_t theme) {
  for (const auto& [dir, sword] : kSwordCursors)
    if (sword == theme) return dir;
  return UNKNOWN;
}

// The theme is 0x3000 plus the sprite number, so FIREBALL gives 0x3008. The rows with Spell::NONE
// pad the table to its declared size of 40, and the test for NONE keeps them from matching. A
// spell without a row gets WAR_NONE.
std::uint16_t Battle2::GetSpellCursorTheme(std::uint8_t spell) {
  // clang-format off
  static constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 40> kSpellCursors{{
    {Spell::FIREBALL, 0x08}, {Spell::FIREBLAST, 0x09}, {Spell::LIGHTNING_BOLT, 0x04}, {Spell::CHAIN_LIGHTNING, 0x05},
    {Spell::TELEPORT, 0x0A}, {Spell::CURE, 0x06}, {Spell::RESURRECT, 0x0D}, {Spell::RESURRECT_TRUE, 0x0C},
    {Spell::HASTE, 0x0E}, {Spell::SLOW, 0x01}, {Spell::BLIND, 0x15}, {Spell::BLESS, 0x07},
    {Spell::STONESKIN, 0x1F}, {Spell::STEELSKIN, 0x1E}, {Spell::CURSE, 0x03}, {Spell::HOLY_WORD, 0x16},
    {Spell::HOLY_SHOUT, 0x17}, {Spell::ANTI_MAGIC, 0x11}, {Spell::DISPEL_MAGIC, 0x12}, {Spell::MAGIC_ARROW, 0x26},
    {Spell::BERSERKER, 0x13}, {Spell::ARMAGEDDON, 0x10}, {Spell::ELEMENTAL_STORM, 0x0B}, {Spell::METEOR_SHOWER, 0x18},
    {Spell::PARALYZE, 0x14}, {Spell::HYPNOTIZE, 0x25}, {Spell::COLD_RAY, 0x24}, {Spell::COLD_RING, 0x23},
    {Spell::DISRUPTING_RAY, 0x22}, {Spell::DEATH_RIPPLE, 0x1C}, {Spell::DEATH_WAVE, 0x1D}, {Spell::DRAGON_SLAYER, 0x20},
    {Spell::BLOOD_LUST, 0x1B}, {Spell::ANIMATE_DEAD, 0x19}, {Spell::MIRROR_IMAGE, 0x1A}, {Spell::SHIELD, 0x0F},
    {Spell::EARTHQUAKE, 0x21}, {Spell::NONE, 0}, {Spell::NONE, 0}, {Spell::NONE, 0},
  }};
  // clang-format on
  for (const auto& [id, sprite] : kSpellCursors)
    if (id == spell && id != Spell::NONE) return static_cast<std::uint16_t>(0x3000 + sprite);
  return Cursor::WAR_NONE;
}

// ---- status bar ----

void Battle2::StatusBar::SetPos(std::int16_t x, std::int16_t y) {
  const Sprite& upper = AGG::GetICN(ICN::TEXTBAR, TEXTBAR_STATUS_UPPER);
  const Sprite& lower = AGG::GetICN(ICN::TEXTBAR, TEXTBAR_STATUS_LOWER);
  area_ = Rect(x, y, upper.GetWidth(), static_cast<std::uint16_t>(upper.GetHeight() + lower.GetHeight()));
  const Font::font_t font = Settings::Get().SmallScreen() ? Font::SMALL : Font::NORMAL;
  upper_.SetFont(font);
  lower_.SetFont(font);
}

// An upper message goes to the log each time, repeated or not, while a lower one is set just when
// it differs from the last. log_ can be null, since the screen creates no log on the small board
// or with low memory.
void Battle2::StatusBar::SetMessage(const std::string& text, bool upper) {
  if (upper) {
    upper_.SetText(text);
    if (log_) log_->AddMessage(text);
  } else if (text != last_lower_) {
    lower_.SetText(text);
    last_lower_ = text;
  }
}

void Battle2::StatusBar::Draw() const {
  const bool small = Settings::Get().SmallScreen();
  const Sprite& upper = AGG::GetICN(ICN::TEXTBAR, TEXTBAR_STATUS_UPPER);
  const Sprite& lower = AGG::GetICN(ICN::TEXTBAR, TEXTBAR_STATUS_LOWER);
  // On the small board the texts start higher than their strips, by 1 pixel for the upper and 3
  // for the lower one, so both strips are painted before the texts.
  Blit(upper, area_.x, area_.y);
  const std::int16_t lower_y = static_cast<std::int16_t>(area_.y + upper.GetHeight());
  Blit(lower, area_.x, lower_y);
  if (upper_.Size())
    upper_.Blit(static_cast<std::int16_t>(area_.x + (upper.GetWidth() - upper_.GetWidth()) / 2),
                static_cast<std::int16_t>(area_.y + (small ? -1 : 3)));
  if (lower_.Size())
    lower_.Blit(static_cast<std::int16_t>(area_.x + (lower.GetWidth() - lower_.GetWidth()) / 2),
                static_cast<std::int16_t>(lower_y - (small ? 3 : 0)));
}

// ---- portraits ----

Battle2::OpponentPortrait::OpponentPortrait(const Rect& area, const HeroBase& commander, std::uint8_t side)
    : commander_(&commander), side_(side) {
  // The corner is fixed first with an empty size, and the size follows from the frame that
  // SetAnimation picks, so that call must come in between. The right portrait starts 60 pixels in
  // from the right edge, or 40 on the small board: at 580 in an area 640 wide from 0. Later
  // animations keep this rectangle.
  const bool small = Settings::Get().SmallScreen();
  if (side == 1)
    area_ = Rect(static_cast<std::int16_t>(area.x + area.w - 40 - (small ? 0 : 20)),
                 static_cast<std::int16_t>(area.y + 50), 0, 0);
  else
    area_ = Rect(static_cast<std::int16_t>(area.x + 5), static_cast<std::int16_t>(area.y + 50), 0, 0);
  SetAnimation(IDLE);
  const Sprite& sprite = AGG::GetICN(icn_, frame_);
  area_.w = sprite.GetWidth();
  area_.h = sprite.GetHeight();
}

// Points the portrait at a run of frames and starts at its first one. A captain has just a casting
// and a still run, so LOSS shows the still one. A negative race index is raised to 0, so that the
// tables are not read before their start.
void Battle2::OpponentPortrait::SetAnimation(std::uint8_t kind) {
  if (Settings::Get().SmallScreen()) {
    icn_ = ICN::MINIHERO;
    const int race = std::max(0, Race::GetIndex(commander_->GetRace()));
    // The small picture is a single frame, found by colour first and then by race. With a count of
    // 0, NextFrame cannot leave it.
    first_ = frame_ =
        static_cast<std::uint8_t>(kMiniHeroFramesPerColour * Color::GetIndex(commander_->GetColor()) + race);
    count_ = 0;
    return;
  }
  const int race = Race::GetIndex(commander_->GetRace());
  const PortraitFrames& row = kPortraitFrames[std::max(0, race)];
  const bool hero = commander_->GetType() == HeroBase::TYPE_HEROES;
  icn_ = hero ? row.hero : row.captain;
  const FrameRun run = !hero             ? (kind == CASTING ? kCaptainCasting : kCaptainStill)
                       : kind == LOSS    ? row.loss
                       : kind == CASTING ? row.casting
                                         : row.idle;
  first_ = frame_ = run.first;
  count_ = run.count;
}

// The run ends at first_ + count_ - 1: with first_ 4 and count_ 3 the frames are 4, 5 and 6.
// Without loop the last frame stays until another animation is set.
void Battle2::OpponentPortrait::NextFrame(bool loop) {
  if (count_ && frame_ < first_ + count_ - 1)
    ++frame_;
  else if (loop)
    frame_ = first_;
}

void Battle2::OpponentPortrait::Draw() const {
  const Sprite& sprite = AGG::GetICN(icn_, frame_, side_ == 1);
  Blit(sprite, area_.x, area_.y);
}

// ---- construction ----

std::unique_ptr<Battle2::BattleView> Battle2::OpenBattleScreen(Battlefield& arena, std::int32_t map_index) {
  return std::make_unique<Screen>(arena, map_index);
}

Battle2::Screen::Screen(Battlefield& arena, std::int32_t map_index)
    : arena_(arena), small_(Settings::Get().SmallScreen()) {
  const Settings& settings = Settings::Get();
  Display& display = Display::Get();
  const std::uint16_t width = small_ ? 320 : 640;
  const std::uint16_t height = small_ ? std::min<std::uint16_t>(display.GetHeight(), 240) : 480;
  // The window's corner lies 16 pixels up and left of the centred field: on an 800 by 600 display
  // a field of 640 by 480 is centred at 80, 60, and the window starts at 64, 44.
  window_.Place(static_cast<std::int16_t>((display.GetWidth() - width) / 2 - 16),
                static_cast<std::int16_t>((display.GetHeight() - height) / 2 - 16), width, height);

  // This grid colour stays when the map index is invalid or no row fits; background_ and frame_
  // then keep their initial values.
  std::uint8_t grid = 224;
  if (Maps::isValidAbsIndex(map_index)) {
    const std::uint16_t ground = world.GetTiles(map_index).GetGround();
    const bool trees = Maps::GetDirectionsToObject(map_index, MP2::OBJ_TREES, 0) != 0;
    // The ground is matched by its bits, and trees count for snow, dirt and grass alone. Dirt with
    // trees nearby takes the first DIRT row; without them that row fails and the next one is
    // taken.
    for (const GroundPictures& row : kGroundPictures)
      if ((row.ground & ground) &&
          (row.ground != Maps::Ground::SNOW && row.ground != Maps::Ground::DIRT && row.ground != Maps::Ground::GRASS
               ? true
               : row.trees == trees)) {
        background_ = row.background;
        frame_ = row.frame;
        grid = row.grid;
        break;
      }
    // A hero standing on a graveyard replaces the pictures chosen by the ground, so this has to
    // follow the loop.
    if (const Heroes* hero = world.GetHeroes(map_index); hero && hero->GetSaveObject() == MP2::OBJ_GRAVEYARD) {
      background_ = ICN::CBKGGRAV;
      frame_ = ICN::FRNG0001;
      grid = 224;
    }
  }
  // Comes after both choices above, as each of them can set frame_. DrawBoard leaves out a frame
  // that is UNKNOWN.
  if (small_ || settings.ExtPocketLowMemory()) frame_ = ICN::UNKNOWN;

  // The hexagons are made once, as soon as the grid's colour is known, and reused for each frame
  // drawn.
  grid_hex_ = MakeHexOutline(grid);
  mouse_hex_ = MakeHexOutline(kMouseHexColor);
  shadow_hex_ = MakeHexShadow();

  const Rect& inner = window_.GetInnerArea();
  const Sprite& auto_up = AGG::GetICN(ICN::TEXTBAR, TEXTBAR_AUTO);
  const Sprite& settings_up = AGG::GetICN(ICN::TEXTBAR, TEXTBAR_SETTINGS);
  // The left buttons are stacked up from the foot of the inner area, settings at the foot and auto
  // on top. The same height then places the status bar beside the auto button and the log above
  // it.
  const std::int16_t auto_y =
      static_cast<std::int16_t>(inner.y + inner.h - auto_up.GetHeight() - settings_up.GetHeight());
  auto_ = SpriteButton(inner.x, auto_y, ICN::TEXTBAR, TEXTBAR_AUTO, TEXTBAR_AUTO + 1);
  settings_ = SpriteButton(inner.x, static_cast<std::int16_t>(inner.y + inner.h - settings_up.GetHeight()),
                           ICN::TEXTBAR, TEXTBAR_SETTINGS, TEXTBAR_SETTINGS + 1);
  has_wait_ = settings.ExtBattleSoftWait();
  // With the soft wait on, the skip button takes a sprite file of its own and the wait button
  // stands on top of it. Otherwise the skip button comes from the strip, and DrawControls leaves
  // out the wait button.
  const ICN::icn_t skip_icn = has_wait_ ? ICN::BTN_BATTLE_SKIP : ICN::TEXTBAR;
  const std::uint16_t skip_frame = has_wait_ ? 0 : TEXTBAR_SKIP;
  const Sprite& skip_up = AGG::GetICN(skip_icn, skip_frame);
  const std::int16_t skip_y = static_cast<std::int16_t>(inner.y + inner.h - skip_up.GetHeight());
  skip_ = SpriteButton(static_cast<std::int16_t>(inner.x + inner.w - skip_up.GetWidth()), skip_y, skip_icn, skip_frame,
                       static_cast<std::uint16_t>(skip_frame + 1));
  if (has_wait_) {
    const ICN::icn_t wait_icn = ICN::BTN_BATTLE_WAIT;
    const Sprite& wait_up = AGG::GetICN(wait_icn, 0);
    wait_ = SpriteButton(static_cast<std::int16_t>(inner.x + inner.w - wait_up.GetWidth()),
                         static_cast<std::int16_t>(skip_y - wait_up.GetHeight()), wait_icn, 0, 1);
  }
  status_.SetPos(static_cast<std::int16_t>(inner.x + auto_up.GetWidth()), auto_y);

  if (!small_ && !settings.ExtPocketLowMemory()) {
    // log_ owns the list and the status bar gets a bare pointer to it, so the list must outlive
    // the messages sent through the bar.
    log_ = std::make_unique<StatusListBox>();
    log_->Place(inner.x, static_cast<std::int16_t>(auto_y - 122));
    log_->Hide();
    status_.SetLog(log_.get());
  }

  // A side without a commander gets no portrait, so left_ and right_ can be null and must be
  // tested before use.
  if (const HeroBase* commander = arena_.GetAttacker().GetCommander())
    left_ = std::make_unique<OpponentPortrait>(inner, *commander, 0);
  if (const HeroBase* commander = arena_.GetDefender().GetCommander())
    right_ = std::make_unique<OpponentPortrait>(inner, *commander, 1);
}

Battle2::Screen::~Screen() { Cursor::Get().Hide(); }

void Battle2::Screen::ShowStart() { Redraw(); }

// ---- drawing ----

void Battle2::Screen::DrawAll() {
  // The keep is drawn before the cells, so troops can cover it, while the other siege pieces come
  // after the troops inside DrawCells. Controls and border follow, so that nothing from the field
  // lies over them.
  DrawBoard();
  DrawOpponents();
  if (arena_.GetCastle()) DrawKeepTop();
  DrawCells();
  DrawControls();
  DrawBorder();
  if (small_) DrawSpellBookButton();
}

void Battle2::Screen::DrawBoard() {
  const Settings& settings = Settings::Get();
  const Rect& inner = window_.GetInnerArea();
  // Without a ground picture the field is black, so that every frame starts clean.
  if (isDrawable(background_))
    Blit(AGG::GetICN(background_, 0), inner.x, inner.y);
  else
    Display::Get().FillRect(Display::Get().MapRGB(0, 0, 0), inner);
  if (isDrawable(frame_)) {
    const Sprite& sprite = AGG::GetICN(frame_, 0);
    Blit(sprite, static_cast<std::int16_t>(inner.x + sprite.x), static_cast<std::int16_t>(inner.y + sprite.y));
  }
  if (isDrawable(arena_.GetCover())) {
    const Sprite& sprite = AGG::GetICN(static_cast<ICN::icn_t>(arena_.GetCover()), 0);
    Blit(sprite, static_cast<std::int16_t>(inner.x + sprite.x), static_cast<std::int16_t>(inner.y + sprite.y));
  }
  if (arena_.GetCastle()) DrawCastleBackdrop();

  Board& board = arena_.GetBoard();
  // Shading is left out while a troop walks. A shaded cell has no troop and no object, and its
  // direction differs from kNotReached.
  if (!moving_ && settings.ExtGameBattleMoveShadow())
    for (const Cell& cell : board)
      if (!arena_.GetTroopByCell(cell.GetIndex()) && cell.GetObject() == CELL_FREE &&
          cell.GetDirection() != kNotReached)
        Display::Get().Blit(shadow_hex_, cell.GetPos().x, cell.GetPos().y);
  if (settings.ExtGameBattleShowGrid())
    for (const Cell& cell : board)
      if (cell.GetObject() == CELL_FREE) Display::Get().Blit(grid_hex_, cell.GetPos().x, cell.GetPos().y);
  if (settings.ExtGameBattleMouseShadow() && current_ && Cursor::Get().GetTheme() != Cursor::WAR_NONE) {
    // A point off the board gives a negative index, which must not be used to look up a cell.
    const std::int16_t index = board.GetIndexAbsPosition(LocalEvent::Get().GetMouseCursor());
    if (index >= 0) Display::Get().Blit(mouse_hex_, board[index].GetPos().x, board[index].GetPos().y);
  }
  // The fallen come last here, above the grid and the shadows, but still below those who stand,
  // whom DrawCells paints later.
  DrawFallen();
}

void Battle2::Screen::DrawFallen() {
  std::vector<std::uint16_t> cells;
  arena_.GetGraveyard().GetCells(cells);
  for (const std::uint16_t cell : cells) {
    const Stats* troop = arena_.GetLastTroopFromGraveyard(cell);
    // A wide troop lies in two cells. Its tail is skipped, so that it appears once, placed from
    // its head.
    if (troop && cell != troop->GetTailCell()) DrawTroop(*troop, arena_.GetBoard()[cell].GetPos());
  }
}

// Cells are painted by rising index, so a later cell's troop covers an earlier one's. The siege
// pieces get a second pass after all standing troops, and a flying troop comes last, above the
// walls too. A walking troop keeps its turn in the order but shows no count plate.
void Battle2::Screen::DrawCells() {
  Board& board = arena_.GetBoard();
  for (std::uint16_t index = 0; index < kBoardSize; ++index) {
    DrawObstacle(index);
    const Stats* troop = arena_.GetTroopByHead(index);
    if (troop && troop->isValid() && troop != flying_) {
      DrawTroop(*troop, board[index].GetPos());
      if (troop != moving_) DrawTroopCount(*troop, board[index].GetPos());
    }
  }
  if (arena_.GetCastle())
    for (std::uint16_t index = 0; index < kBoardSize; ++index) DrawSiegeCell(index);
  if (flying_) DrawTroop(*flying_, board[flying_->GetPosition()].GetPos());
}

void Battle2::Screen::DrawObstacle(std::uint16_t index) {
  const Cell& cell = arena_.GetBoard()[index];
  const std::uint8_t object = cell.GetObject();
  // The 32 obstacle values stand for consecutive sprite files: CELL_OBSTACLE + 5 takes the fifth
  // file after COBJ0000. A value outside that range draws nothing.
  if (object < CELL_OBSTACLE || object > CELL_OBSTACLE + 31) return;
  const Sprite& sprite = AGG::GetICN(static_cast<ICN::icn_t>(ICN::COBJ0000 + object - CELL_OBSTACLE), 0);
  const Rect& pos = cell.GetPos();
  Blit(sprite, static_cast<std::int16_t>(pos.x + pos.w / 2 + sprite.x),
       static_cast<std::int16_t>(pos.y + pos.h + sprite.y - (small_ ? 5 : 10)));
}

// A troop turned to stone shows the grey copy of its first idle frame, whatever frame its
// animation has reached. isFacingLeft serves as the index: 0 for the plain picture, 1 for the
// mirrored one.
const Sprite& Battle2::Screen::TroopSprite(const Stats& troop) {
  if (troop.Modes(SPELL_STONE)) return Contours(troop).grey[troop.isFacingLeft()];
  return AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), troop.GetAnimationFrame(), troop.isFacingLeft());
}

// The outline and the grey copy are built for both directions on the first request and kept under
// the troop's ID, so later frames just look them up. A direction without a usable idle frame keeps
// its default sprite, which is why DrawTroop tests the outline before painting it.
const Battle2::Screen::TroopContours& Battle2::Screen::Contours(const Stats& troop) {
  auto found = contours_.find(troop.GetID());
  if (found != contours_.end()) return found->second;
  TroopContours contours;
  for (int mirrored = 0; mirrored < 2; ++mirrored) {
    const Sprite& idle =
        AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), troop.GetStateFrames(AS_IDLE).start, mirrored != 0);
    if (!idle.isValid() || idle.GetWidth() == 0) continue;
    Surface::MakeContour(contours.outline[mirrored], idle, idle.GetColor(kContourColor));
    contours.outline[mirrored].SetOffset(idle.x, idle.y);
    contours.grey[mirrored] = idle;
    contours.grey[mirrored].GrayScale();
  }
  return contours_.emplace(troop.GetID(), std::move(contours)).first->second;
}

void Battle2::Screen::DrawTroop(const Stats& troop, const Rect& cell) {
  const bool is_current = &troop == current_;
  const Sprite* sprite = nullptr;
  const Sprite* contour = nullptr;
  // The override comes first, then for the current troop its first idle frame with the outline,
  // and for all others the frame of their animation. The outline is traced from that idle frame
  // and would not fit another, so the two are chosen together.
  if (is_current && override_sprite_) {
    sprite = override_sprite_;
  } else if (is_current && troop.isValid()) {
    sprite = &AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), troop.GetStateFrames(AS_IDLE).start,
                          troop.isFacingLeft());
    contour = &Contours(troop).outline[troop.isFacingLeft()];
  } else {
    sprite = &TroopSprite(troop);
  }
  if (!sprite->isValid()) return;

  // The sprite hangs on the middle of the cell, or for a wide troop on the middle of the cell
  // behind it. With a cell at 100, 44 wide, and a sprite 60 wide with offset -10, a narrow troop
  // gets x 112 facing right and 72 facing left: in both cases the picture reaches 10 behind the
  // middle at 122 and 50 ahead of it.
  const bool wide = troop.isWide();
  int x;
  if (troop.isFacingLeft())
    x = cell.x + (wide ? cell.w * 3 / 2 : cell.w / 2) - sprite->GetWidth() - sprite->x;
  else
    x = cell.x + (wide ? -(cell.w / 2) : cell.w / 2) + sprite->x;
  int y = cell.y + cell.h + sprite->y - 10;

  if (&troop == moving_) {
    const AnimationFrames frames = troop.GetStateFrames(troop.GetAnimationState());
    if (frames.count) {
      // A walking troop slides to the target's row in step with its frames: 4 frames into a run of
      // 8, with the target 40 lower, it is moved by 4 * 40 / 8 = 20. Multiplying before dividing
      // keeps the integer result exact to the pixel. An empty run is skipped, as it would divide
      // by zero.
      y += (troop.GetAnimationFrame() - frames.start) * (move_target_.y - cell.y) / frames.count;
      if (move_target_.y != cell.y) {
        // The sprites of a run carry their own sideways drift in their offsets. On a change of row
        // half of the drift since the first frame is taken back.
        const Sprite& first = AGG::GetICN(static_cast<ICN::icn_t>(troop.GetICN()), frames.start);
        x -= Sign(move_target_.x - cell.x) * (sprite->x - first.x) / 2;
      }
    }
  }
  if (&troop == flying_) {
    const AnimationFrames frames = troop.GetStateFrames(troop.GetAnimationState());
    if (frames.count) {
      const int k = troop.GetFramesPlayed();
      x += (move_origin_.x - cell.x) +
           Sign(move_origin_.x - cell.x) * k * std::abs((move_origin_.x - move_target_.x) / frames.count);
      y += (move_origin_.y - cell.y) +
           Sign(move_origin_.y - cell.y) * k * std::abs((move_origin_.y - move_target_.y) / frames.count);
    }
  }
  Blit(*sprite, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  if (contour && contour->isValid()) Blit(*contour, static_cast<std::int16_t>(x - 1), static_cast<std::int16_t>(y - 1));
}

void Battle2::Screen::DrawTroopCount(const Stats& troop, const Rect& cell) {
  const Sprite& plate = AGG::GetICN(ICN::TEXTBAR, troop.GetCountPlateSprite());
  int x;
  int y;
  if (!small_) {
    y = cell.y + cell.h - plate.GetHeight() - 5;
    x = troop.isFacingLeft() ? cell.x + 3 : cell.x + cell.w - plate.GetWidth() - 3;
  } else {
    y = cell.y + cell.h - plate.GetHeight();
    // On the small board the plate is centred on the cell, or for a wide troop on both of its
    // cells, the second one being behind it. With a cell at 100, 22 wide, and a plate 12 wide, a
    // wide troop's plate starts at 116 facing left and at 94 facing right.
    x = cell.x + (cell.w - plate.GetWidth()) / 2;
    if (troop.isWide()) x = cell.x + (2 * cell.w - plate.GetWidth()) / 2 - (troop.isFacingLeft() ? 0 : cell.w);
  }
  Blit(plate, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  const TextItem text(FormatTroopCount(troop.GetCount()), Font::SMALL);
  text.Blit(static_cast<std::int16_t>(x + (plate.GetWidth() - text.GetWidth()) / 2), static_cast<std::int16_t>(y));
}

namespace {
// The siege castle's pieces: frames of its sprite file, and where the towers stand on the full and the small board.
// clang-format off
constexpr std::uint16_t kGateFrame        = 4;
constexpr std::uint16_t kFirstWallFrame   = 5;   // one a wall, top down; the damaged looks follow in steps
constexpr std::uint16_t kTowerFrame       = 17;  // also a turret never built
constexpr std::uint16_t kTurretStanding   = 18;
constexpr std::uint16_t kTurretFallen     = 19;
constexpr std::int16_t  kCatapultRise     = 10;
// The steps to a wall's look by its strength: 0..3 for the knights' fortification, 0..2 else.
constexpr std::array<std::uint8_t, 4> kFortifiedWallSteps{31, 35, 27, 23};
constexpr std::array<std::uint8_t, 3> kWallSteps{8, 4, 0};
struct TowerPlace {
  std::uint16_t cell;
  Point full, small;
};
constexpr TowerPlace kTowerPlaces[] = {
    {Battle2::SiegeCell::kLeftTower,       {415, 40},  {207, 20}},
    {Battle2::SiegeCell::kRightTower,      {415, 290}, {207, 145}},
    {Battle2::SiegeCell::kTopGateTower,    {375, 120}, {187, 60}},
    {Battle2::SiegeCell::kBottomGateTower, {375, 205}, {187, 102}},
};
// clang-format on
}  // namespace

// Draws the piece that belongs to the cell, or nothing for a cell without one. Gate and walls are
// placed by their sprites' offsets from the field's corner, the catapult from its cell, and the
// towers by the table above.
void Battle2::Screen::DrawSiegeCell(std::uint16_t index) {
  const Castle* castle = arena_.GetCastle();
  if (!castle) return;
  const ICN::icn_t icn = ICN::GetSiegeCastleFromRace(castle->GetRace());
  if (index == SiegeCell::kCatapult) {
    const Rect& cell = arena_.GetBoard()[index].GetPos();
    const Sprite& sprite = AGG::GetICN(ICN::CATAPULT, catapult_frame_);
    Blit(sprite, static_cast<std::int16_t>(cell.x - cell.w + sprite.x),
         static_cast<std::int16_t>(cell.y + cell.h + sprite.y - kCatapultRise));
  } else if (index == SiegeCell::kGate) {
    DrawSiegePiece(icn, kGateFrame);
  } else if (std::ranges::find(SiegeCell::kWalls, index) != SiegeCell::kWalls.end()) {
    DrawSiegeWall(*castle, icn, index);
  } else if (const auto* place = std::ranges::find(kTowerPlaces, index, &TowerPlace::cell);
             place != std::end(kTowerPlaces)) {
    // The plain tower serves the two gate towers and a side tower whose turret is not built. For a
    // built one the arena decides: without a standing turret there, the fallen look is shown.
    std::uint16_t frame = kTowerFrame;
    const bool left = index == SiegeCell::kLeftTower, right = index == SiegeCell::kRightTower;
    if ((left && castle->isBuild(BUILD_LEFTTURRET)) || (right && castle->isBuild(BUILD_RIGHTTURRET))) {
      const Turret* turret = arena_.GetTurret(left ? Turret::LEFT_TOWER : Turret::RIGHT_TOWER);
      frame = turret && turret->isStanding() ? kTurretStanding : kTurretFallen;
    }
    const Rect& inner = window_.GetInnerArea();
    const Point& at = small_ ? place->small : place->full;
    Blit(AGG::GetICN(icn, frame), static_cast<std::int16_t>(inner.x + at.x), static_cast<std::int16_t>(inner.y + at.y));
  }
}

void Battle2::Screen::DrawSiegePiece(ICN::icn_t icn, std::uint16_t frame) {
  const Rect& inner = window_.GetInnerArea();
  const Sprite& sprite = AGG::GetICN(icn, frame);
  Blit(sprite, static_cast<std::int16_t>(inner.x + sprite.x), static_cast<std::int16_t>(inner.y + sprite.y));
}

// The frame is 5, plus the wall's place in kWalls, plus a step for its strength. The third wall
// gives 5 + 2 + 0 = 7 at strength 2, 5 + 2 + 8 = 15 when fallen, and 5 + 2 + 23 = 30 at strength 3
// with the fortification. The index must be one of kWalls, which DrawSiegeCell has tested.
void Battle2::Screen::DrawSiegeWall(const Castle& castle, ICN::icn_t icn, std::uint16_t index) {
  const auto wall = std::ranges::find(SiegeCell::kWalls, index);
  const auto base = static_cast<std::uint16_t>(kFirstWallFrame + (wall - SiegeCell::kWalls.begin()));
  // On a wall's cell the object value is the wall's strength. Values past the end of a step table
  // use its last entry.
  const std::uint8_t strength = arena_.GetBoard()[index].GetObject();
  const bool fortified = castle.GetRace() == Race::KNIGHT && castle.isBuild(BUILD_SPEC);
  const std::uint8_t step = fortified
                                ? kFortifiedWallSteps[std::min<std::size_t>(strength, kFortifiedWallSteps.size() - 1)]
                                : kWallSteps[std::min<std::size_t>(strength, kWallSteps.size() - 1)];
  DrawSiegePiece(icn, static_cast<std::uint16_t>(base + step));
}

void Battle2::Screen::DrawCastleBackdrop() {
  const Castle* castle = arena_.GetCastle();
  const Rect& inner = window_.GetInnerArea();
  // Kept for a race that has no case below.
  ICN::icn_t backdrop = ICN::CASTBKGB;
  switch (castle->GetRace()) {
    case Race::KNIGHT:
      backdrop = ICN::CASTBKGK;
      break;
    case Race::SORCERESS:
      backdrop = ICN::CASTBKGS;
      break;
    case Race::WARLOCK:
      backdrop = ICN::CASTBKGW;
      break;
    case Race::WIZARD:
      backdrop = ICN::CASTBKGZ;
      break;
    case Race::NECROMANCER:
      backdrop = ICN::CASTBKGN;
      break;
    default:
      break;
  }
  auto at_inner = [&](ICN::icn_t icn, std::uint16_t frame) {
    const Sprite& sprite = AGG::GetICN(icn, frame);
    Blit(sprite, static_cast<std::int16_t>(inner.x + sprite.x), static_cast<std::int16_t>(inner.y + sprite.y));
  };
  // The order matters: the moat lies over the yard, and the back wall over both.
  at_inner(backdrop, 1);
  if (castle->isBuild(BUILD_MOAT)) at_inner(ICN::MOATWHOL, 0);
  at_inner(backdrop, castle->GetRace() == Race::KNIGHT && castle->isBuild(BUILD_SPEC) ? 4 : 3);
  // The bridge is part of the backdrop, so troops are painted on top of it. One that is not open
  // adds nothing here; an open one is shown lowered or, once destroyed, broken.
  if (const Drawbridge* bridge = arena_.GetBridge(); bridge && bridge->isOpen())
    at_inner(ICN::GetSiegeCastleFromRace(castle->GetRace()), bridge->isDestroyed() ? 24 : 21);
}

void Battle2::Screen::DrawKeepTop() {
  const Castle* castle = arena_.GetCastle();
  const Rect& inner = window_.GetInnerArea();
  // The ruined look needs a keep that the arena knows and that has fallen; without a keep turret
  // the standing one is drawn.
  const Turret* keep = arena_.GetTurret(Turret::KEEP);
  const Sprite& sprite =
      AGG::GetICN(ICN::GetSiegeCastleFromRace(castle->GetRace()), keep && !keep->isStanding() ? 26 : 20);
  Blit(sprite, static_cast<std::int16_t>(inner.x + sprite.x), static_cast<std::int16_t>(inner.y + sprite.y));
}

void Battle2::Screen::DrawOpponents() {
  if (left_) left_->Draw();
  if (right_) right_->Draw();
  if (!small_) DrawOpponentFlags();
}

void Battle2::Screen::DrawOpponentFlags() {
  // A colour outside the six cases gets HEROFL06.
  auto flag_icn = [](std::uint32_t color) {
    switch (color) {
      case Color::BLUE:
        return ICN::HEROFL00;
      case Color::GREEN:
        return ICN::HEROFL01;
      case Color::RED:
        return ICN::HEROFL02;
      case Color::YELLOW:
        return ICN::HEROFL03;
      case Color::ORANGE:
        return ICN::HEROFL04;
      case Color::PURPLE:
        return ICN::HEROFL05;
      default:
        return ICN::HEROFL06;
    }
  };
  // The flag repeats after five ticks of the counter that AnimateOpponents advances: tick 7 shows
  // frame 2.
  const std::uint16_t frame = static_cast<std::uint16_t>(flag_tick_ % 5);
  if (left_) {
    const Sprite& flag = AGG::GetICN(flag_icn(arena_.GetAttacker().GetColor()), frame);
    // The flag's right edge lies 38 pixels right of the portrait's left edge, whatever the flag's
    // width: with the portrait at 5 and a flag 20 wide it starts at 23.
    Blit(flag, static_cast<std::int16_t>(left_->GetArea().x - flag.GetWidth() + 38),
         static_cast<std::int16_t>(left_->GetArea().y + 5));
  }
  if (right_) {
    const Sprite& flag = AGG::GetICN(flag_icn(arena_.GetDefender().GetColor()), frame, true);
    // A captain's flag stands 12 pixels further left than a hero's on this side.
    const int shift = right_->GetCommander().GetType() == HeroBase::TYPE_HEROES ? 38 : 26;
    Blit(flag, static_cast<std::int16_t>(right_->GetArea().x + shift - flag.GetWidth()),
         static_cast<std::int16_t>(right_->GetArea().y + 5));
  }
}

void Battle2::Screen::DrawSpellBookButton() {
  // Without a troop at turn there is no commander to ask, and with a width of 0 the button has no
  // place. The book then appears for a commander who owns one and does not have the SPELLCAST mode
  // set.
  if (!current_ || book_.w == 0) return;
  const HeroBase* commander = current_->GetCommander();
  if (commander && commander->HasSpellBook() && !commander->Modes(HeroBase::SPELLCAST))
    Blit(AGG::GetICN(ICN::ARTFX, Artifact(Artifact::MAGIC_BOOK).GetIndexSpriteFX()), book_.x, book_.y);
}

void Battle2::Screen::DrawControls() {
  status_.Draw();
  auto_.Redraw();
  settings_.Redraw();
  if (has_wait_) wait_.Redraw();
  skip_.Redraw();
  // The popup may reach 60 pixels past the board's right edge before it turns to the other side.
  // It is painted after the buttons, and the log, when shown, after the popup.
  if (!small_ && !Settings::Get().ExtPocketLowMemory())
    popup_.Draw(static_cast<std::int16_t>(board_.x + board_.w + 60));
  if (log_ && log_shown_) log_->Redraw();
}

void Battle2::Screen::DrawBorder() { window_.DrawStandardFrame(); }

// The cursor is hidden during the drawing, so that the pictures do not mix with it, and is back
// before Flip brings out the finished frame.
void Battle2::Screen::Redraw() {
  Cursor::Get().Hide();
  DrawAll();
  Cursor::Get().Show();
  Display::Get().Flip();
}

// ---- idle animations ----

bool Battle2::Screen::AnimateIdleTroops() {
  bool changed = false;
  auto for_troops = [&](auto step) {
    for (Army* army : {&arena_.GetAttacker(), &arena_.GetDefender()})
      for (std::uint32_t slot = 0; slot < army->Size(); ++slot)
        if (Stats* troop = army->GetTroop(slot).GetBattleStats(); troop && troop->isValid()) step(*troop);
  };
  // The first delay decides who starts: a finished troop returns to the start of AS_IDLE and waits
  // there for a later tick, and one at its start sets off when the draw gives 1 or 2. The second
  // delay, looked at when the first has not expired, carries on those already under way. The
  // random start keeps the troops from moving in step.
  if (Game::DelayExpired(Game::BATTLE_IDLE_DELAY)) {
    for_troops([&](Stats& troop) {
      if (troop.isAnimationDone()) {
        troop.StartAnimation(AS_IDLE);
      } else if (troop.isAnimationAtStart() && Rand::Get(1, 10) <= 2) {
        troop.StepAnimation(false);
        changed = true;
      }
    });
  } else if (Game::DelayExpired(Game::BATTLE_IDLE2_DELAY)) {
    for_troops([&](Stats& troop) {
      if (!troop.isAnimationAtStart()) {
        troop.StepAnimation(false);
        changed = true;
      }
    });
  }
  return changed;
}

// On the first delay a portrait under way steps on, and one at its start sets off when the draw
// gives 1. NextFrame without loop halts at the last frame, so the second delay, which also moves
// the flags, puts a finished portrait back to IDLE. That also ends a casting or loss animation.
void Battle2::Screen::AnimateOpponents() {
  if (Game::DelayExpired(Game::BATTLE_OPPONENTS_DELAY)) {
    for (OpponentPortrait* portrait : {left_.get(), right_.get()})
      if (portrait && (!portrait->isAtStart() || Rand::Get(1, 10) < 2)) portrait->NextFrame(false);
    redraw_ = true;
  }
  if (Game::DelayExpired(Game::BATTLE_FLAGS_DELAY)) {
    for (OpponentPortrait* portrait : {left_.get(), right_.get()})
      if (portrait && portrait->isFinished()) portrait->SetAnimation(OpponentPortrait::IDLE);
    redraw_ = true;
    ++flag_tick_;
  }
}
