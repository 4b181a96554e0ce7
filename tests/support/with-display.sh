#!/usr/bin/env bash
# Runs a command on an X display of its own: a fresh Xvfb whose display number the server picks
# itself (-displayfd), so GUI tests running in parallel never cover, expose or repaint each other's
# windows. The command's exit status is kept.
set -u
fifo=$(mktemp -u "${TMPDIR:-/tmp}/vantrel-display.XXXXXX")
mkfifo "$fifo" || exit 1
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
number=""
read -r number < "$fifo"
rm -f "$fifo"
if [ -z "$number" ]; then
  echo "with-display: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
