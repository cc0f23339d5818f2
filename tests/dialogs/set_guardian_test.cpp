/*
 * Tests the dialog that moves troops between a hero's army and a guard by clicks on the army slots
 * and the guard's cell. One click selects a troop and the next moves, merges or swaps it; Return
 * closes the dialog. The guard troop is changed in place, and the answer tells whether anything
 * differs at the end. Clicks and keys have to be queued before the dialog is called.
 */
#include "dialogs/set_guardian.h"

#include "actions/action_fixture.h"
#include "actions/object_actions.h"
#include "dialogs/action_dialogs.h"
#include "world/tiles.h"

using namespace ScriptedInput;

namespace {

// The dialog on the 640 x 480 screen: its inner area starts at (205, 160).
class SetGuardian : public ActionTest {
 protected:
  static constexpr Point kCell{298 + 20, 177 + 20};
  // Slots start at x 208 and are 45 pixels apart, so slots 0, 1 and 2 are clicked at x 228, 273
  // and 318.
  static Point Slot(int i) { return Point(std::int16_t(208 + i * 45 + 20), std::int16_t(233 + 20)); }
  static void ClickAt(const Point& p) { Click(p.x, p.y); }
  // The picture for a person to look at, saved by the script's F12 key while the dialog runs.
  static void Snapshot() {
    LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
      if (sym == SDLK_F12) TestScreen::Save("dialogs_set_guardian");
    });
    LocalEvent::Get().SetStateDefaults();
    LocalEvent::Get().SetGlobalFilter(true);
    // F12 takes its place in the script, so the picture shows what the clicks queued before it
    // have done.
    Key(SDLK_F12);
  }

  void Lead(std::initializer_list<std::pair<Monster::monster_t, std::uint32_t>> troops) {
    Army& army = blue_->GetArmy();
    // Starts from an empty army, as the tests count on the troops filling the slots from 0 in the
    // order given, with the rest empty.
    army.Clear();
    for (const auto& [monster, count] : troops) army.JoinTroop(Monster(monster), count);
  }
  std::uint32_t SlotCount(int i) const { return blue_->GetArmy().GetTroop(std::uint32_t(i)).GetCount(); }
  Monster::monster_t SlotMonster(int i) const { return blue_->GetArmy().GetTroop(std::uint32_t(i)).GetID(); }
};

}  // namespace

TEST_F(SetGuardian, ATroopGoesIntoTheGuardUpToWhatTheTileKeeps) {
  Lead({{Monster::PEASANT, 10000}, {Monster::GOBLIN, 5}});
  Army::Troop guard(Monster(Monster::PEASANT), 60000);
  ClickAt(Slot(0));
  ClickAt(kCell);
  Snapshot();
  Key(SDLK_RETURN);
  EXPECT_TRUE(Dialog::SetGuardian(*blue_, guard, false));
  // There are 70000 peasants in all. The guard is filled up to the limit and the remainder stays
  // in slot 0, so none are lost.
  EXPECT_EQ(guard.GetCount(), Maps::Tiles::kMaxMonsterCount);
  EXPECT_EQ(SlotCount(0), 10000u + 60000u - Maps::Tiles::kMaxMonsterCount);
}

TEST_F(SetGuardian, TheSelectedGuardGoesIntoTheClickedSlot) {
  struct Case {
    const char* what;
    int slot;
    Monster::monster_t monster;
    std::uint32_t count;
  };
  // clang-format off
  const Case cases[] = {
    // what                      slot  the slot after       count
    {"merged with its kind",     0,    Monster::PEASANT,    70010},
    {"into an empty slot",       2,    Monster::PEASANT,    70000},
    {"swapped with another",     1,    Monster::PEASANT,    70000},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set anew in each round, because the round before has moved troops about.
    Lead({{Monster::PEASANT, 10}, {Monster::GOBLIN, 5}});
    // More than the guard may hold after a swap; the army takes any number.
    Army::Troop guard(Monster(Monster::PEASANT), 70000);
    ClickAt(kCell);
    // Slot 0 adds the 70000 to its own 10, the empty slot 2 takes them as they are, and slot 1
    // gives its 5 goblins in exchange as the new guard.
    ClickAt(Slot(c.slot));
    Key(SDLK_RETURN);
    EXPECT_TRUE(Dialog::SetGuardian(*blue_, guard, false));
    EXPECT_EQ(SlotMonster(c.slot), c.monster);
    EXPECT_EQ(SlotCount(c.slot), c.count);
    if (c.slot == 1) {
      EXPECT_EQ(guard.GetID(), Monster::GOBLIN);
      EXPECT_EQ(guard.GetCount(), 5u);
    } else {
      EXPECT_FALSE(guard.isValid());
    }
  }
}

TEST_F(SetGuardian, TooManyToStandGuardIsRefused) {
  Lead({{Monster::GOBLIN, 70000}, {Monster::PEASANT, 5}});
  Army::Troop guard(Monster(Monster::PEASANT), 10);
  // Goblins cannot merge with peasants, so this would be a swap that puts all 70000 on guard,
  // above the limit. It is refused whole, unlike a merge, which moves as many as fit.
  ClickAt(Slot(0));
  ClickAt(kCell);
  Key(SDLK_RETURN);  // the refusal
  // Closes the dialog itself, which is still open after the refusal.
  Key(SDLK_RETURN);
  EXPECT_FALSE(Dialog::SetGuardian(*blue_, guard, false));
  EXPECT_TRUE(Shown("Your army too big!"));
  EXPECT_EQ(SlotCount(0), 70000u);
  EXPECT_EQ(guard.GetCount(), 10u);
}

TEST_F(SetGuardian, NothingChangedOrAllUndoneAnswersFalse) {
  Lead({{Monster::PEASANT, 10}, {Monster::GOBLIN, 5}});
  Army::Troop guard(Monster(Monster::GOBLIN), 7);
  Key(SDLK_RETURN);
  EXPECT_FALSE(Dialog::SetGuardian(*blue_, guard, false));

  // Swapped out and back again.
  ClickAt(kCell);
  // The first swap leaves 10 peasants on guard and 7 goblins in slot 0; the second puts both back.
  // The answer goes by the final state, so it is false although troops were moved.
  ClickAt(Slot(0));
  ClickAt(Slot(0));
  ClickAt(kCell);
  Key(SDLK_RETURN);
  EXPECT_FALSE(Dialog::SetGuardian(*blue_, guard, false));
  EXPECT_EQ(guard.GetID(), Monster::GOBLIN);
  EXPECT_EQ(guard.GetCount(), 7u);
  EXPECT_EQ(SlotCount(0), 10u);
}

TEST_F(SetGuardian, AClickBetweenSlotsOrOnAReadOnlyGuardChangesNothing) {
  Lead({{Monster::PEASANT, 10}, {Monster::GOBLIN, 5}});
  Army::Troop guard(Monster(Monster::GOBLIN), 7);
  ClickAt(kCell);
  // This is x 252, one pixel before slot 1 begins at 253. Were it taken for slot 0, the selected
  // guard would be swapped with the peasants.
  Click(Slot(0).x + 24, Slot(0).y);  // the gap after slot 0
  Key(SDLK_RETURN);
  EXPECT_FALSE(Dialog::SetGuardian(*blue_, guard, false));

  // Summoned guardians stay where they are.
  ClickAt(kCell);
  // The clicks try both directions: the guard into the empty slot 2, then the 5 goblins of slot 1
  // into the guard, which would make 12.
  ClickAt(Slot(2));
  ClickAt(Slot(1));
  ClickAt(kCell);
  Key(SDLK_RETURN);
  EXPECT_FALSE(Dialog::SetGuardian(*blue_, guard, true));
  EXPECT_EQ(guard.GetCount(), 7u);
  EXPECT_EQ(SlotCount(1), 5u);
}

TEST_F(SetGuardian, TheLastTroopStaysWithTheHero) {
  Lead({{Monster::PEASANT, 10}});
  Army::Troop guard(Monster(Monster::GOBLIN), 7);
  // This is the hero's only troop, and moving it would leave him without an army.
  ClickAt(Slot(0));
  ClickAt(kCell);  // selects the guard instead
  ClickAt(Slot(1));
  Key(SDLK_RETURN);
  EXPECT_TRUE(Dialog::SetGuardian(*blue_, guard, false));
  EXPECT_EQ(SlotCount(0), 10u);
  EXPECT_EQ(SlotMonster(1), Monster::GOBLIN);
  EXPECT_FALSE(guard.isValid());
}

TEST_F(SetGuardian, AnOwnMineTakesItsNewGuardFromTheVisitingHero) {
  Settings::Get().ExtSetModes(Settings::WORLD_ALLOW_SET_GUARDIAN);
  Lead({{Monster::PEASANT, 10}, {Monster::GOBLIN, 5}});
  blue_->SetSaveObject(MP2::OBJ_MINES);
  world.CaptureObject(At(5, 5), Color::BLUE);
  ClickAt(Slot(1));
  ClickAt(kCell);
  Key(SDLK_RETURN);
  // The visit opens the dialog itself, so the script had to be queued by now.
  blue_->ActOnObject(At(5, 5));
  // The new guard is written to the tile, its monster in the third quantity and its number in the
  // monster count.
  EXPECT_EQ(Tile(5, 5).GetQuantity3(), Monster::GOBLIN);
  EXPECT_EQ(Tile(5, 5).GetMonsterCount(), 5u);
  EXPECT_FALSE(blue_->GetArmy().HasMonster(Monster(Monster::GOBLIN)));
}
