#pragma once

#include <cstdint>

#include "dialogs/adventure_menus.h"
#include "dialogs/quick_info.h"
#include "dialogs/scenario_information.h"
#include "dialogs/system_settings.h"

class Heroes;
namespace Maps {
class Tiles;
}

// The dialogs that the adventure turn opens.
namespace Dialog {
// The hero screen: Answer::answer_t PREV, NEXT, DISMISS or CANCEL.
std::uint16_t HeroScreen(Heroes& hero, bool read_only, bool fade);
}  // namespace Dialog
