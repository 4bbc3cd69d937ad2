#!/usr/bin/env bash
# The first picture of the game window on Wayland, RUNS times (15 unless told
# otherwise), under a headless Weston of its own: from the program's messages to
# the compositor (WAYLAND_DEBUG=client) the time from the compositor's first
# configure of the window to the window's first buffer attached and committed,
# and from the start trace the time from the process's start to the first paint.
# A Wayland window is mapped by its first committed buffer, so there is no
# moment when it shows without its picture.
# Usage: tools/bench-app/wayland-first-frame.sh [RUNS]   (BUILD=... optional)
set -euo pipefail
BUILD=${BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build}
APP=${APP:-$BUILD/src/zandor}
RUNS=${1:-15}
command -v weston >/dev/null || { echo "weston is needed" >&2; exit 2; }
DIR=$(mktemp -d)
mkdir -p "$DIR/runtime" "$DIR/config/zandorslot" "$DIR/state" && chmod 700 "$DIR/runtime"
XDG_RUNTIME_DIR=$DIR/runtime weston --backend=headless-backend.so --socket=zandor-bench --width=1200 --height=960 \
  --idle-time=0 >"$DIR/weston.log" 2>&1 &
WESTON=$!
trap 'kill "$WESTON" 2>/dev/null; rm -rf "$DIR"' EXIT
for _ in $(seq 50); do [ -S "$DIR/runtime/zandor-bench" ] && break; sleep 0.1; done
sleep 0.5

stats() {
  sort -n | awk '{a[NR]=$1}
    function q(p,  i) { i = 1 + (NR - 1) * p; return a[int(i)] + (i - int(i)) * (a[int(i) + 1] - a[int(i)]) }
    END { printf "median %6.1f ms  quartiles %6.1f .. %6.1f  range %6.1f .. %6.1f\n", q(0.5), q(0.25), q(0.75), a[1], a[NR] }'
}

gaps=(); starts=()
for _ in $(seq "$RUNS"); do
  env -u DISPLAY XDG_RUNTIME_DIR="$DIR/runtime" WAYLAND_DISPLAY=zandor-bench QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    XDG_CONFIG_HOME="$DIR/config" XDG_STATE_HOME="$DIR/state" ZANDOR_STARTUP_TRACE=1 \
    PULSE_SERVER=unix:/nonexistent/zandor-bench "$APP" >/dev/null 2>"$DIR/run.log" &
  GAME=$!
  for _ in $(seq 100); do grep -q "zandor-trace painted 1 " "$DIR/run.log" && break; sleep 0.05; done
  sleep 0.3
  kill -TERM "$GAME"; wait "$GAME" || true
  # The window's surface, its first configure and its first buffer committed.
  read -r gap < <(awk '
    /get_xdg_surface\(new id xdg_surface@/ && !xdg { match($0, /xdg_surface@[0-9]+/); xdg = substr($0, RSTART, RLENGTH)
      match($0, /wl_surface@[0-9]+\)/); surf = substr($0, RSTART, RLENGTH - 1) }
    xdg && !conf && index($0, xdg ".configure(") { conf = substr($1, 2) + 0; if (conf == 0) conf = $2 + 0 }
    conf && !att && index($0, "-> " surf ".attach(wl_buffer@") { att = 1 }
    att && index($0, "-> " surf ".commit()") { t = $1; gsub(/[\[\]]/, "", t); if (t == "") t = $2; print t - conf; exit }
  ' "$DIR/run.log")
  gaps+=("$gap")
  starts+=("$(awk '/zandor-trace painted 1 /{print $4; exit}' "$DIR/run.log")")
  rm -f "$DIR/config/zandorslot/running.lock"
done
echo "configure -> first buffer committed: $(printf '%s\n' "${gaps[@]}" | stats)"
echo "process start -> first paint:        $(printf '%s\n' "${starts[@]}" | stats)"
