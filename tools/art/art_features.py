"""Feature art: the free-spin banners and the mystery-jackpot board, balls and tier pictures.

Controls that lie directly on the main window are sized in its layout units
(12300 x 9000 for 800 x 600 pixels), so their pictures are 800/12300 px per unit
wide and 1/15 px per unit high; controls inside a picture box are placed in twips
(1/15 px both ways).
"""
import math
import os
import re

from art_common import GOLD_INK, gold_caption, gold_frame, materials
from geom import clip_box
from svglib import (ROOT, circle, darken, ellipse, g, lettering, lighten, n, path, poly_d, rect, rrect_c, sparkle_d,
                    star_d, translate)

LAYOUT_X = 800 / 12300


def layout_w(units):
    return round(units * LAYOUT_X)


# --------------------------------------------------------------------------- free-spin banners

# (id, layout width, height in twips, text, field colour)
BANNERS = [
    ("ctlfrees", 7095, 975, "FREE SPINS AWARDED", "#c0187a"),
    ("ctrlfreesleft", 8535, 1200, "FREE SPINS REMAINING =", "#2a3ad0"),
    ("freespinscompleted", 8655, 1095, "FREE SPINS COMPLETED", "#0f9a52"),
]


def plaque(doc, key, w, h, base, r=None, studs=True):
    """A gold-framed jewel-coloured plaque filling 0..w x 0..h."""
    r = h * 0.32 if r is None else r
    field = doc.lin(f"plaque_{key}", [(0, lighten(base, 0.35)), (0.48, base), (0.52, darken(base, 0.2)),
                                      (1, darken(base, 0.6))])
    out = [path(rrect_c(0.5, 0.5, w - 1, h - 1, r), fill="#0a0418"),
           path(gold_frame(1.5, 1.5, w - 3, h - 3, r - 1, 5), fill="url(#bezel)", fill_rule="evenodd"),
           path(rrect_c(6.5, 6.5, w - 13, h - 13, r - 6), fill=field),
           path(rrect_c(8, 7.5, w - 16, (h - 13) * 0.42, r - 7), fill="url(#gloss)", opacity="0.45"),
           path(gold_frame(9, 9, w - 18, h - 18, max(1, r - 8), 1), fill="#ffe9a0", fill_rule="evenodd",
                opacity="0.5")]
    if studs:
        for x in (15 + h * 0.12, w - 15 - h * 0.12):
            out.append(path(star_d(x, h / 2, h * 0.2, h * 0.08, 4), fill="url(#bezel)", stroke=GOLD_INK,
                            stroke_width="1"))
            out.append(circle(x, h / 2, h * 0.055, fill="#ff2f5e", stroke=GOLD_INK, stroke_width="0.8"))
    return out


def banners(doc):
    for sid, wu, ht, text, base in BANNERS:
        w, h = layout_w(wu), round(ht / 15)
        out = plaque(doc, sid, w, h, base)
        size = h * 0.5
        out.append(lettering(text, "fat", size, w / 2, h / 2 + 0.5, "url(#gold_txt)", outline="#1a0a02",
                             outline_w=4.0, shadow="#000000", shadow_dx=1.5, shadow_dy=2.2, shadow_opacity="0.55",
                             spacing=1.6, maxw=w - 2 * (30 + h * 0.25)))
        for x, y, s in ((w * 0.12, h * 0.28, 6), (w * 0.86, h * 0.72, 5), (w * 0.5, h * 0.2, 4)):
            out.append(path(sparkle_d(x, y, s), fill="#ffffff", opacity="0.9"))
        doc.sprite(sid, w, h, out)


# --------------------------------------------------------------------------- jackpot board

FRAME_W, FRAME_H = layout_w(10095), round(5790 / 15)    # 657 x 386
BALL_W, BALL_H = 104, 108                                # ball centred at (52, 54)
BALL_CX, BALL_CY = 52, 54


def station_table():
    """The stations of the ball (left, top of the ball picture in twips, tier), clockwise
    from the top left, read from the game's own table (JackpotRules::kStationTable)."""
    with open(os.path.join(ROOT, "src", "features", "rules", "JackpotRules.h"), encoding="utf-8") as f:
        text = f.read()
    body = re.search(r"kStationTable\{\{(.*?)\}\};", text, re.S).group(1)
    rows = re.findall(r"\{\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(Minor|Major|Grand)\s*\}", body)
    # the first row is the unused station 0
    stations = [(int(left), int(top), tier.lower()) for left, top, tier in rows[1:]]
    assert len(stations) == 16, stations
    return stations


STATIONS = station_table()
TIERS = {"grand": ("GRAND", "#d0142e"), "major": ("MAJOR", "#3a3ad8"), "minor": ("MINOR", "#11924a")}
PICTURE = (120, 2600 / 15, 420, 100)                     # jackpotpicture: 1800,2600 twips


def cups():
    return [(l / 15 + BALL_CX, t / 15 + BALL_CY, tier) for l, t, tier in STATIONS]


def jackpot_frame(doc):
    w, h = FRAME_W, FRAME_H
    cs = cups()
    x0, x1 = min(c[0] for c in cs), max(c[0] for c in cs)
    y0, y1 = min(c[1] for c in cs), max(c[1] for c in cs)
    out = [path(rrect_c(0, 0, w, h, 16), fill="#0a0418"),
           path(rrect_c(7, 7, w - 14, h - 14, 10), fill=doc.rad("jp_field", [(0, "#4a1a8a"), (0.55, "#240a52"),
                                                                           (1, "#0c0426")], 0.5, 0.45, 0.7)),
           path(gold_frame(1.5, 1.5, w - 3, h - 3, 15, 6), fill="url(#bezel)", fill_rule="evenodd"),
           path(gold_frame(4, 4, w - 8, h - 8, 12.5, 1), fill="#fff6c8", fill_rule="evenodd", opacity="0.6")]
    # sunburst in the middle
    cx, cy = w / 2, (y0 + y1) / 2
    d = []
    for i in range(24):
        a = math.radians(i * 15)
        a0, a1 = a - math.radians(3.2), a + math.radians(3.2)
        pts = clip_box([(cx, cy), (cx + 400 * math.cos(a0), cy + 400 * math.sin(a0)),
                        (cx + 400 * math.cos(a1), cy + 400 * math.sin(a1))], x0 + 26, y0 + 26, x1 - 26, y1 - 26)
        if pts:
            d.append(poly_d(pts))
    out.append(path("".join(d), fill=doc.rad("jp_rays", [(0, "#ffe9a0", 0.35), (1, "#ffb000", 0.02)], cx, cy, 300,
                                             user=True)))
    # the track the ball runs on
    tw = 50
    track = rrect_c(x0 - tw / 2, y0 - tw / 2, x1 - x0 + tw, y1 - y0 + tw, tw / 2 + 8)
    inner = rrect_c(x0 + tw / 2, y0 + tw / 2, x1 - x0 - tw, y1 - y0 - tw, 8)
    out.append(path(track + inner, fill="#05020f", fill_rule="evenodd", transform=translate(1.5, 2), opacity="0.6"))
    out.append(path(track + inner, fill=doc.lin("jp_track", [(0, "#160a3a"), (0.5, "#2a1660"), (1, "#120830")]),
                    fill_rule="evenodd"))
    for dd, col, wdt in ((track, "url(#bezel)", 2.6), (inner, "url(#bezel_in)", 2.6)):
        out.append(path(dd, fill="none", stroke="#1a0a02", stroke_width=n(wdt + 1.6)))
        out.append(path(dd, fill="none", stroke=col, stroke_width=n(wdt)))
    # lamps between the stations along the track
    lamps = []
    for i in range(len(cs)):
        (ax, ay, _), (bx, by, _) = cs[i], cs[(i + 1) % len(cs)]
        # on the sides the lamp sits below the plate of the upper station
        lamps.append(((ax + bx) / 2, (ay + by) / 2 + (8 if ax == bx else 0)))
    for x, y in lamps:
        out.append(circle(x, y, 3.4, fill="#1a0a02"))
        out.append(circle(x, y, 2.6, fill=doc.rad("jp_lamp", [(0, "#fffbe0"), (0.5, "#ffd040"), (1, "#a86a12")],
                                                  0.4, 0.35, 0.7)))
    # the stations: a socket the ball drops into and a plate naming the tier
    for x, y, tier in cs:
        word, col = TIERS[tier]
        out.append(circle(x, y, 25.5, fill="#0a0418"))
        out.append(circle(x, y, 24, fill="url(#bezel)"))
        out.append(circle(x, y, 20.5, fill=doc.rad(f"jp_sock_{tier}", [(0, darken(col, 0.75)), (0.7, darken(col, 0.45)),
                                                                       (1, lighten(col, 0.15))], 0.5, 0.6, 0.6)))
        out.append(circle(x, y, 20.5, fill="url(#inset)"))
        out.append(ellipse(x + 4, y + 8, 9, 5, fill=lighten(col, 0.3), opacity="0.25"))
        pw, ph, py = 68, 17, y + 28
        plate = doc.lin(f"jp_plate_{tier}", [(0, lighten(col, 0.45)), (0.5, col), (1, darken(col, 0.55))])
        out.append(path(rrect_c(x - pw / 2, py, pw, ph, 5), fill="#0a0418"))
        out.append(path(rrect_c(x - pw / 2 + 1, py + 1, pw - 2, ph - 2, 4), fill="url(#bezel)"))
        out.append(path(rrect_c(x - pw / 2 + 2.6, py + 2.6, pw - 5.2, ph - 5.2, 3), fill=plate))
        out.append(path(rrect_c(x - pw / 2 + 3, py + 3, pw - 6, (ph - 6) * 0.45, 2.5), fill="url(#gloss)",
                        opacity="0.5"))
        out.append(lettering(word, "fat", 10.5, x, py + ph / 2 + 0.4, "#ffffff", outline=darken(col, 0.75),
                             outline_w=2.4, spacing=1.0, maxw=pw - 10))
    # title and the well the tier picture is shown in
    px, py, pw, ph = PICTURE
    out.append(gold_caption("MYSTERY JACKPOT", w / 2, 133, 30, maxw=380, spacing=2.0))
    for sx in (-1, 1):
        out.append(path(star_d(w / 2 + sx * 212, 133, 9, 3.5, 4), fill="url(#bezel)", stroke=GOLD_INK,
                        stroke_width="1"))
    out.append(path(rrect_c(px - 3, py - 3, pw + 6, ph + 6, 14), fill="url(#display_rim)"))
    out.append(path(rrect_c(px - 1.5, py - 1.5, pw + 3, ph + 3, 12.5), fill="url(#display)"))
    out.append(path(rrect_c(px - 1.5, py - 1.5, pw + 3, ph * 0.45, 12.5), fill="url(#inset)"))
    for i, tier in enumerate(("grand", "major", "minor")):
        word, col = TIERS[tier]
        x = px + pw / 2 + (i - 1) * 130
        out.append(lettering(word, "fat", 22, x, py + ph / 2, darken(col, 0.2), outline=darken(col, 0.7),
                             outline_w=2.4, spacing=1.5))
        if i < 2:
            out.append(path(star_d(x + 65, py + ph / 2, 6, 2.4, 4), fill="#b8842a"))
    doc.sprite("jackpotframe", w, h, out)


# --------------------------------------------------------------------------- balls

BALLS = [("jackpotball1", "#ffd040"), ("jackpotball2", "#ff2a4a"), ("jackpotball3", "#2a8aff")]


def balls(doc):
    cx, cy, r = BALL_CX, BALL_CY, 19.5
    for sid, col in BALLS:
        key = sid[-1]
        out = [circle(cx, cy, 46, fill=doc.rad(f"ball_halo_{key}", [(0, lighten(col, 0.7), 0.9), (0.45, col, 0.45),
                                                                    (1, col, 0)])),
               circle(cx + 2, cy + 3, r, fill="#05020f", opacity="0.45"),
               circle(cx, cy, r + 1.2, fill=darken(col, 0.75)),
               circle(cx, cy, r, fill=doc.rad(f"ball_{key}", [(0, "#ffffff"), (0.18, lighten(col, 0.6)),
                                                              (0.55, col), (1, darken(col, 0.6))], 0.36, 0.3, 0.8)),
               ellipse(cx - 6, cy - 9, 9, 5.5, fill="#ffffff", opacity="0.75"),
               path(sparkle_d(cx - 8, cy - 10, 7), fill="#ffffff"),
               ellipse(cx + 5, cy + 12, 8, 3.5, fill=lighten(col, 0.5), opacity="0.35")]
        doc.sprite(sid, BALL_W, BALL_H, out)


# --------------------------------------------------------------------------- tier pictures

def tier_pictures(doc):
    w, h = PICTURE[2], PICTURE[3]
    for t, tier in enumerate(("minor", "major", "grand")):
        word, col = TIERS[tier]
        for f in range(4):
            out = plaque(doc, f"win_{tier}", w, h, col, r=16, studs=False)
            # chasing bulbs round the rim
            bulbs = []
            per_row, per_col = 22, 4
            for i in range(per_row):
                bulbs.append((16 + i * (w - 32) / (per_row - 1), 4.8))
            for i in range(1, per_col + 1):
                bulbs.append((w - 4.8, 4.8 + i * (h - 9.6) / (per_col + 1)))
            for i in range(per_row):
                bulbs.append((w - 16 - i * (w - 32) / (per_row - 1), h - 4.8))
            for i in range(1, per_col + 1):
                bulbs.append((4.8, h - 4.8 - i * (h - 9.6) / (per_col + 1)))
            for i, (x, y) in enumerate(bulbs):
                lit = (i + f) % 4 == 0
                out.append(circle(x, y, 2.8 if lit else 2.2,
                                  fill="url(#bulb_on)" if lit else "#7a4a08", stroke="#3a1a02", stroke_width="0.6"))
            # light sweeping across
            sx = 40 + f * 110
            out.append(path(poly_d(clip_box([(sx, 10), (sx + 34, 10), (sx + 4, h - 10), (sx - 30, h - 10)],
                                            10, 10, w - 10, h - 10)), fill="#ffffff", opacity="0.14"))
            out.append(gold_caption(word, w / 2, 39, 40, maxw=w - 90, spacing=4.0))
            out.append(lettering("JACKPOT WON", "fat", 18, w / 2, 76, "#ffffff", outline=darken(col, 0.75),
                                 outline_w=3.2, shadow="#000000", shadow_dx=1, shadow_dy=1.5, shadow_opacity="0.5",
                                 spacing=3.0))
            spots = [(60, 28), (362, 70), (96, 76), (330, 20), (40, 80), (392, 30), (30, 50), (380, 86)]
            for j in range(3):
                x, y = spots[(f * 2 + j * 3) % len(spots)]
                out.append(circle(x, y, 7, fill="url(#spark_glow)"))
                out.append(path(sparkle_d(x, y, (10, 7, 5)[j]), fill="#ffffff"))
            doc.sprite(f"jackpotwin_{t * 4 + f + 1}", w, h, out)


def build(doc):
    materials(doc)
    doc.rad("bulb_on", [(0, "#ffffff"), (0.4, "#fff4a0"), (1, "#ffb000")], 0.4, 0.35, 0.7)
    doc.rad("spark_glow", [(0, "#ffffff", 0.95), (0.35, "#fff7d0", 0.5), (1, "#fff0a0", 0)])
    banners(doc)
    jackpot_frame(doc)
    balls(doc)
    tier_pictures(doc)
