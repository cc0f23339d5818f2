/*
 * Keeps troops in slots, each tied to its army and, during a battle, to a battle object. While
 * that object exists, validity, hit points, speed, attack and defence come from it, and losses
 * leave the stored count alone. Troop::BattleInit creates the object; Troop::BattleQuit subtracts
 * the dead and drops it, so code that asks for losses has to run before that. Two rules hold the
 * rest together: an army has at least five slots, and each slot points back to its army for
 * commander, colour and index.
 */
#include "rules/army.h"

#include <algorithm>
#include <cstdio>

#include "actors/hero_base.h"
#include "battle/stats.h"
#include "engine/translation.h"
#include "rules/color.h"

namespace {
constexpr std::size_t kSlots = 5;
constexpr std::uint32_t kCommanderExperience = 500;

struct SizeRow {
  std::uint32_t threshold;
  const char* text;
};

// clang-format off
constexpr SizeRow kSizes[] = {
  // from  text
  {1000,   "army|Legion"},
  {500,    "army|Zounds"},
  {250,    "army|Swarm"},
  {100,    "army|Throng"},
  {50,     "army|Horde"},
  {20,     "army|Lots"},
  {10,     "army|Pack"},
  {5,      "army|Several"},
  {1,      "army|Few"},
};
// clang-format on

// A castle's captain leads the garrison only once the castle has its Captain's Quarters.
bool Commands(const HeroBase* commander) {
  return commander && (commander->GetType() != HeroBase::TYPE_CAPTAIN || commander->isPresent());
}

// Rows run from the largest threshold down, so the first one reached wins: 27 passes over 50 and
// stops at 20, "Lots". A count of 0 reaches no row and shares the last one.
const SizeRow& FindSize(std::uint32_t count) {
  for (const SizeRow& row : kSizes)
    if (count >= row.threshold) return row;
  return kSizes[std::size(kSizes) - 1];
}
}  // namespace

// Defined here, as is the destructor, because the unique_ptr member needs the complete
// Battle2::Stats, which the header only declares.
Army::Troop::Troop() = default;

Army::Troop::Troop(const Monster& monster, std::uint32_t count) : Monster(monster), count_(count) {}

Army::Troop::Troop(const Troop& other) : Monster(other.GetID()), count_(other.count_), army_(other.army_) {}

Army::Troop& Army::Troop::operator=(const Troop& other) {
  if (this == &other) return *this;
  Monster::operator=(other);
  count_ = other.count_;
  // A slot that has an army must not take over the one the source belongs to; only a troop without
  // an army adopts it.
  if (!army_) army_ = other.army_;
  // Deliberately ends a battle this troop still takes part in: its losses are taken from the count just copied.
  if (battle_) BattleQuit();
  return *this;
}

Army::Troop::~Troop() {
  if (battle_) BattleQuit();
}

void Army::Troop::Swap(Troop& other) {
  const Troop copy(*this);
  *this = other;
  other = copy;
}

void Army::Troop::Set(const Monster& monster, std::uint32_t count) {
  SetMonster(monster);
  count_ = count;
}

void Army::Troop::SetMonster(const Monster& monster) { Monster::operator=(Monster(monster.GetID())); }

void Army::Troop::Reset() {
  Monster::operator=(Monster(Monster::UNKNOWN));
  count_ = 0;
}

// In battle the battle object alone decides; count_, which the losses have not reached yet, has no
// say.
bool Army::Troop::isValid() const { return battle_ ? battle_->isValid() : Monster::isValid() && count_ != 0; }

HeroBase* Army::Troop::GetCommander() { return army_ ? army_->commander_ : nullptr; }

const HeroBase* Army::Troop::GetCommander() const { return army_ ? army_->commander_ : nullptr; }

std::uint32_t Army::Troop::GetDead() const { return battle_ ? battle_->GetDead() : 0; }

std::int8_t Army::Troop::GetIndex() const { return army_ ? army_->FindTroopIndex(this) : -1; }

std::uint32_t Army::Troop::GetColor() const { return army_ ? army_->GetColor() : std::uint32_t{Color::NONE}; }

const char* Army::Troop::GetName(std::uint32_t count) const {
  if (count == 0) count = count_;
  return count < 2 ? Monster::GetName() : Monster::GetMultiName();
}

Funds Army::Troop::GetCost() const { return Monster::GetCost() * count_; }

Funds Army::Troop::GetUpgradeCost() const { return Monster::GetUpgradeCost() * count_; }

std::uint32_t Army::Troop::GetHitPoints() const {
  return battle_ ? battle_->GetHitPoints() : Monster::GetHitPoints() * count_;
}

std::uint8_t Army::Troop::GetSpeed() const {
  return battle_ ? battle_->GetSpeed() : static_cast<std::uint8_t>(Monster::GetSpeed());
}

// In battle the flag is ignored and the battle object's figure stands. Otherwise the sum is made
// in 32 bits and cut to 8, so it has to stay below 256.
std::uint8_t Army::Troop::GetAttack(bool with_commander) const {
  if (battle_) return battle_->GetAttack();
  std::uint32_t attack = Monster::GetAttack();
  const HeroBase* commander = GetCommander();
  if (with_commander && commander) attack += commander->GetAttack();
  return static_cast<std::uint8_t>(attack);
}

std::uint8_t Army::Troop::GetDefense(bool with_commander) const {
  if (battle_) return battle_->GetDefense();
  std::uint32_t defense = Monster::GetDefense();
  const HeroBase* commander = GetCommander();
  if (with_commander && commander) defense += commander->GetDefense();
  return static_cast<std::uint8_t>(defense);
}

std::uint32_t Army::Troop::GetDamageMin() const { return Monster::GetDamageMin() * count_; }

std::uint32_t Army::Troop::GetDamageMax() const { return Monster::GetDamageMax() * count_; }

bool Army::Troop::BattleInit() {
  if (!isValid()) return false;
  // The old object has to go before the new one is built: make_unique runs before the assignment,
  // and a troop with battle_ set would answer the constructor from the old battle. The old losses
  // are not applied.
  battle_.reset();
  battle_ = std::make_unique<Battle2::Stats>(*this);
  return true;
}

void Army::Troop::BattleQuit() {
  if (!battle_) return;
  // With 10 creatures and 3 dead the count becomes 7. With all dead it becomes 0 but the creature
  // stays in the slot, where HasMonster still finds it.
  const std::uint32_t dead = battle_->GetDead();
  if (dead <= count_) {
    count_ -= dead;
  } else {
    // More dead than were there is a fault of the caller: say so, and leave the troop itself sound at 0.
    std::printf("Army::Troop::BattleQuit: %s, dead(%u) > current(%u) incorrect!! FIXME!\n", GetName(), dead, count_);
    count_ = 0;
  }
  battle_.reset();
}

Army::Army(HeroBase* commander) : troops_(kSlots), commander_(commander) { ResetSlotArmies(); }

Army::Army(const Army& other) : troops_(kSlots) {
  // Has to come before Import: assignment gives a troop without an army the source's army, and the
  // new slots would then point to `other`.
  ResetSlotArmies();
  Import(std::vector<Troop>(other.troops_.begin(), other.troops_.end()));
}

Army& Army::operator=(const Army& other) {
  if (this == &other) return *this;
  commander_ = nullptr;
  Import(std::vector<Troop>(other.troops_.begin(), other.troops_.end()));
  color_ = other.color_;
  combat_format_ = other.combat_format_;
  return *this;
}

Army::~Army() = default;

void Army::ResetSlotArmies() {
  for (Troop& troop : troops_) troop.army_ = this;
}

void Army::Import(const std::vector<Troop>& troops) {
  for (std::size_t i = 0; i < Size(); ++i) {
    if (i < troops.size())
      troops_[i] = troops[i];
    else
      troops_[i].Reset();
  }
}

// The deque never shrinks below five, so every index below Size has a slot; kMaxSlots keeps the
// value within 8 bits.
std::uint8_t Army::Size() const { return static_cast<std::uint8_t>(std::max(troops_.size(), kSlots)); }

Army::Troop& Army::GetTroop(std::uint32_t index) { return index < Size() ? troops_[index] : troops_.back(); }

const Army::Troop& Army::GetTroop(std::uint32_t index) const {
  return index < Size() ? troops_[index] : troops_.back();
}

// Compares addresses, not creatures, so only a real slot has an index and an equal copy gives -1.
std::int8_t Army::FindTroopIndex(const Troop* troop) const {
  for (std::size_t i = 0; i < Size(); ++i)
    if (&troops_[i] == troop) return static_cast<std::int8_t>(i);
  return -1;
}

Army::Troop& Army::GetFirstValid() {
  const auto it = std::find_if(troops_.begin(), troops_.end(), isValidTroop);
  return it != troops_.end() ? *it : troops_.front();
}

bool Army::isValid() const { return std::any_of(troops_.begin(), troops_.end(), isValidTroop); }

std::uint8_t Army::GetCount() const {
  return static_cast<std::uint8_t>(std::count_if(troops_.begin(), troops_.end(), isValidTroop));
}

std::uint32_t Army::GetCountMonsters(const Monster& monster) const {
  std::uint32_t count = 0;
  for (const Troop& troop : troops_)
    if (troop.isValid() && troop.isMonster(monster)) count += troop.GetCount();
  return count;
}

bool Army::HasMonster(const Monster& monster) const {
  return std::any_of(troops_.begin(), troops_.end(), [&](const Troop& troop) { return troop.isMonster(monster); });
}

std::uint32_t Army::GetHitPoints() const {
  std::uint32_t hit_points = 0;
  for (const Troop& troop : troops_)
    if (troop.isValid()) hit_points += troop.GetHitPoints();
  return hit_points;
}

void Army::Clear() {
  for (Troop& troop : troops_) troop.Reset();
}

Army::Troop* Army::AppendSlot() {
  if (troops_.size() >= kMaxSlots) return nullptr;
  Troop& troop = troops_.emplace_back();
  // Without this the new slot would have no commander, colour or index.
  troop.army_ = this;
  return &troop;
}

HeroBase* Army::GetCommander() { return Commands(commander_) ? commander_ : nullptr; }

const HeroBase* Army::GetCommander() const { return Commands(commander_) ? commander_ : nullptr; }

std::uint32_t Army::GetColor() const { return commander_ ? commander_->GetColor() : color_; }

std::uint32_t Army::GetSizeThreshold(std::uint32_t count) { return FindSize(count).threshold; }

const char* Army::SizeString(std::uint32_t count) { return _(FindSize(count).text); }

std::string Army::String() const {
  std::string text = "color(";
  text += Color::String(GetColor());
  text += "), ";
  if (commander_) text += "commander(" + commander_->GetName() + "), ";
  text += ": ";
  for (const Troop& troop : troops_)
    if (troop.isValid()) text += std::to_string(troop.GetCount()) + " " + troop.GetName() + ", ";
  return text;
}

void Army::BattleInit() {
  if (commander_) commander_->BeforeBattle();
}

void Army::BattleQuit() {
  // Losses are settled before the extra slots vanish and before AfterBattle, so the commander's
  // hook meets the reduced counts and five slots.
  for (Troop& troop : troops_) troop.BattleQuit();
  // The troops added in battle go with it.
  troops_.resize(kSlots);
  if (commander_) commander_->AfterBattle();
}

// Has to run before BattleQuit, for without battle objects GetDead is 0 and so would be every
// count copied. The slots of `killed` are pointed at it again because those added by the resize
// have no army yet.
std::uint32_t Army::CopyKilledTo(Army& killed) const {
  killed.troops_.resize(troops_.size());
  killed.ResetSlotArmies();
  for (std::size_t i = 0; i < troops_.size(); ++i) killed.troops_[i].Set(troops_[i], troops_[i].GetDead());
  killed.commander_ = commander_;
  return Size();
}

std::uint32_t Army::GetDeadCount() const {
  std::uint32_t dead = 0;
  for (const Troop& troop : troops_) dead += troop.GetDead();
  return dead;
}

// Adds the hit points of all troops and 500 for a commander: 300 hit points with one give 800.
// Empty slots need no check, as a count of 0 adds nothing.
std::uint32_t Army::GetExperienceValue() const {
  std::uint32_t value = 0;
  for (const Troop& troop : troops_) value += troop.GetHitPoints();
  return commander_ ? value + kCommanderExperience : value;
}
