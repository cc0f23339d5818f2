#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/heroes.h"
#include "engine/geometry.h"
#include "interface/game_area.h"
#include "support/drawn_text.h"
#include "support/virtual_sdl.h"

// A person at the controls of a whole game: a list of steps taken in order, each when the game has taken all
// the input so far and shows what the step waits for. The player reads the screen (the texts drawn, where things
// stand) and answers with keys and clicks; a step that waits too long fails the test and names itself.
class PlayScript {
 public:
  using Ready = std::function<bool()>;
  using Act = std::function<void()>;

  PlayScript();
  ~PlayScript();
  PlayScript(const PlayScript&) = delete;
  PlayScript& operator=(const PlayScript&) = delete;

  // A step taken once, as soon as ready says so.
  PlayScript& Then(std::string what, Ready ready, Act act);
  // A step taken once, as soon as the game waits for input.
  PlayScript& Then(std::string what, Act act);
  // A step that lets the game run on its own for a while: an animation, a fade.
  PlayScript& Pause(std::string what, std::uint32_t ms);
  // A step repeated while the game waits for input, every so often, until done says so.
  PlayScript& Until(std::string what, Ready done, Act act);

  // What a failure reports of the game besides the texts shown.
  void Describe(std::function<std::string()> describe) { describe_ = std::move(describe); }

  // Steps taken so far; all of them when the game went the whole way.
  std::size_t Taken() const { return next_; }
  std::size_t Steps() const { return steps_.size(); }

 private:
  struct Step {
    std::string what;
    Ready ready;
    Act act;
    bool repeat = false;
    std::uint32_t pause = 0;
  };
  void WhenDry();
  [[noreturn]] void Fail(const Step& step) const;

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::uint32_t waiting_since_ = 0;
  std::uint32_t last_act_ = 0;
  bool dry_ = false;
  std::uint32_t dry_since_ = 0;
  std::function<std::string()> describe_;
};

namespace Play {
// True when a text drawn since the last step holds the part.
bool Shown(std::string_view part);
// The texts drawn since the last step, one a line, for a failure to tell where the game stood.
std::string ShownSoFar();
// The display point at the middle of a map tile in the adventure screen's view.
Point TileOnScreen(Point tile);
// The map point of a hero.
Point Where(const Heroes& hero);
}  // namespace Play

namespace PlayLimits {
// Virtual milliseconds a step may wait, well inside the idle polls that fail a dry script.
inline constexpr std::uint32_t kPatience = 60000;
// A repeated step acts no more often than this, so that what it started can show.
inline constexpr std::uint32_t kRepeatPause = 250;
inline constexpr std::int16_t kTile = 32;
}  // namespace PlayLimits

inline PlayScript::PlayScript() {
  DrawnText::Clear();
  VirtualSdl::SetSource([this] { WhenDry(); });
}

inline PlayScript::~PlayScript() { VirtualSdl::SetSource({}); }

inline PlayScript& PlayScript::Then(std::string what, Ready ready, Act act) {
  steps_.push_back({std::move(what), std::move(ready), std::move(act), false});
  return *this;
}

inline PlayScript& PlayScript::Then(std::string what, Act act) {
  return Then(
      std::move(what), [] { return true; }, std::move(act));
}

inline PlayScript& PlayScript::Until(std::string what, Ready done, Act act) {
  steps_.push_back({std::move(what), std::move(done), std::move(act), true});
  return *this;
}

inline PlayScript& PlayScript::Pause(std::string what, std::uint32_t ms) {
  steps_.push_back({std::move(what), [] { return true; }, [] {}, false, ms});
  return *this;
}

inline void PlayScript::Fail(const Step& step) const {
  ADD_FAILURE() << "step " << next_ << " waited in vain: " << step.what << "\nshown:" << Play::ShownSoFar() << "\n"
                << (describe_ ? describe_() : std::string());
  throw std::runtime_error("the game never got to: " + step.what);
}

inline void PlayScript::WhenDry() {
  if (next_ >= steps_.size()) return;
  const std::uint32_t now = VirtualSdl::Now();
  // Input goes in only once the game has waited a moment with nothing to do: a route search also looks at the
  // queue now and then, and would swallow it.
  if (!dry_) {
    dry_ = true;
    dry_since_ = now;
    return;
  }
  if (now == dry_since_) return;
  if (waiting_since_ == 0) waiting_since_ = now;
  const Step& step = steps_[next_];
  if (now - waiting_since_ > PlayLimits::kPatience) Fail(step);
  if (step.repeat) {
    if (step.ready()) {
      ++next_;
      waiting_since_ = 0;
      last_act_ = 0;
      return;
    }
    if (last_act_ != 0 && now - last_act_ < PlayLimits::kRepeatPause) return;
    last_act_ = now;
    dry_ = false;
    step.act();
    return;
  }
  if (now - waiting_since_ < step.pause || !step.ready()) return;
  ++next_;
  waiting_since_ = 0;
  dry_ = false;
  step.act();
  DrawnText::Clear();
}

inline bool Play::Shown(std::string_view part) {
  for (const DrawnText::Text& text : DrawnText::All())
    if (text.text.find(part) != std::string::npos) return true;
  return false;
}

inline std::string Play::ShownSoFar() {
  std::string shown;
  for (const DrawnText::Text& text : DrawnText::All())
    if (shown.find(text.text) == std::string::npos) shown += "\n  " + text.text;
  return shown;
}

inline Point Play::TileOnScreen(Point tile) {
  const Interface::GameArea& area = Interface::GameArea::Get();
  const Rect& tiles = area.GetTilesRect();
  const Point& origin = area.GetTilesOrigin();
  const Point at(static_cast<std::int16_t>(origin.x + (tile.x - tiles.x) * PlayLimits::kTile + PlayLimits::kTile / 2),
                 static_cast<std::int16_t>(origin.y + (tile.y - tiles.y) * PlayLimits::kTile + PlayLimits::kTile / 2));
  EXPECT_TRUE(area.GetArea().Contains(at)) << "tile " << tile.x << "," << tile.y << " is out of view";
  return at;
}

inline Point Play::Where(const Heroes& hero) { return hero.GetCenter(); }
