#!/usr/bin/env python3
"""Where the game's resident memory goes.

Starts the game on an X display (DISPLAY, or a private Xvfb on :97) for a new
player in a private folder, inserts notes with a click and plays SPINS spins
with the space bar (5 unless told otherwise), then prints its resident memory
split by where it lies:

  - the program's own file: its resources (the pictures rendered ahead, the
    artwork, the fonts, the sounds), page by page from /proc/PID/pagemap at
    the places the game reports for them, and the rest (code and data);
  - Qt's libraries, ICU, the other libraries; the audio module and the
    libraries it brings (those in its ldd list that the program does not
    have), the history module likewise;
  - the window's backing store (X shared memory), the sound server's shared
    memory, font files and caches;
  - the heap and the other anonymous memory, with what the game says it holds
    there: pictures of its own (rendered from the SVG), pictures used in place,
    the sound bank's copies, the games of the history, and the allocator's
    figures (ZANDOR_MEMORY_REPORT, see src/app/MemoryReport.h).

  --sound       sound on, on a private PulseAudio server with a null sink
  --spins N     spins before the figures (5)
  --soak MIN    instead of the spins, autoplay for MIN minutes: resident
                memory every --every seconds (30), then the breakdown
  --build DIR   the build folder (BUILD, default build/ beside the sources)

Nothing here is a test: the figures are printed, never asserted.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
NOTES = (538, 540)     # the notes button on the 800 x 600 window at the top-left corner
AUTOPLAY = (387, 497)  # the autoplay button
PAGE = os.sysconf("SC_PAGE_SIZE")


def mb(kb):
    return f"{kb / 1024:7.2f} MB"


def sh(*args, **kw):
    return subprocess.run(args, check=False, capture_output=True, text=True, **kw)


def ldd(path):
    libs = set()
    for line in sh("ldd", path).stdout.splitlines():
        m = re.search(r"=>\s*(\S+)", line)
        if m and m.group(1).startswith("/"):
            libs.add(os.path.realpath(m.group(1)))
    return libs


def smaps(pid):
    """(path, rss kB, anonymous kB, start, end) of every mapping."""
    maps = []
    cur = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            head = re.match(r"^([0-9a-f]+)-([0-9a-f]+) \S+ \S+ \S+ \S+\s*(.*)$", line)
            if head:
                cur = {"start": int(head.group(1), 16), "end": int(head.group(2), 16),
                       "path": head.group(3).strip(), "Rss": 0, "Anonymous": 0}
                maps.append(cur)
                continue
            m = re.match(r"^(\w+):\s+(\d+) kB", line)
            if m and cur is not None and m.group(1) in ("Rss", "Anonymous"):
                cur[m.group(1)] = int(m.group(2))
    return maps


def status(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            m = re.match(r"^(Vm\w+|Rss\w+):\s+(\d+) kB", line)
            if m:
                out[m.group(1)] = int(m.group(2))
    return out


def resident_pages(pid, start, end):
    """The set of resident page numbers in [start, end)."""
    first, last = start // PAGE, (end + PAGE - 1) // PAGE
    pages = set()
    try:
        with open(f"/proc/{pid}/pagemap", "rb") as f:
            f.seek(first * 8)
            data = f.read((last - first) * 8)
    except OSError:
        return pages
    for i in range(len(data) // 8):
        if int.from_bytes(data[i * 8:i * 8 + 8], "little") >> 63:
            pages.add(first + i)
    return pages


def read_report(path):
    report = {}
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2:
                    report[parts[0]] = int(parts[1])
    except OSError:
        pass
    return report


RESOURCE_GROUPS = {"first_paint": "pictures rendered ahead", "sound_assets": "sounds", "font_assets": "fonts",
                   "assets": "artwork (SVG) and icon"}


def resource_blocks(app):
    """(group, offset in the program, size) of each block of resources compiled
    into the program, from its symbols (rcc's qt_resource_data of each
    qrc_zandor_*.cpp). Read from the file, so that nothing in the game is touched."""
    blocks = []
    for line in sh("nm", "-S", "-l", "--defined-only", app).stdout.splitlines():
        parts = line.split()
        if len(parts) >= 5 and "qt_resource_data" in parts[3]:
            m = re.search(r"qrc_zandor_(\w+)\.cpp", parts[4])
            if m:
                blocks.append((RESOURCE_GROUPS.get(m.group(1), m.group(1)), int(parts[0], 16), int(parts[1], 16)))
    return blocks


def load_base(pid, app_real):
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 6 and os.path.realpath(parts[5]) == app_real and int(parts[2], 16) == 0:
                return int(parts[0].split("-")[0], 16)
    return None


def breakdown(pid, app, modules, report_file, blocks):
    maps = smaps(pid)
    st = status(pid)
    report = read_report(report_file)
    app_real = os.path.realpath(app)
    app_libs = ldd(app)
    module_libs = {}
    for name, path in modules.items():
        if os.path.exists(path):
            module_libs[name] = ({os.path.realpath(path)} | ldd(path)) - app_libs

    groups = {}

    def add(name, kb):
        groups[name] = groups.get(name, 0) + kb

    program_rss = 0
    for m in maps:
        path, rss = m["path"], m["Rss"]
        if not rss:
            continue
        real = os.path.realpath(path) if path.startswith("/") and os.path.exists(path) else path
        base = os.path.basename(path)
        if real == app_real:
            program_rss += rss
            continue
        owner = next((n for n, libs in module_libs.items() if real in libs), None)
        if owner:
            add(f"{owner} and what it brings", rss)
        elif base.startswith("libQt6"):
            add("Qt: " + re.sub(r"\.so.*", "", base[len("libQt6"):]), rss)
        elif base.startswith("libicu"):
            add("ICU", rss)
        elif "SYSV" in path or "memfd:xorg" in path:
            add("X shared memory (the window's backing store)", rss)
        elif "pulse" in path or "memfd:pulseaudio" in path:
            add("sound server's shared memory", rss)
        elif path.startswith("/usr/share/fonts") or "fontconfig" in path:
            add("font files and caches", rss)
        elif path == "[heap]":
            add("heap", rss)
        elif path == "[stack]":
            add("main stack", rss)
        elif path.startswith("/") and ".so" in base:
            add("other libraries", rss)
        elif path == "" or path.startswith("["):
            add("other anonymous memory (large blocks, thread heaps and stacks)", m["Anonymous"] or rss)
        else:
            add("other files (locale data and the like)", rss)

    # The program's own pages: its resources, page by page.
    seen = set()
    in_resources = {}
    base = load_base(pid, app_real)
    for name, offset, size in blocks if base is not None else []:
        pages = resident_pages(pid, base + offset, base + offset + size) - seen
        seen |= pages
        in_resources[name] = in_resources.get(name, 0) + len(pages) * PAGE // 1024
    resources_kb = sum(in_resources.values())

    qt = sum(v for k, v in groups.items() if k.startswith("Qt: "))
    print(f"resident {mb(st.get('VmRSS', 0))}  peak {mb(st.get('VmHWM', 0))}  "
          f"(anonymous {mb(st.get('RssAnon', 0))}, files {mb(st.get('RssFile', 0))}, shared {mb(st.get('RssShmem', 0))})")
    print(f"  the program's file            {mb(program_rss)}")
    for name in sorted(in_resources, key=lambda n: -in_resources[n]):
        print(f"    {name:<28}{mb(in_resources[name])}")
    print(f"    {'code and data':<28}{mb(max(0, program_rss - resources_kb))}")
    print(f"  Qt's libraries                {mb(qt)}")
    for name in sorted((k for k in groups if k.startswith("Qt: ")), key=lambda n: -groups[n]):
        print(f"    {name[4:]:<28}{mb(groups[name])}")
    for name in sorted((k for k in groups if not k.startswith("Qt: ")), key=lambda n: -groups[n]):
        print(f"  {name:<30}{mb(groups[name])}")
    if report:
        print("  what the game holds (its own counters):")
        print(f"    pictures: {report.get('art_pictures', 0)} held, of their own {mb(report.get('art_owned_bytes', 0) / 1024)}"
              f", used in place {mb(report.get('art_in_place_bytes', 0) / 1024)}"
              f", SVG sheets parsed now: {report.get('art_sheets_held', 0)}")
        print(f"    sound bank copies           {mb(report.get('bank_copied_bytes', 0) / 1024)}")
        print(f"    games in the history        {report.get('history_games', 0)}")
        print(f"    allocator: heap {mb(report.get('malloc_heap_bytes', 0) / 1024)} (in use "
              f"{mb(report.get('malloc_in_use_bytes', 0) / 1024)}, free {mb(report.get('malloc_free_bytes', 0) / 1024)})"
              f", large blocks {mb(report.get('malloc_mmapped_bytes', 0) / 1024)}")
    sys.stdout.flush()


def xdo(*args):
    sh("xdotool", *args)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sound", action="store_true")
    ap.add_argument("--spins", type=int, default=5)
    ap.add_argument("--soak", type=float, default=0)
    ap.add_argument("--every", type=float, default=30)
    ap.add_argument("--build", default=os.environ.get("BUILD", os.path.join(HERE, "..", "..", "build")))
    a = ap.parse_args()
    app = os.path.join(a.build, "src", "zandor")
    if not os.access(app, os.X_OK):
        sys.exit(f"no game at {app} (give --build)")
    modules = {"the audio module": os.path.join(a.build, "src", "libzandor-audio.so"),
               "the history module": os.path.join(a.build, "src", "libzandor-history.so")}

    blocks = resource_blocks(app)
    work = tempfile.mkdtemp(prefix="zandor-memory-")
    started = []
    env = dict(os.environ)
    try:
        if not env.get("DISPLAY"):
            env["DISPLAY"] = ":97"
            started.append(subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            for _ in range(50):
                if sh("xdpyinfo", env=env).returncode == 0:
                    break
                time.sleep(0.1)
        os.environ["DISPLAY"] = env["DISPLAY"]
        home = os.path.join(work, "home")
        os.makedirs(os.path.join(home, "zandorslot"))
        env.update(HOME=home, XDG_CONFIG_HOME=home, XDG_STATE_HOME=os.path.join(home, "state"),
                   ZANDOR_MEMORY_REPORT=os.path.join(work, "report"))
        ini = "[notice]\nautoplay=-1\n"
        if a.sound:
            ini += "[player1]\nsoundonoff=-1\n"
            sock = os.path.join(work, "native")
            senv = dict(env, XDG_RUNTIME_DIR=work)
            started.append(subprocess.Popen(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-level=error",
                 "-L", "module-null-sink sink_name=zandor_bench rate=44100",
                 "-L", f"module-native-protocol-unix auth-anonymous=1 socket={sock}"],
                env=senv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            env["PULSE_SERVER"] = f"unix:{sock}"
            for _ in range(100):
                if sh("pactl", "info", env=env).returncode == 0:
                    break
                time.sleep(0.05)
        with open(os.path.join(home, "zandorslot", "zandorslot.ini"), "w") as f:
            f.write(ini)

        game = subprocess.Popen([app], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(game)
        for _ in range(200):
            if sh("xdotool", "search", "--onlyvisible", "--pid", str(game.pid)).returncode == 0:
                break
            time.sleep(0.05)
        time.sleep(1.5)
        print(f"sound {'on' if a.sound else 'off'}, load average {open('/proc/loadavg').read().split()[:3]}")
        print(f"after start-up: resident {mb(status(game.pid).get('VmRSS', 0))}")
        notes = max(1, (a.spins + 9) // 10) + (int(a.soak * 4) if a.soak else 0)
        for _ in range(min(notes, 60)):
            xdo("mousemove", str(NOTES[0]), str(NOTES[1]), "click", "1")
            time.sleep(0.3)
        if not a.soak:
            for _ in range(a.spins):
                xdo("key", "space")
                time.sleep(6)
            time.sleep(1.5)
            print(f"after {a.spins} spins:")
            breakdown(game.pid, app, modules, env["ZANDOR_MEMORY_REPORT"], blocks)
        else:
            # Autoplay from the start: a feature won by a spin of our own would
            # wait for its take-win button, which autoplay presses by itself.
            xdo("mousemove", str(AUTOPLAY[0]), str(AUTOPLAY[1]), "click", "1")
            t0 = time.time()
            print("autoplay: minutes, resident, peak, history games, pictures held")
            while time.time() - t0 < a.soak * 60:
                time.sleep(a.every)
                st = status(game.pid)
                report = read_report(env["ZANDOR_MEMORY_REPORT"])
                print(f"  {(time.time() - t0) / 60:5.1f}  {mb(st.get('VmRSS', 0))}  {mb(st.get('VmHWM', 0))}"
                      f"  {report.get('history_games', 0):5d}  {report.get('art_pictures', 0):4d}", flush=True)
            print(f"after {a.soak:g} minutes of autoplay:")
            breakdown(game.pid, app, modules, env["ZANDOR_MEMORY_REPORT"], blocks)
    finally:
        for p in reversed(started):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
