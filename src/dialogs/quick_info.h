#pragma once

#include <cstdint>
#include <string>

class Castle;
class Heroes;
class Kingdom;
namespace Maps {
class Tiles;
}

// The boxes a right press on the adventure map shows while the button is held. What they reveal
// depends on the owner, the focused hero's scouting (level 0 nothing ... 3 exact) and the option to
// show visited content.
namespace Dialog {
void QuickInfo(const Heroes& hero);
void QuickInfo(const Castle& castle);
void QuickInfo(const Maps::Tiles& tile);
}  // namespace Dialog

// The captions of the tile box; hero and kingdom are those of the player at the controls, the hero
// may be absent.
std::string ScoutedCountText(std::uint32_t count, std::uint8_t level);
std::string GuardedObjectCaption(const Maps::Tiles& tile, std::uint8_t level);
std::string MonsterCaption(const Maps::Tiles& tile, std::uint8_t level);
std::string DwellingCaption(const Maps::Tiles& tile, std::uint8_t level);
std::string ResourceCaption(const Maps::Tiles& tile, bool show, std::uint8_t level);
std::string ArtifactCaption(const Maps::Tiles& tile, bool show);
std::string ShrineCaption(const Maps::Tiles& tile, const Heroes* hero, std::uint8_t level);
std::string WitchHutCaption(const Maps::Tiles& tile, const Heroes* hero, bool show);
std::string HeroVisitedKindCaption(const Maps::Tiles& tile, const Heroes* hero);
std::string HeroVisitedTileCaption(const Maps::Tiles& tile, const Heroes* hero);
std::string KingdomVisitedCaption(const Maps::Tiles& tile, const Kingdom& kingdom);
std::string VisitedContentCaption(const Maps::Tiles& tile, const Kingdom& kingdom, bool show);
std::string BarrierCaption(const Maps::Tiles& tile, const Kingdom& kingdom);
std::string GroundCaption(const Maps::Tiles& tile, bool show, const Heroes* hero);
std::string TreasureChestCaption(const Maps::Tiles& tile);
// The whole caption of the tile box for the player at the controls, fog included.
std::string TileCaption(const Maps::Tiles& tile);
