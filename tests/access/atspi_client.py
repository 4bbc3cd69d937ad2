#!/usr/bin/python3
"""Plays the game through the desktop's accessibility bus, as a screen reader would.

Started with the game's program: starts a virtual X display, a private D-Bus
session with the AT-SPI bus and registry on it, then the game, and then itself
again as the client (pyatspi reads the bus address when it is imported). The
client finds the game's controls by name, presses them through their actions
and reads the figures the game shows.

Exits 77 (skipped) when the display, the bus or pyatspi cannot be had.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

from session import skip, start_bus, start_display, wait_for

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# The panel's controls a player reads, by the words on their pictures.
PANEL = ["1 LINE", "5 LINES", "10 LINES", "15 LINES", "25 LINES", "AUTO ON", "AUTO OFF", "OPTIONS", "GAMBLE",
         "BET 1", "BET 2", "BET 3", "BET 5", "BET 10", "BET 20", "COINS", "NOTES", "EXIT", "MENU"]


# ------------------------------------------------------------------ the client

def client():
    import pyatspi

    def game_window():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for win in app:
                if win is not None and win.name.startswith(("Slots_Zandor", "Current Player")):
                    return win
        return None

    win = wait_for("the game window on the accessibility bus", game_window)
    children = [win.getChildAtIndex(i) for i in range(win.childCount)]

    def named(name):
        for c in children:
            if c.name == name:
                return c
        raise AssertionError("no control named %r; have %r" % (name, [c.name for c in children]))

    def figure(name):
        for c in children:
            if c.getRoleName() == "label" and (c.name == name or c.name.startswith(name + ": ")):
                return c.name[len(name) + 2:] if c.name.startswith(name + ": ") else ""
        raise AssertionError("no figure %r" % name)

    def news():
        for c in children:
            if c.getRole() == pyatspi.ROLE_NOTIFICATION:
                return c.name
        raise AssertionError("no news object")

    def coins(text):  # "350, $ 3.5" -> 350
        return int(text.split(",")[0]) if text and text[0].isdigit() else 0

    def press(control):
        action = control.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    # Every control of the panel is there with a name; disabled says so.
    buttons = [c for c in children if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    empty = [i for i, c in enumerate(buttons) if not c.name.strip()]
    assert not empty, "buttons without a name at %r" % empty
    names = [c.name for c in buttons]
    for name in PANEL:
        assert name in names, "%r missing from %r" % (name, names)
    bet1 = named("BET 1")
    assert bet1.getState().contains(pyatspi.STATE_ENABLED), "BET 1 is not enabled"
    assert bet1.getState().contains(pyatspi.STATE_SHOWING), "BET 1 is not showing"
    assert not named("GAMBLE").getState().contains(pyatspi.STATE_ENABLED), "GAMBLE is enabled with no win"
    assert bet1.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width > 0

    # No credit yet: the bet is refused, and the game says why, once.
    assert coins(figure("Credit")) == 0, figure("Credit")
    press(bet1)
    wait_for("the not-enough-credit news", lambda: news() == "Not enough credit for this bet.")

    # Coins in, then a spin at 1 coin a line on 25 lines.
    press(named("COINS"))
    wait_for("the coins in the credit", lambda: coins(figure("Credit")) >= 350)
    time.sleep(1.0)

    def spin():
        """One spin of BET 1 on 25 lines; the credit before and after it, and its win."""
        wait_for("BET 1 in reach", lambda: bet1.getState().contains(pyatspi.STATE_ENABLED), 60)
        before = coins(figure("Credit"))
        press(bet1)
        wait_for("the spin under way", lambda: figure("Win") == "Good Luck", 5)
        wait_for("the bet shown", lambda: figure("Last bet") == "25")

        def settled():
            win = figure("Win")
            if not (coins(win) or win.startswith("No Win")):
                return None
            after = coins(figure("Credit"))
            if after != before - 25 + coins(win):
                return None
            time.sleep(0.6)  # the win counter may still be rolling
            return figure("Win") == win and coins(figure("Credit")) == after

        wait_for("the credit after the spin", settled)
        return before, coins(figure("Credit")), figure("Win")

    # Until a spin changes the credit (one that wins its bet back leaves it).
    for _ in range(6):
        before, after, won = spin()
        print("credit %d -> %d, win %r, news %r" % (before, after, won, news()))
        if after != before:
            break
    else:
        raise AssertionError("six spins and the credit never changed")
    print("OK: %d controls named, BET 1 pressed through AT-SPI" % len(buttons))


# ------------------------------------------------------------------ the harness

def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--client":
        return client()
    if len(sys.argv) < 2:
        print("usage: atspi_client.py GAME_PROGRAM", file=sys.stderr)
        return 2
    try:
        import pyatspi  # noqa: F401  (only to know it is there; the client imports it on its bus)
    except ImportError:
        skip("no pyatspi (python3-pyatspi)")
    if not os.access(LAUNCHER, os.X_OK):
        skip("no AT-SPI bus launcher (at-spi2-core)")

    procs = []
    with tempfile.TemporaryDirectory(prefix="zandor-atspi-") as tmp:
        try:
            xvfb, display = start_display()
            procs.append(xvfb)
            env = dict(os.environ)
            for var in ("HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
                env[var] = tmp
            env["XDG_RUNTIME_DIR"] = tmp
            os.chmod(tmp, 0o700)
            env["DISPLAY"] = display
            env.pop("AT_SPI_BUS_ADDRESS", None)
            env.pop("WAYLAND_DISPLAY", None)
            bus, address = start_bus(env)
            procs.append(bus)
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
            procs.append(launcher)
            time.sleep(0.5)
            if launcher.poll() is not None:
                skip("the AT-SPI bus did not start")

            game_env = dict(env)
            game_env["QT_QPA_PLATFORM"] = "xcb"
            game_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            game_env["PULSE_SERVER"] = "unix:/nonexistent/zandor-tests-are-silent"
            game = subprocess.Popen([sys.argv[1]], env=game_env)
            procs.append(game)
            result = subprocess.run([sys.executable, os.path.abspath(__file__), "--client"], env=env, timeout=120)
            if game.poll() is not None:
                print("the game ended during the test", file=sys.stderr)
                return 1
            return result.returncode
        finally:
            for p in reversed(procs):
                if p.poll() is None:
                    p.send_signal(signal.SIGTERM)
                    try:
                        p.wait(5)
                    except subprocess.TimeoutExpired:
                        p.kill()
                        p.wait()


if __name__ == "__main__":
    sys.exit(main())
