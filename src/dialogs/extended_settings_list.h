#pragma once

#include <cstdint>
#include <vector>

namespace Dialog {
// The list of extended options; read-only shows them without changing any. A click switches an option at once, so
// CANCEL keeps the switches; only OK saves the options file and applies the tap mode.
void ExtendedSettingsList(bool read_only);
}  // namespace Dialog

// The options the list offers right now, in its order: some depend on the screen, pocket-PC mode or other options.
std::vector<std::uint32_t> ExtendedSettingsIds();
