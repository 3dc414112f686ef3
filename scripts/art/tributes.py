"""Tribute icons for the GongPin atlas, named as the tribute table's label_image: a jade or bronze
token on a silk cord, its emblem varied by row, its metal by the tribute's star."""
import json
import math
import os

import palette as P
from raster import Canvas, bounds, circle, polygon, radial_paint, ring, rounded_rect, segment, shade, star_points

S = 110
METALS = {1: (P.STEEL_LIGHT, P.STEEL_DARK), 2: (P.JADE_LIGHT, P.JADE_DARK), 3: (P.AZURE_LIGHT, P.AZURE_DARK),
          4: (P.PURPLE_LIGHT, P.PURPLE_DARK), 5: (P.GOLD_LIGHT, P.GOLD_DARK)}


def emblem(c, kind, m, colour):
    if kind == 0:
        pts = star_points(m, m + 4, 20, 8)
        c.shape(polygon(pts), bounds(pts, 2), colour)
    elif kind == 1:
        c.shape(ring(circle(m, m + 4, 16), 5), (0, 0, S, S), colour)
    elif kind == 2:
        c.shape(segment(m - 16, m + 20, m + 16, m - 12, 6), (0, 0, S, S), colour)
        c.shape(segment(m + 16, m + 20, m - 16, m - 12, 6), (0, 0, S, S), colour)
    elif kind == 3:
        c.shape(polygon([(m, m - 16), (m + 18, m + 4), (m, m + 24), (m - 18, m + 4)]), (0, 0, S, S), colour)
    elif kind == 4:
        for k in range(3):
            c.shape(rounded_rect(m - 16, m - 10 + k * 10, m + 16, m - 5 + k * 10, 2), (0, 0, S, S), colour)
    else:
        for k in range(6):
            a = k * math.pi / 3
            c.shape(circle(m + math.cos(a) * 12, m + 4 + math.sin(a) * 12, 5), (0, 0, S, S), colour)


def token(row):
    light, dark = METALS.get(int(row.get("star", 1)), METALS[1])
    c = Canvas(S, S)
    m = S / 2
    c.shape(segment(m, 2, m, 20, 4), (0, 0, S, S), P.RED_LIGHT)
    body = circle(m, m + 4, 40)
    c.shape(circle(m + 1, m + 7, 40), (0, 0, S, S), P.SHADOW)
    c.shape(body, (0, 0, S, S), radial_paint(m - 12, m - 8, 56, shade(light, 0.25), dark))
    c.shape(ring(body, 4), (0, 0, S, S), P.GOLD)
    c.shape(ring(circle(m, m + 4, 30), 1.5), (0, 0, S, S), P.GOLD_LIGHT[:3] + (0.7,))
    emblem(c, int(row["id"]) % 6, m, shade(dark, -0.45))
    return c


def draw(atlas):
    tables = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Table")
    with open(os.path.join(tables, "tbgongpin.json"), encoding="utf-8") as f:
        rows = json.load(f)
    seen = set()
    for row in rows:
        name = row.get("label_image")
        if name and name not in seen:
            seen.add(name)
            atlas.add(name, token(row))
