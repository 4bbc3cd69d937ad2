#!/usr/bin/python3
"""Check the Zandor sprite sheets the way the game reads them (QSvgRenderer).

Builds tools/art/svgcheck.cpp, preview.cpp and scenes.cpp (Qt 6: qt6-svg-dev),
then for every sheet in assets/art:
  * every expected sprite id exists and boundsOnElement() is exactly its frame,
  * each id is rendered at 1x and 2x into OUTDIR/<sheet>/,
  * a composed mock screen is written to OUTDIR/preview@1x.png and @2x.png,
  * the feature screens are composed into OUTDIR/scene-*@1x.png and @2x.png.

Usage: /usr/bin/python3 tools/art/check_art.py [OUTDIR]   (default /tmp/zandor-art)
Exit status is non-zero if any id is missing or has the wrong size.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")


def expected():
    sym = {f"symbol_{i}": (125, 125) for i in range(1, 11)}
    sym.update({k: (125, 125) for k in ("wild", "scatter", "bell", "filler")})
    main = {"background": (800, 600), "panel": (800, 136), "reelwindow": (125, 375),
            "pannomoney": (627, 148), "Image2": (62, 62), "btnopenmenu": (64, 65), "takewin": (105, 49),
            "Btnreturn2game": (604, 84), "dollar": (88, 88), "halfcoin": (93, 44),
            "LABLASTBET": (150, 22), "LABTHISWIN": (150, 22)}
    sys.path.insert(0, HERE)
    from art_main import DECK_BUTTONS
    for bid, _x, _y, w, h in DECK_BUTTONS:
        main[bid] = (w, h)
    markers = {f"linepics_{i}": (52, 27) for i in range(1, 51)}
    cells = {k: (125, 125) for k in ("ImageList2_19", "ImageList2_20", "ImageList2_21",
                                     "ImageList2_1", "ImageList2_2")}
    anim = {f"ImageList1_{i}": (125, 125) for i in range(1, 14)}
    anim.update({f"ImageList2_{i}": (125, 125) for i in range(3, 19)})
    anim.update({f"morphing_{i}": (125, 125) for i in range(1, 9)})
    feat = {"ctlfrees": (461, 65), "ctrlfreesleft": (555, 80), "freespinscompleted": (563, 73),
            "jackpotframe": (657, 386)}
    feat.update({f"jackpotball{i}": (104, 108) for i in (1, 2, 3)})
    feat.update({f"jackpotwin_{i}": (420, 100) for i in range(1, 13)})
    gamble = {f"imagelistcards_{i}": (104, 157) for i in list(range(1, 6)) + list(range(10, 25))}
    gamble.update({f"imagelistcards_{i}": (54, 54) for i in range(6, 10)})
    gamble.update({"betred": (66, 30), "cancelbet": (102, 30), "betblack": (84, 30), "gamblewin": (150, 30),
                   "gamblelose": (150, 30), "pandouble": (265, 392)})
    screens = {"menupic": (118, 177), "about": (104, 34), "mnuviewpaytable": (104, 34), "viewpaylines": (104, 34),
               "xit": (104, 34), "zandorpays": (498, 500), "btnunloadpays": (77, 51), "aboutzandor": (382, 100),
               "cmdOK": (84, 23), "picIcon": (48, 48)}
    return {"symbols.svg": sym, "main.svg": main, "markers.svg": markers, "cells.svg": cells, "zanim.svg": anim,
            "zfeatures.svg": feat, "zgamble.svg": gamble,
            "zscreens.svg": screens}


def build(tool, bindir):
    src = os.path.join(HERE, f"{tool}.cpp")
    exe = os.path.join(bindir, tool)
    if not os.path.exists(exe) or os.path.getmtime(exe) < os.path.getmtime(src):
        flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "Qt6Svg", "Qt6Gui"], text=True).split()
        subprocess.check_call(["g++", "-std=c++20", "-fPIC", "-O1", src, "-o", exe] + flags)
    return exe


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/zandor-art"
    bindir = os.path.join(out, "bin")
    os.makedirs(bindir, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    check = build("svgcheck", bindir)
    preview = build("preview", bindir)
    scenes = build("scenes", bindir)
    bad = 0
    for sheet, ids in expected().items():
        fn = os.path.join(ART, sheet)
        size = os.path.getsize(fn)
        sub = os.path.join(out, sheet[:-4])
        os.makedirs(sub, exist_ok=True)
        res = subprocess.run([check, fn, sub, "1"] + list(ids), env=env, capture_output=True, text=True)
        subprocess.run([check, fn, sub, "2"] + list(ids), env=env, capture_output=True, text=True)
        seen = {}
        for line in res.stdout.splitlines():
            m = re.match(r"(\S+)\s+x=\S+ y=\S+ w=(\S+) h=(\S+)", line)
            if m:
                seen[m.group(1)] = (float(m.group(2)), float(m.group(3)))
            elif line.startswith("MISSING"):
                print(f"{sheet}: {line}")
                bad += 1
        for sid, (w, h) in ids.items():
            if sid in seen and (abs(seen[sid][0] - w) > 0.01 or abs(seen[sid][1] - h) > 0.01):
                print(f"{sheet}: {sid} is {seen[sid][0]}x{seen[sid][1]}, expected {w}x{h}")
                bad += 1
        warn = [ln for ln in res.stderr.splitlines() if "XDG_RUNTIME_DIR" not in ln]
        for ln in warn[:5]:
            print(f"{sheet}: warning: {ln}")
        flag = "  (over 300 KB!)" if size > 300 * 1024 else ""
        print(f"{sheet}: {len(seen)}/{len(ids)} ids ok-sized, {size // 1024} KB{flag}")
    for s in ("1", "2"):
        subprocess.run([preview, ART, os.path.join(out, f"preview@{s}x.png"), s], env=env, check=True,
                       capture_output=True)
        res = subprocess.run([scenes, ART, out, s], env=env, check=True, capture_output=True, text=True)
        for line in res.stdout.splitlines():
            print(f"scenes: {line}")
            bad += 1
    print(f"renders and preview in {out}")
    print("OK" if not bad else f"{bad} problem(s)")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
