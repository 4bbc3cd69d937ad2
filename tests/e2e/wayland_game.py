#!/usr/bin/env python3
"""The game program on Wayland, under Weston compositors of the test's own.

Headless Weston (its headless backend, no screen and no input at all):
  draw     the game starts, and its window's surface is given a buffer of the
           window's size and committed (read from the Wayland messages the
           program sends, WAYLAND_DEBUG=client); autoplay plays a game;
  sigterm  SIGTERM ends it with the record and the history saved in step and the
           lock gone;
  loss     the compositor killed 0.4 s into a spin: the game saves the record and
           the history and removes the lock, as on the loss of an X display.
Weston on its X11 backend, inside an Xvfb of the test's own (the one way here
to hand a Wayland client real keys: the headless backend has no input devices
and Weston's test protocols are not built in Debian's package; xdotool types
into the Xvfb, Weston passes the keys on through wl_keyboard):
  keys     three spins by the space bar; F11 fills the output and Esc returns to
           the size before it; the pay table opened with the keyboard (Tab to its
           menu button, Enter) closes with Esc; SIGTERM saves.
Every program gets private XDG_CONFIG_HOME, XDG_STATE_HOME, XDG_DATA_HOME,
XDG_CACHE_HOME and XDG_RUNTIME_DIR.

Usage: wayland_game.py GAME
Exit status: 0 passed, 1 failed, 77 skipped (no Weston or no Qt Wayland platform
here; the keys part alone is skipped without Xvfb and xdotool, and says so).
"""
import configparser
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
LIMIT = 60.0  # seconds for anything to happen; a stuck program only
OUTPUT = (1200, 960)
WAYLAND_PLUGIN = "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"  # qt6-wayland


class Failed(Exception):
    pass


def wait_for(what, test, limit=LIMIT):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.05)
    raise Failed(f"timed out waiting for {what}")


class Home:
    """Private folders for one program run (the store survives between runs)."""

    def __init__(self, root, name):
        self.root = os.path.join(root, name)
        for d in ("config/zandorslot", "state", "data", "cache", "runtime"):
            os.makedirs(os.path.join(self.root, d), exist_ok=True)
        os.chmod(self.runtime, 0o700)

    config = property(lambda s: os.path.join(s.root, "config"))
    state = property(lambda s: os.path.join(s.root, "state"))
    runtime = property(lambda s: os.path.join(s.root, "runtime"))
    history = property(lambda s: os.path.join(s.root, "state", "zandorslot", "player1.history"))
    lock = property(lambda s: os.path.join(s.root, "config", "zandorslot", "running.lock"))

    def env(self, **more):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(XDG_CONFIG_HOME=self.config, XDG_STATE_HOME=self.state, XDG_RUNTIME_DIR=self.runtime,
                   XDG_DATA_HOME=os.path.join(self.root, "data"), XDG_CACHE_HOME=os.path.join(self.root, "cache"),
                   PULSE_SERVER="unix:/nonexistent/zandor-wayland-test", ZANDOR_STARTUP_TRACE="1")
        env.update(more)
        return env

    def write_record(self, reelspeed):
        with open(os.path.join(self.config, "zandorslot", "zandorslot.ini"), "w") as f:
            f.write(f"[player1]\nbank=100000\ncurrentplayer=Way\nreelspeed={reelspeed}\n[notice]\nautoplay=-1\n")

    def games(self):
        try:
            with open(self.history) as f:
                return [line for line in f if line.startswith("t=")]
        except OSError:
            return []

    def check_store(self, when):
        """The record and the history in step, the lock gone."""
        ini = configparser.ConfigParser()
        ini.read(os.path.join(self.config, "zandorslot", "zandorslot.ini"))
        bank, played = ini.get("player1", "bank"), ini.get("player1", "games", fallback="0")
        games = self.games()
        last = re.search(r" ca=(-?\d+)", games[-1]).group(1) if games else "100000"
        if bank != last or played != str(len(games)):
            raise Failed(f"{when}: the record (credit {bank}, {played} games) is not the history's "
                         f"({len(games)} games, the last ending on {last})")
        if os.path.exists(self.lock):
            raise Failed(f"{when}: running.lock was left behind")
        return len(games), bank


def start_weston(home, backend, log, env=None, extra=()):
    socket = "zandor-e2e"
    weston = subprocess.Popen(["weston", f"--backend={backend}", f"--socket={socket}", f"--width={OUTPUT[0]}",
                               f"--height={OUTPUT[1]}", "--idle-time=0", *extra],
                              env=env or home.env(), stdout=log, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL, start_new_session=True)
    wait_for("Weston's socket", lambda: os.path.exists(os.path.join(home.runtime, socket)) or weston.poll() is not None)
    if weston.poll() is not None:
        raise Failed("Weston did not start; see its log")
    time.sleep(0.3)  # its shell client
    return weston, socket


def stop(process, sig=signal.SIGTERM):
    if process and process.poll() is None:
        process.send_signal(sig)
        try:
            process.wait(20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_game(game, home, socket, log, **more):
    env = home.env(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket, WAYLAND_DEBUG="client", **more)
    return subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=log)


def read(path):
    with open(path, errors="replace") as f:
        return f.read()


class WaylandLog:
    """What the program told the compositor (WAYLAND_DEBUG=client)."""

    def __init__(self, text):
        self.text = text

    def toplevels(self):
        """{xdg_toplevel id: title} in order of creation."""
        titles = {}
        for m in re.finditer(r"xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\)", self.text):
            titles.setdefault(m.group(1), "")
        for m in re.finditer(r'xdg_toplevel@(\d+)\.set_title\("([^"]*)"\)', self.text):
            titles[m.group(1)] = m.group(2)
        return titles

    def destroyed(self, toplevel):
        return f"xdg_toplevel@{toplevel}.destroy()" in self.text

    def window_surface(self):
        m = re.search(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)", self.text)
        return m and (m.group(1), m.group(2))

    def buffers(self):
        """The sizes of the buffers made, in order (the pointer's small ones left out)."""
        return [(int(w), int(h)) for w, h in re.findall(r"create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+),",
                                                       self.text) if int(w) >= 100]

    def first_frame(self):
        """ms from the window's first configure to its first buffer committed; None when none was."""
        ids = self.window_surface()
        if not ids:
            return None
        xdg, surface = ids
        configured = re.search(r"\[\s*(\d+\.\d+)\]\s+xdg_surface@%s\.configure\(" % xdg, self.text)
        attached = re.search(r"\[\s*(\d+\.\d+)\]\s+-> wl_surface@%s\.attach\(wl_buffer@" % surface, self.text)
        if not configured or not attached:
            return None
        rest = self.text[attached.end():]
        if not re.search(r"-> wl_surface@%s\.commit\(\)" % surface, rest):
            return None
        return float(attached.group(1)) - float(configured.group(1))


def headless(game, root):
    home = Home(root, "headless")
    home.write_record(reelspeed=1)
    weston_log = open(os.path.join(root, "weston-headless.log"), "w")
    weston, socket = start_weston(home, "headless-backend.so", weston_log)
    try:
        # draw, and sigterm
        log_path = os.path.join(root, "game-draw.log")
        with open(log_path, "w") as log:
            proc = start_game(game, home, socket, log, ZANDOR_AUTOPLAY="1")
            try:
                wait_for("a game by autoplay", lambda: home.games() or proc.poll() is not None)
                if proc.poll() is not None:
                    raise Failed("the game ended by itself")
                proc.send_signal(signal.SIGTERM)
                code = proc.wait(LIMIT)
            finally:
                stop(proc, signal.SIGKILL)
        text = read(log_path)
        wl = WaylandLog(text)
        frame = wl.first_frame()
        if "zandor-trace painted 1 " not in text or frame is None:
            raise Failed("the game's window was never given a buffer and committed")
        if not any(w >= 800 and h >= 600 for w, h in wl.buffers()):
            raise Failed(f"no buffer of the window's size was made: {wl.buffers()[:5]}")
        if code != 0:
            raise Failed(f"SIGTERM: the game ended with {code}")
        games, bank = home.check_store("after SIGTERM")
        print(f"draw: first buffer committed {frame:.1f} ms after the first configure; "
              f"SIGTERM after {games} games: credit {bank} saved, lock gone")

        # loss of the compositor in the middle of a spin
        log_path = os.path.join(root, "game-loss.log")
        with open(log_path, "w") as log:
            proc = start_game(game, home, socket, log, ZANDOR_AUTOPLAY="1")
            try:
                before = len(home.games())
                wait_for("the game's first picture", lambda: "zandor-trace painted 1 " in read(log_path))
                time.sleep(0.4)  # autoplay's first spin, pressed at once, is under way
                os.killpg(weston.pid, signal.SIGKILL)
                weston.wait()
                code = proc.wait(LIMIT)
            finally:
                stop(proc, signal.SIGKILL)
        text = read(log_path)
        if "The Wayland connection broke" not in text:
            raise Failed("the game did not see the compositor go")
        if code < 0:
            raise Failed(f"the game was ended by signal {-code} when the compositor went")
        games, bank = home.check_store("after the compositor was lost")
        print(f"loss: the compositor killed 0.4 s into game {before + 1}; the game ended ({code}) with "
              f"{games} games and credit {bank} saved, lock gone")
    finally:
        if weston.poll() is None:
            os.killpg(weston.pid, signal.SIGTERM)
            weston.wait()


def x_display_in_use(number):
    """A live X server holds the display's lock file (a killed one leaves it)."""
    try:
        with open(f"/tmp/.X{number}-lock") as f:
            os.kill(int(f.read().strip()), 0)
        return True
    except (OSError, ValueError):
        return False


def forget_x_display(display):
    """What an X server killed by the test left behind: its lock and its socket."""
    number = display.lstrip(":")
    for path in (f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}"):
        try:
            os.unlink(path)
        except OSError:
            pass


def start_xvfb(home):
    """An Xvfb of the test's own that answers, on a display number not in use
    (another one starting at the same moment may take it: then the next)."""
    log = open(os.path.join(home.root, "xvfb.log"), "a")
    for number in range(150, 200):
        if x_display_in_use(number):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{OUTPUT[0] + 80}x{OUTPUT[1] + 64}x24",
                                 "-nolisten", "tcp"], stdout=log, stderr=log, env=home.env())
        env = home.env(DISPLAY=f":{number}")
        answers = lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                                         capture_output=True).returncode == 0
        try:
            if wait_for("Xvfb", lambda: xvfb.poll() is not None or answers(), 10) and xvfb.poll() is None:
                return xvfb, f":{number}"
        except Failed:
            pass
        stop(xvfb, signal.SIGKILL)
    raise Failed("Xvfb did not start")


def keys(game, root):
    home = Home(root, "keys")
    home.write_record(reelspeed=10)
    xvfb, display = start_xvfb(home)
    weston = proc = None
    try:
        xenv = home.env(DISPLAY=display)
        weston_log = open(os.path.join(root, "weston-x11.log"), "w")
        weston, socket = start_weston(home, "x11-backend.so", weston_log, env=xenv, extra=["--use-pixman"])

        def key(*names):
            for name in names:
                subprocess.run(["xdotool", "key", name], env=xenv, check=True)
                time.sleep(0.3)

        # The pointer over Weston's window: the keyboard of the Xvfb goes there.
        subprocess.run(["xdotool", "mousemove", str(OUTPUT[0] // 2), str(OUTPUT[1] // 2)], env=xenv, check=True)
        log_path = os.path.join(root, "game-keys.log")
        log = open(log_path, "w")
        proc = start_game(game, home, socket, log)
        wait_for("the game's first picture", lambda: "zandor-trace painted 1 " in read(log_path))
        time.sleep(1.0)  # the window mapped and given the keyboard by the shell

        def window_size():
            sizes = WaylandLog(read(log_path)).buffers()
            return sizes[-1] if sizes else None

        # The game takes the keyboard again a little after a game settles: a key
        # is pressed as a player would, again until it has been taken.
        def press_until(name, what, done, limit=LIMIT):
            pressed = [0.0]

            def test():
                value = done()
                if not value and time.monotonic() - pressed[0] > 2.5:
                    key(name)
                    pressed[0] = time.monotonic()
                return value

            return wait_for(what, test, limit)

        # Three spins by the space bar.
        for n in range(1, 4):
            before = len(home.games())
            press_until("space", f"spin {n} by the space bar",
                        lambda: len(home.games()) > before or proc.poll() is not None)
        print("keys: three spins by the space bar")

        normal = window_size()
        full = press_until("F11", "the full window", lambda: window_size() if window_size() == OUTPUT else None, 20)
        back = press_until("Escape", "the window back at its size",
                           lambda: window_size() if window_size() == normal else None, 20)
        print(f"keys: F11 then Esc: {normal[0]}x{normal[1]} -> {full[0]}x{full[1]} -> {back[0]}x{back[1]}")

        # The pay table: Tab to EXIT, MENU, ABOUT and PAYTABLE, Enter; then Esc.
        key("Tab", "Tab", "Tab", "Tab", "Return")
        tables = wait_for("the pay table", lambda: [t for t, title in WaylandLog(read(log_path)).toplevels().items()
                                                     if title == "ZANDOR PAYTABLE"], 10)
        time.sleep(0.5)
        key("Escape")
        wait_for("the pay table closed by Esc", lambda: WaylandLog(read(log_path)).destroyed(tables[-1]), 10)
        print("keys: the pay table opened by Tab and Enter, closed by Esc")

        if proc.poll() is not None:
            raise Failed("the game ended by itself")
        proc.send_signal(signal.SIGTERM)
        code = proc.wait(LIMIT)
        if code != 0:
            raise Failed(f"SIGTERM: the game ended with {code}")
        games, bank = home.check_store("after three spins by key and SIGTERM")
        print(f"keys: SIGTERM: {games} games and credit {bank} saved, lock gone")
    finally:
        stop(proc, signal.SIGKILL)
        if weston and weston.poll() is None:
            os.killpg(weston.pid, signal.SIGTERM)
            weston.wait()
        stop(xvfb)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    game = sys.argv[1]
    if not shutil.which("weston") or not glob.glob(WAYLAND_PLUGIN):
        print("skipped: weston and qt6-wayland are needed")
        return SKIP
    root = tempfile.mkdtemp(prefix="zandor-wayland-")
    try:
        headless(game, root)
        if shutil.which("Xvfb") and shutil.which("xdotool"):
            keys(game, root)
        else:
            print("keys part skipped: Xvfb and xdotool are needed")
    except Failed as e:
        print(f"FAILED: {e} (the logs are kept in {root})")
        return 1
    shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
