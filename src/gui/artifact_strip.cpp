#include "gui/artifact_strip.h"

#include <string>
#include <utility>

#include "actors/heroes.h"
#include "config/settings.h"
#include "dialogs/hero_dialogs.h"
#include "dialogs/select_lists.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/spell.h"

namespace {
constexpr uint8_t kColumns = 7;
constexpr uint8_t kSlots = 2 * kColumns;
static_assert(kSlots == ArtifactBag::kSlots);

// The small pictures sit one pixel inside the slot.
constexpr int16_t kSmallInset = 1;

void ShowAndFlip() {
  Cursor::Get().Show();
  Display::Get().Flip();
}
}  // namespace

ArtifactStrip::ArtifactStrip(Heroes* hero) : hero_(hero) {}

void ArtifactStrip::SetSlotSprite(const Surface& sprite) {
  slot_sprite_ = sprite;
  area_.w = uint16_t(kColumns * slot_sprite_.GetWidth() + (kColumns - 1) * spacing_);
  area_.h = uint16_t(2 * slot_sprite_.GetHeight() + spacing_);
  if (selection_sprite_.GetPixelFormat() != nullptr)
    selection_offset_ = Point(int16_t((slot_sprite_.GetWidth() - selection_sprite_.GetWidth()) / 2),
                              int16_t((slot_sprite_.GetHeight() - selection_sprite_.GetHeight()) / 2));
}

void ArtifactStrip::SetSelectionSprite(const Surface& sprite) {
  const bool shown = selection_.isVisible();
  if (shown) selection_.Hide();
  selection_sprite_ = sprite;
  selection_.SetSprite(selection_sprite_);
  if (isValid())
    selection_offset_ = Point(int16_t((slot_sprite_.GetWidth() - selection_sprite_.GetWidth()) / 2),
                              int16_t((slot_sprite_.GetHeight() - selection_sprite_.GetHeight()) / 2));
  if (shown && HasSelection()) selection_.Show(SelectionPos(uint8_t(selected_)));
}

void ArtifactStrip::SetSpacing(uint8_t spacing) {
  spacing_ = spacing;
  if (!isValid()) return;
  area_.w = uint16_t(kColumns * slot_sprite_.GetWidth() + (kColumns - 1) * spacing_);
  area_.h = uint16_t(2 * slot_sprite_.GetHeight() + spacing_);
}

void ArtifactStrip::SetPos(int16_t x, int16_t y) {
  const bool shown = selection_.isVisible();
  if (shown) selection_.Hide();
  area_.x = x;
  area_.y = y;
  const Point pos = HasSelection() ? SelectionPos(uint8_t(selected_)) : Point(x, y);
  if (shown)
    selection_.Show(pos);
  else
    selection_.Save(pos.x, pos.y, selection_.GetWidth(), selection_.GetHeight());
}

Rect ArtifactStrip::SlotRect(uint8_t slot) const {
  const uint16_t w = slot_sprite_.GetWidth();
  const uint16_t h = slot_sprite_.GetHeight();
  const uint8_t row = slot / kColumns;
  const uint8_t column = slot % kColumns;
  return Rect(int16_t(area_.x + column * (w + spacing_)), int16_t(area_.y + row * (h + spacing_)), w, h);
}

Point ArtifactStrip::SelectionPos(uint8_t slot) const {
  const Rect rect = SlotRect(slot);
  const int16_t dy = (flags_ & SMALL_ICONS) ? 0 : selection_offset_.y;
  return Point(int16_t(rect.x + selection_offset_.x), int16_t(rect.y + dy));
}

int8_t ArtifactStrip::GetSlotAt(const Point& point) const {
  if (!isValid()) return -1;
  for (uint8_t slot = 0; slot < kSlots; ++slot)
    if (SlotRect(slot).Contains(point)) return int8_t(slot);
  return -1;
}

void ArtifactStrip::Select(uint8_t slot) {
  if (!isValid() || slot >= kSlots) return;
  selected_ = int8_t(slot);
  selection_.Hide();
  selection_.Show(SelectionPos(slot));
}

void ArtifactStrip::ClearSelection() {
  selected_ = -1;
  Cursor& cursor = Cursor::Get();
  if (cursor.isVisible()) cursor.Hide();
  selection_.Hide();
}

void ArtifactStrip::Redraw(Surface& target) {
  if (!isValid()) return;
  selection_.Hide();
  const ArtifactBag& bag = hero_->GetArtifactBag();
  for (uint8_t slot = 0; slot < kSlots; ++slot) {
    const Rect rect = SlotRect(slot);
    target.Blit(slot_sprite_, rect.x, rect.y);
    if (slot >= bag.size() || !bag[slot].isValid()) continue;
    if (flags_ & SMALL_ICONS)
      target.Blit(AGG::GetICN(ICN::ARTFX, bag[slot].GetIndexSpriteFX()), int16_t(rect.x + kSmallInset),
                  int16_t(rect.y + kSmallInset));
    else
      target.Blit(AGG::GetICN(ICN::ARTIFACT, bag[slot].GetIndexSprite()), rect.x, rect.y);
  }
  if (HasSelection()) selection_.Show(SelectionPos(uint8_t(selected_)));
}

bool ArtifactStrip::AskTranscription(const Artifact& scroll) {
  const Spell spell(scroll.GetSpell());
  std::string text =
      _("Do you want to use your knowledge of magical secrets to transcribe the %{spell} Scroll into your spell "
        "book?\nThe Scroll will be consumed.\n Spell point: %{sp}");
  String::Replace(text, "%{spell}", spell.GetName());
  String::Replace(text, "%{sp}", int32_t(spell.SpellPoint()));
  if (spell.MovePoint() != 0) {
    text += "\nMove point: %{mp}";
    String::Replace(text, "%{mp}", int32_t(spell.MovePoint()));
  }
  const Funds cost = spell.GetCost();
  const uint16_t answer = cost.GetValidItems() != 0
                              ? Dialog::FundsMessage("", text, cost, Answer::YES | Answer::NO)
                              : Dialog::TextMessage("", text, Font::NORMAL, Answer::YES | Answer::NO);
  return answer == Answer::YES;
}

bool ArtifactStrip::OpenSelected(Artifact& artifact) {
  if (artifact.GetID() == Artifact::MAGIC_BOOK) {
    if (isEditMode())
      hero_->EditSpellBook();
    else
      hero_->ChooseSpell(HeroBase::SPELLS_ALL, false);
    return false;
  }
  if (artifact.GetID() == Artifact::SPELL_SCROLL && Settings::Get().ExtHeroesAllowTranscribingScrolls() &&
      hero_->CanTranscribeScroll(artifact)) {
    // A copy: transcribing empties the slot the reference names.
    const Artifact scroll = artifact;
    const Spell spell(scroll.GetSpell());
    if (!spell.isValid() || !hero_->CanLearnSpell(spell)) return false;
    if (AskTranscription(scroll)) hero_->TranscribeScroll(scroll);
    return true;
  }
  Dialog::ArtifactMessage(artifact.GetName(), artifact.GetDescription(), artifact, Answer::OK);
  return false;
}

bool ArtifactStrip::QueueEventProcessing() {
  if (!isValid()) return false;
  LocalEvent& le = LocalEvent::Get();
  const int8_t under = GetSlotAt(le.GetMouseCursor());
  if (under < 0) return false;
  const uint8_t s = uint8_t(under);
  ArtifactBag& bag = hero_->GetArtifactBag();
  Artifact& artifact = bag[s];
  Cursor::Get().Hide();

  bool changed = false;
  if (le.MouseClickLeft(area_)) {
    if (HasSelection() && selected_ != int8_t(s)) {
      std::swap(artifact, bag[uint8_t(selected_)]);
      changed = true;
      ClearSelection();
      Redraw(Display::Get());
    } else if (HasSelection()) {
      changed = OpenSelected(artifact);
      ClearSelection();
      Redraw(Display::Get());
    } else if (!isReadOnly() && artifact.isValid()) {
      Select(s);
      changed = true;
    } else if (isEditMode() && !artifact.isValid()) {
      artifact = Dialog::SelectArtifact(Artifact::UNKNOWN);
      changed = artifact.isValid();
    }
  } else if (le.MousePressRight(area_)) {
    ClearSelection();
    if (artifact.isValid()) {
      if (isEditMode()) {
        artifact.Reset();
        changed = true;
      } else {
        Dialog::ArtifactMessage(artifact.GetName(), artifact.GetDescription(), artifact, 0);
      }
    }
  }
  ShowAndFlip();
  return changed;
}

bool ArtifactStrip::QueueEventProcessing(ArtifactStrip& other) {
  if (!isValid() || !other.isValid()) return false;
  LocalEvent& le = LocalEvent::Get();
  if (le.MouseCursor(area_) && (HasSelection() || !other.HasSelection())) return QueueEventProcessing();
  if (le.MouseCursor(other.area_) && (other.HasSelection() || !HasSelection())) return other.QueueEventProcessing();

  ArtifactStrip& source = HasSelection() ? *this : other;
  ArtifactStrip& target = HasSelection() ? other : *this;
  const int8_t slot = target.GetSlotAt(le.GetMouseCursor());
  if (slot < 0) return false;
  Artifact& chosen = source.hero_->GetArtifactBag()[uint8_t(source.selected_)];
  Artifact& artifact = target.hero_->GetArtifactBag()[uint8_t(slot)];
  Cursor::Get().Hide();
  if (le.MouseClickLeft(target.area_)) {
    if (chosen.GetID() != Artifact::MAGIC_BOOK && artifact.GetID() != Artifact::MAGIC_BOOK) {
      std::swap(chosen, artifact);
      source.ClearSelection();
      target.ClearSelection();
      Display& display = Display::Get();
      source.Redraw(display);
      target.Redraw(display);
      ShowAndFlip();
      return true;
    }
  } else if (le.MousePressRight(target.area_)) {
    source.ClearSelection();
    if (artifact.isValid()) Dialog::ArtifactMessage(artifact.GetName(), artifact.GetDescription(), artifact, 0);
  }
  ShowAndFlip();
  return false;
}
