/*
 * Shows the mage guild with its five rows of spell scrolls and opens a spell's description on a
 * click or right press. A RowSpells computes its slot rectangles and spells once when built, and
 * Redraw and QueueEventProcessing then work from those two parallel lists. Castle::ShowMageGuild
 * paints the window, the guild picture and the rows, then hands events to the rows until the exit
 * is chosen.
 */
#include "town/mage_guild_screen.h"

#include <array>
#include <string>

#include "actors/castle.h"
#include "config/settings.h"
#include "dialogs/compact_window.h"
#include "dialogs/picture_message.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/race.h"

namespace {
// clang-format off
constexpr uint16_t kOpenScroll   = 0;  // of TOWNWIND
constexpr uint16_t kClosedScroll = 1;
constexpr int      kSpacing      = 110;
constexpr int      kSpacingSmall = 72;
constexpr Point    kIconCentre{5, 40};  // from the scroll's corner, plus half the free width
constexpr Point    kIconCentreSmall{2, 20};
constexpr Point    kNameAt{18, 62};
constexpr uint16_t kNameWidth    = 78;
constexpr int      kMaxLevel     = 5;

constexpr Point    kStatusBar{0, 461};
constexpr int16_t  kStatusCentre = 280;
constexpr Point    kExitButton{578, 461};
constexpr int16_t  kGuildCentre  = 90;   // the picture stands centred on it with its bottom at kGuildBottom
constexpr int16_t  kGuildBottom  = 290;
constexpr int16_t  kRowsX        = 250;
// Level 1 sits at the bottom and each next level 90 pixels higher. The row's x of 250 is the
// centre of its first scroll, so a fourth one at spacing 110 is centred on 250 + 330 = 580.
constexpr std::array<int16_t, kMaxLevel> kRowsY{365, 275, 185, 95, 5};  // levels 1 to 5
// clang-format on

ICN::icn_t GuildPicture(std::uint8_t race) {
  switch (race) {
    case Race::KNIGHT:
      return ICN::MAGEGLDK;
    case Race::BARBARIAN:
      return ICN::MAGEGLDB;
    case Race::SORCERESS:
      return ICN::MAGEGLDS;
    case Race::WARLOCK:
      return ICN::MAGEGLDW;
    case Race::WIZARD:
      return ICN::MAGEGLDZ;
    case Race::NECROMANCER:
      return ICN::MAGEGLDN;
    default:
      return ICN::UNKNOWN;
  }
}
}  // namespace

std::uint8_t RowSpells::CountSlots(int level, bool library_race) {
  constexpr std::array<std::uint8_t, kMaxLevel> kSlots{3, 3, 2, 2, 1};
  // Checked before the table is read, since level - 1 would otherwise index outside its five
  // entries.
  if (level < 1 || level > kMaxLevel) return 0;
  return std::uint8_t(kSlots[level - 1] + (library_race ? 1 : 0));
}

RowSpells::RowSpells(const Point& pos, const Castle& castle, int level) {
  // Both lists stay empty for such a level, so drawing does nothing and the mouse hits no slot.
  if (level < 1 || level > kMaxLevel) return;
  const int guild_level = castle.GetMageGuildLevel();
  const int spacing = Settings::Get().SmallScreen() ? kSpacingSmall : kSpacing;
  // Adds the next slot to the right, centred on pos.x plus a multiple of the spacing. Open and
  // closed scrolls of different widths therefore stay evenly spaced, and the size of coords_
  // serves as the slot number.
  const auto add = [&](bool open) {
    const Sprite& scroll = AGG::GetICN(ICN::TOWNWIND, open ? kOpenScroll : kClosedScroll);
    const int n = int(coords_.size());
    coords_.emplace_back(int16_t(pos.x + n * spacing - scroll.GetWidth() / 2), pos.y, scroll.GetWidth(),
                         scroll.GetHeight());
  };
  const std::uint8_t plain = CountSlots(level, false);
  for (std::uint8_t slot = 0; slot < plain; ++slot) add(guild_level >= level);
  // A Library race has its extra slot even before the Library stands; it is closed until both the
  // guild level and the Library are there. On level 1 that makes 3 + 1 = 4 scrolls.
  if (castle.isLibraryRace()) add(guild_level >= level && castle.HasLibrary());

  spells_ = castle.GetMageGuild().GetSpells(std::uint8_t(guild_level), castle.HasLibrary(), std::uint8_t(level));
  // Makes the lists equally long, so a slot number is valid in both. Slots without a spell get
  // Spell::NONE, which Redraw shows as a closed scroll.
  spells_.resize(coords_.size(), Spell(Spell::NONE));
}

void RowSpells::Redraw() const {
  Display& display = Display::Get();
  const bool small = Settings::Get().SmallScreen();
  const Sprite& open = AGG::GetICN(ICN::TOWNWIND, kOpenScroll);
  for (std::size_t slot = 0; slot < coords_.size(); ++slot) {
    const Rect& rect = coords_[slot];
    const Spell& spell = spells_[slot];
    // Whether a slot is open is not stored but read from its width, so this relies on the closed
    // scroll being narrower than the open one.
    if (rect.w < open.GetWidth() || !spell.isValid()) {
      display.Blit(AGG::GetICN(ICN::TOWNWIND, kClosedScroll), rect.x, rect.y);
      continue;
    }
    display.Blit(open, rect.x, rect.y);
    const Sprite& icon = AGG::GetICN(ICN::SPELLS, spell.GetIndexSprite());
    const Point centre = small ? kIconCentreSmall : kIconCentre;
    // The icon is centred across the scroll and shifted by centre.x, with its middle at centre.y:
    // 40 wide on a scroll 100 wide, it starts at 5 + (100 - 40) / 2 = 35.
    display.Blit(icon, int16_t(rect.x + centre.x + (rect.w - icon.GetWidth()) / 2),
                 int16_t(rect.y + centre.y - icon.GetHeight() / 2));
    // The closer spacing of the small screen leaves the spell names out.
    if (small) continue;
    TextBlock name(spell.GetName(), Font::SMALL, kNameWidth);
    name.Blit(int16_t(rect.x + kNameAt.x), int16_t(rect.y + kNameAt.y));
  }
}

bool RowSpells::QueueEventProcessing() const {
  LocalEvent& le = LocalEvent::Get();
  const Point& mouse = le.GetMouseCursor();
  std::size_t slot = 0;
  while (slot < coords_.size() && !coords_[slot].Contains(mouse)) ++slot;
  if (slot == coords_.size()) return false;

  const bool right = le.MousePressRight();
  // True without a click as well: the mouse is over this row, so the caller need not ask the
  // others.
  if (!le.MouseClickLeft() && !right) return true;
  if (spells_[slot].isValid()) {
    Cursor& cursor = Cursor::Get();
    cursor.Hide();
    Dialog::SpellInfo(spells_[slot], !right);
    cursor.Show();
    Display::Get().Flip();
  }
  return true;
}

void Castle::ShowMageGuild() {
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  Display& display = Display::Get();
  BorderedWindow window;
  const Rect inner = OpenTownWindow(window);
  const Point origin(inner.x, inner.y);

  display.Blit(AGG::GetICN(ICN::WELLXTRA, 2), int16_t(origin.x + kStatusBar.x), int16_t(origin.y + kStatusBar.y));
  const TextItem status(_("The above spells have been added to your book."), Font::NORMAL);
  status.Blit(int16_t(origin.x + kStatusCentre - status.GetWidth() / 2), int16_t(origin.y + kStatusBar.y));

  const std::uint8_t level = GetMageGuildLevel();
  const ICN::icn_t guild = GuildPicture(race_);
  // Frames count from 0, so level 3 uses frame 2. The level test keeps level - 1 from wrapping
  // around when there is no guild.
  if (guild != ICN::UNKNOWN && level > 0) {
    const Sprite& picture = AGG::GetICN(guild, std::uint16_t(level - 1));
    display.Blit(picture, int16_t(origin.x + kGuildCentre - picture.GetWidth() / 2),
                 int16_t(origin.y + kGuildBottom - picture.GetHeight()));
  }

  std::vector<RowSpells> rows;
  rows.reserve(kMaxLevel);
  for (int row = 1; row <= kMaxLevel; ++row) {
    rows.emplace_back(Point(int16_t(origin.x + kRowsX), int16_t(origin.y + kRowsY[row - 1])), *this, row);
    rows.back().Redraw();
  }

  SpriteButton exit(int16_t(origin.x + kExitButton.x), int16_t(origin.y + kExitButton.y), ICN::WELLXTRA, 0, 1);
  exit.Redraw();
  cursor.Show();
  display.Flip();

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    // Checked before the rows, so choosing the exit leaves without opening a spell.
    if (ExitChosen(exit)) break;
    for (const RowSpells& row : rows)
      if (row.QueueEventProcessing()) break;
  }
}
