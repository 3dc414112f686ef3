#!/usr/bin/env python3
"""Writes the templates of the lobby economy into assets/UIPrefabs/: the sign-in panel, the daily task
panel and its row, the ad-free voucher panel; the shop tab's view is part of the lobby panel, which
lobby_templates.py builds with shop_view() from here (the same files on every run).

    scripts/ui/economy_templates.py [assets folder]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lobby_templates import (BROWN, CREAM, GOLD, HERE, at, button, dialog, fill, image, label, node,  # noqa: E402
                             write)

ICONS = ["Common/white", "Common/icon_jintiao", "Common/icon_zuanshi", "Common/icon_zuanshi",
         "Common/icon_lanxingfu", "Common/icon_lanxingfu", "Common/icon_mianguangquan"]
GLOW = {"type": "UIFrameAnim", "SpriteFrames": ["Shop/glow", "Main/reward_rays"], "FPS": 3, "Loop": True,
        "SetNativeSize": False}


def gold_button(name, caption, rect, sprite="Common/btn_gold", size=40):
    return node(name, rect, [image(sprite, sliced=True, raycast=True), button()], [
        label("Text", caption, size, fill(), BROWN, bold=True),
    ])


def shop_item(index, x, y):
    refs = {"type": "MainShopItem", "moneyImage": "Icon", "moneyNumberTxt": "Amount", "adBtn": "AdBtn",
            "adImage": "AdBtn/AdImage", "adFreeImage": "AdBtn/AdFreeImage", "exchangeBtnObj": "ExchangeBtn",
            "exchangeBtn": "ExchangeBtn", "exchangeImage": "ExchangeBtn/PriceIcon",
            "exchangeNumberTxt": "ExchangeBtn/Price", "expendNumberTxt": "Uses", "maskItemObj": "Mask",
            "sprites": ICONS}
    return node("Item%d" % index, at(x, y, 460, 420), [image("Common/panel_frame", sliced=True), refs], [
        node("Glow", at(0, 84, 300, 300), [image("Shop/glow", "#ffffff88")]),
        node("Icon", at(0, 84, 198.5458, 149.5222), [image("Common/icon_jintiao")]),
        label("Amount", "×0", 44, at(0, -52, 400, 56), BROWN, bold=True),
        label("Uses", "", 28, at(0, -94, 420, 36), "#7a5418"),
        node("AdBtn", at(0, -156, 300, 100), [image("Common/btn_green", sliced=True, raycast=True), button()], [
            node("AdImage", at(-96, 0, 64, 64), [image("Common/ad_mark")]),
            node("AdFreeImage", at(-96, 0, 64, 64), [image("Common/ad_free_mark")], active=False),
            label("Text", "免费领取", 36, at(30, 0, 190, 80), CREAM, bold=True),
        ]),
        node("ExchangeBtn", at(0, -156, 300, 100), [image("Common/btn_gold", sliced=True, raycast=True), button()], [
            node("PriceIcon", at(-70, 0, 72, 56), [image("Common/icon_zuanshi")]),
            label("Price", "0", 40, at(30, 0, 150, 80), BROWN, bold=True),
        ], active=False),
        node("Mask", fill(), [image("Common/white", "#140f1acc", raycast=True)], [
            label("Text", "今日已领完", 44, at(0, 20, 400, 70), GOLD, bold=True),
            label("Hint", "明日再来", 32, at(0, -40, 400, 50), CREAM),
        ], active=False),
    ])


def shop_view():
    """The shop tab inside the lobby panel: "^" is the lobby panel's root."""
    items = [shop_item(i, -245 + 490 * (i % 2), 440 - 450 * (i // 2)) for i in range(6)]
    refs = {"type": "UIMainShopView", "mainPanel": "^", "returnBtn": "ReturnBtn", "shopItemSRect": "Content",
            "mainShopItems": ["Content/Item%d" % i for i in range(6)]}
    return node("ShopView", fill(0, 210, 0, 250), [refs], [
        node("Ribbon", at(0, -40, 560, 108, anchor=(0.5, 1)), [image("Common/title_ribbon", sliced=True)], [
            label("Title", "商 店", 50, fill(30, 0, 30, 0), "#f7e3a6", bold=True),
        ]),
        node("ReturnBtn", at(110, -40, 170, 90, anchor=(0, 1)),
             [image("Common/btn_gold", sliced=True, raycast=True), button()], [
            label("Text", "返 回", 36, fill(), BROWN, bold=True),
        ]),
        node("Content", at(0, -60, 1000, 1360), None, items),
    ], active=False)


def sign_slot(day, x, y, wide=False):
    w, h = (860, 250) if wide else (270, 330)
    refs = {"type": "SignInAward", "dayTxt": "Day", "itemImg": "Item1/Icon", "itemNumTxt": "Item1/Num",
            "itemAni": "Item1/Ani", "signBoxObj": "SignBox", "getObj": "Got", "signAwardBtn": "",
            "sprites": ["Common/icon_jintiao", "Common/icon_zuanshi", "Common/icon_lanxingfu",
                        "Common/icon_mianguangquan"]}
    icon_y = -10 if wide else 10

    def item(name, ix, sprite):
        return node(name, at(ix, icon_y, 180, 180), None, [
            node("Ani", at(0, 0, 220, 220), [image("Shop/glow"), GLOW], active=False),
            node("Icon", at(0, 10, 130, 100), [image(sprite)]),
            label("Num", "0", 38, at(0, -74, 200, 50), CREAM, bold=True),
        ])
    children = [
        node("SignBox", fill(-12, -12, -12, -12), [image("Common/white", "#f2d58aff")], active=False),
        node("Bg", fill(), [image("Common/item_slot", sliced=True)]),
        label("Day", "第一天", 36, at(0, -34, 240, 50, anchor=(0.5, 1)), GOLD, bold=True),
        item("Item1", -150 if wide else 0, "Common/icon_jintiao"),
    ]
    if wide:
        refs.update({"itemImg2": "Item2/Icon", "itemNumTxt2": "Item2/Num", "itemAni2": "Item2/Ani"})
        children.append(item("Item2", 150, "Common/icon_zuanshi"))
    children.append(node("Got", fill(), [image("Common/white", "#140f1a99")], [
        node("Mark", at(0, 0, 150, 150), [image("Common/got_mark")]),
    ], active=False))
    return node("Day%d" % day, at(x, y, w, h), [image("Common/white", "#00000000", raycast=True),
                                               {"type": "Button", "transition": "None"}, refs], children)


def sign_in_panel():
    slots = [sign_slot(d + 1, -290 + 290 * (d % 3), 300 - 350 * (d // 3)) for d in range(6)]
    slots.append(sign_slot(7, 0, -410, wide=True))
    refs = {"type": "UISignInPanel", "closeBtn": "Window/CloseBtn",
            "signInAwards": ["Window/Days/Day%d" % d for d in range(1, 8)]}
    return dialog("UISignInPanel", refs, "每日签到", [
        node("CloseBtn", at(-40, -40, 96, 96, anchor=(1, 1)), [image("Common/btn_close", raycast=True), button()]),
        label("Hint", "每日签到领取奖励，七日一轮", 32, at(0, 500, 820, 50), "#7a5418"),
        node("Days", at(0, -30, 900, 1100), None, slots),
    ], size=(960, 1320))


def task_row():
    refs = {"type": "OneTask", "itemImg": "ItemBg/Icon", "itemTxt": "ItemBg/Num", "taskTxt": "Task",
            "progressSlider": "Progress", "progressTxt": "Progress/Text", "progressBg": "Progress",
            "progressImg": "Progress/Fill", "bgImg": "", "itemBgImg": "ItemBg", "progressBgImg": "Progress",
            "getBtnBgImg": "GetBtn", "goBtnBgImg": "GoBtn", "getBtn": "GetBtn", "goBtn": "GoBtn",
            "notGetObj": "Claimed", "sprites": ["Common/icon_jintiao", "Common/icon_zuanshi"]}
    return node("OneTask", at(0, 0, 860, 200), [image("Mail/row_bg", sliced=True), refs], [
        node("ItemBg", at(-340, 0, 150, 150), [image("Common/item_slot", sliced=True)], [
            node("Icon", at(0, 14, 110, 84), [image("Common/icon_jintiao")]),
            label("Num", "×0", 30, at(0, -50, 150, 40), CREAM, bold=True),
        ]),
        label("Task", "", 38, at(-40, 40, 400, 56), BROWN, align="MiddleLeft", bold=True),
        node("Progress", at(-40, -36, 400, 40), [image("Common/bar_track", sliced=True),
                                                 {"type": "Slider", "fillRect": "Fill", "interactable": False}], [
            node("Fill", fill(), [image("Common/bar_fill", sliced=True)]),
            label("Text", "0/0", 28, fill(), CREAM, bold=True),
        ]),
        gold_button("GetBtn", "领 取", at(300, 0, 200, 96)),
        gold_button("GoBtn", "前 往", at(300, 0, 200, 96), sprite="Common/btn_green"),
        node("Claimed", at(300, 0, 150, 150), [image("Common/got_mark")], active=False),
    ], active=False)


def task_panel():
    refs = {"type": "UITaskPanel", "bgBtn": "Bg", "oneTaskS": "Window/List", "oneTaskAssets": "Window/RowTemplate"}
    panel = dialog("UITaskPanel", refs, "每日任务", [
        label("Hint", "每日零点刷新任务", 32, at(0, 480, 820, 50), "#7a5418"),
        node("List", at(0, -60, 880, 1000), [{"type": "VerticalLayoutGroup", "spacing": 24,
                                              "childAlignment": "UpperCenter", "childControlWidth": False,
                                              "childControlHeight": False}]),
        task_row(),
    ], size=(960, 1240))
    panel["children"][1]["children"][-1]["name"] = "RowTemplate"
    return panel


def voucher_panel():
    refs = {"type": "UIMainMianGuangQuan", "remainTimeTxt": "Window/Time/Value",
            "adCardNumTxt": "Window/Owned/Value", "useAdCardNumTxt": "Window/Count/Field/Value",
            "subUseBtn": "Window/Count/Sub", "addUseBtn": "Window/Count/Add",
            "confirmUseBtn": "Window/ConfirmBtn", "getAdCardBtn": "Window/GetBtn"}
    return dialog("UIMainMianGuangQuan", refs, "免广券", [
        node("CloseBtn", at(-40, -40, 96, 96, anchor=(1, 1)),
             [image("Common/btn_close", raycast=True), button(),
              {"type": "UICommonClose", "closeButton": "", "root": "^"}]),
        node("Icon", at(0, 230, 184.2, 184.2), [image("Common/icon_mianguangquan")]),
        label("Intro", "使用免广券，期间观看广告的奖励直接获得", 30, at(0, 100, 720, 50), "#7a5418"),
        node("Time", at(0, 20, 720, 70), [image("Main/pill", sliced=True)], [
            label("Label", "免广剩余", 32, at(-230, 0, 220, 60), CREAM),
            label("Value", "0天0时", 36, at(90, 0, 420, 60), "#8cc6ff", align="MiddleLeft", bold=True),
        ]),
        node("Owned", at(0, -70, 720, 60), None, [
            label("Label", "拥有免广券", 32, at(-150, 0, 300, 56), BROWN),
            label("Value", "0", 40, at(120, 0, 200, 56), BROWN, align="MiddleLeft", bold=True),
        ]),
        node("Count", at(0, -170, 520, 110), None, [
            node("Sub", at(-190, 0, 100, 100), [image("Mail/btn_minus", raycast=True), button()]),
            node("Field", at(0, 0, 220, 90), [image("Mail/input_bg", sliced=True)], [
                label("Value", "0", 48, fill(), BROWN, bold=True),
            ]),
            node("Add", at(190, 0, 100, 100), [image("Mail/btn_plus", raycast=True), button()]),
        ]),
        gold_button("ConfirmBtn", "使 用", at(170, -320, 300, 110)),
        gold_button("GetBtn", "获取免广券", at(-170, -320, 300, 110), sprite="Common/btn_green", size=36),
    ], size=(860, 900))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    write(folder, "UISignInPanel/UISignInPanel", sign_in_panel())
    write(folder, "UITaskPanel/UITaskPanel", task_panel())
    write(folder, "UIMainMianGuangQuan/UIMainMianGuangQuan", voucher_panel())


if __name__ == "__main__":
    main()
