#include "game/saved_game.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "config/game_type.h"
#include "config/settings.h"
#include "engine/file_write.h"
#include "engine/network_packet.h"
#include "engine/system.h"
#include "engine/translation.h"
#include "engine/zlib_tools.h"
#include "game/game_services.h"
#include "gui/message_dialog.h"

namespace Game::IO {
std::string last_name;

namespace {
// The largest stream that a legal map can need, with room to spare. A map is at most 144 tiles square:
// 20,736 tiles of 14 bytes and at most 65,535 addons of 7 bytes (0.75 MB). The 73 heroes take some 400 bytes
// each, and their visited lists and routes could at worst name every tile (5 and 8 bytes a tile: 19.7 MB in all);
// the seven kingdoms' visited lists 0.7 MB; castles, signs, events and riddles stand on tiles, and rumours and
// dated events are at most one per block of the map's 16-bit numbered blocks, with texts of a few hundred bytes.
// The largest sample map saves at most 0.33 MB over 85 days of play.
constexpr std::size_t kMaxStream = std::size_t{32} << 20;
// A file longer than this cannot hold such a stream, compressed or not (zlib adds a few bytes a block).
constexpr std::size_t kMaxFile = kMaxStream + kMaxStream / 256;
// Sections 0xFF01..0xFF03: some 60 bytes of fields and five texts (build, language, map file, scenario name
// and description), each far below this.
constexpr std::size_t kMaxHeader = std::size_t{64} << 10;
// Enough of the file to inflate the header: deflate takes far less than four bytes for one.
constexpr std::size_t kMaxHeaderFile = 4 * kMaxHeader;

// The packet becomes the inflated bytes, or the raw bytes of a file that is not zlib data.
template <typename Inflate>
void TakeSaveFile(NetworkPacket& packet, std::vector<std::uint8_t>&& file, Inflate&& inflate) {
  std::vector<std::uint8_t> inflated;
  packet.Assign(!file.empty() && inflate(inflated, file) ? std::move(inflated) : std::move(file));
}
}  // namespace

bool LoadFile(NetworkPacket& packet, const std::string& path) {
  if (path.empty()) return false;
  std::vector<std::uint8_t> file;
  if (!System::LoadFile(file, path, kMaxFile + 1)) return true;
  // Too large to be a saved game: nothing of it is read.
  if (file.size() > kMaxFile) file.clear();
  TakeSaveFile(packet, std::move(file), [](std::vector<std::uint8_t>& inflated, const std::vector<std::uint8_t>& raw) {
    return ZLib::UnCompress(inflated, raw, kMaxStream);
  });
  return true;
}

bool LoadFileHead(NetworkPacket& packet, const std::string& path) {
  if (path.empty()) return false;
  std::vector<std::uint8_t> file;
  if (!System::LoadFile(file, path, kMaxHeaderFile)) return true;
  TakeSaveFile(packet, std::move(file), [](std::vector<std::uint8_t>& inflated, const std::vector<std::uint8_t>& raw) {
    return ZLib::UnCompressPrefix(inflated, raw.data(), raw.size(), kMaxHeader);
  });
  return true;
}
}  // namespace Game::IO

namespace Game {
namespace {
constexpr const char* kAutosaveName = "autosave.sav";

bool MayOverwrite(const std::string& path) {
  const Settings& conf = Settings::Get();
  if (!conf.ExtGameRewriteConfirm() || !System::IsFile(path)) return true;
  if (isAutosavePath(path) && !conf.ExtGameAutosaveConfirm()) return true;
  return Dialog::TextMessage("", _("Are you sure you want to overwrite the save with this name?"), Font::NORMAL,
                             Answer::YES | Answer::NO) != Answer::NO;
}
}  // namespace

bool isAutosavePath(const std::string& path) { return path.find(kAutosaveName) != std::string::npos; }

std::string AutosavePath() { return Settings::Get().LocalPrefix() + "/files/save/" + kAutosaveName; }

SaveOutcome SaveTo(const std::string& path) {
  if (!MayOverwrite(path)) return SaveOutcome::DECLINED;
  NetworkPacket packet;
  // A stream that no load would take is not written: it would replace a save that still loads.
  if (!IO::SaveBIN(packet) || packet.Size() > IO::kMaxStream) return SaveOutcome::FAILED;
  std::vector<std::uint8_t> compressed;
  if (!ZLib::Compress(compressed, packet.Data(), packet.Size())) return SaveOutcome::FAILED;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (!File::Write(path, compressed)) return SaveOutcome::FAILED;
  if (!isAutosavePath(path)) IO::last_name = path;
  return SaveOutcome::SAVED;
}

bool Save(const std::string& path) { return SaveTo(path) == SaveOutcome::SAVED; }

bool Load(const std::string& path) {
  if (path.empty()) return false;
  ShowLoadMapsText();
  NetworkPacket packet;
  if (!IO::LoadFile(packet, path) || !IO::LoadBIN(packet)) return false;
  IO::last_name = path;
  Settings& conf = Settings::Get();
  conf.SetGameType((conf.GameType() & ~TYPE_LOADFILE) | TYPE_LOADFILE);
  return true;
}
}  // namespace Game
