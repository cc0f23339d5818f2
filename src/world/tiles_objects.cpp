/*
 * Rewrites the sprites and object codes of tiles, when a map is set up and when play changes an
 * object. Most methods find one sprite on their tile, change its file and frame bytes in place,
 * and then follow its uniq to neighbouring tiles, because one object is spread over several. The
 * castle functions work instead from the entrance point and sweep a block of tiles around it.
 * Tiles beyond the map's edge are skipped throughout. Sprite and object code are separate state:
 * many steps change only one of them, so callers must know which. New flags take their uniq from
 * the counter World::uniq0.
 */
#include <array>

#include "config/settings.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/heading.h"
#include "rules/race.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace Maps {
namespace {
// Object bytes of sprite files, where a sprite is rewritten into another file.
constexpr std::uint8_t kStoneLithsObject1 = 17;
constexpr std::uint8_t kFountainObject = 20;
constexpr std::uint8_t kTreasureChestObject = 21;
constexpr std::uint8_t kFlagObject = 56;
constexpr std::uint8_t kMtnDirtObject = 104;
constexpr std::uint8_t kMtnGrasObject = 128;
// OBJNTWRD and OBJNTOWN object bytes lie this far apart.
constexpr std::uint8_t kRandomTownToTown = 12;

// Returns null at the map's edge, so each caller tests the result before using it.
Tiles* Neighbour(std::int32_t index, std::uint16_t direction) {
  return isValidDirection(index, direction) ? &world.GetTiles(GetDirectionIndex(index, direction)) : nullptr;
}

// The shadow of a two-tile object lies on the left neighbour, one frame before the object's.
void SetShadowTwin(std::int32_t index, const TilesAddon& object) {
  // Reads the object's new frame, so it must run after the object's index is set: object frame 9
  // gives shadow frame 8. Matching by uniq keeps a neighbour's unrelated sprites as they are.
  if (Tiles* left = Neighbour(index, Heading::LEFT)) {
    if (TilesAddon* shadow = left->FindLevel1AddonByUniq(object.uniq))
      shadow->index = static_cast<std::uint8_t>(object.index - 1);
  }
}

// Takes away sprites only; the neighbour keeps its object code.
void RemoveUniqAt(std::int32_t index, std::uint16_t direction, std::uint32_t uniq) {
  if (Tiles* tile = Neighbour(index, direction)) tile->RemoveAddons(uniq);
}

Tiles* TileAt(std::int32_t x, std::int32_t y) {
  // Without this test a column off the map would land in another row: on a map 36 wide, (-1, 2)
  // would give index 71, the last tile of row 1.
  if (!isValidAbsPoint(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y))) return nullptr;
  return &world.GetTiles(x + y * world.w());
}

// A range of frames, both ends included, that belongs to one object code. Frame 70 of X_LOC1 is
// OBJ_ARENA itself, while 71 is again OBJN_ARENA. Ranges of one file must not overlap, since the
// first matching row is taken.
struct ExpansionFrames {
  ICN::icn_t icn;
  std::uint8_t first;
  std::uint8_t last;
  std::uint8_t object;
};

// clang-format off
constexpr ExpansionFrames kExpansionFrames[] = {
//   file         first last  object
    {ICN::X_LOC1,   0,    2,  MP2::OBJN_ALCHEMYTOWER},
    {ICN::X_LOC1,   3,    3,  MP2::OBJ_ALCHEMYTOWER},
    {ICN::X_LOC1,   4,   69,  MP2::OBJN_ARENA},
    {ICN::X_LOC1,  70,   70,  MP2::OBJ_ARENA},
    {ICN::X_LOC1,  71,   71,  MP2::OBJN_ARENA},
    {ICN::X_LOC1,  72,   76,  MP2::OBJN_BARROWMOUNDS},
    {ICN::X_LOC1,  77,   77,  MP2::OBJ_BARROWMOUNDS},
    {ICN::X_LOC1,  78,   93,  MP2::OBJN_EARTHALTAR},
    {ICN::X_LOC1,  94,   94,  MP2::OBJ_EARTHALTAR},
    {ICN::X_LOC1,  95,  111,  MP2::OBJN_EARTHALTAR},
    {ICN::X_LOC1, 112,  117,  MP2::OBJN_AIRALTAR},
    {ICN::X_LOC1, 118,  118,  MP2::OBJ_AIRALTAR},
    {ICN::X_LOC1, 119,  119,  MP2::OBJN_AIRALTAR},
    {ICN::X_LOC1, 120,  126,  MP2::OBJN_FIREALTAR},
    {ICN::X_LOC1, 127,  127,  MP2::OBJ_FIREALTAR},
    {ICN::X_LOC1, 128,  128,  MP2::OBJN_FIREALTAR},
    {ICN::X_LOC1, 129,  134,  MP2::OBJN_WATERALTAR},
    {ICN::X_LOC1, 135,  135,  MP2::OBJ_WATERALTAR},
    {ICN::X_LOC1, 136,  136,  MP2::OBJN_WATERALTAR},
    {ICN::X_LOC2,   0,    3,  MP2::OBJN_STABLES},
    {ICN::X_LOC2,   4,    4,  MP2::OBJ_STABLES},
    {ICN::X_LOC2,   5,    8,  MP2::OBJN_JAIL},
    {ICN::X_LOC2,   9,    9,  MP2::OBJ_JAIL},
    {ICN::X_LOC2,  10,   36,  MP2::OBJN_MERMAID},
    {ICN::X_LOC2,  37,   37,  MP2::OBJ_MERMAID},
    {ICN::X_LOC2,  38,   46,  MP2::OBJN_MERMAID},
    {ICN::X_LOC2,  47,  100,  MP2::OBJN_SIRENS},
    {ICN::X_LOC2, 101,  101,  MP2::OBJ_SIRENS},
    {ICN::X_LOC2, 102,  110,  MP2::OBJN_SIRENS},
    {ICN::X_LOC2, 111,  135,  MP2::OBJ_REEFS},
    {ICN::X_LOC3,   0,   29,  MP2::OBJN_HUTMAGI},
    {ICN::X_LOC3,  30,   30,  MP2::OBJ_HUTMAGI},
    {ICN::X_LOC3,  31,   31,  MP2::OBJN_HUTMAGI},
    {ICN::X_LOC3,  32,   49,  MP2::OBJN_EYEMAGI},
    {ICN::X_LOC3,  50,   50,  MP2::OBJ_EYEMAGI},
    {ICN::X_LOC3,  51,   58,  MP2::OBJN_EYEMAGI},
};
// clang-format on

bool isExpansionSprite(const TilesAddon& addon) {
  const ICN::icn_t icn = IcnOfAddonObject(addon.object);
  return icn == ICN::X_LOC1 || icn == ICN::X_LOC2 || icn == ICN::X_LOC3;
}

// UpdateAbandonedMineSprite tests the same two file and frame pairs again when it rewrites them,
// so a change here must be made there as well.
bool isAbandonedMineSprite(const TilesAddon& addon) {
  return (addon.isICN(ICN::OBJNGRAS) && addon.index == 6) || (addon.isICN(ICN::OBJNDIRT) && addon.index == 8);
}
}  // namespace

std::uint8_t TilesAddon::GetExpansionObject() const {
  const ICN::icn_t icn = IcnOfAddonObject(object);
  for (const ExpansionFrames& row : kExpansionFrames)
    if (row.icn == icn && row.first <= index && index <= row.last) return row.object;
  return MP2::OBJ_ZERO;
}

void Tiles::UpdateRandomResource() {
  TilesAddon* sprite = FindObjectAddon(MP2::OBJ_RNDRESOURCE);
  // Without a matching sprite the tile keeps its random code. The quantity bytes are not set here
  // in either case.
  if (!sprite) return;
  sprite->index = Resource::GetIndexSpriteMap(Resource::Rand());
  mp2_object_ = MP2::OBJ_RESOURCE;
  SetShadowTwin(maps_index_, *sprite);
}

void Tiles::UpdateRandomArtifact() {
  // One bit for each artifact level, 1, 2 and 4; the plain random artifact allows all three, 7.
  std::uint8_t mask = 0;
  switch (mp2_object_) {
    case MP2::OBJ_RNDARTIFACT:
      mask = 7;
      break;
    case MP2::OBJ_RNDARTIFACT1:
      mask = 1;
      break;
    case MP2::OBJ_RNDARTIFACT2:
      mask = 2;
      break;
    case MP2::OBJ_RNDARTIFACT3:
      mask = 4;
      break;
    default:
      return;
  }
  const Artifact artifact(Artifact::Rand(mask));
  // The lookup needs the random code, so it comes before mp2_object_ is overwritten.
  TilesAddon* sprite = FindObjectAddon(mp2_object_);
  // Either failure leaves both sprite and code as they were, so the two never disagree.
  if (!artifact.isValid() || !sprite) return;
  sprite->index = artifact.GetIndexSpriteMap();
  mp2_object_ = MP2::OBJ_ARTIFACT;
  SetShadowTwin(maps_index_, *sprite);
}

void Tiles::SetStoneLithsSprites() {
  for (TilesAddon& addon : addons_level1_) {
    if (!addon.isICN(ICN::OBJNMUL2)) continue;
    // Three frames of OBJNMUL2 become three separate sprite files. Frame 119 is variant 2: its
    // object byte becomes 17 + 2 - 1 = 18, its frame 0, and quantity1 keeps the 2.
    const int variant = addon.index == 116 ? 1 : addon.index == 119 ? 2 : addon.index == 122 ? 3 : 0;
    if (variant == 0) continue;
    addon.object = static_cast<std::uint8_t>(kStoneLithsObject1 + variant - 1);
    addon.index = 0;
    quantity1_ = static_cast<std::uint8_t>(variant);
  }
}

// Moves the sprite to frame 0 of another file; its level and uniq stay, so order and grouping
// hold.
void Tiles::SetFountainSprite() {
  for (TilesAddon& addon : addons_level1_) {
    if (addon.isICN(ICN::OBJNMUL2) && addon.index == 15) {
      addon.object = kFountainObject;
      addon.index = 0;
    }
  }
}

void Tiles::SetTreasureChestSprite() {
  for (TilesAddon& addon : addons_level1_) {
    if (addon.isICN(ICN::OBJNRSRC) && addon.index == 19) {
      addon.object = kTreasureChestObject;
      addon.index = 0;
    }
  }
}

void Tiles::FixExpansionObject() {
  // Only these four codes are looked up again by sprite; a tile with any other code returns
  // untouched.
  switch (mp2_object_) {
    case MP2::OBJ_UNKNW_79:
    case MP2::OBJ_UNKNW_7A:
    case MP2::OBJ_UNKNW_F9:
    case MP2::OBJ_UNKNW_FA:
      break;
    default:
      return;
  }
  if (!Settings::Get().ExpansionData()) return;
  const TilesAddon* sprite = nullptr;
  // The first expansion sprite decides, and level 1 comes before level 2. Later ones are not
  // tried, even if the first has no row in the table.
  for (const TilesAddon& addon : addons_level1_)
    if (!sprite && isExpansionSprite(addon)) sprite = &addon;
  for (const TilesAddon& addon : addons_level2_)
    if (!sprite && isExpansionSprite(addon)) sprite = &addon;
  if (sprite) {
    // A result of 0 means the frame is in no row, and the tile then keeps its code.
    if (const std::uint8_t object = sprite->GetExpansionObject()) mp2_object_ = object;
  }
}

void Tiles::SetCaptureFlags(std::uint8_t object, std::uint32_t color) {
  // The six colours 0..5; nobody's flag (6) also for values that are no single colour.
  const std::uint8_t c = Color::GetIndex(color);
  // clang-format off
  struct FlagPlace {
    std::uint8_t object;
    std::uint16_t side;  // where the flag flies; CENTER for the object's own tile
    // Start of a run of seven frames, the six colours and then nobody's flag: mines use 14 to 20,
    // alchemy labs 21 to 27.
    std::uint8_t first_frame;
    bool level2;
  };
  static constexpr FlagPlace kFlags[] = {
  //   object              side                  first frame  level 2
      {MP2::OBJ_ALCHEMYLAB, Heading::TOP,        21,          true},
      {MP2::OBJ_LIGHTHOUSE, Heading::CENTER,     42,          false},
      {MP2::OBJ_MINES,      Heading::CENTER,     14,          true},
      {MP2::OBJ_SAWMILL,    Heading::TOP_RIGHT,  28,          true},
  };
  // clang-format on
  if (object == MP2::OBJ_CASTLE) {
    // A castle flies two flags, on the tiles either side of its entrance, with frames in pairs by
    // colour: colour 3 gives 6 on the left and 7 on the right.
    if (Tiles* left = Neighbour(maps_index_, Heading::LEFT)) left->SetFlagSprite(c * 2, true);
    if (Tiles* right = Neighbour(maps_index_, Heading::RIGHT)) right->SetFlagSprite(c * 2 + 1, true);
    return;
  }
  // Objects without a row here have no flag, and the call does nothing.
  for (const FlagPlace& place : kFlags) {
    if (place.object != object) continue;
    Tiles* tile = place.side == Heading::CENTER ? this : Neighbour(maps_index_, place.side);
    if (tile) tile->SetFlagSprite(static_cast<std::uint8_t>(place.first_frame + c), place.level2);
    return;
  }
}

// A tile has one flag at most through this method: an existing one in either list only changes its
// frame, and level2 matters just when a new one is added.
void Tiles::SetFlagSprite(std::uint8_t frame, bool level2) {
  TilesAddon* flag = FindLevel1AddonByICN(ICN::FLAG32);
  if (!flag) flag = FindLevel2AddonByICN(ICN::FLAG32);
  if (flag) {
    flag->index = frame;
    return;
  }
  // The fresh uniq keeps the flag apart from the object it marks, so removing that object's uniq
  // leaves the flag. Adding to the list may move its sprites in memory, so pointers into it must
  // not be kept across this call.
  const TilesAddon added(3, ++World::uniq0, kFlagObject, frame);
  if (level2)
    AddLevel2Addon(added);
  else
    AddLevel1Addon(added);
}

void Tiles::UpdateAbandonedMineSprite() {
  const TilesAddon* mine = nullptr;
  for (const TilesAddon& addon : addons_level1_)
    if (!mine && isAbandonedMineSprite(addon)) mine = &addon;

  // A uniq of 0 cannot tie the mine's parts together, so the sprites are then left alone. The
  // object codes further down are still changed.
  if (mine && mine->uniq != 0) {
    const std::uint32_t uniq = mine->uniq;
    // quantity4 must already hold the mine's resource. One without a row here leaves the overlay
    // on frame 5.
    static constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 5> kOverlayByResource = {{
        {Resource::ORE, 0},
        {Resource::SULFUR, 1},
        {Resource::CRYSTAL, 2},
        {Resource::GEMS, 3},
        {Resource::GOLD, 4},
    }};
    for (TilesAddon& addon : addons_level1_) {
      if (addon.isICN(ICN::OBJNGRAS) && addon.index == 6) {
        addon.object = kMtnGrasObject;
        addon.index = 82;
      } else if (addon.isICN(ICN::OBJNDIRT) && addon.index == 8) {
        addon.object = kMtnDirtObject;
        addon.index = 112;
      } else if (addon.isICN(ICN::EXTRAOVR) && addon.index == 5) {
        for (const auto& [resource, frame] : kOverlayByResource)
          if (resource == quantity4_) addon.index = frame;
      }
    }
    // The mine's right half is the next frame in both files: 6 and 7 become 82 and 83, 8 and 9
    // become 112 and 113. It is found by uniq, so another object on that tile is not touched.
    if (Tiles* right = Neighbour(maps_index_, Heading::RIGHT)) {
      if (TilesAddon* part = right->FindLevel1AddonByUniq(uniq)) {
        if (part->isICN(ICN::OBJNDIRT) && part->index == 9) {
          part->object = kMtnDirtObject;
          part->index = 113;
        } else if (part->isICN(ICN::OBJNGRAS) && part->index == 7) {
          part->object = kMtnGrasObject;
          part->index = 83;
        }
      }
      if (right->GetObject() == MP2::OBJN_ABANDONEDMINE) right->SetObject(MP2::OBJN_MINES);
    }
  }

  // Changes only codes of the abandoned mine, so neighbours that belong to something else keep
  // theirs. This tile's own code is not changed by the method.
  auto to_mine = [](Tiles* tile) {
    if (tile && tile->GetObject() == MP2::OBJN_ABANDONEDMINE) tile->SetObject(MP2::OBJN_MINES);
  };
  to_mine(Neighbour(maps_index_, Heading::LEFT));
  if (Tiles* top = Neighbour(maps_index_, Heading::TOP)) {
    to_mine(top);
    to_mine(Neighbour(top->GetIndex(), Heading::LEFT));
    to_mine(Neighbour(top->GetIndex(), Heading::RIGHT));
  }
}

void Tiles::RemoveObjectSprite() {
  if (MP2::isPickupObject(mp2_object_)) {
    if (const TilesAddon* sprite = FindObjectAddon(mp2_object_)) {
      // Copied first, because RemoveAddons erases the sprite this pointer refers to. The left
      // neighbour is handled too, as it holds the shadow.
      const std::uint32_t uniq = sprite->uniq;
      RemoveUniqAt(maps_index_, Heading::LEFT, uniq);
      RemoveAddons(uniq);
    }
    return;
  }
  switch (mp2_object_) {
    case MP2::OBJ_BARRIER:
      RemoveBarrierSprite();
      break;
    case MP2::OBJ_JAIL:
      RemoveJailSprite();
      break;
    // Other objects keep their sprites.
    default:
      break;
  }
}

void Tiles::RemoveBarrierSprite() {
  if (const TilesAddon* sprite = FindObjectAddon(MP2::OBJ_BARRIER)) {
    const std::uint32_t uniq = sprite->uniq;
    RemoveUniqAt(maps_index_, Heading::LEFT, uniq);
    RemoveAddons(uniq);
  }
}

// The jail's sprites lie on this tile and the two to its left, and on the two tiles above. Only
// the upper two have their object codes cleared here; the codes in the jail's own row stay.
void Tiles::RemoveJailSprite() {
  const TilesAddon* sprite = FindObjectAddon(MP2::OBJ_JAIL);
  if (!sprite) return;
  // Kept by value, since the sprite itself goes in the last step.
  const std::uint32_t uniq = sprite->uniq;
  if (Tiles* left = Neighbour(maps_index_, Heading::LEFT)) {
    left->RemoveAddons(uniq);
    RemoveUniqAt(left->GetIndex(), Heading::LEFT, uniq);
  }
  if (Tiles* top = Neighbour(maps_index_, Heading::TOP)) {
    top->RemoveAddons(uniq);
    top->SetObject(MP2::OBJ_ZERO);
    if (Tiles* top_left = Neighbour(top->GetIndex(), Heading::LEFT)) {
      top_left->RemoveAddons(uniq);
      top_left->SetObject(MP2::OBJ_ZERO);
    }
  }
  RemoveAddons(uniq);
}

// Each block holds 16 castle frames and then 16 town frames: frame 5 of a warlock town is 96 + 16
// + 5 = 117. An unlisted race gets the knight's block.
std::uint8_t TownSpriteBlock(std::uint8_t race) {
  switch (race) {
    case Race::KNIGHT:
      return 0;
    case Race::BARBARIAN:
      return 32;
    case Race::SORCERESS:
      return 64;
    case Race::WARLOCK:
      return 96;
    case Race::WIZARD:
      return 128;
    case Race::NECROMANCER:
      return 160;
    default:
      return 0;
  }
}

void SetRandomCastleSprite(const Point& entrance, std::uint8_t race, bool castle_built) {
  const std::uint8_t block = TownSpriteBlock(race);
  auto rewrite = [block](Tiles* tile) {
    if (!tile) return;
    if (TilesAddon* sprite = tile->FindObjectAddon(MP2::OBJ_RNDCASTLE)) {
      // Changes the file from the random town's to the real one, and the frame below moves into
      // the race's block: frame 20 for a wizard becomes 148. Both are needed even for the knight,
      // whose block is 0.
      sprite->object = static_cast<std::uint8_t>(sprite->object - kRandomTownToTown);
      sprite->index = static_cast<std::uint8_t>(sprite->index + block);
    }
  };
  // Five columns by four rows, from two above the entrance to one below it.
  for (std::int32_t y = entrance.y - 2; y <= entrance.y + 1; ++y)
    for (std::int32_t x = entrance.x - 2; x <= entrance.x + 2; ++x) rewrite(TileAt(x, y));
  // Only a castle reaches a third row above the entrance, with the top of its tower.
  if (castle_built) rewrite(TileAt(entrance.x, entrance.y - 3));
}

void SetCastleFootprint(const Point& entrance) {
  const std::int32_t x0 = entrance.x;
  const std::int32_t y0 = entrance.y;
  // Clears old town and castle codes from a block of five by five first, so that none stay outside
  // the shape set below. Other objects in the block keep their codes.
  for (std::int32_t y = y0 - 3; y <= y0 + 1; ++y) {
    for (std::int32_t x = x0 - 2; x <= x0 + 2; ++x) {
      Tiles* tile = TileAt(x, y);
      if (!tile) continue;
      const std::uint8_t object = tile->GetObject();
      if (object == MP2::OBJN_CASTLE || object == MP2::OBJN_RNDTOWN || object == MP2::OBJN_RNDCASTLE)
        tile->SetObject(MP2::OBJ_ZERO);
    }
  }
  // The footprint is three tiles above the entrance and five in its row. These writes replace
  // whatever code is there.
  for (std::int32_t x = x0 - 1; x <= x0 + 1; ++x)
    if (Tiles* tile = TileAt(x, y0 - 1)) tile->SetObject(MP2::OBJN_CASTLE);
  for (std::int32_t x = x0 - 2; x <= x0 + 2; ++x)
    if (Tiles* tile = TileAt(x, y0)) tile->SetObject(MP2::OBJN_CASTLE);
  // Comes last, because the sweep over the row has just put OBJN_CASTLE on the entrance as well.
  if (Tiles* tile = TileAt(x0, y0)) tile->SetObject(MP2::OBJ_CASTLE);
}

// Expects a town that still shows its town frames; a second call would move the frames down again.
void ShowBuiltCastleSprite(const Point& entrance) {
  for (std::int32_t y = entrance.y - 2; y <= entrance.y; ++y) {
    for (std::int32_t x = entrance.x - 2; x <= entrance.x + 2; ++x) {
      if (Tiles* tile = TileAt(x, y)) {
        if (TilesAddon* sprite = tile->FindObjectAddon(MP2::OBJ_CASTLE))
          sprite->index = static_cast<std::uint8_t>(sprite->index - 16);
      }
    }
  }
  Tiles* tower = TileAt(entrance.x, entrance.y - 3);
  Tiles* below = TileAt(entrance.x, entrance.y - 2);
  if (!tower || !below) return;
  if (const TilesAddon* sprite = below->FindObjectAddon(MP2::OBJ_CASTLE)) {
    // The tower top is a copy, so it shares the castle's uniq, level and file. The loop has
    // already moved the sprite below to its castle frame, and the top lies three frames before
    // that: 101 would give 98.
    TilesAddon top = *sprite;
    top.index = static_cast<std::uint8_t>(sprite->index - 3);
    tower->AddLevel2Addon(top);
  }
}
}  // namespace Maps
