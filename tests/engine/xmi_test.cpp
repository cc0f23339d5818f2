/*
 * Checks the reading of XMI files and the conversion of their event streams to MIDI tracks.
 * AppendChunk and XmiFile build a file in memory, Xmi::Read splits it into chunks, and
 * ImportXmiEVNT turns the event chunk into an MTrk, which Render prints as text to compare.
 * Convert skips the file layer and hands over the events directly. The last test writes a whole
 * MIDI file and has midicsv read it back.
 */
#include "engine/xmi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "scratch/scratch_folder.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Writes a four-character id, the size with its high byte first, and the data; 14 bytes of data
// give the size 0 0 0 14. No pad byte follows data of odd length.
void AppendChunk(Bytes& out, const char* id, const Bytes& data) {
  out.insert(out.end(), id, id + 4);
  const auto size = static_cast<uint32_t>(data.size());
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(size >> shift));
  out.insert(out.end(), data.begin(), data.end());
}

// An XMI file of one sequence around the given event stream.
Bytes XmiFile(const Bytes& events, const char* cat = "CAT ") {
  Bytes file;
  AppendChunk(file, "FORM", {'X', 'D', 'I', 'R', 'I', 'N', 'F', 'O', 0, 0, 0, 2, 1, 0});
  Bytes form = {'X', 'M', 'I', 'D'};
  AppendChunk(form, "TIMB", {1, 0, 0x0A, 0x00});
  AppendChunk(form, "EVNT", events);
  // Each size stands before its data, so the chunks are built from the innermost outwards.
  Bytes collection = {'X', 'M', 'I', 'D'};
  AppendChunk(collection, "FORM", form);
  AppendChunk(file, cat, collection);
  return file;
}

// Each row: delta, status, data bytes.
std::string Render(const MTrk& track) {
  std::ostringstream out;
  for (const auto& event : track.Events()) {
    // The casts to int print the bytes as numbers rather than characters. The switch back to
    // decimal at the end of each event keeps the next delta from coming out in hex.
    out << event.Delta() << ' ' << std::hex << std::uppercase << int(event.Status());
    for (const uint8_t b : event.Data()) out << ' ' << int(b);
    out << std::dec << "; ";
  }
  return out.str();
}

MTrk Convert(const Bytes& events) {
  MTrk track;
  track.ImportXmiEVNT(MidiChunk("EVNT", events));
  return track;
}
}  // namespace

TEST(XmiConversion, PlacesNoteOffsAtTheirNoteOnsTimePlusDuration) {
  // In the first row a note struck at tick 0 lasts 0x30 = 48 ticks and one struck at 16 lasts 8.
  // Their note-offs fall at 48 and 24, so the later note ends first, with deltas 8 and 24. Delay
  // bytes are added up, so 7F 7F is 254, but a duration is a variable-length number, so 83 00 is 3
  // * 128 = 384. Note-offs due after the end of the stream are not written, as for the second note
  // of the third row.
  const std::vector<std::pair<Bytes, std::string>> table = {
      {{0x90, 0x3C, 0x40, 0x30, 0x10, 0x91, 0x40, 0x40, 0x08, 0x20, 0xFF, 0x2F, 0x00},
       "0 90 3C 40; 16 91 40 40; 8 81 40 7F; 24 80 3C 7F; 0 FF 2F 0; "},
      {{0x90, 0x3C, 0x40, 0x64, 0x91, 0x40, 0x40, 0x0A, 0x14, 0x92, 0x43, 0x40, 0x0A, 0x7F, 0xFF, 0x2F, 0x00},
       "0 90 3C 40; 0 91 40 40; 10 81 40 7F; 10 92 43 40; 10 82 43 7F; 70 80 3C 7F; 47 FF 2F 0; "},
      // three delay bytes of 50
      {{0x90, 0x3C, 0x40, 0x64, 0x32, 0x32, 0x32, 0x91, 0x40, 0x40, 0x05, 0xFF, 0x2F, 0x00},
       "0 90 3C 40; 100 80 3C 7F; 50 91 40 40; 0 FF 2F 0; "},
      // the skipped tempo event keeps the 16 ticks before it
      {{0xC0, 0x05, 0x10, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x90, 0x3C, 0x40, 0x10, 0x20, 0xFF, 0x2F, 0x00},
       "0 C0 5; 16 90 3C 40; 16 80 3C 7F; 16 FF 2F 0; "},
      // a long duration, a controller and pitch bend; no end of track: the last note-off is dropped
      {{0xB0, 0x07, 0x64, 0x90, 0x3C, 0x40, 0x83, 0x00, 0x7F, 0x7F, 0xE0, 0x00, 0x40, 0x7F},
       "0 B0 7 64; 0 90 3C 40; 254 E0 0 40; "},
      {{0x90, 0x3C, 0x40, 0x81, 0x00, 0x7F, 0x7F, 0xE0, 0x00, 0x40}, "0 90 3C 40; 128 80 3C 7F; 126 E0 0 40; "},
      // a note given as 0x8n still gets a proper note-off of its channel
      {{0x85, 0x3C, 0x40, 0x05, 0x05, 0xFF, 0x2F, 0x00}, "0 85 3C 40; 5 85 3C 7F; 0 FF 2F 0; "},
  };
  for (const auto& [events, expected] : table) EXPECT_EQ(Render(Convert(events)), expected);
}

// A long piece holds many notes at once: their note-offs come at their ticks, ties in the order struck.
TEST(XmiConversion, ManyHeldNotesEndInTheOrderTheyWereStruck) {
  constexpr int kNotes = 100000;
  constexpr uint8_t kDuration = 100;
  Bytes events;
  // No delay byte stands between the notes, so all are struck at tick 0; even ones last 50 ticks
  // and odd ones 100.
  for (int i = 0; i < kNotes; ++i) {
    const uint8_t held = i % 2 ? kDuration : kDuration / 2;
    events.insert(events.end(), {uint8_t(0x90 | i % 16), uint8_t(i % 128), 0x40, held});
  }
  // The delay of 127 ticks carries the stream past both ends, so every note-off is written before
  // the end of track.
  events.insert(events.end(), {0x7F, 0xFF, 0x2F, 0x00});
  const MTrk track = Convert(events);
  const auto& written = track.Events();
  ASSERT_EQ(written.size(), 2u * kNotes + 1);
  // The short notes end first, at tick 50, then the long ones at tick 100.
  for (int k = 0; k < kNotes; ++k) {
    // Even notes end first, then odd ones: k = 1 stands for note 2, and k = 50000 for note 1.
    const int i = k < kNotes / 2 ? 2 * k : 2 * (k - kNotes / 2) + 1;
    const MidiEvent& off = written[kNotes + k];
    ASSERT_EQ(off.Status(), 0x80 | i % 16) << k;
    ASSERT_EQ(off.Data()[0], i % 128) << k;
    // Only the first note-off of each group has a delta: 50 from the start, then 100 - 50 = 50.
    // The others share its tick.
    ASSERT_EQ(off.Delta(), k == 0 ? 50u : k == kNotes / 2 ? 50u : 0u) << k;
  }
}

TEST(XmiConversion, TruncatedEventEndsTheConversion) {
  // Events completed before the cut are kept. In the third row the note ends at tick 5, before the
  // incomplete event at tick 16, so its note-off is still written. The fourth row claims 127 bytes
  // of text and holds one.
  const std::vector<std::pair<Bytes, std::string>> table = {
      {{0x90, 0x3C, 0x40}, ""},  // a note without its duration is not written
      {{0x10, 0x90, 0x3C, 0x40, 0x81}, ""},
      {{0x90, 0x3C, 0x40, 0x05, 0x10, 0xC0}, "0 90 3C 40; 5 80 3C 7F; "},
      {{0xFF, 0x01, 0x7F, 0x41}, ""},
      {{0xFF, 0x2F}, ""},
      {{0xF0}, ""},
  };
  for (const auto& [events, expected] : table) {
    // Exact-size copies, so that a read past the end is caught by the sanitizers.
    const auto copy = std::make_unique<uint8_t[]>(events.size());
    std::copy(events.begin(), events.end(), copy.get());
    MTrk track;
    track.ImportXmiEVNT(MidiChunk("EVNT", std::span<const uint8_t>(copy.get(), events.size())));
    EXPECT_EQ(Render(track), expected) << Render(Convert(events));
  }
}

TEST(Xmi, ReadsTheThreeChunksOfTheFirstSequence) {
  const Bytes events = {0x90, 0x3C, 0x40, 0x10, 0x10, 0xFF, 0x2F, 0x00};
  Xmi xmi;
  ASSERT_TRUE(xmi.Read(XmiFile(events)));
  EXPECT_EQ(Bytes(xmi.Evnt().Data().begin(), xmi.Evnt().Data().end()), events);
  EXPECT_EQ(xmi.Timb().Size(), 4u);
  // The head is the data of the first FORM chunk, the 14 bytes from XDIR on.
  EXPECT_EQ(xmi.Head().Size(), 14u);
}

TEST(Xmi, RefusesALayoutItDoesNotKnow) {
  // The message names the id that was expected, not the one found; the blank after CAT belongs to
  // the id.
  const std::vector<std::pair<Bytes, std::string>> table = {
      {{}, "Xmi: incorrect size\n"},
      {XmiFile({0xFF, 0x2F, 0x00}, "LIST"), "Xmi: incorrect id: CAT \n"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0}, "Xmi: incorrect id: FORM\n"},
  };
  for (const auto& [file, message] : table) {
    Xmi xmi;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(xmi.Read(file));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
  }
}

TEST(Xmi, RefusesEveryCutOfAFile) {
  const Bytes file = XmiFile({0x90, 0x3C, 0x40, 0x10, 0x10, 0xFF, 0x2F, 0x00});
  // The loop stops short of the full size, so every proper prefix is tried, the empty one
  // included.
  for (size_t length = 0; length < file.size(); ++length) {
    const auto copy = std::make_unique<uint8_t[]>(length + 1);
    std::copy(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length), copy.get());
    Xmi xmi;
    // The message depends on where the cut falls, so it is captured only to keep the test output
    // quiet.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(xmi.Read(std::span<const uint8_t>(copy.get(), length))) << length;
    testing::internal::GetCapturedStderr();
  }
}

// The converted file goes to an outside reader of MIDI files, which must see the same note times.
TEST(XmiConversion, WrittenFileIsReadByAnOutsideMidiReader) {
  if (std::system("command -v midicsv >/dev/null 2>&1") != 0) GTEST_SKIP() << "midicsv is not installed";
  Xmi xmi;
  ASSERT_TRUE(xmi.Read(
      XmiFile({0x90, 0x3C, 0x40, 0x64, 0x91, 0x40, 0x40, 0x0A, 0x14, 0x92, 0x43, 0x40, 0x0A, 0x7F, 0xFF, 0x2F, 0x00})));
  MTrk track;
  track.ImportXmiEVNT(xmi.Evnt());
  Mid mid;
  mid.AddTrack(track);
  // The resolution appears as the last number of the header row below.
  mid.Header().SetPPQN(64);
  const Scratch::Folder scratch("tarvex-xmi-");
  const std::filesystem::path& dir = scratch.Path();
  const std::string path = (dir / "MIDI0002.XMI").string();
  ASSERT_TRUE(mid.Write(path));

  const std::string csv = (dir / "out.csv").string();
  ASSERT_EQ(std::system(("midicsv '" + path + "' '" + csv + "' 2>/dev/null").c_str()), 0);
  std::ifstream in(csv);
  std::stringstream text;
  text << in.rdbuf();
  // midicsv prints times counted from the start of the track, so the deltas 10, 10, 10, 70 and 47
  // appear as 10, 20, 30, 100 and 147. Data bytes are decimal here: 3C is 60 and 7F is 127.
  EXPECT_EQ(text.str(),
            "0, 0, Header, 0, 1, 64\n"
            "1, 0, Start_track\n"
            "1, 0, Note_on_c, 0, 60, 64\n"
            "1, 0, Note_on_c, 1, 64, 64\n"
            "1, 10, Note_off_c, 1, 64, 127\n"
            "1, 20, Note_on_c, 2, 67, 64\n"
            "1, 30, Note_off_c, 2, 67, 127\n"
            "1, 100, Note_off_c, 0, 60, 127\n"
            "1, 147, End_track\n"
            "0, 0, End_of_file\n");
}
