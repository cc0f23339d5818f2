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

bool LoadFile(NetworkPacket& packet, const std::string& path) {
  if (path.empty()) return false;
  packet.Load(path);
  std::vector<std::uint8_t> inflated;
  if (packet.Size() != 0 && ZLib::UnCompress(inflated, packet.Data(), packet.Size())) {
    packet.Reserve(static_cast<std::uint32_t>(inflated.size()));
    for (const std::uint8_t byte : inflated) packet.PutU8(byte);
  }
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
  if (!IO::SaveBIN(packet)) return SaveOutcome::FAILED;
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
