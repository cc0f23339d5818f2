/*
 * Gives the hero screens their common steps: making sprite pieces, setting up strips and buttons,
 * reading button clicks and running the four indicators. A screen first arranges its strips,
 * places its badges and fixes its button states, then calls the queue functions once for each pass
 * of its event loop. Nothing is remembered here between calls; the state lives in the strips,
 * buttons and badges the caller owns.
 */
#include "dialogs/hero_dialog_parts.h"

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialogs/hero_indicators.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/artifact_strip.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "gui/troop_strip.h"
#include "resources/sprite.h"
#include "rules/race.h"
#include "world/world.h"

namespace HeroDialogParts {
Surface Cut(const Sprite& sheet, const Rect& part) {
  Surface piece(part.w, part.h);
  piece.Blit(sheet, part, 0, 0);
  return piece;
}

Surface SelectionFrame(const Size& size, std::uint8_t palette_color) {
  Surface frame(size.w, size.h);
  Cursor::DrawFrame(frame, palette_color, true);
  return frame;
}

// The fields are replaced by name, so a translation may put them in another order.
std::string Title(const Heroes& hero) {
  std::string title = _("%{name} the %{race} ( Level %{level} )");
  String::Replace(title, "%{name}", hero.GetName());
  String::Replace(title, "%{race}", Race::String(hero.GetRace()));
  String::Replace(title, "%{level}", int32_t(hero.GetLevel()));
  return title;
}

// Buttons are only ever disabled here, never enabled again, so pass freshly made ones. The hero
// count is that of the kingdom whose turn it is, which need not be the hero's own.
void SetButtonStates(Heroes& hero, bool read_only, SpriteButton& dismiss, SpriteButton& prev, SpriteButton& next) {
  const bool alone = world.GetCurrentKingdom().GetHeroes().size() <= 1;
  if (read_only || hero.inCastle() != nullptr) dismiss.Disable();
  if (read_only || alone) {
    prev.Disable();
    next.Disable();
  }
}

bool AskDismiss(const Heroes& hero) {
  return Dialog::TextMessage(hero.GetName(), _("Are you sure you want to dismiss this Hero?"), Font::NORMAL,
                             Answer::YES | Answer::NO) == Answer::YES;
}

Answer::answer_t QueueButtons(const Heroes& hero, SpriteButton& exit, SpriteButton& dismiss, SpriteButton& prev,
                              SpriteButton& next) {
  // A disabled button ignores the look changes.
  for (SpriteButton* button : {&exit, &dismiss, &prev, &next}) FollowLeftPress(*button);
  LocalEvent& le = LocalEvent::Get();
  // Looks follow the mouse for all four buttons, but a click counts only on a button that is not
  // refused. Exit is tested without this, as it is never disabled here.
  const auto clicked = [&le](const SpriteButton& button) {
    return !button.isDisabled() && le.MouseClickLeft(button.GetArea());
  };
  if (le.MouseClickLeft(exit.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) return Answer::CANCEL;
  if (clicked(prev)) return Answer::PREV;
  if (clicked(next)) return Answer::NEXT;
  // Answering NO to the question falls through to Answer::NONE, so the screen stays open.
  if (clicked(dismiss) && AskDismiss(hero)) return Answer::DISMISS;
  return Answer::NONE;
}

void OpenUnderPointer(const std::function<void()>& draw) {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  draw();
  cursor.Show();
  Display::Get().Flip();
}

// The strip gets the address of the caller's army and not a copy of its own from here, so the army
// must outlive the strip's use. Small icons are only switched on, never off, so a strip that had
// them keeps them.
void ArrangeArmy(TroopStrip& strip, Army& army, const StripLook& look, const Point& pos) {
  strip.SetArmy(&army);
  strip.SetSpacing(look.spacing);
  strip.SetSlotSprite(look.slot);
  strip.SetSelectionSprite(look.selection);
  if (look.small_icons) strip.SetSmallIcons();
  strip.SetKeepLastTroop();
  strip.SetPos(pos);
}

// The bag itself is not set here: the strip must already have been given its hero.
void ArrangeArtifacts(ArtifactStrip& strip, const StripLook& look, const Point& pos) {
  strip.SetSpacing(look.spacing);
  strip.SetSlotSprite(look.slot);
  strip.SetSelectionSprite(look.selection);
  if (look.small_icons) strip.SetSmallIcons();
  strip.SetPos(pos);
}

Badges::Badges(const Heroes& hero) : morale(hero), luck(hero), experience(hero), spell_points(hero) {}

// Each badge is positioned before it is drawn, because SetPos saves the screen under it; the other
// way round the saved piece would contain the badge. The dialog's background must therefore be on
// the display already.
void Badges::Place(const Places& places) {
  morale.SetPos(places.morale, false);
  morale.Redraw();
  luck.SetPos(places.luck, false);
  luck.Redraw();
  experience.SetPos(places.experience, false);
  experience.Redraw();
  spell_points.SetPos(places.spell_points, false);
  spell_points.Redraw();
}

void Badges::RedrawMoraleAndLuck() {
  Cursor::Get().Hide();
  morale.Redraw();
  luck.Redraw();
  Cursor::Get().Show();
  Display::Get().Flip();
}

void Badges::QueueEvents() {
  LocalEvent& le = LocalEvent::Get();
  if (le.MouseCursor(morale.GetArea()))
    morale.QueueEventProcessing();
  else if (le.MouseCursor(luck.GetArea()))
    luck.QueueEventProcessing();
  else if (le.MouseCursor(experience.GetArea()))
    experience.QueueEventProcessing();
  else if (le.MouseCursor(spell_points.GetArea()))
    spell_points.QueueEventProcessing();
}
}  // namespace HeroDialogParts
