"""Art of the boss banner and the city list (Boss atlas): the banner's band, the turning ring behind the
boss, the two brush decorations that carry the banner's title and the boss's name, the rule plate, and
the city tile of the city list; and the pointer arrows of the hero tooltip."""
import math

import palette as P
from raster import (Canvas, circle, inset, polygon, radial_paint, ring, rounded_rect, segment, shade, bounds,
                    vertical_paint)


def band():
    """A wide ink-red band with gold rules at its edges; the banner fills it from the left."""
    w, h = 540, 280
    c = Canvas(w, h)
    c.vgradient([(0, P.RED_DARK[:3] + (0.0,)), (0.08, P.RED_DARK[:3] + (0.94,)), (0.5, shade(P.RED, -0.25)[:3] + (0.96,)),
                 (0.92, P.RED_DARK[:3] + (0.94,)), (1, P.RED_DARK[:3] + (0.0,))])
    for y in (22, h - 26):
        c.shape(rounded_rect(0, y, w, y + 4, 1), (0, y - 2, w, y + 6), P.GOLD[:3] + (0.9,))
        c.shape(rounded_rect(0, y + 9, w, y + 10.5, 0.5), (0, y + 7, w, y + 12), P.GOLD_LIGHT[:3] + (0.5,))
    # Faint cloud scrolls along the band.
    for i in range(7):
        cx, cy = 40 + i * 78, 140 + (18 if i % 2 else -18)
        for r in (26, 17):
            c.shape(ring(circle(cx, cy, r), 2.2), (cx - r - 3, cy - r - 3, cx + r + 3, cy + r + 3),
                    P.GOLD_LIGHT[:3] + (0.10,))
    c.noise(0.03, seed=71, box=(0, 0, w, h))
    return c, None


def turning_ring():
    """A gold and red halo with notched rays: it turns behind the boss, so it must not look round."""
    s = 460
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m, 226), (0, 0, s, s), radial_paint(m, m, 226, (0.95, 0.55, 0.2, 0.55), (0.6, 0.08, 0.05, 0.0)))
    rays = 20
    for i in range(rays):
        a = i * 2 * math.pi / rays
        wdt = math.pi / rays * 0.42
        pts = [(m + 150 * math.cos(a - wdt), m + 150 * math.sin(a - wdt)), (m + 222 * math.cos(a), m + 222 * math.sin(a)),
               (m + 150 * math.cos(a + wdt), m + 150 * math.sin(a + wdt))]
        color = P.GOLD_LIGHT[:3] + (0.85,) if i % 2 == 0 else P.RED_LIGHT[:3] + (0.85,)
        c.shape(polygon(pts), bounds(pts, 1), color)
    c.shape(ring(circle(m, m, 160), 10), (0, 0, s, s), P.GOLD[:3] + (0.95,))
    c.shape(ring(circle(m, m, 148), 2.5), (0, 0, s, s), P.GOLD_LIGHT)
    for i in range(12):
        a = i * 2 * math.pi / 12 + math.pi / 12
        x, y = m + 160 * math.cos(a), m + 160 * math.sin(a)
        c.shape(circle(x, y, 8), (x - 9, y - 9, x + 9, y + 9), P.RED_DARK)
        c.shape(circle(x, y, 4), (x - 5, y - 5, x + 5, y + 5), P.GOLD_LIGHT)
    return c, None


def brush(width, height, seed, color, rim):
    """A ragged brush stroke, a plate for a line of bold text."""
    w, h = width, height
    c = Canvas(w, h)

    def stroke(x, y):
        t = x / w
        half = h * 0.36 - h * 0.1 * abs(t - 0.5) - 3 * math.sin(x * 0.19 + seed)
        return abs(y - h / 2 - 5 * math.sin(x * 0.04 + seed)) - half

    box = rounded_rect(4, 4, w - 4, h - 4, h * 0.3)
    c.shape(lambda x, y: max(stroke(x, y), box(x, y)), (0, 0, w, h), color)
    c.shape(lambda x, y: max(abs(stroke(x, y) + 2.5) - 2.5, box(x, y)), (0, 0, w, h), rim)
    for x0 in (w * 0.12, w * 0.82):
        c.shape(segment(x0, h * 0.24, x0 + 18, h * 0.2, 2.5), (x0 - 4, h * 0.15, x0 + 24, h * 0.3), rim)
    c.noise(0.05, seed=seed, box=(0, 0, w, h))
    return c, None


def rule_plate():
    w, h = 160, 110
    c = Canvas(w, h)
    body = rounded_rect(3, 3, w - 3, h - 3, 20)
    c.shape(rounded_rect(6, 8, w - 1, h - 1, 20), (0, 0, w, h), P.SHADOW, soft=4)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.PAPER, P.PAPER_DARK))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD_DARK)
    c.shape(ring(inset(body, 8), 1.5), (0, 0, w, h), P.GOLD[:3] + (0.7,))
    c.noise(0.025, seed=73, box=(0, 0, w, h))
    return c, (40, 40, 40, 40)


def city_tile():
    """One city of the city list: a paper tile with a gold rim, sliced."""
    w, h = 120, 120
    c = Canvas(w, h)
    body = rounded_rect(3, 3, w - 3, h - 3, 18)
    c.shape(rounded_rect(5, 8, w - 1, h - 1, 18), (0, 0, w, h), P.SHADOW, soft=4)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.PAPER, P.PAPER_DARK))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD)
    c.noise(0.02, seed=74, box=(0, 0, w, h))
    return c, (36, 36, 36, 36)


def tip_arrow(pointing_left):
    """A small pointer at the tooltip's edge, dark with a gold rim, pointing at the tapped card."""
    w, h = 30, 44
    c = Canvas(w, h)
    pts = [(w - 2, 2), (2, h / 2), (w - 2, h - 2)] if pointing_left else [(2, 2), (w - 2, h / 2), (2, h - 2)]
    c.shape(polygon(pts), bounds(pts, 1), P.INK_LIGHT[:3] + (0.96,))
    c.shape(ring(polygon(pts), 1.5), bounds(pts, 2), P.GOLD[:3] + (0.9,))
    return c, None


def draw(atlas):
    atlas.add("band", *band())
    atlas.add("ring", *turning_ring())
    atlas.add("brush_title", *brush(360, 120, 3, P.INK[:3] + (0.94,), P.GOLD[:3] + (0.85,)))
    atlas.add("brush_name", *brush(420, 130, 7, P.RED_DARK[:3] + (0.95,), P.GOLD_LIGHT[:3] + (0.85,)))
    atlas.add("rule_plate", *rule_plate())
    atlas.add("city_tile", *city_tile())
    atlas.add("tip_arrow_left", *tip_arrow(True))
    atlas.add("tip_arrow_right", *tip_arrow(False))
