"""Payline number markers: 1..25 in each line's colour, 26..50 the same numbers greyed out."""
from art_common import materials
from svglib import darken, lettering, lighten, luminance, path, rrect_c

LINE_COLOURS = ["#00FFFF", "#00FF00", "#FFC0C0", "#C000C0", "#0000FF", "#C04000", "#FF0000", "#C0C0FF",
                "#0000C0", "#FFE0C0", "#FF00FF", "#008080", "#C0C000", "#FFC0FF", "#804040", "#800000",
                "#00C0C0", "#FF8000", "#FFFF00", "#C000C0", "#C000C0", "#C000C0", "#C000C0", "#C000C0",
                "#C000C0"]
W, H = 52, 27


def marker(doc, number, colour, active):
    key = colour.lstrip("#").lower() if active else "off"
    if active:
        face = doc.lin(f"mk_{key}", [(0, lighten(colour, 0.55)), (0.45, colour), (1, darken(colour, 0.4))])
        bezel = "url(#bezel)"
    else:
        face = doc.lin("mk_off", [(0, "#9a9aa6"), (0.45, "#6c6c78"), (1, "#3e3e48")])
        bezel = doc.lin("mk_off_bezel", [(0, "#d8d8e0"), (0.5, "#8a8a96"), (1, "#44444e")])
    dark = active and luminance(colour) > 0.5
    txt = "#14101e" if dark else "#ffffff"
    outline = None if dark else darken(colour if active else "#55555f", 0.7)
    out = [path(rrect_c(0.5, 0.5, W - 1, H - 1, 8), fill="#0a0418"),
           path(rrect_c(1.5, 1.5, W - 3, H - 3, 7), fill=bezel),
           path(rrect_c(3.5, 3.5, W - 7, H - 7, 5), fill=face),
           path(rrect_c(5, 4.5, W - 10, (H - 7) * 0.45, 4), fill="url(#gloss)", opacity="0.8")]
    if dark:
        out.append(lettering(str(number), "fat", 17, W / 2 + 0.6, H / 2 + 1.2, "#ffffff", spacing=0.5))
    out.append(lettering(str(number), "fat", 17, W / 2, H / 2 + 0.6, txt, outline=outline,
                         outline_w=2.8 if outline else 0, spacing=0.5))
    return out


def build(doc):
    materials(doc)
    for i, colour in enumerate(LINE_COLOURS, start=1):
        doc.sprite(f"linepics_{i}", W, H, marker(doc, i, colour, True))
    for i, colour in enumerate(LINE_COLOURS, start=1):
        doc.sprite(f"linepics_{i + 25}", W, H, marker(doc, i, colour, False))
