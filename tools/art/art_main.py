"""Cabinet art: main background, reel window, control deck, buttons, coin, captions."""
import math
import random

from art_common import (GOLD_INK, SCHEMES, button, display_box, gold_caption, gold_frame, label_block,
                        materials)
from svglib import (circle, darken, ellipse, g, lettering, lighten, n, path, poly, rect, rrect_c,
                    sparkle_d, star_d, translate)

W, H = 800, 600
REELS_X = [69, 198, 328, 459, 591]
REEL_W, REEL_Y, REEL_H = 122, 68, 375
PANEL_Y = 464

LINES_LABELS = [("1", "LINE"), ("5", "LINES"), ("10", "LINES"), ("15", "LINES"), ("25", "LINES")]
BET_LABELS = ["1", "2", "3", "5", "10", "20"]

# (id, x, y, w, h) relative to the control deck
DECK_BUTTONS = [
    ("payline_1", 41, 12, 61, 41), ("payline_2", 105, 12, 60, 42), ("payline_3", 168, 12, 59, 41),
    ("payline_4", 233, 12, 56, 42), ("payline_5", 297, 12, 56, 42),
    ("autoplayon", 359, 12, 56, 42), ("autoplayoff", 423, 12, 57, 41),
    ("doublebutton", 576, 12, 84, 42), ("btnoptions", 492, 12, 60, 42),
    ("pplay_1", 31, 54, 60, 44), ("pplay_2", 97, 54, 60, 44), ("pplay_3", 163, 54, 60, 44),
    ("pplay_4", 229, 54, 60, 44), ("pplay_5", 296, 54, 60, 44), ("pplay_6", 360, 54, 60, 44),
    ("coinsin", 436, 54, 60, 44), ("notes", 502, 54, 72, 44),
]


# --------------------------------------------------------------------------- icons

def coin_stack_icon(pressed):
    out = []
    edge, top = ("#8a5a10", "#ffd452") if not pressed else ("#4a300a", "#9a7a30")
    for cx, n_coins in ((23, 3), (37, 2)):
        for i in range(n_coins):
            y = 23 - i * 4.2
            out.append(ellipse(cx, y + 2, 8.5, 3.2, fill=edge, stroke="#2a1402", stroke_width="0.8"))
            out.append(rect(cx - 8.5, y, 17, 2, fill=edge))
            out.append(ellipse(cx, y, 8.5, 3.2, fill=top, stroke="#2a1402", stroke_width="0.8"))
            out.append(ellipse(cx, y, 5, 1.7, fill="none", stroke="#b8860b", stroke_width="0.7"))
    return "".join(out)


def banknote_icon(pressed):
    out = []
    paper, ink = ("#8ee08a", "#1f6a2a") if not pressed else ("#4c7a4a", "#173a1c")
    for dx, dy, rot in ((-3, 1, -8), (2, 0, 4)):
        tr = f"translate({n(36 + dx)},{n(16 + dy)}) rotate({rot})"
        body = [rect(-15, -7.5, 30, 15, rx=1.5, fill=paper, stroke="#0e2a10", stroke_width="1"),
                rect(-12.5, -5, 25, 10, rx=1, fill="none", stroke=ink, stroke_width="0.8"),
                circle(0, 0, 4, fill=ink),
                lettering("$", "sans", 7, 0, 0, paper)]
        out.append(g(body, transform=tr))
    return "".join(out)


# --------------------------------------------------------------------------- buttons

def deck_button(doc, bid, w, h, pressed=False):
    if bid.startswith("payline_"):
        num, word = LINES_LABELS[int(bid[-1]) - 1]
        return button(doc, "lines", w, h, [(num, "fat", 18), (word, "sans", 9)], pressed)
    if bid.startswith("pplay_"):
        return button(doc, "bet", w, h, [("BET", "sans", 9.5), (BET_LABELS[int(bid[-1]) - 1], "fat", 19)],
                      pressed)
    if bid == "autoplayon":
        return button(doc, "auto_on", w, h, [("AUTO", "sans", 10), ("ON", "fat", 15)], pressed)
    if bid == "autoplayoff":
        return button(doc, "auto_off", w, h, [("AUTO", "sans", 10), ("OFF", "fat", 15)], pressed)
    if bid == "doublebutton":
        return button(doc, "gamble", w, h, [("GAMBLE", "fat", 17)], pressed)
    if bid == "btnoptions":
        return button(doc, "options", w, h, [("OPTIONS", "sans", 10.5)], pressed)
    if bid == "coinsin":
        return button(doc, "credit", w, h, [("COINS", "sans", 10)], pressed, icon=coin_stack_icon,
                      label_cy=35)
    if bid == "notes":
        return button(doc, "credit", w, h, [("NOTES", "sans", 10)], pressed, icon=banknote_icon,
                      label_cy=35)
    raise KeyError(bid)


def exit_button(doc):
    w = h = 62
    c = 31
    out = [circle(c, c, 30.5, fill="#0a0418"),
           circle(c, c, 29.2, fill="url(#bezel)"),
           circle(c, c, 25.5, fill=doc.rad("exit_face", [(0, "#ff8a96"), (0.45, "#e0203a"), (1, "#6a0014")],
                                            0.4, 0.3, 0.75)),
           ellipse(c, 17, 18, 10, fill="url(#gloss)")]
    arc = "M24.5,17.5 A10,10 0 1,0 37.5,17.5"
    out.append(path(arc, fill="none", stroke="#4a0010", stroke_width="5.4", stroke_linecap="round"))
    out.append(path("M31,11 V22", fill="none", stroke="#4a0010", stroke_width="5.4", stroke_linecap="round"))
    out.append(path(arc, fill="none", stroke="#ffffff", stroke_width="3", stroke_linecap="round"))
    out.append(path("M31,11 V22", fill="none", stroke="#ffffff", stroke_width="3", stroke_linecap="round"))
    out.append(lettering("EXIT", "fat", 11.5, c, 43, "#ffffff", outline="#4a0010", outline_w=2.6, spacing=0.8))
    doc.sprite("Image2", w, h, out)


def menu_button(doc):
    w, h = 64, 65
    cx, cy = 32, 32.5
    oct_pts = [(cx + 31 * math.cos(math.radians(22.5 + 45 * i)), cy + 31 * math.sin(math.radians(22.5 + 45 * i)))
               for i in range(8)]
    inner_pts = [(cx + 27 * math.cos(math.radians(22.5 + 45 * i)), cy + 27 * math.sin(math.radians(22.5 + 45 * i)))
                 for i in range(8)]
    out = [poly([(x + (0.8 if x > cx else -0.8), y + (0.8 if y > cy else -0.8)) for x, y in oct_pts], fill="#0a0418",
                stroke="#0a0418", stroke_width="1", stroke_linejoin="round"),
           poly(oct_pts, fill="url(#bezel)"),
           poly(inner_pts, fill=doc.rad("menu_face", [(0, "#d6a8ff"), (0.45, "#7a34e0"), (1, "#2a0870")],
                                        0.4, 0.3, 0.75)),
           path("M" + " L".join(f"{n(x)},{n(y)}" for x, y in inner_pts[4:8]) + "Z", fill="url(#gloss)",
                opacity="0.8")]
    # cog
    cogd = []
    for i in range(10):
        a0 = math.radians(i * 36 - 9)
        a1 = math.radians(i * 36 + 9)
        a2 = math.radians(i * 36 + 18)
        cogd += [(11 * math.cos(a0), 11 * math.sin(a0)), (11 * math.cos(a1), 11 * math.sin(a1)),
                 (8 * math.cos(a1 + 0.12), 8 * math.sin(a1 + 0.12)), (8 * math.cos(a2 + 0.3), 8 * math.sin(a2 + 0.3))]
    d = "M" + " L".join(f"{n(cx + x)},{n(23 + y)}" for x, y in cogd) + "Z"
    hole = (f"M{n(cx + 4)},23 A4,4 0 1,0 {n(cx - 4)},23 A4,4 0 1,0 {n(cx + 4)},23Z")
    out.append(path(d + hole, fill="#2a0660", stroke="#2a0660", stroke_width="3", stroke_linejoin="round",
                    fill_rule="evenodd"))
    out.append(path(d + hole, fill=doc.lin("cog", [(0, "#ffffff"), (1, "#d8c8ff")]), fill_rule="evenodd"))
    out.append(lettering("MENU", "fat", 11.5, cx, 46, "#ffffff", outline="#2a0660", outline_w=2.6, spacing=0.6))
    doc.sprite("btnopenmenu", w, h, out)


def big_buttons(doc):
    doc.sprite("takewin", 105, 49, button(doc, "take", 105, 49, [("TAKE WIN", "fat", 19)], r=10))
    w, h = 604, 84
    out = [button(doc, "return", w, h, [], r=14, gloss_h=0.22)]
    out.append(lettering("Move the mouse over the line numbers to view each payline \u2014", "sans", 19,
                         w / 2, 29, "#ffffff", outline="#1a0650", outline_w=3, maxw=w - 40))
    out.append(lettering("click here to return to the game", "sans", 23, w / 2, 56, "url(#gold_txt)",
                         outline="#1a0650", outline_w=3.2, maxw=w - 40))
    doc.sprite("Btnreturn2game", w, h, out)


# --------------------------------------------------------------------------- coin

def coin_face(doc, r=43.5):
    """Gold dollar coin centred on (0, 0)."""
    out = [circle(0, 0, r, fill="#3a2002"),
           circle(0, 0, r - 1.2, fill=doc.lin("coin_rim", [(0, "#fff4c0"), (0.3, "#f6c847"), (0.65, "#b8760f"),
                                                           (1, "#6a3c04")], 0, 0, 0.7, 1))]
    # reeded edge
    ticks = []
    for i in range(72):
        a = math.radians(i * 5)
        x0, y0 = (r - 1.5) * math.cos(a), (r - 1.5) * math.sin(a)
        x1, y1 = (r - 5) * math.cos(a), (r - 5) * math.sin(a)
        ticks.append(f"M{n(x0)},{n(y0)}L{n(x1)},{n(y1)}")
    out.append(path("".join(ticks), stroke="#7a4a08", stroke_width="1.1", stroke_opacity="0.55"))
    out.append(circle(0, 0, r - 6.5, fill=doc.lin("coin_field", [(0, "#8a560a"), (0.5, "#d49a2a"), (1, "#ffe69a")],
                                                   0, 0, 0.7, 1)))
    out.append(circle(0, 0, r - 8.5, fill=doc.rad("coin_inner", [(0, "#fff0a8"), (0.6, "#f2be42"), (1, "#c88a1e")],
                                                   0.4, 0.35, 0.75)))
    out.append(circle(0, 0, r - 12, fill="none", stroke="#a86a12", stroke_width="1", stroke_opacity="0.8"))
    for i in range(12):
        a = math.radians(-90 + i * 30)
        rr = r - 10.3
        out.append(path(star_d(rr * math.cos(a), rr * math.sin(a), 2.2, 0.9, 5), fill="#9a5e0c"))
    # embossed dollar sign: dark lower-right edge, light upper-left edge
    out.append(lettering("$", "serif", 58, 1.2, 1.5, "#6a3c04"))
    out.append(lettering("$", "serif", 58, -0.8, -0.8, "#fffbe0"))
    out.append(lettering("$", "serif", 58, 0, 0, doc.lin("coin_sign", [(0, "#ffe27a"), (0.5, "#e0a22c"),
                                                                         (1, "#b87414")])))
    out.append(path("M-28,-22 C-20,-34 -4,-39 8,-38 C-6,-34 -18,-28 -26,-16 Z", fill="#ffffff", opacity="0.55"))
    out.append(path(sparkle_d(-22, -24, 8), fill="#ffffff"))
    return "".join(out)


def coins(doc):
    doc.sprite("dollar", 88, 88, g(coin_face(doc), transform=translate(44, 44)))
    sx, sy = 1.05, 0.38
    cx, cy, thick = 46.5, 18.5, 7.0
    r = 43.5
    out = [ellipse(cx, cy + thick, r * sx, r * sy, fill="#3a2002"),
           rect(cx - r * sx, cy, 2 * r * sx, thick, fill="#3a2002"),
           ellipse(cx, cy + thick, r * sx - 1.2, r * sy - 1.2,
                   fill=doc.lin("coin_edge", [(0, "#7a4a08"), (0.3, "#ffe08a"), (0.6, "#c88a1e"),
                                              (1, "#5a3404")], 0, 0, 1, 0)),
           rect(cx - r * sx + 1.2, cy, 2 * (r * sx - 1.2), thick,
                fill="url(#coin_edge)")]
    ticks = []
    for i in range(1, 36):
        x = cx - r * sx + 1.2 + i * (2 * (r * sx - 1.2)) / 36
        t = (x - cx) / (r * sx)
        yb = cy + thick + (r * sy - 1.2) * math.sqrt(max(0.0, 1 - t * t))
        ticks.append(f"M{n(x)},{n(cy + r * sy * math.sqrt(max(0.0, 1 - t * t)) - 0.5)}L{n(x)},{n(yb)}")
    out.append(path("".join(ticks), stroke="#6a3c04", stroke_width="0.9", stroke_opacity="0.6"))
    out.append(g(coin_face(doc), transform=f"translate({n(cx)},{n(cy)}) scale({n(sx)},{n(sy)})"))
    doc.sprite("halfcoin", 93, 44, out)


# --------------------------------------------------------------------------- captions & panels

def captions(doc):
    for sid, text in (("LABLASTBET", "LAST BET"), ("LABTHISWIN", "THIS WIN")):
        doc.sprite(sid, 150, 22, gold_caption(text, 75, 11, 15, maxw=140, spacing=1.0))


def no_money_panel(doc):
    w, h = 627, 148
    out = [path(rrect_c(0.5, 0.5, w - 1, h - 1, 18), fill="#0a0418"),
           path(gold_frame(2, 2, w - 4, h - 4, 16, 8), fill="url(#bezel)", fill_rule="evenodd"),
           path(gold_frame(9, 9, w - 18, h - 18, 10, 1.6), fill="#3a1a02", fill_rule="evenodd"),
           path(rrect_c(10.6, 10.6, w - 21.2, h - 21.2, 9),
                fill=doc.rad("nomoney_field", [(0, "#6a1450"), (0.6, "#3c0a3c"), (1, "#1c0428")], 0.5, 0.4, 0.8)),
           path(rrect_c(10.6, 10.6, w - 21.2, 30, 9), fill="url(#gloss)", opacity="0.25"),
           path(gold_frame(17, 17, w - 34, h - 34, 6, 1), fill="#e8b84a", fill_rule="evenodd", opacity="0.55")]
    for x, y in ((17, 17), (w - 17, 17), (17, h - 17), (w - 17, h - 17)):
        out.append(path(star_d(x, y, 9, 3, 4, rot=-90), fill="url(#bezel)", stroke=GOLD_INK, stroke_width="1"))
        out.append(circle(x, y, 2.6, fill="#ff2f5e", stroke=GOLD_INK, stroke_width="0.8"))
    for x in (w / 2,):
        for y in (6, h - 6):
            out.append(path(f"M{n(x - 12)},{n(y)} L{n(x)},{n(y - 4.5)} L{n(x + 12)},{n(y)} L{n(x)},{n(y + 4.5)}Z",
                            fill="#7a34e0", stroke=GOLD_INK, stroke_width="1"))
    doc.sprite("pannomoney", w, h, out)


def reel_window(doc):
    w, h = 125, 375
    out = [rect(0, 0, w, h, fill=doc.lin("reel_ivory", [(0, "#b8a37a"), (0.1, "#e6d9b8"), (0.3, "#faf3e2"),
                                                        (0.5, "#fffcf4"), (0.7, "#faf3e2"), (0.9, "#e6d9b8"),
                                                        (1, "#b8a37a")], 0, 0, 1, 0)),
           rect(0, 0, w, h, fill=doc.lin("reel_curve", [(0, "#2a1040", 0.55), (0.07, "#2a1040", 0.12),
                                                        (0.2, "#2a1040", 0), (0.8, "#2a1040", 0),
                                                        (0.93, "#2a1040", 0.12), (1, "#2a1040", 0.55)]))]
    for y in (125, 250):
        out.append(rect(4, y - 1, w - 8, 1, fill="#b8a27a", opacity="0.75"))
        out.append(rect(4, y, w - 8, 1, fill="#ffffff", opacity="0.8"))
        out.append(path(f"M{n(w / 2 - 5)},{n(y)} L{n(w / 2)},{n(y - 3)} L{n(w / 2 + 5)},{n(y)} "
                        f"L{n(w / 2)},{n(y + 3)}Z", fill="#c8b283"))
    doc.sprite("reelwindow", w, h, out)


# --------------------------------------------------------------------------- main background

def dust(rng, x0, y0, x1, y1, count, colour="#ffe9a0", opacity=0.18, rmax=2.6):
    d = []
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        d.append(sparkle_d(x, y, rng.uniform(0.8, rmax)))
    return path("".join(d), fill=colour, opacity=n(opacity))


def jackpot_plate(doc, x, y, w, h, text, key, base):
    grad = doc.lin(f"jp_{key}", [(0, lighten(base, 0.45)), (0.5, base), (1, darken(base, 0.55))])
    return "".join([
        path(rrect_c(x, y, w, h, 6), fill="#0a0418"),
        path(rrect_c(x + 1, y + 1, w - 2, h - 2, 5), fill="url(#bezel)"),
        path(rrect_c(x + 3, y + 3, w - 6, h - 6, 3.5), fill=grad),
        path(rrect_c(x + 4, y + 3.5, w - 8, (h - 6) * 0.45, 3), fill="url(#gloss)", opacity="0.6"),
        gold_caption(text, x + w / 2, y + h / 2 + 0.3, 15, maxw=w - 14, spacing=0.8),
    ])


def background(doc):
    rng = random.Random(11)
    out = [rect(0, 0, W, H, fill=doc.lin("bg_deep", [(0, "#1c0d52"), (0.5, "#120838"), (1, "#0a0424")]))]
    # top bar
    out.append(rect(0, 0, W, 62, fill=doc.lin("topbar", [(0, "#33208a"), (0.55, "#1c0e56"), (1, "#0e0632")])))
    out.append(dust(rng, 4, 3, W - 4, 58, 90))
    out.append(rect(0, 0, W, 1.5, fill="#6a52c8", opacity="0.6"))
    # readouts, row 1
    out.append(gold_caption("CREDIT", 106, 17.5, 16, maxw=78))
    out.append(display_box(148, 5, 155, 26))
    out.append(gold_caption("WIN", 333, 17.5, 16, maxw=50))
    out.append(display_box(362, 5, 121, 26))
    out.append(display_box(486, 5, 245, 26))
    # jackpot plaques, row 2
    out.append(jackpot_plate(doc, 108, 33, 84, 27, "GRAND", "grand", "#d0142e"))
    out.append(display_box(195, 33, 108, 27))
    out.append(jackpot_plate(doc, 326, 33, 84, 27, "MAJOR", "major", "#3a3ad8"))
    out.append(display_box(413, 33, 119, 27))
    out.append(jackpot_plate(doc, 546, 33, 84, 27, "MINOR", "minor", "#11924a"))
    out.append(display_box(632, 33, 101, 27))
    # trim under the top bar
    out.append(rect(0, 61, W, 7, fill="url(#trim_h)"))
    # cabinet interior
    out.append(rect(0, 68, W, 375, fill="#07031c"))
    col = doc.lin("marker_col", [(0, "#0c0630"), (0.5, "#150a40"), (1, "#0c0630")], 0, 0, 1, 0)
    out.append(rect(8, 68, 52, 375, fill=col))
    out.append(rect(725, 68, 53, 375, fill=col))
    # pillars and reel surrounds
    for x0, x1 in ((0, 8), (60, 69), (713, 725), (778, 800)):
        out.append(rect(x0, 62, x1 - x0, 402, fill="url(#trim_v)"))
    out.append(path("M784,80 V430 M794,80 V430", stroke="#6a3e06", stroke_width="1", stroke_opacity="0.7"))
    out.append(path("M785,80 V430 M795,80 V430", stroke="#fff0b0", stroke_width="1", stroke_opacity="0.6"))
    for y in (100, 255, 410):
        out.append(path(f"M789,{y - 9} L795,{y} L789,{y + 9} L783,{y}Z", fill="#ff2f5e", stroke=GOLD_INK,
                        stroke_width="1"))
    # thin gold lips around each reel; the gaps between reels stay dark and plain
    for x in REELS_X:
        out.append(rect(x - 2, REEL_Y, 2, REEL_H, fill=doc.lin("lip_l", [(0, "#5c3407"), (1, "#e6b040")], 0, 0, 1, 0)))
        out.append(rect(x + REEL_W, REEL_Y, 2, REEL_H, fill=doc.lin("lip_r", [(0, "#ffe08a"), (1, "#5c3407")],
                                                                       0, 0, 1, 0)))
    # trim under the reels
    out.append(rect(0, 443, W, 21, fill="url(#trim_h)"))
    out.append(rect(0, 448, W, 1, fill="#6a3e06", opacity="0.6"))
    out.append(rect(0, 458, W, 1, fill="#6a3e06", opacity="0.6"))
    for i in range(16):
        x = 25 + i * 50
        out.append(circle(x, 453.5, 2.4, fill="#fff6c0", stroke="#6a3e06", stroke_width="0.8"))
    # lower deck (covered by the control panel in play)
    out.append(rect(0, 464, W, 136, fill=doc.lin("deck", [(0, "#2b1870"), (0.45, "#180c4a"), (1, "#0b0528")])))
    out.append(dust(rng, 4, 470, W - 4, 596, 50, opacity=0.12))
    doc.sprite("background", W, H, out)


# --------------------------------------------------------------------------- control deck

def panel(doc):
    w, h = 800, 136
    rng = random.Random(5)
    out = [rect(0, 0, w, h, fill="url(#deck)"),
           dust(rng, 4, 4, w - 4, h - 4, 60, opacity=0.12),
           rect(0, 0, w, 4, fill="url(#trim_h)")]
    # button tray
    out.append(path(rrect_c(3, 7, 735, 95, 9), fill="#0a0418"))
    out.append(path(rrect_c(4, 8, 733, 93, 8), fill=doc.lin("tray", [(0, "#070214"), (0.3, "#120a36"),
                                                                     (1, "#1e1152")])))
    out.append(path(gold_frame(3, 7, 735, 95, 9, 1.2), fill="#b8842a", fill_rule="evenodd", opacity="0.9"))
    out.append(lettering("LINES", "sans", 8, 22, 33, "#e8c060", maxw=34, spacing=0.4))
    out.append(lettering("BET", "sans", 8, 17.5, 76, "#e8c060", maxw=24, spacing=0.4))
    # emblem between autoplay and gamble
    out.append(circle(686, 33, 16, fill="url(#bezel)", stroke=GOLD_INK, stroke_width="1"))
    out.append(circle(686, 33, 12.5, fill=doc.rad("emblem", [(0, "#d6a8ff"), (0.5, "#6a26c8"), (1, "#22065a")],
                                                  0.4, 0.35, 0.7)))
    out.append(path(star_d(686, 33, 9, 3.6, 8), fill="url(#gold_txt)", stroke=GOLD_INK, stroke_width="0.7"))
    # nameplate under gamble / options
    out.append(path(rrect_c(582, 60, 150, 38, 6), fill="#080316"))
    out.append(path(rrect_c(583, 61, 148, 36, 5), fill=doc.lin("plate", [(0, "#1a0c46"), (1, "#2a1768")])))
    out.append(lettering("ZANDOR", "fat", 22, 657, 79, "url(#gold_txt)", outline="#1a0a02", outline_w=3.2,
                         shadow="#000000", shadow_dy=1.6, shadow_opacity="0.6", spacing=2.0, maxw=132))
    # coin well
    out.append(circle(768, 52, 29.5, fill="#0a0418"))
    out.append(circle(768, 52, 28, fill="url(#bezel)"))
    out.append(circle(768, 52, 24.5, fill=doc.rad("well", [(0, "#2a1866"), (0.7, "#120838"), (1, "#05020f")],
                                                  0.5, 0.6, 0.6)))
    # sockets: a pushed-in copy of every button, seen when the button is hidden
    for bid, x, y, bw, bh in DECK_BUTTONS:
        out.append(g(deck_button(doc, bid, bw, bh, pressed=True), transform=translate(x, y)))
    # caption strip
    out.append(rect(0, 105, w, 28, fill=doc.lin("strip", [(0, "#05020f"), (1, "#140a3a")])))
    out.append(rect(0, 104, w, 1.2, fill="#c89a3a"))
    out.append(rect(0, 133, w, 1.2, fill="#c89a3a"))
    out.append(gold_caption("BET PER LINE", 225.5, 119, 12, spacing=1.4))
    out.append(gold_caption("ADD CREDIT", 505, 119, 12, spacing=1.4))
    for x in (20, 130, 321, 430, 580, 690, 780):
        out.append(path(f"M{x - 4},119 L{x},115 L{x + 4},119 L{x},123Z", fill="#c89a3a"))
    out.append(path("M600,119 H670 M710,119 H762", stroke="#c89a3a", stroke_width="1", stroke_opacity="0.6"))
    doc.sprite("panel", w, h, out)


def buttons(doc):
    for bid, x, y, bw, bh in DECK_BUTTONS:
        doc.sprite(bid, bw, bh, deck_button(doc, bid, bw, bh))


def build(doc):
    materials(doc)
    background(doc)
    panel(doc)
    reel_window(doc)
    no_money_panel(doc)
    buttons(doc)
    exit_button(doc)
    menu_button(doc)
    big_buttons(doc)
    coins(doc)
    captions(doc)
