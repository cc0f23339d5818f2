/*
 * Mixes sound effects from a list of channels into SDL's output buffer. Callers change the channel
 * records under SDL's audio lock; the callback, which SDL runs with that lock held, reads them,
 * steps their fades and moves their positions. Init must succeed before PlayRAW, Volume or Pause
 * has an effect, and SetChannels must size the list before anything can play. New channels start
 * at volume 0, so they stay silent until Volume raises them.
 */
#include "engine/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/audio.h"
#include "engine/music.h"

namespace {
constexpr int kFrequency = 22050;
constexpr uint16_t kFormat = AUDIO_S16LSB;
constexpr uint8_t kChannels = 2;
constexpr uint16_t kSamples = 2048;
constexpr int16_t kFadeStep = 10;

// Globals rather than function statics, so that they outlive the shutdown run from atexit.
bool valid = false;
std::vector<Mixer::chunk_t> chunks;
uint8_t reserved_channels = 0;

class AudioLock {
 public:
  AudioLock() { SDL_LockAudio(); }
  ~AudioLock() { SDL_UnlockAudio(); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;
};

bool InRange(int channel) { return channel >= 0 && static_cast<size_t>(channel) < chunks.size(); }

// One lock per channel changed, so that the callback may run between two channels.
template <typename Change>
void ForChannels(int channel, Change change) {
  if (channel == -1) {
    for (auto& chunk : chunks) {
      AudioLock lock;
      change(chunk);
    }
  } else if (InRange(channel)) {
    AudioLock lock;
    change(chunks[channel]);
  }
}

// Runs once per buffer for a playing channel. With a step of 10, a fade-out from 128 goes 118, 108
// and so on to 8, and is held at 0 on the 13th buffer. When both fade bits are set the fade-out
// finishes first, and the fade-in starts with the next buffer.
void StepFade(Mixer::chunk_t& chunk) {
  if (chunk.state & Mixer::kFadeOut) {
    chunk.volume -= kFadeStep;
    if (chunk.volume <= 0) {
      chunk.volume = 0;
      chunk.state &= ~Mixer::kFadeOut;
    }
  } else if (chunk.state & Mixer::kFadeIn) {
    chunk.volume += kFadeStep;
    if (chunk.volume >= chunk.target) {
      chunk.volume = chunk.target;
      chunk.state &= ~Mixer::kFadeIn;
    }
  }
}
}  // namespace

// Paused counts as free, so the automatic choice may take over a paused channel and replace its
// sound.
bool Mixer::PredicateIsFreeSound(const chunk_t& chunk) { return (chunk.state & kPlaying) == 0; }

void Mixer::Init() {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    std::fputs("Mixer::Init: audio subsystem not initialize\n", stderr);
    valid = false;
    return;
  }
  SDL_AudioSpec desired{};
  desired.freq = kFrequency;
  desired.format = kFormat;
  desired.channels = kChannels;
  desired.samples = kSamples;
  desired.callback = AudioCallBack;
  desired.userdata = nullptr;
  if (SDL_OpenAudio(&desired, &Audio::GetHardwareSpec()) < 0) {
    std::fprintf(stderr, "Mixer::Init: %s\n", SDL_GetError());
    valid = false;
    return;
  }
  // SDL opens the device paused; the callback runs only from here on.
  SDL_PauseAudio(0);
  valid = true;
  reserved_channels = 0;
}

void Mixer::Quit() {
  if (!SDL_WasInit(SDL_INIT_AUDIO) || !valid) return;
  Music::Reset();
  // Pausing needs valid still set, so the flag falls later. The list is cleared last, once the
  // device is closed and no callback can be walking it.
  Reset();
  SDL_CloseAudio();
  valid = false;
  chunks.clear();
}

bool Mixer::isValid() { return valid; }

uint16_t Mixer::MaxVolume() { return SDL_MIX_MAXVOLUME; }

void Mixer::SetChannels(unsigned count) {
  AudioLock lock;
  // The callback walks this list and a resize may move it in memory, hence the lock.
  chunks.resize(count);
  reserved_channels = 1;
}

int Mixer::PlayRAW(const uint8_t* data, uint32_t size, int channel, bool loop) {
  if (!valid || !data) return -1;
  AudioLock lock;
  if (channel < 0) {
    // With an empty list and one reserved channel, begin() + 1 would lie past the end; the minimum
    // makes the search empty instead.
    const auto first = chunks.begin() + std::min<size_t>(reserved_channels, chunks.size());
    const auto free = std::find_if(first, chunks.end(), PredicateIsFreeSound);
    if (free == chunks.end()) {
      std::fputs("Mixer::PlayRAW: mixer is full\n", stderr);
      return -1;
    }
    channel = static_cast<int>(free - chunks.begin());
  } else if (!InRange(channel)) {
    return channel;
  }
  chunk_t& chunk = chunks[channel];
  chunk.position = 0;
  // Fade bits and volume carry over from the channel's last sound: state 0x07 started without loop
  // becomes 0x05, still fading out.
  chunk.state = static_cast<uint8_t>((chunk.state | kPlaying) & ~kLoop);
  if (loop) chunk.state |= kLoop;
  chunk.data = data;
  chunk.size = size;
  return channel;
}

uint16_t Mixer::Volume(int channel, int16_t volume) {
  if (!valid) return 0;
  volume = std::min<int16_t>(volume, SDL_MIX_MAXVOLUME);
  if (InRange(channel)) {
    AudioLock lock;
    if (volume < 0) return static_cast<uint16_t>(chunks[channel].volume);
    // A fade-out under way keeps its bit and goes on from the new volume.
    chunks[channel].volume = volume;
    chunks[channel].target = static_cast<uint16_t>(volume);
    return static_cast<uint16_t>(volume);
  }
  // A negative volume has no meaning for all channels or none.
  if (volume < 0) return 0;
  if (channel == -1) {
    ForChannels(-1, [volume](chunk_t& chunk) {
      chunk.volume = volume;
      chunk.target = static_cast<uint16_t>(volume);
    });
  }
  return static_cast<uint16_t>(volume);
}

void Mixer::Pause(int channel) {
  // Only the playing bit goes; sample and position stay, so Resume continues where the sound was.
  if (valid) ForChannels(channel, [](chunk_t& chunk) { chunk.state &= ~kPlaying; });
}

void Mixer::Stop(int channel) { Pause(channel); }

void Mixer::Resume(int channel) {
  if (valid) ForChannels(channel, [](chunk_t& chunk) { chunk.state |= kPlaying; });
}

void Mixer::Reset() {
  Music::Reset();
  Pause(-1);
}

void Mixer::FadeOut() {
  if (valid)
    ForChannels(-1, [](chunk_t& chunk) {
      // The target is left alone, so a later fade-in climbs back to the volume last set.
      if (chunk.state & kPlaying) chunk.state |= kFadeOut;
    });
}

void Mixer::FadeIn() {
  if (valid)
    ForChannels(-1, [](chunk_t& chunk) {
      if (chunk.state & kPlaying) chunk.state |= kFadeIn;
    });
}

bool Mixer::isPlaying(int channel) {
  if (!InRange(channel)) return false;
  AudioLock lock;
  return (chunks[channel].state & kPlaying) != 0;
}

bool Mixer::isPaused(int channel) {
  if (!InRange(channel)) return false;
  AudioLock lock;
  return (chunks[channel].state & kPlaying) == 0;
}

void Mixer::ReleaseSamples() {
  ForChannels(-1, [](chunk_t& chunk) {
    chunk.data = nullptr;
    chunk.size = 0;
    chunk.position = 0;
    chunk.state = 0;
  });
}

// A silent channel is faded and advanced like any other, only not mixed: so a fade-in brings it
// back, and a one-shot sound at volume 0 still frees its channel when it ends.
void Mixer::AudioCallBack(void*, uint8_t* stream, int length) {
  if (!stream || length <= 0) return;
  const auto bytes = static_cast<uint32_t>(length);
  for (auto& chunk : chunks) {
    if ((chunk.state & kPlaying) == 0) continue;
    StepFade(chunk);
    // The test keeps the subtraction from wrapping. A sample of 20000 bytes with 8192-byte buffers
    // has 20000, 11808, then 3616 left: the third buffer mixes 3616 bytes and ends the sound.
    const uint32_t left = chunk.position < chunk.size ? chunk.size - chunk.position : 0;
    if (chunk.volume > 0 && left > 0)
      SDL_MixAudio(stream, chunk.data + chunk.position, std::min(bytes, left), chunk.volume);
    if (left > bytes) {
      chunk.position += bytes;
      continue;
    }
    // The rest of this buffer is not filled with the sample's start: a loop restarts next time.
    chunk.position = 0;
    if ((chunk.state & kLoop) == 0) chunk.state &= ~kPlaying;
  }
}
