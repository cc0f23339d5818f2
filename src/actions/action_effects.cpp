/*
 * Builds message dialogs whose pictures are put together from game sprites, plays pick-up and
 * visit sounds, and fades an object out on the adventure view. A message function picks sprites
 * and numbers, a layout step draws them in a paint callback, TransparentSurface turns the drawing
 * into one picture, and Dialog::SpriteMessage shows it and gives back the answer. The callbacks
 * may run twice for one picture, so they must draw the same thing again and change nothing else.
 * The fade works apart from this: it runs its own event loop, blocks until it ends and leaves the
 * tile's data unchanged.
 */
#include "actions/action_effects.h"

#include <algorithm>
#include <vector>

#include "actors/heroes.h"
#include "dialogs/hero_dialogs.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/rand.h"
#include "engine/string_tools.h"
#include "engine/surface.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "gui/answer.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "interface/game_area.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/mus.h"
#include "resources/sprite.h"
#include "rules/artifact.h"
#include "rules/funds.h"
#include "rules/payments.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Sprites of EXPMRL.
enum : std::uint16_t { kGoodLuck = 0, kBadLuck = 1, kGoodMorale = 2, kBadMorale = 3, kExperience = 4 };
// RESOURCE sprites beside the resources.
constexpr std::uint16_t kGoldSprite = 6;
constexpr std::uint16_t kArtifactFrame = 7;
// Room under a symbol for its number.
constexpr int kNumberLine = 12;
// Pixels between the left picture and the symbol to its right.
constexpr int kSymbolGap = 50;
// The artifact's place in its frame.
constexpr int kArtifactInset = 5;

// The fade: from nearly opaque down in steps, one frame each time the pick-up delay expires.
constexpr int kFadeStartAlpha = 250;
constexpr int kFadeStep = 20;
constexpr int kFadeEndAlpha = 10;

// A picture with its own transparency, drawn by paint. Shadows and soft letter edges blend with what they are
// drawn on, so the picture is painted once on black and once on white: how far the two differ is how much of the
// ground shows through, and the colour on black, undarkened by that, is the picture's own.
template <typename Paint>
Surface TransparentSurface(int w, int h, Paint paint) {
  const auto width = static_cast<std::uint16_t>(w);
  const auto height = static_cast<std::uint16_t>(h);
  Surface picture(width, height, true);
  if (!picture.isAlpha()) {
    // Without alpha nothing casts a shadow, so the key colour serves.
    picture.SetDefaultColorKey();
    // Here paint runs once, straight onto the keyed picture.
    paint(picture);
    return picture;
  }
  constexpr int kFull = 255;
  // Both grounds must get exactly the same drawing, because any difference between them is read as
  // transparency.
  Surface on_black(width, height);
  Surface on_white(width, height);
  on_black.Fill(on_black.MapRGB(0, 0, 0));
  on_white.Fill(on_white.MapRGB(kFull, kFull, kFull));
  paint(on_black);
  paint(on_white);
  // Painting is finished before the locks are taken; the loop then works on single pixels of all
  // three surfaces until the matching unlocks.
  on_black.Lock();
  on_white.Lock();
  picture.Lock();
  for (std::uint16_t y = 0; y < height; ++y)
    for (std::uint16_t x = 0; x < width; ++x) {
      std::uint8_t black[3];
      std::uint8_t white[3];
      on_black.GetRGB(on_black.GetPixel(x, y), &black[0], &black[1], &black[2]);
      on_white.GetRGB(on_white.GetPixel(x, y), &white[0], &white[1], &white[2]);
      int see_through = 0;
      // With opacity a, a colour c shows as c*a/255 on black and as that plus 255-a on white, so a
      // channel differs by 255-a apart from rounding. Red 200 at opacity 128 gives 100 on black
      // and 227 on white: the difference 127 leads back to alpha 128. The largest of the three
      // channels counts.
      for (int i = 0; i < 3; ++i) see_through = std::max(see_through, white[i] - black[i]);
      const int alpha = kFull - std::clamp(see_through, 0, kFull);
      auto own = [&](int i) {
        // Multiplying by 255/alpha undoes the darkening: 100 at alpha 128 becomes 199, close to
        // the 200 that was drawn. Alpha 0 has no colour to recover and would divide by zero; the
        // minimum catches rounding that ends above 255, as 101 at alpha 100 would with 257.
        return static_cast<std::uint8_t>(alpha ? std::min(kFull, black[i] * kFull / alpha) : 0);
      };
      picture.SetPixel(x, y, picture.MapRGB(own(0), own(1), own(2), static_cast<std::uint8_t>(alpha)));
    }
  picture.Unlock();
  on_white.Unlock();
  on_black.Unlock();
  return picture;
}

// Centres the number on center_x by moving it left by half its width: a text 20 wide around 50
// starts at 40.
void NumberUnder(Surface& surface, std::uint32_t number, int center_x, int y) {
  const TextItem text(std::to_string(number), Font::SMALL);
  text.Blit(static_cast<std::int16_t>(center_x - text.GetWidth() / 2), static_cast<std::int16_t>(y), surface);
}

void SymbolRow(const std::string& header, const std::string& text, std::uint16_t sprite, std::uint8_t count) {
  // Clamped first because the width below uses count - 1, which for a count of 0 would make the
  // picture narrower than one symbol.
  count = std::clamp<std::uint8_t>(count, 1, 3);
  const Sprite& symbol = AGG::GetICN(ICN::EXPMRL, sprite);
  // The step is four thirds of the symbol's width, which leaves a gap of one third. A symbol 30
  // wide steps by 40, so three of them need 30 + 2 * 40 = 110 pixels.
  const int spacing = static_cast<std::uint8_t>(4 * symbol.GetWidth() / 3);
  const Surface picture =
      TransparentSurface(symbol.GetWidth() + (count - 1) * spacing, symbol.GetHeight(), [&](Surface& ground) {
        for (int i = 0; i < count; ++i) ground.Blit(symbol, static_cast<std::int16_t>(i * spacing), 0);
      });
  Dialog::SpriteMessage(header, text, picture, Answer::OK);
}

// A framed artifact on the left and a symbol with its number on the right.
std::uint16_t ArtifactAndSymbol(const std::string& header, const std::string& text, const Artifact& artifact,
                                const Sprite& symbol, std::uint32_t number, int number_y, std::uint16_t buttons) {
  // The frame alone sets the picture's height, and the symbol is centred in it. number_y counts
  // from the picture's top, so the caller must leave enough room above the bottom edge or the
  // number is cut off.
  const Sprite& frame = AGG::GetICN(ICN::RESOURCE, kArtifactFrame);
  const int symbol_x = frame.GetWidth() + kSymbolGap;
  const Surface picture = TransparentSurface(symbol_x + symbol.GetWidth(), frame.GetHeight(), [&](Surface& ground) {
    ground.Blit(frame, 0, 0);
    ground.Blit(AGG::GetICN(ICN::ARTIFACT, artifact.GetIndexSprite()), kArtifactInset, kArtifactInset);
    ground.Blit(symbol, static_cast<std::int16_t>(symbol_x),
                static_cast<std::int16_t>((frame.GetHeight() - symbol.GetHeight()) / 2));
    NumberUnder(ground, number, symbol_x + symbol.GetWidth() / 2, number_y);
  });
  return Dialog::SpriteMessage(header, text, picture, buttons);
}

std::uint16_t SymbolWithNumber(const std::string& header, const std::string& text, const Sprite& symbol,
                               std::uint32_t number, std::uint16_t buttons) {
  // The extra line makes room for the number, which starts at the symbol's lower edge: a symbol 40
  // high gives a picture 52 high with the number at y 40.
  const Surface picture = TransparentSurface(symbol.GetWidth(), symbol.GetHeight() + kNumberLine, [&](Surface& ground) {
    ground.Blit(symbol, 0, 0);
    NumberUnder(ground, number, symbol.GetWidth() / 2, symbol.GetHeight());
  });
  return Dialog::SpriteMessage(header, text, picture, buttons);
}

// The amount of a daily income in words: "one", "two" or the digits.
std::string CountWord(std::int32_t amount) {
  if (amount == 1) return _("one");
  if (amount == 2) return _("two");
  return std::to_string(amount);
}

}  // namespace

void ShowLuckMessage(const std::string& header, const std::string& text, bool good, std::uint8_t count) {
  SymbolRow(header, text, good ? kGoodLuck : kBadLuck, count);
}

void ShowMoraleMessage(const std::string& header, const std::string& text, bool good, std::uint8_t count) {
  SymbolRow(header, text, good ? kGoodMorale : kBadMorale, count);
}

std::uint16_t ShowExperienceMessage(const std::string& header, const std::string& text, std::uint32_t experience,
                                    std::uint16_t buttons) {
  return SymbolWithNumber(header, text, AGG::GetICN(ICN::EXPMRL, kExperience), experience, buttons);
}

std::uint16_t ShowGoldMessage(const std::string& header, const std::string& text, std::uint32_t gold,
                              std::uint16_t buttons) {
  return SymbolWithNumber(header, text, AGG::GetICN(ICN::RESOURCE, kGoldSprite), gold, buttons);
}

std::uint16_t ShowGoldExperienceMessage(const std::string& header, const std::string& text, std::uint16_t gold,
                                        std::uint32_t experience, std::uint16_t buttons) {
  const Sprite& coins = AGG::GetICN(ICN::RESOURCE, kGoldSprite);
  const Sprite& star = AGG::GetICN(ICN::EXPMRL, kExperience);
  // The star sets the height and the coins are lowered to stand on the same line. With a star 40
  // high and coins 30 high, h is 52, the coins start at y 10, and both end at 40, where the
  // numbers begin. Coins taller than the star would start above the picture.
  const int h = star.GetHeight() + kNumberLine;
  const int star_x = coins.GetWidth() + kSymbolGap;
  const Surface picture = TransparentSurface(star_x + star.GetWidth(), h, [&](Surface& ground) {
    ground.Blit(coins, 0, static_cast<std::int16_t>(h - coins.GetHeight() - kNumberLine));
    ground.Blit(star, static_cast<std::int16_t>(star_x), 0);
    NumberUnder(ground, gold, coins.GetWidth() / 2, h - kNumberLine);
    NumberUnder(ground, experience, star_x + star.GetWidth() / 2, h - kNumberLine);
  });
  return Dialog::SpriteMessage(header, text, picture, buttons);
}

std::uint16_t ShowArtifactExperienceMessage(const std::string& header, const std::string& text,
                                            const Artifact& artifact, std::uint32_t experience, std::uint16_t buttons) {
  const int frame_h = AGG::GetICN(ICN::RESOURCE, kArtifactFrame).GetHeight();
  return ArtifactAndSymbol(header, text, artifact, AGG::GetICN(ICN::EXPMRL, kExperience), experience,
                           frame_h - kNumberLine, buttons);
}

std::uint16_t ShowArtifactGoldMessage(const std::string& header, const std::string& text, const Artifact& artifact,
                                      std::uint32_t gold, std::uint16_t buttons) {
  // Distance of the number from the frame's bottom. It is larger than the 12 used for experience:
  // in a frame 80 high the gold number starts at 55, the experience number at 68.
  constexpr int kGoldNumberRise = 25;
  const int frame_h = AGG::GetICN(ICN::RESOURCE, kArtifactFrame).GetHeight();
  return ArtifactAndSymbol(header, text, artifact, AGG::GetICN(ICN::RESOURCE, kGoldSprite), gold,
                           frame_h - kGoldNumberRise, buttons);
}

std::uint16_t ShowIncomeMessage(const std::string& header, std::string& text, std::uint8_t resource,
                                std::uint16_t buttons) {
  constexpr int kMargin = 15;
  constexpr int kLineRoom = 14;
  // A value that is no single kind names no amount: the texts stay as they are.
  const bool one_kind = Funds(resource, 1).GetValidItems() == 1;
  const std::int32_t amount = Profits::FromMine(resource).Get(resource);
  std::string line = _("%{count} / day");
  if (one_kind) {
    // The label under the picture gets digits and the message gets a word: an amount of 2 gives "2
    // / day" and "two". The caller's text is changed in place, so the placeholder is gone from it
    // afterwards.
    String::Replace(line, "%{count}", amount);
    String::Replace(text, "%{count}", CountWord(amount));
  }
  const Sprite& symbol = AGG::GetICN(ICN::RESOURCE, Resource::GetIndexSprite(resource));
  const TextItem label(line, Font::SMALL);
  const int w = symbol.GetWidth() + 2 * kMargin;
  // The label starts 12 above the bottom, which leaves two pixels between it and the symbol.
  const int h = symbol.GetHeight() + kLineRoom;
  const Surface picture = TransparentSurface(w, h, [&](Surface& ground) {
    ground.Blit(symbol, kMargin, 0);
    label.Blit(static_cast<std::int16_t>((w - label.GetWidth()) / 2), static_cast<std::int16_t>(h - kNumberLine),
               ground);
  });
  return Dialog::SpriteMessage(header, text, picture, buttons);
}

// The draw of 1 to 7 becomes an offset of 0 to 6, so the seven pick-up sounds must follow PICKUP01
// without gaps in the enum.
void PlayPickupSound() { AGG::PlaySound(static_cast<M82::m82_t>(M82::PICKUP01 + Rand::Get(1, 7) - 1)); }

bool HasObjectJingle(std::uint8_t object) { return MUS::GetFromMapObject(object) != MUS::UNKNOWN; }

void PlayVisitSound(std::uint8_t object, M82::m82_t sound) {
  if (!HasObjectJingle(object)) AGG::PlaySound(sound);
}

void FadeOutMapObject(const Maps::Tiles& tile) {
  const std::uint8_t object = tile.GetObject();
  if (!MP2::isFadingObject(object)) return;
  const Maps::TilesAddon* addon = tile.FindObjectAddon(object);
  if (!addon) return;
  const Interface::GameArea& area = Interface::GameArea::Get();
  // Tile indices run row by row: on a map 36 wide, index 75 is x 3, y 2.
  const Point at(tile.GetIndex() % world.w(), tile.GetIndex() / world.w());
  const Rect& visible = area.GetTilesRect();
  // The right and bottom edges are exclusive: x 10 with width 20 covers tiles 10 to 29. A tile out
  // of view needs no fade.
  if (at.x < visible.x || at.y < visible.y || at.x >= visible.x + visible.w || at.y >= visible.y + visible.h) return;

  // Heroes on adjacent tiles can reach into this one, so they are collected once here and drawn
  // over every frame of the fade.
  std::vector<const Heroes*> neighbours;
  const std::uint16_t directions = Maps::GetDirectionsToObject(tile.GetIndex(), MP2::OBJ_HEROES, 0);
  // One bit stands for one of the eight directions, from 1 up to 128.
  for (std::uint16_t direction = 1; direction <= 128 && direction != 0; direction <<= 1) {
    if (!(directions & direction)) continue;
    if (const Heroes* hero = world.GetHeroes(Maps::GetDirectionIndex(tile.GetIndex(), direction)))
      neighbours.push_back(hero);
  }

  const Surface& ground = tile.GetTileSurface();
  // The object is painted on a copy of its own ground. Blending this over the same ground leaves
  // the ground looking unchanged, so just the object seems to fade.
  Surface picture(ground.GetWidth(), ground.GetHeight());
  picture.Blit(ground, 0, 0);
  const ICN::icn_t icn = Maps::IcnOfAddonObject(addon->object);
  const Sprite& sprite = AGG::GetICN(icn, addon->index);
  picture.Blit(sprite, sprite.x, sprite.y);
  // Frame 0 means there is no animation to add. The animation stays at this one frame while the
  // object fades.
  if (const std::uint16_t frame = ICN::GetAnimationFrame(icn, addon->index, 0)) {
    const Sprite& animation = AGG::GetICN(icn, frame);
    picture.Blit(animation, animation.x, animation.y);
  }

  Display& display = Display::Get();
  Cursor& cursor = Cursor::Get();
  LocalEvent& le = LocalEvent::Get();
  int alpha = kFadeStartAlpha;
  // Alpha runs 250, 230 and so on down to 30, which makes twelve frames; at 10 the loop ends. It
  // also ends early when HandleEvents returns false.
  while (alpha > kFadeEndAlpha && le.HandleEvents()) {
    if (!Game::DelayExpired(Game::HEROES_PICKUP_DELAY)) continue;
    cursor.Hide();
    // The tile is drawn afresh for each frame, since blending over the previous frame would keep
    // the object visible for too long.
    tile.RedrawTile(display);
    tile.RedrawBottom(display, true);
    picture.SetAlpha(static_cast<std::uint8_t>(alpha));
    area.BlitOnTile(display, picture, 0, 0, at);
    if (neighbours.empty()) {
      tile.RedrawTop(display, addon);
    } else {
      for (const Heroes* hero : neighbours) hero->RedrawInGameArea(display, true);
    }
    cursor.Show();
    display.Flip();
    alpha -= kFadeStep;
  }
}
