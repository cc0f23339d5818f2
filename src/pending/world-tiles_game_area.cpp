/*
 * Answers calls with fixed results: one shared instance, a default rectangle and blits that draw
 * nothing and return false, with a line on stderr for the rectangle and blit calls.
 */
#include <cstdio>

#include "interface/game_area.h"

Interface::GameArea& Interface::GameArea::Get() {
  static GameArea area;
  return area;
}

const Rect& Interface::GameArea::GetTilesRect() const {
  std::fprintf(stderr, "pending: Interface::GameArea::GetTilesRect\n");
  // Static, because the caller gets a reference that must outlive the call.
  static const Rect none;
  return none;
}

bool Interface::GameArea::BlitOnTile(Surface&, const Surface&, std::int16_t, std::int16_t, const Point&) const {
  std::fprintf(stderr, "pending: Interface::GameArea::BlitOnTile\n");
  return false;
}

bool Interface::GameArea::BlitOnTile(Surface&, const Sprite&, const Point&) const {
  std::fprintf(stderr, "pending: Interface::GameArea::BlitOnTile\n");
  return false;
}
