/*
 * Checks a single secondary skill, a pair of skill id and level, through its name, value,
 * description and sprite frame, along with the shared name tables and modifier lines. Ids run from
 * 1 to 14 and levels from 1 to 3; anything beyond is stored as 0, which makes the skill invalid.
 * An invalid skill must still answer with a neutral text or number, so the tests ask it too.
 */
#include "rules/skill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

using Skill::Secondary;

TEST(SecondarySkill, OutOfRangeValuesAreStoredAsZero) {
  // Each half is checked by itself: skill 15 becomes UNKNOWN while level 1 stays BASIC, and one
  // missing half is enough to make the whole invalid.
  const Secondary bad_skill(15, 1);
  EXPECT_EQ(bad_skill.GetSkill(), Secondary::UNKNOWN);
  EXPECT_EQ(bad_skill.GetLevel(), Skill::Level::BASIC);
  EXPECT_FALSE(bad_skill.isValid());
  EXPECT_STREQ(bad_skill.GetName(), "unknown");
  EXPECT_EQ(bad_skill.GetValue(), 0);

  Secondary logistics(Secondary::LOGISTICS, 4);
  EXPECT_EQ(logistics.GetLevel(), Skill::Level::NONE);
  EXPECT_FALSE(logistics.isValid());
  // Level 4 was stored as NONE, so the four steps from 0 give 1, 2, 3 and 3: NextLevel stops at
  // EXPERT.
  const Skill::Level::level_t steps[] = {Skill::Level::BASIC, Skill::Level::ADVANCED, Skill::Level::EXPERT,
                                         Skill::Level::EXPERT};
  for (Skill::Level::level_t level : steps) {
    logistics.NextLevel();
    EXPECT_EQ(logistics.GetLevel(), level);
  }
}

TEST(SecondarySkill, ValuesByLevel) {
  EXPECT_EQ(Secondary(Secondary::PATHFINDING, Skill::Level::BASIC).GetValue(), 25);
  EXPECT_EQ(Secondary(Secondary::NAVIGATION, Skill::Level::ADVANCED).GetValue(), 66);
  EXPECT_EQ(Secondary(Secondary::EAGLE_EYE, Skill::Level::EXPERT).GetValue(), 40);
  EXPECT_EQ(Secondary(Secondary::ESTATES, Skill::Level::EXPERT).GetValue(), 500);
  EXPECT_EQ(Secondary(Secondary::ESTATES, Skill::Level::NONE).GetValue(), 0);
  // Ballistics has no number to report at any level.
  for (uint8_t level = 1; level <= 3; ++level) EXPECT_EQ(Secondary(Secondary::BALLISTICS, level).GetValue(), 0);
}

TEST(SecondarySkill, FullNameIsLevelAndSkillForAllFortyTwo) {
  // 14 skills at 3 levels make 42 names. The loop finds a row out of place; the literals below
  // catch a mistake in the parts that both sides of the comparison share.
  for (uint8_t skill = Secondary::PATHFINDING; skill <= Secondary::ESTATES; ++skill)
    for (uint8_t level = 1; level <= 3; ++level)
      EXPECT_EQ(Secondary(skill, level).GetName(),
                std::string(Skill::Level::String(level)) + " " + Secondary::String(skill));
  EXPECT_STREQ(Secondary(Secondary::PATHFINDING, Skill::Level::BASIC).GetName(), "Basic Pathfinding");
  EXPECT_STREQ(Secondary(Secondary::EAGLE_EYE, Skill::Level::ADVANCED).GetName(), "Advanced Eagle Eye");
  EXPECT_STREQ(Secondary(Secondary::ESTATES, Skill::Level::EXPERT).GetName(), "Expert Estates");
}

TEST(SecondarySkill, DescriptionsCarryTheValue) {
  EXPECT_EQ(Secondary(Secondary::SCOUTING, Skill::Level::BASIC).GetDescription(),
            "Increases your hero's viewable area by 1 square.");
  EXPECT_EQ(Secondary(Secondary::SCOUTING, Skill::Level::ADVANCED).GetDescription(),
            "Increases your hero's viewable area by 2 squares.");
  EXPECT_EQ(Secondary(Secondary::DIPLOMACY, Skill::Level::ADVANCED).GetDescription(),
            "Allows you to negotiate with monsters who are weaker than your group. "
            "Approximately 50 percent of the creatures may offer to join you.");
  EXPECT_EQ(Secondary(Secondary::WISDOM, Skill::Level::EXPERT).GetDescription(),
            "Allows your hero to learn fifth level spells.");
  EXPECT_EQ(Secondary(Secondary::EAGLE_EYE, Skill::Level::BASIC).GetDescription(),
            "Gives your hero a 20 percent chance to learn any given 1st or 2nd level enemy spell used against him in a "
            "combat.");
  EXPECT_EQ(Secondary(Secondary::ESTATES, Skill::Level::EXPERT).GetDescription(),
            "Your hero produces 500 gold pieces per turn as tax revenue from estates.");
  EXPECT_EQ(Secondary(Secondary::LEADERSHIP, Skill::Level::NONE).GetDescription(), "unknown");
  EXPECT_EQ(Secondary().GetDescription(), "unknown");
  // With no number to show, the text may hold neither a digit nor a leftover %{ mark.
  for (uint8_t level = 1; level <= 3; ++level) {
    const std::string text = Secondary(Secondary::BALLISTICS, level).GetDescription();
    EXPECT_TRUE(std::none_of(text.begin(), text.end(), ::isdigit)) << text;
    EXPECT_EQ(text.find("%{"), std::string::npos);
  }
}

TEST(SecondarySkill, SpriteFrames) {
  // The small frame is the id less one, 14 giving 13. For id 0 the subtraction wraps in a byte to
  // 255, while GetIndexSprite returns the id itself and stays 0.
  EXPECT_EQ(Secondary(Secondary::PATHFINDING, 1).GetIndexSpriteMini(), 0);
  EXPECT_EQ(Secondary(Secondary::ESTATES, 1).GetIndexSpriteMini(), 13);
  EXPECT_EQ(Secondary().GetIndexSpriteMini(), 255);
  EXPECT_EQ(Secondary(Secondary::ESTATES, 1).GetIndexSprite(), 14);
  EXPECT_EQ(Secondary().GetIndexSprite(), 0);
}

TEST(Skill, NamesFallBack) {
  EXPECT_STREQ(Skill::Level::String(0), "None");
  EXPECT_STREQ(Skill::Level::String(7), "None");
  EXPECT_STREQ(Skill::Level::String(2), "Advanced");
  EXPECT_STREQ(Skill::Primary::String(Skill::Primary::KNOWLEDGE), "Knowledge");
  EXPECT_STREQ(Skill::Primary::String(5), "Unknown");
  EXPECT_STREQ(Secondary::String(Secondary::EAGLE_EYE), "Eagle Eye");
  EXPECT_STREQ(Secondary::String(15), "Unknown");
}

TEST(Skill, ModifierLines) {
  std::string text;
  StringAppendModifiers(text, -2);
  StringAppendModifiers(text, 3);
  // Zero is added as a bare 0 without space or sign, so after " +3" the text ends in "+30".
  StringAppendModifiers(text, 0);
  EXPECT_EQ(text, " -2 +30");

  std::string luck = "x";
  // Level 0 must leave the text alone; higher levels append a line after what is there.
  EXPECT_EQ(Skill::GetLuckModifiers(0, &luck), 0);
  EXPECT_EQ(luck, "x");
  EXPECT_EQ(Skill::GetLuckModifiers(2, &luck), 2);
  EXPECT_EQ(luck, "xAdvanced Luck +2\n");
  std::string leadership;
  EXPECT_EQ(Skill::GetLeadershipModifiers(3, &leadership), 3);
  EXPECT_EQ(leadership, "Expert Leadership +3\n");
  // The text is optional; without it just the number is returned.
  EXPECT_EQ(Skill::GetLeadershipModifiers(1), 1);
}

}  // namespace
