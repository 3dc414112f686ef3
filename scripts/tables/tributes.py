"""Tributes, the rewards for skipping a round, and the star weights of the sixty tribute cells of a run.

A cell shows the first tribute of its drawn star and keeps it in the draw, so two cells of one star show
the same tribute: every tribute has a star of its own, 1 (common) to 24 (rare)."""
from packages import packages
from tablelib import SEED_LEVELS, registered, weight
from weapons import NAMES as WEAPON

SHOP_HERO, SHOP, BEAT_BOSS, IMMEDIATELY, BATTLE_BEGIN = 1, 2, 3, 4, 5
GOLD_CAP = 40  # the tributes' gold cap, fixed by the tribute family
PACKS = {10: 34, 11: 4, 12: 24, 13: 14, 16: 41}  # pack tribute -> the pack its handler opens
PACK_NAMES = {row["id"]: row["name"] for row in packages()}


def opens(tribute):
    return "立即打开一个" + PACK_NAMES[PACKS[tribute]]


# Ids are the handlers' registration order, which the code hard-wires: 1 and 2 the free heroes, 3 to 6 the
# weapons (7, 8, 5 and 6), 10 to 13 and 16 the packs, 14, 15, 22, 23 formatted texts, 17 the coupon,
# 18 the doubling, 20 the free refresh.
TRIBUTES = [  # id, name, star, moment, handler, description
    (1, "寒剑令", 18, SHOP_HERO, "HanJian", "下次酒馆必定出现一名免费的四星英雄"),
    (2, "稀有令", 24, SHOP_HERO, "XiYou", "下次酒馆必定出现一名免费的五星英雄"),
    (3, "符篇", 13, SHOP_HERO, "FuPian", "酒馆中下一名没有装备的英雄免费，并携带装备「" + WEAPON[7] + "」"),
    (4, "闪帛", 14, SHOP_HERO, "ShanBo", "酒馆中下一名没有装备的英雄免费，并携带装备「" + WEAPON[8] + "」"),
    (5, "雷射", 15, SHOP_HERO, "LeiShe", "酒馆中下一名没有装备的英雄免费，并携带装备「" + WEAPON[5] + "」"),
    (6, "多彩", 16, SHOP_HERO, "DuoCai", "酒馆中下一名没有装备的英雄免费，并携带装备「" + WEAPON[6] + "」"),
    (7, "骰子", 1, IMMEDIATELY, "TouZi", "立即获得20金币"),
    (8, "优惠券", 6, IMMEDIATELY, "YouHuiJuan", "下次进入商店时，必定提供一条新的政令"),
    (9, "换将令", 8, IMMEDIATELY, "Boss", "重新抽取本关的首领"),
    (10, "标准包", 19, IMMEDIATELY, "BiaoZhun", opens(10)),
    (11, "吊坠", 9, IMMEDIATELY, "DiaoZhui", opens(11)),
    (12, "流星", 10, IMMEDIATELY, "LiuXing", opens(12)),
    (13, "小丑", 17, IMMEDIATELY, "XiaoChou", opens(13)),
    (14, "顺手牵羊", 2, IMMEDIATELY, "ShunShou", "获得{0}金币（本局每出战一次1金币，最多" + str(GOLD_CAP) + "）"),
    (15, "拾荒", 3, IMMEDIATELY, "LaJi", "获得{0}金币（本局每剩余一次更换1金币，最多" + str(GOLD_CAP) + "）"),
    (16, "空灵", 11, IMMEDIATELY, "KongLing", opens(16)),
    (17, "代金券", 20, SHOP, "DaiJinQuan", "下次进入商店时，礼包和酒馆的商品全部免费"),
    (18, "双倍", 23, IMMEDIATELY, "ShuangBei", "下一个获得的贡品（换将令除外）效果翻倍"),
    (19, "杂耍", 7, BATTLE_BEGIN, "ZaShua", "下一场战斗手牌上限+3"),
    (20, "六面骰", 5, SHOP, "D6", "下次进入商店时，酒馆刷新费用降为0（每次刷新后+1）"),
    (21, "重置", 22, IMMEDIATELY, "ChongZhi", "立即获得两名英雄（需有空余英雄位）"),
    (22, "速度", 4, IMMEDIATELY, "SuDu", "获得{0}金币（本局每跳过一个回合5金币）"),
    (23, "诡道", 21, IMMEDIATELY, "GuiDao", "本局最常用的阵型「{0}」提升三级"),
    (24, "竞技", 12, BEAT_BOSS, "JingJi", "攻下本关首领时，获得与当前金币相同的金币（最多" + str(GOLD_CAP) + "）"),
]
FORMAT_IDS = (14, 15, 22, 23)


def gongpins():
    assert [skill for _, _, _, _, skill, _ in TRIBUTES] == registered("TributeSkills")
    rows = []
    for tid, name, star, event, skill, des in TRIBUTES:
        assert ("{0}" in des) == (tid in FORMAT_IDS), tid
        rows.append({"id": tid, "label_name": name, "label_des": des, "star": star,
                     "label_image": f"gongpin_{tid}", "event_type": event, "skill": skill})
    assert sorted(r["star"] for r in rows) == list(range(1, 25))
    return rows


def cell_weights(progress):
    """Weights of the 24 stars at a progress of 0..1 through the run: common tributes fade, rare ones rise;
    every star keeps at least 1."""
    raw = []
    for star in range(1, 25):
        rank = (star - 1) / 23
        raw.append(max(0.0, (1 - rank) * (1.6 - progress) + rank * (0.3 + progress)) + 0.05)
    total = sum(raw)
    budget = 100 - 24
    scaled = [r / total * budget for r in raw]
    ints = [int(x) for x in scaled]
    for i in sorted(range(24), key=lambda i: scaled[i] - ints[i], reverse=True)[:budget - sum(ints)]:
        ints[i] += 1
    return [w + 1 for w in ints]


def level_gongpins():
    """Tribute star weights per seed level and tribute cell (1 to 60)."""
    rows = []
    for seed in SEED_LEVELS:
        for cell in range(1, 61):
            progress = min(1.0, (cell - 1) / 59 + (seed - 1) * 0.02)
            rows.append({"id": seed * 100 + cell, "level": seed, "round": cell,
                         "weight": weight(list(zip(range(1, 25), cell_weights(progress))))})
    return rows
