/*
 * Builds modal message boxes with a picture under two optional texts and runs each one until the
 * player closes it. The heights of the texts and the picture are summed first, because the frame
 * is sized before anything is drawn in it; drawing then goes top down, with the picture placed at
 * the y where the texts ended. The artifact box composes a framed picture and hands it to the
 * general box, while the spell box does its own layout and polling and adds a name line and a
 * single button.
 */
#include "dialogs/picture_message.h"

#include <string>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/artifact.h"
#include "rules/spell.h"

namespace {
// clang-format off
constexpr uint16_t kNameGap      = 2;   // between a spell's picture and its name
constexpr Point    kArtifactInFrame{5, 5};
constexpr uint16_t kArtifactFrame = 7;  // of RESOURCE
// clang-format on

// The header and the text, top down in the area; answers the y below them.
int16_t DrawTexts(const Rect& area, TextBlock& head, TextBlock& body, bool with_head, bool with_body) {
  // A text that isn't drawn adds no height, but its spacing is still added. With only a body 20
  // pixels high and a spacing of 10, the body would go to area.y + 10 and the answer would be
  // area.y + 40.
  int16_t y = area.y;
  if (with_head) head.Blit(area.x, y);
  y = int16_t(y + (with_head ? head.GetArea().h : 0) + MessageBoxFrame::Spacing());
  if (with_body) body.Blit(area.x, y);
  return int16_t(y + (with_body ? body.GetArea().h : 0) + MessageBoxFrame::Spacing());
}

// Must add up the same terms as DrawTexts, since the frame is sized from this sum: a gap changed
// in one and not in the other would shift the picture against the room kept for it.
uint16_t TextsHeight(const TextBlock& head, const TextBlock& body, bool with_head, bool with_body) {
  return uint16_t((with_head ? head.GetArea().h : 0) + (with_body ? body.GetArea().h : 0) +
                  2 * MessageBoxFrame::Spacing());
}
}  // namespace

namespace Dialog {
uint16_t SpriteMessage(const std::string& header, const std::string& text, const Surface& picture, uint16_t buttons) {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  TextBlock head(header, Font::YELLOW_NORMAL, MessageBoxFrame::kTextWidth);
  TextBlock body(text, Font::NORMAL, MessageBoxFrame::kTextWidth);
  uint16_t answer = Answer::NONE;
  {
    const MessageBoxFrame frame(uint16_t(TextsHeight(head, body, !header.empty(), !text.empty()) + picture.GetHeight()),
                                buttons != 0);
    const Rect& area = frame.GetArea();
    const int16_t y = DrawTexts(area, head, body, !header.empty(), !text.empty());
    // An area 240 wide and a picture 80 wide leave (240 - 80) / 2 = 80 pixels on either side.
    Display::Get().Blit(picture, int16_t(area.x + (area.w - picture.GetWidth()) / 2), y);

    DialogButtons row(area, buttons);
    row.Redraw();
    cursor.Show();
    Display::Get().Flip();
    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      // Without buttons the loop ends when the right button goes up or the events end, and answer
      // stays Answer::NONE either way.
      if (buttons == 0) {
        if (!le.MousePressRight()) break;
        continue;
      }
      answer = row.QueueEventProcessing();
      if (answer != Answer::NONE) break;
    }
    cursor.Hide();
  }
  cursor.Hide();
  return answer;
}

uint16_t ArtifactMessage(const std::string& header, const std::string& text, const Artifact& artifact,
                         uint16_t buttons) {
  const Sprite& border = AGG::GetICN(ICN::RESOURCE, kArtifactFrame);
  Surface picture(border.GetWidth(), border.GetHeight());
  picture.Blit(border, 0, 0);
  // Drawn after the border, because it lies over it, 5 pixels in from the left and the top.
  picture.Blit(AGG::GetICN(ICN::ARTIFACT, artifact.GetIndexSprite()), kArtifactInFrame.x, kArtifactInFrame.y);
  return SpriteMessage(header, text, picture, buttons);
}

void SpellMessage(const std::string& header, const std::string& text, const Spell& spell, bool with_ok) {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  TextBlock head(header, Font::YELLOW_NORMAL, MessageBoxFrame::kTextWidth);
  TextBlock body(text, Font::NORMAL, MessageBoxFrame::kTextWidth);
  const TextItem name(spell.GetName(), Font::SMALL);
  const Sprite& picture = AGG::GetICN(ICN::SPELLS, spell.GetIndexSprite());
  {
    // The name and its gap are counted here because the name is drawn that far below the picture;
    // the two sums have to change together.
    const MessageBoxFrame frame(uint16_t(TextsHeight(head, body, !header.empty(), !text.empty()) + picture.GetHeight() +
                                         name.GetHeight() + kNameGap),
                                with_ok);
    const Rect& area = frame.GetArea();
    const int16_t y = DrawTexts(area, head, body, !header.empty(), !text.empty());
    Display::Get().Blit(picture, int16_t(area.x + (area.w - picture.GetWidth()) / 2), y);
    name.Blit(int16_t(area.x + (area.w - name.GetWidth()) / 2), int16_t(y + picture.GetHeight() + kNameGap));

    SpriteButton ok;
    if (with_ok) {
      ok = SpriteButton(0, 0, SystemButtonsFile(), 1, 2);
      ok.SetPos(int16_t(area.x + (area.w - ok.GetArea().w) / 2), int16_t(area.y + area.h - ok.GetArea().h));
      ok.Redraw();
    }
    cursor.Show();
    Display::Get().Flip();
    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      if (with_ok) {
        FollowLeftPress(ok);
        if (le.MouseClickLeft(ok.GetArea())) break;
      } else if (!le.MousePressRight()) {
        break;
      }
      // Checked with and without the OK button, so either hot key also ends a popup while the
      // right button is still down.
      if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY)) break;
    }
    cursor.Hide();
  }
  cursor.Hide();
}

std::string SpellDescription(const Spell& spell) {
  std::string text = spell.GetDescription();
  const uint8_t value = spell.ExtraValue();
  const bool haste = spell.GetID() == Spell::HASTE || spell.GetID() == Spell::MASS_HASTE;
  // Haste with no value of its own reads "two"; for other spells 0 is written as a number. The
  // values 1 and 2 become words for every spell, and 5 gives "5".
  if (haste && value == 0)
    String::Replace(text, "%{count}", _("two"));
  else if (value == 1)
    String::Replace(text, "%{count}", _("one"));
  else if (value == 2)
    String::Replace(text, "%{count}", _("two"));
  else
    String::Replace(text, "%{count}", int32_t(value));
  return text;
}

void SpellInfo(const Spell& spell, bool with_ok) {
  SpellMessage(spell.GetName(), SpellDescription(spell), spell, with_ok);
}
}  // namespace Dialog
