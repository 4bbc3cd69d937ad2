# Shared by the measuring scripts: an X display to run the game on.
# BUILD: the build folder (default: build beside the sources). DISPLAY: used as
# it is when set; otherwise a private Xvfb is started on :97 and stopped at exit.
BUILD=${BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build}
# APP: the program measured (the game unless told otherwise).
APP=${APP:-$BUILD/src/zandor}
[ -x "$APP" ] || { echo "no game at $APP (set BUILD to your build folder)" >&2; exit 2; }

# The game measured keeps its settings and histories in folders of its own,
# never in the player's (GAME_HOME, removed by the scripts that end with a trap of
# their own; it is small and under the temporary folder otherwise).
GAME_HOME=$(mktemp -d "${TMPDIR:-/tmp}/zandor-bench-home.XXXXXX")
export XDG_CONFIG_HOME="$GAME_HOME/config" XDG_STATE_HOME="$GAME_HOME/state" XDG_DATA_HOME="$GAME_HOME/data" \
  XDG_CACHE_HOME="$GAME_HOME/cache"

if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null' EXIT
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

# Places on the 800 x 600 window (the window sits at the top-left corner).
NOTES_X=538; NOTES_Y=540   # notes button
BET1_X=61;   BET1_Y=540    # "BET 1" picture

# cpu_ticks PID: user + system time of a process, in clock ticks (1/100 s).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# cpu_ns PID: processor time of all the process's threads, in nanoseconds.
cpu_ns() { local sum=0 t; for t in /proc/"$1"/task/*/schedstat; do sum=$((sum + $(cut -d' ' -f1 "$t"))); done; echo "$sum"; }

# wait_for_window PID: until that program's window is on the screen.
wait_for_window() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "the game's window did not appear" >&2
  return 1
}
