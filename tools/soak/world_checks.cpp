/*
 * Compares the records of the running game with one another and writes a line of text for each
 * disagreement found. CheckWorld reads the players' colours from the settings into a bit mask,
 * hands it with one shared Findings to the checks that need it, and returns the collected lines.
 * The checks read the global world, and none uses another's result. Ownership is followed from
 * both ends: from a hero or castle to the kingdom of its colour, and from a kingdom's lists back
 * to the world's tables. Indexes and colours are tested before they serve for a lookup, so a bad
 * one becomes a finding and the checks that depend on it are skipped.
 */
#include "world_checks.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "rules/army.h"
#include "rules/color.h"
#include "rules/players.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// Slots of an army between battles; a battle's extra slots are gone once it ends.
constexpr std::uint8_t kArmySlots = 5;
// No troop grows this large in play; a count beyond it wrapped around from below zero.
constexpr std::uint32_t kMostCreatures = 0x7FFFFFFF;

class Findings {
 public:
  // Joins the parts without separators, so callers put the spaces and punctuation in their texts.
  // A std::uint8_t would be streamed as a character; wrap it in int() to see its number.
  template <typename... Parts>
  void Add(const Parts&... parts) {
    std::ostringstream line;
    (line << ... << parts);
    lines_.push_back(line.str());
  }
  // Moves the lines out, so it belongs at the very end, after the last Add.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// CheckListed calls Describe for heroes and castles alike; the overload is chosen by the type of
// the listed item.
std::string Describe(const Heroes& hero) {
  std::ostringstream text;
  text << "hero " << hero.GetName() << " (id " << int(hero.GetId()) << ", index " << hero.GetIndex() << ")";
  return text.str();
}

std::string Describe(const Castle& castle) {
  std::ostringstream text;
  text << "castle " << castle.GetName() << " (index " << castle.GetIndex() << ")";
  return text.str();
}

// ORs the colour bits together: players with colours 1 and 4 give 5. Empty player entries are
// skipped.
std::uint8_t PlayerColors() {
  std::uint8_t colors = 0;
  for (const auto& player : Settings::Get().GetPlayers())
    if (player) colors |= player->color;
  return colors;
}

// One colour of a player in the game.
bool isPlayerColor(std::uint32_t color, std::uint8_t players) {
  // The mask test alone would let a mix of colours through: 3 & 1 is not 0. Comparing with
  // GetFromValue as well asks that the value be a colour by itself.
  return color != Color::NONE && Color::GetFromValue(static_cast<int>(color)) == color && (players & color) != 0;
}

// Serves heroes and castles; owner is the text that opens each finding. The loop runs to the
// army's real size, so the troops are still checked when the number of slots is wrong.
void CheckArmy(const Army& army, const std::string& owner, Findings& out) {
  if (army.Size() != kArmySlots) out.Add(owner, ": army has ", int(army.Size()), " slots between battles");
  for (std::uint32_t slot = 0; slot < army.Size(); ++slot) {
    const Army::Troop& troop = army.GetTroop(slot);
    if (troop.GetArmy() != &army) out.Add(owner, ": troop ", slot, " does not belong to its army");
    if (troop.GetBattleStats() != nullptr) out.Add(owner, ": troop ", slot, " is still in a battle");
    // The qualified call asks only whether the creature is valid, apart from the troop's count. A
    // slot with count 0 passes whatever creature it names.
    if (troop.GetCount() != 0 && !troop.Monster::isValid())
      out.Add(owner, ": troop ", slot, " counts ", troop.GetCount(), " of no creature");
    // Counts are unsigned: taking 5 from a stack of 3 leaves 4294967294, far above the limit.
    if (troop.GetCount() > kMostCreatures)
      out.Add(owner, ": troop ", slot, " counts ", troop.GetCount(), ", a count that went below zero");
  }
}

void CheckCalendar(Findings& out) {
  const std::uint16_t day = world.GetDay();
  // Day 0 lies in no week. Integer division would turn -1 / 7 into 0 and so expect week 1 for it.
  if (day == 0) return;
  // Weeks and months count from 1 and run on without starting over: day 28 gives week 4 and month
  // 1, day 29 gives week 5 and month 2, day 365 gives week 53 and month 14.
  const int week = (day - 1) / 7 + 1;
  const int month = (week - 1) / 4 + 1;
  if (world.GetWeek() != week || world.GetMonth() != month)
    out.Add("day ", day, " falls in week ", world.GetWeek(), " and month ", int(world.GetMonth()), ", not ", week,
            " and ", month);
}

// Heroes against their kingdoms and the tiles they stand on; the tiles that hold a hero against the heroes.
void CheckHeroes(std::uint8_t players, Findings& out) {
  // Filled by the loop over heroes and read by both loops after it; a missing key means that no
  // hero was counted on that tile.
  std::map<std::int32_t, int> heroes_on_tile;
  for (const auto& entry : world.GetHeroTable()) {
    const Heroes& hero = *entry;
    const std::string name = Describe(hero);
    const std::uint32_t color = hero.GetColor();
    const std::int32_t index = hero.GetIndex();
    if (color == Color::NONE) {
      // A hero without a colour is checked only if jailed. The index is tested first because
      // GetTiles needs a valid one.
      if (hero.Modes(Heroes::JAIL) &&
          (!Maps::isValidAbsIndex(index) || world.GetTiles(index).GetObject() != MP2::OBJ_JAIL))
        out.Add(name, ": jailed, but not on a jail");
      continue;
    }
    // Leaving here keeps a bad colour away from GetKingdom. The hero is not counted on its tile
    // either, so the tile may be reported as well.
    if (!isPlayerColor(color, players)) {
      out.Add(name, ": colour ", color, " is no player's");
      continue;
    }
    const Kingdom& kingdom = world.GetKingdom(color);
    if (!kingdom.Modes(Kingdom::INGAME)) out.Add(name, ": serves ", Color::String(color), ", which is out of the game");
    // Compares addresses, so the kingdom must list this very object: 0 means it was forgotten, 2
    // that it was added twice.
    const auto listed = std::count(kingdom.GetHeroes().begin(), kingdom.GetHeroes().end(), &hero);
    if (listed != 1) out.Add(name, ": listed ", listed, " times by ", Color::String(color));
    if (hero.Modes(Heroes::JAIL)) out.Add(name, ": serves ", Color::String(color), " from a jail");

    if (!Maps::isValidAbsIndex(index)) {
      out.Add(name, ": stands off the map");
    } else if (!hero.Modes(Heroes::GUARDIAN)) {
      // Guardians are left out, so one does not count as a second hero on the tile and the tile
      // need not show it.
      ++heroes_on_tile[index];
      const std::uint8_t object = world.GetTiles(index).GetObject();
      if (object != MP2::OBJ_HEROES) out.Add(name, ": its tile holds object ", int(object), ", not the hero");
      // Water and boat must go together. When they differ, the value of water alone tells which of
      // the two faults it is.
      const bool water = world.GetTiles(index).GetGround() == Maps::Ground::WATER;
      if (water != hero.isShipMaster())
        out.Add(name, water ? ": stands on water without a boat" : ": sails a boat on land");
    }
    // The save object is what the hero leaves on the tile when it goes; a hero there would mark a
    // tile where nobody stands.
    if (hero.GetSaveObject() == MP2::OBJ_HEROES) out.Add(name, ": stands on another hero");

    const Army& army = hero.GetArmy();
    if (!army.isValid()) out.Add(name, ": leads no troops");
    if (army.GetCommander() != &hero) out.Add(name, ": its army has another commander");
    CheckArmy(army, name, out);
  }

  for (const auto& [index, count] : heroes_on_tile)
    if (count > 1) out.Add("tile ", index, ": ", count, " heroes stand on it");
  for (const Maps::Tiles& tile : world.GetAllTiles())
    if (tile.GetObject() == MP2::OBJ_HEROES && !heroes_on_tile.contains(tile.GetIndex()))
      out.Add("tile ", tile.GetIndex(), ": holds a hero, but no hero stands there");
}

// A monster on the map is a creature with a count: a stack of none would be a fight against nobody. A boat left
// behind floats.
void CheckMapObjects(Findings& out) {
  for (const Maps::Tiles& tile : world.GetAllTiles()) {
    if (tile.GetObject() == MP2::OBJ_MONSTER && !Army::Troop(tile).isValid())
      out.Add("tile ", tile.GetIndex(), ": a monster of ", tile.GetMonsterCount(), " creatures of kind ",
              int(tile.GetQuantity3()));
    // Covers boats that lie on the map as objects; one under sail is checked through its hero in
    // CheckHeroes.
    if (tile.GetObject() == MP2::OBJ_BOAT && tile.GetGround() != Maps::Ground::WATER)
      out.Add("tile ", tile.GetIndex(), ": a boat on land");
  }
}

void CheckCastles(std::uint8_t players, Findings& out) {
  for (const auto& entry : world.GetCastles()) {
    const Castle& castle = *entry;
    const std::string name = Describe(castle);
    const std::uint32_t color = castle.GetColor();
    // A castle without an owner skips the kingdom checks, but its gate, guest and army are still
    // checked below.
    if (color != Color::NONE) {
      if (!isPlayerColor(color, players)) {
        out.Add(name, ": colour ", color, " is no player's");
      } else {
        const Kingdom& kingdom = world.GetKingdom(color);
        if (!kingdom.Modes(Kingdom::INGAME))
          out.Add(name, ": flies the flag of ", Color::String(color), ", which is out of the game");
        const auto listed = std::count(kingdom.GetCastles().begin(), kingdom.GetCastles().end(), &castle);
        if (listed != 1) out.Add(name, ": listed ", listed, " times by ", Color::String(color));
      }
    }

    const std::int32_t index = castle.GetIndex();
    if (!Maps::isValidAbsIndex(index)) {
      out.Add(name, ": its gate is off the map");
      // Without a valid gate there is no tile to look at; the guest and army checks are skipped
      // too.
      continue;
    }
    const std::uint8_t object = world.GetTiles(index).GetObject();
    const Heroes* guest = world.GetHeroTable().GetGuest(castle);
    // A hero in the gate covers the castle's own object, so the castle is looked for in what that
    // hero would leave behind. If no hero is found here, CheckHeroes deals with the marked tile.
    if (object == MP2::OBJ_HEROES) {
      const Heroes* at_gate = world.GetHeroTable().GetHeroAt(index);
      if (at_gate != nullptr && at_gate->GetSaveObject() != MP2::OBJ_CASTLE)
        out.Add(name, ": the hero in its gate would leave object ", int(at_gate->GetSaveObject()), " behind");
    } else if (object != MP2::OBJ_CASTLE) {
      out.Add(name, ": its gate holds object ", int(object));
    }
    // Holds for castles without an owner too: a guest with a player's colour is a finding there.
    if (guest != nullptr && guest->GetColor() != color)
      out.Add(name, ": of ", Color::String(color), " has a guest of ", Color::String(guest->GetColor()));
    CheckArmy(castle.GetArmy(), name, out);
  }
}

// Each of a kingdom's heroes or castles stands in the world's own table and has the kingdom's colour.
template <typename Listed, typename Table>
void CheckListed(const Listed& listed, const Table& table, std::uint8_t color, const std::string& name,
                 const char* unknown, Findings& out) {
  for (const auto* item : listed) {
    // Looks the pointer up by address and reads nothing through it. Only a known item is asked for
    // its colour, so a pointer to a destroyed hero or castle is reported without being followed.
    const bool known =
        std::any_of(table.begin(), table.end(), [item](const auto& entry) { return entry.get() == item; });
    if (!known)
      out.Add(name, ": lists ", unknown);
    else if (item->GetColor() != color)
      out.Add(name, ": lists ", Describe(*item), " of ", Color::String(item->GetColor()));
  }
}

void CheckKingdoms(std::uint8_t players, Findings& out) {
  const HeroTable& heroes = world.GetHeroTable();
  const CastleList& castles = world.GetCastles();
  for (std::uint32_t slot = 0; slot < KingdomTable::kSlots; ++slot) {
    // Each slot stands for one colour bit: slot 0 is colour 1, slot 3 is colour 8.
    const std::uint8_t color = static_cast<std::uint8_t>(1u << slot);
    const Kingdom& kingdom = world.GetKingdom(color);
    const bool player = isPlayerColor(color, players);
    const std::string name = player ? Color::String(color) : std::string("the neutral kingdom");
    if (player && kingdom.GetColor() != color) out.Add(name, ": the kingdom has colour ", int(kingdom.GetColor()));
    // A colour that nobody plays, or whose kingdom has left the game, must have both lists empty;
    // one leftover hero or castle is enough for a finding.
    if ((!player || !kingdom.Modes(Kingdom::INGAME)) && (!kingdom.GetHeroes().empty() || !kingdom.GetCastles().empty()))
      out.Add(name, ": out of the game, but holds ", kingdom.GetHeroes().size(), " heroes and ",
              kingdom.GetCastles().size(), " castles");

    CheckListed(kingdom.GetHeroes(), heroes, color, name, "a hero of no table", out);
    if (kingdom.GetHeroes().size() > Kingdom::GetHeroLimit())
      out.Add(name, ": ", kingdom.GetHeroes().size(), " heroes, more than ", int(Kingdom::GetHeroLimit()));
    CheckListed(kingdom.GetCastles(), castles, color, name, "a castle of no map", out);

    const Funds& funds = kingdom.GetFunds();
    if (funds.wood < 0 || funds.mercury < 0 || funds.ore < 0 || funds.sulfur < 0 || funds.crystal < 0 ||
        funds.gems < 0 || funds.gold < 0)
      out.Add(name, ": negative funds ", funds.String());
  }
}

void CheckCapturedObjects(std::uint8_t players, Findings& out) {
  for (const auto& [index, capture] : world.GetCapturedObjects()) {
    if (!Maps::isValidAbsIndex(index)) {
      out.Add("captured object at index ", index, ": off the map");
      continue;
    }
    // A hero visiting the object hides it on the tile, so the comparison takes the object beneath
    // the hero.
    const std::uint8_t object = world.GetTiles(index).ObjectUnderHero();
    if (object != capture.object)
      out.Add("captured object at index ", index, ": object ", capture.object, " was taken, the tile holds ",
              int(object));
    // The owner is recorded twice, in the castle and in the capture, and both must name the same
    // colour.
    if (const Castle* castle = world.GetCastle(index);
        capture.object == MP2::OBJ_CASTLE && castle != nullptr && castle->GetColor() != capture.color)
      out.Add(Describe(*castle), ": of ", Color::String(castle->GetColor()), ", but taken by ",
              Color::String(capture.color));
    // An object held by nobody has no kingdom to check, but its kind has already been compared
    // with the tile above.
    if (capture.color == Color::NONE) continue;
    if (!isPlayerColor(capture.color, players))
      out.Add("captured object at index ", index, ": colour ", capture.color, " is no player's");
    else if (!world.GetKingdom(capture.color).Modes(Kingdom::INGAME))
      out.Add("captured object at index ", index, ": held by ", Color::String(capture.color),
              ", which is out of the game");
  }
}
}  // namespace

std::vector<std::string> Soak::CheckWorld() {
  Findings out;
  const std::uint8_t players = PlayerColors();
  CheckCalendar(out);
  CheckHeroes(players, out);
  CheckMapObjects(out);
  CheckCastles(players, out);
  CheckKingdoms(players, out);
  CheckCapturedObjects(players, out);
  return out.Take();
}
