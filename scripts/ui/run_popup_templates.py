#!/usr/bin/env python3
"""Writes the panel templates of the run's information popups into assets/UIPrefabs/: the run
information with its hand-type rows, the deck viewer, the options and the added soldiers (the same
files on every run). The card widget is the run screen's own (UIBattlePanel/SoldierCard).

    scripts/ui/run_popup_templates.py [assets folder]"""
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from lobby_templates import (BROWN, CREAM, GOLD, at, button, fill, image, label, node, text,  # noqa: E402
                             write)

INK_TEXT, TITLE, DIM, RED, BLUE = "#3b2414", "#f7e3a6", "#0a060cb8", "#f5755c", "#1fa3ff"
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
TROOPS = [("s", "troop_jian", "剑兵"), ("h", "troop_fu", "斧兵"), ("c", "troop_dun", "盾兵"), ("d", "troop_gong", "弓兵")]


def catcher(name, rect, extra=None):
    """An invisible area that takes taps (a ClosePanel, or what extra names)."""
    return node(name, rect, [image("Common/white", "#00000000", raycast=True)] + (extra or [{"type": "ClosePanel"}]))


def window(size, title, y=0, children=()):
    return node("Window", at(0, y, size[0], size[1]), [image("Common/panel_frame", sliced=True, raycast=True)], [
        node("Ribbon", at(0, -6, 600, 108, anchor=(0.5, 1)), [image("Common/title_ribbon", sliced=True)], [
            label("Title", title, 46, fill(30, 0, 30, 0), TITLE, bold=True),
        ]),
    ] + list(children))


def close_button(name="CloseBtn"):
    return node(name, at(-40, -40, 96, 96, anchor=(1, 1)), [image("Common/btn_close", raycast=True), button()])


def tab(name, caption, x, y, w=280, h=104, selected=False):
    return node(name, at(x, y, w, h), [image("Book/tab_selected" if selected else "Book/tab_normal", sliced=True,
                                             raycast=True), button()], [
        label("Text", caption, 40, fill(), TITLE, bold=True),
    ])


def bubble(name, pivot, width=440, title_size=34, des_size=26):
    """The description bubble of a card or decree (a SoldierCardDes), hidden as a template."""
    return node(name, {"pivot": list(pivot), "sizeDelta": [width, 130]},
                [image("Battle/bubble_ink", sliced=True),
                 {"type": "SoldierCardDes", "txtTitle": "Content/Title", "txtDes": "Content/Des",
                  "txtFlag": "Content/Flag"}], [
        node("Content", fill(), None, [
            node("Flag", at(40 - width / 2, -34, 40, 40, anchor=(0.5, 1)), [text("精", 30, GOLD, bold=True)]),
            node("Title", at(0, -36, width - 40, title_size + 10, anchor=(0.5, 1)),
                 [text("", title_size, TITLE, bold=True)]),
            node("Des", at(0, -40 - title_size, width - 40, des_size + 14, anchor=(0.5, 1), pivot=(0.5, 1)),
                 [text("", des_size, "#f1e3c2", align="UpperLeft", wrap=True)]),
        ]),
    ], active=False)


def soldier_card(assets, name):
    card = copy.deepcopy(json.load(open(os.path.join(assets, "UIPrefabs", "UIBattlePanel", "SoldierCard.prefab"),
                                        encoding="utf-8")))
    card["name"] = name
    card["active"] = False
    return card


# The run information (panel 12).

def zhen_xing_item():
    refs = {"type": "UIZhenXingItem", "icon": "Icon", "zhenXingName": "Name", "zhenXingNbName": "NbName",
            "zhenXingLv": "Lv", "zhenXingCount": "Count", "zhenXingDamage": "Damage",
            "zhenXingDamageDes": "DamageDes", "button": "", "selected": "Selected"}
    return node("UIZhenXingItem", at(0, 0, 900, 104), [image("Common/item_slot", sliced=True, raycast=True),
                                                       button(), refs], [
        node("Selected", fill(), [image("Common/white", "#f2d58a38")], active=False),
        node("Icon", at(-392, 0, 84, 84), [image("ZhenTu/zhentu_1")]),
        label("Name", "", 34, at(-200, 20, 270, 46), CREAM, align="MiddleLeft", bold=True),
        label("NbName", "", 34, at(-200, 20, 270, 46), GOLD, align="MiddleLeft", bold=True),
        label("Lv", "", 26, at(-250, -24, 170, 36), "#c9b68c", align="MiddleLeft"),
        label("Count", "", 26, at(-90, -24, 150, 36), "#c9b68c", align="MiddleLeft"),
        label("Damage", "", 36, at(240, 20, 380, 46), CREAM, align="MiddleRight", bold=True),
        label("DamageDes", "", 24, at(215, -24, 430, 36), "#c9b68c", align="MiddleRight"),
    ])


def tips(name):
    return node(name, at(-125, 0, 620, 150, pivot=(0.5, 1)), [image("Shop/tips_bg", sliced=True)], [
        label("Text", "", 28, fill(24, 16, 24, 16), CREAM, align="MiddleLeft", wrap=True),
    ], active=False)


def hand_type_view():
    refs = {"type": "UIZhenXingView", "root": "Scroll/Viewport/Root", "leftTipsObj": "LeftTips",
            "rightTipsObj": "RightTips", "leftTipsTxt": "LeftTips/Text", "rightTipsTxt": "RightTips/Text"}
    return node("ZhenXing", at(0, -70, 920, 1420), [refs], [
        node("Scroll", fill(), [image("Common/white", "#00000000", raycast=True),
                                {"type": "ScrollRect", "content": "Viewport/Root", "viewport": "Viewport",
                                 "horizontal": False, "vertical": True},
                                {"type": "UICommonDragView"}], [
            node("Viewport", fill(), [{"type": "RectMask2D"}], [
                node("Root", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                              "sizeDelta": [900, 12 * 114]},
                     [{"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "UpperCenter",
                       "childControlWidth": False, "childControlHeight": False,
                       "childForceExpandWidth": False, "childForceExpandHeight": False,
                       "padding": [0, 0, 6, 6]}]),
            ]),
        ]),
        tips("LeftTips"),
        tips("RightTips"),
    ])


def round_row(r, y):
    """Round r of the level tab, centred at y."""
    boss = r == 3
    children = [
        label("Round", "第%d回合" % r if not boss else "首领回合", 30, at(-250, 150, 340, 44), "#7a5418", align="MiddleLeft",
              bold=True),
        label("Name", "", 42, at(-250, 92, 340, 56), INK_TEXT, align="MiddleLeft", bold=True),
        label("ScoreCaption", "城防", 28, at(-360, 10, 120, 40), "#7a5418", align="MiddleLeft"),
        label("Score", "", 40, at(-170, 10, 260, 50), "#c0392b", align="MiddleLeft", bold=True),
        node("Gold", at(-250, -80, 260, 70), None, [
            node("Coin", at(-90, 0, 64, 64), [image("Battle/coin")]),
            label("Num", "", 38, at(30, 0, 160, 56), INK_TEXT, align="MiddleLeft", bold=True),
        ]),
        node("Skip", at(300, -120, 200, 90), [image("Battle/stamp_skipped")], active=False),
        node("Won", at(300, -120, 200, 90), [image("Battle/stamp_won")], active=False),
    ]
    if boss:
        children.insert(0, node("BossBtn", at(220, 20, 260, 300), [image("Fight/portrait_frame", raycast=True),
                                                                   button()], [
            node("Boss", at(0, 0, 220, 260), [image("Common/white")]),
        ]))
    else:
        children.insert(0, node("GongPinFrame", at(250, 40, 170, 170), [image("Shop/slot_bg", sliced=True)]))
        children.insert(1, node("GongPin", at(250, 40, 140, 140), [image("GongPin/gongpin_1", raycast=True),
                                                                  button()]))
        children.append(label("GongPinCaption", "贡品", 26, at(250, -62, 160, 36), "#7a5418"))
    return node("Round%d" % r, at(0, y, 880, 430), [image("Result/plate_paper", sliced=True)], children)


def level_view():
    refs = {"type": "UILevelView"}
    for r in (1, 2, 3):
        row = "Round%d/" % r
        refs.update({"txt%dGold" % r: row + "Gold/Num", "txt%dScore" % r: row + "Score",
                     "txt%dName" % r: row + "Name", "passTypeJump%d" % r: row + "Skip",
                     "passTypeBattle%d" % r: row + "Won"})
        if r < 3:
            refs.update({"gongPin%dImg" % r: row + "GongPin", "goldImg%d" % r: row + "Gold/Coin"})
    refs.update({"bossImg": "Round3/BossBtn/Boss", "bossBtn": "Round3/BossBtn", "RtfSelect": "Select"})
    return node("LevelInfo", at(0, -70, 920, 1420), [refs], [
        node("Select", at(0, 467, 900, 450), [image("Common/white", "#d9a441")]),
        round_row(1, 467), round_row(2, -7), round_row(3, -487),
    ], active=False)


def decree_item():
    return node("ZhengLingItem", at(0, 0, 270, 270, anchor=(0.5, 1), pivot=(0.5, 1)),
                [image("Shop/slot_bg", sliced=True, raycast=True),
                 {"type": "ZhengLingPanelItem", "ImgSelected": "Selected", "ImgZhangLing": "Icon", "zlName": "Name",
                  "des": "Des"}], [
        node("Selected", fill(-8, -8, -8, -8), [image("Shop/frame_5", sliced=True)], active=False),
        node("Icon", at(0, 26, 180, 180), [image("ZhengLing/zhengling_1")]),
        label("Name", "", 30, at(0, -100, 250, 44), CREAM, bold=True),
        node("Des", at(0, 0, 10, 10), [text("", 10)], active=False),
    ], active=False)


def decree_view():
    refs = {"type": "UIZhengLingView", "ZhengLingObj": "ZhengLingItem", "Des1Obj": "Des1", "Des2Obj": "Des2",
            "TfRectMask": "RectMask", "TfScContent": "RectMask/Content", "TfEmpty": "Empty"}
    return node("ZhengLing", at(0, -70, 920, 1420), [refs], [
        node("RectMask", fill(), [image("Common/white", "#00000000", raycast=True),
                                  {"type": "ScrollRect", "content": "Content", "viewport": "",
                                   "horizontal": False, "vertical": True},
                                  {"type": "RectMask2D"}, {"type": "ClosePanel"}], [
            node("Content", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                             "sizeDelta": [900, 300]}),
        ]),
        node("Empty", at(0, 120, 760, 300), [image("Result/plate_paper", sliced=True)], [
            label("Text", "本局尚未颁布政令", 44, at(0, 30, 680, 70), INK_TEXT, bold=True),
            label("Hint", "在商店购买政令后，可在此查看其效果", 30, at(0, -50, 680, 50), "#7a5418"),
        ], active=False),
        decree_item(),
        bubble("Des1", (0.08, 3.0), width=560, title_size=44, des_size=36),
        bubble("Des2", (0.92, 3.0), width=560, title_size=44, des_size=36),
    ])


def battle_info():
    refs = {"type": "BattleInfoUI", "btnClose": "Window/CloseBtn", "SpSelected": "Book/tab_selected",
            "SpNoSelected": "Book/tab_normal", "TfZhenXing": "Window/ZhenXing", "TfLevelInfo": "Window/LevelInfo",
            "TfZhengLing": "Window/ZhengLing", "btnZhenXing": "Window/Tabs/BtnZhenXing",
            "imgZhenXing": "Window/Tabs/BtnZhenXing", "btnLevel": "Window/Tabs/BtnLevel",
            "imgLevel": "Window/Tabs/BtnLevel", "btnZhengLing": "Window/Tabs/BtnZhengLing",
            "imgZhengLing": "Window/Tabs/BtnZhengLing", "dragView": "Window/ZhenXing/Scroll"}
    return node("BattleInfo", fill(), [refs], [
        catcher("ClosePanel", fill(), [{"type": "ClosePanel"}]),
        window((1000, 1740), "战局信息", y=-20, children=[
            close_button(),
            node("Tabs", at(0, 720, 940, 110), None, [
                tab("BtnZhenXing", "牌 型", -310, 0, selected=True), tab("BtnLevel", "关 卡", 0, 0),
                tab("BtnZhengLing", "政 令", 310, 0),
            ]),
            hand_type_view(), level_view(), decree_view(),
        ]),
    ])


# The deck viewer (panel 17).

def deck_viewer(assets):
    refs = {"type": "CardPileInfoUI", "btnClose": "Window/CloseBtn", "PileCardObj": "PileCard",
            "SoldierCardDes1Obj": "Des1", "SoldierCardDes2Obj": "Des2", "SR": "PileMask/ScrollRect",
            "RtfPileMask": "PileMask", "RtfSR": "PileMask/ScrollRect", "RtfContent": "PileMask/ScrollRect/Content",
            "spCurrent": "Book/tab_selected", "spLost": "Book/tab_normal", "btnLeft": "Tabs/BtnLeft",
            "btnTotal": "Tabs/BtnTotal", "campText": "Camp/Name", "campDesc": "Camp/Desc", "closePanel": "Bg",
            "closeCardDes": "CloseCardDes", "close2CardDes": "CloseCardDes2"}
    columns = [node(c, at(x, 0, 200, 10, anchor=(0.5, 1), pivot=(0.5, 1)))
               for c, x in (("S", -345), ("H", -115), ("D", 115), ("C", 345))]
    stat = node("CardStat", at(0, -672, 960, 120), [image("Result/plate_paper", sliced=True)], [
        node(str(i + 1), at(-432 + 72 * i, 0, 70, 110), None, [
            label("Rank", rank, 30, at(0, 24, 70, 44), "#7a5418", bold=True),
            label("Text", "0", 32, at(0, -24, 70, 44), INK_TEXT, bold=True),
        ]) for i, rank in enumerate(RANKS)
    ])
    colour_stat = node("Area1", at(0, -786, 960, 90), None, [
        node("ColorStat", fill(), [image("Common/item_slot", sliced=True)], [
            node("Color%d" % (i + 1), at(-360 + 240 * i, 0, 230, 80), None, [
                node("Icon", at(-60, 0, 60, 60), [image("Battle/" + icon)]),
                label("Num", "0", 34, at(30, 0, 130, 50), CREAM, align="MiddleLeft", bold=True),
            ]) for i, (_, icon, _) in enumerate(TROOPS)
        ]),
    ])
    groups = [node("CardType%d" % (i + 1), at(-320 + 320 * i, -880, 300, 72), [image("Common/item_slot",
                                                                                       sliced=True)], [
        label("Label", caption, 28, at(-60, 0, 150, 50), "#c9b68c", bold=True),
        label("Text", "0", 34, at(70, 0, 140, 50), CREAM, bold=True),
    ]) for i, caption in enumerate(("2 - 10", "J Q K A", "A"))]
    return node("CardPileInfo", fill(), [refs], [
        catcher("Bg", fill(), [{"type": "ClosePanel"}]),
        node("Window", at(0, -16, 1040, 1850), [image("Common/panel_frame", sliced=True, raycast=True)], [
            node("Ribbon", at(0, -6, 600, 108, anchor=(0.5, 1)), [image("Common/title_ribbon", sliced=True)], [
                label("Title", "牌 堆", 46, fill(30, 0, 30, 0), TITLE, bold=True),
            ]),
            close_button(),
        ]),
        catcher("CloseCardDes", at(0, 680, 960, 240)),
        node("Camp", at(0, 760, 960, 150), None, [
            label("Name", "", 40, at(0, 40, 900, 50), "#c0392b", bold=True),
            label("Desc", "", 28, at(0, -24, 900, 80), INK_TEXT, wrap=True),
        ]),
        node("Tabs", at(0, 620, 700, 100), None, [
            tab("BtnLeft", "剩 余", -170, 0, 300, 96, selected=True), tab("BtnTotal", "全 部", 170, 0, 300, 96),
        ]),
        node("PileMask", at(0, -400, 980, 1170, anchor=(0.5, 1), pivot=(0.5, 1)),
             [image("Common/white", "#3b241414"), {"type": "RectMask2D"}], [
            # The mask clips, not the scroll area: a raised first card shows in the 50 the mask moves up.
            node("ScrollRect", fill(), [image("Common/white", "#00000000", raycast=True),
                                        {"type": "ScrollRect", "content": "Content", "viewport": "",
                                         "horizontal": False, "vertical": True}], [
                node("Content", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                 "sizeDelta": [980, 1170]}, None, columns),
            ]),
        ]),
        catcher("CloseCardDes2", at(0, -790, 1000, 360)),
        stat, colour_stat] + groups + [
        soldier_card(assets, "PileCard"),
        bubble("Des1", (-0.18, 0.8), width=460, title_size=36, des_size=30),
        bubble("Des2", (1.18, 0.8), width=460, title_size=36, des_size=30),
    ])


# The options (panel 11).

def option_button(name, caption, sprite="Common/btn_gold", children=()):
    return node(name, at(0, 0, 560, 140), [image(sprite, sliced=True, raycast=True), button()], [
        label("Text", caption, 46, fill(), TITLE if sprite.endswith("red") else BROWN, bold=True),
    ] + list(children))


def options():
    refs = {"type": "UIOptions", "btnBook": "Window/Buttons/BtnBook", "btnIntroduction": "Window/Buttons/BtnIntro",
            "btnBoss": "Window/Buttons/BtnBoss", "btnMenu": "Window/Buttons/BtnMenu",
            "btnNewGame": "Window/Buttons/BtnNewGame", "version": "Window/Version"}
    # Child 1 is the caption, moved aside for the cost that children 2 and 3 show above the first
    # difficulty (a new run there costs 10 gold bars).
    new_game = node("BtnNewGame", at(0, 0, 560, 140), [image("Common/btn_green", sliced=True, raycast=True),
                                                       button()], [
        node("Glow", at(0, 0, 560, 140), [image("Common/white", "#00000000")]),
        label("Text", "重新开始", 46, at(30, 5, 360, 70), BROWN, bold=True),
        node("Cost", at(150, 3, 60, 60), [image("Common/icon_jintiao")]),
        label("CostNum", "10", 36, at(215, 3, 70, 50), BROWN, bold=True),
    ])
    buttons = node("Buttons", at(0, 337, 560, 900, pivot=(0.5, 1)),
                   [{"type": "VerticalLayoutGroup", "spacing": 32, "childAlignment": "UpperCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        option_button("BtnBook", "图 鉴"), option_button("BtnIntro", "玩法介绍"), option_button("BtnBoss", "城池列表"),
        new_game, option_button("BtnMenu", "返回大厅", "Common/btn_red"),
    ])
    return node("UIOptions", fill(), [refs], [
        node("Bg", fill(), [image("Common/white", DIM, raycast=True), button(),
                            {"type": "UICommonClose", "closeButton": "", "root": "^"}]),
        window((820, 1200), "设 置", y=20, children=[
            node("CloseBtn", at(-40, -40, 96, 96, anchor=(1, 1)),
                 [image("Common/btn_close", raycast=True), button(),
                  {"type": "UICommonClose", "closeButton": "", "root": "^"}]),
            buttons,
            label("Version", "", 28, at(0, -540, 600, 44), "#7a5418"),
        ]),
    ])


# The added soldiers (panel 48).

def added_soldiers(assets):
    refs = {"type": "UIAddSoldierCard", "soldierCardS": "Cards", "soldierCardAsset": "CardTemplate",
            "soldierObj": "Pile", "soldierTxt": "Pile/Count", "bgCloseBtn": "Bg"}
    return node("UIAddSoldierCard", fill(), [refs], [
        node("Bg", fill(), [image("Common/white", "#0a060ce6", raycast=True), {"type": "Button", "transition": "None"}]),
        node("Band", at(0, 0, 1080, 340), [image("Result/plate_ink", sliced=True)]),
        node("Banner", at(0, 330, 900, 130), [image("Common/title_ribbon", sliced=True)], [
            label("Title", "新兵入伍", 56, fill(40, 0, 40, 0), TITLE, bold=True),
        ]),
        label("Hint", "以下士兵已加入牌堆", 36, at(0, 220, 800, 56), CREAM),
        node("Cards", at(0, 0, 1000, 260)),
        node("Pile", at(-400, -660, 150, 210), [image("Battle/card_back")], [
            node("Icon", at(0, 10, 96, 96), [image("Battle/icon_deck")]),
            node("Plate", at(0, -130, 190, 56), [image("Common/item_slot", sliced=True)]),
            label("Count", "", 34, at(0, -130, 180, 50), INK_TEXT, bold=True),
        ]),
        label("Tap", "点击任意处继续", 32, at(0, -420, 600, 50), "#d9c79e"),
        soldier_card(assets, "CardTemplate"),
    ])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    write(folder, "BattleInfo/BattleInfo", battle_info())
    write(folder, "UIBattlePanel/UIZhenXingItem", zhen_xing_item())
    write(folder, "CardPileInfo/CardPileInfo", deck_viewer(folder))
    write(folder, "UIOptions/UIOptions", options())
    write(folder, "UIAddSoldierCard/UIAddSoldierCard", added_soldiers(folder))


if __name__ == "__main__":
    main()
