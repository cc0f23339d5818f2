/*
 * Opens the tavern by a click in the Warlock's town with one rumour in the world, then directly
 * with none, and checks the text drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/drawn_text.h"
#include "town/castle_screen_fixture.h"
#include "town/tavern.h"

TEST_F(CastleScreenTest, TavernTellsARumourUnderTheGenericName) {
  world.GetRumors() = {"The dragon sleeps in the east."};
  Castle& castle = Town(Race::WARLOCK);
  castle.SetBuildings(BUILD_CASTLE | BUILD_TAVERN);
  ScriptedInput::Click(498, 126);  // the Warlock's tavern
  ScriptedInput::Idle(30);
  Snapshot("tavern");
  ScriptedInput::Key(SDLK_RETURN);
  ScriptedInput::Key(SDLK_ESCAPE);
  castle.ShowScreen(false);
  EXPECT_NE(DrawnText::Find("Tavern"), nullptr);
  std::string shown;
  // The window may wrap the rumour over several lines, so the drawn strings are joined with spaces
  // before the whole sentence is searched for.
  for (const std::string& line : DrawnText::Strings()) shown += line + " ";
  EXPECT_NE(shown.find("The dragon sleeps in the east."), std::string::npos);
}

TEST_F(CastleScreenTest, TavernWithoutRumoursHasAnEmptyOne) {
  world.GetRumors().clear();
  EXPECT_EQ(CastleDialog::TavernRumor(), "");
  ScriptedInput::Key(SDLK_RETURN);
  Castle::ShowTavern();
  EXPECT_NE(DrawnText::Find("Tavern"), nullptr);
}
