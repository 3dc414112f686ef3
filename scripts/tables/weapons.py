"""Hero weapons. The tavern, the weapon tributes, the spells and the strategy cards hand out ids 5 to 8
only, and the hero slot rule counts weapon 7 as the one that brings its own slot."""

from tablelib import registered

ADD, REMOVE, PLAY_CARD_END = 1, 2, 4

WEAPONS = [  # id, name, handler, moments, price, description
    (5, "大剑", "TenRate", PLAY_CARD_END, 3, "出牌结算时士气+10"),
    (6, "双剑", "DoubleWeaponRate", PLAY_CARD_END, 5, "出牌结算时士气×1.5"),
    (7, "玉如意", "HeroAddOne", ADD | REMOVE, 4, "英雄位+1（携带者离队时收回）"),
    (8, "开山斧", "Score50", PLAY_CARD_END, 3, "出牌结算时攻击+50"),
]
NAMES = {wid: name for wid, name, *_ in WEAPONS}


def weapons():
    assert {skill for _, _, skill, *_ in WEAPONS} == set(registered("WeaponSkills"))
    return [{"id": wid, "name": name, "hero": "", "magic_des": des, "magic_name": f"weapon_{wid}",
             "monopolization": 0, "skill": skill, "show_type": 2 if skill == "HeroAddOne" else 1,
             "price": price, "event_type": event}
            for wid, name, skill, event, price, des in WEAPONS]
