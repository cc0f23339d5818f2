#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture, from the game as it now draws: the release build on
# freshly written sample data in a 640 x 480 virtual X screen, a new standard game of "First Steps" started
# by keys, and the adventure screen taken with the game's own screenshot key. Run it again when the art
# changes.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/setup.sh
command -v ccache >/dev/null || TARVEX_BUILD_PACKAGES+=(ccache)
tarvex_need "${TARVEX_BUILD_PACKAGES[@]}" "${TARVEX_TEST_PACKAGES[@]}" xvfb xdotool imagemagick
tarvex_build release >/dev/null

picture="$PWD/docs/screenshot.png"
work=$(mktemp -d)
game=""
source .ci/xvfb.sh
trap 'tarvex_stop game; tarvex_stop_xvfb; rm -rf "$work"' EXIT
tarvex_start_xvfb 640x480

build/release/tarvex-sample-data "$work/sample" >/dev/null
# The only scenario left is the one New Game offers: the first game that docs/playing.md describes.
scenario="$work/sample/maps/first_steps.mp2"
[ -f "$scenario" ] || { echo "readme_screenshot: the sample data has no $(basename "$scenario")" >&2; exit 1; }
find "$work/sample/maps" -type f ! -path "$scenario" -delete

TARVEX_DATA="$work/sample" build/release/tarvex </dev/null >"$work/out" 2>&1 &
# shellcheck disable=SC2034 # tarvex_stop, in the trap and below, takes the variable by its name
game=$!
window=$(timeout 20 xdotool search --sync --name '^Tarvex' | head -1) || true
[ -n "$window" ] || { echo "readme_screenshot: the game opened no window" >&2; cat "$work/out" >&2; exit 1; }
key() {
  xdotool key --window "$window" "$1" 2>/dev/null
  sleep "$2"
}
sleep 1
key n 1.5      # New Game
key s 1.5      # Standard
key Return 4   # the scenario offered, started: the adventure screen
key Print 0    # the game writes files/save/screenshot_*.bmp

# The game writes the file beside it and renames it, so it is whole once it is there.
shot=""
for _ in $(seq 50); do
  shot=$(find "$work/sample/files/save" -name 'screenshot_*.bmp' 2>/dev/null | head -1)
  [ -n "$shot" ] && break
  sleep 0.1
done
if [ -z "$shot" ]; then
  echo "readme_screenshot: the game wrote no screenshot" >&2
  cat "$work/out" >&2
  exit 1
fi
tarvex_stop game

# The game draws from a palette of 256 colours, so an indexed PNG keeps every pixel.
format=PNG8
[ "$(identify -format '%k' "$shot")" -le 256 ] || format=PNG24
convert "$shot" -strip -define png:compression-level=9 "$format:$picture"
identify -format 'readme_screenshot: wrote docs/screenshot.png, %wx%h, %b\n' "$picture"
