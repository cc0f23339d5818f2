#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "rules/funds.h"
#include "rules/monster.h"

class Castle;
class HeroBase;
namespace Battle2 {
class Stats;
}
namespace Maps {
class Tiles;
}

// The creatures a hero leads, a castle keeps, a map tile holds or a map object guards: five troop slots, an optional
// commander, a colour and a combat formation.
class Army {
 public:
  // One slot: a creature and a count, and for the length of a battle the troop's battle object.
  class Troop : public Monster {
   public:
    Troop();
    Troop(const Monster& monster, std::uint32_t count);
    explicit Troop(const Maps::Tiles& tile);
    // Never copies the battle object.
    Troop(const Troop& other);
    // Keeps this troop's army, and ends a battle this troop still takes part in.
    Troop& operator=(const Troop& other);
    ~Troop();

    // Exchanges creature and count; each troop keeps its army.
    void Swap(Troop& other);

    void Set(const Monster& monster, std::uint32_t count);
    void SetMonster(const Monster& monster);
    void SetCount(std::uint32_t count) { count_ = count; }
    void Reset();

    bool isValid() const;
    bool isMonster(const Monster& monster) const { return GetID() == monster.GetID(); }
    std::uint32_t GetCount() const { return count_; }
    Army* GetArmy() { return army_; }
    const Army* GetArmy() const { return army_; }
    // The army's commander as stored, absent captains included.
    HeroBase* GetCommander();
    const HeroBase* GetCommander() const;
    Battle2::Stats* GetBattleStats() { return battle_.get(); }
    const Battle2::Stats* GetBattleStats() const { return battle_.get(); }
    // Creatures killed in the running battle.
    std::uint32_t GetDead() const;
    std::int8_t GetIndex() const;
    std::uint32_t GetColor() const;

    // The name for a count; 0 means the troop's own count.
    const char* GetName(std::uint32_t count = 0) const;
    Funds GetCost() const;
    Funds GetUpgradeCost() const;
    std::uint32_t GetHitPoints() const;
    std::uint8_t GetSpeed() const;
    std::uint8_t GetAttack(bool with_commander) const;
    std::uint8_t GetDefense(bool with_commander) const;
    std::uint32_t GetDamageMin() const;
    std::uint32_t GetDamageMax() const;

    std::uint32_t GetStrength() const;
    bool isAffectedByMorale() const;
    std::int8_t GetMorale() const;
    std::int8_t GetLuck() const;

    // Starts the troop's battle object; false for an invalid troop.
    bool BattleInit();
    // Applies the losses of the battle to the count and drops the battle object.
    void BattleQuit();

   private:
    friend class Army;

    std::uint32_t count_ = 0;
    Army* army_ = nullptr;
    std::unique_ptr<Battle2::Stats> battle_;
  };

  enum format_t : std::uint8_t {
    FORMAT_GROUPED = 0,
    FORMAT_SPREAD = 1,
  };

  // A battle may add slots for summoned creatures and mirror images; this many at most, so that every slot keeps
  // a signed 8-bit index.
  static constexpr std::size_t kMaxSlots = 127;

  explicit Army(HeroBase* commander = nullptr);
  // A copy takes only the troops: no commander, colour 0, spread formation.
  Army(const Army& other);
  // Takes the troops, colour and formation, and leaves no commander.
  Army& operator=(const Army& other);
  ~Army();

  static bool isValidTroop(const Troop& troop) { return troop.isValid(); }
  static bool StrongestTroop(const Troop& first, const Troop& second);
  static bool WeakestTroop(const Troop& first, const Troop& second);
  static bool SlowestTroop(const Troop& first, const Troop& second);

  void Import(const std::vector<Troop>& troops);

  // Slots; never less than 5.
  std::uint8_t Size() const;
  // An index at or beyond Size gives the last slot.
  Troop& GetTroop(std::uint32_t index);
  const Troop& GetTroop(std::uint32_t index) const;
  std::int8_t FindTroopIndex(const Troop* troop) const;
  Troop& GetFirstValid();
  bool isValid() const;
  std::uint8_t GetCount() const;
  std::uint32_t GetCountMonsters(const Monster& monster) const;
  // Also sees the creature of a slot emptied in battle.
  bool HasMonster(const Monster& monster) const;
  std::uint32_t GetHitPoints() const;
  // Empties every slot and keeps commander, colour and formation.
  void Clear();

  // A slot appended while a battle runs; the others keep their place in memory. Null when the army holds kMaxSlots.
  Troop* AppendSlot();

  // Null for a castle's captain while the castle has no Captain's Quarters.
  HeroBase* GetCommander();
  const HeroBase* GetCommander() const;
  void SetCommander(HeroBase* commander) { commander_ = commander; }
  std::uint32_t GetColor() const;
  void SetColor(std::uint32_t color) { color_ = color; }
  // Game::control_t: the commander's, else that of the kingdom of the army's colour, else the computer.
  std::uint8_t GetControl() const;
  std::uint8_t GetCombatFormat() const { return combat_format_; }
  void SetCombatFormat(std::uint8_t format) { combat_format_ = format; }

  static std::uint32_t GetSizeThreshold(std::uint32_t count);
  static const char* SizeString(std::uint32_t count);
  std::string String() const;
  // The valid troops in one row on the display, from the first-th on, in cells of width / cells pixels.
  void DrawMons32Line(std::int16_t x, std::int16_t y, std::uint16_t width, std::uint8_t first, std::uint8_t cells,
                      bool size_words) const;

  void BattleInit();
  void BattleQuit();
  // Gives `killed` this army's creatures with the counts lost in the running battle.
  std::uint32_t CopyKilledTo(Army& killed) const;
  std::uint32_t GetDeadCount() const;
  std::uint32_t GetExperienceValue() const;

  std::uint32_t GetStrength() const;
  std::uint8_t GetAttack(bool with_commander) const;
  std::uint8_t GetDefense(bool with_commander) const;
  std::uint32_t GetDamageMin() const;
  std::uint32_t GetDamageMax() const;
  // Null for an army without valid troops.
  Troop* GetWeakestTroop();
  Troop* GetSlowestTroop();
  bool isStrongerThan(const Army& enemy) const;
  std::uint8_t GetRace() const;
  bool HasOnlyRace(std::uint32_t race) const;
  std::uint8_t GetKindsCount() const;
  // The morale that the mix of troops gives, with one line per rule appended to the text.
  std::int8_t GetMoraleModifier(std::string* text) const;
  std::int8_t GetMorale() const;
  std::int8_t GetLuckModifier(std::string* text) const;
  std::int8_t GetLuck() const;
  std::uint32_t GetSurrenderCost() const;
  // Each troop loses 30 percent; returns the hit points lost.
  std::uint32_t ApplySirensLoss();

  bool JoinTroop(const Troop& troop);
  bool JoinTroop(const Monster& monster, std::uint32_t count);
  bool CanJoinTroop(const Monster& monster) const;
  bool JoinTroops(Army& other);
  bool CanJoinTroops(const Army& other) const;
  std::vector<Troop> GetMergedTroops() const;
  void JoinStrongestFromArmy(Army& other);
  void KeepOnlyWeakestTroops(Army& other);
  void ArrangeForBattle();
  void Reset(bool soldiers);
  void SetFromTile(const Maps::Tiles& tile);
  void UpgradeMonsters(const Monster& monster);
  void UpgradeTroops(const Castle& castle);

  enum join_t : std::uint8_t {
    JOIN_FIGHT = 0,
    JOIN_FREE = 1,
    JOIN_COST = 2,
    JOIN_FLEE = 3,
    JOIN_NONE = 255,  // no valid troop on the tile
  };
  // How the monster stack on the tile meets the hero; count and gold are the offer.
  static std::uint8_t GetJoinSolution(const HeroBase& hero, const Maps::Tiles& tile, std::uint32_t& count,
                                      std::int32_t& gold);

 private:
  void ResetSlotArmies();

  // A deque, so that the troops a battle points to stay in place when slots are appended.
  std::deque<Troop> troops_;
  HeroBase* commander_ = nullptr;
  std::uint8_t combat_format_ = FORMAT_SPREAD;
  std::uint32_t color_ = 0;
};
