/*
 * Lets the player switch the extended options in a scrolling list of check boxes. A table pairs
 * each option with a condition, and the ids that pass it when the dialog is built become the rows.
 * The rows hold no state of their own: drawing reads Settings and a click writes to it at once.
 * The dialog owns the window, the list and the buttons and runs the event loop; its answer decides
 * whether the options are then saved.
 */
#include "dialogs/extended_settings_list.h"

#include <array>
#include <string>

#include "config/settings.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/list_box.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"

namespace {
// The condition under which an option gets a row; isShown evaluates it against the current
// settings.
enum class Shown : uint8_t { kAlways, kLargeScreen, kNotPocket, kAutosaveOn, kFadeMode, kWeekOfAllowed, kPocket };

struct ListedOption {
  uint32_t id;
  Shown shown;
};

// clang-format off
constexpr ListedOption kListed[] = {
    {Settings::GAME_REWRITE_CONFIRM,                 Shown::kAlways},
    {Settings::GAME_AUTOSAVE_CONFIRM,                Shown::kAlways},
    {Settings::GAME_REMEMBER_LAST_FOCUS,             Shown::kAlways},
    {Settings::GAME_REMEMBER_LAST_FILENAME,          Shown::kAlways},
    {Settings::GAME_SHOW_SYSTEM_INFO,                Shown::kAlways},
    {Settings::GAME_EVIL_INTERFACE,                  Shown::kAlways},
    {Settings::GAME_BATTLE_SHOW_GRID,                Shown::kAlways},
    {Settings::GAME_BATTLE_MOUSE_SHADOW,             Shown::kAlways},
    {Settings::GAME_BATTLE_MOVE_SHADOW,              Shown::kAlways},
    {Settings::GAME_BATTLE_SHOW_DAMAGE,              Shown::kAlways},
    {Settings::GAME_PICKUP_ARTIFACT_DIALOG,          Shown::kAlways},
    {Settings::GAME_CASTLE_FLASH_BUILDING,           Shown::kLargeScreen},
    {Settings::GAME_HIDE_INTERFACE,                  Shown::kLargeScreen},
    {Settings::GAME_DYNAMIC_CASTLE_INTERFACE,        Shown::kNotPocket},
    {Settings::GAME_AUTOSAVE_ON,                     Shown::kAlways},
    {Settings::GAME_AUTOSAVE_BEGIN_OF_DAY,           Shown::kAutosaveOn},
    {Settings::GAME_USE_FADE,                        Shown::kFadeMode},
    {Settings::WORLD_SHOW_VISITED_CONTENT,           Shown::kAlways},
    {Settings::WORLD_ABANDONED_MINE_RANDOM,          Shown::kAlways},
    {Settings::WORLD_SAVE_MONSTER_BATTLE,            Shown::kAlways},
    {Settings::WORLD_ALLOW_SET_GUARDIAN,             Shown::kAlways},
    {Settings::WORLD_NO_REQUIREMENTS_FOR_ARTIFACTS,  Shown::kAlways},
    {Settings::WORLD_SCOUTING_EXTENDED,              Shown::kAlways},
    {Settings::WORLD_ARTESIAN_SPRING_SEPARATELY,     Shown::kAlways},
    {Settings::WORLD_CRYSTAL_BALL_ADDS_SPELLS,       Shown::kAlways},
    {Settings::WORLD_ONLY_FIRST_MONSTER_ATTACK,      Shown::kAlways},
    {Settings::WORLD_EAGLE_EYE_AS_SCHOLAR,           Shown::kAlways},
    {Settings::WORLD_BUY_SPELL_BOOK_FROM_SHRINE,     Shown::kAlways},
    {Settings::WORLD_BAN_WEEK_OF,                    Shown::kAlways},
    {Settings::WORLD_NEW_VERSION_WEEK_OF,            Shown::kWeekOfAllowed},
    {Settings::WORLD_BAN_PLAGUES,                    Shown::kAlways},
    {Settings::WORLD_MONTH_OF_MONSTERS_NO_PLACEMENT, Shown::kAlways},
    {Settings::HEROES_FIXED_RACE_WITH_PORTRAIT,      Shown::kAlways},
    {Settings::HEROES_LEARN_SPELLS_WITH_DAY,         Shown::kAlways},
    {Settings::HEROES_RECRUIT_COST_BY_LEVEL,         Shown::kAlways},
    {Settings::HEROES_REMEMBER_POINTS_FOR_RETREAT,   Shown::kAlways},
    {Settings::HEROES_SURRENDERING_GIVE_EXP,         Shown::kAlways},
    {Settings::HEROES_RECALCULATE_MOVEMENT,          Shown::kAlways},
    {Settings::HEROES_PATROL_ALLOW_PICKUP,           Shown::kAlways},
    {Settings::HEROES_AFTER_BATTLE_MOVE_TO_TARGET,   Shown::kAlways},
    {Settings::HEROES_ALLOW_TRANSCRIBING_SCROLLS,    Shown::kAlways},
    {Settings::CASTLE_ALLOW_GUARDIANS,               Shown::kLargeScreen},
    {Settings::CASTLE_ALLOW_BUY_FROM_WELL,           Shown::kLargeScreen},
    {Settings::CASTLE_MAGE_GUILD_RESTORE_POINTS,     Shown::kAlways},
    {Settings::UNIONS_ALLOW_HEROES_MEETINGS,         Shown::kAlways},
    {Settings::UNIONS_ALLOW_CASTLE_VISITING,         Shown::kAlways},
    {Settings::UNIONS_ALLOW_VIEW_MAPS,               Shown::kAlways},
    {Settings::BATTLE_SOFT_WAIT,                     Shown::kAlways},
    {Settings::BATTLE_TROOP_DIRECTION,               Shown::kAlways},
    {Settings::BATTLE_OBJECTS_ARCHERS_PENALTY,       Shown::kAlways},
    {Settings::BATTLE_MERGE_ARMIES,                  Shown::kAlways},
    {Settings::BATTLE_ARCHMAGE_RESIST_BAD_SPELLS,    Shown::kAlways},
    {Settings::BATTLE_MAGIC_TROOP_RESIST,            Shown::kAlways},
    {Settings::BATTLE_SKIP_INCREASE_DEFENSE,         Shown::kAlways},
    {Settings::POCKET_HIDE_CURSOR,                   Shown::kPocket},
    {Settings::POCKET_TAP_MODE,                      Shown::kPocket},
    {Settings::POCKET_LOW_MEMORY,                    Shown::kPocket},
    {Settings::POCKET_DRAG_DROP_SCROLL,              Shown::kPocket},
};

// Offsets from the inner area's corner; the height is that of the inner area.
constexpr uint16_t kWidth          = 320;
constexpr uint16_t kHeightFull     = 400;
constexpr uint16_t kHeightSmall    = 224;
constexpr int16_t  kTitleY         = 6;
constexpr Point    kItems{10, 30};
constexpr uint16_t kItemsWidth     = 290;
// Leaves an item area 345 high in the full window and 169 in the small one.
constexpr uint16_t kItemsBelow     = 55;   // the item area ends that far above the bottom
constexpr uint16_t kRowsBelow      = 60;   // rows per page: (height - this) / row height
constexpr uint16_t kRowHeight      = 40;
constexpr int16_t  kPageButtonsX   = 295;
constexpr int16_t  kPageUpY        = 25;
constexpr int16_t  kPageDownAbove  = 55;
constexpr Point    kTrack{300, 49};
constexpr uint16_t kTrackWidth     = 12;
constexpr uint16_t kTrackBelow     = 108;
constexpr Point    kListBack{15, 25};
// The heights are one more than those of the item area, and the patch starts 5 above it, so a
// redraw also wipes text that is drawn slightly above its row.
constexpr Size     kListBackFull{280, 346};
constexpr Size     kListBackSmall{280, 170};
constexpr int16_t  kTrackTop       = 46;
// The loop over the track pieces counts from 1, so the first one lies at 35 + 19 = 54.
constexpr int16_t  kTrackStepFirst = 35;
constexpr int16_t  kTrackStep      = 19;
constexpr int      kTrackStepsFull = 15;
constexpr int      kTrackStepsSmall = 7;
constexpr int16_t  kTrackBottomFull = 332;
constexpr int16_t  kTrackBottomSmall = 156;
constexpr uint16_t kTextWidth      = 250;
constexpr int16_t  kTextGap        = 5;
constexpr int16_t  kOneLineDown    = 4;
constexpr int16_t  kLinesUp        = 1;
// Frames of DROPLISL and CELLWIN.
constexpr uint16_t kPageUpFrame = 6, kPageDownFrame = 8, kThumbFrame = 13;
constexpr uint16_t kTrackTopFrame = 10, kTrackMiddleFrame = 11, kTrackBottomFrame = 12;
constexpr uint16_t kCheckBoxFrame = 1, kCheckMarkFrame = 2;
constexpr Point    kCheckMark{3, 2};
// clang-format on

bool isShown(Shown shown, const Settings& conf) {
  switch (shown) {
    case Shown::kAlways:
      return true;
    case Shown::kLargeScreen:
      return !conf.SmallScreen();
    case Shown::kNotPocket:
      return !conf.PocketPC();
    case Shown::kAutosaveOn:
      return conf.ExtGameAutosaveOn();
    // Fading is offered in the 640 x 480 mode only.
    case Shown::kFadeMode:
      return conf.VideoMode().w == 640 && conf.VideoMode().h == 480;
    // Has no row while weeks of monsters are banned, as its option only matters without the ban.
    case Shown::kWeekOfAllowed:
      return !conf.ExtWorldBanWeekOf();
    case Shown::kPocket:
      return conf.PocketPC();
  }
  // Only a value outside the enum gets here; it is treated as hidden.
  return false;
}

// Drawing, placing and the row count must all use this same height, or the list would not fit its
// window.
uint16_t Height() { return Settings::Get().SmallScreen() ? kHeightSmall : kHeightFull; }

// The list's items are bare option ids. Since the state is looked up in Settings on each draw, a
// redraw after a click is enough to show the change.
class SettingsListBox : public Interface::ListBox<uint32_t> {
 public:
  SettingsListBox(const Point& origin, bool read_only) : ListBox(origin), read_only_(read_only) {}

  // The flag for the current row is ignored, so no row is highlighted.
  void RedrawItem(const uint32_t& id, int16_t x, int16_t y, bool) override {
    Display& display = Display::Get();
    const Sprite& box = AGG::GetICN(ICN::CELLWIN, kCheckBoxFrame);
    display.Blit(box, x, y);
    if (Settings::Get().ExtModes(id))
      display.Blit(AGG::GetICN(ICN::CELLWIN, kCheckMarkFrame), int16_t(x + kCheckMark.x), int16_t(y + kCheckMark.y));
    // The name may be null; an empty text is then drawn beside the box.
    const char* name = Settings::ExtName(id);
    TextBlock text(name ? name : "", Font::SMALL, kTextWidth);
    text.SetAlign(TextBlock::ALIGN_LEFT);
    // A single line is moved down 4 to sit level with the check box, while a longer text starts 1
    // higher to make room for its further lines.
    const bool one_line = text.GetLines().size() <= 1;
    text.Blit(int16_t(x + box.GetWidth() + kTextGap), int16_t(one_line ? y + kOneLineDown : y - kLinesUp));
  }

  // Clears the old rows and rebuilds the scroll track, so that check marks and names from before a
  // click or scroll don't remain under the new ones.
  void RedrawBackground(const Point& origin) override {
    Display& display = Display::Get();
    const bool small = Settings::Get().SmallScreen();
    const Size& back = small ? kListBackSmall : kListBackFull;
    // The stone is cut at the same offset at which it is drawn. The patch therefore continues the
    // pattern the constructor laid from the corner, without a visible seam.
    display.Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(kListBack.x, kListBack.y, back.w, back.h), origin + kListBack);
    const int16_t x = int16_t(origin.x + kPageButtonsX);
    const int steps = small ? kTrackStepsSmall : kTrackStepsFull;
    for (int i = 1; i <= steps; ++i)
      display.Blit(AGG::GetICN(ICN::DROPLISL, kTrackMiddleFrame), x,
                   int16_t(origin.y + kTrackStepFirst + kTrackStep * i));
    // The ends come after the middle pieces, so they lie on top where they overlap: in the full
    // window the last middle piece starts at 320 and the bottom end at 332.
    display.Blit(AGG::GetICN(ICN::DROPLISL, kTrackTopFrame), x, int16_t(origin.y + kTrackTop));
    display.Blit(AGG::GetICN(ICN::DROPLISL, kTrackBottomFrame), x,
                 int16_t(origin.y + (small ? kTrackBottomSmall : kTrackBottomFull)));
  }

  void HandleCurrentUp() override {}
  void HandleCurrentDown() override {}
  // A click on the row that is already current must switch the option too, so a second click on
  // the same row undoes the first.
  void HandleCurrentClick(uint32_t& id) override { HandleItemClick(id); }
  void HandleItemClick(uint32_t& id) override {
    // The one place where the list changes options, so this test is all that read-only mode needs;
    // scrolling still works.
    if (read_only_) return;
    Settings& conf = Settings::Get();
    if (conf.ExtModes(id))
      conf.ExtResetModes(id);
    else
      conf.ExtSetModes(id);
  }
  void HandleItemPressRight(uint32_t&) override {}

 private:
  bool read_only_;
};

// The window, its list and its OK and CANCEL buttons. Construction places and draws everything,
// and Run then handles events until there is an answer.
class ExtendedSettingsDialog {
 public:
  // Origin() runs while the list is being initialised: it places the window and sets origin_, on
  // which all the drawing and At() calls in the body rely.
  explicit ExtendedSettingsDialog(bool read_only) : ids_(ExtendedSettingsIds()), list_(Origin(), read_only) {
    Display& display = Display::Get();
    window_.DrawStandardFrame();
    const uint16_t height = Height();
    display.Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(0, 0, kWidth, height), origin_);
    const TextItem title(_("Tarvex Settings"), Font::YELLOW_NORMAL);
    title.Blit(int16_t(origin_.x + (kWidth - title.GetWidth()) / 2), int16_t(origin_.y + kTitleY));

    // Rounded down to whole rows: (400 - 60) / 40 gives 8 in the full window and (224 - 60) / 40
    // gives 4 in the small one.
    const uint8_t rows = uint8_t((height - kRowsBelow) / kRowHeight);
    list_.SetPageUpButton(ICN::DROPLISL, kPageUpFrame, kPageUpFrame + 1, At(Point(kPageButtonsX, kPageUpY)));
    list_.SetPageDownButton(ICN::DROPLISL, kPageDownFrame, kPageDownFrame + 1,
                            At(Point(kPageButtonsX, int16_t(height - kPageDownAbove))));
    list_.SetSplitter(AGG::GetICN(ICN::DROPLISL, kThumbFrame),
                      Rect(At(kTrack), kTrackWidth, uint16_t(height - kTrackBelow)));
    list_.SetItemArea(Rect(At(kItems), kItemsWidth, uint16_t(height - kItemsBelow)));
    list_.SetRowsPerPage(rows);
    list_.SetHotKeys(true);
    // The rows are fixed from here on. Switching autosave, for example, adds or removes the row
    // that depends on it only when the dialog is next opened.
    list_.SetContent(ids_);
    list_.Redraw();
    buttons_.Redraw();
    Cursor::Get().Show();
    display.Flip();
  }

  uint16_t Run() {
    LocalEvent& le = LocalEvent::Get();
    while (le.HandleEvents()) {
      const uint16_t answer = buttons_.QueueEventProcessing();
      list_.QueueEventProcessing();
      // A hidden cursor serves as the mark that the list has to be drawn again; showing it clears
      // the mark until the next change.
      if (!Cursor::Get().isVisible()) {
        list_.Redraw();
        Cursor::Get().Show();
        Display::Get().Flip();
      }
      // Returned only after the list has had its turn, so input to the list in the same pass is
      // neither lost nor left undrawn.
      if (answer != 0) return answer;
    }
    // Events ended without a button, which counts as CANCEL, so nothing is saved.
    return Answer::CANCEL;
  }

 private:
  // Places the window as well as returning its inner corner, so it must run before anything uses
  // that area.
  Point Origin() {
    const Display& display = Display::Get();
    const uint16_t height = Height();
    Cursor::Get().UsePointer();
    // The 16 is the frame's border: on a 640 x 480 display the full window is placed at 144, 24
    // and its inner corner is at 160, 40.
    window_.Place(int16_t((display.GetWidth() - kWidth) / 2 - 16), int16_t((display.GetHeight() - height) / 2 - 16),
                  kWidth, height);
    origin_ = Point(window_.GetInnerArea().x, window_.GetInnerArea().y);
    return origin_;
  }
  Point At(const Point& offset) const { return origin_ + offset; }

  // Members are initialised in this order, and it matters. The list's initialiser calls Origin(),
  // which needs window_ built and origin_ already constructed, or the corner it stores would be
  // overwritten. The buttons come last because they read the inner area of the placed window.
  BorderedWindow window_;
  Point origin_;
  std::vector<uint32_t> ids_;
  SettingsListBox list_;
  DialogButtons buttons_{window_.GetInnerArea(), Answer::OK | Answer::CANCEL};
};
}  // namespace

std::vector<uint32_t> ExtendedSettingsIds() {
  const Settings& conf = Settings::Get();
  std::vector<uint32_t> ids;
  // Keeps the table's order, so moving an entry there moves its row on the screen.
  for (const ListedOption& option : kListed)
    if (isShown(option.shown, conf)) ids.push_back(option.id);
  return ids;
}

void Dialog::ExtendedSettingsList(bool read_only) {
  uint16_t answer = Answer::CANCEL;
  {
    // The block ends the dialog's life before the options are saved, so the window is already gone
    // from the screen buffer by then.
    ExtendedSettingsDialog dialog(read_only);
    answer = dialog.Run();
  }
  if (answer != Answer::OK) return;
  Settings& conf = Settings::Get();
  // The list changes only Settings, so the event handler is given the tap mode here. A read-only
  // list closed with OK comes this way too, with no option switched.
  LocalEvent::Get().SetTapMode(conf.ExtPocketTapMode());
  conf.SaveOptions();
}
