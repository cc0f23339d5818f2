#pragma once

#include <cstdint>

#include "dialogs/adventure_menus.h"
#include "dialogs/scenario_information.h"
#include "dialogs/system_settings.h"

namespace Maps {
class Tiles;
}

// The dialogs that the adventure turn opens.
namespace Dialog {
// The right-button box of a map tile, shown while the button is held.
void QuickInfo(const Maps::Tiles& tile);
}  // namespace Dialog
