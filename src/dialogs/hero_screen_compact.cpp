#include <array>
#include <string>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialogs/hero_indicators.h"
#include "dialogs/hero_screen.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/artifact_strip.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/skill_icon_bar.h"
#include "gui/text.h"
#include "gui/troop_strip.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "world/world.h"

namespace {
// clang-format off
// Positions from the corner of the 320 x 224 inner area; pieces cut from SWAPWIN.
constexpr Size    kInner{320, 224};
constexpr int16_t kBorder          = 16;
constexpr Point   kCrestFrame      {8, 0};
constexpr Point   kPortrait        {12, 4};
constexpr Point   kTitle           {73, 1};
constexpr Point   kExperience      {205, 14};
constexpr Point   kSpellPoints     {238, 16};
constexpr Point   kMorale          {280, 20};
constexpr Point   kLuck            {280, 60};
constexpr Point   kFirstSkillBox   {74, 14};
constexpr int16_t kSkillBoxStep    = 33;
constexpr Size    kSkillBox        {34, 34};
constexpr Point   kFirstSkillPiece {216, 51};
constexpr int16_t kSkillValueTop   = 47;
constexpr Point   kSkillBar        {7, 57};
constexpr Rect    kSkillBarPiece   {21, 198, 267, 36};
constexpr Point   kSkills          {9, 59};
constexpr Point   kArtifacts       {37, 95};
constexpr Rect    kArtifactSlot    {23, 347, 34, 34};
constexpr Point   kArmy            {50, 170};
constexpr Rect    kArmySlot        {36, 267, 43, 53};
constexpr Size    kArmySelection   {43, 43};
constexpr Point   kPrevButton      {34, 200};
constexpr Point   kNextButton      {275, 200};
constexpr int16_t kDismissFromMiddle = -160;  // upper buttons: from the middle of the width
constexpr int16_t kExitFromMiddle  = 130;
constexpr int16_t kUpperButtonsAbove = 125;   // from the bottom
constexpr uint8_t kSelectionColor  = 214;     // of the palette
constexpr uint8_t kStripGap        = 2;
constexpr uint8_t kSkillGap        = 1;
constexpr uint16_t kCrestFrameIndex = 6;      // of BRCREST
constexpr uint16_t kDismissUp = 0, kDismissDown = 1, kExitUp = 2, kExitDown = 3;  // of HSBTNS
constexpr uint16_t kPrevUp = 3, kPrevDown = 4, kNextUp = 5, kNextDown = 6;        // of TRADPOST
constexpr std::array<Skill::Primary::skill_t, 4> kPrimarySkills{
    Skill::Primary::ATTACK, Skill::Primary::DEFENSE, Skill::Primary::POWER, Skill::Primary::KNOWLEDGE};
// clang-format on

Surface Cut(const Sprite& sheet, const Rect& part) {
  Surface piece(part.w, part.h);
  piece.Blit(sheet, part, 0, 0);
  return piece;
}

Surface SelectionFrame(const Size& size) {
  Surface frame(size.w, size.h);
  Cursor::DrawFrame(frame, kSelectionColor, true);
  return frame;
}

// The hero screen of small displays: the same management without formation, status line or fade.
class CompactHeroScreen {
 public:
  CompactHeroScreen(Heroes& hero, bool read_only)
      : hero_(hero),
        read_only_(read_only),
        morale_(hero),
        luck_(hero),
        experience_(hero),
        spell_points_(hero),
        artifacts_(&hero) {}

  void Open();
  Answer::answer_t Run();

 private:
  Point At(const Point& offset) const { return origin_ + offset; }
  void DrawStatic();
  void SetUpStrips();
  void SetUpButtons();
  void RedrawMoraleAndLuck();
  void QueueIndicatorEvents();

  Heroes& hero_;
  const bool read_only_;
  BorderedWindow window_;
  Point origin_;
  std::array<Rect, kPrimarySkills.size()> skill_boxes_;
  MoraleBadge morale_;
  LuckBadge luck_;
  ExperienceBadge experience_;
  SpellPointsBadge spell_points_;
  SkillIconBar skills_;
  TroopStrip army_;
  ArtifactStrip artifacts_;
  SpriteButton dismiss_;
  SpriteButton exit_;
  SpriteButton prev_;
  SpriteButton next_;
};

void CompactHeroScreen::Open() {
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  cursor.SetTheme(Cursor::POINTER);
  const Display& display = Display::Get();
  window_.Place(int16_t((display.GetWidth() - kInner.w) / 2 - kBorder),
                int16_t((display.GetHeight() - kInner.h) / 2 - kBorder), kInner.w, kInner.h);
  window_.DrawStandardFrame();
  origin_ = Point(window_.GetInnerArea().x, window_.GetInnerArea().y);
  DrawStatic();
  SetUpStrips();
  SetUpButtons();
  cursor.Show();
  Display::Get().Flip();
}

void CompactHeroScreen::DrawStatic() {
  Display& display = Display::Get();
  const Sprite& sheet = AGG::GetICN(ICN::SWAPWIN, 0);
  display.Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(0, 0, kInner.w, kInner.h), origin_);
  display.Blit(AGG::GetICN(ICN::BRCREST, kCrestFrameIndex), At(kCrestFrame));
  display.Blit(hero_.GetMediumPortrait(), At(kPortrait));

  std::string title = _("%{name} the %{race} ( Level %{level} )");
  String::Replace(title, "%{name}", hero_.GetName());
  String::Replace(title, "%{race}", Race::String(hero_.GetRace()));
  String::Replace(title, "%{level}", int32_t(hero_.GetLevel()));
  TextItem(title, Font::SMALL).Blit(At(kTitle));

  experience_.SetPos(At(kExperience), false);
  experience_.Redraw();
  spell_points_.SetPos(At(kSpellPoints), false);
  spell_points_.Redraw();
  morale_.SetPos(At(kMorale), false);
  morale_.Redraw();
  luck_.SetPos(At(kLuck), false);
  luck_.Redraw();

  const std::array<uint8_t, kPrimarySkills.size()> values{hero_.GetAttack(), hero_.GetDefense(), hero_.GetPower(),
                                                          hero_.GetKnowledge()};
  for (std::size_t i = 0; i < kPrimarySkills.size(); ++i) {
    const int16_t step = int16_t(kSkillBoxStep * i);
    skill_boxes_[i] = Rect(At(Point(int16_t(kFirstSkillBox.x + step), kFirstSkillBox.y)), kSkillBox.w, kSkillBox.h);
    display.Blit(sheet, Rect(kFirstSkillPiece.x, int16_t(kFirstSkillPiece.y + step), kSkillBox.w, kSkillBox.h),
                 skill_boxes_[i].x, skill_boxes_[i].y);
    const TextItem value(std::to_string(values[i]), Font::SMALL);
    value.Blit(int16_t(skill_boxes_[i].x + (kSkillBox.w - value.GetWidth()) / 2), int16_t(origin_.y + kSkillValueTop));
  }

  display.Blit(sheet, kSkillBarPiece, At(kSkillBar));
}

void CompactHeroScreen::SetUpStrips() {
  Display& display = Display::Get();
  const Sprite& sheet = AGG::GetICN(ICN::SWAPWIN, 0);
  skills_.SetUseMiniSprite();
  skills_.SetInterval(kSkillGap);
  skills_.SetSkills(hero_.GetSecondarySkills());
  skills_.SetPos(At(kSkills).x, At(kSkills).y);
  skills_.Redraw();

  artifacts_.SetSpacing(kStripGap);
  artifacts_.SetSlotSprite(Cut(sheet, kArtifactSlot));
  artifacts_.SetSelectionSprite(SelectionFrame(Size(kArtifactSlot.w, kArtifactSlot.h)));
  artifacts_.SetSmallIcons();
  artifacts_.SetPos(At(kArtifacts));
  if (read_only_) artifacts_.SetReadOnly();
  artifacts_.Redraw(display);

  army_.SetArmy(&hero_.GetArmy());
  army_.SetSpacing(kStripGap);
  army_.SetSlotSprite(Cut(sheet, kArmySlot));
  army_.SetSelectionSprite(SelectionFrame(kArmySelection));
  army_.SetSmallIcons();
  army_.SetKeepLastTroop();
  army_.SetPos(At(kArmy));
  if (read_only_) army_.SetReadOnly();
  if (Castle* castle = hero_.inCastle()) army_.SetUpgradeCastle(castle);
  army_.Redraw(display);
}

void CompactHeroScreen::SetUpButtons() {
  const int16_t middle = int16_t(kInner.w / 2);
  const int16_t upper_y = int16_t(kInner.h - kUpperButtonsAbove);
  dismiss_ =
      SpriteButton(At(Point(int16_t(middle + kDismissFromMiddle), upper_y)), ICN::HSBTNS, kDismissUp, kDismissDown);
  exit_ = SpriteButton(At(Point(int16_t(middle + kExitFromMiddle), upper_y)), ICN::HSBTNS, kExitUp, kExitDown);
  prev_ = SpriteButton(At(kPrevButton), ICN::TRADPOST, kPrevUp, kPrevDown);
  next_ = SpriteButton(At(kNextButton), ICN::TRADPOST, kNextUp, kNextDown);

  const bool alone = world.GetCurrentKingdom().GetHeroes().size() <= 1;
  const auto disable = [](SpriteButton& button, bool off) {
    if (!off) return;
    button.Press();
    button.SetDisabled(true);
  };
  disable(dismiss_, read_only_ || hero_.inCastle() != nullptr);
  disable(prev_, read_only_ || alone);
  disable(next_, read_only_ || alone);
  for (const SpriteButton* button : {&dismiss_, &exit_, &prev_, &next_}) button->Redraw();
}

void CompactHeroScreen::RedrawMoraleAndLuck() {
  Cursor::Get().Hide();
  morale_.Redraw();
  luck_.Redraw();
  Cursor::Get().Show();
  Display::Get().Flip();
}

void CompactHeroScreen::QueueIndicatorEvents() {
  LocalEvent& le = LocalEvent::Get();
  if (le.MouseCursor(morale_.GetArea()))
    morale_.QueueEventProcessing();
  else if (le.MouseCursor(luck_.GetArea()))
    luck_.QueueEventProcessing();
  else if (le.MouseCursor(experience_.GetArea()))
    experience_.QueueEventProcessing();
  else if (le.MouseCursor(spell_points_.GetArea()))
    spell_points_.QueueEventProcessing();
}

Answer::answer_t CompactHeroScreen::Run() {
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    // A disabled button ignores the look changes.
    for (SpriteButton* button : {&next_, &prev_, &exit_, &dismiss_}) FollowLeftPress(*button);
    if (!next_.isDisabled() && le.MouseClickLeft(next_.GetArea())) return Answer::NEXT;
    if (!prev_.isDisabled() && le.MouseClickLeft(prev_.GetArea())) return Answer::PREV;
    if (le.MouseClickLeft(exit_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) return Answer::CANCEL;
    if (!dismiss_.isDisabled() && le.MouseClickLeft(dismiss_.GetArea()) &&
        Dialog::TextMessage(hero_.GetName(), _("Are you sure you want to dismiss this Hero?"), Font::NORMAL,
                            Answer::YES | Answer::NO) == Answer::YES)
      return Answer::DISMISS;

    for (std::size_t i = 0; i < kPrimarySkills.size(); ++i) {
      if (!le.MouseClickLeft(skill_boxes_[i])) continue;
      Dialog::TextMessage(HeroScreenText::PrimarySkillLabel(kPrimarySkills[i]),
                          HeroScreenText::PrimarySkillPlainHelp(kPrimarySkills[i]), Font::NORMAL, Answer::OK);
      break;
    }
    if (le.MouseCursor(skills_.GetArea())) skills_.QueueEventProcessing();
    if (le.MouseCursor(army_.GetArea())) {
      if (artifacts_.HasSelection()) artifacts_.ClearSelection();
      if (army_.QueueEventProcessing(nullptr)) RedrawMoraleAndLuck();
    }
    if (le.MouseCursor(artifacts_.GetArea())) {
      if (army_.HasSelection()) army_.ClearSelection();
      if (artifacts_.QueueEventProcessing()) RedrawMoraleAndLuck();
    }
    QueueIndicatorEvents();
    // A cleared selection hides the cursor to ask for a redraw.
    if (!Cursor::Get().isVisible()) {
      Cursor::Get().Show();
      Display::Get().Flip();
    }
  }
  return Answer::NONE;
}
}  // namespace

Answer::answer_t Heroes::ShowScreenCompact(bool read_only) {
  CompactHeroScreen screen(*this, read_only);
  screen.Open();
  return screen.Run();
}
