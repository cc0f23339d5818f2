#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"
#include "gui/button.h"
#include "gui/slider_bar.h"
#include "gui/text_overlay.h"
#include "resources/icn.h"

class Funds;

// The exchange of one resource of the current kingdom's treasury for another. Resources are
// Resource::resource_t bits; a trading post trades as a kingdom with three marketplaces.
namespace Dialog {
// Changes the kingdom's funds by the trades the player makes.
void Marketplace(bool from_trading_post);
}  // namespace Dialog

// The slider's range never exceeds this; larger amounts are traded in steps of the plus button.
inline constexpr std::uint32_t kMaxTradeIndex = 65535;

// Units of source for one unit of target, or gold for one unit of source (target gold) or per unit
// of target (source gold), with that many marketplaces; 0 for a pair that cannot be traded.
std::uint32_t TradeRateForMarkets(std::uint32_t source, std::uint32_t target, std::uint32_t markets);
// The rate of the current kingdom, or of a trading post.
std::uint32_t TradeRate(std::uint32_t source, std::uint32_t target, bool from_trading_post);
// The text under an offer cell: "n/a", "1/<rate>" between two resources, the bare rate with gold.
void TradeRateText(std::string& text, std::uint32_t source, std::uint32_t target, bool from_trading_post);
// The most the held amount of source yields: gold when target is gold, else whole units of target.
std::uint32_t TradeMax(std::uint32_t rate, std::uint32_t held, std::uint32_t target);
// The slider index of a press at offset pixels into the free length of a track for a range.
std::uint32_t TradeIndexAt(int offset, std::uint32_t range, int free_length);

// The middle of the marketplace: the offer for the chosen pair, the quantity slider and its buttons.
class TradeWindowGUI {
 public:
  explicit TradeWindowGUI(const Rect& area);
  TradeWindowGUI(const TradeWindowGUI&) = delete;
  TradeWindowGUI& operator=(const TradeWindowGUI&) = delete;

  // The offer for the pair, or the closing text when nothing can be had.
  void ShowOffer(std::uint32_t source, std::uint32_t target, std::uint32_t max, std::uint32_t held, std::uint32_t buy,
                 std::uint32_t sell, bool from_trading_post);
  void ShowQuantities(std::uint32_t sell, std::uint32_t buy);

  SpriteButton trade_;
  SpriteButton minus_;
  SpriteButton plus_;
  SliderBar slider_;

 private:
  // The closing text, with the buttons pressed and off.
  void ShowNoDeal(const Rect& text_rect);
  // The two resources with the arrow between them and the slider's caption.
  void DrawPair(std::uint32_t source, std::uint32_t target);

  Rect area_;
  Background back_;
  ICN::icn_t icn_;
  TextOverlay sell_text_;
  TextOverlay buy_text_;
};

// The "Your Resources" grid with the amounts held.
void DrawHeldGrid(const Point& origin, const Funds& funds);
void DrawHeldCell(const Surface& sprite, std::int16_t x, std::int16_t y, std::int32_t count);
// The "Available Trades" grid; with rates, each cell shows its rate for the source.
void DrawOfferGrid(const Point& origin, bool with_rates, bool from_trading_post, std::uint32_t source);
void DrawOfferCell(const Surface& sprite, std::int16_t x, std::int16_t y, bool with_rates, std::uint32_t source,
                   std::uint32_t target, bool from_trading_post);
