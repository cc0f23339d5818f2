#pragma once

#include <SDL_keysym.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "gui/button.h"
#include "gui/list_box.h"
#include "world/file_info.h"

// The rows of the map lists: players, size, name, victory and loss; with the current map's details
// under the rows on full-size screens. A second click on the current row accepts it.
class ScenarioListBox : public Interface::ListBox<Maps::FileInfo> {
 public:
  explicit ScenarioListBox(const Point& origin) : ListBox(origin) {}

  void RedrawItem(const Maps::FileInfo& map, int16_t x, int16_t y, bool current) override;
  void RedrawBackground(const Point& origin) override;
  void HandleCurrentUp() override {}
  void HandleCurrentDown() override {}
  void HandleCurrentClick(Maps::FileInfo&) override { accepted = true; }
  void HandleItemClick(Maps::FileInfo&) override {}
  void HandleItemPressRight(Maps::FileInfo&) override {}

  // The map of the visible row under a screen row; null below the last map.
  const Maps::FileInfo* MapAtRow(int16_t y) const;

  bool accepted = false;
};

// A size button of the map lists: it keeps the maps of exactly its width, or every map for 0.
struct MapSizeFilter {
  uint16_t width;
  Point pos;       // in the full-size chooser
  uint16_t frame;  // of REQUESTS, released; pressed is the next
  SDLKey key;
  const char* header;
  const char* help;
};
// Small, medium, large, extra large, then all.
std::span<const MapSizeFilter> MapSizeFilters();

// The maps sorted by the size filters, with a button each; a filter without maps is refused.
class MapSizeFilterBar {
 public:
  static constexpr std::size_t kCount = 5;

  explicit MapSizeFilterBar(std::vector<Maps::FileInfo> maps);
  // A button a filter at origin plus its place; refused when it would show no map.
  void Place(const Point& origin, std::span<const Point, kCount> places);
  void Redraw() const;
  // The maps the filter keeps; the last filter keeps them all.
  std::vector<Maps::FileInfo>& Content(std::size_t filter);
  std::vector<Maps::FileInfo>& All() { return all_; }
  const SpriteButton& Button(std::size_t filter) const { return buttons_[filter]; }
  // The looks follow the mouse; a click on a button or its key shows its maps in the list, the cursor hidden.
  void QueueEventProcessing(ScenarioListBox& list);

 private:
  std::vector<Maps::FileInfo> all_;
  std::array<std::vector<Maps::FileInfo>, kCount - 1> sized_;
  std::array<SpriteButton, kCount> buttons_;
};

namespace Dialog {
// The list of maps with their size, players and conditions; the chosen map, or none when cancelled.
// Opened only with at least one map.
std::optional<Maps::FileInfo> ScenarioChooser(const std::vector<Maps::FileInfo>& maps);
}  // namespace Dialog

// The help popups of a map's raw victory and loss codes; nothing for a code outside the tables.
void PopupVictoryConditionText(const Maps::FileInfo& map);
void PopupLossConditionText(const Maps::FileInfo& map);
