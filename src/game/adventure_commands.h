#pragma once

#include <cstdint>

class Castle;
class Heroes;
namespace Maps {
class Tiles;
}

// What the player at the controls orders during the adventure turn: hot keys, panel buttons and clicks on the map.
// Commands that can end the turn or the game set the turn result (Game::turn_result_t).
namespace Game {
void AskQuit(int& result);
void EndTurn(int& result);
void NextHero();
void NextTown();
void SaveGameDialog();
void AskLoad(int& result);
void AskRestart(int& result);
void FileMenu(int& result);
void ShowSystemOptions();
void ShowPuzzle();
void ShowScenarioInfo();
void CastSpell();
// The window toggles of the hide-interface layout.
void ToggleControlPanel();
void ToggleRadar();
void ToggleButtons();
void ToggleStatus();
void ToggleIcons();
void ContinueMove();
void SleepHero();
void Dig(int& result);
void DigArtifact(Heroes& hero);
// With a hero in focus a step that way, else a scroll of the view.
void KeyMove(std::uint16_t direction);
void MoveHeroStep(Heroes& hero, std::uint16_t direction);
void DefaultAction();
void OpenFocus();
void OpenHeroDialog(Heroes* hero);
void OpenCastleDialog(Castle* castle);
void AdventureOptions(int& result);

// The cursor theme over a map tile, and what a click on it does.
std::uint16_t GetCursor(std::int32_t index);
std::uint16_t CursorForCastle(const Castle& focus, const Maps::Tiles& tile);
std::uint16_t CursorForHero(const Heroes& focus, const Maps::Tiles& tile);
std::uint16_t CursorForShipMaster(const Heroes& focus, const Maps::Tiles& tile);
void MouseLeftClick(std::int32_t index);
void MouseRightClick(std::int32_t index);
void CastleClick(Castle& focus, std::int32_t index);
void HeroClick(Heroes& focus, std::int32_t index);
// A click on the route's end walks the hero; anywhere else shows a new route.
void ShowRouteOrMove(Heroes* hero, std::int32_t index);
}  // namespace Game
