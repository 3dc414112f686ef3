"""The picture book (the Book atlas: the page frame, the entry plaques, the kind tabs and their
icons, the back button, the lock, the red point, the arrow, the name plate, the collected stamp, the
dropdown box, the hero tile frames by quality, the enhancements on a card face and the weapons as
the book shows them), the quality backgrounds of hero and boss pictures ("Hero/bg_lan.png" blue, "bg_zi"
purple, "bg_huang" gold, "bg_fen" rose) and the book's backdrop ("UI/Book/book_bg.png")."""
import math

import palette as P
import soldiers
from raster import (Canvas, bounds, circle, inset, mix, polygon, radial_paint, rgba, ring, rounded_rect, segment,
                    shade, star_points, vertical_paint)


def page_frame():
    """A page: dark lacquer with a gold double rim and corner studs."""
    s = 200
    c = Canvas(s, s)
    c.shape(rounded_rect(4, 8, s - 4, s - 2, 26), (0, 0, s, s), P.SHADOW, soft=5)
    body = rounded_rect(2, 2, s - 2, s - 6, 24)
    c.shape(body, (0, 0, s, s), vertical_paint(0, s, shade(P.INK_LIGHT, 0.06), P.INK))
    c.shape(ring(body, 4), (0, 0, s, s), P.GOLD)
    c.shape(ring(inset(body, 10), 1.5), (0, 0, s, s), P.GOLD_DARK)
    for cx, cy in ((16, 16), (s - 16, 16), (16, s - 20), (s - 16, s - 20)):
        c.shape(circle(cx, cy, 5), (cx - 6, cy - 6, cx + 6, cy + 6), P.GOLD_LIGHT)
    return c, (48, 48, 48, 48)


def plaque():
    """The plaque of one entry: parchment with a red-gold rim."""
    s = 120
    c = Canvas(s, s)
    c.shape(rounded_rect(3, 6, s - 3, s - 1, 18), (0, 0, s, s), P.SHADOW, soft=3)
    body = rounded_rect(2, 2, s - 2, s - 5, 18)
    c.shape(body, (0, 0, s, s), radial_paint(s / 2, s * 0.4, s * 0.8, P.PAPER, P.PAPER_DARK))
    c.shape(ring(body, 4), (0, 0, s, s), P.RED)
    c.shape(ring(inset(body, 6), 1.5), (0, 0, s, s), P.GOLD)
    return c, (30, 30, 30, 30)


def tab(top, bottom, rim, text_glow):
    w, h = 176, 84
    c = Canvas(w, h)
    c.shape(rounded_rect(4, 8, w - 4, h - 1, 22), (0, 0, w, h), P.SHADOW, soft=3)
    body = rounded_rect(3, 3, w - 3, h - 6, 22)
    c.shape(body, (0, 0, w, h), vertical_paint(3, h - 6, top, bottom))
    c.shape(ring(body, 3), (0, 0, w, h), rim)
    c.shape(rounded_rect(14, 8, w - 14, h / 2 - 4, 12), (0, 0, w, h), P.WHITE[:3] + (text_glow,))
    return c, (34, 30, 34, 30)


def back_button():
    s = 110
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m + 3, 48), (0, 0, s, s), P.SHADOW, soft=4)
    disc = circle(m, m, 46)
    c.shape(disc, (0, 0, s, s), radial_paint(m - 12, m - 14, 66, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(disc, 5), (0, 0, s, s), P.GOLD)
    arrow = polygon([(30, m), (58, 30), (58, 45), (82, 45), (82, 65), (58, 65), (58, 80)])
    c.shape(arrow, (26, 26, 86, 86), P.PAPER)
    return c


def lock_badge():
    s = 120
    c = Canvas(s, s)
    c.shape(circle(60, 62, 54), (0, 0, s, s), P.INK[:3] + (0.75,))
    c.shape(ring(rounded_rect(38, 16, 82, 72, 22), 9), (0, 0, s, 66), P.STEEL_LIGHT)
    c.shape(rounded_rect(26, 50, 94, 104, 10), (0, 0, s, s), vertical_paint(50, 104, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(ring(rounded_rect(26, 50, 94, 104, 10), 2), (0, 0, s, s), P.BROWN)
    c.shape(circle(60, 72, 8), (0, 0, s, s), P.BROWN)
    c.shape(segment(60, 74, 60, 92, 6), (0, 0, s, s), P.BROWN)
    return c


def red_point():
    s = 44
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m, 19), (0, 0, s, s), P.WHITE)
    c.shape(circle(m, m, 15), (0, 0, s, s), radial_paint(m - 4, m - 5, 20, rgba("#ff6a5a"), rgba("#c81e1e")))
    c.shape(circle(m - 5, m - 6, 4), (0, 0, s, s), P.WHITE[:3] + (0.6,))
    return c


def arrow():
    w, h = 70, 60
    c = Canvas(w, h)
    shape = polygon([(4, 20), (38, 20), (38, 6), (66, 30), (38, 54), (38, 40), (4, 40)])
    c.shape(shape, (0, 0, w, h), vertical_paint(6, 54, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(ring(shape, 2), (0, 0, w, h), P.BROWN)
    return c


def name_plate():
    w, h = 200, 56
    c = Canvas(w, h)
    band = rounded_rect(4, 4, w - 4, h - 4, 12)
    c.shape(band, (0, 0, w, h), vertical_paint(4, h - 4, P.RED_LIGHT, P.RED_DARK))
    c.shape(ring(band, 2.5), (0, 0, w, h), P.GOLD)
    return c, (20, 18, 20, 18)


def got_stamp():
    w, h = 220, 90
    c = Canvas(w, h)
    body = rounded_rect(6, 6, w - 6, h - 6, 16)
    c.shape(ring(body, 6), (0, 0, w, h), P.JADE_LIGHT)
    c.shape(inset(body, 10), (0, 0, w, h), P.JADE_DARK[:3] + (0.85,))
    return c, (30, 30, 30, 30)


def dropdown_box():
    w, h = 160, 72
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 14)
    c.shape(body, (0, 0, w, h), vertical_paint(2, h - 2, P.INK_LIGHT, P.INK))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD_DARK)
    return c, (24, 24, 24, 24)


def dropdown_arrow():
    s = 40
    c = Canvas(s, s)
    c.shape(polygon([(6, 12), (34, 12), (20, 30)]), (0, 0, s, s), P.GOLD_LIGHT)
    return c


def medallion(light, dark):
    s = 96
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m + 2, 44), (0, 0, s, s), P.SHADOW, soft=3)
    disc = circle(m, m, 42)
    c.shape(disc, (0, 0, s, s), radial_paint(m - 10, m - 12, 60, light, dark))
    c.shape(ring(disc, 4), (0, 0, s, s), P.GOLD)
    return c


def icon(kind):
    """Kind icons: a glyph on a coloured medallion."""
    tints = {"hero": (P.JADE_LIGHT, P.JADE_DARK), "zhengling": (P.RED_LIGHT, P.RED_DARK), "jinnang": (P.JADE_LIGHT, P.JADE_DARK),
             "zhentu": (P.AZURE_LIGHT, P.AZURE_DARK), "fashu": (P.PURPLE_LIGHT, P.PURPLE_DARK),
             "boss": (P.RED, P.INK), "strength": (P.GOLD_LIGHT, P.GOLD_DARK),
             "waxseal": (P.RED_LIGHT, P.RED_DARK), "weapon": (P.STEEL_LIGHT, P.STEEL_DARK),
             "package": (P.JADE_LIGHT, P.JADE_DARK), "gongpin": (P.GOLD_LIGHT, P.GOLD_DARK)}
    c = medallion(*tints[kind])
    s, m = 96, 48
    full = (0, 0, s, s)
    if kind == "hero":  # a general's bust
        c.shape(circle(m, 38, 13), full, P.PAPER)
        c.shape(rounded_rect(26, 54, 70, 80, 14), full, P.PAPER)
        c.shape(polygon([(m - 16, 30), (m + 16, 30), (m, 14)]), full, P.GOLD_LIGHT)
    elif kind == "zhengling":  # a decree scroll
        c.shape(rounded_rect(30, 24, 66, 72, 3), full, P.PAPER)
        for y in (24, 72):
            c.shape(rounded_rect(24, y - 4, 72, y + 4, 4), full, P.GOLD_LIGHT)
        for k in range(3):
            c.shape(segment(36, 36 + k * 9, 60, 36 + k * 9, 2.5), full, P.BROWN)
    elif kind == "jinnang":  # a silk pouch
        c.shape(circle(m, 58, 18), full, P.PAPER)
        c.shape(polygon([(38, 44), (58, 44), (64, 28), (32, 28)]), full, P.PAPER)
        c.shape(segment(36, 44, 60, 44, 4), full, P.GOLD)
    elif kind == "zhentu":  # formation marks
        for k in range(5):
            a = k * 2 * math.pi / 5 - math.pi / 2
            x, y = m + math.cos(a) * 20, m + math.sin(a) * 20
            c.shape(segment(m, m, x, y, 3), full, P.PAPER[:3] + (0.8,))
            c.shape(circle(x, y, 6), full, P.PAPER)
        c.shape(circle(m, m, 7), full, P.RED_LIGHT)
    elif kind == "fashu":  # a flame
        c.shape(polygon([(m, 18), (66, 50), (60, 72), (36, 72), (30, 50)]), full, P.GOLD_LIGHT)
        c.shape(polygon([(m, 38), (58, 58), (54, 70), (42, 70), (38, 58)]), full, P.RED_LIGHT)
    elif kind == "boss":  # a helmet with a plume
        c.shape(circle(m, 54, 20), (28, 34, 68, 74), P.STEEL_LIGHT)
        c.shape(rounded_rect(26, 54, 70, 66, 4), full, P.STEEL)
        c.shape(segment(m, 34, m + 10, 18, 6), full, P.RED_LIGHT)
        c.shape(rounded_rect(38, 58, 58, 64, 2), full, P.INK)
    elif kind == "strength":  # a card with a rising arrow
        c.shape(rounded_rect(30, 20, 66, 76, 5), full, P.PAPER)
        c.shape(polygon([(m, 28), (62, 46), (54, 46), (54, 66), (42, 66), (42, 46), (34, 46)]), full, P.RED)
    elif kind == "waxseal":  # a seal
        c.shape(circle(m, m, 22), full, P.RED_DARK)
        c.shape(ring(circle(m, m, 16), 3), full, P.GOLD_LIGHT)
        c.shape(polygon(star_points(m, m, 9, 4)), full, P.GOLD_LIGHT)
    elif kind == "weapon":  # a sword
        c.shape(segment(30, 68, 62, 28, 8), full, P.PAPER)
        c.shape(segment(26, 56, 42, 74, 6), full, P.GOLD)
        c.shape(polygon([(62, 28), (70, 20), (66, 32)]), full, P.PAPER)
    elif kind == "package":  # a gift box
        c.shape(rounded_rect(26, 42, 70, 74, 4), full, P.PAPER)
        c.shape(rounded_rect(22, 34, 74, 46, 3), full, P.GOLD_LIGHT)
        c.shape(rounded_rect(44, 34, 52, 74, 1), full, P.RED)
        c.shape(circle(40, 28, 7), full, P.RED_LIGHT)
        c.shape(circle(56, 28, 7), full, P.RED_LIGHT)
    elif kind == "gongpin":  # a tribute cup
        c.shape(polygon([(28, 30), (68, 30), (60, 56), (36, 56)]), full, P.PAPER)
        c.shape(rounded_rect(44, 56, 52, 68, 1), full, P.PAPER)
        c.shape(rounded_rect(34, 66, 62, 72, 2), full, P.PAPER)
        c.shape(circle(m, 40, 5), full, P.RED)
    return c


def tile_frame(light, dark):
    """A hero tile by quality: a rim in the quality's colours round a dark window for the picture."""
    w, h = 300, 420
    c = Canvas(w, h)
    c.shape(rounded_rect(4, 8, w - 4, h - 1, 22), (0, 0, w, h), P.SHADOW, soft=4)
    body = rounded_rect(3, 3, w - 3, h - 6, 22)
    c.shape(body, (0, 0, w, h), vertical_paint(3, h - 6, light, dark))
    c.shape(ring(body, 3), (0, 0, w, h), P.GOLD_LIGHT)
    window = rounded_rect(18, 18, w - 18, 318, 14)
    c.shape(inset(window, -3), (0, 0, w, h), P.GOLD_DARK)
    c.shape(window, (0, 0, w, h), vertical_paint(18, 318, P.INK_LIGHT, P.INK))
    c.shape(rounded_rect(14, 326, w - 14, h - 16, 12), (0, 0, w, h), P.INK[:3] + (0.55,))
    return c


TILE_QUALITIES = [(P.AZURE_LIGHT, P.AZURE_DARK), (P.PURPLE_LIGHT, P.PURPLE_DARK), (P.GOLD_LIGHT, P.GOLD_DARK),
                  (rgba("#ffb3e6"), rgba("#8a2e6e"))]


def enhanced_card(kind):
    """An enhancement as the book shows it: the soldier card's face under the enhancement's overlay."""
    c = soldiers.face()
    c.paste(soldiers.enhancement(kind), 0, 0)
    return c


def weapon_disc(light, dark):
    s = 140
    c = Canvas(s, s)
    m = s / 2
    c.shape(circle(m, m + 3, 64), (0, 0, s, s), P.SHADOW, soft=4)
    disc = circle(m, m, 62)
    c.shape(disc, (0, 0, s, s), radial_paint(m - 14, m - 18, 90, light, dark))
    c.shape(ring(disc, 5), (0, 0, s, s), P.GOLD)
    c.shape(ring(circle(m, m, 52), 1.5), (0, 0, s, s), P.GOLD_LIGHT[:3] + (0.6,))
    return c


def weapon_picture(name):
    """Weapons by name: hero weapons 5 great sword, 6 twin swords, 7 jade sceptre, 8 mountain axe; soldier
    weapons 1 gauntlet, 2 armour, 3 wine jar."""
    if name.startswith("hero"):
        c = weapon_disc(P.STEEL, P.INK)
    else:
        c = weapon_disc(P.RED, P.INK)
    full = (0, 0, 140, 140)
    m = 70
    if name == "hero_5":
        c.shape(polygon([(m - 7, 104), (m - 7, 34), (m, 20), (m + 7, 34), (m + 7, 104)]), full,
                vertical_paint(20, 104, P.STEEL_LIGHT, P.STEEL))
        c.shape(rounded_rect(m - 24, 100, m + 24, 108, 3), full, P.GOLD)
        c.shape(rounded_rect(m - 5, 108, m + 5, 124, 2), full, P.BROWN)
    elif name == "hero_6":
        for sx in (-1, 1):
            c.shape(segment(m - 30 * sx, 110, m + 20 * sx, 30, 8), full, P.STEEL_LIGHT)
            c.shape(segment(m - 38 * sx, 98, m - 22 * sx, 114, 5), full, P.GOLD)
    elif name == "hero_7":
        c.shape(segment(m - 26, 110, m + 14, 44, 8), full, P.JADE_LIGHT)
        c.shape(circle(m + 20, 38, 16), full, P.JADE)
        c.shape(ring(circle(m + 20, 38, 16), 3), full, P.GOLD_LIGHT)
        c.shape(circle(m - 28, 112, 7), full, P.JADE)
    elif name == "hero_8":
        c.shape(segment(m - 30, 114, m + 18, 30, 7), full, P.BROWN)
        c.shape(polygon([(m + 4, 34), (m + 42, 22), (m + 48, 66), (m + 18, 58)]), full,
                vertical_paint(22, 66, P.STEEL_LIGHT, P.STEEL))
    elif name == "soldier_1":
        c.shape(rounded_rect(m - 26, 44, m + 26, 98, 16), full, vertical_paint(44, 98, P.GOLD_LIGHT, P.GOLD_DARK))
        for k in range(4):
            c.shape(rounded_rect(m - 24 + k * 13, 34, m - 14 + k * 13, 54, 5), full, P.GOLD)
        c.shape(rounded_rect(m - 22, 96, m + 22, 112, 4), full, P.BROWN)
    elif name == "soldier_2":
        plate = polygon([(m - 34, 40), (m + 34, 40), (m + 30, 96), (m, 114), (m - 30, 96)])
        c.shape(plate, full, vertical_paint(40, 114, P.STEEL_LIGHT, P.STEEL_DARK))
        c.shape(ring(plate, 3), full, P.GOLD)
        for y in (62, 80):
            c.shape(segment(m - 26, y, m + 26, y, 2.5), full, P.STEEL_DARK)
    else:
        jar = lambda x, y: min(circle(m, 84, 30)(x, y), rounded_rect(m - 14, 36, m + 14, 64, 6)(x, y))  # noqa: E731
        c.shape(jar, full, vertical_paint(36, 114, P.PAPER, P.PAPER_DARK))
        c.shape(rounded_rect(m - 18, 30, m + 18, 40, 4), full, P.RED)
        c.shape(rounded_rect(m - 14, 74, m + 14, 98, 3), full, P.RED)
    return c


KINDS = ["zhengling", "jinnang", "zhentu", "fashu", "boss", "strength", "waxseal", "weapon", "package",
         "gongpin"]


def draw(atlas):
    atlas.add("page_frame", *page_frame())
    atlas.add("plaque", *plaque())
    atlas.add("tab_normal", *tab(P.INK_LIGHT, P.INK, P.GOLD_DARK, 0.06))
    atlas.add("tab_selected", *tab(P.RED_LIGHT, P.RED_DARK, P.GOLD_LIGHT, 0.18))
    atlas.add("btn_back", back_button())
    atlas.add("lock", lock_badge())
    atlas.add("red_point", red_point())
    atlas.add("arrow", arrow())
    atlas.add("name_plate", *name_plate())
    atlas.add("got_stamp", *got_stamp())
    atlas.add("dropdown", *dropdown_box())
    atlas.add("dropdown_arrow", dropdown_arrow())
    for kind in ["hero"] + KINDS:
        atlas.add("icon_" + kind, icon(kind))
    for index, (light, dark) in enumerate(TILE_QUALITIES):
        atlas.add("tile_frame_%d" % index, tile_frame(light, dark))
    for kind in range(1, 10):
        atlas.add("streng_%d" % kind, enhanced_card(kind))
    for name in ("hero_5", "hero_6", "hero_7", "hero_8", "soldier_1", "soldier_2", "soldier_3"):
        atlas.add("weapon_" + name, weapon_picture(name))
    atlas.add("veil", Canvas(8, 8, fill=P.INK[:3] + (0.6,)), (3, 3, 3, 3))


# Quality backgrounds behind hero and boss pictures, by the frame's name.
QUALITIES = {"bg_lan": (P.AZURE_LIGHT, P.AZURE_DARK), "bg_zi": (P.PURPLE_LIGHT, P.PURPLE_DARK),
             "bg_huang": (P.GOLD_LIGHT, P.GOLD_DARK), "bg_fen": (rgba("#ffb3e6"), rgba("#8a2e6e"))}


def quality(light, dark):
    w, h = 200, 240
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 16)
    c.shape(body, (0, 0, w, h), radial_paint(w / 2, h * 0.35, h * 0.85, light, dark))
    for k in range(10):
        a = k * math.pi / 5
        x, y = w / 2 + math.cos(a) * 200, h * 0.35 + math.sin(a) * 200
        c.shape(polygon([(w / 2, h * 0.35), (x, y), (x + math.cos(a + 1.6) * 40, y + math.sin(a + 1.6) * 40)]),
                (0, 0, w, h), P.WHITE[:3] + (0.08,))
    c.shape(ring(body, 5), (0, 0, w, h), shade(light, 0.3))
    return c


def backdrop():
    """The book's backdrop: night ink with a faint lattice and a warm glow at the top."""
    w, h = 270, 480
    c = Canvas(w, h)
    c.vgradient([(0.0, "#2a1d33"), (0.5, P.INK), (1.0, "#2a1420")])
    c.shape(lambda x, y: -1, (0, 0, w, h), radial_paint(w / 2, 40, 260, P.RED[:3] + (0.35,), P.RED[:3] + (0.0,)))
    for k in range(0, w + h, 30):
        c.shape(segment(k, 0, k - h, h, 1.2), (0, 0, w, h), P.GOLD_DARK[:3] + (0.12,))
        c.shape(segment(k - h, 0, k, h, 1.2), (0, 0, w, h), P.GOLD_DARK[:3] + (0.12,))
    c.noise(0.02, seed=37, box=(0, 0, w, h))
    return c


def draw_pictures(write):
    for name, (light, dark) in QUALITIES.items():
        write("Hero/%s.png" % name, quality(light, dark))
    write("UI/Book/book_bg.png", backdrop())


class _Pictures:
    __name__ = "book"
    draw = staticmethod(draw_pictures)


Pictures = _Pictures()
