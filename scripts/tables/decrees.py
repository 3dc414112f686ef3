"""Decrees and the star weights of the decree offered at each level.

A decree whose `unlock` is above 0 is available from the start of a run and makes the decree it names
available once bought; so the decrees come in pairs, an odd head and the even tail it opens. Ids the code
hard-wires: 1 -> 2 the tavern slots of the ad offer, 7 and 8 the refresh decrees the shop keeps applying,
9 -> 10 the bag slots (ad offer, and a hero buys both), 13 -> 14 the plays of the ad offer, 27 the decree
not offered at level 1 round 2 (it cannot act before level 2), 31 the decree the tutorial buys."""
from tablelib import LEVELS, registered, spread, weight

DECREES = [  # id, name, star, handler, parameter, description
    (1, "扩充酒馆", 1, "AddShopCardSlot", "1", "酒馆商品位+1"),
    (2, "酒馆扩建", 2, "AddShopCardSlot", "1", "酒馆商品位再+1"),
    (3, "减价令", 1, "Discount", "25", "商店所有商品打七五折"),
    (4, "大减价令", 3, "Discount", "50", "商店所有商品打五折"),
    (5, "蓄财令", 1, "InterestLimit", "10", "每回合利息上限提高到10金币"),
    (6, "聚宝令", 2, "InterestLimit", "20", "每回合利息上限提高到20金币"),
    (7, "刷新令", 1, "RefreshShop", "2", "刷新酒馆的费用永久减少2金币"),
    (8, "免刷令", 2, "RefreshShop", "2", "刷新酒馆的费用再永久减少2金币"),
    (9, "锦囊袋", 1, "AddCostSlot", "1", "背包位置+1"),
    (10, "锦囊箱", 2, "AddCostSlot", "1", "背包位置再+1"),
    (11, "奇谋令", 1, "TarotProbability", "2", "酒馆出现锦囊的几率翻倍"),
    (12, "布阵令", 1, "StarProbability", "2", "酒馆出现阵图的几率翻倍"),
    (13, "出战令", 2, "AddPlayCardMaxCount", "1", "每回合出战次数+1"),
    (14, "再战令", 3, "AddPlayCardMaxCount", "1", "每回合出战次数再+1"),
    (15, "更换令", 1, "AddDrawCardMaxCount", "1", "每回合更换次数+1"),
    (16, "扩手令", 2, "AddHandCardsMaxCount", "1", "手牌上限+1"),
    (17, "征兵令", 1, "MagicShop", "0", "酒馆出现士兵的几率提高"),
    (18, "神兵令", 2, "MagicShopPlus", "0", "酒馆中的士兵可能携带武器"),
    (19, "神兵天降", 1, "LegendCardsProbability", "2", "酒馆英雄携带装备的几率翻倍"),
    (20, "将星令", 3, "HeroerSlotLimit", "1", "英雄位+1"),
    (21, "千里眼", 2, "Telescope", "0", "商店礼包或广告中的阵图包，必定包含你最常用阵型的阵图"),
    (22, "兵法令", 3, "AddMagnification", "0", "背包中有所出阵型的阵图时，出牌得分×1.5"),
    (23, "观星令", 1, "OmenBalls", "0", "夜观星象：本身没有效果，购买后政令「再换令」可在商店出现"),
    (24, "再换令", 2, "AddDrawCardMaxCount", "1", "每回合更换次数+1"),
    (25, "开禁令", 1, "BuyUnlock", "0", "解除禁令：本身没有效果，购买后政令「换将令」可在商店出现"),
    (26, "换将令", 2, "ChangeBossSkillCostCoin", "1,5", "每关可花费5金币更换一次本关首领"),
    (27, "象形令", 3, "Hieroglyph", "1,1", "第2关起购买才生效：退回上一关，每回合出战次数-1"),
    (28, "锦囊妙计", 2, "TarotProbability", "2", "酒馆出现锦囊的几率再翻倍"),
    (29, "阵法精通", 2, "StarProbability", "2", "酒馆出现阵图的几率再翻倍"),
    (30, "兵甲充盈", 2, "LegendCardsProbability", "2", "酒馆英雄携带装备的几率再翻倍"),
    (31, "初阵令", 1, "AddDrawCardMaxCount", "1", "每回合更换次数+1"),
    (32, "新兵令", 2, "MagicShop", "0", "酒馆出现士兵的几率再提高"),
]
# Heads and the tail each opens.
CHAINS = {1: 2, 3: 4, 5: 6, 7: 8, 9: 10, 11: 12, 13: 14, 15: 16, 17: 18, 19: 20, 21: 22, 23: 24, 25: 26,
          27: 28, 29: 30, 31: 32}
PRICES = {1: 5, 2: 8, 3: 10}


def zhenglings():
    assert {function for _, _, _, function, _, _ in DECREES} == set(registered("DecreeFunctions"))
    rows = []
    names = {did: name for did, name, *_ in DECREES}
    for did, name, star, function, param, des in DECREES:
        if function in ("OmenBalls", "BuyUnlock"):
            assert names[CHAINS[did]] in des, did
        rows.append({"id": did, "name": name, "star": star, "magic_des": des, "magic_name": f"zhengling_{did}",
                     "buy": PRICES[star], "unlock": CHAINS.get(did, 0), "function": function, "show": 1,
                     "param1": param})
    assert [r["id"] for r in rows] == list(range(1, len(rows) + 1))
    return rows


def level_zhenlings():
    rows = []
    for lv in range(1, LEVELS + 1):
        w = spread((lv - 1) / (LEVELS - 1), ([80, 20, 0], [20, 40, 40]))
        rows.append({"id": 10000 + lv, "level": lv, "round": 1, "weight": weight(list(zip(range(1, 4), w)))})
    return rows
