#!/usr/bin/env bash
# Memory of the game window when something outside makes the window huge: the
# window is resized to 65535 x 65535 (the largest an X window can be) again and
# again, to a range of sizes beyond the screen, and back to 800 x 600. Prints the
# resident memory (VmRSS) after each stage, the peak (VmHWM), the window's size
# as the X server has it, and how long the game takes to end on SIGTERM.
# Usage: tools/bench-app/hugewindow.sh   (BUILD=... DISPLAY=... optional)
set -euo pipefail
. "$(dirname "$0")/common.sh"
CONFIG=$(mktemp -d)
HOME="$CONFIG" XDG_CONFIG_HOME="$CONFIG" XDG_STATE_HOME="$CONFIG/state" XDG_DATA_HOME="$CONFIG/data" \
  XDG_CACHE_HOME="$CONFIG/cache" "$APP" 2>/dev/null &
PID=$!
trap 'kill "$PID" 2>/dev/null; rm -rf "$CONFIG"; [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null' EXIT
wait_for_window "$PID"
WIN=$(xdotool search --onlyvisible --pid "$PID" | head -1)
rss() { awk '/VmRSS/ {print $2 / 1024 " MB"}' "/proc/$PID/status"; }
size() { xwininfo -id "$WIN" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
sleep 1
echo "after start-up:               $(rss)   window $(size)"
for _ in 1 2 3 4 5; do xdotool windowsize "$WIN" 65535 65535; sleep 0.2; done
sleep 1
echo "after 5 x 65535 x 65535:      $(rss)   window $(size)"
for s in 1200x900 2000x1500 4000x3000 8000x6000 16000x12000 32000x24000; do
  xdotool windowsize "$WIN" "${s%x*}" "${s#*x}"; sleep 0.2
done
sleep 1
echo "after 1200x900 .. 32000x24000: $(rss)   window $(size)"
xdotool windowsize "$WIN" 800 600
sleep 2
echo "back at 800 x 600:            $(rss)   window $(size)   peak $(awk '/VmHWM/ {print $2 / 1024 " MB"}' "/proc/$PID/status")"
START=$(date +%s%N)
kill -TERM "$PID"
while kill -0 "$PID" 2>/dev/null; do sleep 0.01; done
echo "SIGTERM to exit:              $(( ($(date +%s%N) - START) / 1000000 )) ms"
