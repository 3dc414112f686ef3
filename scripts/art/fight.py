"""Pictures of the fight plane for the Fight atlas: the besieged city with its collapse frames, the
defence bar, the slash, explosion and fire frames, the damage plate, the boss portrait frame, the
score pop-up's line plates, the "again" marker, the hand-type panel with its chips and multiplier
boxes and the blue and red flame frames, and the fight buttons' icons. Sliced sprites give their
borders."""
import math

import palette as P
from raster import (Canvas, bounds, circle, ellipse, polygon, radial_paint, ring, rounded_rect, segment, star_points,
                    vertical_paint)

CITY_W, CITY_H = 400, 300
COLLAPSE_FRAMES = 5


def fight_city(frame):
    """The walled city on its hill; later frames sink the walls, tilt the tower and raise smoke."""
    w, h = CITY_W, CITY_H
    c = Canvas(w, h)
    t = frame / (COLLAPSE_FRAMES - 1)
    full = (0, 0, w, h)
    sky = ellipse(w / 2, h * 0.55, w * 0.5, h * 0.48)
    c.shape(sky, full, radial_paint(w / 2, h * 0.4, w * 0.5, P.GOLD_LIGHT[:3] + (0.55,), P.RED_LIGHT[:3] + (0.0,)))
    hill = lambda x, y: max(ellipse(w / 2, h * 1.02, w * 0.52, h * 0.3)(x, y), -1)  # noqa: E731
    c.shape(hill, full, vertical_paint(h * 0.72, h, P.JADE, P.JADE_DARK))
    base = h * 0.8
    sink = 26 * t
    m = w / 2
    wall_w, wall_h = 300, 78 - sink
    wall = rounded_rect(m - wall_w / 2, base - wall_h, m + wall_w / 2, base + 6, 3)
    c.shape(wall, full, vertical_paint(base - wall_h, base, P.PAPER_DARK, P.BROWN))
    for k in range(int(wall_w // 24)):
        if frame > 0 and (k * 7 + frame) % 3 == 0:
            continue  # fallen merlons
        x = m - wall_w / 2 + 6 + k * 24
        c.shape(rounded_rect(x, base - wall_h - 14, x + 13, base - wall_h + 1, 2), full, P.PAPER_DARK)
    for k in range(4):  # towers at the corners of the wall
        x = m - wall_w / 2 + 8 + k * (wall_w - 16) / 3
        c.shape(rounded_rect(x - 16, base - wall_h - 30, x + 16, base + 6, 3), full, P.BROWN)
        c.shape(polygon([(x - 22, base - wall_h - 28), (x, base - wall_h - 52), (x + 22, base - wall_h - 28)]), full,
                P.INK_LIGHT)
    c.shape(rounded_rect(m - 26, base - 52 + sink * 0.5, m + 26, base + 6, 22), full, P.INK)
    tilt = 0.35 * t
    keep_h = 70 - sink * 1.5
    cx, cy = m, base - wall_h
    def rotated(points):
        return [(cx + (x - cx) * math.cos(tilt) - (y - cy) * math.sin(tilt),
                 cy + (x - cx) * math.sin(tilt) + (y - cy) * math.cos(tilt)) for x, y in points]
    keep = rotated([(m - 60, cy), (m + 60, cy), (m + 60, cy - keep_h), (m - 60, cy - keep_h)])
    c.shape(polygon(keep), bounds(keep, 2), P.RED_DARK)
    roof = rotated([(m - 92, cy - keep_h + 4), (m, cy - keep_h - 56), (m + 92, cy - keep_h + 4)])
    c.shape(polygon(roof), bounds(roof, 2), P.INK_LIGHT)
    c.shape(ring(polygon(roof), 2), bounds(roof, 4), P.GOLD)
    for k in range(3):  # windows
        win = rotated([(m - 36 + k * 30, cy - 20), (m - 24 + k * 30, cy - 20), (m - 24 + k * 30, cy - 40),
                       (m - 36 + k * 30, cy - 40)])
        c.shape(polygon(win), bounds(win, 2), P.GOLD_LIGHT if frame == 0 else P.RED_LIGHT)
    if frame == 0:
        pole = m + 78
        c.shape(segment(pole, cy - keep_h - 70, pole, cy - keep_h + 6, 3), full, P.BROWN)
        c.shape(polygon([(pole, cy - keep_h - 70), (pole + 44, cy - keep_h - 58), (pole, cy - keep_h - 44)]), full,
                P.RED_LIGHT)
    for k in range(int(6 * t)):  # smoke and dust
        sx = m - 120 + ((k * 97) % 240)
        sy = base - 40 - (k * 37) % 90
        r = 22 + (k * 13) % 18
        c.shape(circle(sx, sy, r), (sx - r, sy - r, sx + r, sy + r), P.STEEL_DARK[:3] + (0.55,))
    return c


def bar(kind):
    """The defence bar: the dark track with a gold rim, the red defence and the yellow trailing fill."""
    w, h = 620, 44
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 18)
    if kind == "track":
        c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.INK, P.INK_LIGHT))
        c.shape(ring(body, 3), (0, 0, w, h), P.GOLD)
    elif kind == "red":
        inner = rounded_rect(6, 6, w - 6, h - 6, 14)
        c.shape(inner, (0, 0, w, h), vertical_paint(6, h - 6, P.RED_LIGHT, P.RED_DARK))
        c.shape(rounded_rect(12, 9, w - 12, 15, 3), (0, 0, w, h), P.WHITE[:3] + (0.25,))
    else:
        inner = rounded_rect(6, 6, w - 6, h - 6, 14)
        c.shape(inner, (0, 0, w, h), vertical_paint(6, h - 6, P.GOLD_LIGHT, P.GOLD))
    return c


def slash():
    w, h = 160, 300
    c = Canvas(w, h)
    pts = [(w * 0.85, 6), (w * 0.62, 8), (w * 0.12, h - 8), (w * 0.4, h * 0.5)]
    c.shape(polygon(pts), (0, 0, w, h), P.WHITE[:3] + (0.9,))
    core = [(w * 0.8, 10), (w * 0.7, 12), (w * 0.2, h - 14), (w * 0.45, h * 0.5)]
    c.shape(polygon(core), (0, 0, w, h), P.AZURE_LIGHT[:3] + (0.8,))
    return c


def blast(frame):
    s = 240
    c = Canvas(s, s)
    m = s / 2
    t = (frame + 1) / 6.0
    r_out = 40 + 80 * t
    pts = star_points(m, m, r_out, r_out * 0.55, n=10, rotation=frame * 0.3)
    c.shape(polygon(pts), bounds(pts, 2), radial_paint(m, m, r_out, P.GOLD_LIGHT, P.RED_LIGHT[:3] + (1 - t * 0.7,)))
    c.shape(circle(m, m, r_out * 0.45), (0, 0, s, s), radial_paint(m, m, r_out * 0.45, P.WHITE, P.GOLD_LIGHT))
    return c


def fire(frame):
    w, h = 120, 150
    c = Canvas(w, h)
    m = w / 2
    sway = (frame - 1.5) * 6
    outer = [(m - 44, h - 10), (m - 30, h * 0.45), (m + sway, 8), (m + 30, h * 0.42), (m + 44, h - 10)]
    c.shape(polygon(outer), (0, 0, w, h), vertical_paint(0, h, P.RED_LIGHT, P.RED_DARK))
    inner = [(m - 24, h - 14), (m - 14, h * 0.6), (m + sway * 0.6, 40), (m + 16, h * 0.6), (m + 24, h - 14)]
    c.shape(polygon(inner), (0, 0, w, h), vertical_paint(40, h, P.GOLD_LIGHT, P.GOLD))
    return c


def hit_plate():
    w, h = 260, 90
    c = Canvas(w, h)
    pts = [(10, h * 0.5), (34, 8), (w - 34, 4), (w - 8, h * 0.48), (w - 30, h - 6), (28, h - 8)]
    c.shape(polygon(pts), (0, 0, w, h), P.INK[:3] + (0.75,))
    c.shape(ring(polygon(pts), 3), (0, 0, w, h), P.GOLD_LIGHT)
    return c


def portrait_frame():
    w, h = 210, 250
    c = Canvas(w, h)
    body = rounded_rect(4, 4, w - 4, h - 4, 16)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.RED_DARK, P.INK))
    c.shape(ring(body, 6), (0, 0, w, h), P.GOLD)
    c.shape(ring(rounded_rect(14, 14, w - 14, h - 14, 10), 2), (0, 0, w, h), P.GOLD_LIGHT)
    return c


def line_plate(light, dark):
    """A line of the score pop-up: a rounded plate the number is written on."""
    w, h = 180, 64
    c = Canvas(w, h)
    body = rounded_rect(3, 3, w - 3, h - 3, 26)
    c.shape(rounded_rect(4, 7, w - 2, h, 26), (0, 0, w, h), P.SHADOW)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, light, dark))
    c.shape(ring(body, 3), (0, 0, w, h), P.WHITE[:3] + (0.85,))
    return c


def again_mark():
    w, h = 200, 70
    c = Canvas(w, h)
    pts = [(8, h / 2), (30, 6), (w - 30, 6), (w - 8, h / 2), (w - 30, h - 6), (30, h - 6)]
    c.shape(polygon(pts), (0, 0, w, h), vertical_paint(0, h, P.PURPLE_LIGHT, P.PURPLE_DARK))
    c.shape(ring(polygon(pts), 3), (0, 0, w, h), P.GOLD_LIGHT)
    return c


def panel_plate():
    """The hand-type panel: a lacquered plate with a gold rim."""
    w, h = 150, 120
    c = Canvas(w, h)
    body = rounded_rect(3, 3, w - 3, h - 3, 20)
    c.shape(rounded_rect(3, 8, w - 1, h, 20), (0, 0, w, h), P.SHADOW)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, P.INK_LIGHT, P.INK))
    c.shape(ring(body, 4), (0, 0, w, h), P.GOLD)
    return c


def number_box(light, dark):
    w, h = 120, 72
    c = Canvas(w, h)
    body = rounded_rect(3, 3, w - 3, h - 3, 14)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, light, dark))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD_LIGHT)
    return c


def flame(frame, blue):
    w, h = 70, 110
    c = Canvas(w, h)
    m = w / 2
    lick = math.sin(frame * 1.6) * 7
    outer = [(m - 26, h - 6), (m - 22, h * 0.5), (m - 6 + lick, h * 0.25), (m + lick, 6), (m + 16, h * 0.35),
             (m + 26, h * 0.6), (m + 24, h - 6)]
    top, bottom = (P.AZURE_LIGHT, P.AZURE_DARK) if blue else (P.GOLD_LIGHT, P.RED)
    c.shape(polygon(outer), (0, 0, w, h), vertical_paint(0, h, top[:3] + (0.95,), bottom[:3] + (0.9,)))
    inner = [(m - 12, h - 10), (m - 8, h * 0.6), (m + lick * 0.5, h * 0.35), (m + 10, h * 0.62), (m + 12, h - 10)]
    c.shape(polygon(inner), (0, 0, w, h), P.WHITE[:3] + (0.7,))
    return c


def sort_icon():
    s = 64
    c = Canvas(s, s)
    for k in range(3):
        c.shape(rounded_rect(10, 12 + k * 16, 10 + 16 + k * 14, 20 + k * 16, 3), (0, 0, s, s), P.PAPER)
    c.shape(polygon([(48, 10), (58, 24), (38, 24)]), (0, 0, s, s), P.GOLD_LIGHT)
    c.shape(polygon([(48, 54), (58, 40), (38, 40)]), (0, 0, s, s), P.GOLD_LIGHT)
    return c


def draw(atlas):
    atlas.add("city_0", fight_city(0))
    for f in range(1, COLLAPSE_FRAMES):
        atlas.add("city_fall_%d" % f, fight_city(f))
    atlas.add("bar_track", bar("track"), border=(22, 20, 22, 20))
    atlas.add("bar_red", bar("red"))
    atlas.add("bar_yellow", bar("yellow"))
    atlas.add("slash", slash())
    for f in range(6):
        atlas.add("blast_%d" % f, blast(f))
    for f in range(4):
        atlas.add("fire_%d" % f, fire(f))
    atlas.add("hit_plate", hit_plate(), border=(40, 30, 40, 30))
    atlas.add("portrait_frame", portrait_frame(), border=(30, 30, 30, 30))
    atlas.add("line_chips", line_plate(P.AZURE, P.AZURE_DARK), border=(30, 28, 30, 28))
    atlas.add("line_mult", line_plate(P.RED_LIGHT, P.RED_DARK), border=(30, 28, 30, 28))
    atlas.add("line_gold", line_plate(P.GOLD_LIGHT, P.GOLD_DARK), border=(30, 28, 30, 28))
    atlas.add("again", again_mark(), border=(34, 30, 34, 30))
    atlas.add("zhenfa_plate", panel_plate(), border=(40, 40, 40, 40))
    atlas.add("box_chips", number_box(P.AZURE, P.AZURE_DARK), border=(20, 20, 20, 20))
    atlas.add("box_mult", number_box(P.RED_LIGHT, P.RED_DARK), border=(20, 20, 20, 20))
    for f in range(4):
        atlas.add("flame_blue_%d" % f, flame(f, True))
        atlas.add("flame_red_%d" % f, flame(f, False))
    atlas.add("icon_sort", sort_icon())
