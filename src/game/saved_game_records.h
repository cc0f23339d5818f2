#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "actors/castle.h"
#include "actors/hero_base.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "game/saved_game_access.h"
#include "game/saved_game_stream.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/heading.h"
#include "rules/index_object.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "world/events.h"
#include "world/file_info.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/puzzle.h"
#include "world/scenario_file.h"
#include "world/tiles.h"
#include "world/world.h"

// The records of the saved-game stream, each listed once for both directions (see
// saved_game_stream.h). The field order is the format.
namespace Game::IO::Records {
// Counts the format fixes; a stream with others is refused.
constexpr std::uint32_t kColorSlots = 6;
constexpr std::uint32_t kArmySlots = 5;
constexpr std::uint32_t kDwellings = 6;
constexpr std::uint32_t kBagSlots = 14;

// The lists' bounds: the fewest bytes of one element (an empty text is its one zero byte), and for lists of
// texts, which take many times their bytes in memory, what a map can hold: rumours and dated events come one
// to a block of the map, whose blocks are numbered in 16 bits, and every map gets the game's own two rumours
// besides; a riddle has eight answers, each kept as written and in lower case.
constexpr std::uint32_t kMapBlocks = 0xFFFF;
// The largest map is 144 tiles square.
constexpr std::uint16_t kLargestMapWidth = 144;
constexpr std::uint32_t kLargestMapTiles = std::uint32_t{kLargestMapWidth} * kLargestMapWidth;
constexpr std::uint32_t kGameRumours = 2;
constexpr ListBound kSpellList{1};
// A kingdom remembers a tile again when its object changes, so only the bytes bound a visit list; a visit is
// held in about its own size.
constexpr ListBound kVisitList{4 + 1};
constexpr ListBound kSkillList{1 + 1};
// A route is a cheapest one, which never enters a tile twice.
constexpr ListBound kStepList{4 + 2 + 2, kLargestMapTiles};
constexpr ListBound kOldStepList{2 + 2, kLargestMapTiles};
constexpr ListBound kAnswerList{1, 2 * 8};
constexpr ListBound kRumourList{1, kMapBlocks + kGameRumours};
constexpr ListBound kDatedEventList{7 * 4 + 1 + 2 + 2 + 1 + 1, kMapBlocks};
// A tile event or a riddle is a block of its own tile.
constexpr ListBound kTileEventList{4 + 7 * 4 + 1 + 1 + 1 + 1 + 1, kLargestMapTiles};
constexpr ListBound kRiddleList{4 + 7 * 4 + 1 + 1 + 4 + 1, kLargestMapTiles};
constexpr std::uint32_t kAddonSize = 1 + 4 + 1 + 1;
constexpr ListBound kTileList{2 + 2 + 4 + 1 + 3 + 1 + 1};
// The fixed fields of a commander (skills, centre, modes, points, empty book, full bag) and of a hero
// or a castle around it.
constexpr std::uint32_t kCommanderSize = 4 + 4 + 4 + 2 + 2 + 4 + 4 + kBagSlots * 2;
constexpr std::uint32_t kArmySize = 4 + kArmySlots * (1 + 4);
constexpr ListBound kHeroList{kCommanderSize + 4 + 1 + 4 + 2 + 1 + 1 + 4 + 1 + 4 + kArmySize + 4 + 4 + 1 + 4};
// A map places at most 72 towns and castles, and a game builds none.
constexpr ListBound kCastleList{4 + 1 + 4 + 1 + 1 + 4 + 4 + 4 + kArmySize + 4 + kDwellings * 2 + kCommanderSize,
                                static_cast<std::uint32_t>(MP2::kTownEntries)};
constexpr ListBound kPlayerList{1};
constexpr ListBound kSignList{4 + 1};
constexpr ListBound kCaptureList{4 + 1 + 1};

template <typename Io>
constexpr bool kReading = Io::kReading;

// A map index that is −1 or a tile of the world.
inline bool isStoredIndex(std::int32_t index) { return index == -1 || Maps::isValidAbsIndex(index); }
// A position that is (−1, −1), a commander on no tile, or a tile of the world.
inline bool isStoredCenter(const Point& center) {
  return center == Point(-1, -1) || Maps::isValidAbsPoint(center.x, center.y);
}

// Section 0xFF02 after its tag; `file` is the map file's name.
template <typename Io, typename Info>
void MapInfo(Io& io, Info& info, std::string& file) {
  io(info.size_w, info.size_h, file, info.difficulty, info.kingdom_colors, info.allow_human_colors,
     info.allow_comp_colors, info.rnd_races, info.conditions_wins, info.comp_also_wins, info.allow_normal_victory,
     info.wins1, info.wins2, info.conditions_loss, info.loss1, info.loss2);
}

// Section 0xFF03 after its tag.
template <typename Io, typename Info>
void ScenarioTexts(Io& io, Info& info) {
  io.Fixed(kColorSlots);
  io.Bytes(info.races);
  io.Fixed(kColorSlots);
  io.Bytes(info.unions);
  io(info.name, info.description);
}

// Wood, mercury, ore, sulfur, crystal, gems, gold.
template <typename Io, typename F>
void Resources(Io& io, F& funds) {
  io(funds.wood, funds.mercury, funds.ore, funds.sulfur, funds.crystal, funds.gems, funds.gold);
}

template <typename Io, typename List>
void VisitedObjects(Io& io, List& visits) {
  io.List(visits, kVisitList, [&io](auto& visit) {
    std::int32_t index = visit.GetIndex();
    std::uint8_t object = visit.GetObject();
    io(index, object);
    if constexpr (kReading<Io>) {
      if (!isStoredIndex(index)) io.Fail();
      visit = IndexObject(index, object);
    }
  });
}

// The count is a byte. A tile dug day after day gathers a hole for each dig: past 255 addons the oldest holes
// that a later one of the same look covers are left out first, then whatever stands past the 255th.
template <typename Addons>
std::vector<const Maps::TilesAddon*> StoredAddons(const Addons& addons) {
  std::vector<const Maps::TilesAddon*> kept;
  kept.reserve(addons.size());
  std::size_t surplus = addons.size() > 0xFF ? addons.size() - 0xFF : 0;
  for (auto it = addons.begin(); it != addons.end(); ++it) {
    const auto same = [&it](const Maps::TilesAddon& other) {
      return other.level == it->level && other.object == it->object && other.index == it->index;
    };
    if (surplus != 0 && World::isDugHole(*it) && std::any_of(std::next(it), addons.end(), same)) {
      --surplus;
      continue;
    }
    kept.push_back(&*it);
  }
  if (kept.size() > 0xFF) kept.resize(0xFF);
  return kept;
}

template <typename Io, typename Addons>
void TilesAddons(Io& io, Addons& addons) {
  const auto fields = [&io](auto& addon) { io(addon.level, addon.uniq, addon.object, addon.index); };
  if constexpr (kReading<Io>) {
    std::uint8_t count = 0;
    io(count);
    if (io.RunOut()) return;
    if (!io.Fits(count, {kAddonSize})) {
      io.Fail();
      return;
    }
    addons.clear();
    addons.resize(count);
    for (auto& addon : addons) fields(addon);
  } else {
    // Nearly every tile fits its count: those are written as they stand, with no list of what is kept.
    if (addons.size() <= 0xFF) {
      io(static_cast<std::uint8_t>(addons.size()));
      for (const Maps::TilesAddon& addon : addons) fields(addon);
      return;
    }
    const std::vector<const Maps::TilesAddon*> kept = StoredAddons(addons);
    io(static_cast<std::uint8_t>(kept.size()));
    for (const Maps::TilesAddon* addon : kept) fields(*addon);
  }
}

template <typename Io, typename T>
void Tile(Io& io, T& tile) {
  std::uint16_t sprite = tile.GetTileSprite();
  std::uint8_t shape = tile.GetShape();
  std::uint8_t object = tile.GetObject();
  std::uint8_t quantity[4] = {tile.GetQuantity1(), tile.GetQuantity2(), tile.GetQuantity3(), tile.GetQuantity4()};
  std::uint8_t fog = tile.GetFogColors();
  std::uint8_t fixed = Access::Use(&Access::TileFixedCount, tile);
  std::uint8_t reserved[2] = {tile.GetReserved(0), tile.GetReserved(1)};
  io(sprite, shape, object, quantity[0], quantity[1], quantity[2], quantity[3], fog, fixed, reserved[0], reserved[1]);
  if constexpr (kReading<Io>) {
    tile.SetTile(sprite, shape);
    tile.SetObject(object);
    tile.SetQuantity1(quantity[0]);
    tile.SetQuantity2(quantity[1]);
    tile.SetQuantity3(quantity[2]);
    tile.SetQuantity4(quantity[3]);
    tile.SetFogColors(fog);
    Access::TileFixedCount(tile) = fixed;
    tile.SetReserved(0, reserved[0]);
    tile.SetReserved(1, reserved[1]);
  }
  TilesAddons(io, tile.GetLevel1Addons());
  TilesAddons(io, tile.GetLevel2Addons());
}

template <typename Io, typename T>
void ArmySlots(Io& io, T& army) {
  io.Fixed(kArmySlots);
  for (std::uint32_t slot = 0; slot < kArmySlots; ++slot) {
    auto& troop = army.GetTroop(slot);
    std::uint8_t monster = static_cast<std::uint8_t>(troop.GetID());
    std::uint32_t count = troop.GetCount();
    io(monster, count);
    if constexpr (kReading<Io>) troop.Set(Monster(monster), count);
  }
}

template <typename Io, typename Spells>
void SpellIds(Io& io, Spells& spells) {
  io.List(spells, kSpellList, [&io](auto& spell) {
    std::uint8_t id = spell.GetID();
    io(id);
    if constexpr (kReading<Io>) spell = Spell(id);
  });
}

template <typename Io, typename Commander>
void HeroBaseFields(Io& io, Commander& commander) {
  std::uint8_t attack = Access::Use(&Access::Attack, commander);
  std::uint8_t defense = Access::Use(&Access::Defense, commander);
  std::uint8_t knowledge = Access::Use(&Access::Knowledge, commander);
  std::uint8_t power = Access::Use(&Access::Power, commander);
  Point center = commander.GetCenter();
  std::uint32_t modes = 0;
  for (std::uint32_t bit = 1; bit != 0; bit <<= 1)
    if (commander.Modes(bit)) modes |= bit;
  std::uint16_t spell_points = commander.GetSpellPoints();
  std::uint16_t move_points = Access::Use(&Access::MovePoints, commander);
  io(attack, defense, knowledge, power, center.x, center.y, modes, spell_points, move_points);
  if constexpr (kReading<Io>) {
    if (!isStoredCenter(center)) io.Fail();
    Access::Attack(commander) = attack;
    Access::Defense(commander) = defense;
    Access::Knowledge(commander) = knowledge;
    Access::Power(commander) = power;
    commander.SetCenter(center);
    commander.ResetModes(0xFFFFFFFF);
    commander.SetModes(modes);
    commander.SetSpellPoints(spell_points);
    Access::MovePoints(commander) = move_points;
  }
  SpellIds(io, commander.GetSpellBook());

  auto& bag = commander.GetArtifactBag();
  if constexpr (kReading<Io>) {
    io.Fixed(kBagSlots);
    if (!io.Good()) return;
  } else {
    io(static_cast<std::uint32_t>(bag.size()));
  }
  for (auto& artifact : bag) {
    std::uint8_t id = artifact.GetID();
    std::uint8_t extra = artifact.GetSpell();
    io(id, extra);
    if constexpr (kReading<Io>) {
      artifact = Artifact(id);
      artifact.SetSpell(extra);
    }
  }
}

template <typename Io, typename T>
void Route(Io& io, T& path) {
  std::int32_t destination = path.GetDestinationIndex();
  std::uint8_t hidden = path.isHide() ? 1 : 0;
  io(destination, hidden);
  if constexpr (kReading<Io>) {
    if (!isStoredIndex(destination)) io.Fail();
    path.SetDestination(destination);
    if (hidden != 0)
      path.Hide();
    else
      path.Show();
  }
  const bool with_origin = io.Version() >= 2293;
  io.List(path, with_origin ? kStepList : kOldStepList, [&io, with_origin](auto& step) {
    if (with_origin) io(step.from);
    io(step.direction, step.penalty);
    if constexpr (kReading<Io>)
      if (!isStoredIndex(step.from)) io.Fail();
  });
  if constexpr (kReading<Io>) {
    const bool broken = std::any_of(path.begin(), path.end(), [](const PathStep& step) {
      return step.from < 0 || step.direction == 0 || step.direction == Heading::CENTER;
    });
    if (broken || !with_origin) path.Reset();
  }
}

template <typename Io, typename T>
void HeroFields(Io& io, T& hero) {
  const Heroes& plain = hero;
  std::uint8_t id = Access::Use(&Access::HeroId, plain);
  std::uint8_t portrait = static_cast<std::uint8_t>(plain.GetPortraitId());
  std::uint8_t race = Access::Use(&Access::HeroRace, plain);
  std::uint8_t color = static_cast<std::uint8_t>(plain.GetColor());
  std::string name = plain.GetName();
  std::uint32_t experience = plain.GetExperience();
  std::uint16_t direction = plain.GetDirection();
  std::uint8_t sprite = plain.GetSpriteIndex();
  std::uint8_t save_object = plain.GetSaveObject();
  Point patrol = plain.GetPatrolCenter();
  std::uint8_t square = plain.GetPatrolSquare();
  io(id, portrait, race, color, name, experience, direction, sprite, save_object, patrol.x, patrol.y, square);
  if constexpr (kReading<Io>) {
    Access::HeroId(hero) = Heroes::ClampId(id);
    Access::HeroPortrait(hero) = Heroes::ClampId(portrait);
    Access::HeroRace(hero) = race;
    Access::HeroColor(hero) = Color::GetFromValue(color);
    hero.SetName(name);
    Access::HeroExperience(hero) = experience;
    hero.SetDirection(direction);
    hero.SetSpriteIndex(sprite);
    hero.SetSaveObject(save_object);
    hero.SetPatrolCenter(patrol);
    Access::HeroPatrolSquare(hero) = square;
  }

  auto& skills = hero.GetSecondarySkills();
  if constexpr (kReading<Io>) skills.reserve(8);
  io.List(skills, kSkillList, [&io](auto& skill) {
    std::uint8_t kind = skill.GetSkill();
    std::uint8_t level = skill.GetLevel();
    io(kind, level);
    if constexpr (kReading<Io>) skill = Skill::Secondary(kind, level);
  });
  ArmySlots(io, hero.GetArmy());
  VisitedObjects(io, Access::Use(&Access::HeroVisits, hero));
  Route(io, hero.GetPath());
}

template <typename Io, typename C>
void CastleFields(Io& io, C& castle) {
  const Castle& plain = castle;
  Point center = plain.GetCenter();
  std::uint8_t race = plain.GetRace();
  std::uint32_t modes = plain.GetModesWord();
  std::uint8_t color = static_cast<std::uint8_t>(plain.GetColor());
  std::string name = plain.GetName();
  std::uint32_t building = plain.GetBuildings();
  io(center.x, center.y, race, modes, color, name, building);
  if constexpr (kReading<Io>) {
    if (!Maps::isValidAbsPoint(center.x, center.y)) io.Fail();
    castle.SetCenter(center);
    Access::CastleRace(castle) = race;
    castle.SetModesWord(modes);
    castle.ChangeColor(Color::GetFromValue(color));
    castle.SetName(name);
    castle.SetBuildings(building);
  }
  auto& guild = castle.GetMageGuild();
  SpellIds(io, Access::Use(&Access::GuildSpells, guild));
  SpellIds(io, Access::Use(&Access::LibrarySpells, guild));
  ArmySlots(io, castle.GetGarrison());
  io.Fixed(kDwellings);
  for (auto& counter : castle.GetDwellingCounters()) io(counter);
  HeroBaseFields(io, castle.GetCaptain());
  if constexpr (kReading<Io>) {
    castle.GetGarrison().SetColor(castle.GetColor());
    castle.RestoreGarrisonCommander();
  }
}

// The puzzle's 48 pieces as '0' and '1', piece 47 first.
inline std::string PuzzleText(const ObeliskPuzzle& puzzle) {
  std::string text(ObeliskPuzzle::kPieces, '0');
  for (std::size_t piece = 0; piece < ObeliskPuzzle::kPieces; ++piece)
    if (puzzle.GetPieces().test(piece)) text[ObeliskPuzzle::kPieces - 1 - piece] = '1';
  return text;
}

template <typename Io, typename T>
void PuzzleZone(Io& io, T zone) {
  io.Fixed(static_cast<std::uint32_t>(zone.size()));
  for (auto& piece : zone) {
    io(piece);
    if constexpr (kReading<Io>)
      if (piece >= ObeliskPuzzle::kPieces) io.Fail();
  }
}

// After the colour (and the control byte of older streams), which the two directions treat apart.
template <typename Io, typename K>
void KingdomFields(Io& io, K& kingdom) {
  std::uint16_t modes = kingdom.GetModesWord();
  std::uint8_t days = kingdom.GetDaysWithoutTown();
  std::uint16_t reserved = 0;
  Funds funds = kingdom.GetFunds();
  io(modes, days, reserved);
  Resources(io, funds);
  if constexpr (kReading<Io>) {
    kingdom.SetModesWord(modes);
    kingdom.SetDaysWithoutTown(days);
    kingdom.SetFunds(funds);
  }
  VisitedObjects(io, kingdom.GetVisitedObjects());

  auto& recruits = const_cast<Kingdom&>(static_cast<const Kingdom&>(kingdom)).GetRecruits();
  std::uint8_t first = static_cast<std::uint8_t>(recruits.GetFirstId());
  std::uint8_t second = static_cast<std::uint8_t>(recruits.GetSecondId());
  std::string puzzle = PuzzleText(kingdom.GetPuzzle());
  io(first, second, puzzle);
  if constexpr (kReading<Io>) {
    recruits.SetFirstId(Heroes::ClampId(first));
    recruits.SetSecondId(Heroes::ClampId(second));
    kingdom.GetPuzzle().SetFromString(puzzle.c_str());
  }
  auto& zones = const_cast<ObeliskPuzzle&>(static_cast<const ObeliskPuzzle&>(kingdom.GetPuzzle()));
  PuzzleZone(io, zones.GetZone1());
  PuzzleZone(io, zones.GetZone2());
  PuzzleZone(io, zones.GetZone3());
  PuzzleZone(io, zones.GetZone4());
  std::uint8_t tents = kingdom.GetVisitedTents();
  io(tents);
  if constexpr (kReading<Io>) kingdom.SetVisitedTent(tents);
}

template <typename Io, typename T>
void DatedEventFields(Io& io, T& event) {
  Resources(io, event.resources);
  bool computer = event.computer != 0;
  io(computer, event.first, event.repeat, event.colors, event.message);
  if constexpr (kReading<Io>) event.computer = computer ? 1 : 0;
}

// The map index of a tile event or a riddle.
template <typename Io, typename Positioned>
void StoredPosition(Io& io, Positioned& at) {
  std::int32_t index = at.GetIndex();
  io(index);
  if constexpr (kReading<Io>) at.SetIndex(index);
}

template <typename Io, typename A>
void ArtifactId(Io& io, A& artifact) {
  std::uint8_t id = artifact.GetID();
  io(id);
  if constexpr (kReading<Io>) artifact = Artifact(id);
}

template <typename Io, typename T>
void TileEventFields(Io& io, T& event) {
  StoredPosition(io, event);
  Resources(io, event.resources);
  ArtifactId(io, event.artifact);
  bool computer = event.computer != 0;
  bool cancel = event.cancel != 0;
  io(computer, cancel, event.colors, event.message);
  if constexpr (kReading<Io>) {
    event.computer = computer ? 1 : 0;
    event.cancel = cancel ? 1 : 0;
  }
}

template <typename Io, typename T>
void RiddleFields(Io& io, T& riddle) {
  StoredPosition(io, riddle);
  Resources(io, riddle.resources);
  ArtifactId(io, riddle.artifact);
  io(riddle.valid);
  io.List(riddle.answers, kAnswerList, [&io](auto& answer) { io(answer); });
  io(riddle.message);
}
}  // namespace Game::IO::Records
