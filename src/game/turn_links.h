#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"

class Castle;
class Heroes;
class Kingdom;
namespace Maps {
class Tiles;
}

// What the turn asks of the adventure screen, the game services, the saved games, the computer opponents and the
// dialogs. Each call forwards to the screen or service that owns the operation.
namespace TurnLinks {
// The parts of the adventure screen, one redraw bit each.
enum redraw_t : std::uint8_t {
  REDRAW_RADAR = 0x01,
  REDRAW_HEROES = 0x02,
  REDRAW_CASTLES = 0x04,
  REDRAW_BUTTONS = 0x08,
  REDRAW_STATUS = 0x10,
  REDRAW_BORDER = 0x20,
  REDRAW_GAMEAREA = 0x40,
  REDRAW_ICONS = REDRAW_HEROES | REDRAW_CASTLES,
  REDRAW_ALL = 0x7F,
};

// The icon lists of the icons panel.
enum icons_t : std::uint8_t { ICON_HEROES = 1, ICON_CASTLES = 2, ICON_ANY = 3 };

// The status window's states.
enum status_t : std::uint8_t { STATUS_DAY = 1, STATUS_FUNDS = 2, STATUS_ARMY = 3, STATUS_AITURN = 5 };

// Scroll directions of the game area.
enum scroll_t : std::uint8_t { SCROLL_LEFT = 1, SCROLL_RIGHT = 2, SCROLL_TOP = 4, SCROLL_BOTTOM = 8 };

// The watches of the animation delays the turn runs on.
enum delay_t : std::uint8_t {
  SCROLL_DELAY = 0,
  MAPS_DELAY = 2,
  AUTOHIDE_STATUS_DELAY = 25,
  CURRENT_HERO_DELAY = 26,
};

// The adventure screen.
void ScreenRelayout();
void ScreenRedraw(std::uint8_t force);
void SetRedraw(std::uint8_t bits);
std::uint8_t GetRedraw();
// The four edge areas that scroll the view.
Rect ScrollArea(std::uint8_t scroll);

void IconsReset(std::uint8_t lists);
void IconsHide(std::uint8_t lists);
void IconsShow(std::uint8_t lists);
void IconsRedraw(std::uint8_t lists);
void IconsSelect(const Heroes& hero);
void IconsSelect(const Castle& castle);
bool IconsIsSelected(std::uint8_t list);
void IconsSetCurrentVisible();

void RadarBuild();
void RadarSetHide(bool hide);

void StatusReset();
void StatusSetState(std::uint8_t state);
void StatusResetTimer();

void ControlPanelResetTheme();

void GameAreaBuild();
void GameAreaSetCenter(const Point& tile);
void GameAreaSetUpdateCursor();
void GameAreaSetScroll(std::uint8_t scroll);
bool GameAreaNeedScroll();
void GameAreaScroll();
std::uint16_t GameAreaScrollCursor();

// Mouse events of one pass, offered to the panels in the turn's order: true when a panel took them.
bool PanelsQueueEventProcessing(int& result);
// The game area's mouse events: the cursor over a tile and the clicks on it.
void GameAreaQueueEventProcessing();

// The game services.
void FitVideoModeToMap();
void UpdateLoopSounds();
std::uint8_t GetGameOverLostDays();
bool DelayExpired(std::uint8_t delay);
void DelayRestart(std::uint8_t delay);

// Saved games: false when the game could not be written, the previous file kept.
bool SaveGame(const std::string& path);

// The computer opponents.
void AIReset();
void AIKingdomTurn(Kingdom& kingdom);

// Dialogs.
// The chosen path, empty when declined.
std::string ChooseFileToSave();
// 1 quit, 3 new game, 4 load, 19 save; anything else cancels.
int GameFileMenu();
// Change bits: 0x01 move speed, 0x08 interface style, 0x10 scroll step.
int SystemSettings();
void ScenarioInformation();
// 512 view world, 1024 puzzle, 2048 scenario information, 4096 dig, 8 cancel.
int AdventureActionsMenu(bool dig_allowed);
void ShowPuzzle();
void QuickInfo(const Heroes& hero);
void QuickInfo(const Castle& castle);
void QuickInfo(const Maps::Tiles& tile);
// Answer::answer_t: PREV, NEXT, DISMISS or CANCEL.
std::uint16_t HeroScreen(Heroes& hero, bool read_only, bool fade);
}  // namespace TurnLinks
