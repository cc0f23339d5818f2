/*
 * Runs the full-size hero screen from its first drawing to the button that closes it.
 * Heroes::ShowScreen makes a HeroScreen, calls Open once to place the window and draw everything,
 * then Run, which loops over events and returns the answer. Open must come first, since it sets
 * the origin and the areas that Run tests the mouse against. Changes of army, bag and formation go
 * straight to the hero, while previous, next and dismiss are only reported to the caller. The
 * HeroScreenText functions at the end build the help and status texts from the same table of
 * primary skills that the screen draws.
 */
#include "dialogs/hero_screen.h"

#include <array>
#include <string>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "dialogs/hero_dialog_parts.h"
#include "dialogs/hero_indicators.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/sprite_cursor.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/answer.h"
#include "gui/artifact_strip.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "gui/skill_icon_bar.h"
#include "gui/text.h"
#include "gui/text_overlay.h"
#include "gui/troop_strip.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/skill.h"
#include "world/world.h"

namespace {
// clang-format off
// Positions from the corner of the 640 x 480 inner area.
constexpr Size    kInner{640, 480};
// Distance from the window's corner to the inner area, taken off when the window is centred.
constexpr int16_t kBorder          = 16;
constexpr int16_t kTitleCentre     = 320;
constexpr int16_t kTitleTop        = 1;
constexpr int16_t kSkillLabelTop   = 34;
constexpr int16_t kSkillValueTop   = 104;
constexpr int16_t kSkillAreaTop    = 30;
constexpr Size    kSkillArea{80, 92};
constexpr Point   kPortrait        {49, 31};
constexpr Point   kMorale          {514, 35};
constexpr Point   kLuck            {552, 35};
constexpr Point   kSpreadButton    {515, 63};
constexpr Point   kGroupedButton   {552, 63};
// Each marker place is one pixel up and left of its button, so moving a button means moving its
// marker too.
constexpr Point   kMarkerSpread    {514, 62};
constexpr Point   kMarkerGrouped   {551, 62};
constexpr Point   kExperience      {514, 85};
constexpr Point   kSpellPoints     {549, 87};
constexpr Point   kCrest           {49, 130};
constexpr Point   kArmy            {156, 130};
constexpr Point   kSkills          {3, 233};
constexpr Point   kArtifacts       {51, 308};
constexpr Point   kStatusBar       {22, 460};
constexpr int16_t kStatusMiddle    = 11;  // below the bar's top
constexpr Point   kPrevButton      {1, 460};
constexpr Point   kNextButton      {617, 460};
constexpr Point   kDismissButton   {5, 318};
constexpr Point   kExitButton      {603, 318};
constexpr uint8_t kArmyGap         = 6;
constexpr uint8_t kSkillGap        = 5;
constexpr uint8_t kArtifactGap     = 15;

// Frames of HSICONS, HSBTNS, STRIP, ARTIFACT and NGEXTRA.
constexpr uint16_t kSpreadFrame    = 9;
constexpr uint16_t kGroupedFrame   = 10;
constexpr uint16_t kMarkerFrame    = 11;
constexpr uint16_t kStatusBarFrame = 8;
constexpr uint16_t kDismissUp = 0, kDismissDown = 1, kExitUp = 2, kExitDown = 3;
constexpr uint16_t kPrevUp = 4, kPrevDown = 5, kNextUp = 6, kNextDown = 7;
constexpr uint16_t kArmySlotFrame  = 2;
constexpr uint16_t kArmySelectFrame = 1;
constexpr uint16_t kArtifactSlotFrame = 0;
constexpr uint16_t kArtifactSelectFrame = 62;

// The four primary skills left to right, with the hero's value and modifiers of each.
struct PrimaryRow {
  // Looked up by value in the text functions, so the order of the rows matters only for the
  // drawing.
  Skill::Primary::skill_t skill;
  int16_t centre;
  const char* label;
  const char* status;
  const char* help;
  // Pointers to member functions let one loop handle all four skills; the second kind also writes
  // the modifiers as text.
  uint8_t (Heroes::*value)() const;
  uint8_t (Heroes::*with_modifiers)(std::string*) const;
};
// Neighbouring centres are 88 apart and a skill's area is 80 wide, so the areas do not overlap:
// the first runs from 156 up to 236, the second starts at 244. The texts are translated only when
// they are used.
constexpr PrimaryRow kPrimaryRows[] = {
    // skill                   centre label           status                     help
    //  value                  with modifiers
    {Skill::Primary::ATTACK,    196, "Attack Skill",  "View Attack Skill Info",  "Your attack skill is a bonus added to each creature's attack skill.",
     &Heroes::GetAttack,    &Heroes::GetAttackWithModifiers},
    {Skill::Primary::DEFENSE,   284, "Defense Skill", "View Defense Skill Info", "Your defense skill is a bonus added to each creature's defense skill.",
     &Heroes::GetDefense,   &Heroes::GetDefenseWithModifiers},
    {Skill::Primary::POWER,     372, "Spell Power",   "View Spell Power Info",   "Your spell power determines the length or power of a spell.",
     &Heroes::GetPower,     &Heroes::GetPowerWithModifiers},
    {Skill::Primary::KNOWLEDGE, 460, "Knowledge",     "View Knowledge Info",     "Your knowledge determines how many spell points your hero may have. Under normal cirumstances, a hero is limited to 10 spell points per level of knowledge.",
     &Heroes::GetKnowledge, &Heroes::GetKnowledgeWithModifiers},
};
// clang-format on

constexpr const char* kSeparator = "\n \n";
constexpr const char* kSpreadHelp =
    "'Spread' combat formation spreads your armies from the top to the bottom of the battlefield, with at least one "
    "empty space between each army.";
constexpr const char* kGroupedHelp =
    "'Grouped' combat formation bunches your army together in the center of your side of the battlefield.";

void DrawCentred(const std::string& text, Font::font_t font, int16_t centre, int16_t y) {
  TextItem(text, font).BlitCentred(centre, y);
}

// Turns an offset in the inner area into a place on the display. Without a width and height the
// result serves as a plain point.
Rect At(const Point& origin, const Point& offset, uint16_t w = 0, uint16_t h = 0) {
  return Rect(int16_t(origin.x + offset.x), int16_t(origin.y + offset.y), w, h);
}

// The size is read from the sprite, so the area for the mouse matches the picture drawn there.
Rect SpriteArea(const Point& origin, const Point& offset, ICN::icn_t icn, uint16_t frame) {
  const Sprite& sprite = AGG::GetICN(icn, frame);
  return At(origin, offset, sprite.GetWidth(), sprite.GetHeight());
}

// The full-size hero screen; the hero's army, bag and formation change in place.
class HeroScreen {
 public:
  // Only the badges and the artifact strip take the hero here. The rest starts out empty and is
  // filled in by Open, because its positions depend on the window.
  HeroScreen(Heroes& hero, bool read_only) : hero_(hero), read_only_(read_only), badges_(hero), artifacts_(&hero) {}

  void Open(bool fade);
  Answer::answer_t Run();

 private:
  void DrawStatic();
  void SetUpStrips();
  void SetUpButtons();
  void QueueLeftClicks();
  void QueueRightPresses() const;
  void MoveMarker(uint8_t format);
  std::string StatusText() const;

  // A reference, so the hero must outlive the screen.
  Heroes& hero_;
  const bool read_only_;
  BorderedWindow window_;
  // Corner of the inner area on the display, from which all the positions above are measured.
  Point origin_;
  // Filled by DrawStatic together with the areas and not renewed while the screen runs; both are
  // indexed like kPrimaryRows.
  std::array<std::string, std::size(kPrimaryRows)> help_;
  std::array<Rect, std::size(kPrimaryRows)> skill_areas_;
  HeroDialogParts::Badges badges_;
  Rect spread_area_;
  Rect grouped_area_;
  SpriteCursor marker_;
  TroopStrip army_;
  SkillIconBar skills_;
  ArtifactStrip artifacts_;
  CenteredTextOverlay status_;
  SpriteButton prev_;
  SpriteButton next_;
  SpriteButton dismiss_;
  SpriteButton exit_;
};

void HeroScreen::Open(bool fade) {
  HeroDialogParts::OpenUnderPointer([this, fade] {
    const Display& display = Display::Get();
    // Centres the inner area and steps back by the border. On an 800 x 600 display the window goes
    // to 64, 44; at exactly 640 x 480 it goes to -16, -16, which puts the border off the display
    // and leaves the inner area filling it.
    window_.Place(int16_t((display.GetWidth() - kInner.w) / 2 - kBorder),
                  int16_t((display.GetHeight() - kInner.h) / 2 - kBorder), kInner.w, kInner.h);
    window_.DrawStandardFrame();
    origin_ = Point(window_.GetInnerArea().x, window_.GetInnerArea().y);
    if (fade && Settings::Get().ExtGameUseFade()) Display::Get().Fade(0);

    // The static part paints the whole inner area, so it has to come before the strips and
    // buttons, which it would otherwise cover.
    DrawStatic();
    SetUpStrips();
    SetUpButtons();
  });
}

void HeroScreen::DrawStatic() {
  Display& display = Display::Get();
  display.FillRect(display.MapRGB(0, 0, 0), At(origin_, Point(0, 0), kInner.w, kInner.h));
  display.Blit(AGG::GetICN(ICN::HEROBKG, 0), origin_);
  display.Blit(AGG::GetICN(Settings::Get().ExtGameEvilInterface() ? ICN::HEROEXTE : ICN::HEROEXTG, 0), origin_);
  display.Blit(hero_.GetLargePortrait(), At(origin_, kPortrait));

  DrawCentred(HeroDialogParts::Title(hero_), Font::NORMAL, int16_t(origin_.x + kTitleCentre),
              int16_t(origin_.y + kTitleTop));

  for (size_t i = 0; i < std::size(kPrimaryRows); ++i) {
    const PrimaryRow& row = kPrimaryRows[i];
    const int16_t centre = int16_t(origin_.x + row.centre);
    DrawCentred(_(row.label), Font::SMALL, centre, int16_t(origin_.y + kSkillLabelTop));
    // Calls the hero's getter through the member pointer of the row.
    DrawCentred(std::to_string((hero_.*row.value)()), Font::NORMAL, centre, int16_t(origin_.y + kSkillValueTop));
    skill_areas_[i] =
        Rect(int16_t(centre - kSkillArea.w / 2), int16_t(origin_.y + kSkillAreaTop), kSkillArea.w, kSkillArea.h);
    help_[i] = HeroScreenText::PrimarySkillHelp(hero_, row.skill);
  }

  spread_area_ = SpriteArea(origin_, kSpreadButton, ICN::HSICONS, kSpreadFrame);
  grouped_area_ = SpriteArea(origin_, kGroupedButton, ICN::HSICONS, kGroupedFrame);
  display.Blit(AGG::GetICN(ICN::HSICONS, kSpreadFrame), spread_area_.x, spread_area_.y);
  display.Blit(AGG::GetICN(ICN::HSICONS, kGroupedFrame), grouped_area_.x, grouped_area_.y);
  // Must follow the background pictures, since the badges save what lies under them as they are
  // placed.
  badges_.Place({At(origin_, kMorale), At(origin_, kLuck), At(origin_, kExperience), At(origin_, kSpellPoints)});

  // A hero whose colour is 0 gets the crest of the kingdom whose turn it is.
  const uint32_t color = hero_.GetColor() != 0 ? hero_.GetColor() : world.GetCurrentKingdom().GetColor();
  display.Blit(AGG::GetICN(ICN::CREST, Color::GetIndex(color)), At(origin_, kCrest));

  // Shown after the two formation buttons, so that it lies on top of them, and started on the
  // formation the army already has.
  marker_.SetSprite(AGG::GetICN(ICN::HSICONS, kMarkerFrame));
  const bool spread = hero_.GetArmy().GetCombatFormat() == Army::FORMAT_SPREAD;
  marker_.Show(At(origin_, spread ? kMarkerSpread : kMarkerGrouped));

  const Sprite& bar = AGG::GetICN(ICN::HSBTNS, kStatusBarFrame);
  const Rect bar_area = At(origin_, kStatusBar);
  display.Blit(bar, bar_area.x, bar_area.y);
  // Only the centre is fixed here; the text itself is set at each pass of Run.
  status_.SetCenter(int16_t(bar_area.x + bar.GetWidth() / 2), int16_t(bar_area.y + kStatusMiddle));
}

void HeroScreen::SetUpStrips() {
  // The look holds references to the sprites and lives just for this call.
  HeroDialogParts::ArrangeArmy(
      army_, hero_.GetArmy(),
      {kArmyGap, AGG::GetICN(ICN::STRIP, kArmySlotFrame), AGG::GetICN(ICN::STRIP, kArmySelectFrame), false},
      At(origin_, kArmy));
  // The restrictions are set before the first drawing. A read-only screen still has working
  // strips, and the castle is passed on only when the hero stands in one.
  if (read_only_) army_.SetReadOnly();
  if (Castle* castle = hero_.inCastle()) army_.SetUpgradeCastle(castle);
  army_.Redraw(Display::Get());

  skills_.SetSkills(hero_.GetSecondarySkills());
  skills_.SetInterval(kSkillGap);
  skills_.SetPos(int16_t(origin_.x + kSkills.x), int16_t(origin_.y + kSkills.y));
  skills_.Redraw();

  HeroDialogParts::ArrangeArtifacts(artifacts_,
                                    {kArtifactGap, AGG::GetICN(ICN::ARTIFACT, kArtifactSlotFrame),
                                     AGG::GetICN(ICN::NGEXTRA, kArtifactSelectFrame), false},
                                    At(origin_, kArtifacts));
  // The strip got its hero in the constructor of the screen, so only its look and place were
  // missing.
  if (read_only_) artifacts_.SetReadOnly();
  artifacts_.Redraw(Display::Get());
}

void HeroScreen::SetUpButtons() {
  // The buttons are made anew here because the origin is known only once the window is placed.
  prev_ = SpriteButton(At(origin_, kPrevButton), ICN::HSBTNS, kPrevUp, kPrevDown);
  next_ = SpriteButton(At(origin_, kNextButton), ICN::HSBTNS, kNextUp, kNextDown);
  dismiss_ = SpriteButton(At(origin_, kDismissButton), ICN::HSBTNS, kDismissUp, kDismissDown);
  exit_ = SpriteButton(At(origin_, kExitButton), ICN::HSBTNS, kExitUp, kExitDown);

  // Before the drawing, so that a refused button is drawn as such from the start.
  HeroDialogParts::SetButtonStates(hero_, read_only_, dismiss_, prev_, next_);
  for (const SpriteButton* button : {&prev_, &next_, &dismiss_, &exit_}) button->Redraw();
}

// The cursor is hidden while the marker moves, as the pointer is on the button being clicked. The
// army keeps the chosen format; the screen holds no copy and reads it again at the next click.
void HeroScreen::MoveMarker(uint8_t format) {
  Cursor::Get().Hide();
  marker_.Move(At(origin_, format == Army::FORMAT_SPREAD ? kMarkerSpread : kMarkerGrouped));
  Cursor::Get().Show();
  Display::Get().Flip();
  hero_.GetArmy().SetCombatFormat(format);
}

void HeroScreen::QueueLeftClicks() {
  LocalEvent& le = LocalEvent::Get();
  for (size_t i = 0; i < std::size(kPrimaryRows); ++i) {
    // Returning at once means a pass opens at most one of these boxes.
    if (le.MouseClickLeft(skill_areas_[i])) {
      Dialog::TextMessage(_(kPrimaryRows[i].label), help_[i], Font::NORMAL, Answer::OK);
      return;
    }
  }
  // The explanations above work for everyone, but the formation changes the army and is refused
  // when read-only.
  if (read_only_) return;
  // Only the formation not in force reacts, so a click on the marked button does nothing.
  const bool spread = hero_.GetArmy().GetCombatFormat() == Army::FORMAT_SPREAD;
  if (!spread && le.MouseClickLeft(spread_area_))
    MoveMarker(Army::FORMAT_SPREAD);
  else if (spread && le.MouseClickLeft(grouped_area_))
    MoveMarker(Army::FORMAT_GROUPED);
}

// Changes nothing, so unlike the left clicks it has no test for read-only, and the formation
// buttons can be explained there too.
void HeroScreen::QueueRightPresses() const {
  LocalEvent& le = LocalEvent::Get();
  for (size_t i = 0; i < std::size(kPrimaryRows); ++i) {
    if (le.MousePressRight(skill_areas_[i])) {
      Dialog::TextMessage(_(kPrimaryRows[i].label), help_[i], Font::NORMAL, Answer::NONE);
      return;
    }
  }
  if (le.MousePressRight(spread_area_))
    Dialog::TextMessage(_("Spread Formation"), _(kSpreadHelp), Font::NORMAL, Answer::NONE);
  else if (le.MousePressRight(grouped_area_))
    Dialog::TextMessage(_("Grouped Formation"), _(kGroupedHelp), Font::NORMAL, Answer::NONE);
}

// The first match wins: primary skills, then the fixed areas, an artifact, a secondary skill, an
// army slot, and at last the general text. An empty artifact or skill slot gives no text of its
// own and falls through to the later tests.
std::string HeroScreen::StatusText() const {
  LocalEvent& le = LocalEvent::Get();
  for (size_t i = 0; i < std::size(kPrimaryRows); ++i)
    if (le.MouseCursor(skill_areas_[i])) return _(kPrimaryRows[i].status);

  // clang-format off
  const std::pair<const Rect*, const char*> areas[] = {
      {&badges_.morale.GetArea(),       "View Morale Info"},
      {&badges_.luck.GetArea(),         "View Luck Info"},
      {&badges_.experience.GetArea(),   "View Experience Info"},
      {&badges_.spell_points.GetArea(), "View Spell Points Info"},
      {&spread_area_,            "Set army combat formation to 'Spread'"},
      {&grouped_area_,           "Set army combat formation to 'Grouped'"},
      {&exit_.GetArea(),         "Exit hero"},
      {&dismiss_.GetArea(),      "Dismiss hero"},
      {&prev_.GetArea(),         "Show prev heroes"},
      {&next_.GetArea(),         "Show next heroes"},
  };
  // clang-format on
  for (const auto& [area, text] : areas)
    if (le.MouseCursor(*area)) return _(text);

  const Point& mouse = le.GetMouseCursor();
  const int8_t artifact_slot = artifacts_.GetSlotAt(mouse);
  // The strip answers with a negative slot when the mouse is on none. The size is checked before
  // the entry is read, as a slot number need not have an entry in the bag.
  if (artifact_slot >= 0 && size_t(artifact_slot) < hero_.GetArtifactBag().size() &&
      hero_.GetArtifactBag()[size_t(artifact_slot)].isValid()) {
    std::string text = _("View %{art} Info");
    String::Replace(text, "%{art}", hero_.GetArtifactBag()[size_t(artifact_slot)].GetName());
    return text;
  }
  if (le.MouseCursor(skills_.GetArea())) {
    const uint8_t index = skills_.GetIndex(mouse);
    const SecondarySkillList& list = hero_.GetSecondarySkills();
    // Same guard as for the artifacts: the index must lie inside the list before the skill is
    // looked at.
    if (index < list.size() && list[index].isValid()) {
      std::string text = _("View %{skill} Info");
      String::Replace(text, "%{skill}", list[index].GetName());
      return text;
    }
  }
  const int8_t army_slot = army_.GetSlotAt(mouse);
  if (army_slot >= 0) return HeroScreenText::ArmySlotStatus(hero_.GetArmy(), army_.GetSelected(), uint8_t(army_slot));
  return _("Hero Screen");
}

Answer::answer_t HeroScreen::Run() {
  LocalEvent& le = LocalEvent::Get();
  // The army or the bag of the last pass may have changed morale and luck.
  bool redraw_badges = false;
  // When the event loop ends without a button, the answer is Answer::NONE. A change found in one
  // pass is drawn at the start of the next.
  while (le.HandleEvents()) {
    if (redraw_badges) badges_.RedrawMoraleAndLuck();
    // The buttons come first, so a pass that closes the screen touches neither the strips nor the
    // status line.
    if (const Answer::answer_t answer = HeroDialogParts::QueueButtons(hero_, exit_, dismiss_, prev_, next_);
        answer != Answer::NONE)
      return answer;

    // The strip handles events only while the mouse is over it, and asks for new badges only when
    // it reports something done.
    redraw_badges = le.MouseCursor(army_.GetArea()) && army_.QueueEventProcessing(nullptr);
    // Here the result is not looked at: the badges are redrawn after every pass with the mouse
    // over the bag.
    if (le.MouseCursor(artifacts_.GetArea())) {
      artifacts_.QueueEventProcessing();
      redraw_badges = true;
    }

    badges_.QueueEvents();
    QueueLeftClicks();
    if (le.MouseCursor(skills_.GetArea())) skills_.QueueEventProcessing();
    QueueRightPresses();
    // Comes last, so the text already reflects a troop selected or moved in this pass.
    status_.SetText(StatusText());
  }
  return Answer::NONE;
}
}  // namespace

namespace HeroScreenText {
// The getter is called for the modifiers it writes and its number is dropped. Without modifiers
// the plain help stands alone, with no heading under it. A skill that is not in the table gives an
// empty string.
std::string PrimarySkillHelp(const Heroes& hero, uint8_t skill) {
  for (const PrimaryRow& row : kPrimaryRows) {
    if (row.skill != skill) continue;
    std::string modifiers;
    (hero.*row.with_modifiers)(&modifiers);
    std::string text = _(row.help);
    if (!modifiers.empty()) {
      text += kSeparator;
      text += _("Current Modifiers:");
      text += kSeparator;
      text += modifiers;
    }
    return text;
  }
  return {};
}

// Needs no hero, so it also serves where only the skill is known; empty for an unknown skill, as
// is the plain help below.
std::string PrimarySkillLabel(uint8_t skill) {
  for (const PrimaryRow& row : kPrimaryRows)
    if (row.skill == skill) return _(row.label);
  return {};
}

std::string PrimarySkillPlainHelp(uint8_t skill) {
  for (const PrimaryRow& row : kPrimaryRows)
    if (row.skill == skill) return _(row.help);
  return {};
}

// Describes what a click on the hovered slot would do. A negative selected means that no troop is
// chosen yet; slot must be a real one, since its troop is fetched before anything is tested.
std::string ArmySlotStatus(const Army& army, int8_t selected, uint8_t slot) {
  const Army::Troop& hovered = army.GetTroop(slot);
  if (selected < 0) {
    if (!hovered.isValid()) return _("Empty");
    std::string text = _("Select %{monster}");
    String::Replace(text, "%{monster}", hovered.GetName());
    return text;
  }
  const Army::Troop& chosen = army.GetTroop(uint8_t(selected));
  std::string text;
  // The chosen slot itself is tested first; otherwise its troop would be compared with itself and
  // offered for combining.
  if (selected == int8_t(slot)) {
    text = _("View %{monster}");
    String::Replace(text, "%{monster}", hovered.GetName());
  } else if (hovered.isValid() && chosen.isValid()) {
    // With archers chosen, hovering over other archers offers to combine them, while hovering over
    // peasants gives "Exchange Archers with Peasants": monster2 is the chosen troop and monster1
    // the hovered one.
    if (hovered.GetID() == chosen.GetID()) {
      text = _("Combine %{monster1} armies");
    } else {
      text = _("Exchange %{monster2} with %{monster1}");
      String::Replace(text, "%{monster2}", chosen.GetName());
    }
    // Both texts above contain monster1, so it is filled in once for the two.
    String::Replace(text, "%{monster1}", hovered.GetName());
  } else {
    // Reached for an empty slot, so the text names the chosen troop, the one that would move.
    text = _("Move and right click Redistribute %{monster}");
    String::Replace(text, "%{monster}", chosen.GetName());
  }
  return text;
}
}  // namespace HeroScreenText

// The compact screen takes over on a small display and is not told about the fade. Otherwise the
// screen lives just for this call, and the caller acts on the answer.
Answer::answer_t Heroes::ShowScreen(bool read_only, bool fade) {
  if (Settings::Get().SmallScreen()) return ShowScreenCompact(read_only);
  HeroScreen screen(*this, read_only);
  screen.Open(fade);
  return screen.Run();
}
