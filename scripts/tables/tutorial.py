"""The first-run tutorial: its steps, grouped in the order the first run meets them, and the scripted
bosses, tributes and shops of that run.

Screens ask for groups 1 to 20 at fixed moments and start only the group after the last completed one;
the code also tests the last step of a group: 2 (group 1: the lobby starts the run at once), 8 (group 3:
a selection asks for group 4), 13 (group 5: only a five-card 黄金阵 may be played) and 29 (group 13: the
boss banner of level 1 round 3 opens the banter). Targets are object paths: the panel's copy under its
layer ("Canvas/<layer>/<template>(Clone)"), then the object's path inside the panel's template (the path a
screen binds, not the screen's field name); the shop and level rows are the template's own slots."""
from heroes import hero_id

LOBBY = "Canvas/0/UIMainPanel(Clone)"
BATTLE = "Canvas/1/UIBattlePanel(Clone)"
LEVELS = BATTLE + "/LevelSelectPlane/Scroll/Viewport/LevelInfos"
FIGHT = BATTLE + "/BattlePlane"
SHOP = BATTLE + "/ShopPlane/Content"
SMALL_WIN = "Canvas/3/UISmallLevelWin(Clone)"
BUY_HERO = "Canvas/3/UIConfirmBuyHeroPanel(Clone)"

TEXT, HAND, HAND_TEXT, ARROW, HIGHLIGHT, PLAIN_TEXT = 1, 2, 3, 4, 5, 6

LATER_STEP_DELAY = 200  # ms before a step that is not its group's first, unless said


def say(group, text, delay=LATER_STEP_DELAY, kind=TEXT):
    """A step that only talks: no target to point at."""
    return group, kind, text, "", "", delay, None, None


def point(group, kind, text, path, area, delay=LATER_STEP_DELAY, text_at=None, arrow=None):
    """A step aimed at the object at path, with a cut-out of that size ("width:height"); its text box at
    text_at ("x:y") where the default place would cover the target; an arrow step points from above (0)
    or below (1) the cut-out."""
    return group, kind, text, path, area, delay, text_at, arrow


TEXT_AT = "0:200"
POINTED_TEXT_AT = "0:-450"


# in the order the first run meets them
STEPS = [
    say(1, "欢迎来到三国乱世！主公，且随我学习如何攻城略地。", 0),
    point(1, HAND_TEXT, "点击这里，开始你的第一场征战。", LOBBY + "/Views/PveView/BtnStart", "520:140", 300,
          text_at="0:-250"),
    say(2, "每一关有三座城池：两座守军城池，第三座由首领镇守。", 500),
    point(2, HIGHLIGHT, "这里显示城池的城防与攻下后的金币奖励。", LEVELS + "/Level1", "900:300"),
    point(2, HAND_TEXT, "点击出战，进攻第一座城池！", LEVELS + "/Level1/BtnBg1/Battle", "240:110"),
    say(3, "我已为主公请来三位将领，他们会在出牌时发动技能。", 600),
    point(3, HIGHLIGHT, "出牌得分达到城防，就能攻下城池。", FIGHT + "/City/Bar", "700:80"),
    say(3, "点选手牌中的士兵，组成阵型。"),
    say(4, "选中的士兵会组成阵型，阵型越强，攻击与士气越高。", 300),
    point(4, HAND_TEXT, "点击出战，把选中的士兵派上战场！", FIGHT + "/Down/PlayBtn", "240:120"),
    say(5, "得分等于攻击乘以士气，英雄会为你加成。", 500),
    point(5, ARROW, "每回合的出战与更换次数有限，要精打细算。", FIGHT + "/Down/PlayBtn/Count", "200:80",
          arrow=0),
    point(5, HAND_TEXT, "点这里查看所有阵型。", BATTLE + "/Top/BattleInfo", "140:140"),
    say(6, "五张同兵种的士兵组成黄金阵，这次就用它攻城吧。", 300),
    point(6, HAND_TEXT, "点击牌堆，看看还剩哪些士兵。", FIGHT + "/Down/DeckBtn", "160:160"),
    say(7, "凑不齐黄金阵时，可以更换手牌。", 300),
    point(7, HIGHLIGHT, "选中不要的士兵，点击更换。", FIGHT + "/Down/FoldBtn", "240:120"),
    say(8, "城池攻下了！剩余的出战次数和持有的金币都会带来奖励。", 500),
    point(8, HAND_TEXT, "点击确定，前往商店。", SMALL_WIN + "/LevelBg/ConfirmBtn", "300:120"),
    say(9, "商店里可以招募英雄、购买锦囊、阵图和礼包。", 500),
    point(9, HAND_TEXT, "点击酒馆里的英雄看看。", SHOP + "/Pub/Grid/Pub0", "220:300"),
    point(10, HAND_TEXT, "花费金币招募这位英雄。", BUY_HERO + "/Window/Buttons/PriceBuyBtn", "300:120", 300),
    say(11, "英雄已经加入！英雄位有限，可以出售英雄换回金币。", 500),
    point(11, HAND_TEXT, "点击下一步，继续攻城。", SHOP + "/Next", "260:120"),
    say(12, "不想攻打某座城池时，可以跳过它，换取它的贡品。", 500),
    point(12, HAND_TEXT, "点击贡品，看看它的效果。", LEVELS + "/Level2/GongPin", "140:140"),
    say(13, "贡品有的立即生效，有的在商店或战斗开始时生效。", 300),
    say(13, "跳过的城池没有金币奖励，但首领城池不能跳过。"),
    point(13, HAND_TEXT, "点击跳过，收下这份贡品。", LEVELS + "/Level2/BtnBg1/Jump", "240:110"),
    say(14, "首领拥有特殊能力，会打乱你的部署。", 300),
    say(15, "首领每次都会在出牌前弃掉你两张手牌，出牌前想清楚！", 300),
    say(15, "攻下首领城池，就能进入下一关。"),
    say(16, "新的一关开始了！政令能永久改变本局规则，礼包里有更多选择。", 500),
    point(16, HAND, "", SHOP + "/Pub/Grid/Pub0", "220:300"),
    point(17, HAND_TEXT, "再买下这张阵图，买下后立即使用。", SHOP + "/Package/Package0", "220:300", 500),
    say(18, "阵图让对应的阵型升级，升级后的阵型攻击与士气更高。", 600),
    point(18, HAND_TEXT, "点击下一步，前往第二关。", SHOP + "/Next", "260:120"),
    say(19, "城防会一关比一关高，记得不断强化你的阵容。", 500),
    point(19, HAND_TEXT, "出战吧，主公！", LEVELS + "/Level1/BtnBg1/Battle", "240:110"),
    say(20, "接下来的征途就交给主公了。", 500),
    say(20, "祝主公早日一统天下！", kind=PLAIN_TEXT),
]
FROZEN_GROUPS = {2, 12, 13, 19}  # shown over the level list, which holds it still
LAST_STEP_OF = {1: 2, 3: 8, 5: 13, 13: 29}
REVERSED = {6, 11, 18, 23, 30, 36}  # the mirrored character now and then, as the speaker changes


def guides():
    rows = []
    for sid, (group, kind, content, path, area, delay, text_at, arrow) in enumerate(STEPS, start=1):
        frozen = group in FROZEN_GROUPS
        assert (kind in (HAND, HAND_TEXT, ARROW, HIGHLIGHT)) == bool(path), sid
        assert (kind == HAND) == (content == ""), sid
        rows.append({"id": sid, "group": group, "type": kind, "mask": 1,
                     "position": text_at or (POINTED_TEXT_AT if path else TEXT_AT),
                     "reverse": 1 if sid in REVERSED else 0,
                     "arrow_position": (1 if arrow is None else arrow) if kind == ARROW else 0,
                     "hand_position": "", "condition": "", "path": path, "area": area, "offset": "",
                     "delay": delay, "panel": 2 if frozen else 0, "content": content, "complete_event": ""})
    groups = [r["group"] for r in rows]
    assert groups == sorted(groups) and set(groups) == set(range(1, 21))
    for group, last in LAST_STEP_OF.items():
        assert max(r["id"] for r in rows if r["group"] == group) == last, group
    return rows


LEVEL_SELECT, FIGHT_SETUP, SHOP_SETUP = 1, 2, 3


def guide_peizhi():
    def setup(sid, level, rnd, kind, gongpin=0, blood=0, boss=0, decree=0, charts="", pub=""):
        return {"id": sid, "level": level, "round": rnd, "type": kind, "gongpin": gongpin, "blood": blood,
                "boss": boss, "zhengLing": decree, "package": charts, "pub": pub}

    def heroes(*skills):
        return ":".join(str(hero_id(s)) for s in skills)

    # The level boss's defence is scripted only when its id equals its round: boss 3 in round 3.
    # A shop is entered with the round after the one won: (1, 2) after round 1, (2, 1) after the boss.
    return [
        setup(1, 1, 1, LEVEL_SELECT, gongpin=14, blood=300, boss=1),
        setup(2, 1, 2, LEVEL_SELECT, gongpin=7, blood=500, boss=2),
        setup(3, 1, 3, LEVEL_SELECT, blood=600, boss=3),
        setup(4, 1, 1, FIGHT_SETUP, blood=300, boss=1),
        setup(5, 1, 2, SHOP_SETUP, decree=32, charts="6", pub=heroes("FourRate", "RateTwenty")),
        setup(6, 2, 1, SHOP_SETUP, decree=1, charts="6:2", pub=heroes("RateAdd", "ThreeRateHero")),
    ]
