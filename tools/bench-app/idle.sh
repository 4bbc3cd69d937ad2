#!/usr/bin/env bash
# Idle load of the game window: after start-up (and after a spin, when SPIN=1),
# SECONDS of doing nothing while the game's timers tick. Prints the share of
# one core used and the number of paints in that time.
# Usage: tools/bench-app/idle.sh [SECONDS]   (BUILD=... DISPLAY=... SPIN=1 optional)
set -euo pipefail
. "$(dirname "$0")/common.sh"
SECS=${1:-20}
LOG=$(mktemp)
ZANDOR_STARTUP_TRACE=1 "$APP" 2>"$LOG" &
PID=$!
trap 'kill "$PID" 2>/dev/null; rm -f "$LOG"; [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null' EXIT
wait_for_window "$PID"
sleep 2
if [ "${SPIN:-0}" = 1 ]; then
  xdotool mousemove "$NOTES_X" "$NOTES_Y" click 1
  sleep 0.3
  xdotool mousemove "$BET1_X" "$BET1_Y" click 1
  sleep 6
fi
t0=$(cpu_ticks "$PID"); n0=$(cpu_ns "$PID"); p0=$(grep -c 'zandor-trace painted' "$LOG" || true)
sleep "$SECS"
t1=$(cpu_ticks "$PID"); n1=$(cpu_ns "$PID"); p1=$(grep -c 'zandor-trace painted' "$LOG" || true)
hz=$(getconf CLK_TCK)
awk -v d=$((t1 - t0)) -v ns=$((n1 - n0)) -v hz="$hz" -v s="$SECS" -v p=$((p1 - p0)) \
  'BEGIN{printf "idle %d s: %.3f %% of a core (utime+stime %d ticks of 1/%d s; %.1f ms by schedstat), %d paints\n",
         s, 100*ns/1e9/s, d, hz, ns/1e6, p}'
