#pragma once

class Heroes;

namespace Game {
// The hero or castle the adventure screen centres on, one per colour.
class Focus {
 public:
  // The focus of the colour at the controls.
  static Focus& Get();

  // Null unless a hero has the focus.
  Heroes* GetHeroes();
};
}  // namespace Game
