#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actors/captain.h"
#include "engine/geometry.h"
#include "gui/answer.h"
#include "resources/icn.h"
#include "rules/army.h"
#include "rules/bit_modes.h"
#include "rules/building.h"
#include "rules/mage_guild.h"
#include "world/maps.h"

class Funds;
class HeroBase;
class Heroes;
class Sprite;
struct CastleHeroPair;
namespace CastleDialog {
class BuildingCache;
}

namespace Game::IO {
struct Access;
}  // namespace Game::IO

// A town or castle of the adventure map. A "castle" has BUILD_CASTLE, a "town" lacks it and holds the Tent. The
// World's CastleList owns every castle; the captain and the garrison point back at it, so it is never copied.
class Castle : public Maps::Position, public BitModes {
  friend struct Game::IO::Access;

 public:
  enum flags_t : std::uint32_t {
    ALLOWCASTLE = 0x02,  // the town may build the castle building
    BUILDTODAY = 0x08,   // a building may still be bought today
    CAPITAL = 0x20,      // the capital of a computer kingdom
  };

  // Answers of CheckBuildingPurchase.
  enum purchase_t : std::int32_t {
    PURCHASE_ALLOWED = 1,
    PURCHASE_BUILT_TODAY = -1,
    PURCHASE_ALREADY_BUILT = -2,
    PURCHASE_NEEDS_CASTLE = -3,
    PURCHASE_CASTLE_BANNED = -4,
    PURCHASE_NO_SEA = -5,
    PURCHASE_RACE_LACKS_UPGRADE = -6,
    PURCHASE_REQUIREMENTS_MISSING = -7,
    PURCHASE_NO_FUNDS = -8,
  };

  // Size of a town's block in a scenario file.
  static constexpr std::size_t kMP2RecordSize = 70;

  // A new castle of the race at the centre (x, y); the mage guild is filled at once.
  Castle(std::int16_t x, std::int16_t y, std::uint8_t race);
  // An empty castle that a saved game fills.
  Castle();
  ~Castle();

  Castle(const Castle&) = delete;
  Castle& operator=(const Castle&) = delete;

  // Sets owner, buildings, dwellings, garrison, captain, name, race and the castle ban from the town's block of a
  // scenario file; every byte value gives a valid castle.
  void LoadFromMP2(std::span<const std::uint8_t, kMP2RecordSize> block);
  // A castle whose random race found no block in the scenario: a random race and the default buildings.
  void SetRandomRaceDefaults();

  // Identity.
  std::uint8_t GetRace() const { return race_; }
  std::uint32_t GetColor() const { return color_; }
  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  // Game::control_t of the owner's kingdom; a neutral castle asks the neutral kingdom.
  std::uint8_t GetControl() const;
  // Sets the castle's and the garrison's colour.
  void ChangeColor(std::uint32_t color);
  // The mode word as a saved game stores it.
  std::uint32_t GetModesWord() const { return modes_; }
  void SetModesWord(std::uint32_t modes) { modes_ = modes; }

  // Buildings.
  bool isCastle() const { return (building_ & BUILD_CASTLE) != 0; }
  // Any of the bits is built.
  bool isBuild(std::uint32_t bits) const { return (building_ & bits) != 0; }
  std::uint32_t GetBuildings() const { return building_; }
  // For a saved game: the word as stored, no side effects.
  void SetBuildings(std::uint32_t bits) { building_ = bits; }
  // Buildings that count for the statistics: the thirteen plain buildings, the guild once, the six dwellings.
  std::uint8_t GetBuildingCount() const;

  static bool PredicateIsCastle(const Castle* castle);
  static bool PredicateIsTown(const Castle* castle);
  static bool PredicateIsMarketplace(const Castle* castle);
  static bool PredicateIsCapital(const Castle* castle);
  static bool PredicateIsNecromancerShrine(const Castle* castle);

  // Translated texts; "Unknown" for a value that is not one building.
  static const char* GetBuildingName(std::uint32_t building, std::uint8_t race);
  static const char* GetBuildingDescription(std::uint32_t building, std::uint8_t race);
  // The building's picture on the castle screen; UNKNOWN when the race has no such building.
  static ICN::icn_t GetBuildingICN(std::uint32_t building, std::uint8_t race);
  static ICN::icn_t GetBoatICN(std::uint8_t race);

  // Building rules.
  std::uint32_t GetRequiredBuildings(std::uint32_t building) const;
  // The building that upgrades this one; the building itself when there is none.
  std::uint32_t GetBuildingUpgrade(std::uint32_t building) const;
  // The step a dwelling has reached: its highest upgrade built, else the dwelling.
  std::uint32_t GetCurrentDwelling(std::uint32_t dwelling) const;
  // PURCHASE_ALLOWED, else the purchase_t of the first rule that fails.
  std::int32_t CheckBuildingPurchase(std::uint32_t building) const;
  bool MayBuyBuilding(std::uint32_t building) const { return CheckBuildingPurchase(building) == PURCHASE_ALLOWED; }
  // Checks, pays and builds; false and no change when refused.
  bool BuyBuilding(std::uint32_t building);

  // Water and boats below the entrance.
  bool HasSeaAccess() const;
  bool HasBoat() const;
  bool MayBuyBoat() const;
  // Places a boat on the first free water tile below; false, with nothing paid, when none was placed.
  bool BuyBoat();

  // Dwellings. A dwelling and its upgrades share one counter.
  // The counter of a built dwelling or upgrade; null when it is not built or no dwelling.
  std::uint16_t* GetDwellingCounter(std::uint32_t dwelling);
  // The counter by the same mapping, built or not; 0 for other values.
  std::uint16_t GetDwellingAvailable(std::uint32_t dwelling) const;
  // Weekly growth of the dwelling's current step with the wells; wraps at 256.
  std::uint8_t GetDwellingGrowth(std::uint32_t dwelling) const;
  // For saved games: the counters of dwellings 1 to 6.
  std::array<std::uint16_t, 6>& GetDwellingCounters() { return dwelling_; }
  const std::array<std::uint16_t, 6>& GetDwellingCounters() const { return dwelling_; }

  static std::uint8_t GetGrownWell();
  static std::uint8_t GetGrownWel2();
  static std::uint8_t GetGrownWeekOf();
  static std::uint8_t GetGrownMonthOf();

  // The day cycle.
  void BeginDay();
  void BeginWeek();
  void BeginMonth();
  void GrowNeutralGarrison();

  // Recruiting into Castle::GetArmy, paid by the owner's kingdom.
  bool RecruitFromDwelling(std::uint32_t dwelling, std::uint32_t count);
  // As many as the kingdom can pay for; the number recruited.
  std::uint32_t RecruitAffordableFromDwelling(std::uint32_t dwelling);
  void RecruitAllMonsters();
  bool MayRecruitHero(const Heroes& hero) const;
  // The hero, now a guest of the castle; null when refused.
  Heroes* RecruitHero(Heroes* hero);

  // Mage guild.
  std::uint8_t GetMageGuildLevel() const;
  const MageGuild& GetMageGuild() const { return mageguild_; }
  MageGuild& GetMageGuild() { return mageguild_; }
  bool isLibraryRace() const;
  bool HasLibrary() const;
  void TeachMageGuildSpells(HeroBase& commander) const;
  // Guest, guardian, then captain.
  void TeachCommanders();

  // Heroes at the castle, asked of the World each time.
  CastleHeroPair GetHeroPair() const;

  // Armies and defence.
  Captain& GetCaptain() { return captain_; }
  const Captain& GetCaptain() const { return captain_; }
  Army& GetGarrison() { return army_; }
  const Army& GetGarrison() const { return army_; }
  // The guardian's army, else the garrison.
  Army& GetArmy();
  const Army& GetArmy() const;
  // The guardian's, else the guest's, else the garrison.
  Army& GetDefendingArmy();
  const Army& GetDefendingArmy() const;
  void BeforeBattle();
  void AfterBattle(bool attacker_won);
  // The captain with the race's defaults and the guild's spells leads the garrison.
  void ActivateCaptain();
  // After a saved game is read: the captain, as loaded, leads the garrison while the Captain's Quarters stand.
  void RestoreGarrisonCommander();

  // Modifiers for a commander in the castle; each appends "name +value\n" to text when it gives something.
  std::int8_t GetAttackModifier(std::string* text) const;
  std::int8_t GetDefenseModifier(std::string* text) const;
  std::int8_t GetPowerModifier(std::string* text) const;
  std::int8_t GetKnowledgeModifier(std::string* text) const;
  std::int8_t GetLuckModifier(std::string* text) const;
  std::int8_t GetMoraleModifier(std::string* text) const;

  // The map.
  void ClearFogAround() const;
  // Draws the castle as it looks on the map with its top-left corner at origin, for the build screen.
  void DrawMapImage(const Point& origin) const;

  // The town screens.
  // Answer::answer_t: CANCEL on exit, PREV or NEXT to switch towns.
  std::uint32_t ShowScreen(bool readonly);
  // The building whose purchase the player confirmed; 0 when the screen was left or a hero was hired.
  std::uint32_t ShowBuildScreen();
  // OK when the player confirmed the hire, else CANCEL (also for no hero).
  Answer::answer_t ConfirmRecruitHero(Heroes* hero);
  // The buy dialog of the Castle building: OK when confirmed, else CANCEL.
  Answer::answer_t ConfirmBuyCastle(bool buttons);
  // For a castle with a mage guild: its spells by level.
  void ShowMageGuild();
  // The two helpers of the castle screen that other screens draw too; origin is the screen's inner corner.
  static void DrawResourcePanel(const Point& origin);
  void DrawPortraits(const CastleHeroPair& heroes, const Point& origin) const;
  // The tavern's rumour box.
  static void ShowTavern();
  // The town population screen; buys from the dwellings under the option "castle: allow buy from well".
  void ShowWell();
  void RedrawWellInfo(const Point& origin) const;
  // How many of the dwelling's creatures the owner can pay for on top of already; cost gets their price.
  std::uint16_t CountAffordableRecruits(std::uint32_t dwelling, const Funds& already, Funds& cost) const;

  // The town view of the castle screen, drawn at origin, the top-left corner of the town picture.
  // The race's buildings back to front, then 0.
  void FillDrawOrder(std::vector<std::uint32_t>& order) const;
  // The highest Mage Guild level built; 0 without a guild.
  std::uint32_t GetMageGuildBuilding() const;
  // Null without a guild.
  const Rect* GetMageGuildRect(const CastleDialog::BuildingCache& cache) const;
  const Sprite& GetBuildingSprite(std::uint32_t building) const;
  // Alpha 0 draws clipped to the town picture; any other alpha blends unclipped.
  void DrawBuilding(const Point& origin, std::uint32_t building, std::uint32_t ticket, std::uint8_t alpha) const;
  void DrawBuildingExtra(const Point& origin, std::uint32_t building, std::uint32_t ticket) const;
  void DrawTown(const Point& origin, CastleDialog::BuildingCache& cache, std::uint32_t fading,
                std::uint32_t highlighted) const;
  void RedrawTown(const Point& origin, CastleDialog::BuildingCache& cache, std::uint32_t highlighted) const;
  // Blends a building in over the town before its bit is set; nothing for a building already built.
  void FadeInBuilding(const Point& origin, CastleDialog::BuildingCache& cache, std::uint32_t building) const;
  // The built building under the pointer that may be outlined; 0 for none.
  std::uint32_t GetBuildingUnderCursor(CastleDialog::BuildingCache& cache) const;

  std::string DebugDump() const;

 private:
  // The counter index of a dwelling or upgrade bit; -1 for other values.
  static int DwellingIndex(std::uint32_t dwelling);
  // The default buildings of a town without custom buildings in its block.
  void SetDefaultBuildings();
  // Counters of the built dwellings set to their monsters' weekly growth.
  void SetDwellingsToGrowth();
  // Tiles two rows below the entrance, in the order left, right, centre; off-map tiles are left out.
  std::vector<std::int32_t> GetTilesBelow() const;

  std::uint8_t race_ = 0;
  std::uint32_t building_ = 0;
  Captain captain_;
  std::uint32_t color_ = 0;
  std::string name_;
  MageGuild mageguild_;
  std::array<std::uint16_t, 6> dwelling_{};
  Army army_;
};

// Whether a map point lies on a castle: the three-by-two block around and above the entrance and the two wing
// tiles beside the entrance row.
struct CastleHavePoint {
  Point point;
  bool operator()(const Castle* castle) const;
};

// The World's castles, in scenario order; it owns them.
class CastleList {
 public:
  using container_t = std::vector<std::unique_ptr<Castle>>;

  CastleList();
  ~CastleList();

  CastleList(const CastleList&) = delete;
  CastleList& operator=(const CastleList&) = delete;

  // Clears when not empty.
  void Init();
  // Deletes every castle.
  void Clear();
  Castle& Add(std::unique_ptr<Castle> castle);

  std::size_t size() const { return castles_.size(); }
  bool empty() const { return castles_.empty(); }
  // std::out_of_range beyond the list.
  Castle* at(std::size_t position) const { return castles_.at(position).get(); }
  container_t::const_iterator begin() const { return castles_.begin(); }
  container_t::const_iterator end() const { return castles_.end(); }

  // The first castle whose footprint holds the point; null when none does.
  Castle* Get(const Point& point) const;
  Castle* Get(std::int32_t index) const;
  Castle* GetFirstCastle() const;

  void ClearFogForColors(std::uint32_t colors) const;
  void ChangeColors(std::uint32_t from, std::uint32_t to);

 private:
  container_t castles_;
};
