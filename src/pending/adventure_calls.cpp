#include <cstdio>

#include "interface/adventure_calls.h"

// Until the dialogs exist, the quick information boxes show nothing.
namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

void Dialog::QuickInfo(const Heroes&) { Pending("Dialog::QuickInfo"); }
void Dialog::QuickInfo(const Castle&) { Pending("Dialog::QuickInfo"); }
