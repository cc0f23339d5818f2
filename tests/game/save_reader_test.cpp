#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/network_packet.h"
#include "engine/zlib_tools.h"
#include "game/save_fixture.h"
#include "game/saved_game.h"
#include "game/saved_game_access.h"
#include "game/saved_game_records.h"
#include "game/saved_game_stream.h"
#include "rules/building.h"
#include "rules/heading.h"
#include "rules/players.h"
#include "rules/race.h"
#include "support/heap_use.h"
#include "support/program_dir.h"
#include "world/events.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
using Stream = std::vector<std::uint8_t>;

std::size_t Find(const Stream& bytes, const Stream& pattern, std::size_t from = 0) {
  const auto at =
      std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), pattern.begin(), pattern.end());
  return static_cast<std::size_t>(at - bytes.begin());
}

bool Load(const Stream& bytes) {
  NetworkPacket packet = Packet(bytes);
  return Game::IO::LoadBIN(packet);
}

void Put32(Stream& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The stream of the running game rewritten in the form of an older version: the extra settings byte
// and no players block, the week info cut to what the version has, a control byte per kingdom.
Stream OlderStream(std::uint16_t version) {
  Stream bytes = SavedStream();
  std::vector<std::size_t> kingdom_sizes;
  for (std::uint32_t slot = 0; slot < 7; ++slot) {
    NetworkPacket packet;
    Game::IO::PackKingdom(packet, world.GetKingdom(static_cast<std::uint8_t>(1u << slot)));
    kingdom_sizes.push_back(packet.Size());
  }
  bytes[2] = static_cast<std::uint8_t>(version >> 8);
  bytes[3] = static_cast<std::uint8_t>(version);

  // Kingdoms first, since the edits before them move their offsets.
  std::size_t at = Find(bytes, {0xFF, 0x09, 0, 0, 0, 7}) + 6;
  Stream out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  for (const std::size_t size : kingdom_sizes) {
    const std::uint8_t color = bytes[at];
    out.push_back(color);
    out.push_back(color == Color::BLUE ? Game::CONTROL_HUMAN : Game::CONTROL_AI);
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 1),
               bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  }
  out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
  bytes = out;

  const std::size_t world_at = Find(bytes, {0xFF, 0x05, 0, 36, 0, 36});
  const std::size_t week = world_at + 2 + 12;
  if (version <= 2370)
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(week + 1),
                bytes.begin() + static_cast<std::ptrdiff_t>(week + 4));
  else if (version <= 2378)
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(week + 2),
                bytes.begin() + static_cast<std::ptrdiff_t>(week + 4));

  const std::size_t settings = Find(bytes, {0xFF, 0x04}, 14) + 2;
  const std::size_t players = settings + 4 + 1 + 2 + 12;
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(players),
              bytes.begin() + static_cast<std::ptrdiff_t>(world_at));
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(settings + 4), 0x00);
  return bytes;
}
}  // namespace

TEST(SaveReader, SaveLoadAndSaveAgainGiveTheSameStream) {
  SavedGameWorld game;
  const Stream first = SavedStream();
  ASSERT_TRUE(Load(first));
  EXPECT_EQ(WithoutTime(SavedStream()), WithoutTime(first));
}

TEST(SaveReader, ALoadRestoresTheGameButKeepsTheProgramsGameOptions) {
  SavedGameWorld game;
  Settings& conf = Settings::Get();
  ASSERT_EQ(world.GetKingdom(Color::BLUE).GetHeroes().size(), 1u);
  const Heroes* hero = world.GetKingdom(Color::BLUE).GetHeroes().front();
  const Heroes::heroes_t id = hero->GetId();
  const std::int32_t at = hero->GetIndex();
  Kingdom& blue = world.GetKingdom(Color::BLUE);
  Funds funds = blue.GetFunds();
  funds.gold = 12345;
  blue.SetFunds(funds);
  Castle& castle = *world.GetKingdom(Color::BLUE).GetCastles().front();
  castle.SetBuildings(castle.GetBuildings() | BUILD_CAPTAIN);
  conf.SetDebug(0x0004);
  conf.SetTurnColor(Color::RED);
  const std::uint32_t game_options = conf.GameOptions();
  const Stream saved = SavedStream();

  conf.SetDebug(0);
  conf.ExtSetModes(Settings::GAME_USE_FADE);
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(conf.Debug(), 0x0004);
  EXPECT_EQ(conf.TurnColor(), 0u);
  EXPECT_EQ(conf.CurrentColor(), Color::BLUE);
  EXPECT_NE(conf.GameOptions(), game_options);
  conf.ExtResetModes(Settings::GAME_USE_FADE);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetFunds().gold, 12345);
  ASSERT_EQ(world.GetKingdom(Color::BLUE).GetHeroes().size(), 1u);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetHeroes().front()->GetId(), id);
  EXPECT_EQ(world.GetKingdom(Color::BLUE).GetHeroes().front()->GetIndex(), at);
  ASSERT_EQ(world.GetKingdom(Color::BLUE).GetCastles().size(), 1u);
  EXPECT_EQ(world.GetCastles().size(), 2u);
  // The captain of the Captain's Quarters leads the loaded garrison.
  Castle& loaded = *world.GetKingdom(Color::BLUE).GetCastles().front();
  EXPECT_EQ(loaded.GetGarrison().GetCommander(), &loaded.GetCaptain());
  EXPECT_EQ(loaded.GetGarrison().GetColor(), Color::BLUE);
  EXPECT_EQ(world.GetKingdom(Color::RED).GetCastles().front()->GetGarrison().GetCommander(), nullptr);
  EXPECT_EQ(world.GetRumors().front(), "A dragon sleeps in the north");
  EXPECT_EQ(world.GetSignText(36 * 3 + 3), "Beware");
  ASSERT_EQ(world.GetRiddles().size(), 1u);
  EXPECT_EQ(world.GetRiddles().front().message, "What burns?");
  EXPECT_EQ(conf.CurrentFileInfo().name, "Isle");
  EXPECT_EQ(conf.CurrentFileInfo().file, "test.mp2");
}

TEST(SaveReader, OlderVersionsLoadInTheirOwnForm) {
  SavedGameWorld game;
  const std::int32_t coast = 31 + 2 * 36;
  ASSERT_EQ(world.GetTiles(coast).GetObject(), MP2::OBJ_ZERO);
  for (const std::uint16_t version : {2486, 2400, 2379, 2378, 2371, 2370, 2300, 2268}) {
    SCOPED_TRACE(version);
    const Stream older = OlderStream(version);
    ASSERT_TRUE(Load(older));
    EXPECT_EQ(world.GetTiles(coast).GetObject(), MP2::OBJ_COAST);
    EXPECT_EQ(Settings::Get().GetPlayers().size(), 2u);
    const Player* blue = Players::Get(Color::BLUE);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->control, Game::CONTROL_HUMAN);
    EXPECT_EQ(blue->race, 1);
    EXPECT_EQ(Players::Get(Color::RED)->control, Game::CONTROL_AI);
    if (version <= 2378) {
      EXPECT_GE(world.GetNextWeekType().type, 2);
      EXPECT_LE(world.GetNextWeekType().type, 24);
      EXPECT_EQ(world.GetNextWeekType().monster, 0);
    }
    if (version <= 2370) {
      EXPECT_EQ(world.GetWeekType().monster, 0);
    }
    EXPECT_EQ(world.GetKingdom(Color::BLUE).GetHeroes().size(), 1u);
    world.GetTiles(coast).SetObject(MP2::OBJ_ZERO);
  }
}

TEST(SaveReader, RoutesOlderThan2293AreReset) {
  SavedGameWorld game;
  Heroes& hero = *world.GetHeroTable().at(Heroes::LORDKILBURN);
  hero.GetPath().clear();
  hero.GetPath().emplace_back(hero.GetIndex(), Heading::RIGHT, 100);
  hero.GetPath().SetDestination(hero.GetIndex() + 1);
  NetworkPacket packet;
  Game::IO::PackHeroes(packet, hero);
  const Stream with_origin = PacketBytes(packet);
  // The last step's origin stands 8 bytes before the end.
  Stream without = with_origin;
  without.erase(without.end() - 8, without.end() - 4);

  Heroes read_new;
  NetworkPacket in_new = Packet(with_origin);
  ASSERT_TRUE(Game::IO::UnpackHeroes(in_new, read_new, 2300));
  ASSERT_EQ(read_new.GetPath().size(), 1u);
  EXPECT_EQ(read_new.GetPath().front().from, hero.GetIndex());
  EXPECT_EQ(read_new.GetPath().front().penalty, 100);

  Heroes read_old;
  NetworkPacket in_old = Packet(without);
  ASSERT_TRUE(Game::IO::UnpackHeroes(in_old, read_old, 2292));
  EXPECT_TRUE(read_old.GetPath().empty());
  EXPECT_EQ(in_old.Size(), 0u);
}

TEST(SaveReader, EveryTruncationIsRefusedWithoutReadingPastTheStream) {
  SavedGameWorld game;
  const Stream bytes = SavedStream();
  // Every cut through the sections around the tiles and after the heroes; the thousand tiles and
  // the 73 heroes repeat one layout, so a cut every 53 bytes there meets each of their fields.
  constexpr std::size_t kEdge = 1536;
  for (std::size_t size = 0; size < bytes.size(); size += (size < kEdge || size + kEdge > bytes.size()) ? 1 : 53) {
    SCOPED_TRACE(size);
    const Stream cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_FALSE(Load(cut));
  }
  EXPECT_TRUE(Load(bytes));
}

TEST(SaveReader, TheRestOfACutNumberIsNeverReadAsAText) {
  NetworkPacket packet = Packet({'k', '3', 0});
  Game::IO::StreamReader io(packet, Game::IO::kFormatVersion);
  std::uint32_t time = 7;
  std::string language = "en";
  std::uint8_t after = 9;
  io(time, language, after);
  EXPECT_EQ(time, 7u);
  EXPECT_EQ(language, "en");
  EXPECT_EQ(after, 9);
}

// A cut record reads every whole field before the cut and nothing after it: the rest of a cut field is
// never taken for a later one.
TEST(SaveReader, ACutHeroOrCastleRecordIsReadAsFarAsItGoes) {
  SavedGameWorld game;
  const Heroes& hero = *world.GetKingdom(Color::BLUE).GetHeroes().front();
  NetworkPacket hero_packet;
  Game::IO::PackHeroes(hero_packet, hero);
  const Stream hero_bytes = PacketBytes(hero_packet);
  const std::string name = hero.GetName();
  const std::size_t name_end = Find(hero_bytes, Stream(name.begin(), name.end())) + name.size() + 1;
  for (std::size_t size = 0; size < hero_bytes.size(); ++size) {
    NetworkPacket cut = Packet(Stream(hero_bytes.begin(), hero_bytes.begin() + static_cast<std::ptrdiff_t>(size)));
    Heroes read;
    Game::IO::UnpackHeroes(cut, read, Game::IO::kFormatVersion);
    if (size >= name_end) {
      EXPECT_EQ(read.GetName(), name) << size;
    }
    if (size + 1 == hero_bytes.size()) {
      EXPECT_LT(cut.Size(), 5u) << "the last field is no longer than a number";
    }
  }
  const Castle& castle = *world.GetCastles().at(0);
  NetworkPacket castle_packet;
  Game::IO::PackCastle(castle_packet, castle);
  const Stream castle_bytes = PacketBytes(castle_packet);
  for (std::size_t size = 0; size < castle_bytes.size(); ++size) {
    NetworkPacket cut = Packet(Stream(castle_bytes.begin(), castle_bytes.begin() + static_cast<std::ptrdiff_t>(size)));
    Castle read;
    Game::IO::UnpackCastle(cut, read, Game::IO::kFormatVersion);
    if (size + 1 == castle_bytes.size()) {
      EXPECT_LT(cut.Size(), 5u) << "the last field is no longer than a number";
    }
  }
}

TEST(SaveReader, DamagedCountsAndValuesRefuseTheStream) {
  SavedGameWorld game;
  const Stream good = SavedStream();
  const std::size_t tiles = Find(good, {0xFF, 0x06, 0x00, 0x00, 0x05, 0x10}) + 2;
  const std::size_t heroes = Find(good, {0xFF, 0x07, 0, 0, 0, 73}) + 2;
  const std::size_t kingdoms = Find(good, {0xFF, 0x09, 0, 0, 0, 7}) + 2;
  const std::size_t rumors = Find(good, {0xFF, 0x0C, 0, 0, 0, 3}) + 2;
  const std::size_t texts = Find(good, {0xFF, 0x03}, 14) + 2;
  const std::size_t settings = Find(good, {0xFF, 0x04}, 14) + 2;
  const std::size_t players = settings + 4 + 1 + 2 + 12;
  // The first zone of Blue's puzzle: after colour, modes, days, reserved, funds, no visits,
  // recruits and the 49 bytes of the piece string, then the count.
  const std::size_t zone1 = kingdoms + 4 + 1 + 2 + 1 + 2 + 28 + 4 + 2 + 49 + 4;
  ASSERT_LT(zone1, good.size());
  // The first hero's bag: after the skills, centre, modes, points and its spell book.
  const std::size_t book = heroes + 4 + 16;
  const std::size_t bag = book + 4 + good[book + 3];
  ASSERT_EQ(
      Stream(good.begin() + static_cast<std::ptrdiff_t>(bag), good.begin() + static_cast<std::ptrdiff_t>(bag + 4)),
      (Stream{0, 0, 0, 14}));

  struct Damage {
    const char* what;
    std::size_t at;
    std::uint32_t value;
    bool is_count;
  };
  const Damage damages[] = {
      {"six races", texts, 7, true},
      {"tiles of the map", tiles, 36 * 36 - 1, true},
      {"tiles beyond the stream", tiles, 0xFFFFFFF0, true},
      {"heroes in the table", heroes, 74, true},
      {"a bag of 14 slots", bag, 13, true},
      {"seven kingdoms", kingdoms, 6, true},
      {"rumours beyond the stream", rumors, 0xFFFFFFFF, true},
      {"a player colour of the set", players + 5, Color::GREEN, false},
      {"a puzzle piece", zone1, 48, false},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    Stream bad = good;
    if (damage.is_count)
      Put32(bad, damage.at, damage.value);
    else
      bad[damage.at] = static_cast<std::uint8_t>(damage.value);
    EXPECT_FALSE(Load(bad));
  }
  EXPECT_TRUE(Load(good));
}

// A count is bounded by the bytes left over the fewest bytes that one element takes (a visit five), and a
// list of texts by what a map can hold (a riddle sixteen answers): neither list below is made.
TEST(SaveReader, ACountBeyondWhatItsElementsCanTakeRefusesTheList) {
  SavedGameWorld game;
  Stream bytes = {0x00, 0x00, 0x03, 0xE8};
  bytes.resize(bytes.size() + 1000, 0);
  NetworkPacket visits_packet = Packet(bytes);
  Game::IO::StreamReader visits_io(visits_packet, Game::IO::kFormatVersion);
  std::list<IndexObject> visits = {IndexObject(5, MP2::OBJ_COAST)};
  Game::IO::Records::VisitedObjects(visits_io, visits);
  EXPECT_FALSE(visits_io.Good());
  EXPECT_EQ(visits.size(), 1u);

  Stream riddle_bytes(4 + 28 + 1 + 1, 0);
  riddle_bytes.insert(riddle_bytes.end(), bytes.begin(), bytes.end());
  NetworkPacket riddle_packet = Packet(riddle_bytes);
  Game::IO::StreamReader riddle_io(riddle_packet, Game::IO::kFormatVersion);
  SphinxRiddle riddle;
  Game::IO::Records::RiddleFields(riddle_io, riddle);
  EXPECT_FALSE(riddle_io.Good());
  EXPECT_TRUE(riddle.answers.empty());
}

// A kingdom asks of the newest visit of a tile, so a saved list comes back in its own order.
TEST(SaveReader, AVisitListKeepsItsOrderSoTheNewestVisitOfATileStillCounts) {
  SavedGameWorld game;
  Kingdom saved;
  saved.SetVisited(40, MP2::OBJ_WINDMILL);
  saved.SetVisited(41, MP2::OBJ_COAST);
  saved.SetVisited(40, MP2::OBJ_WATERWHEEL);
  NetworkPacket packet;
  Game::IO::StreamWriter out(packet);
  Game::IO::Records::VisitedObjects(out, saved.GetVisitedObjects());
  Kingdom loaded;
  Game::IO::StreamReader in(packet, Game::IO::kFormatVersion);
  Game::IO::Records::VisitedObjects(in, loaded.GetVisitedObjects());
  ASSERT_TRUE(in.Good());
  EXPECT_TRUE(loaded.isVisited(40, MP2::OBJ_WATERWHEEL));
  EXPECT_FALSE(loaded.isVisited(40, MP2::OBJ_WINDMILL));
  EXPECT_TRUE(loaded.isVisited(41, MP2::OBJ_COAST));
}

// A few kilobytes of compressed file can hold millions of visits, so a hero's or a kingdom's list must cost
// about the eight bytes of each, not a linked node several times that.
TEST(SaveReader, AVisitTakesLittleMoreThanItsOwnSizeInMemory) {
  constexpr std::uint32_t kVisits = 30'000;  // more than the largest map has tiles: a kingdom may see a tile again
  Stream bytes(4);
  Put32(bytes, 0, kVisits);
  for (std::uint32_t i = 0; i < kVisits; ++i) bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, MP2::OBJ_COAST});
  Kingdom kingdom;
  Heroes hero;
  for (VisitList* visits : {&kingdom.GetVisitedObjects(), &Game::IO::Access::HeroVisits(hero)}) {
    NetworkPacket packet = Packet(bytes);
    Game::IO::StreamReader io(packet, Game::IO::kFormatVersion);
    const std::size_t before = HeapBytesInUse();
    Game::IO::Records::VisitedObjects(io, *visits);
    const std::size_t used = HeapBytesInUse() - before;
    if (before == 0) GTEST_SKIP() << "the allocator does not report its use";
    ASSERT_TRUE(io.Good());
    ASSERT_EQ(visits->size(), kVisits);
    EXPECT_LT(used, kVisits * sizeof(IndexObject) * 3 / 2);
  }
}

// Three answers fit three bytes, but the first text has no end: the list stops there rather than make the
// two answers that the stream never held.
TEST(SaveReader, AListStopsAtTheFirstElementThatRunsOut) {
  Stream bytes(4 + 28 + 1 + 1, 0);
  bytes.insert(bytes.end(), {0x00, 0x00, 0x00, 0x03, 'a', 'b', 'c'});
  NetworkPacket packet = Packet(bytes);
  Game::IO::StreamReader io(packet, Game::IO::kFormatVersion);
  SphinxRiddle riddle;
  Game::IO::Records::RiddleFields(io, riddle);
  EXPECT_TRUE(io.RunOut());
  EXPECT_EQ(riddle.answers.size(), 1u);
}

// A list's bound is the size of its smallest element as the writer puts it: a larger one would refuse
// saved games that hold such elements.
TEST(SaveReader, EachListBoundIsTheSizeOfItsSmallestElement) {
  namespace Records = Game::IO::Records;
  SavedGameWorld game;
  const auto written = [](auto&& write) {
    NetworkPacket packet;
    Game::IO::StreamWriter io(packet);
    write(io);
    return packet.Size();
  };
  DatedEvent dated;
  TileEvent on_tile;
  SphinxRiddle riddle;
  Heroes hero;
  hero.SetName("");
  Castle castle;
  EXPECT_EQ(written([](auto& io) {
              Maps::Tiles tile;
              Records::Tile(io, tile);
            }),
            Records::kTileList.least);
  EXPECT_EQ(written([&](auto& io) { Records::DatedEventFields(io, dated); }), Records::kDatedEventList.least);
  EXPECT_EQ(written([&](auto& io) { Records::TileEventFields(io, on_tile); }), Records::kTileEventList.least);
  EXPECT_EQ(written([&](auto& io) { Records::RiddleFields(io, riddle); }), Records::kRiddleList.least);
  EXPECT_EQ(written([&](auto& io) {
              Records::HeroBaseFields(io, hero);
              Records::HeroFields(io, hero);
            }),
            Records::kHeroList.least);
  EXPECT_EQ(written([&](auto& io) { Records::CastleFields(io, castle); }), Records::kCastleList.least);
}

TEST(SaveReader, AMapWiderThanTheLargestIsRefused) {
  SavedGameWorld game;
  world.CreateBlank(145, 145);
  EXPECT_FALSE(Load(SavedStream()));
  world.CreateBlank(144, 144);
  EXPECT_TRUE(Load(SavedStream()));
}

// Every block of a full map a rumour, and the game's own two besides: the game writes that many, so it
// must read them back.
TEST(SaveReader, ASaveHoldsTheRumoursOfAMapWhoseEveryBlockIsOne) {
  SavedGameWorld game;
  world.GetRumors().assign(0xFFFE + 2, "Gold lies east");
  ASSERT_TRUE(Load(SavedStream()));
  EXPECT_EQ(world.GetRumors().size(), 0xFFFEu + 2);
}

TEST(SaveReader, AMapOfNoTilesIsRefused) {
  SavedGameWorld game;
  Stream bytes = SavedStream();
  const std::size_t world_at = Find(bytes, {0xFF, 0x05, 0, 36, 0, 36});
  for (std::size_t i = 2; i < 6; ++i) bytes[world_at + i] = 0;
  EXPECT_FALSE(Load(bytes));
}

// A refused stream leaves the world as the program starts with it: no map size without its tiles, and nothing
// of what was read before the fault.
TEST(SaveReader, ARefusedStreamLeavesAnEmptyWorld) {
  SavedGameWorld game;
  const Stream good = SavedStream();
  const std::size_t tiles = Find(good, {0xFF, 0x06, 0x00, 0x00, 0x05, 0x10}) + 2;
  const std::size_t kingdoms = Find(good, {0xFF, 0x09, 0, 0, 0, 7}) + 2;
  Stream wrong_tiles = good;
  Put32(wrong_tiles, tiles, 36 * 36 - 1);
  const Stream cut_at_kingdoms(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(kingdoms));
  for (const Stream& bad : {wrong_tiles, cut_at_kingdoms}) {
    ASSERT_TRUE(Load(good));
    ASSERT_FALSE(Load(bad));
    EXPECT_EQ(world.GetSize(), Size());
    EXPECT_TRUE(world.GetAllTiles().empty());
    EXPECT_FALSE(Maps::isValidAbsIndex(0));
    EXPECT_EQ(world.GetCastles().size(), 0u);
  }
  EXPECT_TRUE(Load(good));
}

TEST(SaveReader, AVisitOrRouteOffTheMapIsRefused) {
  SavedGameWorld game;
  Heroes& hero = *world.GetHeroTable().at(Heroes::LORDKILBURN);
  for (const std::int32_t index : {36 * 36, -2}) {
    SCOPED_TRACE(index);
    hero.GetPath().clear();
    hero.GetPath().SetDestination(index);
    NetworkPacket packet;
    Game::IO::PackHeroes(packet, hero);
    Heroes read;
    EXPECT_FALSE(Game::IO::UnpackHeroes(packet, read, Game::IO::kFormatVersion));
  }
  hero.GetPath().SetDestination(-1);
  NetworkPacket packet;
  Game::IO::PackHeroes(packet, hero);
  Heroes read;
  EXPECT_TRUE(Game::IO::UnpackHeroes(packet, read, Game::IO::kFormatVersion));
}

TEST(SaveReader, AHeroOrCastleStandingOffTheMapIsRefused) {
  SavedGameWorld game;
  Heroes& hero = *world.GetHeroTable().at(Heroes::LORDKILBURN);
  Castle& castle = *world.GetCastles().at(0);
  const struct {
    Point center;
    bool hero_loads;
    bool castle_loads;
  } cases[] = {
      {{36, 5}, false, false}, {{5, 36}, false, false}, {{-1, 5}, false, false},
      {{-1, -1}, true, false}, {{35, 35}, true, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.center.x << ", " << each.center.y);
    hero.SetCenter(each.center);
    NetworkPacket hero_packet;
    Game::IO::PackHeroes(hero_packet, hero);
    Heroes read_hero;
    EXPECT_EQ(Game::IO::UnpackHeroes(hero_packet, read_hero, Game::IO::kFormatVersion), each.hero_loads);
    castle.SetCenter(each.center);
    castle.GetCaptain().SetCenter(each.center);
    NetworkPacket castle_packet;
    Game::IO::PackCastle(castle_packet, castle);
    Castle read_castle;
    EXPECT_EQ(Game::IO::UnpackCastle(castle_packet, read_castle, Game::IO::kFormatVersion), each.castle_loads);
  }
}

TEST(SaveReader, TheHeaderOfASavedFileDescribesIt) {
  SavedGameWorld game;
  const Stream bytes = SavedStream();
  TempProgramDir dir;
  const std::string path = dir.Write("game.sav", std::string(bytes.begin(), bytes.end())).string();
  Maps::FileInfo info;
  ASSERT_TRUE(info.ReadSaveHeader(path));
  EXPECT_EQ(info.name, "Isle");
  EXPECT_EQ(info.description, "Two lords");
  EXPECT_EQ(info.races[0], 1);
  EXPECT_EQ(info.unions[1], Color::GREEN);
  EXPECT_EQ(info.file, path);
  const std::uint32_t time = (bytes[7] << 24) | (bytes[8] << 16) | (bytes[9] << 8) | bytes[10];
  EXPECT_EQ(info.localtime, time);
  Maps::FileInfo other;
  EXPECT_FALSE(other.ReadSaveHeader(dir.Write("text.sav", "not a game").string()));
}

// A scenario's name holds at most 15 characters and its description 142: a header that claims more is cut
// there, so that a list of saves keeps no more per file than a scenario can give. A character converted
// to UTF-8 counts once, and a text that fits keeps every byte.
TEST(SaveReader, AHeaderTextIsCutToWhatItsScenarioFieldHolds) {
  SavedGameWorld game;
  // Fifteen Cyrillic letters in UTF-8: two bytes each.
  std::string cyrillic;
  for (int i = 0; i < 15; ++i) cyrillic += "\xD0\x96";
  const struct {
    std::string name;
    std::string description;
    std::string name_read;
    std::string description_read;
  } cases[] = {
      {std::string(16, 'n'), std::string(143, 'd'), std::string(15, 'n'), std::string(142, 'd')},
      {std::string(15, 'n'), std::string(142, 'd'), std::string(15, 'n'), std::string(142, 'd')},
      {cyrillic + "\xD0\x96", "Two lords", cyrillic, "Two lords"},
      // Bytes that only continue a character still end a name at four bytes a character.
      {std::string(100, '\x80'), "Two lords", std::string(60, '\x80'), "Two lords"},
  };
  TempProgramDir dir;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Settings::Get().CurrentFileInfo().name = each.name;
    Settings::Get().CurrentFileInfo().description = each.description;
    const Stream bytes = SavedStream();
    Maps::FileInfo info;
    ASSERT_TRUE(info.ReadSaveHeader(dir.Write("long.sav", std::string(bytes.begin(), bytes.end())).string()));
    EXPECT_EQ(info.name, each.name_read);
    EXPECT_EQ(info.description, each.description_read);
  }
}

// The list of saved games reads a file's header only: a file whose stream is cut after some 64 MiB of
// zeros is listed without being inflated that far.
TEST(SaveReader, TheHeaderOfAFileIsReadWithoutInflatingTheRest) {
  SavedGameWorld game;
  Stream bytes = SavedStream();
  bytes.resize(bytes.size() + (std::size_t{64} << 20), 0);
  Stream packed;
  ASSERT_TRUE(ZLib::Compress(packed, bytes));
  packed.resize(packed.size() - 64);
  TempProgramDir dir;
  Maps::FileInfo info;
  ASSERT_TRUE(info.ReadSaveHeader(dir.Write("bomb.sav", std::string(packed.begin(), packed.end())).string()));
  EXPECT_EQ(info.name, "Isle");
  EXPECT_EQ(info.description, "Two lords");
}

// A map places at most 72 towns and castles and no game builds one more: a longer list, which a few bytes
// of zeros can claim by the hundred thousand, is refused rather than made.
TEST(SaveReader, MoreCastlesThanAMapCanPlaceAreRefused) {
  SavedGameWorld game;
  const std::size_t before = world.GetCastles().size();
  for (std::size_t n = before; n < 72; ++n) world.GetCastles().Add(std::make_unique<Castle>(1, 1, Race::KNIGHT));
  EXPECT_TRUE(Load(SavedStream()));
  EXPECT_EQ(world.GetCastles().size(), 72u);
  world.GetCastles().Add(std::make_unique<Castle>(1, 1, Race::KNIGHT));
  EXPECT_FALSE(Load(SavedStream()));
}

// A hero's route is a cheapest one, which never enters a tile twice: it has fewer steps than the largest
// map has tiles. A longer list, in either step layout, is refused rather than made.
TEST(SaveReader, ARouteLongerThanTheLargestMapIsRefused) {
  SavedGameWorld game;
  struct Case {
    std::uint16_t version;
    std::size_t step_bytes;
    std::uint32_t steps;
    bool good;
  };
  constexpr std::uint32_t kTiles = 144 * 144;
  constexpr Case kCases[] = {
      {Game::IO::kFormatVersion, 8, kTiles, true},
      {Game::IO::kFormatVersion, 8, kTiles + 1, false},
      {Game::IO::kOldestVersion, 4, kTiles, true},
      {Game::IO::kOldestVersion, 4, kTiles + 1, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.steps);
    Stream bytes(4 + 1 + 4 + c.steps * c.step_bytes, 0);
    Put32(bytes, 0, 0xFFFFFFFF);
    Put32(bytes, 5, c.steps);
    NetworkPacket packet = Packet(bytes);
    Game::IO::StreamReader io(packet, c.version);
    Heroes hero;
    HeroPath path(hero);
    Game::IO::Records::Route(io, path);
    EXPECT_EQ(io.Good(), c.good);
  }
}

// Each tile event and riddle stands on a tile of its own: a list longer than the largest map has tiles is
// refused, one as long still loads.
TEST(SaveReader, MoreTileEventsOrRiddlesThanTheLargestMapHasTilesAreRefused) {
  SavedGameWorld game;
  constexpr std::size_t kTiles = 144 * 144;
  world.GetTileEvents().resize(kTiles);
  world.GetRiddles().resize(kTiles);
  ASSERT_TRUE(Load(SavedStream()));
  EXPECT_EQ(world.GetRiddles().size(), kTiles);
  const Stream whole = SavedStream();

  world.GetTileEvents().emplace_back();
  EXPECT_FALSE(Load(SavedStream()));
  ASSERT_TRUE(Load(whole));
  world.GetRiddles().emplace_back();
  EXPECT_FALSE(Load(SavedStream()));
}

// A tile's addons are counted in a byte: past 255 addons, none of them a repeated hole, the save keeps the first
// 255 and still loads, rather than write a count that no longer matches.
TEST(SaveReader, ATileWithMoreAddonsThanAByteCountsKeepsTheFirst255) {
  SavedGameWorld game;
  std::vector<Maps::TilesAddon>& addons = world.GetTiles(7).GetLevel1Addons();
  addons.clear();
  for (std::uint32_t n = 0; n < 300; ++n) addons.emplace_back(0, 1000 + n, 0xB8, 0);
  ASSERT_TRUE(Load(SavedStream()));
  const std::vector<Maps::TilesAddon>& loaded = world.GetTiles(7).GetLevel1Addons();
  ASSERT_EQ(loaded.size(), 255u);
  EXPECT_EQ(loaded.back().uniq, 1254u);
}

// What the save drops from such a tile is repeated holes, not objects: a monster stack or a flag that arrives
// after the holes is still there after loading, and so is one hole of the kind dug.
TEST(SaveReader, ATileWithMoreAddonsThanAByteCountsDropsRepeatedHolesFirst) {
  SavedGameWorld game;
  std::vector<Maps::TilesAddon>& addons = world.GetTiles(7).GetLevel1Addons();
  addons.clear();
  addons.emplace_back(0, 900, 0x2C, 3);
  for (int n = 0; n < 300; ++n) world.DigAt(Point(7, 0));
  addons.emplace_back(3, 901, 0x30, 5);
  ASSERT_TRUE(Load(SavedStream()));
  const std::vector<Maps::TilesAddon>& loaded = world.GetTiles(7).GetLevel1Addons();
  ASSERT_EQ(loaded.size(), 255u);
  EXPECT_EQ(loaded.front().uniq, 900u);
  EXPECT_EQ(loaded.back().uniq, 901u);
  EXPECT_TRUE(World::isDugHole(loaded[loaded.size() - 2]));
}
