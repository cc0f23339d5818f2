/*
 * Checks that _ returns a pointer into its argument, just behind the first bar, or the argument
 * itself when no text follows a bar.
 */
#include "engine/translation.h"

#include <gtest/gtest.h>

#include <string>

TEST(Translation, DropsTheContextAndPointsIntoTheText) {
  const char* few = "army|Few";
  EXPECT_EQ(_(few), few + 5);
  EXPECT_STREQ(_("Few"), "Few");
  EXPECT_STREQ(_("|rest"), "rest");
  EXPECT_STREQ(_("a|b|c"), "b|c");
  EXPECT_EQ(_(nullptr), nullptr);
}

TEST(Translation, KeepsABarWithNothingBehindIt) {
  const char* text = "army|";
  EXPECT_EQ(_(text), text);
}

TEST(Translation, WorksAtCompileTimeAndAsAString) {
  // This compiles only while _ is constexpr.
  static_assert(_("week|Ant")[0] == 'A');
  const std::string name = _("week|Ant");
  EXPECT_EQ(name, "Ant");
}
