/*
 * Logs the call and returns with the caller's string unedited.
 */
#include <cstdio>

#include "dialogs/virtual_keyboard.h"

void Dialog::VirtualKeyboard(std::string&) { std::fprintf(stderr, "pending: Dialog::VirtualKeyboard\n"); }
