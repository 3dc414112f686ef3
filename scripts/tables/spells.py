"""Spells and the star weights of their offers, in the handlers' registration order. The descriptions say
what each handler does, counts included; "场上" is the cards on the table (the hand in a fight, the
target cards in a pack)."""
from tablelib import offer_rows, registered
from weapons import NAMES as WEAPON

SPELLS = [  # name, star, handler, description, target
    ("石破天惊", 2, "ShiMo", "随机消灭1张场上的士兵，获得3张随机强化的A、J、Q、K", "手牌"),
    ("严军", 1, "YanJun", "随机消灭1张场上的士兵，获得2张随机强化的A", "手牌"),
    ("周瑜之策", 2, "ZhouYu", "随机消灭1张场上的士兵，获得4张随机强化的A至10点士兵", "手牌"),
    ("金蜡封", 2, "AddGoldWaxSeal", "为1张选中的士兵添加金色蜡封", "手牌"),
    ("光环", 1, "GuangHuan", "为1张选中的士兵添加一件随机武器", "手牌"),
    ("幽灵", 3, "YouLing", "金币清零，随机获得一名五星英雄（需有空余英雄位）", "英雄"),
    ("符文", 1, "FuWen", "场上所有士兵变为同一个随机兵种", "手牌"),
    ("占卜", 2, "ZhanBu", "场上所有士兵变为同一个随机点数，手牌上限-1", "手牌"),
    ("灵芝", 2, "LingZhi", f"随机一名没有装备的英雄获得「{WEAPON[7]}」，手牌上限-1", "英雄"),
    ("火计", 1, "HuoJi", "随机消灭5张场上的士兵，获得20金币", "手牌"),
    ("生命十字章", 3, "ShengMingShiZiZhang", "随机选定一名英雄，消灭其他非永恒英雄，再获得选定英雄的一个无装备复制",
     "英雄"),
    ("红蜡封", 2, "AddRedWaxSeal", "为1张选中的士兵添加红色蜡封", "手牌"),
    ("妖法", 3, "YaoFa", f"随机一名没有装备的英雄获得「{WEAPON[6]}」，随后消灭其他非永恒英雄", "英雄"),
    ("蓝蜡封", 2, "AddBlueWaxSeal", "为1张选中的士兵添加蓝色蜡封", "手牌"),
    ("紫蜡封", 2, "AddPurpleWaxSeal", "为1张选中的士兵添加紫色蜡封", "手牌"),
    ("隐秘生物", 3, "YinMiShengWu", "将1张选中的士兵复制两份加入牌组", "手牌"),
    ("心灵", 3, "XinLing", "随机获得一名六星英雄（需有空余英雄位）", "英雄"),
]


def spells():
    assert [skill for _, _, skill, _, _ in SPELLS] == registered("SpellSkills")
    return [{"id": i, "boss_name": n, "description": d, "star": s, "pic_path": f"fashu_{i}", "skill": sk,
             "event_type": 32, "Target": t, "Show": 1}
            for i, (n, s, sk, d, t) in enumerate(SPELLS, start=1)]


def level_fashus():
    return offer_rows([1, 2, 3], [60, 30, 10], [25, 40, 35])
