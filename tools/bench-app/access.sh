#!/usr/bin/env bash
# What the game's accessibility costs: start-up (startup.sh) and idle load
# (idle.sh) with no accessibility bus, with a private session bus and the AT-SPI
# registry running but no assistive tool enabled (Qt then leaves its bridge
# off), and with Qt's bridge forced on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), as
# when a screen reader runs. WALK=1 also has a client read the game's whole
# tree once a second during the idle run (tests/access/atspi_client.py's way).
# Usage: tools/bench-app/access.sh [RUNS] [SECONDS]   (BUILD=... DISPLAY=... optional)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
RUNS=${1:-9}
SECS=${2:-20}
LAUNCHER=/usr/libexec/at-spi-bus-launcher
TMP=$(mktemp -d)
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$TMP"; }
trap cleanup EXIT

run_both() {
  echo "== $1"
  "$HERE/startup.sh" "$RUNS" | grep -E 'first paint|CPU used'
  "$HERE/idle.sh" "$SECS"
}

unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
( export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent; run_both "no accessibility bus" )

dbus-daemon --session --fork --print-address=1 --print-pid=3 >"$TMP/address" 3>"$TMP/pid"
PIDS+=("$(cat "$TMP/pid")")
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$TMP/address")
"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
sleep 0.5
run_both "AT-SPI registry running, no assistive tool enabled"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
run_both "Qt's accessibility bridge on"

if [ "${WALK:-0}" = 1 ]; then
  ( while sleep 1; do
      /usr/bin/python3 - <<'PY' >/dev/null 2>&1 || true
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    for win in app or []:
        for i in range(win.childCount):
            c = win.getChildAtIndex(i)
            c.name, c.getState()
PY
    done ) &
  PIDS+=($!)
  echo "== Qt's accessibility bridge on, a client reading the tree every second"
  "$HERE/idle.sh" "$SECS"
fi
