#include <cstdio>

#include "dialogs/hero_dialogs.h"
#include "gui/answer.h"

std::uint8_t Dialog::HeroLevelUp(const std::string&, const std::string&, const Skill::Secondary& first,
                                 const Skill::Secondary& second) {
  std::fprintf(stderr, "pending: Dialog::HeroLevelUp\n");
  if (first.isValid()) return first.GetSkill();
  return second.isValid() ? second.GetSkill() : 0;
}
