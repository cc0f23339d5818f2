#!/usr/bin/env bash
# A short seeded round of every fuzz target: builds the fuzz preset, writes the starting corpus from
# the sample data and runs each target for a fixed number of inputs. FUZZ_SECONDS=N runs each for N
# seconds instead (the long round). An input that runs longer than a minute fails the round as hung.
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

# Inputs per target in the short round: the targets that load and play a whole map are slow.
declare -A runs=([archive]=3000 [sprite]=3000 [music]=5000 [config]=3000 [key_file]=3000 [options_file]=3000
                 [high_scores]=300 [scenario]=300 [saved_game]=400)
# Seconds one input may take; the slowest, a day played on the largest sample map, takes a few.
hang_seconds=60
for target in archive sprite music config key_file options_file high_scores scenario saved_game; do
  mkdir -p "$work/corpus/$target" "$work/seeds/$target"
  if [ -n "${FUZZ_SECONDS:-}" ]; then
    limit=(-max_total_time="$FUZZ_SECONDS")
  else
    limit=(-runs="${runs[$target]}")
  fi
  echo "== fuzz $target"
  status=0
  "$out/fuzz-$target" -seed=1 "${limit[@]}" -timeout="$hang_seconds" -artifact_prefix="build/fuzz/$target-" \
    "$work/corpus/$target" "$work/seeds/$target" >"$work/$target.log" 2>&1 || status=$?
  grep -E '^Done|ERROR|SUMMARY' "$work/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$work/$target.log"
    exit "$status"
  fi
done
