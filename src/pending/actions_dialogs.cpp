#include <cstdio>

#include "town/recruit_dialog.h"

// Without the dialog nobody is recruited.
std::uint32_t Dialog::RecruitMonsters(const Monster&, std::uint32_t) {
  std::fprintf(stderr, "pending: Dialog::RecruitMonsters\n");
  return 0;
}
