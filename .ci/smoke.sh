#!/usr/bin/env bash
# Starts the real binary: the usage text; without data files the error picture
# and exit 1; on the sample data the main menu, left by closing the window. Then
# every benchmark runs once.
set -euo pipefail
build="$1"
bin="$build/tarvex"
"$bin" -h >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Closing the window arrives as the terminate signal, which SDL turns into a quit event; a game still
# there ten seconds later is killed and fails the run.
run_until_closed() { TARVEX_DATA="$1" timeout --preserve-status -s TERM -k 10 3 "$bin" </dev/null >"$work/out" 2>&1; }

mkdir "$work/empty"
set +e
run_until_closed "$work/empty"
rc=$?
set -e
[ "$rc" -eq 1 ] || { echo "tarvex without data exited with $rc, expected 1" >&2; cat "$work/out" >&2; exit 1; }

"$build/tarvex-sample-data" "$work/sample" >/dev/null
set +e
run_until_closed "$work/sample"
rc=$?
set -e
[ "$rc" -eq 0 ] || { echo "tarvex on the sample data exited with $rc, expected 0" >&2; cat "$work/out" >&2; exit 1; }
# Every benchmark once, briefly: a figure that cannot be measured is a fault too.
TARVEX_BENCH_DATA="$work/sample" "$build/tarvex-bench" --benchmark_min_time=0.01 >"$work/bench" 2>&1 ||
  { echo "tarvex-bench failed" >&2; cat "$work/bench" >&2; exit 1; }
if grep -q "ERROR OCCURRED" "$work/bench"; then
  echo "a benchmark could not run" >&2
  grep "ERROR OCCURRED" "$work/bench" >&2
  exit 1
fi
echo "smoke: passed"
