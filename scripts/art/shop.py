"""The shop plane and its popups (the Shop atlas: slot plaques, price tags, the tavern counter and
sign, the tavern frame animation, the glow, the ad offers' icons, stars, the tips box) and the icons
of decrees (ZhengLing), packs (LiHe) and weapons (Weapon), named as their tables."""
import json
import math
import os

import palette as P
from raster import (Canvas, circle, polygon, radial_paint, ring, rounded_rect, segment, shade, star_points,
                    vertical_paint)


def plaque(top, bottom, rim, w=120, h=160, r=18):
    c = Canvas(w, h)
    c.shape(rounded_rect(3, 7, w - 3, h - 1, r), (0, 0, w, h), P.SHADOW, soft=3)
    body = rounded_rect(2, 2, w - 2, h - 6, r)
    c.shape(body, (0, 0, w, h), vertical_paint(0, h, top, bottom))
    c.shape(ring(body, 3), (0, 0, w, h), rim)
    return c, (r + 6, r + 6, r + 6, r + 6)


def frame(i, n=8):
    w, h = 236, 366
    c = Canvas(w, h)
    t = i / (n - 1)
    alpha = math.sin(t * math.pi)
    body = rounded_rect(6, 6, w - 6, h - 6, 24)
    c.shape(ring(body, 6 + 4 * alpha), (0, 0, w, h), P.GOLD_LIGHT[:3] + (0.25 + 0.7 * alpha,))
    # A spark running round the frame.
    a = t * 2 * math.pi
    x, y = w / 2 + math.cos(a) * (w / 2 - 8), h / 2 + math.sin(a) * (h / 2 - 8)
    c.shape(circle(x, y, 10), (0, 0, w, h), P.WHITE[:3] + (0.9 * alpha + 0.1,))
    return c


def glow():
    s = 256
    c = Canvas(s, s)
    m = s / 2
    for k in range(12):
        a = k * math.pi / 6
        b = a + math.pi / 18
        c.shape(polygon([(m, m), (m + math.cos(a) * m, m + math.sin(a) * m), (m + math.cos(b) * m, m + math.sin(b) * m)]),
                (0, 0, s, s), P.GOLD_LIGHT[:3] + (0.35,))
    c.shape(circle(m, m, 70), (0, 0, s, s), radial_paint(m, m, 70, P.GOLD_LIGHT[:3] + (0.7,), P.GOLD_LIGHT[:3] + (0.0,)))
    return c


def star():
    s = 48
    c = Canvas(s, s)
    c.shape(polygon(star_points(s / 2, s / 2 + 1, 22, 9)), (0, 0, s, s), P.GOLD_DARK)
    c.shape(polygon(star_points(s / 2, s / 2, 19, 8)), (0, 0, s, s), vertical_paint(4, 44, P.GOLD_LIGHT, P.GOLD))
    return c


def pointer():
    w, h = 48, 30
    c = Canvas(w, h)
    c.shape(polygon([(2, h), (w / 2, 2), (w - 2, h)]), (0, 0, w, h), P.GOLD)
    return c


def gift(light, dark, ribbon=P.GOLD):
    s = 120
    c = Canvas(s, s)
    c.shape(rounded_rect(18, 48, 102, 110, 8), (0, 0, s, s), vertical_paint(48, 110, light, dark))
    c.shape(rounded_rect(12, 34, 108, 54, 6), (0, 0, s, s), vertical_paint(34, 54, shade(light, 0.15), light))
    c.shape(rounded_rect(52, 34, 68, 110, 2), (0, 0, s, s), ribbon)
    c.shape(circle(46, 26, 12), (0, 0, s, s), ribbon)
    c.shape(circle(74, 26, 12), (0, 0, s, s), ribbon)
    c.shape(circle(60, 32, 7), (0, 0, s, s), shade(ribbon, 0.2))
    return c


def lock():
    s = 120
    c = Canvas(s, s)
    c.shape(ring(rounded_rect(36, 14, 84, 74, 22), 9), (0, 0, s, 70), P.STEEL_LIGHT)
    c.shape(rounded_rect(22, 52, 98, 108, 10), (0, 0, s, s), vertical_paint(52, 108, P.GOLD_LIGHT, P.GOLD_DARK))
    c.shape(circle(60, 76, 8), (0, 0, s, s), P.BROWN)
    c.shape(segment(60, 78, 60, 94, 6), (0, 0, s, s), P.BROWN)
    return c


def plus_badge(c, s):
    c.shape(circle(s - 24, s - 24, 20), (0, 0, s, s), P.JADE)
    c.shape(segment(s - 34, s - 24, s - 14, s - 24, 6), (0, 0, s, s), P.WHITE)
    c.shape(segment(s - 24, s - 34, s - 24, s - 14, 6), (0, 0, s, s), P.WHITE)


def hero_slot():
    s = 120
    c = Canvas(s, s)
    c.shape(rounded_rect(26, 14, 84, 96, 8), (0, 0, s, s), vertical_paint(14, 96, P.RED_LIGHT, P.RED_DARK))
    c.shape(circle(55, 42, 14), (0, 0, s, s), P.PAPER)
    c.shape(rounded_rect(36, 60, 74, 88, 12), (0, 0, s, s), P.PAPER)
    plus_badge(c, s)
    return c


def card_slot(steps, light, dark):
    s = 120
    c = Canvas(s, s)
    for k in range(2):
        x = 22 + k * 22
        c.shape(rounded_rect(x, 16 + k * 6, x + 50, 92 + k * 6, 7), (0, 0, s, s), vertical_paint(16, 98, light, dark))
        c.shape(ring(rounded_rect(x, 16 + k * 6, x + 50, 92 + k * 6, 7), 2), (0, 0, s, s), P.GOLD_LIGHT)
    for k in range(steps):
        c.shape(circle(24 + k * 16, 108, 6), (0, 0, s, s), P.GOLD_LIGHT)
    plus_badge(c, s)
    return c


def refresh_icon():
    s = 80
    c = Canvas(s, s)
    m = s / 2
    for k in range(2):
        a0 = k * math.pi
        for j in range(14):
            a = a0 + j * math.pi / 18
            c.shape(circle(m + math.cos(a) * 26, m + math.sin(a) * 26, 6), (0, 0, s, s), P.WHITE)
        a = a0 + 14 * math.pi / 18
        x, y = m + math.cos(a) * 26, m + math.sin(a) * 26
        c.shape(polygon([(x - 12, y - 4), (x + 8, y - 12), (x + 4, y + 12)]), (0, 0, s, s), P.WHITE)
    return c


def decree(row):
    s = 100
    light, dark = [(P.RED_LIGHT, P.RED_DARK), (P.AZURE_LIGHT, P.AZURE_DARK), (P.JADE_LIGHT, P.JADE_DARK),
                   (P.PURPLE_LIGHT, P.PURPLE_DARK)][int(row["id"]) % 4]
    c = Canvas(s, s)
    c.shape(rounded_rect(22, 10, 78, 92, 4), (0, 0, s, s), vertical_paint(10, 92, P.PAPER, P.PAPER_DARK))
    for y in (10, 90):
        c.shape(rounded_rect(14, y - 6, 86, y + 6, 5), (0, 0, s, s), vertical_paint(y - 6, y + 6, light, dark))
    for k in range(3):
        c.shape(segment(34, 30 + k * 12, 66, 30 + k * 12, 2.5), (0, 0, s, s), P.BROWN[:3] + (0.6,))
    c.shape(rounded_rect(40, 62, 60, 80, 3), (0, 0, s, s), P.RED)
    return c


def weapon(row):
    s = 100
    c = Canvas(s, s)
    c.shape(circle(50, 50, 42), (0, 0, s, s), radial_paint(50, 42, 46, P.STEEL, P.INK_LIGHT))
    c.shape(segment(30, 74, 70, 26, 9), (0, 0, s, s), P.STEEL_LIGHT)
    c.shape(segment(26, 62, 42, 80, 6), (0, 0, s, s), P.GOLD)
    return c


def _rows(name):
    tables = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Table")
    with open(os.path.join(tables, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def _each(atlas, rows, field, painter):
    seen = set()
    for row in rows:
        name = row.get(field)
        if name and name not in seen:
            seen.add(name)
            atlas.add(name, painter(row))


PACK_COLOURS = [(P.RED_LIGHT, P.RED_DARK), (P.JADE_LIGHT, P.JADE_DARK), (P.AZURE_LIGHT, P.AZURE_DARK),
                (P.PURPLE_LIGHT, P.PURPLE_DARK), (P.GOLD_LIGHT, P.GOLD_DARK)]


def draw_shop(atlas):
    atlas.add("slot_bg", *plaque(P.AZURE[:3] + (0.92,), P.AZURE_DARK, P.GOLD))
    atlas.add("ad_slot", *plaque(P.PURPLE_LIGHT[:3] + (0.95,), P.PURPLE_DARK, P.GOLD_LIGHT, 120, 140))
    atlas.add("price_tag", *plaque(P.INK_LIGHT, P.INK, P.GOLD_DARK, 120, 48, 16))
    atlas.add("counter", *plaque(P.BROWN[:3] + (0.85,), P.INK[:3] + (0.9,), P.GOLD_DARK, 160, 160, 26))
    atlas.add("sign", *plaque(P.RED_LIGHT, P.RED_DARK, P.GOLD_LIGHT, 200, 80, 20))
    atlas.add("tips_bg", *plaque(P.INK_LIGHT[:3] + (0.97,), P.INK[:3] + (0.97,), P.GOLD, 160, 160, 20))
    atlas.add("tips_bg_gold", *plaque(P.INK_LIGHT[:3] + (0.97,), P.INK[:3] + (0.97,), P.GOLD_LIGHT, 160, 160, 20))
    atlas.add("card_box", plaque(P.CLEAR, P.CLEAR, P.GOLD_LIGHT, 252, 336, 20)[0])
    for i in range(8):
        atlas.add("frame_%d" % i, frame(i))
    atlas.add("glow", glow())
    atlas.add("star", star())
    atlas.add("tips_pointer", pointer())
    atlas.add("ad_pack_jinnang", gift(P.RED_LIGHT, P.RED_DARK))
    atlas.add("ad_pack_zhenfa", gift(P.JADE_LIGHT, P.JADE_DARK))
    atlas.add("ad_pack_hero", gift(P.AZURE_LIGHT, P.AZURE_DARK))
    atlas.add("ad_lock", lock())
    atlas.add("ad_hero_slot", hero_slot())
    for steps in (1, 2):
        atlas.add("ad_pub_slot_%d" % steps, card_slot(steps, P.AZURE, P.AZURE_DARK))
        atlas.add("ad_jinnang_slot_%d" % steps, card_slot(steps, P.RED_LIGHT, P.RED_DARK))
        atlas.add("ad_play_%d" % steps, card_slot(steps, P.JADE, P.JADE_DARK))
    atlas.add("icon_refresh", refresh_icon())


def draw_zhengling(atlas):
    _each(atlas, _rows("tbzhengling"), "magic_name", decree)


def draw_lihe(atlas):
    _each(atlas, _rows("tbpackage"), "image",
          lambda row: gift(*PACK_COLOURS[int(row["id"]) % len(PACK_COLOURS)]))


def draw_weapon(atlas):
    _each(atlas, _rows("tbweapon"), "magic_name", weapon)


class _Family:
    def __init__(self, fn):
        self.draw = fn
        self.__name__ = fn.__name__


Shop = _Family(draw_shop)
ZhengLing = _Family(draw_zhengling)
LiHe = _Family(draw_lihe)
Weapon = _Family(draw_weapon)
