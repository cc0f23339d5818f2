/*
 * Shows one troop in a compact window and waits for the player's choice. Everything is drawn once,
 * from the frame and stone through name, picture, count and stats to the buttons, and then flipped
 * to the display. The flags and the troop's own upgrade settle beforehand which buttons can give
 * an answer; the loop after that follows button presses and turns the first accepted click or exit
 * key into the return value.
 */
#include <string>

#include "battle/stats.h"
#include "dialogs/compact_window.h"
#include "dialogs/troop_info.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"

namespace {
// clang-format off
// From the corner of the window's area.
constexpr std::int16_t kNameTop = 10;
constexpr std::int16_t kPictureCentre = 50, kPictureBottom = 145, kCountTop = 150;
constexpr Point kStatsColumn{200, 40};
constexpr Point kEffectsCentre{160, 160};
constexpr std::int16_t kButtonsRise = 30;  // from the area's bottom
// From the area's middle.
constexpr std::int16_t kDismissX = -160, kUpgradeX = -60, kExitX = 60;
// VIEWARMY frames.
constexpr std::uint16_t kDismissUp = 1, kDismissDown = 2, kExitUp = 3, kExitDown = 4, kUpgradeUp = 5, kUpgradeDown = 6;
// clang-format on
}  // namespace

// Always with its buttons, and with no question asked: the caller acts on DISMISS and UPGRADE.
std::uint16_t Dialog::CompactTroopInfo(const Army::Troop& troop, std::uint16_t flags) {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  BorderedWindow window;
  const Rect area = OpenCompactWindow(window);
  Display& display = Display::Get();

  const TextItem name(troop.Monster::GetName(), Font::NORMAL);
  name.Blit(static_cast<std::int16_t>(area.x + (area.w - name.GetWidth()) / 2),
            static_cast<std::int16_t>(area.y + kNameTop));
  // The picture stands on a fixed base line, so its top depends on its height: one 60 rows high
  // starts at 145 - 60 = 85 below the area's top.
  const Sprite& picture = AGG::GetICN(troop.GetICNMonh(), 0);
  display.Blit(picture, static_cast<std::int16_t>(area.x + kPictureCentre - picture.GetWidth() / 2),
               static_cast<std::int16_t>(area.y + kPictureBottom - picture.GetHeight()));
  // May be null. The count then comes from the troop itself, and the effect icons further down are
  // left out.
  const Battle2::Stats* stats = troop.GetBattleStats();
  const TextItem count(std::to_string(stats ? stats->GetCount() : troop.GetCount()), Font::NORMAL);
  count.Blit(static_cast<std::int16_t>(area.x + kPictureCentre - count.GetWidth() / 2),
             static_cast<std::int16_t>(area.y + kCountTop));
  const Point corner(area.x, area.y);
  DrawTroopStatsPanel(corner + kStatsColumn, troop);
  if (stats) DrawBattleEffectIcons(corner + kEffectsCentre, *stats);

  // In a 320 x 224 area the row lies 194 below the top, and the buttons start 0, 100 and 220 from
  // the left edge.
  const auto row = static_cast<std::int16_t>(area.y + area.h - kButtonsRise);
  const auto middle = static_cast<std::int16_t>(area.x + area.w / 2);
  SpriteButton dismiss(static_cast<std::int16_t>(middle + kDismissX), row, ICN::VIEWARMY, kDismissUp, kDismissDown);
  SpriteButton upgrade(static_cast<std::int16_t>(middle + kUpgradeX), row, ICN::VIEWARMY, kUpgradeUp, kUpgradeDown);
  SpriteButton exit(static_cast<std::int16_t>(middle + kExitX), row, ICN::VIEWARMY, kExitUp, kExitDown);
  if (flags & TROOP_INFO_DISMISS_DISABLED) dismiss.Disable();
  // A troop with an upgrade gets a live button if the upgrade flag is set without its disabled
  // flag. It gets a greyed one if both are set, or if the upgrade flag is missing but dismissing
  // is disabled. In the other cases the button stays hidden.
  const bool may_upgrade = flags & TROOP_INFO_UPGRADE;
  bool upgrade_shown = false;
  if (troop.HasUpgrade()) {
    if (may_upgrade && !(flags & TROOP_INFO_UPGRADE_DISABLED)) {
      upgrade_shown = true;
    } else if (may_upgrade || (flags & TROOP_INFO_DISMISS_DISABLED)) {
      upgrade.Disable();
      upgrade_shown = true;
    }
  }
  // A button that isn't drawn must still be disabled, because the loop below tests its area and
  // would otherwise answer UPGRADE to a click on bare stone.
  if (upgrade_shown)
    upgrade.Redraw();
  else
    upgrade.SetDisabled(true);
  dismiss.Redraw();
  exit.Redraw();
  cursor.Show();
  display.Flip();

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    FollowLeftPress(upgrade);
    FollowLeftPress(dismiss);
    FollowLeftPress(exit);
    if (!upgrade.isDisabled() && le.MouseClickLeft(upgrade.GetArea())) return Answer::UPGRADE;
    if (!dismiss.isDisabled() && le.MouseClickLeft(dismiss.GetArea())) return Answer::DISMISS;
    if (le.MouseClickLeft(exit.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) return Answer::CANCEL;
  }
  // Reached when event handling ends without a choice, which the caller can tell from CANCEL.
  return Answer::NONE;
}
