/*
 * Shows a hero's spells as an open two-page book, either to read or choose from, or to add spells
 * to. Each of the two event loops filters a list of its own and passes it to a window object,
 * which holds the position in it and the click areas. Drawing records one rectangle for each spell
 * shown, in list order, and a click is turned back into a spell from the rectangle's index and the
 * first spell shown. The rectangles thus belong to the last drawing, and a changed list or
 * position calls for a new one.
 */
#include "dialogs/spell_book.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "actors/hero_base.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "dialogs/picture_message.h"
#include "dialogs/saved_screen.h"
#include "dialogs/select_lists.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"

namespace {
// Positions relative to the book's corner, for normal and for small screens.
struct Layout {
  // The marks are top left corners only; the size of each bookmark is taken from its sprite.
  Point points_mark;
  Point adventure_mark;
  Point combat_mark;
  Point close_mark;
  Rect previous;
  Rect next;
  // Added to the book's x for the right page, which is then laid out exactly like the left one.
  int16_t right_page_x;
  uint8_t per_page;
  Point digits;          // of the spell points, from the bookmark's corner
  int16_t digit_shrink;  // each next digit rises by this much over the text height
};

// clang-format off
constexpr Layout kNormal{{125, 275}, {270, 270}, {304, 278}, {420, 284}, {30, 8, 30, 25}, {410, 8, 30, 25}, 220, 6, {11, 9}, 0};
// Two spells to a page make a spread of 4 here, against 12 on a normal screen.
constexpr Layout kSmall {{64, 137},  {135, 135}, {152, 138}, {210, 142}, {15, 4, 15, 12}, {205, 4, 15, 12}, 110, 2, {5, 1},  2};

enum book_frame_t : uint16_t { BOOK_PAGE = 0, BOOK_ADVENTURE = 3, BOOK_COMBAT = 4, BOOK_CLOSE = 5, BOOK_POINTS = 6 };

// The saved area, which is also the area that takes clicks on the book, reaches this far below the
// pages.
constexpr uint16_t kBookExtraHeight = 70;
constexpr int16_t  kColumnStep      = 80;
constexpr int16_t  kRowStep         = 80;
constexpr int16_t  kFirstRowY       = 50;
constexpr int16_t  kSmallCentreX    = 60;
constexpr int16_t  kSmallFirstRowY  = 25;
constexpr int16_t  kSmallRowStep    = 65;
constexpr uint16_t kPictureExtra    = 10;  // the click area reaches below the picture
constexpr Point    kMassCopy{10, 8};
constexpr uint16_t kCaptionWidth    = 80;
constexpr uint16_t kSmallCaptionWidth = 94;
// Starts half of kCaptionWidth to the left, which centres the caption on the spell; the small pair
// does the same with 47 and 94.
constexpr Point    kCaption{-40, 25};
constexpr Point    kSmallCaption{-47, 22};
constexpr uint8_t  kMassSpells[] = {Spell::MASS_CURE, Spell::MASS_HASTE, Spell::MASS_SLOW, Spell::MASS_BLESS,
                                    Spell::MASS_CURSE, Spell::MASS_DISPEL, Spell::MASS_SHIELD};
// clang-format on

bool Small() { return Settings::Get().SmallScreen(); }
const Layout& Geometry() { return Small() ? kSmall : kNormal; }
size_t SpreadSize() { return size_t(Geometry().per_page) * 2; }

// With the size read from the sprite, a bookmark's click area matches its picture.
Rect At(const Point& pos, const Point& offset, ICN::icn_t icn, uint16_t frame) {
  const Sprite& sprite = AGG::GetICN(icn, frame);
  return Rect(int16_t(pos.x + offset.x), int16_t(pos.y + offset.y), sprite.GetWidth(), sprite.GetHeight());
}
Rect At(const Point& pos, const Rect& area) {
  return Rect(int16_t(pos.x + area.x), int16_t(pos.y + area.y), area.w, area.h);
}

bool isMassSpell(const Spell& spell) {
  return std::find(std::begin(kMassSpells), std::end(kMassSpells), spell.GetID()) != std::end(kMassSpells);
}

// The open book and what the player has on it: one spread of the displayed list.
class BookWindow {
 public:
  // back_ is built from pos_, so pos_ has to stay declared ahead of it. The click areas are worked
  // out once because the book does not move while it is open.
  BookWindow(const HeroBase& commander, std::uint8_t filter)
      : commander_(commander), opened_with_(filter), pos_(Corner()), back_(BookRect(pos_)) {
    const Layout& g = Geometry();
    points_mark_ = At(pos_, g.points_mark, ICN::BOOK, BOOK_POINTS);
    adventure_mark_ = At(pos_, g.adventure_mark, ICN::BOOK, BOOK_ADVENTURE);
    combat_mark_ = At(pos_, g.combat_mark, ICN::BOOK, BOOK_COMBAT);
    close_mark_ = At(pos_, g.close_mark, ICN::BOOK, BOOK_CLOSE);
    previous_ = At(pos_, g.previous);
    next_ = At(pos_, g.next);
    coords_.reserve(SpreadSize());
  }

  void Redraw(const SpellList& spells) {
    Cursor::Get().Hide();
    // The filter passed is the one the book was opened with, not the tab now shown: it decides
    // which bookmarks exist, and that stays the same until the book closes.
    SpellBook::Redraw(spells, coords_, first_, pos_, commander_.GetSpellPoints(), opened_with_, commander_);
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  // Turns the page on a click on a corner; true when it turned.
  bool TurnPage(const SpellList& spells) {
    LocalEvent& le = LocalEvent::Get();
    // first_ starts at 0 and moves by whole spreads, so when it is not 0 it is at least one spread
    // and the subtraction cannot wrap.
    if (le.MouseClickLeft(previous_) && first_ != 0) {
      first_ -= SpreadSize();
      return true;
    }
    // At least one spell must lie beyond this spread: with 12 to a spread, 12 spells do not turn,
    // while 13 turn to a page holding the last one.
    if (le.MouseClickLeft(next_) && spells.size() > first_ + SpreadSize()) {
      first_ += SpreadSize();
      return true;
    }
    return false;
  }
  // The spell under the point, none between spells.
  Spell SpellAt(const SpellList& spells, const Point& point) const {
    const auto found = std::find_if(coords_.begin(), coords_.end(), [&](const Rect& r) { return r.Contains(point); });
    if (found == coords_.end()) return Spell(Spell::NONE);
    // The rectangles follow the list, left page before right, so with first_ at 12 the fourth
    // rectangle stands for index 15.
    const size_t index = first_ + size_t(found - coords_.begin());
    // coords_ dates from the last Redraw while the list may have been replaced since, so the index
    // is checked against the list given.
    return index < spells.size() ? spells[index] : Spell(Spell::NONE);
  }
  bool isClose() const {
    return LocalEvent::Get().MouseClickLeft(close_mark_) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT);
  }
  void ShowSpellInfo(const Spell& spell, bool with_ok) const {
    Cursor::Get().Hide();
    Dialog::SpellInfo(spell, with_ok);
    Cursor::Get().Show();
    Display::Get().Flip();
  }
  void ShowMessage(const std::string& text) const {
    Cursor::Get().Hide();
    Dialog::TextMessage("", text, Font::NORMAL, Answer::OK);
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  const HeroBase& commander_;
  std::uint8_t opened_with_;
  Point pos_;
  SavedScreen back_;
  Rect points_mark_, adventure_mark_, combat_mark_, close_mark_, previous_, next_;
  std::vector<Rect> coords_;
  // Index of the top spell on the left page, a multiple of SpreadSize(); it goes back to 0 when
  // another list is shown.
  size_t first_ = 0;

 private:
  // Centres the two pages alone; the extra strip below them is not counted.
  static Point Corner() {
    const Sprite& page = AGG::GetICN(ICN::BOOK, BOOK_PAGE);
    const Display& display = Display::Get();
    return Point(int16_t((display.GetWidth() - 2 * page.GetWidth()) / 2),
                 int16_t((display.GetHeight() - page.GetHeight()) / 2));
  }
  static Rect BookRect(const Point& pos) {
    const Sprite& page = AGG::GetICN(ICN::BOOK, BOOK_PAGE);
    return Rect(pos.x, pos.y, uint16_t(2 * page.GetWidth()), uint16_t(page.GetHeight() + kBookExtraHeight));
  }
};

// Restores the cursor's look and shows it again when the book closes.
class BookCursor {
 public:
  BookCursor() : theme_(Cursor::Get().GetTheme()) { Cursor::Get().UsePointer(); }
  ~BookCursor() {
    Cursor::Get().SetTheme(theme_);
    Cursor::Get().Show();
    Display::Get().Flip();
  }
  BookCursor(const BookCursor&) = delete;
  BookCursor& operator=(const BookCursor&) = delete;

 private:
  uint16_t theme_;
};
}  // namespace

// True means the spell is to be left out. A filter with both bits set would leave out every spell,
// and FilterSpells does not ask for ALL.
bool SpellBook::SpellFiltered(const Spell& spell, std::uint8_t filter) {
  return ((filter & ADVENTURE) && spell.isCombat()) || ((filter & COMBAT) && !spell.isCombat());
}

// Combat spells come first, then names in byte order. Equal spells answer false both ways, as
// std::sort requires.
bool SpellBookSortingSpell(const Spell& a, const Spell& b) {
  if (a.isCombat() != b.isCombat()) return a.isCombat();
  return std::strcmp(a.GetName(), b.GetName()) < 0;
}

// Works on a copy, so spells that come from artifacts are listed without entering the caller's
// book. A null commander is allowed and skips both the artifacts and the ship rule.
SpellList SpellBook::FilterSpells(const SpellList& book, std::uint8_t filter, const HeroBase* commander) {
  SpellList spells = book;
  if (commander) spells.AppendFromBag(commander->GetArtifactBag());
  if (filter != ALL) std::erase_if(spells, [filter](const Spell& spell) { return SpellFiltered(spell, filter); });
  // SHIPMASTER is a flag of Heroes, so the commander's type is tested before the flag. The two
  // town spells are then dropped whatever the filter.
  if (commander && commander->GetType() == HeroBase::TYPE_HEROES && commander->Modes(Heroes::SHIPMASTER))
    std::erase_if(spells, [](const Spell& spell) {
      return spell.GetID() == Spell::TOWN_GATE || spell.GetID() == Spell::TOWN_PORTAL;
    });
  return spells;
}

// Writes the number downwards on the bookmark, one digit below the other, each centred on the same
// x.
void SpellBook::RedrawSpellPoints(const Rect& bookmark, std::uint16_t points) {
  const Layout& g = Geometry();
  const int16_t x = int16_t(bookmark.x + g.digits.x);
  int16_t y = int16_t(bookmark.y + g.digits.y);
  std::string digits;
  if (points == 0) {
    digits = "0";
  } else {
    // Three digits at most are drawn, so 1234 appears as 234. The tests look at the full value,
    // which drops leading zeros from small numbers: 47 gives 4 and 7.
    const uint16_t shown = points % 1000;
    if (points > 99) digits += char('0' + shown / 100);
    if (points > 9) digits += char('0' + shown / 10 % 10);
    digits += char('0' + shown % 10);
  }
  for (const char digit : digits) {
    const TextItem text(std::string(1, digit), Font::SMALL);
    text.Blit(int16_t(x - text.GetWidth() / 2), y);
    y = int16_t(y + text.GetHeight() - g.digit_shrink);
  }
}

// Appends to coords without clearing it, so that two calls in a row can fill one spread.
void SpellBook::RedrawPage(const SpellList& spells, std::vector<Rect>& coords, std::size_t first, std::int16_t x,
                           std::int16_t y, const HeroBase& commander) {
  const bool small = Small();
  Display& display = Display::Get();
  // A first beyond the end draws nothing, which is how the right page stays blank when the left
  // one holds the whole rest.
  for (size_t i = 0; i < Geometry().per_page && first + i < spells.size(); ++i) {
    const Spell& spell = spells[first + i];
    // Normal pages fill downwards, three to a column: i = 4 is column 2, row 1, centred at x +
    // 160, y + 130. Small pages have one column, with rows at y + 25 and y + 90.
    const int16_t cx = small ? int16_t(x + kSmallCentreX) : int16_t(x + kColumnStep * int16_t(i / 3 + 1));
    const int16_t cy = small ? int16_t(y + kSmallFirstRowY + kSmallRowStep * int16_t(i))
                             : int16_t(y + kFirstRowY + kRowStep * int16_t(i % 3));
    const Sprite& picture = AGG::GetICN(ICN::SPELLS, spell.GetIndexSprite());
    // Centred on the spell and made a little taller than the picture. It is also the click area,
    // so the side copies of a mass spell do not widen it.
    const Rect rect(int16_t(cx - picture.GetWidth() / 2), int16_t(cy - picture.GetHeight() / 2), picture.GetWidth(),
                    uint16_t(picture.GetHeight() + kPictureExtra));
    display.Blit(picture, rect.x, rect.y);
    if (!small && isMassSpell(spell)) {
      display.Blit(picture, int16_t(rect.x - kMassCopy.x), int16_t(rect.y + kMassCopy.y));
      display.Blit(picture, int16_t(rect.x + kMassCopy.x), int16_t(rect.y + kMassCopy.y));
    }
    // The number in brackets is the cost for this commander, so the same spell may be captioned
    // differently for another.
    const std::string caption =
        std::string(spell.GetName()) + " [" + std::to_string(spell.SpellPoint(&commander)) + "]";
    const Point offset = small ? kSmallCaption : kCaption;
    TextBlock block(caption, Font::SMALL, small ? kSmallCaptionWidth : kCaptionWidth);
    block.Blit(int16_t(cx + offset.x), int16_t(cy + offset.y));
    coords.push_back(rect);
  }
}

void SpellBook::Redraw(const SpellList& spells, std::vector<Rect>& coords, std::size_t first, const Point& pos,
                       std::uint16_t points, std::uint8_t filter, const HeroBase& commander) {
  Display& display = Display::Get();
  const Sprite& left = AGG::GetICN(ICN::BOOK, BOOK_PAGE, true);
  display.Blit(left, pos.x, pos.y);
  display.Blit(AGG::GetICN(ICN::BOOK, BOOK_PAGE), int16_t(pos.x + left.GetWidth()), pos.y);
  const Layout& g = Geometry();
  const Rect points_mark = At(pos, g.points_mark, ICN::BOOK, BOOK_POINTS);
  display.Blit(AGG::GetICN(ICN::BOOK, BOOK_POINTS), points_mark.x, points_mark.y);
  // A book opened for one kind of spell does not get the bookmark of the other; Open ignores
  // clicks on its place by the same test.
  if (filter != COMBAT)
    display.Blit(AGG::GetICN(ICN::BOOK, BOOK_ADVENTURE), int16_t(pos.x + g.adventure_mark.x),
                 int16_t(pos.y + g.adventure_mark.y));
  if (filter != ADVENTURE)
    display.Blit(AGG::GetICN(ICN::BOOK, BOOK_COMBAT), int16_t(pos.x + g.combat_mark.x),
                 int16_t(pos.y + g.combat_mark.y));
  display.Blit(AGG::GetICN(ICN::BOOK, BOOK_CLOSE), int16_t(pos.x + g.close_mark.x), int16_t(pos.y + g.close_mark.y));
  // Rectangles of the previous spread must go before the pages add theirs, or SpellAt would count
  // from the wrong one.
  coords.clear();
  RedrawSpellPoints(points_mark, points);
  RedrawPage(spells, coords, first, pos.x, pos.y, commander);
  // Has to follow the left page, because SpellAt relies on the order of the rectangles.
  RedrawPage(spells, coords, first + g.per_page, int16_t(pos.x + g.right_page_x), pos.y, commander);
}

// Answers the spell to cast, or none when the book is closed, cannot be opened, or is only being
// read. The caller does the casting.
Spell SpellBook::Open(const SpellList& book, const HeroBase& commander, std::uint8_t filter, bool can_select) {
  const std::string nothing = _("No spell to cast.");
  if (!commander.HasSpellBook()) {
    Dialog::TextMessage("", nothing, Font::NORMAL, Answer::OK);
    return Spell(Spell::NONE);
  }
  SpellList spells = FilterSpells(book, filter, &commander);
  // An empty list stops only a player who is to choose; for reading, the book opens with blank
  // pages.
  if (can_select && spells.empty()) {
    Dialog::TextMessage("", nothing, Font::NORMAL, Answer::OK);
    return Spell(Spell::NONE);
  }
  std::sort(spells.begin(), spells.end(), SpellBookSortingSpell);

  // Declared before the window and so destroyed after it: the cursor is restored and the display
  // flipped once the window is gone.
  const BookCursor cursor;
  BookWindow window(commander, filter);
  std::uint8_t current = filter;
  Spell result(Spell::NONE);
  window.Redraw(spells);

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    bool redraw = false;
    // Corners and bookmarks are tested before the book as a whole, whose rectangle would otherwise
    // take the clicks meant for parts inside it.
    if (window.TurnPage(spells)) {
      redraw = true;
    } else if (le.MouseClickLeft(window.points_mark_) || le.MousePressRight(window.points_mark_)) {
      std::string text = _("Your hero has %{point} spell points remaining");
      String::Replace(text, "%{point}", int32_t(commander.GetSpellPoints()));
      window.ShowMessage(text);
    } else if (le.MouseClickLeft(window.adventure_mark_) && current != ADVENTURE && filter != COMBAT) {
      // Filtered from the full book again, since the list on show may already lack these spells.
      // first_ restarts because the new list can be shorter than the old position.
      spells = FilterSpells(book, ADVENTURE, &commander);
      current = ADVENTURE;
      window.first_ = 0;
      redraw = true;
    } else if (le.MouseClickLeft(window.combat_mark_) && current != COMBAT && filter != ADVENTURE) {
      spells = FilterSpells(book, COMBAT, &commander);
      current = COMBAT;
      window.first_ = 0;
      redraw = true;
    } else if (window.isClose()) {
      break;
    } else if (le.MouseClickLeft(window.back_.GetRect())) {
      // A click counts where the button was released, while the held right button further down
      // uses the cursor's present place.
      const Spell spell = window.SpellAt(spells, le.GetMouseReleaseLeft());
      if (spell.isValid()) {
        std::string reason;
        if (can_select) {
          if (commander.MayCastSpell(spell, &reason)) {
            result = spell;
            break;
          }
          // The refusal may carry placeholders for the cost and the points left, which are filled
          // in here before it is shown.
          String::Replace(reason, "%{mana}", int32_t(spell.SpellPoint(&commander)));
          String::Replace(reason, "%{point}", int32_t(commander.GetSpellPoints()));
          window.ShowMessage(reason);
        } else {
          window.ShowSpellInfo(spell, true);
        }
      }
    }
    if (le.MousePressRight(window.back_.GetRect())) {
      const Spell spell = window.SpellAt(spells, le.GetMouseCursor());
      if (spell.isValid()) window.ShowSpellInfo(spell, false);
    }
    if (redraw) window.Redraw(spells);
  }
  return result;
}

// Does not ask whether the commander has a book or any spells, so a first spell can be added to an
// empty one.
void SpellBook::Edit(SpellList& book, const HeroBase& commander) {
  SpellList spells = FilterSpells(book, ALL, &commander);
  const BookCursor cursor;
  BookWindow window(commander, ALL);
  window.Redraw(spells);

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    if (window.TurnPage(spells)) {
      window.Redraw(spells);
    } else if (window.isClose()) {
      break;
    } else if (le.MouseClickLeft(window.back_.GetRect())) {
      const Spell spell = window.SpellAt(spells, le.GetMouseReleaseLeft());
      if (spell.isValid()) {
        window.ShowSpellInfo(spell, true);
      } else {
        // A click on the book away from any spell adds one. The choice goes into both lists:
        // spells is what the pages show, artifact spells included, and book is what the caller
        // keeps.
        const Spell chosen = Dialog::SelectSpell(Spell::NONE);
        spells.Append(chosen);
        book.Append(chosen);
      }
      // The selection list leaves the cursor hidden, and this redraw is what shows it again.
      window.Redraw(spells);
    } else if (le.MousePressRight(window.back_.GetRect())) {
      const Spell spell = window.SpellAt(spells, le.GetMouseCursor());
      if (spell.isValid()) {
        window.ShowSpellInfo(spell, false);
        window.Redraw(spells);
      }
    }
  }
}
