#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

class Artifact;
class Castle;
class CastleList;
class DatedEvent;
class HeroTable;
class Heroes;
class Kingdom;
class KingdomTable;
class Monster;
class SphinxRiddle;
class Surface;
class TileEvent;
class RecruitPair;

namespace Game::IO {
struct Access;
}  // namespace Game::IO

namespace MP2 {
struct ScenarioFile;
}

namespace Maps {
class Tiles;
struct TilesAddon;
}  // namespace Maps

// The kind of a week: 1 plague, 2..24 an animal week, 25 the week (or month) of `monster`.
struct WeekInfo {
  enum : std::uint8_t { PLAGUE = 1, ANT = 2, CONDOR = 24, MONSTERS = 25 };

  std::uint8_t type = 0;
  std::uint8_t monster = 0;

  // The translated name of the week; "Unnamed" for a type outside 1..25.
  std::string GetName() const;
};

// The owner of a capturable object; colour 0 is nobody.
struct ObjectColor {
  std::uint32_t object = 0;
  std::uint32_t color = 0;
};

// A tile and its step distance from some centre.
struct IndexDistance {
  std::int32_t index = -1;
  std::uint16_t distance = 0;

  // Nearer first.
  static bool Shortest(const IndexDistance& a, const IndexDistance& b) { return a.distance < b.distance; }
};

// The heroes at a castle; either may be null.
struct CastleHeroPair {
  Heroes* guest = nullptr;
  Heroes* guardian = nullptr;
};

// The running scenario: the map and everything on it. One object, reached through `world`.
class World {
  friend struct Game::IO::Access;

 public:
  static World& Instance();
  ~World();

  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Empties everything of the last game; the size stays until a map sets it again.
  void Clear();
  // The kingdoms of the game's players, the 73 heroes and an empty castle list.
  void InitTables();
  // Builds the world from a scenario file; a file that cannot be read safely ends with "load maps".
  void LoadScenario(const std::string& path);
  // A plain map without objects, for a battle on its own; the current header takes its size.
  void CreateBlank(std::uint16_t width, std::uint16_t height);

  // Map width and height in tiles.
  std::uint16_t w() const;
  std::uint16_t h() const;
  const Size& GetSize() const { return size_; }

  // Range-tested: a bad index throws std::out_of_range.
  Maps::Tiles& GetTiles(std::int32_t index);
  const Maps::Tiles& GetTiles(std::int32_t index) const;
  std::vector<Maps::Tiles>& GetAllTiles() { return tiles_; }
  const std::vector<Maps::Tiles>& GetAllTiles() const { return tiles_; }

  // The kingdom of a colour; anything but one colour gives the neutral kingdom.
  Kingdom& GetKingdom(std::uint32_t color);
  const Kingdom& GetKingdom(std::uint32_t color) const;
  KingdomTable& GetKingdoms();
  // The kingdom of the player at the controls.
  Kingdom& GetCurrentKingdom();

  CastleList& GetCastles();
  HeroTable& GetHeroTable();
  const HeroTable& GetHeroTable() const;

  Heroes* GetHeroes(std::int32_t index);
  // Range-tested: an id beyond the table throws std::out_of_range.
  Heroes* GetHeroesByID(std::int32_t id) const;
  Heroes* GetWinConditionHero() const;
  Heroes* GetLossConditionHero() const;
  Heroes* GetJailedHero(std::int32_t index) const;
  // A free hero of the race (0 any), else any free hero; null when there is none.
  Heroes* GetRandomFreeman(std::uint8_t race) const;
  // Keeps the two recruits of a tavern different.
  void UpdateRecruits(RecruitPair& recruits) const;

  Castle* GetCastle(std::int32_t index) const;
  CastleHeroPair GetCastleHeroes(const Castle& castle) const;

  const Surface& GetPuzzleSurface() const;
  Surface& GetPuzzleSurface();

  const std::string* GetRandomRumor() const;
  // An index without a sign gets an empty text.
  std::string& GetSignText(std::int32_t index);
  std::list<DatedEvent> GetDatedEventsToday(std::uint32_t color) const;
  TileEvent* GetTileEvent(std::uint32_t color, std::int32_t index);
  SphinxRiddle* GetSphinxRiddle(std::int32_t index);

  std::list<std::string>& GetRumors() { return rumors_; }
  std::list<DatedEvent>& GetDatedEvents() { return dated_events_; }
  std::list<TileEvent>& GetTileEvents() { return tile_events_; }
  std::list<SphinxRiddle>& GetRiddles() { return riddles_; }
  std::map<std::int32_t, std::string>& GetSignTexts() { return sign_texts_; }
  std::map<std::int32_t, ObjectColor>& GetCapturedObjects() { return captured_objects_; }

  // Calendar. Days, weeks and months count from 1 once the game has begun.
  std::uint16_t GetDay() const { return day_; }
  std::uint16_t GetWeek() const { return week_; }
  std::uint8_t GetMonth() const { return month_; }
  const WeekInfo& GetWeekType() const { return week_current_; }
  const WeekInfo& GetNextWeekType() const { return week_next_; }
  bool isFirstDayOfWeek() const { return day_ % 7 == 1; }
  bool isFirstDayOfMonth() const { return isFirstDayOfWeek() && week_ % 4 == 1; }
  // For saved games.
  void SetDate(std::uint16_t day, std::uint16_t week, std::uint8_t month, const WeekInfo& current,
               const WeekInfo& next);
  // "month: M, week: W, day: D" within the month and the week.
  std::string DateString() const;

  void AdvanceDay();
  void BeginWeek();
  void BeginMonth();
  std::uint8_t NextWeekType() const;
  std::uint8_t NextMonthType() const;
  void GrowDwellings();
  void GrowMonsterStacks();
  void PlaceMonthMonsters(const Monster& monster);

  // Victory and loss: the first win or loss code met by the kingdom, 0 for none.
  std::uint16_t CheckWinConditions(const Kingdom& kingdom) const;
  std::uint16_t CheckLossConditions(const Kingdom& kingdom) const;
  bool IsWinConditionMet(const Kingdom& kingdom, std::uint16_t code) const;
  bool IsLossConditionMet(const Kingdom& kingdom, std::uint16_t code) const;
  std::int32_t GetWinHeroId() const { return win_hero_; }
  std::int32_t GetLossHeroId() const { return loss_hero_; }
  void SetConditionHeroes(std::int32_t win_hero, std::int32_t loss_hero);

  // Captured objects.
  void CaptureObject(std::int32_t index, std::uint32_t color);
  std::uint32_t GetCaptureColor(std::int32_t index) const;
  void ReleaseCapturedObjects(std::uint32_t color);
  std::uint16_t CountCapturedObjects(std::uint32_t object, std::uint32_t color) const;
  std::uint16_t CountCapturedMines(std::uint32_t resource, std::uint32_t color) const;

  // Fog.
  void ClearFog(std::uint32_t color);
  void ClearFogOnWater(std::uint32_t color);
  void RevealEyesOfMagi(std::uint32_t color);

  // Tiles holding an object, in index order; with `under_heroes` also those a hero stands on.
  bool GetObjectPositions(std::uint8_t object, std::vector<std::int32_t>& positions, bool under_heroes) const;
  bool GetObjectDistances(std::int32_t center, std::uint8_t object, std::vector<IndexDistance>& result,
                          bool under_heroes) const;
  std::int32_t FindNearestObject(std::int32_t center, std::uint8_t object, bool under_heroes) const;

  // Teleports: the source index when there is nowhere to go.
  std::int32_t GetTeleportExit(std::int32_t index, bool water) const;
  std::int32_t GetWhirlpoolExit(std::int32_t index) const;

  // Digs a hole; true when the ultimate artifact still lies there.
  bool DigAt(const Point& point);
  // Whether an addon draws a hole as digging makes it.
  static bool isDugHole(const Maps::TilesAddon& addon);
  // The hero has taken the artifact: the place then holds none, and digging there again finds nothing.
  void TakeUltimateArtifact();
  // The artifact still buried; none once it has been dug up.
  Artifact GetUltimateArtifact() const;
  std::int32_t GetUltimateArtifactIndex() const { return ultimate_artifact_; }
  void SetUltimateArtifactIndex(std::int32_t index) { ultimate_artifact_ = index; }

  // Obelisk tiles on the map; 6 when there are none.
  std::uint16_t CountObelisks() const;

  // The last unique object id handed out; every new object takes the next one.
  static std::uint32_t uniq0;

 private:
  World();

  // Scenario loading: the tiles with their sprites, the towns and the objects that can be captured, a counted block
  // bound to a tile (-1: none), the fixes of each tile, the heroes that the victory and loss conditions name.
  void LoadTiles(MP2::ScenarioFile& file);
  void LoadTowns(const MP2::ScenarioFile& file);
  void LoadBlock(std::int32_t tile_index, std::span<const std::uint8_t> block);
  void LoadCastle(Maps::Tiles& tile, std::span<const std::uint8_t> block);
  void LoadHero(Maps::Tiles& tile, std::span<const std::uint8_t> block);
  void LoadJail(Maps::Tiles& tile, std::span<const std::uint8_t> block);
  // True when the tile marks the ultimate artifact's place.
  bool FixTile(Maps::Tiles& tile);
  void HideUltimateArtifact();
  void FindConditionHeroes();

  // The tables belong to the world; their types live with the actors.
  struct TableDeleter {
    void operator()(CastleList* castles) const;
    void operator()(HeroTable* heroes) const;
    void operator()(KingdomTable* kingdoms) const;
  };

  Size size_;
  std::vector<Maps::Tiles> tiles_;
  std::unique_ptr<CastleList, TableDeleter> castles_;
  std::unique_ptr<HeroTable, TableDeleter> heroes_;
  std::unique_ptr<KingdomTable, TableDeleter> kingdoms_;
  std::list<std::string> rumors_;
  std::list<DatedEvent> dated_events_;
  std::list<TileEvent> tile_events_;
  std::list<SphinxRiddle> riddles_;
  std::map<std::int32_t, std::string> sign_texts_;
  std::map<std::int32_t, ObjectColor> captured_objects_;
  std::int32_t ultimate_artifact_ = -1;
  std::uint16_t day_ = 0;
  std::uint16_t week_ = 0;
  std::uint8_t month_ = 0;
  WeekInfo week_current_;
  WeekInfo week_next_;
  std::int32_t win_hero_ = 72;
  std::int32_t loss_hero_ = 72;
  std::unique_ptr<Surface> puzzle_surface_;
};

extern World& world;

// Whether a tile's object, or the object a hero stands on there, is an obelisk.
bool TileHasObelisk(const Maps::Tiles& tile);
// Teleport helpers over the world's tiles; range-tested.
bool TeleportCheckType(std::int32_t index, std::uint8_t type);
bool TeleportCheckGround(std::int32_t index, bool water);
