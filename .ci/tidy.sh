#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over every source file of the release build.
set -euo pipefail
build="${1:-build/release}"
root="$(pwd)"
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$root/(src|tests|tools)/.*\.cpp" >"$build/tidy.log" 2>&1 || {
  grep -E "error:|warning:" "$build/tidy.log" | sort -u >&2
  echo "clang-tidy found the faults above" >&2
  exit 1
}
echo "clang-tidy: clean"
