/*
 * Answers the hero dialogs without opening a window and gives the hero badges enough to be built
 * and placed. The four badge types share HeroStatBadge, which holds the hero and the area. Their
 * Redraw methods only log, while their event handlers do nothing and stay silent.
 */
#include <cstdio>

#include "actors/heroes.h"
#include "dialogs/hero_dialogs.h"
#include "dialogs/hero_indicators.h"
#include "dialogs/skill_info.h"
#include "gui/answer.h"

// Without the hero dialogs: screens close at once, the meeting exchanges nothing and the first offer is learned.
namespace {
void Pending(const char* name) { std::fprintf(stderr, "pending: %s\n", name); }
}  // namespace

Answer::answer_t Heroes::ShowScreen(bool, bool) {
  Pending("Heroes::ShowScreen");
  return Answer::CANCEL;
}

void Heroes::MeetingDialog(Heroes&) { Pending("Heroes::MeetingDialog"); }

void Heroes::ScholarAction(HeroBase&, HeroBase&) { Pending("Heroes::ScholarAction"); }

// Chooses without asking the player: a valid first offer wins, then a valid second one, and 0
// comes back when neither is valid. With both valid, the second is not even tested.
std::uint8_t Dialog::LevelUpSelectSkill(const std::string&, const std::string&, const Skill::Secondary& first,
                                        const Skill::Secondary& second) {
  Pending("Dialog::LevelUpSelectSkill");
  if (first.isValid()) return first.GetSkill();
  return second.isValid() ? second.GetSkill() : 0;
}

void Dialog::PrimarySkillInfo(const std::string&, const std::string&, std::uint8_t) {
  Pending("Dialog::PrimarySkillInfo");
}

void Dialog::SecondarySkillInfo(const Skill::Secondary&, bool) { Pending("Dialog::SecondarySkillInfo"); }

void Dialog::SecondarySkillInfo(const std::string&, const std::string&, const Skill::Secondary&, bool) {
  Pending("Dialog::SecondarySkillInfo");
}

// Keeps the hero's address rather than a copy, so the hero must outlive the badge.
HeroStatBadge::HeroStatBadge(const HeroBase& hero) : hero_(&hero) {}
// Moves the corner only; the width and height of the area stay as they were, and the flag has no
// effect.
void HeroStatBadge::SetPos(const Point& pos, bool) {
  area_.x = pos.x;
  area_.y = pos.y;
}
MoraleBadge::MoraleBadge(const HeroBase& hero) : HeroStatBadge(hero) {}
// Every morale value gets the same empty title, and nothing is logged.
std::string MoraleBadge::GetTitle(std::int8_t) { return {}; }
void MoraleBadge::Redraw() { Pending("MoraleBadge::Redraw"); }
void MoraleBadge::QueueEventProcessing() {}
LuckBadge::LuckBadge(const HeroBase& hero) : HeroStatBadge(hero) {}
std::string LuckBadge::GetTitle(std::int8_t) { return {}; }
void LuckBadge::Redraw() { Pending("LuckBadge::Redraw"); }
void LuckBadge::QueueEventProcessing() {}
ExperienceBadge::ExperienceBadge(const HeroBase& hero) : HeroStatBadge(hero) {}
void ExperienceBadge::Redraw() const { Pending("ExperienceBadge::Redraw"); }
void ExperienceBadge::QueueEventProcessing() const {}
SpellPointsBadge::SpellPointsBadge(const HeroBase& hero) : HeroStatBadge(hero) {}
void SpellPointsBadge::Redraw() const { Pending("SpellPointsBadge::Redraw"); }
void SpellPointsBadge::QueueEventProcessing() const {}
