#!/usr/bin/env bash
# A short seeded round of computer games on the given build (the sanitizers' in CI): the sample scenarios in turn,
# each to its end or to a fixed day, the world checked after every turn and saved, loaded and saved again every
# week. SOAK_GAMES, SOAK_DAYS and SOAK_SEED change the round.
set -euo pipefail
build="${1:-build/sanitize}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tarvex-sample-data" "$work/sample" >/dev/null
"$build/tarvex-soak" --games "${SOAK_GAMES:-10}" --days "${SOAK_DAYS:-84}" --seed "${SOAK_SEED:-1}" \
  --data "$work/sample"
