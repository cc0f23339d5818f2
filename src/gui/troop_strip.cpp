/*
 * Draws the five troops of an army and turns mouse events into moves, merges, splits, dismissals
 * and upgrades. The slot layout and the selection live in slots_, while the troops are changed
 * directly in the army the strip points to. With one strip, QueueEventProcessing handles the whole
 * event. With two, it passes the event to the strip under the mouse unless only the other one has
 * a selection; then the selecting strip acts as source and PairClick or PairPressRight moves
 * troops across. Both forms end by writing the status, showing the cursor and flipping the
 * display.
 */
#include "gui/troop_strip.h"

#include <string>

#include "actors/castle.h"
#include "actors/hero_base.h"
#include "actors/kingdom.h"
#include "dialogs/select_lists.h"
#include "dialogs/text_input.h"
#include "dialogs/troop_info.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/race.h"
#include "world/world.h"

namespace {
constexpr uint8_t kSlots = 5;

// STRIP.ICN: the background of a troop by its race; neutral creatures take the last.
// clang-format off
struct race_background_t { Race::race_t race; uint8_t frame; };
constexpr race_background_t kRaceBackgrounds[] = {
    {Race::KNIGHT,      4},
    {Race::BARBARIAN,   5},
    {Race::SORCERESS,   6},
    {Race::WARLOCK,     7},
    {Race::WIZARD,      8},
    {Race::NECROMANCER, 9},
};
constexpr uint8_t kNeutralBackground = 10;

// Where the edit mode's monster list starts: the commander race's first creature.
struct race_monster_t { Race::race_t race; uint8_t monster; };
constexpr race_monster_t kFirstMonsters[] = {
    {Race::KNIGHT,      Monster::PEASANT},
    {Race::BARBARIAN,   Monster::GOBLIN},
    {Race::SORCERESS,   Monster::SPRITE},
    {Race::WARLOCK,     Monster::CENTAUR},
    {Race::WIZARD,      Monster::HALFLING},
    {Race::NECROMANCER, Monster::SKELETON},
};
// clang-format on

// Counts inside a slot: right-aligned 3 pixels in, 13 above the bottom; small icons sit 11 (or 1
// with the count in the corner) above the bottom.
constexpr int16_t kCountRight = 3;
constexpr int16_t kCountBottom = 13;
constexpr int16_t kSmallCountBottom = 11;
constexpr int16_t kSmallIconBottom = 11;
constexpr int16_t kCornerIconBottom = 1;
constexpr int16_t kCornerCountBottom = 2;

// The build stops when one of these creature ids changes.
static_assert(Monster::GOBLIN == 12 && Monster::SPRITE == 21 && Monster::CENTAUR == 30 && Monster::HALFLING == 39 &&
              Monster::SKELETON == 48);

constexpr uint32_t kEditMaxCount = 500000;

// Gives UNKNOWN both without a commander and for a race outside the table.
uint8_t FirstMonsterOf(const HeroBase* commander) {
  if (commander == nullptr) return Monster::UNKNOWN;
  for (const race_monster_t& row : kFirstMonsters)
    if (row.race == commander->GetRace()) return row.monster;
  return Monster::UNKNOWN;
}

std::string TroopName(const Army::Troop& troop) { return troop.GetName(); }

// The status line over a slot; selected is null without a selection, same when it is the slot
// itself.
void StatusText(const Army::Troop* selected, bool same, const Army::Troop& under, std::string& status) {
  std::string text;
  if (selected == nullptr) {
    // Returning before the assignment leaves the caller's status text as it was.
    if (!under.isValid()) return;
    text = _("Select %{name}");
    String::Replace(text, "%{name}", TroopName(under));
  } else if (same) {
    text = _("View %{name}");
    String::Replace(text, "%{name}", TroopName(under));
  } else if (!under.isValid()) {
    text = _("Move and right click Redistribute %{name}");
    String::Replace(text, "%{name}", TroopName(*selected));
  } else if (under.isMonster(*selected)) {
    text = _("Combine %{name} armies");
    String::Replace(text, "%{name}", TroopName(under));
  } else {
    text = _("Exchange %{name2} with %{name}");
    // The closing brace is part of the key, so a search for %{name} does not match %{name2}.
    String::Replace(text, "%{name2}", TroopName(*selected));
    String::Replace(text, "%{name}", TroopName(under));
  }
  status = text;
}

void ShowAndFlip() {
  Cursor::Get().Show();
  Display::Get().Flip();
}
}  // namespace

uint8_t RaceBackground(uint8_t race) {
  for (const race_background_t& row : kRaceBackgrounds)
    if (row.race == race) return row.frame;
  return kNeutralBackground;
}

TroopStrip::TroopStrip() = default;

// The last-troop rule goes with the army and has to be set again for the next one; the other flags
// stay.
void TroopStrip::ClearArmy() {
  army_ = nullptr;
  flags_ &= uint8_t(~KEEP_LAST_TROOP);
}

void TroopStrip::SetSpacing(uint8_t spacing) {
  slots_.SetSpacing(spacing);
  if (!slots_.HasSlotSprite()) slots_.SetWidth(uint16_t((kSlots - 1) * spacing));  // as wide as its gaps
}

// The flag restricts nothing while the army has two or more troops: either may leave, and the one
// that remains is then held.
bool TroopStrip::isLastTroopKept() const {
  return (flags_ & KEEP_LAST_TROOP) != 0 && army_ != nullptr && army_->GetCount() == 1;
}

int8_t TroopStrip::GetSlotAt(const Point& point) const { return isValid() ? slots_.SlotAt(point) : -1; }

// SlotStrip leaves the range check to its owner, so it happens here. An empty slot is not refused;
// the event code selects only slots with a troop.
void TroopStrip::Select(uint8_t slot) {
  if (!isValid() || slot >= kSlots) return;
  slots_.Select(slot);
}

// Needs an army and a valid troop in the slot. The parts are painted back to front: background,
// creature, then count, so that the number stays readable on top.
void TroopStrip::DrawTroop(uint8_t slot, int16_t x, int16_t y, Surface& target) const {
  const Army::Troop& troop = army_->GetTroop(slot);
  const Surface& slot_sprite = slots_.GetSlotSprite();
  const uint16_t w = slot_sprite.GetWidth();
  const uint16_t h = slot_sprite.GetHeight();
  const TextItem count(std::to_string(troop.GetCount()), Font::SMALL);
  if ((flags_ & SMALL_ICONS) == 0) {
    target.Blit(AGG::GetICN(ICN::STRIP, RaceBackground(troop.GetRace())), x, y);
    const Sprite& picture = AGG::GetICN(troop.GetICNMonh(), 0);
    // The picture carries its own offset within the slot.
    target.Blit(picture, int16_t(x + picture.x), int16_t(y + picture.y));
    count.Blit(int16_t(x + w - count.GetWidth() - kCountRight), int16_t(y + h - kCountBottom), target);
    return;
  }
  const bool corner = (flags_ & COUNT_IN_CORNER) != 0;
  target.Blit(slot_sprite, x, y);
  const Sprite& icon = AGG::GetICN(ICN::MONS32, troop.GetSpriteIndex());
  // The lift is the space left under the icon: in a slot 43 high, an icon 30 high starts at 43 -
  // 11 - 30 = 2, or at 12 with the count in the corner.
  const int16_t lift = corner ? kCornerIconBottom : kSmallIconBottom;
  target.Blit(icon, int16_t(x + (w - icon.GetWidth()) / 2), int16_t(y + h - lift - icon.GetHeight()));
  if (corner)
    count.Blit(int16_t(x + w - count.GetWidth() - kCountRight), int16_t(y + h - count.GetHeight() - kCornerCountBottom),
               target);
  else
    count.Blit(int16_t(x + (w - count.GetWidth()) / 2), int16_t(y + h - kSmallCountBottom), target);
}

void TroopStrip::Redraw(Surface& target) {
  if (!isValid()) return;
  slots_.HideSelection();
  for (uint8_t slot = 0; slot < kSlots; ++slot) {
    const Rect rect = slots_.SlotRect(slot);
    const Army::Troop& troop = army_->GetTroop(slot);
    if (troop.isValid())
      DrawTroop(slot, rect.x, rect.y, target);
    else
      target.Blit(slots_.GetSlotSprite(), rect.x, rect.y);
  }
  slots_.ShowSelection();
}

// Moves part or all of a troop into an empty slot of the same or another army. An army's only
// troop is never moved out whole, whatever the strip's flags say, so the source army cannot end up
// empty.
void TroopStrip::SplitTroop(Army& from, uint8_t i, Army& to, uint8_t j) {
  Army::Troop& source = from.GetTroop(i);
  Army::Troop& target = to.GetTroop(j);
  if (!source.isValid() || target.isValid()) return;
  const uint32_t count = source.GetCount();
  const bool alone = from.GetCount() == 1;
  // One creature cannot be divided, so it moves without a question, or stays when it is the only
  // troop.
  if (count < 2) {
    if (!alone) source.Swap(target);
    return;
  }
  // For 10 creatures the dialog allows 1 to 10 and proposes 5; when they are the only troop the
  // limit is 9.
  const uint32_t most = alone ? count - 1 : count;
  uint32_t amount = count / 2;
  // A cancelled dialog leaves both slots untouched. The range is checked again because the
  // subtraction below is unsigned.
  if (!Dialog::InputNumber(_("Move how many troops?"), 1, most, amount) || amount < 1 || amount > most) return;
  // The target is filled first, while the source still names its creature; a full move resets the
  // source afterwards.
  target.Set(source, amount);
  if (amount == count)
    source.Reset();
  else
    source.SetCount(count - amount);
}

// Decides what the troop dialog offers; ViewSelected checks the answer against the same flags.
uint16_t TroopStrip::GetInfoFlags(uint8_t slot) const {
  if (army_ == nullptr) return Dialog::TROOP_INFO_POPUP;
  const Army::Troop& troop = army_->GetTroop(slot);
  uint16_t flags = Dialog::TROOP_INFO_BUTTONS;
  if (isReadOnly() || isLastTroopKept()) flags |= Dialog::TROOP_INFO_DISMISS_DISABLED;
  // An upgrade needs a castle of the troop's own race with the dwelling of the upgraded creature
  // built. If only the funds are lacking, the upgrade is still offered, but marked disabled.
  if (troop.HasUpgrade() && upgrade_castle_ != nullptr && upgrade_castle_->GetRace() == troop.GetRace() &&
      upgrade_castle_->isBuild(troop.GetUpgrade().GetDwelling())) {
    flags |= Dialog::TROOP_INFO_UPGRADE;
    if (!world.GetCurrentKingdom().CanAfford(troop.GetUpgradeCost())) flags |= Dialog::TROOP_INFO_UPGRADE_DISABLED;
  }
  return flags;
}

// True only when the troop was dismissed or upgraded. An answer that the flags do not permit
// changes nothing.
bool TroopStrip::ViewSelected(uint8_t slot) {
  Army::Troop& troop = army_->GetTroop(slot);
  const uint16_t flags = GetInfoFlags(slot);
  switch (Dialog::TroopInfo(troop, flags)) {
    case Answer::DISMISS:
      if (flags & Dialog::TROOP_INFO_DISMISS_DISABLED) return false;
      troop.Reset();
      return true;
    case Answer::UPGRADE:
      if ((flags & Dialog::TROOP_INFO_UPGRADE) == 0 || (flags & Dialog::TROOP_INFO_UPGRADE_DISABLED) != 0) return false;
      // Paid before the upgrade, since the cost is asked of the troop as it still is.
      world.GetCurrentKingdom().SpendFunds(troop.GetUpgradeCost());
      troop.Upgrade();
      return true;
    default:
      return false;
  }
}

// Runs its own event loop until the left button is released, then offers a split into the slot
// where that happened. The caller has checked that the starting slot holds a troop.
void TroopStrip::Drag(uint8_t from) {
  LocalEvent& le = LocalEvent::Get();
  Display& display = Display::Get();
  if (!le.MousePressLeft()) return;  // a press from before, not a drag
  while (le.HandleEvents() && le.MousePressLeft()) {
    // The caller has hidden the cursor, which must be visible while the player drags.
    Cursor::Get().Show();
    display.Flip();
  }
  const int8_t to = GetSlotAt(le.GetMouseReleaseLeft());
  // A release outside the slots or on a troop cancels the drag. That includes the starting slot,
  // so a troop is never split onto itself.
  if (to < 0 || army_->GetTroop(uint8_t(to)).isValid()) return;
  SplitTroop(*army_, from, *army_, uint8_t(to));
  ClearSelection();
  Redraw(display);
}

// Cancelling either dialog leaves the slot empty and answers false.
bool TroopStrip::EditEmptySlot(uint8_t slot) {
  const Monster monster = Dialog::SelectMonster(FirstMonsterOf(army_->GetCommander()));
  if (!monster.isValid()) return false;
  uint32_t count = 1;
  if (!Dialog::InputNumber("Set Count", 1, kEditMaxCount, count) || count < 1 || count > kEditMaxCount) return false;
  army_->GetTroop(slot).Set(monster, count);
  return true;
}

bool TroopStrip::QueueEventProcessing(std::string* status) {
  if (!isValid()) return false;
  LocalEvent& le = LocalEvent::Get();
  const int8_t under = GetSlotAt(le.GetMouseCursor());
  // Between the slots nothing happens, and the status text is not touched either.
  if (under < 0) return false;
  const uint8_t s = uint8_t(under);
  Army::Troop& troop = army_->GetTroop(s);
  // No return follows before ShowAndFlip at the end, which brings the cursor back.
  Cursor::Get().Hide();

  bool changed = false;
  const int8_t pressed = GetSlotAt(le.GetMousePressLeft());
  // A drag is a press that began on a troop while the mouse is now over an empty slot. It is
  // tested ahead of the click.
  if (!isReadOnly() && pressed >= 0 && army_->GetTroop(uint8_t(pressed)).isValid() && !troop.isValid()) {
    // The answer stays false after a split: the strip has redrawn itself.
    Drag(uint8_t(pressed));
    // Forgets the handled press, so that the next call does not take it for another drag.
    le.ResetPressLeft();
  } else if (le.MouseClickLeft(GetArea())) {
    if (HasSelection()) {
      const uint8_t q = uint8_t(GetSelected());
      Army::Troop& chosen = army_->GetTroop(q);
      if (q == s) {
        changed = ViewSelected(s);
      } else {
        // Equal creatures merge: 12 chosen and 30 under the mouse become 42 here and an empty slot
        // there. Anything else changes places, and with an empty slot under the mouse that is a
        // plain move.
        if (troop.isMonster(chosen)) {
          troop.SetCount(troop.GetCount() + chosen.GetCount());
          chosen.Reset();
        } else {
          troop.Swap(chosen);
        }
        changed = true;
      }
      ClearSelection();
      Redraw(Display::Get());
    } else if (!isReadOnly() && troop.isValid()) {
      Select(s);
      // A new selection counts as a change although the army is the same.
      changed = true;
    } else if (isEditMode() && !troop.isValid()) {
      changed = EditEmptySlot(s);
    }
  } else if (le.MousePressRight(GetArea())) {
    if (troop.isValid()) {
      ClearSelection();
      // In edit mode a right press removes the troop at once, except a last troop that must stay,
      // which only shows its information.
      if (isEditMode() && !isLastTroopKept()) {
        troop.Reset();
        changed = true;
      } else {
        Dialog::TroopInfo(troop, Dialog::TROOP_INFO_POPUP);
      }
    } else if (HasSelection()) {
      SplitTroop(*army_, uint8_t(GetSelected()), *army_, s);
      ClearSelection();
      Redraw(Display::Get());
      changed = true;
    }
  }

  // Written after the event, so the text reflects the selection as it is now.
  if (status) MakeStatus(s, *status);
  ShowAndFlip();
  return changed;
}

bool TroopStrip::QueueEventProcessing(TroopStrip& other, std::string* status) {
  if (!isValid() || !other.isValid()) return false;
  LocalEvent& le = LocalEvent::Get();
  const Point& mouse = le.GetMouseCursor();
  // The strip under the mouse handles the event alone if it has the selection itself or if neither
  // strip has one.
  if (le.MouseCursor(GetArea()) && (HasSelection() || !other.HasSelection())) return QueueEventProcessing(status);
  if (le.MouseCursor(other.GetArea()) && (other.HasSelection() || !HasSelection()))
    return other.QueueEventProcessing(status);

  TroopStrip& source = HasSelection() ? *this : other;
  TroopStrip& target = HasSelection() ? other : *this;
  const int8_t slot = target.GetSlotAt(mouse);
  // Past this point the source has a selection: the mouse is over the target, and the tests above
  // let that through only when the other strip alone has one. The pair methods rely on it when
  // they cast the selected slot to unsigned.
  if (slot < 0) return false;
  Cursor::Get().Hide();
  bool changed = false;
  if (le.MouseClickLeft(target.GetArea()))
    changed = source.PairClick(target, uint8_t(slot));
  else if (le.MousePressRight(target.GetArea()))
    changed = source.PairPressRight(target, uint8_t(slot));
  if (status) source.MakePairStatus(target, uint8_t(slot), *status);
  ShowAndFlip();
  return changed;
}

// Called on the strip with the selection. It merges or swaps the chosen troop with the clicked
// slot, or refuses; in each case both selections are cleared and both strips redrawn.
bool TroopStrip::PairClick(TroopStrip& target, uint8_t slot) {
  Army::Troop& chosen = army_->GetTroop(uint8_t(GetSelected()));
  Army::Troop& troop = target.army_->GetTroop(slot);
  const bool keep = isLastTroopKept();
  bool changed = false;
  if (isReadOnly()) {
    // nothing leaves a read-only strip
  } else if (!keep && troop.isMonster(chosen)) {
    troop.SetCount(troop.GetCount() + chosen.GetCount());
    chosen.Reset();
    changed = true;
  } else if (keep && !troop.isValid()) {
    // the army's last troop stays
  } else if (target.isReadOnly() && troop.isValid()) {
    // a read-only strip takes troops in but gives none away
  } else {
    // A kept last troop can still be exchanged, as the army keeps one troop. Equal creatures then
    // swap counts instead of merging: 10 here and 4 there become 4 and 10.
    troop.Swap(chosen);
    changed = true;
  }
  ClearSelection();
  target.ClearSelection();
  Display& display = Display::Get();
  Redraw(display);
  target.Redraw(display);
  return changed;
}

// Over a troop this only shows its information and drops the source's selection; over an empty
// slot it splits the chosen troop across the two armies.
bool TroopStrip::PairPressRight(TroopStrip& target, uint8_t slot) {
  Army::Troop& troop = target.army_->GetTroop(slot);
  if (troop.isValid()) {
    ClearSelection();
    Dialog::TroopInfo(troop, Dialog::TROOP_INFO_POPUP);
    return false;
  }
  // The last-troop flag needs no test here, because SplitTroop leaves at least one creature in an
  // army's only troop.
  if (!isReadOnly()) SplitTroop(*army_, uint8_t(GetSelected()), *target.army_, slot);
  ClearSelection();
  target.ClearSelection();
  Display& display = Display::Get();
  Redraw(display);
  target.Redraw(display);
  return !isReadOnly();
}

void TroopStrip::MakeStatus(uint8_t slot, std::string& status) const {
  if (!isValid() || slot >= kSlots) return;
  const Army::Troop* chosen = HasSelection() ? &army_->GetTroop(uint8_t(GetSelected())) : nullptr;
  // Without a selection GetSelected is -1, which equals no slot number.
  StatusText(chosen, GetSelected() == int8_t(slot), army_->GetTroop(slot), status);
}

void TroopStrip::MakePairStatus(const TroopStrip& target, uint8_t slot, std::string& status) const {
  if (!isValid() || !target.isValid() || slot >= kSlots) return;
  const Army::Troop* chosen = HasSelection() ? &army_->GetTroop(uint8_t(GetSelected())) : nullptr;
  // Passed as false because the strips number their slots alike: slot 2 here and slot 2 there are
  // different slots.
  StatusText(chosen, false, target.army_->GetTroop(slot), status);
}
