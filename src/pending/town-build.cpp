#include <cstdio>

#include "actors/castle.h"
#include "dialogs/thieves_guild.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

std::uint32_t Castle::ShowBuildScreen() {
  Pending("Castle::ShowBuildScreen");
  return 0;
}

Answer::answer_t Castle::ConfirmRecruitHero(Heroes*) {
  Pending("Castle::ConfirmRecruitHero");
  return Answer::CANCEL;
}

Answer::answer_t Castle::ConfirmBuyCastle(bool) {
  Pending("Castle::ConfirmBuyCastle");
  return Answer::CANCEL;
}

void Castle::ShowMageGuild() { Pending("Castle::ShowMageGuild"); }

void Dialog::ThievesGuild(bool) { Pending("Dialog::ThievesGuild"); }

void Dialog::CompactThievesGuild(bool) { Pending("Dialog::CompactThievesGuild"); }
