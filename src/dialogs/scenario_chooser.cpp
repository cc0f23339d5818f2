/*
 * Builds and runs the modal map chooser, along with the size filter bar and the map rows it uses.
 * The bar owns the maps, grouped once by width; a filter click or key hands one of its vectors to
 * the list box, which draws the rows and the current map's details. The dialog polls events,
 * passes them to the bar and then to the list, and returns a copy of the current map or none.
 * Hiding the cursor is how these parts signal that the screen must be drawn again.
 */
#include "dialogs/scenario_chooser.h"

#include <SDL_keysym.h>

#include <array>
#include <string>

#include "config/settings.h"
#include "engine/background.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "rules/difficulty.h"

namespace {
// clang-format off
// Frames of REQUESTS.
constexpr uint16_t kPlayersIcon = 19;  // + the number of kingdoms
constexpr uint16_t kSizeIcon    = 26;  // + 0..3 for the four sizes; 30 for any other width
constexpr uint16_t kOtherSize   = 30;
constexpr uint16_t kVictoryIcon = 30;  // + the victory code
constexpr uint16_t kLossIcon    = 36;  // + the loss code

// Offsets from the dialog's corner.
constexpr Point    kOk{140, 410};
constexpr Point    kPageUp{327, 55};
constexpr Point    kPageDown{327, 217};
constexpr Rect     kTrack{330, 73, 12, 141};
constexpr Rect     kItems{55, 55, 270, 175};
constexpr uint8_t  kRows = 9;

// The order is relied on: SizeIconFrame adds the index to the first size frame, the bar pairs
// sized_[i] with entry i, and the entry that keeps all maps has to stay last.
constexpr std::array<MapSizeFilter, 5> kFilters{{
  { 36, { 37, 22},  9, SDLK_s, "Small Maps",       "View only maps of size small (36x36)."},
  { 72, { 99, 22}, 11, SDLK_m, "Medium Maps",      "View only maps of size medium (72x72)."},
  {108, {161, 22}, 13, SDLK_l, "Large Maps",       "View only maps of size large (108x108)."},
  {144, {223, 22}, 15, SDLK_x, "Extra Large Maps", "View only maps of size extra large (144x144)."},
  {  0, {285, 22}, 17, SDLK_a, "All Maps",         "View all maps, regardless of size."},
}};
// Index of the entry with width 0; only the entries before it are compared by width.
constexpr size_t kAllMaps = 4;

// The four columns span the same heights as kItems, 55 to 230, so a press inside one is level with
// a visible row. Players and size overlap at x 62 to 64, where ShowHelp tests players first.
constexpr Rect kPlayersColumn{ 45, 55, 20, 175};
constexpr Rect kSizeColumn   { 62, 55, 20, 175};
constexpr Rect kVictoryColumn{267, 55, 20, 175};
constexpr Rect kLossColumn   {287, 55, 20, 175};
// The areas from here on describe the current map, not the row under the pointer.
constexpr Rect kCurrentPlayers{ 66, 264,  18, 18};
constexpr Rect kCurrentSize   { 85, 264,  18, 18};
constexpr Rect kCurrentName   {107, 264, 166, 18};
constexpr Rect kCurrentVictory{277, 264,  18, 18};
constexpr Rect kCurrentLoss   {295, 264,  18, 18};
constexpr Rect kDifficultyArea{220, 292, 114, 20};
constexpr Rect kDescription   { 42, 316, 292, 90};
constexpr int16_t kRowNameX       = 54;   // from a row's corner
constexpr int16_t kRowConditionsX = 224;
// Kept free between a name and the victory icon: a name may take 224 - 54 - 6 = 164 pixels.
constexpr int16_t kRowGap         = 6;

// Indexed by the map's victory code, 0 to 5, so the order of the texts is fixed.
constexpr std::array<const char*, 6> kVictoryTexts{
  "Defeat all enemy heroes and towns.", "Capture a specific town.", "Defeat a specific hero.",
  "Find a specific artifact.", "Your side defeats the opposing side.", "Accumulate a large amount of gold."};
// Indexed by the loss code, 0 to 3, in the same way.
constexpr std::array<const char*, 4> kLossTexts{
  "Lose all your heroes and towns.", "Lose a specific town.", "Lose a specific hero.",
  "Run out of time. Fail to win by a certain point."};
// clang-format on

uint16_t SizeIconFrame(uint16_t width) {
  // The index doubles as the frame offset: width 108 is entry 2 and gives frame 26 + 2 = 28.
  for (size_t i = 0; i < kAllMaps; ++i)
    if (kFilters[i].width == width) return uint16_t(kSizeIcon + i);
  return kOtherSize;
}
}  // namespace

std::span<const MapSizeFilter> MapSizeFilters() { return kFilters; }

// Copies each map into the vector of its width, keeping the given order. A map of any other width
// stays only in all_, so the sized vectors together may hold fewer maps than the last filter
// shows.
MapSizeFilterBar::MapSizeFilterBar(std::vector<Maps::FileInfo> maps) : all_(std::move(maps)) {
  for (std::size_t i = 0; i < sized_.size(); ++i)
    for (const Maps::FileInfo& map : all_)
      if (map.size_w == kFilters[i].width) sized_[i].push_back(map);
}

void MapSizeFilterBar::Place(const Point& origin, std::span<const Point, kCount> places) {
  for (std::size_t i = 0; i < kCount; ++i) {
    buttons_[i] = SpriteButton(origin + places[i], ICN::REQUESTS, kFilters[i].frame, uint16_t(kFilters[i].frame + 1));
    // The constructor has already filled the vectors. QueueEventProcessing skips disabled buttons,
    // so neither a click nor a key can switch to a filter that was empty here.
    if (Content(i).empty()) buttons_[i].Disable();
  }
}

void MapSizeFilterBar::Redraw() const {
  for (const SpriteButton& button : buttons_) button.Redraw();
}

// The reference leads into the bar, so the bar must outlive a list that shows it. Index 4 has to
// go to all_, since sized_ holds just 0 to 3.
std::vector<Maps::FileInfo>& MapSizeFilterBar::Content(std::size_t filter) {
  return filter == kAllMaps ? all_ : sized_[filter];
}

void MapSizeFilterBar::QueueEventProcessing(ScenarioListBox& list) {
  LocalEvent& le = LocalEvent::Get();
  // All looks are updated before the loop below, which returns at the first filter hit.
  for (SpriteButton& button : buttons_) FollowLeftPress(button);
  for (std::size_t i = 0; i < kCount; ++i) {
    if (buttons_[i].isDisabled()) continue;
    if (le.MouseClickLeft(buttons_[i].GetArea()) || le.KeyPress(kFilters[i].key)) {
      // The hidden cursor makes the caller's loop draw the list again; Run skips the redraw while
      // the cursor is visible.
      Cursor::Get().Hide();
      list.SetContent(Content(i));
      return;
    }
  }
}

namespace {
const Sprite& Requests(uint16_t frame) { return AGG::GetICN(ICN::REQUESTS, frame); }

// Turns a rectangle relative to the dialog's corner into screen coordinates.
Rect Offset(const Point& origin, const Rect& rect) { return Rect(origin + Point(rect.x, rect.y), rect.w, rect.h); }

// Both texts are translated here, so the tables can hold plain constants.
void Help(const char* header, const char* text) { Dialog::TextMessage(_(header), _(text), Font::NORMAL, 0); }

// The players and size icons at (x, y), the name, then the victory and loss icons.
void DrawIcons(const Maps::FileInfo& map, int16_t x, int16_t y) {
  Display& display = Display::Get();
  // Three kingdoms give frame 19 + 3 = 22; counts up to 6 stay below the size icons at 26.
  const Sprite& players = Requests(uint16_t(kPlayersIcon + Color::Count(map.kingdom_colors)));
  display.Blit(players, x, y);
  display.Blit(Requests(SizeIconFrame(map.size_w)), int16_t(x + players.GetWidth() + 2), y);
}

void DrawConditions(const Maps::FileInfo& map, int16_t x, int16_t y, int16_t gap) {
  Display& display = Display::Get();
  const Sprite& victory = Requests(uint16_t(kVictoryIcon + map.conditions_wins));
  display.Blit(victory, x, y);
  display.Blit(Requests(uint16_t(kLossIcon + map.conditions_loss)), int16_t(x + gap + victory.GetWidth()), y);
}
}  // namespace

void PopupVictoryConditionText(const Maps::FileInfo& map) {
  if (map.conditions_wins < kVictoryTexts.size()) Help("Victory Condition", kVictoryTexts[map.conditions_wins]);
}

void PopupLossConditionText(const Maps::FileInfo& map) {
  if (map.conditions_loss < kLossTexts.size()) Help("Loss Condition", kLossTexts[map.conditions_loss]);
}

void ScenarioListBox::RedrawItem(const Maps::FileInfo& map, int16_t x, int16_t y, bool current) {
  // Full-size rows move 10 pixels left and 2 down before anything is drawn, so icons, name and
  // conditions keep the same distances on both layouts.
  if (!Settings::Get().SmallScreen()) {
    x = int16_t(x - 10);
    y = int16_t(y + 2);
  }
  DrawIcons(map, x, y);
  // A name from the map file, longer once translated, stops short of the conditions.
  const Font::font_t font = current ? Font::YELLOW_NORMAL : Font::NORMAL;
  const std::string name(Font::FitHead(map.name, font, kRowConditionsX - kRowNameX - kRowGap));
  TextItem(name, font).Blit(int16_t(x + kRowNameX), int16_t(y + 2));
  DrawConditions(map, int16_t(x + kRowConditionsX), y, 2);
}

// On full-size screens this paints the whole dialog background, so the buttons must be drawn again
// after it.
void ScenarioListBox::RedrawBackground(const Point& origin) {
  Display& display = Display::Get();
  // Small screens get only the patches behind the list, without the current map's details.
  if (Settings::Get().SmallScreen()) {
    display.Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(17, 37, 266, 156), origin + Point(15, 35));
    display.Blit(AGG::GetICN(ICN::REQSBKG, 0), Rect(325, 70, 16, 100), origin + Point(283, 55));
    display.Blit(AGG::GetICN(ICN::REQSBKG, 0), Rect(325, 167, 16, 50), origin + Point(283, 125));
    return;
  }
  display.Blit(AGG::GetICN(ICN::REQSBKG, 0), origin);
  const Maps::FileInfo* map = GetCurrent();
  if (!map) return;
  DrawIcons(*map, int16_t(origin.x + 65), int16_t(origin.y + 265));
  const TextItem name(std::string(Font::FitHead(map->name, Font::NORMAL, kCurrentName.w)), Font::NORMAL);
  // Centred on x 190, the middle of kCurrentName (107 + 166 / 2); fitting the name to 166 pixels
  // keeps it within that box.
  name.Blit(int16_t(origin.x + 190 - name.GetWidth() / 2), int16_t(origin.y + 265));
  DrawConditions(*map, int16_t(origin.x + 275), int16_t(origin.y + 265), 2);
  TextItem(_("Maps Difficulty:"), Font::NORMAL).Blit(int16_t(origin.x + 70), int16_t(origin.y + 290));
  const TextItem difficulty(_(Difficulty::String(map->difficulty)), Font::NORMAL);
  difficulty.Blit(int16_t(origin.x + 275 - difficulty.GetWidth() / 2), int16_t(origin.y + 290));
  TextBlock(map->description, Font::NORMAL, 290).Blit(int16_t(origin.x + 45), int16_t(origin.y + 320));
}

const Maps::FileInfo* ScenarioListBox::MapAtRow(int16_t y) const {
  if (!content_) return nullptr;
  // A y above the area counts as the first row instead of giving a negative index.
  const int row = std::max(0, int(kRows) * (y - area_.y) / int(kItems.h));
  const size_t index = top_ + size_t(row);
  return index < content_->size() ? &(*content_)[index] : nullptr;
}

namespace {
class ScenarioChooserDialog {
 public:
  explicit ScenarioChooserDialog(const std::vector<Maps::FileInfo>& maps) : filters_(maps), list_(Origin()) {
    const Sprite& back = AGG::GetICN(ICN::REQSBKG, 0);
    // Must come before list_.Redraw() below paints over these pixels, which the destructor puts
    // back.
    under_.Save(origin_.x, origin_.y, back.GetWidth(), back.GetHeight());

    ok_ = SpriteButton(origin_ + kOk, ICN::REQUESTS, 1, 2);
    std::array<Point, MapSizeFilterBar::kCount> places;
    for (size_t i = 0; i < places.size(); ++i) places[i] = kFilters[i].pos;
    filters_.Place(origin_, places);
    list_.SetPageUpButton(ICN::REQUESTS, 5, 6, origin_ + kPageUp);
    list_.SetPageDownButton(ICN::REQUESTS, 7, 8, origin_ + kPageDown);
    list_.SetSplitter(AGG::GetICN(ICN::ESCROLL, 3), Offset(origin_, kTrack));
    list_.SetItemArea(Offset(origin_, kItems));
    list_.SetRowsPerPage(kRows);
    list_.SetHotKeys(true);
    list_.SetContent(filters_.All());
    list_.Redraw();
  }
  ~ScenarioChooserDialog() {
    // The pointer is hidden first, so it is not on the screen while the pixels around it are
    // replaced.
    Cursor::Get().Hide();
    under_.Restore();
  }
  ScenarioChooserDialog(const ScenarioChooserDialog&) = delete;
  ScenarioChooserDialog& operator=(const ScenarioChooserDialog&) = delete;

  std::optional<Maps::FileInfo> Run() {
    LocalEvent& le = LocalEvent::Get();
    ShowButtons();
    while (le.HandleEvents()) {
      FollowLeftPress(ok_);
      // The list sets accepted at the end of a pass, so a second click on a row takes effect here
      // on the next one. Without a current map, accepting ends the dialog with none.
      if (le.MouseClickLeft(ok_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || list_.accepted)
        return Current();
      if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) return std::nullopt;
      // The bar goes before the list, so the list handles this pass with the content just chosen.
      filters_.QueueEventProcessing(list_);
      list_.QueueEventProcessing();
      if (le.MousePressRight()) ShowHelp();
      // A visible cursor means that nothing asked for a redraw in this pass.
      if (Cursor::Get().isVisible()) continue;
      list_.Redraw();
      ShowButtons();
    }
    return std::nullopt;
  }

 private:
  // Stores the corner as well as returning it, because it runs inside the initialiser of list_,
  // before the constructor body needs origin_.
  Point Origin() {
    const Display& display = Display::Get();
    const Sprite& back = AGG::GetICN(ICN::REQSBKG, 0);
    origin_ = Point(int16_t((display.GetWidth() - back.GetWidth()) / 2),
                    int16_t((display.GetHeight() - back.GetHeight()) / 2));
    return origin_;
  }

  // A copy: valid whichever list it came from once the dialog is gone.
  std::optional<Maps::FileInfo> Current() {
    const Maps::FileInfo* map = list_.GetCurrent();
    return map ? std::optional<Maps::FileInfo>(*map) : std::nullopt;
  }

  // Ends each redraw: showing the cursor again is also what stops Run from redrawing on the next
  // pass.
  void ShowButtons() {
    ok_.Redraw();
    filters_.Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  // The first help area under the right press, in this order.
  void ShowHelp() {
    LocalEvent& le = LocalEvent::Get();
    for (size_t i = 0; i < kFilters.size(); ++i)
      if (le.MousePressRight(filters_.Button(i).GetArea())) return Help(kFilters[i].header, kFilters[i].help);
    auto in = [&](const Rect& rect) { return le.MousePressRight(Offset(origin_, rect)); };
    if (in(kPlayersColumn) || in(kCurrentPlayers))
      return Help("Players Icon",
                  "Indicates how many players total are in the OstrandForge. Any positions not occupied by humans "
                  "will be occupied by computer players.");
    if (in(kSizeColumn) || in(kCurrentSize))
      return Help("Size Icon",
                  "Indicates whether the maps is small (36x36), medium (72x72), large (108x108), or extra large "
                  "(144x144).");
    if (in(kCurrentName)) return Help("Selected Name", "The name of the currently selected map.");
    const int16_t pointer_y = le.GetMouseCursor().y;
    // This explains the row under the pointer, which need not be the current map. Below the last
    // map MapAtRow gives null and no popup appears.
    if (in(kVictoryColumn)) {
      if (const Maps::FileInfo* map = list_.MapAtRow(pointer_y)) PopupVictoryConditionText(*map);
      return;
    }
    if (in(kLossColumn)) {
      if (const Maps::FileInfo* map = list_.MapAtRow(pointer_y)) PopupLossConditionText(*map);
      return;
    }
    const Maps::FileInfo* current = list_.GetCurrent();
    if (in(kCurrentVictory)) {
      if (current) PopupVictoryConditionText(*current);
      return;
    }
    if (in(kCurrentLoss)) {
      if (current) PopupLossConditionText(*current);
      return;
    }
    if (in(kDifficultyArea))
      return Help("Selected Map Difficulty",
                  "The map difficulty of the currently selected map.  The map difficulty is determined by the "
                  "OstrandForge designer. More difficult maps might include more or stronger enemies, fewer "
                  "resources, or other special conditions making things tougher for the human player.");
    if (in(kDescription)) return Help("Selected Description", "The description of the currently selected map.");
    if (le.MousePressRight(ok_.GetArea())) return Help("OK", "Accept the choice made.");
  }

  // Declared before list_ and so destroyed after it, because list_ shows the vectors held here.
  MapSizeFilterBar filters_;
  // Must stay before list_: Origin() writes it while list_ is being initialised.
  Point origin_;
  ScenarioListBox list_;
  Background under_;
  SpriteButton ok_;
};
}  // namespace

namespace Dialog {
std::optional<Maps::FileInfo> ScenarioChooser(const std::vector<Maps::FileInfo>& maps) {
  Cursor::Get().UsePointer();
  // Leaves before the dialog is built, so nothing is saved or drawn.
  if (maps.empty()) return std::nullopt;
  ScenarioChooserDialog dialog(maps);
  return dialog.Run();
}
}  // namespace Dialog
