#pragma once

#include <cstdint>

class Heroes;
namespace Maps {
class Tiles;
}

// The dialogs that the adventure turn opens.
namespace Dialog {
// 1 quit, 3 new game, 4 load, 19 save; anything else cancels.
int GameFileMenu();
// Change bits: 0x01 a move speed, 0x08 the interface style, 0x10 the scroll step.
int SystemSettings();
// The scenario's name, players and conditions.
void ScenarioInformation();
// 512 view world, 1024 puzzle, 2048 scenario information, 4096 dig, 8 cancel.
int AdventureActionsMenu(bool dig_allowed);
// The right-button box of a map tile, shown while the button is held.
void QuickInfo(const Maps::Tiles& tile);
// The hero screen: Answer::answer_t PREV, NEXT, DISMISS or CANCEL.
std::uint16_t HeroScreen(Heroes& hero, bool read_only, bool fade);
}  // namespace Dialog
