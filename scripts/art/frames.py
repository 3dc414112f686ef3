"""Panel frames, buttons, bars and marks of the panel framework: sliced sprites of the Common atlas
(borders in pixels, one pixel per canvas unit)."""
import math

import palette as P
from raster import (Canvas, circle, inset, mix, polygon, radial_paint, ring, rounded_rect, segment, shade,
                    star_points, bounds, vertical_paint)


def panel_frame():
    """Dialog body: lacquer-red band with gold trim around parchment."""
    s = 200
    c = Canvas(s, s)
    outer = rounded_rect(4, 6, s - 4, s - 2, 30)
    c.shape(outer, (0, 0, s, s), P.SHADOW, soft=6)
    body = rounded_rect(2, 2, s - 2, s - 6, 28)
    c.shape(body, (0, 0, s, s), vertical_paint(0, s, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(body, 4), (0, 0, s, s), P.GOLD)
    paper = rounded_rect(22, 22, s - 22, s - 26, 14)
    c.shape(inset(paper, -3), (0, 0, s, s), P.GOLD_DARK)
    c.shape(paper, (0, 0, s, s), vertical_paint(22, s - 26, P.PAPER, P.PAPER_DARK))
    c.shape(ring(inset(paper, 6), 2), (0, 0, s, s), P.GOLD_LIGHT)

    for cx, cy in ((14, 14), (s - 14, 14), (14, s - 18), (s - 14, s - 18)):
        diamond = polygon([(cx, cy - 9), (cx + 9, cy), (cx, cy + 9), (cx - 9, cy)])
        c.shape(diamond, (cx - 10, cy - 10, cx + 10, cy + 10), P.GOLD_LIGHT)
    return c, (64, 64, 64, 64)


def title_ribbon():
    w, h = 260, 100
    c = Canvas(w, h)
    tail = 34
    left = polygon([(0, 22), (tail + 10, 22), (tail + 10, h - 14), (0, h - 14), (14, (h + 8) / 2)])
    right = polygon([(w, 22), (w - tail - 10, 22), (w - tail - 10, h - 14), (w, h - 14), (w - 14, (h + 8) / 2)])
    for tail_shape in (left, right):
        c.shape(tail_shape, (0, 0, w, h), P.RED_DARK)
    band = rounded_rect(tail, 8, w - tail, h - 22, 10)
    c.shape(band, (0, 0, w, h), vertical_paint(8, h - 22, P.RED_LIGHT, P.RED))
    c.shape(ring(band, 3), (0, 0, w, h), P.GOLD_LIGHT)
    c.shape(ring(inset(band, 7), 1.5), (0, 0, w, h), P.GOLD)
    return c, (80, 30, 80, 30)


def button(top, bottom, rim, name_seed):
    w, h = 180, 110
    c = Canvas(w, h)
    c.shape(rounded_rect(6, 12, w - 6, h - 2, 30), (0, 0, w, h), P.SHADOW, soft=4)
    body = rounded_rect(4, 4, w - 4, h - 10, 30)
    c.shape(body, (0, 0, w, h), vertical_paint(4, h - 10, top, bottom))
    c.shape(ring(body, 4), (0, 0, w, h), rim)
    gloss = rounded_rect(16, 10, w - 16, h / 2 - 4, 18)
    c.shape(gloss, (0, 0, w, h), P.WHITE[:3] + (0.18,))
    c.noise(0.015, seed=name_seed, box=(4, 4, w - 4, h - 10))
    return c, (46, 46, 46, 46)


def close_button():
    s = 100
    c = Canvas(s, s)
    c.shape(circle(s / 2, s / 2 + 3, 44), (0, 0, s, s), P.SHADOW, soft=4)
    disc = circle(s / 2, s / 2, 42)
    c.shape(disc, (0, 0, s, s), radial_paint(s / 2 - 10, s / 2 - 12, 60, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(disc, 5), (0, 0, s, s), P.GOLD)
    for a, b in (((33, 33), (67, 67)), ((67, 33), (33, 67))):
        c.shape(segment(a[0], a[1], b[0], b[1], 11), (25, 25, 75, 75), P.PAPER)
    return c, None


def toast_bg():
    w, h = 200, 96
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 40)
    c.shape(body, (0, 0, w, h), P.INK[:3] + (0.95,))
    c.shape(ring(inset(body, 5), 2), (0, 0, w, h), P.GOLD[:3] + (0.85,))
    return c, (46, 46, 46, 46)


def bar_track():
    w, h = 140, 48
    c = Canvas(w, h)
    track = rounded_rect(2, 2, w - 2, h - 2, 22)
    c.shape(track, (0, 0, w, h), vertical_paint(0, h, P.INK, P.INK_LIGHT))
    c.shape(ring(track, 3), (0, 0, w, h), P.GOLD_DARK)
    c.shape(ring(inset(track, 3), 1.5), (0, 0, w, h), P.SHADOW)
    return c, (24, 24, 24, 24)


def bar_fill():
    w, h = 140, 48
    c = Canvas(w, h)
    fill = rounded_rect(6, 7, w - 6, h - 7, 16)
    c.shape(fill, (0, 0, w, h), vertical_paint(7, h - 7, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(rounded_rect(12, 10, w - 12, 20, 6), (0, 0, w, h), P.WHITE[:3] + (0.35,))
    return c, (24, 20, 24, 20)


def bar_marker():
    s = 88
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m, 40), (0, 0, s, s), radial_paint(m, m, 40, P.GOLD_LIGHT[:3] + (0.7,), P.GOLD[:3] + (0.0,)))
    pts = star_points(m, m, 26, 11, n=4, rotation=-math.pi / 2)
    c.shape(polygon(pts), bounds(pts, 2), vertical_paint(m - 26, m + 26, P.WHITE, P.GOLD_LIGHT))
    c.shape(circle(m, m, 6), (m - 7, m - 7, m + 7, m + 7), P.GOLD)
    return c, None


def item_slot():
    s = 160
    c = Canvas(s, s)
    c.shape(rounded_rect(4, 8, s - 4, s - 2, 22), (0, 0, s, s), P.SHADOW, soft=4)
    body = rounded_rect(3, 3, s - 3, s - 7, 22)
    c.shape(body, (0, 0, s, s), radial_paint(s / 2, s / 2 - 10, s * 0.7, P.INK_LIGHT, P.INK))
    c.shape(ring(body, 4), (0, 0, s, s), P.GOLD)
    c.shape(ring(inset(body, 8), 1.5), (0, 0, s, s), P.GOLD_DARK)
    return c, (40, 40, 40, 40)


def got_mark():
    s = 110
    c = Canvas(s, s)
    m = s / 2
    stamp = circle(m, m, 46)
    c.shape(ring(stamp, 6), (0, 0, s, s), P.JADE_LIGHT)
    c.shape(inset(stamp, 10), (0, 0, s, s), P.JADE_DARK[:3] + (0.85,))
    check = polygon([(30, 56), (44, 44), (52, 56), (78, 30), (90, 42), (52, 80)])
    c.shape(check, (25, 25, 95, 85), P.WHITE)
    return c, None


def ad_mark():
    w, h = 84, 64
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 14)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.JADE_LIGHT, P.JADE_DARK))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD_LIGHT)
    tri = polygon([(32, 18), (58, 32), (32, 46)])
    c.shape(tri, (28, 14, 62, 50), P.WHITE)
    return c, None


def ad_free_mark():
    w, h = 84, 64
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 14)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(ring(body, 3), (0, 0, w, h), P.PAPER)
    tri = polygon([(32, 18), (58, 32), (32, 46)])
    c.shape(tri, (28, 14, 62, 50), P.BROWN[:3] + (0.55,))
    c.shape(segment(20, 50, 64, 14, 7), (14, 8, 70, 56), P.RED)
    return c, None


def tips_bubble():
    w, h = 180, 130
    c = Canvas(w, h)
    body = rounded_rect(3, 3, w - 3, h - 3, 20)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.PAPER, P.PAPER_DARK))
    c.shape(ring(body, 3), (0, 0, w, h), P.BROWN)
    return c, (36, 36, 36, 36)


def divider():
    w, h = 240, 18
    c = Canvas(w, h)
    line = rounded_rect(10, 7, w - 10, 11, 2)
    c.shape(line, (0, 0, w, h), P.GOLD_DARK)
    m = w / 2
    c.shape(polygon([(m, 1), (m + 8, 9), (m, 17), (m - 8, 9)]), (m - 9, 0, m + 9, h), P.GOLD)
    return c, (20, 0, 20, 0)


def dim():
    """A plain white square the screens tint: the mask, the dimmed backgrounds, flat fills."""
    c = Canvas(8, 8, fill=P.WHITE)
    return c, (3, 3, 3, 3)


def draw(atlas):
    atlas.add("panel_frame", *panel_frame())
    atlas.add("title_ribbon", *title_ribbon())
    atlas.add("btn_red", *button(P.RED_LIGHT, P.RED_DARK, P.GOLD, 11))
    atlas.add("btn_gold", *button(P.GOLD_LIGHT, P.GOLD_DARK, P.PAPER, 12))
    atlas.add("btn_green", *button(P.JADE_LIGHT, P.JADE_DARK, P.GOLD_LIGHT, 13))
    atlas.add("btn_grey", *button(P.STEEL_LIGHT, P.STEEL_DARK, P.STEEL_LIGHT, 14))
    atlas.add("btn_close", *close_button())
    atlas.add("toast_bg", *toast_bg())
    atlas.add("bar_track", *bar_track())
    atlas.add("bar_fill", *bar_fill())
    atlas.add("bar_marker", *bar_marker())
    atlas.add("item_slot", *item_slot())
    atlas.add("got_mark", *got_mark())
    atlas.add("ad_mark", *ad_mark())
    atlas.add("ad_free_mark", *ad_free_mark())
    atlas.add("tips_bubble", *tips_bubble())
    atlas.add("divider", *divider())
    atlas.add("white", *dim())
