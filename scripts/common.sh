# shellcheck shell=bash
# Sourced by run.sh, test.sh and fuzz.sh (not run on its own): the one configuration of build/
# that running and testing share, and the one-line-per-step reporting of the test command.

# run.sh and test.sh configure build/ with exactly these options, so a test run after a run (or
# the reverse) only builds what is still missing instead of recompiling everything for changed
# flags. Optimised without debug information: nobody reads it there, and it costs a third of the
# compile time. The locale only reaches the tests' environment; it changes no compiled file.
# shellcheck disable=SC2034 # used by the scripts that source this file
VANTREL_BUILD_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
  -DVANTREL_WERROR=ON
  -DVANTREL_TEST_LOCALE=fr_FR.UTF-8
)

# The one sanitizer build (build-san/), shared by test.sh and fuzz.sh: clang with the address and
# undefined-behaviour sanitizers, assertions on, line tables for the reports' stacks. It serves
# the plain tests (in the C locale), the window's tests (in French) and the fuzz targets, whose
# readers' libraries it instruments for coverage.
# shellcheck disable=SC2034
VANTREL_SANITIZER_BUILD_OPTIONS=(
  -DCMAKE_CXX_COMPILER=clang++
  -DCMAKE_BUILD_TYPE=Debug
  "-DCMAKE_CXX_FLAGS_DEBUG=-O2 -gline-tables-only"
  -DVANTREL_WERROR=ON
  -DVANTREL_SANITIZE=ON
  -DVANTREL_FUZZ=ON
  -DVANTREL_TEST_LOCALE=C.UTF-8
  -DVANTREL_GUI_TEST_LOCALE=fr_FR.UTF-8
)

# vantrel_configure <source> <build folder> [cmake options...]
# A new build folder uses Ninja when it is installed: it compiles the objects of every library at
# once where make waits for each library to be linked before compiling the next one's objects. A
# folder configured before keeps the generator it was made with (CMake refuses to change it).
vantrel_configure() {
  local source=$1 dir=$2
  shift 2
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  cmake -S "$source" -B "$dir" "${generator[@]}" "$@"
}

# step <label> <log> <command...>
# Runs the command with all its output in the log and prints one line: the label, ok or FAILED,
# the time, the log. On a failure it also prints the end of the log. Returns the command's
# status. Two optional hooks, each the name of a function called with the log and the status:
# STEP_DETAIL prints a summary added to the line, STEP_ON_FAILURE replaces the end of the log.
STEP_TAIL_LINES=60
step() {
  local label=$1 log=$2
  shift 2
  local start=$SECONDS status=0
  mkdir -p "$(dirname "$log")"
  "$@" >"$log" 2>&1 </dev/null || status=$?
  local detail=""
  if [ -n "${STEP_DETAIL:-}" ]; then
    detail=$("$STEP_DETAIL" "$log" "$status") || detail=""
  fi
  local result=ok
  if [ "$status" -ne 0 ]; then result=FAILED; fi
  printf '%-40s %-6s %5ds  %s%s\n' "$label" "$result" "$((SECONDS - start))" \
         "${detail:+$detail  }" "log: ${log#"$PWD"/}"
  if [ "$status" -ne 0 ]; then
    "${STEP_ON_FAILURE:-step_log_tail}" "$log" "$status"
  fi
  return "$status"
}

# step_skipped <label> <reason>: the line of a step that could not run.
step_skipped() {
  printf '%-40s %-6s %5s   %s\n' "$1" skipped "" "($2)"
}

# The failing step's log, shortened: the last lines, indented so they stand apart.
step_log_tail() {
  local log=$1
  echo "---- last $STEP_TAIL_LINES lines of ${log#"$PWD"/}:"
  tail -n "$STEP_TAIL_LINES" "$log" | sed 's/^/    /'
  echo "----"
}

# log_from_first <log> <extended regex> <what the line is>: the log from its first line that
# matches, where the cause is, rather than its end; the last lines when no line matches.
log_from_first() {
  local log=$1 pattern=$2 what=$3 first
  first=$(grep -n -m 1 -E "$pattern" "$log" | cut -d: -f1) || true
  if [ -z "$first" ]; then
    step_log_tail "$log"
    return
  fi
  echo "---- ${log#"$PWD"/} from its $what (line $first of $(wc -l <"$log")):"
  sed -n "${first},$((first + STEP_TAIL_LINES - 1))p" "$log" | sed 's/^/    /'
  echo "----"
}

# The failing build's log from its first error (a compiler's, ninja's or CMake's): the end of
# the log may be other jobs' output.
build_log_errors() {
  log_from_first "$1" '^FAILED: |error:|CMake Error' "first error"
}
