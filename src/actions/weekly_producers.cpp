/*
 * Pays the weekly stock of water wheels, windmills, lean-tos and magic gardens to the kingdom of a
 * visiting hero. The stock lives in two quantity bytes of the map tile, which one function reads
 * and another reads and then clears. A visit takes the stock first and then works on the returned
 * copy, so the tile is already empty while the sound and dialog run.
 */
#include "actions/weekly_producers.h"

#include <string>

#include "actions/action_effects.h"
#include "actions/object_actions.h"
#include "actions/treasure.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/message_dialog.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// One object's dialog texts. They stay untranslated in the table and pass through _() when shown,
// so the language chosen at that moment applies.
struct ProducerTexts {
  std::uint8_t object;
  const char* stocked;
  const char* empty;
};

// clang-format off
constexpr ProducerTexts kTexts[] = {
  {MP2::OBJ_WATERWHEEL,
   "The keeper of the mill announces:\n\"Milord, I have been working very hard to provide you with this gold, come back next week for more.\"",
   "The keeper of the mill announces:\n\"Milord, I am sorry, there is no gold currently available. Please try again next week.\""},
  {MP2::OBJ_WINDMILL,
   "The keeper of the mill announces:\n\"Milord, I have been working very hard to provide you with these resources, come back next week for more.\"",
   "The keeper of the mill announces:\n\"Milord, I am sorry, there are no resources currently available. Please try again next week.\""},
  {MP2::OBJ_LEANTO,
   "You've found an abandoned lean-to.\nPoking about, you discover some resources hidden nearby.",
   "The lean-to is long abandoned. There is nothing of value here."},
  {MP2::OBJ_MAGICGARDEN,
   "You catch a leprechaun foolishly sleeping amidst a cluster of magic mushrooms.\nIn exchange for his freedom, he guides you to a small pot filled with precious things.",
   "You've found a magic garden, the kind of place that leprechauns and faeries like to cavort in, but there is no one here today.\nPerhaps you should try again next week."},
};
// clang-format on

}  // namespace

Funds WeeklyProducerStock(const Maps::Tiles& tile) { return ResourceFunds(tile.GetQuantity1(), tile.GetQuantity2()); }

Funds TakeWeeklyProducerStock(Maps::Tiles& tile) {
  // The copy must be made before the bytes are cleared. A gold stock of amount 5 returns 500 gold,
  // and a second call finds amount 0.
  const Funds stock = WeeklyProducerStock(tile);
  tile.SetQuantity1(0);
  tile.SetQuantity2(0);
  return stock;
}

void ActOnWeeklyProducer(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  Maps::Tiles& tile = world.GetTiles(dst);
  const Funds stock = TakeWeeklyProducerStock(tile);
  // Null for an object without a row; such an object still pays, but shows no dialog.
  const ProducerTexts* texts = FindObjectRow(kTexts, object);
  if (stock.GetValidItems()) {
    PlayVisitSound(object, M82::TREASURE);
    world.GetKingdom(hero.GetColor()).AddFunds(stock);
    if (texts) Dialog::FundsMessage("", _(texts->stocked), stock, Answer::OK);
  } else if (texts) {
    Dialog::TextMessage("", _(texts->empty), Font::NORMAL, Answer::OK);
  }
  // Marked on both paths, so finding the producer empty counts as a visit too.
  hero.SetVisited(dst, Visit::GLOBAL);
}
