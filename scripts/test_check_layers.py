#!/usr/bin/env python3
"""Cases of the layer rule: each include is judged as the check judges a file of the tree."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402


class LayerRuleCases(unittest.TestCase):
    CASES = [
        # (including file, included path, broken?)
        ("net/NetManager.cpp", "battle/run/BattleManager.h", True),  # up a layer
        ("ui/panels/UIManager.cpp", "screens/run/battle/UIBattlePanel.h", True),
        ("core/events/EventMgr.cpp", "config/DataManager.h", True),
        ("content/shop/ShopItem.cpp", "battle/run/BattleManager.h", False),  # battle and content share a layer
        ("screens/run/shop/ShopPlane.cpp", "net/AdManager.h", False),  # down
        ("app/GameManager.cpp", "screens/lobby/UIMainPanel.h", False),
        ("battle/autoplay/RunHarness.cpp", "engine/testing/UiDriver.h", True),  # test-only engine code
        ("tests/screens/ShopPlaneTest.cpp", "engine/testing/UiDriver.h", False),
        ("tests/net/HttpHelperTest.cpp", "screens/run/shop/ShopPlane.h", True),  # a test sits in its layer
        ("server/Routes.cpp", "net/NetManager.h", True),  # the server links engine and protocol only
        ("server/Routes.cpp", "protocol/AES.h", False),
        ("protocol/AES.cpp", "core/log/RyxDebug.h", True),  # protocol sits just above the engine
        ("protocol/AES.cpp", "engine/Random.h", False),
        ("engine/Http.cpp", "protocol/AES.h", True),
        ("core/save/PlayerDataManager.h", "protocol/AES.h", False),
        ("net/NetManager.cpp", "server/GameServer.h", True),  # the game reaches the server over HTTP only
        ("battle/run/SeedCollect.cpp", "server/GameDatabase.h", True),
        ("tests/net/NetFixture.h", "server/GameServer.h", True),
        ("tests/server/RoutesTest.cpp", "server/GameServer.h", False),
        ("bench/ServerRoundTrip.cpp", "server/GameServer.h", False),
        ("bench/ScoringBench.cpp", "app/GameManager.h", False),
    ]

    def test_cases(self):
        for rel, target, broken in self.CASES:
            with self.subTest(rel=rel, target=target):
                problems = check_layers.check(rel, f'#include <vector>\n#include "{target}"\n')
                self.assertEqual(bool(problems), broken, problems)
                if broken:
                    self.assertIn(f'{rel}:2: includes "{target}"', problems[0])

    def test_the_tree_keeps_the_rule(self):
        self.assertEqual(check_layers.main(), 0)


if __name__ == "__main__":
    unittest.main()
