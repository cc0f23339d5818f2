#pragma once

#include <cstdint>

class Castle;
class Heroes;

// What the adventure screen asks of the human turn, its focus and the dialogs: the commands of the
// buttons and toggles, the clicks on the map, and the screens a click on an icon opens.
namespace Game {
void NextHero();
void ContinueMove();
void CastSpell();
// The commands that may end the turn or the game set result.
void EndTurn(int& result);
void AdventureOptions(int& result);
void FileMenu(int& result);
void ShowSystemOptions();
void ToggleRadar();
void ToggleIcons();
void ToggleButtons();
void ToggleStatus();
void OpenHeroDialog(Heroes& hero);
void OpenCastleDialog(Castle& castle);
// The cursor theme for the tile under the pointer, and the clicks on it.
std::uint16_t GetCursor(std::int32_t index);
void MouseLeftClick(std::int32_t index);
void MouseRightClick(std::int32_t index);
// Starts the looping sounds of the objects around the focus.
void UpdateLoopSounds();
}  // namespace Game

namespace Dialog {
void KingdomSummary();
}  // namespace Dialog

// The focus of the colour at the controls, as the icons and the status window need it.
namespace Interface {
// The map index of the focus' centre, -1 when nothing has the focus.
std::int32_t FocusIndex();
// Null unless a town has the focus.
Castle* FocusedCastle();
void FocusOn(Heroes& hero);
void FocusOn(Castle& castle);
// Marks the focus for redraw.
void RedrawFocus();
// Makes the icon lists show the focus as selected.
void SyncFocusIcons();
}  // namespace Interface
