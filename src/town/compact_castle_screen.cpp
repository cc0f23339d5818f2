/*
 * Runs the small-display castle screens as a chain: a screen function keeps control until its loop
 * yields a screen code, and CompactCastleScreen uses that code to call the next one or to return
 * an answer. The building and guild screens here build a CompactScreenFrame, draw their content,
 * then the controls, flip the display and enter RunPasses. Each pass asks the frame first, so the
 * exit and the column buttons win over the screen's own tiles and rows. A purchase ends its screen
 * with TOWN, so what was computed on opening is rebuilt on the next visit.
 */
#include "town/compact_castle_screen.h"
#include "rules/artifact.h"

#include <array>
#include <memory>
#include <vector>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "dialogs/compact_window.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "gui/font.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "resources/mus.h"
#include "rules/race.h"
#include "town/build_screen.h"
#include "town/building_tile.h"
#include "town/compact_screen_frame.h"
#include "town/mage_guild_screen.h"
#include "world/world.h"

namespace {
// clang-format off
// From the right edge of the area.
constexpr std::int16_t  kExitRight = 26, kColumnRight = 27;
constexpr std::int16_t  kExitTop = 7;
constexpr std::uint16_t kExitFrame = 12;   // TOWNWIND
constexpr std::uint16_t kButtonSize = 25;
// Button i starts 32 + 26 * i below the area's top; with a height of 25 that leaves one free pixel
// between buttons. The exit button covers 7 to 31, so the column begins right under it.
constexpr std::int16_t  kColumnTop = 32, kColumnStep = 26;

struct ScreenButton {
  std::uint16_t frame;  // REQUESTS
  CompactScreen::screen_t screen;
};
// The index here is also the index into rects_, so both arrays need the same length. The town
// button must stay first, because a read-only redraw stops after index 0.
constexpr std::array<ScreenButton, 6> kColumn{{
    {20, CompactScreen::TOWN},
    {21, CompactScreen::DWELLINGS},
    {22, CompactScreen::BUILDINGS},
    {23, CompactScreen::EXTRA_BUILDINGS},
    {24, CompactScreen::MAGE_GUILD},
    {25, CompactScreen::TAVERN},
}};

// The six building tiles of a building screen, in the order they are placed and tested.
constexpr std::array<Point, 6> kTilePlaces{{{2, 2}, {141, 2}, {2, 76}, {141, 76}, {2, 150}, {141, 150}}};
// Matched by index with kTilePlaces: DWELLING_MONSTER3 at index 2 lands at {2, 76}, the left tile
// of the second row.
constexpr std::array<std::uint32_t, 6> kDwellingTiles{DWELLING_MONSTER1, DWELLING_MONSTER2, DWELLING_MONSTER3,
                                                      DWELLING_MONSTER4, DWELLING_MONSTER5, DWELLING_MONSTER6};
constexpr std::array<std::uint32_t, 6> kExtraTiles{BUILD_WELL,       BUILD_WEL2,        BUILD_SPEC,
                                                   BUILD_LEFTTURRET, BUILD_RIGHTTURRET, BUILD_MOAT};

// The guild levels from 1 up, each row's place in the area: the fifth level stands on top.
constexpr std::array<Point, 5> kSpellRows{{{38, 176}, {38, 132}, {38, 88}, {38, 44}, {38, 0}}};
constexpr Rect  kBuySpellBook{250, 5, 32, 32};
constexpr std::int16_t  kBuyTextRise = 12;
// clang-format on

Point In(const Rect& area, const Point& offset) { return Point(area.x, area.y) + offset; }

// The building screens: six tiles; a confirmed purchase is bought and leads back to the town.
CompactScreen::screen_t RunBuildingScreen(Castle& castle, bool readonly, CompactScreen::screen_t own,
                                          const std::array<std::uint32_t, 6>& buildings) {
  // The frame comes first: its constructor opens the window, and the tile positions depend on the
  // resulting area.
  CompactScreenFrame frame(castle, readonly, own);
  const Rect& area = frame.GetArea();
  std::vector<std::unique_ptr<BuildingTile>> tiles;
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    tiles.push_back(std::make_unique<BuildingTile>(castle, buildings[i]));
    const Point at = In(area, kTilePlaces[i]);
    tiles.back()->SetPos(at.x, at.y);
    tiles.back()->Redraw();
  }
  frame.DrawControls();
  ShowCursorAndFlip();

  return RunPasses([&]() -> std::optional<CompactScreen::screen_t> {
    if (const auto next = frame.Pass()) return next;
    for (const auto& tile : tiles) {
      // At most one tile handles a pass: the first one under the mouse gets the events, and the
      // loop then stops whether or not it was bought.
      if (!LocalEvent::Get().MouseCursor(tile->GetArea())) continue;
      if (tile->QueueEventProcessing()) {
        AGG::PlaySound(M82::BUILDTWN);
        castle.BuyBuilding(tile->GetBuilding());
        return CompactScreen::TOWN;
      }
      break;
    }
    return std::nullopt;
  });
}

// Called from the frame's initializer list, so that the pointer is set before the window is drawn.
Rect OpenWithPointer(BorderedWindow& window) {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  return OpenCompactWindow(window);
}

// The hero who may buy a spell book in the guild: the guest, else the guardian.
Heroes* SpellBookBuyer(const Castle& castle) {
  const CastleHeroPair heroes = castle.GetHeroPair();
  return heroes.guest ? heroes.guest : heroes.guardian;
}
}  // namespace

void ShowCursorAndFlip() {
  Cursor::Get().Show();
  Display::Get().Flip();
}

// When HandleEvents returns false the loop ends with EXIT, which CompactCastleScreen turns into
// Answer::CANCEL.
CompactScreen::screen_t RunPasses(const std::function<std::optional<CompactScreen::screen_t>()>& pass) {
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    if (const auto next = pass()) return *next;
    if (!Cursor::Get().isVisible()) ShowCursorAndFlip();
  }
  return CompactScreen::EXIT;
}

// For an area 320 wide at x = 0, the column's left edge is 320 - 27 = 293, and the third button (i
// = 2) starts at y = 32 + 52 = 84 below the area's top.
CompactScreenButtons::CompactScreenButtons(const Castle& castle, const Rect& area, bool readonly)
    : castle_(&castle), readonly_(readonly) {
  for (std::size_t i = 0; i < rects_.size(); ++i)
    rects_[i] = Rect(static_cast<std::int16_t>(area.x + area.w - kColumnRight),
                     static_cast<std::int16_t>(area.y + kColumnTop + kColumnStep * static_cast<int>(i)), kButtonSize,
                     kButtonSize);
}

// Asks the castle anew on each call, so drawing and click tests follow its current state. A hidden
// button leaves its gap, as the others keep their places.
bool CompactScreenButtons::isShown(std::size_t button) const {
  switch (kColumn[button].screen) {
    case CompactScreen::DWELLINGS:
    case CompactScreen::BUILDINGS:
    case CompactScreen::EXTRA_BUILDINGS:
      return castle_->isCastle();
    case CompactScreen::MAGE_GUILD:
      return castle_->GetMageGuildLevel() > 0;
    default:
      return true;
  }
}

void CompactScreenButtons::Redraw() const {
  Display& display = Display::Get();
  for (std::size_t i = 0; i < kColumn.size(); ++i) {
    if (readonly_ && i > 0) break;
    if (isShown(i)) display.Blit(AGG::GetICN(ICN::REQUESTS, kColumn[i].frame), rects_[i].x, rects_[i].y);
  }
}

bool CompactScreenButtons::QueueEventProcessing() {
  // 0 can mean "no click" because it is the value of EXIT, which no column button carries; the
  // reset drops the click of an earlier pass.
  clicked_ = 0;
  LocalEvent& le = LocalEvent::Get();
  for (std::size_t i = 0; i < kColumn.size(); ++i)
    if (isShown(i) && le.MouseClickLeft(rects_[i])) {
      clicked_ = kColumn[i].screen;
      break;
    }
  return clicked_ != 0;
}

// The initializers run in the order the members are declared: window_ must exist before it is
// opened, and area_ must be filled before exit_ and buttons_ are placed from it. Reordering the
// members would break this.
CompactScreenFrame::CompactScreenFrame(const Castle& castle, bool readonly, CompactScreen::screen_t own)
    : area_(OpenWithPointer(window_)),
      exit_(static_cast<std::int16_t>(area_.x + area_.w - kExitRight), static_cast<std::int16_t>(area_.y + kExitTop),
            kButtonSize, kButtonSize),
      buttons_(castle, area_, readonly),
      own_(own),
      readonly_(readonly) {}

void CompactScreenFrame::DrawControls() const {
  Display::Get().Blit(AGG::GetICN(ICN::TOWNWIND, kExitFrame), exit_.x, exit_.y);
  buttons_.Redraw();
}

std::optional<CompactScreen::screen_t> CompactScreenFrame::Pass() {
  // readonly_ is tested first because the buttons' own click test also accepts those that a
  // read-only visit leaves undrawn. A click on the current screen's button is dropped here, so the
  // screen isn't reopened.
  if (!readonly_ && buttons_.QueueEventProcessing() && buttons_.GetClicked() != own_)
    return static_cast<CompactScreen::screen_t>(buttons_.GetClicked());
  if (LocalEvent::Get().MouseClickLeft(exit_) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT))
    return CompactScreen::EXIT;
  return std::nullopt;
}

std::uint32_t CompactCastleScreen(Castle& castle, bool readonly) {
  // Started once before the loop, so changing screens doesn't start the music again.
  AGG::PlayMusic(MUS::GetFromRace(castle.GetRace()));
  CompactScreen::screen_t code = CompactTownScreen(castle, readonly);
  for (;;) {
    // Each screen_t value needs a case: an unhandled code would stay unchanged and the loop would
    // spin forever.
    switch (code) {
      case CompactScreen::EXIT:
        return Answer::CANCEL;
      case CompactScreen::PREV_TOWN:
        return Answer::PREV;
      case CompactScreen::NEXT_TOWN:
        return Answer::NEXT;
      case CompactScreen::TOWN:
        code = CompactTownScreen(castle, readonly);
        break;
      case CompactScreen::DWELLINGS:
        code = CompactDwellingsScreen(castle, readonly);
        break;
      case CompactScreen::BUILDINGS:
        code = CompactBuildingsScreen(castle, readonly);
        break;
      case CompactScreen::EXTRA_BUILDINGS:
        code = CompactExtraBuildingsScreen(castle, readonly);
        break;
      case CompactScreen::MAGE_GUILD:
        code = CompactMageGuildScreen(castle, readonly);
        break;
      case CompactScreen::TAVERN:
        code = CompactTavernScreen(castle, readonly);
        break;
    }
  }
}

CompactScreen::screen_t CompactDwellingsScreen(Castle& castle, bool readonly) {
  return RunBuildingScreen(castle, readonly, CompactScreen::DWELLINGS, kDwellingTiles);
}

CompactScreen::screen_t CompactBuildingsScreen(Castle& castle, bool readonly) {
  // A necromancer castle gets the shrine's tile in the place where the other races have the
  // tavern's.
  const std::uint32_t tavern = castle.GetRace() == Race::NECROMANCER ? BUILD_SHRINE : BUILD_TAVERN;
  return RunBuildingScreen(castle, readonly, CompactScreen::BUILDINGS,
                           {BuildScreen::MageGuildOffer(castle), tavern, BUILD_THIEVESGUILD, BUILD_SHIPYARD,
                            BUILD_STATUE, BUILD_MARKETPLACE});
}

CompactScreen::screen_t CompactExtraBuildingsScreen(Castle& castle, bool readonly) {
  return RunBuildingScreen(castle, readonly, CompactScreen::EXTRA_BUILDINGS, kExtraTiles);
}

CompactScreen::screen_t CompactMageGuildScreen(Castle& castle, bool readonly) {
  CompactScreenFrame frame(castle, readonly, CompactScreen::MAGE_GUILD);
  const Rect& area = frame.GetArea();
  std::vector<RowSpells> rows;
  // level counts from 0 while RowSpells is given 1 to 5; the rows climb by 44 pixels, from 176 for
  // level 1 to 0 for level 5.
  for (std::size_t level = 0; level < kSpellRows.size(); ++level) {
    rows.emplace_back(In(area, kSpellRows[level]), castle, static_cast<int>(level + 1));
    rows.back().Redraw();
  }

  Heroes* buyer = SpellBookBuyer(castle);
  // True only with a non-null buyer, which lets the pass below use buyer without another test. It
  // is computed once, as buying leaves the screen.
  const bool offer_book = buyer && !buyer->HasSpellBook() && castle.GetMageGuildLevel() > 0;
  const Rect book(In(area, Point(kBuySpellBook.x, kBuySpellBook.y)), kBuySpellBook.w, kBuySpellBook.h);
  if (offer_book) {
    Display::Get().Blit(AGG::GetICN(ICN::ARTFX, Artifact(Artifact::MAGIC_BOOK).GetIndexSpriteFX()), book.x, book.y);
    const TextItem buy(_("buy"), Font::SMALL);
    // Centers the label on the book: a text 20 wide starts (32 - 20) / 2 = 6 pixels from its left
    // edge.
    buy.Blit(static_cast<std::int16_t>(book.x + (book.w - buy.GetWidth()) / 2),
             static_cast<std::int16_t>(book.y + book.h - kBuyTextRise));
  }
  frame.DrawControls();
  ShowCursorAndFlip();

  return RunPasses([&]() -> std::optional<CompactScreen::screen_t> {
    if (const auto next = frame.Pass()) return next;
    if (offer_book && LocalEvent::Get().MouseClickLeft(book)) {
      buyer->BuySpellBook(&castle, 0);
      return CompactScreen::TOWN;
    }
    for (const RowSpells& row : rows) row.QueueEventProcessing();
    return std::nullopt;
  });
}
