/*
 * Logs each construction of a wait cursor; neither constructor nor destructor body changes the
 * cursor.
 */
#include <cstdio>

#include "gui/wait_cursor.h"

WaitCursor::WaitCursor() { std::fputs("pending: WaitCursor::WaitCursor\n", stderr); }

WaitCursor::~WaitCursor() = default;
