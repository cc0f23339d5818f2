/*
 * Paints the well, a 640 x 480 table of a castle's six dwellings with their creatures' statistics,
 * and runs the modal loop in which creatures can be bought if the settings allow it. ShowWell owns
 * the window and its two buttons; RedrawWellInfo repaints everything else and runs again after a
 * purchase. A click on a panel leads to the recruit dialog for that dwelling, a click on the bar's
 * left button to an offer for the whole castle. That offer is worked out without changing the
 * castle and carried out only after the player's yes.
 */
#include "town/well.h"

#include <array>
#include <string>

#include "actors/castle.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/monster.h"
#include "rules/speed.h"
#include "town/recruit_dialog.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kScreenWidth = 640, kScreenHeight = 480;
constexpr std::int16_t kWindowBorder = 16;
constexpr Point kExitButton{578, 461};
constexpr Point kBuyAllButton{0, 461};
constexpr std::int16_t kBarTop = 461;
constexpr std::uint16_t kBarHeight = 19;
constexpr std::int16_t kTitleCentre = 280;
constexpr std::int16_t kTitleTop = 462;

// Both corner and click are measured from the window's origin, so click must be moved along with
// corner: panel 2 is drawn from (0, 150) and takes clicks from (20, 168).
struct WellPanel {
  std::uint32_t dwelling;
  Point corner;  // where the panel is drawn
  Rect click;
};

// clang-format off
constexpr std::array<WellPanel, 6> kPanels{{
    {DWELLING_MONSTER1, {0, 0},     {20, 18, 288, 124}},
    {DWELLING_MONSTER2, {0, 150},   {20, 168, 288, 124}},
    {DWELLING_MONSTER3, {0, 300},   {20, 318, 288, 124}},
    {DWELLING_MONSTER4, {314, 1},   {334, 18, 288, 124}},
    {DWELLING_MONSTER5, {314, 151}, {334, 168, 288, 124}},
    {DWELLING_MONSTER6, {314, 301}, {334, 318, 288, 124}},
}};

// Indexes in the race's build sprite file: the dwellings, their upgrades, the second upgrade of dwelling 6.
constexpr std::uint16_t kDwellingPictures[] = {19, 20, 21, 22, 23, 24};
// Entry 0 repeats picture 19 of the plain dwelling, which keeps this array, kUpgrades and
// kDwellingPictures parallel to kPanels.
constexpr std::uint16_t kUpgradePictures[]  = {19, 25, 26, 27, 28, 29};
constexpr std::uint16_t kSecondUpgradePicture = 30;
// Entry 0 only fills the place of an upgrade for dwelling 1; DwellingPicture ignores it through
// its index > 0 test.
constexpr std::uint32_t kUpgrades[] = {DWELLING_MONSTER1, DWELLING_UPGRADE2, DWELLING_UPGRADE3, DWELLING_UPGRADE4,
                                       DWELLING_UPGRADE5, DWELLING_UPGRADE6};

// Offsets inside a panel.
constexpr Point kPicture{21, 35};
constexpr Point kDwellingName{86, 103};
constexpr std::int16_t kMonsterCentre = 193, kMonsterBottom = 124;
constexpr Point kMonsterName{122, 16};
constexpr std::int16_t kStatsCentre = 268;
constexpr std::int16_t kAttackY = 22, kDefenseY = 34, kDamageY = 46, kHitPointsY = 58, kSpeedY = 78,
                       kSpeedNameY = 90, kGrowthY = 110, kPerWeekY = 122;
constexpr Point kAvailable{44, 122};
constexpr Point kAvailableCount{129, 119};
// clang-format on

// Dwellings 6 down to 1, the order of the buy-all offer.
constexpr std::uint32_t kOfferOrder[] = {DWELLING_MONSTER6, DWELLING_MONSTER5, DWELLING_MONSTER4,
                                         DWELLING_MONSTER3, DWELLING_MONSTER2, DWELLING_MONSTER1};

// The index is the panel's place in kPanels, from 0. The second upgrade is tested first, since the
// line after it knows only one upgrade per dwelling: index 5 gives 30 with DWELLING_UPGRADE7,
// otherwise 29 with DWELLING_UPGRADE6 and 24 with neither.
std::uint16_t DwellingPicture(const Castle& castle, std::size_t index) {
  if (index == 5 && castle.isBuild(DWELLING_UPGRADE7)) return kSecondUpgradePicture;
  return castle.isBuild(kUpgrades[index]) && index > 0 ? kUpgradePictures[index] : kDwellingPictures[index];
}

// An unbuilt dwelling gets its panel too, with picture, name and creature statistics; growth and
// the available count appear only once it is built.
void DrawPanel(const Castle& castle, const WellPanel& panel, std::size_t index, const Point& origin) {
  Display& display = Display::Get();
  const std::uint8_t race = castle.GetRace();
  // The step picks the name and the creature shown, while the built test, the growth and the
  // available count below go by the panel's base dwelling.
  const std::uint32_t step = castle.GetCurrentDwelling(panel.dwelling);
  const Monster monster(race, step);
  const auto cx = static_cast<std::int16_t>(origin.x + panel.corner.x);
  const auto cy = static_cast<std::int16_t>(origin.y + panel.corner.y);
  auto at = [](std::int16_t base, std::int16_t offset) { return static_cast<std::int16_t>(base + offset); };

  const ICN::icn_t buildings = ICN::GetBuildingsFromRace(race);
  if (buildings != ICN::UNKNOWN)
    display.Blit(AGG::GetICN(buildings, DwellingPicture(castle, index)), at(cx, kPicture.x), at(cy, kPicture.y));
  TextItem(Castle::GetBuildingName(step, race), Font::SMALL)
      .BlitCentred(at(cx, kDwellingName.x), at(cy, kDwellingName.y));

  const ICN::icn_t portrait = monster.GetICNMonh();
  if (portrait != ICN::UNKNOWN) {
    const Sprite& picture = AGG::GetICN(portrait, 0);
    // The portrait is centred on column 193 and stands on row 124 whatever its size: one of 60 x
    // 90 starts at (163, 34) in the panel.
    display.Blit(picture, static_cast<std::int16_t>(cx + kMonsterCentre - picture.GetWidth() / 2),
                 static_cast<std::int16_t>(cy + kMonsterBottom - picture.GetHeight()));
  }
  TextItem(monster.GetMultiName(), Font::SMALL).BlitCentred(at(cx, kMonsterName.x), at(cy, kMonsterName.y));

  const std::int16_t stats = at(cx, kStatsCentre);
  const std::string colon = ": ";
  TextItem(_("Attack") + colon + std::to_string(monster.GetAttack()), Font::SMALL).BlitCentred(stats, at(cy, kAttackY));
  TextItem(_("Defense") + colon + std::to_string(monster.GetDefense()), Font::SMALL)
      .BlitCentred(stats, at(cy, kDefenseY));
  TextItem(_("Damg") + colon + std::to_string(monster.GetDamageMin()) + "-" + std::to_string(monster.GetDamageMax()),
           Font::SMALL)
      .BlitCentred(stats, at(cy, kDamageY));
  TextItem(_("HP") + colon + std::to_string(monster.GetHitPoints()), Font::SMALL)
      .BlitCentred(stats, at(cy, kHitPointsY));
  TextItem(_("Speed") + colon, Font::SMALL).BlitCentred(stats, at(cy, kSpeedY));
  TextItem(Speed::String(monster.GetSpeed()), Font::SMALL).BlitCentred(stats, at(cy, kSpeedNameY));

  if (!castle.isBuild(panel.dwelling)) return;
  TextItem(_("Growth"), Font::SMALL).BlitCentred(stats, at(cy, kGrowthY));
  TextItem("+ " + std::to_string(castle.GetDwellingGrowth(panel.dwelling)) + " / " + _("week"), Font::SMALL)
      .BlitCentred(stats, at(cy, kPerWeekY));
  TextItem(_("Available") + colon, Font::SMALL).Blit(at(cx, kAvailable.x), at(cy, kAvailable.y));
  TextItem(std::to_string(castle.GetDwellingAvailable(panel.dwelling)), Font::NORMAL)
      .BlitCentred(at(cx, kAvailableCount.x), at(cy, kAvailableCount.y));
}

// Recruits from the dwelling through the recruit dialog; true when something was bought.
bool RecruitAtPanel(Castle& castle, std::uint32_t dwelling) {
  const Monster monster(castle.GetRace(), castle.GetCurrentDwelling(dwelling));
  const std::uint32_t count = Dialog::RecruitMonsters(monster, castle.GetDwellingAvailable(dwelling));
  // A count of 0 buys nothing and gives false, which spares the caller a redraw.
  return count && castle.RecruitFromDwelling(dwelling, count);
}

// The whole offer of the well, bought after the player's yes; true when it was.
bool BuyAll(Castle& castle) {
  // One offer supplies the text, the price and the purchases, so the player gets what the question
  // listed; making it anew after the yes could give something else.
  const CastleDialog::WellOffer offer = CastleDialog::MakeWellOffer(castle);
  if (Dialog::FundsMessage(_("Buy Monsters:"), offer.text, offer.total, Answer::YES | Answer::NO) != Answer::YES)
    return false;
  CastleDialog::BuyWellOffer(castle, offer);
  return true;
}

}  // namespace

namespace CastleDialog {
// Each dwelling is priced on top of the running total. With 5000 gold, 2 creatures at 1500 take
// 3000; of 4 at 900 in the next dwelling only 2 still fit, for a total of 4800.
WellOffer MakeWellOffer(const Castle& castle) {
  WellOffer offer;
  for (const std::uint32_t dwelling : kOfferOrder) {
    Funds cost;
    const std::uint16_t count = castle.CountAffordableRecruits(dwelling, offer.total, cost);
    // On 0 the cost may hold the price of a single creature the kingdom could not pay, so the
    // dwelling has to be left out before the total grows.
    if (count == 0) continue;
    offer.purchases.push_back({dwelling, count});
    offer.total += cost;
    const Monster monster(castle.GetRace(), castle.GetCurrentDwelling(dwelling));
    offer.text += std::string(monster.GetNameForCount(count)) + " - " + std::to_string(count) + "\n";
  }
  return offer;
}

void BuyWellOffer(Castle& castle, const WellOffer& offer) {
  for (const WellPurchase& purchase : offer.purchases) castle.RecruitFromDwelling(purchase.dwelling, purchase.count);
}

}  // namespace CastleDialog

// Counts down from all available creatures, so the first count that can be paid is the largest.
// The cost covers this dwelling alone, without the amount already promised, and means something
// only when the result is not 0.
std::uint16_t Castle::CountAffordableRecruits(std::uint32_t dwelling, const Funds& already, Funds& cost) const {
  const Monster monster(race_, GetCurrentDwelling(dwelling));
  // Tested against the army as it stands now, not as it will be after the offer's other purchases:
  // with one free slot, two new kinds of creature can both pass.
  if (!GetArmy().CanJoinTroop(monster)) return 0;
  const Kingdom& kingdom = world.GetKingdom(color_);
  for (std::uint16_t count = GetDwellingAvailable(dwelling); count > 0; --count) {
    cost = monster.GetCost() * count;
    if (kingdom.CanAfford(cost + already)) return count;
  }
  return 0;
}

// Repaints the background and the six panels but no buttons. The caller has to draw those
// afterwards and flip the display.
void Castle::RedrawWellInfo(const Point& origin) const {
  Display& display = Display::Get();
  const Sprite& back = AGG::GetICN(ICN::WELLBKG, 0);
  display.Blit(back, origin);
  if (Settings::Get().ExtCastleAllowBuyFromWell()) {
    const std::uint16_t button = AGG::GetICN(ICN::BTN_WELL_MAX, 0).GetWidth();
    // Copies the left end of the bar, one button wide, to the place just right of the buy-all
    // button: for a width of 100, columns 0 to 99 go to 100 to 199. It comes before the title,
    // which would otherwise be painted over.
    display.Blit(back, Rect(static_cast<std::int16_t>(0), kBarTop, button, kBarHeight),
                 static_cast<std::int16_t>(origin.x + button), static_cast<std::int16_t>(origin.y + kBarTop));
  }
  TextItem(_("Town Population Information and Statistics"), Font::NORMAL)
      .BlitCentred(static_cast<std::int16_t>(origin.x + kTitleCentre), static_cast<std::int16_t>(origin.y + kTitleTop));
  for (std::size_t i = 0; i < kPanels.size(); ++i) DrawPanel(*this, kPanels[i], i, origin);
}

void Castle::ShowWell() {
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  Display& display = Display::Get();
  BorderedWindow window;
  // The frame's corner lies one border outside the centred 640 x 480 area: a display of 800 x 600
  // gives (64, 44).
  window.Place(static_cast<std::int16_t>((display.GetWidth() - kScreenWidth) / 2 - kWindowBorder),
               static_cast<std::int16_t>((display.GetHeight() - kScreenHeight) / 2 - kWindowBorder), kScreenWidth,
               kScreenHeight);
  window.DrawStandardFrame();
  const Point origin(window.GetInnerArea().x, window.GetInnerArea().y);

  SpriteButton exit(origin + kExitButton, ICN::WELLXTRA, 0, 1);
  SpriteButton buy_all(origin + kBuyAllButton, ICN::BTN_WELL_MAX, 0, 1);
  const bool may_buy = Settings::Get().ExtCastleAllowBuyFromWell();
  exit.Redraw();
  RedrawWellInfo(origin);
  // The background covers the bar's buttons: both are drawn over it.
  exit.Redraw();
  if (may_buy) {
    buy_all.Redraw();
  } else {
    // The button is not drawn in this case, but the loop still passes it to FollowLeftPress.
    buy_all.Disable();
  }
  cursor.Show();
  display.Flip();

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    FollowLeftPress(buy_all);
    if (ExitChosen(exit)) break;
    // Without the permission the loop serves only the exit button.
    if (!Settings::Get().ExtCastleAllowBuyFromWell()) continue;

    // One click cannot hit both the button and a panel: the bar starts at row 461 and the lowest
    // click rectangles end at 442.
    bool changed = le.MouseClickLeft(buy_all.GetArea()) && BuyAll(*this);
    for (const WellPanel& panel : kPanels) {
      if (!isBuild(panel.dwelling) || !le.MouseClickLeft(Rect(origin + panel.click, panel.click.w, panel.click.h)))
        continue;
      // The call stands left of the || so that the dialog opens whatever changed already holds.
      changed = RecruitAtPanel(*this, panel.dwelling) || changed;
      break;
    }
    // A purchase alters the available counts. The repainted background covers the bar, so both
    // buttons follow it; buy_all needs no test here, as the loop gets this far only when buying is
    // allowed.
    if (changed) {
      cursor.Hide();
      RedrawWellInfo(origin);
      exit.Redraw();
      buy_all.Redraw();
      cursor.Show();
      display.Flip();
    }
  }
}
