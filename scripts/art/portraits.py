"""Hero and boss pictures ("Hero/<name>.png", the names of the hero table's magic_name and the boss
table's boss_image) as stylised silhouettes: a figure in ink with a gold rim against the colours of
its kingdom, its headgear, weapon and cloak varied by row, and the hero card's back "img_beimian".
The rows are read from the tables, so every row has its picture."""
import json
import math
import os

import palette as P
from raster import (Canvas, circle, ellipse, inset, mix, polygon, radial_paint, ring, rounded_rect, segment,
                    shade, star_points, bounds, union, vertical_paint)

W, H = 200, 240
FULL = (0, 0, W, H)

KINGDOMS = {
    "魏": (P.AZURE_LIGHT, P.AZURE_DARK),
    "蜀": (P.JADE_LIGHT, P.JADE_DARK),
    "吴": (P.RED_LIGHT, P.RED_DARK),
    "群": (P.PURPLE_LIGHT, P.PURPLE_DARK),
}



def backdrop(c, light, dark, seed):
    c.shape(lambda x, y: -1, FULL, radial_paint(W / 2, H * 0.35, H * 0.8, shade(light, -0.05), dark))
    # Far ridges in mist.
    for k, tint in ((0, 0.35), (1, 0.55)):
        base = H * (0.62 + 0.1 * k)
        ridge = lambda x, y, k=k, base=base: y - (base - 18 * math.sin(x * 0.03 + seed * 0.7 + k) - 9 * math.sin(x * 0.09 + k))  # noqa: E731
        c.shape(lambda x, y, r=ridge: -r(x, y), FULL, mix(dark, P.INK, tint)[:3] + (0.85,))
    c.noise(0.02, seed=seed, box=FULL)


def figure(c, variant, weapon, cloak, rim):
    m = W / 2
    ink = P.INK
    parts = []
    # Weapon behind the figure.
    if weapon == 0:  # spear
        parts.append((segment(m + 58, 30, m + 40, H, 6), None))
        c.shape(polygon([(m + 60, 10), (m + 52, 36), (m + 66, 36)]), (m + 48, 6, m + 70, 40), ink)
        c.shape(segment(m + 56, 40, m + 64, 46, 4), (m + 50, 36, m + 70, 50), P.RED)
    elif weapon == 1:  # crescent blade
        parts.append((segment(m - 60, 40, m - 44, H, 6), None))
        c.shape(lambda x, y: max(circle(m - 70, 52, 26)(x, y), -circle(m - 84, 46, 24)(x, y)), (m - 100, 20, m - 40, 84), ink)
    else:  # feather fan
        fan = polygon([(m + 44, 150), (m + 28, 80), (m + 52, 70), (m + 78, 84), (m + 68, 150)])
        c.shape(fan, (m + 20, 60, m + 90, 160), ink)
        c.shape(ring(fan, 2), (m + 20, 60, m + 90, 160), rim)
    for sdf, _ in parts:
        c.shape(sdf, FULL, ink)
    # Body: shoulders and cloak.
    shoulders = union(rounded_rect(m - 62, 150, m + 62, H + 20, 36), polygon([(m - 26, 132), (m + 26, 132), (m + 40, 160), (m - 40, 160)]))
    if cloak:
        cape = polygon([(m - 70, H), (m - 52, 150), (m + 52, 150), (m + 70, H)])
        c.shape(cape, FULL, shade(ink, 0.12))
    c.shape(shoulders, FULL, ink)
    c.shape(ring(shoulders, 2.5), FULL, rim)
    # Armour scales.
    for row in range(3):
        for col in range(-2, 3):
            x, y = m + col * 20 + (10 if row % 2 else 0), 178 + row * 16
            c.shape(ring(circle(x, y, 8), 1.3), (x - 10, y - 10, x + 10, y + 10), rim[:3] + (0.35,))
    # Head and neck.
    c.shape(rounded_rect(m - 12, 112, m + 12, 140, 5), FULL, ink)
    head = ellipse(m, 100, 26, 30)
    c.shape(head, FULL, ink)
    c.shape(ring(head, 2.5), FULL, rim)
    if variant % 2 == 0:  # beard
        beard = polygon([(m - 18, 110), (m + 18, 110), (m + 8, 150), (m, 158), (m - 8, 150)])
        c.shape(beard, FULL, shade(ink, 0.06))
        c.shape(ring(beard, 1.5), FULL, rim[:3] + (0.6,))
    kind = variant % 4
    if kind == 0:  # helmet with a plume
        helm = lambda x, y: max(circle(m, 92, 30)(x, y), y - 88)  # noqa: E731
        c.shape(helm, FULL, ink)
        c.shape(ring(helm, 2.5), FULL, rim)
        c.shape(polygon([(m - 4, 62), (m + 4, 62), (m + 22, 20), (m + 10, 22)]), FULL, P.RED)
    elif kind == 1:  # scholar's cap
        cap = rounded_rect(m - 22, 58, m + 22, 84, 6)
        c.shape(cap, FULL, ink)
        c.shape(ring(cap, 2), FULL, rim)
        c.shape(rounded_rect(m - 34, 70, m + 34, 76, 3), FULL, rim)
    elif kind == 2:  # crown of a lord
        pts = [(m - 26, 80), (m - 26, 58), (m - 14, 70), (m, 50), (m + 14, 70), (m + 26, 58), (m + 26, 80)]
        c.shape(polygon(pts), bounds(pts, 2), vertical_paint(50, 80, P.GOLD_LIGHT, P.GOLD_DARK))
        c.shape(circle(m, 66, 4), FULL, P.RED_LIGHT)
    else:  # headband with long hair
        c.shape(rounded_rect(m - 27, 78, m + 27, 86, 3), FULL, P.RED_LIGHT)
        hair = polygon([(m - 26, 84), (m - 40, 140), (m - 20, 120)])
        c.shape(hair, FULL, ink)
    # Eyes: two glints.
    for dx in (-9, 9):
        c.shape(segment(m + dx - 4, 100, m + dx + 4, 98 if dx < 0 else 102, 2.2), FULL, rim[:3] + (0.9,))


def frame(c, rim):
    c.shape(ring(rounded_rect(1, 1, W - 1, H - 1, 12), 3), FULL, rim[:3] + (0.6,))


def hero_picture(row):
    light, dark = KINGDOMS.get(row.get("country", ""), (P.STEEL_LIGHT, P.STEEL_DARK))
    rid = int(row["id"])
    c = Canvas(W, H)
    backdrop(c, light, dark, rid)
    c.shape(circle(W / 2, 96, 70), FULL, radial_paint(W / 2, 96, 70, light[:3] + (0.55,), light[:3] + (0.0,)))
    figure(c, rid * 7 + 3, rid % 3, rid % 5 < 2, P.GOLD_LIGHT)
    frame(c, P.GOLD)
    return c


def boss_picture(name, index):
    c = Canvas(W, H)
    c.shape(lambda x, y: -1, FULL, vertical_paint(0, H, (0.45, 0.12, 0.1, 1), P.INK))
    # City wall and gate tower behind the defender.
    m = W / 2
    wall = rounded_rect(-10, 150, W + 10, H + 10, 2)
    c.shape(wall, FULL, shade(P.BROWN, -0.3))
    for x in range(0, W, 24):
        c.shape(rounded_rect(x + 2, 140, x + 16, 154, 1), FULL, shade(P.BROWN, -0.3))
    tower = polygon([(m - 70, 150), (m - 56, 92), (m + 56, 92), (m + 70, 150)])
    c.shape(tower, FULL, shade(P.BROWN, -0.45))
    roof = polygon([(m - 84, 96), (m - 50, 70), (m + 50, 70), (m + 84, 96)])
    c.shape(roof, FULL, shade(P.INK_LIGHT, -0.2))
    c.shape(circle(W * 0.8, 40, 18), FULL, radial_paint(W * 0.8, 40, 18, (1, 0.8, 0.5, 1), (0.9, 0.4, 0.2, 1)))
    c.noise(0.025, seed=100 + index, box=FULL)
    figure(c, index * 5 + (0 if "shou" in name else 2), index % 3, True, P.RED_LIGHT)
    frame(c, P.RED_LIGHT)
    return c


def hero_back():
    c = Canvas(W, H)
    body = rounded_rect(2, 2, W - 2, H - 2, 14)
    c.shape(body, FULL, vertical_paint(0, H, P.RED, P.RED_DARK))
    c.shape(ring(inset(body, 8), 3), FULL, P.GOLD)
    m = W / 2
    for k in range(8):
        a = k * math.pi / 4
        c.shape(segment(m, H / 2, m + math.cos(a) * 70, H / 2 + math.sin(a) * 70, 4), FULL, P.GOLD_DARK)
    c.shape(circle(m, H / 2, 38), FULL, radial_paint(m - 8, H / 2 - 8, 48, P.GOLD_LIGHT, P.GOLD_DARK))
    pts = star_points(m, H / 2, 26, 11)
    c.shape(polygon(pts), bounds(pts, 2), P.RED_DARK)
    return c


def draw(write):
    tables = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Table")
    with open(os.path.join(tables, "tbhero.json"), encoding="utf-8") as f:
        heroes = json.load(f)
    with open(os.path.join(tables, "tbbosscard.json"), encoding="utf-8") as f:
        bosses = json.load(f)
    for row in heroes:
        write("Hero/%s.png" % row["magic_name"], hero_picture(row))
    names = sorted({row["boss_image"] for row in bosses if row.get("boss_image")})
    for i, name in enumerate(names):
        write("Hero/%s.png" % name, boss_picture(name, i))
    write("Hero/img_beimian.png", hero_back())
