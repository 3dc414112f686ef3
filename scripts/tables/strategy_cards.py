"""Strategy cards and the star weights of their offers. Ids are the handlers' registration order, which the
code hard-wires (1 and 2 formatted texts, 13 the destroying card, 15 the repeat card, 22 used silently);
cards that act on a selection of soldiers cannot be bought and used at once, since the shop has none."""
from settings import streng_cards
from tablelib import offer_rows, registered

ENHANCED = {row["skill"]: row["name"] for row in streng_cards()}


def becomes(enhancement, count):
    return f"将{count}张选中的士兵变为{ENHANCED[enhancement]}"


STRATEGY_CARDS = [  # name, star, handler, description, needs a selection
    ("多多益善", 2, "Duoduoyishan", "获得{0}金币（所有英雄售价之和，最多40）", False),
    ("日进斗金", 1, "Rijindoujin", "获得{0}金币（与当前金币相同，最多20）", False),
    ("无中生有", 2, "Wuzhongshengyou", "获得两张随机锦囊（背包需有空位）", False),
    ("厉兵秣马", 2, "Libingmoma", "获得两张随机阵图（背包需有空位）", False),
    ("化为剑兵", 1, "ToBeS", "将1至3张选中的士兵变为剑兵", True),
    ("化为斧兵", 1, "ToBeH", "将1至3张选中的士兵变为斧兵", True),
    ("化为盾兵", 1, "ToBeC", "将1至3张选中的士兵变为盾兵", True),
    ("化为弓兵", 1, "ToBeD", "将1至3张选中的士兵变为弓兵", True),
    ("步步高升", 1, "RaiseCardNum", "1至2张选中士兵的点数+1（K变为A），攻击不变", True),
    ("召唤英雄", 3, "ZhaohuanYingxiong", "随机获得一名英雄（需有空余英雄位）", False),
    ("攻击强化", 1, "GongjiQianghua", becomes("JiangLi", "1至2"), True),
    ("鼓舞士气", 1, "GuWuShiqi", becomes("BeiLv", "1至2"), True),
    ("断舍离", 2, "LostCard", "消灭1至2张选中的士兵", True),
    ("幸运之星", 2, "LuckCard", becomes("XingYun", "1至2"), True),
    ("接二连三", 3, "YuZhe", "获得上一次使用的锦囊或阵图（接二连三除外）：{0}", False),
    ("万象归一", 2, "LianRen", becomes("WanNeng", "1"), True),
    ("钢铁意志", 2, "GangTie", becomes("GangTie", "1"), True),
    ("琉璃", 2, "BoLi", becomes("BoLi", "1"), True),
    ("偷梁换柱", 2, "BianPai", "选中两张士兵：第一张变为第二张的模样（点数、兵种、武器、强化与蜡封）", True),
    ("点石成金", 2, "GoldCard", becomes("HuangJin", "1"), True),
    ("坚如磐石", 1, "ShiTou", becomes("ShiTou", "1"), True),
    ("百战不殆", 3, "BaiZhan", becomes("BaiZhan", "1"), True),
    ("神兵利器", 3, "JiaWuQi", "第一名没有装备的英雄有1/4的几率获得一件随机装备（幸运时1/2）", False),
    ("赐予武器", 2, "AddWeapon", "选中的1张士兵有1/6的几率获得一件随机武器（幸运时1/3）", True),
    ("全军强化", 3, "HandCardsStrength", "将1至5张选中的士兵变为随机强化牌", True),
    ("更上层楼", 2, "RasieCardValue", "1至2张选中士兵的点数+2（Q变为A，K变为2），攻击不变", True),
]
FORMAT_IDS = (1, 2, 15)


def jinnangs():
    assert [skill for _, _, skill, _, _ in STRATEGY_CARDS] == registered("StrategyCardSkills")
    rows = []
    for i, (name, star, skill, des, selection) in enumerate(STRATEGY_CARDS, start=1):
        assert ("{0}" in des) == (i in FORMAT_IDS), i
        rows.append({"id": i, "boss_name": name, "description": des, "star": star, "buy": 2 + star, "skill": skill,
                     "image": f"jinnang_{i}", "event_type": 32, "buy_use": 0 if selection else 1})
    return rows


def level_jinnangs():
    return offer_rows([1, 2, 3], [70, 25, 5], [30, 40, 30])
