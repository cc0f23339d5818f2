#pragma once

#include "engine/geometry.h"

class Heroes;

// What a hero on the map needs of the adventure screen's map view.
namespace Interface {
// The view's place on the screen, in pixels.
Rect HeroViewArea();
// The tiles the view shows: the top-left tile and the size, in tiles.
Rect HeroViewTiles();
// Where the view's top-left tile lands on the display; it moves with the view's pixel scroll.
Point HeroViewOrigin();
// Centres the view on the hero, marks the focus for redraw, redraws the adventure screen and presents it.
void ShowHeroAtWork(const Heroes& hero);
// True once the fade step's delay has passed since the last true answer.
bool HeroFadeStepDue();
// Around a frame drawn straight onto the display: the cursor is hidden first, shown again and the display presented
// after.
void HeroViewBeginFrame();
void HeroViewEndFrame();
}  // namespace Interface
