/*
 * Draws the town build screen, runs its event loop and asks before a hero or a castle is bought.
 * Castle::ShowBuildScreen creates a BuildScreenDialog, whose constructor lays out and paints
 * everything once; Run then polls the shared LocalEvent until the player leaves, a tile confirms a
 * purchase or a hero is hired. A tile's purchase goes back to the caller as a building id, whereas
 * a hire is carried out here. The BuildScreen functions derive offers and texts from the castle,
 * its kingdom and the hero, and keep no state of their own.
 */
#include "town/build_screen.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/sprite_cursor.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/funds_panel.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "gui/text_overlay.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/artifact.h"
#include "rules/payments.h"
#include "rules/race.h"
#include "town/building_tile.h"
#include "world/world.h"

namespace {
// clang-format off
struct tile_place_t {
  std::uint32_t building;  // the Tavern tile becomes the Shrine in a Necromancer castle, the guild the next level
  Point pos;
};

// Three columns at x 5, 149 and 293 and six rows hold the first 18 tiles; the captain stands alone
// to their right. Tiles are created, drawn and offered the mouse in this order. The size in the
// type has to grow with the rows.
constexpr std::array<tile_place_t, 19> kTiles{{
    // building          position
    {DWELLING_MONSTER1,  {  5,   2}},
    {DWELLING_MONSTER2,  {149,   2}},
    {DWELLING_MONSTER3,  {293,   2}},
    {DWELLING_MONSTER4,  {  5,  77}},
    {DWELLING_MONSTER5,  {149,  77}},
    {DWELLING_MONSTER6,  {293,  77}},
    {BUILD_MAGEGUILD1,   {  5, 157}},
    {BUILD_TAVERN,       {149, 157}},
    {BUILD_THIEVESGUILD, {293, 157}},
    {BUILD_SHIPYARD,     {  5, 232}},
    {BUILD_STATUE,       {149, 232}},
    {BUILD_MARKETPLACE,  {293, 232}},
    {BUILD_WELL,         {  5, 307}},
    {BUILD_WEL2,         {149, 307}},
    {BUILD_SPEC,         {293, 307}},
    {BUILD_LEFTTURRET,   {  5, 387}},
    {BUILD_RIGHTTURRET,  {149, 387}},
    {BUILD_MOAT,         {293, 387}},
    {BUILD_CAPTAIN,      {444, 165}},
}};

// Positions from here on count from the window's inner corner, origin_, unless a comment gives
// another base; they have to be shifted before drawing or hit testing.
constexpr Point    kScreenSize{640, 480};
constexpr int16_t  kBorder         = 16;
constexpr Rect     kStoneCover{530, 163, 110, 84};  // hides the captain's corner while it stands empty
constexpr Point    kCastlePicture{460, 0};
constexpr Point    kSpreadArea{550, 220};
constexpr Point    kGroupedArea{585, 220};
constexpr uint16_t kSpreadFrame    = 9;   // of HSICONS
constexpr uint16_t kGroupedFrame   = 10;
constexpr uint16_t kSelectionFrame = 11;
constexpr int16_t  kStatsLabelX    = 535;
constexpr int16_t  kStatsValueX    = 625;
constexpr std::array<int16_t, 4> kStatsRows{168, 180, 192, 204};
constexpr Rect     kFirstHero{443, 260, 102, 93};
constexpr Rect     kSecondHero{443, 362, 102, 94};
constexpr Point    kRefusalMark{83, 75};  // from the portrait's corner
constexpr uint16_t kRefusalFrame   = 12;  // of TOWNWIND
constexpr Point    kStatusBar{0, 461};
constexpr int16_t  kStatusY        = 472;
constexpr Point    kExitButton{554, 428};
constexpr uint16_t kExitUp         = 0;   // of SWAPBTN
constexpr uint16_t kExitDown       = 1;

// The dialog compares the garrison's format with this value alone, so any other value is shown and
// handled as grouped.
constexpr uint8_t  kSpreadFormat   = 1;
constexpr uint8_t  kGroupedFormat  = 0;

constexpr uint16_t kPortraitFrame  = 4;  // of SURRENDR
constexpr Point    kPortraitInFrame{5, 5};
// clang-format on

Rect Offset(const Rect& rect, const Point& origin) {
  // Moves the corner and keeps the size: with the origin at 80, 60, kFirstHero becomes 523, 320,
  // 102, 93. The sums are computed as int, hence the casts.
  return Rect(int16_t(origin.x + rect.x), int16_t(origin.y + rect.y), rect.w, rect.h);
}

// The town build screen: 19 building tiles, two heroes for hire and the garrison's formation.
class BuildScreenDialog {
 public:
  explicit BuildScreenDialog(Castle& castle);

  // The building whose purchase was confirmed; 0 when the screen was left or a hero was hired.
  std::uint32_t Run();

 private:
  void Redraw();
  void RedrawCaptain();
  void RedrawHeroes();
  bool isCaptainBuilt() const { return castle_.isBuild(BUILD_CAPTAIN); }
  Rect FormationArea(const Point& at, uint16_t frame) const;
  // One pixel up and left of the icon, so the selection frame starts just outside it: an icon at
  // 630, 280 gets its frame at 629, 279.
  Point SelectionAt(const Rect& area) const { return Point(int16_t(area.x - 1), int16_t(area.y - 1)); }

  // True when the hero was hired, which closes the screen.
  bool ClickHero(std::size_t slot);
  void ClickFormation();
  void RightPress();
  void UpdateStatus();

  // Held by reference, so the castle must outlive the dialog.
  Castle& castle_;
  // Declared before the tiles, the selection and the status text. Members are destroyed in reverse
  // order, so the window goes after all of them.
  BorderedWindow window_;
  Point origin_;
  std::vector<std::unique_ptr<BuildingTile>> tiles_;
  // Not owned. Null marks an empty slot, and the index is shared with portraits_. The constructor
  // picks the heroes once, which is enough because a hire closes the screen.
  std::array<Heroes*, 2> heroes_{};
  std::array<Rect, 2> portraits_;
  Rect spread_;
  Rect grouped_;
  SpriteCursor selection_;
  CenteredTextOverlay status_;
  SpriteButton exit_;
};

// Everything is placed before the single Redraw at the end, which reads the tiles, portraits,
// formation areas, selection sprite and exit button. The cursor is hidden first, and Redraw shows
// it again.
BuildScreenDialog::BuildScreenDialog(Castle& castle) : castle_(castle) {
  Cursor::Get().Hide();
  const Display& display = Display::Get();
  // The frame adds a border on both sides, so twice its width comes off before halving. An 800 by
  // 600 display gives x = (800 - 640 - 32) / 2 = 64 and y = (600 - 480 - 32) / 2 = 44.
  window_.Place(int16_t((display.GetWidth() - kScreenSize.x - 2 * kBorder) / 2),
                int16_t((display.GetHeight() - kScreenSize.y - 2 * kBorder) / 2), uint16_t(kScreenSize.x),
                uint16_t(kScreenSize.y));
  window_.DrawStandardFrame();
  origin_ = Point(window_.GetInnerArea().x, window_.GetInnerArea().y);

  const bool necromancer = castle.GetRace() == Race::NECROMANCER;
  for (const tile_place_t& place : kTiles) {
    std::uint32_t building = place.building;
    // The table names only the first guild level and the Tavern; the castle decides what is really
    // offered there. A Necromancer castle with a level 2 guild gets tiles for BUILD_MAGEGUILD3 and
    // BUILD_SHRINE.
    if (building == BUILD_MAGEGUILD1) building = BuildScreen::MageGuildOffer(castle);
    if (building == BUILD_TAVERN && necromancer) building = BUILD_SHRINE;
    tiles_.push_back(std::make_unique<BuildingTile>(castle, building));
    tiles_.back()->SetPos(int16_t(origin_.x + place.pos.x), int16_t(origin_.y + place.pos.y));
  }

  spread_ = FormationArea(kSpreadArea, kSpreadFrame);
  grouped_ = FormationArea(kGroupedArea, kGroupedFrame);
  heroes_ = BuildScreen::HeroesForHire(castle);
  portraits_ = {Offset(kFirstHero, origin_), Offset(kSecondHero, origin_)};
  selection_.SetSprite(AGG::GetICN(ICN::HSICONS, kSelectionFrame));
  exit_ = SpriteButton(int16_t(origin_.x + kExitButton.x), int16_t(origin_.y + kExitButton.y), ICN::SWAPBTN, kExitUp,
                       kExitDown);
  Redraw();
}

// The size comes from the icon itself, so the clickable area matches the picture that
// RedrawCaptain puts there.
Rect BuildScreenDialog::FormationArea(const Point& at, uint16_t frame) const {
  const Sprite& sprite = AGG::GetICN(ICN::HSICONS, frame);
  return Rect(int16_t(origin_.x + at.x), int16_t(origin_.y + at.y), sprite.GetWidth(), sprite.GetHeight());
}

// Paints from back to front: the background comes first, as it would wipe out anything drawn
// earlier, and the flip comes last, once the cursor is back.
void BuildScreenDialog::Redraw() {
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(ICN::CASLWIND, 0), origin_);
  // The cover spans x 530 to 640 and y 163 to 247. RedrawCaptain starts its skills and formation
  // icons inside the same rectangle, so either the stone or the captain's data shows there.
  if (!isCaptainBuilt())
    display.Blit(AGG::GetICN(ICN::STONEBAK, 0), kStoneCover, int16_t(origin_.x + kStoneCover.x),
                 int16_t(origin_.y + kStoneCover.y));
  castle_.DrawMapImage(Point(int16_t(origin_.x + kCastlePicture.x), int16_t(origin_.y + kCastlePicture.y)));
  for (const auto& tile : tiles_) tile->Redraw();
  RedrawCaptain();
  RedrawHeroes();

  const Sprite& bar = AGG::GetICN(ICN::CASLBAR, 0);
  display.Blit(bar, int16_t(origin_.x + kStatusBar.x), int16_t(origin_.y + kStatusBar.y));
  // The centre is set here because Run's first UpdateStatus already writes a text.
  status_.SetCenter(int16_t(origin_.x + kStatusBar.x + bar.GetWidth() / 2), int16_t(origin_.y + kStatusY));
  Castle::DrawResourcePanel(origin_);
  exit_.Redraw();
  Cursor::Get().Show();
  display.Flip();
}

// Without a captain there are no skills, formation icons or selection frame to draw;
// ClickFormation ignores clicks under the same condition.
void BuildScreenDialog::RedrawCaptain() {
  if (!isCaptainBuilt()) return;
  const bool spread = castle_.GetGarrison().GetCombatFormat() == kSpreadFormat;
  const Captain& captain = castle_.GetCaptain();
  const std::array<std::pair<const char*, int>, 4> rows{{{_("Attack Skill"), captain.GetAttack()},
                                                         {_("Defense Skill"), captain.GetDefense()},
                                                         {_("Spell Power"), captain.GetPower()},
                                                         {_("Knowledge"), captain.GetKnowledge()}}};
  // Rows and heights are paired by index, so both arrays need the same length and order: Spell
  // Power, at index 2, is drawn 192 below the origin.
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const int16_t y = int16_t(origin_.y + kStatsRows[row]);
    TextItem(std::string(rows[row].first) + " ", Font::SMALL).Blit(int16_t(origin_.x + kStatsLabelX), y);
    TextItem(std::to_string(rows[row].second), Font::SMALL).Blit(int16_t(origin_.x + kStatsValueX), y);
  }
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(ICN::HSICONS, kSpreadFrame), spread_.x, spread_.y);
  display.Blit(AGG::GetICN(ICN::HSICONS, kGroupedFrame), grouped_.x, grouped_.y);
  selection_.Show(SelectionAt(spread ? spread_ : grouped_));
}

void BuildScreenDialog::RedrawHeroes() {
  Display& display = Display::Get();
  for (std::size_t slot = 0; slot < heroes_.size(); ++slot) {
    const Rect& area = portraits_[slot];
    const Heroes* hero = heroes_[slot];
    if (!hero) {
      display.FillRect(display.MapRGB(0, 0, 0), area);
      continue;
    }
    display.Blit(hero->GetLargePortrait(), area.x, area.y);
    // Drawn after the portrait so that it stays on top. An offset of 83, 75 in an area about 102
    // by 93 puts it near the lower right corner.
    if (BuildScreen::isHireRefused(castle_, *hero))
      display.Blit(AGG::GetICN(ICN::TOWNWIND, kRefusalFrame), int16_t(area.x + kRefusalMark.x),
                   int16_t(area.y + kRefusalMark.y));
  }
}

// Returns 0 when the exit is chosen, a hero is hired or HandleEvents ends the loop, so 0 alone
// does not tell the caller whether a hire took place. A tile reports its own building, such as
// BUILD_MAGEGUILD3, not the entry it came from in kTiles.
std::uint32_t BuildScreenDialog::Run() {
  LocalEvent& le = LocalEvent::Get();
  Cursor& cursor = Cursor::Get();
  while (le.HandleEvents()) {
    if (ExitChosen(exit_)) return 0;
    // A tile processes events only while the mouse is over it, because && stops at the first
    // false.
    for (const auto& tile : tiles_)
      if (le.MouseCursor(tile->GetArea()) && tile->QueueEventProcessing()) return tile->GetBuilding();
    for (std::size_t slot = 0; slot < heroes_.size(); ++slot)
      if (ClickHero(slot)) return 0;
    ClickFormation();
    RightPress();
    UpdateStatus();
    // ConfirmRecruitHero leaves the cursor hidden, so after a declined hire this is where it comes
    // back.
    if (!cursor.isVisible()) {
      cursor.Show();
      Display::Get().Flip();
    }
  }
  return 0;
}

// An empty slot never reacts. A declined prompt returns false, so Run carries on with the same
// screen.
bool BuildScreenDialog::ClickHero(std::size_t slot) {
  Heroes* hero = heroes_[slot];
  if (!hero || !LocalEvent::Get().MouseClickLeft(portraits_[slot])) return false;
  if (castle_.ConfirmRecruitHero(hero) != Answer::OK) return false;
  castle_.RecruitHero(hero);
  return true;
}

// Only a click on the formation not in force counts. target stays null unless the format has
// changed, and then just the selection frame moves; the rest of the screen is not painted again.
void BuildScreenDialog::ClickFormation() {
  if (!isCaptainBuilt()) return;
  LocalEvent& le = LocalEvent::Get();
  Army& garrison = castle_.GetGarrison();
  const bool spread = garrison.GetCombatFormat() == kSpreadFormat;
  const Rect* target = nullptr;
  if (le.MouseClickLeft(spread_) && !spread) {
    target = &spread_;
    garrison.SetCombatFormat(kSpreadFormat);
  } else if (le.MouseClickLeft(grouped_) && spread) {
    target = &grouped_;
    garrison.SetCombatFormat(kGroupedFormat);
  }
  if (!target) return;
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  selection_.Move(SelectionAt(*target));
  cursor.Show();
  Display::Get().Flip();
}

// Opens at most one popup per pass, since each branch returns after its own.
void BuildScreenDialog::RightPress() {
  LocalEvent& le = LocalEvent::Get();
  if (le.MousePressRight(spread_)) {
    Dialog::TextMessage(_("Spread Formation"),
                        _("'Spread' combat formation spreads your armies from the top to the bottom of the "
                          "battlefield, with at least one empty space between each army."),
                        Font::NORMAL, Answer::NONE);
    return;
  }
  if (le.MousePressRight(grouped_)) {
    // "toget her" is the game's own wording.
    Dialog::TextMessage(_("Grouped Formation"),
                        _("'Grouped' combat formation bunches your army toget her in the center of your side of the "
                          "battlefield."),
                        Font::NORMAL, Answer::NONE);
    return;
  }
  for (std::size_t slot = 0; slot < heroes_.size(); ++slot) {
    if (!heroes_[slot] || !le.MousePressRight(portraits_[slot])) continue;
    heroes_[slot]->ShowScreen(true, false);
    Cursor::Get().Show();
    Display::Get().Flip();
    return;
  }
}

// Called once per pass of Run, and the first match wins: tiles, heroes, formations, then the
// default text. The default replaces a message as soon as the mouse has left its area.
void BuildScreenDialog::UpdateStatus() {
  LocalEvent& le = LocalEvent::Get();
  for (const auto& tile : tiles_) {
    // Only the Shrine can be disabled; it says nothing.
    if (tile->IsDisabled() || !le.MouseCursor(tile->GetArea())) continue;
    tile->SetStatusMessage(status_);
    return;
  }
  for (std::size_t slot = 0; slot < heroes_.size(); ++slot) {
    if (heroes_[slot] && le.MouseCursor(portraits_[slot])) {
      status_.SetText(BuildScreen::HireStatusText(castle_, *heroes_[slot]));
      return;
    }
  }
  if (le.MouseCursor(spread_))
    status_.SetText(_("Set garrison combat formation to 'Spread'"));
  else if (le.MouseCursor(grouped_))
    status_.SetText(_("Set garrison combat formation to 'Grouped'"));
  else
    status_.SetText(_("Castle Options"));
}

}  // namespace

namespace BuildScreen {
std::uint32_t MageGuildOffer(const Castle& castle) {
  switch (castle.GetMageGuildLevel()) {
    case 0:
      return BUILD_MAGEGUILD1;
    case 1:
      return BUILD_MAGEGUILD2;
    case 2:
      return BUILD_MAGEGUILD3;
    case 3:
      return BUILD_MAGEGUILD4;
    // Levels 4 and 5 share this case, so a castle with a full guild still gets a valid id for its
    // tile.
    default:
      return BUILD_MAGEGUILD5;
  }
}

std::array<Heroes*, 2> HeroesForHire(const Castle& castle) {
  Kingdom& kingdom = world.GetKingdom(castle.GetColor());
  RecruitPair& recruits = kingdom.GetTavernRecruits();
  Heroes* first = recruits.GetFirstHero();
  Heroes* lost = kingdom.GetLastLostHero();
  // Taking a lost hero who is also the first offer would show the same hero twice. With recruits A
  // and B and lost hero C, the offers are A and C; if the lost hero is A, or there is none, they
  // are A and B.
  return {first, lost && lost != first ? lost : recruits.GetSecondHero()};
}

// The order of the tests matters: a refusal from the castle is reported as a lack of money, so the
// hero limit and a guest in the town have to be ruled out first.
std::string HireStatusText(const Castle& castle, const Heroes& hero) {
  if (!world.GetKingdom(castle.GetColor()).MayRecruitHero(false, hero.GetLevel()))
    return _("Cannot recruit - you have too many Heroes.");
  if (castle.GetHeroPair().guest) return _("Cannot recruit - you already have a Hero in this town.");
  if (!castle.MayRecruitHero(hero)) return _("Cannot afford a Hero");
  // Placeholders are filled in after translation, so a translated text may put them in another
  // order.
  std::string text = _("Recruit %{name} the %{race}");
  String::Replace(text, "%{name}", hero.GetName());
  String::Replace(text, "%{race}", Race::String(hero.GetRace()));
  return text;
}

bool isHireRefused(const Castle& castle, const Heroes& hero) {
  return !world.GetKingdom(castle.GetColor()).MayRecruitHero(false, hero.GetLevel()) || !castle.MayRecruitHero(hero);
}

std::string RecruitHeroText(const Heroes& hero) {
  // A magic book plus two other artifacts counts 3, then 2, and reads "with 2 artifacts"; a hero
  // with nothing but the book gets no artifact ending at all.
  int count = hero.CountArtifacts();
  if (hero.HasArtifact(Artifact(Artifact::MAGIC_BOOK))) --count;
  std::string text = _("%{name} is a level %{value} %{race}");
  if (count == 1)
    text += _(" with one artifact");
  else if (count > 1)
    text += _(" with %{count} artifacts");
  String::Replace(text, "%{name}", hero.GetName());
  String::Replace(text, "%{value}", int32_t(hero.GetLevel()));
  String::Replace(text, "%{race}", Race::String(hero.GetRace()));
  String::Replace(text, "%{count}", int32_t(count));
  return text;
}
}  // namespace BuildScreen

// The constructor has already painted the screen when Run starts, and the result is taken before
// the dialog is destroyed.
std::uint32_t Castle::ShowBuildScreen() {
  BuildScreenDialog screen(*this);
  return screen.Run();
}

// Only asks; the caller does the recruiting on OK, as ClickHero does. A null hero cancels at once
// and leaves the cursor alone, while every other path returns with the cursor hidden, so the
// caller has to show it again.
Answer::answer_t Castle::ConfirmRecruitHero(Heroes* hero) {
  if (!hero) return Answer::CANCEL;
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  const uint16_t u = PurchaseButtons::Spacing();

  const TextItem title(_("Recruit Hero"), Font::NORMAL);
  TextBlock text(BuildScreen::RecruitHeroText(*hero), Font::NORMAL, PurchaseButtons::kTextWidth);
  const Funds price = Payments::RecruitHero(hero->GetLevel());
  FundsPanel panel(price, PurchaseButtons::kTextWidth);
  const Sprite& portrait_frame = AGG::GetICN(ICN::SURRENDR, kPortraitFrame);

  // Declared outside the block so that the box is destroyed, with the cursor already hidden,
  // before the answer is returned.
  Answer::answer_t answer = Answer::CANCEL;
  {
    // The height is the sum of the four parts plus three gaps of u: below the title, below the
    // portrait frame and below the text.
    const MessageBoxFrame box(
        uint16_t(title.GetHeight() + portrait_frame.GetHeight() + text.GetArea().h + panel.GetArea().h + 3 * u), true);
    const Rect& area = box.GetArea();
    Display& display = Display::Get();

    title.Blit(int16_t(area.x + (area.w - title.GetWidth()) / 2), area.y);
    const Point frame_at(int16_t(area.x + (area.w - portrait_frame.GetWidth()) / 2),
                         int16_t(area.y + title.GetHeight() + u));
    display.Blit(portrait_frame, frame_at);
    display.Blit(hero->GetLargePortrait(), int16_t(frame_at.x + kPortraitInFrame.x),
                 int16_t(frame_at.y + kPortraitInFrame.y));
    text.Blit(area.x, int16_t(frame_at.y + kPortraitInFrame.y + portrait_frame.GetHeight() + u));
    // The panel's place is read from the text's area, so the text has to be drawn before this
    // line.
    panel.SetPos(area.x, int16_t(text.GetArea().y + text.GetArea().h + u));
    panel.Redraw();

    PurchaseButtons choice(area, MayRecruitHero(*hero));
    choice.Redraw();
    cursor.Show();
    display.Flip();

    if (choice.Choose()) answer = Answer::OK;
    cursor.Hide();
  }
  return answer;
}

// kTiles has no entry for the castle itself, so a temporary tile is made just for its purchase
// dialog and is gone on return.
Answer::answer_t Castle::ConfirmBuyCastle(bool buttons) {
  const BuildingTile tile(*this, BUILD_CASTLE);
  return tile.DialogBuyBuilding(buttons) ? Answer::OK : Answer::CANCEL;
}
