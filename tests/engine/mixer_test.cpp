/*
 * Drives the mixer by calling its audio callback by hand and compares the 16-bit samples it leaves
 * in a buffer. The fixture opens SDL audio with the dummy driver, starts the mixer and keeps the
 * audio lock for the whole test, so one Mix() is one callback and no result depends on timing.
 * Tests start samples through Start() or PlayRAW() and then reason in whole buffers of 8192 bytes.
 * The conversion tests at the end need neither the device nor the fixture.
 */
#include "engine/mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio.h"

namespace {
// One device buffer: 2048 frames of two 16-bit samples.
constexpr int kBufferBytes = 8192;

// A signed 16-bit stereo sample of bytes / 2 equal values.
std::vector<int16_t> Sample(int16_t value, size_t bytes) { return std::vector<int16_t>(bytes / 2, value); }

// Points into the vector without copying, so the vector must outlive the use of the pointer and
// must not be resized meanwhile.
const uint8_t* Bytes(const std::vector<int16_t>& sample) { return reinterpret_cast<const uint8_t*>(sample.data()); }

uint32_t Size(const std::vector<int16_t>& sample) { return static_cast<uint32_t>(sample.size() * 2); }

// The device is open but held by the audio lock, so that only the test runs the callback.
class MixerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The tests never need a sound card.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mixer::Init();
    if (!Mixer::isValid()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
    // Comes after Init and the skip, so the lock is held just when there is a device; locked_
    // records that for TearDown.
    SDL_LockAudio();
    locked_ = true;
    Mixer::SetChannels(8);
    // Channel -1 addresses all channels. The volume test counts on an untouched channel reading
    // 128.
    Mixer::Volume(-1, Mixer::MaxVolume());
  }

  void TearDown() override {
    // GoogleTest runs TearDown even after SetUp failed or skipped, hence the check. The lock goes
    // first because closing an SDL device waits for its audio thread, which may itself be waiting
    // for this lock.
    if (locked_) SDL_UnlockAudio();
    Mixer::Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // One callback over a silent buffer; the samples it produced.
  static std::vector<int16_t> Mix() {
    // Zero is silence for signed samples, so a non-zero value in the result was put there by the
    // callback.
    std::vector<int16_t> out(kBufferBytes / 2, 0);
    Mixer::AudioCallBack(nullptr, reinterpret_cast<uint8_t*>(out.data()), kBufferBytes);
    return out;
  }

  // Starts a sample the way the game does: paused until its volume is set.
  static int Start(const std::vector<int16_t>& sample, int16_t volume, bool loop = false, int channel = -1) {
    // A full mixer gives -1, which the calls below would take as all channels, so a test has to
    // leave a channel free.
    const int ch = Mixer::PlayRAW(Bytes(sample), Size(sample), channel, loop);
    Mixer::Pause(ch);
    Mixer::Volume(ch, volume);
    Mixer::Resume(ch);
    return ch;
  }

 private:
  bool locked_ = false;
};
}  // namespace

// Without the fixture SDL audio is down, so Init() has to refuse with this exact message, and the
// calls made before it must return their "nothing done" values.
TEST(MixerClosed, PlaysNothing) {
  const auto sample = Sample(1000, 64);
  EXPECT_FALSE(Mixer::isValid());
  EXPECT_EQ(Mixer::PlayRAW(Bytes(sample), Size(sample), -1, false), -1);
  EXPECT_EQ(Mixer::Volume(-1, 100), 0);
  testing::internal::CaptureStderr();
  Mixer::Init();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mixer::Init: audio subsystem not initialize\n");
  EXPECT_FALSE(Mixer::isValid());
}

TEST_F(MixerTest, OpensTheDeviceInTheSamplesFormat) {
  const Audio::Spec& device = Audio::GetHardwareSpec();
  EXPECT_EQ(device.freq, 22050);
  EXPECT_EQ(device.format, AUDIO_S16LSB);
  EXPECT_EQ(device.channels, 2);
}

// Each sample is scaled by volume / 128 and then added: 1000 * 128 / 128 + 2000 * 64 / 128 = 2000.
// Both fill the buffer exactly, so the last value is checked too.
TEST_F(MixerTest, SumsChannelsAtTheirVolumes) {
  const auto loud = Sample(1000, kBufferBytes);
  const auto quiet = Sample(2000, kBufferBytes);
  Start(loud, 128);
  Start(quiet, 64);
  const auto out = Mix();
  EXPECT_EQ(out.front(), 2000);
  EXPECT_EQ(out.back(), 2000);
}

TEST_F(MixerTest, OneShotSampleEndsAndFreesItsChannel) {
  const auto sample = Sample(1000, 10000);
  const int ch = Start(sample, 128);
  EXPECT_EQ(Mix()[kBufferBytes / 2 - 1], 1000);
  const auto second = Mix();
  // The first buffer took 8192 of the 10000 bytes, which leaves 1808, or 904 values: index 903 is
  // the last one heard and index 904 is silent. The channel is free as soon as this callback
  // returns.
  EXPECT_EQ(second[1808 / 2 - 1], 1000);
  EXPECT_EQ(second[1808 / 2], 0);
  EXPECT_FALSE(Mixer::isPlaying(ch));
  EXPECT_EQ(Mix().front(), 0);
}

TEST_F(MixerTest, LoopingSampleRestartsAtTheNextBuffer) {
  const auto sample = Sample(1000, 10000);
  const int ch = Start(sample, 128, true);
  Mix();
  // A loop doesn't wrap inside a buffer: the rest of the second one stays silent and the sample
  // starts over with the third.
  EXPECT_EQ(Mix()[1808 / 2], 0);
  EXPECT_TRUE(Mixer::isPlaying(ch));
  EXPECT_EQ(Mix().back(), 1000);

  // Stopped, then its channel taken by a one-shot sample: that one plays once.
  Mixer::Stop(ch);
  const auto once = Sample(500, 100);
  // The loop flag of the stopped sample must not pass to the new one. Its 100 bytes fit into one
  // buffer, so one callback ends it.
  ASSERT_EQ(Start(once, 128, false, ch), ch);
  EXPECT_EQ(Mix().front(), 500);
  EXPECT_FALSE(Mixer::isPlaying(ch));
  EXPECT_EQ(Mix().front(), 0);
}

TEST_F(MixerTest, FadesOutToSilenceAndBackIn) {
  const auto sample = Sample(1280, 64);
  const int ch = Start(sample, 50, true);
  Mixer::FadeOut();
  // Each callback moves the volume by 10 before it mixes, so the first buffer is already at 40:
  // 1280 * 40 / 128 = 400. At 0 the channel still counts as playing, which lets the fade-in find
  // it again.
  for (const int volume : {40, 30, 20, 10, 0}) {
    EXPECT_EQ(Mix().front(), 1280 * volume / 128);
    EXPECT_EQ(Mixer::Volume(ch, -1), volume);
  }
  EXPECT_TRUE(Mixer::isPlaying(ch));
  EXPECT_EQ(Mix().front(), 0);

  Mixer::FadeIn();
  // The second 50 shows that the rise ends at the volume set before the fade-out.
  for (const int volume : {10, 20, 30, 40, 50, 50}) EXPECT_EQ(Mix().front(), 1280 * volume / 128);
}

TEST_F(MixerTest, FadeInStopsAtTheTarget) {
  const auto sample = Sample(1280, 64);
  const int ch = Start(sample, 128, true);
  Mixer::FadeOut();
  Mix();
  EXPECT_EQ(Mixer::Volume(ch, -1), 118);
  Mixer::FadeIn();  // both fades: it keeps fading out to 0 first
  Mix();
  EXPECT_EQ(Mixer::Volume(ch, -1), 108);
}

// The position advances at volume 0 as well; otherwise a muted one-shot sample would hold its
// channel for good.
TEST_F(MixerTest, SilentOneShotSampleStillEnds) {
  const auto sample = Sample(1000, 100);
  const int ch = Start(sample, 0);
  EXPECT_EQ(Mix().front(), 0);
  EXPECT_FALSE(Mixer::isPlaying(ch));
}

TEST_F(MixerTest, ChoosesFreeChannelsAfterTheReservedOne) {
  const auto sample = Sample(1, 64);
  std::vector<int> channels;
  testing::internal::CaptureStderr();
  // No callback runs between these calls, so no channel is freed: of the eight, channel 0 is
  // passed over, 1 to 7 are handed out, and the last two requests fail with a message each.
  for (int i = 0; i < 9; ++i) channels.push_back(Mixer::PlayRAW(Bytes(sample), Size(sample), -1, false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mixer::PlayRAW: mixer is full\nMixer::PlayRAW: mixer is full\n");
  EXPECT_EQ(channels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, -1, -1}));
  EXPECT_FALSE(Mixer::isPlaying(0));

  // A channel number past the eight is returned unchanged, yet nothing plays on it.
  EXPECT_EQ(Mixer::PlayRAW(Bytes(sample), Size(sample), 20, false), 20);
  EXPECT_FALSE(Mixer::isPlaying(20));
  EXPECT_EQ(Mixer::PlayRAW(nullptr, 10, -1, false), -1);
}

TEST_F(MixerTest, VolumeIsClampedAndQueried) {
  EXPECT_EQ(Mixer::Volume(3, 200), 128);
  EXPECT_EQ(Mixer::Volume(3, 77), 77);
  // A volume of -1 reads the current value and changes nothing.
  EXPECT_EQ(Mixer::Volume(3, -1), 77);
  EXPECT_EQ(Mixer::Volume(4, -1), 128);
  EXPECT_EQ(Mixer::Volume(30, 200), 128);
}

TEST_F(MixerTest, PauseKeepsThePositionAndResumeGoesOn) {
  std::vector<int16_t> sample = Sample(1000, kBufferBytes);
  const auto second = Sample(3000, kBufferBytes);
  sample.insert(sample.end(), second.begin(), second.end());
  const int ch = Start(sample, 128);
  // This callback uses up exactly the 1000s. The paused one must not advance the position, so the
  // next buffer heard starts with the 3000s.
  EXPECT_EQ(Mix().front(), 1000);
  Mixer::Pause(-1);
  EXPECT_TRUE(Mixer::isPaused(ch));
  EXPECT_EQ(Mix().front(), 0);
  Mixer::Resume(ch);
  EXPECT_EQ(Mix().front(), 3000);
}

TEST_F(MixerTest, ReleasedSamplesAreNeverTouchedAgain) {
  auto sample = std::make_unique<std::vector<int16_t>>(Sample(1000, 64));
  const int ch = Start(*sample, 128, true);
  Mixer::ReleaseSamples();
  // The memory is gone before the next callback, so a mixer that still kept the pointer would read
  // freed bytes. Even Resume(-1) must not bring the channel back.
  sample.reset();
  Mixer::Resume(-1);
  EXPECT_EQ(Mix().front(), 0);
  EXPECT_TRUE(Mixer::isPaused(ch));
}

TEST(AudioConversion, SamplesAlreadyInTheTargetFormatStayAsTheyAre) {
  Audio::Spec spec;
  spec.freq = 22050;
  spec.format = AUDIO_S16LSB;
  spec.channels = 2;
  Audio::CVT cvt;
  ASSERT_TRUE(cvt.Build(spec, spec));
  std::vector<uint8_t> bytes = {1, 2, 3, 4};
  cvt.buf = bytes.data();
  cvt.len = 4;
  ASSERT_TRUE(cvt.Convert());
  EXPECT_EQ(cvt.len_cvt, 4);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(AudioConversion, ConvertsEightBitMonoToTheDeviceFormat) {
  Audio::Spec source;
  source.freq = 22050;
  source.format = AUDIO_U8;
  source.channels = 1;
  Audio::Spec target = source;
  target.format = AUDIO_S16LSB;
  target.channels = 2;
  Audio::CVT cvt;
  ASSERT_TRUE(cvt.Build(source, target));
  ASSERT_EQ(cvt.len_mult, 4);
  // Conversion happens in place, so the buffer must hold len * len_mult bytes: one 8-bit value
  // becomes two bytes, then two channels, and 2 * 4 = 8.
  std::vector<uint8_t> bytes(2 * cvt.len_mult, 0);
  bytes[0] = 0x80;  // silence
  bytes[1] = 0xC0;
  cvt.buf = bytes.data();
  cvt.len = 2;
  ASSERT_TRUE(cvt.Convert());
  ASSERT_EQ(cvt.len_cvt, 8);
  const auto* out = reinterpret_cast<const int16_t*>(bytes.data());
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
  // 0xC0 lies above the unsigned midpoint 0x80, so it turns positive, and mono is copied to both
  // channels.
  EXPECT_GT(out[2], 0);
  EXPECT_EQ(out[2], out[3]);
}
