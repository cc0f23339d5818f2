/*
 * Draws eight skill slots in a row and maps the mouse to one of them. The bar only points at the
 * list, which therefore has to outlive it. SetPos, SetInterval and SetSkills end in CalcSize, so
 * the area stays in step with the icon size, the gap and the presence of a list. GetIndex and
 * QueueEventProcessing then test the mouse against that area, while Redraw starts from its corner
 * and needs no list.
 */
#include "gui/skill_icon_bar.h"

#include <string>

#include "dialogs/skill_info.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/skill.h"

namespace {
constexpr uint8_t kSlots = 8;
constexpr uint8_t kEmptyFrame = 0;
// The small icons' step, and the empty slot cut from the hero icons' frame.
constexpr uint16_t kMiniSize = 32;
constexpr int16_t kMiniEmptyTop = 20;
// Text positions inside an icon.
constexpr int16_t kNameTop = 3;
constexpr int16_t kLevelNameTop = 50;
constexpr int16_t kDigitRight = 3;
constexpr int16_t kDigitBottom = 12;

ICN::icn_t IconFile(bool mini) { return mini ? ICN::MINISS : ICN::SECSKILL; }
}  // namespace

// Recomputing the size here also picks up a switch to small icons made since the last setter.
void SkillIconBar::SetPos(int16_t x, int16_t y) {
  area_.x = x;
  area_.y = y;
  CalcSize();
}

void SkillIconBar::SetInterval(uint8_t gap) {
  gap_ = gap;
  CalcSize();
}

void SkillIconBar::SetSkills(const SecondarySkillList& skills) {
  skills_ = &skills;
  CalcSize();
}

uint16_t SkillIconBar::IconWidth() const { return AGG::GetICN(IconFile(mini_), 0).GetWidth(); }

uint16_t SkillIconBar::IconHeight() const { return AGG::GetICN(IconFile(mini_), 0).GetHeight(); }

// The last icon counts its gap too: icons 32 wide with a gap of 4 make 8 * 36 = 288 pixels. An
// offset inside the area therefore divides to a slot from 0 to 7.
void SkillIconBar::CalcSize() {
  if (skills_ == nullptr) {
    area_.w = 0;
    area_.h = 0;
    return;
  }
  area_.w = uint16_t(kSlots * (IconWidth() + gap_));
  area_.h = IconHeight();
}

// The gap belongs to the icon on its left: with a step of 36, a point 70 pixels in gives slot 1. A
// miss also gives 0, so a caller that must tell them apart checks the area first.
uint8_t SkillIconBar::GetIndex(const Point& point) const {
  if (!area_.Contains(point)) return 0;
  const int step = IconWidth() + gap_;
  return step == 0 ? 0 : uint8_t((point.x - area_.x) / step);
}

void SkillIconBar::Redraw() const {
  Display& display = Display::Get();
  TextItem text(std::string(), Font::SMALL);
  int x = area_.x;
  const int16_t y = area_.y;
  for (uint8_t i = 0; i < kSlots; ++i) {
    // A default skill stands in for a missing list and for slots past its end, so one isValid test
    // covers them.
    const Skill::Secondary skill = skills_ && i < skills_->size() ? (*skills_)[i] : Skill::Secondary();
    uint16_t drawn_width = 0;
    if (skill.isValid()) {
      const Sprite& icon = mini_ ? AGG::GetICN(ICN::MINISS, skill.GetIndexSpriteMini())
                                 : AGG::GetICN(ICN::SECSKILL, skill.GetIndexSprite());
      display.Blit(icon, int16_t(x), y);
      drawn_width = icon.GetWidth();
      if (mini_) {
        text.SetText(std::to_string(skill.GetLevel()));
        // Anchored at the right edge: in an icon 32 wide, a digit 6 wide starts 32 - 6 - 3 = 23
        // pixels in.
        text.Blit(int16_t(x + icon.GetWidth() - text.GetWidth() - kDigitRight),
                  int16_t(y + icon.GetHeight() - kDigitBottom));
      } else {
        text.SetText(Skill::Secondary::String(skill.GetSkill()));
        text.Blit(int16_t(x + (icon.GetWidth() - text.GetWidth()) / 2), int16_t(y + kNameTop));
        text.SetText(Skill::Level::String(skill.GetLevel()));
        text.Blit(int16_t(x + (icon.GetWidth() - text.GetWidth()) / 2), int16_t(y + kLevelNameTop));
      }
    } else if (mini_) {
      const Sprite& icons = AGG::GetICN(ICN::HSICONS, 0);
      // Centres the cut-out: a picture 100 wide gives (100 - 32) / 2 = 34.
      const int16_t left = int16_t((icons.GetWidth() - kMiniSize) / 2);
      display.Blit(icons, Rect(left, kMiniEmptyTop, kMiniSize, kMiniSize), int16_t(x), y);
    } else {
      const Sprite& empty = AGG::GetICN(ICN::SECSKILL, kEmptyFrame);
      display.Blit(empty, int16_t(x), y);
      drawn_width = empty.GetWidth();
    }
    // Large slots advance by what was drawn, small ones by a fixed 32. The hit test steps by frame
    // 0's width, so both agree only while the frames share that width.
    x += gap_ + (mini_ ? kMiniSize : drawn_width);
  }
}

bool SkillIconBar::QueueEventProcessing() {
  LocalEvent& le = LocalEvent::Get();
  const Point& mouse = le.GetMouseCursor();
  if (skills_ == nullptr || !area_.Contains(mouse)) return false;
  const uint8_t i = GetIndex(mouse);
  if (i >= skills_->size() || !(*skills_)[i].isValid()) return false;
  const Skill::Secondary& skill = (*skills_)[i];
  const uint16_t width = IconWidth();
  // Without the gap, so a click between two icons opens nothing.
  const Rect slot(int16_t(area_.x + i * (width + gap_)), area_.y, width, IconHeight());
  Cursor& cursor = Cursor::Get();
  if (le.MouseClickLeft(slot)) {
    cursor.Hide();
    Dialog::SecondarySkillInfo(skill, true);
    cursor.Show();
    Display::Get().Flip();
  } else if (le.MousePressRight(slot)) {
    Dialog::SecondarySkillInfo(skill, false);
  }
  return false;
}
