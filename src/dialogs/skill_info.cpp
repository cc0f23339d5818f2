#include "dialogs/skill_info.h"

#include <string>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"

namespace {
// clang-format off
constexpr uint16_t kOkUp            = 1;   // of SYSTEM
constexpr uint16_t kOkDown          = 2;
// PRIMSKIL: the background of a picture, then its content from the background's top.
constexpr uint16_t kPrimaryBack     = 4;
constexpr int16_t  kPrimaryPicture  = 6;
constexpr int16_t  kPrimaryName     = 8;
constexpr int16_t  kPrimaryPlus     = 80;
// SECSKILL: the frame around a picture, then its content from the frame's top.
constexpr uint16_t kSecondaryFrame  = 15;
constexpr int16_t  kSecondaryPicture = 3;
constexpr int16_t  kSecondaryName   = 3;
constexpr int16_t  kSecondaryLevel  = 55;

// Pictures and names of attack, defense, spell power and knowledge; anything else gets the first picture, no name.
struct PrimaryRow { const char* name; uint16_t frame; };
constexpr PrimaryRow kPrimaryRows[] = {
    {"",              0},
    {"Attack Skill",  0},
    {"Defense Skill", 1},
    {"Spell Power",   2},
    {"Knowledge",     3},
};
// clang-format on

// The header and text blocks, top down from the area's corner, each followed by the spacing: the y below them.
int16_t DrawBlocks(const Rect& area, TextBlock& header, bool with_header, TextBlock& text, bool with_text) {
  int16_t y = area.y;
  if (with_header) header.Blit(area.x, y);
  y = int16_t(y + header.GetArea().h + MessageBoxFrame::Spacing());
  if (with_text) text.Blit(area.x, y);
  return int16_t(y + text.GetArea().h + MessageBoxFrame::Spacing());
}

void BlitCentred(const Surface& sprite, const Rect& area, int16_t y) {
  Display::Get().Blit(sprite, int16_t(area.x + (area.w - sprite.GetWidth()) / 2), y);
}

// An OK button centred at the bottom of the area until it, "default exit" or "default ready" ends the box.
void RunOk(const Rect& area) {
  SpriteButton ok(0, 0, SystemButtonsFile(), kOkUp, kOkDown);
  ok.SetPos(int16_t(area.x + (area.w - ok.GetArea().w) / 2), int16_t(area.y + area.h - ok.GetArea().h));
  ok.Redraw();
  Cursor::Get().Show();
  Display::Get().Flip();
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    if (ExitChosen(ok)) break;
  }
}

// The popup form: it stays while the right button is held; the two keys close it as well.
void RunWhileRightHeld() {
  Cursor::Get().Show();
  Display::Get().Flip();
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    if (!le.MousePressRight() || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) ||
        Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY))
      break;
  }
}
}  // namespace

namespace Dialog {
void PrimarySkillInfo(const std::string& header, const std::string& text, uint8_t skill) {
  const PrimaryRow& row = skill < std::size(kPrimaryRows) ? kPrimaryRows[skill] : kPrimaryRows[0];
  Cursor::Get().UsePointer();
  TextBlock head(header, Font::NORMAL, MessageBoxFrame::kTextWidth);
  TextBlock body(text, Font::NORMAL, MessageBoxFrame::kTextWidth);
  const Sprite& back = AGG::GetICN(ICN::PRIMSKIL, kPrimaryBack);
  {
    const MessageBoxFrame frame(
        uint16_t(head.GetArea().h + body.GetArea().h + back.GetHeight() + 2 * MessageBoxFrame::Spacing()), true);
    const Rect& area = frame.GetArea();
    const int16_t y = DrawBlocks(area, head, !header.empty(), body, !text.empty());
    BlitCentred(back, area, y);
    BlitCentred(AGG::GetICN(ICN::PRIMSKIL, row.frame), area, int16_t(y + kPrimaryPicture));
    TextItem(*row.name ? _(row.name) : "", Font::SMALL).BlitCentred(area, int16_t(y + kPrimaryName));
    TextItem("+1", Font::NORMAL).BlitCentred(area, int16_t(y + kPrimaryPlus));
    RunOk(area);
    Cursor::Get().Hide();
  }
}

void SecondarySkillInfo(const std::string& header, const std::string& text, const Skill::Secondary& skill, bool ok) {
  Cursor::Get().UsePointer();
  TextBlock head(header, Font::YELLOW_NORMAL, MessageBoxFrame::kTextWidth);
  TextBlock body(text, Font::NORMAL, MessageBoxFrame::kTextWidth);
  const Sprite& border = AGG::GetICN(ICN::SECSKILL, kSecondaryFrame);
  {
    const MessageBoxFrame frame(
        uint16_t(head.GetArea().h + body.GetArea().h + border.GetHeight() + 2 * MessageBoxFrame::Spacing()), ok);
    const Rect& area = frame.GetArea();
    const int16_t y = DrawBlocks(area, head, !header.empty(), body, !text.empty());
    BlitCentred(border, area, y);
    BlitCentred(AGG::GetICN(ICN::SECSKILL, skill.GetIndexSprite()), area, int16_t(y + kSecondaryPicture));
    TextItem(Skill::Secondary::String(skill.GetSkill()), Font::SMALL).BlitCentred(area, int16_t(y + kSecondaryName));
    TextItem(Skill::Level::String(skill.GetLevel()), Font::SMALL).BlitCentred(area, int16_t(y + kSecondaryLevel));
    if (ok)
      RunOk(area);
    else
      RunWhileRightHeld();
    Cursor::Get().Hide();
  }
}

void SecondarySkillInfo(const Skill::Secondary& skill, bool ok) {
  SecondarySkillInfo(skill.GetName(), skill.GetDescription(), skill, ok);
}
}  // namespace Dialog
