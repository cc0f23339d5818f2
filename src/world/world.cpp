/*
 * Owns the running scenario's state and hands it out: tiles, the castle, hero and kingdom tables,
 * texts and events, and the calendar. Lookups go by map index or through a table, and mostly
 * return references or pointers into the world's own data, so none of those may be kept across
 * Clear. A map is made in the order that CreateBlank shows: Clear, InitTables, the size, then the
 * tiles.
 */
#include "world/world.h"

#include <iterator>
#include <stdexcept>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "actors/recruit_pair.h"
#include "config/settings.h"
#include "engine/rand.h"
#include "engine/surface.h"
#include "resources/agg.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "world/events.h"
#include "world/file_info.h"
#include "world/tiles.h"

std::uint32_t World::uniq0 = 0;

// The object is made on the first call, so a static initialiser in another file can reach it here
// even before the reference `world` below is bound.
World& World::Instance() {
  static World instance;
  return instance;
}

World& world = World::Instance();

// The deleters are defined here because the three table types are complete in this file, while the
// header just declares them.
void World::TableDeleter::operator()(CastleList* castles) const { delete castles; }
void World::TableDeleter::operator()(HeroTable* heroes) const { delete heroes; }
void World::TableDeleter::operator()(KingdomTable* kingdoms) const { delete kingdoms; }

// The settings are made first so that they outlive the world, whose destructor reads them.
World::World()
    : castles_(new CastleList),
      heroes_(new HeroTable),
      kingdoms_(new KingdomTable),
      puzzle_surface_(std::make_unique<Surface>()) {
  Settings::Get();
}

World::~World() { Clear(); }

void World::Clear() {
  tiles_.clear();
  kingdoms_->Clear();
  rumors_.clear();
  dated_events_.clear();
  tile_events_.clear();
  riddles_.clear();
  castles_->Clear();
  heroes_->Clear();
  sign_texts_.clear();
  captured_objects_.clear();
  ultimate_artifact_ = -1;
  // The pixels go but the Surface object stays, so a reference from GetPuzzleSurface remains
  // valid.
  puzzle_surface_->FreeSurface();
  day_ = 0;
  week_ = 0;
  month_ = 0;
  week_current_ = WeekInfo{22, 0};
  // Drawn after the date and the current week are reset, so that the choice cannot rest on the
  // last game's calendar.
  week_next_ = WeekInfo{NextWeekType(), 0};
  win_hero_ = Heroes::UNKNOWN;
  loss_hero_ = Heroes::UNKNOWN;
}

void World::InitTables() {
  kingdoms_->Init();
  heroes_->Init();
  castles_->Init();
}

std::uint16_t World::w() const { return size_.w; }
std::uint16_t World::h() const { return size_.h; }

// A negative index is caught as well: the cast turns -1 into the largest size_t, which at()
// refuses.
Maps::Tiles& World::GetTiles(std::int32_t index) { return tiles_.at(static_cast<std::size_t>(index)); }
const Maps::Tiles& World::GetTiles(std::int32_t index) const { return tiles_.at(static_cast<std::size_t>(index)); }

Kingdom& World::GetKingdom(std::uint32_t color) { return kingdoms_->GetKingdom(Color::GetFromValue(color)); }
const Kingdom& World::GetKingdom(std::uint32_t color) const {
  return kingdoms_->GetKingdom(Color::GetFromValue(color));
}
KingdomTable& World::GetKingdoms() { return *kingdoms_; }
Kingdom& World::GetCurrentKingdom() { return GetKingdom(Settings::Get().CurrentColor()); }
CastleList& World::GetCastles() { return *castles_; }
HeroTable& World::GetHeroTable() { return *heroes_; }
const HeroTable& World::GetHeroTable() const { return *heroes_; }

Heroes* World::GetHeroes(std::int32_t index) { return heroes_->GetHeroAt(index); }
Heroes* World::GetHeroesByID(std::int32_t id) const { return heroes_->at(static_cast<std::size_t>(id)); }
// The id is passed on as it stands, Heroes::UNKNOWN included; GetWinHeroId tells whether a hero
// was named.
Heroes* World::GetWinConditionHero() const { return GetHeroesByID(win_hero_); }
Heroes* World::GetLossConditionHero() const { return GetHeroesByID(loss_hero_); }
Heroes* World::GetJailedHero(std::int32_t index) const { return heroes_->GetJailedAt(index); }
Heroes* World::GetRandomFreeman(std::uint8_t race) const { return heroes_->GetRandomFreeman(race); }

void World::UpdateRecruits(RecruitPair& recruits) const {
  // With fewer than two free heroes the loop below might draw the same one for ever. Otherwise the
  // first recruit stays and the second is redrawn until the two differ.
  if (!heroes_->HasTwoFreemen()) {
    recruits.SetSecondId(Heroes::UNKNOWN);
    return;
  }
  while (recruits.GetFirstId() == recruits.GetSecondId()) recruits.SetSecondHero(GetRandomFreeman(0));
}

Castle* World::GetCastle(std::int32_t index) const { return castles_->Get(index); }

CastleHeroPair World::GetCastleHeroes(const Castle& castle) const {
  return {heroes_->GetGuest(castle), heroes_->GetGuardian(castle)};
}

const Surface& World::GetPuzzleSurface() const { return *puzzle_surface_; }
Surface& World::GetPuzzleSurface() { return *puzzle_surface_; }

const std::string* World::GetRandomRumor() const {
  // Also keeps size() - 1 below from wrapping round on an empty list.
  if (rumors_.empty()) return nullptr;
  auto it = rumors_.begin();
  std::advance(it, Rand::Get(static_cast<std::uint32_t>(rumors_.size() - 1)));
  return &*it;
}

// Looking up an unknown index adds an entry to the map; references handed out earlier stay valid.
std::string& World::GetSignText(std::int32_t index) { return sign_texts_[index]; }

std::list<DatedEvent> World::GetDatedEventsToday(std::uint32_t color) const {
  std::list<DatedEvent> today;
  for (const DatedEvent& event : dated_events_)
    if (event.isDue(color, day_)) today.push_back(event);
  return today;
}

TileEvent* World::GetTileEvent(std::uint32_t color, std::int32_t index) {
  for (TileEvent& event : tile_events_)
    if (event.isFor(color, index)) return &event;
  return nullptr;
}

SphinxRiddle* World::GetSphinxRiddle(std::int32_t index) {
  for (SphinxRiddle& riddle : riddles_)
    if (riddle.GetIndex() == index) return &riddle;
  return nullptr;
}

void World::SetConditionHeroes(std::int32_t win_hero, std::int32_t loss_hero) {
  win_hero_ = win_hero;
  loss_hero_ = loss_hero;
}

void World::CreateBlank(std::uint16_t width, std::uint16_t height) {
  Clear();
  InitTables();
  size_ = Size(width, height);
  AGG::LoadTIL(TIL::GROUND32);
  // Widened before multiplying, since two 16-bit sides are promoted to int and 65535 * 65535 does
  // not fit a 32-bit one.
  tiles_.resize(std::size_t{width} * height);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    MP2::TileRecord record;
    record.tile_index = static_cast<std::uint16_t>(Rand::Get(16, 19));
    record.shape = static_cast<std::uint8_t>(Rand::Get(0, 3));
    tiles_[i].Init(static_cast<std::int32_t>(i), record);
  }
  // A reference into the settings, so the sizes set here change the current header itself.
  Maps::FileInfo& info = Settings::Get().CurrentFileInfo();
  info.size_w = width;
  info.size_h = height;
}
