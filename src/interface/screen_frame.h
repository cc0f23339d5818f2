#pragma once

namespace Interface {
// The border picture of the classic adventure screen, stretched to the display by repeating
// 32-pixel pieces of it. Nothing in hide-interface mode.
class ScreenFrame {
 public:
  static ScreenFrame& Get();
  void Redraw();

 private:
  ScreenFrame() = default;
};
}  // namespace Interface
