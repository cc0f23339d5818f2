/*
 * Answers the commander queries of the rules from public fields, so a test can change a value
 * between two calls and the next query sees it. Power, knowledge and spell points stay at zero,
 * and there is no castle. The commander owns its army, which is given a pointer back to it on
 * construction, and the battle hooks do nothing but count their calls.
 */
#pragma once

#include <string>

#include "actors/hero_base.h"
#include "rules/army.h"
#include "rules/race.h"

// A commander that answers what a test sets: a hero (type 2) or a captain (type 1).
class TestCommander : public HeroBase {
 public:
  // Members are built in declaration order, so army_ receives this when the public fields have
  // their defaults but type_ and skill_ are not yet set.
  explicit TestCommander(std::uint8_t type = TYPE_HEROES) : army_(this), type_(type) {}
  // With the defaults of a race.
  TestCommander(std::uint8_t type, Race::race_t of) : HeroBase(type, of), race(of), army_(this), type_(type) {}

  std::uint8_t GetAttack() const override { return attack; }
  std::uint8_t GetDefense() const override { return defense; }
  std::uint8_t GetPower() const override { return 0; }
  std::uint8_t GetKnowledge() const override { return 0; }
  std::int8_t GetMorale() const override { return morale; }
  std::int8_t GetLuck() const override { return luck; }
  Race::race_t GetRace() const override { return race; }
  std::uint8_t GetType() const override { return type_; }

  std::string GetName() const override { return "Tester"; }
  std::uint32_t GetColor() const override { return color; }
  std::uint8_t GetControl() const override { return control; }
  bool isPresent() const override { return present; }
  const Army& GetArmy() const override { return army_; }
  Army& GetArmy() override { return army_; }
  std::uint16_t GetMaxSpellPoints() const override { return 0; }
  // One skill is known at a time; asking for another gives 0.
  std::uint8_t GetSecondarySkillLevel(std::uint8_t skill) const override { return skill == skill_ ? level : 0; }
  std::uint32_t GetSecondarySkillValue(std::uint8_t skill) const override { return skill == skill_ ? value : 0; }
  void AfterBattle() override { ++after_battles; }
  void BeforeBattle() override { ++before_battles; }
  Castle* inCastle() override { return nullptr; }

  // Replaces the skill set before. The value field is left as it was, so a test sets it
  // separately.
  void SetSkill(std::uint8_t skill, std::uint8_t skill_level) {
    skill_ = skill;
    level = skill_level;
  }

  std::uint8_t attack = 0;
  std::uint8_t defense = 0;
  std::int8_t morale = 0;
  std::int8_t luck = 0;
  Race::race_t race = Race::KNIGHT;
  std::uint32_t color = 0;
  std::uint8_t control = 1;
  bool present = true;
  std::uint8_t level = 0;
  std::uint32_t value = 0;  // of the one skill set
  int before_battles = 0;
  int after_battles = 0;

 private:
  Army army_;
  std::uint8_t type_;
  std::uint8_t skill_ = 0;
};
