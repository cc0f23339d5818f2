#include <cstdio>

#include "dialogs/adventure_dialogs.h"
#include "gui/answer.h"

// Without the dialogs every one of them is closed at once, as a player who cancels.
namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

void Dialog::QuickInfo(const Maps::Tiles&) { Pending("Dialog::QuickInfo"); }
