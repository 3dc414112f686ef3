"""What every table family shares: where the tables go, how a table is written, the level counts and
weight helpers, and the hook bits the rows name."""
import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Table")
HANDLERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "config", "HandlerNames.h")

LEVELS = 26
ROUNDS = LEVELS * 3
# The server draws a run's seed level from the levels of tblevelboss; each needs boss and tribute rows.
SEED_LEVELS = range(1, 10)
# 10000 + the run's progress count: its rounds, the shop after the last one, and the rounds a decree
# that sets the run back a level makes it play again (three a level, room for four).
OFFER_ROWS = range(10001, 10001 + ROUNDS + 1 + 3 * 4)

# MagicEventEnum bits
CARD_SCORING, PLAY_CARD_END, INTO_SHOP, USED = 2, 4, 8, 32
BUY, SELL, ROUND_START = 64, 128, 256
SETTLEMENT_FRONT, GAME_BEGIN = 1024, 2048
ADD_SOLDIER, REMOVE_SOLDIER, USE_ZHEN_TU, USE_JIN_NANG = 4096, 8192, 16384, 32768
FOLD_CARD, SKIP_GONG_PIN, SKIP_PACKAGE, ENTER_PACKAGE = 65536, 131072, 262144, 524288

# Hand types: id, caption, base chips, chips per level, base multiplier, multiplier per level.
HAND_TYPES = [
    (1, "单兵", 5, 10, 1, 1), (2, "结对", 10, 15, 2, 1), (3, "方型阵", 20, 20, 2, 1),
    (4, "三角阵", 30, 20, 3, 2), (5, "长蛇阵", 30, 30, 4, 3), (6, "黄金阵", 35, 15, 4, 2),
    (7, "雁形阵", 40, 25, 4, 2), (8, "四人阵", 60, 30, 7, 3), (9, "黄金长蛇", 110, 40, 8, 4),
    (10, "黄金雁形阵", 140, 40, 10, 4), (11, "五人阵", 150, 35, 10, 3), (12, "黄金五人", 200, 50, 12, 3),
]
HAND_NAMES = {t: caption for t, caption, *_ in HAND_TYPES}
TROOP_NAMES = {"s": "剑兵", "h": "斧兵", "c": "盾兵", "d": "弓兵"}


def weight(pairs):
    """A weight text "n:w|n:w" from (number, weight) pairs summing to 100; zero weights are left out."""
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


def offer_rows(numbers, first, last):
    """One weight row per progress count (ids 10001 on), moving from the first weights to the last at the
    last round and keeping the last beyond it."""
    rows = []
    for rid in OFFER_ROWS:
        count = rid - 10000
        progress = min(1.0, (count - 1) / (ROUNDS - 1))
        w = spread(progress, (first, last))
        rows.append({"id": rid, "level": (count - 1) // 3 + 1, "round": (count - 1) % 3 + 1,
                     "weight": weight(list(zip(numbers, w)))})
    return rows


def write(name, rows):
    ids = [r["id"] for r in rows]
    assert len(ids) == len(set(ids)), name
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        f.write("[\n")
        f.write(",\n".join(json.dumps(r, ensure_ascii=False) for r in rows))
        f.write("\n]\n")


def registered(family):
    """The handler names a family registers, in order, from the one list the code keeps (config/HandlerNames.h)."""
    text = open(HANDLERS, encoding="utf-8").read()
    block = re.search(family + r" = \{(.*?)\};", text, re.S).group(1)
    return re.findall(r'"(\w+)"', block)


def consecutive(rows, what):
    """Rows numbered 1..n in order: the screens and the debug panel browse ids over that range."""
    assert [r["id"] for r in rows] == list(range(1, len(rows) + 1)), what
    return rows
