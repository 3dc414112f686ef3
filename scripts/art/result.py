"""Art of the result panels (Result atlas): the victory sunburst and banners, the defeat banner, the
statistic and reward plates, the flying coins, the fireworks frames, the city-taken ring, burst frames
and brush plates, the avatar frame; and the player heads of the head table (Head atlas, "tou_<name>"),
drawn as round busts in the kingdom colours of the hero pictures."""
import json
import math
import os

import palette as P
import portraits
from raster import (Canvas, circle, inset, mix, polygon, radial_paint, ring, rounded_rect, segment, shade,
                    star_points, bounds, vertical_paint)


def sunburst():
    s = 360
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m, m - 2), (0, 0, s, s), radial_paint(m, m, m, P.GOLD_LIGHT[:3] + (0.55,), P.GOLD[:3] + (0.0,)))
    rays = 16
    for i in range(rays):
        a = i * 2 * math.pi / rays
        w = math.pi / rays * 0.45
        pts = [(m, m), (m + (m - 4) * math.cos(a - w), m + (m - 4) * math.sin(a - w)),
               (m + (m - 4) * math.cos(a + w), m + (m - 4) * math.sin(a + w))]
        c.shape(polygon(pts), bounds(pts, 1), radial_paint(m, m, m, P.GOLD_LIGHT[:3] + (0.5,), P.GOLD[:3] + (0.0,)))
    return c, None


def banner(top, bottom, rim, torn):
    w, h = 560, 150
    c = Canvas(w, h)
    tail = 70
    for side in (0, 1):
        x0 = 0 if side == 0 else w
        sign = 1 if side == 0 else -1
        if torn:
            pts = [(x0, 36), (x0 + sign * (tail + 20), 36), (x0 + sign * (tail + 20), h - 26), (x0 + sign * 8, h - 26),
                   (x0 + sign * 26, h - 48), (x0 + sign * 4, h - 64), (x0 + sign * 22, 70)]
        else:
            pts = [(x0, 36), (x0 + sign * (tail + 20), 36), (x0 + sign * (tail + 20), h - 26), (x0, h - 26),
                   (x0 + sign * 26, (h + 10) / 2)]
        c.shape(polygon(pts), bounds(pts, 2), shade(bottom, -0.25))
        c.shape(ring(polygon(pts), 2), bounds(pts, 3), rim[:3] + (0.7,))
    band = rounded_rect(tail, 12, w - tail, h - 36, 14)
    c.shape(rounded_rect(tail + 4, 20, w - tail + 4, h - 28, 14), (0, 0, w, h), P.SHADOW, soft=5)
    c.shape(band, (0, 0, w, h), vertical_paint(12, h - 36, top, bottom))
    c.shape(ring(band, 4), (0, 0, w, h), rim)
    c.shape(ring(inset(band, 9), 1.5), (0, 0, w, h), rim[:3] + (0.6,))
    c.shape(rounded_rect(tail + 14, 18, w - tail - 14, 40, 8), (0, 0, w, h), P.WHITE[:3] + (0.14,))
    for cx in (tail + 22, w - tail - 22):
        d = polygon([(cx, h / 2 - 22), (cx + 10, h / 2 - 12), (cx, h / 2 - 2), (cx - 10, h / 2 - 12)])
        c.shape(d, (cx - 12, h / 2 - 24, cx + 12, h / 2), rim)
    if torn:
        for x, y0, y1 in ((220, 12, 40), (330, h - 62, h - 36), (410, 12, 30)):
            c.shape(segment(x, y0, x + 14, y1, 3), (x - 4, y0 - 4, x + 18, y1 + 4), shade(bottom, -0.5))
    c.noise(0.02, seed=31 if torn else 30, box=(0, 0, w, h))
    return c, None


def plate(top, bottom, rim, alpha):
    w, h = 120, 72
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 18)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, top[:3] + (alpha,), bottom[:3] + (alpha,)))
    c.shape(ring(body, 2.5), (0, 0, w, h), rim[:3] + (0.85,))
    return c, (30, 30, 30, 30)


def coin(c, cx, cy, r):
    c.shape(circle(cx, cy + 3, r), (cx - r - 2, cy - r, cx + r + 2, cy + r + 6), P.SHADOW, soft=3)
    c.shape(circle(cx, cy, r), (cx - r, cy - r, cx + r, cy + r), radial_paint(cx - r * 0.3, cy - r * 0.3, r * 1.4, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(ring(circle(cx, cy, r - 4), 2), (cx - r, cy - r, cx + r, cy + r), P.GOLD_LIGHT)
    hole = rounded_rect(cx - r * 0.28, cy - r * 0.28, cx + r * 0.28, cy + r * 0.28, 2)
    c.shape(hole, (cx - r, cy - r, cx + r, cy + r), P.GOLD_DARK)


def coin_flight():
    w, h = 170, 130
    c = Canvas(w, h)
    c.shape(circle(w / 2, h / 2, 62), (0, 0, w, h), radial_paint(w / 2, h / 2, 62, P.GOLD_LIGHT[:3] + (0.6,), P.GOLD[:3] + (0.0,)))
    for cx, cy, r in ((52, 78, 30), (112, 70, 28), (84, 44, 30)):
        coin(c, cx, cy, r)
    for sx, sy in ((22, 30), (150, 28), (140, 110), (30, 112)):
        pts = star_points(sx, sy, 10, 3, n=4)
        c.shape(polygon(pts), bounds(pts, 1), P.WHITE)
    return c, None


def firework(frame, hue_light, hue):
    s = 240
    c = Canvas(s, s)
    m = s / 2
    t = (frame + 1) / 5.0
    radius = 20 + 90 * t
    fade = 1.0 if frame < 3 else 0.6 if frame == 3 else 0.3
    c.shape(circle(m, m, radius * 0.55), (0, 0, s, s), radial_paint(m, m, radius * 0.55, hue_light[:3] + (0.45 * fade,), hue[:3] + (0.0,)))
    sparks = 14
    for i in range(sparks):
        a = i * 2 * math.pi / sparks + frame * 0.05
        x1, y1 = m + radius * math.cos(a), m + radius * math.sin(a)
        x0, y0 = m + radius * 0.55 * math.cos(a), m + radius * 0.55 * math.sin(a)
        c.shape(segment(x0, y0, x1, y1, 5 - frame * 0.6), (min(x0, x1) - 6, min(y0, y1) - 6, max(x0, x1) + 6, max(y0, y1) + 6),
                hue_light[:3] + (fade,))
        c.shape(circle(x1, y1, 5), (x1 - 6, y1 - 6, x1 + 6, y1 + 6), P.WHITE[:3] + (fade,))
    if frame == 0:
        c.shape(circle(m, m, 14), (m - 16, m - 16, m + 16, m + 16), P.WHITE)
    return c, None


def hit_ring():
    s = 420
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m, 200), (0, 0, s, s), radial_paint(m, m, 200, (0.9, 0.35, 0.15, 0.5), (0.5, 0.05, 0.05, 0.0)))
    c.shape(circle(m, m, 178), (0, 0, s, s), radial_paint(m, m, 178, (0.55, 0.12, 0.06, 0.96), (0.2, 0.03, 0.03, 0.96)))
    c.shape(ring(circle(m, m, 176), 16), (0, 0, s, s), P.RED_LIGHT[:3] + (0.9,))
    c.shape(ring(circle(m, m, 160), 3), (0, 0, s, s), P.GOLD_LIGHT)
    c.shape(ring(circle(m, m, 194), 3), (0, 0, s, s), P.GOLD[:3] + (0.8,))
    for i in range(24):
        a = i * 2 * math.pi / 24
        x0, y0 = m + 150 * math.cos(a), m + 150 * math.sin(a)
        x1, y1 = m + 140 * math.cos(a), m + 140 * math.sin(a)
        c.shape(segment(x0, y0, x1, y1, 4), (min(x0, x1) - 4, min(y0, y1) - 4, max(x0, x1) + 4, max(y0, y1) + 4), P.GOLD_LIGHT)
    return c, None


def hit_burst(frame):
    s = 420
    c = Canvas(s, s)
    m = s / 2
    r = 70 + frame * 45
    alpha = 1.0 - frame * 0.2
    pts = star_points(m, m, r, r * 0.45, n=12, rotation=frame * 0.2)
    c.shape(polygon(pts), bounds(pts, 2), radial_paint(m, m, r, (1, 0.95, 0.7, alpha), (0.95, 0.3, 0.1, alpha * 0.6)))
    inner = star_points(m, m, r * 0.55, r * 0.25, n=8, rotation=0.3 + frame * 0.1)
    c.shape(polygon(inner), bounds(inner, 2), (1, 1, 0.9, alpha))
    return c, None


def brush_plate(flip):
    w, h = 300, 170
    c = Canvas(w, h)
    def stroke(x, y):
        # A wide brush stroke with ragged ends.
        t = x / w if not flip else 1 - x / w
        half = 62 - 20 * abs(t - 0.45) - 6 * math.sin(x * 0.21)
        return abs(y - h / 2 - 8 * math.sin(x * 0.05)) - half
    c.shape(lambda x, y: max(stroke(x, y), rounded_rect(6, 4, w - 6, h - 4, 40)(x, y)), (0, 0, w, h), P.INK[:3] + (0.92,))
    c.shape(lambda x, y: max(abs(stroke(x, y) + 3) - 3, rounded_rect(6, 4, w - 6, h - 4, 40)(x, y)), (0, 0, w, h), P.RED_LIGHT[:3] + (0.8,))
    c.noise(0.05, seed=41 if flip else 40, box=(0, 0, w, h))
    return c, None


def veil():
    """The city-taken backdrop: a dark red vignette that lets the run screen show through its centre."""
    s = 96
    c = Canvas(s, s)
    m = s / 2
    c.shape(lambda x, y: -1, (0, 0, s, s), radial_paint(m, m, m * 1.42, (0.2, 0.03, 0.04, 0.74), (0.05, 0.0, 0.01, 0.95)))
    return c, None


def head_frame():
    s = 170
    c = Canvas(s, s)
    m = s / 2
    c.shape(ring(circle(m, m, 80), 9), (0, 0, s, s), vertical_paint(0, s, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(ring(circle(m, m, 70), 2), (0, 0, s, s), P.GOLD_DARK)
    for a in (math.pi / 4, 3 * math.pi / 4, 5 * math.pi / 4, 7 * math.pi / 4):
        x, y = m + 80 * math.cos(a), m + 80 * math.sin(a)
        d = polygon([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)])
        c.shape(d, (x - 10, y - 10, x + 10, y + 10), P.RED_LIGHT)
    return c, None


def stat_icon(kind):
    s = 64
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m, 28), (0, 0, s, s), radial_paint(m - 6, m - 6, 40, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(circle(m, m, 28), 3), (0, 0, s, s), P.GOLD)
    if kind == "sword":
        c.shape(segment(20, 44, 44, 20, 6), (14, 14, 50, 50), P.PAPER)
        c.shape(segment(18, 36, 28, 46, 5), (12, 30, 34, 52), P.GOLD_LIGHT)
    elif kind == "flag":
        c.shape(segment(22, 16, 22, 48, 4), (18, 12, 26, 52), P.PAPER)
        c.shape(polygon([(24, 18), (46, 24), (24, 32)]), (22, 16, 48, 34), P.GOLD_LIGHT)
    elif kind == "cards":
        for dx, tint in ((-6, P.PAPER_DARK), (4, P.PAPER)):
            c.shape(rounded_rect(m - 9 + dx, m - 13, m + 9 + dx, m + 13, 3), (m - 20, m - 20, m + 20, m + 20), tint)
    else:  # refresh
        c.shape(ring(circle(m, m, 13), 4), (m - 18, m - 18, m + 18, m + 18), P.PAPER)
        c.shape(polygon([(m + 10, m - 16), (m + 20, m - 6), (m + 6, m - 4)]), (m, m - 20, m + 24, m), P.PAPER)
    return c, None


def draw(atlas):
    atlas.add("sunburst", *sunburst())
    atlas.add("banner_win", *banner(P.RED_LIGHT, P.RED_DARK, P.GOLD_LIGHT, False))
    atlas.add("banner_defeat", *banner(P.STEEL, P.STEEL_DARK, P.STEEL_LIGHT, True))
    atlas.add("plate_ink", *plate(P.INK_LIGHT, P.INK, P.GOLD_DARK, 0.88))
    atlas.add("plate_paper", *plate(P.PAPER, P.PAPER_DARK, P.GOLD, 1.0))
    atlas.add("coin_flight", *coin_flight())
    for i in range(5):
        atlas.add("firework_gold_%d" % i, *firework(i, P.GOLD_LIGHT, P.GOLD))
        atlas.add("firework_red_%d" % i, *firework(i, (1.0, 0.6, 0.5, 1), P.RED_LIGHT))
    atlas.add("hit_ring", *hit_ring())
    for i in range(4):
        atlas.add("hit_burst_%d" % i, *hit_burst(i))
    atlas.add("brush_left", *brush_plate(False))
    atlas.add("brush_right", *brush_plate(True))
    atlas.add("head_frame", *head_frame())
    atlas.add("veil", *veil())
    for kind in ("sword", "flag", "cards", "refresh"):
        atlas.add("stat_%s" % kind, *stat_icon(kind))


HEAD_KINGDOMS = ["蜀", "蜀", "蜀", "蜀", "魏", "吴", "蜀", "吴", "群", "群", "魏", "吴"]


def head(index):
    """A round bust cut from a hero picture drawn in the head's kingdom colours."""
    light, dark = portraits.KINGDOMS[HEAD_KINGDOMS[index % len(HEAD_KINGDOMS)]]
    full = Canvas(portraits.W, portraits.H)
    portraits.backdrop(full, light, dark, index + 3)
    full.shape(circle(portraits.W / 2, 96, 70), portraits.FULL, radial_paint(portraits.W / 2, 96, 70, light[:3] + (0.55,), light[:3] + (0.0,)))
    portraits.figure(full, index * 7 + 3, index % 3, index % 5 < 2, P.GOLD_LIGHT)
    s = 140
    c = Canvas(s, s)
    ox, oy = (portraits.W - s) // 2, 40
    m = s / 2
    for y in range(s):
        for x in range(s):
            d = math.hypot(x + 0.5 - m, y + 0.5 - m) - (m - 1)
            cov = 0.5 - d
            if cov <= 0:
                continue
            p = full.px[(y + oy) * full.w + (x + ox)]
            c.blend(x, y, tuple(p), min(1.0, cov))
    return c


class Heads:
    @staticmethod
    def draw(atlas):
        here = os.path.dirname(os.path.abspath(__file__))
        table = os.path.join(here, "..", "..", "assets", "Table", "tbhead.json")
        with open(table, encoding="utf-8") as f:
            rows = json.load(f)
        for i, row in enumerate(rows):
            atlas.add(row["path"], head(i))
