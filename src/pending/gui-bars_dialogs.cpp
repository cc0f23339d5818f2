#include <cstdio>

#include "dialogs/select_lists.h"
#include "dialogs/troop_info.h"
#include "gui/answer.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

std::uint16_t Dialog::TroopInfo(const Army::Troop&, std::uint16_t flags) {
  Pending("Dialog::TroopInfo");
  return flags & TROOP_INFO_BUTTONS ? Answer::CANCEL : 0;
}

Monster Dialog::SelectMonster(int) {
  Pending("Dialog::SelectMonster");
  return Monster(Monster::UNKNOWN);
}

Artifact Dialog::SelectArtifact(int) {
  Pending("Dialog::SelectArtifact");
  return Artifact(Artifact::UNKNOWN);
}
