"""Small helpers for writing the Zandor sprite sheets as SVG Tiny 1.2.

Everything here emits plain shapes, paths and gradients only (no filters,
masks, CSS or <use>) so that QSvgRenderer draws the sheets exactly like a
browser does.  Lettering is converted to outlines with fontTools from the
fonts shipped in assets/fonts, so it looks the same on every machine.
"""
import math
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FONT_DIR = os.path.join(ROOT, "assets", "fonts")


def n1(v):
    """One decimal: plenty for glyph outlines, and it keeps the sheets small."""
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def n(v):
    """Compact number formatting."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# --------------------------------------------------------------------------- colour

def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(a, b)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def luminance(c):
    r, g, b = (v / 255 for v in rgb(c))
    return 0.299 * r + 0.587 * g + 0.114 * b


# --------------------------------------------------------------------------- elements

def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=n(x), y=n(y), width=n(w), height=n(h),
              rx=None if rx is None else n(rx), ry=None if rx is None else n(rx), **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=n(cx), cy=n(cy), r=n(r), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=n(cx), cy=n(cy), rx=n(rx), ry=n(ry), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(pts, **kw):
    return el("polygon", points=" ".join(f"{n(x)},{n(y)}" for x, y in pts), **kw)


def g(content, **kw):
    if isinstance(content, (list, tuple)):
        content = "".join(content)
    a = attrs(**kw)
    return f"<g{(' ' + a) if a else ''}>{content}</g>"


def translate(x, y):
    return f"translate({n(x)},{n(y)})"


def rrect_d(x, y, w, h, r):
    """Rounded rectangle as path data (so it can be combined into one path)."""
    r = min(r, w / 2, h / 2)
    return (f"M{n(x + r)},{n(y)}H{n(x + w - r)}Q{n(x + w)},{n(y)} {n(x + w)},{n(y + r)}"
            f"V{n(y + h - r)}Q{n(x + w)},{n(y + h)} {n(x + w - r)},{n(y + h)}"
            f"H{n(x + r)}Q{n(x)},{n(y + h)} {n(x)},{n(y + h - r)}"
            f"V{n(y + r)}Q{n(x)},{n(y)} {n(x + r)},{n(y)}Z")


def rrect_c(x, y, w, h, r):
    """Rounded rectangle with circular (cubic) corners."""
    r = min(r, w / 2, h / 2)
    k = r * 0.4477
    return (f"M{n(x + r)},{n(y)}H{n(x + w - r)}C{n(x + w - k)},{n(y)} {n(x + w)},{n(y + k)} {n(x + w)},{n(y + r)}"
            f"V{n(y + h - r)}C{n(x + w)},{n(y + h - k)} {n(x + w - k)},{n(y + h)} {n(x + w - r)},{n(y + h)}"
            f"H{n(x + r)}C{n(x + k)},{n(y + h)} {n(x)},{n(y + h - k)} {n(x)},{n(y + h - r)}"
            f"V{n(y + r)}C{n(x)},{n(y + k)} {n(x + k)},{n(y)} {n(x + r)},{n(y)}Z")


def poly_d(pts, close=True):
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts)
    return d + ("Z" if close else "")


def star_d(cx, cy, r_out, r_in, points, rot=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def sparkle_d(cx, cy, R, w=None):
    """Concave four-point twinkle."""
    w = R * 0.18 if w is None else w
    return (f"M{n(cx)},{n(cy - R)}Q{n(cx + w)},{n(cy - w)} {n(cx + R)},{n(cy)}"
            f"Q{n(cx + w)},{n(cy + w)} {n(cx)},{n(cy + R)}Q{n(cx - w)},{n(cy + w)} {n(cx - R)},{n(cy)}"
            f"Q{n(cx - w)},{n(cy - w)} {n(cx)},{n(cy - R)}Z")


def circle_d(cx, cy, r):
    return (f"M{n(cx - r)},{n(cy)}A{n(r)},{n(r)} 0 1,0 {n(cx + r)},{n(cy)}"
            f"A{n(r)},{n(r)} 0 1,0 {n(cx - r)},{n(cy)}Z")


# --------------------------------------------------------------------------- document

class Doc:
    """One SVG sheet: shared gradients in <defs> plus sprites laid out on a grid."""

    def __init__(self, title, sheet_width=1000, gap=12):
        self.title = title
        self.defs = {}
        self.sprites = []
        self.sheet_width = sheet_width
        self.gap = gap

    # gradients ---------------------------------------------------------
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=n(off), stop_color=col,
                          stop_opacity=None if op is None else n(op)))
        return "".join(out)

    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False, transform=None):
        if gid not in self.defs:
            a = attrs(id=gid, x1=n(x1), y1=n(y1), x2=n(x2), y2=n(y2),
                      gradientUnits="userSpaceOnUse" if user else None,
                      gradientTransform=transform)
            self.defs[gid] = f"<linearGradient {a}>{self._stops(stops)}</linearGradient>"
        return f"url(#{gid})"

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False, transform=None):
        if gid not in self.defs:
            a = attrs(id=gid, cx=n(cx), cy=n(cy), r=n(r),
                      fx=None if fx is None else n(fx), fy=None if fy is None else n(fy),
                      gradientUnits="userSpaceOnUse" if user else None,
                      gradientTransform=transform)
            self.defs[gid] = f"<radialGradient {a}>{self._stops(stops)}</radialGradient>"
        return f"url(#{gid})"

    # sprites -----------------------------------------------------------
    def sprite(self, sid, w, h, content):
        if isinstance(content, (list, tuple)):
            content = "".join(content)
        self.sprites.append((sid, w, h, content))

    def render(self):
        x = y = self.gap
        row_h = 0
        placed = []
        maxw = 0
        for sid, w, h, content in self.sprites:
            if x + w + self.gap > self.sheet_width and x > self.gap:
                x = self.gap
                y += row_h + self.gap
                row_h = 0
            # The frame rect (fill none, no stroke) gives the sprite its exact
            # bounds in QSvgRenderer::boundsOnElement().
            frame = rect(0, 0, w, h, fill="none", stroke="none")
            placed.append(f'<g id="{sid}" transform="{translate(x, y)}">{frame}{content}</g>')
            x += w + self.gap
            row_h = max(row_h, h)
            maxw = max(maxw, x)
        total_h = y + row_h + self.gap
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{maxw}" height="{total_h}" viewBox="0 0 {maxw} {total_h}">\n'
                f"<title>{self.title}</title>\n")
        defs = "<defs>\n" + "\n".join(self.defs.values()) + "\n</defs>\n"
        return head + defs + "\n".join(placed) + "\n</svg>\n"

    def save(self, filename):
        with open(filename, "w", encoding="utf-8") as f:
            f.write(self.render())


# --------------------------------------------------------------------------- lettering

class Font:
    def __init__(self, filename):
        self.tt = TTFont(os.path.join(FONT_DIR, filename))
        self.glyphs = self.tt.getGlyphSet()
        self.cmap = self.tt.getBestCmap()
        self.upm = self.tt["head"].unitsPerEm
        self.hmtx = self.tt["hmtx"]
        os2 = self.tt["OS/2"]
        self.cap = getattr(os2, "sCapHeight", 0) or self.upm * 0.7
        self.kern = {}
        if "kern" in self.tt:
            for t in self.tt["kern"].kernTables:
                self.kern.update(t.kernTable)

    def _gname(self, ch):
        return self.cmap.get(ord(ch)) or ".notdef"

    def advance(self, text, size, spacing=0.0):
        s = size / self.upm
        w = 0.0
        names = [self._gname(c) for c in text]
        for i, gn in enumerate(names):
            w += self.hmtx[gn][0] * s
            if i + 1 < len(names):
                w += self.kern.get((gn, names[i + 1]), 0) * s + spacing
        return w

    def cap_height(self, size):
        return self.cap * size / self.upm

    def d(self, text, size, x, y, anchor="middle", spacing=0.0, sx=1.0):
        """Path data for text with its baseline at y."""
        s = size / self.upm
        w = self.advance(text, size, spacing) * sx
        if anchor == "middle":
            x -= w / 2
        elif anchor == "end":
            x -= w
        pen = SVGPathPen(self.glyphs, ntos=n1)
        names = [self._gname(c) for c in text]
        cx = x
        for i, gn in enumerate(names):
            tp = TransformPen(pen, (s * sx, 0, 0, -s, cx, y))
            self.glyphs[gn].draw(tp)
            cx += self.hmtx[gn][0] * s * sx
            if i + 1 < len(names):
                cx += (self.kern.get((gn, names[i + 1]), 0) * s + spacing) * sx
        return pen.getCommands()

    def fit(self, text, size, maxw, spacing=0.0):
        w = self.advance(text, size, spacing)
        return size if w <= maxw else size * maxw / w


_fonts = {}


def font(name):
    files = {
        "sans": "LiberationSans-Bold.ttf",
        "sansreg": "LiberationSans-Regular.ttf",
        "serif": "LiberationSerif-Bold.ttf",
        "comic": "ComicNeue-Bold.otf",
        "fat": "LeagueSpartan-Black.otf",
    }
    if name not in _fonts:
        _fonts[name] = Font(files[name])
    return _fonts[name]


def lettering(text, fnt, size, cx, cy, fill, outline=None, outline_w=0.0, shadow=None,
              shadow_dx=1.0, shadow_dy=1.5, spacing=0.0, maxw=None, anchor="middle",
              rim=None, rim_w=0.0, sx=1.0, shadow_opacity=None):
    """Text whose cap height is centred on cy, with optional shadow, outline and rim."""
    f = font(fnt) if isinstance(fnt, str) else fnt
    if maxw:
        size = f.fit(text, size, maxw / sx, spacing)
    base = cy + f.cap_height(size) / 2
    d = f.d(text, size, cx, base, anchor=anchor, spacing=spacing, sx=sx)
    out = []
    ow = max(outline_w, rim_w)
    if shadow:
        out.append(path(d, fill=shadow, stroke=shadow if ow else None,
                        stroke_width=n(ow + (0.6 if rim else 0)) if ow else None,
                        stroke_linejoin="round" if ow else None,
                        opacity=shadow_opacity, transform=translate(shadow_dx, shadow_dy)))
    if outline and outline_w:
        out.append(path(d, fill=outline, stroke=outline, stroke_width=n(outline_w),
                        stroke_linejoin="round"))
    if rim and rim_w:
        out.append(path(d, fill=rim, stroke=rim, stroke_width=n(rim_w), stroke_linejoin="round"))
    out.append(path(d, fill=fill))
    return "".join(out)
