#!/usr/bin/env bash
# Fuzzes every target for longer than CI does, to find the faults that its short runs do not
# reach: fuzz/long.sh [seconds per target, default 90] [targets at once, default 4].
# A finding's input is kept in fuzz/regressions/<target>/, which CI replays on every run; commit
# it with the fix. Builds the sanitizer build (build-san/) first when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_SECONDS=${1:-90} FUZZ_JOBS=${2:-4} FUZZ_KEEP="$(pwd)/fuzz/regressions" exec ./scripts/fuzz.sh
