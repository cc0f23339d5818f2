#include "actions/action_effects.h"

#include "action_fixture.h"
#include "gui/answer.h"

namespace {
using ActionEffects = ActionTest;
}  // namespace

TEST_F(ActionEffects, AnIncomeIsToldInWordsForOneAndTwo) {
  const std::pair<std::uint8_t, const char*> cases[] = {
      {Resource::GOLD, "1000 a day"}, {Resource::ORE, "two a day"}, {Resource::CRYSTAL, "one a day"}};
  for (const auto& [resource, expected] : cases) {
    std::string text = "%{count} a day";
    Press({SDLK_RETURN});
    ShowIncomeMessage("Mine", text, resource, Answer::OK);
    EXPECT_EQ(text, expected);
  }
  std::string text = "%{count} a day";
  Press({SDLK_RETURN});
  ShowIncomeMessage("Mine", text, 0x80, Answer::OK);
  EXPECT_EQ(text, "%{count} a day");
}
