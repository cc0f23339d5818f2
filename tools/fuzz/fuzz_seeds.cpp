// Writes a starting corpus for every fuzz target, from the sample data: tarvex-fuzz-seeds DIR makes
// DIR/<target>/ with a few well-formed files each, and DIR/game, a program folder with the sample data.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/network_packet.h"
#include "game/high_scores.h"
#include "game/saved_game.h"
#include "game/saved_game_tags.h"
#include "resources/agg.h"
#include "rules/players.h"
#include "sample_data/program_directory.h"
#include "sample_data/sample_archive.h"
#include "sample_data/sample_audio.h"
#include "sample_data/sample_maps.h"
#include "world/world.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kOtherLanguage = "de";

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

// The stream of a game just started on each small sample map, as a save holds it before compression;
// each also saved in another language, and one stream of a newer version, so that every round meets the
// warning and the refusal the loader shows.
void SavedGames(const fs::path& out, const fs::path& game_dir) {
  Settings& conf = Settings::Get();
  conf.SetLocalPrefix(game_dir.c_str());
  for (const char* map : {"first_steps.mp2", "strait_of_tides.mp2"}) {
    const std::string path = (game_dir / "maps" / map).string();
    if (!conf.LoadFileMaps(path)) continue;
    conf.GetPlayers().Init(conf.CurrentFileInfo());
    conf.GetPlayers().SetStartGame();
    world.LoadScenario(path);
    NetworkPacket packet;
    Game::IO::SaveBIN(packet);
    Put(out, std::string(map) + ".bin", Contents(packet));
    const std::string language = conf.Language();
    conf.SetLanguage(kOtherLanguage);
    NetworkPacket localized;
    Game::IO::SaveBIN(localized);
    conf.SetLanguage(language);
    Put(out, std::string(map) + "." + kOtherLanguage + ".bin", Contents(localized));
    world.Clear();
  }
  NetworkPacket newer;
  newer.PutU16(Game::IO::kTagHeader);
  newer.PutU16(Game::IO::kFormatVersion + 1);
  Put(out, "newer_version.bin", Contents(newer));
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
  SavedGames(dir / "saved_game", game_dir);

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
  return 0;
}
