"""Packs and the weights of the shop's package row. A pack's id is 10 x (kind - 1) + size, sizes 1 to 4,
as the debug panel numbers them; the tributes and ad offers open 4, 13, 14, 24, 34 and 41."""
from tablelib import offer_rows

KINDS = [  # type, name, item word, sizes (shown, picked) 1 to 4
    (1, "锦囊包", "锦囊", [(3, 1), (4, 1), (5, 1), (5, 2)]),
    (2, "英雄包", "英雄", [(2, 1), (3, 1), (4, 1), (4, 2)]),
    (3, "阵图包", "阵图", [(3, 1), (4, 1), (5, 1), (5, 2)]),
    (4, "士兵包", "士兵", [(3, 1), (4, 1), (5, 1), (5, 2)]),
    (5, "法术包", "法术", [(2, 1), (3, 1), (4, 1), (4, 2)]),
]
PREFIX = ["", "大", "巨型", "超级"]
PRICE = [4, 6, 8, 10]
SKILL = {1: "JinNangSelect", 2: "HeroSelect", 3: "ZhenTuSelect", 4: "SoldierSelect", 5: "FaShuSelect"}


def package_id(kind, size):
    return (kind - 1) * 10 + size


def packages():
    rows = []
    for kind, name, word, sizes in KINDS:
        for size, (shown, pick) in enumerate(sizes, start=1):
            rows.append({"id": package_id(kind, size), "name": PREFIX[size - 1] + name,
                         "des": f"从{shown}个{word}中选择{pick}个", "image": f"package_{kind}_{size}",
                         "buy": PRICE[size - 1] + (2 if kind == 2 else 0), "skill": SKILL[kind],
                         "param": shown, "pick": pick, "type": kind})
    return rows


def level_packages():
    ids = [package_id(kind, size) for kind in range(1, 6) for size in range(1, 5)]
    first = [8, 4, 2, 0, 7, 3, 1, 0, 9, 5, 2, 0, 14, 7, 3, 0, 20, 10, 5, 0]
    last = [3, 5, 4, 3, 3, 5, 5, 4, 3, 5, 4, 4, 4, 6, 5, 5, 8, 9, 8, 7]
    return offer_rows(ids, first, last)
