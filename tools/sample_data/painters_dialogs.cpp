#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "painters.h"
#include "palette_index.h"

// The sample art of the troop window, the spell book, the marketplace and the effect icons.
namespace SampleData {

namespace {
using namespace Colour;

Sprite Whole(Canvas c) { return {std::move(c), 0, 0}; }

Sprite ButtonSprite(const SpriteFileSpec& file, int w, int h, std::string_view caption, bool pressed) {
  Canvas c(w, h);
  Paint::Button(c, 0, 0, w, h, caption, pressed, Paint::isEvil(file));
  return Whole(std::move(c));
}
}  // namespace

Sprite PaintTroopWindow(const SpriteFileSpec& file, int frame) {
  // 0 the window, then Dismiss (1, 2), Exit (3, 4) and Upgrade (5, 6), released and pressed. The window
  // is wide enough for the statistics right of x 415 and centres its left half on x 140.
  constexpr std::array<std::string_view, 3> kCaptions{"Dismiss", "Exit", "Upgrade"};
  if (frame == 0) {
    Canvas c(file.width, file.height);
    Paint::Panel(c, 0, 0, file.width, file.height, Paint::isEvil(file));
    c.Frame(20, 30, file.width / 2 - 40, 185, kTan);  // the picture's place, above the count
    return Whole(std::move(c));
  }
  return ButtonSprite(file, 96, 25, kCaptions[(frame - 1) / 2 % kCaptions.size()], frame % 2 == 0);
}

Sprite PaintSpellBook(const SpriteFileSpec&, int frame) {
  // 0 the right page (the left one is its mirror), 3 adventure, 4 combat, 5 close, 6 the spell points.
  if (frame == 0) {
    constexpr int kPageW = 230, kPageH = 262;
    Canvas c(kPageW, kPageH, kDarkBrown);  // dark, so that the light small font reads on it
    c.Frame(0, 0, kPageW, kPageH, kDeepBrown, 3);
    c.FillRect(0, 0, 8, kPageH, kNearBlack);
    return Whole(std::move(c));
  }
  struct Mark {
    int w, h;
    Canvas::Pixel colour;
    std::string_view caption;
  };
  constexpr std::array<Mark, 7> kMarks{{{24, 24, kTan, ""},
                                        {24, 24, kTan, ""},
                                        {24, 24, kTan, ""},
                                        {30, 40, kGreen, "Adv"},
                                        {30, 40, kRed, "Cmb"},
                                        {30, 34, kBlue, "X"},
                                        {24, 50, kOchre, ""}}};
  const Mark& mark = kMarks[frame % kMarks.size()];
  Canvas c(mark.w, mark.h, mark.colour);
  c.Frame(0, 0, mark.w, mark.h, kNearBlack);
  if (!mark.caption.empty()) c.TextCentred(1, 1, mark.w - 2, 14, mark.caption, kWhite, 8, true);
  return Whole(std::move(c));
}

Sprite PaintTradingPost(const SpriteFileSpec& file, int frame) {
  // 0 the arrow, 1 the track, 2 the thumb, 3 to 6 minus and plus, 7 to 13 the resource cells, 14 the selection,
  // 15 and 16 the trade button, 17 and 18 the exit.
  const bool evil = Paint::isEvil(file);
  switch (frame) {
    case 0: {
      Canvas c(40, 20);
      Paint::Arrow(c, 20, 10, 34, 2, kGold);
      return Whole(std::move(c));
    }
    case 1: {
      // As wide as the message text: the minus and plus buttons sit at its ends.
      Canvas c(245, 16);
      c.FillRect(22, 3, 196, 12, kNearBlack);
      c.Frame(22, 3, 196, 12, kTan);
      return Whole(std::move(c));
    }
    case 2: {
      Canvas c(8, 10, kGold);
      c.Frame(0, 0, 8, 10, kNearBlack);
      return Whole(std::move(c));
    }
    case 3:
    case 4:
    case 5:
    case 6: {
      // Left and right arrows: the market's minus and plus, the small screens' previous and next.
      constexpr int kArrowW = 18, kArrowH = 16;
      const bool pressed = frame == 4 || frame == 6;
      Canvas c(kArrowW, kArrowH);
      Paint::Button(c, 0, 0, kArrowW, kArrowH, "", pressed, evil);
      const int cx = kArrowW / 2, cy = kArrowH / 2;
      if (frame <= 4)
        c.Triangle(cx + 4, cy - 5, cx + 4, cy + 5, cx - 4, cy, kWhite);
      else
        c.Triangle(cx - 4, cy - 5, cx - 4, cy + 5, cx + 4, cy, kWhite);
      return Whole(std::move(c));
    }
    case 14: {
      Canvas c(38, 38);
      c.Frame(0, 0, 38, 38, kYellow, 2);
      return Whole(std::move(c));
    }
    case 15:
    case 16:
      return ButtonSprite(file, 80, 22, "Trade", frame == 16);
    case 17:
    case 18:
      return ButtonSprite(file, 96, 25, "Exit", frame == 18);
    default: {
      constexpr int kFirstCell = 7;
      Canvas c(34, 34, kNearBlack);
      c.Frame(0, 0, 34, 34, evil ? kSlate : kTan);
      c.Disc(17, 11, 8, Paint::ResourceInk(frame - kFirstCell));
      return Whole(std::move(c));
    }
  }
}

Sprite PaintEffectIcon(const SpriteFileSpec& file, int frame) {
  // A spell's lasting effect: helpful ones on green, harmful on red, each with a sign of its own. Frames: haste,
  // slow, blind, bless, curse, berserker, paralyze, hypnotize, dragon slayer, blood lust, shield, stone,
  // anti-magic, stoneskin, steelskin. Low enough that the troop window's row of them ends where its buttons begin.
  enum Sign { kFast, kSnail, kEye, kPlus, kMinus, kCross, kBars, kRings, kTooth, kDrop, kGuard, kBlock, kBan, kSkin };
  // clang-format off
  static constexpr struct { bool helps; Sign sign; Canvas::Pixel ink; } kEffects[] = {
      {true,  kFast,  kYellow}, {false, kSnail, kTan},    {false, kEye,   kParchment}, {true,  kPlus,  kGold},
      {false, kMinus, kBlack},  {false, kCross, kFire},   {false, kBars,  kParchment}, {false, kRings, kLilac},
      {true,  kTooth, kFire},   {true,  kDrop,  kDarkRed}, {true,  kGuard, kBlue},     {false, kBlock, kGrey},
      {true,  kBan,   kCyan},   {true,  kSkin,  kGrey},   {true,  kSkin,  kSilver},
  };
  // clang-format on
  const auto& effect = kEffects[static_cast<size_t>(std::clamp(frame, 0, static_cast<int>(std::size(kEffects)) - 1))];
  const int w = file.width, h = file.height, cx = w / 2, cy = h / 2;
  Canvas c(w, h, effect.helps ? kDarkGreen : kCrimson);
  c.Frame(0, 0, w, h, kNearBlack);
  const Canvas::Pixel ink = effect.ink;
  switch (effect.sign) {
    case kFast:
      c.Triangle(cx - 6, cy - 4, cx - 6, cy + 4, cx - 1, cy, ink);
      c.Triangle(cx, cy - 4, cx, cy + 4, cx + 5, cy, ink);
      break;
    case kSnail:
      c.Ellipse(cx, cy + 1, 5, 3, ink);
      break;
    case kEye:
      c.Ellipse(cx, cy, 6, 3, ink);
      c.Line(cx - 6, cy + 4, cx + 6, cy - 4, kBlack);
      break;
    case kPlus:
      c.FillRect(cx - 5, cy - 1, 11, 3, ink);
      c.FillRect(cx - 1, cy - 4, 3, 9, ink);
      break;
    case kMinus:
      c.FillRect(cx - 5, cy - 1, 11, 3, ink);
      break;
    case kCross:
      c.Line(cx - 4, cy - 4, cx + 4, cy + 4, ink, 2);
      c.Line(cx - 4, cy + 4, cx + 4, cy - 4, ink, 2);
      break;
    case kBars:
      c.FillRect(cx - 4, cy - 4, 3, 9, ink);
      c.FillRect(cx + 2, cy - 4, 3, 9, ink);
      break;
    case kRings:
      c.Disc(cx, cy, 4, ink);
      c.Disc(cx, cy, 2, kCrimson);
      break;
    case kTooth:
      c.Triangle(cx - 4, cy - 4, cx + 4, cy - 4, cx, cy + 4, ink);
      break;
    case kDrop:
      c.Disc(cx, cy + 1, 3, ink);
      c.Triangle(cx - 3, cy, cx + 3, cy, cx, cy - 5, ink);
      break;
    case kGuard:
      c.FillRect(cx - 4, cy - 4, 9, 5, ink);
      c.Triangle(cx - 4, cy + 1, cx + 4, cy + 1, cx, cy + 5, ink);
      break;
    case kBlock:
      c.FillRect(cx - 5, cy - 3, 11, 7, ink);
      break;
    case kBan:
      c.Disc(cx, cy, 5, ink);
      c.Disc(cx, cy, 3, kDarkGreen);
      c.Line(cx - 3, cy + 3, cx + 3, cy - 3, ink, 2);
      break;
    case kSkin:
      c.Frame(cx - 5, cy - 4, 11, 9, ink, 2);
      break;
  }
  return Whole(std::move(c));
}

Sprite PaintLuckMorale(const SpriteFileSpec&, int frame) {
  // Luck bad, good, neutral (0 to 2), then morale the same (3 to 5).
  constexpr std::array<Canvas::Pixel, 3> kInks{kRed, kGreen, kGrey};
  Canvas c(12, 14, kInks[frame % 3]);
  c.Frame(0, 0, 12, 14, kNearBlack);
  c.TextCentred(0, 0, 12, 14, frame < 3 ? "L" : "M", kWhite, 8, true);
  return Whole(std::move(c));
}

}  // namespace SampleData

namespace SampleData {
Sprite PaintCellFrame(const SpriteFileSpec& file, int) {
  // A sunken field with a thin rim: its middle thirds repeat evenly when stretched.
  Canvas c(file.width, file.height, kDeepBrown);
  c.Frame(0, 0, file.width, file.height, kNearBlack, 2);
  c.Frame(2, 2, file.width - 4, file.height - 4, kTan);
  return Whole(std::move(c));
}
}  // namespace SampleData

namespace SampleData {

Sprite PaintBattleSettingsParts(const SpriteFileSpec& file, int frame) {
  // The speed pictures slow, normal and fast (0 to 2), filling the panel above the toggles, and the three toggle
  // buttons (8 to 13), released and pressed, side by side under it.
  constexpr int kSpeedWidth = 240, kSpeedHeight = 100, kToggleSize = 72;
  constexpr std::array<std::string_view, 3> kSpeeds{"Slow", "Normal", "Fast"};
  constexpr std::array<std::string_view, 3> kToggles{"Grid", "Moves", "Cursor"};
  if (frame < 3) {
    Canvas c(kSpeedWidth, kSpeedHeight, kDeepBrown);
    c.Frame(0, 0, kSpeedWidth, kSpeedHeight, kTan, 2);
    const int bars = frame + 1;
    for (int bar = 0; bar < bars; ++bar) c.FillRect(70 + bar * 36, 20, 24, 40, kGold);
    c.TextCentred(0, 62, kSpeedWidth, 14, kSpeeds[frame], kParchment, 9);
    return Whole(std::move(c));
  }
  if (frame >= 8 && frame < 14)
    return ButtonSprite(file, kToggleSize, kToggleSize, kToggles[(frame - 8) / 2], frame % 2 == 1);
  return PaintToken(file, frame);
}

Sprite PaintCommanderOptionsParts(const SpriteFileSpec& file, int frame) {
  // The commander's figures lie on a panel of the side's colour (1 to 6), under the window's title; the cast,
  // retreat, surrender and cancel buttons (9 to 16), released and pressed, fill the bottom row.
  constexpr int kPanelWidth = 114, kPanelHeight = 100, kButtonWidth = 55, kButtonHeight = 36;
  constexpr std::array<std::string_view, 4> kCaptions{"Cast", "Retreat", "Surrender", "Cancel"};
  if (frame >= 1 && frame <= 6) {
    Canvas c(kPanelWidth, kPanelHeight, kNearBlack);
    c.Frame(0, 0, kPanelWidth, kPanelHeight, Paint::PlayerInk(frame - 1), 3);
    return Whole(std::move(c));
  }
  if (frame >= 9 && frame <= 16)
    return ButtonSprite(file, kButtonWidth, kButtonHeight, kCaptions[(frame - 9) / 2], frame % 2 == 0);
  return PaintToken(file, frame);
}

Sprite PaintBattleResultPicture(const SpriteFileSpec& file, int frame) {
  // The scene (0) fills the window's top between its borders; every later frame is a burst that grows inside it,
  // placed by its offset from the scene's corner.
  constexpr int kSceneWidth = 226, kSceneHeight = 130, kBurst = 44;
  const Canvas::Pixel ink = Paint::HashColour(file.name);
  if (frame == 0) {
    Canvas c(kSceneWidth, kSceneHeight, kDeepNavy);
    c.FillRect(0, kSceneHeight * 2 / 3, kSceneWidth, kSceneHeight / 3, kForest);
    c.Frame(0, 0, kSceneWidth, kSceneHeight, kTan, 2);
    return Whole(std::move(c));
  }
  Canvas c(kBurst, kBurst);
  const int r = 4 + (frame % 9) * 2;
  c.Disc(kBurst / 2, kBurst / 2, r, ink);
  if (r > 6) c.Disc(kBurst / 2, kBurst / 2, r - 3, frame % 2 ? kWhite : Canvas::kShadow);
  return {std::move(c), static_cast<int16_t>((kSceneWidth - kBurst) / 2), static_cast<int16_t>(40)};
}
}  // namespace SampleData
