/*
 * Draws and runs the first compact castle screen and also holds the drawing helpers for the town
 * picture, castle icon and funds bar, plus the bar of six dwellings. CompactTown paints itself in
 * its constructor, then Run repeats Pass until a next screen is chosen. The hero pair in heroes_
 * decides which armies the two troop strips show, so a change to the pair has to be followed by
 * RebindStrips and a redraw. Purchases and recruits go through the castle, after which the
 * treasury is read afresh from the current kingdom. The destructor settles the guest's movement
 * points that the constructor recorded.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "gui/troop_strip.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/race.h"
#include "town/building_tile.h"
#include "town/castle_screen.h"
#include "town/compact_castle_screen.h"
#include "town/compact_screen_frame.h"
#include "town/recruit_dialog.h"
#include "world/world.h"

namespace {
// clang-format off
// Positions from the area's corner.
constexpr std::uint16_t kPictureHeight = 123;
// One entry per race index. The cut is as wide as the screen area, so x plus that width has to
// stay within 640: the entry at 300 leaves room for 340 columns.
struct TownBackground {
  ICN::icn_t icn;
  std::int16_t x;  // where the cut starts in the 640-wide picture
};
// By race, Knight to Necromancer.
constexpr std::array<TownBackground, 6> kTownBackgrounds{{
    {ICN::TOWNBKG0, 148},
    {ICN::TOWNBKG1, 142},
    {ICN::TOWNBKG2, 218},
    {ICN::TOWNBKG3, 300},
    {ICN::TOWNBKG4, 150},
    {ICN::TOWNBKG5,   0},
}};
constexpr std::int16_t  kNameTop = 3;
constexpr Point kCastleIcon{0, 2};
// LOCATORS frames: the icon's frame, the races' castles and towns from Knight on, the mark of a day's building.
constexpr std::uint16_t kIconFrame = 23, kCastleIcons = 9, kTownIcons = 15, kBuiltTodayFrame = 24;
constexpr Point kRaceIconInset{4, 4};
constexpr Point kBuiltTodayMark{43, 5};

constexpr Point kDwellingsBar{2, 34};
constexpr std::uint16_t kCellSize = 43;
// Cells of 43 pixels every 45 leave gaps of 2. From x 2 the sixth cell starts at 2 + 5 * 45 = 227
// and ends at 270.
constexpr std::int16_t  kCellStep = 45;
constexpr std::int16_t  kCreatureBottom = 40;
constexpr std::int16_t  kCountInset = 3, kCountRise = 1, kGrowthTop = 2;
constexpr Point kNotBuiltMark{35, 3};

constexpr Rect  kGuardianPortrait{3, 80, 41, 41};
constexpr Rect  kGuestPortrait{3, 133, 41, 41};
constexpr Rect  kSlotSheet{36, 267, 43, 53};    // SWAPWIN frame 0
constexpr std::uint16_t kSelectionSize = 43;
constexpr std::uint8_t  kSelectionColor = 0x10;  // palette index
constexpr Point kUpperStrip{47, 79};
// The strips touch: a slot is 53 high, so the upper one, starting at 79, ends where the lower one
// starts, at 132.
constexpr Point kLowerStrip{47, 132};
constexpr std::uint8_t  kStripSpacing = 2;
constexpr Point kFundsBar{4, 181};
constexpr Point kPrevTown{64, 5}, kNextTown{245, 5};
constexpr std::uint16_t kPrevUp = 3, kPrevDown = 4, kNextUp = 5, kNextDown = 6;  // TRADPOST

// The funds bar, from its point.
constexpr Rect  kFundsBand{0, 0, 312, 13};  // STONEBAK frame 0
constexpr std::int16_t kFundsBandTop = 30, kResourceBottom = 34, kCountTop = 33;
// Pairs a resource's counter with its sprite, so the drawing loop reads the amount through the
// member pointer and needs no branch per resource.
struct FundsColumn {
  std::int32_t Funds::*counter;
  std::uint16_t frame;  // RESOURCE
  std::int16_t centre;
};
constexpr FundsColumn kFundsColumns[] = {
    {&Funds::ore,      2,  22},
    {&Funds::wood,     0,  68},
    {&Funds::mercury,  1, 114},
    {&Funds::sulfur,   3, 160},
    {&Funds::crystal,  4, 206},
    {&Funds::gems,     5, 252},
};
constexpr std::uint16_t kGoldFrame = 6, kGoldWidth = 40;
// Gold is clipped to 40 columns from x 272, so its centre is 272 + 40 / 2 = 292 and its right edge
// meets the end of the 312 wide band.
constexpr std::int16_t  kGoldLeft = 272, kGoldCentre = 292;
// clang-format on

Point In(const Rect& area, const Point& offset) { return Point(area.x, area.y) + offset; }
Rect In(const Rect& area, const Rect& rect) { return Rect(In(area, Point(rect.x, rect.y)), rect.w, rect.h); }

// The index of a playable race in race-ordered tables; none for another value.
std::optional<std::size_t> RaceIndex(std::uint8_t race) {
  // A race has to be exactly one bit within Race::ALL; zero, a foreign bit or a mix of races is
  // refused. The index is the bit's position, so 0x04 gives 2. Callers index six-entry tables with
  // it unchecked, so a further race bit needs a matching entry there.
  if (race == 0 || (race & Race::ALL) != race || !std::has_single_bit(race)) return std::nullopt;
  return static_cast<std::size_t>(std::countr_zero(race));
}

// The visit's first screen: the town, its dwellings, the heroes and their troops, the treasury.
class CompactTown {
 public:
  CompactTown(Castle& castle, bool readonly);
  ~CompactTown();
  CompactTown(const CompactTown&) = delete;
  CompactTown& operator=(const CompactTown&) = delete;

  CompactScreen::screen_t Run();

 private:
  // One pass: the screen to show next, none to go on.
  std::optional<CompactScreen::screen_t> Pass();
  void ClickCastleIcon();
  void OpenHeroScreen(Heroes& hero);
  void ProcessStrips();
  bool ExchangeHeroes();
  // The strips show the pair's armies: the guardian's or the garrison above, the guest's below.
  void RebindStrips();
  void RedrawHeroes();
  void RedrawFunds() const { RedrawFundsBar(In(area(), kFundsBar), world.GetCurrentKingdom().GetFunds()); }

  const Rect& area() const { return frame_.GetArea(); }

  Castle& castle_;
  const bool readonly_;
  // The guardian and guest as last read or exchanged; either may be null. The strips are bound
  // from this pair.
  CastleHeroPair heroes_;
  // Declared before dwellings_, whose initializer takes its position from the frame's area.
  CompactScreenFrame frame_;
  Rect icon_;
  DwellingsBar dwellings_;
  TroopStrip upper_;
  TroopStrip lower_;
  // Text for a click on the castle icon, fetched once in the constructor.
  std::string info_;
  SpriteButton prev_;
  SpriteButton next_;
};

CompactTown::CompactTown(Castle& castle, bool readonly)
    : castle_(castle),
      readonly_(readonly),
      heroes_(world.GetCastleHeroes(castle)),
      frame_(castle, readonly, CompactScreen::TOWN),
      dwellings_(In(frame_.GetArea(), kDwellingsBar), castle) {
  // The picture goes down first, because the name, the castle icon and later parts are drawn over
  // the same area.
  RedrawTownPicture(area(), castle_);
  const TextItem name(castle_.GetName(), Font::YELLOW_SMALL);
  name.Blit(static_cast<std::int16_t>(area().x + (area().w - name.GetWidth()) / 2),
            static_cast<std::int16_t>(area().y + kNameTop));
  const Sprite& icon = AGG::GetICN(ICN::LOCATORS, kIconFrame);
  icon_ = Rect(In(area(), kCastleIcon), icon.GetWidth(), icon.GetHeight());
  RedrawCastleIcon(Point(icon_.x, icon_.y), castle_);
  dwellings_.Redraw();

  // The slot background is cut out of the larger SWAPWIN sheet, and the selection is a drawn frame
  // as wide as a slot but only 43 of its 53 rows high.
  Surface slot(kSlotSheet.w, kSlotSheet.h);
  slot.Blit(AGG::GetICN(ICN::SWAPWIN, 0), kSlotSheet, 0, 0);
  Surface selection(kSelectionSize, kSelectionSize);
  Cursor::DrawFrame(selection, kSelectionColor, true);
  for (TroopStrip* strip : {&upper_, &lower_}) {
    strip->SetSlotSprite(slot);
    strip->SetSelectionSprite(selection);
    strip->SetSpacing(kStripSpacing);
    strip->SetSmallIcons();
    strip->SetUpgradeCastle(&castle_);
  }
  upper_.SetPos(In(area(), kUpperStrip));
  lower_.SetPos(In(area(), kLowerStrip));
  if (readonly_) upper_.SetReadOnly();
  // Pairs with RescaleMovePoints in the destructor. It has to come before the strips can move
  // troops, since the ratio should be the one held on arrival.
  if (heroes_.guest) heroes_.guest->SaveMovePointsRatio();
  RebindStrips();
  RedrawHeroes();
  RedrawFunds();
  frame_.DrawControls();

  info_ = CastleDialog::BuildingDescription(castle_, BUILD_CASTLE);
  prev_ = SpriteButton(In(area(), kPrevTown), ICN::TRADPOST, kPrevUp, kPrevDown);
  next_ = SpriteButton(In(area(), kNextTown), ICN::TRADPOST, kNextUp, kNextDown);
  // With a single castle there is nowhere to step to. Pass tests isDisabled before the click, so
  // the disabled state also blocks the action.
  if (world.GetCurrentKingdom().GetCastles().size() <= 1)
    for (SpriteButton* button : {&prev_, &next_}) button->Disable();
  prev_.Redraw();
  next_.Redraw();
  ShowCursorAndFlip();
}

CompactTown::~CompactTown() {
  // The guest of the moment: a guardian who came down today keeps the share it had when it did.
  if (heroes_.guest && Settings::Get().ExtHeroesRecalculateMovement()) heroes_.guest->RescaleMovePoints();
}

void CompactTown::RebindStrips() { CastleDialog::BindStrips(castle_, heroes_, upper_, lower_); }

// The lower strip is drawn just when there is a guest to own its troops; DrawPortraits paints that
// row's portrait part in either case.
void CompactTown::RedrawHeroes() {
  castle_.DrawPortraits(heroes_, Point(area().x, area().y));
  Display& display = Display::Get();
  upper_.Redraw(display);
  if (heroes_.guest) lower_.Redraw(display);
}

CompactScreen::screen_t CompactTown::Run() {
  return RunPasses([this] { return Pass(); });
}

// Order matters here: the frame's choice ends the screen first, then come the town buttons and the
// single-target clicks, then troop handling, and last the guardian exchange, which sees heroes_ as
// the earlier steps left it.
std::optional<CompactScreen::screen_t> CompactTown::Pass() {
  LocalEvent& le = LocalEvent::Get();
  FollowLeftPress(prev_);
  FollowLeftPress(next_);
  if (const auto next = frame_.Pass()) return next;

  if (!readonly_) {
    if (!next_.isDisabled() && le.MouseClickLeft(next_.GetArea())) return CompactScreen::NEXT_TOWN;
    if (!prev_.isDisabled() && le.MouseClickLeft(prev_.GetArea())) return CompactScreen::PREV_TOWN;
    if (le.MouseClickLeft(icon_)) {
      ClickCastleIcon();
    } else if (le.MouseClickLeft(dwellings_.GetArea())) {
      // True means troops were recruited or a dwelling was bought. Either can alter the cells and
      // the treasury, and recruits can show in the upper strip, so those three parts are drawn
      // again.
      if (dwellings_.QueueEventProcessing()) {
        Cursor::Get().Hide();
        dwellings_.Redraw();
        upper_.Redraw(Display::Get());
        RedrawFunds();
      }
    } else if (heroes_.guardian && le.MouseClickLeft(In(area(), kGuardianPortrait))) {
      OpenHeroScreen(*heroes_.guardian);
    } else if (heroes_.guest && le.MouseClickLeft(In(area(), kGuestPortrait))) {
      OpenHeroScreen(*heroes_.guest);
    }
  }

  // Runs in read-only mode too; there the upper strip was marked read-only in the constructor.
  ProcessStrips();

  // An exchange needs exactly one hero and a click on the other, empty portrait. A click on an
  // occupied portrait was handled above by opening that hero's screen, so the two meanings do not
  // overlap.
  if (!readonly_ && Settings::Get().ExtCastleAllowGuardians() &&
      ((heroes_.guest && !heroes_.guardian && le.MouseClickLeft(In(area(), kGuardianPortrait))) ||
       (heroes_.guardian && !heroes_.guest && le.MouseClickLeft(In(area(), kGuestPortrait))))) {
    if (ExchangeHeroes()) {
      Cursor::Get().Hide();
      // The selections belong to the armies shown before the exchange, so they are dropped before
      // the strips are bound to the new ones.
      upper_.ClearSelection();
      lower_.ClearSelection();
      RebindStrips();
      RedrawHeroes();
    }
  }
  return std::nullopt;
}

// Chooses by state: a castle shows its description, a town allowed to grow offers the upgrade and
// buys it on OK, and another town explains that it cannot be upgraded.
void CompactTown::ClickCastleIcon() {
  if (castle_.isCastle()) {
    Dialog::TextMessage(Castle::GetBuildingName(BUILD_CASTLE, 0), info_, Font::NORMAL, Answer::OK);
  } else if (castle_.Modes(Castle::ALLOWCASTLE)) {
    if (castle_.ConfirmBuyCastle(true) == Answer::OK) {
      AGG::PlaySound(M82::BUILDTWN);
      castle_.BuyBuilding(BUILD_CASTLE);
      Cursor::Get().Hide();
      RedrawCastleIcon(Point(icon_.x, icon_.y), castle_);
    }
  } else {
    Dialog::TextMessage(_("Town"), _("This town may not be upgraded to a castle."), Font::NORMAL, Answer::OK);
  }
}

void CompactTown::OpenHeroScreen(Heroes& hero) {
  Cursor::Get().Hide();
  hero.ShowScreen(false, false);
  Cursor::Get().Hide();
  // Cleared before the rebinding, because a selected troop may be gone when the hero's screen
  // closes.
  upper_.ClearSelection();
  lower_.ClearSelection();
  // The hero's screen may move, dismiss or upgrade troops of either strip and spend gold.
  heroes_ = world.GetCastleHeroes(castle_);
  RebindStrips();
  RedrawHeroes();
  RedrawFunds();
  ShowCursorAndFlip();
}

void CompactTown::ProcessStrips() {
  LocalEvent& le = LocalEvent::Get();
  bool changed = false;
  // With a guest the upper strip is given the lower one as partner, so troops can pass between the
  // two armies, and the mouse may be over either. Without a guest the upper strip works alone.
  if (heroes_.guest && lower_.isValid() && (le.MouseCursor(upper_.GetArea()) || le.MouseCursor(lower_.GetArea())))
    changed = upper_.QueueEventProcessing(lower_, nullptr);
  else if (le.MouseCursor(upper_.GetArea()))
    changed = upper_.QueueEventProcessing(nullptr);
  if (changed) {
    // An upgrade from the troop dialog is paid for.
    Cursor::Get().Hide();
    RedrawFunds();
  }
}

bool CompactTown::ExchangeHeroes() {
  // Pass rebinds the strips from heroes_ without asking the world again, so it relies on this call
  // to leave the pair up to date when it succeeds. On failure the message is shown and Pass
  // redraws nothing.
  if (CastleDialog::ExchangeGuardian(castle_, heroes_)) return true;
  Dialog::TextMessage("Join Error", "Army is full", Font::NORMAL, Answer::OK);
  return false;
}
}  // namespace

CompactScreen::screen_t CompactTownScreen(Castle& castle, bool readonly) {
  CompactTown screen(castle, readonly);
  return screen.Run();
}

void RedrawTownPicture(const Rect& area, const Castle& castle) {
  const std::optional<std::size_t> race = RaceIndex(castle.GetRace());
  // No race index means no picture: the area is left as it was.
  if (!race) return;
  const TownBackground& background = kTownBackgrounds[*race];
  Display::Get().Blit(AGG::GetICN(background.icn, 0), Rect(background.x, 0, area.w, kPictureHeight), area.x, area.y);
}

void RedrawCastleIcon(const Point& pos, const Castle& castle) {
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(ICN::LOCATORS, kIconFrame), pos);
  // For a race without an index the empty icon frame stays, with no castle or town inside it.
  if (const std::optional<std::size_t> race = RaceIndex(castle.GetRace())) {
    const std::uint16_t first = castle.isCastle() ? kCastleIcons : kTownIcons;
    display.Blit(AGG::GetICN(ICN::LOCATORS, static_cast<std::uint16_t>(first + *race)), pos + kRaceIconInset);
  }
  if (!castle.Modes(Castle::BUILDTODAY))
    display.Blit(AGG::GetICN(ICN::LOCATORS, kBuiltTodayFrame), pos + kBuiltTodayMark);
}

void RedrawFundsBar(const Point& pos, const Funds& funds) {
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(ICN::STONEBAK, 0), kFundsBand, pos.x, static_cast<std::int16_t>(pos.y + kFundsBandTop));
  // Centres a number on a column: a text 20 wide at centre 68 starts at pos.x + 58.
  auto count = [&](std::int32_t value, std::int16_t centre) {
    const TextItem text(std::to_string(value), Font::SMALL);
    text.Blit(static_cast<std::int16_t>(pos.x + centre - text.GetWidth() / 2),
              static_cast<std::int16_t>(pos.y + kCountTop));
  };
  for (const FundsColumn& column : kFundsColumns) {
    // Icons differ in height, so they are aligned by their bottom edge, 34 below the bar's point,
    // which lets them overlap the top of the band.
    const Sprite& icon = AGG::GetICN(ICN::RESOURCE, column.frame);
    display.Blit(icon, static_cast<std::int16_t>(pos.x + column.centre - icon.GetWidth() / 2),
                 static_cast<std::int16_t>(pos.y + kResourceBottom - icon.GetHeight()));
    count(funds.*column.counter, column.centre);
  }
  const Sprite& gold = AGG::GetICN(ICN::RESOURCE, kGoldFrame);
  display.Blit(gold, Rect(0, 0, kGoldWidth, gold.GetHeight()), static_cast<std::int16_t>(pos.x + kGoldLeft),
               static_cast<std::int16_t>(pos.y + kResourceBottom - gold.GetHeight()));
  count(funds.gold, kGoldCentre);
}

// Lays the cells out from left to right; area_ is built from all of them and so also covers the 2
// pixel gaps between cells.
DwellingsBar::DwellingsBar(const Point& pos, Castle& castle) : castle_(&castle) {
  for (std::int16_t i = 0; i < 6; ++i)
    cells_.emplace_back(static_cast<std::int16_t>(pos.x + kCellStep * i), pos.y, kCellSize, kCellSize);
  area_ = Rect(cells_);
}

// Maps a cell from 0 to 5 to its basic dwelling; a higher number gives BUILD_NOTHING.
std::uint32_t DwellingsBar::GetDwelling(std::uint8_t cell) {
  constexpr std::uint32_t kDwellings[] = {DWELLING_MONSTER1, DWELLING_MONSTER2, DWELLING_MONSTER3,
                                          DWELLING_MONSTER4, DWELLING_MONSTER5, DWELLING_MONSTER6};
  return cell < std::size(kDwellings) ? kDwellings[cell] : BUILD_NOTHING;
}

void DwellingsBar::Redraw() const {
  Display& display = Display::Get();
  const Sprite& sheet = AGG::GetICN(ICN::SWAPWIN, 0);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Rect& cell = cells_[i];
    display.Blit(sheet, Rect(kSlotSheet.x, kSlotSheet.y, kCellSize, kCellSize), cell.x, cell.y);
    const std::uint32_t dwelling = GetDwelling(static_cast<std::uint8_t>(i));
    // The step is the castle's current form of this dwelling. Whether it is built and how many
    // creatures wait are asked for the step, while the creature and its growth are asked for the
    // basic dwelling.
    const std::uint32_t step = castle_->GetCurrentDwelling(dwelling);
    const Monster monster(CastleDialog::DwellingMonster(*castle_, dwelling));
    const Sprite& creature = AGG::GetICN(ICN::MONS32, monster.GetSpriteIndex());
    display.Blit(creature, static_cast<std::int16_t>(cell.x + (cell.w - creature.GetWidth()) / 2),
                 static_cast<std::int16_t>(cell.y + kCreatureBottom - creature.GetHeight()));
    if (castle_->isBuild(step)) {
      const TextItem available(std::to_string(castle_->GetDwellingAvailable(step)), Font::SMALL);
      // Both numbers are right-aligned 3 pixels inside the cell: in a cell at x 2 the edge is 2 +
      // 43 - 3 = 42, so a count 12 wide starts at 30.
      const std::int16_t right = static_cast<std::int16_t>(cell.x + cell.w - kCountInset);
      available.Blit(static_cast<std::int16_t>(right - available.GetWidth()),
                     static_cast<std::int16_t>(cell.y + cell.h - kCountRise - available.GetHeight()));
      const TextItem growth('+' + std::to_string(castle_->GetDwellingGrowth(dwelling)), Font::YELLOW_SMALL);
      growth.Blit(static_cast<std::int16_t>(right - growth.GetWidth()), static_cast<std::int16_t>(cell.y + kGrowthTop));
    } else {
      display.Blit(AGG::GetICN(ICN::LOCATORS, kBuiltTodayFrame), Point(cell.x, cell.y) + kNotBuiltMark);
    }
  }
}

// Returns true when the castle changed, which tells the caller to redraw. A built dwelling opens
// recruiting, an unbuilt one offers the purchase in a castle, and in a plain town a message says a
// castle must come first.
bool DwellingsBar::QueueEventProcessing() {
  const Point& mouse = LocalEvent::Get().GetMouseCursor();
  const auto cell = std::find_if(cells_.begin(), cells_.end(), [&](const Rect& rect) { return rect.Contains(mouse); });
  // Reachable although the caller tested area_, because the mouse may be in a gap between two
  // cells.
  if (cell == cells_.end()) return false;
  const std::uint32_t dwelling = GetDwelling(static_cast<std::uint8_t>(cell - cells_.begin()));
  if (castle_->isBuild(dwelling)) {
    const std::uint32_t count = Dialog::RecruitMonsters(Monster(CastleDialog::DwellingMonster(*castle_, dwelling)),
                                                        castle_->GetDwellingAvailable(dwelling));
    // A count of 0 stands for a cancelled dialog or nothing chosen, and then the castle is not
    // asked to recruit.
    return count > 0 && castle_->RecruitFromDwelling(dwelling, count);
  }
  if (castle_->isCastle()) {
    if (!BuildingTile(*castle_, dwelling).DialogBuyBuilding(true)) return false;
    AGG::PlaySound(M82::BUILDTWN);
    return castle_->BuyBuilding(dwelling);
  }
  Dialog::TextMessage("", _("For this action it is necessary first to build a castle."), Font::NORMAL, Answer::OK);
  return false;
}
