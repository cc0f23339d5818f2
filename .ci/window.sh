#!/usr/bin/env bash
# The real program in a real X window (Xvfb), driven by keys through xdotool, on the screens of the table
# below with the video settings written there. Each run reaches the main menu, starts a new standard game,
# saves it and quits with exit code 0, and its window must fit the screen; the full run also takes one step
# of the hero and ends the turn. Every run is made once on the SDL library the game was built against and
# once on the compatibility layer, when that is installed.
set -euo pipefail
command -v xwininfo >/dev/null || { echo "window: xwininfo (x11-utils) is needed to tell a full screen" >&2; exit 1; }
build="$1"
bin="$(cd "$build" && pwd)/tarvex"
work=$(mktemp -d)
game=""
source "$(dirname "$0")/xvfb.sh"

trap 'tarvex_stop game; tarvex_stop_xvfb; rm -rf "$work"' EXIT

# The video settings replace the sample's own videomode and fullscreen lines ("plain" keeps them, "none" leaves
# them out). Where the window column gives a size, the window must open at exactly that size: a handheld's
# portrait mode opens turned, and a pocket-device window on a portrait screen is as wide as the screen and
# landscape. Where the last column says "window", the game must not open full screen: the automatic mode that a
# small screen makes small opens full screen only as the file says.
#  screen      run     video settings in tarvex.cfg                              window     shown
runs=(
  "800x600   | full  | plain                                                   |          |"
  "800x600   | short | videomode = 240x320                                     | 320x240  |"
  "480x320   | short | plain                                                   |          |"
  "480x320   | short | none                                                    | 480x320  | window"
  "480x320   | short | videomode = auto; fullscreen = on                       |          |"
  "320x240   | short | videomode = 240x320                                     |          |"
  "320x240   | short | videomode = 480x320                                     |          |"
  "320x240   | short | videomode = auto; fullscreen = on                       |          |"
  "480x640   | short | videomode = auto                                        | 480x360  | window"
  "1080x1920 | short | pocket pc = on; videomode = 1920x1080; fullscreen = off | 1080x607 |"
  "1080x1920 | short | pocket pc = on; videomode = 1920x1080                   |          |"
)

"$build/tarvex-sample-data" "$work/sample" >/dev/null
grep -v -e '^videomode' -e '^fullscreen' "$work/sample/tarvex.cfg" >"$work/sample.cfg"
cp "$work/sample/tarvex.cfg" "$work/plain.cfg"

# Sends one key to the game's window, then gives the game time to draw.
key() {
  xdotool key --window "$window" "$1" 2>/dev/null || true
  sleep "${2:-0.8}"
}

# True once the game has saved, within two seconds.
saved() {
  local _
  for _ in $(seq 20); do
    ls "$work/sample/files/save/"*.sav >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Says what went wrong in the run named by label.
fail() {
  echo "window ($label): $1" >&2
  return 1
}

# What the game printed, less the line naming the configuration file it read.
game_said() { grep -v '^config: .* load\.$' "$work/out" | sed 's/^/  tarvex: /' >&2 || true; }

# Fails when the game's window is wider or taller than the screen, or is not the size expected; sets small
# when the window is below 640 x 480, where the game has its compact menus.
check_window() {
  local geometry width height
  geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || true
  width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
  height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  small=0
  if [ -z "$width" ] || [ -z "$height" ]; then
    fail "the window went before its size could be read"
    return 1
  fi
  if [ "$width" -lt 640 ] || [ "$height" -lt 480 ]; then small=1; fi
  local opened="${width}x${height}"
  if [ "$width" -gt "${screen%x*}" ] || [ "$height" -gt "${screen#*x}" ]; then
    fail "a $opened window on the $screen screen"
    return 1
  fi
  if [ -n "$expected" ] && [ "$opened" != "$expected" ]; then
    fail "a $opened window, expected $expected"
    return 1
  fi
  if [ "$shown" = window ] && full_screen_shown; then
    fail "full screen, expected a window"
    return 1
  fi
}

# True while a window that no window manager may move or cover is mapped: the full-screen window of SDL 1.2.
# The compatibility layer's full screen shows to X as a plain window, so there a window always passes.
full_screen_shown() {
  local child
  for child in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    xwininfo -id "$child" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    xwininfo -id "$child" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}

# One run of the game: the settings written, the menu, a new game on the scenario offered, a save, quit.
play() {
  local mode=$1 ok=0 small
  rm -rf "$work/sample/files" "$work/sample/tarvex.bin"
  if [ "$settings" = plain ]; then
    cp "$work/plain.cfg" "$work/sample/tarvex.cfg"
  elif [ "$settings" = none ]; then
    cp "$work/sample.cfg" "$work/sample/tarvex.cfg"
  else
    { cat "$work/sample.cfg"; tr ';' '\n' <<<"$settings" | sed 's/^ *//'; } >"$work/sample/tarvex.cfg"
  fi
  TARVEX_DATA="$work/sample" "$bin" </dev/null >"$work/out" 2>&1 &
  game=$!
  window=$(timeout 20 xdotool search --sync --name '^Tarvex' | head -1) || true
  if [ -z "$window" ]; then
    tarvex_stop game
    fail "no window within 20 s" || true
    game_said
    return 1
  fi
  sleep 1
  check_window || ok=1
  key n 1.5
  # A small screen's New Game lists the scenarios at once and opens the chosen one's settings.
  if [ "$small" = 1 ]; then key Return 1.5; else key s 1.5; fi
  key Return 3       # the scenario as offered
  if [ "$mode" = full ]; then
    key Down 1.5     # the route one tile down
    key Down 2       # and the step
    key e 1          # end of turn, with a hero that may still move
    key Return 4     # yes: the computer plays, the next day comes
  fi
  # The save dialog, under the offered name; the computer's turn may still be running, so try again.
  for _ in 1 2 3 4 5; do
    key s 1.5
    key Return 0
    saved && break
  done
  key Escape 1       # the message that the game was saved, or the hero stops its route
  key Escape 1       # the quit question
  key Return 0       # yes, quit
  local rc="still running"
  for _ in $(seq 100); do
    if ! tarvex_runs "$game"; then
      rc=0
      wait "$game" || rc=$?
      game=""
      break
    fi
    sleep 0.1
  done
  tarvex_stop game
  if [ "$rc" != 0 ]; then
    fail "tarvex ended with $rc, expected 0" || ok=1
  elif ! saved; then
    fail "no saved game" || ok=1
  fi
  if [ "$ok" != 0 ]; then
    game_said
    return 1
  fi
  echo "window ($label): passed"
}

libraries=("SDL 1.2")
compat=/usr/lib/x86_64-linux-gnu/sdl12-compat
if [ -e "$compat/libSDL-1.2.so.0" ]; then libraries+=("compatibility layer"); fi

failed=0
started=""
for row in "${runs[@]}"; do
  IFS='|' read -r screen mode settings expected shown <<<"$row"
  read -r screen <<<"$screen"
  read -r mode <<<"$mode"
  settings=$(sed 's/ *$//; s/^ *//' <<<"$settings")
  read -r expected <<<"$expected" || true
  read -r shown <<<"$shown" || true
  if [ "$screen" != "$started" ]; then
    tarvex_stop_xvfb
    tarvex_start_xvfb "$screen"
    started=$screen
  fi
  for library in "${libraries[@]}"; do
    label="$library, $screen screen, $settings"
    if [ "$mode" = full ]; then label+=", full play"; fi
    if [ "$library" = "SDL 1.2" ]; then
      play "$mode" || failed=$((failed + 1))
    else
      LD_LIBRARY_PATH="$compat" play "$mode" || failed=$((failed + 1))
    fi
  done
done
if [ "$failed" != 0 ]; then
  echo "window: $failed of $((${#runs[@]} * ${#libraries[@]})) runs failed" >&2
  exit 1
fi
