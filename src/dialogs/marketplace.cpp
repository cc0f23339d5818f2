/*
 * Lets the current kingdom swap one resource for another, at rates that improve with the number of
 * its marketplaces or are fixed for a trading post. MarketplaceDialog owns the window, the chosen
 * pair and the quantities; TradeWindowGUI draws the offer between the grids and holds the buttons
 * and slider that the dialog polls. A click on each grid picks a source and a target, which yields
 * a rate, a maximum and a fresh offer; buttons, wheel and track then change the quantities until
 * the trade is made. The free functions reckon rates and limits and draw the grid cells.
 * Quantities count units of one side and derive the other from the rate, with gold as the special
 * case throughout.
 */
#include "dialogs/marketplace.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/funds.h"
#include "world/world.h"

namespace {
// Rates depend on the classes of the two resources, not on the resources themselves.
enum trade_class_t : uint8_t { COMMON, RARE, GOLD_CLASS };

// A trading post trades at the rates of three marketplaces, whatever the kingdom owns.
constexpr uint32_t kTradingPostMarkets = 3;
constexpr size_t kMarketColumns = 9;  // nine marketplaces and more trade alike

// clang-format off
struct RateRow { trade_class_t from; trade_class_t to; std::array<uint32_t, kMarketColumns> rates; };
// A rate has two meanings. Into gold it is the gold paid for one unit sold; otherwise it is the
// units given for one unit bought. With three marketplaces (the third column) one wood brings 50
// gold, one gem costs 10 wood, and one wood costs 1250 gold. Gold for gold has no row.
constexpr std::array<RateRow, 8> kRates{{
    {COMMON,     COMMON,     {  10,    7,    5,    4,    4,    3,    3,    3,    2}},
    {COMMON,     RARE,       {  20,   14,   10,    8,    7,    6,    5,    5,    4}},
    {RARE,       COMMON,     {   5,    4,    3,    2,    2,    2,    2,    2,    1}},
    {RARE,       RARE,       {  10,    7,    5,    4,    4,    3,    3,    3,    2}},
    {COMMON,     GOLD_CLASS, {  25,   37,   50,   62,   74,   87,  100,  112,  124}},
    {RARE,       GOLD_CLASS, {  50,   74,  100,  124,  149,  175,  200,  224,  249}},
    {GOLD_CLASS, COMMON,     {2500, 1667, 1250, 1000,  834,  715,  625,  556,  500}},
    {GOLD_CLASS, RARE,       {5000, 3334, 2500, 2000, 1667, 1429, 1250, 1112, 1000}},
}};

// The grid cells from the origin, for wood, mercury, ore, sulfur, crystal, gems and gold.
constexpr std::array<uint32_t, 7> kGridKinds{Resource::WOOD, Resource::MERCURY, Resource::ORE, Resource::SULFUR,
                                             Resource::CRYSTAL, Resource::GEMS, Resource::GOLD};
// Index k means the same resource here, in kGridKinds and in the sprites. Cells of 34 pixels at
// steps of 37 leave gaps of 3; gold stands alone under the middle column.
constexpr std::array<Point, 7> kGridCells{{{0, 0}, {37, 0}, {74, 0}, {0, 37}, {37, 37}, {74, 37}, {37, 74}}};
constexpr uint16_t kCellSize      = 34;
constexpr int16_t  kCellTextY     = 21;
// Cell k uses frame 7 + k, so the seven cells take frames 7 to 13.
constexpr uint16_t kFirstCellFrame = 7;
// The last column's offset plus a cell: 74 + 34.
constexpr uint16_t kGridWidth     = 108;
constexpr int16_t  kGridTitleAbove = 15;
constexpr Point    kHeldGrid{0, 190};
constexpr Point    kOfferGrid{138, 190};
constexpr uint16_t kFrameHeight   = 260;
constexpr int16_t  kSelectionInset = 2;    // the selection frame's corner from its cell's

// The gap between 6 and 14 is taken by the grid cells, see kFirstCellFrame.
enum tradpost_frame_t : uint16_t {
  TRADE_ARROW = 0, TRADE_TRACK = 1, TRADE_THUMB = 2, TRADE_MINUS = 3, TRADE_MINUS_PRESSED = 4, TRADE_PLUS = 5,
  TRADE_PLUS_PRESSED = 6, TRADE_SELECTION = 14, TRADE_BUTTON = 15, TRADE_BUTTON_PRESSED = 16, TRADE_EXIT = 17,
  TRADE_EXIT_PRESSED = 18,
};
constexpr int16_t  kTextY          = 30;
constexpr uint16_t kTextHeight     = 100;
constexpr int16_t  kBackAbove      = 15;
constexpr int16_t  kBackMargin     = 5;    // left and right of the trade area
constexpr int16_t  kTrackLeft      = 2;    // the track picture from the centred position
constexpr uint16_t kBackHeight     = 160;
constexpr int16_t  kPictureSide    = 70;   // the resources' centres from the middle
constexpr int16_t  kPictureBottom  = 115;
constexpr int16_t  kArrowY         = 90;
constexpr int16_t  kQtyY           = 110;
constexpr int16_t  kQuantitiesY    = 116;
constexpr int16_t  kTrackY         = 128;
constexpr Point    kSliderTrack{22, 132};  // x from the centred track
constexpr uint16_t kSliderWidth    = 188;
constexpr uint16_t kSliderHeight   = 10;
constexpr Point    kMinusPos{11, 129};
constexpr Point    kPlusPos{220, 129};
constexpr int16_t  kTradeButtonY   = 150;
// clang-format on

std::optional<trade_class_t> ClassOf(uint32_t kind) {
  switch (kind) {
    case Resource::WOOD:
    case Resource::ORE:
      return COMMON;
    case Resource::MERCURY:
    case Resource::SULFUR:
    case Resource::CRYSTAL:
    case Resource::GEMS:
      return RARE;
    case Resource::GOLD:
      return GOLD_CLASS;
    // Anything that is not a single tradable resource, such as Resource::UNKNOWN, has no class and
    // so ends up with a rate of 0.
    default:
      return std::nullopt;
  }
}

ICN::icn_t TradeIcn() { return Settings::Get().ExtGameEvilInterface() ? ICN::TRADPOSE : ICN::TRADPOST; }

std::string OfferText(uint32_t source, uint32_t target, uint32_t rate) {
  // Follows the two meanings of a rate: into gold the count is what the player receives, otherwise
  // it is what the player pays. The first text has no place for the target's name, so that
  // replacement finds nothing.
  std::string text = target == Resource::GOLD
                         ? _("I can offer you %{count} for 1 unit of %{resfrom}.")
                         : _("I can offer you 1 unit of %{resto} for %{count} units of %{resfrom}.");
  String::Replace(text, "%{count}", std::to_string(rate));
  String::Replace(text, "%{resfrom}", Resource::String(source));
  String::Replace(text, "%{resto}", Resource::String(target));
  return text;
}

void DrawCellText(const std::string& text, int16_t x, int16_t y) {
  const TextItem item(text, Font::SMALL);
  item.Blit(int16_t(x + (kCellSize - item.GetWidth()) / 2), int16_t(y + kCellTextY));
}

Point CellAt(const Point& grid, size_t k) {
  return Point(int16_t(grid.x + kGridCells[k].x), int16_t(grid.y + kGridCells[k].y));
}

void DrawGridTitle(const char* title, const Point& origin) {
  const TextItem item(title, Font::SMALL);
  item.Blit(int16_t(origin.x + (kGridWidth - item.GetWidth()) / 2), int16_t(origin.y - kGridTitleAbove));
}
}  // namespace

// A result of 0 means that there is no trade: the same resource twice, no marketplace, or a kind
// without a class. Callers must test for it before dividing.
std::uint32_t TradeRateForMarkets(std::uint32_t source, std::uint32_t target, std::uint32_t markets) {
  const auto from = ClassOf(source);
  const auto to = ClassOf(target);
  if (source == target || markets == 0 || !from || !to) return 0;
  // One marketplace reads column 0, nine or more read column 8. The test for 0 above keeps the
  // subtraction from wrapping around.
  const size_t column = std::min<size_t>(markets, kMarketColumns) - 1;
  for (const RateRow& row : kRates)
    if (row.from == *from && row.to == *to) return row.rates[column];
  return 0;
}

std::uint32_t TradeRate(std::uint32_t source, std::uint32_t target, bool from_trading_post) {
  // Asks for the kingdom whose turn it is, so the rate belongs to the current player.
  const uint32_t markets = from_trading_post ? kTradingPostMarkets : world.GetCurrentKingdom().CountMarketplaces();
  return TradeRateForMarkets(source, target, markets);
}

void TradeRateText(std::string& text, std::uint32_t source, std::uint32_t target, bool from_trading_post) {
  if (source == target) {
    text = _("n/a");
    return;
  }
  const std::string rate = std::to_string(TradeRate(source, target, from_trading_post));
  // With gold on either side the bare number is shown, for example 2500; otherwise a fraction,
  // where 1/10 means one unit for ten.
  text = source == Resource::GOLD || target == Resource::GOLD ? rate : "1/" + rate;
}

// The most that can be received, in units of the target. 20 wood at 50 gold give 1000; 25 wood at
// 10 for a gem give 2, as the division drops the remainder of 5. The product is formed in 64 bits
// because a large stock times its rate can pass 32 bits, and is then cut to INT32_MAX.
std::uint32_t TradeMax(std::uint32_t rate, std::uint32_t held, std::uint32_t target) {
  if (rate == 0) return 0;
  // Held amounts are 31-bit counters; the gold they bring must fit a counter too.
  const uint64_t max = target == Resource::GOLD ? uint64_t(rate) * held : held / rate;
  return uint32_t(std::min<uint64_t>(max, INT32_MAX));
}

// Turns a distance along the track into a quantity: offset 85 of a free length of 170 with a range
// of 50 gives 25. Positions before the start give 0, positions past the end give the range.
std::uint32_t TradeIndexAt(int offset, std::uint32_t range, int free_length) {
  if (free_length <= 0 || offset <= 0) return 0;
  // Multiplied before dividing, to keep the precision, and in 64 bits, so that a large range
  // cannot overflow.
  const uint64_t index = uint64_t(offset) * range / uint64_t(free_length);
  return uint32_t(std::min<uint64_t>(index, range));
}

TradeWindowGUI::TradeWindowGUI(const Rect& area)
    : area_(area),
      back_(int16_t(area.x - kBackMargin), int16_t(area.y + kBackAbove), uint16_t(area.w + 2 * kBackMargin),
            kBackHeight),
      icn_(TradeIcn()) {
  const uint16_t exit_width = AGG::GetICN(icn_, TRADE_EXIT).GetWidth();
  // Centred by the width of the exit picture, which gives this button the same left edge as the
  // dialog's exit button below it.
  trade_ = SpriteButton(int16_t(area.x + (area.w - exit_width) / 2), int16_t(area.y + kTradeButtonY), icn_,
                        TRADE_BUTTON, TRADE_BUTTON_PRESSED);
  minus_ = SpriteButton(int16_t(area.x + kMinusPos.x), int16_t(area.y + kMinusPos.y), icn_, TRADE_MINUS,
                        TRADE_MINUS_PRESSED);
  plus_ =
      SpriteButton(int16_t(area.x + kPlusPos.x), int16_t(area.y + kPlusPos.y), icn_, TRADE_PLUS, TRADE_PLUS_PRESSED);
  // Without an offer there is nothing to trade; the dialog skips controls whose button is disabled
  // until ShowOffer enables them.
  for (SpriteButton* button : {&trade_, &minus_, &plus_}) button->SetDisabled(true);
  const uint16_t track_width = AGG::GetICN(icn_, TRADE_TRACK).GetWidth();
  slider_.SetSprite(AGG::GetICN(icn_, TRADE_THUMB));
  slider_.SetVertical(0);
  slider_.SetArea(int16_t(area.x + (area.w - track_width) / 2 + kSliderTrack.x), int16_t(area.y + kSliderTrack.y),
                  kSliderWidth, kSliderHeight);
  // Saved before the greeting is drawn, so that the first Restore wipes the greeting away.
  // Whatever should stay under the offers has to be on the screen by now.
  back_.Save();
  TextBlock(_("Please inspect our fine wares. If you feel like offering a trade, click on the items you wish to "
              "trade with and for."),
            Font::NORMAL, Rect(area.x, int16_t(area.y + kTextY), area.w, kTextHeight));
  sell_text_.SetFont(Font::SMALL);
  buy_text_.SetFont(Font::SMALL);
}

// Redraws the trade area from its saved background for a new pair. Note the order of the
// quantities: buy comes before sell here, but after it in ShowQuantities.
void TradeWindowGUI::ShowOffer(std::uint32_t source, std::uint32_t target, std::uint32_t max, std::uint32_t held,
                               std::uint32_t buy, std::uint32_t sell, bool from_trading_post) {
  Cursor::Get().Hide();
  // The moving parts are hidden before the background returns, so nothing that hiding them puts
  // back can land on the restored area.
  slider_.Hide();
  sell_text_.Hide();
  buy_text_.Hide();
  back_.Restore();
  const Rect text_rect(area_.x, int16_t(area_.y + kTextY), area_.w, kTextHeight);
  // No deal for the same resource twice, or when the stock does not pay for one unit: 5 wood at a
  // rate of 10 give a maximum of 0. A sale for gold passes even with a maximum of 0, and its
  // slider then has an empty range.
  if (source == target || (max == 0 && target != Resource::GOLD)) {
    ShowNoDeal(text_rect);
  } else {
    Display& display = Display::Get();
    const Sprite& track = AGG::GetICN(icn_, TRADE_TRACK);
    display.Blit(track, int16_t(area_.x + (area_.w - track.GetWidth()) / 2 - kTrackLeft), int16_t(area_.y + kTrackY));
    // The slider counts units sold when the target is gold, and units bought otherwise; hence the
    // stock in one case and the maximum in the other. The cap is applied before the value is
    // narrowed to 16 bits.
    slider_.SetRange(0, uint16_t(std::min(target == Resource::GOLD ? held : max, kMaxTradeIndex)));
    slider_.Show();
    TextBlock(OfferText(source, target, TradeRate(source, target, from_trading_post)), Font::NORMAL, text_rect);
    DrawPair(source, target);
    for (SpriteButton* button : {&trade_, &minus_, &plus_}) {
      button->SetDisabled(false);
      // Released as well as enabled, so that a button does not come back looking pressed after the
      // previous offer.
      button->Release();
      button->Redraw();
    }
    ShowQuantities(sell, buy);
  }
  Cursor::Get().Show();
  Display::Get().Flip();
}

void TradeWindowGUI::ShowNoDeal(const Rect& text_rect) {
  TextBlock(_("You have received quite a bargain. I expect to make no profit on the deal. Can I interest you in "
              "any of my other wares?"),
            Font::NORMAL, text_rect);
  // This also switches off the slider and the wheel, since the dialog asks the minus and plus
  // buttons before it uses them.
  for (SpriteButton* button : {&trade_, &minus_, &plus_}) button->Disable();
}

void TradeWindowGUI::DrawPair(std::uint32_t source, std::uint32_t target) {
  Display& display = Display::Get();
  const int16_t middle = int16_t(area_.x + area_.w / 2);
  const Sprite& from = AGG::GetICN(ICN::RESOURCE, Resource::GetIndexSprite(source));
  const Sprite& to = AGG::GetICN(ICN::RESOURCE, Resource::GetIndexSprite(target));
  // Both pictures are centred 70 pixels from the middle and stand on a common bottom line, so
  // sprites of different heights line up at their feet.
  display.Blit(from, int16_t(middle - kPictureSide - from.GetWidth() / 2),
               int16_t(area_.y + kPictureBottom - from.GetHeight()));
  display.Blit(to, int16_t(middle + kPictureSide - to.GetWidth() / 2),
               int16_t(area_.y + kPictureBottom - to.GetHeight()));
  const Sprite& arrow = AGG::GetICN(icn_, TRADE_ARROW);
  display.Blit(arrow, int16_t(middle - arrow.GetWidth() / 2), int16_t(area_.y + kArrowY));
  const TextItem qty(_("Qty to trade"), Font::SMALL);
  qty.Blit(int16_t(middle - qty.GetWidth() / 2), int16_t(area_.y + kQtyY));
}

void TradeWindowGUI::ShowQuantities(std::uint32_t sell, std::uint32_t buy) {
  const int16_t middle = int16_t(area_.x + area_.w / 2);
  const int16_t y = int16_t(area_.y + kQuantitiesY);
  // The sold amount goes under the left picture, the bought amount under the right one, as in
  // DrawPair.
  for (auto [overlay, value, centre] : {std::tuple{&sell_text_, sell, int16_t(middle - kPictureSide)},
                                        std::tuple{&buy_text_, buy, int16_t(middle + kPictureSide)}}) {
    // Hidden while it still has its old text and place; the new number may be narrower and would
    // not cover the old one.
    overlay->Hide();
    const std::string text = std::to_string(value);
    overlay->SetText(text);
    // Reckoned anew for each number, because the width changes with the digits.
    overlay->SetPos(int16_t(centre - overlay->GetWidth() / 2), y);
    overlay->Show();
  }
}

void DrawHeldCell(const Surface& sprite, std::int16_t x, std::int16_t y, std::int32_t count) {
  Display::Get().Blit(sprite, x, y);
  DrawCellText(std::to_string(count), x, y);
}

void DrawHeldGrid(const Point& origin, const Funds& funds) {
  const ICN::icn_t icn = TradeIcn();
  for (size_t k = 0; k < kGridKinds.size(); ++k) {
    const Point cell = CellAt(origin, k);
    DrawHeldCell(AGG::GetICN(icn, uint16_t(kFirstCellFrame + k)), cell.x, cell.y, funds.Get(kGridKinds[k]));
  }
}

// Without rates the cell is just the picture, and source and target are not read; DrawOfferGrid is
// then called with a source of 0.
void DrawOfferCell(const Surface& sprite, std::int16_t x, std::int16_t y, bool with_rates, std::uint32_t source,
                   std::uint32_t target, bool from_trading_post) {
  Display::Get().Blit(sprite, x, y);
  if (!with_rates) return;
  std::string text;
  TradeRateText(text, source, target, from_trading_post);
  DrawCellText(text, x, y);
}

void DrawOfferGrid(const Point& origin, bool with_rates, bool from_trading_post, std::uint32_t source) {
  const ICN::icn_t icn = TradeIcn();
  for (size_t k = 0; k < kGridKinds.size(); ++k) {
    const Point cell = CellAt(origin, k);
    DrawOfferCell(AGG::GetICN(icn, uint16_t(kFirstCellFrame + k)), cell.x, cell.y, with_rates, source, kGridKinds[k],
                  from_trading_post);
  }
}

namespace {
// The whole window: both grids, the trade area and the exit.
class MarketplaceDialog {
 public:
  // The order of the members does work here: frame_ opens the box, area_ draws the title into it,
  // and trade_ then saves its background with the title in place.
  explicit MarketplaceDialog(bool from_trading_post)
      : from_trading_post_(from_trading_post),
        frame_(kFrameHeight, true),
        area_(DrawTitle(frame_.GetArea())),
        trade_(area_),
        kingdom_(world.GetCurrentKingdom()),
        funds_(kingdom_.GetFunds()),
        held_grid_(int16_t(area_.x + kHeldGrid.x), int16_t(area_.y + kHeldGrid.y)),
        offer_grid_(int16_t(area_.x + kOfferGrid.x), int16_t(area_.y + kOfferGrid.y)),
        selection_(AGG::GetICN(TradeIcn(), TRADE_SELECTION)),
        source_frame_(selection_, 0, 0),
        target_frame_(selection_, 0, 0) {
    DrawGridTitle(_("Your Resources"), held_grid_);
    DrawGridTitle(_("Available Trades"), offer_grid_);
    DrawHeldGrid(held_grid_, funds_);
    // No source is chosen yet, so there are no rates to show.
    DrawOfferGrid(offer_grid_, false, from_trading_post_, 0);
    const ICN::icn_t icn = TradeIcn();
    const Sprite& exit = AGG::GetICN(icn, TRADE_EXIT);
    exit_ = SpriteButton(int16_t(area_.x + (area_.w - exit.GetWidth()) / 2),
                         int16_t(area_.y + area_.h - exit.GetHeight()), icn, TRADE_EXIT, TRADE_EXIT_PRESSED);
    exit_.Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  void Run() {
    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      // Disabled buttons are left out, so they do not react visibly to a press.
      for (SpriteButton* button : {&trade_.trade_, &trade_.minus_, &trade_.plus_})
        if (!button->isDisabled()) FollowLeftPress(*button);
      if (ExitChosen(exit_)) break;
      for (size_t k = 0; k < kGridKinds.size(); ++k) {
        if (le.MouseClickLeft(CellRect(held_grid_, k))) ChooseSource(k);
        if (le.MouseClickLeft(CellRect(offer_grid_, k))) ChooseTarget(k);
      }
      // Minus and plus are enabled for a valid offer only, and a maximum of 0 leaves nothing to
      // set.
      if (!trade_.minus_.isDisabled() && !trade_.plus_.isDisabled() && max_ != 0 &&
          le.MousePressLeft(trade_.slider_.GetArea()))
        PressTrack();
      // A fresh offer starts with both quantities at 0, so the trade button has no effect until an
      // amount is set.
      if (!trade_.trade_.isDisabled() && le.MouseClickLeft(trade_.trade_.GetArea()) && sell_ != 0 && buy_ != 0) Trade();
      const Rect& track = trade_.slider_.GetArea();
      // The test for 0 protects the unsigned quantities, which would wrap around in Step.
      if (buy_ != 0 && !trade_.minus_.isDisabled() &&
          (le.MouseClickLeft(trade_.minus_.GetArea()) || le.MouseWheelDn(track)))
        Less();
      // The limit is in units of the target. Selling 20 wood at 50 gold has a maximum of 1000, and
      // the last step goes from 950 exactly to it.
      if (buy_ < max_ && !trade_.plus_.isDisabled() &&
          (le.MouseClickLeft(trade_.plus_.GetArea()) || le.MouseWheelUp(track)))
        More();
    }
  }

 private:
  // Before the trade area saves what lies under it, which the title reaches into.
  static Rect DrawTitle(const Rect& area) {
    const TextItem title(_("Marketplace"), Font::NORMAL);
    title.Blit(int16_t(area.x + (area.w - title.GetWidth()) / 2), area.y);
    return area;
  }
  static Rect CellRect(const Point& grid, size_t k) { return Rect(CellAt(grid, k), kCellSize, kCellSize); }
  // Looked up when needed rather than stored, so it fits the pair chosen at that moment.
  uint32_t Rate() const { return TradeRate(source_, target_, from_trading_post_); }
  void UpdateMax() {
    const uint32_t rate = Rate();
    // A rate of 0, from a missing side or the same resource twice, leaves the old maximum
    // standing. It does no harm because the buttons are disabled for such a pair, and Run tests
    // them before it uses max_.
    if (rate != 0) max_ = TradeMax(rate, held_, target_);
  }
  static void Place(SpriteCursor& frame, const Rect& cell) {
    frame.Hide();
    frame.Show(int16_t(cell.x - kSelectionInset), int16_t(cell.y - kSelectionInset));
  }
  void RedrawOffers() {
    // The frame lies over the cells, so it comes off while they are redrawn. A frame that was not
    // shown stays hidden.
    const bool shown = target_frame_.isVisible();
    if (shown) target_frame_.Hide();
    DrawOfferGrid(offer_grid_, true, from_trading_post_, source_);
    if (shown) target_frame_.Show();
  }

  void ChooseSource(size_t k) {
    Cursor::Get().Hide();
    source_ = kGridKinds[k];
    // A negative amount counts as nothing, since the conversion to unsigned would make it huge.
    held_ = uint32_t(std::max(funds_.Get(source_), 0));
    // Needs source_ and held_ from the lines above, and must run before ShowNewOffer, which passes
    // max_ on.
    UpdateMax();
    Place(source_frame_, CellRect(held_grid_, k));
    RedrawOffers();
    // The first choice of a source just fills in the rates of the other grid; an offer needs both
    // sides.
    if (target_ != Resource::UNKNOWN) ShowNewOffer();
    FinishChoice();
  }
  void ChooseTarget(size_t k) {
    Cursor::Get().Hide();
    target_ = kGridKinds[k];
    UpdateMax();
    Place(target_frame_, CellRect(offer_grid_, k));
    // Without a source there are no rates to draw; choosing one later shows the offer through
    // ChooseSource.
    if (source_ != Resource::UNKNOWN) {
      RedrawOffers();
      ShowNewOffer();
    }
    FinishChoice();
  }
  // A new pair starts at a quantity of nothing.
  void ShowNewOffer() { trade_.ShowOffer(source_, target_, max_, held_, 0, 0, from_trading_post_); }
  void FinishChoice() {
    Cursor::Get().Show();
    Display::Get().Flip();
    // Matches the zeros that ShowNewOffer has drawn, so no amount of the previous pair is carried
    // over.
    buy_ = sell_ = 0;
  }
  // The index of a press on the track, reckoned on the track's free length so that any range works.
  void PressTrack() {
    SliderBar& slider = trade_.slider_;
    // The thumb's left edge can travel the track's width less its own: a track of 188 with a thumb
    // of 18 leaves 170.
    const int free = int(slider.GetArea().w) - int(slider.GetWidth());
    const int offset = LocalEvent::Get().GetMouseCursor().x - slider.GetArea().x;
    const uint32_t index = TradeIndexAt(offset, slider.GetMax(), free);
    // Quantities, thumb and numbers are set from the same index, which keeps the three in step.
    SetQuantity(index);
    slider.MoveTo(uint16_t(index));
    trade_.ShowQuantities(sell_, buy_);
    Display::Get().Flip();
  }
  // The index counts units sold when the target is gold, and units bought otherwise. Index 3 sells
  // 3 wood for 150 gold at a rate of 50, or buys 3 gems for 30 wood at a rate of 10.
  void SetQuantity(uint32_t index) {
    const uint32_t rate = Rate();
    if (target_ == Resource::GOLD) {
      sell_ = index;
      buy_ = index * rate;
    } else {
      buy_ = index;
      sell_ = index * rate;
    }
  }
  void Trade() {
    kingdom_.SpendFunds(Funds(source_, int32_t(sell_)));
    kingdom_.AddFunds(Funds(target_, int32_t(buy_)));
    // Equal kinds lead ShowOffer into its no-deal branch, which clears the old offer and disables
    // the buttons.
    trade_.ShowOffer(0, 0, 0, 0, 0, 0, from_trading_post_);
    // funds_ is a copy, so it has to be fetched again before the held grid is drawn with the new
    // amounts.
    funds_ = kingdom_.GetFunds();
    Cursor::Get().Hide();
    source_frame_.Hide();
    target_frame_.Hide();
    DrawHeldGrid(held_grid_, funds_);
    DrawOfferGrid(offer_grid_, false, from_trading_post_, 0);
    Cursor::Get().Show();
    Display::Get().Flip();
    // Both sides must be picked again before the next offer; the same trade does not repeat on
    // another click.
    source_ = target_ = Resource::UNKNOWN;
    buy_ = sell_ = 0;
  }
  void Less() {
    // One step of the quantities goes with one step of the slider, so the thumb keeps to the index
    // that SetQuantity would use.
    Step(false);
    trade_.slider_.StepBack();
    ShowStep();
  }
  void More() {
    Step(true);
    trade_.slider_.StepForward();
    ShowStep();
  }
  // One unit of the side that is not gold, and the rate's worth of the other.
  void Step(bool more) {
    const uint32_t rate = Rate();
    // References, so the two lines below change the members themselves. Into gold, 4 wood for 200
    // become 5 for 250; for gems, 4 for 40 wood become 5 for 50.
    uint32_t& units = target_ == Resource::GOLD ? sell_ : buy_;
    uint32_t& priced = target_ == Resource::GOLD ? buy_ : sell_;
    units = more ? units + 1 : units - 1;
    priced = more ? priced + rate : priced - rate;
  }
  void ShowStep() {
    trade_.ShowQuantities(sell_, buy_);
    Display::Get().Flip();
  }

  bool from_trading_post_;
  // frame_, area_ and trade_ must stay in this order, and kingdom_ before funds_: each is
  // initialised from the one before it.
  MessageBoxFrame frame_;
  Rect area_;
  TradeWindowGUI trade_;
  Kingdom& kingdom_;
  Funds funds_;
  Point held_grid_;
  Point offer_grid_;
  Surface selection_;
  SpriteCursor source_frame_;
  SpriteCursor target_frame_;
  SpriteButton exit_;
  // UNKNOWN until a cell is clicked, and again after a trade.
  uint32_t source_ = Resource::UNKNOWN;
  uint32_t target_ = Resource::UNKNOWN;
  uint32_t held_ = 0;
  // The limit for buy_, so an amount of gold when the target is gold.
  uint32_t max_ = 0;
  uint32_t buy_ = 0;
  uint32_t sell_ = 0;
};
}  // namespace

void Dialog::Marketplace(bool from_trading_post) {
  // Set before the window is built, as the constructor already shows the cursor.
  Cursor::Get().UsePointer();
  MarketplaceDialog dialog(from_trading_post);
  dialog.Run();
}
