#!/usr/bin/env python3
"""Writes the panel templates of the account screens (entry follow-ups, login, registration, profile and
its satellites) into assets/UIPrefabs/. Run it after changing a layout here; the templates are data."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from lobby_templates import node  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "assets" / "UIPrefabs"

DARK, GOLD, MUTED, LIGHT = "#4a2c17", "#f7e3a6", "#7a5418", "#eef0f6"
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def at(x, y, w, h, **extra):
    rect = {"anchoredPosition": [x, y], "sizeDelta": [w, h]}
    rect.update(extra)
    return rect


def text(name, rect, value, size=40, color=DARK, align="MiddleCenter", bold=False, rich=True, wrap=False):
    comp = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}
    if bold:
        comp["bold"] = True
    if not rich:
        comp["richText"] = False
    if wrap:
        comp["wrap"] = True
    return node(name, rect, [comp])


def label(value, size=44, color=DARK):
    return text("Text", dict(FULL, anchoredPosition=[0, 4]), value, size, color, bold=True)


def button(name, rect, caption, sprite="btn_gold", color=DARK, size=44, children=None, active=True):
    kids = [label(caption, size, color)] if caption else []
    return node(name, rect, [{"type": "Image", "sprite": "Common/" + sprite, "imageType": "Sliced"},
                             {"type": "Button"}], kids + (children or []), active)


def close_button(x=-34, y=-34):
    return node("CloseBtn", {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [x, y],
                             "sizeDelta": [96, 96]},
                [{"type": "Image", "sprite": "Common/btn_close"}, {"type": "Button"}])


def ribbon(title):
    return node("Ribbon", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -6],
                           "sizeDelta": [560, 108]},
                [{"type": "Image", "sprite": "Common/title_ribbon", "imageType": "Sliced", "raycastTarget": False}],
                [text("Title", dict(FULL, anchoredPosition=[0, 8], sizeDelta=[-60, 0]), title, 48, GOLD, bold=True)])


def window(w, h, title, children, y=0):
    return node("Window", at(0, y, w, h), [{"type": "Image", "sprite": "Common/panel_frame", "imageType": "Sliced"}],
                [ribbon(title)] + children)


def dim(name="Bg", close=False):
    comps = [{"type": "Image", "sprite": "Common/white", "color": "#0a060cb8"}]
    if close:
        comps.append({"type": "Button", "transition": "None"})
    return node(name, FULL, comps)


def field(name, x, y, w, placeholder, content="Standard", limit=0, caption=None, base=""):
    # References are paths from the template's root: base is the path of the field's parent.
    own = base + (name + "Row/" if caption is not None else "") + name
    comp = {"type": "InputField", "contentType": content, "textComponent": own + "/Text",
            "placeholder": own + "/Placeholder"}
    if limit:
        comp["characterLimit"] = limit
    kids = [node("Edge", dict(FULL, sizeDelta=[-8, -8]), [{"type": "Image", "sprite": "Common/white",
                                                           "color": "#fff8e8", "raycastTarget": False}]),
            text("Placeholder", dict(FULL, sizeDelta=[-48, 0]), placeholder, 36, "#b39a78", "MiddleLeft"),
            text("Text", dict(FULL, sizeDelta=[-48, 0]), "", 38, DARK, "MiddleLeft", rich=False)]
    out = node(name, at(x, y, w, 104), [{"type": "Image", "sprite": "Common/white", "color": "#b08850"}, comp],
               kids)
    if caption is None:
        return out
    # A caption beside the field: the pair is one row.
    return node(name + "Row", at(x, y, w + 220, 104), None,
                [text("Caption", at(-(w + 220) / 2 + 100, 0, 200, 104), caption, 38, DARK, "MiddleRight", bold=True),
                 dict(out, rect=at(110, 0, w, 104))])


def panel(name, component, children, root_comps=None):
    return node(name, FULL, (root_comps or []) + [component], children)


def write(path, template):
    target = OUT / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(template, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def login_panel():
    agreement = node("Agreement", at(0, -690, 900, 90), None, [
        node("Toggle", at(-410, 0, 72, 72), [{"type": "Image", "sprite": "Common/item_slot", "imageType": "Sliced"},
                                             {"type": "Toggle", "graphic": "Agreement/Toggle/Check"}],
             [node("Check", at(0, 0, 56, 56), [{"type": "Image", "sprite": "Common/got_mark", "raycastTarget": False}])]),
        node("Tips", at(40, 0, 800, 90), [{"type": "Text", "text": "", "fontSize": 32, "alignment": "MiddleLeft",
                                           "color": LIGHT, "wrap": True},
                                          {"type": "LinkBtn", "tips": "Agreement/Tips"}]),
    ])
    option = node("OptionView", at(0, -260, 880, 700), [{"type": "UILoginOptionView", "tapBtn": "OptionView/TapBtn",
                                                         "appleBtn": "OptionView/AppleBtn",
                                                         "googleBtn": "OptionView/GoogleBtn",
                                                         "wxBtn": "OptionView/WxBtn", "qqBtn": "OptionView/QqBtn",
                                                         "facebookBtn": "OptionView/FacebookBtn",
                                                         "guestBtn": "OptionView/GuestBtn",
                                                         "playerBtn": "OptionView/PlayerBtn"},
                                                        {"type": "Image", "sprite": "Common/panel_frame",
                                                         "imageType": "Sliced"}], [
        ribbon("登 录"),
        text("Welcome", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -170],
                         "sizeDelta": [760, 70]}, "选择登录方式，开启征战", 44, DARK, bold=True),
        node("Divider", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -228],
                         "sizeDelta": [640, 18]},
             [{"type": "Image", "sprite": "Common/divider", "imageType": "Sliced", "raycastTarget": False}]),
        button("TapBtn", at(0, 40, 600, 124), "平台账号登录", "btn_green", "#ffffff"),
        button("GuestBtn", at(0, -110, 600, 124), "游客登录", "btn_gold"),
        button("PlayerBtn", at(0, -260, 600, 124), "邮箱账号登录", "btn_grey", LIGHT),
        button("AppleBtn", at(0, 0, 600, 124), "Apple", active=False),
        button("GoogleBtn", at(0, 0, 600, 124), "Google", active=False),
        button("WxBtn", at(0, 0, 600, 124), "微信", active=False),
        button("QqBtn", at(0, 0, 600, 124), "QQ", active=False),
        button("FacebookBtn", at(0, 0, 600, 124), "Facebook", active=False),
    ])
    account = node("AccountView", at(0, -260, 880, 700), [{"type": "UILoginAccountView",
                                                          "closeBtn": "AccountView/CloseBtn",
                                                          "registerBtn": "AccountView/RegisterBtn",
                                                          "loginBtn": "AccountView/LoginBtn",
                                                          "accountInputField": "AccountView/AccountRow/Account",
                                                          "passwordInputField": "AccountView/PasswordRow/Password"},
                                                         {"type": "Image", "sprite": "Common/panel_frame",
                                                          "imageType": "Sliced"}], [
        ribbon("邮箱登录"),
        close_button(),
        field("Account", -80, 150, 520, "请输入邮箱", "EmailAddress", 126, "账号", "AccountView/"),
        field("Password", -80, 10, 520, "请输入密码", "Password", 20, "密码", "AccountView/"),
        button("LoginBtn", at(0, -140, 600, 124), "登 录"),
        button("RegisterBtn", at(0, -280, 600, 110), "注册新账号", "btn_grey", LIGHT, 40),
    ], active=False)
    root = panel("UILoginPanel", {"type": "UILoginPanel", "toggle": "Agreement/Toggle", "tips": "Agreement/Tips",
                                  "optionView": "OptionView", "accountView": "AccountView",
                                  "version": "Version"}, [
        node("Bg", FULL, [{"type": "Image", "sprite": "UI/Loading/enter_bg.png", "raycastTarget": False}]),
        node("Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -330],
                       "sizeDelta": [680, 234]},
             [{"type": "Image", "sprite": "UI/Loading/title_plaque.png", "raycastTarget": False}],
             [text("Name", dict(FULL, anchoredPosition=[0, 18], sizeDelta=[0, -80]), "逐鹿天下", 92, GOLD,
                   bold=True)]),
        option, account, agreement,
        text("Version", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 60],
                         "sizeDelta": [600, 50]}, "", 30, "#d8c9a8"),
    ], [{"type": "Image", "color": "#140f1a"}])
    write("UILoginPanel/UILoginPanel.prefab", root)


def register_panel():
    rows = [field("Name", -80, 250, 520, "最多7个汉字", "Standard", 0, "名字", "Window/"),
            field("Email", -80, 120, 520, "请输入邮箱", "EmailAddress", 0, "邮箱", "Window/"),
            field("Password", -80, -10, 520, "6-20位密码", "Password", 0, "密码", "Window/"),
            field("PasswordAgain", -80, -140, 520, "再次输入密码", "Password", 0, "确认密码", "Window/")]
    root = panel("UIRegisterPanel", {"type": "UIRegisterPanel", "nameInputField": "Window/NameRow/Name",
                                     "emailInputField": "Window/EmailRow/Email",
                                     "passwordInputField": "Window/PasswordRow/Password",
                                     "passwordAgainInputField": "Window/PasswordAgainRow/PasswordAgain",
                                     "registerBtn": "Window/RegisterBtn"}, [
        dim(),
        window(940, 900, "注册账号", rows + [
            button("RegisterBtn", at(0, -320, 480, 124), "注 册"),
            node("Close", None, [{"type": "UICommonClose", "closeButton": "Window/CloseBtn", "root": ""}]),
            close_button(),
        ]),
    ])
    # UICommonClose's references are read from the root: keep it on the root instead.
    root["children"][1]["children"] = [c for c in root["children"][1]["children"] if c["name"] != "Close"]
    root["components"].append({"type": "UICommonClose", "closeButton": "Window/CloseBtn", "root": ""})
    write("UIRegisterPanel/UIRegisterPanel.prefab", root)


def small_panel(name, component, title, w, h, children, close=True):
    root = panel(name, component, [dim(), window(w, h, title, children + ([close_button()] if close else []))])
    if close:
        root["components"].append({"type": "UICommonClose", "closeButton": "Window/CloseBtn", "root": ""})
    return root


def profile_panels():
    head = node("Head", at(-250, 190, 240, 240), [{"type": "Image", "sprite": "Common/item_slot",
                                                   "imageType": "Sliced"}],
                [node("Image", at(0, 0, 210, 210), [{"type": "Image", "sprite": "Head/tou_liubei"},
                                                     {"type": "Button"}]),
                 button("ChangeHead", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, -40],
                                       "sizeDelta": [220, 76]}, "更换头像", "btn_green", "#ffffff", 32)])
    info = [text("Name", at(120, 250, 460, 80), "", 48, DARK, "MiddleLeft", bold=True, rich=False),
            button("ChangeName", at(400, 250, 150, 76), "改名", "btn_gold", DARK, 32),
            text("PlayerId", at(160, 160, 540, 60), "", 36, MUTED, "MiddleLeft"),
            text("Version", at(160, 90, 540, 60), "", 32, MUTED, "MiddleLeft")]
    row = [button("RedeemCode", at(-300, -200, 260, 124), "兑换码"),
           button("Notice", at(0, -200, 260, 124), "公 告"),
           button("Setting", at(300, -200, 260, 124), "设 置"),
           button("QQ", at(0, -360, 560, 110), "加入玩家群", "btn_green", "#ffffff", 40)]
    root = small_panel("UIPlayerInfoPanel", {"type": "UIPlayerInfoPanel", "ima_head": "Window/Head/Image",
                                             "player_Name": "Window/Name", "btn_ChangeHead": "Window/Head/ChangeHead",
                                             "ben_ChangeName": "Window/ChangeName", "btn_OpenHead": "Window/Head/Image",
                                             "btn_QQ": "Window/QQ", "btn_RedeemCode": "Window/RedeemCode",
                                             "btn_Noticed": "Window/Notice", "btn_Setting": "Window/Setting",
                                             "version": "Window/Version", "playerId": "Window/PlayerId"},
                       "主公信息", 960, 1000, [head] + info + row)
    write("UIPlayerInfoPanel/UIPlayerInfoPanel.prefab", root)

    item = node("UIHeadItem", at(0, 0, 180, 180), [{"type": "Image", "sprite": "Common/item_slot",
                                                    "imageType": "Sliced"}, {"type": "Button"},
                                                   {"type": "UIHeadItem", "btn": "", "head": "Head",
                                                    "selected": "Selected"}],
                [node("Head", at(0, 0, 156, 156), [{"type": "Image", "sprite": "Head/tou_liubei",
                                                    "raycastTarget": False}]),
                 node("Selected", at(0, 0, 188, 188), [{"type": "Image", "sprite": "Common/got_mark",
                                                        "raycastTarget": False, "color": "#ffffffff"}],
                      [], False)])
    item["children"][1]["rect"] = {"anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-26, 26],
                                   "sizeDelta": [64, 64]}
    write("UIPlayerInfoPanel/UIHeadItem.prefab", item)

    grid = node("Root", at(0, 50, 860, 640), [{"type": "GridLayoutGroup", "cellSize": [180, 180],
                                               "spacing": [32, 32], "constraint": "FixedColumnCount",
                                               "constraintCount": 4, "childAlignment": "UpperCenter"}])
    write("UIChangeHeadPanel/UIChangeHeadPanel.prefab",
          small_panel("UIChangeHeadPanel", {"type": "UIChangeHeadPanel", "root": "Window/Root", "okBtn": "Window/OkBtn"},
                      "更换头像", 960, 980, [grid, button("OkBtn", at(0, -370, 420, 124), "确 定")]))
    write("UIChangeNamePanel/UIChangeNamePanel.prefab",
          small_panel("UIChangeNamePanel", {"type": "UIChangeNamePanel", "inputField": "Window/Input",
                                            "okBtn": "Window/OkBtn"}, "更改名字", 900, 620,
                      [text("Hint", at(0, 120, 760, 60), "名字最多7个字", 34, MUTED),
                       field("Input", 0, 20, 680, "请输入新名字", base="Window/"),
                       button("OkBtn", at(0, -170, 420, 124), "确 定")]))
    redeem = small_panel("UIRedeemCode", {"type": "UIRedeemCode", "inputField": "Window/Input", "okBtn": "Window/OkBtn",
                                          "bgBtn": "Bg"}, "兑换码", 900, 620,
                         [text("Hint", at(0, 120, 760, 60), "请输入10位兑换码，奖励将发送到邮箱", 34, MUTED),
                          field("Input", 0, 20, 680, "请输入兑换码", "Standard", 10, base="Window/"),
                          button("OkBtn", at(0, -170, 420, 124), "兑 换")])
    redeem["children"][0] = dim(close=True)
    write("UIRedeemCode/UIRedeemCode.prefab", redeem)
    notice = ("亲爱的主公：\n\n欢迎来到逐鹿天下！新赛季已经开启，每日签到与任务奖励全面提升。"
              "首通各难度可领取丰厚奖励，种子挑战等你来战。\n\n祝主公旗开得胜，一统天下！")
    write("UINoticePanel/UINoticePanel.prefab",
          small_panel("UINoticePanel", {"type": "UINoticePanel"}, "公 告", 920, 740,
                      [node("Paper", at(0, -30, 800, 500), [{"type": "Image", "sprite": "Common/white",
                                                             "color": "#b08850"}],
                            [node("Sheet", dict(FULL, sizeDelta=[-8, -8]),
                                  [{"type": "Image", "sprite": "Common/white", "color": "#fff8e8",
                                    "raycastTarget": False}]),
                             text("Content", at(0, 0, 720, 440), notice, 36, DARK, "UpperLeft", wrap=True)])]))

    def slider(name, y, caption):
        return node(name + "Row", at(0, y, 800, 120), None, [
            text("Caption", at(-300, 0, 200, 100), caption, 40, DARK, "MiddleLeft", bold=True),
            node(name, at(90, 0, 560, 48), [{"type": "Image", "sprite": "Common/bar_track", "imageType": "Sliced"},
                                             {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.3,
                                              "fillRect": "Window/%sRow/%s/Fill" % (name, name),
                                              "handleRect": "Window/%sRow/%s/Handle" % (name, name)}],
                 [node("Fill", {"anchorMin": [0, 0], "anchorMax": [0.3, 1], "sizeDelta": [0, 0]},
                       [{"type": "Image", "sprite": "Common/bar_fill", "imageType": "Sliced", "raycastTarget": False}]),
                  node("Handle", {"anchorMin": [0.3, 0.5], "anchorMax": [0.3, 0.5], "sizeDelta": [72, 72]},
                       [{"type": "Image", "sprite": "Common/bar_marker", "raycastTarget": False}])]),
        ])
    write("UIMainOptionPanel/UIMainOptionPanel.prefab",
          small_panel("UIMainOptionPanel", {"type": "UIMainOptionPanel", "btnChangeAccount": "Window/ChangeAccount",
                                            "adSlider": "Window/MusicRow/Music", "effectSlider": "Window/EffectRow/Effect"},
                      "设 置", 920, 760,
                      [slider("Music", 140, "音乐"), slider("Effect", -10, "音效"),
                       button("ChangeAccount", at(0, -220, 460, 124), "切换账号", "btn_red", "#ffffff")]))


def start_panels():
    pairs = []
    pictures = ["UI/Loading/enter_bg.png", "UI/Battle/camp_bg.png", "UI/Battle/market_bg.png"]
    captions = ["东汉末年，天下大乱，群雄并起", "百姓流离，城池烽火连天", "唯有主公，能够平定四方"]
    # Each pair starts as far out as it slides in one second, so it comes to rest in the middle; a pair
    # that waits for its turn is hidden until it moves (the panel shows it).
    slides = [620, 600, 420]
    for i in range(3):
        y = 520 - i * 560
        pairs.append(node("Picture%d" % (i + 1), at(-slides[i], y, 980, 460),
                          [{"type": "Image", "sprite": "Common/panel_frame", "imageType": "Sliced"}],
                          [node("Image", at(0, 0, 940, 420), [{"type": "Image", "sprite": pictures[i],
                                                               "raycastTarget": False}])], active=i == 0))
        caption = text("Caption%d" % (i + 1), at(slides[i], y - 270, 980, 70), captions[i], 44, GOLD, bold=True)
        if i > 0:
            caption["active"] = False
        pairs.append(caption)
    write("UIProloguePanel/UIProloguePanel.prefab",
          panel("UIProloguePanel", {"type": "UIProloguePanel", "rtf1": "Picture1", "rtf2": "Picture2",
                                    "rtf3": "Picture3", "txtRtf1": "Caption1", "txtRtf2": "Caption2",
                                    "txtRtf3": "Caption3"}, pairs, [{"type": "Image", "color": "#140f1a"}]))
    write("UIFirstGamePanel/UIFirstGamePanel.prefab",
          panel("UIFirstGamePanel", {"type": "UIFirstGamePanel", "btnStart": "Dialog/StartBtn",
                                     "txtDialog": "Dialog/Text"}, [
              node("Bg", FULL, [{"type": "Image", "sprite": "UI/Battle/camp_bg.png", "raycastTarget": False}]),
              dim("Shade"),
              node("Dialog", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 420],
                              "sizeDelta": [1000, 560]},
                   [{"type": "Image", "sprite": "Common/panel_frame", "imageType": "Sliced"}],
                   [node("Portrait", {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [150, 40],
                                      "sizeDelta": [220, 220]},
                         [{"type": "Image", "sprite": "Head/tou_zhugeliang", "raycastTarget": False}]),
                    text("Speaker", at(40, 200, 360, 70), "诸葛亮", 44, MUTED, "MiddleLeft", bold=True),
                    text("Text", at(0, 40, 860, 200), "", 44, DARK, "UpperLeft", wrap=True),
                    button("StartBtn", at(0, -190, 420, 124), "开始征战")])]))


if __name__ == "__main__":
    login_panel()
    register_panel()
    profile_panels()
    start_panels()
