"""The Difficulty atlas: one landscape card per difficulty (stage_1 to stage_9, from a calm dawn to a
burning night) and its label plate (diff_1 to diff_9, coloured by how hard it is)."""
import palette as P
from raster import Canvas, bounds, circle, mix, polygon, radial_paint, ring, rounded_rect, vertical_paint

W, H = 560, 340

# Sky top, sky bottom, sun colour, hills near, far, from the easiest to the hardest.
MOODS = [
    ("#3d6fa8", "#f3d7a0", "#fff2c0", "#2f5a3e", "#5b7e62"),
    ("#335f96", "#e9c48e", "#ffe7a8", "#2c5038", "#557458"),
    ("#2d4f85", "#e2a878", "#ffd890", "#34452f", "#5d6a4d"),
    ("#2b3f72", "#d48a62", "#ffc470", "#3a3b2a", "#636045"),
    ("#2a3062", "#c46a52", "#ffad5c", "#3d3226", "#665340"),
    ("#2a2552", "#b0504a", "#ff9450", "#3a2822", "#5e443a"),
    ("#261c44", "#963a42", "#ff7a48", "#33201e", "#553632"),
    ("#1f1536", "#7a2a3a", "#ff6040", "#2b1818", "#4a2a2a"),
    ("#180f28", "#5e1c2c", "#ff4a34", "#221212", "#3e2020"),
]

PLATES = [P.JADE, P.JADE, P.AZURE, P.AZURE, P.PURPLE, P.PURPLE, P.RED, P.RED, P.RED_DARK]


def hills(c, base, amp, phase, colour):
    pts = [(0, H)]
    for i in range(0, W + 40, 40):
        k = (i // 40 + phase) % 5
        pts.append((i, base - amp * (0.4 + 0.6 * ((k * 37) % 10) / 10)))
    pts.append((W, H))
    c.shape(polygon(pts), (0, 0, W, H), colour)


def card(index):
    top, bottom, sun, near, far = MOODS[index]
    c = Canvas(W, H)
    c.vgradient([(0, top), (1, bottom)], (0, 0, W, H))
    sx, sy = 140 + index * 30, 110 + index * 8
    c.shape(circle(sx, sy, 90), (sx - 92, sy - 92, sx + 92, sy + 92),
            radial_paint(sx, sy, 90, mix(P.WHITE, P.WHITE, 0)[:3] + (0.25,), P.WHITE[:3] + (0.0,)))
    c.shape(circle(sx, sy, 40), (sx - 42, sy - 42, sx + 42, sy + 42), sun)
    hills(c, 230, 90, index, far)
    # A walled city on the ridge, larger on harder difficulties.
    cx, wall = 380, 190 - index * 3
    c.shape(rounded_rect(cx - 90, wall, cx + 90, 270, 2), (cx - 92, wall - 2, cx + 92, 272), P.INK)
    for k in range(-4, 5):
        c.shape(rounded_rect(cx + k * 20 - 6, wall - 12, cx + k * 20 + 6, wall + 2, 1),
                (cx + k * 20 - 8, wall - 14, cx + k * 20 + 8, wall + 4), P.INK)
    roof = [(cx - 60, wall - 40), (cx, wall - 80 - index * 2), (cx + 60, wall - 40)]
    c.shape(polygon(roof), bounds(roof, 2), P.INK)
    c.shape(rounded_rect(cx - 40, wall - 42, cx + 40, wall, 2), (cx - 42, wall - 44, cx + 42, wall + 2), P.INK)
    for k in (-24, 0, 24):
        c.shape(rounded_rect(cx + k - 6, wall - 32, cx + k + 6, wall - 16, 2),
                (cx + k - 8, wall - 34, cx + k + 8, wall - 14), P.GOLD_LIGHT)
    hills(c, 300, 60, index + 2, near)
    c.noise(0.015, seed=90 + index)
    return c


def plate(index):
    c = Canvas(190, 64)
    body = rounded_rect(3, 3, 187, 61, 18)
    colour = PLATES[index]
    c.shape(body, (0, 0, 190, 64), vertical_paint(3, 61, colour, P.INK))
    c.shape(ring(body, 3), (0, 0, 190, 64), P.GOLD)
    return c


def draw(atlas):
    for i in range(len(MOODS)):
        atlas.add("stage_%d" % (i + 1), card(i))
        atlas.add("diff_%d" % (i + 1), plate(i))
