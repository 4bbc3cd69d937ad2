#!/usr/bin/env bash
# Resident memory of the game window after a spin: notes inserted with a click,
# one spin with the space bar, then the settled window (VmRSS and peak VmHWM).
# Usage: tools/bench-app/memory.sh   (BUILD=... DISPLAY=... optional)
set -euo pipefail
. "$(dirname "$0")/common.sh"
"$APP" 2>/dev/null &
PID=$!
trap 'kill "$PID" 2>/dev/null; [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null' EXIT
wait_for_window "$PID"
sleep 1
echo "after start-up:  $(grep VmRSS /proc/$PID/status)"
xdotool mousemove "$NOTES_X" "$NOTES_Y" click 1
sleep 0.3
xdotool key space
sleep 6
echo "after a spin:    $(grep VmRSS /proc/$PID/status)   peak $(grep VmHWM /proc/$PID/status | awk '{print $2, $3}')"
