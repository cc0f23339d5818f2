#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "resources/icn.h"
#include "world/mp2.h"

class Heroes;
class Monster;
class Surface;

namespace Game::IO {
struct Access;
}  // namespace Game::IO

namespace Maps {
// One sprite placed on a tile. All sprites of one map object share its uniq.
struct TilesAddon {
  TilesAddon() = default;
  TilesAddon(std::uint8_t lv, std::uint32_t gid, std::uint8_t obj, std::uint8_t ii)
      : level(lv), uniq(gid), object(obj), index(ii) {}

  bool isUniq(std::uint32_t id) const { return uniq == id; }
  bool isICN(ICN::icn_t icn) const;
  // Whether this is a road piece open to a side in the direction mask.
  bool isRoad(std::uint16_t directions) const;
  // Whether a step may cross the sprite through side; side 0 passes only sprites open on every side.
  bool isPassable(std::uint16_t side, std::int32_t tile_index) const;
  // The sides isPassable lets through, with kNoSideBit for side 0.
  std::uint16_t GetPassableSides(std::int32_t tile_index) const;
  // The MP2::object_t an expansion-object sprite stands for; 0 for other sprites.
  std::uint8_t GetExpansionObject() const;
  // Developer dump; list is 1 or 2.
  std::string String(int list) const;

  // Level-1 lists run from high to low level, level-2 lists from low to high.
  static bool PredicateSortRules1(const TilesAddon& a, const TilesAddon& b);
  static bool PredicateSortRules2(const TilesAddon& a, const TilesAddon& b);

  std::uint8_t level = 0;  // only level & 3 orders the lists; 3 for sprites made during play
  std::uint32_t uniq = 0;
  std::uint8_t object = 0;  // sprite-file family; four consecutive values name one file
  std::uint8_t index = 0;   // sprite within the file
};

// The sprite file of an addon object byte; UNKNOWN for bytes that name none.
ICN::icn_t IcnOfAddonObject(std::uint8_t object);

// The fog border of a fogged tile, from the neighbours that are fogged or off the map.
struct FogSprite {
  bool full = true;        // the full fog image
  std::uint8_t frame = 0;  // else this CLOP32 frame
  bool mirrored = false;
};
FogSprite GetFogSprite(std::uint16_t fogged_neighbours, std::int32_t index);

// One tile of the adventure map: ground, object code, quantity bytes, fog and two ordered sprite lists.
class Tiles {
  friend struct Game::IO::Access;

 public:
  // The most creatures a tile keeps: a count from here up is stored as this.
  static constexpr std::uint16_t kMaxMonsterCount = 0xFF00;

  Tiles() = default;

  void Init(std::int32_t index, const MP2::TileRecord& record);

  void AddLevel1Addon(const TilesAddon& addon) { addons_level1_.push_back(addon); }
  void AddLevel2Addon(const TilesAddon& addon) { addons_level2_.push_back(addon); }
  // The sprites of a scenario record, each only when present (set not 0, index not 255).
  void AddLevel1Addon(const MP2::TileRecord& record);
  void AddLevel2Addon(const MP2::TileRecord& record);
  void AddLevel1Addon(const MP2::AddonRecord& record);
  void AddLevel2Addon(const MP2::AddonRecord& record);
  // Stable: equal levels keep their list order.
  void SortAddons();
  void RemoveAddons(std::uint32_t uniq);

  const std::vector<TilesAddon>& GetLevel1Addons() const { return addons_level1_; }
  const std::vector<TilesAddon>& GetLevel2Addons() const { return addons_level2_; }
  std::vector<TilesAddon>& GetLevel1Addons() { return addons_level1_; }
  std::vector<TilesAddon>& GetLevel2Addons() { return addons_level2_; }

  TilesAddon* FindLevel1AddonByUniq(std::uint32_t uniq);
  TilesAddon* FindLevel2AddonByUniq(std::uint32_t uniq);
  TilesAddon* FindLevel1AddonByICN(ICN::icn_t icn);
  TilesAddon* FindLevel2AddonByICN(ICN::icn_t icn);
  // The sprite that draws the MP2::object_t on this tile; null when none does.
  TilesAddon* FindObjectAddon(std::uint8_t object);
  const TilesAddon* FindObjectAddon(std::uint8_t object) const;

  bool HasRoad(std::uint16_t directions) const;
  bool isStream() const;
  // Resource::resource_t of the mine drawn here; 0 when none.
  std::uint8_t GetMineResource() const;

  std::int32_t GetIndex() const { return maps_index_; }
  // Maps::Ground::ground_t.
  std::uint16_t GetGround() const;
  const Surface& GetTileSurface() const;
  std::uint16_t GetTileSprite() const { return tile_sprite_; }
  std::uint8_t GetShape() const { return shape_; }
  void SetTile(std::uint16_t sprite, std::uint8_t shape);

  // MP2::object_t; OBJ_HEROES while a hero stands here.
  std::uint8_t GetObject() const { return mp2_object_; }
  void SetObject(std::uint8_t object) { mp2_object_ = object; }

  std::uint8_t GetQuantity1() const { return quantity1_; }
  std::uint8_t GetQuantity2() const { return quantity2_; }
  std::uint8_t GetQuantity3() const { return quantity3_; }
  std::uint8_t GetQuantity4() const { return quantity4_; }
  void SetQuantity1(std::uint8_t value) { quantity1_ = value; }
  void SetQuantity2(std::uint8_t value) { quantity2_ = value; }
  void SetQuantity3(std::uint8_t value) { quantity3_ = value; }
  void SetQuantity4(std::uint8_t value) { quantity4_ = value; }

  // quantity1 + quantity2 * 255.
  std::uint16_t GetMonsterCount() const;
  // Counts from kMaxMonsterCount up are stored as kMaxMonsterCount.
  void SetMonsterCount(std::uint16_t count);
  // The stack's count came from the scenario, so it does not grow.
  bool isMonsterCountFixed() const { return fixed_count_ != 0; }
  void SetMonsterCountFixed(bool fixed) { fixed_count_ = fixed ? 1 : 0; }
  std::uint8_t GetReserved(int i) const { return reserved_[i & 1]; }
  void SetReserved(int i, std::uint8_t value) { reserved_[i & 1] = value; }
  void ResetQuantity();

  // Fog: one Color::color_t bit per colour, set while the tile is hidden from it.
  bool isFog(std::uint8_t colors) const { return (fog_colors_ & colors) != 0; }
  std::uint8_t GetFogColors() const { return fog_colors_; }
  void SetFogColors(std::uint8_t colors) { fog_colors_ = colors; }
  // With allies sharing their view, the colour's whole union.
  void ClearFog(std::uint32_t color);
  void SetFog(std::uint32_t color);

  // Whether a hero (or none) may cross the tile through side; a fogged tile blocks unless skipfog.
  bool isPassable(const Heroes* hero, std::uint16_t side, bool skipfog) const;
  // The sides isPassable lets through, with kNoSideBit for side 0.
  std::uint16_t GetPassableSides(const Heroes* hero, bool skipfog) const;
  // Land with no sprite that blocks any side.
  bool isClearLand() const;

  // Quantities and monster stacks.
  void UpdateQuantity();
  void UpdateMonsterInfo();
  void PlaceMonster(const Monster& monster, std::uint32_t uniq);
  bool HasGuardians() const;
  bool HasCaptureGuardians(std::uint32_t color) const;
  bool HasQuantity() const;

  // Object set-up at load.
  void UpdateRandomResource();
  void UpdateRandomArtifact();
  void SetStoneLithsSprites();
  void SetFountainSprite();
  void SetTreasureChestSprite();
  void FixExpansionObject();

  // Sprite changes during play.
  void SetCaptureFlags(std::uint8_t object, std::uint32_t color);
  void SetFlagSprite(std::uint8_t frame, bool level2);
  void UpdateAbandonedMineSprite();
  void RemoveObjectSprite();
  void RemoveBarrierSprite();
  void RemoveJailSprite();

  // Drawing, layer by layer (the game area calls each for every visible tile).
  void RedrawTile(Surface& target) const;
  void RedrawBottom(Surface& target, bool skip_fading) const;
  void RedrawObjects(Surface& target) const;
  void RedrawTop(Surface& target, const TilesAddon* skip = nullptr) const;
  void RedrawFogs(Surface& target, std::uint32_t color) const;
  // The fog of a tile whose neighbours are all in the fog too.
  void RedrawFullFog(Surface& target) const;
  void RedrawBottom4Hero(Surface& target) const;
  void RedrawTop4Hero(Surface& target, bool skip_ground) const;

  // The tile's object, or the one a hero standing here covers.
  std::uint8_t ObjectUnderHero() const;

  // Developer dump.
  std::string String() const;

 private:
  std::vector<TilesAddon> addons_level1_;
  std::vector<TilesAddon> addons_level2_;
  std::int32_t maps_index_ = 0;
  std::uint16_t tile_sprite_ = 0;
  std::uint8_t shape_ = 0;
  std::uint8_t mp2_object_ = 0;
  std::uint8_t quantity1_ = 0;
  std::uint8_t quantity2_ = 0;
  std::uint8_t quantity3_ = 0;
  std::uint8_t quantity4_ = 0;
  std::uint8_t fog_colors_ = 0xFF;
  std::uint8_t fixed_count_ = 0;
  std::uint8_t reserved_[2] = {0, 0};
};

// The first of a race's 32 sprites in the town sprite file (OBJNTOWN): the castle's, then the town's 16 on.
std::uint8_t TownSpriteBlock(std::uint8_t race);
// Towns and castles at load and when a castle is built; points off the map are skipped.
void SetRandomCastleSprite(const Point& entrance, std::uint8_t race, bool castle_built);
void SetCastleFootprint(const Point& entrance);
void ShowBuiltCastleSprite(const Point& entrance);
}  // namespace Maps
