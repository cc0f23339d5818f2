/*
 * Shows two heroes side by side and lets the player pass troops and artifacts between them until
 * an exit is chosen. Heroes::MeetingDialog hands small screens to the compact form and otherwise
 * builds a Meeting, whose Run draws everything once and then polls the mouse. Both sides hold the
 * same widgets, and a strip of the first hero is given its counterpart so that one call can serve
 * both. Troop changes repaint morale and luck; artifact changes repaint the primary skills too.
 * Draw must come before the event loop, since it places the widgets whose areas the loop tests.
 */
#include "dialogs/meeting.h"

#include <array>
#include <string>

#include "actors/heroes.h"
#include "config/settings.h"
#include "dialogs/hero_dialog_parts.h"
#include "dialogs/hero_indicators.h"
#include "dialogs/saved_screen.h"
#include "engine/background.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/artifact_strip.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/skill_icon_bar.h"
#include "gui/text.h"
#include "gui/troop_strip.h"
#include "resources/agg.h"

namespace {
// clang-format off
// Positions from the corner of SWAPWIN, the first hero on the left, the second on the right.
constexpr Rect    kBackground      {0, 0, 640, 480};
constexpr int16_t kTitleCentre     = 320;
constexpr int16_t kTitleTop        = 26;
constexpr Point   kPortrait[]      {{93, 72}, {445, 72}};
constexpr Point   kMorale[]        {{34, 75}, {566, 75}};
constexpr Point   kLuck[]          {{34, 115}, {566, 115}};
// Saved before the numbers are drawn and put back before they are drawn again. It spans y 50 to
// 185, so the rows starting at 64 to 160 lie within its height.
constexpr Rect    kPanel           {255, 50, 130, 135};
constexpr Point   kSkills[]        {{23, 200}, {354, 200}};
constexpr Point   kArmy[]          {{36, 267}, {381, 267}};
constexpr Point   kArtifacts[]     {{23, 347}, {367, 347}};
constexpr Point   kOkButton        {280, 428};
// The panel's rows: labels centred in the middle, first values centred, second values ending at the right.
constexpr int16_t kPanelRows[]     {64, 96, 128, 160};
constexpr int16_t kLabelCentre     = 320;
constexpr int16_t kFirstCentre     = 260;
constexpr int16_t kSecondRight     = 380;
// Slots cut from SWAPWIN and their selection frames.
constexpr Rect    kArmySlot        {36, 267, 43, 53};
// Shorter than the 53 pixel slot, so the frame does not run the full height of the cell.
constexpr Size    kArmySelection   {43, 43};
constexpr Rect    kArtifactSlot    {23, 347, 34, 34};
constexpr Size    kArtifactSelection{34, 34};
constexpr uint8_t kSelectionColor  = 16;  // of the palette
constexpr uint8_t kStripGap        = 2;
constexpr uint8_t kSkillGap        = 1;
constexpr uint16_t kOkUp = 0, kOkDown = 1;  // of SWAPBTN
// clang-format on

constexpr const char* kPanelLabels[] = {"Attack Skill", "Defense Skill", "Spell Power", "Knowledge"};

Point At(const Point& origin, const Point& offset) {
  return Point(int16_t(origin.x + offset.x), int16_t(origin.y + offset.y));
}

// The order must match kPanelLabels, because one row number indexes both.
std::array<uint8_t, 4> PrimaryValues(const Heroes& hero) {
  return {hero.GetAttack(), hero.GetDefense(), hero.GetPower(), hero.GetKnowledge()};
}

// One hero's side of the meeting.
struct MeetingSide {
  // The hero is held by reference and must outlive the side. The army strip and the skill bar
  // start without data and get theirs in Meeting::Draw.
  explicit MeetingSide(Heroes& who) : hero(who), morale(who), luck(who), artifacts(&who) {}

  Heroes& hero;
  MoraleBadge morale;
  LuckBadge luck;
  SkillIconBar skills;
  TroopStrip army;
  ArtifactStrip artifacts;
};

// Troops and artifacts change hands between two heroes of one side; the strips do the moving.
class Meeting {
 public:
  Meeting(Heroes& first, Heroes& second) : first_(first), second_(second) {
    const Sprite& background = AGG::GetICN(ICN::SWAPWIN, 0);
    const Display& display = Display::Get();
    // Centres the background. With a 640 x 480 SWAPWIN on a 1024 x 768 display the corner is (192,
    // 144), and the first portrait lands at (285, 216).
    origin_ = Point(int16_t((display.GetWidth() - background.GetWidth()) / 2),
                    int16_t((display.GetHeight() - background.GetHeight()) / 2));
    screen_rect_ = Rect(origin_.x, origin_.y, background.GetWidth(), background.GetHeight());
  }

  void Run();

 private:
  void Draw();
  void SetUpSide(MeetingSide& side, int index);
  void RedrawIndicators();
  void RedrawPanel();
  void QueueArmyEvents();
  void QueueArtifactEvents();
  void QueueInfoEvents();

  MeetingSide first_;
  MeetingSide second_;
  Point origin_;
  Rect screen_rect_;
  // Empty until Draw saves the panel, so RedrawPanel may not run before Draw.
  Background panel_back_;
  SpriteButton ok_;
};

void Meeting::SetUpSide(MeetingSide& side, int index) {
  Display& display = Display::Get();
  display.Blit(side.hero.GetLargePortrait(), At(origin_, kPortrait[index]));
  side.morale.SetPos(At(origin_, kMorale[index]), false);
  side.morale.Redraw();
  side.luck.SetPos(At(origin_, kLuck[index]), false);
  side.luck.Redraw();
}

void Meeting::Draw() {
  Display& display = Display::Get();
  const Sprite& sheet = AGG::GetICN(ICN::SWAPWIN, 0);
  display.Blit(sheet, kBackground, origin_);

  // Named placeholders let a translation put the two heroes in either order.
  std::string title = _("%{name1} meets %{name2}");
  String::Replace(title, "%{name1}", first_.hero.GetName());
  String::Replace(title, "%{name2}", second_.hero.GetName());
  const TextItem heading(title, Font::NORMAL);
  // Half the text width is taken off the centre: a title 200 pixels wide starts 220 pixels from
  // the corner.
  heading.Blit(int16_t(origin_.x + kTitleCentre - heading.GetWidth() / 2), int16_t(origin_.y + kTitleTop));

  SetUpSide(first_, 0);
  SetUpSide(second_, 1);

  // The save has to fall between the background and the numbers. Taken earlier it would miss the
  // panel's backdrop; taken later it would hold the old values, and new ones would be drawn on top
  // of them.
  panel_back_.Save(Rect(int16_t(origin_.x + kPanel.x), int16_t(origin_.y + kPanel.y), kPanel.w, kPanel.h));
  RedrawPrimarySkillInfo(origin_, &first_.hero, &second_.hero);

  const Surface army_slot = HeroDialogParts::Cut(sheet, kArmySlot);
  const Surface army_selection = HeroDialogParts::SelectionFrame(kArmySelection, kSelectionColor);
  const Surface artifact_slot = HeroDialogParts::Cut(sheet, kArtifactSlot);
  const Surface artifact_selection = HeroDialogParts::SelectionFrame(kArtifactSelection, kSelectionColor);
  int index = 0;
  // The list holds pointers, so the loop works on the members themselves and not on copies. The
  // index picks the matching entry of the position table.
  for (MeetingSide* side : {&first_, &second_}) {
    side->skills.SetUseMiniSprite();
    side->skills.SetInterval(kSkillGap);
    side->skills.SetSkills(side->hero.GetSecondarySkills());
    side->skills.SetPos(int16_t(origin_.x + kSkills[index].x), int16_t(origin_.y + kSkills[index].y));
    side->skills.Redraw();
    ++index;
  }
  index = 0;
  for (MeetingSide* side : {&first_, &second_}) {
    HeroDialogParts::ArrangeArmy(side->army, side->hero.GetArmy(), {kStripGap, army_slot, army_selection, true},
                                 At(origin_, kArmy[index]));
    side->army.Redraw(display);
    ++index;
  }
  index = 0;
  for (MeetingSide* side : {&first_, &second_}) {
    HeroDialogParts::ArrangeArtifacts(side->artifacts, {kStripGap, artifact_slot, artifact_selection, true},
                                      At(origin_, kArtifacts[index]));
    side->artifacts.Redraw(display);
    ++index;
  }
  ok_ = SpriteButton(At(origin_, kOkButton), ICN::SWAPBTN, kOkUp, kOkDown);
  ok_.Redraw();
}

void Meeting::RedrawIndicators() {
  first_.morale.Redraw();
  second_.morale.Redraw();
  first_.luck.Redraw();
  second_.luck.Redraw();
}

void Meeting::RedrawPanel() {
  // Text is drawn without clearing what lies beneath, so the clean backdrop must return first or
  // old and new digits would overlap.
  panel_back_.Restore();
  RedrawPrimarySkillInfo(origin_, &first_.hero, &second_.hero);
}

void Meeting::QueueArmyEvents() {
  // Turning to the troops gives up a picked artifact. This happens even when no troop moves; the
  // early return then leaves the screen update to the cursor check in Run.
  HeroDialogParts::ClearOneSelection(first_.artifacts, second_.artifacts);
  if (!first_.army.QueueEventProcessing(second_.army, nullptr)) return;
  Cursor::Get().Hide();
  RedrawIndicators();
  // Showing the cursor before the flip puts it in the new frame and also keeps the check at the
  // end of Run's loop from flipping a second time.
  Cursor::Get().Show();
  Display::Get().Flip();
}

void Meeting::QueueArtifactEvents() {
  HeroDialogParts::ClearOneSelection(first_.army, second_.army);
  if (!first_.artifacts.QueueEventProcessing(second_.artifacts)) return;
  Cursor::Get().Hide();
  // Artifacts can alter the primary skills as well as morale and luck, so more is repainted here
  // than after a troop move.
  RedrawPanel();
  RedrawIndicators();
  Cursor::Get().Show();
  Display::Get().Flip();
}

void Meeting::QueueInfoEvents() {
  LocalEvent& le = LocalEvent::Get();
  // The skill bars are tested on their own, while the four badges share one chain in which the
  // first hit wins.
  if (le.MouseCursor(first_.skills.GetArea())) first_.skills.QueueEventProcessing();
  if (le.MouseCursor(second_.skills.GetArea())) second_.skills.QueueEventProcessing();
  if (le.MouseCursor(first_.morale.GetArea()))
    first_.morale.QueueEventProcessing();
  else if (le.MouseCursor(second_.morale.GetArea()))
    second_.morale.QueueEventProcessing();
  else if (le.MouseCursor(first_.luck.GetArea()))
    first_.luck.QueueEventProcessing();
  else if (le.MouseCursor(second_.luck.GetArea()))
    second_.luck.QueueEventProcessing();
}

void Meeting::Run() {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  {
    // Must be created before Draw, while the area still shows what was there before. The enclosing
    // block ends its life ahead of the last Flip, so anything its destructor puts back is part of
    // that frame.
    const SavedScreen saved(screen_rect_);
    Draw();
    cursor.Show();
    Display::Get().Flip();

    // Taken before the scholar action and before any trade, so that the rescaling after the loop
    // refers to the state the heroes arrived with. It is taken whatever the setting says; the
    // setting is consulted at the end.
    first_.hero.SaveMovePointsRatio();
    second_.hero.SaveMovePointsRatio();
    if (Settings::Get().ExtWorldEagleEyeAsScholar()) Heroes::ScholarAction(first_.hero, second_.hero);

    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      if (ExitChosen(ok_)) break;
      // Either hero's area leads to the same handler, and one pass serves troops or artifacts, not
      // both.
      if (le.MouseCursor(first_.army.GetArea()) || le.MouseCursor(second_.army.GetArea()))
        QueueArmyEvents();
      else if (le.MouseCursor(first_.artifacts.GetArea()) || le.MouseCursor(second_.artifacts.GetArea()))
        QueueArtifactEvents();
      QueueInfoEvents();
      // A cleared selection hides the cursor to ask for a redraw.
      if (!cursor.isVisible()) {
        cursor.Show();
        Display::Get().Flip();
      }
    }

    if (Settings::Get().ExtHeroesRecalculateMovement()) {
      first_.hero.RescaleMovePoints();
      second_.hero.RescaleMovePoints();
    }
  }
  cursor.Show();
  Display::Get().Flip();
}
}  // namespace

void RedrawPrimarySkillInfo(const Point& origin, const Heroes* first, const Heroes* second) {
  // The row table sets the count, so the labels and PrimaryValues need an entry for every row.
  // With the corner at y 144, the third row is drawn at 272.
  for (size_t row = 0; row < std::size(kPanelRows); ++row) {
    const int16_t y = int16_t(origin.y + kPanelRows[row]);
    const TextItem label(_(kPanelLabels[row]), Font::SMALL);
    label.Blit(int16_t(origin.x + kLabelCentre - label.GetWidth() / 2), y);
    if (first != nullptr) {
      // The uint8_t value is promoted to int here, so 12 gives the text "12" and not a character.
      const TextItem value(std::to_string(PrimaryValues(*first)[row]), Font::SMALL);
      value.Blit(int16_t(origin.x + kFirstCentre - value.GetWidth() / 2), y);
    }
    if (second != nullptr) {
      const TextItem value(std::to_string(PrimaryValues(*second)[row]), Font::SMALL);
      // The full width is subtracted, which keeps the last digits aligned: a value 12 pixels wide
      // starts at 368 and ends at 380.
      value.Blit(int16_t(origin.x + kSecondRight - value.GetWidth()), y);
    }
  }
}

void Heroes::MeetingDialog(Heroes& other) {
  // Decided before a Meeting exists, so the large background is not loaded on this path.
  if (Settings::Get().SmallScreen()) {
    MeetingDialogCompact(other);
    return;
  }
  Meeting(*this, other).Run();
}
