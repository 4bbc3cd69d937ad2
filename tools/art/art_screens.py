"""Screens: the slide-out menu with its four buttons, the pay-table window, the about
window, and the program's icon (also written on its own as assets/icons/zandor-slots.svg).

The pay-table picture carries the symbols, the headings and the wording; every pay
figure is drawn over it by the game from its own tables, into the dark read-out plates
listed in PAYTABLE_PLATES (the catalogue in assets/art/README.md gives the same places).
"""
import art_anim
import art_symbols
from art_common import GOLD_INK, button, display_box, gold_caption, gold_frame, materials
from svglib import (circle, darken, g, lettering, lighten, n, path, rect, rrect_c, sparkle_d, star_d,
                    translate)


class Capture:
    """Stands in for a sheet: gradients go to the real sheet, sprites are kept to be reused."""

    def __init__(self, doc):
        self.doc = doc
        self.sprites = {}

    def lin(self, *a, **k):
        return self.doc.lin(*a, **k)

    def rad(self, *a, **k):
        return self.doc.rad(*a, **k)

    def sprite(self, sid, w, h, content):
        if isinstance(content, (list, tuple)):
            content = "".join(content)
        self.sprites[sid] = content


def placed(content, x, y, size, natural=125.0):
    return g(content, transform=f"translate({n(x)},{n(y)}) scale({n(size / natural)})")


# --------------------------------------------------------------------------- menu

MENU_W, MENU_H = round(1815 * 800 / 12300), round(2655 / 15)      # menupic: 118 x 177
MENU_BUTTONS = [("about", 8, 8, ["ABOUT"]), ("mnuviewpaytable", 8, 48, ["PAYTABLE"]),
                ("viewpaylines", 8, 88, ["VIEW", "PAYLINES"]), ("xit", 8, 128, ["EXIT"])]
MB_W, MB_H = 104, 34                                                # 1560 x 510 twips


def menu(doc):
    w, h = MENU_W, MENU_H
    out = [rect(0, 0, w, h, fill=doc.lin("menu_bg", [(0, "#2b1870"), (0.5, "#180c4a"), (1, "#0b0528")])),
           path(gold_frame(0, 0, w, h, 5, 3), fill="url(#bezel)", fill_rule="evenodd"),
           path(gold_frame(3, 3, w - 6, h - 6, 3, 1), fill="#05020f", fill_rule="evenodd", opacity="0.6")]
    for sid, x, y, _words in MENU_BUTTONS:
        out.append(path(rrect_c(x - 1, y - 1, MB_W + 2, MB_H + 2, 9), fill="#05020f", opacity="0.7"))
    out.append(path(star_d(w / 2, 169.5, 5, 2, 4), fill="url(#bezel)", stroke=GOLD_INK, stroke_width="0.8"))
    for sx in (-1, 1):
        out.append(rect(w / 2 + sx * 12 - (30 if sx < 0 else 0), 169, 30, 1, fill="#c89a3a", opacity="0.8"))
    doc.sprite("menupic", w, h, out)
    for sid, _x, _y, words in MENU_BUTTONS:
        key = "exit" if sid == "xit" else "menu"
        if len(words) == 1:
            lines = [(words[0], "fat", 15)]
        else:
            lines = [(words[0], "fat", 9.5), (words[1], "fat", 12.5)]
        doc.sprite(sid, MB_W, MB_H, button(doc, key, MB_W, MB_H, lines, r=8, gloss_h=0.42))


# --------------------------------------------------------------------------- pay table

PT_W, PT_H = 498, 500
# Order of the line symbols on the pay table, best first, and their boxes.
PT_ORDER = [8, 4, 10, 7, 2, 9, 5, 3, 6, 1]
BOX_W, BOX_H, BOX_X0, BOX_GAP = 92, 112, 11, 5
ROW_Y = [50, 167]
CLOSE = (408, 304, 77, 51)                     # btnunloadpays: 6120,4560 1155x765 twips


def pt_boxes():
    """(symbol, box x, box y) of the ten line symbols."""
    out = []
    for i, sym in enumerate(PT_ORDER):
        row, col = divmod(i, 5)
        out.append((sym, BOX_X0 + col * (BOX_W + BOX_GAP), ROW_Y[row]))
    return out


def pt_plates():
    """Read-out plates the game writes pay figures into: (name, x, y, w, h, lines)."""
    plates = []
    for sym, x, y in pt_boxes():
        plates.append((f"symbol_{sym}", x + 6, y + 58, BOX_W - 12, 48, 4 if sym == 3 else 3))
    plates.append(("scatter", 92, 309, 96, 60, 4))
    plates.append(("freegames", 212, 309, 179, 60, 3))
    return plates


PAYTABLE_PLATES = pt_plates()


def panel_box(doc, x, y, w, h, title=None):
    out = [path(rrect_c(x, y, w, h, 8), fill="#05020f", opacity="0.55", transform=translate(1.5, 2)),
           path(rrect_c(x, y, w, h, 8), fill=doc.lin("pt_box", [(0, "#3a1e8a"), (0.6, "#201058"), (1, "#120838")])),
           path(gold_frame(x, y, w, h, 8, 1.6), fill="url(#bezel)", fill_rule="evenodd"),
           path(rrect_c(x + 2, y + 2, w - 4, h * 0.3, 6), fill="url(#gloss)", opacity="0.12")]
    if title:
        out.append(gold_caption(title, x + w / 2, y + 11, 11, maxw=w - 14, spacing=1.0))
    return out


def small_text(text, cx, cy, size=8.2, colour="#f4e8ff", maxw=None, fnt="sans"):
    return lettering(text, fnt, size, cx, cy, colour, outline="#12062e", outline_w=1.4, maxw=maxw, spacing=0.4)


def pay_table(doc, syms, anim):
    w, h = PT_W, PT_H
    out = [rect(0, 0, w, h, fill=doc.rad("pt_bg", [(0, "#3a1a80"), (0.6, "#1c0c50"), (1, "#0a0424")], 0.5, 0.3, 0.8)),
           path(gold_frame(0, 0, w, h, 10, 6), fill="url(#bezel)", fill_rule="evenodd"),
           path(gold_frame(6, 6, w - 12, h - 12, 5, 1.2), fill="#05020f", fill_rule="evenodd", opacity="0.6")]
    for x, y in ((8, 8), (w - 8, 8), (8, h - 8), (w - 8, h - 8)):
        out.append(path(star_d(x, y, 7, 2.6, 4), fill="url(#bezel)", stroke=GOLD_INK, stroke_width="0.9"))
    out.append(gold_caption("ZANDOR PAYTABLE", w / 2, 27, 24, maxw=360, spacing=2.0))
    for sx in (-1, 1):
        out.append(path(star_d(w / 2 + sx * 196, 27, 7, 2.6, 4), fill="url(#bezel)", stroke=GOLD_INK,
                        stroke_width="0.8"))
    plates = {p[0]: p for p in PAYTABLE_PLATES}
    # the ten line symbols
    for sym, x, y in pt_boxes():
        out += panel_box(doc, x, y, BOX_W, BOX_H)
        out.append(placed(syms[f"symbol_{sym}"], x + (BOX_W - 54) / 2, y + 3, 54))
        _name, px, py, pw, ph, _lines = plates[f"symbol_{sym}"]
        out.append(display_box(px, py, pw, ph, 5))
    # scatter pays
    out += panel_box(doc, 11, 285, 184, 101, "SCATTER PAYS")
    out.append(placed(syms["scatter"], 15, 300, 74))
    _n, px, py, pw, ph, _l = plates["scatter"]
    out.append(display_box(px, py, pw, ph, 5))
    out.append(small_text("PAID ANYWHERE, TIMES THE TOTAL BET", 103, 377.5, 7.6, maxw=176))
    # free games
    out += panel_box(doc, 201, 285, 201, 101, "FREE GAMES")
    _n, px, py, pw, ph, _l = plates["freegames"]
    out.append(display_box(px, py, pw, ph, 5))
    out.append(small_text("FOR 3, 4 OR 5 SCATTERS", 301.5, 377.5, 7.6, maxw=186))
    # socket for the CLOSE button
    cx, cy, cw, ch = CLOSE
    out.append(path(rrect_c(cx - 4, cy - 4, cw + 8, ch + 8, 11), fill="url(#display_rim)"))
    out.append(path(rrect_c(cx - 2.5, cy - 2.5, cw + 5, ch + 5, 10), fill="#05020f"))
    out.append(path(star_d(cx + cw / 2, 292, 5, 2, 4), fill="url(#bezel)"))
    out.append(path(star_d(cx + cw / 2, 372, 5, 2, 4), fill="url(#bezel)"))
    # wild
    out += panel_box(doc, 11, 391, 226, 98, "WILD")
    out.append(placed(syms["wild"], 17, 406, 76))
    for i, line in enumerate(("SUBSTITUTES FOR", "ALL SYMBOLS,", "INCLUDING", "SCATTERS")):
        out.append(small_text(line, 165, 418 + i * 15, 9.5, colour="#fff0b0", maxw=136, fnt="fat"))
    # mystery jackpot
    out += panel_box(doc, 243, 391, 244, 98, "MYSTERY JACKPOT")
    for i in range(3):
        out.append(placed(syms["bell"], 254 + i * 31, 411, 38))
    out.append(small_text("3 BELLS ON REELS 1, 2, 3", 304, 458, 7.8, colour="#fff0b0", maxw=108, fnt="fat"))
    out.append(small_text("START THE JACKPOT", 304, 472, 7.8, maxw=108))
    out.append(rect(364.5, 404, 1, 76, fill="#c89a3a", opacity="0.6"))
    out.append(placed(anim["morphing_1"], 373, 411, 38))
    out.append(placed(anim["morphing_8"], 435, 411, 38))
    out.append(small_text("OR", 423.5, 430, 8.5, colour="#fff0b0", fnt="fat"))
    out.append(small_text("THE REEL 3 COIN SHOWS", 424, 458, 7.8, maxw=112))
    out.append(small_text("A BELL OR A THUMBS-DOWN", 424, 472, 7.8, maxw=112))
    doc.sprite("zandorpays", w, h, out)


# --------------------------------------------------------------------------- about window, blank faces

ABOUT_W, ABOUT_H = 382, 100            # the window's visible top part (1845 twips high, less the caption)


def about(doc):
    w, h = ABOUT_W, ABOUT_H
    paper = doc.lin("about_paper", [(0, "#fffaf0"), (0.6, "#f6ecd6"), (1, "#e8d8b4")], 0, 0, 0.3, 1)
    out = [rect(0, 0, w, h, fill=paper),
           path(gold_frame(0, 0, w, h, 4, 3), fill="url(#bezel)", fill_rule="evenodd")]
    # faint rosette behind the right-hand side
    out.append(path(star_d(330, 58, 38, 16, 12), fill="#e8d4a8", opacity="0.5"))
    out.append(circle(330, 58, 14, fill="#f2e2c0", opacity="0.8"))
    # name plate behind the title
    out.append(path(rrect_c(54, 7, 203, 38, 8), fill=doc.lin("about_plate", [(0, "#4a2aa0"), (1, "#1c0c50")])))
    out.append(path(gold_frame(54, 7, 203, 38, 8, 1.6), fill="url(#bezel)", fill_rule="evenodd"))
    out.append(gold_caption("ZANDOR SLOTS", 155.5, 26, 21, maxw=186, spacing=1.6))
    out.append(rect(10, 62, 362, 1, fill="#c89a3a", opacity="0.8"))
    out.append(rect(10, 63, 362, 1, fill="#fffdf6", opacity="0.8"))
    for x in (8, w - 8):
        out.append(path(star_d(x, 62.5, 4.5, 1.8, 4), fill="url(#bezel)"))
    doc.sprite("aboutzandor", w, h, out)


def blank_faces(doc):
    doc.sprite("btnunloadpays", 77, 51, button(doc, "menu", 77, 51, [], r=10))
    doc.sprite("cmdOK", 84, 23, button(doc, "menu", 84, 23, [], r=6, gloss_h=0.4))


# --------------------------------------------------------------------------- icon

def icon_art(doc, size):
    """The program's icon: a gold Z on a violet gem tile, drawn in a 256 box and scaled."""
    s = 256.0
    out = [path(rrect_c(4, 4, s - 8, s - 8, 52), fill="#0a0418"),
           path(rrect_c(10, 10, s - 20, s - 20, 46), fill="url(#bezel)"),
           path(rrect_c(24, 24, s - 48, s - 48, 34), fill=doc.rad("icon_gem", [(0, "#c890ff"), (0.45, "#6a22d0"),
                                                                            (1, "#1c0458")], 0.38, 0.3, 0.8)),
           path(rrect_c(30, 28, s - 60, (s - 56) * 0.45, 30), fill="url(#gloss)", opacity="0.55")]
    rays = []
    import math
    for i in range(12):
        a = math.radians(-90 + i * 30)
        rays.append(f"M128,132L{n(128 + 96 * math.cos(a - 0.1))},{n(132 + 96 * math.sin(a - 0.1))}"
                    f"L{n(128 + 96 * math.cos(a + 0.1))},{n(132 + 96 * math.sin(a + 0.1))}Z")
    out.append(path("".join(rays), fill=doc.rad("icon_rays", [(0, "#fff2b0", 0.6), (1, "#ffd040", 0)], 128, 132, 96,
                                                user=True)))
    out.append(lettering("Z", "fat", 190, 128, 136, "url(#gold_v)", outline="#2a0c02", outline_w=16,
                         shadow="#0a0418", shadow_dx=6, shadow_dy=8, shadow_opacity="0.6"))
    out.append(path(sparkle_d(196, 60, 26), fill="#ffffff"))
    out.append(path(sparkle_d(58, 196, 14), fill="#ffffff", opacity="0.85"))
    return g(out, transform=f"scale({n(size / s)})")


def icon_materials(doc):
    materials(doc)
    doc.lin("gold_v", [(0, "#fff3b8"), (0.3, "#f6c545"), (0.55, "#c2800f"), (0.7, "#e5aa38"), (1, "#8d560a")])


def build(doc):
    materials(doc)
    syms = Capture(doc)
    art_symbols.build(syms)
    anim = Capture(doc)
    art_anim.coin_faces(anim)
    menu(doc)
    pay_table(doc, syms.sprites, anim.sprites)
    blank_faces(doc)
    about(doc)
    doc.sprite("picIcon", 48, 48, icon_art(doc, 48))


def build_icon(doc):
    icon_materials(doc)
    doc.sprite("zandor-slots", 256, 256, icon_art(doc, 256))
