#pragma once

#include "engine/geometry.h"

class Heroes;

// The primary-skill panel of the meeting between the two portraits: the labels in the middle, the first hero's
// values on the left, the second's on the right; either hero may be absent. Draws over what is there.
void RedrawPrimarySkillInfo(const Point& origin, const Heroes* first, const Heroes* second);
