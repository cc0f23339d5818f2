#!/usr/bin/env bash
# The real program in a real X window (Xvfb), driven by keys through xdotool: the main menu, a new
# standard game, one step of the hero, the end of the turn, a save, and quit with exit code 0. Run once
# on the SDL library it was built against and once on the compatibility layer, when that is installed.
set -euo pipefail
build="$1"
bin="$(cd "$build" && pwd)/tarvex"
work=$(mktemp -d)
game=""
source "$(dirname "$0")/xvfb.sh"

trap 'tarvex_stop game; tarvex_stop_xvfb; rm -rf "$work"' EXIT
tarvex_start_xvfb

"$build/tarvex-sample-data" "$work/sample" >/dev/null

# Sends one key to the game's window, then gives the game time to draw.
key() {
  xdotool key --window "$window" "$1" 2>/dev/null || true
  sleep "${2:-0.8}"
}

play() {
  local label=$1
  rm -rf "$work/sample/files/save"
  TARVEX_DATA="$work/sample" "$bin" </dev/null >"$work/out" 2>&1 &
  game=$!
  window=$(timeout 20 xdotool search --sync --name '^Tarvex' | head -1)
  sleep 1
  key n
  key s 1.5
  key Return 3       # the scenario as offered
  key Down 1.5       # the route one tile down
  key Down 2         # and the step
  key e 1            # end of turn, with a hero that may still move
  key Return 4       # yes: the computer plays, the next day comes
  # The save dialog, under the offered name; the computer's turn may still be running, so try again.
  for _ in 1 2 3 4 5; do
    key s 2
    key Return 2
    ls "$work/sample/files/save/"*.sav >/dev/null 2>&1 && break
  done
  key Escape 1       # the hero stops its route or the quit question opens
  key Escape 1
  key Return 3       # yes, quit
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
  if [ "$rc" != 0 ]; then
    echo "window ($label): tarvex ended with $rc, expected 0" >&2
    tarvex_stop game
    cat "$work/out" >&2
    exit 1
  fi
  ls "$work/sample/files/save/"*.sav >/dev/null 2>&1 || { echo "window ($label): no saved game" >&2; exit 1; }
  echo "window ($label): passed"
}

play "SDL 1.2"
compat=/usr/lib/x86_64-linux-gnu/sdl12-compat
if [ -e "$compat/libSDL-1.2.so.0" ]; then
  LD_LIBRARY_PATH="$compat" play "compatibility layer"
fi
