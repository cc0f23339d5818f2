/*
 * Shows a modal sheet about the running scenario and waits until it is closed. The texts are
 * gathered into one table, drawn once over the background sprite, and followed by the player rows
 * and two buttons. The event loop then only reacts to the buttons and hot keys and does not draw
 * the sheet again. A local guard puts the screen back on each way out after the save.
 */
#include "dialogs/scenario_information.h"

#include <array>
#include <string>

#include "config/settings.h"
#include "dialogs/extended_settings_list.h"
#include "engine/background.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/game_services.h"
#include "game/hot_keys.h"
#include "game/match_outcome.h"
#include "game/scenario_setup.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/players_rows.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/difficulty.h"
#include "world/maps.h"

namespace {
// clang-format off
constexpr Point kOpponents{40, 165};
// Each row of the players block starts 15 pixels below its heading in the text table: 165 under
// 150, and 240 under 225.
constexpr Point kClasses{40, 240};
constexpr Point kOkButton{180, 425};
constexpr Point kConfigButton{50, 425};
// The block is 80 wide, so its text box starts at 415 - 80 = 335.
constexpr int16_t kScoreRight = 415;  // the score block ends there
// clang-format on

struct InfoText {
  std::string text;
  Font::font_t font;
  // Passed to TextBlock as its width, in pixels; pos is relative to the dialog's corner.
  uint16_t width;
  Point pos;
};

// Wraps the output parameter of ConditionDescription, so the result can stand directly in the
// table below.
std::string ConditionText(uint16_t conditions) {
  std::string text;
  MatchOutcome::ConditionDescription(conditions, text);
  return text;
}

// The texts of the dialog in drawing order, read from the running scenario.
std::vector<InfoText> InformationTexts() {
  const Settings& conf = Settings::Get();
  const std::string score = std::string(_("score: ")) + std::to_string(Game::GetFinalScore());
  // The upper facts form four columns, each 80 wide. Headings of two lines start at y 54 and those
  // of one line at 61, with the values at 80 under both.
  return {
      {conf.MapsName(), Font::NORMAL, 350, {52, 30}},
      {_("Map\nDifficulty"), Font::SMALL, 80, {50, 54}},
      {_("Game\nDifficulty"), Font::SMALL, 80, {140, 54}},
      {_("Rating"), Font::SMALL, 80, {230, 61}},
      {_("Map Size"), Font::SMALL, 80, {322, 61}},
      {_(Difficulty::String(conf.MapsDifficulty())), Font::SMALL, 80, {50, 80}},
      {_(Difficulty::String(conf.GameDifficulty())), Font::SMALL, 80, {140, 80}},
      {std::to_string(Game::GetRating()) + " %", Font::SMALL, 80, {230, 80}},
      {_(Maps::SizeString(conf.MapsWidth())), Font::SMALL, 80, {322, 80}},
      {conf.MapsDescription(), Font::SMALL, 350, {52, 105}},
      {_("Opponents"), Font::SMALL, 350, {52, 150}},
      {_("Class"), Font::SMALL, 350, {52, 225}},
      {_("Victory\nConditions"), Font::SMALL, 80, {40, 345}},
      {ConditionText(conf.ConditionWins()), Font::SMALL, 272, {130, 348}},
      {_("Loss\nConditions"), Font::SMALL, 80, {40, 390}},
      {ConditionText(conf.ConditionLoss()), Font::SMALL, 272, {130, 396}},
      {score, Font::YELLOW_SMALL, 80, {kScoreRight - 80, 434}},
  };
}
}  // namespace

namespace Dialog {
void ScenarioInformation() {
  // Returns before the screen is saved, so there is nothing to put back on this path.
  if (Settings::Get().SmallScreen()) {
    TextMessage("", _("For the QVGA version is not available."), Font::SMALL, Answer::OK);
    return;
  }
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();

  Display& display = Display::Get();
  const Sprite& back = AGG::GetICN(ICN::SCENIBKG, 0);
  const Point origin(int16_t((display.GetWidth() - back.GetWidth()) / 2),
                     int16_t((display.GetHeight() - back.GetHeight()) / 2));
  Background under;
  under.Save(origin.x, origin.y, back.GetWidth(), back.GetHeight());
  // Declared after under, so its destructor runs while under still exists. It covers the break,
  // the end of events and an exception alike.
  struct Restore {
    Background& under;
    ~Restore() {
      Cursor::Get().Hide();
      under.Restore();
    }
  } restore{under};
  display.Blit(back, origin);

  for (const InfoText& item : InformationTexts()) {
    TextBlock block(item.text, item.font, item.width);
    block.Blit(origin + item.pos);
  }
  PlayersInfo players(true, false, false);
  // The rows get their places here, so this has to precede RedrawInfo.
  players.UpdateInfo(Settings::Get().GetPlayers(), origin + kOpponents, origin + kClasses);
  players.RedrawInfo();

  SpriteButton ok(origin + kOkButton, ICN::SYSTEM, 1, 2);
  SpriteButton config(origin + kConfigButton, ICN::BTN_SCENARIO_CONFIG, 0, 1);
  ok.Redraw();
  config.Redraw();
  cursor.Show();
  display.Flip();

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    FollowLeftPress(ok);
    FollowLeftPress(config);
    if (le.MouseClickLeft(config.GetArea())) {
      ExtendedSettingsList(true);
      // Only the cursor and the flip follow, so the sheet must still be intact when the settings
      // list returns.
      cursor.Show();
      display.Flip();
    } else if (le.MouseClickLeft(ok.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) ||
               Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY)) {
      break;
    }
  }
}
}  // namespace Dialog
