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
constexpr uint16_t kResourceWidth = 30, kResourceHeight = 24;   // RESOURCE, from the toolkit's archive
// clang-format on

inline Bytes Blocks(uint16_t count, uint16_t w, uint16_t h, uint8_t first, uint8_t colours) {
  std::vector<IcnSprite> sprites;
  for (uint16_t i = 0; i < count; ++i) sprites.push_back(GuiArchive::Block(w, h, uint8_t(first + i % colours)));
  return IcnFile(sprites);
}

// The race backgrounds of the troop slots among small blocks; also how Open knows its archive.
inline Bytes StripFile() {
  std::vector<IcnSprite> strip;
  for (uint8_t i = 0; i < 13; ++i)
    strip.push_back(i >= 4 && i <= 10 ? GuiArchive::Block(kRaceWidth, kRaceHeight, uint8_t(100 + i))
                                      : GuiArchive::Block(8, 8, 99));
  return IcnFile(strip);
}

// A window and its six buttons.
inline Bytes TroopWindowFile() {
  std::vector<IcnSprite> window{GuiArchive::Block(520, 260, 50)};
  for (uint8_t i = 1; i <= 6; ++i) window.push_back(GuiArchive::Block(60, 24, uint8_t(50 + i)));
  return IcnFile(window);
}

// A page and the bookmarks.
inline Bytes BookFile() {
  std::vector<IcnSprite> book{GuiArchive::Block(220, 160, 57)};
  for (uint8_t i = 1; i <= 6; ++i) book.push_back(GuiArchive::Block(24, 24, uint8_t(57 + i % 3)));
  return IcnFile(book);
}

inline ArchiveBuilder Archive() {
  // The toolkit's own chunks as its archive holds them, so that either may be opened first.
  ArchiveBuilder archive = GuiArchive::Archive();
  archive.Add("STRIP.ICN", StripFile());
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
      .Add("TOWNWIND.ICN", Blocks(9, 24, 16, 240, 9))  // the number entry that a split asks
      .Add("VIEWARMY.ICN", TroopWindowFile())          // the troop dialog
      .Add("SPELLINF.ICN", Blocks(15, 16, 16, 60, 15))
      .Add("BOOK.ICN", BookFile())  // the spell book
      .Add("SPELLS.ICN", Blocks(66, 30, 30, 76, 10))
      .Add("TEXTBAK2.ICN", Blocks(1, 90, 90, 86, 1))  // the select lists
      .Add("CELLWIN.ICN", Blocks(2, 30, 30, 87, 2))
      .Add("LISTBOX.ICN", Blocks(11, 16, 16, 89, 11));
  return archive;
}

// Writes the bars' archive into a program directory and opens it in the game's cache as the
// expansion archive.
inline void Open(const TempProgramDir& dir) {
  dir.Write("data/ostrandx.agg", Archive().Text());
  const std::string previous = Settings::Get().LocalPrefix();
  Settings::Get().SetLocalPrefix(dir.Path().c_str());
  AGG::Cache::Get().ReadDataDir();
  Settings::Get().SetLocalPrefix(previous.c_str());
  const auto strip = AGG::Cache::Get().ViewChunk("STRIP.ICN");
  ASSERT_TRUE(strip && Bytes(strip->begin(), strip->end()) == StripFile()) << "the bars' archive did not open";
}
}  // namespace BarsArchive

// The toolkit's screen and settings over the bars' archive.
class BarsTest : public GuiTest {
 protected:
  void OpenArchives() override { BarsArchive::Open(dir_); }
  // Saves the display as a picture and prints where it went.
  static void SavePicture(const std::string& name) {
    const std::string path = TestScreen::Save(name);
    std::cout << "picture: " << path << "\n";
  }
  static TestScreen::Rgb At(int x, int y) { return TestScreen::PixelAt(Display::Get(), uint16_t(x), uint16_t(y)); }
};
