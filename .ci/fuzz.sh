#!/usr/bin/env bash
# A short seeded round of every fuzz target: builds the fuzz preset, writes the starting corpus from
# the sample data and runs each target for a fixed number of inputs. FUZZ_SECONDS=N runs each for N
# seconds instead (the long round). First each target runs the findings the seeds tool writes, inputs
# that once hung the game or took its memory, one process each. Every input is capped in memory and
# time: one that takes more fails the round.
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
# Faults whose mend is not in this tree yet: a finding (target/file) or a target's round (target) that
# fails for one of them is shown, but does not fail the run.
pending=(scenario/no_kingdom.mp2 saved_file/huge_rumour_count.sav saved_file/huge_dated_event_count.sav
         saved_file/bomb.sav high_scores/bomb.hgs sprite/huge_sprites.icn scenario)
is_pending() { [[ " ${pending[*]} " == *" $1 "* ]]; }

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
      if is_pending "$name"; then echo "   (mended now: take it off the pending list)"; fi
      continue
    fi
    echo "== finding $name: FAILS ($((SECONDS - start)) s)"
    grep -E 'ERROR|SUMMARY' "$work/finding.log" | head -4 || true
    if is_pending "$name"; then
      echo "   (its mend is not in this tree yet)"
    else
      tail -40 "$work/finding.log"
      failed=1
    fi
  done
done
[ "$failed" -eq 0 ] || exit 1

for target in "${targets[@]}"; do
  mkdir -p "$work/corpus/$target" "$work/seeds/$target"
  if [ -n "${FUZZ_SECONDS:-}" ]; then
    limit=(-max_total_time="$FUZZ_SECONDS")
  else
    limit=(-runs="${runs[$target]}")
  fi
  echo "== fuzz $target"
  status=0
  start=$SECONDS
  "$out/fuzz-$target" -seed=1 "${limit[@]}" "${caps[@]}" -timeout="$hang_seconds" \
    -artifact_prefix="build/fuzz/$target-" "$work/corpus/$target" "$work/seeds/$target" >"$work/$target.log" 2>&1 ||
    status=$?
  grep -E '^Done|DONE|ERROR|SUMMARY' "$work/$target.log" || true
  echo "   $((SECONDS - start)) s"
  if [ "$status" -eq 0 ] && is_pending "$target"; then
    echo "   (passes now: take it off the pending list)"
  elif [ "$status" -ne 0 ] && is_pending "$target"; then
    echo "   (the mend of what it found is not in this tree yet)"
  elif [ "$status" -ne 0 ]; then
    tail -40 "$work/$target.log"
    exit "$status"
  fi
done
