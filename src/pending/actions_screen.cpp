#include <cstdio>

#include "actions/adventure_view.h"

// Without the adventure screen the map view has nothing to follow or redraw.
void RedrawCastleIcons() { std::fprintf(stderr, "pending: Interface::MapScreen::SetRedraw\n"); }
void ShowFoundResource(std::uint8_t, std::uint16_t) {
  std::fprintf(stderr, "pending: Interface::StatusWindow::SetResource\n");
}
