/*
 * Checks the MIDI reader and writer byte by byte, from variable-length numbers through events,
 * chunks and tracks to whole files. A file is a header chunk followed by track chunks, and a
 * track's data is parsed into a list of events. Parsing closes the list with an end-of-track event
 * even when the data is damaged, which several tests rely on. Diagnostics go to stderr, so tests
 * that provoke them capture it, and files are written to a scratch folder.
 */
#include "engine/midi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "scratch/scratch_folder.h"

namespace {
using Bytes = std::vector<uint8_t>;

// One event as it should be parsed. The data is what follows the status byte, so an end of track,
// FF 2F 00, has status FF and data 2F 00.
struct Expected {
  uint32_t delta;
  uint8_t status;
  Bytes data;
};

void ExpectEvents(const MTrk& track, const std::vector<Expected>& expected) {
  // The size is asserted first, so that the loop can't index past a shorter list. A failed
  // assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(track.Events().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const MidiEvent& event = track.Events()[i];
    EXPECT_EQ(event.Delta(), expected[i].delta) << "event " << i;
    EXPECT_EQ(event.Status(), expected[i].status) << "event " << i;
    EXPECT_EQ(Bytes(event.Data().begin(), event.Data().end()), expected[i].data) << "event " << i;
  }
}

}  // namespace

TEST(Midi, WritesTheSmallestFileByteForByte) {
  Mid mid;
  MTrk track;
  track.AddEnd();
  mid.AddTrack(track);
  mid.Header().SetPPQN(64);
  Bytes out;
  ASSERT_TRUE(mid.Write(out));
  // The header takes 14 bytes: id, length 6, format 0, one track and 0x0040 ticks. The track takes
  // 12: id, length 4 and the end event with its zero delta. The track count comes from AddTrack,
  // since the test never sets it.
  const Bytes expected = {0x4D, 0x54, 0x68, 0x64, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x01, 0x00,
                          0x40, 0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00, 0x00, 0x04, 0x00, 0xFF, 0x2F, 0x00};
  EXPECT_EQ(out, expected);
  EXPECT_EQ(mid.Size(), 26u);
}

TEST(Midi, PacksAndUnpacksVariableLengthQuantities) {
  // Each byte carries seven bits, highest group first, and all but the last have the top bit set:
  // 0x80 is the groups 1 and 0, hence 81 00. 0x0FFFFFFF fills 28 bits, the most that four bytes
  // hold.
  const std::vector<std::pair<uint32_t, Bytes>> table = {
      {0, {0x00}},
      {0x7F, {0x7F}},
      {0x80, {0x81, 0x00}},
      {0x3FFF, {0xFF, 0x7F}},
      {0x4000, {0x81, 0x80, 0x00}},
      {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const auto& [value, packed] : table) {
    std::array<uint8_t, 4> out{};
    const uint8_t n = MidiEvent::PackDelta(out, value);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + n), packed) << value;
    // Starts at 1 so that the row for 0 fails if nothing is written back.
    uint32_t back = 1;
    EXPECT_EQ(MidiEvent::UnpackDelta(packed, back), packed.size());
    EXPECT_EQ(back, value);
  }
  // A quantity cut short is refused rather than read past its buffer.
  uint32_t value = 0;
  // Zero can't be mistaken for a length, because the shortest quantity takes one byte.
  EXPECT_EQ(MidiEvent::UnpackDelta(Bytes{0x81, 0x80}, value), 0);
  EXPECT_EQ(MidiEvent::UnpackDelta(Bytes{}, value), 0);
}

TEST(Midi, ParsesTrackDataAndDropsMetaEvents) {
  // The tempo event FF 51 is skipped by its length of 3 bytes, and the 0x90 after the end of track
  // is not read.
  const MTrk track(Bytes{0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x60,
                         0x80, 0x3C, 0x40, 0x00, 0xC0, 0x05, 0x00, 0xFF, 0x2F, 0x00, 0x90});
  ExpectEvents(track,
               {{0, 0x90, {0x3C, 0x40}}, {0x60, 0x80, {0x3C, 0x40}}, {0, 0xC0, {0x05}}, {0, 0xFF, {0x2F, 0x00}}});
}

// 0x3E stands where a status is expected but lacks the top bit. The track is closed there instead
// of reusing 0x90, and the two bytes left, 3E 40, are what the message counts. The delta 0x10
// already read is dropped.
TEST(Midi, RunningStatusEndsTheTrack) {
  testing::internal::CaptureStderr();
  const MTrk track(Bytes{0x00, 0x90, 0x3C, 0x40, 0x10, 0x3E, 0x40});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "unknown st: 0x3e, ln: 2\n");
  ExpectEvents(track, {{0, 0x90, {0x3C, 0x40}}, {0, 0xFF, {0x2F, 0x00}}});
}

TEST(Midi, TruncatedEventEndsTheTrackWithoutReadingPastIt) {
  const std::vector<Bytes> damaged = {
      {0x00, 0x90, 0x3C},                    // note data cut
      {0x00, 0xC0},                          // program data missing
      {0x81},                                // delta cut
      {0x10},                                // no status after the delta
      {0x00, 0xFF, 0x01, 0x7F, 0x41, 0x42},  // meta length past the end
      {0x00, 0xFF, 0x01, 0x81},              // meta length cut
      {0x00, 0xFF, 0x2F},                    // end of track without its length
  };
  for (const auto& data : damaged) {
    // Only keeps the diagnostics out of the test output; their wording is not compared here.
    testing::internal::CaptureStderr();
    // Exact-size copies, so that a read past the end is caught by the sanitizers.
    const auto copy = std::make_unique<uint8_t[]>(data.size());
    std::copy(data.begin(), data.end(), copy.get());
    const MTrk track(std::span<const uint8_t>(copy.get(), data.size()));
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(track.Events().empty()) << data.size();
    EXPECT_EQ(track.Events().back().Status(), 0xFF);
    EXPECT_EQ(Bytes(track.Events().back().Data().begin(), track.Events().back().Data().end()), (Bytes{0x2F, 0x00}));
  }
}

TEST(Midi, ReadsBackWhatItWrites) {
  Mid mid;
  MTrk track;
  const Bytes note = {0x3C, 0x40};
  track.AddEvent(MidiEvent(0, 0x90, note));
  // 0x4000 is the smallest delta that needs three bytes, so the round trip covers a multi-byte
  // quantity.
  track.AddEvent(MidiEvent(0x4000, 0x80, note));
  track.AddEnd();
  mid.AddTrack(track);
  mid.Header().SetPPQN(64);
  Bytes bytes;
  mid.Write(bytes);

  const Scratch::Folder scratch("tarvex-midi-");
  const std::string path = (scratch.Path() / "roundtrip.mid").string();
  ASSERT_TRUE(mid.Write(path));
  for (const bool from_file : {true, false}) {
    Mid back;
    ASSERT_TRUE(from_file ? back.Read(path) : back.Read(bytes));
    EXPECT_EQ(back.Header().Tracks(), 1);
    EXPECT_EQ(back.Header().PPQN(), 64);
    ASSERT_EQ(back.Tracks().size(), 1u);
    ExpectEvents(back.Tracks()[0], {{0, 0x90, note}, {0x4000, 0x80, note}, {0, 0xFF, {0x2F, 0x00}}});
  }
}

TEST(Midi, RefusesAFileThatIsNotMidiOrIsCutShort) {
  const Scratch::Folder scratch("tarvex-midi-");
  const std::string path = (scratch.Path() / "damaged.mid").string();
  { std::ofstream(path, std::ios::binary) << "RIFF\0\0\0\x06\0\0\0\x01\0\x40"; }
  Mid mid;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(mid.Read(path));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mid::Read: error format: " + path + "\n");

  // A header that promises two tracks and a track chunk that declares more than the file holds.
  const Bytes cut = {'M', 'T',  'h', 'd', 0,   0,   0, 6, 0, 0,    0,    2,
                     0,   0x40, 'M', 'T', 'r', 'k', 0, 0, 0, 0x20, 0x00, 0xFF};
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(cut.data()), static_cast<std::streamsize>(cut.size()));
  }
  testing::internal::CaptureStderr();
  EXPECT_FALSE(mid.Read(path));
  // A stream read refuses a chunk that is cut short, so the very first track fails: it declares
  // 0x20 bytes and only two follow.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mid::Read: error read chunk, total: 2, current: 0\n");

  // From memory the last chunk is cut to what the buffer holds; the second track is missing.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(mid.Read(cut));
  // The buffer read accepts the same chunk with its two bytes, 00 FF, which parse as a truncated
  // event. The failure then comes at the second track.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "MTrk: truncated event, ln: 2\nMid::Read: error read chunk, total: 2, current: 1\n");
  // Read answers false yet leaves the track it had parsed, so a caller must go by the result and
  // not by the track list.
  EXPECT_EQ(mid.Tracks().size(), 1u);

  testing::internal::CaptureStderr();
  const std::string missing = (scratch.Path() / "missing.mid").string();
  EXPECT_FALSE(mid.Read(missing));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mid::Read: error read: " + missing + "\n");
}

TEST(MidiChunk, BufferReadKeepsWhatTheBufferHolds) {
  // Declares 100 data bytes where two are present.
  const Bytes ten = {'T', 'E', 'S', 'T', 0, 0, 0, 100, 0xAA, 0xBB};
  MidiChunk chunk;
  ASSERT_TRUE(chunk.Read(ten));
  EXPECT_TRUE(chunk.isId("TEST"));
  EXPECT_EQ(Bytes(chunk.Data().begin(), chunk.Data().end()), (Bytes{0xAA, 0xBB}));
  // Seven bytes are less than the eight of id and length, so there is no chunk to cut down.
  EXPECT_FALSE(chunk.Read(Bytes{'T', 'E', 'S', 'T', 0, 0, 0}));
}

TEST(MidiChunk, StreamReadRefusesAShortChunk) {
  std::istringstream whole(std::string("EVNT\0\0\0\x02\x01\x02", 10));
  MidiChunk chunk;
  ASSERT_TRUE(chunk.Read(whole));
  EXPECT_EQ(chunk.Size(), 2u);

  // The length is big-endian, so 7F 00 00 00 declares over two billion bytes while two follow.
  std::istringstream cut(std::string("EVNT\x7F\0\0\0\x01\x02", 10));
  EXPECT_FALSE(chunk.Read(cut));
  EXPECT_EQ(chunk.Size(), 2u);  // the old chunk stays

  std::ostringstream out;
  ASSERT_TRUE(chunk.Write(out));
  EXPECT_EQ(out.str(), std::string("EVNT\0\0\0\x02\x01\x02", 10));
}

TEST(Midi, DumpsShowIdsSizesAndBytes) {
  // One byte more than a row of the dump holds, so that the wrap to a second row is shown.
  Bytes data(17);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
  testing::internal::CaptureStderr();
  MidiChunk("EVNT", data).Dump();
  MidiEvent(0x60, 0x90, Bytes{0x3C, 0x40}).Dump();
  MThd header;
  header.SetTracks(1);
  header.SetPPQN(64);
  header.Dump();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "id:   EVNT\nsize: 17\ndata: \n"
            " 0x00: 0x01: 0x02: 0x03: 0x04: 0x05: 0x06: 0x07: 0x08: 0x09: 0x0a: 0x0b: 0x0c: 0x0d: 0x0e: 0x0f:\n"
            " 0x10:\n"
            "[dl:0x0060:st:0x90:dt 0x3c: 0x40:]\n"
            "[MThd]    format: 0, tracks: 1, ppqn: 64\n");
}
