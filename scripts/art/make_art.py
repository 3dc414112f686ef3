#!/usr/bin/env python3
"""Draws the game's pictures into assets/: atlases (Atlas/<Name>.png with its .spriteatlasv2) and
whole pictures, one module per family. Deterministic: the same files on every run and machine.

    scripts/art/make_art.py [assets folder] [--only FAMILY ...]

A family module has draw(atlas) when its pictures go into an atlas, or draw(write) for whole
pictures; to add one, import it and list it in ATLASES or PICTURES below."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import atlas as atlas_module  # noqa: E402
import battle_ui  # noqa: E402
import battlefield  # noqa: E402
import book  # noqa: E402
import boss_banner  # noqa: E402
import draw  # noqa: E402
import camps  # noqa: E402
import cards  # noqa: E402
import fight  # noqa: E402
import frames  # noqa: E402
import guide  # noqa: E402
import icons  # noqa: E402
import items  # noqa: E402
import lobby  # noqa: E402
import mail  # noqa: E402
import pack  # noqa: E402
import portraits  # noqa: E402
import ranks  # noqa: E402
import result  # noqa: E402
import scenery  # noqa: E402
import shop  # noqa: E402
import soldiers  # noqa: E402
import stages  # noqa: E402
import tributes  # noqa: E402

# Atlas name -> the families drawn into it.
ATLASES = {
    "Common": [frames, icons, cards],
    "Camp": [camps],
    "Battle": [soldiers, battle_ui],
    "GongPin": [tributes],
    "JinNang": [items.JinNang],
    "ZhenTu": [items.ZhenTu],
    "Result": [result],
    "Head": [result.Heads],
    "Fight": [fight],
    "Shop": [shop.Shop],
    "ZhengLing": [shop.ZhengLing],
    "LiHe": [shop.LiHe],
    "Weapon": [shop.Weapon],
    "Pack": [pack.Pack],
    "FaShu": [pack.FaShu],
    "Rank": [ranks.Rank],
    "Achievement": [ranks.Achievement],
    "Book": [book],
    "Draw": [draw],
    "Main": [lobby],
    "Difficulty": [stages],
    "Mail": [mail],
    "Guide": [guide],
    "Boss": [boss_banner],
}
# Families of whole pictures, written under their own addresses.
PICTURES = [scenery, portraits, battlefield, book.Pictures]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("assets", nargs="?", default=os.path.join(here, "..", "..", "assets"))
    parser.add_argument("--only", nargs="*", help="atlas names or picture family module names")
    args = parser.parse_args()
    only = set(args.only or [])

    for name, families in ATLASES.items():
        if only and name not in only:
            continue
        book = atlas_module.Atlas(name)
        for family in families:
            family.draw(book)
        book.write(os.path.join(args.assets, "Atlas"))
        print("Atlas/%s: %d sprites" % (name, len(book.sprites)))

    def write(address, canvas):
        path = os.path.join(args.assets, address)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        canvas.save(path)
        print(address)

    for family in PICTURES:
        if only and family.__name__ not in only:
            continue
        family.draw(write)


if __name__ == "__main__":
    main()
