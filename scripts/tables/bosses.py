"""The defenders of every round and the level bosses with their counter-rules, and the class weights from
which each level's boss is drawn."""
from tablelib import GAME_BEGIN, LEVELS, SEED_LEVELS, SETTLEMENT_FRONT, registered, spread, weight

# The fight hard-wires some ids: 3 is the boss that takes cards from the hand (the fight waits before it
# redraws the hand), 4 and 8 read the played hand type, 6 and 28 are the walls a disabled boss falls back
# to, 11 names the weakened troop, 13 takes a hand card for the level. Every other id is free.
BOSSES = [  # id, name, class, ability, moment, rule text ({0} filled by the screens for 4 and 11)
    (3, "湘江", 1, "QiPaiTwo", SETTLEMENT_FRONT, "每次出牌计分前，随机弃掉两张手牌"),
    (4, "虎牢关", 2, "GongNiu", SETTLEMENT_FRONT, "打出{0}时失去所有金币"),
    (5, "下邳", 1, "FangWu", GAME_BEGIN, "第一手牌全部背面朝上"),
    (6, "白帝城", 1, "ChengQiang", GAME_BEGIN, "城墙坚固，没有特殊能力"),
    (7, "长坂坡", 2, "CheLun", GAME_BEGIN, "每张发出的士兵有七分之一的几率背面朝上"),
    (8, "官渡", 2, "ShouBi", SETTLEMENT_FRONT, "每次出牌，所出阵型的等级降低一级（最低1级）"),
    (9, "赤壁", 3, "Fish", GAME_BEGIN, "第一次出牌后，发出的士兵背面朝上"),
    (10, "樊城", 3, "LingMei", GAME_BEGIN, "不是五张士兵的出牌不计分"),
    (11, "汉中", 2, "HeiTao", GAME_BEGIN, "{0}全部被削弱，不计分（石头兵除外）"),
    (12, "街亭", 3, "Water", GAME_BEGIN, "本回合不能更换士兵"),
    (13, "荆州", 3, "Liaokao", GAME_BEGIN, "手牌上限-1，攻下本关首领后恢复"),
    (14, "合肥", 3, "YanJing", GAME_BEGIN, "本回合已打出过的阵型不再计分"),
    (15, "襄阳", 4, "ZuiBa", GAME_BEGIN, "第一次计分后，只有同一种阵型才能计分"),
    (16, "许昌", 4, "ZhiWu", GAME_BEGIN, "所有A、J、Q、K被削弱，不计分（石头兵除外）"),
    (17, "成都", 4, "JuMang", GAME_BEGIN, "每次补牌只发三张士兵"),
    (18, "建业", 4, "ZhiZhu", GAME_BEGIN, "本关之前回合打出过的士兵被削弱，不计分"),
    (19, "洛阳", 4, "Zhen", GAME_BEGIN, "本回合只能出战一次"),
    (20, "长安", 5, "YaChi", GAME_BEGIN, "每打出一张士兵失去1金币"),
    (21, "邺城", 5, "SuiShi", SETTLEMENT_FRONT, "每次出牌的攻击与士气减半"),
    (22, "江陵", 5, "BiaoJi", GAME_BEGIN, "所有A、J、Q、K背面朝上"),
    (23, "五丈原", 5, "HuPoZhiShi", GAME_BEGIN, "英雄顺序被打乱，英雄牌背面朝上"),
    (24, "定军山", 5, "CuiLvZhiYe", GAME_BEGIN, "所有士兵被削弱，出售一名英雄可解除"),
    (25, "濡须口", 5, "FeiHongZhiXin", GAME_BEGIN, "随机禁用一名英雄，每次出牌未获胜后重新禁用"),
    (26, "剑阁", 5, "WeiLanZhiLing", GAME_BEGIN, "每次发牌后总有一张手牌被强制选中"),
    (27, "陈仓", 4, "ChengQiang", GAME_BEGIN, "城高池深：没有特殊能力，城防更高"),
    (28, "潼关", 5, "ChengQiang", GAME_BEGIN, "天险雄关：没有特殊能力，城防极高"),
]
# Lines of the boss when its rule acts; 3 names the hand type just played.
TEXTS = {
    1: "区区小卒，也敢攻我城池？", 2: "守住城门，一个也别放进来！",
    3: "{0}？这种阵型在本城面前毫无用处！",
    4: "哈哈，你的兵马乱了阵脚！", 5: "此城固若金汤，回去吧！", 6: "看我破你阵型！",
    7: "天时地利皆在我方！", 8: "尔等不过乌合之众！", 9: "再来多少人也是一样！",
}
FORMAT_IDS = (4, 11)
RAISE = {27: 3.0, 28: 3.5}


def bosses():
    rows = [
        {"id": 1, "boss_name": "城门守军", "boss_des": "普通守军，没有特殊能力", "level": 0, "boss_image": "boss_shoujun",
         "boss_reward_gold": 3, "raise_score_rate": 1, "event_type": 0, "boss_skill": "", "boss_text": ""},
        {"id": 2, "boss_name": "城墙守将", "boss_des": "精锐守军，城防更高", "level": 0, "boss_image": "boss_shoujiang",
         "boss_reward_gold": 4, "raise_score_rate": 1.5, "event_type": 0, "boss_skill": "", "boss_text": ""},
    ]
    assert {skill for _, _, _, skill, _, _ in BOSSES} == set(registered("BossSkills"))
    for bid, name, cls, skill, event, des in BOSSES:
        assert ("{0}" in des) == (bid in FORMAT_IDS), bid
        rows.append({"id": bid, "boss_name": name, "boss_des": des, "level": cls, "boss_image": f"boss_{bid}",
                     "boss_reward_gold": 5, "raise_score_rate": RAISE.get(bid, round(2 + 0.25 * (cls - 1), 2)),
                     "event_type": event, "boss_skill": skill,
                     "boss_text": "3" if event == SETTLEMENT_FRONT else f"{4 + bid % 6}*{1 + bid % 2}"})
    return sorted(rows, key=lambda r: r["id"])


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
