/*
 * Keeps the state of one player colour and changes it through a few guarded paths. Init has to
 * come first: it empties the kingdom, sets the colour and then fills the treasury by who controls
 * that colour. Castles and heroes join and leave through Add and Remove calls that also notify the
 * AI, and a removal that leaves both lists empty ends in DefeatActions. SetFunds, AddFunds and
 * SpendFunds share one clamp, so overspending leaves 0 instead of failing.
 */
#include "actors/kingdom.h"

#include <algorithm>
#include <cmath>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "ai/ai_kingdom.h"
#include "config/settings.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/game_static.h"
#include "rules/payments.h"
#include "rules/players.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// Days a kingdom keeps after losing its last town, the day of the loss included.
std::uint8_t LostTownDays() { return static_cast<std::uint8_t>(GameStatic::GetGameOverLostDays() + 1); }

void ClampAtZero(Funds& funds) {
  for (std::int32_t* counter :
       {&funds.wood, &funds.mercury, &funds.ore, &funds.sulfur, &funds.crystal, &funds.gems, &funds.gold})
    *counter = std::max(*counter, 0);
}

// The last lost hero is offered again for this many days after the day of the loss.
constexpr std::uint16_t kLostHeroDays = 6;

// Room made for the castles of a kingdom in play; more may still be added.
constexpr std::size_t kCastlesReserved = 15;
}  // namespace

Kingdom::Kingdom() = default;

Kingdom::~Kingdom() = default;

// Drops the lists without touching their castles and heroes: no colour changes, no hero is freed
// and the AI is not told.
void Kingdom::Clear() {
  visited_tents_ = 0;
  color_ = 0;
  modes_ = 0;
  lost_town_days_ = LostTownDays();
  heroes_.clear();
  castles_.clear();
  visit_object_.clear();
  recruits_ = RecruitPair();
  ResetLastLostHero();
  puzzle_ = ObeliskPuzzle();
}

void Kingdom::Init(std::uint8_t color) {
  Clear();
  color_ = color;
  // A value that is not exactly one colour stays in color_, but without INGAME the table's day
  // cycle passes this kingdom by.
  if (Color::GetFromValue(color) == Color::NONE) return;
  SetModes(INGAME);
  heroes_.reserve(GetHeroLimit());
  castles_.reserve(kCastlesReserved);
  // Needs color_ set above, because the starting row depends on the control looked up by colour.
  SetStartingResources();
}

std::uint8_t Kingdom::GetColor() const { return Color::GetFromValue(color_); }

std::uint8_t Kingdom::GetControl() const { return Players::GetPlayerControl(GetColor()); }

std::uint8_t Kingdom::GetRace() const { return Players::GetPlayerRace(GetColor()); }

void Kingdom::SetFunds(const Funds& funds) {
  resource_ = funds;
  ClampAtZero(resource_);
}

void Kingdom::AddFunds(const Funds& funds) {
  resource_ += funds;
  ClampAtZero(resource_);
}

// Does not refuse a price that is too high: 500 gold less 800 leaves 0. Callers that must refuse
// ask CanAfford first.
void Kingdom::SpendFunds(const Funds& funds) {
  resource_ -= funds;
  ClampAtZero(resource_);
}

bool Kingdom::CanAfford(const Funds& payment) const { return payment <= resource_; }

void Kingdom::SetStartingResources() {
  // The whole control value is compared, so CONTROL_AI combined with another bit takes the row of
  // the game difficulty.
  const std::uint32_t row =
      GetControl() == Game::CONTROL_AI ? GameStatic::kComputerStartingRow : Settings::Get().GameDifficulty();
  resource_ = Funds(GameStatic::GetKingdomStartingResource(row));
}

void Kingdom::ResetLostTownDays() { lost_town_days_ = LostTownDays(); }

// Null adds nothing but still restarts the days without a town. A castle already listed is not
// added twice, yet the AI is notified again.
void Kingdom::AddCastle(Castle* castle) {
  if (castle) {
    if (std::find(castles_.begin(), castles_.end(), castle) == castles_.end()) castles_.push_back(castle);
    AIKingdomCastleAdded(*castle);
  }
  ResetLostTownDays();
}

// The AI is told after the erase, through the list's own pointer because the argument is const.
// The loss test runs even if the castle was not listed.
void Kingdom::RemoveCastle(const Castle* castle) {
  const auto it = std::find(castles_.begin(), castles_.end(), castle);
  if (it != castles_.end()) {
    Castle* removed = *it;
    castles_.erase(it);
    AIKingdomCastleRemoved(*removed);
  }
  // With a hero left the kingdom plays on, and BeginDay counts lost_town_days_ down.
  if (HasLost()) DefeatActions();
}

void Kingdom::AddHero(Heroes* hero) {
  if (hero && std::find(heroes_.begin(), heroes_.end(), hero) == heroes_.end()) {
    heroes_.push_back(hero);
    AIKingdomHeroAdded(*hero);
  }
}

void Kingdom::RemoveHero(const Heroes* hero) {
  const auto it = std::find(heroes_.begin(), heroes_.end(), hero);
  if (it != heroes_.end()) {
    heroes_.erase(it);
    AIKingdomHeroRemoved(*hero);
  }
  if (HasLost()) DefeatActions();
}

bool Kingdom::HasLost() const { return castles_.empty() && heroes_.empty(); }

void Kingdom::DefeatActions() {
  if (!Modes(INGAME)) return;
  // Cleared before the heroes go: one leaving through RemoveHero may find both lists empty and
  // call back in here, where the test above then returns at once.
  ResetModes(INGAME);
  // A hero set free leaves this list itself; walk a copy.
  const std::vector<Heroes*> heroes = heroes_;
  for (Heroes* hero : heroes) hero->SetFreeman(Heroes::FREEMAN_LOSS);
  heroes_.clear();
  const std::vector<Castle*> castles = castles_;
  for (Castle* castle : castles) castle->ChangeColor(Color::NONE);
  castles_.clear();
  // color_ outlasts the defeat, so captured objects are still found by it and the table can report
  // the colour as lost.
  world.ReleaseCapturedObjects(GetColor());
}

std::uint8_t Kingdom::GetHeroLimit() { return GameStatic::GetKingdomMaxHeroes(); }

// The hero limit holds even when payment is not checked; level matters only for the price.
bool Kingdom::MayRecruitHero(bool check_payment, std::uint8_t level) const {
  if (heroes_.size() >= GetHeroLimit()) return false;
  return !check_payment || CanAfford(Payments::RecruitHero(level));
}

Heroes* Kingdom::GetLastLostHero() const {
  if (!lost_hero_) return nullptr;
  // A hero lost on day 10 is returned up to day 16, as 16 - 10 = 6, and day 17 gives null. The
  // pointer stays stored until replaced or reset.
  return world.GetDay() - lost_hero_day_ <= kLostHeroDays ? lost_hero_ : nullptr;
}

void Kingdom::SetLastLostHero(Heroes* hero) {
  lost_hero_ = hero;
  lost_hero_day_ = world.GetDay();
}

void Kingdom::ResetLastLostHero() {
  lost_hero_ = nullptr;
  lost_hero_day_ = 0;
}

Heroes* Kingdom::GetBestHero() const {
  Heroes* best = nullptr;
  for (Heroes* hero : heroes_) {
    // Armies of equal strength each count as stronger; a later hero replaces only one it clearly beats.
    if (!best || (hero->GetArmy().isStrongerThan(best->GetArmy()) && !best->GetArmy().isStrongerThan(hero->GetArmy())))
      best = hero;
  }
  return best;
}

std::uint32_t Kingdom::GetArmiesStrength() const {
  // Summed as a double and cut to a whole number once, so fractions are not lost army by army.
  double sum = 0;
  for (const Heroes* hero : heroes_) sum += hero->GetArmy().GetStrength();
  for (const Castle* castle : castles_) sum += castle->GetArmy().GetStrength();
  return static_cast<std::uint32_t>(sum);
}

bool Kingdom::HeroesMayStillMove() const {
  return std::any_of(heroes_.begin(), heroes_.end(), [](const Heroes* hero) { return hero->MayStillMove(); });
}

void Kingdom::RefreshHeroRoutes() {
  for (Heroes* hero : heroes_) hero->RefreshRoute();
}

void Kingdom::CheckHeroPositions() {
  // A hero may leave the kingdom at its new position.
  const std::vector<Heroes*> heroes = heroes_;
  for (Heroes* hero : heroes) hero->ProcessNewPosition();
}

std::uint8_t Kingdom::CountCastles() const {
  return static_cast<std::uint8_t>(std::count_if(castles_.begin(), castles_.end(), Castle::PredicateIsCastle));
}

std::uint8_t Kingdom::CountTowns() const {
  return static_cast<std::uint8_t>(std::count_if(castles_.begin(), castles_.end(), Castle::PredicateIsTown));
}

std::uint8_t Kingdom::CountBuilding(std::uint32_t building) const {
  return static_cast<std::uint8_t>(
      std::count_if(castles_.begin(), castles_.end(), [building](const Castle* c) { return c->isBuild(building); }));
}

std::uint8_t Kingdom::CountMarketplaces() const {
  return static_cast<std::uint8_t>(std::count_if(castles_.begin(), castles_.end(), Castle::PredicateIsMarketplace));
}

std::uint8_t Kingdom::CountNecromancerShrines() const {
  return static_cast<std::uint8_t>(
      std::count_if(castles_.begin(), castles_.end(), Castle::PredicateIsNecromancerShrine));
}

std::uint8_t Kingdom::CountCapitals() const {
  return static_cast<std::uint8_t>(std::count_if(castles_.begin(), castles_.end(), Castle::PredicateIsCapital));
}

std::uint16_t Kingdom::CountVisits(std::uint8_t object) const {
  return static_cast<std::uint16_t>(std::count_if(visit_object_.begin(), visit_object_.end(),
                                                  [object](const IndexObject& v) { return v.isObject(object); }));
}

void Kingdom::UpdateTavernRecruits() {
  recruits_.SetFirstHero(world.GetRandomFreeman(GetRace()));
  recruits_.SetSecondHero(world.GetRandomFreeman(0));
  // The two draws are independent and may give the same hero; the world then gets the pair to
  // alter.
  if (recruits_.GetFirstId() == recruits_.GetSecondId()) world.UpdateRecruits(recruits_);
}

// Redraws just the slots that went stale, so hiring one hero normally leaves the other offer
// standing. A redraw may repeat the other slot's hero, hence the id test.
RecruitPair& Kingdom::GetTavernRecruits() {
  const auto stale = [](const Heroes* hero) { return !hero || !hero->isFreeman(); };
  if (stale(recruits_.GetFirstHero())) recruits_.SetFirstHero(world.GetRandomFreeman(GetRace()));
  if (stale(recruits_.GetSecondHero())) recruits_.SetSecondHero(world.GetRandomFreeman(0));
  if (recruits_.GetFirstId() == recruits_.GetSecondId()) world.UpdateRecruits(recruits_);
  return recruits_;
}

void Kingdom::SetVisited(std::int32_t index, std::uint8_t object) {
  if (object == MP2::OBJ_ZERO || isVisited(index, object)) return;
  visit_object_.emplace_front(index, object);
}

bool Kingdom::isVisited(std::int32_t index, std::uint8_t object) const {
  // New entries go to the front, so the first match is the latest visit to that index. After tile
  // 40 is recorded as object A and then B, asking for A gives false; recording A again adds a
  // third entry, and CountVisits(A) returns 2.
  const auto it = std::find_if(visit_object_.begin(), visit_object_.end(),
                               [index](const IndexObject& v) { return v.isIndex(index); });
  return it != visit_object_.end() && it->isObject(object);
}

bool Kingdom::isVisited(const Maps::Tiles& tile) const { return isVisited(tile.GetIndex(), tile.GetObject()); }

bool Kingdom::isVisited(std::uint8_t object) const {
  return std::any_of(visit_object_.begin(), visit_object_.end(),
                     [object](const IndexObject& v) { return v.isObject(object); });
}

void Kingdom::RemoveVisits(bool (IndexObject::*expires)() const) {
  std::erase_if(visit_object_, [expires](const IndexObject& v) { return (v.*expires)(); });
}

// Only adds up gold and pays nothing. The sum is not clamped, so it drops below 0 when a tax lien
// outweighs the rest.
std::int32_t Kingdom::GetIncome() const {
  std::int32_t gold = Profits::FromMine(Resource::GOLD).gold * world.CountCapturedMines(Resource::GOLD, GetColor());
  for (const Castle* castle : castles_) {
    gold += Profits::FromBuilding(castle->isCastle() ? BUILD_CASTLE : BUILD_TENT, castle->GetRace()).gold;
    if (castle->isBuild(BUILD_STATUE)) gold += Profits::FromBuilding(BUILD_STATUE, castle->GetRace()).gold;
    if (castle->isBuild(BUILD_SPEC)) gold += Profits::FromBuilding(BUILD_SPEC, castle->GetRace()).gold;
  }
  constexpr Artifact::artifact_t kGoldArtifacts[] = {Artifact::GOLDEN_GOOSE, Artifact::ENDLESS_SACK_OF_GOLD,
                                                     Artifact::ENDLESS_BAG_OF_GOLD, Artifact::ENDLESS_PURSE_OF_GOLD};
  for (const Heroes* hero : heroes_) {
    const ArtifactBag& bag = hero->GetArtifactBag();
    // Two of the same artifact in one bag count twice.
    for (const Artifact::artifact_t artifact : kGoldArtifacts)
      gold += Profits::FromArtifact(artifact).gold * bag.Count(Artifact(artifact));
    gold -= Profits::FromArtifact(Artifact::TAX_LIEN).gold * bag.Count(Artifact(Artifact::TAX_LIEN));
    gold += static_cast<std::int32_t>(hero->GetSecondarySkillValue(Skill::Secondary::ESTATES));
  }
  return gold;
}
