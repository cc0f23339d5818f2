// The fourteen sprite files that the archives lack, built from other sprites.

#include <array>
#include <utility>

#include "engine/geometry.h"
#include "resources/agg.h"

namespace AGG {
namespace {

struct Recolor {
  uint8_t from;
  uint8_t to;
};

// A part of sprite (index + plus) of a file, blitted onto the sprite being built.
struct Overlay {
  ICN::icn_t icn;
  uint16_t plus;
  Rect part;
  int16_t dx, dy;
};

// The yellow fonts: the light and the dark shades of the glyphs.
constexpr std::array<Recolor, 11> kYellowFont = {{
    {10, 218},
    {11, 218},
    {12, 218},
    {13, 218},
    {14, 219},
    {15, 219},
    {16, 219},
    {17, 219},
    {18, 219},
    {19, 219},
    {20, 219},
}};
constexpr std::array<Recolor, 3> kRouteLater = {{{85, 176}, {92, 183}, {96, 187}}};
constexpr std::array<Recolor, 3> kTreasureFlash = {{{10, 0}, {194, 214}, {100, 218}}};

// clang-format off
constexpr std::array<Overlay, 2> kSkipButton = {{
    // file        plus  part                  at
    {ICN::SYSTEM,   11, Rect(3, 8, 43, 14),   3, 1},
    {ICN::TEXTBAR,   0, Rect(3, 8, 43, 14),   3, 0},
}};
constexpr std::array<Overlay, 1> kWaitButton = {{
    {ICN::SYSTEM,   11, Rect(3, 8, 43, 14),   3, 1},
}};
constexpr std::array<Overlay, 2> kWellButton = {{
    {ICN::SYSTEM,   11, Rect(10, 6, 52, 14),  6, 2},
    {ICN::RECRUIT,   4, Rect(12, 6, 50, 12),  7, 3},
}};
constexpr std::array<Overlay, 1> kScenarioConfigButton = {{
    {ICN::BTNDCCFG,  4, Rect(30, 20, 80, 16), 8, 5},
}};
constexpr std::array<Overlay, 11> kBattleOnlyButton = {{
    {ICN::SYSTEM,   11, Rect(10, 6, 55, 14), 15, 13},
    {ICN::SYSTEM,   11, Rect(10, 6, 55, 14), 70, 13},
    {ICN::SYSTEM,   11, Rect(10, 6, 55, 14), 42, 28},
    {ICN::BTNCMPGN,  0, Rect(41, 28, 28, 14), 30, 13},
    {ICN::BTNNEWGM,  0, Rect(25, 13, 13, 14), 57, 13},
    {ICN::BTNNEWGM,  0, Rect(25, 13, 13, 14), 70, 13},
    {ICN::BTNNEWGM,  6, Rect(97, 21, 13, 14), 83, 13},
    {ICN::BTNNEWGM,  6, Rect(86, 21, 13, 14), 96, 13},
    {ICN::BTNDCCFG,  4, Rect(44, 21, 31, 14), 40, 28},
    {ICN::BTNHOTST,  0, Rect(47, 21, 13, 13), 71, 28},
    {ICN::BTNHOTST,  0, Rect(72, 21, 13, 13), 84, 28},
}};

// Sprite counts of the generated files, from ROUTE_LATER on.
constexpr std::array<uint16_t, ICN::UNKNOWN - ICN::kFirstGenerated> kCounts = {
    145, 8, 8, 8, 2, 2, 96, 96, 2, 2, 2, 2, 2, 1,
};
// The source frames of the animated objects and the palette indexes that their frames cycle.
constexpr std::array<uint16_t, 3> kStonelithsFrames = {116, 119, 122};  // of OBJNMUL2
constexpr uint8_t  kStonelithsGlow      = 238;
constexpr uint16_t kFountainFrame       = 15;   // of OBJNMUL2
constexpr uint8_t  kFountainFirstColour = 232, kFountainLastColour = 239;
constexpr uint16_t kTreasureChestFrame  = 19;   // of OBJNRSRC
constexpr uint16_t kTreasureFlashFrame  = 1;
// The first source frame of each generated button, added to its own frame.
constexpr uint16_t kBattleButtonBase    = 4;    // of TEXTBAR
constexpr uint16_t kWaitIconBase        = 8;    // of ADVBTNS
constexpr Rect     kWaitIconPart{5, 4, 28, 28};
constexpr int16_t  kWaitIconTop         = 2;
constexpr uint16_t kScenarioConfigBase  = 11;   // of SYSTEM
constexpr uint16_t kBattleOnlyBase      = 2;    // of BTNNEWGM
constexpr uint16_t kBoatMarkBase        = 28;   // of ADVMCO, halved
// clang-format on

void ApplyRecolor(Sprite& sprite, std::span<const Recolor> recolor) {
  for (const Recolor& change : recolor) sprite.ChangeColorIndex(change.from, change.to);
}

// One sprite of a generated button or mark: a sprite of another file with parts of others drawn over it.
void BuildButton(Cache& cache, ICN::icn_t icn, Sprite& sprite, uint16_t index) {
  auto overlay = [&](std::span<const Overlay> parts) {
    for (const Overlay& part : parts)
      sprite.Blit(cache.GetICN(part.icn, index + part.plus, false), part.part, part.dx, part.dy);
  };
  switch (icn) {
    case ICN::BTN_BATTLE_SKIP:
      cache.LoadICNSprite(sprite, ICN::TEXTBAR, index + kBattleButtonBase, false);
      overlay(kSkipButton);
      break;
    case ICN::BTN_BATTLE_WAIT: {
      cache.LoadICNSprite(sprite, ICN::TEXTBAR, index + kBattleButtonBase, false);
      overlay(kWaitButton);
      Surface icon(kWaitIconPart.w, kWaitIconPart.h, false);
      icon.Blit(cache.GetICN(ICN::ADVBTNS, index + kWaitIconBase, false), kWaitIconPart, 0, 0);
      Surface half;
      Surface::ScaleMinifyByTwo(half, icon, false);
      sprite.Blit(half, int16_t((sprite.GetWidth() - half.GetWidth()) / 2), kWaitIconTop);
      break;
    }
    case ICN::BTN_WELL_MAX:
      cache.LoadICNSprite(sprite, ICN::WELLXTRA, index, false);
      overlay(kWellButton);
      break;
    case ICN::BTN_SCENARIO_CONFIG:
      cache.LoadICNSprite(sprite, ICN::SYSTEM, index + kScenarioConfigBase, false);
      overlay(kScenarioConfigButton);
      break;
    case ICN::BTN_BATTLE_ONLY:
      cache.LoadICNSprite(sprite, ICN::BTNNEWGM, index + kBattleOnlyBase, false);
      overlay(kBattleOnlyButton);
      break;
    case ICN::BOAT_MARK: {
      cache.LoadICNSprite(sprite, ICN::ADVMCO, index + kBoatMarkBase, false);
      Surface half;
      Surface::ScaleMinifyByTwo(half, sprite, false);
      sprite.Swap(half);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void Cache::BuildGeneratedICN(ICN::icn_t icn, uint16_t index, bool reflect) {
  icn_cache_t& row = icn_cache_[icn];
  if (!row.normal) MakeArrays(row, kCounts[icn - ICN::kFirstGenerated]);
  Sprite* sprites = reflect ? row.mirrored.get() : row.normal.get();
  const uint16_t count = row.count;

  // Decoded unmirrored whatever reflect asks: a mirrored request gets the same picture.
  auto whole = [&](ICN::icn_t source, auto&& finish) {
    for (uint16_t j = 0; j < count; ++j) {
      LoadICNSprite(sprites[j], source, j, false);
      finish(sprites[j], j);
    }
  };
  auto from_one = [&](ICN::icn_t source, uint16_t source_index, auto&& finish) {
    for (uint16_t j = 0; j < count; ++j) {
      LoadICNSprite(sprites[j], source, source_index, false);
      finish(sprites[j], j);
    }
  };
  switch (icn) {
    case ICN::ROUTE_LATER:
      whole(ICN::ROUTE, [](Sprite& sprite, uint16_t) { ApplyRecolor(sprite, kRouteLater); });
      return;
    case ICN::STONELITHS1:
    case ICN::STONELITHS2:
    case ICN::STONELITHS3: {
      const bool slow = icn == ICN::STONELITHS1;
      from_one(ICN::OBJNMUL2, kStonelithsFrames[icn - ICN::STONELITHS1], [slow](Sprite& sprite, uint16_t j) {
        sprite.ChangeColorIndex(kStonelithsGlow, kStonelithsGlow + (slow ? j / 2 : j));
      });
      return;
    }
    case ICN::FOUNTAIN:
      from_one(ICN::OBJNMUL2, kFountainFrame, [](Sprite& sprite, uint16_t j) {
        for (uint32_t k = kFountainFirstColour; k <= kFountainLastColour; ++k) sprite.ChangeColorIndex(k, k - j);
      });
      return;
    case ICN::TREASURE_CHEST:
      from_one(ICN::OBJNRSRC, kTreasureChestFrame, [](Sprite& sprite, uint16_t j) {
        if (j == kTreasureFlashFrame) ApplyRecolor(sprite, kTreasureFlash);
      });
      return;
    case ICN::FONT_YELLOW:
    case ICN::SMALFONT_YELLOW:
      whole(icn == ICN::FONT_YELLOW ? ICN::FONT : ICN::SMALFONT,
            [](Sprite& sprite, uint16_t) { ApplyRecolor(sprite, kYellowFont); });
      return;
    default:
      break;
  }

  if (index < count) BuildButton(*this, icn, sprites[index], index);
}

}  // namespace AGG
