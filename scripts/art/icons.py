"""Wallet and item icons of the Common atlas, named as the item table's pictures: gold bars, diamonds,
tickets, experience, shopping cards by value and the ad-free voucher (120 x 120 each)."""
import palette as P
from raster import (Canvas, bounds, circle, ellipse, inset, polygon, radial_paint, ring, rounded_rect, segment,
                    star_points, vertical_paint)

S = 120


def gold_bar():
    c = Canvas(S, S)
    c.shape(ellipse(60, 100, 44, 10), (10, 86, 110, 114), P.SHADOW, soft=6)
    for dx, dy in ((0, 14), (-18, -6), (18, -6)):
        top = [(30 + dx, 46 + dy), (90 + dx, 46 + dy), (100 + dx, 70 + dy), (20 + dx, 70 + dy)]
        c.shape(polygon(top), bounds(top, 2), vertical_paint(46 + dy, 70 + dy, P.GOLD_LIGHT, P.GOLD))
        face = [(20 + dx, 70 + dy), (100 + dx, 70 + dy), (96 + dx, 84 + dy), (24 + dx, 84 + dy)]
        c.shape(polygon(face), bounds(face, 2), P.GOLD_DARK)
        c.shape(segment(38 + dx, 52 + dy, 70 + dx, 52 + dy, 3), (30 + dx, 48 + dy, 80 + dx, 56 + dy),
                P.WHITE[:3] + (0.6,))
    return c


def diamond():
    c = Canvas(S, S)
    crown = [(30, 38), (90, 38), (106, 56), (14, 56)]
    pavilion = [(14, 56), (106, 56), (60, 106)]
    c.shape(polygon(crown), bounds(crown, 2), vertical_paint(38, 56, P.AZURE_LIGHT, P.AZURE))
    c.shape(polygon(pavilion), bounds(pavilion, 2), vertical_paint(56, 106, P.AZURE, P.AZURE_DARK))
    for a, b in (((44, 38), (36, 56)), ((76, 38), (84, 56)), ((36, 56), (60, 106)), ((84, 56), (60, 106))):
        c.shape(segment(a[0], a[1], b[0], b[1], 2.5), bounds([a, b], 3), P.WHITE[:3] + (0.55,))
    c.shape(segment(14, 56, 106, 56, 2.5), (10, 52, 110, 60), P.WHITE[:3] + (0.7,))
    spark = star_points(88, 30, 12, 3, n=4)
    c.shape(polygon(spark), bounds(spark, 2), P.WHITE)
    return c


def talisman():
    """岚星符: a blue paper charm with a star seal."""
    c = Canvas(S, S)
    paper = rounded_rect(30, 10, 90, 112, 6)
    c.shape(paper, (0, 0, S, S), vertical_paint(10, 112, P.AZURE_LIGHT, P.AZURE))
    c.shape(ring(inset(paper, 5), 2.5), (0, 0, S, S), P.GOLD_LIGHT)
    star = star_points(60, 48, 20, 8)
    c.shape(polygon(star), bounds(star, 2), P.GOLD_LIGHT)
    for y in (76, 86, 96):
        c.shape(segment(44, y, 76, y, 3), (40, y - 3, 80, y + 3), P.AZURE_DARK)
    return c


def experience():
    c = Canvas(S, S)
    orb = circle(60, 60, 46)
    c.shape(orb, (0, 0, S, S), radial_paint(46, 44, 70, P.JADE_LIGHT, P.JADE_DARK))
    c.shape(ring(orb, 4), (0, 0, S, S), P.GOLD)
    c.shape(circle(44, 40, 12), (30, 26, 58, 54), P.WHITE[:3] + (0.35,))
    star = star_points(60, 62, 24, 10)
    c.shape(polygon(star), bounds(star, 2), P.GOLD_LIGHT)
    return c


def shopping_card(top, bottom, pips):
    c = Canvas(S, S)
    card = rounded_rect(14, 28, 106, 92, 10)
    c.shape(rounded_rect(16, 34, 108, 98, 10), (0, 0, S, S), P.SHADOW, soft=4)
    c.shape(card, (0, 0, S, S), vertical_paint(28, 92, top, bottom))
    c.shape(ring(card, 3), (0, 0, S, S), P.GOLD_LIGHT)
    c.shape(rounded_rect(14, 40, 106, 50, 0), (14, 40, 106, 50), P.INK[:3] + (0.55,))
    for i in range(pips):
        x = 30 + i * 14
        c.shape(circle(x, 74, 5), (x - 6, 68, x + 6, 80), P.GOLD_LIGHT)
    return c


def voucher():
    """免广券: a ticket with notched sides and a crossed-out play mark."""
    c = Canvas(S, S)
    ticket = rounded_rect(8, 30, 112, 90, 10)
    notch_l = circle(8, 60, 12)
    notch_r = circle(112, 60, 12)

    def body(x, y):
        return max(ticket(x, y), -notch_l(x, y), -notch_r(x, y))
    c.shape(body, (0, 0, S, S), vertical_paint(30, 90, P.RED_LIGHT, P.RED_DARK))
    c.shape(lambda x, y: abs(body(x, y) + 5) - 1.5, (0, 0, S, S), P.GOLD_LIGHT)
    tri = [(50, 44), (76, 60), (50, 76)]
    c.shape(polygon(tri), bounds(tri, 2), P.PAPER)
    c.shape(segment(40, 80, 84, 40, 6), (34, 34, 90, 86), P.GOLD_LIGHT)
    return c


CARD_COLOURS = [
    (P.STEEL_LIGHT, P.STEEL_DARK, 1),
    (P.JADE_LIGHT, P.JADE_DARK, 2),
    (P.AZURE_LIGHT, P.AZURE_DARK, 3),
    (P.PURPLE_LIGHT, P.PURPLE_DARK, 4),
    (P.GOLD_LIGHT, P.GOLD_DARK, 5),
    (P.RED_LIGHT, P.RED_DARK, 6),
]


def draw(atlas):
    atlas.add("icon_jintiao", gold_bar())
    atlas.add("icon_zuanshi", diamond())
    atlas.add("icon_lanxingfu", talisman())
    atlas.add("icon_exp", experience())
    for i, (top, bottom, pips) in enumerate(CARD_COLOURS, start=1):
        atlas.add("icon_gouwuka_%d" % i, shopping_card(top, bottom, pips))
    atlas.add("icon_mianguangquan", voucher())


