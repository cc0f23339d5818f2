/*
 * Shows a modal box with two rewards side by side, gold on the left and experience on the right,
 * and waits for YES or NO. The texts and pictures are measured first, because the frame's height
 * comes from them, and the buttons and pictures are then placed from the area the frame reports.
 * The event loop runs inside the frame's scope, so the frame is gone before the cursor is shown
 * again and the answer returned.
 */
#include "config/settings.h"
#include "dialogs/action_dialogs.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"

namespace {

// clang-format off
constexpr std::uint16_t kTextWidth       = 245;
constexpr int           kSpacing         = 10;
constexpr int           kSpacingSmall    = 5;
constexpr int           kExtra           = 22;  // below the pictures: their numbers
constexpr int           kExtraSmall      = 12;
constexpr int           kPictureGap      = 30;  // from the centre line to each picture
constexpr int           kButtonGap       = 20;  // from the centre line to each button
constexpr int           kNumberGap       = 2;
constexpr std::uint16_t kGoldSprite      = 6;   // of RESOURCE
constexpr std::uint16_t kExperienceSprite = 4;  // of EXPMRL
constexpr std::uint16_t kYesFrames[]     = {5, 6};
constexpr std::uint16_t kNoFrames[]      = {7, 8};
constexpr std::uint16_t kWidthFrame      = 9;   // whose width places YES
// clang-format on

// A picture standing on the line with its number centred under it.
void PictureWithNumber(const Sprite& picture, int x, int bottom, std::uint32_t number) {
  // The top is worked out from the picture's own height, so two pictures of different heights
  // still stand on one line.
  Display::Get().Blit(picture, static_cast<std::int16_t>(x), static_cast<std::int16_t>(bottom - picture.GetHeight()));
  const TextItem text(std::to_string(number), Font::SMALL);
  // Half the difference in width centres the number: a picture 40 wide with a number 14 wide puts
  // it 13 to the right of x. A number wider than its picture gives a negative offset and sticks
  // out evenly on both sides.
  text.Blit(static_cast<std::int16_t>(x + (picture.GetWidth() - text.GetWidth()) / 2),
            static_cast<std::int16_t>(bottom + kNumberGap));
}

}  // namespace

// True means the gold was chosen. NO, the exit key and an event loop that ends by itself all give
// false, the experience.
bool Dialog::GoldOrExperience(const std::string& header, const std::string& text, std::uint16_t gold,
                              std::uint16_t experience) {
  Cursor& cursor = Cursor::Get();
  Display& display = Display::Get();
  LocalEvent& le = LocalEvent::Get();
  cursor.UsePointer();

  const Sprite& coins = AGG::GetICN(ICN::RESOURCE, kGoldSprite);
  const Sprite& star = AGG::GetICN(ICN::EXPMRL, kExperienceSprite);
  TextBlock head(header, Font::YELLOW_NORMAL, kTextWidth);
  TextBlock body(text, Font::NORMAL, kTextWidth);
  const TextItem amount(std::to_string(gold), Font::SMALL);
  const bool small = Settings::Get().SmallScreen();
  const int d = small ? kSpacingSmall : kSpacing;

  bool keep_gold = false;
  {
    // The extra covers the two gaps above the pictures and the one above the numbers: 22 is 10 +
    // 10 + 2, and on a small screen 12 is 5 + 5 + 2. Change it together with kSpacing,
    // kSpacingSmall or kNumberGap, or the numbers no longer end at the height asked for.
    const MessageBoxFrame frame(static_cast<std::uint16_t>(head.GetArea().h + body.GetArea().h + star.GetHeight() +
                                                           amount.GetHeight() + (small ? kExtraSmall : kExtra)),
                                true);
    const Rect& area = frame.GetArea();
    const int centre = area.x + area.w / 2;
    const ICN::icn_t icn = SystemButtonsFile();
    const Sprite& yes_sprite = AGG::GetICN(icn, kYesFrames[0]);
    const Sprite& no_sprite = AGG::GetICN(icn, kNoFrames[0]);
    // YES is placed by its left edge, so a full button width is taken off as well as the gap; NO
    // starts right at the gap.
    SpriteButton yes(static_cast<std::int16_t>(centre - AGG::GetICN(icn, kWidthFrame).GetWidth() - kButtonGap),
                     static_cast<std::int16_t>(area.y + area.h - yes_sprite.GetHeight()), icn, kYesFrames[0],
                     kYesFrames[1]);
    SpriteButton no(static_cast<std::int16_t>(centre + kButtonGap),
                    static_cast<std::int16_t>(area.y + area.h - no_sprite.GetHeight()), icn, kNoFrames[0],
                    kNoFrames[1]);

    // An empty text is not drawn, but the height of its block still counts in the positions below.
    if (!header.empty()) head.Blit(area.x, area.y);
    if (!text.empty()) body.Blit(area.x, static_cast<std::int16_t>(area.y + head.GetArea().h + d));
    const int bottom = area.y + head.GetArea().h + d + body.GetArea().h + d + star.GetHeight();
    PictureWithNumber(coins, centre - coins.GetWidth() - kPictureGap, bottom, gold);
    PictureWithNumber(star, centre + kPictureGap, bottom, experience);

    yes.Redraw();
    no.Redraw();
    cursor.Show();
    display.Flip();
    while (le.HandleEvents()) {
      FollowLeftPress(yes);
      FollowLeftPress(no);
      if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || le.MouseClickLeft(yes.GetArea())) {
        keep_gold = true;
        break;
      }
      if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || le.MouseClickLeft(no.GetArea())) break;
    }
    // Hidden before the frame's scope ends, so the cursor is not on the screen while the frame is
    // destroyed.
    cursor.Hide();
  }
  cursor.Show();
  return keep_gold;
}
