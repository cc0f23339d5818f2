#pragma once

#include <cstdint>

#include "engine/geometry.h"

class Castle;
class Heroes;

namespace Game {
// The hero or castle the adventure screen centres on, one per colour: at most one of the two is set.
class Focus {
 public:
  enum type_t : std::uint8_t { NONE = 0, HEROES = 1, CASTLE = 2 };

  // How Reset chooses: the focused hero or the first one, the focused castle or the first one, the first hero
  // awake; any other value clears the focus.
  enum priority_t : std::uint8_t { CLEAR = 0, PREFER_HEROES = 1, PREFER_CASTLE = 2, FIRST_AWAKE_HERO = 3 };

  // The focus of the colour at the controls; slot 6 when no colour is at the controls.
  static Focus& Get();
  // Reset on the six colours' records.
  static void ResetAll(std::uint8_t priority);

  std::uint8_t Type() const;
  // Null unless a hero has the focus.
  Heroes* GetHeroes();
  const Heroes* GetHeroes() const { return heroes_; }
  // Null unless a castle has the focus.
  Castle* GetCastle() { return castle_; }
  const Castle* GetCastle() const { return castle_; }

  // A null pointer changes nothing.
  void Set(Heroes* hero);
  void Set(Castle* castle);
  // Chooses from the kingdom of the colour at the controls.
  void Reset(std::uint8_t priority);

  // The focus's tile, else the middle of the map.
  Point GetCenter() const;
  // Marks the parts of the adventure screen that show the focus.
  void SetRedraw();
  // The icons panel's selections follow the focus.
  void SyncIcons();

 private:
  void Clear();

  Castle* castle_ = nullptr;
  Heroes* heroes_ = nullptr;
};
}  // namespace Game
