#!/usr/bin/env python3
"""Writes the configuration tables into assets/Table/, one module per table family beside this file.
Run from anywhere: python3 scripts/tables/make_tables.py"""
import os
import sys

sys.dont_write_bytecode = True  # the family modules are imported from here; leave no caches in the tree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bosses  # noqa: E402
import charts  # noqa: E402
import decrees  # noqa: E402
import heroes  # noqa: E402
import levels  # noqa: E402
import packages  # noqa: E402
import screens  # noqa: E402
import settings  # noqa: E402
import spells  # noqa: E402
import strategy_cards  # noqa: E402
import texts  # noqa: E402
import tributes  # noqa: E402
import tutorial  # noqa: E402
import weapons  # noqa: E402
from tablelib import ROOT, consecutive, write  # noqa: E402

TABLES = [  # file name, rows; consecutive ids where the code browses them over 1..n
    ("tbgameconfig", settings.game_config),
    ("tblevelbattle", levels.level_battles),
    ("tbgongpin", lambda: consecutive(tributes.gongpins(), "tributes")),
    ("tbbosscard", lambda: consecutive(bosses.bosses(), "bosses")),
    ("tbhero", lambda: consecutive(heroes.heroes(), "heroes")),
    ("tbweapon", weapons.weapons),
    ("tbzhengling", lambda: consecutive(decrees.zhenglings(), "decrees")),
    ("tblevelboss", bosses.level_bosses),
    ("tblevelgongpin", tributes.level_gongpins),
    ("tbcard", settings.cards),
    ("tbstrengcard", settings.streng_cards),
    ("tbwaxseal", settings.wax_seals),
    ("tbui", screens.panels),
    ("tblevelpackage", packages.level_packages),
    ("tblevelhero", heroes.level_heroes),
    ("tbleveljinnang", strategy_cards.level_jinnangs),
    ("tblevelzhentu", charts.level_zhentus),
    ("tblevelfashu", spells.level_fashus),
    ("tbpackage", packages.packages),
    ("tbcardtype", settings.card_types),
    ("tbmonster", levels.monsters),
    ("tbstageinfo", levels.stage_infos),
    ("tbzhentu", charts.zhentus),
    ("tbjinnang", lambda: consecutive(strategy_cards.jinnangs(), "strategy cards")),
    ("tbfashu", lambda: consecutive(spells.spells(), "spells")),
    ("tbhead", screens.heads),
    ("tbsoldierweapon", settings.soldier_weapons),
    ("tbcamp", lambda: consecutive(settings.camps(), "camps")),
    ("tbdeck", settings.decks),
    ("tbguide", lambda: consecutive(tutorial.guides(), "tutorial steps")),
    ("tbdifficulty", settings.difficulties),
    ("tbguidepeizhi", tutorial.guide_peizhi),
    ("tbheroescombination", heroes.heroes_combinations),
    ("tbtext", texts.texts),
    ("tbitem", screens.items),
    ("tbnewbie", heroes.newbies),
    ("tblanguage", screens.languages),
    ("tblevelzhenling", decrees.level_zhenlings),
    ("tbachievement", screens.achievements),
]


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, rows in TABLES:
        write(name, rows())


if __name__ == "__main__":
    main()
