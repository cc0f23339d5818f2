/*
 * Sends the blue hero to objects that change morale, luck, movement or troops, and checks what he
 * gains, what he is told and when he is turned away. In a typical visit an object is put on a
 * tile, a key is queued for the message, ActOnObject runs, and the drawn text and the hero's
 * numbers are compared with values read beforehand. Marks last between visits, so several checks
 * depend on the visits before them.
 */
#include "actions/morale_luck_objects.h"

#include "action_fixture.h"
#include "actions/object_actions.h"
#include "engine/error.h"
#include "support/scripted_input.h"

namespace {

class MoraleLuck : public ActionTest {
 protected:
  // The messages drawn, their lines joined again, hold the text.
  static bool Told(const std::string& text) {
    std::string all;
    // The space put back after each line lets a phrase match across a line break. It also follows
    // the last line, so a text ending in a space, such as "are on course. ", is found at the very
    // end.
    for (const std::string& line : DrawnText::Strings()) all += line + " ";
    return all.find(text) != std::string::npos;
  }

  // Two tiles of one oasis.
  void PutOasis() {
    constexpr std::uint32_t kUniq = 77;
    const std::uint8_t desert = AddonByte(ICN::OBJNDSRT);
    Put(6, 5, MP2::OBJ_OASIS).AddLevel1Addon(Maps::TilesAddon(0, kUniq, desert, 108));
    Put(7, 5, MP2::OBJ_OASIS).AddLevel1Addon(Maps::TilesAddon(0, kUniq, desert, 109));
  }
};

}  // namespace

// A row makes three visits: the first gives, the second at a separate object of the same kind
// refuses, and the third, after a battle, gives again at the tile that refused.
TEST_F(MoraleLuck, EachObjectGivesOnceUntilTheNextBattle) {
  struct Case {
    std::uint8_t object;
    int morale, luck;
    std::uint16_t move_points;
    const char* gift;
    const char* refusal;
  };
  // clang-format off
  const Case cases[] = {
    // object                  morale luck points gift starts                           refusal starts
    {MP2::OBJ_BUOY,            1,     0,   0,     "on course and increasing their morale.", "are on course. "},
    {MP2::OBJ_OASIS,           1,     0,   800,   "A drink at the oasis fills",          "The drink at the oasis is refreshing"},
    {MP2::OBJ_TEMPLE,          2,     0,   0,     "A visit and a prayer at the temple",  "It doesn't help to pray twice"},
    {MP2::OBJ_WATERINGHOLE,    1,     0,   400,   "A drink at the watering hole fills",  "The drink at the watering hole is"},
    {MP2::OBJ_FAERIERING,      0,     1,   0,     "Upon entering the mystical faerie",   "You enter the faerie ring, but"},
    {MP2::OBJ_FOUNTAIN,        0,     1,   0,     "As you drink the sweet water",        "You drink from the enchanted"},
    {MP2::OBJ_IDOL,            0,     1,   0,     "Kissing it is supposed to be lucky",  "It is supposed to grant luck"},
    {MP2::OBJ_MERMAID,         0,     1,   0,     "The magical, soothing beauty",        "The mermaids silently entice you"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(MP2::String(c.object));
    // The last visit of the row before left its gift in force, so it is wiped before the starting
    // values are read.
    blue_->AfterBattle();
    const int morale = blue_->GetMoraleWithModifiers(nullptr);
    const int luck = blue_->GetLuckWithModifiers(nullptr);
    const std::uint16_t points = blue_->GetMovePoints();
    Put(6, 5, c.object);
    Put(7, 5, c.object);
    DrawnText::Clear();
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_TRUE(Told(c.gift));
    EXPECT_EQ(blue_->GetMoraleWithModifiers(nullptr), morale + c.morale);
    EXPECT_EQ(blue_->GetLuckWithModifiers(nullptr), luck + c.luck);
    EXPECT_EQ(blue_->GetMovePoints(), points + c.move_points);

    // Another object of the kind refuses.
    DrawnText::Clear();
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(7, 5));
    EXPECT_TRUE(Told(c.refusal));
    EXPECT_FALSE(Told(c.gift));
    // The total still holds one gift: after two oases it is 800 points above the start, not 1600.
    EXPECT_EQ(blue_->GetMovePoints(), points + c.move_points);

    // A battle wipes the mark.
    blue_->AfterBattle();
    EXPECT_EQ(blue_->GetMoraleWithModifiers(nullptr), morale);
    EXPECT_EQ(blue_->GetLuckWithModifiers(nullptr), luck);
    DrawnText::Clear();
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(7, 5));
    EXPECT_TRUE(Told(c.gift));
  }
}

TEST_F(MoraleLuck, MarksAreCountedPerKindAndCoverTheWholeOasis) {
  Put(8, 5, MP2::OBJ_TEMPLE);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(8, 5));
  PutOasis();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  // Only (6, 5) was entered, yet (7, 5) counts as visited too, through the number the two addons
  // share.
  EXPECT_TRUE(blue_->isVisited(Tile(6, 5)));
  EXPECT_TRUE(blue_->isVisited(Tile(7, 5)));
  EXPECT_EQ(MoraleObjectBonus(MP2::OBJ_TEMPLE) + MoraleObjectBonus(MP2::OBJ_OASIS), 3);
}

// The exception breaks the visit off in the middle of its message, so the state left behind shows
// the order of steps: the entered tile is marked before the message, the other half and the
// movement points come after it.
TEST_F(MoraleLuck, AnOasisMarksTheTileItIsEnteredByAndGivesItsPointsOnlyAfterItsMessage) {
  PutOasis();
  const std::uint16_t points = blue_->GetMovePoints();
  ScriptedInput::CloseWindow();  // while the message is shown
  testing::internal::CaptureStderr();
  EXPECT_THROW(blue_->ActOnObject(At(6, 5)), Error::WindowClosed);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(blue_->isVisited(Tile(6, 5)));
  EXPECT_FALSE(blue_->isVisited(Tile(7, 5)));
  EXPECT_EQ(blue_->GetMovePoints(), points);
}

// The rows share one hero and one stables and run in order: the mark left by the first row is what
// makes the other two get no points.
TEST_F(MoraleLuck, TheStablesGiveAHorseOnceAWeekAndUpgradeCavalryAlways) {
  struct Case {
    const char* what;
    bool cavalry, marked;
    std::uint16_t points_gained;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
    // what                 cavalry marked points text starts
    {"first, no cavalry",   false,  false, 400,   "Alas, his endurance will wane"},
    {"again, no cavalry",   false,  true,  0,     "The head groom approaches you and speaks"},
    {"again, cavalry",      true,   true,  0,     "The head groom speaks to you"},
  };
  // clang-format on
  Put(6, 5, MP2::OBJ_STABLES);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.cavalry) blue_->GetArmy().JoinTroop(Monster(Monster::CAVALRY), 10);
    const std::uint16_t points = blue_->GetMovePoints();
    DrawnText::Clear();
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_TRUE(Told(c.text));
    EXPECT_EQ(blue_->GetMovePoints(), points + c.points_gained);
    EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::CAVALRY)), 0u);
    EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::CHAMPION)), c.cavalry ? 10u : 0u);
  }
  // The new week takes the horse back.
  const std::uint16_t with_horse = blue_->GetMaxMovePoints();
  // The horse is worth 500 on the maximum, while the visit itself added 400 to the points in hand.
  blue_->BeginWeek();
  EXPECT_EQ(blue_->GetMaxMovePoints() + 500, with_horse);
}

TEST_F(MoraleLuck, AnUnmarkedHeroWithCavalryGetsBothGifts) {
  blue_->GetArmy().JoinTroop(Monster(Monster::CAVALRY), 4);
  Put(6, 5, MP2::OBJ_STABLES);
  const std::uint16_t points = blue_->GetMovePoints();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Told("As you approach the stables"));
  EXPECT_EQ(blue_->GetMovePoints(), points + 400);
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::CHAMPION)), 4u);
}

TEST_F(MoraleLuck, TheSirensDrownAThirdOnceForTheWholeKingdom) {
  // The army is built from nothing so that the losses are known: of ten Cavalry three drown, while
  // a stack of three loses nobody.
  blue_->GetArmy().Clear();
  blue_->GetArmy().JoinTroop(Monster(Monster::CAVALRY), 10);
  blue_->GetArmy().JoinTroop(Monster(Monster::PEASANT), 3);
  const std::uint32_t experience = blue_->GetExperience();
  Put(6, 5, MP2::OBJ_SIRENS);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  const std::uint32_t drowned = 3 * Monster(Monster::CAVALRY).GetHitPoints();
  EXPECT_TRUE(Told("You have your crew stop up their ears"));
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::CAVALRY)), 7u);
  EXPECT_EQ(blue_->GetArmy().GetCountMonsters(Monster(Monster::PEASANT)), 3u);
  EXPECT_EQ(blue_->GetExperience(), experience + drowned);

  // Another hero of the kingdom at other Sirens.
  Heroes* second = Place(Heroes::ECTOR, Color::BLUE, Point(10, 5));
  // A different hero at a different tile is refused, so neither the hero nor the place decides,
  // only the kingdom.
  Put(11, 5, MP2::OBJ_SIRENS);
  DrawnText::Clear();
  Press({SDLK_RETURN});
  second->ActOnObject(At(11, 5));
  EXPECT_TRUE(Told("As the sirens sing their eerie song"));
  // Ten is a stack size that lost three above, so an unchanged ten shows that nobody drowned.
  EXPECT_EQ(second->GetArmy().GetCountMonsters(Monster(Monster::PEASANT)), 10u);
}

TEST_F(MoraleLuck, SirensThatDrownNobodyStillMarkTheKingdom) {
  blue_->GetArmy().Clear();
  blue_->GetArmy().JoinTroop(Monster(Monster::PEASANT), 3);
  Put(6, 5, MP2::OBJ_SIRENS);
  // Zero and no value mean different things: a first visit that drowns nobody earns 0 experience,
  // a repeated one yields nothing at all.
  EXPECT_EQ(VisitSirens(*blue_, At(6, 5)), std::optional<std::uint32_t>(0));
  EXPECT_EQ(VisitSirens(*blue_, At(6, 5)), std::nullopt);
}
