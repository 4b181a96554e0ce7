#!/usr/bin/env bash
# Start-up time of the Vantrel program: from the moment it is launched to the end of the main
# window's first paint on the display, over several runs, on a Release build, with no settings
# file, under a virtual X server of its own (Xvfb, 1920x1080, 24 bits).
#
#   bench/startup.sh [-n RUNS] [-b BUILD_FOLDER] [-w WARMUP_RUNS] [-p PAUSE_SECONDS]
#   e.g.  taskset -c 2,3 bench/startup.sh -n 10 -b build-rel
#
# RUNS defaults to 10, BUILD_FOLDER to build-rel (relative to the source tree), WARMUP_RUNS to 1
# (runs made first and not counted: they fill the file cache), PAUSE_SECONDS (the wait before
# each run, see below) to 1. The script builds nothing: build
# the Vantrel and vantrel_sample_installation targets of a Release configuration first. Run it
# under taskset to keep the program and the server on given cores (both inherit the affinity).
#
# The end point is the program's own signal: with VANTREL_FIRST_PAINT_FILE set, the program writes
# the time (microseconds since the epoch) at which the chart view's first paint has reached the
# X server (app/StartupProbe.h). A mapped window that nothing was drawn in yet does not count.
# Each run gets an empty HOME and XDG_CONFIG_HOME, and the program folder must hold no config.cfg,
# so no settings are read. Prints each run, then min/median/max in ms, then whatever the
# program wrote to its standard error in the first run.
set -euo pipefail

runs=10
warmup=1
build="build-rel"
pause=1
while getopts "n:b:w:p:h" option; do
  case $option in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    w) warmup=$OPTARG ;;
    p) pause=$OPTARG ;;
    *) sed -n '2,20p' "$0"; exit 2 ;;
  esac
done

source_dir=$(cd "$(dirname "$0")/.." && pwd)
case $build in /*) ;; *) build=$source_dir/$build ;; esac
exe=$build/bin/Vantrel
if [ ! -x "$exe" ]; then
  echo "No program at $exe: build the Vantrel and vantrel_sample_installation targets first." >&2
  exit 1
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [ "$build_type" != "Release" ]; then
  echo "$build is a '${build_type:-unknown}' build; start-up is measured on a Release build." >&2
  exit 1
fi
if [ -e "$build/bin/config.cfg" ]; then
  echo "$build/bin/config.cfg exists: the program would read those settings. Move it away first." >&2
  exit 1
fi
for tool in Xvfb mkfifo; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/setup.sh installs it)." >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The program's start-up, nothing that the caller's session would add to it or change.
unset GDK_GL GDK_DEBUG GDK_BACKEND WAYLAND_DISPLAY VANTREL_FIRST_PAINT_FILE

# One server for all runs, started before the first clock starts; the server chooses a free
# display number itself, so nothing else on the machine is disturbed. It keeps its default
# behaviour of resetting when its last client leaves: each run then finds a display on which no
# GTK program is connected or left anything behind (GDK keeps what it learnt about a display's
# visuals on the root window, which a reset clears). The pause between runs lets that reset end
# before the next start, so it does not compete with it for the cores.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
display=:$(head -n1 "$work/display")

# One run: sets `elapsed` to the milliseconds from launch to the first paint on the display.
measure_once() {
  local index=$1 home fifo stamp start
  sleep "$pause"
  home=$work/home$index
  mkdir -p "$home"
  fifo=$work/painted$index
  mkfifo "$fifo"
  # Opened for reading and writing, so neither side waits for the other to open it.
  exec 4<>"$fifo"
  start=${EPOCHREALTIME/[.,]/}
  DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home VANTREL_FIRST_PAINT_FILE=$fifo \
    "$exe" >"$work/stdout$index" 2>"$work/stderr$index" &
  program_pid=$!
  if ! read -r -t 20 -u 4 stamp; then
    echo "run $index: no first paint within 20 s" >&2
    exit 1
  fi
  exec 4<&-
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  elapsed=$(awk -v s="$start" -v e="$stamp" 'BEGIN { printf "%.1f\n", (e - s) / 1000 }')
}

for ((i = 0; i < warmup; i++)); do
  measure_once "w$i"
done
results=()
for ((i = 1; i <= runs; i++)); do
  measure_once "$i"
  results+=("$elapsed")
  printf 'run %2d: %7.1f ms\n' "$i" "$elapsed"
done

printf '%s\n' "${results[@]}" | sort -g | awk '
  { v[NR] = $1 }
  END {
    median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "start to first paint over %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n", NR, v[1], median, v[NR]
  }'
if [ -s "$work/stderr1" ]; then
  echo "standard error of run 1:"
  cat "$work/stderr1"
else
  echo "standard error of run 1: empty"
fi
