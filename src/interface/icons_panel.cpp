/*
 * Draws two scrolling columns of icons, heroes on the left and castles on the right, and turns
 * clicks on them into focus changes and dialogs. Each column keeps its own copy of the current
 * kingdom's list, which Refresh compares with the kingdom before drawing, selecting or handling
 * events. The panel places both columns, passes events to them in turn and clears one column's
 * selection when the other gains one. Placing a column rebuilds its list and drops its selection,
 * so the selection has to be set again after a move.
 */
#include "interface/icons_panel.h"

#include <algorithm>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "dialogs/quick_info.h"
#include "engine/display.h"
#include "gui/cursor.h"
#include "interface/adventure_calls.h"
#include "interface/map_screen.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/building.h"
#include "rules/race.h"
#include "world/world.h"

namespace Interface {
namespace {
constexpr int kRow = 32;
constexpr std::uint16_t kColumnWidth = 72;
constexpr std::uint16_t kPanelWidth = 144;
constexpr std::uint16_t kMarkerWidth = 56;
constexpr std::uint8_t kMarkerColor = 152;
constexpr std::int16_t kItemInset = 5;
// The column's picture is cut from the border picture, left of its right-hand panels.
constexpr int kBorderColumnFromRight = 160;
constexpr int kFirstRowY = 176, kMiddleRowY = 208, kLastRowY = 272;
constexpr std::uint16_t kEmptySlot = 1;
constexpr std::uint16_t kThumb = 4;
constexpr std::uint16_t kBuiltToday = 24;
// A hero's icon: the mobility bar, the small portrait and the mana bar on a black ground, then the marks beside the
// portrait, from the icon's corner.
constexpr std::uint16_t kHeroIconWidth = 46, kHeroIconHeight = 22, kHeroBarWidth = 7;
constexpr std::int16_t kHeroPortraitX = 8, kManaBarGap = 9;
constexpr Point kBoatMarkAt{35, -1};
constexpr std::uint16_t kGuardianMark = 11;  // of MISC6
constexpr Point kGuardianMarkAt{38, 0};
constexpr std::uint16_t kSleeperMark = 14;  // of MISC4, under the mark above it
constexpr Point kSleeperMarkAt{36, -2};

ICN::icn_t ScrollFile() { return Settings::Get().ExtGameEvilInterface() ? ICN::SCROLLE : ICN::SCROLL; }
ICN::icn_t LocatorsFile() { return Settings::Get().ExtGameEvilInterface() ? ICN::LOCATORE : ICN::LOCATORS; }

// The unnamed argument only picks the overload: a column passes a null T* and gets the list of its
// own kind.
std::vector<Heroes*> KingdomList(Heroes*) { return world.GetCurrentKingdom().GetHeroes(); }
std::vector<Castle*> KingdomList(Castle*) { return world.GetCurrentKingdom().GetCastles(); }

// clang-format off
struct TownPicture { std::uint8_t race; std::uint16_t castle; std::uint16_t town; };
constexpr TownPicture kTownPictures[] = {
    {Race::KNIGHT,       9, 15},
    {Race::BARBARIAN,   10, 16},
    {Race::SORCERESS,   11, 17},
    {Race::WARLOCK,     12, 18},
    {Race::WIZARD,      13, 19},
    {Race::NECROMANCER, 14, 20},
};
// clang-format on

// The small screen hands the map back after a choice in the column.
void HideOnSmallScreen() {
  if (Settings::Get().SmallScreen()) Settings::Get().SetShowIcons(false);
}
}  // namespace

template <typename T>
void IconsColumn<T>::SetPos(std::int16_t x, std::int16_t y) {
  const int n = count_;
  this->origin_ = Point(x, y);
  // Four rows give a thumb track of 128 - 35 = 93 pixels. One row would give -3, which the maximum
  // turns into 0 before the cast to unsigned could make it huge.
  this->SetSplitter(AGG::GetICN(ScrollFile(), kThumb),
                    Rect(static_cast<std::int16_t>(x + 60), static_cast<std::int16_t>(y + 18), 10,
                         static_cast<std::uint16_t>(std::max(0, kRow * n - 35))));
  this->SetPageUpButton(ScrollFile(), 0, 1, Point(static_cast<std::int16_t>(x + 57), static_cast<std::int16_t>(y + 1)));
  this->SetPageDownButton(ScrollFile(), 2, 3,
                          Point(static_cast<std::int16_t>(x + 57), static_cast<std::int16_t>(y + kRow * n - 15)));
  this->SetRowsPerPage(static_cast<std::uint8_t>(n));
  this->SetItemArea(Rect(static_cast<std::int16_t>(x + kItemInset), static_cast<std::int16_t>(y + kItemInset),
                         kMarkerWidth, static_cast<std::uint16_t>(kRow * n)));
  this->SetHotKeys(false);
  // Comes last, so that the list is filled once the rows and the thumb's track are set.
  Reset();
}

template <typename T>
void IconsColumn<T>::Reset() {
  items_ = KingdomList(static_cast<T*>(nullptr));
  this->SetContent(items_);
  this->current_.reset();
  this->splitter_.MoveTo(0);
}

template <typename T>
void IconsColumn<T>::Refresh() {
  // Without content there is no list to bring up to date.
  if (this->content_ == nullptr) return;
  std::vector<T*> now = KingdomList(static_cast<T*>(nullptr));
  // Compares pointers and their order. An unchanged list returns here and keeps its selection and
  // scroll position.
  if (now == items_) return;
  // Has to be read before the list is replaced, since the selection is stored as a position in the
  // old list.
  T* selected = Selected();
  const std::size_t top = this->top_;
  items_ = std::move(now);
  this->SetContent(items_);
  this->current_.reset();
  if (selected != nullptr) {
    // The selection follows the item to its new position, or stays empty when the item has left
    // the kingdom. Only pointers are compared, so the departed item itself is not read.
    const auto found = std::find(items_.begin(), items_.end(), selected);
    if (found != items_.end()) this->current_ = static_cast<std::size_t>(found - items_.begin());
  }
  // Keeps the scroll position where possible; a list that became shorter must not leave the column
  // scrolled past its end.
  this->top_ = std::min(top, this->LastTop());
  this->splitter_.MoveTo(static_cast<std::uint16_t>(this->top_));
}

template <typename T>
void IconsColumn<T>::Select(T* item) {
  // Refreshed first, so that an item the kingdom has just gained can be found.
  Refresh();
  if (this->content_ == nullptr) return;
  const auto found = std::find(items_.begin(), items_.end(), item);
  // An item that isn't in the list clears the selection instead of keeping the old one.
  if (found == items_.end()) {
    this->current_.reset();
    return;
  }
  this->current_ = static_cast<std::size_t>(found - items_.begin());
  ShowSelected();
}

template <typename T>
void IconsColumn<T>::ShowSelected() {
  if (!this->current_) return;
  const std::size_t current = *this->current_;
  // A visible item doesn't move the column. Otherwise it becomes the top row, or appears lower
  // down when the list ends before the page is full.
  if (!this->isVisible(current)) this->top_ = std::min(current, this->LastTop());
  this->splitter_.MoveTo(static_cast<std::uint16_t>(this->top_));
}

template <typename T>
void IconsColumn<T>::RedrawBackground(const Point& origin) {
  Display& display = Display::Get();
  const Sprite& border = AGG::GetICN(Settings::Get().ExtGameEvilInterface() ? ICN::ADVBORDE : ICN::ADVBORD, 0);
  const auto sx = static_cast<std::int16_t>(border.GetWidth() - kBorderColumnFromRight);
  const int n = count_;
  for (int i = 0; i < n; ++i) {
    // The first and last rows have their own strips of the border picture and the rows between
    // share one: four rows use 176, 208, 208 and 272. A single row counts as the first.
    const int sy = i == 0 ? kFirstRowY : (i == n - 1 ? kLastRowY : kMiddleRowY);
    display.Blit(border, Rect(sx, static_cast<std::int16_t>(sy), kColumnWidth, kRow), origin.x,
                 static_cast<std::int16_t>(origin.y + kRow * i));
  }
  // Every row gets an empty slot, which stays in view where no item is drawn over it.
  const Sprite& slot = AGG::GetICN(LocatorsFile(), kEmptySlot);
  for (int i = 0; i < n; ++i)
    display.Blit(slot, static_cast<std::int16_t>(origin.x + kItemInset),
                 static_cast<std::int16_t>(origin.y + kItemInset + kRow * i));
  // A hidden column shows no thumb: the background goes back over it.
  if (!show_)
    this->splitter_.Hide();
  else if (!this->splitter_.isVisible())
    this->splitter_.Show();
}

template <typename T>
void IconsColumn<T>::RedrawMarker(std::int16_t x, std::int16_t y, bool current) {
  // The item is drawn 5 pixels inside its row, so the marker starts 5 pixels up and left of it.
  // Around a 46 x 22 hero icon that makes exactly the marker's 56 x 32.
  if (current)
    Display::Get().Blit(marker_, static_cast<std::int16_t>(x - kItemInset), static_cast<std::int16_t>(y - kItemInset));
}

// The template's member functions are defined in this source file, so both kinds are instantiated
// here for other sources to link against. This has to stay below the definitions.
template class IconsColumn<Heroes>;
template class IconsColumn<Castle>;

void HeroesIcons::RedrawItem(Heroes* const& item, std::int16_t x, std::int16_t y, bool current) {
  // In a hidden column the rows keep just the empty slots drawn by the background.
  if (item == nullptr || !show_) return;
  RedrawHeroesIcon(*item, x, y);
  RedrawMarker(x, y, current);
}

void HeroesIcons::HandleCurrentUp() {
  if (Heroes* hero = Selected()) FocusOn(*hero);
}

void HeroesIcons::HandleCurrentDown() {
  if (Heroes* hero = Selected()) FocusOn(*hero);
}

// Handles a click on the hero already selected. A guardian opens the dialog of the castle at its
// position instead of its own, and nothing opens if no castle is found there.
void HeroesIcons::HandleCurrentClick(Heroes*& item) {
  if (item == nullptr) return;
  if (item->Modes(Heroes::GUARDIAN)) {
    if (Castle* castle = world.GetCastle(item->GetIndex())) Game::OpenCastleDialog(*castle);
  } else {
    Game::OpenHeroDialog(*item);
  }
  HideOnSmallScreen();
}

// A click on another hero only moves the focus; it takes a further click, handled by
// HandleCurrentClick, to open a dialog.
void HeroesIcons::HandleItemClick(Heroes*& item) {
  if (item == nullptr) return;
  FocusOn(*item);
  RedrawFocus();
  HideOnSmallScreen();
}

void HeroesIcons::HandleItemPressRight(Heroes*& item) {
  if (item == nullptr) return;
  Cursor::Get().Hide();
  Dialog::QuickInfo(*item);
}

void CastleIcons::RedrawItem(Castle* const& item, std::int16_t x, std::int16_t y, bool current) {
  if (item == nullptr || !show_) return;
  RedrawCastleIcon(*item, x, y);
  RedrawMarker(x, y, current);
}

void CastleIcons::HandleCurrentUp() {
  if (Castle* castle = Selected()) FocusOn(*castle);
}

void CastleIcons::HandleCurrentDown() {
  if (Castle* castle = Selected()) FocusOn(*castle);
}

// The castle column follows the same pattern as the heroes: a click on the selected castle opens
// its dialog, while a click on another moves the focus.
void CastleIcons::HandleCurrentClick(Castle*& item) {
  if (item == nullptr) return;
  Game::OpenCastleDialog(*item);
  HideOnSmallScreen();
}

void CastleIcons::HandleItemClick(Castle*& item) {
  if (item == nullptr) return;
  FocusOn(*item);
  RedrawFocus();
  HideOnSmallScreen();
}

void CastleIcons::HandleItemPressRight(Castle*& item) {
  if (item == nullptr) return;
  Cursor::Get().Hide();
  Dialog::QuickInfo(*item);
}

void RedrawHeroesIcon(const Heroes& hero, std::int16_t x, std::int16_t y) {
  Display& display = Display::Get();
  const std::uint32_t blue = display.MapRGB(15, 30, 120);
  display.FillRect(display.MapRGB(0, 0, 0), Rect(x, y, kHeroIconWidth, kHeroIconHeight));
  display.FillRect(blue, Rect(x, y, kHeroBarWidth, kHeroIconHeight));
  const Sprite& mobility = AGG::GetICN(ICN::MOBILITY, hero.GetMobilityBarFrame());
  // Only the sprite's vertical offset is used; the bar's horizontal place is fixed by the icon.
  display.Blit(mobility, x, static_cast<std::int16_t>(y + mobility.y));
  const Sprite& portrait = hero.GetPortraitSprite(HeroBase::PORT_SMALL);
  display.Blit(portrait, static_cast<std::int16_t>(x + kHeroPortraitX), y);
  // With a portrait 30 pixels wide, the mana bar starts at 39 and ends with the icon at 46.
  const auto mana_x = static_cast<std::int16_t>(x + portrait.GetWidth() + kManaBarGap);
  display.FillRect(blue, Rect(mana_x, y, kHeroBarWidth, kHeroIconHeight));
  const Sprite& mana = AGG::GetICN(ICN::MANA, hero.GetManaBarFrame());
  display.Blit(mana, mana_x, static_cast<std::int16_t>(y + mana.y));

  // Height of the mark already drawn beside the portrait, so the sleeper's mark can go below it. A
  // mark 10 pixels high puts the sleeper's at y + 8; with none it is at y - 2. The boat takes
  // precedence over the guardian's mark, so at most one of them shows.
  int mark_height = 0;
  if (hero.Modes(Heroes::SHIPMASTER)) {
    const Sprite& boat = AGG::GetICN(ICN::BOAT_MARK, 0);
    display.Blit(boat, static_cast<std::int16_t>(x + kBoatMarkAt.x), static_cast<std::int16_t>(y + kBoatMarkAt.y));
    mark_height = boat.GetHeight();
  } else if (hero.Modes(Heroes::GUARDIAN)) {
    const Sprite& guard = AGG::GetICN(ICN::MISC6, kGuardianMark);
    display.Blit(guard, static_cast<std::int16_t>(x + kGuardianMarkAt.x),
                 static_cast<std::int16_t>(y + kGuardianMarkAt.y));
    mark_height = guard.GetHeight();
  }
  if (hero.Modes(Heroes::SLEEPER))
    display.Blit(AGG::GetICN(ICN::MISC4, kSleeperMark), static_cast<std::int16_t>(x + kSleeperMarkAt.x),
                 static_cast<std::int16_t>(y + mark_height + kSleeperMarkAt.y));
}

void RedrawCastleIcon(const Castle& castle, std::int16_t x, std::int16_t y) {
  // A race that isn't in the table keeps the empty slot. A warlock's castle takes picture 12 and
  // his town 18.
  std::uint16_t index = kEmptySlot;
  for (const TownPicture& row : kTownPictures)
    if (row.race == castle.GetRace()) index = castle.isCastle() ? row.castle : row.town;
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(LocatorsFile(), index), x, y);
  // The mode is set while a building may still be bought today.
  if (!castle.Modes(Castle::BUILDTODAY))
    display.Blit(AGG::GetICN(LocatorsFile(), kBuiltToday), static_cast<std::int16_t>(x + 39),
                 static_cast<std::int16_t>(y + 1));
}

IconsPanel& IconsPanel::Get() {
  static IconsPanel& panel = *new IconsPanel;
  return panel;
}

IconsPanel::IconsPanel()
    : PanelWindow(Rect(0, 0, kPanelWidth, 4 * kRow), &Settings::SetPosIcons, &Settings::ShowIcons),
      castle_icons_(count_, marker_),
      heroes_icons_(count_, marker_) {
  marker_.Set(kMarkerWidth, kRow, false);
  Cursor::DrawFrame(marker_, kMarkerColor, true);
}

// Sets the number of rows and lays the columns out again from the panel's corner, 72 pixels apart.
// Both columns are reset by this, selection included.
void IconsPanel::SetCount(std::uint8_t count) {
  count_ = count;
  area_.h = static_cast<std::uint16_t>(kRow * count);
  heroes_icons_.SetPos(area_.x, area_.y);
  castle_icons_.SetPos(static_cast<std::int16_t>(area_.x + kColumnWidth), area_.y);
  // The border is resized only in this mode; its outer corner stays put while the inside takes the
  // new height.
  if (Settings::Get().ExtGameHideInterface()) {
    const Rect& outer = border_.GetOuterRect();
    border_.Place(outer.x, outer.y, area_.w, area_.h);
  }
}

void IconsPanel::SetPos(std::int16_t x, std::int16_t y) {
  // Has to come before SetCount, which reads the panel's corner to place the columns.
  PlaceWindow(x, y);
  SetCount(count_);
}

void IconsPanel::Redraw() {
  if (isHidden()) return;
  RedrawIcons(ICON_ANY);
  // The frame is drawn after the icons, so they can't cover it.
  DrawFrame();
}

void IconsPanel::RedrawIcons(std::uint8_t kind) {
  if (isHidden()) return;
  if (kind & ICON_HEROES) {
    // Drawing dereferences the listed items, so the list is brought up to date first.
    heroes_icons_.Refresh();
    heroes_icons_.Redraw();
  }
  if (kind & ICON_CASTLES) {
    castle_icons_.Refresh();
    castle_icons_.Redraw();
  }
}

void IconsPanel::QueueEventProcessing() {
  // Both lists are refreshed before any event is handled, because a click handler works on the
  // item in the clicked row.
  heroes_icons_.Refresh();
  castle_icons_.Refresh();
  // The first taker ends the chain: castles get a turn only if the heroes' column did nothing, and
  // the panel is dragged only if neither column used the event.
  if (heroes_icons_.QueueEventProcessing()) {
    // Scrolling a column with nothing selected also counts as handled, and must not cost the other
    // column its selection.
    if (heroes_icons_.HasSelection()) castle_icons_.ClearSelection();
    MapScreen::Get().SetRedraw(REDRAW_ICONS);
  } else if (castle_icons_.QueueEventProcessing()) {
    if (castle_icons_.HasSelection()) heroes_icons_.ClearSelection();
    MapScreen::Get().SetRedraw(REDRAW_ICONS);
  } else if (const std::optional<Point> drop = Drag()) {
    SetPos(drop->x, drop->y);
    // SetPos has just emptied both selections, so the icons are matched to the focus again before
    // the redraw.
    SyncFocusIcons();
    MapScreen::Get().SetRedraw(REDRAW_GAMEAREA | REDRAW_ICONS);
  }
}

void IconsPanel::Select(Heroes* hero) {
  // The other column is cleared even if the hero turns out not to be listed, in which case nothing
  // remains selected.
  castle_icons_.ClearSelection();
  heroes_icons_.Select(hero);
}

void IconsPanel::Select(Castle* castle) {
  heroes_icons_.ClearSelection();
  castle_icons_.Select(castle);
}

bool IconsPanel::IsSelected(std::uint8_t kind) const {
  if (kind & ICON_HEROES) return heroes_icons_.HasSelection();
  if (kind & ICON_CASTLES) return castle_icons_.HasSelection();
  return false;
}

// Rebuilds the chosen lists from the kingdom, scrolls them to the top and drops their selections,
// unlike Refresh, which tries to keep both.
void IconsPanel::ResetIcons(std::uint8_t kind) {
  if (kind & ICON_HEROES) heroes_icons_.Reset();
  if (kind & ICON_CASTLES) castle_icons_.Reset();
}

void IconsPanel::ShowIcons(std::uint8_t kind) {
  if (kind & ICON_HEROES) heroes_icons_.SetShow(true);
  if (kind & ICON_CASTLES) castle_icons_.SetShow(true);
}

void IconsPanel::HideIcons(std::uint8_t kind) {
  // Only sets the flag; the empty slots appear and the thumb goes at the next redraw.
  if (kind & ICON_HEROES) heroes_icons_.SetShow(false);
  if (kind & ICON_CASTLES) castle_icons_.SetShow(false);
}

// Scrolls to the selected icon and draws that column at once, without waiting for a redraw
// request. With no selection nothing is drawn.
void IconsPanel::SetCurrentVisible() {
  if (heroes_icons_.HasSelection()) {
    heroes_icons_.ShowSelected();
    heroes_icons_.Redraw();
  } else if (castle_icons_.HasSelection()) {
    castle_icons_.ShowSelected();
    castle_icons_.Redraw();
  }
}
}  // namespace Interface
