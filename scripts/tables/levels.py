"""The level tables no rule reads beyond their ids (level battles, stages, monsters) and the win score of
every level."""
from tablelib import LEVELS

# A copy of the win scores LevelConfig hard-wires: the fight reads those, so tune the defence elsewhere.
WIN_SCORES = [300, 800, 2000, 5000, 11000, 20000, 35000, 50000, 120000, 500000, 2000000, 5000000,
              20000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000,
              100000000000000, 10000000000000000, 100000000000000000, 1000000000000000000,
              5000000000000000000, 10000000000000000000, 50000000000000000000, 100000000000000000000]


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
