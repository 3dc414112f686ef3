#pragma once
// A fresh process state for deck tests: new singletons, empty preferences, and the card, camp,
// hero, enhancement, soldier-weapon and seal tables loaded from small authored rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/testing/LogCapture.h"

namespace BattleTables {

// 52 rows: troops 1 to 4 in turn, ranks 1 to 13 each; row id = (troop - 1) * 13 + rank.
std::string StandardCards();
// Camps 1, 2, 3 and 4 with the deck kinds 1, 2, 3 and 4.
std::string Camps();
// Loads the battle tables (other tables load empty). cards replaces the card rows when given; extra
// adds or replaces tables by file name ("tbweapon").
void Load(const std::string& cards = StandardCards(), const std::map<std::string, std::string>& extra = {});

}  // namespace BattleTables

class BattleTest : public testing::Test {
protected:
    BattleTest();
    ~BattleTest() override;

    // Starts again from fresh singletons with these card rows.
    void Restart(const std::string& cards = BattleTables::StandardCards(),
                 const std::map<std::string, std::string>& extra = {});

    // Scene components (the fight controller) live in a scene of their own test.
    engine::Scene scene;
    // The ids pushed with RefreshCardPileBtnNum and the gains shown with HeroCardScoreShow.
    int pileRefreshes = 0;
    int heroShows = 0;
    LogCapture log;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};
