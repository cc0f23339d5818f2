#!/usr/bin/env bash
# Measures the real program in an X window (Xvfb): the time from start to the main menu, the processor
# time it takes while idle on the adventure screen, and its peak memory on the largest sample map after
# a day of computer play. Usage: .ci/measure.sh BUILD_DIR (a release build with the sample-data tool).
set -euo pipefail
build="$(cd "${1:-build/release}" && pwd)"
bin="$build/tarvex"
work=$(mktemp -d)
game=""
source "$(dirname "$0")/xvfb.sh"

trap 'tarvex_stop game; tarvex_stop_xvfb; rm -rf "$work"' EXIT
tarvex_start_xvfb
"$build/tarvex-sample-data" "$work/sample" >/dev/null
ticks_per_second=$(getconf CLK_TCK)

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Processor ticks (user and system) the process has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Ends the script when the game started at the shell's second START has not got somewhere within 20 s.
too_slow() {
  [ $((SECONDS - $1)) -gt 20 ] || return 0
  echo "measure: tarvex: $2 after 20 s" >&2
  cat "$work/out" >&2
  exit 1
}

start_game() {
  TARVEX_DATA="$work/sample" "$bin" </dev/null >"$work/out" 2>&1 &
  game=$!
}

key() {
  xdotool key --window "$window" "$1" 2>/dev/null || true
  sleep "${2:-0.8}"
}

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true
  sleep "${3:-0.8}"
}

# Start to main menu: from the start of the process until its window exists and the process has gone
# idle (the menu is drawn and the program waits for input). Five runs; the median is reported.
start_times=()
for _ in 1 2 3 4 5; do
  t0=$(now_ms)
  started=$SECONDS
  start_game
  until xdotool search --name '^Tarvex' >/dev/null 2>&1; do
    too_slow "$started" "no window"
    sleep 0.005
  done
  # The menu is up once two samples 20 ms apart show no processor time used.
  last=$(cpu_ticks "$game")
  while :; do
    too_slow "$started" "never idle at the main menu"
    sleep 0.02
    t1=$(now_ms)
    cur=$(cpu_ticks "$game")
    [ "$cur" = "$last" ] && break
    last=$cur
  done
  start_times+=($((t1 - 20 - t0)))
  tarvex_stop game
done
start_median=$(printf '%s\n' "${start_times[@]}" | sort -n | sed -n 3p)

# Idle: a new game on the offered scenario, then ten seconds on the adventure screen.
start_game
window=$(timeout 20 xdotool search --sync --name '^Tarvex' | head -1)
sleep 1
key n
key s 1.5
key Return 3
sleep 2
before=$(cpu_ticks "$game")
sleep 10
after=$(cpu_ticks "$game")
idle_percent=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" 'BEGIN { printf "%.1f", 100 * t / hz / 10 }')
tarvex_stop game

# Peak memory: the 144 x 144 sample chosen in the scenario list, one day with the computer's turn.
start_game
window=$(timeout 20 xdotool search --sync --name '^Tarvex' | head -1)
sleep 1
key n
key s 1.5
click 552 86 1.5  # the scenario list
click 390 48      # extra large maps
click 295 86      # the first of them
click 327 437     # accept
click 282 424 4   # start the game
key e 1
key Return 15     # end of turn: the computer kingdoms play their day
peak_kb=$(awk '/VmHWM/ { print $2 }' "/proc/$game/status")
tarvex_stop game

printf '%-46s %s\n' "start to main menu (median of 5)" "${start_median} ms (${start_times[*]})"
printf '%-46s %s\n' "idle on the adventure screen" "${idle_percent} % of a core"
# VmHWM counts in units of 1,024 bytes, which /proc writes "kB".
printf '%-46s %s\n' "peak memory, 144 x 144 map, after a day" "$((peak_kb / 1024)) MiB (${peak_kb} kB)"
# The times hold only for this machine and its load at the time.
printf '%-46s %s\n' "measured on" "$(date -u +%F), $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo), load average $(cut -d' ' -f1-3 /proc/loadavg)"
