/*
 * Draws a hero's artifact bag as a grid of slots and turns mouse input on it into changes of that
 * bag. A pass of input finds the slot under the mouse, hides the cursor, acts on the bag in place,
 * then shows the cursor and flips. A first left click selects; the next one swaps two slots or
 * opens the selected artifact. The form for two strips leaves the pass to one strip's own handling
 * unless the selection lies on the strip away from the mouse, and then exchanges between the two
 * bags. Without a slot sprite a strip neither draws nor reacts.
 */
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
// Slot numbers index the bag directly, so the grid and the bag must agree on 2 * 7 = 14.
static_assert(kSlots == ArtifactBag::kSlots);

// The small pictures sit one pixel inside the slot.
constexpr int16_t kSmallInset = 1;

void ShowAndFlip() {
  Cursor::Get().Show();
  Display::Get().Flip();
}
}  // namespace

ArtifactStrip::ArtifactStrip(Heroes* hero) : hero_(hero) {}

void ArtifactStrip::Select(uint8_t slot) {
  if (!isValid() || slot >= kSlots) return;
  slots_.Select(slot);
}

void ArtifactStrip::Redraw(Surface& target) {
  if (!isValid()) return;
  // The selection comes off before the slots are repainted and goes back last, so that it lies
  // over the fresh pictures.
  slots_.HideSelection();
  const ArtifactBag& bag = hero_->GetArtifactBag();
  for (uint8_t slot = 0; slot < kSlots; ++slot) {
    const Rect rect = slots_.SlotRect(slot);
    target.Blit(slots_.GetSlotSprite(), rect.x, rect.y);
    // A bag with fewer than 14 entries leaves its remaining slots drawn empty. The size test must
    // stay first, since it guards the indexing after it.
    if (slot >= bag.size() || !bag[slot].isValid()) continue;
    if (flags_ & SMALL_ICONS)
      target.Blit(AGG::GetICN(ICN::ARTFX, bag[slot].GetIndexSpriteFX()), int16_t(rect.x + kSmallInset),
                  int16_t(rect.y + kSmallInset));
    else
      target.Blit(AGG::GetICN(ICN::ARTIFACT, bag[slot].GetIndexSprite()), rect.x, rect.y);
  }
  slots_.ShowSelection();
}

bool ArtifactStrip::AskTranscription(const Artifact& scroll) {
  const Spell spell(scroll.GetSpell());
  std::string text =
      _("Do you want to use your knowledge of magical secrets to transcribe the %{spell} Scroll into your spell "
        "book?\nThe Scroll will be consumed.\n Spell point: %{sp}");
  String::Replace(text, "%{spell}", spell.GetName());
  String::Replace(text, "%{sp}", int32_t(spell.SpellPoint()));
  // The movement line is added only for a spell that has such a cost.
  if (spell.MovePoint() != 0) {
    text += "\nMove point: %{mp}";
    String::Replace(text, "%{mp}", int32_t(spell.MovePoint()));
  }
  // A price in at least one resource needs the dialog that takes the funds; otherwise plain text
  // will do.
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
  // With the setting off, or for a hero who cannot transcribe it, a scroll falls through to the
  // description like an ordinary artifact.
  if (artifact.GetID() == Artifact::SPELL_SCROLL && Settings::Get().ExtHeroesAllowTranscribingScrolls() &&
      hero_->CanTranscribeScroll(artifact)) {
    // A copy: transcribing empties the slot the reference names.
    const Artifact scroll = artifact;
    const Spell spell(scroll.GetSpell());
    if (!spell.isValid() || !hero_->CanLearnSpell(spell)) return false;
    if (AskTranscription(scroll)) hero_->TranscribeScroll(scroll);
    // A declined question returns true as well.
    return true;
  }
  Dialog::ArtifactMessage(artifact.GetName(), artifact.GetDescription(), artifact, Answer::OK);
  return false;
}

bool ArtifactStrip::QueueEventProcessing() {
  if (!isValid()) return false;
  LocalEvent& le = LocalEvent::Get();
  // The value stays signed until the test below, because -1 means no slot and must not reach the
  // bag as an index.
  const int8_t under = GetSlotAt(le.GetMouseCursor());
  if (under < 0) return false;
  const uint8_t s = uint8_t(under);
  ArtifactBag& bag = hero_->GetArtifactBag();
  Artifact& artifact = bag[s];
  Cursor::Get().Hide();

  bool changed = false;
  if (le.MouseClickLeft(GetArea())) {
    // With slot 2 selected, a click on slot 5 swaps entries 2 and 5 and leaves slot 2 selected,
    // while a second click on slot 2 opens its artifact. Swapping with an empty slot moves the
    // artifact.
    if (HasSelection() && GetSelected() != int8_t(s)) {
      // The selection stays on its slot; the hero screens do not redraw the strip after a change.
      std::swap(artifact, bag[uint8_t(GetSelected())]);
      changed = true;
      Redraw(Display::Get());
    } else if (HasSelection()) {
      changed = OpenSelected(artifact);
      ClearSelection();
      Redraw(Display::Get());
    } else if (!isReadOnly() && artifact.isValid()) {
      // Selecting reports true too, although the bag itself is as before.
      Select(s);
      changed = true;
    } else if (isEditMode() && !artifact.isValid()) {
      artifact = Dialog::SelectArtifact(Artifact::UNKNOWN);
      // An invalid choice leaves the slot empty and counts as no change.
      changed = artifact.isValid();
    }
  } else if (le.MousePressRight(GetArea())) {
    // A right press drops the selection even when it falls on an empty slot.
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
  // The strip under the mouse works alone when it holds the selection or when neither strip does.
  if (le.MouseCursor(GetArea()) && (HasSelection() || !other.HasSelection())) return QueueEventProcessing();
  if (le.MouseCursor(other.GetArea()) && (other.HasSelection() || !HasSelection())) return other.QueueEventProcessing();

  // Here either the strip under the mouse has no selection and the other has one, or the mouse is
  // over neither strip. In the second case the slot is -1 and the method leaves before
  // GetSelected, which may have nothing to name, is used as an index.
  ArtifactStrip& source = HasSelection() ? *this : other;
  ArtifactStrip& target = HasSelection() ? other : *this;
  const int8_t slot = target.GetSlotAt(le.GetMouseCursor());
  if (slot < 0) return false;
  Artifact& chosen = source.hero_->GetArtifactBag()[uint8_t(source.GetSelected())];
  Artifact& artifact = target.hero_->GetArtifactBag()[uint8_t(slot)];
  Cursor::Get().Hide();
  if (le.MouseClickLeft(target.GetArea())) {
    // A magic book on either side refuses the exchange: bags and selection stay as they are, and
    // the pass ends below with false.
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
  } else if (le.MousePressRight(target.GetArea())) {
    source.ClearSelection();
    if (artifact.isValid()) Dialog::ArtifactMessage(artifact.GetName(), artifact.GetDescription(), artifact, 0);
  }
  ShowAndFlip();
  return false;
}
