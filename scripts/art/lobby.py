"""The Main atlas of the lobby: the top and bottom bars, the wallet pill, the feature buttons and their
red dot, the five tab icons with the selected tab's glow, the cloud, the carousel's arrows, progress
dots and the first-clear box."""
import math

import palette as P
from raster import (Canvas, bounds, circle, ellipse, inset, polygon, radial_paint, ring, rounded_rect, segment,
                    star_points, union, vertical_paint)

B = 120  # feature buttons
T = 128  # tab icons


def bar(w, h, top, bottom, seed):
    c = Canvas(w, h)
    body = rounded_rect(0, 0, w, h, 18)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, top, bottom))
    c.shape(ring(inset(body, 6), 3), (0, 0, w, h), P.GOLD)
    c.shape(ring(inset(body, 12), 1.5), (0, 0, w, h), P.GOLD_DARK)
    c.noise(0.02, seed=seed)
    return c


def pill():
    c = Canvas(220, 72)
    body = rounded_rect(2, 4, 218, 68, 32)
    c.shape(body, (0, 0, 220, 72), vertical_paint(4, 68, P.INK, P.INK_LIGHT))
    c.shape(ring(body, 2.5), (0, 0, 220, 72), P.GOLD_DARK)
    return c


def plus():
    c = Canvas(64, 64)
    c.shape(circle(32, 32, 28), (0, 0, 64, 64), radial_paint(26, 24, 36, P.JADE_LIGHT, P.JADE_DARK))
    c.shape(ring(circle(32, 32, 28), 2.5), (0, 0, 64, 64), P.GOLD_LIGHT)
    c.shape(segment(20, 32, 44, 32, 6), (14, 26, 50, 38), P.WHITE)
    c.shape(segment(32, 20, 32, 44, 6), (26, 14, 38, 50), P.WHITE)
    return c


def round_button(light, dark, glyph):
    c = Canvas(B, B)
    c.shape(ellipse(60, 108, 40, 8), (14, 96, 106, 118), P.SHADOW, soft=6)
    disc = circle(60, 56, 50)
    c.shape(disc, (0, 0, B, B), radial_paint(46, 38, 70, light, dark))
    c.shape(ring(disc, 4), (0, 0, B, B), P.GOLD)
    c.shape(ring(inset(disc, 8), 1.5), (0, 0, B, B), P.GOLD_LIGHT[:3] + (0.6,))
    glyph(c)
    return c


def g_rank(c):
    for x, h in ((36, 26), (60, 44), (84, 34)):
        c.shape(rounded_rect(x - 10, 84 - h, x + 10, 84, 3), (x - 12, 80 - h, x + 12, 86), P.GOLD_LIGHT)
    crown = [(44, 36), (50, 22), (60, 32), (70, 22), (76, 36)]
    c.shape(polygon(crown), bounds(crown, 2), P.WHITE)


def g_task(c):
    board = rounded_rect(36, 26, 84, 88, 6)
    c.shape(board, (30, 20, 90, 94), P.PAPER)
    for y in (42, 56, 70):
        c.shape(segment(46, y, 54, y + 6, 3), (42, y - 4, 58, y + 10), P.JADE)
        c.shape(segment(54, y + 6, 62, y - 4, 3), (50, y - 8, 66, y + 10), P.JADE)
        c.shape(segment(66, y + 2, 76, y + 2, 3), (62, y - 2, 80, y + 6), P.BROWN)


def g_book(c):
    left = [(28, 34), (58, 40), (58, 86), (28, 80)]
    right = [(62, 40), (92, 34), (92, 80), (62, 86)]
    c.shape(polygon(left), bounds(left, 2), P.PAPER)
    c.shape(polygon(right), bounds(right, 2), P.PAPER_DARK)
    c.shape(segment(60, 40, 60, 86, 3), (56, 36, 64, 90), P.GOLD_DARK)


def g_sign(c):
    cal = rounded_rect(32, 30, 88, 88, 8)
    c.shape(cal, (26, 24, 94, 94), P.PAPER)
    c.shape(rounded_rect(32, 30, 88, 46, 6), (26, 24, 94, 50), P.RED_LIGHT)
    c.shape(segment(46, 66, 56, 76, 5), (40, 60, 62, 82), P.JADE)
    c.shape(segment(56, 76, 76, 54, 5), (50, 48, 82, 82), P.JADE)


def g_guide(c):
    scroll = rounded_rect(34, 30, 86, 86, 6)
    c.shape(scroll, (28, 24, 92, 92), P.PAPER)
    c.shape(rounded_rect(28, 26, 92, 36, 5), (24, 22, 96, 40), P.GOLD_DARK)
    c.shape(rounded_rect(28, 80, 92, 90, 5), (24, 76, 96, 94), P.GOLD_DARK)
    c.shape(circle(60, 58, 12), (44, 42, 76, 74), P.RED)


def g_mail(c):
    env = rounded_rect(28, 36, 92, 82, 6)
    c.shape(env, (22, 30, 98, 88), P.PAPER)
    flap = [(30, 38), (90, 38), (60, 64)]
    c.shape(polygon(flap), bounds(flap, 2), P.PAPER_DARK)
    c.shape(circle(60, 62, 7), (50, 52, 70, 72), P.RED)


def g_draw(c):
    c.shape(rounded_rect(34, 48, 86, 88, 6), (30, 44, 90, 92), P.RED)
    c.shape(rounded_rect(30, 40, 90, 54, 5), (26, 36, 94, 58), P.RED_LIGHT)
    c.shape(rounded_rect(55, 40, 65, 88, 0), (55, 40, 65, 88), P.GOLD_LIGHT)
    star = star_points(60, 28, 14, 6)
    c.shape(polygon(star), bounds(star, 2), P.GOLD_LIGHT)


def g_voucher(c):
    ticket = rounded_rect(26, 40, 94, 80, 6)
    c.shape(ticket, (20, 34, 100, 86), P.GOLD_LIGHT)
    c.shape(circle(26, 60, 8), (16, 50, 36, 70), P.AZURE_DARK)
    c.shape(circle(94, 60, 8), (84, 50, 104, 70), P.AZURE_DARK)
    c.shape(segment(46, 52, 74, 68, 4), (40, 46, 80, 74), P.RED)
    c.shape(segment(46, 68, 74, 52, 4), (40, 46, 80, 74), P.RED)


FEATURES = {
    "btn_rank": (P.PURPLE_LIGHT, P.PURPLE_DARK, g_rank),
    "btn_task": (P.JADE_LIGHT, P.JADE_DARK, g_task),
    "btn_book": (P.AZURE_LIGHT, P.AZURE_DARK, g_book),
    "btn_sign": (P.RED_LIGHT, P.RED_DARK, g_sign),
    "btn_guide": (P.GOLD_LIGHT, P.GOLD_DARK, g_guide),
    "btn_mail": (P.STEEL_LIGHT, P.STEEL_DARK, g_mail),
    "btn_draw": (P.RED_LIGHT, P.PURPLE_DARK, g_draw),
    "btn_voucher": (P.AZURE_LIGHT, P.AZURE_DARK, g_voucher),
}


def tab_icon(glyph):
    c = Canvas(T, T)
    glyph(c)
    return c


def t_shop(c):
    c.shape(rounded_rect(24, 52, 104, 108, 8), (20, 48, 108, 112), vertical_paint(52, 108, P.RED_LIGHT, P.RED_DARK))
    roof = [(14, 56), (64, 18), (114, 56)]
    c.shape(polygon(roof), bounds(roof, 2), P.GOLD)
    c.shape(rounded_rect(50, 72, 78, 108, 4), (46, 68, 82, 110), P.INK)


def t_book(c):
    left = [(16, 30), (62, 38), (62, 106), (16, 98)]
    right = [(66, 38), (112, 30), (112, 98), (66, 106)]
    c.shape(polygon(left), bounds(left, 2), vertical_paint(30, 106, P.PAPER, P.PAPER_DARK))
    c.shape(polygon(right), bounds(right, 2), vertical_paint(30, 106, P.PAPER_DARK, P.GOLD))
    c.shape(segment(64, 36, 64, 106, 4), (58, 32, 70, 110), P.RED)


def t_stage(c):
    blade = [(64, 10), (76, 24), (70, 86), (58, 86), (52, 24)]
    c.shape(polygon(blade), bounds(blade, 2), vertical_paint(10, 86, P.STEEL_LIGHT, P.STEEL))
    c.shape(rounded_rect(34, 84, 94, 96, 5), (30, 80, 98, 100), P.GOLD)
    c.shape(rounded_rect(58, 96, 70, 118, 3), (54, 92, 74, 122), P.RED_DARK)


def t_seed(c):
    c.shape(circle(64, 68, 44), (16, 20, 112, 116), radial_paint(52, 52, 60, P.JADE_LIGHT, P.JADE_DARK))
    leaf = [(64, 18), (86, 44), (64, 70), (42, 44)]
    c.shape(polygon(leaf), bounds(leaf, 2), P.GOLD_LIGHT)
    c.shape(segment(64, 70, 64, 100, 5), (58, 66, 70, 104), P.GOLD_LIGHT)


def t_achv(c):
    c.shape(polygon([(40, 20), (88, 20), (82, 70), (46, 70)]), (36, 16, 92, 74),
            vertical_paint(20, 70, P.GOLD_LIGHT, P.GOLD))
    c.shape(ring(circle(64, 48, 30), 5), (26, 10, 102, 86), P.GOLD_DARK)
    c.shape(rounded_rect(56, 70, 72, 94, 3), (52, 66, 76, 98), P.GOLD_DARK)
    c.shape(rounded_rect(38, 94, 90, 108, 5), (34, 90, 94, 112), P.GOLD)


TABS = {"tab_shop": t_shop, "tab_book": t_book, "tab_stage": t_stage, "tab_seed": t_seed, "tab_achv": t_achv}


def tab_glow():
    c = Canvas(200, 200)
    c.shape(circle(100, 100, 96), (0, 0, 200, 200),
            radial_paint(100, 100, 96, P.GOLD_LIGHT[:3] + (0.75,), P.GOLD[:3] + (0.0,)), soft=2)
    return c


def red_dot():
    c = Canvas(40, 40)
    c.shape(circle(20, 20, 16), (0, 0, 40, 40), radial_paint(15, 14, 20, P.RED_LIGHT, P.RED))
    c.shape(ring(circle(20, 20, 16), 2.5), (0, 0, 40, 40), P.WHITE)
    return c


def cloud():
    c = Canvas(420, 190)
    blobs = union(ellipse(120, 120, 100, 50), ellipse(210, 90, 110, 72), ellipse(310, 118, 96, 52),
                  ellipse(200, 138, 170, 40))
    c.shape(blobs, (0, 0, 420, 190), vertical_paint(20, 180, P.WHITE[:3] + (0.55,), P.MIST[:3] + (0.3,)), soft=14)
    return c


def arrow(direction):
    c = Canvas(112, 112)
    disc = circle(56, 56, 50)
    c.shape(disc, (0, 0, 112, 112), P.INK[:3] + (0.75,))
    c.shape(ring(disc, 3), (0, 0, 112, 112), P.GOLD)
    pts = [(68, 28), (40, 56), (68, 84)] if direction < 0 else [(44, 28), (72, 56), (44, 84)]
    a, m, b = pts
    c.shape(union(segment(a[0], a[1], m[0], m[1], 9), segment(m[0], m[1], b[0], b[1], 9)), (20, 20, 92, 92),
            P.GOLD_LIGHT)
    return c


def dot(shape):
    """Progress-dot bases: 0 first (round left end), 1 last (round right end), 2 middle (flat)."""
    c = Canvas(72, 40)
    x0 = 4 if shape == 0 else -24
    x1 = 68 if shape == 1 else 96
    c.shape(rounded_rect(x0, 8, x1, 32, 12), (0, 0, 72, 40), P.INK_LIGHT[:3] + (0.9,))
    return c


def point(on):
    c = Canvas(44, 44)
    face = circle(22, 22, 15)
    c.shape(face, (0, 0, 44, 44), radial_paint(18, 16, 20, P.GOLD_LIGHT, P.GOLD) if on
            else radial_paint(18, 16, 20, P.STEEL_LIGHT, P.STEEL_DARK))
    c.shape(ring(face, 2.5), (0, 0, 44, 44), P.BROWN if on else P.INK)
    return c


def marker():
    c = Canvas(56, 56)
    c.shape(ring(circle(28, 28, 22), 4), (0, 0, 56, 56), P.GOLD_LIGHT)
    return c


def line(on):
    c = Canvas(72, 12)
    c.shape(rounded_rect(0, 3, 72, 9, 3), (0, 0, 72, 12), P.GOLD if on else P.STEEL_DARK)
    return c


def reward_box():
    c = Canvas(150, 150)
    c.shape(ellipse(75, 136, 54, 10), (14, 122, 136, 148), P.SHADOW, soft=6)
    body = rounded_rect(22, 62, 128, 134, 10)
    c.shape(body, (0, 0, 150, 150), vertical_paint(62, 134, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(body, 3), (0, 0, 150, 150), P.GOLD)
    lid = rounded_rect(14, 44, 136, 74, 9)
    c.shape(lid, (0, 0, 150, 150), vertical_paint(44, 74, P.RED_LIGHT, P.RED))
    c.shape(ring(lid, 3), (0, 0, 150, 150), P.GOLD_LIGHT)
    c.shape(rounded_rect(66, 44, 84, 134, 0), (66, 44, 84, 134), P.GOLD)
    c.shape(circle(75, 92, 12), (60, 78, 90, 106), radial_paint(72, 88, 14, P.GOLD_LIGHT, P.GOLD_DARK))
    for side in (-1, 1):
        bow = [(75, 44), (75 + side * 40, 12), (75 + side * 46, 40)]
        c.shape(polygon(bow), bounds(bow, 2), P.GOLD_LIGHT)
    return c


def rays():
    c = Canvas(300, 300)
    for k in range(12):
        a = k * math.pi / 6
        tip = (150 + math.cos(a) * 146, 150 + math.sin(a) * 146)
        l = (150 + math.cos(a - 0.12) * 30, 150 + math.sin(a - 0.12) * 30)
        r = (150 + math.cos(a + 0.12) * 30, 150 + math.sin(a + 0.12) * 30)
        c.shape(polygon([l, tip, r]), bounds([l, tip, r], 2), P.GOLD_LIGHT[:3] + (0.45,), soft=3)
    c.shape(circle(150, 150, 60), (80, 80, 220, 220), radial_paint(150, 150, 60, P.GOLD_LIGHT[:3] + (0.6,),
                                                                   P.GOLD[:3] + (0.0,)))
    return c


def stat_plate():
    c = Canvas(160, 64)
    body = rounded_rect(2, 2, 158, 62, 14)
    c.shape(body, (0, 0, 160, 64), P.INK[:3] + (0.82,))
    c.shape(ring(body, 2.5), (0, 0, 160, 64), P.GOLD_DARK)
    return c


def draw(atlas):
    atlas.add("bar_top", bar(240, 160, P.RED_DARK, P.INK, 71), border=(40, 40, 40, 40))
    atlas.add("bar_bottom", bar(240, 160, P.INK_LIGHT, P.INK, 72), border=(40, 40, 40, 40))
    atlas.add("pill", pill(), border=(34, 34, 34, 34))
    atlas.add("plus", plus())
    for name, (light, dark, glyph) in sorted(FEATURES.items()):
        atlas.add(name, round_button(light, dark, glyph))
    for name, glyph in sorted(TABS.items()):
        atlas.add(name, tab_icon(glyph))
    atlas.add("tab_glow", tab_glow())
    atlas.add("red_dot", red_dot())
    atlas.add("cloud", cloud())
    atlas.add("arrow_left", arrow(-1))
    atlas.add("arrow_right", arrow(1))
    for shape in range(3):
        atlas.add("dot_%d" % shape, dot(shape))
    atlas.add("point_on", point(True))
    atlas.add("point_off", point(False))
    atlas.add("point_marker", marker())
    atlas.add("line_on", line(True))
    atlas.add("line_off", line(False))
    atlas.add("reward_box", reward_box())
    atlas.add("reward_rays", rays())
    atlas.add("stat_plate", stat_plate(), border=(24, 24, 24, 24))
