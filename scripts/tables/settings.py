"""The settings row, the soldier cards, camps, decks, difficulties, and what a card can carry: soldier
weapons, enhancements and wax seals."""
from tablelib import HAND_TYPES

DEFEAT_TALK = [31, 32, 33, 34, 35]  # text ids of the defeat panel's taunts (texts.py)


# The tavern's chart weight is three times the strategy cards': a player who builds one hand type meets
# its chart often enough to keep up with the defence (balance_report.py, the shopper's rows).
def game_config():
    return [{"id": 1, "refresh_shop_coin": 5, "interest_limit": 5, "discount": 0, "pub_max_count": 2,
             "bag_max_count": 2, "hero_weapon": 10, "jin_nang": 40, "zhen_tu": 120, "soldier": 30,
             "soldier_weapon": 10, "package_soldier_greater": 20, "shibai_talk": "*".join(str(t) for t in DEFEAT_TALK),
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


# Defence factor per difficulty, tuned with balance_report.py: on the first the shop-playing bot wins
# about a third of its runs and reaches the endless levels; each later one is no easier. The rules weigh
# unevenly (one fewer hand card, from the seventh, costs the bot about a level), so the factors rise in
# small steps; the last, where every limit stacks, steps further so that it is never won more often.
BASE_RATIONS = [0.1, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.21]


def difficulties():
    names = ["初出茅庐", "小试牛刀", "崭露头角", "驰骋沙场", "威震一方", "群雄逐鹿", "三分天下", "问鼎中原", "一统江山"]
    diffs = ["简单", "普通", "进阶", "困难", "困难", "极难", "极难", "地狱", "地狱"]
    rows = []
    for i, name in enumerate(names, start=1):
        rows.append({
            "id": i, "name": name, "des": f"第{i}难度：" + [
                "熟悉规则的第一战。", "城池守军有所增强。", "击败首轮守军不再奖励金币。",
                "每轮少一次弃牌。", "商店与英雄价格随关卡上涨。", "城防随关卡加速增长。",
                "手牌少一张。", "酒馆英雄可能是永恒、腐朽或租借英雄。", "全部限制叠加，天下归一。"][i - 1],
            "pic": f"stage_{i}", "unlock": 1 if i == 1 else 0, "reward": f"1:{10 * i}",
            "diff": diffs[i - 1], "diff_pic": f"diff_{i}",
            "base_ration": BASE_RATIONS[i - 1],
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
        {"id": 1, "name": "拳套", "type": 1, "des": "该士兵计分时攻击+50", "skill": "Score50"},
        {"id": 2, "name": "铠甲", "type": 2, "des": "该士兵计分时士气+10", "skill": "Rate10"},
        {"id": 3, "name": "烈酒", "type": 3, "des": "该士兵计分时士气×1.5", "skill": "Rate15"},
    ]


def streng_cards():
    rows = [("奖励牌", "计分时攻击额外+30"), ("倍率牌", "计分时士气+4"), ("万能牌", "可视为任意兵种"),
            ("琉璃牌", "计分时士气×2，有四分之一的几率碎裂"), ("钢铁牌", "留在手牌中时，每次出牌结算时士气×1.5"),
            ("石头牌", "不参与阵型，总是计分，攻击50"), ("黄金牌", "回合胜利时留在手牌中，获得3金币"),
            ("幸运牌", "计分时有1/5的几率士气+20，有1/10的几率获得10金币"), ("百战牌", "可视为任意点数")]
    names = ["JiangLi", "BeiLv", "WanNeng", "BoLi", "GangTie", "ShiTou", "HuangJin", "XingYun", "BaiZhan"]
    return [{"id": i, "name": n, "color_type": i, "des": d, "skill": names[i - 1]}
            for i, (n, d) in enumerate(rows, start=1)]


def wax_seals():
    return [
        {"id": 1, "name": "金色蜡封", "type": 1, "des": "该士兵计分后获得3金币", "pic_name": "lafeng_jin"},
        {"id": 2, "name": "红色蜡封", "type": 2, "des": "该士兵再触发一次", "pic_name": "lafeng_hong"},
        {"id": 3, "name": "蓝色蜡封", "type": 3, "des": "回合胜利时留在手牌中，获得最后所出阵型的阵图", "pic_name": "lafeng_lan"},
        {"id": 4, "name": "紫色蜡封", "type": 4, "des": "被更换时获得一张锦囊", "pic_name": "lafeng_zi"},
    ]


