#pragma once

#include <cstdint>

#include "engine/geometry.h"

class SecondarySkillList;

// The eight secondary-skill slots of a hero screen, left to right, empty ones included: large icons
// with the skill and level names, or small icons with a level digit. The list belongs to the hero.
class SkillIconBar {
 public:
  SkillIconBar() = default;

  const Rect& GetArea() const { return area_; }
  void SetPos(int16_t x, int16_t y);
  void SetInterval(uint8_t gap);
  void SetSkills(const SecondarySkillList& skills);
  // Leaves the size as it is: switch before setting the gap and the list.
  void SetUseMiniSprite() { mini_ = true; }
  // Without a list 0 x 0, else eight icons with their gaps wide.
  void CalcSize();
  // The slot under a screen point; 0 outside the bar.
  uint8_t GetIndex(const Point& point) const;

  void Redraw() const;
  // A click on a skill opens its information with OK, a right press shows it while held. The list
  // never changes: always false.
  bool QueueEventProcessing();

 private:
  uint16_t IconWidth() const;
  uint16_t IconHeight() const;

  Rect area_{-1, -1, 0, 0};
  const SecondarySkillList* skills_ = nullptr;
  uint8_t gap_ = 0;
  bool mini_ = false;
};
