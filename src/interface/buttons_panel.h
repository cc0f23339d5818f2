#pragma once

#include <array>
#include <cstdint>

#include "gui/button.h"
#include "interface/panel_window.h"

namespace Interface {
// The eight command buttons of the adventure screen, two rows of four.
class ButtonsPanel : public PanelWindow {
 public:
  enum button_t : std::uint8_t {
    NEXT_HERO,
    MOVEMENT,
    KINGDOM,
    SPELL,
    END_TURN,
    ADVENTURE,
    FILE_OPTIONS,
    SYSTEM,
    BUTTON_COUNT,
  };

  static ButtonsPanel& Get();

  // Places the panel, then the buttons in it.
  void SetPos(std::int16_t x, std::int16_t y);
  void Redraw();
  // result is the turn result that the end-turn and options commands may set.
  void QueueEventProcessing(int& result);
  const SpriteButton& GetButton(button_t button) const { return buttons_[button]; }

 private:
  ButtonsPanel();
  void SetSprites();
  void Layout();

  std::array<SpriteButton, BUTTON_COUNT> buttons_;
};
}  // namespace Interface
