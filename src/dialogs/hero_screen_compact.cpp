/*
 * Runs the hero screen on small displays: Heroes::ShowScreenCompact calls Open to draw the window
 * once, then Run to handle the mouse until a button gives an answer or the events end. Positions
 * are offsets from the window's corner, so nothing may be drawn or placed before Open has stored
 * that corner in origin_. The background pictures go down first, the skill, artifact and army
 * strips on top of them, and the buttons last. The army and artifact strips do not keep selections
 * side by side: bringing the pointer over one drops what was selected in the other.
 */
#include <array>
#include <string>

#include "actors/heroes.h"
#include "dialogs/compact_window.h"
#include "dialogs/hero_dialog_parts.h"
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
#include "rules/skill.h"

namespace {
// clang-format off
// Positions from the corner of the 320 x 224 inner area; pieces cut from SWAPWIN.
constexpr Size    kInner{320, 224};        // of the compact window
constexpr Point   kCrestFrame      {8, 0};
constexpr Point   kPortrait        {12, 4};
constexpr Point   kTitle           {73, 1};
constexpr Point   kExperience      {205, 14};
constexpr Point   kSpellPoints     {238, 16};
constexpr Point   kMorale          {280, 20};
constexpr Point   kLuck            {280, 60};
constexpr Point   kFirstSkillBox   {74, 14};
// One less than the width of a box, so neighbours share a column of pixels: the boxes start at x
// 74, 107, 140 and 173.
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
// The order ties three places together: the values in DrawStatic, the boxes in skill_boxes_ and
// the help texts in Run use the same index.
constexpr std::array<Skill::Primary::skill_t, 4> kPrimarySkills{
    Skill::Primary::ATTACK, Skill::Primary::DEFENSE, Skill::Primary::POWER, Skill::Primary::KNOWLEDGE};
// clang-format on

// The hero screen of small displays: the same management without formation, status line or fade.
class CompactHeroScreen {
 public:
  CompactHeroScreen(Heroes& hero, bool read_only)
      : hero_(hero), read_only_(read_only), badges_(hero), artifacts_(&hero) {}

  void Open();
  Answer::answer_t Run();

 private:
  Point At(const Point& offset) const { return origin_ + offset; }
  void DrawStatic();
  void SetUpStrips();
  void SetUpButtons();

  // A reference, so the hero must outlive the screen; ShowScreenCompact passes the hero it runs
  // on.
  Heroes& hero_;
  const bool read_only_;
  BorderedWindow window_;
  Point origin_;
  // In screen coordinates, filled by DrawStatic and tested for clicks in Run.
  std::array<Rect, kPrimarySkills.size()> skill_boxes_;
  HeroDialogParts::Badges badges_;
  SkillIconBar skills_;
  TroopStrip army_;
  ArtifactStrip artifacts_;
  SpriteButton dismiss_;
  SpriteButton exit_;
  SpriteButton prev_;
  SpriteButton next_;
};

void CompactHeroScreen::Open() {
  HeroDialogParts::OpenUnderPointer([this] {
    const Rect inner = OpenCompactWindow(window_);
    // Must come before the three calls below, which place everything through At or origin_.
    origin_ = Point(inner.x, inner.y);
    DrawStatic();
    SetUpStrips();
    SetUpButtons();
  });
}

void CompactHeroScreen::DrawStatic() {
  Display& display = Display::Get();
  const Sprite& sheet = AGG::GetICN(ICN::SWAPWIN, 0);
  display.Blit(AGG::GetICN(ICN::BRCREST, kCrestFrameIndex), At(kCrestFrame));
  display.Blit(hero_.GetMediumPortrait(), At(kPortrait));

  TextItem(HeroDialogParts::Title(hero_), Font::SMALL).Blit(At(kTitle));

  badges_.Place({At(kMorale), At(kLuck), At(kExperience), At(kSpellPoints)});

  // In the order of kPrimarySkills; a change to one needs the same change to the other.
  const std::array<uint8_t, kPrimarySkills.size()> values{hero_.GetAttack(), hero_.GetDefense(), hero_.GetPower(),
                                                          hero_.GetKnowledge()};
  for (std::size_t i = 0; i < kPrimarySkills.size(); ++i) {
    const int16_t step = int16_t(kSkillBoxStep * i);
    skill_boxes_[i] = Rect(At(Point(int16_t(kFirstSkillBox.x + step), kFirstSkillBox.y)), kSkillBox.w, kSkillBox.h);
    // The pieces lie below one another in the sheet but side by side on the screen, so the same
    // step moves y in the source and x in the target: box 2 is cut at y 51 + 66 = 117 and drawn at
    // x 74 + 66 = 140.
    display.Blit(sheet, Rect(kFirstSkillPiece.x, int16_t(kFirstSkillPiece.y + step), kSkillBox.w, kSkillBox.h),
                 skill_boxes_[i].x, skill_boxes_[i].y);
    const TextItem value(std::to_string(values[i]), Font::SMALL);
    // Centred in the box: a number 10 pixels wide starts (34 - 10) / 2 = 12 pixels in. Its top is
    // counted from the window's corner, not from the box.
    value.Blit(int16_t(skill_boxes_[i].x + (kSkillBox.w - value.GetWidth()) / 2), int16_t(origin_.y + kSkillValueTop));
  }

  // Drawn here so that the skill icons, which start two pixels further in, land on top of it.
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

  // The slot background and the selection frame have the same size here; for the army below, the
  // frame is ten pixels shorter than the slot.
  HeroDialogParts::ArrangeArtifacts(
      artifacts_,
      {kStripGap, HeroDialogParts::Cut(sheet, kArtifactSlot),
       HeroDialogParts::SelectionFrame(Size(kArtifactSlot.w, kArtifactSlot.h), kSelectionColor), true},
      At(kArtifacts));
  if (read_only_) artifacts_.SetReadOnly();
  artifacts_.Redraw(display);

  HeroDialogParts::ArrangeArmy(army_, hero_.GetArmy(),
                               {kStripGap, HeroDialogParts::Cut(sheet, kArmySlot),
                                HeroDialogParts::SelectionFrame(kArmySelection, kSelectionColor), true},
                               At(kArmy));
  if (read_only_) army_.SetReadOnly();
  // Outside a castle the pointer is null and the strip gets no castle to upgrade in.
  if (Castle* castle = hero_.inCastle()) army_.SetUpgradeCastle(castle);
  army_.Redraw(display);
}

void CompactHeroScreen::SetUpButtons() {
  // With a width of 320 the middle is 160, so dismiss starts at x 0 and exit at x 290, both at y
  // 224 - 125 = 99.
  const int16_t middle = int16_t(kInner.w / 2);
  const int16_t upper_y = int16_t(kInner.h - kUpperButtonsAbove);
  dismiss_ =
      SpriteButton(At(Point(int16_t(middle + kDismissFromMiddle), upper_y)), ICN::HSBTNS, kDismissUp, kDismissDown);
  exit_ = SpriteButton(At(Point(int16_t(middle + kExitFromMiddle), upper_y)), ICN::HSBTNS, kExitUp, kExitDown);
  prev_ = SpriteButton(At(kPrevButton), ICN::TRADPOST, kPrevUp, kPrevDown);
  next_ = SpriteButton(At(kNextButton), ICN::TRADPOST, kNextUp, kNextDown);

  // Comes before the drawing, so that the first picture of the buttons already shows their states.
  HeroDialogParts::SetButtonStates(hero_, read_only_, dismiss_, prev_, next_);
  for (const SpriteButton* button : {&dismiss_, &exit_, &prev_, &next_}) button->Redraw();
}

Answer::answer_t CompactHeroScreen::Run() {
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    // Asked first: an answer leaves the loop before the boxes and strips look at the same events.
    if (const Answer::answer_t answer = HeroDialogParts::QueueButtons(hero_, exit_, dismiss_, prev_, next_);
        answer != Answer::NONE)
      return answer;

    for (std::size_t i = 0; i < kPrimarySkills.size(); ++i) {
      if (!le.MouseClickLeft(skill_boxes_[i])) continue;
      Dialog::TextMessage(HeroScreenText::PrimarySkillLabel(kPrimarySkills[i]),
                          HeroScreenText::PrimarySkillPlainHelp(kPrimarySkills[i]), Font::NORMAL, Answer::OK);
      // Neighbouring boxes share a column of pixels; stopping at the first hit keeps a click there
      // to one message.
      break;
    }
    if (le.MouseCursor(skills_.GetArea())) skills_.QueueEventProcessing();
    if (le.MouseCursor(army_.GetArea())) {
      // Hovering is enough to drop the other strip's selection, no click is needed. The block for
      // the artifacts does the same the other way round.
      if (artifacts_.HasSelection()) artifacts_.ClearSelection();
      if (army_.QueueEventProcessing(nullptr)) badges_.RedrawMoraleAndLuck();
    }
    if (le.MouseCursor(artifacts_.GetArea())) {
      if (army_.HasSelection()) army_.ClearSelection();
      if (artifacts_.QueueEventProcessing()) badges_.RedrawMoraleAndLuck();
    }
    badges_.QueueEvents();
    // A cleared selection hides the cursor to ask for a redraw.
    if (!Cursor::Get().isVisible()) {
      // The cursor is shown before the flip so that it is part of the picture that reaches the
      // display.
      Cursor::Get().Show();
      Display::Get().Flip();
    }
  }
  // Reached when the event loop ends without a button having been chosen.
  return Answer::NONE;
}
}  // namespace

Answer::answer_t Heroes::ShowScreenCompact(bool read_only) {
  CompactHeroScreen screen(*this, read_only);
  screen.Open();
  return screen.Run();
}
