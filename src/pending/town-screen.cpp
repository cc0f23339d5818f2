#include <cstdio>

#include "actors/castle.h"
#include "dialogs/buy_boat.h"
#include "dialogs/thieves_guild.h"
#include "town/compact_castle_screen.h"
#include "town/recruit_dialog.h"

namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
constexpr std::uint32_t kCancel = 8;  // Answer::CANCEL
}  // namespace

std::uint32_t CompactCastleScreen(Castle&, bool) {
  Pending("CompactCastleScreen");
  return kCancel;
}

std::uint32_t Castle::ShowBuildScreen() {
  Pending("Castle::ShowBuildScreen");
  return 0;
}

std::uint32_t Castle::ConfirmBuyCastle(bool) {
  Pending("Castle::ConfirmBuyCastle");
  return kCancel;
}

void Castle::ShowMageGuild() { Pending("Castle::ShowMageGuild"); }

void Dialog::ThievesGuild(bool) { Pending("Dialog::ThievesGuild"); }

std::uint32_t Dialog::BuyBoat(bool) {
  Pending("Dialog::BuyBoat");
  return kCancel;
}

void Dialog::DwellingInfo(const Monster&, std::uint32_t) { Pending("Dialog::DwellingInfo"); }
