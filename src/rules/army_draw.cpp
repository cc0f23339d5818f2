/*
 * Draws the valid troops of an army as a row of icons, each centred in its cell over a count or a
 * size word. Empty slots take no cell.
 */
#include <algorithm>
#include <string>

#include "engine/display.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/army.h"

namespace {
// Below the row's top: the icons' bottom edge and the top of the counts, which overlap it a little.
constexpr int16_t kIconBottom = 30;
constexpr int16_t kCountTop = 28;
}  // namespace

void Army::DrawMons32Line(std::int16_t x, std::int16_t y, std::uint16_t width, std::uint8_t first, std::uint8_t cells,
                          bool size_words) const {
  if (!isValid()) return;
  if (cells == 0) cells = GetCount();
  cells = std::min(cells, Size());
  // The check for a valid troop above makes cells at least 1 here. 200 pixels and 5 cells give
  // centres 20, 60, 100, 140 and 180 from x.
  const int cell_width = width / cells;
  int centre = x + cell_width / 2;
  Display& display = Display::Get();
  for (std::uint8_t slot = 0; slot < Size() && cells != 0; ++slot) {
    const Troop& troop = GetTroop(slot);
    if (!troop.isValid()) continue;
    // Counts valid troops, not slots, and a skipped troop uses up no cell.
    if (first != 0) {
      --first;
      continue;
    }
    const Sprite& icon = AGG::GetICN(ICN::MONS32, troop.GetSpriteIndex());
    display.Blit(icon, std::int16_t(centre - icon.GetWidth() / 2), std::int16_t(y + kIconBottom - icon.GetHeight()));
    const TextItem count(size_words ? std::string(SizeString(troop.GetCount())) : std::to_string(troop.GetCount()),
                         Font::SMALL);
    count.Blit(std::int16_t(centre - count.GetWidth() / 2), std::int16_t(y + kCountTop));
    centre += cell_width;
    --cells;
  }
}
