/*
 * Drives troop strips with scripted mouse and keyboard input and checks the armies behind them,
 * the selection, the pixels drawn and the status line. The fixture ties strip_ to army_ and other_
 * to other_army_; the strips work on these armies directly, so tests set troops and read results
 * through the army. Input is queued first and takes effect when Run or RunPair passes it to the
 * strip. Run serves one strip, RunPair lets strip_ handle both. A selection outlives a run, so a
 * later click in the same test acts on what an earlier one selected.
 */
#include "gui/troop_strip.h"

#include <gtest/gtest.h>

#include <string>

#include "actors/castle.h"
#include "actors/kingdom.h"
#include "bars_archive.h"
#include "dialogs/troop_info.h"
#include "gui/text.h"
#include "rules/army.h"
#include "rules/color.h"
#include "rules/monster.h"
#include "rules/race.h"
#include "world/world.h"

namespace {
using BarsArchive::kRaceHeight;
using BarsArchive::kRaceWidth;

// Five slots of 60 x 50, 6 apart, from (100, 100); a second strip for the other army below.
constexpr int16_t kLeft = 100, kTop = 100, kOtherTop = 300;
// A slot therefore begins 66 pixels after the one before it: slot 1 at x = 166, slot 4 at x = 364.
constexpr uint8_t kSpacing = 6;

class TroopStripTest : public BarsTest {
 protected:
  void SetUp() override {
    BarsTest::SetUp();
    // A skip in the base SetUp does not stop this function by itself, so it must return before it
    // builds surfaces and strips.
    if (IsSkipped()) return;
    slot_.Set(kRaceWidth, kRaceHeight, false);
    slot_.Fill(slot_.MapRGB(20, 40, 200));
    // Smaller than the slot by 10 each way, so that a centred selection leaves a border of 5
    // pixels where the background can be checked.
    selection_.Set(50, 40, false);
    selection_.Fill(selection_.MapRGB(250, 250, 0));
    Arrange(strip_, army_, kTop);
    Arrange(other_, other_army_, kOtherTop);
  }
  void Arrange(TroopStrip& strip, Army& army, int16_t top) {
    strip.SetSlotSprite(slot_);
    strip.SetSelectionSprite(selection_);
    strip.SetSpacing(kSpacing);
    strip.SetPos(kLeft, top);
    // The strip keeps the address, not a copy: troops set in the army after this call show up in
    // the strip. The army must stay alive while the strip uses it.
    strip.SetArmy(&army);
  }
  // The middle of a slot.
  static Point Slot(uint8_t slot, int16_t top = kTop) {
    return Point(int16_t(kLeft + slot * (kRaceWidth + kSpacing) + kRaceWidth / 2), int16_t(top + kRaceHeight / 2));
  }
  static void Click(const Point& at) { ScriptedInput::Click(at.x, at.y); }
  static void RightPress(const Point& at) {
    ScriptedInput::MouseMove(at.x, at.y);
    ScriptedInput::MousePress(at.x, at.y, SDL_BUTTON_RIGHT);
    ScriptedInput::MouseRelease(at.x, at.y, SDL_BUTTON_RIGHT);
  }
  // Runs the script through one strip; true when a pass reported a change.
  bool Run(TroopStrip& strip) {
    bool changed = false;
    // The strip is called before "|| changed" is looked at. The other way round, the first
    // reported change would short-circuit the expression and the rest of the script would never
    // reach the strip.
    RunScript([&] { changed = strip.QueueEventProcessing(&status_) || changed; });
    return changed;
  }
  bool RunPair() {
    bool changed = false;
    RunScript([&] { changed = strip_.QueueEventProcessing(other_, &status_) || changed; });
    return changed;
  }
  // An invalid troop reads as {0, 0} whatever its fields still hold, so an emptied slot compares
  // equal to Pair(0, 0).
  static std::pair<int, uint32_t> Held(const Army& army, uint8_t slot) {
    const Army::Troop& troop = army.GetTroop(slot);
    return {troop.isValid() ? troop.GetID() : 0, troop.isValid() ? troop.GetCount() : 0};
  }

  Surface slot_;
  Surface selection_;
  // The armies are declared before the strips that point at them, so they are destroyed after
  // them.
  Army army_;
  Army other_army_;
  TroopStrip strip_;
  TroopStrip other_;
  std::string status_;
};

using Pair = std::pair<int, uint32_t>;

TEST_F(TroopStripTest, LaysOutFiveSlotsAndFindsThem) {
  EXPECT_EQ(strip_.GetArea(), Rect(kLeft, kTop, 5 * kRaceWidth + 4 * kSpacing, kRaceHeight));
  EXPECT_TRUE(strip_.isValid());
  EXPECT_EQ(strip_.GetSlotAt(Slot(0)), 0);
  EXPECT_EQ(strip_.GetSlotAt(Slot(4)), 4);
  // x = 160 is the first column of the gap, since slot 0 covers 100 to 159. Slot 1 starts at 166,
  // and y = 150 is already below the strip.
  EXPECT_EQ(strip_.GetSlotAt(Point(kLeft + kRaceWidth, kTop)), -1);  // the gap
  EXPECT_EQ(strip_.GetSlotAt(Point(kLeft + kRaceWidth + kSpacing, kTop + kRaceHeight - 1)), 1);
  EXPECT_EQ(strip_.GetSlotAt(Point(kLeft, kTop + kRaceHeight)), -1);
  TroopStrip bare;
  bare.SetArmy(&army_);
  // An army alone does not make a strip usable: without its sprites it finds no slot, and Select
  // is ignored.
  EXPECT_FALSE(bare.isValid());
  EXPECT_EQ(bare.GetSlotAt(Slot(0)), -1);
  bare.Select(0);
  EXPECT_FALSE(bare.HasSelection());
  // Slots run from 0 to 4; a number past the end is ignored rather than clamped to the last slot.
  strip_.Select(5);
  EXPECT_FALSE(strip_.HasSelection());
}

TEST_F(TroopStripTest, DrawsRaceBackgroundPictureAndCount) {
  SKIP_UNLESS_TEXTS_RECORDED();
  army_.GetTroop(0).Set(Monster(Monster::PEASANT), 12);
  army_.GetTroop(2).Set(Monster(Monster::GOBLIN), 3);
  army_.GetTroop(3).Set(Monster(Monster::GHOST), 1);  // a neutral creature
  strip_.Select(2);
  strip_.Redraw(Display::Get());
  SavePicture("troop_strip");

  const int16_t x0 = kLeft, x2 = kLeft + 2 * (kRaceWidth + kSpacing), x3 = kLeft + 3 * (kRaceWidth + kSpacing);
  EXPECT_EQ(At(x0, kTop), Ink(ICN::STRIP, 4));
  EXPECT_EQ(At(x3, kTop), Ink(ICN::STRIP, 10));
  EXPECT_EQ(At(x0 + BarsArchive::kPictureX, kTop + BarsArchive::kPictureY),
            Ink(Monster(Monster::PEASANT).GetICNMonh(), 0));
  EXPECT_EQ(At(x0 + BarsArchive::kPictureX - 1, kTop + BarsArchive::kPictureY), Ink(ICN::STRIP, 4));
  EXPECT_EQ(At(kLeft + kRaceWidth + kSpacing, kTop), Ink(slot_));  // empty
  // The selection is centred over the selected slot.
  EXPECT_EQ(At(x2 + 5, kTop + 5), Ink(selection_));
  EXPECT_EQ(At(x2 + 4, kTop + 4), Ink(ICN::STRIP, 5));

  const DrawnText::Text* count = DrawnText::Find("12");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->font, Font::SMALL);
  // The count is aligned to the right, its last column three pixels short of the slot's edge, so
  // the position depends on the text's width.
  EXPECT_EQ(count->x, x0 + kRaceWidth - GuiArchive::Width("12", true) - 3);
  EXPECT_EQ(count->y, kTop + kRaceHeight - 13);
  // A single creature has its count written as well.
  ASSERT_NE(DrawnText::Find("1"), nullptr);
}

TEST_F(TroopStripTest, SmallIconsSitOnTheSlotWithTheCountBelowOrInTheCorner) {
  SKIP_UNLESS_TEXTS_RECORDED();
  army_.GetTroop(1).Set(Monster(Monster::ARCHER), 25);
  TroopStrip small;
  small.SetSmallIcons();
  Arrange(small, army_, kTop);
  small.Redraw(Display::Get());
  const int16_t x = kLeft + kRaceWidth + kSpacing;
  const int16_t icon_x = x + (kRaceWidth - BarsArchive::kIconWidth) / 2;
  // The 11 rows left under the icon are the height of the small font; the count is centred in
  // them.
  const int16_t icon_y = kTop + kRaceHeight - 11 - BarsArchive::kIconHeight;
  EXPECT_EQ(At(icon_x, icon_y), Ink(ICN::MONS32, Monster(Monster::ARCHER).GetSpriteIndex()));
  EXPECT_EQ(At(icon_x - 1, icon_y), Ink(slot_));
  EXPECT_EQ(At(icon_x, icon_y - 1), Ink(slot_));
  const DrawnText::Text* count = DrawnText::Find("25");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->x, x + (kRaceWidth - GuiArchive::Width("25", true)) / 2);
  EXPECT_EQ(count->y, kTop + kRaceHeight - 11);
  SavePicture("troop_strip_small");

  // Both strips write "25", so the first one's record has to go before Find is used for the
  // second.
  DrawnText::Clear();
  TroopStrip corner;
  corner.SetSmallIcons();
  corner.SetCountInCorner();
  Arrange(corner, army_, kOtherTop);
  corner.Redraw(Display::Get());
  // With the count in the corner no rows are reserved for it: the icon moves down until one row of
  // the slot is left beneath it.
  EXPECT_EQ(At(icon_x, kOtherTop + kRaceHeight - 1 - BarsArchive::kIconHeight),
            Ink(ICN::MONS32, Monster(Monster::ARCHER).GetSpriteIndex()));
  count = DrawnText::Find("25");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->x, x + kRaceWidth - GuiArchive::Width("25", true) - 3);
  // 300 + 50 - 11 - 2 = 337, so the count ends two rows above the slot's bottom.
  EXPECT_EQ(count->y, kOtherTop + kRaceHeight - TextItem("25", Font::SMALL).GetHeight() - 2);
}

TEST_F(TroopStripTest, KeepsItsSpritesWhenTheCacheFreesTheFiles) {
  TroopStrip strip;
  strip.SetSlotSprite(AGG::GetICN(ICN::STRIP, 6));
  strip.SetSelectionSprite(AGG::GetICN(ICN::STRIP, 7));
  strip.SetArmy(&army_);
  strip.SetPos(kLeft, kTop);
  // The colours are read before the cache is cleared; asking for them afterwards could load the
  // sprites again and hide a strip that had lost its own.
  const TestScreen::Rgb slot = Ink(ICN::STRIP, 6);
  const TestScreen::Rgb selection = Ink(ICN::STRIP, 7);
  strip.Select(1);
  AGG::Cache::Get().ClearAllICN();
  strip.Redraw(Display::Get());
  EXPECT_EQ(At(kLeft, kTop), slot);
  // No spacing was set on this strip, so slot 1 begins directly where slot 0 ends.
  EXPECT_EQ(At(kLeft + kRaceWidth, kTop), selection);
}

TEST_F(TroopStripTest, ClicksSelectMergeSwapAndMove) {
  army_.GetTroop(0).Set(Monster(Monster::PEASANT), 10);
  army_.GetTroop(1).Set(Monster(Monster::ARCHER), 4);
  army_.GetTroop(2).Set(Monster(Monster::PEASANT), 5);

  Click(Slot(0));
  EXPECT_TRUE(Run(strip_));
  EXPECT_EQ(strip_.GetSelected(), 0);
  // Same creature in both slots: the selected troop joins the clicked one, 10 + 5 = 15, its own
  // slot empties and the selection ends.
  Click(Slot(2));
  EXPECT_TRUE(Run(strip_));
  EXPECT_FALSE(strip_.HasSelection());
  EXPECT_EQ(Held(army_, 0), Pair(0, 0));
  EXPECT_EQ(Held(army_, 2), Pair(Monster::PEASANT, 15));

  // Two clicks in one script work like two runs: the first selects the archers, the second swaps
  // them with the peasants, as the creatures differ.
  Click(Slot(1));
  Click(Slot(2));
  EXPECT_TRUE(Run(strip_));
  EXPECT_EQ(Held(army_, 1), Pair(Monster::PEASANT, 15));
  EXPECT_EQ(Held(army_, 2), Pair(Monster::ARCHER, 4));

  Click(Slot(2));
  Click(Slot(4));
  EXPECT_TRUE(Run(strip_));
  EXPECT_EQ(Held(army_, 2), Pair(0, 0));
  EXPECT_EQ(Held(army_, 4), Pair(Monster::ARCHER, 4));

  // The selected troop clicked again opens its information, which here changes nothing.
  Click(Slot(4));
  Click(Slot(4));
  ScriptedInput::Key(SDLK_ESCAPE);  // closes it
  EXPECT_TRUE(Run(strip_));         // the selection
  EXPECT_FALSE(strip_.HasSelection());
  EXPECT_EQ(Held(army_, 4), Pair(Monster::ARCHER, 4));

  // A click on an empty slot without a selection does nothing.
  Click(Slot(3));
  // Run starts with changed at false on each call, so this answer covers the last click alone.
  EXPECT_FALSE(Run(strip_));
  EXPECT_FALSE(strip_.HasSelection());
}

TEST_F(TroopStripTest, DraggingOntoAnEmptySlotSplitsByItsRules) {
  army_.GetTroop(0).Set(Monster(Monster::PEASANT), 1);
  army_.GetTroop(1).Set(Monster(Monster::ARCHER), 7);
  const auto drag = [](const Point& from, const Point& to) {
    ScriptedInput::MouseMove(from.x, from.y);
    ScriptedInput::MousePress(from.x, from.y);
    ScriptedInput::MouseMove(to.x, to.y);
    ScriptedInput::MouseRelease(to.x, to.y);
    ScriptedInput::Idle();
  };
  // A single creature with another troop beside it moves whole; the strip answers false even so.
  drag(Slot(0), Slot(3));
  EXPECT_FALSE(Run(strip_));
  EXPECT_EQ(Held(army_, 0), Pair(0, 0));
  EXPECT_EQ(Held(army_, 3), Pair(Monster::PEASANT, 1));
  // After the drag the press position is back at (-1, -1), so no old press is left for the next
  // script to build on.
  EXPECT_EQ(LocalEvent::Get().GetMousePressLeft(), Point(-1, -1));

  // Seven asks how many; cancelled, nothing moves.
  drag(Slot(1), Slot(4));
  // The key is queued behind the drag and is read by the question about the number, which would
  // otherwise wait for an answer.
  ScriptedInput::Key(SDLK_ESCAPE);
  Run(strip_);
  EXPECT_EQ(Held(army_, 1), Pair(Monster::ARCHER, 7));
  EXPECT_EQ(Held(army_, 4), Pair(0, 0));

  // Released outside the strip.
  drag(Slot(3), Point(kLeft, kTop - 20));
  Run(strip_);
  EXPECT_EQ(Held(army_, 3), Pair(Monster::PEASANT, 1));

  // The army's only troop, a single creature, stays where it is.
  Army alone;
  alone.GetTroop(2).Set(Monster(Monster::PEASANT), 1);
  // Only the army changes; sprites, spacing and position stay, so the Slot helper still hits the
  // right places.
  strip_.SetArmy(&alone);
  drag(Slot(2), Slot(0));
  Run(strip_);
  EXPECT_EQ(Held(alone, 2), Pair(Monster::PEASANT, 1));
  EXPECT_EQ(Held(alone, 0), Pair(0, 0));
}

TEST_F(TroopStripTest, ARightPressOnAnEmptySlotSplitsTheSelection) {
  army_.GetTroop(0).Set(Monster(Monster::PEASANT), 1);
  army_.GetTroop(1).Set(Monster(Monster::ARCHER), 2);
  Click(Slot(0));
  // With a selection, a right press on an empty slot splits as a drag does: the lone peasant moves
  // whole, which is allowed because the archers stay behind.
  RightPress(Slot(3));
  EXPECT_TRUE(Run(strip_));
  EXPECT_FALSE(strip_.HasSelection());
  EXPECT_EQ(Held(army_, 3), Pair(Monster::PEASANT, 1));

  // A right press on a troop clears the selection and only shows it.
  Click(Slot(1));
  RightPress(Slot(1));
  Run(strip_);
  EXPECT_FALSE(strip_.HasSelection());
  EXPECT_EQ(Held(army_, 1), Pair(Monster::ARCHER, 2));
}

TEST_F(TroopStripTest, AReadOnlyStripOnlyShowsItsTroops) {
  army_.GetTroop(0).Set(Monster(Monster::PEASANT), 1);
  army_.GetTroop(1).Set(Monster(Monster::ARCHER), 3);
  strip_.SetReadOnly();
  Click(Slot(0));
  EXPECT_FALSE(Run(strip_));
  EXPECT_FALSE(strip_.HasSelection());

  // No dragging either: the lone creature would otherwise move.
  ScriptedInput::MouseMove(Slot(0).x, Slot(0).y);
  ScriptedInput::MousePress(Slot(0).x, Slot(0).y);
  ScriptedInput::MouseMove(Slot(3).x, Slot(3).y);
  ScriptedInput::MouseRelease(Slot(3).x, Slot(3).y);
  EXPECT_FALSE(Run(strip_));
  EXPECT_EQ(Held(army_, 0), Pair(Monster::PEASANT, 1));
  EXPECT_EQ(Held(army_, 3), Pair(0, 0));

  DrawnText::Clear();
  RightPress(Slot(1));
  EXPECT_FALSE(Run(strip_));
  EXPECT_EQ(Held(army_, 1), Pair(Monster::ARCHER, 3));
  // Only this check needs recorded texts, so it is guarded by itself and the rest of the test runs
  // without them.
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find("Archers"), nullptr);  // the popup of the troop
  }
}

TEST_F(TroopStripTest, EditModeRemovesTroopsButTheKeptLastOne) {
  army_.GetTroop(0).Set(Monster(Monster::PEASANT), 3);
  army_.GetTroop(1).Set(Monster(Monster::ARCHER), 3);
  strip_.SetEditMode();
  strip_.SetKeepLastTroop();
  // Keeping is asked for, but with two troops neither is the last, so the answer is still false
  // and slot 0 can be emptied.
  EXPECT_FALSE(strip_.isLastTroopKept());
  RightPress(Slot(0));
  EXPECT_TRUE(Run(strip_));
  EXPECT_EQ(Held(army_, 0), Pair(0, 0));
  EXPECT_TRUE(strip_.isLastTroopKept());
  // Now one troop is left: the same press is refused, and the strip reports no change.
  RightPress(Slot(1));
  EXPECT_FALSE(Run(strip_));
  EXPECT_EQ(Held(army_, 1), Pair(Monster::ARCHER, 3));

  // An empty slot offers the monster list; nothing chosen, nothing made.
  Click(Slot(2));
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_FALSE(Run(strip_));
  EXPECT_EQ(Held(army_, 2), Pair(0, 0));

  strip_.ClearArmy();
  EXPECT_FALSE(strip_.isValid());
  strip_.SetArmy(&army_);
  // After ClearArmy and a new SetArmy the last troop does not count as kept, so code that attaches
  // an army again cannot rely on an earlier SetKeepLastTroop.
  EXPECT_FALSE(strip_.isLastTroopKept());
}

TEST_F(TroopStripTest, TheTroopDialogOffersWhatTheArmyAndTheTownAllow) {
  using namespace Dialog;
  army_.GetTroop(0).Set(Monster(Monster::ARCHER), 10);
  army_.GetTroop(1).Set(Monster(Monster::PEASANT), 5);
  EXPECT_EQ(strip_.GetInfoFlags(0), TROOP_INFO_BUTTONS);

  Castle town(5, 5, Race::KNIGHT);
  town.SetBuildings(Monster(Monster::RANGER).GetDwelling());
  strip_.SetUpgradeCastle(&town);
  // The price is checked against the kingdom of the current colour, so that colour is set before
  // its funds are changed.
  Settings::Get().SetCurrentColor(Color::BLUE);
  Kingdom& kingdom = world.GetKingdom(Color::BLUE);
  // The world is global and outlives the test, so the funds are put back once the checks that need
  // them are done.
  const Funds saved = kingdom.GetFunds();
  kingdom.SetFunds(Funds(100, 100, 100, 100, 100, 100, 100000));
  EXPECT_EQ(strip_.GetInfoFlags(0), TROOP_INFO_BUTTONS | TROOP_INFO_UPGRADE);
  EXPECT_EQ(strip_.GetInfoFlags(1), TROOP_INFO_BUTTONS);  // peasants have no upgrade
  kingdom.SetFunds(Funds());
  // Without the money the upgrade is still offered, with the disabled flag beside it; without a
  // suitable town the flag is missing altogether.
  EXPECT_EQ(strip_.GetInfoFlags(0), TROOP_INFO_BUTTONS | TROOP_INFO_UPGRADE | TROOP_INFO_UPGRADE_DISABLED);
  kingdom.SetFunds(saved);

  // The dwelling of the upgrade must stand in a town of the troop's race.
  town.SetBuildings(Monster(Monster::ARCHER).GetDwelling());
  EXPECT_EQ(strip_.GetInfoFlags(0), TROOP_INFO_BUTTONS);
  Castle other(5, 5, Race::WIZARD);
  other.SetBuildings(Monster(Monster::RANGER).GetDwelling());
  strip_.SetUpgradeCastle(&other);
  EXPECT_EQ(strip_.GetInfoFlags(0), TROOP_INFO_BUTTONS);

  // The kept last troop and a read-only strip may not be dismissed.
  strip_.SetKeepLastTroop();
  // Two troops are left, so the rule does not bite yet. Resetting slot 1 makes the archers the
  // last troop, and dismissal is then disabled.
  EXPECT_EQ(strip_.GetInfoFlags(0), TROOP_INFO_BUTTONS);
  army_.GetTroop(1).Reset();
  EXPECT_EQ(strip_.GetInfoFlags(0), TROOP_INFO_BUTTONS | TROOP_INFO_DISMISS_DISABLED);
  TroopStrip shown;
  shown.SetReadOnly();
  Arrange(shown, army_, kOtherTop);
  EXPECT_EQ(shown.GetInfoFlags(0), TROOP_INFO_BUTTONS | TROOP_INFO_DISMISS_DISABLED);
}

TEST_F(TroopStripTest, TwoStripsExchangeTroops) {
  army_.GetTroop(0).Set(Monster(Monster::PEASANT), 10);
  army_.GetTroop(1).Set(Monster(Monster::ARCHER), 2);
  other_army_.GetTroop(0).Set(Monster(Monster::PEASANT), 5);
  other_army_.GetTroop(1).Set(Monster(Monster::GOBLIN), 8);

  Click(Slot(0));
  Click(Slot(0, kOtherTop));
  EXPECT_TRUE(RunPair());
  EXPECT_EQ(Held(army_, 0), Pair(0, 0));
  EXPECT_EQ(Held(other_army_, 0), Pair(Monster::PEASANT, 15));

  // The exchange works in both directions: here the selection is made in other_, though strip_
  // handles the events for both.
  Click(Slot(1, kOtherTop));
  Click(Slot(1));
  EXPECT_TRUE(RunPair());
  EXPECT_FALSE(strip_.HasSelection() || other_.HasSelection());
  EXPECT_EQ(Held(army_, 1), Pair(Monster::GOBLIN, 8));
  EXPECT_EQ(Held(other_army_, 1), Pair(Monster::ARCHER, 2));

  // The last troop kept: not into an empty slot of the other army, but it may change places.
  strip_.SetKeepLastTroop();
  // Slot 0 was emptied by the merge above, so the goblins in slot 1 are the army's only troop.
  ASSERT_TRUE(strip_.isLastTroopKept());
  Click(Slot(1));
  // The selection runs by itself because selecting counts as a change; the false expected below
  // then belongs to the second click alone.
  RunPair();
  Click(Slot(3, kOtherTop));
  EXPECT_FALSE(RunPair());
  EXPECT_EQ(Held(army_, 1), Pair(Monster::GOBLIN, 8));
  Click(Slot(1));
  Click(Slot(0, kOtherTop));
  // A swap leaves a troop in the slot, so the army never becomes empty and the rule on the last
  // troop is kept.
  EXPECT_TRUE(RunPair());
  EXPECT_EQ(Held(army_, 1), Pair(Monster::PEASANT, 15));
  EXPECT_EQ(Held(other_army_, 0), Pair(Monster::GOBLIN, 8));

  // A right press on an empty slot of the other strip splits: one creature cannot leave alone.
  army_.GetTroop(1).SetCount(1);
  Click(Slot(1));
  RightPress(Slot(4, kOtherTop));
  RunPair();
  EXPECT_EQ(Held(army_, 1), Pair(Monster::PEASANT, 1));
  EXPECT_EQ(Held(other_army_, 4), Pair(0, 0));
}

TEST_F(TroopStripTest, AReadOnlyStripTakesTroopsInButGivesNoneAway) {
  army_.GetTroop(0).Set(Monster(Monster::PEASANT), 10);
  army_.GetTroop(1).Set(Monster(Monster::ARCHER), 2);
  army_.GetTroop(2).Set(Monster(Monster::GOBLIN), 3);
  other_army_.GetTroop(0).Set(Monster(Monster::PEASANT), 5);
  other_army_.GetTroop(1).Set(Monster(Monster::OGRE), 4);
  other_.SetReadOnly();

  // No swap out of it.
  Click(Slot(1));
  RunPair();
  Click(Slot(1, kOtherTop));
  EXPECT_FALSE(RunPair());
  EXPECT_EQ(Held(army_, 1), Pair(Monster::ARCHER, 2));
  EXPECT_EQ(Held(other_army_, 1), Pair(Monster::OGRE, 4));
  // The refused swap also drops the selection, so the next step has to select a troop again.
  EXPECT_FALSE(strip_.HasSelection());

  // Joining its troop and filling its empty slot take nothing from it.
  Click(Slot(0));
  Click(Slot(0, kOtherTop));
  EXPECT_TRUE(RunPair());
  // The peasants join, 10 + 5 = 15: read-only bars taking from the strip, not adding to it.
  EXPECT_EQ(Held(other_army_, 0), Pair(Monster::PEASANT, 15));
  Click(Slot(2));
  Click(Slot(3, kOtherTop));
  EXPECT_TRUE(RunPair());
  EXPECT_EQ(Held(other_army_, 3), Pair(Monster::GOBLIN, 3));

  // A selection its owner made in it still cannot leave.
  other_.Select(1);
  Click(Slot(4));
  EXPECT_FALSE(RunPair());
  EXPECT_EQ(Held(other_army_, 1), Pair(Monster::OGRE, 4));
  EXPECT_EQ(Held(army_, 4), Pair(0, 0));
}

TEST_F(TroopStripTest, TheStatusSaysWhatAClickWouldDo) {
  army_.GetTroop(0).Set(Monster(Monster::PEASANT), 10);
  army_.GetTroop(1).Set(Monster(Monster::ARCHER), 1);
  army_.GetTroop(2).Set(Monster(Monster::PEASANT), 1);
  other_army_.GetTroop(0).Set(Monster(Monster::GOBLIN), 2);

  std::string status = "before";
  strip_.MakeStatus(3, status);
  // An empty slot with no selection has nothing to say and leaves the caller's text untouched
  // instead of clearing it.
  EXPECT_EQ(status, "before");
  strip_.MakeStatus(1, status);
  EXPECT_EQ(status, "Select Archer");
  // Slot 0 stays selected for the remaining checks. The wording depends on the clicked slot:
  // itself, the same creature, another creature, or empty.
  strip_.Select(0);
  const struct {
    uint8_t slot;
    const char* text;
  } kLines[] = {
      {0, "View Peasants"},
      {2, "Combine Peasant armies"},
      {1, "Exchange Peasants with Archer"},
      {3, "Move and right click Redistribute Peasants"},
  };
  for (const auto& line : kLines) {
    strip_.MakeStatus(line.slot, status);
    EXPECT_EQ(status, line.text) << int(line.slot);
  }
  // The slot number refers to the strip passed in, while the selection is that of strip_.
  strip_.MakePairStatus(other_, 0, status);
  EXPECT_EQ(status, "Exchange Peasants with Goblins");
  strip_.MakePairStatus(other_, 1, status);
  EXPECT_EQ(status, "Move and right click Redistribute Peasants");

  // Over the other strip's empty slot, with the selection in the hero's strip.
  ScriptedInput::MouseMove(Slot(2, kOtherTop).x, Slot(2, kOtherTop).y);
  status_.clear();
  // Hovering only writes the status text through the pointer that RunPair hands over; it reports
  // no change.
  EXPECT_FALSE(RunPair());
  EXPECT_EQ(status_, "Move and right click Redistribute Peasants");
}
}  // namespace
