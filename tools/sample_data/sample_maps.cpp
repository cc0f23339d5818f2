#include "sample_maps.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "painters.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "scenario_writer.h"
#include "world/mp2.h"
#include "world/scenario_file.h"
#include "world/sprite_passability.h"
#include "world/tiles.h"

namespace SampleData {

namespace {

// Sprite-file families of the object byte of a tile or addon record.
enum SpriteSet : std::uint8_t {
  kObjnArti = 44,
  kMons32 = 48,
  kMiniHero = 84,
  kExtraOvr = 116,
  kRoad = 120,
  kMtnGras = 128,
  kObjnTown = 140,
  kObjnWat2 = 160,
  kObjnRsrc = 184,
  kTreDeci = 196,
};

// Ground sprites from the middle of each ground's run.
enum GroundSprite : std::uint16_t {
  kWater = 16,
  kGrass = 60,
  kSnow = 120,
  kSwamp = 170,
  kLava = 230,
  kDesert = 290,
  kDirt = 340,
  kWasteland = 385,
  kBeach = 420,
};

// Scenario race codes.
enum RaceCode : std::uint8_t { kKnight, kBarbarian, kSorceress, kWarlock, kWizard, kNecromancer };

// Colour slots, Blue to Purple.
enum Slot : std::uint8_t { kBlue, kGreen, kRed, kYellow, kOrange, kPurple, kNobody = 0xFF };

// Win conditions of the header.
enum WinKind : std::uint8_t { kWinAll, kWinTown, kWinHero, kWinArtifact, kWinSides, kWinGold };

struct Tile {
  int x, y;
};
// The gate of the town a newcomer sets out to take.
constexpr Tile kEnemyGate{27, 27};

// Sprite indexes the game's tables give a meaning.
constexpr std::uint8_t kRoadVertical = 0;
constexpr std::uint8_t kRoadHorizontal = 2;
constexpr std::uint8_t kRoadCross = 3;
constexpr std::uint8_t kTreeBlocked = 4;
constexpr std::uint8_t kMountainBlocked = 6;
constexpr std::uint8_t kUltimateSprite = 164;
constexpr std::uint8_t kBoatSprite = 23;

// A town's pieces: 32 a race, the castle's 16 then the town's; 13 is the gate.
constexpr std::uint8_t kTownPiecesPerRace = 32;
constexpr std::uint8_t kTownPieces = 16;
constexpr std::uint8_t kHeroSpritesPerColour = 7;

// Mine sprites over the mine: ore, sulfur, crystal, gems, gold.
enum MineKind : std::uint8_t { kOreMine, kSulfurMine, kCrystalMine, kGemsMine, kGoldMine };
// The mark over an abandoned mine, which shows the resource once the mine is restored.
constexpr std::uint8_t kAbandonedMineMark = 5;

// Resource sprites on the map, by resource: wood, mercury, ore, sulfur, crystal, gems, gold.
enum ResourceSprite : std::uint8_t {
  kWood = 1,
  kMercury = 3,
  kOre = 5,
  kSulfur = 7,
  kCrystal = 9,
  kGems = 11,
  kGold = 13
};

// Lays out one scenario tile by tile; each map object gets the next unique id.
class MapComposer {
 public:
  MapComposer(std::uint16_t width, std::uint16_t ground) {
    image_.width = width;
    image_.tiles.resize(std::size_t{width} * width);
    for (MP2::TileRecord& tile : image_.tiles) tile.tile_index = ground;
    // Addon record 0 is never reached by a chain.
    image_.addons.resize(1);
    reserved_.resize(image_.tiles.size());
  }

  ScenarioWriter::Header& Header() { return image_.header; }
  int Width() const { return image_.width; }

  MapComposer& Ground(int x0, int y0, int w, int h, std::uint16_t sprite) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (isOnMap(x, y)) Tile(x, y).tile_index = static_cast<std::uint16_t>(sprite + (x * 7 + y * 3) % 4);
    return *this;
  }

  // Every land tile beside water becomes coast, where a hero may land or board.
  MapComposer& MarkCoast() {
    const int w = Width();
    for (int y = 0; y < w; ++y)
      for (int x = 0; x < w; ++x) {
        MP2::TileRecord& tile = Tile(x, y);
        if (isWater(x, y) || tile.general != MP2::OBJ_ZERO) continue;
        bool shore = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) shore |= isOnMap(x + dx, y + dy) && isWater(x + dx, y + dy);
        if (shore) tile.general = MP2::OBJ_COAST;
      }
    return *this;
  }

  MapComposer& RoadRow(int x0, int x1, int y) {
    for (int x = x0; x <= x1; ++x) Sprite(x, y, kRoad, kRoadHorizontal, NextUniq());
    return *this;
  }
  MapComposer& RoadColumn(int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) Sprite(x, y, kRoad, kRoadVertical, NextUniq());
    return *this;
  }
  MapComposer& RoadCross(int x, int y) {
    Sprite(x, y, kRoad, kRoadCross, NextUniq());
    return *this;
  }

  MapComposer& Trees(int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) Scenery(x, y, MP2::OBJ_TREES, kTreDeci, kTreeBlocked);
    return *this;
  }
  MapComposer& Mountains(int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) Scenery(x, y, MP2::OBJ_MOUNTAINS, kMtnGras, kMountainBlocked);
    return *this;
  }

  // A town whose gate is at (x, y): five tiles wide, its towers three rows up.
  MapComposer& Castle(std::uint8_t slot, int x, int y, std::uint8_t race, bool is_castle, const std::string& name) {
    const std::uint32_t uniq = NextUniq();
    const auto first = static_cast<std::uint8_t>(race * kTownPiecesPerRace + (is_castle ? 0 : kTownPieces));
    struct Piece {
      int dx, dy;
      std::uint8_t piece;
      bool over_hero;
    };
    // clang-format off
    static constexpr Piece kPieces[] = {
        {-2, 0, 11, false}, {-1, 0, 12, false}, {0, 0, 13, false}, {1, 0, 14, false}, {2, 0, 15, false},
        {-2, -1, 6, false}, {-1, -1, 7, false}, {0, -1, 8, false}, {1, -1, 9, false}, {2, -1, 10, false},
        {-1, -2, 1, true},  {0, -2, 2, true},   {1, -2, 3, true},
        {0, -3, 0, true},
    };
    // clang-format on
    for (const Piece& p : kPieces)
      Sprite(x + p.dx, y + p.dy, kObjnTown, static_cast<std::uint8_t>(first + p.piece), uniq, p.over_hero);
    for (const Piece& p : kPieces)
      if (p.dy == 0 || p.dy == -1) Tile(x + p.dx, y + p.dy).general = MP2::OBJN_CASTLE;
    Tile(x, y).general = MP2::OBJ_CASTLE;
    for (int dy = 1; dy <= 2; ++dy)
      for (int dx = -1; dx <= 1; ++dx) Reserve(x + dx, y + dy);
    image_.towns.at(towns_++) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(race | (is_castle ? MP2::kTownCastleFlag : 0))};
    ScenarioWriter::CastleRecord record;
    record.owner = slot;
    record.race = race;
    record.is_castle = is_castle;
    record.name = name;
    if (slot != kNobody) image_.header.kingdoms[slot] = 1;
    BindBlock(x, y, ScenarioWriter::CastleBlock(record));
    return *this;
  }

  MapComposer& Hero(std::uint8_t slot, std::uint8_t race, int x, int y, const std::string& name = {}) {
    image_.header.kingdoms[slot] = 1;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) Reserve(x + dx, y + dy);
    Object(x, y, MP2::OBJ_HEROES, kMiniHero, static_cast<std::uint8_t>(slot * kHeroSpritesPerColour + race));
    ScenarioWriter::HeroRecord record;
    record.name = name;
    BindBlock(x, y, ScenarioWriter::HeroBlock(record));
    return *this;
  }

  MapComposer& Jail(int x, int y, std::uint8_t race, const std::string& name) {
    Visit(x, y, MP2::OBJ_JAIL);
    ScenarioWriter::HeroRecord record;
    record.name = name;
    record.patrol_square = race;
    BindBlock(x, y, ScenarioWriter::HeroBlock(record));
    return *this;
  }

  MapComposer& Monster(std::uint8_t monster, std::uint16_t count, int x, int y) {
    Object(x, y, MP2::OBJ_MONSTER, kMons32, static_cast<std::uint8_t>(monster - 1));
    SetQuantity(x, y, std::uint32_t{count} << 3);
    return *this;
  }

  MapComposer& Mine(MineKind kind, int x, int y) {
    Sprite(x, y, kExtraOvr, kind, Site(x, y, MP2::OBJ_MINES, MP2::OBJ_MINES));
    image_.resource_objects.at(resource_objects_++) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                       static_cast<std::uint8_t>(MP2::ENTRY_MINE_FIRST + int{kind})};
    return *this;
  }

  MapComposer& Resource(ResourceSprite sprite, int x, int y) {
    return Object(x, y, MP2::OBJ_RESOURCE, kObjnRsrc, sprite);
  }

  MapComposer& Artifact(std::uint8_t artifact, int x, int y) {
    return Object(x, y, MP2::OBJ_ARTIFACT, kObjnArti, static_cast<std::uint8_t>(artifact * 2 + 1));
  }

  MapComposer& Ultimate(int x, int y) { return Object(x, y, MP2::OBJ_RNDULTIMATEARTIFACT, kObjnArti, kUltimateSprite); }

  MapComposer& Boat(int x, int y) { return Object(x, y, MP2::OBJ_BOAT, kObjnWat2, kBoatSprite); }

  MapComposer& Event(int x, int y, std::uint8_t colors, const std::string& message,
                     const ScenarioWriter::Reward& reward = {}) {
    Visit(x, y, MP2::OBJ_EVENT);
    BindBlock(x, y, ScenarioWriter::TileEventRecord(reward, colors, message));
    return *this;
  }

  MapComposer& DatedEvent(std::uint8_t colors, std::uint16_t first, std::uint16_t repeat, const std::string& message,
                          const ScenarioWriter::Reward& reward = {}) {
    image_.blocks.push_back(ScenarioWriter::DatedEventRecord(reward, colors, first, repeat, message));
    return *this;
  }

  MapComposer& Sign(int x, int y, const std::string& text) {
    Visit(x, y, MP2::OBJ_SIGN);
    BindBlock(x, y, ScenarioWriter::SignRecord(text));
    return *this;
  }

  MapComposer& Bottle(int x, int y, const std::string& text) {
    Visit(x, y, MP2::OBJ_BOTTLE);
    BindBlock(x, y, ScenarioWriter::SignRecord(text));
    return *this;
  }

  MapComposer& Riddle(int x, int y, const std::vector<std::string>& answers, const std::string& question,
                      const ScenarioWriter::Reward& reward) {
    Visit(x, y, MP2::OBJ_SPHINX);
    BindBlock(x, y, ScenarioWriter::RiddleRecord(reward, answers, question));
    return *this;
  }

  MapComposer& Rumor(const std::string& text) {
    image_.blocks.push_back(ScenarioWriter::RumorRecord(text));
    return *this;
  }

  // Two whirlpools, each its own object, that lead to each other.
  MapComposer& Whirlpools(int x0, int y0, int x1, int y1) {
    Visit(x0, y0, MP2::OBJ_WHIRLPOOL);
    return Visit(x1, y1, MP2::OBJ_WHIRLPOOL);
  }

  // Trees, hills, heaps and small guards strewn over free land, the same on every run.
  MapComposer& Scatter(std::uint32_t seed, int count) {
    static constexpr ResourceSprite kHeaps[] = {kWood, kOre, kGold, kMercury, kSulfur, kCrystal, kGems};
    static constexpr std::uint8_t kGuards[] = {Monster::PEASANT, Monster::GOBLIN, Monster::SKELETON, Monster::CENTAUR,
                                               Monster::SPRITE,  Monster::ZOMBIE, Monster::ORC,      Monster::ARCHER};
    std::uint32_t state = seed;
    auto next = [&state](std::uint32_t range) {
      state = state * 1664525u + 1013904223u;
      return static_cast<int>((state >> 8) % range);
    };
    for (int placed = 0; placed < count;) {
      const int x = 3 + next(static_cast<std::uint32_t>(Width() - 6));
      const int y = 4 + next(static_cast<std::uint32_t>(Width() - 8));
      const int kind = next(10);
      if (!isFree(x, y)) continue;
      ++placed;
      if (kind < 6)
        Trees(x, y, 1, 1);
      else if (kind < 8)
        Mountains(x, y, 1, 1);
      else if (kind < 9)
        Resource(kHeaps[next(std::size(kHeaps))], x, y);
      else {
        // One draw per statement: the order of a call's arguments is left to the compiler.
        const auto guards = static_cast<std::uint16_t>(3 + next(12));
        Monster(kGuards[next(std::size(kGuards))], guards, x, y);
      }
    }
    return *this;
  }

  // An object on the sprite that shows what it is, or what it is shown as.
  MapComposer& Visit(int x, int y, std::uint8_t object, std::uint8_t shown_as = MP2::OBJ_ZERO) {
    const std::uint32_t uniq = Site(x, y, object, shown_as == MP2::OBJ_ZERO ? object : shown_as);
    if (object == MP2::OBJ_ABANDONEDMINE) Sprite(x, y, kExtraOvr, kAbandonedMineMark, uniq);
    return *this;
  }

  // An object code with an optional sprite of its own (set 0: none).
  MapComposer& Object(int x, int y, std::uint8_t object, std::uint8_t sprite_set = 0, std::uint8_t index = 0xFF) {
    Tile(x, y).general = object;
    if (sprite_set != 0) Sprite(x, y, sprite_set, index, NextUniq());
    return *this;
  }

  std::vector<std::uint8_t> Bytes() const { return ScenarioWriter::Write(image_); }

 private:
  bool isOnMap(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Width(); }
  bool isWater(int x, int y) { return Tile(x, y).tile_index < 30; }
  // Maps::Ground::ground_t of the tile, as the game reads its ground sprite.
  std::uint16_t GroundOf(int x, int y) {
    Maps::Tiles tile;
    tile.SetTile(Tile(x, y).tile_index, 0);
    return tile.GetGround();
  }
  MP2::TileRecord& Tile(int x, int y) { return image_.tiles.at(static_cast<std::size_t>(x + y * Width())); }
  std::uint32_t NextUniq() { return ++image_.uniq; }

  // Land with nothing on it that no gate or hero needs to stay clear.
  bool isFree(int x, int y) {
    const MP2::TileRecord& tile = Tile(x, y);
    return !isWater(x, y) && tile.general == MP2::OBJ_ZERO && tile.object_name1 == 0 && tile.object_name2 == 0 &&
           tile.index_addon == 0 && !reserved_.at(static_cast<std::size_t>(x + y * Width()));
  }
  void Reserve(int x, int y) {
    if (isOnMap(x, y)) reserved_.at(static_cast<std::size_t>(x + y * Width())) = true;
  }

  // Lays an object's sprites, all with one new id, and the pieces it covers beside its action tile; returns the id.
  // A hero comes to a site with pieces from below, so that tile is kept clear. A hero may stand on a piece that
  // lets it in, and from there the way through the action tile to the tile below its other side costs what the way
  // round does: a tree fills that tile, so that no route runs across the site.
  std::uint32_t Site(int x, int y, std::uint8_t object, std::uint8_t shown_as) {
    const std::uint16_t ground = GroundOf(x, y);
    const SiteSprite sprite = SiteSpriteOf(shown_as, ground).value();
    const std::uint32_t uniq = NextUniq();
    Tile(x, y).general = object;
    Sprite(x, y, sprite.sprite_set, sprite.index, uniq);
    const std::vector<SitePiece> pieces = SitePiecesOf(shown_as, ground);
    auto claim = [&](int tx, int ty) {
      if (!isOnMap(tx, ty) || !isFree(tx, ty))
        throw std::logic_error(MP2::String(object) + " at " + std::to_string(x) + ", " + std::to_string(y) +
                               " has no room for its pieces");
    };
    for (const SitePiece& piece : pieces) {
      claim(x + piece.dx, y);
      Tile(x + piece.dx, y).general = piece.code;
      Sprite(x + piece.dx, y, piece.sprite.sprite_set, piece.sprite.index, uniq);
    }
    for (const SitePiece& piece : pieces) {
      if (isShut(piece.sprite)) continue;
      claim(x - piece.dx, y + 1);
      Trees(x - piece.dx, y + 1, 1, 1);
    }
    if (!pieces.empty()) Reserve(x, y + 1);
    return uniq;
  }

  // Whether the sprite lets a hero in through no side.
  static bool isShut(const SiteSprite& sprite) {
    return Maps::GetSpritePassableSides(Maps::IcnOfAddonObject(sprite.sprite_set), sprite.index) == 0;
  }

  void Scenery(int x, int y, std::uint8_t object, std::uint8_t sprite_set, std::uint8_t index) {
    if (!isOnMap(x, y) || Tile(x, y).general != MP2::OBJ_ZERO) return;
    Object(x, y, object, sprite_set, index);
  }

  // One sprite on a tile: in the tile record while its slot is free, else in its addon chain.
  void Sprite(int x, int y, std::uint8_t set, std::uint8_t index, std::uint32_t uniq, bool level2 = false) {
    MP2::TileRecord& tile = Tile(x, y);
    std::uint8_t& slot_set = level2 ? tile.object_name2 : tile.object_name1;
    if (slot_set == 0) {
      slot_set = set;
      (level2 ? tile.index_name2 : tile.index_name1) = index;
      (level2 ? tile.unique_number2 : tile.unique_number1) = uniq;
      return;
    }
    MP2::AddonRecord addon;
    if (level2) {
      addon.object_name_n2 = set;
      addon.index_name_n2 = index;
      addon.unique_number_n2 = uniq;
    } else {
      // The file keeps a level-1 sprite set halved.
      addon.object_name_n1 = static_cast<std::uint8_t>(set / 2);
      addon.index_name_n1 = index;
      addon.unique_number_n1 = uniq;
    }
    const auto number = static_cast<std::uint16_t>(image_.addons.size());
    image_.addons.push_back(addon);
    if (tile.index_addon == 0) {
      tile.index_addon = number;
      return;
    }
    std::uint16_t n = tile.index_addon;
    while (image_.addons[n].index_addon != 0) n = image_.addons[n].index_addon;
    image_.addons[n].index_addon = number;
  }

  void SetQuantity(int x, int y, std::uint32_t q) {
    Tile(x, y).quantity1 = static_cast<std::uint8_t>(q);
    Tile(x, y).quantity2 = static_cast<std::uint8_t>(q >> 8);
  }

  // Binds the next block to the tile's object: its quantities hold 8 x the block's number.
  void BindBlock(int x, int y, std::vector<std::uint8_t> bytes) {
    image_.blocks.push_back(std::move(bytes));
    SetQuantity(x, y, static_cast<std::uint32_t>(image_.blocks.size()) * 8);
  }

  ScenarioWriter::Image image_;
  std::size_t towns_ = 0;
  std::size_t resource_objects_ = 0;
  // Tiles kept clear: the way out of each gate and around each hero.
  std::vector<bool> reserved_;
};

void Player(ScenarioWriter::Header& header, std::uint8_t slot, std::uint8_t race, bool human, bool computer) {
  header.kingdoms[slot] = 1;
  header.humans[slot] = human ? 1 : 0;
  header.computers[slot] = computer ? 1 : 0;
  header.races[slot] = race;
}

// A knight against a barbarian on a green island of 36 x 36: roads from town
// to town, a mine or two on the way and a few guards to fight for practice.
std::vector<std::uint8_t> FirstSteps() {
  MapComposer map(36, kGrass);
  ScenarioWriter::Header& header = map.Header();
  header.difficulty = 0;
  header.name = "First Steps";
  header.description = "A knight's first campaign. Take the barbarian's town, or defeat his heroes, to win.";
  Player(header, kBlue, kKnight, true, false);
  Player(header, kRed, kBarbarian, false, true);
  // Taking the barbarian's town wins, and so does defeating him.
  header.win_kind = kWinTown;
  header.win1 = kEnemyGate.x;
  header.win2 = kEnemyGate.y;
  header.normal_victory = 1;

  map.Ground(0, 0, 36, 2, kWater).Ground(0, 0, 2, 36, kWater).Ground(34, 0, 2, 36, kWater).Ground(0, 34, 36, 2, kWater);
  map.Ground(22, 4, 10, 8, kDirt).Ground(4, 24, 8, 8, kSwamp);

  map.Castle(kBlue, 8, 10, kKnight, true, "Brightwall").Hero(kBlue, kKnight, 8, 12, "Aldric");
  map.Castle(kRed, kEnemyGate.x, kEnemyGate.y, kBarbarian, true, "Stonefang").Hero(kRed, kBarbarian, 27, 29, "Grusk");

  map.RoadColumn(8, 11, 17).RoadCross(8, 18).RoadRow(9, 30, 18).RoadCross(31, 18).RoadColumn(31, 19, 27);
  map.RoadCross(31, 28).RoadRow(27, 30, 28);

  map.Trees(3, 3, 3, 2).Trees(13, 3, 4, 2).Trees(30, 14, 3, 3).Trees(3, 15, 2, 4).Trees(14, 28, 4, 2);
  map.Mountains(17, 7, 3, 3).Mountains(20, 22, 2, 4).Mountains(11, 21, 3, 2);

  map.Mine(kOreMine, 12, 14).Mine(kGoldMine, 18, 16).Mine(kCrystalMine, 24, 21);
  map.Resource(kWood, 10, 13).Resource(kOre, 6, 14).Resource(kGold, 15, 19).Resource(kGems, 22, 16);
  map.Resource(kWood, 29, 24).Resource(kGold, 25, 31);
  map.Artifact(Artifact::MEDAL_OF_VALOR, 19, 13);
  map.Monster(Monster::PEASANT, 12, 13, 18).Monster(Monster::GOBLIN, 10, 18, 17).Monster(Monster::WOLF, 4, 22, 18);
  map.Monster(Monster::ORC, 6, 27, 22);
  map.Ultimate(18, 26);
  map.MarkCoast();
  return map.Bytes();
}

// Two human colours, allied in spirit, share an island across a strait from
// a third; a boat waits on each shore.
std::vector<std::uint8_t> StraitOfTides() {
  MapComposer map(36, kGrass);
  ScenarioWriter::Header& header = map.Header();
  header.name = "Strait of Tides";
  header.description = "Hot seat for two or three: a sorceress and a warlock on one shore, a wizard across the sea.";
  Player(header, kBlue, kSorceress, true, false);
  Player(header, kGreen, kWarlock, true, false);
  Player(header, kYellow, kWizard, true, true);
  // The colours in the first two slots stand together against the rest.
  header.win_kind = kWinSides;
  header.win1 = 2;

  map.Ground(0, 0, 36, 36, kWater).Ground(2, 2, 32, 14, kGrass).Ground(2, 22, 32, 12, kBeach);
  map.Ground(20, 4, 12, 10, kLava);
  map.Castle(kBlue, 7, 8, kSorceress, true, "Mistvale").Hero(kBlue, kSorceress, 7, 10, "Ilsa");
  map.Hero(kBlue, kSorceress, 4, 12, "Wren");
  map.Castle(kGreen, 25, 9, kWarlock, true, "Cinderhold").Hero(kGreen, kWarlock, 25, 11, "Morth");
  map.Castle(kYellow, 17, 28, kWizard, true, "Highspire").Hero(kYellow, kWizard, 17, 30, "Quell");
  map.RoadColumn(7, 9, 12).RoadRow(8, 24, 13).RoadColumn(25, 10, 12).RoadCross(7, 13).RoadCross(25, 13);
  map.Trees(3, 3, 2, 2).Trees(12, 3, 3, 2).Mountains(14, 7, 2, 3).Trees(28, 24, 3, 3);
  map.Mine(kSulfurMine, 12, 11).Mine(kOreMine, 22, 25).Mine(kGemsMine, 30, 30);
  map.Resource(kMercury, 10, 12).Resource(kSulfur, 19, 12).Resource(kGold, 14, 26);
  map.Monster(Monster::SPRITE, 15, 16, 11).Monster(Monster::GARGOYLE, 5, 9, 27);
  map.Boat(16, 16).Boat(20, 21);
  map.Bottle(6, 19, "The tide turns twice a day; so do alliances.");
  map.Ultimate(12, 28);
  map.MarkCoast();
  return map.Bytes();
}

// A walk past the objects of the map, each with its sprite and its story.
std::vector<std::uint8_t> CuriosityRoad() {
  MapComposer map(108, kGrass);
  ScenarioWriter::Header& header = map.Header();
  header.name = "Curiosity Road";
  header.description = "Visit everything: signs, events, a sphinx, a jail, shrines and wonders along one road.";
  Player(header, kBlue, kWizard, true, false);
  Player(header, kPurple, kNecromancer, false, true);
  map.Ground(0, 50, 108, 58, kWater)
      .Ground(80, 10, 20, 30, kSwamp)
      .Ground(40, 4, 20, 20, kSnow)
      .Ground(4, 28, 24, 18, kDesert);
  map.Ground(44, 28, 20, 18, kWasteland);
  map.Castle(kBlue, 8, 8, kWizard, true, "Lanternhall").Hero(kBlue, kWizard, 8, 10, "Orrin");
  map.Castle(kPurple, 62, 42, kNecromancer, true, "Gloomreach").Hero(kPurple, kNecromancer, 62, 44, "Vesk");
  map.Castle(kNobody, 34, 12, kKnight, false, "Millford");
  map.RoadColumn(8, 9, 13).RoadCross(8, 14).RoadRow(9, 64, 14).RoadCross(65, 14).RoadColumn(65, 15, 42);
  map.RoadCross(65, 43).RoadRow(62, 64, 43);

  map.Sign(10, 13, "Curiosity Road: everything a hero may meet, from here to the sea.");
  map.Event(12, 15, 0x3F, "A travelling merchant leaves you a purse.", {{0, 0, 0, 0, 0, 0, 500}, 103});
  map.Riddle(14, 13, {"shadow", "a shadow"}, "I follow you by day and leave you at night. What am I?",
             {{0, 0, 0, 0, 0, 0, 2000}, 103});
  map.Jail(16, 15, kKnight, "Tamsin");
  map.Mine(kOreMine, 18, 13).Mine(kSulfurMine, 21, 13).Mine(kCrystalMine, 24, 13).Mine(kGemsMine, 27, 13);
  map.Mine(kGoldMine, 30, 13);
  map.Resource(kWood, 18, 15).Resource(kMercury, 19, 15).Resource(kOre, 20, 15).Resource(kSulfur, 21, 15);
  map.Resource(kCrystal, 22, 15).Resource(kGems, 23, 15).Resource(kGold, 24, 15);
  map.Artifact(Artifact::MEDAL_OF_COURAGE, 26, 15).Artifact(Artifact::ARCANE_NECKLACE_OF_MAGIC, 28, 15);
  map.Object(32, 13, MP2::OBJ_RNDARTIFACT, kObjnArti, 163).Object(30, 15, MP2::OBJ_RNDRESOURCE, kObjnRsrc, 17);
  map.Object(32, 15, MP2::OBJ_RNDMONSTER, kMons32, 66);
  map.Visit(36, 15, MP2::OBJ_TREASURECHEST).Visit(38, 15, MP2::OBJ_FOUNTAIN).Visit(40, 15, MP2::OBJ_STONELITHS);
  map.Monster(Monster::OGRE, 8, 44, 13).Monster(Monster::UNICORN, 3, 46, 15).Monster(Monster::GREEN_DRAGON, 1, 60, 16);

  // Action objects, each on a sprite that shows it, in rows south of the road.
  // clang-format off
  static constexpr std::uint8_t kVisits[] = {
      MP2::OBJ_ALCHEMYLAB, MP2::OBJ_SAWMILL,     MP2::OBJ_SKELETON,    MP2::OBJ_DAEMONCAVE,  MP2::OBJ_FAERIERING,
      MP2::OBJ_CAMPFIRE,   MP2::OBJ_GAZEBO,      MP2::OBJ_GENIELAMP,   MP2::OBJ_GRAVEYARD,   MP2::OBJ_ARCHERHOUSE,
      MP2::OBJ_GOBLINHUT,  MP2::OBJ_DWARFCOTT,   MP2::OBJ_PEASANTHUT,  MP2::OBJ_DRAGONCITY,  MP2::OBJ_LIGHTHOUSE,
      MP2::OBJ_WATERWHEEL, MP2::OBJ_OBELISK,     MP2::OBJ_OASIS,       MP2::OBJ_ORACLE,      MP2::OBJ_SHRINE1,
      MP2::OBJ_SHIPWRECK,  MP2::OBJ_DESERTTENT,  MP2::OBJ_WAGONCAMP,   MP2::OBJ_WINDMILL,    MP2::OBJ_WATCHTOWER,
      MP2::OBJ_TREEHOUSE,  MP2::OBJ_TREECITY,    MP2::OBJ_RUINS,       MP2::OBJ_FORT,        MP2::OBJ_TRADINGPOST,
      MP2::OBJ_ABANDONEDMINE, MP2::OBJ_THATCHEDHUT, MP2::OBJ_STANDINGSTONES, MP2::OBJ_IDOL, MP2::OBJ_TREEKNOWLEDGE,
      MP2::OBJ_WITCHDOCTORSHUT, MP2::OBJ_TEMPLE, MP2::OBJ_HILLFORT,    MP2::OBJ_HALFLINGHOLE, MP2::OBJ_MERCENARYCAMP,
      MP2::OBJ_SHRINE2,    MP2::OBJ_SHRINE3,     MP2::OBJ_PYRAMID,     MP2::OBJ_CITYDEAD,    MP2::OBJ_EXCAVATION,
      MP2::OBJ_WAGON,      MP2::OBJ_ARTESIANSPRING, MP2::OBJ_TROLLBRIDGE, MP2::OBJ_WATERINGHOLE, MP2::OBJ_WITCHHUT,
      MP2::OBJ_XANADU,     MP2::OBJ_CAVE,        MP2::OBJ_LEANTO,      MP2::OBJ_MAGICWELL,
      MP2::OBJ_MAGICGARDEN, MP2::OBJ_OBSERVATIONTOWER, MP2::OBJ_FREEMANFOUNDRY, MP2::OBJ_HUTMAGI,
      MP2::OBJ_EYEMAGI,    MP2::OBJ_ARENA,       MP2::OBJ_BARROWMOUNDS, MP2::OBJ_TRAVELLERTENT, MP2::OBJ_FIREALTAR,
      MP2::OBJ_AIRALTAR,   MP2::OBJ_EARTHALTAR,  MP2::OBJ_WATERALTAR,  MP2::OBJ_STABLES,     MP2::OBJ_ALCHEMYTOWER,
  };
  // clang-format on
  int i = 0;
  for (std::uint8_t object : kVisits) {
    map.Visit(6 + (i % 16) * 4, 18 + (i / 16) * 2 + (i / 16 >= 5 ? 2 : 0), object);
    ++i;
  }
  map.Trees(2, 2, 3, 3).Trees(50, 8, 4, 2).Mountains(30, 4, 3, 3).Mountains(56, 30, 4, 3);

  map.Boat(30, 50).Whirlpools(20, 58, 50, 62);
  // A chest on water becomes a sea chest when the map loads, and is filled then.
  map.Visit(40, 56, MP2::OBJ_BUOY).Visit(44, 56, MP2::OBJ_TREASURECHEST, MP2::OBJ_WATERCHEST);
  map.Visit(48, 56, MP2::OBJ_FLOTSAM);
  map.Visit(52, 56, MP2::OBJ_SHIPWRECKSURVIVOR).Visit(56, 56, MP2::OBJ_DERELICTSHIP).Visit(36, 56, MP2::OBJ_MERMAID);
  map.Visit(60, 56, MP2::OBJ_SIRENS).Visit(64, 56, MP2::OBJ_MAGELLANMAPS);
  map.Visit(6, 30, MP2::OBJ_RNDARTIFACT1).Visit(8, 30, MP2::OBJ_RNDARTIFACT2).Visit(10, 30, MP2::OBJ_RNDARTIFACT3);
  map.Visit(12, 30, MP2::OBJ_BARRIER).Visit(14, 30, MP2::OBJ_TREASURECHEST).Visit(16, 30, MP2::OBJ_GENIELAMP);
  map.Bottle(26, 54, "Whoever finds this: the whirlpools lead to each other.");
  map.DatedEvent(0x3F, 3, 7, "A caravan passes by and pays its toll.", {{5, 0, 5, 0, 0, 0, 250}, 103});
  map.Rumor("They say the sphinx on Curiosity Road pays well for a clever answer.");
  map.Rumor("The dragon at the road's end sleeps on a hoard of gold.");
  map.Ultimate(36, 36);
  // The wild east, away from the road.
  map.Mountains(74, 20, 2, 12).Trees(78, 4, 6, 2);
  map.Scatter(108, 260);
  map.MarkCoast();
  return map.Bytes();
}

// Six kingdoms, one of each race, packed on a large continent.
std::vector<std::uint8_t> SixCrowns() {
  MapComposer map(144, kGrass);
  ScenarioWriter::Header& header = map.Header();
  header.difficulty = 2;
  header.name = "Six Crowns";
  header.description = "Six kingdoms, six races, one crown. A crowded land for long evenings.";
  struct Realm {
    std::uint8_t slot, race;
    int x, y;
    std::uint16_t ground;
    const char* town;
    const char* hero;
  };
  // clang-format off
  static constexpr Realm kRealms[] = {
      {kBlue,   kKnight,      24,  24, kGrass,  "Oakmere",    "Bren"},
      {kGreen,  kBarbarian,   72,  24, kDirt,   "Rockjaw",    "Thokk"},
      {kRed,    kSorceress,  120,  24, kSwamp,  "Fernhollow", "Lyra"},
      {kYellow, kWarlock,     24, 110, kLava,   "Ashkeep",    "Dravo"},
      {kOrange, kWizard,      72, 110, kSnow,   "Frostspire", "Eldan"},
      {kPurple, kNecromancer,120, 110, kWasteland, "Bonegate", "Sable"},
  };
  // clang-format on
  map.Ground(0, 0, 144, 3, kWater).Ground(0, 141, 144, 3, kWater).Ground(0, 0, 3, 144, kWater);
  map.Ground(141, 0, 3, 144, kWater).Ground(60, 60, 24, 20, kWater);
  for (const Realm& r : kRealms) {
    Player(header, r.slot, r.race, true, true);
    map.Ground(r.x - 18, r.y - 16, 36, 32, r.ground);
    map.Castle(r.slot, r.x, r.y, r.race, true, r.town).Hero(r.slot, r.race, r.x, r.y + 2, r.hero);
    map.Castle(kNobody, r.x + 10, r.y + 10, r.race, false, std::string(r.town).substr(0, 4) + " Ford");
    map.Mine(kOreMine, r.x - 8, r.y + 4).Mine(kGoldMine, r.x + 8, r.y - 6).Mine(kCrystalMine, r.x - 10, r.y - 8);
    map.Resource(kWood, r.x - 3, r.y + 5).Resource(kGold, r.x + 3, r.y + 4).Resource(kGems, r.x + 5, r.y - 3);
    map.Trees(r.x - 16, r.y - 14, 6, 3).Mountains(r.x + 12, r.y - 14, 4, 4).Trees(r.x - 15, r.y + 9, 4, 5);
    map.Monster(Monster::ORC, 10, r.x + 4, r.y + 8).Monster(Monster::DWARF, 8, r.x - 5, r.y - 6);
    map.RoadRow(r.x - 12, r.x + 12, r.y + 3);
  }
  map.RoadColumn(72, 28, 58).RoadColumn(72, 82, 106);
  map.Monster(Monster::BLACK_DRAGON, 2, 72, 82)
      .Monster(Monster::HYDRA, 4, 58, 70)
      .Monster(Monster::MINOTAUR, 10, 86, 70);
  map.Artifact(Artifact::MEDAL_OF_HONOR, 72, 84);
  map.Ultimate(72, 90);
  map.Scatter(144, 2400);
  map.MarkCoast();
  return map.Bytes();
}

// A small duel for the expansion's data: a wizard against a necromancer.
std::vector<std::uint8_t> AshAndStars() {
  MapComposer map(36, kDirt);
  ScenarioWriter::Header& header = map.Header();
  header.name = "Ash and Stars";
  header.description = "For the expansion: a wizard holds the north against the necromancer of the ash fields.";
  Player(header, kOrange, kWizard, true, false);
  Player(header, kPurple, kNecromancer, false, true);
  map.Ground(0, 20, 36, 16, kLava).Ground(14, 14, 8, 6, kWater);
  map.Castle(kOrange, 8, 7, kWizard, true, "Starhold").Hero(kOrange, kWizard, 8, 9, "Celeste");
  map.Castle(kPurple, 27, 28, kNecromancer, true, "Ashcairn").Hero(kPurple, kNecromancer, 27, 30, "Mordane");
  map.RoadColumn(8, 8, 11).RoadCross(8, 12).RoadRow(9, 29, 12).RoadCross(30, 12).RoadColumn(30, 13, 28);
  map.RoadCross(30, 29).RoadRow(27, 29, 29);
  map.Mine(kSulfurMine, 12, 10).Mine(kGemsMine, 24, 25);
  map.Resource(kCrystal, 11, 14).Resource(kMercury, 23, 23);
  map.Monster(Monster::GRIFFIN, 4, 18, 11).Monster(Monster::GHOST, 6, 26, 20);
  map.Trees(2, 2, 3, 3).Mountains(30, 3, 3, 3).Mountains(3, 30, 3, 3);
  // The expansion's own objects: a barrier and a jail by the road.
  map.Visit(18, 10, MP2::OBJ_BARRIER).Jail(12, 16, kNecromancer, "Hollis");
  map.Ultimate(10, 24);
  map.MarkCoast();
  return map.Bytes();
}

// A 72 x 72 river land split by two fords: a barbarian against a sorceress, for the medium maps.
std::vector<std::uint8_t> TwinFords() {
  MapComposer map(72, kGrass);
  ScenarioWriter::Header& header = map.Header();
  Player(header, kBlue, kBarbarian, true, false);
  Player(header, kGreen, kSorceress, false, true);
  header.name = "Twin Fords";
  header.description = "A river runs between a barbarian and a sorceress; whoever holds both fords holds the land.";
  header.difficulty = 1;
  map.Ground(34, 0, 4, 72, kWater).Ground(34, 20, 4, 3, kBeach).Ground(34, 50, 4, 3, kBeach);
  map.Ground(4, 40, 16, 16, kSwamp).Ground(50, 6, 14, 12, kSnow);
  map.Castle(kBlue, 14, 14, kBarbarian, true, "Redcliff").Hero(kBlue, kBarbarian, 14, 16, "Hrolf");
  map.Castle(kGreen, 56, 56, kSorceress, true, "Willowmere").Hero(kGreen, kSorceress, 56, 58, "Aveline");
  map.RoadColumn(14, 15, 20).RoadCross(14, 21).RoadRow(15, 55, 21).RoadCross(56, 21).RoadColumn(56, 22, 56);
  map.Mine(kOreMine, 20, 26).Mine(kGoldMine, 46, 44).Mine(kCrystalMine, 28, 60);
  map.Resource(kWood, 18, 18).Resource(kGold, 40, 24).Resource(kGems, 52, 60);
  map.Monster(Monster::TROLL, 4, 32, 21).Monster(Monster::DRUID, 6, 40, 51);
  map.Trees(6, 4, 4, 3).Trees(60, 30, 4, 4).Mountains(24, 32, 3, 3).Mountains(44, 36, 3, 3);
  map.Ultimate(26, 50);
  map.MarkCoast();
  return map.Bytes();
}

}  // namespace

std::vector<SampleMap> BuildSampleMaps() {
  return {
      {"first_steps.mp2", FirstSteps()},       {"strait_of_tides.mp2", StraitOfTides()},
      {"curiosity_road.mp2", CuriosityRoad()}, {"six_crowns.mp2", SixCrowns()},
      {"ash_and_stars.mx2", AshAndStars()},    {"twin_fords.mp2", TwinFords()},
  };
}

}  // namespace SampleData
