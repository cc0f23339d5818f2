/*
 * Turns what a commander carries into skill bonuses and spell rights. A modifier query picks a
 * table of artifacts, SumArtifactModifiers adds the entries found in bag_artifacts_, then the
 * castle the commander stands in adds its share, and for luck and morale the army too. On the
 * spell side the magic book is an artifact in the same bag, and HasSpell lets nothing in
 * spell_book_ count without it. MayCastSpell only tests and ChargeSpellCost only pays, from the
 * commander's points and from the kingdom of its colour, so callers run them in that order.
 */
#include "actors/hero_base.h"

#include <array>

#include "actors/castle.h"
#include "actors/kingdom.h"
#include "dialogs/spell_book.h"
#include "engine/translation.h"
#include "rules/army.h"
#include "rules/race.h"
#include "world/world.h"

namespace {

// clang-format off
constexpr std::array kAttackArtifacts = {
    Artifact::SPIKED_HELM,          Artifact::THUNDER_MACE_OF_DOMINION, Artifact::GIANT_FLAIL_OF_DOMINION,
    Artifact::SWORD_BREAKER,        Artifact::SPIKED_SHIELD,            Artifact::POWER_AXE_OF_DOMINION,
    Artifact::LEGENDARY_SCEPTER,    Artifact::DRAGON_SWORD_OF_DOMINION, Artifact::ULTIMATE_CROWN,
    Artifact::BATTLE_GARB_OF_ANDURAN, Artifact::SWORD_OF_ANDURAN,       Artifact::HOLY_HAMMER,
    Artifact::ULTIMATE_SHIELD,      Artifact::ULTIMATE_SWORD_OF_DOMINION,
};

// An artifact listed for several skills gives each the same amount, as FromExtraValues reads its
// single extra value every time: the Spiked Helm adds that value to attack and again to defense.
constexpr std::array kDefenseArtifacts = {
    Artifact::SPIKED_HELM,          Artifact::ARMORED_GAUNTLETS_OF_PROTECTION, Artifact::DEFENDER_HELM_OF_PROTECTION,
    Artifact::SPIKED_SHIELD,        Artifact::STEALTH_SHIELD_OF_PROTECTION,    Artifact::LEGENDARY_SCEPTER,
    Artifact::DIVINE_BREASTPLATE_OF_PROTECTION, Artifact::ULTIMATE_CROWN,      Artifact::SWORD_BREAKER,
    Artifact::BREASTPLATE_OF_ANDURAN, Artifact::BATTLE_GARB_OF_ANDURAN,        Artifact::ULTIMATE_SHIELD,
    Artifact::ULTIMATE_CLOAK_OF_PROTECTION,
};

constexpr std::array kKnowledgeArtifacts = {
    Artifact::WHITE_PEARL,          Artifact::BLACK_PEARL,                 Artifact::MINOR_SCROLL_OF_KNOWLEDGE,
    Artifact::MAJOR_SCROLL_OF_KNOWLEDGE, Artifact::SUPERIOR_SCROLL_OF_KNOWLEDGE, Artifact::FOREMOST_SCROLL_OF_KNOWLEDGE,
    Artifact::LEGENDARY_SCEPTER,    Artifact::ULTIMATE_CROWN,              Artifact::ULTIMATE_STAFF,
    Artifact::ULTIMATE_BOOK_OF_KNOWLEDGE,
};

constexpr std::array kPowerArtifacts = {
    Artifact::WHITE_PEARL,          Artifact::BLACK_PEARL,            Artifact::CASTERS_BRACELET_OF_MAGIC,
    Artifact::MAGES_RING_OF_POWER,  Artifact::LEGENDARY_SCEPTER,      Artifact::WITCHS_BROACH_OF_MAGIC,
    Artifact::ARM_OF_THE_MARTYR,    Artifact::ULTIMATE_CROWN,         Artifact::ARCANE_NECKLACE_OF_MAGIC,
    Artifact::BATTLE_GARB_OF_ANDURAN, Artifact::STAFF_OF_WIZARDRY,    Artifact::HELMET_OF_ANDURAN,
    Artifact::ULTIMATE_STAFF,       Artifact::ULTIMATE_WAND_OF_MAGIC,
};

// The Battle Garb's extra value feeds attack, defense and power, while its luck is the separate
// kBattleGarbBonus that LuckTable appends.
constexpr std::array kLuckArtifacts = {
    Artifact::LUCKY_RABBITS_FOOT, Artifact::GOLDEN_HORSESHOE, Artifact::GAMBLERS_LUCKY_COIN, Artifact::FOUR_LEAF_CLOVER,
};

constexpr std::array kMoraleArtifacts = {
    Artifact::MEDAL_OF_VALOR, Artifact::MEDAL_OF_COURAGE, Artifact::MEDAL_OF_HONOR, Artifact::MEDAL_OF_DISTINCTION,
};
// clang-format on

// The Battle Garb's fixed luck and morale bonus.
constexpr std::int8_t kBattleGarbBonus = 10;
constexpr std::int8_t kBroachOfShieldingPower = -1;

// Reads the values from the artifact table at the moment of the call, so a list made before that
// table is filled would hold the wrong bonuses. The cast keeps a value right only up to 127.
template <std::size_t N>
std::vector<ArtifactModifier> FromExtraValues(const std::array<Artifact::artifact_t, N>& artifacts) {
  std::vector<ArtifactModifier> table;
  table.reserve(N + 1);
  for (const Artifact::artifact_t id : artifacts) {
    const Artifact artifact(id);
    table.push_back({artifact, static_cast<std::int8_t>(artifact.ExtraValue())});
  }
  return table;
}

// Built once, after start-up has set the artifact table.
const std::vector<ArtifactModifier>& AttackTable() {
  static const std::vector<ArtifactModifier> table = FromExtraValues(kAttackArtifacts);
  return table;
}

const std::vector<ArtifactModifier>& DefenseTable() {
  static const std::vector<ArtifactModifier> table = FromExtraValues(kDefenseArtifacts);
  return table;
}

const std::vector<ArtifactModifier>& KnowledgeTable() {
  static const std::vector<ArtifactModifier> table = FromExtraValues(kKnowledgeArtifacts);
  return table;
}

const std::vector<ArtifactModifier>& PowerTable() {
  // The lambda lets the fixed Broach entry go in before the static becomes const; the whole runs
  // on the first call only.
  static const std::vector<ArtifactModifier> table = [] {
    std::vector<ArtifactModifier> power = FromExtraValues(kPowerArtifacts);
    power.push_back({Artifact(Artifact::BROACH_OF_SHIELDING), kBroachOfShieldingPower});
    return power;
  }();
  return table;
}

// Made anew on each call, unlike the static primary tables, because its entries depend on sailing.
std::vector<ArtifactModifier> LuckTable(bool sailing) {
  std::vector<ArtifactModifier> table = FromExtraValues(kLuckArtifacts);
  table.push_back({Artifact(Artifact::BATTLE_GARB_OF_ANDURAN), kBattleGarbBonus});
  if (sailing) {
    const Artifact masthead(Artifact::MASTHEAD);
    table.push_back({masthead, static_cast<std::int8_t>(masthead.ExtraValue())});
  }
  return table;
}

std::vector<ArtifactModifier> MoraleTable(bool sailing) {
  std::vector<ArtifactModifier> table = FromExtraValues(kMoraleArtifacts);
  table.push_back({Artifact(Artifact::BATTLE_GARB_OF_ANDURAN), kBattleGarbBonus});
  if (sailing) {
    const Artifact masthead(Artifact::MASTHEAD);
    table.push_back({masthead, static_cast<std::int8_t>(masthead.ExtraValue())});
  }
  const Artifact fizbin(Artifact::FIZBIN_OF_MISFORTUNE);
  // Counts against morale: the extra value becomes a signed int before the minus, so 2 would turn
  // into -2 and not wrap as an unsigned number could.
  table.push_back({fizbin, static_cast<std::int8_t>(-static_cast<int>(fizbin.ExtraValue()))});
  return table;
}

}  // namespace

// Walks the table and not the bag, so a second copy of an artifact adds nothing. Text may be null;
// otherwise a line is appended per artifact found and earlier content stays.
std::int8_t SumArtifactModifiers(const std::vector<ArtifactModifier>& table, const HeroBase& commander,
                                 std::string* text) {
  // Added up as int and narrowed once at the end, so the total has to lie within -128 to 127.
  int sum = 0;
  for (const ArtifactModifier& entry : table) {
    if (!commander.HasArtifact(entry.artifact)) continue;
    sum += entry.modifier;
    if (text) {
      text->append(entry.artifact.GetName());
      StringAppendModifiers(*text, entry.modifier);
      text->append("\n");
    }
  }
  return static_cast<std::int8_t>(sum);
}

HeroBase::HeroBase() = default;

HeroBase::HeroBase(std::uint8_t type, std::uint8_t race) {
  // race is a bit mask here: 0 matches no bit and leaves the commander without defaults.
  if (race & Race::ALL) LoadDefaults(type, race);
}

void HeroBase::LoadDefaults(std::uint8_t type, std::uint8_t race) {
  Skill::Primary::LoadDefaults(type, race, *this);
  if (type == TYPE_CAPTAIN) {
    // A captain's book starts empty: the return comes before the race's first spell.
    GiveSpellBook();
    return;
  }
  const Spell spell(Skill::GetInitialSpell(race));
  if (spell.isValid()) {
    GiveSpellBook();
    // The true matters: it skips CanLearnSpell, whose call of GetSecondarySkillLevel would hit a
    // pure virtual while the HeroBase constructor runs.
    AddSpellToBook(spell, true);
  }
}

bool HeroBase::CanLearnSpell(const Spell& spell) const {
  const std::uint8_t wisdom = GetSecondarySkillLevel(Skill::Secondary::WISDOM);
  switch (spell.Level()) {
    case 1:
    case 2:
      return true;
    case 3:
      return wisdom >= Skill::Level::BASIC;
    case 4:
      return wisdom >= Skill::Level::ADVANCED;
    case 5:
      return wisdom >= Skill::Level::EXPERT;
    default:
      return false;
  }
}

bool HeroBase::CanTeachSpell(const Spell& spell) const {
  const std::uint8_t eagle_eye = GetSecondarySkillLevel(Skill::Secondary::EAGLE_EYE);
  switch (spell.Level()) {
    case 1:
    case 2:
      return eagle_eye >= Skill::Level::BASIC;
    case 3:
      return eagle_eye >= Skill::Level::ADVANCED;
    case 4:
      return eagle_eye >= Skill::Level::EXPERT;
    default:
      return false;
  }
}

// The spell is stored even when the bag has no magic book; HasSpell keeps it unusable until one is
// there.
void HeroBase::AddSpellToBook(const Spell& spell, bool without_wisdom) {
  if (without_wisdom || CanLearnSpell(spell)) spell_book_.Append(spell);
}

void HeroBase::AddSpellsToBook(const SpellList& spells, bool without_wisdom) {
  for (const Spell& spell : spells) AddSpellToBook(spell, without_wisdom);
}

bool HeroBase::HasSpellBook() const { return HasArtifact(Artifact(Artifact::MAGIC_BOOK)); }

bool HeroBase::GiveSpellBook() {
  if (HasSpellBook()) return false;
  return bag_artifacts_.PushArtifact(Artifact(Artifact::MAGIC_BOOK));
}

bool HeroBase::HasSpell(const Spell& spell, bool book_only) const {
  if (!HasSpellBook()) return false;
  if (spell_book_.HasSpell(spell)) return true;
  // A scroll works only next to a book, since the first test has already turned away a bag without
  // one.
  return !book_only && bag_artifacts_.ContainSpell(spell);
}

Spell HeroBase::ChooseSpell(std::uint8_t filter, bool can_select) const {
  return SpellBook::Open(spell_book_, *this, filter, can_select);
}

void HeroBase::EditSpellBook() { SpellBook::Edit(spell_book_, *this); }

// Differs from CanTeachSpell at the top: a level 5 scroll passes with Expert Eagle Eye, where
// teaching refuses it. The commander must also be able to pay for a cast now, for TranscribeScroll
// charges one.
bool HeroBase::CanTranscribeScroll(const Artifact& scroll) const {
  const Spell spell(scroll.GetSpell());
  // HasSpell inside MayCastSpell counts scrolls in the bag, so the spell need not be in the book
  // yet.
  if (!spell.isValid() || !MayCastSpell(spell, nullptr)) return false;
  const std::uint8_t eagle_eye = GetSecondarySkillLevel(Skill::Secondary::EAGLE_EYE);
  switch (spell.Level()) {
    case 1:
    case 2:
      return eagle_eye >= Skill::Level::BASIC;
    case 3:
      return eagle_eye >= Skill::Level::ADVANCED;
    case 4:
    case 5:
      return eagle_eye >= Skill::Level::EXPERT;
    default:
      return false;
  }
}

// Repeats none of the skill or cost checks; CanTranscribeScroll is the test to ask before it.
void HeroBase::TranscribeScroll(const Artifact& scroll) {
  // A copy: the scroll may be the bag's own slot, which RemoveScroll empties.
  const Spell spell(scroll.GetSpell());
  if (!spell.isValid()) return;
  const Artifact kept = scroll;
  spell_book_.Append(spell);
  bag_artifacts_.RemoveScroll(kept);
  ChargeSpellCost(spell);
}

bool HeroBase::HasSpellPoints(const Spell& spell) const { return spell_points_ >= spell.SpellPoint(this); }

// With a reason, the tests go one at a time so that the text names the first failure; on success
// reason keeps its old text.
bool HeroBase::MayCastSpell(const Spell& spell, std::string* reason) const {
  // GetValidItems of 0 means the spell costs no resources; the kingdom is then not looked up at
  // all.
  const Funds cost = spell.GetCost();
  if (!reason) {
    return HasSpellBook() && HasSpell(spell, false) && HasSpellPoints(spell) &&
           (cost.GetValidItems() == 0 || world.GetKingdom(GetColor()).CanAfford(cost));
  }
  if (!HasSpellBook()) {
    *reason = std::string("spell book") + " " + "not found";
    return false;
  }
  if (!HasSpell(spell, false)) {
    *reason = std::string("spell") + " " + "not found";
    return false;
  }
  if (!HasSpellPoints(spell)) {
    *reason = _("That spell costs %{mana} mana. You only have %{point} mana, so you can't cast the spell.");
    return false;
  }
  if (move_points_ < spell.MovePoint()) {
    *reason = std::string("move points") + " " + "failed";
    return false;
  }
  if (cost.GetValidItems() != 0 && !world.GetKingdom(GetColor()).CanAfford(cost)) {
    *reason = std::string("resource") + " " + "failed";
    return false;
  }
  return true;
}

// Tests nothing first: points that do not suffice end at 0. With 5 points and a cost of 8 a plain
// 16-bit subtraction would wrap to 65533.
void HeroBase::ChargeSpellCost(const Spell& spell) {
  const Funds cost = spell.GetCost();
  if (cost.GetValidItems() != 0) world.GetKingdom(GetColor()).SpendFunds(cost);
  const std::uint32_t points = spell.SpellPoint(this);
  spell_points_ = spell_points_ > points ? static_cast<std::uint16_t>(spell_points_ - points) : 0;
  const std::uint16_t moves = spell.MovePoint();
  if (moves != 0) move_points_ = move_points_ > moves ? static_cast<std::uint16_t>(move_points_ - moves) : 0;
}

namespace {
// A primary skill's modifiers: the artifacts the commander carries, then the castle it stands in (may be null).
std::int8_t PrimaryModifiers(const HeroBase& commander, const Castle* castle,
                             const std::vector<ArtifactModifier>& table,
                             std::int8_t (Castle::*castle_modifier)(std::string*) const, std::string* text) {
  int sum = SumArtifactModifiers(table, commander, text);
  // castle_modifier is a pointer to the Castle method for this skill, which lets the four primary
  // queries share one body.
  if (castle) sum += (castle->*castle_modifier)(text);
  return static_cast<std::int8_t>(sum);
}
}  // namespace

std::int8_t HeroBase::GetAttackModifiers(std::string* text) const {
  return PrimaryModifiers(*this, CurrentCastle(), AttackTable(), &Castle::GetAttackModifier, text);
}

std::int8_t HeroBase::GetDefenseModifiers(std::string* text) const {
  return PrimaryModifiers(*this, CurrentCastle(), DefenseTable(), &Castle::GetDefenseModifier, text);
}

std::int8_t HeroBase::GetPowerModifiers(std::string* text) const {
  return PrimaryModifiers(*this, CurrentCastle(), PowerTable(), &Castle::GetPowerModifier, text);
}

std::int8_t HeroBase::GetKnowledgeModifiers(std::string* text) const {
  return PrimaryModifiers(*this, CurrentCastle(), KnowledgeTable(), &Castle::GetKnowledgeModifier, text);
}

std::int8_t HeroBase::GetLuckModifiers(bool sailing, std::string* text) const {
  int sum = SumArtifactModifiers(LuckTable(sailing), *this, text);
  if (const Castle* castle = CurrentCastle()) sum += castle->GetLuckModifier(text);
  sum += GetArmy().GetLuckModifier(text);
  return static_cast<std::int8_t>(sum);
}

std::int8_t HeroBase::GetMoraleModifiers(bool sailing, std::string* text) const {
  int sum = SumArtifactModifiers(MoraleTable(sailing), *this, text);
  if (const Castle* castle = CurrentCastle()) sum += castle->GetMoraleModifier(text);
  // An army of necromancer troops alone drops the artifact and castle share, in the sum and in
  // text. The clear also wipes what the caller had in text before. With artifacts giving 10 and
  // the castle 2, the sum goes from 12 to 0 and only the army's own modifier remains.
  if (GetArmy().HasOnlyRace(Race::NECROMANCER)) {
    if (text) text->clear();
    sum = 0;
  }
  sum += GetArmy().GetMoraleModifier(text);
  return static_cast<std::int8_t>(sum);
}
