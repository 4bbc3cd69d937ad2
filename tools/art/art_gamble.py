"""Gamble screen: the four aces, the card back, the suit icons, the reveal overlays,
the guess and take-win buttons, the WIN and LOSE banners and the panel behind them.

Card r = 1..4 is Hearts, Clubs, Diamonds, Spades. The reveal overlays show the card
back rolling away from the top-left corner; the part already uncovered is transparent
(the image list's see-through white), so an overlay laid over a face shows the face
there. They are cut from the back shape by shape (geom.clip_half), since the renderer
draws no clip paths; that is why the back is made of plain polygons with gradients in
user space.
"""
import math

from art_common import GOLD_INK, SCHEMES, button, gold_frame, materials
from art_features import layout_w, plaque
from geom import circle_pts, clip_half, rounded_rect_pts, star_pts
from svglib import (circle, darken, g, lettering, lighten, n, path, poly_d, rect, rrect_c, sparkle_d, star_d,
                    translate)

CW, CH = 104, 157                 # piccardholder: 1560 x 2355 twips
ICON = 54                         # suitbet: 810 x 810 twips (also shown at 33 x 33 in the history)
SUITS = ["hearts", "clubs", "diamonds", "spades"]
RED = {"hearts", "diamonds"}

SCHEMES.setdefault("card_red", dict(base="#d8223c"))
SCHEMES.setdefault("card_black", dict(base="#3c3c50"))


# --------------------------------------------------------------------------- suit shapes (unit size, centred)

HEART = ("M0,0.5 C-0.1,0.36 -0.5,0.12 -0.5,-0.16 C-0.5,-0.36 -0.36,-0.46 -0.24,-0.46 C-0.12,-0.46 -0.03,-0.38 0,-0.28"
         " C0.03,-0.38 0.12,-0.46 0.24,-0.46 C0.36,-0.46 0.5,-0.36 0.5,-0.16 C0.5,0.12 0.1,0.36 0,0.5 Z")
DIAMOND = ("M0,-0.5 C0.1,-0.3 0.24,-0.13 0.38,0 C0.24,0.13 0.1,0.3 0,0.5 C-0.1,0.3 -0.24,0.13 -0.38,0"
           " C-0.24,-0.13 -0.1,-0.3 0,-0.5 Z")
SPADE = ("M0,-0.5 C0.1,-0.34 0.5,-0.12 0.5,0.12 C0.5,0.3 0.36,0.4 0.24,0.4 C0.14,0.4 0.07,0.35 0.04,0.29"
         " C0.05,0.38 0.1,0.45 0.2,0.5 L-0.2,0.5 C-0.1,0.45 -0.05,0.38 -0.04,0.29 C-0.07,0.35 -0.14,0.4 -0.24,0.4"
         " C-0.36,0.4 -0.5,0.3 -0.5,0.12 C-0.5,-0.12 -0.1,-0.34 0,-0.5 Z")


def _circle_d(cx, cy, r):
    return (f"M{n(cx - r)},{n(cy)}A{n(r)},{n(r)} 0 1,0 {n(cx + r)},{n(cy)}"
            f"A{n(r)},{n(r)} 0 1,0 {n(cx - r)},{n(cy)}Z")


CLUB_PARTS = [_circle_d(0, -0.25, 0.215), _circle_d(-0.245, 0.08, 0.215), _circle_d(0.245, 0.08, 0.215),
              "M-0.12,-0.1 L0.12,-0.1 L0.12,0.16 L-0.12,0.16 Z",
              "M-0.045,0.05 C-0.045,0.28 -0.1,0.42 -0.2,0.5 L0.2,0.5 C0.1,0.42 0.045,0.28 0.045,0.05 Z"]


def suit_parts(suit):
    return {"hearts": [HEART], "diamonds": [DIAMOND], "spades": [SPADE], "clubs": CLUB_PARTS}[suit]


def suit(doc, kind, cx, cy, size, outline=0.0, gloss=True, shade=None, opacity=None):
    """A suit sign of height `size` centred on (cx, cy), with a dark outline of `outline` px;
    with shade, a flat silhouette of that colour (for a shadow)."""
    tr = f"translate({n(cx)},{n(cy)}) scale({n(size)})"
    if shade:
        return g([path(d, fill=shade) for d in suit_parts(kind)], transform=tr,
                 opacity=None if opacity is None else n(opacity))
    red = kind in RED
    fill = doc.lin("suit_red" if red else "suit_black",
                   [(0, "#ff7a88"), (0.45, "#e0142e"), (1, "#7a0014")] if red else
                   [(0, "#7a7a98"), (0.45, "#22222e"), (1, "#050508")], -0.4, -0.5, 0.3, 0.5, user=True)
    ink = "#3a0008" if red else "#000000"
    parts = suit_parts(kind)
    out = []
    if outline:
        w = n(outline * 2 / size)
        out += [path(d, fill=ink, stroke=ink, stroke_width=w, stroke_linejoin="round") for d in parts]
    out += [path(d, fill=fill) for d in parts]
    if gloss:
        hl = "#ffd0d6" if red else "#b8b8d0"
        out.append(path("M-0.3,-0.2 C-0.3,-0.3 -0.24,-0.36 -0.17,-0.36 C-0.24,-0.3 -0.26,-0.22 -0.25,-0.12 Z",
                        fill=hl, opacity="0.75"))
    return g(out, transform=tr)


# --------------------------------------------------------------------------- card faces

def card_blank(doc, key="card"):
    face = doc.lin(f"{key}_face", [(0, "#fffdf6"), (0.6, "#f8f0dc"), (1, "#ecdcb8")], 0, 0, 0.6, 1)
    return [path(rrect_c(0.5, 0.5, CW - 1, CH - 1, 8), fill="#1a0c20"),
            path(rrect_c(1.5, 1.5, CW - 3, CH - 3, 7), fill=face),
            path(gold_frame(5, 5, CW - 10, CH - 10, 5, 1.4), fill="url(#bezel)", fill_rule="evenodd")]


def ace(doc, kind):
    red = kind in RED
    col = "#c8102a" if red else "#141420"
    out = card_blank(doc)
    halo = doc.rad(f"ace_halo_{'r' if red else 'b'}", [(0, "#ffd860", 0.55), (0.6, "#ffd860", 0.15),
                                                       (1, "#ffd860", 0)])
    out.append(circle(CW / 2, CH / 2, 44, fill=halo))
    # thin gold rosette round the big suit
    ring = []
    for i in range(16):
        a = math.radians(i * 22.5)
        ring.append(path(star_d(CW / 2 + 38 * math.cos(a), CH / 2 + 38 * math.sin(a), 3.2 if i % 2 == 0 else 2,
                                1.2, 4), fill="#c8902a"))
    out += ring
    out.append(circle(CW / 2, CH / 2, 33, fill="none", stroke="#c8902a", stroke_width="0.9", opacity="0.8"))
    out.append(suit(doc, kind, CW / 2 + 1.8, CH / 2 + 2.6, 46, shade="#3a1a10", opacity=0.25))
    out.append(suit(doc, kind, CW / 2, CH / 2, 46, outline=1.2))
    # corner indices, the lower one turned round
    idx = [lettering("A", "serif", 22, 15, 21, col), suit(doc, kind, 15, 40, 14)]
    out += idx
    out.append(g(idx, transform=f"rotate(180,{n(CW / 2)},{n(CH / 2)})"))
    doc.sprite(f"imagelistcards_{SUITS.index(kind) + 1}", CW, CH, out)


# --------------------------------------------------------------------------- card back as clippable shapes

def back_shapes(doc):
    """The back as (polygons, attributes) pairs: fills only, gradients in user space."""
    field = doc.lin("back_field", [(0, "#5a2ab8"), (0.5, "#2a0c78"), (1, "#12043a")], 0, 0, CW, CH, user=True)
    gold = doc.lin("back_gold", [(0, "#fff2b8"), (0.35, "#f0c04a"), (0.7, "#b37614"), (1, "#6a3e06")],
                   0, 0, CW, CH, user=True)
    medal = doc.rad("back_medal", [(0, "#8a4af0"), (0.6, "#3a0c98"), (1, "#16043e")], CW / 2 - 6, CH / 2 - 8, 30,
                    user=True)
    shapes = [([rounded_rect_pts(0.5, 0.5, CW - 1, CH - 1, 8)], dict(fill="#1a0c20")),
              ([rounded_rect_pts(1.5, 1.5, CW - 3, CH - 3, 7)], dict(fill="#f6eedc")),
              ([rounded_rect_pts(6, 6, CW - 12, CH - 12, 4)], dict(fill=field))]
    # diamond lattice
    cells = []
    dx, dy = 11.0, 13.0
    for j in range(-1, 13):
        for i in range(-1, 10):
            cx = 6 + i * dx + (dx / 2 if j % 2 else 0)
            cy = 6 + j * dy
            pts = [(cx, cy - dy * 0.42), (cx + dx * 0.42, cy), (cx, cy + dy * 0.42), (cx - dx * 0.42, cy)]
            for a, b, c in ((1, 0, -7), (-1, 0, CW - 7), (0, 1, -7), (0, -1, CH - 7)):
                pts = clip_half(pts, a, b, c)
                if not pts:
                    break
            if pts:
                cells.append(pts)
    shapes.append((cells, dict(fill="#7a4ae0", opacity="0.35")))
    dots = [star_pts(6 + i * dx, 6 + j * dy, 1.8, 0.7, 4) for j in range(1, 12) for i in range(1, 9)
            if (i + j) % 2 == 0]
    shapes.append((dots, dict(fill="#e8b84a", opacity="0.7")))
    # gold lines round the field
    shapes.append(([rounded_rect_pts(9, 9, CW - 18, CH - 18, 3), rounded_rect_pts(10.4, 10.4, CW - 20.8, CH - 20.8, 2)],
                   dict(fill=gold, fill_rule="evenodd")))
    for x, y in ((9, 9), (CW - 9, 9), (9, CH - 9), (CW - 9, CH - 9)):
        shapes.append(([star_pts(x, y, 6, 2.2, 4)], dict(fill=gold)))
    # the medallion
    cx, cy = CW / 2, CH / 2
    shapes.append(([circle_pts(cx + 1.5, cy + 2, 27)], dict(fill="#05020f", opacity="0.45")))
    shapes.append(([circle_pts(cx, cy, 27)], dict(fill=gold)))
    shapes.append(([circle_pts(cx, cy, 22)], dict(fill=medal)))
    shapes.append(([star_pts(cx, cy, 19, 8, 8)], dict(fill=gold)))
    shapes.append(([star_pts(cx, cy, 10, 4.5, 8, rot=-67.5)], dict(fill="#fff2b8", opacity="0.8")))
    shapes.append(([circle_pts(cx, cy, 4.2, 16)], dict(fill="#ff2f5e")))
    shapes.append(([circle_pts(cx - 1.3, cy - 1.3, 1.4, 10)], dict(fill="#ffe0e8")))
    for sx, sy in ((0, -40), (0, 40), (-30, 0), (30, 0)):
        shapes.append(([star_pts(cx + sx, cy + sy, 5.5, 2, 4)], dict(fill=gold)))
    # light from the top left
    shapes.append(([[(6, 6), (70, 6), (6, 80)]], dict(fill="#ffffff", opacity="0.12")))
    return shapes


def draw_shapes(shapes, keep=None):
    """Paths for the shapes; keep = (a, b, c) keeps only the part where a*x + b*y + c >= 0."""
    out = []
    for polys, attrs in shapes:
        d = []
        for pts in polys:
            if keep:
                pts = clip_half(pts, *keep)
            if pts:
                d.append(poly_d(pts))
        if d:
            out.append(path("".join(d), **attrs))
    return out


def card_back(doc):
    doc.sprite("imagelistcards_5", CW, CH, draw_shapes(back_shapes(doc)))


REVEAL_FRAMES = 15                # imagelistcards_10 .. _24


def reveal_frames(doc):
    """The back rolled away from the top-left corner a little further in each frame: the part
    left of the roll is uncovered (transparent), the roll is the back's pale underside."""
    shapes = back_shapes(doc)
    length = math.hypot(CW, CH)
    ux, uy = CW / length, CH / length            # direction of the peel, top left to bottom right
    for i in range(REVEAL_FRAMES):
        t = (i + 1) / (REVEAL_FRAMES + 1)
        along = length * (0.04 + 0.92 * t)        # where the roll lies, measured along the diagonal
        roll = 5 + 7 * math.sin(math.pi * min(1.0, t * 1.3) / 2)
        out = []
        # shadow the roll throws on the face just uncovered
        sh0 = along - 7
        shadow = doc.lin(f"reveal_sh_{i}", [(0, "#1a0c20", 0), (1, "#1a0c20", 0.45)],
                         ux * sh0, uy * sh0, ux * along, uy * along, user=True)
        band = clip_half(clip_half(rounded_rect_pts(0.5, 0.5, CW - 1, CH - 1, 8), ux, uy, -sh0), -ux, -uy, along)
        if band:
            out.append(path(poly_d(band), fill=shadow))
        out += draw_shapes(shapes, keep=(ux, uy, -along))
        # the roll: a paper cylinder lying on the back along the fold
        r0, r1 = along, along + roll
        cyl = doc.lin(f"reveal_roll_{i}", [(0, "#8a7a66"), (0.25, "#fbf4e6"), (0.55, "#e8dcc4"), (0.85, "#b8a888"),
                                           (1, "#5a4a3a")], ux * r0, uy * r0, ux * r1, uy * r1, user=True)
        tube = clip_half(clip_half(rounded_rect_pts(0.5, 0.5, CW - 1, CH - 1, 8), ux, uy, -r0), -ux, -uy, r1)
        if tube:
            out.append(path(poly_d(tube), fill=cyl))
        doc.sprite(f"imagelistcards_{10 + i}", CW, CH, out)


# --------------------------------------------------------------------------- suit icons

def suit_icons(doc):
    s = ICON
    for k, kind in enumerate(SUITS):
        face = doc.rad("icon_face", [(0, "#fffdf6"), (0.7, "#f4ead2"), (1, "#dcc89a")], 0.4, 0.35, 0.75)
        out = [path(rrect_c(0.5, 0.5, s - 1, s - 1, 11), fill="#0a0418"),
               path(rrect_c(1.5, 1.5, s - 3, s - 3, 10), fill="url(#bezel)"),
               path(rrect_c(5, 5, s - 10, s - 10, 7), fill=face),
               path(rrect_c(6, 5.5, s - 12, (s - 10) * 0.42, 6), fill="url(#gloss)", opacity="0.5")]
        out.append(suit(doc, kind, s / 2 + 1.2, s / 2 + 2.1, 34, shade="#3a1a10", opacity=0.3))
        out.append(suit(doc, kind, s / 2, s / 2 + 0.5, 34, outline=1.3))
        doc.sprite(f"imagelistcards_{6 + k}", s, s, out)


# --------------------------------------------------------------------------- buttons, banners, panel

PANEL_W, PANEL_H = layout_w(4080), round(5880 / 15)     # pandouble: 265 x 392
BUTTONS = [("betred", 4, 232, 66, 30, "card_red", "RED"), ("cancelbet", 73, 232, 102, 30, "take", "TAKE WIN"),
           ("betblack", 179, 232, 84, 30, "card_black", "BLACK")]
SUIT_BUTTONS = [(16, 72), (179, 72), (16, 176), (179, 176)]
HISTORY = [(24 + 40 * i, 264) for i in range(5)]


def guess_buttons(doc):
    for sid, _x, _y, w, h, key, text in BUTTONS:
        doc.sprite(sid, w, h, button(doc, key, w, h, [(text, "fat", 14)], r=7, gloss_h=0.42))


def result_banners(doc):
    w, h = 150, 30
    for sid, text, base in (("gamblewin", "WIN", "#0f9a52"), ("gamblelose", "LOSE", "#d0142e")):
        out = plaque(doc, sid, w, h, base, r=10)
        out.append(lettering(text, "fat", 17, w / 2, h / 2 + 0.5, "url(#gold_txt)", outline="#1a0a02", outline_w=3.2,
                             shadow="#000000", shadow_dx=1, shadow_dy=1.4, shadow_opacity="0.5", spacing=3))
        doc.sprite(sid, w, h, out)


def panel(doc):
    w, h = PANEL_W, PANEL_H
    felt = doc.rad("gamble_felt", [(0, "#1c3a9a"), (0.6, "#0c1c5c"), (1, "#050a2a")], 0.5, 0.4, 0.75)
    out = [rect(0, 0, w, h, fill=felt)]
    # faint diamond pattern in the felt
    d = []
    for j in range(0, 30):
        for i in range(0, 14):
            cx, cy = 10 + i * 20 + (10 if j % 2 else 0), 8 + j * 14
            if cx + 3 > w - 4 or cy + 3 > h - 4:
                continue
            d.append(f"M{n(cx)},{n(cy - 3)}L{n(cx + 3)},{n(cy)}L{n(cx)},{n(cy + 3)}L{n(cx - 3)},{n(cy)}Z")
    out.append(path("".join(d), fill="#6a8aff", opacity="0.08"))
    out.append(path(gold_frame(0, 0, w, h, 6, 3.5), fill="url(#bezel)", fill_rule="evenodd"))
    out.append(path(gold_frame(3.5, 3.5, w - 7, h - 7, 3, 1), fill="#05020f", fill_rule="evenodd", opacity="0.6"))
    out.append(rect(12, 66, w - 24, 1.2, fill="#c89a3a", opacity="0.8"))
    # where the card lies
    out.append(path(rrect_c(68, 69, 112, 165, 10), fill=doc.rad("card_rest", [(0, "#ffe070", 0.35), (0.7, "#ffb000", 0.1),
                                                                            (1, "#ffb000", 0)])))
    out.append(path(rrect_c(71, 71, 106, 159, 9), fill="#05020f", opacity="0.5"))
    # sockets under the suit buttons and the guess buttons, slots for the history
    for x, y in SUIT_BUTTONS:
        out.append(path(rrect_c(x - 1.5, y - 1.5, ICON + 3, ICON + 3, 12), fill="url(#display_rim)"))
        out.append(path(rrect_c(x, y, ICON, ICON, 11), fill="url(#display)"))
    for _sid, x, y, bw, bh, _k, _t in BUTTONS:
        out.append(path(rrect_c(x - 1, y - 1, bw + 2, bh + 2, 8), fill="#05020f", opacity="0.7"))
    for x, y in HISTORY:
        out.append(path(rrect_c(x - 1.2, y - 1.2, 35.4, 35.4, 8), fill="url(#display_rim)"))
        out.append(path(rrect_c(x, y, 33, 33, 7), fill="url(#display)"))
        out.append(path(star_d(x + 16.5, y + 16.5, 5, 2, 4), fill="#3a3a7a"))
    out.append(rect(12, 316, w - 24, 1.2, fill="#c89a3a", opacity="0.8"))
    out.append(lettering("DOUBLE UP", "fat", 20, w / 2, 371, "#2a3a8a", outline="#0a1240", outline_w=2,
                         spacing=3))
    for sx in (-1, 1):
        out.append(path(star_d(w / 2 + sx * 80, 371, 6, 2.4, 4), fill="#c89a3a"))
    doc.sprite("pandouble", w, h, out)


def build(doc):
    materials(doc)
    for kind in SUITS:
        ace(doc, kind)
    card_back(doc)
    suit_icons(doc)
    reveal_frames(doc)
    guess_buttons(doc)
    result_banners(doc)
    panel(doc)
