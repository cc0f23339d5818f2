/*
 * A window tells of the arena and lets the player pick one of four primary skills by click or by
 * the left and right keys. RunArena lays out the text, boxes, names and OK button once, then
 * repaints just the boxes whenever the selection moves. The selection is written straight to the
 * caller's variable, which starts at attack, so a valid skill comes back even when the events end
 * without OK. The neighbour functions define the order of the keys and return 0 where there is
 * nowhere to go.
 */
#include <array>

#include "config/settings.h"
#include "dialogs/action_dialogs.h"
#include "dialogs/pointer_cursor.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/skill.h"

namespace {

// clang-format off
constexpr std::uint16_t kTextWidth    = 245;
constexpr int           kExtra        = 25;  // below the boxes: their names
constexpr int           kExtraSmall   = 20;
// Used twice: from the centre line to each inner box, and on larger screens also between the text
// and the boxes.
constexpr int           kGap          = 10;
constexpr int           kGapSmall     = 5;
constexpr int           kOuterGap     = 30;  // between the centre's neighbours and the outer boxes
constexpr int           kNameGap      = 5;
constexpr std::uint16_t kSelectionFrame = 3;  // plus the skill: 4 attack to 7 knowledge
constexpr std::uint16_t kOkFrames[]   = {1, 2};
// clang-format on

using Boxes = std::array<Rect, 4>;

// The four boxes left to right, attack to knowledge, with their top at y.
Boxes ArenaBoxes(const Rect& area, int y) {
  // The size of frame 0 stands for all four boxes.
  const Sprite& box = AGG::GetICN(ICN::XPRIMARY, 0);
  const int w = box.GetWidth();
  const int c = area.x + area.w / 2;
  // With a box width of 60 and the centre at 320 the lefts are 170, 250, 330 and 410, which leaves
  // 20 between each pair. That evenness holds because kOuterGap is three times kGap.
  const int lefts[] = {c - 2 * w - kOuterGap, c - w - kGap, c + kGap, c + w + kOuterGap};
  Boxes boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    boxes[i] = Rect(static_cast<std::int16_t>(lefts[i]), static_cast<std::int16_t>(y), box.GetWidth(), box.GetHeight());
  return boxes;
}

// Painting the plain boxes again also wipes the old selection, so it runs before
// DrawArenaSelection on each change.
void DrawArenaSkills(const Boxes& boxes) {
  Display& display = Display::Get();
  for (std::size_t i = 0; i < boxes.size(); ++i)
    display.Blit(AGG::GetICN(ICN::XPRIMARY, static_cast<std::uint16_t>(i)), boxes[i].x, boxes[i].y);
}

void DrawArenaSelection(std::uint8_t skill, const Boxes& boxes) {
  // Guards the array index below, which is the skill less ATTACK: knowledge, 4, gives box 3.
  if (skill < Skill::Primary::ATTACK || skill > Skill::Primary::KNOWLEDGE) return;
  const Rect& box = boxes[skill - Skill::Primary::ATTACK];
  Display::Get().Blit(AGG::GetICN(ICN::XPRIMARY, static_cast<std::uint16_t>(kSelectionFrame + skill)), box.x, box.y);
}

// The dialog itself; the selection starts at attack and ends at the player's choice.
void RunArena(std::uint8_t& skill) {
  Cursor& cursor = Cursor::Get();
  Display& display = Display::Get();
  LocalEvent& le = LocalEvent::Get();
  const bool small = Settings::Get().SmallScreen();

  TextBlock text(_("You enter the arena and face a pack of vicious lions. You handily defeat them, to the wild cheers "
                   "of the crowd.  Impressed by your skill, the aged trainer of gladiators agrees to train you in a "
                   "skill of your choice."),
                 Font::NORMAL, kTextWidth);
  const Sprite& box = AGG::GetICN(ICN::XPRIMARY, 0);
  // The text block is built first because its wrapped height decides the height of the frame.
  const MessageBoxFrame frame(
      static_cast<std::uint16_t>(text.GetArea().h + box.GetHeight() + (small ? kExtraSmall : kExtra)), true);
  const Rect& area = frame.GetArea();
  text.Blit(area.x, area.y);
  const Boxes boxes = ArenaBoxes(area, area.y + text.GetArea().h + (small ? kGapSmall : kGap));

  DrawArenaSkills(boxes);
  DrawArenaSelection(skill, boxes);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // The names sit below the boxes, so repainting a box leaves them alone and they are drawn just
    // once.
    const TextItem name(Skill::Primary::String(static_cast<std::uint8_t>(Skill::Primary::ATTACK + i)), Font::SMALL);
    name.Blit(static_cast<std::int16_t>(boxes[i].x + (boxes[i].w - name.GetWidth()) / 2),
              static_cast<std::int16_t>(boxes[i].y + boxes[i].h + kNameGap));
  }
  const ICN::icn_t icn = SystemButtonsFile();
  const Sprite& ok_sprite = AGG::GetICN(icn, kOkFrames[0]);
  SpriteButton ok(static_cast<std::int16_t>(area.x + (area.w - ok_sprite.GetWidth()) / 2),
                  static_cast<std::int16_t>(area.y + area.h - ok_sprite.GetHeight()), icn, kOkFrames[0], kOkFrames[1]);
  ok.Redraw();
  cursor.Show();
  display.Flip();

  while (le.HandleEvents()) {
    FollowLeftPress(ok);
    // 0 can mean that nothing was chosen because the skills start at 1.
    std::uint8_t chosen = 0;
    // At the left end the neighbour is 0, so the test fails and the right key and the clicks are
    // still tried in the same pass.
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_LEFT) && PrimarySkillToLeft(skill))
      chosen = PrimarySkillToLeft(skill);
    else if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_RIGHT) && PrimarySkillToRight(skill))
      chosen = PrimarySkillToRight(skill);
    else
      for (std::size_t i = 0; i < boxes.size() && !chosen; ++i)
        if (le.MouseClickLeft(boxes[i])) chosen = static_cast<std::uint8_t>(Skill::Primary::ATTACK + i);
    if (chosen) {
      skill = chosen;
      // The cursor is off the display while the boxes beneath it change.
      cursor.Hide();
      DrawArenaSkills(boxes);
      DrawArenaSelection(skill, boxes);
      cursor.Show();
      display.Flip();
    }
    // Tested after the selection, so a change made in this pass is kept when the dialog closes.
    // There is no way to cancel.
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || le.MouseClickLeft(ok.GetArea())) break;
  }
}

}  // namespace

// Needs no wrap-around handling by callers: knowledge, like a value that is no primary skill,
// falls to the default and gives 0.
std::uint8_t PrimarySkillToRight(std::uint8_t skill) {
  switch (skill) {
    case Skill::Primary::ATTACK:
      return Skill::Primary::DEFENSE;
    case Skill::Primary::DEFENSE:
      return Skill::Primary::POWER;
    case Skill::Primary::POWER:
      return Skill::Primary::KNOWLEDGE;
    default:
      return 0;
  }
}

std::uint8_t PrimarySkillToLeft(std::uint8_t skill) {
  switch (skill) {
    case Skill::Primary::DEFENSE:
      return Skill::Primary::ATTACK;
    case Skill::Primary::POWER:
      return Skill::Primary::DEFENSE;
    case Skill::Primary::KNOWLEDGE:
      return Skill::Primary::POWER;
    default:
      return 0;
  }
}

std::uint8_t Dialog::ArenaSkillChoice() {
  std::uint8_t skill = Skill::Primary::ATTACK;
  {
    // The inner block ends the guard's life, after RunArena has closed its window and before the
    // cursor is shown again.
    const PointerCursor pointer;
    RunArena(skill);
  }
  Cursor::Get().Show();
  return skill;
}
