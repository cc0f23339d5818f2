/*
 * Gives heroes the morale, luck, movement and other gains of temples, oases, fountains, idols,
 * stables and sirens. A visit mark on the hero decides whether an object still gives anything, and
 * the mark has to be read before the visit changes it. Morale and luck objects share one text
 * table format and MarkVisit, whereas stables and sirens return what happened so that their ActOn
 * functions can choose the words. No morale or luck value is stored here: the marks are set and
 * the dialogs announce the bonus.
 */
#include "actions/morale_luck_objects.h"

#include <string>

#include "actions/action_effects.h"
#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "rules/monster.h"
#include "world/mp2.h"
#include "world/world.h"

namespace {

// Granted once per LOCAL mark; the cavalry upgrade at the stables does not depend on it.
constexpr std::uint16_t kStablesMovePoints = 400;

// The texts of a morale or luck object: its gift and its refusal once the hero bears a mark of its kind.
struct GiftTexts {
  // The key FindObjectRow searches by, so a kind should appear once in each table.
  std::uint8_t object;
  // Both texts are kept untranslated in the constant table and go through the translation call
  // only when shown.
  const char* gift;
  const char* marked;
};

// clang-format off
constexpr GiftTexts kMoraleTexts[] = {
  {MP2::OBJ_BUOY,
   "Your men spot a navigational buoy, confirming that you are on course and increasing their morale.",
   "Your men spot a navigational buoy, confirming that you are on course."},
  {MP2::OBJ_OASIS,
   "A drink at the oasis fills your troops with strength and lifts their spirits.  You can travel a bit further "
   "today.",
   "The drink at the oasis is refreshing, but offers no further benefit. The oasis might help again if you fought a "
   "battle first."},
  {MP2::OBJ_TEMPLE,
   "A visit and a prayer at the temple raises the morale of your troops.",
   "It doesn't help to pray twice before a battle. Come back after you've fought."},
  {MP2::OBJ_WATERINGHOLE,
   "A drink at the watering hole fills your troops with strength and lifts their spirits. You can travel a bit "
   "further today.",
   "The drink at the watering hole is refreshing, but offers no further benefit. The watering hole might help again "
   "if you fought a battle first."},
};

// Kept apart from the morale table because ActOnLuckObject announces a fixed bonus of 1 and gives
// no movement.
constexpr GiftTexts kLuckTexts[] = {
  {MP2::OBJ_FAERIERING,
   "Upon entering the mystical faerie ring, your army gains luck for its next battle.",
   "You enter the faerie ring, but nothing happens."},
  {MP2::OBJ_FOUNTAIN,
   "As you drink the sweet water, you gain luck for your next battle.",
   "You drink from the enchanted fountain, but nothing happens."},
  {MP2::OBJ_IDOL,
   "You've found an ancient and weathered stone idol.\nKissing it is supposed to be lucky, so you do. The stone is "
   "very cold to the touch.",
   "You've found an ancient and weathered stone idol.\nIt is supposed to grant luck to visitors, but since the stars "
   "are already smiling upon you, it does nothing."},
  {MP2::OBJ_MERMAID,
   "The magical, soothing beauty of the Mermaids reaches you and your crew.\nJust for a moment, you forget your "
   "worries and bask in the beauty of the moment.\nThe mermaids charms bless you with increased luck for your next "
   "combat.",
   "The mermaids silently entice you to return later and be blessed again."},
};
// clang-format on

void Message(const std::string& header, const std::string& text) {
  Dialog::TextMessage(header, text, Font::NORMAL, Answer::OK);
}

}  // namespace

// Temple and buoy fall into the default, so they can share the oasis's path and simply add 0
// points.
std::uint16_t MoraleObjectMovePoints(std::uint8_t object) {
  switch (object) {
    case MP2::OBJ_OASIS:
      return 800;
    case MP2::OBJ_WATERINGHOLE:
      return 400;
    default:
      return 0;
  }
}

// Feeds the number in the morale dialog; VisitMoraleObject, which shows none, does not need it.
std::uint8_t MoraleObjectBonus(std::uint8_t object) { return object == MP2::OBJ_TEMPLE ? 2 : 1; }

// The test goes by object kind and the mark by tile: after one fountain, a second fountain gives
// nothing while the mark lasts. A false result leaves the hero unchanged.
bool MarkVisit(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  if (hero.isVisited(object, Visit::LOCAL)) return false;
  hero.SetVisited(dst, Visit::LOCAL);
  return true;
}

// Does not test for an earlier visit, so call it only after MarkVisit has returned true; otherwise
// the points would be added again.
void GiveMoraleObjectPoints(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  hero.AddMovePoints(MoraleObjectMovePoints(object));
  // Marks the object in its whole width, in addition to the single tile MarkVisit recorded, so
  // that its other tiles count as visited too.
  hero.SetVisitedWideObject(dst, object, Visit::LOCAL);
}

// The same two steps ActOnMoraleObject takes, without the sound and dialog it puts between them.
bool VisitMoraleObject(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  if (!MarkVisit(hero, object, dst)) return false;
  GiveMoraleObjectPoints(hero, object, dst);
  return true;
}

StablesVisit VisitStables(Heroes& hero, std::int32_t dst) {
  const Monster cavalry(Monster::CAVALRY);
  // Both answers are recorded before anything changes. Read afterwards, the mark would always be
  // set and the cavalry already upgraded, and the caller would pick the wrong text.
  const StablesVisit visit{hero.GetArmy().HasMonster(cavalry), hero.isVisited(MP2::OBJ_STABLES, Visit::LOCAL)};
  if (!visit.marked) {
    hero.SetVisited(dst, Visit::LOCAL);
    hero.AddMovePoints(kStablesMovePoints);
  }
  // Runs for a marked hero as well: one who returns with new cavalry gets the better horses but no
  // second 400 points.
  if (visit.cavalry) hero.GetArmy().UpgradeMonsters(cavalry);
  return visit;
}

// An empty result means an earlier visit, which differs from a visit that earned 0 experience. The
// amount is only returned, so the caller has to add it to the hero.
std::optional<std::uint32_t> VisitSirens(Heroes& hero, std::int32_t dst) {
  if (hero.isVisited(MP2::OBJ_SIRENS, Visit::GLOBAL)) return std::nullopt;
  // The troops are lost in this call, and what it returns is the experience for them; the mark set
  // next keeps both from happening again.
  const std::uint32_t experience = hero.GetArmy().ApplySirensLoss();
  hero.SetVisited(dst, Visit::GLOBAL);
  return experience;
}

void ActOnMoraleObject(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const GiftTexts* texts = FindObjectRow(kMoraleTexts, object);
  // An object without a row is left before MarkVisit, so it gets no mark.
  if (!texts) return;
  // MarkVisit both asks and marks, so it must be called once per visit; a second call would report
  // the hero as already marked.
  if (!MarkVisit(hero, object, dst)) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(MP2::String(object), _(texts->marked));
    return;
  }
  AGG::PlaySound(M82::GOODMRLE);
  ShowMoraleMessage(MP2::String(object), _(texts->gift), true, MoraleObjectBonus(object));
  // The movement points follow once the player has closed the dialog.
  GiveMoraleObjectPoints(hero, object, dst);
}

void ActOnLuckObject(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const GiftTexts* texts = FindObjectRow(kLuckTexts, object);
  if (!texts) return;
  // For luck objects the mark is the whole effect on the hero; no further step follows the dialog.
  if (!MarkVisit(hero, object, dst)) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(MP2::String(object), _(texts->marked));
    return;
  }
  AGG::PlaySound(M82::GOODLUCK);
  ShowLuckMessage(MP2::String(object), _(texts->gift), true, 1);
}

void ActOnStables(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  // The visit is already carried out here, so the text below describes the hero as it arrived, not
  // as it is now.
  const StablesVisit visit = VisitStables(hero, dst);
  std::string text;
  // The two flags give four texts. The case with both set must be tested first, or the cavalry
  // branch below would promise a new horse to a hero who has one.
  if (visit.cavalry && visit.marked)
    text =
        _("The head groom speaks to you, \"That is a fine looking horse you have. I am afraid we can give you no "
          "better, but the horses your cavalry are riding look to be of poor breeding stock. We have many trained "
          "war horses which would aid your riders greatly. I insist you take them.\"");
  else if (visit.cavalry)
    text =
        _("As you approach the stables, the head groom appears, leading a fine looking war horse. \"This steed "
          "will help speed you in your travels. Alas, he will grow tired in a week. You must also let me give "
          "better horses to your mounted soldiers, their horses look shoddy and weak.\"");
  else if (visit.marked)
    text =
        _("The head groom approaches you and speaks, \"You already have a fine horse, and have no inexperienced "
          "cavalry which might make use of our trained war horses.\"");
  else
    text =
        _("As you approach the stables, the head groom appears, leading a fine looking war horse. \"This steed "
          "will help speed you in your travels. Alas, his endurance will wane with a lot of heavy riding, and you "
          "must return for a fresh mount in a week. We also have many fine war horses which could benefit mounted "
          "soldiers, but you have none we can help.\"");
  // The sound follows the mark alone: a marked hero whose cavalry is upgraded still hears the one
  // for a repeated visit.
  PlayVisitSound(object, visit.marked ? M82::RSBRYFZL : M82::TREASURE);
  Message("", text);
}

void ActOnSirens(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::optional<std::uint32_t> experience = VisitSirens(hero, dst);
  // Tests whether there is a value, not whether it is above 0, so a first visit without experience
  // still tells the full story.
  if (!experience) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(MP2::String(object),
            _("As the sirens sing their eerie song, your small, determined army manages to overcome the urge to dive "
              "headlong into the sea."));
    return;
  }
  std::string text =
      _("You have your crew stop up their ears with wax before the sirens' eerie song has any chance of luring them to "
        "a watery grave. An eerie wailing song emanates from the sirens perched upon the rocks. Many of your crew fall "
        "under its spell, and dive into the water where they drown. You are now wiser for the visit, and gain %{exp} "
        "experience.");
  String::Replace(text, "%{exp}", static_cast<std::int32_t>(*experience));
  PlayVisitSound(object, M82::TREASURE);
  Message(MP2::String(object), text);
  // The one place where this visit's experience reaches the hero, as VisitSirens only returns it.
  hero.AddExperience(*experience);
}
