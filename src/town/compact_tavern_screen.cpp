/*
 * Draws and runs the compact castle view with the tavern's rumour and animated picture, two heroes
 * for hire, the captain, and the lines that open the marketplace, thieves' guild and shipyard
 * dialogs. The constructor paints everything once and stores the click rectangles and hero
 * pointers; Run then repeats Pass until it yields the next screen to show. A pass asks the shared
 * frame first, then the heroes, then the captain and the lines, and advances the picture last.
 * Hiring a hero or buying the captain's building ends the screen, so what the constructor read is
 * not used after those changes.
 */
#include <array>
#include <optional>
#include <string>

#include "actors/captain.h"
#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "actors/recruit_pair.h"
#include "dialogs/buy_boat.h"
#include "dialogs/marketplace.h"
#include "dialogs/thieves_guild.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "town/building_tile.h"
#include "town/compact_castle_screen.h"
#include "town/compact_screen_frame.h"
#include "town/tavern.h"
#include "world/world.h"

namespace {
// clang-format off
// Positions from the area's corner.
constexpr std::int16_t  kTitleTop = 3;
constexpr std::uint16_t kTextWidth = 186;
constexpr Point kTipText{67, 120};
constexpr std::int16_t  kRumorGap = 10;   // from the tip text's top, beyond its height
constexpr std::int16_t  kPictureTop = 18;
constexpr Point kPictureInset{3, 3};
constexpr std::uint16_t kPictureFrame = 0, kPicture = 1;  // TAVWIN
// The frames of the two heroes for hire and of the captain.
constexpr std::array<Point, 3> kPortraitFrames{{{4, 18}, {4, 77}, {4, 136}}};
constexpr std::uint16_t kPortraitFrame = 6;  // BRCREST
constexpr Point kPortraitInset{4, 4};
constexpr Rect  kCaptainCut{0, 15, 50, 47};  // x is centred on the portrait
// The lines of the marketplace, thieves' guild and shipyard.
constexpr std::int16_t  kLinesLeft = 180;
constexpr std::array<std::int16_t, 3> kLineTops{180, 195, 210};
constexpr std::uint16_t kLineFrame = 1;  // CASLXTRA
constexpr std::int16_t  kLineTextDrop = 1;
// Same order as kLineTops. Pass names the lines by the plain indices 0, 1 and 2, so a reorder here
// has to be made there too.
constexpr std::array<std::uint32_t, 3> kLineBuildings{BUILD_MARKETPLACE, BUILD_THIEVESGUILD, BUILD_SHIPYARD};
// clang-format on

Point In(const Rect& area, const Point& offset) { return Point(area.x, area.y) + offset; }

// The rumours of the tavern, the heroes for hire and the captain, and the lines of the other trade buildings.
class CompactTavern {
 public:
  CompactTavern(Castle& castle, bool readonly);

  CompactScreen::screen_t Run();

 private:
  std::optional<CompactScreen::screen_t> Pass();
  std::optional<CompactScreen::screen_t> ClickCaptain();
  void Animate();

  Castle& castle_;
  CompactScreenFrame frame_;
  // Null where the town is not a castle or the recruit pair has no hero in that place; Pass skips
  // such entries.
  std::array<Heroes*, 2> heroes_{};
  std::array<Rect, 3> portraits_{};
  std::array<Rect, 3> lines_{};
  // Top left corner of the moving picture inside its frame. It is set when the tavern is built,
  // the same condition under which Pass calls Animate.
  Point picture_;
  std::uint32_t tick_ = 0;
};

CompactTavern::CompactTavern(Castle& castle, bool readonly)
    : castle_(castle), frame_(castle, readonly, CompactScreen::TAVERN) {
  const Rect& area = frame_.GetArea();
  Display& display = Display::Get();
  if (castle_.isBuild(BUILD_TAVERN)) {
    const TextItem title(Castle::GetBuildingName(BUILD_TAVERN, 0), Font::SMALL);
    title.Blit(static_cast<std::int16_t>(area.x + (area.w - title.GetWidth()) / 2),
               static_cast<std::int16_t>(area.y + kTitleTop));
    TextBlock tip(_("A generous tip for the barkeep yields the following rumor:"), Font::SMALL, kTextWidth);
    const Point tip_at = In(area, kTipText);
    tip.Blit(tip_at);
    // The rumour is fetched once, so it stays the same while the screen is open. Its top follows
    // the height of the wrapped tip: a tip 22 pixels high puts it at 120 + 10 + 22 = 152 below the
    // area's top.
    if (const std::string rumor = CastleDialog::TavernRumor(); !rumor.empty()) {
      TextBlock block(rumor, Font::SMALL, kTextWidth);
      block.Blit(tip_at.x, static_cast<std::int16_t>(tip_at.y + kRumorGap + tip.GetArea().h));
    }
    const Sprite& frame = AGG::GetICN(ICN::TAVWIN, kPictureFrame);
    const Point corner(static_cast<std::int16_t>(area.x + (area.w - frame.GetWidth()) / 2),
                       static_cast<std::int16_t>(area.y + kPictureTop));
    display.Blit(frame, corner);
    picture_ = corner + kPictureInset;
    display.Blit(AGG::GetICN(ICN::TAVWIN, kPicture), picture_);
  }

  // Without a castle heroes_ stays null and portraits_ keeps its default rectangles, which is why
  // Pass tests the hero or isCastle before it tests a click.
  if (castle_.isCastle()) {
    const Sprite& crest = AGG::GetICN(ICN::BRCREST, kPortraitFrame);
    for (std::size_t i = 0; i < portraits_.size(); ++i) {
      portraits_[i] = Rect(In(area, kPortraitFrames[i]), crest.GetWidth(), crest.GetHeight());
      display.Blit(crest, portraits_[i].x, portraits_[i].y);
    }
    // The last hero lost is not offered here, unlike on the build screen.
    RecruitPair& recruits = world.GetCurrentKingdom().GetTavernRecruits();
    heroes_ = {recruits.GetFirstHero(), recruits.GetSecondHero()};
    for (std::size_t i = 0; i < heroes_.size(); ++i)
      if (heroes_[i])
        display.Blit(heroes_[i]->GetMediumPortrait(), Point(portraits_[i].x, portraits_[i].y) + kPortraitInset);
    // The cut takes 50 columns from the middle of the portrait, from row 15 down: a portrait 100
    // wide is cut from x = (100 - 50) / 2 = 25.
    const Sprite& captain = Captain::GetPortraitSprite(castle_.GetRace(), HeroBase::PORT_BIG);
    display.Blit(captain,
                 Rect(static_cast<std::int16_t>((captain.GetWidth() - kCaptainCut.w) / 2), kCaptainCut.y, kCaptainCut.w,
                      kCaptainCut.h),
                 Point(portraits_[2].x, portraits_[2].y) + kPortraitInset);
  }

  const Sprite& line = AGG::GetICN(ICN::CASLXTRA, kLineFrame);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // The rectangle is stored for an absent building as well, so the click tests in Pass have to
    // check isBuild first.
    lines_[i] = Rect(In(area, Point(kLinesLeft, kLineTops[i])), line.GetWidth(), line.GetHeight());
    if (!castle_.isBuild(kLineBuildings[i])) continue;
    display.Blit(line, lines_[i].x, lines_[i].y);
    const TextItem name(Castle::GetBuildingName(kLineBuildings[i], 0), Font::SMALL);
    name.Blit(static_cast<std::int16_t>(lines_[i].x + (lines_[i].w - name.GetWidth()) / 2),
              static_cast<std::int16_t>(lines_[i].y + kLineTextDrop));
  }

  frame_.DrawControls();
  ShowCursorAndFlip();
}

CompactScreen::screen_t CompactTavern::Run() {
  return RunPasses([this] { return Pass(); });
}

std::optional<CompactScreen::screen_t> CompactTavern::Pass() {
  // A choice made on the shared frame ends the screen before a click is matched against this
  // screen's own targets.
  if (const auto next = frame_.Pass()) return next;
  LocalEvent& le = LocalEvent::Get();
  for (std::size_t i = 0; i < heroes_.size(); ++i)
    if (heroes_[i] && le.MouseClickLeft(portraits_[i]) && castle_.ConfirmRecruitHero(heroes_[i]) == Answer::OK) {
      // Returning right after the hire matters: heroes_ was read in the constructor and is not
      // refreshed.
      castle_.RecruitHero(heroes_[i]);
      return CompactScreen::TOWN;
    }
  // One chain, so a pass opens at most one of these dialogs. When ClickCaptain gives no screen,
  // control still reaches the animation below.
  if (castle_.isCastle() && le.MouseClickLeft(portraits_[2])) {
    if (const auto next = ClickCaptain()) return next;
  } else if (castle_.isBuild(BUILD_MARKETPLACE) && le.MouseClickLeft(lines_[0])) {
    Dialog::Marketplace(false);
  } else if (castle_.isBuild(BUILD_SHIPYARD) && le.MouseClickLeft(lines_[2])) {
    if (Dialog::BuyBoat(castle_.MayBuyBoat()) == Answer::OK) castle_.BuyBoat();
  } else if (castle_.isBuild(BUILD_THIEVESGUILD) && le.MouseClickLeft(lines_[1])) {
    Dialog::CompactThievesGuild(false);
    return CompactScreen::TOWN;
  }
  // The building is tested first, so the delay is not even polled when there is no picture to
  // move.
  if (castle_.isBuild(BUILD_TAVERN) && Game::DelayExpired(Game::CASTLE_TAVERN_DELAY)) Animate();
  return std::nullopt;
}

// Three outcomes: an existing building is described and the screen stays, a declined purchase also
// stays, and a completed one goes back to the town screen.
std::optional<CompactScreen::screen_t> CompactTavern::ClickCaptain() {
  const BuildingTile captain(castle_, BUILD_CAPTAIN);
  if (castle_.isBuild(BUILD_CAPTAIN)) {
    Dialog::TextMessage(captain.GetName(), captain.GetDescription(), Font::SMALL, Answer::OK);
    return std::nullopt;
  }
  if (!captain.DialogBuyBuilding(true)) return std::nullopt;
  AGG::PlaySound(M82::BUILDTWN);
  castle_.BuyBuilding(BUILD_CAPTAIN);
  return CompactScreen::TOWN;
}

void CompactTavern::Animate() {
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  Display& display = Display::Get();
  // The still picture is drawn again first to wipe the previous frame, since the animation sprites
  // are laid over it at their own offsets.
  display.Blit(AGG::GetICN(ICN::TAVWIN, kPicture), picture_);
  // Frame 0 means nothing to overlay on this tick, so the still picture remains alone.
  if (const std::uint16_t frame = ICN::GetAnimationFrame(ICN::TAVWIN, 0, tick_)) {
    const Sprite& sprite = AGG::GetICN(ICN::TAVWIN, frame);
    display.Blit(sprite, static_cast<std::int16_t>(picture_.x + sprite.x),
                 static_cast<std::int16_t>(picture_.y + sprite.y));
  }
  ShowCursorAndFlip();
  ++tick_;
}
}  // namespace

CompactScreen::screen_t CompactTavernScreen(Castle& castle, bool readonly) {
  CompactTavern screen(castle, readonly);
  return screen.Run();
}
