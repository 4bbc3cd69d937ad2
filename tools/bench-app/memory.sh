#!/usr/bin/env bash
# Resident memory of the game window after a spin: notes inserted with a click,
# one spin with the space bar, then the settled window (VmRSS and peak VmHWM).
# SOUND=1: with sound on and playing, on a private sound server (a new player
# record with sound on, in a private folder), so the audio module, the sound
# server's client and the streams are in the figure too.
# Usage: tools/bench-app/memory.sh   (BUILD=... DISPLAY=... SOUND=1 optional)
set -euo pipefail
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/sound-server.sh"
if [ -n "${SOUND:-}" ]; then
  start_sound_server
  mkdir -p "$XDG_CONFIG_HOME/zandorslot"
  printf '[player1]\nsoundonoff=-1\n' >"$XDG_CONFIG_HOME/zandorslot/zandorslot.ini"
fi
"$APP" 2>/dev/null &
PID=$!
trap 'kill "$PID" 2>/dev/null; wait "$PID" 2>/dev/null; [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null; stop_sound_server; rm -rf "$GAME_HOME"' EXIT
wait_for_window "$PID"
sleep 1
echo "after start-up:  $(grep VmRSS /proc/$PID/status)"
xdotool mousemove "$NOTES_X" "$NOTES_Y" click 1
sleep 0.3
xdotool key space
sleep 6
echo "after a spin:    $(grep VmRSS /proc/$PID/status)   peak $(grep VmHWM /proc/$PID/status | awk '{print $2, $3}')"
