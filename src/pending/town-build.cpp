#include <cstdio>

#include "actors/castle.h"
#include "dialogs/thieves_guild.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

// The castle screen draws the real panel.
void Castle::DrawResourcePanel(const Point&) { Pending("Castle::DrawResourcePanel"); }

// Small screens show no rankings until the compact layout exists.
void Dialog::CompactThievesGuild(bool) { Pending("Dialog::CompactThievesGuild"); }
