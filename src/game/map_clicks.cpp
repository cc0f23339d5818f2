/*
 * Decides which cursor the adventure map shows over a tile and what a click on that tile does.
 * Both sides start from the focus, a hero or else a castle, and then branch on the tile's object,
 * so a change to a click rule usually needs a matching change to the cursor rule. For a hero, the
 * clicks that mean travel meet in ShowRouteOrMove, which plans a route or starts the move. The
 * cursor functions only read the world, while the click functions change the focus, the hero's
 * route and the cursor theme.
 */
#include "actors/castle.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "dialogs/adventure_dialogs.h"
#include "game/adventure_commands.h"
#include "game/focus.h"
#include "gui/cursor.h"
#include "interface/adventure_calls.h"
#include "interface/map_screen.h"
#include "rules/army.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// The themes that some rules use as they are, without days.
constexpr std::uint16_t kPointer = Cursor::POINTER;
constexpr std::uint16_t kCastleTheme = Cursor::CASTLE;
constexpr std::uint16_t kHeroesTheme = Cursor::HEROES;
constexpr std::uint16_t kActionTheme = Cursor::ACTION;
constexpr std::uint16_t kChangeTheme = Cursor::CHANGE;

// The route a click computes has no step limit.
constexpr std::uint16_t kNoStepLimit = 0xFFFF;

// The theme depends on the days the hero's route to index takes, so index must be the tile where
// that route would end.
std::uint16_t WithDays(std::uint16_t theme, const Heroes& hero, std::int32_t index) {
  return Cursor::ThemeForDays(theme, hero.GetRouteDays(index));
}

bool isAllied(const Heroes& hero, std::uint32_t color) {
  return Settings::Get().isUnion(static_cast<std::uint8_t>(hero.GetColor()), static_cast<std::uint8_t>(color));
}

// The allied and enemy cases of a castle the hero's colour does not own.
std::uint16_t CursorForOtherCastle(const Heroes& hero, const Castle& castle) {
  // An ally's castle gets a theme without days, and only the setting that lets allies visit makes
  // it more than a pointer.
  if (isAllied(hero, castle.GetColor()))
    return Settings::Get().ExtUnionsAllowCastleVisiting() ? kActionTheme : kPointer;
  const std::uint16_t theme = castle.GetDefendingArmy().isValid() ? Cursor::FIGHT : Cursor::ACTION;
  // Days are counted to the castle's own index, which can differ from the tile under the mouse;
  // HeroClick sends the hero to the same index.
  return WithDays(theme, hero, castle.GetIndex());
}

// Returns 0 for an enemy hero and leaves the fight decision to the caller, since land and ship
// differ there. The callers use the result as a condition, so a theme meant for a friend must not
// be 0.
std::uint16_t CursorForOtherHero(const Heroes& hero, const Heroes& other, std::int32_t index) {
  if (other.GetColor() == hero.GetColor()) return WithDays(kChangeTheme, hero, index);
  if (isAllied(hero, other.GetColor())) return Settings::Get().ExtUnionsAllowHeroesMeetings() ? kChangeTheme : kPointer;
  return 0;
}
}  // namespace

std::uint16_t Game::GetCursor(std::int32_t index) {
  const Maps::Tiles& tile = world.GetTiles(index);
  // Fog is tested first, so the cursor gives no hint of a hidden object.
  if (tile.isFog(static_cast<std::uint8_t>(Settings::Get().CurrentColor()))) return kPointer;
  Focus& focus = Focus::Get();
  if (const Heroes* hero = focus.GetHeroes()) return CursorForHero(*hero, tile);
  if (const Castle* castle = focus.GetCastle()) return CursorForCastle(*castle, tile);
  return kPointer;
}

std::uint16_t Game::CursorForCastle(const Castle& focus, const Maps::Tiles& tile) {
  const std::int32_t index = tile.GetIndex();
  switch (tile.GetObject()) {
    case MP2::OBJN_CASTLE:
    case MP2::OBJ_CASTLE: {
      const Castle* castle = world.GetCastle(index);
      return castle != nullptr && castle->GetColor() == focus.GetColor() ? kCastleTheme : kPointer;
    }
    case MP2::OBJ_HEROES: {
      const Heroes* hero = world.GetHeroes(index);
      return hero != nullptr && hero->GetColor() == focus.GetColor() ? kHeroesTheme : kPointer;
    }
    default:
      return kPointer;
  }
}

std::uint16_t Game::CursorForHero(const Heroes& focus, const Maps::Tiles& tile) {
  // While the hero moves the present theme stays, such as the WAIT that ShowRouteOrMove sets.
  if (focus.Modes(Heroes::MOVING)) return Cursor::Get().GetTheme();
  if (focus.isShipMaster()) return CursorForShipMaster(focus, tile);

  const std::int32_t index = tile.GetIndex();
  const bool guardian = focus.Modes(Heroes::GUARDIAN);
  const std::uint8_t object = tile.GetObject();
  switch (object) {
    case MP2::OBJ_CASTLE: {
      const Castle* castle = world.GetCastle(index);
      if (castle == nullptr) return kPointer;
      if (guardian) return castle->GetColor() == focus.GetColor() ? kCastleTheme : kPointer;
      // For the hero's own colour OBJ_CASTLE means travel, hence the days, while OBJN_CASTLE below
      // gets the plain castle theme, as a click there moves the focus to the castle.
      if (castle->GetColor() == focus.GetColor()) return WithDays(kActionTheme, focus, index);
      return CursorForOtherCastle(focus, *castle);
    }
    case MP2::OBJN_CASTLE: {
      const Castle* castle = world.GetCastle(index);
      if (castle == nullptr) return kPointer;
      if (castle->GetColor() == focus.GetColor()) return kCastleTheme;
      if (guardian) return kPointer;
      return CursorForOtherCastle(focus, *castle);
    }
    case MP2::OBJ_MONSTER:
      return guardian ? kPointer : WithDays(Cursor::FIGHT, focus, index);
    case MP2::OBJ_BOAT:
      return guardian ? kPointer : WithDays(Cursor::BOAT, focus, index);
    case MP2::OBJ_HEROES: {
      const Heroes* other = world.GetHeroes(index);
      if (other == nullptr) return kPointer;
      // A hero in a boat must be within reach before colours or fights matter.
      if (other->isShipMaster() && !focus.CanReachBoatHero(*other)) return kPointer;
      if (guardian) return other->GetColor() == focus.GetColor() ? kHeroesTheme : kPointer;
      // The focused hero's own place, where a click opens the hero dialog instead of planning a
      // route.
      if (other->GetCenter() == focus.GetCenter()) return kHeroesTheme;
      if (const std::uint16_t theme = CursorForOtherHero(focus, *other, index)) return theme;
      return WithDays(Cursor::FIGHT, focus, index);
    }
    default:
      break;
  }

  if (guardian) return kPointer;
  if (MP2::isLandActionObject(object)) {
    // The order of these tests decides: a pickup shows the action theme even on a protected tile,
    // protection outweighs an ally's ownership, and capture guardians count only after the ally
    // test.
    if (MP2::isPickupObject(object)) return WithDays(kActionTheme, focus, index);
    if (Maps::GetTileProtection(index) != 0) return WithDays(Cursor::FIGHT, focus, index);
    if (isAllied(focus, world.GetCaptureColor(index))) return WithDays(kActionTheme, focus, index);
    if (tile.HasCaptureGuardians(focus.GetColor())) return WithDays(Cursor::FIGHT, focus, index);
    return WithDays(kActionTheme, focus, index);
  }
  if (!tile.isPassable(&focus, 0, false)) return kPointer;
  if (Maps::GetTileProtection(index) != 0) return WithDays(Cursor::FIGHT, focus, index);
  return WithDays(Cursor::MOVE, focus, index);
}

// From a boat the choice is narrower: a castle only offers the focus change for the hero's own
// colour, a hero on land gets the pointer, and most other targets must lie on water.
std::uint16_t Game::CursorForShipMaster(const Heroes& focus, const Maps::Tiles& tile) {
  const std::int32_t index = tile.GetIndex();
  const bool water = tile.GetGround() == Maps::Ground::WATER;
  switch (tile.GetObject()) {
    case MP2::OBJ_MONSTER:
      return water && !focus.Modes(Heroes::GUARDIAN) ? WithDays(Cursor::FIGHT, focus, index) : kPointer;
    case MP2::OBJ_COAST:
      return WithDays(Cursor::ANCHOR, focus, index);
    case MP2::OBJN_CASTLE:
    case MP2::OBJ_CASTLE: {
      const Castle* castle = world.GetCastle(index);
      return castle != nullptr && castle->GetColor() == focus.GetColor() ? kCastleTheme : kPointer;
    }
    case MP2::OBJ_HEROES: {
      const Heroes* other = world.GetHeroes(index);
      if (other == nullptr || !other->isShipMaster()) return kPointer;
      if (other->GetCenter() == focus.GetCenter()) return kHeroesTheme;
      if (const std::uint16_t theme = CursorForOtherHero(focus, *other, index)) return theme;
      // Here an enemy hero must also pass MayFight, a test the land case does not make.
      return other->MayFight(false) ? WithDays(Cursor::FIGHT, focus, index) : kPointer;
    }
    case MP2::OBJ_BOAT:
      return kPointer;
    default:
      if (!water) return kPointer;
      if (MP2::isWaterActionObject(tile.GetObject())) return WithDays(Cursor::BOAT_ACTION, focus, index);
      if (tile.isPassable(&focus, 0, false)) return WithDays(Cursor::BOAT, focus, index);
      return kPointer;
  }
}

// Works in two clicks. The first click on a tile plans and shows the route; the second finds that
// tile as the route's destination and starts the move. With a route to tile 150, a click on 151
// plans anew, and another on 151 sets off. A null hero or a guardian is ignored.
void Game::ShowRouteOrMove(Heroes* hero, std::int32_t index) {
  if (hero == nullptr || hero->Modes(Heroes::GUARDIAN)) return;
  HeroPath& path = hero->GetPath();
  if (index == path.GetDestinationIndex()) {
    // Without a valid route a repeated click neither moves the hero nor plans again.
    if (!path.isValid()) return;
    Focus& focus = Focus::Get();
    focus.Set(hero);
    focus.SetRedraw();
    hero->SetMoving(true);
    Cursor::Get().SetTheme(Cursor::WAIT);
    return;
  }
  // Planning wakes a sleeping hero and halts a moving one before the path is replaced.
  hero->ResetModes(Heroes::SLEEPER);
  hero->SetMoving(false);
  path.Compute(index, kNoStepLimit);
  // A route hidden by sleep or a spell shows again once it is planned anew.
  path.Show();
  Interface::MapScreen::Get().SetRedraw(Interface::REDRAW_GAMEAREA);
  // Chosen after the planning, so that the cursor's days are asked for with the new route in
  // place.
  Cursor::Get().SetTheme(GetCursor(index));
}

void Game::MouseLeftClick(std::int32_t index) {
  Focus& focus = Focus::Get();
  if (Heroes* hero = focus.GetHeroes())
    HeroClick(*hero, index);
  else if (Castle* castle = focus.GetCastle())
    CastleClick(*castle, index);
}

void Game::HeroClick(Heroes& focus, std::int32_t index) {
  // A click during a move only stops the hero; the clicked tile is not looked at, so a new target
  // takes another click.
  if (focus.isMoving()) {
    focus.SetMoving(false);
    return;
  }
  const Maps::Tiles& tile = world.GetTiles(index);
  switch (tile.GetObject()) {
    case MP2::OBJN_CASTLE: {
      Castle* castle = world.GetCastle(index);
      if (castle == nullptr) return;
      // The route leads to the castle's own index, whichever of its tiles was clicked.
      if (castle->GetColor() != focus.GetColor())
        ShowRouteOrMove(&focus, castle->GetIndex());
      else {
        Focus::Get().Set(castle);
        Focus::Get().SetRedraw();
      }
      return;
    }
    case MP2::OBJ_HEROES: {
      Heroes* other = world.GetHeroes(index);
      if (other == nullptr) return;
      if (focus.Modes(Heroes::GUARDIAN)) {
        Focus::Get().Set(other);
        Focus::Get().SetRedraw();
      } else if (other == &focus)
        OpenHeroDialog(focus);
      else
        ShowRouteOrMove(&focus, index);
      return;
    }
    default:
      // OBJ_CASTLE has no case of its own and ends up here, so even a castle of the hero's own
      // colour is a travel target rather than a focus change.
      if (tile.isPassable(&focus, 0, false) || MP2::isActionObject(tile.GetObject(), focus.isShipMaster()))
        ShowRouteOrMove(&focus, index);
      return;
  }
}

void Game::CastleClick(Castle& focus, std::int32_t index) {
  const Maps::Tiles& tile = world.GetTiles(index);
  switch (tile.GetObject()) {
    case MP2::OBJN_CASTLE:
    case MP2::OBJ_CASTLE: {
      Castle* castle = world.GetCastle(index);
      if (castle == nullptr || castle->GetColor() != focus.GetColor()) return;
      // The first click on another castle of the same colour moves the focus there, and a click on
      // the castle in focus opens its dialog.
      if (castle == &focus)
        OpenCastleDialog(*castle);
      else {
        Focus::Get().Set(castle);
        Focus::Get().SetRedraw();
      }
      return;
    }
    case MP2::OBJ_HEROES: {
      Heroes* hero = world.GetHeroes(index);
      if (hero == nullptr || hero->GetColor() != focus.GetColor()) return;
      Focus::Get().Set(hero);
      Focus::Get().SetRedraw();
      return;
    }
    default:
      return;
  }
}

void Game::MouseRightClick(std::int32_t index) {
  Focus& focus = Focus::Get();
  // As with the left button, a click during a move only stops the hero; no information box opens.
  if (Heroes* hero = focus.GetHeroes(); hero != nullptr && hero->isMoving()) {
    hero->SetMoving(false);
    Cursor::Get().SetTheme(GetCursor(index));
    return;
  }
  const Maps::Tiles& tile = world.GetTiles(index);
  const bool seen = !tile.isFog(static_cast<std::uint8_t>(Settings::Get().CurrentColor()));
  // Under fog the tile itself is described without a look at its object, so no castle or hero
  // details are shown; developer mode skips this limit.
  if (!Settings::isDeveloperMode() && !seen) {
    Dialog::QuickInfo(tile);
    return;
  }
  switch (tile.GetObject()) {
    case MP2::OBJN_CASTLE:
    case MP2::OBJ_CASTLE:
      if (const Castle* castle = world.GetCastle(index)) Dialog::QuickInfo(*castle);
      return;
    case MP2::OBJ_HEROES:
      if (const Heroes* hero = world.GetHeroes(index)) Dialog::QuickInfo(*hero);
      return;
    default:
      Dialog::QuickInfo(tile);
      return;
  }
}
