/*
 * Pins down how map object codes are classified: where heroes can act on them, which fade, stay in
 * front or refresh weekly, what they are called and from which sides they can be entered. Some
 * answers depend on the global expansion setting, so the tests that need it fix its value through
 * a scoped guard.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "rules/heading.h"
#include "world/mp2.h"

namespace {
class ExpansionData {
 public:
  // Remembers the current setting before changing it, and the destructor puts it back. It must be
  // a named local: an unnamed temporary would be destroyed at the end of its statement, with the
  // setting restored before any check ran.
  explicit ExpansionData(bool on) : was_(Settings::Get().ExpansionData()) { Settings::Get().SetExpansionData(on); }
  ~ExpansionData() { Settings::Get().SetExpansionData(was_); }

 private:
  bool was_;
};

TEST(MapObjects, LandAndWaterActionsAreApart) {
  const ExpansionData expansion(true);
  EXPECT_TRUE(MP2::isLandActionObject(MP2::OBJ_CASTLE));
  EXPECT_FALSE(MP2::isWaterActionObject(MP2::OBJ_CASTLE));
  EXPECT_FALSE(MP2::isWaterActionObject(MP2::OBJ_BOAT));
  EXPECT_TRUE(MP2::isWaterActionObject(MP2::OBJ_BUOY));
  EXPECT_FALSE(MP2::isLandActionObject(MP2::OBJ_BUOY));
  EXPECT_TRUE(MP2::isWaterActionObject(MP2::OBJ_MERMAID));
  EXPECT_TRUE(MP2::isWaterActionObject(MP2::OBJ_SIRENS));
  EXPECT_TRUE(MP2::isLandActionObject(MP2::OBJ_HUTMAGI));
  EXPECT_FALSE(MP2::isLandActionObject(MP2::OBJ_ZERO));
  EXPECT_FALSE(MP2::isLandActionObject(MP2::OBJ_RNDMONSTER));
}

TEST(MapObjects, ExpansionDataLetsHeroesActOnLandObjectsFromWater) {
  {
    // The inner block ends this guard's life, so the setting is back to its earlier value before
    // the second guard saves it.
    const ExpansionData expansion(false);
    EXPECT_FALSE(MP2::isWaterActionObject(MP2::OBJ_ALCHEMYLAB));
    EXPECT_FALSE(MP2::isActionObject(MP2::OBJ_ALCHEMYLAB, true));
  }
  const ExpansionData expansion(true);
  // Not every land object gains this: the castle stays a land-only object with the expansion on,
  // as the test above checks.
  EXPECT_TRUE(MP2::isWaterActionObject(MP2::OBJ_ALCHEMYLAB));
}

TEST(MapObjects, ClassesOfMonstersBoatsAndJails) {
  EXPECT_TRUE(MP2::isFadingObject(MP2::OBJ_MONSTER));
  EXPECT_TRUE(MP2::isStayFrontObject(MP2::OBJ_MONSTER));
  EXPECT_FALSE(MP2::isPickupObject(MP2::OBJ_MONSTER));
  for (auto object : {MP2::OBJ_BOAT, MP2::OBJ_JAIL}) {
    EXPECT_TRUE(MP2::isStayFrontObject(object));
    EXPECT_FALSE(MP2::isFadingObject(object));
  }
  EXPECT_TRUE(MP2::isFadingObject(MP2::OBJ_RESOURCE));
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int object = 0; object < 256; ++object) EXPECT_FALSE(MP2::isMonthLife(static_cast<std::uint8_t>(object)));
  // Kept as the visited lists know them: the coast and the castle refresh weekly, the lean-to does not.
  EXPECT_TRUE(MP2::isWeekLife(MP2::OBJ_COAST));
  EXPECT_FALSE(MP2::isWeekLife(MP2::OBJ_LEANTO));
}

TEST(MapObjects, NamesKeepTheirSpellingAndUnknownCodesShowTheirNumber) {
  EXPECT_EQ(MP2::String(MP2::OBJ_SHIPWRECKSURVIVOR), "Shipwreck Surviror");
  // Unknown codes are shown as two hexadecimal digits with a leading zero: 184 is B8 and 11 is 0B.
  EXPECT_EQ(MP2::String(184), "OBJ_UNKNW_B8");
  EXPECT_EQ(MP2::String(11), "OBJ_UNKNW_0B");
  EXPECT_EQ(MP2::String(MP2::OBJ_ZERO), "OBJ_ZERO");
  EXPECT_EQ(MP2::String(MP2::OBJN_CASTLE), "Castle");
  EXPECT_EQ(MP2::String(MP2::OBJ_CASTLE), "Castle");
}

TEST(MapObjects, ObjectsLetStepsInThroughTheirOpenSides) {
  struct Case {
    std::uint8_t object;
    std::uint16_t side;
    bool passes;
  };
  // The side is the one facing the mover, so a hero walking up into a castle enters through
  // BOTTOM. Side 0 stands for no direction.
  const Case cases[] = {
      {MP2::OBJ_CASTLE, Heading::BOTTOM, true},       {MP2::OBJ_CASTLE, Heading::TOP_LEFT, false},
      {MP2::OBJ_CASTLE, Heading::BOTTOM_LEFT, false}, {MP2::OBJ_WATERWHEEL, Heading::LEFT, false},
      {MP2::OBJ_WATERWHEEL, Heading::RIGHT, true},    {MP2::OBJ_SHIPWRECK, Heading::RIGHT, false},
      {MP2::OBJ_DERELICTSHIP, Heading::LEFT, true},   {MP2::OBJ_DERELICTSHIP, Heading::RIGHT, false},
      {MP2::OBJ_MINES, Heading::TOP, false},          {MP2::OBJ_MINES, Heading::BOTTOM_RIGHT, true},
      {MP2::OBJ_MONSTER, Heading::TOP, true},         {MP2::OBJ_ZERO, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MP2::isPassableFromSide(c.object, c.side), c.passes) << int(c.object) << " side " << c.side;
}
}  // namespace
