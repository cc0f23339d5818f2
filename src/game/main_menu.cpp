/*
 * Runs the title screen and returns the player's choice as the next menu state. One table of
 * shingles supplies the sprites, hot keys, results and help texts. After the first drawing, a pass
 * of the event loop updates the highlights, tests for a choice, then for a help request, and last
 * advances the animation. Small screens go to the compact menu before anything is drawn here, and
 * the credits are a single message that leads back to the title.
 */
#include <array>

#include "config/settings.h"
#include "dialogs/compact_menus.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/mixer.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "game/hot_keys.h"
#include "game/menu_frame.h"
#include "game/menu_states.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "resources/agg.h"

namespace {
// One shingle of the title: released sprite n, highlighted n + 1, pressed n + 2 of BTNSHNGL.
struct Shingle {
  std::uint16_t released;
  int hot_key;
  int result;
  // Kept untranslated in the table; the lookup through _() happens when the help is shown.
  const char* header;
  const char* help;
};

// In table order; the help of a right press goes to the first match of kHelpOrder.
// clang-format off
constexpr std::array<Shingle, 5> kShingles = {{
    { 1, Game::EVENT_BUTTON_NEWGAME,    Game::NEWGAME,    "New Game",    "Start a single or multi-player game."},
    { 5, Game::EVENT_BUTTON_LOADGAME,   Game::LOADGAME,   "Load Game",   "Load a previously saved game."},
    { 9, Game::EVENT_BUTTON_HIGHSCORES, Game::HIGHSCORES, "High Scores", "View the high score screen."},
    {13, Game::EVENT_BUTTON_CREDITS,    Game::CREDITS,    "Credits",     "View the credits screen."},
    {17, Game::EVENT_DEFAULT_EXIT,      Game::QUITGAME,   "Quit",        "Quit Ostrand and return to the operating system."},
}};
// Indices into kShingles: Quit is asked first, then Load Game, Credits, High Scores and New Game.
constexpr std::array<std::size_t, 5> kHelpOrder = {4, 1, 3, 2, 0};
// clang-format on

// A shingle lights up while the mouse is over it.
struct Highlight {
  SpriteButton button;
  bool over = false;
  // The state of the previous pass; a shingle is redrawn only when the two differ.
  bool was_over = false;
};

// Adds the frame's own offset to the origin. The cursor is not touched here, so the event loop
// hides it around the call.
void DrawAnimation(const Point& origin, std::uint32_t tick) {
  const Sprite& frame = AGG::GetICN(ICN::SHNGANIM, ICN::GetAnimationFrame(ICN::SHNGANIM, 0, tick));
  Display::Get().Blit(frame, origin.x + frame.x, origin.y + frame.y);
}

void DrawSprite(ICN::icn_t icn, std::uint16_t index, const Point& at) {
  Cursor& cursor = Cursor::Get();
  cursor.Hide();
  Display::Get().Blit(AGG::GetICN(icn, index), at);
  cursor.Show();
}
}  // namespace

int Game::MainMenu() {
  Mixer::Pause();
  AGG::PlayMusic(MUS::MAINMENU);
  Settings& conf = Settings::Get();
  conf.SetGameType(TYPE_MENU);
  if (conf.SmallScreen()) return CompactMainMenu();

  for (ICN::icn_t icn : {ICN::HEROES, ICN::BTNSHNGL, ICN::SHNGANIM}) AGG::PrefetchICN(icn);
  const Point origin = DrawTitleBackground();

  std::array<Highlight, kShingles.size()> shingles;
  for (std::size_t i = 0; i < kShingles.size(); ++i) {
    const Sprite& released = AGG::GetICN(ICN::BTNSHNGL, kShingles[i].released);
    shingles[i].button = SpriteButton(std::int16_t(origin.x + released.x), std::int16_t(origin.y + released.y),
                                      ICN::BTNSHNGL, kShingles[i].released, std::uint16_t(kShingles[i].released + 2));
  }
  const Sprite& still = AGG::GetICN(ICN::SHNGANIM, 0);
  Display::Get().Blit(still, origin.x + still.x, origin.y + still.y);
  // The frame goes over the still picture, and the buttons follow so that they lie on top.
  DrawAnimation(origin, 0);
  for (const Highlight& shingle : shingles) shingle.button.Redraw();
  Cursor::Get().Show();
  Display::Get().Flip();

  LocalEvent& le = LocalEvent::Get();
  std::uint32_t tick = 0;
  while (le.HandleEvents()) {
    for (std::size_t i = 0; i < shingles.size(); ++i) {
      Highlight& shingle = shingles[i];
      const Rect& area = shingle.button.GetArea();
      // Saved before over is refreshed: false then true draws the highlighted sprite once, for New
      // Game sprite 2, and true then false brings back sprite 1.
      shingle.was_over = shingle.over;
      FollowLeftPress(shingle.button);
      shingle.over = le.MouseCursor(area);
      if (shingle.over && !shingle.was_over)
        DrawSprite(ICN::BTNSHNGL, std::uint16_t(kShingles[i].released + 1), area);
      else if (!shingle.over && shingle.was_over)
        DrawSprite(ICN::BTNSHNGL, kShingles[i].released, area);
    }
    for (std::size_t i = 0; i < shingles.size(); ++i)
      if (isHotKeyPressed(kShingles[i].hot_key) || le.MouseClickLeft(shingles[i].button.GetArea()))
        return kShingles[i].result;
    for (std::size_t i : kHelpOrder)
      if (le.MousePressRight(shingles[i].button.GetArea())) {
        Dialog::TextMessage(_(kShingles[i].header), _(kShingles[i].help), Font::NORMAL, 0);
        break;
      }
    if (DelayExpired(MAIN_MENU_DELAY)) {
      Cursor& cursor = Cursor::Get();
      cursor.Hide();
      DrawAnimation(origin, tick);
      cursor.Show();
      Display::Get().Flip();
      // Counts animation steps, not passes, so the speed follows MAIN_MENU_DELAY.
      ++tick;
    }
    Display::Get().Flip();
  }
  // Reached when HandleEvents ends the loop before a shingle was chosen.
  return QUITGAME;
}

int Game::Credits() {
  Dialog::TextMessage("Tarvex Engine", Settings::Get().BuildVersion(), Font::SMALL, Answer::OK);
  return MAINMENU;
}
