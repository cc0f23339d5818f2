#include "world/world.h"

#include <stdexcept>

#include "config/settings.h"
#include "engine/rand.h"
#include "engine/surface.h"
#include "engine/translation.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "world/events.h"
#include "world/tiles.h"

std::uint32_t World::uniq0 = 0;

World& World::Instance() {
  static World instance;
  return instance;
}

World& world = World::Instance();

// The settings are made first so that they outlive the world, whose destructor reads them.
World::World() : puzzle_surface_(std::make_unique<Surface>()) { Settings::Get(); }

World::~World() { Clear(); }

std::uint16_t World::w() const { return size_.w; }
std::uint16_t World::h() const { return size_.h; }

Maps::Tiles& World::GetTiles(std::int32_t index) { return tiles_.at(static_cast<std::size_t>(index)); }
const Maps::Tiles& World::GetTiles(std::int32_t index) const { return tiles_.at(static_cast<std::size_t>(index)); }

const Surface& World::GetPuzzleSurface() const { return *puzzle_surface_; }
Surface& World::GetPuzzleSurface() { return *puzzle_surface_; }

const std::string* World::GetRandomRumor() const {
  if (rumors_.empty()) return nullptr;
  auto it = rumors_.begin();
  std::advance(it, Rand::Get(static_cast<std::uint32_t>(rumors_.size() - 1)));
  return &*it;
}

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

std::uint16_t World::CountCapturedObjects(std::uint32_t object, std::uint32_t color) const {
  std::uint16_t count = 0;
  for (const auto& [index, owner] : captured_objects_)
    if (owner.object == object && owner.color == color) ++count;
  return count;
}

std::uint32_t World::GetCaptureColor(std::int32_t index) const {
  const auto it = captured_objects_.find(index);
  return it != captured_objects_.end() ? it->second.color : 0;
}

void World::Clear() {
  tiles_.clear();
  kingdoms_.reset();
  rumors_.clear();
  dated_events_.clear();
  tile_events_.clear();
  riddles_.clear();
  castles_.reset();
  heroes_.reset();
  sign_texts_.clear();
  captured_objects_.clear();
  ultimate_artifact_ = -1;
  puzzle_surface_->FreeSurface();
  day_ = 0;
  week_ = 0;
  month_ = 0;
  week_current_ = WeekInfo{22, 0};
  week_next_ = WeekInfo{NextWeekType(), 0};
  win_hero_ = 72;
  loss_hero_ = 72;
}
