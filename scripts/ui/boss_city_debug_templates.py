#!/usr/bin/env python3
"""Writes the templates of the boss banner, the city list with its row, and the debug panel of test
builds into assets/UIPrefabs/ (the same files on every run).

    scripts/ui/boss_city_debug_templates.py [assets folder]"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lobby_templates import BROWN, CREAM, GOLD, INK, at, button, fill, image, label, node  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                         "assets")


def write(path, template):
    target = os.path.join(OUT, "UIPrefabs", path + ".prefab")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        f.write(json.dumps(template, ensure_ascii=False, indent=1) + "\n")


def backdrop(name="Mask", color="#0a060cc8", clickable=False):
    comps = [image("Common/white", color, raycast=True)]
    if clickable:
        comps.append({"type": "Button", "transition": "None"})
    return node(name, fill(), comps)


def rich(labelled):
    labelled["components"][0]["richText"] = True
    return labelled


# The boss banner ------------------------------------------------------------------------------------

def boss_banner():
    refs = {"type": "UIBossEnterPanel", "bgBtn": "BgBtn", "bg": "Bg", "bossQuan": "Bg/BossQuan",
            "bossImg": "Bg/BossFrame/BossImg", "leftImg": "Bg/LeftImg", "rightImg": "Bg/RightImg",
            "bossDese": "Bg/BossDese", "bossDesTxt": "Bg/BossDese/BossDesTxt", "bossNameTxt": "Bg/RightImg/Name"}
    band = {"type": "Image", "sprite": "Boss/band", "imageType": "Filled", "fillMethod": "Horizontal",
            "fillOrigin": 0, "fillAmount": 1, "raycastTarget": False}
    return node("UIBossEnterPanel", fill(), [refs], [
        backdrop("BgBtn", "#0a060ce6", clickable=True),
        node("Bg", at(0, 120, 1080, 560), [band], [
            node("BossQuan", at(-325.3, -42.4, 420, 420), [image("Boss/ring")]),
            node("BossFrame", at(-332, -35.37, 300, 370), [image("Battle/entry_bg_boss", sliced=True)], [
                node("BossImg", at(0, 6, 260, 320), [dict(image("Hero/boss_shoujun.png"), preserveAspect=True)]),
            ]),
            node("LeftImg", at(27.7, 149.3, 340, 112), [image("Boss/brush_title")], [
                label("Title", "首领登场", 50, fill(20, 4, 20, 0), GOLD, bold=True),
            ]),
            node("RightImg", at(184, 39, 400, 120), [image("Boss/brush_name")], [
                label("Name", "", 52, fill(24, 4, 24, 0), CREAM, bold=True),
            ]),
            node("BossDese", at(160, -65, 560, 186, pivot=(0.5, 1)), [image("Boss/rule_plate", sliced=True)], [
                label("BossDesTxt", "", 34, fill(30, 18, 30, 18), BROWN, align="MiddleLeft", wrap=True),
            ]),
        ]),
        label("Hint", "点击任意处继续", 32, at(0, -210, 700, 50), "#d8bf8f"),
    ])


# The city list ---------------------------------------------------------------------------------------

def city_item():
    refs = {"type": "UICityItem", "cityLevelLb": "Level/Text", "cityDefenseLb": "Defense"}
    return node("UICityItem", at(0, 0, 172, 224), [image("Boss/city_tile", sliced=True), refs], [
        node("City", at(0, 36, 132, 100), [dict(image("Battle/city_2"), preserveAspect=True)]),
        node("Level", at(0, 86, 92, 52), [image("Battle/plate_red", sliced=True)], [
            label("Text", "", 32, fill(), CREAM, bold=True),
        ]),
        label("Caption", "城防", 26, at(0, -40, 160, 34), "#7a5418"),
        label("Defense", "", 34, at(0, -78, 164, 44), "#8a1f14", bold=True),
    ])


def city_list():
    refs = {"type": "UICItyInfoPanel", "root": "Window/Root", "difficultyTitle": "Window/DifficultyTitle",
            "difficultyDes": "Window/DifficultyDes"}
    grid = {"type": "GridLayoutGroup", "cellSize": [172, 224], "spacing": [12, 14], "startCorner": "UpperLeft",
            "startAxis": "Horizontal", "constraint": "FixedColumnCount", "constraintCount": 5}
    return node("UICItyInfoPanel", fill(), [refs], [
        backdrop(),
        node("Window", at(0, -10, 1000, 1540), [image("Common/panel_frame", sliced=True, raycast=True)], [
            node("Ribbon", at(0, -6, 560, 108, anchor=(0.5, 1)), [image("Common/title_ribbon", sliced=True)], [
                label("Title", "城池列表", 48, fill(30, 0, 30, 8), "#f7e3a6", bold=True),
            ]),
            node("CloseBtn", at(-40, -40, 96, 96, anchor=(1, 1)), [image("Common/btn_close", raycast=True), button(),
                                                                   {"type": "UICommonClose", "closeButton": "Window/CloseBtn",
                                                                    "root": ""}]),
            rich(label("DifficultyTitle", "", 42, at(0, 600, 860, 60), "#8a1f14", bold=True)),
            label("DifficultyDes", "", 30, at(0, 528, 860, 80), BROWN, wrap=True),
            node("Root", at(0, -92, 916, 1176), [grid]),
        ]),
    ])


# The debug panel ------------------------------------------------------------------------------------

ROW_H = 112
FIELD_W = 300


def caption(text_value, x=-395):
    return label("Caption", text_value, 32, at(x, 0, 190, 70), GOLD, align="MiddleRight", bold=True)


def input_field(path, x, w, placeholder):
    name = path.split("/")[-1]
    comp = {"type": "InputField", "contentType": "Standard", "textComponent": path + "/Text",
            "placeholder": path + "/Placeholder", "characterLimit": 40}
    return node(name, at(x, 0, w, 72), [image("Common/white", "#fff4d6", raycast=True), comp], [
        label("Placeholder", placeholder, 28, fill(16, 0, 16, 0), "#a89070", align="MiddleLeft"),
        label("Text", "", 30, fill(16, 0, 16, 0), INK, align="MiddleLeft"),
    ])


def dropdown(path, x, w, options=None):
    name = path.split("/")[-1]
    comp = {"type": "Dropdown", "captionText": path + "/Label", "template": path + "/Template",
            "item": path + "/Template/Item", "options": options or [], "value": 0}
    return node(name, at(x, 0, w, 72), [image("Book/dropdown", sliced=True, raycast=True), comp], [
        label("Label", "", 28, fill(14, 0, 46, 0), "#fbeec9", align="MiddleLeft", bold=True),
        node("Arrow", at(-24, 0, 28, 28, anchor=(1, 0.5)), [image("Book/dropdown_arrow")]),
        node("Template", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "anchoredPosition": [0, -4],
                          "sizeDelta": [0, 252]},
             [image("Book/dropdown", sliced=True, raycast=True),
              {"type": "VerticalLayoutGroup", "childControlWidth": True,
               "childControlHeight": True, "childForceExpandHeight": False}], [
            node("Item", None, [image("Book/tab_normal", sliced=True, raycast=True),
                                {"type": "LayoutElement", "preferredHeight": 60}], [
                label("Text", "", 28, fill(12, 0, 12, 0), "#fbeec9", align="MiddleLeft"),
            ]),
        ], active=False),
    ])


def action_button(name, caption_text, x, w=150, sprite="Common/btn_gold"):
    return node(name, at(x, 0, w, 76), [image(sprite, sliced=True, raycast=True), button()], [
        label("Text", caption_text, 30, fill(), BROWN, bold=True),
    ])


def tips(x=95, w=760):
    return label("Tips", "", 24, at(x, -48, w, 30), "#d8bf8f", align="MiddleLeft")


def row(name, index, children):
    return node(name, at(0, 720 - index * ROW_H, 1000, ROW_H), None, children)


def test_panel():
    base = "Window/Rows/"
    r = {
        "Hero": base + "Hero/", "Coin": base + "Coin/", "ZhengLing": base + "ZhengLing/", "JinNang": base + "JinNang/",
        "Package": base + "Package/", "WaxSeal": base + "WaxSeal/", "Strength": base + "Strength/",
        "HeroWeapon": base + "HeroWeapon/", "SoliderWeapon": base + "SoliderWeapon/", "Jump": base + "Jump/",
        "GongPin": base + "GongPin/", "Tools": base + "Tools/",
    }
    refs = {"type": "UITestPanel",
            "heroInput": r["Hero"] + "Input", "coinInput": r["Coin"] + "Input",
            "zhengLingInput": r["ZhengLing"] + "Input", "packageInput": r["Package"] + "Input",
            "jinNangInput": r["JinNang"] + "Input", "jumpLevelInput": r["Jump"] + "Input",
            "gongPin1Input": r["GongPin"] + "Input1", "gongPin2Input": r["GongPin"] + "Input2",
            "heroAddBtn": r["Hero"] + "AddBtn", "coinAddBtn": r["Coin"] + "AddBtn",
            "zhengLingAddBtn": r["ZhengLing"] + "AddBtn", "packageAddBtn": r["Package"] + "AddBtn",
            "jinNangAddBtn": r["JinNang"] + "AddBtn", "waxSealAddBtn": r["WaxSeal"] + "AddBtn",
            "strengthAddBtn": r["Strength"] + "AddBtn", "heroWeaponBtn": r["HeroWeapon"] + "AddBtn",
            "soliderWeaponBtn": r["SoliderWeapon"] + "AddBtn", "jumpLevelBtn": r["Jump"] + "AddBtn",
            "gongPin1Btn": r["GongPin"] + "AddBtn1", "gongPin2Btn": r["GongPin"] + "AddBtn2",
            "heroTips": r["Hero"] + "Tips", "zhengLingTips": r["ZhengLing"] + "Tips",
            "packageTypeTips": r["Package"] + "Tips", "jinNangTips": r["JinNang"] + "Tips",
            "waxSealTips": r["WaxSeal"] + "Tips", "strengthTips": r["Strength"] + "Tips",
            "soliderWeaponTips": r["SoliderWeapon"] + "Tips",
            "waxSealDropdown": r["WaxSeal"] + "Dropdown", "packageTypeDropdown": r["Package"] + "TypeDropdown",
            "packageIndexDropdown": r["Package"] + "SizeDropdown", "strengthDropdown": r["Strength"] + "Dropdown",
            "heroListDropdown": r["HeroWeapon"] + "HeroDropdown", "weaponDropdown": r["HeroWeapon"] + "WeaponDropdown",
            "soliderWeaponDropdown": r["SoliderWeapon"] + "Dropdown",
            "closeBtn": "Window/CloseBtn", "resetSignInBtn": r["Tools"] + "ResetSignInBtn",
            "isForeverHero": r["Hero"] + "Forever", "consoleTxt": "Window/Console/Text"}
    forever = node("Forever", at(205, 0, 150, 72), [image("Common/white", "#00000000", raycast=True),
                                                   {"type": "Toggle", "graphic": r["Hero"] + "Forever/Box/Check"}], [
        node("Box", at(-50, 0, 52, 52), [image("Common/item_slot", sliced=True)], [
            node("Check", at(0, 0, 44, 44), [image("Common/got_mark")]),
        ]),
        label("Text", "永久", 30, at(24, 0, 90, 60), CREAM, align="MiddleLeft"),
    ])
    rows = [
        row("Hero", 0, [caption("英雄"), input_field(r["Hero"] + "Input", -150, 260, "英雄编号"), forever,
                        action_button("AddBtn", "添加", 390), tips()]),
        row("Coin", 1, [caption("金币"), input_field(r["Coin"] + "Input", -150, 260, "金币数"),
                        action_button("AddBtn", "添加", 390)]),
        row("ZhengLing", 2, [caption("政令"), input_field(r["ZhengLing"] + "Input", -150, 260, "政令编号"),
                             action_button("AddBtn", "添加", 390), tips()]),
        row("JinNang", 3, [caption("锦囊"), input_field(r["JinNang"] + "Input", -150, 260, "锦囊编号"),
                           action_button("AddBtn", "添加", 390), tips()]),
        row("Package", 4, [caption("卡包"), dropdown(r["Package"] + "TypeDropdown", -205, 150),
                           dropdown(r["Package"] + "SizeDropdown", -45, 150),
                           input_field(r["Package"] + "Input", 165, 250, "编号,编号"),
                           action_button("AddBtn", "打开", 390), tips()]),
        row("WaxSeal", 5, [caption("蜡封"), dropdown(r["WaxSeal"] + "Dropdown", -150, 260),
                           action_button("AddBtn", "添加", 390), tips()]),
        row("Strength", 6, [caption("强化"), dropdown(r["Strength"] + "Dropdown", -150, 260),
                            action_button("AddBtn", "添加", 390), tips()]),
        row("HeroWeapon", 7, [caption("英雄武器"), dropdown(r["HeroWeapon"] + "HeroDropdown", -150, 260),
                              dropdown(r["HeroWeapon"] + "WeaponDropdown", 140, 200),
                              action_button("AddBtn", "装备", 390)]),
        row("SoliderWeapon", 8, [caption("士兵武器"), dropdown(r["SoliderWeapon"] + "Dropdown", -150, 260),
                                 action_button("AddBtn", "装备", 390), tips()]),
        row("Jump", 9, [caption("跳转关卡"), input_field(r["Jump"] + "Input", -150, 260, "关卡 1-25"),
                        action_button("AddBtn", "跳转", 390)]),
        row("GongPin", 10, [caption("贡品"), input_field(r["GongPin"] + "Input1", -205, 150, "第一回合"),
                            action_button("AddBtn1", "设置", -45, 140),
                            input_field(r["GongPin"] + "Input2", 125, 150, "第二回合"),
                            action_button("AddBtn2", "设置", 285, 140)]),
        row("Tools", 11, [caption("其它"), action_button("ResetSignInBtn", "重置签到", -120, 320, "Common/btn_green")]),
    ]
    return node("UITestPanel", fill(), [refs], [
        backdrop(color="#0a060ce0"),
        node("Window", at(0, 0, 1040, 1860), [image("Result/plate_ink", sliced=True, raycast=True)], [
            label("Title", "调试面板", 48, at(0, 870, 600, 70), GOLD, bold=True),
            node("CloseBtn", at(-48, -48, 90, 90, anchor=(1, 1)), [image("Common/btn_close", raycast=True), button()]),
            node("Rows", at(0, 0, 1000, 1600), None, rows),
            label("ConsoleCaption", "日志", 28, at(-440, -685, 80, 40), GOLD, align="MiddleLeft", bold=True),
            node("Console", at(0, -810, 960, 200), [image("Common/white", "#00000088")], [
                label("Text", "", 22, fill(16, 10, 16, 10), "#b8c8b0", align="LowerLeft", wrap=True),
            ]),
        ]),
    ])


def main():
    write("UIBossEnterPanel/UIBossEnterPanel", boss_banner())
    write("UICItyInfoPanel/UICItyInfoPanel", city_list())
    write("UICItyInfoPanel/UICityItem", city_item())
    write("UITestPanel/UITestPanel", test_panel())


if __name__ == "__main__":
    main()
