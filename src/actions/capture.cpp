/*
 * Turns a hero's visit to a mine, sawmill, alchemist shop or lighthouse into a change of holder. A
 * visit to a foreign object first gathers the capture texts, then fights the guardians left there,
 * then records the new colour in the world and tells the player. A visit to an own or allied
 * object can change its guardians instead. The tile carries the shared state: quantity3 is the
 * guardians' monster id and the monster count their number. An abandoned mine takes its own path,
 * with a question and a fight against the tile's guards before it becomes an ordinary mine.
 */
#include "actions/capture.h"

#include "actions/action_effects.h"
#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "config/settings.h"
#include "dialogs/action_dialogs.h"
#include "engine/translation.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/funds.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// One row per mine resource. The text is kept untranslated and goes through _() when
// GetCaptureInfo picks the row.
struct MineText {
  std::uint8_t resource;
  const char* text;
};

// clang-format off
constexpr MineText kMineTexts[] = {
  // resource          text on capture
  {Resource::ORE,      "You gain control of an ore mine. It will provide you with %{count} units of ore per day."},
  {Resource::SULFUR,   "You gain control of a sulfur mine. It will provide you with %{count} unit of sulfur per day."},
  {Resource::CRYSTAL,  "You gain control of a crystal mine. It will provide you with %{count} unit of crystal per day."},
  {Resource::GEMS,     "You gain control of a gem mine. It will provide you with %{count} unit of gems per day."},
  {Resource::GOLD,     "You gain control of a gold mine. It will provide you with %{count} gold per day."},
};
// clang-format on

void ShowCapture(CaptureInfo info) {
  // Resource 0 means there is no daily income to show: the lighthouse text has no %{count} to
  // fill, so it goes to the plain message.
  if (info.resource != 0) {
    ShowIncomeMessage(info.header, info.text, info.resource, Answer::OK);
  } else {
    Dialog::TextMessage(info.header, info.text, Font::NORMAL, Answer::OK);
  }
}

}  // namespace

CaptureInfo GetCaptureInfo(std::uint8_t object, const Maps::Tiles& tile) {
  switch (object) {
    case MP2::OBJ_ALCHEMYLAB:
      return {MP2::String(object),
              _("You have taken control of the local Alchemist shop. It will provide you with %{count} unit of "
                "Mercury per day."),
              Resource::MERCURY};
    case MP2::OBJ_LIGHTHOUSE:
      return {MP2::String(object),
              _("The lighthouse is now under your control, and all of your ships will now move further each turn."), 0};
    case MP2::OBJ_SAWMILL:
      return {MP2::String(object),
              _("You gain control of a sawmill. It will provide you with %{count} units of wood per day."),
              Resource::WOOD};
    case MP2::OBJ_MINES: {
      const std::uint8_t resource = tile.GetMineResource();
      for (const MineText& mine : kMineTexts)
        if (mine.resource == resource) return {Maps::GetMineName(resource), _(mine.text), resource};
      // A mine whose resource has no row still gets a header, so ActOnCaptureObject goes on and
      // captures it, with an empty text.
      return {Maps::GetMineName(resource), "", 0};
    }
    default:
      return {};
  }
}

bool isHeldByFriend(const Heroes& hero, std::int32_t dst) {
  return Settings::Get().isUnion(static_cast<std::uint8_t>(hero.GetColor()),
                                 static_cast<std::uint8_t>(world.GetCaptureColor(dst)));
}

void RestoreAbandonedMine(Heroes& hero, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  tile.UpdateAbandonedMineSprite();
  // Quantities are cleared here, so a caller that wants the resource in quantity4 must read it
  // before this call.
  tile.ResetQuantity();
  // The record of the capture takes the object under the hero, so it is a mine before the capture.
  if (hero.GetIndex() == dst)
    hero.SetSaveObject(MP2::OBJ_MINES);
  else
    tile.SetObject(MP2::OBJ_MINES);
  world.CaptureObject(dst, hero.GetColor());
}

bool ClearCaptureGuardians(Heroes& hero, std::int32_t dst, BattleLoss lost) {
  Maps::Tiles& tile = world.GetTiles(dst);
  if (!tile.HasCaptureGuardians(hero.GetColor())) return true;
  const Army::Troop troop(tile);
  Army guards;
  guards.JoinTroop(troop);
  guards.SetColor(world.GetCaptureColor(dst));
  if (!FightOnMap(hero, guards, dst, lost)) {
    // The battle worked on the local army, so the survivors have to be written back to the tile.
    // With 30 guardians of which 12 survive, the tile keeps 12; without the option it stays at 30.
    if (Settings::Get().ExtWorldSaveMonsterBattle())
      tile.SetMonsterCount(static_cast<std::uint16_t>(guards.GetCountMonsters(troop)));
    return false;
  }
  // Beaten guardians must not remain in the quantities, or they would be taken for the new
  // holder's own.
  tile.ResetQuantity();
  return true;
}

void ActOnCaptureObject(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const CaptureInfo info = GetCaptureInfo(object, tile);
  if (info.header.empty()) return;
  const Settings& settings = Settings::Get();

  if (isHeldByFriend(hero, dst)) {
    if (settings.ExtWorldAllowSetGuardian()) {
      Army::Troop guardians(Monster(tile.GetQuantity3()), tile.GetMonsterCount());
      // The tile changes when the dialog returns true; otherwise the edited copy is dropped and
      // the old guardians stay.
      if (Dialog::SetGuardian(hero, guardians, tile.GetQuantity4() != 0)) {
        tile.SetQuantity3(guardians.GetID());
        tile.SetMonsterCount(static_cast<std::uint16_t>(guardians.GetCount()));
      }
    }
    return;
  }

  // Capture waits for a won fight: a beaten hero has lost its colour, and the object must stay
  // with its holder.
  if (!ClearCaptureGuardians(hero, dst, HeroLosesBattle)) return;
  world.CaptureObject(dst, hero.GetColor());
  ShowCapture(info);
}

void ActOnAbandonedMine(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  PlayVisitSound(object, M82::EXPERNCE);
  if (Dialog::TextMessage("",
                          _("You come upon an abandoned gold mine. The mine appears to be haunted. Do you wish to "
                            "enter?"),
                          Font::NORMAL, Answer::YES | Answer::NO) != Answer::YES)
    return;
  if (!FightTileGuards(hero, dst, HeroLosesBattle)) return;
  const Maps::Tiles& tile = world.GetTiles(dst);
  PlayVisitSound(object, M82::TREASURE);
  std::string text = _("You beat the Ghosts and are able to restore the mine to production.");
  // Shown before the restoration, because RestoreAbandonedMine resets the quantities that hold the
  // resource.
  ShowIncomeMessage(MP2::String(object), text, tile.GetQuantity4(), Answer::OK);
  RestoreAbandonedMine(hero, dst);
}
