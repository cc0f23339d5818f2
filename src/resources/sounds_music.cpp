/*
 * Fetches sounds and music from the archive, converts them and plays them as the settings allow. A
 * sound chunk is converted to the mixer's format, cached and played from memory. Music goes
 * through an external command that gets a file path; in MIDI mode that file is first written from
 * the archive's XMI chunk if it is missing or empty. An empty cache entry means that there is
 * nothing to play.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "config/settings.h"
#include "engine/audio.h"
#include "engine/midi.h"
#include "engine/mixer.h"
#include "engine/music.h"
#include "engine/system.h"
#include "engine/xmi.h"
#include "resources/agg.h"
#include "resources/mus.h"

namespace AGG {
namespace {
// The archive's sounds: raw unsigned 8-bit mono samples.
constexpr int kSoundFrequency = 22050;
constexpr uint16_t kSoundFormat = AUDIO_U8;
constexpr uint8_t kSoundChannels = 1;
constexpr uint16_t kMidiTicksPerQuarter = 64;
constexpr size_t kLoopSoundsRoom = 7;

// The last track that PlayMusic accepted, even if no playback followed.
MUS::mus_t current_track = MUS::UNKNOWN;

// A volume of 0 to MaxVolume scaled by the configured sound volume of 0 to 10.
int16_t Scaled(int volume) { return static_cast<int16_t>(volume * Settings::Get().SoundVolume() / 10); }

// Sets a channel's volume while it is paused, so that no buffer is mixed at the old one.
void SetVolume(int channel, int16_t volume) {
  Mixer::Pause(channel);
  Mixer::Volume(channel, volume);
  Mixer::Resume(channel);
}

// An empty file holds no track, so it counts as none; a copy cut short leaves one.
bool HasMusicFile(const std::string& path) {
  // This overload does not throw; on failure it returns the largest uintmax_t value, which would
  // pass the size test, so error is tested too.
  std::error_code error;
  return System::IsFile(path) && std::filesystem::file_size(path, error) > 0 && !error;
}

std::string MusicPath(const std::string& name) { return Settings::Get().LocalPrefix() + "/files/music/" + name; }

void PlayMusicFile(const std::string& path, bool loop) {
  // Names such as "24 Roland's Campaign.ogg" hold spaces and an apostrophe, which a shell would
  // split or misread without quoting.
  const std::string command = Settings::Get().PlayMusCommand() + " " + Music::QuoteForShell(path);
  Music::Play(command.c_str(), loop);
}
}  // namespace

void Cache::LoadWAV(M82::m82_t m82) {
  // A failure in any step below leaves the entry empty, so a later GetWAV tries again.
  std::vector<uint8_t>& entry = wav_cache_[m82];
  if (!Mixer::isValid() || !entry.empty()) return;
  Audio::Spec source;
  source.freq = kSoundFrequency;
  source.format = kSoundFormat;
  source.channels = kSoundChannels;
  Audio::CVT cvt;
  if (!cvt.Build(source, Audio::GetHardwareSpec())) return;
  const char* name = M82::GetString(m82);
  if (!name) return;
  const auto chunk = ViewChunk(name);
  if (!chunk) return;
  // Conversion happens in place and can enlarge the data: 1000 bytes of 8-bit mono at 22050 Hz
  // become 8000 as 16-bit stereo at 44100 Hz. The factor is at least 1 so that the copy fits.
  std::vector<uint8_t> buffer(chunk->size() * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::copy(chunk->begin(), chunk->end(), buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(chunk->size());
  if (!cvt.Convert()) return;
  const size_t converted = std::min(buffer.size(), static_cast<size_t>(std::max(cvt.len_cvt, 0)));
  entry.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(converted));
}

std::vector<uint8_t>& Cache::GetWAV(M82::m82_t m82) {
  std::vector<uint8_t>& entry = wav_cache_[m82];
  if (entry.empty()) LoadWAV(m82);
  return entry;
}

// A damaged music chunk is refused: nothing is stored, so nothing is written or played.
void Cache::LoadMID(XMI::xmi_t xmi) {
  std::vector<uint8_t>& entry = mid_cache_[xmi];
  if (!Mixer::isValid() || !entry.empty()) return;
  const auto chunk = ViewChunk(XMI::GetString(xmi));
  if (!chunk) return;
  Xmi music;
  if (!music.Read(*chunk)) return;
  MTrk track;
  track.ImportXmiEVNT(music.Evnt());
  Mid mid;
  mid.AddTrack(track);
  mid.Header().SetPPQN(kMidiTicksPerQuarter);
  mid.Write(entry);
}

std::vector<uint8_t>& Cache::GetMID(XMI::xmi_t xmi) {
  std::vector<uint8_t>& entry = mid_cache_[xmi];
  if (entry.empty()) LoadMID(xmi);
  return entry;
}

// volumes has one value per loop index, and 0 stops that loop. A loop with a record is adjusted,
// one without is started and recorded; a failed start leaves no record, so the next call tries
// again.
void Cache::UpdateLoopSounds(const uint16_t volumes[M82::kLoopCount]) {
  if (!Settings::Get().Sound() || !volumes) return;
  for (uint8_t index = 0; index < M82::kLoopCount; ++index) {
    const M82::m82_t sound = M82::GetLoopSound(index);
    // Has to be skipped because UNKNOWN also marks free records, so the search below would take a
    // free record for a running loop.
    if (sound == M82::UNKNOWN) continue;
    const int volume = volumes[index];
    const auto record = std::find_if(loop_sounds_.begin(), loop_sounds_.end(),
                                     [sound](const loop_sound_t& loop) { return loop.isM82(sound); });
    if (record != loop_sounds_.end()) {
      if (volume == 0) {
        if (Mixer::isPlaying(record->channel)) {
          // Paused first, so that the return to full volume is not heard before the stop.
          Mixer::Pause(record->channel);
          Mixer::Volume(record->channel, Scaled(Mixer::MaxVolume()));
          Mixer::Stop(record->channel);
        }
        // Frees the record for the next new loop instead of erasing it.
        record->sound = M82::UNKNOWN;
      } else if (Mixer::isPlaying(record->channel)) {
        SetVolume(record->channel, Scaled(volume));
      }
      continue;
    }
    if (volume == 0) continue;
    const std::vector<uint8_t>& sample = GetWAV(sound);
    if (sample.empty()) continue;
    const int channel = Mixer::PlayRAW(sample.data(), static_cast<uint32_t>(sample.size()), -1, true);
    if (channel < 0) continue;
    SetVolume(channel, Scaled(volume));
    const auto free = std::find_if(loop_sounds_.begin(), loop_sounds_.end(),
                                   [](const loop_sound_t& loop) { return loop.isM82(M82::UNKNOWN); });
    if (free != loop_sounds_.end())
      *free = {sound, channel};
    else
      loop_sounds_.push_back({sound, channel});
  }
}

void ResetSounds() {
  Mixer::Reset();
  // The channel numbers kept here belong to the mixer's state before the reset, so the records go
  // too.
  std::vector<loop_sound_t>& loops = Cache::Get().LoopSounds();
  loops.clear();
  loops.reserve(kLoopSoundsRoom);
}

void PlaySound(M82::m82_t m82) {
  if (!Settings::Get().Sound()) return;
  const std::vector<uint8_t>& sample = Cache::Get().GetWAV(m82);
  if (sample.empty()) return;
  const int channel = Mixer::PlayRAW(sample.data(), static_cast<uint32_t>(sample.size()), -1, false);
  if (channel < 0) return;
  SetVolume(channel, Scaled(Mixer::MaxVolume()));
}

void PlayMusic(MUS::mus_t track, bool loop) {
  const Settings& conf = Settings::Get();
  if (!conf.Music() || track == MUS::UNKNOWN || track == MUS::TRACK00) return;
  // Both tests count: a track that ended or never started is not playing, so asking for it again
  // starts it.
  if (track == current_track && Music::isPlaying()) return;
  // Set before any file is found, so that a track that fails is tried again when next asked for.
  current_track = track;
  const std::string& command = conf.PlayMusCommand();

  if (conf.MusicExt()) {
    const std::string path = MusicPath(MUS::GetString(track, false));
    if (System::IsFile(path) && !command.empty()) PlayMusicFile(path, loop);
  } else if (conf.MusicMIDI()) {
    const XMI::xmi_t xmi = XMI::FromMUS(track);
    if (xmi == XMI::UNKNOWN || command.empty()) return;
    const std::string path = MusicPath(XMI::GetString(xmi));
    // The written file is kept, so later requests, even in another run, skip the conversion.
    if (!HasMusicFile(path)) {
      const std::vector<uint8_t>& mid = Cache::Get().GetMID(xmi);
      if (mid.empty()) return;
      std::error_code error;
      // Errors are ignored here, since the check before playing finds whether a file came out.
      std::filesystem::create_directories(System::GetDirname(path), error);
      System::SaveFile(mid, path);
    }
    if (HasMusicFile(path)) PlayMusicFile(path, loop);
  }
}
}  // namespace AGG
