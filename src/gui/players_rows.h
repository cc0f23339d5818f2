#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

struct Player;
class Players;

namespace Interface {
// One player's place in the set-up rows: its colour flag, its race picture and the button that
// swaps it with the next player (nowhere for the last).
struct PlayerInfo {
  bool operator==(const Player* other) const { return player == other; }

  Player* player = nullptr;
  Rect opponent_area;
  Rect class_area;
  Rect swap_area{-1, -1, 0, 0};
};
}  // namespace Interface

// The row of colour flags and the row of race pictures of the game set-up: who plays which colour,
// with which race, under which name and in which order.
class PlayersInfo : public std::vector<Interface::PlayerInfo> {
 public:
  PlayersInfo(bool show_name, bool show_race, bool show_swap);

  // Lays out one entry per listed player, centred in a row six flags wide.
  void UpdateInfo(Players& players, const Point& opponents, const Point& classes);
  void RedrawInfo() const;

  // The player whose flag, name strip under the flag, race picture or swap button holds the point;
  // null for none.
  Player* GetFromOpponentClick(const Point& point) const;
  Player* GetFromOpponentNameClick(const Point& point) const;
  Player* GetFromClassClick(const Point& point) const;
  Player* GetFromOpponentChangeClick(const Point& point) const;

  // The mouse at its current position after a click in the rows; true when an entry was hit and
  // handled, and the caller redraws.
  bool QueueEventProcessing();

 private:
  bool ChangeControl(Player& player) const;
  bool SwapWithNext(const Player* player);

  Players* players_ = nullptr;
  bool show_name_;
  bool show_race_;
  bool show_swap_;
};
