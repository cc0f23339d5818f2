#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"
#include "engine/surface.h"

class ExperienceBadge;
class Heroes;
class LuckBadge;
class MoraleBadge;
class Sprite;
class SpellPointsBadge;
class SpriteButton;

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

// The first indicator under the mouse, in the order morale, luck, experience, spell points, handles the event.
void QueueBadgeEvents(MoraleBadge& morale, LuckBadge& luck, ExperienceBadge& experience, SpellPointsBadge& points);

// Only one selection at a time: the first strip's is dropped if it has one, else the second's.
template <typename Strip>
void ClearOneSelection(Strip& first, Strip& second) {
  if (first.HasSelection())
    first.ClearSelection();
  else if (second.HasSelection())
    second.ClearSelection();
}
}  // namespace HeroDialogParts
