#!/usr/bin/env bash
# Builds the fuzz targets of the readers of users' and possibly damaged files in the sanitizer
# build (build-san/: clang, libFuzzer, address and undefined-behaviour sanitizers; scripts/test.sh
# builds it first, so nothing is left to build then) and runs each for a bounded time from a seed
# corpus: the sample installation's files, and small valid files written here (and by
# fuzz/seeds.sh). Runs as many targets at once as there are cores. Exits non-zero when a target
# finds a fault.
# FUZZ_SECONDS sets the time per target (default 6: 24 targets, about a minute and a quarter on
# two cores), FUZZ_JOBS how many run at once (default: the number of cores). A finding's input is
# kept in build-san/findings, or with FUZZ_KEEP=<folder> in <folder>/<target>/ (fuzz/long.sh keeps
# them in fuzz/regressions). Before fuzzing, every input kept in fuzz/regressions/<target>/ is
# replayed through its target, and seeds that target's corpus.
# Prints one line per step (the build, then each target with its runs and its result, in the
# order below); the tools' output goes to logs in FUZZ_LOG_DIR (default build-san/logs). A failing
# step prints the end of its log; every target runs even when an earlier one found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-6}
build="$root/build-san"
logs=${FUZZ_LOG_DIR:-$build/logs}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=${FUZZ_JOBS:-$(nproc)}
keep=${FUZZ_KEEP:-}
regressions="$root/fuzz/regressions"
# shellcheck source=scripts/common.sh
source "$root/scripts/common.sh"

# The targets, and the sample installation written by the sanitized tools, whose files seed the
# readers of the installed data.
build_fuzz() {
  vantrel_configure "$root" "$build" "${VANTREL_SANITIZER_BUILD_OPTIONS[@]}" &&
    cmake --build "$build" -j "$jobs" --target vantrel_fuzz_targets vantrel_sample_installation
}
if ! STEP_ON_FAILURE=build_log_errors step "fuzz build (build-san/)" "$logs/fuzz-build.log" build_fuzz; then
  exit 1
fi
bin="$build/bin"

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

# "N runs, no finding" or "N runs, FINDING (<kind>), input kept in <file>" from a libFuzzer log.
fuzz_summary() {
  local log=$1 status=$2 runs kept kind
  runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ]; then
    echo "${runs:-?} runs, no finding"
    return
  fi
  # "SUMMARY: AddressSanitizer: heap-buffer-overflow /path..." -> "AddressSanitizer: heap-buffer-overflow"
  kind=$(awk '/^SUMMARY: / { k = $2; for (i = 3; i <= NF && $i !~ /^[\/(]/; i++) k = k " " $i; print k; exit }' "$log")
  kept=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
  echo "${runs:-?} runs, FINDING${kind:+ ($kind)}${kept:+, input kept in ${kept#"$root"/}}"
}

# A finding's report from its first error line (the sanitizer's or libFuzzer's, with the stack),
# not the end of the coverage lines before it.
fuzz_failure() {
  log_from_first "$1" 'ERROR: |runtime error: |ALARM: ' "report"
}

# Each target runs in the background, at most $jobs at once; its step line (and, on a finding,
# the report) goes to a file of its own, printed in the order of the targets once all are done.
run_target() {
  local target=$1
  shift
  local corpus="$work/$target"
  mkdir -p "$corpus"
  # Numbered, so seeds of one name from two folders both go in.
  local i=0 seed
  for seed in "$@"; do
    i=$((i + 1))
    cp "$seed" "$corpus/$i-$(basename "$seed")"
  done
  if [ -d "$regressions/$target" ]; then
    for seed in "$regressions/$target"/*; do
      [ -f "$seed" ] && cp "$seed" "$corpus/kept-$(basename "$seed")"
    done
  fi
  # libFuzzer exits non-zero on a finding; the input that caused it is kept in build-san/findings
  # (or in $FUZZ_KEEP/<target>/).
  local prefix="$build/findings/$target-"
  if [ -n "$keep" ]; then
    prefix="$keep/$target/"
  fi
  # libFuzzer writes into the prefix's folder only when it exists; a target's own folder of kept
  # inputs is not left behind empty.
  mkdir -p "${prefix%/*}"
  local status=0
  STEP_DETAIL=fuzz_summary STEP_ON_FAILURE=fuzz_failure step "fuzz $target (${seconds}s)" "$logs/fuzz-$target.log" \
      "$build/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$prefix" -print_final_stats=1 "$corpus" || status=$?
  if [ -n "$keep" ]; then
    rmdir "${prefix%/*}" 2>/dev/null || true
  fi
  return "$status"
}

# Every input a longer run found, replayed through its target: each must now pass.
replay_kept() {
  local folder target files status=0
  for folder in "$regressions"/*/; do
    [ -d "$folder" ] || continue
    target=$(basename "$folder")
    mapfile -t files < <(find "$folder" -maxdepth 1 -type f ! -name '.*' | sort)
    [ "${#files[@]}" -gt 0 ] || continue
    if [ ! -x "$build/fuzz/$target" ]; then
      echo "fuzz/regressions/$target: no such fuzz target"
      status=1
      continue
    fi
    echo "== $target: ${#files[@]} kept input(s)"
    "$build/fuzz/$target" -timeout=10 -rss_limit_mb=2048 "${files[@]}" || status=1
  done
  return "$status"
}
replay_summary() {
  local count
  count=$(find "$regressions" -mindepth 2 -maxdepth 2 -type f ! -name '.*' 2>/dev/null | wc -l)
  if [ "$2" -eq 0 ]; then echo "$count kept input(s), all pass"; else echo "a kept input fails"; fi
}
if ! STEP_DETAIL=replay_summary STEP_ON_FAILURE=fuzz_failure step "fuzz replays (fuzz/regressions)" "$logs/fuzz-replays.log" replay_kept; then
  exit 1
fi

S="$work/sample-seeds"
if ! step "fuzz seeds (fuzz/seeds.sh)" "$logs/fuzz-seeds.log" bash "$root/fuzz/seeds.sh" "$bin" "$S"; then
  exit 1
fi

targets=()
run() {
  local target=$1
  targets+=("$target")
  while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  { local status=0; run_target "$@" >"$work/$target.out" 2>&1 || status=$?; echo "$status" >"$work/$target.status"; } &
}
run personal_file_fuzzer "$root"/sample/PersonalW/*.per
run colouring_description_fuzzer "$root"/sample/PersonalW/*.cmp
run complementary_file_fuzzer "$seeds/three.bin"
run config_record_fuzzer "$seeds/config.cfg"
run nuclide_text_fuzzer "$seeds/atomes.if1"
run version_date_fuzzer "$seeds/Ref.if1" "$bin/TamrixW/Ref.if1"
run nuclide_table_fuzzer "$bin/TamrixW/col2w.if1"
run element_names_fuzzer "$bin/IFilesW/nameng.if0" "$bin/IFilesW/namfra.if0"
run nuclide_text_lookup_fuzzer "$S/nuclide_text_lookup.seed"
run fat_index_fuzzer "$bin/TamrixW/Fat.if1"
run contour_file_fuzzer "$bin/KelbrinW/contour.bin"
run cp1252_fuzzer "$bin/TamrixW/infobf.doc" "$bin/IFilesW/namfra.if0" "$bin/TamrixW/comm.dat" "$bin/GruvelW/Fe.56"
run config_file_fuzzer "$S/config.cfg"
run nubase_table_fuzzer "$S/nubase.txt"
run qvalue_fuzzer "$S/qvalue.seed"
run decay_table_fuzzer "$bin/TamrixW/atofil.if1"
run theory_files_fuzzer "$S/Theo.bin" "$S/theory_with_fat.seed"
run drip_file_fuzzer "$bin/KelbrinW/Drip.bin"
run relief_file_fuzzer "$bin/TamrixW/vtr3dm.if1" "$bin/TamrixW/vtr3d.if1" "$bin/TamrixW/vtr3d.epp"
run reference_files_fuzzer "$bin/TamrixW/comref.dat" "$bin/TamrixW/comm.dat" "$bin/TamrixW/tamref.dat" \
    "$bin/TamrixW/coden.dat"
run help_texts_fuzzer "$bin/TamrixW/helpbf.doc" "$bin/TamrixW/infobe.doc" "$bin/TamrixW/infobf.doc"
run educational_text_fuzzer "$bin/GruvelW/Fe.56" "$bin/GruvelW/H.1" "$bin/GruvelW/U.235"
run wav_file_fuzzer "$bin/Sons/af.wav" "$bin/Sons/ae.wav"
run text_fields_fuzzer "$S/field-flags.txt" "$S/field-decay.txt" "$S/field-integer.txt"
wait
failures=0
for target in "${targets[@]}"; do
  cat "$work/$target.out"
  if [ "$(cat "$work/$target.status" 2>/dev/null)" != 0 ]; then failures=$((failures + 1)); fi
done
if [ "$failures" -gt 0 ]; then
  echo "fuzzing: $failures of ${#targets[@]} targets found a fault"
  exit 1
fi
