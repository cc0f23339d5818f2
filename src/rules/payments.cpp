/*
 * Answers what things cost and what they earn per day from two constant tables searched by text
 * key. Payments functions look up a fixed key directly. Mine and artifact incomes take two steps:
 * an id is mapped to a key, then the key to a row of amounts, which becomes a Funds. Building
 * prices are the exception and come from BuildingTile. Nothing here changes at run time, so calls
 * may come in any order.
 */
#include "rules/payments.h"

#include <cstring>
#include <span>

#include "config/settings.h"
#include "rules/artifact.h"
#include "rules/building.h"
#include "rules/race.h"
#include "town/building_tile.h"

namespace {
// clang-format off
constexpr price_entry_t kPayments[] = {
  // key                            gold  wood mercury ore sulfur crystal gems
  {"buy_boat",                     {1000, 10,  0,      0,  0,     0,      0}},
  {"buy_spell_book",               {500,  0,   0,      0,  0,     0,      0}},
  {"buy_spell_book_from_shrine1",  {1250, 0,   0,      0,  0,     0,      0}},
  {"buy_spell_book_from_shrine2",  {1000, 0,   0,      0,  0,     0,      0}},
  {"buy_spell_book_from_shrine3",  {750,  0,   0,      0,  0,     0,      0}},
  {"recruit_hero",                 {2500, 0,   0,      0,  0,     0,      0}},
  {"recruit_level",                {500,  0,   0,      0,  0,     0,      0}},
  {nullptr,                        {0,    0,   0,      0,  0,     0,      0}},
};

// The row with the null key must stay last, because Lookup gets no length and stops only there.
// Its zero amounts are also what a misspelled key yields, without any error.
constexpr price_entry_t kProfits[] = {
  // key                            gold   wood mercury ore sulfur crystal gems
  {"castle",                       {1000,  0,   0,      0,  0,     0,      0}},
  {"town",                         {250,   0,   0,      0,  0,     0,      0}},
  {"statue",                       {250,   0,   0,      0,  0,     0,      0}},
  {"dungeon",                      {500,   0,   0,      0,  0,     0,      0}},
  {"sawmill",                      {0,     2,   0,      0,  0,     0,      0}},
  {"alchemylab",                   {0,     0,   1,      0,  0,     0,      0}},
  {"mine_ore",                     {0,     0,   0,      2,  0,     0,      0}},
  {"mine_sulfur",                  {0,     0,   0,      0,  1,     0,      0}},
  {"mine_crystal",                 {0,     0,   0,      0,  0,     1,      0}},
  {"mine_gems",                    {0,     0,   0,      0,  0,     0,      1}},
  {"mine_gold",                    {1000,  0,   0,      0,  0,     0,      0}},
  {"ultimate_golden_goose",        {10000, 0,   0,      0,  0,     0,      0}},
  {"tax_lien",                     {250,   0,   0,      0,  0,     0,      0}},
  {"endless_sack_gold",            {1000,  0,   0,      0,  0,     0,      0}},
  {"endless_bag_gold",             {750,   0,   0,      0,  0,     0,      0}},
  {"endless_purse_gold",           {500,   0,   0,      0,  0,     0,      0}},
  {"endless_cord_wood",            {0,     1,   0,      0,  0,     0,      0}},
  {"endless_vial_mercury",         {0,     0,   1,      0,  0,     0,      0}},
  {"endless_cart_ore",             {0,     0,   0,      1,  0,     0,      0}},
  {"endless_pouch_sulfur",         {0,     0,   0,      0,  1,     0,      0}},
  {"endless_pouch_crystal",        {0,     0,   0,      0,  0,     1,      0}},
  {"endless_pouch_gems",           {0,     0,   0,      0,  0,     0,      1}},
  {nullptr,                        {0,     0,   0,      0,  0,     0,      0}},
};

// Links a resource or artifact id to the key of its row in kProfits.
struct KeyRow {
  std::uint32_t value;
  const char* key;
};

// Row order is free, since FindKey compares values. Each key must match its kProfits spelling
// exactly, or the mine earns nothing.
constexpr KeyRow kMines[] = {
  {Resource::WOOD,                     "sawmill"},
  {Resource::MERCURY,                  "alchemylab"},
  {Resource::ORE,                      "mine_ore"},
  {Resource::SULFUR,                   "mine_sulfur"},
  {Resource::CRYSTAL,                  "mine_crystal"},
  {Resource::GEMS,                     "mine_gems"},
  {Resource::GOLD,                     "mine_gold"},
};

// An artifact earns a daily income only if it has a row here and its key has one in kProfits.
constexpr KeyRow kArtifacts[] = {
  {Artifact::GOLDEN_GOOSE,             "ultimate_golden_goose"},
  {Artifact::ENDLESS_SACK_OF_GOLD,     "endless_sack_gold"},
  {Artifact::ENDLESS_BAG_OF_GOLD,      "endless_bag_gold"},
  {Artifact::ENDLESS_PURSE_OF_GOLD,    "endless_purse_gold"},
  {Artifact::TAX_LIEN,                 "tax_lien"},
  {Artifact::ENDLESS_POUCH_OF_SULFUR,  "endless_pouch_sulfur"},
  {Artifact::ENDLESS_VIAL_OF_MERCURY,  "endless_vial_mercury"},
  {Artifact::ENDLESS_POUCH_OF_GEMS,    "endless_pouch_gems"},
  {Artifact::ENDLESS_CORD_OF_WOOD,     "endless_cord_wood"},
  {Artifact::ENDLESS_CART_OF_ORE,      "endless_cart_ore"},
  {Artifact::ENDLESS_POUCH_OF_CRYSTAL, "endless_pouch_crystal"},
};
// clang-format on

// The row of the key, or the terminating row when no row holds it.
const price_t& Lookup(const price_entry_t* table, const char* key) {
  // The row's own key is tested first, so strcmp never receives the terminator's null. A null
  // search key matches no row and walks on to the terminator.
  const price_entry_t* row = table;
  while (row->key && (!key || std::strcmp(row->key, key) != 0)) ++row;
  // The reference stays valid after the call because both tables have static storage.
  return row->cost;
}

Funds Profit(const char* key) { return Funds(Lookup(kProfits, key)); }

// Returns null when the value has no row; the callers test for that and return a default Funds
// instead.
const char* FindKey(std::span<const KeyRow> rows, std::uint32_t value) {
  for (const KeyRow& row : rows)
    if (row.value == value) return row.key;
  return nullptr;
}
}  // namespace

// A shrine's book gets cheaper as its level rises: 1250, 1000, then 750 gold. Level 0 and anything
// above 3 fall to the default, 500 gold.
Funds Payments::BuySpellBook(std::uint8_t shrine) {
  switch (shrine) {
    case 1:
      return Funds(Lookup(kPayments, "buy_spell_book_from_shrine1"));
    case 2:
      return Funds(Lookup(kPayments, "buy_spell_book_from_shrine2"));
    case 3:
      return Funds(Lookup(kPayments, "buy_spell_book_from_shrine3"));
    default:
      return Funds(Lookup(kPayments, "buy_spell_book"));
  }
}

Funds Payments::BuyBoat() { return Funds(Lookup(kPayments, "buy_boat")); }

// With the setting on, each level above the first adds 500 gold: level 5 costs 2500 + 4 * 500 =
// 4500. With it off, every hero costs 2500.
Funds Payments::RecruitHero(std::uint8_t level) {
  Funds result(Lookup(kPayments, "recruit_hero"));
  // The level test also protects the subtraction below: at level 0, level - 1u would wrap around
  // to a huge factor.
  if (!Settings::Get().ExtHeroesRecruitCostByLevel() || level <= 1) return result;
  // Zero entries add nothing, so the whole row can be added at once.
  return result + Funds(Lookup(kPayments, "recruit_level")) * (level - 1u);
}

// Note the swapped arguments: GetCost takes the building first, then the race.
Funds Payments::BuyBuilding(std::uint8_t race, std::uint32_t building) { return BuildingTile::GetCost(building, race); }

void Payments::UpdateStats(const std::string&) {}

Funds Profits::FromMine(std::uint8_t resource) {
  const char* key = FindKey(kMines, resource);
  // A resource without a row in kMines ends here and never reaches the price table.
  return key ? Profit(key) : Funds();
}

Funds Profits::FromArtifact(std::uint8_t artifact) {
  const char* key = FindKey(kArtifacts, artifact);
  return key ? Profit(key) : Funds();
}

// The building is compared as one whole value, so pass a single building per call and add up the
// results.
Funds Profits::FromBuilding(std::uint32_t building, std::uint8_t race) {
  switch (building) {
    case BUILD_CASTLE:
      return Profit("castle");
    // The tent earns the "town" row, 250 gold, against 1000 for a castle.
    case BUILD_TENT:
      return Profit("town");
    case BUILD_STATUE:
      return Profit("statue");
    // The same building value exists for other races, but only the Warlock's pays: 500 gold a day.
    case BUILD_SPEC:
      return race == Race::WARLOCK ? Profit("dungeon") : Funds();
    default:
      return Funds();
  }
}

void Profits::UpdateStats(const std::string&) {}
