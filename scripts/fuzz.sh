#!/usr/bin/env bash
# Builds the fuzz targets of the user-file parsers with clang (libFuzzer, address and
# undefined-behaviour sanitizers) and runs each for a bounded time from a seed corpus made of
# the sample files. Exits non-zero when a target finds a fault.
# FUZZ_SECONDS sets the time per target (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-30}
build="$root/build-fuzz"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

CXX=clang++ cmake -S "$root/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

run_target() {
  local target=$1 pattern=$2
  local corpus="$work/$target"
  mkdir -p "$corpus"
  cp "$root"/sample/PersonalW/$pattern "$corpus"/
  echo "== $target: ${seconds}s"
  # libFuzzer exits non-zero on a finding; the input that caused it is kept in build-fuzz/.
  mkdir -p "$build/findings"
  "$build/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/findings/$target-" -print_final_stats=1 "$corpus"
}

run_target personal_file_fuzzer '*.per'
run_target colouring_description_fuzzer '*.cmp'
echo "fuzzing finished without a finding"
