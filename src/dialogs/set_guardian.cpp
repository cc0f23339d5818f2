/*
 * Runs a modal window in which the player moves troops between a hero's army and the stack
 * guarding an object. Both sides work directly on the caller's troops, so a move takes effect at
 * once and there is nothing to confirm or cancel. One click selects a stack, and a click on the
 * other side passes both troops to a free function that merges them, swaps them or refuses. The
 * handlers leave drawing to the event loop: they hide the cursor, and the loop takes a hidden
 * cursor as the request to redraw.
 */
#include "dialogs/set_guardian.h"

#include <memory>
#include <string>

#include "actors/hero_base.h"
#include "dialogs/action_dialogs.h"
#include "dialogs/hero_indicators.h"
#include "dialogs/troop_info.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/surface.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "gui/troop_strip.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "world/tiles.h"

namespace {

// clang-format off
// From the inner area's corner.
constexpr std::uint16_t kWidth        = 230;
constexpr std::uint16_t kHeight       = 160;
// Thickness of the frame; the window is placed this much further up and left so that the inner
// area ends up centred.
constexpr int           kBorder       = 16;
constexpr Point         kCrest        {3, 5};
constexpr std::uint16_t kCrestSprite  = 6;   // of BRCREST
constexpr Point         kPortrait     {7, 9};
constexpr Point         kMorale       {185, 5};
constexpr Point         kLuck         {185, 35};
constexpr Point         kStrip        {3, 73};
constexpr std::uint8_t  kStripSpacing = 2;
constexpr Point         kCell         {93, 17};
constexpr std::int16_t  kTitleY       = 3;
// The strip's slots and the guard's cell share this piece as their background, so both are 43 by
// 53.
constexpr Rect          kSlotPiece    {36, 267, 43, 53};  // of SWAPWIN 0
// As wide as a slot but 10 shorter: the selection frame covers the top 43 of its 53 rows.
constexpr std::uint16_t kSelectionSide = 43;
constexpr std::uint8_t  kSelectionColor = 16;
// The cell's picture and count over the slot's bottom, and the read-only lock.
constexpr int           kIconBottom   = 11;
// Equal to kIconBottom, so the picture ends where the count begins, 42 rows down in a slot of 53.
constexpr int           kCountTop     = 11;
constexpr Point         kLock         {33, 5};
constexpr std::uint16_t kLockSprite   = 24;  // of LOCATORS
// clang-format on

Point At(const Rect& area, const Point& offset) {
  return Point(static_cast<std::int16_t>(area.x + offset.x), static_cast<std::int16_t>(area.y + offset.y));
}

// Answers a refused exchange in either direction; by then neither stack has been touched.
void TooBig() { Dialog::TextMessage("", _("Your army too big!"), Font::NORMAL, Answer::OK); }

// The dialog's widgets over the commander's army and the guard troop.
class SetGuardianDialog {
 public:
  // The hero and the guard are kept by reference and must outlive the dialog.
  SetGuardianDialog(HeroBase& hero, Army::Troop& guard, bool readonly)
      : hero_(hero), guard_(guard), readonly_(readonly), morale_(hero), luck_(hero) {
    Cursor& cursor = Cursor::Get();
    Display& display = Display::Get();
    cursor.UsePointer();
    // On a 640 by 480 display this gives (640 - 230) / 2 - 16 = 189 and (480 - 160) / 2 - 16 =
    // 144.
    frame_.Place(static_cast<std::int16_t>((display.GetWidth() - kWidth) / 2 - kBorder),
                 static_cast<std::int16_t>((display.GetHeight() - kHeight) / 2 - kBorder), kWidth, kHeight);
    frame_.DrawStandardFrame();
    const Rect& area = frame_.GetInnerArea();
    display.Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(0, 0, kWidth, kHeight), area.x, area.y);
    display.Blit(AGG::GetICN(ICN::BRCREST, kCrestSprite), At(area, kCrest));
    display.Blit(hero.GetPortraitSprite(HeroBase::PORT_MEDIUM), At(area, kPortrait));

    morale_.SetPos(At(area, kMorale), false);
    luck_.SetPos(At(area, kLuck), false);
    morale_.Redraw();
    luck_.Redraw();

    // Both surfaces must be finished before the cell is built and drawn below, as it keeps
    // references to them instead of copies.
    slot_ = Surface(kSlotPiece.w, kSlotPiece.h);
    slot_.Blit(AGG::GetICN(ICN::SWAPWIN, 0), kSlotPiece, 0, 0);
    selection_ = Surface(kSelectionSide, kSelectionSide);
    selection_.SetDefaultColorKey();
    Cursor::DrawFrame(selection_, kSelectionColor, true);

    strip_.SetArmy(&hero.GetArmy());
    strip_.SetSlotSprite(slot_);
    strip_.SetSelectionSprite(selection_);
    strip_.SetSpacing(kStripSpacing);
    strip_.SetPos(At(area, kStrip));
    strip_.SetSmallIcons();
    strip_.SetKeepLastTroop();
    strip_.Redraw(display);

    cell_ = std::make_unique<ArmyCell>(Rect(At(area, kCell), slot_.GetWidth(), slot_.GetHeight()), guard_, slot_,
                                       selection_, readonly_);
    cell_->Redraw();

    const TextItem title(_("Set Guardian"), Font::SMALL);
    title.Blit(static_cast<std::int16_t>(area.x + (area.w - title.GetWidth()) / 2),
               static_cast<std::int16_t>(area.y + kTitleY));
    buttons_ = std::make_unique<DialogButtons>(area, Answer::OK);
    buttons_->Redraw();
    cursor.Show();
    display.Flip();
  }

  void Run() {
    LocalEvent& le = LocalEvent::Get();
    Cursor& cursor = Cursor::Get();
    while (le.HandleEvents()) {
      // The answer is read first but acted on last, so a mouse event of the same pass is still
      // handled and drawn before the window closes.
      const std::uint16_t answer = buttons_->QueueEventProcessing();
      if (le.MouseCursor(strip_.GetArea()))
        OverStrip();
      else if (le.MouseCursor(morale_.GetArea()))
        morale_.QueueEventProcessing();
      else if (le.MouseCursor(luck_.GetArea()))
        luck_.QueueEventProcessing();
      else
        OverCell();
      if (!cursor.isVisible()) Redraw();
      if (answer != Answer::NONE) break;
    }
  }

 private:
  // Repaints the parts that can change; the frame, crest, portrait and title stay as the
  // constructor drew them.
  void Redraw() {
    Display& display = Display::Get();
    cell_->Redraw();
    morale_.Redraw();
    luck_.Redraw();
    strip_.Redraw(display);
    Cursor::Get().Show();
    display.Flip();
  }

  // The guard goes into the clicked slot, else the strip has the event.
  void OverStrip() {
    LocalEvent& le = LocalEvent::Get();
    if (cell_->isSelected() && le.MouseClickLeft(strip_.GetArea())) {
      const std::int8_t slot = strip_.GetSlotAt(le.GetMouseReleaseLeft());
      // No slot was hit: the guard stays selected and no redraw is requested.
      if (slot < 0) return;
      if (!TakeGuardIntoTroop(hero_.GetArmy().GetTroop(static_cast<std::uint32_t>(slot)), guard_)) TooBig();
      // The selection ends even when the exchange was refused, so another try starts with a new
      // click on the cell.
      cell_->SetSelected(false);
      Cursor::Get().Hide();
      return;
    }
    if (strip_.QueueEventProcessing(nullptr)) {
      cell_->SetSelected(false);
      Cursor::Get().Hide();
    }
  }

  void OverCell() {
    LocalEvent& le = LocalEvent::Get();
    const Rect& area = cell_->GetArea();
    if (le.MouseClickLeft(area)) {
      if (cell_->isSelected()) {
        Dialog::TroopInfo(guard_, Dialog::TROOP_INFO_DISMISS_DISABLED | Dialog::TROOP_INFO_BUTTONS);
      } else if (!strip_.HasSelection() || readonly_ || strip_.isLastTroopKept()) {
        // Reached with no troop picked, with a locked guard, or when the picked troop is the last
        // one and must stay. The guard is selected instead, unless it is empty or locked. As a
        // locked guard is never selected, OverStrip cannot take it either.
        if (guard_.isValid() && !readonly_) {
          strip_.ClearSelection();
          cell_->SetSelected(true);
        }
      } else {
        Army::Troop& troop = hero_.GetArmy().GetTroop(static_cast<std::uint32_t>(strip_.GetSelected()));
        if (!PutTroopIntoGuard(troop, guard_)) TooBig();
        strip_.ClearSelection();
      }
      Cursor::Get().Hide();
    } else if (le.MousePressRight(area) && guard_.isValid()) {
      strip_.ClearSelection();
      Dialog::TroopInfo(guard_, Dialog::TROOP_INFO_POPUP);
      Cursor::Get().Hide();
    }
  }

  HeroBase& hero_;
  Army::Troop& guard_;
  const bool readonly_;
  BorderedWindow frame_;
  MoraleBadge morale_;
  LuckBadge luck_;
  // Declared ahead of the cell, which refers to both surfaces, so that they are destroyed after
  // it.
  Surface slot_;
  Surface selection_;
  TroopStrip strip_;
  std::unique_ptr<ArmyCell> cell_;
  std::unique_ptr<DialogButtons> buttons_;
};

}  // namespace

// The background goes first to wipe the previous picture and count, so an empty troop leaves the
// bare slot; the selection frame goes last to lie on top.
void ArmyCell::Redraw() const {
  Display& display = Display::Get();
  display.Blit(background_, area_.x, area_.y);
  const int w = background_.GetWidth();
  const int bottom = area_.y + background_.GetHeight();
  if (troop_->isValid()) {
    const Sprite& icon = AGG::GetICN(ICN::MONS32, troop_->GetSpriteIndex());
    display.Blit(icon, static_cast<std::int16_t>(area_.x + (w - icon.GetWidth()) / 2),
                 static_cast<std::int16_t>(bottom - kIconBottom - icon.GetHeight()));
    if (readonly_) display.Blit(AGG::GetICN(ICN::LOCATORS, kLockSprite), At(area_, kLock));
    const TextItem count(std::to_string(troop_->GetCount()), Font::SMALL);
    count.Blit(static_cast<std::int16_t>(area_.x + (w - count.GetWidth()) / 2),
               static_cast<std::int16_t>(bottom - kCountTop));
  }
  if (selected_) display.Blit(cursor_, area_.x, area_.y);
}

bool PutTroopIntoGuard(Army::Troop& troop, Army::Troop& guard) {
  if (troop.isValid() && troop.GetID() == guard.GetID()) {
    const std::uint32_t sum = troop.GetCount() + guard.GetCount();
    // If the guard is 10 short of the limit and 30 arrive, the guard is filled up and 20 stay in
    // the army.
    if (sum >= Maps::Tiles::kMaxMonsterCount) {
      guard.SetCount(Maps::Tiles::kMaxMonsterCount);
      troop.SetCount(sum - Maps::Tiles::kMaxMonsterCount);
    } else {
      guard.SetCount(sum);
      troop.Reset();
    }
    return true;
  }
  // Only the troop is measured, because it is the one about to become the guard.
  if (troop.GetCount() > Maps::Tiles::kMaxMonsterCount) return false;
  troop.Swap(guard);
  return true;
}

bool TakeGuardIntoTroop(Army::Troop& troop, Army::Troop& guard) {
  // A merge has no limit here, since the sum stays in the army. The validity test keeps an empty
  // slot out of it, which takes the guard by the swap below.
  if (troop.isValid() && troop.GetID() == guard.GetID()) {
    troop.SetCount(troop.GetCount() + guard.GetCount());
    guard.Reset();
    return true;
  }
  if (troop.GetCount() > Maps::Tiles::kMaxMonsterCount) return false;
  troop.Swap(guard);
  return true;
}

bool Dialog::SetGuardian(HeroBase& hero, Army::Troop& guardians, bool locked) {
  // Moves write straight into guardians, so the copy must be taken before the dialog runs. Only
  // the net change counts: taking the guard out and putting the same number back answers false.
  const Army::Troop start(Monster(guardians.GetID()), guardians.GetCount());
  {
    SetGuardianDialog dialog(hero, guardians, locked);
    dialog.Run();
  }
  return guardians.GetID() != start.GetID() || guardians.GetCount() != start.GetCount();
}
