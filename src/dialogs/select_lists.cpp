/*
 * Lets the user pick a spell, hero, artifact, monster or secondary skill from a scrolling list in
 * a modal window. Each public function gives RunSelect a range of integers and a value that stands
 * for none; the list classes differ in how they turn an integer into an icon and a name. RunSelect
 * sizes the window, runs the event loop and returns the chosen integer, which the caller converts
 * back to its own type. Cancelling gives the none value, which lies outside the range offered.
 */
#include "dialogs/select_lists.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "actors/heroes.h"
#include "dialogs/troop_info.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/list_box.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/army.h"

namespace {
// clang-format off
constexpr uint16_t kWindowHeight = 280;
constexpr uint8_t  kBorder       = 16;
constexpr Point    kPageUp{-24, 25};       // from the top-right corner
constexpr int16_t  kPageDownAbove = 55;    // from the bottom
// The track runs from y 48 for h - 106 pixels. At the full height of 280 that ends at 222, just
// above the page-down button at 280 - 55 = 225.
constexpr int16_t  kTrackFromRight = 19;
constexpr int16_t  kTrackY       = 48;
constexpr uint16_t kTrackWidth   = 14;
constexpr uint16_t kTrackShorter = 106;
constexpr Point    kItems{10, 30};
constexpr uint16_t kItemsNarrower = 30;
// At full height 280 - 70 = 210 pixels are left for the rows: 35 each for six rows, 42 for five.
constexpr uint16_t kItemsShorter  = 70;
constexpr Point    kIcon{5, 3};
constexpr int16_t  kScrollFromRight = 24;
constexpr int16_t  kTrackTopY    = 45;
constexpr int16_t  kTrackMiddleY = 63;
constexpr int16_t  kTrackBottomAbove = 74;  // from the bottom
constexpr int16_t  kScrollStep   = 19;

// The values are frame numbers of LISTBOX counted on from 3, so the thumb is 10; inserting or
// moving a name shifts the frames after it.
enum listbox_frame_t : uint16_t {
  LIST_UP = 3, LIST_UP_PRESSED, LIST_DOWN, LIST_DOWN_PRESSED,
  LIST_TRACK_TOP, LIST_TRACK_MIDDLE, LIST_TRACK_BOTTOM, LIST_THUMB
};
constexpr uint16_t kCellFrame = 1;  // of CELLWIN

// Outside the offered 0 to 70, so it cannot be mistaken for a chosen hero.
constexpr int     kHeroNone     = 72;
constexpr int     kLastHero     = 70;
constexpr int     kLastSpell    = Spell::STONE - 1;      // Stone is not offered
constexpr int     kLastArtifact = Artifact::UNKNOWN - 1;
constexpr int     kLastMonster  = 66;
constexpr int     kSkillLevels  = 3;
constexpr int     kLastSkillValue = 41;                   // Expert Estates
// clang-format on

Skill::Secondary SkillOfValue(int value) {
  return Skill::Secondary(uint8_t(value / kSkillLevels + 1), uint8_t(value % kSkillLevels + 1));
}

// The list of one kind of value in a window of its own width.
class SelectEnum : public Interface::ListBox<int> {
 public:
  // Places all parts relative to rt, the inner area of the window, so a smaller window keeps its
  // buttons and track within reach. The title is kept as a pointer and must outlive the list.
  SelectEnum(const Rect& rt, const char* title, uint8_t rows) : ListBox<int>(rt), area_(rt), title_(title) {
    SetPageUpButton(ICN::LISTBOX, LIST_UP, LIST_UP_PRESSED,
                    Point(int16_t(rt.x + rt.w + kPageUp.x), int16_t(rt.y + kPageUp.y)));
    SetPageDownButton(ICN::LISTBOX, LIST_DOWN, LIST_DOWN_PRESSED,
                      Point(int16_t(rt.x + rt.w + kPageUp.x), int16_t(rt.y + rt.h - kPageDownAbove)));
    SetSplitter(AGG::GetICN(ICN::LISTBOX, LIST_THUMB),
                Rect(int16_t(rt.x + rt.w - kTrackFromRight), int16_t(rt.y + kTrackY), kTrackWidth,
                     uint16_t(rt.h - kTrackShorter)));
    SetRowsPerPage(rows);
    SetItemArea(Rect(int16_t(rt.x + kItems.x), int16_t(rt.y + kItems.y), uint16_t(rt.w - kItemsNarrower),
                     uint16_t(rt.h - kItemsShorter)));
    SetHotKeys(true);
  }

  void RedrawBackground(const Point& point) override {
    const TextItem title(title_, Font::YELLOW_NORMAL);
    title.Blit(int16_t(point.x + (area_.w - title.GetWidth()) / 2), point.y);
    // The frame reaches 5 pixels above and below the item area.
    DrawStretchedFrame(Rect(point.x, int16_t(point.y + kItems.y - 5), uint16_t(area_.w - kItemsNarrower + 5),
                            uint16_t(area_.h - kItemsShorter + 10)),
                       AGG::GetICN(ICN::CELLWIN, kCellFrame));
    Display& display = Display::Get();
    const int16_t x = int16_t(point.x + area_.w - kScrollFromRight);
    display.Blit(AGG::GetICN(ICN::LISTBOX, LIST_TRACK_TOP), x, int16_t(point.y + kTrackTopY));
    // At height 280 this is 206 from the top: the middles start at 63, 82 and so on up to 196, and
    // the bottom piece covers the end of the last.
    const int16_t bottom = int16_t(point.y + area_.h - kTrackBottomAbove);
    // Enough middles to reach the bottom piece, which is drawn over the last of them.
    for (int16_t y = int16_t(point.y + kTrackMiddleY); y < bottom; y = int16_t(y + kScrollStep))
      display.Blit(AGG::GetICN(ICN::LISTBOX, LIST_TRACK_MIDDLE), x, y);
    display.Blit(AGG::GetICN(ICN::LISTBOX, LIST_TRACK_BOTTOM), x, bottom);
  }
  void HandleCurrentUp() override {}
  void HandleCurrentDown() override {}
  // Only records the acceptance; RunSelect tests it before waiting for further events.
  void HandleCurrentClick(int&) override { ok_ = true; }
  void HandleItemClick(int&) override {}
  void HandleItemPressRight(int&) override {}

  bool isAccepted() const { return ok_; }

 protected:
  // Draws a row from its corner. The caller chooses where the text starts, 80 pixels in for spells
  // and 50 for the other kinds, to leave room for the icon.
  static void DrawRow(const Sprite& icon, const std::string& text, int16_t x, int16_t y, const Point& text_at,
                      bool current) {
    Display::Get().Blit(icon, int16_t(x + kIcon.x), int16_t(y + kIcon.y));
    const TextItem label(text, current ? Font::YELLOW_NORMAL : Font::NORMAL);
    label.Blit(int16_t(x + text_at.x), int16_t(y + text_at.y));
  }

  // The whole inner area of the window, not the item area; within this class the name hides the
  // list box's own area_.
  Rect area_;
  const char* title_;
  bool ok_ = false;
};

class SelectEnumSpell final : public SelectEnum {
 public:
  using SelectEnum::SelectEnum;
  void RedrawItem(const int& item, int16_t x, int16_t y, bool current) override {
    const Spell spell(static_cast<uint8_t>(item));
    DrawRow(AGG::GetICN(ICN::SPELLS, spell.GetIndexSprite()), spell.GetName(), x, y, {80, 10}, current);
  }
};

class SelectEnumHeroes final : public SelectEnum {
 public:
  using SelectEnum::SelectEnum;
  void RedrawItem(const int& item, int16_t x, int16_t y, bool current) override {
    // The portrait is looked up with a clamped id, the name with the value itself.
    DrawRow(Heroes::GetSmallPortrait(Heroes::ClampId(uint32_t(item))), Heroes::GetNameById(uint32_t(item)), x, y,
            {50, 5}, current);
  }
};

class SelectEnumArtifact final : public SelectEnum {
 public:
  using SelectEnum::SelectEnum;
  void RedrawItem(const int& item, int16_t x, int16_t y, bool current) override {
    const Artifact artifact(static_cast<uint8_t>(item));
    DrawRow(AGG::GetICN(ICN::ARTFX, artifact.GetIndexSpriteFX()), artifact.GetName(), x, y, {50, 10}, current);
  }
};

class SelectEnumMonster final : public SelectEnum {
 public:
  using SelectEnum::SelectEnum;
  void RedrawItem(const int& item, int16_t x, int16_t y, bool current) override {
    const Monster monster(static_cast<uint8_t>(item));
    DrawRow(AGG::GetICN(ICN::MONS32, monster.GetSpriteIndex()), monster.GetName(), x, y, {50, 10}, current);
  }
  // The other kinds ignore a right press; here it shows the troop popup for a single monster of
  // the row.
  void HandleItemPressRight(int& item) override {
    Dialog::TroopInfo(Army::Troop(Monster(static_cast<uint8_t>(item)), 1), Dialog::TROOP_INFO_POPUP);
  }
};

class SelectEnumSecSkill final : public SelectEnum {
 public:
  using SelectEnum::SelectEnum;
  // The item is a packed skill and level, so it must be decoded before the icon or name can be
  // found.
  void RedrawItem(const int& item, int16_t x, int16_t y, bool current) override {
    const Skill::Secondary skill = SkillOfValue(item);
    DrawRow(AGG::GetICN(ICN::MINISS, skill.GetIndexSpriteMini()), skill.GetName(), x, y, {50, 10}, current);
  }
};

// Runs the list over first..last; the value accepted, or none when cancelled.
template <typename List>
std::optional<int> RunSelect(const char* title, uint16_t width, uint8_t rows, int first, int last, int start,
                             int no_preselection) {
  // Both ends are included, so heroes 0 to 70 give 71 values; last must not be below first. The
  // vector is declared before the list that shows it and therefore outlives it.
  std::vector<int> values(size_t(last - first + 1));
  std::iota(values.begin(), values.end(), first);
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  const Display& display = Display::Get();
  // A display too small for the window gets one as large as it holds, border and all, with as many rows of the
  // same height as fit: its buttons and its scroll bar stay on the display.
  const uint16_t w = std::min<uint16_t>(width, uint16_t(std::max(display.GetWidth() - 2 * kBorder, 0)));
  const uint16_t h = std::min<uint16_t>(kWindowHeight, uint16_t(std::max(display.GetHeight() - 2 * kBorder, 0)));
  // On a display 240 high, h is 240 - 32 = 208 and five rows become 5 * 138 / 210 = 3. At full
  // height the count is unchanged, and at least one row remains.
  const uint8_t fitting_rows =
      uint8_t(std::max(1, rows * std::max(h - kItemsShorter, 0) / (kWindowHeight - kItemsShorter)));
  BorderedWindow window;
  window.SetBorderWidth(kBorder);
  // The corner is moved out by the border: on a display 320 wide, a 340 window shrinks to 288 and
  // starts at 16 - 16 = 0.
  window.Place(int16_t((display.GetWidth() - w) / 2 - kBorder), int16_t((display.GetHeight() - h) / 2 - kBorder), w, h);
  window.DrawStandardFrame();
  const Rect rt = window.GetInnerArea();
  DrawStretchedFrame(rt, AGG::GetICN(ICN::TEXTBAK2, 0));

  List list(rt, title, fitting_rows);
  list.SetContent(values);
  // The none value is not among the values, so there is nothing to select for it.
  if (start != no_preselection) list.SetCurrent(start);
  list.Redraw();
  DialogButtons buttons(rt, Answer::OK | Answer::CANCEL);
  buttons.Redraw();
  cursor.Show();
  Display::Get().Flip();

  uint16_t answer = Answer::NONE;
  LocalEvent& le = LocalEvent::Get();
  // Acceptance is tested first, so a click on the current row ends the loop without waiting for
  // another event.
  while (!list.isAccepted() && le.HandleEvents()) {
    answer = buttons.QueueEventProcessing();
    list.QueueEventProcessing();
    // A hidden cursor is the sign that the list changed and must be drawn again.
    if (!cursor.isVisible()) {
      list.Redraw();
      cursor.Show();
      Display::Get().Flip();
    }
    if (answer != Answer::NONE) break;
  }
  cursor.Hide();
  // The value is copied out while the vector still exists. OK without a current row counts as
  // cancelled, and so does the end of events with no answer given.
  if ((answer == Answer::OK || list.isAccepted()) && list.GetCurrent()) return *list.GetCurrent();
  return std::nullopt;
}
}  // namespace

// The range starts just after Spell::NONE, so that value can only mean that nothing was chosen.
Spell Dialog::SelectSpell(int start) {
  const auto chosen =
      RunSelect<SelectEnumSpell>("Select Spell:", 340, 4, Spell::NONE + 1, kLastSpell, start, Spell::NONE);
  return Spell(static_cast<uint8_t>(chosen.value_or(Spell::NONE)));
}

int Dialog::SelectHero(int start) {
  return RunSelect<SelectEnumHeroes>("Select Hero:", 240, 6, 0, kLastHero, start, kHeroNone).value_or(kHeroNone);
}

// Here the none value lies above the range: the offered ids start at 0 and stop just before
// Artifact::UNKNOWN.
Artifact Dialog::SelectArtifact(int start) {
  const auto chosen =
      RunSelect<SelectEnumArtifact>("Select Artifact:", 370, 5, 0, kLastArtifact, start, Artifact::UNKNOWN);
  return Artifact(static_cast<uint8_t>(chosen.value_or(Artifact::UNKNOWN)));
}

Monster Dialog::SelectMonster(int start) {
  const auto chosen = RunSelect<SelectEnumMonster>("Select Monster:", 260, 5, Monster::UNKNOWN + 1, kLastMonster, start,
                                                   Monster::UNKNOWN);
  return Monster(static_cast<uint8_t>(chosen.value_or(Monster::UNKNOWN)));
}

Skill::Secondary Dialog::SelectSecondarySkill() {
  // Start and none are both -1, so no skill is preselected.
  const auto chosen = RunSelect<SelectEnumSecSkill>("Select Skill:", 310, 5, 0, kLastSkillValue, -1, -1);
  // The integer is decoded only when there is one; otherwise a default-made skill stands for none.
  return chosen ? SkillOfValue(*chosen) : Skill::Secondary();
}
