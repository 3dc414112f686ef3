"""The pack plane and its item bubble (the Pack atlas): the plane's night backdrop, the lacquer stage
behind the offers, the offer tiles, the hero tile with its two kinds of star, the bubble's pointer
and a light burst behind the title; and the spell icons (the FaShu atlas, named as the spell table's
pic_path): a paper talisman with a glowing seal, its colours by row and its trim by star."""
import json
import math
import os

import palette as P
from raster import (Canvas, bounds, circle, inset, mix, polygon, radial_paint, ring, rounded_rect, segment, shade,
                    star_points, vertical_paint)


def plane_backdrop():
    """Stretched over the whole plane: dusk over a dark field, a faint glow where the offers stand."""
    w, h = 64, 256
    c = Canvas(w, h)
    c.vgradient([(0, P.NIGHT_TOP), (0.55, shade(P.NIGHT_BOTTOM, -0.1)), (1, P.INK)])
    c.noise(0.012, seed=71)
    return c


def stage():
    """The sliced stage the offers stand on: a dark lacquer board with a gold rim and corner knots."""
    s = 200
    c = Canvas(s, s)
    c.shape(rounded_rect(6, 10, s - 6, s - 2, 34), (0, 0, s, s), P.SHADOW, soft=8)
    body = rounded_rect(4, 4, s - 4, s - 8, 32)
    c.shape(body, (0, 0, s, s), vertical_paint(4, s - 8, shade(P.RED_DARK, 0.05), shade(P.INK_LIGHT, -0.05)))
    c.shape(ring(body, 5), (0, 0, s, s), P.GOLD)
    c.shape(ring(inset(body, 12), 1.5), (0, 0, s, s), shade(P.GOLD_DARK, 0.1))
    for cx, cy in ((26, 26), (s - 26, 26), (26, s - 30), (s - 26, s - 30)):
        c.shape(ring(circle(cx, cy, 7), 2), (cx - 10, cy - 10, cx + 10, cy + 10), P.GOLD_LIGHT)
    c.noise(0.01, seed=5, box=(4, 4, s - 4, s - 8))
    return c, (60, 60, 60, 60)


def tile_frame():
    """An offer tile: a carved gold frame around a dark inset where the icon sits, a name plate below."""
    w, h = 170, 220
    c = Canvas(w, h)
    c.shape(rounded_rect(6, 10, w - 4, h - 2, 18), (0, 0, w, h), P.SHADOW, soft=6)
    body = rounded_rect(4, 4, w - 6, h - 8, 16)
    c.shape(body, (0, 0, w, h), vertical_paint(4, h - 8, P.GOLD_LIGHT, P.GOLD_DARK))
    well = rounded_rect(14, 14, w - 16, h - 62, 10)
    c.shape(well, (0, 0, w, h), radial_paint(w / 2, 70, 90, shade(P.PURPLE_DARK, 0.15), P.INK))
    c.shape(ring(well, 2), (0, 0, w, h), P.GOLD_DARK)
    plate = rounded_rect(14, h - 54, w - 16, h - 16, 8)
    c.shape(plate, (0, 0, w, h), vertical_paint(h - 54, h - 16, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(plate, 1.5), (0, 0, w, h), P.GOLD_LIGHT)
    return c


def hero_tile():
    """The hero tile's back: a paper card with a soft vignette, framed by the star frame on top of it."""
    w, h = 220, 300
    c = Canvas(w, h)
    c.shape(rounded_rect(8, 12, w - 6, h - 2, 22), (0, 0, w, h), P.SHADOW, soft=8)
    body = rounded_rect(4, 4, w - 8, h - 10, 20)
    c.shape(body, (0, 0, w, h), radial_paint(w / 2, h * 0.4, h * 0.7, shade(P.AZURE_DARK, 0.25), P.INK))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD_DARK)
    return c


def star(fill_light, fill_dark, rim, glow=None):
    s = 48
    c = Canvas(s, s)
    if glow:
        c.shape(circle(s / 2, s / 2, 22), (0, 0, s, s), lambda x, y, d: glow[:3] + (max(0.0, min(0.5, -d / 22)),))
    pts = star_points(s / 2, s / 2 + 1, 20, 8.5)
    c.shape(polygon(pts), bounds(pts, 2), rim)
    inner = star_points(s / 2, s / 2 + 1, 16.5, 7)
    c.shape(polygon(inner), bounds(inner, 2), vertical_paint(8, 40, fill_light, fill_dark))
    c.shape(circle(s / 2 - 4, s / 2 - 5, 3), (0, 0, s, s), P.WHITE[:3] + (0.55,))
    return c


def bubble_arrow():
    """The bubble's pointer: a parchment wedge with the bubble's rim, pointing down."""
    w, h = 48, 34
    c = Canvas(w, h)
    rim = polygon([(0, 0), (w, 0), (w / 2, h)])
    c.shape(rim, (0, 0, w, h), P.GOLD_DARK)
    body = polygon([(6, 0), (w - 6, 0), (w / 2, h - 7)])
    c.shape(body, (0, 0, w, h), P.PAPER_DARK)
    return c


def burst():
    """Light rays behind the title."""
    s = 256
    c = Canvas(s, s)
    m = s / 2

    def paint(x, y, d):
        a = math.atan2(y - m, x - m)
        r = math.hypot(x - m, y - m) / m
        ray = 0.5 + 0.5 * math.cos(a * 12)
        alpha = max(0.0, (1 - r)) * (0.15 + 0.35 * ray ** 3)
        return P.GOLD_LIGHT[:3] + (alpha,)

    c.shape(circle(m, m, m - 1), (0, 0, s, s), paint)
    return c


SEALS = [(P.RED_LIGHT, P.RED_DARK), (P.AZURE_LIGHT, P.AZURE_DARK), (P.JADE_LIGHT, P.JADE_DARK),
         (P.PURPLE_LIGHT, P.PURPLE_DARK), (P.GOLD_LIGHT, P.GOLD_DARK)]


def talisman(row):
    """A spell: a yellow paper talisman on a coloured aura, a seal ring and strokes of its rune."""
    s = 100
    n = int(row["id"])
    light, dark = SEALS[n % len(SEALS)]
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m, 46), (0, 0, s, s), lambda x, y, d: light[:3] + (max(0.0, min(0.6, -d / 46)),))
    paper = rounded_rect(30, 10, 70, 90, 4)
    c.shape(rounded_rect(32, 13, 72, 93, 4), (0, 0, s, s), P.SHADOW)
    c.shape(paper, (0, 0, s, s), vertical_paint(10, 90, P.GOLD_LIGHT, shade(P.GOLD, 0.1)))
    c.shape(ring(inset(paper, 3), 1.2), (0, 0, s, s), P.RED)
    c.shape(ring(circle(m, 38, 12), 2.2), (0, 0, s, s), dark)
    strokes = 2 + n % 4
    for k in range(strokes):
        a = k * math.pi / strokes + n * 0.37
        dx, dy = math.cos(a) * 8, math.sin(a) * 8
        c.shape(segment(m - dx, 38 - dy, m + dx, 38 + dy, 2.2), (0, 0, s, s), dark)
    for k in range(3):
        y = 58 + k * 9
        half = 11 - k * 2 + (n + k) % 3
        c.shape(segment(m - half, y, m + half, y + (1 if (n + k) % 2 else -1), 2.4), (0, 0, s, s), P.RED_DARK)
    stars = int(row.get("star", 1))
    for k in range(min(stars, 3)):
        x = m - (min(stars, 3) - 1) * 7 + k * 14
        c.shape(circle(x, 84, 3), (0, 0, s, s), P.RED)
    return c


def _rows(name):
    tables = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Table")
    with open(os.path.join(tables, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def draw_pack(atlas):
    atlas.add("plane_bg", plane_backdrop())
    canvas, border = stage()
    atlas.add("stage", canvas, border)
    atlas.add("tile_frame", tile_frame())
    atlas.add("hero_tile", hero_tile())
    atlas.add("star", star(P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK))
    atlas.add("star_six", star(mix(P.RED_LIGHT, P.GOLD_LIGHT, 0.35), P.RED, P.PURPLE_DARK, glow=P.RED_LIGHT))
    atlas.add("bubble_arrow", bubble_arrow())
    atlas.add("burst", burst())


def draw_fashu(atlas):
    seen = set()
    for row in _rows("tbfashu"):
        name = row.get("pic_path")
        if name and name not in seen:
            seen.add(name)
            atlas.add(name, talisman(row))


class _Family:
    def __init__(self, fn):
        self.draw = fn
        self.__name__ = fn.__name__


Pack = _Family(draw_pack)
FaShu = _Family(draw_fashu)
