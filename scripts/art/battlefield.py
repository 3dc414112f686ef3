"""Whole backdrops of the run screen ("UI/Battle/<name>.png", drawn at half the canvas and stretched):
the camp at night behind the level select, the market street behind the shop."""
import math

import palette as P
from raster import Canvas, circle, mix, polygon, radial_paint, rounded_rect, segment, shade, vertical_paint

W, H = 540, 960
FULL = (0, 0, W, H)


def ridge(c, base, amp, freq, phase, colour):
    c.shape(lambda x, y: base - amp * math.sin(x * freq + phase) - amp * 0.4 * math.sin(x * freq * 3.1 + phase) - y,
            FULL, colour)


def camp():
    c = Canvas(W, H)
    c.vgradient([(0, P.NIGHT_TOP), (0.55, P.NIGHT_BOTTOM), (1, P.INK)])
    c.shape(circle(W * 0.78, 120, 46), FULL, radial_paint(W * 0.78, 120, 46, P.PAPER, P.GOLD_LIGHT))
    c.shape(circle(W * 0.78, 120, 90), FULL, radial_paint(W * 0.78, 120, 90, P.GOLD_LIGHT[:3] + (0.25,), P.GOLD[:3] + (0.0,)))
    state = 7
    for _ in range(60):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = state % W
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        y = state % 360
        c.shape(circle(x + 0.5, y + 0.5, 1.2), (x - 2, y - 2, x + 3, y + 3), P.PAPER[:3] + (0.7,))
    ridge(c, 420, 30, 0.012, 1.0, shade(P.MIST, -0.3))
    ridge(c, 500, 22, 0.02, 2.0, shade(P.NIGHT_BOTTOM, -0.35))
    # Tents of the camp with their banners.
    for i, x in enumerate((70, 200, 340, 470)):
        base = 560 + (i % 2) * 14
        tent = polygon([(x - 56, base), (x, base - 70), (x + 56, base)])
        c.shape(tent, FULL, shade(P.RED_DARK, -0.25))
        c.shape(segment(x, base - 70, x, base - 110, 3), FULL, P.BROWN)
        c.shape(polygon([(x, base - 110), (x + 26, base - 102), (x, base - 94)]), FULL, P.RED_LIGHT)
    ridge(c, 600, 10, 0.03, 0.5, P.INK)
    c.noise(0.012, seed=5, box=FULL)
    return c


def market():
    c = Canvas(W, H)
    c.vgradient([(0, P.RED_DARK), (0.5, shade(P.BROWN, -0.2)), (1, P.INK)])
    for i, x in enumerate(range(-20, W + 40, 130)):
        top = 300 + (i % 2) * 30
        c.shape(rounded_rect(x, top, x + 110, 760, 4), FULL, shade(P.BROWN, -0.35))
        roof = polygon([(x - 20, top + 6), (x + 55, top - 44), (x + 130, top + 6)])
        c.shape(roof, FULL, P.INK_LIGHT)
        for k in range(2):
            lx = x + 30 + k * 50
            c.shape(circle(lx, top + 50, 11), FULL, radial_paint(lx, top + 48, 14, P.GOLD_LIGHT, P.RED_LIGHT))
    c.shape(rounded_rect(0, 760, W, H, 0), FULL, vertical_paint(760, H, shade(P.BROWN, -0.4), P.INK))
    c.noise(0.012, seed=9, box=FULL)
    return c


def draw(write):
    write("UI/Battle/camp_bg.png", camp())
    write("UI/Battle/market_bg.png", market())
