"""Plane geometry for the sheets: shapes as point lists and clipping by a half-plane.

QSvgRenderer draws no clip paths, so a picture that must be cut along a line
(the card back peeling off a card) is cut here, shape by shape, before it is
written out.
"""
import math


def rounded_rect_pts(x, y, w, h, r, steps=6):
    """Outline of a rounded rectangle, clockwise from the top-left corner's arc."""
    r = min(r, w / 2, h / 2)
    pts = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)]
    for cx, cy, a0 in corners:
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def circle_pts(cx, cy, r, steps=40):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def star_pts(cx, cy, r_out, r_in, points, rot=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def clip_half(pts, a, b, c):
    """The part of polygon pts where a*x + b*y + c >= 0 (Sutherland-Hodgman, one edge)."""
    out = []
    n = len(pts)
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        fp = a * p[0] + b * p[1] + c
        fq = a * q[0] + b * q[1] + c
        if fp >= 0:
            out.append(p)
        if (fp >= 0) != (fq >= 0):
            t = fp / (fp - fq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out if len(out) >= 3 else []


def clip_box(pts, x0, y0, x1, y1):
    for a, b, c in ((1, 0, -x0), (-1, 0, x1), (0, 1, -y0), (0, -1, y1)):
        pts = clip_half(pts, a, b, c)
        if not pts:
            break
    return pts


def reflect(pts, a, b, c):
    """Mirror image of the points in the line a*x + b*y + c = 0."""
    k = a * a + b * b
    out = []
    for x, y in pts:
        d = (a * x + b * y + c) / k
        out.append((x - 2 * a * d, y - 2 * b * d))
    return out


def transform(pts, dx=0.0, dy=0.0, s=1.0, rot=0.0, cx=0.0, cy=0.0):
    """Scale by s and turn by rot degrees about (cx, cy), then move by (dx, dy)."""
    ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for x, y in pts:
        x, y = (x - cx) * s, (y - cy) * s
        out.append((cx + x * ca - y * sa + dx, cy + x * sa + y * ca + dy))
    return out
