#!/usr/bin/python3
"""Regenerate every Zandor Slots sprite sheet in assets/art/.

Needs Python 3 and fontTools (Debian: python3-fonttools); lettering is
taken from the fonts in assets/fonts and stored as outlines.
Run from anywhere:  /usr/bin/python3 tools/art/make_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svglib import ROOT, Doc  # noqa: E402

import art_anim  # noqa: E402
import art_cells  # noqa: E402
import art_features  # noqa: E402
import art_gamble  # noqa: E402
import art_main  # noqa: E402
import art_markers  # noqa: E402
import art_screens  # noqa: E402
import art_symbols  # noqa: E402

SHEETS = [
    ("symbols.svg", "Zandor Slots - reel symbols", art_symbols.build, 1000),
    ("main.svg", "Zandor Slots - cabinet, deck and buttons", art_main.build, 1700),
    ("markers.svg", "Zandor Slots - payline markers", art_markers.build, 700),
    ("cells.svg", "Zandor Slots - reel cells and wild frames", art_cells.build, 700),
    # Feature sheets: named to sort after the cabinet sheets, because the game looks an id
    # up sheet by sheet in name order and should not parse these for its first paint.
    ("zanim.svg", "Zandor Slots - scatter frames, multiplier badges, jackpot-trigger bells", art_anim.build, 700),
    ("zfeatures.svg", "Zandor Slots - free-spin banners and the mystery jackpot", art_features.build, 1400),
    ("zgamble.svg", "Zandor Slots - gamble cards, buttons and banners", art_gamble.build, 1000),
    ("zscreens.svg", "Zandor Slots - menu, pay table and about window", art_screens.build, 1100),
]


def main(only=None):
    outdir = os.path.join(ROOT, "assets", "art")
    os.makedirs(outdir, exist_ok=True)
    for name, title, build, width in SHEETS:
        if only and name not in only:
            continue
        doc = Doc(title, sheet_width=width)
        build(doc)
        fn = os.path.join(outdir, name)
        doc.save(fn)
        print(f"{name}: {len(doc.sprites)} sprites, {os.path.getsize(fn) // 1024} KB")
    if not only or "icon" in only:
        # The program's icon for desktop launchers: one square picture, not a sheet.
        icondir = os.path.join(ROOT, "assets", "icons")
        os.makedirs(icondir, exist_ok=True)
        doc = Doc("Zandor Slots", sheet_width=256, gap=0)
        art_screens.build_icon(doc)
        fn = os.path.join(icondir, "zandor-slots.svg")
        doc.save(fn)
        print(f"icons/zandor-slots.svg: {os.path.getsize(fn) // 1024} KB")


if __name__ == "__main__":
    main(sys.argv[1:])
