#pragma once

#include <cstdint>
#include <string>

#include "actors/hero_base.h"

class Castle;
class Sprite;

// The commander of a castle's garrison while the Captain's Quarters stand. It answers from its castle, which it
// belongs to for life; the castle's race must be set before the captain is built.
class Captain : public HeroBase {
 public:
  explicit Captain(Castle& home);
  ~Captain() override = default;

  // Skills with the modifiers of the castle and the bag; wrap at 256.
  std::uint8_t GetAttack() const override;
  std::uint8_t GetDefense() const override;
  std::uint8_t GetPower() const override;
  std::uint8_t GetKnowledge() const override;
  // −3..+3.
  std::int8_t GetMorale() const override;
  std::int8_t GetLuck() const override;
  Race::race_t GetRace() const override;
  std::uint8_t GetType() const override { return TYPE_CAPTAIN; }

  std::string GetName() const override;
  std::uint32_t GetColor() const override;
  std::uint8_t GetControl() const override;
  // The castle has the Captain's Quarters.
  bool isPresent() const override;
  const Army& GetArmy() const override;
  Army& GetArmy() override;
  // Ten per point of the plain knowledge; modifiers do not count.
  std::uint16_t GetMaxSpellPoints() const override;
  std::uint8_t GetSecondarySkillLevel(std::uint8_t) const override { return 0; }
  std::uint32_t GetSecondarySkillValue(std::uint8_t) const override { return 0; }
  // Both refill the spell points.
  void AfterBattle() override;
  void BeforeBattle() override;
  Castle* inCastle() override;

  // size is HeroBase::portrait_t.
  static const Sprite& GetPortraitSprite(std::uint8_t race, std::uint8_t size);

 private:
  Castle& home_;
};

// A morale or luck sum as a signed byte, kept within −3..+3.
std::int8_t ClampMoraleLuck(int sum);
