#include "sample_data/xmi_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/midi.h"
#include "engine/xmi.h"
#include "sample_data/sound_writer.h"

using SampleData::Bytes;
using SampleData::XmiWriter;

namespace {

struct Heard {
  uint32_t time;
  uint8_t status;
  uint8_t key;
};

// The note-ons and note-offs of a tune as the game converts it, on absolute time.
std::vector<Heard> Convert(const Bytes& xmi_bytes) {
  Xmi xmi;
  EXPECT_TRUE(xmi.Read(xmi_bytes));
  MTrk track;
  track.ImportXmiEVNT(xmi.Evnt());
  std::vector<Heard> notes;
  uint32_t time = 0;
  for (const MidiEvent& e : track.Events()) {
    time += e.Delta();
    const uint8_t kind = e.Status() & 0xF0;
    if (kind == 0x90 || kind == 0x80) notes.push_back({time, kind, e.Data()[0]});
  }
  return notes;
}

}  // namespace

TEST(XmiWriter, LongPausesKeepTheirLengthThroughTheGamesConversion) {
  // A pause longer than one delay byte, and a note that ends inside it.
  XmiWriter xmi;
  xmi.Program(0, 5);
  xmi.Note(0, 60, 100, 200);
  xmi.Wait(300);
  xmi.Note(0, 62, 100, 40);
  xmi.Wait(100);
  const std::vector<Heard> heard = Convert(xmi.Build());
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0].time, 0u);
  EXPECT_EQ(heard[1].time, 200u);
  EXPECT_EQ(heard[1].status, 0x80);
  EXPECT_EQ(heard[2].time, 300u);
  EXPECT_EQ(heard[2].key, 62);
  EXPECT_EQ(heard[3].time, 340u);
}

TEST(XmiWriter, WritesTheCollectionLayout) {
  XmiWriter xmi;
  xmi.Note(1, 64, 90, 130);
  const Bytes out = xmi.Build();
  // FORM of 14 bytes (XDIR, INFO of one sequence), then CAT, XMID, FORM, XMID, TIMB, EVNT.
  const Bytes head = {'F', 'O', 'R', 'M', 0, 0, 0, 14, 'X', 'D', 'I', 'R', 'I', 'N', 'F', 'O', 0, 0, 0, 2, 1, 0};
  ASSERT_GE(out.size(), head.size() + 12);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + head.size()), head);
  EXPECT_EQ(std::string(out.begin() + 22, out.begin() + 26), "CAT ");
  // The note: status, key, velocity, then its duration of 130 ticks in two bytes; then the end.
  const Bytes tail = {0x91, 64, 90, 0x81, 0x02, 0xFF, 0x2F, 0x00};
  EXPECT_EQ(Bytes(out.end() - static_cast<long>(tail.size()), out.end()), tail);
}

TEST(SoundWriter, TonesLastTheirTimeAndStartFromSilence) {
  const Bytes tone = SampleData::SynthesizeTone({SampleData::Timbre::kSine, 440, 440, 100, 100}, 1);
  EXPECT_EQ(tone.size(), 2205u);
  EXPECT_NEAR(tone.front(), 128, 2);
  EXPECT_GT(*std::max_element(tone.begin(), tone.end()), 200);
}
