"""Art of the rankings and achievements: the medals of ranks 1 to 3 and the plain rank plate, the row
plates by rank, the podium plinths, the tab plates, the reward-band plate and the teaser's banner
(Rank atlas); the achievement badges "achievement_<id>", the badge frame, the worn mark and the light
rays behind a badge (Achievement atlas)."""
import math

import palette as P
from raster import (Canvas, circle, polygon, radial_paint, ring, rounded_rect, segment, star_points, bounds,
                    vertical_paint, shade, inset)

MEDAL = [(P.GOLD_LIGHT, P.GOLD_DARK), (P.STEEL_LIGHT, P.STEEL_DARK), ((0.86, 0.58, 0.36, 1), (0.45, 0.25, 0.12, 1))]


def medal(top, bottom, number_pips):
    s = 120
    c = Canvas(s, s)
    for side in (-1, 1):
        pts = [(s / 2 + side * 10, 60), (s / 2 + side * 40, 60), (s / 2 + side * 34, s - 2), (s / 2 + side * 22, s - 14)]
        c.shape(polygon(pts), bounds(pts, 1), P.RED if side < 0 else P.RED_DARK)
    c.shape(circle(s / 2, 50, 44), (0, 0, s, s), P.SHADOW, soft=4)
    c.shape(circle(s / 2, 48, 42), (0, 0, s, s), vertical_paint(6, 90, top, bottom))
    c.shape(ring(circle(s / 2, 48, 42), 3), (0, 0, s, s), shade(bottom, -0.3))
    c.shape(ring(circle(s / 2, 48, 33), 2), (0, 0, s, s), P.WHITE[:3] + (0.5,))
    pts = star_points(s / 2, 48, 22, 9)
    c.shape(polygon(pts), bounds(pts, 1), P.WHITE[:3] + (0.85,))
    return c, None


def rank_plate():
    s = 96
    c = Canvas(s, s)
    body = polygon([(s / 2, 4), (s - 6, s / 2), (s / 2, s - 4), (6, s / 2)])
    c.shape(body, (0, 0, s, s), vertical_paint(4, s - 4, P.INK_LIGHT, P.INK))
    c.shape(ring(body, 3), (0, 0, s, s), P.GOLD_DARK)
    return c, None


def row_plate(top, bottom, rim):
    w, h = 240, 120
    c = Canvas(w, h)
    body = rounded_rect(4, 4, w - 4, h - 4, 18)
    c.shape(body, (0, 0, w, h), vertical_paint(4, h - 4, top, bottom))
    c.shape(ring(body, 3), (0, 0, w, h), rim)
    c.shape(ring(inset(body, 8), 1.2), (0, 0, w, h), rim[:3] + (0.45,))
    return c, (40, 40, 40, 40)


def plinth(top, bottom):
    w, h = 200, 120
    c = Canvas(w, h)
    body = rounded_rect(6, 18, w - 6, h - 4, 12)
    c.shape(body, (0, 0, w, h), vertical_paint(18, h - 4, top, bottom))
    c.shape(rounded_rect(0, 4, w, 26, 8), (0, 0, w, h), shade(top, 0.2))
    c.shape(ring(body, 2), (0, 0, w, h), P.GOLD_DARK)
    return c, (30, 30, 30, 30)


def tab(top, bottom, rim):
    w, h = 200, 90
    c = Canvas(w, h)
    body = rounded_rect(4, 4, w - 4, h - 4, 26)
    c.shape(body, (0, 0, w, h), vertical_paint(4, h - 4, top, bottom))
    c.shape(ring(body, 3), (0, 0, w, h), rim)
    return c, (36, 36, 36, 36)


def light_rays():
    s = 360
    c = Canvas(s, s)
    m = s / 2
    for i in range(12):
        a = i * 2 * math.pi / 12
        w = math.pi / 12 * 0.5
        pts = [(m, m), (m + (m - 4) * math.cos(a - w), m + (m - 4) * math.sin(a - w)),
               (m + (m - 4) * math.cos(a + w), m + (m - 4) * math.sin(a + w))]
        c.shape(polygon(pts), bounds(pts, 1), radial_paint(m, m, m, P.GOLD_LIGHT[:3] + (0.6,), P.GOLD[:3] + (0.0,)))
    c.shape(circle(m, m, m * 0.45), (0, 0, s, s), radial_paint(m, m, m * 0.45, P.GOLD_LIGHT[:3] + (0.5,),
                                                              P.GOLD[:3] + (0.0,)))
    return c, None


BADGE_COLOURS = [P.RED, P.AZURE, P.JADE, P.PURPLE, P.GOLD, P.RED_LIGHT, P.AZURE_LIGHT, P.JADE_LIGHT,
                 P.PURPLE_LIGHT, P.GOLD_DARK]


def badge(index):
    s = 160
    c = Canvas(s, s)
    colour = BADGE_COLOURS[index % len(BADGE_COLOURS)]
    m = s / 2
    sides = 6 + index % 3
    pts = [(m + 70 * math.cos(2 * math.pi * k / sides - math.pi / 2), m + 70 * math.sin(2 * math.pi * k / sides - math.pi / 2))
           for k in range(sides)]
    c.shape(polygon(pts), bounds(pts, 1), vertical_paint(10, s - 10, shade(colour, 0.35), shade(colour, -0.35)))
    c.shape(ring(polygon(pts), 3), bounds(pts, 4), P.GOLD_LIGHT)
    c.shape(circle(m, m, 40), (0, 0, s, s), P.INK[:3] + (0.35,))
    points = 3 + index % 5
    star = star_points(m, m, 34, 14, n=points)
    c.shape(polygon(star), bounds(star, 1), P.GOLD_LIGHT)
    for k in range(index % 4 + 1):
        x = m - 24 + k * 16
        c.shape(circle(x, s - 26, 4), (x - 5, s - 31, x + 5, s - 21), P.WHITE[:3] + (0.8,))
    return c, None


def badge_frame():
    s = 180
    c = Canvas(s, s)
    c.shape(ring(circle(s / 2, s / 2, 84), 6), (0, 0, s, s), P.GOLD)
    c.shape(ring(circle(s / 2, s / 2, 76), 2), (0, 0, s, s), P.GOLD_DARK)
    return c, None


def worn_mark():
    w, h = 120, 48
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 14)
    c.shape(body, (0, 0, w, h), vertical_paint(2, h - 2, P.JADE_LIGHT, P.JADE_DARK))
    c.shape(ring(body, 2), (0, 0, w, h), P.GOLD_LIGHT)
    c.shape(segment(30, 24, 46, 36, 5), (24, 18, 52, 42), P.WHITE)
    c.shape(segment(46, 36, 84, 12, 5), (40, 6, 90, 42), P.WHITE)
    return c, None


class Rank:
    @staticmethod
    def draw(atlas):
        for i, (top, bottom) in enumerate(MEDAL):
            atlas.add("medal_%d" % (i + 1), *medal(top, bottom, i + 1))
        atlas.add("rank_plate", *rank_plate())
        atlas.add("row_1", *row_plate(shade(P.GOLD, -0.2), P.BROWN, P.GOLD_LIGHT))
        atlas.add("row_2", *row_plate(P.STEEL, P.STEEL_DARK, P.STEEL_LIGHT))
        atlas.add("row_3", *row_plate((0.6, 0.38, 0.22, 1), (0.3, 0.17, 0.08, 1), (0.86, 0.58, 0.36, 1)))
        atlas.add("row_plain", *row_plate(P.INK_LIGHT, P.INK, P.GOLD_DARK))
        atlas.add("row_mine", *row_plate(P.AZURE_DARK, P.INK, P.AZURE_LIGHT))
        atlas.add("plinth_1", *plinth(P.GOLD, P.GOLD_DARK))
        atlas.add("plinth_2", *plinth(P.STEEL_LIGHT, P.STEEL_DARK))
        atlas.add("plinth_3", *plinth((0.86, 0.58, 0.36, 1), (0.45, 0.25, 0.12, 1)))
        atlas.add("tab_on", *tab(P.RED_LIGHT, P.RED_DARK, P.GOLD_LIGHT))
        atlas.add("tab_off", *tab(P.INK_LIGHT, P.INK, P.GOLD_DARK))


class Achievement:
    @staticmethod
    def draw(atlas):
        for i in range(1, 11):
            atlas.add("achievement_%d" % i, *badge(i - 1))
        atlas.add("badge_frame", *badge_frame())
        atlas.add("worn_mark", *worn_mark())
        atlas.add("light_rays", *light_rays())
