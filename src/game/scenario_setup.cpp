/*
 * Runs the setup of a new game, from the scan for scenarios to a loaded world. ScenarioInfo is the
 * way in: it hands the scanned list to a ScenarioSetup, whose constructor draws the screen and
 * whose Run turns clicks and hot keys into the next menu state. The choices are not returned: they
 * go into the shared Settings as they are made, and ScenarioInfo reads the map file from there
 * once the screen is gone. The Redraw functions paint the parts of the panel from the same
 * Settings, so a setting has to be stored before the part that shows it is drawn.
 */
#include "game/scenario_setup.h"

#include "gui/players_rows.h"

#include <algorithm>
#include <array>
#include <vector>

#include "config/settings.h"
#include "dialogs/scenario_chooser.h"
#include "engine/display.h"
#include "engine/error.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/system.h"
#include "engine/translation.h"
#include "game/game_services.h"
#include "game/hot_keys.h"
#include "game/menu_frame.h"
#include "game/menu_states.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "gui/text_overlay.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/difficulty.h"
#include "rules/players.h"
#include "world/file_info.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kLevelFrameSprite = 62;
constexpr std::uint16_t kDifficultyStep = 77;  // between the boxes of the panel background
constexpr std::uint16_t kDifficultyBox = 65;
constexpr std::int16_t kDifficultyNameY = 70;
// Counted from the origin that DrawTitleBackground returns; the three offsets after it count from
// the panel's own corner.
constexpr Point kPanelOffset(204, 32);
constexpr Point kRatingOffset(166, 383);
constexpr Point kSelectOffset(309, 45);
constexpr Point kOkOffset(31, 380);
constexpr Point kCancelOffset(287, 380);
// The compact panel's buttons: from its middle and from its bottom edge.
constexpr std::int16_t kSmallOkFromMiddle = -160, kSmallCancelFromMiddle = 60, kSmallButtonsAbove = 30;
// NGEXTRA frames, released and pressed.
constexpr std::uint16_t kSelectUp = 64, kSelectDown = 65, kOkUp = 66, kOkDown = 67, kCancelUp = 68, kCancelDown = 69;
// Corner of the first difficulty box inside the NGHSBKG picture. Box i is cut at x = 24 + 77 * i,
// so the last one, i = 4, starts at 332.
constexpr Point kBackgroundBox(24, 94);

// Anchors from the panel's corner: full screen, small screen, and small screens narrower than the small
// panel, where the difficulty boxes stand closer and overlap a little.
struct Layout {
  Size panel;  // the window's inner size; none on full screens, where the background gives it
  Point difficulty;
  Point opponents;
  Point classes;
  std::uint16_t step;           // between the difficulty boxes
  std::array<Point, 5> levels;  // corners of the difficulty rectangles
};
// clang-format off
constexpr Layout kFullLayout   = {{},         {24, 93}, {24, 202}, {24, 282}, 77, {{{21, 91}, {98, 91}, {174, 91}, {251, 91}, {328, 91}}}};
// The last box ends at 4 + 4 * 77 + 65 = 377, just inside the panel's 380.
constexpr Layout kSmallLayout  = {{380, 224}, {4, 24},  {4, 94},   {4, 148},  77, {{{1, 21},  {78, 21}, {154, 21}, {231, 21}, {308, 21}}}};
// Boxes 65 wide stand 62 apart, so neighbours share 3 pixels, and the last ends at 3 + 4 * 62 + 65
// = 316, inside the panel's 320.
constexpr Layout kNarrowLayout = {{320, 224}, {3, 24},  {4, 94},   {4, 148},  62, {{{0, 21},  {62, 21}, {124, 21}, {186, 21}, {248, 21}}}};

struct Heading {
  const char* text;  // null: the scenario's name
  std::int16_t y;
};
// Drawn on the full panel only; each y counts from the panel's top edge.
constexpr std::array<Heading, 5> kHeadings = {{
    {"Scenario:", 20}, {nullptr, 46}, {"Game Difficulty:", 75}, {"Opponents:", 181}, {"Class:", 262},
}};
// clang-format on

Point Add(const Rect& panel, const Point& offset) {
  // The sums are computed as int, so they are narrowed back to the 16-bit coordinates.
  return Point(std::int16_t(panel.x + offset.x), std::int16_t(panel.y + offset.y));
}

const Layout& LayoutFor(bool small) {
  if (!small) return kFullLayout;
  // The limit is the small panel's own width: a display 320 wide is below 380 and gets the narrow
  // layout, one of exactly 380 keeps the small one.
  return Display::Get().GetWidth() < kSmallLayout.panel.w ? kNarrowLayout : kSmallLayout;
}

void DrawCentred(const std::string& text, Font::font_t font, const Rect& panel, std::int16_t y) {
  TextItem(text, font).BlitCentred(panel, std::int16_t(panel.y + y));
}

// A scenario setup session: the panel, its anchors and its controls.
class ScenarioSetup {
 public:
  explicit ScenarioSetup(std::vector<Maps::FileInfo> maps);
  int Run();

 private:
  // Paints the panel without its buttons and level cursor. Callers keep the level cursor hidden
  // during the call and show it again afterwards.
  void RedrawAll();
  void RedrawButtons();
  void ChooseScenario();
  void SetDifficulty(std::size_t level);
  // False when no control of the screen is under the pressed right button.
  bool ShowHelp();

  std::vector<Maps::FileInfo> maps_;
  // Has to stay declared before layout_ and players_: members are initialised in this order, and
  // both are built from it.
  bool small_ = Settings::Get().SmallScreen();
  const Layout& layout_ = LayoutFor(small_);
  BorderedWindow window_;
  Rect panel_;
  // The index of a box is also the difficulty value that goes into the settings.
  std::array<Rect, 5> levels_;
  // Given a place and sprites on full screens only, so each use of it is guarded by small_.
  SpriteButton select_;
  SpriteButton ok_;
  SpriteButton cancel_;
  SpriteCursor level_cursor_;
  TextOverlay rating_;
  PlayersInfo players_;
};

// The list must not be empty, because its first entry is the fallback scenario. The order of the
// steps matters: the panel's place comes first, as all anchors count from it, and the scenario is
// settled before the player rows are filled from the settings.
ScenarioSetup::ScenarioSetup(std::vector<Maps::FileInfo> maps)
    : maps_(std::move(maps)), players_(true, !small_, !small_) {
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  cursor.SetTheme(Cursor::POINTER);
  Display& display = Display::Get();
  if (small_) {
    const Size& inner = layout_.panel;
    // A display 480 wide gives (480 - 380) / 2 - 16 = 34; one 320 wide with the narrow panel gives
    // -16, so the window starts left of the screen. The anchors are not counted from here but from
    // the inner area that the window reports.
    window_.Place(std::int16_t((display.GetWidth() - inner.w) / 2 - 16),
                  std::int16_t((display.GetHeight() - inner.h) / 2 - 16), inner.w, inner.h);
    window_.DrawStandardFrame();
    panel_ = window_.GetInnerArea();
  } else {
    const Point origin = Game::DrawTitleBackground();
    const Sprite& back = AGG::GetICN(ICN::NGHSBKG, 0);
    panel_ = Rect(std::int16_t(origin.x + kPanelOffset.x), std::int16_t(origin.y + kPanelOffset.y), back.GetWidth(),
                  back.GetHeight());
  }
  // The frame sprite gives both the size of the click areas and the picture of the level cursor,
  // so the marked area is the one that answers to clicks.
  const Sprite& frame = AGG::GetICN(ICN::NGEXTRA, kLevelFrameSprite);
  for (std::size_t i = 0; i < levels_.size(); ++i)
    levels_[i] = Rect(Add(panel_, layout_.levels[i]), frame.GetWidth(), frame.GetHeight());
  level_cursor_.SetSprite(frame);
  if (small_) {
    // The narrow panel's middle is 160 from its left edge, so OK starts right at that edge; in the
    // 380 panel it starts 190 - 160 = 30 inside. Both buttons begin 224 - 30 = 194 below the
    // panel's top.
    const auto middle = std::int16_t(panel_.x + panel_.w / 2);
    const auto buttons_y = std::int16_t(panel_.y + panel_.h - kSmallButtonsAbove);
    ok_ = SpriteButton(std::int16_t(middle + kSmallOkFromMiddle), buttons_y, ICN::NGEXTRA, kOkUp, kOkDown);
    cancel_ =
        SpriteButton(std::int16_t(middle + kSmallCancelFromMiddle), buttons_y, ICN::NGEXTRA, kCancelUp, kCancelDown);
  } else {
    select_ = SpriteButton(Add(panel_, kSelectOffset), ICN::NGEXTRA, kSelectUp, kSelectDown);
    ok_ = SpriteButton(Add(panel_, kOkOffset), ICN::NGEXTRA, kOkUp, kOkDown);
    cancel_ = SpriteButton(Add(panel_, kCancelOffset), ICN::NGEXTRA, kCancelUp, kCancelDown);
  }

  Settings& conf = Settings::Get();
  // The scenario in the settings is kept only when the scan found it and its file is still there;
  // otherwise the first of the list takes its place.
  const auto current = std::ranges::find(maps_, conf.MapsFile(), &Maps::FileInfo::file);
  if (current == maps_.end() || !System::IsFile(conf.MapsFile())) {
    conf.SetCurrentFileInfo(maps_.front());
  } else if (world.GetDay() > 0) {
    // A played game left its resolved races and fixed players in the settings.
    const std::uint8_t difficulty = conf.GameDifficulty();
    conf.SetCurrentFileInfo(*current);
    // Read before the file info is set and put back after it, so the player's difficulty holds
    // whatever that call does to it.
    conf.SetGameDifficulty(difficulty);
  }
  rating_.SetFont(Font::NORMAL);
  rating_.SetPos(std::int16_t(panel_.x + kRatingOffset.x), std::int16_t(panel_.y + kRatingOffset.y));
  players_.UpdateInfo(Settings::Get().GetPlayers(), Add(panel_, layout_.opponents), Add(panel_, layout_.classes));
  RedrawAll();
  // There are five boxes: a difficulty of 5 or more would index past levels_, so box 1 is marked
  // in its place.
  const std::uint8_t difficulty = conf.GameDifficulty() < levels_.size() ? conf.GameDifficulty() : 1;
  level_cursor_.Show(levels_[difficulty]);
  RedrawButtons();
  cursor.Show();
  display.Flip();
}

void ScenarioSetup::RedrawAll() {
  // The background goes first, because everything after it is painted on top.
  Game::RedrawScenarioStaticInfo(panel_);
  Game::RedrawDifficultyInfo(Add(panel_, layout_.difficulty), !small_, layout_.step);
  players_.RedrawInfo();
  if (!small_) Game::RedrawRatingInfo(rating_);
}

// The panel's background covers the buttons: they are drawn again after each RedrawAll.
void ScenarioSetup::RedrawButtons() {
  if (!small_) select_.Redraw();
  ok_.Redraw();
  cancel_.Redraw();
}

// A cancelled dialog changes nothing and only brings the pointer back. A chosen scenario replaces
// the file info, refills the player rows from it and starts again at normal difficulty.
void ScenarioSetup::ChooseScenario() {
  const std::optional<Maps::FileInfo> chosen = Dialog::ScenarioChooser(maps_);
  if (chosen) {
    Settings& conf = Settings::Get();
    conf.SetCurrentFileInfo(*chosen);
    players_.UpdateInfo(Settings::Get().GetPlayers(), Add(panel_, layout_.opponents), Add(panel_, layout_.classes));
    Cursor::Get().Hide();
    // Taken off before the panel is repainted and shown again on the box for normal difficulty,
    // over the fresh background.
    level_cursor_.Hide();
    RedrawAll();
    level_cursor_.Move(levels_[Difficulty::NORMAL]);
    level_cursor_.Show();
    conf.SetGameDifficulty(Difficulty::NORMAL);
    RedrawButtons();
  }
  Cursor::Get().Show();
  Display::Get().Flip();
}

// The level indexes levels_ and is stored as the difficulty, so it must be below 5; Run checks
// this before the call.
void ScenarioSetup::SetDifficulty(std::size_t level) {
  Cursor::Get().Hide();
  level_cursor_.Move(levels_[level]);
  Settings::Get().SetGameDifficulty(std::uint8_t(level));
  // The rating is worked out from the settings, so the new difficulty is stored before this.
  if (!small_) Game::RedrawRatingInfo(rating_);
  Cursor::Get().Show();
  Display::Get().Flip();
}

bool ScenarioSetup::ShowHelp() {
  LocalEvent& le = LocalEvent::Get();
  // Translates both texts, so the calls below pass the English originals. It returns true so that
  // each call can show its help and report it in one statement.
  const auto help = [](const char* header, const char* text) {
    Dialog::TextMessage(_(header), _(text), Font::NORMAL, 0);
    return true;
  };
  if (!small_ && le.MousePressRight(select_.GetArea()))
    return help("Scenario", "Click here to select which scenario to play.");
  for (const Rect& level : levels_)
    if (le.MousePressRight(level))
      return help("Game Difficulty",
                  "This lets you change the starting difficulty at which you will play. Higher difficulty levels "
                  "start you of with fewer resources, and at the higher settings, give extra resources to the "
                  "computer.");
  if (!small_ && le.MousePressRight(rating_.GetRect()))
    return help("Difficulty Rating",
                "The difficulty rating reflects a combination of various settings for your game. This number will "
                "be applied to your final score.");
  if (le.MousePressRight(ok_.GetArea())) return help("OK", "Click to accept these settings and start a new game.");
  if (le.MousePressRight(cancel_.GetArea())) return help("Cancel", "Click to return to the main menu.");
  return false;
}

// Stays in the loop until a button or hot key names the next menu state. When HandleEvents reports
// the end, the answer is to quit the game.
int ScenarioSetup::Run() {
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    if (!small_) FollowLeftPress(select_);
    FollowLeftPress(ok_);
    FollowLeftPress(cancel_);
    // The buttons lie within the panel, so they are asked before the general click on the panel
    // further down; otherwise that branch would take their clicks.
    if (!small_ && (Game::isHotKeyPressed(Game::EVENT_BUTTON_SELECT) || le.MouseClickLeft(select_.GetArea()))) {
      ChooseScenario();
    } else if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || le.MouseClickLeft(cancel_.GetArea())) {
      return Game::MAINMENU;
    } else if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || le.MouseClickLeft(ok_.GetArea())) {
      // Nothing is loaded yet: the caller does that after this screen has been destroyed.
      return Game::STARTGAME;
    } else if (le.MouseClickLeft(panel_)) {
      // Takes the first box under the pointer, so the lower level wins where two rectangles
      // overlap. When none is hit, level ends at 5 and the click goes to the player rows.
      std::size_t level = 0;
      while (level < levels_.size() && !levels_[level].Contains(le.GetMouseCursor())) ++level;
      if (level < levels_.size()) {
        SetDifficulty(level);
      } else if (players_.QueueEventProcessing()) {
        // The rows report a change, so the panel is painted anew, with the level cursor off during
        // the painting and the buttons drawn last.
        Cursor::Get().Hide();
        level_cursor_.Hide();
        RedrawAll();
        level_cursor_.Show();
        RedrawButtons();
        Cursor::Get().Show();
        Display::Get().Flip();
      }
    }
    // Elsewhere in the panel the player rows give their own help.
    if (le.MousePressRight(panel_) && !ShowHelp()) players_.QueueEventProcessing();
  }
  return Game::QUITGAME;
}
}  // namespace

void Game::RedrawScenarioStaticInfo(const Rect& panel) {
  Display& display = Display::Get();
  if (Settings::Get().SmallScreen()) {
    // The small panel has no picture of its own: a piece of the stone background is cut to its
    // size, and the scenario's name stands there without headings.
    display.Blit(AGG::GetICN(ICN::STONEBAK, 0), Rect(0, 0, panel.w, panel.h), panel.x, panel.y);
    DrawCentred(Settings::Get().CurrentFileInfo().name, Font::NORMAL, panel, 5);
    return;
  }
  display.Blit(AGG::GetICN(ICN::NGHSBKG, 0), panel.x, panel.y);
  for (const Heading& heading : kHeadings)
    DrawCentred(heading.text != nullptr ? std::string(_(heading.text)) : Settings::Get().MapsName(), Font::NORMAL,
                panel, heading.y);
}

// The boxes are always cut 77 apart from the background picture but set down step apart. With a
// step of 62, box 2 is read at x = 24 + 154 = 178 and drawn at the anchor's x + 124.
void Game::RedrawDifficultyInfo(const Point& anchor, bool with_names, std::uint16_t step) {
  Display& display = Display::Get();
  const Sprite& back = AGG::GetICN(ICN::NGHSBKG, 0);
  for (std::uint16_t i = 0; i < 5; ++i) {
    const std::int16_t x = std::int16_t(anchor.x + step * i);
    display.Blit(
        back,
        Rect(std::int16_t(kBackgroundBox.x + kDifficultyStep * i), kBackgroundBox.y, kDifficultyBox, kDifficultyBox), x,
        anchor.y);
    if (!with_names) continue;
    const TextItem name(_(Difficulty::String(i)), Font::SMALL);
    // Centres the name under its box: a name 41 wide starts (65 - 41) / 2 = 12 right of the box's
    // edge.
    name.Blit(std::int16_t(x + (kDifficultyBox - name.GetWidth()) / 2), std::int16_t(anchor.y + kDifficultyNameY));
  }
}

void Game::RedrawRatingInfo(TextOverlay& text) {
  // The old text is taken off before it is replaced, since the new one may have another width.
  text.Hide();
  // The number is filled in after translation, so a translated text can place it where its
  // language needs it, but must keep the placeholder.
  std::string rating = _("Rating %{rating}%");
  String::Replace(rating, "%{rating}", int(GetRating()));
  text.SetText(rating);
  text.Show();
}

// Returns STARTGAME only with a world loaded and found playable. An empty scan, a map that fails
// to load or one without a playable human leads back to the main menu.
int Game::ScenarioInfo() {
  AGG::PlayMusic(MUS::MAINMENU);
  Settings& conf = Settings::Get();
  std::vector<Maps::FileInfo> maps;
  Maps::ScanScenarioFiles(maps, conf.isGameType(TYPE_MULTI));
  if (maps.empty()) {
    Dialog::TextMessage(_("Warning"), _("No maps available!"), Font::NORMAL, Answer::OK);
    return MAINMENU;
  }
  int result = QUITGAME;
  {
    // The inner block destroys the screen, with its window and overlays, before the fade and the
    // loading text. The list is moved into it and must not be used afterwards.
    ScenarioSetup screen(std::move(maps));
    result = screen.Run();
    Cursor::Get().Hide();
  }
  if (result != STARTGAME) return result;

  // Reached only once the player has accepted, and done before the world is loaded.
  conf.GetPlayers().SetStartGame();
  if (conf.ExtGameUseFade()) Display::Get().Fade(0);
  ShowLoadMapsText();
  try {
    world.LoadScenario(conf.MapsFile());
  } catch (const Error::WindowClosed&) {
    // This handler stands before the general one because handlers are tried in order: a closed
    // window goes on to the caller and is not reported as a bad map.
    throw;
  } catch (const Error::Exception&) {
    Dialog::TextMessage(_("Warning"), _("The map could not be loaded."), Font::NORMAL, Answer::OK);
    return MAINMENU;
  }
  // Can be asked only now, because it depends on the towns and heroes of the loaded world.
  if (!MayPlayLoadedWorld("No human player of this map has a town or a hero: it cannot be played.")) return MAINMENU;
  return STARTGAME;
}
