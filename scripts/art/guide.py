"""Art of the tutorial overlay and the banter dialog (Guide atlas): the pointing hand, the arrows down
and up, the speech bubble with its tail, the text box of the advisor and the glow ring of a hole."""
import palette as P
from raster import Canvas, circle, ellipse, polygon, ring, rounded_rect, segment, bounds, union, vertical_paint

SKIN = P.PAPER
SKIN_DARK = P.PAPER_DARK


def hand():
    """A hand pointing up and left: the fingertip sits at the top-left corner of the sprite."""
    w, h = 170, 190
    c = Canvas(w, h)
    finger = segment(26, 24, 86, 92, 30)
    palm = rounded_rect(66, 78, 150, 160, 34)
    thumb = segment(64, 122, 44, 96, 24)
    knuckles = union(segment(100, 74, 128, 98, 26), segment(120, 92, 146, 118, 24))
    body = union(finger, palm, thumb, knuckles)
    c.shape(lambda x, y: body(x - 6, y - 8), (0, 0, w, h), P.SHADOW, soft=6)
    c.shape(ring(body, 6), (0, 0, w, h), P.WHITE)
    c.shape(body, (0, 0, w, h), vertical_paint(10, 170, SKIN, SKIN_DARK))
    c.shape(ring(body, 2.5), (0, 0, w, h), P.BROWN)
    nail = ellipse(32, 30, 9, 7)
    c.shape(nail, (20, 20, 44, 40), P.WHITE[:3] + (0.7,))
    cuff = rounded_rect(118, 146, 168, 188, 12)
    c.shape(cuff, (110, 140, w, h), vertical_paint(146, 188, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(cuff, 2.5), (110, 140, w, h), P.GOLD)
    return c, None


def arrow(down):
    w, h = 110, 130
    c = Canvas(w, h)
    pts = [(34, 6), (76, 6), (76, 64), (104, 64), (55, 124), (6, 64), (34, 64)]
    if not down:
        pts = [(x, h - y) for x, y in pts]
    shape = polygon(pts)
    c.shape(lambda x, y: shape(x - 3, y - 5), bounds(pts, 8), P.SHADOW, soft=5)
    c.shape(shape, bounds(pts, 2), vertical_paint(0, h, P.GOLD_LIGHT, P.GOLD) if down else
            vertical_paint(0, h, P.GOLD, P.GOLD_LIGHT))
    c.shape(ring(shape, 3), bounds(pts, 4), P.RED_DARK)
    return c, None


def bubble():
    w, h = 120, 100
    c = Canvas(w, h)
    body = rounded_rect(4, 4, w - 4, h - 4, 26)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.WHITE, P.PAPER))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD_DARK)
    return c, (40, 40, 40, 40)


def bubble_tail():
    w, h = 60, 56
    c = Canvas(w, h)
    pts = [(6, 0), (54, 0), (10, 52)]
    shape = polygon(pts)
    c.shape(shape, (0, 0, w, h), P.PAPER)
    edge = union(segment(54, 2, 10, 52, 3), segment(6, 2, 10, 52, 3))
    c.shape(edge, (0, 0, w, h), P.GOLD_DARK)
    return c, None


def text_box():
    w, h = 160, 140
    c = Canvas(w, h)
    body = rounded_rect(4, 4, w - 4, h - 4, 22)
    c.shape(rounded_rect(8, 12, w, h, 22), (0, 0, w, h), P.SHADOW, soft=6)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.INK_LIGHT[:3] + (0.97,), P.INK[:3] + (0.97,)))
    c.shape(ring(body, 4), (0, 0, w, h), P.GOLD)
    c.shape(ring(rounded_rect(14, 14, w - 14, h - 14, 14), 1.5), (0, 0, w, h), P.GOLD_DARK)
    return c, (48, 48, 48, 48)


def hole_ring():
    w = h = 120
    c = Canvas(w, h)
    frame = rounded_rect(6, 6, w - 6, h - 6, 18)
    c.shape(ring(frame, 7), (0, 0, w, h), P.GOLD_LIGHT[:3] + (0.35,), soft=6)
    c.shape(ring(frame, 2.5), (0, 0, w, h), P.GOLD_LIGHT)
    return c, (36, 36, 36, 36)


def seal():
    s = 64
    c = Canvas(s, s)
    disc = circle(s / 2, s / 2, s / 2 - 3)
    c.shape(disc, (0, 0, s, s), P.RED)
    c.shape(ring(circle(s / 2, s / 2, s / 2 - 9), 2), (0, 0, s, s), P.GOLD_LIGHT)
    return c, None


def draw(atlas):
    atlas.add("hand", *hand())
    atlas.add("arrow_down", *arrow(True))
    atlas.add("arrow_up", *arrow(False))
    atlas.add("bubble", *bubble())
    atlas.add("bubble_tail", *bubble_tail())
    atlas.add("text_box", *text_box())
    atlas.add("hole_ring", *hole_ring())
    atlas.add("seal", *seal())
