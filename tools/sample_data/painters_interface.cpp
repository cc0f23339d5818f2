#include <algorithm>
#include <array>
#include <string>

#include "font_sprites.h"
#include "painters.h"
#include "palette_index.h"

namespace SampleData {

namespace {

using namespace Colour;

// The two interface themes: brown wood and parchment, or the slate of the evil one.
struct Theme {
  Canvas::Pixel face, texture, light, dark, rim, text;
};
// clang-format off
constexpr Theme kGood = {kDeepBrown, kDarkBrown, kTan, kNearBlack, kOchre, kWhite};
constexpr Theme kEvil = {kNearBlack, kCharcoal, kSlate, kBlack, kDarkRed, kWhite};
constexpr Theme kButtonGood = {kLeather, kBrown, kParchment, kDeepBrown, kNearBlack, kWhite};
constexpr Theme kButtonEvil = {kDarkSlate, kCharcoal, kSlate, kBlack, kNearBlack, kWhite};
// clang-format on

const Theme& ThemeOf(bool evil) { return evil ? kEvil : kGood; }

Sprite Whole(Canvas c) { return {std::move(c), 0, 0}; }

}  // namespace

namespace Paint {

bool isEvil(const SpriteFileSpec& file) {
  // The evil twins of the interface files, and the evil views of the world.
  // clang-format off
  static constexpr std::string_view kEvil[] = {
      "ADVBORDE", "ADVEBTNS", "APANBKGE", "APANELE",  "BUYBUILE", "CAMPBKGE", "CAMPXTRE", "CPANBKGE",
      "CPANELE",  "CSPANBKE", "CSPANBTE", "ECPANEL",  "ESCROLL",  "ESPANBKG", "ESPANBTN", "ESPANEL",
      "HEROEXTE", "HEROLOGE", "LGNDXTRE", "LOCATORE", "SCROLLE",  "SPANBKGE", "SPANBTNE", "STONBAKE",
      "SUNMOONE", "SURDRBKE", "SURRENDE", "SYSTEME",  "TRADPOSE", "VGENBKGE", "VIEWARME", "WINCMBBE",
      "WINLOSEE",
  };
  // clang-format on
  return file.name.starts_with("EVIW") || std::find(std::begin(kEvil), std::end(kEvil), file.name) != std::end(kEvil);
}

Canvas::Pixel HashColour(std::string_view name, uint32_t salt) {
  static constexpr std::array<Canvas::Pixel, 12> kTokens = {kBlue, kGreen, kRed,     kViolet,    kTeal,   kOchre,
                                                            kRust, kNavy,  kCrimson, kDarkGreen, kPurple, kUmber};
  return kTokens[NameHash(name, salt) % kTokens.size()];
}

Canvas::Pixel PlayerInk(int colour) {
  static constexpr Canvas::Pixel kInks[] = {kBlue, kGreen, kRed, kYellow, kOrange, kPurple};
  return kInks[std::clamp(colour, 0, static_cast<int>(std::size(kInks)) - 1)];
}

void Panel(Canvas& c, int x, int y, int w, int h, bool evil) {
  const Theme& t = ThemeOf(evil);
  c.FillRect(x, y, w, h, t.face);
  // Grain lines with a few gaps: texture that stays cheap to store.
  for (int yy = y + 6; yy < y + h - 4; yy += 9) {
    const int gap = static_cast<int>(NameHash("grain", yy) % std::max(w, 1));
    c.FillRect(x + 3, yy, w - 6, 1, t.texture);
    c.FillRect(x + gap, yy, 12, 1, t.face);
  }
  c.Frame(x, y, w, h, t.dark);
  c.Frame(x + 1, y + 1, w - 2, h - 2, t.rim);
  c.Frame(x + 2, y + 2, w - 4, h - 4, t.light);
}

void Button(Canvas& c, int x, int y, int w, int h, std::string_view caption, bool pressed, bool evil) {
  const Theme& t = evil ? kButtonEvil : kButtonGood;
  c.FillRect(x, y, w, h, t.rim);
  c.Bevel(x + 1, y + 1, w - 2, h - 2, pressed ? t.texture : t.face, t.light, t.dark, pressed);
  Caption(c, x, y, w, h, caption, pressed, evil);
}

void Caption(Canvas& c, int x, int y, int w, int h, std::string_view caption, bool pressed, bool evil) {
  if (caption.empty()) return;
  const Theme& t = evil ? kButtonEvil : kButtonGood;
  const int shift = pressed ? 1 : 0;
  const int size = std::clamp(h / 2, 8, 15);
  c.TextCentred(x + 3 + shift, y + 1 + shift, w - 6, h - 2, caption, kBlack, size, true);
  c.TextCentred(x + 2 + shift, y + shift, w - 6, h - 2, caption, pressed ? kSilver : t.text, size, true);
}

void Token(Canvas& c, Canvas::Pixel colour, std::string_view caption, int number) {
  const int w = c.Width(), h = c.Height();
  c.FillRect(1, 0, w - 2, h, colour);
  c.FillRect(0, 1, w, h - 2, colour);
  c.Frame(1, 1, w - 2, h - 2, kWhite);
  if (w < 10 || h < 10) return;
  const int size = std::clamp(std::min(h / 3, w / 4), 7, 14);
  const int caption_h = number >= 0 ? h * 2 / 3 : h;
  c.TextCentred(2, 1, w - 4, caption_h, caption, kWhite, size, true);
  if (number >= 0 && h >= 24)
    c.TextCentred(2, h / 2, w - 4, h / 2, std::to_string(number), kCream, std::max(7, size - 2));
}

void Arrow(Canvas& c, int cx, int cy, int length, int direction, Canvas::Pixel colour) {
  static constexpr int kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  static constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
  const int d = ((direction % 8) + 8) % 8;
  const int half = length / 2;
  const int tx = cx + kDx[d] * half, ty = cy + kDy[d] * half;
  c.Line(cx - kDx[d] * half, cy - kDy[d] * half, tx, ty, colour, 3);
  // The head: two strokes back from the tip, at 45 degrees either side.
  const int l = (d + 3) % 8, r = (d + 5) % 8;
  const int head = std::max(3, length / 3);
  c.Line(tx, ty, tx + kDx[l] * head, ty + kDy[l] * head, colour, 3);
  c.Line(tx, ty, tx + kDx[r] * head, ty + kDy[r] * head, colour, 3);
}

}  // namespace Paint

Sprite PaintNormalFont(const SpriteFileSpec&, int frame) {
  return Whole(PaintGlyph(FontKind::kNormal, static_cast<unsigned char>(0x20 + frame)));
}

Sprite PaintSmallFont(const SpriteFileSpec&, int frame) {
  return Whole(PaintGlyph(FontKind::kSmall, static_cast<unsigned char>(0x20 + frame)));
}

Sprite PaintScreen(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  Paint::Panel(c, 0, 0, file.width, file.height, Paint::isEvil(file));
  c.Frame(12, 12, file.width - 24, file.height - 24, ThemeOf(Paint::isEvil(file)).rim, 2);
  // The game writes its own titles over these screens: only a caption of the catalogue is painted in.
  if (file.caption == "Tarvex") {
    // The title sits left of the menus' buttons and of the scenario set-up's panel, which starts at x 204, below
    // the banner and below the top centre quarter that the small screen shows around its menu, where any letters
    // would be cut.
    constexpr int kTitleLeft = 14, kTitleWidth = 186, kTitleTop = 340;
    c.TextCentred(kTitleLeft + 3, kTitleTop + 3, kTitleWidth, 90, "TARVEX", kBlack, 64, true);
    c.TextCentred(kTitleLeft, kTitleTop, kTitleWidth, 90, "TARVEX", kGold, 64, true);
    c.TextCentred(kTitleLeft, kTitleTop + 72, kTitleWidth, 30, "a game of strategy", kParchment, 18);
  } else if (frame == 0 && !file.caption.empty()) {
    c.TextCentred(0, 2, file.width, 12, CaptionOf(file, frame), ThemeOf(Paint::isEvil(file)).light, 9);
  }
  return Whole(std::move(c));
}

Sprite PaintPanel(const SpriteFileSpec& file, int) {
  const int w = file.width ? file.width : 200, h = file.height ? file.height : 120;
  Canvas c(w, h);
  Paint::Panel(c, 0, 0, w, h, Paint::isEvil(file));
  return Whole(std::move(c));
}

Sprite PaintPopup(const SpriteFileSpec& file, int) {
  // The game places the popups and their contents as if a shadow lay along their left and bottom edges, and the
  // small screen's menus cut part of it away: the panel's rim stays clear of it.
  constexpr int kShadow = 16;
  Canvas c(file.width, file.height, Canvas::kShadow);
  c.FillRect(0, 0, kShadow, kShadow, Canvas::kClear);
  c.FillRect(file.width - kShadow, file.height - kShadow, kShadow, kShadow, Canvas::kClear);
  Paint::Panel(c, kShadow, 0, file.width - kShadow, file.height - kShadow, Paint::isEvil(file));
  return Whole(std::move(c));
}

Sprite PaintBuildingPicture(const SpriteFileSpec& file, int frame) {
  // A building of the build screens under a strip of sky: its shape and colours vary with the frame, its name
  // is written below the picture by the game. The captain's quarters (CSTLCAP*) are a tower.
  const int w = file.width, h = file.height;
  const bool tower = file.name.starts_with("CSTLCAP");
  Canvas c(w, h, kSky);
  c.FillRect(0, h * 2 / 3, w, h - h * 2 / 3, kGrass);
  const auto salt = static_cast<uint32_t>(frame);
  const Canvas::Pixel wall = Paint::HashColour(file.name, salt);
  const Canvas::Pixel roof = Paint::HashColour("roof", salt);
  const int body_w = tower ? w / 3 : w / 3 + static_cast<int>(salt * 7 % static_cast<uint32_t>(w / 3));
  const int body_h = tower ? h * 3 / 5 : h / 3 + static_cast<int>(salt * 5 % static_cast<uint32_t>(h / 4));
  const int x = (w - body_w) / 2, y = h * 5 / 6 - body_h;
  c.FillRect(x, y, body_w, body_h, wall);
  c.Frame(x, y, body_w, body_h, kNearBlack);
  c.Triangle(x - 3, y, x + body_w + 3, y, x + body_w / 2, y - body_h / 2, roof);
  c.FillRect(x + body_w / 2 - 3, y + body_h - 9, 7, 9, kNearBlack);
  c.Frame(0, 0, w, h, kNearBlack);
  return Whole(std::move(c));
}

Sprite PaintSystemPictures(const SpriteFileSpec& file, int frame) {
  // The system options' pictures: sound off and on (0, 1), music off and on (2, 3), four speeds from slow
  // to fast (4 to 7), a speed that is off (9), the good and the evil interface (16, 17).
  constexpr int kSoundOn = 1, kMusicOff = 2, kMusicOn = 3, kSlowest = 4, kFastest = 7, kSpeedOff = 9;
  constexpr int kGoodLook = 16, kEvilLook = 17;
  const int w = file.width, h = file.height;
  Canvas c(w, h);
  Paint::Panel(c, 0, 0, w, h, false);
  auto cross = [&c, w, h] {
    c.Line(12, 12, w - 13, h - 13, kRed, 3);
    c.Line(w - 13, 12, 12, h - 13, kRed, 3);
  };
  if (frame <= kSoundOn) {
    c.FillRect(14, 26, 10, 12, kSilver);
    c.Triangle(24, 26, 24, 37, 36, 16, kSilver);
    c.Triangle(24, 37, 36, 47, 36, 16, kSilver);
    if (frame == kSoundOn) {
      c.Line(41, 24, 44, 32, kGold, 2);
      c.Line(44, 32, 41, 40, kGold, 2);
      c.Line(47, 18, 51, 32, kGold, 2);
      c.Line(51, 32, 47, 46, kGold, 2);
    } else {
      cross();
    }
  } else if (frame <= kMusicOn) {
    c.Ellipse(24, 44, 7, 5, kGold);
    c.Ellipse(44, 40, 7, 5, kGold);
    c.Line(30, 44, 30, 16, kGold, 2);
    c.Line(50, 40, 50, 12, kGold, 2);
    c.Line(30, 16, 50, 12, kGold, 4);
    if (frame == kMusicOff) cross();
  } else if (frame >= kSlowest && frame <= kFastest) {
    const int chevrons = frame - kSlowest + 1;
    const int step = 10, left = (w - chevrons * step - 6) / 2;
    for (int i = 0; i < chevrons; ++i) {
      const int x = left + i * step;
      c.Line(x, 20, x + 10, 32, kGold, 3);
      c.Line(x + 10, 32, x, 44, kGold, 3);
    }
  } else if (frame == kSpeedOff) {
    cross();
  } else if (frame == kGoodLook || frame == kEvilLook) {
    const Canvas::Pixel face = frame == kGoodLook ? kBlue : kDarkRed;
    c.FillRect(18, 14, 28, 20, face);
    c.Triangle(18, 34, 46, 34, 32, 52, face);
    c.Frame(18, 14, 28, 20, frame == kGoodLook ? kSilver : kCharcoal);
  }
  return Whole(std::move(c));
}

Sprite PaintKingdomIcons(const SpriteFileSpec& file, int) {
  // The kingdom page of the status window: castles, towns and gold above their numbers, then the six
  // resources above theirs. The game writes the numbers centred below each icon.
  constexpr int kTopRow = 2, kPotRow = 40, kPotW = 14, kPotH = 10;
  // clang-format off
  constexpr struct { int x; Canvas::Pixel colour; } kPots[] = {
      {9, kBrown}, {31, kSilver}, {54, kDarkGrey}, {78, kYellow}, {102, kCyan}, {124, kRed},
  };
  // clang-format on
  Canvas c(file.width, file.height);
  // A castle: two towers and a wall.
  c.FillRect(12, kTopRow + 8, 17, 12, kSilver);
  c.FillRect(10, kTopRow + 4, 5, 16, kLightGrey);
  c.FillRect(26, kTopRow + 4, 5, 16, kLightGrey);
  c.Triangle(9, kTopRow + 4, 15, kTopRow + 4, 12, kTopRow, kBlue);
  c.Triangle(25, kTopRow + 4, 31, kTopRow + 4, 28, kTopRow, kBlue);
  c.FillRect(18, kTopRow + 13, 5, 7, kNearBlack);
  // A town: a house.
  c.FillRect(65, kTopRow + 10, 14, 10, kTan);
  c.Triangle(63, kTopRow + 10, 81, kTopRow + 10, 72, kTopRow + 3, kRust);
  // Gold: a heap of coins.
  c.Disc(110, kTopRow + 15, 5, kGold);
  c.Disc(122, kTopRow + 15, 5, kGold);
  c.Disc(116, kTopRow + 9, 5, kYellow);
  for (const auto& pot : kPots) c.Ellipse(pot.x, kPotRow + kPotH / 2, kPotW / 2, kPotH / 2, pot.colour);
  c.DropShadow();
  return Whole(std::move(c));
}

Sprite PaintTavernWindow(const SpriteFileSpec& file, int frame) {
  // The frame (0), the room inside it 3 pixels in (1), then a barkeep who walks along the counter.
  constexpr int kInset = 3;
  if (frame == 0) {
    Canvas c(file.width, file.height);
    Paint::Panel(c, 0, 0, file.width, file.height, false);
    return Whole(std::move(c));
  }
  if (frame == 1) {
    Canvas c(file.width - 2 * kInset, file.height - 2 * kInset, kDeepBrown);
    c.FillRect(0, c.Height() - 24, c.Width(), 24, kOchre);
    c.Frame(0, 0, c.Width(), c.Height(), kDarkBrown);
    return Whole(std::move(c));
  }
  Canvas c(14, 30);
  c.Disc(7, 6, 5, kTan);
  c.FillRect(2, 12, 10, 18, kRust);
  const int step = (frame - 2) % 10;
  const int x = 10 + (step < 5 ? step : 10 - step) * 18;
  return {std::move(c), static_cast<int16_t>(x), static_cast<int16_t>(file.height - 2 * kInset - 54)};
}

Sprite PaintEditorButtons(const SpriteFileSpec& file, int frame) {
  // Frame 32 is the blank key of the on-screen keyboard: rounded caps left and right, a plain middle.
  constexpr int kKeyFrame = 32, kKey = 16;
  if (frame != kKeyFrame) return PaintToken(file, frame);
  Canvas c(kKey, kKey, kDarkBrown);
  c.Frame(0, 0, kKey, kKey, kTan);
  return Whole(std::move(c));
}

namespace {

// The small icons of the map lists, 18 pixels square: the number of kingdoms (from 19), the map size (26 to
// 29), the victory condition (from 30, which also stands for a map of another size) and the loss condition
// (from 36). Victories have a gold rim, losses a red one.
Canvas MapListIcon(int frame) {
  constexpr int kIcon = 18, kPlayers = 19, kSizes = 26, kVictories = 30, kLosses = 36;
  constexpr std::string_view kSizeNames[] = {"S", "M", "L", "XL"};
  const bool loss = frame >= kLosses;
  const bool condition = frame >= kVictories;
  Canvas c(kIcon, kIcon, kNearBlack);
  c.Frame(0, 0, kIcon, kIcon, !condition ? kTan : loss ? kRed : kGold);
  auto figure = [&c](int x, Canvas::Pixel colour) {
    c.Disc(x, 5, 2, colour);
    c.FillRect(x - 2, 8, 5, 6, colour);
  };
  auto tower = [&c](Canvas::Pixel roof) {
    c.FillRect(5, 7, 8, 8, kSilver);
    c.Triangle(4, 7, 13, 7, 9, 2, roof);
  };
  if (frame < kSizes) {
    // The kingdoms as the pips of a die, one in each player's colour: the compact town screens show the same
    // frames as their six buttons, where a digit would read as a count of something.
    constexpr int kLow = 4, kMid = 9, kHigh = 13;
    struct Pip {
      int x, y;
    };
    // clang-format off
    constexpr Pip kPips[6][6] = {
        {{kMid, kMid}},
        {{kLow, kLow}, {kHigh, kHigh}},
        {{kLow, kLow}, {kMid, kMid}, {kHigh, kHigh}},
        {{kLow, kLow}, {kHigh, kLow}, {kLow, kHigh}, {kHigh, kHigh}},
        {{kLow, kLow}, {kHigh, kLow}, {kMid, kMid}, {kLow, kHigh}, {kHigh, kHigh}},
        {{kLow, kLow}, {kHigh, kLow}, {kLow, kMid}, {kHigh, kMid}, {kLow, kHigh}, {kHigh, kHigh}},
    };
    // clang-format on
    const int kingdoms = std::clamp(frame - kPlayers, 0, 6);
    for (int i = 0; i < kingdoms; ++i)
      c.Disc(kPips[kingdoms - 1][i].x, kPips[kingdoms - 1][i].y, 2, Paint::PlayerInk(i));
  } else if (frame < kVictories) {
    c.TextCentred(1, 3, kIcon - 2, 12, kSizeNames[frame - kSizes], kGold, 9, true);
  } else {
    switch (loss ? frame - kLosses : frame - kVictories) {
      case 0:  // everything: crossed swords, hilts down
        c.Line(4, 3, 13, 12, kSilver, 2);
        c.Line(13, 3, 4, 12, kSilver, 2);
        c.Line(2, 11, 6, 15, kGold, 2);
        c.Line(15, 11, 11, 15, kGold, 2);
        break;
      case 1:  // a town
        tower(loss ? kRed : kBlue);
        break;
      case 2:  // a hero
        figure(9, loss ? kRed : kBlue);
        break;
      case 3:  // an artifact, or for a loss the time running out
        if (loss) {
          c.Triangle(5, 3, 12, 3, 9, 9, kSand);
          c.Triangle(5, 14, 12, 14, 9, 8, kSand);
        } else {
          c.Triangle(9, 3, 14, 9, 9, 14, kCyan);
          c.Triangle(9, 3, 4, 9, 9, 14, kCyan);
        }
        break;
      case 4:  // one side against the other: two flags
        c.FillRect(4, 4, 5, 4, kBlue);
        c.FillRect(10, 8, 5, 4, kRed);
        c.Line(4, 4, 4, 14, kTan);
        c.Line(14, 8, 14, 14, kTan);
        break;
      default:  // gold
        c.Disc(9, 9, 5, kGold);
        c.Disc(9, 9, 2, kOchre);
        break;
    }
  }
  return c;
}

}  // namespace

Sprite PaintRequests(const SpriteFileSpec& file, int frame) {
  // The map lists' OK, page and filter buttons, then the small map icons (players, size, victory, loss).
  constexpr int kOkLast = 2, kPageFirst = 5, kPageLast = 8, kFilterFirst = 9, kFilterLast = 18, kIconFirst = 19;
  constexpr int kIconLast = 39, kPage = 16, kFilterW = 58, kFilterH = 20, kOkW = 96, kOkH = 25;
  constexpr std::string_view kFilterNames[] = {"S", "M", "L", "XL", "All"};
  const bool pressed = frame % 2 == 0;
  if (frame >= 1 && frame <= kOkLast) {
    Canvas c(kOkW, kOkH);
    Paint::Button(c, 0, 0, kOkW, kOkH, "OK", pressed, false);
    return Whole(std::move(c));
  }
  if (frame >= kPageFirst && frame <= kPageLast) {
    Canvas c(kPage, kPage);
    Paint::Button(c, 0, 0, kPage, kPage, "", frame % 2 == 0, false);
    const int cx = kPage / 2;
    if (frame < kPageFirst + 2)
      c.Triangle(cx - 5, 11, cx + 5, 11, cx, 4, kWhite);
    else
      c.Triangle(cx - 5, 5, cx + 5, 5, cx, 12, kWhite);
    return Whole(std::move(c));
  }
  if (frame >= kFilterFirst && frame <= kFilterLast) {
    Canvas c(kFilterW, kFilterH);
    Paint::Button(c, 0, 0, kFilterW, kFilterH, kFilterNames[(frame - kFilterFirst) / 2], pressed, false);
    return Whole(std::move(c));
  }
  if (frame >= kIconFirst && frame <= kIconLast) return Whole(MapListIcon(frame));
  return PaintToken(file, frame);
}

Sprite PaintCellWindow(const SpriteFileSpec& file, int frame) {
  // Frame 1 is the empty check box, also stretched as a small frame; frame 2 the mark drawn into it.
  constexpr int kBox = 20, kMark = 14;
  if (frame == 1) {
    Canvas c(kBox, kBox, kNearBlack);
    c.Frame(0, 0, kBox, kBox, kTan, 2);
    return Whole(std::move(c));
  }
  if (frame == 2) {
    Canvas c(kMark, kMark);
    c.Line(1, kMark / 2, kMark / 2 - 1, kMark - 2, kOchre, 3);
    c.Line(kMark / 2 - 1, kMark - 2, kMark - 2, 1, kOchre, 3);
    return Whole(std::move(c));
  }
  return PaintToken(file, frame);
}

Sprite PaintAdventureBorder(const SpriteFileSpec& file, int) {
  // The map view (14 x 14 tiles at 16, 16) and the radar stay transparent.
  constexpr int kBorder = 16, kView = 448, kRadarX = 480, kRadarSize = 144;
  Canvas c(file.width, file.height);
  const bool evil = Paint::isEvil(file);
  Paint::Panel(c, 0, 0, file.width, file.height, evil);
  c.FillRect(kBorder, kBorder, kView, kView, Canvas::kClear);
  c.FillRect(kRadarX, kBorder, kRadarSize, kRadarSize, Canvas::kClear);
  c.Frame(kBorder - 2, kBorder - 2, kView + 4, kView + 4, ThemeOf(evil).light, 2);
  c.Frame(kRadarX - 2, kBorder - 2, kRadarSize + 4, kRadarSize + 4, ThemeOf(evil).light, 2);
  return Whole(std::move(c));
}

Sprite PaintButtonPairs(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  Paint::Button(c, 0, 0, file.width, file.height, CaptionOf(file, frame / 2), frame % 2 == 1, Paint::isEvil(file));
  c.DropShadow();
  return Whole(std::move(c));
}

Sprite PaintSmallBar(const SpriteFileSpec& file, int frame) {
  // The status bar of the town screens (0), between the previous-town (1, 2) and next-town (3, 4) arrows; the
  // three fill the bottom row of a 640-pixel screen.
  constexpr int kArrowWidth = 21;
  if (frame == 0) {
    Canvas c(file.width - 2 * kArrowWidth, file.height);
    Paint::Panel(c, 0, 0, c.Width(), c.Height(), false);
    return Whole(std::move(c));
  }
  Canvas c(kArrowWidth, file.height);
  Paint::Button(c, 0, 0, kArrowWidth, file.height, "", frame % 2 == 0, false);
  const int cx = kArrowWidth / 2, cy = file.height / 2;
  if (frame < 3)
    c.Triangle(cx + 3, cy - 5, cx + 3, cy + 5, cx - 4, cy, kWhite);
  else
    c.Triangle(cx - 3, cy - 5, cx - 3, cy + 5, cx + 4, cy, kWhite);
  return Whole(std::move(c));
}

Sprite PaintRecruitButtons(const SpriteFileSpec& file, int frame) {
  // Up and down arrows (0 to 3), Max (4, 5), Cancel (6, 7) and OK (8, 9).
  const bool pressed = frame % 2 == 1;
  if (frame < 4) {
    Canvas c(16, 14);
    Paint::Button(c, 0, 0, 16, 14, "", pressed, false);
    if (frame < 2)
      c.Triangle(4, 9, 11, 9, 8, 3, kWhite);
    else
      c.Triangle(4, 4, 11, 4, 8, 10, kWhite);
    return Whole(std::move(c));
  }
  const bool max = frame < 6;
  Canvas c(max ? 64 : 96, max ? 20 : 25);
  Paint::Button(c, 0, 0, c.Width(), c.Height(), CaptionOf(file, (frame - 4) / 2), pressed, false);
  return Whole(std::move(c));
}

Sprite PaintHighScoreParts(const SpriteFileSpec& file, int frame) {
  constexpr int kExitW = 26, kExitH = 70;
  constexpr int kTitleW = 540, kTitleH = 34;
  if (frame == 6) {
    Canvas c(kTitleW, kTitleH);
    Paint::Panel(c, 0, 0, kTitleW, kTitleH, false);
    c.TextCentred(0, 0, kTitleW, kTitleH, CaptionOf(file, 3), kWhite, 16, true);
    return Whole(std::move(c));
  }
  const bool pressed = frame % 2 == 1;
  if (frame >= 4) {
    Canvas c(kExitW, kExitH);
    Paint::Button(c, 0, 0, kExitW, kExitH, CaptionOf(file, 2), pressed, false);
    return Whole(std::move(c));
  }
  // The campaign switch stands at the left edge as the exit does at the right, clear of the table on the small
  // screen too, where neither is halved; its caption runs up the button as on the spine of a book.
  Canvas line(kExitH, kExitW);
  Paint::Caption(line, 0, 0, kExitH, kExitW, CaptionOf(file, frame / 2), pressed, false);
  Canvas c(kExitW, kExitH);
  Paint::Button(c, 0, 0, kExitW, kExitH, "", pressed, false);
  Canvas upright(kExitW, kExitH);
  for (int y = 0; y < kExitH; ++y)
    for (int x = 0; x < kExitW; ++x) upright.Set(x, y, line.At(kExitH - 1 - y, x));
  c.Paste(upright, 0, 0);
  return Whole(std::move(c));
}

Sprite PaintSystemButtons(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  const bool evil = Paint::isEvil(file);
  if (frame == 0) {
    Paint::Panel(c, 0, 0, file.width, file.height, evil);
    return Whole(std::move(c));
  }
  // Pairs from sprite 1: released on odd sprites, pressed on even ones.
  Paint::Button(c, 0, 0, file.width, file.height, CaptionOf(file, (frame - 1) / 2), frame % 2 == 0, evil);
  return Whole(std::move(c));
}

namespace {

// The pictures of the adventure commands, found by the caption each frame pair has in the catalogue, so that a
// picture follows its command wherever the catalogue puts it. The control panel shows some of them as its toggles
// and the battle halves the end-turn hourglass for its wait button: each must also read right there.
enum class Command { kNextHero, kContinueMovement, kKingdomSummary, kCastSpell, kEndTurn, kAdventure, kFile, kSystem };
// clang-format off
constexpr struct { std::string_view caption; Command command; } kCommands[] = {
    {"Next Hero",         Command::kNextHero},
    {"Continue Movement", Command::kContinueMovement},
    {"Kingdom Summary",   Command::kKingdomSummary},
    {"Cast Spell",        Command::kCastSpell},
    {"End Turn",          Command::kEndTurn},
    {"Adventure Options", Command::kAdventure},
    {"File Options",      Command::kFile},
    {"System Options",    Command::kSystem},
};
// clang-format on

void CommandPicture(Canvas& c, Command command, int cx, int cy) {
  switch (command) {
    case Command::kNextHero:  // a figure
      c.Disc(cx, cy - 8, 4, kParchment);
      c.FillRect(cx - 4, cy - 3, 9, 12, kBlue);
      c.FillRect(cx - 4, cy + 9, 3, 3, kDarkBrown);
      c.FillRect(cx + 2, cy + 9, 3, 3, kDarkBrown);
      break;
    case Command::kContinueMovement:  // footsteps along an arrow
      c.Ellipse(cx - 8, cy + 6, 2, 3, kParchment);
      c.Ellipse(cx - 3, cy + 2, 2, 3, kParchment);
      Paint::Arrow(c, cx + 3, cy - 3, 14, 1, kGold);
      break;
    case Command::kKingdomSummary:  // the kingdom's land with its flag, which also stands for the radar
      c.FillRect(cx - 11, cy - 9, 22, 18, kGrass);
      c.FillRect(cx + 3, cy - 9, 8, 7, kSea);
      c.Frame(cx - 11, cy - 9, 22, 18, kNearBlack);
      c.FillRect(cx - 5, cy - 6, 1, 12, kDarkBrown);
      c.FillRect(cx - 4, cy - 6, 7, 5, kRed);
      break;
    case Command::kCastSpell:  // a wand with a spark at its tip
      c.Line(cx - 9, cy + 9, cx + 3, cy - 3, kTan, 3);
      c.Disc(cx + 6, cy - 6, 3, kGold);
      c.Line(cx + 6, cy - 13, cx + 6, cy + 1, kYellow);
      c.Line(cx - 1, cy - 6, cx + 13, cy - 6, kYellow);
      break;
    case Command::kEndTurn:  // an hourglass
      c.FillRect(cx - 9, cy - 12, 19, 2, kTan);
      c.FillRect(cx - 9, cy + 11, 19, 2, kTan);
      c.Triangle(cx - 8, cy - 10, cx + 8, cy - 10, cx, cy, kSand);
      c.Triangle(cx - 8, cy + 10, cx + 8, cy + 10, cx, cy, kSand);
      break;
    case Command::kAdventure:  // a compass
      c.Disc(cx, cy, 11, kTan);
      c.Disc(cx, cy, 9, kParchment);
      c.Triangle(cx - 3, cy, cx + 3, cy, cx, cy - 9, kRed);
      c.Triangle(cx - 3, cy, cx + 3, cy, cx, cy + 9, kNearBlack);
      break;
    case Command::kFile:  // a page with its corner turned down
      c.FillRect(cx - 8, cy - 11, 14, 23, kParchment);
      c.Triangle(cx + 6, cy - 11, cx + 6, cy - 5, cx + 10, cy - 5, kTan);
      c.FillRect(cx + 6, cy - 5, 4, 17, kParchment);
      for (int row = cy - 5; row < cy + 10; row += 4) c.FillRect(cx - 5, row, 12, 1, kDarkBrown);
      break;
    case Command::kSystem:  // a cog
      c.FillRect(cx - 2, cy - 11, 5, 23, kSilver);
      c.FillRect(cx - 11, cy - 2, 23, 5, kSilver);
      c.Line(cx - 8, cy - 8, cx + 8, cy + 8, kSilver, 4);
      c.Line(cx - 8, cy + 8, cx + 8, cy - 8, kSilver, 4);
      c.Disc(cx, cy, 8, kSilver);
      c.Disc(cx, cy, 3, kDarkGrey);
      break;
  }
}

}  // namespace

Sprite PaintAdventureButtons(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  const bool pressed = frame % 2 == 1;
  Paint::Button(c, 0, 0, file.width, file.height, "", pressed, Paint::isEvil(file));
  const int s = pressed ? 1 : 0;
  const std::string_view caption = CaptionOf(file, frame / 2);
  for (const auto& command : kCommands)
    if (command.caption == caption) CommandPicture(c, command.command, file.width / 2 + s, file.height / 2 + s);
  return Whole(std::move(c));
}

Sprite PaintShingles(const SpriteFileSpec& file, int frame) {
  // Five buttons of four looks: the animation still, released, highlighted, pressed.
  constexpr int kLeft = 440, kTop = 60, kStep = 76;
  const int button = frame / 4, look = frame % 4;
  Canvas c(file.width, file.height);
  const std::string_view caption = CaptionOf(file, button);
  switch (look) {
    case 0:
      Paint::Button(c, 0, 0, file.width, file.height, caption, false, false);
      c.Frame(0, 0, file.width, file.height, kGold, 2 + frame % 3);
      break;
    case 2:
      Paint::Button(c, 0, 0, file.width, file.height, caption, false, false);
      c.Frame(0, 0, file.width, file.height, kYellow, 2);
      break;
    default:
      Paint::Button(c, 0, 0, file.width, file.height, caption, look == 3, false);
  }
  return {std::move(c), static_cast<int16_t>(kLeft), static_cast<int16_t>(kTop + button * kStep)};
}

Sprite PaintShingleAnimation(const SpriteFileSpec& file, int frame) {
  // A banner that waves: the animation runs over sprites 1 to 39.
  Canvas c(file.width, file.height);
  const int sway = (frame % 8) < 4 ? frame % 4 : 4 - frame % 4;
  c.FillRect(8, 0, 4, file.height, kDarkBrown);
  c.FillRect(12, 6 + sway, file.width - 24, file.height / 2, kCrimson);
  c.Triangle(12, 6 + sway + file.height / 2, file.width - 12, 6 + sway + file.height / 2, file.width / 2 + 6,
             file.height - 10 + sway, kCrimson);
  c.TextCentred(12, 6 + sway, file.width - 24, file.height / 2, "T", kGold, 28, true);
  return {std::move(c), 40, 250};
}

Sprite PaintMessageBox(const SpriteFileSpec& file, int frame) {
  // The message box is 306 wide: a top of 100 rows (89 in the evil look), bands of which rows 10 to
  // 19 repeat, and a bottom of 80 rows; the text area starts at (36, 64), or (36, 53).
  constexpr int kHalf = 153, kTop = 100, kTopEvil = 89, kBand = 30, kBottom = 80;
  const bool evil = Paint::isEvil(file);
  const int top_rows = evil ? kTopEvil : kTop;
  const Theme& t = ThemeOf(evil);
  struct Piece {
    int w, h;
    bool top, bottom, left;
  };
  // The standard look draws the right band one pixel left of the left band's end, the evil look
  // right beside it: either way the box stays 306 wide.
  const int band_right = evil ? kHalf : kHalf + 1;
  // clang-format off
  const Piece pieces[7] = {
      {kHalf,      top_rows, true,  false, false},  // 0 top right
      {band_right, kBand,    false, false, false},  // 1 band right
      {kHalf,      kBottom,  false, true,  false},  // 2 bottom right
      {kHalf,      kBand,    false, false, false},  // 3 the text input's field
      {kHalf,      top_rows, true,  false, true},   // 4 top left
      {kHalf,      kBand,    false, false, true},   // 5 band left
      {kHalf,      kBottom,  false, true,  true},   // 6 bottom left
  };
  // clang-format on
  const Piece& p = pieces[std::clamp(frame, 0, 6)];
  constexpr int kField = 3;
  if (frame == kField) {
    Canvas field(p.w, p.h, kNearBlack);
    field.Frame(0, 0, p.w, p.h, t.light);
    return Whole(std::move(field));
  }
  // The standard look draws its top left piece one pixel right of the pieces below it: their rim starts one
  // pixel in, so that the left edge runs straight.
  const int inset = !evil && p.left && !p.top ? 1 : 0;
  Canvas c(p.w, p.h, t.face);
  for (int yy = 5; yy < p.h; yy += 9) c.FillRect(0, yy, p.w, 1, t.texture);
  const int edge_x = p.left ? inset : p.w - 8;
  c.FillRect(0, 0, inset, p.h, Canvas::kClear);
  c.FillRect(edge_x, 0, 8, p.h, t.rim);
  c.FillRect(p.left ? 8 + inset : p.w - 10, 0, 2, p.h, t.light);
  if (p.top) {
    c.FillRect(0, 0, p.w, 8, t.rim);
    c.FillRect(0, 8, p.w, 2, t.light);
  }
  if (p.bottom) {
    c.FillRect(0, p.h - 8, p.w, 8, t.rim);
    c.FillRect(0, p.h - 10, p.w, 2, t.dark);
  }
  return Whole(std::move(c));
}

Sprite PaintFrameSprite(const SpriteFileSpec& file, int) {
  // A 16-pixel border all round, read in pieces by the dialog frames.
  constexpr int kBorder = 16;
  const bool evil = Paint::isEvil(file);
  const Theme& t = ThemeOf(evil);
  Canvas c(file.width, file.height, t.face);
  for (int yy = kBorder + 4; yy < file.height - kBorder; yy += 9)
    c.FillRect(kBorder, yy, file.width - 2 * kBorder, 1, t.texture);
  c.Frame(0, 0, file.width, file.height, t.rim, kBorder);
  c.Frame(0, 0, file.width, file.height, t.dark, 2);
  c.Frame(kBorder - 3, kBorder - 3, file.width - 2 * kBorder + 6, file.height - 2 * kBorder + 6, t.light, 2);
  for (int x = 6; x < file.width - 6; x += 8) c.Disc(x, kBorder / 2, 1, t.light);
  return Whole(std::move(c));
}

Sprite PaintStrip(const SpriteFileSpec& file, int frame) {
  if (frame == 0) {
    Canvas c(file.width, file.height);
    Paint::Panel(c, 0, 0, file.width, file.height, false);
    return Whole(std::move(c));
  }
  // 82 x 93 troop cells: the selection (a frame drawn over the troop), the slot, the empty hero
  // place and the race backgrounds; then the empty guest army over five cells, and the frame
  // around a background 6 pixels inside it.
  constexpr int kCellWidth = 82, kCellHeight = 93, kSelection = 1, kNoGuestArmy = 11, kInset = 6;
  if (frame == kSelection) {
    Canvas c(kCellWidth, kCellHeight);
    c.Frame(0, 0, c.Width(), c.Height(), kYellow, 2);
    return Whole(std::move(c));
  }
  int w = kCellWidth, h = kCellHeight;
  if (frame == kNoGuestArmy) w = 5 * kCellWidth + 4 * 6;
  if (frame > kNoGuestArmy) {
    w += 2 * kInset;
    h += 2 * kInset;
  }
  Canvas c(w, h, kDeepBrown);
  c.Frame(0, 0, c.Width(), c.Height(), kOchre, 2);
  c.Hatch(2, 2, c.Width() - 4, c.Height() - 4, kDarkBrown, 5);
  return Whole(std::move(c));
}

Sprite PaintScrollParts(const SpriteFileSpec& file, int frame) {
  // Up and down arrows (released, pressed), then the thumb and the track.
  constexpr int kThumb = 4;
  Canvas c(frame == kThumb ? file.width - 4 : file.width, frame == kThumb ? file.height - 2 : file.height);
  const bool pressed = frame % 2 == 1;
  Paint::Button(c, 0, 0, c.Width(), c.Height(), "", pressed, Paint::isEvil(file));
  const int cx = c.Width() / 2, cy = c.Height() / 2;
  if (frame < 2)
    c.Triangle(cx - 4, cy + 2, cx + 4, cy + 2, cx, cy - 3, kWhite);
  else if (frame < 4)
    c.Triangle(cx - 4, cy - 2, cx + 4, cy - 2, cx, cy + 3, kWhite);
  else
    c.FillRect(3, cy - 1, c.Width() - 6, 3, kGold);
  return Whole(std::move(c));
}

namespace {
// A button with a gold bar across, the thumb of a splitter.
Sprite Thumb(int w, int h, bool evil) {
  Canvas c(w, h);
  Paint::Button(c, 0, 0, w, h, "", false, evil);
  c.FillRect(3, h / 2 - 1, w - 6, 3, kGold);
  return Whole(std::move(c));
}
}  // namespace

Sprite PaintListBox(const SpriteFileSpec& file, int frame) {
  // Page up and page down, released and pressed; the track's top, middle and bottom, drawn down the list's right
  // side, and the thumb that runs inside it: a dark trough with light sides, where the raised thumb stands out.
  // The frames before the page buttons keep the scroll parts.
  struct Layout {
    std::string_view file;
    int up, top_h, middle_h, bottom_h;
  };
  // The settings list's bottom piece ends where its page-down button begins.
  // clang-format off
  static constexpr Layout kLayouts[] = {
      // file      up  top middle bottom
      {"LISTBOX",   3,  18,  19,  18},
      {"LISTBOXS",  3,  18,  19,  18},
      {"DROPLISL",  6,  10,  19,  13},
      {"DROPLIST",  6,  10,  19,  13},
  };
  // clang-format on
  constexpr int kButton = 20, kTrackW = 20, kThumbW = 12, kThumbH = 16, kSide = 2;
  const Layout* layout = std::ranges::find(kLayouts, file.name, &Layout::file);
  if (layout == std::end(kLayouts)) layout = &kLayouts[0];
  const int down = layout->up + 2, track_top = layout->up + 4, track_middle = track_top + 1,
            track_bottom = track_top + 2, thumb = track_top + 3;
  const bool evil = Paint::isEvil(file);
  if (frame >= layout->up && frame < track_top) {
    Canvas c(kButton, kButton);
    Paint::Button(c, 0, 0, kButton, kButton, "", (frame - layout->up) % 2 == 1, evil);
    const int cx = kButton / 2, cy = kButton / 2;
    if (frame < down)
      c.Triangle(cx - 5, cy + 3, cx + 5, cy + 3, cx, cy - 4, kWhite);
    else
      c.Triangle(cx - 5, cy - 3, cx + 5, cy - 3, cx, cy + 4, kWhite);
    return Whole(std::move(c));
  }
  if (frame >= track_top && frame <= track_bottom) {
    const int h = frame == track_middle ? layout->middle_h : frame == track_top ? layout->top_h : layout->bottom_h;
    Canvas c(kTrackW, h, kNearBlack);
    c.FillRect(0, 0, kSide, h, kTan);
    c.FillRect(kTrackW - kSide, 0, kSide, h, kTan);
    if (frame == track_top) c.FillRect(0, 0, kTrackW, kSide, kTan);
    if (frame == track_bottom) c.FillRect(0, h - kSide, kTrackW, kSide, kTan);
    return Whole(std::move(c));
  }
  if (frame == thumb) return Thumb(kThumbW, kThumbH, evil);
  return PaintScrollParts(file, frame);
}

Sprite PaintMapListScroll(const SpriteFileSpec& file, int frame) {
  // Frame 3 is the thumb of the map and file lists, 12 wide like their tracks.
  constexpr int kThumbFrame = 3, kThumbW = 12, kThumbH = 16;
  if (frame == kThumbFrame) return Thumb(kThumbW, kThumbH, Paint::isEvil(file));
  return PaintScrollParts(file, frame);
}

Sprite PaintGauge(const SpriteFileSpec& file, int frame) {
  // Frame n fills n of 25 steps of the 22-pixel bar beside a hero's icon; the
  // y offset puts the bar's foot on the icon's bottom.
  constexpr int kBar = 22, kSteps = 25;
  const int filled = std::max(1, kBar * std::min(frame, kSteps) / kSteps);
  Canvas c(file.width, filled, frame == 0 ? kNearBlack : file.name == "MANA" ? kCornflower : kLeaf);
  return {std::move(c), 0, static_cast<int16_t>(kBar - filled)};
}

Sprite PaintLocators(const SpriteFileSpec& file, int frame) {
  // Icons of the kingdom's towns: 9 to 14 castles, 15 to 20 towns by race; 1 an
  // empty slot; 24 the mark of a town that has built today.
  constexpr int kW = 46, kH = 22;
  constexpr int kCastles = 9, kTowns = 15, kBuiltToday = 24;
  if (frame == kBuiltToday) {
    Canvas c(6, 6, kGold);
    c.Frame(0, 0, 6, 6, kBlack);
    return Whole(std::move(c));
  }
  Canvas c(kW, kH, kNearBlack);
  c.Frame(0, 0, kW, kH, ThemeOf(Paint::isEvil(file)).rim);
  if (frame >= kCastles && frame < kTowns + 6) {
    static constexpr Canvas::Pixel kRaceColours[] = {kBlue, kRust, kGreen, kDarkRed, kViolet, kCharcoal};
    const bool castle = frame < kTowns;
    const int race = (frame - kCastles) % 6;
    c.FillRect(1, 1, kW - 2, kH - 2, kRaceColours[race]);
    if (castle) {
      c.FillRect(14, 6, 18, 14, kSilver);
      for (int x = 14; x < 32; x += 5) c.FillRect(x, 3, 3, 3, kSilver);
    } else {
      c.FillRect(16, 10, 14, 10, kTan);
      c.Triangle(14, 10, 32, 10, 23, 3, kRed);
    }
  }
  return Whole(std::move(c));
}

namespace {

// The plain pointer: an arrow with its tip at the hot spot (0, 0).
void Pointer(Canvas& c, Canvas::Pixel colour) {
  c.Triangle(0, 0, 0, 16, 11, 11, kBlack);
  c.Triangle(1, 2, 1, 13, 8, 10, colour);
  c.Line(4, 10, 8, 18, kBlack, 3);
  c.Line(4, 10, 8, 17, colour, 1);
}

// The number of days to a destination, under a cursor's mark.
void Days(Canvas& c, int days) {
  if (days > 1) c.Text(20, 17, days >= 4 ? "4+" : std::to_string(days), kYellow, 10, true);
}

}  // namespace

Sprite PaintAdventureCursor(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  // The six map actions repeat for 1, 2, 3 and 4 or more days.
  auto action = [&](int kind, int days) {
    switch (kind) {
      case 0:  // move: a horse shoe at the hot spot (12, 8)
        c.Ellipse(12, 10, 7, 7, kGold);
        c.Ellipse(12, 11, 4, 5, Canvas::kClear);
        c.FillRect(5, 14, 15, 4, Canvas::kClear);
        break;
      case 1:  // fight: crossed swords
        c.Line(2, 2, 22, 22, kSilver, 3);
        c.Line(22, 2, 2, 22, kSilver, 3);
        c.Line(2, 2, 8, 8, kRed, 3);
        break;
      case 2:  // boat: a hull and a sail around (12, 12)
        c.Triangle(4, 16, 22, 16, 16, 22, kBrown);
        c.Triangle(13, 2, 13, 15, 21, 15, kWhite);
        break;
      case 3:  // anchor
        c.Line(12, 2, 12, 20, kSilver, 3);
        c.Line(5, 16, 12, 22, kSilver, 3);
        c.Line(19, 16, 12, 22, kSilver, 3);
        c.Line(7, 6, 17, 6, kSilver, 2);
        break;
      case 4:  // meet a hero: two arrows
        Paint::Arrow(c, 12, 8, 14, 2, kGreen);
        Paint::Arrow(c, 12, 18, 14, 6, kGreen);
        break;
      default:  // visit: a hand at (14, 10)
        c.Disc(14, 12, 6, kPeach);
        c.FillRect(12, 2, 4, 9, kPeach);
        c.Frame(8, 6, 13, 13, kBlack);
        break;
    }
    Days(c, days);
  };
  if (frame == 0) {
    Pointer(c, kWhite);
  } else if (frame == 1) {  // wait: an hourglass
    c.Triangle(4, 2, 20, 2, 12, 12, kSand);
    c.Triangle(4, 22, 20, 22, 12, 12, kSand);
    c.Frame(3, 1, 19, 23, kBlack);
  } else if (frame == 2) {  // a hero: a helmet
    Pointer(c, kCyan);
    c.Disc(20, 20, 6, kSilver);
  } else if (frame == 3) {  // a town: a tower at the hot spot (6, 4)
    Pointer(c, kWhite);
    c.FillRect(14, 12, 12, 14, kSilver);
    c.Triangle(12, 12, 28, 12, 20, 4, kRed);
  } else if (frame < 28) {
    const int day_block = (frame - 4) / 6;
    action((frame - 4) % 6, day_block + 1);
  } else if (frame < 32) {
    action(5, frame - 27);
    c.Triangle(2, 24, 14, 24, 10, 30, kBrown);
  } else {
    // Scrolling: an arrow pointing up, then clockwise.
    Paint::Arrow(c, 12, 12, 18, frame - 32, kYellow);
  }
  return Whole(std::move(c));
}

Sprite PaintBattleCursor(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  switch (frame) {
    case 0:  // nothing to do: a ring around (7, 7)
      c.Disc(7, 7, 6, kRed);
      c.Disc(7, 7, 4, Canvas::kClear);
      c.Line(3, 11, 11, 3, kRed, 2);
      break;
    case 1:  // walk: a boot at (7, 14)
      c.FillRect(4, 2, 6, 10, kBrown);
      c.FillRect(4, 11, 11, 4, kBrown);
      break;
    case 2:  // fly: a wing
      c.Triangle(1, 14, 14, 14, 14, 1, kWhite);
      break;
    case 3:  // shoot: an arrow
    case 15:
      c.Line(0, 14, 14, 0, frame == 3 ? kGold : kRed, 2);
      c.Triangle(14, 0, 8, 2, 12, 6, kSilver);
      if (frame == 15) c.Line(5, 5, 9, 9, kBlack, 3);
      break;
    case 4:  // the commander: a helmet
      c.Disc(7, 7, 6, kSilver);
      c.FillRect(1, 7, 13, 3, kBlack);
      break;
    case 5:  // information
      c.Disc(7, 7, 7, kBlue);
      c.TextCentred(0, 0, 15, 15, "i", kWhite, 12, true);
      break;
    case 6:
      Pointer(c, kWhite);
      break;
    default: {
      // Attack looks: a sword pointing from the side it strikes from.
      static constexpr int kFrom[] = {1, 2, 3, 7, 6, 5};
      const int side = frame >= 7 && frame <= 12 ? kFrom[frame - 7] : 0;
      Paint::Arrow(c, 14, 14, 22, side, kSilver);
      break;
    }
  }
  return Whole(std::move(c));
}

Sprite PaintSpellCursor(const SpriteFileSpec& file, int frame) {
  Canvas c(file.width, file.height);
  c.Disc(file.width / 2, file.height / 2, file.width / 2 - 2, Paint::HashColour(file.name, frame));
  c.Disc(file.width / 2, file.height / 2, file.width / 2 - 6, Canvas::kClear);
  c.Disc(file.width / 2, file.height / 2, 2, kWhite);
  const int16_t half_w = static_cast<int16_t>(file.width / 2), half_h = static_cast<int16_t>(file.height / 2);
  return {std::move(c), static_cast<int16_t>(-half_w), static_cast<int16_t>(-half_h)};
}

Sprite PaintToken(const SpriteFileSpec& file, int frame) {
  // Neither the file's name nor the frame's number: a player would read them as something of the game's.
  const int w = file.width ? file.width : 64, h = file.height ? file.height : 48;
  Canvas c(w, h);
  Paint::Token(c, Paint::HashColour(file.name), CaptionOf(file, frame), -1);
  return Whole(std::move(c));
}

}  // namespace SampleData

namespace SampleData {

namespace {

using namespace Colour;

// clang-format off
constexpr std::string_view kRaceNames[] = {"Knight", "Barbarian", "Sorceress", "Warlock", "Wizard", "Necromancer"};
// clang-format on

// The frame around the chosen difficulty's box, and the flags and race pictures.
constexpr int kDifficultyFrame = 71;
constexpr int kFlagW = 52, kFlagH = 44;

}  // namespace

Sprite PaintNewGameExtras(const SpriteFileSpec& file, int frame) {
  // Flags by colour: 3 any player, 9 human, 15 computer only, and 24 higher
  // with room for the name; race pictures 51 to 58 and 70 to 76; 62 the
  // difficulty frame; 64 to 69 the Select, OK and Cancel buttons.
  if (frame >= 3 && frame < 21 + 24 && (frame - 3) % 24 < 18) {
    const int kind = ((frame - 3) % 24) / 6, colour = (frame - 3) % 6;
    Canvas c(kFlagW, kFlagH);
    c.FillRect(4, 2, 3, kFlagH - 2, kDarkBrown);
    c.FillRect(7, 4, kFlagW - 10, kFlagH / 2, Paint::PlayerInk(colour));
    c.Frame(7, 4, kFlagW - 10, kFlagH / 2, kBlack);
    static constexpr std::string_view kKinds[] = {"any", "human", "computer"};
    // Light flags take dark letters.
    constexpr int kYellowFlag = 3, kOrangeFlag = 4;
    const bool light = colour == kYellowFlag || colour == kOrangeFlag;
    c.TextCentred(7, 4, kFlagW - 10, kFlagH / 2, kKinds[kind], light ? kBlack : kWhite, 9, !light);
    return Whole(std::move(c));
  }
  const bool race_free = frame >= 51 && frame <= 56, race_fixed = frame >= 70 && frame <= 75;
  if (race_free || race_fixed || frame == 58 || frame == 76) {
    Canvas c(kFlagW, kFlagH);
    const std::string_view name = frame == 58   ? "Random"
                                  : frame == 76 ? "Multi"
                                                : kRaceNames[frame - (race_free ? 51 : 70)];
    // The token's text shrinks to fit; only the longest name is cut short.
    constexpr std::size_t kLongestWhole = 9;
    Paint::Token(c, Paint::HashColour(name), name.size() > kLongestWhole ? name.substr(0, 5) : name, -1);
    if (race_free) c.Frame(0, 0, kFlagW, kFlagH, kGold, 2);
    return Whole(std::move(c));
  }
  if (frame == 62) {
    // Drawn a little inside its edges: around the last box it would otherwise cover the panel's rim.
    constexpr int kInset = 2;
    Canvas c(kDifficultyFrame, kDifficultyFrame);
    c.Frame(kInset, kInset, kDifficultyFrame - 2 * kInset, kDifficultyFrame - 2 * kInset, kYellow, 2);
    return Whole(std::move(c));
  }
  if (frame >= 64 && frame <= 69) {
    static constexpr std::string_view kButtons[] = {"Select", "Okay", "Cancel"};
    const bool select = frame < 66;
    Canvas c(select ? 80 : 96, select ? 20 : 26);
    Paint::Button(c, 0, 0, c.Width(), c.Height(), kButtons[(frame - 64) / 2], frame % 2 == 1, false);
    return Whole(std::move(c));
  }
  return PaintToken(file, frame);
}

// The screen writes the headings and the difficulties' names itself; the panel only gives them room, and its
// difficulty boxes, which the screen copies from where they stand here, show the levels by their swords.
Sprite PaintNewGamePanel(const SpriteFileSpec& file, int) {
  constexpr int kBoxX = 24, kBoxY = 94, kBoxStep = 77, kBox = 65, kInset = 2, kLevels = 5, kSwordStep = 10;
  Canvas c(file.width, file.height);
  Paint::Panel(c, 0, 0, file.width, file.height, false);
  c.Bevel(24, 36, 280, 28, kNearBlack, kDarkBrown, kTan, true);
  for (int level = 0; level < kLevels; ++level) {
    const int x = kBoxX + kBoxStep * level + kInset, y = kBoxY + kInset, side = kBox - 2 * kInset;
    c.Bevel(x, y, side, side, kDarkBrown, kTan, kNearBlack, true);
    const int swords = level + 1, left = x + side / 2 - (swords - 1) * kSwordStep / 2;
    for (int i = 0; i < swords; ++i) {
      const int sx = left + i * kSwordStep;
      c.Line(sx, y + 12, sx, y + 42, kSilver, 2);
      c.FillRect(sx - 3, y + 42, 8, 2, kGold);
      c.FillRect(sx, y + 44, 2, 6, kBrown);
    }
  }
  return Whole(std::move(c));
}

}  // namespace SampleData

namespace SampleData {

namespace {
using namespace Colour;
}  // namespace

Sprite PaintHeroScreenButtons(const SpriteFileSpec& file, int frame) {
  // Dismiss and exit stand upright beside the artifacts, previous and next flank the status bar (frame 8).
  constexpr int kStatusBar = 8;
  if (frame == kStatusBar) {
    Canvas c(595, 20);
    Paint::Panel(c, 0, 0, c.Width(), c.Height(), Paint::isEvil(file));
    return Whole(std::move(c));
  }
  const bool pressed = frame % 2 == 1;
  const int pair = frame / 2;
  // Dismiss and exit are 30 wide: the small hero screen puts them at its two edges.
  const int w = pair < 2 ? 30 : pair == 2 ? 21 : 22;
  const int h = pair < 2 ? 124 : 20;
  Canvas c(w, h);
  Paint::Button(c, 0, 0, w, h, "", pressed, Paint::isEvil(file));
  const int cx = w / 2, cy = h / 2;
  if (pair == 0) {
    c.Line(cx - 8, cy - 8, cx + 8, cy + 8, kRed, 3);
    c.Line(cx - 8, cy + 8, cx + 8, cy - 8, kRed, 3);
  } else if (pair == 1) {
    c.Triangle(cx - 7, cy - 8, cx - 7, cy + 8, cx + 7, cy, kGold);
  } else if (pair == 2) {
    c.Triangle(cx + 4, cy - 5, cx + 4, cy + 5, cx - 4, cy, kWhite);
  } else {
    c.Triangle(cx - 4, cy - 5, cx - 4, cy + 5, cx + 4, cy, kWhite);
  }
  return Whole(std::move(c));
}

Sprite PaintHeroScreenOverlay(const SpriteFileSpec& file, int) {
  // Clear but for the rims of the portrait, the crest, the skill and the artifact panels.
  Canvas c(640, 480);
  const Canvas::Pixel rim = ThemeOf(Paint::isEvil(file)).rim;
  c.Frame(46, 28, 107, 99, rim, 2);
  c.Frame(46, 127, 107, 99, rim, 2);
  c.Frame(152, 28, 350, 99, rim, 2);
  c.Frame(0, 229, 640, 74, rim, 2);
  return Whole(std::move(c));
}

Sprite PaintHeroScreenIcons(const SpriteFileSpec& file, int frame) {
  // 0 the sheet of empty skill slots; 1 experience and 8 spell points, badges with room for a number below;
  // 2, 3, 6 good, bad and neutral luck; 4, 5, 7 good, bad and neutral morale; 9 and 10 the formation buttons and
  // 11 the frame that marks the chosen one.
  switch (frame) {
    case 0: {
      // The small hero screens cut an empty slot, 32 square, from rows 20 to 51.
      constexpr int kSlotTop = 20, kSlot = 32;
      Canvas c(file.width, file.height);
      c.FillRect(0, kSlotTop, kSlot, kSlot, kDarkSlate);
      c.Frame(0, kSlotTop, kSlot, kSlot, kOchre);
      return Whole(std::move(c));
    }
    case 1:
    case 8: {
      Canvas c(39, 36, kDeepBrown);
      c.Frame(0, 0, c.Width(), c.Height(), kOchre, 1);
      if (frame == 1)
        c.Triangle(19, 2, 8, 20, 30, 20, kGold);
      else
        c.Disc(19, 11, 9, kCornflower);
      return Whole(std::move(c));
    }
    case 2:
    case 3:
    case 6: {
      Canvas c(16, 20);
      const Canvas::Pixel leaf = frame == 2 ? kGreen : frame == 3 ? kRed : kGrey;
      c.Disc(8, 5, 4, leaf);
      c.Disc(4, 11, 4, leaf);
      c.Disc(12, 11, 4, leaf);
      c.Line(8, 12, 8, 19, kDarkGreen, 2);
      return Whole(std::move(c));
    }
    case 4:
    case 5:
    case 7: {
      Canvas c(16, 20);
      c.Disc(8, 10, 7, frame == 4 ? kGold : frame == 5 ? kRed : kSilver);
      c.Set(5, 8, kBlack);
      c.Set(11, 8, kBlack);
      const int mouth = frame == 4 ? 14 : frame == 5 ? 12 : 13;
      c.Line(5, mouth, 11, frame == 7 ? mouth : 26 - mouth, kBlack);
      return Whole(std::move(c));
    }
    case 9:
    case 10: {
      Canvas c(34, 20);
      Paint::Button(c, 0, 0, c.Width(), c.Height(), "", false, false);
      for (int i = 0; i < 3; ++i) {
        const int x = frame == 9 ? 7 + 10 * i : 12 + 5 * i;
        c.FillRect(x, frame == 9 ? 4 + 5 * i : 6 + 3 * i, 4, 4, kWhite);
      }
      return Whole(std::move(c));
    }
    default: {
      Canvas c(36, 22);
      c.Frame(0, 0, c.Width(), c.Height(), kGold, 2);
      return Whole(std::move(c));
    }
  }
}

}  // namespace SampleData
