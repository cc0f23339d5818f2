#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gui_archive.h"
#include "resources/agg.h"
#include "support/archive_builder.h"
#include "support/program_dir.h"

// The toolkit's archive with the sprite files of the bars beside it: the bars draw race
// backgrounds, creature pictures and icons, artifacts, skills, flags and resources. Every sprite
// is a solid block whose colour tells the file and the frame apart.
namespace BarsArchive {
// clang-format off
constexpr uint16_t kRaceWidth = 60, kRaceHeight = 50;           // STRIP 4-10, the troop slots' backgrounds
constexpr uint16_t kPictureWidth = 40, kPictureHeight = 30;     // MONH*, drawn at their offsets
constexpr int16_t kPictureX = 4, kPictureY = 6;
constexpr uint16_t kIconWidth = 20, kIconHeight = 16;           // MONS32
constexpr uint16_t kArtifactSize = 40, kArtifactFxSize = 30;    // ARTIFACT, ARTFX
constexpr uint16_t kSkillWidth = 66, kSkillHeight = 60;         // SECSKILL
constexpr uint16_t kMiniSkillSize = 32;                         // MINISS
constexpr uint16_t kHeroIconsWidth = 90, kHeroIconsHeight = 60; // HSICONS 0
constexpr uint16_t kFlagWidth = 40, kFlagHeight = 30;           // NGEXTRA
constexpr uint16_t kResourceWidth = 30, kResourceHeight = 24;   // RESOURCE
// clang-format on

inline Bytes Blocks(uint16_t count, uint16_t w, uint16_t h, uint8_t first, uint8_t colours) {
  std::vector<IcnSprite> sprites;
  for (uint16_t i = 0; i < count; ++i) sprites.push_back(GuiArchive::Block(w, h, uint8_t(first + i % colours)));
  return IcnFile(sprites);
}

inline ArchiveBuilder Archive() {
  // The toolkit's own chunks exactly as its archive holds them, so that either may be opened first.
  ArchiveBuilder archive =
      ArchiveBuilder()
          .Add("FONT.ICN", GuiArchive::Font(false))
          .Add("SMALFONT.ICN", GuiArchive::Font(true))
          .Add("ADVMCO.ICN", GuiArchive::Cursors(40, 16, 16))
          .Add("CMSECO.ICN", GuiArchive::Cursors(16, 20, 20))
          .Add("SPELCO.ICN", GuiArchive::Cursors(39, 31, 25))
          .Add("SYSTEM.ICN", GuiArchive::Buttons(GuiArchive::kButtonWidth, GuiArchive::kButtonHeight))
          .Add("SYSTEME.ICN", GuiArchive::Buttons(GuiArchive::kButtonWidth - 10, GuiArchive::kButtonHeight - 4))
          .Add("BUYBUILD.ICN", GuiArchive::MessageBox(GuiArchive::kBoxTopHeight))
          .Add("BUYBUILE.ICN", GuiArchive::MessageBox(GuiArchive::kEvilTopHeight))
          .Add("SURDRBKG.ICN", IcnFile({GuiArchive::Block(120, 96, GuiArchive::kBorderInk)}))
          .Add("SURDRBKE.ICN", IcnFile({GuiArchive::Block(120, 96, GuiArchive::kBorderInk + 1)}));
  std::vector<IcnSprite> strip;
  for (uint8_t i = 0; i < 13; ++i)
    strip.push_back(i >= 4 && i <= 10 ? GuiArchive::Block(kRaceWidth, kRaceHeight, uint8_t(100 + i))
                                      : GuiArchive::Block(8, 8, 99));
  archive.Add("STRIP.ICN", IcnFile(strip));
  for (int i = 0; i < 66; ++i) {
    char name[16];
    std::snprintf(name, sizeof(name), "MONH%04d.ICN", i);
    IcnSprite picture = GuiArchive::Block(kPictureWidth, kPictureHeight, uint8_t(120 + i % 20));
    picture.x = kPictureX;
    picture.y = kPictureY;
    archive.Add(name, IcnFile({picture}));
  }
  archive.Add("MONS32.ICN", Blocks(66, kIconWidth, kIconHeight, 140, 20))
      .Add("ARTIFACT.ICN", Blocks(104, kArtifactSize, kArtifactSize, 160, 20))
      .Add("ARTFX.ICN", Blocks(104, kArtifactFxSize, kArtifactFxSize, 180, 20))
      .Add("SECSKILL.ICN", Blocks(16, kSkillWidth, kSkillHeight, 200, 16))
      .Add("MINISS.ICN", Blocks(14, kMiniSkillSize, kMiniSkillSize, 216, 14))
      .Add("HSICONS.ICN", Blocks(1, kHeroIconsWidth, kHeroIconsHeight, 230, 1))
      .Add("NGEXTRA.ICN", Blocks(77, kFlagWidth, kFlagHeight, 20, 77))
      .Add("RESOURCE.ICN", Blocks(8, kResourceWidth, kResourceHeight, 232, 8));
  return archive;
}

// True when the bars' sprite files can be read: the archive went in before any other test opened
// the toolkit's archive, as it does whenever a test runs on its own.
inline bool Open() {
  static bool opened = false;
  if (opened) return true;
  if (AGG::Cache::Get().ViewChunk("FONT.ICN")) return AGG::Cache::Get().ViewChunk("STRIP.ICN").has_value();
  static TempProgramDir dir;  // the cache keeps the file open for the whole program
  dir.Write("data/ostrandx.agg", Archive().Text());
  const std::string previous = Settings::Get().LocalPrefix();
  Settings::Get().SetLocalPrefix(dir.Path().c_str());
  AGG::Cache::Get().ReadDataDir();
  Settings::Get().SetLocalPrefix(previous.c_str());
  opened = AGG::Cache::Get().ViewChunk("STRIP.ICN").has_value();
  return opened;
}
}  // namespace BarsArchive

// The toolkit's screen and settings over the bars' archive.
class BarsTest : public GuiTest {
 protected:
  void SetUp() override {
    if (!BarsArchive::Open()) GTEST_SKIP() << "another test opened the toolkit's archive first; run this one alone";
    GuiTest::SetUp();
  }
  // Saves the display as a picture and prints where it went.
  static void SavePicture(const std::string& name) {
    const std::string path = TestScreen::Save(name);
    std::cout << "picture: " << path << "\n";
  }
  static TestScreen::Rgb At(int x, int y) { return TestScreen::PixelAt(Display::Get(), uint16_t(x), uint16_t(y)); }
};
