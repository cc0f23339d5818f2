#pragma once

#include <cstdint>
#include <string>

#include "engine/background.h"
#include "engine/geometry.h"

class HeroBase;

// The small HSICONS widgets of the hero dialogs that show a commander's morale, luck, experience and spell points
// and explain them in a message box: with OK on a left click, without buttons while the right button is held.
// An indicator points at its commander and must not outlive it.
class HeroStatBadge {
 public:
  explicit HeroStatBadge(const HeroBase& hero);

  const Rect& GetArea() const { return area_; }
  // Moves the area; unless no_save, keeps the screen under it for the redraws that restore it.
  void SetPos(const Point& pos, bool no_save);

 protected:
  const HeroBase* hero_;
  Rect area_{-1, -1, 0, 0};
  Background background_;
  std::string description_;
};

// Morale or luck: one to three symbols, asked of the commander again at each redraw.
class SymbolBadge : public HeroStatBadge {
 public:
  enum kind_t : std::uint8_t { MORALE, LUCK };

  // "Good Morale", "Neutral Morale" or "Bad Morale"; the same of luck.
  static std::string GetTitle(kind_t kind, std::int8_t value);
  // Asks the commander again and draws one to three symbols over the saved background.
  void Redraw();
  void QueueEventProcessing();

 protected:
  SymbolBadge(const HeroBase& hero, kind_t kind);

 private:
  kind_t kind_;
  std::int8_t value_ = 0;
};

class MoraleBadge : public SymbolBadge {
 public:
  explicit MoraleBadge(const HeroBase& hero) : SymbolBadge(hero, MORALE) {}

  static std::string GetTitle(std::int8_t value) { return SymbolBadge::GetTitle(MORALE, value); }
};

class LuckBadge : public SymbolBadge {
 public:
  explicit LuckBadge(const HeroBase& hero) : SymbolBadge(hero, LUCK) {}

  static std::string GetTitle(std::int8_t value) { return SymbolBadge::GetTitle(LUCK, value); }
};

// The experience of the moment the indicator was made.
class ExperienceBadge : public HeroStatBadge {
 public:
  explicit ExperienceBadge(const HeroBase& hero);

  void Redraw() const;
  void QueueEventProcessing() const;
};

// The spell points of the moment the indicator was made.
class SpellPointsBadge : public HeroStatBadge {
 public:
  explicit SpellPointsBadge(const HeroBase& hero);

  void Redraw() const;
  void QueueEventProcessing() const;
};
