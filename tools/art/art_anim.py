"""Cell animations: the scatter frames, the multiplier badges laid over the free-spin wild,
and the jackpot-trigger pictures (the swinging bell and the reel-3 coin's two faces).

Every picture is one reel cell, 125 x 125. The scatter and bell frames are opaque lit
tiles: they cover the reel symbol under the cell box completely, so nothing of the
still symbol shows through while they move. The badges are drawn on a transparent
ground and are meant to be laid over the wild cell pictures (ImageList2_1 and _2).
"""
import math

import art_symbols
from geom import clip_box
from art_common import GOLD_INK, gold_frame, materials
from art_symbols import bell_art, scatter_art, sparkle
from svglib import (poly_d, circle, darken, ellipse, g, lettering, lighten, n, path, poly, rect, rrect_c, sparkle_d,
                    star_d, translate)

S = 125.0
# Near-white used wherever a badge needs white: pure white is the see-through colour
# of the image list the badges belong to, so a badge never uses it.
CREAM = "#fffcf0"


# --------------------------------------------------------------------------- tiles

def lit_tile(doc, key, field, gem, line):
    """An opaque cell: dark rim, gold bezel with corner gems, a glowing field."""
    out = [path(rrect_c(0, 0, S, S, 12), fill="#0a0418"),
           path(rrect_c(9.5, 9.5, S - 19, S - 19, 4), fill=doc.rad(f"tile_{key}", field, 0.42, 0.4, 0.72)),
           path(gold_frame(1.5, 1.5, S - 3, S - 3, 11, 9), fill="url(#bezel)", fill_rule="evenodd"),
           path(gold_frame(4, 4, S - 8, S - 8, 8.5, 1.2), fill="#fff6c8", fill_rule="evenodd", opacity="0.7"),
           path(gold_frame(9.5, 9.5, S - 19, S - 19, 3, 1.6), fill=line, fill_rule="evenodd")]
    gem_fill = doc.rad(f"tile_gem_{key}", [(0, lighten(gem, 0.75)), (0.45, gem), (1, darken(gem, 0.6))],
                       0.4, 0.35, 0.7)
    for x, y in ((6.5, 6.5), (S - 6.5, 6.5), (6.5, S - 6.5), (S - 6.5, S - 6.5)):
        out.append(path(f"M{n(x)},{n(y - 6)} L{n(x + 6)},{n(y)} L{n(x)},{n(y + 6)} L{n(x - 6)},{n(y)}Z",
                        fill=gem_fill, stroke=GOLD_INK, stroke_width="1"))
    for x, y in ((S / 2, 5.5), (S / 2, S - 5.5), (5.5, S / 2), (S - 5.5, S / 2)):
        out.append(path(star_d(x, y, 4.5, 1.8, 4), fill="#fff6c8", stroke=GOLD_INK, stroke_width="0.6"))
    return out


def rays(cx, cy, count, r, half_deg, rot, fill, box=(10.0, 10.0, 115.0, 115.0)):
    """Sunburst wedges, cut to stay inside box (the tile's field by default)."""
    d = []
    for i in range(count):
        a = math.radians(rot + i * 360.0 / count)
        a0, a1 = a - math.radians(half_deg), a + math.radians(half_deg)
        pts = clip_box([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                        (cx + r * math.cos(a1), cy + r * math.sin(a1))], *box)
        if pts:
            d.append(poly_d(pts))
    return path("".join(d), fill=fill)


# --------------------------------------------------------------------------- scatter

SCATTER_FIELD = [(0, "#3a7cff"), (0.45, "#142a8a"), (1, "#070a36")]


def scatter_frames(doc):
    """ImageList1_1..12: the scatter star turns an eighth of a turn, its halo breathes, the eye
    looks about and blinks, sparkles circle it and a glint runs over the plate. Frame 13
    (never shown by the game) is the scatter at rest."""
    ray_fill = doc.rad("sc_rays", [(0, "#d8ffff", 0.7), (0.5, "#27d8ff", 0.25), (1, "#0060ff", 0)],
                       62.5, 52, 56, user=True)
    for k in range(13):
        still = k == 12
        t = 0 if still else k / 12.0
        out = lit_tile(doc, "scatter", SCATTER_FIELD, "#27d8ff", "#27d8ff")
        out.append(rays(62.5, 52, 12, 56, 6, -90 + 30 * t * (0 if still else 1), ray_fill))
        glow = 0.75 + 0.25 * math.cos(2 * math.pi * t)
        lid = {8: 0.45, 9: 1.0, 10: 0.45}.get(k, 0.0)
        look = (0.0, 0.0) if still else (3.2 * math.sin(2 * math.pi * t), 0.6 * math.sin(4 * math.pi * t))
        sparks = []
        if still:
            sparks = [(28, 22, 9), (100, 80, 6)]
        else:
            for j, size in enumerate((9, 6.5, 5)):
                a = math.radians(-130 + 360 * t + j * 120)
                size *= 0.8 + 0.35 * abs(math.sin(math.pi * (t * 2 + j / 3)))
                sparks.append((62.5 + 44 * math.cos(a), 52 + 40 * math.sin(a), size))
        glint = None
        if not still and k <= 6:
            x = 4 + k * 20
            glint = [(x, 96), (x + 12, 96), (x + 4, 116), (x - 8, 116)]
            glint = clip_box(glint, 11, 96.5, 114, 115.5)
        body = scatter_art(doc, rot=0 if still else 45 * t, glow=glow, lid=lid, look=look, sparkles=sparks,
                           glint=glint)
        out.append(g(body, transform="translate(10,11.5) scale(0.84)"))
        doc.sprite(f"ImageList1_{k + 1}", S, S, out)


# --------------------------------------------------------------------------- multiplier badges

BADGES = [  # (multiplier, first image, colour)
    (2, 3, "#1fb24a"),
    (3, 7, "#2f6bff"),
    (5, 11, "#ff7a00"),
    (10, 15, "#e0103a"),
]
BADGE_C = (91.0, 33.0)


def badge(doc, mult, colour, frame):
    """A gold seal carrying "x2" (x3, x5, x10) in the wild cell's top-right corner; the four
    frames pulse it and turn its rays."""
    cx, cy = BADGE_C
    scale = (0.92, 1.0, 1.08, 1.0)[frame]
    turn = frame * 22.5 / 4
    key = f"b{mult}"
    out = []
    halo = doc.rad(f"badge_halo_{key}", [(0, lighten(colour, 0.6), 0.85), (0.55, colour, 0.35), (1, colour, 0)])
    out.append(circle(cx, cy, 30, fill=halo,
                      opacity=n((0.55, 0.8, 1.0, 0.8)[frame])))
    ray_fill = doc.rad(f"badge_rays_{key}", [(0, "#fff6c0", 0.9), (0.6, "#ffd040", 0.4), (1, "#ffb000", 0)],
                       cx, cy, 31, user=True)
    out.append(rays(cx, cy, 16, 31, 4.5, turn, ray_fill, box=(1, 1, 124, 124)))
    seal = star_d(0, 0, 24, 20.5, 16, rot=-90 + turn)
    face = doc.rad(f"badge_face_{key}", [(0, lighten(colour, 0.55)), (0.5, colour), (1, darken(colour, 0.5))],
                   0.38, 0.32, 0.75)
    body = [path(seal, fill="#1a0620", opacity="0.35", transform=translate(1.6, 2.2)),
            path(seal, fill="url(#badge_gold)", stroke=GOLD_INK, stroke_width="1.6", stroke_linejoin="round"),
            circle(0, 0, 17, fill=face, stroke=GOLD_INK, stroke_width="1.4"),
            circle(0, 0, 15.2, fill="none", stroke="#ffe9a0", stroke_width="0.9", opacity="0.8"),
            ellipse(-2.5, -8, 11, 6.5, fill="url(#badge_gloss)")]
    digits = str(mult)
    size = 22 if len(digits) == 1 else 17
    from svglib import font
    f = font("fat")
    xw = f.advance("x", size * 0.62)
    dw = f.advance(digits, size, 0.3)
    total = xw + 0.8 + dw
    x0 = -total / 2
    body.append(lettering("x", "fat", size * 0.62, x0 + xw / 2, 2.6, CREAM, outline=darken(colour, 0.7),
                          outline_w=2.6))
    body.append(lettering(digits, "fat", size, x0 + xw + 0.8 + dw / 2, 0.6, "url(#badge_digit)",
                          outline=darken(colour, 0.75), outline_w=3.2, shadow="#1a0620", shadow_dx=0.8,
                          shadow_dy=1.2, shadow_opacity="0.5", spacing=0.3))
    out.append(g(body, transform=f"translate({n(cx)},{n(cy)}) scale({n(scale)})"))
    # twinkles round the seal
    for j in range(3):
        a = math.radians(-60 + j * 120 + frame * 30)
        r = 26 + 2 * (j % 2)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        size = (5.5, 4, 3)[j] * (1.0 if (frame + j) % 2 == 0 else 0.6)
        out.append(path(sparkle_d(x, y, size), fill=CREAM))
    return out


def badges(doc):
    doc.lin("badge_gold", [(0, "#fff3b8"), (0.3, "#f6c545"), (0.6, "#c2800f"), (1, "#7a4a08")], 0, 0, 0.5, 1)
    doc.lin("badge_gloss", [(0, CREAM, 0.8), (1, CREAM, 0.05)])
    doc.lin("badge_digit", [(0, CREAM), (0.45, "#fff0a0"), (0.6, "#ffd040"), (1, "#ffe890")])
    for mult, first, colour in BADGES:
        for frame in range(4):
            doc.sprite(f"ImageList2_{first + frame}", S, S, badge(doc, mult, colour, frame))


# --------------------------------------------------------------------------- jackpot trigger

BELL_FIELD = [(0, "#ffcf5a"), (0.35, "#c0401e"), (1, "#3a0618")]
SWING = [11, 22, 11, -11, -22, -11]        # morphing_2..7, one swing per bell stroke


def ring_arcs(side, strength):
    """Sound arcs beside the bell's shoulder, on the side it swings away from."""
    out = []
    cx, cy = 62.5 + side * 33, 46
    for i, r in enumerate((7, 12.5)):
        a0, a1 = math.radians(-40), math.radians(40)
        x0, y0 = cx + side * r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + side * r * math.cos(a1), cy + r * math.sin(a1)
        sweep = 1 if side > 0 else 0
        arc = f"M{n(x0)},{n(y0)} A{r},{r} 0 0,{sweep} {n(x1)},{n(y1)}"
        op = n(strength * (1 - 0.3 * i))
        out.append(path(arc, fill="none", stroke="#5a0a10", stroke_width="4.2", stroke_linecap="round", opacity=op))
        out.append(path(arc, fill="none", stroke=CREAM, stroke_width="2.4", stroke_linecap="round", opacity=op))
    return out


def bell_frames(doc):
    ray_fill = doc.rad("bell_rays", [(0, "#fff4b0", 0.85), (0.5, "#ffd040", 0.35), (1, "#ff9000", 0)],
                       62.5, 62.5, 58, user=True)
    for i, angle in enumerate(SWING):
        out = lit_tile(doc, "bell", BELL_FIELD, "#ff3048", "#ffb020")
        out.append(rays(62.5, 60, 16, 56, 5, -90 + i * 3.75, ray_fill))
        out.append(g(bell_art(doc, angle=angle, clapper=-angle * 0.9, pivot=(62.5, 16), scale=0.74,
                              shadow=False, sparkles=False), transform="translate(0,8)"))
        if abs(angle) > 15:
            out += ring_arcs(1 if angle > 0 else -1, 1.0)
        out.append(sparkle(30 + 8 * (i % 3), 30 + 6 * (i % 2), 6 + (i % 2) * 2))
        out.append(sparkle(96 - 6 * (i % 2), 92 - 8 * (i % 3), 5))
        doc.sprite(f"morphing_{i + 2}", S, S, out)


def coin_disc(doc, key, stops, rim_stops, edge):
    """A big coin filling the cell's field, face on, centred at (62.5, 62.5)."""
    cx = cy = 62.5
    out = [circle(cx, cy, 48.5, fill="#1a0620", opacity="0.35", transform=translate(2, 3)),
           circle(cx, cy, 48, fill=edge),
           circle(cx, cy, 46.8, fill=doc.lin(f"coin_rim_{key}", rim_stops, 0, 0, 0.7, 1))]
    ticks = []
    for i in range(64):
        a = math.radians(i * 360 / 64)
        ticks.append(f"M{n(cx + 45.5 * math.cos(a))},{n(cy + 45.5 * math.sin(a))}"
                     f"L{n(cx + 41.5 * math.cos(a))},{n(cy + 41.5 * math.sin(a))}")
    out.append(path("".join(ticks), stroke=edge, stroke_width="1.1", stroke_opacity="0.5"))
    out.append(circle(cx, cy, 40, fill=doc.rad(f"coin_face_{key}", stops, 0.4, 0.35, 0.75), stroke=edge,
                      stroke_width="1.2"))
    out.append(circle(cx, cy, 36.5, fill="none", stroke=edge, stroke_width="0.9", opacity="0.6"))
    return out


def thumbs_down(doc, shade=None):
    """A red-gloved thumbs-down: drawn as a thumbs-up (fist facing right, thumb up, cuff on
    the left) and turned upside down; its gradients run bottom-up so the light still falls
    from above once it is turned."""
    ink = "#3b0008"
    glove = doc.lin("glove", [(0, "#ff9a9a"), (0.45, "#e0202e"), (1, "#6a0010")], 0, 1, 0.3, 0)
    finger = doc.lin("glove_finger", [(0, "#ffb0b0"), (0.5, "#e83040"), (1, "#8a0018")], 0, 1, 0, 0)
    cuff_fill = doc.lin("cuff", [(0, "#f4f4fa"), (0.5, "#b8bccc"), (1, "#6a6e84")], 0, 1, 0, 0)
    thumb = ("M28,48 C27,36 31,22 37,13 C41,7 53,7 55,14 C57,21 53,31 53,40 L55,48 Z")
    palm = "M26,46 C26,44 28,42 31,42 L60,42 C64,42 66,45 66,48 L66,92 C66,96 63,98 60,98 L31,98 C28,98 26,96 26,94 Z"
    out = [path(thumb, fill=glove, stroke=ink, stroke_width="2.4", stroke_linejoin="round"),
           path(palm, fill=glove, stroke=ink, stroke_width="2.4", stroke_linejoin="round")]
    # the four curled fingers, knuckles to the right
    for i, (y, w) in enumerate(((44, 38), (57, 40), (70, 38), (83, 33))):
        d = rrect_c(46, y, w, 13, 6.5)
        out.append(path(d, fill=finger, stroke=ink, stroke_width="2.2", stroke_linejoin="round"))
        out.append(path(f"M{52},{y + 10} H{46 + w - 7}", stroke="#ffc8c8", stroke_width="1.2",
                        stroke_linecap="round", opacity="0.55"))
    out.append(path("M34,19 C32,27 31,36 32,44", fill="none", stroke="#ffc8c8", stroke_width="2.2",
                    stroke_linecap="round", opacity="0.6"))
    out.append(path("M41,12 C45,10 50,10 52,14 C50,17 44,17 41,12 Z", fill="#ffd0d0", opacity="0.7"))
    cuff = rrect_c(12, 40, 17, 62, 4)
    out.append(path(cuff, fill=cuff_fill, stroke=ink, stroke_width="2.2"))
    out.append(path("M17,46 V96", stroke="#8a8ea4", stroke_width="1.2", opacity="0.8"))
    if shade:
        out = [path(d, fill=shade) for d in (thumb, palm, cuff)]
        out += [path(rrect_c(46, y, w, 13, 6.5), fill=shade) for y, w in ((44, 38), (57, 40), (70, 38), (83, 33))]
    return [g(out, transform="translate(0,112) scale(1,-1)")]


def coin_faces(doc):
    # morphing_1: the bell face of the reel-3 coin (the bell counts towards the jackpot)
    gold_face = [(0, "#fff4b0"), (0.55, "#f2be42"), (1, "#b87414")]
    gold_rim = [(0, "#fff4c0"), (0.3, "#f6c847"), (0.65, "#b8760f"), (1, "#6a3c04")]
    out = lit_tile(doc, "coin", [(0, "#fff0a0"), (0.4, "#e08a1a"), (1, "#4a1404")], "#ffd040", "#ffe070")
    out.append(rays(62.5, 62.5, 16, 57, 5, -90, doc.rad("coin_rays", [(0, "#fffbe0", 0.9), (0.6, "#ffe070", 0.35),
                                                                      (1, "#ffb000", 0)], 62.5, 62.5, 57,
                                                         user=True)))
    out += coin_disc(doc, "gold", gold_face, gold_rim, "#6a3c04")
    out.append(g(bell_art(doc, scale=0.6, pivot=(62.5, 62.5), shadow=False, sparkles=False),
                 transform="translate(0,1)"))
    out.append(path("M30,40 C36,28 48,22 58,21 C48,26 40,32 35,44 Z", fill=CREAM, opacity="0.6"))
    out.append(sparkle(32, 30, 9))
    out.append(sparkle(95, 92, 6))
    doc.sprite("morphing_1", S, S, out)
    # morphing_8: the coin's other face, a thumbs-down on cold steel (the bell does not count)
    steel_face = [(0, "#f2f4fa"), (0.55, "#9aa2b8"), (1, "#4a5068")]
    steel_rim = [(0, "#ffffff"), (0.3, "#c8cedc"), (0.65, "#6a7088"), (1, "#2a2e40")]
    out = lit_tile(doc, "dud", [(0, "#8a90b0"), (0.45, "#3a3e60"), (1, "#10102a")], "#9aa2b8", "#9aa2b8")
    out += coin_disc(doc, "steel", steel_face, steel_rim, "#20243a")
    out.append(g(thumbs_down(doc, shade="#10142a"), transform="translate(65,67) scale(0.8) translate(-40,-56)",
                 opacity="0.4"))
    out.append(g(thumbs_down(doc), transform="translate(62.5,64) scale(0.8) translate(-40,-56)"))
    out.append(path("M30,40 C36,28 48,22 58,21 C48,26 40,32 35,44 Z", fill="#ffffff", opacity="0.5"))
    doc.sprite("morphing_8", S, S, out)


def build(doc):
    materials(doc)
    art_symbols.shared(doc)
    scatter_frames(doc)
    badges(doc)
    coin_faces(doc)
    bell_frames(doc)
