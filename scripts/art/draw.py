"""The lucky draw (the Draw atlas): the treasure chest that opens on a draw, the plaques of the four
star buttons and the stamp of a star with no hero left."""
import palette as P
from raster import Canvas, circle, polygon, radial_paint, ring, rounded_rect, segment, star_points, vertical_paint


def chest():
    w, h = 300, 260
    c = Canvas(w, h)
    full = (0, 0, w, h)
    c.shape(rounded_rect(30, 120, w - 30, h - 10, 18), full, P.SHADOW, soft=6)
    body = rounded_rect(26, 110, w - 26, h - 18, 16)
    c.shape(body, full, vertical_paint(110, h - 18, P.RED_LIGHT, P.RED_DARK))
    lid = rounded_rect(18, 40, w - 18, 124, 40)
    c.shape(lid, full, vertical_paint(40, 124, P.RED_LIGHT, P.RED))
    for sdf in (body, lid):
        c.shape(ring(sdf, 6), full, P.GOLD)
    for x in (70, w - 70):
        c.shape(rounded_rect(x - 10, 44, x + 10, h - 22, 4), full, vertical_paint(40, h, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(rounded_rect(w / 2 - 28, 98, w / 2 + 28, 160, 10), full, vertical_paint(98, 160, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(circle(w / 2, 124, 9), full, P.BROWN)
    c.shape(segment(w / 2, 126, w / 2, 146, 6), full, P.BROWN)
    c.shape(rounded_rect(40, 54, w - 40, 66, 6), full, P.WHITE[:3] + (0.25,))
    return c


def star_plate(stars, light, dark):
    w, h = 420, 150
    c = Canvas(w, h)
    full = (0, 0, w, h)
    c.shape(rounded_rect(4, 8, w - 4, h - 1, 22), full, P.SHADOW, soft=4)
    body = rounded_rect(3, 3, w - 3, h - 7, 22)
    c.shape(body, full, radial_paint(w / 2, 40, 260, light, dark))
    c.shape(ring(body, 4), full, P.GOLD_LIGHT)
    size = 18 if stars < 6 else 15
    gap = size * 2 + 2
    for k in range(stars):
        x = w / 2 - (stars - 1) * gap / 2 + k * gap
        box = (x - size - 4, 28, x + size + 4, 78)
        c.shape(polygon(star_points(x, 53, size + 3, (size + 3) * 0.42)), box, P.BROWN)
        c.shape(polygon(star_points(x, 52, size, size * 0.42)), box, P.GOLD_LIGHT)
    return c


def sold_out():
    w, h = 200, 90
    c = Canvas(w, h)
    body = rounded_rect(6, 6, w - 6, h - 6, 14)
    c.shape(ring(body, 5), (0, 0, w, h), P.STEEL_LIGHT)
    c.shape(body, (0, 0, w, h), P.INK[:3] + (0.94,))
    return c, (24, 24, 24, 24)


def draw(atlas):
    atlas.add("chest", chest())
    for stars, (light, dark) in zip(range(3, 7), [(P.AZURE_LIGHT, P.AZURE_DARK), (P.PURPLE_LIGHT, P.PURPLE_DARK),
                                                  (P.GOLD_LIGHT, P.GOLD_DARK), (P.RED_LIGHT, P.RED_DARK)]):
        atlas.add("star_plate_%d" % stars, star_plate(stars, light, dark))
    atlas.add("sold_out", *sold_out())
