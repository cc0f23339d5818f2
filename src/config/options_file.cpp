#include "config/settings.h"
#include "engine/network_packet.h"
#include "engine/system.h"

namespace {

// Format versions of the options file; files before kAddonsVersion have no addons word.
constexpr std::uint16_t kOptionsVersion = 2487;
constexpr std::uint16_t kAddonsVersion = 2460;
// The version, four option words and four window positions: nothing after them is read.
constexpr std::uint32_t kOptionsSize = 2 + 4 * 4 + 4 * 2 * 2;

std::string OptionsPath(const std::string& prefix) { return prefix + "/tarvex.bin"; }

void GetPoint(NetworkPacket& packet, Point& point) {
  packet.GetS16(point.x);
  packet.GetS16(point.y);
}

void PutPoint(NetworkPacket& packet, const Point& point) { packet.PutS16(point.x).PutS16(point.y); }

}  // namespace

void Settings::LoadOptions() {
  const std::string path = OptionsPath(local_prefix_);
  NetworkPacket packet;
  if (!System::IsFile(path) || !packet.Load(path, kOptionsSize)) return;

  // A short file leaves every field that it does not hold as it was.
  std::uint16_t version = 0;
  packet.GetU16(version);
  packet.GetU32(opt_game_);
  packet.GetU32(opt_world_);
  packet.GetU32(opt_battle_);
  if (version >= kAddonsVersion) packet.GetU32(opt_addons_);
  GetPoint(packet, pos_radar_);
  GetPoint(packet, pos_buttons_);
  GetPoint(packet, pos_icons_);
  GetPoint(packet, pos_status_);
}

bool Settings::SaveOptions() const {
  NetworkPacket packet;
  packet.PutU16(kOptionsVersion).PutU32(opt_game_).PutU32(opt_world_).PutU32(opt_battle_).PutU32(opt_addons_);
  PutPoint(packet, pos_radar_);
  PutPoint(packet, pos_buttons_);
  PutPoint(packet, pos_icons_);
  PutPoint(packet, pos_status_);
  return packet.Save(OptionsPath(local_prefix_));
}

bool Settings::SaveOptionsAtExit() const { return LoadedGame() || SaveOptions(); }
