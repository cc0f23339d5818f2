#include <cstdio>

#include "dialogs/thieves_guild.h"

// Until the thieves' guild exists, it shows nothing.
void Dialog::ThievesGuild(bool) { std::fprintf(stderr, "pending: Dialog::ThievesGuild\n"); }
