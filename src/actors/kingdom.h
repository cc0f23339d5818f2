#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actors/recruit_pair.h"
#include "rules/funds.h"
#include "rules/index_object.h"
#include "world/puzzle.h"

class Castle;
class CastleList;
class HeroTable;
class Heroes;
namespace Maps {
class Tiles;
}

// The game state of one player colour: the treasury, the castles and heroes it holds (the World owns them), the
// heroes its taverns offer, the objects it has visited, its obelisk puzzle and the tents it has seen.
class Kingdom {
 public:
  enum flags_t : std::uint16_t {
    INGAME = 0x1,
    HEROESIDENTIFIED = 0x2,  // the Identify Hero spell works until the next day
  };

  Kingdom();
  ~Kingdom();

  Kingdom(const Kingdom&) = delete;
  Kingdom& operator=(const Kingdom&) = delete;

  // Empties the kingdom for a new game, the last lost hero and the puzzle included.
  void Clear();
  // Clear, then the colour; one of the six colours also joins the game with its starting resources.
  void Init(std::uint8_t color);

  // Identity and modes.
  // The colour when it is exactly one colour, else 0.
  std::uint8_t GetColor() const;
  // Game::control_t of the colour's player; 0 without one.
  std::uint8_t GetControl() const;
  std::uint8_t GetRace() const;
  void SetModes(std::uint32_t bits) { modes_ |= static_cast<std::uint16_t>(bits); }
  void ResetModes(std::uint32_t bits) { modes_ &= static_cast<std::uint16_t>(~bits); }
  // Any of the bits.
  bool Modes(std::uint32_t bits) const { return (modes_ & bits) != 0; }
  // The mode word and raw colour as a saved game stores them.
  std::uint16_t GetModesWord() const { return modes_; }
  void SetModesWord(std::uint16_t modes) { modes_ = modes; }
  void SetColorValue(std::uint8_t color) { color_ = color; }

  // The treasury; no counter ever goes below 0.
  const Funds& GetFunds() const { return resource_; }
  // For a saved game: counters below 0 become 0.
  void SetFunds(const Funds& funds);
  void AddFunds(const Funds& funds);
  void SpendFunds(const Funds& funds);
  // Every counter of the payment is at most the treasury's.
  bool CanAfford(const Funds& payment) const;
  void SetStartingResources();

  // Castles and heroes, not owned.
  const std::vector<Castle*>& GetCastles() const { return castles_; }
  const std::vector<Heroes*>& GetHeroes() const { return heroes_; }
  void AddCastle(Castle* castle);
  void RemoveCastle(const Castle* castle);
  void AddHero(Heroes* hero);
  void RemoveHero(const Heroes* hero);
  // Neither castles nor heroes.
  bool HasLost() const;
  // Leaves the game once: frees the heroes, makes the castles neutral and releases captured objects.
  void DefeatActions();

  static std::uint8_t GetHeroLimit();
  bool MayRecruitHero(bool check_payment, std::uint8_t level) const;
  // The hero lost last by retreat or surrender while it is at most six days ago; else null.
  Heroes* GetLastLostHero() const;
  void SetLastLostHero(Heroes* hero);
  void ResetLastLostHero();
  // The earliest hero whose army no later one beats; null without heroes.
  Heroes* GetBestHero() const;
  std::uint32_t GetArmiesStrength() const;
  bool HeroesMayStillMove() const;
  void RefreshHeroRoutes();
  void CheckHeroPositions();

  // Counts.
  std::uint8_t CountCastles() const;
  std::uint8_t CountTowns() const;
  std::uint8_t CountBuilding(std::uint32_t building) const;
  std::uint8_t CountMarketplaces() const;
  std::uint8_t CountNecromancerShrines() const;
  std::uint8_t CountCapitals() const;
  std::uint16_t CountVisits(std::uint8_t object) const;
  std::uint8_t GetDaysWithoutTown() const { return lost_town_days_; }
  void SetDaysWithoutTown(std::uint8_t days) { lost_town_days_ = days; }

  // Tavern recruits.
  void UpdateTavernRecruits();
  // Refreshes recruits that are none or no longer free first.
  RecruitPair& GetTavernRecruits();
  // The pair as stored, for a saved game.
  RecruitPair& GetRecruits() { return recruits_; }

  // Visited objects, newest first.
  void SetVisited(std::int32_t index, std::uint8_t object);
  // The first entry of the index has that object.
  bool isVisited(std::int32_t index, std::uint8_t object) const;
  bool isVisited(const Maps::Tiles& tile) const;
  // Any entry has the object.
  bool isVisited(std::uint8_t object) const;
  VisitList& GetVisitedObjects() { return visit_object_; }
  const VisitList& GetVisitedObjects() const { return visit_object_; }

  // Puzzle and tents.
  ObeliskPuzzle& GetPuzzle() { return puzzle_; }
  const ObeliskPuzzle& GetPuzzle() const { return puzzle_; }
  void SetVisitedTent(std::uint8_t colors) { visited_tents_ |= colors; }
  bool isVisitedTent(std::uint8_t colors) const { return (visited_tents_ & colors) != 0; }
  std::uint8_t GetVisitedTents() const { return visited_tents_; }

  // The daily gold income as the thieves' guild ranks it.
  std::int32_t GetIncome() const;

  // The day cycle.
  void BeginDay();
  void BeginWeek();
  void BeginMonth();
  void PlaceStartingHero();

 private:
  void ResetLostTownDays();
  void RemoveVisits(bool (IndexObject::*expires)() const);

  std::uint8_t color_ = 0;
  Funds resource_;
  std::uint16_t modes_ = 0;
  std::uint8_t lost_town_days_ = 0;
  std::vector<Castle*> castles_;
  std::vector<Heroes*> heroes_;
  RecruitPair recruits_;
  Heroes* lost_hero_ = nullptr;
  std::uint16_t lost_hero_day_ = 0;
  VisitList visit_object_;
  ObeliskPuzzle puzzle_;
  std::uint8_t visited_tents_ = 0;
};

// The World's seven kingdoms: one per colour, Blue first, and the neutral slot last.
class KingdomTable {
 public:
  static constexpr std::size_t kSlots = 7;

  KingdomTable() = default;
  KingdomTable(const KingdomTable&) = delete;
  KingdomTable& operator=(const KingdomTable&) = delete;

  std::size_t size() const { return kSlots; }
  // Anything but one colour gives the neutral slot.
  Kingdom& GetKingdom(std::uint8_t color);
  const Kingdom& GetKingdom(std::uint8_t color) const;

  // The kingdoms of the game's players, after Clear.
  void Init();
  void Clear();
  void AssignCastles(const CastleList& castles);
  void AssignHeroes(const HeroTable& heroes);
  void PlaceStartingHeroes();

  void BeginDay();
  void BeginWeek();
  void BeginMonth();

  std::uint8_t GetLostColors() const;
  std::uint8_t GetPlayingColors() const;
  // Some kingdom in play that a human leads holds a town or a hero: without one a game has nobody to play it.
  bool HasHumanInPlay() const;
  // The first kingdom meeting a gold or artifact win of the scenario; 0 when none does.
  std::uint8_t GetEarlyWinnerColor() const;

 private:
  std::array<Kingdom, kSlots> kingdoms_;
};
