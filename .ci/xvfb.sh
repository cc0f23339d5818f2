# Sourced: starts a virtual X server on a free display number, exports DISPLAY and the dummy audio
# driver, and waits until the server answers. The caller kills "$xvfb" when done.
tarvex_start_xvfb() {
  local display=":$(($1 + RANDOM % 9))"
  Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY="$display" SDL_AUDIODRIVER=dummy
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}
