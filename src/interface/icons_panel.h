#pragma once

#include <cstdint>
#include <vector>

#include "engine/surface.h"
#include "gui/list_box.h"
#include "interface/panel_window.h"

class Castle;
class Heroes;

namespace Interface {
enum icons_t : std::uint8_t { ICON_HEROES = 1, ICON_CASTLES = 2, ICON_ANY = ICON_HEROES | ICON_CASTLES };

// What the hero and the town columns share: the panel's row count and selection marker.
class IconsBar {
 public:
  IconsBar(std::uint8_t& count, const Surface& marker) : count_(count), marker_(marker) {}
  void SetShow(bool show) { show_ = show; }
  bool isShow() const { return show_; }

 protected:
  std::uint8_t& count_;
  const Surface& marker_;
  bool show_ = true;
};

// One column of icons over a kingdom's list. The kingdom's vector may change behind the column's
// back (computer turns, visits), so the column keeps its own copy, taken again and clamped before
// each use.
template <typename T>
class IconsColumn : public ListBox<T*>, public IconsBar {
 public:
  IconsColumn(std::uint8_t& count, const Surface& marker) : IconsBar(count, marker) {}
  void SetPos(std::int16_t x, std::int16_t y);
  // The kingdom's list again, with no selection and the first item on top.
  void Reset();
  // The kingdom's list again, keeping the selection and the top where they still fit.
  void Refresh();
  bool HasSelection() const { return this->content_ != nullptr && this->current_.has_value(); }
  void ClearSelection() { this->current_.reset(); }
  void Select(T* item);
  T* Selected() { return HasSelection() ? (*this->content_)[*this->current_] : nullptr; }
  void RedrawBackground(const Point& origin) override;
  // Makes the selected item visible.
  void ShowSelected();

 protected:
  void RedrawMarker(std::int16_t x, std::int16_t y, bool current);
  std::vector<T*> items_;
};

class HeroesIcons final : public IconsColumn<Heroes> {
 public:
  using IconsColumn::IconsColumn;
  void RedrawItem(Heroes* const& item, std::int16_t x, std::int16_t y, bool current) override;
  void HandleCurrentUp() override;
  void HandleCurrentDown() override;
  void HandleCurrentClick(Heroes*& item) override;
  void HandleItemClick(Heroes*& item) override;
  void HandleItemPressRight(Heroes*& item) override;
};

class CastleIcons final : public IconsColumn<Castle> {
 public:
  using IconsColumn::IconsColumn;
  void RedrawItem(Castle* const& item, std::int16_t x, std::int16_t y, bool current) override;
  void HandleCurrentUp() override;
  void HandleCurrentDown() override;
  void HandleCurrentClick(Castle*& item) override;
  void HandleItemClick(Castle*& item) override;
  void HandleItemPressRight(Castle*& item) override;
};

// The hero and town columns of the adventure screen.
class IconsPanel : public PanelWindow {
 public:
  static IconsPanel& Get();

  // Rows of icons; the panel is 32 pixels high per row.
  void SetCount(std::uint8_t count);
  std::uint8_t GetCount() const { return count_; }
  void SetPos(std::int16_t x, std::int16_t y);
  void Redraw();
  void RedrawIcons(std::uint8_t kind);
  void QueueEventProcessing();
  void Select(Heroes* hero);
  void Select(Castle* castle);
  bool IsSelected(std::uint8_t kind) const;
  void ResetIcons(std::uint8_t kind);
  void ShowIcons(std::uint8_t kind);
  void HideIcons(std::uint8_t kind);
  void SetCurrentVisible();

 private:
  IconsPanel();

  std::uint8_t count_ = 4;
  Surface marker_;
  CastleIcons castle_icons_;
  HeroesIcons heroes_icons_;
};

// One icon: the hero's portrait between its move and mana bars, with the boat, guardian and
// sleeper marks; the town's picture by race, with the mark of a building bought today.
void RedrawHeroesIcon(const Heroes& hero, std::int16_t x, std::int16_t y);
void RedrawCastleIcon(const Castle& castle, std::int16_t x, std::int16_t y);
}  // namespace Interface
