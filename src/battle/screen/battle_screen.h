#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_view.h"
#include "engine/surface.h"
#include "gui/button.h"
#include "gui/list_box.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/spell.h"

class Castle;
class HeroBase;

namespace Battle2 {
class Cell;

// The battle log: every message of the upper status line, shown six lines at a time over the battlefield.
class StatusListBox : public Interface::ListBox<std::string> {
 public:
  static constexpr std::uint16_t kRowsPerPage = 6;

  StatusListBox();
  // The window lies at (x, y) with an inner area of 610 x 90.
  void Place(std::int16_t x, std::int16_t y);
  // The new line becomes the current one, at the bottom of the last page.
  void AddMessage(const std::string& text);
  void Hide() { window_.Restore(); }
  const Rect& GetArea() const { return window_.GetOuterRect(); }
  const std::vector<std::string>& GetMessages() const { return messages_; }
  std::size_t GetTop() const { return top_; }

  void RedrawItem(const std::string& item, std::int16_t x, std::int16_t y, bool current) override;
  void RedrawBackground(const Point& origin) override;
  void HandleCurrentUp() override {}
  void HandleCurrentDown() override {}
  void HandleCurrentClick(std::string& /*item*/) override {}
  void HandleItemClick(std::string& /*item*/) override {}
  void HandleItemPressRight(std::string& /*item*/) override {}

 private:
  BorderedWindow window_;
  std::vector<std::string> messages_;
};

// The range of damage and of creatures that would perish, beside the cell under the mouse.
class DamagePopup : public BorderedWindow {
 public:
  DamagePopup();
  void Reset();
  void SetInfo(const Cell* cell, const Stats* attacker, const Stats* target);
  void Draw(std::int16_t right_limit);
  bool isActive() const { return active_; }
  // The two lines it shows for the attacker against the target.
  static std::pair<std::string, std::string> Describe(const Stats& attacker, const Stats& target);

 private:
  const Cell* cell_ = nullptr;
  const Stats* attacker_ = nullptr;
  const Stats* target_ = nullptr;
  bool active_ = false;
};

// The two-line status bar: event messages above (also written to the log), what the mouse points at below.
class StatusBar {
 public:
  void SetPos(std::int16_t x, std::int16_t y);
  void SetMessage(const std::string& text, bool upper);
  void Draw() const;
  void SetLog(StatusListBox* log) { log_ = log; }
  const std::string& GetLastLower() const { return last_lower_; }
  const std::string& GetUpper() const { return upper_.GetText(); }
  const Rect& GetArea() const { return area_; }

 private:
  Rect area_{-1, -1, 0, 0};
  TextItem upper_;
  TextItem lower_;
  std::string last_lower_;
  StatusListBox* log_ = nullptr;
};

// A commander's picture beside the battlefield, with its idle, loss and casting animations.
class OpponentPortrait {
 public:
  enum animation_kind_t : std::uint8_t { IDLE = 0, LOSS = 1, CASTING = 2 };

  OpponentPortrait(const Rect& area, const HeroBase& commander, std::uint8_t side);
  void Draw() const;
  void SetAnimation(std::uint8_t kind);
  void NextFrame(bool loop);
  bool isFinished() const { return count_ == 0 || frame_ >= first_ + count_ - 1; }
  bool isAtStart() const { return count_ != 0 && frame_ == first_; }
  const HeroBase& GetCommander() const { return *commander_; }
  const Rect& GetArea() const { return area_; }
  std::uint8_t GetFrame() const { return frame_; }

 private:
  const HeroBase* commander_;
  ICN::icn_t icn_ = ICN::UNKNOWN;
  std::uint8_t frame_ = 0;
  std::uint8_t first_ = 0;
  std::uint8_t count_ = 0;
  std::uint8_t side_;
  Rect area_;
};

// The points of a thrown boulder's flight over the apex, every step pixels.
// The displacement of a shaken picture: a random diagonal of the amplitude on even steps, none on odd ones.
Point ShakeOffset(int step, int amplitude);

void GetArcPoints(const Point& from, const Point& to, const Point& apex, std::uint16_t step,
                  std::vector<Point>& points);
// The hexagon sprites of the board: an outline in a palette colour and a translucent filled shadow.
Surface MakeHexOutline(std::uint8_t color);
Surface MakeHexShadow();
// The part of a cell that holds the point: one of the six directions, UNKNOWN for none.
std::uint8_t GetHexPart(const Rect& cell, const Point& point);
// "999", "1K", "999K", "1M".
std::string FormatTroopCount(std::uint32_t count);
// The attack cursor of a direction and back; anything else gives 0 and UNKNOWN.
std::uint16_t GetSwordCursor(std::uint8_t direction);
std::uint8_t GetDirectionFromCursor(std::uint16_t theme);
std::uint16_t GetSpellCursorTheme(std::uint8_t spell);

// The picture of one battle and the only place where it talks to the person at this machine.
class Screen : public BattleView {
 public:
  Screen(Battlefield& arena, std::int32_t map_index);
  ~Screen() override;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  bool isScreen() const override { return true; }
  std::optional<Rect> GetArea() const override { return window_.GetInnerArea(); }

  void ShowStart() override;
  void TakeHumanTurn(Stats& troop, CommandList& actions) override;
  void ShowBattleEnd() override;
  void ShowResults(const Outcome& outcome) override;
  void SetStatus(const std::string& text, bool log) override;

  void AnimateMoveStep(Stats& troop, std::uint16_t cell) override;
  void AnimateMoveEnd(Stats& troop) override;
  void AnimateFly(Stats& troop, std::uint16_t cell) override;
  void AnimateAttack(Stats& attacker, Stats& defender, const std::vector<TargetInfo>& targets) override;
  void ShowLuck(Stats& troop) override;
  void AnimateTargetsReaction(std::vector<TargetInfo>& targets) override;
  void ShowAttackResult(Stats& attacker, const std::vector<TargetInfo>& targets) override;
  void ShowSpecialAttackMessage(Stats& attacker, Stats& defender) override;
  void AnimateSpellOnTroop(Stats& troop, int icn, int m82, bool wince) override;
  void ShowMorale(Stats& troop, bool good) override;
  void ShowSkipMessage(Stats& troop) override;
  void AddLogMessage(const std::string& text) override;
  void AnimateCatapultShot(std::uint8_t target) override;
  void AnimateTurretShot(const Turret& turret, Stats& target) override;
  void ShowTurretResult(const Turret& turret, const TargetInfo& target) override;
  void AnimateDrawbridge(bool down) override;
  void AnimateEarthquake(const std::vector<std::uint8_t>& targets) override;
  void AnimateSpellCast(const Spell& spell, std::uint16_t cell, const HeroBase* caster, const std::string& caster_name,
                        std::vector<TargetInfo>& targets) override;
  void ShowSpellResult(const Spell& spell, std::vector<TargetInfo>& targets) override;
  void ShowSpellResisted(Stats& troop) override;
  void AnimateTeleport(Stats& troop, std::uint16_t cell) override;
  void AnimateSummon(Stats& troop) override;
  void AnimateMirrorImage(Stats& troop, std::uint16_t cell) override;
  void ShowMirrorImageEnded(Stats& image) override;

  // Drawing.
  void DrawAll();
  void DrawBoard();
  void DrawFallen();
  void DrawCells();
  void DrawObstacle(std::uint16_t cell);
  void DrawTroop(const Stats& troop, const Rect& cell);
  void DrawTroopCount(const Stats& troop, const Rect& cell);
  void DrawSiegeCell(std::uint16_t cell);
  // A piece of the castle sprite file at its own offset from the inner corner.
  void DrawSiegePiece(ICN::icn_t icn, std::uint16_t frame);
  // The wall at the cell, in the look of its strength.
  void DrawSiegeWall(const Castle& castle, ICN::icn_t icn, std::uint16_t cell);
  void DrawCastleBackdrop();
  void DrawKeepTop();
  void DrawOpponents();
  void DrawOpponentFlags();
  void DrawSpellBookButton();
  void DrawControls();
  void DrawBorder();
  bool AnimateIdleTroops();
  void AnimateOpponents();

  // The human turn.
  // On a small screen the spell book of the commander at the controls is a button of its own.
  void PlaceSmallSpellBook();
  void LogRound();
  void HandleTurnInput(Stats& troop, CommandList& actions, std::string& status);
  void HandleTurnKeys(Stats& troop, CommandList& actions);
  // The developer's keys that end the battle at once, won or lost.
  void HandleOutcomeKeys(Stats& troop, CommandList& actions);
  // The spell book and the buttons of the control bar; false when the mouse is over none of them.
  bool HandleControls(Stats& troop, CommandList& actions, std::string& status);
  // A commander's portrait: the player's own offers the hero's options, the other side's shows them only.
  void HandlePortrait(const OpponentPortrait& portrait, CommandList& actions, std::string& status);
  void HandleBoardMouse(CommandList& actions, std::string& status);
  void HandleSpellTargetInput(Stats& troop, CommandList& actions, std::string& status);
  void HandleHeroAction(std::uint8_t action, CommandList& actions);
  // The spell book: a spell without target is cast at once, any other waits for its target.
  void ChooseHeroSpell(HeroBase& commander, CommandList& actions);
  // The opponent's price, paid when the kingdom has the gold.
  void OfferSurrender(Stats& troop, CommandList& actions);
  std::uint16_t GetCellCursor(const Point& mouse, std::string& status);
  std::uint16_t GetSpellCursor(const Point& mouse, std::string& status);
  void ClickCell(std::uint16_t theme, std::int16_t cell, CommandList& actions);
  void PressRightCell(std::uint16_t theme, std::int16_t cell, CommandList& actions);
  std::uint8_t GetAttackDirections(std::uint16_t cell) const;
  void OpenSettings();
  void SwitchAutoBattle(CommandList& actions);

  const StatusBar& GetStatusBar() const { return status_; }
  const StatusListBox* GetLog() const { return log_.get(); }
  bool isSmall() const { return small_; }

 private:
  // One frame of a blocking animation: waits for the delay, redraws, flips. False once the loop must stop.
  bool WaitFrame(std::uint8_t delay);
  void Redraw();
  // One frame: the whole field, then the sprite at (x, y) without its offset.
  void RedrawWith(const Sprite& sprite, std::int16_t x, std::int16_t y);
  // Where a spell's sprite goes over a troop: its head cell's middle, or the front edge of a two-cell troop.
  Point GetSpellSpritePoint(const Stats& troop, const Sprite& sprite, bool mirror) const;
  void PlaySound(int m82) const;
  // Outlines and grey copies of a troop's idle frame, plain and mirrored: built once per troop.
  struct TroopContours {
    std::array<Sprite, 2> outline;
    std::array<Sprite, 2> grey;
  };
  // The troop's sprite of its current frame, or its grey copy while stone.
  const Sprite& TroopSprite(const Stats& troop);
  const TroopContours& Contours(const Stats& troop);
  void PlayState(Stats& troop, std::uint8_t state, std::uint8_t delay);
  void ShowResultsDialog(const Outcome& outcome);
  // Spell effects with their own drawing.
  std::pair<Point, Point> GetRayEnds(const Stats& troop) const;
  void AnimateSpellOnTargets(std::vector<TargetInfo>& targets, ICN::icn_t icn, int m82, bool wince);
  void AnimateSpellAtCell(std::uint16_t cell, std::vector<TargetInfo>& targets, ICN::icn_t icn, int m82);
  // The frames of an area spell: draw_frame puts frame n's sprites over the field; wincing targets flinch along.
  void AnimateSpellFrames(std::vector<TargetInfo>& targets, ICN::icn_t icn, int m82, bool wince,
                          const std::function<void(std::uint16_t)>& draw_frame);
  void AnimateLightningBolt(Stats& troop);
  void AnimateChainLightning(std::vector<TargetInfo>& targets);
  void AnimateColdRay(Stats& troop);
  void AnimateDisruptingRay(Stats& troop);
  void AnimateResurrection(Stats& troop, const Spell& spell);
  void AnimateRay(Stats& troop, int icn, int m82);
  void AnimateDisruptedTroop(Stats& troop);
  void AnimateMagicArrow(Stats& troop);
  void AnimateBloodLust(Stats& troop);
  void AnimateArmageddon();
  void AnimateElementalStorm(std::vector<TargetInfo>& targets);
  void AnimateColdRing(std::uint16_t cell, std::vector<TargetInfo>& targets);

  Battlefield& arena_;
  BorderedWindow window_;
  bool small_;
  Surface grid_hex_;
  Surface shadow_hex_;
  Surface mouse_hex_;
  ICN::icn_t background_ = ICN::UNKNOWN;
  ICN::icn_t frame_ = ICN::UNKNOWN;
  SpriteButton auto_;
  SpriteButton settings_;
  SpriteButton skip_;
  SpriteButton wait_;
  bool has_wait_ = false;
  StatusBar status_;
  std::unique_ptr<OpponentPortrait> left_;
  std::unique_ptr<OpponentPortrait> right_;
  Rect board_{-1, -1, 0, 0};
  Spell spell_;
  bool turn_done_ = true;
  bool redraw_ = true;
  std::uint32_t flag_tick_ = 0;
  std::uint8_t catapult_frame_ = 0;
  Stats* current_ = nullptr;
  Stats* moving_ = nullptr;
  Stats* flying_ = nullptr;
  const Sprite* override_sprite_ = nullptr;
  Point move_target_;
  Point move_origin_;
  std::int16_t teleport_source_ = -1;
  Rect book_{-1, -1, 0, 0};
  bool log_shown_ = false;
  std::unique_ptr<StatusListBox> log_;
  std::uint16_t last_logged_round_ = 0;
  DamagePopup popup_;
  std::map<std::uint16_t, TroopContours> contours_;
};
// The yellow one-pixel line of a lightning bolt, on the display.
void DrawBoltLine(const Point& from, const Point& to);

}  // namespace Battle2
