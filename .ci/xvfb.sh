# Sourced: the virtual X server of one script. tarvex_start_xvfb starts it on a display number that the
# server itself finds free and returns once it accepts clients, with DISPLAY and the dummy audio driver
# exported; tarvex_stop_xvfb ends it and waits until it is gone, so that no socket or lock of it outlives
# the script. Only the server started here is ever stopped.
# shellcheck shell=bash

xvfb=""

tarvex_start_xvfb() {
  local pipe_dir number=""
  pipe_dir=$(mktemp -d)
  mkfifo "$pipe_dir/display"
  # The server writes its display number into the pipe once it listens.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$pipe_dir/display" >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 30 number <"$pipe_dir/display" || true
  rm -r "$pipe_dir"
  if [ -z "$number" ]; then
    echo "the virtual X server did not start" >&2
    tarvex_stop_xvfb
    return 1
  fi
  export DISPLAY=":$number" SDL_AUDIODRIVER=dummy
}

tarvex_stop_xvfb() {
  [ -n "$xvfb" ] || return 0
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}
