#!/usr/bin/env bash
# Builds the fuzz targets of the readers of users' and possibly damaged files with clang
# (libFuzzer, address and undefined-behaviour sanitizers) and runs each for a bounded time from a
# seed corpus: the sample files, and small valid files written here. Exits non-zero when a
# target finds a fault.
# FUZZ_SECONDS sets the time per target (default 20: six targets, about two minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-20}
build="$root/build-fuzz"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)
if [ "$jobs" -gt 4 ]; then jobs=4; fi

CXX=clang++ cmake -S "$root/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

# Seeds that the sample installation does not hold as files.
seeds="$work/seeds"
mkdir -p "$seeds"
# .bin for a table of 3 records (first byte): zero header (colour codes 0), entry 0 with a text.
{ printf '\003'; head -c 309 /dev/zero
  printf '\115\001\000\000\001\000\000\000'
  printf '\372\377\000\000\011\000\000\000\372\377\000\000\011\000\000\000'
  printf 'abc\r\n'; } > "$seeds/three.bin"
# config.cfg with the defaults of a first start (speed 10.0f, 3D window 640 x 480).
{ printf '\001\000\000\000\000\000\000\001\001\001\000\000\000\000\001'
  printf '\360\000\000\000\360\000\000\000\000\000\000\000\001\001\001\000\000\000\000'
  printf '\000\000\040\101\200\002\000\000\340\001\000\000'; } > "$seeds/config.cfg"
# A text record at offset 0 (four offset bytes, then the 19 fields, each ended by 0x05).
{ printf '\000\000\000\000'
  printf '\005-48330\0056\005\005\005stable\005\005\0050+\005\005\005\0051896\005\005'
  printf '22\005Abundance=91.754\00555.93493\0050.3\0058790.35\005'; } > "$seeds/atomes.if1"
{ printf 'Vantrel sample data base: ground states, version of        '
  printf '26 avr 2022. \r\n'; } > "$seeds/Ref.if1"

run_target() {
  local target=$1
  shift
  local corpus="$work/$target"
  mkdir -p "$corpus"
  cp "$@" "$corpus"/
  echo "== $target: ${seconds}s"
  # libFuzzer exits non-zero on a finding; the input that caused it is kept in build-fuzz/.
  mkdir -p "$build/findings"
  "$build/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/findings/$target-" -print_final_stats=1 "$corpus"
}

run_target personal_file_fuzzer "$root"/sample/PersonalW/*.per
run_target colouring_description_fuzzer "$root"/sample/PersonalW/*.cmp
run_target complementary_file_fuzzer "$seeds/three.bin"
run_target config_record_fuzzer "$seeds/config.cfg"
run_target nuclide_text_fuzzer "$seeds/atomes.if1"
run_target version_date_fuzzer "$seeds/Ref.if1"
echo "fuzzing finished without a finding"
