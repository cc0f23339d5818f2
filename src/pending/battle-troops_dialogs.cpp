/*
 * Drops the artifact, spell and creature messages of a battle: each call logs its name and returns
 * at once, so no window opens and the arguments go unread.
 */
#include <cstdio>

#include "dialogs/battle_dialogs.h"

void Dialog::BattleArtifactMessage(const std::string&, const std::string&, const Artifact&) {
  std::fprintf(stderr, "pending: Dialog::BattleArtifactMessage\n");
}

void Dialog::BattleSpellMessage(const std::string&, const std::string&, const Spell&) {
  std::fprintf(stderr, "pending: Dialog::BattleSpellMessage\n");
}

void Dialog::BattleCreaturesMessage(const std::string&, const std::string&, const Monster&, std::uint32_t) {
  std::fprintf(stderr, "pending: Dialog::BattleCreaturesMessage\n");
}
