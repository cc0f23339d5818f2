/*
 * Runs the visits that teach a hero something: primary skills, a secondary skill or experience.
 * The small functions at the top hold the rules, such as price, level needed and what may be
 * learned, while the ActOn handlers add sounds, texts and questions around them. A typical handler
 * checks the hero's visit mark, refuses with a message if it is there, and otherwise gives the
 * gift and sets the mark. The mark is what limits a gift to one time, so a path that gives without
 * marking would allow it again.
 */
#include "actions/skill_objects.h"

#include <array>
#include <string>

#include "actions/action_effects.h"
#include "actions/object_actions.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialogs/action_dialogs.h"
#include "dialogs/picture_message.h"
#include "dialogs/skill_info.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// The Tree of Knowledge's price codes.
constexpr std::uint8_t kTreeGemsCode = 10;
constexpr std::uint8_t kTreeGoldCode = 20;
// These amounts are also written out in the texts of ActOnTreeOfKnowledge, so a change here needs
// the same change there. The gems code and the gems amount are both 10 but are independent; the
// gold code 20 stands for 2000 gold.
constexpr std::int32_t kTreeGems = 10;
constexpr std::int32_t kTreeGold = 2000;

// Xanadu's level by the hero's Diplomacy: none, Basic, Advanced, Expert.
constexpr std::array<std::uint8_t, 4> kXanaduLevels = {10, 8, 6, 4};

constexpr std::uint16_t kExperienceSprite = 4;

// One row per teaching site. The texts are stored untranslated, which lets the table be constexpr,
// and ActOnPrimarySkillObject passes them through the translation when it shows them.
struct PrimarySkillObject {
  std::uint8_t object;
  Skill::Primary::skill_t skill;
  const char* gain;
  const char* refusal;
};

// clang-format off
constexpr PrimarySkillObject kPrimarySkillObjects[] = {
  {MP2::OBJ_FORT, Skill::Primary::DEFENSE,
   "The soldiers living in the fort teach you a few new defensive tricks.",
   "\"I'm sorry sir,\" The leader of the soldiers says, \"but you already know everything we have to teach.\""},
  {MP2::OBJ_STANDINGSTONES, Skill::Primary::POWER,
   "You've found a group of Druids worshipping at one of their strange stone edifices. Silently, they teach you new ways to cast spells.",
   "You've found a group of Druids worshipping at one of their strange stone edifices. Silently, the Druids turn you away, indicating they have nothing new to teach you."},
  {MP2::OBJ_WITCHDOCTORSHUT, Skill::Primary::KNOWLEDGE,
   "An Orcish witch doctor living in the hut deepens your knowledge of magic by showing you how to cast stones, read portents, and decipher the intricacies of chicken entrails.",
   "\"Go 'way!\", the witch doctor barks, \"you know all I know.\""},
  {MP2::OBJ_MERCENARYCAMP, Skill::Primary::ATTACK,
   "You've come upon a mercenary camp practicing their tactics. The mercenaries welcome you and your troops and invite you to train with them.",
   "You've come upon a mercenary camp practicing their tactics. \"You're too advanced for us,\" the mercenary captain says. \"We can teach nothing more.\""},
};
// clang-format on

const PrimarySkillObject* FindPrimarySkillObject(std::uint8_t object) {
  // The result points into the constant table, so it stays valid for the whole run and nobody has
  // to free it.
  for (const PrimarySkillObject& row : kPrimarySkillObjects)
    if (row.object == object) return &row;
  return nullptr;
}

void Message(const std::string& header, const std::string& text) {
  Dialog::TextMessage(header, text, Font::NORMAL, Answer::OK);
}

// Returns the button pressed, which matters only for the paid offer; the free lesson has just an
// OK button and ignores it.
std::uint16_t TreeMessage(const std::string& header, const std::string& text, std::uint16_t buttons) {
  return Dialog::SpriteMessage(header, text, AGG::GetICN(ICN::EXPMRL, kExperienceSprite), buttons);
}

}  // namespace

Skill::Primary::skill_t ObjectPrimarySkill(std::uint8_t object) {
  const PrimarySkillObject* row = FindPrimarySkillObject(object);
  return row ? row->skill : Skill::Primary::UNKNOWN;
}

// Quantity2 of the tile carries the price code: 10 gives 10 gems, 20 gives 2000 gold. Any other
// value gives empty funds, which ActOnTreeOfKnowledge treats as a free lesson.
Funds TreeOfKnowledgePrice(const Maps::Tiles& tile) {
  switch (tile.GetQuantity2()) {
    case kTreeGemsCode:
      return Funds(Resource::GEMS, kTreeGems);
    case kTreeGoldCode:
      return Funds(Resource::GOLD, kTreeGold);
    default:
      return {};
  }
}

// The gap between the hero's experience and the threshold for the current level: with a threshold
// of 2000 and 1700 gathered it is 300. The result is unsigned, so the hero's experience must not
// be above the threshold.
std::uint32_t TreeOfKnowledgeExperience(const Heroes& hero) {
  return Heroes::ExperienceForLevel(hero.GetLevel()) - hero.GetExperience();
}

// Diplomacy levels 0 to 3 index the table directly, and anything higher gets the last entry, 4,
// instead of reading past the end.
std::uint8_t XanaduLevelNeeded(std::uint8_t diplomacy) {
  return diplomacy < kXanaduLevels.size() ? kXanaduLevels[diplomacy] : kXanaduLevels.back();
}

// A level 7 hero with Advanced Diplomacy needs level 6 and enters; with Basic the need is 8 and
// the butler refuses.
bool MayEnterXanadu(const Heroes& hero) {
  return hero.GetLevel() >= XanaduLevelNeeded(hero.GetSecondarySkillLevel(Skill::Secondary::DIPLOMACY));
}

// Neither the level nor the visit mark is checked here, so the caller must test both beforehand
// and set the mark itself.
void TrainAtXanadu(Heroes& hero) {
  for (const Skill::Primary::skill_t skill :
       {Skill::Primary::ATTACK, Skill::Primary::DEFENSE, Skill::Primary::KNOWLEDGE, Skill::Primary::POWER})
    hero.RaisePrimarySkill(skill);
}

// The tile stores only which skill is taught; the level is fixed at Basic.
Skill::Secondary WitchHutSkill(const Maps::Tiles& tile) {
  return Skill::Secondary(tile.GetQuantity1(), Skill::Level::BASIC);
}

// ActOnWitchsHut tests these same three conditions one by one, because each failure has its own
// outcome there. A change to the rule has to be made in both places.
bool MayLearnAtWitchHut(const Heroes& hero, const Skill::Secondary& skill) {
  return skill.isValid() && !hero.isSecondarySkillsFull() && !hero.isSkillLearned(skill.GetSkill());
}

void ActOnArena(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  // The mark is looked up by object code, whereas the tree, Xanadu, the gazebo and the primary
  // skill sites look it up by tile.
  if (hero.isVisited(object, Visit::LOCAL)) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(MP2::String(object), _("The Arena guards turn you away."));
    return;
  }
  // The mark is set before the choice opens, and the chosen skill goes straight to
  // RaisePrimarySkill, so there is no way to decline and keep the visit for later.
  hero.SetVisited(dst, Visit::LOCAL);
  PlayVisitSound(object, M82::TREASURE);
  hero.RaisePrimarySkill(Dialog::ArenaSkillChoice());
}

void ActOnTreeOfKnowledge(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::string header = MP2::String(object);
  if (hero.isVisited(world.GetTiles(dst), Visit::LOCAL)) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(header, _("Upon your approach, the tree opens its eyes in delight. \"It is good to see you, my student. I "
                      "hope my teachings have helped you.\""));
    return;
  }
  const Funds price = TreeOfKnowledgePrice(world.GetTiles(dst));
  // Only selects the wording. It is false for a free tree as well as for gems, so the free case
  // has to be sorted out first or that tree would ask for 10 gems.
  const bool gold = price.gold != 0;
  if (!price.GetValidItems()) {
    TreeMessage(header,
                _("Upon your approach, the tree opens its eyes in delight. \"Ahh, an adventurer! Allow me to teach "
                  "you a little of what I have learned over the ages.\""),
                Answer::OK);
  } else if (!world.GetKingdom(hero.GetColor()).CanAfford(price)) {
    // Being short of funds leaves no mark, so the hero can return with the price.
    Message(header, std::string(_("Tears brim in the eyes of the tree.")) + " " +
                        (gold ? _("\"I need 2000 gold.\"") : _("\"I need 10 gems.\"")) + " " +
                        _("it whispers. (sniff) \"Well, come back when you can pay me.\""));
    return;
  } else {
    const std::string offer = gold ? _("\"Ahh, an adventurer! I will be happy to teach you a little of what I have "
                                       "learned over the ages for a mere 2000 gold.\"")
                                   : _("\"Ahh, an adventurer! I will be happy to teach you a little of what I have "
                                       "learned over the ages for a mere 10 gems.\"");
    const std::string text = std::string(_("Upon your approach, the tree opens its eyes in delight.")) + " " + offer +
                             " " + _("(Just bury it around my roots.)");
    // Declining costs nothing and leaves no mark either, so the offer stands for a later visit.
    if (TreeMessage(header, text, Answer::YES | Answer::NO) != Answer::YES) return;
    world.GetKingdom(hero.GetColor()).SpendFunds(price);
  }
  // The free and the paid lesson meet here; every refusal has already returned.
  hero.SetVisited(dst, Visit::LOCAL);
  hero.AddExperience(TreeOfKnowledgeExperience(hero));
}

void ActOnXanadu(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const std::string header = MP2::String(object);
  if (hero.isVisited(world.GetTiles(dst), Visit::LOCAL)) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(header, _("Recognizing you, the butler refuses to admit you. \"The master,\" he says, \"will not see the "
                      "same student twice.\""));
    return;
  }
  // This refusal sets no mark, so the hero may try again after gaining levels or Diplomacy.
  if (!MayEnterXanadu(hero)) {
    PlayVisitSound(object, M82::OSK2MINE);
    Message(header, _("The butler opens the door and looks you up and down. \"You are neither famous nor diplomatic "
                      "enough to be admitted to see my master,\" he sniffs. \"Come back when you think yourself "
                      "worthy.\""));
    return;
  }
  PlayVisitSound(object, M82::TREASURE);
  Message(header, _("The butler admits you to see the master of the house. He trains you in the four skills a hero "
                    "should know."));
  TrainAtXanadu(hero);
  hero.SetVisited(dst, Visit::LOCAL);
}

void ActOnPrimarySkillObject(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  const PrimarySkillObject* row = FindPrimarySkillObject(object);
  // Codes outside the table do nothing; without this test the row would be dereferenced as null
  // below.
  if (!row) return;
  const std::string header = MP2::String(object);
  if (hero.isVisited(world.GetTiles(dst), Visit::LOCAL)) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(header, _(row->refusal));
    return;
  }
  PlayVisitSound(object, M82::TREASURE);
  hero.RaisePrimarySkill(row->skill);
  hero.SetVisited(dst, Visit::LOCAL);
  Dialog::PrimarySkillInfo(header, _(row->gain), row->skill);
  // The visit check above goes by tile, so the object's other tiles need the mark as well, or the
  // hero could train again from one of them.
  hero.SetVisitedWideObject(dst, object, Visit::LOCAL);
}

void ActOnWitchsHut(Heroes& hero, std::uint8_t, std::int32_t dst) {
  const Skill::Secondary skill = WitchHutSkill(world.GetTiles(dst));
  // A hut whose tile holds no valid skill shows no message, yet it still gets its mark at the end.
  if (skill.isValid()) {
    const std::string header = _("Witch's Hut");
    const char* name = Skill::Secondary::String(skill.GetSkill());
    std::string opening =
        _("You approach the hut and observe a witch inside studying an ancient tome on %{skill}.\n \n");
    String::Replace(opening, "%{skill}", name);
    // Full skills are tested first, so a hero who has no room and already knows this skill gets
    // the harsher answer.
    if (hero.isSecondarySkillsFull()) {
      Message(header, opening + _("As you approach, she turns and focuses her one glass eye on you.\n\"You already "
                                  "know everything you deserve to learn!\" the witch screeches. \"NOW GET OUT OF MY "
                                  "HOUSE!\""));
    } else if (hero.isSkillLearned(skill.GetSkill())) {
      Message(header, opening + _("As you approach, she turns and speaks.\n\"You already know that which I would "
                                  "teach you. I can help you no further.\""));
    } else {
      hero.LearnSecondarySkill(skill);
      std::string text =
          _("An ancient and immortal witch living in a hut with bird's legs for stilts teaches you %{skill} for her "
            "own inscrutable purposes.");
      String::Replace(text, "%{skill}", name);
      Dialog::SecondarySkillInfo(header, text, skill, true);
    }
  }
  // The mark is set whatever the outcome and is not read in this handler. A second visit runs the
  // tests again, and the skill learned the first time is what stops it from being taught twice.
  hero.SetVisited(dst, Visit::GLOBAL);
}

void ActOnGazebo(Heroes& hero, std::uint8_t object, std::int32_t dst) {
  if (object != MP2::OBJ_GAZEBO) return;
  const std::string header = MP2::String(object);
  if (hero.isVisited(world.GetTiles(dst), Visit::LOCAL)) {
    PlayVisitSound(object, M82::RSBRYFZL);
    Message(header, _("An old Knight appears on the steps of the gazebo. \"I am sorry, my liege, I have taught you "
                      "all I can.\""));
    return;
  }
  PlayVisitSound(object, M82::EXPERNCE);
  // The message and the gift use the same constant, so the amount shown is the amount passed to
  // AddExperience.
  ShowExperienceMessage(header,
                        _("An old Knight appears on the steps of the gazebo. \"My liege, I will teach you all that I "
                          "know to aid you in your travels.\""),
                        kGazeboExperience, Answer::OK);
  hero.SetVisited(dst, Visit::LOCAL);
  hero.AddExperience(kGazeboExperience);
}
