#!/usr/bin/env bash
# Start-up and exit of the game with a large settings file: the game's file holds
# player 1's record and N further keys of another program (116000 keys make
# about 1 MB). Runs the game without a screen (offscreen) RUNS times and prints,
# per run, from the start-up trace: the record load (from "shown" to "loaded",
# where start-up reads the store) and main to "loaded"; and the exit: SIGTERM to
# the end of the process (EndGame saves the record: one read and one write of
# each file). The settings folder is a temporary one under TMPDIR (default
# /tmp); set TMPDIR to a folder on disk to include the disk's flush.
# Usage: tools/bench-store/startexit.sh [KEYS] [RUNS]   (BUILD=... optional)
set -euo pipefail
KEYS=${1:-116000}
RUNS=${2:-5}
BUILD=${BUILD:-$(cd "$(dirname "$0")/../.." && pwd)/build}
APP="$BUILD/src/zandor"
[ -x "$APP" ] || { echo "no game at $APP (set BUILD to your build folder)" >&2; exit 2; }
CONFIG=$(mktemp -d)
trap 'rm -rf "$CONFIG"' EXIT
mkdir -p "$CONFIG/zandorslot" "$CONFIG/zidazud"
{
  printf '[player1]\nbank=5000\ngames=600\nmachinepay=3\nreelspeed=8\ncurrentplayer=Ann\n\n[bulk]\n'
  seq 0 $((KEYS - 1)) | sed 's/^/k/; s/$/=1/'
} > "$CONFIG/zandorslot/zandorslot.ini"
printf '[player1]\ngrand=150000\nmajor=25000\nminor=2500\n' > "$CONFIG/zidazud/zidazud.ini"
echo "game file: $(stat -c %s "$CONFIG/zandorslot/zandorslot.ini") bytes, $KEYS keys besides the record"
for run in $(seq "$RUNS"); do
  LOG="$CONFIG/trace.$run"
  HOME="$CONFIG" XDG_CONFIG_HOME="$CONFIG" XDG_STATE_HOME="$CONFIG/state" XDG_DATA_HOME="$CONFIG/data" \
    XDG_CACHE_HOME="$CONFIG/cache" QT_QPA_PLATFORM=offscreen ZANDOR_STARTUP_TRACE=1 "$APP" 2>"$LOG" &
  PID=$!
  for _ in $(seq 400); do grep -q "zandor-trace loaded" "$LOG" 2>/dev/null && break; sleep 0.025; done
  sleep 0.5
  START=$(date +%s%N)
  kill -TERM "$PID"
  wait "$PID"
  END=$(date +%s%N)
  awk -v run="$run" -v exit_ms="$(( (END - START) / 1000000 ))" '
    $2 == "shown" {shown = $8; shownCpu = $12} $2 == "loaded" {loaded = $8; loadedCpu = $12}
    $2 == "ending" {ending = $8; endingCpu = $12} $2 == "ended" {ended = $8; endedCpu = $12}
    END {printf "run %s: record load %.1f ms (%.1f ms of CPU), main to loaded %.1f ms; EndGame to the end of the event loop %.1f ms (%.1f ms of CPU), SIGTERM to the end of the process %d ms\n",
                run, loaded - shown, loadedCpu - shownCpu, loaded, ended - ending, endedCpu - endingCpu, exit_ms}' "$LOG"
done
echo "keys kept after the runs: $(grep -c '^k' "$CONFIG/zandorslot/zandorslot.ini" || true)"
