#include <cstdio>

#include "actors/heroes.h"
#include "gui/answer.h"

// Without the compact hero dialogs small displays see no hero screen and heroes meet without exchanging anything.
Answer::answer_t Heroes::ShowScreenCompact(bool) {
  std::fprintf(stderr, "pending: Heroes::ShowScreenCompact\n");
  return Answer::CANCEL;
}

void Heroes::MeetingDialogCompact(Heroes&) { std::fprintf(stderr, "pending: Heroes::MeetingDialogCompact\n"); }
