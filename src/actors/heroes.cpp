/*
 * Carries a hero through its life: made from race defaults and an optional kit, recruited onto a
 * tile for a kingdom, set free again. color_ tells whether it is in play, 0 meaning free. Recruit
 * and SetFreeman belong together: the first puts the hero's mark on the tile and remembers what
 * was there in save_object_, the second puts that back. The visit methods use the same field to
 * see the object beneath a hero. The functions at the end tell guest, guardian and prisoner apart
 * by tile and mode bits.
 */
#include "actors/heroes.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "actors/castle.h"
#include "actors/kingdom.h"
#include "ai/ai_heroes.h"
#include "config/settings.h"
#include "dialogs/hero_dialogs.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"
#include "resources/icn.h"
#include "resources/sprite.h"
#include "rules/color.h"
#include "rules/heading.h"
#include "rules/payments.h"
#include "rules/players.h"
#include "rules/race.h"
#include "world/hero_path.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// clang-format off
constexpr std::array<const char*, Heroes::kCount> kNames = {
    // knights
    "Lord Kilburn", "Sir Gallanth", "Ector", "Gwenneth", "Tyro", "Ambrose", "Ruby", "Maximus", "Dimitry",
    // barbarians
    "Thundax", "Fineous", "Jojosh", "Crag Hack", "Jezebel", "Jaclyn", "Ergon", "Tsabu", "Atlas",
    // sorceresses
    "Astra", "Natasha", "Troyan", "Vatawna", "Rebecca", "Gem", "Ariel", "Carlawn", "Luna",
    // warlocks
    "Arie", "Alamar", "Vesper", "Crodo", "Barok", "Kastore", "Agar", "Falagar", "Wrathmont",
    // wizards
    "Myra", "Flint", "Dawn", "Halon", "Myrini", "Wilfrey", "Sarakin", "Kalindra", "Mandigal",
    // necromancers
    "Zom", "Darlana", "Zam", "Ranloo", "Charity", "Rialdo", "Roxana", "Sandro", "Celia",
    // campaign
    "Roland", "Lord Corlagon", "Sister Eliza", "Archibald", "Lord Halton", "Brother Bax",
    // expansion
    "Solmyr", "Dainwin", "Mog", "Uncle Ivan", "Joseph", "Gallavant", "Elderian", "Ceallach", "Drakonia", "Martine",
    "Jarkonas",
    // developer's hero, empty reference: never translated by the table
    "Pellpell", "Unknown",
};
// clang-format on

using Skill::Secondary;
using Skill::Level::level_t;

// In table order: {0, 1, 4, 5} means attack 0, defense 1, power 4 and knowledge 5.
struct PrimaryKit {
  std::uint8_t attack, defense, power, knowledge;
};

// A starting kit that replaces the race's secondary skills, and for some heroes the primary skills.
struct SpecialKit {
  Heroes::heroes_t id;
  bool primary;
  PrimaryKit skills;
  std::array<Secondary, 5> secondary;
};

Secondary S(Secondary::skill_t skill, level_t level) { return Secondary(skill, level); }

// clang-format off
const std::array<SpecialKit, 14> kSpecialKits = {{
  {Heroes::ROLAND,     true,  {0, 1, 4, 5}, {S(Secondary::WISDOM, Skill::Level::ADVANCED), S(Secondary::LEADERSHIP, Skill::Level::EXPERT), S(Secondary::ARCHERY, Skill::Level::BASIC)}},
  {Heroes::CORLAGON,   true,  {5, 3, 1, 1}, {S(Secondary::NECROMANCY, Skill::Level::EXPERT), S(Secondary::BALLISTICS, Skill::Level::BASIC), S(Secondary::WISDOM, Skill::Level::BASIC), S(Secondary::LEADERSHIP, Skill::Level::BASIC), S(Secondary::PATHFINDING, Skill::Level::BASIC)}},
  {Heroes::ELIZA,      true,  {0, 1, 2, 6}, {S(Secondary::NAVIGATION, Skill::Level::ADVANCED), S(Secondary::WISDOM, Skill::Level::EXPERT), S(Secondary::ARCHERY, Skill::Level::BASIC), S(Secondary::LUCK, Skill::Level::BASIC)}},
  {Heroes::ARCHIBALD,  true,  {1, 1, 4, 4}, {S(Secondary::SCOUTING, Skill::Level::EXPERT), S(Secondary::LEADERSHIP, Skill::Level::EXPERT), S(Secondary::WISDOM, Skill::Level::ADVANCED)}},
  {Heroes::HALTON,     true,  {3, 3, 3, 2}, {S(Secondary::BALLISTICS, Skill::Level::BASIC), S(Secondary::LEADERSHIP, Skill::Level::ADVANCED), S(Secondary::DIPLOMACY, Skill::Level::BASIC)}},
  {Heroes::BAX,        true,  {1, 1, 4, 3}, {S(Secondary::WISDOM, Skill::Level::EXPERT), S(Secondary::NECROMANCY, Skill::Level::BASIC), S(Secondary::NAVIGATION, Skill::Level::BASIC), S(Secondary::PATHFINDING, Skill::Level::BASIC)}},
  {Heroes::SOLMYR,     false, {},           {S(Secondary::WISDOM, Skill::Level::ADVANCED), S(Secondary::LEADERSHIP, Skill::Level::BASIC)}},
  {Heroes::DRAKONIA,   false, {},           {S(Secondary::WISDOM, Skill::Level::ADVANCED), S(Secondary::LEADERSHIP, Skill::Level::BASIC)}},
  {Heroes::DAINWIN,    false, {},           {S(Secondary::WISDOM, Skill::Level::ADVANCED), S(Secondary::SCOUTING, Skill::Level::BASIC)}},
  {Heroes::ELDERIAN,   false, {},           {S(Secondary::WISDOM, Skill::Level::ADVANCED), S(Secondary::SCOUTING, Skill::Level::BASIC)}},
  {Heroes::MOG,        false, {},           {S(Secondary::WISDOM, Skill::Level::BASIC), S(Secondary::NECROMANCY, Skill::Level::ADVANCED)}},
  {Heroes::UNCLEIVAN,  false, {},           {S(Secondary::PATHFINDING, Skill::Level::ADVANCED), S(Secondary::LEADERSHIP, Skill::Level::BASIC)}},
  {Heroes::JOSEPH,     false, {},           {S(Secondary::LEADERSHIP, Skill::Level::BASIC), S(Secondary::SCOUTING, Skill::Level::BASIC)}},
  {Heroes::DEBUG_HERO, false, {},           {S(Secondary::PATHFINDING, Skill::Level::ADVANCED), S(Secondary::LOGISTICS, Skill::Level::ADVANCED), S(Secondary::SCOUTING, Skill::Level::BASIC), S(Secondary::MYSTICISM, Skill::Level::BASIC)}},
}};
// clang-format on

// The developer's hero: its troops, artifacts and experience.
constexpr std::uint8_t kDebugTroop1 = 38;
constexpr std::uint8_t kDebugTroop2 = 37;
constexpr std::array kDebugArtifacts = {
    Artifact::STEALTH_SHIELD_OF_PROTECTION, Artifact::DRAGON_SWORD_OF_DOMINION, Artifact::NOMAD_BOOTS_OF_MOBILITY,
    Artifact::TRAVELERS_BOOTS_OF_MOBILITY,  Artifact::TRUE_COMPASS_OF_MOBILITY,
};
constexpr std::uint32_t kDebugExperience = 777;
constexpr std::uint8_t kLastAdventureSpell = 65;

// Objects that are two or four tiles wide, and their width.
struct WideObject {
  std::uint8_t object;
  // Used as reach to both sides, as the tile given may be any part of the object.
  std::int32_t width;
};
constexpr std::array<WideObject, 5> kWideObjects = {{
    {MP2::OBJ_SKELETON, 2},
    {MP2::OBJ_OASIS, 2},
    {MP2::OBJ_STANDINGSTONES, 2},
    {MP2::OBJ_ARTESIANSPRING, 2},
    {MP2::OBJ_WATERINGHOLE, 4},
}};

// The spell book offer's picture: the book on a blank frame of the resource pictures.
constexpr std::uint16_t kBlankResourceFrame = 7;
const Point kBookPlace(5, 5);

// The hero at the player's controls during that player's turn.
bool isOnView(const Heroes& hero) {
  const Settings& conf = Settings::Get();
  // Both colours must match: a hero of the current colour is off view while another colour has its
  // turn. A free hero, colour 0, never passes.
  return hero.GetColor() != 0 && hero.GetColor() == conf.CurrentColor() && hero.GetColor() == conf.TurnColor();
}

}  // namespace

Heroes::Heroes(heroes_t id, std::uint8_t race)
    : HeroBase(TYPE_HEROES, race),
      name_(_(GetNameById(id))),
      secondary_skills_(race),
      army_(this),
      id_(id),
      portrait_(id),
      race_(race),
      path_(std::make_unique<HeroPath>(*this)),
      direction_(Heading::RIGHT) {
  army_.Reset(true);
  ApplySpecialKit();
  // After the kit, which may replace knowledge and add artifacts; computed earlier, both totals
  // would rest on the race's values.
  spell_points_ = GetMaxSpellPoints();
  move_points_ = GetMaxMovePoints();
}

Heroes::Heroes() : army_(this), path_(std::make_unique<HeroPath>(*this)), direction_(Heading::RIGHT) {}

Heroes::~Heroes() = default;

// A hero with no entry keeps what its race gave. One with an entry loses the race's secondary
// skills altogether, whether or not its primary values change.
void Heroes::ApplySpecialKit() {
  const auto kit = std::find_if(kSpecialKits.begin(), kSpecialKits.end(),
                                [this](const SpecialKit& entry) { return entry.id == id_; });
  if (kit == kSpecialKits.end()) return;
  if (kit->primary) {
    attack = kit->skills.attack;
    defense = kit->skills.defense;
    power = kit->skills.power;
    knowledge = kit->skills.knowledge;
  }
  secondary_skills_.clear();
  for (const Secondary& skill : kit->secondary)
    if (skill.isValid()) secondary_skills_.push_back(skill);

  if (id_ != DEBUG_HERO) return;
  army_.Clear();
  army_.JoinTroop(Monster(kDebugTroop1), 2);
  army_.JoinTroop(Monster(kDebugTroop2), 3);
  // The hero has no kingdom yet, so isOnView fails inside PickupArtifact and no dialog opens.
  for (const Artifact::artifact_t artifact : kDebugArtifacts) PickupArtifact(Artifact(artifact));
  experience_ = kDebugExperience;
  // The true is needed: this kit has no Wisdom, so CanLearnSpell would refuse each spell above
  // level 2.
  for (std::uint8_t spell = 1; spell <= kLastAdventureSpell; ++spell) AddSpellToBook(Spell(spell), true);
}

// Ids run from 0 to 72. Anything from 73 up becomes UNKNOWN, so the result is a valid index into
// tables of kCount entries.
Heroes::heroes_t Heroes::ClampId(std::uint32_t id) { return id < kCount ? static_cast<heroes_t>(id) : UNKNOWN; }

const char* Heroes::GetNameById(std::uint32_t id) {
  const heroes_t hero = ClampId(id);
  return hero < DEBUG_HERO ? _(kNames[hero]) : kNames[hero];
}

std::uint8_t Heroes::GetControl() const { return world.GetKingdom(color_).GetControl(); }

// Knowledge 5 gives 50 points.
std::uint16_t Heroes::GetMaxSpellPoints() const { return static_cast<std::uint16_t>(GetKnowledge() * 10); }

std::uint8_t Heroes::GetSecondarySkillLevel(std::uint8_t skill) const { return secondary_skills_.GetLevel(skill); }

std::uint32_t Heroes::GetSecondarySkillValue(std::uint8_t skill) const { return secondary_skills_.GetValue(skill); }

Castle* Heroes::inCastle() {
  // SetFreeman puts a free hero at (-1, -1), so there is no tile to ask about.
  if (color_ == 0) return nullptr;
  Castle* castle = world.GetCastle(GetIndex());
  if (!castle) return nullptr;
  // Only one hero stands on a tile, so the guest and guardian tests need no scan of the table.
  if (InCastleNotGuardian(*castle, *this)) return castle;
  if (Settings::Get().ExtCastleAllowGuardians() && InCastleAndGuardian(*castle, *this)) return castle;
  return nullptr;
}

void Heroes::RaisePrimarySkill(std::uint8_t skill) {
  switch (skill) {
    case Skill::Primary::ATTACK:
      ++attack;
      break;
    case Skill::Primary::DEFENSE:
      ++defense;
      break;
    case Skill::Primary::POWER:
      ++power;
      break;
    case Skill::Primary::KNOWLEDGE:
      ++knowledge;
      break;
    default:
      break;
  }
}

void Heroes::SetShipMaster(bool on) {
  if (on)
    SetModes(SHIPMASTER);
  else
    ResetModes(SHIPMASTER);
}

// An attacker may always fight. A defender may not while the object under it is a temple.
bool Heroes::MayFight(bool attacker) const { return attacker || save_object_ != MP2::OBJ_TEMPLE; }

// Counts valid entries instead of using the size, because the list may hold blank slots that
// LearnSecondarySkill fills.
bool Heroes::isSecondarySkillsFull() const {
  return std::count_if(secondary_skills_.begin(), secondary_skills_.end(),
                       [](const Secondary& skill) { return skill.isValid(); }) >= 8;
}

// Looks for the same skill first, then a blank slot, and only then grows the list, so learning
// Advanced Wisdom over Basic overwrites the entry and adds no second one. It does not test for a
// full list or for a lower level; isSecondarySkillsFull is there for the caller to ask.
void Heroes::LearnSecondarySkill(const Skill::Secondary& skill) {
  if (!skill.isValid()) return;
  auto it = std::find_if(secondary_skills_.begin(), secondary_skills_.end(),
                         [&skill](const Secondary& own) { return own.isSkill(skill.GetSkill()); });
  if (it == secondary_skills_.end())
    it = std::find_if(secondary_skills_.begin(), secondary_skills_.end(),
                      [](const Secondary& own) { return !own.isValid(); });
  if (it != secondary_skills_.end())
    it->Set(skill);
  else
    secondary_skills_.push_back(skill);
}

// The refusals all come before the first change, so false leaves hero, tile and kingdom as they
// were.
bool Heroes::Recruit(std::uint32_t color, const Point& tile) {
  if (color_ != 0) return false;
  Kingdom& kingdom = world.GetKingdom(color);
  if (!kingdom.MayRecruitHero(false, 0)) return false;
  const std::int32_t index = Maps::GetIndexFromAbsPoint(tile);
  if (!Maps::isValidAbsIndex(index)) return false;

  color_ = Color::GetFromValue(color);
  killer_color_ = 0;
  SetCenter(tile);
  // KEEPPOINTS, which SetFreeman may set after a retreat or surrender, keeps the movement the hero
  // left with.
  if (!Modes(KEEPPOINTS)) move_points_ = GetMaxMovePoints();
  SaveMovePointsRatio();
  if (!army_.isValid()) army_.Reset(false);
  Maps::Tiles& tiles = world.GetTiles(index);
  // Read before SetObject: afterwards the tile says OBJ_HEROES, and SetFreeman would write that
  // back when the hero has gone.
  save_object_ = tiles.GetObject();
  tiles.SetObject(MP2::OBJ_HEROES);
  kingdom.AddHero(this);
  return true;
}

// Places the hero on the castle's centre, the guest's tile, so a castle with a guest refuses.
// Without a mage guild neither spell points nor spells are touched.
bool Heroes::Recruit(const Castle& castle) {
  if (castle.GetHeroPair().guest) return false;
  if (!Recruit(castle.GetColor(), castle.GetCenter())) return false;
  if (castle.GetMageGuildLevel() != 0) {
    if (!Modes(KEEPPOINTS)) spell_points_ = GetMaxSpellPoints();
    castle.TeachMageGuildSpells(*this);
  }
  return true;
}

// reason is a bit set, so flags combine. What the kingdom or the tile still needs from the hero is
// read before the fields holding it are wiped.
void Heroes::SetFreeman(std::uint8_t reason) {
  if (isFreeman()) return;
  const bool retreat_or_surrender = reason & (FREEMAN_RETREAT | FREEMAN_SURRENDER);
  bool keep_points = false;
  if (retreat_or_surrender) {
    keep_points = Settings::Get().ExtHeroesRememberPointsForRetreat();
    // Must come before color_ is cleared, which would lose the kingdom to tell.
    if (color_ != 0) world.GetKingdom(color_).SetLastLostHero(this);
  }

  // A retreat gives a new army, and so does an army that is no longer valid. LOSS alone resets
  // with true. LOSS together with SURRENDER matches neither branch, so the troops are kept, as
  // they are for a reason with none of these bits.
  if (!army_.isValid() || (reason & FREEMAN_RETREAT))
    army_.Reset(false);
  else if ((reason & FREEMAN_LOSS) && !(reason & FREEMAN_SURRENDER))
    army_.Reset(true);

  // The kingdom may run its defeat, which sets this hero free again: by then it is already free.
  const std::uint32_t color = color_;
  // Saved now because modes_ = 0 and SetCenter below erase both.
  const bool guardian = Modes(GUARDIAN);
  const std::int32_t index = GetIndex();
  color_ = 0;
  if (color != 0) world.GetKingdom(color).RemoveHero(this);

  // A guardian stands on the castle's own body, which keeps its object.
  if (!guardian && Maps::isValidAbsIndex(index)) world.GetTiles(index).SetObject(save_object_);

  // Wipes GUARDIAN, PATROL and the rest in one go, so ACTION and KEEPPOINTS have to be set after
  // it.
  modes_ = 0;
  // No tile of the map has this position, so no tile or castle can match the free hero.
  SetCenter(Point(-1, -1));
  move_point_ratio_ = -1;
  path_->Reset();
  SetMoving(false);
  SetModes(ACTION);
  if (keep_points) SetModes(KEEPPOINTS);
}

// The local answer is about the kind of object on whatever tile; the overload with a tile also
// asks for the place.
bool Heroes::isVisited(std::uint8_t object, Visit::scope_t scope) const {
  if (scope == Visit::GLOBAL) return world.GetKingdom(color_).isVisited(object);
  return std::any_of(visit_object_.begin(), visit_object_.end(),
                     [object](const IndexObject& visit) { return visit.isObject(object); });
}

bool Heroes::isVisited(const Maps::Tiles& tile, Visit::scope_t scope) const {
  const std::int32_t index = tile.GetIndex();
  std::uint8_t object = tile.GetObject();
  // A hero hides the object it stands on: on an oasis the tile answers OBJ_HEROES, and the hero's
  // save object gives OBJ_OASIS back.
  if (object == MP2::OBJ_HEROES) {
    const Heroes* hero = world.GetHeroes(index);
    if (hero) object = hero->GetSaveObject();
  }
  if (scope == Visit::GLOBAL) return world.GetKingdom(color_).isVisited(index, object);
  return std::any_of(visit_object_.begin(), visit_object_.end(), [index, object](const IndexObject& visit) {
    return visit.isIndex(index) && visit.isObject(object);
  });
}

void Heroes::SetVisited(std::int32_t index, Visit::scope_t scope) {
  if (!Maps::isValidAbsIndex(index)) return;
  const Maps::Tiles& tile = world.GetTiles(index);
  std::uint8_t object = tile.GetObject();
  if (object == MP2::OBJ_HEROES) {
    const Heroes* hero = world.GetHeroes(index);
    if (hero) object = hero->GetSaveObject();
  }
  if (scope == Visit::GLOBAL) {
    world.GetKingdom(color_).SetVisited(index, object);
    return;
  }
  // Keeps OBJ_ZERO and repeats out of the list, so a pair of tile and object is added once.
  if (object == MP2::OBJ_ZERO || isVisited(tile, Visit::LOCAL)) return;
  visit_object_.emplace_front(index, object);
}

// Marks each tile of a wide object, so that a visit at one end counts at the other. An object not
// in kWideObjects, or not found at index, marks nothing.
void Heroes::SetVisitedWideObject(std::int32_t index, std::uint8_t object, Visit::scope_t scope) {
  const auto wide = std::find_if(kWideObjects.begin(), kWideObjects.end(),
                                 [object](const WideObject& entry) { return entry.object == object; });
  if (wide == kWideObjects.end() || !Maps::isValidAbsIndex(index)) return;
  const Maps::TilesAddon* addon = world.GetTiles(index).FindObjectAddon(object);
  if (!addon) return;
  const std::uint32_t uniq = addon->uniq;
  // index may be the left end, the right end or between, so the loop reaches width - 1 tiles both
  // ways: for width 4 at index 100 it tries 97 to 103, and the uniq test picks the tiles that
  // belong to this very object.
  for (std::int32_t near = index - wide->width + 1; near <= index + wide->width - 1; ++near) {
    if (!Maps::isValidAbsIndex(near)) continue;
    Maps::Tiles& tile = world.GetTiles(near);
    if (tile.FindLevel1AddonByUniq(uniq) || tile.FindLevel2AddonByUniq(uniq)) SetVisited(near, scope);
  }
}

// False means the bag did not take the artifact. Dialogs show only for a hero on view; the bag
// changes in the same way for any other.
bool Heroes::PickupArtifact(const Artifact& artifact) {
  const bool on_view = isOnView(*this);
  if (!bag_artifacts_.PushArtifact(artifact)) {
    if (on_view) {
      if (artifact == Artifact(Artifact::MAGIC_BOOK))
        Dialog::TextMessage("",
                            _("You must purchase a spell book to use the mage guild, but you currently have no room "
                              "for a spell book. Try giving one of your artifacts to another hero."),
                            Font::NORMAL, Answer::OK);
      else
        Dialog::TextMessage(artifact.GetName(), _("You have no room to carry another artifact!"), Font::NORMAL,
                            Answer::OK);
    }
    return false;
  }
  if (on_view && Settings::Get().ExtGamePickupArtifactDialog() && artifact != Artifact(Artifact::MAGIC_BOOK))
    Dialog::ArtifactMessage(artifact.GetName(), artifact.GetDescription(), artifact, Answer::OK);
  // MakeBattleGarb stands before on_view so that the pieces merge for heroes off view too;
  // swapped, the short circuit would skip the merge.
  if (bag_artifacts_.MakeBattleGarb() && on_view)
    Dialog::ArtifactMessage("", _("The three Anduran artifacts magically combine into one."),
                            Artifact(Artifact::BATTLE_GARB_OF_ANDURAN), Answer::OK);
  return true;
}

// False leaves the gold unspent, be it for an owned book, no kingdom, too little gold, a declined
// offer or a full bag. A hero whose colour is not the current one buys without being asked.
bool Heroes::BuySpellBook(const Castle* castle, std::uint8_t shrine) {
  if (HasSpellBook() || color_ == 0) return false;
  const Funds price = Payments::BuySpellBook(shrine);
  Kingdom& kingdom = world.GetKingdom(color_);
  std::string text = _("To cast spells, you must first buy a spell book for %{gold} gold.");
  const std::string gold = std::to_string(price.gold);
  // 7 is the length of the mark %{gold}. A translation must keep the mark, since replace throws
  // std::out_of_range when find answers npos.
  text.replace(text.find("%{gold}"), 7, gold);
  const bool at_controls = color_ == Settings::Get().CurrentColor();

  if (!kingdom.CanAfford(price)) {
    if (at_controls)
      Dialog::TextMessage("", text + ". " + _("Unfortunately, you seem to be a little short of cash at the moment."),
                          Font::NORMAL, Answer::OK);
    return false;
  }
  if (at_controls) {
    // The book on a blank resource frame.
    Surface picture(AGG::GetICN(ICN::RESOURCE, kBlankResourceFrame));
    picture.Blit(AGG::GetICN(ICN::ARTIFACT, Artifact(Artifact::MAGIC_BOOK).GetIndexSprite()), kBookPlace);
    if (Dialog::SpriteMessage("", text + ". " + _("Do you wish to buy one?"), picture, Answer::YES | Answer::NO) ==
        Answer::NO)
      return false;
  }
  // A full bag has no room for the book: nothing is paid.
  if (!GiveSpellBook()) return false;
  kingdom.SpendFunds(price);
  // Comes after GiveSpellBook, so the hero owns a book when the guild teaches; null skips the
  // lesson.
  if (castle) castle->TeachMageGuildSpells(*this);
  return true;
}

std::string Heroes::DebugDump() const {
  auto line = [](std::string& out, const char* label, const std::string& value) {
    char padded[32];
    // Labels are padded to 16 characters so the values line up; with colon, blank and end mark
    // that needs 19 of the 32 bytes.
    std::snprintf(padded, sizeof(padded), "%-16s: ", label);
    out += padded;
    out += value;
    out += "\n";
  };
  std::string out;
  line(out, "name", name_);
  line(out, "race", Race::String(race_));
  line(out, "color", Color::String(color_));
  line(out, "experience", std::to_string(experience_));
  line(out, "level", std::to_string(GetLevel()));
  line(out, "magic point", std::to_string(spell_points_));
  line(out, "position x", std::to_string(center_.x));
  line(out, "position y", std::to_string(center_.y));
  line(out, "move point", std::to_string(move_points_));
  line(out, "max magic point", std::to_string(GetMaxSpellPoints()));
  line(out, "max move point", std::to_string(GetMaxMovePoints()));
  line(out, "direction", Heading::String(direction_));
  line(out, "index sprite", std::to_string(sprite_index_));
  line(out, "in castle", CurrentCastle() ? "true" : "false");
  line(out, "save object", MP2::String(save_object_));
  std::string flags;
  if (Modes(SHIPMASTER)) flags += "SHIPMASTER,";
  if (Modes(SCOUTER)) flags += "SCOUTER,";
  if (Modes(HUNTER)) flags += "HUNTER,";
  if (Modes(PATROL)) flags += "PATROL,";
  if (Modes(WAITING)) flags += "WAITING,";
  if (Modes(STUPID)) flags += "STUPID,";
  line(out, "flags", flags);
  if (Modes(PATROL)) line(out, "patrol square", std::to_string(patrol_square_));
  if (!visit_object_.empty()) {
    std::string visits;
    for (const IndexObject& visit : visit_object_)
      visits += MP2::String(visit.GetObject()) + "(" + std::to_string(visit.GetIndex()) + "), ";
    line(out, "visit objects", visits);
  }
  if (GetControl() & Game::CONTROL_AI) {
    line(out, "skills", secondary_skills_.String());
    line(out, "artifacts", bag_artifacts_.String());
    line(out, "spell book", HasSpellBook() ? spell_book_.String() : "disabled");
    line(out, "army dump", army_.String());
    out += AIHeroesString(*this);
  }
  return out;
}

// The tile alone would also match a hero in play standing there, so the mode decides.
bool InJailMode(std::int32_t index, const Heroes& hero) { return hero.Modes(Heroes::JAIL) && hero.isPosition(index); }

// A guest is on the castle's centre tile itself and lacks the GUARDIAN mode.
bool InCastleNotGuardian(const Castle& castle, const Heroes& hero) {
  return castle.GetCenter() == hero.GetCenter() && !hero.Modes(Heroes::GUARDIAN);
}

// A guardian stands one tile above the centre: for a castle at (10, 12) that is (10, 11). Position
// and mode must both fit.
bool InCastleAndGuardian(const Castle& castle, const Heroes& hero) {
  const Point& gate = castle.GetCenter();
  const Point& at = hero.GetCenter();
  return gate.x == at.x && gate.y - 1 == at.y && hero.Modes(Heroes::GUARDIAN);
}
