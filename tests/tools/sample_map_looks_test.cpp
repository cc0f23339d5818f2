#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/surface.h"
#include "interface/adventure_fixture.h"
#include "interface/game_area.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/sample_maps.h"
#include "support/test_screen.h"
#include "world/file_info.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

using Interface::GameArea;

// A tile and the one above it, where tall sprites reach, as the view draws them.
using Picture = std::vector<std::uint32_t>;

constexpr int kTile = 32;

std::uint32_t Packed(const TestScreen::Rgb& p) { return std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b; }

class SampleMapLooks : public AdventureTest {
 protected:
  // Loads a sample map with every colour it offers and opens the view on it.
  void LoadSample(const SampleData::SampleMap& map) {
    const std::string path = (scratch_.Path() / map.file_name).string();
    {
      std::ofstream out(path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(map.bytes.data()), static_cast<std::streamsize>(map.bytes.size()));
    }
    Maps::FileInfo info;
    ASSERT_TRUE(info.ReadHeader(path));
    Settings::Get().GetPlayers().Init(info.kingdom_colors);
    Settings::Get().SetCurrentColor(Color::GetFirst(info.kingdom_colors));
    world.LoadScenario(path);
    StartGame(640, 480);
  }

  // What the view draws of the tile's own objects, alone on a black view.
  static Picture Drawn(const Maps::Tiles& tile) {
    GameArea& area = GameArea::Get();
    const Point mp(static_cast<std::int16_t>(tile.GetIndex() % world.w()),
                   static_cast<std::int16_t>(tile.GetIndex() / world.w()));
    area.SetCenter(mp);
    Surface view(640, 480);
    view.Fill(view.MapRGB(0, 0, 0));
    tile.RedrawBottom(view, false);
    tile.RedrawObjects(view);
    tile.RedrawTop(view, nullptr);
    const int x0 = area.GetTilesOrigin().x + kTile * (mp.x - area.GetTilesRect().x);
    const int y0 = area.GetTilesOrigin().y + kTile * (mp.y - area.GetTilesRect().y) - kTile;
    Picture picture;
    for (int y = y0; y < y0 + 2 * kTile; ++y)
      for (int x = x0; x < x0 + kTile; ++x)
        picture.push_back(
            y < 0 ? 0
                  : Packed(TestScreen::PixelAt(view, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y))));
    return picture;
  }
};

int Differing(const Picture& a, const Picture& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] == b[i] ? 0 : 1;
  return n;
}

// Every kind of object on the sample maps shows a picture of its own: no kind is drawn blank, and no two kinds (by
// the name the game gives them) draw alike, nor nearly alike, anywhere on any map.
TEST_F(SampleMapLooks, NoTwoKindsOfObjectOnTheSampleMapsLookAlike) {
  // Pixels out of the 2048 of a tile and the one above it: less than this is a copy with a touch.
  constexpr int kLeastDifference = 64;
  // What the game shows nothing of: an event is hidden, the coast marks the shore.
  const std::set<std::string> unseen = {MP2::String(MP2::OBJ_EVENT), MP2::String(MP2::OBJ_COAST)};
  // The maps are written as the sample data tool writes them, with no archive read, and played with the expansion's.
  Settings::Get().SetExpansionData(false);
  const std::vector<SampleData::SampleMap> maps = SampleData::BuildSampleMaps();
  Settings::Get().SetExpansionData(true);
  std::map<std::string, std::set<Picture>> kinds;
  std::set<std::string> placed;
  for (const SampleData::SampleMap& map : maps) {
    ASSERT_NO_FATAL_FAILURE(LoadSample(map));
    for (const Maps::Tiles& tile : world.GetAllTiles()) {
      // A hero is drawn by its own code, not by its tile.
      if (tile.GetObject() == MP2::OBJ_ZERO || tile.GetObject() == MP2::OBJ_HEROES) continue;
      placed.insert(MP2::String(tile.GetObject()));
      Picture picture = Drawn(tile);
      if (std::all_of(picture.begin(), picture.end(), [](std::uint32_t p) { return p == 0; })) continue;
      kinds[MP2::String(tile.GetObject())].insert(std::move(picture));
    }
    world.Clear();
  }
  Settings::Get().SetExpansionData(false);
  EXPECT_GE(kinds.size(), 80u);
  for (const std::string& kind : placed)
    EXPECT_TRUE(kinds.contains(kind) || unseen.contains(kind)) << kind << " is on a map and drawn nowhere";
  for (auto a = kinds.begin(); a != kinds.end(); ++a)
    for (auto b = std::next(a); b != kinds.end(); ++b) {
      int least = kTile * kTile * 2;
      for (const Picture& pa : a->second)
        for (const Picture& pb : b->second) least = std::min(least, Differing(pa, pb));
      EXPECT_GE(least, kLeastDifference) << a->first << " and " << b->first;
    }
}

}  // namespace
