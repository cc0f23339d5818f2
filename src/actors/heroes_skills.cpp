/*
 * Works out what a hero can do from its skills, artifacts, troops and visited places, and applies
 * what experience, battles and new days, weeks and months change. Maximums are computed on request
 * and so follow a change at once, while the points left are stored and have to be refilled or
 * rescaled. Experience leads through the thresholds to level-ups. Visits give several of the
 * bonuses and run out through the Begin methods and AfterBattle.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_heroes.h"
#include "config/settings.h"
#include "dialogs/hero_dialogs.h"
#include "engine/rand.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "rules/game_static.h"
#include "rules/heading.h"
#include "rules/payments.h"
#include "rules/players.h"
#include "rules/race.h"
#include "rules/speed.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

constexpr std::uint32_t kMaxExperience = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint8_t kMaxLevel = 79;

// clang-format off
constexpr std::array<std::uint32_t, 40> kFixedThresholds = {
         0,    1000,    2000,    3200,    4500,    6000,    7700,    9000,   11000,   13200,
     15500,   18500,   22100,   26400,   31600,   37800,   45300,   54200,   65000,   78000,
     93600,  112300,  134700,  161600,  193900,  232700,  279300,  335200,  402300,  482800,
    579400,  695300,  834400, 1001300, 1201600, 1442000, 1730500, 2076700, 2492100, 2990600,
};
// clang-format on

// Levels 0 to kMaxLevel; from level 40 each step is 1.2 times the one before, in whole hundreds. The thresholds
// that would pass 32 bits stay at the largest value.
const std::array<std::uint32_t, kMaxLevel + 1>& Thresholds() {
  static const std::array<std::uint32_t, kMaxLevel + 1> table = [] {
    std::array<std::uint32_t, kMaxLevel + 1> t{};
    std::copy(kFixedThresholds.begin(), kFixedThresholds.end(), t.begin());
    for (std::size_t n = kFixedThresholds.size(); n < t.size(); ++n) {
      // For level 40 the step before is 2990600 - 2492100 = 498500; times 1.2 that is 598200, so
      // the threshold becomes 3588800. The sum below is made in 64 bits, so that it can be capped
      // before it is narrowed.
      const std::uint64_t step = static_cast<std::uint64_t>(std::round((t[n - 1] - t[n - 2]) * 1.2 / 100)) * 100;
      t[n] = static_cast<std::uint32_t>(std::min<std::uint64_t>(t[n - 1] + step, kMaxExperience));
    }
    return t;
  }();
  return table;
}

struct ObjectModifier {
  std::uint8_t object;
  std::int8_t modifier;
};

// clang-format off
constexpr std::array<ObjectModifier, 5> kLuckObjects = {{
    {MP2::OBJ_MERMAID, 1}, {MP2::OBJ_FAERIERING, 1}, {MP2::OBJ_FOUNTAIN, 1}, {MP2::OBJ_IDOL, 1}, {MP2::OBJ_PYRAMID, -2},
}};
constexpr std::array<ObjectModifier, 7> kMoraleObjects = {{
    {MP2::OBJ_BUOY, 1}, {MP2::OBJ_OASIS, 1}, {MP2::OBJ_WATERINGHOLE, 1}, {MP2::OBJ_TEMPLE, 2},
    {MP2::OBJ_GRAVEYARD, -1}, {MP2::OBJ_DERELICTSHIP, -1}, {MP2::OBJ_SHIPWRECK, -1},
}};

// Daily base move points on land by the speed of the slowest troop.
constexpr std::array<std::uint16_t, 10> kLandMovePoints = {
    0,     // standing
    1000,  // crawling
    1000,  // very slow
    1100,  // slow
    1200,  // average
    1300,  // fast
    1400,  // very fast
    1500,  // ultra fast
    1500,  // blazing
    1500,  // instant
};

// Artifacts whose copies each bring their daily income.
constexpr std::array kIncomeArtifacts = {
    Artifact::GOLDEN_GOOSE,            Artifact::ENDLESS_SACK_OF_GOLD,   Artifact::ENDLESS_BAG_OF_GOLD,
    Artifact::ENDLESS_PURSE_OF_GOLD,   Artifact::ENDLESS_POUCH_OF_SULFUR, Artifact::ENDLESS_VIAL_OF_MERCURY,
    Artifact::ENDLESS_POUCH_OF_GEMS,   Artifact::ENDLESS_CORD_OF_WOOD,   Artifact::ENDLESS_CART_OF_ORE,
    Artifact::ENDLESS_POUCH_OF_CRYSTAL,
};
// clang-format on

constexpr std::uint16_t kShipMovePoints = 1500;
constexpr std::uint16_t kAstrolabeBonus = 1000;
constexpr std::uint16_t kLightHouseBonus = 500;
constexpr std::uint16_t kNomadBootsBonus = 600;
constexpr std::uint16_t kTravelerBootsBonus = 300;
constexpr std::uint16_t kStablesBonus = 500;
constexpr std::uint16_t kStablesDayBonus = 400;
constexpr std::uint16_t kCompassBonus = 500;
constexpr std::uint8_t kMaxBarFrame = 25;

template <std::size_t N>
std::int8_t SumObjectModifiers(const std::array<ObjectModifier, N>& table, const Heroes& hero, std::string* text) {
  // The sum is the same with or without text; a given text also gets one line for each place that
  // counts.
  int sum = 0;
  for (const ObjectModifier& entry : table) {
    if (!hero.isVisited(entry.object, Visit::LOCAL)) continue;
    sum += entry.modifier;
    if (text) {
      text->append(MP2::String(entry.object));
      StringAppendModifiers(*text, entry.modifier);
      text->append("\n");
    }
  }
  return static_cast<std::int8_t>(sum);
}

// Keeps a large penalty or bonus from wrapping when the sum is narrowed to 8 bits.
std::uint8_t ClampSkill(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

std::int8_t ClampLuckMorale(int value) {
  return static_cast<std::int8_t>(std::clamp<int>(static_cast<std::int8_t>(value), -3, 3));
}

}  // namespace

// One sum serves both the number and its explanation: a text collects the reasons, and null, as
// GetAttack passes it, asks for the number alone.
std::uint8_t Heroes::GetAttackWithModifiers(std::string* text) const {
  return ClampSkill(attack + GetAttackModifiers(text));
}

std::uint8_t Heroes::GetDefenseWithModifiers(std::string* text) const {
  return ClampSkill(defense + GetDefenseModifiers(text));
}

std::uint8_t Heroes::GetPowerWithModifiers(std::string* text) const {
  return ClampSkill(power + GetPowerModifiers(text));
}

std::uint8_t Heroes::GetKnowledgeWithModifiers(std::string* text) const {
  return ClampSkill(knowledge + GetKnowledgeModifiers(text));
}

std::uint8_t Heroes::GetAttack() const { return GetAttackWithModifiers(nullptr); }
std::uint8_t Heroes::GetDefense() const { return GetDefenseWithModifiers(nullptr); }
std::uint8_t Heroes::GetPower() const { return GetPowerWithModifiers(nullptr); }
std::uint8_t Heroes::GetKnowledge() const { return GetKnowledgeWithModifiers(nullptr); }
std::int8_t Heroes::GetMorale() const { return GetMoraleWithModifiers(nullptr); }
std::int8_t Heroes::GetLuck() const { return GetLuckWithModifiers(nullptr); }

std::int8_t Heroes::GetLuckWithModifiers(std::string* text) const {
  int sum = GetLuckModifiers(isShipMaster(), text);
  sum += Skill::GetLuckModifiers(GetSecondarySkillLevel(Skill::Secondary::LUCK), text);
  sum += SumObjectModifiers(kLuckObjects, *this, text);
  return ClampLuckMorale(sum);
}

std::int8_t Heroes::GetMoraleWithModifiers(std::string* text) const {
  int sum = GetMoraleModifiers(isShipMaster(), text);
  // An army of this race alone has morale 0, whatever leadership and the visited places would add.
  if (army_.HasOnlyRace(Race::NECROMANCER)) return 0;
  sum += Skill::GetLeadershipModifiers(GetSecondarySkillLevel(Skill::Secondary::LEADERSHIP), text);
  sum += SumObjectModifiers(kMoraleObjects, *this, text);
  return ClampLuckMorale(sum);
}

std::uint32_t Heroes::ExperienceForLevel(std::uint32_t level) {
  // The entry for a level is where that level ends: level 1 gives 1000, the experience at which
  // level 2 begins.
  return level <= kMaxLevel ? Thresholds()[level] : kMaxExperience;
}

std::uint8_t Heroes::LevelForExperience(std::uint32_t experience) {
  const auto& t = Thresholds();
  // The index of the first threshold above the experience is the level: 999 gives 1, and 1000
  // gives 2, as 2000 is then the first one above. Starting at index 1 keeps the level from being
  // 0.
  const auto above = std::upper_bound(t.begin() + 1, t.end(), experience);
  return above == t.end() ? kMaxLevel : static_cast<std::uint8_t>(above - t.begin());
}

Skill::Primary::skill_t Heroes::LevelUpPrimarySkill() { return Skill::Primary::LevelUp(race_, GetLevel()); }

// The primary skill goes up in any case. The secondary one can be left out, and is chosen without
// a dialog for a computer player or with autoselect.
void Heroes::LevelUp(bool skip_secondary, bool autoselect) {
  const bool computer = GetControl() & Game::CONTROL_AI;
  const Skill::Primary::skill_t primary = LevelUpPrimarySkill();
  if (!skip_secondary) LevelUpSecondarySkill(primary, autoselect || computer);
  if (computer) AIHeroesLevelUp(*this);
}

void Heroes::LevelUpSecondarySkill(std::uint8_t primary, bool autoselect) {
  Skill::Secondary first;
  Skill::Secondary second;
  secondary_skills_.FindSkillsForLevelUp(race_, first, second);

  Skill::Secondary chosen;
  if (!autoselect) {
    AGG::PlaySound(M82::NWHEROLV);
    const std::uint8_t skill = Dialog::LevelUpSelectSkill(name_, Skill::Primary::String(primary), first, second);
    // A 0 from the dialog ends the level-up without a new secondary skill.
    if (skill == 0) return;
    chosen = second.isSkill(skill) ? second : first;
  } else if (first.isValid() && second.isValid()) {
    chosen = Rand::Get(0, 1) == 0 ? second : first;
  } else if (first.isValid() || second.isValid()) {
    chosen = first.isValid() ? first : second;
  } else {
    return;
  }

  const auto own = std::find_if(secondary_skills_.begin(), secondary_skills_.end(),
                                [&chosen](const Skill::Secondary& skill) { return skill.isSkill(chosen.GetSkill()); });
  if (own != secondary_skills_.end() && own->isValid())
    own->NextLevel();
  else
    LearnSecondarySkill(Skill::Secondary(chosen.GetSkill(), Skill::Level::BASIC));

  // A higher scouting level widens the view, so the fog is cleared now and not only at the next
  // step.
  if (chosen.isSkill(Skill::Secondary::SCOUTING)) ClearFogAround();
}

void Heroes::AddExperience(std::uint32_t points) {
  // Compared by subtraction, because the sum itself could overflow; the total stops at the largest
  // value.
  const std::uint32_t total = points > kMaxExperience - experience_ ? kMaxExperience : experience_ + points;
  // One gain can cross several thresholds: 900 plus 2500 points is 3400, which leads from level 1
  // to level 4 with three level-ups. experience_ keeps the old total until they are done.
  const int levels = LevelForExperience(total) - LevelForExperience(experience_);
  for (int n = 0; n < levels; ++n) LevelUp(false, false);
  experience_ = total;
}

std::uint16_t Heroes::GetMaxMovePoints() const {
  std::uint16_t points = 0;
  if (isShipMaster()) {
    // The skill value is a percentage: a value of 20 adds 300 to the 1500. Several captured light
    // houses still bring their bonus once.
    points = kShipMovePoints + kShipMovePoints * GetSecondarySkillValue(Skill::Secondary::NAVIGATION) / 100;
    if (HasArtifact(Artifact(Artifact::SAILORS_ASTROLABE_OF_MOBILITY))) points += kAstrolabeBonus;
    // A captured Light House counts as well: taking one leaves no mark in the hero's own list.
    if (isVisited(MP2::OBJ_LIGHTHOUSE, Visit::LOCAL) ||
        (color_ != 0 && world.CountCapturedObjects(MP2::OBJ_LIGHTHOUSE, color_) != 0))
      points += kLightHouseBonus;
  } else {
    // The const_cast is needed to call GetSlowestTroop from a const method; the troop is only
    // read. Without a slowest troop the hero counts as standing.
    const Army::Troop* slowest = const_cast<Army&>(army_).GetSlowestTroop();
    const std::uint8_t speed = slowest ? slowest->GetSpeed() : std::uint8_t{Speed::STANDING};
    const std::uint16_t base = speed < kLandMovePoints.size() ? kLandMovePoints[speed] : 0;
    // The percentage applies to the base alone, before the flat bonuses: a base of 1200 with a
    // value of 20 gives 1440, and nomad boots then make it 2040.
    points = base + base * GetSecondarySkillValue(Skill::Secondary::LOGISTICS) / 100;
    if (HasArtifact(Artifact(Artifact::NOMAD_BOOTS_OF_MOBILITY))) points += kNomadBootsBonus;
    if (HasArtifact(Artifact(Artifact::TRAVELERS_BOOTS_OF_MOBILITY))) points += kTravelerBootsBonus;
    if (isVisited(MP2::OBJ_STABLES, Visit::LOCAL)) points += kStablesBonus;
  }
  if (HasArtifact(Artifact(Artifact::TRUE_COMPASS_OF_MOBILITY))) points += kCompassBonus;
  return points;
}

bool Heroes::SpendStepMovePoints() {
  // A route's next step sets the cost; without a route the ground under the hero does. With too
  // few points nothing is taken.
  const std::uint16_t cost = path_->isValid()
                                 ? path_->GetFrontPenalty()
                                 : Maps::Ground::GetPenalty(GetIndex(), Heading::CENTER,
                                                            GetSecondarySkillLevel(Skill::Secondary::PATHFINDING));
  if (move_points_ < cost) return false;
  move_points_ = static_cast<std::uint16_t>(move_points_ - cost);
  return true;
}

bool Heroes::HasStepMovePoints() const {
  return move_points_ >=
         Maps::Ground::GetPenalty(GetIndex(), Heading::CENTER, GetSecondarySkillLevel(Skill::Secondary::PATHFINDING));
}

bool Heroes::MayStillMove() const {
  if (Modes(SLEEPER | GUARDIAN) || isFreeman()) return false;
  return path_->isValid() ? move_points_ >= path_->GetFrontPenalty() : HasStepMovePoints();
}

// Call this before the maximum changes and RescaleMovePoints afterwards. The share is kept in
// thousandths, rounded down: 600 of 1500 is 400, which a new maximum of 1800 turns into 720.
std::int32_t Heroes::SaveMovePointsRatio() {
  const std::uint16_t max = GetMaxMovePoints();
  // With no points to have, there is no share of them to keep.
  move_point_ratio_ = max == 0 ? -1 : static_cast<std::int32_t>(move_points_ * 1000 / max);
  return move_point_ratio_;
}

void Heroes::RescaleMovePoints() {
  // A saved -1 leaves the points as they are.
  if (move_point_ratio_ >= 0)
    move_points_ =
        static_cast<std::uint16_t>(GetMaxMovePoints() * static_cast<std::uint32_t>(move_point_ratio_) / 1000);
}

std::uint8_t Heroes::GetMobilityBarFrame() const {
  // A hero that cannot pay for a step on its own ground shows an empty bar even with points left.
  // Otherwise 100 points make a frame: 1450 gives 14.
  if (!HasStepMovePoints()) return 0;
  return static_cast<std::uint8_t>(std::min<std::uint32_t>(move_points_ / 100, kMaxBarFrame));
}

std::uint8_t Heroes::GetManaBarFrame() const {
  // Five spell points make a frame, so the bar is full from 125.
  return static_cast<std::uint8_t>(std::min<std::uint32_t>(spell_points_ / 5, kMaxBarFrame));
}

// The result is 0 without a route, 1 to 3 for the day of arrival with today as 1, and 4 for
// anything later.
std::uint8_t Heroes::GetRouteDays(std::int32_t index) const {
  const std::uint32_t max = GetMaxMovePoints();
  // Tiles beyond four days of straight steps are not searched at all: the cursor asks for every tile it passes.
  if (Maps::GetStepDistance(GetIndex(), index) > max * 4 / 100) return 0;
  HeroPath route(*this);
  if (!route.Compute(index, static_cast<std::uint16_t>(max * 5 / 100))) return 0;
  const std::uint32_t total = route.GetTotalPenalty();
  const std::uint32_t points = move_points_;
  if (total <= points) return 1;
  // With 500 points left and a maximum of 1500, a route of 1800 leaves 1300 for tomorrow, so the
  // answer is 2. The subtraction cannot wrap, because total is above points here.
  if (total - points <= max) return 2;
  if (total <= points + 2 * max) return 3;
  return 4;
}

void Heroes::RefreshRoute() {
  if (!path_->isValid()) return;
  // A computer player's hero gives up a blocked route, while other heroes have theirs scanned
  // again.
  if (GetControl() & Game::CONTROL_AI) {
    if (path_->isBlocked()) path_->Reset();
  } else {
    path_->Rescan();
  }
}

// The ends of a day, week, month and battle share this; the given test returns true for the visits
// to drop.
void Heroes::RemoveVisits(bool (IndexObject::*expires)() const) {
  std::erase_if(visit_object_, [expires](const IndexObject& visit) { return (visit.*expires)(); });
}

void Heroes::BeginDay() {
  Funds income;
  // Two copies of an artifact pay twice. The tax liens come off the same sum, so the kingdom
  // receives one net amount.
  for (const Artifact::artifact_t id : kIncomeArtifacts)
    income += Profits::FromArtifact(id) * bag_artifacts_.Count(Artifact(id));
  income -= Profits::FromArtifact(Artifact::TAX_LIEN) * bag_artifacts_.Count(Artifact(Artifact::TAX_LIEN));
  income.gold += GetSecondarySkillValue(Skill::Secondary::ESTATES);
  if (income.GetValidItems() != 0 && color_ != 0) world.GetKingdom(color_).AddFunds(income);

  move_points_ = GetMaxMovePoints();
  // On land GetMaxMovePoints already holds 500 for the stables, so the day starts 900 up and above
  // the maximum.
  if (isVisited(MP2::OBJ_STABLES, Visit::LOCAL))
    move_points_ = static_cast<std::uint16_t>(move_points_ + kStablesDayBonus);

  const std::uint16_t max = GetMaxSpellPoints();
  // Points above the maximum survive a new day; BeginWeek cuts them back.
  if (spell_points_ < max) {
    const Castle* castle = CurrentCastle();
    std::uint32_t points = spell_points_;
    // A mage guild restores all points or, with the setting on, a percentage of the maximum by
    // guild level. The ring and mysticism count only without a guild.
    if (castle && castle->GetMageGuildLevel() != 0) {
      if (Settings::Get().ExtCastleMageGuildRestorePoints())
        points += max * GameStatic::GetMageGuildRestoreSpellPointsPercentDay(castle->GetMageGuildLevel()) / 100;
      else
        points = max;
    } else {
      points += GameStatic::GetHeroesSpellPointsDay();
      if (HasArtifact(Artifact(Artifact::POWER_RING))) points += Artifact(Artifact::POWER_RING).ExtraValue();
      points += GetSecondarySkillValue(Skill::Secondary::MYSTICISM);
    }
    spell_points_ = static_cast<std::uint16_t>(std::min<std::uint32_t>(points, max));
  }

  // The day's visits go last, after the move points that look at visited places.
  RemoveVisits(&IndexObject::isDayLife);
  ResetModes(KEEPPOINTS);
}

void Heroes::BeginWeek() {
  RemoveVisits(&IndexObject::isWeekLife);
  spell_points_ = std::min(spell_points_, GetMaxSpellPoints());
}

void Heroes::BeginMonth() { RemoveVisits(&IndexObject::isMonthLife); }

void Heroes::AfterBattle() {
  RemoveVisits(&IndexObject::isBattleLife);
  // MoveAlongPath clears this mode on its next call.
  SetModes(ACTION);
}

std::uint8_t Heroes::GetScoutingDistance() const {
  std::uint32_t distance =
      GameStatic::GetOverviewDistance(GameStatic::OVERVIEW_HEROES) + GetSecondarySkillValue(Skill::Secondary::SCOUTING);
  if (HasArtifact(Artifact(Artifact::TELESCOPE)))
    distance += GameStatic::GetOverviewDistance(GameStatic::OVERVIEW_TELESCOPE);
  return static_cast<std::uint8_t>(distance);
}

// A hero without a kingdom has no fog of its own to clear.
void Heroes::ClearFogAround() const {
  if (color_ != 0) Maps::ClearFog(GetIndex(), GetScoutingDistance(), color_);
}

std::uint32_t Heroes::GetVisionsDistance() const {
  const std::uint32_t value = Spell(Spell::VISIONS).ExtraValue();
  if (!HasArtifact(Artifact(Artifact::CRYSTAL_BALL))) return value;
  // An extra value of 3 gives (3 + 1) * 2 = 8 with the alternative resources.
  return Settings::Get().AltResource() ? (value + 1) * 2 : 8;
}

std::uint8_t Heroes::GetScoutLevelForTile(std::int32_t index) const {
  if (!Maps::isValidAbsIndex(index)) return 0;
  const std::uint8_t scouting = GetSecondarySkillLevel(Skill::Secondary::SCOUTING);
  const std::uint8_t object = world.GetTiles(index).GetObject();
  const std::uint16_t distance = Maps::GetStepDistance(GetIndex(), index);
  // These three are judged by the visions distance, the limit included. A crystal ball gives
  // expert knowledge, otherwise the hero's own scouting level counts, which may be 0. A hero
  // farther away is still fully known once the kingdom has heroes identified.
  if (object == MP2::OBJ_MONSTER || object == MP2::OBJ_CASTLE || object == MP2::OBJ_HEROES) {
    if (distance <= GetVisionsDistance())
      return HasArtifact(Artifact(Artifact::CRYSTAL_BALL)) ? std::uint8_t{Skill::Level::EXPERT} : scouting;
    if (object == MP2::OBJ_HEROES && world.GetKingdom(color_).Modes(Kingdom::HEROESIDENTIFIED))
      return Skill::Level::EXPERT;
    return 0;
  }
  if (!Settings::Get().ExtWorldScoutingExtended() || scouting == 0) return 0;
  const std::uint32_t range = Modes(VISIONS) ? GetVisionsDistance() : GetScoutingDistance();
  // Here the limit itself is out: with a range of 5, a tile 4 steps away counts and one 5 steps
  // away does not.
  return distance < range ? scouting : 0;
}

bool Heroes::isVisibleToColor(std::uint32_t color) const {
  const std::int32_t index = GetIndex();
  if (!Maps::isValidAbsIndex(index)) return false;
  const std::uint8_t colors = static_cast<std::uint8_t>(color);
  if (world.GetTiles(index).isFog(colors)) return false;
  // A hero with a route needs its next tile free of fog as well, since its walking sprite is drawn
  // moving onto that tile.
  if (!path_->isValid() || path_->empty()) return true;
  const std::int32_t next = path_->front().GetIndex();
  return Maps::isValidAbsIndex(next) && !world.GetTiles(next).isFog(colors);
}
