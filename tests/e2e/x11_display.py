#!/usr/bin/env python3
"""The game program on X11, on Xvfb servers of the test's own:
  paytable  the pay table opened with the keyboard (Tab to its menu button,
            Enter) closes with Esc;
  loss      the X server killed under the playing game (autoplay) KILLS times at
            random moments of its first game: the game ends by itself each time,
            never by a signal (no crash), with the record and the history saved
            in step and the lock gone.
Every program gets private XDG_CONFIG_HOME, XDG_STATE_HOME, XDG_DATA_HOME,
XDG_CACHE_HOME and XDG_RUNTIME_DIR.

Usage: x11_display.py GAME [--kills N] [--seed K] [--part all|paytable|loss]
Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb or xdotool here).
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wayland_game import Failed, Home, forget_x_display, read, start_xvfb, stop, wait_for  # noqa: E402

SKIP = 77


def start_game(game, home, display, **more):
    log = open(os.path.join(home.root, "game.log"), "w")
    env = home.env(DISPLAY=display, **more)
    return subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=log), log.name


def paytable(game, root):
    home = Home(root, "paytable")
    home.write_record(reelspeed=10)
    xvfb, display = start_xvfb(home)
    proc = None
    try:
        env = home.env(DISPLAY=display)

        def shown():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "ZANDOR PAYTABLE"], env=env,
                                   capture_output=True, text=True).stdout.split()
            return found

        proc, log = start_game(game, home, display)
        wait_for("the game's first picture", lambda: "zandor-trace painted 1 " in read(log))
        window = wait_for("the game's window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "Current Player"], env=env, capture_output=True,
            text=True).stdout.split())[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env, capture_output=True)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        for name in ("Tab", "Tab", "Tab", "Tab", "Return"):
            subprocess.run(["xdotool", "key", name], env=env, check=True)
            time.sleep(0.2)
        table = wait_for("the pay table", shown, 10)[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", table], env=env, check=True)
        subprocess.run(["xdotool", "key", "Escape"], env=env, check=True)
        wait_for("the pay table closed by Esc", lambda: not shown(), 10)
        print("paytable: opened by Tab and Enter, closed by Esc")
        proc.send_signal(signal.SIGTERM)
        if proc.wait(60) != 0:
            raise Failed("SIGTERM: the game did not end cleanly")
    finally:
        stop(proc, signal.SIGKILL)
        stop(xvfb)


def loss(game, root, kills, rng):
    for k in range(1, kills + 1):
        home = Home(root, f"loss{k}")
        home.write_record(reelspeed=1)
        xvfb, display = start_xvfb(home)
        proc = None
        try:
            proc, log = start_game(game, home, display, ZANDOR_AUTOPLAY="1")
            wait_for("the game's first picture", lambda: "zandor-trace painted 1 " in read(log))
            moment = rng.uniform(0, 2.5)
            time.sleep(moment)
            xvfb.kill()
            xvfb.wait()
            forget_x_display(display)
            code = proc.wait(60)
            if code < 0:
                raise Failed(f"kill {k}: the game ended by signal {-code} ({signal.Signals(-code).name}) when the "
                             f"X server went {moment:.2f} s after its first picture")
            home.check_store(f"kill {k}")
        finally:
            stop(proc, signal.SIGKILL)
            stop(xvfb, signal.SIGKILL)
        shutil.rmtree(home.root, ignore_errors=True)
    print(f"loss: the X server killed {kills} times under the playing game; every time it ended by itself "
          "with the record and the history saved in step and the lock gone")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("--kills", type=int, default=40)
    ap.add_argument("--part", choices=["all", "paytable", "loss"], default="all")
    ap.add_argument("--seed", type=int, default=None)
    args = ap.parse_args()
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: Xvfb and xdotool are needed")
        return SKIP
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    print(f"seed {seed}")
    root = tempfile.mkdtemp(prefix="zandor-x11-")
    try:
        if args.part in ("all", "paytable"):
            paytable(args.game, root)
        if args.part in ("all", "loss"):
            loss(args.game, root, args.kills, random.Random(seed))
    except Failed as e:
        print(f"FAILED: {e} (the logs are kept in {root})")
        return 1
    shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
