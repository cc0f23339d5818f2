/*
 * Lets heroes visit the places that teach skills or give experience, and checks the gain, the
 * price and the refusal of a second visit. The helpers bring a hero or the treasury to a known
 * state, then keys are queued in the order the dialogs ask for them and ActOnObject runs the
 * visit. Marks are kept at two levels: a hero carries the LOCAL ones, the kingdom the GLOBAL one
 * of the Witch Hut. The loops therefore clear marks, change the object or take a new hero for each
 * row.
 */
#include "actions/skill_objects.h"

#include <algorithm>
#include <array>

#include "action_fixture.h"
#include "actions/object_actions.h"
#include "game/hot_keys.h"

namespace {

// Blue, at the controls, visits the object at (6, 5).
class SkillObjects : public ActionTest {
 protected:
  // Experience without the level-up dialogs: the computer picks the skills.
  static void GrowTo(Heroes& hero, std::uint32_t experience) {
    // The experience difference is unsigned, so the target must not lie below what the hero has.
    // Control ends up human whatever it was before.
    Players::SetPlayerControl(hero.GetColor(), Game::CONTROL_AI);
    hero.AddExperience(experience - hero.GetExperience());
    Players::SetPlayerControl(hero.GetColor(), Game::CONTROL_HUMAN);
  }
  static void Treasury(const Funds& funds) {
    Kingdom& kingdom = world.GetKingdom(Color::BLUE);
    // Everything is spent first, so the treasury ends up holding exactly the given funds.
    kingdom.SpendFunds(kingdom.GetFunds());
    kingdom.AddFunds(funds);
  }
  static int Known(const Heroes& hero) {
    // Entries that are not valid skills do not count as known.
    const SecondarySkillList& skills = hero.GetSecondarySkills();
    return static_cast<int>(
        std::count_if(skills.begin(), skills.end(), [](const Skill::Secondary& skill) { return skill.isValid(); }));
  }
  // The hero's attack, defense, power and knowledge.
  static std::array<int, 4> Skills(const Heroes& hero) {
    // The order matches the gain column of the table below.
    return {hero.GetAttack(), hero.GetDefense(), hero.GetPower(), hero.GetKnowledge()};
  }
};

}  // namespace

TEST_F(SkillObjects, EachTeachesAHeroOnceAndThenTurnsHimAway) {
  struct Case {
    std::uint8_t object;
    int messages;             // shown on the first visit, each answered with Return
    std::array<int, 4> gain;  // attack, defense, power, knowledge
    std::uint32_t experience;
    const char* refusal;
  };
  // clang-format off
  const Case cases[] = {
    // object                     messages  gain          experience  refusal
    {MP2::OBJ_FORT,               1,        {0, 1, 0, 0}, 0,          "\"I'm sorry sir,\" The leader"},
    {MP2::OBJ_STANDINGSTONES,     1,        {0, 0, 1, 0}, 0,          "You've found a group of Druids"},
    {MP2::OBJ_WITCHDOCTORSHUT,    1,        {0, 0, 0, 1}, 0,          "\"Go 'way!\", the witch"},
    {MP2::OBJ_MERCENARYCAMP,      1,        {1, 0, 0, 0}, 0,          "You've come upon a mercenary"},
    {MP2::OBJ_GAZEBO,             1,        {0, 0, 0, 0}, 1000,       "An old Knight appears on the"},
  };
  // clang-format on
  // Level 4 with room below level 5, so that the Gazebo's experience brings no level-up.
  GrowTo(*blue_, Heroes::ExperienceForLevel(3));
  for (const Case& c : cases) {
    SCOPED_TRACE(MP2::String(c.object));
    // All five objects take the same tile and meet the same hero, so a mark left by one kind must
    // not stop the next.
    Put(6, 5, c.object);
    const std::array<int, 4> before = Skills(*blue_);
    const std::uint32_t experience = blue_->GetExperience();
    for (int i = 0; i < c.messages; ++i) Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Skills(*blue_)[i] - before[i], c.gain[i]) << i;
    EXPECT_EQ(blue_->GetExperience() - experience, c.experience);
    EXPECT_TRUE(blue_->isVisited(Tile(6, 5), Visit::LOCAL));

    DrawnText::Clear();
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_TRUE(Shown(c.refusal));
    // Compared with the values from before the first visit: the sum still holds one gain, for the
    // Fort 1 and not 2.
    EXPECT_EQ(Skills(*blue_)[0] + Skills(*blue_)[1] + Skills(*blue_)[2] + Skills(*blue_)[3] -
                  (before[0] + before[1] + before[2] + before[3]),
              c.gain[0] + c.gain[1] + c.gain[2] + c.gain[3]);
    EXPECT_EQ(blue_->GetExperience() - experience, c.experience);
  }
}

TEST_F(SkillObjects, OneArenaTurnsTheHeroAwayAtEveryArenaButNotHisCompanion) {
  Put(6, 5, MP2::OBJ_ARENA);
  const std::array<int, 4> before = Skills(*blue_);
  Press({SDLK_RETURN});  // the skill choice
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(Skills(*blue_)[0], before[0] + 1);  // attack, preselected

  // A second arena at another tile shows that the hero's mark is for the kind, not the place.
  Put(7, 7, MP2::OBJ_ARENA);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(7, 7));
  EXPECT_TRUE(Shown("The Arena guards turn you away."));
  EXPECT_EQ(Skills(*blue_)[0], before[0] + 1);

  // A hero of the same kingdom is still taught, at the very arena that refused, so the kingdom's
  // other heroes are not bound by the mark.
  Heroes* companion = Place(Heroes::MAXIMUS, Color::BLUE, Point(8, 8));
  const int attack = companion->GetAttack();
  Press({SDLK_RETURN});
  companion->ActOnObject(At(7, 7));
  EXPECT_EQ(companion->GetAttack(), attack + 1);
}

TEST_F(SkillObjects, TheTreeTeachesUpToTheNextLevelForItsPrice) {
  struct Case {
    const char* what;
    // 20 asks for 2000 gold and 10 for ten gems; the other codes tried here, 0 and 7, ask for
    // nothing.
    std::uint8_t code;
    Funds treasury;
    std::vector<SDLKey> answers;
    bool taught;
    Funds left;
  };
  const Funds gold = Funds(Resource::GOLD, 2000);
  const Funds gems = Funds(Resource::GEMS, 10);
  // clang-format off
  const Case cases[] = {
    // what                     code  treasury      answers          taught  left
    {"free",                    0,    Funds(),      {SDLK_RETURN},   true,   Funds()},
    {"free by an unknown code", 7,    Funds(),      {SDLK_RETURN},   true,   Funds()},
    {"for gold",                20,   gold,         {SDLK_RETURN},   true,   Funds()},
    {"for gems",                10,   gems + gold,  {SDLK_RETURN},   true,   gold},
    {"declined",                20,   gold,         {SDLK_ESCAPE},   false,  gold},
    {"too poor",                10,   gold,         {SDLK_RETURN},   false,  gold},
  };
  // clang-format on
  // The level-up's choice of two skills takes the left one on the same key as its other forms' OK.
  Game::key_events[Game::EVENT_DEFAULT_LEFT] = SDLK_RETURN;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row's index, &c - cases, picks a different hero for each row, from MAXIMUS + 0 to
    // MAXIMUS + 5, so no mark carries over.
    Heroes* hero = Place(static_cast<Heroes::heroes_t>(Heroes::MAXIMUS + (&c - cases)), Color::BLUE, Point(8, 8));
    GrowTo(*hero, 2500);  // level 3; level 4 begins at 3200
    Treasury(c.treasury);
    Put(9, 8, MP2::OBJ_TREEKNOWLEDGE, 0, c.code);
    for (const SDLKey key : c.answers) ScriptedInput::Key(key);
    // Only a taught hero rises a level, so only then does one more dialog need a key.
    if (c.taught) Press({SDLK_RETURN});  // the level-up
    hero->ActOnObject(At(9, 8));
    // The tree gives just what is missing to the next level: 3200 - 2500 = 700.
    EXPECT_EQ(hero->GetExperience(), c.taught ? 3200u : 2500u);
    EXPECT_EQ(hero->GetLevel(), c.taught ? 4 : 3);
    EXPECT_EQ(FundsOf(Color::BLUE), c.left);
    // Neither refusing to pay nor being too poor leaves a mark, so the hero may come back.
    EXPECT_EQ(hero->isVisited(Tile(9, 8), Visit::LOCAL), c.taught);
    // He leaves (8, 8) free for the hero of the next row.
    hero->SetFreeman(Heroes::FREEMAN_DISMISS);
  }
  // The key table is shared state, so the changed entry is put back.
  Game::HotKeysDefaults();
  EXPECT_TRUE(Shown("Tears brim in the eyes of the"));
}

TEST_F(SkillObjects, XanaduAdmitsByLevelAndDiplomacyOnce) {
  EXPECT_EQ(XanaduLevelNeeded(Skill::Level::NONE), 10);
  EXPECT_EQ(XanaduLevelNeeded(Skill::Level::EXPERT), 4);

  Put(6, 5, MP2::OBJ_XANADU);
  GrowTo(*blue_, Heroes::ExperienceForLevel(8));  // level 9
  // GrowTo let the computer pick skills, and Diplomacy among them would lower the level needed.
  // Without it level 9 falls short of 10.
  blue_->GetSecondarySkills().clear();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("The butler opens the door"));
  EXPECT_FALSE(blue_->isVisited(Tile(6, 5), Visit::LOCAL));

  Heroes* diplomat = Place(Heroes::MAXIMUS, Color::BLUE, Point(8, 8));
  // Expert Diplomacy needs level 4, so level 5 is enough here.
  GrowTo(*diplomat, Heroes::ExperienceForLevel(4));  // level 5
  diplomat->GetSecondarySkills().clear();
  diplomat->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::DIPLOMACY, Skill::Level::EXPERT));
  const std::array<int, 4> before = Skills(*diplomat);
  Press({SDLK_RETURN});
  diplomat->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("The butler admits you to"));
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Skills(*diplomat)[i], before[i] + 1);
  Press({SDLK_RETURN});
  diplomat->ActOnObject(At(6, 5));
  EXPECT_TRUE(Shown("Recognizing you, the butler"));
  EXPECT_EQ(Skills(*diplomat)[0], before[0] + 1);
}

TEST_F(SkillObjects, TheWitchHutTeachesAnUnknownSkillWhileThereIsRoom) {
  struct Case {
    const char* what;
    std::uint8_t skill_byte;
    int known;  // secondary skills the hero has, Archery first
    int messages;
    const char* shown;
    int skills_after;
  };
  // clang-format off
  const Case cases[] = {
    // what                   byte                            known  messages  shown                                      after
    {"taught",                Skill::Secondary::LOGISTICS,    1,     1,        nullptr,                                   2},
    {"already known",         Skill::Secondary::ARCHERY,      1,     1,        "As you approach, she turns and speaks.",  1},
    {"no room",               Skill::Secondary::LOGISTICS,    8,     1,        "As you approach, she turns and focuses",  8},
    {"known and no room",     Skill::Secondary::ARCHERY,      8,     1,        "As you approach, she turns and focuses",  8},
    {"no skill",              0,                              1,     0,        nullptr,                                   1},
    {"beyond the skills",     15,                             1,     0,        nullptr,                                   1},
  };
  // clang-format on
  const Skill::Secondary::skill_t eight[] = {Skill::Secondary::ARCHERY,  Skill::Secondary::PATHFINDING,
                                             Skill::Secondary::SCOUTING, Skill::Secondary::NAVIGATION,
                                             Skill::Secondary::WISDOM,   Skill::Secondary::MYSTICISM,
                                             Skill::Secondary::LUCK,     Skill::Secondary::BALLISTICS};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    blue_->GetSecondarySkills().clear();
    // Archery comes first in the list, so a hero with one skill knows it. Logistics is not in it,
    // so with eight skills that row is refused for lack of room.
    for (int i = 0; i < c.known; ++i) blue_->LearnSecondarySkill(Skill::Secondary(eight[i], Skill::Level::BASIC));
    // The hut's mark belongs to the kingdom and would outlive the row.
    world.GetKingdom(Color::BLUE).GetVisitedObjects().clear();
    DrawnText::Clear();
    Put(6, 5, MP2::OBJ_WITCHHUT, c.skill_byte);
    for (int i = 0; i < c.messages; ++i) Press({SDLK_RETURN});
    // With eight skills and Archery already among them the message is the one about room, so lack
    // of room outranks knowing the skill.
    blue_->ActOnObject(At(6, 5));
    if (c.shown) {
      EXPECT_TRUE(Shown(c.shown));
    }
    EXPECT_EQ(Known(*blue_), c.skills_after);
    // Marked in every row, even when the byte, 0 or 15, teaches no skill and no key is needed.
    EXPECT_TRUE(blue_->isVisited(Tile(6, 5), Visit::GLOBAL));
  }
  EXPECT_EQ(blue_->GetSecondarySkillLevel(Skill::Secondary::LOGISTICS), Skill::Level::NONE);
}

TEST_F(SkillObjects, StandingStonesAreMarkedOnBothTiles) {
  constexpr std::uint32_t kStones = 700;  // the two sprites of one object share it
  const std::uint8_t multi = AddonByte(ICN::OBJNMULT);
  Put(6, 5, MP2::OBJ_STANDINGSTONES).AddLevel1Addon(Maps::TilesAddon(0, kStones, multi, 84));
  Put(7, 5, MP2::OBJ_STANDINGSTONES).AddLevel1Addon(Maps::TilesAddon(0, kStones, multi, 85));
  const int power = blue_->GetPower();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(blue_->isVisited(Tile(7, 5), Visit::LOCAL));
  Press({SDLK_RETURN});
  // The other half refuses as well, because the first visit marked both tiles.
  blue_->ActOnObject(At(7, 5));
  EXPECT_TRUE(Shown("You've found a group of Druids"));
  EXPECT_EQ(blue_->GetPower(), power + 1);
}
