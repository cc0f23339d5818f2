#!/usr/bin/env bash
# A short seeded round of computer games on the given build (the sanitizers' in CI): the sample scenarios in turn,
# each to its end or to a fixed day, the world checked after every turn and saved, loaded and saved again every
# week. With a second build the same round is played there too, and each game must end the same in both, down to
# its stream's checksum. SOAK_GAMES, SOAK_DAYS and SOAK_SEED change the round.
set -euo pipefail
build="${1:-build/sanitize}"
other="${2:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tarvex-sample-data" "$work/sample" >/dev/null
round=(--games "${SOAK_GAMES:-10}" --days "${SOAK_DAYS:-84}" --seed "${SOAK_SEED:-1}" --data "$work/sample")
"$build/tarvex-soak" "${round[@]}" | tee "$work/first.log"
[ -n "$other" ] || exit 0

echo "== the same round in $other"
"$other/tarvex-soak" "${round[@]}" >"$work/second.log"
if ! diff <(grep '^game ' "$work/first.log") <(grep '^game ' "$work/second.log"); then
  echo "$build and $other play the same seeds differently" >&2
  exit 1
fi
echo "$other plays every game as $build does"
