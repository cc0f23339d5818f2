#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "gui/button.h"
#include "rules/funds.h"

class Castle;
class CenteredTextOverlay;

// The button of one castle building on a build screen: its picture, name and purchase state, its status line and
// its buy dialog. It never buys: a confirmed purchase answers true and the screen's caller buys.
class BuildingTile {
 public:
  static constexpr std::uint16_t kWidth = 135;
  static constexpr std::uint16_t kHeight = 57;

  // A built building is offered as its next step; one without a further step shows itself built.
  BuildingTile(const Castle& castle, std::uint32_t building);

  // The price of the first row of that building whose races include the race (race 0: the first row of that
  // building); nothing when no row matches.
  static Funds GetCost(std::uint32_t building, std::uint8_t race);
  // The picture of a building in the race's build sprite file.
  static std::uint32_t GetSpriteIndex(std::uint32_t building);
  // The alternative price file: the built-in price list always applies, so nothing is read.
  static void LoadCostTable(const std::string& path);

  std::uint32_t GetBuilding() const { return building_; }
  const Rect& GetArea() const { return area_; }
  // Moves the corner; the size stays.
  void SetPos(std::int16_t x, std::int16_t y);
  bool IsDisabled() const { return disabled_; }
  // One of the six dwellings or their upgrades.
  bool IsDwelling() const;
  const std::string& GetDescription() const { return description_; }
  const char* GetName() const;

  void Redraw() const;
  // The line the status bar shows while the mouse rests on the tile.
  std::string GetStatusText() const;
  void SetStatusMessage(CenteredTextOverlay& status) const;
  // The names of the required buildings not yet built, lowest bit first, joined by ", ".
  std::string GetRequirementsText() const;

  // The current mouse event over the tile; true when the player confirmed a purchase.
  bool QueueEventProcessing() const;
  // With buttons: true when OK was chosen. Without: the popup that stays while the right button is held.
  bool DialogBuyBuilding(bool buttons) const;

 private:
  void RedrawCaptain() const;
  // The building's information box, with an OK button or as the right-press popup.
  void ShowBuiltMessage(bool with_ok) const;

  const Castle& castle_;
  std::uint32_t building_ = 0;
  std::string description_;
  Rect area_{0, 0, kWidth, kHeight};
  bool disabled_ = false;
};

// The OK and CANCEL buttons in the lower corners of a purchase box, in the current interface's look. OK is drawn
// pressed and does nothing while the purchase is refused.
class PurchaseButtons {
 public:
  // The width of a purchase box's texts and price, and the gap between its parts.
  static constexpr std::uint16_t kTextWidth = 245;
  static std::uint16_t Spacing();

  PurchaseButtons(const Rect& box, bool allowed);
  void Redraw();
  // One pass of the box's loop: true for OK or "default ready" while allowed, false for CANCEL or "default exit",
  // nothing otherwise.
  std::optional<bool> QueueEventProcessing();
  // Passes until a choice: true for OK; false for CANCEL or when the events end.
  bool Choose();

 private:
  SpriteButton ok_;
  SpriteButton cancel_;
};
