/*
 * Draws the four indicators of a commander and explains them in message boxes. The constructors
 * set each badge's size, SetPos then moves it and saves the screen beneath, and Redraw draws it.
 * Morale and luck share one class driven by a table row, and their Redraw also refreshes the value
 * and text that the click handler shows later, so it must run before events are handled.
 * Experience and spell points have their box text made in the constructor, while the numbers they
 * draw are asked of the commander at each redraw.
 */
#include "dialogs/hero_indicators.h"

#include <cstdlib>
#include <string>

#include "actors/hero_base.h"
#include "actors/heroes.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/luck.h"
#include "rules/morale.h"

namespace {
// clang-format off
constexpr Size     kMoraleLuckSize{35, 26};
constexpr Size     kNumberBadgeSize{39, 36};
constexpr int16_t  kSymbolStep       = 6;
// Room reserved in advance for the texts; a longer one still fits, at the cost of another
// allocation.
constexpr uint16_t kDescriptionSpace = 256;
// Of HSICONS.
constexpr uint16_t kExperienceFrame  = 1;
constexpr uint16_t kSpellPointsFrame = 8;
// The numbers' centre and top inside their badges.
constexpr int16_t  kNumberCentre     = 18;
constexpr int16_t  kExperienceTop    = 23;
constexpr int16_t  kSpellPointsTop   = 21;
// HSICONS frames of the symbols: good, neutral, bad.
struct SymbolFrames { uint16_t good, neutral, bad; };
constexpr SymbolFrames kMoraleFrames{4, 7, 5};
constexpr SymbolFrames kLuckFrames  {2, 6, 3};
// clang-format on

constexpr const char* kSeparator = "\n \n";

// Heroes know their modifiers; any other commander reports its value alone.
int8_t MoraleOf(const HeroBase& hero, std::string* text) {
  // The type test is what makes the cast valid. For any other commander text stays untouched,
  // which the box later shows as "None".
  if (hero.GetType() == HeroBase::TYPE_HEROES) return static_cast<const Heroes&>(hero).GetMoraleWithModifiers(text);
  return hero.GetMorale();
}

int8_t LuckOf(const HeroBase& hero, std::string* text) {
  if (hero.GetType() == HeroBase::TYPE_HEROES) return static_cast<const Heroes&>(hero).GetLuckWithModifiers(text);
  return hero.GetLuck();
}

// What tells a morale badge from a luck badge.
struct SymbolKind {
  // Fills the string with the modifiers and returns the value they add up to in the symbols.
  int8_t (*value)(const HeroBase&, std::string*);
  const char* (*description)(int);
  SymbolFrames frames;
  // The titles are kept untranslated here and translated when GetTitle picks one.
  const char* good;
  const char* neutral;
  const char* bad;
};
// clang-format off
constexpr SymbolKind kSymbolKinds[] = {
    // value     description          frames          titles
    {MoraleOf, Morale::Description, kMoraleFrames, "Good Morale", "Neutral Morale", "Bad Morale"},
    {LuckOf,   Luck::Description,   kLuckFrames,   "Good Luck",   "Neutral Luck",   "Bad Luck"},
};
// clang-format on

std::string DescriptionWithModifiers(const char* description, const std::string& modifiers) {
  std::string text = description;
  text += kSeparator;
  text += _("Current Modifiers:");
  text += kSeparator;
  text += modifiers.empty() ? std::string(_("None")) : modifiers;
  return text;
}

// One to three symbols in a centred row of kSymbolStep steps.
void DrawSymbols(const Rect& area, int8_t value, const SymbolFrames& frames) {
  // The sign picks the picture and the magnitude the number of symbols: -2 draws two bad ones, 0 a
  // single neutral one. Nothing here limits the count, so the value has to come in range.
  const uint16_t frame = value > 0 ? frames.good : value < 0 ? frames.bad : frames.neutral;
  const Sprite& symbol = AGG::GetICN(ICN::HSICONS, frame);
  const int count = value == 0 ? 1 : std::abs(value);
  // The row is one symbol wide plus a step for each further one. In an area 35 wide, a symbol 17
  // wide starts at (35 + 6 - 17 - 6) / 2 = 9 when alone, and at (35 + 6 - 17 - 18) / 2 = 3 when
  // there are three, whose row of 29 leaves 3 on either side.
  int x = area.x + (area.w + kSymbolStep - symbol.GetWidth() - kSymbolStep * count) / 2;
  const int16_t y = int16_t(area.y + (area.h - symbol.GetHeight()) / 2);
  for (int i = 0; i < count; ++i, x += kSymbolStep) Display::Get().Blit(symbol, int16_t(x), y);
}

// A left click asks for OK, a right press shows the box while the button is held.
void ExplainOnClick(const Rect& area, const std::string& header, const std::string& text) {
  LocalEvent& le = LocalEvent::Get();
  if (le.MouseClickLeft(area))
    Dialog::TextMessage(header, text, Font::NORMAL, Answer::OK);
  else if (le.MousePressRight(area))
    Dialog::TextMessage(header, text, Font::NORMAL, Answer::NONE);
}

// Experience and spell points answer a click and a right press alike.
void ExplainOnClickOrPress(const Rect& area, const std::string& header, const std::string& text) {
  // One box serves both buttons, so the right button is asked about again to choose between a box
  // with OK and one without buttons.
  LocalEvent& le = LocalEvent::Get();
  if (le.MouseClickLeft(area) || le.MousePressRight(area))
    Dialog::TextMessage(header, text, Font::NORMAL, le.MousePressRight() ? Answer::NONE : Answer::OK);
}

void DrawNumberBadge(const Rect& area, uint16_t frame, const std::string& number, int16_t top) {
  Display::Get().Blit(AGG::GetICN(ICN::HSICONS, frame), area.x, area.y);
  const TextItem text(number, Font::SMALL);
  // Centred on a fixed column of the badge and not on its width: a number 20 wide starts 8 from
  // the left edge.
  text.Blit(int16_t(area.x + kNumberCentre - text.GetWidth() / 2), int16_t(area.y + top));
}
}  // namespace

// The area has no size yet; the derived constructors set it.
HeroStatBadge::HeroStatBadge(const HeroBase& hero) : hero_(&hero) { description_.reserve(kDescriptionSpace); }

// The save takes in the whole area, so the size must be set by now, and the badge must not have
// been drawn there yet.
void HeroStatBadge::SetPos(const Point& pos, bool no_save) {
  area_.x = pos.x;
  area_.y = pos.y;
  if (!no_save) background_.Save(area_);
}

SymbolBadge::SymbolBadge(const HeroBase& hero, kind_t kind) : HeroStatBadge(hero), kind_(kind) {
  area_.w = kMoraleLuckSize.w;
  area_.h = kMoraleLuckSize.h;
}

// The kind is the index into kSymbolKinds, so the rows there must stay in the order of kind_t.
std::string SymbolBadge::GetTitle(kind_t kind, int8_t value) {
  const SymbolKind& row = kSymbolKinds[kind];
  return _(value > 0 ? row.good : value < 0 ? row.bad : row.neutral);
}

void SymbolBadge::Redraw() {
  const SymbolKind& row = kSymbolKinds[kind_];
  std::string modifiers;
  modifiers.reserve(kDescriptionSpace);
  // This call fills modifiers, so it has to come before the description is put together. Value and
  // text are kept from the same moment, and the box always agrees with the symbols on the screen.
  value_ = row.value(*hero_, &modifiers);
  description_ = DescriptionWithModifiers(row.description(value_), modifiers);
  // Restoring first clears the old row; without it, going from three symbols to one would leave
  // the others standing.
  background_.Restore();
  DrawSymbols(area_, value_, row.frames);
}

// Uses what the last Redraw stored; before the first one the title is the neutral one and the text
// empty.
void SymbolBadge::QueueEventProcessing() { ExplainOnClick(area_, GetTitle(kind_, value_), description_); }

namespace {
// Only heroes gather experience.
uint32_t ExperienceOf(const HeroBase& hero) {
  return hero.GetType() == HeroBase::TYPE_HEROES ? static_cast<const Heroes&>(hero).GetExperience() : 0;
}
}  // namespace

ExperienceBadge::ExperienceBadge(const HeroBase& hero) : HeroStatBadge(hero) {
  area_.w = kNumberBadgeSize.w;
  area_.h = kNumberBadgeSize.h;
  const uint32_t experience = ExperienceOf(hero);
  description_ = _("Current experience %{exp1} Next level %{exp2}.");
  String::Replace(description_, "%{exp1}", std::to_string(experience));
  // The figure for the next level is looked up with the present level, not with one more.
  String::Replace(description_, "%{exp2}",
                  std::to_string(Heroes::ExperienceForLevel(Heroes::LevelForExperience(experience))));
}

void ExperienceBadge::Redraw() const {
  DrawNumberBadge(area_, kExperienceFrame, std::to_string(ExperienceOf(*hero_)), kExperienceTop);
}

void ExperienceBadge::QueueEventProcessing() const {
  std::string header = _("Level %{level}");
  String::Replace(header, "%{level}", int32_t(Heroes::LevelForExperience(ExperienceOf(*hero_))));
  ExplainOnClickOrPress(area_, header, description_);
}

SpellPointsBadge::SpellPointsBadge(const HeroBase& hero) : HeroStatBadge(hero) {
  area_.w = kNumberBadgeSize.w;
  area_.h = kNumberBadgeSize.h;
  description_ =
      _("%{name} currently has %{point} spell points out of a maximum of %{max}. The maximum number of spell points is "
        "10 times your knowledge. It is occasionally possible to have more than your maximum spell points via special "
        "events.");
  String::Replace(description_, "%{name}", hero.GetName());
  String::Replace(description_, "%{point}", int32_t(hero.GetSpellPoints()));
  String::Replace(description_, "%{max}", int32_t(hero.GetMaxSpellPoints()));
}

// The two numbers are drawn as they come, so a hero above the maximum shows for example 25/20.
void SpellPointsBadge::Redraw() const {
  DrawNumberBadge(area_, kSpellPointsFrame,
                  std::to_string(hero_->GetSpellPoints()) + "/" + std::to_string(hero_->GetMaxSpellPoints()),
                  kSpellPointsTop);
}

void SpellPointsBadge::QueueEventProcessing() const { ExplainOnClickOrPress(area_, _("Spell Points"), description_); }
