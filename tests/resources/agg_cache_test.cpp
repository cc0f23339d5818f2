/*
 * Builds small archives in a temporary program directory, opens the cache on them and checks the
 * sprites and chunks it gives out. A test writes the base archive, and the expansion where it
 * matters, before OpenCache; GetICN then decodes sprites by file and index, while ReadChunk gives
 * the raw bytes. The pixel values are chosen so that each one tells which archive, sprite or
 * conversion it came from. Settings are shared by the whole process, so tests that read a
 * configuration read a second one to put the value back.
 */
#include "resources/agg.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "engine/error.h"
#include "support/archive_builder.h"
#include "support/test_screen.h"

namespace {

// Two pixels of 10 and 11, then a row of one 12 right-aligned on a 3-wide sprite.
const IcnSprite kArrow{-4, 7, 3, 2, {0x02, 10, 11, 0x00, 0x82, 0x01, 12, 0x80}};
// A single pixel of 20. It serves as a second sprite beside kArrow and as filler where a test
// needs a sprite at a higher index.
const IcnSprite kDot{1, 2, 1, 1, {0x01, 20, 0x80}};

using AggCache = ResourceTest;

TEST_F(AggCache, ReadsTheBaseArchiveFromTheDataDirectory) {
  WriteBase(ArchiveBuilder().Add("ADVMCO.ICN", IcnFile({kArrow})));
  ASSERT_TRUE(OpenCache());
  EXPECT_FALSE(Settings::Get().ExpansionData());
  const Sprite& sprite = cache_->GetICN(ICN::ADVMCO, 0, false);
  EXPECT_EQ(sprite.GetWidth(), 3);
  EXPECT_EQ(sprite.GetHeight(), 2);
  EXPECT_EQ(sprite.x, -4);
  EXPECT_EQ(sprite.y, 7);
  EXPECT_EQ(Pixel(sprite, 0, 0), 10);
  EXPECT_EQ(Pixel(sprite, 1, 0), 11);
  // The first row stores two pixels on a sprite three wide, so the third stays clear.
  EXPECT_EQ(Pixel(sprite, 2, 0), kClear);
  EXPECT_EQ(Pixel(sprite, 2, 1), 12);
}

TEST_F(AggCache, FindsTheArchiveInAnyCaseButNeverTheExpansionAlone) {
  dir_.Write("data/OSTRAND.AGG", ArchiveBuilder().Add("A.ICN", {1}).Text());
  EXPECT_TRUE(OpenCache());

  // A second, empty directory puts the archive written above out of reach, so the next two
  // attempts depend only on what is written here.
  TempProgramDir other;
  Settings::Get().SetLocalPrefix(other.Path().c_str());
  other.Write("data/ostrandx.agg", ArchiveBuilder().Add("A.ICN", {1}).Text());
  EXPECT_FALSE(OpenCache());
  other.Write("data/ostrand.agg", "\x05");  // too short for its entry count
  EXPECT_FALSE(OpenCache());
}

// Both archives hold A.TIL, with 2 in the default directory and 1 in the configured one, so the
// byte read tells which archive was opened.
TEST_F(AggCache, TheConfiguredDataDirectoryComesFirst) {
  WriteBase(ArchiveBuilder().Add("A.TIL", {2}));
  TempProgramDir configured;
  configured.Write("ostrand.agg", ArchiveBuilder().Add("A.TIL", {1}).Text());
  Settings& conf = Settings::Get();
  ASSERT_TRUE(conf.Read(dir_.Write("data.cfg", "data = " + configured.Path().string() + "\n").string()));
  // The answer is kept and asserted only after the settings are back. A failing ASSERT returns at
  // once and would leave the configured directory to the tests that follow.
  const bool opened = OpenCache();
  ASSERT_TRUE(conf.Read(dir_.Write("back.cfg", "data = data\n").string()));
  ASSERT_TRUE(opened);
  Bytes out;
  ASSERT_TRUE(cache_->ReadChunk("A.TIL", out));
  EXPECT_EQ(out, Bytes{1});
}

// The three names cover three cases: BOTH.TIL is in both archives and the expansion's 9 wins,
// BASE.TIL is found only in the base, and EMPTY.TIL has no bytes in the expansion, so the base's 3
// is used.
TEST_F(AggCache, TheExpansionReplacesTheBaseChunks) {
  WriteBase(ArchiveBuilder().Add("BOTH.TIL", {1}).Add("BASE.TIL", {2}).Add("EMPTY.TIL", {3}));
  WriteExpansion(ArchiveBuilder().Add("BOTH.TIL", {9}).Add("EMPTY.TIL", {}));
  ASSERT_TRUE(OpenCache());
  EXPECT_TRUE(Settings::Get().ExpansionData());
  Bytes out;
  for (const auto& [name, expected] : {std::pair{"BOTH.TIL", 9}, {"BASE.TIL", 2}, {"EMPTY.TIL", 3}}) {
    ASSERT_TRUE(cache_->ReadChunk(name, out)) << name;
    EXPECT_EQ(out, Bytes{uint8_t(expected)}) << name;
  }
  EXPECT_FALSE(cache_->ReadChunk("NONE.TIL", out));
}

TEST_F(AggCache, AMirroredSpriteIsTheReflectionWithTheSameOffsets) {
  WriteBase(ArchiveBuilder().Add("ADVMCO.ICN", IcnFile({kArrow})));
  ASSERT_TRUE(OpenCache());
  // Column x moves to width - 1 - x. On this sprite, three wide, 10 goes from column 0 to 2, and
  // 12 in the second row goes from column 2 to 0.
  const Sprite& mirrored = cache_->GetICN(ICN::ADVMCO, 0, true);
  EXPECT_EQ(mirrored.x, -4);
  EXPECT_EQ(mirrored.y, 7);
  EXPECT_EQ(Pixel(mirrored, 2, 0), 10);
  EXPECT_EQ(Pixel(mirrored, 1, 0), 11);
  EXPECT_EQ(Pixel(mirrored, 0, 0), kClear);
  EXPECT_EQ(Pixel(mirrored, 0, 1), 12);
  // Asking for the mirrored sprite must leave the plain one as it was.
  EXPECT_EQ(Pixel(cache_->GetICN(ICN::ADVMCO, 0, false), 0, 0), 10);
}

TEST_F(AggCache, AnIndexPastTheEndGivesSpriteZeroAndIsCounted) {
  WriteBase(ArchiveBuilder().Add("ADVMCO.ICN", IcnFile({kArrow, kDot})));
  ASSERT_TRUE(OpenCache());
  EXPECT_EQ(cache_->GetSpriteCount(ICN::ADVMCO), 2);
  EXPECT_EQ(cache_->IndexesPastEnd(), 0u);
  // Index 7 in a file of two sprites gives the very object of sprite 0, not a copy. Two requests
  // are made here, but only the one past the end is counted.
  EXPECT_EQ(&cache_->GetICN(ICN::ADVMCO, 2 + 5, false), &cache_->GetICN(ICN::ADVMCO, 0, false));
  EXPECT_EQ(cache_->IndexesPastEnd(), 1u);
  // The last sprite takes its length from the total size.
  const Sprite& last = cache_->GetICN(ICN::ADVMCO, 1, false);
  EXPECT_EQ(last.x, 1);
  EXPECT_EQ(Pixel(last, 0, 0), 20);
}

TEST_F(AggCache, ADamagedOrMissingSpriteFileIsFatal) {
  // Just the head: a count of two bytes and a total size of four, both zero.
  Bytes no_sprites{0, 0, 0, 0, 0, 0};
  Bytes header_cut = IcnFile({kArrow, kDot});
  // The head takes 6 bytes and each sprite header 13. This keeps the first header and 5 bytes of
  // the second, so no pixel data is left.
  header_cut.resize(6 + 13 + 5);
  Bytes offsets_backwards = IcnFile({kArrow, kDot});
  // Byte 28 is the lowest byte of sprite 1's data offset, which fills the last four bytes of its
  // header. Sprite 0 ends where sprite 1 starts, so both of them are damaged, and both are asked
  // for below.
  offsets_backwards[6 + 13 + 9] = 0xFF;  // sprite 1 starts after the end of all data
  Bytes total_past_end = IcnFile({kArrow});
  // The lowest byte of the total size, which now claims 255 bytes where 21 follow the head: one
  // header of 13 and 8 bytes of pixels.
  total_past_end[2] = 0xFF;
  WriteBase(ArchiveBuilder()
                .Add("ADVBORD.ICN", no_sprites)
                .Add("ADVBTNS.ICN", header_cut)
                .Add("ADVEBTNS.ICN", offsets_backwards)
                .Add("AELEM.ICN", total_past_end));
  ASSERT_TRUE(OpenCache());
  // ADVMCO is not in the archive at all and stands for the missing file.
  for (auto [icn, index] : {std::pair{ICN::ADVBORD, 0},
                            {ICN::ADVBTNS, 1},
                            {ICN::ADVEBTNS, 0},
                            {ICN::ADVEBTNS, 1},
                            {ICN::AELEM, 0},
                            {ICN::ADVMCO, 0}}) {
    testing::internal::CaptureStderr();
    // An EXPECT, so that the capture begun above is also ended when the check fails; googletest
    // allows only one at a time.
    EXPECT_THROW(cache_->GetICN(icn, index, false), Error::Exception) << ICN::GetString(icn) << " " << index;
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(ICN::GetString(icn)), std::string::npos) << message;
    EXPECT_NE(message.find("exception: load icn"), std::string::npos) << message;
  }
}

TEST_F(AggCache, ASpriteLargerThanAnyPictureTheGameDrawsIsRefusedAsDamaged) {
  // The sprites have no pixels, only the end mark, so nothing but their size can be the reason for
  // a refusal.
  const Bytes end{0x80};
  WriteBase(ArchiveBuilder().Add(
      "ADVMCO.ICN",
      IcnFile({{0, 0, 4096, 2, end}, {0, 0, 4097, 1, end}, {0, 0, 1, 4097, end}, {0, 0, 16383, 32767, end}})));
  ASSERT_TRUE(OpenCache());
  // 4096 is still allowed, and the check is made for each sprite: the oversized ones in the same
  // file do not spoil this one.
  EXPECT_EQ(cache_->GetICN(ICN::ADVMCO, 0, false).GetWidth(), 4096);
  // One pixel too wide, one too high, and a size of over 500 million pixels.
  for (uint16_t index : {1, 2, 3}) {
    testing::internal::CaptureStderr();
    EXPECT_THROW(cache_->GetICN(ICN::ADVMCO, index, false), Error::Exception) << index;
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("ADVMCO.ICN: too large"), std::string::npos) << message;
    EXPECT_NE(message.find("exception: load icn"), std::string::npos) << message;
  }
}

TEST_F(AggCache, ASpriteCountPastTheHeadersCountsOnlyTheHeadersThere) {
  Bytes file = IcnFile({kArrow, kDot});
  file[0] = 0x60;  // 60000 sprites, in 37 bytes after the head: room for two headers
  file[1] = 0xEA;
  WriteBase(ArchiveBuilder().Add("ADVMCO.ICN", file));
  ASSERT_TRUE(OpenCache());
  // 37 / 13 gives two whole headers; the other 11 bytes are the pixel data, 8 for kArrow and 3 for
  // kDot.
  EXPECT_EQ(cache_->GetSpriteCount(ICN::ADVMCO), 2);
  // The last sprite there takes its length from the total size.
  EXPECT_EQ(Pixel(cache_->GetICN(ICN::ADVMCO, 1, false), 0, 0), 20);
  // Index 2 is below the 60000 claimed but past the two counted, so it gives sprite 0.
  EXPECT_EQ(&cache_->GetICN(ICN::ADVMCO, 2, false), &cache_->GetICN(ICN::ADVMCO, 0, false));
}

TEST_F(AggCache, NoSpriteFileGivesAnEmptySprite) {
  WriteBase(ArchiveBuilder().Add("A.ICN", {1}));
  ASSERT_TRUE(OpenCache());
  // UNKNOWN has no file behind it, so it gives an invalid sprite where a named file missing from
  // the archive would be fatal.
  EXPECT_FALSE(cache_->GetICN(ICN::UNKNOWN, 3, false).isValid());
  EXPECT_EQ(cache_->GetSpriteCount(ICN::UNKNOWN), 1);
}

TEST_F(AggCache, APurgeKeepsTheCountsAndDecodesAgainWhileCopiesLive) {
  WriteBase(ArchiveBuilder().Add("ADVMCO.ICN", IcnFile({kArrow, kDot})).Add("AELEM.ICN", IcnFile({kDot})));
  ASSERT_TRUE(OpenCache());
  cache_->SetICNRegistry(true);
  // A copy, since a reference into the cache would not outlive the purge. The pointer on the next
  // line is compared only before ClearAllICN, which drops the cursor files too.
  const Sprite kept = cache_->GetICN(ICN::AELEM, 0, false);
  const Sprite* cursor = &cache_->GetICN(ICN::ADVMCO, 1, false);

  cache_->FreeRegisteredICNs();
  EXPECT_EQ(&cache_->GetICN(ICN::ADVMCO, 1, false), cursor);  // the cursor files stay
  EXPECT_EQ(Pixel(kept, 0, 0), 20);

  cache_->ClearAllICN();
  EXPECT_EQ(Pixel(kept, 0, 0), 20);
  // Decoded anew from the archive, which therefore has to stay open after the purge.
  EXPECT_EQ(Pixel(cache_->GetICN(ICN::ADVMCO, 1, false), 0, 0), 20);
  EXPECT_EQ(cache_->GetSpriteCount(ICN::ADVMCO), 2);
  EXPECT_NE(cache_->Dump().find("ADVMCO.ICN(2, "), std::string::npos);
}

TEST_F(AggCache, TheUltimateStaffAlwaysComesFromTheBaseArchive) {
  // Eight sprites, so that index 6, the exception, has a neighbour at 7 that follows the usual
  // rule. The pixel tells the source: 30 is the base, 40 the expansion.
  std::vector<IcnSprite> base(8, IcnSprite{0, 0, 1, 1, {0x01, 30, 0x80}});
  std::vector<IcnSprite> expansion(8, IcnSprite{0, 0, 1, 1, {0x01, 40, 0x80}});
  WriteBase(ArchiveBuilder().Add("ARTIFACT.ICN", IcnFile(base)));
  WriteExpansion(ArchiveBuilder().Add("ARTIFACT.ICN", IcnFile(expansion)));
  ASSERT_TRUE(OpenCache());
  EXPECT_EQ(Pixel(cache_->GetICN(ICN::ARTIFACT, 6, false), 0, 0), 30);
  EXPECT_EQ(Pixel(cache_->GetICN(ICN::ARTIFACT, 7, false), 0, 0), 40);
}

TEST_F(AggCache, BuildsTheYellowFontsFromTheFonts) {
  // Shades 10 and 14 turn yellow; a font shorter than 96 glyphs gives its glyph 0 for the rest.
  WriteBase(ArchiveBuilder().Add("FONT.ICN", IcnFile({{0, 0, 3, 1, {0x03, 10, 14, 30, 0x80}}})));
  ASSERT_TRUE(OpenCache());
  // Glyphs start at the space, character 32, so H is number 40. The font here has one glyph, so
  // glyph 0 is what comes back.
  const Sprite& glyph = cache_->GetICN(ICN::FONT_YELLOW, 'H' - 32, false);
  EXPECT_EQ(Pixel(glyph, 0, 0), 218);
  EXPECT_EQ(Pixel(glyph, 1, 0), 219);
  EXPECT_EQ(Pixel(glyph, 2, 0), 30);
  EXPECT_EQ(cache_->GetSpriteCount(ICN::FONT_YELLOW), 96);
  // The yellow font is made from a copy: the plain one keeps its shade 10.
  EXPECT_EQ(Pixel(cache_->GetICN(ICN::FONT, 0, false), 0, 0), 10);
}

TEST_F(AggCache, BuildsTheTwoFramesOfTheTreasureChest) {
  std::vector<IcnSprite> objects(20, kDot);
  // The chest is made from sprite 19, hence the list of 20. Its three colours each change
  // differently in the second frame: 10 becomes 0, 194 becomes 214 and 100 becomes 218.
  objects[19] = {0, 0, 3, 1, {0x03, 10, 194, 100, 0x80}};
  WriteBase(ArchiveBuilder().Add("OBJNRSRC.ICN", IcnFile(objects)));
  ASSERT_TRUE(OpenCache());
  const Sprite& still = cache_->GetICN(ICN::TREASURE_CHEST, 0, false);
  const Sprite& flash = cache_->GetICN(ICN::TREASURE_CHEST, 1, false);
  EXPECT_EQ(Pixel(still, 1, 0), 194);
  EXPECT_EQ(Pixel(flash, 0, 0), 0);
  EXPECT_EQ(Pixel(flash, 1, 0), 214);
  EXPECT_EQ(Pixel(flash, 2, 0), 218);
}

TEST_F(AggCache, BuildsTheScenarioConfigButtonFromTwoFiles) {
  std::vector<IcnSprite> system(13, kDot);
  // The button starts as sprite 11 of SYSTEM.ICN and gets a part of sprite 4 of BTNDCCFG.ICN laid
  // over it; the other sprites only fill the places before them.
  system[11] = {0, 0, 100, 30, {0xC1, 100, 50, 0x80}};  // a row of 100 pixels of 50
  std::vector<IcnSprite> config(5, kDot);
  config[4] = {0, 0, 120, 40, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC1, 120,  60,   0x80}};  // row 20 of 60
  WriteBase(ArchiveBuilder().Add("SYSTEM.ICN", IcnFile(system)).Add("BTNDCCFG.ICN", IcnFile(config)));
  ASSERT_TRUE(OpenCache());
  const Sprite& button = cache_->GetICN(ICN::BTN_SCENARIO_CONFIG, 0, false);
  EXPECT_EQ(button.GetWidth(), 100);
  EXPECT_EQ(Pixel(button, 0, 0), 50);
  EXPECT_EQ(Pixel(button, 8, 5), 60);  // part (30, 20, 80, 16) of the config sprite at (8, 5)
  EXPECT_EQ(Pixel(button, 87, 5), 60);
  // The part is 80 wide and starts at column 8, so it ends at column 87. The row of 60 is longer
  // in the config sprite, but the rest of it is not taken.
  EXPECT_EQ(Pixel(button, 88, 5), kClear);
  EXPECT_EQ(Pixel(button, 8, 6), kClear);
}

// The same picture goes into a creature file and a cursor file, and only the creature's is halved.
// Offsets are halved towards zero: -7 gives -3 and 5 gives 2.
TEST_F(AggCache, SmallScreensHalveTheBattleSprites) {
  const IcnSprite big{-7, 5, 8, 8, {0xC8, 9, 0x00, 0xC8, 9, 0x80}};
  WriteBase(ArchiveBuilder().Add("AELEM.ICN", IcnFile({big})).Add("ADVMCO.ICN", IcnFile({big})));
  ASSERT_TRUE(OpenCache());
  Settings& conf = Settings::Get();
  ASSERT_TRUE(conf.Read(dir_.Write("small.cfg", "videomode = 320x240\n").string()));
  ASSERT_TRUE(conf.SmallScreen());
  testing::internal::CaptureStderr();
  const Sprite& creature = cache_->GetICN(ICN::AELEM, 0, false);
  const Sprite& cursor = cache_->GetICN(ICN::ADVMCO, 0, false);
  testing::internal::GetCapturedStderr();
  // The video mode goes back before the checks. The sprites were decoded while the screen was
  // small and keep that size.
  ASSERT_TRUE(conf.Read(dir_.Write("auto.cfg", "videomode = auto\n").string()));
  EXPECT_EQ(creature.GetWidth(), 4);
  EXPECT_EQ(creature.GetHeight(), 4);
  EXPECT_EQ(creature.x, -3);
  EXPECT_EQ(creature.y, 2);
  EXPECT_EQ(cursor.GetWidth(), 8);
  EXPECT_EQ(cursor.x, -7);
}

TEST_F(AggCache, OnSmallScreensAnIndexPastTheEndGivesTheHalvedSpriteZero) {
  const IcnSprite big{-7, 5, 8, 8, {0xC8, 9, 0x00, 0xC8, 9, 0x80}};
  WriteBase(ArchiveBuilder().Add("AELEM.ICN", IcnFile({big})));
  ASSERT_TRUE(OpenCache());
  Settings& conf = Settings::Get();
  ASSERT_TRUE(conf.Read(dir_.Write("small.cfg", "videomode = 320x240\n").string()));
  testing::internal::CaptureStderr();
  // Nothing of this file is decoded yet, so the fallback itself must produce the halved sprite 0,
  // and the plain request after it must find the same object.
  const Sprite& past_end = cache_->GetICN(ICN::AELEM, 5, false);  // the file's first request
  const Sprite& first = cache_->GetICN(ICN::AELEM, 0, false);
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(conf.Read(dir_.Write("auto.cfg", "videomode = auto\n").string()));
  EXPECT_EQ(&past_end, &first);
  EXPECT_EQ(first.GetWidth(), 4);
  EXPECT_EQ(first.x, -3);
}

TEST_F(AggCache, ShadowsShowOnlyInFilesWithAnAlphaChannel) {
  TestScreen::Use(640, 480);
  // The shadow's alpha can be read back only from surfaces of 32 bits.
  Surface::SetDefaultDepth(32);
  std::vector<IcnSprite> shadowed(12, IcnSprite{0, 0, 2, 1, {0xC0, 0x01, 0x01, 9, 0x80}});
  WriteBase(ArchiveBuilder().Add("SYSTEM.ICN", IcnFile(shadowed)).Add("ADVMCO.ICN", IcnFile(shadowed)));
  ASSERT_TRUE(OpenCache());
  for (auto [icn, alpha] : {std::pair{ICN::SYSTEM, 0}, {ICN::ADVMCO, 64}}) {
    const Sprite& sprite = cache_->GetICN(icn, 11, false);
    sprite.Lock();
    // Set to 1, so that the zeros expected below must have been written by GetRGB.
    uint8_t r = 1, g = 1, b = 1, a = 1;
    sprite.GetRGB(sprite.GetPixel(0, 0), &r, &g, &b, &a);
    sprite.Unlock();
    EXPECT_EQ(a, alpha) << ICN::GetString(icn);
    if (alpha) {
      EXPECT_EQ(r + g + b, 0);
    }
  }
}

}  // namespace
