#!/usr/bin/env python3
"""Writes the templates of the tutorial overlay and the banter dialog into assets/UIPrefabs/ (the same
files on every run).

    scripts/ui/guide_templates.py [assets folder]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lobby_templates import BROWN, CREAM, GOLD, HERE, at, button, fill, image, label, node, write  # noqa: E402

DARK = "#0a060cd0"
CATCHER = "#00000001"  # clear, but it takes touches
ADVISOR = "Hero/hero_59.png"
SKIP_X = 410  # the overlay moves it to -SKIP_X when it would cover the hole


def blank(color, raycast=True, material=None):
    c = {"type": "Image", "color": color}
    if material:
        c["material"] = material
    if not raycast:
        c["raycastTarget"] = False
    return c


def text_box(name, reverse):
    side = 1 if reverse else -1
    return node(name, at(0, 200, 1000, 290), [image("Guide/text_box", sliced=True)], [
        node("Portrait", at(side * 372, 30, 180, 216), [image(ADVISOR)]),
        node("NamePlate", at(side * 372, -110, 220, 62), [image("Common/title_ribbon", sliced=True)], [
            label("Name", "军 师", 32, fill(), "#f7e3a6", bold=True),
        ]),
        label("Content", "", 40, at(-side * 110, 0, 700, 240), CREAM, align="MiddleLeft", wrap=True),
    ], active=False)


def hint():
    return node("Hint", at(0, 150, 360, 70, anchor=(0.5, 0)), [image("Common/toast_bg", sliced=True)], [
        label("Text", "点击屏幕继续", 34, fill(), GOLD),
    ])


def guide_panel():
    refs = {"type": "UIGuidePanel", "squreMask": "SqureMask", "circleMask": "CircleMask",
            "downArrObj": "Arrow/Down", "upArrObj": "Arrow/Up", "NormalMask": "NormalMask", "arrRt": "Arrow",
            "handRt": "Hand", "characterRt": "Character", "characterReverseRt": "CharacterReverse",
            "contentNoCharacterRt": "NoCharacter", "content": "Character/Content",
            "contentReverse": "CharacterReverse/Content", "contentNoCharacter": "NoCharacter/Content",
            "NormalBtn": "NormalBtn", "SkipBtn": "SkipBtn", "holeRing": "HoleRing"}
    return node("UIGuidePanel", fill(), [refs], [
        node("SqureMask", fill(), [blank(DARK, material="HoleOverlay"), {"type": "GuideClickMask"}]),
        node("HoleRing", at(0, 0, 0, 0), [image("Guide/hole_ring", sliced=True)], active=False),
        node("CircleMask", fill(), [blank(DARK)], active=False),
        node("NormalMask", fill(), [blank(CATCHER)]),
        node("Arrow", at(0, 0, 110, 130), None, [
            # Below the cut-out pointing up at it, above it pointing down.
            node("Down", fill(), [image("Guide/arrow_up")]),
            node("Up", fill(), [image("Guide/arrow_down")], active=False),
        ], active=False),
        node("Hand", at(0, 0, 170, 190), [image("Guide/hand")], active=False),
        text_box("Character", False),
        text_box("CharacterReverse", True),
        node("NoCharacter", at(0, 200, 900, 220), [image("Guide/text_box", sliced=True)], [
            label("Content", "", 44, fill(60, 30, 60, 30), GOLD, bold=True, wrap=True),
        ], active=False),
        node("NormalBtn", fill(), [blank(CATCHER), button()], [hint()]),
        node("SkipBtn", at(SKIP_X, -130, 220, 90, anchor=(0.5, 1)),
             [image("Common/btn_grey", sliced=True, raycast=True), button()], [
            label("Text", "跳过引导", 36, fill(), CREAM, bold=True),
        ]),
    ])


def bubble(name, tail_x):
    return node(name, at(0, 0, 560, 170, pivot=(0.5, 1)), [image("Guide/bubble", sliced=True)], [
        node("Tail", at(tail_x, 40, 60, 56, anchor=(0.5, 1)), [image("Guide/bubble_tail")]),
        label("Text", "", 42, fill(36, 20, 36, 20), BROWN, bold=True, wrap=True),
    ], active=False)


def dialog_panel():
    refs = {"type": "UIDiaglogPanel", "nextBtn": "NextBtn", "rootRt": "", "heroRt": "HeroBubble",
            "bossRt": "BossBubble", "heroDialog": "HeroBubble/Text", "bossDialog": "BossBubble/Text"}
    return node("UIDiaglogPanel", fill(), [refs], [
        node("NextBtn", fill(), [blank("#0a060c8c"), button()], [hint()]),
        bubble("HeroBubble", -200),
        bubble("BossBubble", -200),
    ])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    write(folder, "UIGuidePanel/UIGuidePanel", guide_panel())
    write(folder, "UIDiaglogPanel/UIDiaglogPanel", dialog_panel())


if __name__ == "__main__":
    main()
