"""Soldier cards for the Battle atlas: the face and the back, the four troop icons (sword, axe,
shield, bow) in their plain and elite forms, the elite star, the nine enhancements as whole-card
overlays, the four wax seals, the three soldier weapons, the weakened, played-out and highlight
overlays and the two torn halves of the destroy effect. Cards are 150 x 210."""
import math

import palette as P
from raster import (Canvas, bounds, circle, ellipse, inset, mix, polygon, radial_paint, ring, rounded_rect,
                    segment, shade, star_points, subtract, union, vertical_paint)

W, H = 150, 210
FULL = (0, 0, W, H)
CARD = rounded_rect(3, 3, W - 3, H - 3, 14)

# Troops in suit order (spades, hearts, clubs, diamonds): sword, axe, shield, bow.
TROOPS = [
    ("jian", P.AZURE, P.AZURE_DARK),
    ("fu", P.RED_LIGHT, P.RED_DARK),
    ("dun", P.JADE, P.JADE_DARK),
    ("gong", P.PURPLE_LIGHT, P.PURPLE_DARK),
]


def face():
    c = Canvas(W, H)
    c.shape(rounded_rect(4, 6, W - 2, H - 1, 14), FULL, P.SHADOW, soft=4)
    c.shape(CARD, FULL, vertical_paint(0, H, P.PAPER, P.PAPER_DARK))
    c.noise(0.025, seed=21, box=(3, 3, W - 3, H - 3))
    c.shape(ring(CARD, 4), FULL, P.BROWN)
    c.shape(ring(inset(CARD, 7), 1.5), FULL, P.GOLD_DARK)
    # Cloud scrolls in the corners, the house pattern of the deck.
    for cx, cy, sx, sy in ((16, 16, 1, 1), (W - 16, 16, -1, 1), (16, H - 16, 1, -1), (W - 16, H - 16, -1, -1)):
        c.shape(ring(circle(cx + 6 * sx, cy + 6 * sy, 7), 1.6), (cx - 6, cy - 6, cx + 20, cy + 20) if sx > 0 and sy > 0
                else (min(cx, cx + 12 * sx) - 8, min(cy, cy + 12 * sy) - 8, max(cx, cx + 12 * sx) + 8,
                      max(cy, cy + 12 * sy) + 8), P.GOLD_DARK[:3] + (0.7,))
    return c


def back():
    c = Canvas(W, H)
    c.shape(rounded_rect(4, 6, W - 2, H - 1, 14), FULL, P.SHADOW, soft=4)
    c.shape(CARD, FULL, vertical_paint(0, H, P.RED, P.RED_DARK))
    c.shape(ring(CARD, 4), FULL, P.GOLD)
    inner = rounded_rect(14, 14, W - 14, H - 14, 8)
    c.shape(ring(inner, 2), FULL, P.GOLD_LIGHT)
    # Lattice of diamonds.
    for row in range(9):
        for col in range(5):
            x = 27 + col * 24 + (12 if row % 2 else 0)
            y = 30 + row * 19
            if x > W - 22:
                continue
            d = polygon([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)])
            c.shape(d, (x - 7, y - 7, x + 7, y + 7), P.GOLD_DARK[:3] + (0.8,))
    m = W / 2
    c.shape(circle(m, H / 2, 30), (m - 32, H / 2 - 32, m + 32, H / 2 + 32),
            radial_paint(m - 8, H / 2 - 8, 40, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(ring(circle(m, H / 2, 30), 3), (m - 34, H / 2 - 34, m + 34, H / 2 + 34), P.PAPER)
    pts = star_points(m, H / 2, 20, 8)
    c.shape(polygon(pts), bounds(pts, 2), P.RED_DARK)
    return c


def sword(c, s, light, dark):
    m = s / 2
    blade = polygon([(m, s * 0.08), (m + s * 0.07, s * 0.2), (m + s * 0.06, s * 0.66), (m - s * 0.06, s * 0.66),
                     (m - s * 0.07, s * 0.2)])
    c.shape(blade, (0, 0, s, s), vertical_paint(0, s, P.STEEL_LIGHT, P.STEEL))
    c.shape(segment(m, s * 0.14, m, s * 0.62, 2), (0, 0, s, s), P.WHITE[:3] + (0.6,))
    c.shape(rounded_rect(m - s * 0.2, s * 0.66, m + s * 0.2, s * 0.72, 3), (0, 0, s, s), light)
    c.shape(rounded_rect(m - s * 0.04, s * 0.72, m + s * 0.04, s * 0.88, 2), (0, 0, s, s), dark)
    c.shape(circle(m, s * 0.9, s * 0.05), (0, 0, s, s), light)


def axe(c, s, light, dark):
    m = s / 2
    c.shape(rounded_rect(m - s * 0.04, s * 0.1, m + s * 0.04, s * 0.92, 3), (0, 0, s, s),
            vertical_paint(0, s, P.BROWN, shade(P.BROWN, -0.3)))
    head = polygon([(m + s * 0.03, s * 0.16), (m + s * 0.36, s * 0.06), (m + s * 0.42, s * 0.3),
                    (m + s * 0.36, s * 0.5), (m + s * 0.03, s * 0.4)])
    c.shape(head, (0, 0, s, s), vertical_paint(0, s * 0.5, P.STEEL_LIGHT, P.STEEL))
    c.shape(ring(head, 2), (0, 0, s, s), dark)
    c.shape(polygon([(m - s * 0.03, s * 0.2), (m - s * 0.2, s * 0.22), (m - s * 0.2, s * 0.34), (m - s * 0.03, s * 0.36)]),
            (0, 0, s, s), light)


def shield(c, s, light, dark):
    m = s / 2
    body = union(rounded_rect(s * 0.28, s * 0.24, s * 0.72, s * 0.52, 6),
                 polygon([(s * 0.28, s * 0.5), (s * 0.72, s * 0.5), (m, s * 0.8)]))
    c.shape(body, (0, 0, s, s), vertical_paint(0, s, light, dark))
    c.shape(ring(body, 3), (0, 0, s, s), P.GOLD_LIGHT)
    c.shape(circle(m, s * 0.46, s * 0.08), (0, 0, s, s), radial_paint(m - 3, s * 0.44, s * 0.1, P.GOLD_LIGHT, P.GOLD_DARK))


def bow(c, s, light, dark):
    m = s / 2
    arc = subtract(circle(m - s * 0.14, m, s * 0.3), circle(m - s * 0.17, m, s * 0.26))
    clip = lambda x, y: max(arc(x, y), -(x - m + s * 0.02))  # noqa: E731
    c.shape(clip, (0, 0, s, s), vertical_paint(0, s, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(segment(m + s * 0.0, s * 0.22, m + s * 0.0, s * 0.78, 1.6), (0, 0, s, s), P.PAPER)
    c.shape(segment(s * 0.26, m, m + s * 0.2, m, 2.5), (0, 0, s, s), P.BROWN)
    c.shape(polygon([(m + s * 0.27, m), (m + s * 0.19, m - s * 0.05), (m + s * 0.19, m + s * 0.05)]), (0, 0, s, s),
            P.STEEL_LIGHT)
    c.shape(polygon([(s * 0.22, m - s * 0.06), (s * 0.3, m), (s * 0.22, m + s * 0.06)]), (0, 0, s, s), P.PAPER)


DRAWERS = [sword, axe, shield, bow]


def troop_icon(index, elite):
    s = 96
    c = Canvas(s, s)
    _, light, dark = TROOPS[index]
    m = s / 2
    if elite:
        for k in range(12):
            a = k * math.pi / 6
            tip = (m + math.cos(a) * 47, m + math.sin(a) * 47)
            l = (m + math.cos(a - 0.13) * 24, m + math.sin(a - 0.13) * 24)
            r = (m + math.cos(a + 0.13) * 24, m + math.sin(a + 0.13) * 24)
            c.shape(polygon([tip, l, r]), bounds([tip, l, r], 1), P.GOLD_LIGHT[:3] + (0.55,))
        c.shape(circle(m, m, 36), (0, 0, s, s), radial_paint(m, m - 6, 40, P.GOLD_LIGHT, P.GOLD_DARK))
        c.shape(ring(circle(m, m, 36), 3), (0, 0, s, s), P.BROWN)
        c.shape(circle(m, m, 31), (0, 0, s, s), radial_paint(m, m - 8, 36, shade(light, 0.2), dark))
    else:
        c.shape(circle(m, m, 36), (0, 0, s, s), radial_paint(m, m - 8, 40, shade(light, 0.35), shade(light, -0.1)))
        c.shape(ring(circle(m, m, 36), 3), (0, 0, s, s), dark)
    glyph = Canvas(s, s)
    DRAWERS[index](glyph, s, P.GOLD_LIGHT if elite else P.GOLD, P.GOLD_DARK)
    c.paste(glyph, 0, 0)
    return c


def elite_star():
    s = 44
    c = Canvas(s, s)
    pts = star_points(s / 2, s / 2 + 1, 20, 8.5)
    c.shape(polygon([(x + 1, y + 2) for x, y in pts]), bounds(pts, 3), P.SHADOW)
    c.shape(polygon(pts), bounds(pts, 2), vertical_paint(2, s - 2, P.GOLD_LIGHT, P.GOLD))
    c.shape(ring(polygon(pts), 1.5), bounds(pts, 2), P.BROWN)
    return c


def overlay_frame(c, light, dark, width=6):
    c.shape(ring(CARD, width), FULL, vertical_paint(0, H, light, dark))
    c.shape(ring(inset(CARD, width + 1), 1.2), FULL, light[:3] + (0.8,))


def corner_tag(c, paint, draw_mark):
    """A tab at the lower centre that names the enhancement by its mark."""
    x0, y0, x1, y1 = W / 2 - 26, H - 40, W / 2 + 26, H - 8
    tab = rounded_rect(x0, y0, x1, y1, 10)
    c.shape(tab, (x0, y0, x1, y1), paint)
    c.shape(ring(tab, 2), (x0, y0, x1, y1), P.BROWN)
    draw_mark(c, W / 2, (y0 + y1) / 2)


def mark_coin(c, x, y):
    c.shape(circle(x, y, 10), (x - 11, y - 11, x + 11, y + 11), radial_paint(x - 3, y - 3, 12, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(rounded_rect(x - 3, y - 3, x + 3, y + 3, 1), (x - 4, y - 4, x + 4, y + 4), P.BROWN)


def mark_times(c, x, y):
    c.shape(segment(x - 7, y - 7, x + 7, y + 7, 4), (x - 9, y - 9, x + 9, y + 9), P.WHITE)
    c.shape(segment(x + 7, y - 7, x - 7, y + 7, 4), (x - 9, y - 9, x + 9, y + 9), P.WHITE)


def mark_star(c, x, y):
    pts = star_points(x, y, 11, 4.5)
    c.shape(polygon(pts), bounds(pts, 1), P.WHITE)


def mark_gem(c, x, y):
    pts = [(x, y - 11), (x + 9, y - 2), (x, y + 11), (x - 9, y - 2)]
    c.shape(polygon(pts), bounds(pts, 1), vertical_paint(y - 11, y + 11, P.WHITE, P.AZURE_LIGHT))


def mark_bar(c, x, y):
    c.shape(rounded_rect(x - 11, y - 5, x + 11, y + 5, 2), (x - 12, y - 6, x + 12, y + 6), P.STEEL_LIGHT)


def mark_clover(c, x, y):
    for dx, dy in ((0, -5), (5, 0), (0, 5), (-5, 0)):
        c.shape(circle(x + dx, y + dy, 5), (x + dx - 6, y + dy - 6, x + dx + 6, y + dy + 6), P.JADE_LIGHT)


def mark_swords(c, x, y):
    c.shape(segment(x - 9, y + 9, x + 9, y - 9, 3), (x - 11, y - 11, x + 11, y + 11), P.WHITE)
    c.shape(segment(x + 9, y + 9, x - 9, y - 9, 3), (x - 11, y - 11, x + 11, y + 11), P.WHITE)


def enhancement(kind):
    c = Canvas(W, H)
    if kind == 1:  # reward: gold coins
        overlay_frame(c, P.GOLD_LIGHT, P.GOLD_DARK)
        corner_tag(c, vertical_paint(H - 40, H - 8, P.GOLD, P.GOLD_DARK), mark_coin)
    elif kind == 2:  # multiplier
        overlay_frame(c, P.RED_LIGHT, P.RED_DARK)
        corner_tag(c, vertical_paint(H - 40, H - 8, P.RED_LIGHT, P.RED_DARK), mark_times)
    elif kind == 3:  # wild troop: every troop's colour around the rim
        for i, (_, light, dark) in enumerate(TROOPS):
            band = lambda x, y, i=i: max(ring(CARD, 6)(x, y), -abs(((x + y) // 40) % 4 - i) + 0.5)  # noqa: E731
            c.shape(band, FULL, light)
        corner_tag(c, vertical_paint(H - 40, H - 8, P.PURPLE_LIGHT, P.AZURE), mark_star)
    elif kind == 4:  # glass
        c.shape(CARD, FULL, P.AZURE_LIGHT[:3] + (0.16,))
        for k in range(3):
            x = 20 + k * 44
            c.shape(polygon([(x, 3), (x + 16, 3), (x - 40, H - 3), (x - 56, H - 3)]), FULL, P.WHITE[:3] + (0.16,))
        overlay_frame(c, P.AZURE_LIGHT, P.AZURE)
        corner_tag(c, vertical_paint(H - 40, H - 8, P.AZURE_LIGHT, P.AZURE), mark_gem)
    elif kind == 5:  # steel
        c.shape(CARD, FULL, P.STEEL[:3] + (0.22,))
        overlay_frame(c, P.STEEL_LIGHT, P.STEEL_DARK, 7)
        for x, y in ((14, 14), (W - 14, 14), (14, H - 14), (W - 14, H - 14)):
            c.shape(circle(x, y, 4), (x - 5, y - 5, x + 5, y + 5), P.STEEL_LIGHT)
        corner_tag(c, vertical_paint(H - 40, H - 8, P.STEEL_LIGHT, P.STEEL_DARK), mark_bar)
    elif kind == 6:  # stone: the whole card turns to stone
        c.shape(CARD, FULL, vertical_paint(0, H, rgba_stone(0.62), rgba_stone(0.4)))
        c.noise(0.08, seed=66, box=(3, 3, W - 3, H - 3))
        for a, b in (((30, 40), (70, 90)), ((70, 90), (60, 140)), ((70, 90), (120, 110)), ((100, 30), (120, 70))):
            c.shape(segment(a[0], a[1], b[0], b[1], 2.5), (0, 0, W, H), rgba_stone(0.22))
        c.shape(ring(CARD, 4), FULL, rgba_stone(0.25))
        m = W / 2
        c.shape(ellipse(m, H / 2 + 6, 40, 30), (m - 42, H / 2 - 26, m + 42, H / 2 + 38), rgba_stone(0.5))
        c.shape(ring(ellipse(m, H / 2 + 6, 40, 30), 3), (m - 44, H / 2 - 28, m + 44, H / 2 + 40), rgba_stone(0.28))
    elif kind == 7:  # gold
        c.shape(CARD, FULL, P.GOLD[:3] + (0.3,))
        overlay_frame(c, P.GOLD_LIGHT, P.GOLD, 8)
        corner_tag(c, vertical_paint(H - 40, H - 8, P.GOLD_LIGHT, P.GOLD), mark_coin)
    elif kind == 8:  # lucky
        overlay_frame(c, P.JADE_LIGHT, P.JADE_DARK)
        corner_tag(c, vertical_paint(H - 40, H - 8, P.JADE_LIGHT, P.JADE_DARK), mark_clover)
    elif kind == 9:  # hundred battles: a wild rank
        overlay_frame(c, P.RED_LIGHT, P.INK)
        corner_tag(c, vertical_paint(H - 40, H - 8, P.INK_LIGHT, P.INK), mark_swords)
    return c


def rgba_stone(v):
    return (v, v * 0.97, v * 0.92, 1.0)


SEALS = [(P.GOLD_LIGHT, P.GOLD_DARK), (P.RED_LIGHT, P.RED_DARK), (P.AZURE_LIGHT, P.AZURE_DARK),
         (P.PURPLE_LIGHT, P.PURPLE_DARK)]


def wax_seal(index):
    s = 56
    c = Canvas(s, s)
    light, dark = SEALS[index]
    m = s / 2
    blob = lambda x, y: math.hypot(x - m, y - m) - (22 + 2.2 * math.sin(7 * math.atan2(y - m, x - m)))  # noqa: E731
    c.shape(lambda x, y: blob(x - 1, y - 2), (0, 0, s, s), P.SHADOW)
    c.shape(blob, (0, 0, s, s), radial_paint(m - 6, m - 6, 30, shade(light, 0.2), dark))
    c.shape(ring(circle(m, m, 15), 2.5), (0, 0, s, s), shade(dark, -0.3))
    pts = star_points(m, m, 9, 4, n=4, rotation=0)
    c.shape(polygon(pts), bounds(pts, 1), shade(dark, -0.35))
    return c


def weapon_badge(kind):
    s = 56
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m + 1.5, 25), (0, 0, s, s), P.SHADOW)
    c.shape(circle(m, m, 25), (0, 0, s, s), radial_paint(m - 6, m - 8, 32, P.INK_LIGHT, P.INK))
    c.shape(ring(circle(m, m, 25), 3), (0, 0, s, s), P.GOLD)
    if kind == 1:  # spear
        c.shape(segment(14, 42, 40, 16, 3), (0, 0, s, s), P.BROWN)
        c.shape(polygon([(44, 12), (34, 16), (40, 22)]), (0, 0, s, s), P.STEEL_LIGHT)
        c.shape(segment(38, 18, 32, 15, 3), (0, 0, s, s), P.RED_LIGHT)
    elif kind == 2:  # war drum
        c.shape(ellipse(m, 22, 15, 6), (0, 0, s, s), P.PAPER)
        c.shape(rounded_rect(13, 22, 43, 38, 4), (0, 0, s, s), vertical_paint(22, 38, P.RED_LIGHT, P.RED_DARK))
        c.shape(ellipse(m, 22, 15, 6), (0, 0, s, s), P.PAPER)
        c.shape(segment(20, 12, 28, 19, 2.5), (0, 0, s, s), P.GOLD_LIGHT)
        c.shape(segment(36, 12, 29, 19, 2.5), (0, 0, s, s), P.GOLD_LIGHT)
    else:  # repeating crossbow
        c.shape(segment(14, 30, 42, 30, 4), (0, 0, s, s), P.BROWN)
        c.shape(segment(22, 18, 22, 42, 3), (0, 0, s, s), P.STEEL_LIGHT)
        c.shape(segment(22, 18, 40, 30, 1.2), (0, 0, s, s), P.PAPER)
        c.shape(segment(22, 42, 40, 30, 1.2), (0, 0, s, s), P.PAPER)
        c.shape(polygon([(46, 30), (40, 26), (40, 34)]), (0, 0, s, s), P.STEEL_LIGHT)
    return c


def weakened():
    c = Canvas(W, H)
    c.shape(CARD, FULL, P.INK[:3] + (0.45,))
    for a, b in (((10, 60), (140, 150)), ((10, 150), (140, 60))):
        c.shape(segment(a[0], a[1], b[0], b[1], 9), FULL, P.STEEL_DARK[:3] + (0.9,))
        c.shape(segment(a[0], a[1], b[0], b[1], 3), FULL, P.STEEL_LIGHT[:3] + (0.8,))
    m = W / 2
    c.shape(circle(m, 105, 15), (m - 16, 89, m + 16, 121), P.STEEL)
    c.shape(ring(circle(m, 105, 15), 3), (m - 18, 87, m + 18, 123), P.STEEL_LIGHT)
    return c


def played_out():
    c = Canvas(W, H)
    c.shape(CARD, FULL, P.INK[:3] + (0.55,))
    m = W / 2
    c.shape(ring(circle(m, H / 2, 34), 4), (m - 40, H / 2 - 40, m + 40, H / 2 + 40), P.RED_LIGHT[:3] + (0.9,))
    c.shape(segment(m - 22, H / 2 + 22, m + 22, H / 2 - 22, 5), (m - 26, H / 2 - 26, m + 26, H / 2 + 26),
            P.RED_LIGHT[:3] + (0.9,))
    return c


def highlight():
    c = Canvas(W + 24, H + 24)
    glow = rounded_rect(12, 12, W + 12, H + 12, 16)
    c.shape(lambda x, y: abs(glow(x, y)) - 6, (0, 0, W + 24, H + 24),
            lambda x, y, d: P.GOLD_LIGHT[:3] + (max(0.0, 0.9 - abs(glow(x, y)) / 8),))
    return c


def torn_half(left):
    w = W // 2 + 6
    c = Canvas(w, H)
    def edge(y):
        return w - 8 + 5 * math.sin(y * 0.21) + 3 * math.sin(y * 0.53) if left else 8 + 5 * math.sin(y * 0.21) + 3 * math.sin(y * 0.53)
    shape_card = rounded_rect(3, 3, W - 3, H - 3, 14) if left else rounded_rect(3 - (W - w), 3, w - 3, H - 3, 14)
    cut = (lambda x, y: x - edge(y)) if left else (lambda x, y: edge(y) - x)
    c.shape(lambda x, y: max(shape_card(x, y), cut(x, y)), (0, 0, w, H), vertical_paint(0, H, P.PAPER, P.PAPER_DARK))
    c.shape(lambda x, y: max(ring(shape_card, 4)(x, y), cut(x, y)), (0, 0, w, H), P.BROWN)
    c.shape(lambda x, y: abs(cut(x, y)) - 1.2 if shape_card(x, y) < 0 else 9, (0, 0, w, H), P.RED_DARK[:3] + (0.8,))
    return c


def draw(atlas):
    atlas.add("card_face", face())
    atlas.add("card_back", back())
    for i, (name, _, _) in enumerate(TROOPS):
        atlas.add("troop_%s" % name, troop_icon(i, False))
        atlas.add("troop_%s_elite" % name, troop_icon(i, True))
    atlas.add("elite_star", elite_star())
    for kind in range(1, 10):
        atlas.add("streng_%d" % kind, enhancement(kind))
    for i, name in enumerate(("gold", "red", "blue", "purple")):
        atlas.add("wax_%s" % name, wax_seal(i))
    for kind in range(1, 4):
        atlas.add("soldier_weapon_%d" % kind, weapon_badge(kind))
    atlas.add("card_weakened", weakened())
    atlas.add("card_played", played_out())
    atlas.add("card_light", highlight())
    atlas.add("card_half_left", torn_half(True))
    atlas.add("card_half_right", torn_half(False))
