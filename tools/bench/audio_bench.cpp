// The audio callback over every channel, mixing, fading and looping, and the allocations it makes.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/mixer.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<int64_t> allocations{0};
}  // namespace

// Every allocation of the program passes here; only those made while counting are counted.
void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The form that the standard algorithms' scratch buffers take, so that it pairs with the deletes below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
// The compiler cannot see that the new above takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
// One device buffer: 2048 frames of two 16-bit samples.
constexpr int kBufferBytes = 8192;
constexpr int kChannels = 8;

void BM_AudioCallBack(benchmark::State& state) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    state.SkipWithError("no audio subsystem");
    return;
  }
  Mixer::Init();
  if (!Mixer::isValid()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.SkipWithError("no audio device");
    return;
  }
  // The device thread is held off, so that only the bench runs the callback.
  SDL_LockAudio();
  Mixer::SetChannels(kChannels);
  Mixer::Volume(-1, Mixer::MaxVolume());
  // Samples of different lengths: some end and are started again, some loop, all of them fade.
  std::vector<std::vector<int16_t>> samples;
  for (int ch = 0; ch < kChannels; ++ch) samples.emplace_back(size_t(kBufferBytes / 2) * (ch + 1) / 3 + 7, 1000);
  std::vector<int16_t> out(kBufferBytes / 2);
  const auto start = [&samples](int ch) {
    const auto& sample = samples[size_t(ch)];
    Mixer::PlayRAW(reinterpret_cast<const uint8_t*>(sample.data()), uint32_t(sample.size() * 2), ch, ch % 2 == 0);
  };
  for (int ch = 0; ch < kChannels; ++ch) start(ch);

  int64_t calls = 0;
  allocations = 0;
  for (auto _ : state) {
    if (calls % 16 == 0) Mixer::FadeOut();
    if (calls % 16 == 8) Mixer::FadeIn();
    counting = true;
    Mixer::AudioCallBack(nullptr, reinterpret_cast<uint8_t*>(out.data()), kBufferBytes);
    counting = false;
    benchmark::DoNotOptimize(out.data());
    for (int ch = 1; ch < kChannels; ch += 2)
      if (!Mixer::isPlaying(ch)) start(ch);
    ++calls;
  }
  state.counters["allocations"] = double(allocations.load());
  state.SetBytesProcessed(calls * kBufferBytes);
  if (allocations.load() != 0) state.SkipWithError("the audio callback allocated memory");

  SDL_UnlockAudio();
  Mixer::Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(BM_AudioCallBack);

}  // namespace
