#pragma once

#include <atomic>
#include <cstdint>

#include "engine/sdl_system.h"
#include "interface/panel_window.h"

namespace Interface {
// The information box under the buttons: the date, the towns and treasury, the focus' army, a
// resource just found, or the hourglass of a computer turn.
class StatusWindow : public PanelWindow {
 public:
  enum info_t : std::uint32_t {
    STATUS_NONE,
    STATUS_DAY,
    STATUS_FUNDS,
    STATUS_ARMY,
    STATUS_RESOURCE,
    STATUS_AITURN,
  };
  // A found-resource note shows this long.
  static constexpr std::uint32_t kResourceNoteMs = 2500;

  static StatusWindow& Get();

  // In classic mode the window reaches down to 16 pixels above the screen's bottom.
  void SetPos(std::int16_t x, std::int16_t y);
  // Ignored while a found-resource note shows.
  void SetState(std::uint32_t state);
  std::uint32_t GetState();
  // The page a left click shows next.
  void NextState();
  void SetResource(std::uint16_t resource, std::uint16_t count);
  // Ends a found-resource note at once.
  void ResetTimer();
  // The state at the start of a turn: the date, no note.
  void Reset();
  void RedrawTurnProgress(std::uint8_t progress);
  void Redraw();
  void QueueEventProcessing();

  // The note's timer, on SDL's timer thread: it only marks its note as expired and asks for a
  // redraw; the main thread applies the expiry. param is the note's serial number.
  static std::uint32_t ResetResourceStatus(std::uint32_t interval, void* param);

 private:
  StatusWindow();
  // Ends the note when its timer has fired.
  void ApplyExpiry();
  void EndNote();
  bool isTall() const;
  void DrawBackground();
  void DrawDay(int offset);
  void DrawKingdom(int offset);
  void DrawArmy(int offset);
  void DrawResource(int offset);
  void DrawAITurn();

  std::uint32_t state_ = STATUS_NONE;
  std::uint32_t old_state_ = STATUS_NONE;
  std::uint16_t last_resource_ = 0;
  std::uint16_t count_last_resource_ = 0;
  SDL::Timer timer_show_last_resource_;
  std::uint8_t turn_progress_ = 0;
  // Each note has its own serial number, so that a late timer of an earlier note ends nothing.
  std::uint32_t note_ = 0;
  // A note shows and its timer has not ended it yet.
  bool note_running_ = false;
  std::atomic<std::uint32_t> expired_note_{0};
};
}  // namespace Interface
