/*
 * Moves a hero between land, boat, Stone Liths and whirlpools, with Heroes::JumpToIndex as the
 * shared step that keeps hero and map in agreement. LandFromBoat, BoardBoat and the whirlpool
 * rules change state silently, and the ActOn handlers wrap them in sounds, fades and path updates.
 * A hero's tile holds OBJ_HEROES while the save object remembers what lies beneath, so each jump
 * names both what stays behind and what goes under.
 */
#include "actions/movement.h"

#include "actions/action_effects.h"
#include "actions/adventure_view.h"
#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "engine/rand.h"
#include "engine/translation.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "rules/game_static.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

bool isFreeWater(std::int32_t index) {
  const Maps::Tiles& tile = world.GetTiles(index);
  return tile.GetGround() == Maps::Ground::WATER && tile.GetObject() == MP2::OBJ_ZERO;
}

// Stone Liths and whirlpools: the hero vanishes, the view follows it to the exit, and it appears there.
void TeleportTo(Heroes& hero, std::int32_t exit, std::uint8_t object) {
  AGG::PlaySound(M82::KILLFADE);
  hero.GetPath().Hide();
  hero.FadeOut();
  Cursor::Get().Hide();
  hero.JumpToIndex(exit, object, object);
  ShowJumpOnMap(hero);
  AGG::PlaySound(M82::KILLFADE);
  hero.GetPath().Hide();
  hero.FadeIn();
}

}  // namespace

// The old index is read before SetIndex replaces it, so leave lands on the tile the hero quits.
// The old save object is overwritten here, so a caller that wants it back on the map must pass it
// as leave.
void Heroes::JumpToIndex(std::int32_t dst, std::uint8_t leave, std::uint8_t save) {
  world.GetTiles(GetIndex()).SetObject(leave);
  SetIndex(dst);
  ClearFogAround();
  SetSaveObject(save);
  SpendStepMovePoints();
  world.GetTiles(dst).SetObject(MP2::OBJ_HEROES);
}

std::int32_t FindBoatPlace(const Heroes& hero, std::int32_t coast) {
  const std::int32_t from = hero.GetIndex();
  if (hero.GetSaveObject() == MP2::OBJ_ZERO) return from;
  // A boat beside the coast can be boarded again from where the hero lands.
  std::int32_t fallback = -1;
  // Walks the eight direction bits from 1 to 128. The counter has 16 bits so that it can reach 256
  // and end the loop; in 8 bits it would wrap to 0 and never stop.
  for (std::uint16_t direction = 1; direction <= 128; direction <<= 1) {
    if (!Maps::isValidDirection(from, direction)) continue;
    const std::int32_t index = Maps::GetDirectionIndex(from, direction);
    if (!isFreeWater(index)) continue;
    if (Maps::GetStepDistance(index, coast) == 1) return index;
    if (fallback < 0) fallback = index;
  }
  return fallback;
}

bool LandFromBoat(Heroes& hero, std::int32_t coast) {
  if (!hero.isShipMaster()) return false;
  const std::int32_t boat = FindBoatPlace(hero, coast);
  if (boat < 0) return false;
  const std::int32_t from = hero.GetIndex();
  hero.SetMovePoints(0);
  // An object the ship covered stays where it was; the boat waits beside it.
  hero.JumpToIndex(coast, boat == from ? static_cast<std::uint8_t>(MP2::OBJ_BOAT) : hero.GetSaveObject(),
                   MP2::OBJ_COAST);
  if (boat != from) world.GetTiles(boat).SetObject(MP2::OBJ_BOAT);
  hero.SetShipMaster(false);
  return true;
}

void BoardBoat(Heroes& hero, std::int32_t boat) {
  hero.SetMovePoints(0);
  // With OBJ_ZERO as save object the boat is gone from the map while it is sailed, and
  // FindBoatPlace can later leave it on the hero's own tile.
  hero.JumpToIndex(boat, hero.GetSaveObject(), MP2::OBJ_ZERO);
  hero.SetShipMaster(true);
}

Army::Troop* WhirlpoolVictim(Army& army) {
  // No other troop is tried: when the weakest is a single creature, the army loses nothing.
  Army::Troop* troop = army.GetWeakestTroop();
  return troop && troop->GetCount() > 1 ? troop : nullptr;
}

void ApplyWhirlpoolLoss(Army::Troop& troop) {
  const std::uint32_t hp = troop.GetHitPoints();
  // The loss rounds down: at 10 percent, 25 hit points lose 250 / 100 = 2 and keep 23.
  const std::uint32_t kept = hp - hp * GameStatic::GetWhirlpoolLostPercent() / 100;
  troop.SetCount(troop.GetCountFromHitPoints(kept));
}

void ActOnCoast(Heroes& hero, std::uint8_t, std::int32_t dst) {
  if (!LandFromBoat(hero, dst)) return;
  AGG::PlaySound(M82::KILLFADE);
  hero.GetPath().Hide();
  hero.FadeIn();
  hero.GetPath().Reset();
  hero.ProcessNewPosition();
}

void ActOnBoat(Heroes& hero, std::uint8_t, std::int32_t dst) {
  if (hero.isShipMaster()) return;
  AGG::PlaySound(M82::KILLFADE);
  hero.GetPath().Hide();
  hero.FadeOut();
  BoardBoat(hero, dst);
  hero.GetPath().Reset();
  hero.ProcessNewPosition();
}

void ActOnStoneLiths(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::int32_t exit = world.GetTeleportExit(dst, hero.isShipMaster());
  hero.SpendStepMovePoints();
  if (exit == dst) {
    AGG::PlaySound(M82::RSBRYFZL);
    return;
  }
  if (world.GetTiles(exit).GetObject() == MP2::OBJ_HEROES && world.GetHeroes(exit)) {
    ActOnHeroes(hero, object, exit);
    // The jump needs an acting hero still in service and an exit that the fight has cleared;
    // otherwise two heroes would claim one tile.
    if (hero.isFreeman() || world.GetTiles(exit).GetObject() == MP2::OBJ_HEROES) return;
  }
  TeleportTo(hero, exit, MP2::OBJ_STONELITHS);
  hero.GetPath().Reset();
  hero.ProcessNewPosition();
}

void ActOnWhirlpool(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::int32_t exit = world.GetWhirlpoolExit(dst);
  hero.SpendStepMovePoints();
  if (exit == dst) {
    AGG::PlaySound(M82::RSBRYFZL);
    return;
  }
  TeleportTo(hero, exit, MP2::OBJ_WHIRLPOOL);
  Army::Troop* troop = WhirlpoolVictim(hero.GetArmy());
  // The roll comes first, so a random number is drawn even when no troop can be taken.
  if (Rand::Get(1) == 1 && troop) {
    PlayVisitSound(object, M82::EXPERNCE);
    Dialog::TextMessage(_("A whirlpool engulfs your ship."), _("Some of your army has fallen overboard."), Font::NORMAL,
                        Answer::OK);
    ApplyWhirlpoolLoss(*troop);
  }
  hero.GetPath().Reset();
  hero.ProcessNewPosition();
}
