/*
 * Shows one troop in a window: picture, name and count on the left, statistics on the right and,
 * in battle, the icons of the spells on it. Dialog::TroopInfo builds a TroopInfoDialog, whose
 * constructor settles which buttons react; Run draws the window once and then polls events until
 * there is an answer. DrawTroopStatsPanel and DrawBattleEffectIcons keep no state and draw
 * straight to the display. The troop's battle stats, null outside battle, decide at several points
 * which values and buttons appear.
 */
#include "dialogs/troop_info.h"

#include <array>
#include <string>
#include <vector>

#include "battle/stats.h"
#include "config/settings.h"
#include "dialogs/saved_screen.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/funds.h"
#include "rules/game_static.h"
#include "rules/luck.h"
#include "rules/morale.h"
#include "rules/speed.h"

namespace {
// clang-format off
constexpr Point    kStatsColumn{400, 40};
// This and the offsets below it, down to the exit button, count from the window's top left corner,
// so the corner of rect_ must be added before drawing.
constexpr Point    kEffectsCentre{400, 210};
constexpr int16_t  kNameCentreX     = 140;
constexpr int16_t  kNameY           = 40;
constexpr int16_t  kCountY          = 225;
constexpr int16_t  kPictureBottom   = 180;
constexpr Point    kUpgradePos{284, 190};
constexpr Point    kDismissPos{284, 222};
constexpr Point    kExitPos{410, 222};
constexpr int16_t  kValueGap        = 15;
// The panel has nine rows at most, for an archer in battle: the last starts at 40 + 8 * 18 = 184,
// above the icons at 210.
constexpr int16_t  kRowStep         = 18;
constexpr int16_t  kRowStepSmall    = 14;
constexpr uint16_t kIconGap         = 4;
constexpr uint16_t kPrecision       = 2;  // significant digits of the upgrade ratio

struct EffectIcon { uint32_t mode; uint16_t frame; };
// The table's order is the order of the icons from left to right; frame is the picture within
// ICN::SPELLINF.
constexpr std::array<EffectIcon, 15> kEffectIcons{{
    {Battle2::SPELL_BLOOD_LUST,     9},
    {Battle2::SPELL_BLESS,          3},
    {Battle2::SPELL_HASTE,          0},
    {Battle2::SPELL_SHIELD,        10},
    {Battle2::SPELL_STONESKIN,     13},
    {Battle2::SPELL_DRAGON_SLAYER,  8},
    {Battle2::SPELL_STEELSKIN,     14},
    {Battle2::SPELL_ANTI_MAGIC,    12},
    {Battle2::SPELL_CURSE,          4},
    {Battle2::SPELL_SLOW,           1},
    {Battle2::SPELL_BERSERKER,      5},
    {Battle2::SPELL_HYPNOTIZE,      7},
    {Battle2::SPELL_BLIND,          2},
    {Battle2::SPELL_PARALYZE,       6},
    {Battle2::SPELL_STONE,         11},
}};
// clang-format on

Point Offset(const Rect& rect, const Point& offset) {
  return Point(int16_t(rect.x + offset.x), int16_t(rect.y + offset.y));
}

// The plain value, then the commander's or else the battle's value in brackets when it differs.
std::string SkillText(uint32_t plain, uint32_t with_commander, bool has_commander, const Battle2::Stats* stats,
                      uint32_t in_battle) {
  // A plain 5 that a commander raises to 8 gives "5 (8)"; an unchanged 5 stays "5". With a
  // commander the battle value is not shown, even when it differs.
  std::string text = std::to_string(plain);
  if (has_commander && with_commander != plain)
    text += " (" + std::to_string(with_commander) + ")";
  else if (!has_commander && stats && in_battle != plain)
    text += " (" + std::to_string(in_battle) + ")";
  return text;
}

std::string UpgradeQuestion() {
  const double ratio = GameStatic::GetMonsterUpgradeRatio();
  if (ratio == 1.0) return _("Your troops can be upgraded, but it will cost you dearly. Do you wish to upgrade them?");
  std::string text =
      _("Your troops can be upgraded, but it will cost you %{ratio} times the difference in cost for each troop, "
        "rounded up to next highest number. Do you wish to upgrade them?");
  // The number goes in after translation, so a translated text has to keep the %{ratio} mark.
  String::Replace(text, "%{ratio}", String::Double(ratio, kPrecision));
  return text;
}

// The window with buttons or as a popup; the caller applies what it answers.
class TroopInfoDialog {
 public:
  TroopInfoDialog(const Army::Troop& troop, uint16_t flags)
      : troop_(troop),
        flags_(flags),
        icn_(Settings::Get().ExtGameEvilInterface() ? ICN::VIEWARME : ICN::VIEWARMY),
        rect_(WindowRect(icn_)),
        back_(rect_) {
    const bool in_battle = troop.GetBattleStats() != nullptr;
    upgrade_ = SpriteButton(Offset(rect_, kUpgradePos), icn_, 5, 6);
    dismiss_ = SpriteButton(Offset(rect_, kDismissPos), icn_, 1, 2);
    exit_ = SpriteButton(Offset(rect_, kExitPos), icn_, 3, 4);
    if (flags & Dialog::TROOP_INFO_DISMISS_DISABLED) dismiss_.Disable();
    // has_upgrade_ decides whether Redraw shows the button, the disabled state whether it reacts.
    // With TROOP_INFO_UPGRADE_DISABLED an available upgrade is therefore drawn but ignores clicks;
    // without has_upgrade_ the button is neither drawn nor active.
    has_upgrade_ = !in_battle && troop.HasUpgrade() && (flags & Dialog::TROOP_INFO_UPGRADE);
    if (!has_upgrade_ || (flags & Dialog::TROOP_INFO_UPGRADE_DISABLED)) upgrade_.Disable();
  }

  uint16_t Run() {
    Redraw();
    LocalEvent& le = LocalEvent::Get();
    const bool buttons = flags_ & Dialog::TROOP_INFO_BUTTONS;
    while (le.HandleEvents()) {
      // A popup has no buttons to poll: it ends with the first event pass in which the right
      // button is no longer held.
      if (!buttons) {
        if (!le.MousePressRight()) return Answer::NONE;
        continue;
      }
      if (!upgrade_.isDisabled()) FollowLeftPress(upgrade_);
      if (!dismiss_.isDisabled()) FollowLeftPress(dismiss_);
      FollowLeftPress(exit_);
      if (!upgrade_.isDisabled() && le.MouseClickLeft(upgrade_.GetArea())) {
        // A refusal leaves the loop running, so the window stays open and waits for the next
        // click.
        if (AskUpgrade()) return Answer::UPGRADE;
      } else if (!dismiss_.isDisabled() && le.MouseClickLeft(dismiss_.GetArea())) {
        if (AskDismiss()) return Answer::DISMISS;
      } else if (le.MouseClickLeft(exit_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) {
        return Answer::CANCEL;
      }
    }
    return Answer::NONE;
  }

 private:
  static Rect WindowRect(ICN::icn_t icn) {
    // The size comes from frame 0 of the window's sprite: on a display 640 wide, a sprite 540 wide
    // would start at x 50.
    const Sprite& window = AGG::GetICN(icn, 0);
    const Display& display = Display::Get();
    return Rect(int16_t((display.GetWidth() - window.GetWidth()) / 2),
                int16_t((display.GetHeight() - window.GetHeight()) / 2), window.GetWidth(), window.GetHeight());
  }

  void Redraw() {
    Display& display = Display::Get();
    display.Blit(AGG::GetICN(icn_, 0), rect_.x, rect_.y);
    DrawTroopStatsPanel(Offset(rect_, kStatsColumn), troop_);
    const Battle2::Stats* stats = troop_.GetBattleStats();
    if (stats) DrawBattleEffectIcons(Offset(rect_, kEffectsCentre), *stats);

    const TextItem name(troop_.GetName(), Font::NORMAL);
    name.Blit(int16_t(rect_.x + kNameCentreX - name.GetWidth() / 2), int16_t(rect_.y + kNameY));
    const TextItem count(std::to_string(stats ? stats->GetCount() : troop_.GetCount()), Font::NORMAL);
    count.Blit(int16_t(rect_.x + kNameCentreX - count.GetWidth() / 2), int16_t(rect_.y + kCountY));
    const Sprite& picture = AGG::GetICN(troop_.GetICNMonh(), 0);
    // The picture is centred in the left half and stands on a fixed base line, so sprites of
    // different heights share their lower edge: one 100 high starts at y 80 of the window.
    display.Blit(picture, int16_t(rect_.x + (rect_.w / 2 - picture.GetWidth()) / 2),
                 int16_t(rect_.y + kPictureBottom - picture.GetHeight()));

    if (has_upgrade_) upgrade_.Redraw();
    if (flags_ & Dialog::TROOP_INFO_BUTTONS) {
      if (!stats) dismiss_.Redraw();
      exit_.Redraw();
    }
    Cursor::Get().Show();
    display.Flip();
  }

  bool AskUpgrade() const {
    Cursor::Get().Hide();
    const bool yes =
        Dialog::FundsMessage("", UpgradeQuestion(), troop_.GetUpgradeCost(), Answer::YES | Answer::NO) == Answer::YES;
    Cursor::Get().Show();
    Display::Get().Flip();
    return yes;
  }
  bool AskDismiss() const {
    Cursor::Get().Hide();
    const bool yes = Dialog::TextMessage("", _("Are you sure you want to dismiss this army?"), Font::NORMAL,
                                         Answer::YES | Answer::NO) == Answer::YES;
    Cursor::Get().Show();
    Display::Get().Flip();
    return yes;
  }

  // Held by reference: the troop must outlive the dialog, which TroopInfo ensures by running it
  // within the call.
  const Army::Troop& troop_;
  uint16_t flags_;
  // icn_, rect_ and back_ must stay in this order: members are initialised as declared, rect_ is
  // measured from icn_ and back_ is built from rect_.
  ICN::icn_t icn_;
  Rect rect_;
  SavedScreen back_;
  SpriteButton upgrade_;
  SpriteButton dismiss_;
  SpriteButton exit_;
  bool has_upgrade_ = false;
};
}  // namespace

std::uint16_t Dialog::TroopInfo(const Army::Troop& troop, std::uint16_t flags) {
  if (Settings::Get().SmallScreen()) return CompactTroopInfo(troop, flags);
  Cursor::Get().UsePointer();
  TroopInfoDialog dialog(troop, flags);
  return dialog.Run();
}

void DrawTroopStatsPanel(const Point& column, const Army::Troop& troop) {
  const Battle2::Stats* stats = troop.GetBattleStats();
  const bool has_commander = troop.GetCommander() != nullptr;
  std::vector<std::pair<const char*, std::string>> rows;
  // The Monster:: qualifier picks the base class's value, while GetAttack(true) supplies the one
  // to compare with it. Labels stay untranslated in rows and are translated when drawn.
  rows.emplace_back("Attack", SkillText(troop.Monster::GetAttack(), troop.GetAttack(true), has_commander, stats,
                                        stats ? stats->GetAttack() : 0));
  rows.emplace_back("Defense", SkillText(troop.Monster::GetDefense(), troop.GetDefense(true), has_commander, stats,
                                         stats ? stats->GetDefense() : 0));
  if (troop.isArchers()) {
    if (stats)
      rows.emplace_back("Shots Left", std::to_string(stats->GetShots()));
    else
      rows.emplace_back("Shots", std::to_string(troop.GetShots()));
  }
  rows.emplace_back(
      "Damage", std::to_string(troop.Monster::GetDamageMin()) + " - " + std::to_string(troop.Monster::GetDamageMax()));
  const uint32_t hit_points = troop.Monster::GetHitPoints();
  rows.emplace_back("Hit Points", std::to_string(hit_points));
  // The stack's hit points less those of all creatures but one at full health give what the last
  // one has left: 10 creatures of 25 with 235 in all leave 235 - 9 * 25 = 10.
  if (stats && stats->isValid())
    rows.emplace_back("Hit Points Left", std::to_string(stats->GetHitPoints() - (stats->GetCount() - 1) * hit_points));
  const uint32_t speed = stats ? uint32_t(stats->GetSpeed(true)) : uint32_t(troop.Monster::GetSpeed());
  rows.emplace_back("Speed", std::string(Speed::String(speed)) + " (" + std::to_string(speed) + ")");
  rows.emplace_back("Morale", Morale::String(troop.GetMorale()));
  rows.emplace_back("Luck", Luck::String(troop.GetLuck()));

  const int16_t step = Settings::Get().SmallScreen() ? kRowStepSmall : kRowStep;
  int16_t y = column.y;
  for (const auto& [label, value] : rows) {
    const TextItem left(std::string(_(label)) + ":", Font::NORMAL);
    left.Blit(int16_t(column.x - left.GetWidth()), y);
    const TextItem right(value, Font::NORMAL);
    right.Blit(int16_t(column.x + kValueGap), y);
    y = int16_t(y + step);
  }
}

void DrawBattleEffectIcons(const Point& centre, const Battle2::Stats& stats) {
  std::vector<const Sprite*> icons;
  for (const EffectIcon& icon : kEffectIcons)
    if (stats.Modes(icon.mode)) icons.push_back(&AGG::GetICN(ICN::SPELLINF, icon.frame));
  // With no icons the width below would wrap round, 0 - 4 becoming 65532 in 16 bits.
  if (icons.empty()) return;
  uint16_t total = 0;
  for (const Sprite* icon : icons) total = uint16_t(total + icon->GetWidth() + kIconGap);
  // The sum holds a gap after each icon, so one is taken off before halving: three icons 20 wide
  // give 72, then 68, and the row starts 34 pixels left of the centre.
  int16_t x = int16_t(centre.x - (uint16_t(total - kIconGap) >> 1));
  Display& display = Display::Get();
  for (const Sprite* icon : icons) {
    display.Blit(*icon, x, centre.y);
    x = int16_t(x + icon->GetWidth() + kIconGap);
  }
}
