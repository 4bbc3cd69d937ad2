#!/usr/bin/env bash
# The first picture of the game window, measured from outside, RUNS times (15
# unless told otherwise): bench-app-mapwait forks the game and watches the X
# server: the window mapped (MapNotify on the root), and its content, the
# first moment the window's pixels (read with XGetImage after the map and after
# each X DAMAGE) are not one flat colour. Prints the median, the quartiles and
# the whole range of start -> mapped, start -> content and mapped -> content.
# Usage: tools/bench-app/first-content.sh [RUNS]   (BUILD=... DISPLAY=... NICE=... optional)
set -euo pipefail
. "$(dirname "$0")/common.sh"
RUNS=${1:-15}
WAIT="$BUILD/tools/bench-app/bench-app-mapwait"
[ -x "$WAIT" ] || { echo "no $WAIT (needs libxdamage-dev)" >&2; exit 2; }
RUN=(nice -n "${NICE:-0}")
[ -n "${XVFB_PID:-}" ] && [ "${NICE:-0}" -lt 0 ] && renice -n "$NICE" -p "$XVFB_PID" >/dev/null

# stats: median, quartiles, best and worst of the numbers on standard input.
stats() {
  sort -n | awk '{a[NR]=$1}
    function q(p,  i) { i = 1 + (NR - 1) * p; return a[int(i)] + (i - int(i)) * (a[int(i) + 1] - a[int(i)]) }
    END { printf "median %6.1f ms  quartiles %6.1f .. %6.1f  range %6.1f .. %6.1f\n", q(0.5), q(0.25), q(0.75), a[1], a[NR] }'
}

maps=(); contents=(); gaps=()
for _ in $(seq "$RUNS"); do
  read -r _ m _ _ _ _ _ c _ < <("${RUN[@]}" "$WAIT" --quiet 1000 -- "$APP" 2>/dev/null || true)
  if [ -n "${c:-}" ] && [ "${c%%.*}" -ge 0 ] 2>/dev/null; then
    maps+=("$m"); contents+=("$c"); gaps+=("$(awk -v a="$m" -v b="$c" 'BEGIN{print b - a}')")
  fi
  sleep 0.3
done
printf 'runs %d (%d measured), nice %s, load average %s\n' "$RUNS" "${#maps[@]}" "${NICE:-0}" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf 'start -> mapped    %s\n' "$(printf '%s\n' "${maps[@]}" | stats)"
printf 'start -> content   %s\n' "$(printf '%s\n' "${contents[@]}" | stats)"
printf 'mapped -> content  %s\n' "$(printf '%s\n' "${gaps[@]}" | stats)"
