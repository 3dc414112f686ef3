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
    # Chart packs are over two fifths of the row: the main hand type's chart is the pick that keeps a
    # player level with the defence (balance_report.py, the shopper's rows).
    first = [5, 3, 1, 0, 5, 2, 1, 0, 24, 13, 5, 0, 10, 5, 2, 0, 14, 7, 3, 0]
    last = [2, 3, 3, 2, 2, 3, 3, 3, 8, 14, 12, 11, 3, 4, 3, 3, 5, 6, 5, 5]
    return offer_rows(ids, first, last)
