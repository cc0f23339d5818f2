#include <array>
#include <cstdio>

#include "engine/local_event.h"
#include "game/hot_keys.h"

namespace {
// The default key of every event, by event number; -1 is no key.
// clang-format off
constexpr std::array<int, 64> kDefaultKeys = {
  -1,  // no event
  110,  //  1 button newgame: n
  108,  //  2 button loadgame: l
  104,  //  3 button highscores: h
  99,   //  4 button credits: c
  115,  //  5 button standard: s
  99,   //  6 button campain: c
  109,  //  7 button multigame: m
  116,  //  8 button settings: t
  115,  //  9 button select: s
  104,  // 10 button hotseat: h
  110,  // 11 button network: n
  104,  // 12 button host: h
  103,  // 13 button guest: g
  98,   // 14 button battleonly: b
  13,   // 15 default ready: Return
  27,   // 16 default exit: Escape
  -1,   // 17 default left: none
  -1,   // 18 default right: none
  285,  // 19 system fullscreen: F4
  316,  // 20 system screenshot: Print
  -1,   // 21 system debug1: none
  -1,   // 22 system debug2: none
  122,  // 23 sleep hero: z
  101,  // 24 end turn: e
  104,  // 25 next hero: h
  116,  // 26 next town: t
  109,  // 27 continue move: m
  115,  // 28 save game: s
  108,  // 29 load game: l
  102,  // 30 show file dialog: f
  112,  // 31 show puzzle maps: p
  105,  // 32 show game info: i
  100,  // 33 dig artifact: d
  99,   // 34 cast spell: c
  32,   // 35 default action: space
  -1,   // 36 open focus: none
  111,  // 37 show system options: o
  99,   // 38 battle cast spell: c
  27,   // 39 battle retreat: Escape
  115,  // 40 battle surrender: s
  97,   // 41 battle auto switch: a
  111,  // 42 battle options: o
  104,  // 43 battle hard skip: h
  32,   // 44 battle soft skip: space
  276,  // 45 move left: left
  275,  // 46 move right: right
  273,  // 47 move top: up
  274,  // 48 move bottom: down
  -1,   // 49 move top left: none
  -1,   // 50 move top right: none
  -1,   // 51 move bottom left: none
  -1,   // 52 move bottom right: none
  -1,   // 53 scroll left: none
  -1,   // 54 scroll right: none
  -1,   // 55 scroll up: none
  -1,   // 56 scroll down: none
  49,   // 57 control panel: 1
  50,   // 58 show radar: 2
  51,   // 59 show buttons: 3
  52,   // 60 show status: 4
  53,   // 61 show icons: 5
  -1,   // 62 switch group: none
  -1,   // 63 emulate mouse toggle: none
};
// clang-format on
}  // namespace

bool Game::isHotKeyPressed(int event) {
  static bool told = false;
  if (!told) std::fputs("pending: Game::isHotKeyPressed\n", stderr);
  told = true;
  if (event <= 0 || event >= int(kDefaultKeys.size()) || kDefaultKeys[event] < 0) return false;
  const LocalEvent& le = LocalEvent::Get();
  return le.KeyPress() && le.KeyValue() == kDefaultKeys[event];
}
