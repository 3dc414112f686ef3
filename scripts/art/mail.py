"""The mail screens' pictures (atlas Mail): envelopes closed and open, the row's state stamps (read,
claimed, sent), the attachment and red-point marks, tabs, the row and input backgrounds, the amount
buttons and the empty-mailbox picture."""
import palette as P
from raster import (Canvas, bounds, circle, ellipse, inset, polygon, radial_paint, ring, rounded_rect, segment,
                    vertical_paint)


def envelope(opened):
    w, h = 150, 130
    c = Canvas(w, h)
    c.shape(ellipse(75, 118, 60, 9), (10, 104, 140, 130), P.SHADOW, soft=5)
    body = rounded_rect(12, 46, w - 12, 116, 8)
    if opened:
        flap = [(12, 50), (75, 6), (w - 12, 50)]
        c.shape(polygon(flap), bounds(flap, 2), vertical_paint(6, 50, P.PAPER_DARK, P.GOLD_DARK))
        letter = rounded_rect(28, 22, w - 28, 100, 4)
        c.shape(letter, (0, 0, w, h), vertical_paint(22, 100, P.WHITE, P.PAPER))
        for y in (38, 50, 62):
            c.shape(segment(42, y, w - 42, y, 3), (36, y - 3, w - 36, y + 3), P.BROWN[:3] + (0.45,))
    c.shape(body, (0, 0, w, h), vertical_paint(46, 116, P.PAPER, P.PAPER_DARK))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD_DARK)
    fold = [(12, 50), (75, 92), (w - 12, 50)] if opened else [(12, 48), (75, 90), (w - 12, 48)]
    for a, b in ((fold[0], fold[1]), (fold[1], fold[2])):
        c.shape(segment(a[0], a[1], b[0], b[1], 3), bounds([a, b], 3), P.GOLD_DARK)
    if not opened:
        c.shape(circle(75, 86, 15), (56, 67, 94, 105), radial_paint(70, 80, 20, P.RED_LIGHT, P.RED_DARK))
        c.shape(ring(circle(75, 86, 15), 2), (56, 67, 94, 105), P.GOLD)
    c.noise(0.012, seed=31 if opened else 32, box=(12, 46, w - 12, 116))
    return c


def stamp(rim, fill, glyph):
    s = 96
    c = Canvas(s, s)
    m = s / 2
    seal = circle(m, m, 42)
    c.shape(inset(seal, 4), (0, 0, s, s), fill[:3] + (0.9,))
    c.shape(ring(seal, 5), (0, 0, s, s), rim)
    c.shape(ring(inset(seal, 9), 1.5), (0, 0, s, s), rim[:3] + (0.7,))
    glyph(c)
    return c


def check_glyph(c):
    check = polygon([(26, 50), (38, 40), (45, 50), (68, 27), (79, 38), (45, 72)])
    c.shape(check, (20, 22, 84, 76), P.WHITE)


def gift_glyph(c):
    c.shape(rounded_rect(28, 44, 68, 72, 3), (24, 40, 72, 76), P.WHITE)
    c.shape(rounded_rect(24, 34, 72, 46, 3), (20, 30, 76, 50), P.WHITE)
    c.shape(rounded_rect(44, 34, 52, 72, 1), (40, 30, 56, 76), P.JADE_DARK)
    for cx in (40, 56):
        c.shape(ring(ellipse(cx, 28, 8, 6), 3), (cx - 11, 19, cx + 11, 37), P.WHITE)


def plane_glyph(c):
    wing = [(22, 50), (76, 26), (56, 74), (48, 56)]
    c.shape(polygon(wing), bounds(wing, 2), P.WHITE)
    c.shape(segment(48, 56, 76, 26, 3), (44, 22, 80, 60), P.AZURE_DARK)


def gift_mark():
    s = 64
    c = Canvas(s, s)
    c.shape(ellipse(32, 58, 22, 4), (6, 50, 58, 64), P.SHADOW, soft=3)
    c.shape(rounded_rect(10, 26, 54, 56, 4), (6, 22, 58, 60), vertical_paint(26, 56, P.RED_LIGHT, P.RED_DARK))
    c.shape(rounded_rect(6, 18, 58, 30, 4), (2, 14, 62, 34), vertical_paint(18, 30, P.RED_LIGHT, P.RED))
    c.shape(rounded_rect(28, 18, 36, 56, 1), (24, 14, 40, 60), P.GOLD_LIGHT)
    for cx in (24, 40):
        c.shape(ring(ellipse(cx, 13, 8, 6), 3.5), (cx - 12, 3, cx + 12, 23), P.GOLD_LIGHT)
    return c


def red_dot():
    s = 40
    c = Canvas(s, s)
    dot = circle(20, 20, 15)
    c.shape(dot, (0, 0, s, s), radial_paint(16, 15, 20, P.RED_LIGHT, P.RED))
    c.shape(ring(dot, 3), (0, 0, s, s), P.WHITE)
    return c


def tab(on):
    w, h = 240, 100
    c = Canvas(w, h)
    body = rounded_rect(4, 4, w - 4, h + 20, 26)
    top, bottom = (P.RED_LIGHT, P.RED) if on else (P.INK_LIGHT, P.INK)
    c.shape(body, (0, 0, w, h), vertical_paint(4, h, top, bottom))
    c.shape(ring(body, 4), (0, 0, w, h), P.GOLD if on else P.GOLD_DARK)
    if on:
        c.shape(rounded_rect(20, 12, w - 20, 30, 8), (0, 0, w, h), P.WHITE[:3] + (0.16,))
    return c, (40, 40, 40, 12)


def row_bg():
    w, h = 200, 160
    c = Canvas(w, h)
    c.shape(rounded_rect(4, 8, w - 4, h - 2, 20), (0, 0, w, h), P.SHADOW[:3] + (0.3,), soft=4)
    body = rounded_rect(3, 3, w - 3, h - 7, 18)
    c.shape(body, (0, 0, w, h), vertical_paint(3, h - 7, P.WHITE[:3] + (0.55,), P.PAPER_DARK[:3] + (0.7,)))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD_DARK)
    c.shape(ring(inset(body, 7), 1.5), (0, 0, w, h), P.GOLD[:3] + (0.6,))
    return c, (48, 48, 48, 48)


def input_bg():
    w, h = 160, 90
    c = Canvas(w, h)
    body = rounded_rect(3, 3, w - 3, h - 3, 16)
    c.shape(body, (0, 0, w, h), vertical_paint(3, h - 3, P.PAPER_DARK[:3] + (0.55,), P.WHITE[:3] + (0.6,)))
    c.shape(ring(body, 3), (0, 0, w, h), P.BROWN[:3] + (0.75,))
    c.shape(ring(inset(body, 4), 1.5), (0, 0, w, h), P.SHADOW[:3] + (0.2,))
    return c, (30, 30, 30, 30)


def amount_button(plus):
    s = 84
    c = Canvas(s, s)
    c.shape(circle(42, 45, 38), (0, 0, s, s), P.SHADOW, soft=4)
    disc = circle(42, 41, 36)
    c.shape(disc, (0, 0, s, s), radial_paint(34, 30, 50, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(ring(disc, 4), (0, 0, s, s), P.PAPER)
    c.shape(segment(26, 41, 58, 41, 9), (20, 34, 64, 48), P.BROWN)
    if plus:
        c.shape(segment(42, 25, 42, 57, 9), (35, 20, 49, 62), P.BROWN)
    return c


def empty_box():
    w, h = 260, 200
    c = Canvas(w, h)
    c.shape(ellipse(130, 186, 100, 12), (20, 170, 240, 200), P.SHADOW[:3] + (0.25,), soft=6)
    tray = [(30, 96), (230, 96), (210, 176), (50, 176)]
    c.shape(polygon(tray), bounds(tray, 2), vertical_paint(96, 176, P.PAPER_DARK, P.GOLD_DARK))
    c.shape(ring(polygon(tray), 3), bounds(tray, 4), P.BROWN[:3] + (0.6,))
    back = [(50, 60), (210, 60), (230, 96), (30, 96)]
    c.shape(polygon(back), bounds(back, 2), P.BROWN[:3] + (0.35,))
    c.shape(segment(80, 130, 180, 130, 6), (74, 124, 186, 136), P.BROWN[:3] + (0.45,))
    for x, y, r in ((70, 34, 6), (196, 26, 4), (224, 52, 5)):
        c.shape(circle(x, y, r), (x - r - 1, y - r - 1, x + r + 1, y + r + 1), P.GOLD_LIGHT[:3] + (0.7,))
    return c


def draw(atlas):
    atlas.add("envelope_closed", envelope(False))
    atlas.add("envelope_open", envelope(True))
    atlas.add("status_read", stamp(P.STEEL_LIGHT, P.STEEL_DARK, check_glyph))
    atlas.add("status_claimed", stamp(P.JADE_LIGHT, P.JADE_DARK, gift_glyph))
    atlas.add("status_sent", stamp(P.AZURE_LIGHT, P.AZURE_DARK, plane_glyph))
    atlas.add("gift_mark", gift_mark())
    atlas.add("red_dot", red_dot())
    atlas.add("tab_on", *tab(True))
    atlas.add("tab_off", *tab(False))
    atlas.add("row_bg", *row_bg())
    atlas.add("input_bg", *input_bg())
    atlas.add("btn_plus", amount_button(True))
    atlas.add("btn_minus", amount_button(False))
    atlas.add("empty_box", empty_box())
