"""Reel symbols for Zandor Slots (125x125 each, transparent background)."""
import math

from svglib import (Doc, circle, circle_d, darken, el, ellipse, g, lettering, lighten, mix, n,
                    path, poly, poly_d, rect, rrect_c, sparkle_d, star_d, translate)

S = 125.0
C = S / 2
INK = "#2a0c1e"          # outline ink for gold objects
GOLD_INK = "#3a1a04"


def shared(doc):
    doc.rad("sh_ground", [(0, "#1a0620", 0.55), (0.6, "#1a0620", 0.22), (1, "#1a0620", 0)])
    doc.lin("gold_metal", [(0, "#fff6c9"), (0.16, "#ffdc66"), (0.42, "#eaa92a"), (0.58, "#a9660f"),
                           (0.72, "#d99b2e"), (0.86, "#ffd46a"), (1, "#8a520c")], 0, 0, 0.35, 1)
    doc.lin("gold_side", [(0, "#8a520c"), (0.12, "#d59a2e"), (0.3, "#fff1a8"), (0.45, "#f7c948"),
                          (0.75, "#b9760f"), (1, "#6e3f06")], 0, 0, 1, 0)
    doc.lin("gold_v", [(0, "#fff3b8"), (0.3, "#f6c545"), (0.55, "#c2800f"), (0.7, "#e5aa38"),
                       (1, "#8d560a")])
    doc.lin("gloss_w", [(0, "#ffffff", 0.85), (1, "#ffffff", 0)])
    doc.rad("spark_glow", [(0, "#ffffff", 0.95), (0.35, "#fff7d0", 0.5), (1, "#fff0a0", 0)])


def rays_d(cx, cy, count, half_deg, rot=0.0, box=(1.0, 1.0, 124.0, 124.0)):
    """Sunburst wedges, each clipped to stay inside the sprite frame."""
    x0, y0, x1, y1 = box

    def edge(a):
        dx, dy = math.cos(a), math.sin(a)
        ts = []
        if dx > 1e-9: ts.append((x1 - cx) / dx)
        if dx < -1e-9: ts.append((x0 - cx) / dx)
        if dy > 1e-9: ts.append((y1 - cy) / dy)
        if dy < -1e-9: ts.append((y0 - cy) / dy)
        t = min(ts)
        return (cx + t * dx, cy + t * dy)

    d = []
    for i in range(count):
        a = math.radians(rot + i * 360.0 / count)
        d.append(poly_d([(cx, cy), edge(a - math.radians(half_deg)), edge(a + math.radians(half_deg))]))
    return "".join(d)


def ground(cx=C, cy=114, rx=44, ry=8):
    return ellipse(cx, cy, rx, ry, fill="url(#sh_ground)")


def sparkle(x, y, r, glow=True, col="#ffffff"):
    out = []
    if glow:
        out.append(circle(x, y, r * 0.75, fill="url(#spark_glow)"))
    out.append(path(sparkle_d(x, y, r), fill=col))
    return "".join(out)


def facet_group(facets, edge, edge_w=0.8, edge_op=0.55):
    out = []
    for pts, col in facets:
        out.append(poly(pts, fill=col, stroke=edge, stroke_width=n(edge_w), stroke_opacity=n(edge_op),
                        stroke_linejoin="round"))
    return "".join(out)


def silhouette(d, ink, w=3.2, dx=3, dy=4, shadow_op=0.28):
    """Offset shadow under a shape and the dark outline that goes on top later."""
    under = path(d, fill="#1a0620", opacity=n(shadow_op), transform=translate(dx, dy))
    over = path(d, fill="none", stroke=ink, stroke_width=n(w), stroke_linejoin="round")
    return under, over


# --------------------------------------------------------------------------- gems

def ruby(doc):
    pal = ["#ffd4da", "#ff7086", "#ee1f44", "#b30a2a", "#780217", "#4a000c"]
    hl, l1, mid, d1, d2, d3 = pal
    top = [(45, 20), (80, 20)]
    u = [(38, 30), (54, 30), (71, 30), (87, 30)]
    lo = [(9, 54), (35.5, 54), (62.5, 54), (89.5, 54), (116, 54)]
    c = (62.5, 116)
    out = []
    sil = poly_d([top[0], top[1], (87, 30), (116, 54), c, (9, 54), (38, 30)])
    under, over = silhouette(sil, "#3b0010")
    out += [ground(64, 116, 30, 6), under]
    fac = [([top[0], top[1], u[3], u[0]], doc.lin("ruby_table", [(0, hl), (0.55, l1), (1, mid)], 0, 0, 1, 1))]
    zig = [lo[0], u[0], lo[1], u[1], lo[2], u[2], lo[3], u[3], lo[4]]
    crown_cols = [l1, hl, mid, l1, d1, mid, d2]
    for i in range(7):
        fac.append((zig[i:i + 3], crown_cols[i]))
    pav_cols = [mid, l1, d1, mid, d2, d1, d3, d2]
    k = 0
    for i in range(4):
        a, b = lo[i], lo[i + 1]
        m = ((a[0] + b[0]) / 2, 54)
        fac.append(([a, m, c], pav_cols[k])); k += 1
        fac.append(([m, b, c], pav_cols[k])); k += 1
    out.append(facet_group(fac, "#ffb0bc", 0.9, 0.55))
    # inner glow and pavilion reflections
    out.append(poly([(36, 58), (62.5, 58), (62.5, 104)], fill="#ffffff", opacity="0.22"))
    out.append(poly([(75, 58), (86, 58), (66, 98)], fill="#ff9aac", opacity="0.35"))
    out.append(poly([(45, 21), (62, 21), (44, 29), (38.5, 29.5)], fill="#ffffff", opacity="0.6"))
    out.append(over)
    out.append(path("M12,54 H113", stroke="#ffccd4", stroke_width="1.2", stroke_opacity="0.6"))
    out.append(sparkle(40, 30, 13))
    out.append(sparkle(92, 70, 7))
    doc.sprite("symbol_7", S, S, out)


def emerald(doc):
    pal = ["#d8ffe4", "#6cf09a", "#1fc563", "#0d8f45", "#055c2a", "#023a19"]
    hl, l1, mid, d1, d2, d3 = pal

    def octa(x, y, w, h, cut):
        return [(x + cut, y), (x + w - cut, y), (x + w, y + cut), (x + w, y + h - cut),
                (x + w - cut, y + h), (x + cut, y + h), (x, y + h - cut), (x, y + cut)]

    rings = [octa(22, 10, 81, 104, 19), octa(32, 21, 61, 82, 14), octa(42, 32, 41, 60, 9)]
    out = []
    under, over = silhouette(poly_d(rings[0]), "#022611")
    out += [ground(64, 116, 38, 6), under]
    # side order: top, top-right, right, bottom-right, bottom, bottom-left, left, top-left
    shades = [[hl, l1, d1, d2, d3, d1, l1, hl], [l1, mid, d2, d3, d2, mid, mid, l1]]
    fac = []
    for r in range(2):
        A, B = rings[r], rings[r + 1]
        for i in range(8):
            j = (i + 1) % 8
            fac.append(([A[i], A[j], B[j], B[i]], shades[r][i]))
    out.append(facet_group(fac, "#b8ffd0", 0.8, 0.5))
    out.append(poly(rings[2], fill=doc.lin("em_table", [(0, l1), (0.45, mid), (0.5, d1), (1, mid)], 0, 0, 0.6, 1),
                    stroke="#b8ffd0", stroke_width="0.8", stroke_opacity="0.5"))
    out.append(poly([(45, 34), (66, 34), (46, 64)], fill="#ffffff", opacity="0.35"))
    out.append(poly([(23, 29), (41, 11), (47, 11), (31, 26), (31, 40), (23, 44)], fill="#ffffff", opacity="0.45"))
    out.append(over)
    out.append(sparkle(44, 24, 12))
    out.append(sparkle(86, 94, 6))
    doc.sprite("symbol_9", S, S, out)


def sapphire(doc):
    cx, cy, R = 62.5, 60.0, 51.0
    pal = ["#e4f1ff", "#8cc2ff", "#3d86ff", "#1c4fd6", "#0e2c92", "#06185a"]
    out = []
    gpts = []
    for j in range(16):
        a = math.radians(-90 + j * 22.5)
        gpts.append((cx + R * math.cos(a), cy + R * math.sin(a)))
    under, over = silhouette(circle_d(cx, cy, R), "#040f3d")
    out += [ground(64, 115, 40, 7), under]
    out.append(circle(cx, cy, R, fill=pal[4]))
    T, Sp = [], []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        T.append((cx + 24 * math.cos(a), cy + 24 * math.sin(a)))
        a2 = math.radians(-90 + i * 45 + 22.5)
        Sp.append((cx + 37 * math.cos(a2), cy + 37 * math.sin(a2)))
    light = math.radians(-135)

    def shade(pts, bias=0.0):
        mx = sum(p[0] for p in pts) / len(pts) - cx
        my = sum(p[1] for p in pts) / len(pts) - cy
        phi = math.atan2(my, mx)
        v = 0.5 + 0.5 * math.cos(phi - light) + bias
        v = max(0.0, min(1.0, v))
        # map 0..1 to dark..light palette
        idx = 0.7 + (1 - v) * 3.4
        i0 = int(idx)
        i1 = min(i0 + 1, len(pal) - 1)
        return mix(pal[i0], pal[i1], idx - i0)

    fac = []
    for i in range(8):
        j = (i + 1) % 8
        # upper girdle facets
        g0, g1, g2 = gpts[2 * i], gpts[2 * i + 1], gpts[(2 * i + 2) % 16]
        fac.append(([Sp[i], g0, g1], shade([Sp[i], g0, g1], 0.14)))
        fac.append(([Sp[i], g1, g2], shade([Sp[i], g1, g2], -0.14)))
    for i in range(8):
        # bezel kites
        kite = [T[i], Sp[i - 1], gpts[2 * i], Sp[i]]
        fac.append((kite, shade(kite, 0.0)))
    for i in range(8):
        j = (i + 1) % 8
        tri = [T[i], T[j], Sp[i]]
        fac.append((tri, shade(tri, 0.22)))
    out.append(facet_group(fac, "#cfe4ff", 0.8, 0.5))
    out.append(poly(T, fill=doc.rad("sap_table", [(0, pal[1]), (0.6, pal[2]), (1, pal[3])], 0.35, 0.3, 0.8),
                    stroke="#cfe4ff", stroke_width="0.8", stroke_opacity="0.5"))
    out.append(circle(cx, cy, R, fill=doc.rad("sap_vignette", [(0, "#06185a", 0), (0.7, "#06185a", 0),
                                                               (1, "#020a30", 0.45)])))
    out.append(poly([T[6], T[7], (cx - 4, cy + 2)], fill="#ffffff", opacity="0.3"))
    out.append(path("M30,46 Q40,22 64,16 Q48,28 42,50 Z", fill="#ffffff", opacity="0.5"))
    out.append(circle(cx, cy, R - 1.5, fill="none", stroke="#9cc8ff", stroke_width="1.2", stroke_opacity="0.55"))
    out.append(over)
    out.append(sparkle(45, 38, 13))
    out.append(sparkle(88, 86, 7))
    doc.sprite("symbol_5", S, S, out)


# --------------------------------------------------------------------------- treasures

def scarab(doc):
    out = [ground(63, 117, 40, 6)]
    lapis = doc.lin("lapis", [(0, "#6f9cff"), (0.45, "#2348c8"), (1, "#0c1d6e")], 0, 0, 0.5, 1)
    turq = doc.lin("turq", [(0, "#b8fff4"), (0.5, "#27c9c0"), (1, "#0b7c80")], 0, 0, 0.4, 1)
    gold = "url(#gold_metal)"
    # legs (drawn first, under the body)
    legs = ["M40,46 L24,36 L20,20", "M85,46 L101,36 L105,20",
            "M36,66 L16,62 L8,74", "M89,66 L109,62 L117,74",
            "M40,90 L20,100 L20,114", "M85,90 L105,100 L105,114"]
    for d in legs:
        out.append(path(d, fill="none", stroke=GOLD_INK, stroke_width="8", stroke_linecap="round",
                        stroke_linejoin="round", transform=translate(2, 3), opacity="0.3"))
    for d in legs:
        out.append(path(d, fill="none", stroke=GOLD_INK, stroke_width="7.5", stroke_linecap="round",
                        stroke_linejoin="round"))
        out.append(path(d, fill="none", stroke="url(#gold_v)", stroke_width="4", stroke_linecap="round",
                        stroke_linejoin="round"))
    # sun disc held by the fore legs
    out.append(circle(62.5, 15, 11.5, fill=GOLD_INK))
    out.append(circle(62.5, 15, 10, fill=doc.rad("sun_disc", [(0, "#ffd0a0"), (0.4, "#ff5a2a"), (1, "#a8140a")],
                                                   0.4, 0.35, 0.7)))
    out.append(ellipse(59, 11, 4, 2.6, fill="#ffffff", opacity="0.7"))
    # body silhouette: head, thorax, wing cases
    body = ("M62.5,27 C70,27 76,30 77,36 C90,37 94,44 94,52 C94,56 92,58 90,59"
            " C96,68 95,88 90,98 C84,110 72,116 62.5,116 C53,116 41,110 35,98"
            " C30,88 29,68 35,59 C33,58 31,56 31,52 C31,44 35,37 48,36 C49,30 55,27 62.5,27 Z")
    out.append(path(body, fill="#1a0620", opacity="0.3", transform=translate(3, 4)))
    out.append(path(body, fill=GOLD_INK, stroke=GOLD_INK, stroke_width="3.5", stroke_linejoin="round"))
    # head with clypeus
    head = "M49,37 C49,30 55,27 62.5,27 C70,27 76,30 76,37 Z"
    out.append(path(head, fill=gold))
    out.append(path("M55,33 L62.5,29 L70,33", fill="none", stroke=GOLD_INK, stroke_width="1.4"))
    # thorax (pronotum)
    thorax = "M33,52 C33,43 44,38 62.5,38 C81,38 92,43 92,52 C92,57 86,59 62.5,59 C39,59 33,57 33,52 Z"
    out.append(path(thorax, fill=gold))
    out.append(path("M44,48 C48,43 77,43 81,48 C77,53 48,53 44,48 Z", fill=turq, stroke=GOLD_INK, stroke_width="1.2"))
    # wing cases
    left = "M61.5,61 L61.5,114 C52,113 42,108 37,97 C32,87 32,70 37,61 Z"
    right = "M63.5,61 L63.5,114 C73,113 83,108 88,97 C93,87 93,70 88,61 Z"
    out.append(path(left, fill=gold))
    out.append(path(right, fill=gold))
    inl = "M57.5,66 L57.5,106 C50,104 44,99 42,92 C39,84 39,73 41,66 Z"
    inr = "M67.5,66 L67.5,106 C75,104 81,99 83,92 C86,84 86,73 84,66 Z"
    out.append(path(inl, fill=lapis, stroke=GOLD_INK, stroke_width="1.2"))
    out.append(path(inr, fill=lapis, stroke=GOLD_INK, stroke_width="1.2"))
    for yy in (77, 88):
        out.append(path(f"M41,{yy} L57.5,{yy}", stroke="url(#gold_v)", stroke_width="2.4"))
        out.append(path(f"M67.5,{yy} L84,{yy}", stroke="url(#gold_v)", stroke_width="2.4"))
    out.append(path("M44,70 C45,67 50,67 53,67 L45,76 Z", fill="#ffffff", opacity="0.45"))
    out.append(path(body, fill="none", stroke=GOLD_INK, stroke_width="2.2", stroke_linejoin="round"))
    out.append(path("M62.5,60 V115", stroke=GOLD_INK, stroke_width="2"))
    out.append(path("M40,44 C46,40 56,39.5 62,39.5", fill="none", stroke="#fffbe0", stroke_width="2",
                    stroke_linecap="round", opacity="0.85"))
    out.append(sparkle(42, 64, 8))
    out.append(sparkle(82, 44, 6))
    doc.sprite("symbol_2", S, S, out)


def crystal_ball(doc):
    out = [ground(63, 118, 38, 6)]
    cx, cy, R = 62.5, 50.0, 41.0
    # stand
    base = "M30,104 C30,99 40,97 62.5,97 C85,97 95,99 95,104 L97,110 C97,116 85,118 62.5,118 C40,118 28,116 28,110 Z"
    out.append(path(base, fill="#1a0620", opacity="0.28", transform=translate(3, 3)))
    out.append(path(base, fill="url(#gold_side)", stroke=GOLD_INK, stroke_width="2.2", stroke_linejoin="round"))
    out.append(path("M30,105 C40,109 85,109 95,105", fill="none", stroke=GOLD_INK, stroke_width="1.2", opacity="0.8"))
    for x, col in ((44, "#b83dff"), (62.5, "#ff3d6a"), (81, "#b83dff")):
        out.append(ellipse(x, 111, 4.2, 3, fill=col, stroke=GOLD_INK, stroke_width="1"))
        out.append(ellipse(x - 1.2, 110, 1.6, 1, fill="#ffffff", opacity="0.8"))
    # cradle arms (back)
    cradle = "M26,72 C30,92 46,100 62.5,100 C79,100 95,92 99,72 C92,84 80,90 62.5,90 C45,90 33,84 26,72 Z"
    # ball
    out.append(circle(cx + 3, cy + 4, R, fill="#1a0620", opacity="0.25"))
    out.append(circle(cx, cy, R, fill=doc.rad("ball_body", [(0, "#f3d8ff"), (0.25, "#b67cff"), (0.6, "#5b2bc9"),
                                                            (0.88, "#2a0f78"), (1, "#160844")], 0.42, 0.4, 0.62, 0.36, 0.3)))
    # swirling mist inside
    out.append(path("M30,60 C36,40 60,36 70,46 C80,56 66,68 56,60 C48,54 58,44 66,50",
                    fill="none", stroke="#7ff6ff", stroke_width="3.5", stroke_linecap="round", opacity="0.55"))
    out.append(path("M40,74 C58,82 86,70 90,48 C92,62 82,82 60,84 C50,84 44,80 40,74 Z",
                    fill="#ff7af2", opacity="0.35"))
    out.append(path("M34,34 C44,22 70,18 84,30 C72,26 50,28 34,34 Z", fill="#ffffff", opacity="0.25"))
    out.append(sparkle(70, 52, 7, glow=True))
    out.append(sparkle(50, 66, 4.5, glow=False, col="#e8fbff"))
    out.append(sparkle(80, 38, 3.5, glow=False, col="#e8fbff"))
    # glass highlights
    out.append(ellipse(46, 31, 15, 9, fill="url(#gloss_w)", transform="rotate(-35 46 31)"))
    out.append(path("M86,74 C80,84 70,89 60,90", fill="none", stroke="#a8f4ff", stroke_width="2.5",
                    stroke_linecap="round", opacity="0.7"))
    out.append(circle(cx, cy, R, fill="none", stroke="#170634", stroke_width="3"))
    # cradle arms (front)
    out.append(path(cradle, fill="url(#gold_metal)", stroke=GOLD_INK, stroke_width="2.2", stroke_linejoin="round"))
    out.append(path("M50,92 C52,96 54,98 62.5,98 C71,98 73,96 75,92", fill="none", stroke=GOLD_INK,
                    stroke_width="1.2"))
    out.append(path("M62.5,90 L66,95 L62.5,100 L59,95 Z", fill="#ff3d6a", stroke=GOLD_INK, stroke_width="1"))
    out.append(path("M30,76 C36,84 46,88 56,89", fill="none", stroke="#fff6c0", stroke_width="1.6",
                    stroke_linecap="round", opacity="0.9"))
    out.append(sparkle(38, 24, 11))
    doc.sprite("symbol_4", S, S, out)


def magic_lamp(doc):
    out = [ground(62, 113, 40, 6)]
    # smoke wisp from the spout
    smoke = doc.lin("smoke", [(0, "#b45cff", 0.75), (0.6, "#e9b8ff", 0.55), (1, "#ffffff", 0.2)], 0, 1, 0, 0)
    for d, w in (("M116,44 C124,34 118,26 108,24 C96,22 92,14 98,5", 6.5),
                 ("M108,24 C100,26 92,30 86,24 C82,20 84,14 88,12", 3.5)):
        out.append(path(d, fill="none", stroke=smoke, stroke_width=n(w), stroke_linecap="round"))
    out.append(path("M116,44 C124,34 118,26 108,24 C96,22 92,14 98,5", fill="none", stroke="#ffffff",
                    stroke_width="1.4", stroke_linecap="round", opacity="0.6"))
    out.append(sparkle(88, 8, 5, glow=False, col="#fbe9ff"))
    out.append(sparkle(120, 16, 3.5, glow=False, col="#fbe9ff"))
    # handle
    handle = "M30,70 C14,60 4,72 10,84 C14,92 24,92 32,86"
    out.append(path(handle, fill="none", stroke="#1a0620", stroke_width="9", opacity="0.25",
                    transform=translate(3, 3), stroke_linecap="round"))
    out.append(path(handle, fill="none", stroke=GOLD_INK, stroke_width="9", stroke_linecap="round"))
    out.append(path(handle, fill="none", stroke="url(#gold_v)", stroke_width="5", stroke_linecap="round"))
    # body with spout
    body = ("M24,80 C24,66 42,58 62,58 C78,58 90,62 98,68 C104,62 110,52 114,44 L120,46"
            " C118,58 110,72 96,84 C88,92 74,96 60,96 C38,96 24,92 24,80 Z")
    out.append(path(body, fill="#1a0620", opacity="0.3", transform=translate(3, 4)))
    # foot
    foot = "M46,92 L78,92 L84,104 C84,108 40,108 40,104 Z"
    out.append(path(foot, fill="url(#gold_side)", stroke=GOLD_INK, stroke_width="2.2", stroke_linejoin="round"))
    out.append(ellipse(62, 106, 26, 5, fill="url(#gold_side)", stroke=GOLD_INK, stroke_width="2.2"))
    out.append(path(body, fill="url(#gold_metal)", stroke=GOLD_INK, stroke_width="2.6", stroke_linejoin="round"))
    # engraved band and jewel
    out.append(path("M28,80 C40,86 80,86 96,80", fill="none", stroke=GOLD_INK, stroke_width="1.3", opacity="0.8"))
    out.append(path("M28,83 C40,89 80,89 95,83", fill="none", stroke="#fff2b0", stroke_width="1", opacity="0.7"))
    out.append(ellipse(60, 74, 7.5, 6, fill=GOLD_INK))
    out.append(ellipse(60, 74, 6, 4.8, fill=doc.rad("lamp_jewel", [(0, "#ffc8d8"), (0.35, "#ff2f5e"),
                                                                  (1, "#7a0020")], 0.35, 0.3, 0.7)))
    out.append(ellipse(58, 72, 2.2, 1.4, fill="#ffffff", opacity="0.85"))
    # lid
    lid = "M42,60 C44,48 54,44 61,44 C68,44 78,48 80,60 C72,63 50,63 42,60 Z"
    out.append(path(lid, fill="url(#gold_metal)", stroke=GOLD_INK, stroke_width="2.2", stroke_linejoin="round"))
    out.append(ellipse(61, 41, 6, 3, fill="url(#gold_side)", stroke=GOLD_INK, stroke_width="1.8"))
    out.append(path("M61,24 C63,30 66,33 66,36 C66,39 56,39 56,36 C56,33 59,30 61,24 Z",
                    fill="url(#gold_side)", stroke=GOLD_INK, stroke_width="1.8", stroke_linejoin="round"))
    # gloss
    out.append(path("M32,74 C36,66 48,62 58,62 C48,66 40,70 34,78 Z", fill="#fffbe6", opacity="0.75"))
    out.append(path("M47,56 C49,50 54,48 58,47", fill="none", stroke="#fffbe6", stroke_width="2",
                    stroke_linecap="round", opacity="0.8"))
    out.append(sparkle(36, 68, 10))
    out.append(sparkle(116, 46, 5))
    doc.sprite("symbol_10", S, S, out)


def crest(doc):
    out = []
    # sunburst
    cx, cy = 62.5, 66.0
    d = rays_d(cx, cy, 16, 5)
    out.append(path(d, fill=doc.rad("rays", [(0, "#fff4b0", 0.9), (0.55, "#ffd040", 0.45), (1, "#ffb000", 0)],
                                    cx, cy, 62, user=True)))
    out.append(circle(cx, cy, 56, fill=doc.rad("crest_glow", [(0, "#fff3a0", 0.7), (0.7, "#ffb020", 0.2),
                                                                (1, "#ff9000", 0)])))
    # shield
    shield = "M30,42 L95,42 L95,72 C95,94 80,106 62.5,117 C45,106 30,94 30,72 Z"
    inner = "M36,48 L89,48 L89,72 C89,90 77,100 62.5,110 C48,100 36,90 36,72 Z"
    out.append(path(shield, fill="#1a0620", opacity="0.35", transform=translate(3, 4)))
    out.append(path(shield, fill="url(#gold_metal)", stroke=GOLD_INK, stroke_width="3", stroke_linejoin="round"))
    out.append(path(inner, fill=doc.rad("crest_field", [(0, "#a35cff"), (0.55, "#5a1fb8"), (1, "#25085e")],
                                        0.4, 0.3, 0.8), stroke=GOLD_INK, stroke_width="1.6"))
    out.append(path("M38,50 L87,50 L87,58 C70,54 52,56 38,66 Z", fill="#ffffff", opacity="0.18"))
    out.append(lettering("Z", "fat", 50, 62.5, 77, "url(#gold_v)", outline=GOLD_INK, outline_w=3.6,
                         shadow="#12042e", shadow_dx=1.5, shadow_dy=2))
    # crown
    crown = ("M33,40 L28,14 L43,27 L52,8 L62.5,24 L73,8 L82,27 L97,14 L92,40 Z")
    out.append(path(crown, fill="#1a0620", opacity="0.3", transform=translate(2, 3)))
    out.append(path(crown, fill="url(#gold_metal)", stroke=GOLD_INK, stroke_width="2.4", stroke_linejoin="round"))
    out.append(rect(31, 34, 63, 9, rx=3, fill="url(#gold_v)", stroke=GOLD_INK, stroke_width="2"))
    for x, y, r in ((28, 13, 4), (52, 7, 4), (73, 7, 4), (97, 13, 4)):
        out.append(circle(x, y, r, fill="url(#gold_side)", stroke=GOLD_INK, stroke_width="1.6"))
    for x, col in ((44, "#2ad07a"), (62.5, "#ff2f5e"), (81, "#3d86ff")):
        out.append(ellipse(x, 38.5, 4.2, 3.2, fill=col, stroke=GOLD_INK, stroke_width="1"))
        out.append(ellipse(x - 1.3, 37.6, 1.6, 1, fill="#ffffff", opacity="0.85"))
    out.append(path("M62.5,22 L66,29 L62.5,33 L59,29 Z", fill="#ff2f5e", stroke=GOLD_INK, stroke_width="1"))
    out.append(sparkle(33, 46, 9))
    out.append(sparkle(100, 24, 8))
    out.append(sparkle(84, 96, 6))
    doc.sprite("symbol_8", S, S, out)


def bell_art(doc, angle=0.0, clapper=0.0, pivot=(62.5, 16.0), scale=1.0, shadow=True, sparkles=True):
    """The golden bell; angle swings the bell about pivot (degrees), clapper swings its clapper further."""
    out = [ground(63, 116, 36, 6)] if shadow else []
    bd = ("M62.5,24 C44,24 37,38 36,58 C35,76 28,86 16,94 C14,96 14,100 18,101"
          " C40,106 85,106 107,101 C111,100 111,96 109,94 C97,86 90,76 89,58 C88,38 81,24 62.5,24 Z")
    body = [path(bd, fill="#1a0620", opacity="0.3", transform=translate(3, 4))]
    clap = [circle(62.5, 106, 8.5, fill=GOLD_INK),
            circle(62.5, 106, 7, fill=doc.rad("clapper", [(0, "#fff0b0"), (0.5, "#e0a030"), (1, "#7a4a08")],
                                               0.35, 0.3, 0.7))]
    if clapper:
        px, py = pivot
        body.append(g(clap, transform=f"rotate({n(clapper)},{n(px)},{n(py)})"))
    else:
        body += clap
    body.append(path(bd, fill="url(#gold_side)", stroke=GOLD_INK, stroke_width="2.8", stroke_linejoin="round"))
    # lip band
    body.append(path("M17,95 C40,101 85,101 108,95", fill="none", stroke=GOLD_INK, stroke_width="1.6"))
    body.append(path("M19,93 C40,99 85,99 106,93", fill="none", stroke="#fff3b8", stroke_width="1.2", opacity="0.8"))
    body.append(path("M37,62 C50,66 75,66 88,62", fill="none", stroke=GOLD_INK, stroke_width="1.4", opacity="0.8"))
    body.append(path("M37,65 C50,69 75,69 88,65", fill="none", stroke="#fff3b8", stroke_width="1", opacity="0.7"))
    # highlight
    body.append(path("M45,40 C47,32 52,29 56,28 C52,36 50,50 48,72 C46,84 40,90 33,93 C40,84 43,70 44,56 Z",
                     fill="#fffbe6", opacity="0.7"))
    # ribbon bow
    red = doc.lin("ribbon", [(0, "#ff8a9a"), (0.4, "#e0102e"), (1, "#7a0014")], 0, 0, 0.3, 1)
    for d in ("M60,20 C50,8 34,8 36,18 C37,26 50,26 60,22 Z", "M65,20 C75,8 91,8 89,18 C88,26 75,26 65,22 Z",
              "M59,23 L50,40 L55,38 L58,43 L61,25 Z", "M66,23 L75,40 L70,38 L67,43 L64,25 Z"):
        body.append(path(d, fill=red, stroke="#3b0010", stroke_width="1.8", stroke_linejoin="round"))
    body.append(rect(57, 15, 11, 11, rx=3, fill=red, stroke="#3b0010", stroke_width="1.8"))
    body.append(path("M40,14 C44,11 50,11 54,15", fill="none", stroke="#ffd0d8", stroke_width="1.4",
                     stroke_linecap="round", opacity="0.9"))
    if angle or scale != 1.0:
        px, py = pivot
        tr = f"translate({n(px)},{n(py)}) rotate({n(angle)}) scale({n(scale)}) translate({n(-px)},{n(-py)})"
        out.append(g(body, transform=tr))
    else:
        out += body
    if sparkles:
        out.append(sparkle(50, 40, 10))
        out.append(sparkle(98, 84, 6))
    return out


def bell(doc):
    doc.sprite("bell", S, S, bell_art(doc))


# --------------------------------------------------------------------------- royals

def royal(doc, sid, letter, base, ink, deco_col):
    out = []
    face = doc.lin(f"royal_{sid}", [(0, lighten(base, 0.75)), (0.3, lighten(base, 0.25)), (0.52, base),
                                    (0.56, darken(base, 0.3)), (0.8, base), (1, lighten(base, 0.35))])
    # medallion behind the letter
    out.append(ground(63, 116, 36, 6))
    out.append(circle(62.5, 62, 46, fill=doc.rad(f"royal_halo_{sid}", [(0, lighten(base, 0.6), 0.55),
                                                                       (0.75, base, 0.18), (1, base, 0)])))
    # rune ring
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x, y = 62.5 + 47 * math.cos(a), 62 + 47 * math.sin(a)
        out.append(path(star_d(x, y, 5, 2, 4, rot=-90 + i * 45 + 22.5), fill=deco_col,
                        stroke=darken(deco_col, 0.6), stroke_width="0.8"))
    out.append(lettering(letter, "serif", 98, 62.5, 62, face, outline=ink, outline_w=11,
                         rim="url(#gold_v)", rim_w=6.5, shadow="#1a0620", shadow_dx=3, shadow_dy=4,
                         shadow_opacity="0.35"))
    doc.sprite(sid, S, S, out)


# --------------------------------------------------------------------------- specials

def wild(doc):
    out = []
    cx, cy = 62.5, 62.0
    out.append(path(rays_d(cx, cy, 12, 7),
                    fill=doc.rad("wild_rays", [(0, "#ffffff", 0.9), (0.45, "#ff6cf0", 0.55), (1, "#b000ff", 0)],
                                 cx, cy, 62, user=True)))
    out.append(circle(cx, cy, 50, fill=doc.rad("wild_glow", [(0, "#ffe6ff", 0.8), (0.6, "#d04dff", 0.3),
                                                              (1, "#8000ff", 0)])))
    # star medallion
    st = star_d(cx, cy, 50, 40, 12, rot=-90)
    out.append(path(st, fill="#1a0620", opacity="0.3", transform=translate(3, 4)))
    out.append(path(st, fill="url(#gold_metal)", stroke=GOLD_INK, stroke_width="2.4", stroke_linejoin="round"))
    out.append(circle(cx, cy, 37, fill=doc.rad("wild_field", [(0, "#d98aff"), (0.5, "#7a1fd6"), (1, "#2c0670")],
                                               0.4, 0.3, 0.75), stroke=GOLD_INK, stroke_width="2"))
    out.append(circle(cx, cy, 34, fill="none", stroke="#ffe9a0", stroke_width="1", opacity="0.6"))
    # banner with WILD across the medallion
    banner = "M6,48 L119,48 L114,62 L119,76 L6,76 L11,62 Z"
    out.append(path(banner, fill="#1a0620", opacity="0.35", transform=translate(2, 3)))
    out.append(path(banner, fill=doc.lin("wild_banner", [(0, "#ff6a9a"), (0.45, "#d4003c"), (0.55, "#a00030"),
                                                         (1, "#5c0018")]),
                    stroke=GOLD_INK, stroke_width="2.4", stroke_linejoin="round"))
    out.append(path("M10,51 L115,51", stroke="#ffc0d0", stroke_width="1.4", opacity="0.7"))
    out.append(lettering("WILD", "fat", 30, cx, 62.8, "url(#gold_v)", outline="#2a0010", outline_w=5,
                         shadow="#2a0010", shadow_dx=1.5, shadow_dy=2, spacing=1.2, maxw=98))
    out.append(sparkle(26, 30, 11))
    out.append(sparkle(98, 96, 9))
    out.append(sparkle(100, 26, 6))
    out.append(path(star_d(cx, 24, 8, 3.5, 5), fill="url(#gold_v)", stroke=GOLD_INK, stroke_width="1.4"))
    out.append(path(star_d(cx, 100, 8, 3.5, 5), fill="url(#gold_v)", stroke=GOLD_INK, stroke_width="1.4"))
    doc.sprite("wild", S, S, out)


def scatter_art(doc, rot=0.0, glow=1.0, lid=0.0, look=(0.0, 0.0), sparkles=((28, 22, 9), (100, 80, 6)),
                glint=None):
    """The scatter: rot turns the silver star (degrees), glow scales its halo, lid closes the eye (0..1),
    look moves the iris, glint is an extra light polygon laid over the plate."""
    out = []
    cx, cy = 62.5, 52.0
    halo = circle(cx, cy, 51, fill=doc.rad("sc_glow", [(0, "#c8ffff", 0.85), (0.55, "#27d8ff", 0.35),
                                                       (1, "#0060ff", 0)]))
    if glow != 1.0:
        halo = g(halo, opacity=n(glow))
    out.append(halo)
    st = star_d(cx, cy, 50, 30, 8, rot=-90 + rot)
    out.append(path(st, fill="#1a0620", opacity="0.3", transform=translate(3, 4)))
    out.append(path(st, fill=doc.lin("silver", [(0, "#ffffff"), (0.3, "#cfe6f5"), (0.55, "#7b97b8"),
                                                (0.7, "#b8d0e6"), (1, "#465b7a")], 0, 0, 0.4, 1),
                    stroke="#0b1a3a", stroke_width="2.4", stroke_linejoin="round"))
    # portal rings
    out.append(circle(cx, cy, 33, fill=doc.rad("portal", [(0, "#9ffcff"), (0.35, "#1fb8d8"), (0.7, "#3b1aa8"),
                                                          (1, "#12053f")], 0.5, 0.5, 0.5),
                      stroke="#0b1a3a", stroke_width="2.4"))
    for r, op in ((27, 0.55), (21, 0.45)):
        out.append(circle(cx, cy, r, fill="none", stroke="#b4fbff", stroke_width="1.2", opacity=n(op)))
    # eye
    eye = "M36,52 C46,38 79,38 89,52 C79,66 46,66 36,52 Z"
    out.append(path(eye, fill="#f8fbff", stroke="#0b1a3a", stroke_width="2.4", stroke_linejoin="round"))
    ix, iy = cx + look[0], cy + look[1]
    out.append(circle(ix, iy, 11, fill=doc.rad("iris", [(0, "#e6ff7a"), (0.35, "#2ee6a0"), (0.8, "#0a7a8a"),
                                                        (1, "#063a50")])))
    out.append(circle(ix, iy, 5, fill="#06101e"))
    out.append(circle(ix - 3.5, iy - 3.5, 2.6, fill="#ffffff"))
    if lid > 0:
        ly = 38 + 28 * lid
        lid_d = f"M36,52 C46,38 79,38 89,52 C79,{n(ly)} 46,{n(ly)} 36,52 Z"
        out.append(path(lid_d, fill=doc.lin("sc_lid", [(0, "#3b1aa8"), (1, "#1fb8d8")]), stroke="#0b1a3a",
                        stroke_width="2.4", stroke_linejoin="round"))
        out.append(path(f"M38,53 C48,{n(ly - 1)} 77,{n(ly - 1)} 87,53", fill="none", stroke="#b4fbff",
                        stroke_width="1.2", opacity="0.6"))
    else:
        out.append(path("M38,50 C48,40 77,40 87,50", fill="none", stroke="#0b1a3a", stroke_width="1.4",
                        opacity="0.5"))
    # label plate
    plate = rrect_c(8, 94, 109, 24, 8)
    out.append(path(plate, fill="#1a0620", opacity="0.35", transform=translate(2, 3)))
    out.append(path(plate, fill=doc.lin("sc_plate", [(0, "#3fe0ff"), (0.45, "#0a78c8"), (0.55, "#07509a"),
                                                     (1, "#062a66")]),
                    stroke="#e8f6ff", stroke_width="2"))
    out.append(path(rrect_c(11, 96.5, 103, 9, 5), fill="#ffffff", opacity="0.25"))
    if glint:
        out.append(poly(glint, fill="#ffffff", opacity="0.45"))
    out.append(lettering("SCATTER", "fat", 16, cx, 106.5, "#ffffff", outline="#03163a", outline_w=3.2,
                         spacing=1.0, maxw=97))
    for x, y, r in sparkles:
        out.append(sparkle(x, y, r))
    return out


def scatter(doc):
    doc.sprite("scatter", S, S, scatter_art(doc))


def filler(doc):
    out = []
    cx, cy = 62.5, 62.5
    tan, dk = "#c9b48a", "#a8906a"
    out.append(circle(cx, cy, 30, fill="none", stroke=tan, stroke_width="2"))
    out.append(circle(cx, cy, 24, fill="none", stroke=tan, stroke_width="1", opacity="0.8"))
    out.append(path(star_d(cx, cy, 20, 8, 8, rot=-90), fill=doc.lin("filler_star", [(0, "#e6d8b8"), (1, dk)], 0, 0, 1, 1),
                    stroke=dk, stroke_width="1"))
    out.append(circle(cx, cy, 4, fill="#f0e6cc", stroke=dk, stroke_width="1"))
    for i in range(4):
        a = math.radians(i * 90)
        x1, y1 = cx + 34 * math.cos(a), cy + 34 * math.sin(a)
        x2, y2 = cx + 50 * math.cos(a), cy + 50 * math.sin(a)
        out.append(path(f"M{n(x1)},{n(y1)} L{n(x2)},{n(y2)}", stroke=tan, stroke_width="1.6", stroke_linecap="round"))
        out.append(circle(x2, y2, 2.2, fill=tan))
    doc.sprite("filler", S, S, out)


def build(doc):
    shared(doc)
    royal(doc, "symbol_1", "A", "#ff3fa8", "#3a0626", "#ff9ad0")
    scarab(doc)
    royal(doc, "symbol_3", "K", "#1ec8c0", "#032e36", "#8ef0ea")
    crystal_ball(doc)
    sapphire(doc)
    royal(doc, "symbol_6", "Q", "#ff8a1a", "#3a1400", "#ffc27a")
    ruby(doc)
    crest(doc)
    emerald(doc)
    magic_lamp(doc)
    wild(doc)
    scatter(doc)
    bell(doc)
    filler(doc)
