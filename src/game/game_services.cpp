/*
 * Works out values about the running game from the global settings and world, and keeps no state
 * of its own. The final score chains three steps: the map's width gives a weight, the weight and
 * the days give a base, and the rating scales that base. The ambient sound goes from the focus
 * through the tiles around it to one volume for each loop, which the resource cache then receives.
 * The remaining functions fit the screen to the map, show loading messages, translate map texts or
 * pass a rule's value on.
 */
#include "game/game_services.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/mixer.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/focus.h"
#include "game/map_text.h"
#include "game/player_colors.h"
#include "gui/answer.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "rules/difficulty.h"
#include "rules/game_static.h"
#include "rules/players.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// LoopVolumes drops this value through its bound check, so it has to stay outside the range of
// loop indices.
constexpr std::uint8_t kNoLoopSound = 255;
constexpr std::uint8_t kStreamLoopSound = 13;
// The volume formula uses 4 - distance, which a larger radius would break: at distance 5 the
// result is negative and wraps to a huge unsigned volume.
constexpr int kLoopRadius = 3;

// The map's own difficulty gives the base of the rating, the chosen difficulty a bonus; by
// Difficulty::difficulty_t.
constexpr std::array<std::uint8_t, 5> kRatingBase = {50, 70, 90, 130, 130};
constexpr std::array<std::uint8_t, 5> kRatingBonus = {0, 30, 50, 70, 90};

// Score weight of the scenario width: a day on a small map counts for more.
std::uint32_t WidthWeight(std::uint16_t width) {
  switch (width) {
    case 36:
      return 140;
    case 72:
      return 100;
    case 108:
      return 80;
    case 144:
      return 60;
    default:
      // A weight of 0 makes every day's penalty 0, so ScoreBase returns 200 however long the game
      // took.
      return 0;
  }
}

// 200 less a penalty that grows with the days; past 60 and again past 120 the remaining days count
// half, and the walk stops at the first penalty above 180.
std::uint32_t ScoreBase(std::uint32_t weight, std::uint32_t days) {
  if (days == 0) return 200;
  std::uint32_t limit = days;
  bool halved = false;
  std::uint32_t penalty = 0;
  // With weight 100 and 100 days, day 61 is the first with a penalty above 60. The limit becomes
  // 61 + 39 / 2 = 80, the walk ends there with a penalty of 80, and the base is 120.
  for (std::uint32_t i = 1; i <= limit; ++i) {
    const std::uint32_t e = weight * i / 100;
    penalty = e;
    // The weight is at most 140, so the penalty grows by no more than 2 a day and ends at 182 at
    // most. The unsigned subtraction from 200 therefore cannot wrap.
    if (e > 180) break;
    if (!halved && e > 60) {
      limit = i + (days - i) / 2;
      halved = true;
    } else if (halved && e > 120) {
      limit = i + (days - i) / 2;
    }
  }
  return 200 - penalty;
}
}  // namespace

// A map difficulty of 1 and a chosen difficulty of 2 give 70 + 50 = 120. Values outside the tables
// fall back to a base of 50 and a bonus of 0; the largest sum, 220, still fits the byte.
std::uint8_t Game::GetRating() {
  const Settings& conf = Settings::Get();
  const std::uint8_t map = conf.MapsDifficulty();
  const std::uint8_t game = conf.GameDifficulty();
  const std::uint8_t base = map < kRatingBase.size() ? kRatingBase[map] : kRatingBase[0];
  const std::uint8_t bonus = game < kRatingBonus.size() ? kRatingBonus[game] : 0;
  return std::uint8_t(base + bonus);
}

std::uint16_t Game::GetFinalScore() {
  const std::uint32_t base = ScoreBase(WidthWeight(Settings::Get().MapsWidth()), world.GetDay());
  // A base of 120 with a rating of 120 scores 14400 / 100 = 144; the highest possible score is 200
  // * 220 / 100 = 440.
  return std::uint16_t(base * GetRating() / 100);
}

std::uint8_t Game::GetTileLoopSound(const Maps::Tiles& tile) {
  // A stream on either level is looked for first and wins over the tile's object.
  const auto stream = [](const Maps::TilesAddon& addon) { return addon.isICN(ICN::STREAM); };
  if (std::ranges::any_of(tile.GetLevel1Addons(), stream) || std::ranges::any_of(tile.GetLevel2Addons(), stream))
    return kStreamLoopSound;
  std::uint8_t object = tile.GetObject();
  if (object == MP2::OBJ_HEROES) {
    // A tile that says a hero stands on it without one has no sound.
    const Heroes* hero = world.GetHeroes(tile.GetIndex());
    if (hero == nullptr) return kNoLoopSound;
    // The hero hides the object it stands on, so the sound comes from the object saved with the
    // hero.
    object = hero->GetSaveObject();
  }
  return M82::GetLoopIndexFromObject(object);
}

void Game::UpdateLoopSounds() {
  const Point center = Focus::Get().GetCenter();
  if (!Settings::Get().Sound()) return;
  AGG::Cache::Get().UpdateLoopSounds(LoopVolumes(center).data());
}

std::array<std::uint16_t, M82::kLoopCount> Game::LoopVolumes(const Point& center) {
  std::array<std::uint16_t, M82::kLoopCount> volumes{};
  for (int y = center.y - kLoopRadius; y <= center.y + kLoopRadius; ++y)
    for (int x = center.x - kLoopRadius; x <= center.x + kLoopRadius; ++x) {
      if (!Maps::isValidAbsPoint(std::int16_t(x), std::int16_t(y))) continue;
      const std::uint8_t sound =
          GetTileLoopSound(world.GetTiles(Maps::GetIndexFromAbsPoint(std::int16_t(x), std::int16_t(y))));
      if (sound >= M82::kLoopCount) continue;
      // The larger of the two offsets counts, so a diagonal neighbour is as near as a straight
      // one.
      const int distance = std::max(std::abs(x - center.x), std::abs(y - center.y));
      const std::uint16_t volume = std::uint16_t(4 * (4 - distance) * Mixer::MaxVolume() / 16);
      // Equal sounds do not add up: the same loop at distances 1 and 3 offers 96 and 32, and 96
      // stays.
      volumes[sound] = std::max(volumes[sound], volume);
    }
  return volumes;
}

void Game::FitVideoModeToMap() {
  const Settings& conf = Settings::Get();
  // A map 36 tiles wide gives 36 * 32 + 192 = 1344. In a 1920 by 1080 mode the width shrinks to
  // 1344 and the height stays, as each side only ever gets smaller.
  const std::uint32_t size = std::uint32_t(conf.MapsWidth()) * 32 + 192;
  const Size& mode = conf.VideoMode();
  const std::uint16_t w = size < mode.w ? std::uint16_t(size) : mode.w;
  const std::uint16_t h = size < mode.h ? std::uint16_t(size) : mode.h;
  Display::Get().SetVideoMode(w, h, conf.DisplayFlags());
}

void Game::ShowLoadMapsText() {
  Display& display = Display::Get();
  const Rect area(0, std::int16_t(display.GetHeight() / 2), display.GetWidth(), std::uint16_t(display.GetHeight() / 2));
  display.Fill(display.MapRGB(0, 0, 0));
  TextBlock(_("Maps Loading..."), Font::NORMAL, area);
  display.Flip();
}

bool Game::MayPlayLoadedWorld(const char* refusal) {
  if (world.GetKingdoms().HasHumanInPlay()) return true;
  // The refusal is translated here, so callers pass the untranslated text.
  Dialog::TextMessage(_("Warning"), _(refusal), Font::NORMAL, Answer::OK);
  return false;
}

std::string Game::TranslateMapText(const char* text) {
  const std::string source = text != nullptr ? text : "";
  const std::string translated = _(source.c_str());
  const Settings& conf = Settings::Get();
  // An unchanged text counts as having no translation; only then is it still in the map's charset
  // and converted. A translated text is returned as it is.
  if (translated == source && !source.empty() && conf.Unicode() && !conf.MapsCharset().empty())
    return String::CharsetToUTF8(source, conf.MapsCharset().c_str());
  return translated;
}

std::uint8_t Game::GetPlayerColors() { return Settings::Get().GetPlayers().GetColors(0xFF, false); }

std::uint8_t Game::GetKingdomRace(std::uint8_t color) { return Players::GetPlayerRace(color); }

std::uint8_t Game::GetWhirlpoolLostPercent() { return GameStatic::GetWhirlpoolLostPercent(); }

std::uint8_t Game::GetOverviewDistance(std::uint8_t kind) { return GameStatic::GetOverviewDistance(kind); }

std::uint8_t Game::GetGameOverLostDays() { return GameStatic::GetGameOverLostDays(); }

void Dialog::KingdomSummary() {}
