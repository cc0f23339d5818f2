/*
 * Stands in for a hero in battle tests, so a test sets attack, luck or skills directly. The
 * setters that fill army, artifact bag and skills return the hero, so calls can be chained on one
 * object. The free function at the end leads from an army slot to the object that fights for it,
 * and tests can read or change that object in place.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "actors/hero_base.h"
#include "battle/stats.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/players.h"
#include "rules/race.h"
#include "rules/skill.h"

// A commander for battle tests: every value it answers is a field the test sets.
class BattleHero : public HeroBase {
 public:
  // Members are initialised in declaration order, so army_ receives this hero's address while
  // type_ is still unset.
  explicit BattleHero(std::uint32_t hero_color = 0, std::uint8_t type = TYPE_HEROES)
      : color(hero_color), army_(this), type_(type) {}

  std::uint8_t GetAttack() const override { return attack; }
  std::uint8_t GetDefense() const override { return defense; }
  std::uint8_t GetPower() const override { return power; }
  std::uint8_t GetKnowledge() const override { return 0; }
  std::int8_t GetMorale() const override { return morale; }
  std::int8_t GetLuck() const override { return luck; }
  Race::race_t GetRace() const override { return Race::KNIGHT; }
  std::uint8_t GetType() const override { return type_; }

  std::string GetName() const override { return "Tester"; }
  std::uint32_t GetColor() const override { return color; }
  std::uint8_t GetControl() const override { return control; }
  bool isPresent() const override { return true; }
  const Army& GetArmy() const override { return army_; }
  Army& GetArmy() override { return army_; }
  std::uint16_t GetMaxSpellPoints() const override { return 0; }
  // The modulo keeps a read inside the 15 entries: skill 16 reads entry 1.
  std::uint8_t GetSecondarySkillLevel(std::uint8_t skill) const override { return levels[skill % levels.size()]; }
  std::uint32_t GetSecondarySkillValue(std::uint8_t skill) const override { return values[skill % values.size()]; }
  void AfterBattle() override {}
  void BeforeBattle() override {}
  Castle* inCastle() override { return castle; }

  BattleHero& Troops(std::initializer_list<Army::Troop> troops) {
    army_.Import(troops);
    return *this;
  }
  BattleHero& Carry(Artifact::artifact_t artifact) {
    GetArtifactBag().PushArtifact(Artifact(artifact));
    return *this;
  }
  // Unlike the getters this does not wrap the index, so skill must be below 15. Calling it again
  // for the same skill replaces both level and value.
  BattleHero& Skill(std::uint8_t skill, std::uint8_t level, std::uint32_t value = 0) {
    levels[skill] = level;
    values[skill] = value;
    return *this;
  }

  std::uint8_t attack = 0;
  std::uint8_t defense = 0;
  std::uint8_t power = 0;
  std::int8_t morale = 0;
  std::int8_t luck = 0;
  std::uint32_t color;
  std::uint8_t control = Game::CONTROL_AI;
  Castle* castle = nullptr;
  std::array<std::uint8_t, 15> levels{};
  std::array<std::uint32_t, 15> values{};

 private:
  Army army_;
  std::uint8_t type_;
};

// The battle object of a slot, started on first use.
inline Battle2::Stats& Fighting(Army& army, std::uint32_t slot) {
  // Later calls return the existing object, so changes made through the reference last between
  // calls.
  Army::Troop& troop = army.GetTroop(slot);
  if (!troop.GetBattleStats()) troop.BattleInit();
  return *troop.GetBattleStats();
}
