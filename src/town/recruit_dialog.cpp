/*
 * Runs the dialog that asks how many creatures to recruit, and the smaller information box shown
 * while the right button is held. RecruitBox works out the most the treasury can pay for, starts
 * from that number, and lets keys and buttons change it between 0 and that maximum. After a change
 * it restores the saved counts area, draws the numbers and then the buttons lying in that area.
 * RecruitMonsters returns the chosen number and leaves payment and the transfer of troops to its
 * caller. The screen below the box is saved when it opens and restored by destructors.
 */
#include "town/recruit_dialog.h"

#include <algorithm>
#include <array>
#include <string>

#include "actors/kingdom.h"
#include "config/settings.h"
#include "dialogs/pointer_cursor.h"
#include "engine/background.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/monster.h"
#include "world/world.h"

namespace {

// Positions inside the box.
// clang-format off
constexpr int16_t  kSmallScreenRise  = 15;
constexpr int16_t  kTitleY           = 25;
constexpr Rect     kTownNamePart     {8, 1, 120, 12};
constexpr Point    kTownNameAt       {144, 55};
constexpr Point    kCostLabel        {206, 55};   // centred on x
constexpr int16_t  kPictureCentreX   = 70;
constexpr int16_t  kPictureBottom    = 130;
constexpr int16_t  kInfoPictureBottom = 120;
constexpr Point    kGoldIcon         {175, 75};
// A price with a second resource moves the gold to the left to make room; the y stays that of
// kGoldIcon.
constexpr Point    kGoldIconBeside   {150, 75};   // with another resource
constexpr Point    kTotalGoldIcon    {130, 200};
constexpr Point    kTotalGoldIconBeside {105, 200};
constexpr int16_t  kGoldTextX        = 205;
constexpr int16_t  kGoldTextBesideX  = 183;
constexpr int16_t  kCostTextY        = 103;
constexpr int      kOtherIconX       = 225;
constexpr int      kOtherIconHighY   = 72;        // mercury, wood, ore
constexpr int      kOtherIconLowY    = 75;        // crystal, sulfur, gems
constexpr int      kOtherTextX       = 240;
constexpr int16_t  kTotalOtherIconX  = 180;
constexpr int16_t  kTotalOtherIconHighY = 197;
constexpr int16_t  kTotalOtherIconLowY  = 200;
constexpr Point    kNumberLabel      {30, 163};
constexpr Point    kCountsArea       {16, 125};   // as wide as the box less twice this x
// The area reaches from 125 to 247. The Max, up and down buttons lie inside it and OK and Cancel
// at 249 below it, which decides what RedrawCounts has to draw again.
constexpr uint16_t kCountsHeight     = 122;
constexpr Point    kAvailable        {70, 130};   // centred on x
constexpr Point    kCount            {167, 160};  // centred on x
constexpr int16_t  kTotalY           = 228;
constexpr int16_t  kTotalGoldX       = 160;
constexpr int16_t  kTotalGoldBesideX = 133;
constexpr int16_t  kTotalOtherX      = 195;
// RECRUIT sprites, released and pressed.
struct ButtonPlace { Point at; std::uint16_t up, down; };
constexpr ButtonPlace kOk     {{34, 249},  8, 9};
constexpr ButtonPlace kCancel {{187, 249}, 6, 7};
constexpr ButtonPlace kMax    {{230, 155}, 4, 5};
constexpr ButtonPlace kUp     {{208, 156}, 0, 1};
constexpr ButtonPlace kDown   {{208, 171}, 2, 3};
// clang-format on

constexpr std::uint16_t kGoldSprite = 6;

// The resource orders that pick which other resource a price shows.
constexpr std::array<Resource::resource_t, 6> kTroopOrder = {Resource::CRYSTAL, Resource::MERCURY, Resource::WOOD,
                                                             Resource::ORE,     Resource::SULFUR,  Resource::GEMS};
constexpr std::array<Resource::resource_t, 6> kTotalOrder = {Resource::ORE,     Resource::WOOD,   Resource::MERCURY,
                                                             Resource::CRYSTAL, Resource::SULFUR, Resource::GEMS};

// Returns the first kind in the order with a non-zero amount, or UNKNOWN when there is none, which
// callers take as a price in gold alone.
Resource::resource_t FirstOf(const Funds& funds, const std::array<Resource::resource_t, 6>& order) {
  for (const Resource::resource_t kind : order)
    if (funds.Get(kind) != 0) return kind;
  return Resource::UNKNOWN;
}

bool isHighIcon(Resource::resource_t kind) {
  return kind == Resource::MERCURY || kind == Resource::WOOD || kind == Resource::ORE;
}

const Sprite& ResourceIcon(Resource::resource_t kind) {
  return AGG::GetICN(ICN::RESOURCE, Resource::GetIndexSprite(kind));
}

Point At(const Point& box, int x, int y) { return Point(int16_t(box.x + x), int16_t(box.y + y)); }

// Small or normal text centred on x: drawn at x less half its width.
void TextCentredOn(const std::string& text, Font::font_t font, const Point& box, int x, int y) {
  TextItem(text, font).BlitCentred(int16_t(box.x + x), int16_t(box.y + y));
}

// The title is centred across the box. The picture is placed by its centre and bottom edge, so
// creatures of different heights stand on the same line.
void TitleAndPicture(const Monster& monster, const Point& box, std::uint16_t box_w, int16_t picture_bottom) {
  std::string title = _("Recruit %{name}");
  String::Replace(title, "%{name}", monster.GetMultiName());
  const TextItem item(title, Font::NORMAL);
  item.Blit(int16_t(box.x + (box_w - item.GetWidth()) / 2), int16_t(box.y + kTitleY));
  const Sprite& picture = AGG::GetICN(monster.GetICNMonh(), 0);
  Display::Get().Blit(picture, At(box, kPictureCentreX - picture.GetWidth() / 2, picture_bottom - picture.GetHeight()));
}

// The gold and other resource of one troop.
void CostPerTroop(const Funds& price, const Point& box) {
  // Gold is always drawn, even at 0; the second icon and number appear when the price has another
  // resource.
  const Resource::resource_t other = RecruitTroopResource(price);
  const bool beside = other != Resource::UNKNOWN;
  Display::Get().Blit(AGG::GetICN(ICN::RESOURCE, kGoldSprite),
                      At(box, (beside ? kGoldIconBeside : kGoldIcon).x, kGoldIcon.y));
  TextCentredOn(std::to_string(price.gold), Font::SMALL, box, beside ? kGoldTextBesideX : kGoldTextX, kCostTextY);
  if (beside)
    Dialog::DrawResourceCost(ResourceIcon(other), box, price.Get(other), kOtherIconX,
                             isHighIcon(other) ? kOtherIconHighY : kOtherIconLowY, kOtherTextX, kCostTextY);
}

void Available(const Point& box, std::uint32_t available) {
  std::string text = _("Available: %{count}");
  String::Replace(text, "%{count}", std::to_string(available));
  TextCentredOn(text, Font::SMALL, box, kAvailable.x, kAvailable.y);
}

// The box of the dialog on the display, centred; its screen area is saved and comes back with the object.
struct Box {
  Box(ICN::icn_t icn, int16_t rise) : sprite(AGG::GetICN(icn, 0)) {
    Display& display = Display::Get();
    // Centred, then raised by rise: a sprite 300 high on a display 480 high gets y = (480 - 300) /
    // 2 = 90, or 75 with a rise of 15.
    origin = Point(int16_t((display.GetWidth() - sprite.GetWidth()) / 2),
                   int16_t((display.GetHeight() - sprite.GetHeight()) / 2 - rise));
    // Has to come before the blit, or the saved area would hold the dialog itself.
    under.Save(origin.x, origin.y, sprite.GetWidth(), sprite.GetHeight());
    display.Blit(sprite, origin);
  }
  ~Box() {
    Cursor::Get().Hide();
    under.Restore();
  }
  // A copy would restore the same part of the screen a second time when destroyed.
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;

  const Sprite& sprite;
  Point origin;
  Background under;
};

class RecruitBox {
 public:
  // The initializers build on each other: the maximum needs the price, the starting count is the
  // maximum, and the price has to be declared first. If nothing can be paid for, both are 0.
  RecruitBox(const Monster& monster, std::uint32_t available)
      : available_(available),
        price_(monster.GetCost()),
        max_(RecruitMaximum(price_, world.GetCurrentKingdom().GetFunds(), available)),
        count_(max_),
        box_(ICN::RECRBKG, Settings::Get().SmallScreen() ? kSmallScreenRise : 0) {
    const Point& at = box_.origin;
    Display& display = Display::Get();
    display.Blit(AGG::GetICN(ICN::TOWNNAME, 0), kTownNamePart, At(at, kTownNameAt.x, kTownNameAt.y));
    TextCentredOn(_("Cost per troop:"), Font::SMALL, at, kCostLabel.x, kCostLabel.y);
    TitleAndPicture(monster, at, box_.sprite.GetWidth(), kPictureBottom);
    CostPerTroop(price_, at);
    // Drawn before the counts area is saved, so these icons and the label below are part of the
    // background and come back with Restore.
    TotalIcons();
    TextItem(_("Number to buy:"), Font::SMALL).Blit(At(at, kNumberLabel.x, kNumberLabel.y));

    const Point counts = At(at, kCountsArea.x, kCountsArea.y);
    // Saved without numbers or buttons, so restoring it wipes the old numbers.
    counts_under_.Save(counts.x, counts.y, uint16_t(box_.sprite.GetWidth() - 2 * kCountsArea.x), kCountsHeight);
    DrawCounts();

    ok_ = Button(kOk);
    cancel_ = Button(kCancel);
    max_button_ = Button(kMax);
    up_ = Button(kUp);
    down_ = Button(kDown);
    for (const SpriteButton* button : Buttons()) button->Redraw();
    Cursor::Get().Show();
    display.Flip();
  }

  std::uint32_t Run() {
    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      for (SpriteButton* button : Buttons()) FollowLeftPress(*button);
      // The limits 0 and max_ are passed along with count_, so typed numbers and the buttons work
      // on the same value and range.
      bool changed = Tools::PressIntKey(0, max_, count_);
      // At a limit the step is skipped and changed stays false, so nothing is redrawn.
      if (le.MouseClickLeft(up_.GetArea()) && count_ < max_) {
        ++count_;
        changed = true;
      } else if (le.MouseClickLeft(down_.GetArea()) && count_ > 0) {
        --count_;
        changed = true;
      } else if (le.MouseClickLeft(max_button_.GetArea()) && count_ != max_) {
        count_ = max_;
        changed = true;
      }
      if (changed) RedrawCounts();
      // Tested after the count is updated, so a number entered in the same pass is the one
      // returned.
      if (le.MouseClickLeft(ok_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY)) return count_;
      // Cancelling, the end of events and OK with a count of 0 all return 0, so a caller cannot
      // tell them apart.
      if (le.MouseClickLeft(cancel_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) return 0;
    }
    return 0;
  }

 private:
  SpriteButton Button(const ButtonPlace& place) const {
    return SpriteButton(At(box_.origin, place.at.x, place.at.y), ICN::RECRUIT, place.up, place.down);
  }
  // Built from the members' addresses on each call, so the buttons may be assigned anew in the
  // constructor.
  std::array<SpriteButton*, 5> Buttons() { return {&ok_, &cancel_, &max_button_, &up_, &down_}; }

  void TotalIcons() const {
    const Point& at = box_.origin;
    const Resource::resource_t other = RecruitTroopResource(price_);
    const bool beside = other != Resource::UNKNOWN;
    const Point& gold = beside ? kTotalGoldIconBeside : kTotalGoldIcon;
    Display::Get().Blit(AGG::GetICN(ICN::RESOURCE, kGoldSprite), At(at, gold.x, gold.y));
    if (beside)
      Display::Get().Blit(ResourceIcon(other),
                          At(at, kTotalOtherIconX, isHighIcon(other) ? kTotalOtherIconHighY : kTotalOtherIconLowY));
  }

  // The total is multiplied out afresh for each drawing: 3 troops at 200 gold show 600.
  void DrawCounts() const { Dialog::DrawRecruitCounts(box_.origin, available_, count_, price_, price_ * count_); }

  void RedrawCounts() {
    Cursor::Get().Hide();
    counts_under_.Restore();
    DrawCounts();
    // The counts area was saved before the buttons inside it were drawn.
    for (const SpriteButton* button : {&max_button_, &up_, &down_}) button->Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  std::uint32_t available_;
  Funds price_;
  // Fixed when the dialog opens; count_ stays between 0 and this value.
  std::uint32_t max_;
  std::uint32_t count_;
  // Destroyed after box_, as members go in reverse order of declaration.
  PointerCursor pointer_;
  Box box_;  // after the pointer: the screen comes back before the caller's cursor look
  Background counts_under_;
  SpriteButton ok_;
  SpriteButton cancel_;
  SpriteButton max_button_;
  SpriteButton up_;
  SpriteButton down_;
};

}  // namespace

// Takes the smallest of the available number and what each resource can pay for. With 10 available
// at 300 gold and 1 crystal, and a treasury of 1000 gold and 2 crystals, crystal allows 2 and gold
// 1000 / 300 = 3, so the answer is 2.
std::uint32_t RecruitMaximum(const Funds& price, const Funds& treasury, std::uint32_t available) {
  std::uint32_t max = available;
  for (const Resource::resource_t kind : {Resource::WOOD, Resource::MERCURY, Resource::ORE, Resource::SULFUR,
                                          Resource::CRYSTAL, Resource::GEMS, Resource::GOLD}) {
    const std::int32_t cost = price.Get(kind);
    const std::int32_t have = treasury.Get(kind);
    // A negative stock blocks recruiting even if the price does not use that resource, and it
    // keeps the cast below from turning a negative quotient into a huge number.
    if (have < 0) return 0;
    // A resource the price does not ask for sets no limit, and the test also avoids dividing by
    // zero.
    if (cost > 0) max = std::min<std::uint32_t>(max, static_cast<std::uint32_t>(have / cost));
  }
  return max;
}

Resource::resource_t RecruitTroopResource(const Funds& price) { return FirstOf(price, kTroopOrder); }
Resource::resource_t RecruitTotalResource(const Funds& price) { return FirstOf(price, kTotalOrder); }

void Dialog::DrawResourceCost(const Sprite& icon, const Point& box, std::int32_t value, int dx, int dy, int tx,
                              int ty) {
  Display::Get().Blit(icon, At(box, dx, dy));
  TextCentredOn(std::to_string(value), Font::SMALL, box, tx, ty);
}

// The second resource is picked from the price of one troop, not from the total, so its number is
// still shown as 0 when the count is 0.
void Dialog::DrawRecruitCounts(const Point& box, std::uint32_t available, std::uint32_t count, const Funds& price,
                               const Funds& total) {
  Available(box, available);
  TextCentredOn(std::to_string(count), Font::NORMAL, box, kCount.x, kCount.y);
  const Resource::resource_t other = RecruitTotalResource(price);
  if (other == Resource::UNKNOWN) {
    TextCentredOn(std::to_string(total.gold), Font::SMALL, box, kTotalGoldX, kTotalY);
  } else {
    TextCentredOn(std::to_string(total.gold), Font::SMALL, box, kTotalGoldBesideX, kTotalY);
    TextCentredOn(std::to_string(total.Get(other)), Font::SMALL, box, kTotalOtherX, kTotalY);
  }
}

std::uint32_t Dialog::RecruitMonsters(const Monster& monster, std::uint32_t available) {
  std::uint32_t count = 0;
  {
    // The inner block ends the dialog's life before the cursor is shown and the display flipped,
    // so the flip presents the restored screen.
    RecruitBox box(monster, available);
    count = box.Run();
  }
  Cursor::Get().Show();
  Display::Get().Flip();
  return count;
}

void Dialog::DwellingInfo(const Monster& monster, std::uint32_t available) {
  {
    // Declared before the box so that it is destroyed after it, the same order as in RecruitBox.
    const PointerCursor pointer;
    const Box box(ICN::RECR2BKG, 0);
    TitleAndPicture(monster, box.origin, box.sprite.GetWidth(), kInfoPictureBottom);
    CostPerTroop(monster.GetCost(), box.origin);
    Available(box.origin, available);
    Cursor::Get().Show();
    Display::Get().Flip();
    LocalEvent& le = LocalEvent::Get();
    // The body is empty on purpose: the box stays up while the right button is held and goes away
    // on release or at the end of events.
    while (le.HandleEvents() && le.MousePressRight()) {
    }
  }
  Cursor::Get().Show();
  Display::Get().Flip();
}
