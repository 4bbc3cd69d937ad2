#!/usr/bin/env python3
"""The game program played as a quick player would, on a screen of its own.

It starts Xvfb, then the game with a fresh settings folder (a large credit and
the given reel speed), and clicks with xdotool:
  bet     BET 1 0.2 s after each game settles (the game history grows by a
          line), TAKE WIN where a finished feature waits for it;
  random  the same, with clicks at random moments on the panel's buttons in
          between (so also during free spins, roll-ups and pauses);
  autoplay no input at all: the game starts autoplay by itself
          (ZANDOR_AUTOPLAY, its notice seen before), and must go on playing
          with nothing moving the pointer.
Every game and free spin must settle within the time limit (the history is
written at each); at the end the game is asked to
close and its deepest nesting of pending events is read from its trace.

Usage: quick_player.py GAME [--games N] [--mode bet|random|autoplay] [--speed S] [--seed K]
Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb or xdotool here).
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77

# Centres of the panel's buttons in an 800x600 window (the 820x600 design,
# scaled by 800/820 and centred from top to bottom).
SCALE = 800 / 820
TOP = (600 - 600 * SCALE) / 2


def at(left_twips, top_twips):
    return round(left_twips / 15 * SCALE), round(TOP + top_twips / 15 * SCALE)


PANEL_TOP = 6960
BET = [at(l + 450, PANEL_TOP + 810 + 330) for l in (465, 1460, 2440, 3430, 4440, 5400)]
LINES = [at(l + 450, PANEL_TOP + 180 + 315) for l in (620, 1575, 2520, 3490, 4455)]
COINS = at(6540 + 450, PANEL_TOP + 810 + 330)
NOTES = at(7530 + 540, PANEL_TOP + 810 + 330)
TAKE_WIN = at(9942 + 787, 7440 + 367)
REELS = at(6000, 3500)
RANDOM_TARGETS = BET + LINES + [COINS, NOTES, TAKE_WIN, REELS]


def start_display():
    """An Xvfb of its own that answers; (process, display number) or (None, "")."""
    for _ in range(5):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp"], pass_fds=[write_fd], stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = os.read(read_fd, 16).decode().strip()
        os.close(read_fd)
        for _ in range(50):
            if number and xvfb.poll() is None and subprocess.run(
                    ["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=":" + number),
                    capture_output=True).returncode == 0:
                return xvfb, number
            time.sleep(0.1)
        xvfb.kill()
        xvfb.wait()
    return None, ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("--games", type=int, default=150)
    ap.add_argument("--mode", choices=["bet", "random", "autoplay"], default="bet")
    ap.add_argument("--speed", type=int, default=1)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--limit", type=float, default=90.0, help="seconds one game (with its feature) may take")
    args = ap.parse_args()
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: Xvfb and xdotool are needed")
        return SKIP
    rng = random.Random(args.seed)

    tmp = tempfile.mkdtemp(prefix="zandor-quick-")
    cfg, state = os.path.join(tmp, "config"), os.path.join(tmp, "state")
    os.makedirs(os.path.join(cfg, "zandorslot"))
    with open(os.path.join(cfg, "zandorslot", "zandorslot.ini"), "w") as f:
        f.write(f"[player1]\nbank=1000000\ncurrentplayer=Quick\nreelspeed={args.speed}\n")
        if args.mode == "autoplay":
            f.write("[notice]\nautoplay=-1\n")
    history = os.path.join(state, "zandorslot", "player1.history")

    xvfb, number = start_display()
    if not number:
        print("skipped: Xvfb did not start")
        return SKIP
    env = dict(os.environ, DISPLAY=":" + number, XDG_CONFIG_HOME=cfg, XDG_STATE_HOME=state,
               XDG_DATA_HOME=os.path.join(tmp, "data"), XDG_CACHE_HOME=os.path.join(tmp, "cache"),
               ZANDOR_STARTUP_TRACE="1", PULSE_SERVER="unix:/nonexistent/zandor-quick-player")
    env.pop("QT_QPA_PLATFORM", None)
    if args.mode == "autoplay":
        env["ZANDOR_AUTOPLAY"] = "1"
    trace = open(os.path.join(tmp, "trace.txt"), "w+")
    game = subprocess.Popen([args.game], env=env, stdout=subprocess.DEVNULL, stderr=trace)

    def xdo(*a):
        return subprocess.run(["xdotool", *a], env=env, capture_output=True, text=True).stdout.strip()

    def finish(code, message):
        print(message, flush=True)
        if code and game.poll() is None and shutil.which("import"):
            subprocess.run(["import", "-display", env["DISPLAY"], "-window", "root", os.path.join(tmp, "last.png")],
                           capture_output=True)
            print(f"the screen is kept in {tmp}/last.png")
        if game.poll() is None:
            game.kill()
        game.wait()
        xvfb.terminate()
        xvfb.wait()
        return code

    window = ""
    for _ in range(200):
        window = xdo("search", "--pid", str(game.pid), "--onlyvisible", "--name", "Slots")
        if window or game.poll() is not None:
            break
        time.sleep(0.05)
    if not window:
        return finish(1, "the game's window did not appear")
    window = window.split()[0]
    if args.mode != "autoplay":
        xdo("windowmove", window, "0", "0")
        xdo("windowsize", window, "800", "600")
        time.sleep(0.5)

    def click(point):
        xdo("mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1")

    def settled():
        try:
            with open(history) as f:
                return sum(1 for line in f if line.startswith("t="))
        except OSError:
            return 0

    def written():
        """When the history was last written: a free spin rewrites its game's line."""
        try:
            st = os.stat(history)
            return st.st_mtime_ns, st.st_size
        except OSError:
            return None

    started = time.monotonic()
    if args.mode != "autoplay":
        click(BET[0])
    games, last, stamp = 0, time.monotonic(), written()
    while games < args.games:
        if game.poll() is not None:
            return finish(1, f"the game ended by itself after {games} games")
        if written() != stamp:
            stamp, last = written(), time.monotonic()
        now_settled = settled()
        if now_settled > games:
            games, last = now_settled, time.monotonic()
            if args.mode == "autoplay":
                continue
            time.sleep(0.2)
            click(TAKE_WIN)
            click(BET[0])
            continue
        idle = time.monotonic() - last
        if idle > args.limit:
            return finish(1, f"FROZEN: no game or free spin settled for {args.limit:.0f} s after {games} games")
        if args.mode == "autoplay":
            time.sleep(0.05)
        elif args.mode == "random":
            click(rng.choice(RANDOM_TARGETS))
            time.sleep(rng.uniform(0.02, 0.5))
        elif idle > 3:
            # The click fell where input is held (a pause), or a feature waits.
            click(TAKE_WIN)
            click(BET[0])
            time.sleep(0.5)
        else:
            time.sleep(0.02)
    seconds = time.monotonic() - started

    game.send_signal(signal.SIGTERM)
    try:
        game.wait(20)
    except subprocess.TimeoutExpired:
        return finish(1, "the game did not close when told to")
    trace.seek(0)
    found = re.search(r"zandor-trace nesting (\d+)", trace.read())
    deepest = int(found.group(1)) if found else -1
    if deepest < 0:
        return finish(1, f"{games} games in {seconds:.0f} s, but the trace gave no nesting depth")
    return finish(0, f"{games} games in {seconds:.0f} s ({args.mode}, reel speed {args.speed}); "
                     f"deepest nesting of pending events {deepest}")


if __name__ == "__main__":
    sys.exit(main())
