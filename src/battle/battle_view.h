#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

class HeroBase;
class Spell;

namespace Battle2 {
class Battlefield;
class CommandList;
class Stats;
class Turret;
struct Outcome;
struct TargetInfo;

// What the rules show while they run: the battle screen implements it. This base shows nothing, never waits and
// takes no input; it is what a battle without a screen gets. The battle state is decided before each call.
class BattleView {
 public:
  virtual ~BattleView() = default;

  // True only for the real screen: contours are built and turns pause only then.
  virtual bool isScreen() const { return false; }
  // The battlefield area the cells are laid out in.
  virtual std::optional<Rect> GetArea() const { return std::nullopt; }

  // The first picture, once the field is built.
  virtual void ShowStart() {}
  // A local human's turn: appends the commands chosen.
  virtual void TakeHumanTurn(Stats& /*troop*/, CommandList& /*actions*/) {}
  virtual void ShowBattleEnd() {}
  virtual void ShowResults(const Outcome& /*outcome*/) {}
  virtual void SetStatus(const std::string& /*text*/, bool /*log*/) {}

  // A walking troop is about to step onto the cell (its head is still on the cell it leaves).
  virtual void AnimateMoveStep(Stats& /*troop*/, std::uint16_t /*cell*/) {}
  // The walk is over.
  virtual void AnimateMoveEnd(Stats& /*troop*/) {}
  virtual void AnimateFly(Stats& /*troop*/, std::uint16_t /*cell*/) {}

  virtual void AnimateAttack(Stats& /*attacker*/, Stats& /*defender*/, const std::vector<TargetInfo>& /*targets*/) {}
  virtual void ShowLuck(Stats& /*troop*/) {}
  virtual void AnimateTargetsReaction(std::vector<TargetInfo>& /*targets*/) {}
  virtual void ShowAttackResult(Stats& /*attacker*/, const std::vector<TargetInfo>& /*targets*/) {}
  virtual void ShowSpecialAttackMessage(Stats& /*attacker*/, Stats& /*defender*/) {}
  virtual void AnimateSpellOnTroop(Stats& /*troop*/, int /*icn*/, int /*m82*/, bool /*wince*/) {}
  virtual void ShowMorale(Stats& /*troop*/, bool /*good*/) {}
  virtual void ShowSkipMessage(Stats& /*troop*/) {}
  // A line for the log only.
  virtual void AddLogMessage(const std::string& /*text*/) {}

  virtual void AnimateCatapultShot(std::uint8_t /*target*/) {}
  virtual void AnimateTurretShot(const Turret& /*turret*/, Stats& /*target*/) {}
  virtual void ShowTurretResult(const Turret& /*turret*/, const TargetInfo& /*target*/) {}
  virtual void AnimateDrawbridge(bool /*down*/) {}
  virtual void AnimateEarthquake(const std::vector<std::uint8_t>& /*targets*/) {}

  virtual void AnimateSpellCast(const Spell& /*spell*/, std::uint16_t /*cell*/, const HeroBase* /*caster*/,
                                const std::string& /*caster_name*/, std::vector<TargetInfo>& /*targets*/) {}
  virtual void ShowSpellResult(const Spell& /*spell*/, std::vector<TargetInfo>& /*targets*/) {}
  virtual void ShowSpellResisted(Stats& /*troop*/) {}
  virtual void AnimateTeleport(Stats& /*troop*/, std::uint16_t /*cell*/) {}
  virtual void AnimateSummon(Stats& /*troop*/) {}
  virtual void AnimateMirrorImage(Stats& /*troop*/, std::uint16_t /*cell*/) {}
  // The image is about to leave the field.
  virtual void ShowMirrorImageEnded(Stats& /*image*/) {}
};

// The battle screen for a battle a local human takes part in; null when no screen can be opened. Called while the
// battlefield is being built: keep the reference and read the field only from ShowStart on.
std::unique_ptr<BattleView> OpenBattleScreen(Battlefield& arena, std::int32_t map_index);
}  // namespace Battle2
