/*
 * Sizes and places the funds panel, while drawing it only logs. The panel points to the caller's
 * funds, which must outlive it.
 */
#include <cstdio>

#include "gui/funds_panel.h"
#include "rules/funds.h"

FundsPanel::FundsPanel(const Funds& funds, uint16_t width) : funds_(&funds) {
  const uint8_t items = funds.GetValidItems();
  // Up to 3 items give a height of 45, 4 to 6 give 90, and 7 or more give 135.
  area_ = Rect(0, 0, width, items < 4 ? 45 : items < 7 ? 90 : 135);
}

void FundsPanel::SetPos(int16_t x, int16_t y) {
  area_.x = x;
  area_.y = y;
}

void FundsPanel::Redraw() const { std::fputs("pending: FundsPanel::Redraw\n", stderr); }
