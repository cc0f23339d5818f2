/*
 * Runs the adventure screen's command buttons, laid out four to a row in a panel the player can
 * drag. A button's index ties everything together: its pair of sprites, its help text and the
 * command it starts. SetPos must place the panel before it is drawn or used, since it lays out the
 * buttons; after that, each pass of event processing handles a drop or a click, then the help
 * popups.
 */
#include "interface/buttons_panel.h"

#include "config/settings.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "gui/message_dialog.h"
#include "interface/adventure_calls.h"
#include "interface/map_screen.h"
#include "resources/icn.h"

namespace Interface {
namespace {
constexpr std::uint16_t kWidth = 144, kHeight = 72;
constexpr std::size_t kRow = 4;

// clang-format off
struct ButtonHelp { const char* header; const char* text; };
// Entry i describes buttons_[i], so the order has to match the ids in RunCommand. The texts are
// translated only when shown.
constexpr ButtonHelp kHelp[] = {
    {"Next Hero",         "Select the next Hero."},
    {"Continue Movement", "Continue the Hero's movement along the current path."},
    {"Kingdom Summary",   "View a Summary of your Kingdom."},
    {"Cast Spell",        "Cast an adventure spell."},
    {"End Turn",          "End your turn and left the computer take its turn."},
    {"Adventure Options", "Bring up the adventure options menu."},
    {"File Options",      "Bring up the file options menu, alloving you to load menu, save etc."},
    {"System Options",    "Bring up the system options menu, alloving you to customize your game."},
};
// clang-format on

void RunCommand(std::size_t button, int& result) {
  // Only the end of the turn and the adventure and file menus receive result; the other commands
  // leave it unchanged.
  switch (button) {
    case ButtonsPanel::NEXT_HERO:
      Game::NextHero();
      break;
    case ButtonsPanel::MOVEMENT:
      Game::ContinueMove();
      break;
    case ButtonsPanel::KINGDOM:
      Dialog::KingdomSummary();
      break;
    case ButtonsPanel::SPELL:
      Game::CastSpell();
      break;
    case ButtonsPanel::END_TURN:
      Game::EndTurn(result);
      break;
    case ButtonsPanel::ADVENTURE:
      Game::AdventureOptions(result);
      break;
    case ButtonsPanel::FILE_OPTIONS:
      Game::FileMenu(result);
      break;
    default:
      Game::ShowSystemOptions();
      break;
  }
}
}  // namespace

// Created at the first call and never deleted, so its destructor does not run at program exit.
ButtonsPanel& ButtonsPanel::Get() {
  static ButtonsPanel& panel = *new ButtonsPanel;
  return panel;
}

ButtonsPanel::ButtonsPanel()
    : PanelWindow(Rect(0, 0, kWidth, kHeight), &Settings::SetPosButtons, &Settings::ShowButtons) {}

void ButtonsPanel::SetSprites() {
  // Button i takes sprites 2i and 2i + 1, so button 3 uses 6 and 7.
  const ICN::icn_t icn = Settings::Get().ExtGameEvilInterface() ? ICN::ADVEBTNS : ICN::ADVBTNS;
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    buttons_[i].SetSprite(icn, static_cast<std::uint16_t>(2 * i), static_cast<std::uint16_t>(2 * i + 1));
}

void ButtonsPanel::Layout() {
  SetSprites();
  std::int16_t x = area_.x;
  std::int16_t y = area_.y;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // The second row starts below button 0, which stands for the height of the whole first row.
    if (i == kRow) {
      x = area_.x;
      y = static_cast<std::int16_t>(area_.y + buttons_[0].GetArea().h);
    }
    buttons_[i].SetPos(x, y);
    x = static_cast<std::int16_t>(x + buttons_[i].GetArea().w);
  }
}

void ButtonsPanel::SetPos(std::int16_t x, std::int16_t y) {
  // The window moves first, because Layout places the buttons from area_.
  PlaceWindow(x, y);
  Layout();
}

void ButtonsPanel::Redraw() {
  if (isHidden()) return;
  // The look may have changed in the options since the last draw.
  SetSprites();
  for (const SpriteButton& button : buttons_) button.Redraw();
  DrawFrame();
}

void ButtonsPanel::QueueEventProcessing(int& result) {
  LocalEvent& le = LocalEvent::Get();
  for (SpriteButton& button : buttons_) FollowLeftPress(button);

  // A drop takes the place of clicks in this pass, so letting go of the panel over a button starts
  // no command. The game area is redrawn because the panel has left its old place.
  if (const std::optional<Point> drop = Drag()) {
    SetPos(drop->x, drop->y);
    MapScreen::Get().SetRedraw(REDRAW_GAMEAREA);
  } else {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      if (!le.MouseClickLeft(buttons_[i].GetArea())) continue;
      // On a small screen a click also puts the panel away, before the command runs.
      if (Settings::Get().SmallScreen()) Settings::Get().SetShowButtons(false);
      RunCommand(i, result);
      break;
    }
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (!le.MousePressRight(buttons_[i].GetArea())) continue;
    Dialog::TextMessage(_(kHelp[i].header), _(kHelp[i].text), Font::NORMAL, 0);
    break;
  }
}
}  // namespace Interface
