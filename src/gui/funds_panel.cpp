/*
 * Lays out non-zero counters from left to right in up to three rows and draws them straight on the
 * display. The constructor fixes the height from the number of counters, SetPos places the panel,
 * and Redraw counts again and walks the resources with a running column and row. The funds should
 * therefore not change between construction and drawing.
 */
#include "gui/funds_panel.h"

#include <string>

#include "engine/display.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/funds.h"

namespace {
// Base lines of the rows below the panel's top, and the step between rows.
constexpr uint16_t kFirstRow = 35;
constexpr uint16_t kSecondRow = 80;
constexpr uint16_t kRowStep = 45;
constexpr uint8_t kColumns = 3;
constexpr int16_t kCountGap = 2;
}  // namespace

FundsPanel::FundsPanel(const Funds& funds, uint16_t width) : funds_(&funds) {
  const uint8_t items = funds.GetValidItems();
  const uint16_t rows = items <= kColumns ? 1 : items <= 2 * kColumns ? 2 : 3;
  area_ = Rect(0, 0, width, uint16_t(rows * kRowStep));
}

void FundsPanel::SetPos(int16_t x, int16_t y) {
  area_.x = x;
  area_.y = y;
}

void FundsPanel::RedrawResourceSprite(const Surface& sprite, const Point& origin, uint8_t column, uint16_t column_width,
                                      uint16_t row_offset, int32_t count) {
  const int centre = origin.x + column * column_width + column_width / 2;
  const int base = origin.y + row_offset;
  Display& display = Display::Get();
  display.Blit(sprite, int16_t(centre - sprite.GetWidth() / 2), int16_t(base - sprite.GetHeight()));
  const TextItem text(std::to_string(count), Font::SMALL);
  text.Blit(int16_t(centre - text.GetWidth() / 2), int16_t(base + kCountGap));
}

void FundsPanel::Redraw() const {
  const uint8_t items = funds_->GetValidItems();
  if (items == 0) return;
  // One or two counters share the whole width: two in 245 pixels get 122 each. The return above
  // keeps the divisor from being zero.
  const uint16_t column_width = uint16_t(area_.w / (items < kColumns ? items : kColumns));
  const Point origin(area_.x, area_.y);

  uint8_t column = 0;
  uint16_t row = kFirstRow;
  const auto draw = [&](Resource::resource_t kind, int32_t count, uint16_t width) {
    // A zero counter uses up no column, so later ones move left: without wood, sulfur becomes the
    // third picture of the first row.
    if (count == 0) return;
    RedrawResourceSprite(AGG::GetICN(ICN::RESOURCE, Resource::GetIndexSprite(kind)), origin, column, width, row, count);
    ++column;
  };
  const auto next_row = [&] {
    if (column < kColumns) return;
    column = 0;
    row = uint16_t(row + kRowStep);
  };

  draw(Resource::WOOD, funds_->wood, column_width);
  draw(Resource::ORE, funds_->ore, column_width);
  draw(Resource::MERCURY, funds_->mercury, column_width);
  if (column >= kColumns) {
    column = 0;
    row = kSecondRow;
  }
  draw(Resource::SULFUR, funds_->sulfur, column_width);
  next_row();
  draw(Resource::CRYSTAL, funds_->crystal, column_width);
  next_row();
  draw(Resource::GEMS, funds_->gems, column_width);
  next_row();
  // In column 0 the full width puts the centre at width / 2, the middle of the panel.
  draw(Resource::GOLD, funds_->gold, column == 0 ? area_.w : column_width);
}
