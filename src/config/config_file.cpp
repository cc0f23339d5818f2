/*
 * Loads the key = value settings file into Settings and turns the current settings back into such
 * text. Settings::Read() parses the file once and passes it to helpers that look up their own keys
 * and leave a field alone when its key is absent. Order matters: the switches come first because
 * later steps ask Unicode() and PocketPC(), and the binary options file is loaded before the video
 * mode adjusts the options. String() builds the text that Save() writes.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "config/settings.h"
#include "engine/file_write.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/surface.h"
#include "engine/system.h"
#include "engine/tiny_config.h"

namespace {

// "scroll speed" values; any other gives the default step.
struct ScrollStep {
  int value;
  std::uint8_t pixels;
};
// Value 2 has no row and gets the default, so 1 to 4 give steps of 4, 8, 16 and 32.
constexpr ScrollStep kScrollSteps[] = {{1, 4}, {3, 16}, {4, 32}};
constexpr std::uint8_t kDefaultScrollStep = 8;

constexpr Size kDefaultVideoMode{640, 480};

// The low 8 bits of a number; the setters then cut volumes and speeds to 10.
std::uint8_t LowByte(int value) { return static_cast<std::uint8_t>(value); }

const char* OnOff(bool on) { return on ? "on" : "off"; }

// "debug = 1" to "debug = 9" pick one of these words instead of the number itself, "debug = 0" the default word.
std::uint16_t DebugWord(int value, std::uint16_t default_word) {
  // clang-format off
  static constexpr std::uint16_t kDebugPresets[] = {
      0x0008,  // engine 2
      0x0028,  // engine 2, game 2
      0x0088,  // engine 2, battle 2
      0x0288,  // engine 2, battle 2, AI 2
      0x2AA8,  // engine, game, battle, AI, network and route at 2
      0x0030,  // game 3
      0x0330,  // game 3, AI 3
      0x033C,  // engine 3, game 3, AI 3
      0x3FFC,  // engine to route at 3
  };
  // clang-format on
  if (value == 0) return default_word;
  // The lower bound keeps a negative number from indexing before the table. Value 3 reads index 2,
  // 0x0088; 10 is past the last row and becomes the word itself.
  if (value > 0 && value <= static_cast<int>(std::size(kDebugPresets))) return kDebugPresets[value - 1];
  return static_cast<std::uint16_t>(value);
}

// The handheld's pointer: its offset, the tap that stands for a right click and the rotation fix.
void ReadPointerKeys(const Tiny::Config& config) {
  LocalEvent& event = LocalEvent::Get();
  if (const Tiny::Entry* entry = config.Find("pointer offset x"))
    event.SetMouseOffsetX(static_cast<std::int16_t>(entry->GetInt()));
  if (const Tiny::Entry* entry = config.Find("pointer offset y"))
    event.SetMouseOffsetY(static_cast<std::int16_t>(entry->GetInt()));
  if (const Tiny::Entry* entry = config.Find("tap delay"))
    event.SetTapDelayForRightClick(static_cast<std::uint32_t>(entry->GetInt()));
  if (const char* text = config.GetText("pointer rotate fix")) System::SetEnvironment("GAPI_POINTER_FIX", text);
}

}  // namespace

// A number past 16 bits and a mode below the smallest layout, even turned, are not understood. A width or
// height of 0 chooses no mode, as "auto" does. The mode is kept as written: whether it is small is judged
// before it is turned.
Size Settings::ParseVideoMode(const char* text) const {
  const std::string value = String::Lower(text);
  if (const std::size_t x = value.find('x'); x != std::string::npos) {
    const std::int32_t w = String::ToInt(value.substr(0, x));
    const std::int32_t h = String::ToInt(value.substr(x + 1));
    constexpr std::int32_t kLargest = std::numeric_limits<std::uint16_t>::max();
    // Tested on the 32-bit values, before the casts below: 70000 cut to 16 bits would be 4464 and
    // pass for a width.
    if (w < 0 || h < 0 || w > kLargest || h > kLargest) return kDefaultVideoMode;
    const Size mode(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h));
    if (mode.w == 0 || mode.h == 0) return mode;
    // Only the size check uses the turned mode. The answer depends on PocketPC(), so Read() has to
    // call ReadSwitches() before it parses the mode.
    const Size turned = TurnedForLayouts(mode, PocketPC());
    if (turned.w < kSmallestVideoMode.w || turned.h < kSmallestVideoMode.h) return kDefaultVideoMode;
    return mode;
  }
  if (value == "auto") return Size{0, 0};
  return kDefaultVideoMode;
}

// A key that is present writes its flag, on or off. Where two spellings share a flag the later row
// wins: "pocketpc = 1" with "pocket pc = 0" ends off.
void Settings::ReadSwitches(const Tiny::Config& config) {
  // clang-format off
  static constexpr struct {
    const char* key;
    flag_t flag;
  } kOnOffKeys[] = {
      {"sound",              FLAG_SOUND},
      {"music",              FLAG_MUSIC_MIDI},
      {"fullscreen",         FLAG_FULL_SCREEN},
      {"full screen",        FLAG_FULL_SCREEN},
      {"unicode",            FLAG_UNICODE},
      {"alt resource",       FLAG_ALT_RESOURCE},
      {"pocketpc",           FLAG_POCKET_PC},
      {"pocket pc",          FLAG_POCKET_PC},
      {"use swsurface only", FLAG_SOFTWARE_SURFACE},
  };
  // clang-format on
  for (const auto& key : kOnOffKeys)
    if (const Tiny::Entry* entry = config.Find(key.key)) SetFlag(key.flag, entry->GetInt() != 0);
}

// The charset is lowered, but the language and font names are kept as written. Sizes keep their
// low 8 bits, so 256 becomes 0. The render keys can only turn blending on, never off.
void Settings::ReadFonts(const Tiny::Config& config) {
  if (const char* text = config.GetText("maps charset")) maps_charset_ = String::Lower(text);
  if (const char* text = config.GetText("lang")) language_ = text;
  if (const char* text = config.GetText("fonts normal")) font_normal_ = text;
  if (const char* text = config.GetText("fonts small")) font_small_ = text;
  if (const Tiny::Entry* entry = config.Find("fonts normal size")) font_normal_size_ = LowByte(entry->GetInt());
  if (const Tiny::Entry* entry = config.Find("fonts small size")) font_small_size_ = LowByte(entry->GetInt());
  const auto blended = [&config](const char* key) {
    const Tiny::Entry* entry = config.Find(key);
    return entry != nullptr && entry->IsValue("blended");
  };
  if (blended("fonts render")) SetFlag(FLAG_FONT_SMALL_BLENDED | FLAG_FONT_NORMAL_BLENDED, true);
  if (blended("fonts small render")) SetFlag(FLAG_FONT_SMALL_BLENDED, true);
  if (blended("fonts normal render")) SetFlag(FLAG_FONT_NORMAL_BLENDED, true);
}

// Must follow ReadSwitches(), which has already read the same "music" key as a number and set or
// cleared the MIDI flag. A value that names a kind replaces that result; any other leaves it
// standing.
void Settings::ReadMusicKind(const Tiny::Config& config) {
  const Tiny::Entry* entry = config.Find("music");
  if (!entry) return;
  // clang-format off
  static constexpr struct {
    const char* value;
    flag_t flag;
  } kMusicKinds[] = {
      {"midi", FLAG_MUSIC_MIDI},
      {"cd",   FLAG_MUSIC_CD},
      {"ext",  FLAG_MUSIC_EXT},
  };
  // clang-format on
  for (const auto& kind : kMusicKinds)
    if (entry->IsValue(kind.value)) {
      // Without clearing the kinds first, "music = cd" could leave an earlier MIDI or EXT flag set
      // beside CD.
      SetFlag(FLAG_MUSIC_ANY, false);
      SetFlag(kind.flag, true);
    }
}

// The low byte is taken before the setters cap it at 10: 300 becomes 44 and then 10, but 256
// becomes 0.
void Settings::ReadVolumesAndSpeeds(const Tiny::Config& config) {
  if (const Tiny::Entry* entry = config.Find("sound volume")) SetSoundVolume(LowByte(entry->GetInt()));
  if (const Tiny::Entry* entry = config.Find("music volume")) SetMusicVolume(LowByte(entry->GetInt()));
  if (const Tiny::Entry* entry = config.Find("ai speed")) SetAIMoveSpeed(LowByte(entry->GetInt()));
  if (const Tiny::Entry* entry = config.Find("heroes speed")) SetHeroesMoveSpeed(LowByte(entry->GetInt()));
  if (const Tiny::Entry* entry = config.Find("scroll speed")) {
    const int value = entry->GetInt();
    // The file holds a choice such as 3 while scroll_speed_ holds its step, 16. SetScrollSpeed()
    // expects the step and would turn a 3 into 8.
    const auto* step = std::ranges::find(kScrollSteps, value, &ScrollStep::value);
    scroll_speed_ = step != std::end(kScrollSteps) ? step->pixels : kDefaultScrollStep;
  }
  if (const Tiny::Entry* entry = config.Find("battle speed")) SetBattleSpeed(LowByte(entry->GetInt()));
}

// Returns false before any field changes when the file can't be loaded.
bool Settings::Read(const std::string& path) {
  Tiny::Config config;
  config.SetSeparator('=');
  config.SetComment('#');
  if (!config.Load(path.c_str())) return false;

  if (const Tiny::Entry* entry = config.Find("debug")) debug_ = DebugWord(entry->GetInt(), kDefaultDebug);
  ReadSwitches(config);

  // The file's directories join those already held. unique() drops only equal neighbours, hence
  // the sort first: "maps", "b", "maps" becomes "b", "maps".
  std::list<std::string> maps;
  config.GetList("maps", maps);
  maps_directories_.splice(maps_directories_.end(), maps);
  maps_directories_.sort();
  maps_directories_.unique();
  if (const char* text = config.GetText("data")) data_directory_ = text;

  if (Unicode()) ReadFonts(config);
  ReadMusicKind(config);
  ReadVolumesAndSpeeds(config);
  if (const char* text = config.GetText("playmus command")) playmus_command_ = text;
  if (const Tiny::Entry* entry = config.Find("memory limit"))
    memory_limit_ = static_cast<std::uint32_t>(entry->GetInt());
  if (const Tiny::Entry* entry = config.Find("default depth")) Surface::SetDefaultDepth(LowByte(entry->GetInt()));

  // A missing port resets the field, so a value from an earlier Read() does not carry over.
  port_ = kDefaultPort;
  if (const Tiny::Entry* entry = config.Find("port")) port_ = static_cast<std::uint16_t>(entry->GetInt());

  if (const char* text = config.GetText("videodriver")) video_driver_ = text;

  // A small video mode in this file turns the pocket flag on only later, in PostLoad(), so it does
  // not open these keys by itself.
  if (PocketPC()) ReadPointerKeys(config);
  if (const char* text = config.GetText("videomode")) {
    video_mode_text_ = text;
    video_mode_ = ParseVideoMode(text);
  }

  // Unicode text is not drawn: the key only opens the font and language keys above.
  SetFlag(FLAG_UNICODE, false);

  // Overwrites the option words, so it must come before PostLoad(); otherwise the hide-interface
  // option that a small mode turns on could be lost.
  LoadOptions();

  if (!video_driver_.empty()) video_driver_ = String::Lower(video_driver_);

  if (video_mode_.w != 0 && video_mode_.h != 0) {
    // A portrait mode small as written (480 x 640 too) is a handheld's: pocket-device mode, then landscape.
    PostLoad();
    video_mode_ = TurnedForLayouts(video_mode_, PocketPC());
  }

  const Tiny::Entry* full_screen = config.Find("fullscreen");
  // Kept apart from the flag, which can be off both for a written "off" and for a missing key.
  // PocketPC() is asked after PostLoad(), so pocket mode switched on by a small mode counts here.
  window_written_ = full_screen != nullptr && full_screen->IsValue("off");
  SetFlag(FLAG_FULL_SCREEN, PocketFullScreen(PocketPC(), isFlag(FLAG_FULL_SCREEN)));

  return true;
}

// Uses the separator and comment sign that Read() sets, with one "maps" line for each directory. A
// mode with a side of 0 is written as "auto".
std::string Settings::String() const {
  std::string text;
  const auto line = [&text](const std::string& key, const std::string& value) { text += key + " = " + value + "\n"; };

  text += "# tarvex config, version " + std::to_string(major_version_) + "." + std::to_string(minor_version_) + "." +
          build_text_ + "\n";
  line("data", data_directory_);
  for (const std::string& dir : maps_directories_) line("maps", dir);
  line("videomode", video_mode_.w != 0 && video_mode_.h != 0 ? video_mode_.Text() : "auto");
  line("sound", OnOff(Sound()));
  line("music", MusicCD() ? "cd" : MusicMIDI() ? "midi" : MusicExt() ? "ext" : "off");
  line("sound volume", std::to_string(sound_volume_));
  line("music volume", std::to_string(music_volume_));
  line("fullscreen", OnOff(isFlag(FLAG_FULL_SCREEN)));
  line("alt resource", OnOff(AltResource()));
  line("debug", OnOff(debug_ != 0));
  line("playmus command", playmus_command_);
  if (!video_driver_.empty()) line("videodriver", video_driver_);
  if (PocketPC()) line("pocket pc", "on");
  return text;
}

// An empty path returns false without building the text or touching the disk.
bool Settings::Save(const std::string& path) const { return !path.empty() && File::Write(path, String()); }
