#include <cstdio>

#include "dialogs/thieves_guild.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

// Small screens show no rankings until the compact layout exists.
void Dialog::CompactThievesGuild(bool) { Pending("Dialog::CompactThievesGuild"); }
