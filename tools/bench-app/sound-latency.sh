#!/usr/bin/env bash
# Delay from a play request to the sound arriving at the sound server, through
# the game's own sound channel and audio module, on a private PulseAudio
# server with a null sink (see SoundLatency.cpp).
# Usage: tools/bench-app/sound-latency.sh [RUNS] [SOUND]   (BUILD=... optional)
set -euo pipefail
BUILD=${BUILD:-$(cd "$(dirname "$0")/../.." && pwd)/build}
BENCH="$BUILD/tools/bench-app/bench-app-soundlatency"
MODULE="$BUILD/src/libzandor-audio.so"
[ -x "$BENCH" ] || { echo "no $BENCH (build the bench-app-soundlatency target)" >&2; exit 2; }
. "$(dirname "$0")/sound-server.sh"
start_sound_server
trap stop_sound_server EXIT
printf 'load average %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
"$BENCH" "$MODULE" "${1:-20}" "${2:-130}"
