#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"
#include "resources/m82.h"

namespace Maps {
class Tiles;
}

namespace Game {
// The difficulty rating in percent, 50..220: the map's difficulty and the chosen one.
std::uint8_t GetRating();
// The score of a won game: fewer days on a smaller map score more, times the rating.
std::uint16_t GetFinalScore();
// The ambient loops of the objects within three tiles of the focus, louder when nearer.
void UpdateLoopSounds();
// The volume of every loop sound for a focus at that tile: the loudest of its objects, 128 on the
// tile and 32 less for each tile of distance up to three.
std::array<std::uint16_t, M82::kLoopCount> LoopVolumes(const Point& center);
// The loop-sound index of a tile, 255 for none.
std::uint8_t GetTileLoopSound(const Maps::Tiles& tile);
// A small map shrinks the video mode to its own size; the configured mode stays.
void FitVideoModeToMap();
// "Maps Loading..." on a black screen.
void ShowLoadMapsText();
// Whether the world just loaded leaves a human player a kingdom to lead; when not, the refusal is
// shown and no game may start on it.
bool MayPlayLoadedWorld(const char* refusal);
std::uint8_t GetKingdomRace(std::uint8_t color);
std::uint8_t GetWhirlpoolLostPercent();
// Fog-clearing radius by kind: 0 town, 1 castle, 2 hero, 3 telescope, 4 tower, 5 eye of the magi.
std::uint8_t GetOverviewDistance(std::uint8_t kind);
std::uint8_t GetGameOverLostDays();
}  // namespace Game

namespace Dialog {
// The kingdom summary of the adventure screen: nothing to show.
void KingdomSummary();
}  // namespace Dialog
