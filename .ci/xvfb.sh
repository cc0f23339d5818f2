# Sourced: the virtual X server of one script. tarvex_start_xvfb [WIDTHxHEIGHT] starts it with a screen of
# that size (800x600 when none is given) on a display number that the server itself finds free and returns
# once it accepts clients, with DISPLAY and the dummy audio driver exported; tarvex_stop_xvfb ends it and
# waits until it is gone, so that no socket or lock of it outlives the script. Only the server started here
# is ever stopped.
# shellcheck shell=bash

source "$(dirname "${BASH_SOURCE[0]}")/own_process.sh"

xvfb=""
xvfb_pipe_dir=""

tarvex_start_xvfb() {
  local size=${1:-800x600} number=""
  xvfb_pipe_dir=$(mktemp -d)
  mkfifo "$xvfb_pipe_dir/display"
  # The server writes its display number into the pipe once it listens. Without -noreset it would reset
  # whenever its last client leaves, and a game started in that moment could not open the display.
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$xvfb_pipe_dir/display" >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 30 number <"$xvfb_pipe_dir/display" || true
  rm -r "$xvfb_pipe_dir"
  xvfb_pipe_dir=""
  if [ -z "$number" ]; then
    echo "the virtual X server did not start" >&2
    tarvex_stop_xvfb
    return 1
  fi
  export DISPLAY=":$number" SDL_AUDIODRIVER=dummy
  local _
  for _ in $(seq 100); do
    timeout 1 xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the virtual X server on $DISPLAY does not answer" >&2
  tarvex_stop_xvfb
  return 1
}

# Also removes the pipe of a start that was cut short.
tarvex_stop_xvfb() {
  if [ -n "$xvfb_pipe_dir" ]; then rm -r "$xvfb_pipe_dir"; fi
  xvfb_pipe_dir=""
  [ -n "$xvfb" ] || return 0
  tarvex_end "$xvfb"
  xvfb=""
}
