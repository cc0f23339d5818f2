/*
 * Moves a hero along its route one animation step per call, first turning it and then walking it
 * from tile to tile. MoveAlongPath chooses between stopping, turning with AngleStep and walking
 * with MoveStep; when a walk cycle ends, FinishStep updates the map, spends points and sets off
 * fights, events and the object at the route's end. The sprite index carries the progress between
 * calls, so changing it in the middle of a step upsets the movement. A fight can leave the hero a
 * freeman, hence the repeated checks for that.
 */
#include <array>

#include "actors/castle.h"
#include "actors/hero_frames.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "interface/hero_view.h"
#include "resources/agg.h"
#include "resources/m82.h"
#include "rules/heading.h"
#include "rules/players.h"
#include "world/ground.h"
#include "world/hero_path.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// The eight directions in clockwise order, from top-left.
constexpr std::array<std::uint16_t, 8> kClockwise = {
    Heading::TOP_LEFT,     Heading::TOP,    Heading::TOP_RIGHT,   Heading::RIGHT,
    Heading::BOTTOM_RIGHT, Heading::BOTTOM, Heading::BOTTOM_LEFT, Heading::LEFT,
};

// Turning frames of a direction: the first frame of a turn that starts there and the frame at which a turn arrives
// there, clockwise and counter-clockwise.
struct TurnFrames {
  std::uint16_t direction;
  std::uint8_t start_cw, start_ccw, arrive_cw, arrive_ccw;
  // The frame change of one step of a clockwise and of a counter-clockwise turn from this direction.
  int step_cw, step_ccw;
};

// clang-format off
constexpr std::array<TurnFrames, 8> kTurnFrames = {{
    // direction            start cw  ccw  arrive cw  ccw  step cw  ccw
    {Heading::TOP,                45,   45,        44,  44,      +1,  +1},
    {Heading::TOP_RIGHT,          47,   46,        47,  46,      +1,  -1},
    {Heading::RIGHT,              49,   48,        49,  48,      +1,  -1},
    {Heading::BOTTOM_RIGHT,       51,   50,        51,  50,      +1,  -1},
    {Heading::BOTTOM,             52,   53,        53,  53,      -1,  -1},
    {Heading::BOTTOM_LEFT,        50,   51,        50,  51,      -1,  +1},
    {Heading::LEFT,               48,   49,        48,  49,      -1,  +1},
    {Heading::TOP_LEFT,           46,   47,        46,  47,      -1,  +1},
}};
// clang-format on

const TurnFrames* FindTurnFrames(std::uint16_t direction) {
  for (const TurnFrames& frames : kTurnFrames)
    if (frames.direction == direction) return &frames;
  return nullptr;
}

// Adding size - 1 steps back without going below zero: from top-left, index 0, the
// counter-clockwise step is (0 + 7) % 8 = 7, which is left. An unlisted direction comes back
// unchanged.
std::uint16_t TurnOneStep(std::uint16_t direction, bool clockwise) {
  for (std::size_t i = 0; i < kClockwise.size(); ++i)
    if (kClockwise[i] == direction)
      return kClockwise[(i + (clockwise ? 1 : kClockwise.size() - 1)) % kClockwise.size()];
  return direction;
}

// The first test is needed because a turning frame can divide evenly too: with cycles of nine,
// frame 45 would otherwise count as standing.
bool isStandingFrame(std::uint8_t index) {
  return index < Heroes::kFirstTurnFrame && index % Heroes::kFramesPerCycle == 0;
}

// clang-format off
// Footstep sounds by ground, one row per move-speed group.
struct WalkSounds {
  std::uint16_t ground;
  M82::m82_t slow, normal, fast;
};
constexpr std::array<WalkSounds, 9> kWalkSounds = {{
    {Maps::Ground::WATER,     M82::WSND00, M82::WSND10, M82::WSND20},
    {Maps::Ground::GRASS,     M82::WSND01, M82::WSND11, M82::WSND21},
    {Maps::Ground::WASTELAND, M82::WSND02, M82::WSND12, M82::WSND22},
    {Maps::Ground::SWAMP,     M82::WSND03, M82::WSND13, M82::WSND23},
    {Maps::Ground::BEACH,     M82::WSND03, M82::WSND13, M82::WSND23},
    {Maps::Ground::LAVA,      M82::WSND04, M82::WSND14, M82::WSND24},
    {Maps::Ground::DESERT,    M82::WSND05, M82::WSND15, M82::WSND25},
    {Maps::Ground::SNOW,      M82::WSND05, M82::WSND15, M82::WSND25},
    {Maps::Ground::DIRT,      M82::WSND06, M82::WSND16, M82::WSND26},
}};
// clang-format on

// The tiles around a hero, rows top to bottom and left to right.
constexpr std::array<std::uint16_t, 8> kAround = {
    Heading::TOP_LEFT, Heading::TOP,         Heading::TOP_RIGHT, Heading::LEFT,
    Heading::RIGHT,    Heading::BOTTOM_LEFT, Heading::BOTTOM,    Heading::BOTTOM_RIGHT,
};

}  // namespace

// Stopping also puts the sprite on the first frame of the heading's cycle, which isStandingFrame
// recognises. Without a valid heading the frame stays as it is.
void Heroes::SetMoving(bool on) {
  if (on) {
    SetModes(MOVING);
    return;
  }
  ResetModes(MOVING);
  const int base = WalkCycleStart(direction_);
  if (base >= 0) sprite_index_ = static_cast<std::uint8_t>(base);
}

bool Heroes::isMoving() const { return Modes(MOVING) && path_->isValid() && move_points_ >= path_->GetFrontPenalty(); }

// Without fast, true means that a step has just been completed and the hero is not a freeman;
// turning, frames within a step and stopping give false.
bool Heroes::MoveAlongPath(bool fast) {
  ResetModes(ACTION);
  if (!path_->isValid()) {
    SetMoving(false);
    return false;
  }
  // A step already under way is finished even when the points have run out.
  if (!isMoving() && isStandingFrame(sprite_index_)) {
    SetMoving(false);
    return false;
  }
  if (fast) {
    // The heading snaps to the route, so no turning frames are played.
    direction_ = path_->GetFrontDirection();
    MoveStep(true);
    return true;
  }
  if (direction_ == path_->GetFrontDirection()) return MoveStep(false) && !isFreeman();
  AngleStep(path_->GetFrontDirection());
  return false;
}

bool Heroes::MoveStep(bool fast) {
  const std::int32_t from = GetIndex();
  const std::uint16_t direction = path_->GetFrontDirection();
  // A route may have been computed before the hero was moved elsewhere: never step off the map or through
  // something that blocks the way.
  const bool on_map = Maps::isValidAbsIndex(from) && Maps::isValidDirection(from, direction);
  const std::int32_t to = on_map ? Maps::GetDirectionIndex(from, direction) : -1;
  const bool last = on_map && to == path_->GetDestinationIndex();
  const bool stop_in_front = last && MustStopInFront(world.GetTiles(to));
  // The destination is exempt from the passability test, since a route may end at an object that
  // is acted on from outside. The map test comes first and keeps -1 away from GetTiles.
  if (!on_map || (!last && !world.GetTiles(to).isPassable(this, Heading::Reflect(direction), true))) {
    path_->Reset();
    SetMoving(false);
    return false;
  }

  if (fast) {
    FinishStep(from, to, !stop_in_front);
    return true;
  }
  // With nine frames to a cycle a step takes nine calls: position 0 starts it, 1 to 7 advance, and
  // 8 goes back to 0 and completes it. At 4 pixels a frame, position 8 is drawn 32 pixels on, just
  // where the new tile begins.
  const std::uint8_t frame = sprite_index_ % kFramesPerCycle;
  if (frame == 0) {
    // Decided before any walking frame is shown: the hero acts from the tile it stands on and does
    // not enter the next one.
    if (stop_in_front) {
      FinishStep(from, to, false);
      return true;
    }
    if (world.GetKingdom(color_).GetControl() & Game::CONTROL_HUMAN) PlayWalkSound(world.GetTiles(from).GetGround());
    ++sprite_index_;
    return false;
  }
  if (frame < kFramesPerCycle - 1) {
    ++sprite_index_;
    return false;
  }
  sprite_index_ = static_cast<std::uint8_t>(sprite_index_ - (kFramesPerCycle - 1));
  FinishStep(from, to, true);
  return true;
}

bool Heroes::MustStopInFront(const Maps::Tiles& tile) const {
  const std::uint8_t object = tile.GetObject();
  if (object == MP2::OBJ_CASTLE) {
    const Castle* castle = world.GetCastle(tile.GetIndex());
    // The hero walks into a castle of its own colour or of an ally, and stops in front of others.
    return castle && castle->GetColor() != color_ &&
           !Settings::Get().isUnion(static_cast<std::uint8_t>(color_), static_cast<std::uint8_t>(castle->GetColor()));
  }
  if (isShipMaster() && object == MP2::OBJ_COAST) return true;
  return MP2::isStayFrontObject(object);
}

void Heroes::FinishStep(std::int32_t from, std::int32_t to, bool moved) {
  if (moved) {
    if (save_object_ != MP2::OBJ_HEROES) world.GetTiles(from).SetObject(save_object_);
    SetIndex(to);
    Maps::Tiles& tile = world.GetTiles(to);
    // Read before the hero is written over it; otherwise the object could not be put back when the
    // hero leaves.
    save_object_ = tile.GetObject();
    tile.SetObject(MP2::OBJ_HEROES);
    ClearFogAround();
    // The cost comes from the route's front step, so it must be spent before PopFront removes that
    // step.
    SpendStepMovePoints();
    path_->PopFront();
    ProcessNewPosition();
    if (isFreeman() || to != path_->GetDestinationIndex()) return;
  } else {
    SpendStepMovePoints();
  }
  path_->Reset();
  ActOnObject(to);
  SetMoving(false);
}

void Heroes::ProcessNewPosition() {
  const std::int32_t index = GetIndex();
  std::uint16_t protection = Maps::GetTileProtection(index);
  // One bit for each neighbouring direction that has to be fought. The one towards the destination
  // comes first, and its bit is cleared so that the loop does not fight it again; the rest follow
  // clockwise from top-left.
  if (protection != 0) {
    SetMoving(false);
    path_->Hide();
    const bool only_first = Settings::Get().ExtWorldOnlyFirstMonsterAttack();
    bool fought = false;
    const std::uint16_t ahead = Heading::GetFromIndexes(index, path_->GetDestinationIndex());
    if (protection & ahead) {
      ActOnObjectWithFocus(Maps::GetDirectionIndex(index, ahead));
      protection &= ~ahead;
      fought = true;
    }
    for (const std::uint16_t direction : kClockwise) {
      // Tested before each fight, as the one before may have cost the hero its place.
      if (isFreeman() || (only_first && fought)) break;
      if (!(protection & direction)) continue;
      ActOnObjectWithFocus(Maps::GetDirectionIndex(index, direction));
      fought = true;
    }
  }
  // A hero that lost a fight stands nowhere: there is no event under it any more.
  if (!isFreeman() && save_object_ == MP2::OBJ_EVENT) {
    ActOnObject(GetIndex());
    SetMoving(false);
  }
  ResetModes(VISIONS);
}

// Turns by one eighth in three calls. Going counter-clockwise from right, frame 18, the calls set
// 48, then 47, then 46; that is the arrival frame of top-right, so the heading changes and the
// sprite becomes 9, a standing frame. The next call starts another eighth from there.
void Heroes::AngleStep(std::uint16_t target) {
  const TurnFrames* frames = FindTurnFrames(direction_);
  if (!frames) return;
  // Deliberately counter-clockwise from bottom to top, whatever the rule of turns says.
  const bool clockwise =
      !(direction_ == Heading::BOTTOM && target == Heading::TOP) && Heading::TurnsClockwise(direction_, target);
  if (isStandingFrame(sprite_index_)) {
    sprite_index_ = clockwise ? frames->start_cw : frames->start_ccw;
    return;
  }
  sprite_index_ = static_cast<std::uint8_t>(sprite_index_ + (clockwise ? frames->step_cw : frames->step_ccw));
  const std::uint16_t next = TurnOneStep(direction_, clockwise);
  const TurnFrames* arrival = FindTurnFrames(next);
  if (arrival && sprite_index_ == (clockwise ? arrival->arrive_cw : arrival->arrive_ccw)) {
    direction_ = next;
    sprite_index_ = static_cast<std::uint8_t>(WalkCycleStart(next));
  }
}

bool Heroes::CanReachBoatHero(const Heroes& other) const {
  if (!other.isShipMaster()) return false;
  const std::int32_t center = other.GetIndex();
  if (!Maps::isValidAbsIndex(center)) return false;
  // One coast tile beside the boat with a route from this hero is enough.
  for (const std::uint16_t direction : kAround) {
    if (!Maps::isValidDirection(center, direction)) continue;
    const std::int32_t coast = Maps::GetDirectionIndex(center, direction);
    if (world.GetTiles(coast).GetObject() == MP2::OBJ_COAST && HeroPath::Find(nullptr, GetIndex(), coast, 0xFFFF, this))
      return true;
  }
  return false;
}

void Heroes::PlayWalkSound(std::uint16_t ground) const {
  const std::uint8_t speed = Settings::Get().HeroesMoveSpeed();
  for (const WalkSounds& sounds : kWalkSounds) {
    if (sounds.ground != ground) continue;
    // Speeds below 4 are slow, 4 to 6 normal, 7 and above fast. A ground without a row stays
    // silent.
    AGG::PlaySound(speed < 4 ? sounds.slow : speed < 7 ? sounds.normal : sounds.fast);
    return;
  }
}

void Heroes::ActOnObjectWithFocus(std::int32_t index) {
  if (color_ == Settings::Get().CurrentColor()) Interface::ShowHeroAtWork(*this);
  ActOnObject(index);
}

// The result -1 must be caught before it is cast to a frame: SetMoving and WalkBase test for it,
// and AngleStep passes only one of the eight directions.
int WalkCycleStart(std::uint16_t direction) {
  switch (direction) {
    case Heading::TOP:
      return 0;
    case Heading::TOP_LEFT:
    case Heading::TOP_RIGHT:
      return 9;
    case Heading::LEFT:
    case Heading::RIGHT:
      return 18;
    case Heading::BOTTOM_LEFT:
    case Heading::BOTTOM_RIGHT:
      return 27;
    case Heading::BOTTOM:
      return 36;
    default:
      return -1;
  }
}
