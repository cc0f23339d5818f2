/*
 * Carries out a hero's visit to the map objects that deal in magic: the spring and the well set
 * the hero's spell points, the pyramid and the shrines add a spell to the book. Each ActOn handler
 * picks one outcome from a chain of tests, plays its sound, shows its text and writes the visit
 * mark. The order of the tests decides which refusal the player reads. The small rule functions
 * take no part in dialogs, and the handlers ask them before changing the hero.
 */
#include "actions/spell_objects.h"

#include <string>

#include "actions/action_effects.h"
#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "battle/run_battle.h"
#include "config/settings.h"
#include "dialogs/picture_message.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/skill.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

constexpr std::uint8_t kPyramidBadLuck = 2;

// Both strings are kept untranslated and go through _() only when a shrine is visited, since the
// table is built at compile time.
struct ShrineTexts {
  const char* title;
  const char* opening;
};

// By the spell's level, 1 to 3.
// clang-format off
constexpr ShrineTexts kShrines[] = {
  {"Shrine of the 1st Circle",
   "You come across a small shrine attended by a group of novice acolytes.\nIn exchange for your protection, they agree to teach you a simple spell - '%{spell}'."},
  {"Shrine of the 2nd Circle",
   "You come across an ornate shrine attended by a group of rotund friars.\nIn exchange for your protection, they agree to teach you a spell - '%{spell}'."},
  {"Shrine of the 3rd Circle",
   "You come across a lavish shrine attended by a group of high priests.\nIn exchange for your protection, they agree to teach you a sophisticated spell - '%{spell}'."},
};
// clang-format on

void Message(const std::string& header, const std::string& text) {
  Dialog::TextMessage(header, text, Font::NORMAL, Answer::OK);
}

}  // namespace

Spell ObjectSpell(const Maps::Tiles& tile) { return Spell(tile.GetQuantity1()); }

// Level 0, which ActOnShrine uses for an invalid spell, fails here. A level that passes can index
// kShrines as level - 1: 1 gives entry 0 and 3 gives entry 2.
bool isShrineCircle(std::uint8_t level) { return level >= 1 && level <= std::size(kShrines); }

// Tests for exactly 3, so a higher level would pass; ActOnShrine has turned such spells away
// through isShrineCircle before it asks.
bool HasShrineWisdom(const Heroes& hero, const Spell& spell) {
  return spell.Level() != 3 || hero.GetSecondarySkillLevel(Skill::Secondary::WISDOM) != Skill::Level::NONE;
}

bool HasPyramidWisdom(const Heroes& hero) {
  return hero.GetSecondarySkillLevel(Skill::Secondary::WISDOM) == Skill::Level::EXPERT;
}

// The doubling is done in int and then narrowed: a maximum of 150 gives 300. The largest maximum
// whose double still fits is 32767.
std::uint16_t SpringSpellPoints(const HeroBase& hero) {
  return static_cast<std::uint16_t>(2 * hero.GetMaxSpellPoints());
}

void MarkArtesianSpring(Heroes& hero, std::int32_t dst) {
  hero.SetVisited(dst, Visit::LOCAL);
  if (!Settings::Get().ExtWorldArtesianSpringSeparately())
    hero.SetVisitedWideObject(dst, MP2::OBJ_ARTESIANSPRING, Visit::LOCAL);
}

void ActOnArtesianSpring(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::string header = MP2::String(MP2::OBJ_ARTESIANSPRING);
  if (hero.isVisited(MP2::OBJ_ARTESIANSPRING, Visit::LOCAL)) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(header, _("The spring only refills once a week, and someone's already been here this week."));
  } else if (hero.GetSpellPoints() == SpringSpellPoints(hero)) {
    PlayVisitSound(object, M82::OSK2MINE);
    Message(header, _("A drink at the spring is supposed to give you twice your normal spell points, but you are "
                      "already at that level."));
  } else {
    PlayVisitSound(object, M82::TREASURE);
    hero.SetSpellPoints(SpringSpellPoints(hero));
    Message(header, _("A drink from the spring fills your blood with magic! You have twice your normal spell points "
                      "in reserve."));
    // Marked only after a drink. A hero turned away for having double points leaves no mark and
    // can come back once some are spent.
    MarkArtesianSpring(hero, dst);
  }
}

void ActOnMagicWell(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::string header = MP2::String(MP2::OBJ_MAGICWELL);
  const std::uint16_t max = hero.GetMaxSpellPoints();
  // Fullness is tested before the visit mark. With a maximum of 30, a hero who drinks and returns
  // at once reads that 30 is the maximum; only after spending some points does the second-drink
  // refusal appear.
  if (hero.GetSpellPoints() == max) {
    PlayVisitSound(object, M82::OSK2MINE);
    Message(header, _("A drink at the well is supposed to restore your spell points, but you are already at "
                      "maximum."));
  } else if (hero.isVisited(MP2::OBJ_MAGICWELL, Visit::LOCAL)) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(header, _("A second drink at the well in one day will not help you."));
  } else {
    PlayVisitSound(object, M82::TREASURE);
    hero.SetVisited(dst, Visit::LOCAL);
    hero.SetSpellPoints(max);
    Message(header, _("A drink from the well has restored your spell points to maximum."));
  }
}

void ActOnPyramid(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  if (object != MP2::OBJ_PYRAMID) return;
  Maps::Tiles& tile = world.GetTiles(dst);
  if (!tile.HasGuardians()) {
    AGG::PlaySound(M82::BADLUCK);
    ShowLuckMessage(MP2::String(object),
                    _("You come upon the pyramid of a great and ancient king.\nRoutine exploration reveals that the "
                      "pyramid is completely empty."),
                    false, kPyramidBadLuck);
    // Finding the pyramid empty sets the local mark as well as the global one; a won battle below
    // sets only the global one.
    hero.SetVisited(dst, Visit::LOCAL);
    hero.SetVisited(dst, Visit::GLOBAL);
    return;
  }

  PlayVisitSound(object, M82::EXPERNCE);
  if (Dialog::TextMessage("",
                          _("You come upon the pyramid of a great and ancient king.\nYou are tempted to search it for "
                            "treasure, but all the old stories warn of fearful curses and undead guardians.\nWill you "
                            "search?"),
                          Font::NORMAL, Answer::YES | Answer::NO) != Answer::YES)
    return;
  // The guardians are a temporary army built from the tile. After a defeat the function returns
  // before the spell, the reset and the visit mark, so the spell remains to be won.
  Army guardians;
  guardians.SetFromTile(tile);
  const Battle2::Outcome outcome = Battle2::RunBattle(hero.GetArmy(), guardians, dst);
  if (!outcome.isAttackerWinner()) {
    hero.ApplyBattleLoss(outcome, true, 0);
    return;
  }
  PlayVisitSound(MP2::OBJ_PYRAMID, M82::TREASURE);
  hero.AddExperience(outcome.GetAttackerExperience());
  // Read before ResetQuantity below, because the spell's id lies in the tile's quantities.
  const Spell spell = ObjectSpell(tile);
  if (!hero.HasSpellBook()) {
    Message(MP2::String(object), _("Unfortunately, you have no Magic Book to record the spell with."));
  } else if (!HasPyramidWisdom(hero)) {
    Message(MP2::String(object), _("Unfortunately, you do not have the wisdom to understand the spell, and you are "
                                   "unable to learn it."));
  } else {
    Dialog::SpellMessage(spell.GetName(),
                         _("Upon defeating the monsters, you decipher an ancient glyph on the wall, telling the "
                           "secret of the spell."),
                         spell, true);
    hero.AddSpellToBook(spell);
  }
  // Reached after every victory, so a hero without a book or without Expert Wisdom uses up the
  // pyramid too.
  tile.ResetQuantity();
  hero.SetVisited(dst, Visit::GLOBAL);
}

void ActOnShrine(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const Spell spell = ObjectSpell(world.GetTiles(dst));
  const std::uint8_t level = spell.isValid() ? spell.Level() : 0;
  if (!isShrineCircle(level)) return;
  const ShrineTexts& texts = kShrines[level - 1];
  const std::string header = _(texts.title);
  std::string opening = _(texts.opening);
  String::Replace(opening, "%{spell}", spell.GetName());

  // The purchase may leave the hero without a book, so the next test asks again instead of being
  // an else of this one.
  if (!hero.HasSpellBook() && Settings::Get().ExtWorldBuySpellBookFromShrine()) hero.BuySpellBook(nullptr, level);
  if (!hero.HasSpellBook()) {
    PlayVisitSound(object, M82::OSK2MINE);
    Message(header, opening + _("\nUnfortunately, you have no Magic Book to record the spell with."));
  } else if (!HasShrineWisdom(hero, spell)) {
    PlayVisitSound(object, M82::OSK2MINE);
    Message(header, opening + _("\nUnfortunately, you do not have the wisdom to understand the spell, and you are "
                                "unable to learn it."));
  } else if (hero.HasSpell(spell, true)) {
    PlayVisitSound(object, M82::OSK2MINE);
    Message(header, opening + _("\nUnfortunately, you already have knowledge of this spell, so there is nothing more "
                                "for them to teach you."));
  } else {
    PlayVisitSound(object, M82::TREASURE);
    hero.AddSpellToBook(spell);
    Dialog::SpellMessage(header, opening, spell, true);
  }
  // Every outcome above marks the shrine, refusals included. The tile keeps its spell, so the
  // shrine can still teach other heroes.
  hero.SetVisited(dst, Visit::GLOBAL);
}
