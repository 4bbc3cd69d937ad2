"""Reel cell panels: plain gold cells for the three rows, and the wild cell frames."""
from art_common import GOLD_INK, gold_frame, materials
from svglib import circle, lighten, n, path, poly, rect, rrect_c, sparkle_d, star_d

S = 125.0


def gold_cell(doc, sid, row):
    out = [rect(0, 0, S, S, fill=doc.lin("cell_gold", [(0, "#ffe9a0"), (0.3, "#e8b446"), (0.55, "#c48a26"),
                                                       (0.8, "#e2ad44"), (1, "#9a6412")], 0, 0, 1, 1))]
    # brushed metal grain
    grain = []
    for i in range(2, 124, 3):
        grain.append(f"M1,{i}H124")
    out.append(path("".join(grain), stroke="#fff6d0", stroke_width="0.6", stroke_opacity="0.18"))
    # edge bevels; the top cell carries the upper rim and the bottom cell the lower rim
    out.append(rect(0, 0, 2, S, fill="#fff2b8", opacity="0.8"))
    out.append(rect(S - 2, 0, 2, S, fill="#6a3e06", opacity="0.8"))
    if row == "top":
        out.append(rect(0, 0, S, 3, fill="#fff6c8"))
        out.append(rect(0, 3, S, 1, fill="#a86a12", opacity="0.6"))
    if row == "bottom":
        out.append(rect(0, S - 3, S, 3, fill="#5a3406"))
        out.append(rect(0, S - 4, S, 1, fill="#ffe8a0", opacity="0.6"))
    if row == "middle":
        out.append(rect(2, 0, S - 4, 1, fill="#ffe8a0", opacity="0.5"))
        out.append(rect(2, S - 1, S - 4, 1, fill="#6a3e06", opacity="0.5"))
    # recessed plate
    top = 9 if row != "top" else 12
    bot = S - 9 if row != "bottom" else S - 12
    out.append(path(rrect_c(9, top, S - 18, bot - top, 7), fill="url(#bezel_in)"))
    out.append(path(rrect_c(11, top + 2, S - 22, bot - top - 4, 5.5),
                    fill=doc.lin("cell_plate", [(0, "#c98e2a"), (0.35, "#e9b64c"), (0.7, "#f6d27a"),
                                                (1, "#d9a23c")], 0, 0, 0.4, 1)))
    out.append(path(rrect_c(11, top + 2, S - 22, 10, 5.5), fill="#6a3e06", opacity="0.22"))
    out.append(path(f"M20,{n(bot - 16)} Q30,{n(top + 30)} 70,{n(top + 14)} Q40,{n(top + 26)} 26,{n(bot - 12)}Z",
                    fill="#ffffff", opacity="0.18"))
    doc.sprite(sid, S, S, out)


def wild_frame(doc, sid, glowing):
    out = []
    if glowing:
        # a warm glow round the inside of the frame, kept off the wild's medallion and banner
        hot = [(0, "#fff8d8", 0.85), (0.4, "#ffe860", 0.45), (1, "#ff9a00", 0)]
        bands = [
            ([(11, 11), (114, 11), (90, 35), (35, 35)], doc.lin("glow_t", hot, 0, 0, 0, 1)),
            ([(11, 114), (114, 114), (90, 90), (35, 90)], doc.lin("glow_b", hot, 0, 1, 0, 0)),
            ([(11, 11), (11, 114), (35, 90), (35, 35)], doc.lin("glow_l", hot, 0, 0, 1, 0)),
            ([(114, 11), (114, 114), (90, 90), (90, 35)], doc.lin("glow_r", hot, 1, 0, 0, 0)),
        ]
        for pts, fill in bands:
            out.append(poly(pts, fill=fill))
        bezel = doc.lin("bezel_hot", [(0, "#ffffff"), (0.3, "#fff07a"), (0.65, "#ffb82a"), (1, "#c86a00")])
        inner = "#ff5cf0"
    else:
        bezel = "url(#bezel)"
        inner = "#7a1fd6"
    out.append(path(gold_frame(0.5, 0.5, S - 1, S - 1, 12, 11), fill="#0a0418", fill_rule="evenodd"))
    out.append(path(gold_frame(1.5, 1.5, S - 3, S - 3, 11, 9), fill=bezel, fill_rule="evenodd"))
    out.append(path(gold_frame(4, 4, S - 8, S - 8, 8.5, 1.2), fill="#fff6c8", fill_rule="evenodd", opacity="0.7"))
    out.append(path(gold_frame(9.5, 9.5, S - 19, S - 19, 3, 2), fill=inner, fill_rule="evenodd"))
    for x, y in ((6.5, 6.5), (S - 6.5, 6.5), (6.5, S - 6.5), (S - 6.5, S - 6.5)):
        out.append(path(f"M{n(x)},{n(y - 6)} L{n(x + 6)},{n(y)} L{n(x)},{n(y + 6)} L{n(x - 6)},{n(y)}Z",
                        fill=doc.rad("frame_gem", [(0, "#ffd0f8"), (0.45, "#e020c0"), (1, "#5a0050")], 0.4, 0.35, 0.7),
                        stroke=GOLD_INK, stroke_width="1"))
    for x, y in ((S / 2, 5.5), (S / 2, S - 5.5), (5.5, S / 2), (S - 5.5, S / 2)):
        out.append(path(star_d(x, y, 4.5, 1.8, 4), fill="#fff6c8", stroke=GOLD_INK, stroke_width="0.6"))
    if glowing:
        for x, y, r in ((7, 7, 6.5), (S - 7, S - 7, 6.5), (S - 7, 7, 5), (7, S - 7, 5)):
            out.append(circle(x, y, r * 0.6, fill="#ffffff", opacity="0.5"))
            out.append(path(sparkle_d(x, y, r), fill="#ffffff"))
    doc.sprite(sid, S, S, out)


def build(doc):
    materials(doc)
    gold_cell(doc, "ImageList2_19", "top")
    gold_cell(doc, "ImageList2_20", "middle")
    gold_cell(doc, "ImageList2_21", "bottom")
    wild_frame(doc, "ImageList2_1", False)
    wild_frame(doc, "ImageList2_2", True)
