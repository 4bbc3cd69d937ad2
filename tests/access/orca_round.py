#!/usr/bin/python3
"""A blind player's round with the real screen reader, Orca, and the keyboard alone.

Starts, each of its own: a virtual X display, a D-Bus session with the AT-SPI
bus on it, a PulseAudio server with a null sink (the speech server hangs with no
sound device), Orca writing its debug log line by line, and the game with
private settings folders and nothing forced on for accessibility. Then it plays
by keys (xdotool) and reads what Orca said from the log's SPEECH OUTPUT lines:
  - Tab to COINS, Enter: the new credit is said;
  - Tab to BET 1, Enter: the spin's result and the credit after it are said;
  - a win gambled (RED) until a card is won, then collected, each said;
  - a bet refused for want of credit is said with its reason.
With --late, Orca starts after the game is on the screen, and the game must
still be heard.

Usage: orca_round.py GAME_PROGRAM [--late] [--transcript FILE]
Exit status: 0 passed, 1 failed, 77 skipped (no Orca, speech server, Xvfb ...).
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from session import skip, start_bus, start_display, wait_for

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ORCA = "/usr/bin/orca"

# Runs Orca with its debug log opened line-buffered (Orca opens it with the
# default buffering and never flushes it): the log is read while Orca runs.
ORCA_WRAPPER = r"""
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Speech:
    """What Orca said, from its debug log."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$", text, re.M)

    def since_mark(self):
        return self.lines()[self.mark:]

    def set_mark(self):
        self.mark = len(self.lines())

    def wait(self, what, pattern, seconds=30.0):
        """The first utterance since the mark that matches; moves the mark past it."""
        rx = re.compile(pattern)

        def found():
            said = self.since_mark()
            for i, line in enumerate(said):
                m = rx.search(line)
                if m:
                    self.mark += i + 1
                    return m
            return None

        try:
            return wait_for(what, found, seconds)
        except AssertionError:
            raise AssertionError("Orca did not say %s (/%s/); it said since: %r"
                                 % (what, pattern, self.since_mark()[-30:]))


class Keys:
    def __init__(self, env):
        self.env = env

    def press(self, *keys):
        for k in keys:
            subprocess.run(["xdotool", "key", "--delay", "150", k], env=self.env, check=True)
            time.sleep(0.25)


def start_pulse(env, folder):
    socket = os.path.join(folder, "native")
    penv = dict(env)
    penv.pop("PULSE_SERVER", None)
    pulse = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                              "--log-level=error", "-L", "module-null-sink sink_name=orca_test",
                              "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket], env=penv)
    server = "unix:" + socket
    for _ in range(100):
        if pulse.poll() is not None:
            skip("the PulseAudio server did not start")
        if os.path.exists(socket) and subprocess.run(["pactl", "--server=" + server, "info"], env=penv,
                                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            return pulse, server
        time.sleep(0.1)
    skip("the PulseAudio server did not answer")


def start_orca(env, log, speech):
    orca = subprocess.Popen([sys.executable, "-c", ORCA_WRAPPER, log], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    speech.wait("that it is on", r"Screen reader on", 180)
    return orca


def game_window(env):
    out = subprocess.run(["xdotool", "search", "--name", "^(Slots_Zandor|Current Player)"], env=env,
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def play(keys, speech, transcript):
    """The round, by keys; returns nothing, raises AssertionError on a fault."""
    # The panel's ring: from the start Tab reaches the exit picture first;
    # Shift+Tab goes round backwards from it to the take-win button, NOTES, COINS.
    def tab_to(name, backwards=False, limit=45):
        for _ in range(limit):
            speech.set_mark()
            keys.press("shift+Tab" if backwards else "Tab")
            try:
                m = speech.wait("the focus on a control", r"^(.*) push button", 2)
            except AssertionError:
                continue
            if m.group(1) == name:
                return
        raise AssertionError("Tab never reached %s" % name)

    # Not enough credit: a bet is refused, and said with its reason.
    tab_to("BET 1", backwards=True)
    speech.set_mark()
    keys.press("Return")
    speech.wait("the refused bet", r"Not enough credit for this bet")

    tab_to("COINS")
    speech.set_mark()
    keys.press("Return")
    m = speech.wait("the credit after the coins", r"Credit (\d+)")
    credit = int(m.group(1))
    assert credit > 0, credit

    tab_to("BET 1", backwards=True)
    for attempt in range(30):
        speech.set_mark()
        keys.press("Return")
        m = speech.wait("a spin's result and the credit, or a jackpot",
                        r"(Win (\d+)|No win)\. Credit (\d+)|(Minor|Major|Grand) jackpot won: \d+\.", 60)
        if m.group(4):
            # Bells brought a mystery jackpot: its amount is said, then the credit.
            speech.wait("the credit after the jackpot", r"Credit \d+", 60)
            continue
        won = int(m.group(2) or 0)
        try:
            speech.wait("a feature", r"Free spins: \d+", 4)
            feature = True
        except AssertionError:
            feature = False
        if feature:
            # Its free spins play by themselves, then the focus is on TAKE
            # WIN, which puts their total in the credit.
            speech.wait("the feature's end", r"Free spins over, feature win \d+", 300)
            speech.wait("the focus on TAKE WIN", r"TAKE WIN push button", 20)
            speech.set_mark()
            keys.press("Return")
            speech.wait("the credit after TAKE WIN", r"Credit \d+", 60)
            tab_to("BET 1", backwards=True)
            continue
        if not won:
            continue
        # The gamble: its screen, the stake, a card and its result.
        tab_to("GAMBLE", backwards=True)
        speech.set_mark()
        keys.press("Return")
        speech.wait("the gamble screen opening", r"Gamble\. Stake (\d+)")
        # The focus went into the gamble screen, on RED.
        speech.set_mark()
        keys.press("Tab", "shift+Tab")
        speech.wait("the focus back on RED", r"RED push button", 10)
        speech.set_mark()
        keys.press("Return")
        m = speech.wait("the card, its result and the stake", r"(Hearts|Clubs|Diamonds|Spades)\. (Won|Lost)(\. Stake \d+)?")
        if m.group(2) == "Lost":
            speech.wait("the credit after the lost gamble", r"Credit \d+")
            # The focus is back where it was before the gamble, on GAMBLE.
            tab_to("BET 1", backwards=True)
            continue
        assert m.group(3), "the stake after a won card: %r" % m.group(0)
        tab_to("TAKE WIN")
        speech.set_mark()
        keys.press("Return")
        speech.wait("the collect and the credit", r"Collected \d+\. Credit \d+")
        break
    else:
        raise AssertionError("no gamble won in 30 spins")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--late", action="store_true", help="start Orca after the game")
    parser.add_argument("--transcript", help="write what Orca said to this file")
    args = parser.parse_args()
    for tool in ("orca", "speech-dispatcher", "pulseaudio", "pactl", "xdotool", "Xvfb", "dbus-daemon"):
        if not shutil.which(tool):
            skip("no " + tool)
    if not os.access(LAUNCHER, os.X_OK):
        skip("no AT-SPI bus launcher (at-spi2-core)")

    # Ended from outside (a time limit): everything started is still ended.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    procs = []
    with tempfile.TemporaryDirectory(prefix="zandor-orca-") as tmp:
        os.chmod(tmp, 0o700)
        log = os.path.join(tmp, "orca-debug.log")
        speech = Speech(log)
        ok = False
        try:
            xvfb, display = start_display()
            procs.append(xvfb)
            env = dict(os.environ)
            for var in ("HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                        "XDG_RUNTIME_DIR"):
                env[var] = os.path.join(tmp, var.lower())
                os.makedirs(env[var], mode=0o700, exist_ok=True)
            env["DISPLAY"] = display
            for var in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                        "QT_ACCESSIBILITY", "NO_AT_BRIDGE", "SPEECHD_ADDRESS"):
                env.pop(var, None)
            bus, address = start_bus(env)
            procs.append(bus)
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
            procs.append(launcher)
            pulse, server = start_pulse(env, tmp)
            procs.append(pulse)
            env["PULSE_SERVER"] = server

            game_env = dict(env)
            game_env["QT_QPA_PLATFORM"] = "xcb"
            if not args.late:
                procs.append(start_orca(env, log, speech))
            game = subprocess.Popen([args.game], env=game_env)
            procs.append(game)
            window = wait_for("the game window", lambda: game_window(env), 30)
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=False)
            if args.late:
                time.sleep(1.0)
                procs.append(start_orca(env, log, speech))
            # Orca hears of the game: the window's name is said when it is focused.
            speech.set_mark()
            subprocess.run(["xdotool", "windowactivate", window], env=env, stderr=subprocess.DEVNULL)
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=False)
            time.sleep(1.0)
            play(Keys(env), speech, args.transcript)
            if game.poll() is not None:
                raise AssertionError("the game ended during the round")
            ok = True
        except AssertionError as e:
            print("FAILED:", e, file=sys.stderr)
        finally:
            said = speech.lines()
            print("Orca said:")
            for line in said:
                print("  " + line)
            if args.transcript:
                with open(args.transcript, "w") as f:
                    f.write("\n".join(said) + "\n")
            for p in reversed(procs):
                if p.poll() is None:
                    try:
                        os.killpg(p.pid, signal.SIGTERM) if p.pid == os.getpgid(p.pid) else p.terminate()
                    except ProcessLookupError:
                        pass
                    try:
                        p.wait(5)
                    except subprocess.TimeoutExpired:
                        p.kill()
                        p.wait()
            # Orca's speech server, started by Orca, leaves its process id in
            # the private runtime folder.
            pidfile = os.path.join(tmp, "xdg_runtime_dir", "speech-dispatcher", "pid", "speech-dispatcher.pid")
            try:
                with open(pidfile) as f:
                    os.kill(int(f.read().strip()), signal.SIGTERM)
            except (OSError, ValueError):
                pass
        return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
