/*
 * Logs the call and returns at once, so nothing is traded.
 */
#include <cstdio>

#include "dialogs/marketplace.h"

void Dialog::Marketplace(bool) { std::fprintf(stderr, "pending: Dialog::Marketplace\n"); }
