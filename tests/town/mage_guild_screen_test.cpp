/*
 * Checks the scrolls RowSpells lays out for a castle and a guild level, then the whole guild
 * screen driven by scripted input. The row tests read slots and spells by the same index, so an
 * open slot must go with a valid spell. The screen test queues its clicks and keys first and only
 * then calls ShowMageGuild, which plays them; what was drawn and restored is checked afterwards.
 */
#include "town/mage_guild_screen.h"

#include <gtest/gtest.h>

#include "dialogs/picture_message.h"
#include "resources/agg.h"
#include "rules/race.h"
#include "town/town_fixture.h"

using namespace ScriptedInput;

namespace {
// Each level is a bit of its own, so a guild of level 3 needs all three.
constexpr std::uint32_t kGuildToLevel3 = BUILD_MAGEGUILD1 | BUILD_MAGEGUILD2 | BUILD_MAGEGUILD3;

// Width alone tells an open scroll from a closed one, so the two must differ in width.
bool isOpen(const Rect& slot) { return slot.w == AGG::GetICN(ICN::TOWNWIND, 0).GetWidth(); }
}  // namespace

TEST_F(TownTest, AGuildShowsOpenScrollsUpToItsLevel) {
  Castle& castle = MakeCastle(Race::KNIGHT, BUILD_CASTLE | kGuildToLevel3);
  // Indexed by level - 1. Levels 4 and 5 are not built here but still have their 2 and 1 slots,
  // closed and with invalid spells.
  const std::size_t slots[] = {3, 3, 2, 2, 1};
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    const RowSpells row(Point(250, 5), castle, level);
    ASSERT_EQ(row.GetSlots().size(), slots[level - 1]);
    ASSERT_EQ(row.GetSpells().size(), slots[level - 1]);
    for (std::size_t slot = 0; slot < slots[level - 1]; ++slot) {
      EXPECT_EQ(isOpen(row.GetSlots()[slot]), level <= 3);
      EXPECT_EQ(row.GetSpells()[slot].isValid(), level <= 3);
      if (level <= 3) {
        EXPECT_EQ(row.GetSpells()[slot].Level(), level);
      }
    }
  }
  EXPECT_TRUE(RowSpells(Point(250, 5), castle, 6).GetSlots().empty());
}

TEST_F(TownTest, AWizardGuildHasOneSlotMoreThatTheLibraryOpens) {
  Castle& castle = MakeCastle(Race::WIZARD, BUILD_CASTLE | BUILD_MAGEGUILD1);
  const RowSpells without(Point(250, 365), castle, 1);
  // One more than the Knight's 3; index 3 is the extra slot, present but closed until BUILD_SPEC
  // is added.
  ASSERT_EQ(without.GetSlots().size(), 4u);
  EXPECT_FALSE(isOpen(without.GetSlots()[3]));
  EXPECT_FALSE(without.GetSpells()[3].isValid());
  EXPECT_EQ(RowSpells(Point(250, 5), castle, 5).GetSlots().size(), 2u);

  castle.SetBuildings(BUILD_CASTLE | BUILD_MAGEGUILD1 | BUILD_SPEC);
  const RowSpells with(Point(250, 365), castle, 1);
  ASSERT_EQ(with.GetSlots().size(), 4u);
  EXPECT_TRUE(isOpen(with.GetSlots()[3]));
  for (const Spell& spell : with.GetSpells()) EXPECT_TRUE(spell.isValid());
  // Strictly ascending IDs also rule out the same spell twice in a row.
  for (std::size_t i = 1; i < with.GetSpells().size(); ++i)
    EXPECT_LT(with.GetSpells()[i - 1].GetID(), with.GetSpells()[i].GetID());
  // A level the guild does not reach stays closed, Library or not.
  EXPECT_FALSE(isOpen(RowSpells(Point(250, 275), castle, 2).GetSlots()[3]));
}

TEST_F(TownTest, TheGuildScreenShowsTheSpellsAndTheirDescriptions) {
  Castle& castle = MakeCastle(Race::SORCERESS, BUILD_CASTLE | kGuildToLevel3);
  const RowSpells first(Point(250, 365), castle, 1);
  const Rect& scroll = first.GetSlots()[0];
  const Spell spell = first.GetSpells()[0];
  Picture("mage_guild");
  Click(scroll.x + scroll.w / 2, scroll.y + scroll.h / 2);
  Picture("mage_guild_spell");
  Key(SDLK_RETURN);
  // A right press shows it as long as the button is held.
  MouseMove(scroll.x + 4, scroll.y + 4);
  MousePress(scroll.x + 4, scroll.y + 4, SDL_BUTTON_RIGHT);
  MouseRelease(scroll.x + 4, scroll.y + 4, SDL_BUTTON_RIGHT);
  // A closed scroll does nothing.
  const RowSpells fifth(Point(250, 5), castle, 5);
  Click(fifth.GetSlots()[0].x + 5, fifth.GetSlots()[0].y + 5);
  Key(SDLK_ESCAPE);
  castle.ShowMageGuild();
  EXPECT_TRUE(ScreenRestored());
  EXPECT_LE(VirtualSdl::Pending(), 2u);
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("The above spells have been added to your book."));
    for (int level = 1; level <= 3; ++level) {
      const RowSpells row(Point(250, 5), castle, level);
      for (const Spell& shown : row.GetSpells()) EXPECT_TRUE(DrawnWrapped(shown.GetName())) << shown.GetName();
    }
    EXPECT_TRUE(DrawnWrapped(Dialog::SpellDescription(spell).substr(0, 20)));
  }
}
