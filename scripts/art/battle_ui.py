"""Pictures of the run screen for the Battle atlas, beside the soldier cards: the hero card's badges
(hero kinds, additions, hero weapons, the disabled mark), the top bar and its counters, bag slots,
bubbles, the round entries of the level select with their city pictures and stamps, and the round
buttons' icons. Sliced sprites give their borders."""
import math

import palette as P
from raster import (Canvas, bounds, circle, ellipse, inset, mix, polygon, radial_paint, ring, rounded_rect,
                    segment, shade, star_points, subtract, union, vertical_paint)


def disc_badge(s, light, dark, rim=P.GOLD):
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m + 1.5, m - 3), (0, 0, s, s), P.SHADOW)
    c.shape(circle(m, m, m - 3), (0, 0, s, s), radial_paint(m - s * 0.15, m - s * 0.15, s * 0.6, light, dark))
    c.shape(ring(circle(m, m, m - 3), 3), (0, 0, s, s), rim)
    return c


def hero_type(kind):
    s = 52
    light, dark = [(P.GOLD_LIGHT, P.GOLD_DARK), (P.STEEL_LIGHT, P.STEEL_DARK), (P.JADE_LIGHT, P.JADE_DARK)][kind - 1]
    c = disc_badge(s, light, dark, P.PAPER)
    m = s / 2
    if kind == 1:  # for ever: an endless knot
        c.shape(ring(circle(m - 7, m, 7), 3), (0, 0, s, s), P.BROWN)
        c.shape(ring(circle(m + 7, m, 7), 3), (0, 0, s, s), P.BROWN)
    elif kind == 2:  # perishable: an hourglass
        c.shape(polygon([(m - 10, m - 13), (m + 10, m - 13), (m, m), (m + 10, m + 13), (m - 10, m + 13), (m, m)]),
                (0, 0, s, s), P.INK)
        c.shape(polygon([(m - 5, m + 9), (m + 5, m + 9), (m, m + 3)]), (0, 0, s, s), P.GOLD_LIGHT)
    else:  # hired: a contract scroll
        c.shape(rounded_rect(m - 10, m - 12, m + 10, m + 12, 3), (0, 0, s, s), P.PAPER)
        for k in range(3):
            c.shape(segment(m - 6, m - 6 + k * 6, m + 6, m - 6 + k * 6, 1.6), (0, 0, s, s), P.BROWN)
    return c


def addition(kind):
    """The plaque behind the addition texts: chips (blue), multiplier (red) or both (split)."""
    w, h = 120, 40
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 14)
    c.shape(rounded_rect(3, 5, w - 1, h, 14), (0, 0, w, h), P.SHADOW)
    if kind == 0:
        c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.AZURE, P.AZURE_DARK))
    elif kind == 1:
        c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.RED_LIGHT, P.RED_DARK))
    else:
        c.shape(lambda x, y: max(body(x, y), x - w / 2), (0, 0, w, h), vertical_paint(0, h, P.AZURE, P.AZURE_DARK))
        c.shape(lambda x, y: max(body(x, y), w / 2 - x), (0, 0, w, h), vertical_paint(0, h, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(body, 2), (0, 0, w, h), P.GOLD_LIGHT)
    return c


def hero_weapon(weapon_id):
    s = 56
    c = disc_badge(s, P.INK_LIGHT, P.INK)
    m = s / 2
    if weapon_id == 5:  # thunder bow
        c.shape(lambda x, y: max(ring(circle(m - 10, m, 18), 3)(x, y), m - 12 - x), (0, 0, s, s), P.GOLD_LIGHT)
        c.shape(segment(m - 2, m - 16, m - 2, m + 16, 1.4), (0, 0, s, s), P.PAPER)
        c.shape(polygon([(m + 4, m - 14), (m - 4, m + 1), (m + 3, m + 1), (m - 3, m + 15), (m + 10, m - 3),
                         (m + 3, m - 3)]), (0, 0, s, s), P.AZURE_LIGHT)
    elif weapon_id == 6:  # seven-colour fan
        colours = [P.RED_LIGHT, P.GOLD_LIGHT, P.JADE_LIGHT, P.AZURE_LIGHT, P.PURPLE_LIGHT]
        for i, col in enumerate(colours):
            a = -math.pi * 0.85 + i * math.pi * 0.175
            tip = (m + math.cos(a) * 20, m + 8 + math.sin(a) * 20)
            c.shape(segment(m, m + 10, tip[0], tip[1], 6), (0, 0, s, s), col)
        c.shape(circle(m, m + 10, 3), (0, 0, s, s), P.BROWN)
    elif weapon_id == 7:  # book of talismans
        c.shape(rounded_rect(m - 13, m - 15, m + 13, m + 15, 3), (0, 0, s, s), vertical_paint(0, s, P.RED_LIGHT, P.RED_DARK))
        c.shape(rounded_rect(m - 8, m - 10, m + 8, m + 10, 2), (0, 0, s, s), P.PAPER)
        c.shape(segment(m, m - 7, m, m + 7, 2), (0, 0, s, s), P.RED)
        c.shape(segment(m - 5, m - 2, m + 5, m - 2, 2), (0, 0, s, s), P.RED)
    else:  # silk battle robe
        robe = polygon([(m - 8, m - 14), (m + 8, m - 14), (m + 18, m - 6), (m + 12, m), (m + 10, m + 16),
                        (m - 10, m + 16), (m - 12, m), (m - 18, m - 6)])
        c.shape(robe, (0, 0, s, s), vertical_paint(m - 14, m + 16, P.PURPLE_LIGHT, P.PURPLE_DARK))
        c.shape(ring(robe, 1.5), (0, 0, s, s), P.GOLD_LIGHT)
        c.shape(segment(m, m - 12, m, m + 14, 1.5), (0, 0, s, s), P.GOLD_LIGHT)
    return c


def hero_disabled():
    w, h = 240, 320
    c = Canvas(w, h)
    body = rounded_rect(4, 4, w - 4, h - 8, 20)
    c.shape(body, (0, 0, w, h), P.INK[:3] + (0.55,))
    m = w / 2
    c.shape(ring(circle(m, h / 2 - 10, 60), 10), (0, 0, w, h), P.RED_LIGHT[:3] + (0.9,))
    c.shape(segment(m - 42, h / 2 + 32, m + 42, h / 2 - 52, 10), (0, 0, w, h), P.RED_LIGHT[:3] + (0.9,))
    return c


def top_bar():
    w, h = 240, 150
    c = Canvas(w, h)
    body = rounded_rect(0, -20, w, h - 6, 28)
    c.shape(rounded_rect(0, -20, w, h, 28), (0, 0, w, h), P.SHADOW)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.INK_LIGHT, P.INK))
    c.shape(ring(body, 4), (0, 0, w, h), P.GOLD)
    c.shape(ring(inset(body, 8), 1.5), (0, 0, w, h), P.GOLD_DARK)
    return c, (48, 30, 48, 48)


def counter_plate(top, bottom):
    w, h = 160, 64
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 18)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, top, bottom))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD)
    c.shape(rounded_rect(12, 6, w - 12, h / 2 - 2, 10), (0, 0, w, h), P.WHITE[:3] + (0.12,))
    return c, (26, 26, 26, 26)


def coin_icon():
    s = 56
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m + 1, m + 2, 24), (0, 0, s, s), P.SHADOW)
    c.shape(circle(m, m, 24), (0, 0, s, s), radial_paint(m - 7, m - 7, 32, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(ring(circle(m, m, 24), 2.5), (0, 0, s, s), P.BROWN)
    c.shape(ring(rounded_rect(m - 7, m - 7, m + 7, m + 7, 2), 3), (0, 0, s, s), P.BROWN)
    return c


def bubble(fill_top, fill_bottom, rim):
    w, h = 200, 120
    c = Canvas(w, h)
    body = rounded_rect(3, 3, w - 3, h - 3, 22)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, fill_top, fill_bottom))
    c.shape(ring(body, 3), (0, 0, w, h), rim)
    return c, (40, 40, 40, 40)


def talk_tail():
    w, h = 40, 30
    c = Canvas(w, h)
    c.shape(polygon([(4, 0), (36, 0), (14, 28)]), (0, 0, w, h), P.PAPER)
    c.shape(ring(polygon([(4, -4), (36, -4), (14, 28)]), 3), (0, 0, w, h), P.BROWN)
    return c


def bag_slot():
    s = 110
    c = Canvas(s, s)
    body = rounded_rect(4, 4, s - 4, s - 4, 20)
    c.shape(body, (0, 0, s, s), radial_paint(s / 2, s / 2, s * 0.7, P.INK_LIGHT[:3] + (0.9,), P.INK[:3] + (0.9,)))
    c.shape(ring(body, 3), (0, 0, s, s), P.GOLD_DARK)
    c.shape(ring(inset(body, 7), 1.5), (0, 0, s, s), P.GOLD_DARK[:3] + (0.6,))
    return c, (30, 30, 30, 30)


def entry_bg(boss):
    w, h = 300, 200
    c = Canvas(w, h)
    body = rounded_rect(4, 4, w - 4, h - 8, 26)
    c.shape(rounded_rect(6, 10, w - 2, h - 2, 26), (0, 0, w, h), P.SHADOW, soft=5)
    if boss:
        c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.RED, P.RED_DARK))
        c.shape(ring(body, 5), (0, 0, w, h), P.GOLD_LIGHT)
    else:
        c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.PAPER, P.PAPER_DARK))
        c.noise(0.02, seed=44, box=(4, 4, w - 4, h - 8))
        c.shape(ring(body, 5), (0, 0, w, h), P.BROWN)
    c.shape(ring(inset(body, 10), 2), (0, 0, w, h), P.GOLD)
    return c, (60, 60, 60, 60)


def city(round_index):
    """The city of a round: a walled town on a hill, growing from outpost to fortress."""
    w, h = 220, 170
    c = Canvas(w, h)
    sky_top, sky_bottom = [(P.AZURE_LIGHT, P.PAPER), (P.GOLD_LIGHT, P.RED_LIGHT), (P.RED_LIGHT, P.INK_LIGHT)][round_index]
    frame = rounded_rect(2, 2, w - 2, h - 2, 18)
    c.shape(frame, (0, 0, w, h), vertical_paint(0, h, sky_top, sky_bottom))
    hill = lambda x, y: max(frame(x, y), (h * 0.78 - 14 * math.sin(x * 0.025 + round_index)) - y)  # noqa: E731
    c.shape(hill, (0, 0, w, h), vertical_paint(h * 0.6, h, P.JADE, P.JADE_DARK))
    m = w / 2
    size = 0.75 + 0.15 * round_index
    wall_w, wall_h = 130 * size, 40 * size
    base = h * 0.78
    wall = rounded_rect(m - wall_w / 2, base - wall_h, m + wall_w / 2, base + 4, 2)
    c.shape(wall, (0, 0, w, h), vertical_paint(base - wall_h, base, P.PAPER_DARK, P.BROWN))
    for k in range(int(wall_w // 16)):
        x = m - wall_w / 2 + 4 + k * 16
        c.shape(rounded_rect(x, base - wall_h - 8, x + 9, base - wall_h + 1, 1), (0, 0, w, h), P.PAPER_DARK)
    c.shape(rounded_rect(m - 12 * size, base - 26 * size, m + 12 * size, base + 4, 10 * size), (0, 0, w, h), P.INK)
    tower_w = 60 * size
    tower = rounded_rect(m - tower_w / 2, base - wall_h - 36 * size, m + tower_w / 2, base - wall_h, 2)
    c.shape(tower, (0, 0, w, h), P.RED_DARK)
    roof = polygon([(m - tower_w / 2 - 18, base - wall_h - 34 * size), (m, base - wall_h - 64 * size),
                    (m + tower_w / 2 + 18, base - wall_h - 34 * size)])
    c.shape(roof, (0, 0, w, h), P.INK_LIGHT)
    c.shape(ring(roof, 1.5), (0, 0, w, h), P.GOLD)
    flag_x = m + tower_w / 2 + 6
    c.shape(segment(flag_x, base - wall_h - 70 * size, flag_x, base - wall_h - 30 * size, 2), (0, 0, w, h), P.BROWN)
    c.shape(polygon([(flag_x, base - wall_h - 70 * size), (flag_x + 22, base - wall_h - 62 * size),
                     (flag_x, base - wall_h - 54 * size)]), (0, 0, w, h), P.RED_LIGHT)
    c.shape(ring(frame, 4), (0, 0, w, h), P.GOLD)
    return c


def stamp(jade):
    s = 130
    c = Canvas(s, s)
    m = s / 2
    tone = P.JADE_LIGHT if jade else P.RED_LIGHT
    c.shape(ring(circle(m, m, 56), 7), (0, 0, s, s), tone[:3] + (0.9,))
    c.shape(ring(circle(m, m, 44), 2), (0, 0, s, s), tone[:3] + (0.9,))
    if jade:  # won: a check
        c.shape(polygon([(36, 66), (50, 52), (60, 64), (90, 34), (102, 48), (60, 90)]), (0, 0, s, s), tone)
    else:  # skipped: a forward arrow
        c.shape(polygon([(36, 56), (70, 56), (70, 40), (98, 65), (70, 90), (70, 74), (36, 74)]), (0, 0, s, s), tone)
    return c


def knife(frame_index):
    """Two crossed blades clashing; frame 0 rests apart, later frames close in with a spark."""
    s = 96
    c = Canvas(s, s)
    m = s / 2
    t = frame_index / 3.0
    spread = 14 * (1 - t)
    for sign in (-1, 1):
        ax, ay = m + sign * (30 + spread), s - 12
        bx, by = m - sign * (26 - spread), 14
        c.shape(segment(ax, ay, bx, by, 7), (0, 0, s, s), P.STEEL_LIGHT)
        c.shape(segment(ax, ay, ax - sign * 8, ay - 14, 9), (0, 0, s, s), P.BROWN)
    if frame_index > 0:
        pts = star_points(m, m - 6, 10 + 6 * t, 4, n=6)
        c.shape(polygon(pts), bounds(pts, 2), P.GOLD_LIGHT[:3] + (0.5 + 0.5 * t,))
    return c


def round_icon(kind):
    s = 80
    c = disc_badge(s, P.RED_LIGHT, P.RED_DARK)
    m = s / 2
    if kind == "options":  # a gear
        for k in range(8):
            a = k * math.pi / 4
            c.shape(segment(m, m, m + math.cos(a) * 22, m + math.sin(a) * 22, 9), (0, 0, s, s), P.PAPER)
        c.shape(circle(m, m, 15), (0, 0, s, s), P.PAPER)
        c.shape(circle(m, m, 7), (0, 0, s, s), P.RED_DARK)
    elif kind == "info":  # a scroll
        c.shape(rounded_rect(m - 16, m - 18, m + 16, m + 18, 4), (0, 0, s, s), P.PAPER)
        for k in range(4):
            c.shape(segment(m - 10, m - 10 + k * 7, m + 10, m - 10 + k * 7, 2), (0, 0, s, s), P.BROWN)
    elif kind == "recommend":  # a lamp of insight
        c.shape(circle(m, m - 5, 14), (0, 0, s, s), radial_paint(m - 4, m - 9, 18, P.WHITE, P.GOLD_LIGHT))
        c.shape(rounded_rect(m - 7, m + 8, m + 7, m + 18, 3), (0, 0, s, s), P.PAPER)
    elif kind == "deck":  # a stack of cards
        for k in range(3):
            x = m - 14 + k * 5
            y = m - 16 + k * 4
            c.shape(rounded_rect(x, y, x + 22, y + 30, 3), (0, 0, s, s), P.PAPER if k == 2 else P.PAPER_DARK)
            c.shape(ring(rounded_rect(x, y, x + 22, y + 30, 3), 1.5), (0, 0, s, s), P.BROWN)
    return c


def draw(atlas):
    for kind in (1, 2, 3):
        atlas.add("hero_type_%d" % kind, hero_type(kind))
    for kind in (0, 1, 2):
        atlas.add("addition_%d" % kind, addition(kind))
    for weapon_id in (7, 8, 5, 6):
        atlas.add("hero_weapon_%d" % weapon_id, hero_weapon(weapon_id))
    atlas.add("hero_disabled", hero_disabled())
    atlas.add("top_bar", *top_bar())
    atlas.add("plate_gold", *counter_plate(P.INK_LIGHT, P.INK))
    atlas.add("plate_blue", *counter_plate(P.AZURE, P.AZURE_DARK))
    atlas.add("plate_red", *counter_plate(P.RED_LIGHT, P.RED_DARK))
    atlas.add("coin", coin_icon())
    atlas.add("bubble_paper", *bubble(P.PAPER, P.PAPER_DARK, P.BROWN))
    atlas.add("bubble_ink", *bubble(P.INK_LIGHT[:3] + (0.96,), P.INK[:3] + (0.96,), P.GOLD))
    atlas.add("talk_tail", talk_tail())
    atlas.add("bag_slot", *bag_slot())
    atlas.add("entry_bg", *entry_bg(False))
    atlas.add("entry_bg_boss", *entry_bg(True))
    for i in range(3):
        atlas.add("city_%d" % (i + 1), city(i))
    atlas.add("stamp_won", stamp(True))
    atlas.add("stamp_skipped", stamp(False))
    for i in range(4):
        atlas.add("knife_%d" % i, knife(i))
    for kind in ("options", "info", "recommend", "deck"):
        atlas.add("icon_%s" % kind, round_icon(kind))
