# Sourced: ends the processes a script started in the background, by their id and only while they are
# still its own jobs, so that no id freed and handed to another process is ever signalled.
# shellcheck shell=bash

# True while the background job PID of this shell still runs.
tarvex_runs() { jobs -rp | grep -qx "$1"; }

# Ends the job PID: the terminate signal, the kill signal after ten seconds, then reaps it.
tarvex_end() {
  local pid=$1 _
  if tarvex_runs "$pid"; then kill "$pid" 2>/dev/null || true; fi
  for _ in $(seq 100); do
    tarvex_runs "$pid" || break
    sleep 0.1
  done
  if tarvex_runs "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  wait "$pid" 2>/dev/null || true
}

# Ends the job whose id the variable named NAME holds, if it still runs, reaps it and empties the variable;
# nothing when the variable is empty.
tarvex_stop() {
  local -n held=$1
  [ -n "$held" ] || return 0
  tarvex_end "$held"
  held=""
}
