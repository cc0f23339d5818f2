#!/usr/bin/env bash
# A short seeded round of every fuzz target: builds the fuzz preset, writes the starting corpus from
# the sample data and runs each target for a fixed number of inputs. FUZZ_SECONDS=N runs each for N
# seconds instead (the long round). First each target runs the findings the seeds tool writes, inputs
# made to hang the game or take its memory, one process each. Every input is capped in memory and
# time: one that takes more fails the round. FUZZ_JOBS=N runs N targets at once (3 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/setup.sh
tarvex_need clang libclang-rt-14-dev "${TARVEX_BUILD_PACKAGES[@]}"
tarvex_build fuzz

out=build/fuzz/fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$out/tarvex-fuzz-seeds" "$work/seeds" >/dev/null 2>&1
export TARVEX_FUZZ_GAME="$work/seeds/game"

targets=(archive sprite music config key_file options_file high_scores scenario saved_game saved_file)
# Inputs per target in the short round: the targets that load and play a whole map are slow.
declare -A runs=([archive]=3000 [sprite]=3000 [music]=5000 [config]=3000 [key_file]=3000 [options_file]=3000
                 [high_scores]=300 [scenario]=300 [saved_game]=400 [saved_file]=300)
# Seconds one input may take; the slowest, days played on the largest sample map, takes a few. The
# findings are small inputs on small maps.
hang_seconds=60
finding_seconds=30
# The game aims at well under 256 MB on a handheld. The instrumented build takes more than the release
# game for the same input (every block grows by its guard zones, and the sanitizer's shadow comes on
# top), so an input that stays under 256 MB here stays under it in the game; libFuzzer, its corpus and
# the sanitizers' own tables take about 50 MB of that. No single block
# that a sane input needs comes near 64 MB. The sanitizer keeps freed memory aside to catch its use
# after free: a small store, so that it does not fill the cap.
caps=(-rss_limit_mb=256 -malloc_limit_mb=64)
export ASAN_OPTIONS="quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Targets that run at once, each on one core.
jobs=${FUZZ_JOBS:-3}

failed=0
for target in "${targets[@]}"; do
  [ -d "$work/seeds/findings/$target" ] || continue
  for finding in "$work/seeds/findings/$target"/*; do
    name="$target/$(basename "$finding")"
    status=0
    start=$SECONDS
    "$out/fuzz-$target" "${caps[@]}" -timeout="$finding_seconds" -artifact_prefix="$work/" "$finding" \
      >"$work/finding.log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
      echo "== finding $name: passes ($((SECONDS - start)) s)"
    else
      echo "== finding $name: FAILS ($((SECONDS - start)) s)"
      tail -40 "$work/finding.log"
      failed=1
    fi
  done
done
[ "$failed" -eq 0 ] || exit 1

# One target's round; its log and its exit status stay in $work for the summary.
fuzz_one() {
  local target=$1 limit status=0 start=$SECONDS
  mkdir -p "$work/corpus/$target" "$work/seeds/$target"
  if [ -n "${FUZZ_SECONDS:-}" ]; then
    limit=-max_total_time="$FUZZ_SECONDS"
  else
    limit=-runs="${runs[$target]}"
  fi
  "$out/fuzz-$target" -seed=1 "$limit" "${caps[@]}" -timeout="$hang_seconds" \
    -artifact_prefix="build/fuzz/$target-" "$work/corpus/$target" "$work/seeds/$target" >"$work/$target.log" 2>&1 ||
    status=$?
  echo "$status $((SECONDS - start))" >"$work/$target.status"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

for target in "${targets[@]}"; do
  read -r status seconds <"$work/$target.status"
  echo "== fuzz $target: $seconds s, corpus $(find "$work/corpus/$target" -type f | wc -l) files"
  grep -E '^#[0-9]+.*(DONE|pulse)|^Done|ERROR|SUMMARY' "$work/$target.log" | tail -2 || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$work/$target.log"
    failed=1
  fi
done
exit "$failed"
