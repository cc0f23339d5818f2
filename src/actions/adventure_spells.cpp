/*
 * Carries out the adventure spells. Heroes::CastAdventureSpell checks the hero and the spell,
 * hands over to the spell's own Cast function and charges the cost when that returns true, so a
 * false result must mean that the player owes nothing. The Cast functions talk to the player,
 * while the rules they use, such as chances, landing tiles and town choice, are separate functions
 * without dialogs. Both kinds of jump keep one order: fade out, give the old tile its object back,
 * move the hero, remember the new tile's object, mark the tile with the hero, fade in.
 */
#include "actions/adventure_spells.h"

#include <algorithm>
#include <string>

#include "actions/adventure_view.h"
#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/rand.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/list_box.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "rules/army.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// clang-format off
// The town list of Town Portal, from the inner area's corner.
constexpr std::uint16_t kPortalWidth   = 280;
constexpr std::uint16_t kPortalHeight  = 200;
constexpr int           kPortalBorder  = 16;
constexpr Rect          kPortalItems   {10, 60, 250, 100};
constexpr std::uint8_t  kPortalRows    = 5;
constexpr Point         kPortalPageUp  {256, 55};
constexpr Point         kPortalPageDown{256, 145};
// The track lies between the two page buttons, from y 78 to 142.
constexpr Rect          kPortalTrack   {261, 78, 14, 64};
constexpr std::int16_t  kPortalCentreX = 140;
constexpr std::int16_t  kPortalTitleY  = 6;
constexpr std::int16_t  kPortalPromptY = 30;
constexpr std::int16_t  kPortalRowTextX = 10;
// LISTBOX sprites of the list's frame and their places.
struct FramePiece {
  std::uint16_t sprite;
  Point at;
};
// Offsets count from the inner area's corner: x 2 is the frame of the list, x 256 the column of
// the scroll bar. The middle sprites repeat downwards to fill the height, and the pieces are drawn
// in this order, so a later one covers an earlier one where they overlap.
constexpr FramePiece kPortalFrame[] = {
  {0, {2, 55}},  {1, {2, 74}},  {1, {2, 93}}, {1, {2, 112}}, {1, {2, 131}}, {2, {2, 145}},
  {7, {256, 75}}, {8, {256, 93}}, {8, {256, 112}}, {9, {256, 126}},
};
constexpr std::uint16_t kPageUpFrames[]   = {3, 4};
constexpr std::uint16_t kPageDownFrames[] = {5, 6};
constexpr std::uint16_t kThumbSprite      = 10;

// Wisdom level to Summon Boat's chance.
constexpr std::uint8_t kSummonBoatChance[] = {30, 50, 75, 100};
// clang-format on

void Message(const std::string& text) { Dialog::TextMessage("", text, Font::NORMAL, Answer::OK); }

void ShowSpellNotAvailable() { Message(_("Not availble for current version")); }

void ShowSpellFailed(const Spell& spell) {
  std::string text = _("%{spell} failed!!!");
  // The name goes in after translation, so a translated text may have the placeholder in another
  // position.
  String::Replace(text, "%{spell}", spell.GetName());
  Message(text);
}

void ShowNoTown() { Message(_("No avaialble town. Spell Failed!!!")); }

// The view centred on the hero and drawn again.
void CentreOnHero(const Heroes& hero) {
  // The cursor is hidden before the map is drawn, and nothing in this function shows it again.
  Cursor::Get().Hide();
  ShowJumpOnMap(hero);
}

}  // namespace

// The towns Town Portal offers, by map index; a click on the current one confirms.
class CastleIndexListBox : public Interface::ListBox<std::int32_t> {
 public:
  // The list keeps a pointer to the dialog's answer, so that variable must outlive the list.
  CastleIndexListBox(const Point& origin, std::uint16_t& answer) : ListBox(origin), answer_(&answer) {}

  void RedrawItem(const std::int32_t& index, std::int16_t x, std::int16_t y, bool current) override {
    const Castle* castle = world.GetCastle(index);
    // An index without a castle leaves its row blank.
    if (!castle) return;
    TextItem(castle->GetName(), current ? Font::YELLOW_NORMAL : Font::NORMAL)
        .Blit(static_cast<std::int16_t>(x + kPortalRowTextX), y);
  }

  void RedrawBackground(const Point& origin) override {
    TextItem(_("Town Portal"), Font::YELLOW_NORMAL)
        .BlitCentred(static_cast<std::int16_t>(origin.x + kPortalCentreX),
                     static_cast<std::int16_t>(origin.y + kPortalTitleY));
    TextItem(_("Select town to port to."), Font::NORMAL)
        .BlitCentred(static_cast<std::int16_t>(origin.x + kPortalCentreX),
                     static_cast<std::int16_t>(origin.y + kPortalPromptY));
    Display& display = Display::Get();
    for (const FramePiece& piece : kPortalFrame)
      display.Blit(AGG::GetICN(ICN::LISTBOX, piece.sprite), static_cast<std::int16_t>(origin.x + piece.at.x),
                   static_cast<std::int16_t>(origin.y + piece.at.y));
  }

  void HandleCurrentUp() override {}
  void HandleCurrentDown() override {}
  // Writes the same answer as the OK button, which ends the dialog's loop.
  void HandleCurrentClick(std::int32_t&) override { *answer_ = Answer::OK; }
  void HandleItemClick(std::int32_t&) override {}
  void HandleItemPressRight(std::int32_t&) override {}

 private:
  std::uint16_t* answer_;
};

namespace {

// The player picks one of the towns; null when the dialog is cancelled.
Castle* ChooseTownToPortTo(std::vector<std::int32_t>& towns) {
  Cursor& cursor = Cursor::Get();
  Display& display = Display::Get();
  LocalEvent& le = LocalEvent::Get();
  cursor.UsePointer();

  BorderedWindow frame;
  // The border is taken off so that the inner area, not the whole window, is centred: on a display
  // 640 wide the window starts at 164 and its inner area at 180.
  frame.Place(static_cast<std::int16_t>((display.GetWidth() - kPortalWidth) / 2 - kPortalBorder),
              static_cast<std::int16_t>((display.GetHeight() - kPortalHeight) / 2 - kPortalBorder), kPortalWidth,
              kPortalHeight);
  frame.DrawStandardFrame();
  const Rect& area = frame.GetInnerArea();
  display.Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(0, 0, kPortalWidth, kPortalHeight), area.x, area.y);
  const Point origin(area.x, area.y);
  auto at = [&origin](const Point& offset) {
    return Point(static_cast<std::int16_t>(origin.x + offset.x), static_cast<std::int16_t>(origin.y + offset.y));
  };

  // Shared by the buttons and the list; the loop runs until one of them sets it.
  std::uint16_t answer = Answer::NONE;
  CastleIndexListBox list(origin, answer);
  list.SetItemArea(Rect(at(Point(kPortalItems.x, kPortalItems.y)), kPortalItems.w, kPortalItems.h));
  list.SetRowsPerPage(kPortalRows);
  list.SetPageUpButton(ICN::LISTBOX, kPageUpFrames[0], kPageUpFrames[1], at(kPortalPageUp));
  list.SetPageDownButton(ICN::LISTBOX, kPageDownFrames[0], kPageDownFrames[1], at(kPortalPageDown));
  list.SetSplitter(AGG::GetICN(ICN::LISTBOX, kThumbSprite),
                   Rect(at(Point(kPortalTrack.x, kPortalTrack.y)), kPortalTrack.w, kPortalTrack.h));
  list.SetContent(towns);
  DialogButtons buttons(area, Answer::OK | Answer::CANCEL);

  list.Redraw();
  buttons.Redraw();
  cursor.Show();
  display.Flip();
  while (answer == Answer::NONE && le.HandleEvents()) {
    // The buttons come first because this assignment overwrites the answer on every pass. If the
    // list ran before it, an OK from a click on a town would be lost.
    answer = buttons.QueueEventProcessing();
    if (answer == Answer::NONE) list.QueueEventProcessing();
    // A hidden cursor is the sign that the list must be drawn again; otherwise the loop leaves the
    // display alone.
    if (!cursor.isVisible()) {
      list.Redraw();
      cursor.Show();
      display.Flip();
    }
  }
  // Cancel ends here, and so does a loop stopped by HandleEvents, with the answer still NONE.
  if (answer != Answer::OK) return nullptr;
  const std::int32_t* chosen = list.GetCurrent();
  return chosen ? world.GetCastle(*chosen) : nullptr;
}

bool CastIdentifyHero(Heroes& hero) {
  // The mode belongs to the caster's kingdom, not to the heroes it reveals.
  world.GetKingdom(hero.GetColor()).SetModes(Kingdom::HEROESIDENTIFIED);
  Message(_("Enemy heroes are now fully identifiable."));
  return true;
}

bool CastSummonBoat(Heroes& hero, const Spell& spell) {
  const std::uint8_t chance = SummonBoatChance(hero.GetSecondarySkillLevel(Skill::Secondary::WISDOM));
  // The landing tile and the boat are both looked up before any tile changes.
  const std::int32_t landing = SummonBoatLanding(hero);
  const std::int32_t boat = world.FindNearestObject(hero.GetIndex(), MP2::OBJ_BOAT, false);
  // A roll equal to the chance still succeeds: at 30, rolls 1 to 30 bring the boat and 31 to 100
  // fail. A missing boat or landing tile fails whatever the roll.
  if (Rand::Get(1, 100) > chance || boat < 0 || landing < 0) {
    ShowSpellFailed(spell);
  } else {
    // The boat moves by a change of two tile objects. They cannot be the same tile, since a
    // landing tile must be empty.
    world.GetTiles(boat).SetObject(MP2::OBJ_ZERO);
    world.GetTiles(landing).SetObject(MP2::OBJ_BOAT);
  }
  // The boat is paid for even when it does not come.
  return true;
}

bool CastDimensionDoor(Heroes& hero) {
  const std::uint32_t range = Spell::CalculateDimensionDoorDistance(hero.GetPower(), hero.GetArmy().GetHitPoints());
  CentreOnHero(hero);
  const std::int32_t dst = ChooseDimensionDoorTile(hero, range);
  // Without a valid tile the spell stops before anything has changed, and no cost is charged.
  if (!Maps::isValidAbsIndex(dst)) return false;

  AGG::PlaySound(M82::KILLFADE);
  hero.FadeOut();
  Cursor::Get().Hide();
  const std::int32_t from = hero.GetIndex();
  Maps::Tiles& target = world.GetTiles(dst);
  // While a hero stands on a tile, the tile's own object is kept in the hero. It has to go back
  // now, before SetSaveObject below replaces it with the new tile's object.
  world.GetTiles(from).SetObject(hero.GetSaveObject());
  hero.SetIndex(dst);
  // A route kept from before the jump would go on from here without a check.
  hero.GetPath().Reset();
  hero.ClearFogAround();
  // Read before the tile is marked with the hero. In the other order the hero would save
  // OBJ_HEROES and leave a hero mark behind on moving away.
  hero.SetSaveObject(target.GetObject());
  target.SetObject(MP2::OBJ_HEROES);
  CentreOnHero(hero);
  AGG::PlaySound(M82::KILLFADE);
  hero.FadeIn();
  hero.SpendStepMovePoints();
  // Comes last, when index, tile objects and route already agree on the new place.
  hero.ProcessNewPosition();
  return true;
}

bool CastTownGate(Heroes& hero) {
  Castle* castle = TownGateDestination(hero);
  // The view is centred even when there is no town, so the message appears with the hero in sight.
  CentreOnHero(hero);
  if (!castle) {
    ShowNoTown();
    return false;
  }
  return hero.TeleportToCastle(castle);
}

bool CastTownPortal(Heroes& hero) {
  std::vector<std::int32_t> towns;
  // The list box works on map indices, so the castles are turned into indices here and looked up
  // again after the choice.
  for (const Castle* castle : TownsToPortTo(hero)) towns.push_back(castle->GetIndex());
  if (towns.empty()) {
    ShowNoTown();
    return false;
  }
  Castle* castle = ChooseTownToPortTo(towns);
  // A cancelled dialog gives null, which skips the jump and so the cost.
  return castle && hero.TeleportToCastle(castle);
}

bool CastVisions(Heroes& hero) {
  const std::uint32_t range = hero.GetVisionsDistance();
  std::vector<std::int32_t> monsters;
  // With no monster in range the spell counts as not cast and stays free.
  if (!Maps::FindObjectsInRadius(hero.GetIndex(), MP2::OBJ_MONSTER, static_cast<std::uint16_t>(range), monsters)) {
    std::string text = _("You must be within %{count} spaces of a monster for the Visions spell to work.");
    String::Replace(text, "%{count}", static_cast<std::int32_t>(range));
    Message(text);
    return false;
  }
  for (const std::int32_t index : monsters) {
    const Maps::Tiles& tile = world.GetTiles(index);
    const Army::Troop troop(tile);
    // Count goes in as the size of the troop and may come back as the number willing to join; gold
    // comes back as their fee.
    std::uint32_t count = troop.GetCount();
    std::int32_t gold = 0;
    const std::uint8_t reaction = Army::GetJoinSolution(hero, tile, count, gold);

    std::string title = "%{count} ";
    String::Replace(title, "%{count}", static_cast<std::int32_t>(count));
    title += String::Lower(troop.GetNameForCount(count));

    std::string text;
    switch (reaction) {
      case Army::JOIN_FREE:
        text = _("The creatures are willing to join us!");
        break;
      case Army::JOIN_COST:
        // An unchanged count means that the whole troop joins. If 5 of 20 would join, the text
        // names the 5; a single creature has its own wording.
        if (count == troop.GetCount())
          text = _("All the creatures will join us...");
        else if (count == 1)
          text = _("The creature will join us...");
        else {
          text = _("%{count} of the creatures will join us...");
          String::Replace(text, "%{count}", static_cast<std::int32_t>(count));
        }
        // Together with the line break that starts the next text, this leaves an empty line before
        // the fee.
        text += "\n";
        text += _("\n for a fee of %{gold} gold.");
        String::Replace(text, "%{gold}", gold);
        break;
      case Army::JOIN_FIGHT:
        text = _("I fear these creatures are in the mood for a fight.");
        break;
      default:
        text = _("These weak creatures will surely flee before us.");
        break;
    }
    Dialog::TextMessage(title, text, Font::NORMAL, Answer::OK);
  }
  hero.SetModes(Heroes::VISIONS);
  return true;
}

bool CastMineGuardian(Heroes& hero, const Spell& spell) {
  // The hero's tile shows OBJ_HEROES, so what he stands on must be read from the saved object.
  if (hero.GetSaveObject() != MP2::OBJ_MINES) {
    Message(
        _("You must be standing on the entrance to a mine (sawmills and alchemists don't count) to cast this "
          "spell."));
    return false;
  }
  return SetMineGuardians(hero, spell);
}

}  // namespace

std::uint8_t SummonBoatChance(std::uint8_t wisdom) {
  // Levels past the end of the table use its last entry: 2 gives 75, while 3 and above give 100.
  return kSummonBoatChance[std::min<std::size_t>(wisdom, std::size(kSummonBoatChance) - 1)];
}

std::int32_t SummonBoatLanding(const Heroes& hero) {
  const std::int32_t from = hero.GetIndex();
  const std::uint16_t free = Maps::GetDirectionsToObject(from, MP2::OBJ_ZERO, 0);
  // Goes through the direction bits from the lowest up, so the first match is the one with the
  // lowest bit.
  for (std::uint16_t direction = 1; direction <= 128; direction <<= 1) {
    // At the map's edge some directions lead off the map; they are skipped before an index is
    // computed from them.
    if (!(free & direction) || !Maps::isValidDirection(from, direction)) continue;
    const std::int32_t index = Maps::GetDirectionIndex(from, direction);
    if (world.GetTiles(index).GetGround() == Maps::Ground::WATER) return index;
  }
  return -1;
}

std::vector<Castle*> TownsToPortTo(const Heroes& hero) {
  std::vector<Castle*> towns;
  for (Castle* castle : world.GetKingdom(hero.GetColor()).GetCastles())
    if (castle && !world.GetCastleHeroes(*castle).guest) towns.push_back(castle);
  return towns;
}

Castle* TownGateDestination(const Heroes& hero) {
  const std::vector<Castle*> towns = TownsToPortTo(hero);
  // For distances 7, 4 and 4 the second town is chosen, as min_element keeps the first of equals.
  // For an empty list it returns end(), which becomes null below.
  const auto nearest = std::min_element(towns.begin(), towns.end(), [&hero](const Castle* a, const Castle* b) {
    return Maps::GetStepDistance(hero.GetIndex(), a->GetIndex()) <
           Maps::GetStepDistance(hero.GetIndex(), b->GetIndex());
  });
  return nearest == towns.end() ? nullptr : *nearest;
}

Monster MineGuardianMonster(const Spell& spell) {
  return spell.GetID() == Spell::HAUNT ? Monster(Monster::GHOST) : Monster(spell);
}

bool SetMineGuardians(Heroes& hero, const Spell& spell) {
  const std::int32_t index = hero.GetIndex();
  if (!Maps::isValidAbsIndex(index)) return false;
  // A power of 5 with an extra value of 4 sets 20 guardians. A count of zero returns before the
  // tile is touched.
  const auto count = static_cast<std::uint16_t>(hero.GetPower() * spell.ExtraValue());
  if (count == 0) return false;
  Maps::Tiles& tile = world.GetTiles(index);
  if (tile.GetQuantity3() != spell.GetID()) tile.ResetQuantity();
  tile.SetQuantity3(MineGuardianMonster(spell).GetID());
  tile.SetQuantity4(spell.GetID());
  tile.SetMonsterCount(count);
  // Haunt alone changes who owns the mine; the other guardian spells leave its colour as it is.
  if (spell.GetID() == Spell::HAUNT) world.CaptureObject(index, 0);
  return true;
}

bool Heroes::CastAdventureSpell(const Spell& spell) {
  // Tested before the spell itself, so a hero without enough movement gets this message whichever
  // spell was chosen.
  if (!HasStepMovePoints()) {
    Message(_("Your hero is too tired to cast this spell today. Try again tomorrow."));
    return false;
  }
  std::string reason;
  if (!spell.isValid() || spell.isCombat()) return false;
  if (!MayCastSpell(spell, &reason)) {
    // MayCastSpell explains a refusal through reason, whose placeholders for needed and present
    // points are filled in here. An empty reason refuses without a message.
    if (!reason.empty()) {
      String::Replace(reason, "%{mana}", static_cast<std::int32_t>(spell.SpellPoint(this)));
      String::Replace(reason, "%{point}", static_cast<std::int32_t>(GetSpellPoints()));
      Dialog::TextMessage(_("Error"), reason, Font::NORMAL, Answer::OK);
    }
    return false;
  }

  // Stays false for the View spells and for ids without a case, so they cost nothing.
  bool cast = false;
  switch (spell.GetID()) {
    case Spell::VIEW_MINES:
    case Spell::VIEW_RESOURCES:
    case Spell::VIEW_ARTIFACTS:
    case Spell::VIEW_TOWNS:
    case Spell::VIEW_HEROES:
    case Spell::VIEW_ALL:
      ShowSpellNotAvailable();
      break;
    case Spell::IDENTIFY_HERO:
      cast = CastIdentifyHero(*this);
      break;
    case Spell::SUMMON_BOAT:
      cast = CastSummonBoat(*this, spell);
      break;
    case Spell::DIMENSION_DOOR:
      cast = CastDimensionDoor(*this);
      break;
    case Spell::TOWN_GATE:
      // Aboard a ship the town spells end without a message, a jump or a cost.
      cast = !isShipMaster() && CastTownGate(*this);
      break;
    case Spell::TOWN_PORTAL:
      cast = !isShipMaster() && CastTownPortal(*this);
      break;
    case Spell::VISIONS:
      cast = CastVisions(*this);
      break;
    case Spell::HAUNT:
    case Spell::SET_EARTH_GUARDIAN:
    case Spell::SET_AIR_GUARDIAN:
    case Spell::SET_FIRE_GUARDIAN:
    case Spell::SET_WATER_GUARDIAN:
      cast = CastMineGuardian(*this, spell);
      break;
    default:
      break;
  }
  // Charged after the effect. Summon Boat reports true even when it fails, and is therefore paid
  // for.
  if (cast) ChargeSpellCost(spell);
  return cast;
}

bool Heroes::TeleportToCastle(Castle* castle) {
  // All refusals come before the first change, so a false result leaves hero and tiles as they
  // were.
  if (!castle || !Maps::isValidAbsIndex(GetIndex()) || !Maps::isValidAbsIndex(castle->GetIndex())) return false;
  AGG::PlaySound(M82::KILLFADE);
  GetPath().Hide();
  FadeOut();
  Cursor::Get().Hide();
  const std::int32_t dst = castle->GetIndex();
  // Must come before SetSaveObject, or the object of the tile he leaves would be lost.
  world.GetTiles(GetIndex()).SetObject(GetSaveObject());
  SetIndex(dst);
  // The old route would lead on from the town over tiles nobody checked.
  GetPath().Reset();
  ClearFogAround();
  Maps::Tiles& tile = world.GetTiles(dst);
  SetSaveObject(tile.GetObject());
  tile.SetObject(MP2::OBJ_HEROES);
  CentreOnHero(*this);
  AGG::PlaySound(M82::KILLFADE);
  GetPath().Hide();
  FadeIn();
  // With the setting off, the guild teaches its spells on arrival; with it on, the jump teaches
  // nothing.
  if (!Settings::Get().ExtHeroesLearnSpellsWithDay()) castle->TeachMageGuildSpells(*this);
  return true;
}
