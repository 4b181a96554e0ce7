#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test: the
# full build under Xvfb in a French locale; then, from one sanitizer build, the plain tests (data
# layer, console tools, the layers without wx) and the window's tests under the sanitizers, and
# the fuzz targets for a bounded time.
# Prints one line per step; each tool's own output goes to a log in build/logs/. A failing step
# also prints the end of its log (for the tests: the failing tests and their output). A step
# whose build failed skips its tests; the others still run. Ends with the line
# "tests: N passed, M failed" over both test runs, and exits non-zero when anything failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
logs="$root/build/logs"
# shellcheck source=scripts/common.sh
source "$root/scripts/common.sh"

failed_steps=()
passed_total=0
failed_total=0

# "P passed, F failed" from ctest's summary line ("... F tests failed out of N").
ctest_counts() {
  local f total
  read -r f total < <(ctest_summaries "$1" | tail -n 1) || return 0
  echo "$((total - f)) passed, $f failed"
}

# "F N" for each summary line of a ctest log.
ctest_summaries() {
  sed -n 's/.* \([0-9][0-9]*\) tests\{0,1\} failed out of \([0-9][0-9]*\)$/\1 \2/p' "$1"
}

# The failing tests of a ctest log: the result line of each and the output ctest printed under it
# (--output-on-failure), then ctest's list of the failed tests. The log's last lines when ctest
# failed without naming a test (it could not start, say).
ctest_failures() {
  local log=$1 report
  report=$(awk -v max="$STEP_TAIL_LINES" '
    /^ *Start +[0-9]+: / || /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: / || / tests? failed out of / { inblock = 0 }
    /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: .*\*\*\*/ { inblock = 1; n = 0 }
    inblock { if (n < max) print "    " $0; else if (n == max) print "    ..."; n++ }
    /^The following tests FAILED:/ { list = 1 }
    list { print "    " $0 }' "$log")
  if [ -z "$report" ]; then
    step_log_tail "$log"
    return
  fi
  echo "---- failing tests and their output (all of it in ${log#"$root"/}):"
  printf '%s\n' "$report"
  echo "----"
}

# Adds the counts of a ctest log to the closing line.
add_counts() {
  local log=$1 f total
  while read -r f total; do
    failed_total=$((failed_total + f)); passed_total=$((passed_total + total - f))
  done < <(ctest_summaries "$log")
}

build_main() {
  vantrel_configure "$root" "$root/build" "${VANTREL_BUILD_OPTIONS[@]}" &&
    cmake --build "$root/build" -j "$jobs"
}

tests_main() (
  cd "$root/build" &&
    xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j "$jobs"
)

# The sanitizer build: every plain test (data layer, fixtures, console tools, the layers without
# wx), the window's tests (the real frame and view driven as a user would: every menu of every
# chart kind, each display mode, the regional chart, captures, printing, quitting with save), the
# sample installation written by the sanitized tools, and the fuzz targets that scripts/fuzz.sh
# runs. GTK and its libraries keep memory until exit by design, so leaks are not checked in the
# window's tests.
gui_sanitizer_tests="vantrel_wiring_tests vantrel_app_tests vantrel_menus_gui_tests"
# shellcheck disable=SC2086 # one word per target
build_sanitizer() {
  vantrel_configure "$root" "$root/build-san" "${VANTREL_SANITIZER_BUILD_OPTIONS[@]}" &&
    cmake --build "$root/build-san" -j "$jobs" --target vantrel_plain_tests $gui_sanitizer_tests \
      vantrel_sample_installation vantrel_fuzz_targets
}

tests_sanitizer() (
  cd "$root/build-san" && ctest --output-on-failure -j "$jobs" -L '^plain:'
)

tests_sanitizer_gui() (
  cd "$root/build-san" &&
    ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1920x1200x24" \
      ctest --output-on-failure -j "$jobs" -L "${gui_sanitizer_tests// /|}"
)

# run_tests <label> <log> <function>: one ctest run, its counts on the line and in the total.
run_tests() {
  local label=$1 log=$2
  STEP_DETAIL=ctest_counts STEP_ON_FAILURE=ctest_failures step "$label" "$log" "$3" ||
    failed_steps+=("$label")
  add_counts "$log"
}

if ! step "packages (scripts/setup.sh)" "$logs/setup.log" bash "$root/scripts/setup.sh"; then
  failed_steps+=("packages")
fi

if STEP_ON_FAILURE=build_log_errors step "configure+build (build/)" "$logs/build.log" build_main; then
  run_tests "tests (build/, Xvfb, fr_FR.UTF-8)" "$logs/tests.log" tests_main
else
  failed_steps+=("configure+build")
  step_skipped "tests (build/, Xvfb, fr_FR.UTF-8)" "the build failed"
fi

if STEP_ON_FAILURE=build_log_errors step "sanitizer build (build-san/)" "$logs/sanitizer-build.log" \
    build_sanitizer; then
  run_tests "sanitizer tests (build-san/)" "$logs/sanitizer-tests.log" tests_sanitizer
  run_tests "sanitizer GUI tests (build-san/)" "$logs/sanitizer-gui-tests.log" tests_sanitizer_gui
else
  failed_steps+=("sanitizer build")
  step_skipped "sanitizer tests (build-san/)" "the build failed"
  step_skipped "sanitizer GUI tests (build-san/)" "the build failed"
fi

# The fuzz script prints its own line per step (build, then each target with its runs).
if [ -x "$root/scripts/fuzz.sh" ]; then
  if ! FUZZ_LOG_DIR="$logs" bash "$root/scripts/fuzz.sh"; then
    failed_steps+=("fuzzing")
  fi
fi

if [ ${#failed_steps[@]} -gt 0 ]; then
  joined=$(printf '%s; ' "${failed_steps[@]}")
  echo "failed steps: ${joined%; }"
fi
# One closing line for both test runs.
echo "tests: $passed_total passed, $failed_total failed"
if [ ${#failed_steps[@]} -gt 0 ]; then
  exit 1
fi
