/*
 * Checks objects that tell, sell or reveal something: barriers and tents, the Sphinx, maps, huts,
 * towers, obelisks and events. A test queues the keys for the dialogs, lets blue or another hero
 * act on a tile, and then looks for the text among the strings drawn. Effects are read from fog,
 * funds, artifacts and visited marks. Riddles and events live in lists of the world, and the drawn
 * text piles up until it is cleared, so tests clear what an earlier step could have left.
 */
#include "actions/info_objects.h"

#include "action_fixture.h"
#include "actions/object_actions.h"
#include "game/hot_keys.h"
#include "world/events.h"

namespace {

class InfoObjects : public ActionTest {
 protected:
  // Idle passes queued between two keys, so that the second key does not arrive while the puzzle
  // pieces are still fading in.
  static constexpr int kFadePasses = 20000;

  // The messages drawn, their lines joined again, hold the text.
  static bool Told(const std::string& text) {
    // A dialog breaks its text wherever a line is full, so a sentence may be spread over several
    // strings and a search in single lines would miss it. The text of all dialogs since the last
    // clearing is joined, which is why a repeated message needs a clearing first.
    std::string all;
    for (const std::string& line : DrawnText::Strings()) all += line + " ";
    return all.find(text) != std::string::npos;
  }

  static SphinxRiddle& AddRiddle(std::int32_t index, const Funds& funds, std::uint8_t artifact) {
    SphinxRiddle riddle;
    riddle.SetIndex(index);
    riddle.resources = funds;
    riddle.artifact = Artifact(artifact);
    riddle.answers = {"map"};
    riddle.message = "What shows the way";
    riddle.valid = true;
    world.GetRiddles().push_back(riddle);
    // The list holds a copy, so the reference has to lead to that copy for a test to see the
    // riddle change during the visit. It must not be used after the list is cleared.
    return world.GetRiddles().back();
  }

  static void Type(const char* text) {
    // SDL's key codes for lower-case letters and the space are their ASCII codes, so 'm' can be
    // cast straight to its key. An empty text queues nothing.
    for (const char* c = text; *c; ++c) ScriptedInput::Key(static_cast<SDLKey>(*c));
  }

  static TileEvent& AddEvent(std::int32_t index, std::uint8_t colors, const Funds& funds, std::uint8_t artifact,
                             const std::string& message) {
    TileEvent event;
    event.SetIndex(index);
    // A mask of colours: one event can be due to several sides, and each is served separately.
    event.colors = colors;
    event.resources = funds;
    event.artifact = Artifact(artifact);
    event.message = message;
    world.GetTileEvents().push_back(event);
    return world.GetTileEvents().back();
  }

  static std::size_t ClearTiles(std::uint32_t color) {
    std::size_t count = 0;
    for (const Maps::Tiles& tile : world.GetAllTiles())
      if (!tile.isFog(static_cast<std::uint8_t>(color))) ++count;
    return count;
  }

  void FogEverywhere() {
    // The bits of all three sides are set on each tile, so whatever is clear afterwards was
    // uncovered by the visit.
    for (Maps::Tiles& tile : world.GetAllTiles()) tile.SetFogColors(Color::BLUE | Color::RED | Color::YELLOW);
  }
};

}  // namespace

TEST_F(InfoObjects, ABarrierOpensForEveryoneOnceTheKingdomKnowsItsTent) {
  constexpr std::uint8_t kAqua = 1;
  Put(8, 5, MP2::OBJ_BARRIER, kAqua);
  Put(3, 5, MP2::OBJ_TRAVELLERTENT, 2);  // another colour's tent
  // One key for each of the next three visits: the other colour's tent, the barrier that stays
  // shut, and the right tent further down.
  Press({SDLK_RETURN, SDLK_RETURN, SDLK_RETURN});
  blue_->ActOnObject(At(3, 5));
  blue_->ActOnObject(At(8, 5));
  EXPECT_TRUE(Told("You speak, and nothing happens."));
  EXPECT_EQ(Tile(8, 5).GetObject(), MP2::OBJ_BARRIER);

  // Replaces the tent on the same tile by one whose colour code matches the barrier's.
  Put(3, 5, MP2::OBJ_TRAVELLERTENT, kAqua);
  blue_->ActOnObject(At(3, 5));
  EXPECT_TRUE(Told("I have the answer you seek."));
  DrawnText::Clear();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(8, 5));
  EXPECT_TRUE(Told("the glowing barrier dissolves into nothingness."));
  EXPECT_EQ(Tile(8, 5).GetObject(), MP2::OBJ_ZERO);
  // The barrier is off the map for all, but knowing the tent remains blue's alone: red would still
  // be stopped by another aqua barrier.
  EXPECT_FALSE(world.GetKingdom(Color::RED).isVisitedTent(kAqua));
}

TEST_F(InfoObjects, TheSphinxJudgesTheAnswerExactly) {
  struct Case {
    const char* typed;
    bool right;
  };
  // The stored answer is "map", so a capital, a trailing space and an empty reply are each wrong.
  for (const Case& c : {Case{"map", true}, Case{"Map", false}, Case{"map ", false}, Case{"", false}}) {
    SCOPED_TRACE(c.typed);
    // A wrong answer leaves its riddle valid, and without the clearing it would still lie on the
    // same tile in the next round.
    world.GetRiddles().clear();
    Heroes* hero = Place(Heroes::ECTOR, Color::BLUE, Point(2, 2));
    SphinxRiddle& riddle = AddRiddle(At(3, 2), Funds(Resource::GOLD, 5000), Artifact::MEDAL_OF_VALOR);
    world.GetKingdom(Color::BLUE).SpendFunds(FundsOf(Color::BLUE));
    Put(3, 2, MP2::OBJ_SPHINX);
    DrawnText::Clear();
    Press({SDLK_RETURN});
    Type(c.typed);
    // The first key ends the typing, the second closes the dialog with the verdict or the reward.
    Press({SDLK_RETURN, SDLK_RETURN});
    hero->ActOnObject(At(3, 2));
    EXPECT_TRUE(Told("The Sphinx asks you the following riddle: What shows the way. Your answer?"));
    // A right answer uses the riddle up; a wrong one costs the hero his life and leaves it for the
    // next.
    EXPECT_EQ(riddle.isValid(), !c.right);
    EXPECT_EQ(FundsOf(Color::BLUE).gold, c.right ? 5000 : 0);
    EXPECT_EQ(hero->isFreeman(), !c.right);
    if (c.right) {
      EXPECT_TRUE(hero->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
      EXPECT_TRUE(hero->isVisited(Tile(3, 2), Visit::GLOBAL));
      // Dismissed by hand because he survived; the next round places the same hero again.
      hero->SetFreeman(Heroes::FREEMAN_DISMISS);
    } else {
      EXPECT_TRUE(Told("\"You guessed incorrectly,\" the Sphinx says"));
    }
  }
}

TEST_F(InfoObjects, TheSphinxShowsItsRewardInOneOrTwoPictures) {
  struct Case {
    const char* what;
    Funds funds;
    std::uint8_t artifact;
    // Gold alone shares a picture with the artifact. Gold and gems together need one for
    // themselves, so the artifact gets a second; with no reward there is nothing to show.
    int dialogs;  // after the challenge and the answer
  };
  // clang-format off
  const Case cases[] = {
    // what                      funds                               artifact                  dialogs
    {"gold and an artifact",     Funds(Resource::GOLD, 5000),        Artifact::MEDAL_OF_VALOR,  1},
    {"gold, gems, an artifact",  Funds(0, 0, 0, 0, 0, 5, 5000),      Artifact::MEDAL_OF_VALOR,  2},
    {"an artifact only",         Funds(),                            Artifact::MEDAL_OF_VALOR,  1},
    {"nothing at all",           Funds(),                            Artifact::UNKNOWN,         0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.GetRiddles().clear();
    // The medal from an earlier case would otherwise still be in the bag and fail the last case,
    // which expects none.
    blue_->GetArtifactBag() = ArtifactBag();
    world.GetKingdom(Color::BLUE).SpendFunds(FundsOf(Color::BLUE));
    SphinxRiddle& riddle = AddRiddle(At(6, 5), c.funds, c.artifact);
    Put(6, 5, MP2::OBJ_SPHINX);
    Press({SDLK_RETURN});
    Type("map");
    Press({SDLK_RETURN});
    for (int i = 0; i < c.dialogs; ++i) Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_FALSE(riddle.isValid());
    EXPECT_EQ(FundsOf(Color::BLUE), c.funds);
    EXPECT_EQ(blue_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)), c.artifact != Artifact::UNKNOWN);
  }
  // Answered once: silent for everyone after.
  DrawnText::Clear();
  Press({SDLK_RETURN});
  // The last riddle is still in the list but no longer valid, so no question is put and one key is
  // enough.
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Told("The Sphinx remains strangely quiet."));
}

TEST_F(InfoObjects, DecliningTheSphinxChangesNothing) {
  SphinxRiddle& riddle = AddRiddle(At(6, 5), Funds(Resource::GOLD, 5000), Artifact::UNKNOWN);
  Put(6, 5, MP2::OBJ_SPHINX);
  Press({SDLK_ESCAPE});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(riddle.isValid());
  EXPECT_FALSE(blue_->isFreeman());
  EXPECT_EQ(FundsOf(Color::BLUE), Funds());
}

TEST_F(InfoObjects, MagellanMapsSellTheSeaForAThousandGold) {
  FogEverywhere();
  // Two sea tiles in opposite corners, so the map has to uncover the whole sea and not just the
  // part near the hero.
  Tile(0, 0).SetTile(kWater, 0);
  Tile(19, 19).SetTile(kWater, 0);
  Put(6, 5, MP2::OBJ_MAGELLANMAPS);
  Kingdom& kingdom = world.GetKingdom(Color::BLUE);
  // One short of the price; the single coin added below makes exactly 1000, which is enough and
  // leaves 0.
  kingdom.AddFunds(Funds(Resource::GOLD, 999));
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_TRUE(Told("You don't have enough money, eh?"));
  EXPECT_EQ(kingdom.GetFunds().gold, 999);

  kingdom.AddFunds(Funds(Resource::GOLD, 1));
  Press({SDLK_ESCAPE});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(kingdom.GetFunds().gold, 1000);
  EXPECT_TRUE(Tile(0, 0).isFog(Color::BLUE));

  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_EQ(kingdom.GetFunds().gold, 0);
  EXPECT_FALSE(Tile(0, 0).isFog(Color::BLUE));
  EXPECT_FALSE(Tile(19, 19).isFog(Color::BLUE));
  // The land tile next to the sea corner stays dark: just the water itself is uncovered, with no
  // margin.
  EXPECT_TRUE(Tile(19, 18).isFog(Color::BLUE));
}

TEST_F(InfoObjects, HutsOfTheMagiRevealTheEyesOncePerKingdom) {
  FogEverywhere();
  Put(18, 18, MP2::OBJ_EYEMAGI);
  Put(6, 5, MP2::OBJ_HUTMAGI);
  Put(4, 5, MP2::OBJ_HUTMAGI);
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(6, 5));
  EXPECT_FALSE(Tile(18, 18).isFog(Color::BLUE));
  EXPECT_TRUE(blue_->isVisited(Tile(6, 5), Visit::GLOBAL));

  // The fog is laid again so that a second look through the eye would show. The hut at (4, 5)
  // still tells its story, but the first hut has used up the kingdom's one look, and this one gets
  // no mark.
  FogEverywhere();
  DrawnText::Clear();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(4, 5));
  EXPECT_TRUE(Told("You enter a rickety hut"));
  EXPECT_TRUE(Tile(18, 18).isFog(Color::BLUE));
  EXPECT_FALSE(blue_->isVisited(Tile(4, 5), Visit::GLOBAL));
}

TEST_F(InfoObjects, TheObservationTowerShowsTheLandAroundItOnEveryVisit) {
  FogEverywhere();
  Put(6, 5, MP2::OBJ_OBSERVATIONTOWER);
  for (int visit = 0; visit < 2; ++visit) {
    // Laid anew in each round, since the tiles cleared by the first visit would hide a second one
    // that did nothing.
    FogEverywhere();
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_TRUE(Told("you are able to see distant lands."));
    // This tile is 9 columns from the tower and in sight; the next one, at 12, is beyond it.
    EXPECT_FALSE(Tile(15, 5).isFog(Color::BLUE));
    EXPECT_TRUE(Tile(18, 5).isFog(Color::BLUE));
  }
}

TEST_F(InfoObjects, AnObeliskOpensItsShareOfThePuzzleOnce) {
  Game::HotKeysDefaults();  // the puzzle closes on the ready key
  // Six obelisks share the 48 pieces, so one visit opens 48 / 6 = 8.
  for (int x = 0; x < 6; ++x) Put(x, 0, MP2::OBJ_OBELISK);
  Press({SDLK_RETURN});
  ScriptedInput::Idle(kFadePasses);  // the new pieces fade in, then the puzzle waits for its key
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(0, 0));
  const ObeliskPuzzle& puzzle = world.GetKingdom(Color::BLUE).GetPuzzle();
  EXPECT_EQ(puzzle.GetPieces().count(), 8u);
  DrawnText::Clear();
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(0, 0));
  EXPECT_TRUE(Told("You have already been to this obelisk."));
  EXPECT_EQ(puzzle.GetPieces().count(), 8u);
}

TEST_F(InfoObjects, TheObeliskCountIsNotCutToABytesWorth) {
  // 256 obelisks: a count cut to 8 bits would be 0.
  for (int i = 0; i < 256; ++i) Put(i % kSize, 1 + i / kSize, MP2::OBJ_OBELISK);
  EXPECT_TRUE(VisitObelisk(*blue_, At(0, 1)));
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetPuzzle().GetPieces().count(), 0u);  // 48 / 256 rounds down
  // Starts at 1 because the first obelisk was visited above. The pieces follow from the total
  // visited: sixteen single shares, each rounded down, would add up to 0 instead of 3.
  for (int i = 1; i < 16; ++i) VisitObelisk(*blue_, At(i, 1));
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetPuzzle().GetPieces().count(), 3u);  // 16 * 48 / 256
}

TEST_F(InfoObjects, AnEventGivesItsColoursTheirDueAndStaysForTheOthers) {
  // Blue stands on the event's own tile, so the event is kept in his save object, and that is
  // where its removal shows.
  blue_->SetSaveObject(MP2::OBJ_EVENT);
  world.GetKingdom(Color::BLUE).AddFunds(Funds(0, 0, 0, 0, 0, 0, 300));
  AddEvent(At(5, 5), Color::BLUE | Color::RED, Funds(0, 5, 0, 0, 0, 0, -500), Artifact::MEDAL_OF_VALOR,
           "A tax collector");
  Press({SDLK_RETURN, SDLK_RETURN});
  blue_->ActOnObject(At(5, 5));
  EXPECT_TRUE(Told("A tax collector"));
  EXPECT_TRUE(Told("You find Medal of Valor."));
  // The event takes 500 gold but blue has only 300: the treasury stops at 0 and does not go to
  // -200, while the other resource is paid in full.
  EXPECT_EQ(FundsOf(Color::BLUE), Funds(0, 5, 0, 0, 0, 0, 0));
  EXPECT_TRUE(blue_->HasArtifact(Artifact(Artifact::MEDAL_OF_VALOR)));
  // Red is still due: the event keeps its place on the map.
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_EVENT);
  EXPECT_EQ(world.GetTileEvent(Color::BLUE, At(5, 5)), nullptr);
  // Has to hold before going on, because the pointer for red is used without a check below.
  ASSERT_NE(world.GetTileEvent(Color::RED, At(5, 5)), nullptr);

  // A second visit by blue finds nothing.
  DrawnText::Clear();
  blue_->ActOnObject(At(5, 5));
  EXPECT_EQ(FundsOf(Color::BLUE), Funds(0, 5, 0, 0, 0, 0, 0));
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_EVENT);

  // Once nobody is due it goes with the hero.
  world.GetTileEvent(Color::RED, At(5, 5))->SetVisited(Color::RED);
  // Blue himself is due nothing here; his visit only finds that no colour is left and takes the
  // event off the map.
  blue_->ActOnObject(At(5, 5));
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_ZERO);
}

TEST_F(InfoObjects, AnEventWithOnlyAnArtifactShowsOnlyTheFind) {
  blue_->SetSaveObject(MP2::OBJ_EVENT);
  AddEvent(At(5, 5), Color::BLUE, Funds(), Artifact::MEDAL_OF_VALOR, "");
  // A single key, since an event without a message opens no dialog for it.
  Press({SDLK_RETURN});
  blue_->ActOnObject(At(5, 5));
  EXPECT_TRUE(Told("You find Medal of Valor."));
  // Blue was the only colour due, so the event goes with this first visit.
  EXPECT_EQ(blue_->GetSaveObject(), MP2::OBJ_ZERO);
}

TEST_F(InfoObjects, PlainMessagesChangeNothing) {
  struct Case {
    std::uint8_t object;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
    {MP2::OBJ_EYEMAGI,       "This eye seems to be intently studying its surroundings."},
    {MP2::OBJ_ALCHEMYTOWER,  "\"Go away! I can't help you!\""},
  };
  // clang-format on
  for (const Case& c : cases) {
    Put(6, 5, c.object);
    // Cleared for each object, so the text of the one before cannot stand in for a missing
    // message.
    DrawnText::Clear();
    Press({SDLK_RETURN});
    blue_->ActOnObject(At(6, 5));
    EXPECT_TRUE(Told(c.text)) << MP2::String(c.object);
    EXPECT_EQ(Tile(6, 5).GetObject(), c.object);
    EXPECT_FALSE(blue_->isVisited(Tile(6, 5)));
  }
}
