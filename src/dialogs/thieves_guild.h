#pragma once

namespace Dialog {
// The kingdoms' rankings; with show_all, in full detail.
void ThievesGuild(bool show_all);
}  // namespace Dialog
