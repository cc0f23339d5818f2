/*
 * Announces a hero's new level and settles which secondary skill comes with it. LevelUpSelectSkill
 * looks at how many of the two offers are real and picks a form: a plain message, a message with
 * the one skill's picture, or the SkillChoice dialog with its own event loop. The forms share the
 * text of LevelUpAnnouncement. What comes back is a skill id, or 0 when no skill was learned;
 * nothing here changes the hero, so the result has to be applied by the caller.
 */
#include "dialogs/level_up.h"

#include <string>

#include "config/settings.h"
#include "dialogs/hero_dialogs.h"
#include "dialogs/picture_message.h"
#include "dialogs/skill_info.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"

namespace {
// clang-format off
constexpr uint16_t kLearnUp       = 9;   // of SYSTEM
constexpr uint16_t kLearnDown     = 10;
constexpr uint16_t kSkillFrame    = 15;  // of SECSKILL, around a skill's picture
constexpr int16_t  kPictureInset  = 3;   // the picture inside its frame
// Counted to both sides of the centre, so the two frames, like the two buttons, stand 40 pixels
// apart.
constexpr int16_t  kOfferGap      = 20;  // from the area's centre to a button or an offer's frame
constexpr int16_t  kFrameGap      = 10;  // the choice's room below the pictures
// The names on a picture: the skill's from its top, the level's from its bottom.
constexpr int16_t  kNameTop       = 6;
constexpr int16_t  kChoiceNameTop = 5;
constexpr int16_t  kLevelBottom   = 12;
// clang-format on

constexpr const char* kSeparator = "\n \n";

// An offer of the choice: its frame, picture and names, and the picture's click area.
Rect DrawOffer(const Skill::Secondary& skill, int16_t frame_x, int16_t y) {
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(ICN::SECSKILL, kSkillFrame), frame_x, y);
  const Sprite& picture = AGG::GetICN(ICN::SECSKILL, skill.GetIndexSprite());
  const int16_t x = int16_t(frame_x + kPictureInset);
  display.Blit(picture, x, int16_t(y + kPictureInset));
  const TextItem name(Skill::Secondary::String(skill.GetSkill()), Font::SMALL);
  // Centred on the picture rather than the frame. A name wider than the picture gives a negative
  // offset and sticks out equally on both sides.
  name.Blit(int16_t(x + (picture.GetWidth() - name.GetWidth()) / 2), int16_t(y + kChoiceNameTop));
  const TextItem level(Skill::Level::String(skill.GetLevel()), Font::SMALL);
  level.Blit(int16_t(x + (picture.GetWidth() - level.GetWidth()) / 2), int16_t(y + picture.GetHeight() - kLevelBottom));
  // The frame is left out, so a click on its border of kPictureInset pixels does not count as a
  // click on the skill.
  return Rect(x, y, picture.GetWidth(), picture.GetHeight());
}

// The two skills side by side under the announcement, each with its learn button.
class SkillChoice {
 public:
  // The texts are wrapped to the box's width here, because Run needs their heights before it can
  // size the frame.
  SkillChoice(const std::string& announcement, const Skill::Secondary& first, const Skill::Secondary& second)
      : first_(first), second_(second) {
    std::string offers = _("You may learn either:");
    offers += "\n%{skill1}\n ";
    offers += _("or");
    offers += " \n%{skill2}";
    // The names go in after the pieces were translated and joined, so the translated strings do
    // not depend on the skills.
    String::Replace(offers, "%{skill1}", first.GetName());
    String::Replace(offers, "%{skill2}", second.GetName());
    announcement_.Set(announcement, Font::NORMAL, MessageBoxFrame::kTextWidth);
    offers_.Set(offers, Font::NORMAL, MessageBoxFrame::kTextWidth);
  }

  uint8_t Run() {
    Cursor& cursor = Cursor::Get();
    cursor.UsePointer();
    const Sprite& frame_sprite = AGG::GetICN(ICN::SECSKILL, kSkillFrame);
    // The box is sized from its contents, so a longer announcement or translation makes it taller.
    const MessageBoxFrame frame(uint16_t(announcement_.GetArea().h + offers_.GetArea().h + frame_sprite.GetHeight() +
                                         kFrameGap + MessageBoxFrame::Spacing()),
                                true);
    Layout(frame.GetArea(), frame_sprite);
    cursor.Show();
    Display::Get().Flip();

    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      FollowLeftPress(learn_first_);
      FollowLeftPress(learn_second_);
      // The left and right keys stand for the buttons by their position on the screen, not by any
      // property of the skills.
      if (le.MouseClickLeft(learn_first_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_LEFT))
        return Chosen(first_);
      if (le.MouseClickLeft(learn_second_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_RIGHT))
        return Chosen(second_);
      // A left click opens the description with an OK button, a right press opens it without one.
      // Neither chooses the skill; the loop goes on afterwards.
      if (le.MouseClickLeft(first_area_))
        ShowInfo(first_, true);
      else if (le.MouseClickLeft(second_area_))
        ShowInfo(second_, true);
      if (le.MousePressRight(first_area_))
        ShowInfo(first_, false);
      else if (le.MousePressRight(second_area_))
        ShowInfo(second_, false);
    }
    // The events ended without a choice: the cursor is hidden as in Chosen, and 0 tells the caller
    // that nothing was learned.
    cursor.Hide();
    return 0;
  }

 private:
  // The dialog leaves the cursor hidden, whichever way it ends.
  static uint8_t Chosen(const Skill::Secondary& skill) {
    Cursor::Get().Hide();
    return skill.GetSkill();
  }

  // Works from two ends: the buttons stand on the bottom edge of the area, while texts and
  // pictures run down from its top.
  void Layout(const Rect& area, const Sprite& frame_sprite) {
    const ICN::icn_t file = SystemButtonsFile();
    const int16_t centre = int16_t(area.x + area.w / 2);
    // Created at 0, 0 because the final place depends on the button's own size, which is known
    // once its sprite is set.
    learn_first_ = SpriteButton(0, 0, file, kLearnUp, kLearnDown);
    learn_second_ = SpriteButton(0, 0, file, kLearnUp, kLearnDown);
    const int16_t button_y = int16_t(area.y + area.h - learn_first_.GetArea().h);
    // With the centre at 320 and a button 60 wide, the first covers x 240 to 300 and the second
    // starts at 340.
    learn_first_.SetPos(int16_t(centre - kOfferGap - learn_first_.GetArea().w), button_y);
    learn_second_.SetPos(int16_t(centre + kOfferGap), button_y);

    int16_t y = area.y;
    // A text without lines is not drawn, but its height and the spacing still count below, so y
    // moves on in the same way.
    if (!announcement_.GetLines().empty()) announcement_.Blit(area.x, y);
    y = int16_t(y + announcement_.GetArea().h + MessageBoxFrame::Spacing());
    if (!offers_.GetLines().empty()) offers_.Blit(area.x, y);
    y = int16_t(y + offers_.GetArea().h + MessageBoxFrame::Spacing());
    // Drawing an offer also yields its click area, so Run must not test the areas before Layout
    // has run.
    first_area_ = DrawOffer(first_, int16_t(centre - frame_sprite.GetWidth() - kOfferGap), y);
    second_area_ = DrawOffer(second_, int16_t(centre + kOfferGap), y);
    learn_first_.Redraw();
    learn_second_.Redraw();
  }

  // The box leaves the cursor hidden; the choice shows it again.
  void ShowInfo(const Skill::Secondary& skill, bool with_ok) {
    Cursor::Get().Hide();
    Dialog::SecondarySkillInfo(skill, with_ok);
    // Shown before the flip, so that the choice comes back with its cursor.
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  // Own copies, so the dialog does not depend on how long the caller's offers live.
  Skill::Secondary first_;
  Skill::Secondary second_;
  TextBlock announcement_;
  TextBlock offers_;
  SpriteButton learn_first_;
  SpriteButton learn_second_;
  Rect first_area_;
  Rect second_area_;
};
}  // namespace

namespace Dialog {
std::string LevelUpAnnouncement(const std::string& name, const std::string& primary) {
  std::string text = _("%{name} has gained a level.");
  text += kSeparator;
  text += _("%{skill} Skill +1");
  String::Replace(text, "%{name}", name);
  String::Replace(text, "%{skill}", primary);
  return text;
}

void LevelUpPrimaryOnly(const std::string& name, const std::string& primary) {
  TextMessage("", LevelUpAnnouncement(name, primary), Font::NORMAL, Answer::OK);
}

uint8_t LevelUpOneSkill(const std::string& name, const std::string& primary, const Skill::Secondary& skill) {
  std::string text = LevelUpAnnouncement(name, primary);
  text += kSeparator;
  std::string learned = _("You have learned %{skill}.");
  String::Replace(learned, "%{skill}", skill.GetName());
  text += learned;

  const Sprite& border = AGG::GetICN(ICN::SECSKILL, kSkillFrame);
  const Sprite& picture = AGG::GetICN(ICN::SECSKILL, skill.GetIndexSprite());
  // The message takes a single picture, so frame, skill and names are put together on a surface of
  // the frame's size first.
  Surface sprite(border.GetWidth(), border.GetHeight());
  sprite.Blit(border, 0, 0);
  sprite.Blit(picture, kPictureInset, kPictureInset);
  const TextItem skill_name(Skill::Secondary::String(skill.GetSkill()), Font::SMALL);
  // Coordinates count from the surface's corner, hence the added inset: a picture 76 wide and a
  // name 50 wide give x = 3 + 13 = 16.
  skill_name.Blit(int16_t(kPictureInset + (picture.GetWidth() - skill_name.GetWidth()) / 2), kNameTop, sprite);
  const TextItem level(Skill::Level::String(skill.GetLevel()), Font::SMALL);
  level.Blit(int16_t(kPictureInset + (picture.GetWidth() - level.GetWidth()) / 2),
             int16_t(picture.GetHeight() - kLevelBottom), sprite);
  SpriteMessage("", text, sprite, Answer::OK);
  // The answer of the message is not looked at: the single offer counts as learned however the box
  // was closed.
  return skill.GetSkill();
}

uint8_t LevelUpChooseSkill(const std::string& name, const std::string& primary, const Skill::Secondary& first,
                           const Skill::Secondary& second) {
  return SkillChoice(LevelUpAnnouncement(name, primary), first, second).Run();
}

uint8_t LevelUpSelectSkill(const std::string& name, const std::string& primary, const Skill::Secondary& first,
                           const Skill::Secondary& second) {
  // UNKNOWN marks an offer that is not there. Either place may be empty, so a lone second offer is
  // announced just like a lone first one.
  const bool has_first = first.GetSkill() != Skill::Secondary::UNKNOWN;
  const bool has_second = second.GetSkill() != Skill::Secondary::UNKNOWN;
  if (has_first && has_second) return LevelUpChooseSkill(name, primary, first, second);
  if (has_first) return LevelUpOneSkill(name, primary, first);
  if (has_second) return LevelUpOneSkill(name, primary, second);
  LevelUpPrimaryOnly(name, primary);
  return 0;
}
}  // namespace Dialog
