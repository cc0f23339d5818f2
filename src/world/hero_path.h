#pragma once

#include <cstdint>
#include <list>
#include <string>

class Heroes;

// One step of a route: from a tile, in a direction, at a move cost.
struct PathStep {
  PathStep() = default;
  PathStep(std::int32_t index, std::uint16_t dir, std::uint16_t cost) : from(index), direction(dir), penalty(cost) {}

  // The tile the step reaches; -1 when from is negative.
  std::int32_t GetIndex() const;
  bool isBroken() const;

  std::int32_t from = -1;
  std::uint16_t direction = 0;  // Heading::heading_t
  std::uint16_t penalty = 0;    // move points for entering the reached tile
};

// A hero's route, next step first.
class HeroPath : public std::list<PathStep> {
 public:
  explicit HeroPath(const Heroes& hero);

  // Searches a route to dst no deeper than limit steps (0: any); whether it has steps.
  bool Compute(std::int32_t dst, std::uint16_t limit);
  void Reset();
  void PopFront();
  // Routes around a monster or hero that moved onto the route.
  void Rescan();

  bool isValid() const;
  std::uint16_t GetFrontDirection() const;
  std::uint16_t GetFrontPenalty() const;
  std::int32_t GetLastIndex() const;
  std::int32_t GetDestinationIndex() const;
  std::uint32_t GetTotalPenalty() const;
  // Steps from the front the hero can pay with its move points.
  std::uint16_t GetAllowedSteps() const;
  bool HasBrokenStep() const;
  // A monster or a hero stands on some step but the last.
  bool isBlocked() const;
  // The first reached tile that monsters guard, unless it is a pick-up at the end.
  bool FindGuardedStep(std::int32_t& index) const;

  bool isHide() const { return hide_; }
  void Hide() { hide_ = true; }
  void Show() { hide_ = false; }
  // Saved games restore the destination as stored.
  void SetDestination(std::int32_t index) { destination_ = index; }

  // The ROUTE sprite for a step, from its direction, the next step's and the base penalty of its tile.
  static std::uint16_t GetArrowSprite(std::uint16_t direction, std::uint16_t next_direction, std::uint16_t penalty);

  // The cheapest route from one tile to another for the hero (or none); steps go to the front of route.
  static bool Find(std::list<PathStep>* route, std::int32_t from, std::int32_t to, std::uint16_t limit,
                   const Heroes* hero);

  std::string String() const;

 private:
  const Heroes& hero_;
  std::int32_t destination_;
  bool hide_ = true;
};
