"""What the accessibility tests start for themselves: a virtual X display and a
private D-Bus session; and how they skip and wait."""
import os
import subprocess
import sys
import time

SKIP = 77


def skip(why):
    print("SKIPPED:", why)
    sys.exit(SKIP)


def wait_for(what, check, seconds=20.0, step=0.1):
    """The first true value check() gives within the time, else a failure."""
    end = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(step)


def start_display():
    """An Xvfb of its own: (process, display name)."""
    read, write = os.pipe()
    try:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except OSError:
        skip("no Xvfb")
    os.close(write)
    with os.fdopen(read, "rb") as f:
        number = f.readline().strip()
    if not number:
        skip("Xvfb did not start")
    return xvfb, ":" + number.decode()


def start_bus(env):
    """A session bus of its own: (process, address)."""
    try:
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, env=env)
    except OSError:
        skip("no dbus-daemon")
    address = bus.stdout.readline().decode().strip()
    if not address:
        skip("the session bus did not start")
    return bus, address
