# Shared by the measuring scripts that need a sound server.
# start_sound_server: a private PulseAudio daemon with one null sink (no sound
# card needed), for this script only; sets PULSE_SERVER and ZANDOR_MONITOR (the
# sink's monitor) and stops the daemon at exit.
start_sound_server() {
  SOUND_DIR=$(mktemp -d)
  HOME="$SOUND_DIR" XDG_RUNTIME_DIR="$SOUND_DIR" XDG_CONFIG_HOME="$SOUND_DIR" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-level=error \
      -L "module-null-sink sink_name=zandor_bench rate=44100" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$SOUND_DIR/native" >/dev/null 2>&1 &
  SOUND_PID=$!
  export PULSE_SERVER="unix:$SOUND_DIR/native" ZANDOR_MONITOR=zandor_bench.monitor
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "the sound server did not start" >&2
  return 1
}
stop_sound_server() {
  [ -n "${SOUND_PID:-}" ] && kill "$SOUND_PID" 2>/dev/null && wait "$SOUND_PID" 2>/dev/null
  [ -n "${SOUND_DIR:-}" ] && rm -rf "$SOUND_DIR"
  SOUND_PID=
}
