/*
 * Provides a battlefield with two armies and optional commanders for tests that need full control
 * of the setup. A test constructs Field with the troops, chains the With and Spread calls, and
 * then calls Build, which creates the arena. A and D reach the troops' battle stats from there on,
 * and the destructor takes the battle apart again.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "actors/hero_base.h"
#include "battle/battlefield.h"
#include "battle/stats.h"
#include "rules/army.h"
#include "rules/players.h"
#include "rules/race.h"
#include "rules/spell.h"

// A commander whose every answer is a field the test sets.
class FieldCommander : public HeroBase {
 public:
  explicit FieldCommander(std::uint32_t commander_color) : color(commander_color) {}

  std::uint8_t GetAttack() const override { return 0; }
  std::uint8_t GetDefense() const override { return 0; }
  std::uint8_t GetPower() const override { return power; }
  std::uint8_t GetKnowledge() const override { return 0; }
  std::int8_t GetMorale() const override { return 0; }
  std::int8_t GetLuck() const override { return 0; }
  Race::race_t GetRace() const override { return Race::KNIGHT; }
  std::uint8_t GetType() const override { return type; }
  std::string GetName() const override { return "Commander"; }
  std::uint32_t GetColor() const override { return color; }
  std::uint8_t GetControl() const override { return control; }
  bool isPresent() const override { return true; }
  // Dereferences a pointer that is null until Field's constructor sets it, so a FieldCommander
  // used alone needs its army assigned first.
  const Army& GetArmy() const override { return *army; }
  Army& GetArmy() override { return *army; }
  std::uint16_t GetMaxSpellPoints() const override { return 100; }
  std::uint8_t GetSecondarySkillLevel(std::uint8_t skill) const override {
    // One skill can be given: the test puts its number into ballistics_skill and the level into
    // ballistics. Other skills answer 0.
    return skill == ballistics_skill ? ballistics : 0;
  }
  std::uint32_t GetSecondarySkillValue(std::uint8_t) const override { return 0; }
  void AfterBattle() override {}
  void BeforeBattle() override {}
  Castle* inCastle() override { return nullptr; }

  // A book with the spells and points to cast them.
  FieldCommander& Knows(std::initializer_list<Spell::spell_t> spells) {
    // Gives the book before any spell is added to it.
    GiveSpellBook();
    for (const Spell::spell_t spell : spells) AddSpellToBook(Spell(spell), true);
    SetSpellPoints(500);
    return *this;
  }

  std::uint32_t color;
  std::uint8_t power = 1;
  std::uint8_t type = TYPE_HEROES;
  std::uint8_t control = Game::CONTROL_AI;
  std::uint8_t ballistics_skill = 0xFF;
  std::uint8_t ballistics = 0;
  Army* army = nullptr;
};

// Two armies on an open field: blue attacks from the left, red defends on the right.
class Field {
 public:
  Field(std::initializer_list<Army::Troop> attackers, std::initializer_list<Army::Troop> defenders,
        std::int32_t map_index = -1, std::uint32_t attacker_color = 0x01, std::uint32_t defender_color = 0x04)
      : attacker_hero(attacker_color), defender_hero(defender_color) {
    attacker.SetColor(attacker_color);
    defender.SetColor(defender_color);
    attacker.Import(attackers);
    defender.Import(defenders);
    // The commanders point at this object's own armies. Field cannot be copied or moved, because
    // of its unique_ptr and its destructor, so these addresses hold for its whole life. This sets
    // only the hero's side of the link; the army learns of its commander through WithAttackerHero
    // or WithDefenderHero.
    attacker_hero.army = &attacker;
    defender_hero.army = &defender;
    map_index_ = map_index;
  }
  ~Field() {
    // The arena was built on both armies, so it goes before they leave the battle. Left to the
    // member's own destruction, it would still exist during the BattleQuit calls.
    arena.reset();
    attacker.BattleQuit();
    defender.BattleQuit();
  }

  // Commanders join before the field is built.
  Field& WithAttackerHero() {
    attacker.SetCommander(&attacker_hero);
    return *this;
  }
  Field& WithDefenderHero() {
    defender.SetCommander(&defender_hero);
    return *this;
  }
  Field& Spread(bool spread) {
    attacker.SetCombatFormat(spread ? Army::FORMAT_SPREAD : Army::FORMAT_GROUPED);
    defender.SetCombatFormat(spread ? Army::FORMAT_SPREAD : Army::FORMAT_GROUPED);
    return *this;
  }
  Battle2::Battlefield& Build() {
    arena = std::make_unique<Battle2::Battlefield>(attacker, defender, map_index_, false);
    // Puts the attacker at turn, since commands such as auto battle are refused for the other
    // side. The returned reference is valid as long as arena holds this battlefield.
    arena->SetCurrentColor(attacker.GetColor());
    return *arena;
  }

  // Dereferences the troop's battle stats, so they must exist: call A and D after Build and with a
  // slot that holds a troop.
  Battle2::Stats& A(std::uint8_t slot) { return *attacker.GetTroop(slot).GetBattleStats(); }
  Battle2::Stats& D(std::uint8_t slot) { return *defender.GetTroop(slot).GetBattleStats(); }
  // Puts a troop on a cell, facing as given.
  static void Place(Battle2::Stats& troop, std::uint16_t head, bool facing_left) {
    // A two-cell troop's tail lies behind its head and so depends on the facing, which is
    // therefore set before the head.
    troop.SetFacingLeft(facing_left);
    troop.SetPosition(head);
  }

  FieldCommander attacker_hero;
  FieldCommander defender_hero;
  Army attacker;
  Army defender;
  std::unique_ptr<Battle2::Battlefield> arena;

 private:
  std::int32_t map_index_ = -1;
};
