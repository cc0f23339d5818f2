/*
 * Runs the castle screen: it draws the town, the heroes' band, the funds panel and the bottom bar,
 * then turns input into visits, purchases and troop moves until the player leaves or asks for
 * another town. ShowScreen picks the compact or the full screen; the full one draws itself in its
 * constructor and loops in Run, where Pass handles one round of input. The pair of heroes is a
 * copy: when a dialog may have changed the guest or the guardian, it has to be read again before
 * the strips are bound and the band is drawn.
 */
#include "town/castle_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "dialogs/buy_boat.h"
#include "dialogs/marketplace.h"
#include "dialogs/thieves_guild.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "gui/text_overlay.h"
#include "gui/troop_strip.h"
#include "gui/window.h"
#include "interface/adventure_calls.h"
#include "resources/agg.h"
#include "resources/mus.h"
#include "rules/color.h"
#include "rules/monster.h"
#include "rules/payments.h"
#include "rules/race.h"
#include "town/compact_castle_screen.h"
#include "town/recruit_dialog.h"
#include "town/town_view.h"
#include "world/hero_path.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// clang-format off
constexpr std::uint16_t kScreenWidth = 640, kScreenHeight = 480;
constexpr std::int16_t  kWindowBorder = 16;
constexpr Point kLowerBand{0, 256};
constexpr Point kGuardianSlot{5, 262};
constexpr Point kGarrisonStrip{112, 262};
constexpr Rect  kGuestSlot{5, 361, 100, 92};
constexpr Point kGuestStrip{112, 361};
constexpr Rect  kResourcePanel{552, 262, 82, 192};
constexpr Point kExitButton{553, 428};
constexpr std::int16_t kBottomBar = 461;
constexpr std::int16_t kStatusCentreY = 472;
constexpr std::uint8_t kStripSpacing = 6;
// STRIP frames.
constexpr std::uint16_t kBandFrame = 0, kSelectionFrame = 1, kSlotFrame = 2, kNoGuestFrame = 3, kNoGuestArmy = 11;
// SWAPBTN frames: the released exit button also closes the resource panel.
constexpr std::uint16_t kExitUp = 0, kExitDown = 1;
// SMALLBAR frames.
constexpr std::uint16_t kStatusBarFrame = 0, kPrevUp = 1, kPrevDown = 2, kNextUp = 3, kNextDown = 4;
// The guest who was hired in the build screen rises out of the lower band.
constexpr Rect  kGuestBand{0, 98, 552, 107};
constexpr Point kGuestBandAt{0, 356};
constexpr Point kGuestBandPortrait{6, 6};
// With the band at 0, 356 the strip lands on 112, 361, which is kGuestStrip, so the troops do not
// jump when the fade gives way to the normal drawing.
constexpr Point kGuestBandStrip{112, 5};
// The alpha runs from 0 to 240 in 25 steps; the next value, 250, ends the loop and still fits in
// eight bits.
constexpr std::uint8_t kFadeStep = 10, kFadeEnd = 250;
// The hero slots of the compact screens: frames cut from the SWAPWIN sheet with a picture inside.
constexpr Rect  kCompactSlotSheet{36, 267, 43, 43};
constexpr std::uint16_t kCompactPicture = 41;
constexpr Point kCompactGuardian{2, 79};
constexpr Point kCompactGuest{2, 132};
constexpr std::int16_t kCompactCaptainTop = 15;
constexpr Rect  kCompactNoGuestArmy{0, 0, 223, 53};
constexpr Point kCompactNoGuestArmyAt{47, 132};
// The races whose castles take the evil look under the dynamic castle interface.
constexpr std::uint8_t kEvilRaces = Race::BARBARIAN | Race::WARLOCK | Race::NECROMANCER;

// The member pointer lets a single loop read each kind of resource from Funds. The text height
// counts from the panel's top, not from the icon.
struct ResourceIcon {
  std::int32_t Funds::*counter;
  std::uint16_t frame;
  Point icon;          // from the panel's corner
  std::int16_t text_y;
};
constexpr ResourceIcon kResourceIcons[] = {
    {&Funds::wood,    0, {1, 10},   32},
    {&Funds::sulfur,  3, {42, 6},   32},
    {&Funds::crystal, 4, {1, 45},   78},
    {&Funds::mercury, 1, {44, 47},  81},
    {&Funds::ore,     2, {1, 92},  118},
    {&Funds::gems,    5, {45, 92}, 118},
    {&Funds::gold,    6, {6, 130}, 154},
};
// Added to the panel's corner 552, 262 this gives 553, 428, the place of kExitButton. Drawing the
// panel therefore paints a released button there, and one that is held down has to be drawn again
// afterwards.
constexpr Point kPanelPlate{1, 166};

constexpr std::uint32_t kDwellings[] = {DWELLING_MONSTER1, DWELLING_MONSTER2, DWELLING_MONSTER3,
                                        DWELLING_MONSTER4, DWELLING_MONSTER5, DWELLING_MONSTER6};
// The buildings whose rectangle shows their name in the status bar, in the order they are tested.
constexpr std::uint32_t kStatusBuildings[] = {BUILD_THIEVESGUILD, BUILD_SHRINE, BUILD_TAVERN, BUILD_SHIPYARD,
                                              BUILD_WELL, BUILD_STATUE, BUILD_MARKETPLACE, BUILD_WEL2, BUILD_MOAT,
                                              BUILD_SPEC};
// The buildings whose description names a number.
constexpr std::uint32_t kCountedBuildings[] = {BUILD_WELL, BUILD_WEL2, BUILD_CASTLE, BUILD_STATUE, BUILD_SPEC};
// clang-format on

Point At(const Point& origin, const Point& offset) { return origin + offset; }
Rect At(const Point& origin, const Rect& rect) { return Rect(origin + Point(rect.x, rect.y), rect.w, rect.h); }

// The evil look that a castle of the race asks for while its screen is open; the old look comes back at the end,
// also when the screen is left by a closed window.
class CastleInterfaceLook {
 public:
  // The present look is saved before it is changed. Races are bits, so the mask test tells whether
  // this one is among the three evil ones.
  explicit CastleInterfaceLook(std::uint8_t race) : evil_(Settings::Get().ExtGameEvilInterface()) {
    Settings& conf = Settings::Get();
    dynamic_ = conf.ExtGameDynamicCastleInterface();
    if (dynamic_) conf.SetExtGameEvilInterface((race & kEvilRaces) != 0);
  }
  ~CastleInterfaceLook() {
    if (dynamic_) Settings::Get().SetExtGameEvilInterface(evil_);
  }
  CastleInterfaceLook(const CastleInterfaceLook&) = delete;
  CastleInterfaceLook& operator=(const CastleInterfaceLook&) = delete;

 private:
  bool evil_;
  bool dynamic_ = false;
};

void ShowAndFlip() {
  Cursor::Get().Show();
  Display::Get().Flip();
}

void Message(const Castle& castle, std::uint32_t building, const std::string& text, std::uint16_t buttons) {
  Dialog::TextMessage(Castle::GetBuildingName(building, castle.GetRace()), text, Font::NORMAL, buttons);
}

// Members are made in the order of their declaration. look_ has to stay before the window and the
// buttons, so that the race's look is set before they are made and is taken back only after they
// are gone.
class CastleScreen {
 public:
  CastleScreen(Castle& castle, bool readonly);
  ~CastleScreen();
  CastleScreen(const CastleScreen&) = delete;
  CastleScreen& operator=(const CastleScreen&) = delete;

  std::uint32_t Run();

 private:
  // One pass of input: the screen's answer, 0 to go on.
  std::uint32_t Pass();
  void PlaceBottomBar();
  void PlaceStrips();
  void ProcessStrips();
  void ExchangeHeroes();
  void RebindStrips();
  void OpenHeroScreen(Heroes& hero);
  // At most one building takes a left click in a pass.
  void ClickBuildings();
  // A left click on a building of the town row: its own screen, or its description where it has none or the
  // screen is read-only.
  void Visit(std::uint32_t building);
  void PressBuildings();
  void UpdateStatus();
  // The status line for what lies under the pointer, the date over nothing.
  std::string StatusText() const;

  void BuyFromBuildScreen();
  void BuyCastle();
  void BuyBoat();
  void OpenMageGuild();
  void RecruitAt(std::uint32_t dwelling);
  void RiseHiredGuest();
  // After a dialog that may have spent or recruited: the garrison, the funds and a held exit button.
  void RedrawAfterPurchase(bool garrison);
  // The hero slots paint the whole band under the town: everything on it is drawn again after them.
  void RedrawLowerBand();

  bool isBuilt(std::uint32_t building) const { return castle_.isBuild(building); }
  const Rect& RectOf(std::uint32_t building) const { return cache_->GetRect(building); }
  // The Shrine of a Necromancer town stands where the others have their Tavern.
  const Rect& AreaOf(std::uint32_t building) const {
    return building == BUILD_SHRINE || building == BUILD_TAVERN ? tavern_rect_ : RectOf(building);
  }
  // The building's description, with its count filled in for those that name one.
  std::string TextOf(std::uint32_t building) const;
  Rect GuardianSlot() const;

  Castle& castle_;
  const bool readonly_;
  CastleInterfaceLook look_;
  // The heroes as last read; either may be null. Hiring, dismissing or exchanging makes the copy
  // stale.
  CastleHeroPair heroes_;
  BorderedWindow window_;
  Point origin_;
  std::string date_;
  SpriteButton prev_;
  SpriteButton next_;
  SpriteButton exit_;
  CenteredTextOverlay status_;
  std::string strip_status_;
  TroopStrip garrison_;
  TroopStrip guest_strip_;
  // Optional because it needs origin_, which is known only once the window is placed. The
  // constructor fills it, and the other methods use it unchecked.
  std::optional<CastleDialog::BuildingCache> cache_;
  Rect tavern_rect_;
  // Null when there is no guild to click on, so it is tested before each use. It is fetched again
  // after a purchase in the build screen.
  const Rect* guild_rect_ = nullptr;
  std::array<std::string, std::size(kCountedBuildings)> descriptions_;
};

// Draws the whole screen once, and each step leans on earlier ones: origin_ comes from the placed
// window, the portraits and strips need heroes_, and the building rectangles need the cache, which
// takes origin_.
CastleScreen::CastleScreen(Castle& castle, bool readonly)
    : castle_(castle), readonly_(readonly), look_(castle.GetRace()), heroes_(world.GetCastleHeroes(castle)) {
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  Display& display = Display::Get();
  // On a display of 800 by 600 the corner is (800 - 640) / 2 - 16 = 64 across and (600 - 480) / 2
  // - 16 = 44 down.
  window_.Place(static_cast<std::int16_t>((display.GetWidth() - kScreenWidth) / 2 - kWindowBorder),
                static_cast<std::int16_t>((display.GetHeight() - kScreenHeight) / 2 - kWindowBorder), kScreenWidth,
                kScreenHeight);
  window_.DrawStandardFrame();
  origin_ = Point(window_.GetInnerArea().x, window_.GetInnerArea().y);
  date_ = CastleDialog::DateText();
  if (Settings::Get().ExtGameUseFade()) display.Fade(0);

  PlaceBottomBar();
  castle_.DrawPortraits(heroes_, origin_);
  PlaceStrips();
  // Pairs with RescaleMovePoints in the destructor, so it belongs before anything that could
  // change the guest's movement.
  if (heroes_.guest) heroes_.guest->SaveMovePointsRatio();
  garrison_.Redraw(display);
  guest_strip_.Redraw(display);

  Castle::DrawResourcePanel(origin_);
  exit_ = SpriteButton(At(origin_, kExitButton), ICN::SWAPBTN, kExitUp, kExitDown);

  cache_.emplace(castle_, origin_);
  tavern_rect_ = castle_.GetRace() == Race::NECROMANCER ? RectOf(BUILD_SHRINE) : RectOf(BUILD_TAVERN);
  guild_rect_ = castle_.GetMageGuildRect(*cache_);
  for (std::size_t i = 0; i < std::size(kCountedBuildings); ++i)
    descriptions_[i] = CastleDialog::BuildingDescription(castle_, kCountedBuildings[i]);

  castle_.RedrawTown(origin_, *cache_, BUILD_NOTHING);
  // With fewer than two castles there is no other town to show. Pass tests the disabled state
  // before it answers PREV or NEXT.
  if (world.GetCurrentKingdom().GetCastles().size() < 2 || readonly_) {
    for (SpriteButton* button : {&prev_, &next_}) button->Disable();
  }
  prev_.Redraw();
  next_.Redraw();
  exit_.Redraw();
  AGG::PlayMusic(MUS::GetFromRace(castle_.GetRace()));
  cursor.Show();
}

// Lays out the previous button, the status bar and the next button from left to right, each
// starting where the last one ends. Only the bar is drawn here; the buttons wait until the
// constructor has decided whether to disable them.
void CastleScreen::PlaceBottomBar() {
  const Sprite& prev_sprite = AGG::GetICN(ICN::SMALLBAR, kPrevUp);
  const Sprite& bar = AGG::GetICN(ICN::SMALLBAR, kStatusBarFrame);
  const auto bar_y = static_cast<std::int16_t>(origin_.y + kBottomBar);
  prev_ = SpriteButton(origin_.x, bar_y, ICN::SMALLBAR, kPrevUp, kPrevDown);
  const auto bar_x = static_cast<std::int16_t>(origin_.x + prev_sprite.GetWidth());
  Display::Get().Blit(bar, bar_x, bar_y);
  status_.SetCenter(static_cast<std::int16_t>(bar_x + bar.GetWidth() / 2),
                    static_cast<std::int16_t>(origin_.y + kStatusCentreY));
  next_ = SpriteButton(static_cast<std::int16_t>(bar_x + bar.GetWidth()), bar_y, ICN::SMALLBAR, kNextUp, kNextDown);
}

void CastleScreen::PlaceStrips() {
  for (TroopStrip* strip : {&garrison_, &guest_strip_}) {
    strip->SetSlotSprite(AGG::GetICN(ICN::STRIP, kSlotFrame));
    strip->SetSelectionSprite(AGG::GetICN(ICN::STRIP, kSelectionFrame));
    strip->SetSpacing(kStripSpacing);
    strip->SetUpgradeCastle(&castle_);
  }
  garrison_.SetPos(At(origin_, kGarrisonStrip));
  guest_strip_.SetPos(At(origin_, kGuestStrip));
  guest_strip_.SetKeepLastTroop();
  if (readonly_) garrison_.SetReadOnly();
  RebindStrips();
}

CastleScreen::~CastleScreen() {
  // Looks at the guest as he is when the visit ends: one who became the guardian meanwhile is not
  // rescaled, and for one who came out ExchangeGuardian has saved the ratio.
  if (heroes_.guest && Settings::Get().ExtHeroesRecalculateMovement()) heroes_.guest->RescaleMovePoints();
}

// The position in kCountedBuildings is also the index into descriptions_, so the two must keep the
// same order.
std::string CastleScreen::TextOf(std::uint32_t building) const {
  const auto* counted = std::ranges::find(kCountedBuildings, building);
  if (counted != std::end(kCountedBuildings)) return descriptions_[counted - std::begin(kCountedBuildings)];
  return Castle::GetBuildingDescription(building, castle_.GetRace());
}

// The crest is drawn here when there is neither guardian nor captain; its size serves as the click
// area in all three cases.
Rect CastleScreen::GuardianSlot() const {
  const Sprite& crest = AGG::GetICN(ICN::CREST, 0);
  return At(origin_, Rect(kGuardianSlot, crest.GetWidth(), crest.GetHeight()));
}

void CastleScreen::RebindStrips() { CastleDialog::BindStrips(castle_, heroes_, garrison_, guest_strip_); }

// Input is read in each turn of the inner loop, but the town is redrawn only when the animation
// delay has passed, so clicks do not wait for the picture. When the events end the answer is 0,
// which no choice of the player gives.
std::uint32_t CastleScreen::Run() {
  LocalEvent& le = LocalEvent::Get();
  Cursor& cursor = Cursor::Get();
  const bool flash = Settings::Get().ExtGameCastleFlashBuilding();
  for (;;) {
    Display::Get().Flip();
    do {
      if (!le.HandleEvents()) return 0;
      if (const std::uint32_t answer = Pass()) return answer;
    } while (!Game::DelayExpired(Game::CASTLE_AROUND_DELAY));
    cursor.Hide();
    castle_.RedrawTown(origin_, *cache_, flash ? castle_.GetBuildingUnderCursor(*cache_) : BUILD_NOTHING);
    cursor.Show();
  }
}

// The order matters: leaving comes before everything else, and the strips come before UpdateStatus
// because they prepare the line it may show. Any answer other than 0 closes the screen.
std::uint32_t CastleScreen::Pass() {
  LocalEvent& le = LocalEvent::Get();
  if (le.MouseClickLeft(exit_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) return Answer::CANCEL;
  FollowLeftPress(exit_);
  FollowLeftPress(prev_);
  FollowLeftPress(next_);

  ProcessStrips();

  const Rect guardian_slot = GuardianSlot();
  const Rect guest_slot = At(origin_, kGuestSlot);
  if (!readonly_) {
    // A click on the empty slot moves the only hero there: the upper slot for a guest without a
    // guardian, the lower one for a guardian without a guest. A click on a hero's own slot opens
    // his screen instead.
    if (Settings::Get().ExtCastleAllowGuardians() &&
        ((heroes_.guest && !heroes_.guardian && le.MouseClickLeft(guardian_slot)) ||
         (heroes_.guardian && !heroes_.guest && le.MouseClickLeft(guest_slot)))) {
      ExchangeHeroes();
    } else if (heroes_.guardian && le.MouseClickLeft(guardian_slot)) {
      OpenHeroScreen(*heroes_.guardian);
    } else if (heroes_.guest && le.MouseClickLeft(guest_slot)) {
      OpenHeroScreen(*heroes_.guest);
    }
  }

  if (!prev_.isDisabled() && le.MouseClickLeft(prev_.GetArea())) return Answer::PREV;
  if (!next_.isDisabled() && le.MouseClickLeft(next_.GetArea())) return Answer::NEXT;

  ClickBuildings();
  PressBuildings();
  UpdateStatus();
  return 0;
}

// With a guest both strips go into one call, so that troops can pass between the two armies;
// without one only the upper strip takes events. The line is set to the date first and keeps it
// unless the strip writes something else.
void CastleScreen::ProcessStrips() {
  LocalEvent& le = LocalEvent::Get();
  const bool over_garrison = le.MouseCursor(garrison_.GetArea());
  const bool over_guest = le.MouseCursor(guest_strip_.GetArea());
  bool changed = false;
  if (heroes_.guest && guest_strip_.isValid() && (over_garrison || over_guest)) {
    strip_status_ = date_;
    changed = garrison_.QueueEventProcessing(guest_strip_, &strip_status_);
  } else if (over_garrison) {
    strip_status_ = date_;
    changed = garrison_.QueueEventProcessing(&strip_status_);
  }
  if (changed) {
    Cursor::Get().Hide();
    Castle::DrawResourcePanel(origin_);
    ShowAndFlip();
  }
}

// The exchange fails only when the guest's army cannot take in the garrison. Nothing has changed
// then, so the message is enough. After a success the selections are cleared before the strips get
// their new armies.
void CastleScreen::ExchangeHeroes() {
  if (!CastleDialog::ExchangeGuardian(castle_, heroes_)) {
    Dialog::TextMessage(_("Join Error"), _("Army is full"), Font::NORMAL, Answer::OK);
    ShowAndFlip();
    return;
  }
  Cursor::Get().Hide();
  garrison_.ClearSelection();
  guest_strip_.ClearSelection();
  RebindStrips();
  RedrawLowerBand();
  CastleDialog::DrawTownName(castle_, origin_);
  ShowAndFlip();
}

// The hero passed in is not used after his dialog, as he may have been dismissed in it; what is
// drawn comes from the pair read anew.
void CastleScreen::OpenHeroScreen(Heroes& hero) {
  Game::OpenHeroDialog(hero);
  Cursor::Get().Hide();
  garrison_.ClearSelection();
  guest_strip_.ClearSelection();
  // The hero screen may dismiss the hero, dismiss, upgrade or move troops and spend gold.
  heroes_ = world.GetCastleHeroes(castle_);
  RebindStrips();
  RedrawLowerBand();
  castle_.RedrawTown(origin_, *cache_, BUILD_NOTHING);
  ShowAndFlip();
}

// Call it with the cursor hidden and the strips already bound. The exit button comes last because
// the panel paints over its place.
void CastleScreen::RedrawLowerBand() {
  castle_.DrawPortraits(heroes_, origin_);
  Display& display = Display::Get();
  garrison_.Redraw(display);
  guest_strip_.Redraw(display);
  Castle::DrawResourcePanel(origin_);
  exit_.Redraw();
}

void CastleScreen::RedrawAfterPurchase(bool garrison) {
  Cursor::Get().Hide();
  if (garrison) garrison_.Redraw(Display::Get());
  Castle::DrawResourcePanel(origin_);
  // The panel has just painted a released button, which is right unless the button is held.
  if (exit_.isPressed()) exit_.Redraw();
  ShowAndFlip();
}

// The first hit ends the search, so where two areas overlap the earlier one wins. Every branch but
// the dwellings ends in the common flip, which also brings back a cursor that a cancelled dialog
// left hidden; RecruitAt does its own.
void CastleScreen::ClickBuildings() {
  LocalEvent& le = LocalEvent::Get();
  auto clicked = [&](std::uint32_t building) { return isBuilt(building) && le.MouseClickLeft(AreaOf(building)); };
  const auto* row = std::ranges::find_if(kStatusBuildings, [&](std::uint32_t building) {
    // A read-only screen sells no boat: the click goes on to the buildings after the shipyard.
    return !(readonly_ && building == BUILD_SHIPYARD) && clicked(building);
  });
  if (row != std::end(kStatusBuildings)) {
    Visit(*row);
  } else if (clicked(BUILD_CASTLE)) {
    Visit(BUILD_CASTLE);
  } else if (!isBuilt(BUILD_CASTLE) && le.MouseClickLeft(RectOf(BUILD_TENT))) {
    if (readonly_)
      Message(castle_, BUILD_CASTLE, TextOf(BUILD_CASTLE), Answer::OK);
    else
      BuyCastle();
  } else if (clicked(BUILD_CAPTAIN)) {
    Visit(BUILD_CAPTAIN);
  } else if (guild_rect_ && le.MouseClickLeft(*guild_rect_)) {
    OpenMageGuild();
  } else {
    for (const std::uint32_t dwelling : kDwellings)
      if (!readonly_ && clicked(dwelling)) {
        RecruitAt(dwelling);
        return;
      }
    return;
  }
  ShowAndFlip();
}

// A case that breaks goes on to the description at the end, a case that returns has run a dialog
// of its own. The shipyard needs no read-only test here because ClickBuildings does not pass it on
// then.
void CastleScreen::Visit(std::uint32_t building) {
  switch (building) {
    case BUILD_THIEVESGUILD:
      Dialog::ThievesGuild(false);
      return;
    case BUILD_TAVERN:
      Castle::ShowTavern();
      return;
    case BUILD_SHIPYARD:
      BuyBoat();
      return;
    case BUILD_WELL:
      if (readonly_) break;
      castle_.ShowWell();
      RedrawAfterPurchase(true);
      return;
    case BUILD_MARKETPLACE:
      if (readonly_) break;
      Cursor::Get().Hide();
      Dialog::Marketplace(false);
      RedrawAfterPurchase(false);
      return;
    case BUILD_CASTLE:
      if (readonly_) break;
      BuyFromBuildScreen();
      return;
    default:
      break;
  }
  Message(castle_, building, TextOf(building), Answer::OK);
}

void CastleScreen::BuyBoat() {
  Cursor::Get().Hide();
  if (Dialog::BuyBoat(castle_.MayBuyBoat()) != Answer::OK) return;
  castle_.BuyBoat();
  RedrawAfterPurchase(false);
}

// A guest without a spell book is offered one instead of the guild; once he has it, the next click
// opens the guild.
void CastleScreen::OpenMageGuild() {
  if (heroes_.guest && !heroes_.guest->HasSpellBook()) {
    if (heroes_.guest->BuySpellBook(&castle_, 0)) RedrawAfterPurchase(true);
  } else {
    castle_.ShowMageGuild();
  }
}

// The creature comes from the current form of the dwelling, while the stock and the recruiting are
// asked with the basic bit. A count of 0 or a failed recruiting only brings back the cursor.
void CastleScreen::RecruitAt(std::uint32_t dwelling) {
  const Monster monster(castle_.GetRace(), castle_.GetCurrentDwelling(dwelling));
  const std::uint32_t count = Dialog::RecruitMonsters(monster, castle_.GetDwellingAvailable(dwelling));
  if (count && castle_.RecruitFromDwelling(dwelling, count))
    RedrawAfterPurchase(true);
  else
    ShowAndFlip();
}

void CastleScreen::BuyCastle() {
  if (!castle_.Modes(Castle::ALLOWCASTLE)) {
    Dialog::TextMessage(_("Town"), _("This town may not be upgraded to a castle."), Font::NORMAL, Answer::OK);
    return;
  }
  if (castle_.ConfirmBuyCastle(true) != Answer::OK) return;
  Cursor::Get().Hide();
  AGG::PlaySound(M82::BUILDTWN);
  // The fade runs while the castle is not yet recorded as built. The funds are drawn after
  // BuyBuilding, so that they show the sum left.
  castle_.FadeInBuilding(origin_, *cache_, BUILD_CASTLE);
  castle_.BuyBuilding(BUILD_CASTLE);
  RedrawAfterPurchase(false);
}

// ShowBuildScreen only names the chosen building; the fade and the purchase follow here, over the
// town. A hero may have been hired there as well, so the pair is read again and compared with the
// guest from before.
void CastleScreen::BuyFromBuildScreen() {
  Heroes* guest_before = heroes_.guest;
  const std::uint32_t building = castle_.ShowBuildScreen();
  heroes_ = world.GetCastleHeroes(castle_);
  Cursor& cursor = Cursor::Get();
  if (building != BUILD_NOTHING) {
    cursor.Hide();
    if (garrison_.HasSelection()) garrison_.ClearSelection();
    AGG::PlaySound(M82::BUILDTWN);
    castle_.FadeInBuilding(origin_, *cache_, building);
    castle_.BuyBuilding(building);
    // A captain can change the portrait in the guardian's slot, so the whole band is drawn; for
    // other buildings the funds are enough.
    if (building == BUILD_CAPTAIN)
      RedrawLowerBand();
    else
      Castle::DrawResourcePanel(origin_);
    if (exit_.isPressed()) exit_.Redraw();
    ShowAndFlip();
    // The purchase may have been a guild level, which bears on whether and where the guild can be
    // clicked.
    guild_rect_ = castle_.GetMageGuildRect(*cache_);
  }
  if (heroes_.guest) {
    cursor.Hide();
    guest_strip_.ClearSelection();
    if (heroes_.guest != guest_before) RiseHiredGuest();
    ShowAndFlip();
  }
}

// Builds the guest's band off screen, fades it in and ends with the normal drawing. The strip is
// moved to the band's own coordinates for one drawing and then back; left there, it would take the
// mouse in the wrong place.
void CastleScreen::RiseHiredGuest() {
  Heroes& hero = *heroes_.guest;
  Surface band(kGuestBand.w, kGuestBand.h);
  band.SetDefaultColorKey();
  band.Blit(AGG::GetICN(ICN::STRIP, kBandFrame), kGuestBand, 0, 0);
  band.Blit(hero.GetPortraitSprite(HeroBase::PORT_BIG), kGuestBandPortrait);
  RebindStrips();
  guest_strip_.SetPos(kGuestBandStrip);
  guest_strip_.Redraw(band);
  guest_strip_.SetPos(At(origin_, kGuestStrip));
  AGG::PlaySound(M82::BUILDTWN);
  Castle::DrawResourcePanel(origin_);

  LocalEvent& le = LocalEvent::Get();
  Cursor& cursor = Cursor::Get();
  Display& display = Display::Get();
  for (std::uint8_t alpha = 0; le.HandleEvents() && alpha < kFadeEnd;) {
    // Events are still read while waiting, and the fade stops early when they end.
    if (!Game::DelayExpired(Game::CASTLE_BUYHERO_DELAY)) continue;
    cursor.Hide();
    band.SetAlpha(alpha);
    display.Blit(band, At(origin_, kGuestBandAt));
    ShowAndFlip();
    alpha = static_cast<std::uint8_t>(alpha + kFadeStep);
  }
  cursor.Hide();
  RedrawLowerBand();
}

// Tests the areas in the same order as ClickBuildings and shows at most one box. A read-only
// screen needs no exception, since these boxes only inform.
void CastleScreen::PressBuildings() {
  LocalEvent& le = LocalEvent::Get();
  auto pressed = [&](std::uint32_t building) { return isBuilt(building) && le.MousePressRight(AreaOf(building)); };
  auto show = [&](std::uint32_t building) { Message(castle_, building, TextOf(building), 0); };
  for (const std::uint32_t building : kStatusBuildings)
    if (pressed(building)) return show(building);
  if (pressed(BUILD_CASTLE)) return show(BUILD_CASTLE);
  if (!isBuilt(BUILD_CASTLE) && le.MousePressRight(RectOf(BUILD_TENT))) return show(BUILD_TENT);
  if (pressed(BUILD_CAPTAIN)) return show(BUILD_CAPTAIN);
  if (guild_rect_ && le.MousePressRight(*guild_rect_)) return show(castle_.GetMageGuildBuilding());
  for (const std::uint32_t dwelling : kDwellings)
    if (pressed(dwelling)) {
      Dialog::DwellingInfo(Monster(castle_.GetRace(), castle_.GetCurrentDwelling(dwelling)),
                           castle_.GetDwellingAvailable(dwelling));
      return;
    }
}

void CastleScreen::UpdateStatus() { status_.SetText(StatusText()); }

// The first area that fits gives the line. The text for the strips was prepared by ProcessStrips
// earlier in the same pass, and a dwelling is named after its creature, not after the building.
std::string CastleScreen::StatusText() const {
  LocalEvent& le = LocalEvent::Get();
  if (le.MouseCursor(garrison_.GetArea()) || (heroes_.guest && le.MouseCursor(guest_strip_.GetArea())))
    return strip_status_;
  if (le.MouseCursor(exit_.GetArea())) return isBuilt(BUILD_CASTLE) ? _("Exit castle") : _("Exit town");
  if (le.MouseCursor(prev_.GetArea())) return _("Show previous town");
  if (le.MouseCursor(next_.GetArea())) return _("Show next town");
  if ((heroes_.guardian && le.MouseCursor(GuardianSlot())) ||
      (heroes_.guest && le.MouseCursor(At(origin_, kGuestSlot))))
    return _("View Hero");
  auto over = [&](std::uint32_t building) { return isBuilt(building) && le.MouseCursor(AreaOf(building)); };
  const std::uint8_t race = castle_.GetRace();
  for (const std::uint32_t building : kStatusBuildings)
    if (over(building)) return Castle::GetBuildingName(building, race);
  const std::uint32_t castle_or_tent = isBuilt(BUILD_CASTLE) ? BUILD_CASTLE : BUILD_TENT;
  for (const std::uint32_t building : {castle_or_tent, std::uint32_t(BUILD_CAPTAIN)})
    if (over(building)) return Castle::GetBuildingName(building, race);
  if (guild_rect_ && le.MouseCursor(*guild_rect_)) return Castle::GetBuildingName(castle_.GetMageGuildBuilding(), race);
  for (const std::uint32_t dwelling : kDwellings)
    if (over(dwelling)) return Monster(CastleDialog::DwellingMonster(castle_, dwelling)).GetName();
  return date_;
}
}  // namespace

namespace CastleDialog {
std::string DateText() {
  constexpr std::uint16_t kWeeksInMonth = 4, kDaysInWeek = 7;
  std::string text = _("Month: %{month}, Week: %{week}, Day: %{day}");
  // Reduces the counts to the week of the month and the day of the week: day 16 gives 16 % 7 = 2.
  // A remainder of 0 means the last one, so day 14 is shown as 7 and week 8 as 4.
  const std::uint16_t week = world.GetWeek() % kWeeksInMonth, day = world.GetDay() % kDaysInWeek;
  String::Replace(text, "%{month}", world.GetMonth());
  String::Replace(text, "%{week}", week ? week : kWeeksInMonth);
  String::Replace(text, "%{day}", day ? day : kDaysInWeek);
  return text;
}

// The two wells get a growth figure and the other three their gold income. kCountedBuildings lists
// the same five: a building added here has to be added there too, or TextOf shows its text without
// the number.
std::string BuildingDescription(const Castle& castle, std::uint32_t building) {
  std::string text = Castle::GetBuildingDescription(building, castle.GetRace());
  switch (building) {
    case BUILD_WELL:
      String::Replace(text, "%{count}", Castle::GetGrownWell());
      break;
    case BUILD_WEL2:
      String::Replace(text, "%{count}", Castle::GetGrownWel2());
      break;
    case BUILD_CASTLE:
    case BUILD_STATUE:
    case BUILD_SPEC:
      String::Replace(text, "%{count}", Profits::FromBuilding(building, castle.GetRace()).gold);
      break;
    default:
      break;
  }
  return text;
}

std::uint8_t DwellingMonster(const Castle& castle, std::uint32_t dwelling) {
  return Monster(castle.GetRace(), castle.GetCurrentDwelling(dwelling)).GetID();
}

// The caller must see to it that exactly one hero is there: without a guest the guardian is used
// unchecked, and with both the guardian would drop out of the pair.
bool ExchangeGuardian(Castle& castle, CastleHeroPair& heroes) {
  Maps::Tiles& tile = world.GetTiles(castle.GetIndex());
  if (heroes.guest) {
    Heroes& hero = *heroes.guest;
    // Tested before anything is changed, so a refusal leaves the hero, the garrison and the tile
    // as they were.
    if (!hero.GetArmy().CanJoinTroops(castle.GetGarrison())) return false;
    hero.ResetModes(Heroes::SLEEPER);
    hero.SetModes(Heroes::GUARDIAN);
    hero.GetArmy().JoinTroops(castle.GetGarrison());
    tile.SetObject(MP2::OBJ_CASTLE);
    hero.SetSaveObject(0);
    // A guardian stands one tile above his place as a guest: from y 10 he goes to 9, and the other
    // branch brings him back to 10. The path is reset because it began at the tile he has left.
    hero.SetCenter(Point(hero.GetCenter().x, static_cast<std::int16_t>(hero.GetCenter().y - 1)));
    hero.GetPath().Reset();
    heroes = {nullptr, &hero};
  } else {
    Heroes& hero = *heroes.guardian;
    hero.ResetModes(Heroes::GUARDIAN);
    hero.SetCenter(Point(hero.GetCenter().x, static_cast<std::int16_t>(hero.GetCenter().y + 1)));
    hero.GetPath().Reset();
    tile.SetObject(MP2::OBJ_HEROES);
    // The hero now takes the castle's place as the object of the tile, so the castle is remembered
    // as what lies under him.
    hero.SetSaveObject(MP2::OBJ_CASTLE);
    // The move points left are measured from today on, as for a guest found on opening; the visit rescales them
    // when it ends.
    hero.SaveMovePointsRatio();
    heroes = {&hero, nullptr};
  }
  return true;
}

// The upper strip shows the guardian's army, or the garrison when there is no guardian. Without a
// guest the lower strip is left with no army. A hero's army keeps its last troop, so he cannot be
// left without any.
void BindStrips(Castle& castle, const CastleHeroPair& heroes, TroopStrip& upper, TroopStrip& lower) {
  upper.ClearArmy();
  if (heroes.guardian) {
    upper.SetArmy(&heroes.guardian->GetArmy());
    upper.SetKeepLastTroop();
  } else {
    upper.SetArmy(&castle.GetGarrison());
  }
  lower.ClearArmy();
  lower.SetKeepLastTroop();
  if (heroes.guest) lower.SetArmy(&heroes.guest->GetArmy());
}
}  // namespace CastleDialog

namespace {
// The guardian's and the guest's portraits in the frames of the compact screens; a crest where there is no hero.
void DrawCompactPortraits(const Castle& castle, const CastleHeroPair& heroes, const Point& origin) {
  Display& display = Display::Get();
  const Sprite& sheet = AGG::GetICN(ICN::SWAPWIN, 0);
  const Sprite& crest = AGG::GetICN(ICN::BRCREST, Color::GetIndex(castle.GetColor()));
  // A 41 x 41 cut of the picture from (x, y) into the frame whose corner is at slot.
  auto slot = [&](const Point& at, const Surface& picture, std::int16_t x, std::int16_t y) {
    display.Blit(sheet, kCompactSlotSheet, At(origin, at));
    display.Blit(picture, Rect(x, y, kCompactPicture, kCompactPicture), At(origin, at + Point(1, 1)));
  };
  auto centre = [&](const Point& at, const Surface& picture) {
    // For a picture 101 wide the cut starts at (101 - 41) / 2 = 30, so equal margins fall away on
    // both sides.
    slot(at, picture, static_cast<std::int16_t>((picture.GetWidth() - kCompactPicture) / 2),
         static_cast<std::int16_t>((picture.GetHeight() - kCompactPicture) / 2));
  };
  if (heroes.guardian) {
    centre(kCompactGuardian, heroes.guardian->GetPortraitSprite(HeroBase::PORT_MEDIUM));
  } else if (castle.isBuild(BUILD_CAPTAIN)) {
    const Sprite& captain = Captain::GetPortraitSprite(castle.GetRace(), HeroBase::PORT_BIG);
    slot(kCompactGuardian, captain, static_cast<std::int16_t>((captain.GetWidth() - kCompactPicture) / 2),
         kCompactCaptainTop);
  } else {
    centre(kCompactGuardian, crest);
  }
  if (heroes.guest) {
    centre(kCompactGuest, heroes.guest->GetPortraitSprite(HeroBase::PORT_MEDIUM));
  } else {
    centre(kCompactGuest, crest);
    // Covers the place of the guest's troops, which would otherwise stay visible after he has left
    // it.
    display.Blit(AGG::GetICN(ICN::STONEBAK, 0), kCompactNoGuestArmy, At(origin, kCompactNoGuestArmyAt));
  }
}

// The guardian's (or captain's, or the crest) and the guest's portraits at the left of the lower band.
void DrawFullPortraits(const Castle& castle, const CastleHeroPair& heroes, const Point& origin) {
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(ICN::STRIP, kBandFrame), At(origin, kLowerBand));
  const Point guardian = At(origin, kGuardianSlot);
  if (heroes.guardian)
    display.Blit(heroes.guardian->GetPortraitSprite(HeroBase::PORT_BIG), guardian);
  else if (castle.isBuild(BUILD_CAPTAIN))
    display.Blit(Captain::GetPortraitSprite(castle.GetRace(), HeroBase::PORT_BIG), guardian);
  else
    display.Blit(AGG::GetICN(ICN::CREST, Color::GetIndex(castle.GetColor())), guardian);

  const Point guest = At(origin, Point(kGuestSlot.x, kGuestSlot.y));
  if (heroes.guest) {
    display.Blit(heroes.guest->GetPortraitSprite(HeroBase::PORT_BIG), guest);
  } else {
    display.Blit(AGG::GetICN(ICN::STRIP, kNoGuestFrame), guest);
    display.Blit(AGG::GetICN(ICN::STRIP, kNoGuestArmy), At(origin, kGuestStrip));
  }
}
}  // namespace

void Castle::DrawPortraits(const CastleHeroPair& heroes, const Point& origin) const {
  if (Settings::Get().SmallScreen())
    DrawCompactPortraits(*this, heroes, origin);
  else
    DrawFullPortraits(*this, heroes, origin);
}

// Shows the funds of the kingdom whose turn it is, whoever owns the castle. The black fill comes
// first, or new figures would be written over the old ones.
void Castle::DrawResourcePanel(const Point& origin) {
  Display& display = Display::Get();
  const Rect panel = At(origin, kResourcePanel);
  display.FillRect(display.MapRGB(0, 0, 0), panel);
  const Funds& funds = world.GetCurrentKingdom().GetFunds();
  const Point corner(panel.x, panel.y);
  for (const ResourceIcon& row : kResourceIcons) {
    const Sprite& icon = AGG::GetICN(ICN::RESOURCE, row.frame);
    const Point at = corner + row.icon;
    display.Blit(icon, at);
    const TextItem count(std::to_string(funds.*row.counter), Font::SMALL);
    // A figure 18 wide under an icon of 30 starts 6 to the right of the icon's edge; one wider
    // than the icon sticks out on both sides.
    count.Blit(static_cast<std::int16_t>(at.x + (icon.GetWidth() - count.GetWidth()) / 2),
               static_cast<std::int16_t>(corner.y + row.text_y));
  }
  display.Blit(AGG::GetICN(ICN::SWAPBTN, kExitUp), corner + kPanelPlate);
}

// The full screen answers CANCEL for leaving, PREV or NEXT for a neighbour town and 0 when the
// events end. The screen object is gone before the caller goes on, so the interface look and the
// guest's move points are settled by then.
std::uint32_t Castle::ShowScreen(bool readonly) {
  if (Settings::Get().SmallScreen()) return CompactCastleScreen(*this, readonly);
  CastleScreen screen(*this, readonly);
  return screen.Run();
}
