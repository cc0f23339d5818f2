#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "rules/artifact.h"
#include "sample_data/art_catalogue.h"
#include "sample_data/canvas.h"

namespace {

using SampleData::Canvas;

Canvas Painted(std::string_view file, int sprite) {
  const SampleData::SpriteFileSpec spec = SampleData::FindSpriteFile(file);
  return spec.paint(spec, sprite).canvas;
}

// Where a file keeps each artifact's picture, by the game's own sprite numbers.
struct ArtifactPictures {
  std::string_view file;
  uint8_t (Artifact::*sprite)() const;
};

constexpr ArtifactPictures kLarge = {"ARTIFACT", &Artifact::GetIndexSprite};
constexpr ArtifactPictures kOthers[] = {
    {"ARTFX", &Artifact::GetIndexSpriteFX},
    {"OBJNARTI", &Artifact::GetIndexSpriteMap},
};

std::vector<Canvas> PicturesOf(const ArtifactPictures& pictures) {
  std::vector<Canvas> all;
  for (uint8_t id = 0; id < Artifact::UNKNOWN; ++id)
    all.push_back(Painted(pictures.file, (Artifact(id).*pictures.sprite)()));
  return all;
}

std::set<Canvas::Pixel> ColoursOf(const Canvas& c) {
  std::set<Canvas::Pixel> colours;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) colours.insert(c.At(x, y));
  return colours;
}

// The colours that every artifact's picture in a file has: the slot, its frame and the name, or the glow and
// the plinth on the map. What is left tells one artifact from another.
std::set<Canvas::Pixel> SharedColours(const std::vector<Canvas>& pictures) {
  std::set<Canvas::Pixel> shared = ColoursOf(pictures.front());
  for (const Canvas& c : pictures) {
    std::set<Canvas::Pixel> both;
    std::ranges::set_intersection(shared, ColoursOf(c), std::inserter(both, both.begin()));
    shared = std::move(both);
  }
  return shared;
}

// The colour that covers most of a picture once the shared ones are set aside.
Canvas::Pixel OwnColour(const Canvas& c, const std::set<Canvas::Pixel>& shared) {
  std::map<Canvas::Pixel, int> area;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (!shared.contains(c.At(x, y))) ++area[c.At(x, y)];
  if (area.empty()) return Canvas::kClear;
  return std::ranges::max_element(area, {}, [](const auto& entry) { return entry.second; })->first;
}

// How much of each cell of a coarse grid, laid over the box round a colour's pixels, that colour covers: the
// colour's outline whatever the picture's size.
constexpr int kGrid = 4;
using Outline = std::array<double, kGrid * kGrid>;

Outline OutlineOf(const Canvas& c, Canvas::Pixel colour) {
  int left = c.Width(), top = c.Height(), right = 0, bottom = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.At(x, y) == colour) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
  Outline covered{}, cells{};
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const int cell = (y - top) * kGrid / (bottom - top) * kGrid + (x - left) * kGrid / (right - left);
      cells[cell] += 1;
      covered[cell] += c.At(x, y) == colour ? 1 : 0;
    }
  for (int i = 0; i < kGrid * kGrid; ++i) covered[i] = cells[i] > 0 ? covered[i] / cells[i] : 0;
  return covered;
}

// 1 for the same outline, less the more they differ: the overlap of the two over their union.
double Likeness(const Outline& a, const Outline& b) {
  double overlap = 0, either = 0;
  for (int i = 0; i < kGrid * kGrid; ++i) {
    overlap += std::min(a[i], b[i]);
    either += std::max(a[i], b[i]);
  }
  return either > 0 ? overlap / either : 0;
}

TEST(ArtifactLooks, EveryPictureOfAnArtifactShowsTheColourAndShapeOfItsLargePicture) {
  // A player learns an artifact by its picture in a hero's slots and in the message that finds it; the same
  // artifact in the small slots and lying on the map is the same thing in the same colour, only smaller.
  // The same drawing at another size scores 0.8 and more here, a book against a gem below 0.5.
  constexpr double kSameOutline = 0.7;
  const std::vector<Canvas> large = PicturesOf(kLarge);
  const std::set<Canvas::Pixel> large_shared = SharedColours(large);
  std::vector<Canvas::Pixel> colours;
  for (uint8_t id = 0; id < Artifact::UNKNOWN; ++id) {
    colours.push_back(OwnColour(large[id], large_shared));
    EXPECT_NE(colours.back(), Canvas::kClear) << Artifact(id).GetName() << " has no colour of its own";
  }
  for (const ArtifactPictures& pictures : kOthers) {
    const std::vector<Canvas> others = PicturesOf(pictures);
    const std::set<Canvas::Pixel> shared = SharedColours(others);
    for (uint8_t id = 0; id < Artifact::UNKNOWN; ++id) {
      const Canvas::Pixel own = OwnColour(others[id], shared);
      EXPECT_EQ(own, colours[id]) << Artifact(id).GetName() << " in " << pictures.file;
      EXPECT_GE(Likeness(OutlineOf(others[id], own), OutlineOf(large[id], colours[id])), kSameOutline)
          << Artifact(id).GetName() << " in " << pictures.file;
    }
  }
}

TEST(ArtifactLooks, EveryNameKeepsInsideItsSlot) {
  // A name wider than the slot was cut at both sides ("rmored Gauntlet"): each name now keeps clear of the slot's
  // frame, so the two columns of each side are those of the empty slot.
  constexpr int kEdge = 2;
  const Canvas empty = Painted(kLarge.file, 0);
  const std::vector<Canvas> large = PicturesOf(kLarge);
  for (uint8_t id = 0; id < Artifact::UNKNOWN; ++id) {
    int spilt = 0;
    for (int y = 0; y < empty.Height(); ++y)
      for (int i = 0; i < kEdge; ++i)
        for (const int x : {i, empty.Width() - 1 - i}) spilt += large[id].At(x, y) != empty.At(x, y);
    EXPECT_EQ(spilt, 0) << Artifact(id).GetName();
  }
}

TEST(ArtifactLooks, EveryNameStandsClearOfItsPicture) {
  // Names sat so high that their tall letters met the picture's lowest row. The picture keeps the rows above the
  // lowest 22, the name those below; what differs from the empty slot is ink, and no ink of the name may touch the
  // picture's, not even at a corner.
  constexpr int kLabelRows = 22;
  const Canvas empty = Painted(kLarge.file, 0);
  const int label_top = empty.Height() - kLabelRows;
  const std::vector<Canvas> large = PicturesOf(kLarge);
  for (uint8_t id = 0; id < Artifact::UNKNOWN; ++id) {
    const Canvas& c = large[id];
    const auto inked = [&](int x, int y) { return x >= 0 && x < c.Width() && c.At(x, y) != empty.At(x, y); };
    int touching = 0;
    for (int x = 0; x < c.Width(); ++x)
      for (int dx = -1; dx <= 1; ++dx) touching += inked(x, label_top) && inked(x + dx, label_top - 1);
    EXPECT_EQ(touching, 0) << Artifact(id).GetName();
  }
}

}  // namespace
