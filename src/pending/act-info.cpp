#include <cstdio>

#include "dialogs/action_dialogs.h"
#include "dialogs/buy_boat.h"
#include "dialogs/thieves_guild.h"
#include "gui/answer.h"
#include "rules/skill.h"

// Until the dialogs exist: no boat is bought, the arena trains attack and the guild shows nothing.
std::uint16_t Dialog::BuyBoat(bool) {
  std::fprintf(stderr, "pending: Dialog::BuyBoat\n");
  return Answer::CANCEL;
}

std::uint8_t Dialog::ArenaSkillChoice() {
  std::fprintf(stderr, "pending: Dialog::ArenaSkillChoice\n");
  return Skill::Primary::ATTACK;
}

std::uint8_t PrimarySkillToRight(std::uint8_t) { return 0; }
std::uint8_t PrimarySkillToLeft(std::uint8_t) { return 0; }

void Dialog::ThievesGuild(bool) { std::fprintf(stderr, "pending: Dialog::ThievesGuild\n"); }
