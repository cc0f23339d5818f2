/*
 * Shows one building of a castle as a tile, words its status line and runs the box in which the
 * player looks it up or agrees to buy it. The building and its description are fixed at
 * construction, while drawing, status and dialogs ask the castle each time whether it is built,
 * allowed or refused. QueueEventProcessing leads a mouse event to the information box or to the
 * purchase box, whose buttons PurchaseButtons handles. A confirmed purchase is only reported as
 * true; the castle is not changed here.
 */
#include "town/building_tile.h"

#include <bit>
#include <string>

#include "actors/castle.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/funds_panel.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "gui/text_overlay.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/payments.h"
#include "rules/race.h"
#include "town/castle_screen.h"
#include "world/world.h"

namespace {
// clang-format off
struct sprite_index_t {
  std::uint32_t building;
  std::uint32_t index;
};

// The rows are searched from the top and need no order. The Tavern and the Shrine share picture 2,
// and a building without a row is drawn with frame 0 like any other frame.
constexpr sprite_index_t kSpriteIndexes[] = {
    // building           index
    {BUILD_THIEVESGUILD,   1},
    {BUILD_TAVERN,         2},
    {BUILD_SHIPYARD,       3},
    {BUILD_WELL,           4},
    {BUILD_STATUE,         7},
    {BUILD_LEFTTURRET,     8},
    {BUILD_RIGHTTURRET,    9},
    {BUILD_MARKETPLACE,   10},
    {BUILD_WEL2,          11},
    {BUILD_MOAT,          12},
    {BUILD_SPEC,          13},
    {BUILD_CASTLE,         6},
    {BUILD_CAPTAIN,       15},
    {BUILD_SHRINE,         2},
    {DWELLING_MONSTER1,   19},
    {DWELLING_MONSTER2,   20},
    {DWELLING_MONSTER3,   21},
    {DWELLING_MONSTER4,   22},
    {DWELLING_MONSTER5,   23},
    {DWELLING_MONSTER6,   24},
    {DWELLING_UPGRADE2,   25},
    {DWELLING_UPGRADE3,   26},
    {DWELLING_UPGRADE4,   27},
    {DWELLING_UPGRADE5,   28},
    {DWELLING_UPGRADE6,   29},
    {DWELLING_UPGRADE7,   30},
};  // the guild levels, the Tent and anything else: 0

constexpr std::uint16_t kCaptainFrame    = 1;
constexpr std::uint16_t kTileFrame       = 0;   // of BLDGXTRA
constexpr std::uint16_t kMarkBuilt       = 11;  // of TOWNWIND
constexpr std::uint16_t kMarkRefused     = 12;
constexpr std::uint16_t kMarkNoFunds     = 13;
constexpr std::uint16_t kBarAllowed      = 1;   // of CASLXTRA
constexpr std::uint16_t kBarRefused      = 2;
constexpr Point         kMarkAt{115, 40};
constexpr Point         kCaptainMarkAt{65, 60};
// The click area of a framed tile is 57 high, so the bar at 58 and the name at 59 lie below it and
// take no clicks.
constexpr int16_t       kBarY            = 58;
constexpr int16_t       kNameCentre      = 68;
constexpr int16_t       kNameY           = 59;
constexpr int16_t       kDialogNameY     = 58;  // below the top of the tile frame
constexpr uint16_t      kSpacing         = 10;
constexpr uint16_t      kSpacingSmall    = 5;
constexpr uint16_t      kOkUp = 1, kOkDown = 2, kCancelUp = 3, kCancelDown = 4;  // of SYSTEM
// clang-format on

constexpr std::uint32_t kDwellings = DWELLING_MONSTER1 | DWELLING_MONSTER2 | DWELLING_MONSTER3 | DWELLING_MONSTER4 |
                                     DWELLING_MONSTER5 | DWELLING_MONSTER6 | DWELLING_UPGRADE2 | DWELLING_UPGRADE3 |
                                     DWELLING_UPGRADE4 | DWELLING_UPGRADE5 | DWELLING_UPGRADE6 | DWELLING_UPGRADE7;

// The popup stays while the right button is held; the hot keys still answer it.
bool HoldPopup() {
  // Events are read before the button is tested, so the popup ends on the first pass with the
  // right button up, or when the events end. Both give false.
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents() && le.MousePressRight()) {
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY)) return true;
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) return false;
  }
  return false;
}

// A race outside the six has no sprite file: nothing is drawn for it.
void BlitPicture(ICN::icn_t icn, std::uint16_t frame, std::int16_t x, std::int16_t y) {
  if (icn == ICN::UNKNOWN) return;
  Display::Get().Blit(AGG::GetICN(icn, frame), x, y);
}

// The building's picture: the captain's from the race's captain file, any other from the race's build file.
ICN::icn_t PictureFile(std::uint32_t building, std::uint8_t race) {
  return building == BUILD_CAPTAIN ? ICN::GetCaptainFromRace(race) : ICN::GetBuildingsFromRace(race);
}

std::uint16_t PictureFrame(std::uint32_t building) {
  return building == BUILD_CAPTAIN ? kCaptainFrame : std::uint16_t(BuildingTile::GetSpriteIndex(building));
}

// A dwelling names its creatures; any other building has the castle screen's description.
std::string Description(const Castle& castle, std::uint32_t building, bool dwelling) {
  if (!dwelling) return CastleDialog::BuildingDescription(castle, building);
  const std::uint8_t race = castle.GetRace();
  std::string text = _("The %{building} produces %{monster}.");
  String::Replace(text, "%{building}", Castle::GetBuildingName(building, race));
  String::Replace(text, "%{monster}", String::Lower(Monster(race, building).GetMultiName()));
  return text;
}

// The mark over the tile's corner for a building not allowed now; 0 when it may be bought.
std::uint16_t RefusalMark(std::int32_t check) {
  // 0 can stand for "no mark" because the real marks are 12 and 13. Lack of funds has its own
  // mark; every other refusal shares kMarkRefused.
  if (check == Castle::PURCHASE_ALLOWED) return 0;
  return check == Castle::PURCHASE_NO_FUNDS ? kMarkNoFunds : kMarkRefused;
}
}  // namespace

// building_ has to be settled first, as the description, IsDwelling and both special cases below
// read it. For a building that already stands it becomes what GetBuildingUpgrade returns, so the
// tile may carry another building than the one passed in. The castle is kept by reference and must
// outlive the tile.
BuildingTile::BuildingTile(const Castle& castle, std::uint32_t building) : castle_(castle) {
  building_ = castle.isBuild(building) ? castle.GetBuildingUpgrade(building) : building;
  description_ = Description(castle, building_, IsDwelling());
  if (building_ == BUILD_SHRINE) disabled_ = castle.GetRace() != Race::NECROMANCER || !Settings::Get().ExpansionData();
  if (building_ == BUILD_CAPTAIN) {
    const ICN::icn_t icn = ICN::GetCaptainFromRace(castle.GetRace());
    if (icn != ICN::UNKNOWN) {
      // The captain is drawn without the tile frame, so his sprite gives the click area. When the
      // race has no captain file the default 135 by 57 stays.
      const Sprite& sprite = AGG::GetICN(icn, kCaptainFrame);
      area_.w = sprite.GetWidth();
      area_.h = sprite.GetHeight();
    }
  }
}

void BuildingTile::LoadCostTable(const std::string&) {}

std::uint32_t BuildingTile::GetSpriteIndex(std::uint32_t building) {
  for (const sprite_index_t& row : kSpriteIndexes)
    if (row.building == building) return row.index;
  return 0;
}

void BuildingTile::SetPos(std::int16_t x, std::int16_t y) {
  area_.x = x;
  area_.y = y;
}

// The single-bit test refuses a mask of several buildings, which the second test alone would let
// through: DWELLING_MONSTER1 | DWELLING_MONSTER2 is not a dwelling.
bool BuildingTile::IsDwelling() const { return std::has_single_bit(building_) && (building_ & kDwellings) != 0; }

const char* BuildingTile::GetName() const { return Castle::GetBuildingName(building_, castle_.GetRace()); }

// Paints in layers, with the name last so that it stands on the bar. A built tile gets a mark and
// no bar, one that may be bought a bar and no mark, a refused one both.
void BuildingTile::Redraw() const {
  if (building_ == BUILD_CAPTAIN) {
    RedrawCaptain();
    return;
  }
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(ICN::BLDGXTRA, kTileFrame), area_.x, area_.y);
  if (disabled_) {
    display.FillRect(display.MapRGB(0, 0, 0), Rect(int16_t(area_.x + 1), int16_t(area_.y + 1), area_.w, area_.h));
    return;
  }
  BlitPicture(PictureFile(building_, castle_.GetRace()), PictureFrame(building_), int16_t(area_.x + 1),
              int16_t(area_.y + 1));

  const Point mark(int16_t(area_.x + kMarkAt.x), int16_t(area_.y + kMarkAt.y));
  const Point bar(area_.x, int16_t(area_.y + kBarY));
  if (castle_.isBuild(building_)) {
    display.Blit(AGG::GetICN(ICN::TOWNWIND, kMarkBuilt), mark);
  } else if (const std::uint16_t refused = RefusalMark(castle_.CheckBuildingPurchase(building_)); refused == 0) {
    display.Blit(AGG::GetICN(ICN::CASLXTRA, kBarAllowed), bar);
  } else {
    display.Blit(AGG::GetICN(ICN::TOWNWIND, refused), mark);
    display.Blit(AGG::GetICN(ICN::CASLXTRA, kBarRefused), bar);
  }
  const TextItem name(GetName(), Font::SMALL);
  // A name 40 wide starts at 68 - 20 = 48 from the tile's left edge.
  name.Blit(int16_t(area_.x + kNameCentre - name.GetWidth() / 2), int16_t(area_.y + kNameY));
}

// There is no bar or name here, so a captain that may be bought shows the bare picture; only the
// built and the refused states add a mark.
void BuildingTile::RedrawCaptain() const {
  BlitPicture(ICN::GetCaptainFromRace(castle_.GetRace()), kCaptainFrame, area_.x, area_.y);
  const Point mark(int16_t(area_.x + kCaptainMarkAt.x), int16_t(area_.y + kCaptainMarkAt.y));
  const std::uint16_t frame =
      castle_.isBuild(building_) ? kMarkBuilt : RefusalMark(castle_.CheckBuildingPurchase(building_));
  if (frame != 0) Display::Get().Blit(AGG::GetICN(ICN::TOWNWIND, frame), mark);
}

// The first reason that fits is reported, so the order is a ranking: a shipyard that is too dear
// in a town far from water is called unaffordable. The last text covers the refusals that no
// earlier test named.
std::string BuildingTile::GetStatusText() const {
  std::string text;
  if (castle_.isBuild(building_))
    text = _("%{name} is already built");
  else if (!castle_.Modes(Castle::BUILDTODAY))
    return _("Cannot build. Already built here this turn.");
  else if (!world.GetCurrentKingdom().CanAfford(GetCost(building_, castle_.GetRace())))
    text = _("Cannot afford %{name}");
  else if (building_ == BUILD_SHIPYARD && !castle_.HasSeaAccess())
    text = _("Cannot build %{name} because castle is too far from water.");
  else if (castle_.MayBuyBuilding(building_))
    text = _("Build %{name}");
  else
    text = _("Cannot build %{name}");
  String::Replace(text, "%{name}", GetName());
  return text;
}

void BuildingTile::SetStatusMessage(CenteredTextOverlay& status) const { status.SetText(GetStatusText()); }

std::string BuildingTile::GetRequirementsText() const {
  std::string text;
  std::uint32_t missing = castle_.GetRequiredBuildings(building_) & ~castle_.GetBuildings();
  while (missing != 0) {
    // The complement plus 1 shares only the lowest set bit with the mask: for missing 1100 it ends
    // in 0100, so bit is 0100 and 1000 is left for the next turn. Clearing the bit is what ends
    // the loop.
    const std::uint32_t bit = missing & (~missing + 1);
    missing &= ~bit;
    if (!text.empty()) text += ", ";
    text += Castle::GetBuildingName(bit, castle_.GetRace());
  }
  return text;
}

// Only a left click on an unbuilt tile of a true castle can give true. A town without its castle
// gets the hint whatever the tile. A right press only informs, so the popup's answer is dropped,
// even when the ready key closed it.
bool BuildingTile::QueueEventProcessing() const {
  if (disabled_) return false;
  LocalEvent& le = LocalEvent::Get();
  const bool built = castle_.isBuild(building_);
  if (le.MouseClickLeft(area_)) {
    if (!castle_.isCastle()) {
      Dialog::TextMessage("", _("For this action it is necessary first to build a castle."), Font::NORMAL, Answer::OK);
      return false;
    }
    if (built) {
      ShowBuiltMessage(true);
      return false;
    }
    return DialogBuyBuilding(true);
  }
  if (le.MousePressRight(area_)) {
    if (built)
      ShowBuiltMessage(false);
    else
      DialogBuyBuilding(false);
  }
  return false;
}

void BuildingTile::ShowBuiltMessage(bool with_ok) const {
  Dialog::TextMessage(GetName(), description_, Font::NORMAL, with_ok ? Answer::OK : Answer::NONE);
}

// Measures the texts first, because the box needs its height when it is made, and then draws from
// the top down. A refused purchase still opens the box, with OK disabled, so the player can read
// the price and the requirements.
bool BuildingTile::DialogBuyBuilding(bool buttons) const {
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  const uint16_t u = PurchaseButtons::Spacing();
  const std::uint8_t race = castle_.GetRace();

  TextBlock description(description_, Font::NORMAL, PurchaseButtons::kTextWidth);
  const std::string requirements = GetRequirementsText();
  TextBlock requirement_list(requirements, Font::NORMAL, PurchaseButtons::kTextWidth);
  const TextItem requires_title(_("Requires:"), Font::NORMAL);
  const TextItem name(GetName(), Font::SMALL);
  const Funds price = Payments::BuyBuilding(race, building_);
  FundsPanel panel(price, PurchaseButtons::kTextWidth);
  const Sprite& tile_frame = AGG::GetICN(ICN::BLDGXTRA, kTileFrame);

  // Has to match the drawing below: one gap above the frame, one under it and one under the
  // description, 15 in all with the small gap of 5. Missing requirements add their title, their
  // list and one more gap.
  uint16_t height = uint16_t(tile_frame.GetHeight() + description.GetArea().h + panel.GetArea().h + 3 * u);
  if (!requirements.empty()) height = uint16_t(height + u + requires_title.GetHeight() + requirement_list.GetArea().h);

  bool answer = false;
  {
    const MessageBoxFrame box(height, buttons);
    const Rect& area = box.GetArea();
    Display& display = Display::Get();
    const auto centred = [&](uint16_t width) { return int16_t(area.x + (area.w - width) / 2); };

    display.Blit(tile_frame, centred(tile_frame.GetWidth()), int16_t(area.y + u));
    const ICN::icn_t icn = PictureFile(building_, race);
    if (icn != ICN::UNKNOWN) {
      const Sprite& picture = AGG::GetICN(icn, PictureFrame(building_));
      display.Blit(picture, centred(picture.GetWidth()), int16_t(area.y + u + 1));
    }
    name.Blit(centred(name.GetWidth()), int16_t(area.y + u + kDialogNameY));

    description.Blit(area.x, int16_t(area.y + tile_frame.GetHeight() + 2 * u));
    // Read after Blit, which gives the text block its position; the requirement list below works
    // the same way.
    int16_t top = int16_t(description.GetArea().y + description.GetArea().h + u);
    if (!requirements.empty()) {
      requires_title.Blit(centred(requires_title.GetWidth()), top);
      requirement_list.Blit(area.x, int16_t(top + requires_title.GetHeight()));
      top = int16_t(requirement_list.GetArea().y + requirement_list.GetArea().h + u);
    }
    panel.SetPos(area.x, top);
    panel.Redraw();

    std::optional<PurchaseButtons> choice;
    if (buttons) {
      choice.emplace(area, castle_.CheckBuildingPurchase(building_) == Castle::PURCHASE_ALLOWED);
      choice->Redraw();
    }
    cursor.Show();
    display.Flip();

    answer = choice ? choice->Choose() : HoldPopup();
    cursor.Hide();
  }
  return answer;
}

// The buttons are made at 0, 0 and then moved, because their places depend on their own sizes.
// Both end on the box's lower edge, OK at the left and CANCEL at the right.
PurchaseButtons::PurchaseButtons(const Rect& box, bool allowed) {
  const ICN::icn_t icn = SystemButtonsFile();
  ok_ = SpriteButton(0, 0, icn, kOkUp, kOkDown);
  ok_.SetPos(box.x, int16_t(box.y + box.h - ok_.GetArea().h));
  cancel_ = SpriteButton(0, 0, icn, kCancelUp, kCancelDown);
  cancel_.SetPos(int16_t(box.x + box.w - cancel_.GetArea().w), int16_t(box.y + box.h - cancel_.GetArea().h));
  if (!allowed) ok_.Disable();
}

std::uint16_t PurchaseButtons::Spacing() { return Settings::Get().SmallScreen() ? kSpacingSmall : kSpacing; }

void PurchaseButtons::Redraw() {
  ok_.Redraw();
  cancel_.Redraw();
}

std::optional<bool> PurchaseButtons::QueueEventProcessing() {
  LocalEvent& le = LocalEvent::Get();
  // Both buttons follow the mouse before a choice is read. The disabled test that comes next
  // guards the ready key as well as the click, so a refused purchase cannot be confirmed from the
  // keyboard.
  FollowLeftPress(ok_);
  FollowLeftPress(cancel_);
  if (!ok_.isDisabled() && (Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || le.MouseClickLeft(ok_.GetArea())))
    return true;
  if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || le.MouseClickLeft(cancel_.GetArea())) return false;
  return std::nullopt;
}

bool PurchaseButtons::Choose() {
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents())
    if (const std::optional<bool> chosen = QueueEventProcessing()) return *chosen;
  return false;
}
