/*
 * Checks the rules of a hero on its own: identity and starting kit, experience, movement,
 * modifiers, spell casting, release, turning and stopping before objects. Most tests build a
 * Heroes object directly, strip its army or skills down to a known state, then change one thing
 * and compare. Tests that add experience hire a hero through ComputerKingdom instead, which sets
 * up the global world and players and clears them when it goes out of scope. Tests that change the
 * debug or expansion setting run in HeroesTest, which restores both. The last test covers
 * RecruitPair, which keeps heroes by id.
 */
#include "actors/heroes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "actors/hero_table.h"
#include "actors/recruit_pair.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/heading.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "rules/race.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

using Skill::Secondary;
using Skill::Level::level_t;

// Settings that change how heroes are made, restored after each test.
class HeroesTest : public testing::Test {
 protected:
  // Settings is one shared object, so values left changed here would reach the tests that run
  // later.
  void SetUp() override {
    saved_debug_ = Settings::Get().Debug();
    saved_expansion_ = Settings::Get().ExpansionData();
  }
  void TearDown() override {
    Settings::Get().SetDebug(saved_debug_);
    Settings::Get().SetExpansionData(saved_expansion_);
  }

 private:
  std::uint16_t saved_debug_ = 0;
  bool saved_expansion_ = false;
};

// Passing null asks for the values alone, without the text that lists each modifier.
int PrimarySum(const Heroes& hero) {
  return hero.GetAttackWithModifiers(nullptr) + hero.GetDefenseWithModifiers(nullptr) +
         hero.GetPowerWithModifiers(nullptr) + hero.GetKnowledgeWithModifiers(nullptr);
}

// The army's only troop: count creatures of the monster.
void SetOnlyTroop(Heroes& hero, Monster::monster_t monster, std::uint32_t count = 1) {
  hero.GetArmy().Clear();
  hero.GetArmy().JoinTroop(Monster(monster), count);
}

// Keeps the order of the hero's own list, which the kit test relies on when it compares position
// by position.
std::vector<Secondary> ValidSkills(const Heroes& hero) {
  std::vector<Secondary> skills;
  for (const Secondary& skill : hero.GetSecondarySkills())
    if (skill.isValid()) skills.push_back(skill);
  return skills;
}

// A blank map where red is a computer kingdom, whose heroes choose their level-up skills without a dialog.
class ComputerKingdom {
 public:
  ComputerKingdom() {
    Settings::Get().GetPlayers().Init(Color::RED);
    Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);
    world.CreateBlank(36, 36);
  }
  // Undoes the constructor, so the next test finds neither the map nor a computer-controlled red
  // player.
  ~ComputerKingdom() {
    world.Clear();
    Settings::Get().GetPlayers().Init(0);
  }
  // A copy would clear the shared world a second time, while the other object was still using it.
  ComputerKingdom(const ComputerKingdom&) = delete;
  ComputerKingdom& operator=(const ComputerKingdom&) = delete;

  // Returns the world's own hero, not a copy, so the reference should not be used once this object
  // is gone.
  Heroes& Hire(Heroes::heroes_t id) {
    Heroes* hero = world.GetHeroesByID(id);
    EXPECT_TRUE(hero->Recruit(Color::RED, Point(5, 5)));
    return *hero;
  }
};

}  // namespace

TEST_F(HeroesTest, TableHoldsEveryIdentityWithPlaceholdersOutsideTheExpansion) {
  Settings::Get().SetExpansionData(false);
  Settings::Get().SetDebug(0);
  HeroTable table;
  table.Init();
  ASSERT_EQ(table.size(), Heroes::kCount);
  EXPECT_EQ(table.at(0)->GetName(), "Lord Kilburn");
  EXPECT_EQ(table.at(0)->GetRace(), Race::KNIGHT);
  EXPECT_EQ(table.at(53)->GetName(), "Celia");
  EXPECT_EQ(table.at(53)->GetRace(), Race::NECROMANCER);
  EXPECT_EQ(table.at(54)->GetName(), "Roland");
  EXPECT_EQ(table.at(54)->GetRace(), Race::WIZARD);
  // Here a placeholder has the unknown id and not its own position, so a lookup by position and
  // GetId() disagree.
  for (std::size_t position = Heroes::SOLMYR; position <= Heroes::UNKNOWN; ++position) {
    EXPECT_EQ(table.at(position)->GetId(), Heroes::UNKNOWN) << position;
    EXPECT_EQ(table.at(position)->GetName(), "Unknown") << position;
  }
  // Placeholders still carry the race of their position, even though their id and name are those
  // of the unknown hero.
  EXPECT_EQ(table.at(60)->GetRace(), Race::WIZARD);
  EXPECT_EQ(table.at(70)->GetRace(), Race::BARBARIAN);
  EXPECT_EQ(table.at(Heroes::DEBUG_HERO)->GetRace(), Race::WARLOCK);
  EXPECT_EQ(table.at(Heroes::UNKNOWN)->GetRace(), Race::KNIGHT);
  EXPECT_THROW(table.at(Heroes::kCount), std::out_of_range);

  Settings::Get().SetExpansionData(true);
  // A second Init rebuilds the table under the new setting; the size check shows that it replaces
  // the entries and does not append to them.
  table.Init();
  ASSERT_EQ(table.size(), Heroes::kCount);
  EXPECT_EQ(table.at(60)->GetName(), "Solmyr");
  EXPECT_EQ(table.at(70)->GetName(), "Jarkonas");
  // The expansion setting does not bring in this hero. It depends on the debug setting, which is
  // still 0.
  EXPECT_EQ(table.at(Heroes::DEBUG_HERO)->GetName(), "Unknown");
}

TEST_F(HeroesTest, TheDevelopersHeroComesWithItsKit) {
  // With this debug value the slot that holds a placeholder in the test above gets a hero of its
  // own.
  Settings::Get().SetDebug(0x8000);
  HeroTable table;
  table.Init();
  const Heroes& hero = *table.at(Heroes::DEBUG_HERO);
  EXPECT_EQ(hero.GetName(), "Pellpell");
  EXPECT_EQ(hero.GetExperience(), 777u);
  EXPECT_EQ(hero.GetArmy().GetCountMonsters(Monster(38)), 2u);
  EXPECT_EQ(hero.GetArmy().GetCountMonsters(Monster(37)), 3u);
  // Two troops in total means the kit replaced the default army and was not added to it.
  EXPECT_EQ(hero.GetArmy().GetCount(), 2);
  for (const Artifact::artifact_t artifact :
       {Artifact::STEALTH_SHIELD_OF_PROTECTION, Artifact::DRAGON_SWORD_OF_DOMINION, Artifact::NOMAD_BOOTS_OF_MOBILITY,
        Artifact::TRAVELERS_BOOTS_OF_MOBILITY, Artifact::TRUE_COMPASS_OF_MOBILITY})
    EXPECT_TRUE(hero.HasArtifact(Artifact(artifact))) << int(artifact);
  for (std::uint8_t spell = 1; spell <= 65; ++spell) EXPECT_TRUE(hero.GetSpellBook().HasSpell(Spell(spell)));
  EXPECT_EQ(hero.GetSecondarySkillLevel(Secondary::LOGISTICS), Skill::Level::ADVANCED);
  EXPECT_EQ(hero.GetSecondarySkillLevel(Secondary::MYSTICISM), Skill::Level::BASIC);
}

TEST_F(HeroesTest, SpecialKitsReplaceTheRaceDefaults) {
  struct Kit {
    Heroes::heroes_t id;
    std::uint8_t race;
    std::vector<Secondary> skills;
  };
  // Archibald is listed under two races with the same skills, which shows that a kit goes by the
  // hero's id and not by the race passed in.
  const std::vector<Kit> kits = {
      {Heroes::ARCHIBALD,
       Race::WARLOCK,
       {Secondary(Secondary::SCOUTING, 3), Secondary(Secondary::LEADERSHIP, 3), Secondary(Secondary::WISDOM, 2)}},
      {Heroes::ARCHIBALD,
       Race::KNIGHT,
       {Secondary(Secondary::SCOUTING, 3), Secondary(Secondary::LEADERSHIP, 3), Secondary(Secondary::WISDOM, 2)}},
      {Heroes::CORLAGON,
       Race::KNIGHT,
       {Secondary(Secondary::NECROMANCY, 3), Secondary(Secondary::BALLISTICS, 1), Secondary(Secondary::WISDOM, 1),
        Secondary(Secondary::LEADERSHIP, 1), Secondary(Secondary::PATHFINDING, 1)}},
      {Heroes::MOG, Race::NECROMANCER, {Secondary(Secondary::WISDOM, 1), Secondary(Secondary::NECROMANCY, 2)}},
  };
  for (const Kit& kit : kits) {
    const Heroes hero(kit.id, kit.race);
    const std::vector<Secondary> skills = ValidSkills(hero);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(skills.size(), kit.skills.size()) << int(kit.id);
    for (std::size_t n = 0; n < skills.size(); ++n) {
      EXPECT_EQ(skills[n].GetSkill(), kit.skills[n].GetSkill()) << int(kit.id);
      EXPECT_EQ(skills[n].GetLevel(), kit.skills[n].GetLevel()) << int(kit.id);
    }
  }
  // The kit also sets the primary skills: this Archibald is built as a knight and still gets 1, 1,
  // 4 and 4. His 40 spell points are ten for each point of knowledge.
  const Heroes archibald(Heroes::ARCHIBALD, Race::KNIGHT);
  EXPECT_EQ(archibald.GetAttackWithModifiers(nullptr), 1);
  EXPECT_EQ(archibald.GetDefenseWithModifiers(nullptr), 1);
  EXPECT_EQ(archibald.GetPowerWithModifiers(nullptr), 4);
  EXPECT_EQ(archibald.GetKnowledgeWithModifiers(nullptr), 4);
  EXPECT_EQ(archibald.GetSpellPoints(), 40);

  // A hero without a kit keeps its race's skills, and the unknown hero's name whatever its race.
  EXPECT_EQ(ValidSkills(Heroes(Heroes::LORDKILBURN, Race::KNIGHT)).size(),
            ValidSkills(Heroes(Heroes::SIRGALLANTH, Race::KNIGHT)).size());
  EXPECT_EQ(Heroes(Heroes::UNKNOWN, Race::SORCERESS).GetName(), "Unknown");
  // An id beyond the table gives the placeholder's name instead of reading past the end.
  EXPECT_STREQ(Heroes::GetNameById(200), "Unknown");
  EXPECT_EQ(Heroes::ClampId(72), Heroes::UNKNOWN);
  EXPECT_EQ(Heroes::ClampId(5), 5);
}

TEST(HeroExperience, ThresholdsAndLevels) {
  // Pairs sit on both sides of a threshold: 999 is still level 1, and 1000 is already level 2.
  const std::array<std::pair<std::uint32_t, int>, 8> levels = {{
      {0, 1},
      {999, 1},
      {1000, 2},
      {2990599, 39},
      {2990600, 40},
      {3588799, 40},
      {3588800, 41},
      {5168000, 43},
  }};
  for (const auto& [experience, level] : levels) EXPECT_EQ(Heroes::LevelForExperience(experience), level) << experience;
  // The value for a level is the experience at which that level ends: 3588799 is still level 40,
  // and 3588800 is level 41. The values shown here fit a growth of one fifth rounded up to a
  // hundred, as 3588800 * 1.2 = 4306560 gives 4306600.
  EXPECT_EQ(Heroes::ExperienceForLevel(40), 3588800u);
  EXPECT_EQ(Heroes::ExperienceForLevel(41), 4306600u);
  EXPECT_EQ(Heroes::ExperienceForLevel(42), 5168000u);
  EXPECT_EQ(Heroes::ExperienceForLevel(78), 3663293900u);
}

TEST(HeroExperience, TheTopSaturatesAtLevelSeventyNine) {
  // A further fifth on top of 3663293900 would be about 4.396 billion, more than 32 bits hold, so
  // the threshold stays at the largest value.
  EXPECT_EQ(Heroes::ExperienceForLevel(79), 0xFFFFFFFFu);
  EXPECT_EQ(Heroes::ExperienceForLevel(300), 0xFFFFFFFFu);
  EXPECT_EQ(Heroes::LevelForExperience(3663293899u), 78);
  EXPECT_EQ(Heroes::LevelForExperience(3663293900u), 79);
  // The largest experience equals the saturated threshold for 79 but must not count as reaching
  // level 80.
  EXPECT_EQ(Heroes::LevelForExperience(0xFFFFFFFFu), 79);

  // Experience brings level-ups with a skill choice, and a computer kingdom makes that choice
  // without waiting for a player.
  ComputerKingdom red;
  Heroes& hero = red.Hire(Heroes::LORDKILBURN);
  hero.AddExperience(0xFFFFFFF0u);
  // A plain 32-bit addition would wrap round to a small number here and throw the hero back to a
  // low level.
  hero.AddExperience(0x100);
  EXPECT_EQ(hero.GetExperience(), 0xFFFFFFFFu);
  EXPECT_EQ(hero.GetLevel(), 79);
}

TEST(HeroExperience, EachCrossedLevelRaisesOnePrimarySkill) {
  const unsigned seed = 4242;
  SCOPED_TRACE(seed);
  std::srand(seed);
  ComputerKingdom red;
  Heroes& hero = red.Hire(Heroes::ZOM);
  const int before = PrimarySum(hero);
  // One call may cross several thresholds, and each must give its own point: three levels, three
  // points.
  hero.AddExperience(3300);  // levels 2, 3 and 4
  EXPECT_EQ(hero.GetLevel(), 4);
  EXPECT_EQ(PrimarySum(hero), before + 3);
  // One more point of experience crosses no threshold, so the primary skills must stay as they
  // are.
  hero.AddExperience(1);
  EXPECT_EQ(PrimarySum(hero), before + 3);
}

TEST(HeroMovePoints, LandPointsFollowTheSlowestTroop) {
  Heroes hero(Heroes::LORDKILBURN, Race::KNIGHT);
  // A Logistics skill would scale the land points and hide the plain value for each speed.
  hero.GetSecondarySkills().clear();
  // Indexed by creature speed: speeds 1 and 2 both give 1000, and from 7 upwards the value stays
  // at 1500.
  std::array<std::uint16_t, 10> by_speed = {0, 1000, 1000, 1100, 1200, 1300, 1400, 1500, 1500, 1500};
  for (std::uint8_t id = Monster::PEASANT; id <= Monster::WATER_ELEMENTAL; ++id) {
    SetOnlyTroop(hero, static_cast<Monster::monster_t>(id));
    EXPECT_EQ(hero.GetMaxMovePoints(), by_speed[Monster(id).GetSpeed()]) << int(id);
  }
  SetOnlyTroop(hero, Monster::PEASANT);
  hero.LearnSecondarySkill(Secondary(Secondary::LOGISTICS, Skill::Level::EXPERT));
  // Expert Logistics adds 30 percent to the 1000 of a peasant army.
  EXPECT_EQ(hero.GetMaxMovePoints(), 1300);
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::NOMAD_BOOTS_OF_MOBILITY));
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::TRAVELERS_BOOTS_OF_MOBILITY));
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::TRUE_COMPASS_OF_MOBILITY));
  // Artifact points are added after the percentage: 1300 + 1400 = 2700. Scaling them as well would
  // give 3120.
  EXPECT_EQ(hero.GetMaxMovePoints(), 1300 + 600 + 300 + 500);
}

TEST(HeroMovePoints, AnArmyWithoutTroopsKeepsOnlyTheArtifacts) {
  Heroes hero(Heroes::LORDKILBURN, Race::KNIGHT);
  hero.GetArmy().Clear();
  EXPECT_EQ(hero.GetMaxMovePoints(), 0);
  // With a maximum of 0 there is nothing to divide by, so -1 stands for "no ratio".
  EXPECT_EQ(hero.SaveMovePointsRatio(), -1);
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::TRUE_COMPASS_OF_MOBILITY));
  EXPECT_EQ(hero.GetMaxMovePoints(), 500);
}

TEST(HeroMovePoints, BoatsGoByNavigation) {
  Heroes hero(Heroes::ELIZA, Race::SORCERESS);  // Navigation Advanced
  hero.SetShipMaster(true);
  // At sea the base is 1500 whatever the army. Advanced Navigation adds 66 percent, which is 990.
  EXPECT_EQ(hero.GetMaxMovePoints(), 1500 + 990);
  hero.LearnSecondarySkill(Secondary(Secondary::NAVIGATION, Skill::Level::EXPERT));
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::SAILORS_ASTROLABE_OF_MOBILITY));
  // Expert doubles the base to 3000, and the astrolabe's 1000 comes on top unscaled.
  EXPECT_EQ(hero.GetMaxMovePoints(), 1500 + 1500 + 1000);
  // Boots do nothing at sea.
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::NOMAD_BOOTS_OF_MOBILITY));
  EXPECT_EQ(hero.GetMaxMovePoints(), 4000);
  hero.SetShipMaster(false);
  // Back on land the boots alone give 600, so anything above that comes from the army.
  EXPECT_GT(hero.GetMaxMovePoints(), 600);
}

TEST(HeroMovePoints, RatioRescalesAfterTheArmyChanges) {
  Heroes hero(Heroes::LORDKILBURN, Race::KNIGHT);
  hero.GetSecondarySkills().clear();
  SetOnlyTroop(hero, Monster::PEASANT);  // 1000 a day
  hero.SetMovePoints(500);
  // The ratio is in thousandths: 500 of 1000 points is 500. It has to be saved before the maximum
  // changes.
  EXPECT_EQ(hero.SaveMovePointsRatio(), 500);
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::TRUE_COMPASS_OF_MOBILITY));
  // Works from the saved ratio: the maximum is now 1500, and 1500 * 500 / 1000 = 750. A ratio
  // taken only now would leave the points at 500.
  hero.RescaleMovePoints();
  EXPECT_EQ(hero.GetMovePoints(), 750);
}

TEST(HeroModifiers, ArtifactsCountOnceWithALinePerSource) {
  Heroes hero(Heroes::LORDKILBURN, Race::KNIGHT);
  const std::uint8_t attack = hero.GetAttack();
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::SPIKED_HELM));
  // The bag accepts the second helm, but neither the value nor the text may count it again.
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::SPIKED_HELM));
  std::string text;
  EXPECT_EQ(hero.GetAttackWithModifiers(&text), attack + 1);
  EXPECT_EQ(text, "Spiked Helm +1\n");

  Heroes caster(Heroes::ASTRA, Race::SORCERESS);
  const std::uint8_t power = caster.GetPower();
  caster.GetArtifactBag().PushArtifact(Artifact(Artifact::BROACH_OF_SHIELDING));
  // Emptied so that the comparison below sees only the lines written for the caster.
  text.clear();
  // Modifiers can be negative, and the text then shows the minus sign in place of the plus.
  EXPECT_EQ(caster.GetPowerWithModifiers(&text), power - 1);
  EXPECT_EQ(text, "Broach of Shielding -1\n");
}

TEST(HeroModifiers, LuckIsClampedAndTheMastheadCountsAtSeaOnly) {
  Heroes hero(Heroes::LORDKILBURN, Race::KNIGHT);
  SetOnlyTroop(hero, Monster::PEASANT);
  hero.GetSecondarySkills().clear();
  // Taken after the skills are cleared and before any artifact is added, so the later differences
  // come from the artifacts alone.
  const std::int8_t base = hero.GetLuck();
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::MASTHEAD));
  EXPECT_EQ(hero.GetLuck(), base);
  hero.SetShipMaster(true);
  EXPECT_EQ(hero.GetLuck(), base + 1);
  for (const Artifact::artifact_t charm : {Artifact::LUCKY_RABBITS_FOOT, Artifact::GOLDEN_HORSESHOE,
                                           Artifact::GAMBLERS_LUCKY_COIN, Artifact::FOUR_LEAF_CLOVER})
    hero.GetArtifactBag().PushArtifact(Artifact(charm));
  hero.LearnSecondarySkill(Secondary(Secondary::LUCK, Skill::Level::EXPERT));
  // The masthead, four charms and Expert Luck add up to more than 3, which is the upper limit.
  EXPECT_EQ(hero.GetLuck(), 3);
}

TEST(HeroModifiers, AnUndeadArmyHasNoMorale) {
  Heroes hero(Heroes::ZOM, Race::NECROMANCER);
  // Leadership and the medal are there to show that an undead army cancels bonuses which would
  // otherwise count.
  hero.LearnSecondarySkill(Secondary(Secondary::LEADERSHIP, Skill::Level::EXPERT));
  hero.GetArtifactBag().PushArtifact(Artifact(Artifact::MEDAL_OF_VALOR));
  SetOnlyTroop(hero, Monster::SKELETON, 10);
  EXPECT_EQ(hero.GetMorale(), 0);
  std::string text;
  hero.GetMoraleWithModifiers(&text);
  // The text must agree with the value: a bonus that does not count may not be listed either.
  EXPECT_EQ(text.find("Medal"), std::string::npos);

  SetOnlyTroop(hero, Monster::PEASANT, 10);
  // Skill and medal are unchanged; replacing the skeletons with living troops is enough to bring
  // the morale back.
  EXPECT_EQ(hero.GetMorale(), 3);
}

TEST(HeroSpells, CastingChecksNameTheFirstFailure) {
  Heroes hero(Heroes::LORDKILBURN, Race::KNIGHT);
  const Spell spell(Spell::BLESS);
  std::string reason;
  // The checks run in the order book, spell, mana. Each step below removes one obstacle, so the
  // next reason shows up.
  EXPECT_FALSE(hero.MayCastSpell(spell, &reason));
  EXPECT_EQ(reason, "spell book not found");
  hero.GiveSpellBook();
  EXPECT_FALSE(hero.MayCastSpell(spell, &reason));
  EXPECT_EQ(reason, "spell not found");
  hero.AddSpellToBook(spell);
  hero.SetSpellPoints(0);
  EXPECT_FALSE(hero.MayCastSpell(spell, &reason));
  // The message comes back with its placeholders unfilled, so the comparison does not depend on
  // the spell's cost.
  EXPECT_EQ(reason, "That spell costs %{mana} mana. You only have %{point} mana, so you can't cast the spell.");
  // One point less than the cost. Charging must stop at 0, as an unsigned value would otherwise
  // wrap to 65535.
  hero.SetSpellPoints(static_cast<std::uint16_t>(spell.SpellPoint(&hero) - 1));
  hero.ChargeSpellCost(spell);
  EXPECT_EQ(hero.GetSpellPoints(), 0);
}

TEST(HeroFreeman, TheArmyLeftDependsOnHowTheHeroLost) {
  // Describes the army expected after each way of leaving: the same troops, a single creature, or
  // a new garrison.
  struct Case {
    std::uint8_t reason;
    bool keeps_troops;
    bool single_troop;
  };
  const std::array<Case, 4> cases = {{
      {Heroes::FREEMAN_SURRENDER, true, false},
      {Heroes::FREEMAN_DISMISS, true, false},
      {Heroes::FREEMAN_RETREAT, false, true},
      {Heroes::FREEMAN_LOSS, false, false},
  }};
  const std::array<std::uint8_t, 76> record{};
  for (const Case& c : cases) {
    Heroes hero(Heroes::LORDKILBURN, Race::KNIGHT);
    // The colour passed here makes the hero blue's. Without an owner, SetFreeman would have
    // nothing to do.
    hero.LoadFromMP2(-1, record, Color::BLUE, Race::KNIGHT);
    SetOnlyTroop(hero, Monster::PALADIN, 7);
    ASSERT_FALSE(hero.isFreeman());
    hero.SetFreeman(c.reason);
    EXPECT_TRUE(hero.isFreeman());
    EXPECT_TRUE(hero.Modes(Heroes::ACTION));
    // Compares two truth values, so keeping the paladins after a defeat fails just as losing them
    // after a surrender does.
    EXPECT_EQ(hero.GetArmy().GetCountMonsters(Monster(Monster::PALADIN)) == 7, c.keeps_troops) << int(c.reason);
    if (!c.keeps_troops) {
      // A retreat leaves one peasant, a loss a garrison of several creatures.
      std::uint32_t creatures = 0;
      for (std::uint32_t slot = 0; slot < hero.GetArmy().Size(); ++slot)
        creatures += hero.GetArmy().GetTroop(slot).GetCount();
      EXPECT_EQ(creatures == 1, c.single_troop) << int(c.reason);
    }
    // A free hero stands nowhere, and (-1, -1) lies outside the map.
    EXPECT_EQ(hero.GetCenter(), Point(-1, -1));
    // Serves as a marker: if it is still set after the second call, that call left the modes
    // alone.
    hero.SetModes(Heroes::SLEEPER);
    hero.SetFreeman(Heroes::FREEMAN_LOSS);  // already free: nothing happens
    EXPECT_TRUE(hero.Modes(Heroes::SLEEPER));
  }
}

TEST(HeroTurns, RightToTopTakesSixFrames) {
  Heroes hero(Heroes::LORDKILBURN, Race::KNIGHT);
  hero.SetDirection(Heading::RIGHT);
  hero.SetMoving(false);
  EXPECT_EQ(hero.GetSpriteIndex(), 18);
  std::vector<int> frames;
  // The frame limit ends the loop if a step fails to make progress towards the target.
  while (hero.GetDirection() != Heading::TOP && frames.size() < 20) {
    hero.AngleStep(Heading::TOP);
    frames.push_back(hero.GetSpriteIndex());
  }
  // Each eighth of a turn takes two in-between frames and then a standing one: 48, 47 and 9 reach
  // top right, 46, 45 and 0 reach the top.
  EXPECT_EQ(frames, (std::vector<int>{48, 47, 9, 46, 45, 0}));
}

TEST(HeroTurns, EveryTurnEndsStandingInTheTargetDirection) {
  const std::array<std::uint16_t, 8> directions = {Heading::TOP_LEFT,    Heading::TOP,          Heading::TOP_RIGHT,
                                                   Heading::RIGHT,       Heading::BOTTOM_RIGHT, Heading::BOTTOM,
                                                   Heading::BOTTOM_LEFT, Heading::LEFT};
  // In the order of the directions above. Left and right share their numbers, and each eighth away
  // from the top adds 9.
  const std::array<int, 8> standing = {9, 0, 9, 18, 27, 36, 27, 18};
  Heroes hero(Heroes::LORDKILBURN, Race::KNIGHT);
  for (std::size_t from = 0; from < directions.size(); ++from)
    for (std::size_t to = 0; to < directions.size(); ++to) {
      if (from == to) continue;
      hero.SetDirection(directions[from]);
      hero.SetMoving(false);
      int calls = 0;
      // At three frames for each eighth, half a circle needs 12 calls, so 30 leaves ample room and
      // still ends a turn that never arrives.
      while (hero.GetDirection() != directions[to] && calls < 30) {
        hero.AngleStep(directions[to]);
        ++calls;
      }
      EXPECT_EQ(hero.GetDirection(), directions[to]) << from << " to " << to;
      EXPECT_EQ(hero.GetSpriteIndex(), standing[to]) << from << " to " << to;
    }
}

TEST(HeroArrival, ObjectsAreActedOnFromNextDoor) {
  Heroes walker(Heroes::LORDKILBURN, Race::KNIGHT);
  Maps::Tiles tile;
  for (const std::uint8_t object : {MP2::OBJ_TREASURECHEST, MP2::OBJ_MONSTER, MP2::OBJ_BOAT, MP2::OBJ_HEROES,
                                    MP2::OBJ_JAIL, MP2::OBJ_ARTIFACT, MP2::OBJ_RESOURCE}) {
    tile.SetObject(object);
    EXPECT_TRUE(walker.MustStopInFront(tile)) << int(object);
  }
  for (const std::uint8_t object : {MP2::OBJ_ZERO, MP2::OBJ_WINDMILL, MP2::OBJ_COAST}) {
    tile.SetObject(object);
    EXPECT_FALSE(walker.MustStopInFront(tile)) << int(object);
  }
  // The coast is walked onto by a hero on foot, but a hero in a boat has to stop in front of it.
  walker.SetShipMaster(true);
  tile.SetObject(MP2::OBJ_COAST);
  EXPECT_TRUE(walker.MustStopInFront(tile));
}

TEST(RecruitPair, StoresIdsAndGivesNoHeroForTheEmptyOne) {
  RecruitPair pair;
  // 72 is the id that stands for "no hero"; a new pair starts with it in both places.
  EXPECT_EQ(pair.GetFirstId(), 72u);
  EXPECT_EQ(pair.GetSecondId(), 72u);
  // An id past the known ones is stored as the empty one, so a later lookup gives null.
  pair.SetFirstId(80);
  EXPECT_EQ(pair.GetFirstId(), 72u);
  EXPECT_EQ(pair.GetFirstHero(), nullptr);
  const Heroes hero(Heroes::GEM, Race::SORCERESS);
  // This hero is not part of the world. Reading back its id works because the pair keeps only the
  // id.
  pair.SetSecondHero(&hero);
  EXPECT_EQ(pair.GetSecondId(), Heroes::GEM);
  pair.SetSecondHero(nullptr);
  EXPECT_EQ(pair.GetSecondId(), 72u);
}
