"""Shared cabinet materials: gold trims, recessed displays, glossy buttons."""
from svglib import (darken, el, ellipse, g, lettering, lighten, luminance, mix, n, path, rect,
                    rrect_c, translate)

GOLD_INK = "#2a1402"


def materials(doc):
    doc.lin("trim_h", [(0, "#5c3407"), (0.12, "#fff0b0"), (0.35, "#f2c24a"), (0.6, "#b87a16"),
                       (0.85, "#e2a93a"), (1, "#4a2804")])
    doc.lin("trim_v", [(0, "#5c3407"), (0.12, "#fff0b0"), (0.35, "#f2c24a"), (0.6, "#b87a16"),
                       (0.85, "#e2a93a"), (1, "#4a2804")], 0, 0, 1, 0)
    doc.lin("bezel", [(0, "#fff2b8"), (0.25, "#f0c04a"), (0.6, "#b37614"), (1, "#6a3e06")])
    doc.lin("bezel_in", [(0, "#5a3406"), (0.45, "#a8700f"), (1, "#ffe08a")])
    doc.lin("gold_txt", [(0, "#fffbe0"), (0.35, "#ffe07a"), (0.55, "#eab236"), (0.75, "#c98a1c"),
                         (1, "#ffd870")])
    doc.lin("gloss", [(0, "#ffffff", 0.75), (1, "#ffffff", 0.08)])
    doc.lin("inset", [(0, "#000000", 0.6), (0.35, "#000000", 0.12), (1, "#000000", 0)])
    doc.lin("display", [(0, "#030110"), (0.5, "#0c0630"), (1, "#160b44")])
    doc.lin("display_rim", [(0, "#1a0c02"), (0.5, "#7a4f10"), (1, "#ffe7a0")])


def gold_frame(x, y, w, h, r, width=3.0):
    """A bevelled gold ring as one even-odd path."""
    outer = rrect_c(x, y, w, h, r)
    inner = rrect_c(x + width, y + width, w - 2 * width, h - 2 * width, max(0.5, r - width))
    return outer + inner


def display_box(x, y, w, h, r=4):
    """A recessed dark read-out window with a thin gold rim."""
    return "".join([
        path(rrect_c(x, y, w, h, r), fill="url(#display_rim)"),
        path(rrect_c(x + 1.2, y + 1.2, w - 2.4, h - 2.4, r - 1), fill="url(#display)"),
        path(rrect_c(x + 1.2, y + 1.2, w - 2.4, (h - 2.4) * 0.45, r - 1), fill="url(#inset)"),
    ])


def gold_caption(text, cx, cy, size, maxw=None, fnt="fat", spacing=0.6):
    return lettering(text, fnt, size, cx, cy, "url(#gold_txt)", outline="#1a0a02", outline_w=3.0,
                     shadow="#000000", shadow_dx=1.2, shadow_dy=1.6, maxw=maxw, spacing=spacing,
                     shadow_opacity="0.6")


# --------------------------------------------------------------------------- buttons

SCHEMES = {
    "lines":   dict(base="#2f6bff"),
    "bet":     dict(base="#f3b51c", text="#3a1800", dark_text=True),
    "auto_on": dict(base="#22b14c"),
    "auto_off": dict(base="#d8223c"),
    "gamble":  dict(base="#a82ee0"),
    "options": dict(base="#6a7896"),
    "credit":  dict(base="#14868f"),
    "take":    dict(base="#ff8400"),
    "return":  dict(base="#4b25b8"),
    "exit":    dict(base="#e0203a"),
    "menu":    dict(base="#7a34e0"),
}


def face_grads(doc, key):
    sc = SCHEMES[key]
    base = sc["base"]
    up = doc.lin(f"face_{key}", [(0, lighten(base, 0.45)), (0.45, base), (1, darken(base, 0.45))])
    dn = doc.lin(f"face_{key}_dn", [(0, darken(base, 0.62)), (0.5, darken(base, 0.42)), (1, darken(base, 0.25))])
    return up, dn


def label_block(lines, cx, cy, colour, outline, pressed=False, shadow=True, maxw=None):
    """lines: list of (text, font, size). Stacked and centred on (cx, cy)."""
    from svglib import font
    gap = 2.0
    heights = [font(f).cap_height(s) for _, f, s in lines]
    total = sum(heights) + gap * (len(lines) - 1)
    y = cy - total / 2
    out = []
    for (text, f, s), h in zip(lines, heights):
        out.append(lettering(text, f, s, cx, y + h / 2, colour,
                             outline=outline, outline_w=2.6 if outline else 0,
                             shadow=("#000000" if shadow and not pressed else None), shadow_dx=0.8, shadow_dy=1.2,
                             shadow_opacity="0.45", maxw=maxw, spacing=0.3))
        y += h + gap
    return "".join(out)


def button(doc, key, w, h, lines, pressed=False, r=8.0, icon=None, label_cy=None, gloss_h=0.46):
    """A glossy raised button (or its pushed-in socket) filling 0..w, 0..h."""
    sc = SCHEMES[key]
    base = sc["base"]
    up, dn = face_grads(doc, key)
    dark_text = sc.get("dark_text", False)
    if dark_text:
        tcol, tout = sc["text"], None
    else:
        tcol, tout = "#ffffff", darken(base, 0.72)
    out = []
    out.append(path(rrect_c(0.5, 0.5, w - 1, h - 1, r), fill="#0a0418"))
    if not pressed:
        out.append(path(rrect_c(1.5, 1.5, w - 3, h - 3, r - 1), fill="url(#bezel)"))
        out.append(path(rrect_c(4, 4, w - 8, h - 8, r - 3), fill=up))
        out.append(path(rrect_c(5.5, 5, w - 11, (h - 8) * gloss_h, r - 4), fill="url(#gloss)"))
        out.append(ellipse(w / 2, h - 7, (w - 14) / 2, 3.2, fill=lighten(base, 0.5), opacity="0.35"))
        dy = 0.0
    else:
        out.append(path(rrect_c(1.5, 1.5, w - 3, h - 3, r - 1), fill="url(#bezel_in)"))
        out.append(path(rrect_c(3.5, 3.5, w - 7, h - 7, r - 3), fill=dn))
        out.append(path(rrect_c(3.5, 3.5, w - 7, (h - 7) * 0.5, r - 3), fill="url(#inset)"))
        out.append(path(f"M{n(8)},{n(h - 4.2)} H{n(w - 8)}", stroke=lighten(base, 0.3), stroke_width="1",
                        stroke_opacity="0.7"))
        tcol = mix(tcol, darken(base, 0.4), 0.35) if not dark_text else lighten(base, 0.15)
        tout = darken(base, 0.8)
        dy = 1.0
    if icon:
        out.append(g(icon(pressed), transform=translate(0, dy)))
    cy = (label_cy if label_cy is not None else h / 2) + dy
    out.append(label_block(lines, w / 2, cy, tcol, tout, pressed, shadow=not dark_text or pressed,
                           maxw=w - 12))
    if dark_text and not pressed:
        # engraved light edge under dark lettering
        pass
    return "".join(out)


def contrast_text(colour):
    return "#111018" if luminance(colour) > 0.55 else "#ffffff"
