#pragma once

namespace Dialog {
// The list of extended options; read-only shows them without changing any.
void ExtendedSettingsList(bool read_only);
}  // namespace Dialog
