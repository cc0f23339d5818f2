/*
 * Shows the tavern window: the building's name, an animated picture, a fixed line of text and a
 * rumor above an OK button. Castle::ShowTavern measures the texts first, because their heights
 * decide how tall the box is, then places each item under the last one and stays in its own event
 * loop until the button is chosen or the events end. The rumor is fetched once per visit, so it
 * does not change while the window is open.
 */
#include "town/tavern.h"

#include "actors/castle.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kTextWidth = 245;
// Equals kGap + kPictureInset + kRumorGap (10 + 3 + 30), the offsets ShowTavern adds between title
// and rumor, so the rumor ends exactly at the computed height. If one of them changes, this sum
// has to follow.
constexpr std::uint16_t kFrameMargin = 43;  // the box's spacing around picture and texts
constexpr std::int16_t kGap = 10;
constexpr std::int16_t kRumorGap = 30;
constexpr std::int16_t kPictureInset = 3;  // the picture inside its frame
constexpr std::uint16_t kPictureFrame = 0, kPicture = 1;
constexpr std::uint16_t kOkUp = 5, kOkDown = 6;

// The tavern's picture without its animation, then the animation sprite of the tick.
void DrawTavernPicture(const Point& at, std::uint32_t tick) {
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(ICN::TAVWIN, kPicture), at);
  // Frame 0 of this file is the surrounding frame, so a 0 here means that the tick has no
  // animation sprite to add.
  if (const std::uint16_t frame = ICN::GetAnimationFrame(ICN::TAVWIN, 0, tick)) {
    const Sprite& sprite = AGG::GetICN(ICN::TAVWIN, frame);
    display.Blit(sprite, static_cast<std::int16_t>(at.x + sprite.x), static_cast<std::int16_t>(at.y + sprite.y));
  }
}
}  // namespace

namespace CastleDialog {
std::string TavernRumor() {
  const std::string* rumor = world.GetRandomRumor();
  return rumor ? *rumor : std::string();
}
}  // namespace CastleDialog

void Castle::ShowTavern() {
  const TextItem title(GetBuildingName(BUILD_TAVERN, 0), Font::NORMAL);
  TextBlock header(_("A generous tip for the barkeep yields the following rumor:"), Font::NORMAL, kTextWidth);
  TextBlock rumor(CastleDialog::TavernRumor(), Font::NORMAL, kTextWidth);
  const Sprite& frame = AGG::GetICN(ICN::TAVWIN, kPictureFrame);

  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  const auto height = static_cast<std::uint16_t>(title.GetHeight() + frame.GetHeight() + header.GetArea().h +
                                                 rumor.GetArea().h + kFrameMargin);
  const MessageBoxFrame box(height, true);
  const Rect& area = box.GetArea();
  Display& display = Display::Get();

  title.Blit(static_cast<std::int16_t>(area.x + (area.w - title.GetWidth()) / 2), area.y);
  const Point corner(static_cast<std::int16_t>(area.x + (area.w - frame.GetWidth()) / 2),
                     static_cast<std::int16_t>(area.y + title.GetHeight() + kGap));
  display.Blit(frame, corner);
  const Point picture(static_cast<std::int16_t>(corner.x + kPictureInset),
                      static_cast<std::int16_t>(corner.y + kPictureInset));
  // Advances only after a timed redraw, so the first redraw in the loop shows tick 0 once more.
  std::uint32_t tick = 0;
  DrawTavernPicture(picture, tick);
  const auto below = static_cast<std::int16_t>(picture.y + frame.GetHeight());
  header.Blit(area.x, static_cast<std::int16_t>(below + kGap));
  rumor.Blit(area.x, static_cast<std::int16_t>(below + header.GetArea().h + kRumorGap));

  const ICN::icn_t system = SystemButtonsFile();
  const Sprite& up = AGG::GetICN(system, kOkUp);
  SpriteButton ok(static_cast<std::int16_t>(area.x + (area.w - up.GetWidth()) / 2),
                  static_cast<std::int16_t>(area.y + area.h - up.GetHeight()), system, kOkUp, kOkDown);
  ok.Redraw();
  cursor.Show();
  display.Flip();

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    if (ExitChosen(ok)) break;
    if (Game::DelayExpired(Game::CASTLE_TAVERN_DELAY)) {
      cursor.Hide();
      // Repainting the plain picture wipes the previous animation sprite, and the cursor is hidden
      // meanwhile so that it is not painted over.
      DrawTavernPicture(picture, tick);
      cursor.Show();
      display.Flip();
      ++tick;
    }
  }
}
