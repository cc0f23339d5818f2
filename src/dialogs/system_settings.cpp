/*
 * Runs a modal panel whose setting cells step their value on a left click, and reports which kinds
 * of setting were touched. SystemSettings builds the panel, whose constructor draws it, and Run
 * turns clicks into steps until the player leaves. The settings singleton is the shared state:
 * Step writes a new value there at once and redraws, and DescribeSystemCell reads it back to
 * choose pictures and captions. There is no cancel, and volume steps set no change bit.
 */
#include "dialogs/system_settings.h"

#include <array>
#include <cstdint>
#include <string>

#include "config/settings.h"
#include "dialogs/pointer_cursor.h"
#include "engine/background.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/mixer.h"
#include "engine/music.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "game/game_services.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"

namespace {
// clang-format off
enum Cell : uint8_t { kSound, kMusic, kEmpty1, kHeroSpeed, kAISpeed, kScrollSpeed, kInterface, kEmpty2, kEmpty3 };
constexpr std::array<Point, 9> kCells{{
  { 36,  47}, {128,  47}, {220,  47},
  { 36, 157}, {128, 157}, {220, 157},
  { 36, 267}, {128, 267}, {220, 267},
}};
constexpr uint16_t kCellSize      = 64;
constexpr uint16_t kEmptySize     = 65;
constexpr uint16_t kCaptionGap    = 5;
constexpr Point    kOkButton{113, 362};
constexpr uint8_t  kMaxVolume     = 10;
constexpr uint8_t  kMaxSpeed      = 10;
constexpr uint8_t  kLargestScroll = 32;
constexpr uint16_t kEmptyFrame    = 17;  // of SPANEL: gives the caption's place under an empty cell
// clang-format on

// clang-format off
enum spanel_frame_t : uint16_t {
  SPANEL_SOUND_OFF = 0, SPANEL_SOUND_ON = 1, SPANEL_MUSIC_OFF = 2, SPANEL_MUSIC_ON = 3,
  SPANEL_SPEED_SLOW = 4, SPANEL_SPEED_MEDIUM = 5, SPANEL_SPEED_FAST = 6, SPANEL_SPEED_FASTEST = 7,
  SPANEL_SPEED_OFF = 9, SPANEL_INTERFACE_GOOD = 16, SPANEL_INTERFACE_EVIL = 17,
};
// A speed's picture is that of the first band the value stays below; above them all it is the fastest.
struct SpeedBand {
  uint8_t below;
  uint16_t frame;
};
// Speeds 1 to 3 show slow, 4 to 6 medium, 7 and 8 fast, and 9 and 10 fall past the last band to
// the fastest picture.
constexpr SpeedBand kHeroSpeedBands[] = {{4, SPANEL_SPEED_SLOW}, {7, SPANEL_SPEED_MEDIUM}, {9,  SPANEL_SPEED_FAST}};
// The steps 4, 8, 16 and 32 land on slow, medium, fast and fastest in turn.
constexpr SpeedBand kScrollBands[]    = {{8, SPANEL_SPEED_SLOW}, {16, SPANEL_SPEED_MEDIUM}, {32, SPANEL_SPEED_FAST}};
// clang-format on

uint16_t BandPicture(const SpeedBand (&bands)[3], uint8_t value) {
  // The first match wins, so the bands have to stand in ascending order.
  for (const SpeedBand& band : bands)
    if (value < band.below) return band.frame;
  return SPANEL_SPEED_FASTEST;
}

// Zero is caught before the bands, where it would count as slow because 0 is below 4.
uint16_t SpeedPicture(uint8_t speed) {
  return speed == 0 ? uint16_t{SPANEL_SPEED_OFF} : BandPicture(kHeroSpeedBands, speed);
}

uint16_t ScrollPicture(uint8_t step) { return BandPicture(kScrollBands, step); }

std::string Valued(const char* name, uint8_t value, bool off) {
  return off ? std::string(_(name)) + " " + _("off") : std::string(_(name)) + " " + std::to_string(value);
}

// With a maximum of 10, 9 gives 10 and 10 gives 0; a value above the maximum also returns to 0.
uint8_t NextValue(uint8_t value, uint8_t max) { return value >= max ? 0 : uint8_t(value + 1); }

// The picture and caption of one cell, from the settings as they stand; frame 0 for an empty cell.
struct SystemCell {
  int16_t frame;  // -1: the black square
  std::string caption;
};

SystemCell DescribeSystemCell(uint8_t cell) {
  const Settings& conf = Settings::Get();
  switch (cell) {
    case kSound:
      // The picture follows the switch alone, the caption the volume too: sound switched on at
      // volume 0 shows the on picture with the word off.
      return {int16_t(conf.Sound() ? SPANEL_SOUND_ON : SPANEL_SOUND_OFF),
              conf.Sound() && conf.SoundVolume() != 0 ? Valued("sound", conf.SoundVolume(), false)
                                                      : Valued("sound", 0, true)};
    case kMusic:
      return {int16_t(conf.Music() ? SPANEL_MUSIC_ON : SPANEL_MUSIC_OFF),
              conf.Music() && conf.MusicVolume() != 0 ? Valued("music", conf.MusicVolume(), false)
                                                      : Valued("music", 0, true)};
    case kHeroSpeed:
      return {int16_t(SpeedPicture(conf.HeroesMoveSpeed())),
              Valued("hero speed", conf.HeroesMoveSpeed(), conf.HeroesMoveSpeed() == 0)};
    case kAISpeed:
      return {int16_t(SpeedPicture(conf.AIMoveSpeed())),
              Valued("ai speed", conf.AIMoveSpeed(), conf.AIMoveSpeed() == 0)};
    case kScrollSpeed:
      return {int16_t(ScrollPicture(conf.ScrollSpeed())), Valued("scroll speed", conf.ScrollSpeed(), false)};
    case kInterface:
      return {int16_t(conf.ExtGameEvilInterface() ? SPANEL_INTERFACE_EVIL : SPANEL_INTERFACE_GOOD),
              std::string(_("Interface")) + ": " + (conf.ExtGameEvilInterface() ? _("Evil") : _("Good"))};
    default:
      // The negative frame makes RedrawCells paint a black square; the caption is still drawn
      // beneath it.
      return {-1, "unused"};
  }
}

class SystemPanel {
 public:
  SystemPanel() {
    const bool evil = Settings::Get().ExtGameEvilInterface();
    Display& display = Display::Get();
    const Sprite& back = AGG::GetICN(evil ? ICN::SPANBKGE : ICN::SPANBKG, 0);
    origin_ = Point(int16_t((display.GetWidth() - back.GetWidth()) / 2),
                    int16_t((display.GetHeight() - back.GetHeight()) / 2));
    // The order of the two saves matters: under_ takes the screen before the panel covers it,
    // clean_ takes the bare panel before pictures and captions are added.
    under_.Save(origin_.x, origin_.y, back.GetWidth(), back.GetHeight());
    display.Blit(back, origin_);
    clean_.Save(origin_.x, origin_.y, back.GetWidth(), back.GetHeight());
    ok_ = SpriteButton(origin_ + kOkButton, evil ? ICN::SPANBTNE : ICN::SPANBTN, 0, 1);
    RedrawCells();
    ok_.Redraw();
    Cursor::Get().Show();
    display.Flip();
  }
  ~SystemPanel() {
    Cursor::Get().Hide();
    under_.Restore();
  }
  SystemPanel(const SystemPanel&) = delete;
  SystemPanel& operator=(const SystemPanel&) = delete;

  int Run() {
    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      FollowLeftPress(ok_);
      // Leaving by "default exit" keeps the changes made, so it reports them too.
      if (le.MouseClickLeft(ok_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) ||
          Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT))
        return changes_;
      for (uint8_t cell = 0; cell < kCells.size(); ++cell)
        if (le.MouseClickLeft(Rect(origin_ + kCells[cell], kCellSize, kCellSize))) Step(cell);
    }
    return changes_;
  }

 private:
  void Step(uint8_t cell) {
    Settings& conf = Settings::Get();
    switch (cell) {
      case kSound:
        // With sound switched off a click leaves the volume alone; no step of this panel switches
        // it on.
        if (!conf.Sound()) return;
        conf.SetSoundVolume(NextValue(conf.SoundVolume(), kMaxVolume));
        Redraw();
        Game::UpdateLoopSounds();
        return;
      case kMusic:
        if (!conf.Music()) return;
        conf.SetMusicVolume(NextValue(conf.MusicVolume(), kMaxVolume));
        Redraw();
        // Scales 0..10 to the mixer's range. Multiplying first keeps the fraction from being lost:
        // for a mixer maximum of 128, volume 5 gives 640 / 10 = 64.
        Music::Volume(int16_t(Mixer::MaxVolume() * conf.MusicVolume() / kMaxVolume));
        return;
      case kHeroSpeed:
      case kAISpeed:
        if (cell == kHeroSpeed)
          conf.SetHeroesMoveSpeed(NextValue(conf.HeroesMoveSpeed(), kMaxSpeed));
        else
          conf.SetAIMoveSpeed(NextValue(conf.AIMoveSpeed(), kMaxSpeed));
        // Both speeds share one bit, so the caller cannot tell from the result which of them
        // changed.
        changes_ |= Dialog::kChangedMoveSpeed;
        Redraw();
        Game::UpdateMoveDelays();
        return;
      case kScrollSpeed:
        // Doubling runs 4, 8, 16, 32 and then back to 4, the values at which the picture bands
        // change.
        conf.SetScrollSpeed(conf.ScrollSpeed() >= kLargestScroll ? 4 : uint8_t(conf.ScrollSpeed() * 2));
        changes_ |= Dialog::kChangedScrollSpeed;
        Redraw();
        return;
      case kInterface:
        // The back and the OK button were chosen in the constructor and stay as they are; in the
        // open panel only this cell changes its look.
        conf.SetExtGameEvilInterface(!conf.ExtGameEvilInterface());
        changes_ |= Dialog::kChangedInterface;
        Redraw();
        return;
      default:
        return;
    }
  }

  void Redraw() {
    Cursor::Get().Hide();
    // Captions have no background of their own and vary in width, so the bare panel is restored
    // first; otherwise the old text would show behind the new.
    clean_.Restore();
    RedrawCells();
    ok_.Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  void RedrawCells() {
    Display& display = Display::Get();
    for (uint8_t cell = 0; cell < kCells.size(); ++cell) {
      const SystemCell look = DescribeSystemCell(cell);
      const Point pos = origin_ + kCells[cell];
      const Sprite& place = AGG::GetICN(ICN::SPANEL, look.frame < 0 ? kEmptyFrame : uint16_t(look.frame));
      if (look.frame < 0)
        display.FillRect(display.MapRGB(0, 0, 0), Rect(pos, kEmptySize, kEmptySize));
      else
        display.Blit(place, pos);
      const TextItem caption(look.caption, Font::SMALL);
      caption.Blit(int16_t(pos.x + (place.GetWidth() - caption.GetWidth()) / 2),
                   int16_t(pos.y + place.GetHeight() + kCaptionGap));
    }
  }

  Point origin_;
  Background under_;
  Background clean_;  // the panel as drawn before its cells
  SpriteButton ok_;
  int changes_ = 0;
};
}  // namespace

namespace Dialog {
int SystemSettings() {
  if (Settings::Get().SmallScreen()) {
    Dialog::TextMessage("", _("For the QVGA version is not available."), Font::SMALL, Answer::OK);
    return 0;
  }
  int changes = 0;
  {
    // Locals are destroyed in reverse order, so the panel restores the screen first and the
    // pointer goes after it. The block ends both before the cursor is shown again.
    const PointerCursor pointer;
    SystemPanel panel;
    changes = panel.Run();
  }
  // The panel's destructor left the cursor hidden, so it is shown again and the restored screen is
  // flipped into view.
  Cursor::Get().Show();
  Display::Get().Flip();
  return changes;
}
}  // namespace Dialog
