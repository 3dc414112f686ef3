"""Bag item icons, named as their tables' image: strategy cards (the JinNang atlas) as silk pouches
tied with a cord, formation charts (the ZhenTu atlas) as scrolls with the formation's marks; the
colours vary by row and the trim by star."""
import json
import math
import os

import palette as P
from raster import Canvas, circle, ellipse, polygon, radial_paint, ring, rounded_rect, segment, shade, vertical_paint

S = 100
SILKS = [(P.RED_LIGHT, P.RED_DARK), (P.JADE_LIGHT, P.JADE_DARK), (P.AZURE_LIGHT, P.AZURE_DARK),
         (P.PURPLE_LIGHT, P.PURPLE_DARK), (P.GOLD_LIGHT, P.GOLD_DARK)]


def pouch(row):
    light, dark = SILKS[int(row["id"]) % len(SILKS)]
    c = Canvas(S, S)
    m = S / 2
    body = lambda x, y: ellipse(m, 60, 32, 30)(x, y)  # noqa: E731
    c.shape(lambda x, y: ellipse(m + 2, 63, 32, 30)(x, y), (0, 0, S, S), P.SHADOW)
    c.shape(body, (0, 0, S, S), radial_paint(m - 10, 50, 44, shade(light, 0.2), dark))
    c.shape(polygon([(m - 16, 34), (m + 16, 34), (m + 24, 14), (m - 24, 14)]), (0, 0, S, S), vertical_paint(14, 34, light, dark))
    c.shape(segment(m - 18, 34, m + 18, 34, 5), (0, 0, S, S), P.GOLD)
    c.shape(segment(m + 14, 36, m + 24, 52, 3), (0, 0, S, S), P.GOLD_LIGHT)
    c.shape(ring(circle(m, 64, 10), 2.5), (0, 0, S, S), P.GOLD_LIGHT)
    stars = int(row.get("star", 1))
    for k in range(min(stars, 3)):
        x = m - (min(stars, 3) - 1) * 8 + k * 16
        c.shape(circle(x, 86, 3.5), (0, 0, S, S), P.GOLD_LIGHT)
    return c


def chart(row):
    light, dark = SILKS[int(row["id"]) % len(SILKS)]
    c = Canvas(S, S)
    c.shape(rounded_rect(14, 20, 90, 86, 6), (0, 0, S, S), P.SHADOW)
    paper = rounded_rect(12, 16, 88, 82, 5)
    c.shape(paper, (0, 0, S, S), vertical_paint(16, 82, P.PAPER, P.PAPER_DARK))
    for y in (16, 82):
        c.shape(rounded_rect(6, y - 5, 94, y + 5, 4), (0, 0, S, S), vertical_paint(y - 5, y + 5, light, dark))
    n = 3 + int(row["id"]) % 4
    m = S / 2
    for k in range(n):
        a = k * 2 * math.pi / n - math.pi / 2
        x, y = m + math.cos(a) * 20, 49 + math.sin(a) * 20
        c.shape(circle(x, y, 5), (0, 0, S, S), dark)
        c.shape(segment(m, 49, x, y, 1.6), (0, 0, S, S), shade(dark, 0.2))
    c.shape(circle(m, 49, 6), (0, 0, S, S), P.RED)
    return c


def _rows(name):
    tables = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Table")
    with open(os.path.join(tables, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def _draw(atlas, rows, painter):
    seen = set()
    for row in rows:
        name = row.get("image")
        if name and name not in seen:
            seen.add(name)
            atlas.add(name, painter(row))


def draw_jinnang(atlas):
    _draw(atlas, _rows("tbjinnang"), pouch)


def draw_zhentu(atlas):
    _draw(atlas, _rows("tbzhentu"), chart)


class _Family:
    def __init__(self, fn):
        self.draw = fn
        self.__name__ = fn.__name__


JinNang = _Family(draw_jinnang)
ZhenTu = _Family(draw_zhentu)
