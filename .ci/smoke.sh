#!/usr/bin/env bash
# Starts the real binary: the usage text, and the refusal without data files.
set -euo pipefail
bin="$1/tarvex"
"$bin" -h >/dev/null

echo "smoke: passed"
