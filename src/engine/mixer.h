#pragma once

#include <cstdint>

// The sound-effect mixer on SDL's audio callback: a fixed list of channels, each pointing at a
// sample already in the device format. The samples are not owned: whoever frees them calls
// ReleaseSamples first.
namespace Mixer {
enum : uint8_t {
  kPlaying = 0x01,
  kLoop = 0x02,
  kFadeOut = 0x04,
  kFadeIn = 0x08,
};

struct chunk_t {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  uint32_t position = 0;  // next byte to mix
  int16_t volume = 0;     // 0 to MaxVolume
  uint16_t target = 0;    // where a fade-in stops
  uint8_t state = 0;      // the bits above
};

bool PredicateIsFreeSound(const chunk_t& chunk);

// Opens the device at 22050 Hz, signed 16-bit, stereo.
void Init();
// Stops the music and every channel and closes the device.
void Quit();
bool isValid();
uint16_t MaxVolume();

// The first channel is then reserved: automatic channel choice skips it.
void SetChannels(unsigned count);

// Channel -1 takes the first free unreserved channel. Returns the channel, or -1 when nothing
// can play; a channel past the list is returned unchanged and plays nothing.
int PlayRAW(const uint8_t* data, uint32_t size, int channel, bool loop);
// Sets volume and fade target of one channel (-1: all) and returns the volume set; a negative
// volume on one channel returns its current volume. 0 when the mixer is closed.
uint16_t Volume(int channel, int16_t volume);
void Pause(int channel = -1);
void Stop(int channel = -1);
void Resume(int channel = -1);
// Stops the music and pauses every channel.
void Reset();
void FadeOut();
void FadeIn();
bool isPlaying(int channel);
bool isPaused(int channel);

// Stops every channel and forgets its sample, so that the buffers may be freed: the owner of the
// samples calls it before it frees or purges them. Works also while the device is closed.
void ReleaseSamples();

// Runs on SDL's audio thread under its audio lock; touches nothing but the channel list.
void AudioCallBack(void* userdata, uint8_t* stream, int length);
}  // namespace Mixer
