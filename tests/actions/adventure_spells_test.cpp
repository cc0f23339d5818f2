/*
 * Casts a hero's adventure spells and compares spell points, move points, map tiles and drawn text
 * with what each spell should leave behind. The tests queue their answers first and cast second,
 * because message boxes open and take their keys while the cast runs. The Cast helper refills the
 * spell points and clears the recorded text, so the checks after it see that one cast alone.
 * Towns, water, boats and camps are put on the blank map by hand, and spells that depend on chance
 * get a seed picked for the wanted roll.
 */
#include "actions/adventure_spells.h"

#include <cstdlib>

#include "action_fixture.h"
#include "actors/castle.h"
#include "engine/rand.h"
#include "interface/game_area.h"
#include "rules/army.h"
#include "rules/building.h"
#include "rules/mage_guild.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "support/test_screen.h"

namespace {

// Blue's hero starts each test with a spell book and a known number of move points, so that a cast
// which takes nothing can be told by comparing with constants.
class AdventureSpells : public ActionTest {
 protected:
  // Cast refills to this number, so Charged and NotCharged hold only after a Cast, not after a
  // direct call of CastAdventureSpell with other points.
  static constexpr std::uint16_t kPoints = 100;
  static constexpr std::uint16_t kMovePoints = 1500;

  void SetUp() override {
    // The base goes first: it creates the world and sets blue_, which the next lines use.
    ActionTest::SetUp();
    blue_->GiveSpellBook();
    blue_->SetMovePoints(kMovePoints);
  }

  // Finds text anywhere in what was drawn. A box may break a sentence over several lines, so the
  // lines are joined with spaces first: "You must be" and "within" still match "You must be
  // within". Shown of the base looks only at the start of single lines.
  static bool Told(const std::string& text) {
    std::string all;
    for (const std::string& line : DrawnText::Strings()) all += line + " ";
    return all.find(text) != std::string::npos;
  }

  // The hero knows the spell and has kPoints spell points; whether it took effect.
  bool Cast(Spell::spell_t id) {
    blue_->AddSpellToBook(Spell(id), true);
    // Refilled at each cast, so that in a loop the cost of one spell is not added to that of the
    // one before.
    blue_->SetSpellPoints(kPoints);
    DrawnText::Clear();
    return blue_->CastAdventureSpell(Spell(id));
  }
  // Looks at spell points only, since a spell such as Dimension Door takes move points too. The
  // cost is asked of the hero rather than written as a number.
  bool Charged(Spell::spell_t id) const { return blue_->GetSpellPoints() == kPoints - Spell(id).SpellPoint(blue_); }
  bool NotCharged() const { return blue_->GetSpellPoints() == kPoints && blue_->GetMovePoints() == kMovePoints; }

  // Registers the town in the world, in its kingdom and on its tile. The world's list takes
  // ownership and the kingdom gets a plain pointer to the same castle. The order of calls matters
  // to the tests: it decides which of two equally near towns is listed first, and which row the
  // player picks.
  static Castle& AddTown(int x, int y, std::uint32_t color) {
    Castle& castle = world.GetCastles().Add(std::make_unique<Castle>(x, y, Race::KNIGHT));
    castle.ChangeColor(color);
    world.GetKingdom(color).AddCastle(&castle);
    Tile(x, y).SetObject(MP2::OBJ_CASTLE);
    return castle;
  }

  // The picture for a person to look at, saved by the script's F12 key while the dialog runs.
  static void SavePicture(const char* name) {
    // Static because the filter captures nothing and runs later, when the dialog reads the key and
    // the name passed in may be gone.
    static std::string pending;
    pending = name;
    LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
      if (sym == SDLK_F12) TestScreen::Save(pending);
    });
    LocalEvent::Get().SetStateDefaults();
    LocalEvent::Get().SetGlobalFilter(true);
    // The key goes into the queue here, so call this before the answer that closes the dialog;
    // otherwise the dialog is gone when F12 arrives.
    ScriptedInput::Key(SDLK_F12);
  }

  static void Water(int x, int y) { Tile(x, y).SetTile(kWater, 0); }

  // Clearing first makes the level absolute rather than a step up from the last one. Level 0
  // leaves the hero without the skill.
  void SetWisdom(std::uint8_t level) {
    blue_->GetSecondarySkills().clear();
    if (level) blue_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::WISDOM, level));
  }

  // A seed after which the first percentage roll lands in [low, high].
  static unsigned SeedForRoll(std::uint32_t low, std::uint32_t high) {
    // The search has no upper bound, so the range must overlap 1 to 100 or it does not end.
    for (unsigned seed = 1;; ++seed) {
      std::srand(seed);
      const std::uint32_t roll = Rand::Get(1, 100);
      if (roll >= low && roll <= high) {
        // The trial roll used up the first number, so the seed is set again. If a seed rolls 17
        // here, the next percentage roll of the tested code is 17 as well.
        std::srand(seed);
        return seed;
      }
    }
  }
};

}  // namespace

TEST_F(AdventureSpells, NoSpellIsCastByATiredHeroOrWithoutItsPoints) {
  blue_->SetMovePoints(0);
  Press({SDLK_RETURN});
  EXPECT_FALSE(Cast(Spell::IDENTIFY_HERO));
  EXPECT_TRUE(Told("Your hero is too tired to cast this spell today."));
  EXPECT_EQ(blue_->GetSpellPoints(), kPoints);

  blue_->SetMovePoints(kMovePoints);
  blue_->AddSpellToBook(Spell(Spell::TOWN_PORTAL), true);
  // Cast would refill the points to 100, so the spell is learned and the two points are set by
  // hand.
  blue_->SetSpellPoints(2);
  DrawnText::Clear();
  Press({SDLK_RETURN});
  EXPECT_FALSE(blue_->CastAdventureSpell(Spell(Spell::TOWN_PORTAL)));
  const std::string expected = "That spell costs " + std::to_string(Spell(Spell::TOWN_PORTAL).SpellPoint(blue_)) +
                               " mana. You only have 2 mana, so you can't cast the spell.";
  EXPECT_TRUE(Told("Error"));
  EXPECT_TRUE(Told(expected));
  EXPECT_EQ(blue_->GetSpellPoints(), 2);

  // A battle spell is no adventure spell: nothing is shown.
  EXPECT_FALSE(Cast(Spell::FIREBALL));
  EXPECT_TRUE(NotCharged());
  // No key was queued for this cast, and the empty record confirms that no box was waiting for
  // one.
  EXPECT_TRUE(DrawnText::Strings().empty());
}

TEST_F(AdventureSpells, TheViewSpellsAreNotThereAndCostNothing) {
  for (const Spell::spell_t id : {Spell::VIEW_MINES, Spell::VIEW_RESOURCES, Spell::VIEW_ARTIFACTS, Spell::VIEW_TOWNS,
                                  Spell::VIEW_HEROES, Spell::VIEW_ALL}) {
    // Each spell opens its own box, so each needs its own Return.
    Press({SDLK_RETURN});
    EXPECT_FALSE(Cast(id));
    EXPECT_TRUE(Told("Not availble for current version")) << Spell(id).GetName();
    EXPECT_TRUE(NotCharged());
  }
}

TEST_F(AdventureSpells, IdentifyHeroMarksTheKingdom) {
  Press({SDLK_RETURN});
  EXPECT_TRUE(Cast(Spell::IDENTIFY_HERO));
  // The mark is kept on the kingdom, not on the hero who cast the spell.
  EXPECT_TRUE(world.GetKingdom(Color::BLUE).Modes(Kingdom::HEROESIDENTIFIED));
  EXPECT_TRUE(Charged(Spell::IDENTIFY_HERO));
}

// A failed summoning still counts as cast: it returns true and costs its points. Only the box and
// the place of the boat tell the outcomes apart.
TEST_F(AdventureSpells, SummonBoatBringsTheNearestBoatOrFailsPaid) {
  struct Case {
    const char* what;
    std::uint8_t wisdom;
    bool water_beside, boat_on_map;
    std::uint32_t roll_low, roll_high;
    bool comes;
  };
  // clang-format off
  const Case cases[] = {
    // what                      wisdom                 water  boat   roll      comes
    {"expert always",            Skill::Level::EXPERT,  true,  true,  100, 100, true},
    {"no wisdom, lucky",         0,                     true,  true,  1,   30,  true},
    {"no wisdom, unlucky",       0,                     true,  true,  31,  100, false},
    {"no water beside",          Skill::Level::EXPERT,  false, true,  1,   100, false},
    {"no boat",                  Skill::Level::EXPERT,  true,  false, 1,   100, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases share one map. Without this reset the boat brought to (6, 6) in one case would still
    // be there for "no boat", and old water would spoil "no water beside". The hero's own tile
    // keeps its object.
    for (Maps::Tiles& tile : world.GetAllTiles()) {
      tile.SetTile(kGrass, 0);
      if (tile.GetObject() == MP2::OBJ_BOAT) tile.SetObject(MP2::OBJ_ZERO);
    }
    SetWisdom(c.wisdom);
    if (c.water_beside) {
      // Both water tiles touch the hero at (5, 5), so the checks below also prove which of them is
      // chosen.
      Water(6, 6);
      Water(4, 5);  // later in the direction order
    }
    if (c.boat_on_map) {
      Water(15, 15);
      Tile(15, 15).SetObject(MP2::OBJ_BOAT);
    }
    // Seeded last, right before the cast, so that the spell gets the chosen roll. Without wisdom
    // 30 still succeeds and 31 fails; the expert is given 100, the worst roll, and succeeds.
    SeedForRoll(c.roll_low, c.roll_high);
    // Only a failure opens a box; a key queued for a success would be left over.
    if (!c.comes) Press({SDLK_RETURN});
    EXPECT_TRUE(Cast(Spell::SUMMON_BOAT));
    EXPECT_TRUE(Charged(Spell::SUMMON_BOAT));
    EXPECT_EQ(Tile(6, 6).GetObject() == MP2::OBJ_BOAT, c.comes);
    EXPECT_EQ(Tile(4, 5).GetObject(), MP2::OBJ_ZERO);
    EXPECT_EQ(Told("Summon Boat failed!!!"), !c.comes);
    if (c.boat_on_map) {
      // The boat is moved, not copied: it leaves (15, 15) when it comes and stays there when it
      // does not.
      EXPECT_EQ(Tile(15, 15).GetObject() == MP2::OBJ_BOAT, !c.comes);
    }
  }
}

TEST_F(AdventureSpells, TownGateTakesTheNearestFreeTownAndNeverSails) {
  // From the hero at (5, 5) this town is 10 tiles away, while the next two are 4 tiles away on
  // either side.
  AddTown(15, 5, Color::BLUE);
  Castle& near = AddTown(9, 5, Color::BLUE);
  Castle& tied = AddTown(1, 5, Color::BLUE);  // as near, listed later
  EXPECT_EQ(TownGateDestination(*blue_), &near);
  // A town with a hero in it is not free, which leaves the tie to the town at (1, 5), still nearer
  // than the one at (15, 5).
  Place(Heroes::ECTOR, Color::BLUE, Point(9, 5));  // now visits it

  // A hero aboard a ship is refused without a box, so no key is queued.
  blue_->SetShipMaster(true);
  EXPECT_FALSE(Cast(Spell::TOWN_GATE));
  EXPECT_TRUE(NotCharged());
  blue_->SetShipMaster(false);

  // A route walked on from the town would cross tiles nobody checked.
  ASSERT_TRUE(blue_->GetPath().Compute(At(5, 9), 0));
  EXPECT_EQ(TownGateDestination(*blue_), &tied);
  EXPECT_TRUE(Cast(Spell::TOWN_GATE));
  EXPECT_EQ(blue_->GetIndex(), tied.GetIndex());
  // The hero's tile shows the hero, so the castle beneath is remembered in the hero's save object.
  // The tile he left gets its own object back.
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_CASTLE);
  EXPECT_EQ(Tile(5, 5).GetObject(), MP2::OBJ_ZERO);
  EXPECT_EQ(Tile(1, 5).GetObject(), MP2::OBJ_HEROES);
  EXPECT_EQ(blue_->GetMovePoints(), kMovePoints);
  EXPECT_FALSE(blue_->GetPath().isValid());
  EXPECT_TRUE(Charged(Spell::TOWN_GATE));
}

TEST_F(AdventureSpells, ATeleportedHeroLearnsTheGuildsSpellsUnlessTheyComeWithTheDay) {
  Castle& waiting = AddTown(15, 5, Color::BLUE);
  Castle& teaching = AddTown(9, 9, Color::BLUE);
  // Both towns need a guild, or there would be nothing to learn in either case.
  for (Castle* castle : {&waiting, &teaching}) castle->SetBuildings(BUILD_CASTLE | BUILD_MAGEGUILD1);
  const SpellList guild = teaching.GetMageGuild().GetSpells(1, false, 1);
  // An empty list would let the loops below pass without checking a spell.
  ASSERT_FALSE(guild.empty());
  const SpellList other = waiting.GetMageGuild().GetSpells(1, false, 1);
  ASSERT_FALSE(other.empty());

  // This half comes first because the guilds may share a spell: taught by the other town
  // beforehand, it would look as if it had been learned here. The option is taken back at once,
  // since the settings are shared.
  Settings::Get().ExtSetModes(Settings::HEROES_LEARN_SPELLS_WITH_DAY);
  EXPECT_TRUE(blue_->TeleportToCastle(&waiting));
  Settings::Get().ExtResetModes(Settings::HEROES_LEARN_SPELLS_WITH_DAY);
  for (const Spell& spell : other) EXPECT_FALSE(blue_->HasSpell(spell, true)) << spell.GetName();

  EXPECT_TRUE(blue_->TeleportToCastle(&teaching));
  EXPECT_EQ(blue_->GetIndex(), At(9, 9));
  for (const Spell& spell : guild) EXPECT_TRUE(blue_->HasSpell(spell, true)) << spell.GetName();
  // Without a destination the call reports failure and the hero stays where the last teleport put
  // him.
  EXPECT_FALSE(blue_->TeleportToCastle(nullptr));
  EXPECT_EQ(blue_->GetIndex(), At(9, 9));
}

TEST_F(AdventureSpells, TownGateWithEveryTownVisitedFails) {
  AddTown(9, 5, Color::BLUE);
  Place(Heroes::ECTOR, Color::BLUE, Point(9, 5));
  // Unlike the refusal aboard a ship, having no free town is told in a box, which needs an answer.
  Press({SDLK_RETURN});
  EXPECT_FALSE(Cast(Spell::TOWN_GATE));
  EXPECT_TRUE(Told("No avaialble town. Spell Failed!!!"));
  EXPECT_TRUE(NotCharged());
}

TEST_F(AdventureSpells, TownPortalGoesWhereThePlayerChooses) {
  AddTown(15, 5, Color::BLUE).SetName("Northwatch");
  AddTown(9, 9, Color::BLUE).SetName("Riverford");
  // Cancelled: nothing happens.
  SavePicture("actions_town_portal");
  Press({SDLK_ESCAPE});
  EXPECT_FALSE(Cast(Spell::TOWN_PORTAL));
  EXPECT_TRUE(Told("Select town to port to."));
  EXPECT_TRUE(Told("Northwatch"));
  EXPECT_TRUE(Told("Riverford"));
  EXPECT_TRUE(NotCharged());
  EXPECT_EQ(blue_->GetIndex(), At(5, 5));

  // The second town, confirmed.
  ScriptedInput::Key(SDLK_DOWN);
  // Down moves the choice from Northwatch to Riverford, the town at (9, 9), and Return confirms
  // it.
  Press({SDLK_RETURN});
  EXPECT_TRUE(Cast(Spell::TOWN_PORTAL));
  EXPECT_EQ(blue_->GetIndex(), At(9, 9));
  EXPECT_TRUE(Charged(Spell::TOWN_PORTAL));
}

TEST_F(AdventureSpells, VisionsTellsOfEveryCampInRangeNearestFirst) {
  Press({SDLK_RETURN});
  EXPECT_FALSE(Cast(Spell::VISIONS));
  EXPECT_TRUE(Told("You must be within"));
  EXPECT_TRUE(NotCharged());

  // The goblins stand 3 tiles away and the dragons 1. By tile index the goblins come first, 108
  // against 126, and they are also placed first, so only sorting by distance puts the dragons
  // ahead.
  Tile(8, 5).PlaceMonster(Monster(Monster::GOBLIN), 91);
  Tile(8, 5).SetMonsterCount(12);
  Tile(6, 6).PlaceMonster(Monster(Monster::BLACK_DRAGON), 92);
  Tile(6, 6).SetMonsterCount(3);
  // Each camp is told in a box of its own.
  Press({SDLK_RETURN, SDLK_RETURN});
  EXPECT_TRUE(Cast(Spell::VISIONS));
  EXPECT_TRUE(blue_->Modes(Heroes::VISIONS));
  EXPECT_TRUE(Charged(Spell::VISIONS));
  const std::string all = [] {
    std::string text;
    for (const std::string& line : DrawnText::Strings()) text += line + " ";
    return text;
  }();
  const std::size_t dragons = all.find("3 black dragons");
  const std::size_t goblins = all.find("goblins");
  // A missing text gives npos, the largest value, so without these checks absent goblins would
  // still pass the comparison of places.
  ASSERT_NE(dragons, std::string::npos);
  ASSERT_NE(goblins, std::string::npos);
  EXPECT_LT(dragons, goblins);
  EXPECT_NE(all.find("I fear these creatures are in the mood for a fight."), std::string::npos);
}

TEST_F(AdventureSpells, VisionsNamesHowManyWouldJoinForGold) {
  struct Case {
    std::uint8_t diplomacy;
    std::uint16_t goblins;
    const char* title;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
    {Skill::Level::EXPERT,   12, "12 goblins", "All the creatures will join us..."},
    {Skill::Level::ADVANCED, 12, "6 goblins",  "6 of the creatures will join us..."},
    {Skill::Level::BASIC,    4,  "1 goblin",   "The creature will join us..."},
  };
  // clang-format on
  blue_->GetArmy().Clear();
  // A strong army and a full treasury keep strength and money from deciding the outcome, so the
  // cases differ by diplomacy and camp size.
  blue_->GetArmy().JoinTroop(Monster(Monster::BLACK_DRAGON), 10);
  world.GetKingdom(Color::BLUE).AddFunds(Funds(Resource::GOLD, 10000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The levels go down from case to case, so the higher one must be removed before the next is
    // learned.
    blue_->GetSecondarySkills().clear();
    blue_->LearnSecondarySkill(Skill::Secondary(Skill::Secondary::DIPLOMACY, c.diplomacy));
    Tile(7, 5).PlaceMonster(Monster(Monster::GOBLIN), 93);
    Tile(7, 5).SetMonsterCount(c.goblins);
    // The expected fee comes from the troop as it stands on the tile, so this line must follow the
    // setting of the count.
    const std::string fee = "for a fee of " + std::to_string(Army::Troop(Tile(7, 5)).GetCost().gold) + " gold.";
    Press({SDLK_RETURN});
    EXPECT_TRUE(Cast(Spell::VISIONS));
    EXPECT_TRUE(Told(c.title));
    EXPECT_TRUE(Told(c.text));
    EXPECT_TRUE(Told(fee));
  }
}

TEST_F(AdventureSpells, MineSpellsSetTheirOwnGuardiansOnMinesOnly) {
  Press({SDLK_RETURN});
  // The spell goes by the object the hero stands on, which is kept in his save object; the tile
  // itself shows the hero.
  blue_->SetSaveObject(MP2::OBJ_SAWMILL);
  EXPECT_FALSE(Cast(Spell::HAUNT));
  EXPECT_TRUE(Told("You must be standing on the entrance to a mine"));
  EXPECT_TRUE(NotCharged());

  struct Case {
    Spell::spell_t spell;
    Monster::monster_t guardian;
    std::uint32_t owner;
  };
  // clang-format off
  const Case cases[] = {
    {Spell::HAUNT,              Monster::GHOST,           0},
    {Spell::SET_EARTH_GUARDIAN, Monster::EARTH_ELEMENTAL, Color::BLUE},
    {Spell::SET_AIR_GUARDIAN,   Monster::AIR_ELEMENTAL,   Color::BLUE},
    {Spell::SET_FIRE_GUARDIAN,  Monster::FIRE_ELEMENTAL,  Color::BLUE},
    {Spell::SET_WATER_GUARDIAN, Monster::WATER_ELEMENTAL, Color::BLUE},
  };
  // clang-format on
  blue_->SetSaveObject(MP2::OBJ_MINES);
  for (const Case& c : cases) {
    SCOPED_TRACE(Spell(c.spell).GetName());
    // Haunting leaves the mine without an owner, so blue takes it again before each cast. The
    // owner checked below is then the work of this spell.
    world.CaptureObject(At(5, 5), Color::BLUE);
    EXPECT_TRUE(Cast(c.spell));
    EXPECT_TRUE(Charged(c.spell));
    const Maps::Tiles& tile = Tile(5, 5);
    // The third quantity byte holds the guardian and the fourth the spell. Their number is four
    // for each point of the hero's power, so a power of 2 would give 8.
    EXPECT_EQ(tile.GetQuantity3(), c.guardian);
    EXPECT_EQ(tile.GetQuantity4(), c.spell);
    EXPECT_EQ(tile.GetMonsterCount(), blue_->GetPower() * 4u);
    EXPECT_EQ(world.GetCaptureColor(At(5, 5)), c.owner);
  }
}

TEST_F(AdventureSpells, DimensionDoorCancelledCostsNothing) {
  // The spell waits for a tile to be picked, and the right button calls that off.
  ScriptedInput::MousePress(100, 100, SDL_BUTTON_RIGHT);
  EXPECT_FALSE(Cast(Spell::DIMENSION_DOOR));
  EXPECT_TRUE(NotCharged());
  EXPECT_EQ(blue_->GetIndex(), At(5, 5));
}

TEST_F(AdventureSpells, DimensionDoorJumpsWithoutTheOldRoute) {
  Interface::GameArea& area = Interface::GameArea::Get();
  // The area must be built and centred before its origin and visible tiles are read, as the click
  // is worked out from them.
  area.Build();
  area.SetCenter(blue_->GetCenter());
  const Point origin = area.GetTilesOrigin();
  const Rect& tiles = area.GetTilesRect();
  // The middle of tile (8, 5) on the screen: tiles are 32 pixels wide, and 16 reaches the centre.
  // With the origin and the first visible tile at 0 this gives 8 * 32 + 16 = 272 across and 176
  // down.
  const int px = origin.x + (8 - tiles.x) * 32 + 16;
  const int py = origin.y + (5 - tiles.y) * 32 + 16;
  ASSERT_TRUE(area.GetArea().Contains(Point(std::int16_t(px), std::int16_t(py))));
  // A valid route is laid first, so that its absence after the jump means something.
  ASSERT_TRUE(blue_->GetPath().Compute(At(5, 9), 0));
  ScriptedInput::Click(px, py);
  EXPECT_TRUE(Cast(Spell::DIMENSION_DOOR));
  EXPECT_EQ(blue_->GetIndex(), At(8, 5));
  EXPECT_EQ(Tile(5, 5).GetObject(), MP2::OBJ_ZERO);
  EXPECT_FALSE(blue_->GetPath().isValid());
  EXPECT_EQ(blue_->GetSpellPoints(), kPoints - Spell(Spell::DIMENSION_DOOR).SpellPoint(blue_));
  EXPECT_LT(blue_->GetMovePoints(), kMovePoints);
}
