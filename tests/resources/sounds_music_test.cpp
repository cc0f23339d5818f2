/*
 * Drives sound effects, looping sounds and music from an archive on disk down to the mixer and an
 * external player process. The fixture writes the archive, the configuration and a player script
 * into a temporary directory and holds the audio lock, so channel state can be read without the
 * device consuming samples meanwhile. Sounds are judged by the mixer's channels and volumes, music
 * by the lines the script appends to a log. Settings, cache, mixer and music are shared by the
 * process, so the fixture sets them up again for each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/settings.h"
#include "engine/mixer.h"
#include "engine/music.h"
#include "resources/agg.h"
#include "resources/mus.h"
#include "support/game_cache.h"
#include "support/program_dir.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// Writes the low byte first; only the lowest `bytes` bytes of the value are kept.
void PutLE(Bytes& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A resource archive: the count, a record per chunk, the chunks, then the 15-byte names.
std::string Archive(const std::vector<std::pair<std::string, Bytes>>& chunks) {
  Bytes out;
  PutLE(out, static_cast<uint32_t>(chunks.size()), 2);
  // Data begins after the 2-byte count and one 12-byte record per chunk, so with five chunks the
  // first offset is 2 + 60 = 62. Each record then moves the offset on by its own size, which holds
  // only if the data is written in the same order.
  uint32_t offset = static_cast<uint32_t>(2 + 12 * chunks.size());
  for (const auto& [name, data] : chunks) {
    PutLE(out, 0, 4);
    PutLE(out, offset, 4);
    PutLE(out, static_cast<uint32_t>(data.size()), 4);
    offset += static_cast<uint32_t>(data.size());
  }
  for (const auto& [name, data] : chunks) out.insert(out.end(), data.begin(), data.end());
  for (const auto& [name, data] : chunks) {
    std::string field = name;
    // Pads a short name with zeros and cuts a long one, since a field of any other length would
    // shift the names after it.
    field.resize(15, '\0');
    out.insert(out.end(), field.begin(), field.end());
  }
  return std::string(out.begin(), out.end());
}

// Sizes are big-endian here, the opposite of the archive around it. The id must have four
// characters, which is why "CAT " carries a space. No padding byte follows odd-sized data, so
// callers pass even sizes.
void AppendChunk(Bytes& out, const char* id, const Bytes& data) {
  out.insert(out.end(), id, id + 4);
  const auto size = static_cast<uint32_t>(data.size());
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(size >> shift));
  out.insert(out.end(), data.begin(), data.end());
}

// Builds from the inside out, because each enclosing chunk needs the finished size of its
// contents: the events go into a FORM, the FORM into a CAT, and the CAT after the directory chunk.
Bytes XmiFile(const Bytes& events) {
  Bytes file;
  AppendChunk(file, "FORM", {'X', 'D', 'I', 'R'});
  Bytes form = {'X', 'M', 'I', 'D'};
  AppendChunk(form, "TIMB", {});
  AppendChunk(form, "EVNT", events);
  Bytes collection = {'X', 'M', 'I', 'D'};
  AppendChunk(collection, "FORM", form);
  AppendChunk(file, "CAT ", collection);
  return file;
}

// The player is a separate process, so its log appears at an unknown moment. Polling returns as
// soon as the condition holds and gives up after about five seconds instead of hanging.
bool WaitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// A program directory whose name the shell must not read as code, an archive with a few sounds and
// music chunks, an open mixer held by the audio lock, and a player that notes what it was given.
class SoundsMusic : public testing::Test {
 protected:
  void SetUp() override {
    prefix_ = dir_.Path() / "it's $(touch pwned) a dir";
    const Bytes sound(100, 0xC0);
    const std::string archive = Archive({{"AELMATTK.82M", sound},
                                         {"LOOP0005.82M", sound},
                                         {"LOOP0006.82M", sound},
                                         {"MIDI0008.XMI", XmiFile({0x90, 0x3C, 0x40, 0x10, 0x20, 0xFF, 0x2F, 0x00})},
                                         {"MIDI0009.XMI", {'R', 'I', 'F', 'F', 0, 0, 0, 0}}});
    dir_.Write("it's $(touch pwned) a dir/data/ostrand.agg", archive);
    // The script logs its first argument only, so a path split at its spaces would show up cut
    // short. Then exec turns the shell into the sleep, which keeps the track playing long enough
    // for the checks.
    dir_.Write("player.sh", "printf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/played\"; exec sleep 30\n");

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL picks its driver while the subsystem starts, so the environment variable has to be set
    // before this call.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mixer::Init();
    if (!Mixer::isValid()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
    // While this lock is held the audio callback cannot run, so a 100-byte sample does not finish
    // before the test looks at its channel.
    SDL_LockAudio();
    locked_ = true;
    Mixer::SetChannels(8);
    Configure("ext");
    ResetGameCache();
    ASSERT_TRUE(AGG::Cache::Get().ReadDataDir());
  }

  void TearDown() override {
    Music::Reset();
    AGG::ResetSounds();
    // TearDown also runs after a skipped or failed SetUp, when the lock may never have been taken.
    // It is released before the device closes, because SDL's audio thread could otherwise wait for
    // it.
    if (locked_) SDL_UnlockAudio();
    Mixer::Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Configure(const char* music, int volume = 6) {
    const fs::path config =
        dir_.Write("tarvex.cfg", "sound = on\nmusic = " + std::string(music) +
                                     "\nsound volume = " + std::to_string(volume) + "\nplaymus command = sh " +
                                     Music::QuoteForShell((dir_.Path() / "player.sh").string()) + "\n");
    // Starting from fresh settings keeps values of an earlier configuration from surviving. It
    // also drops the local prefix, so that is set again after the file is read.
    Settings::Get() = Settings();
    ASSERT_TRUE(Settings::Get().Read(config.string()));
    Settings::Get().SetLocalPrefix(prefix_.c_str());
  }

  std::string Played() const { return dir_.Read("played"); }
  // Shares its name with the music player's scope. Music(...) inside the fixture means this
  // function, while Music:: skips functions in name lookup and still reaches the player.
  fs::path Music(const char* name) const { return prefix_ / "files" / "music" / name; }

  TempProgramDir dir_;
  fs::path prefix_;
  bool locked_ = false;
};
}  // namespace

TEST_F(SoundsMusic, SoundPlaysAtTheConfiguredVolume) {
  // The setting runs from 0 to 10 and the mixer from 0 to 128, rounded down: 6 * 128 / 10 = 76.
  for (const auto& [volume, expected] : std::vector<std::pair<int, int>>{{6, 76}, {10, 128}, {0, 0}}) {
    Configure("ext", volume);
    // Frees the channel used by the previous round, so the sound lands on channel 1 again.
    Mixer::Stop(-1);
    AGG::PlaySound(M82::AELMATTK);
    EXPECT_TRUE(Mixer::isPlaying(1));
    EXPECT_EQ(Mixer::Volume(1, -1), expected) << volume;
  }
  // Converted once to the device's 16-bit stereo: four bytes for each byte of the archive.
  EXPECT_EQ(AGG::Cache::Get().GetWAV(M82::AELMATTK).size(), 400u);
}

TEST_F(SoundsMusic, SoundWithoutSampleOrChannelChangesNothing) {
  AGG::PlaySound(M82::UNKNOWN);
  AGG::PlaySound(M82::ARCHATTK);  // not in the archive
  for (int ch = 0; ch < 8; ++ch) EXPECT_FALSE(Mixer::isPlaying(ch));

  // Channels 1 to 7 busy; the reserved channel 0 holds a paused sample, which must stay paused.
  const Bytes busy(64, 0);
  for (int ch = 0; ch < 8; ++ch) {
    Mixer::PlayRAW(busy.data(), 64, ch, true);
    // 5 differs from the 76 that a played sound would set, so a refused sound that still touched a
    // volume would be noticed.
    Mixer::Volume(ch, 5);
  }
  Mixer::Pause(0);
  testing::internal::CaptureStderr();
  AGG::PlaySound(M82::AELMATTK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mixer::PlayRAW: mixer is full\n");
  for (int ch = 0; ch < 8; ++ch) EXPECT_EQ(Mixer::Volume(ch, -1), 5);
  EXPECT_TRUE(Mixer::isPaused(0));
}

TEST_F(SoundsMusic, LoopSoundsFollowTheirVolumesAndReuseFreeRecords) {
  uint16_t volumes[M82::kLoopCount] = {};
  volumes[5] = 96;
  AGG::Cache& cache = AGG::Cache::Get();
  cache.UpdateLoopSounds(volumes);
  ASSERT_EQ(cache.LoopSounds().size(), 1u);
  const int channel = cache.LoopSounds()[0].channel;
  // 96 * 6 / 10 = 57, rounded down.
  EXPECT_EQ(Mixer::Volume(channel, -1), 57);

  volumes[5] = 40;
  cache.UpdateLoopSounds(volumes);
  // 40 * 6 / 10 = 24. Scaling by the already rounded 76 of 128 would give 23, so the order of the
  // arithmetic matters.
  EXPECT_EQ(Mixer::Volume(channel, -1), 24);

  volumes[5] = 0;
  cache.UpdateLoopSounds(volumes);
  EXPECT_FALSE(Mixer::isPlaying(channel));
  // The record stays in the list, marked UNKNOWN, and the next loop sound takes it over, which is
  // why the size is still 1 below.
  EXPECT_TRUE(cache.LoopSounds()[0].isM82(M82::UNKNOWN));

  volumes[6] = 128;
  cache.UpdateLoopSounds(volumes);
  ASSERT_EQ(cache.LoopSounds().size(), 1u);
  EXPECT_TRUE(cache.LoopSounds()[0].isM82(M82::LOOP0006));
  EXPECT_EQ(Mixer::Volume(cache.LoopSounds()[0].channel, -1), 76);
}

TEST_F(SoundsMusic, ExternalTrackGoesToThePlayerAsOnePath) {
  dir_.Write("it's $(touch pwned) a dir/files/music/18 Grass Theme.ogg", "ogg");
  AGG::PlayMusic(MUS::GRASS, true);
  ASSERT_TRUE(WaitFor([&] { return !Played().empty(); }));
  EXPECT_EQ(Played(), Music("18 Grass Theme.ogg").string() + "\n");
  EXPECT_FALSE(fs::exists(dir_.Path() / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));

  // Asking for the current track again must not restart it, and the two ids after it have nothing
  // to play. That no line is added can only be seen by waiting a little.
  AGG::PlayMusic(MUS::GRASS, true);
  AGG::PlayMusic(MUS::UNKNOWN, false);
  AGG::PlayMusic(MUS::TRACK00, false);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(Played(), Music("18 Grass Theme.ogg").string() + "\n");
  EXPECT_TRUE(Music::isPlaying());

  AGG::PlayMusic(MUS::LAVA, true);  // no such file: the old track is not stopped, nothing starts
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(Played(), Music("18 Grass Theme.ogg").string() + "\n");
}

TEST_F(SoundsMusic, MidiTrackIsWrittenOnceThenPlayed) {
  Configure("midi");
  AGG::PlayMusic(MUS::KNIGHT, false);
  const fs::path file = Music("MIDI0008.XMI");
  ASSERT_TRUE(WaitFor([&] { return !Played().empty(); }));
  EXPECT_EQ(Played(), file.string() + "\n");
  std::ifstream in(file, std::ios::binary);
  std::string head(14, '\0');
  in.read(head.data(), 14);
  // This is the standard MIDI file header. The length is passed because the literal contains zero
  // bytes, where a plain C string would end.
  EXPECT_EQ(head, std::string("MThd\0\0\0\x06\0\0\0\x01\0\x40", 14));

  // The first track is ended before its log is removed, so a line found later must come from the
  // calls below.
  Music::Reset();
  fs::remove(dir_.Path() / "played");
  AGG::PlayMusic(MUS::WASTELAND, false);  // no MIDI form
  AGG::PlayMusic(MUS::BARBARIAN, false);  // a damaged chunk: refused, nothing written
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(Played(), "");
  EXPECT_FALSE(fs::exists(Music("MIDI0009.XMI")));
}

TEST_F(SoundsMusic, EmptyMidiFileIsWrittenAgain) {
  Configure("midi");
  dir_.Write("it's $(touch pwned) a dir/files/music/MIDI0008.XMI", "");
  AGG::PlayMusic(MUS::KNIGHT, false);
  ASSERT_TRUE(WaitFor([&] { return !Played().empty(); }));
  // A header of 14 bytes, a track header of 8 and an end event of 4 make 26, so a larger file
  // holds more than an empty track.
  EXPECT_GT(fs::file_size(Music("MIDI0008.XMI")), 26u);
}
