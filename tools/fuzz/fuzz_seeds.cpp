// Writes a starting corpus for every fuzz target, from the sample data: tarvex-fuzz-seeds DIR makes
// DIR/<target>/ with a few well-formed files each, DIR/game, a program folder with the sample data, and
// DIR/findings/<target>/, inputs of each kind made to hang the game or take its memory: each must end in
// time and within the memory cap.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/network_packet.h"
#include "engine/zlib_tools.h"
#include "game/high_scores.h"
#include "game/saved_game.h"
#include "game/saved_game_tags.h"
#include "resources/agg.h"
#include "rules/players.h"
#include "sample_data/program_directory.h"
#include "sample_data/sample_archive.h"
#include "sample_data/sample_audio.h"
#include "sample_data/sample_maps.h"
#include "world/events.h"
#include "world/hero_path.h"
#include "world/world.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kOtherLanguage = "de";
constexpr const char* kSmallMap = "first_steps.mp2";

// The sample map of the no-kingdom finding, and the scenario header's three colour fields (kingdoms,
// human, computer), one byte for each of the six colours each.
constexpr const char* kNoKingdomMap = "twin_fords.mp2";
constexpr std::size_t kColourFieldsOffset = 8;
constexpr std::size_t kColourFieldsBytes = 18;
// A count that the stream's own size allows while its elements take gigabytes.
constexpr std::uint32_t kHugeCount = 10'000'000;
// Visits and route steps that fill a saved game of the largest size a load inflates, and the few, at
// tiles of the small map, that mark such a list in the stream.
constexpr std::uint32_t kHugeVisits = 6'500'000;
constexpr std::size_t kVisitBytes = 4 + 1;
constexpr std::uint32_t kHugeRoute = 4'100'000;
constexpr std::size_t kStepBytes = 4 + 2 + 2;
constexpr std::array<std::int32_t, 3> kMarks = {5, 50, 500};
constexpr std::uint8_t kMarkObject = 0x77;
constexpr std::uint16_t kMarkDirection = 0x0010;
// The zero bytes that a compressed finding inflates to: a quarter of a gigabyte from a quarter of a
// megabyte.
constexpr std::size_t kBombZeros = std::size_t{1} << 28;
// The score bomb's zeros: a file of 64 KiB or more is refused unread, so this one stays below that in
// order to reach the inflating, and still inflates to more than the memory cap allows in one block.
constexpr std::size_t kScoreBombZeros = std::size_t{60} << 20;
// Every sprite header of the huge-sprite finding, in the file the sprite target reads: far larger than
// any screen.
constexpr const char* kHugeSpriteFile = "AELEM.ICN";
constexpr std::uint16_t kHugeSpriteWidth = 16383;
constexpr std::uint16_t kHugeSpriteHeight = 32767;
// A sprite file: a count and a total size, then a header of 13 bytes per sprite with its width and height
// at 4 and 6, little-endian.
constexpr std::size_t kSpriteFileHead = 6;
constexpr std::size_t kSpriteHeaderBytes = 13;
constexpr std::size_t kSpriteWidthAt = 4;
constexpr std::size_t kSpriteHeightAt = 6;

void Put(const fs::path& dir, const std::string& name, const Bytes& bytes) {
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Put(const fs::path& dir, const std::string& name, const std::string& text) {
  Put(dir, name, Bytes(text.begin(), text.end()));
}

Bytes Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes Contents(const NetworkPacket& packet) { return Bytes(packet.Data(), packet.Data() + packet.Size()); }

Bytes Compressed(const Bytes& bytes) {
  Bytes out;
  if (!ZLib::Compress(out, bytes)) std::abort();
  return out;
}

// The head, that many zero bytes and the tail, as one zlib stream, compressed a piece at a time so that
// the inflated whole is never held.
Bytes CompressedWithZeros(const Bytes& head, std::size_t zeros, const Bytes& tail = {}) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) std::abort();
  const Bytes nothing(kPiece, 0);
  Bytes out;
  Bytes buffer(kPiece);
  const auto feed = [&](const std::uint8_t* data, std::size_t size, int flush) {
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    do {
      stream.next_out = buffer.data();
      stream.avail_out = static_cast<uInt>(buffer.size());
      if (deflate(&stream, flush) == Z_STREAM_ERROR) std::abort();
      out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
    } while (stream.avail_out == 0);
  };
  feed(head.data(), head.size(), Z_NO_FLUSH);
  for (std::size_t left = zeros; left > 0;) {
    const std::size_t piece = std::min(left, kPiece);
    feed(nothing.data(), piece, Z_NO_FLUSH);
    left -= piece;
  }
  feed(tail.data(), tail.size(), Z_NO_FLUSH);
  feed(nullptr, 0, Z_FINISH);
  deflateEnd(&stream);
  return out;
}

// A game just started on the sample map.
void StartGame(const fs::path& game_dir, const char* map) {
  Settings& conf = Settings::Get();
  const std::string path = (game_dir / "maps" / map).string();
  if (!conf.LoadFileMaps(path)) std::abort();
  conf.GetPlayers().Init(conf.CurrentFileInfo());
  conf.GetPlayers().SetStartGame();
  world.LoadScenario(path);
}

// The running game as a save holds it before compression.
Bytes SavedStream() {
  NetworkPacket packet;
  Game::IO::SaveBIN(packet);
  return Contents(packet);
}

// The stream of a game just started on each small sample map, as a save holds it before compression;
// each also saved in another language, and one stream of a newer version, so that every round meets the
// warning and the refusal the loader shows. The same games go to files, as the save folder holds them,
// with one stream left uncompressed, which a load also takes.
void SavedGames(const fs::path& out, const fs::path& files, const fs::path& game_dir) {
  Settings& conf = Settings::Get();
  conf.SetLocalPrefix(game_dir.c_str());
  for (const char* map : {kSmallMap, "strait_of_tides.mp2"}) {
    StartGame(game_dir, map);
    const Bytes stream = SavedStream();
    Put(out, std::string(map) + ".bin", stream);
    Put(files, std::string(map) + ".sav", Compressed(stream));
    const std::string language = conf.Language();
    conf.SetLanguage(kOtherLanguage);
    Put(out, std::string(map) + "." + kOtherLanguage + ".bin", SavedStream());
    conf.SetLanguage(language);
    world.Clear();
  }
  NetworkPacket newer;
  newer.PutU16(Game::IO::kTagHeader);
  newer.PutU16(Game::IO::kFormatVersion + 1);
  Put(out, "newer_version.bin", Contents(newer));
  Put(files, "uncompressed.sav", Read(out / "strait_of_tides.mp2.bin"));
}

// The saved game with its lists of rumours, dated events, tile events and riddles empty, cut right after the
// tag of one of them, with a huge count and as many zero bytes in its place, compressed.
Bytes SavedGameWithHugeCount(const fs::path& game_dir, std::uint16_t list_tag) {
  StartGame(game_dir, kSmallMap);
  world.GetRumors().clear();
  world.GetDatedEvents().clear();
  world.GetTileEvents().clear();
  world.GetRiddles().clear();
  Bytes stream = SavedStream();
  world.Clear();

  // The stream's tail: each of the lists from the rumours on as its tag and a count of 0, then the end tag.
  NetworkPacket tail;
  for (const std::uint16_t tag :
       {Game::IO::kTagRumors, Game::IO::kTagDatedEvents, Game::IO::kTagTileEvents, Game::IO::kTagRiddles})
    tail.PutU16(tag).PutU32(0);
  tail.PutU16(Game::IO::kTagEnd);
  const Bytes expected = Contents(tail);
  if (stream.size() < expected.size() || !std::equal(expected.begin(), expected.end(), stream.end() - expected.size()))
    std::abort();
  NetworkPacket tag;
  tag.PutU16(list_tag);
  const Bytes tag_bytes = Contents(tag);
  const auto at = std::search(stream.end() - expected.size(), stream.end(), tag_bytes.begin(), tag_bytes.end());
  stream.erase(at + tag_bytes.size(), stream.end());
  NetworkPacket count;
  count.PutU32(kHugeCount);
  const Bytes count_bytes = Contents(count);
  stream.insert(stream.end(), count_bytes.begin(), count_bytes.end());
  return CompressedWithZeros(stream, kHugeCount);
}

// The first kingdom of the game just started.
Kingdom& FirstKingdom() {
  const Players& players = Settings::Get().GetPlayers();
  const auto first = std::find_if(players.begin(), players.end(), [](const auto& player) { return player != nullptr; });
  if (first == players.end()) std::abort();
  return world.GetKingdom((*first)->color);
}

// A saved game in which the list that mark fills with a few elements, and writes to the packet as the stream
// holds them, count first, holds that many zero elements instead, compressed.
template <typename Mark>
Bytes SavedGameWithLongList(const fs::path& game_dir, std::uint32_t count, std::size_t element_bytes, Mark&& mark) {
  StartGame(game_dir, kSmallMap);
  NetworkPacket marks;
  mark(marks);
  Bytes stream = SavedStream();
  world.Clear();

  const Bytes pattern = Contents(marks);
  const auto at = std::search(stream.begin(), stream.end(), pattern.begin(), pattern.end());
  if (at == stream.end()) std::abort();
  Bytes head(stream.begin(), at);
  const Bytes tail(at + static_cast<std::ptrdiff_t>(pattern.size()), stream.end());
  NetworkPacket count_packet;
  count_packet.PutU32(count);
  const Bytes count_bytes = Contents(count_packet);
  head.insert(head.end(), count_bytes.begin(), count_bytes.end());
  return CompressedWithZeros(head, std::size_t{count} * element_bytes, tail);
}

// One kingdom's list of visited objects as long as the largest stream a load inflates allows: each visit
// takes 5 bytes in the stream, and the game must hold it in little more.
Bytes SavedGameWithHugeVisitList(const fs::path& game_dir) {
  return SavedGameWithLongList(game_dir, kHugeVisits, kVisitBytes, [](NetworkPacket& marks) {
    auto& visits = FirstKingdom().GetVisitedObjects();
    visits.clear();
    marks.PutU32(kMarks.size());
    for (const std::int32_t index : kMarks) {
      visits.emplace_back(index, kMarkObject);
      marks.PutU32(static_cast<std::uint32_t>(index)).PutU8(kMarkObject);
    }
  });
}

// One hero's route as long as the largest stream allows, each step 8 bytes in the stream.
Bytes SavedGameWithHugeRoute(const fs::path& game_dir) {
  return SavedGameWithLongList(game_dir, kHugeRoute, kStepBytes, [](NetworkPacket& marks) {
    const Kingdom& kingdom = FirstKingdom();
    if (kingdom.GetHeroes().empty()) std::abort();
    HeroPath& path = kingdom.GetHeroes().front()->GetPath();
    path.clear();
    marks.PutU32(kMarks.size());
    for (const std::int32_t index : kMarks) {
      path.emplace_back(index, kMarkDirection, kMarkObject);
      marks.PutU32(static_cast<std::uint32_t>(index)).PutU16(kMarkDirection).PutU16(kMarkObject);
    }
  });
}

void PutLE16(Bytes& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Inputs of each kind that hung the game or took gigabytes, in DIR/findings/<target>/.
void Findings(const fs::path& dir, const fs::path& game_dir) {
  // A scenario in which no kingdom is in play: the day loop must end, not run days without reading input.
  Bytes scenario = Read(game_dir / "maps" / kNoKingdomMap);
  std::fill_n(scenario.begin() + kColourFieldsOffset, kColourFieldsBytes, 0);
  Put(dir / "scenario", "no_kingdom.mp2", scenario);

  // Counts that the stream's size allows and whose elements take gigabytes.
  Put(dir / "saved_file", "huge_rumour_count.sav", SavedGameWithHugeCount(game_dir, Game::IO::kTagRumors));
  Put(dir / "saved_file", "huge_dated_event_count.sav", SavedGameWithHugeCount(game_dir, Game::IO::kTagDatedEvents));
  Put(dir / "saved_file", "huge_visit_list.sav", SavedGameWithHugeVisitList(game_dir));
  Put(dir / "saved_file", "huge_route.sav", SavedGameWithHugeRoute(game_dir));

  // Small compressed files that inflate to far more than their kind can hold: the save list reads the header
  // of every file in the folder, the high-score screen its table.
  StartGame(game_dir, kSmallMap);
  Put(dir / "saved_file", "bomb.sav", CompressedWithZeros(SavedStream(), kBombZeros));
  world.Clear();
  HighScoreTable table;
  table.Register("Lord Aldric", "First Steps", 40, 120);
  Put(dir / "high_scores", "bomb.hgs", CompressedWithZeros(table.Pack(), kScoreBombZeros));

  // A sprite file whose every sprite claims to be 16383 by 32767 pixels.
  Bytes sprites = SampleData::BuildSpriteFileChunk(kHugeSpriteFile);
  const std::size_t count = std::size_t{sprites[0]} | std::size_t{sprites[1]} << 8;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t header = kSpriteFileHead + kSpriteHeaderBytes * k;
    if (header + kSpriteHeaderBytes > sprites.size()) break;
    PutLE16(sprites, header + kSpriteWidthAt, kHugeSpriteWidth);
    PutLE16(sprites, header + kSpriteHeightAt, kHugeSpriteHeight);
  }
  Put(dir / "sprite", "huge_sprites.icn", sprites);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 1;
  }
  const fs::path dir = argv[1];
  const fs::path game_dir = dir / "game";
  SampleData::WriteProgramDirectory(game_dir);

  Put(dir / "archive", "expansion.agg", SampleData::BuildExpansionArchive());
  Put(dir / "sprite", "aelem.icn", SampleData::BuildSpriteFileChunk("AELEM.ICN"));
  Put(dir / "sprite", "advmco.icn", SampleData::BuildSpriteFileChunk("ADVMCO.ICN"));
  for (const int track : {2, 10, 42})
    Put(dir / "music", "track" + std::to_string(track) + ".xmi", SampleData::TuneFor(track));
  for (const SampleData::SampleMap& map : SampleData::BuildSampleMaps())
    Put(dir / "scenario", map.file_name, map.bytes);
  SavedGames(dir / "saved_game", dir / "saved_file", game_dir);

  HighScoreTable table;
  table.Register("Lord Aldric", "First Steps", 40, 120);
  table.Register("Mira", "Six Crowns", 210, 85);
  const fs::path scores = dir / "scores.hgs";
  if (table.Save(scores.c_str())) Put(dir / "high_scores", "table.hgs", Read(scores));
  fs::remove(scores);

  Put(dir / "config", "tarvex.cfg", SampleData::SampleConfig());
  Put(dir / "key_file", "tarvex.key", std::string("# keys\nbutton newgame = 110\nmove left = 276\nsave game = 115\n"));
  Settings options;
  options.SetLocalPrefix(dir.c_str());
  if (options.SaveOptions()) {
    Put(dir / "options_file", "tarvex.bin", Read(dir / "tarvex.bin"));
    fs::remove(dir / "tarvex.bin");
  }
  Findings(dir / "findings", game_dir);
  return 0;
}
