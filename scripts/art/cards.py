"""Hero card backgrounds by star count (1 to 6), 240 x 320, for the Common atlas: a frame whose metal
and gem grow richer with the stars, and a dark window where the hero's picture sits."""
import palette as P
from raster import Canvas, bounds, circle, inset, polygon, radial_paint, ring, rounded_rect, star_points, vertical_paint

W, H = 240, 320

TIERS = {
    1: (P.PAPER_DARK, P.BROWN, P.JADE_LIGHT),
    2: (P.JADE_LIGHT, P.JADE_DARK, P.AZURE_LIGHT),
    3: (P.STEEL_LIGHT, P.STEEL_DARK, P.AZURE),
    4: (P.AZURE_LIGHT, P.AZURE_DARK, P.PURPLE_LIGHT),
    5: (P.PURPLE_LIGHT, P.PURPLE_DARK, P.GOLD_LIGHT),
    6: (P.GOLD_LIGHT, P.GOLD_DARK, P.RED_LIGHT),
}


def card(star):
    light, dark, gem = TIERS[star]
    c = Canvas(W, H)
    c.shape(rounded_rect(6, 10, W - 4, H - 2, 20), (0, 0, W, H), P.SHADOW, soft=6)
    frame = rounded_rect(4, 4, W - 4, H - 8, 20)
    c.shape(frame, (0, 0, W, H), vertical_paint(0, H, light, dark))
    window = rounded_rect(18, 18, W - 18, H - 70, 12)
    c.shape(window, (0, 0, W, H), radial_paint(W / 2, H * 0.35, H * 0.6, P.INK_LIGHT, P.INK))
    c.shape(ring(inset(window, -3), 3), (0, 0, W, H), P.GOLD_LIGHT)
    c.shape(ring(frame, 3), (0, 0, W, H), P.GOLD_LIGHT)
    plate = rounded_rect(30, H - 62, W - 30, H - 18, 10)
    c.shape(plate, (0, 0, W, H), vertical_paint(H - 62, H - 18, P.RED, P.RED_DARK))
    c.shape(ring(plate, 2), (0, 0, W, H), P.GOLD)
    for i in range(star):
        x = W / 2 + (i - (star - 1) / 2) * 26
        pts = star_points(x, 30, 11, 4.5)
        c.shape(polygon(pts), bounds(pts, 2), P.GOLD_LIGHT)
    c.shape(circle(W / 2, H - 70, 10), (W / 2 - 12, H - 82, W / 2 + 12, H - 58),
            radial_paint(W / 2 - 3, H - 73, 12, P.WHITE, gem))
    return c


def draw(atlas):
    for star in sorted(TIERS):
        atlas.add("hero_card_%d" % star, card(star))
