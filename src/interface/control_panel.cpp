/*
 * Draws a row of five translucent toggles and turns a left click on one of them into an adventure
 * command. The pictures are built by the constructor and rebuilt by ResetTheme for another look.
 * SetPos stores the place twice, as the corner Redraw draws from and as the rectangles clicks are
 * tested against, so it has to run before either is of use.
 */
#include "interface/control_panel.h"

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "interface/adventure_calls.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"

namespace Interface {
namespace {
constexpr std::uint16_t kSide = 36;
// The buttons' pictures used for the toggles: Kingdom Summary, Next Hero, File Options,
// Adventure Options and End Turn.
constexpr std::array<std::uint16_t, 5> kSprites = {4, 0, 12, 10, 8};
}  // namespace

ControlPanel& ControlPanel::Get() {
  static ControlPanel& panel = *new ControlPanel;
  return panel;
}

ControlPanel::ControlPanel() {
  rects_.fill(Rect(-1, -1, kSide, kSide));
  for (Surface& picture : pictures_) picture.Set(kSide, kSide, false);
  ResetTheme();
}

void ControlPanel::ResetTheme() {
  const ICN::icn_t icn = Settings::Get().ExtGameEvilInterface() ? ICN::ADVEBTNS : ICN::ADVBTNS;
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    // Black goes down first, so pixels the button picture leaves uncovered don't keep the previous
    // look.
    pictures_[i].Fill(pictures_[i].MapRGB(0, 0, 0));
    pictures_[i].Blit(AGG::GetICN(icn, kSprites[i]));
    pictures_[i].SetAlpha(alpha_);
  }
}

void ControlPanel::SetPos(std::int16_t x, std::int16_t y) {
  area_.x = x;
  area_.y = y;
  // With x = 460 the fifth toggle covers x 604 to 639.
  for (std::size_t i = 0; i < rects_.size(); ++i)
    rects_[i] = Rect(static_cast<std::int16_t>(x + kSide * i), y, kSide, kSide);
}

void ControlPanel::Redraw() {
  Display& display = Display::Get();
  for (std::size_t i = 0; i < pictures_.size(); ++i)
    display.Blit(pictures_[i], static_cast<std::int16_t>(area_.x + kSide * i), area_.y);
}

void ControlPanel::QueueEventProcessing(int& result) {
  LocalEvent& le = LocalEvent::Get();
  if (le.MouseClickLeft(rects_[0]))
    Game::ToggleRadar();
  else if (le.MouseClickLeft(rects_[1]))
    Game::ToggleIcons();
  else if (le.MouseClickLeft(rects_[2]))
    Game::ToggleButtons();
  else if (le.MouseClickLeft(rects_[3]))
    Game::ToggleStatus();
  else if (le.MouseClickLeft(rects_[4]))
    Game::EndTurn(result);
}
}  // namespace Interface
