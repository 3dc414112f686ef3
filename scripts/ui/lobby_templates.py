#!/usr/bin/env python3
"""Writes the panel templates of the lobby, the stages tab, the stage information, the camp choice and
the starting heroes into assets/UIPrefabs/ (the same files on every run).

    scripts/ui/lobby_templates.py [assets folder]"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

PAPER, INK, GOLD, BROWN, CREAM = "#f1e3c2", "#140f1a", "#f2d58a", "#4a2c17", "#fff4d6"


def node(name, rect=None, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if rect:
        n["rect"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    r = {"anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if anchor != (0.5, 0.5):
        r["anchorMin"] = list(anchor)
        r["anchorMax"] = list(anchor)
    if pivot:
        r["pivot"] = list(pivot)
    return r


def fill(left=0, bottom=0, right=0, top=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [(left - right) / 2, (bottom - top) / 2],
            "sizeDelta": [-(left + right), -(bottom + top)]}


def image(sprite, color=None, sliced=False, raycast=False):
    c = {"type": "Image", "sprite": sprite}
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color=CREAM, align="MiddleCenter", bold=False, wrap=False):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        c["bold"] = True
    if wrap:
        c["wrap"] = True
        c["lineSpacing"] = 1.2
    return c


def button():
    return {"type": "Button"}


def label(name, value, size, rect, color=CREAM, align="MiddleCenter", bold=False, wrap=False):
    return node(name, rect, [text(value, size, color, align, bold, wrap)])


def round_button(name, sprite, caption, x, y, red=False):
    children = [label("Label", caption, 30, at(0, -88, 180, 44), GOLD, bold=True)]
    if red:
        children.append(node("Red", at(44, 44, 40, 40), [image("Main/red_dot")], active=False))
    return node(name, at(x, y, 130, 130), [image(sprite, raycast=True), button()], children)


def wallet_pill(name, icon, x, plus_name):
    return node(name, at(x, -56, 196, 68, anchor=(0, 1)), [image("Main/pill", sliced=True)], [
        node("Icon", at(-82, 0, 76, 76), [image(icon)]),
        label("Num", "0", 34, at(4, 0, 110, 56), bold=True),
        node(plus_name, at(84, 0, 56, 56), [image("Main/plus", raycast=True), button()]),
    ])


def tab(name, icon, x):
    return node(name, at(x, 0, 216, 200), [image("Common/white", "#00000000", raycast=True), button(),
                                           {"type": "UIMainPanelButton", "button": "", "buttonName": "Label",
                                            "selectedObj": "Selected"}], [
        node("Selected", at(0, 18, 200, 200), [image("Main/tab_glow")], active=False),
        node("Icon", at(0, 22, 120, 120), [image(icon)]),
        label("Label", "", 36, at(0, -70, 200, 50), GOLD, bold=True),
    ])


def coming(title):
    return [node("Plaque", at(0, 120, 760, 300), [image("Common/panel_frame", sliced=True)], [
        label("Title", title, 52, at(0, 40, 640, 80), BROWN, bold=True),
        label("Hint", "敬请期待", 38, at(0, -50, 640, 60), "#7a5418"),
    ])]


def stage_view():
    # The opened stretch of the track, behind the dots.
    lines = node("Lines", at(0, 12, 648, 12), None,
                 [node("L%d" % i, at(-288 + i * 72, 0, 72, 8), [image("Main/line_on")]) for i in range(9)])
    dots = node("ProcessDi", at(0, -330, 748, 96), [image("Main/stat_plate", sliced=True)], [
        lines,
        node("ProcessItem", at(0, 0, 72, 96), [{"type": "UIProcessItem", "difficutltyBg": "Sel", "line": "Line",
                                                "point": "Marker", "completeLine": "Done", "difficultyLb": "Label",
                                                "imageList": "Base", "pointImgList": "Point",
                                                "curPointImgList": "Marker"}], [
            node("Sel", at(0, 6, 72, 92), [image("Common/white", "#f2d58a33")]),
            node("Base", at(0, 12, 72, 40), [image("Main/dot_0"),
                                             {"type": "UIImageList",
                                              "sprites": ["Main/dot_0", "Main/dot_1", "Main/dot_2"]}]),
            node("Line", at(36, 12, 72, 12), [image("Main/line_off")]),
            node("Done", at(36, 12, 72, 12), [image("Main/line_on")]),
            node("Point", at(0, 12, 44, 44), [image("Main/point_on"),
                                              {"type": "UIImageList", "sprites": ["Main/point_on", "Main/point_off"]}]),
            node("Marker", at(0, 12, 56, 56), [image("Main/point_marker"),
                                               {"type": "UIImageList",
                                                "sprites": ["Main/point_marker", "Main/point_marker"]}]),
            node("Label", at(0, -28, 72, 34), [dict(text("", 20, bold=True))]),
        ], active=False),
    ])
    return node("PveView", fill(0, 210, 0, 250), [{"type": "UIMainPveView", "btnStart": "BtnStart",
                                                    "btnLeft": "BtnLeft", "btnRight": "BtnRight",
                                                    "passNum": "PassObj/Pass", "noPassNum": "PassObj/NoPass",
                                                    "passObj": "PassObj", "imageList": "BtnStart/Seal",
                                                    "dragView": "DragView", "processItemObj": "ProcessDi/ProcessItem",
                                                    "processDi": "ProcessDi",
                                                    "processLineObj": ["ProcessDi/Lines/L%d" % i for i in range(9)]}], [
        node("DragView", fill(0, 480, 0, 0), [image("Common/white", "#00000000", raycast=True),
                                               {"type": "UIMainDragView"}]),
        node("BtnLeft", at(-455, -330, 104, 104), [image("Main/arrow_left", raycast=True), button()]),
        node("BtnRight", at(455, -330, 104, 104), [image("Main/arrow_right", raycast=True), button()]),
        dots,
        node("PassObj", at(0, -462, 700, 76), [image("Main/stat_plate", sliced=True)], [
            label("Pass", "", 32, at(-170, 0, 320, 60), "#8fe3a8", bold=True),
            label("NoPass", "", 32, at(170, 0, 320, 60), "#ff9a8a", bold=True),
        ]),
        node("BtnStart", at(0, -600, 520, 140), [image("Common/btn_gold", sliced=True, raycast=True), button()], [
            node("Seal", at(-190, 4, 100, 100), [image("Main/tab_stage"),
                                                 {"type": "UIImageList",
                                                  "sprites": ["Main/tab_stage", "Shop/ad_lock"]}]),
            label("Text", "开始征战", 56, at(30, 4, 360, 100), BROWN, bold=True),
        ]),
    ])


def main_panel():
    from economy_templates import shop_view  # the shop tab's content is the lobby economy's
    top = node("Top", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 250]},
               [image("Main/bar_top", sliced=True, raycast=True)], [
        node("HuaWen", fill(10, 10, 10, 10), [image("Main/reward_rays", "#ffffff22")]),
        wallet_pill("Gold", "Common/icon_jintiao", 320, "BtnAddCoin"),
        wallet_pill("Diamond", "Common/icon_zuanshi", 526, "BtnAddZuanShi"),
        wallet_pill("LanXingFu", "Common/icon_lanxingfu", 732, "BtnLanXingFu"),
        wallet_pill("MianGuangQuan", "Common/icon_mianguangquan", 938, "BtnMianGuangQuan"),
        node("MianGuangTimeBg", at(-142, -170, 240, 56, anchor=(1, 1)), [image("Main/pill", sliced=True)], [
            label("Time", "", 28, at(0, 0, 220, 50), "#8cc6ff", bold=True),
        ], active=False),
    ])
    left = node("LeftTopRect", at(100, -645.8064, 195, 855, anchor=(0, 1)),
                [{"type": "VerticalLayoutGroup", "spacing": 40, "childAlignment": "UpperCenter",
                  "childControlWidth": False, "childControlHeight": False, "padding": [0, 0, 20, 0]}], [
        round_button("BtnRank", "Main/btn_rank", "排行", 0, 0),
        round_button("BtnTask", "Main/btn_task", "任务", 0, 0, red=True),
        round_button("BtnSign", "Main/btn_sign", "签到", 0, 0, red=True),
        round_button("BtnMail", "Main/btn_mail", "邮件", 0, 0, red=True),
        round_button("BtnLuckyDraw", "Main/btn_draw", "抽将", 0, 0, red=True),
    ])
    right = node("RightTopRect", at(-100, -520, 195, 600, anchor=(1, 1)),
                 [{"type": "VerticalLayoutGroup", "spacing": 40, "childAlignment": "UpperCenter",
                   "childControlWidth": False, "childControlHeight": False, "padding": [0, 0, 20, 0]}], [
        round_button("BtnIllustrations", "Main/btn_book", "图鉴", 0, 0, red=True),
        round_button("BtnGongLue", "Main/btn_guide", "攻略", 0, 0),
        round_button("BtnOnShop", "Main/btn_voucher", "商城", 0, 0),
    ])
    views = node("Views", fill(), None, [
        shop_view(),
        node("PetView", fill(0, 210, 0, 250), [{"type": "UIPetView"}], active=False),
        stage_view(),
        node("SeedView", fill(0, 210, 0, 250), [{"type": "UIMainSeedView"}], coming("种子挑战"), active=False),
        node("AchievementView", fill(0, 210, 0, 250), [{"type": "UIAchievementView"}], coming("成 就"),
             active=False),
    ])
    bottom = node("Bottom", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 210]},
                  [image("Main/bar_bottom", sliced=True, raycast=True)], [
        tab("BtnShop", "Main/tab_shop", -432),
        tab("BtnPet", "Main/tab_book", -216),
        tab("BtnMain", "Main/tab_stage", 0),
        tab("BtnChallenge", "Main/tab_seed", 216),
        tab("BtnPvp", "Main/tab_achv", 432),
    ])
    refs = {
        "nameTxt": "NameBlock/Name", "goldText": "Top/Gold/Num", "diamondText": "Top/Diamond/Num",
        "lanXingFuText": "Top/LanXingFu/Num", "mianGuangQuanText": "Top/MianGuangQuan/Num",
        "mianGuangTimeTxt": "Top/MianGuangTimeBg/Time", "mianGuangTimeBg": "Top/MianGuangTimeBg",
        "goldImageTar": "Top/Gold/Icon", "diamondImageTar": "Top/Diamond/Icon",
        "lanXingImageTar": "Top/LanXingFu/Icon", "mianGuangQuanTar": "Top/MianGuangQuan/Icon",
        "headIma": "BtnHead/Head", "rightTopRect": "RightTopRect", "leftTopRect": "LeftTopRect", "top": "Top",
        "btnRank": "LeftTopRect/BtnRank", "btnTask": "LeftTopRect/BtnTask",
        "btnIllustrations": "RightTopRect/BtnIllustrations", "btnHead": "BtnHead",
        "btnSign": "LeftTopRect/BtnSign", "btnOnShop": "RightTopRect/BtnOnShop",
        "btnAddZuanShi": "Top/Diamond/BtnAddZuanShi", "btnAddCoin": "Top/Gold/BtnAddCoin",
        "btnLanXingFu": "Top/LanXingFu/BtnLanXingFu", "btnMianGuangQuan": "Top/MianGuangQuan/BtnMianGuangQuan",
        "btnGongLue": "RightTopRect/BtnGongLue", "btnMail": "LeftTopRect/BtnMail",
        "btnLuckyDraw": "LeftTopRect/BtnLuckyDraw",
        "taskRedObj": "LeftTopRect/BtnTask/Red", "bookRedObj": "RightTopRect/BtnIllustrations/Red",
        "signRedObj": "LeftTopRect/BtnSign/Red", "luckyDrawRedObj": "LeftTopRect/BtnLuckyDraw/Red",
        "mailRedObj": "LeftTopRect/BtnMail/Red",
        "btnShop": "Bottom/BtnShop", "btnPet": "Bottom/BtnPet", "btnMain": "Bottom/BtnMain",
        "btnChallenge": "Bottom/BtnChallenge", "btnPvp": "Bottom/BtnPvp",
        "pveView": "Views/PveView", "shopView": "Views/ShopView", "seedView": "Views/SeedView",
        "petView": "Views/PetView", "achievementView": "Views/AchievementView",
        "cloudImg": "Deco/Cloud1", "cloudImg2": "Deco/Cloud2", "topBgImg": "Deco/TopBg", "huawenImg": "Top/HuaWen",
        "animRoot": "Clouds", "animObj": "Clouds/Cloud",
    }
    return node("UIMainPanel", fill(), [dict({"type": "UIMainPanel"}, **refs)], [
        node("Bg", fill(), [image("UI/Loading/enter_bg.png", raycast=True)]),
        node("Deco", fill(), None, [
            node("TopBg", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 520]},
                 [image("Common/white", "#14101c99")]),
            node("Cloud1", at(-300, 520, 620, 280), [image("Main/cloud", "#ffffffaa")]),
            node("Cloud2", at(330, 300, 520, 235), [image("Main/cloud", "#ffffff88")]),
        ]),
        node("Clouds", fill(), None, [
            node("Cloud", at(0, 0, 620, 280, anchor=(0.5, 0)), [image("Main/cloud", "#ffffff66")], active=False),
        ]),
        views,
        top,
        node("BtnHead", at(110, -125, 170, 170, anchor=(0, 1)), [image("Result/head_frame", raycast=True), button()], [
            node("Head", at(0, 0, 132, 132), [image("Head/tou_liubei")]),
        ]),
        node("NameBlock", at(420, -170, 400, 60, anchor=(0, 1)), [image("Main/pill", "#ffffffcc", sliced=True)], [
            label("Name", "", 34, at(0, 0, 380, 56), GOLD, bold=True),
        ]),
        left,
        right,
        bottom,
    ])


def stage_card():
    return node("UIStageInfoItem", at(0, 0, 640, 700), [{"type": "UIStageInfoItem", "stageName": "Title",
                                                         "diffName": "Diff/Text", "stageIma": "Pic",
                                                         "diffIma": "Diff", "btnStage": "", "btnReward": "Box",
                                                         "guang": "Glow", "animator": ""},
                                                        {"type": "Animator", "state": "Idle",
                                                         "transitions": ["box:*:Box"]},
                                                        image("Common/panel_frame", sliced=True, raycast=True),
                                                        button()], [
        label("Title", "", 46, at(0, 272, 560, 76), BROWN, bold=True),
        node("PicFrame", at(0, 10, 572, 356), [image("Common/white", "#4a2c17")]),
        node("Pic", at(0, 10, 560, 344), [image("Difficulty/stage_1")]),
        node("Diff", at(0, -250, 240, 80), [image("Difficulty/diff_1")], [
            label("Text", "", 38, at(0, 2, 220, 66), GOLD, bold=True),
        ]),
        node("Glow", at(230, -250, 260, 260), [image("Main/reward_rays")], active=False),
        node("Box", at(230, -250, 130, 130), [image("Main/reward_box", raycast=True), button()]),
    ])


def dialog(name, component, title, children, size=(880, 720)):
    return node(name, fill(), [component], [
        node("Bg", fill(), [image("Common/white", "#0a060cb8", raycast=True), button()]),
        node("Window", at(0, 40, size[0], size[1]), [image("Common/panel_frame", sliced=True, raycast=True)], [
            node("Ribbon", at(0, -6, 560, 108, anchor=(0.5, 1)), [image("Common/title_ribbon", sliced=True)], [
                label("Title", title, 46, fill(30, 0, 30, 0), "#f7e3a6", bold=True),
            ]),
        ] + children),
    ])


def stage_info():
    return dialog("UIStageInfoPanel", {"type": "UIStageInfoPanel", "title": "Window/Ribbon/Title",
                                       "description": "Window/Description", "okBtn": "Window/OkBtn"}, "", [
        label("Description", "", 40, at(0, 60, 720, 300), BROWN, wrap=True),
        node("OkBtn", at(0, -240, 400, 124), [image("Common/btn_gold", sliced=True, raycast=True), button()], [
            label("Text", "确 定", 44, fill(), BROWN, bold=True),
        ]),
    ], size=(880, 680))


def camp_panel():
    refs = {"type": "UICampPanel", "flagIcon": "Flag", "campIcon": "Flag/Emblem", "leftCampBtn": "BtnLeft",
            "rightCampBtn": "BtnRight", "goOnBtn": "Buttons/GoOnBtn", "startBtn": "Buttons/StartBtn",
            "closeBtn": "CloseBtn", "lockBtn": "Flag/LockBtn", "pointRoot": "Points", "deckDes": "Deck/Des",
            "deckName": "Deck/Name", "difficultyDes": "Difficulty/Des", "difficultyName": "Difficulty/Name"}
    return node("UICampPanel", fill(), [refs], [
        node("Bg", fill(), [image("UI/Battle/camp_bg.png", raycast=True)]),
        node("Ribbon", at(0, -130, 640, 120, anchor=(0.5, 1)), [image("Common/title_ribbon", sliced=True)], [
            label("Title", "选择阵营", 54, fill(30, 0, 30, 0), "#f7e3a6", bold=True),
        ]),
        node("CloseBtn", at(-80, -130, 110, 110, anchor=(1, 1)), [image("Common/btn_close", raycast=True), button()]),
        node("Difficulty", at(0, -290, 900, 140, anchor=(0.5, 1)), [image("Main/stat_plate", sliced=True)], [
            label("Name", "", 42, at(0, 30, 860, 60), GOLD, bold=True),
            label("Des", "", 30, at(0, -30, 860, 50)),
        ]),
        node("Flag", at(0, 260, 520, 680), [image("Camp/flag_shu")], [
            node("Emblem", at(20, 76, 180, 180), [image("Camp/camp_shu")]),
            node("LockBtn", fill(), [image("Common/white", "#0a060c88", raycast=True), button()], [
                node("Lock", at(0, 40, 140, 140), [image("Shop/ad_lock")]),
                label("Text", "未解锁", 44, at(0, -80, 400, 70), GOLD, bold=True),
            ], active=False),
        ]),
        node("BtnLeft", at(-430, 260, 112, 112), [image("Main/arrow_left", raycast=True), button()]),
        node("BtnRight", at(430, 260, 112, 112), [image("Main/arrow_right", raycast=True), button()]),
        node("Points", at(0, -110, 600, 50), [{"type": "HorizontalLayoutGroup", "spacing": 24,
                                               "childAlignment": "MiddleCenter", "childControlWidth": False,
                                               "childControlHeight": False}]),
        node("Deck", at(0, -360, 900, 380), [image("Common/panel_frame", sliced=True)], [
            label("Name", "", 46, at(0, 120, 800, 70), BROWN, bold=True),
            label("Des", "", 36, at(0, -40, 780, 220), BROWN, "UpperCenter", wrap=True),
        ]),
        node("Buttons", at(0, -700, 1000, 150), None, [
            node("GoOnBtn", at(-240, 0, 420, 140), [image("Common/btn_green", sliced=True, raycast=True), button()], [
                label("Text", "继续征战", 50, fill(), "#ffffff", bold=True),
            ]),
            node("StartBtn", at(240, 0, 420, 140), [image("Common/btn_gold", sliced=True, raycast=True), button()], [
                label("Text", "新的征程", 50, at(9, 6, 300, 100), BROWN, bold=True),
                node("Cost", at(110, 6, 56, 56), [image("Common/icon_jintiao")]),
                label("CostNum", "10", 40, at(160, 6, 60, 60), BROWN, bold=True),
            ]),
        ]),
    ])


def point_item():
    return node("UIPointItem", at(0, 0, 44, 44), [{"type": "UIPointItem", "selectedObj": "On",
                                                   "unSelectedObj": "Off"}], [
        node("On", fill(), [image("Main/point_on")], active=False),
        node("Off", fill(), [image("Main/point_off")]),
    ])


def newbie_panel():
    entries = []
    for i in range(3):
        entries.append(node("Set%d" % i, at(0, 420 - i * 420, 900, 390), [
            image("Common/panel_frame", sliced=True), {"type": "UINewbieSelectHeroListItem", "heroListName": "Name",
                                                       "root": "Heroes", "selectBtn": "SelectBtn"}], [
            label("Name", "", 44, at(0, 150, 700, 64), BROWN, bold=True),
            node("Heroes", at(-110, -30, 560, 260), [{"type": "HorizontalLayoutGroup", "spacing": 20,
                                                     "childAlignment": "MiddleCenter", "childControlWidth": False,
                                                     "childControlHeight": False}]),
            node("SelectBtn", at(300, -30, 220, 110), [image("Common/btn_gold", sliced=True, raycast=True), button()],
                 [label("Text", "选 择", 44, fill(), BROWN, bold=True)]),
        ]))
    def arrow(name, x, sprite):
        side = (0, 0.5) if x < 0 else (1, 0.5)
        return node(name, at(x, 0, 30, 44, anchor=side), [image(sprite)], active=False)

    tip = node("Tip", at(0, 0, 520, 300), [image("Shop/tips_bg", sliced=True, raycast=True),
                                           {"type": "UIImageList", "sprites": ["Shop/tips_bg", "Shop/tips_bg_gold"],
                                            "image": "Tip"},
                                           {"type": "UICollocationHeroPanel", "txtTitle": "Tip/Title", "txtDes": "Tip/Des",
                                            "left": "Tip/Left", "right": "Tip/Right", "rect": "Tip", "bg": "Tip",
                                            "starRoot": "Tip/Stars", "imageLists": ["Tip"]}], [
        label("Title", "", 40, at(0, -42, 480, 56, anchor=(0.5, 1)), GOLD, bold=True),
        node("Stars", at(0, -96, 300, 36, anchor=(0.5, 1)),
             [{"type": "HorizontalLayoutGroup", "spacing": 2, "childAlignment": "MiddleCenter",
               "childForceExpandWidth": False}],
             [node("Star%d" % i, at(0, 0, 32, 32), [image("Shop/star")]) for i in range(6)]),
        label("Des", "", 30, at(0, -122, 470, 160, anchor=(0.5, 1), pivot=(0.5, 1)), CREAM, "UpperLeft", wrap=True),
        arrow("Left", -13, "Boss/tip_arrow_left"), arrow("Right", 13, "Boss/tip_arrow_right"),
    ], active=False)
    return node("UINewbiePanel", fill(), [{"type": "UINewbiePanel", "coinLb": "Coin/Num", "tipsPanel": "Tip",
                                           "btn": "Bg", "uINewbieSelectHeroListItems": ["Sets/Set0", "Sets/Set1",
                                                                                         "Sets/Set2"]}], [
        node("Bg", fill(), [image("Common/white", "#0a060cd0", raycast=True), button()]),
        node("Ribbon", at(0, -150, 680, 120, anchor=(0.5, 1)), [image("Common/title_ribbon", sliced=True)], [
            label("Title", "选择起始武将", 52, fill(30, 0, 30, 0), "#f7e3a6", bold=True),
        ]),
        node("Coin", at(0, -270, 520, 80, anchor=(0.5, 1)), [image("Main/stat_plate", sliced=True)], [
            label("Label", "起始金币", 36, at(-70, 0, 220, 60), GOLD, bold=True),
            node("Icon", at(70, 0, 60, 60), [image("Battle/coin")]),
            label("Num", "0", 40, at(150, 0, 100, 60), GOLD, bold=True),
        ]),
        node("Sets", at(0, -80, 900, 1260), None, entries),
        tip,
    ])


ENGINE_TYPES = {"Image", "Text", "Button", "Animator", "UIImageList", "VerticalLayoutGroup", "HorizontalLayoutGroup"}


def find(n, path):
    for part in [p for p in path.split("/") if p]:
        n = next((c for c in n.get("children", []) if c["name"] == part), None)
        if n is None:
            return None
    return n


def rooted(template):
    """References in the generator are written from the component's own object; the template format
    reads them from the template's root, so each is prefixed with its object's path."""
    def walk(n, prefix):
        for component in n.get("components", []):
            if component["type"] in ENGINE_TYPES:
                continue
            for key, value in list(component.items()):
                if key == "type":
                    continue
                values = value if isinstance(value, list) else [value]
                if not all(isinstance(v, str) and (v.startswith("^") or find(n, v) is not None) for v in values):
                    continue
                # "^path" is already written from the template's root.
                fixed = [v[1:] if v.startswith("^") else (prefix + "/" + v if v else prefix) if prefix else v
                         for v in values]
                component[key] = fixed if isinstance(value, list) else fixed[0]
        for child in n.get("children", []):
            walk(child, (prefix + "/" if prefix else "") + child["name"])
    walk(template, "")
    return template


def write(folder, address, template):
    template = rooted(template)
    path = os.path.join(folder, "UIPrefabs", address + ".prefab")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(template, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(address)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    write(folder, "UIMainPanel/UIMainPanel", main_panel())
    write(folder, "UIMainPanel/UIStageInfoItem", stage_card())
    write(folder, "UIStageInfoPanel/UIStageInfoPanel", stage_info())
    write(folder, "UICampPanel/UICampPanel", camp_panel())
    write(folder, "UICampPanel/UIPointItem", point_item())
    write(folder, "UINewbiePanel/UINewbiePanel", newbie_panel())


if __name__ == "__main__":
    main()
