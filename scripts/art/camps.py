"""The Camp atlas: the four camp emblems and the two halves of the camp gift box (a two-part item
picture: the bottom drawn full size, the lid scaled down over it)."""
import palette as P
from raster import Canvas, bounds, circle, inset, polygon, radial_paint, ring, rounded_rect, vertical_paint

S = 120

CAMPS = {
    "camp_shu": (P.RED_LIGHT, P.RED_DARK),
    "camp_wei": (P.AZURE_LIGHT, P.AZURE_DARK),
    "camp_wu": (P.JADE_LIGHT, P.JADE_DARK),
    "camp_qun": (P.PURPLE_LIGHT, P.PURPLE_DARK),
}


def emblem(light, dark, seed):
    c = Canvas(S, S)
    shield = [(60, 8), (108, 26), (100, 78), (60, 112), (20, 78), (12, 26)]
    c.shape(polygon(shield), bounds(shield, 2), vertical_paint(8, 112, light, dark))
    c.shape(lambda x, y: abs(polygon(shield)(x, y) + 4) - 2, bounds(shield, 2), P.GOLD_LIGHT)
    c.shape(circle(60, 56, 22), (36, 32, 84, 80), radial_paint(54, 50, 30, P.GOLD_LIGHT, P.GOLD_DARK))
    c.noise(0.02, seed=seed, box=(10, 8, 110, 112))
    return c


def box_bottom():
    c = Canvas(S, S)
    body = rounded_rect(14, 44, 106, 110, 8)
    c.shape(body, (0, 0, S, S), vertical_paint(44, 110, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(body, 3), (0, 0, S, S), P.GOLD)
    c.shape(rounded_rect(52, 44, 68, 110, 0), (52, 44, 68, 110), P.GOLD)
    return c


def box_top():
    c = Canvas(S, S)
    lid = rounded_rect(6, 40, 114, 76, 8)
    c.shape(lid, (0, 0, S, S), vertical_paint(40, 76, P.RED_LIGHT, P.RED))
    c.shape(ring(lid, 3), (0, 0, S, S), P.GOLD)
    c.shape(rounded_rect(50, 40, 70, 76, 0), (50, 40, 70, 76), P.GOLD_LIGHT)
    for side in (-1, 1):
        bow = [(60, 40), (60 + side * 36, 10), (60 + side * 40, 34)]
        c.shape(polygon(bow), bounds(bow, 2), P.GOLD_LIGHT)
    c.shape(inset(circle(60, 38, 9), 0), (50, 28, 70, 48), P.GOLD)
    return c


def flag(light, dark, seed):
    """The camp's war banner on its pole."""
    w, h = 260, 340
    c = Canvas(w, h)
    c.shape(rounded_rect(30, 10, 42, 336, 4), (26, 6, 46, 340), vertical_paint(10, 336, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(circle(36, 12, 10), (24, 0, 48, 24), P.GOLD_LIGHT)
    cloth = [(42, 30), (244, 44), (226, 140), (248, 240), (42, 226)]
    c.shape(polygon(cloth), bounds(cloth, 2), vertical_paint(30, 240, light, dark))
    c.shape(lambda x, y: abs(polygon(cloth)(x, y) + 8) - 3, bounds(cloth, 2), P.GOLD)
    c.shape(circle(140, 132, 52), (86, 78, 194, 186), radial_paint(130, 120, 60, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(circle(140, 132, 40), (98, 90, 182, 174), dark)
    c.noise(0.02, seed=seed, box=(40, 28, 250, 242))
    return c


def draw(atlas):
    for seed, (name, (light, dark)) in enumerate(sorted(CAMPS.items()), start=51):
        atlas.add(name.replace("camp_", "flag_"), flag(light, dark, seed))
    for seed, (name, (light, dark)) in enumerate(sorted(CAMPS.items()), start=31):
        atlas.add(name, emblem(light, dark, seed))
    atlas.add("camp_box_bottom", box_bottom())
    atlas.add("camp_box_top", box_top())
