"""Full-screen pictures of the start-up: the night landscape behind the entry and login panels (a
moon over layered mountains and a walled city with its gate tower) and the title plaque. Drawn at
half the canvas size (540 x 960) and stretched by the panels."""
import math

import palette as P
from raster import Canvas, bounds, circle, mix, polygon, radial_paint, ring, rounded_rect, rgba, vertical_paint

W, H = 540, 960


def ridge(x, base, amplitude, waves):
    y = base
    for freq, phase, weight in waves:
        y -= amplitude * weight * math.sin(x * freq + phase)
    return y


def fill_below(canvas, top_of_column, top_colour, bottom_colour, bottom=H):
    top_colour, bottom_colour = rgba(top_colour), rgba(bottom_colour)
    for x in range(canvas.w):
        y0 = top_of_column(x + 0.5)
        start = max(0, int(math.floor(y0)))
        for y in range(start, bottom):
            t = (y - y0) / max(1.0, bottom - y0)
            colour = mix(top_colour, bottom_colour, t)
            coverage = 1.0 if y > y0 else max(0.0, 1.0 - (y0 - y))
            canvas.blend(x, y, colour, min(1.0, coverage if y == start else 1.0))


def night_landscape():
    c = Canvas(W, H)
    c.vgradient([(0.0, "#0f0c1f"), (0.45, P.NIGHT_TOP), (0.75, "#5a2c3a"), (1.0, "#2a1620")])
    # Stars, placed by a fixed generator.
    state = 12345
    for _ in range(90):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = state % W
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        y = state % int(H * 0.5)
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        r = 0.6 + (state % 100) / 100.0
        c.shape(circle(x + 0.5, y + 0.5, r), (x - 2, y - 2, x + 3, y + 3), P.WHITE[:3] + (0.75,))
    # Moon with its halo.
    mx, my = 392, 210
    c.shape(circle(mx, my, 150), (mx - 150, my - 150, mx + 150, my + 150),
            radial_paint(mx, my, 150, rgba("#f6e2b0", 0.35), rgba("#f6e2b0", 0.0)))
    c.shape(circle(mx, my, 74), (mx - 76, my - 76, mx + 76, my + 76),
            radial_paint(mx - 20, my - 22, 100, rgba("#fff6dc"), rgba("#e8c98a")))
    for cx, cy, r in ((370, 190, 12), (410, 236, 8), (420, 186, 6)):
        c.shape(circle(cx, cy, r), (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1), rgba("#d6b274", 0.5))
    # Far, middle and near mountains.
    fill_below(c, lambda x: ridge(x, 520, 46, [(0.011, 0.4, 1.0), (0.031, 1.7, 0.45), (0.077, 0.2, 0.15)]),
               "#3d2a4a", "#2a1d36")
    fill_below(c, lambda x: ridge(x, 600, 52, [(0.008, 2.1, 1.0), (0.027, 0.3, 0.5), (0.091, 1.1, 0.12)]),
               "#2c1e36", "#1e1528")
    # Mist band.
    for y in range(600, 700):
        a = 0.16 * math.sin((y - 600) / 100 * math.pi)
        for x in range(W):
            c.blend(x, y, rgba("#b88aa0", a))
    city_wall(c)
    fill_below(c, lambda x: ridge(x, 820, 28, [(0.013, 0.9, 1.0), (0.05, 2.4, 0.3)]), "#1a1020", "#0d0810")
    return c


def city_wall(c):
    ink = rgba("#140c18")
    top = 700
    c.shape(lambda x, y: -1 if top <= y <= 800 else 1, (0, top, W, 800), ink)
    for i in range(0, W, 30):
        c.shape(rounded_rect(i + 4, top - 16, i + 20, top + 2, 1), (i, top - 18, i + 22, top + 4), ink)
    # Gate tower: two roofs over a hall, lanterns in the windows.
    gx = W / 2
    hall = rounded_rect(gx - 90, 610, gx + 90, 702, 2)
    c.shape(hall, (gx - 92, 608, gx + 92, 704), ink)
    for y0, half, rise in ((600, 130, 40), (540, 96, 36)):
        roof = [(gx - half, y0 + 10), (gx - half + 24, y0 - 6), (gx, y0 - rise), (gx + half - 24, y0 - 6),
                (gx + half, y0 + 10), (gx + half - 40, y0 + 2), (gx - half + 40, y0 + 2)]
        c.shape(polygon(roof), bounds(roof, 2), ink)
    c.shape(rounded_rect(gx - 64, 552, gx + 64, 604, 2), (gx - 66, 550, gx + 66, 606), ink)
    for wx in (-48, -16, 16, 48):
        c.shape(rounded_rect(gx + wx - 9, 566, gx + wx + 9, 590, 3), (gx + wx - 10, 564, gx + wx + 10, 592),
                radial_paint(gx + wx, 578, 16, rgba("#ffd27a"), rgba("#d0642a")))
    for wx in (-60, -20, 20, 60):
        c.shape(rounded_rect(gx + wx - 8, 630, gx + wx + 8, 656, 3), (gx + wx - 9, 628, gx + wx + 9, 658),
                radial_paint(gx + wx, 643, 16, rgba("#ffd27a"), rgba("#c0502a")))
    gate = rounded_rect(gx - 34, 730, gx + 34, 812, 30)
    c.shape(gate, (gx - 36, 728, gx + 36, 800), rgba("#3a1a14"))
    # Banners on poles along the wall.
    for bx in (70, 150, 390, 470):
        c.shape(rounded_rect(bx - 2, 610, bx + 2, 700, 1), (bx - 3, 608, bx + 3, 702), ink)
        flag = [(bx + 2, 614), (bx + 44, 622), (bx + 36, 640), (bx + 46, 660), (bx + 2, 656)]
        c.shape(polygon(flag), bounds(flag, 2), vertical_paint(614, 660, P.RED_LIGHT, P.RED_DARK))


def title_plaque():
    w, h = 640, 220
    c = Canvas(w, h)
    c.shape(rounded_rect(14, 24, w - 14, h - 6, 26), (0, 0, w, h), P.SHADOW, soft=10)
    board = rounded_rect(10, 12, w - 10, h - 18, 24)
    c.shape(board, (0, 0, w, h), vertical_paint(12, h - 18, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(board, 8), (0, 0, w, h), vertical_paint(0, h, P.GOLD_LIGHT, P.GOLD_DARK))
    inner = rounded_rect(34, 36, w - 34, h - 42, 12)
    c.shape(ring(inner, 2.5), (0, 0, w, h), P.GOLD_LIGHT)
    for cx in (34, w - 34):
        for cy in (36, h - 42):
            c.shape(circle(cx, cy, 9), (cx - 10, cy - 10, cx + 10, cy + 10), P.GOLD_LIGHT)
    c.noise(0.02, seed=77, box=(18, 20, w - 18, h - 26))
    return c


def draw(folder_writer):
    folder_writer("UI/Loading/enter_bg.png", night_landscape())
    folder_writer("UI/Loading/title_plaque.png", title_plaque())
