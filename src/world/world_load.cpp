/*
 * Turns a scenario file into the running world. LoadScenario has the bytes checked and parsed
 * before it touches the old game, then fills the tiles, the towns and the blocks bound to tiles,
 * in that order, because each step looks up what the one before has made. FixTile then settles
 * random and special objects on the finished map, after which heroes and castles go to their
 * kingdoms. The steps share tiles_, captured_objects_ and ultimate_artifact_, and the artifact's
 * place is settled last, since it depends on whether a tile was marked for it.
 */
#include <cstdio>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/error.h"
#include "engine/rand.h"
#include "engine/system.h"
#include "engine/translation.h"
#include "game/map_text.h"
#include "game/puzzle_picture.h"
#include "resources/agg.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/monster.h"
#include "rules/race.h"
#include "world/conditions.h"
#include "world/events.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/scenario_file.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Each smallest size for a text is its offset plus one, so that at least one byte of text can be
// read: 9 and 10 for a sign, 8 and 9 for a rumour.
constexpr std::size_t kSignTextOffset = 9;
constexpr std::size_t kRumorTextOffset = 8;
constexpr std::size_t kEventMinSize = 50;
constexpr std::size_t kRiddleMinSize = 138;
constexpr std::size_t kSignMinSize = 10;
constexpr std::size_t kRumorMinSize = 9;
// Lies below kEventMinSize, so the size test has to come before this byte is read.
constexpr std::size_t kDatedEventMarker = 42;
// Sprites per colour of the map heroes.
constexpr std::uint8_t kHeroSpritesPerColor = 7;
// The remainder 6 of a hero sprite index names no race of its own; LoadHero then takes the race of
// the kingdom.
constexpr std::uint8_t kKingdomRaceSlot = 6;
constexpr std::uint8_t kUltimateArtifactClass = 8;
constexpr std::int32_t kUltimateMargin = 5;

// Race::race_t of a scenario race slot 0 Knight ... 5 Necromancer.
std::uint8_t RaceOfSlot(std::uint32_t slot) { return slot < 6 ? static_cast<std::uint8_t>(1u << slot) : 0; }

// Codes 1 to 5 are race slots, so code 3 gives 1 << 3 = 8. Code 0 and codes above 5 fall back to
// the knight.
std::uint8_t JailRace(std::uint8_t code) {
  return code >= 1 && code <= 5 ? RaceOfSlot(code) : static_cast<std::uint8_t>(Race::KNIGHT);
}

// Tiles are numbered row by row: x 3, y 2 on a map 36 wide is 3 + 2 * 36 = 75.
std::int32_t IndexOf(const MP2::ObjectEntry& entry, std::uint16_t width) { return entry.x + entry.y * width; }

// Both coordinates are held against the width because scenario maps are square. Without this test
// an x beyond the edge would name a tile of a later row.
bool isOnMap(const MP2::ObjectEntry& entry, std::uint16_t width) { return entry.x < width && entry.y < width; }

// The map object of an entry of the scenario's list of mines and other places a hero can capture; OBJ_ZERO for
// any other kind.
std::uint32_t CapturedObject(std::uint8_t kind) {
  if (kind == MP2::ENTRY_SAWMILL) return MP2::OBJ_SAWMILL;
  if (kind == MP2::ENTRY_ALCHEMYLAB) return MP2::OBJ_ALCHEMYLAB;
  // The different mines become one object here; CountCapturedMines tells them apart later by the
  // sprite on the tile.
  if (kind >= MP2::ENTRY_MINE_FIRST && kind <= MP2::ENTRY_MINE_LAST) return MP2::OBJ_MINES;
  if (kind == MP2::ENTRY_LIGHTHOUSE) return MP2::OBJ_LIGHTHOUSE;
  if (kind == MP2::ENTRY_DRAGONCITY) return MP2::OBJ_DRAGONCITY;
  if (kind == MP2::ENTRY_ABANDONEDMINE) return MP2::OBJ_ABANDONEDMINE;
  return MP2::OBJ_ZERO;
}

std::string BlockMapText(std::span<const std::uint8_t> block, std::size_t offset) {
  return Game::TranslateMapText(MP2::BlockText(block, offset).c_str());
}

}  // namespace

// A file that is refused leaves the old world as it was, because Clear comes after the check. The
// code after the check dereferences `file`, so it relies on Error::Except not returning.
void World::LoadScenario(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  // This text is reported when the file cannot be loaded, since the parser, which could replace
  // it, is then not called.
  std::string reason = "cannot open the file";
  std::optional<MP2::ScenarioFile> file;
  // One byte more than a map may have is enough to refuse the file.
  if (System::LoadFile(bytes, path, MP2::kMaxFileSize + 1)) file = MP2::ReadScenarioFile(bytes, &reason);
  if (!file) {
    std::fprintf(stderr, "World::LoadScenario: %s, %s\n", path.c_str(), reason.c_str());
    Error::Except("load maps");
  }

  Clear();
  InitTables();
  AGG::LoadTIL(TIL::GROUND32);
  // Continues the numbering from the file's value, so that objects made during play, such as the
  // holes of DigAt, take the numbers after it.
  uniq0 = file->uniq;
  size_ = Size(file->width, file->width);
  // LoadBlock chooses by the object on a tile and LoadCastle looks for a castle that LoadTowns has
  // added, so the blocks must come after both.
  LoadTiles(*file);
  LoadTowns(*file);
  for (const MP2::ScenarioBlock& block : file->blocks) LoadBlock(block.tile, block.bytes);

  // These two also keep the list from being empty when the scenario brings no rumours.
  rumors_.push_back(_("Newer versions of this game may be out: ask where you found it."));
  rumors_.push_back(_("This game is now in beta development version. ;)"));

  bool ultimate_marked = false;
  // The |= does not short-circuit, so FixTile still runs for the tiles after a marked one; ||
  // would skip them. The loop follows the blocks because FixTile asks which hero tiles really
  // received a hero.
  for (Maps::Tiles& tile : tiles_) ultimate_marked |= FixTile(tile);

  // Heroes and castles have their colours from the blocks by now. The condition heroes are looked
  // up by tile before PlaceStartingHeroes runs, so that a starting hero is not mistaken for one
  // the scenario names.
  kingdoms_->AssignHeroes(*heroes_);
  kingdoms_->AssignCastles(*castles_);
  FindConditionHeroes();
  kingdoms_->PlaceStartingHeroes();

  if (Settings::isDebug(DBG_DEVMODE, 2)) {
    const Kingdom& kingdom = GetCurrentKingdom();
    // The debug hero appears one tile below the first castle of the current kingdom; a kingdom
    // without castles gets none.
    if (!kingdom.GetCastles().empty()) {
      const Castle& castle = *kingdom.GetCastles().front();
      const Point below(castle.GetCenter().x, static_cast<std::int16_t>(castle.GetCenter().y + 1));
      GetHeroesByID(Heroes::DEBUG_HERO)->Recruit(castle.GetColor(), below);
    }
  }

  if (!ultimate_marked) HideUltimateArtifact();
  // Without a valid place there is nothing to draw, and the surface stays as Clear left it.
  if (Maps::isValidAbsIndex(ultimate_artifact_)) Game::DrawPuzzlePicture(ultimate_artifact_, *puzzle_surface_);
}

void World::LoadTiles(MP2::ScenarioFile& file) {
  tiles_.resize(file.tiles.size());
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    Maps::Tiles& tile = tiles_[i];
    const MP2::TileRecord& record = file.tiles[i];
    tile.Init(static_cast<std::int32_t>(i), record);
    // Each record of the chain is offered to both levels of the tile. Sorting waits until the
    // whole chain is in.
    for (const MP2::AddonRecord* addon : file.TakeAddonChain(record.index_addon)) {
      tile.AddLevel1Addon(*addon);
      tile.AddLevel2Addon(*addon);
    }
    tile.SortAddons();
  }
}

void World::LoadTowns(const MP2::ScenarioFile& file) {
  const std::uint16_t width = file.width;
  for (const MP2::ObjectEntry& town : file.towns) {
    if (town.isEmpty() || !isOnMap(town, width)) continue;
    // The remainder drops the castle flag, so a town and a castle of the same race give the same
    // kind.
    const std::uint8_t kind = town.kind % MP2::kTownCastleFlag;
    // A kind below kTownRandomRace is a race slot, and kTownRandomRace itself passes race 0. A
    // higher kind adds no castle, yet the place is still entered as capturable below.
    if (kind <= MP2::kTownRandomRace)
      castles_->Add(std::make_unique<Castle>(town.x, town.y, kind < MP2::kTownRandomRace ? RaceOfSlot(kind) : 0));
    captured_objects_[IndexOf(town, width)] = {MP2::OBJ_CASTLE, Color::NONE};
  }
  // Runs after the towns, so an entry on the same tile replaces the one made above.
  for (const MP2::ObjectEntry& entry : file.resource_objects) {
    if (entry.isEmpty() || !isOnMap(entry, width)) continue;
    const std::uint32_t object = CapturedObject(entry.kind);
    if (object != MP2::OBJ_ZERO) captured_objects_[IndexOf(entry, width)] = {object, Color::NONE};
  }
}

// Both ids keep the UNKNOWN from Clear when their condition is not set, and become UNKNOWN when no
// hero stands on the named tile. The conditions are bits, tested separately, so a map may have
// both.
void World::FindConditionHeroes() {
  const Settings& conf = Settings::Get();
  if (conf.ConditionWins() & Maps::WINS_HERO) {
    const Heroes* hero = GetHeroes(conf.WinsMapsIndexObject());
    win_hero_ = hero != nullptr ? hero->GetId() : Heroes::UNKNOWN;
  }
  if (conf.ConditionLoss() & Maps::LOSS_HERO) {
    const Heroes* hero = GetHeroes(conf.LossMapsIndexObject());
    loss_hero_ = hero != nullptr ? hero->GetId() : Heroes::UNKNOWN;
  }
}

void World::LoadBlock(std::int32_t tile_index, std::span<const std::uint8_t> block) {
  const std::size_t size = block.size();
  // Blocks without a tile hold a dated event or a rumour. The marker byte decides first; a long
  // block without it can still be a rumour if its text is not empty.
  if (tile_index < 0) {
    if (size == 0 || block[0] != 0) return;
    if (size >= kEventMinSize && block[kDatedEventMarker] == 1)
      dated_events_.emplace_back(block);
    else if (size >= kRumorMinSize && block[kRumorTextOffset] != 0)
      rumors_.push_back(BlockMapText(block, kRumorTextOffset));
    return;
  }

  // This access has no range test, so the index must already lie within the map.
  Maps::Tiles& tile = tiles_[static_cast<std::size_t>(tile_index)];
  // The objects are still those of the file, random towns included, because FixTile has not run
  // yet. A block whose size or first byte does not fit its object is dropped without a message.
  switch (tile.GetObject()) {
    case MP2::OBJ_SIGN:
    case MP2::OBJ_BOTTLE:
      if (size >= kSignMinSize && block[0] == 1) sign_texts_[tile_index] = BlockMapText(block, kSignTextOffset);
      break;
    case MP2::OBJ_EVENT:
      if (size >= kEventMinSize && block[0] == 1) tile_events_.emplace_back(tile_index, block);
      break;
    case MP2::OBJ_SPHINX:
      if (size >= kRiddleMinSize && block[0] == 0) riddles_.emplace_back(tile_index, block);
      break;
    case MP2::OBJ_CASTLE:
    case MP2::OBJ_RNDTOWN:
    case MP2::OBJ_RNDCASTLE:
      if (size == MP2::kCastleRecordSize) LoadCastle(tile, block);
      break;
    case MP2::OBJ_HEROES:
      if (size == MP2::kHeroRecordSize) LoadHero(tile, block);
      break;
    case MP2::OBJ_JAIL:
      if (size == MP2::kHeroRecordSize) LoadJail(tile, block);
      break;
    default:
      break;
  }
}

void World::LoadCastle(Maps::Tiles& tile, std::span<const std::uint8_t> block) {
  // Null when the town list had no usable entry for this tile; the block is then ignored.
  Castle* castle = GetCastle(tile.GetIndex());
  if (castle == nullptr) return;
  // Taking the first bytes as a fixed span needs a block at least that long; LoadBlock has already
  // compared its size with kCastleRecordSize.
  castle->LoadFromMP2(block.first<Castle::kMP2RecordSize>());
  // Comes after the record is read, so that the sprite follows the race the castle holds by then.
  if (tile.GetObject() != MP2::OBJ_CASTLE)
    Maps::SetRandomCastleSprite(castle->GetCenter(), castle->GetRace(), castle->isCastle());
  Maps::SetCastleFootprint(castle->GetCenter());
  // LoadTowns entered the place without an owner; just the colour is filled in, and the object
  // kind stays.
  captured_objects_[tile.GetIndex()].color = castle->GetColor();
}

void World::LoadHero(Maps::Tiles& tile, std::span<const std::uint8_t> block) {
  const Maps::TilesAddon* sprite = tile.FindObjectAddon(MP2::OBJ_HEROES);
  if (sprite == nullptr) return;
  // The sprite index holds colour and race together. Index 16 gives colour slot 16 / 7 = 2 and
  // race slot 16 % 7 = 2; index 20 gives colour slot 2 and remainder 6, the race of the kingdom.
  // Indices from 42 up are held at colour slot 5.
  const std::uint32_t color_slot = std::min<std::uint32_t>(sprite->index / kHeroSpritesPerColor, 5);
  const std::uint32_t color = Color::GetFromIndex(color_slot);
  const Kingdom& kingdom = GetKingdom(color);
  const std::uint32_t race_slot = sprite->index % kHeroSpritesPerColor;
  const std::uint8_t race = race_slot == kKingdomRaceSlot ? kingdom.GetRace() : RaceOfSlot(race_slot);
  // The block is dropped when the kingdom may take no more heroes; FixTile then clears the hero
  // object from the tile.
  if (!kingdom.MayRecruitHero(false, 0)) return;

  Heroes* hero = nullptr;
  const std::uint8_t named = block[MP2::kHeroPortrait];
  // The portrait byte names a hero only when the custom flag is set and the number lies in the
  // table. If that hero is already taken, a random free one steps in.
  if (block[MP2::kHeroCustomPortrait] != 0 && named <= 58 && named < heroes_->size()) {
    hero = GetHeroesByID(named);
    if (!hero->isFreeman()) hero = nullptr;
  }
  if (hero == nullptr) hero = heroes_->GetRandomFreeman(race);
  if (hero != nullptr) hero->LoadFromMP2(tile.GetIndex(), block, color, race);
}

void World::LoadJail(Maps::Tiles& tile, std::span<const std::uint8_t> block) {
  Heroes* hero = GetRandomFreeman(JailRace(block[MP2::kHeroJailRace]));
  if (hero == nullptr) return;
  // The race is read from the hero and not from the block, because GetRandomFreeman may return a
  // hero of another race when none of the wanted one is free.
  hero->LoadFromMP2(tile.GetIndex(), block, Color::NONE, hero->GetRace());
  hero->SetModes(Heroes::JAIL);
}

bool World::FixTile(Maps::Tiles& tile) {
  // Comes first because it may change the object that the tests below look at.
  if (Settings::Get().ExpansionData()) tile.FixExpansionObject();
  // A dwelling gathers its first creatures at the first week.
  if (MP2::isRecruitDwelling(tile.GetObject())) {
    tile.SetMonsterCount(0);
    return false;
  }
  switch (tile.GetObject()) {
    case MP2::OBJ_TREASURECHEST:
      // The object or sprite is settled before UpdateQuantity, which then works on the final kind
      // of chest.
      if (tile.GetGround() == Maps::Ground::WATER)
        tile.SetObject(MP2::OBJ_WATERCHEST);
      else
        tile.SetTreasureChestSprite();
      tile.UpdateQuantity();
      break;
    case MP2::OBJ_SKELETON:
    case MP2::OBJ_DAEMONCAVE:
    case MP2::OBJ_CAMPFIRE:
    case MP2::OBJ_GRAVEYARD:
    case MP2::OBJ_WATERWHEEL:
    case MP2::OBJ_RESOURCE:
    case MP2::OBJ_SHRINE1:
    case MP2::OBJ_SHIPWRECK:
    case MP2::OBJ_WINDMILL:
    case MP2::OBJ_ARTIFACT:
    case MP2::OBJ_ABANDONEDMINE:
    case MP2::OBJ_TREEKNOWLEDGE:
    case MP2::OBJ_SHRINE2:
    case MP2::OBJ_SHRINE3:
    case MP2::OBJ_PYRAMID:
    case MP2::OBJ_WAGON:
    case MP2::OBJ_WITCHHUT:
    case MP2::OBJ_LEANTO:
    case MP2::OBJ_FLOTSAM:
    case MP2::OBJ_DERELICTSHIP:
    case MP2::OBJ_SHIPWRECKSURVIVOR:
    case MP2::OBJ_MAGICGARDEN:
    case MP2::OBJ_BARRIER:
    case MP2::OBJ_TRAVELLERTENT:
      tile.UpdateQuantity();
      break;
    case MP2::OBJ_RNDRESOURCE:
      // The random object is resolved first, so that the quantity is made for the real one. The
      // random artifacts below keep the same order.
      tile.UpdateRandomResource();
      tile.UpdateQuantity();
      break;
    case MP2::OBJ_RNDARTIFACT:
    case MP2::OBJ_RNDARTIFACT1:
    case MP2::OBJ_RNDARTIFACT2:
    case MP2::OBJ_RNDARTIFACT3:
      tile.UpdateRandomArtifact();
      tile.UpdateQuantity();
      break;
    case MP2::OBJ_RNDULTIMATEARTIFACT: {
      // Without its sprite the place is forgotten and the artifact is hidden elsewhere.
      tile.SetObject(MP2::OBJ_ZERO);
      const Maps::TilesAddon* sprite = tile.FindObjectAddon(MP2::OBJ_RNDULTIMATEARTIFACT);
      if (sprite == nullptr) break;
      // The tile's first quantity carries the artifact id from here on; GetUltimateArtifact reads
      // it back. The sprite index must be read before RemoveAddons, after which `sprite` may no
      // longer be used. If several tiles are marked, the last one in index order is kept as the
      // place.
      tile.SetQuantity1(Artifact::FromIndexSpriteMap(sprite->index).GetID());
      tile.RemoveAddons(sprite->uniq);
      ultimate_artifact_ = tile.GetIndex();
      return true;
    }
    case MP2::OBJ_STONELITHS:
      tile.SetStoneLithsSprites();
      break;
    case MP2::OBJ_FOUNTAIN:
      tile.SetFountainSprite();
      break;
    case MP2::OBJ_HEROES:
      // LoadHero may have turned the block down; without this the tile would claim a hero that is
      // not in the table.
      if (heroes_->GetHeroAt(tile.GetIndex()) == nullptr) tile.SetObject(MP2::OBJ_ZERO);
      break;
    case MP2::OBJ_MONSTER:
    case MP2::OBJ_RNDMONSTER:
    case MP2::OBJ_RNDMONSTER1:
    case MP2::OBJ_RNDMONSTER2:
    case MP2::OBJ_RNDMONSTER3:
    case MP2::OBJ_RNDMONSTER4:
      tile.UpdateMonsterInfo();
      break;
    case MP2::OBJ_EVENT:
    case MP2::OBJ_BOAT:
      // Takes away the sprites but leaves the object on the tile.
      if (const Maps::TilesAddon* sprite = tile.FindObjectAddon(tile.GetObject())) tile.RemoveAddons(sprite->uniq);
      break;
    case MP2::OBJ_GENIELAMP:
      tile.SetMonsterCount(Monster::FromObject(MP2::OBJ_GENIELAMP).GetRandomCount(true));
      break;
    case MP2::OBJ_BARROWMOUNDS:
    case MP2::OBJ_FIREALTAR:
    case MP2::OBJ_AIRALTAR:
    case MP2::OBJ_EARTHALTAR:
    case MP2::OBJ_WATERALTAR:
      tile.SetMonsterCount(0);
      break;
    default:
      break;
  }
  return false;
}

void World::HideUltimateArtifact() {
  std::vector<std::int32_t> candidates;
  for (const Maps::Tiles& tile : tiles_) {
    const std::int32_t x = tile.GetIndex() % size_.w;
    const std::int32_t y = tile.GetIndex() / size_.w;
    // Keeps a border clear on all four sides: on a map 36 wide the columns 6 to 30 remain. A side
    // of 11 tiles or fewer leaves no candidate.
    if (x <= kUltimateMargin || x >= size_.w - kUltimateMargin || y <= kUltimateMargin ||
        y >= size_.h - kUltimateMargin)
      continue;
    if (tile.GetGround() != Maps::Ground::WATER && tile.isPassable(nullptr, 0, true))
      candidates.push_back(tile.GetIndex());
  }
  // ultimate_artifact_ then stays -1, and GetUltimateArtifact reports no artifact.
  if (candidates.empty()) return;
  ultimate_artifact_ = candidates[Rand::Get(static_cast<std::uint32_t>(candidates.size() - 1))];
  GetTiles(ultimate_artifact_).SetQuantity1(Artifact::Rand(kUltimateArtifactClass));
}
