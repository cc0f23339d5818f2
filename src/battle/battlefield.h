#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_view.h"
#include "battle/board.h"
#include "rules/spell_list.h"

class Army;
class Castle;
class HeroBase;
class NetworkPacket;
class Spell;

namespace Battle2 {
class Catapult;
class CommandList;
class Drawbridge;
class Stats;
class Turret;
struct Outcome;
struct TargetInfo;

// The cells on which troops died, with their ids in the order of death; an entry stays once made.
class Graveyard : public std::map<std::uint16_t, std::vector<std::uint16_t>> {
 public:
  void AddTroop(const Stats& troop);
  void RemoveTroop(const Stats& troop);
  // Every cell with an entry, ascending, also those whose list is empty now.
  void GetCells(std::vector<std::uint16_t>& cells) const;
  // The id of the troop that died last on the cell.
  std::optional<std::uint16_t> GetLastTroopUID(std::uint16_t cell) const;
};

// The arena of one battle: both armies, the board, the siege machines, the screen, the graveyard, the spells cast
// and the round. Built and destroyed by RunBattle.
class Battlefield {
 public:
  Battlefield(Army& attacker, Army& defender, std::int32_t map_index, bool local);
  ~Battlefield();
  Battlefield(const Battlefield&) = delete;
  Battlefield& operator=(const Battlefield&) = delete;

  // Rounds and turns.
  void RunRound(std::uint16_t round, Outcome& outcome);
  void TroopTurn(Stats& troop);
  void HumanTurn(Stats& troop, CommandList& actions);
  void RemoteTurn(Stats& troop, CommandList& actions);

  // Commands: the dispatcher and one handler per command code.
  void ExecuteCommand(NetworkPacket& command);
  void ExecuteMove(NetworkPacket& command);
  void ExecuteAttack(NetworkPacket& command);
  void ExecuteCast(NetworkPacket& command);
  void ExecuteMorale(NetworkPacket& command);
  void ExecuteCatapult(NetworkPacket& command);
  void ExecuteTurretShot(NetworkPacket& command);
  void ExecuteRetreat(NetworkPacket& command);
  void ExecuteSurrender(NetworkPacket& command);
  void ExecuteSkip(NetworkPacket& command);
  void ExecuteEndTurn(NetworkPacket& command);
  void ExecuteAutoBattle(NetworkPacket& command);

  // Blows: cell -1 aims at the defender's head, direction 0 is none.
  void Strike(Stats& attacker, Stats& defender, std::int16_t cell, std::uint8_t direction);
  std::vector<TargetInfo> CollectStrikeTargets(Stats& attacker, Stats& defender, std::uint16_t cell);
  void ApplyDamageToTargets(Stats& attacker, std::vector<TargetInfo>& targets);

  // Spells.
  void CastTeleport(NetworkPacket& command);
  void CastMirrorImage(NetworkPacket& command);
  void CastSummonElemental(const Spell& spell);
  void CastEarthquake();
  void CastOnTargets(NetworkPacket& command, const Spell& spell);
  std::vector<TargetInfo> CollectSpellTargets(const HeroBase* caster, const Spell& spell, std::uint16_t cell);
  void ApplySpellToTargets(const HeroBase* caster, const Spell& spell, std::vector<TargetInfo>& targets);
  Stats* CreateMirrorImage(Stats& troop, std::uint16_t cell);
  // Where a teleport of the troop to the cell puts its head: the cell, or for a two-cell troop the cell beside it
  // in the direction it faces, whichever holds the whole body; kNoCell when neither does.
  std::uint16_t GetTeleportLanding(const Stats& troop, std::uint16_t cell) const;

  // Whether the current side's commander may not cast the spell now; the reason goes to the string when given.
  bool isDisableCastSpell(const Spell& spell, std::string* reason) const;
  Stats* CreateElemental(const Spell& spell);
  bool isAllowResurrectFromGraveyard(const Spell& spell, std::uint16_t cell) const;

  // Paths and reach.
  void SearchPaths(const Stats& troop, bool unlimited);
  std::uint16_t GetPath(const Stats& troop, std::uint16_t destination, std::vector<std::uint16_t>& path);
  void GetPassableQualityPositions(const Stats& troop, std::vector<std::uint16_t>& list);
  // Appends the head cells of the troops nearest to the centre; returns the size of the list.
  std::uint16_t GetNearestTroopIndexes(std::uint16_t center, std::vector<std::uint16_t>& list,
                                       const std::vector<std::uint16_t>* leave_out = nullptr) const;
  void GetArmyPositions(std::uint32_t color, std::vector<std::uint16_t>& list) const;

  // The AI's ratings of enemies; null when no enemy has a positive quality.
  Stats* GetEnemyMaxQuality(std::uint32_t color) const;
  // The same among the troop's enemies; a berserk troop's are all the others.
  Stats* GetEnemyMaxQuality(const Stats& troop) const;
  Stats* GetEnemyAbroadMaxQuality(std::uint16_t cell, std::uint32_t color) const;
  // The troop's enemies beside the cell; a berserk troop's are all the others.
  Stats* GetEnemyAbroadMaxQuality(std::uint16_t cell, const Stats& troop) const;
  Stats* GetEnemyAbroadMaxQuality(const Stats& troop) const;

  // Queries.
  std::uint32_t GetOppositeColor(std::uint32_t color) const;
  Army* GetArmy(std::uint32_t color);
  const Army* GetArmy(std::uint32_t color) const;
  HeroBase* GetCommander(std::uint32_t color);
  const HeroBase* GetCommander(std::uint32_t color) const;
  HeroBase* GetCurrentCommander();
  const HeroBase* GetCurrentCommander() const;
  bool CanRetreat(std::uint32_t color) const;
  bool CanSurrender(std::uint32_t color) const;
  Stats* GetTroopUID(std::uint16_t uid) const;
  Stats* GetTroopByHead(std::uint16_t cell) const;
  Stats* GetTroopByCell(std::uint16_t cell) const;
  Stats* GetLastTroopFromGraveyard(std::uint16_t cell) const;
  Turret* GetTurret(std::uint8_t index) const;
  std::uint8_t GetCastleTargetValue(std::uint8_t target) const;
  void SetCastleTargetValue(std::uint8_t target, std::uint8_t value);
  // A free cell beside the side's commander for a summoned troop; -1 when none.
  std::int16_t GetFreePositionNearHero(std::uint32_t color) const;
  void ShowEnd();
  void ShowResults(const Outcome& outcome);

  // The parts of the field.
  Board& GetBoard() { return board_; }
  const Board& GetBoard() const { return board_; }
  Army& GetAttacker() { return *attacker_; }
  const Army& GetAttacker() const { return *attacker_; }
  Army& GetDefender() { return *defender_; }
  const Army& GetDefender() const { return *defender_; }
  // The besieged castle; null in the open field.
  Castle* GetCastle() const { return castle_; }
  Catapult* GetCatapult() const { return catapult_.get(); }
  Drawbridge* GetBridge() const { return bridge_.get(); }
  // The screen of a local battle, else the silent view.
  BattleView& View() const { return *view_; }
  bool HasScreen() const { return view_->isScreen(); }
  Graveyard& GetGraveyard() { return graveyard_; }
  const Graveyard& GetGraveyard() const { return graveyard_; }
  SpellList& GetUsedSpells() { return used_spells_; }
  // ICN of the cover picture; ICN::UNKNOWN for none.
  int GetCover() const { return cover_; }
  std::int32_t GetMapIndex() const { return map_index_; }
  std::uint16_t GetRound() const { return round_; }
  // The colour of the side whose troop acts.
  std::uint32_t GetCurrentColor() const { return current_color_; }
  void SetCurrentColor(std::uint32_t color) { current_color_ = color; }
  // The colours whose troops the battle AI plays.
  std::uint8_t GetAutoBattleColors() const { return auto_battle_colors_; }
  void SetAutoBattleColors(std::uint8_t colors) { auto_battle_colors_ = colors; }
  // The outcome of the round being run; null before the first round.
  Outcome* GetOutcome() const { return outcome_; }
  // A result byte is set, or either army has no valid troop.
  bool isBattleOver() const;

 private:
  void PlaceArmy(Army& army, bool attacker);
  void SetUpSiege();
  void SetUpField();
  bool isResultSet() const;
  Stats* FindMaxQuality(const std::function<bool(const Stats&)>& is_enemy) const;
  Stats* FindAbroadMaxQuality(std::uint16_t center, const std::function<bool(const Stats&)>& is_enemy) const;
  // The troop's head and, for a two-cell troop, the cell behind it are free ground with no troop but `own`.
  bool FitsAt(const Stats& troop, std::uint16_t head, const Stats* own) const;
  void RunPass(bool waiting_pass);

  Army* attacker_;
  Army* defender_;
  std::int32_t map_index_;
  Castle* castle_ = nullptr;
  std::uint32_t current_color_ = 0;
  std::array<std::unique_ptr<Turret>, 3> turrets_;
  std::unique_ptr<Catapult> catapult_;
  std::unique_ptr<Drawbridge> bridge_;
  std::unique_ptr<BattleView> view_;
  std::optional<Rect> area_;
  Outcome* outcome_ = nullptr;
  Graveyard graveyard_;
  SpellList used_spells_;
  Board board_;
  int cover_;
  std::uint16_t round_ = 0;
  std::uint8_t auto_battle_colors_ = 0;
};
}  // namespace Battle2
