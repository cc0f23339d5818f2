#pragma once

namespace Dialog {
// The change bits of the system options panel.
enum SystemSettingsChange : int {
  kChangedMoveSpeed = 0x01,
  kChangedInterface = 0x08,
  kChangedScrollSpeed = 0x10,
};
// Sound and music volume, hero, computer and scroll speed and the interface look, each stepped by a
// click; the change bits, 0 on small screens.
int SystemSettings();
}  // namespace Dialog
