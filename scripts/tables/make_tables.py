#!/usr/bin/env python3
"""Writes the configuration tables into assets/Table/: the regular tables (cards, level weights,
stages, panels) are computed here, the rest are authored rows written out as they stand.
Run from anywhere: python3 scripts/tables/make_tables.py"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Table")

LEVELS = 26
SEED_LEVELS = range(1, 10)          # one per difficulty
OFFER_ROWS = range(10001, 10001 + LEVELS * 3)   # 10000 + the run's round count
HAND_TYPES = [  # id, caption, base chips, chips per level, base mult, mult per level
    (1, "单兵", 5, 10, 1, 1), (2, "结对", 10, 15, 2, 1), (3, "方型阵", 20, 20, 2, 1),
    (4, "三角阵", 30, 20, 3, 2), (5, "长蛇阵", 30, 30, 4, 3), (6, "黄金阵", 35, 15, 4, 2),
    (7, "雁形阵", 40, 25, 4, 2), (8, "四人阵", 60, 30, 7, 3), (9, "黄金长蛇", 110, 40, 8, 4),
    (10, "黄金雁形阵", 140, 40, 10, 4), (11, "五人阵", 150, 35, 10, 3), (12, "黄金五人", 200, 50, 12, 3),
]
WIN_SCORES = [300, 800, 2000, 5000, 11000, 20000, 35000, 50000, 120000, 500000, 2000000, 5000000,
              20000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000,
              100000000000000, 10000000000000000, 100000000000000000, 1000000000000000000,
              5000000000000000000, 10000000000000000000, 50000000000000000000, 100000000000000000000]


def weight(pairs):
    assert sum(w for _, w in pairs) == 100, pairs
    return "|".join(f"{n}:{w}" for n, w in pairs if w > 0)


def spread(progress, table):
    """Weights for a progress of 0..1 between the first and the last row of table, summing to 100."""
    first, last = table
    raw = [a + (b - a) * progress for a, b in zip(first, last)]
    ints = [int(x) for x in raw]
    by_remainder = sorted(range(len(ints)), key=lambda i: raw[i] - ints[i], reverse=True)
    for i in by_remainder[:100 - sum(ints)]:
        ints[i] += 1
    return ints


def write(name, rows):
    ids = [r["id"] for r in rows]
    assert len(ids) == len(set(ids)), name
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        f.write("[\n")
        f.write(",\n".join(json.dumps(r, ensure_ascii=False) for r in rows))
        f.write("\n]\n")


# ---------------------------------------------------------------- settings, cards, camps, difficulty

def game_config():
    return [{"id": 1, "refresh_shop_coin": 5, "interest_limit": 5, "discount": 0, "pub_max_count": 2,
             "bag_max_count": 2, "hero_weapon": 10, "jin_nang": 40, "zhen_tu": 40, "soldier": 30,
             "soldier_weapon": 10, "package_soldier_greater": 20, "shibai_talk": "31*32*33*34*35",
             "send_mail_cost": "2:10"}]


TROOPS = {1: "剑", 2: "斧", 3: "盾", 4: "弓"}


def cards():
    rows = []
    for troop in range(1, 5):
        for value in range(1, 14):
            price = 2 if value < 10 else 3
            rows.append({"id": (troop - 1) * 13 + value, "color_type": troop, "value": value, "price": price})
    return rows


def card_types():
    return [{"id": t, "card_type": t, "name": n, "base_score": bs, "base_rate": br, "raise_score": rs,
             "raise_rate": rr} for t, n, bs, rs, br, rr in HAND_TYPES]


def camps():
    return [
        {"id": 1, "name": "蜀汉", "flag": "flag_shu", "pic": "camp_shu",
         "description": "仁德为本，兵员齐整：以完整的五十二张士兵开局。", "play_max_count": 4, "fold_max_count": 3,
         "start_gold": 4, "hand_cards": 8, "hero_max_count": 5, "start_send_card_count": 8, "type": 1,
         "card": 1, "unlock": 1, "guide": 1},
        {"id": 2, "name": "曹魏", "flag": "flag_wei", "pic": "camp_wei",
         "description": "精兵强将：只带剑兵与斧兵，每张两份，出牌多一次，弃牌少一次。", "play_max_count": 5,
         "fold_max_count": 2, "start_gold": 4, "hand_cards": 8, "hero_max_count": 5, "start_send_card_count": 8,
         "type": 2, "card": 2, "unlock": 1, "guide": 0},
        {"id": 3, "name": "东吴", "flag": "flag_wu", "pic": "camp_wu",
         "description": "水军轻锐：去掉十点以上的士兵，手牌上限多一张，起手金币更多。", "play_max_count": 4,
         "fold_max_count": 3, "start_gold": 8, "hand_cards": 9, "hero_max_count": 4, "start_send_card_count": 8,
         "type": 3, "card": 3, "unlock": 0, "guide": 0},
        {"id": 4, "name": "群雄", "flag": "flag_qun", "pic": "camp_qun",
         "description": "金戈铁马：金币越多，倍率越高；英雄位多一个。", "play_max_count": 3, "fold_max_count": 3,
         "start_gold": 10, "hand_cards": 8, "hero_max_count": 6, "start_send_card_count": 8, "type": 4,
         "card": 1, "unlock": 0, "guide": 0},
    ]


def decks():
    return [{"id": 1, "pic": "deck_full", "description": "完整士兵牌组"},
            {"id": 2, "pic": "deck_double", "description": "剑斧双份牌组"},
            {"id": 3, "pic": "deck_small", "description": "十点以下牌组"}]


def difficulties():
    names = ["初出茅庐", "小试牛刀", "崭露头角", "驰骋沙场", "威震一方", "群雄逐鹿", "三分天下", "问鼎中原", "一统江山"]
    diffs = ["简单", "普通", "进阶", "困难", "困难", "极难", "极难", "地狱", "地狱"]
    rows = []
    for i, name in enumerate(names, start=1):
        rows.append({
            "id": i, "name": name, "des": f"第{i}难度：" + [
                "熟悉规则的第一战。", "城池守军有所增强。", "击败首轮守军不再奖励金币。",
                "每轮少一次弃牌。", "商店与英雄价格随关卡上涨。", "城防随关卡加速增长。",
                "手牌少一张。", "英雄品类更加稀有。", "全部限制叠加，天下归一。"][i - 1],
            "pic": f"stage_{i}", "unlock": 1 if i == 1 else 0, "reward": f"1:{10 * i}",
            "diff": diffs[i - 1], "diff_pic": f"diff_{i}",
            "base_ration": round(1 + 0.25 * (i - 1), 2),
            "NoRewardCoin": 1 if i >= 3 else 0,
            "CityDefenseLv": 0 if i < 6 else round(1.05 + 0.05 * (i - 6), 2),
            "HeroRate": "" if i < 8 else "80,10,5,5",
            "ChangeCountLess": 1 if i >= 4 else 0,
            "CostMore": 1 if i >= 5 else 0,
            "BattleSolidersLess": 1 if i >= 7 else 0,
            "unlock_camp": {2: 2, 4: 3, 6: 4}.get(i, 0),
            "pass_reward": f"2:{20 * i}",
        })
    return rows


def soldier_weapons():
    return [
        {"id": 1, "name": "长枪", "type": 1, "des": "该士兵计分时筹码+50", "skill": "Score50"},
        {"id": 2, "name": "战鼓", "type": 2, "des": "该士兵计分时倍率+10", "skill": "Rate10"},
        {"id": 3, "name": "连弩", "type": 3, "des": "该士兵计分时倍率×1.5", "skill": "Rate15"},
    ]


def streng_cards():
    rows = [("奖励牌", "计分时筹码额外+30"), ("倍率牌", "计分时倍率+4"), ("万能牌", "可视为任意兵种"),
            ("琉璃牌", "计分时倍率×2，有四分之一的几率碎裂"), ("钢铁牌", "留在手牌中时，每次出牌结算倍率×1.5"),
            ("石头牌", "不参与牌型，总是计分50筹码"), ("黄金牌", "回合结束时留在手牌中，获得3金币"),
            ("幸运牌", "计分时有几率获得额外倍率或金币"), ("百战牌", "可视为任意点数")]
    names = ["JiangLi", "BeiLv", "WanNeng", "BoLi", "GangTie", "ShiTou", "HuangJin", "XingYun", "BaiZhan"]
    return [{"id": i, "name": n, "color_type": i, "des": d, "skill": names[i - 1]}
            for i, (n, d) in enumerate(rows, start=1)]


def wax_seals():
    return [
        {"id": 1, "name": "金色蜡封", "type": 1, "des": "该士兵计分后获得3金币", "pic_name": "lafeng_jin"},
        {"id": 2, "name": "红色蜡封", "type": 2, "des": "该士兵再触发一次", "pic_name": "lafeng_hong"},
        {"id": 3, "name": "蓝色蜡封", "type": 3, "des": "胜利时留在手牌中，获得最后所出牌型的阵图", "pic_name": "lafeng_lan"},
        {"id": 4, "name": "紫色蜡封", "type": 4, "des": "被弃掉时获得一张锦囊", "pic_name": "lafeng_zi"},
    ]


# ---------------------------------------------------------------- levels and weights

def level_battles():
    return [{"id": lv, "level_1": 1, "level_2": 2, "level_boss": lv + 2 if lv < LEVELS else 4}
            for lv in range(1, LEVELS + 1)]


def stage_infos():
    # need_score is a long: the last three win scores lie past its range and load saturated.
    return [{"id": lv, "stage": lv, "need_score": WIN_SCORES[lv - 1]} for lv in range(1, LEVELS + 1)]


def monsters():
    return [
        {"id": 1, "boss_name": "城门守军", "boss_des": "普通守军，没有特殊能力", "boss_image": "boss_shoujun",
         "boss_reward_gold": 3, "raise_score_rate": 1},
        {"id": 2, "boss_name": "城墙守将", "boss_des": "精锐守军，城防更高", "boss_image": "boss_shoujiang",
         "boss_reward_gold": 4, "raise_score_rate": 1.5},
    ]


def level_bosses():
    """Boss class weights per seed level and run level: early levels draw weak bosses, late ones strong."""
    rows = []
    for seed in SEED_LEVELS:
        for lv in range(1, LEVELS + 1):
            progress = min(1.0, (lv - 1) / 24 + (seed - 1) * 0.03)
            w = spread(progress, ([70, 25, 5, 0, 0], [0, 5, 20, 35, 40]))
            rows.append({"id": seed * 100 + lv, "level": seed, "big_round": lv,
                         "weight": weight(list(zip(range(1, 6), w)))})
    return rows


def level_gongpins():
    """Tribute star weights per seed level and tribute cell (1 to 60)."""
    rows = []
    for seed in SEED_LEVELS:
        for cell in range(1, 61):
            progress = min(1.0, (cell - 1) / 59 + (seed - 1) * 0.02)
            w = spread(progress, ([75, 22, 3], [30, 45, 25]))
            rows.append({"id": seed * 100 + cell, "level": seed, "round": cell,
                         "weight": weight(list(zip(range(1, 4), w)))})
    return rows


def offer_rows(numbers, first, last):
    rows = []
    for rid in OFFER_ROWS:
        count = rid - 10000
        progress = (count - 1) / (len(OFFER_ROWS) - 1)
        w = spread(progress, (first, last))
        rows.append({"id": rid, "level": (count - 1) // 3 + 1, "round": (count - 1) % 3 + 1,
                     "weight": weight(list(zip(numbers, w)))})
    return rows


def level_packages():
    # pack ids: 1 strategy card, 11 hero, 21 formation, 31 soldier, 41 spell; +4 the big form, +7 the mega form
    packs = [1, 5, 8, 11, 15, 18, 21, 25, 28, 31, 35, 38, 41, 45]
    return offer_rows(packs, [14, 6, 0, 12, 4, 0, 16, 6, 0, 22, 8, 0, 12, 0],
                      [8, 8, 4, 8, 8, 6, 8, 8, 4, 8, 8, 6, 8, 6])


def level_zhenlings():
    rows = []
    for lv in range(1, LEVELS + 1):
        w = spread((lv - 1) / (LEVELS - 1), ([80, 20, 0], [20, 40, 40]))
        rows.append({"id": 10000 + lv, "level": lv, "round": 1, "weight": weight(list(zip(range(1, 4), w)))})
    return rows


# ---------------------------------------------------------------- heroes, bosses and content

HEROES = [  # name, country, star, skill, event type, description, skill name
    ("张飞", "蜀", 3, "FourRate", 4, "出牌结算时倍率+4", "燕人怒吼"),
    ("关平", "蜀", 3, "FourRateS", 4, "每张计分的剑兵倍率+4", "剑阵"),
    ("周仓", "蜀", 3, "FourRateH", 4, "每张计分的斧兵倍率+4", "扛刀"),
    ("廖化", "蜀", 3, "FourRateC", 4, "每张计分的盾兵倍率+4", "先锋"),
    ("马岱", "蜀", 3, "FourRateD", 4, "每张计分的弓兵倍率+4", "奇袭"),
    ("许褚", "魏", 3, "RateTwenty", 4, "出牌不超过3张时倍率+20", "裸衣"),
    ("典韦", "魏", 3, "ScoreLast", 4, "每剩余一次弃牌，筹码+40", "死战"),
    ("乐进", "魏", 3, "FourRateEven", 4, "每张计分的偶数点士兵倍率+4", "骁果"),
    ("李典", "魏", 3, "Score30Odd", 4, "每张计分的奇数点士兵筹码+30", "恂恂"),
    ("甘宁", "吴", 3, "RandomRate", 4, "出牌结算时随机获得1至23倍率", "锦帆"),
    ("凌统", "吴", 3, "EliteScore30", 4, "每张计分的精英士兵筹码+30", "旋风"),
    ("黄盖", "吴", 3, "ScoreMoney", 4, "筹码增加当前金币的两倍", "苦肉"),
    ("赵云", "蜀", 4, "RateLastThree", 4, "最后一次出牌时倍率×3", "龙胆"),
    ("马超", "蜀", 4, "EightRateC", 4, "每张计分的盾兵倍率+8", "铁骑"),
    ("黄忠", "蜀", 4, "RateScoreTwentyFour", 4, "每张计分的A倍率+4、筹码+20", "烈弓"),
    ("魏延", "蜀", 4, "RateLastFifteen", 4, "没有剩余弃牌时倍率+15", "狂骨"),
    ("张辽", "魏", 4, "FifteenScoreS", 4, "每张计分的剑兵筹码+50", "突袭"),
    ("徐晃", "魏", 4, "DoubleMinRate", 4, "倍率增加计分士兵最小点数的两倍", "断粮"),
    ("张郃", "魏", 4, "EliteFourRate", 4, "每张计分的精英士兵倍率+4", "巧变"),
    ("夏侯惇", "魏", 4, "RateByMoney", 4, "每5金币倍率+2", "刚烈"),
    ("太史慈", "吴", 4, "KQRate", 4, "每张计分的K或Q使倍率翻倍", "天义"),
    ("吕蒙", "吴", 4, "CardTypeTimes", 4, "本局每打出过一次该牌型，倍率+1", "白衣"),
    ("周泰", "吴", 4, "RestSoldier", 4, "牌堆中每剩一张士兵，筹码+2", "不屈"),
    ("陆逊", "吴", 4, "EightRatePrime", 4, "每张计分的A、2、3、5、8倍率+8", "连营"),
    ("关羽", "蜀", 5, "RateFour", 4, "出牌结算时倍率×4", "武圣"),
    ("诸葛亮", "蜀", 5, "ThreeRateHero", 4, "每拥有一名英雄，倍率+3", "观星"),
    ("庞统", "蜀", 5, "DoubleEmptyHero", 4, "每个空余英雄位使倍率翻倍", "连环"),
    ("姜维", "蜀", 5, "AllToRate", 4, "计分士兵包含四种兵种时倍率×3", "挑衅"),
    ("司马懿", "魏", 5, "MoneyRate", 4, "每10金币倍率提高30%", "鬼才"),
    ("郭嘉", "魏", 5, "DoubleStarRate", 4, "每拥有一名四星英雄，倍率×1.5", "遗计"),
    ("荀彧", "魏", 5, "SellRateHero", 4, "倍率增加所有英雄的售价总和", "驱虎"),
    ("周瑜", "吴", 5, "RateAdd", 4, "出牌结算时倍率×2", "英姿"),
    ("孙策", "吴", 5, "EliteRateDouble", 4, "计分士兵中有精英时倍率×2", "激昂"),
    ("鲁肃", "吴", 5, "DunToRate", 4, "计分士兵中既有盾兵又有其他兵种时倍率×2", "缔盟"),
    ("孙权", "吴", 5, "HeroRate", 4, "每拥有一名英雄倍率×1，有几率离队", "制衡"),
    ("吕布", "群", 6, "RateFifteen", 4, "倍率+15，有几率离队", "无双"),
    ("貂蝉", "群", 6, "RandomRateH", 4, "每张计分的斧兵有几率使倍率翻倍", "离间"),
    ("刘备", "蜀", 6, "AllSoldiers", 4, "牌组中士兵越少，倍率越高", "仁德"),
    ("曹操", "魏", 6, "RepeatTypeRate", 4, "本回合重复打出同一牌型时倍率×3", "奸雄"),
    ("孙坚", "吴", 6, "GetBaseScore", 2, "每张计分的士兵永久筹码+5", "英魂"),
    ("华佗", "群", 6, "ScoreAll", 1, "出牌的所有士兵都计分", "青囊"),
]


# Heroes who speak when they act beside a companion: hero id -> ("companions;...", "text ids;...").
COMPANIONS = {
    1: ("25*38", "11*15"), 25: ("1*38", "12*14"), 38: ("1*25", "20*14"),
    32: ("33", "16"), 33: ("32", "13"), 39: ("29*30", "19*17"),
    36: ("37;14", "18*15;20"), 37: ("36", "12"),
}


# The hero card's bonus line: 1 chips, 2 added multiplier, 3 multiplying factor; "{0}" is the text of the
# hero's display handler, which these heroes have.
SHOWN = {
    "FourRate": ("", "2:4"), "RateFour": ("", "3:4"), "RateAdd": ("", "3:2"), "RateTwenty": ("", "2:20"),
    "RateFifteen": ("", "2:15"), "RateLastThree": ("", "3:3"), "RateLastFifteen": ("", "2:15"),
    "MoneyRate": ("ShowMoneyRate", "3:{0}"), "RestSoldier": ("ShowRestSoldier", "1:{0}"),
    "AllSoldiers": ("ShowAllSoldiers", "2:{0}"), "ThreeRateHero": ("ShowThreeRateHero", "2:{0}"),
    "DoubleEmptyHero": ("ShowDoubleEmptyHero", "3:{0}"), "DoubleStarRate": ("ShowDoubleStarRate", "3:{0}"),
    "SellRateHero": ("ShowSellRateHero", "2:{0}"), "HeroRate": ("ShowHeroRate", "3:{0}"),
}


def heroes():
    rows = []
    for i, (name, country, star, skill, event, des, skill_name) in enumerate(HEROES, start=1):
        price = {3: 4, 4: 6, 5: 8, 6: 10}[star]
        if i in COMPANIONS:
            talk_type, cp_ids, talks = 1, COMPANIONS[i][0], COMPANIONS[i][1]
        else:
            talk_type, cp_ids, talks = 2, "", f"{21 + (i - 1) % 10}*{21 + i % 10}"
        rows.append({"id": i, "name": name, "data": 0, "compatible": 1, "magic_des": des,
                     "magic_name": f"hero_{i}", "country": country, "skill": skill, "invalid_skill": "",
                     "show_skill": SHOWN.get(skill, ("", ""))[0], "buy": price, "star": star, "weapon": "", "skill_name": skill_name,
                     "event_type": event, "caowei_xianshi": SHOWN.get(skill, ("", ""))[1],
                     "unlock_price": price * 10,
                     "hero_talk_type": talk_type, "hero_cp_id": cp_ids, "hero_text": talks})
    return rows


def heroes_combinations():
    return [{"id": 1, "name": "五虎上将", "hero": "13,14,15,25"},
            {"id": 2, "name": "魏之谋士", "hero": "29,30,31"},
            {"id": 3, "name": "江东豪杰", "hero": "32,33,34,35"}]


BOSSES = [  # name, level (class), skill, event type, description
    ("湘江", 1, "QiPaiTwo", 1024, "每次出牌结算前随机弃掉两张手牌"),
    ("虎牢关", 2, "GongNiu", 1024, "打出本局最常用的牌型时失去所有金币"),
    ("下邳", 1, "FangWu", 2048, "第一手牌全部背面朝上"),
    ("白帝城", 1, "ChengQiang", 2048, "城墙坚固，没有特殊能力"),
    ("长坂坡", 2, "CheLun", 2048, "每张发出的牌有几率背面朝上"),
    ("官渡", 2, "ShouBi", 1024, "打出的牌型等级降低一级"),
    ("赤壁", 3, "Fish", 2048, "第一次出牌后发出的牌背面朝上"),
    ("樊城", 3, "LingMei", 2048, "必须打出五张牌才能计分"),
    ("汉中", 2, "HeiTao", 2048, "最常用的兵种被削弱"),
    ("街亭", 3, "Water", 2048, "本回合不能弃牌"),
    ("荆州", 3, "Liaokao", 2048, "手牌上限减一"),
    ("合肥", 3, "YanJing", 2048, "已打出过的牌型不再计分"),
    ("襄阳", 4, "ZuiBa", 2048, "只能打出同一种牌型"),
    ("许昌", 4, "ZhiWu", 2048, "所有A、J、Q、K被削弱"),
    ("成都", 4, "JuMang", 2048, "每次补牌只发三张"),
    ("建业", 4, "ZhiZhu", 2048, "本关打出过的士兵被削弱"),
    ("洛阳", 4, "Zhen", 2048, "本回合只能出牌一次"),
    ("长安", 5, "YaChi", 2048, "每打出一张牌失去一金币"),
    ("邺城", 5, "SuiShi", 1024, "计分的筹码与倍率减半"),
    ("江陵", 5, "BiaoJi", 2048, "所有A、J、Q、K背面朝上"),
    ("五丈原", 5, "HuPoZhiShi", 2048, "英雄顺序被打乱并反转"),
    ("定军山", 5, "CuiLvZhiYe", 2048, "所有士兵被削弱，出售英雄可解除"),
    ("濡须口", 5, "FeiHongZhiXin", 2048, "每次出牌未胜时随机禁用一名英雄"),
    ("剑阁", 5, "WeiLanZhiLing", 2048, "总有一张手牌被强制选中"),
    ("陈仓", 4, "ChengQiang", 2048, "城高池深，城防额外提升"),
    ("潼关", 5, "ChengQiang", 2048, "天险雄关，城防极高"),
]


def bosses():
    rows = [
        {"id": 1, "boss_name": "城门守军", "boss_des": "普通守军，没有特殊能力", "level": 0, "boss_image": "boss_shoujun",
         "boss_reward_gold": 3, "raise_score_rate": 1, "event_type": 0, "boss_skill": "", "boss_text": ""},
        {"id": 2, "boss_name": "城墙守将", "boss_des": "精锐守军，城防更高", "level": 0, "boss_image": "boss_shoujiang",
         "boss_reward_gold": 4, "raise_score_rate": 1.5, "event_type": 0, "boss_skill": "", "boss_text": ""},
    ]
    for i, (name, cls, skill, event, des) in enumerate(BOSSES, start=3):
        rows.append({"id": i, "boss_name": name, "boss_des": des, "level": cls, "boss_image": f"boss_{i}",
                     "boss_reward_gold": 5, "raise_score_rate": round(2 + 0.25 * (cls - 1), 2),
                     "event_type": event, "boss_skill": skill,
                     "boss_text": "3" if event == 1024 else f"{1 + i % 2}*{4 + i % 6}"})
    return rows


SPELLS = [  # name, star, skill, description, target
    ("石墨", 1, "ShiMo", "将两张手牌变为石头牌", "手牌"),
    ("严军", 1, "YanJun", "将最多三张手牌变为钢铁牌", "手牌"),
    ("周瑜之策", 2, "ZhouYu", "复制一张选中的士兵", "手牌"),
    ("金蜡封", 2, "AddGoldWaxSeal", "为一张手牌添加金色蜡封", "手牌"),
    ("光环", 1, "GuangHuan", "将最多三张手牌变为奖励牌", "手牌"),
    ("幽灵", 3, "YouLing", "随机获得一名英雄", "英雄"),
    ("符文", 1, "FuWen", "将最多两张手牌变为倍率牌", "手牌"),
    ("占卜", 2, "ZhanBu", "随机获得两张锦囊", "锦囊"),
    ("灵芝", 1, "LingZhi", "将最多两张手牌变为黄金牌", "手牌"),
    ("火计", 2, "HuoJi", "消灭最多两张手牌", "手牌"),
    ("生命十字章", 3, "ShengMingShiZiZhang", "将一张手牌变为百战牌", "手牌"),
    ("红蜡封", 2, "AddRedWaxSeal", "为一张手牌添加红色蜡封", "手牌"),
    ("妖法", 3, "YaoFa", "将最多三张手牌变为万能牌", "手牌"),
    ("蓝蜡封", 2, "AddBlueWaxSeal", "为一张手牌添加蓝色蜡封", "手牌"),
    ("紫蜡封", 2, "AddPurpleWaxSeal", "为一张手牌添加紫色蜡封", "手牌"),
    ("隐秘生物", 3, "YinMiShengWu", "随机强化所有手牌", "手牌"),
    ("心灵", 3, "XinLing", "复制上一次使用的法术", "法术"),
]


def spells():
    return [{"id": i, "boss_name": n, "description": d, "star": s, "pic_path": f"fashu_{i}", "skill": sk,
             "event_type": 32, "Target": t, "Show": 1}
            for i, (n, s, sk, d, t) in enumerate(SPELLS, start=1)]


TRIBUTES = [  # name, star, event type, skill, description
    ("寒剑令", 2, 1, "HanJian", "下次酒馆免费提供一名四星英雄"),
    ("稀有令", 3, 1, "XiYou", "下次酒馆免费提供一名五星英雄"),
    ("符篇", 2, 1, "FuPian", "酒馆中的下一名英雄获得装备"),
    ("闪帛", 2, 1, "ShanBo", "酒馆中的下一名英雄获得装备"),
    ("雷射", 2, 1, "LeiShe", "酒馆中的下一名英雄获得装备"),
    ("多彩", 2, 1, "DuoCai", "酒馆中的下一名英雄获得装备"),
    ("骰子", 1, 4, "TouZi", "立即获得20金币"),
    ("优惠券", 1, 4, "YouHuiJuan", "下次进入商店必定出现政令"),
    ("换将令", 1, 4, "Boss", "重新抽取本关的首领"),
    ("标准包", 2, 4, "BiaoZhun", "立即打开一个超级士兵包"),
    ("吊坠", 1, 4, "DiaoZhui", "立即打开一个锦囊包"),
    ("流星", 1, 4, "LiuXing", "立即打开一个阵图包"),
    ("小丑", 2, 4, "XiaoChou", "立即打开一个英雄包"),
    ("顺手牵羊", 1, 4, "ShunShou", "获得{0}金币（本局出牌次数，最多40）"),
    ("拾荒", 1, 4, "LaJi", "获得{0}金币（本局剩余弃牌次数，最多40）"),
    ("空灵", 1, 4, "KongLing", "立即打开一个法术包"),
    ("代金券", 2, 4, "DaiJinQuan", "下次进入商店，所有礼包和酒馆商品免费"),
    ("双倍", 3, 4, "ShuangBei", "下一个获得的贡品效果翻倍"),
    ("杂耍", 1, 5, "ZaShua", "下一场战斗手牌上限+3"),
    ("六面骰", 1, 2, "D6", "进入商店时刷新免费"),
    ("重置", 3, 4, "ChongZhi", "立即获得两名英雄"),
    ("速度", 1, 4, "SuDu", "获得{0}金币（每跳过一回合5金币）"),
    ("诡道", 2, 4, "GuiDao", "最常用的牌型{0}提升三级"),
    ("竞技", 2, 3, "JingJi", "击败首领时获得当前金币数的金币（最多40）"),
]


def gongpins():
    return [{"id": i, "label_name": n, "label_des": d, "star": s, "label_image": f"gongpin_{i}",
             "event_type": e, "skill": sk} for i, (n, s, e, sk, d) in enumerate(TRIBUTES, start=1)]


STRATEGY_CARDS = [  # name, star, skill, description, buy-use
    ("多多益善", 1, "Duoduoyishan", "出牌次数+1", 1),
    ("日进斗金", 1, "Rijindoujin", "获得10金币", 1),
    ("无中生有", 2, "Wuzhongshengyou", "随机获得两张锦囊", 1),
    ("厉兵秣马", 1, "Libingmoma", "弃牌次数+1", 1),
    ("化为剑兵", 2, "ToBeS", "将选中的士兵变为剑兵", 0),
    ("扩充手牌", 2, "RaiseCardNum", "手牌上限+1", 1),
    ("召唤英雄", 3, "ZhaohuanYingxiong", "随机获得一名英雄", 1),
    ("攻击强化", 1, "GongjiQianghua", "将选中的士兵变为奖励牌", 0),
    ("鼓舞士气", 1, "GuWuShiqi", "将选中的士兵变为倍率牌", 0),
    ("断舍离", 2, "LostCard", "消灭选中的士兵", 0),
    ("幸运之星", 2, "LuckCard", "将选中的士兵变为幸运牌", 0),
    ("愚者", 3, "YuZhe", "复制上一次使用的锦囊", 1),
    ("连刃", 2, "LianRen", "复制选中的士兵", 0),
    ("钢铁意志", 2, "GangTie", "将选中的士兵变为钢铁牌", 0),
    ("琉璃", 2, "BoLi", "将选中的士兵变为琉璃牌", 0),
    ("变牌", 1, "BianPai", "选中士兵的点数+1", 0),
    ("点石成金", 2, "GoldCard", "将选中的士兵变为黄金牌", 0),
    ("坚如磐石", 1, "ShiTou", "将选中的士兵变为石头牌", 0),
    ("百战不殆", 3, "BaiZhan", "将选中的士兵变为百战牌", 0),
    ("神兵利器", 2, "JiaWuQi", "为选中的士兵装备一件兵器", 0),
    ("赐予装备", 3, "AddWeapon", "为一名英雄装备一件随机装备", 1),
    ("全军强化", 3, "HandCardsStrength", "随机强化所有手牌", 0),
    ("提升点数", 1, "RasieCardValue", "最多两张选中士兵的点数+1", 0),
]


def jinnangs():
    return [{"id": i, "boss_name": n, "description": d, "star": s, "buy": 2 + s, "skill": sk,
             "image": f"jinnang_{i}", "event_type": 32, "buy_use": bu}
            for i, (n, s, sk, d, bu) in enumerate(STRATEGY_CARDS, start=1)]


def zhentus():
    charts = ["DanBing", "JieDui", "FangXing", "SanJiao", "ChangShe", "HuangJin", "YanXing", "SiRen",
              "HuangJinChangShe", "HuangJinYanXing", "WuRen", "HuangJinWuRen"]
    rows = []
    for t, caption, bs, rs, br, rr in HAND_TYPES:
        star = 1 if t <= 4 else (2 if t <= 8 else 3)
        rows.append({"id": t, "boss_name": caption + "阵图", "description": f"{caption}提升一级",
                     "level_des": f"筹码+{rs}，倍率+{rr}", "star": star, "buy": 3, "skill": charts[t - 1],
                     "image": f"zhentu_{t}", "event_type": 0,
                     "text": f"{caption}：基础筹码{bs}，基础倍率{br}；每升一级筹码+{rs}，倍率+{rr}"})
    rows.append({"id": 13, "boss_name": "八阵图", "description": "所有牌型提升一级", "level_des": "全部牌型+1级",
                 "star": 5, "buy": 10, "skill": "BaZhenTu", "image": "zhentu_13", "event_type": 0,
                 "text": "诸葛亮所创八阵图：十二种牌型各提升一级"})
    return rows


DECREES = [  # name, star, function, description, param, unlocks
    ("加点令", 1, "HandCardAddValue", "手牌中每张士兵点数+1", "1", 0),
    ("扩仓令", 1, "AddShopCardSlot", "商店货架+1", "1", 0),
    ("减价令", 1, "Discount", "商店所有商品打七五折", "75", 4),
    ("传奇令", 2, "LegendCardsProbability", "传奇英雄出现几率提高", "2", 0),
    ("刷新令", 1, "RefreshShop", "商店刷新费用减少2", "2", 0),
    ("加位令", 2, "AddCostSlot", "背包位置+1", "1", 0),
    ("预兆令", 2, "OmenBalls", "法术包出现几率提高", "2", 0),
    ("千里眼", 2, "Telescope", "阵图包必定包含最常用牌型的阵图", "1", 0),
    ("加倍令", 3, "AddMagnification", "基础倍率+2", "2", 0),
    ("出牌令", 2, "AddPlayCardMaxCount", "每回合出牌次数+1", "1", 0),
    ("弃牌令", 2, "AddDrawCardMaxCount", "每回合弃牌次数+1", "1", 0),
    ("奇术令", 2, "TarotProbability", "锦囊出现几率提高", "2", 0),
    ("星辰令", 2, "StarProbability", "阵图出现几率提高", "2", 0),
    ("利息令", 1, "InterestLimit", "利息上限提高5", "5", 15),
    ("解锁令", 3, "BuyUnlock", "政令商品可以直接购买", "1", 0),
    ("将位令", 3, "HeroerSlotLimit", "英雄位+1", "1", 0),
    ("法术商店", 2, "MagicShop", "商店可出现法术", "1", 18),
    ("法术商店二", 3, "MagicShopPlus", "商店出现法术的几率进一步提高", "2", 0),
    ("象形令", 3, "Hieroglyph", "底注降低一级，出牌次数-1", "1", 0),
    ("换将令", 2, "ChangeBossSkillCostCoin", "花费金币更换首领能力", "10", 0),
    ("扩手令", 3, "AddHandCardsMaxCount", "手牌上限+1", "1", 0),
]


def zhenglings():
    return [{"id": i, "name": n, "star": s, "magic_des": d, "magic_name": f"zhengling_{i}", "buy": 10,
             "unlock": u, "function": fn, "show": 1, "param1": p}
            for i, (n, s, fn, d, p, u) in enumerate(DECREES, start=1)]


def weapons():
    return [
        {"id": 1, "name": "青釭剑", "hero": "", "magic_des": "倍率+10", "magic_name": "weapon_1", "monopolization": 0,
         "skill": "TenRate", "show_type": 1, "price": 3, "event_type": 4},
        {"id": 2, "name": "丈八蛇矛", "hero": "", "magic_des": "筹码+50", "magic_name": "weapon_2", "monopolization": 0,
         "skill": "Score50", "show_type": 1, "price": 3, "event_type": 4},
        {"id": 3, "name": "方天画戟", "hero": "", "magic_des": "倍率×1.5", "magic_name": "weapon_3", "monopolization": 0,
         "skill": "DoubleWeaponRate", "show_type": 1, "price": 5, "event_type": 4},
        {"id": 4, "name": "的卢", "hero": "", "magic_des": "英雄位+1", "magic_name": "weapon_4", "monopolization": 0,
         "skill": "HeroAddOne", "show_type": 2, "price": 5, "event_type": 3},
        {"id": 5, "name": "雷射弓", "hero": "", "magic_des": "倍率×1.5", "magic_name": "weapon_5", "monopolization": 1,
         "skill": "DoubleWeaponRate", "show_type": 1, "price": 5, "event_type": 4},
        {"id": 6, "name": "七彩羽扇", "hero": "", "magic_des": "英雄位+1", "magic_name": "weapon_6", "monopolization": 1,
         "skill": "HeroAddOne", "show_type": 2, "price": 5, "event_type": 3},
        {"id": 7, "name": "符篇宝典", "hero": "", "magic_des": "倍率+10", "magic_name": "weapon_7", "monopolization": 1,
         "skill": "TenRate", "show_type": 1, "price": 3, "event_type": 4},
        {"id": 8, "name": "闪帛战袍", "hero": "", "magic_des": "筹码+50", "magic_name": "weapon_8", "monopolization": 1,
         "skill": "Score50", "show_type": 1, "price": 3, "event_type": 4},
    ]


def packages():
    kinds = [(1, "锦囊包", "JinNang"), (2, "英雄包", "Hero"), (3, "阵图包", "ZhenTu"), (4, "士兵包", "Soldier"),
             (5, "法术包", "FaShu")]
    forms = [("", 3, 1, 4), ("大", 5, 1, 6), ("超级", 5, 2, 8)]
    rows = []
    for kind, name, skill in kinds:
        base = (kind - 1) * 10
        for offset in range(1, 11):
            form = forms[0] if offset <= 4 else (forms[1] if offset <= 7 else forms[2])
            prefix, shown, pick, price = form
            rows.append({"id": base + offset, "name": prefix + name,
                         "des": f"从{shown}个{name[:-1]}中选择{pick}个", "image": f"package_{kind}_{offset}",
                         "buy": price, "skill": skill + "Select", "param": shown, "pick": pick, "type": kind})
    return rows


def items():
    return [
        {"id": 1, "type": 1, "name": "金条", "pic": "icon_jintiao", "description": "用于开启高难度挑战与购买道具"},
        {"id": 2, "type": 1, "name": "钻石", "pic": "icon_zuanshi", "description": "珍贵的货币，可用于种子挑战"},
        {"id": 3, "type": 1, "name": "岚星符", "pic": "icon_lanxingfu", "description": "种子挑战的门票"},
        {"id": 4, "type": 1, "name": "经验", "pic": "icon_exp", "description": "提升等级所需的经验"},
        {"id": 5, "type": 1, "name": "购物卡",
         "pic": "icon_gouwuka_1:icon_gouwuka_2:icon_gouwuka_3:icon_gouwuka_4:icon_gouwuka_5:icon_gouwuka_6",
         "description": "可在商店中兑换商品"},
        {"id": 6, "type": 1, "name": "免广券", "pic": "icon_mianguangquan", "description": "使用后本局免看广告"},
        {"id": 7, "type": 10000, "name": "阵营礼盒", "pic": "camp_box_bottom:camp_box_top",
         "description": "随机获得一个阵营的奖励"},
    ]


# ---------------------------------------------------------------- panels, texts, tutorial

PANELS = [  # id, name, chinese name, layer, destroy
    (1, "UIConfirmPanel", "确认框", 4, False), (2, "UIProloguePanel", "序章", 0, True),
    (3, "UIFirstGamePanel", "首次游戏", 3, True), (4, "UIMainPanel", "大厅", 0, False),
    (5, "UIRankPanel", "排行榜", 1, True), (6, "UIBattlePanel", "战斗", 0, False),
    (7, "UIGoodsInfo", "商品信息", 4, True), (8, "UIBuyPlane", "购买", 3, True),
    (9, "IllustrationsPanel", "图鉴", 1, True), (10, "IllHeroInfo", "图鉴英雄信息", 3, True),
    (11, "UIOptions", "战斗设置", 3, True), (12, "BattleInfo", "战局信息", 3, True),
    (13, "UISmallLevelWin", "回合胜利", 3, True), (14, "UILastLevelWin", "最终胜利", 3, True),
    (15, "UIGameDefeatedUI", "战斗失败", 3, True), (16, "UIConfirmBuyHeroPanel", "确认购买英雄", 3, True),
    (17, "CardPileInfo", "牌堆", 3, True), (18, "UIItemTipsPanel", "道具提示", 4, True),
    (19, "UIConfirmBuyItemPanel", "确认购买道具", 3, True), (20, "UIPerfectHitCityPanel", "完美攻城", 3, True),
    (21, "UIChangeHeadPanel", "更换头像", 3, True), (22, "UIChangeNamePanel", "更改名字", 3, True),
    (23, "UIPlayerInfoPanel", "玩家信息", 3, True), (24, "UILoginPanel", "登录", 1, True),
    (25, "UIMainOptionPanel", "设置", 3, True), (26, "UIBossEnterPanel", "首领登场", 3, True),
    (27, "UICampPanel", "阵营选择", 1, True), (28, "UILoadingPanel", "加载", 7, False),
    (29, "UIGuidePanel", "新手引导", 5, False), (30, "UIBookPanel", "攻略", 1, True),
    (31, "UIBookHeroPanel", "攻略英雄", 3, True), (32, "UIBookItemPanel", "攻略道具", 3, True),
    (33, "UIBookHeroTipsPanel", "攻略英雄提示", 4, True), (34, "UIBookItemTipsPanel", "攻略道具提示", 4, True),
    (35, "UIRegisterPanel", "注册", 3, True), (36, "SoldierInfoShow", "士兵信息", 4, True),
    (37, "UIStageInfoPanel", "关卡信息", 3, True), (38, "UINoticePanel", "公告", 3, True),
    (39, "UIIntroductionPanel", "玩法介绍", 3, True), (40, "UISignInPanel", "签到", 3, True),
    (41, "UICityInfoPanel", "城池列表", 3, True), (42, "UIEmailPanel", "邮件", 1, True),
    (43, "UIEmailDetailPanel", "邮件详情", 3, True), (44, "UIRankDetailPanel", "排行详情", 3, True),
    (45, "UIBookWeaponPanel", "攻略装备", 3, True), (46, "UICoinbarPilePanel", "货币飞行", 7, False),
    (47, "UIRankRewardPreviewPanel", "排行奖励预览", 3, True), (48, "UIAddSoldierCard", "添加士兵", 3, True),
    (49, "UIDiaglogPanel", "对话", 5, True), (50, "UITaskPanel", "每日任务", 3, True),
    (51, "UICommonRewardPanel", "获得奖励", 4, True), (52, "UILuckyDraw", "抽奖", 1, True),
    (53, "UILuckyDrawLock", "抽奖锁定", 3, True), (54, "UILuckyDrawShow", "抽奖展示", 4, True),
    (55, "UINewbiePanel", "新手英雄", 3, True), (56, "UIRankPreviewPanel", "排行预览", 3, True),
    (57, "UIRedeemCode", "兑换码", 3, True), (58, "UIMainMianGuangQuan", "免广券", 3, True),
    (59, "UICreateSeedBattle", "创建种子挑战", 3, True), (60, "UIMySeedBattleInfo", "我的种子挑战", 3, True),
    (61, "UISeedBattleInfo", "种子挑战信息", 3, True), (62, "UISeedBattlePeople", "挑战人数", 4, True),
    (63, "UICreateSeedMode", "种子模式", 3, True), (64, "UIMySeedBattleRecords", "挑战记录", 3, True),
    (65, "UISeedBattleHint", "种子挑战提示", 4, True), (66, "UIAchievementTipsPanel", "成就提示", 7, True),
]


def panels():
    return [{"id": i, "name": zh, "path": f"{name}/{name}", "layer": str(layer), "destroy": destroy}
            for i, name, zh, layer, destroy in PANELS]


TEXTS = {
    1: "区区小卒，也敢攻我城池？", 2: "守住城门，一个也别放进来！",
    3: "{0}？这种阵型在本城面前毫无用处！",
    4: "哈哈，你的兵马乱了阵脚！", 5: "此城固若金汤，回去吧！", 6: "看我破你阵型！",
    7: "天时地利皆在我方！", 8: "尔等不过乌合之众！", 9: "再来多少人也是一样！",
    11: "末将在此！", 12: "主公放心，看我的！", 13: "敌军已乱，乘胜追击！", 14: "此战必胜！",
    15: "杀他个片甲不留！", 16: "运筹帷幄之中，决胜千里之外。", 17: "兵贵神速！", 18: "谁敢与我一战！",
    19: "此计可破敌军。", 20: "众将士，随我冲锋！",
    21: "哼，不过如此。", 22: "胜败乃兵家常事。", 23: "再接再厉！", 24: "好险！", 25: "漂亮！",
    26: "这一手妙极！", 27: "气势如虹！", 28: "士气大振！", 29: "稳住阵脚！", 30: "势如破竹！",
    31: "胜败乃兵家常事，大侠请重新来过。", 32: "今日之败，来日必报！", 33: "留得青山在，不怕没柴烧。",
    34: "知己知彼，方能百战不殆。", 35: "卧薪尝胆，卷土重来。",
    44: "种子挑战：与其他玩家使用同一个随机种子对决，得分高者赢得奖池。",
}

LANGUAGES = [  # id, us, cn, tw, jp
    (1, "OK", "确定", "確定", "OK"), (2, "Cancel", "取消", "取消", "キャンセル"),
    (3, "Back", "返回", "返回", "戻る"), (4, "Start", "开始游戏", "開始遊戲", "ゲーム開始"),
    (5, "Settings", "设置", "設置", "設定"), (6, "Shop", "商店", "商店", "ショップ"),
    (7, "Heroes", "英雄", "英雄", "英雄"), (8, "Mail", "邮件", "郵件", "メール"),
    (9, "Rank", "排行榜", "排行榜", "ランキング"), (10, "Sign in", "签到", "簽到", "ログインボーナス"),
    (11, "Loading...", "正在加载...", "正在加載...", "読み込み中..."), (12, "Claim", "领取", "領取", "受け取る"),
    (13, "Play", "出牌", "出牌", "出す"), (14, "Fold", "弃牌", "棄牌", "捨てる"),
    (15, "Sort by rank", "点数", "點數", "数字順"), (16, "Sort by troop", "兵种", "兵種", "兵種順"),
    (17, "Refresh", "刷新", "刷新", "更新"), (18, "Next round", "下一回合", "下一回合", "次のラウンド"),
    (19, "Skip", "跳过", "跳過", "スキップ"), (20, "Victory", "胜利", "勝利", "勝利"),
]


def guides():
    def step(sid, group, kind, content, path="", arrow=0, position="", hand="", area="", offset="", delay=0,
             panel=0, event=""):
        return {"id": sid, "group": group, "type": kind, "mask": 1, "position": position,
                "reverse": 1 if sid % 2 == 0 else 0, "arrow_position": arrow, "hand_position": hand,
                "condition": "", "path": path, "area": area, "offset": offset, "delay": delay, "panel": panel,
                "content": content, "complete_event": event}

    return [
        step(1, 1, 1, "欢迎来到三国乱世！主公，让我教你如何攻城。", position="0:200"),
        step(2, 1, 2, "点击这里开始你的第一局。", path="Canvas/0/UIMainPanel(Clone)/Bottom/StartBtn",
             position="0:-300", hand="200:120", delay=500),
        step(3, 2, 4, "选择第一座城池，开始攻城。", path="Canvas/0/UIBattlePanel(Clone)/LevelPlane/Item1", arrow=1,
             position="0:300", area="400:200", delay=300, panel=2),
        step(4, 2, 1, "选择手牌组成阵型，阵型越强得分越高。"),
        step(5, 2, 5, "点击出牌，攻击城防！", path="Canvas/0/UIBattlePanel(Clone)/BattlePlane/PlayBtn",
             position="0:-200", area="220:120", offset="0:10", delay=300, event="RefreshBattlePlane"),
        step(6, 3, 6, "攻下城池后可以在商店招募英雄。"),
    ]


def guide_peizhi():
    return [
        {"id": 1, "level": 1, "round": 1, "type": 1, "gongpin": 7, "blood": 300, "boss": 1, "zhengLing": 0,
         "package": "", "pub": ""},
        {"id": 2, "level": 1, "round": 1, "type": 2, "gongpin": 0, "blood": 300, "boss": 1, "zhengLing": 0,
         "package": "", "pub": ""},
        {"id": 3, "level": 1, "round": 1, "type": 3, "gongpin": 0, "blood": 0, "boss": 0, "zhengLing": 10,
         "package": "1:11", "pub": "1:25"},
        {"id": 4, "level": 1, "round": 3, "type": 1, "gongpin": 0, "blood": 600, "boss": 6, "zhengLing": 0,
         "package": "", "pub": ""},
    ]


def newbies():
    return [{"id": 1, "desc": "猛将之路", "hero_id": "1*6", "jinbi_num": 5},
            {"id": 2, "desc": "谋士之道", "hero_id": "10*12", "jinbi_num": 5},
            {"id": 3, "desc": "精兵之策", "hero_id": "2*17", "jinbi_num": 5}]


def heads():
    names = ["tou_liubei", "tou_guanyu", "tou_zhangfei", "tou_zhaoyun", "tou_caocao", "tou_sunquan",
             "tou_zhugeliang", "tou_zhouyu", "tou_lvbu", "tou_diaochan", "tou_simayi", "tou_sunce"]
    return [{"id": i, "path": p} for i, p in enumerate(names, start=1)]


def achievements():
    rows = [("初战告捷", "完成第一场战斗"), ("攻城略地", "累计攻下10座城池"), ("势如破竹", "一局中攻下24座城池"),
            ("一统天下", "通关第九难度"), ("广纳贤才", "累计招募50名英雄"), ("富甲一方", "一局中持有100金币"),
            ("阵法大师", "将任意牌型提升到10级"), ("百战百胜", "累计获得100场胜利"),
            ("天下无双", "单次出牌得分超过一百万"), ("种子王者", "赢得一次种子挑战")]
    return [{"id": i, "name": n, "des": d, "pic": f"achievement_{i}"} for i, (n, d) in enumerate(rows, start=1)]


def main():
    os.makedirs(ROOT, exist_ok=True)
    write("tbgameconfig", game_config())
    write("tblevelbattle", level_battles())
    write("tbgongpin", gongpins())
    write("tbbosscard", bosses())
    write("tbhero", heroes())
    write("tbweapon", weapons())
    write("tbzhengling", zhenglings())
    write("tblevelboss", level_bosses())
    write("tblevelgongpin", level_gongpins())
    write("tbcard", cards())
    write("tbstrengcard", streng_cards())
    write("tbwaxseal", wax_seals())
    write("tbui", panels())
    write("tblevelpackage", level_packages())
    write("tblevelhero", offer_rows([3, 4, 5, 6], [70, 25, 5, 0], [20, 35, 30, 15]))
    write("tbleveljinnang", offer_rows([1, 2, 3], [70, 25, 5], [30, 40, 30]))
    write("tblevelzhentu", offer_rows([1, 2, 3], [60, 30, 10], [20, 40, 40]))
    write("tblevelfashu", offer_rows([1, 2, 3], [60, 30, 10], [25, 40, 35]))
    write("tbpackage", packages())
    write("tbcardtype", card_types())
    write("tbmonster", monsters())
    write("tbstageinfo", stage_infos())
    write("tbzhentu", zhentus())
    write("tbjinnang", jinnangs())
    write("tbfashu", spells())
    write("tbhead", heads())
    write("tbsoldierweapon", soldier_weapons())
    write("tbcamp", camps())
    write("tbdeck", decks())
    write("tbguide", guides())
    write("tbdifficulty", difficulties())
    write("tbguidepeizhi", guide_peizhi())
    write("tbheroescombination", heroes_combinations())
    write("tbtext", [{"id": i, "normal_text": t} for i, t in sorted(TEXTS.items())])
    write("tbitem", items())
    write("tbnewbie", newbies())
    write("tblanguage", [{"id": i, "us": us, "cn": cn, "tw": tw, "jp": jp} for i, us, cn, tw, jp in LANGUAGES])
    write("tblevelzhenling", level_zhenlings())
    write("tbachievement", achievements())


if __name__ == "__main__":
    main()
