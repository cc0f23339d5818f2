#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_sprites.h"
#include "battle/board.h"
#include "battle/screen/battle_layout.h"
#include "battle/screen/portrait_frames.h"
#include "config/settings.h"
#include "engine/byte_reader.h"
#include "engine/midi.h"
#include "engine/palette.h"
#include "engine/xmi.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/m82.h"
#include "resources/sprite.h"
#include "resources/til.h"
#include "resources/xmi_ids.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "sample_data/art_catalogue.h"
#include "sample_data/font_sprites.h"
#include "sample_data/painters.h"
#include "sample_data/program_directory.h"
#include "sample_data/sample_archive.h"
#include "support/program_dir.h"

namespace {

namespace fs = std::filesystem;
using SampleData::Bytes;

// The sample directory is written once for the suite; the cache reads it as
// the game would, through the data directory below the local prefix.
class SampleDataFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Pictures at 8 bits: pixels are palette indexes, and no display is needed.
    previous_depth_ = Surface::GetDefaultDepth();
    Surface::SetDefaultDepth(8);
    dir_ = new TempProgramDir;
    ::SampleData::WriteProgramDirectory(dir_->Path());
    previous_prefix_ = Settings::Get().LocalPrefix();
    Settings::Get().SetLocalPrefix(dir_->Path().c_str());
    cache_ = new AGG::Cache;
    ASSERT_TRUE(cache_->ReadDataDir());
  }
  static void TearDownTestSuite() {
    delete cache_;
    Settings::Get().SetLocalPrefix(previous_prefix_.c_str());
    Settings::Get().SetExpansionData(false);
    Surface::SetDefaultDepth(previous_depth_);
    delete dir_;
  }

  static std::vector<uint8_t> Chunk(const std::string& name) {
    std::vector<uint8_t> out;
    EXPECT_TRUE(cache_->ReadChunk(name, out)) << name;
    return out;
  }

  static TempProgramDir* dir_;
  static AGG::Cache* cache_;
  static std::string previous_prefix_;
  static uint8_t previous_depth_;
};

TempProgramDir* SampleDataFiles::dir_ = nullptr;
AGG::Cache* SampleDataFiles::cache_ = nullptr;
std::string SampleDataFiles::previous_prefix_;
uint8_t SampleDataFiles::previous_depth_ = 16;

// Frames that the screens ask of a file: an index past its end would quietly show frame 0.
// clang-format off
constexpr struct { ICN::icn_t icn; uint16_t frames; } kNeededFrames[] = {
    {ICN::FONT,      96}, {ICN::SMALFONT,  96}, {ICN::ADVMCO,    40}, {ICN::CMSECO,    16}, {ICN::SPELCO,    39},
    {ICN::SYSTEM,    13}, {ICN::SYSTEME,   13}, {ICN::BUYBUILD,   7}, {ICN::BUYBUILE,   7}, {ICN::STRIP,     13},
    {ICN::ROUTE,    145}, {ICN::OBJNMUL2, 123}, {ICN::MONS32,    71}, {ICN::ARTIFACT, 104}, {ICN::ARTFX,    103},
    {ICN::OBJNARTI, 206}, {ICN::SPELLS,    60}, {ICN::SECSKILL,  16}, {ICN::MINISS,    14}, {ICN::RESOURCE,   8},
    {ICN::NGEXTRA,   77}, {ICN::MINIMON,  594}, {ICN::CLOP32,    31}, {ICN::FLAG32,    49}, {ICN::OBJNTOWN, 192},
    {ICN::OBJNRSRC,  20}, {ICN::OBJNHAUN,  15}, {ICN::BOAT32,    45}, {ICN::PUZZLE,    48}, {ICN::SHADOW32,  72},
    {ICN::BOATSHAD,  72}, {ICN::PORTMEDI,  72}, {ICN::MINIPORT,  71}, {ICN::MINICAPT,   6}, {ICN::OBJNTWBA,  80},
    {ICN::FROTH,     45}, {ICN::BTNSHNGL,  20}, {ICN::SHNGANIM,  40}, {ICN::BTNNEWGM,   8}, {ICN::BTNDCCFG,   6},
    {ICN::BTNMP,     10}, {ICN::BTNHOTST,  10}, {ICN::BTNNET,     4}, {ICN::ADVBTNS,   16}, {ICN::ADVEBTNS,  16},
    {ICN::SCROLL,     5}, {ICN::LOCATORS,  25}, {ICN::SUNMOON,    4}, {ICN::MOBILITY,  26}, {ICN::MANA,      26},
    {ICN::MISC4,     15}, {ICN::MISC6,     13}, {ICN::HOURGLAS,  11}, {ICN::BRCREST,    7}, {ICN::TEXTBAR,   15},
    {ICN::MINIHERO,  42}, {ICN::DROPLISL,  14}, {ICN::CELLWIN,    2}, {ICN::VIEWGEN,   17}, {ICN::CSPANEL,   14},
    {ICN::SURRENDR,   5}, {ICN::CATAPULT,  10}, {ICN::CASTLEK,   44}, {ICN::CASTBKGK,   5}, {ICN::CMBTHROK,  20},
    {ICN::CMBTCAPK,   9}, {ICN::HEROFL00,   5}, {ICN::TWNNMAGE,  30}, {ICN::TWNKBOAT,  10}, {ICN::CSTLKNGT,  31},
    {ICN::REQUESTS,  40}, {ICN::EDITBTNS,  33}, {ICN::TAVWIN,    22}, {ICN::SPANEL,    18}, {ICN::TRADPOST,  19},
    {ICN::EXPMRL,     5}, {ICN::LISTBOX,   11}, {ICN::HISCORE,    7}, {ICN::XPRIMARY,   8},
};
// clang-format on

// The palette index at (x, y) of a sprite at 8 bits.
uint32_t PixelAt(const Sprite& sprite, int x, int y) {
  sprite.Lock();
  const uint32_t p = sprite.GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
  sprite.Unlock();
  return p;
}

// The inked columns of a glyph's row, from the left; -1 for a blank row.
int FirstInked(const Sprite& glyph, int row) {
  for (int x = 0; x < glyph.GetWidth(); ++x) {
    const uint32_t p = PixelAt(glyph, x, row);
    if (p != glyph.GetColorKey() && p >= 10 && p <= 20) return x;
  }
  return -1;
}

// Two pictures that differ only in their colours: each colour of one stands for one colour of the other.
bool SameShape(const ::SampleData::Canvas& a, const ::SampleData::Canvas& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  std::map<uint16_t, uint16_t> there, back;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const auto [to, new_to] = there.emplace(a.At(x, y), b.At(x, y));
      const auto [from, new_from] = back.emplace(b.At(x, y), a.At(x, y));
      if (to->second != b.At(x, y) || from->second != a.At(x, y)) return false;
    }
  return true;
}

}  // namespace

TEST_F(SampleDataFiles, EverySpriteFileIsPresentWithTheFramesTheGameAsksFor) {
  for (int id = 0; id < ICN::kFirstGenerated; ++id) {
    const auto icn = static_cast<ICN::icn_t>(id);
    EXPECT_GE(cache_->GetSpriteCount(icn), 1) << ICN::GetString(icn);
  }
  for (const auto& need : kNeededFrames)
    EXPECT_GE(cache_->GetSpriteCount(need.icn), need.frames) << ICN::GetString(need.icn);
}

TEST_F(SampleDataFiles, AnimationFramesStayInsideTheirFiles) {
  // The animated files whose frame follows the start are asked at the starts their screens use.
  auto starts_of = [](ICN::icn_t icn, uint16_t count) {
    std::vector<uint16_t> starts;
    const uint16_t step = icn == ICN::BTNSHNGL ? 4 : icn == ICN::MINIMON ? 9 : icn == ICN::TWNNMAGE ? 6 : 1;
    for (uint16_t s = 0; s + (step > 1 ? step - 1 : 0) < count; s += step) starts.push_back(s);
    return starts;
  };
  Settings::Get().SetExpansionData(true);
  for (int id = 0; id < ICN::kFirstGenerated; ++id) {
    const auto icn = static_cast<ICN::icn_t>(id);
    const uint16_t count = cache_->GetSpriteCount(icn);
    for (uint16_t start : starts_of(icn, count))
      for (uint32_t tick = 0; tick < 44; ++tick)
        for (uint32_t quantity : {0u, 1u}) {
          const uint16_t frame = ICN::GetAnimationFrame(icn, start, tick, quantity);
          ASSERT_LT(frame, count) << ICN::GetString(icn) << " start " << start << " tick " << tick;
        }
  }
}

TEST_F(SampleDataFiles, TheCacheBuildsEveryGeneratedFileFromTheSampleSprites) {
  for (int id = ICN::kFirstGenerated; id < ICN::UNKNOWN; ++id) {
    const auto icn = static_cast<ICN::icn_t>(id);
    const uint16_t count = cache_->GetSpriteCount(icn);
    ASSERT_GT(count, 0) << id;
    for (uint16_t i = 0; i < count; ++i) {
      const Sprite& sprite = cache_->GetICN(icn, i, false);
      EXPECT_TRUE(sprite.GetWidth() > 0 && sprite.GetHeight() > 0) << id << " sprite " << i;
    }
  }
}

TEST_F(SampleDataFiles, NoSpriteIsEmpty) {
  for (int id = 0; id < ICN::kFirstGenerated; ++id) {
    const std::string name = ICN::GetString(static_cast<ICN::icn_t>(id));
    const std::vector<uint8_t> chunk = Chunk(name);
    ByteReader reader(chunk);
    const uint16_t count = reader.ReadLE16();
    reader.ReadLE32();
    for (uint16_t i = 0; i < count; ++i) {
      ICN::Header h;
      h.Load(reader);
      ASSERT_TRUE(reader.isValid()) << name;
      ASSERT_GT(h.width, 0) << name << " sprite " << i;
      ASSERT_GT(h.height, 0) << name << " sprite " << i;
    }
  }
}

TEST_F(SampleDataFiles, FontsHaveAGlyphForEveryPrintableCharacterInTheGreysTheYellowCopyRecolours) {
  // At 8 bits a pixel is its palette index: the fonts use the greys 10 to 20,
  // which the yellow copies turn into 218 and 219.
  const struct {
    ICN::icn_t font;
    int lowest, highest;
  } kFonts[] = {
      {ICN::FONT, 10, 20}, {ICN::SMALFONT, 10, 20}, {ICN::FONT_YELLOW, 218, 219}, {ICN::SMALFONT_YELLOW, 218, 219}};
  for (const auto& f : kFonts) {
    ASSERT_EQ(cache_->GetSpriteCount(f.font), ::SampleData::kFontGlyphs);
    for (int ch = '!'; ch <= '~'; ++ch) {
      const Sprite& glyph = cache_->GetICN(f.font, static_cast<uint16_t>(ch - 0x20), false);
      ASSERT_EQ(glyph.GetDepth(), 8);
      int inked = 0;
      glyph.Lock();
      for (uint16_t y = 0; y < glyph.GetHeight(); ++y)
        for (uint16_t x = 0; x < glyph.GetWidth(); ++x) {
          const uint32_t p = glyph.GetPixel(x, y);
          if (p == glyph.GetColorKey()) continue;
          ++inked;
          EXPECT_TRUE(static_cast<int>(p) >= f.lowest && static_cast<int>(p) <= f.highest)
              << ICN::GetString(f.font) << " '" << static_cast<char>(ch) << "' " << p;
        }
      glyph.Unlock();
      EXPECT_GT(inked, 0) << ICN::GetString(f.font) << " '" << static_cast<char>(ch) << "'";
    }
  }
}

TEST_F(SampleDataFiles, GlyphsSitOnTheBaselineAndDescendersBelowIt) {
  // Drawn at line top y, a glyph's top lies at y + 2 + ascent - height, or
  // ascent + descent - height for g, j, p, q and y: both end where they should.
  const ::SampleData::FontMetrics m = ::SampleData::MetricsOf(::SampleData::FontKind::kNormal);
  const auto x_height = cache_->GetICN(ICN::FONT, 'x' - 0x20, false).GetHeight();
  const auto h_height = cache_->GetICN(ICN::FONT, 'H' - 0x20, false).GetHeight();
  const auto y_height = cache_->GetICN(ICN::FONT, 'y' - 0x20, false).GetHeight();
  EXPECT_LT(x_height, h_height);
  EXPECT_LE(h_height, m.ascent);
  EXPECT_EQ(y_height, x_height + m.descent);
}

TEST_F(SampleDataFiles, ACommasTailTurnsLeftBelowItsHead) {
  // The game stands a comma on the line like a full stop: only its tail tells them apart.
  for (const ICN::icn_t font : {ICN::FONT, ICN::SMALFONT}) {
    const Sprite& comma = cache_->GetICN(font, ',' - 0x20, false);
    int top = 0;
    while (top < comma.GetHeight() && FirstInked(comma, top) < 0) ++top;
    const int bottom = comma.GetHeight() - 1;
    ASSERT_LT(top, bottom) << ICN::GetString(font);
    EXPECT_LT(FirstInked(comma, bottom), FirstInked(comma, top)) << ICN::GetString(font);
  }
}

TEST_F(SampleDataFiles, AnEightIsPinchedAtItsWaistWhereABIsNot) {
  // Counts are written in these fonts: an 8 with a straight left side would read as a B.
  auto pinched = [](const Sprite& glyph) {
    int least = glyph.GetWidth(), most = -1;
    for (int row = glyph.GetHeight() / 4; row <= glyph.GetHeight() * 3 / 4; ++row) {
      least = std::min(least, FirstInked(glyph, row));
      most = std::max(most, FirstInked(glyph, row));
    }
    return most > least;
  };
  for (const ICN::icn_t font : {ICN::FONT, ICN::SMALFONT}) {
    EXPECT_TRUE(pinched(cache_->GetICN(font, '8' - 0x20, false))) << ICN::GetString(font);
    EXPECT_FALSE(pinched(cache_->GetICN(font, 'B' - 0x20, false))) << ICN::GetString(font);
  }
}

TEST(SamplePictures, CharactersThatLookAlikeHaveGlyphsOfTheirOwn) {
  // Counts, names and prices are read a glyph at a time: two of these drawn the same would be taken one for the other.
  constexpr std::string_view kLookAlikes[] = {"0O", "0D", "OD", "1l", "1I", "1|", "lI", "l|", "I|", "il", "i!",
                                              "2Z", "5S", "8B", "6b", "9g", "9q", "gq", "uv", ",.", "'`", "\"'"};
  for (const ::SampleData::FontKind kind : {::SampleData::FontKind::kNormal, ::SampleData::FontKind::kSmall})
    for (const std::string_view pair : kLookAlikes) {
      EXPECT_FALSE(SameShape(::SampleData::PaintGlyph(kind, static_cast<unsigned char>(pair[0])),
                             ::SampleData::PaintGlyph(kind, static_cast<unsigned char>(pair[1]))))
          << pair << (kind == ::SampleData::FontKind::kSmall ? " small" : " normal");
    }
}

TEST(SamplePictures, PlainPicturesCarryNeitherTheirFileNameNorTheirFrameNumber) {
  // A name or a number written on a token or a panel would change its shape from file to file and frame to frame.
  using ::SampleData::SpriteFileSpec;
  const SpriteFileSpec named = ::SampleData::FindSpriteFile("UNLISTED");
  SpriteFileSpec renamed = named;
  renamed.name = "OTHERONE";
  EXPECT_TRUE(SameShape(named.paint(named, 0).canvas, renamed.paint(renamed, 0).canvas));
  for (const SpriteFileSpec& file : ::SampleData::SpriteFiles()) {
    if ((file.paint != ::SampleData::PaintToken && file.paint != ::SampleData::PaintPanel) || file.frames < 2 ||
        !file.caption.empty())
      continue;
    EXPECT_TRUE(SameShape(file.paint(file, 0).canvas, file.paint(file, 1).canvas)) << file.name;
  }
}

// The opaque pixels of a picture as a box; empty for a clear picture.
struct Inked {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom past the last inked pixel
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

Inked InkedBox(const ::SampleData::Canvas& c) {
  Inked box{c.Width(), c.Height(), 0, 0};
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.At(x, y) != ::SampleData::Canvas::kClear && c.At(x, y) != ::SampleData::Canvas::kShadow) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
  return box;
}

::SampleData::Sprite PaintFrame(std::string_view file, int frame) {
  const ::SampleData::SpriteFileSpec spec = ::SampleData::FindSpriteFile(file);
  return spec.paint(spec, frame);
}

// A creature at rest in battle: the frame the battle shows of it first.
::SampleData::Sprite RestingCreature(const Monster& monster) {
  const Battle2::BattleSpriteRow& row = Battle2::GetBattleSpriteRow(monster.GetID());
  const std::string file = ICN::GetString(row.icn);
  return PaintFrame(file.substr(0, file.size() - 4), Battle2::GetAnimationFrames(monster, Battle2::AS_IDLE).start);
}

TEST(SamplePictures, ACreatureOfTwoCellsIsDrawnAcrossBothWithItsCountUnderIt) {
  // Facing right, the battle draws a wide creature from half a cell left of its head cell, moved by the sprite's
  // offset; its tail cell lies one step to the left. It covers the middle of both, and its front stands over the
  // count, which sits in the head cell's right corner.
  const Rect head = Battle2::Cell(Battle2::SiegeCell::kGate, nullptr, nullptr).GetPos();
  const Rect tail = Battle2::Cell(Battle2::SiegeCell::kBridge, nullptr, nullptr).GetPos();
  constexpr int kPlateWidth = 30, kPlateGap = Battle2::kCountPlateInset;
  for (uint32_t id = Monster::PEASANT; id <= Monster::WATER_ELEMENTAL; ++id) {
    const Monster monster(id);
    if (!monster.isWide()) continue;
    const ::SampleData::Sprite sprite = RestingCreature(monster);
    const Inked box = InkedBox(sprite.canvas);
    const int left = head.x - head.w / 2 + sprite.x + box.left, right = head.x - head.w / 2 + sprite.x + box.right;
    EXPECT_LT(left, tail.x + tail.w / 2) << monster.GetName();
    EXPECT_GT(right, head.x + head.w - kPlateGap - kPlateWidth / 2) << monster.GetName();
  }
}

TEST(SamplePictures, EveryKindOfCreatureHasAShapeOfItsOwn) {
  // Colours alone do not tell a goblin from an archer at a glance; an upgrade shows its band.
  std::vector<std::pair<Monster, ::SampleData::Canvas>> pictures;
  for (uint32_t id = Monster::PEASANT; id <= Monster::WATER_ELEMENTAL; ++id)
    pictures.emplace_back(Monster(id), RestingCreature(Monster(id)).canvas);
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b) {
      EXPECT_FALSE(SameShape(pictures[a].second, pictures[b].second))
          << pictures[a].first.GetName() << " and " << pictures[b].first.GetName();
    }
}

TEST(SamplePictures, ACreatureLiesOnTheGroundAtTheEndOfItsDeath) {
  // Creatures whose frames are known: standing they are taller than wide, fallen the other way round.
  for (const uint32_t id : {Monster::PEASANT, Monster::ARCHER, Monster::SPRITE, Monster::GHOST}) {
    const Monster monster(id);
    const std::string file = ICN::GetString(Battle2::GetBattleSpriteRow(id).icn);
    const Battle2::AnimationFrames death = Battle2::GetAnimationFrames(monster, Battle2::AS_KILL);
    const Inked standing = InkedBox(RestingCreature(monster).canvas);
    const Inked fallen = InkedBox(PaintFrame(file.substr(0, file.size() - 4), death.start + death.count - 1).canvas);
    EXPECT_GT(standing.Height(), standing.Width()) << monster.GetName();
    EXPECT_GT(fallen.Width(), fallen.Height()) << monster.GetName();
  }
}

TEST(SamplePictures, TheSiegeCastlesPiecesAreShapesOfTheirOwnAndTheKeepStandsClearOfTheYard) {
  // The gate, a whole wall, a tower, a turret, the keep and the lowered bridge; the keep is drawn before the troops,
  // so a troop on a cell that it covered would seem to stand on it.
  using namespace Battle2::SiegeFrame;
  const int pieces[] = {kGate, kFirstWall, kTower, kTurret, kKeep, kBridge};
  for (const int a : pieces)
    for (const int b : pieces)
      if (a < b) {
        EXPECT_FALSE(SameShape(PaintFrame("CASTLEK", a).canvas, PaintFrame("CASTLEK", b).canvas)) << a << " " << b;
      }
  const ::SampleData::Sprite keep = PaintFrame("CASTLEK", kKeep);
  const Inked box = InkedBox(keep.canvas);
  const Rect drawn(static_cast<int16_t>(keep.x + box.left), static_cast<int16_t>(keep.y + box.top),
                   static_cast<uint16_t>(box.Width()), static_cast<uint16_t>(box.Height()));
  for (uint16_t index = 0; index < Battle2::kBoardSize; ++index) {
    const Rect cell = Battle2::Cell(index, nullptr, nullptr).GetPos();
    const bool overlap = drawn.x < cell.x + cell.w && cell.x < drawn.x + drawn.w && drawn.y < cell.y + cell.h &&
                         cell.y < drawn.y + drawn.h;
    EXPECT_FALSE(overlap) << "cell " << index;
  }
}

TEST(SamplePictures, EachRacesHeroIsAFigureOfItsOwnInEveryFrame) {
  // The battle shows a hero at rest, beaten or casting, and the small screen one still picture per colour and race:
  // a Knight must never look like a Warlock in other colours, in whatever frame either is.
  const auto& races = Battle2::kPortraitFrames;
  constexpr int kHeroFrames = 20, kColours = 6;
  constexpr int kMini = Battle2::kMiniHeroFramesPerColour;
  std::vector<std::vector<::SampleData::Canvas>> heroes;
  for (const Battle2::PortraitFrames& race : races) {
    const std::string file = ICN::GetString(race.hero);
    heroes.emplace_back();
    for (int frame = 0; frame < kHeroFrames; ++frame)
      heroes.back().push_back(PaintFrame(file.substr(0, file.size() - 4), frame).canvas);
  }
  for (size_t a = 0; a < races.size(); ++a)
    for (size_t b = a + 1; b < races.size(); ++b)
      for (int fa = 0; fa < kHeroFrames; ++fa)
        for (int fb = 0; fb < kHeroFrames; ++fb)
          EXPECT_FALSE(SameShape(heroes[a][static_cast<size_t>(fa)], heroes[b][static_cast<size_t>(fb)]))
              << ICN::GetString(races[a].hero) << " " << fa << " and " << ICN::GetString(races[b].hero) << " " << fb;
  for (int colour = 0; colour < kColours; ++colour)
    for (size_t a = 0; a < races.size(); ++a)
      for (size_t b = a + 1; b < races.size(); ++b)
        EXPECT_FALSE(SameShape(PaintFrame("MINIHERO", colour * kMini + static_cast<int>(a)).canvas,
                               PaintFrame("MINIHERO", colour * kMini + static_cast<int>(b)).canvas))
            << "colour " << colour << ": races " << a << " and " << b;
}

TEST(SamplePictures, EachSecondarySkillHasASignOfItsOwnClearOfTheTextWrittenOverIt) {
  // The hero screens write a large sign's name over its top rows and its level over its bottom rows, and a small
  // sign's level digit 3 pixels in from its right edge and 12 up from its foot.
  using ::SampleData::Canvas;
  auto plain = [](const Canvas& c, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (c.At(x, y) != c.At(left, top)) return false;
    return true;
  };
  for (const bool mini : {false, true}) {
    std::vector<Canvas> signs;
    for (uint8_t id = Skill::Secondary::PATHFINDING; id <= Skill::Secondary::ESTATES; ++id) {
      const Skill::Secondary skill(id, Skill::Level::BASIC);
      const Canvas c = mini ? PaintFrame("MINISS", skill.GetIndexSpriteMini()).canvas
                            : PaintFrame("SECSKILL", skill.GetIndexSprite()).canvas;
      const int w = c.Width(), h = c.Height();
      if (mini)
        EXPECT_TRUE(plain(c, w - 8, h - 13, w - 2, h - 4)) << Skill::Secondary::String(id) << " small";
      else
        EXPECT_TRUE(plain(c, 1, 2, w - 1, 11) && plain(c, 1, 49, w - 1, h - 1)) << Skill::Secondary::String(id);
      for (size_t other = 0; other < signs.size(); ++other)
        EXPECT_FALSE(SameShape(c, signs[other]))
            << Skill::Secondary::String(id) << " and " << Skill::Secondary::String(static_cast<int>(other) + 1)
            << (mini ? " small" : "");
      signs.push_back(c);
    }
  }
}

TEST(SamplePictures, SmallDigitsAreStrokesNotSpeckle) {
  // Counts on the small screen are read in the small font. Pixels that touch the rest only at their corners
  // dissolve into a checkerboard there; an 8 may have one, at its waist. No two digits share a bitmap.
  using ::SampleData::Canvas;
  using ::SampleData::FontKind;
  auto ink = [](const Canvas& c, int x, int y) {
    return x >= 0 && y >= 0 && x < c.Width() && y < c.Height() && c.At(x, y) != Canvas::kClear &&
           c.At(x, y) != Canvas::kShadow;
  };
  std::vector<Canvas> digits;
  for (char digit = '0'; digit <= '9'; ++digit) {
    const Canvas c = ::SampleData::PaintGlyph(FontKind::kSmall, static_cast<unsigned char>(digit));
    int lone = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        lone += ink(c, x, y) && !ink(c, x - 1, y) && !ink(c, x + 1, y) && !ink(c, x, y - 1) && !ink(c, x, y + 1);
    EXPECT_LE(lone, 1) << digit;
    for (size_t other = 0; other < digits.size(); ++other)
      EXPECT_FALSE(SameShape(c, digits[other])) << digit << " and " << other;
    digits.push_back(c);
  }
}

TEST(SamplePictures, TheKeepLeavesTheDefendingCommanderInSightOnBothScreens) {
  // The battle draws the defender's commander at the field's top right, then the keep over it. A small screen
  // halves the keep but not the commander's little picture, which has a place of its own near the right edge there.
  const ::SampleData::Sprite keep = PaintFrame("CASTLEK", Battle2::SiegeFrame::kKeep);
  const Inked box = InkedBox(keep.canvas);
  const ::SampleData::Sprite hero = PaintFrame("CMBTHROK", 15);
  const ::SampleData::Sprite mini = PaintFrame("MINIHERO", 0);
  const struct {
    int scale;
    Rect commander;
  } screens[] = {
      {1, Rect(640 - Battle2::kDefenderInset, Battle2::kCommanderTop, static_cast<uint16_t>(hero.canvas.Width()),
               static_cast<uint16_t>(hero.canvas.Height()))},
      {2, Rect(320 - Battle2::kSmallDefenderInset, Battle2::kCommanderTop, static_cast<uint16_t>(mini.canvas.Width()),
               static_cast<uint16_t>(mini.canvas.Height()))},
  };
  for (const auto& screen : screens) {
    const Rect drawn(static_cast<int16_t>((keep.x + box.left) / screen.scale),
                     static_cast<int16_t>((keep.y + box.top) / screen.scale),
                     static_cast<uint16_t>(box.Width() / screen.scale),
                     static_cast<uint16_t>(box.Height() / screen.scale));
    EXPECT_FALSE(drawn.Intersects(screen.commander)) << "screen halved " << (screen.scale == 2);
  }
}

// Whether a point of the battlefield lies on a cell's hexagon as the battle outlines it: a point at the top and the
// bottom, upright sides between a quarter and three quarters of the height.
bool isOnHexagon(const Rect& cell, int x, int y) {
  const int half = (cell.w - 1) / 2, point = cell.h / 4, bottom = cell.h - 1;
  const int dx = std::abs(x - cell.x - half), dy = y - cell.y;
  return dx <= half && half * dy >= point * dx && half * (bottom - dy) >= point * dx;
}

// The points of a picture drawn with its corner at (left, top), shadows too, that lie on none of the cells.
int PointsOffCells(const ::SampleData::Canvas& c, int left, int top, const std::vector<Rect>& cells) {
  int off = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.At(x, y) != ::SampleData::Canvas::kClear &&
          std::ranges::none_of(cells, [&](const Rect& cell) { return isOnHexagon(cell, left + x, top + y); }))
        ++off;
  return off;
}

TEST(SamplePictures, AnObstacleStaysOnTheCellsItBlocks) {
  // The battle draws an obstacle from its cell's centre, ten pixels above the cell's foot, before the troops of the
  // cells after it; a two-cell obstacle blocks the cell to its right as well. It shows on each cell it blocks and
  // on no other, so no troop beside it loses its feet or its tail under it.
  for (const uint16_t index : {37, 48}) {
    const Rect cell = Battle2::Cell(index, nullptr, nullptr).GetPos();
    const Rect next = Battle2::Cell(static_cast<uint16_t>(index + 1), nullptr, nullptr).GetPos();
    for (int icn = ICN::COBJ0000; icn <= ICN::COBJ0031; ++icn) {
      const std::string name = ICN::GetString(static_cast<ICN::icn_t>(icn));
      const ::SampleData::Sprite obstacle = PaintFrame(name.substr(0, name.find('.')), 0);
      const int left = cell.x + cell.w / 2 + obstacle.x, top = cell.y + cell.h + obstacle.y - 10;
      std::vector<Rect> blocked{cell};
      if (Battle2::Board::isTwoCellObstacle(icn)) blocked.push_back(next);
      EXPECT_EQ(PointsOffCells(obstacle.canvas, left, top, blocked), 0) << name << " on cell " << index;
      for (const Rect& on : blocked) {
        const int x = on.x + on.w / 2 - left, y = on.y + on.h / 2 - top;
        EXPECT_NE(obstacle.canvas.At(x, y), ::SampleData::Canvas::kClear) << name << " at the centre of " << on.x;
      }
    }
  }
}

TEST(SamplePictures, ACoverPictureLiesOnEveryCellItBlocksAndOnNoOther) {
  // The battle draws the cover at the field's corner plus its offset, under the troops, and the board blocks the
  // cells it lists for that cover: a blocked cell must look blocked, a free one free.
  for (int icn = ICN::COVR0001; icn <= ICN::COVR0024; ++icn) {
    Battle2::Board board(nullptr, nullptr);
    board.SetCovrObjects(icn);
    std::vector<Rect> blocked;
    for (const Battle2::Cell& cell : board)
      if (cell.GetObject() == Battle2::CELL_COVERED) blocked.push_back(cell.GetPos());
    const std::string name = ICN::GetString(static_cast<ICN::icn_t>(icn));
    const ::SampleData::Sprite cover = PaintFrame(name.substr(0, name.find('.')), 0);
    EXPECT_EQ(PointsOffCells(cover.canvas, cover.x, cover.y, blocked), 0) << name;
    for (const Rect& on : blocked) {
      const int x = on.x + on.w / 2 - cover.x, y = on.y + on.h / 2 - cover.y;
      EXPECT_NE(cover.canvas.At(x, y), ::SampleData::Canvas::kClear)
          << name << " at the centre of " << on.x << ", " << on.y;
    }
  }
}

// The colour that covers most of a picture, its shadow left out.
::SampleData::Canvas::Pixel MainColour(const ::SampleData::Canvas& c) {
  std::map<::SampleData::Canvas::Pixel, int> area;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.At(x, y) != ::SampleData::Canvas::kClear && c.At(x, y) != ::SampleData::Canvas::kShadow) ++area[c.At(x, y)];
  return std::ranges::max_element(area, {}, [](const auto& entry) { return entry.second; })->first;
}

// How far apart two colours of the palette lie on the screen: red, green and blue from 0 to 255.
double ColourDistance(::SampleData::Canvas::Pixel a, ::SampleData::Canvas::Pixel b) {
  const SDL_Color& p = Palette::Get().SDLPalette()->colors[a];
  const SDL_Color& q = Palette::Get().SDLPalette()->colors[b];
  return std::hypot(p.r - q.r, p.g - q.g, p.b - q.b);
}

TEST(SamplePictures, NoCreatureWearsTheColourOfARockOrOfTheGroundItStandsOn) {
  // A creature stands on the ground of a battlefield or of the castle's yard, beside its rocks; at a glance it
  // must stand out from each. A shade of the same grey a few steps away is enough, the same colour is not.
  constexpr double kApart = 48;
  std::vector<std::pair<std::string, ::SampleData::Canvas::Pixel>> around;
  for (int id = 0; id < ICN::kFirstGenerated; ++id) {
    const std::string name = ICN::GetString(static_cast<ICN::icn_t>(id));
    const std::string file = name.substr(0, name.find('.'));
    if (file.starts_with("CBKG") || file.starts_with("COBJ") || file.starts_with("COVR"))
      around.emplace_back(file, MainColour(PaintFrame(file, 0).canvas));
    if (file.starts_with("CASTBKG"))
      around.emplace_back(file + " yard", MainColour(PaintFrame(file, Battle2::BackdropFrame::kYard).canvas));
  }
  for (uint32_t id = Monster::PEASANT; id <= Monster::WATER_ELEMENTAL; ++id) {
    const ::SampleData::Canvas::Pixel colour = MainColour(RestingCreature(Monster(id)).canvas);
    for (const auto& [what, ground] : around)
      EXPECT_GE(ColourDistance(colour, ground), kApart) << Monster(id).GetName() << " on " << what;
  }
}

TEST(SamplePictures, EveryCreatureStandsOutFromThePanelsThatShowArmies) {
  // The status window, the quick views and the list of casualties show a creature's small picture on their panel,
  // in both interfaces, and the meeting, the small screen's hero and town screens and the guardian's dialog on the
  // army slots cut from the meeting's sheet; the troop slots of the hero and town screens, the troop window, the
  // small screen's troop window, the recruiting dialog and the town's well show its large one on theirs. Of a
  // creature in the panel's colour only its other parts show: most of it must stand apart from the panel, as it
  // must from a battlefield.
  constexpr double kApart = 48;
  constexpr double kMostInThePanelsColour = 0.25;
  struct Ground {
    std::string_view file;
    int frame = 0;
    Rect part = {};  // of the picture, where the game cuts its slots; the whole picture when empty
  };
  // clang-format off
  const Ground small_picture_grounds[] = {
      {"STONBACK"}, {"STONBAKE"}, {"QWIKHERO"}, {"QWIKTOWN"}, {"WINLOSE"}, {"WINLOSEE"},
      {"SWAPWIN", 0, Rect(36, 267, 43, 53)},
  };
  // clang-format on
  constexpr int kFirstRaceSlot = 4, kLastRaceSlot = 10;
  std::vector<Ground> large_picture_grounds = {{"VIEWARMY"}, {"VIEWARME"}, {"STONEBAK"}, {"RECRBKG"}, {"WELLBKG"}};
  for (int slot = kFirstRaceSlot; slot <= kLastRaceSlot; ++slot) large_picture_grounds.push_back({"STRIP", slot});
  // The share of a picture's pixels, its shadow left out, that a player would take for the ground's colour.
  const auto lost_on = [&](const ::SampleData::Canvas& c, const Ground& ground) {
    const ::SampleData::Canvas whole = PaintFrame(ground.file, ground.frame).canvas;
    ::SampleData::Canvas part(ground.part.w ? ground.part.w : whole.Width(),
                              ground.part.h ? ground.part.h : whole.Height());
    part.Paste(whole, -ground.part.x, -ground.part.y);
    const ::SampleData::Canvas::Pixel panel = MainColour(part);
    int inked = 0, lost = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x) {
        const ::SampleData::Canvas::Pixel p = c.At(x, y);
        if (p == ::SampleData::Canvas::kClear || p == ::SampleData::Canvas::kShadow) continue;
        ++inked;
        lost += ColourDistance(p, panel) < kApart ? 1 : 0;
      }
    return static_cast<double>(lost) / std::max(inked, 1);
  };
  for (uint32_t id = Monster::PEASANT; id <= Monster::WATER_ELEMENTAL; ++id) {
    const Monster monster(id);
    const std::string large = ICN::GetString(monster.GetICNMonh());
    const ::SampleData::Canvas small_picture = PaintFrame("MONS32", monster.GetSpriteIndex()).canvas;
    const ::SampleData::Canvas large_picture = PaintFrame(large.substr(0, large.find('.')), 0).canvas;
    for (const Ground& ground : small_picture_grounds)
      EXPECT_LE(lost_on(small_picture, ground), kMostInThePanelsColour) << monster.GetName() << " on " << ground.file;
    for (const Ground& ground : large_picture_grounds)
      EXPECT_LE(lost_on(large_picture, ground), kMostInThePanelsColour)
          << monster.GetName() << " on " << ground.file << " " << ground.frame;
  }
}

TEST(SamplePictures, TheCastlesYardLiesUnderEveryCellInsideTheWallsAndIsNoWall) {
  // The yard is drawn at its offsets under the walls, the towers and the defenders: every cell inside the walls
  // stands on it, on ground that no piece of the walls is made of.
  using namespace Battle2::SiegeFrame;
  const ::SampleData::Sprite yard = PaintFrame("CASTBKGK", Battle2::BackdropFrame::kYard);
  std::set<::SampleData::Canvas::Pixel> stones;
  for (const int piece : {kGate, kFirstWall, kTower, kKeep})
    stones.insert(MainColour(PaintFrame("CASTLEK", piece).canvas));
  for (uint16_t index = 0; index < Battle2::kBoardSize; ++index) {
    if (!Battle2::Board::isCastleIndex(index)) continue;
    const Rect cell = Battle2::Cell(index, nullptr, nullptr).GetPos();
    const int x = cell.x + cell.w / 2 - yard.x, y = cell.y + cell.h / 2 - yard.y;
    const ::SampleData::Canvas::Pixel ground = yard.canvas.At(x, y);
    EXPECT_NE(ground, ::SampleData::Canvas::kClear) << "cell " << index;
    EXPECT_FALSE(stones.contains(ground)) << "cell " << index;
  }
}

TEST(SamplePictures, TheTowersStandOnTheirCellsAndLeaveTheYardInSight) {
  // The battle draws the towers after every troop, each at its place whatever its picture's offset: the corner
  // towers as plain towers or with their turret standing or fallen, the gate's two towers plain. A tower that
  // reached over a cell inside the walls, the cell inside the gate above all, would hide the defender there.
  using namespace Battle2::SiegeFrame;
  std::vector<Rect> yard;
  for (uint16_t index = 0; index < Battle2::kBoardSize; ++index)
    if (Battle2::Board::isCastleIndex(index)) yard.push_back(Battle2::Cell(index, nullptr, nullptr).GetPos());
  for (const Battle2::TowerPlace& tower : Battle2::kTowerPlaces)
    for (const int frame : {kTower, kTurret, kFallenTurret}) {
      const bool corner = tower.cell == Battle2::SiegeCell::kLeftTower || tower.cell == Battle2::SiegeCell::kRightTower;
      if (frame != kTower && !corner) continue;
      const ::SampleData::Canvas picture = PaintFrame("CASTLEK", frame).canvas;
      int covered = 0;
      for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
          if (picture.At(x, y) != ::SampleData::Canvas::kClear)
            covered += std::ranges::count_if(
                yard, [&](const Rect& cell) { return isOnHexagon(cell, tower.full.x + x, tower.full.y + y); });
      EXPECT_EQ(covered, 0) << "tower on cell " << tower.cell << ", frame " << frame;
      const Inked box = InkedBox(picture);
      const Rect own = Battle2::Cell(tower.cell, nullptr, nullptr).GetPos();
      for (int x = box.left; x < box.right; ++x)
        if (picture.At(x, box.bottom - 1) != ::SampleData::Canvas::kClear) {
          EXPECT_TRUE(isOnHexagon(own, tower.full.x + x, tower.full.y + box.bottom - 1))
              << "the foot of the tower on cell " << tower.cell << ", frame " << frame << ", column " << x;
        }
    }
}

// The colours that each cover at least a fifth of a picture, its shadow left out.
std::set<::SampleData::Canvas::Pixel> LargeColours(const ::SampleData::Canvas& c) {
  std::map<::SampleData::Canvas::Pixel, int> area;
  int inked = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.At(x, y) != ::SampleData::Canvas::kClear && c.At(x, y) != ::SampleData::Canvas::kShadow) {
        ++area[c.At(x, y)];
        ++inked;
      }
  std::set<::SampleData::Canvas::Pixel> large;
  for (const auto& [colour, pixels] : area)
    if (5 * pixels >= inked) large.insert(colour);
  return large;
}

TEST(SamplePictures, EachMinesMarkShowsWhatItYieldsInThePilesColourAndLeavesTheMineInSight) {
  // The map draws a mine's mark over the mine's body, 32 pixels at either screen size: ore, sulfur, crystal, gems
  // and gold are told apart at a glance by their shapes and by the colours of the resource piles, with no
  // lettering, which is too small to read there; most of the tile stays clear for the mine.
  constexpr uint32_t kYields[] = {Resource::ORE, Resource::SULFUR, Resource::CRYSTAL, Resource::GEMS, Resource::GOLD};
  constexpr ::SampleData::Canvas::Pixel kLetteringInk = 10;
  constexpr double kApart = 48;
  std::vector<::SampleData::Canvas::Pixel> piles;
  for (const uint32_t yield : kYields)
    piles.push_back(MainColour(PaintFrame("OBJNRSRC", Resource::GetIndexSpriteMap(yield)).canvas));
  std::vector<::SampleData::Canvas> marks;
  for (size_t kind = 0; kind < std::size(kYields); ++kind) {
    const ::SampleData::Canvas mark = PaintFrame("EXTRAOVR", static_cast<int>(kind)).canvas;
    const ::SampleData::Canvas::Pixel colour = MainColour(mark);
    const auto nearest = std::ranges::min_element(
        piles, {}, [colour](::SampleData::Canvas::Pixel pile) { return ColourDistance(colour, pile); });
    EXPECT_EQ(nearest - piles.begin(), static_cast<std::ptrdiff_t>(kind)) << Resource::String(kYields[kind]);
    int drawn = 0, lettering = 0;
    for (int y = 0; y < mark.Height(); ++y)
      for (int x = 0; x < mark.Width(); ++x) {
        drawn += mark.At(x, y) != ::SampleData::Canvas::kClear ? 1 : 0;
        lettering += mark.At(x, y) == kLetteringInk ? 1 : 0;
      }
    EXPECT_LE(3 * drawn, mark.Width() * mark.Height()) << Resource::String(kYields[kind]);
    EXPECT_EQ(lettering, 0) << Resource::String(kYields[kind]);
    for (size_t other = 0; other < marks.size(); ++other) {
      EXPECT_FALSE(SameShape(mark, marks[other])) << Resource::String(kYields[kind]);
      EXPECT_GE(ColourDistance(colour, MainColour(marks[other])), kApart)
          << Resource::String(kYields[kind]) << " and " << Resource::String(kYields[other]);
    }
    marks.push_back(mark);
  }
}

TEST(SamplePictures, AMinesMarkStandsBesideTheMouthOfItsBody) {
  // The map draws the mark over the mine's body on the same tile: what the body draws on its hill, the mouth and its
  // timbers, stays whole under every mark, on grass and on dirt, and under the abandoned mine's mark.
  const struct {
    std::string_view file;
    int frame;
    std::vector<int> marks;
  } kBodies[] = {
      {"MTNGRAS", 82, {0, 1, 2, 3, 4}},
      {"MTNDIRT", 112, {0, 1, 2, 3, 4}},
      {"OBJNGRAS", 6, {5}},
  };
  for (const auto& body : kBodies) {
    ::SampleData::Canvas mouth = PaintFrame(body.file, body.frame).canvas;
    const ::SampleData::Canvas::Pixel hill = MainColour(mouth);
    for (int y = 0; y < mouth.Height(); ++y)
      for (int x = 0; x < mouth.Width(); ++x)
        if (mouth.At(x, y) == hill) mouth.Set(x, y, ::SampleData::Canvas::kClear);
    const Inked box = InkedBox(mouth);
    ASSERT_GT(box.Width(), 0) << body.file << " " << body.frame;
    for (const int frame : body.marks) {
      const ::SampleData::Canvas mark = PaintFrame("EXTRAOVR", frame).canvas;
      int covered = 0;
      for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) covered += mark.At(x, y) != ::SampleData::Canvas::kClear ? 1 : 0;
      EXPECT_EQ(covered, 0) << body.file << " " << body.frame << " under mark " << frame;
    }
  }
}

TEST(SamplePictures, AnArtifactOnTheMapIsDrawnUnlikeAnyChest) {
  // A player walks to a chest for its gold and to an artifact for the artifact, past its guard: no colour that
  // covers much of a chest, on land or afloat, covers much of an artifact.
  constexpr double kApart = 48;
  constexpr int kChest = 19, kSeaChest = 45;
  std::set<::SampleData::Canvas::Pixel> chest = LargeColours(PaintFrame("OBJNRSRC", kChest).canvas);
  chest.merge(LargeColours(PaintFrame("OBJNWATR", kSeaChest).canvas));
  for (uint8_t id = 0; id < Artifact::UNKNOWN; ++id) {
    const Artifact artifact(id);
    for (const ::SampleData::Canvas::Pixel colour :
         LargeColours(PaintFrame("OBJNARTI", artifact.GetIndexSpriteMap()).canvas))
      for (const ::SampleData::Canvas::Pixel chests : chest)
        EXPECT_GE(ColourDistance(colour, chests), kApart) << artifact.GetName() << ": " << colour << " and " << chests;
  }
}

TEST(SamplePictures, AnArtifactOnTheMapShowsItsRelicApartFromTheGlowAroundIt) {
  // The colours that each cover much of an artifact's picture are its relic and what surrounds it: two of them
  // alike leave the player an empty globe.
  constexpr double kApart = 48;
  for (uint8_t id = 0; id < Artifact::UNKNOWN; ++id) {
    const Artifact artifact(id);
    const std::set<::SampleData::Canvas::Pixel> large =
        LargeColours(PaintFrame("OBJNARTI", artifact.GetIndexSpriteMap()).canvas);
    EXPECT_GE(large.size(), 2u) << artifact.GetName();
    for (auto a = large.begin(); a != large.end(); ++a)
      for (auto b = std::next(a); b != large.end(); ++b)
        EXPECT_GE(ColourDistance(*a, *b), kApart) << artifact.GetName() << ": " << *a << " and " << *b;
  }
}

TEST(SamplePictures, OnlyAHerosBoatShowsWhichWayItHeads) {
  // The map draws an empty boat as the boat's frame 18 alone; a sailing hero as the boat's frame of its heading with
  // its wake under it. The heading arrow that heroes carry on the map belongs to the hero, not to the boat.
  constexpr ::SampleData::Canvas::Pixel kHeadingInk = 218;
  constexpr int kFrames = 45;
  const auto heading_pixels = [](const ::SampleData::Canvas& c) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x) n += c.At(x, y) == kHeadingInk ? 1 : 0;
    return n;
  };
  ASSERT_GT(heading_pixels(PaintFrame("KNGT32", 18).canvas), 0) << "a hero on land";
  for (int frame = 0; frame < kFrames; ++frame) {
    EXPECT_EQ(heading_pixels(PaintFrame("BOAT32", frame).canvas), 0) << "the boat's frame " << frame;
    EXPECT_GT(heading_pixels(PaintFrame("FROTH", frame).canvas), 0) << "the wake's frame " << frame;
  }
}

TEST(SamplePictures, TheGateKeepsToItsCellBesideTheTowerDrawnAfterIt) {
  // The battle draws the gate at its offsets after every troop, then the lower gate tower at its fixed place: a gate
  // reaching past its cell would hide the troops beside it, and what lay under the tower would be hidden by it.
  using Battle2::SiegeFrame::kGate, Battle2::SiegeFrame::kTower;
  constexpr Point kTowerAt = Battle2::FindTowerPlace(Battle2::SiegeCell::kBottomGateTower)->full;
  constexpr int kTowerX = kTowerAt.x, kTowerY = kTowerAt.y;
  const Rect cell = Battle2::Cell(Battle2::SiegeCell::kGate, nullptr, nullptr).GetPos();
  for (const std::string_view file : {"CASTLEB", "CASTLEK", "CASTLEN", "CASTLES", "CASTLEW", "CASTLEZ"}) {
    const ::SampleData::Sprite gate = PaintFrame(file, kGate);
    const ::SampleData::Canvas tower = PaintFrame(file, kTower).canvas;
    const auto under_tower = [&](int x, int y) {
      return x >= kTowerX && y >= kTowerY && x < kTowerX + tower.Width() && y < kTowerY + tower.Height() &&
             tower.At(x - kTowerX, y - kTowerY) != ::SampleData::Canvas::kClear;
    };
    int astray = 0, shown = 0;
    for (int y = 0; y < gate.canvas.Height(); ++y)
      for (int x = 0; x < gate.canvas.Width(); ++x) {
        if (gate.canvas.At(x, y) == ::SampleData::Canvas::kClear) continue;
        const int at_x = gate.x + x, at_y = gate.y + y;
        if (!isOnHexagon(cell, at_x, at_y) || under_tower(at_x, at_y))
          ++astray;
        else
          ++shown;
      }
    int place = 0;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
      for (int x = cell.x; x < cell.x + cell.w; ++x) place += isOnHexagon(cell, x, y) && !under_tower(x, y) ? 1 : 0;
    EXPECT_EQ(astray, 0) << file;
    EXPECT_GE(2 * shown, place) << file;
  }
}

TEST(SamplePictures, AnAnimatedMapObjectsFramesShowOneThingInMotion) {
  // The map draws the still picture and one frame of its run over it: any two steps in a row keep most of what
  // the first one shows, and the thing moves.
  using ::SampleData::Canvas;
  auto inked = [](Canvas::Pixel p) { return p != Canvas::kClear && p != Canvas::kShadow; };
  auto shared = [&](const Canvas& a, const Canvas& b) {
    int same = 0, either = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        either += inked(a.At(x, y)) || inked(b.At(x, y));
        same += inked(a.At(x, y)) && a.At(x, y) == b.At(x, y);
      }
    return either == 0 ? 1.0 : static_cast<double>(same) / either;
  };
  auto check_steps = [&](const std::string& what, const std::vector<Canvas>& steps) {
    bool moves = false;
    for (size_t k = 0; k < steps.size(); ++k) {
      const Canvas& next = steps[(k + 1) % steps.size()];
      EXPECT_GE(shared(steps[k], next), 0.5) << what << " step " << k;
      moves |= shared(steps[k], next) < 1.0;
    }
    EXPECT_TRUE(moves) << what;
  };
  Settings::Get().SetExpansionData(true);
  for (int id = 0; id < ICN::kFirstGenerated; ++id) {
    const auto icn = static_cast<ICN::icn_t>(id);
    const std::string name = ICN::GetString(icn);
    if (!name.starts_with("OBJN") && !name.starts_with("X_LOC")) continue;
    const auto file = ::SampleData::FindSpriteFile(name.substr(0, name.find('.')));
    if (icn == ICN::OBJNHAUN) {
      // The haunted mine's ghost is drawn alone, a whole frame at each step.
      std::vector<Canvas> steps;
      for (int frame = 0; frame < file.frames; ++frame) steps.push_back(file.paint(file, frame).canvas);
      check_steps(name, steps);
      continue;
    }
    for (uint16_t start = 0; start < file.frames; ++start) {
      if (ICN::GetAnimationFrame(icn, start, 0, 1) == 0) continue;
      std::vector<Canvas> steps;
      const uint16_t first = ICN::GetAnimationFrame(icn, start, 0, 1);
      // A cycle shows each of the file's frames at most once before it comes back to its first.
      uint32_t tick = 0;
      do {
        Canvas picture = file.paint(file, start).canvas;
        picture.Paste(file.paint(file, ICN::GetAnimationFrame(icn, start, tick, 1)).canvas, 0, 0);
        steps.push_back(std::move(picture));
        ++tick;
      } while (tick < file.frames && ICN::GetAnimationFrame(icn, start, tick, 1) != first);
      const std::string what = name + " " + std::to_string(start);
      EXPECT_EQ(ICN::GetAnimationFrame(icn, start, tick, 1), first)
          << what << " does not come back to its first frame within the file's " << file.frames << " frames";
      check_steps(what, steps);
    }
  }
  Settings::Get().SetExpansionData(false);
}

TEST_F(SampleDataFiles, ScrollBarsShowTheirArrowsAndAThumbThatStandsOutFromTheTrack) {
  // The select lists, and the settings list and the battle log, whose parts lie further on in their file.
  const struct {
    ICN::icn_t icn;
    uint16_t up, down, track_middle, thumb;
  } kBars[] = {{ICN::LISTBOX, 3, 5, 8, 10}, {ICN::DROPLISL, 6, 8, 11, 13}};
  for (const auto& bar : kBars) {
    const Sprite& up = cache_->GetICN(bar.icn, bar.up, false);
    const Sprite& down = cache_->GetICN(bar.icn, bar.down, false);
    ASSERT_EQ(up.GetHeight(), down.GetHeight());
    // The arrows point opposite ways: near the foot of the one, the other is only its narrow tip.
    const int x = up.GetWidth() / 2 - 4, cy = up.GetHeight() / 2;
    EXPECT_NE(PixelAt(up, x, cy + 3), PixelAt(down, x, cy + 3)) << ICN::GetString(bar.icn);
    EXPECT_EQ(PixelAt(up, x, cy + 3), PixelAt(down, x, cy - 3)) << ICN::GetString(bar.icn);
    const Sprite& track = cache_->GetICN(bar.icn, bar.track_middle, false);
    const Sprite& thumb = cache_->GetICN(bar.icn, bar.thumb, false);
    EXPECT_NE(PixelAt(track, track.GetWidth() / 2, track.GetHeight() / 2),
              PixelAt(thumb, thumb.GetWidth() / 2, thumb.GetHeight() / 2))
        << ICN::GetString(bar.icn);
    EXPECT_LT(thumb.GetWidth(), track.GetWidth()) << ICN::GetString(bar.icn);
  }
}

TEST_F(SampleDataFiles, ThePlayersIconShowsOnePipPerKingdomInThePlayersColours) {
  // The scenario lists show it by the number of kingdoms; the compact town screens show frames 20 to 25 as their
  // six buttons, where no digit may stand.
  constexpr uint16_t kNoKingdom = 19;
  for (int kingdoms = 1; kingdoms <= 6; ++kingdoms) {
    const Sprite& icon = cache_->GetICN(ICN::REQUESTS, static_cast<uint16_t>(kNoKingdom + kingdoms), false);
    std::set<uint32_t> colours;
    for (int y = 0; y < icon.GetHeight(); ++y)
      for (int x = 0; x < icon.GetWidth(); ++x) colours.insert(PixelAt(icon, x, y));
    for (int colour = 0; colour < 6; ++colour)
      EXPECT_EQ(colours.count(::SampleData::Paint::PlayerInk(colour)), colour < kingdoms ? 1u : 0u)
          << kingdoms << " kingdoms, colour " << colour;
    EXPECT_EQ(colours.count(10), 0u) << kingdoms << " kingdoms: no white letters";
  }
}

TEST_F(SampleDataFiles, PanelsKeepTheirRimsWhereTheScreensCutOrFrameThem) {
  // The small screen's menus leave out 13 columns at the left and 13 rows at the bottom of the castle popup.
  constexpr int kCut = 13;
  constexpr uint32_t kOuterLine = 34;  // the dark line round a panel
  const Sprite& popup = cache_->GetICN(ICN::QWIKTOWN, 0, false);
  int left = 0;
  while (left < popup.GetWidth() && PixelAt(popup, left, popup.GetHeight() / 3) != kOuterLine) ++left;
  EXPECT_GE(left, kCut);
  int bottom = popup.GetHeight() - 1;
  while (bottom > 0 && PixelAt(popup, popup.GetWidth() / 2, bottom) != kOuterLine) --bottom;
  EXPECT_LT(bottom, popup.GetHeight() - kCut);
  // The set-up screen copies the hardest difficulty's box from columns 332 to 396 and frames the chosen one from
  // column 328, 71 wide: the panel's rim beside it is the rim as it runs above.
  const Sprite& panel = cache_->GetICN(ICN::NGHSBKG, 0, false);
  const int rim = panel.GetWidth() - 3;
  EXPECT_EQ(PixelAt(panel, rim, 120), PixelAt(panel, rim, 20));
  const Sprite& chosen = cache_->GetICN(ICN::NGEXTRA, 62, false);
  constexpr int kFrameLeft = 328;
  for (int x = rim - kFrameLeft; x < chosen.GetWidth(); ++x)
    EXPECT_EQ(PixelAt(chosen, x, chosen.GetHeight() / 2), chosen.GetColorKey()) << x;
}

TEST_F(SampleDataFiles, PictureFramesHoldWhatMessagesPutIntoThem) {
  // An artifact goes 5 pixels into its frame; a race background with its portrait 6 pixels into the fort's frame.
  const Sprite& artifact_frame = cache_->GetICN(ICN::RESOURCE, 7, false);
  const Sprite& artifact = cache_->GetICN(ICN::ARTIFACT, 1, false);
  EXPECT_GE(artifact_frame.GetWidth(), artifact.GetWidth() + 10);
  EXPECT_GE(artifact_frame.GetHeight(), artifact.GetHeight() + 10);
  const Sprite& portrait_frame = cache_->GetICN(ICN::STRIP, 12, false);
  for (uint16_t background = 4; background <= 10; ++background) {
    const Sprite& race = cache_->GetICN(ICN::STRIP, background, false);
    EXPECT_EQ(race.GetWidth(), cache_->GetICN(ICN::STRIP, 2, false).GetWidth()) << background;
    EXPECT_EQ(portrait_frame.GetWidth(), race.GetWidth() + 12) << background;
    EXPECT_EQ(portrait_frame.GetHeight(), race.GetHeight() + 12) << background;
  }
}

TEST_F(SampleDataFiles, PicturesWhoseLetteringWouldMisleadCarryNone) {
  // The sample art letters in white. Letters here would read as game data: a portrait's number as the hero's
  // level, a creature's name under the army bar's count, the empty slot's number as an artifact; the battle
  // mirrors the defender's letters; a town's sky, outskirts and boat are no buildings to be named; a spell
  // effect's number is no spell; the guild, the spell book and the skill screens write the names of spells and
  // skills beside their pictures themselves, so a name in the picture reads twice.
  constexpr uint32_t kLetteringInk = 10;
  // clang-format off
  constexpr struct { ICN::icn_t icn; uint16_t frame; } kPictures[] = {
      {ICN::PORT0002, 0}, {ICN::PORT0010, 0}, {ICN::PORTMEDI, 2},
      {ICN::ARTIFACT, 0}, {ICN::MONH0000, 0}, {ICN::MONH0033, 0}, {ICN::MONS32,   0}, {ICN::MONS32,  40},
      {ICN::MINIMON,  0}, {ICN::MINIMON, 10}, {ICN::PEASANT,  1}, {ICN::ARCHER2,  7}, {ICN::DRAGRED, 20},
      {ICN::TWNBEXT1, 1}, {ICN::TWNZEXT0, 0}, {ICN::TWNKEXT0, 2}, {ICN::TWNKBOAT, 0},
      {ICN::SPELLINF, 3}, {ICN::SPELLS,   1}, {ICN::SPELLS,  17}, {ICN::SECSKILL, 1}, {ICN::SECSKILL, 8},
      {ICN::MINILKMR, 0}, {ICN::MINILKMR, 4},
  };
  // clang-format on
  for (const auto& picture : kPictures) {
    const Sprite& sprite = cache_->GetICN(picture.icn, picture.frame, false);
    int lettering = 0;
    sprite.Lock();
    for (uint16_t y = 0; y < sprite.GetHeight(); ++y)
      for (uint16_t x = 0; x < sprite.GetWidth(); ++x) lettering += sprite.GetPixel(x, y) == kLetteringInk;
    sprite.Unlock();
    EXPECT_EQ(lettering, 0) << ICN::GetString(picture.icn) << " sprite " << picture.frame;
  }
}

TEST_F(SampleDataFiles, TheMeetingSheetHoldsAPictureOfEachPrimarySkillWhereTheSmallHeroScreenCutsItsBoxes) {
  // The small screen's hero screen shows the four primary skills as 34 x 34 parts of the sheet, 33 rows apart, with
  // only the value written under each: a part of plain panel would leave the player four bare numbers.
  const Sprite& sheet = cache_->GetICN(ICN::SWAPWIN, 0, false);
  sheet.Lock();
  for (uint16_t skill = 0; skill < 4; ++skill) {
    std::vector<uint32_t> colours;
    for (uint16_t y = 51 + 33 * skill; y < 51 + 33 * skill + 34; ++y)
      for (uint16_t x = 216; x < 216 + 34; ++x)
        if (std::find(colours.begin(), colours.end(), sheet.GetPixel(x, y)) == colours.end())
          colours.push_back(sheet.GetPixel(x, y));
    EXPECT_GE(colours.size(), 4u) << "skill " << skill;
  }
  sheet.Unlock();
}

TEST_F(SampleDataFiles, TheHeroScreenShowsAPictureOfEachPrimarySkillBetweenItsNameAndItsValue) {
  // The screen writes each name at row 34 and each value at row 104, centred on columns 196, 284, 372 and 460; the
  // picture between them is the background's, and plain panel there would leave four bare numbers.
  const Sprite& background = cache_->GetICN(ICN::HEROBKG, 0, false);
  background.Lock();
  std::set<uint32_t> panel;
  for (uint16_t y = 160; y < 220; ++y)
    for (uint16_t x = 160; x < 500; ++x) panel.insert(background.GetPixel(x, y));
  for (const uint16_t centre : {196, 284, 372, 460}) {
    std::set<uint32_t> picture;
    for (uint16_t y = 50; y < 96; ++y)
      for (uint16_t x = centre - 20; x < centre + 20; ++x)
        if (!panel.count(background.GetPixel(x, y))) picture.insert(background.GetPixel(x, y));
    EXPECT_GE(picture.size(), 2u) << "column " << centre;
  }
  background.Unlock();
}

TEST_F(SampleDataFiles, ABuildingsNameTooLongForItsWallInBoldTakesTwoLinesWhereTheWallHasRoom) {
  // The smallest letters on one line cannot be read; the Knight's first dwelling is a small house, its name two words.
  constexpr uint32_t kLetteringInk = 10;
  const Sprite& hut = cache_->GetICN(ICN::TWNKDW_0, 0, false);
  hut.Lock();
  int lines = 0;
  bool inked_above = false;
  for (uint16_t y = 0; y < hut.GetHeight(); ++y) {
    bool inked = false;
    for (uint16_t x = 0; x < hut.GetWidth(); ++x) inked = inked || hut.GetPixel(x, y) == kLetteringInk;
    lines += inked && !inked_above;
    inked_above = inked;
  }
  hut.Unlock();
  EXPECT_EQ(lines, 2);
}

TEST_F(SampleDataFiles, TheHeroScreensExitButtonSaysExitInsteadOfPointingLikeTheNextHeroButton) {
  // Both stand at the right of the hero screen; an arrow on the exit would read as the next hero.
  constexpr uint32_t kLetteringInk = 10;
  const Sprite& exit = cache_->GetICN(ICN::HSBTNS, 2, false);
  int lettering = 0;
  for (int y = 0; y < exit.GetHeight(); ++y)
    for (int x = 0; x < exit.GetWidth(); ++x) lettering += PixelAt(exit, x, y) == kLetteringInk;
  EXPECT_GT(lettering, 20);
}

TEST_F(SampleDataFiles, TheBattleBarFitsTheScreenItsButtonsAreCutFrom) {
  // Auto over settings at the left, the two status halves, skip at the right: one row of 640 x 36. The soft-wait
  // skip and wait buttons, stacked in skip's place, are built from the auto button at half skip's height.
  const Sprite& skip = cache_->GetICN(ICN::TEXTBAR, 0, false);
  for (const uint16_t half : {4, 6, 8, 9})
    EXPECT_EQ(cache_->GetICN(ICN::TEXTBAR, half, false).GetHeight() * 2, skip.GetHeight()) << half;
  EXPECT_EQ(cache_->GetICN(ICN::TEXTBAR, 8, false).GetWidth() + 2 * skip.GetWidth(), 640);
  EXPECT_EQ(cache_->GetICN(ICN::BTN_BATTLE_SKIP, 0, false).GetHeight() * 2, skip.GetHeight());
}

TEST_F(SampleDataFiles, TheSmallSkipAndWaitButtonsShowNothingOfTheAutoButtonTheyAreLaidOver) {
  // The cache covers the auto button's rows 1 to 14 with their signs; below that, its own sign would show as
  // stray white strokes. The signs are white, silver when pressed.
  constexpr uint32_t kWhite = 10, kSilver = 13;
  constexpr int kCoveredRows = 15;
  const struct {
    ICN::icn_t icn;
    const char* name;
  } kButtons[] = {{ICN::BTN_BATTLE_SKIP, "skip"}, {ICN::BTN_BATTLE_WAIT, "wait"}};
  for (const auto& [icn, name] : kButtons)
    for (const uint16_t frame : {0, 1}) {
      const Sprite& button = cache_->GetICN(icn, frame, false);
      int strokes = 0;
      for (int y = kCoveredRows; y < button.GetHeight(); ++y)
        for (int x = 3; x < button.GetWidth() - 3; ++x) {
          const uint32_t p = PixelAt(button, x, y);
          strokes += p == kWhite || p == kSilver;
        }
      EXPECT_EQ(strokes, 0) << name << (frame == 1 ? ", pressed" : "");
    }
}

TEST_F(SampleDataFiles, TileSetsHaveTheirExactLengths) {
  const struct {
    TIL::til_t til;
    size_t tiles;
  } kSets[] = {{TIL::GROUND32, 432}, {TIL::CLOF32, 4}, {TIL::STON, 4}};
  for (const auto& set : kSets) {
    const std::vector<uint8_t> chunk = Chunk(TIL::GetString(set.til));
    ASSERT_EQ(chunk.size(), 6 + set.tiles * 32 * 32) << TIL::GetString(set.til);
    EXPECT_EQ(chunk[0] | chunk[1] << 8, static_cast<int>(set.tiles));
    EXPECT_EQ(cache_->GetTIL(set.til, static_cast<uint16_t>(set.tiles - 1), 0).GetWidth(), 32);
  }
}

TEST_F(SampleDataFiles, EverySoundAndMusicChunkIsThereAndTheTunesConvert) {
  for (int id = 0; id < M82::UNKNOWN; ++id) EXPECT_FALSE(Chunk(M82::GetString(static_cast<M82::m82_t>(id))).empty());
  for (int id = XMI::MIDI0002; id < XMI::kCount; ++id) {
    const auto name = XMI::GetString(static_cast<XMI::xmi_t>(id));
    Xmi xmi;
    ASSERT_TRUE(xmi.Read(Chunk(name))) << name;
    MTrk track;
    track.ImportXmiEVNT(xmi.Evnt());
    const auto& events = track.Events();
    const auto offs =
        std::count_if(events.begin(), events.end(), [](const MidiEvent& e) { return (e.Status() & 0xF0) == 0x80; });
    EXPECT_GT(offs, 32) << name;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Status(), 0xFF) << name << ": the tune ends with the end of track";
  }
}

TEST_F(SampleDataFiles, ExpansionReplacesTheArtifactPicturesButTheBaseKeepsItsOwn) {
  AGG::File expansion;
  ASSERT_TRUE(expansion.Open((dir_->Path() / "data" / "ostrandx.agg").string()));
  std::vector<uint8_t> chunk;
  for (const char* name : {"ARTIFACT.ICN", "X_LOC1.ICN", "X_LOC2.ICN", "X_LOC3.ICN", "MIDI0042.XMI"})
    EXPECT_TRUE(expansion.Read(name, chunk)) << name;
  std::vector<uint8_t> base;
  AGG::File base_file;
  ASSERT_TRUE(base_file.Open((dir_->Path() / "data" / "ostrand.agg").string()));
  ASSERT_TRUE(base_file.Read("ARTIFACT.ICN", base));
  ASSERT_TRUE(expansion.Read("ARTIFACT.ICN", chunk));
  EXPECT_NE(base, chunk);
}

TEST(SampleArchive, SameBytesOnEveryRun) {
  EXPECT_EQ(::SampleData::BuildBaseArchive(), ::SampleData::BuildBaseArchive());
  EXPECT_EQ(::SampleData::BuildExpansionArchive(), ::SampleData::BuildExpansionArchive());
}

TEST(SampleProgramDirectory, KeepsThePlayersFilesAndRewritesItsOwn) {
  TempProgramDir dir;
  const std::string players_cfg = "sound = on\n";
  dir.Write("tarvex.cfg", players_cfg);
  dir.Write("data/ostrandx.agg", "the player's own expansion");

  const auto first = ::SampleData::WriteProgramDirectory(dir.Path());
  EXPECT_EQ(dir.Read("tarvex.cfg"), players_cfg);
  EXPECT_EQ(dir.Read("data/ostrandx.agg"), "the player's own expansion");
  EXPECT_EQ(first.kept.size(), 2u);
  EXPECT_TRUE(fs::is_directory(dir.Path() / "maps"));
  EXPECT_TRUE(::SampleData::isSampleArchive(dir.Path() / "data" / "ostrand.agg"));

  // Its own configuration (the header line) is written again, and a missing archive too.
  fs::remove(dir.Path() / "data" / "ostrandx.agg");
  dir.Write("tarvex.cfg", std::string(::SampleData::kConfigHeader) + "\nstale\n");
  const auto again = ::SampleData::WriteProgramDirectory(dir.Path());
  EXPECT_TRUE(again.kept.empty());
  EXPECT_TRUE(::SampleData::isSampleArchive(dir.Path() / "data" / "ostrandx.agg"));
  EXPECT_EQ(dir.Read("tarvex.cfg"), ::SampleData::SampleConfig());
}

TEST(SampleProgramDirectory, ConfigurationLeavesSoundAndMusicOff) {
  const std::string cfg = ::SampleData::SampleConfig();
  EXPECT_NE(cfg.find("\nsound = off\n"), std::string::npos);
  EXPECT_NE(cfg.find("\nmusic = off\n"), std::string::npos);
  EXPECT_EQ(cfg.rfind(std::string(::SampleData::kConfigHeader), 0), 0u);
}
