#!/usr/bin/env bash
# Start-up of the game window, measured from outside and inside, RUNS times:
#  - bench-app-mapwait: process start to the window mapped, and to the end of
#    the drawing into it (the last X DAMAGE before 400 ms of quiet);
#  - the program's own trace: process start to the end of the first paint.
# Usage: tools/bench-app/startup.sh [RUNS]   (BUILD=... DISPLAY=... optional)
# NICE=-19 runs the game (and a private Xvfb) ahead of other work on a busy
# machine, which comes close to what an idle machine shows (needs root).
set -euo pipefail
. "$(dirname "$0")/common.sh"
RUNS=${1:-15}
WAIT="$BUILD/tools/bench-app/bench-app-mapwait"
RUN=(nice -n "${NICE:-0}")
[ -n "${XVFB_PID:-}" ] && [ "${NICE:-0}" -lt 0 ] && renice -n "$NICE" -p "$XVFB_PID" >/dev/null

median() { sort -n | awk '{a[NR]=$1} END{print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
minimum() { sort -n | head -1; }

maps=(); draws=(); paints=(); cpus=()
for _ in $(seq "$RUNS"); do
  if [ -x "$WAIT" ]; then
    read -r _ m _ _ d _ < <("${RUN[@]}" "$WAIT" -- "$APP" 2>/dev/null)
    maps+=("$m"); draws+=("$d")
  fi
  line=$(ZANDOR_STARTUP_TRACE=1 timeout 1.5 "${RUN[@]}" "$APP" 2>&1 | grep -m1 'zandor-trace painted 1 ' || true)
  if [ -n "$line" ]; then
    paints+=("$(awk '{print $4}' <<<"$line")"); cpus+=("$(awk '{print $13}' <<<"$line")")
  fi
  sleep 0.2
done
printf 'runs %d, nice %s, load average %s\n' "$RUNS" "${NICE:-0}" "$(cut -d' ' -f1-3 /proc/loadavg)"
if ((${#maps[@]})); then
  printf 'window mapped          median %6.1f ms  best %6.1f ms\n' "$(printf '%s\n' "${maps[@]}" | median)" "$(printf '%s\n' "${maps[@]}" | minimum)"
  printf 'drawing complete       median %6.1f ms  best %6.1f ms\n' "$(printf '%s\n' "${draws[@]}" | median)" "$(printf '%s\n' "${draws[@]}" | minimum)"
fi
printf 'first paint complete   median %6.1f ms  best %6.1f ms  (trace, since process start, 10 ms steps)\n' \
  "$(printf '%s\n' "${paints[@]}" | median)" "$(printf '%s\n' "${paints[@]}" | minimum)"
printf 'CPU used to that point median %6.1f ms  best %6.1f ms  (all threads)\n' \
  "$(printf '%s\n' "${cpus[@]}" | median)" "$(printf '%s\n' "${cpus[@]}" | minimum)"
