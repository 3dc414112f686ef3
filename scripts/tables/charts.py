"""Formation charts (one per hand type, id = the hand type; 13 raises them all) and the star weights of
their offers. The five-of-a-kind charts are the five-star ones the offers turn to once such a hand was
played; chart 13 is offered only in bought packs."""
from tablelib import HAND_TYPES, offer_rows

CHARTS = ["DanBing", "JieDui", "FangXing", "SanJiao", "ChangShe", "HuangJin", "YanXing", "SiRen",
          "HuangJinChangShe", "HuangJinYanXing", "WuRen", "HuangJinWuRen"]


# A chart costs this plus its stars: a one-star chart is the cheapest lasting raise of the shop.
CHART_PRICE = 1


def star_of(hand_type):
    return 1 if hand_type <= 4 else 2 if hand_type <= 8 else 3 if hand_type == 9 else 5


def zhentus():
    rows = []
    for t, caption, bs, rs, br, rr in HAND_TYPES:
        rows.append({"id": t, "boss_name": caption + "阵图", "description": f"{caption}提升一级",
                     "level_des": f"攻击+{rs}，士气+{rr}", "star": star_of(t), "buy": CHART_PRICE + star_of(t),
                     "skill": CHARTS[t - 1], "image": f"zhentu_{t}", "event_type": 0,
                     "text": f"{caption}：基础攻击{bs}，基础士气{br}；每升一级攻击+{rs}，士气+{rr}"})
    rows.append({"id": 13, "boss_name": "八阵图", "description": "所有阵型提升一级", "level_des": "全部阵型+1级",
                 "star": 5, "buy": 10, "skill": "BaZhenTu", "image": "zhentu_13", "event_type": 0,
                 "text": "诸葛亮所创八阵图：十二种阵型各提升一级"})
    return rows


def level_zhentus():
    return offer_rows([1, 2, 3, 5], [60, 30, 10, 0], [20, 40, 32, 8])
