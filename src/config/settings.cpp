#include "config/settings.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/game_type.h"
#include "engine/display.h"
#include "engine/string_tools.h"
#include "rules/color.h"
#include "rules/difficulty.h"
#include "rules/players.h"
#include "world/file_info.h"

namespace {

constexpr std::uint8_t kMaxLevel = 10;
constexpr std::uint8_t kMaxPlayers = 6;

// Answers of Display::GetMaxMode.
constexpr int kDisplayNoModes = 0;
constexpr int kDisplayAnySize = -1;
// The window size when the display allows any size, and when it reports none.
constexpr Size kAnySizeMode{1024, 768};
constexpr Size kFallbackMode{640, 480};
// Screens below this size use the compact layouts.
constexpr std::uint16_t kSmallWidth = 640;
constexpr std::uint16_t kSmallHeight = 480;
// Developer aids and the game trace at level 3, for the tile-aligned mode.
constexpr std::uint16_t kTileAlignedDebug = 0xC032;

struct DebugCategory {
  std::uint16_t mask;
  int shift;
  const char* name;
};

// clang-format off
constexpr DebugCategory kDebugCategories[] = {
    {DBG_ENGINE,   2,  "DBG_ENGINE"},
    {DBG_GAME,     4,  "DBG_GAME"},
    {DBG_BATTLE,   6,  "DBG_BATTLE"},
    {DBG_AI,       8,  "DBG_AI"},
    {DBG_NETWORK, 10,  "DBG_NETWORK"},
    {DBG_ROUTE,   12,  nullptr},
    {DBG_DEVMODE, 14,  nullptr},
};
// clang-format on

std::uint8_t AtMostTen(std::uint8_t value) { return std::min(value, kMaxLevel); }

bool isSmallMode(const Size& mode) {
  return mode.w != 0 && mode.h != 0 && (mode.w < kSmallWidth || mode.h < kSmallHeight);
}

Size AtLeastSmallest(const Size& mode) {
  return Size(std::max(mode.w, Settings::kSmallestVideoMode.w), std::max(mode.h, Settings::kSmallestVideoMode.h));
}

// The largest size that `bound` holds as it stands, and not below the smallest layout: the bound itself,
// or where the layouts are landscape and the bound is portrait, the bound's width by the height of the
// bound turned a quarter round and scaled down to that width (1080 x 1920 holds 1080 x 607). Empty where
// no such size fits.
std::optional<Size> LargestWithin(const Size& bound, bool landscape) {
  Size mode = bound;
  if (landscape && mode.h > mode.w) mode.h = static_cast<std::uint16_t>(std::uint32_t{bound.w} * bound.w / bound.h);
  mode = AtLeastSmallest(mode);
  if (mode.w > bound.w || mode.h > bound.h) return std::nullopt;
  return mode;
}

// The largest size (by area, the first of equals) that the screen holds as it stands: within one of its
// modes, or within the desktop where it takes any size. A small size is a pocket-device one, so landscape.
std::optional<Size> LargestThatFits(const ScreenSizes& screen, bool pocket) {
  std::vector<Size> bounds = screen.modes;
  if (screen.any_size && !screen.desktop.isEmpty()) bounds = {screen.desktop};
  std::optional<Size> largest;
  for (const Size& bound : bounds) {
    const std::optional<Size> mode = LargestWithin(bound, pocket || isSmallMode(bound));
    if (mode && (!largest || mode->Area() > largest->Area())) largest = mode;
  }
  return largest;
}

struct Opening {
  Size mode;
  bool full_screen;
};

// What opens for a mode the screen does not hold: the largest full-screen mode where full screen is asked
// and one fits, else the mode itself in a window where one holds it, else the largest window; where none
// fits, the smallest layout in a window.
Opening Replacement(const ScreenSizes& full_screen, const ScreenSizes& window, const Size& asked, bool pocket,
                    bool full) {
  if (full)
    if (const std::optional<Size> mode = LargestThatFits(full_screen, pocket)) return {*mode, true};
  if (FitsScreen(asked, window)) return {asked, false};
  if (const std::optional<Size> mode = LargestThatFits(window, pocket)) return {*mode, false};
  return {Settings::kSmallestVideoMode, false};
}

// The line on standard error for a mode that does not open as asked, naming the value as written (and the
// size it stood for where that differs); empty where it opens as asked.
std::string FitLine(const std::string& written, const Size& asked, const Opening& opening, bool fits, bool in_window) {
  if (opening.mode == asked && fits && !in_window) return "";
  std::string line = "videomode " + (written.empty() ? std::string("auto") : written);
  if (String::Lower(written) != asked.Text()) line += " (" + asked.Text() + ")";
  if (opening.mode != asked) {
    line += " is larger than the screen, " + opening.mode.Text() + (in_window ? " in a window" : "") + " instead";
    if (!fits) line += ", the smallest the game draws";
  } else if (!fits) {
    line += " is larger than the screen, but the game draws nothing smaller";
    if (in_window) line += "; it opens in a window";
  } else {
    line += ": no full-screen mode holds it, it opens in a window";
  }
  return line;
}

}  // namespace

Settings& Settings::Get() {
  static Settings settings;
  return settings;
}

Settings::Settings()
    : flags_(FLAG_SHOW_RADAR | FLAG_SHOW_ICONS | FLAG_SHOW_BUTTONS | FLAG_SHOW_STATUS),
      opt_game_(0),
      opt_battle_(0),
      opt_world_(0),
      opt_addons_(0),
      major_version_(0),
      minor_version_(6),
      debug_(kDefaultDebug),
      game_difficulty_(Difficulty::NORMAL),
      current_color_(Color::NONE),
      turn_color_(Color::NONE),
      data_directory_("data"),
      maps_directories_{"maps"},
      font_normal_("dejavusans.ttf"),
      font_small_("dejavusans.ttf"),
      language_("en"),
      font_normal_size_(15),
      font_small_size_(10),
      current_maps_file_(std::make_unique<Maps::FileInfo>()),
      sound_volume_(6),
      music_volume_(6),
      heroes_speed_(5),
      ai_speed_(5),
      scroll_speed_(8),
      battle_speed_(5),
      game_type_(0),
      preferred_count_players_(0),
      port_(kDefaultPort),
      memory_limit_(0),
      players_(std::make_unique<Players>()) {
  ExtSetModes(GAME_SHOW_SDL_LOGO);
  ExtSetModes(GAME_AUTOSAVE_ON);
  version_text_ = "version: " + std::to_string(major_version_) + "." + std::to_string(minor_version_);
  if (!build_text_.empty()) version_text_ += "." + build_text_;
}

Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;
Settings::~Settings() = default;

bool Settings::isDebug(std::uint16_t categories, int level) {
  const std::uint16_t debug = Get().debug_;
  return std::ranges::any_of(kDebugCategories, [&](const DebugCategory& category) {
    return (categories & category.mask) != 0 && ((debug & category.mask) >> category.shift) >= level;
  });
}

const char* Settings::DebugCategoryName(std::uint16_t mask) {
  for (const DebugCategory& category : kDebugCategories)
    if (category.name != nullptr && (mask & category.mask) != 0) return category.name;
  return "";
}

void Settings::SetAutoVideoMode() {
  Size mode{0, 0};
  switch (Display::GetMaxMode(mode, PocketPC())) {
    case kDisplayAnySize:
      mode = kAnySizeMode;
      break;
    case kDisplayNoModes:
      mode = kFallbackMode;
      break;
    default:
      break;
  }
  // A size the screen offers is judged small as it stands (a handheld's 480 x 640 too), then turned
  // landscape for the pocket-device layouts and made one they can be drawn on.
  video_mode_ = mode;
  PostLoad();
  video_mode_ = AtLeastSmallest(TurnedForLayouts(video_mode_, PocketPC()));
}

Size Settings::TurnedForLayouts(Size mode, bool pocket) {
  if ((pocket || isSmallMode(mode)) && mode.h > mode.w) std::swap(mode.w, mode.h);
  return mode;
}

void Settings::ChooseVideoMode() {
  const bool automatic = video_mode_.w == 0 || video_mode_.h == 0;
  if (automatic) SetAutoVideoMode();
  const std::uint32_t flags = DisplayFlags() & ~static_cast<std::uint32_t>(SDL_FULLSCREEN);
  FitVideoModeToScreen(Display::GetScreenSizes(flags | SDL_FULLSCREEN), Display::GetScreenSizes(flags), automatic);
}

void Settings::FitVideoModeToScreen(const ScreenSizes& full_screen, const ScreenSizes& window, bool automatic) {
  const Size asked = video_mode_;
  // A small mode opens in pocket-device mode with full screen as it stands; a larger one with the file's
  // own pocket flag and full screen, where a small mode switched them on.
  const bool small_full = isFlag(FLAG_FULL_SCREEN);
  const bool own_pocket = before_small_mode_ ? (before_small_mode_->flags & FLAG_POCKET_PC) != 0 : PocketPC();
  const bool own_full = before_small_mode_
                            ? PocketFullScreen(own_pocket, (before_small_mode_->flags & FLAG_FULL_SCREEN) != 0)
                            : small_full;

  Opening opening{asked, isSmallMode(asked) ? small_full : own_full};
  bool wanted_full = opening.full_screen;
  if (!FitsScreen(asked, opening.full_screen ? full_screen : window)) {
    opening = Replacement(full_screen, window, asked, own_pocket, own_full);
    wanted_full = own_full;
    // A small replacement of a mode written opens as a small mode the file gives does: in pocket-device
    // mode, full screen unless the file says "fullscreen = off". A mode that was small before it was turned
    // had that rule when the file was read; the automatic mode, chosen after the file was read, opens full
    // screen only as the file says, as the screen's own small mode does.
    if (isSmallMode(opening.mode)) {
      wanted_full = before_small_mode_ || automatic ? small_full : PocketFullScreen(true, small_full);
      if (const Opening small = Replacement(full_screen, window, asked, true, wanted_full); isSmallMode(small.mode)) {
        opening = small;
      } else if (wanted_full && FitsScreen(opening.mode, full_screen)) {
        // Full screen at the small size, not at the larger mode that full screen alone would hold.
        opening.full_screen = true;
      }
    }
  }
  const bool in_window = wanted_full && !opening.full_screen;
  const bool opened_fits = FitsScreen(opening.mode, opening.full_screen ? full_screen : window);
  if (const std::string line = FitLine(video_mode_text_, asked, opening, opened_fits, in_window); !line.empty())
    std::fprintf(stderr, "%s\n", line.c_str());

  // Also where the mode opens as asked: one small only as written (480 x 640, read turned) leaves the
  // switches it gave here.
  video_mode_ = opening.mode;
  if (!isSmallMode(video_mode_)) DropSmallModeSwitches();
  SetFlag(FLAG_FULL_SCREEN, opening.full_screen);
  PostLoad();
}

void Settings::DropSmallModeSwitches() {
  if (!before_small_mode_) return;
  constexpr std::uint32_t kSwitched = FLAG_POCKET_PC | FLAG_FULL_SCREEN | FLAG_SHOW_RADAR | FLAG_SHOW_ICONS |
                                      FLAG_SHOW_BUTTONS | FLAG_SHOW_STATUS | FLAG_SHOW_CONTROL_PANEL;
  flags_ = (flags_ & ~kSwitched) | (before_small_mode_->flags & kSwitched);
  if (!before_small_mode_->hidden_interface) ExtResetModes(GAME_HIDE_INTERFACE);
  before_small_mode_.reset();
}

bool Settings::SmallScreen() const { return isSmallMode(video_mode_); }

std::uint32_t Settings::DisplayFlags() const {
  std::uint32_t result = isFlag(FLAG_SOFTWARE_SURFACE) ? 0 : SDL_HWSURFACE;
  if (isFlag(FLAG_FULL_SCREEN)) result |= SDL_FULLSCREEN;
  return result;
}

void Settings::SetLocalPrefix(const char* dir) {
  if (dir != nullptr) local_prefix_ = dir;
}

bool Settings::FontsNormalRenderBlended() const { return isFlag(FLAG_FONT_NORMAL_BLENDED); }
bool Settings::FontsSmallRenderBlended() const { return isFlag(FLAG_FONT_SMALL_BLENDED); }
bool Settings::Unicode() const { return isFlag(FLAG_UNICODE); }
void Settings::SetUnicode(bool on) { SetFlag(FLAG_UNICODE, on); }

bool Settings::Sound() const { return isFlag(FLAG_SOUND); }
void Settings::ResetSound() { SetFlag(FLAG_SOUND, false); }
bool Settings::Music() const { return isFlag(FLAG_MUSIC_ANY); }
bool Settings::MusicExt() const { return isFlag(FLAG_MUSIC_EXT); }
bool Settings::MusicCD() const { return isFlag(FLAG_MUSIC_CD); }
bool Settings::MusicMIDI() const { return isFlag(FLAG_MUSIC_MIDI); }
bool Settings::MusicExtOrCD() const { return isFlag(FLAG_MUSIC_EXT | FLAG_MUSIC_CD); }
void Settings::ResetMusic() { SetFlag(FLAG_MUSIC_ANY, false); }
void Settings::SetSoundVolume(std::uint8_t volume) { sound_volume_ = AtMostTen(volume); }
void Settings::SetMusicVolume(std::uint8_t volume) { music_volume_ = AtMostTen(volume); }

void Settings::SetHeroesMoveSpeed(std::uint8_t speed) { heroes_speed_ = AtMostTen(speed); }
void Settings::SetAIMoveSpeed(std::uint8_t speed) { ai_speed_ = AtMostTen(speed); }
void Settings::SetBattleSpeed(std::uint8_t speed) { battle_speed_ = AtMostTen(speed); }

void Settings::SetScrollSpeed(std::uint8_t speed) {
  scroll_speed_ = (speed == 4 || speed == 16 || speed == 32) ? speed : 8;
}

void Settings::SetCurrentColor(std::uint32_t color) { current_color_ = Color::GetFromValue(color); }
void Settings::SetTurnColor(std::uint32_t color) { turn_color_ = Color::GetFromValue(color); }
bool Settings::LoadedGame() const { return isGameType(Game::TYPE_LOADFILE); }

void Settings::SetPreferredCountPlayers(std::uint8_t count) { preferred_count_players_ = std::min(count, kMaxPlayers); }

bool Settings::isUnion(std::uint8_t color1, std::uint8_t color2) const { return Players::isFriends(color1, color2); }

std::uint8_t Settings::GetUnions(std::uint8_t color) const {
  const Player* player = Players::Get(color);
  return player != nullptr ? player->friends : 0;
}

void Settings::SetCurrentFileInfo(const Maps::FileInfo& info) {
  *current_maps_file_ = info;
  players_->Init(*current_maps_file_);
  preferred_count_players_ = 0;
  game_difficulty_ = Difficulty::NORMAL;
  current_color_ = Color::NONE;
  turn_color_ = Color::NONE;
}

bool Settings::LoadFileMaps(const std::string& path) {
  Maps::FileInfo info;
  if (!info.ReadHeader(path)) return false;
  SetCurrentFileInfo(info);
  return true;
}

const std::string& Settings::MapsFile() const { return current_maps_file_->file; }
const std::string& Settings::MapsName() const { return current_maps_file_->name; }
const std::string& Settings::MapsDescription() const { return current_maps_file_->description; }
std::uint8_t Settings::MapsDifficulty() const { return current_maps_file_->difficulty; }
std::uint16_t Settings::MapsWidth() const { return current_maps_file_->size_w; }
bool Settings::AllowChangeRace(std::uint8_t color) const { return (current_maps_file_->rnd_races & color) != 0; }
bool Settings::MapsStartWithHero() const { return current_maps_file_->with_heroes; }

std::uint16_t Settings::ConditionWins() const { return current_maps_file_->ConditionWins(); }
std::uint16_t Settings::ConditionLoss() const { return current_maps_file_->ConditionLoss(); }
bool Settings::WinsCompAlsoWins() const { return current_maps_file_->WinsCompAlsoWins(); }
bool Settings::WinsAllowNormalVictory() const { return current_maps_file_->WinsAllowNormalVictory(); }
std::uint8_t Settings::WinsFindArtifactID() const { return current_maps_file_->WinsFindArtifactID(); }
bool Settings::WinsFindUltimateArtifact() const { return current_maps_file_->WinsFindUltimateArtifact(); }
std::uint32_t Settings::WinsAccumulateGold() const { return current_maps_file_->WinsAccumulateGold(); }
std::uint16_t Settings::WinsSidePart() const { return current_maps_file_->WinsSidePart(); }
std::int32_t Settings::WinsMapsIndexObject() const { return current_maps_file_->WinsMapsIndexObject(); }
std::int32_t Settings::LossMapsIndexObject() const { return current_maps_file_->LossMapsIndexObject(); }
std::uint16_t Settings::LossCountDays() const { return current_maps_file_->LossCountDays(); }

bool Settings::ShowRadar() const { return isFlag(FLAG_SHOW_RADAR); }
bool Settings::ShowButtons() const { return isFlag(FLAG_SHOW_BUTTONS); }
bool Settings::ShowIcons() const { return isFlag(FLAG_SHOW_ICONS); }
bool Settings::ShowStatus() const { return isFlag(FLAG_SHOW_STATUS); }
bool Settings::ShowControlPanel() const { return isFlag(FLAG_SHOW_CONTROL_PANEL); }
void Settings::SetShowRadar(bool on) { SetFlag(FLAG_SHOW_RADAR, on); }
void Settings::SetShowButtons(bool on) { SetFlag(FLAG_SHOW_BUTTONS, on); }
void Settings::SetShowIcons(bool on) { SetFlag(FLAG_SHOW_ICONS, on); }
void Settings::SetShowStatus(bool on) { SetFlag(FLAG_SHOW_STATUS, on); }
void Settings::SetShowControlPanel(bool on) { SetFlag(FLAG_SHOW_CONTROL_PANEL, on); }

bool Settings::PocketPC() const { return isFlag(FLAG_POCKET_PC); }
bool Settings::NoGUI() const { return isFlag(FLAG_NO_GUI); }
void Settings::SetNoGUI(bool on) { SetFlag(FLAG_NO_GUI, on); }
bool Settings::ExpansionData() const { return isFlag(FLAG_EXPANSION_DATA); }
void Settings::SetExpansionData(bool on) { SetFlag(FLAG_EXPANSION_DATA, on); }
bool Settings::AltResource() const { return isFlag(FLAG_ALT_RESOURCE); }
bool Settings::TileAlignedMode() const { return isFlag(FLAG_TILE_ALIGNED); }

void Settings::SetTileAlignedMode() {
  SetFlag(FLAG_TILE_ALIGNED, true);
  debug_ = kTileAlignedDebug;
  PostLoad();
}

void Settings::SetFlag(std::uint32_t flag, bool on) {
  if (on)
    flags_ |= flag;
  else
    flags_ &= ~flag;
}
