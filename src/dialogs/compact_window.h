#pragma once

#include "engine/geometry.h"

class BorderedWindow;

// The window of the compact screens and dialogs of small displays: a 320 x 224 inner area centred on the display
// in the standard frame, filled with stone. The window saves the screen under it and puts it back when destroyed.
// Returns the inner area.
Rect OpenCompactWindow(BorderedWindow& window);
// The full-size window of the town screens and the guild: a 640 x 480 inner area centred on the display in the
// standard frame, filled with stone. Returns the inner area.
Rect OpenTownWindow(BorderedWindow& window);

// The middle of the title picture over the whole display, behind the compact menus and the compact scenario list.
void DrawCompactTitlePicture();
