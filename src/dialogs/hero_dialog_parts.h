#pragma once

#include <cstdint>
#include <string>

#include <functional>

#include "dialogs/hero_indicators.h"
#include "engine/geometry.h"
#include "engine/surface.h"
#include "gui/answer.h"

class Army;
class ArtifactStrip;
class Heroes;
class Sprite;
class SpriteButton;
class TroopStrip;

// What the hero screens and the meetings share: their sprite pieces, their buttons and their indicator events.
namespace HeroDialogParts {
// A part of a sprite used as a sheet of pieces.
Surface Cut(const Sprite& sheet, const Rect& part);
// A selection: a transparent surface of that size framed by a one-pixel line in a palette colour.
Surface SelectionFrame(const Size& size, std::uint8_t palette_color);

// "%{name} the %{race} ( Level %{level} )" for the hero.
std::string Title(const Heroes& hero);

// The buttons' states, fixed when a hero screen opens: dismiss is refused to a hero in a castle and when read-only,
// previous and next when read-only or when the kingdom at the controls has at most one hero. A refused button is
// drawn pressed and ignores the mouse.
void SetButtonStates(Heroes& hero, bool read_only, SpriteButton& dismiss, SpriteButton& prev, SpriteButton& next);
// The dismiss question; true when answered YES.
bool AskDismiss(const Heroes& hero);

// The buttons' answer to this pass, following their looks: exit also on the default exit key, the others unless
// refused, dismiss once confirmed; Answer::NONE for none.
Answer::answer_t QueueButtons(const Heroes& hero, SpriteButton& exit, SpriteButton& dismiss, SpriteButton& prev,
                              SpriteButton& next);

// How a hero screen opens: drawn with the cursor hidden, then shown under the pointer.
void OpenUnderPointer(const std::function<void()>& draw);

// How a hero dialog's strip looks: the gap between slots, the slot and selection sprites, small icons or large.
struct StripLook {
  std::uint8_t spacing;
  const Surface& slot;
  const Surface& selection;
  bool small_icons;
};
// The army at pos with its last troop kept, not drawn yet.
void ArrangeArmy(TroopStrip& strip, Army& army, const StripLook& look, const Point& pos);
// The bag at pos, not drawn yet.
void ArrangeArtifacts(ArtifactStrip& strip, const StripLook& look, const Point& pos);

// A hero screen's four indicators.
struct Badges {
  // Each indicator's corner on the display.
  struct Places {
    Point morale, luck, experience, spell_points;
  };

  explicit Badges(const Heroes& hero);
  // Keeps the screen under each indicator and draws it.
  void Place(const Places& places);
  // After a change of the army or the bag, with the cursor hidden meanwhile; flips.
  void RedrawMoraleAndLuck();
  // The first indicator under the mouse, in the order morale, luck, experience, spell points, handles the event.
  void QueueEvents();

  MoraleBadge morale;
  LuckBadge luck;
  ExperienceBadge experience;
  SpellPointsBadge spell_points;
};

// Only one selection at a time: the first strip's is dropped if it has one, else the second's.
template <typename Strip>
void ClearOneSelection(Strip& first, Strip& second) {
  if (first.HasSelection())
    first.ClearSelection();
  else if (second.HasSelection())
    second.ClearSelection();
}
}  // namespace HeroDialogParts
